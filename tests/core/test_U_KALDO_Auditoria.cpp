// The shared audit writer and the check-box preferences.
#include "core/U_KALDO_Auditoria.h"

#include "platform/db/db.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/DbFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>

using namespace kaldo;

namespace {

class Auditoria : public kaldo::test::DbTest {
protected:
    void TearDown() override {
        // The switch is a global that outlives the test, so it is turned off here or the next test
        // would start with auditing on. The second connection is closed before the base fixture
        // takes down its own session.
        HabilitaLogAuditoria = false;
        FechaConexaoAuditoria();
        DbTest::TearDown();
    }
    // Leaves exactly one configuration row. The value is pasted in as SQL text, so "NULL" stores a
    // real null and not a word.
    void Config(const char* valor) {
        Run("delete from kaldo.config_kaldo");
        Run(QString("insert into kaldo.config_kaldo (ativa_log_auditoria) values (%1)").arg(valor));
    }
    // Rows of the log as seen by another session, so only committed rows count.
    int Linhas(const QString& form) {
        PGconn* outra = kaldo::test::Connect();
        const std::string sql = "select count(*) from kaldo.log_kaldo where form = '" + form.toStdString() + "'";
        PGresult* r = PQexec(outra, sql.c_str());
        // The value points into the result, so the number is taken before PQclear frees it.
        const int n = atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        PQfinish(outra);
        return n;
    }
};

} // namespace

TEST_F(Auditoria, WritesOnlyWhenTheSwitchesSaySo) {
    // A row needs both the global switch on and a stored 0. Null, 1 and 2 all write nothing, so
    // the rule is "equal to zero", not "different from one".
    struct Case { const char* config; bool habilitado; int linhas; } cases[] = {
        {"0", true, 1}, {"1", true, 0}, {"NULL", true, 0}, {"0", false, 0}, {"2", true, 0}};
    int i = 0;
    for (const auto& c : cases) {
        Config(c.config);
        HabilitaLogAuditoria = c.habilitado;
        // Each case has a form name of its own, F_Caso0 to F_Caso4, so a row written by one case
        // is not counted in another.
        const QString form = QString("F_Caso%1").arg(i++);
        GravaLogAuditoria("texto", "acao", form);
        EXPECT_EQ(Linhas(form), c.linhas) << c.config << " " << c.habilitado;
    }
    // No configuration row at all also means no auditing, even with the global switch on.
    Run("delete from kaldo.config_kaldo");
    HabilitaLogAuditoria = true;
    GravaLogAuditoria("texto", "acao", "F_SemConfig");
    EXPECT_EQ(Linhas("F_SemConfig"), 0);
}

