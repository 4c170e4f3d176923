// TDBGrid over a memory table: default and own columns, the selection
// bookmarks, cell drawing that reads the painted row, titles, editing and keys.
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"

using namespace vcl;
using vcl::test::TestUi;

namespace {

// A grid filling the form over a table of four notes. No column is added here, so the grid builds
// its own from the fields, and column numbers in the tests follow the order of the field
// definitions: 0 NOTA_SAIDA, 1 RAZAO_SOCIAL, 2 VALOR_TOTAL, 3 DESCRICAO_SITUACAO, 4 ROWID.
class TF_Notas : public TForm {
    VCL_CLASS(TF_Notas, TForm)
public:
    explicit TF_Notas(TComponent* owner) : TForm(owner) {
        SetBounds(0, 0, 600, 300);
        Q_Nota_Fiscal = new TMemTable(this);
        Q_Nota_Fiscal->FieldDefs().Add(QStringLiteral("NOTA_SAIDA"), ftInteger);
        Q_Nota_Fiscal->FieldDefs().Add(QStringLiteral("RAZAO_SOCIAL"), ftString, 40);
        Q_Nota_Fiscal->FieldDefs().Add(QStringLiteral("VALOR_TOTAL"), ftFloat);
        Q_Nota_Fiscal->FieldDefs().Add(QStringLiteral("DESCRICAO_SITUACAO"), ftString, 20);
        Q_Nota_Fiscal->FieldDefs().Add(QStringLiteral("ROWID"), ftString, 18);
        Q_Nota_Fiscal->CreateDataSet();
        // Row r holds note 5001 + r, so a note number tells at once which row a test is on. Each
        // row has a different DESCRICAO_SITUACAO, which the drawing test needs to reach different
        // colours.
        const QVariantList rows[] = {{5001, "Frigorífico Sul", 1200.0, "Gerada", "AAA1"},
                                     {5002, "Mercado Norte", 80.5, "Impressa", "AAA2"},
                                     {5003, "Casa de Carnes", 310.0, "Cancelada", "AAA3"},
                                     {5004, "Atacado Leste", 45.0, "Denegada", "AAA4"}};
        for (const auto& r : rows) Q_Nota_Fiscal->AppendRecord(r);
        Q_Nota_Fiscal->First();
        DS = new TDataSource(this);
        DS->SetDataSet(Q_Nota_Fiscal);
        DBGrid1 = new TDBGrid(this);
        DBGrid1->SetName(QStringLiteral("DBGrid1"));
        DBGrid1->SetParent(this);
        DBGrid1->SetAlign(alClient);
        DBGrid1->SetDataSource(DS);
    }
    TMemTable* Q_Nota_Fiscal;
    TDataSource* DS;
    TDBGrid* DBGrid1;
};

class DBGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = CreateForm<TF_Notas>(Application);
        form->Show();
    }
    void TearDown() override { delete form; }
    // The note under the dataset's cursor, used to tell which record is current after a click, a
    // key or a paint.
    int Nota() { return static_cast<int>(form->Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsInteger()); }
    TestUi ui;
    TF_Notas* form = nullptr;
};

} // namespace

