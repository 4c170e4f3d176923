// The release's password dialog against the real server: the working user's
// typed password is proved by a second connection, never a stored one.
#include "invoicing/expedition/U_ExpedicaoLogin.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SegundoLogin.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <unistd.h>

using namespace vcl;
using namespace kaldo;

namespace {

const QString kSenha = QStringLiteral("expede.senha-7");   // the field types lower case

// Roles belong to the whole PostgreSQL server and not to one database, so the process id keeps
// test runs at the same time from dropping each other's role.
std::string Papel() { return "kt_expedidor_" + std::to_string(getpid()); }

class ExpedicaoLogin : public kaldo::test::ScreenTest<TF_ExpedicaoLogin> {
protected:
    static void SetUpTestSuite() {
        // A role left by an interrupted run with the same process id would make CREATE ROLE fail.
        kaldo::test::Exec("DROP ROLE IF EXISTS " + Papel());
        kaldo::test::Exec("CREATE ROLE " + Papel() + " LOGIN PASSWORD '" + kSenha.toStdString() + "'");
    }
    static void TearDownTestSuite() { kaldo::test::Exec("DROP ROLE IF EXISTS " + Papel()); }
};

} // namespace

TEST_F(ExpedicaoLogin, OnlyTheTypedPasswordProvesTheWorkingUserNeverAStoredOne) {
    // The library works as the role, so the dialog asks for its password.
    PGconn* proprio = PQconnectdb(kaldo::test::DatabaseConninfoAs(Papel(), kSenha.toStdString()).c_str());
    // PQconnectdb hands back a connection object even when the login fails, so its status has to
    // be tested before db works on it.
    ASSERT_EQ(PQstatus(proprio), CONNECTION_OK) << PQerrorMessage(proprio);
    db->SetHandle(proprio);
    for (const auto& c : kaldo::test::CasosSegundoLogin(kSenha)) {
        SCOPED_TRACE(c.nome);
        // The stored password is in place for one case and goes out of scope with it, so no case
        // inherits that of the one before.
        kaldo::test::SenhaGuardada guardada(c.onde, Papel(), kSenha);
        ui.ExpectModal<TF_ExpedicaoLogin>([&](TF_ExpedicaoLogin& d) {
            EXPECT_EQ(d.Usuario->Text(), QString::fromStdString(Papel()).toUpper());
            if (!c.digitada.isEmpty()) ui.robot.Type(d.Senha, c.digitada);
            if (!c.entra) ui.ExpectMessage(mtError, QStringLiteral("Senha e usuário não combinam !"));
            ui.robot.Click(d.B_OK);
        });
        form->ShowModal();
        EXPECT_EQ(form->Conectou, c.entra);
        EXPECT_EQ(form->Database_Login != nullptr, c.entra);
        EXPECT_EQ(form->Current_User, c.entra ? QString::fromStdString(Papel()).toUpper() : QString());
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    // The order matters: the form and the open datasets go first, then db gets back the fixture's
    // connection, and only then is the role's connection closed, when db no longer uses it.
    form->Free();
    form = nullptr;
    db->CloseDataSets();
    db->SetHandle(conn);
    PQfinish(proprio);
}
