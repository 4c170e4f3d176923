// The conversion of open titles into promissory notes, opened by "&Baixar"
// of a kind V on the stand-in database: the value proposed for each new note,
// the note's checks, OK's refusals and its writes (the conversion, its items,
// the origin titles' settlement rows with the conversion key), cancel, the
// settled tab's cancellation reopening the titles, and the note report.
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPreview.h"
#include "platform/print/ReportText.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

namespace {

// Decodes the literal as UTF-8, so accented captions and messages such as "Armazém São João"
// compare equal to the screen's text and reach the SQL unchanged.
QString Q(const char* s) { return QString::fromUtf8(s); }
using vcl::test::ActionResult;
using Conversao = TF_Recebimento_Titulo_Conversao;
using Nota = TF_Recebimento_Titulo_Conversao_Detalhe;

// Statements that empty everything the tests write, run in this order both before the inserts and
// at the end. Settlement and cancellation rows are found through the titles of company 7210, and
// conversion items through the conversions of client 7211, so those parents must be deleted after
// them. The work table and clausula_in are emptied whole, not by key. Index 1 and the employee row
// are left in place, which is why InsertRows adds them with ON CONFLICT DO NOTHING.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber IN"
    " (SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 7210)",
    "DELETE FROM kaldo_fin.item_conversao_receber WHERE sequencial_conversao IN"
    " (SELECT sequencial_conversao FROM kaldo_fin.conversao_titulo_receber WHERE codigo_cliente = 7211)",
    "DELETE FROM kaldo_fin.conversao_titulo_receber WHERE codigo_cliente = 7211",
    "DELETE FROM kaldo_fin.historico_cancelamento_receber WHERE sequencial_titulo_receber IN"
    " (SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 7210)",
    "DELETE FROM kaldo_fin.work_recebimento_dados",
    "DELETE FROM kaldo.clausula_in",
    "DELETE FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 7210",
    "DELETE FROM kaldo_fin.tipo_baixa WHERE codigo_tipo_baixa = 91",
    "DELETE FROM kaldo_ger.empenho WHERE codigo_empenho BETWEEN 72101 AND 72109",
    "DELETE FROM kaldo_ger.grupo_empenho WHERE codigo_grupo_empenho BETWEEN 7210 AND 7219",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7210",
    "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo IN (7210, 7211)",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7211",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7210",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7210",
    "DELETE FROM kaldo_fin.indice WHERE codigo_indice = 7210",
    "DELETE FROM kaldo_fin.banco WHERE codigo_banco = 721",
};

