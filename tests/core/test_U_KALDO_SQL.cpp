// Selection lists and the SQL text tools.
#include "core/U_KALDO_SQL.h"

#include "platform/db/db.h"
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDateTime>

using namespace kaldo;

namespace {

// Database fixture for the selection-list tests. A list is the set of kaldo.clausula_in rows that
// share one chave: tests empty it with LimpaClausulaIn, fill it with InsereClausulaIn and read it
// back through Lista. Each list test uses keys of its own, so the order in which they run does not
// matter. Two further tests borrow the fixture for its database session, while the SqlTexto tests
// work on query texts they never open.
class ClausulaIn : public kaldo::test::DbTest {
protected:
    // The list's rows as "column:value" texts, in insertion order.
    QStringList Lista(int chave) {
        vcl::TQuery q;
        q.SetDatabaseName("Data_Base");
        // PostgreSQL sorts nulls last, so numbers come first, then dates, then texts, whatever
        // order they were inserted in. The fixed date format makes the text sort chronologically.
        q.SQL().Add("select numero, to_char(data, 'YYYY-MM-DD HH24:MI:SS') data, caracter "
                    "from kaldo.clausula_in where chave = :c order by numero, data, caracter");
        q.ParamByName("c").SetAsInteger(chave);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            // The first filled column names the row. The text column is the fallback, so a row
            // with all three columns null would also show up as a text row.
            if (!q.FieldByName("numero")->IsNull()) out << "N:" + q.FieldByName("numero")->AsString();
            else if (!q.FieldByName("data")->IsNull()) out << "D:" + q.FieldByName("data")->AsString();
            else out << "C:" + q.FieldByName("caracter")->AsString();
        }
        return out;
    }
};

} // namespace

TEST_F(ClausulaIn, EachVariantTypeGoesToItsColumnWithItsOwnType) {
    LimpaClausulaIn(40);
    InsereClausulaIn(40, 123);
    InsereClausulaIn(40, 1234.5);
    InsereClausulaIn(40, QDate(2026, 12, 16));
    InsereClausulaIn(40, QDateTime(QDate(2026, 12, 16), QTime(13, 45, 10)));
    InsereClausulaIn(40, QString("ABC"));
    // Number texts carry a decimal comma, and a plain QDate is stored as that day's midnight,
    // which sorts before 13:45:10 of the same day.
    EXPECT_EQ(Lista(40), (QStringList{"N:123", "N:1234,5", "D:2026-12-16 00:00:00", "D:2026-12-16 13:45:10",
                                      "C:ABC"}));   // ordered by column
}

TEST_F(ClausulaIn, OtherTypesAreRefusedAndInsertNothing) {
    LimpaClausulaIn(41);
    // The variant's type decides, not its value: the int 123 is accepted above while the qlonglong
    // 5 is refused here.
    for (const vcl::Variant& v : {vcl::Null(), vcl::Variant(true), vcl::Variant(qlonglong(5)),
                                  vcl::Variant(QByteArray("x"))}) {
        try {
            InsereClausulaIn(41, v);
            // Reached when the insert did not throw; the type name tells which of the four values
            // got through.
            ADD_FAILURE() << v.typeName();
        } catch (const vcl::Exception& e) {
            EXPECT_EQ(e.Message(), "Tipo de dado inválido!");
        }
    }
    EXPECT_TRUE(Lista(41).isEmpty());
}

TEST_F(ClausulaIn, ClearingThenFillingLeavesExactlyTheNewRows) {
    LimpaClausulaIn(42);
    InsereClausulaIn(42, 9);
    LimpaClausulaIn(42);
    for (int i = 1; i <= 3; ++i) InsereClausulaIn(42, i);
    EXPECT_EQ(Lista(42), (QStringList{"N:1", "N:2", "N:3"}));
}

