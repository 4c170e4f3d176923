// Grid views over a memory table: footers, tick walks in view order,
// grouping, multi-selection, cell styles, header clicks, cell editing and
// focus, acted on through the robot.
#include "platform/db/MemTable.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QWidget>

using namespace vcl;
using vcl::test::TestUi;

namespace {

// Drives grid views over small in-memory tables and checks what they show, select, edit and sort.
// TF_Lista joins a five-record table to one view through a data source, and the fixture builds a
// fresh one for each test. Actions go mainly through the robot helpers, whose results tell done,
// failed, aborted and impossible apart, while the checks read both the view and the dataset. Two
// kinds of index must not be confused: view rows follow sort, filter and grouping, whereas the
// data controller counts records in dataset order.
struct HandlerProbe {
    // The handler captures this object, so the probe must stay alive as long as the handler is
    // installed.
    HandlerProbe() {
        Application->OnException = [this](TObject*, Exception& e) { messages << e.Message(); };
    }
    // Leaves no handler installed; one that was set before the probe is not put back.
    ~HandlerProbe() { Application->OnException = nullptr; }
    QStringList messages;
};

// A load-list screen in miniature: ticks, keys, regions, weights, classes.
class TF_Lista : public TForm {
    VCL_CLASS(TF_Lista, TForm)
public:
    explicit TF_Lista(TComponent* owner) : TForm(owner) {
        SetBounds(0, 0, 640, 400);
        Q_Romaneio = new TMemTable(this);
        Q_Romaneio->SetName(QStringLiteral("Q_Romaneio"));
        Q_Romaneio->FieldDefs().Add(QStringLiteral("SELECAO_EDOC"), ftInteger);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("SEQUENCIAL_ROMANEIO"), ftInteger);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("REGIAO"), ftString, 20);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("PESO"), ftFloat);
        Q_Romaneio->FieldDefs().Add(QStringLiteral("TIPO_ROMANEIO"), ftString, 1);
        Q_Romaneio->CreateDataSet();
        // The tests count on this order and these values: row 0 is 101 and row 4 is 105, the
        // weights add up to 3500, and 104 has no weight so that sums and sorts meet a null.
        const QVariantList rows[] = {{0, 101, "Sul", 1500.5, "A"},
                                     {0, 102, "Norte", 250.0, "P"},
                                     {0, 103, "Sul", 1000.0, "F"},
                                     {0, 104, "Leste", QVariant(), "A"},
                                     {0, 105, "Norte", 749.5, "I"}};
        for (const auto& r : rows) Q_Romaneio->AppendRecord(r);
        // The appends leave the cursor on 105; the tests expect to begin on 101.
        Q_Romaneio->First();
        DS_Romaneio = new TDataSource(this);
        DS_Romaneio->SetDataSet(Q_Romaneio);

        cxGrid1 = new TcxGrid(this);
        cxGrid1->SetName(QStringLiteral("cxGrid1"));
        cxGrid1->SetParent(this);
        cxGrid1->SetAlign(alClient);
        tv = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
        tv->DataController()->SetDataSource(DS_Romaneio);
        tv->OptionsView()->SetGroupByBox(false);
        tv->OptionsView()->SetFooter(true);
        // Creation order gives the column indexes that some tests write as plain numbers: the tick
        // is 0, Romaneio 1, Regiao 2, Peso 3 and Tipo 4.
        cxRomaneio = tv->CreateColumn(QStringLiteral("cxRomaneio"));
        cxRomaneio->SetCaption(QStringLiteral("Sel"));
        cxRomaneio->DataBinding()->SetFieldName(QStringLiteral("SELECAO_EDOC"));
        auto* cb = cxRomaneio->SetPropertiesClass<TcxCheckBoxProperties>();
        // These two values are what the view turns into the texts True and False, the first of
        // which ContaSelecionados counts.
        cb->SetValueChecked(1);
        cb->SetValueUnchecked(0);
        // A tick is posted as soon as it is made, so the dataset is back in browse state without
        // leaving the row.
        cb->SetImmediatePost(true);
        Romaneio = tv->CreateColumn(QStringLiteral("Romaneio"));
        Romaneio->SetCaption(QStringLiteral("Romaneio"));
        Romaneio->DataBinding()->SetFieldName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
        Regiao = tv->CreateColumn(QStringLiteral("Regiao"));
        Regiao->SetCaption(QStringLiteral("Região"));
        Regiao->DataBinding()->SetFieldName(QStringLiteral("REGIAO"));
        Peso = tv->CreateColumn(QStringLiteral("Peso"));
        Peso->SetCaption(QStringLiteral("Peso"));
        Peso->DataBinding()->SetFieldName(QStringLiteral("PESO"));
        Tipo = tv->CreateColumn(QStringLiteral("Tipo"));
        Tipo->SetCaption(QStringLiteral("Tipo"));
        Tipo->DataBinding()->SetFieldName(QStringLiteral("TIPO_ROMANEIO"));
        // Gives the editing test a column that must ignore typing.
        Tipo->Options()->SetEditing(false);
    }

    // The screens' tick walk: every row the view shows, in display order,
    // located by its key and written only when its tick differs.
    void MarcaRomaneios(int valor) {
        if (Q_Romaneio->IsEmpty()) return;
        // The walk moves the dataset cursor from record to record; with controls disabled the view
        // does not follow each step. Both ways out of the loop enable them again.
        Q_Romaneio->DisableControls();
        // Kept so that the user's place in the list survives the walk.
        const int recno = Q_Romaneio->RecNo();
        try {
            for (int i = 0; i < tv->ViewData()->RowCount(); ++i) {
                TcxGridRow row = tv->ViewData()->Rows(i);
                // A group row stands for no record, so it has no key to locate.
                if (!row->IsData()) continue;
                // Compared as text, so that a stored 1 equals the number 1. Rows that already have
                // the wanted tick are not edited, which spares a post for each.
                if (VarToStr(row->Values(cxRomaneio->Index())) == QString::number(valor)) continue;
                // The key is read from the view's row, since position i in the view need not be
                // position i in the table once a sort or filter is active.
                if (Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), row->Values(Romaneio->Index()))) {
                    Q_Romaneio->Edit();
                    Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(valor);
                    Q_Romaneio->Post();
                }
            }
        } catch (...) {
            // The same two steps as on the normal way out, before the exception goes on to the
            // caller. The cursor returns first, so the controls wake up on the original record.
            Q_Romaneio->SetRecNo(recno);
            Q_Romaneio->EnableControls();
            throw;
        }
        Q_Romaneio->SetRecNo(recno);
        Q_Romaneio->EnableControls();
    }

    // Flips the tick of each record the view shows, so two calls in a row restore the ticks.
    // Unlike MarcaRomaneios it does not put the cursor back; it stays on the last record located.
    void InverteRomaneios() {
        Q_Romaneio->DisableControls();
        for (int i = 0; i < tv->ViewData()->RowCount(); ++i) {
            TcxGridRow row = tv->ViewData()->Rows(i);
            if (!row->IsData()) continue;
            Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), row->Values(Romaneio->Index()));
            TField* f = Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"));
            // A 1 becomes 0 and other values become 1. It is worked out before Edit, from the
            // record just located.
            const int novo = f->AsInteger() == 1 ? 0 : 1;
            Q_Romaneio->Edit();
            f->SetAsInteger(novo);
            Q_Romaneio->Post();
        }
        Q_Romaneio->EnableControls();
    }

    // Counts by the shown text and over the view's rows, so a ticked record that a filter hides is
    // not included.
    int ContaSelecionados() {
        int n = 0;
        for (int i = 0; i < tv->ViewData()->RowCount(); ++i)
            if (tv->ViewData()->Rows(i)->DisplayTexts(cxRomaneio->Index()) == QLatin1String("True")) ++n;
        return n;
    }

    // Gives the key of each row from top to bottom, with -1 for a group row, so that one list
    // shows order and grouping together. Leste expanded with its one record, for example, reads
    // -1, 104.
    std::vector<int> KeysInViewOrder() {
        std::vector<int> out;
        for (int i = 0; i < tv->ViewData()->RowCount(); ++i) {
            TcxGridRow row = tv->ViewData()->Rows(i);
            out.push_back(row->IsData() ? row->Values(Romaneio->Index()).toInt() : -1);
        }
        return out;
    }

    // Table, data source and grid have the form as owner and go with it; the view and its columns
    // are made through the grid.
    TMemTable* Q_Romaneio;
    TDataSource* DS_Romaneio;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tv;
    TcxGridDBColumn *cxRomaneio, *Romaneio, *Regiao, *Peso, *Tipo;
};

