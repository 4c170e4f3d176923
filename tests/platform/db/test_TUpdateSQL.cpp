// Cached updates through update objects, and bookmarks across a reopen.
#include "tests/support/DbFixture.h"

using namespace vcl;

namespace kaldo::test {
namespace {

// Each test starts with the same three rows and an open query in cached mode. The query works
// through upd, so a test can swap a statement in upd while q is open and the next write uses the
// new text.
class CachedUpdatesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The table may survive an earlier run, so the delete below has to empty it first;
        // otherwise inserting keys 1 to 3 would hit the primary key.
        Exec("create table if not exists t_item (codigo numeric primary key, nome varchar(40), valor numeric(15,2), "
             "obs text)");
        Exec("delete from t_item");
        Exec("insert into t_item values (1, 'um', 10, null), (2, 'dois', 20, null), (3, 'tres', 30, null)");
        // selecao is a constant in the select, not a column of t_item, and none of the three
        // statements names it, so an edit to it has nowhere to go in the table.
        q = Query({QStringLiteral("select codigo, nome, valor, 0 as selecao from t_item order by codigo")});
        q->SetCachedUpdates(true);
        upd.InsertSQL().SetLines({QStringLiteral("insert into t_item (codigo, nome, valor)"),
                                  QStringLiteral("values (:CODIGO, :NOME, :VALOR)")});
        // Parameters take their names from the fields: :CODIGO is the current value, :OLD_CODIGO
        // the value as read. Changing key 1 to 10 therefore runs "set codigo = 10 ... where codigo
        // = 1".
        upd.ModifySQL().SetLines({QStringLiteral("update t_item set codigo = :CODIGO, nome = :NOME, valor = :VALOR"),
                                  QStringLiteral("where codigo = :OLD_CODIGO")});
        upd.DeleteSQL().SetLines({QStringLiteral("delete from t_item where codigo = :OLD_CODIGO")});
        q->SetUpdateObject(&upd);
        q->Open();
    }
    void TearDown() override {
        // The query goes before the base fixture takes down what it set up.
        q.reset();
        DbTest::TearDown();
    }
    // Reads through another session, so only committed changes show. Values have two decimals (10
    // reads as 10.00). A row with a null nome or valor drops out of the text, because || with null
    // gives null and string_agg skips nulls.
    std::string Rows() {
        return OtherSessionValue("select string_agg(codigo || ':' || nome || ':' || valor, ',' order by codigo) from t_item");
    }
    TField* F(const char* n) { return q->FieldByName(QString::fromLatin1(n)); }

    // Declared before q, so it is destroyed after it: the query holds a pointer to this object.
    TUpdateSQL upd;
    std::unique_ptr<TQuery> q;
};

TEST_F(CachedUpdatesTest, ChangesStayInTheCacheUntilApplied) {
    q->Edit();
    F("NOME")->SetAsString(QStringLiteral("UM"));
    q->Post();
    q->Last();
    q->Delete();
    q->Append();
    F("CODIGO")->SetAsFloat(4);
    F("NOME")->SetAsString(QStringLiteral("quatro"));
    F("VALOR")->SetAsFloat(40.5);
    q->Post();
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(Rows(), "1:um:10.00,2:dois:20.00,3:tres:30.00");
    q->ApplyUpdates();
    // The other session already sees the batch, so ApplyUpdates has committed it. What
    // CommitUpdates adds is on the client side: it clears the pending state and makes the applied
    // values the old ones.
    EXPECT_EQ(Rows(), "1:UM:10.00,2:dois:20.00,4:quatro:40.50");
    EXPECT_TRUE(q->UpdatesPending());   // until CommitUpdates
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    q->First();
    EXPECT_EQ(F("NOME")->OldValue().toString(), QStringLiteral("UM"));
}

TEST_F(CachedUpdatesTest, OldParametersCarryTheValueAsRead) {
    // The key itself changes: the update finds the row by its old key.
    q->Edit();
    F("CODIGO")->SetAsFloat(10);
    q->Post();
    // Post moves only the current value to 10. The old value must stay 1, since a where clause
    // built with 10 would match no row.
    EXPECT_DOUBLE_EQ(F("CODIGO")->OldValue().toDouble(), 1);
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Rows(), "2:dois:20.00,3:tres:30.00,10:um:10.00");
    EXPECT_DOUBLE_EQ(F("CODIGO")->OldValue().toDouble(), 10);
    // and after the commit the next change uses the applied value as old
    q->Edit();
    F("CODIGO")->SetAsFloat(11);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Rows(), "2:dois:20.00,3:tres:30.00,11:um:10.00");
}

