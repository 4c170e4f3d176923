// The titles browse window (marks, the boleto run over the marked titles,
// the CSV export, the status boxes, the inconsistency dialog) and the title
// editor's boleto actions, notice and PEFIN boleto, on the stand-in database
// with the registration service's fake.
#include "receivables/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/receivables/BoletosTituloFixture.h"

#include "core/U_KALDO_Arquivos.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "forms/base/U_Preview.h"
#include "integrations/U_Notify.h"
#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

#include <QDir>
#include <QHeaderView>
#include <QMap>
#include <QTableView>
#include <QFile>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::BoletosTituloTest;

namespace {

// Drives the titles browse window and the title editor through their own click handlers, then
// checks the database, the grid and the windows left behind. A test fills rows with the fixture's
// helpers, queues on ui the messages and dialogs it expects, and only then calls the handler,
// because the scripts given to ExpectModal run while that handler is still waiting in the modal
// window. ui.Done() afterwards tells whether what was queued was used up. BrowseTest works on the
// list and its marked rows, AcoesTest inside the editor of one title. Q turns the UTF-8 literals
// into QString, so accented text compares correctly.
QString Q(const char* s) { return QString::fromUtf8(s); }
using Editor = TF_Titulo_Receber_Novo_Detalhe;
using Dialogo = TF_Titulo_Receber_Novo_Detalhe_Boleto;

// Expected by two cases of the refusal table, a new boleto and a substitute after a settlement.
// The text is compared whole, so a change of wording in the editor has to be made here too.
const char* kHistorico =
    "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!";

// Adds only the answers to the boleto dialog. Rows, marks and the counting helpers come from
// BoletosTituloTest.
class BrowseTest : public BoletosTituloTest {
protected:
    // The boleto dialog of the run's first new title: base date today, a
    // justification and "Visualiza".
    void RespondeDialogo(int opcao = 0) {
        // The script runs later, when the handler opens the dialog, so opcao is captured by value:
        // the parameter no longer exists by then.
        ui.ExpectModal<Dialogo>([opcao](Dialogo& d) {
            d.mmJustificativa->Lines()->SetText(QStringLiteral("Lote de boletos do mês"));
            // Index of the document value choice. Most callers keep 0; index 2 is the updated
            // value, whose result depends on the due date.
            d.rdgValorDocumento->SetItemIndex(opcao);
            d.B_VisualizaClick(nullptr);
        });
    }
};

// Runs the handler with no mark, one mark and two marks. The question is answered No, so nothing
// is generated and the marks can be counted afterwards.
TEST_F(BrowseTest, TheBoletoQuestionIsSingularOrPluralAndWithoutMarksWarns) {
    Titulo(35201, 100);
    Titulo(35202, 200);
    Abre();
    // Queued before the click, because the message appears while the handler is running; an
    // expectation set afterwards would come too late.
    ui.ExpectMessage(mtWarning, Q("Nenhum título foi selecionado."));
    form->b_BoletoClick(nullptr);
    const struct {
        std::initializer_list<int> marcas;
        const char* pergunta;
    } casos[] = {{{35201}, "Confirma a geração do boleto do Título selecionado?"},
                 {{35201, 35202}, "Confirma a geração dos boletos dos Títulos selecionados?"}};
    for (const auto& c : casos) {
        // The No answer keeps the marks, so the list is read again before each case to start from
        // a fresh one.
        Abre();
        Marca(c.marcas);
        ui.ExpectConfirm(Q(c.pergunta), mrNo);
        form->b_BoletoClick(nullptr);
        EXPECT_EQ(Marcados(), static_cast<int>(c.marcas.size())) << "No leaves the marks";
    }
    EXPECT_TRUE(ui.Done());
}

// Seven marked titles go through one run. 35201 and 35202 get a boleto; the other five each get
// one recorded reason, and none of them stops the loop. 35208 is the control: a boleto for it
// would mean that the run reads more than the marked rows.
TEST_F(BrowseTest, TheRunGeneratesTheNewBoletosWithOneDialogAndRecordsEachTitlesProblems) {
    Titulo(35201, 100);                 // new boleto, dialog
    Titulo(35202, 150);                 // new boleto, the first answers
    Titulo(35203, 80, 20, 35002);       // "CA"
    Titulo(35204, 90);                  // settled
    // The settlement date alone turns this title into a settled one; its value and due date stay
    // as they were.
    Exec("UPDATE kaldo_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0) WHERE sequencial_titulo_receber = 35204");
    Titulo(35205, 70);                  // unauthorised NF-e
    // The note number 901 is chosen here because the expected message for 35205 quotes it.
    NotaEletronica(35205, "P", 901);
    Titulo(35206, 60, 20, 35004, 35002);   // account not homologated
    Titulo(35207, 50);                  // stored boleto, not "CO"
    // This is the kind 35203 has as well. The row therefore expects the same message although it
    // already has a boleto: a stored boleto does not exempt a title from the check of its kind.
    Exec("UPDATE kaldo_fin.titulo_receber SET id_especie_cobranca = 35002 WHERE sequencial_titulo_receber = 35207");
    Boleto(35207);
    Titulo(35208, 40);                  // not marked
    // Stands for a problem recorded by an earlier run. The check on 35203 expects a list with the
    // new message alone, so the run has to remove the old row and not just add to it.
    Exec("INSERT INTO kaldo_fin.titulo_receb_inconsistencia VALUES (1, 35203, 'antiga')");
    Abre();
    Marca({35201, 35202, 35203, 35204, 35205, 35206, 35207});
    ui.ExpectConfirm(Q("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
    // Queued once for two new boletos. 35202 must be generated from the answers given for 35201,
    // without a second window.
    RespondeDialogo();
    ui.ExpectModal<TF_Preview>([](TF_Preview& p) { p.Close(); });   // the divergence report
    form->b_BoletoClick(nullptr);
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
    // Counts the marked titles that had no boleto, not the boletos made: seven marked less 35207
    // gives 6, and four of those six are refused.
    EXPECT_EQ(form->BoletosNovos, 6);
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35201")), 1);
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35202")), 1);
    // 35207 is left out of this list because the test itself stored a boleto for it.
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber IN (35203, 35204, 35205, 35206, 35208)")), 0);
    EXPECT_EQ(Inconsistencias(35203), QStringList{Q("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo "
                                                    "Cobrança!")});
    EXPECT_EQ(Inconsistencias(35204), QStringList{Q("Não é permitido gerar boleto de títulos liquidados!")});
    EXPECT_EQ(Inconsistencias(35205), QStringList{Q("Só é possível visualizar o boleto se a Nota Fiscal 901 estiver Autorizada!")});
    // The blanks inside the quotes around the account number are part of the text, and the
    // comparison is exact.
    EXPECT_EQ(Inconsistencias(35206),
              QStringList{Q("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 00000123 \", espécie de cobrança "
                            "35004 e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!")});
    EXPECT_EQ(Inconsistencias(35207), QStringList{Q("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo "
                                                    "Cobrança!")});
    // A title that succeeded must have no recorded problem, so the list of problems shows only
    // what still needs attention.
    EXPECT_TRUE(Inconsistencias(35201).isEmpty());
    // The list is read again: no marks, the counts of the run.
    EXPECT_EQ(Marcados(), 0);
    // Moves the cursor to 35201. Without it GERADO would be read from whatever row the reopened
    // list stands on.
    ASSERT_TRUE(form->Q_Titulo_Receber->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(35201)));
    EXPECT_EQ(form->Q_Titulo_Receber->FieldByName(Q("GERADO"))->AsString(), Q("Sim"));
    // State that outlives the click must be back to normal: the dataset's controls are enabled,
    // and the flag on the shared editor instance is off, so the next use of that editor is not
    // taken for a run from this list.
    EXPECT_FALSE(form->Q_Titulo_Receber->ControlsDisabled());
    EXPECT_FALSE(F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber);
}

// A settlement history raises an exception out of the run, unlike the problems that are only
// recorded. The boleto of 35201, made before the error, stays stored; 35202 gets none.
TEST_F(BrowseTest, ASettlementHistoryStopsTheRunAndTheListComesBackUnmarked) {
    Titulo(35201, 100);
    Titulo(35202, 100);
    Recebimento(35202, 10);
    Abre();
    Marca({35201, 35202});
    ui.ExpectConfirm(Q("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
    RespondeDialogo();
    // The exception has to reach the caller. The checks after it cover the clean-up on this path:
    // marks, controls, the flag and the dialog pointer.
    EXPECT_THROW(form->b_BoletoClick(nullptr), Exception);
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35201")), 1);
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35202")), 0);
    EXPECT_EQ(Marcados(), 0);
    EXPECT_FALSE(form->Q_Titulo_Receber->ControlsDisabled());
    EXPECT_FALSE(F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber);
    // The dialog serves several titles and is reached through a global pointer, which must be null
    // again even when the run ends with an exception.
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, nullptr);
}

TEST_F(BrowseTest, AnErrorInsideTheDialogMakesANewOneForTheNextTitleWithTheFirstAnswers) {
    // "Valor Atualizado" with today as base date: the second title, due
    // later, refuses the date; the third still gets its boleto.
    Titulo(35201, 100, -3);
    // Due 30 days from now, so today as base date lies before the due date and is refused. The
    // titles with -3 and -2 are already due, and today is accepted for them.
    Titulo(35202, 100, 30);
    Titulo(35203, 100, -2);
    Abre();
    Marca({35201, 35202, 35203});
    ui.ExpectConfirm(Q("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
    // Queued once although the error on 35202 costs the dialog its instance. 35203 is handled by a
    // new one that takes over the answers given for 35201.
    RespondeDialogo(2);
    // The refusal is shown as a message and also recorded: further down 35202 is expected to have
    // exactly one inconsistency.
    ui.ExpectMessage(mtInformation, Q("A Data Base não pode ser menor que a data de vencimento!"));
    form->b_BoletoClick(nullptr);
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35201")), 1);
    // The refusal comes before anything is stored, so 35202 has no boleto at all.
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35202")), 0);
    EXPECT_EQ(Inconsistencias(35202).size(), 1);
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35203")), 1);
}

// Both titles have a stored boleto before the run, so there is nothing to generate and the run
// takes the path that prints again. One dialog is queued for the two titles, as in a run with new
// boletos.
TEST_F(BrowseTest, StoredBoletosArePrintedAgainThroughOneReadOnlyDialog) {
    Titulo(35201, 100);
    Boleto(35201, "b1.pdf");
    Titulo(35202, 100);
    Boleto(35202, "b2.pdf");
    Abre();
    Marca({35201, 35202});
    ui.ExpectConfirm(Q("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
    // No new boleto: the first stored one goes through the dialog, read only.
    ui.ExpectModal<Dialogo>([](Dialogo& d) {
        // The boleto exists already, so the two inputs that would change its amount, the base date
        // and the choice of value, must be locked.
        EXPECT_TRUE(d.edtDataBase->ReadOnly());
        EXPECT_FALSE(d.rdgValorDocumento->Enabled());
        d.B_ImprimeClick(nullptr);
    });
    form->b_BoletoClick(nullptr);
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
    // The recorded messages are written into the failure text, so a failing run shows its reason
    // and not merely that the list was not empty.
    EXPECT_TRUE(Inconsistencias(35201).isEmpty()) << Inconsistencias(35201).join(Q("|")).toStdString();
    EXPECT_TRUE(Inconsistencias(35202).isEmpty()) << Inconsistencias(35202).join(Q("|")).toStdString();
    // The service's account prints it again through the service, which stores the copy it returns.
    EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 35201")), 2);
}

// The counterpart of the settlement history: an error while a stored boleto is printed belongs to
// its row, and the run goes on to the next title.
TEST_F(BrowseTest, AnErrorOnAStoredBoletosRowBecomesItsInconsistencyAndTheRunGoesOn) {
    Titulo(35201, 100);
    Boleto(35201);
    Titulo(35202, 100, 20, 35002);   // "CA": its own inconsistency after the error
    Boleto(35202);
    Abre();
    Marca({35201, 35202});
    ui.ExpectConfirm(Q("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
    // Throwing from the script makes the error come out of the open dialog, as a printer failure
    // would, and pass through the modal call into the run.
    ui.ExpectModal<Dialogo>([](Dialogo&) { throw Exception(QStringLiteral("Impressora indisponível")); });
    form->b_BoletoClick(nullptr);
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
    // The text of the exception is recorded unchanged as the title's message.
    EXPECT_EQ(Inconsistencias(35201), QStringList{Q("Impressora indisponível")});
    EXPECT_EQ(Inconsistencias(35202), QStringList{Q("Somente é permitido gerar boletos para títulos de Espécie Cobrança do "
                                                    "Tipo Cobrança!")});
    // The dialog that failed must not stay behind in the global pointer, even though the run
    // itself ends normally.
    EXPECT_EQ(F_Titulo_Receber_Novo_Detalhe_Boleto, nullptr);
    EXPECT_EQ(Marcados(), 0);
}

// The editor opens on a copy that is still being inserted. The old title is the source of the
// values, and the new one refers back to it through SEQUENCIAL_TITULO_ANTERIOR.
TEST_F(BrowseTest, ReopeningCopiesTheTitleIntoANewOneOfTheSessionCompany) {
    Titulo(35201, 321.5, 15);
    // Gives the source a discount, a discount date and a commission, so that the copy of the
    // commission and the date can be told from a field left at its default.
    Exec("UPDATE kaldo_fin.titulo_receber SET desconto = 3, data_desconto = TIMESTAMP '2027-01-02 00:00:00',"
         " comissao = 1.5 WHERE sequencial_titulo_receber = 35201");
    Abre();
    ASSERT_TRUE(form->Q_Titulo_Receber->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(35201)));
    // The button is neither visible nor enabled in this window, so the test calls its handler
    // directly and does not click.
    EXPECT_FALSE(form->b_reabertura->Visible());
    EXPECT_FALSE(form->b_reabertura->Enabled());
    ui.ExpectModal<Editor>([&](Editor& e) {
        TDataSet* t = e.MainTable;
        // An insert state proves that a new record is open. In an edit state the same values could
        // be those of the old title itself.
        EXPECT_EQ(t->State(), dsInsert);
        // The new number is the old one with a suffix: 35201 becomes 35201-1.
        EXPECT_EQ(t->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("35201-1"));
        EXPECT_EQ(t->FieldByName(Q("SEQUENCIAL_TITULO_ANTERIOR"))->AsFloat(), 35201);
        EXPECT_EQ(t->FieldByName(Q("ORIGEM"))->AsString(), Q("D"));
        EXPECT_DOUBLE_EQ(t->FieldByName(Q("VALOR"))->AsFloat(), 321.5);
        EXPECT_DOUBLE_EQ(t->FieldByName(Q("COMISSAO"))->AsFloat(), 1.5);
        EXPECT_EQ(t->FieldByName(Q("DATA_DESCONTO"))->AsDateTime(), EncodeDate(2027, 1, 2));
        EXPECT_EQ(t->FieldByName(Q("CODIGO_ESPECIE"))->AsString(), Q("DM"));
        // DateOf drops the time of day on both sides, so the moments between the copy and this
        // check make no difference.
        EXPECT_EQ(DateOf(t->FieldByName(Q("DATA_REABERTURA"))->AsDateTime()), DateOf(Now()));
        EXPECT_EQ(t->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 1);
        // Drops the pending insert before the window is closed, so the copy is not saved.
        t->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    form->b_reaberturaClick(nullptr);
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
}

// The three boxes act as a group in which clearing the ticked one makes another take over, so the
// list is never left without a status.
TEST_F(BrowseTest, TheStatusBoxesKeepOneTickedAndNumericFieldsLimitTheOperators) {
    const struct {
        // A pointer to member lets the table name the box, and form->*c.caixa finds it on the
        // form. The two flags are the expected states of CheckBox1 and CheckBox2 afterwards.
        TCheckBox* TF_Titulo_Receber_Novo::*caixa;
        bool abertos, liquidados;
    } casos[] = {{&TF_Titulo_Receber_Novo::CheckBox1, false, true},
                 {&TF_Titulo_Receber_Novo::CheckBox2, true, false},
                 {&TF_Titulo_Receber_Novo::CheckBox3, true, false}};
    for (const auto& c : casos) {
        // Leaves only the box of the case ticked, so clearing it next would leave none. CheckBox1
        // then hands over to CheckBox2, while CheckBox2 and CheckBox3 both fall back to CheckBox1.
        for (TCheckBox* x : {form->CheckBox1, form->CheckBox2, form->CheckBox3}) x->SetChecked(x == form->*c.caixa);
        (form->*c.caixa)->SetChecked(false);
        EXPECT_EQ(form->CheckBox1->Checked(), c.abertos);
        EXPECT_EQ(form->CheckBox2->Checked(), c.liquidados);
        EXPECT_FALSE(form->CheckBox3->Checked());
    }
    form->ComboBox1->SetItemIndex(1);   // "Chave"
    form->ComboBox1Change(nullptr);
    // Items()->Text() puts each item on its own line. Splitting at the line feed, joining with
    // commas and removing the carriage returns turns "=", "<" and so on into one string that can
    // be compared at once, order included.
    EXPECT_EQ(form->ComboBox2->Items()->Text().trimmed().split(QLatin1Char('\n')).join(Q(",")).remove(QLatin1Char('\r')),
              Q("=,<,<=,>,>=,<>"));
    // The first operator is chosen as well, so the filter does not keep one that the numeric field
    // does not offer.
    EXPECT_EQ(form->ComboBox2->Text(), Q("="));
}

// "Gerado" draws its button, with its hint, only on a row that was not
// generated and has problems; the other rows have no button to click.
TEST_F(BrowseTest, OnlyARowWithProblemsShowsTheInconsistencyButton) {
    // The two titles differ only in the recorded problem, so a difference in the button can come
    // from nothing else.
    Titulo(35201, 100);
    Titulo(35202, 100);
    Exec("INSERT INTO kaldo_fin.titulo_receb_inconsistencia VALUES (11, 35201, 'primeira')");
    // This test clicks a cell of the grid and not a handler, so the window has to be showing
    // first.
    form->Show();
    Abre();
    TcxGridDBBandedTableView* v = form->view_TituloReceber;
    TcxGridColumn* chave = v->GetColumnByFieldName(Q("CHAVE"));
    ASSERT_NE(chave, nullptr);
    // Finds the row by its key, so the test does not depend on the order of the grid. It returns
    // -1 when the title is not listed, and the ASSERT_GE in the loop then stops before a negative
    // row is used.
    auto linha = [&](int titulo) {
        for (int i = 0; i < v->ViewData()->RowCount(); ++i)
            if (v->ViewData()->Rows(i).Values(chave->Index()).toDouble() == titulo) return i;
        return -1;
    };
    struct Caso {
        int titulo;
        const char* gerado;
        bool botao;
    };
    // Both rows show "Não", so the text of the cell does not decide on the button; the recorded
    // problem does.
    for (const Caso& c : {Caso{35201, "Não", true}, Caso{35202, "Não", false}}) {
        SCOPED_TRACE(c.titulo);
        const int l = linha(c.titulo);
        ASSERT_GE(l, 0);
        EXPECT_EQ(v->ViewData()->Rows(l).DisplayTexts(form->view_TituloReceberGerado->Index()), Q(c.gerado));
        // The hint follows the button: a row without one must give an empty hint.
        EXPECT_EQ(v->CellHint(l, form->view_TituloReceberGerado), c.botao ? Q("Visualizar as inconsistências") : QString());
        // The dialog is queued only for the row that has a button. For the other row nothing would
        // open, and the unused expectation would fail ui.Done().
        if (c.botao)
            ui.ExpectModal<TF_Titulo_Receber_Inconsistencias>([&](TF_Titulo_Receber_Inconsistencias& d) {
                EXPECT_EQ(d.Q_Inconsistencias->FieldByName(Q("MENSAGEM"))->AsString(), Q("primeira"));
                d.B_SairClick(nullptr);
            });
        // The result tells a click that worked from one that was not possible because the cell has
        // no button. Both answers are checked, so a click that fails for another reason does not
        // pass as a missing button.
        const vcl::test::ActionResult r = vcl::test::ClickButton(ui.robot, v, l, form->view_TituloReceberGerado);
        EXPECT_EQ(r.Ok(), c.botao) << r.Describe().toStdString();
        EXPECT_EQ(r.Impossible(), !c.botao);
    }
    EXPECT_TRUE(ui.Done());
}

// Opens the dialog for three titles: one with several short messages, one without any, and one
// with a long message beside a short one.
TEST_F(BrowseTest, TheInconsistencyDialogListsTheProblemsInRecordedOrder) {
    Titulo(35201, 100);
    Titulo(35202, 100);
    Titulo(35203, 100);
    // Inserted as 12, 11, 13, so the order of insertion differs from the order of the ids. The
    // expected list follows the ids: 11 primeira, 12 segunda, 13 terceira.
    Exec("INSERT INTO kaldo_fin.titulo_receb_inconsistencia VALUES (12, 35201, 'segunda'), (11, 35201, 'primeira'),"
         " (13, 35201, 'terceira')");
    // A long message is wrapped: its row grows, the short one beside it keeps one line.
    const QString longa = QString(Q("Conta sem homologação para a espécie de cobrança informada. ")).repeated(5);
    // 60 characters repeated five times. The check guards the literal, because the row height test
    // below takes texts over 100 characters as wrapped.
    ASSERT_EQ(longa.size(), 300);
    Run(Q("INSERT INTO kaldo_fin.titulo_receb_inconsistencia VALUES (21, 35203, '") + longa + Q("'), (22, 35203, 'curta')"));
    Abre();
    for (const auto& [titulo, esperado] :
         {std::pair{35201, QStringList{Q("primeira"), Q("segunda"), Q("terceira")}}, std::pair{35202, QStringList{}},
          std::pair{35203, QStringList{longa, Q("curta")}}}) {
        ASSERT_TRUE(form->Q_Titulo_Receber->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(titulo)));
        if (esperado.isEmpty()) {
            // Nothing is queued here, so the call has to return without opening a window for a
            // title that has no problems.
            form->MostraInconsistencias();   // "Gerado" has no button without problems
            continue;
        }
        ui.ExpectModal<TF_Titulo_Receber_Inconsistencias>([&](TF_Titulo_Receber_Inconsistencias& d) {
            QStringList lidas;
            // Reads the dialog's own dataset from first to last, so the comparison covers the
            // order and the number of messages, not only their text.
            for (d.Q_Inconsistencias->First(); !d.Q_Inconsistencias->Eof(); d.Q_Inconsistencias->Next())
                lidas << d.Q_Inconsistencias->FieldByName(Q("MENSAGEM"))->AsString();
            EXPECT_EQ(lidas, esperado);
            EXPECT_STREQ(d.view_InconsistenciasMENSAGEM->Properties()->ClassName(), "TcxMemoProperties");
            EXPECT_TRUE(d.view_InconsistenciasMENSAGEM->Properties()->ReadOnly());
            // Row heights are read from the Qt widget behind the grid. The cast is unchecked and
            // relies on that widget being a QTableView.
            auto* linhas = static_cast<QTableView*>(d.grd_Inconsistencias->TreeWidget());
            const int umaLinha = linhas->verticalHeader()->defaultSectionSize();
            // For 35203, row 0 has 300 characters and must be taller than one line, while row 1,
            // "curta", must not. None of the three messages of 35201 passes 100 characters, so all
            // its rows must keep the height of one line.
            for (int r = 0; r < static_cast<int>(lidas.size()); ++r)
                EXPECT_EQ(linhas->rowHeight(r) > umaLinha, lidas[r].size() > 100) << r;
            // The dialog only lists, so the buttons for adding and saving that it carries must
            // stay hidden.
            EXPECT_FALSE(d.B_Novo->Visible());
            EXPECT_FALSE(d.B_Grava->Visible());
            d.B_SairClick(nullptr);
        });
        form->MostraInconsistencias();
    }
    EXPECT_TRUE(ui.Done());
}

// The boleto itself succeeds and only the reading of the list afterwards fails. The error must
// reach the user, without being blamed on the title and without leaving the window's state
// switched.
TEST_F(BrowseTest, AFailedReopenAfterTheRunIsShown) {
    Titulo(35201, 100);
    Boleto(35201, "b1.pdf");
    Abre();
    Marca({35201});
    ui.ExpectConfirm(Q("Confirma a geração do boleto do Título selecionado?"), mrYes);
    // Runs the given function when it goes out of scope, so the right to read the table is given
    // back even if the test ends early. Without it the list could not be opened by later tests on
    // the same database.
    struct Devolve {
        std::function<void()> f;
        ~Devolve() { f(); }
    } devolve{[this] { Exec("GRANT SELECT ON kaldo_ger.empenho TO kaldo_user"); }};
    // The stored boleto prints; then the list loses a table it reads, so only its reopening fails.
    ui.ExpectModal<Dialogo>([&](Dialogo& d) {
        d.B_ImprimeClick(nullptr);
        // Revoked inside the dialog, because the reopening follows within the same click, before
        // the test gets control back. Done earlier, it would break the first opening or the
        // printing.
        Exec("REVOKE SELECT ON kaldo_ger.empenho FROM kaldo_user");
    });
    EXPECT_THROW(form->b_BoletoClick(nullptr), Exception);
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
    // A failure to read the list is not a problem of the title, so nothing may be recorded for
    // 35201.
    EXPECT_TRUE(Inconsistencias(35201).isEmpty()) << Inconsistencias(35201).join(Q("|")).toStdString();
    EXPECT_FALSE(form->Q_Titulo_Receber->ControlsDisabled());
    EXPECT_FALSE(F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber);
}

// ===================================================================== CSV

TEST_F(BrowseTest, TheCsvKeepsItsBytesQuotesOnlyFieldsThatWouldShiftAndAppendsTheExtension) {
    // The amount has one decimal place here and two in the file: 1234.5 is written as 1234.50,
    // with a point and no thousands separator.
    Titulo(35201, 1234.5, 10);
    // 99.999 is written with two places as 100.00, which shows rounding and not cutting. The own
    // number 77-2 separates the title column from the key column, which hold the same value in the
    // first row.
    Titulo(35202, 99.999, 12, 35001, 35001, "77-2");
    // Fixed dates replace the ones counted from today, so the expected bytes can be literal. The
    // due date and the original due date differ, 15 and 10 January, so swapped columns would show.
    Exec("UPDATE kaldo_fin.titulo_receber SET data_emissao = TIMESTAMP '2026-12-01 00:00:00',"
         " data_vencimento = TIMESTAMP '2027-01-15 00:00:00', data_vencimento_original = TIMESTAMP '2027-01-10 00:00:00'");
    // The comma in the name would shift the later columns, so this is the field that must come out
    // in quotes. The rest of the row stays without them.
    Exec("UPDATE kaldo_fin.cliente SET razao_social = 'Açougue Bom Corte, Filial' WHERE codigo_cliente = 35001");
    Abre();
    // Removes the folder with the exported file when it leaves scope, also when an ASSERT ends the
    // test early.
    QTemporaryDir dir;
    const QString nome = dir.filePath(Q("titulos.csv"));
    ui.ExpectSaveFile(nome);
    ui.ExpectMessage(mtInformation, Q("Arquivo gerado !"));
    form->b_exportarClick(nullptr);
    QFile f(nome + Q(".csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "x.csv becomes x.csv.csv";
    // The file holds one byte for each accented letter, as in Latin-1: é is e9, ç is e7. The
    // literals are broken after some escapes because a hex escape takes all hex digits that
    // follow; without the break, "\xe9cie" would read the c as part of the number.
    const QByteArray esperado =
        "Empresa ,Chave ,Esp\xe9" "cie ,Titulo ,Descri\xe7\xe3o ,Cliente ,Empenho ,Emiss\xe3o ,Vencimento ,Vencimento Original ,"
        "Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Esp\xe9" "cie Cobran\xe7" "a \r\n"
        "1,35201,DM,35201,\"A\xe7ougue Bom Corte, Filial\",35001,3101,01/12/2026,15/01/2027,10/01/2027,1234.50,,0.00,, "
        "Cobran\xe7" "a Ita\xfa\r\n"
        "1,35202,DM,77-2,\"A\xe7ougue Bom Corte, Filial\",35001,3101,01/12/2026,15/01/2027,10/01/2027,100.00,,0.00,, "
        "Cobran\xe7" "a Ita\xfa\r\n";
    // Compares the whole file, so the blanks in the header, the one before the last column and the
    // CR LF line ends are all fixed by this test.
    EXPECT_EQ(f.readAll(), esperado);
    // Refusals: an empty name, an empty list.
    ui.ExpectSaveFile(Q(" "));
    ui.ExpectMessage(mtError, Q("ATENÇÃO: Escolha um arquivo de saída válido !"));
    // EAbort is the silent exception: the message has already been shown, and the abort only ends
    // the handler.
    EXPECT_THROW(form->b_exportarClick(nullptr), EAbort);
    Exec("DELETE FROM kaldo_fin.titulo_receber");
    Abre();
    ui.ExpectSaveFile(dir.filePath(Q("vazio")));
    ui.ExpectMessage(mtInformation, Q("Não há dados para serem gerados !"));
    EXPECT_THROW(form->b_exportarClick(nullptr), EAbort);
    // The extension is appended to the chosen name, so vazio.csv is the file to look for. An empty
    // list must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(Q("vazio.csv"))));
    EXPECT_TRUE(ui.Done());
}

TEST_F(BrowseTest, TheListReportCopiesTheBoxesAndTotalsTheThreeAmounts) {
    Titulo(35201, 1234.5, 10);
    // Due two days ago and partly received, so the report has an overdue title and an amount in
    // the settled column.
    Titulo(35202, 800, -2);
    Recebimento(35202, 300);
    Abre();
    // Only CheckBox3 is changed here. Its copy on the report must then be clear while the copy of
    // the open titles box is ticked, which shows that the states are taken over from the window.
    form->CheckBox3->SetChecked(false);
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.CloseWindow(&p); });
    form->B_PrintClick(form->B_Print);
    EXPECT_TRUE(ui.Done());
    EXPECT_FALSE(form->Q_Titulo_Receber->ControlsDisabled());
    EXPECT_TRUE(form->ppCheckAbertos->Checked());
    EXPECT_FALSE(form->ppCheckVencidos->Checked());
    // Builds the document again without a window, so its pages and texts can be searched.
    const TReportDocument& doc = form->ppRelatorio->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    // The amounts use the Brazilian format. 1.234,50 and 800,00 add up to the total 2.034,50, and
    // 300,00 is what was received for 35202.
    for (const char* texto : {"Listagem de Títulos a Receber", "Empresa:", "Vr. Atualizado", "1.234,50", "800,00", "2.034,50",
                              "300,00", "KALDO - Sistemas Corporativos", "35202"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(doc.PagesWithText(Q(texto)).empty());
    }
    EXPECT_EQ(form->ppLabelUsuario->Caption(), UsuarioAtual().trimmed());   // the user alone, no "Usuário: "
    EXPECT_FALSE(doc.PagesWithText(UsuarioAtual().trimmed()).empty());
    kaldo::test::SalvaImagem(RenderReportPage(doc.Page(1), 96), Q("titulos_receber_listagem.png"));
    // The PDF is written only when the variable is set, so an ordinary run leaves none.
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) form->ppRelatorio->ExportToPdf(QString::fromLocal8Bit(dir) + Q("/titulos_receber_listagem.pdf"));
}

// ===================================================================== editor actions

class AcoesTest : public BoletosTituloTest {
protected:
    // Opens the editor on the title and runs `script` in it.
    void NoEditor(int titulo, const std::function<void(Editor&)>& script) {
        // The browse query is limited to one title through its CHAVE parameter, because the Altera
        // button opens the editor on the current row.
        TQuery* q = form->Q_Titulo_Receber;
        q->Close();
        q->ParamByName(Q("CHAVE")).SetAsFloat(titulo);
        q->Open();
        // In a helper an ASSERT returns from the helper alone: the editor is not opened, but the
        // test that called it goes on.
        ASSERT_FALSE(q->IsEmpty());
        // script is captured by reference. That holds because the editor opens and closes within
        // the B_AlteraClick call below, while the parameter still exists.
        ui.ExpectModal<Editor>([&](Editor& e) {
            script(e);
            q->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        form->B_AlteraClick(nullptr);
    }
};

// Each case puts the title into one state, clicks one action and expects one message. Afterwards
// the numbers of boletos and titles must be as before, so a refusal changes nothing.
TEST_F(AcoesTest, EachActionRefusesWhatTheTitlesStateDoesNotAllow) {
    using Botao = void (Editor::*)(TObject*);
    // prepara holds SQL statements that run in order on top of a plain title of 100. The word NOTA
    // is not SQL but a mark for the fixture's helper that adds an electronic note.
    struct Caso {
        const char* nome;
        std::vector<std::string> prepara;
        Botao botao;
        TMsgDlgType tipo;
        const char* mensagem;
        bool confirma;   // a Yes/No question answered No
    };
    // A fixed id is enough because the tables are emptied before each case.
    const std::string boleto = "INSERT INTO kaldo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                               " nome_arquivo, boleto_impresso, data_criacao, origem) VALUES (900, 35201, 'b.pdf', 'x',"
                               " LOCALTIMESTAMP(0), 'M')";
    // A settlement of 10. On the title of 100 it leaves 90 open; the case that lowers the title to
    // 10 uses it to leave nothing open.
    const std::string historico = "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
                                  " codigo_tipo_baixa, data, valor_bruto, valor_liquido, data_criacao) VALUES (1, 35201, 35080,"
                                  " LOCALTIMESTAMP(0), 10, 10, LOCALTIMESTAMP(0))";
    // 35070 is the instruction that withdraws the title from the bank, and the messages for a
    // missing withdrawal quote it.
    const std::string retirada = "INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca)"
                                 " VALUES (35201, 35070)";
    // Makes 35201 the target of a conversion, so it counts as a title that came from a substitute
    // or complementary boleto.
    const std::string conversao = "INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao,"
                                  " sequencial_titulo_destino, origem) VALUES (1, 1, 35201, 'B')";
    const char* gerar = "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?";
    const char* semBoleto = "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!";
    // The cases also fix the order of the checks. The two converted titles have no withdrawal
    // instruction and still expect the message about the conversion, so that check has to come
    // before the one for the withdrawal.
    const Caso casos[] = {
        {"view without boleto", {}, &Editor::btnVisualizaBoletoClick, mtWarning, gerar, true},
        {"notice without boleto", {}, &Editor::btnEnviaBoletoClick, mtWarning, gerar, true},
        {"substitute without boleto", {}, &Editor::btnSubstituirBoletoClick, mtInformation, semBoleto, false},
        {"complement without boleto", {}, &Editor::btnComplementarBoletoClick, mtInformation, semBoleto, false},
        {"new boleto after a settlement", {historico}, &Editor::btnNovoBoletoClick, mtInformation, kHistorico, false},
        {"substitute after a settlement", {boleto, historico, retirada}, &Editor::btnSubstituirBoletoClick, mtInformation,
         kHistorico, false},
        {"new boleto after a value change",
         {boleto, "INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, complemento)"
                  " VALUES (35201, 35071, '10')"},
         &Editor::btnNovoBoletoClick, mtInformation,
         "Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou "
         "Complementar!",
         false},
        {"complement without a settlement", {boleto, retirada}, &Editor::btnComplementarBoletoClick, mtInformation,
         "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!", false},
        {"substitute of a converted title", {boleto, conversao}, &Editor::btnSubstituirBoletoClick, mtError,
         "Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! ",
         false},
        {"complement of a converted title", {boleto, conversao, historico}, &Editor::btnComplementarBoletoClick, mtError,
         "Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! ",
         false},
        {"substitute without the withdrawal", {boleto}, &Editor::btnSubstituirBoletoClick, mtInformation,
         "Operação não permitida! O título não possui a instrução (35070) de retirada do banco. Por favor verifique!", false},
        {"substitute of a title worth nothing",
         {boleto, retirada, "UPDATE kaldo_fin.titulo_receber SET valor = 0 WHERE sequencial_titulo_receber = 35201"},
         &Editor::btnSubstituirBoletoClick, mtInformation,
         "Operação não permitida porque o título já foi baixado. Por favor verifique!", false},
        {"complement with a withdrawal worth nothing",
         {boleto, retirada, historico, "UPDATE kaldo_fin.titulo_receber SET valor = 10 WHERE sequencial_titulo_receber = 35201"},
         &Editor::btnComplementarBoletoClick, mtInformation,
         "Operação não permitida! O título não possui a instrução (35070) de retirada do banco, ou já está baixado. Por favor "
         "verifique!",
         false},
        {"view with an unauthorised note", {boleto, "NOTA"}, &Editor::btnVisualizaBoletoClick, mtError,
         "Só é possível visualizar o boleto se a Nota Fiscal 901 estiver Autorizada! Por favor, verifique!", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse the same title and the same ids, and a row left by one case would change
        // the state the next one describes.
        Exec("TRUNCATE kaldo_fin.titulo_receber, kaldo_fin.titulo_receber_boleto, kaldo_fin.recebimento_titulo,"
             " kaldo_fin.instrucao_titulo, kaldo_fin.item_conversao_receber, kaldo_fin.relacionamento_titulo_receber,"
             " kaldo_mat.nota_saida, kaldo_nfe.nota_fiscal");
        Titulo(35201, 100);
        for (const std::string& s : c.prepara) {
            // The helper's default note number is the 901 that the expected message quotes.
            if (s == "NOTA") NotaEletronica(35201, "P");
            else Exec(s);
        }
        // Some cases start with a stored boleto and some without, so the count is taken after the
        // preparation and not assumed to be 0.
        const int boletos = Conta(Q("kaldo_fin.titulo_receber_boleto"));
        NoEditor(35201, [&](Editor& e) {
            // The offer to generate a boleto is answered No. Yes would create one, and the count
            // would no longer match.
            if (c.confirma) ui.ExpectMessage(c.tipo, Q(c.mensagem)).Answer(mrNo);
            else ui.ExpectMessage(c.tipo, Q(c.mensagem));
            // A refusal may end in EAbort. It is caught here so that the script returns and
            // NoEditor can cancel and close the editor; any other exception passes on.
            try {
                (e.*c.botao)(nullptr);
            } catch (const EAbort&) {
            }
        });
        EXPECT_TRUE(ui.Done()) << Visto().toStdString();
        EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber_boleto")), boletos);
        EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber")), 1) << "no new title";
    }
}

TEST_F(AcoesTest, EveryTabChangeKeepsACardTitlesBoletoActionsToViewAndNotice) {
    Titulo(35201, 100);
    // The authorisation code is what makes this a card title; nothing else about the row changes.
    Exec("UPDATE kaldo_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT1' WHERE sequencial_titulo_receber = 35201");
    NoEditor(35201, [&](Editor& e) {
        for (TTabSheet* aba : {e.tsDocumento, e.tsBoleto}) {
            SCOPED_TRACE(aba->Name().toStdString());
            // All five buttons are enabled before each tab change. What is checked afterwards can
            // then only come from PageControl1Change for this tab, not from the opening of the
            // editor or from the tab before.
            for (TSpeedButton* b : {e.btnVisualizaBoleto, e.btnEnviaBoleto, e.btnNovoBoleto, e.btnSubstituirBoleto,
                                    e.btnComplementarBoleto})
                b->SetEnabled(true);
            e.PageControl1->SetActivePage(aba);
            e.PageControl1Change();
            EXPECT_TRUE(e.btnVisualizaBoleto->Enabled());
            EXPECT_TRUE(e.btnEnviaBoleto->Enabled());
            EXPECT_FALSE(e.btnNovoBoleto->Enabled());
            EXPECT_FALSE(e.btnSubstituirBoleto->Enabled());
            EXPECT_FALSE(e.btnComplementarBoleto->Enabled());
        }
    });
    EXPECT_TRUE(ui.Done());
}

// The accepted side of the refusal table: with the withdrawal instruction in place, a title
// without a settlement can be substituted and one with a settlement can be complemented.
TEST_F(AcoesTest, WithTheWithdrawalInstructionSubstituteAndComplementOpenTheirScreenAndTheRowIsRead) {
    const struct {
        const char* botao;
        bool recebido;
        const char* origem;
        const char* titulo;
    } casos[] = {{"Substituir", false, "S", "Título a Receber Detalhe - Boleto Substituto"},
                 {"Complementar", true, "C", "Título a Receber Detalhe - Boleto Complementar"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        // The second case uses the same ids as the first, so the conversion made by the first has
        // to go as well.
        Exec("TRUNCATE kaldo_fin.titulo_receber, kaldo_fin.titulo_receber_boleto, kaldo_fin.recebimento_titulo,"
             " kaldo_fin.instrucao_titulo, kaldo_fin.item_conversao_receber, kaldo_fin.conversao_titulo_receber,"
             " kaldo_fin.recebimento_fatura");
        Titulo(35201, 100);
        Boleto(35201);
        Exec("INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca) VALUES (35201, 35070)");
        // A complement needs a settlement history and a substitute refuses one, so only the second
        // case receives 25 of the 100.
        if (c.recebido) Recebimento(35201, 25);
        NoEditor(35201, [&](Editor& e) {
            ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
                [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& s) {
                    EXPECT_EQ(s.Caption(), Q(c.titulo));
                    EXPECT_EQ(s.v_origem_processo, Q(c.origem));
                    // Queued inside the screen's script, just before saving. Only the start of the
                    // message is compared.
                    ui.ExpectMessage(mtInformation, QString()).TextMatching(
                        [](const QString& t) { return t.startsWith(Q("Conversão realizada com sucesso!")); });
                    s.B_GravarClick(nullptr);
                    s.B_SairClick(nullptr);
                });
            if (c.recebido) e.btnComplementarBoletoClick(nullptr);
            else e.btnSubstituirBoletoClick(nullptr);
            // The editor reads the title's open value again: nothing is left open.
            EXPECT_DOUBLE_EQ(e.MainTable->FieldByName(Q("VALOR_ABERTO"))->AsFloat(), 0);
        });
        EXPECT_TRUE(ui.Done()) << Visto().toStdString();
        // Each conversion must create exactly one title of this origin, neither none nor a second
        // one.
        EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber WHERE origem = 'O'")), 1);
    }
}

// Follows a notice from the button to the queue: the editor writes the boleto to a file, the
// notice window gets the file and the tags, and sending stores the text with its tags replaced and
// the attachment.
TEST_F(AcoesTest, TheNoticeQueuesTheBoletoWithItsTagsFromInsideThePrivateFolder) {
    Exec("UPDATE kaldo_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 36001");
    Exec("INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, remetente_default) VALUES (1, 'cobranca@kaldo.example')");
    // The text ends with a tag that has no value, directly before "Fim". The queued message must
    // read "x.pdf.Fim", which shows that an empty tag is removed and not left in the text.
    Exec("INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (36001, 1,"
         " 'Boleto <EMPRESA_RAZAO_SOCIAL>', 'Prezado <CLIENTE_RAZAO_SOCIAL>, anexo <LISTA_ANEXO>.<CLIENTE_TOTAL_ATRASADOS>Fim')");
    Exec("INSERT INTO kaldo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (36001, 36001, 'FI',"
         " 'fin@bomcorte.example')");
    Titulo(35201, 100);
    // The stored name points to the parent folder. Only its last part may be used, so the file has
    // to appear as x.pdf inside the private folder.
    Boleto(35201, "../x.pdf", "%PDF-1.4 boleto do cliente");
    QString pasta;
    PastaTemporaria(pasta);
    const QString dentro = QDir(pasta).filePath(Q("x.pdf"));
    // Removes what an earlier run may have left in both places, so the checks for existing files
    // speak only of this run.
    QFile::remove(dentro);
    QFile::remove(QDir(pasta).filePath(Q("../x.pdf")));
    NoEditor(35201, [&](Editor& e) {
        // Two questions follow each other: this one opens the notice window, and the one queued
        // inside that window's script sends the notice.
        ui.ExpectConfirm(Q("Deseja Gerar Notificação para o Título Selecionado?"), mrYes);
        ui.ExpectModal<TF_Notify>([&](TF_Notify& n) {
            EXPECT_EQ(n.edtAssunto->Text(), Q("Boleto <EMPRESA_RAZAO_SOCIAL>"));
            // The pointer and the size are checked with ASSERT before front() is used, because a
            // failed ASSERT leaves the script and an EXPECT would go on to the access.
            ASSERT_TRUE(n.listaAnexos);
            ASSERT_EQ(n.listaAnexos->size(), 1u);
            const TAnexo& a = *n.listaAnexos->front().second;
            EXPECT_EQ(VarToStr(a.nomeArquivo), Q("x.pdf"));
            EXPECT_EQ(VarToStr(a.caminhoArquivo), dentro);
            // The file is read while the notice window is open, since it is expected to be gone
            // once the window has closed.
            QFile f(dentro);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 boleto do cliente"));
            ASSERT_NE(n.ListaEntidades, nullptr);
            ASSERT_EQ(n.ListaEntidades->size(), 1u);
            const TEntidade* d = n.ListaEntidades->front().second;
            EXPECT_EQ(VarToStr(d->idEntidade), Q("36001"));
            QMap<QString, QString> tags;
            // The tags are gathered in a map by name, so the checks do not depend on their order
            // in the list.
            for (const auto& [tag, t] : d->ListaTags) tags[VarToStr(t->variavel)] = VarToStr(t->valor);
            for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                                      "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                                      "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>",
                                      "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"}) {
                // Presence is checked first: QMap::value also gives an empty string for a key that
                // is missing, so the next line alone would accept a tag that was never added.
                ASSERT_TRUE(tags.contains(Q(vazia))) << vazia;
                EXPECT_EQ(tags.value(Q(vazia)), QString()) << vazia;
            }
            // The due date is calculated as today plus 20 days, the term Titulo gives when none is
            // passed.
            const std::pair<const char*, QString> cheias[] = {
                {"<LISTA_ANEXO>", Q("x.pdf")},
                {"<CLIENTE_RAZAO_SOCIAL>", Q("Açougue Bom Corte Ltda")},
                {"<EMPRESA_RAZAO_SOCIAL>", Q("Frigorífico Kaldo Ltda")},
                {"<EMPRESA_CNPJ>", Q("11.222.333/0001-81")},
                {"<EMPRESA_CIDADE>", Q("Blumenau")},
                {"<CLIENTE_CNPJ>", Q("12.345.678/0001-95")},
                {"<TITULO_DATA_VENCIMENTO>", FormatDateTime(Q("dd/mm/yyyy"), DateOf(Now()) + 20)},
            };
            for (const auto& [tag, valor] : cheias) EXPECT_EQ(tags.value(Q(tag)), valor) << tag;
            // The 12 empty tags and the 7 filled ones are compared by name; the remaining 5 are
            // covered only by this count.
            EXPECT_EQ(tags.size(), 24);
            n.SetBounds(0, 0, 1000, 560);
            kaldo::test::SalvaImagem(n.Widget()->grab().toImage(), Q("titulo_receber_notificacao.png"));
            ui.ExpectConfirm(Q("Deseja Enviar as Notificações?"), mrYes);
            ui.ExpectMessage(mtInformation, Q("Notificações Geradas com Sucesso!"));
            n.btnEnviarClick(nullptr);
        });
        e.btnEnviaBoletoClick(nullptr);
    });
    EXPECT_TRUE(ui.Done()) << Visto().toStdString();
    EXPECT_FALSE(QFile::exists(dentro)) << "the copy goes with the form";
    // The queued notice: the tags replaced (the empty ones by nothing) and the boleto's bytes attached.
    EXPECT_EQ(Valor(Q("SELECT concat(assunto, '|', mensagem, '|', destinatario, '|', enviado) FROM kaldo.notificacao"))
                  .toStdString(),
              "Boleto Frigorífico Kaldo Ltda|Prezado Açougue Bom Corte Ltda, anexo x.pdf.Fim\r\n|fin@bomcorte.example|0");
    // The attachment is stored as bytes, so convert_from turns it into text before it is joined to
    // the file name.
    EXPECT_EQ(Valor(Q("SELECT concat(nome_arquivo, '|', convert_from(anexo, 'UTF8')) FROM kaldo.notificacao_anexo")),
              Q("x.pdf|%PDF-1.4 boleto do cliente"));
    // Nothing may have been written beside the private folder, where the stored name pointed.
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(Q("../x.pdf"))));
}

// The PEFIN boleto is generated from a temporary title. Three attempts, one refused, one
// successful and one failed, must each leave a single title in the table.
TEST_F(AcoesTest, ThePefinBoletoNeedsAClosedRemittanceAndLeavesNoTemporaryTitle) {
    Exec("UPDATE kaldo_fin.conta_corrente SET tipo_remessa = 'SM'");
    Titulo(35201, 300);
    // Remittance 501 has no closing date and 502 is closed. The items 71 and 72 belong to them in
    // that order, so one title shows both outcomes.
    Exec("INSERT INTO kaldo_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento) VALUES"
         " (1, 501, NULL, NULL), (2, 502, LOCALTIMESTAMP(0), 'KALDO')");
    Exec("INSERT INTO kaldo_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber, indicador_tipo_comunicado,"
         " id_serasa_pefin, codigo_empresa, data_emissao, data_vencimento, valor_boleto, id_especie_cobranca, numero_titulo,"
         " data_base) VALUES (71, 35201, 'B', 1, 1, LOCALTIMESTAMP(0), LOCALTIMESTAMP(0) + interval '10 days', 320, 35001,"
         " 'PEFIN-71', LOCALTIMESTAMP(0)), (72, 35201, 'B', 2, 1, LOCALTIMESTAMP(0), LOCALTIMESTAMP(0) + interval '10 days', 330,"
         " 35001, 'PEFIN-72', LOCALTIMESTAMP(0))");
    Exec("INSERT INTO kaldo_fin.serasa_pefin_item_documento VALUES (1, 71, 35201), (2, 72, 35201)");
    NoEditor(35201, [&](Editor& e) {
        e.PageControl1->SetActivePage(e.tsSerasa);
        e.PageControl1Change();
        ASSERT_TRUE(e.btnVisualizaBoletoSerasa->Enabled());
        ASSERT_TRUE(e.Q_BoletoSerasa->Locate(Q("ID_SERASA_PEFIN_ITEM"), Variant(71)));
        ui.ExpectMessage(mtError, Q("Atenção! Não é possivel visualizar o boleto pois a remessa 501 ainda não foi fechada. Por "
                                    "favor, verifique!"));
        EXPECT_THROW(e.btnVisualizaBoletoSerasaClick(nullptr), EAbort);
        // The refusal has to come before the temporary title is created, so only 35201 is there.
        EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber")), 1);
        // Closed: the boleto is stored in the item and the temporary title goes.
        ASSERT_TRUE(e.Q_BoletoSerasa->Locate(Q("ID_SERASA_PEFIN_ITEM"), Variant(72)));
        e.btnVisualizaBoletoSerasaClick(nullptr);
        EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber")), 1);
        // The item must not keep the number of the temporary title, which no longer exists.
        EXPECT_EQ(Valor(Q("SELECT sequencial_titulo_gerado FROM kaldo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 72")),
                  Q("<none>"));
        // The file name stays in the item, so the result is kept although the title it was made
        // from is gone.
        EXPECT_NE(Valor(Q("SELECT nome_arquivo FROM kaldo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 72")), Q("<none>"));
        // A generation that fails (no bank for the item's kind) leaves nothing behind either.
        Exec("UPDATE kaldo_fin.serasa_pefin_item SET id_especie_cobranca = 99999");
        // Goes to item 72 once more, because its remittance is closed. The failure then comes from
        // the kind of collection and not from the check of the remittance.
        ASSERT_TRUE(e.Q_BoletoSerasa->Locate(Q("ID_SERASA_PEFIN_ITEM"), Variant(72)));
        // Any text is accepted; what matters is that an error is shown and that the tables are
        // left as they were.
        ui.ExpectMessage(mtError, QString()).TextMatching([](const QString&) { return true; });
        EXPECT_THROW(e.btnVisualizaBoletoSerasaClick(nullptr), Exception);
        EXPECT_EQ(Conta(Q("kaldo_fin.titulo_receber")), 1);
        EXPECT_EQ(Valor(Q("SELECT sequencial_titulo_gerado FROM kaldo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 72")),
                  Q("<none>"));
    });
}

TEST_F(AcoesTest, ScreenshotsOfTheBoletoTabTheBrowseAndItsInconsistencies) {
    Titulo(35201, 1250.4);
    Boleto(35201);
    Titulo(35202, 980, -4);
    Titulo(35203, 310, 15, 35002);
    Exec("INSERT INTO kaldo_fin.titulo_receb_inconsistencia VALUES (1, 35203, 'Somente é permitido gerar boletos para títulos de"
         " Espécie Cobrança do Tipo Cobrança!')");
    form->Show();   // its show lists the open titles
    // Restored to normal first, so the fixed size set next takes effect and the pictures have the
    // same size on each run.
    form->SetWindowState(wsNormal);
    form->SetBounds(0, 0, 1500, 420);
    Marca({35201});
    QStringList barra;
    // Collects only the visible buttons, in toolbar order, so the check covers their order as well
    // as which ones are shown.
    for (int i = 0; i < form->ToolBar1->ButtonCount(); ++i)
        if (form->ToolBar1->Buttons(i)->Visible()) barra << form->ToolBar1->Buttons(i)->Name();
    EXPECT_EQ(barra.join(Q(",")).toStdString(), "B_Novo,B_Altera,B_Exclui,ToolButton5,B_Filtro,B_Print,b_exportar,b_Boleto,ToolButton6,B_Sair");
    kaldo::test::SalvaImagem(form->Widget()->grab().toImage(), Q("titulos_receber.png"));
    // MostraInconsistencias works on the current row, so the cursor has to stand on the title that
    // has a problem.
    ASSERT_TRUE(form->Q_Titulo_Receber->Locate(Q("SEQUENCIAL_TITULO_RECEBER"), Variant(35203)));
    ui.ExpectModal<TF_Titulo_Receber_Inconsistencias>([](TF_Titulo_Receber_Inconsistencias& d) {
        kaldo::test::SalvaImagem(d.Widget()->grab().toImage(), Q("titulos_receber_inconsistencias.png"));
        d.B_SairClick(nullptr);
    });
    form->MostraInconsistencias();
    form->Hide();
    // NoEditor limits the list to 35201, so the pictures of the full list have to be taken before
    // this call.
    NoEditor(35201, [&](Editor& e) {
        e.PageControl1->SetActivePage(e.tsBoleto);
        e.PageControl1Change();
        kaldo::test::SalvaImagem(e.Widget()->grab().toImage(), Q("titulo_receber_boleto.png"));
    });
    EXPECT_TRUE(ui.Done());
}

} // namespace