TEST_F(DBGridTest, DefaultColumnsFollowTheVisibleFieldsAndOwnColumnsReplaceThem) {
    TDBGridColumns* cols = form->DBGrid1->Columns();
    EXPECT_EQ(cols->State(), csDefault);
    ASSERT_EQ(cols->Count(), 5);
    EXPECT_EQ(cols->Items(1)->Title()->Caption(), QStringLiteral("RAZAO_SOCIAL"));
    // Hiding a field takes its default column away.
    form->Q_Nota_Fiscal->FieldByName(QStringLiteral("ROWID"))->SetVisible(false);
    EXPECT_EQ(cols->Count(), 4);
    // With ROWID gone, column 3 is DESCRICAO_SITUACAO. Hiding a column, unlike hiding its field,
    // keeps it in the collection: Items(3) can still be asked for below.
    cols->Items(3)->SetVisible(false);
    EXPECT_EQ(form->DBGrid1->CellStyle(0, 1).Text, QStringLiteral("Frigorífico Sul"));
    // A later change of the fields keeps what code set on the default columns.
    static_cast<TNumericField*>(form->Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL")))->SetDisplayFormat(QStringLiteral(",0.00"));
    EXPECT_FALSE(cols->Items(3)->Visible());
    EXPECT_EQ(form->DBGrid1->CellStyle(0, 2).Text, QStringLiteral("1.200,00"));

    // The first Add switches the collection to its own columns and drops the four generated ones.
    // The count is therefore 2 after two calls, not 6.
    TColumn* nota = cols->Add();
    EXPECT_EQ(cols->State(), csCustomized);
    nota->SetFieldName(QStringLiteral("NOTA_SAIDA"));
    nota->Title()->SetCaption(QStringLiteral("Nota Fiscal"));
    nota->SetWidth(61);
    TColumn* valor = cols->Add();
    valor->SetFieldName(QStringLiteral("VALOR_TOTAL"));
    ASSERT_EQ(cols->Count(), 2);
    EXPECT_EQ(nota->Title()->Caption(), QStringLiteral("Nota Fiscal"));
    EXPECT_EQ(nota->Width(), 61);
    // The column was given only a name; the field is found through the grid's data source.
    EXPECT_EQ(valor->Field(), form->Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL")));
    EXPECT_EQ(form->DBGrid1->CellStyle(2, 0).Text, QStringLiteral("5003"));
    // The grid's own columns stay when the dataset closes; default ones go.
    form->Q_Nota_Fiscal->Close();
    EXPECT_EQ(cols->Count(), 2);
    // Default columns are generated from the open dataset's fields. The table is closed, so there
    // is nothing to build and the count is 0.
    cols->SetState(csDefault);
    EXPECT_EQ(cols->Count(), 0);
}

TEST_F(DBGridTest, SelectedRowsKeepSelectionOrderAndTheCurrentRowQuestion) {
    // Set before SelectRows, since keeping more than one row selected depends on this option.
    form->DBGrid1->SetOptions(form->DBGrid1->Options() << dgMultiSelect);
    TBookmarkList* sel = form->DBGrid1->SelectedRows();
    // Picked out of table order on purpose: rows 2, 0, 3 must come back as 5003, 5001, 5004 and
    // not sorted.
    ASSERT_TRUE(vcl::test::SelectRows(ui.robot, form->DBGrid1, {2, 0, 3}).Ok());
    ASSERT_EQ(sel->Count(), 3);
    std::vector<int> order;
    for (int i = 0; i < sel->Count(); ++i) {
        // Going to a bookmark moves the dataset. The loop ends on 5004, the last one picked, and
        // that is why the current row counts as selected right after it.
        form->Q_Nota_Fiscal->GotoBookmark(sel->Items(i));
        order.push_back(Nota());
    }
    EXPECT_EQ(order, (std::vector<int>{5003, 5001, 5004}));
    EXPECT_TRUE(sel->CurrentRowSelected());
    // RecNo counts from 1 and grid rows from 0, so this is row 1, note 5002, which was not picked.
    form->Q_Nota_Fiscal->SetRecNo(2);
    EXPECT_FALSE(sel->CurrentRowSelected());
    EXPECT_TRUE(form->DBGrid1->CellState(0, 0).Contains(gdSelected));
    // The current cell may be reported as selected while the grid has the focus, even if its row
    // is not in the list. The state therefore counts against it only without focus.
    EXPECT_FALSE(form->DBGrid1->CellState(1, 0).Contains(gdSelected) && !form->DBGrid1->Focused());

    // Ctrl-click takes a row out, a plain click keeps only the row clicked.
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, form->DBGrid1, 0, 0, TShiftState(ssCtrl)).Ok());
    EXPECT_EQ(sel->Count(), 2);
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, form->DBGrid1, 1, 0).Ok());
    EXPECT_EQ(sel->Count(), 1);
    EXPECT_EQ(Nota(), 5002);

    // The screens' "select all" walks the rows marking each one.
    form->Q_Nota_Fiscal->DisableControls();
    form->Q_Nota_Fiscal->First();
    while (!form->Q_Nota_Fiscal->Eof()) {
        // Row 1 is still selected from the click above. Marking it again must not add a second
        // bookmark: the count ends at 4, not 5.
        sel->SetCurrentRowSelected(true);
        form->Q_Nota_Fiscal->Next();
    }
    // Puts the cursor on 5001, so that the Delete below removes a selected record.
    form->Q_Nota_Fiscal->First();
    // Pairs with the DisableControls before the walk, which keeps the bound controls from
    // following each step.
    form->Q_Nota_Fiscal->EnableControls();
    EXPECT_EQ(sel->Count(), 4);
    // A deleted record leaves the selection.
    form->Q_Nota_Fiscal->Delete();
    EXPECT_EQ(sel->Count(), 3);
}

