// Named parameters, binding and result fields of queries.
#include "tests/support/DbFixture.h"

#include <QDateTime>

using namespace vcl;

namespace kaldo::test {
namespace {

// Checks TQuery and TParam from both ends. The first tests need no server: they give a query its
// text and look at the rewritten SQL, the parameter names and the inferred types. The QueryTest
// cases then build a query, set parameters by name, run it with Open or ExecSQL, and read the
// outcome through its fields. Many of them have the server cast a bound value to text or name its
// type, so what was sent is checked apart from how the client reads it back. The last test follows
// a data link across a reopen.
struct ScanCase {
    const char* sql;
    const char* sent;
    // The spelling of the first use is the one listed, so :DATA_INI followed by :data_ini gives
    // DATA_INI. Text without placeholders gives an empty string.
    const char* names;   // distinct names, ';'-separated
};

// Numbers go by first appearance, and a repeated name reuses its number. A name with both plain
// and IS NULL uses holds two: in "n = :P or :p is not null" the first is $1 and the second $2,
// though P is listed once. The last row shows what does not count as a null test: ISNULL, a longer
// word such as nullable, and a cast standing between the name and IS NULL all stay with the plain
// $1.
const ScanCase kScanCases[] = {
    {"select * from t where a = :A and b = :b", "select * from t where a = $1 and b = $2", "A;b"},
    {"select :X, :x, :X", "select $1, $1, $1", "X"},
    {"select ':NOT' , :YES", "select ':NOT' , $1", "YES"},
    {"select 'it''s :NOT', :YES", "select 'it''s :NOT', $1", "YES"},
    {"select E'a\\' :NOT', :YES", "select E'a\\' :NOT', $1", "YES"},
    {"select \"col:NOT\" from t where :YES = 1", "select \"col:NOT\" from t where $1 = 1", "YES"},
    {"select 1 -- :NOT\n, :YES", "select 1 -- :NOT\n, $1", "YES"},
    {"select /* :NOT /* nested :NOT */ :NOT */ :YES", "select /* :NOT /* nested :NOT */ :NOT */ $1", "YES"},
    {"select x::numeric, :V::text from t", "select x::numeric, $1::text from t", "V"},
    {"select $$ :NOT $$, $tag$ :NOT $tag$, :YES", "select $$ :NOT $$, $tag$ :NOT $tag$, $1", "YES"},
    {"update t set a = :1, b = :2 where c = :1", "update t set a = $1, b = $2 where c = $1", "1;2"},
    {"do $$ begin x := 1; end $$", "do $$ begin x := 1; end $$", ""},
    {"select a from t where b = :DATA_INI and c = :data_ini", "select a from t where b = $1 and c = $1", "DATA_INI"},
    {"select :\"Quoted Name\"", "select $1", "Quoted Name"},
    {"select :Descrição", "select $1", "Descrição"},
    // "IS NULL" uses of a name share a placeholder of their own
    {"select * from t where :P IS NULL OR n = :P", "select * from t where $1 IS NULL OR n = $2", "P"},
    {"select * from t where n = :P or :p is not null or :P Is  /* x */ Null", "select * from t where n = $1 or $2 is not null or $2 Is  /* x */ Null", "P"},
    {"select case when :P is null then 1 else :P end", "select case when $1 is null then 1 else $2 end", "P"},
    {"select :P isnull, :P is nullable, :P::text is null", "select $1 isnull, $1 is nullable, $1::text is null", "P"},
};

TEST(ParamScanner, ReplacesNamesOutsideLiteralsCommentsAndCasts) {
    for (const ScanCase& c : kScanCases) {
        // No database name is set and the query is never opened, so the scan has to work from the
        // text alone, without a session.
        TQuery q;
        q.SQL().SetText(QString::fromUtf8(c.sql));
        // toStdString yields UTF-8, which is also what fromUtf8 took in, so the accented name is
        // compared byte for byte.
        EXPECT_EQ(q.ParsedSQL().toStdString(), c.sent) << c.sql;
        EXPECT_EQ(q.ParsedParamNames().join(u';').toStdString(), c.names) << c.sql;
        // Parameters follow names, not placeholders: the rows that send both $1 and $2 for P still
        // have one parameter.
        EXPECT_EQ(q.ParamCount(), static_cast<int>(q.ParsedParamNames().size())) << c.sql;
    }
}

TEST(ParamScanner, ParamsAreCaseInsensitiveAndKeepValuesWhenTheTextChanges) {
    TQuery q;
    q.SQL().Add(QStringLiteral("select :Codigo, :Nome"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(12);
    q.ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("x"));
    // Clearing leaves the text without any placeholder for a moment. The value of Nome must
    // outlive that step, because callers replace a statement by Clear and Add.
    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("select :NOME, :OUTRO"));
    ASSERT_EQ(q.ParamCount(), 2);
    EXPECT_EQ(q.ParamByName(QStringLiteral("Nome")).AsString(), QStringLiteral("x"));
    EXPECT_TRUE(q.ParamByName(QStringLiteral("outro")).IsNull());
    // Null and unbound are different states: a new parameter is both, while one given a null value
    // counts as bound.
    EXPECT_FALSE(q.ParamByName(QStringLiteral("outro")).Bound());
    // Codigo is no longer in the text, so its parameter cannot be reached even though it once had
    // a value.
    EXPECT_THROW(q.ParamByName(QStringLiteral("codigo")), EDatabaseError);
}

// A declared type wins over the type of the value, so 2.5 put into an ftInteger parameter leaves
// it ftInteger. Only ftUnknown is replaced, as when 1.5 turns it into ftFloat.
TEST(Params, AValueGivesTheTypeOnlyWhileNoneIsDeclared) {
    const struct { TFieldType declared; Variant value; TFieldType after; } cases[] = {
        {ftUnknown, QStringLiteral("abc"), ftString},
        {ftUnknown, 1.5, ftFloat},
        {ftUnknown, 7, ftInteger},
        {ftUnknown, QDateTime(QDate(2024, 1, 2), QTime(0, 0)), ftDateTime},
        {ftFloat, QStringLiteral("10"), ftFloat},
        {ftInteger, 2.5, ftInteger},
        {ftDateTime, QStringLiteral("2024-01-02"), ftDateTime},
        {ftString, 42, ftString},
        {ftMemo, QStringLiteral("texto"), ftMemo},
        {ftFloat, Null(), ftFloat},
    };
    for (const auto& c : cases) {
        // A fresh list for each row, since a type inferred by one value would stay and decide the
        // next row.
        TParams ps;
        TParam& p = ps.CreateParam(c.declared, QStringLiteral("P"), ptInputOutput);
        p.SetValue(c.value);
        EXPECT_EQ(p.DataType(), c.after) << c.declared << " " << c.value.toString().toStdString();
        // This holds for the Null() row too: assigning null is a binding, not the lack of one.
        EXPECT_TRUE(p.Bound());
    }
    // once inferred, the type stays for the next value
    TParam p(QStringLiteral("Q"));
    // The 3 settles the type as ftInteger, and the text that follows no longer changes it.
    p.SetValue(3);
    p.SetValue(QStringLiteral("x"));
    EXPECT_EQ(p.DataType(), ftInteger);
}

// Adds nothing to DbTest but a suite name. The namespace reopened at the end of the file can still
// use it, because all unnamed namespaces at the same place in one source file are the same
// namespace.
class QueryTest : public DbTest {};

TEST_F(QueryTest, TheSameNameUsedTwiceGetsOneValue) {
    auto q = Query({QStringLiteral("select :V::numeric + :v::numeric as soma, :V::text as t")});
    q->ParamByName(QStringLiteral("v")).SetAsFloat(1.25);
    q->Open();
    // 1.25 + 1.25. The two spellings :V and :v must reach the same value, or one operand would be
    // NULL and so would the sum.
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("SOMA"))->AsFloat(), 2.5);
    EXPECT_EQ(q->FieldByName(QStringLiteral("t"))->AsString(), QStringLiteral("1.25"));
}

