// The second login against the real server: a role with a password is made
// for this binary; the dialog must prove the typed user and password by
// connecting, and fail for everything else with one message.
#include "forms/base/U_Login_Confirmacao.h"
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

// The same text is expected for a wrong password, an empty user and a role the server lets in
// without a password, so the message does not tell which part of the login failed.
const QString kErro = QStringLiteral("Senha e usuário não combinam !");
// It mixes upper and lower case, because the wrong attempts include toLower() and toUpper() of it
// and these must differ from the right one. It is put between single quotes in CREATE ROLE, so it
// must not contain one.
const QString kSenha = QStringLiteral("Conf.Segura-42");

// Roles belong to the whole PostgreSQL server, not to one database, so the process id keeps test
// binaries running side by side from dropping each other's role. Process 4242 gets
// kt_aprovador_4242, the same on every call.
std::string Papel() { return "kt_aprovador_" + std::to_string(getpid()); }

// Counts the server sessions of a role. The comparison minds the case, so it needs the lower-case
// name of Papel(), not that of Usuario(). A failed query gives -1, which cannot be mistaken for
// "no session".
int Conexoes(PGconn* c, const std::string& papel) {
    PGresult* r = PQexec(c, ("select count(*) from pg_stat_activity where usename = '" + papel + "'").c_str());
    int n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
    // The text from PQgetvalue belongs to the result, so the number is taken out before this line
    // frees it.
    PQclear(r);
    return n;
}

// The role is made once for the suite and shared by its tests. A test queues with ExpectModal what
// happens inside the dialog, queues the messages it expects, and then calls ShowModal, which runs
// the script and returns when the dialog closes. What must hold while the dialog is open is
// checked inside the script, the rest after it.
class LoginTest : public kaldo::test::ScreenTest<TF_Login_Confirmacao> {
protected:
    // CREATE ROLE fails on a name that exists, and a run that ended early can leave a role whose
    // process id comes round again, so the drop goes first.
    static void SetUpTestSuite() {
        kaldo::test::Exec("DROP ROLE IF EXISTS " + Papel());
        kaldo::test::Exec("CREATE ROLE " + Papel() + " LOGIN PASSWORD '" + kSenha.toStdString() + "'");
        // The role gets its rights by membership alone. DROP ROLE removes memberships by itself,
        // while rights granted directly on tables would make it fail.
        kaldo::test::Exec("GRANT kaldo_user TO " + Papel());
    }
    static void TearDownTestSuite() { kaldo::test::Exec("DROP ROLE IF EXISTS " + Papel()); }

    QString Usuario() const { return QString::fromStdString(Papel()).toUpper(); }
};

} // namespace

TEST_F(LoginTest, RightUserAndPasswordCloseWithTheUserInUpperCase) {
    // The server has the second connection until the dialog closes.
    int abertas = -1;
    // The form's own handler is kept and called from the new one. The count must come before that
    // call, because the second connection is expected to be gone once the closing is over.
    auto fechamento = form->OnClose;
    form->OnClose = [&](TObject* s, TCloseAction& a) {
        abertas = Conexoes(conn, Papel());
        fechamento(s, a);
    };
    ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& d) {
        // The user already working is offered first.
        EXPECT_EQ(d.Usuario->Text(), QString::fromStdString(std::getenv("KALDO_PG_ADMIN")).toUpper());
        // Typed in lower case, so that the next check sees the dialog turn it into upper case.
        EXPECT_TRUE(ui.robot.TypeOver(d.Usuario, QString::fromStdString(Papel())).Ok());
        EXPECT_EQ(d.Usuario->Text(), Usuario());
        EXPECT_TRUE(ui.robot.Type(d.Senha, kSenha).Ok());
        EXPECT_TRUE(ui.robot.PressKey(VK_RETURN).Ok());
        EXPECT_TRUE(d.conectou);
    });
    form->ShowModal();
    EXPECT_TRUE(form->conectou);
    EXPECT_EQ(form->current_user, Usuario());
    // The password is not kept and the second connection is gone.
    EXPECT_TRUE(form->Senha->Text().isEmpty());
    // One session of the role at closing time: 0 would mean that it was closed too early, 2 that
    // an extra one was opened, and -1 that the query failed or the handler did not run.
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(form->Database_Login, nullptr);
}

TEST_F(LoginTest, WrongAttemptsShowTheMessageAndKeepTheDialogUntilARightOne) {
    // One unrelated password and the right one in the wrong case, since the user name may be typed
    // in any case but the password may not.
    const QString erradas[] = {QStringLiteral("errada"), kSenha.toLower(), kSenha.toUpper()};
    ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& d) {
        ui.robot.TypeOver(d.Usuario, QString::fromStdString(Papel()));
        for (const QString& senha : erradas) {
            // Type is enough here, without TypeOver, because a refused attempt has to leave the
            // field empty for the next one.
            EXPECT_TRUE(ui.robot.Type(d.Senha, senha).Ok());
            EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
            EXPECT_FALSE(d.conectou);
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(d.ActiveControl(), d.Senha);
            EXPECT_TRUE(d.Senha->Text().isEmpty());
        }
        EXPECT_TRUE(ui.robot.Type(d.Senha, kSenha).Ok());
        EXPECT_TRUE(ui.robot.Click(d.B_OK).Ok());
    });
    // One message for each entry of erradas; the 3 must follow the length of that list.
    for (int i = 0; i < 3; ++i) ui.ExpectMessage(mtError, kErro);
    form->ShowModal();
    EXPECT_TRUE(form->conectou);
}

