// The note-number confirmation, the manual NFS-e key (against a second
// database standing in for the document server's, reached by a role that may
// only update its NFS-e table) and the receipt options.
#include "edoc/dialogs/U_eDocSetaChaveNFSe.h"
#include "edoc/dialogs/U_eDocValidaNumeroNota.h"
#include "edoc/dialogs/U_eDoc_Impressao_Comprovantes.h"
#include "tests/edoc/CancelamentoFixture.h"
#include "tests/support/TestDatabase.h"

#include "platform/db/db.h"
#include "platform/sys/Settings.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QTemporaryDir>

#include <memory>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Roles belong to the whole database server, not to one database, so this one survives when the
// NFS-e database is dropped and its creation below has to look in pg_roles first.
const char* kPapel = "kaldo_t_edocnfse";
// Contains an apostrophe, which the CREATE ROLE literal in PreparaBaseNFSe writes doubled. The two
// spellings must change together, or the dialog can no longer log in.
const QString kSenhaPapel = QStringLiteral("Nfse-Chave4'x");

// Derived from the test database's name, so a name such as "kaldo_a" gives "kaldo_a_nfse" and runs
// on different test databases do not drop each other's.
std::string BaseNFSe() { return QString::fromStdString(DatabaseName()).append(QStringLiteral("_nfse")).toStdString(); }

// The maintenance connection moved to the server's database.
QString ConexaoNFSe() {
    // The match is on the literal text, quotes included. If MaintenanceConninfo wrote the database
    // name in another form, nothing would be replaced and the string would still lead to the
    // maintenance database.
    return QString::fromStdString(MaintenanceConninfo())
        .replace(QStringLiteral("dbname='postgres'"), QStringLiteral("dbname='%1'").arg(QString::fromStdString(BaseNFSe())));
}

// The server's database: created once per binary, dropped by the cluster.
void PreparaBaseNFSe() {
    // Lives as long as the process and is set only at the very end, so later tests reuse the
    // database. Their rows are reset in ChaveNFSeTest::SetUp, not here.
    static bool pronta = false;
    if (pronta) return;
    PGconn* c = PQconnectdb(MaintenanceConninfo().c_str());
    // A failed statement is recorded without stopping the preparation, and the result is released
    // on either path. The error text has to be read before PQclear.
    auto exec = [](PGconn* cn, const std::string& sql) {
        PGresult* r = PQexec(cn, sql.c_str());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        if (!ok) ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
    };
    const QString base = QString::fromStdString(BaseNFSe());
    // DROP DATABASE and CREATE DATABASE refuse to run inside a transaction, and several statements
    // in one PQexec form one, so each is sent separately. FORCE ends sessions still open on the
    // database, which would otherwise block the drop.
    exec(c, QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(base).toStdString());
    exec(c, QStringLiteral("CREATE DATABASE \"%1\"").arg(base).toStdString());
    // CREATE ROLE has no IF NOT EXISTS form, hence the DO block. A role that already exists is
    // left as it is, password included.
    exec(c, QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                           "CREATE ROLE %1 LOGIN PASSWORD 'Nfse-Chave4''x'; END IF; END $$")
                .arg(QLatin1String(kPapel))
                .toStdString());
    PQfinish(c);
    // A PostgreSQL connection stays with the database it was opened on, so the table needs a
    // second connection, opened after the database exists.
    PGconn* n = PQconnectdb(ConexaoNFSe().toStdString().c_str());
    exec(n, "CREATE TABLE tspdnfse (nrps varchar(20), situacao varchar(20), nprotocolo varchar(100), "
            "dtautorizacao timestamp(0), nnota varchar(20), codverificacao varchar(20))");
    // The grants are by column: the role may read only nrps and situacao, enough to find a
    // rejected RPS, and may write the five listed columns. An UPDATE that reads nprotocolo,
    // changes nrps or inserts a row would be denied, so the dialog's statement has to keep within
    // this.
    exec(n, QStringLiteral("REVOKE ALL ON tspdnfse FROM PUBLIC; GRANT SELECT (nrps, situacao), "
                           "UPDATE (nprotocolo, dtautorizacao, nnota, codverificacao, situacao) ON tspdnfse TO %1")
                .arg(QLatin1String(kPapel))
                .toStdString());
    PQfinish(n);
    pronta = true;
}

// Runs one statement on a connection of its own, with the maintenance login rather than the
// restricted role, so it sees only what the dialog has committed. Returns the first column of the
// first row. NULL, no row and a command without a result all give an empty string, so a check that
// must tell them apart needs COALESCE in the SQL.
std::string NaBaseNFSe(const std::string& sql) {
    PGconn* n = PQconnectdb(ConexaoNFSe().toStdString().c_str());
    PGresult* r = PQexec(n, sql.c_str());
    std::string v;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)) v = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
        ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(n);
    return v;
}

// Gives each test a settings file in its own temporary directory and a scripted user interface:
// expected messages are queued before the click that raises them, and Done() at the end checks
// that none is left over.
class DialogosTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    }
    // Runs before the members are destroyed, so the settings name no longer points into the
    // temporary directory when that is removed.
    void TearDown() override { SetSettingsFileName(QString()); }
    QTemporaryDir dir;
    vcl::test::TestUi ui;
};