// Screen fixture around one company (7210) and one client (7211). The helpers build titles, drive
// "&Baixar" and the note's detail, and read the tables back as one text, so a test can compare
// whole results with a literal.
class ConversaoTest : public kaldo::test::ScreenTest<TF_Recebimento_Titulo> {
protected:
    // Starts with the deletions, so rows left by an interrupted run cannot collide with the fixed
    // keys. The codes matter later: species 7211 is "NPR", the one a new note looks for; empenho
    // 72101 belongs to a group of type 'R' and 72102 to one of type 'D', for the revenue check;
    // settlement kind 91 has type 'V', which makes "&Baixar" open the conversion.
    void InsertRows() override {
        for (const char* s : kLimpa) Run(Q(s));
        // Runs in list order: the index comes before the company that names it, and the groups
        // before their empenhos.
        for (const char* s : {
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7210)",
                 "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice, cidade, uf, cgc) VALUES"
                 " (7210, 'Laticínios Conversão Ltda.', 1, 'Chapecó', 'SC', '12.345.678/0001-90')",
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (7210, 'DM', 'Duplicata Mercantil'), (7211, 'NPR', 'Nota Promissória')",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, endereco, numero, bairro,"
                 " cidade, uf) VALUES (7211, 'Armazém São João', '98.765.432/0001-10', '254123', 'Rua das Palmeiras', '12',"
                 " 'Centro', 'Xanxerê', 'SC')",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa) VALUES (7210)",
                 "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (7210, 'Receitas', 'R'),"
                 " (7212, 'Despesas', 'D')",
                 "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)"
                 " VALUES (72101, 'Vendas', 7210, 1, 1), (72102, 'Fretes', 7212, 1, 1)",
                 "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (91, 'Conversão', 'V', 1)",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, cancelar_liquidacao)"
                 " VALUES (upper(session_user), 1, 1) ON CONFLICT DO NOTHING",
             })
            Run(Q(s));
        // With no configuration row the UPDATE below, and those in the tests, would change
        // nothing, so one is inserted first.
        if (Valor(Q("SELECT count(*) FROM kaldo.config_kaldo")) == Q("0")) Run(Q("INSERT INTO kaldo.config_kaldo (moeda_nacional) VALUES (1)"));
        // 0 selects the plain empenho wording and checks; the test of the empenho switches it to 1
        // for some of its cases.
        Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 0"));
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7210)"));
    }
    // Stores the form in the global F_Recebimento_Titulo besides returning it, so code reaching
    // the screen through the global meets the same object as the test.
    TF_Recebimento_Titulo* CreateScreen() override {
        auto* f = CreateForm<TF_Recebimento_Titulo>(Application);
        F_Recebimento_Titulo = f;
        return f;
    }
    // The order matters: the form goes first, while its rows still exist, then a transaction left
    // open by a failed test is rolled back so that the deletions do not run inside it. The pointer
    // is cleared so that the base's TearDown does not meet a freed form.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpa) Run(Q(s));
        // The setting goes back to NULL, not to the 0 written by InsertRows.
        Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = NULL"));
        ScreenTest::TearDown();
    }
    // Inserts an open title, issued ten days ago and due in five, on the revenue empenho 72101.
    // The key also makes the number: Titulo(721001, 300) gives 'T721001' with the value 300.00.
    // The value is formatted with a point and two decimals, as SQL needs, whatever the screen's
    // locale; more decimals would be rounded here.
    void Titulo(int chave, double valor) {
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, sequencial_especie_titulo, codigo_cliente, codigo_empenho, valor, origem,"
                           " codigo_indice, data_emissao, data_vencimento) VALUES (%1, 'T%1', 7210, 7210, 7210, 7211, 72101, %2,"
                           " 'D', 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',"
                           " date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days')")
                .arg(chave)
                .arg(valor, 0, 'f', 2));
    }
    // Returns a whole result as text: fields joined by "|", rows by ";", and a null field as
    // "null". Two titles with one settlement each read "721001|1;721002|1". No rows give an empty
    // string, so a test can tell "nothing there" from a row holding nulls. Numbers go through
    // AsString and so carry the decimal comma, as in "249,996". Order is up to the SQL: a query
    // that can return several rows needs its ORDER BY.
    QString Valor(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList linha;
            for (int i = 0; i < q->FieldCount(); ++i) linha << (q->Fields()[i]->IsNull() ? Q("null") : q->Fields()[i]->AsString());
            r << linha.join(u'|');
        }
        return r.join(u';');
    }
    // The titles by key, then "&Baixar" with the conversion kind: every title
    // but the first is marked, the first is the current row.
    ActionResult Baixa(std::initializer_list<int> chaves, const std::function<void(Conversao&)>& script, bool periodo = true) {
        form->Show();
        // A range of 400 days on either side takes in the titles' due dates. With `periodo` false
        // both edits stay empty and the titles are reached by key alone.
        if (periodo) {
            form->DateEdit1->SetDate(Date() - 400);
            form->DateEdit2->SetDate(Date() + 400);
        }
        // Setting the text does not leave the field, so the leave action is called by hand. It
        // runs once per key and the titles add up in the open list.
        for (int c : chaves) {
            EXPECT_TRUE(ui.robot.Run(form->Edit1, [&] {
                             form->Edit1->SetText(QString::number(c));
                             form->Edit1Exit(form->Edit1);
                         }).Ok());
        }
        EXPECT_TRUE(ui.robot.Run(form->Edit3, [&] {
                         form->Edit3->SetText(QStringLiteral("91"));
                         form->Edit3Exit(form->Edit3);
                     }).Ok());
        // Each step returns to the first row and moves i rows on. Three keys mark rows 1 and 2; a
        // single key marks none and relies on the current row.
        for (int i = 1; i < static_cast<int>(chaves.size()); ++i) {
            form->Q_Titulo_Aberto->First();
            form->Q_Titulo_Aberto->MoveBy(i);
            form->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
        }
        // The loop leaves the cursor on the last marked title; without this move the first title
        // would be neither marked nor current and would stay out of the conversion.
        form->Q_Titulo_Aberto->First();
        // The expectation has to be registered before the click, because the click does not return
        // until the conversion screen closes. The script therefore runs inside the click, and the
        // result returned is that of "&Baixar", not of the script's own steps.
        ui.ExpectModal<Conversao>([&](Conversao& c) { script(c); });
        return ui.robot.Click(form->b_baixar);
    }
    // A new note through the detail: checks the proposal, saves `valor`
    // due in `dias` days (a failing save leaves the detail, answering No).
    ActionResult NovaNota(Conversao& c, const char* proposta, double valor, int dias = 30,
                          const std::function<void(Nota&)>& antes = {}, const QString& recusa = QString()) {
        // Filled by the modal's script, which runs during the click on b_adiciona below. It holds
        // the outcome of the save, while the click itself is expected to succeed even when the
        // save is refused.
        ActionResult gravou;
        ui.ExpectModal<Nota>([&](Nota& n) {
            TDataSet* d = n.MainTable;
            // Compares the displayed text, so the proposal is checked with its mask: 1000 must
            // read "1.000,00".
            EXPECT_EQ(d->FieldByName(Q("VALOR"))->DisplayText(), Q(proposta));
            // Runs after the proposal is checked and before the value and the dates are written,
            // so whatever it puts in those three fields is overwritten. Other fields, such as the
            // species or the empenho, keep what it sets.
            if (antes) antes(n);
            d->FieldByName(Q("VALOR"))->SetAsFloat(valor);
            d->FieldByName(Q("DATA_VENCIMENTO_ORIGINAL"))->SetAsDateTime(Date() + dias);
            // Both dates are written here because the copy from the original due date to the due
            // date belongs to the edit's leave action, and assigning the field does not leave the
            // edit.
            d->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(Date() + dias);
            if (!recusa.isEmpty()) ui.ExpectMessage(mtError, recusa);
            gravou = ui.robot.Click(n.B_Grava);
            // A refused save keeps the detail open with a changed record. Leaving it then asks
            // whether to save, and No drops the note; without this step the modal would stay open
            // and the caller's click would not return.
            if (!gravou.Ok()) {
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
                EXPECT_TRUE(ui.robot.Click(n.B_Sair).Ok());
            }
        });
        EXPECT_TRUE(ui.robot.Click(c.b_adiciona).Ok());
        return gravou;
    }
    // The notes are told from the origin titles by species: 7211 against the 7210 that Titulo
    // uses. Ordering by value makes the text independent of the keys the notes receive, so 300
    // saved after 200 always reads second.
    QString Notas() {
        return Valor(Q("SELECT t.valor, e.codigo_especie, t.origem, t.codigo_cliente, t.codigo_empresa, t.numero_titulo_banco"
                       " FROM kaldo_fin.titulo_receber t JOIN kaldo_fin.especie_titulo e"
                       " ON e.sequencial_especie_titulo = t.sequencial_especie_titulo"
                       " WHERE t.codigo_empresa = 7210 AND t.sequencial_especie_titulo = 7211 ORDER BY t.valor"));
    }
    // Amount received and settlement date of one title. "null|null" is a title that was not
    // settled, "300|" plus a date one that is, and "0|null" one reopened by a cancellation, which
    // writes zero instead of restoring the null.
    QString Aberto(int titulo) {
        return Valor(QStringLiteral("SELECT valor_recebido, to_char(data_baixa, 'DD/MM/YYYY') FROM kaldo_fin.titulo_receber"
                                    " WHERE sequencial_titulo_receber = %1")
                         .arg(titulo));
    }
};

