// The notes a freight bill transports: the note screen on the editor's list,
// its species rule, its groups and the own-note search.
#include "tests/freight/FreteTela.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "freight/U_Frete_CTRC_Nota.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/cxEditors.h"

using namespace frete_teste;

namespace {

using Editor = TF_Fretes_CTRC_Detalhe;
using Nota = TF_Frete_CTRC_Nota;

const QString kEspecie = QStringLiteral(
    "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie NFe!\r\n"
    "Somente é possível inserir notas com a mesma espécie.");

// Linhas stores bill 1, pending at company 891; the helpers open the editor on it or on a new bill
// and read back what reached the tables. The editor and the note screen work on one dataset,
// Q_FreteCTRCNota, so a value typed in the note screen can be read through the editor with N()
// before anything is posted.
class Notas : public RegistroTela {
protected:
    void Linhas() override {
        // After setval the next key drawn from this sequence is 1001, clear of the key 1 given by
        // hand below.
        Run(QStringLiteral("SELECT setval('kaldo_pec.sq_frete_ctrc', 1000)"));
        Conta(1, 891, 10, "P",
              QStringLiteral("situacao_tributacao_icms = 0, codigo_veiculo = 8901, total_fatura = 100"));
        // The deletes come first so that rows left in the 89000 range by an earlier run cannot
        // collide with the inserts. The three notes differ in situation and form of issue: A with
        // form 1, C with form 2 and C with form 1. The search test lists the first two and must
        // leave out the third, so changing one of these pairs changes its count.
        RunAll(QStringLiteral(
            "DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 89000 AND 89999;"
            "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 89000 AND 89999;"
            "INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, sequencial_nota, serie, "
            " numero_documento, chave_acesso, data_emissao) VALUES "
            " (89001, 'A', 1, 89101, '1', 4501, '51261211111111000111550010000045011000045012', CURRENT_DATE),"
            " (89002, 'C', 2, 89102, '1', 4502, '51261211111111000111550010000045021000045023', CURRENT_DATE),"
            " (89003, 'C', 1, 89103, '1', 4503, '51261211111111000111550010000045031000045034', CURRENT_DATE);"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida) VALUES "
            " (89101, 89001, 4501), (89102, 89002, 4502), (89103, 89003, 4503)"));
    }
    void SetUp() override {
        RegistroTela::SetUp();
        Mostra();
    }
    // Writes the note straight into the table, so the bill already has a species before the editor
    // opens and none of the screen's checks run on it.
    void NotaGravada(double id, const char* modelo) {
        Run(QStringLiteral("INSERT INTO kaldo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, "
                           "nota_fiscal_propria, numero_documento) VALUES (nextval('kaldo_pec.sq_frete_ctrc_nota'), %1, "
                           "'%2', 1, 99)")
                .arg(id)
                .arg(QString::fromLatin1(modelo)));
    }
    // The modal handler is registered before the click, because the click runs the whole editor
    // session and returns only once the editor is closed. Id 0 means a new bill. ASSERT_TRUE
    // returns from this helper only, so after a failed Locate the calling test still goes on.
    void Edita(double id, const std::function<void(Editor&)>& script) {
        ui.ExpectModal<Editor>([&](Editor& e) {
            script(e);
            // A row still in insert or edit is dropped here, so the only data stored is what the
            // script posted itself.
            if (e.MainTable->State() != dsBrowse) e.MainTable->Cancel();
            EXPECT_TRUE(ui.robot.Click(e.B_Sair).Ok());
        });
        if (id == 0) {
            EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
            return;
        }
        ASSERT_TRUE(form->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), id));
        EXPECT_TRUE(ui.robot.Click(form->B_Altera).Ok());
    }
    // Counts with a query of its own on the table, so rows held only in the editor's dataset do
    // not count.
    int NotasDe(double id) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QStringLiteral("SELECT count(*) N FROM kaldo_pec.frete_ctrc_nota WHERE id_frete_ctrc = %1").arg(id));
        q->Open();
        return q->FieldByName(QStringLiteral("N"))->AsInteger();
    }
    // Gives the first field of the first row, or an invalid QVariant when the query finds nothing.
    QVariant Coluna(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q->IsEmpty() ? QVariant() : q->Fields()[0]->Value();
    }
    // "Inclui Itens Pedido" on the notes' tab.
    vcl::test::ActionResult Inclui(Editor& e) {
        EXPECT_TRUE(ui.robot.SelectTab(e.tsNota).Ok());
        return ui.robot.Click(e.B_Adiciona);
    }
    static TField* N(Editor& e, const char* c) { return e.Q_FreteCTRCNota->FieldByName(QString::fromLatin1(c)); }
};