TEST_F(DBGridTest, TheSelectionHighlightFollowsItsRecordsThroughSortsInsertsAndDeletes) {
    TDBGrid* g = form->DBGrid1;
    TMemTable* q = form->Q_Nota_Fiscal;
    g->SetOptions(g->Options() << dgMultiSelect);
    ASSERT_TRUE(vcl::test::SelectRows(ui.robot, g, {3, 1}).Ok());   // 5004, 5002
    // Column 1 is not the focused column, so only the selection paints it.
    auto highlighted = [&] {
        // Gives the highlighted rows from top to bottom, whatever order they were selected in:
        // picking 3 and then 1 yields {1, 3}.
        std::vector<int> rows;
        // A record being inserted takes a grid row but is not in RecordCount, so the loop goes one
        // row further in that state. Without it the last row would be missed.
        for (int r = 0; r < q->RecordCount() + (q->State() == dsInsert ? 1 : 0); ++r)
            if (g->CellStyle(r, 1).BrushColor == clHighlight) rows.push_back(r);
        return rows;
    };
    // The same selection seen from the bookmarks: each is turned into its present row and the note
    // read there, in selection order. A bookmark with no row gives -1, so a stale one would show
    // up in the comparison.
    auto selectedNotas = [&] {
        std::vector<int> notas;
        for (int i = 0; i < g->SelectedRows()->Count(); ++i) {
            const int row = q->BookmarkRow(g->SelectedRows()->Items(i));
            notas.push_back(row < 0 ? -1 : g->CellStyle(row, 0).Text.toInt());
        }
        return notas;
    };
    EXPECT_EQ(highlighted(), (std::vector<int>{1, 3}));

    // The ":D" sorts descending. Notes 5004 and 5002 move from rows 3 and 1 to rows 0 and 2, and
    // the highlight must go with the records, not stay with the row numbers.
    q->SetIndexFieldNames(QStringLiteral("NOTA_SAIDA:D"));   // 5004, 5003, 5002, 5001
    EXPECT_EQ(highlighted(), (std::vector<int>{0, 2}));
    EXPECT_EQ(selectedNotas(), (std::vector<int>{5004, 5002}));

    q->Last();
    q->Insert();   // a new row above 5001: the selected ones keep their rows
    EXPECT_EQ(highlighted(), (std::vector<int>{0, 2}));
    q->Cancel();
    q->First();
    q->Insert();   // a new row on top: both move down one
    EXPECT_EQ(highlighted(), (std::vector<int>{1, 3}));
    // 5000 is below all the other notes, so in descending order the posted record lands after 5001
    // and the selected rows return to 0 and 2.
    q->FieldByName(QStringLiteral("NOTA_SAIDA"))->SetAsInteger(5000);
    q->Post();   // sorted to the end
    EXPECT_EQ(highlighted(), (std::vector<int>{0, 2}));

    // After the Post the cursor cannot be taken to be on the top row, and the Delete must hit
    // 5004.
    q->First();
    q->Delete();   // 5004 leaves the selection; 5002 moves up
    EXPECT_EQ(highlighted(), (std::vector<int>{1}));
    EXPECT_EQ(selectedNotas(), (std::vector<int>{5002}));
}

