// The post-dated cheque settlement opened by "&Baixar" of a kind C on the
// stand-in database: cheques typed or read from a CMC-7 reader through a
// real pseudo-terminal, the totals check, the settlement rows and links of
// OK, the cancellation, and the cheques of other sessions left alone.
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ComPort.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComPortUi.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Drives the receivables screen into the cheque settlement and its cheque dialog, then checks the
// settlement rows, their links and the cheques in the tables. Baixa opens the settlement with a
// script, Adiciona opens the dialog from within that script, and both dialogs work on the cheque
// dataset of the receivables screen, which C reads and writes. OK turns titles and cheques into
// rows joined by links; Cancel deletes the cheques added. The reader cases put a pseudo-terminal
// behind a COM name and give the port its settings through Estacao, which must happen before the
// dialog opens the port.
QString Q(const char* s) { return QString::fromUtf8(s); }
using vcl::test::ActionResult;
using Tela = TF_Recebimento_Titulo_Cheque;
using Detalhe = TF_Recebimento_Titulo_Cheque_Detalhe;

// Runs one statement over a connection of its own without opening a transaction, so its effect is
// committed on return. Statements with and without a result set both count as success.
void OutraSessao(const QString& sql) {
    PGconn* c = kaldo::test::Connect();
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // ADD_FAILURE records the error without leaving the function, so the result and the connection
    // are still released.
    if (!ok) ADD_FAILURE() << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
}

// The links go first because their subquery finds them through the settlement rows that the next
// statement deletes. Cheques are found by company and not by key, since their keys come from a
// sequence.
const char* const kLimpaBaixas[] = {
    "DELETE FROM kaldo_fin.link_recebimento_cheque WHERE id_recebimento_titulo_cheque IN (SELECT id_recebimento_titulo_cheque"
    " FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber BETWEEN 715000 AND 715999)",
    "DELETE FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber BETWEEN 715000 AND 715999",
    "DELETE FROM kaldo_fin.cheque_pre WHERE codigo_empresa = 7150",
    "DELETE FROM kaldo_fin.work_recebimento_dados",
    "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 715000 AND 715999",
};
const char* const kLimpa[] = {
    "DELETE FROM kaldo_pcp.parametro_balanca WHERE codigo_empresa = 7150",
    "DELETE FROM kaldo_fin.tipo_baixa WHERE codigo_tipo_baixa = 85",
    "DELETE FROM kaldo_fin.conta_corrente WHERE sequencial_conta_corrente = 715001",
    "DELETE FROM kaldo_fin.agencia WHERE codigo_banco = 715",
    "DELETE FROM kaldo_fin.banco WHERE codigo_banco = 715",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7150",
    "DELETE FROM kaldo_fin.especie_titulo WHERE sequencial_especie_titulo IN (7150, 7151)",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7151",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7150",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7150",
};