// A new form is built and shown for each test, so changes to records or options do not reach the
// next one. The member ui is constructed before SetUp and destroyed after TearDown, so the form
// lives entirely within it.
class cxGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = CreateForm<TF_Lista>(Application);
        form->Show();
    }
    void TearDown() override { delete form; }
    TestUi ui;
    TF_Lista* form = nullptr;
};

// Here i counts in the order of selection, not in view order, and must be below SelectedRowCount.
int SelectedKey(TF_Lista* f, int i) {
    return f->tv->Controller()->SelectedRows(i)->Values(f->Romaneio->Index()).toInt();
}

} // namespace

TEST_F(cxGridTest, FooterSumAndCountFollowFormatTextHandlerFilterAndPosts) {
    auto* items = form->tv->DataController()->Summary()->FooterSummaryItems();
    // Footer values and texts are read by the order of these Add calls: weight 0, count 1, label
    // 2.
    TcxDataSummaryItem* peso = items->Add(form->Peso, skSum, QStringLiteral(",0.000"));
    // The handler receives the text already formatted. With no weight to sum it is empty, and the
    // check keeps a lone KG out of the footer.
    peso->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& text) {
        if (!text.isEmpty()) text += QStringLiteral(" KG");
    };
    TcxDataSummaryItem* count = items->Add(form->Romaneio, skCount, QStringLiteral(",0"));
    // A count of nothing arrives as 0 and is blanked, so that an empty list shows no footer text
    // for it.
    count->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& text) {
        text = text == QLatin1String("0") ? QString() : text + QStringLiteral(" Pedidos");
    };
    // With skNone nothing is computed and the format itself is the text shown.
    TcxDataSummaryItem* label = items->Add(form->Regiao, skNone, QStringLiteral("Quantidade->"));
    (void)label;
    auto* summary = form->tv->DataController()->Summary();

    // 1500.5 + 250 + 1000 + 749.5 gives 3500; the null weight of 104 adds nothing, though the
    // record is still one of the five counted.
    EXPECT_DOUBLE_EQ(summary->FooterSummaryValues(0).toDouble(), 3500.0);
    EXPECT_EQ(summary->FooterSummaryTexts(0), QStringLiteral("3.500,000 KG"));
    EXPECT_EQ(summary->FooterSummaryTexts(1), QStringLiteral("5 Pedidos"));
    EXPECT_EQ(summary->FooterSummaryTexts(2), QStringLiteral("Quantidade->"));
    EXPECT_EQ(form->tv->FooterText(form->Peso), QStringLiteral("3.500,000 KG"));

    auto* filter = form->tv->DataController()->Filter();
    filter->Root()->AddItem(form->Regiao, foEqual, QStringLiteral("Sul"));
    filter->SetActive(true);
    // The two records of Sul remain: 1500.5 + 1000 = 2500.5.
    EXPECT_EQ(summary->FooterSummaryTexts(0), QStringLiteral("2.500,500 KG"));
    EXPECT_EQ(summary->FooterSummaryTexts(1), QStringLiteral("2 Pedidos"));

    filter->Root()->Clear();
    filter->Root()->AddItem(form->Regiao, foEqual, QStringLiteral("Oeste"));
    // The filter stayed active while its condition was replaced, so no record passes. The sum of
    // no records is null and not 0, which is what leaves its text empty.
    EXPECT_TRUE(VarIsNull(summary->FooterSummaryValues(0)));
    EXPECT_EQ(summary->FooterSummaryTexts(0), QString());
    EXPECT_EQ(summary->FooterSummaryTexts(1), QString());

    // All five records must count again before the edit: 3500 - 250 + 300 = 3550.
    filter->SetActive(false);
    form->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 102);
    form->Q_Romaneio->Edit();
    form->Q_Romaneio->FieldByName(QStringLiteral("PESO"))->SetAsFloat(300.0);
    form->Q_Romaneio->Post();
    EXPECT_EQ(summary->FooterSummaryTexts(0), QStringLiteral("3.550,000 KG"));
}

TEST_F(cxGridTest, TickWalkGoesInViewOrderAndLeavesFilteredRowsAlone) {
    form->Peso->SetSortOrder(soDescending);
    auto* filter = form->tv->DataController()->Filter();
    filter->Root()->AddItem(form->Tipo, foNotEqual, QStringLiteral("F"));
    filter->SetActive(true);
    // By falling weight 101 has 1500.5, 105 has 749.5 and 102 has 250, with the null of 104 last.
    // Record 103 would come second but is of type F and filtered out.
    EXPECT_EQ(form->KeysInViewOrder(), (std::vector<int>{101, 105, 102, 104}));

    form->MarcaRomaneios(1);
    EXPECT_EQ(form->ContaSelecionados(), 4);
    // The filter belongs to the view, so the dataset still finds the hidden record, whose tick the
    // walk must not have touched.
    ASSERT_TRUE(form->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 103));
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"))->AsInteger(), 0);

    // Inverting twice gives the ticks back.
    form->InverteRomaneios();
    EXPECT_EQ(form->ContaSelecionados(), 0);
    form->InverteRomaneios();
    EXPECT_EQ(form->ContaSelecionados(), 4);
    EXPECT_EQ(form->tv->ViewData()->Rows(0)->DisplayTexts(form->cxRomaneio->Index()), QStringLiteral("True"));
    // Index 2 here is the third record of the table, 103, although the view does not show it; the
    // line before reads view row 0 instead.
    EXPECT_EQ(form->tv->DataController()->DisplayTexts(2, form->cxRomaneio->Index()), QStringLiteral("False"));
}

