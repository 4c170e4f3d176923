// The browse forms of both families against the real server, on a sample
// browse over a stand-in table: rights on the buttons, title-click ordering,
// the filter's change test, the listing's source and the audit switch.
//
// With KALDO_SCREENSHOT_DIR set, AmostraBrowse.png and AmostraDetalhe.png
// (the sample browse and its editor) are written there:
//   tools/shot amostra-cadastro
#include "tests/forms/base/AmostraCadastro.h"

#include "core/U_KALDO_Auditoria.h"
#include "forms/base/C_Consult_Form5.h"
#include "forms/base/C_FiltroGlobal.h"
#include "forms/base/C_FiltroGlobal2.h"
#include "forms/base/U_Listagem.h"
#include "forms/base/U_Listagem5.h"
#include "forms/base/C_Global_Form.h"
#include "platform/lang/siLang.h"
#include "platform/ui/TestUi.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/cxGridRobot.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace amostra;
using vcl::test::TestUi;

namespace {

using BrowseTest = CadastroTest;

// The match is case-sensitive, so a lower-case "order by" in a sample's own select is not counted
// among the upper-case clauses the title click writes.
int Vezes(const QString& texto, const QString& parte) { return static_cast<int>(texto.count(parte)); }

} // namespace

// A missing update right never disables the change button. It only turns the caption from
// "&Altera" to "&Visualiza", while missing insert and delete rights do disable their buttons and
// menu items.
TEST_F(BrowseTest, TheOlderBrowseAppliesTheRightsToItsButtonsAndMenu) {
    // The first three columns are denials, 1 meaning the right is missing. Row {0, 1, 0} therefore
    // keeps new and delete enabled and expects "&Visualiza".
    const struct {
        int noInsert, noUpdate, noDelete;
        bool novo;
        const char* altera;
        bool exclui;
    } casos[] = {
        {0, 0, 0, true, "&Altera", true},
        {1, 1, 1, false, "&Visualiza", false},
        {0, 1, 0, true, "&Visualiza", true},
        {1, 0, 1, false, "&Altera", false},
    };
    // Cleared once, before the loop, so the first pass is the one that shows creating the browse
    // turns the switch on. Later passes would also succeed if it had merely stayed on.
    HabilitaLogAuditoria = false;
    for (const auto& c : casos) {
        Direitos(c.noInsert, c.noUpdate, c.noDelete);
        // The rights are set before the form is created, and the form lives for one pass, so no
        // row sees the buttons of the row before.
        auto b = Tela<TF_AmostraBrowse2>();
        EXPECT_TRUE(HabilitaLogAuditoria);
        b->Show();
        EXPECT_EQ(b->B_Novo->Enabled(), c.novo);
        EXPECT_EQ(b->B_Altera->Caption(), QString::fromLatin1(c.altera));
        EXPECT_TRUE(b->B_Altera->Enabled());
        EXPECT_EQ(b->B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(b->Novo1->Enabled(), c.novo);
        EXPECT_EQ(b->Exclui1->Enabled(), c.exclui);
        // The text of a string list ends each line with a break, hence the added newline after the
        // one-line select.
        EXPECT_EQ(b->SQL_INICIAL_Filtro, kSelect + u'\n');
        EXPECT_EQ(b->GetSQLPrincipal(), b->SQL_INICIAL_Filtro);
        EXPECT_EQ(b->MainTableFiltro, b->Q_Amostra);
        EXPECT_TRUE(b->Q_Amostra->Active());
        EXPECT_EQ(NomeFormAtual, QStringLiteral("F_AmostraBrowse2"));
    }
    // The last form died with its loop pass, and the current form's name must go with it.
    EXPECT_TRUE(NomeFormAtual.isEmpty());
}

// First the view-only path: the change button still opens the editor, on the browse's current row,
// but saving is disabled there. Then the rights are given back with the same browse still open,
// and a new row is saved through the same editor class.
TEST_F(BrowseTest, WithoutTheUpdateRightTheChangeButtonOpensTheEditorReadOnly) {
    Direitos(0, 1, 0);
    auto b = Tela<TF_AmostraBrowse2>();
    b->Show();
    // Registered before the click because the click does not return until the modal editor closes.
    // The handler has to close it itself, here through B_Sair.
    ui.ExpectModal<TF_AmostraDetalhe2>([&](TF_AmostraDetalhe2& f) {
        EXPECT_FALSE(f.B_Grava->Enabled());
        EXPECT_EQ(f.edtNome->Text(), QStringLiteral("AÇOUGUE CENTRAL"));
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Altera).Ok());
    // Through the editor, a new row from the browse goes to the table.
    Direitos(0, 0, 0);
    ui.ExpectModal<TF_AmostraDetalhe2>([&](TF_AmostraDetalhe2& f) {
        EXPECT_TRUE(ui.robot.Type(f.edtCodigo, QStringLiteral("8")).Ok());
        EXPECT_TRUE(ui.robot.Type(f.edtNome, QStringLiteral("OITO")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Grava).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Novo).Ok());
    // Read by column name rather than from the browse's query, so the 8 shows that the row was
    // really stored beside the three sample rows.
    EXPECT_EQ(Coluna("codigo"), (QStringList{"1", "2", "3", "8"}));
}

// Drives one browse through five clicks, so each click starts from the SQL the previous one left.
// That is what would expose a second wrapper or a leftover ORDER BY.
TEST_F(BrowseTest, TitleClicksOrderAscendingDescendingAscendingAndWrapTheSelectOnce) {
    auto b = Tela<TF_AmostraBrowse2>();
    b->Show();
    TQuery* q = b->Q_Amostra;
    const int nome = 1, valor = 2;
    // The column numbers above are positions in the grid. If the sample's columns were rearranged,
    // the test stops here instead of ordering by the wrong field.
    ASSERT_EQ(b->DBGrid1->Columns()->Items(nome)->FieldName(), QStringLiteral("NOME"));
    // The third click on nome returns to ascending, and moving to valor starts at ascending again
    // although the last nome click was ascending too. By value the rows come as 3, 1, 2, which
    // tells that ordering apart from the one by name.
    const struct {
        int coluna;
        const char* ordem;
        const char* codigos;
    } cliques[] = {
        {nome, "ORDER BY \"nome\" ASC /* ORDER ASC */", "1,2,3"},
        {nome, "ORDER BY \"nome\" DESC /* ORDER DESC */", "3,2,1"},
        {nome, "ORDER BY \"nome\" ASC /* ORDER ASC */", "1,2,3"},
        {valor, "ORDER BY \"valor\" ASC /* ORDER ASC */", "3,1,2"},
        {valor, "ORDER BY \"valor\" DESC /* ORDER DESC */", "2,1,3"},
    };
    for (const auto& c : cliques) {
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, b->DBGrid1, c.coluna).Ok());
        const QString sql = q->SQL().Text();
        // The clause must be the very last line, directly below its marker. The final newline is
        // the one the string list adds.
        EXPECT_TRUE(sql.endsWith(QStringLiteral("/* Clausula ORDER BY */\n") + QString::fromLatin1(c.ordem) + u'\n'))
            << sql.toStdString();
        // Still 1 after the fifth click: the select is wrapped on the first ordering and that
        // wrapper is reused.
        EXPECT_EQ(Vezes(sql, QStringLiteral("SELECT * FROM (")), 1);
        EXPECT_EQ(Vezes(sql, QStringLiteral("ORDER BY \"")), 1);
        EXPECT_EQ(Valores(q).join(u','), QString::fromLatin1(c.codigos));
        EXPECT_TRUE(q->Active());
    }
    // Only the quoted field is remembered, without ASC or DESC, even though the last click ordered
    // descending.
    EXPECT_EQ(b->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"valor\""));
    EXPECT_EQ(ui.cursor, crDefault);
    // An ordering whose reopen fails is not the one the filter dialog is told of.
    kaldo::test::Exec("ALTER TABLE amostra_cadastro RENAME COLUMN obs TO obs_antiga");
    ui.ExpectMessageBox(QStringLiteral("column \"obs\" does not exist."), QString());
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, b->DBGrid1, nome).Failed());
    // The table gets its column back before the checks, so the rename does not outlast the failing
    // click.
    kaldo::test::Exec("ALTER TABLE amostra_cadastro RENAME COLUMN obs_antiga TO obs");
    EXPECT_FALSE(q->Active());
    // The failed click was on nome, so "valor" here shows that the remembered ordering changes
    // only once the query has reopened.
    EXPECT_EQ(b->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"valor\""));
}

