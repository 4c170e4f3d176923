// The older filter dialog against the real server: the SQL it writes, its
// operator buttons and their quoting, and the proof that keeps a rejected,
// writing or endless criterion away from the browse query.
//
// With KALDO_SCREENSHOT_DIR set, the dialog with a criterion is saved there
// as F_FiltroGlobal.png:
//   tools/shot F_FiltroGlobal
#include "forms/base/C_FiltroGlobal.h"
#include "tests/forms/base/FiltroFixture.h"

#include <QDir>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

namespace {

// The :MINIMO parameter makes the filtered SQL depend on values handed over along with its text.
// SetUp gives it 2, so code 1 is hidden and the unfiltered browse shows 2,3,4,5. The four selected
// columns are the ones the dialog offers in its field lists.
const QString kSql = QStringLiteral("select codigo, nome, cadastro, limite from public.filtro_cliente where codigo >= :MINIMO");

// Each test starts with an open browse query and a fresh dialog. Filtro returns the SQL text and
// leaves the parameter values in ParametersValues; Aplica puts both into the browse query and
// returns the codes it then shows. The exception handler and the time limit are global, so
// TearDown has to put them back.
class FiltroGlobal : public kaldo::test::FiltroTest {
protected:
    void SetUp() override {
        FiltroTest::SetUp();
        browse->SQL().SetText(kSql);
        // The SQL text has to be set first, because the parameter is looked up by the name found
        // in it.
        browse->ParamByName(QStringLiteral("MINIMO")).SetAsInteger(2);
        browse->Open();
        dialogo = CreateForm<TF_FiltroGlobal>(Application);
        dialogo->SQL_MAINTABLE = browse->SQL().Text();
        anterior = Application->OnException;
        // Exceptions that leave an event handler end up here, so a test can compare their messages
        // with erros. The former handler is kept in anterior.
        Application->OnException = [this](TObject*, Exception& e) { erros << e.Message(); };
    }
    void TearDown() override {
        // The lambda captures this fixture, so it must not stay installed once the test object is
        // gone.
        Application->OnException = anterior;
        if (dialogo) dialogo->Free();
        // One test lowers this global to 100; without the reset every later test in the process
        // would inherit the short limit.
        TempoLimiteFiltro = 60000;
        FiltroTest::TearDown();
    }
    // Runs the SQL the dialog gave as the browse form does.
    QString Aplica(const QString& sql) {
        browse->SQL().SetText(sql);
        // The values come from the dialog and not from the test, so a row list is right only if
        // Filtro passed on the name, value and type of MINIMO.
        for (const TValorParametro& p : dialogo->ParametersValues) {
            browse->ParamByName(p.Nome).SetValue(p.Valor);
            browse->ParamByName(p.Nome).SetDataType(static_cast<TFieldType>(p.Tipo));
        }
        browse->Open();
        return Codigos();
    }
    // An ASSERT needs a function that returns void, and it ends only this helper, not the calling
    // test. A name missing from the list gives index -1, which the robot is then asked to select.
    void Seleciona(const QString& campo) {
        ASSERT_TRUE(ui.robot.Select(dialogo->ListFieldWhere, dialogo->ListFieldWhere->Items()->IndexOf(campo)).Ok());
    }
    TF_FiltroGlobal* dialogo = nullptr;
    QStringList erros;
    TExceptionEvent anterior;
};

TEST_F(FiltroGlobal, WritesTheConditionAndOrderingItIsGiven) {
    const QString base = QStringLiteral("SELECT * FROM ( ") + kSql + QStringLiteral("\n) X");
    // The typed memo text and CONDICAO_EXTRA each get their own parentheses and are joined by AND.
    // Codes 2,4,5 from the first and 2,5 from the second leave 2,5. An ordering entry such as
    // "LIMITE desc" becomes "limite" desc, with only the name quoted. PostgreSQL sorts nulls first
    // when descending, so 5 and 2 lead that case, in order of name, before 3 and 4.
    const struct {
        const char* memo;
        const char* extra;
        QStringList ordem;
        QString sql;
        const char* codigos;
    } casos[] = {
        {"\"codigo\" <> 3", "", {}, base + " where (\"codigo\" <> 3)", "2,4,5"},
        {"", "limite is null", {}, base + " where (limite is null)", "2,5"},
        {"\"codigo\" <> 3", "limite is null", {}, base + " where (\"codigo\" <> 3) AND (limite is null)", "2,5"},
        {"", "", {}, base, "2,3,4,5"},
        {"", "", {"CADASTRO", "CODIGO desc"},
         base + "/* Clausula ORDER BY */ order by \"cadastro\",\"codigo\" desc", "5,2,3,4"},
        {"", "", {"LIMITE desc", "NOME"}, base + "/* Clausula ORDER BY */ order by \"limite\" desc,\"nome\"", "5,2,3,4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        // One dialog serves all the cases, so each case sets all three inputs, the empty ones too;
        // otherwise the previous condition or ordering would leak into the next.
        dialogo->MemoWhere->SetText(QString::fromUtf8(c.memo));
        dialogo->CONDICAO_EXTRA = QString::fromUtf8(c.extra);
        dialogo->ListFieldOrderSelect->Items()->Assign(c.ordem);
        // With true the dialog is not shown, which is why no modal run is announced here.
        const QString sql = dialogo->Filtro(browse, true);
        EXPECT_EQ(sql, c.sql);
        // MINIMO is the one parameter, and the count stays at 1 over the repeated calls instead of
        // adding up.
        EXPECT_EQ(dialogo->ParametersCount, 1);
        EXPECT_EQ(Aplica(sql), QString::fromUtf8(c.codigos));
    }
}

TEST_F(FiltroGlobal, TheSortListComesBackFromACommaTextAndOmitsWhatIsChosen) {
    // The item with a space needs its double quotes, or the comma text would split it into NOME
    // and desc.
    dialogo->ListFieldOrderSelect->Items()->SetCommaText(QStringLiteral("CODIGO,\"NOME desc\""));
    // The block is only registered here. It runs when Filtro, called with false further down,
    // shows the dialog, so everything the dialog should find on opening must be set before that
    // call.
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        // NOME is left out although its chosen entry reads "NOME desc", so the suffix is ignored
        // in the comparison. The condition list still offers all four fields, in alphabetical
        // order and not in that of the select.
        EXPECT_EQ(f.ListFieldOrder->Items()->ToStringList(), (QStringList{"CADASTRO", "LIMITE"}));
        EXPECT_EQ(f.ListFieldWhere->Items()->ToStringList(), (QStringList{"CADASTRO", "CODIGO", "LIMITE", "NOME"}));
        // Move LIMITE over descending and NOME back.
        EXPECT_TRUE(ui.robot.SelectTab(f.TabSheet2).Ok());
        EXPECT_TRUE(ui.robot.Check(f.ckDesc, true).Ok());
        // Index 1 of CADASTRO, LIMITE is LIMITE. With ckDesc checked it is appended as "LIMITE
        // desc", after CODIGO and "NOME desc".
        EXPECT_TRUE(ui.robot.Select(f.ListFieldOrder, 1).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_adiciona).Ok());
        EXPECT_TRUE(ui.robot.Select(f.ListFieldOrderSelect, 1).Ok());
        // Row 1 of the chosen list is "NOME desc". The double click moves it back without its
        // suffix, so it appears as plain NOME after CADASTRO.
        EXPECT_TRUE(ui.robot.DblClick(f.ListFieldOrderSelect).Ok());
        EXPECT_EQ(f.ListFieldOrderSelect->Items()->ToStringList(), (QStringList{"CODIGO", "LIMITE desc"}));
        EXPECT_EQ(f.ListFieldOrder->Items()->ToStringList(), (QStringList{"CADASTRO", "NOME"}));
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    const QString sql = dialogo->Filtro(browse, false);
    EXPECT_TRUE(sql.endsWith(QStringLiteral("/* Clausula ORDER BY */ order by \"codigo\",\"limite\" desc")));
    EXPECT_EQ(Aplica(sql), QStringLiteral("2,3,4,5"));
}

// A typed backslash is one to find, as in Oracle, also at the end.
TEST_F(FiltroGlobal, LikeButtonsFindABackslashAsTyped) {
    // Each C++ literal holds a single backslash. PostgreSQL's LIKE would by default take it as an
    // escape, so the pattern Back\% would look for a literal percent sign. Only code 5,
    // Back\slash, contains a backslash, and it does not end in one, hence the empty result of the
    // last case.
    const struct {
        const char* titulo;
        const char* digitado;
        const char* codigos;
    } casos[] = {{"Iniciado por", "Back\\", "5"}, {"Contendo", "k\\s", "5"}, {"Finalizado por", "\\", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
            Seleciona(QStringLiteral("NOME"));
            // The answer has to be queued before the click, because the click does not return
            // until the input box is closed.
            ui.ExpectInput(QString(), QString::fromUtf8(c.digitado)).WithCaption(QString::fromUtf8(c.titulo));
            const QString t = QString::fromUtf8(c.titulo);
            EXPECT_TRUE(ui.robot.Click(t == u"Iniciado por" ? f.SpeedButton7 : t == u"Contendo" ? f.SpeedButton11
                                                                                                : f.SpeedButton10)
                            .Ok());
            EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
        });
        EXPECT_EQ(Aplica(dialogo->Filtro(browse, false)), QString::fromUtf8(c.codigos));
        // The buttons append to MemoWhere, so a new dialog gives each case an empty criterion to
        // start from.
        dialogo->Free();
        dialogo = CreateForm<TF_FiltroGlobal>(Application);
        // After Aplica the browse query holds the wrapped and filtered SQL. The new dialog
        // therefore gets the plain kSql, or the next case would filter the previous result.
        dialogo->SQL_MAINTABLE = kSql;
    }
}

