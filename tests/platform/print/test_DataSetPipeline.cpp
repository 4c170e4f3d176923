// Reports over datasets: the pipeline adapter walks a memory table or a
// query with the dataset's own cursor.
#include "platform/db/db.h"
#include "platform/print/print.h"
#include "platform/sys/Formats.h"
#include "tests/support/DbFixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// Builds the table the tests here share. The rows of a VENDEDOR stand next to each other, which
// the group test needs, as a group ends wherever the value changes. The caller owns the table and
// must keep it alive longer than the report, which gets only a plain pointer.
std::unique_ptr<TMemTable> Sales() {
    auto t = std::make_unique<TMemTable>();
    t->FieldDefs().Add("VENDEDOR", ftString, 20);
    t->FieldDefs().Add("CLIENTE", ftString, 40);
    t->FieldDefs().Add("VALOR", ftFloat);
    t->FieldDefs().Add("QTD", ftInteger);
    t->FieldDefs().Add("DATA", ftDateTime);
    t->CreateDataSet();
    // The numbers are picked for the masks: 1234.5 and 1200 need a thousands separator, and 0.456
    // has to be rounded to 0,46.
    const struct {
        const char* vendedor;
        const char* cliente;
        double valor;
        int qtd;
        int dia;
    } rows[] = {{"Ana", "Alfa", 1234.5, 3, 1}, {"Ana", "Beta", 10, 1200, 2}, {"Bruno", "Gama", 0.456, 7, 3}};
    // AppendRecord takes the values by position, so their order has to match the field definitions
    // above.
    for (const auto& r : rows)
        t->AppendRecord({QString(r.vendedor), QString(r.cliente), r.valor, r.qtd,
                         QDateTime(QDate(2024, 2, r.dia), QTime(9, 0))});
    return t;
}

// Places a 40 by 5 text at the top of its parent. An empty mask means that the element has no
// format of its own and leaves it to the field.
TReportDBText* Field(TReportContainer* parent, const QString& name, const QString& field, double left,
                     const QString& mask = {}) {
    auto* t = new TReportDBText(parent);
    t->SetName(name);
    t->SetBounds(left, 0, 40, 5);
    t->SetDataField(field);
    t->SetDisplayFormat(mask);
    return t;
}

// Collects the text of each printed item with this name, so a detail field gives one entry per
// printed row.
QStringList TextsOf(const TReportDocument& doc, const QString& name) {
    QStringList out;
    for (const TDisplayItem* it : doc.FindAll(name)) out << it->Text;
    return out;
}

} // namespace

TEST(DataSetPipeline, ReportWalksAMemoryTableWithMasksByFieldType) {
    auto sales = Sales();
    sales->Last();   // the report starts from the first row whatever the position
    TReport r;
    r.SetDataSet(sales.get());
    auto* detail = new TReportBand(&r, TBandKind::Detail);
    detail->SetHeight(6);
    Field(detail, "cliente", "CLIENTE", 0);
    // Masks use the comma for thousands and the point for decimals whatever the output uses: with
    // "#,0.00", 1234.5 prints as 1.234,50.
    Field(detail, "valor", "VALOR", 50, "#,0.00");
    Field(detail, "qtd", "QTD", 100, "#,0");
    Field(detail, "data", "DATA", 150, "dd/mm/yyyy");
    Field(detail, "bruto", "VALOR", 150);

    const TReportDocument& doc = r.Prepare();
    EXPECT_EQ(TextsOf(doc, "cliente"), (QStringList{"Alfa", "Beta", "Gama"}));
    EXPECT_EQ(TextsOf(doc, "valor"), (QStringList{"1.234,50", "10,00", "0,46"}));
    EXPECT_EQ(TextsOf(doc, "qtd"), (QStringList{"3", "1.200", "7"}));
    EXPECT_EQ(TextsOf(doc, "data"), (QStringList{"01/02/2024", "02/02/2024", "03/02/2024"}));
    // Without a mask the field's own display text.
    EXPECT_EQ(TextsOf(doc, "bruto"), (QStringList{"1234,5", "10", "0,456"}));
}