// Starts each test with RPS 881 rejected and RPS 882 authorised, and with settings that lead the
// dialog to the second database under the restricted role.
class ChaveNFSeTest : public DialogosTest {
protected:
    void SetUp() override {
        DialogosTest::SetUp();
        PreparaBaseNFSe();
        // The database is shared by the tests of this binary, so the rows a previous test changed
        // must go first.
        NaBaseNFSe("TRUNCATE tspdnfse");
        NaBaseNFSe("INSERT INTO tspdnfse (nrps, situacao) VALUES ('881', 'REJEITADA'), ('882', 'AUTORIZADA')");
        // The role's connection without its password; the password apart.
        const QString chave = QLatin1String(TF_eDocSetaChaveNFSe::ChaveConfiguracao());
        QString conexao = ConexaoNFSe();
        // Drops everything from the user onwards, so "host='h' dbname='b' user='u' password='p'"
        // keeps only host and dbname. This relies on the user coming after the parts that are
        // still needed.
        conexao.truncate(conexao.indexOf(QStringLiteral(" user=")));
        WriteSetting(chave, QStringLiteral("Conexao"), conexao + QStringLiteral(" user='%1'").arg(QLatin1String(kPapel)));
        WriteSetting(chave, QStringLiteral("Senha"), kSenhaPapel);
        // Comes back as the last part of the protocol checked in KeyOfEightWithoutHyphenIsApplied.
        WriteSetting(chave, QStringLiteral("CodigoMunicipio"), QStringLiteral("3550308"));
    }
    std::unique_ptr<TF_eDocSetaChaveNFSe> Dialogo(const QString& numero, const QString& chave) {
        // The form is created with a null owner, and the unique_ptr deletes it.
        std::unique_ptr<TF_eDocSetaChaveNFSe> d(CreateForm<TF_eDocSetaChaveNFSe>(nullptr));
        d->edNFSe->SetText(numero);
        d->edChave->SetText(chave);
        return d;
    }
};

} // namespace

TEST_F(ChaveNFSeTest, KeyOfEightWithoutHyphenIsApplied) {
    auto d = Dialogo(QStringLiteral("881"), QStringLiteral("ABCDXYZW"));
    FotoTela(*d, QStringLiteral("F_eDocSetaChaveNFSe.png"));
    ui.ExpectShowMessage(QStringLiteral("Ok, chave aplicada!"));
    d->B_OKClick(d->B_OK);
    EXPECT_EQ(d->ModalResult(), mrOk);
    // Today's date is asked of the database server, so the expected text does not depend on the
    // clock or time zone of the test process.
    const std::string hoje = NaBaseNFSe("SELECT to_char(LOCALTIMESTAMP, 'DD/MM/YYYY')");
    // The protocol joins the key, today at midnight, 1 and the municipality code with underscores.
    // The note number takes the RPS number, 881. codverificacao must stay NULL, and as concat
    // silently skips NULLs, COALESCE makes that visible as "<nulo>".
    EXPECT_EQ(NaBaseNFSe("SELECT concat(nprotocolo, '#', to_char(dtautorizacao, 'DD/MM/YYYY HH24:MI'), '#', nnota, '#', "
                         "COALESCE(codverificacao, '<nulo>'), '#', situacao) FROM tspdnfse WHERE nrps = '881'"),
              "ABCDXYZW_" + hoje + " 00:00:00_1_3550308#" + hoje + " 00:00#881#<nulo>#ENVIADA");
    EXPECT_EQ(NaBaseNFSe("SELECT situacao FROM tspdnfse WHERE nrps = '882'"), "AUTORIZADA");
    EXPECT_TRUE(ui.Done());
}

TEST_F(ChaveNFSeTest, ShortKeyOrNoNoteIsRefusedAndNoRejectedRowIsReported) {
    // The first pair has a note but a key of only six letters, the second a full key but no note.
    // Both get the same message.
    for (const auto& [numero, chave] : {std::pair{QStringLiteral("881"), QStringLiteral("ABC-XYZ")},
                                        std::pair{QString(), QStringLiteral("ABCD-XYZW")}}) {
        auto d = Dialogo(numero, chave);
        ui.ExpectShowMessage(QStringLiteral("Informe a chave!"));
        // EAbort ends the click after the message has been shown. No application loop is there to
        // swallow it, so the test has to catch it.
        EXPECT_THROW(d->B_OKClick(d->B_OK), EAbort);
    }
    EXPECT_EQ(NaBaseNFSe("SELECT situacao FROM tspdnfse WHERE nrps = '881'"), "REJEITADA");
    // An authorised RPS is not rejected: nothing is written, and it is said.
    auto d = Dialogo(QStringLiteral("882"), QStringLiteral("ABCD-XYZW"));
    // This case does not throw: the click returns normally, and only the message and a ModalResult
    // other than mrOk tell it from success.
    ui.ExpectShowMessage(QStringLiteral("Nenhuma NFS-e rejeitada encontrada para o RPS 882."));
    d->B_OKClick(d->B_OK);
    EXPECT_NE(d->ModalResult(), mrOk);
    EXPECT_EQ(NaBaseNFSe("SELECT COALESCE(nprotocolo, '') FROM tspdnfse WHERE nrps = '882'"), "");
    EXPECT_TRUE(ui.Done());
}

