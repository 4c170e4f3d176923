// The item editor on the demo notes of company 1364 with the withholding,
// import, trip-expense and remittance rows of
// empresa_1364_previdencia_importacao_item_entrada.sql: note 136301 (supplier
// 136001, category 136001) and the import note 168001. The notes, their items
// and tax lines (the editor's saves derive them) and the rows the tests link
// are put back after each test.
#pragma once

#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <functional>

namespace kaldo::test {

// Lets a test work in the item editor of a demo note and undoes what it changed. InsertRows loads
// the demo files, keeps a JSON copy of the notes' rows and moves the session to company 1364.
// NaNota opens the detail screen from the list, NoEditor nests the editor inside it, and both
// leave without saving what is pending. TearDown writes the copy back and returns to company 1360.
class ItemRetencao : public ListaNotas {
protected:
    using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
    using Editor = TF_Nota_Entrada_Detalhe_Item_Novo;

    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1364_distribuicao_item_entrada.sql");
        CarregaDemo("empresa_1364_previdencia_importacao_item_entrada.sql");
        // The demo files load once per test binary, so the next test meets the same rows and needs
        // them unchanged. json_agg over no rows yields null, which is kept here as an empty text.
        for (const char* t : {"item_entrada", "nota_entrada", "tributacao_entrada"})
            guardados_ << Valor(QStringLiteral("SELECT json_agg(x)::text FROM kaldo_mat.%1 x WHERE sequencial_nota_entrada IN (136301, 168001)")
                                    .arg(QString::fromLatin1(t)));
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1364)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1364)"));
    }
    void TearDown() override {
        // Import addition 168001 belongs to the demo and stays. The expense update clears the link
        // on the whole table, not just on the two notes.
        for (const char* s : {"DELETE FROM kaldo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada IN (136301, 168001)",
                              "UPDATE kaldo_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = NULL",
                              "DELETE FROM kaldo_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa BETWEEN 168090 AND 168099",
                              "DELETE FROM kaldo_mat.item_entrada_processo",
                              "DELETE FROM kaldo_mat.item_entrada_adicao WHERE id_item_entrada_adicao <> 168001",
                              "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1364"})
            Run(Q(s));
        // Doubles the quotes so that the JSON fits in an SQL literal: D'Agua becomes 'D''Agua'.
        // The parameter is a copy, so the saved text is not altered.
        auto json = [](QString t) { return Q("'") + t.replace(u'\'', Q("''")) + Q("'"); };
        const char* tabelas[] = {"item_entrada", "nota_entrada", "tributacao_entrada"};
        // Walks the tables in the order InsertRows saved them, as the index is the only link
        // between copy and table. The size check leaves a table alone if setup stopped before
        // copying it.
        for (int i = 0; i < 3 && i < guardados_.size(); ++i) {
            Run(QStringLiteral("DELETE FROM kaldo_mat.%1 WHERE sequencial_nota_entrada IN (136301, 168001)").arg(QString::fromLatin1(tabelas[i])));
            // An empty copy means the notes had no rows in this table, so the delete alone
            // restores it.
            if (guardados_[i].isEmpty()) continue;
            // Both values go in with one arg call, so a %1 inside the saved JSON is not taken for
            // a placeholder.
            Run(QStringLiteral("INSERT INTO kaldo_mat.%1 SELECT * FROM json_populate_recordset(NULL::kaldo_mat.%1, %2)")
                    .arg(QString::fromLatin1(tabelas[i]), json(guardados_[i])));
        }
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    QStringList guardados_;

    // The note's detail screen; the script runs on it, then it is left.
    void NaNota(int nota, std::function<void(Detalhe&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            d.Estoque = 1;
            script(d);
            if (Editando(d.Q_Item_Entrada)) d.Q_Item_Entrada->Cancel();
            // The question is expected only when something is pending, because an expectation that
            // is never met would make the Done check below fail.
            if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), vcl::mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // The editor on the note's first item; left without saving what is still pending.
    void NoEditor(int nota, std::function<void(Editor&)> script, std::function<void(Detalhe&)> antes = {}) {
        NaNota(nota, [&](Detalhe& d) {
            if (antes) antes(d);
            ui.ExpectModal<Editor>([&](Editor& e) {
                script(e);
                if (Editando(e.MainTable)) e.MainTable->Cancel();
                ui.robot.Click(e.B_Sair);
            });
            // Comes after antes, which may have moved the item cursor.
            d.Q_Item_Entrada->First();
            EXPECT_TRUE(ui.robot.Click(d.b_modifica_item).Ok());
        });
    }
    static bool Editando(vcl::TDataSet* ds) { return ds->State() == vcl::dsEdit || ds->State() == vcl::dsInsert; }
    static vcl::TField* F(Editor& e, const char* c) { return e.MainTable->FieldByName(Q(c)); }
    QString Valor(const QString& sql) { return ListaNotas::Valor(sql); }
    void Concluido() { ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString(); }
};

} // namespace kaldo::test