TEST_F(cxGridTest, GroupsCollapseAndExpandAllKeepingSummariesOverEveryRecord) {
    form->tv->DataController()->Summary()->FooterSummaryItems()->Add(form->Peso, skSum);
    form->Regiao->SetGroupIndex(0);
    TcxGridViewData* vd = form->tv->ViewData();
    // Grouping starts collapsed, so the three regions are the only rows, in rising order: Leste,
    // Norte, Sul.
    ASSERT_EQ(vd->RowCount(), 3);
    EXPECT_FALSE(vd->Rows(0)->IsData());
    EXPECT_EQ(vd->Rows(0)->Values(form->Regiao->Index()).toString(), QStringLiteral("Leste"));
    EXPECT_EQ(vd->Rows(2)->GroupText(), QStringLiteral("Região : Sul"));
    EXPECT_EQ(form->Regiao->VisibleIndex(), -1);   // a grouped column leaves the rows

    vd->Expand(true);
    // Three group rows and five records make eight rows.
    EXPECT_EQ(form->KeysInViewOrder(), (std::vector<int>{-1, 104, -1, 102, 105, -1, 101, 103}));
    // In the expanded view row 2 is the group row of Norte, after Leste and its one record.
    // Collapsing it takes 102 and 105 away.
    vd->Rows(2)->Collapse(false);
    EXPECT_EQ(form->KeysInViewOrder(), (std::vector<int>{-1, 104, -1, -1, 101, 103}));
    // The sum still includes the two records hidden in the collapsed group.
    EXPECT_DOUBLE_EQ(form->tv->DataController()->Summary()->FooterSummaryValues(0).toDouble(), 3500.0);

    // The dataset moving to a record inside a collapsed group opens it.
    form->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 105);
    // Looked up afresh, because opening the group has shifted the row numbers.
    const int focused = form->tv->Controller()->FocusedRowIndex();
    ASSERT_GE(focused, 0);
    EXPECT_EQ(form->tv->ViewData()->Rows(focused)->Values(form->Romaneio->Index()).toInt(), 105);

    form->tv->DataController()->Groups()->FullCollapse();
    EXPECT_EQ(vd->RowCount(), 3);
}

TEST_F(cxGridTest, MultiSelectionKeepsTheOrderRowsWereSelectedIn) {
    form->tv->OptionsSelection()->SetMultiSelect(true);
    ASSERT_TRUE(vcl::test::SelectRows(ui.robot, form->tv, {3, 0, 2}).Ok());
    TcxGridTableController* c = form->tv->Controller();
    ASSERT_EQ(c->SelectedRowCount(), 3);
    // Rows 3, 0 and 2 hold 104, 101 and 103, and the selection must keep that order instead of
    // sorting by row.
    EXPECT_EQ((std::vector<int>{SelectedKey(form, 0), SelectedKey(form, 1), SelectedKey(form, 2)}),
              (std::vector<int>{104, 101, 103}));
    // Ctrl-click takes one out; a plain click starts again.
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, form->tv, 0, nullptr, TShiftState(ssCtrl)).Ok());
    // Row 0 was the second one selected; the two around it keep their order.
    EXPECT_EQ((std::vector<int>{SelectedKey(form, 0), SelectedKey(form, 1)}), (std::vector<int>{104, 103}));
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, form->tv, 1, form->Regiao).Ok());
    ASSERT_EQ(c->SelectedRowCount(), 1);
    EXPECT_EQ(SelectedKey(form, 0), 102);
    // The plain click also moved the dataset cursor to the clicked record.
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 102);

    // Selected records follow a new sort order.
    form->Romaneio->SetSortOrder(soDescending);
    // Falling keys put 105 first, so 102 lands on row 3. The selection is tied to the record, not
    // to row 1 where it was clicked.
    EXPECT_EQ(c->SelectedRows(0)->Index(), 3);

    // Without multi-selection the focused row is the selection.
    form->tv->OptionsSelection()->SetMultiSelect(false);
    ASSERT_EQ(c->SelectedRowCount(), 1);
    EXPECT_EQ(SelectedKey(form, 0), 102);
}

TEST_F(cxGridTest, CustomDrawHandlerStyleIsReadableForEachCell) {
    TcxStyle* alternada = new TcxStyle(form);
    alternada->SetColor(RGBColor(244, 244, 244));
    // Odd is counted from 0: row 1 takes this colour, while row 0 keeps the window colour.
    form->tv->Styles()->SetContentOdd(alternada);
    // The handler finds the style's colours already on the canvas and overrides them, and
    // CellStyle reports what it leaves there. It captures locals of this object alone, so it stays
    // valid while the fixture lives.
    form->tv->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info,
                                        bool&) {
        const QString tipo = VarToStr(info->GridRecord()->Values(form->Tipo->Index()));
        canvas->Font()->SetColor(tipo == QLatin1String("A") ? clGreen : tipo == QLatin1String("P") ? clRed : clBlack);
        // The weight column reads the brush to learn whether the row is an alternate one, so this
        // must come before the brush is changed for a selected cell.
        if (info->Item() == form->Peso)
            canvas->Brush()->SetColor(canvas->Brush()->Color() == RGBColor(244, 244, 244) ? RGBColor(255, 255, 179)
                                                                                           : RGBColor(255, 255, 213));
        // Comes last so that selection wins over both the type's font colour and the column's
        // brush.
        if (info->Selected()) {
            canvas->Font()->SetColor(clWhite);
            canvas->Brush()->SetColor(6956042);
        }
        canvas->FillRect(info->Bounds());
    };
    // Moves focus to row 2, so that rows 0 and 1 show their unselected colours below.
    form->Q_Romaneio->SetRecNo(3);   // record 103, row 2

    const TGridCellStyle a = form->tv->CellStyle(0, form->Regiao);
    EXPECT_EQ(a.FontColor, clGreen);
    EXPECT_EQ(a.BrushColor, clWindow);
    EXPECT_TRUE(a.Filled);
    EXPECT_EQ(a.Text, QStringLiteral("Sul"));
    EXPECT_EQ(form->tv->CellStyle(1, form->Regiao).FontColor, clRed);
    EXPECT_EQ(form->tv->CellStyle(1, form->Regiao).BrushColor, RGBColor(244, 244, 244));
    // Row 1 arrives with the alternate colour and gets the darker yellow; row 0 in the next check
    // does not and gets the lighter one.
    EXPECT_EQ(form->tv->CellStyle(1, form->Peso).BrushColor, RGBColor(255, 255, 179));
    EXPECT_EQ(form->tv->CellStyle(0, form->Peso).BrushColor, RGBColor(255, 255, 213));
    const TGridCellStyle sel = form->tv->CellStyle(2, form->Regiao);
    EXPECT_EQ(sel.FontColor, clWhite);
    EXPECT_EQ(sel.BrushColor, 6956042);
}