// Nothing here touches the own-note box: the note starts as model 55 and own, and radio item 1
// swaps the panels. Posting is what turns the flag from 1 to 0, seen first in the list as
// TERCEIROS and then in the stored column.
TEST_F(Notas, AModel1ANoteIsStoredAsAnotherIssuersAndTheListShowsIt) {
    Edita(1, [&](Editor& e) {
        ui.ExpectModal<Nota>([&](Nota& n) {
            EXPECT_EQ(N(e, "MODELO_NF")->AsString(), QStringLiteral("55"));
            EXPECT_EQ(N(e, "NOTA_FISCAL_PROPRIA")->AsFloat(), 1);
            EXPECT_EQ(N(e, "ID_FRETE_CTRC")->AsFloat(), 1);
            EXPECT_TRUE(n.panelNFe->Visible());
            EXPECT_FALSE(n.panelNF->Visible());
            EXPECT_TRUE(n.panelPropria->Visible());
            EXPECT_FALSE(n.panelTerceiro->Visible());
            EXPECT_TRUE(ui.robot.Select(n.cxRadioEspecie, 1).Ok());
            EXPECT_TRUE(n.panelNF->Visible());
            EXPECT_FALSE(n.panelNFe->Visible());
            EXPECT_TRUE(ui.robot.TypeOver(n.DBEditSerie, QStringLiteral("2")).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(n.DBEdit2, QStringLiteral("777")).Ok());
            // Typed with a decimal comma and no thousands point; the list shows the same value as
            // 1.234,56.
            EXPECT_TRUE(ui.robot.TypeOver(n.DBNumProdutos, QStringLiteral("1234,56")).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(n.DBNumTotal, QStringLiteral("1300")).Ok());
            EXPECT_TRUE(ui.robot.Click(n.B_Grava).Ok());
        });
        // This click opens the note screen, so the handler above runs inside it, and the lines
        // below see the list after the note is posted.
        EXPECT_TRUE(Inclui(e).Ok());
        ASSERT_EQ(e.Q_FreteCTRCNota->RecordCount(), 1);
        EXPECT_EQ(N(e, "NF_PROPRIA_DESCRICAO")->AsString(), QStringLiteral("TERCEIROS"));
        EXPECT_EQ(N(e, "MODELO_DESCRICAO")->AsString(), QStringLiteral("NF Modelo 1A"));
        EXPECT_EQ(N(e, "VALOR_PRODUTOS")->DisplayText(), QStringLiteral("1.234,56"));
        EXPECT_EQ(N(e, "VALOR_TOTAL_NF")->AsFloat(), 1300);
    });
    EXPECT_EQ(Coluna(QStringLiteral("SELECT nota_fiscal_propria FROM kaldo_pec.frete_ctrc_nota WHERE id_frete_ctrc = 1"))
                  .toDouble(),
              0);
}

// The stored note is model 55, so a second note of radio item 1 is refused, while one of item 0 is
// accepted and brings the count to 2. The refused row stays in insert and is corrected in place.
TEST_F(Notas, ASecondSpeciesIsRefusedWithItsTwoLines) {
    NotaGravada(1, "55");
    Edita(1, [&](Editor& e) {
        ui.ExpectModal<Nota>([&](Nota& n) {
            EXPECT_TRUE(ui.robot.Select(n.cxRadioEspecie, 1).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(n.DBEdit2, QStringLiteral("778")).Ok());
            ui.ExpectMessage(mtError, kEspecie);
            EXPECT_TRUE(ui.robot.Click(n.B_Grava).Aborted());
            EXPECT_EQ(n.MainTable->State(), dsInsert) << "the note stays in the screen";
            EXPECT_TRUE(ui.robot.Select(n.cxRadioEspecie, 0).Ok());
            EXPECT_FALSE(n.checkNotaPropria->Checked()) << "the refused post made it another issuer's";
            // The refused post had already cleared the own-note flag, and going back to item 0
            // does not restore it, so the box is ticked again before the note number is typed.
            EXPECT_TRUE(ui.robot.Check(n.checkNotaPropria, true).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(n.DBEdit1, QStringLiteral("4501")).Ok());
            EXPECT_TRUE(ui.robot.Click(n.B_Grava).Ok());
        });
        EXPECT_TRUE(Inclui(e).Ok());
        EXPECT_EQ(e.Q_FreteCTRCNota->RecordCount(), 2);
    });
    EXPECT_EQ(NotasDe(1), 2);
}

TEST_F(Notas, ChangingTheSpeciesEmptiesTheNote) {
    Edita(1, [&](Editor& e) {
        ui.ExpectModal<Nota>([&](Nota& n) {
            EXPECT_TRUE(ui.robot.Select(n.cxRadioEspecie, 1).Ok());
            // Nine controls get a 5 and the date gets a day, ten values that must be gone once the
            // species goes back to item 0.
            for (TWinControl* c : std::initializer_list<TWinControl*>{n.DBEditSerie, n.DBEdit2, n.DBEditCFOP,
                                                                      n.DBNumBaseICMS, n.DBNumICMS, n.DBNumBaseICMSST,
                                                                      n.DBNumICMSST, n.DBNumProdutos, n.DBNumTotal})
                EXPECT_TRUE(ui.robot.TypeOver(c, QStringLiteral("5")).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(n.DBDateEmissao, QStringLiteral("01/12/2026")).Ok());
            EXPECT_TRUE(ui.robot.Select(n.cxRadioEspecie, 0).Ok());
            EXPECT_TRUE(ui.robot.Focus(n.checkNotaPropria).Ok());
            // Eleven columns are checked against ten typed values: CHAVE_ACESSO_NFE was not typed
            // and has to be empty as well.
            for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE",
                                  "SERIE", "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                                  "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
                EXPECT_TRUE(N(e, c)->IsNull()) << c;
            EXPECT_TRUE(ui.robot.Check(n.checkNotaPropria, false).Ok());
            EXPECT_FALSE(n.panelPropria->Visible());
            EXPECT_TRUE(n.panelTerceiro->Visible());
            // Cancelled, not posted, so the bill must end with no notes.
            n.MainTable->Cancel();
            EXPECT_TRUE(ui.robot.Click(n.B_Sair).Ok());
        });
        EXPECT_TRUE(Inclui(e).Ok());
    });
    EXPECT_EQ(NotasDe(1), 0);
}