// ====================================================================== proposals and checks

TEST_F(ConversaoTest, EachNewNoteIsProposedWhatIsLeftAndTheTotalsCompareAsTwoDecimalText) {
    // The proposals follow the remainder: 300 + 200 gives 500,00, saving 200 leaves 300,00, and
    // saving 300 leaves 0,00. The last note is saved at zero, so the totals still match and OK
    // goes through with three notes.
    Titulo(721001, 300);
    Titulo(721002, 200);
    EXPECT_TRUE(Baixa({721001, 721002}, [&](Conversao& c) {
                    EXPECT_EQ(c.lbCliente->Caption(), Q("7211 - Armazém São João"));
                    EXPECT_EQ(c.lbTotalOrigem->Caption(), Q("500,00"));
                    EXPECT_TRUE(NovaNota(c, "500,00", 200, 30, [&](Nota& n) {
                                    TDataSet* d = n.MainTable;
                                    // The new row from the current work row.
                                    EXPECT_EQ(d->FieldByName(Q("CODIGO_ESPECIE"))->AsString(), Q("NPR"));
                                    EXPECT_EQ(d->FieldByName(Q("DESCRICAO_ESPECIE_TITULO"))->AsString(), Q("Nota Promissória"));
                                    // The note's number starts out equal to its own key, so the
                                    // test compares the two fields instead of expecting a fixed
                                    // number.
                                    EXPECT_EQ(d->FieldByName(Q("NUMERO_TITULO"))->AsString(),
                                              d->FieldByName(Q("SEQUENCIAL_TITULO_RECEBER"))->AsString());
                                    // Empenho and origin are those Titulo gave to the titles being
                                    // converted.
                                    EXPECT_EQ(d->FieldByName(Q("CODIGO_EMPENHO"))->AsString(), Q("72101"));
                                    EXPECT_EQ(d->FieldByName(Q("ORIGEM"))->AsString(), Q("D"));
                                    EXPECT_EQ(d->FieldByName(Q("NUMERO_TITULO_BANCO"))->AsString(), Q("."));
                                })
                                    .Ok());
                    EXPECT_EQ(c.lbTotalTitulo->Caption(), Q("200,00"));
                    EXPECT_TRUE(NovaNota(c, "300,00", 300).Ok());
                    EXPECT_EQ(c.lbTotalTitulo->Caption(), Q("500,00"));
                    // Both saved: a further note is proposed at 0.
                    EXPECT_TRUE(NovaNota(c, "0,00", 0.0).Ok());
                    EXPECT_TRUE(ui.robot.Click(c.B_OK).Ok());
                }).Ok());
    // Each save committed (the notes: species 7211); OK closed the titles through their settlement rows.
    EXPECT_EQ(Notas(), Q("0|NPR|D|7211|7210|.;200|NPR|D|7211|7210|.;300|NPR|D|7211|7210|."));
    // The date is built from the client's clock in the same day/month/year form that Aberto asks
    // of the server, so both must be on the same day.
    EXPECT_EQ(Aberto(721001), Q("300|") + FormatDateTime(Q("dd/mm/yyyy"), Date()));
    EXPECT_EQ(Aberto(721002).section(u'|', 0, 0), Q("200"));
    // The final OK must leave no transaction open, or the next work on this connection would join
    // it.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(ui.Done());
}