// Differs from a plain screen fixture in what surrounds the database: the settings go to a
// temporary folder and the workstation gets a fixed name, so the reader cases do not depend on the
// machine they run on.
class ChequeTest : public kaldo::test::ScreenTest<TF_Recebimento_Titulo> {
protected:
    void InsertRows() override {
        for (const char* s : kLimpaBaixas) Run(Q(s));
        for (const char* s : kLimpa) Run(Q(s));
        // Species 7151 is the one the company's parameters name for cheques, so a new cheque is
        // expected to carry CHQ. Kind 85 is of type C and fixes account 715001, which is why the
        // account edit is locked and the settled cheques end up with that account.
        for (const char* s : {
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7150)",
                 "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING",
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (7150, 'Cheque Teste', 1)",
                 "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (7150, 'DM', 'Duplicata Mercantil'), (7151, 'CHQ', 'Cheque Pré-Datado')",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7151, 'Armazém São João')",
                 "INSERT INTO kaldo_fin.parametros (codigo_empresa, sequencial_especie_cheque) VALUES (7150, 7151)",
                 "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (715, 'Banco Quinze')",
                 "INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (715, '0001', 'Centro')",
                 "INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, nome, codigo_banco,"
                 " codigo_agencia, codigo_empresa, ativa) VALUES (715001, '1501-1', 'Cheques a Depositar', 715, '0001', 7150, 'S')",
                 "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,"
                 " permite_alterar_conta) VALUES (85, 'Cheque Pré', 'C', 1, 715001, 0)",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, cancelar_liquidacao)"
                 " VALUES (upper(session_user), 1, 1) ON CONFLICT DO NOTHING",
             })
            Run(Q(s));
        if (Valor(Q("SELECT count(*) FROM kaldo.config_kaldo")) == Q("0")) Run(Q("INSERT INTO kaldo.config_kaldo (moeda_nacional) VALUES (1)"));
        // Typed cheques are the default; a case that needs the reader calls Leitor(1) before it
        // opens the screen.
        Leitor(0);
        Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(7150)"));
        ASSERT_TRUE(pasta.isValid());
        // Sends the settings to a file in the temporary folder, so neither the user's own settings
        // nor those of an earlier case take part.
        SetSettingsFileName(pasta.filePath(Q("kaldo.ini")));
        qunsetenv("ClientName");
        // The name is given in small letters while Estacao stores ESTACAO71, so the reader
        // settings are found only if the lookup ignores that difference.
        SetMachineNameSource([] { return Q("estacao71"); });
    }
    TF_Recebimento_Titulo* CreateScreen() override {
        auto* f = CreateForm<TF_Recebimento_Titulo>(Application);
        F_Recebimento_Titulo = f;
        return f;
    }
    // The form is freed before the rows are deleted, which also takes its dialogs and their port
    // out of the way. An open transaction is rolled back first, or the deletions would be part of
    // it.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpaBaixas) Run(Q(s));
        for (const char* s : kLimpa) Run(Q(s));
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_leitor_cheque = NULL"));
        // The settings file and the machine name are process-wide, so they are put back here;
        // otherwise the next case would look into a folder that no longer exists.
        SetSettingsFileName({});
        SetMachineNameSource({});
        ScreenTest::TearDown();
    }
    void Leitor(int usa) { Run(QStringLiteral("UPDATE kaldo.config_kaldo SET utiliza_leitor_cheque = %1").arg(usa)); }
    // The text holds seven SQL values in column order: reader type, port, speed, data bits, stop
    // bits, parity and flow control. It goes into the statement as it is, so the caller writes the
    // quotes and the NULLs. The old row is deleted first, so a case can call this repeatedly and
    // the last call counts.
    void Estacao(const QString& valores) {
        Run(Q("DELETE FROM kaldo_pcp.parametro_balanca WHERE codigo_empresa = 7150"));
        Run(Q("INSERT INTO kaldo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor,"
              " bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (7150, 'ESTACAO71', ") +
            valores + u')');
    }
    void Titulo(int chave, double valor) {
        Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                           " codigo_empresa_local, sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice,"
                           " data_emissao, data_vencimento) VALUES (%1, 'T%1', 7150, 7150, 7150, 7151, %2, 'D', 1,"
                           " date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',"
                           " date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days')")
                .arg(chave)
                .arg(valor, 0, 'f', 3));
    }
    // Returns a whole result as one text, fields parted by a bar and rows by a semicolon, with the
    // word null for a null field. No rows give an empty string, which the cases use to say that
    // nothing was written.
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
    // The titles by key, then "&Baixar" with the cheque kind: every title but
    // the first is marked.
    ActionResult Baixa(std::initializer_list<int> chaves, const std::function<void(Tela&)>& script, bool periodo = true) {
        form->Show();
        // The period the refresh after OK reads.
        if (periodo) {
            // Sixty days around today take in the test titles, which fall due in five days. With
            // periodo false the dates stay as the screen has them, to show that the refresh after
            // OK copes with that.
            form->DateEdit1->SetDate(Date() - 30);
            form->DateEdit2->SetDate(Date() + 30);
        }
        for (int c : chaves) {
            EXPECT_TRUE(ui.robot.Run(form->Edit1, [&] {
                             form->Edit1->SetText(QString::number(c));
                             form->Edit1Exit(form->Edit1);
                         }).Ok());
        }
        EXPECT_TRUE(ui.robot.Run(form->Edit3, [&] {
                         form->Edit3->SetText(Q("85"));
                         form->Edit3Exit(form->Edit3);
                     }).Ok());
        for (int i = 1; i < static_cast<int>(chaves.size()); ++i) {
            // Each pass counts from the first row because MoveBy is relative: for the third title,
            // i = 2 moves two rows down from the top.
            form->Q_Titulo_Aberto->First();
            form->Q_Titulo_Aberto->MoveBy(i);
            form->DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
        }
        form->Q_Titulo_Aberto->First();
        // Registered before the click, which returns only after the settlement screen has closed.
        ui.ExpectModal<Tela>([&](Tela& t) { script(t); });
        return ui.robot.Click(form->b_baixar);
    }
    // The dialog edits the current record of this dataset, so a script can set or read a field
    // here without going through an edit. Exit handlers do not run that way; a case that needs one
    // calls it itself.
    TField* C(const char* campo) { return form->Q_Cheque_Pre->FieldByName(Q(campo)); }
    // "Adiciona" with the detail's script; by default a cheque of `valor`, saved.
    void Adiciona(Tela& t, double valor, const std::function<void(Detalhe&)>& extra = {}) {
        // The extra script runs before the value is written, so it sees the record as the dialog
        // proposed it and can fill fields that then stay. A negative value means that the dialog
        // is left without saving, with No as the answer to the question about changed data.
        ui.ExpectModal<Detalhe>([&](Detalhe& d) {
            if (extra) extra(d);
            if (valor >= 0) {
                C("VALOR")->SetAsFloat(valor);
                // Only a missing number is filled in, so one delivered by the reader is kept and
                // can be checked after OK.
                if (C("NUMERO_CHEQUE")->IsNull()) C("NUMERO_CHEQUE")->SetAsString(Q("000123"));
                EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
            } else {
                ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
                EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
            }
        });
        EXPECT_TRUE(ui.robot.Click(t.SpeedButton1).Ok());
    }
    // One text line per title with kind, net value and number of linked cheques. The count is
    // taken on the link's own column, so a row without a link gives 0 although the left join still
    // returns it. Two rows with the same title, kind and value would be merged by the grouping.
    QString Linhas() {
        return Valor(Q("SELECT r.sequencial_titulo_receber, r.codigo_tipo_baixa, r.valor_liquido, count(l.sequencial_cheque_pre)"
                       " FROM kaldo_fin.recebimento_titulo_cheque r"
                       " LEFT JOIN kaldo_fin.link_recebimento_cheque l ON l.id_recebimento_titulo_cheque = r.id_recebimento_titulo_cheque"
                       " WHERE r.sequencial_titulo_receber BETWEEN 715000 AND 715999 GROUP BY 1, 2, 3 ORDER BY 1"));
    }
    // The second field is null until a settlement gives the cheque its account. Sorting by value
    // makes the order independent of the sequence.
    QString Cheques() {
        return Valor(Q("SELECT valor, sequencial_conta_corrente FROM kaldo_fin.cheque_pre WHERE codigo_empresa = 7150 ORDER BY 1"));
    }
    // A new folder for each case, deleted together with the fixture object.
    QTemporaryDir pasta;
};