// Two dialogs are used one after the other: the first combines text and number conditions and runs
// them, the second covers dates, ranges and a value the server refuses.
TEST_F(FiltroGlobal, ButtonsQuoteTheValueByTheFieldsType) {
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        Seleciona(QStringLiteral("NOME"));
        ui.ExpectInput(QString(), QStringLiteral("D'Avila")).WithCaption(QStringLiteral("Valor igual a"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton3).Ok());
        // SpeedButton8 adds the OR between two conditions, and SpeedButton9, used further down,
        // the AND. The condition buttons add no connector of their own.
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton8).Ok());
        ui.ExpectInput(QString(), QStringLiteral("slash")).WithCaption(QStringLiteral("Finalizado por"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton10).Ok());
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton8).Ok());
        Seleciona(QStringLiteral("CODIGO"));
        // A number is written as typed; anything else goes as a text the server refuses.
        ui.ExpectInput(QString(), QStringLiteral("4")).WithCaption(QStringLiteral("Maior ou igual a"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton15).Ok());
        ui.ExpectInput(QString(), QString()).WithCaption(QStringLiteral("x"));
        EXPECT_EQ(f.Expressao(QStringLiteral("x"), QStringLiteral("=")), QString());   // empty answer: nothing
        // The apostrophe of D'Avila is doubled inside the quotes, while 4 stands bare because
        // CODIGO is numeric. The empty answer just before has left no trace in the memo.
        EXPECT_EQ(f.MemoWhere->Text(),
                  QStringLiteral(" \"nome\" = 'D''Avila' OR  \"nome\" like '%slash' ESCAPE '' OR  \"codigo\" >= 4"));
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    // Code 2 matches by name, 5 by its ending, and 4 and 5 by the number, which gives 2,4,5.
    EXPECT_EQ(Aplica(dialogo->Filtro(browse, false)), QStringLiteral("2,4,5"));

    // Dates, ranges and numbers that are not numbers.
    dialogo->Free();
    dialogo = CreateForm<TF_FiltroGlobal>(Application);
    dialogo->SQL_MAINTABLE = kSql;
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        Seleciona(QStringLiteral("CADASTRO"));
        ui.ExpectInput(QString(), QStringLiteral("31/02/2024")).WithCaption(QStringLiteral("Menor que"));
        ui.ExpectMessage(mtError, QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
        // February has no 31st day, so the click stops after the message and the memo stays empty;
        // no half condition is left behind.
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton14).Aborted());
        EXPECT_EQ(f.MemoWhere->Text(), QString());
        // The range button asks twice, and the answers are queued in the order of its questions.
        ui.ExpectInput(QString(), QStringLiteral("01/01/2024")).WithCaption(QStringLiteral("Valor Inicial"));
        ui.ExpectInput(QString(), QStringLiteral("31/01/2024")).WithCaption(QStringLiteral("Valor Final"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton12).Ok());
        EXPECT_EQ(f.MemoWhere->Text(), QStringLiteral(" \"cadastro\" BETWEEN TO_DATE('01/01/2024','DD-MM-YYYY') AND "
                                                      "TO_DATE('31/01/2024','DD-MM-YYYY')"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton9).Ok());
        Seleciona(QStringLiteral("LIMITE"));
        // Written bare, this would read "limite" <> 0 or true and match every row. As it is not a
        // number it goes in as one quoted text, which the server then cannot read as numeric.
        ui.ExpectInput(QString(), QStringLiteral("0 or true")).WithCaption(QStringLiteral("Diferente de"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton6).Ok());
        EXPECT_TRUE(f.MemoWhere->Text().endsWith(QStringLiteral(" AND  \"limite\" <> '0 or true'")));
        ui.ExpectMessage(mtError, QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui "
                                                 "erros.\rinvalid input syntax for type numeric: \"0 or true\""));
        // OK first tries the criterion on the server. The refusal aborts the click before
        // ModalResult is set, so the dialog stays open for a correction.
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Aborted());
        EXPECT_EQ(f.ModalResult(), mrNone);
        // "&Restaurar" brings back the criterion the dialog opened with, "&Limpar" clears it.
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton2).Ok());
        EXPECT_EQ(f.MemoWhere->Text(), QString());
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    // A cancelled run hands back the SQL the browse query has at that moment. Here that is the
    // filtered one left by the first half of the test, not kSql.
    EXPECT_EQ(dialogo->Filtro(browse, false), browse->SQL().Text());
}

