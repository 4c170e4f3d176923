// The library-wide search dialogs against the real server, driven through the
// scripted UI: the SQL each search and title click writes, what Open returns
// on every way out, and what the dialogs keep between uses.
//
// With KALDO_SCREENSHOT_DIR set, PesquisaGlobal5.png and
// PesquisaGlobal5Report.png are written there:
//   KALDO_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=offscreen
//   bin/test_forms_base --gtest_filter='*PesquisaScreenshot*'
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "platform/db/db.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using vcl::test::TestUi;

namespace {

// Has no ORDER BY on purpose of the wrapping the dialogs do: tests that depend on row order either
// name an order column in Open or append " order by codigo". The field positions used throughout
// count from one in this list, so 1 is CODIGO, 2 is NOME and 3 is CIDADE.
const QString kClientes = QStringLiteral("select codigo, nome, cidade from pesq_cliente");

// The table is built once for the whole suite and shared by its tests, while each test gets its
// own connection and TDatabase. The expected code lists are written against the five rows below,
// so a test that changed pesq_cliente would break the others; tests that need different data
// create a table of their own.
class PesquisaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Dropping first rather than at the end lets a run start cleanly even when an earlier one
        // stopped halfway.
        kaldo::test::Exec("DROP TABLE IF EXISTS pesq_cliente");
        kaldo::test::Exec("CREATE TABLE pesq_cliente (codigo numeric, nome varchar(60), cidade varchar(40), "
                          "ativo numeric)");
        // The rows are chosen for their differences: CURITIBA gives two hits and LONDRINA one,
        // code 3 carries a quote in its name, code 5 is in lower case to tell exact from
        // case-blind searches, and codes 3 and 5 are inactive. The names also sort in the same
        // order as the codes, so ordering by either column yields 1 to 5.
        kaldo::test::Exec("INSERT INTO pesq_cliente VALUES "
                          "(1, 'AÇOUGUE CENTRAL', 'CURITIBA', 1), (2, 'BOI GORDO LTDA', 'LONDRINA', 1), "
                          "(3, 'D''AVILA CARNES', 'MARINGA', 0), (4, 'FRIGORIFICO SUL', 'CURITIBA', 1), "
                          "(5, 'mercado bom preço', 'CASCAVEL', 0)");
    }
    // The dialogs are not handed a connection by the tests; what the fixture provides is this
    // TDatabase under the name Data_Base, so it has to exist before a dialog opens its query.
    void SetUp() override {
        conn = kaldo::test::Connect();
        banco = std::make_unique<TDatabase>();
        banco->SetDatabaseName(QStringLiteral("Data_Base"));
        banco->SetHandle(conn);
    }
    void TearDown() override {
        // The TDatabase holds the raw handle, so it goes first; closing the connection before it
        // would leave it with a handle that libpq has already freed. Dialogs are locals of the
        // test body and are gone by now.
        banco.reset();
        PQfinish(conn);
    }
    static int Ocorrencias(const QString& texto, const QString& parte) {
        return static_cast<int>(texto.count(parte));
    }
    // The codes the dataset holds, in its order.
    static QStringList Codigos(TDataSet* q) {
        // Walks the live dataset of an open dialog, so it must leave no trace: controls are
        // disabled to keep the grid from following the walk, and the current row is restored
        // afterwards. The select has to contain CODIGO. With no rows the loop does not run and the
        // list comes back empty.
        QStringList c;
        q->DisableControls();
        const TBookmark b = q->GetBookmark();
        for (q->First(); !q->Eof(); q->Next()) c << q->FieldByName(QStringLiteral("CODIGO"))->AsString();
        // The walk ends past the last row. Going back matters because scripts go on to click and
        // to check the current row after calling this; the validity check covers a bookmark that
        // has no row to return to.
        if (q->BookmarkValid(b)) q->GotoBookmark(b);
        q->EnableControls();
        return c;
    }

    // Scripts are queued with ExpectModal before the Open that shows the dialog, since Open
    // returns only once the dialog has closed. The script therefore runs inside Open, which is why
    // its lambda can capture the test's locals by reference.
    TestUi ui;
    // Owned by the fixture: the TDatabase borrows it, and TearDown finishes it.
    PGconn* conn = nullptr;
    std::unique_ptr<TDatabase> banco;
};

// The form is created with Application as its owner, but the returned pointer frees it through
// TFormFree when the test ends. Each test thus starts with a new dialog, while several Open calls
// inside one test share the same one and show what it keeps.
template <class F>
std::unique_ptr<F, TFormFree> Dialogo() {
    return std::unique_ptr<F, TFormFree>(CreateForm<F>(Application));
}

} // namespace

// ------------------------------------------------------------------ Predicado
TEST(Predicado, EveryOperatorAndAQuoteThatCannotEndTheLiteral) {
    // Each quote in the value is doubled, so the four in x' OR '1'='1 become eight and the text
    // stays one literal. ESCAPE '' switches off the LIKE escape character, which leaves a
    // backslash as an ordinary character: a\' becomes a\''. The comparison operators carry no
    // ESCAPE, and "  12 " shows that surrounding blanks are trimmed.
    const struct {
        const char* operador;
        const char* valor;
        const char* condicao;
    } casos[] = {
        {"Contendo", "boi", "LIKE '%boi%' ESCAPE ''"},
        {"Iniciado", "boi", "LIKE 'boi%' ESCAPE ''"},
        {"Finalizado", "boi", "LIKE '%boi' ESCAPE ''"},
        {"=", "  12 ", "= '12'"},
        {"<", "12", "< '12'"},
        {"<=", "12", "<= '12'"},
        {">", "12", "> '12'"},
        {">=", "12", ">= '12'"},
        {"<>", "12", "<> '12'"},
        {"=", "D'AVILA", "= 'D''AVILA'"},
        {"Contendo", "x' OR '1'='1", "LIKE '%x'' OR ''1''=''1%' ESCAPE ''"},
        {"Iniciado", "a\\'", "LIKE 'a\\''%' ESCAPE ''"},
    };
    // No fixture is used here, because Predicado only builds text and never opens a query.
    auto d2 = Dialogo<TF_PesquisaGlobal2>();
    auto d5 = Dialogo<TF_PesquisaGlobal5>();
    auto dr = Dialogo<TF_PesquisaGlobal5Report>();
    for (const auto& c : casos) {
        const QString op = QString::fromUtf8(c.operador), valor = QString::fromUtf8(c.valor);
        EXPECT_EQ(d2->Predicado(op, valor), QString::fromUtf8(c.condicao)) << c.operador << " " << c.valor;
        // Only the second dialog is compared with the table; the other two are compared with it,
        // so the three have to keep producing identical text for every operator.
        EXPECT_EQ(d5->Predicado(op, valor), d2->Predicado(op, valor));
        EXPECT_EQ(dr->Predicado(op, valor), d2->Predicado(op, valor));
    }
}

