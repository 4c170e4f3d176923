// The bank settlement screen opened by "&Baixar" of a kind B on the stand-in
// database: the document offered, the account, history and document checks,
// the posting of one movement and one RECEBIMENTO_TITULO row per work row in
// one transaction, and what its close leaves of a caller's transaction.
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Drives the receivables screen and its modal bank settlement screen against a PostgreSQL database
// and checks the outcome in the tables. A case inserts its titles, then Baixa types their keys,
// picks the kind and clicks the button; the script handed to Baixa runs while the modal screen is
// open and presses its buttons. Afterwards Movimentos, Linhas and Valor turn rows into one text
// that is compared whole, and OutraSessao asks a second connection what was committed. The cases
// share fixed key ranges, so the rows are deleted before a case, after it, and between the passes
// of a loop.
QString Q(const char* s) { return QString::fromUtf8(s); }
using vcl::test::ActionResult;
using Banco = TF_Recebimento_Titulo_Banco;

// What a second connection sees (committed rows only).
std::string OutraSessao(const char* sql) {
    PGconn* c = kaldo::test::Connect();
    PGresult* r = PQexec(c, sql);
    // The value is copied into a std::string before PQclear frees the memory it points into. A
    // failed query and a query without rows both give "<error>", so a comparison with a count
    // fails visibly.
    const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<error>";
    PQclear(r);
    PQfinish(c);
    return v;
}

// The postings and titles of one case.
const char* const kLimpaBaixas[] = {
    "DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN 719000 AND 719999",
    "DELETE FROM kaldo_fin.historico_cancelamento_receber WHERE sequencial_titulo_receber BETWEEN 719000 AND 719999",
    "DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_conta_corrente BETWEEN 719001 AND 719009",
    "DELETE FROM kaldo_fin.work_recebimento_dados",
    "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 719000 AND 719999",
};
// Master data, deleted after kLimpaBaixas has removed the postings and titles that name it.
// Account, branch and bank go in that order, from the row that names another to the row it names,
// and the accounts of a kind go before the kind itself.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_fin.tipo_baixa_conta_corrente WHERE codigo_tipo_baixa BETWEEN 81 AND 82",
    "DELETE FROM kaldo_fin.tipo_baixa WHERE codigo_tipo_baixa BETWEEN 81 AND 82",
    "DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente BETWEEN 719001 AND 719009",
    "DELETE FROM kaldo_fin.agencia WHERE codigo_banco = 719",
    "DELETE FROM kaldo_fin.banco WHERE codigo_banco = 719",
    "DELETE FROM kaldo_fin.historico_bancario WHERE codigo_historico_bancario = 7191",
    "DELETE FROM kaldo_fin.especie_movimento WHERE codigo_especie_movimento = 'CRT'",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7190",
    "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo = 7190",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7191",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa IN (7190, 7191)",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (7190, 7191)",
};