// ====================================================================== confirmation

TEST_F(ChequeTest, OneTitleAndTwoChequesGiveOneRowAndTwoLinksAndOnlyTheFirstIsProposed) {
    Titulo(715001, 1000);
    EXPECT_TRUE(Baixa({715001}, [&](Tela& t) {
                    EXPECT_EQ(t.Edit3->Text(), Q("1501-1"));
                    EXPECT_TRUE(t.Edit3->ReadOnly());
                    EXPECT_FALSE(t.b_conta->Enabled());
                    EXPECT_EQ(t.Label22->Caption(), Q("Banco Quinze"));
                    EXPECT_EQ(t.lbTotal->Caption(), Q("1.000,00"));
                    // The first cheque is offered the full 1000 and then overwritten with 600. The
                    // second one, added after it, gets no proposal, so 400 has to be entered for
                    // the sums to agree.
                    Adiciona(t, 600, [&](Detalhe& d) {
                        EXPECT_EQ(C("VALOR")->AsFloat(), 1000);
                        EXPECT_EQ(C("CODIGO_CLIENTE")->AsFloat(), 7151);
                        EXPECT_EQ(C("CODIGO_ESPECIE")->AsString(), Q("CHQ"));
                        EXPECT_EQ(d.Label11->Caption(), Q("Armazém São João"));
                        // Typed cheques: no reader controls, the barcode locked.
                        EXPECT_FALSE(d.B_Porta->Visible());
                        EXPECT_TRUE(d.DBEdit4->ReadOnly());
                        EXPECT_FALSE(d.DBEdit1->ReadOnly());
                    });
                    Adiciona(t, 400, [&](Detalhe&) { EXPECT_TRUE(C("VALOR")->IsNull()); });
                    EXPECT_EQ(t.lbTotalCheque->Caption(), Q("1.000,00"));
                    // One title may take several cheques, so the button stays enabled here; with
                    // several titles it is locked after the first cheque.
                    EXPECT_TRUE(t.SpeedButton1->Enabled());
                    // An empty period does not stop the refresh; the screen closes, and a
                    // second OK writes nothing more.
                    EXPECT_TRUE(ui.robot.Click(t.B_OK).Ok());
                    // OK does its work and then closes the screen with mrCancel, so the modal
                    // result does not tell the caller whether anything was settled.
                    EXPECT_EQ(t.ModalResult(), mrCancel);
                    EXPECT_TRUE(ui.robot.Click(t.B_OK).Ok());
                    // Nor does Cancel delete the cheques the settlement links.
                    EXPECT_TRUE(ui.robot.Click(t.B_Cancela).Ok());
                }, false).Ok());
    // One row for the full 1000 with two links, not a row per cheque. A second posting by the
    // repeated OK would show as another row or as more links.
    EXPECT_EQ(Linhas(), Q("715001|85|1000|2"));
    // Each cheque has the kind's account; the title left the open list.
    EXPECT_EQ(Cheques(), Q("400|715001;600|715001"));
    // Here the field is a boolean and reads as True, with a capital, unlike a boolean that the SQL
    // itself turns into text.
    EXPECT_EQ(Valor(Q("SELECT data_baixa IS NOT NULL FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = 715001")),
              Q("True"));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(ui.Done());
}

