// Binding to the host's session, the clock check of the invoicing screen and
// the release of the library.
#include "tests/library/LibraryFixture.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "library/U_Erro.h"
#include "platform/db/db.h"
#include "platform/lang/lang.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using namespace kaldo;
using kaldo::test::HostSession;
using kaldo::test::Scalar;
using kaldo::test::Sql;

TEST(DBSync, SessionRowsBecomeParamsInOrderAndAreDeleted) {
    HostSession host;
    host.LeaveRow("*BDE*USER NAME", "KALDO_DEMO", 2);
    host.LeaveRow("*BDE*SERVER NAME", "srv", 1);
    host.LeaveRow("*BDE*DEFAULT *BDE*COMPANY", "7", 3);   // the marker twice loses both
    host.LeaveRow("*BDE*USER NAME", "OUTRO", 4);           // a repeated name stays a second line
    host.LeaveRow("OUTRA COISA", "fica", 5);               // not a hand-over row
    host.Bind();

    ASSERT_NE(DataModule_Library, nullptr);
    vcl::TDatabase* db = DataModule_Library->Database1;
    EXPECT_EQ(db->Params(), (QStringList{"SERVER NAME=srv", "USER NAME=KALDO_DEMO", "DEFAULT COMPANY=7",
                                         "USER NAME=OUTRO"}));
    EXPECT_EQ(db->Handle(), host.conn());
    EXPECT_FALSE(db->OwnsHandle());
    // The hand-over rows are gone, the others stay.
    EXPECT_EQ(Scalar(host.conn(), "select string_agg(name, ',') from kaldo.kaldo_session"), "OUTRA COISA");
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
}

TEST(DBSync, NoRowsGivesEmptyParamsAndPortuguese) {
    HostSession host;
    host.Bind();
    EXPECT_TRUE(DataModule_Library->Database1->Params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
}

TEST(DBSync, LanguageParameterChoosesTheScreensLanguage) {
    struct Case { const char* value; int language; } cases[] = {{"3", 3}, {"2", 2}, {"x", 1}, {"", 1}, {"7", 1}, {"0", 1}};
    for (const auto& c : cases) {
        HostSession host;
        host.LeaveRow("*BDE*LANGUAGE", c.value, 1);
        host.Bind();
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.language) << c.value;
    }
}

TEST(DBSync, AttachingTheHostsHandleRunsNoAfterConnect) {
    HostSession host;
    host.LeaveRow("*BDE*DEFAULT COMPANY", "5", 1);
    host.Bind();
    // The host's session keeps its own role and company.
    EXPECT_EQ(Scalar(host.conn(), "select current_user = session_user"), "t");
    EXPECT_EQ(Scalar(host.conn(), "select kaldo_pkg_kaldo.get_empresa()"), "<null>");
}

TEST(DBSync, OwnConnectionRunsAfterConnect) {
    PGconn* admin = kaldo::test::Connect();
    Sql(admin, "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_t_login') THEN "
               "CREATE ROLE kaldo_t_login LOGIN PASSWORD 'Senha-Teste1'; END IF; END $$");
    Sql(admin, "GRANT kaldo_user TO kaldo_t_login");
    PQfinish(admin);

    HostSession host;
    host.LeaveRow("*BDE*SERVER NAME", std::string("host=") + PQhost(host.conn()) + " port=" +
                                          PQport(host.conn()) + " dbname=" + PQdb(host.conn()), 1);
    host.LeaveRow("*BDE*USER NAME", "kaldo_t_login", 2);
    host.LeaveRow("*BDE*PASSWORD", "Senha-Teste1", 3);
    host.LeaveRow("*BDE*DEFAULT COMPANY", "4", 4);
    host.Bind();
    vcl::TDatabase* db = DataModule_Library->Database1;
    EXPECT_FALSE(db->Params().join("\n").contains("Senha-Teste1"));

    // The library opening a connection of its own from the same parameters.
    db->Close();
    db->Open();
    ASSERT_TRUE(db->OwnsHandle());
    EXPECT_EQ(Scalar(db->Handle(), "select current_user"), "kaldo_user");
    EXPECT_EQ(Scalar(db->Handle(), "select kaldo_pkg_kaldo.get_empresa()"), "4");
    db->Close();
}