struct BindCase {
    const char* what;
    // Applied to the parameter P of a new query before it is opened, so each case picks the setter
    // it wants to test.
    std::function<void(TParam&)> set;
    const char* type;   // pg_typeof of the bound value; "" when sent untyped
    const char* text;   // value as text; "<null>" for NULL
};

TEST_F(QueryTest, BindsValuesWithTheTypesOracleCallersRelyOn) {
    // The expected text shows the conversion rules. 0.1 must arrive as 0.1 and not as the longer
    // expansion of its binary form; 5000000000 is above the 32-bit limit of 2147483647 and so goes
    // as bigint; SetAsDate drops the half day added to 2023-12-05 and sends midnight. An empty
    // string is sent as NULL, as Oracle treats it.
    const BindCase cases[] = {
        {"text is untyped", [](TParam& p) { p.SetAsString(QStringLiteral("abc")); }, "", "abc"},
        {"empty text is NULL", [](TParam& p) { p.SetAsString(QString()); }, "", "<null>"},
        {"float as numeric, exact digits", [](TParam& p) { p.SetAsFloat(0.1); }, "numeric", "0.1"},
        {"whole float", [](TParam& p) { p.SetAsFloat(1234567); }, "numeric", "1234567"},
        {"integer", [](TParam& p) { p.SetAsInteger(42); }, "integer", "42"},
        {"big integer", [](TParam& p) { p.SetAsInteger(5000000000LL); }, "bigint", "5000000000"},
        {"date time in ISO form", [](TParam& p) { p.SetAsDateTime(EncodeDate(2024, 1, 31) + EncodeTime(13, 45, 10, 0)); },
         "timestamp without time zone", "2024-01-31 13:45:10"},
        {"date", [](TParam& p) { p.SetAsDate(EncodeDate(2023, 12, 5) + 0.5); }, "timestamp without time zone", "2023-12-05 00:00:00"},
        {"boolean", [](TParam& p) { p.SetAsBoolean(true); }, "boolean", "true"},
        {"memo as text", [](TParam& p) { p.SetAsMemo(QStringLiteral("linha 1\nlinha 2")); }, "text", "linha 1\nlinha 2"},
        {"typed null", [](TParam& p) { p.SetDataType(ftFloat); p.Clear(); }, "numeric", "<null>"},
        {"variant text", [](TParam& p) { p.SetValue(QStringLiteral("ção")); }, "", "ção"},
    };
    for (const BindCase& c : cases) {
        // The empty type string marks a value sent without a type. Such rows select a fixed word
        // as TIPO, so it is their VALOR column that tests the binding.
        const bool untyped = !*c.type;
        // An untyped value cannot be asked its type; the cast gives it one.
        auto q = Query({untyped ? QStringLiteral("select 'unknown' as tipo, (:P)::text as valor")
                                : QStringLiteral("select pg_typeof(:P)::text as tipo, (:P)::text as valor")});
        c.set(q->ParamByName(QStringLiteral("P")));
        q->Open();
        EXPECT_EQ(q->FieldByName(QStringLiteral("TIPO"))->AsString().toStdString(), untyped ? "unknown" : c.type) << c.what;
        const TField* v = q->FieldByName(QStringLiteral("VALOR"));
        // NULL is tested before the text is read, because AsString could not tell a NULL from an
        // empty string.
        EXPECT_EQ(v->IsNull() ? std::string("<null>") : v->AsString().toStdString(), c.text) << c.what;
    }
}

