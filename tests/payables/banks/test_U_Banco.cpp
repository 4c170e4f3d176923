// The bank registry: a bank of a homologated boleto account keeps its
// identity, a new bank's defaults and its first remittance number, the code
// exit, the ISPB, and the financial products added and removed at once.
#include "payables/banks/U_Banco.h"
#include "payables/banks/U_Banco_Cheque.h"
#include "forms/base/C_Global_Form.h"
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/U_TipoCodBar.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

// Declared by hand with C linkage, under which the linker doesn't compare parameter types, so this
// line has to be kept equal to the definition. The tests below rely on 0 for a screen that was
// shown and 2 for an argument the screen doesn't take.
extern "C" int kaldo_kit_tela(const char* nome, const char* arg);

namespace {

// Captions, messages and names are compared with their accents ("Histórico", "Padrão"), so the
// UTF-8 literals are decoded before they meet the screen's text.
QString Q(const char* s) { return QString::fromUtf8(s); }

std::string OutraSessao(const QString& sql) {
    PGconn* c = kaldo::test::Connect();
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    // PQgetvalue points into the result, so the text is copied into a string before PQclear frees
    // it.
    const std::string v = PQresultStatus(r) != PGRES_TUPLES_OK ? "<error>" : PQntuples(r) == 0 ? "<none>" : PQgetvalue(r, 0, 0);
    PQclear(r);
    PQfinish(c);
    return v;
}

// Bank codes 7580 to 7599 belong to these tests, including codes a test types in itself, such as
// 7591 to 7594. Barcode fields are deleted by their type as well as by bank, and that subquery
// needs the types still present, so config_boleto comes before tipo_codbar. Banks are last, after
// the rows that carry their code.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.historico_conciliacao_extrato WHERE codigo_banco BETWEEN 7580 AND 7599",
    "DELETE FROM kaldo_fin.historico_bancario WHERE codigo_historico_bancario BETWEEN 7581 AND 7589",
    "DELETE FROM kaldo_fin.especie_movimento WHERE codigo_especie_movimento IN ('758C', '758D')",
    "DELETE FROM kaldo_fin.config_boleto WHERE codigo_banco BETWEEN 7580 AND 7599 OR id_tipo_codbar IN"
    " (SELECT id_tipo_codbar FROM kaldo_fin.tipo_codbar WHERE codigo_banco BETWEEN 7580 AND 7599)",
    "DELETE FROM kaldo_fin.tipo_codbar WHERE codigo_banco BETWEEN 7580 AND 7599",
    "DELETE FROM kaldo_fin.banco_produto_financeiro WHERE codigo_banco BETWEEN 7580 AND 7599",
    "DELETE FROM kaldo_fin.produto_financeiro WHERE id_produto_financeiro BETWEEN 7581 AND 7589",
    "DELETE FROM kaldo_fin.homologacao_boleto WHERE sequencial_conta_corrente BETWEEN 758000 AND 758999",
    "DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente BETWEEN 758000 AND 758999",
    "DELETE FROM kaldo_fin.agencia WHERE codigo_banco BETWEEN 7580 AND 7599",
    "DELETE FROM kaldo_fin.banco WHERE codigo_banco BETWEEN 7580 AND 7599",
};