// InsertRows builds the master data, CreateScreen the receivables screen, and TearDown removes
// both. Titles are not part of the fixture: a case adds its own with Titulo, because their number
// and values are what it varies.
class BancoTest : public kaldo::test::ScreenTest<TF_Recebimento_Titulo> {
protected:
    // Deletes before it inserts, so rows left by a run that stopped before TearDown cannot collide
    // with the fixed keys.
    void InsertRows() override {
        for (const char* s : kLimpaBaixas) Run(Q(s));
        for (const char* s : kLimpa) Run(Q(s));
        // The accounts are built to be refused for different reasons: 719001 is active and linked
        // to kind 81, 719002 is active but not linked, 719003 is linked but inactive. Kind 81 lets
        // account and history be changed, kind 82 fixes both. Company 7191 is a permitted branch
        // next to 7190. The index and the employee row may exist already, hence ON CONFLICT DO
        // NOTHING; they are not deleted afterwards.
        for (const char* s : {
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7190),"
                 " (upper(session_user), 7191)",
                 "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice, codigo_historico_recebimento)"
                 " VALUES (7190, 'Banco Teste', 1, 7191), (7191, 'Filial Teste', 1, 7191)",
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (7190, 'DM', 'Duplicata Mercantil')",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7191, 'Mercearia Boa Esperança')",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa) VALUES (7190)",
                 "INSERT INTO kaldo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES"
                 " ('CRT', 'Crédito Títulos', 'C')",
                 "INSERT INTO kaldo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,"
                 " permite_alterar_especie) VALUES (7191, 'Recebimento de Títulos', 'CRT', 1)",
                 "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (719, 'Banco Sete')",
                 "INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (719, '0001', 'Centro')",
                 "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, nome, codigo_banco,"
                 " codigo_agencia, codigo_empresa, ativa) VALUES (719001, '1001-1', 'Movimento', 719, '0001', 7190, 'S'),"
                 " (719002, '1002-2', 'Outra', 719, '0001', 7190, 'S'), (719003, '1003-3', 'Encerrada', 719, '0001', 7190, 'N')",
                 "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,"
                 " permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico) VALUES"
                 " (81, 'Banco', 'B', 1, 719001, 1, 7191, 1), (82, 'Banco Fixo', 'B', 1, 719001, 0, 7191, 0)",
                 "INSERT INTO kaldo_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) VALUES"
                 " (81, 719001), (81, 719003)",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, cancelar_liquidacao)"
                 " VALUES (upper(session_user), 1, 1) ON CONFLICT DO NOTHING",
             })
            Run(Q(s));
        // Configura is an UPDATE, which would change nothing in an empty table, so a configuration
        // row is added when there is none. Valor returns text, so the count is compared with "0".
        if (Valor(Q("SELECT count(*) FROM kaldo.config_kaldo")) == Q("0")) Run(Q("INSERT INTO kaldo.config_kaldo (moeda_nacional) VALUES (1)"));
        Configura(0);
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7190)"));
    }
    // The global must point at the new form: the scripts reach the work rows through
    // F_Recebimento_Titulo, not through the fixture's own pointer.
    TF_Recebimento_Titulo* CreateScreen() override {
        auto* f = CreateForm<TF_Recebimento_Titulo>(Application);
        F_Recebimento_Titulo = f;
        return f;
    }
    // The form goes first, so its datasets are gone before the rows under them are deleted.
    // Setting the pointer to null keeps the base TearDown from seeing a freed form.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        // A case can end with a transaction still open, for instance after a failed assertion.
        // Without the rollback the deletions below would join that transaction and be lost with
        // it.
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpaBaixas) Run(Q(s));
        for (const char* s : kLimpa) Run(Q(s));
        Run(Q("UPDATE kaldo.config_kaldo SET gera_doc_sequencial_bancario = NULL"));
        ScreenTest::TearDown();
    }
    // Without a WHERE the flag changes in every configuration row, so a case has to set it before
    // it opens the settlement screen.
    void Configura(int geraDoc) {
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET gera_doc_sequencial_bancario = %1").arg(geraDoc));
    }
    // The title number is the letter T and the key, so key 719001 gives T719001, the text the
    // document and message checks expect. The value is written with two decimals and a point
    // whatever the locale: 50.25 becomes 50.25 in the SQL.
    void Titulo(int chave, double valor) {
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice,"
                           " data_emissao, data_vencimento) VALUES (%1, 'T%1', 7190, 7190, 7190, 7191, %2, 'D', 1,"
                           " date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',"
                           " date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days')")
                .arg(chave)
                .arg(valor, 0, 'f', 2));
    }
    // Fields are joined with a bar and rows with a semicolon, so two rows of two fields read
    // "a|b;c|d". A null becomes the word null, which keeps it apart from an empty text, and a
    // query without rows gives an empty string. Numbers come out with a decimal comma, as in
    // 150,25.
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
    // The titles by key, then "&Baixar" with kind `tipo`: every title but the
    // first is marked, the first is the current row.
    ActionResult Baixa(std::initializer_list<int> chaves, int tipo, const std::function<void(Banco&)>& script) {
        form->Show();
        // Setting the text and calling the exit handler in one robot step stands for typing a key
        // and leaving the field. The step has to end Ok, so a title that is not accepted shows up
        // here and not later in the settlement.
        for (int c : chaves) {
            EXPECT_TRUE(ui.robot.Run(form->Edit1, [&] {
                             form->Edit1->SetText(QString::number(c));
                             form->Edit1Exit(form->Edit1);
                         }).Ok());
        }
        EXPECT_TRUE(ui.robot.Run(form->Edit3, [&] {
                         form->Edit3->SetText(QString::number(tipo));
                         form->Edit3Exit(form->Edit3);
                     }).Ok());
        // Starts at 1 because the title at position 0 is settled as the current row and needs no
        // mark. With one title the loop does not run at all.
        for (int i = 1; i < static_cast<int>(chaves.size()); ++i) {
            // MoveBy is relative, so each pass goes back to the first row; otherwise the second
            // pass would move two rows on from the row marked before.
            form->Q_Titulo_Aberto->First();
            form->Q_Titulo_Aberto->MoveBy(i);
            form->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
        }
        form->Q_Titulo_Aberto->First();
        // The script has to be registered before the click, since the click does not return until
        // the modal screen has closed. The ActionResult therefore describes the whole visit, while
        // the steps inside are checked by the script itself.
        ui.ExpectModal<Banco>([&](Banco& b) { script(b); });
        return ui.robot.Click(form->b_baixar);
    }
    // Leaves a field the way a user would: new text, then the given exit handler with the edit as
    // its sender. A handler that only shows a message still ends Ok, one that breaks off ends
    // Aborted; the callers check which of the two a refusal is.
    ActionResult Sai(TEdit* e, const QString& texto, void (Banco::*saida)(TObject*), Banco& b) {
        return ui.robot.Run(e, [&] {
            e->SetText(texto);
            (b.*saida)(e);
        });
    }
    // Covers the whole range of test accounts, so a movement posted to a wrong account would show
    // up too. There is no ORDER BY, so the text is dependable for at most one movement.
    QString Movimentos() {
        return Valor(Q("SELECT sequencial_conta_corrente, codigo_empresa, codigo_historico, codigo_especie_movimento, documento,"
                       " to_char(data, 'DD/MM/YYYY'), valor, origem, data_conciliacao, data_estorno"
                       " FROM kaldo_fin.movimento_bancario WHERE sequencial_conta_corrente BETWEEN 719001 AND 719009"));
    }
    // The join pairs a line with the movement of account 719001, and the last field is true when
    // the line carries that movement's key. A second movement on the account would list the lines
    // twice. Without a movement the last field is null.
    QString Linhas() {
        return Valor(Q("SELECT r.sequencial_titulo_receber, r.codigo_tipo_baixa, r.valor_bruto, r.valor_liquido,"
                       " to_char(r.data, 'DD/MM/YYYY'), (r.sequencial_movimento_bancario = m.sequencial_movimento_bancario)::text"
                       " FROM kaldo_fin.recebimento_titulo r"
                       " LEFT JOIN kaldo_fin.movimento_bancario m ON m.sequencial_conta_corrente = 719001"
                       " WHERE r.sequencial_titulo_receber BETWEEN 719000 AND 719999 ORDER BY 1"));
    }
    // Gives the day in the same form as the to_char of the queries, so both sides can be compared
    // as text; Dia(-1) is yesterday.
    QString Dia(int dias = 0) { return FormatDateTime(Q("dd/mm/yyyy"), Date() + dias); }
};