TEST_F(FiltroGlobal, ButtonsWithoutAFieldTellTheUser) {
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        // The comparison button asks for its value before it looks at the field, so an answer is
        // needed even though the click ends in the error message. The range button below checks
        // the field first and asks nothing.
        ui.ExpectInput(QString(), QStringLiteral("1")).WithCaption(QStringLiteral("Maior que"));
        ui.ExpectMessage(mtError, QStringLiteral("Selecione um campo disponível!"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton16).Ok());
        ui.ExpectMessage(mtError, QStringLiteral("Selecione um campo disponível!"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton12).Aborted());
        // This button raises an exception where the other two show a message. The robot reports
        // the click as failed with that text, and the handler from SetUp has received the same
        // one.
        const auto r = ui.robot.Click(f.SpeedButton11);
        EXPECT_TRUE(r.Failed());
        EXPECT_EQ(r.message, QStringLiteral("Nenhum campo foi selecionado !"));
        EXPECT_EQ(erros, QStringList{QStringLiteral("Nenhum campo foi selecionado !")});
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton4).Ok());
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton5).Ok());
        // Each parenthesis is added with a space on both sides, which leaves two spaces in
        // between.
        EXPECT_EQ(f.MemoWhere->Text(), QStringLiteral(" (  ) "));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton1).Ok());
        EXPECT_EQ(f.MemoWhere->Text(), QString());
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    EXPECT_EQ(dialogo->Filtro(browse, false), browse->SQL().Text());
}