TEST_F(ConversaoTest, OkRefusesWithoutRowsAndWithDifferentTotals) {
    // One screen passes through three refusals in turn: origin rows without a note, totals one
    // cent apart, and both lists empty. Each aborted OK must leave the screen open and usable for
    // the next step.
    Titulo(721001, 300);
    EXPECT_TRUE(Baixa({721001}, [&](Conversao& c) {
                    // Work rows and no note.
                    ui.ExpectMessage(mtWarning, Q("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
                                                  "Processamento Cancelado."));
                    EXPECT_TRUE(ui.robot.Click(c.B_OK).Aborted());
                    // 299.99 against 300.00.
                    EXPECT_TRUE(NovaNota(c, "300,00", 299.99).Ok());
                    ui.ExpectMessage(mtWarning, Q("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
                                                  "Processamento Cancelado."));
                    EXPECT_TRUE(ui.robot.Click(c.B_OK).Aborted());
                    // Neither work rows nor notes.
                    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
                    // The note is deleted before the origin row; once both are gone, OK gives the
                    // message for invalid data instead of the one for different totals.
                    EXPECT_TRUE(ui.robot.Click(c.b_exclui).Ok());
                    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
                    EXPECT_TRUE(ui.robot.Click(c.b_exclui_origem).Ok());
                    // With no origin row left the total is blank, not "0,00".
                    EXPECT_EQ(c.lbTotalOrigem->Caption(), Q(""));
                    ui.ExpectMessage(mtError, Q("Dados inválidos ! Processo Cancelado."));
                    EXPECT_TRUE(ui.robot.Click(c.B_OK).Aborted());
                    EXPECT_TRUE(ui.robot.Click(c.B_Cancela).Ok());
                }).Ok());
    // Nothing recorded, the note deleted, the title still open.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.conversao_titulo_receber WHERE codigo_cliente = 7211")), Q("0"));
    EXPECT_EQ(Notas(), Q(""));
    // Both fields are still null, which shows that the title was not settled at all; a settlement
    // that was later cancelled would read "0|null".
    EXPECT_EQ(Aberto(721001), Q("null|null"));
    EXPECT_TRUE(ui.Done());
}

