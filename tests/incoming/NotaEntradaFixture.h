// The incoming-invoice suites' fixture: the demo's file of companies 1360
// (permitted) and 1361 (not) with the items of company 1364, loaded once per test binary, the session on
// company 1360 with the unified screens on, and the list under test.
#pragma once

#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScreenFixture.h"

#include <QFile>

namespace kaldo::test {

inline QString Q(const char* s) { return QString::fromUtf8(s); }

inline void CarregaNotas() {
    static bool feito = false;
    if (feito) return;
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresas_1360_1361_notas_entrada.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Exec("INSERT INTO kaldo.config_kaldo (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo)");
    Exec(f.readAll().toStdString());
    QFile itens(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresa_1364_itens_nota_entrada.sql"));
    ASSERT_TRUE(itens.open(QIODevice::ReadOnly));
    Exec(itens.readAll().toStdString());
    // The CFOPs, tax types and observations of the detail screen's taxes tab.
    QFile impostos(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/empresa_1364_impostos.sql"));
    ASSERT_TRUE(impostos.open(QIODevice::ReadOnly));
    Exec(impostos.readAll().toStdString());
    // The tests' user sees company 1360 only, as the demo user does.
    Exec("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1360)");
    feito = true;
}

// A further demo file of the incoming screens, after the notes' file; each
// is loaded once per test binary.
inline void CarregaDemo(const char* arquivo) {
    static QStringList carregados;
    CarregaNotas();
    if (carregados.contains(QString::fromLatin1(arquivo))) return;
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/database/demo/") + QString::fromLatin1(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    Exec(f.readAll().toStdString());
    carregados << QString::fromLatin1(arquivo);
}

class ListaNotas : public ScreenTest<TF_Nota_Entrada_Novo> {
protected:
    void InsertRows() override {
        CarregaNotas();
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        Run(Q("UPDATE kaldo.config_kaldo SET ativa_nota_entrada_unificada = 1"));
        Run(Q("UPDATE kaldo_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1 WHERE codigo_empresa = 1360"));
    }
    void Mostra() {
        form->Show();   // its OnShow is FormShow
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The open divergences a close lists: the dialog shows these lines
    // (TIPO|OCORRENCIA) and is closed.
    void ExpectDivergencias(const QStringList& linhas) {
        ui.ExpectModal<TF_Consulta_Divergencia_Detalhe_Novo>([linhas](TF_Consulta_Divergencia_Detalhe_Novo& d) {
            QStringList r;
            for (d.Q_Compra->First(); !d.Q_Compra->Eof(); d.Q_Compra->Next())
                r << d.Q_Compra->FieldByName(QStringLiteral("TIPO"))->AsString() + u'|' +
                         d.Q_Compra->FieldByName(QStringLiteral("OCORRENCIA"))->AsString();
            EXPECT_EQ(r, linhas);
            d.Close();
        });
    }
    QString Valor(const QString& sql) {
        vcl::TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
    // The keys the list holds, in its order.
    QList<int> Chaves() {
        QList<int> r;
        vcl::TQuery* q = form->Q_Nota_Entrada;
        if (!q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(Q("SEQUENCIAL_NOTA_ENTRADA"))->AsInteger();
        return r;
    }
    void Pesquisa(int campo, const char* operador, const char* texto) {
        form->ComboCampo->SetItemIndex(campo);
        form->ComboCampoCloseUp(form);
        form->ComboOperador->SetItemIndex(form->ComboOperador->Items()->IndexOf(Q(operador)));
        form->Word_Search->SetText(Q(texto));
        form->btnLocalizaClick(form);
    }
};

} // namespace kaldo::test