// A date column the edit never touched is written back as read, also on a
// day whose local midnight does not exist (the suite also runs under
// TZ=America/Sao_Paulo).
TEST_F(CachedUpdatesTest, AnUntouchedDateColumnIsWrittenBackAsRead) {
    Exec("create table if not exists t_venc (codigo numeric primary key, nome varchar(20), venc timestamp(0), dia date)");
    Exec("delete from t_venc");
    // In Sao Paulo the clocks jumped from 00:00 to 01:00 on both 2018-11-04 and 2017-10-15, so
    // these midnights and 00:30 fall in the gap. A round trip through local time would shift them.
    Exec("insert into t_venc values (1, 'a', '2018-11-04 00:00:00', '2018-11-04'), (2, 'b', '2018-11-04 00:30:00', '2017-10-15')");
    TUpdateSQL u;
    // venc and dia are written although only nome is edited, so any shift made while reading or
    // binding them ends up in the table.
    u.ModifySQL().SetLines({QStringLiteral("update t_venc set nome = :NOME, venc = :VENC, dia = :DIA where codigo = :OLD_CODIGO")});
    auto v = Query({QStringLiteral("select codigo, nome, venc, dia from t_venc order by codigo")});
    v->SetCachedUpdates(true);
    v->SetUpdateObject(&u);
    v->Open();
    while (!v->Eof()) {
        v->Edit();
        v->FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("x"));
        v->Post();
        v->Next();
    }
    v->ApplyUpdates();
    v->CommitUpdates();
    EXPECT_EQ(OtherSessionValue("select string_agg(codigo || ':' || nome || ':' || venc || ':' || dia, ',' order by codigo) from t_venc"),
              "1:x:2018-11-04 00:00:00:2018-11-04,2:x:2018-11-04 00:30:00:2017-10-15");
}

TEST_F(CachedUpdatesTest, ACommentOnlyStatementKeepsAColumnCacheOnly) {
    // With nothing but a comment to run, the apply counts as done: the cache keeps the 1 and the
    // table is not touched.
    upd.ModifySQL().SetLines({QStringLiteral("/* the tick column is never written */")});
    q->Edit();
    F("SELECAO")->SetAsInteger(1);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(F("SELECAO")->AsInteger(), 1);
    EXPECT_EQ(Rows(), "1:um:10.00,2:dois:20.00,3:tres:30.00");
    // An empty statement behaves like the comment: the edit of row 2 applies without an error and
    // its name in the table stays "dois".
    upd.ModifySQL().Clear();
    q->Next();
    q->Edit();
    F("NOME")->SetAsString(QStringLiteral("x"));
    q->Post();
    EXPECT_NO_THROW(q->ApplyUpdates());
    EXPECT_EQ(Rows(), "1:um:10.00,2:dois:20.00,3:tres:30.00");
}

TEST_F(CachedUpdatesTest, AFailingApplyKeepsTheCacheAndWritesNothing) {
    q->Edit();
    F("NOME")->SetAsString(QStringLiteral("primeiro"));
    q->Post();
    q->Append();
    F("CODIGO")->SetAsFloat(2);   // duplicate key: the insert fails
    F("NOME")->SetAsString(QStringLiteral("dup"));
    q->Post();
    EXPECT_THROW(q->ApplyUpdates(), EDBEngineError);
    // The update of row 1 ran before the failing insert, yet "um" is still there: the batch is
    // rolled back as a whole.
    EXPECT_EQ(Rows(), "1:um:10.00,2:dois:20.00,3:tres:30.00");
    EXPECT_TRUE(q->UpdatesPending());
    // Outside a caller's transaction ApplyUpdates opens its own and must also close it when it
    // fails.
    EXPECT_FALSE(db->InTransaction());
    // Fixed, the same cache applies.
    q->Last();
    // The last row is the appended one, still cached as an insert. Editing its key from 2 to 5
    // must keep it an insert, as an update would find no such row in the table.
    q->Edit();
    F("CODIGO")->SetAsFloat(5);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(OtherSessionValue("select nome from t_item where codigo = 5"), "dup");
    EXPECT_EQ(OtherSessionValue("select nome from t_item where codigo = 1"), "primeiro");
}