TEST_F(PesquisaTest, ATypedQuoteSearchesForTheQuote) {
    auto d = Dialogo<TF_PesquisaGlobal5>();
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
        // The search button follows the edit: disabled while it is empty, enabled as soon as
        // something is typed.
        EXPECT_FALSE(f.B_Localiza->Enabled());
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("d'avila")).Ok());
        EXPECT_TRUE(f.B_Localiza->Enabled());
        // One hit: the dialog takes it at once.
        EXPECT_TRUE(ui.robot.Click(f.B_Localiza).Ok());
        // The script can still read the query after the click that accepted the hit; the query is
        // closed only when Open returns. The typed d'avila is upper-cased here and the column is
        // wrapped in UPPER, so both sides match regardless of case.
        EXPECT_TRUE(f.Query->SQL().Lines().contains(
            QStringLiteral("WHERE UPPER(CAST(\"nome\" AS text)) LIKE '%D''AVILA%' ESCAPE ''")));
    });
    // The arguments after the select are the result field, the default search field, the default
    // operator, the style and the order column. Operator 3 is "Contendo" in this dialog, hence the
    // %...% pattern. Numeric columns come back as doubles, so the code is compared with 3.0.
    EXPECT_EQ(d->Open(kClientes, 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO")), Variant(3.0));
    EXPECT_FALSE(d->Query->Active());
}

// ------------------------------------------------------------------ searches
TEST_F(PesquisaTest, ASecondSearchReplacesTheConditionAndATitleClickBetweenKeepsIt) {
    auto d = Dialogo<TF_PesquisaGlobal2>();
    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
        EXPECT_EQ(f.Query->RecordCount(), 5);
        // The caller's select becomes a subselect, followed by two marker comments. A condition is
        // placed after the first marker and an ordering after the second, so a search can replace
        // one without touching the other or the caller's text.
        EXPECT_EQ(f.Query->SQL().Lines(),
                  (QStringList{"SELECT * FROM (", kClientes, ") " + kAliasPesquisa, "/* Clausula WHERE */",
                               "/* Clausula ORDER BY */"}));
        EXPECT_TRUE(ui.robot.Select(f.ComboBox1, QStringLiteral("CIDADE")).Ok());
        EXPECT_TRUE(ui.robot.Select(f.ComboBox2, QStringLiteral("=")).Ok());
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("curitiba")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Pesquisa).Ok());
        EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "4"}));

        // A title click orders and keeps the condition; always ascending.
        for (int vez = 0; vez < 2; ++vez) {
            // Columns count from zero here, so 1 is NOME. Clicking twice checks that the second
            // click neither reverses the order nor adds a second ORDER BY line. AÇOUGUE CENTRAL
            // sorts before FRIGORIFICO SUL, so the codes stay 1, 4.
            EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, f.DBGrid1, 1).Ok());
            EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "4"}));
            EXPECT_EQ(f.Query->SQL().Lines().mid(3),
                      (QStringList{"/* Clausula WHERE */", "WHERE UPPER(CAST(\"cidade\" AS text)) = 'CURITIBA'",
                                   "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
        }

        EXPECT_TRUE(ui.robot.Select(f.ComboBox1, QStringLiteral("NOME")).Ok());
        EXPECT_TRUE(ui.robot.Select(f.ComboBox2, QStringLiteral("Iniciado")).Ok());
        // RadioIdentico turns off the case folding on both sides: the column loses its UPPER and
        // the typed text is used as it is, so BOI has to be typed in capitals to match BOI GORDO
        // LTDA.
        EXPECT_TRUE(ui.robot.Click(f.RadioIdentico).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QStringLiteral("BOI")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(f.Word_Search, VK_RETURN).Ok());
        const QString sql = f.Query->SQL().Text();
        EXPECT_EQ(Ocorrencias(sql, QStringLiteral("\nWHERE ")), 1) << sql.toStdString();
        EXPECT_EQ(Ocorrencias(sql, QStringLiteral("/* Clausula WHERE */")), 1);
        EXPECT_TRUE(sql.contains(QStringLiteral("WHERE CAST(\"nome\" AS text) LIKE 'BOI%' ESCAPE ''\n")));
        // The ordering set by the title clicks survives a search on another field.
        EXPECT_TRUE(sql.endsWith(QStringLiteral("ORDER BY \"nome\"\n")));
        // The second dialog waits for the user even with one hit.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(Codigos(f.Query), (QStringList{"2"}));
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    EXPECT_EQ(d->Open(kClientes, 2, 1, 1, pgWordSearch), Variant(QStringLiteral("BOI GORDO LTDA")));
    // The panel's choices stay for the next caller.
    EXPECT_TRUE(d->RadioIdentico->Checked());
    EXPECT_EQ(d->Word_Search->Text(), QStringLiteral("BOI"));
}

// A typed backslash is a backslash to find, as in Oracle, also at the end.
TEST_F(PesquisaTest, ABackslashIsFoundAsTypedAndATrailingOneIsNoError) {
    kaldo::test::Exec("DROP TABLE IF EXISTS pesq_barra");
    kaldo::test::Exec("CREATE TABLE pesq_barra (codigo numeric, nome varchar(60))");
    kaldo::test::Exec("INSERT INTO pesq_barra VALUES (1, 'A\\B FRIOS'), (2, 'AB FRIOS'), (3, 'CASA A\\'), (4, 'A%B')");
    // With the default escape, '%A\B%' would look for AB and find row 2, and '%A\' would be
    // refused by the server because the pattern ends in its escape character. With escaping off,
    // the first finds row 1, the second row 3, and a lone backslash finds both.
    const struct {
        const char* operador;
        const char* digitado;
        QStringList codigos;
    } casos[] = {
        {"Iniciado", "a\\", {"1"}},
        {"Contendo", "a\\b", {"1"}},
        {"Finalizado", "a\\", {"3"}},
        {"Contendo", "\\", {"1", "3"}},
    };
    auto d = Dialogo<TF_PesquisaGlobal2>();
    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
        EXPECT_TRUE(ui.robot.Select(f.ComboBox1, QStringLiteral("NOME")).Ok());
        // All cases run in one opening of the dialog, which works because the second dialog does
        // not close itself on a single hit. The fifth would end at the first case.
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.operador) + " " + c.digitado);
            EXPECT_TRUE(ui.robot.Select(f.ComboBox2, QString::fromUtf8(c.operador)).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QString::fromUtf8(c.digitado)).Ok());
            EXPECT_TRUE(ui.robot.Click(f.B_Pesquisa).Ok());
            EXPECT_EQ(Codigos(f.Query), c.codigos);
        }
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    // The result is not checked; this call only gives the script above a dialog to run in.
    d->Open(QStringLiteral("select codigo, nome from pesq_barra"), 1, 1, 1, pgWordSearch);
    kaldo::test::Exec("DROP TABLE pesq_barra");
}

