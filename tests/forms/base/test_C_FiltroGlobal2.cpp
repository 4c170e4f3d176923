// The newer filter dialog against the real server: the condition its rows
// write between the browse query's markers, every value quoted by its
// field's type, and the query left as it was when a criterion is refused.
#include "forms/base/C_FiltroGlobal2.h"
#include "platform/db/DBTables.h"
#include "tests/forms/base/FiltroFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// Each marker is a line of its own, because the condition is inserted between them as whole lines.
// The inner select is wrapped as X, so a condition can name its columns without touching the inner
// where. The final ORDER BY must survive every rewrite.
const QStringList kSql{QStringLiteral("SELECT * FROM (select codigo, nome, cadastro, limite"),
                       QStringLiteral("  from public.filtro_cliente where codigo >= :MINIMO) X"),
                       QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                       QStringLiteral("ORDER BY \"codigo\"")};

// One criterion row as text, in the order of the Q_Criterio fields it is copied to. The second
// value is filled only for ENTRE, and NULO uses neither.
struct Linha {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1;
    const char* valor2;
};

// A test fills Q_Criterio, announces how the dialog will be closed and calls Filtro. Unlike the
// older dialog, this one returns no SQL: it rewrites and reopens the browse query itself and
// reports through OK whether it did. The checks therefore read the browse query directly.
class FiltroGlobal2 : public kaldo::test::FiltroTest {
protected:
    void SetUp() override {
        FiltroTest::SetUp();
        browse->SQL().SetLines(kSql);
        // With 1 as the minimum all five rows are visible, so an unfiltered browse is 1,2,3,4,5.
        browse->ParamByName(QStringLiteral("MINIMO")).SetAsInteger(1);
        browse->Open();
        dialogo = CreateForm<TF_FiltroGlobal2>(Application);
        F_FiltroGlobal2 = dialogo;
    }
    void TearDown() override {
        if (dialogo) dialogo->Free();
        FiltroTest::TearDown();
    }
    // The rows as the browse form copies them in before the call.
    void Criterios(std::initializer_list<Linha> linhas) {
        TQuery* q = dialogo->Q_Criterio;
        // The rows of an earlier case stay in the dialog's query, so they are deleted before the
        // new ones go in; otherwise the conditions would add up.
        if (!q->Active()) q->Open();
        while (!q->IsEmpty()) q->Delete();
        // The order of the rows matters: each connector joins its row to the one before, so that
        // of the first row is not written.
        for (const Linha& l : linhas) {
            q->Append();
            q->FieldByName(QStringLiteral("CONECTOR"))->SetAsString(QString::fromUtf8(l.conector));
            q->FieldByName(QStringLiteral("CAMPO"))->SetAsString(QString::fromUtf8(l.campo));
            q->FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QString::fromUtf8(l.operador));
            q->FieldByName(QStringLiteral("VALOR1"))->SetAsString(QString::fromUtf8(l.valor1));
            q->FieldByName(QStringLiteral("VALOR2"))->SetAsString(QString::fromUtf8(l.valor2));
            q->Post();
        }
    }
    // Only registers the click on OK. The dialog opens, and the click happens, inside the next
    // call of Filtro.
    void Confirma() {
        ui.ExpectModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) { EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok()); });
    }
    // The condition lines the dialog wrote (between the markers).
    QStringList Condicao() {
        QStringList l = browse->SQL().Lines();
        const int w = static_cast<int>(l.indexOf(QStringLiteral("/* Clausula WHERE */")));
        const int o = static_cast<int>(l.indexOf(QStringLiteral("/* Clausula ORDER BY */")));
        return w < 0 ? QStringList() : l.mid(w + 1, o - w - 1);
    }
    TF_FiltroGlobal2* dialogo = nullptr;
};