TEST_F(ChequeTest, TheTotalsAreComparedOnTheirTwoDecimalTexts) {
    struct Caso {
        double cheque;
        bool aceito;
    };
    // 1000.004 is shown as 1.000,00 and equals the title's text, so it is accepted although the
    // numbers differ. 999.99 is shown as 999,99 and is refused.
    for (const Caso& c : {Caso{1000.004, true}, Caso{999.99, false}}) {
        SCOPED_TRACE(c.cheque);
        Titulo(715001, 1000);
        EXPECT_TRUE(Baixa({715001}, [&](Tela& t) {
                        Adiciona(t, c.cheque);
                        if (!c.aceito) {
                            ui.ExpectMessage(mtWarning, Q("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                                                          "Processamento Cancelado."));
                            // The refusal aborts the click and leaves the screen open, so Cancel
                            // has to follow.
                            EXPECT_TRUE(ui.robot.Click(t.B_OK).Aborted());
                            EXPECT_TRUE(ui.robot.Click(t.B_Cancela).Ok());
                        } else {
                            EXPECT_TRUE(ui.robot.Click(t.B_OK).Ok());
                        }
                    }).Ok());
        // The row holds the title's 1000, not the 1000.004 of the cheque.
        EXPECT_EQ(Linhas(), c.aceito ? Q("715001|85|1000|1") : QString());
        // A cancellation deletes its cheque.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_fin.cheque_pre WHERE codigo_empresa = 7150")), c.aceito ? Q("1") : Q("0"));
        // The next pass uses title 715001 again, so this pass's rows are removed in between.
        for (const char* s : kLimpaBaixas) Run(Q(s));
    }
    EXPECT_TRUE(ui.Done());
}

TEST_F(ChequeTest, ThreeTitlesTakeOneChequeAndASecondOneIsRefused) {
    Titulo(715001, 100);
    Titulo(715002, 200);
    Titulo(715003, 300.5);
    EXPECT_TRUE(Baixa({715001, 715002, 715003}, [&](Tela& t) {
                    // The proposal is the sum of the current and the two marked titles: 100 + 200
                    // + 300.5 = 600.5.
                    Adiciona(t, 600.5, [&](Detalhe&) { EXPECT_EQ(C("VALOR")->AsFloat(), 600.5); });
                    EXPECT_FALSE(t.SpeedButton1->Enabled());
                    // Started anyway: the new cheque is cancelled and its dialog does not stay.
                    EXPECT_THROW(t.SpeedButton1Click(t.SpeedButton1), EAbort);
                    EXPECT_EQ(form->Q_Cheque_Pre->State(), dsBrowse);
                    EXPECT_EQ(form->Q_Cheque_Pre->RecordCount(), 1);
                    EXPECT_FALSE(t.SpeedButton1->Enabled());
                    EXPECT_TRUE(ui.robot.Click(t.B_OK).Ok());
                }).Ok());
    // Each title has its own row with its own value, and all three rows link to the same cheque.
    EXPECT_EQ(Linhas(), Q("715001|85|100|1;715002|85|200|1;715003|85|300,5|1"));
    // The refresh after OK no longer lists them.
    EXPECT_TRUE(form->Q_Titulo_Aberto->Active());
    EXPECT_TRUE(form->Q_Titulo_Aberto->IsEmpty());
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== other sessions

TEST_F(ChequeTest, AnotherSessionsChequeInTheIntervalIsNeitherLinkedNorDeleted) {
    // The same situation ends once with OK and once with Cancel, since linking and deleting both
    // have to tell this screen's cheques from the others.
    for (bool confirma : {true, false}) {
        SCOPED_TRACE(confirma);
        Titulo(715001, 500);
        EXPECT_TRUE(Baixa({715001}, [&](Tela& t) {
                        Adiciona(t, 500);
                        // Another workstation saves a cheque of the same day after this one.
                        OutraSessao(Q("INSERT INTO kaldo_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, valor, data)"
                                      " VALUES (nextval('kaldo_fin.sq_cheque_pre'), 7150, 77, date_trunc('day', LOCALTIMESTAMP(0)))"));
                        // The list, read again, shows it too.
                        form->Q_Cheque_Pre->Close();
                        // Reading the list again brings in the other session's cheque, so the
                        // checks that follow work on a dataset that really holds a foreign row.
                        form->Q_Cheque_Pre->Open();
                        ASSERT_EQ(form->Q_Cheque_Pre->RecordCount(), 2);
                        t.AtualizaTotalCheque();
                        // The total stays at 500 and not 577, so the sum leaves the foreign cheque
                        // out although it is listed.
                        EXPECT_EQ(t.lbTotalCheque->Caption(), Q("500,00"));
                        EXPECT_TRUE(ui.robot.Click(confirma ? t.B_OK : t.B_Cancela).Ok());
                    }).Ok());
        EXPECT_EQ(Linhas(), confirma ? Q("715001|85|500|1") : QString());
        // After OK the own cheque has the account and the foreign one still has null. After Cancel
        // the own cheque is gone and the foreign one remains.
        EXPECT_EQ(Cheques(), confirma ? Q("77|null;500|715001") : Q("77|null"));
        // The other session's cheque goes as well, because it was saved under the same company.
        for (const char* s : kLimpaBaixas) Run(Q(s));
    }
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== the detail's checks

TEST_F(ChequeTest, BarcodesOfThirtyCharactersOrNoneAndDueDatesFromTodayAreAccepted) {
    Leitor(1);
    Estacao(Q("'L', NULL, NULL, NULL, NULL, NULL, NULL"));
    Titulo(715001, 100);
    EXPECT_TRUE(Baixa({715001}, [&](Tela& t) {
                    // The value -1 makes Adiciona leave the dialog without saving: the case is
                    // about the checks on leaving a field, not about a stored cheque.
                    Adiciona(t, -1, [&](Detalhe& d) {
                        // A reader that types: no port, the barcode ready.
                        EXPECT_FALSE(d.ComPort1->Connected());
                        EXPECT_FALSE(d.DBEdit4->ReadOnly());
                        EXPECT_FALSE(d.B_CodigoBarra->Enabled());
                        EXPECT_TRUE(d.DBEdit1->ReadOnly());
                        struct Barra {
                            int tamanho;
                            bool aceito;
                        };
                        // The length of 30 comes last on purpose, so the fields read after the
                        // loop come from an accepted barcode. The source text has 31 digits;
                        // left() cuts it down to 29, 30 or none.
                        for (const Barra& b : {Barra{29, false}, Barra{31, false}, Barra{0, true}, Barra{30, true}}) {
                            SCOPED_TRACE(b.tamanho);
                            const QString texto = QString(Q("2370123401812345600000065432179")).left(b.tamanho);
                            if (!b.aceito)
                                ui.ExpectMessage(mtError, Q("Quantidade de caracteres inválida para o código de barras !"));
                            const ActionResult r = ui.robot.Run(d.DBEdit4, [&] {
                                d.DBEdit4->SetText(texto);
                                // For the empty case the field is cleared as well, so the handler
                                // meets a null and not merely an emptied edit.
                                if (texto.isEmpty()) C("CODIGO_BARRA")->Clear();
                                d.DBEdit4Exit(d.DBEdit4);
                            });
                            EXPECT_EQ(r.Aborted(), !b.aceito);
                        }
                        // The thirty digits are taken apart by position: digits 1 to 3 give bank
                        // 237, and digits 12 to 17 give cheque number 123456.
                        EXPECT_EQ(C("CODIGO_BARRA")->AsString(), Q("237012340181234560000006543217"));
                        EXPECT_EQ(C("CODIGO_BANCO")->AsFloat(), 237);
                        EXPECT_EQ(C("NUMERO_CHEQUE")->AsString(), Q("123456"));

                        ui.ExpectMessage(mtError, Q("Data de vencimento não pode ser menor que a data atual!"));
                        // Yesterday is refused and today accepted, which puts the limit at the
                        // current day itself.
                        EXPECT_TRUE(ui.robot.Run(d.DBDateEdit1, [&] {
                                        C("VENCIMENTO_ORIGINAL")->SetAsDateTime(Date() - 1);
                                        d.DBDateEdit1Exit(d.DBDateEdit1);
                                    }).Aborted());
                        EXPECT_TRUE(ui.robot.Run(d.DBDateEdit1, [&] {
                                        C("VENCIMENTO_ORIGINAL")->SetAsDateTime(Date());
                                        d.DBDateEdit1Exit(d.DBDateEdit1);
                                    }).Ok());
                        // An accepted original due date is also carried over to VENCIMENTO, which
                        // the script did not set.
                        EXPECT_EQ(C("VENCIMENTO")->AsDateTime(), Date());
                    });
                    EXPECT_TRUE(ui.robot.Click(t.B_Cancela).Ok());
                }).Ok());
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== the reader over a pseudo-terminal

TEST_F(ChequeTest, TheReaderDeliversTheCmc7LineOfTheExampleAndAShortOneIsAnError) {
    Leitor(1);
    kaldo::test::PtyPeer leitor;
    // The name has to be mapped before the dialog is opened, because the dialog opens the port
    // from the workstation's settings by itself.
    leitor.Map(Q("COM3"));
    Estacao(Q("'S', 'COM3', 9600, 8, 1, 'Nenhum', 'Nenhum'"));
    Titulo(715001, 100);
    EXPECT_TRUE(Baixa({715001}, [&](Tela& t) {
                    Adiciona(t, 100, [&](Detalhe& d) {
                        ASSERT_TRUE(d.ComPort1->Connected());
                        EXPECT_EQ(d.ComLed1->Hint(), Q("Leitor Ativado"));
                        EXPECT_TRUE(d.ComLed1->Lit());
                        EXPECT_TRUE(d.DBEdit4->ReadOnly());
                        EXPECT_TRUE(d.B_CodigoBarra->Enabled());
                        // Without its separators the packet is 00123450180, 123456000000 and
                        // 6543217, together the thirty digits of the barcode. Digits 1 to 3 give
                        // bank 1, 4 to 7 branch 2345, 12 to 17 the cheque number and 24 to 29
                        // account 654321; the final 7 is not part of the account.
                        leitor.Packet("<00123450180<123456000000>6543217");
                        // The fields may be read only after the packet has been handled, so the
                        // case waits up to five seconds and stops here if nothing arrives.
                        ASSERT_TRUE(d.ComPort1->WaitForData(5000));
                        EXPECT_EQ(C("CODIGO_BANCO")->AsFloat(), 1);
                        EXPECT_EQ(C("CODIGO_AGENCIA")->AsString(), Q("2345"));
                        EXPECT_EQ(C("NUMERO_CHEQUE")->AsString(), Q("123456"));
                        EXPECT_EQ(C("NUMERO_CONTA")->AsString(), Q("654321"));
                        EXPECT_EQ(C("CODIGO_BARRA")->AsString(), Q("001234501801234560000006543217"));
                        // A short packet changes nothing.
                        ui.ExpectMessage(mtError, Q("Erro na leitura do cheque!"));
                        leitor.Packet("<0012345>");
                        ASSERT_TRUE(d.ComPort1->WaitForData(5000));
                        EXPECT_EQ(C("CODIGO_AGENCIA")->AsString(), Q("2345"));
                    });
                    // The detail is no longer the active window: a packet is ignored.
                    leitor.Packet("<23712340180<999999000000>1111117");
                    // The dialog object outlives its closing and its port stays open, so the
                    // packet does arrive; it must be dropped because the dialog is not active.
                    ASSERT_TRUE(F_Recebimento_Titulo_Cheque_Detalhe->ComPort1->WaitForData(5000));
                    EXPECT_TRUE(ui.robot.Click(t.B_OK).Ok());
                }).Ok());
    // The stored cheque still has the first reading, so neither the short packet nor the one sent
    // after the dialog had closed changed it.
    EXPECT_EQ(Valor(Q("SELECT codigo_banco, codigo_agencia, numero_conta, numero_cheque, codigo_barra FROM kaldo_fin.cheque_pre"
                      " WHERE codigo_empresa = 7150")),
              Q("1|2345|654321|123456|001234501801234560000006543217"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(ChequeTest, TheReaderSettingsReachTheDeviceAndABadPortIsReported) {
    kaldo::test::PtyPeer leitor;
    leitor.Map(Q("COM2"));
    form->Show();
    // The settlement screen is created without being shown, which also makes the dialog available
    // through its global. The smart pointer frees it through TFormFree at the end of the case.
    std::unique_ptr<Tela, TFormFree> tela(CreateForm<Tela>(Application));
    F_Recebimento_Titulo_Cheque = tela.get();
    Detalhe* d = F_Recebimento_Titulo_Cheque_Detalhe;
    // The passes run on one port object and build on each other. The second row sets two stop
    // bits, and the third has NULL there and still expects two, so the order of the rows matters.
    struct Caso {
        const char* linha;
        speed_t velocidade;
        TDataBits bits;
        bool duasParadas;
        TParityBits paridade;
        bool rtscts, xonxoff;
        bool abre;
    };
    // Values outside the table keep what the port had (2400 and 7 bits at
    // first). A pseudo-terminal keeps speed, stop bits and flow control; it
    // forces 8 bits without parity, so those are read from the port.
    for (const Caso& c : {Caso{"'S', 'COM2', 12345, 9, 1, 'Nenhum', 'Outro'", B2400, dbSeven, false, prNone, false, false, true},
                          Caso{"'S', 'COM2', 9600, 8, 2, 'Par', 'Hardware'", B9600, dbEight, true, prEven, true, false, true},
                          Caso{"'S', 'COM2', 19200, 6, NULL, 'Ímpar', 'Software'", B19200, dbSix, true, prOdd, false, true, true},
                          Caso{"'S', 'COM2', 4800, 5, 1, 'Marca', 'Nenhum'", B4800, dbFive, false, prMark, false, false, true},
                          Caso{"'S', 'COM2', 38400, 7, 1, 'Espaço', 'Nenhum'", B38400, dbSeven, false, prSpace, false, false, true},
                          Caso{"'S', 'COM2', 14400, 8, 1.5, 'Nenhum', 'Nenhum'", B38400, dbEight, false, prNone, false, false, false}}) {
        SCOPED_TRACE(c.linha);
        Estacao(Q(c.linha));
        if (!c.abre) {
            // One and a half stop bits: Linux has none, and the reader says so.
            ui.ExpectMessage(mtError, Q("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no"
                                        " cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"));
            EXPECT_FALSE(d->ConfiguraLeitor());
            EXPECT_FALSE(d->ComPort1->Connected());
            // The new speed has been taken over although opening failed: the settings are applied
            // first and the port is opened afterwards. The comparison with the terminal is
            // skipped, as there is no open port.
            EXPECT_EQ(d->ComPort1->BaudRate, 14400);
            continue;
        }
        ASSERT_TRUE(d->ConfiguraLeitor());
        ASSERT_TRUE(d->ComPort1->Connected());
        EXPECT_EQ(d->Tipo_Leitor, Q("S"));
        EXPECT_EQ(d->ComPort1->DataBits, c.bits);
        EXPECT_EQ(d->ComPort1->Parity, c.paridade);
        // Read from the far end of the pseudo-terminal, so this shows what reached the device and
        // not just what the port object remembers.
        const termios t = leitor.Termios();
        EXPECT_EQ(cfgetospeed(&t), c.velocidade);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.duasParadas);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.rtscts);
        EXPECT_EQ((t.c_iflag & IXON) != 0, c.xonxoff);
    }
    // A port that is not mapped and no serial device; a device path in the table.
    for (const char* porta : {"COM7", "/dev/null", "../null"}) {
        SCOPED_TRACE(porta);
        Estacao(QStringLiteral("'S', '%1', 9600, 8, 1, 'Nenhum', 'Nenhum'").arg(Q(porta)));
        ui.ExpectMessage(mtError, Q("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro"
                                    " de parâmetros ou no botão \"Leitor\" desta Tela!"));
        // A failed opening reports itself once, returns false and leaves the lamp's hint at
        // deactivated. An earlier pass had the port open, so Connected also shows that the old
        // connection is gone.
        EXPECT_FALSE(d->ConfiguraLeitor());
        EXPECT_FALSE(d->ComPort1->Connected());
        EXPECT_EQ(d->ComLed1->Hint(), Q("Leitor Desativado"));
    }
    // No row for this workstation: no port and no type.
    Run(Q("DELETE FROM kaldo_pcp.parametro_balanca WHERE codigo_empresa = 7150"));
    // Having nothing to open is no error: the call returns true without a message, and the type S
    // of the earlier passes is reset to empty.
    EXPECT_TRUE(d->ConfiguraLeitor());
    EXPECT_EQ(d->Tipo_Leitor, QString());
    EXPECT_TRUE(ui.Done());
}

TEST_F(ChequeTest, TheConfigureButtonReopensThePortWithTheDialogsSettings) {
    kaldo::test::PtyPeer leitor;
    leitor.Map(Q("COM4"));
    form->Show();
    std::unique_ptr<Tela, TFormFree> tela(CreateForm<Tela>(Application));
    F_Recebimento_Titulo_Cheque = tela.get();
    Detalhe* d = F_Recebimento_Titulo_Cheque_Detalhe;
    // The dialog starts from COM2, the port object's own setting, since this case stores no row
    // for the workstation. Port and speed are then chosen by hand.
    ui.ExpectModal<TComSetupDialog>([&](TComSetupDialog& s) {
        EXPECT_EQ(s.ComboPort->Text(), Q("COM2"));
        s.ComboPort->SetText(Q("COM4"));
        s.ComboBaud->SetText(Q("4800"));
        EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
    });
    // The handler is called directly because the cheque dialog itself is not shown in this case.
    d->B_PortaClick(d->B_Porta);
    ASSERT_TRUE(d->ComPort1->Connected());
    const termios t = leitor.Termios();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
    // A port that cannot open: the error is ignored and the port stays closed.
    ui.ExpectModal<TComSetupDialog>([&](TComSetupDialog& s) {
        // COM9 is not mapped, so it cannot open. No message is expected, and the connection to
        // COM4 from the first part must be closed as well.
        s.ComboPort->SetText(Q("COM9"));
        EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
    });
    d->B_PortaClick(d->B_Porta);
    EXPECT_FALSE(d->ComPort1->Connected());
    EXPECT_TRUE(ui.Done());
}

// ====================================================================== picture

TEST_F(ChequeTest, ScreenshotOfTheChequeSettlementOfTwoTitles) {
    Titulo(715001, 1234.56);
    Titulo(715002, 800);
    EXPECT_TRUE(Baixa({715001, 715002}, [&](Tela& t) {
                    // One cheque covers both titles: 1234.56 + 800 = 2034.56, shown as 2.034,56.
                    Adiciona(t, 2034.56, [&](Detalhe& d) {
                        C("CODIGO_BANCO")->SetAsFloat(715);
                        // The bank code was written to the dataset, so the exit handler of its
                        // edit is called by hand, as leaving the field would do.
                        d.DBEdit1Exit(d.DBEdit1);
                        C("CODIGO_AGENCIA")->SetAsString(Q("0001"));
                        C("NUMERO_CONTA")->SetAsString(Q("98765-4"));
                        C("PORTADOR")->SetAsString(Q("José da Conceição"));
                        C("VENCIMENTO_ORIGINAL")->SetAsDateTime(Date() + 30);
                        C("VENCIMENTO")->SetAsDateTime(Date() + 30);
                        // The dialog is pictured inside its own script, before Adiciona saves and
                        // closes it; the settlement screen follows once the cheque is in its list.
                        kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("liquidacao_cheque_detalhe.png"));
                    });
                    EXPECT_EQ(t.lbTotalCheque->Caption(), Q("2.034,56"));
                    EXPECT_EQ(C("CLIENTE")->AsString(), Q("Armazém São João"));
                    kaldo::test::SalvaImagem(t.Widget()->grab().toImage(), Q("liquidacao_cheque.png"));
                    EXPECT_TRUE(ui.robot.Click(t.B_Cancela).Ok());
                }).Ok());
}

} // namespace