// Calls the ordering function from a plain form and grid, without a browse. The clicked column's
// name must be a field of the open query, and it enters the SQL as a quoted identifier.
TEST_F(BrowseTest, TheOrderingNamesOnlyAGridColumnsFieldQuoted) {
    kaldo::test::Exec("DROP VIEW IF EXISTS amostra_apelido");
    // Inside a quoted SQL identifier a double quote is written twice, so this column is really
    // named cód "x". It has an accent, a space and quotes, and would not parse if left unquoted.
    kaldo::test::Exec("CREATE VIEW amostra_apelido AS SELECT codigo AS \"cód \"\"x\"\"\", nome FROM amostra_cadastro");
    TComponent donos;
    auto* q = new TQuery(&donos);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    // The marker is the last line, so the ordering has to appear directly after it.
    q->SQL().SetText(QStringLiteral("select * from amostra_apelido\n/* Clausula ORDER BY */"));
    auto* ds = new TDataSource(&donos);
    ds->SetDataSet(q);
    auto f = Tela<TForm>();
    auto* g = new TDBGrid(f.get());
    g->SetParent(f.get());
    g->SetDataSource(ds);
    g->SetTabStop(true);
    q->Open();
    g->OnTitleClick = [](TColumn* c) { OrdenaConsultaPorColuna(nullptr, c); };
    f->Show();
    // Moves off the first row, so that the order checked after the click does not rest on where
    // the cursor stood.
    q->Locate(QStringLiteral("NOME"), QStringLiteral("BOI GORDO"));
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, g, 0).Ok());
    // The field name cód "x" must come back with its inner quotes doubled and one more pair around
    // the whole.
    EXPECT_EQ(q->SQL().Lines().last(), QStringLiteral("ORDER BY \"cód \"\"x\"\"\""));
    EXPECT_EQ(Valores(q, "NOME").first(), QStringLiteral("AÇOUGUE CENTRAL"));
    // Ascending every time, without a direction comment.
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, g, 0).Ok());
    EXPECT_EQ(q->SQL().Lines().last(), QStringLiteral("ORDER BY \"cód \"\"x\"\"\""));

    // A column whose name is no field of the query orders nothing.
    TColumn* forasteira = g->Columns()->Add();
    // As plain text in the clause this name would close the quote and add a delete statement. It
    // has to be refused by the field lookup, before any SQL is changed.
    forasteira->SetFieldName(QStringLiteral("nome\" desc; delete from amostra_cadastro; --"));
    const QString antes = q->SQL().Text();
    ui.ExpectMessageBox(QStringLiteral("Field 'nome\" desc; delete from amostra_cadastro; --' not found."), QString());
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, g, g->Columns()->Count() - 1).Failed());
    // Unchanged text shows that the lookup comes before the rewrite, and the three rows counted
    // next show that nothing was deleted.
    EXPECT_EQ(q->SQL().Text(), antes);
    EXPECT_EQ(Coluna("codigo").size(), 3);
    EXPECT_EQ(ui.cursor, crDefault);
}