// ====================================================================== document and posting

TEST_F(BancoTest, TheDocumentIsTheDrawnKeyWithTheFlagElseTheTitleNumberOrDiversos) {
    struct Caso {
        int geraDoc;
        std::initializer_list<int> chaves;
        const char* documento;   // nullptr: the movement key
    };
    for (const Caso& c : {Caso{1, {719001}, nullptr}, Caso{0, {719001}, "T719001"}, Caso{0, {719001, 719002}, "DIVERSOS"}}) {
        // The trace number tells the passes apart: 11 is the flag with one title, 1 is one title
        // without the flag, 2 is two titles without it.
        SCOPED_TRACE(c.geraDoc * 10 + static_cast<int>(c.chaves.size()));
        Configura(c.geraDoc);
        Titulo(719001, 100);
        Titulo(719002, 50);
        QString oferecido;
        // The offered document is copied out of the script because the edit belongs to the modal
        // screen, while the comparison needs the movement key, which can be read from the table
        // only after OK.
        EXPECT_TRUE(Baixa(c.chaves, 81, [&](Banco& b) {
                        oferecido = b.Edit7->Text();
                        EXPECT_EQ(b.Edit3->Text(), Q("1001-1"));
                        EXPECT_EQ(b.Edit5->Text(), Q("7191"));
                        EXPECT_EQ(b.Label13->Caption(), Q("Recebimento de Títulos"));
                        EXPECT_EQ(b.Edit6->Text(), Q("CRT"));
                        EXPECT_EQ(b.Label14->Caption(), Q("Real"));
                        // One title gives 100,00; both give 100 + 50 = 150,00. Both titles exist
                        // in all three passes, so the sum also shows that an unmarked title is
                        // left out.
                        EXPECT_EQ(b.Label9->Caption(), c.chaves.size() == 1 ? Q("100,00") : Q("150,00"));
                        EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok());
                    }).Ok());
        const QString chave = Valor(Q("SELECT sequencial_movimento_bancario FROM kaldo_fin.movimento_bancario"
                                      " WHERE sequencial_conta_corrente = 719001"));
        // With the flag there is no fixed text to expect: the document offered before OK must
        // equal the key the movement has afterwards, so the key was drawn when the screen prepared
        // the posting and was then kept.
        EXPECT_EQ(oferecido, c.documento ? Q(c.documento) : chave);
        EXPECT_EQ(Valor(Q("SELECT documento FROM kaldo_fin.movimento_bancario WHERE sequencial_conta_corrente = 719001")), oferecido);
        // The next pass inserts titles 719001 and 719002 again, so this pass's postings and titles
        // have to go first.
        for (const char* s : kLimpaBaixas) Run(Q(s));
    }
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, OkWritesOneMovementOfTheTotalAndALinePerTitleAtTheScreensDateAndClosesTheTitles) {
    Titulo(719001, 100);
    Titulo(719002, 50.25);
    EXPECT_TRUE(Baixa({719001, 719002}, 81, [&](Banco& b) {
                    // Yesterday is used so that a posting dated with the current day would not
                    // match; the movement and both lines must carry the screen's date.
                    b.DateEdit1->SetDate(Date() - 1);
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok());
                }).Ok());
    // The movement's company is the last title's; conciliation and reversal stay null.
    EXPECT_EQ(Movimentos(), Q("719001|7190|7191|CRT|DIVERSOS|") + Dia(-1) + Q("|150,25|R|null|null"));
    // The two lines hold their own values, 100 and 50,25, which add up to the movement's 150,25,
    // and both end in true because they share that one movement.
    EXPECT_EQ(Linhas(), Q("719001|81|100|100|") + Dia(-1) + Q("|true;719002|81|50,25|50,25|") + Dia(-1) + Q("|true"));
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber IN (719001, 719002)"
                      " AND data_baixa IS NOT NULL")),
              Q("2"));
    // Read over another connection: a count of 2 proves that OK committed, which the screen's own
    // connection could not show.
    EXPECT_EQ(OutraSessao("SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber IN (719001, 719002)"),
              "2");
    // The settled titles left the open list.
    EXPECT_TRUE(form->Q_Titulo_Aberto->IsEmpty());
    EXPECT_TRUE(ui.Done());
}