// Whatever the typed criterion tries, the browse query keeps its SQL and
// rows, nothing is written and the dialog says why.
TEST_F(FiltroGlobal, ARejectedWritingOrEndlessCriterionLeavesTheQueryAsItWas) {
    const QString erro = QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
    // The dialog writes the memo between "where (" and ")". The third text closes that parenthesis
    // itself and leaves its last one open for the dialog's own, so the whole reads as three
    // complete statements; the server refuses it for being more than one. The others fail on an
    // unknown column, a write in a read-only transaction and the time limit.
    const struct {
        const char* memo;
        const char* mensagem;
        int tempo;
    } casos[] = {
        {"\"naoexiste\" = 1", "column \"naoexiste\" does not exist", 60000},
        {"public.filtro_grava() = 1", "cannot execute INSERT in a read-only transaction", 60000},
        {"1 = 1); UPDATE public.filtro_cliente SET nome = 'x'; SELECT 1 WHERE (1 = 1",
         "cannot insert multiple commands into a prepared statement", 60000},
        {"pg_sleep(2) IS NOT NULL", "canceling statement due to statement timeout", 100},
    };
    const QString antes = browse->SQL().Text();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.memo);
        // pg_sleep(2) would take two seconds, so a limit of 100 milliseconds ends it early. The
        // other cases keep the normal 60000 and must fail for their own reason.
        TempoLimiteFiltro = c.tempo;
        dialogo->MemoWhere->SetText(QString::fromUtf8(c.memo));
        ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
            ui.ExpectMessage(mtError, erro + QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(ui.robot.Click(f.B_OK).Aborted());
            EXPECT_EQ(f.ModalResult(), mrNone);   // the dialog stays open
            EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
        });
        // The returned text equals the SQL from before the loop. Comparing with the same antes in
        // every case also shows that nothing builds up from one refusal to the next.
        EXPECT_EQ(dialogo->Filtro(browse, false), antes);
        EXPECT_TRUE(browse->Active());
        EXPECT_EQ(browse->SQL().Text(), antes);
        // A refused criterion must not leave the browse query in the read-only mode that an
        // accepted one switches on.
        EXPECT_EQ(browse->ReadOnlyOpen(), 0);
    }
    // The trial runs in a transaction of its own, and none may be left open on the connection
    // after a failure.
    EXPECT_FALSE(banco->InTransaction());
    // The INSERT of filtro_grava would show as a row in filtro_log, and the UPDATE of the third
    // case as a name x in filtro_cliente.
    EXPECT_EQ(Valor("select count(*) from public.filtro_log"), "0");
    EXPECT_EQ(Valor("select string_agg(nome, ',' order by codigo) from public.filtro_cliente"),
              "Ana,D'Avila,Bruno Silva,Carla,Back\\slash");

    // Hidden, the refusal reaches the caller as a silent stop after the message.
    dialogo->MemoWhere->SetText(QStringLiteral("\"naoexiste\" = 1"));
    ui.ExpectMessage(mtError, erro + QStringLiteral("column \"naoexiste\" does not exist"));
    EXPECT_THROW(dialogo->Filtro(browse, true), EAbort);
}