// Replaces species 7211 by one coded "NP", so the search for "NPR" finds nothing and the new note
// starts without a species. The refusals then run one after another on the same conversion screen,
// each with a fresh detail.
TEST_F(ConversaoTest, ANoteNeedsARevenueEmpenhoAndWithoutNPRHasNoSpecies) {
    Run(Q("DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 7211"));
    Run(Q("INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (7211, 'NP', 'Nota')"));
    Titulo(721001, 300);
    // One refused save: the chart-of-accounts setting, the empenho typed and the message expected.
    struct Caso {
        // Written to plano_contas_unificado before the detail opens; any value but 0 also changes
        // the expected caption to "Conta Contábil".
        int plano;
        QString empenho;   // empty: none
        const char* mensagem;
    };
    // 72102 is refused because its group is of type 'D', and a missing empenho gets the same
    // message. With the unified plan the wording changes to the ledger account. 72101 has a
    // revenue group, so the last case gets past the group check and meets the account check.
    const Caso casos[] = {
        {0, Q("72102"), "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        {0, QString(), "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        {1, Q("72102"), "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
        // A revenue empenho that is no ledger account of the company.
        {1, Q("72101"), "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                        "É necessário configurá-la no cadastro de Plano de Contas! "},
    };
    EXPECT_TRUE(Baixa({721001}, [&](Conversao& c) {
                    for (const Caso& k : casos) {
                        SCOPED_TRACE(k.mensagem);
                        // Has to come before NovaNota, since the detail's caption and check are
                        // expected to follow the setting as it stands when the detail opens.
                        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET plano_contas_unificado = %1").arg(k.plano));
                        EXPECT_TRUE(NovaNota(c, "300,00", 300, 30, [&](Nota& n) {
                                        EXPECT_EQ(n.Label4->Caption(), k.plano ? Q("Conta Contábil") : Q("Empenho"));
                                        TDataSet* d = n.MainTable;
                                        // No "NPR": no species until the user chooses one.
                                        EXPECT_TRUE(d->FieldByName(Q("CODIGO_ESPECIE"))->IsNull());
                                        // A species is chosen so that the empenho is the only
                                        // reason left for the refusal.
                                        d->FieldByName(Q("CODIGO_ESPECIE"))->SetAsString(Q("NP"));
                                        if (k.empenho.isEmpty()) d->FieldByName(Q("CODIGO_EMPENHO"))->Clear();
                                        else d->FieldByName(Q("CODIGO_EMPENHO"))->SetAsString(k.empenho);
                                    }, Q(k.mensagem))
                                        .Aborted());
                    }
                    // None of the four refused saves may leave a row among the destination notes.
                    // That is also why the next proposal is still the full 300,00.
                    EXPECT_TRUE(c.Q_Titulo_Destino->IsEmpty());
                    // Plain empenho of a revenue group: saved.
                    Run(Q("UPDATE kaldo.config_kaldo SET plano_contas_unificado = 0"));
                    EXPECT_TRUE(NovaNota(c, "300,00", 300, 30, [&](Nota& n) {
                                    n.MainTable->FieldByName(Q("CODIGO_ESPECIE"))->SetAsString(Q("NP"));
                                })
                                    .Ok());
                    // Cancel removes the note that was just saved, hence the empty result of Notas
                    // below.
                    EXPECT_TRUE(ui.robot.Click(c.B_Cancela).Ok());
                }).Ok());
    EXPECT_EQ(Notas(), Q(""));
    EXPECT_TRUE(ui.Done());
}

// Calls the detail's leave actions one by one on a new note and then saves it, so the values they
// fill in must also pass the note's checks.
TEST_F(ConversaoTest, TheNoteDetailsLeaveActionsFillDescriptionsDatesAndTheCurrencyMask) {
    // A mask with three decimals differs from the usual two, so a change in the displayed text can
    // only come from this index.
    Run(Q("INSERT INTO kaldo_fin.indice (codigo_indice, descricao, mascara) VALUES (7210, 'Dólar', '#,##0.000')"));
    Run(Q("INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (721, 'Banco Vinte e Um')"));
    Titulo(721001, 300);
    EXPECT_TRUE(Baixa({721001}, [&](Conversao& c) {
                    EXPECT_TRUE(NovaNota(c, "300,00", 300, 30, [&](Nota& n) {
                                    TDataSet* d = n.MainTable;
                                    EXPECT_EQ(n.Label30->Caption(), Q("Armazém São João"));
                                    // Calls a handler of the detail through a member pointer, with
                                    // the edit as its sender, under the robot so that an abort or
                                    // an error shows in the result.
                                    auto sai = [&](TWinControl* e, void (Nota::*saida)(TObject*)) {
                                        EXPECT_TRUE(ui.robot.Run(e, [&] { (n.*saida)(e); }).Ok());
                                    };
                                    // The original due date goes to the due date, which locks.
                                    d->FieldByName(Q("DATA_VENCIMENTO_ORIGINAL"))->SetAsDateTime(Date() + 45);
                                    sai(n.DBEdit16, &Nota::VencimentoOriginalExit);
                                    // This date lasts only until the script ends: NovaNota then
                                    // writes both due dates as 30 days from today.
                                    EXPECT_EQ(d->FieldByName(Q("DATA_VENCIMENTO"))->AsDateTime(), Date() + 45);
                                    EXPECT_FALSE(n.DBEdit17->Enabled());
                                    // The index's description and mask.
                                    d->FieldByName(Q("CODIGO_INDICE"))->SetAsFloat(7210);
                                    sai(n.DBEdit23, &Nota::IndiceExit);
                                    EXPECT_EQ(d->FieldByName(Q("DESCRICAO_INDICE"))->AsString(), Q("Dólar"));
                                    // The mask '#,##0.000' marks thousands with a comma and
                                    // decimals with a point, but the display uses the local
                                    // separators: 1234.5 reads "1.234,500".
                                    d->FieldByName(Q("MULTA"))->SetAsFloat(1234.5);
                                    EXPECT_EQ(d->FieldByName(Q("MULTA"))->DisplayText(), Q("1.234,500"));
                                    // Company and bank names; an empty bank empties its label.
                                    sai(n.DBEdit6, &Nota::EmpresaExit);
                                    // The test types no company; the name comes from the code the
                                    // new row already carries.
                                    EXPECT_EQ(n.Label42->Caption(), Q("Laticínios Conversão Ltda."));
                                    d->FieldByName(Q("CODIGO_BANCO"))->SetAsFloat(721);
                                    sai(n.DBEdit5, &Nota::BancoExit);
                                    EXPECT_EQ(n.Label36->Caption(), Q("Banco Vinte e Um"));
                                    d->FieldByName(Q("CODIGO_BANCO"))->Clear();
                                    sai(n.DBEdit5, &Nota::BancoExit);
                                    EXPECT_EQ(n.Label36->Caption(), Q(""));
                                    // No discount: its date is cleared and locked.
                                    d->FieldByName(Q("DATA_DESCONTO"))->SetAsDateTime(Date());
                                    // DataDescontoEnter goes through the same helper although it
                                    // belongs to entering the edit: with no discount on the note
                                    // it must empty the date and lock the edit.
                                    sai(n.DBEdit22, &Nota::DataDescontoEnter);
                                    EXPECT_TRUE(d->FieldByName(Q("DATA_DESCONTO"))->IsNull());
                                    EXPECT_FALSE(n.DBEdit22->Enabled());
                                })
                                    .Ok());
                    EXPECT_TRUE(ui.robot.Click(c.B_Cancela).Ok());
                }).Ok());
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== OK, cancel and the settled tab

TEST_F(ConversaoTest, CancelDeletesTheSavedNotesAndLeavesTheTitlesOpen) {
    // The notes are already in the table while the conversion screen is open, as the check before
    // Cancel shows. Cancel therefore has to delete them, not merely drop unsaved work.
    Titulo(721001, 300);
    Titulo(721002, 200);
    EXPECT_TRUE(Baixa({721001, 721002}, [&](Conversao& c) {
                    EXPECT_TRUE(NovaNota(c, "500,00", 250).Ok());
                    EXPECT_TRUE(NovaNota(c, "250,00", 250).Ok());
                    EXPECT_EQ(Notas(), Q("250|NPR|D|7211|7210|.;250|NPR|D|7211|7210|."));
                    EXPECT_TRUE(ui.robot.Click(c.B_Cancela).Ok());
                }).Ok());
    EXPECT_EQ(Notas(), Q(""));
    EXPECT_EQ(Aberto(721001), Q("null|null"));
    // Joined to the titles, so that it counts the settlement rows of this company only.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.recebimento_fatura r JOIN kaldo_fin.titulo_receber t"
                      " ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE t.codigo_empresa = 7210")),
              Q("0"));
    EXPECT_TRUE(ui.Done());
}

// The script keeps running after OK has set the modal result, which makes it possible to click OK
// and Cancel again on a screen that is about to close.
TEST_F(ConversaoTest, AConfirmedConversionClosesTheScreenAndASecondOkWritesNothing) {
    // By key the period edits stay empty: the refresh after OK must not stop
    // the close, and an OK clicked again must not convert the titles twice.
    Titulo(721001, 300);
    Titulo(721002, 200);
    EXPECT_TRUE(Baixa({721001, 721002}, [&](Conversao& c) {
                    EXPECT_TRUE(NovaNota(c, "500,00", 500).Ok());
                    EXPECT_TRUE(ui.robot.Click(c.B_OK).Ok());
                    // Any result but mrNone ends the modal, so this proves that OK asked for the
                    // close even though the period edits are empty.
                    EXPECT_NE(c.ModalResult(), mrNone);
                    EXPECT_TRUE(ui.robot.Click(c.B_OK).Ok());
                    // Nor does Cancel undo it: the written conversion keeps its note.
                    EXPECT_TRUE(ui.robot.Click(c.B_Cancela).Ok());
                }, false).Ok());
    EXPECT_EQ(Notas(), Q("500|NPR|D|7211|7210|."));
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.conversao_titulo_receber WHERE codigo_cliente = 7211")), Q("1"));
    // Three items: one for each of the two origin titles and one for the single note. A second
    // write by OK would double them.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.item_conversao_receber i JOIN kaldo_fin.conversao_titulo_receber c"
                      " ON c.sequencial_conversao = i.sequencial_conversao WHERE c.codigo_cliente = 7211")),
              Q("3"));
    // Grouped by title so that a repeated settlement shows as 2, even if the totals on the titles
    // themselves still looked right.
    EXPECT_EQ(Valor(Q("SELECT sequencial_titulo_receber, count(*) FROM kaldo_fin.recebimento_fatura"
                      " WHERE sequencial_titulo_receber IN (721001, 721002) GROUP BY 1 ORDER BY 1")),
              Q("721001|1;721002|1"));
    EXPECT_EQ(Aberto(721001).section(u'|', 0, 0), Q("300"));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(ui.Done());
}