TEST_F(ChaveNFSeTest, AWrongPasswordFailsWithoutShowingThePassword) {
    const QString errada = QStringLiteral("Senha-Errada-9");
    // Replaces the password SetUp wrote, before the dialog is created and used.
    WriteSetting(QLatin1String(TF_eDocSetaChaveNFSe::ChaveConfiguracao()), QStringLiteral("Senha"), errada);
    auto d = Dialogo(QStringLiteral("881"), QStringLiteral("ABCD-XYZW"));
    try {
        d->B_OKClick(d->B_OK);
        // Reached only if the click raised nothing, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "connected with a wrong password";
    } catch (const Exception& e) {
        // Neither the password tried nor the right one may appear in the text, since it can end up
        // on screen or in a log.
        EXPECT_FALSE(e.Message().contains(errada)) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(kSenhaPapel));
    }
    EXPECT_EQ(NaBaseNFSe("SELECT situacao FROM tspdnfse WHERE nrps = '881'"), "REJEITADA");
}

TEST_F(DialogosTest, NoteNumberConfirmation) {
    std::unique_ptr<TF_eDocValidaNumeroNota> d(CreateForm<TF_eDocValidaNumeroNota>(nullptr));
    // The number the typed one is compared with.
    d->v_numero_nota = 1500;
    d->Edit1->SetText(QStringLiteral("1500"));
    FotoTela(*d, QStringLiteral("F_eDocValidaNumeroNota.png"));
    d->Edit1->SetText(QString());
    ui.ExpectMessage(mtError, QStringLiteral("É necessário informar o número da Nota!"));
    d->SpeedButton2Click(d->SpeedButton2);
    // The message names the typed number first and the expected one second.
    ui.ExpectMessage(mtError, QStringLiteral("O Número de Documento informado (1501) não corresponde com a Sequencia correta de "
                                             "Numeração das Notas (1500). Por favor, verifique!"));
    d->Edit1->SetText(QStringLiteral("1501"));
    d->SpeedButton2Click(d->SpeedButton2);
    EXPECT_NE(d->ModalResult(), mrOk);
    d->Edit1->SetText(QStringLiteral("1500"));
    d->SpeedButton2Click(d->SpeedButton2);
    EXPECT_EQ(d->ModalResult(), mrOk);
    // Text that is no number raises an exception instead of a message. ModalResult is not checked
    // here because it still holds mrOk from the accepted 1500.
    d->Edit1->SetText(QStringLiteral("15a0"));
    EXPECT_THROW(d->SpeedButton2Click(d->SpeedButton2), Exception);
    EXPECT_TRUE(ui.Done());
}

TEST_F(DialogosTest, ReceiptOptions) {
    std::unique_ptr<TF_eDoc_Impressao_Comprovantes> d(CreateForm<TF_eDoc_Impressao_Comprovantes>(nullptr));
    // The form is never really shown, so its show handler is called by hand to set the starting
    // state.
    d->FormShow(d.get());
    FotoTela(*d, QStringLiteral("F_eDoc_Impressao_Comprovantes.png"));
    // Starts as cancel, so leaving without choosing a button counts as giving up.
    EXPECT_EQ(d->ModalResult(), mrCancel);
    EXPECT_TRUE(d->cbxComprovanteEntrega->Checked());
    EXPECT_TRUE(d->cbxRelacaoCanhotos->Checked());
    EXPECT_EQ(d->B_Imprime->Caption(), QStringLiteral("Im&prime"));
    d->B_VisualizaClick(d->B_Visualiza);
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_TRUE(d->vVisualiza);
    d->FormShow(d.get());
    // One ticked option is enough for printing.
    d->cbxComprovanteEntrega->SetChecked(false);
    d->B_ImprimeClick(d->B_Imprime);
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_FALSE(d->vVisualiza);
    // Both unchecked: both buttons refuse.
    d->FormShow(d.get());
    // The other box was unticked before the last print and FormShow does not tick it again, so
    // this leaves none selected.
    d->cbxRelacaoCanhotos->SetChecked(false);
    for (TSpeedButton* b : {d->B_Visualiza, d->B_Imprime}) {
        ui.ExpectMessage(mtWarning, QStringLiteral("Não foi selecionado uma opção para impressão!"));
        EXPECT_THROW(b == d->B_Visualiza ? d->B_VisualizaClick(b) : d->B_ImprimeClick(b), EAbort);
        // The print before had left mrOk. A refused click must not bring it back, or the caller
        // would go on to print nothing.
        EXPECT_EQ(d->ModalResult(), mrCancel);
    }
    d->B_SairClick(d->B_Sair);
    EXPECT_EQ(d->ModalResult(), mrCancel);
    EXPECT_TRUE(ui.Done());
}
