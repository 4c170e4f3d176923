// The equipment history of an incoming note on the demo of company 1470: a
// remark per asset the note's items are booked to, through its dialog.
#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
using Historico = TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

// Puts the demo of company 1470 on top of the list fixture. The tests use two of its notes:
// 147016, which books assets 501 and 502, and 147017, which books none. Each test works inside the
// detail dialog that Altera opens.
class HistoricoEquipamento : public ListaNotas {
protected:
    // The base rows go in first, then the company's notes and their equipment data. The permission
    // row for the session user is written before the session switches to 1470.
    void InsertRows() override {
        ListaNotas::InsertRows();
        CarregaDemo("empresa_1470_documentos_nota_entrada.sql");
        CarregaDemo("empresa_1470_historico_equipamento.sql");
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 1470)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1470)"));
    }
    // The dialogs write history rows to the database, so those of both notes are deleted by key.
    // The session goes back to company 1360 before the base class cleans up.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 1470"));
        Run(Q("DELETE FROM kaldo_mat.historico_nota_equipamento WHERE sequencial_nota_entrada IN (147016, 147017)"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(1360)"));
        ListaNotas::TearDown();
    }
    // The script runs while the click on B_Altera is still in progress, because the dialog is
    // modal; its expectation must therefore be queued before the click. A failed ASSERT here
    // leaves this helper or the lambda, not the calling test.
    void Altera(int chave, std::function<void(Detalhe&)> script) {
        Mostra();
        ASSERT_TRUE(form->Q_Nota_Entrada->Locate(Q("SEQUENCIAL_NOTA_ENTRADA"), chave)) << chave;
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            ASSERT_TRUE(d.TabSheetEquipamento->TabVisible());
            d.PageControl1->SetActivePage(d.TabSheetEquipamento);
            // The handler is called directly, so the tab's setup does not depend on SetActivePage
            // raising the event.
            d.PageControl1Change(d.PageControl1);
            script(d);
            // The save question is expected when the list's query is modified and the dialog also
            // reports changed data. Answering no leaves the note itself unsaved.
            if (form->Q_Nota_Entrada->Modified() && d.DadosAlterados())
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    }
    // Reads the shortened OBSERVACAO, whereas the tests locate rows by the full OBSERVACOES. The
    // walk leaves the cursor at the end, so a caller must locate a row again before acting on it.
    static QString Linhas(TQuery* q) {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(Q("CODIGO_BEM"))->AsString() + u'|' + q->FieldByName(Q("OBSERVACAO"))->AsString();
        return r.join(u',');
    }
};

// Longer than both grid limits, so each cut shows: 40 characters end in "revisão ger", 50 in "do
// sist".
const QString kLonga = Q("Troca do motor de arranque e revisão geral do sistema hidráulico");   // 64 characters