TEST_F(FiltroGlobal, AnAcceptedTypedCriterionKeepsTheBrowsesOpensReadOnly) {
    dialogo->MemoWhere->SetText(QStringLiteral("\"nome\" like '%ar%'"));
    const QString sql = dialogo->Filtro(browse, true);
    // Typed text makes Filtro put the browse query itself into read-only opening, so the guard
    // lasts beyond the trial run.
    EXPECT_GT(browse->ReadOnlyOpen(), 0);
    EXPECT_EQ(Aplica(sql), QStringLiteral("4"));
    // A later open of the same query can no more write than the proof could.
    browse->Close();
    // The SQL is replaced on the same query object without another call of Filtro, so only the
    // guard it already carries can stop the write.
    browse->SQL().SetText(kSql + QStringLiteral(" and public.filtro_grava() = 1"));
    EXPECT_THROW(browse->Open(), EDatabaseError);
    EXPECT_EQ(Valor("select count(*) from public.filtro_log"), "0");
    // A later filter without typed text takes the guard off again: the browse
    // opens as before, without the limit.
    for (const char* extra : {"limite is null", ""}) {
        SCOPED_TRACE(extra);
        dialogo->MemoWhere->SetText(QString());
        dialogo->CONDICAO_EXTRA = QString::fromUtf8(extra);
        // The SQL still holds the writing call at the first pass and the filtered text at the
        // second. Both it and the parameter are put back before Filtro, which takes the values
        // from the browse query.
        browse->SQL().SetText(kSql);
        browse->ParamByName(QStringLiteral("MINIMO")).SetAsInteger(2);
        const QString semTexto = dialogo->Filtro(browse, true);
        EXPECT_EQ(browse->ReadOnlyOpen(), 0);
        EXPECT_EQ(Aplica(semTexto), QString::fromUtf8(*extra ? "2,5" : "2,3,4,5"));
    }
    browse->Close();
    // This is the statement refused above. It now opens and writes its log row, which shows that
    // the refusal came from the guard and not from the SQL.
    browse->SQL().SetText(kSql + QStringLiteral(" and public.filtro_grava() = 1"));
    browse->Open();
    EXPECT_NE(Valor("select count(*) from public.filtro_log"), "0");
}

TEST_F(FiltroGlobal, ScreenshotOfTheDialogWithACriterion) {
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        Seleciona(QStringLiteral("NOME"));
        ui.ExpectInput(QString(), QStringLiteral("Sil")).WithCaption(QStringLiteral("Contendo"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton11).Ok());
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton9).Ok());
        Seleciona(QStringLiteral("CODIGO"));
        ui.ExpectInput(QString(), QStringLiteral("2")).WithCaption(QStringLiteral("Maior que"));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton16).Ok());
        // The picture has to be taken inside the block, while the dialog is on screen with both
        // conditions in its memo.
        const QImage img = f.Widget()->grab().toImage();
        EXPECT_FALSE(img.isNull());
        // Without the variable nothing is written to disk, but the dialog is still grabbed and
        // checked. The directory is created when it does not exist.
        if (const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            EXPECT_TRUE(img.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("F_FiltroGlobal.png"))));
        }
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    // "Sil" is found in Bruno Silva, code 3, which also passes the condition of being greater than
    // 2.
    EXPECT_EQ(Aplica(dialogo->Filtro(browse, false)), QStringLiteral("3"));
}

} // namespace