TEST_F(cxGridTest, HeaderClickFiresTheEventAndTogglesTheSort) {
    QStringList clicked;
    form->tv->OnColumnHeaderClick = [&](TcxCustomGridTableView*, TcxGridColumn* c) { clicked << c->Name(); };
    ASSERT_TRUE(vcl::test::ClickTitle(ui.robot, form->tv, form->Peso).Ok());
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Peso")});
    // The first click sorts upward with the null of 104 in front: null, 250, 749.5, 1000, 1500.5.
    // The second click reverses exactly this list.
    EXPECT_EQ(form->KeysInViewOrder(), (std::vector<int>{104, 102, 105, 103, 101}));
    ASSERT_TRUE(vcl::test::ClickTitle(ui.robot, form->tv, form->Peso).Ok());
    EXPECT_EQ(form->KeysInViewOrder(), (std::vector<int>{101, 103, 105, 102, 104}));
    // Another column sorts alone.
    ASSERT_TRUE(vcl::test::ClickTitle(ui.robot, form->tv, form->Regiao).Ok());
    // The new sort replaces the one on weight instead of adding to it. Record 104 comes first as
    // the only one of Leste.
    EXPECT_EQ(form->Peso->SortOrder(), soNone);
    EXPECT_EQ(form->KeysInViewOrder().front(), 104);
}

TEST_F(cxGridTest, EditedCellsReachTheDatasetAndPostWhenTheRowIsLeft) {
    HandlerProbe probe;
    TField* peso = form->Q_Romaneio->FieldByName(QStringLiteral("PESO"));
    ASSERT_TRUE(vcl::test::EditCell(ui.robot, form->tv, 1, form->Peso, QStringLiteral("300,5")).Ok());
    // The typed value is in the field but not yet posted; moving to another row is what posts it.
    EXPECT_EQ(form->Q_Romaneio->State(), dsEdit);
    EXPECT_DOUBLE_EQ(peso->AsFloat(), 300.5);
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, form->tv, 0, form->Regiao).Ok());
    EXPECT_EQ(form->Q_Romaneio->State(), dsBrowse);
    // Read by record index, because the field object now shows record 101, where the click put the
    // cursor.
    EXPECT_DOUBLE_EQ(form->tv->DataController()->Values(1, form->Peso->Index()).toDouble(), 300.5);

    // A refusing validation reaches the application handler; the value stays.
    form->Peso->Properties()->OnValidate = [](TObject*, Variant& value, QString& error, bool& refused) {
        if (value.toString().startsWith(u'-')) {
            error = QStringLiteral("O peso não pode ser negativo");
            refused = true;
        }
    };
    // Setting refused stops the value before it reaches the field, and the handler's error text
    // comes back as the message of a failed action.
    const auto r = vcl::test::EditCell(ui.robot, form->tv, 1, form->Peso, QStringLiteral("-1"));
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.message, QStringLiteral("O peso não pode ser negativo"));
    EXPECT_DOUBLE_EQ(peso->AsFloat(), 300.5);

    // A read-only column takes no typing.
    ASSERT_TRUE(vcl::test::EditCell(ui.robot, form->tv, 1, form->Tipo, QStringLiteral("X")).Ok());
    // The typing counts as done and not as an error; it just has no effect on the field.
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("TIPO_ROMANEIO"))->AsString(), QStringLiteral("P"));
}

TEST_F(cxGridTest, TickingACheckBoxPostsAtOnceAndAnAbortInBeforePostIsSilent) {
    TField* sel = form->Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"));
    // Ticking row 3 also moves the cursor to record 104, so the field read below is that record's.
    ASSERT_TRUE(vcl::test::TickRow(ui.robot, form->tv, 3, form->cxRomaneio).Ok());
    EXPECT_EQ(form->Q_Romaneio->State(), dsBrowse);
    EXPECT_EQ(sel->AsInteger(), 1);
    EXPECT_EQ(form->tv->ViewData()->Rows(3)->DisplayTexts(form->cxRomaneio->Index()), QStringLiteral("True"));
    EXPECT_EQ(form->ContaSelecionados(), 1);

    // Abort raises the silent exception, which ends the post without a message; the robot reports
    // it as aborted, not as failed.
    form->Q_Romaneio->BeforePost = [](TDataSet*) { Abort(); };
    const auto r = vcl::test::TickRow(ui.robot, form->tv, 0, form->cxRomaneio);
    EXPECT_TRUE(r.Aborted());
    // The handler has to go and the pending edit be cancelled, so that what is counted next is the
    // stored state: still just the tick on 104.
    form->Q_Romaneio->BeforePost = nullptr;
    form->Q_Romaneio->Cancel();
    EXPECT_EQ(form->ContaSelecionados(), 1);
    // The weight column has no check box, so there is nothing to tick.
    EXPECT_TRUE(vcl::test::TickRow(ui.robot, form->tv, 0, form->Peso).Impossible());
}

TEST_F(cxGridTest, FocusFollowsTheDatasetCursorBothWays) {
    std::vector<int> changes;
    // Records the key of each newly focused record, or -1 when there is none. It writes to a local
    // list, so no focus change may follow the end of the test while it is installed.
    form->tv->OnFocusedRecordChanged = [&](TcxCustomGridTableView*, TcxCustomGridRecord, TcxCustomGridRecord now, bool) {
        changes.push_back(now ? now->Values(form->Romaneio->Index()).toInt() : -1);
    };
    form->Romaneio->SetSortOrder(soDescending);
    form->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 104);
    // With falling keys the rows are 105, 104, 103, 102, 101, so 104 is row 1 and the click on row
    // 4 below reaches 101.
    EXPECT_EQ(form->tv->Controller()->FocusedRowIndex(), 1);
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, form->tv, 4, form->Regiao).Ok());
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 101);
    // The sort itself reported nothing, since the focused record stayed 101 although its row
    // moved.
    EXPECT_EQ(changes, (std::vector<int>{104, 101}));
    EXPECT_EQ(form->tv->Controller()->FocusedColumn(), form->Regiao);

    // Keys move through the view's order, through the form's key dispatch.
    ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, VK_UP).Ok());
    // Up goes from row 4 to row 3, which holds 102. In table order there would be nothing above
    // 101.
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 102);
    ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, VK_HOME, TShiftState(ssCtrl)).Ok());
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 105);
}

TEST(cxGridBands, FixedBandsPlaceTheirColumnsLeftAndRight) {
    TestUi ui;
    TForm* f = CreateForm<TForm>(Application);
    auto* grid = new TcxGrid(f);
    grid->SetParent(f);
    auto* bv = grid->CreateView<TcxGridDBBandedTableView>();
    TcxGridBand* dados = bv->Bands()->Add();
    dados->SetCaption(QStringLiteral("Faturamento"));
    TcxGridBand* imprime = bv->Bands()->Add();
    // Added second but fixed to the right; the band fixed to the left comes third. This way the
    // order of creation cannot explain the result.
    imprime->SetFixedKind(fkRight);
    TcxGridBand* marca = bv->Bands()->Add();
    marca->SetFixedKind(fkLeft);
    TcxGridBand* oculta = bv->Bands()->Add();
    oculta->SetVisible(false);
    // The column index counts within its band, not over the whole view.
    auto add = [&](const char* name, int band, int col) {
        TcxGridDBBandedColumn* c = bv->CreateColumn(QString::fromLatin1(name));
        c->Position()->SetBandIndex(band);
        c->Position()->SetColIndex(col);
        return c;
    };
    add("Nota", 0, 1);
    add("Especie", 0, 0);
    add("Imprime", 1, 0);
    add("Sel", 2, 0);
    add("Resto", 3, 0);
    QStringList order;
    for (int i = 0; i < bv->VisibleColumnCount(); ++i) order << bv->VisibleColumns(i)->Name();
    // The left band comes first, then the free one, then the right one. Especie precedes Nota by
    // its column index although it was created later, and Resto is missing because its band is
    // hidden.
    EXPECT_EQ(order, (QStringList{"Sel", "Especie", "Nota", "Imprime"}));
    delete f;
}