TEST(ClockCheck, ThreeHoursEitherWayIsTheLimit) {
    const vcl::TDateTime server = 46000.5;
    const double minute = 1.0 / 1440;
    struct Case { double offset; bool diverges; } cases[] = {
        {0, false}, {0.125, false}, {-0.125, false}, {0.125 + minute, true}, {-(0.125 + minute), true},
        {2, true}};
    for (const auto& c : cases)
        EXPECT_EQ(RelogioDivergente(server, server + c.offset), c.diverges) << c.offset;
}

TEST(LibExit, ClearsTheGlobalsAndAllowsANewBinding) {
    TF_PesquisaGlobal5Report* relatorio = nullptr;
    {
        HostSession host;
        host.Bind();
        ASSERT_NE(DataModule_Library, nullptr);
        // The search dialogs come first, then the error window and the data
        // module, all owned by the application object. The report dialog may
        // be older: it stays from an earlier load.
        const std::vector<vcl::TComponent*> ordem{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_Erro,
                                                  DataModule_Library};
        ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
        EXPECT_EQ(F_PesquisaGlobal5Report->Owner(), vcl::Application);
        EXPECT_LT(F_PesquisaGlobal5Report->ComponentIndex(), F_Erro->ComponentIndex());
        for (size_t i = 0; i < ordem.size(); ++i) {
            ASSERT_NE(ordem[i], nullptr) << i;
            EXPECT_EQ(ordem[i]->Owner(), vcl::Application) << i;
            if (i > 0) {
                EXPECT_LT(ordem[i - 1]->ComponentIndex(), ordem[i]->ComponentIndex()) << i;
            }
        }
        relatorio = F_PesquisaGlobal5Report;
        LibExit();
        EXPECT_EQ(DataModule_Library, nullptr);
        EXPECT_EQ(F_Erro, nullptr);
        EXPECT_EQ(F_PesquisaGlobal, nullptr);
        EXPECT_EQ(F_PesquisaGlobal2, nullptr);
        EXPECT_EQ(F_PesquisaGlobal5, nullptr);
        EXPECT_EQ(vcl::FindDatabase("Data_Base"), nullptr);
        // The report dialog goes with the application object.
        EXPECT_EQ(F_PesquisaGlobal5Report, relatorio);
        EXPECT_EQ(relatorio->Owner(), vcl::Application);
    }
    HostSession again;
    again.Bind();
    EXPECT_NE(DataModule_Library, nullptr);
    EXPECT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, relatorio);
}