// The tests drive the real screens. Each dialog is announced with a script before the action that
// opens it, because a modal call doesn't return until the script has closed the dialog; nested
// dialogs are announced from inside the outer script. A script that neither saves nor closes its
// dialog would leave the test waiting.
class BancoTest : public kaldo::test::ScreenTest<TF_Banco> {
protected:
    // Banks 7581 (homologated accounts of its own), 7582 (the correspondent
    // account of a homologated account of 7581) and 7583 (none).
    void InsertRows() override {
        // Fixed keys are inserted below, so what a broken-off run left behind is removed first.
        for (const char* s : kLimpa) Run(Q(s));
        // 7582 has no home page, and only 7583 is open to free editing in the tests. No bank 7599
        // exists, which makes it the unknown code used further down.
        Run(Q("INSERT INTO kaldo_fin.banco (codigo_banco, nome, home_page) VALUES (7581, 'Banco Homologado', 'www.um.com.br'),"
              " (7582, 'Banco Correspondido', NULL), (7583, 'Banco Livre', 'www.livre.com.br')"));
        Run(Q("INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia) VALUES (7581, '1'), (7582, '2'), (7583, '3')"));
        // Account 758102 of bank 7581 names 758201 of bank 7582 as its correspondent. That link is
        // the one thing that ties 7582 to a homologated account.
        Run(Q("INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_agencia, seq_conta_correspondente)"
              " VALUES (758101, 7581, '1', NULL), (758102, 7581, '1', 758201), (758201, 7582, '2', NULL), (758301, 7583, '3', NULL)"));
        // 758201 gets no homologation itself, so 7582 can be recognised only through 758102.
        // 758301 gets none either and isn't referred to, which leaves 7583 free.
        Run(Q("INSERT INTO kaldo_fin.homologacao_boleto (sequencial_conta_corrente, homologado) VALUES (758101, 1), (758102, 1)"));
        // Three products, of which the next insert gives 7583 just Vendor (7582). One is then
        // there to be removed and others are left for the search to offer.
        Run(Q("INSERT INTO kaldo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (7581, 'Desconto de Duplicatas'),"
              " (7582, 'Vendor'), (7583, 'Compror')"));
        Run(Q("INSERT INTO kaldo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)"
              " VALUES (758301, 7582, 7583)"));
        // One kind of each sign, C for credit and D for debit, so that each history below is right
        // on one side of a statement mapping and wrong on the other.
        Run(Q("INSERT INTO kaldo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES"
              " ('758C', 'Entrada', 'C'), ('758D', 'Saída', 'D')"));
        // 7581 is a credit history and 7582 a debit one. 7589 is left out on purpose, as the code
        // that doesn't exist.
        Run(Q("INSERT INTO kaldo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES"
              " (7581, 'Depósito', '758C'), (7582, 'Tarifa', '758D')"));
        // Bank 7583's default type with two barcode fields and a line field, and a second type.
        Run(Q("INSERT INTO kaldo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES"
              " (758301, 7583, 'Padrão Livre', 1), (758302, 7583, 'Outro Livre', 0)"));
        // The last column tells barcode fields (0) from line fields (1). The line field is
        // numbered 5 and not 3, so that the numbering test can tell the rules apart: the next
        // barcode field is 3, while counting every row would give 4 and following the highest
        // number would give 6.
        Run(Q("INSERT INTO kaldo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, descricao, nome_campo, posicao,"
              " tamanho, tipo) VALUES (758311, 758301, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0),"
              " (758312, 758301, 2, 'Moeda', 'MOEDA', 4, 1, 0), (758313, 758301, 5, 'Banco', 'CODIGO_BANCO', 1, 3, 1)"));
    }
    void TearDown() override {
        // The form is freed while the connection is still up, and before the rows it shows are
        // deleted.
        if (form) form->Free();
        form = nullptr;
        // Without the rollback, a test that failed inside a transaction would make the deletes
        // fail as well, and its rows would stay for the next run.
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpa) Run(Q(s));
        ScreenTest::TearDown();
    }
    void Altera(int codigo, const std::function<void(TF_Banco_Detalhe&)>& script) {
        // The edit button works on the current row, so the bank is located first. The assertion
        // leaves only this helper: on a missing bank the editor isn't opened and the calling test
        // carries on with its next statement, with the failure recorded.
        ASSERT_TRUE(form->Q_Banco->Locate(Q("CODIGO_BANCO"), Variant(codigo))) << codigo;
        // Announced before the click, which comes back once the script has closed the editor.
        ui.ExpectModal<TF_Banco_Detalhe>(script);
        form->B_AlteraClick(form->B_Altera);
    }
    void Novo(const std::function<void(TF_Banco_Detalhe&)>& script) {
        // As in Altera, but without a row to find. The script runs on a record that isn't stored
        // yet, so it must either save it or leave through Sai.
        ui.ExpectModal<TF_Banco_Detalhe>(script);
        form->B_NovoClick(form->B_Novo);
    }
    // Goes through the dataset that the code's edit box is bound to, so it reads and writes the
    // bank as the editor holds it, unsaved changes included.
    static TField* Col(TF_Banco_Detalhe& d, const char* c) { return d.DBEdit1->DataSource()->DataSet()->FieldByName(Q(c)); }
    // Leaves the editor without saving.
    static void Sai(TF_Banco_Detalhe& d) {
        // Two layers are undone: Cancel drops the edit in progress, and CancelUpdates the changes
        // already posted to the cache but not applied. Close then finds nothing pending. What the
        // editor has already applied, such as a product added, isn't taken back.
        TDataSet* b = d.DBEdit1->DataSource()->DataSet();
        if (b->State() != dsBrowse) b->Cancel();
        b->CancelUpdates();
        d.Close();
    }
};

} // namespace

// Covers both ways a bank becomes locked, through an account of its own and through a
// correspondent one, against a bank with neither. The three controls must change together.
TEST_F(BancoTest, ABankOfAHomologatedAccountKeepsItsIdentityANewBankNever) {
    form->Show();
    struct Caso {
        int banco;
        bool livre;
    };
    // 7581 is locked by its own accounts, 7582 only by being the correspondent of 758102, and 7583
    // has an account without homologation, so having accounts alone must not lock a bank.
    for (const Caso& c : {Caso{7581, false}, Caso{7582, false}, Caso{7583, true}}) {
        // Names the bank in the failure text, since the same expectations run for each case.
        SCOPED_TRACE(c.banco);
        Altera(c.banco, [&](TF_Banco_Detalhe& d) {
            EXPECT_EQ(d.DBEdit1->ReadOnly(), !c.livre);
            EXPECT_EQ(d.DBEdit2->ReadOnly(), !c.livre);
            EXPECT_EQ(d.DBCheckBox1->Enabled(), c.livre);
            Sai(d);
        });
    }
    // A record being inserted has no accounts yet, so its code has to be open for typing.
    Novo([&](TF_Banco_Detalhe& d) {
        EXPECT_FALSE(d.DBEdit1->ReadOnly());
        EXPECT_TRUE(d.DBCheckBox1->Enabled());
        Sai(d);
    });
    EXPECT_TRUE(ui.Done());
}