// Text sent without a type lets the server pick one from the context: '12.5' becomes numeric
// beside column n and the other value a timestamp for column d. Sent as typed text, the comparison
// n = :N would find no matching operator.
TEST_F(QueryTest, UntypedTextTakesTheTypeTheServerInfers) {
    Run(QStringLiteral("create temp table t_inf (n numeric, d timestamp(0))"));
    auto ins = Query({QStringLiteral("insert into t_inf values (:N, :D)")});
    ins->ParamByName(QStringLiteral("N")).SetAsString(QStringLiteral("12.5"));
    ins->ParamByName(QStringLiteral("D")).SetAsString(QStringLiteral("2024-05-06 07:08:09"));
    ins->ExecSQL();
    // The alias n does not reach the WHERE clause, where n is still the table column. The row is
    // therefore found by 12.5 and comes back as 13.5.
    auto q = Query({QStringLiteral("select n + 1 as n, d from t_inf where n = :N")});
    q->ParamByName(QStringLiteral("N")).SetAsString(QStringLiteral("12.5"));
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("N"))->AsFloat(), 13.5);
    EXPECT_EQ(q->FieldByName(QStringLiteral("D"))->AsDateTime(), EncodeDate(2024, 5, 6) + EncodeTime(7, 8, 9, 0));
}