// Unlike the older browse, a second click on the same title does not turn the order round, and the
// clause has no direction comment. The test also covers a server error on reopening and a select
// that has no markers at all.
TEST_F(BrowseTest, TheNewerBrowsesTitleClickLeavesOneClauseAndAFailingReopenReachesTheHandler) {
    auto b = Tela<TF_AmostraBrowse5>();
    // Set before Show so that the browse opens with it. The outer select adds a json column, a
    // type PostgreSQL cannot sort, to provoke a failing reopen later. The closing "order by
    // codigo" is there to be replaced by the first click.
    b->MainTable->SQL().SetLines({QStringLiteral("select x.*, '{}'::json as dados from ("), kSelect,
                                  QStringLiteral(") x"), QStringLiteral("/* Clausula WHERE */"),
                                  QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("order by codigo")});
    b->Show();
    TQuery* q = b->MainTable;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, b->DBGrid1, 1).Ok());
        // Taking the last three lines shows that the old "order by codigo" is gone: the new clause
        // stands where it stood, with both markers kept.
        EXPECT_EQ(q->SQL().Lines().mid(q->SQL().Count() - 3),
                  (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
        EXPECT_EQ(Vezes(q->SQL().Text(), QStringLiteral("ORDER BY \"")), 1);
        EXPECT_EQ(Vezes(q->SQL().Text(), QStringLiteral("/* Clausula WHERE */")), 1);
    }
    EXPECT_EQ(Valores(q).join(u','), QStringLiteral("1,2,3"));
    ui.ExpectMessageBox(QStringLiteral("could not identify an ordering operator for type json."), QString());
    // Column 6, counting from 0, is the added dados column. The server refuses to order by it, the
    // error reaches the message box, and the query stays closed with the cursor restored.
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, b->DBGrid1, 6).Failed());
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(ui.cursor, crDefault);

    // A select without markers gets the WHERE marker once, before the ordering.
    q->Close();
    q->SQL().SetText(kSelect);
    q->Open();
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, b->DBGrid1, 0).Ok());
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, b->DBGrid1, 0).Ok());
    // The first click adds both markers and the clause, the second finds them and replaces only
    // the clause, so two clicks still give exactly four lines.
    EXPECT_EQ(q->SQL().Lines(), (QStringList{kSelect, "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                             "ORDER BY \"codigo\""}));
}

