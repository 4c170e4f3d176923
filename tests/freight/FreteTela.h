// The register under test, shown for company 891 on today's bills.
#pragma once

#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/freight/FreteFixture.h"
#include "tests/support/ScreenFixture.h"

namespace frete_teste {

using namespace vcl;
using namespace kaldo;

class RegistroTela : public kaldo::test::ScreenTest<TF_Fretes_CTRC> {
protected:
    void InsertRows() override {
        Executa([this](const QString& s) { Run(s); }, kDados);
        Linhas();
    }
    // The bills of a test, before the screen shows.
    virtual void Linhas() {}
    // A complete bill of today; `extra` sets or overrides columns.
    void Conta(double id, double empresa, double numero, const char* situacao, const QString& extra = QString()) {
        Run(QStringLiteral("INSERT INTO kaldo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, situacao, "
                           "data_emissao, id_entidade_remetente, id_entidade_destinatario, id_natureza_carga, "
                           "id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao, quempaga, liberado, "
                           "situacao_cte, peso_frete, valor_total) VALUES (%1, %2, %3, 'F', '%4', CURRENT_DATE, 89001, "
                           "89002, 8901, 8902, 8901, 6353, 0, 0, 'D', 1500, 250)")
                .arg(id).arg(empresa).arg(numero).arg(QString::fromLatin1(situacao)));
        if (!extra.isEmpty())
            Run(QStringLiteral("UPDATE kaldo_pec.frete_ctrc SET %1 WHERE id_frete_ctrc = %2").arg(extra).arg(id));
    }
    void Mostra() { form->Show(); }
    void RunAll(const QString& script) { Executa([this](const QString& s) { Run(s); }, script); }
    // Moves the list to another company, as the combo's close-up does.
    void Empresa(double empresa) {
        form->DBLookupComboBox1->SetKeyValue(empresa);
        form->AbreParametros();
        form->FiltrarTipo();
    }
    int Quantas(const QString& where) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QStringLiteral("SELECT count(*) N FROM kaldo_pec.frete_ctrc WHERE ") + where);
        q->Open();
        return q->FieldByName(QStringLiteral("N"))->AsInteger();
    }
};

} // namespace frete_teste