TEST_F(Auditoria, TheUserKaldoNeverGetsARow) {
    Config("0");
    // "kaldo" is refused; "kaldo2", with the same rights, is written: the name decides.
    for (const char* papel : {"kaldo", "kaldo2"}) {
        // Roles belong to the whole PostgreSQL server and not to one database, so they may be left
        // from an earlier run; the check keeps a second CREATE ROLE from failing.
        Run(QString("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                             "CREATE ROLE %1 LOGIN PASSWORD 'Kaldo-Teste3'; END IF; END $$").arg(papel));
        Run(QString("GRANT kaldo_user TO %1").arg(papel));
    }
    // A separate loop, so both roles exist with their grants before the fixture's session is
    // changed to one of them.
    for (const char* papel : {"kaldo", "kaldo2"}) {
        PGconn* c = PQconnectdb(kaldo::test::DatabaseConninfoAs(papel, "Kaldo-Teste3").c_str());
        ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        Attach(c);
        HabilitaLogAuditoria = true;
        GravaLogAuditoria("texto", "acao", QString("F_Do_") + papel);
    }
    EXPECT_EQ(Linhas("F_Do_kaldo"), 0);
    EXPECT_EQ(Linhas("F_Do_kaldo2"), 1);
}

TEST_F(Auditoria, RowOutlivesTheCallersRollbackAndCommitsNothingOfIt) {
    Config("0");
    HabilitaLogAuditoria = true;
    // Created before the transaction starts, so the table survives the rollback and can be counted
    // afterwards; only the row in it must vanish.
    Run("create table public.pendente (x int)");
    db->StartTransaction();
    db->Execute("insert into public.pendente values (1)");
    GravaLogAuditoria("durante a transacao", "acao", "F_Transacao");
    // Writing the audit row must not end the caller's transaction, which would make the pending
    // insert permanent.
    EXPECT_TRUE(db->InTransaction());
    db->Rollback();
    EXPECT_EQ(Linhas("F_Transacao"), 1);
    vcl::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select count(*) n from public.pendente");
    q.Open();
    EXPECT_EQ(q.FieldByName("n")->AsInteger(), 0);
}

TEST_F(Auditoria, RowsInsideTransactionsShareOneSecondConnectionSetUpLikeTheSession) {
    Config("0");
    HabilitaLogAuditoria = true;
    // The hook leaves a mark in the session it runs on; finding the mark on the audit connection
    // later shows that it was prepared by the same hook.
    db->AfterConnect = [](vcl::TComponent* s) {
        static_cast<vcl::TDatabase*>(s)->Execute("select set_config('kaldo.marca', 'preparada', false)");
    };
    EXPECT_EQ(ConexaoAuditoria(), nullptr) << "opened only when first needed";
    db->StartTransaction();
    GravaLogAuditoria("primeira", "acao", "F_Uma");
    ASSERT_NE(ConexaoAuditoria(), nullptr);
    // The server process number identifies a connection. The same number after a second
    // transaction means the connection was reused, not opened again.
    const int pid = PQbackendPID(ConexaoAuditoria()->Handle());
    GravaLogAuditoria("segunda", "acao", "F_Uma");
    db->Rollback();
    db->StartTransaction();
    GravaLogAuditoria("terceira", "acao", "F_Uma");
    db->Rollback();
    ASSERT_NE(ConexaoAuditoria(), nullptr);
    EXPECT_EQ(PQbackendPID(ConexaoAuditoria()->Handle()), pid);
    EXPECT_NE(pid, PQbackendPID(conn));
    // With true as second argument an unknown setting gives null instead of an error, so a missing
    // mark shows up as a failed comparison.
    PGresult* r = PQexec(ConexaoAuditoria()->Handle(), "select current_setting('kaldo.marca', true)");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "preparada");
    PQclear(r);
    EXPECT_EQ(Linhas("F_Uma"), 3);
    FechaConexaoAuditoria();
    EXPECT_EQ(ConexaoAuditoria(), nullptr);
}

TEST_F(Auditoria, ARowThatFindsNoSecondConnectionGoesToTheLibrarysLog) {
    Config("0");
    HabilitaLogAuditoria = true;
    // The session already open is not affected by the new parameters; only the second connection,
    // opened later from them, is refused.
    db->SetParams({"USER NAME=kaldo_papel_que_nao_existe"});
    db->StartTransaction();
    Run("create table public.pendente_log (x int)");
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(GravaLogAuditoria("valor antigo 1\nvalor novo 2", "Alteração", "F_SemConexao"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(db->InTransaction());
    db->Execute("insert into public.pendente_log values (1)");   // the caller's work goes on
    db->Rollback();
    EXPECT_EQ(Linhas("F_SemConexao"), 0);
    // The line break inside the logged text is turned into a space, so the record stays on one
    // line and the only break is the one that ends it.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // A search from the end limited to position 0 is a test for the beginning of the text.
    EXPECT_EQ(log.rfind("kaldo: GravaLogAuditoria: audit row not written", 0), 0u) << log;
    EXPECT_NE(log.find("form=F_SemConexao action=Alteração log=valor antigo 1 valor novo 2"), std::string::npos)
        << log;
    EXPECT_EQ(ConexaoAuditoria(), nullptr);
}

TEST_F(Auditoria, AFailedWriteIsIgnored) {
    Config("0");
    HabilitaLogAuditoria = true;
    // Added with a default so that rows already there are accepted, then the default is dropped:
    // from now on an insert that does not name the column breaks the not-null rule.
    Run("alter table kaldo.log_kaldo add column obrigatoria int not null default 0");
    Run("alter table kaldo.log_kaldo alter column obrigatoria drop default");
    EXPECT_NO_THROW(GravaLogAuditoria("texto", "acao", "F_Falha"));
    Run("alter table kaldo.log_kaldo drop column obrigatoria");
    EXPECT_EQ(Linhas("F_Falha"), 0);
}

namespace {
// A form with a box on it and one inside a panel.
struct Tela {
    vcl::TForm form{nullptr};
    vcl::TCheckBox* direto;
    vcl::TPanel* painel;
    vcl::TCheckBox* aninhado;
    Tela() {
        form.SetName("F_Preferencias");
        direto = new vcl::TCheckBox(&form);
        direto->SetName("ckDireto");
        direto->SetParent(&form);
        painel = new vcl::TPanel(&form);
        painel->SetName("Panel1");
        painel->SetParent(&form);
        aninhado = new vcl::TCheckBox(&form);
        aninhado->SetName("ckAninhado");
        // The form owns this box but the panel is its parent, so looking only at the controls
        // placed directly on the form would miss it.
        aninhado->SetParent(painel);
    }
};
} // namespace

TEST_F(Auditoria, PreferencesRoundTripThroughANestedCheckBox) {
    {
        Tela t;
        t.direto->SetChecked(true);
        t.aninhado->SetChecked(true);
        GravaPreferenciasUsuario("F_Preferencias", t.form);
        t.direto->SetChecked(false);   // saved again: one row, the second state
        GravaPreferenciasUsuario("F_Preferencias", t.form);
    }
    vcl::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select count(*) n from kaldo.preferencia_usuario where form = 'F_Preferencias'");
    q.Open();
    EXPECT_EQ(q.FieldByName("n")->AsInteger(), 1);

    // The new screen starts with both boxes opposite to what was stored, checked and unchecked, so
    // loading has to change each of them.
    Tela outra;
    outra.direto->SetChecked(true);
    CarregaPreferenciasUsuario("F_Preferencias", outra.form);
    EXPECT_FALSE(outra.direto->Checked());
    EXPECT_TRUE(outra.aninhado->Checked());
}

TEST_F(Auditoria, WithoutStoredRowOrReadableValueTheBoxesKeepTheirState) {
    Tela t;
    t.direto->SetChecked(true);
    CarregaPreferenciasUsuario("F_NuncaGravado", t.form);
    EXPECT_TRUE(t.direto->Checked());
    EXPECT_FALSE(t.aninhado->Checked());

    // "talvez" is no readable value and leaves its box checked. The second section matches its box
    // although the case of both name and key differs, and 1 counts as checked.
    AplicaPreferencias(t.form, "[ckDireto]\r\nChecked=talvez\r\n\r\n[CKANINHADO]\r\nchecked=1\r\n");
    EXPECT_TRUE(t.direto->Checked());
    EXPECT_TRUE(t.aninhado->Checked());
    // The written form is fixed: a section per box with the name as the box spells it, True as the
    // value, CR LF line ends and an empty line after each section.
    EXPECT_EQ(PreferenciasComoTexto(t.form),
              "[ckDireto]\r\nChecked=True\r\n\r\n[ckAninhado]\r\nChecked=True\r\n\r\n");
}