TEST(DataSetPipeline, FieldDisplayFormatAppliesWhenTheElementHasNoMask) {
    auto sales = Sales();
    // The display format is set through TFloatField, hence the cast. It holds because Sales()
    // defines VALOR as ftFloat.
    dynamic_cast<TFloatField*>(sales->FieldByName("VALOR"))->SetDisplayFormat("R$ #,0.00");
    TReport r;
    r.SetDataSet(sales.get());
    auto* detail = new TReportBand(&r, TBandKind::Detail);
    detail->SetHeight(6);
    Field(detail, "valor", "VALOR", 0);
    EXPECT_EQ(TextsOf(r.Prepare(), "valor"), (QStringList{"R$ 1.234,50", "R$ 10,00", "R$ 0,46"}));
}

// That a group has ended is known only once the next row is reached. The footer for Ana must still
// read Beta, the last row of her group, and not Gama, the row that caused the break.
TEST(DataSetPipeline, GroupFootersSeeTheRowsOfTheGroupThatEnds) {
    auto sales = Sales();
    TReport r;
    r.SetDataSet(sales.get());
    auto* group = new TReportGroup(&r);
    group->SetBreakName("VENDEDOR");
    group->HeaderBand()->SetHeight(6);
    Field(group->HeaderBand(), "vendedor", "VENDEDOR", 0);
    group->FooterBand()->SetHeight(6);
    Field(group->FooterBand(), "ultimo", "CLIENTE", 0);
    auto* detail = new TReportBand(&r, TBandKind::Detail);
    detail->SetHeight(6);
    Field(detail, "cliente", "CLIENTE", 10);
    // Footer totals are the callers' business: a hook summing per group.
    double total = 0;
    auto* sum = new TReportLabel(group->FooterBand());
    sum->SetName("soma");
    sum->SetBounds(50, 0, 40, 5);
    // Adds up after each detail row is printed: 1234.5 and 10 give 1.244,50 for Ana. The hooks
    // hold references to locals, which have to live until Prepare is done.
    detail->AfterPrint = [&](TReportBand*, bool) { total += sales->FieldByName("VALOR")->AsFloat(); };
    // The caption has to be set before the footer prints, as later the label's text would already
    // have been taken.
    group->FooterBand()->BeforePrint = [&](TReportBand*, bool&) { sum->SetCaption(FormatFloat("#,0.00", total)); };
    // Cleared only after the footer is out. Without this, Bruno's total would start from Ana's and
    // print 1.244,96 instead of 0,46.
    group->FooterBand()->AfterPrint = [&](TReportBand*, bool) { total = 0; };

    const TReportDocument& doc = r.Prepare();
    EXPECT_EQ(TextsOf(doc, "vendedor"), (QStringList{"Ana", "Bruno"}));
    EXPECT_EQ(TextsOf(doc, "ultimo"), (QStringList{"Beta", "Gama"}));
    EXPECT_EQ(TextsOf(doc, "soma"), (QStringList{"1.244,50", "0,46"}));
}

// A control on the dataset: counts what it is told.
class CountingLink : public TDataLink {
public:
    // Scrolls and changes are counted apart, because one of each is expected over a whole walk.
    int scrolled = 0, changed = 0;

protected:
    void DataSetScrolled(int) override { ++scrolled; }
    void DataSetChanged() override { ++changed; }
};

// A grid showing the listed dataset does not follow the report row by row:
// it hears of the walk once, at its end; a band that fails mid-walk leaves
// the controls following the dataset again.
TEST(DataSetPipeline, ControlsOnTheDatasetCatchUpOnceAfterTheWalk) {
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "band fails" : "walk ends");
        auto sales = Sales();
        TDataSource source;
        source.SetDataSet(sales.get());
        CountingLink link;
        link.SetDataSource(&source);
        TReport r;
        r.SetDataSet(sales.get());
        auto* detail = new TReportBand(&r, TBandKind::Detail);
        detail->SetHeight(6);
        Field(detail, "cliente", "CLIENTE", 0);
        QList<int> heardByRow;
        detail->BeforePrint = [&](TReportBand*, bool&) {
            // Notes the number of notifications heard up to this row. If the link followed the
            // walk, the list would grow as 1, 2, 3 instead of staying at 1.
            heardByRow << link.scrolled + link.changed;
            // Fails on the second row, so only two entries are recorded and the walk is left in
            // the middle.
            if (falha && sales->FieldByName("CLIENTE")->AsString() == QLatin1String("Beta"))
                throw Exception(QStringLiteral("falha"));
        };
        // Leaves the first row, so that the report's start is a real move. The counters are zeroed
        // afterwards to drop whatever the setup and this call caused.
        sales->Last();
        link.scrolled = link.changed = 0;
        if (falha) {
            EXPECT_THROW(r.Prepare(), Exception);
        } else {
            EXPECT_EQ(TextsOf(r.Prepare(), "cliente"), (QStringList{"Alfa", "Beta", "Gama"}));
        }
        // The move onto the first row is heard, then nothing until the end.
        EXPECT_EQ(heardByRow, falha ? (QList<int>{1, 1}) : (QList<int>{1, 1, 1}));
        EXPECT_EQ(link.scrolled, 1);
        EXPECT_EQ(link.changed, 1);
        // An ordinary move after the walk must be heard again, taking the total from 2 to 3. In
        // the failing case this shows that the exception did not leave the controls cut off.
        sales->First();
        EXPECT_EQ(link.scrolled + link.changed, 3);
    }
}