TEST(cxGridLazy, AViewOverManyRowsBuildsNoWidgetPerRow) {
    TestUi ui;
    TForm* f = CreateForm<TForm>(Application);
    f->SetBounds(0, 0, 600, 400);
    auto* t = new TMemTable(f);
    t->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
    t->CreateDataSet();
    t->DisableControls();
    for (int i = 0; i < 20000; ++i) t->AppendRecord({i, QStringLiteral("Linha %1").arg(i)});
    t->First();
    t->EnableControls();
    auto* ds = new TDataSource(f);
    ds->SetDataSet(t);
    auto* grid = new TcxGrid(f);
    grid->SetParent(f);
    grid->SetAlign(alClient);
    auto* v = grid->CreateView<TcxGridDBTableView>();
    v->DataController()->SetDataSource(ds);
    v->CreateColumn()->DataBinding()->SetFieldName(QStringLiteral("ID"));
    v->CreateColumn()->DataBinding()->SetFieldName(QStringLiteral("NOME"));
    f->Show();
    // Painting once first lets widgets made on demand come into being before they are counted.
    grid->Widget()->grab();
    const auto before = grid->Widget()->findChildren<QWidget*>().size();
    EXPECT_EQ(v->ViewData()->RowCount(), 20000);
    // Goes to the other end of the rows and paints again; widgets built per row would now raise
    // the count.
    t->Last();
    grid->Widget()->grab();
    EXPECT_EQ(v->Controller()->FocusedRowIndex(), 19999);
    EXPECT_EQ(grid->Widget()->findChildren<QWidget*>().size(), before);
    // The equal counts alone would also hold if widgets for all rows had been built up front; this
    // limit excludes that.
    EXPECT_LT(before, 40);
    delete f;
}

// ----------------------------------------------------------- view options

// Enter moves between the cells of the row (Shift+Enter back, the last cell
// keeps it), a new record takes the first cell, a typed value is posted at
// once, and the header keeps the height asked for.
TEST_F(cxGridTest, EnterMovesToTheNextCellANewRecordTakesTheFirstAndATypedValuePostsAtOnce) {
    TcxGridDBTableView* tv = form->tv;
    tv->OptionsBehavior()->SetGoToNextCellOnEnter(true);
    tv->OptionsBehavior()->SetFocusFirstCellOnNewRecord(true);
    tv->DataController()->SetImmediatePost(true);
    tv->OptionsView()->SetHeaderHeight(32);
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, tv, 1, form->Regiao).Ok());
    struct Passo {
        TShiftState shift;
        TcxGridColumn* depois;
    };
    // From Regiao: on to Peso, on to Tipo, staying on Tipo as the last cell, then back to Peso
    // with Shift. The row must stay on 102 throughout.
    for (const Passo& p : {Passo{{}, form->Peso}, Passo{{}, form->Tipo}, Passo{{}, form->Tipo}, Passo{TShiftState(ssShift), form->Peso}}) {
        ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, VK_RETURN, p.shift).Ok());
        EXPECT_EQ(tv->Controller()->FocusedColumn(), p.depois) << p.depois->Name().toStdString();
    }
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 102);

    ASSERT_TRUE(vcl::test::EditCell(ui.robot, tv, 1, form->Peso, QStringLiteral("300,5")).Ok());
    // Without the immediate post the dataset would still be in edit state here, until the row was
    // left.
    EXPECT_EQ(form->Q_Romaneio->State(), dsBrowse);
    EXPECT_DOUBLE_EQ(tv->DataController()->Values(1, form->Peso->Index()).toDouble(), 300.5);

    form->Q_Romaneio->Append();
    // The focus was on the weight column, so reaching the tick column shows that the new record
    // moved it.
    EXPECT_EQ(tv->Controller()->FocusedColumn(), form->cxRomaneio);
    form->Q_Romaneio->Cancel();

    // The cast is not checked at run time and relies on the grid's inner widget being a
    // QTableView.
    auto* tree = static_cast<QTableView*>(form->cxGrid1->TreeWidget());
    // Equal minimum and maximum fix the header at the requested height.
    EXPECT_EQ(tree->horizontalHeader()->minimumHeight(), 32);
    EXPECT_EQ(tree->horizontalHeader()->maximumHeight(), 32);
    // Without the option Enter is not the grid's.
    tv->OptionsBehavior()->SetGoToNextCellOnEnter(false);
    EXPECT_FALSE(form->cxGrid1->WantsKey(VK_RETURN, TShiftState()));
}

// Tab moves between the cells of the row like Enter (Shift+Tab back); with
// FocusCellOnCycle past the last cell it goes on to the next row's first;
// without the option Tab is the form's.
TEST_F(cxGridTest, TabMovesToTheNextCellAndCyclesToTheNextRowWhenAsked) {
    TcxGridDBTableView* tv = form->tv;
    EXPECT_FALSE(form->cxGrid1->WantsKey(VK_TAB, TShiftState()));
    tv->OptionsBehavior()->SetFocusCellOnTab(true);
    EXPECT_TRUE(form->cxGrid1->WantsKey(VK_TAB, TShiftState()));
    // Ctrl+Tab is left to the form even with the option on.
    EXPECT_FALSE(form->cxGrid1->WantsKey(VK_TAB, TShiftState(ssCtrl)));
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, tv, 1, form->Regiao).Ok());
    struct Passo {
        TShiftState shift;
        TcxGridColumn* depois;
        int linha;
    };
    // The same walk as with Enter, starting at Regiao: without cycling, the last cell holds the
    // focus and the row does not change.
    for (const Passo& p : {Passo{{}, form->Peso, 1}, Passo{{}, form->Tipo, 1}, Passo{{}, form->Tipo, 1},
                           Passo{TShiftState(ssShift), form->Peso, 1}}) {
        ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, VK_TAB, p.shift).Ok());
        EXPECT_EQ(tv->Controller()->FocusedColumn(), p.depois) << p.depois->Name().toStdString();
        EXPECT_EQ(tv->Controller()->FocusedRowIndex(), p.linha);
    }
    tv->OptionsBehavior()->SetFocusCellOnCycle(true);
    TcxGridColumn* primeira = tv->DisplayColumns().front();
    // Continues from Peso on row 1, where the loop above ended: to the last cell, over to the
    // first cell of row 2, and with Shift back to the last cell of row 1.
    for (const Passo& p : {Passo{{}, form->Tipo, 1}, Passo{{}, primeira, 2}, Passo{TShiftState(ssShift), form->Tipo, 1}}) {
        ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, VK_TAB, p.shift).Ok());
        EXPECT_EQ(tv->Controller()->FocusedColumn(), p.depois) << p.depois->Name().toStdString();
        EXPECT_EQ(tv->Controller()->FocusedRowIndex(), p.linha);
    }
}