// Follows one conversion from OK to its cancellation on the settled tab: the rows written, the way
// the tab lists them, and what is left afterwards.
TEST_F(ConversaoTest, OkRecordsTheConversionWhichTheSettledTabListsAndItsCancellationReopensTheTitles) {
    Titulo(721001, 300);
    Titulo(721002, 200);
    Titulo(721003, 75);   // not converted
    EXPECT_TRUE(Baixa({721001, 721002}, [&](Conversao& c) {
                    // 250.004 + 249.996 = 500.00 as two-decimal text: OK proceeds.
                    EXPECT_TRUE(NovaNota(c, "500,00", 250.004).Ok());
                    // 500 - 250.004 leaves 249.996, which is displayed as "250,00". The note is
                    // saved with all three decimals.
                    EXPECT_TRUE(NovaNota(c, "250,00", 249.996).Ok());
                    EXPECT_TRUE(ui.robot.Click(c.B_OK).Ok());
                }).Ok());
    // The conversion, one item per origin and destination title, and one
    // settlement row per origin title with the conversion key.
    const QString conversao = Valor(Q("SELECT sequencial_conversao FROM kaldo_fin.conversao_titulo_receber WHERE codigo_cliente = 7211"));
    // Stops here when no conversion was written, because the key goes into the queries below and
    // would leave them malformed.
    ASSERT_FALSE(conversao.isEmpty());
    EXPECT_EQ(Valor(Q("SELECT to_char(data, 'DD/MM/YYYY') FROM kaldo_fin.conversao_titulo_receber WHERE codigo_cliente = 7211")),
              FormatDateTime(Q("dd/mm/yyyy"), Date()));
    // The work table's rows come in the server's order: the origins compare as a set.
    EXPECT_EQ(Valor(QStringLiteral("SELECT sequencial_titulo_origem, (sequencial_titulo_destino IS NOT NULL)::text"
                                   " FROM kaldo_fin.item_conversao_receber WHERE sequencial_conversao = %1"
                                   " ORDER BY sequencial_titulo_origem NULLS LAST, sequencial_item_conversao")
                        .arg(conversao)),
              Q("721001|false;721002|false;null|true;null|true"));
    // Gross and net are both the full value of each origin title, and every row carries the kind
    // 91 typed in the first screen.
    EXPECT_EQ(Valor(QStringLiteral("SELECT sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido"
                                   " FROM kaldo_fin.recebimento_fatura WHERE sequencial_conversao = %1 ORDER BY 1")
                        .arg(conversao)),
              Q("721001|91|300|300;721002|91|200|200"));
    // The open list no longer holds them.
    EXPECT_FALSE(form->Q_Titulo_Aberto->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(721001.0)));

    // The settled tab lists the conversion with its origin rows, by its key.
    form->AdrockDateTimeEdit1->SetDate(Date());
    // Both ends are today, the date OK gave the conversion; they are set before the page is
    // chosen.
    form->AdrockDateTimeEdit2->SetDate(Date());
    form->PageControl1->UserSelectPage(form->TabSheet2);
    TDataSet* b = form->Q_Baixa;
    // Leaves the cursor on the conversion's row. The detail rows and the cancellation below both
    // act on the current row, so the test cannot go on without it.
    ASSERT_TRUE(b->Locate(Q("ESPECIE"), Variant(Q("CONV."))));
    EXPECT_EQ(b->FieldByName(Q("DOCUMENTO"))->AsString(), conversao);
    EXPECT_EQ(b->FieldByName(Q("VALOR"))->DisplayText(), Q("500,00"));
    // Looks at the whole table, not only this company: no settlement of type 'V' may lack its
    // conversion key.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.recebimento_fatura r JOIN kaldo_fin.tipo_baixa k"
                      " ON k.codigo_tipo_baixa = r.codigo_tipo_baixa WHERE k.tipo = 'V' AND r.sequencial_conversao IS NULL")),
              Q("0"));
    // One row for each origin title, 721001 and 721002; the notes are not counted here.
    EXPECT_EQ(form->Q_Recebimento_Conversao->RecordCount(), 2);
    // Cancelling it: the items go, their rows with them, the titles reopen; the note stays.
    ui.ExpectConfirm(Q("Deseja Realmente Cancelar a Baixa ?"), mrYes);
    // Asserted, since the checks that follow only make sense after a completed cancellation.
    ASSERT_TRUE(ui.robot.Click(form->b_cancelar).Ok());
    EXPECT_EQ(Aberto(721001), Q("0|null"));
    EXPECT_EQ(Aberto(721002), Q("0|null"));
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.conversao_titulo_receber WHERE codigo_cliente = 7211")), Q("0"));
    // The cancellation does not delete the notes, unlike Cancel on the conversion screen. The
    // three decimals show that the values were stored as typed, not rounded to the text the totals
    // compare.
    EXPECT_EQ(Notas(), Q("249,996|NPR|D|7211|7210|.;250,004|NPR|D|7211|7210|."));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== the note