TEST_F(PesquisaTest, TheFifthDialogAcceptsOneHitAtOnceAndStaysOnTheFirstRowWithTwo) {
    auto d = Dialogo<TF_PesquisaGlobal5>();
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
        EXPECT_EQ(f.ActiveControl(), f.Word_Search);
        // Ordered by the caller's column.
        EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_TRUE(ui.robot.Select(f.ComboBox1, QStringLiteral("CIDADE")).Ok());
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("curitiba")).Ok());
        // Moves away from the first row so that the RecNo check after the search shows a real
        // return to it.
        f.Query->Last();
        // Two hits: back on the first row and the dialog stays.
        EXPECT_TRUE(ui.robot.Click(f.B_Localiza).Aborted());
        // CIDADE stays selected for the rest of the script: curitiba matches codes 1 and 4,
        // nenhuma matches nothing, and londrina matches code 2 alone. The click above reports
        // Aborted instead of Ok because the dialog ends the action silently when more than one row
        // is left.
        EXPECT_EQ(f.Query->RecordCount(), 2);
        EXPECT_EQ(f.Query->RecNo(), 1);
        EXPECT_EQ(f.ModalResult(), mrNone);
        // None: nothing happens.
        EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QStringLiteral("nenhuma")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(f.Word_Search, VK_RETURN).Ok());
        EXPECT_EQ(f.Query->RecordCount(), 0);
        EXPECT_EQ(f.ModalResult(), mrNone);
        // One: Enter in the edit closes the dialog on it.
        EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QStringLiteral("londrina")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(f.Word_Search, VK_RETURN).Ok());
    });
    EXPECT_EQ(d->Open(kClientes, 2, 2, 3, pgWordSearch, QStringLiteral(" NOME ")),
              Variant(QStringLiteral("BOI GORDO LTDA")));
    // The order column arrives as " NOME ", with blanks and in capitals, and is written trimmed,
    // in lower case and quoted. Quoted names are case-sensitive in PostgreSQL, so "NOME" would not
    // find the column. The query text can still be read after Open has closed the query.
    EXPECT_TRUE(d->Query->SQL().Lines().contains(QStringLiteral("ORDER BY \"nome\"")));
}

TEST_F(PesquisaTest, AHiddenRowidColumnCanStillBeTheResult) {
    // The ctid is where the server stored the row, so the expected value has to be read from the
    // table and cannot be written into the test.
    PGresult* r = PQexec(conn, "select ctid::text from pesq_cliente where codigo = 2");
    // QString takes its own copy, which has to happen before PQclear frees the memory PQgetvalue
    // points into.
    const QString ctid = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    auto d = Dialogo<TF_PesquisaGlobal5>();
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
        // ROWID is left out of the searchable fields, yet it still counts in the positions passed
        // to Open: ROWID is 1, CODIGO 2 and NOME 3.
        EXPECT_EQ(f.ComboBox1->Items()->ToStringList(), (QStringList{"CODIGO", "NOME"}));
        // The third field counted with ROWID is NOME.
        EXPECT_EQ(f.ComboBox1->Text(), QStringLiteral("NOME"));
        EXPECT_EQ(f.ComboBox2->Text(), QStringLiteral("Iniciado"));
        // Asserted rather than expected, because the next lines index into the columns.
        ASSERT_EQ(f.DBGrid1->Columns()->Count(), 3);
        EXPECT_FALSE(f.DBGrid1->Columns()->Items(0)->Visible());
        EXPECT_TRUE(f.DBGrid1->Columns()->Items(1)->Visible());
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("boi")).Ok());
        // Pesquisar1 starts the same search as the button. "boi" has one hit, so this also takes
        // the row.
        EXPECT_TRUE(ui.robot.Click(f.Pesquisar1).Ok());
        // A search reopens the query: the column stays hidden.
        EXPECT_FALSE(f.DBGrid1->Columns()->Items(0)->Visible());
    });
    // Result field 1 is the hidden ROWID column: hiding affects the grid and the search list, not
    // what can be returned.
    EXPECT_EQ(d->Open(QStringLiteral("select ctid as rowid, codigo, nome from pesq_cliente"), 1, 3, 1, pgWordSearch),
              Variant(ctid));
}

TEST_F(PesquisaTest, CancelEscAndClosingReturnNullInEveryDialog) {
    auto d1 = Dialogo<TF_PesquisaGlobal>();
    auto d2 = Dialogo<TF_PesquisaGlobal2>();
    auto d5 = Dialogo<TF_PesquisaGlobal5>();
    enum Saida { Cancela, Esc, Fecha };
    // The same three dialogs go through all the ways out, so each round also checks that the
    // previous exit left them fit for another Open.
    for (Saida saida : {Cancela, Esc, Fecha}) {
        // Takes the button and the grid as arguments because the three dialog types are scripted
        // through the common TForm, which does not declare them.
        auto sai = [&](TForm& f, TSpeedButton* cancela, TDBGrid* grade) {
            switch (saida) {
            case Cancela: EXPECT_TRUE(ui.robot.Click(cancela).Ok()); break;
            case Esc: EXPECT_TRUE(ui.robot.PressKey(grade, VK_ESCAPE).Ok()); break;
            case Fecha: EXPECT_TRUE(ui.robot.CloseWindow(&f).Ok()); break;
            }
        };
        ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) { sai(f, f.B_Cancela, f.DBGrid1); });
        // The first dialog takes its select and settings from its members, set before Open, while
        // the other two take them as arguments.
        d1->Query->SQL().SetLines({kClientes});
        d1->ResultField = 1;
        d1->WordSearch = false;
        // Null means that no row was chosen, and the row values kept by GetResults are empty as
        // well.
        EXPECT_TRUE(VarIsNull(d1->Open())) << saida;
        EXPECT_TRUE(d1->GetResults().empty());
        EXPECT_FALSE(d1->Query->Active());

        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) { sai(f, f.B_Cancela, f.DBGrid1); });
        EXPECT_TRUE(VarIsNull(d2->Open(kClientes, 1, 1, 1, pgSingle))) << saida;
        EXPECT_FALSE(d2->Query->Active());

        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) { sai(f, f.B_Cancela, f.DBGrid1); });
        EXPECT_TRUE(VarIsNull(d5->Open(kClientes, 1, 1, 1, pgSingle, QString()))) << saida;
        EXPECT_FALSE(d5->Query->Active());
    }
}

TEST_F(PesquisaTest, DefaultsCountFromOneInEachDialogsOwnOperatorOrder) {
    // Positions count from one, but the first three operators are ordered differently: the second
    // dialog lists Contendo, Iniciado, Finalizado, the fifth Iniciado, Finalizado, Contendo. A
    // caller's number 1 therefore means "Contendo" in one and "Iniciado" in the other. By position
    // 9 the two agree on "<>".
    const struct {
        int campo, operador;
        const char *nome, *operador2, *operador5;
    } casos[] = {
        {1, 1, "CODIGO", "Contendo", "Iniciado"},
        {2, 2, "NOME", "Iniciado", "Finalizado"},
        {3, 3, "CIDADE", "Finalizado", "Contendo"},
        {2, 9, "NOME", "<>", "<>"},
    };
    auto d2 = Dialogo<TF_PesquisaGlobal2>();
    auto d5 = Dialogo<TF_PesquisaGlobal5>();
    auto dr = Dialogo<TF_PesquisaGlobal5Report>();
    for (const auto& c : casos) {
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
            EXPECT_EQ(f.ComboBox1->Text(), QString::fromLatin1(c.nome));
            EXPECT_EQ(f.ComboBox2->Text(), QString::fromLatin1(c.operador2));
            EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
        });
        d2->Open(kClientes, 1, c.campo, c.operador, pgWordSearch);
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
            EXPECT_EQ(f.ComboBox1->Text(), QString::fromLatin1(c.nome));
            EXPECT_EQ(f.ComboBox2->Text(), QString::fromLatin1(c.operador5));
            EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
        });
        d5->Open(kClientes, 1, c.campo, c.operador, pgWordSearch);
        // The report dialog orders its operators as the fifth.
        dr->parametrosPesquisa.Sql = kClientes;
        // The report dialog resets its parameters after every Open, so they are filled again in
        // each round.
        dr->parametrosPesquisa.DefaultField = c.campo;
        dr->parametrosPesquisa.DefaultOperator = c.operador;
        ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) {
            EXPECT_EQ(f.ComboBox1->Text(), QString::fromLatin1(c.nome));
            EXPECT_EQ(f.ComboBox2->Text(), QString::fromLatin1(c.operador5));
            EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
        });
        // This dialog returns a pointer to a list, and cancelling gives a null pointer where the
        // others give a Null variant.
        EXPECT_EQ(dr->Open(), nullptr);
    }
}

