// Stored procedures over PostgreSQL functions and procedures.
#include "tests/support/DbFixture.h"

using namespace vcl;

namespace kaldo::test {
namespace {

// Runs stored procedures against real PostgreSQL routines created once for the whole suite. A test
// makes a TStoredProc through the helper, calls Prepare to fill the parameter list from the
// server, sets the inputs by name, calls ExecProc and reads the outputs from the same parameters.
// Names are written in the Oracle manner, and the schema is named so that the mapping finds it.
class StoredProcTest : public DbTest {
protected:
    // The schema and table are kept if they exist and the routines replaced, so the suite can run
    // repeatedly on one database. PostgreSQL will not replace a function whose return type or
    // output parameters differ, so such a change needs a drop first.
    static void SetUpTestSuite() {
        Exec("create schema if not exists kaldo_ven_pkg_teste");
        Exec("create or replace function kaldo_ven_pkg_teste.calcula(p_base numeric, p_taxa numeric default 10, "
             "out p_total numeric, inout p_contador numeric default 0) language plpgsql as $$ "
             "begin p_total := p_base + p_base * p_taxa / 100; p_contador := coalesce(p_contador, 0) + 1; end $$");
        Exec("create or replace function kaldo_ven_pkg_teste.nome_de(p_codigo numeric) returns varchar "
             "language sql as $$ select 'cliente ' || p_codigo $$");
        Exec("create table if not exists kaldo_ven_pkg_teste.log (msg text)");
        Exec("create or replace procedure kaldo_ven_pkg_teste.registra(p_msg varchar, inout p_n numeric, out p_eco varchar) "
             "language plpgsql as $$ begin insert into kaldo_ven_pkg_teste.log values (p_msg); p_n := p_n * 2; "
             "p_eco := upper(p_msg); end $$");
    }
    std::unique_ptr<TStoredProc> Proc(const char* name) {
        auto p = std::make_unique<TStoredProc>();
        p->SetDatabaseName(QStringLiteral("Data_Base"));
        p->SetStoredProcName(QString::fromLatin1(name));
        return p;
    }
};

TEST_F(StoredProcTest, PackageNamesMapToTheirSchema) {
    auto p = Proc("KALDO_VEN.PKG_TESTE.CALCULA");
    // Owner and package are joined by an underscore into one schema name, all in lower case. A
    // name of two parts keeps its owner as the schema.
    EXPECT_EQ(p->ServerName(), QStringLiteral("kaldo_ven_pkg_teste.calcula"));
    EXPECT_EQ(Proc("KALDO.SET_NLS_PARAMETERS")->ServerName(), QStringLiteral("kaldo.set_nls_parameters"));
}

TEST_F(StoredProcTest, InputOutputAndInOutParameters) {
    auto p = Proc("KALDO_VEN.PKG_TESTE.CALCULA");
    p->Prepare();
    ASSERT_EQ(p->ParamCount(), 4);
    EXPECT_EQ(p->ParamByName(QStringLiteral("P_BASE")).ParamType(), ptInput);
    EXPECT_EQ(p->ParamByName(QStringLiteral("p_total")).ParamType(), ptOutput);
    EXPECT_EQ(p->ParamByName(QStringLiteral("P_CONTADOR")).ParamType(), ptInputOutput);
    p->ParamByName(QStringLiteral("P_BASE")).SetAsFloat(200);
    p->ParamByName(QStringLiteral("P_CONTADOR")).SetAsFloat(5);
    p->ExecProc();   // P_TAXA unbound: the routine's default
    // 200 + 200 * 10 / 100, with the 10 coming from the routine's default for P_TAXA.
    EXPECT_DOUBLE_EQ(p->ParamByName(QStringLiteral("P_TOTAL")).AsFloat(), 220);
    EXPECT_DOUBLE_EQ(p->ParamByName(QStringLiteral("P_CONTADOR")).AsFloat(), 6);
    p->ParamByName(QStringLiteral("P_TAXA")).SetAsFloat(50);
    // The first call left 6 in this parameter, which is both input and output, so it is set again
    // before the next one.
    p->ParamByName(QStringLiteral("P_CONTADOR")).SetAsFloat(0);
    p->ExecProc();
    EXPECT_DOUBLE_EQ(p->ParamByName(QStringLiteral("P_TOTAL")).AsFloat(), 300);
}

TEST_F(StoredProcTest, AFunctionResultGoesToTheResultParameter) {
    auto p = Proc("kaldo_ven.pkg_teste.nome_de");
    p->Prepare();
    ASSERT_EQ(p->ParamCount(), 2);
    // The result comes after the routine's own arguments, and it is reached by the name Result.
    EXPECT_EQ(p->Params()[1].ParamType(), ptResult);
    p->ParamByName(QStringLiteral("P_CODIGO")).SetAsFloat(7);
    p->ExecProc();
    EXPECT_EQ(p->ParamByName(QStringLiteral("Result")).AsString(), QStringLiteral("cliente 7"));
}

TEST_F(StoredProcTest, ProceduresAreCalledWithTheirOutArgumentsAsNull) {
    auto p = Proc("KALDO_VEN.PKG_TESTE.REGISTRA");
    p->Prepare();
    p->ParamByName(QStringLiteral("P_MSG")).SetAsString(QStringLiteral("olá"));
    p->ParamByName(QStringLiteral("P_N")).SetAsFloat(21);
    p->ExecProc();
    EXPECT_DOUBLE_EQ(p->ParamByName(QStringLiteral("P_N")).AsFloat(), 42);
    EXPECT_EQ(p->ParamByName(QStringLiteral("P_ECO")).AsString(), QStringLiteral("OLÁ"));
    // Read through another session, which sees the row only if the call was committed.
    EXPECT_EQ(OtherSessionValue("select msg from kaldo_ven_pkg_teste.log"), "olá");
}

TEST_F(StoredProcTest, AMissingRoutineIsAnError) {
    auto p = Proc("KALDO_VEN.PKG_TESTE.NAO_EXISTE");
    // The name is checked against the server by Prepare; setting it raises nothing.
    EXPECT_THROW(p->Prepare(), EDatabaseError);
}

} // namespace
} // namespace kaldo::test