// The first half reads the values set when the insert begins, before anything is typed. The second
// types a code and leaves the box, which is what starts the search for the bank.
TEST_F(BancoTest, ANewBanksDefaultsAndTheCodeOfAnotherBank) {
    form->Show();
    Novo([&](TF_Banco_Detalhe& d) {
        EXPECT_EQ(Col(d, "LEIAUTE_PAGFOR")->AsString(), Q("CNAB 240"));
        EXPECT_EQ(Col(d, "NUMERO_INICIAL_REMESSA_PAGFOR")->AsInteger(), 1);
        EXPECT_EQ(Col(d, "DESCRICAO_VENCIMENTO")->AsString(), Q("BOM PARA "));
        EXPECT_EQ(Col(d, "ANO_QUANTIDADE_CASAS")->AsInteger(), 4);
        EXPECT_EQ(Col(d, "TIPO_NUMERACAO_BOLETO")->AsString(), Q("B"));
        EXPECT_EQ(Col(d, "NUMERO_DOCUMENTO_BOLETO")->AsString(), Q("T"));
        EXPECT_EQ(Col(d, "BANCO_CORRESPONDENTE")->AsInteger(), 0);
        // Compared as text, because a null would read as an empty string here and fail, whereas
        // AsInteger could show it as 0.
        for (const char* c : {"LINHA_VALOR", "COLUNA_ANO_CHEQUE3", "QUANTIDADE_LINHAS", "LARGURA"})
            EXPECT_EQ(Col(d, c)->AsString(), Q("0")) << c;
        // The due-date line is the contrast to the zeros above: it has to start empty.
        EXPECT_TRUE(Col(d, "LINHA_VENCIMENTO")->IsNull());
        // An existing code brings its name and home page; an unknown one empties them.
        ASSERT_TRUE(ui.robot.Type(d.DBEdit1, Q("7583")).Ok());
        // Moving the focus away fires the exit of the code box, where the name and home page are
        // fetched. Typing alone wouldn't show them.
        ASSERT_TRUE(ui.robot.Focus(d.DBEdit3).Ok());
        EXPECT_EQ(Col(d, "NOME")->AsString(), Q("Banco Livre"));
        EXPECT_EQ(Col(d, "HOME_PAGE")->AsString(), Q("www.livre.com.br"));
        // The box still holds 7583, so the new code has to replace it. 7599 isn't among the
        // inserted banks, and the values fetched for 7583 must not remain beside it.
        ASSERT_TRUE(ui.robot.TypeOver(d.DBEdit1, Q("7599")).Ok());
        ASSERT_TRUE(ui.robot.Focus(d.DBEdit3).Ok());
        EXPECT_EQ(Col(d, "NOME")->AsString(), QString());
        EXPECT_EQ(Col(d, "HOME_PAGE")->AsString(), QString());
        Sai(d);
    });
    EXPECT_TRUE(ui.Done());
}

// Checks the stored value and not the one on the screen, since the correction may come as late as
// the save itself.
TEST_F(BancoTest, TheFirstRemittanceNumberIsNeverStoredBelowOne) {
    form->Show();
    struct Caso {
        int banco;
        const char* numero;   // null: emptied
    };
    // "0", "-5" and an emptied field must all be stored as 1, while "12" shows that a valid number
    // is left alone. Each case creates a bank of its own, within the range the cleanup deletes.
    for (const Caso& c : {Caso{7591, "0"}, Caso{7592, "-5"}, Caso{7593, nullptr}, Caso{7594, "12"}}) {
        SCOPED_TRACE(c.banco);
        Novo([&](TF_Banco_Detalhe& d) {
            Col(d, "CODIGO_BANCO")->SetAsInteger(c.banco);
            Col(d, "NOME")->SetAsString(Q("Banco Novo"));
            // Clearing is a case apart from "0": the insert starts with 1, so the field has to be
            // emptied on purpose to reach the save as null.
            if (c.numero) Col(d, "NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsString(Q(c.numero));
            else Col(d, "NUMERO_INICIAL_REMESSA_PAGFOR")->Clear();
            // The script doesn't close the editor, as a successful save does that. A refused save
            // would leave it open.
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
        });
        // Read over the second connection after the editor has closed, so the expected 1 or 12 has
        // been committed.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT numero_inicial_remessa_pagfor FROM kaldo_fin.banco WHERE codigo_banco = %1")
                                  .arg(c.banco)),
                  c.banco == 7594 ? "12" : "1");
    }
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, TheIspbTakesDigitsOnlyEightAtMost) {
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        // The box lies on this page, which has to be the active one before the robot can type into
        // it.
        d.PageControl1->SetActivePage(d.TabPagamentoEletronico);
        // Typed key by key, so both rules show: the letter and the hyphen are dropped, leaving
        // 123456789, and the ninth digit no longer fits, which gives 12345678.
        ASSERT_TRUE(ui.robot.Type(d.edtCodigoISPB, Q("1a2-3456789")).Ok());
        EXPECT_EQ(d.edtCodigoISPB->Text(), Q("12345678"));
        Sai(d);
    });
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, FinancialProductsAreAddedAndRemovedAtOnce) {
    form->Show();
    // Lists the bank's products in a fixed order from the second connection, so each comparison
    // shows what is stored at that moment while the editor is still open.
    const auto produtos = [&] {
        return OutraSessao(Q("SELECT string_agg(id_produto_financeiro::text, ',' ORDER BY id_produto_financeiro)"
                             " FROM kaldo_fin.banco_produto_financeiro WHERE codigo_banco = 7583"));
    };
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabProdutoFinanceiro);
        // Vendor alone, from the inserted rows.
        EXPECT_EQ(d.Q_ProdutoFinanceiro->RecordCount(), 1);
        // The search never offers a product the bank already has.
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            QStringList codigos;
            // Collects the codes from the search's first column. 7581 must be offered and 7582,
            // already linked, must not; without the first check an empty search would pass too.
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) codigos << p.Query->Fields()[0]->AsString();
            EXPECT_TRUE(codigos.contains(Q("7581")));
            EXPECT_FALSE(codigos.contains(Q("7582")));
            // The search names its columns by their captions, so the accent is part of the field
            // name.
            ASSERT_TRUE(p.Query->Locate(Q("Código"), Variant(7581)));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(d.B_AdicionaProduto).Ok());
        // The bank hasn't been saved here, yet the other connection already sees the new link:
        // adding a product commits by itself.
        EXPECT_EQ(produtos(), "7581,7582");
        // Removing Vendor is applied at once and survives cancelling the bank.
        ASSERT_TRUE(d.Q_ProdutoFinanceiro->Locate(Q("ID_PRODUTO_FINANCEIRO"), Variant(7582)));
        // The answer is queued before the click, since the question comes up during it.
        ui.ExpectConfirm(Q("Deseja excluir o registro ?"), mrYes);
        ASSERT_TRUE(ui.robot.Click(d.B_ExcluiProduto).Ok());
        EXPECT_EQ(produtos(), "7581");
        Sai(d);
    });
    // The same list after Sai has cancelled the bank, which proves that neither the added nor the
    // removed product depended on saving it.
    EXPECT_EQ(produtos(), "7581");
    EXPECT_TRUE(ui.Done());
}