// The consult form's own title-click method is attached to a grid built here, over the caller's
// query. The initial "order by codigo" must give way to the clicked column.
TEST_F(BrowseTest, ConsultScreensOrderTheirGridsTheSameWay) {
    TComponent donos;
    Chamador c(&donos);
    c.Q->Close();
    c.Q->SQL().SetLines({kSelect, QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                         QStringLiteral("order by codigo")});
    c.Q->Open();
    auto f = Tela<TF_Consult_Form5>();
    auto* g = new TDBGrid(f.get());
    g->SetParent(f.get());
    g->SetDataSource(c.DS);
    g->OnTitleClick = Method(f.get(), &TF_Consult_Form5::CliqueTitulo);
    f->Show();
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, g, 2).Ok());
    EXPECT_EQ(c.Q->SQL().Lines().last(), QStringLiteral("ORDER BY \"valor\""));
    // The same 3, 1, 2 that ordering by value gives in the older browse.
    EXPECT_EQ(Valores(c.Q).join(u','), QStringLiteral("3,1,2"));
}

// The dialog is replaced by a callback, so the test decides what it returns. The browse compares
// the returned select with its own, ignoring letter case, and takes over the criterion only when
// the select differs.
TEST_F(BrowseTest, AFilterThatChangesNothingDoesNotReopenTheQuery) {
    auto b = Tela<TF_AmostraBrowse2>();
    b->ULTIMA_CONDICAO_EXTRA = QStringLiteral("ativo = 1");
    b->Show();
    // Taken after Show, because opening the screen opens the query as well. The later checks count
    // from here.
    const int aberturas = b->aberturas;
    std::vector<TChamadaFiltro> chamadas;
    QString novoSql;
    b->filtro = [&](TChamadaFiltro& c) {
        // The copy is stored before the callback changes anything, so chamadas holds what the
        // browse passed in, not what the dialog gave back.
        chamadas.push_back(c);
        c.Criterio = QStringLiteral("nome like 'B%'");
        // With novoSql empty the current select comes back in capitals, which is the change in
        // letter case only.
        c.Resultado = novoSql.isEmpty() ? c.Resultado.toUpper() : novoSql;
    };
    // Unchanged, or changed only in letter case: nothing happens.
    EXPECT_TRUE(ui.robot.Click(b->B_Filtro).Ok());
    EXPECT_EQ(b->aberturas, aberturas);
    // The callback did set a criterion, yet it is dropped together with the unchanged select.
    EXPECT_TRUE(b->ULTIMO_CRITERIO_Filtro.isEmpty());
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].SQL_MAINTABLE, kSelect + u'\n');
    EXPECT_EQ(chamadas[0].CONDICAO_EXTRA, QStringLiteral("ativo = 1"));

    // A new select with a parameter the dialog kept.
    novoSql = QStringLiteral("SELECT * FROM ( ") + kSelect + QStringLiteral(") X where codigo >= :MINIMO");
    b->filtro = [&](TChamadaFiltro& c) {
        chamadas.push_back(c);
        c.Criterio = QStringLiteral("codigo >= :MINIMO");
        c.Ordem = QStringLiteral("\"nome\"");
        c.Resultado = novoSql;
        // The select contains :MINIMO, so the browse must carry the value over to its query before
        // opening it. With 2 as the minimum, rows 2 and 3 remain.
        c.Parametros.push_back({2, QStringLiteral("MINIMO"), ftInteger});
    };
    EXPECT_TRUE(ui.robot.Click(b->Filtro1).Ok());
    EXPECT_EQ(b->aberturas, aberturas + 1);
    EXPECT_EQ(Valores(b->Q_Amostra).join(u','), QStringLiteral("2,3"));
    EXPECT_EQ(b->ULTIMO_CRITERIO_Filtro, QStringLiteral("codigo >= :MINIMO"));
    EXPECT_EQ(b->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"nome\""));
    EXPECT_EQ(ui.cursor, crDefault);

    // The next call starts from what the last one left, on the SQL the browse started with.
    b->filtro = [&](TChamadaFiltro& c) { chamadas.push_back(c); };
    EXPECT_TRUE(ui.robot.Click(b->B_Filtro).Ok());
    EXPECT_EQ(b->aberturas, aberturas + 1);
    EXPECT_EQ(chamadas.back().Criterio, QStringLiteral("codigo >= :MINIMO"));
    EXPECT_EQ(chamadas.back().Ordem, QStringLiteral("\"nome\""));
    // The dialog again gets the original select, not the filtered one, so a new criterion is
    // applied to the full browse instead of on top of the last filter.
    EXPECT_EQ(chamadas.back().SQL_MAINTABLE, kSelect + u'\n');
}