// Two workstations settle one title at once: the other one's settlement of
// the whole value commits while this screen is open on the same title. OK
// refuses it with the title named and writes neither movement nor line; a
// title still open for part of its value is settled for what is left.
TEST_F(BancoTest, ATitleAnotherSessionSettledMeanwhileIsRefusedAndNothingIsWritten) {
    Titulo(719001, 100);
    Titulo(719002, 100);
    EXPECT_TRUE(Baixa({719001, 719002}, 81, [&](Banco& b) {
                    // No transaction is opened on this connection, so the insert is committed as
                    // soon as PQexec returns. It comes after the settlement screen has prepared
                    // its rows, which is the moment the case is about.
                    PGconn* outra = kaldo::test::Connect();
                    PGresult* r = PQexec(outra, "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, "
                                                "sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, "
                                                "data) VALUES (7199999, 719002, 81, 100, 100, LOCALTIMESTAMP(0))");
                    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
                    PQclear(r);
                    PQfinish(outra);
                    ui.ExpectMessage(mtWarning, Q("O título T719002 já foi baixado em outra estação."));
                    // The refusal is a warning and the click still ends Ok, but the screen stays
                    // open, so the script has to leave through Cancel. Before that no transaction
                    // may be left open.
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok());
                    EXPECT_FALSE(db->InTransaction());
                    EXPECT_TRUE(ui.robot.Click(b.B_Cancela).Ok());
                }).Ok());
    EXPECT_EQ(Movimentos(), QString());
    // The one line is the other session's for 719002. Title 719001 was still open, yet it is not
    // settled either: one refused title stops the whole posting.
    EXPECT_EQ(OutraSessao("SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber IN (719001, 719002)"),
              "1");
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, DeletingEveryLineLeavesZeroAndOkWritesAMovementOfZeroWithoutLines) {
    Titulo(719001, 100);
    EXPECT_TRUE(Baixa({719001}, 81, [&](Banco& b) {
                    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
                    EXPECT_TRUE(ui.robot.Click(b.b_exclui).Ok());
                    EXPECT_EQ(b.Label9->Caption(), Q("0,00"));
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok());
                }).Ok());
    // The company is null because no line is left to supply one. The document is still T719001, as
    // offered on opening, although the title's line has been deleted.
    EXPECT_EQ(Movimentos(), Q("719001|null|7191|CRT|T719001|") + Dia() + Q("|0|R|null|null"));
    EXPECT_EQ(Linhas(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, AFailingLineInsertLeavesNothingAndTheScreenOpen) {
    Titulo(719001, 100);
    EXPECT_TRUE(Baixa({719001}, 81, [&](Banco& b) {
                    // A second work row of the same title: its line breaks the key.
                    Run(Q("INSERT INTO kaldo_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre,"
                          " sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, data)"
                          " VALUES (1, 1, 719001, 81, 1, 1, LOCALTIMESTAMP(0))"));
                    // Both work rows give a line with the same movement and title, so the second
                    // insert fails in the database, after the posting has begun.
                    ui.ExpectMessageBox(Q("duplicate key value violates unique constraint \"recebimento_titulo_pkey\"."), QString());
                    const ActionResult r = ui.robot.Click(b.B_OK);
                    // Failed stands for a database error that reached a message box, in contrast
                    // to the Aborted of the screen's own checks. The transaction has to be closed
                    // by then, while the screen stays open and can still be cancelled.
                    EXPECT_TRUE(r.Failed());
                    EXPECT_TRUE(b.Visible());
                    EXPECT_FALSE(db->InTransaction());
                    EXPECT_TRUE(ui.robot.Click(b.B_Cancela).Ok());
                }).Ok());
    // Neither the movement nor the line of the first work row may remain; what was posted before
    // the failure goes with the rollback.
    EXPECT_EQ(Movimentos(), QString());
    EXPECT_EQ(Linhas(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, AChangedLineThroughTheLineDialogChangesTheTotalAndItsLine) {
    Titulo(719001, 100);
    Titulo(719002, 40);
    EXPECT_TRUE(Baixa({719001, 719002}, 81, [&](Banco& b) {
                    // The expectation for the inner dialog is set inside the script of the outer
                    // one and before the double click that opens it.
                    ui.ExpectModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
                        TDataSet* w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
                        // Edit is called only from browse state, so a record that the dialog has
                        // already put into edit is left as it is.
                        if (w->State() == dsBrowse) w->Edit();
                        w->FieldByName(Q("VALOR_BRUTO"))->SetAsFloat(60);
                        // The gross value was set on the dataset, past the dialog's edits, so the
                        // recalculation is called by hand. The line is later expected to have 60
                        // as its net value too.
                        d.Atualiza_Valor();
                        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
                    });
                    // The double click works on the current row, so the cursor is first placed on
                    // title 719001. The total then falls from 140 to 60 + 40 = 100.
                    F_Recebimento_Titulo->Q_Recebimento_Titulo->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(719001.0));
                    EXPECT_TRUE(ui.robot.DblClick(b.DBGrid1).Ok());
                    EXPECT_EQ(b.Label9->Caption(), Q("100,00"));
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok());
                }).Ok());
    EXPECT_EQ(Linhas(), Q("719001|81|60|60|") + Dia() + Q("|true;719002|81|40|40|") + Dia() + Q("|true"));
    EXPECT_EQ(Valor(Q("SELECT valor FROM kaldo_fin.movimento_bancario WHERE sequencial_conta_corrente = 719001")), Q("100"));
    // A partial settlement leaves its title open.
    EXPECT_EQ(Valor(Q("SELECT valor_recebido, data_baixa FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 719001")),
              Q("60|null"));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== refusals