// Opens the screen by its registered name as the host does, and not through the fixture's form.
TEST_F(BancoTest, TheHostOpensTheRegistry) {
    ui.ExpectModal<TF_Banco>([&](TF_Banco& b) {
        // The global pointer has to name the screen while it is up, as other screens reach it that
        // way.
        EXPECT_EQ(F_Banco, &b);
        b.Close();
    });
    // Returns after the script has closed the screen, so the global pointer can be checked for
    // null right below.
    EXPECT_EQ(kaldo_kit_tela("banco", ""), 0);
    EXPECT_EQ(F_Banco, nullptr);
    // This screen takes no argument. Given one, the call must return 2 without opening a dialog,
    // so none is announced for it.
    EXPECT_EQ(kaldo_kit_tela("banco", "1"), 2);
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, ScreenshotsOfTheBrowseAndTheDetail) {
    form->Show();
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        // Checked with or without a screenshot directory, so the test still opens the detail on
        // the right bank when no picture is wanted.
        ASSERT_EQ(Col(d, "NOME")->AsString(), Q("Banco Livre"));
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            // The names begin with a slash because they are appended directly to the directory.
            const std::pair<TTabSheet*, const char*> abas[] = {{d.TabPagamentoEletronico, "/banco_detalhe_pagamento_eletronico.png"},
                                                               {d.TabCheque, "/banco_detalhe_cheque.png"},
                                                               {d.TabTiposCodBar, "/banco_detalhe_tipos.png"},
                                                               {d.TabExtratoBancario, "/banco_detalhe_extrato.png"},
                                                               {d.TabProdutoFinanceiro, "/banco_detalhe_produtos.png"}};
            for (const auto& [aba, arquivo] : abas) {
                // A page is painted only while it is the active one, so it is switched to before
                // each grab.
                d.PageControl1->SetActivePage(aba);
                EXPECT_TRUE(d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q(arquivo)));
            }
        }
        Sai(d);
    });
    // Taken after the editor has closed, so that the browse is pictured by itself.
    if (!dir.isEmpty()) {
        EXPECT_TRUE(form->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/banco.png")));
    }
}

// ------------------------------------------------------------ barcode types

namespace {

// Sums up the barcode types of 7583 in one string, each as description=default/number of fields:
// "Padrão Livre=1/3" is the default type with three fields. A null default shows as "-". Types of
// the same name are ordered by the default flag, with null counted as -1 and put last, so a copy
// follows its original and the text stays the same from run to run.
std::string TiposDe7583() {
    return OutraSessao(Q("SELECT string_agg(descricao || '=' || COALESCE(codigo_barra_padrao::text, '-') || '/' ||"
                         " (SELECT count(*) FROM kaldo_fin.config_boleto c WHERE c.id_tipo_codbar = t.id_tipo_codbar),"
                         " ',' ORDER BY descricao, COALESCE(codigo_barra_padrao, -1) DESC) FROM kaldo_fin.tipo_codbar t WHERE codigo_banco = 7583"));
}

} // namespace