TEST(DataSetPipeline, UnknownFieldRaisesTheDatasetError) {
    auto sales = Sales();
    TReport r;
    r.SetDataSet(sales.get());
    auto* detail = new TReportBand(&r, TBandKind::Detail);
    detail->SetHeight(6);
    // Naming a field that doesn't exist raises nothing here. The error comes only when Prepare
    // reads the value.
    Field(detail, "x", "NAO_EXISTE", 0);
    EXPECT_THROW(r.Prepare(), EDatabaseError);
}

// A DANFE-like run on real queries: notes (a closed query the report opens),
// and per note its items through a sub-report whose query the detail band
// reopens with the note's key.
class ReportOnQueries : public kaldo::test::DbTest {};

TEST_F(ReportOnQueries, SubReportReopensItsQueryForEveryMasterRow) {
    // The columns are named in lower case here and looked up in upper case below, so the lookup
    // must not depend on case.
    auto notes = Query({"select n as id_nota, 'Nota ' || n as descricao", "  from generate_series(1, 3) n",
                        " order by n"});
    // The parameter sets both the text and the number of rows: note 2 gives 2.1 and 2.2, with the
    // values 1.5 and 3.
    auto items = Query({"select :nota || '.' || i as item, i * 1.5 as valor",
                        "  from generate_series(1, :nota::int) i", " order by i"});
    TReport r;
    r.SetDataSet(notes.get());
    auto* detail = new TReportBand(&r, TBandKind::Detail);
    detail->SetHeight(20);
    Field(detail, "nota", "DESCRICAO", 0);
    auto* sub = new TReportSubReport(detail);
    sub->SetBounds(10, 6, 150, 8);
    sub->ChildReport()->SetDataSet(items.get());
    auto* itemBand = new TReportBand(sub->ChildReport(), TBandKind::Detail);
    itemBand->SetHeight(5);
    Field(itemBand, "item", "ITEM", 0);
    Field(itemBand, "valor", "VALOR", 50, "#,0.00");
    // Runs while the notes stand on the row about to be printed, so its key is current. The items
    // are closed first because the new parameter takes effect when the query is opened again.
    // Without this step each note would not get its own items.
    detail->BeforePrint = [&](TReportBand*, bool&) {
        items->Close();
        items->ParamByName("nota").SetAsInteger(notes->FieldByName("ID_NOTA")->AsInteger());
        items->Open();
    };

    // Makes sure that the query starts out closed, or the check after Prepare would not show that
    // the report opened it.
    ASSERT_FALSE(notes->Active());
    const TReportDocument& doc = r.Prepare();
    EXPECT_TRUE(notes->Active());
    // With everything on one page, the items of Page(1), counted from 1, are the whole output.
    ASSERT_EQ(doc.PageCount(), 1);
    // Reads the items in the order they were placed, so the list shows each note followed by its
    // own items before the next note begins: 1, 2 and 3 of them.
    QStringList order;
    for (const TDisplayItem& it : doc.Page(1).Items) order << it.Text;
    EXPECT_EQ(order, (QStringList{"Nota 1", "1.1", "1,50", "Nota 2", "2.1", "1,50", "2.2", "3,00", "Nota 3",
                                  "3.1", "1,50", "3.2", "3,00", "3.3", "4,50"}));
}