// With FocusCellOnTab, Tab and Shift+Tab move between the focusable cells;
// with FocusCellOnCycle they wrap into the next or previous row. Without the
// wrap the focus stays on the row's last cell; without the option Tab is not
// the grid's.
TEST_F(cxGridTest, TabMovesBetweenTheFocusableCellsAndWrapsIntoTheNextRow) {
    TcxGridDBTableView* tv = form->tv;
    tv->OptionsBehavior()->SetFocusCellOnTab(true);
    tv->OptionsBehavior()->SetFocusCellOnCycle(true);
    // Takes one column out of the walk, so that Tab has to jump from the tick column straight to
    // Regiao.
    form->Romaneio->Options()->SetFocusing(false);
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, tv, 1, form->Regiao).Ok());
    struct Passo {
        TShiftState shift;
        TcxGridColumn* coluna;
        int linha;
    };
    // Starts at Regiao on row 1. The third step wraps to row 2, the fourth skips Romaneio in going
    // forward, and the last wraps back to row 1.
    const Passo passos[] = {{{}, form->Peso, 1},
                            {{}, form->Tipo, 1},
                            {{}, form->cxRomaneio, 2},
                            {{}, form->Regiao, 2},
                            {TShiftState(ssShift), form->cxRomaneio, 2},
                            {TShiftState(ssShift), form->Tipo, 1}};
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.coluna->Name().toStdString());
        ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, VK_TAB, p.shift).Ok());
        EXPECT_EQ(tv->Controller()->FocusedColumn(), p.coluna);
        EXPECT_EQ(tv->Controller()->FocusedRowIndex(), p.linha);
        // The form's own Tab handling must not have moved on to another control.
        EXPECT_EQ(form->ActiveControl(), form->cxGrid1);
    }
    tv->OptionsBehavior()->SetFocusCellOnCycle(false);
    // The walk ended on Tipo of row 1, the last cell, so without the wrap this Tab stays there.
    ASSERT_TRUE(ui.robot.PressKey(form->cxGrid1, VK_TAB).Ok());
    EXPECT_EQ(tv->Controller()->FocusedColumn(), form->Tipo);
    EXPECT_EQ(tv->Controller()->FocusedRowIndex(), 1);
    // The grid still claims the key although the focus could not move.
    EXPECT_TRUE(form->cxGrid1->WantsKey(VK_TAB, TShiftState()));
    EXPECT_FALSE(form->cxGrid1->WantsKey(VK_TAB, TShiftState(ssCtrl)));
    tv->OptionsBehavior()->SetFocusCellOnTab(false);
    EXPECT_FALSE(form->cxGrid1->WantsKey(VK_TAB, TShiftState()));
}

// The new-item row heads the rows with its hint; a click appends a record,
// shown and focused in the view; a view that may not insert ignores it.
TEST_F(cxGridTest, TheNewItemRowShowsItsHintAndAClickAppendsARecord) {
    TcxGridDBTableView* tv = form->tv;
    tv->NewItemRow()->SetVisible(true);
    tv->OptionsBehavior()->SetFocusFirstCellOnNewRecord(true);
    auto shown = form->cxGrid1->ShownRows();
    // The new-item row and five records. ShownRows includes that extra row, while the row count of
    // ViewData leaves it out.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].kind, TcxGrid::TShownRowKind::NewItem);
    EXPECT_EQ(shown[0].texts, QStringList{QStringLiteral("Clique aqui para incluir um novo registro")});
    EXPECT_EQ(shown[1].kind, TcxGrid::TShownRowKind::Data);
    EXPECT_EQ(shown[1].texts.value(1), QStringLiteral("101"));

    // With inserting off the click itself still succeeds but changes nothing, so the dataset stays
    // in browse state.
    tv->OptionsData()->SetInserting(false);
    ASSERT_TRUE(vcl::test::ClickNewItemRow(ui.robot, tv).Ok());
    EXPECT_EQ(form->Q_Romaneio->State(), dsBrowse);
    tv->OptionsData()->SetInserting(true);
    // Puts the focus away from the first column, so that the jump to it on the new record can be
    // seen.
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, tv, 2, form->Peso).Ok());
    ASSERT_TRUE(vcl::test::ClickNewItemRow(ui.robot, tv).Ok());
    EXPECT_EQ(form->Q_Romaneio->State(), dsInsert);
    EXPECT_EQ(tv->ViewData()->RowCount(), 6);
    // The unposted record is already a row of the view, the sixth and last, so index 5.
    EXPECT_EQ(tv->Controller()->FocusedRowIndex(), 5);
    EXPECT_EQ(tv->Controller()->FocusedColumn(), form->cxRomaneio);
    ASSERT_TRUE(vcl::test::EditCell(ui.robot, tv, 5, form->Romaneio, QStringLiteral("106")).Ok());
    form->Q_Romaneio->Post();
    shown = form->cxGrid1->ShownRows();
    // One new-item row and six records; the appended one is at index 6 here, though it was row 5
    // for the view.
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[6].texts.value(1), QStringLiteral("106"));
    tv->NewItemRow()->SetVisible(false);
    EXPECT_EQ(form->cxGrid1->ShownRows().front().kind, TcxGrid::TShownRowKind::Data);
    // A hidden row cannot be clicked at all, unlike a visible one where inserting is off.
    EXPECT_TRUE(vcl::test::ClickNewItemRow(ui.robot, tv).Impossible());
}