// Both families choose their listing's source by the same priority. A lower one is used only when
// those above it are null, and with none set no listing is made.
TEST_F(BrowseTest, TheListingTakesTheGridThenTheTableViewThenTheBandedView) {
    auto b2 = Tela<TF_AmostraBrowse2>();
    auto b5 = Tela<TF_AmostraBrowse5>();
    // Both views belong to b2 and are lent to b5 too. The test looks only at which pointer is set,
    // so they need no data.
    auto* tv = new TcxGridDBTableView(b2.get());
    auto* banda = new TcxGridDBBandedTableView(b2.get());
    struct Caso {
        bool grid, tv, banda;
        int esperado;   // 0 grid, 1 view, 2 banded, -1 nothing
    } casos[] = {{true, true, true, 0}, {false, true, true, 1}, {false, false, true, 2}, {true, false, true, 0},
                 {false, false, false, -1}};
    // {true, false, true, 0} shows that the grid wins even with a gap before the banded view, and
    // the last row that three nulls give no listing.
    for (const Caso& c : casos) {
        b2->Grid = c.grid ? b2->DBGrid1 : nullptr;
        b2->cxGridTV = c.tv ? tv : nullptr;
        b2->cxGridBandTV = c.banda ? banda : nullptr;
        b5->Grid = c.grid ? b5->DBGrid1 : nullptr;
        b5->cxGridTV = c.tv ? tv : nullptr;
        b5->cxGridBandTV = c.banda ? banda : nullptr;
        // The lists grow with each print click, so they are emptied before every case to make the
        // size check mean one click.
        b2->listagens.clear();
        b5->listagens.clear();
        b2->B_PrintClick(b2->B_Print);
        b5->B_PrintClick(b5->B_Print);
        for (auto* l : {&b2->listagens, &b5->listagens}) {
            if (c.esperado < 0) {
                EXPECT_TRUE(l->empty());
                continue;
            }
            // Stops the test on an empty list, since calling front() on it would be undefined.
            ASSERT_EQ(l->size(), 1u);
            const TFonteListagem& f = l->front().first;
            EXPECT_EQ(f.Grid != nullptr, c.esperado == 0);
            EXPECT_EQ(f.cxGridTV != nullptr, c.esperado == 1);
            EXPECT_EQ(f.cxGridBandTV != nullptr, c.esperado == 2);
        }
    }
    b2->B_PrintClick(b2->B_Print);
    EXPECT_TRUE(b2->listagens.empty());
    b2->Grid = b2->DBGrid1;
    b2->B_PrintClick(b2->B_Print);
    EXPECT_EQ(b2->listagens.at(0).second, QStringLiteral("Listagem Amostras"));
    b5->Grid = b5->DBGrid1;
    // The dispatcher is shared by the whole program, so the loop is ordered to end with language 1
    // and leaves that one active.
    for (int idioma : {2, 3, 1}) {
        DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
        b5->listagens.clear();
        b5->B_PrintClick(b5->B_Print);
        const char* titulos[] = {"Listagem Amostras", "ListadoAmostras", "ReportAmostras"};
        // Languages count from 1 and the array from 0: language 3 reads titulos[2],
        // "ReportAmostras".
        EXPECT_EQ(b5->listagens.at(0).second, QString::fromLatin1(titulos[idioma - 1]));
    }
}