TEST_F(ClausulaIn, SeveralNumbersAtOnceAreTheSameRowsAsOneByOne) {
    LimpaClausulaIn(44);
    LimpaClausulaIn(45);
    // Ints and doubles mixed, among them a whole double and 0.1, which has no exact binary form:
    // both ways of inserting must still store the same texts.
    const QList<vcl::Variant> numeros{7, 31101.0, 1234.5, 0.1, 3};
    for (const vcl::Variant& v : numeros) InsereClausulaIn(44, v);
    InsereClausulaIn(45, numeros);
    EXPECT_EQ(Lista(45), Lista(44));
    EXPECT_EQ(Lista(45).size(), 5);
    // An empty list is valid input and adds no row.
    InsereClausulaIn(45, QList<vcl::Variant>{});
    EXPECT_EQ(Lista(45).size(), 5);
    // A list with a text or a refused type goes one by one and stops at the refused one.
    LimpaClausulaIn(46);
    InsereClausulaIn(46, QList<vcl::Variant>{QString("ABC"), 2});
    EXPECT_EQ(Lista(46), (QStringList{"N:2", "C:ABC"}));
    LimpaClausulaIn(47);
    // The row inserted before the refused value stays and the 3 behind it is not reached, hence
    // the single N:1 below.
    EXPECT_THROW(InsereClausulaIn(47, QList<vcl::Variant>{1, vcl::Null(), 3}), vcl::Exception);
    EXPECT_EQ(Lista(47), QStringList{"N:1"});
}

TEST_F(ClausulaIn, TwoSessionsNeverSeeEachOthersLists) {
    LimpaClausulaIn(43);
    InsereClausulaIn(43, 1);
    // The list is filled before the second session looks. That session must count zero rows, and
    // its delete without a condition must leave the first session's row in place.
    PGconn* outra = kaldo::test::Connect();
    PGresult* r = PQexec(outra, "select count(*) from kaldo.clausula_in where chave = 43");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "0");
    PQclear(r);
    PQclear(PQexec(outra, "delete from kaldo.clausula_in"));
    PQfinish(outra);
    EXPECT_EQ(Lista(43), QStringList{"N:1"});
}