// Oracle types a bind that is only tested for NULL; here its IS NULL uses
// go as text and its other uses still take the column's type.
TEST_F(QueryTest, AnUntypedParameterTestedForNullRunsInEitherOrder) {
    Run(QStringLiteral("create temp table t_isnull (n numeric, s varchar(10), d timestamp(0))"));
    Run(QStringLiteral("insert into t_isnull values (1, 'um', '2024-01-01'), (2, 'dois', '2024-01-02'), (10, 'dez', '2024-01-10')"));
    // The last member is the list of n values expected from string_agg. The same row is looked for
    // through a numeric, a varchar and a timestamp column, so the plain use of P has to take three
    // different types.
    const struct { const char* column; const char* value; const char* matches; } columns[] = {
        {"n", "2", "2"}, {"s", "dois", "2"}, {"d", "2024-01-10", "10"}};
    // arg() replaces each %1, so the CASE form names the column twice. Every form is a filter that
    // lets all rows through when P is NULL; in the CASE form the column is then compared with
    // itself, which holds here as no row has a NULL.
    const char* wheres[] = {"(:P IS NULL OR %1 = :P)", "(%1 = :P OR :P IS NULL)",
                            "%1 = CASE WHEN :P IS NULL THEN %1 ELSE :P END", "(:P IS NOT NULL AND %1 = :P OR :P IS NULL)"};
    for (const auto& c : columns) {
        for (const char* w : wheres) {
            const QString where = QString::fromLatin1(w).arg(QLatin1String(c.column));
            auto q = Query({QStringLiteral("select string_agg(n::text, ',' order by n) as r from t_isnull where ") + where});
            q->ParamByName(QStringLiteral("P")).SetAsString(QString::fromLatin1(c.value));
            // The failure guarded against is a server error about the type of a placeholder, which
            // would come from Open itself. The assertion stops the test there, as the field read
            // next needs an open result.
            ASSERT_NO_THROW(q->Open()) << where.toStdString();
            EXPECT_EQ(q->FieldByName(QStringLiteral("R"))->AsString().toStdString(), c.matches) << where.toStdString();
            q->Close();
            // The same query is run again with P set to NULL, so one statement text must serve
            // both the filtered and the unfiltered case.
            q->ParamByName(QStringLiteral("P")).Clear();
            ASSERT_NO_THROW(q->Open()) << where.toStdString();
            // The order is that of the numeric column; sorted as text, 10 would come before 2.
            EXPECT_EQ(q->FieldByName(QStringLiteral("R"))->AsString().toStdString(), "1,2,10") << where.toStdString();
        }
    }
    // a typed value keeps its type in the IS NULL use too
    auto q = Query({QStringLiteral("select pg_typeof(:P)::text as t, coalesce(:P, 0) + 1 as v where :P is not null")});
    // P is not null, so the row is returned, and coalesce(1.5, 0) + 1 gives 2.5. The server has to
    // see numeric in the plain uses while the null test has a placeholder of its own.
    q->ParamByName(QStringLiteral("P")).SetAsFloat(1.5);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("numeric"));
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("V"))->AsFloat(), 2.5);
    // and the database's own Execute binds them the same way
    TParams ps;
    ps.CreateParam(ftUnknown, QStringLiteral("P"), ptInput).SetAsString(QStringLiteral("2"));
    // Execute returns the number of rows changed. With P as '2' only the row with n = 2 matches;
    // if P arrived as NULL the result would be 3.
    EXPECT_EQ(db->Execute(QStringLiteral("update t_isnull set s = 'x' where :P is null or n = :P"), &ps), 1);
}