// A child level's view shows its records under each expanded master row,
// matched by the detail key, with a header of its captions; expanding all and
// a change of the detail data follow.
TEST_F(cxGridTest, DetailRowsShowUnderTheirExpandedMasterRows) {
    auto* itens = new TMemTable(form);
    itens->FieldDefs().Add(QStringLiteral("SEQUENCIAL_ROMANEIO"), ftInteger);
    itens->FieldDefs().Add(QStringLiteral("PRODUTO"), ftString, 20);
    itens->CreateDataSet();
    // The two items of 101 are deliberately apart, so they have to be gathered by key and not by
    // their place in the table.
    for (const QVariantList& r : {QVariantList{101, "Picanha"}, QVariantList{103, "Alcatra"}, QVariantList{101, "Fraldinha"}})
        itens->AppendRecord(r);
    auto* ds = new TDataSource(form);
    ds->SetDataSet(itens);
    TcxGridLevel* nivel = form->cxGrid1->Levels()->Items(0)->Add(QStringLiteral("lvlItens"));
    auto* dv = new TcxGridDBTableView(form);
    dv->SetName(QStringLiteral("tvItens"));
    nivel->SetGridView(dv);
    dv->DataController()->SetDataSource(ds);
    // This field is looked up in the detail table and the master field in the view's own; a detail
    // record belongs to the row where both are equal.
    dv->DataController()->SetDetailKeyFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    dv->DataController()->SetMasterKeyFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    TcxGridColumn* produto = dv->CreateColumn(QStringLiteral("tvItensPRODUTO"));
    produto->SetCaption(QStringLiteral("Produto"));
    produto->DataBinding()->SetFieldName(QStringLiteral("PRODUTO"));

    TcxGridDBTableView* tv = form->tv;
    EXPECT_TRUE(tv->ViewData()->Rows(0).Expandable());
    // A collapsed master shows nothing of its details, so there is one row per record.
    EXPECT_EQ(form->cxGrid1->ShownRows().size(), 5u);
    // Reduces the shown rows to their kind and one text: the key for a master, the joined texts
    // for header, detail and footer rows.
    auto kinds = [&] {
        std::vector<std::pair<TcxGrid::TShownRowKind, QString>> out;
        for (const auto& r : form->cxGrid1->ShownRows())
            out.push_back({r.kind, r.kind == TcxGrid::TShownRowKind::Data ? r.texts.value(1) : r.texts.join(u'/')});
        return out;
    };
    using K = TcxGrid::TShownRowKind;
    ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, tv, 0).Ok());
    EXPECT_TRUE(tv->ViewData()->Rows(0).Expanded());
    EXPECT_EQ(kinds(), (std::vector<std::pair<K, QString>>{{K::Data, "101"}, {K::DetailHeader, "Produto"}, {K::Detail, "Picanha"},
                                                           {K::Detail, "Fraldinha"}, {K::Data, "102"}, {K::Data, "103"},
                                                           {K::Data, "104"}, {K::Data, "105"}}));
    // The view's own rows are still the masters.
    EXPECT_EQ(tv->ViewData()->RowCount(), 5);
    // View row 2 is still 103, although three detail lines are now displayed above it.
    ASSERT_TRUE(vcl::test::ClickCell(ui.robot, tv, 2, form->Regiao).Ok());
    EXPECT_EQ(form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 103);

    itens->AppendRecord({103, QStringLiteral("Maminha")});
    tv->ViewData()->Expand(true);
    auto todos = kinds();
    // Each of the five masters gets a header, including 102, 104 and 105, which have no items.
    EXPECT_EQ(std::count_if(todos.begin(), todos.end(), [](const auto& k) { return k.first == K::DetailHeader; }), 5);
    // Master 101 with its header and two items takes places 0 to 3, 102 and its header 4 and 5,
    // 103 and its header 6 and 7. Its items therefore follow at 8 and 9.
    EXPECT_EQ(todos[8], (std::pair<K, QString>{K::Detail, "Alcatra"}));
    EXPECT_EQ(todos[9], (std::pair<K, QString>{K::Detail, "Maminha"}));
    tv->ViewData()->Collapse(true);
    EXPECT_EQ(form->cxGrid1->ShownRows().size(), 5u);
    EXPECT_FALSE(tv->ViewData()->Rows(0).Expanded());

    // With its footer, the detail view sums each master's own records.
    dv->OptionsView()->SetFooter(true);
    dv->DataController()->Summary()->FooterSummaryItems()->Add(produto, skCount, QStringLiteral(",0 itens"));
    ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, tv, 2).Ok());
    const auto linhas = form->cxGrid1->ShownRows();
    // Five masters, and under 103 a header, two items and a footer. The footer is at index 6:
    // three masters, the header and the two items come before it.
    ASSERT_EQ(linhas.size(), 9u);
    EXPECT_EQ(linhas[6].kind, K::DetailFooter);
    EXPECT_EQ(linhas[6].texts, QStringList{QStringLiteral("2 itens")});
}

// Per-record properties: the column hands a button, with its hint, to the
// rows its handler picks; the other rows keep the column's own text.
TEST_F(cxGridTest, ARecordsOwnPropertiesGiveAButtonOnlyWhereTheHandlerSaysSo) {
    TcxGridDBTableView* tv = form->tv;
    // Lives on the stack of this test while the handler hands out its address, so the handler is
    // removed at the end, before the form is destroyed.
    TcxButtonEditProperties botao;
    botao.SetButtonHint(QStringLiteral("Ver detalhes"));
    std::vector<int> clicados;
    botao.OnButtonClick = [&](TObject*, int) {
        // Reads the key from the dataset, so the list of clicks comes out right only if the click
        // moves the cursor to its row first.
        clicados.push_back(form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger());
    };
    form->Tipo->OnGetProperties = [&](TcxGridColumn*, TcxCustomGridRecord r, TcxCustomEditProperties*& p) {
        // When p is left alone, the column's own properties stay in use for that record.
        if (VarToStr(r.Values(form->Tipo->Index())) == QLatin1String("A")) p = &botao;
    };
    struct Caso {
        int linha;
        bool botao;
    };
    // Rows 0 and 3 hold 101 and 104, both of type A; row 1 is of type P.
    for (const Caso& c : {Caso{0, true}, Caso{1, false}, Caso{3, true}}) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(tv->CellHint(c.linha, form->Tipo), c.botao ? QStringLiteral("Ver detalhes") : QString());
        EXPECT_EQ(form->Tipo->RecordPropertiesAs<TcxButtonEditProperties>(tv->ViewData()->Rows(c.linha)) != nullptr, c.botao);
        const auto r = vcl::test::ClickButton(ui.robot, tv, c.linha, form->Tipo);
        EXPECT_EQ(r.Impossible(), !c.botao);
    }
    EXPECT_EQ(clicados, (std::vector<int>{101, 104}));
    // The text of a row with the button is still the field's.
    EXPECT_EQ(tv->ViewData()->Rows(0).DisplayTexts(form->Tipo->Index()), QStringLiteral("A"));
    // The hint belongs to the cell with the button, not to its whole row.
    EXPECT_EQ(tv->CellHint(0, form->Regiao), QString());
    form->Tipo->OnGetProperties = nullptr;
}

TEST_F(cxGridTest, AMemoCellsButtonShownOnEveryRowDropsItsWholeTextDownFromAnyRow) {
    TcxGridDBTableView* tv = form->tv;
    // The cursor is on 101, so row 0 gets the text of two lines.
    form->Q_Romaneio->Edit();
    form->Q_Romaneio->FieldByName(QStringLiteral("REGIAO"))->SetAsString(QStringLiteral("Sul\r\nLinha dois"));
    form->Q_Romaneio->Post();
    auto* memo = form->Regiao->SetPropertiesClass<TcxBlobEditProperties>();
    // The text cannot be changed, but its button must still drop it down.
    memo->SetReadOnly(true);
    form->Regiao->Options()->SetShowEditButtons(isebAlways);
    auto* tree = static_cast<QTableView*>(form->cxGrid1->TreeWidget());
    // Sends a bare mouse press to the table instead of using the robot, to choose the exact spot
    // in the Regiao cell: 4 pixels from the right edge for the button, 4 from the left for the
    // text.
    auto clica = [&](int linha, bool noBotao) {
        const QRect celula = tree->visualRect(tree->model()->index(linha, 2));
        ASSERT_TRUE(celula.isValid());
        const QPoint ponto = noBotao ? QPoint(celula.right() - 4, celula.center().y()) : QPoint(celula.left() + 4, celula.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, ponto, tree->viewport()->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &press);
    };
    auto romaneio = [&] { return form->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(); };
    // The text of the cell only focuses it.
    clica(1, false);
    EXPECT_EQ(romaneio(), 102);
    EXPECT_FALSE(tv->MemoDroppedDown());
    // A text cell has no such button.
    EXPECT_TRUE(vcl::test::ClickButton(ui.robot, tv, 1, form->Tipo).Impossible());
    ASSERT_TRUE(vcl::test::ClickButton(ui.robot, tv, 0, form->Regiao).Ok());
    EXPECT_EQ(romaneio(), 101);
    EXPECT_TRUE(tv->MemoDroppedDown());
    // The dropped text keeps its second line and the line break.
    EXPECT_EQ(tv->MemoDropDownText(), QStringLiteral("Sul\r\nLinha dois"));
    // The button of a row not focused: the row is focused and its text drops down.
    clica(3, true);
    EXPECT_EQ(romaneio(), 104);
    EXPECT_TRUE(tv->MemoDroppedDown());
    EXPECT_EQ(tv->MemoDropDownText(), QStringLiteral("Leste"));
}