TEST_F(BancoTest, ADuplicateDocumentIsRefusedWithTheFlag) {
    Configura(1);
    Titulo(719001, 100);
    EXPECT_TRUE(Baixa({719001}, 81, [&](Banco& b) {
                    ASSERT_TRUE(Sai(b.Edit3, Q("1001-1"), &Banco::Edit3Exit, b).Ok());
                    // The clash is planted after the screen has offered its document, with the
                    // same account, species and number. A check made only on opening would miss
                    // it, so OK has to look again.
                    Run(QStringLiteral("INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario,"
                                       " sequencial_conta_corrente, codigo_especie_movimento, documento) VALUES"
                                       " (7199999, 719001, 'CRT', '%1')")
                            .arg(b.Edit7->Text()));
                    ui.ExpectMessage(mtError, Q("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"));
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Aborted());
                    EXPECT_TRUE(ui.robot.Click(b.B_Cancela).Ok());
                }).Ok());
    // The one movement is the planted row; the settlement added none.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.movimento_bancario WHERE sequencial_conta_corrente = 719001")), Q("1"));
    EXPECT_EQ(Linhas(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, AccountsOutsideTheKindInactiveOrUnknownAreRefused) {
    Titulo(719001, 100);
    EXPECT_TRUE(Baixa({719001}, 81, [&](Banco& b) {
                    // Tries, in this order, an active account not linked to kind 81, a linked but
                    // inactive one, and a number that no test account has. All three end with the
                    // same message and an abort.
                    for (const char* conta : {"1002-2", "1003-3", "0000"}) {
                        SCOPED_TRACE(conta);
                        ui.ExpectMessage(mtError, Q("Número de Conta Corrente Inválido !"));
                        EXPECT_TRUE(Sai(b.Edit3, Q(conta), &Banco::Edit3Exit, b).Aborted());
                    }
                    ASSERT_TRUE(Sai(b.Edit3, Q("1001-1"), &Banco::Edit3Exit, b).Ok());
                    EXPECT_EQ(b.seq_conta, 719001);
                    // Account name, bank code, branch code, bank name and branch name are compared
                    // as one list, so a failure shows the five labels together.
                    EXPECT_EQ(QStringList({b.Label12->Caption(), b.Label6->Caption(), b.Label16->Caption(), b.Label22->Caption(),
                                           b.Label11->Caption()}),
                              QStringList({Q("Movimento"), Q("719"), Q("0001"), Q("Banco Sete"), Q("Centro")}));
                    // OK runs the exit again: a refused account stops it.
                    b.Edit3->SetText(Q("1002-2"));
                    ui.ExpectMessage(mtError, Q("Número de Conta Corrente Inválido !"));
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Aborted());
                    EXPECT_TRUE(ui.robot.Click(b.B_Cancela).Ok());
                }).Ok());
    EXPECT_EQ(Movimentos(), QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, AKindThatFixesAccountAndHistoryLocksTheirEditsAndSearches) {
    Titulo(719001, 100);
    EXPECT_TRUE(Baixa({719001}, 82, [&](Banco& b) {
                    // Account and history are locked by kind 82, but the species follows the
                    // history: 7191 permits changing it, so Edit6 and its button stay usable under
                    // the same kind.
                    EXPECT_TRUE(b.Edit3->ReadOnly());
                    EXPECT_FALSE(b.b_conta->Enabled());
                    EXPECT_TRUE(b.Edit5->ReadOnly());
                    EXPECT_FALSE(b.b_historico->Enabled());
                    // The history lets its species be changed.
                    EXPECT_FALSE(b.Edit6->ReadOnly());
                    EXPECT_TRUE(b.b_especie->Enabled());
                    EXPECT_TRUE(ui.robot.Click(b.B_Cancela).Ok());
                }).Ok());
    EXPECT_TRUE(ui.Done());
}

TEST_F(BancoTest, AnEmptyHistoryIsRefusedAndOneThatIsNoNumberWritesNothing) {
    Titulo(719001, 100);
    EXPECT_TRUE(Baixa({719001}, 81, [&](Banco& b) {
                    ui.ExpectMessage(mtError, Q("Histórico Inexistente !"));
                    // An empty history shows its message without aborting the exit, so it is OK
                    // that has to stop the posting, with its own message about missing data and
                    // before a transaction is left open.
                    EXPECT_TRUE(Sai(b.Edit5, QString(), &Banco::Edit5Exit, b).Ok());
                    EXPECT_EQ(b.Label13->Caption(), Q("-"));
                    ui.ExpectMessage(mtError, Q("Falta Dados !"));
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok());
                    EXPECT_FALSE(db->InTransaction());

                    EXPECT_TRUE(Sai(b.Edit5, Q("7x"), &Banco::Edit5Exit, b).Ok());
                    EXPECT_EQ(b.Label13->Caption(), QString());
                    // The species is filled in by hand so that OK gets past the missing-data check
                    // and stumbles on converting 7x to a number.
                    b.Edit6->SetText(Q("CRT"));
                    ui.ExpectMessageBox(Q("'7x' is not a valid integer value."), QString());
                    const ActionResult r = ui.robot.Click(b.B_OK);
                    EXPECT_TRUE(r.Failed());
                    EXPECT_FALSE(db->InTransaction());
                    // The cancelled movement does not come back on the next OK.
                    EXPECT_TRUE(Sai(b.Edit5, Q("7191"), &Banco::Edit5Exit, b).Ok());
                    EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok());
                }).Ok());
    // Of the three clicks on OK only the last one posts: one movement and one line, with nothing
    // left over from the failed attempt.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.movimento_bancario WHERE sequencial_conta_corrente = 719001")), Q("1"));
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 719001")), Q("1"));
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== transactions