TEST_F(QueryTest, BlobsTravelAsBinaryAndReadBack) {
    Run(QStringLiteral("create temp table t_blob (b bytea, m text)"));
    // The length is passed because the first byte is zero, and a length taken from the string
    // itself would stop there.
    QByteArray bytes("\x00\x01\xff\x27x", 5);
    auto ins = Query({QStringLiteral("insert into t_blob values (:B, :M)")});
    ins->ParamByName(QStringLiteral("B")).SetAsBlob(bytes);
    ins->ParamByName(QStringLiteral("M")).SetAsMemo(QStringLiteral("memo ç"));
    ins->ExecSQL();
    EXPECT_EQ(ins->RowsAffected(), 1);
    auto q = Query({QStringLiteral("select b, m from t_blob")});
    q->Open();
    EXPECT_STREQ(q->FieldByName(QStringLiteral("B"))->ClassName(), "TBlobField");
    // The whole array is compared, so a value cut at the zero byte or altered by escaping fails
    // here.
    EXPECT_EQ(q->FieldByName(QStringLiteral("B"))->AsBytes(), bytes);
    EXPECT_STREQ(q->FieldByName(QStringLiteral("M"))->ClassName(), "TMemoField");
    EXPECT_EQ(q->FieldByName(QStringLiteral("M"))->AsString(), QStringLiteral("memo ç"));
}

// Names the server reports in lower case are shown in upper case, a quoted mixed-case name keeps
// its spelling, and a repeated name gets a suffix, so the second codigo becomes CODIGO_1.
TEST_F(QueryTest, FieldNamesAreReportedAsOracleDoes) {
    auto q = Query({QStringLiteral("select 1 as codigo, 2 as \"tpNF_B11\", 3 as Valor_Total, 4 as codigo")});
    q->Open();
    QStringList names;
    q->GetFieldNames(names);
    EXPECT_EQ(names.join(u','), QStringLiteral("CODIGO,tpNF_B11,VALOR_TOTAL,CODIGO_1"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("valor_total"))->AsInteger(), 3);
    EXPECT_EQ(q->FieldByName(QStringLiteral("TPNF_B11"))->AsInteger(), 2);
    // FindField answers an unknown name with a null pointer, while FieldByName throws. Callers
    // that use FieldByName need no null check.
    EXPECT_EQ(q->FindField(QStringLiteral("nada")), nullptr);
    EXPECT_THROW(q->FieldByName(QStringLiteral("nada")), EDatabaseError);
    // SQL that names a column uses the server's own name.
    QStringList server;
    // The server's names stay as they came, without the suffix, so codigo appears twice here.
    for (int i = 0; i < q->FieldCount(); ++i) server << q->Fields()[i]->ServerFieldName();
    EXPECT_EQ(server.join(u','), QStringLiteral("codigo,tpNF_B11,valor_total,codigo"));
}

// With the setting off, a backslash escapes inside a plain literal, so 'a\' would not end where
// the placeholder scan takes it to end. Every statement is refused in such a session, even one
// without a literal.
TEST_F(QueryTest, ASessionWithoutStandardStringsRunsNoStatement) {
    Run(QStringLiteral("set standard_conforming_strings = off"));
    auto q = Query({QStringLiteral("select 'a\\' || 'b' as x")});
    EXPECT_THROW(q->Open(), EDatabaseError);
    EXPECT_THROW(Run(QStringLiteral("select 1")), EDatabaseError);
    // Sent straight through libpq because Run would throw while the setting is off. PQclear frees
    // the result that PQexec returns.
    PQclear(PQexec(conn, "set standard_conforming_strings = on"));
    // The same query object works once the setting is back, so the earlier refusal leaves nothing
    // behind in it.
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("X"))->AsString(), QStringLiteral("a\\b"));
}