// Two modals are nested: the button in the note screen opens the search, so the search handler is
// registered inside the note's handler. The row is picked by Sequencial 89102, and the note number
// 4502 and its 44-digit access key follow from it.
TEST_F(Notas, TheOwnNoteSearchListsAuthorisedOrContingencyNotesAndShowsTheKey) {
    Edita(1, [&](Editor& e) {
        ui.ExpectModal<Nota>([&](Nota& n) {
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_EQ(p.Query->RecordCount(), 2) << "4501 authorised, 4502 in contingency, not 4503";
                ASSERT_TRUE(p.Query->Locate(QStringLiteral("Sequencial"), 89102));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(n.b_nota_saida).Ok());
            EXPECT_EQ(N(e, "SEQUENCIAL_NOTA_SAIDA")->AsFloat(), 89102);
            EXPECT_EQ(n.DBEdit1->Text(), QStringLiteral("4502"));
            EXPECT_EQ(n.DBTextChave->Caption(), QStringLiteral("51261211111111000111550010000045021000045023"));
            EXPECT_TRUE(ui.robot.Click(n.B_Grava).Ok());
        });
        EXPECT_TRUE(Inclui(e).Ok());
        EXPECT_EQ(N(e, "CHAVE_ACESSO")->AsString(), QStringLiteral("51261211111111000111550010000045021000045023"));
        EXPECT_TRUE(N(e, "CHAVE_ACESSO_NFE")->IsNull()) << "an own note's key is not stored";
    });
}

// Adding a note to a new bill posts the bill first. The first try stops at the bill's own check,
// and no note screen is expected there, so none may open.
TEST_F(Notas, ANewBillIsSavedBeforeItsFirstNoteAndOneFailingItsChecksGetsNone) {
    Edita(0, [&](Editor& e) {
        ui.ExpectMessage(mtInformation, QStringLiteral("É necessário Informar o Local de Coleta!"));
        EXPECT_TRUE(Inclui(e).Aborted());
        EXPECT_EQ(e.MainTable->State(), dsInsert);
        TDataSet* r = e.MainTable;
        // The first entry names std::pair, which fixes the element type for the plain braces after
        // it. QUEMPAGA is left out because a new bill starts with 0.
        for (auto [c, v] : {std::pair{"ID_CIDADE_COLETA", 8902.0}, {"ID_CIDADE_ENTREGA", 8901.0},
                            {"TOTAL_FATURA", 100.0}, {"ID_ENTIDADE_REMETENTE", 89001.0},
                            {"ID_ENTIDADE_DESTINATARIO", 89002.0}, {"SITUACAO_TRIBUTACAO_ICMS", 0.0},
                            {"CODIGO_NATUREZA_OPERACAO", 6353.0}, {"CODIGO_VEICULO", 8901.0},
                            {"ID_NATUREZA_CARGA", 8901.0}})
            r->FieldByName(QString::fromLatin1(c))->SetAsFloat(v);
        // The key is already there while the bill is in insert, so it can be read before the save
        // and compared inside the note screen.
        const double id = r->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->AsFloat();
        ui.ExpectModal<Nota>([&](Nota& n) {
            EXPECT_EQ(Quantas(QStringLiteral("id_frete_ctrc = %1").arg(id)), 1) << "saved before the note screen";
            EXPECT_EQ(N(e, "ID_FRETE_CTRC")->AsFloat(), id);
            EXPECT_TRUE(ui.robot.Check(n.checkNotaPropria, false).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(n.DBEditChave, QStringLiteral("35261288888888000188550010000001231000001234")).Ok());
            EXPECT_TRUE(ui.robot.Click(n.B_Grava).Ok());
        });
        EXPECT_TRUE(Inclui(e).Ok());
        // The save ended the insert and the bill was put back in edit, so the Cancel in Edita
        // drops only that edit and the bill stays stored.
        EXPECT_EQ(e.MainTable->State(), dsEdit) << "back in edit";
        EXPECT_EQ(NotasDe(id), 1);
        EXPECT_EQ(N(e, "CHAVE_ACESSO_NFE")->AsString(), QStringLiteral("35261288888888000188550010000001231000001234"));
    });
    EXPECT_EQ(Quantas(QStringLiteral("situacao = 'P'")), 2);
}

} // namespace