TEST_F(CachedUpdatesTest, InsideATransactionAFailedApplyUndoesOnlyItsBatch) {
    db->StartTransaction();
    Run(QStringLiteral("insert into t_item values (9, 'antes', 1)"));
    q->Edit();
    F("NOME")->SetAsString(QStringLiteral("mudado"));
    q->Post();
    q->Append();
    F("CODIGO")->SetAsFloat(3);
    q->Post();
    // Key 3 exists, so the insert fails after the update of row 1. PostgreSQL refuses further work
    // in a transaction after an error, so row 9 can only be committed below if the apply rolls
    // back to a savepoint of its own.
    EXPECT_THROW(q->ApplyUpdates(), EDBEngineError);
    EXPECT_TRUE(db->InTransaction());
    db->Commit();
    EXPECT_EQ(OtherSessionValue("select nome from t_item where codigo = 9"), "antes");
    EXPECT_EQ(OtherSessionValue("select nome from t_item where codigo = 1"), "um");
}

TEST_F(CachedUpdatesTest, CancelUpdatesBringsBackTheRowsAsRead) {
    q->Edit();
    F("NOME")->SetAsString(QStringLiteral("mudado"));
    q->Post();
    q->Next();
    q->Delete();
    q->Append();
    F("CODIGO")->SetAsFloat(7);
    q->Post();
    // Three rows, less the deleted 2, plus the new 7. The count is 3 before and after the cancel,
    // so the rows themselves are compared below.
    EXPECT_EQ(q->RecordCount(), 3);
    q->CancelUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    QStringList rows;
    for (q->First(); !q->Eof(); q->Next()) rows << F("CODIGO")->AsString() + u':' + F("NOME")->AsString();
    EXPECT_EQ(rows.join(u','), QStringLiteral("1:um,2:dois,3:tres"));
}

TEST_F(CachedUpdatesTest, UpdatesApplyInTheOrderTheyWereMade) {
    // Delete key 3 and insert a new row with key 3: the delete must go first.
    q->Last();
    q->Delete();
    q->Append();
    F("CODIGO")->SetAsFloat(3);
    F("NOME")->SetAsString(QStringLiteral("novo"));
    q->Post();
    q->ApplyUpdates();
    // The new row has a null valor and would be left out of Rows(), so its name is read directly.
    EXPECT_EQ(OtherSessionValue("select nome from t_item where codigo = 3"), "novo");
}

TEST_F(CachedUpdatesTest, WithoutCacheAPostIsWrittenAtOnceAndAFailureKeepsTheEdit) {
    q->Close();
    q->SetCachedUpdates(false);
    q->Open();
    q->Edit();
    F("NOME")->SetAsString(QStringLiteral("direto"));
    q->Post();
    EXPECT_EQ(OtherSessionValue("select nome from t_item where codigo = 1"), "direto");
    q->Edit();
    F("CODIGO")->SetAsFloat(2);
    EXPECT_THROW(q->Post(), EDBEngineError);
    // A refused Post leaves the row in edit with the typed 2 still in the field, so the user can
    // correct it or Cancel back to 1.
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_DOUBLE_EQ(F("CODIGO")->AsFloat(), 2);
    q->Cancel();
    EXPECT_DOUBLE_EQ(F("CODIGO")->AsFloat(), 1);
    q->Delete();
    EXPECT_EQ(OtherSessionValue("select count(*) from t_item"), "2");
}