TEST_F(cxGridTest, CollapsingAGroupOrAMasterRowTellsTheViewOnceAndExpandingDoesNot) {
    TcxGridDBTableView* tv = form->tv;
    std::vector<QString> recolhidas;
    // Notes a master row by its key and a group row by its text, so that one list serves both
    // halves of the test.
    tv->OnCollapsed = [&](TcxCustomGridTableView* v, TcxCustomGridRecord r) {
        EXPECT_EQ(v, tv);
        recolhidas.push_back(r.IsData() ? QString::number(r.Values(form->Romaneio->Index()).toInt()) : r.GroupText());
    };
    // Master rows, with a detail level.
    auto* itens = new TMemTable(form);
    itens->FieldDefs().Add(QStringLiteral("SEQUENCIAL_ROMANEIO"), ftInteger);
    itens->CreateDataSet();
    itens->AppendRecord({101});
    auto* ds = new TDataSource(form);
    ds->SetDataSet(itens);
    TcxGridLevel* nivel = form->cxGrid1->Levels()->Items(0)->Add(QStringLiteral("lvlItens"));
    auto* dv = new TcxGridDBTableView(form);
    nivel->SetGridView(dv);
    dv->DataController()->SetDataSource(ds);
    dv->DataController()->SetDetailKeyFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    dv->DataController()->SetMasterKeyFieldNames(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, tv, 0).Ok());
    // The first toggle expands the row, which is not reported; the second one collapses it and is
    // reported once.
    EXPECT_TRUE(recolhidas.empty());
    ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, tv, 0).Ok());
    EXPECT_EQ(recolhidas, (std::vector<QString>{QStringLiteral("101")}));
    // A row already collapsed, collapsed again by code: nothing to tell.
    tv->ViewData()->Rows(0).Collapse(false);
    EXPECT_EQ(recolhidas.size(), 1u);
    // Takes the detail level out, so that the second half deals with group rows alone.
    nivel->SetVisible(false);
    // Group rows.
    recolhidas.clear();
    form->Regiao->SetGroupIndex(0);
    tv->ViewData()->Expand(true);
    ASSERT_TRUE(tv->ViewData()->Rows(0).Expanded());
    // Taken before the collapse, to compare with what the handler is given.
    const QString grupo = tv->ViewData()->Rows(0).GroupText();
    ASSERT_TRUE(vcl::test::ToggleGroup(ui.robot, tv, 0).Ok());
    EXPECT_EQ(recolhidas, (std::vector<QString>{grupo}));
    // The handler writes to a local list, so it is removed before the fixture destroys the form.
    tv->OnCollapsed = nullptr;
}

TEST_F(cxGridTest, CellAutoHeightFitsTheRowsToTheirWrappedMemoTexts) {
    TcxGridDBTableView* tv = form->tv;
    TMemTable* q = form->Q_Romaneio;
    q->First();
    q->Edit();
    q->FieldByName(QStringLiteral("REGIAO"))->SetAsString(QStringLiteral("Sul de Minas Gerais"));
    q->Post();
    form->Regiao->SetWidth(60);
    auto* tree = static_cast<QTableView*>(form->cxGrid1->TreeWidget());
    // The default height serves as the measure, so the checks do not depend on the font.
    const int linha = tree->verticalHeader()->defaultSectionSize();
    struct Caso {
        bool memo, automatica;
        bool cresce;   // the first row, whose region does not fit 60 pixels
    };
    // Rows grow only when both conditions hold: a memo that can wrap and the automatic height. The
    // last case also checks that a row which has grown returns to its default height.
    for (const Caso& c : {Caso{true, true, true}, Caso{false, true, false}, Caso{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "memo " << c.memo << " automática " << c.automatica);
        if (c.memo)
            form->Regiao->SetPropertiesClass<TcxMemoProperties>();
        else
            form->Regiao->SetPropertiesClass<TcxTextEditProperties>();
        tv->OptionsView()->SetCellAutoHeight(c.automatica);
        EXPECT_EQ(tree->rowHeight(0) > linha, c.cresce) << tree->rowHeight(0);
        EXPECT_EQ(tree->rowHeight(1), linha);   // "Norte" fits
    }
}

TEST_F(cxGridTest, AutoWidthColumnsFillTheGridAndKeepTheirMinimum) {
    TcxGridDBTableView* tv = form->tv;
    for (TcxGridColumn* c : {static_cast<TcxGridColumn*>(form->cxRomaneio), static_cast<TcxGridColumn*>(form->Romaneio),
                             static_cast<TcxGridColumn*>(form->Regiao), static_cast<TcxGridColumn*>(form->Peso),
                             static_cast<TcxGridColumn*>(form->Tipo)})
        c->SetWidth(100);
    // Well above an equal share: 640 over five columns would give 128 each. At 420 the other four
    // have to fit in less than 100 together.
    form->Regiao->SetMinWidth(320);
    tv->OptionsView()->SetColumnAutoWidth(true);
    auto* tree = static_cast<QTableView*>(form->cxGrid1->TreeWidget());
    struct Caso {
        int largura;   // of the grid
    };
    for (const Caso& c : {Caso{640}, Caso{420}}) {
        SCOPED_TRACE(c.largura);
        // While aligned to the client area, the grid would take its size from the form and not
        // keep the widths tried here.
        form->cxGrid1->SetAlign(alNone);
        form->cxGrid1->SetBounds(0, 0, c.largura, 300);
        tv->LayoutChanged();
        // The columns have to fill the viewport, which can be narrower than the grid because of
        // frame and scroll bar.
        const int area = tree->viewport()->width();
        int soma = 0;
        for (int i = 0; i < tree->horizontalHeader()->count(); ++i) soma += tree->horizontalHeader()->sectionSize(i);
        EXPECT_EQ(soma, area);
        // Section 2 is Regiao, which must keep its minimum even when the others are squeezed.
        EXPECT_GE(tree->horizontalHeader()->sectionSize(2), 320);
    }
}