TEST_F(FiltroGlobal2, RowsBecomeAConditionQuotedByTheFieldsType) {
    // In a DENTRO list numbers stay bare, while texts are trimmed and quoted one by one, with or
    // without quotes typed around them: D'Avila, Ana ,'Carla' gives three values and the rows
    // 1,2,4. The text x' OR '1'='1 becomes one literal that no name equals. In the ENTRE case the
    // dates give 1 and 2, and OU adds 4 and 5.
    const struct {
        std::initializer_list<Linha> linhas;
        QStringList condicao;
        const char* codigos;
    } casos[] = {
        {{{"E", "CODIGO", "DENTRO", "1,2,3", ""}}, {"WHERE ", "  \"codigo\" IN (1,2,3)"}, "1,2,3"},
        {{{"E", "NOME", "DENTRO", "D'Avila, Ana ,'Carla'", ""}},
         {"WHERE ", "  \"nome\" IN ('D''Avila','Ana','Carla')"}, "1,2,4"},
        // A comma inside quotes is part of the value, as typed.
        {{{"E", "NOME", "DENTRO", "'Silva, Ana','Carla', 'D''Avila, Ana'", ""}},
         {"WHERE ", "  \"nome\" IN ('Silva, Ana','Carla','D''Avila, Ana')"}, "4"},
        {{{"E", "LIMITE", "NULO", "", ""}}, {"WHERE ", "  \"limite\" IS NULL "}, "2,5"},
        {{{"E", "NOME", "IGUAL", "x' OR '1'='1", ""}}, {"WHERE ", "  \"nome\" = 'x'' OR ''1''=''1'"}, ""},
        {{{"E", "NOME", "FINALIZADO", "\\slash", ""}}, {"WHERE ", "  \"nome\" LIKE '%\\slash' ESCAPE ''"}, "5"},
        // A backslash is one to find, as in Oracle, also at the end.
        {{{"E", "NOME", "INICIADO", "Back\\", ""}}, {"WHERE ", "  \"nome\" LIKE 'Back\\%' ESCAPE ''"}, "5"},
        {{{"E", "NOME", "CONTENDO", "k\\s", ""}}, {"WHERE ", "  \"nome\" LIKE '%k\\s%' ESCAPE ''"}, "5"},
        {{{"E", "NOME", "FINALIZADO", "\\", ""}}, {"WHERE ", "  \"nome\" LIKE '%\\' ESCAPE ''"}, ""},
        {{{"E", "CADASTRO", "ENTRE", "01/01/2024", "31/01/2024"}, {"OU", "CODIGO", "MAIOR IGUAL", "4", ""}},
         {"WHERE ",
          "  \"cadastro\" BETWEEN TO_DATE('01/01/2024','DD-MM-YYYY') AND TO_DATE('31/01/2024','DD-MM-YYYY')",
          "OR  \"codigo\" >= 4"},
         "1,2,4,5"},
        {{{"E", "NOME", "CONTENDO", "il", ""}, {"E", "LIMITE", "MAIOR", "100", ""}},
         {"WHERE ", "  \"nome\" LIKE '%il%' ESCAPE ''", "AND  \"limite\" > 100"}, "3"},
    };
    // Dialog and browse query are shared by all the cases, so every case after the first also
    // shows that the old condition is replaced and not extended.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicao.join(u'|').toStdString());
        Criterios(c.linhas);
        Confirma();
        dialogo->Filtro(browse);
        EXPECT_TRUE(dialogo->OK);
        EXPECT_EQ(Condicao(), c.condicao);
        EXPECT_EQ(browse->SQL().Lines().last(), QStringLiteral("ORDER BY \"codigo\""));
        // Nothing here opens the query; Filtro has to leave it open with the new rows.
        EXPECT_TRUE(browse->Active());
        EXPECT_EQ(Codigos(), QString::fromUtf8(c.codigos));
    }
}

TEST_F(FiltroGlobal2, RemovingEveryRowRemovesTheFilter) {
    Criterios({{"E", "CODIGO", "IGUAL", "3", ""}});
    Confirma();
    dialogo->Filtro(browse);
    // An ASSERT, because removing the filter proves nothing unless it was in force first.
    ASSERT_EQ(Codigos(), QStringLiteral("3"));
    ui.ExpectModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) {
        // The navigator's button is pressed by code, inside Run, so that the robot can report the
        // outcome as it does for a click. The single row is gone afterwards.
        EXPECT_TRUE(ui.robot.Run(f.DBNavigator1, [&] { f.DBNavigator1->BtnClick(nbDelete); }).Ok());
        EXPECT_TRUE(f.Q_Criterio->IsEmpty());
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    dialogo->Filtro(browse);
    EXPECT_TRUE(dialogo->OK);
    // The condition's marker line goes together with the condition, while the ordering marker and
    // the ordering stay.
    EXPECT_EQ(browse->SQL().Lines(),
              (QStringList{kSql[0], kSql[1], QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"codigo\"")}));
    EXPECT_EQ(Codigos(), QStringLiteral("1,2,3,4,5"));
}

TEST_F(FiltroGlobal2, ARefusedCriterionLeavesTheQueryAsItWas) {
    // The cases are a date that does not exist, a value that is no number, an unknown field, an
    // unknown operator and an unknown connector. All but the date share one general message.
    const struct {
        Linha linha;
        const char* mensagem;
    } casos[] = {
        {{"E", "CADASTRO", "IGUAL", "31/02/2024", ""}, "Data Inválida!\n\rFormato válido : DD/MM/AAAA"},
        {{"E", "LIMITE", "MENOR", "0) OR (1=1", ""}, "Erro no Critério de Seleção!"},
        {{"E", "NAOEXISTE", "IGUAL", "1", ""}, "Erro no Critério de Seleção!"},
        {{"E", "CODIGO", "PARECIDO", "1", ""}, "Erro no Critério de Seleção!"},
        {{"X", "CODIGO", "IGUAL", "1", ""}, "Erro no Critério de Seleção!"},
    };
    const QStringList antes = browse->SQL().Lines();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The last case's bad connector is on the second row (the first has none).
        if (QString::fromUtf8(c.linha.conector) == u"X") Criterios({{"E", "CODIGO", "IGUAL", "1", ""}, c.linha});
        else Criterios({c.linha});
        Confirma();
        // Queued after the modal run, because the message comes once OK has closed the dialog and
        // Filtro works on the rows.
        ui.ExpectMessage(mtError, QString::fromUtf8(c.mensagem));
        try {
            dialogo->Filtro(browse);
        } catch (EAbort&) {
            EXPECT_EQ(QString::fromUtf8(c.mensagem).left(5), QStringLiteral("Data "));   // only the date stops silently
        }
        // The same three things hold after each refusal: OK is false, the SQL is line for line the
        // old one, and the query is still open with all five rows.
        EXPECT_FALSE(dialogo->OK);
        EXPECT_EQ(browse->SQL().Lines(), antes);
        EXPECT_TRUE(browse->Active());
        EXPECT_EQ(Codigos(), QStringLiteral("1,2,3,4,5"));
    }
}