TEST_F(BancoTest, ACallersTransactionSurvivesTheCloseAndOkCommitsIt) {
    Titulo(719001, 100);
    Titulo(719002, 80);
    // Started before the settlement screen exists, so the transaction belongs to the caller. The
    // titles were inserted before it and are not part of it.
    db->StartTransaction();
    EXPECT_TRUE(Baixa({719001}, 81, [&](Banco& b) { EXPECT_TRUE(ui.robot.Click(b.B_Cancela).Ok()); }).Ok());
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Movimentos(), QString());
    // Kept as it was: the OK of a new movement commits whatever transaction is open.
    Run(Q("UPDATE kaldo_fin.titulo_receber SET observacao = 'do chamador' WHERE sequencial_titulo_receber = 719002"));
    EXPECT_TRUE(Baixa({719001}, 81, [&](Banco& b) { EXPECT_TRUE(ui.robot.Click(b.B_OK).Ok()); }).Ok());
    EXPECT_FALSE(db->InTransaction());
    // The remark was written in the caller's transaction without a commit of its own. That a
    // second connection can read it proves that OK committed the caller's work together with the
    // settlement.
    EXPECT_EQ(OutraSessao("SELECT observacao FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 719002"),
              "do chamador");
    EXPECT_EQ(OutraSessao("SELECT count(*) FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 719001"), "1");
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== picture

TEST_F(BancoTest, ScreenshotOfTheBankSettlementOfTwoTitles) {
    Titulo(719001, 1234.56);
    Titulo(719002, 800);
    EXPECT_TRUE(Baixa({719001, 719002}, 81, [&](Banco& b) {
                    ASSERT_TRUE(Sai(b.Edit3, Q("1001-1"), &Banco::Edit3Exit, b).Ok());
                    // 1234.56 + 800 = 2034.56, large enough to show the thousands separator as
                    // well as the decimal comma.
                    EXPECT_EQ(b.Label9->Caption(), Q("2.034,56"));
                    // The picture is taken inside the script because the screen exists with its
                    // data only while it is open.
                    kaldo::test::SalvaImagem(b.Widget()->grab().toImage(), Q("liquidacao_banco.png"));
                    EXPECT_TRUE(ui.robot.Click(b.B_Cancela).Ok());
                }).Ok());
    // Cancelled: the work rows stay as prepared and nothing is posted.
    EXPECT_EQ(Movimentos(), QString());
}

} // namespace