// A conversion of 721001 (1.234,56) and 721002 (100,00) into the note 7211500.
class NotaPromissoriaTest : public ConversaoTest {
protected:
    // Writes the finished conversion straight to the tables, without the screen, so that keys and
    // dates are fixed and the printed text can be compared literally. The values agree: 1234.56 +
    // 100 = 1334.56. It needs the company, client and species rows of InsertRows, and its own rows
    // are covered by the shared deletions through company 7210 and client 7211.
    void Converte() {
        Titulo(721001, 1234.56);
        Titulo(721002, 100);
        Run(Q("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,"
              " sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice, data_emissao, data_vencimento)"
              " VALUES (7211500, '7211500', 7210, 7210, 7211, 7211, 1334.56, 'D', 1, '2026-03-02', '2026-09-15')"));
        Run(Q("INSERT INTO kaldo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)"
              " VALUES (7210001, '2026-03-02', 7211)"));
        // Each item fills one side only: the first two name an origin title, the third names the
        // note as destination.
        Run(Q("INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao,"
              " sequencial_titulo_origem, sequencial_titulo_destino) VALUES (7210001, 7210001, 721001, NULL),"
              " (7210002, 7210001, 721002, NULL), (7210003, 7210001, NULL, 7211500)"));
        // The second title is settled at 100 gross and 90 net, so the report shows which of the
        // two it prints.
        Run(Q("INSERT INTO kaldo_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto,"
              " valor_liquido, sequencial_conversao) VALUES (721001, 91, '2026-03-02', 1234.56, 1234.56, 7210001),"
              " (721002, 91, '2026-03-02', 100, 90, 7210001)"));
        // The report takes its notes from this list. It is emptied first so that 7211500 is the
        // only key under 0.
        Run(Q("DELETE FROM kaldo.clausula_in"));
        Run(Q("INSERT INTO kaldo.clausula_in (chave, numero) VALUES (0, 7211500)"));
    }
    // Collects the text of every item with that name on the page. Comparing the whole list also
    // checks how often the item was printed, so a repeated heading fails as surely as a wrong one.
    static QStringList Textos(const TDisplayPage& p, const char* nome) {
        QStringList r;
        for (const TDisplayItem* i : p.FindAll(Q(nome))) r << i->Text;
        return r;
    }
};

TEST_F(NotaPromissoriaTest, APageShowsTheNoteWithItsWordsCutAtTheLabelsAndTheHeadingOnce) {
    Converte();
    TF_RRelatorioNotaPromissoria r(nullptr);
    // Opened by hand after Converte has filled the key list, as no screen is there to do it.
    r.Q_Relatorio->Open();
    const TReportDocument& doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const TDisplayPage& p = doc.Page(1);
    EXPECT_NEAR(p.Size.width(), 210.1, 0.01);
    EXPECT_NEAR(p.Size.height(), 137.6, 0.01);
    // Neither the base's title band nor its footer.
    EXPECT_FALSE(p.HasText(Q("Título do Relatório")));
    EXPECT_FALSE(p.HasText(Q("KALDO - Sistemas Corporativos")));
    EXPECT_EQ(Textos(p, "NUMERO_TITULO"), QStringList{Q("7211500")});
    EXPECT_EQ(Textos(p, "VALOR"), QStringList{Q("1.334,56")});
    EXPECT_EQ(Textos(p, "MES_VENCIMENTO"), QStringList{Q("Setembro")});
    // The place comes from the company's city and state, the date from the note's issue date.
    EXPECT_EQ(Textos(p, "DATA_EMISSAO"), QStringList{Q("Chapecó/SC, 02/03/2026")});
    EXPECT_EQ(Textos(p, "ENDERECO_CLIENTE"), QStringList{Q("Rua das Palmeiras 12 - Centro - Xanxerê/SC")});
    EXPECT_EQ(Textos(p, "RG_CLIENTE"), QStringList{Q("RG: 254123")});
    // The words on two lines each, filled with " *" and cut at the label's edge.
    struct Par {
        const char* linha1;
        const char* linha2;
        const char* palavras;
    };
    // The due date 2026-09-15 and the value 1334.56 written out, each spread over a pair of
    // labels.
    for (const Par& w : {Par{"Linha1ExtensoData", "Linha2ExtensoData", "quinze dia(s) do mês de Setembro do ano de dois mil e vinte e seis"},
                         Par{"Linha1ValorExtenso", "Linha2ValorExtenso",
                             "mil trezentos e trinta e quatro reais e cinquenta e seis centavos"}}) {
        SCOPED_TRACE(w.linha1);
        const TDisplayItem* l1 = p.Find(Q(w.linha1));
        const TDisplayItem* l2 = p.Find(Q(w.linha2));
        ASSERT_TRUE(l1 && l2);
        // The first word alone, "quinze" or "mil", must open the first line; this rules out filler
        // or blanks before the text.
        EXPECT_TRUE(l1->Text.startsWith(Q(w.palavras).section(u' ', 0, 0))) << l1->Text.toStdString();
        // Joins the lines with a space, drops the asterisks and collapses the blanks. The words
        // must come back exactly, so one lost at the cut, or split between the lines, would fail.
        EXPECT_EQ(QString(l1->Text + u' ' + l2->Text).remove(u'*').simplified(), Q(w.palavras));
        for (const TDisplayItem* i : {l1, l2}) {
            EXPECT_TRUE(i->Text.contains(Q(" * *")));
            // The small allowance absorbs rounding in the measured width.
            EXPECT_LE(ReportTextWidth(i->Text, i->Font), i->Rect.width() + 1e-6);
            // Filled to the edge: one more " *" would not fit.
            EXPECT_GT(ReportTextWidth(i->Text + Q(" *"), i->Font), i->Rect.width());
        }
    }
    // The origin titles with their settlement by the conversion; the heading on the first row only.
    EXPECT_EQ(Textos(p, "T_NUMERO_TITULO"), (QStringList{Q("T721001"), Q("T721002")}));
    // 90,00 is the net value of the second title, not its 100,00 gross.
    EXPECT_EQ(Textos(p, "T_VALOR_LIQUIDO"), (QStringList{Q("1.234,56"), Q("90,00")}));
    EXPECT_EQ(Textos(p, "lbReferente"), QStringList{Q("Nota Promissória referente ao(s) Título(s) :")});
    // An empty list prints an empty page.
    Run(Q("DELETE FROM kaldo.clausula_in"));
    // The open query still holds the rows it read before the deletion; closing and opening it
    // reads the list again.
    r.Q_Relatorio->Close();
    r.Q_Relatorio->Open();
    EXPECT_EQ(r.Prepare().PageCount(), 1);
    EXPECT_FALSE(r.Document().Page(1).HasText(Q("Vencimento")));
}