TEST_F(QueryTest, ColumnsGetTheFieldClassOfTheirType) {
    Run(QStringLiteral("create temp table t_tipos (n numeric(15,2), v varchar(30), c char(3), t text, d timestamp(0), "
                       "dt date, i integer, s smallint, g bigint, f double precision, b boolean, y bytea)"));
    Run(QStringLiteral("insert into t_tipos values (1234.50, 'abc', 'x', 'long', '2024-02-29 10:11:12', '2024-03-01', "
                       "7, 8, 9, 1.5, true, '\\x00')"));
    // The expression yields text but belongs to no table column. It is expected as a string field,
    // while the real text column T is a memo.
    auto q = Query({QStringLiteral("select t.*, v || '!' as expr from t_tipos t")});
    q->Open();
    const std::pair<const char*, const char*> expected[] = {
        {"N", "TFloatField"}, {"V", "TStringField"}, {"C", "TStringField"}, {"T", "TMemoField"},
        {"D", "TDateTimeField"}, {"DT", "TDateField"}, {"I", "TIntegerField"}, {"S", "TSmallintField"},
        {"G", "TLargeintField"}, {"F", "TFloatField"}, {"B", "TBooleanField"}, {"Y", "TBlobField"},
        {"EXPR", "TStringField"},
    };
    for (auto [name, cls] : expected) {
        TField* f = q->FieldByName(QString::fromLatin1(name));
        EXPECT_STREQ(f->ClassName(), cls) << name;
        EXPECT_TRUE(f->InheritsFrom("TField")) << name;
    }
    EXPECT_EQ(q->FieldByName(QStringLiteral("V"))->Size(), 30);
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("N"))->AsFloat(), 1234.5);
    // ServerText keeps the trailing zero of numeric(15,2), which the double behind Value cannot
    // show.
    EXPECT_EQ(q->FieldByName(QStringLiteral("N"))->ServerText(), QStringLiteral("1234.50"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("N"))->Value().typeId(), QMetaType::Double);
    EXPECT_EQ(q->FieldByName(QStringLiteral("D"))->AsDateTime(), EncodeDate(2024, 2, 29) + EncodeTime(10, 11, 12, 0));
    // The value is built in UTC so that it holds the server's clock reading unchanged, whatever
    // the local zone is.
    EXPECT_EQ(q->FieldByName(QStringLiteral("D"))->Value().toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(10, 11, 12), Qt::UTC));
    EXPECT_EQ(q->FieldByName(QStringLiteral("DT"))->AsDateTime(), EncodeDate(2024, 3, 1));
    EXPECT_EQ(q->FieldByName(QStringLiteral("I"))->Value().typeId(), QMetaType::Int);
    EXPECT_TRUE(q->FieldByName(QStringLiteral("B"))->AsBoolean());
    EXPECT_EQ(q->FieldByName(QStringLiteral("EXPR"))->AsString(), QStringLiteral("abc!"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("long"));
}