TEST_F(BancoTest, ABankHasOneDefaultTypeAtMost) {
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        // Changes the default flag of one type through its editor. With `recusado` the save must
        // be stopped by the message, otherwise it must go through.
        const auto muda = [&](int tipo, int padrao, bool recusado) {
            ASSERT_TRUE(d.Q_TipoCodBar->Locate(Q("ID_TIPO_CODBAR"), Variant(tipo)));
            ui.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
                t.DBEdit2->DataSource()->DataSet()->FieldByName(Q("CODIGO_BARRA_PADRAO"))->SetAsInteger(padrao);
                if (recusado) {
                    ui.ExpectMessageBox(Q("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                                        Q(".:: Informação ::."));
                    // A refused save is aborted and leaves the editor open, so the change is
                    // cancelled and the dialog closed by the script. After a successful save the
                    // editor closes itself.
                    EXPECT_TRUE(ui.robot.Click(t.B_Grava).Aborted());
                    t.DBEdit2->DataSource()->DataSet()->Cancel();
                    t.Close();
                } else {
                    EXPECT_TRUE(ui.robot.Click(t.B_Grava).Ok());
                }
            });
            d.bt_ModificaTpCodBarClick(d.bt_ModificaTpCodBar);
        };
        // The order is the test. Type 758302 can't become the default while 758301 still is; once
        // 758301 has given it up, the same change is accepted.
        muda(758302, 1, true);
        // Shows that the refused save changed nothing in the database.
        EXPECT_EQ(TiposDe7583(), "Outro Livre=0/0,Padrão Livre=1/3");
        muda(758301, 0, false);
        muda(758302, 1, false);
        // The default has moved, and the three fields of 758301 are untouched by the edits to its
        // flag.
        EXPECT_EQ(TiposDe7583(), "Outro Livre=1/0,Padrão Livre=0/3");
        Sai(d);
    });
    EXPECT_TRUE(ui.Done());
}

// Two parts: a new type with its first field, then the next number in a type that already has
// fields. The dialogs are nested three deep, bank, type and field, and each inner one is announced
// from the script around it.
TEST_F(BancoTest, FieldsOfATypeAreNumberedCheckedAndTheTypeIsSavedFirst) {
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        // A type just typed in is stored before its first field.
        ui.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
            TDataSet* tipo = t.DBEdit2->DataSource()->DataSet();
            tipo->FieldByName(Q("DESCRICAO"))->SetAsString(Q("Tipo Novo"));
            // The key is there before the type is stored, so it can be used below to look for the
            // row from the other connection.
            const int chave = tipo->FieldByName(Q("ID_TIPO_CODBAR"))->AsInteger();
            ui.ExpectModal<TF_Config_Boleto>([&](TF_Config_Boleto& c) {
                TDataSet* campo = c.DBEdit2->DataSource()->DataSet();
                // At this point the type's own save button hasn't been pressed. The row can be
                // seen from outside because adding a field stores the type first; the field needs
                // that row to refer to.
                EXPECT_EQ(OutraSessao(QStringLiteral("SELECT descricao FROM kaldo_fin.tipo_codbar WHERE id_tipo_codbar = %1").arg(chave)),
                          "Tipo Novo");
                EXPECT_EQ(campo->FieldByName(Q("ID_TIPO_CODBAR"))->AsInteger(), chave);
                // A type with no fields starts its numbering at 1.
                EXPECT_EQ(campo->FieldByName(Q("ORDEM"))->AsInteger(), 1);
                // A name in lower case is no column of the payment.
                campo->FieldByName(Q("NOME_CAMPO"))->SetAsString(Q("codigo_banco"));
                ui.ExpectMessage(mtError, Q("Nome de Campo Inválido!"));
                // The check stops the save and the dialog stays open, so the name can be corrected
                // in the same script.
                EXPECT_TRUE(ui.robot.Click(c.B_Grava).Aborted());
                campo->FieldByName(Q("NOME_CAMPO"))->SetAsString(Q("CODIGO_BANCO"));
                // The value was set in the dataset and not typed, so the exit is called directly.
                // It fills the empty description with the field's name.
                c.DBEdit2Exit(c.DBEdit2);
                EXPECT_EQ(campo->FieldByName(Q("DESCRICAO"))->AsString(), Q("CODIGO_BANCO"));
                EXPECT_TRUE(ui.robot.Click(c.B_Grava).Ok());
            });
            ASSERT_TRUE(ui.robot.Click(t.bt_Adiciona).Ok());
            EXPECT_EQ(t.Q_Config_Boleto->RecordCount(), 1);
            // The type was stored on the way, so it may already be back in browse; only a pending
            // edit is cancelled, and the stored row stays.
            if (tipo->State() != dsBrowse) tipo->Cancel();
            t.Close();
        });
        d.bt_AdicionaTpCodBarClick(d.bt_AdicionaTpCodBar);
        // Among barcode rows 1 and 2 (a line row at 5): the next is 3.
        ASSERT_TRUE(d.Q_TipoCodBar->Locate(Q("ID_TIPO_CODBAR"), Variant(758301)));
        ui.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
            EXPECT_EQ(t.Q_Config_Boleto->RecordCount(), 3);
            // The fields are grouped by their layout, under a hidden column, every group open.
            TcxGridDBTableView* v = t.grdCfgBoletoDBTableView1;
            TcxGridColumn* tipoColuna = v->GetColumnByFieldName(Q("DESCRICAO_TIPO"));
            ASSERT_NE(tipoColuna, nullptr);
            EXPECT_EQ(tipoColuna->GroupIndex(), 0);
            EXPECT_FALSE(tipoColuna->Visible());
            // Two group rows, barcode and line, plus the three fields. A closed group would hide
            // its fields and lower the count.
            ASSERT_EQ(v->ViewData()->RowCount(), 5);
            for (int i = 0; i < v->ViewData()->RowCount(); ++i) {
                // Only the group rows can be expanded; the data rows are passed over.
                if (!v->ViewData()->Rows(i).IsData()) {
                    EXPECT_TRUE(v->ViewData()->Rows(i).Expanded());
                }
            }
            ui.ExpectModal<TF_Config_Boleto>([&](TF_Config_Boleto& c) {
                // The new field starts as a barcode one, so it follows 1 and 2 and ignores the
                // line field at 5.
                EXPECT_EQ(c.DBEdit1->DataSource()->DataSet()->FieldByName(Q("ORDEM"))->AsInteger(), 3);
                c.DBEdit1->DataSource()->DataSet()->Cancel();
                c.Close();
            });
            ASSERT_TRUE(ui.robot.Click(t.bt_Adiciona).Ok());
            t.Close();
        });
        d.bt_ModificaTpCodBarClick(d.bt_ModificaTpCodBar);
        Sai(d);
    });
    // Confirms after all dialogs have closed that the type and its single field are both
    // committed, although the type's editor was left without saving.
    EXPECT_EQ(OutraSessao(Q("SELECT string_agg(t.descricao || ':' || c.nome_campo || '@' || c.ordem, ',') FROM kaldo_fin.tipo_codbar t"
                            " JOIN kaldo_fin.config_boleto c ON c.id_tipo_codbar = t.id_tipo_codbar WHERE t.descricao = 'Tipo Novo'")),
              "Tipo Novo:CODIGO_BANCO@1");
    EXPECT_TRUE(ui.Done());
}