TEST_F(CachedUpdatesTest, ErrorHandlersRetryAbortOrFailAWrite) {
    q->Close();
    q->SetCachedUpdates(false);
    q->Open();
    const QStringList deleteSql = upd.DeleteSQL().Lines();
    struct Case {
        bool post;
        TDataAction action;
    } cases[] = {{true, daFail}, {true, daAbort}, {true, daRetry}, {false, daFail}, {false, daAbort}, {false, daRetry}};
    // The cases share one table and their order matters: the post retry turns key 3 into 9, and
    // the final delete retry removes that row. The fail and abort cases must leave the rows as
    // they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.post ? "post " : "delete ") << c.action);
        int calls = 0;
        // daRetry mends the cause first, so the second try goes through.
        TDataSetErrorEvent handler = [&](TDataSet* ds, EDatabaseError&, TDataAction& action) {
            EXPECT_EQ(ds, q.get());
            ++calls;
            action = c.action;
            // Asking for a retry without removing the cause would fail again and call this handler
            // again, which the count of one call below rules out.
            if (c.action != daRetry) return;
            if (c.post) F("CODIGO")->SetAsFloat(9);
            else upd.DeleteSQL().SetLines(deleteSql);
        };
        q->OnPostError = c.post ? handler : nullptr;
        q->OnDeleteError = c.post ? nullptr : handler;
        q->Last();
        const std::string before = Rows();
        if (c.post) {
            q->Edit();
            F("CODIGO")->SetAsFloat(1);   // duplicate key
        } else {
            // The table does not exist, so the delete fails in the database; the handler's retry
            // puts the real statement back.
            upd.DeleteSQL().SetLines({QStringLiteral("delete from t_sem_tabela where codigo = :OLD_CODIGO")});
        }
        auto write = [&] { c.post ? q->Post() : q->Delete(); };
        // daFail lets the database error through, while daAbort replaces it with EAbort.
        if (c.action == daFail) EXPECT_THROW(write(), EDBEngineError);
        else if (c.action == daAbort) EXPECT_THROW(write(), EAbort);
        else EXPECT_NO_THROW(write());
        EXPECT_EQ(calls, 1);
        if (c.action == daRetry) {
            EXPECT_NE(Rows(), before);
            EXPECT_EQ(q->State(), dsBrowse);
        } else {
            EXPECT_EQ(Rows(), before);
            // A failed post stays in edit and needs the Cancel below before the next case moves
            // the cursor. A failed delete was in browse all along.
            EXPECT_EQ(q->State(), c.post ? dsEdit : dsBrowse);
            if (c.post) q->Cancel();
            upd.DeleteSQL().SetLines(deleteSql);
        }
    }
    EXPECT_EQ(Rows(), "1:um:10.00,2:dois:20.00");   // 3 became 9, then went
}

TEST_F(CachedUpdatesTest, AQueryWithoutUpdateObjectOrCacheIsReadOnly) {
    auto ro = Query({QStringLiteral("select codigo from t_item")});
    ro->Open();
    EXPECT_FALSE(ro->CanModify());
    EXPECT_THROW(ro->Edit(), EDatabaseError);
}

TEST_F(CachedUpdatesTest, BookmarksOutliveAReopenWhileTheRowExists) {
    q->Locate(QStringLiteral("CODIGO"), 2);
    TBookmark b = q->GetBookmark();
    Exec("update t_item set nome = 'mudou' where codigo = 2");
    // Key 0 sorts first and pushes row 2 from second to third place, so a bookmark that only kept
    // a position would land on row 1.
    Exec("insert into t_item values (0, 'zero', 0)");
    q->Close();
    q->Open();
    // Found again by its key (the OLD_ fields of the update object).
    ASSERT_TRUE(q->BookmarkValid(b));
    q->GotoBookmark(b);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("mudou"));
    Exec("delete from t_item where codigo = 2");
    q->Close();
    q->Open();
    EXPECT_FALSE(q->BookmarkValid(b));
}

TEST_F(CachedUpdatesTest, RefreshKeepsThePositionAndTheFields) {
    q->Locate(QStringLiteral("CODIGO"), 3);
    TField* nome = F("NOME");
    Exec("update t_item set nome = 'novo' where codigo = 3");
    q->Refresh();
    // Refresh must keep the same field objects, because code that holds a TField pointer goes on
    // using it.
    EXPECT_EQ(F("NOME"), nome);
    EXPECT_EQ(nome->AsString(), QStringLiteral("novo"));
    EXPECT_EQ(q->RecNo(), 3);
}

} // namespace
} // namespace kaldo::test