// Days whose local midnight Sao Paulo skipped (the suite also runs under
// TZ=America/Sao_Paulo): a date has no time zone and must survive both ways.
TEST_F(QueryTest, DatesOnDaysWithoutLocalMidnightBindAndReadBack) {
    // The clocks went from 00:00 to 01:00 on that day, so the half past is missing from local time
    // just as midnight is.
    const TDateTime day = EncodeDate(2018, 11, 4), halfPast = day + EncodeTime(0, 30, 0, 0);
    // Each parameter is used twice: the cast shows what the server received, and the plain use
    // sends it back as a timestamp. The literal tests reading alone, without any binding.
    auto q = Query({QStringLiteral("select (:D)::text as d_text, :D as d, (:DT)::text as dt_text, :DT as dt, "
                                   "timestamp '2017-10-15 00:00:00' as lido")});
    q->ParamByName(QStringLiteral("D")).SetAsDate(day);
    q->ParamByName(QStringLiteral("DT")).SetAsDateTime(halfPast);
    EXPECT_EQ(q->ParamByName(QStringLiteral("D")).AsDateTime(), day);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("D_TEXT"))->AsString(), QStringLiteral("2018-11-04 00:00:00"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("DT_TEXT"))->AsString(), QStringLiteral("2018-11-04 00:30:00"));
    const struct { const char* name; TDateTime t; } read[] = {
        {"D", day}, {"DT", halfPast}, {"LIDO", EncodeDate(2017, 10, 15)}};
    for (const auto& r : read) {
        TField* f = q->FieldByName(QString::fromLatin1(r.name));
        EXPECT_EQ(f->AsDateTime(), r.t) << r.name;
        // A QDateTime made in local time could be invalid or shifted by an hour here, so validity
        // is checked before the conversion back.
        const QDateTime v = f->Value().toDateTime();
        ASSERT_TRUE(v.isValid()) << r.name;
        EXPECT_EQ(QDateTimeToDateTime(v), r.t) << r.name;
        // a value read goes back as it came
        auto back = Query({QStringLiteral("select (:V)::text as v")});
        back->ParamByName(QStringLiteral("V")).SetValue(f->Value());
        back->Open();
        // Binding the value just read must give the server's own text again, which closes the
        // circle from server to client and back.
        EXPECT_EQ(back->FieldByName(QStringLiteral("V"))->AsString(), f->ServerText()) << r.name;
    }
}

// Money reads and binds as Currency: numerics exactly as the server wrote
// them, so sums of amounts stay exact.
TEST_F(QueryTest, AmountsReadAndBindAsExactCurrency) {
    Run(QStringLiteral("create temp table t_money (v numeric(20,4), f double precision)"));
    Run(QStringLiteral("insert into t_money select 0.1, 0.1 from generate_series(1, 10)"));
    // In ten-thousandths the large amount is 123456789012345678, beyond the 2^53 up to which a
    // double holds every whole number. A detour through double would lose its last digits.
    Run(QStringLiteral("insert into t_money values (12345678901234.5678, 2.5), (null, null)"));
    auto q = Query({QStringLiteral("select v, f from t_money")});
    q->Open();
    Currency sum, sumF;
    for (; !q->Eof(); q->Next()) {
        // The row of nulls adds zero, so the loop needs no test for it.
        sum += q->FieldByName(QStringLiteral("V"))->AsCurrency();
        sumF += q->FieldByName(QStringLiteral("F"))->AsCurrency();
    }
    EXPECT_EQ(sum.Raw(), 123456789012355678LL);   // 1 + 12345678901234.5678, to the ten-thousandth
    // The double column gives ten times 0.1 plus 2.5. Each value is rounded to four decimals when
    // read, so the small errors of binary 0.1 do not add up.
    EXPECT_EQ(sumF, Currency(3.5));

    auto p = Query({QStringLiteral("select pg_typeof(:P)::text as t, (:P)::text as v")});
    // The raw value counts ten-thousandths, so this is 12345678901.2345.
    p->ParamByName(QStringLiteral("P")).SetAsCurrency(Currency::FromRaw(123456789012345LL));
    EXPECT_EQ(p->ParamByName(QStringLiteral("P")).DataType(), ftCurrency);
    EXPECT_EQ(p->ParamByName(QStringLiteral("P")).AsCurrency(), Currency::FromRaw(123456789012345LL));
    p->Open();
    EXPECT_EQ(p->FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("numeric"));
    EXPECT_EQ(p->FieldByName(QStringLiteral("V"))->AsString(), QStringLiteral("12345678901.2345"));
}

TEST_F(QueryTest, FieldsOfAnEmptyResultReadAsNull) {
    auto q = Query({QStringLiteral("select 1::numeric as n, 'x'::varchar as s where false")});
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->Eof());
    // With no rows the cursor is at the beginning and the end at once. The fields still exist, and
    // reading them gives null, zero or an empty string rather than an error.
    EXPECT_TRUE(q->Bof());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("N"))->IsNull());
    EXPECT_TRUE(VarIsNull(q->FieldByName(QStringLiteral("S"))->Value()));
    EXPECT_EQ(q->FieldByName(QStringLiteral("N"))->AsFloat(), 0.0);
    EXPECT_EQ(q->FieldByName(QStringLiteral("S"))->AsString(), QString());
    EXPECT_EQ(q->RecordCount(), 0);
}