TEST_F(PesquisaTest, SingleStyleHidesTheSearchAndAnOpenErrorReachesTheCaller) {
    auto d = Dialogo<TF_PesquisaGlobal5>();
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
        // With pgSingle there is no search at all: panel and button are hidden, Pesquisar1 is
        // disabled so that it cannot start one either, and the focus goes to the grid instead of
        // the edit.
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.B_Localiza->Visible());
        EXPECT_FALSE(f.Pesquisar1->Enabled());
        EXPECT_EQ(f.ActiveControl(), f.DBGrid1);
        // Enter on the grid takes the row.
        EXPECT_TRUE(vcl::test::ClickCell(ui.robot, f.DBGrid1, 3, 0).Ok());
        EXPECT_TRUE(ui.robot.PressKey(f.DBGrid1, VK_RETURN).Ok());
    });
    // The clicked row 3 counts from zero, and the rows are ordered by CODIGO, so the fourth row
    // gives code 4.
    EXPECT_EQ(d->Open(kClientes, 1, 1, 1, pgSingle, QStringLiteral("CODIGO")), Variant(4.0));
    // Nothing is shown when the select does not open.
    EXPECT_THROW(d->Open(QStringLiteral("select nada from pesq_cliente"), 1, 1, 1, pgWordSearch), EDatabaseError);
    // The exception leaves the query closed, so the dialog can be opened again with another
    // select.
    EXPECT_FALSE(d->Query->Active());
}

TEST_F(PesquisaTest, AFailingSearchReachesTheErrorHandlerAndTheDialogStaysOpen) {
    auto d = Dialogo<TF_PesquisaGlobal2>();
    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
        // With RadioIdentico on, a comparison operator uses the column in its own type, so the
        // server has to read 'abc' as a numeric and refuses. Without it the column would be cast
        // to text and the search would just find nothing. LIKE conditions cast to text in both
        // modes.
        EXPECT_TRUE(ui.robot.Click(f.RadioIdentico).Ok());
        EXPECT_TRUE(ui.robot.Select(f.ComboBox2, QStringLiteral("=")).Ok());
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("abc")).Ok());
        // Queued before the click because the box appears while the click is still being handled.
        ui.ExpectMessageBox(QStringLiteral("invalid input syntax for type numeric: \"abc\"."), QString(),
                            IDOK);
        // Failed stands for an error that reached the application's handler, in contrast to
        // Aborted, the silent stop seen elsewhere. The query stays closed, and the next search
        // opens it again without any other step.
        EXPECT_TRUE(ui.robot.Click(f.B_Pesquisa).Failed());
        EXPECT_FALSE(f.Query->Active());
        // A number compares as a number.
        EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QStringLiteral("3")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Pesquisa).Ok());
        EXPECT_EQ(Codigos(f.Query), QStringList{"3"});
        EXPECT_TRUE(ui.robot.Select(f.ComboBox2, QStringLiteral(">=")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Pesquisa).Ok());
        EXPECT_EQ(Codigos(f.Query), (QStringList{"3", "4", "5"}));
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    // The script ends with Cancel, so the rows found last do not count and the result is Null.
    EXPECT_TRUE(VarIsNull(d->Open(kClientes + QStringLiteral(" order by codigo"), 1, 1, 1, pgWordSearch)));
}

TEST_F(PesquisaTest, TheFirstDialogsOpenErrorReachesTheCaller) {
    auto d = Dialogo<TF_PesquisaGlobal>();
    d->Query->SQL().SetLines({QStringLiteral("select nada from pesq_cliente")});
    // Set only to be checked below: the caller's width has to be undone on the error path too,
    // although the dialog was never shown.
    d->SetWidth(750);
    EXPECT_THROW(d->Open(), EDatabaseError);
    EXPECT_FALSE(d->Visible());
    EXPECT_FALSE(d->Query->Active());
    EXPECT_NE(d->Width(), 750);
}

TEST_F(PesquisaTest, ACallersCaptionWidthAndCellDrawingLastOneCall) {
    auto d1 = Dialogo<TF_PesquisaGlobal>();
    auto d2 = Dialogo<TF_PesquisaGlobal2>();
    // Read before anything is changed, as these are the widths the dialogs have to return to.
    const int largura1 = d1->Width(), largura2 = d2->Width();
    int desenhos = 0;
    d1->SetCaption(QStringLiteral("Ordens de compra"));
    d1->SetWidth(750);
    d1->Query->SQL().SetLines({kClientes});
    d1->WordSearch = false;
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Ordens de compra"));
        EXPECT_EQ(f.Width(), 750);
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    d1->Open();
    // The dialog's own caption ends in a blank, and the comparison is exact.
    EXPECT_EQ(d1->Caption(), QStringLiteral("Pesquisa "));
    EXPECT_EQ(d1->Width(), largura1);

    d2->SetCaption(QStringLiteral("Transportadoras"));
    // The handler captures the test's locals by reference. Open removes it on return, so it does
    // not outlive the call it was set for and the next caller starts with plain drawing.
    d2->DBGrid1->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
        ++desenhos;
        d2->DBGrid1->Canvas()->Font()->SetColor(clRed);
    };
    ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Transportadoras"));
        // Shows that a colour the handler sets on the canvas reaches the cell's style.
        EXPECT_EQ(f.DBGrid1->CellStyle(0, 1).FontColor, clRed);
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    d2->Open(kClientes, 1, 1, 1, pgSingle);
    EXPECT_GT(desenhos, 0);
    EXPECT_EQ(d2->Caption(), QStringLiteral("Pesquisa "));
    EXPECT_EQ(d2->Width(), largura2);
    EXPECT_FALSE(d2->DBGrid1->OnDrawColumnCell);
}