// Two questions can come up, the first about the fields and the second about the type, and a No
// must stop the work at its own step.
TEST_F(BancoTest, DeletingATypeWithFieldsAsksFirst) {
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabTiposCodBar);
        ASSERT_TRUE(d.Q_TipoCodBar->Locate(Q("ID_TIPO_CODBAR"), Variant(758301)));
        const QString pergunta = Q("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?");
        ui.ExpectMessageBox(pergunta, Q(".:: Confirmação ::."), IDNO);
        // No to the fields aborts the click before anything is deleted, as the unchanged list
        // below shows.
        EXPECT_TRUE(ui.robot.Click(d.bt_ExcluirTpCodBar).Aborted());
        EXPECT_EQ(TiposDe7583(), "Outro Livre=0/0,Padrão Livre=1/3");
        // Yes to the fields, No to the type: the type stays without them.
        ui.ExpectMessageBox(pergunta, Q(".:: Confirmação ::."), IDYES);
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrNo);
        // The fields are deleted as soon as the first question is answered, so declining the
        // second doesn't bring them back: the type goes from 1/3 to 1/0. The click ends normally
        // this time, since declining isn't treated as an abort.
        EXPECT_TRUE(ui.robot.Click(d.bt_ExcluirTpCodBar).Ok());
        EXPECT_EQ(TiposDe7583(), "Outro Livre=0/0,Padrão Livre=1/0");
        Sai(d);
    });
    EXPECT_TRUE(ui.Done());
}

// Copies within the same bank first, then from a type that disappears while the dialog is open.
TEST_F(BancoTest, ACopyIsNeverTheDefaultAndAVanishedOriginIsReported) {
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabTiposCodBar);
        ASSERT_TRUE(d.Q_TipoCodBar->Locate(Q("ID_TIPO_CODBAR"), Variant(758301)));
        ui.ExpectModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& c) {
            EXPECT_EQ(c.L_BancoOrigem->Caption(), Q("7583 - Banco Livre"));
            EXPECT_EQ(c.L_TipoCodBarOrigem->Caption(), Q("758301 - Padrão Livre"));
            c.edtBanco->SetText(Q("7599"));
            // An unknown bank aborts only the button. The dialog stays up, so the next code is
            // entered in the same one.
            ui.ExpectMessageBox(Q("Banco Destino informado (7599) não encontrado !\rInforme um Banco válido!"), Q(".:: Advertência ::."));
            EXPECT_TRUE(ui.robot.Click(c.B_OK).Aborted());
            // The same bank is a destination too.
            c.edtBanco->SetText(Q("7583"));
            EXPECT_TRUE(ui.robot.Click(c.B_OK).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(d.b_copiaTpCodBar).Ok());
        // The copy brings the three fields along but has a null default flag, shown as "-", so the
        // bank doesn't end up with two defaults.
        EXPECT_EQ(TiposDe7583(), "Outro Livre=0/0,Padrão Livre=1/3,Padrão Livre=-/3");
        // The list stays on the type that was copied and doesn't jump to the new one.
        EXPECT_EQ(d.Q_TipoCodBar->FieldByName(Q("ID_TIPO_CODBAR"))->AsInteger(), 758301);
        // The origin deleted meanwhile: said, and nothing copied.
        ASSERT_TRUE(d.Q_TipoCodBar->Locate(Q("ID_TIPO_CODBAR"), Variant(758302)));
        ui.ExpectModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& c) {
            // Deleted after the dialog has opened on 758302, which is what makes the origin vanish
            // between choosing it and copying it.
            Run(Q("DELETE FROM kaldo_fin.tipo_codbar WHERE id_tipo_codbar = 758302"));
            c.edtBanco->SetText(Q("7581"));
            ui.ExpectMessageBox(Q("Problemas ao Copiar Tipo. Processo Cancelado!\r\rTipo de CodBar de origem não encontrado!"),
                                Q(".:: Advertência ::."));
            // Unlike the unknown bank, this failure ends the dialog: the click completes and the
            // script needs no Close.
            EXPECT_TRUE(ui.robot.Click(c.B_OK).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(d.b_copiaTpCodBar).Ok());
        // The destination bank has no type at the start, so 0 shows that no half-made copy stayed
        // behind.
        EXPECT_EQ(OutraSessao(Q("SELECT count(*) FROM kaldo_fin.tipo_codbar WHERE codigo_banco = 7581")), "0");
        Sai(d);
    });
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, ScreenshotOfTheTypeEditorWithItsFields) {
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        ASSERT_TRUE(d.Q_TipoCodBar->Locate(Q("ID_TIPO_CODBAR"), Variant(758301)));
        ui.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& t) {
            // Holds without a screenshot directory too, so the editor is still opened and its
            // fields counted when no picture is taken.
            ASSERT_EQ(t.Q_Config_Boleto->RecordCount(), 3);
            const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
            if (!dir.isEmpty()) {
                QDir().mkpath(QString::fromLocal8Bit(dir));
                EXPECT_TRUE(t.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/tipo_codbar.png")));
            }
            t.Close();
        });
        d.bt_ModificaTpCodBarClick(d.bt_ModificaTpCodBar);
        Sai(d);
    });
}