TEST_F(LoginTest, OnlyTheTypedPasswordProvesTheLoginNeverAStoredOne) {
    for (const auto& c : kaldo::test::CasosSegundoLogin(kSenha)) {
        SCOPED_TRACE(c.nome);
        // The right password is stored for the right role, so a case that must be refused fails as
        // soon as the dialog lets a stored one count. libpq looks for a password in the
        // environment and in the password file when it is given none. The object lives for one
        // turn of the loop.
        kaldo::test::SenhaGuardada guardada(c.onde, Papel(), kSenha);
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& d) {
            ui.robot.TypeOver(d.Usuario, QString::fromStdString(Papel()));
            if (!c.digitada.isEmpty()) ui.robot.Type(d.Senha, c.digitada);
            ui.robot.Click(d.B_OK);
            EXPECT_EQ(d.conectou, c.entra);
            if (!c.entra) {
                EXPECT_EQ(d.Database_Login, nullptr);
                // A refused login leaves the dialog open, so without this click ShowModal would
                // not return.
                ui.robot.Click(d.B_Cancela);
            }
        });
        if (!c.entra) ui.ExpectMessage(mtError, kErro);
        form->ShowModal();
        EXPECT_EQ(form->conectou, c.entra);
        // Checked in each turn, so that an expectation left over from one case is not met by the
        // next.
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

TEST_F(LoginTest, ALoginTheServerDoesNotCheckByPasswordIsRefused) {
    // The builder role logs in without a password over the private socket,
    // and an empty user would be the workstation's own account.
    const QString usuarios[] = {QString::fromStdString(std::getenv("KALDO_PG_ADMIN")), QString()};
    for (const QString& usuario : usuarios) {
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& d) {
            d.Usuario->SetText(usuario);
            // The server takes the first of these users whatever the password is, so a connection
            // that opens is no proof here and the dialog still has to refuse.
            ui.robot.Type(d.Senha, QStringLiteral("qualquer"));
            ui.robot.Click(d.B_OK);
            EXPECT_FALSE(d.conectou);
            EXPECT_EQ(d.Database_Login, nullptr);
            ui.robot.Click(d.B_Cancela);
        });
        ui.ExpectMessage(mtError, kErro);
        form->ShowModal();
        EXPECT_FALSE(form->conectou) << usuario.toStdString();
    }
}

TEST_F(LoginTest, EscInEitherFieldAndTheCancelItemCloseWithoutLogin) {
    // Case 0 is Esc in Usuario, 1 is Esc in Senha and 2 is the menu item.
    for (int caso = 0; caso < 3; ++caso) {
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& d) {
            // A form that has not logged in already holds false; starting from true, the false
            // after ShowModal has to come from the way the dialog was closed.
            d.conectou = true;   // a login of an earlier showing
            if (caso == 2) {
                EXPECT_TRUE(ui.robot.Click(d.Cancel1).Ok());
                return;
            }
            EXPECT_TRUE(ui.robot.Focus(caso == 0 ? d.Usuario : d.Senha).Ok());
            EXPECT_TRUE(ui.robot.PressKey(VK_ESCAPE).Ok());
        });
        form->ShowModal();
        EXPECT_FALSE(form->conectou) << caso;
        EXPECT_FALSE(form->Visible());
    }
}

TEST_F(LoginTest, TheLibrarySessionAndItsTransactionAreNotTouched) {
    // The transaction is opened before the dialog, so a login that went through the shared session
    // would end it or change it, and the InTransaction check after ShowModal would show that.
    db->StartTransaction();
    db->Execute(QStringLiteral("create temporary table t_login (x int)"));
    ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& d) {
        ui.robot.TypeOver(d.Usuario, QString::fromStdString(Papel()));
        ui.robot.Type(d.Senha, kSenha);
        ui.robot.Click(d.B_OK);
    });
    form->ShowModal();
    EXPECT_TRUE(form->conectou);
    EXPECT_TRUE(db->InTransaction());
    // PostgreSQL undoes CREATE TABLE with the transaction, so t_login is gone and no open
    // transaction is left behind.
    db->Rollback();
}

TEST_F(LoginTest, PermiteClienteDevRomaneioIsTrueOnlyForOne) {
    // The upsert sets the three values again when the rows are there from an earlier run.
    kaldo::test::Exec(
        "insert into kaldo_rh.funcionario (username, permite_cliente_dev_romaneio) values "
        "('APROVA_UM', 1), ('APROVA_ZERO', 0), ('APROVA_NULO', null) on conflict (username) do update "
        "set permite_cliente_dev_romaneio = excluded.permite_cliente_dev_romaneio");
    // The method is called through the global, and the fixture made the form without the test
    // setting it.
    F_Login_Confirmacao = form;
    // The flag is tried as 1, 0 and null, and NINGUEM has no row at all; anything but 1 must give
    // false.
    const struct {
        const char* usuario;
        bool permite;
    } casos[] = {{"APROVA_UM", true}, {"APROVA_ZERO", false}, {"APROVA_NULO", false}, {"NINGUEM", false}};
    for (const auto& c : casos) {
        form->Usuario->SetText(QString::fromLatin1(c.usuario));
        EXPECT_EQ(F_Login_Confirmacao->permiteClienteDevRomaneio(), c.permite) << c.usuario;
    }
    form->Free();
    EXPECT_EQ(F_Login_Confirmacao, nullptr);
    // The form has just been freed, so the fixture's pointer is cleared to keep the teardown from
    // using it again.
    form = nullptr;
}