// Three rules meet here: new follows the insert right alone, change and print need at least one
// row, and delete needs both its right and a row. The update right is granted throughout.
TEST_F(BrowseTest, TheNewerBrowsesButtonsFollowTheRightsAndTheRows) {
    const struct {
        int noInsert, noDelete;
        bool vazia;
        bool novo, altera, exclui;
    } casos[] = {
        {0, 0, false, true, true, true},  {0, 1, false, true, true, false}, {0, 1, true, true, false, false},
        {1, 0, true, false, false, false}, {0, 0, true, true, false, false},
    };
    for (const auto& c : casos) {
        Direitos(c.noInsert, 0, c.noDelete);
        // Reset on each pass, so every new form has to turn the switch on by itself.
        HabilitaLogAuditoria = false;
        auto b = Tela<TF_AmostraBrowse5>();
        EXPECT_TRUE(HabilitaLogAuditoria);
        // A condition that is never true gives an empty result with the same columns. It must be
        // in place before Show opens the query.
        if (c.vazia) b->MainTable->SQL().SetText(kSelect + QStringLiteral(" where 1 = 0"));
        b->Show();
        EXPECT_TRUE(b->Q_Criterio_Filtro2->Active());
        EXPECT_EQ(b->B_Novo->Enabled(), c.novo);
        EXPECT_EQ(b->B_Altera->Enabled(), c.altera);
        EXPECT_EQ(b->B_Print->Enabled(), c.altera);
        EXPECT_EQ(b->B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(b->Novo1->Enabled(), c.novo);
        EXPECT_EQ(b->Altera1->Enabled(), c.altera);
        EXPECT_EQ(b->Exclui1->Enabled(), c.exclui);
        EXPECT_EQ(b->Imprime1->Enabled(), c.altera);
        EXPECT_FALSE(b->B_Pesquisa_Principal->Visible());
        b->Close();
        // The criterion rows' query is open only as long as the screen is.
        EXPECT_FALSE(b->Q_Criterio_Filtro2->Active());
    }
    // The rule runs again after each delete: the last row gone disables the buttons.
    Direitos(0, 0, 0);
    auto b = Tela<TF_AmostraBrowse5>();
    // One single row, so that one delete empties the browse.
    b->MainTable->SQL().SetText(kSelect + QStringLiteral(" where codigo = 3"));
    // Hidden but enabled before Show: if the rule touched hidden buttons, the empty browse would
    // disable this one.
    b->B_Print->SetVisible(false);
    b->B_Print->SetEnabled(true);
    b->Show();
    // Deletes through the dataset, not through the button, so the buttons must react to the
    // dataset itself.
    b->MainTable->Delete();
    EXPECT_FALSE(b->B_Altera->Enabled());
    EXPECT_FALSE(b->B_Exclui->Enabled());
    EXPECT_TRUE(b->B_Print->Enabled());   // hidden buttons are left alone
}

// Uses the criterion queries of two separate browses. The destination starts with a row of its
// own, which must vanish instead of staying ahead of the copied ones.
TEST_F(BrowseTest, CopiaCriteriosReplacesTheDestinationRowsByTheOrigins) {
    auto a = Tela<TF_AmostraBrowse5>();
    auto b = Tela<TF_AmostraBrowse5>();
    TQuery* origem = a->Q_Criterio_Filtro2;
    TQuery* destino = b->Q_Criterio_Filtro2;
    origem->Open();
    destino->Open();
    origem->AppendRecord({QString(), QStringLiteral("NOME"), QStringLiteral("INICIADO"), QStringLiteral("B"), Variant()});
    origem->AppendRecord({QStringLiteral("E"), QStringLiteral("VALOR"), QStringLiteral("ENTRE"), QStringLiteral("1"),
                          QStringLiteral("20")});
    destino->AppendRecord({QStringLiteral("OU"), QStringLiteral("X"), QStringLiteral("IGUAL"), QStringLiteral("9"), Variant()});
    // The destination comes first and the origin second. Swapped, the call would overwrite the two
    // rows to be copied.
    CopiaCriterios(destino, origem);
    EXPECT_EQ(Valores(destino, "CAMPO"), (QStringList{"NOME", "VALOR"}));
    // The first row's second value was appended as null and reads back here as an empty string.
    EXPECT_EQ(Valores(destino, "VALOR2"), (QStringList{"", "20"}));
    EXPECT_EQ(Valores(origem, "OPERADOR"), (QStringList{"INICIADO", "ENTRE"}));
}

TEST_F(BrowseTest, EnterMovesToTheNextControlInTheOlderBrowseAlsoFromTheGrid) {
    auto b = Tela<TF_AmostraBrowse2>();
    // A second tab stop, so that Enter has somewhere to go when it leaves the grid.
    auto* edit = new TEdit(b.get());
    edit->SetParent(b->Panel_ToolBar);
    edit->SetTabStop(true);
    b->Show();
    EXPECT_TRUE(ui.robot.Focus(b->DBGrid1).Ok());
    const int coluna = b->DBGrid1->SelectedIndex();
    EXPECT_TRUE(ui.robot.PressKey(VK_RETURN).Ok());
    // The selected column is the same as before, so the key was not used up moving inside the
    // grid.
    EXPECT_EQ(b->DBGrid1->SelectedIndex(), coluna);
    EXPECT_NE(b->ActiveControl(), b->DBGrid1);
}

TEST_F(BrowseTest, CadastroScreenshotBrowseAndEditor) {
    // Adds rows 4 to 40, that is 37, which with the three sample rows gives the 40 counted below.
    // Row 4, for instance, gets the value 5.00 and the date 2024-01-05.
    Run(QStringLiteral("INSERT INTO amostra_cadastro SELECT g, 'Cliente ' || g, g * 1.25, "
                       "timestamp '2024-01-01' + g * interval '1 day', g % 2, NULL FROM generate_series(4, 40) g"));
    // Without the variable the pictures are still taken and measured, just not saved.
    const QString pasta = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    auto foto = [&](TForm& f, const char* nome) {
        f.Widget()->resize(f.Width(), f.Height());
        const QImage img = f.Widget()->grab().toImage();
        if (!pasta.isEmpty()) {
            QDir().mkpath(pasta);
            EXPECT_TRUE(img.save(QDir(pasta).filePath(QString::fromLatin1(nome))));
        }
        return img;
    };
    // Pixels that are neither the window's grey nor white: text and lines.
    auto tinta = [](const QImage& img) {
        // Only pixels with a grey level under 100, on a scale of 0 to 255, are counted.
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 100) ++n;
        return n;
    };
    auto b = Tela<TF_AmostraBrowse2>();
    b->SetClientWidth(680);
    b->SetClientHeight(360);
    b->Show();
    EXPECT_EQ(b->Q_Amostra->RecordCount(), 40);
    const QImage browse = foto(*b, "AmostraBrowse.png");
    EXPECT_GE(browse.width(), 680);
    // A low floor rather than an exact count: an empty window fails, while small differences in
    // fonts do not matter.
    EXPECT_GT(tinta(browse), 2000);
    b->Q_Amostra->Locate(QStringLiteral("CODIGO"), 2);
    ui.ExpectModal<TF_AmostraDetalhe2>([&](TF_AmostraDetalhe2& f) {
        EXPECT_EQ(f.edtNome->Text(), QStringLiteral("BOI GORDO"));
        // Taken inside the handler, since the editor is on screen only while the modal call runs.
        const QImage editor = foto(f, "AmostraDetalhe.png");
        EXPECT_GE(editor.width(), 520);
        EXPECT_GT(tinta(editor), 1000);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Altera).Ok());
}