TEST(DataModule, MissingTranslationFileLeavesTheLocalizerOff) {
    QTemporaryDir dir;
    TDataModule_Library::SetHostFolder(dir.path());
    TDataModule_Library dm(nullptr);
    dm.DataModuleCreate(&dm);
    EXPECT_FALSE(dm.cxLocalizer->Active());

    QFile f(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[English]\ncxSGridNone=<None>\n[Portugues]\ncxSGridNone=<Nenhum>\n");
    f.close();
    TDataModule_Library dm2(nullptr);
    dm2.DataModuleCreate(&dm2);
    EXPECT_TRUE(dm2.cxLocalizer->Active());
    EXPECT_EQ(dm2.cxLocalizer->Translate("cxSGridNone", "x"), "<Nenhum>");
    TDataModule_Library::SetHostFolder(QString());
}

// The host stand-in, end to end: connects as a login role, leaves its rows,
// loads a library, binds, opens the invoicing screen and unloads.
namespace {

struct HostRun {
    int exitCode = -1;
    QString err;
};

QString HostConninfo(PGconn* admin) {
    Sql(admin, "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_t_host') THEN "
               "CREATE ROLE kaldo_t_host LOGIN PASSWORD 'Host-Teste2'; END IF; END $$");
    Sql(admin, "GRANT kaldo_user TO kaldo_t_host");
    return QString("host=%1 port=%2 dbname=%3 user=kaldo_t_host").arg(PQhost(admin), PQport(admin), PQdb(admin));
}

// Runs kaldo-host with ARGS; a host that has not ended after a minute fails the test.
HostRun RunHost(const QStringList& args, const QStringList& unset = {},
                const QList<QPair<QString, QString>>& set = {}) {
    QProcess host;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("PGPASSWORD", "Host-Teste2");
    for (const QString& v : unset) env.remove(v);
    for (const auto& [nome, valor] : set) env.insert(nome, valor);
    host.setProcessEnvironment(env);
    host.start(KALDO_HOST_BINARY, args);
    HostRun r;
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        r.err = "kaldo-host did not end: " + QString::fromUtf8(host.readAllStandardError());
        return r;
    }
    r.exitCode = host.exitCode();
    r.err = QString::fromUtf8(host.readAllStandardError());
    return r;
}

} // namespace

TEST(KaldoHost, BindsThroughDBSyncAndOpensTheInvoicingScreen) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    Sql(admin, "delete from kaldo.kaldo_session_dados");
    QTemporaryDir dir;
    const QString png = dir.filePath("host.png");
    // Without XDG_RUNTIME_DIR the host gives Qt a private one: no warning. The
    // workstation is put in the cluster's zone, so the clock check passes.
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--snapshot", png, "--language", "3"},
                              {"XDG_RUNTIME_DIR"}, {{"TZ", "America/Sao_Paulo"}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("snapshot of \"Faturamento de Saída\"")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("kaldo: executa_faturamento")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("XDG_RUNTIME_DIR")) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(png)) << r.err.toStdString();
    // The host left four rows; the library read and deleted every one of them.
    EXPECT_EQ(Scalar(admin, "select count(*) from kaldo.kaldo_session_dados"), "0");
    PQfinish(admin);
}

TEST(KaldoHost, ExitsWithTheLibrarysError) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    // The screen cannot read the configuration: the library reports the error.
    Sql(admin, "REVOKE SELECT ON kaldo.config_kaldo FROM kaldo_user");
    QTemporaryDir dir;
    const QString png = dir.filePath("host.png");
    const HostRun r = RunHost({"--db", conninfo, "--offscreen", "--snapshot", png}, {}, {{"TZ", "America/Sao_Paulo"}});
    Sql(admin, "GRANT SELECT ON kaldo.config_kaldo TO kaldo_user");
    EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("kaldo: executa_faturamento")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("kaldo-host: the library reported an error")) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(png)) << r.err.toStdString();
    PQfinish(admin);
}

TEST(KaldoHost, ModelessRunEndsWhenTheLibrarysLastWindowCloses) {
    PGconn* admin = kaldo::test::Connect();
    const QString conninfo = HostConninfo(admin);
    PQfinish(admin);
    QTemporaryDir dir;
    struct Case { const char* lib; int exitCode; } cases[] = {
        {KALDO_HOST_FAKE_LIBRARY, 0},   // a modeless window, closed by the snapshot
        {"", 0},                        // the real library: the invoicing screen
    };
    for (const auto& c : cases) {
        const QString png = dir.filePath(QString("modeless-%1.png").arg(c.exitCode));
        QStringList args{"--db", conninfo, "--offscreen", "--modeless", "--snapshot", png};
        if (*c.lib) args << "--lib" << c.lib;
        const HostRun r = RunHost(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(png)) << r.err.toStdString();
    }
}

TEST(KaldoHost, WithoutADisplaySaysToUseOffscreen) {
    const HostRun r = RunHost({"--db", "dbname=none"}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("--offscreen")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("reinstalling")) << r.err.toStdString();
}