TEST_F(FiltroGlobal2, NewRowsAndOperatorChangesPrepareTheValues) {
    ui.ExpectModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) {
        EXPECT_TRUE(ui.robot.Run(f.DBNavigator1, [&] { f.DBNavigator1->BtnClick(nbInsert); }).Ok());
        TDataSet* q = f.Q_Criterio;
        // A new row starts with usable defaults: connector E, operator IGUAL and CODIGO, the first
        // column of the select.
        EXPECT_EQ(q->FieldByName(QStringLiteral("CONECTOR"))->AsString(), QStringLiteral("E"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("OPERADOR"))->AsString(), QStringLiteral("IGUAL"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("CAMPO"))->AsString(), QStringLiteral("CODIGO"));
        EXPECT_TRUE(ui.robot.Select(f.DBComboBox2, QStringLiteral("ENTRE")).Ok());
        // Whether an edit accepts typing depends on the operator, and the test looks at it after
        // entering the field. ENTRE takes two values, so the second edit is open.
        EXPECT_TRUE(ui.robot.Click(f.DBEdit2).Ok());
        EXPECT_FALSE(f.DBEdit2->ReadOnly());
        EXPECT_TRUE(ui.robot.TypeOver(f.DBEdit1, QStringLiteral("2")).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(f.DBEdit2, QStringLiteral("3")).Ok());
        // MAIOR takes one value, so the change clears the 3 in VALOR2 and keeps the 2 in VALOR1. A
        // leftover second value would otherwise stay in the row unseen.
        EXPECT_TRUE(ui.robot.Select(f.DBComboBox2, QStringLiteral("MAIOR")).Ok());
        EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR1"))->AsString(), QStringLiteral("2"));
        EXPECT_TRUE(q->FieldByName(QStringLiteral("VALOR2"))->IsNull());
        EXPECT_TRUE(ui.robot.Click(f.DBEdit2).Ok());
        EXPECT_TRUE(f.DBEdit2->ReadOnly());
        // NULO takes no value, so VALOR1 is cleared as well and its edit is locked. Going back to
        // MAIOR unlocks it but does not restore the 2, so a value has to be typed again.
        EXPECT_TRUE(ui.robot.Select(f.DBComboBox2, QStringLiteral("NULO")).Ok());
        EXPECT_TRUE(q->FieldByName(QStringLiteral("VALOR1"))->IsNull());
        EXPECT_TRUE(ui.robot.Click(f.DBEdit1).Ok());
        EXPECT_TRUE(f.DBEdit1->ReadOnly());
        EXPECT_TRUE(ui.robot.Select(f.DBComboBox2, QStringLiteral("MAIOR")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.DBEdit1).Ok());
        EXPECT_FALSE(f.DBEdit1->ReadOnly());
        EXPECT_TRUE(ui.robot.TypeOver(f.DBEdit1, QStringLiteral("3")).Ok());
        // The test never posts the row. That it still turns up in the condition shows that OK
        // takes in the pending edit.
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    dialogo->Filtro(browse);
    EXPECT_TRUE(dialogo->OK);
    EXPECT_EQ(Condicao(), (QStringList{"WHERE ", "  \"codigo\" > 3"}));
    EXPECT_EQ(Codigos(), QStringLiteral("4,5"));
}

TEST_F(FiltroGlobal2, CancellingChangesNothing) {
    Criterios({{"E", "CODIGO", "IGUAL", "3", ""}});
    ui.ExpectModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) { EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok()); });
    // The dialog has not been shown yet, so this is the SQL from before the call. The prepared row
    // would have reduced the browse to code 3 if the cancel had been ignored.
    const QStringList antes = browse->SQL().Lines();
    dialogo->Filtro(browse);
    EXPECT_FALSE(dialogo->OK);
    EXPECT_EQ(browse->SQL().Lines(), antes);
    EXPECT_EQ(Codigos(), QStringLiteral("1,2,3,4,5"));
}

} // namespace