TEST_F(HistoricoEquipamento, OnlyAnAssetOfTheNoteIsTakenAndTheGridShowsFortyThenFiftyCharacters) {
    Altera(147016, [&](Detalhe& d) {
        ui.ExpectModal<Historico>([&](Historico& h) {
            EXPECT_EQ(h.Caption(), Q("Detalhes Histórico do Equipamento"));
            TField* codigo = h.MainTable->FieldByName(Q("CODIGO_BEM"));
            // The asset exists but the note does not book it.
            codigo->SetAsInteger(503);
            ui.ExpectMessage(mtInformation, Q("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"));
            EXPECT_THROW(h.DBEdit4Exit(h.DBEdit4), EAbort);
            // Setting the id directly bypasses the code field's exit check, so Post has to refuse
            // by itself. Its message says "lançamentos" where the other says "lançamento", which
            // tells the two checks apart.
            h.MainTable->FieldByName(Q("ID_BEM"))->SetAsInteger(147003);
            ui.ExpectMessage(mtInformation, Q("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"));
            EXPECT_THROW(h.MainTable->Post(), EAbort);
            // The refused row stays open for insertion, so the search below can still fill it.
            EXPECT_EQ(h.MainTable->State(), dsInsert);
            // The search lists the note's assets and takes the code.
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                QStringList r;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) r << p.Query->FieldByName(Q("Código"))->AsString();
                EXPECT_EQ(r, (QStringList{Q("502"), Q("501")}));   // by description
                ASSERT_TRUE(p.Query->Locate(Q("Código"), 501));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(h.b_equipamento).Ok());
            EXPECT_EQ(h.MainTable->FieldByName(Q("DESCRICAO"))->AsString(), Q("Empilhadeira Hyster"));
            // The chosen code 501 has replaced the refused id 147003 with 147001.
            EXPECT_EQ(h.MainTable->FieldByName(Q("ID_BEM"))->AsInteger(), 147001);
            h.MainTable->FieldByName(Q("OBSERVACOES"))->SetAsString(kLonga);
            EXPECT_TRUE(ui.robot.Click(h.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_AdicionaHistorico).Ok());
        // The table holds one row with all 64 characters: the refused attempts stored nothing, and
        // the shortening affects the grid alone.
        EXPECT_EQ(Valor(Q("SELECT concat_ws('|', id_bem, observacoes) FROM kaldo_mat.historico_nota_equipamento"
                          " WHERE sequencial_nota_entrada = 147016")),
                  Q("147001|") + kLonga);
        // After the dialog closes the grid shows 40 characters; running the page change again
        // reloads it with 50.
        EXPECT_EQ(Linhas(d.Q_HistoricoEquip), Q("501|") + kLonga.left(40));
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(Linhas(d.Q_HistoricoEquip), Q("501|") + kLonga.left(50));

        // The same asset again; then the first one is changed and the second deleted.
        ui.ExpectModal<Historico>([&](Historico& h) {
            h.MainTable->FieldByName(Q("CODIGO_BEM"))->SetAsInteger(501);
            // Assigning the field does not leave the edit, so the exit handler that checks the
            // code is called by hand.
            h.DBEdit4Exit(h.DBEdit4);
            h.MainTable->FieldByName(Q("OBSERVACOES"))->SetAsString(Q("Pneus"));
            EXPECT_TRUE(ui.robot.Click(h.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.MenuItem6).Ok());
        ASSERT_EQ(d.Q_HistoricoEquip->RecordCount(), 2);
        // Both rows belong to asset 501, so the remark is what tells them apart.
        ASSERT_TRUE(d.Q_HistoricoEquip->Locate(Q("OBSERVACOES"), kLonga));
        ui.ExpectModal<Historico>([&](Historico& h) {
            h.MainTable->FieldByName(Q("CODIGO_BEM"))->SetAsInteger(502);
            h.DBEdit4Exit(h.DBEdit4);
            EXPECT_TRUE(ui.robot.Click(h.B_Grava).Ok());
        });
        // The double click opens the dialog on the located row, where asset 502 replaces 501 and
        // the remark stays.
        d.view_HistoricoEquipDblClick(d.view_HistoricoEquip);
        ASSERT_TRUE(d.Q_HistoricoEquip->Locate(Q("OBSERVACOES"), Q("Pneus")));
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
        EXPECT_TRUE(ui.robot.Click(d.b_ExcluiHistorico).Ok());
        // What remains is the first row, now with id 147002; the deleted "Pneus" row had 147001.
        EXPECT_EQ(Valor(Q("SELECT string_agg(id_bem::text, ',') FROM kaldo_mat.historico_nota_equipamento"
                          " WHERE sequencial_nota_entrada = 147016")),
                  Q("147002"));
    });
}

TEST_F(HistoricoEquipamento, ANoteThatBooksNoAssetOffersNoneAndRefusesEveryCode) {
    Altera(147017, [&](Detalhe& d) {
        ui.ExpectModal<Historico>([&](Historico& h) {
            ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
                EXPECT_TRUE(p.Query->IsEmpty());
                EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(h.b_equipamento).Ok());
            h.MainTable->FieldByName(Q("CODIGO_BEM"))->SetAsInteger(501);
            ui.ExpectMessage(mtInformation, Q("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"));
            EXPECT_THROW(h.DBEdit4Exit(h.DBEdit4), EAbort);
            // The refused row is dropped before the dialog is closed, so no pending insert is left
            // to post.
            h.MainTable->Cancel();
            EXPECT_TRUE(ui.robot.Click(h.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(d.b_AdicionaHistorico).Ok());
        EXPECT_TRUE(d.Q_HistoricoEquip->IsEmpty());
    });
}

// The new row's key is the sequence's through the library's service, whose
// refusal names the sequence when it cannot be read.
TEST_F(HistoricoEquipamento, ANewRowsKeyThatCannotBeDrawnNamesTheSequence) {
    Run(Q("ALTER SEQUENCE kaldo_mat.sq_historico_nota_equipamento RENAME TO sq_historico_nota_equipamento_teste"));
    // The destructor restores the sequence's name however the test body ends, even by an
    // exception, and before TearDown runs.
    struct Volta {
        std::function<void()> f;
        ~Volta() { f(); }
    } volta{[this] { Run(Q("ALTER SEQUENCE kaldo_mat.sq_historico_nota_equipamento_teste RENAME TO sq_historico_nota_equipamento")); }};
    Altera(147016, [&](Detalhe& d) {
        try {
            // Inserting straight into the query is enough to draw the key, so no history dialog is
            // expected here.
            d.Q_HistoricoEquip->Insert();
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Q("Sequence KALDO_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO não existe!"));
        }
        // Ends any insert still pending before Altera closes the detail dialog.
        d.Q_HistoricoEquip->Cancel();
    });
}

} // namespace