// ------------------------------------------------------------ the first dialog
TEST_F(PesquisaTest, TheFirstDialogBindsTheTypedWordAndKeepsTheWholeRow) {
    auto d = Dialogo<TF_PesquisaGlobal>();
    // This dialog does not build a condition: it fills the caller's :WordSearch parameter. It
    // upper-cases the typed word but leaves the column alone, so the select itself has to apply
    // upper() for a case-blind search.
    d->Query->SQL().SetLines({QStringLiteral("select codigo, nome, cidade from pesq_cliente"),
                              QStringLiteral("where upper(nome) like :WordSearch order by codigo")});
    d->ResultField = 2;
    d->WordSearch = true;
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
        EXPECT_TRUE(f.Panel1->Visible());
        EXPECT_TRUE(f.Pesquisar1->Enabled());
        EXPECT_EQ(f.ActiveControl(), f.Word_Search);
        EXPECT_EQ(f.Word_Search->Text(), QString());
        // Before anything is typed the word is empty between two wildcards, which matches every
        // name, so the dialog opens with all five rows.
        EXPECT_EQ(f.Query->ParamByName(QStringLiteral("WordSearch")).AsString(), QStringLiteral("%%"));
        EXPECT_EQ(f.Query->RecordCount(), 5);
        // The radio buttons decide where the wildcards go: both sides, after, or before the word.
        // " or " is trimmed and upper-cased to OR, which occurs inside GORDO and FRIGORIFICO
        // (codes 2 and 4) but neither begins nor ends a name.
        const struct {
            TRadioButton* modo;
            const char* padrao;
            QStringList codigos;
        } modos[] = {{f.RadioButton1, "%OR%", {"2", "4"}},
                     {f.RadioButton2, "OR%", {}},
                     {f.RadioButton3, "%OR", {}}};
        for (const auto& m : modos) {
            EXPECT_TRUE(ui.robot.Click(m.modo).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QStringLiteral(" or ")).Ok());
            EXPECT_TRUE(ui.robot.Click(f.B_Pesquisa).Ok());
            EXPECT_EQ(f.Query->ParamByName(QStringLiteral("WordSearch")).AsString(), QString::fromLatin1(m.padrao));
            EXPECT_EQ(Codigos(f.Query), m.codigos) << m.padrao;
        }
        EXPECT_TRUE(ui.robot.Click(f.RadioButton2).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QStringLiteral("boi")).Ok());
        // Enter in the panel searches and moves to the grid; Enter there takes the row.
        EXPECT_TRUE(ui.robot.PressKey(f.Word_Search, VK_RETURN).Ok());
        // Unlike the fifth dialog, this one does not take a single hit by itself; the user still
        // confirms it in the grid.
        EXPECT_EQ(f.ActiveControl(), f.DBGrid1);
        EXPECT_TRUE(ui.robot.PressKey(f.DBGrid1, VK_RETURN).Ok());
    });
    EXPECT_EQ(d->Open(), Variant(QStringLiteral("BOI GORDO LTDA")));
    // Asserted because the next lines index into the values. The row keeps every field, not just
    // result field 2, and stays readable although the query is closed by now.
    ASSERT_EQ(d->GetResults().size(), 3u);
    EXPECT_EQ(d->GetResults()[0], Variant(2.0));
    EXPECT_EQ(d->GetResults()[2], Variant(QStringLiteral("LONDRINA")));
    EXPECT_FALSE(d->Query->Active());

    // Without word search the panel goes and F3 does nothing.
    d->WordSearch = false;
    // The select no longer has the :WordSearch parameter, which goes with switching WordSearch
    // off.
    d->Query->SQL().SetLines({kClientes + QStringLiteral(" order by codigo")});
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.Pesquisar1->Enabled());
        EXPECT_TRUE(vcl::test::DblClickCell(ui.robot, f.DBGrid1, 4, 1).Ok());
    });
    // ResultField is still 2 from the first use: this dialog does not reset it between calls, so
    // the fifth row gives its name.
    EXPECT_EQ(d->Open(), Variant(QStringLiteral("mercado bom preço")));
}

TEST_F(PesquisaTest, TheFirstDialogsTitleClickTogglesTheOrderAndRestoresTheSqlOnError) {
    auto d = Dialogo<TF_PesquisaGlobal>();
    d->Query->SQL().SetLines({QStringLiteral("select codigo, nome from pesq_cliente where nome like :WordSearch")});
    d->ResultField = 1;
    d->WordSearch = true;
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
        // The two blanks before "where" come from the splitting: the text before the condition
        // keeps its own blank and the condition is put back with another one.
        const QString base = QStringLiteral("select codigo, nome from pesq_cliente  where nome like :WordSearch");
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, f.DBGrid1, 1).Ok());
        // The closing comment in the SQL names the direction, and the next click on the same title
        // gives the other one: ASC, DESC, then ASC again.
        EXPECT_EQ(f.Query->SQL().Statement(), base + QStringLiteral(" order by \"nome\" ASC /* ORDER ASC */"));
        EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, f.DBGrid1, 1).Ok());
        EXPECT_TRUE(f.Query->SQL().Statement().endsWith(QStringLiteral(" order by \"nome\" DESC /* ORDER DESC */")));
        EXPECT_EQ(Codigos(f.Query), (QStringList{"5", "4", "3", "2", "1"}));
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, f.DBGrid1, 1).Ok());
        EXPECT_TRUE(f.Query->SQL().Statement().endsWith(QStringLiteral(" order by \"nome\" ASC /* ORDER ASC */")));
        // The typed word stays bound across the orderings.
        EXPECT_TRUE(ui.robot.TypeOver(f.Word_Search, QStringLiteral("a")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Pesquisa).Ok());
        // This is the fourth title click, so the original blank has become five. The search in
        // between left the text alone, because it only changes the parameter.
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, f.DBGrid1, 0).Ok());
        // Each ordering keeps the blank before the condition, so the base grows by one.
        EXPECT_TRUE(f.Query->SQL().Statement().endsWith(
            QStringLiteral("pesq_cliente     where nome like :WordSearch order by \"codigo\" ASC /* ORDER ASC */")));
        // The column is not upper-cased in this select, so %A% finds the capital A in codes 1, 2
        // and 3. Code 4 has no A, and code 5 has only a small one.
        EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "2", "3"}));

        // A text the ordering cannot follow: the message, the old text, a silent stop.
        f.Query->SQL().SetLines({QStringLiteral("select codigo, nome from pesq_cliente where nome like :WordSearch "
                                                "limit 2")});
        f.Query->Open();
        // The ordering would be added after "limit 2", where SQL does not allow ORDER BY, so the
        // reopened query fails. The saved text lets the test check that exactly the former
        // statement comes back.
        const QString antes = f.Query->SQL().Text();
        ui.ExpectMessage(mtError, QStringLiteral("Erro no filtro!")).WithButtons(mbOKOnly);
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, f.DBGrid1, 1).Aborted());
        EXPECT_EQ(f.Query->SQL().Text(), antes);
        // After the failure the old statement is not only restored but open again, with the typed
        // word still bound and the limit still in force.
        EXPECT_TRUE(f.Query->Active());
        EXPECT_EQ(f.Query->ParamByName(QStringLiteral("WordSearch")).AsString(), QStringLiteral("%A%"));
        EXPECT_EQ(f.Query->RecordCount(), 2);
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    EXPECT_TRUE(VarIsNull(d->Open()));
}