TEST_F(DBGridTest, DrawColumnCellReadsThePaintedRowAndItsColoursAreReadable) {
    // With default drawing off, the cell text comes from the handler's own call to
    // DefaultDrawColumnCell.
    form->DBGrid1->SetDefaultDrawing(false);
    TDBGrid* g = form->DBGrid1;
    // The handler is given no row number. It reads the status through the dataset, which the grid
    // makes answer for the row being painted. It takes g by value because the handler stays on the
    // grid after this function returns.
    form->DBGrid1->OnDrawColumnCell = [this, g](TObject*, const TRect& r, int col, TColumn* column, TGridDrawState state) {
        const QString s = form->Q_Nota_Fiscal->FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
        // Tested first so that selection wins over status: the current row is "Impressa" and would
        // otherwise be drawn black.
        if (state.Contains(gdSelected)) g->Canvas()->Font()->SetColor(clWhite);
        else if (s == QLatin1String("Cancelada")) g->Canvas()->Font()->SetColor(clGray);
        else if (s == QLatin1String("Denegada")) g->Canvas()->Font()->SetColor(10853917);
        else if (s == QLatin1String("Impressa")) g->Canvas()->Font()->SetColor(clBlack);
        else g->Canvas()->Font()->SetColor(clGreen);
        // Has to come after the font colour is set, because this call draws the text with it.
        g->DefaultDrawColumnCell(r, col, column, state);
    };
    // Makes the whole current row count as selected, so the checks on column 1 see gdSelected
    // although the focused column is 0.
    form->DBGrid1->SetOptions(form->DBGrid1->Options() << dgRowSelect);
    form->Q_Nota_Fiscal->SetRecNo(2);
    struct Case { int row; TColor color; };
    // Expected colours by status: "Gerada" falls to the final else and is green, row 1 is white as
    // the selected row, "Cancelada" is gray, and "Denegada" has its own number.
    for (const Case& c : {Case{0, clGreen}, Case{1, clWhite}, Case{2, clGray}, Case{3, 10853917}}) {
        const TGridCellStyle st = form->DBGrid1->CellStyle(c.row, 1);
        EXPECT_EQ(st.FontColor, c.color) << "row " << c.row;
        // The next line calls back() on the list, which is undefined on an empty one, so an empty
        // list has to end the test here.
        ASSERT_FALSE(st.Ops.empty());
        EXPECT_EQ(st.Ops.back().fontColor, c.color);
    }
    // The handler ran with the dataset peeking: the cursor did not move.
    EXPECT_EQ(Nota(), 5002);
    EXPECT_EQ(form->DBGrid1->CellStyle(1, 1).BrushColor, clHighlight);
    EXPECT_EQ(form->DBGrid1->CellStyle(1, 1).Ops.back().text, QStringLiteral("Mercado Norte"));
}

TEST_F(DBGridTest, TitleClickAndDoubleClickReachTheirHandlers) {
    QStringList log;
    form->DBGrid1->OnTitleClick = [&](TColumn* c) { log << QStringLiteral("title ") + c->FieldName(); };
    // Reads the note inside the handler: the entry "dbl 5004" shows that the double click had
    // already moved the cursor to row 3.
    form->DBGrid1->OnDblClick = [&](TObject*) { log << QStringLiteral("dbl %1").arg(Nota()); };
    ASSERT_TRUE(vcl::test::ClickTitle(ui.robot, form->DBGrid1, 2).Ok());
    ASSERT_TRUE(vcl::test::DblClickCell(ui.robot, form->DBGrid1, 3, 0).Ok());
    EXPECT_EQ(log, (QStringList{"title VALOR_TOTAL", "dbl 5004"}));
    EXPECT_EQ(form->DBGrid1->SelectedIndex(), 0);
    form->DBGrid1->SetOptions(form->DBGrid1->Options() >> dgTitles);
    // Without a title row there is nothing to click. The robot answers Impossible, which is a
    // different result from a click that ran and failed.
    EXPECT_TRUE(vcl::test::ClickTitle(ui.robot, form->DBGrid1, 2).Impossible());
}