// Uses the real dialog in three visits: a new criterion, the same one confirmed again, and a
// changed one cancelled. Only the first may reopen the query.
TEST_F(BrowseTest, TheOlderFilterDialogFiltersWithTheExtraConditionAndAnUnchangedOkReopensNothing) {
    auto b = Tela<TF_AmostraBrowse2>();
    b->ULTIMA_CONDICAO_EXTRA = QStringLiteral("ativo = 1");
    b->Show();
    const int aberturas = b->aberturas;
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.CONDICAO_EXTRA, QStringLiteral("ativo = 1"));
        EXPECT_EQ(f.SQL_MAINTABLE, kSelect + u'\n');
        EXPECT_TRUE(ui.robot.Type(f.MemoWhere, QStringLiteral("codigo >= 2")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Filtro).Ok());
    // "codigo >= 2" alone would leave rows 2 and 3. The extra condition "ativo = 1" removes row 2.
    EXPECT_EQ(Valores(b->Q_Amostra), QStringList{"3"});
    EXPECT_EQ(b->aberturas, aberturas + 1);
    EXPECT_EQ(b->ULTIMO_CRITERIO_Filtro, QStringLiteral("codigo >= 2"));

    // The same criterion again gives the same select: the query stays as it is.
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.MemoWhere->Text(), QStringLiteral("codigo >= 2"));
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Filtro).Ok());
    EXPECT_EQ(b->aberturas, aberturas + 1);
    ui.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
        EXPECT_TRUE(ui.robot.TypeOver(f.MemoWhere, QStringLiteral("codigo = 1")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Filtro).Ok());
    EXPECT_EQ(b->aberturas, aberturas + 1);
    // The cancelled "codigo = 1" leaves no trace, neither in the remembered criterion nor in the
    // rows.
    EXPECT_EQ(b->ULTIMO_CRITERIO_Filtro, QStringLiteral("codigo >= 2"));
    EXPECT_EQ(Valores(b->Q_Amostra), QStringList{"3"});
}