TEST(SqlTexto, SubstituiTexto) {
    // The cases fix four rules: matches are taken from the left without overlap (aaa gives ba), an
    // empty search text changes nothing, case matters, and inserted text is not searched again, so
    // a colon can become two.
    struct Case { const char *texto, *antigo, *novo, *esperado; } cases[] = {
        {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"}, {"Aba", "a", "o", "Abo"}, {"x:y:z", ":", "::", "x::y::z"}};
    for (const auto& c : cases) EXPECT_EQ(SubstituiTexto(c.texto, c.antigo, c.novo), QString(c.esperado)) << c.texto;
}

TEST(SqlTexto, SubstituiNoSQLWorksLineByLine) {
    vcl::TQuery q;
    q.SQL().Add("select a from");
    q.SQL().Add("t where a = 1");
    SubstituiNoSQL(q, "from\nt", "X");   // does not span lines
    SubstituiNoSQL(q, "a", "b");
    EXPECT_EQ(q.SQL().Lines(), (QStringList{"select b from", "t where b = 1"}));
}

TEST(SqlTexto, AtivaBlocosSQLRoundTripsExactly) {
    // A switched-off block is one SQL comment with (R) at both ends and its parameter's colon
    // doubled; a switched-on block has (I) and (F) comments around live text.
    const QString inativo =
        "select * from kaldo_mat.nota_saida NF where 1 = 1\n"
        "/*CRITERIO-AUTORIZADO(R) AND NF.SITUACAO = 'A' AND NF.DATA >= ::data_faturamento CRITERIO-AUTORIZADO(R)*/\n"
        "/*OUTRO(I)*/ AND x = :y /*OUTRO(F)*/\n";
    const QString ativo =
        "select * from kaldo_mat.nota_saida NF where 1 = 1\n"
        "/*CRITERIO-AUTORIZADO(I)*/ AND NF.SITUACAO = 'A' AND NF.DATA >= :data_faturamento /*CRITERIO-AUTORIZADO(F)*/\n"
        "/*OUTRO(I)*/ AND x = :y /*OUTRO(F)*/\n";
    vcl::TQuery q;
    q.SQL().SetText(inativo);
    AtivaBlocosSQL(q, {"CRITERIO-AUTORIZADO"}, true);
    EXPECT_EQ(q.SQL().Text(), ativo);
    // The doubled colon became a real parameter again.
    EXPECT_TRUE(q.ParsedParamNames().contains("data_faturamento", Qt::CaseInsensitive));
    AtivaBlocosSQL(q, {"CRITERIO-AUTORIZADO"}, false);
    EXPECT_EQ(q.SQL().Text(), inativo);
    // A block already in the asked state and an absent tag change nothing.
    AtivaBlocosSQL(q, {"OUTRO", "NAO-EXISTE"}, true);
    EXPECT_EQ(q.SQL().Text(), inativo);
}

TEST(SqlTexto, AtivaBlocosSwitchesEveryBlockOfTheTag) {
    const QString duas = "a /*T(I)*/ b = :p /*T(F)*/ c /*T(I)*/ d = :q /*T(F)*/";
    // Both blocks of the tag switch, each with its own parameter, and the text between them stays
    // as it was.
    EXPECT_EQ(AtivaBlocosTexto(duas, {"T"}, false), "a /*T(R) b = ::p T(R)*/ c /*T(R) d = ::q T(R)*/");
    EXPECT_EQ(AtivaBlocosTexto(AtivaBlocosTexto(duas, {"T"}, false), {"T"}, true), duas);
}

TEST(SqlTexto, JuntaLinhasAndDivideTexto) {
    EXPECT_EQ(JuntaLinhas("  a  \r\nb"), "a b");
    // CR LF, a lone LF and a lone CR each count as one break, and a break at the end leaves no
    // trailing blank.
    EXPECT_EQ(JuntaLinhas("x\ny\rz\n"), "x y z");
    EXPECT_EQ(DivideTexto("1|2||3", "|"), (QStringList{"1", "2", "", "3"}));
    // Every character of the second argument separates, and the line break inside a piece is
    // dropped.
    EXPECT_EQ(DivideTexto("1;2\r\n,3", ";,"), (QStringList{"1", "2", "3"}));
}

TEST(SqlTexto, IIfVariant) {
    EXPECT_EQ(IIfVariant(true, 1, 2).toInt(), 1);
    EXPECT_EQ(IIfVariant(0, 1, 2).toInt(), 2);
    EXPECT_EQ(IIfVariant(QString("True"), "s", "n").toString(), "s");
    // A null or a text that is no boolean raises an error instead of counting as false.
    EXPECT_THROW(IIfVariant(vcl::Null(), 1, 2), vcl::EVariantError);
    EXPECT_THROW(IIfVariant(QString("talvez"), 1, 2), vcl::EVariantError);
}

TEST_F(ClausulaIn, AbreConsultaAndAtualizaMantendoPosicao) {
    vcl::TQuery* q = nullptr;
    AbreConsulta(q, "select generate_series(1, 5) n");
    // Ownership is taken after the call, because AbreConsulta creates the query and sets the
    // pointer passed to it.
    std::unique_ptr<vcl::TQuery> dono(q);
    EXPECT_EQ(q->RecordCount(), 5);
    // The cursor stands on row 4 before the reload and has to be back there afterwards.
    q->Locate("N", 4);
    AtualizaMantendoPosicao(*q);
    EXPECT_EQ(q->FieldByName("N")->AsInteger(), 4);

    vcl::TQuery* falha = nullptr;
    EXPECT_THROW(AbreConsulta(falha, "select * from tabela_que_nao_existe"), vcl::EDatabaseError);
    ASSERT_NE(falha, nullptr);   // the caller still frees it
    delete falha;
}

TEST_F(ClausulaIn, RegistroAlterado) {
    db->Execute("create table public.reg_alt (id numeric primary key, valor numeric, foto bytea)");
    db->Execute("insert into public.reg_alt values (1, 1, 'ab')");
    vcl::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select id, valor, foto from public.reg_alt");
    vcl::TUpdateSQL upd;
    upd.ModifySQL().Add("update public.reg_alt set valor = :valor, foto = :foto where id = :OLD_id");
    q.SetUpdateObject(&upd);
    // With cached updates the edits stay in memory, and each Cancel brings back the row as read,
    // so the next case starts from valor 1 and foto 'ab'.
    q.SetCachedUpdates(true);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q));   // inactive
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));   // browsing
    q.Edit();
    q.FieldByName("valor")->SetAsFloat(1.0);   // same text
    EXPECT_FALSE(RegistroAlterado(&q));
    // Same length, one byte different: the content has to be compared, not the size.
    q.FieldByName("foto")->SetAsBytes("ac");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    q.Edit();
    q.FieldByName("valor")->SetAsFloat(2);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
}