TEST_F(DBGridTest, EditingWritesTheFieldAndLeavingTheRowPostsIt) {
    // The text uses the decimal comma, and the field receives 99.9. The value is in the field at
    // once while the record is still in edit.
    ASSERT_TRUE(vcl::test::EditCell(ui.robot, form->DBGrid1, 1, 2, QStringLiteral("99,9")).Ok());
    EXPECT_EQ(form->Q_Nota_Fiscal->State(), dsEdit);
    EXPECT_DOUBLE_EQ(form->Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 99.9);
    // Moving off the row is what posts the record. The cursor goes from 5002 to 5003 and the
    // dataset returns to browse.
    ASSERT_TRUE(ui.robot.PressKey(form->DBGrid1, VK_DOWN).Ok());
    EXPECT_EQ(form->Q_Nota_Fiscal->State(), dsBrowse);
    EXPECT_EQ(Nota(), 5003);
    // Goes back to the edited row, so the value is read from the posted record.
    form->Q_Nota_Fiscal->SetRecNo(2);
    EXPECT_DOUBLE_EQ(form->Q_Nota_Fiscal->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 99.9);

    // A read-only grid or column takes nothing.
    form->DBGrid1->Columns()->Items(1)->SetReadOnly(true);
    ASSERT_TRUE(vcl::test::EditCell(ui.robot, form->DBGrid1, 0, 1, QStringLiteral("X")).Ok());
    EXPECT_EQ(form->Q_Nota_Fiscal->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString(), QStringLiteral("Frigorífico Sul"));
    // The refused edit did not even put the dataset in edit, so there is nothing to cancel or
    // post.
    EXPECT_EQ(form->Q_Nota_Fiscal->State(), dsBrowse);
}

TEST_F(DBGridTest, KeysMoveRowsAndColumnsAndDownOnTheLastRowAppends) {
    QStringList keys;
    // The key comes by reference, and setting it to 0 swallows it. It is logged first, so F3 is in
    // the list as well.
    form->DBGrid1->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
        keys << QString::number(key);
        if (key == VK_F3) key = 0;
    };
    ASSERT_TRUE(ui.robot.Focus(form->DBGrid1).Ok());
    ASSERT_TRUE(ui.robot.PressKey(VK_RIGHT).Ok());
    EXPECT_EQ(form->DBGrid1->SelectedIndex(), 1);
    ASSERT_TRUE(ui.robot.PressKey(VK_END, TShiftState(ssCtrl)).Ok());
    EXPECT_EQ(Nota(), 5004);
    ASSERT_TRUE(ui.robot.PressKey(VK_F3).Ok());
    // The virtual key codes for Right (39), End (35) and F3 (114). Modifiers are not in the list:
    // Ctrl+End is logged as 35.
    EXPECT_EQ(keys, (QStringList{"39", "35", "114"}));
    ASSERT_TRUE(ui.robot.PressKey(VK_DOWN).Ok());
    EXPECT_EQ(form->Q_Nota_Fiscal->State(), dsInsert);
    // Up on the untouched new row drops it.
    ASSERT_TRUE(ui.robot.PressKey(VK_UP).Ok());
    EXPECT_EQ(form->Q_Nota_Fiscal->State(), dsBrowse);
    // The dropped row leaves no empty record behind: still the four original notes.
    EXPECT_EQ(form->Q_Nota_Fiscal->RecordCount(), 4);
    form->DBGrid1->SetReadOnly(true);
    // Back to the last row first, because only there would Down append; on any other row the check
    // below would pass without testing the read-only grid.
    ASSERT_TRUE(ui.robot.PressKey(VK_END, TShiftState(ssCtrl)).Ok());
    ASSERT_TRUE(ui.robot.PressKey(VK_DOWN).Ok());
    EXPECT_EQ(form->Q_Nota_Fiscal->State(), dsBrowse);
}