// ------------------------------------------------------------ statement mappings

TEST_F(BancoTest, AStatementMappingWantsADescriptionAndHistoriesOfTheirKind) {
    // Goes through the editor of one new mapping: its defaults, the histories each side refuses,
    // then a debit-only mapping that is saved and read back.
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabExtratoBancario);
        ui.ExpectModal<TF_Banco_Detalhe_Extrato_Bancario>([&](TF_Banco_Detalhe_Extrato_Bancario& e) {
            // The mapping is already being inserted when the dialog opens, so the bank and both
            // defaults can be read before any input.
            TDataSet* m = e.DBEdit1->DataSource()->DataSet();
            EXPECT_EQ(m->FieldByName(Q("CODIGO_BANCO"))->AsInteger(), 7583);
            EXPECT_EQ(m->FieldByName(Q("ATUALIZA_EXTRATO"))->AsInteger(), 1);
            EXPECT_EQ(m->FieldByName(Q("FORMA_BUSCA_HIST_BANCARIO"))->AsInteger(), 0);
            struct Caso {
                const char* campo;
                int codigo;
                QString mensagem;
            };
            // A debit history on the credit side, a credit history on the debit side, and a code
            // that isn't registered. Each has a message of its own.
            const Caso casos[] = {
                {"CODIGO_HISTORICO_BANCARIO", 7582, Q("Histórico Bancário não é do tipo 'Crédito'.")},
                {"CODIGO_HISTORICO_BANCARIO_DEB", 7581, Q("Histórico Bancário não é do tipo 'Débito'.")},
                {"CODIGO_HISTORICO_BANCARIO", 7589, Q("Histórico Bancário Inexistente.")},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.codigo);
                m->FieldByName(Q(c.campo))->SetAsInteger(c.codigo);
                ui.ExpectMessage(mtInformation, c.mensagem);
                // Compared by content, as == on two char pointers would compare addresses.
                const bool credito = QLatin1String(c.campo) == QLatin1String("CODIGO_HISTORICO_BANCARIO");
                // Called directly and not by the robot, so the EAbort raised after the message
                // reaches the test itself.
                EXPECT_THROW(credito ? e.DBEdit2Exit(e.DBEdit2) : e.DBEdit3Exit(e.DBEdit3), EAbort);
                // The refused code is emptied so that it can't disturb the next case or the save
                // further down.
                m->FieldByName(Q(c.campo))->Clear();
            }
            // A debit-only mapping: the credit side stays empty.
            e.DBEdit2Exit(e.DBEdit2);
            // An empty code is allowed: the exit raises no message and leaves the description
            // null.
            EXPECT_TRUE(m->FieldByName(Q("DESC_HIST_CRE"))->IsNull());
            m->FieldByName(Q("CODIGO_HISTORICO_BANCARIO_DEB"))->SetAsInteger(7582);
            e.DBEdit3Exit(e.DBEdit3);
            EXPECT_EQ(m->FieldByName(Q("DESC_HIST_DEB"))->AsString(), Q("Tarifa"));
            ui.ExpectMessage(mtInformation, Q("Campo descrição precisa ser preenchido."));
            // The missing description is found on saving, and the aborted save keeps the dialog
            // open for the text to be filled in.
            EXPECT_TRUE(ui.robot.Click(e.B_Grava).Aborted());
            m->FieldByName(Q("HISTORICO_CORRESPONDENTE"))->SetAsString(Q("TARIFA BANCARIA"));
            EXPECT_TRUE(ui.robot.Click(e.B_Grava).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(d.B_AdicionaExtrato).Ok());
        // Back in the bank's editor, the list already stands on the new mapping with its history's
        // description.
        EXPECT_EQ(d.Q_HistConcBanco->FieldByName(Q("DESC_HIST_DEB"))->AsString(), Q("Tarifa"));
        Sai(d);
    });
    // The credit code is null here and is turned into "-", because in SQL one null would make the
    // whole joined text null.
    EXPECT_EQ(OutraSessao(Q("SELECT historico_correspondente || '/' || COALESCE(codigo_historico_bancario::text, '-') || '/' ||"
                            " codigo_historico_bancario_deb || '/' || atualiza_extrato FROM kaldo_fin.historico_conciliacao_extrato"
                            " WHERE codigo_banco = 7583")),
              "TARIFA BANCARIA/-/7582/1");
    EXPECT_TRUE(ui.Done());
}