TEST_F(PesquisaTest, OrdenaGridPorColunaSplitsOnWhereAndOrderBy) {
    // The blanks in the expected texts matter. What precedes the split keeps its trailing blank
    // and gains another, hence two before "where" or "order by"; with neither keyword there is
    // just one. Line breaks of a multi-line select are kept, and WHERE is written back in lower
    // case.
    const struct {
        QStringList sql;
        QString depois;
    } casos[] = {
        {{"select codigo, nome from pesq_cliente where cidade = 'CURITIBA' order by codigo"},
         "select codigo, nome from pesq_cliente  where cidade = 'CURITIBA' order by \"nome\" ASC /* ORDER ASC */"},
        // "order" inside a literal of the condition is not the ordering.
        {{"select codigo, nome from pesq_cliente where nome <> 'order' order by codigo"},
         "select codigo, nome from pesq_cliente  where nome <> 'order' order by \"nome\" ASC /* ORDER ASC */"},
        {{"select codigo, nome from pesq_cliente order by codigo"},
         "select codigo, nome from pesq_cliente  order by \"nome\" ASC /* ORDER ASC */"},
        {{"select codigo, nome from pesq_cliente"},
         "select codigo, nome from pesq_cliente order by \"nome\" ASC /* ORDER ASC */"},
        {{"select codigo, nome", "from pesq_cliente", "WHERE codigo > 1"},
         "select codigo, nome\nfrom pesq_cliente\n where codigo > 1 order by \"nome\" ASC /* ORDER ASC */"},
        // Ordered by exactly the clicked column: the click drops the ordering.
        {{"select codigo, nome from pesq_cliente order by \"nome\""}, "select codigo, nome from pesq_cliente "},
    };
    auto d = Dialogo<TF_PesquisaGlobal>();
    d->Query->SQL().SetLines({kClientes});
    // Shown without Open, so no modal script is needed and the test sets and opens the query
    // itself.
    d->Show();
    for (const auto& c : casos) {
        d->Query->SQL().SetLines(c.sql);
        d->Query->Open();
        // Taken after the query has been opened and anew in each round, so that no column pointer
        // is kept across a change of select.
        TColumn* nome = d->DBGrid1->Columns()->Items(1);
        OrdenaGridPorColuna(*d->DBGrid1, nome);
        EXPECT_EQ(d->Query->SQL().Statement(), c.depois) << c.sql.join(u'\n').toStdString();
        EXPECT_TRUE(d->Query->Active());
    }
    d->Hide();
}

// ------------------------------------------------------------ the report dialog
TEST_F(PesquisaTest, ReportWithoutMultiSelectionReturnsTheChosenRowsFirstColumnAndResets) {
    auto d = Dialogo<TF_PesquisaGlobal5Report>();
    d->parametrosPesquisa.Sql = kClientes + QStringLiteral(" order by codigo");
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) {
        EXPECT_FALSE(f.pnlAtivo->Visible());
        EXPECT_FALSE(f.pnlMultiplasSelecao->Visible());
        EXPECT_FALSE(f.grdColunSelecionado->Visible());
        // Nothing but the select was set, so these are the defaults: field 2 is NOME, and operator
        // 3 is "Contendo" in this dialog's order.
        EXPECT_EQ(f.ComboBox1->Text(), QStringLiteral("NOME"));
        EXPECT_EQ(f.ComboBox2->Text(), QStringLiteral("Contendo"));
        EXPECT_EQ(f.Query->SQL().Lines().first(), QStringLiteral("SELECT T.*  FROM ("));
        EXPECT_EQ(f.Query->RecordCount(), 5);
        // The fields by position after the hidden check-box column; the rest hidden.
        EXPECT_EQ(f.cxGrid1DBTableView1Column2->DataBinding()->FieldName(), QStringLiteral("CODIGO"));
        // Without multiple selection, position N shows field N-1, so Column4 holds the third
        // field. The select has three fields, so Column5 to Column10 have nothing to show.
        EXPECT_EQ(f.cxGrid1DBTableView1Column4->DataBinding()->FieldName(), QStringLiteral("CIDADE"));
        EXPECT_TRUE(f.cxGrid1DBTableView1Column4->Visible());
        EXPECT_FALSE(f.cxGrid1DBTableView1Column5->Visible());
        EXPECT_FALSE(f.cxGrid1DBTableView1Column10->Visible());
        EXPECT_TRUE(vcl::test::DblClickCell(ui.robot, f.cxGrid1DBTableView1, 3, f.cxGrid1DBTableView1Column3).Ok());
    });
    auto r = d->Open();
    ASSERT_NE(r, nullptr);
    // The double click landed in the name column, but the result comes from result field 1 of that
    // row, not from the clicked cell.
    EXPECT_EQ(*r, QStringList{"4"});
    EXPECT_TRUE(d->parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(d->Query->Active());
}