// Here the criterion is a set of rows in a query the browse holds, so it outlives each dialog but
// not the screen.
TEST_F(BrowseTest, TheNewerFilterDialogKeepsItsCriterionRowsWhileTheScreenIsOpen) {
    auto b = Tela<TF_AmostraBrowse5>();
    b->Show();
    ui.ExpectModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) {
        EXPECT_TRUE(f.Q_Criterio->IsEmpty());
        // The combo boxes and the edit are bound to the dataset, so a row must be inserted before
        // they have anything to write to.
        EXPECT_TRUE(ui.robot.Run(f.DBNavigator1, [&] { f.DBNavigator1->BtnClick(nbInsert); }).Ok());
        EXPECT_TRUE(ui.robot.Select(f.DBComboBox1, QStringLiteral("NOME")).Ok());
        EXPECT_TRUE(ui.robot.Select(f.DBComboBox2, QStringLiteral("INICIADO")).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(f.DBEdit1, QStringLiteral("B")).Ok());
        EXPECT_TRUE(ui.robot.Click(f.B_OK).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Filtro).Ok());
    // The names starting with B come down to BOI GORDO, row 2.
    EXPECT_EQ(Valores(b->MainTable), QStringList{"2"});
    EXPECT_EQ(Valores(b->Q_Criterio_Filtro2, "CAMPO"), QStringList{"NOME"});
    EXPECT_EQ(Valores(b->Q_Criterio_Filtro2, "VALOR1"), QStringList{"B"});
    // The dialog opens with them; cancelling keeps both the rows and the filter.
    ui.ExpectModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) {
        EXPECT_EQ(Valores(f.Q_Criterio, "OPERADOR"), QStringList{"INICIADO"});
        EXPECT_TRUE(ui.robot.Click(f.B_Cancela).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b->B_Filtro).Ok());
    EXPECT_EQ(Valores(b->Q_Criterio_Filtro2, "CAMPO"), QStringList{"NOME"});
    EXPECT_EQ(Valores(b->MainTable), QStringList{"2"});
    b->Close();
    EXPECT_FALSE(b->Q_Criterio_Filtro2->Active());
}

// The other listing test only records the requests. This one lets the real listing run up to its
// preview, once from the button and once from the menu item.
TEST_F(BrowseTest, TheListingsArePreviewedWithTheirTitle) {
    auto b2 = Tela<TF_AmostraBrowse2>();
    b2->listagemReal = true;
    b2->Show();
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        EXPECT_GE(f.Viewer->PageCount(), 1);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(b2->B_Print).Ok());
    // The listing form's global pointer must be null again once the preview has closed.
    EXPECT_EQ(F_Listagem, nullptr);

    auto b5 = Tela<TF_AmostraBrowse5>();
    b5->listagemReal = true;
    b5->Show();
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) { EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok()); });
    EXPECT_TRUE(ui.robot.Click(b5->Imprime1).Ok());
    EXPECT_EQ(F_Listagem5, nullptr);
}