// ------------------------------------------------------------ cheque

TEST_F(BancoTest, AChequePositionReachesTheBankOnLeavingItsDialogAndGoesWithTheBank) {
    Run(Q("UPDATE kaldo_fin.banco SET linha_valor = 2, coluna_valor = 50 WHERE codigo_banco = 7583"));
    // Closed so that the browse, opened again by Show, reads the row as just updated and not a
    // copy from before.
    form->Q_Banco->Close();
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabCheque);
        ui.ExpectModal<TF_Detalhe_Banco_Cheque_Valores>([&](TF_Detalhe_Banco_Cheque_Valores& c) {
            EXPECT_EQ(c.Caption(), Q("Detalhes do Valor..."));
            // The base show names the form shown.
            EXPECT_EQ(NomeFormAtual, Q("F_Detalhe_Banco_Cheque_Valores"));
            EXPECT_TRUE(c.edtLinha->Focused());
            // Replaces the 2 already in the box; plain typing could leave the old digit beside the
            // new one.
            ASSERT_TRUE(ui.robot.TypeOver(c.edtLinha, Q("7")).Ok());
            // "Linha" and "Coluna" spin: the arrows step the bank's value.
            for (TWinControl* e : {static_cast<TWinControl*>(c.edtLinha), static_cast<TWinControl*>(c.edtColuna)})
                EXPECT_STREQ(e->ClassName(), "TDBSpinEdit") << e->Name().toStdString();
            // Two steps up and one down take the column from 50 to 51, so both directions are
            // tried and the result still differs from the stored value.
            EXPECT_TRUE(ui.robot.PressKey(c.edtColuna, VK_UP).Ok());
            EXPECT_TRUE(ui.robot.PressKey(c.edtColuna, VK_UP).Ok());
            EXPECT_TRUE(ui.robot.PressKey(c.edtColuna, VK_DOWN).Ok());
            EXPECT_TRUE(ui.robot.Click(c.B_Sair).Ok());
        });
        // Emptied so that the check in the next dialog can't pass on a name left over from this
        // one.
        NomeFormAtual.clear();
        ASSERT_TRUE(ui.robot.Click(d.b_valor).Ok());
        // The dialog has no save of its own here: leaving it is enough for 7 and 51 to stand in
        // the bank being edited.
        EXPECT_EQ(Col(d, "LINHA_VALOR")->AsInteger(), 7);
        EXPECT_EQ(Col(d, "COLUNA_VALOR")->AsInteger(), 51);
        // The year offers its two digit counts.
        ui.ExpectModal<TF_Detalhe_Banco_Cheque_Ano>([&](TF_Detalhe_Banco_Cheque_Ano& c) {
            EXPECT_EQ(NomeFormAtual, Q("F_Detalhe_Banco_Cheque_Ano"));
            QStringList casas;
            for (c.Q_QuantidadeCasas->First(); !c.Q_QuantidadeCasas->Eof(); c.Q_QuantidadeCasas->Next())
                casas << c.Q_QuantidadeCasas->FieldByName(Q("DESCRICAO"))->AsString();
            // The order counts too, four digits first.
            EXPECT_EQ(casas, (QStringList{Q("4 - AAAA"), Q("2 - AA")}));
            EXPECT_TRUE(ui.robot.Click(c.B_Sair).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(d.b_ano).Ok());
        Sai(d);
    });
    // The positions went only into the bank's pending edit, so cancelling the bank drops them and
    // the database still holds 2.
    EXPECT_EQ(OutraSessao(Q("SELECT linha_valor FROM kaldo_fin.banco WHERE codigo_banco = 7583")), "2");
    EXPECT_TRUE(ui.Done());
}

// Uses type 758302, which has no fields, so deleting it brings up a single question.
TEST_F(BancoTest, TheTypeListsMenuActsOnlyWhileItsButtonIsEnabled) {
    form->Show();
    Altera(7583, [&](TF_Banco_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabTiposCodBar);
        ASSERT_TRUE(d.Q_TipoCodBar->Locate(Q("ID_TIPO_CODBAR"), Variant(758302)));
        // Looked up by component name and cast, so a renamed item or one of another class gives
        // null and stops the test here.
        auto* exclui = dynamic_cast<TMenuItem*>(d.FindComponent(Q("Exclui2")));
        ASSERT_NE(exclui, nullptr);
        EXPECT_EQ(d.DBGrid1->PopupMenu(), d.PopupMenuTipos);
        // The menu item stays clickable, but its action has to follow the state of the button. No
        // question is announced for this click, so one that came up would be unexpected.
        d.bt_ExcluirTpCodBar->SetEnabled(false);
        EXPECT_TRUE(ui.robot.Click(exclui).Ok());   // nothing asked
        d.bt_ExcluirTpCodBar->SetEnabled(true);
        ui.ExpectConfirm(Q("Deseja excluir registro?"), mrNo);
        // With the button enabled again the same item does ask, which shows that the silence
        // before came from the button and not from a menu item without effect.
        EXPECT_TRUE(ui.robot.Click(exclui).Ok());
        Sai(d);
    });
    EXPECT_TRUE(ui.Done());
}