// Prints from the settled tab and checks both the preview and the key list that the button leaves
// behind.
TEST_F(NotaPromissoriaTest, TheSettledTabPrintsTheConversionsNotesAndThePicture) {
    Converte();
    form->Show();
    // Both ends are the fixed date that Converte gave the conversion.
    form->AdrockDateTimeEdit1->SetDate(EncodeDate(2026, 3, 2));
    form->AdrockDateTimeEdit2->SetDate(EncodeDate(2026, 3, 2));
    form->PageControl1->UserSelectPage(form->TabSheet2);
    ASSERT_TRUE(form->Q_Baixa->Locate(Q("ESPECIE"), Variant(Q("CONV."))));
    EXPECT_TRUE(form->B_Imprime->Visible());
    // Removes the key that Converte put there, so the 7211500 found at the end can only have been
    // written by the print button.
    Run(Q("DELETE FROM kaldo.clausula_in"));
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        TReport* rel = f.Viewer->Report();
        ASSERT_NE(rel, nullptr);
        // Exactly one page carries the note's number, so the note is neither missing nor repeated
        // on another page.
        EXPECT_TRUE(rel->Document().PagesWithText(Q("7211500")).size() == 1);
        kaldo::test::SalvaImagem(rel->PageImage(1, 96), Q("nota_promissoria.png"));
        const QByteArray pasta = qgetenv("KALDO_SCREENSHOT_DIR");
        // The PDF is written only when the environment names a folder; an ordinary run skips it.
        if (!pasta.isEmpty()) rel->ExportToPdf(QDir(QString::fromLocal8Bit(pasta)).filePath(Q("nota_promissoria.pdf")));
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Imprime).Ok());
    EXPECT_EQ(Valor(Q("SELECT numero FROM kaldo.clausula_in WHERE chave = 0")), Q("7211500"));
    // The global is empty again once the preview has closed, so the next print does not meet an
    // old report.
    EXPECT_EQ(F_RRelatorioNotaPromissoria, nullptr);
    EXPECT_TRUE(ui.Done());
}

// The origins add up to 450 + 300 + 250 = 1000, so the first proposal is 1.000,00 and, after a
// note of 600, the second is 400,00.
TEST_F(ConversaoTest, ScreenshotOfTheConversionOfThreeTitles) {
    Titulo(721001, 450);
    Titulo(721002, 300);
    Titulo(721003, 250);
    EXPECT_TRUE(Baixa({721001, 721002, 721003}, [&](Conversao& c) {
                    EXPECT_TRUE(NovaNota(c, "1.000,00", 600).Ok());
                    EXPECT_TRUE(NovaNota(c, "400,00", 400, 60).Ok());
                    // "Im&prime" prints the current note only.
                    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
                        EXPECT_EQ(f.Viewer->Report()->Document().PageCount(), 1);
                        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
                    });
                    EXPECT_TRUE(ui.robot.Click(c.B_Imprime).Ok());
                    // Two notes are saved, yet only the current one is in the key list, which
                    // agrees with the single page of the preview.
                    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 0")), Q("1"));
                    // Taken after the preview has closed and before Cancel, while both notes are
                    // still in the grid.
                    kaldo::test::SalvaImagem(c.Widget()->grab().toImage(), Q("liquidacao_conversao.png"));
                    EXPECT_TRUE(ui.robot.Click(c.B_Cancela).Ok());
                }).Ok());
    EXPECT_TRUE(ui.Done());
}

} // namespace
