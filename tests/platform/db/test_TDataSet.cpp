// Cursor, editing events, aborts, calculated fields, bookmarks, Locate and filters.
#include "platform/db/db.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace kaldo::test {
namespace {

// A memory table with CODIGO, NOME and VALOR and an event log.
struct Table {
    // Fills rows 1 to 3 with "Nome 1" to "Nome 3" and the values 10, 20 and 30, then returns to
    // the first row. The handlers are set apart from this, in LogEvents, so the filling is never
    // logged.
    Table() {
        t.SetName(QStringLiteral("T"));
        t.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        t.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
        t.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        t.CreateDataSet();
        for (int i = 1; i <= 3; ++i) t.AppendRecord({i, QStringLiteral("Nome %1").arg(i), i * 10.0});
        t.First();
    }
    void LogEvents() {
        // Each handler keeps a pointer to this Table, so the object must stay where it is while
        // events can fire.
        auto on = [this](TDataSetNotifyEvent& e, const char* name) { e = [this, name](TDataSet*) { log << name; }; };
        on(t.BeforeInsert, "BeforeInsert");
        on(t.OnNewRecord, "OnNewRecord");
        on(t.AfterInsert, "AfterInsert");
        on(t.BeforeEdit, "BeforeEdit");
        on(t.AfterEdit, "AfterEdit");
        on(t.BeforePost, "BeforePost");
        on(t.AfterPost, "AfterPost");
        on(t.BeforeCancel, "BeforeCancel");
        on(t.AfterCancel, "AfterCancel");
        on(t.BeforeDelete, "BeforeDelete");
        on(t.AfterDelete, "AfterDelete");
        on(t.BeforeScroll, "BeforeScroll");
        on(t.AfterScroll, "AfterScroll");
    }
    // Empties the log as it reads it, so a second call returns only what happened since the first.
    QString Log() {
        QString s = log.join(u',');
        log.clear();
        return s;
    }
    TField* F(const char* n) { return t.FieldByName(QString::fromLatin1(n)); }
    TMemTable t;
    QStringList log;
};

TEST(DataSetNavigation, MovesWithEofAndBofAsDelphi) {
    Table x;
    EXPECT_TRUE(x.t.Bof());
    EXPECT_EQ(x.t.RecNo(), 1);
    int seen = 0;
    // The third Next finds no row to move to and sets Eof, so the loop body runs once for each of
    // the three rows.
    while (!x.t.Eof()) {
        ++seen;
        x.t.Next();
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(x.t.RecNo(), 3);   // Eof stays on the last row
    // Stepping back from Eof moves a real row, from 3 to 2, and clears Eof.
    x.t.Prior();
    EXPECT_FALSE(x.t.Eof());
    EXPECT_EQ(x.F("CODIGO")->AsInteger(), 2);
    // Only one row lies before row 2, so the result is the distance really moved, -1, and the
    // cursor stops at Bof.
    EXPECT_EQ(x.t.MoveBy(-5), -1);
    EXPECT_TRUE(x.t.Bof());
    x.t.Last();
    // Last sets Eof at once, with no further Next needed.
    EXPECT_TRUE(x.t.Eof());
    x.t.SetRecNo(2);
    EXPECT_EQ(x.F("NOME")->AsString(), QStringLiteral("Nome 2"));
}

// An action on a fresh Table and the comma-joined log it must leave.
struct EventCase {
    const char* what;
    std::function<void(Table&)> act;
    const char* events;
};

TEST(DataSetEditing, EventsRunInDelphisOrder) {
    const EventCase cases[] = {
        {"insert and post",
         [](Table& x) {
             // Entering the insert moves the cursor to the new row, which is why a scroll pair
             // surrounds OnNewRecord and AfterInsert. Post itself does not scroll.
             x.t.Insert();
             x.F("CODIGO")->SetAsInteger(9);
             x.t.Post();
         },
         "BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll,BeforePost,AfterPost"},
        {"edit and post", [](Table& x) { x.t.Edit(); x.F("NOME")->SetAsString(QStringLiteral("n")); x.t.Post(); },
         "BeforeEdit,AfterEdit,BeforePost,AfterPost"},
        {"delete", [](Table& x) { x.t.Delete(); }, "BeforeDelete,BeforeScroll,AfterDelete,AfterScroll"},
        {"moving off an edited row posts it",
         [](Table& x) {
             x.t.Edit();
             // Assigning a field marks the record as modified. That decides whether the move below
             // posts or cancels.
             x.F("VALOR")->SetAsFloat(1);
             x.t.Next();
         },
         "BeforeEdit,AfterEdit,BeforePost,AfterPost,BeforeScroll,AfterScroll"},
        {"moving off an unchanged edit cancels it",
         [](Table& x) {
             // No field is assigned, so there is nothing to save and the move drops the edit.
             x.t.Edit();
             x.t.Next();
         },
         "BeforeEdit,AfterEdit,BeforeCancel,AfterCancel,BeforeScroll,AfterScroll"},
        {"cancel an insert", [](Table& x) { x.t.Append(); x.t.Cancel(); },
         "BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll,BeforeCancel,BeforeScroll,AfterCancel,AfterScroll"},
        {"cancel an edit", [](Table& x) { x.t.Edit(); x.t.Cancel(); }, "BeforeEdit,AfterEdit,BeforeCancel,AfterCancel"},
        {"moving off an unchanged insert cancels it",
         [](Table& x) {
             // Two scroll pairs follow the cancel's start: one as the cancel leaves the new row,
             // and one for the Next that was asked for.
             x.t.Insert();
             x.t.Next();
         },
         "BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll,BeforeCancel,BeforeScroll,AfterCancel,AfterScroll,"
         "BeforeScroll,AfterScroll"},
        {"delete while inserting cancels", [](Table& x) { x.t.Append(); x.log.clear(); x.t.Delete(); },
         "BeforeCancel,BeforeScroll,AfterCancel,AfterScroll"},
        {"refresh while editing posts after BeforeRefresh",
         [](Table& x) {
             x.t.Edit();
             x.F("VALOR")->SetAsFloat(1);
             // LogEvents leaves the refresh events unset, so this case adds them. Its expected log
             // shows the pending edit posted between the two.
             x.t.BeforeRefresh = [&x](TDataSet*) { x.log << QStringLiteral("BeforeRefresh"); };
             x.t.AfterRefresh = [&x](TDataSet*) { x.log << QStringLiteral("AfterRefresh"); };
             x.t.Refresh();
         },
         "BeforeEdit,AfterEdit,BeforeRefresh,BeforePost,AfterPost,AfterRefresh"},
        {"Next at the end scrolls nowhere", [](Table& x) { x.t.Last(); x.t.Next(); }, "BeforeScroll,AfterScroll,BeforeScroll"},
    };
    // A new Table for each case keeps a pending edit or a moved cursor from reaching the next one.
    // In the last case Last logs a full pair, but the Next after it logs only BeforeScroll,
    // because no row is left to move to.
    for (const EventCase& c : cases) {
        Table x;
        x.LogEvents();
        c.act(x);
        EXPECT_EQ(x.Log().toStdString(), c.events) << c.what;
    }
}

TEST(DataSetEditing, InsertPlacesTheRowBeforeTheCurrentAndAppendAtTheEnd) {
    Table x;
    x.t.SetRecNo(2);
    // The new row takes number 2 and pushes the old second row to 3, giving 1, 15, 2, 3 before the
    // append adds 99.
    x.t.Insert();
    EXPECT_EQ(x.t.RecNo(), 2);
    x.F("CODIGO")->SetAsInteger(15);
    x.t.Post();
    x.t.Append();
    x.F("CODIGO")->SetAsInteger(99);
    x.t.Post();
    QStringList order;
    for (x.t.First(); !x.t.Eof(); x.t.Next()) order << x.F("CODIGO")->AsString();
    EXPECT_EQ(order.join(u','), QStringLiteral("1,15,2,3,99"));
}

TEST(DataSetEditing, AnAbortInBeforePostLeavesTheStateAndTheTypedValues) {
    Table x;
    x.t.BeforePost = [](TDataSet* ds) {
        // Abort raises EAbort, which leaves Post before the record is stored.
        if (ds->FieldByName(QStringLiteral("VALOR"))->AsFloat() < 0) Abort();
    };
    x.t.Edit();
    x.F("VALOR")->SetAsFloat(-5);
    x.F("NOME")->SetAsString(QStringLiteral("digitado"));
    EXPECT_THROW(x.t.Post(), EAbort);
    EXPECT_EQ(x.t.State(), dsEdit);
    EXPECT_DOUBLE_EQ(x.F("VALOR")->AsFloat(), -5);
    EXPECT_EQ(x.F("NOME")->AsString(), QStringLiteral("digitado"));
    EXPECT_TRUE(x.t.Modified());
    // The same edit is still open, so correcting the one bad value is enough for the second Post
    // to succeed. The user does not have to type the rest again.
    x.F("VALOR")->SetAsFloat(5);
    x.t.Post();
    EXPECT_EQ(x.t.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(x.F("VALOR")->AsFloat(), 5);
}

TEST(DataSetEditing, AnAbortInBeforeInsertOrBeforeDeleteChangesNothing) {
    Table x;
    // Both handlers abort before the dataset has changed state or rows, so it is still browsing
    // with its three records.
    x.t.BeforeInsert = [](TDataSet*) { Abort(); };
    x.t.BeforeDelete = [](TDataSet*) { Abort(); };
    EXPECT_THROW(x.t.Append(), EAbort);
    EXPECT_EQ(x.t.State(), dsBrowse);
    EXPECT_THROW(x.t.Delete(), EAbort);
    EXPECT_EQ(x.t.RecordCount(), 3);
}

TEST(DataSetEditing, ValuesNeedEditStateAndReadOnlyFieldsRefuse) {
    Table x;
    // The dataset is browsing here, so an assignment is refused even on a writable field.
    EXPECT_THROW(x.F("NOME")->SetAsString(QStringLiteral("x")), EDatabaseError);
    x.F("CODIGO")->SetReadOnly(true);
    x.t.Edit();
    // Edit state is not enough for a read-only field. The value is still 1 after the cancel.
    EXPECT_THROW(x.F("CODIGO")->SetAsInteger(5), EDatabaseError);
    x.t.Cancel();
    EXPECT_EQ(x.F("CODIGO")->AsInteger(), 1);
}

TEST(DataSetEditing, RequiredFieldsMustHaveAValue) {
    Table x;
    x.F("NOME")->SetRequired(true);
    // The appended row has no NOME, so Post refuses it. The row stays in insert state, where the
    // value can still be filled in.
    x.t.Append();
    EXPECT_THROW(x.t.Post(), EDatabaseError);
    EXPECT_EQ(x.t.State(), dsInsert);
}

TEST(DataSetEditing, EmptyTextIsNullAsOracleStoresIt) {
    Table x;
    x.t.Edit();
    // Empty text becomes null in the string field and, below, in the numeric one, where it is
    // neither zero nor a conversion error.
    x.F("NOME")->SetAsString(QString());
    EXPECT_TRUE(x.F("NOME")->IsNull());
    x.F("VALOR")->SetAsString(QString());
    EXPECT_TRUE(x.F("VALOR")->IsNull());
}

TEST(DataSetEditing, OnValidateSeesTheNewValueAndCanRefuseIt) {
    Table x;
    double seen = 0;
    // The field already reads as the new value while the handler runs. Throwing puts the previous
    // value back: 50 is accepted, 500 is refused and the field reads 50 again.
    x.F("VALOR")->OnValidate = [&](TField* f) {
        seen = f->AsFloat();
        if (f->AsFloat() > 100) throw Exception(QStringLiteral("Valor inválido"));
    };
    int changes = 0;
    // OnChange fires only for an accepted value, so the two assignments count as one change.
    x.F("VALOR")->OnChange = [&](TField*) { ++changes; };
    x.t.Edit();
    x.F("VALOR")->SetAsFloat(50);
    EXPECT_EQ(seen, 50);
    EXPECT_THROW(x.F("VALOR")->SetAsFloat(500), Exception);
    EXPECT_DOUBLE_EQ(x.F("VALOR")->AsFloat(), 50);
    EXPECT_EQ(changes, 1);
}

TEST(DataSetEditing, EventsCanBeParkedAndSwappedWhileRunning) {
    Table x;
    int calls = 0;
    // First fires this event even though the cursor is already on row 1. With the event parked,
    // the Next inside does not call the handler again, so calls stays at 1 while the cursor
    // reaches row 2.
    x.t.AfterScroll = [&](TDataSet* ds) {
        ++calls;
        auto parked = ds->AfterScroll;
        ds->AfterScroll = nullptr;   // the running handler is a copy
        ds->Next();
        ds->AfterScroll = parked;
    };
    x.t.First();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(x.t.RecNo(), 2);
}

TEST(DataSetFields, OldValueIsTheValueAsRead) {
    Table x;
    x.t.Edit();
    x.F("VALOR")->SetAsFloat(77);
    // During the edit the old value is still the 10 that was read, although the field now gives
    // 77.
    EXPECT_DOUBLE_EQ(x.F("VALOR")->OldValue().toDouble(), 10);
    EXPECT_TRUE(x.F("VALOR")->Modified());
    EXPECT_FALSE(x.F("NOME")->Modified());
    x.t.Post();
    EXPECT_DOUBLE_EQ(x.F("VALOR")->OldValue().toDouble(), 77);   // no cache: applied at once
    x.t.Append();
    // A row being appended was never read, so it has no old value.
    EXPECT_TRUE(VarIsNull(x.F("VALOR")->OldValue()));
}

TEST(DataSetFields, CalculatedFieldsFollowTheRecord) {
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("QTD"), ftFloat);
    t.FieldDefs().Add(QStringLiteral("PRECO"), ftFloat);
    // A calculated field is persistent, so the data fields must be too.
    TFloatField qtd, preco, total;
    qtd.SetFieldName(QStringLiteral("QTD"));
    preco.SetFieldName(QStringLiteral("PRECO"));
    total.SetFieldName(QStringLiteral("TOTAL"));
    total.SetFieldKind(fkCalculated);
    // The fields are attached before Open, so that the dataset opens with these objects as its
    // fields.
    qtd.SetDataSet(&t);
    preco.SetDataSet(&t);
    total.SetDataSet(&t);
    // Runs for the record being read: 2 * 3.5 gives 7 for the first and 4 * 1 gives 4 for the
    // second. Assigning the calculated field is accepted here, unlike at the end of the test.
    t.OnCalcFields = [&](TDataSet*) { total.SetAsFloat(qtd.AsFloat() * preco.AsFloat()); };
    t.Open();
    t.AppendRecord({2.0, 3.5});
    t.AppendRecord({4.0, 1.0});
    t.First();
    EXPECT_DOUBLE_EQ(total.AsFloat(), 7);
    t.Next();
    EXPECT_DOUBLE_EQ(total.AsFloat(), 4);
    t.Edit();
    // Changing an input recalculates at once, before any Post: 10 * 1 gives 10. The cancel then
    // brings back 4.
    qtd.SetAsFloat(10);
    EXPECT_DOUBLE_EQ(total.AsFloat(), 10);
    t.Cancel();
    // A grid reading another row sees that row's calculated value.
    t.BeginPeek(0);
    // Peek rows count from zero, so row 0 is the first record, although the cursor stays on the
    // second.
    EXPECT_DOUBLE_EQ(total.AsFloat(), 7);
    t.EndPeek();
    EXPECT_DOUBLE_EQ(total.AsFloat(), 4);
    // No calculation is running and the dataset is browsing, so the assignment is refused.
    EXPECT_THROW(total.SetAsFloat(1), EDatabaseError);
}

TEST(DataSetPeek, TheScopeReadsTheRowAndEndsHoweverItIsLeft) {
    Table x;
    x.t.Next();
    // Looks the field up again on each call and reads whichever row is in effect at that moment.
    auto nome = [&] { return x.t.FieldByName(QStringLiteral("NOME"))->AsString(); };
    {
        // Row 2 counts from zero and is the third record. The cursor is on the second, which is
        // what must be read again after the block.
        TPeekScope p(x.t, 2);
        EXPECT_EQ(nome(), QStringLiteral("Nome 3"));
    }
    EXPECT_EQ(nome(), QStringLiteral("Nome 2"));
    EXPECT_THROW(
        {
            TPeekScope p(x.t, 0);
            EXPECT_EQ(nome(), QStringLiteral("Nome 1"));
            throw EDatabaseError(QStringLiteral("x"));
        },
        EDatabaseError);
    // The exception left the block early, and the scope's destructor still ended the peek.
    EXPECT_EQ(nome(), QStringLiteral("Nome 2"));
    // Controls reading other rows: the cursor's own row, a negative one and a
    // closed dataset read the current record.
    {
        // The cursor is on row 1 counting from zero, so row 0 is another row and is really peeked.
        const auto p = TPeekScope::OtherRow(&x.t, 0);
        EXPECT_EQ(nome(), QStringLiteral("Nome 1"));
    }
    for (int row : {1, -1}) {
        x.t.Edit();
        x.t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Editado"));
        // Row 1 is the cursor's own row and -1 is no row. Both must show the text being typed; a
        // peek at the stored row would give "Nome 2" and hide the pending edit.
        const auto p = TPeekScope::OtherRow(&x.t, row);
        EXPECT_EQ(nome(), QStringLiteral("Editado")) << row;
        x.t.Cancel();
    }
    { const auto p = TPeekScope::OtherRow(nullptr, 0); }
    // With a null or closed dataset there is no row to read, so these scopes only have to begin
    // and end without throwing.
    x.t.Close();
    { const auto p = TPeekScope::OtherRow(&x.t, 0); }
}

TEST(DataSetLocate, FindsByOneOrSeveralFieldsWithOptions) {
    Table x;
    // The accented initial checks that ignoring case also works outside ASCII: "áv" must find this
    // row.
    x.t.AppendRecord({4, QStringLiteral("Ávila"), 40.0});
    struct Case {
        // Field names are separated by semicolons and match in any case. All the values must match
        // on one row: 3 with "Nome 2" finds nothing. The text "30" finds the number 30.
        const char* fields;
        QVariantList values;
        TLocateOptions opts;
        int recNo;   // 0: not found
    } cases[] = {
        {"CODIGO", {2}, {}, 2},
        {"codigo;NOME", {3, QStringLiteral("Nome 3")}, {}, 3},
        {"CODIGO;NOME", {3, QStringLiteral("Nome 2")}, {}, 0},
        {"NOME", {QStringLiteral("nome 2")}, {}, 0},
        {"NOME", {QStringLiteral("nome 2")}, {loCaseInsensitive}, 2},
        {"NOME", {QStringLiteral("Nome")}, {loPartialKey}, 1},
        {"NOME", {QStringLiteral("áv")}, {loCaseInsensitive, loPartialKey}, 4},
        {"VALOR", {QStringLiteral("30")}, {}, 3},
    };
    for (const Case& c : cases) {
        // Starting from row 1 gives the failed searches a known position, which they must leave
        // unchanged.
        x.t.First();
        const bool found = x.t.Locate(QString::fromLatin1(c.fields), c.values, c.opts);
        EXPECT_EQ(found, c.recNo != 0) << c.fields;
        if (found) EXPECT_EQ(x.t.RecNo(), c.recNo) << c.fields;
        else EXPECT_EQ(x.t.RecNo(), 1) << c.fields;
    }
    // One result field gives its value, several give a list in the order named, and no match gives
    // null.
    EXPECT_EQ(x.t.Lookup(QStringLiteral("CODIGO"), 3, QStringLiteral("NOME")).toString(), QStringLiteral("Nome 3"));
    EXPECT_TRUE(VarIsNull(x.t.Lookup(QStringLiteral("CODIGO"), 30, QStringLiteral("NOME"))));
    const QVariantList both = x.t.Lookup(QStringLiteral("CODIGO"), 2, QStringLiteral("NOME;VALOR")).toList();
    ASSERT_EQ(both.size(), 2);
    EXPECT_DOUBLE_EQ(both[1].toDouble(), 20);
}

TEST(DataSetBookmarks, ABookmarkFindsItsRowAfterInsertsAndDeletes) {
    Table x;
    x.t.SetRecNo(3);
    // Taken on the record with CODIGO 3. The insert before the first row moves that record from
    // row 3 to row 4, and the bookmark must follow the record and not the number.
    TBookmark b = x.t.GetBookmark();
    x.t.First();
    x.t.Insert();
    x.F("CODIGO")->SetAsInteger(0);
    x.t.Post();
    x.t.GotoBookmark(b);
    EXPECT_EQ(x.F("CODIGO")->AsInteger(), 3);
    EXPECT_EQ(x.t.RecNo(), 4);
    x.t.Delete();
    // Once its record is deleted the bookmark is invalid, and going to it throws instead of
    // landing on a neighbouring row.
    EXPECT_FALSE(x.t.BookmarkValid(b));
    EXPECT_THROW(x.t.GotoBookmark(b), EDatabaseError);
    // Also clears the caller's variable, so it cannot be used again by mistake.
    x.t.FreeBookmark(b);
    EXPECT_TRUE(b.IsNull());
}

TEST(DataSetBookmarks, BookmarkRowFollowsTheRecordWithoutMovingTheCursor) {
    Table x;
    const TBookmark b1 = x.t.GetBookmark();
    x.t.Last();
    const TBookmark b3 = x.t.GetBookmark();
    x.t.First();
    // BookmarkRow counts from zero, unlike RecNo, so the first record is 0 and the third is 2.
    EXPECT_EQ(x.t.BookmarkRow(b1), 0);
    EXPECT_EQ(x.t.BookmarkRow(b3), 2);

    x.t.SetIndexFieldNames(QStringLiteral("CODIGO:D"));   // 3, 2, 1
    // Read after the sort, so the comparison below covers only the BookmarkRow calls.
    const int cursor = x.F("CODIGO")->AsInteger();
    EXPECT_EQ(x.t.BookmarkRow(b1), 2);
    EXPECT_EQ(x.t.BookmarkRow(b3), 0);
    EXPECT_EQ(x.F("CODIGO")->AsInteger(), cursor);

    x.t.SetFilter(QStringLiteral("CODIGO <> 3"));   // 2, 1
    x.t.SetFiltered(true);
    // The filter hides record 3, so it has no row for now. The bookmark itself survives and finds
    // its record again once the filter is off.
    EXPECT_EQ(x.t.BookmarkRow(b3), -1);
    EXPECT_EQ(x.t.BookmarkRow(b1), 1);
    x.t.SetFiltered(false);

    // The row being inserted takes its place in the rows the grid shows.
    x.t.First();
    // The new row goes in front of record 3, so the rows are new, 3, 2, 1 and the bookmarks read 1
    // and 3. The cancel takes the new row out and record 3 is row 0 again.
    x.t.Insert();
    EXPECT_EQ(x.t.CurrentRow(), 0);
    EXPECT_EQ(x.t.BookmarkRow(b3), 1);
    EXPECT_EQ(x.t.BookmarkRow(b1), 3);
    x.t.Cancel();
    EXPECT_EQ(x.t.BookmarkRow(b3), 0);

    x.t.Delete();   // record 3
    // Rows 2 and 1 remain: the deleted record has no place, and record 1 is at index 1.
    EXPECT_EQ(x.t.BookmarkRow(b3), -1);
    EXPECT_EQ(x.t.BookmarkRow(b1), 1);
    EXPECT_EQ(x.t.BookmarkRow(TBookmark()), -1);
    Table other;
    // The other table holds the same values at the same positions, yet its bookmark must not match
    // a row here.
    EXPECT_EQ(x.t.BookmarkRow(other.t.GetBookmark()), -1);
    x.t.Close();
    EXPECT_EQ(x.t.BookmarkRow(b1), -1);
}

TEST(DataSetFilter, FilterExpressionsAndOnFilterRecord) {
    Table x;
    // The row without a VALOR separates the null tests from the comparisons: it passes "VALOR =
    // NULL", which would match nothing in SQL.
    x.t.AppendRecord({4, QStringLiteral("Outro"), Variant()});
    struct Case {
        // A trailing asterisk matches any ending, so 'Nome*' takes the first three rows. With
        // foNoPartialCompare it is an ordinary character and no name contains it.
        const char* filter;
        TFilterOptions opts;
        const char* codes;
    } cases[] = {
        {"CODIGO > 1", {}, "2,3,4"},
        {"VALOR >= 20 and VALOR < 30", {}, "2"},
        {"NOME = 'Nome*'", {}, "1,2,3"},
        {"NOME = 'nome*'", {foCaseInsensitive}, "1,2,3"},
        {"NOME = 'Nome*'", {foNoPartialCompare}, ""},
        {"VALOR IS NULL", {}, "4"},
        {"VALOR = NULL or CODIGO = 1", {}, "1,4"},
        {"not (CODIGO in (1, 3))", {}, "2,4"},
        {"NOME like '%me 2'", {}, "2"},
        {"[NOME] <> 'Outro' and (CODIGO = 2 or CODIGO = 3)", {}, "2,3"},
    };
    for (const Case& c : cases) {
        // Filtering is off while the options and text change, so no case runs a new expression
        // with the previous case's options.
        x.t.SetFiltered(false);
        x.t.SetFilterOptions(c.opts);
        x.t.SetFilter(QString::fromLatin1(c.filter));
        x.t.SetFiltered(true);
        QStringList codes;
        for (x.t.First(); !x.t.Eof(); x.t.Next()) codes << x.F("CODIGO")->AsString();
        EXPECT_EQ(codes.join(u',').toStdString(), c.codes) << c.filter;
        // The count must cover the rows that pass the filter, not the four in the table.
        EXPECT_EQ(x.t.RecordCount(), codes.size()) << c.filter;
    }
    x.t.SetFiltered(false);
    // With the text cleared, only the handler decides, and the even codes 2 and 4 pass.
    x.t.SetFilter(QString());
    x.t.OnFilterRecord = [](TDataSet* ds, bool& accept) { accept = ds->FieldByName(QStringLiteral("CODIGO"))->AsInteger() % 2 == 0; };
    x.t.SetFiltered(true);
    EXPECT_EQ(x.t.RecordCount(), 2);
    // Filtering is on, so the incomplete expression is refused as it is set and not at a later
    // move.
    EXPECT_THROW(x.t.SetFilter(QStringLiteral("CODIGO = ")), EDatabaseError);
}

TEST(DataSetControls, DisabledControlsHearNothingUntilEnabled) {
    Table x;
    // Declared after the table, so it is destroyed first and never outlives the dataset it points
    // to.
    TDataSource ds;
    ds.SetDataSet(&x.t);
    int changes = 0;
    ds.OnDataChange = [&](TComponent*, TField*) { ++changes; };
    // The two moves that follow reach row 3 unheard, and enabling the controls reports them as a
    // single change.
    x.t.DisableControls();
    EXPECT_TRUE(x.t.ControlsDisabled());
    x.t.Next();
    x.t.Next();
    EXPECT_EQ(changes, 0);
    x.t.EnableControls();
    EXPECT_FALSE(x.t.ControlsDisabled());
    EXPECT_EQ(changes, 1);
    x.t.Next();   // on the last row: reaches Eof, a scroll all the same
    EXPECT_TRUE(x.t.Eof());
    EXPECT_EQ(changes, 2);
    x.t.Next();   // at Eof: nothing
    EXPECT_EQ(changes, 2);
    // Moves from row 3 back to row 2, a real change of record, so it is reported again.
    x.t.Prior();
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace kaldo::test