TEST_F(QueryTest, ParameterValuesSurviveCloseAndOpen) {
    auto q = Query({QStringLiteral("select :N::numeric * 2 as d")});
    q->ParamByName(QStringLiteral("N")).SetAsInteger(21);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("D"))->AsInteger(), 42);
    // Closing drops the result but not the bound value, so the second Open computes 21 * 2 again
    // without a new assignment.
    q->Close();
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("D"))->AsInteger(), 42);
}

TEST_F(QueryTest, ServerErrorsCarryTheMessageAndSqlState) {
    auto q = Query({QStringLiteral("select 1/0")});
    try {
        q->Open();
        // FAIL returns from the test function, so a missing error here also skips the second half.
        FAIL() << "no error";
    } catch (const EDBEngineError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("22012"));
        // Message holds the bare text, without the severity word in front, so callers can compare
        // or show it as it is.
        EXPECT_EQ(e.Message(), QStringLiteral("division by zero"));
    }
    // A failed Open must leave the query closed, not active without a result.
    EXPECT_FALSE(q->Active());
    auto raise = Query({QStringLiteral("do $$ begin raise exception 'ORA-20001: Nota já cancelada'; end $$")});
    try {
        raise->ExecSQL();
        FAIL() << "no error";
    } catch (const EDBEngineError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ORA-20001: Nota já cancelada"));
        // P0001 is the state PostgreSQL gives a RAISE EXCEPTION that names none; the ORA number is
        // only part of the message.
        EXPECT_EQ(e.SqlState(), QStringLiteral("P0001"));
    }
}

TEST_F(QueryTest, AnUnknownDatabaseNameIsAnError) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Outra"));
    q.SQL().Add(QStringLiteral("select 1"));
    // The unknown name is accepted when it is set and reported only when the query is opened.
    EXPECT_THROW(q.Open(), EDatabaseError);
}

TEST_F(QueryTest, ChangingTheSqlClosesTheQuery) {
    auto q = Query({QStringLiteral("select 1 as a")});
    q->Open();
    // The open result no longer fits the changed text, so the edit closes the query. The next Open
    // runs both lines as one statement and gets two rows.
    q->SQL().Add(QStringLiteral("union all select 2"));
    EXPECT_FALSE(q->Active());
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
}

} // namespace
} // namespace kaldo::test

namespace kaldo::test {
namespace {

// A query closed and opened again while its controls are disabled has new
// fields: the controls take them when enabled again, never the freed ones.
TEST_F(QueryTest, ReopenedWhileControlsAreDisabledTheLinksTakeTheNewFields) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT 'Ana' AS NOME"));
    q.Open();
    TDataSource ds;
    ds.SetDataSet(&q);
    TFieldDataLink link;
    link.SetDataSource(&ds);
    link.SetFieldName(QStringLiteral("NOME"));
    QStringList vistos;
    link.OnDataChange = [&] {
        // The notice can come while the link has no field, so the pointer is tested before it is
        // used.
        if (link.Field()) vistos << link.Field()->AsString();
    };
    ASSERT_NE(link.Field(), nullptr);
    // Disabling comes before Close, so the link is not told step by step while the old fields go
    // and the new ones are made. EnableControls is the point where it must catch up.
    q.DisableControls();
    q.Close();
    q.SQL().SetText(QStringLiteral("SELECT 'Beto' AS NOME"));
    q.Open();
    q.EnableControls();
    ASSERT_NE(link.Field(), nullptr);
    EXPECT_EQ(link.Field()->DataSet(), &q);
    EXPECT_EQ(link.Field()->AsString(), QStringLiteral("Beto"));
    // Only the last notice is compared, as the number of notices on the way is not part of the
    // rule.
    EXPECT_EQ(vistos.last(), QStringLiteral("Beto"));
}

} // namespace
} // namespace kaldo::test