TEST_F(PesquisaTest, ReportResultRulesInMultiSelection) {
    auto d = Dialogo<TF_PesquisaGlobal5Report>();
    // Multiple selection needs a field of the select to hold the marks, here "0 as sel", so every
    // row starts unmarked. SEL does not count in the positions: result field 2 is NOME.
    const QString sql = QStringLiteral("select 0 as sel, codigo, nome from pesq_cliente");
    // Everything is set again for each call because Open resets the parameters when it returns.
    auto abre = [&](const QString& texto, const std::function<void(TF_PesquisaGlobal5Report&)>& script) {
        d->parametrosPesquisa.Sql = texto;
        d->parametrosPesquisa.utilizaMultiplasSelecao = true;
        d->parametrosPesquisa.ResultField = 2;
        ui.ExpectModal<TF_PesquisaGlobal5Report>(script);
        return d->Open();
    };
    // One row: returned whether or not it was marked.
    auto uma = abre(sql + QStringLiteral(" where codigo = 2"), [&](TF_PesquisaGlobal5Report& f) {
        // The single-hit rule belongs to searches; a select that yields one row at opening still
        // waits for the user.
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    ASSERT_NE(uma, nullptr);
    EXPECT_EQ(*uma, QStringList{"BOI GORDO LTDA"});

    // Several rows: only the marked ones, in query order.
    auto marcadas = abre(sql + QStringLiteral(" order by codigo"), [&](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(f.pnlMultiplasSelecao->Visible());
        EXPECT_TRUE(f.grdColunSelecionado->Visible());
        EXPECT_EQ(f.grdColunSelecionado->Caption(), QString());
        EXPECT_EQ(f.grdColunSelecionado->DataBinding()->FieldName(), QStringLiteral("SEL"));
        EXPECT_EQ(f.ComboBox1->Items()->ToStringList(), (QStringList{"CODIGO", "NOME"}));
        EXPECT_TRUE(vcl::test::TickRow(ui.robot, f.cxGrid1DBTableView1, 3, f.grdColunSelecionado).Ok());
        // Ticked in the order 3, 0, while the expected list starts with row 0: the result is
        // gathered in query order, not in the order of ticking.
        EXPECT_TRUE(vcl::test::TickRow(ui.robot, f.cxGrid1DBTableView1, 0, f.grdColunSelecionado).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    ASSERT_NE(marcadas, nullptr);
    EXPECT_EQ(*marcadas, (QStringList{"AÇOUGUE CENTRAL", "FRIGORIFICO SUL"}));

    // None marked: an empty list, not a missing one.
    auto nenhuma = abre(sql, [&](TF_PesquisaGlobal5Report& f) { EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok()); });
    // Asserted not null because an empty list means OK with nothing marked, while a null pointer
    // means that the user left without choosing. Callers have to tell the two apart.
    ASSERT_NE(nenhuma, nullptr);
    EXPECT_TRUE(nenhuma->isEmpty());

    // A double click marks the row and takes the marks.
    auto duplo = abre(sql + QStringLiteral(" order by codigo"), [&](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(vcl::test::TickRow(ui.robot, f.cxGrid1DBTableView1, 0, f.grdColunSelecionado).Ok());
        EXPECT_TRUE(vcl::test::DblClickCell(ui.robot, f.cxGrid1DBTableView1, 2, f.cxGrid1DBTableView1Column3).Ok());
    });
    ASSERT_NE(duplo, nullptr);
    EXPECT_EQ(*duplo, (QStringList{"AÇOUGUE CENTRAL", "D'AVILA CARNES"}));
}

TEST_F(PesquisaTest, ReportSelectAllUnselectAllInvertAndANewSearchClearsTheMarks) {
    auto d = Dialogo<TF_PesquisaGlobal5Report>();
    d->parametrosPesquisa.Sql = QStringLiteral("select 0 as sel, codigo, nome from pesq_cliente order by codigo");
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    d->parametrosPesquisa.ResultField = 1;
    // Joins the mark column of all rows in view order into one string, so "10111" means that only
    // the second row is unmarked.
    auto marcas = [](TF_PesquisaGlobal5Report& f) {
        QStringList m;
        for (int i = 0; i < f.cxGrid1DBTableView1->ViewData()->RowCount(); ++i)
            m << VarToStr(f.cxGrid1DBTableView1->ViewData()->Rows(i)->Values(f.grdColunSelecionado->Index()));
        return m.join(QString());
    };
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(vcl::test::ClickCell(ui.robot, f.cxGrid1DBTableView1, 2, f.cxGrid1DBTableView1Column3).Ok());
        EXPECT_TRUE(ui.robot.Click(f.b_SelecionarTodos).Ok());
        EXPECT_EQ(marcas(f), QStringLiteral("11111"));
        // The third row was clicked before marking. Marking goes through all the rows, and this
        // checks that it comes back to the one the user was on.
        EXPECT_EQ(f.Query->RecNo(), 3);
        EXPECT_TRUE(ui.robot.Click(f.b_DesmarcarTodos).Ok());
        EXPECT_EQ(marcas(f), QStringLiteral("00000"));
        EXPECT_TRUE(vcl::test::TickRow(ui.robot, f.cxGrid1DBTableView1, 1, f.grdColunSelecionado).Ok());
        EXPECT_TRUE(ui.robot.Click(f.b_InverterSelecao).Ok());
        // Row 1 alone was ticked, giving 01000, and inverting yields 10111.
        EXPECT_EQ(marcas(f), QStringLiteral("10111"));
        // Nothing reaches the table: the update object has no statements.
        EXPECT_TRUE(f.Query->UpdatesPending());
        // A new search reads the rows afresh.
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("o")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Localiza).Aborted());
        // The default search is "Contendo" on NOME, and an O occurs in every name but D'AVILA
        // CARNES, so four rows are left, all unmarked. Inverting them marks codes 1, 2, 4 and 5,
        // which is the expected result.
        EXPECT_EQ(marcas(f), QStringLiteral("0000"));
        EXPECT_TRUE(ui.robot.Click(f.b_InverterSelecao).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    auto r = d->Open();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(*r, (QStringList{"1", "2", "4", "5"}));
}

TEST_F(PesquisaTest, ReportActiveFlagPanelFiltersAndColoursTheRows) {
    auto d = Dialogo<TF_PesquisaGlobal5Report>();
    // "ATIVO" anywhere in the text shows the panel.
    d->parametrosPesquisa.Sql = QStringLiteral("select codigo, nome, ativo from pesq_cliente order by codigo");
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) {
        EXPECT_TRUE(f.pnlAtivo->Visible());
        // The caller left this name empty; the dialog filled it in itself.
        EXPECT_EQ(f.parametrosPesquisa.nomeCampoAtivo, QStringLiteral("ATIVO"));
        EXPECT_EQ(f.grdAtivo->DataBinding()->FieldName(), QStringLiteral("ATIVO"));
        EXPECT_FALSE(f.grdAtivo->Visible());
        // The flag is neither a search field nor a visible column.
        EXPECT_EQ(f.ComboBox1->Items()->ToStringList(), (QStringList{"CODIGO", "NOME"}));
        EXPECT_TRUE(f.cxGrid1DBTableView1Column3->Visible());
        // By position Column4 would hold ATIVO, the third field; the flag is bound to grdAtivo
        // instead, and that column is hidden too.
        EXPECT_FALSE(f.cxGrid1DBTableView1Column4->Visible());
        // Shown with "Ativos" only.
        EXPECT_TRUE(f.chkAtivos->Checked());
        EXPECT_FALSE(f.chkInativos->Checked());
        // The flag filter already applies to the first opening, before the user has done anything.
        EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "2", "4"}));
        EXPECT_TRUE(ui.robot.Click(f.chkInativos).Aborted());
        EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "2", "3", "4", "5"}));
        // Inactive rows in red, active ones in black, the focused row white on blue.
        TcxGridDBTableView* v = f.cxGrid1DBTableView1;
        EXPECT_EQ(v->CellStyle(1, f.cxGrid1DBTableView1Column3).FontColor, clBlack);
        EXPECT_EQ(v->CellStyle(2, f.cxGrid1DBTableView1Column3).FontColor, clRed);
        // Row 0 is also an active row, so this shows that the colours of the focused row win over
        // those of the flag.
        EXPECT_EQ(v->CellStyle(0, f.cxGrid1DBTableView1Column3).FontColor, clWhite);
        EXPECT_EQ(v->CellStyle(0, f.cxGrid1DBTableView1Column3).BrushColor, RGBColor(10, 36, 106));
        EXPECT_TRUE(ui.robot.Click(f.chkAtivos).Aborted());
        EXPECT_EQ(Codigos(f.Query), (QStringList{"3", "5"}));
        // Neither: the warning, and the list stays.
        ui.ExpectMessage(mtInformation, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        // Queued above because unticking the last of the two boxes raises the message. The query
        // is not run again, so codes 3 and 5 remain.
        EXPECT_TRUE(ui.robot.Click(f.chkInativos).Aborted());
        EXPECT_EQ(Codigos(f.Query), (QStringList{"3", "5"}));
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    EXPECT_EQ(d->Open(), nullptr);
    EXPECT_TRUE(d->parametrosPesquisa.nomeCampoAtivo.isEmpty());

    // The next use starts with "Ativos" ticked again, without a warning.
    d->parametrosPesquisa.Sql = QStringLiteral("select codigo, nome, ativo from pesq_cliente order by codigo");
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) {
        EXPECT_EQ(Codigos(f.Query), (QStringList{"1", "2", "4"}));
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    EXPECT_EQ(d->Open(), nullptr);
}

TEST_F(PesquisaTest, ReportWithMoreColumnsThanPositionsShowsNineAndSearchesAll) {
    auto d = Dialogo<TF_PesquisaGlobal5Report>();
    d->parametrosPesquisa.Sql = QStringLiteral(
        "select codigo c1, 2 c2, 3 c3, 4 c4, 5 c5, 6 c6, 7 c7, 8 c8, 9 c9, nome c10, cidade c11 "
        "from pesq_cliente order by codigo");
    // Result and search field both lie beyond the last position the grid can show, so neither may
    // depend on a grid column.
    d->parametrosPesquisa.ResultField = 11;
    d->parametrosPesquisa.DefaultField = 11;
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) {
        EXPECT_EQ(f.ComboBox1->Items()->Count(), 11);
        // Column2 to Column10 give nine positions, so the last one shows the ninth field; C10 and
        // C11 can be searched and returned but not seen.
        EXPECT_EQ(f.cxGrid1DBTableView1Column10->DataBinding()->FieldName(), QStringLiteral("C9"));
        EXPECT_TRUE(f.cxGrid1DBTableView1Column10->Visible());
        EXPECT_FALSE(f.grdAtivo->Visible());
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("londrina")).Ok());
        // One hit: taken at once.
        EXPECT_TRUE(ui.robot.Click(f.B_Localiza).Ok());
    });
    auto r = d->Open();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(*r, QStringList{"LONDRINA"});
}

TEST_F(PesquisaTest, ReportParametersResetAfterOkCancelAndAnError) {
    auto d = Dialogo<TF_PesquisaGlobal5Report>();
    // Every value differs from its default, so a parameter that Open forgot to reset would show up
    // in confere.
    auto preenche = [&](const QString& sql) {
        TParametrosPesquisa& p = d->parametrosPesquisa;
        p.Sql = sql;
        p.ResultField = 2;
        p.DefaultField = 1;
        p.DefaultOperator = 4;
        p.nomeCampoAtivo = QStringLiteral("CIDADE");
        p.Style = pgSingle;
        p.utilizaMultiplasSelecao = true;
    };
    auto confere = [&](const char* quando) {
        const TParametrosPesquisa& p = d->parametrosPesquisa;
        EXPECT_TRUE(p.Sql.isEmpty()) << quando;
        EXPECT_EQ(p.ResultField, Variant(1)) << quando;
        EXPECT_EQ(p.DefaultField, Variant(2)) << quando;
        EXPECT_EQ(p.DefaultOperator, Variant(3)) << quando;
        EXPECT_TRUE(p.nomeCampoAtivo.isEmpty()) << quando;
        EXPECT_EQ(p.Style, pgWordSearch) << quando;
        EXPECT_FALSE(p.utilizaMultiplasSelecao) << quando;
    };
    // Checks a new dialog first, so the later calls compare against the same defaults that a first
    // caller gets.
    confere("created");
    const QString sql = QStringLiteral("select 0 as sel, codigo, cidade from pesq_cliente where cidade = 'CURITIBA'");
    preenche(sql);
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) { EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok()); });
    // The select has two rows and none is marked, so OK gives an empty list, which is still not
    // null.
    EXPECT_NE(d->Open(), nullptr);
    confere("OK");
    preenche(sql);
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) { EXPECT_TRUE(ui.robot.CloseWindow(&f).Ok()); });
    EXPECT_EQ(d->Open(), nullptr);
    confere("closed");
    // An error: no list and no message.
    preenche(QStringLiteral("select nada from tabela_que_nao_existe"));
    // No script is queued, as the dialog never appears. Unlike the other dialogs, this one does
    // not pass the error on to the caller but returns the same null pointer as a closed window.
    EXPECT_EQ(d->Open(), nullptr);
    confere("error");
    EXPECT_FALSE(d->Query->Active());
}

// ------------------------------------------------------------ pictures
TEST_F(PesquisaTest, PesquisaScreenshotFifthDialogAndReportWithMarks) {
    kaldo::test::Exec("DROP TABLE IF EXISTS pesq_foto");
    // Cities rotate with g % 4, so CURITIBA comes with the multiples of 4, ten of the forty rows.
    // The flag is 0 for the multiples of 3.
    kaldo::test::Exec("CREATE TABLE pesq_foto AS SELECT g AS codigo, 'Cliente ' || g AS nome, "
                      "(ARRAY['CURITIBA','LONDRINA','MARINGA','CASCAVEL'])[1 + g % 4] AS cidade, "
                      "(g % 3 <> 0)::int AS ativo FROM generate_series(1, 40) g");
    const QByteArray pasta = qgetenv("KALDO_SCREENSHOT_DIR");
    // The picture is taken in every run and the checks below use it; only saving it depends on the
    // environment variable. The widget is first brought to the form's own size so that the picture
    // matches it.
    auto foto = [&](TForm& f, const char* nome) {
        f.Widget()->resize(f.Width(), f.Height());
        const QImage img = f.Widget()->grab().toImage();
        if (!pasta.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(pasta));
            EXPECT_TRUE(img.save(QDir(QString::fromLocal8Bit(pasta)).filePath(QString::fromLatin1(nome))));
        }
        return img;
    };
    // Counts the pixels of exactly the selection blue. The mask drops the alpha byte, so only red,
    // green and blue are compared.
    auto azul = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (qRgb(10, 36, 106) & 0xFFFFFF)) ++n;
        return n;
    };
    auto d5 = Dialogo<TF_PesquisaGlobal5>();
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
        EXPECT_TRUE(ui.robot.Select(f.ComboBox1, QStringLiteral("CIDADE")).Ok());
        EXPECT_TRUE(ui.robot.Type(f.Word_Search, QStringLiteral("curitiba")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Localiza).Aborted());
        EXPECT_EQ(f.Query->RecordCount(), 10);
        const QImage img = foto(f, "PesquisaGlobal5.png");
        EXPECT_GT(img.width(), 600);
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    d5->SetCaption(QStringLiteral("Pesquisa de Clientes"));
    d5->Open(QStringLiteral("select codigo, nome, cidade from pesq_foto"), 1, 2, 3, pgWordSearch,
             QStringLiteral("CODIGO"));

    auto dr = Dialogo<TF_PesquisaGlobal5Report>();
    dr->parametrosPesquisa.Sql = QStringLiteral("select 0 as sel, codigo, nome, cidade, ativo from pesq_foto order by codigo");
    dr->parametrosPesquisa.utilizaMultiplasSelecao = true;
    ui.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& f) {
        // Adds the inactive rows to the list. With all forty shown, rows 1, 2 and 5 are codes 2, 3
        // and 6; with the active ones alone they would be 2, 4 and 8.
        EXPECT_TRUE(ui.robot.Click(f.chkInativos).Aborted());
        for (int linha : {1, 2, 5})
            EXPECT_TRUE(vcl::test::TickRow(ui.robot, f.cxGrid1DBTableView1, linha, f.grdColunSelecionado).Ok());
        const QImage img = foto(f, "PesquisaGlobal5Report.png");
        // The focused row is painted white on the selection blue.
        EXPECT_GT(azul(img), 1000);
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    auto r = dr->Open();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(*r, (QStringList{"2", "3", "6"}));
}
