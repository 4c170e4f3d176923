// The note-number reservation on the real server: one transaction per note,
// the savepoint inside a caller's transaction, the missing sequence row, and
// sixteen processes numbering together.
#include "core/ReservaNumeroNota.h"
#include "platform/db/db.h"
#include "platform/ui/TestUi.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>
#include <set>

using kaldo::TReservaNumeroNota;

namespace {

std::string Value(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                          ? PQgetvalue(r, 0, 0)
                          : "<none>";
    PQclear(r);
    return out;
}

struct Session {
    PGconn* conn;
    std::unique_ptr<vcl::TDatabase> db;
    explicit Session(PGconn* c) : conn(c), db(std::make_unique<vcl::TDatabase>()) {
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->SetHandle(conn);
    }
    ~Session() {
        db.reset();
        PQfinish(conn);
    }
    void Run(const QString& sql) { db->Execute(sql); }
};

// The after-print work of a note: the sequence row takes the number, and a
// row of the test's own records who printed it.
void WriteBack(vcl::TDatabase& db, long long empresa, long long numero, const QString& quem) {
    db.Execute(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = %2")
                   .arg(numero)
                   .arg(empresa));
    db.Execute(QStringLiteral("insert into reserva_impressa (empresa, numero, quem) values (%1, %2, '%3')")
                   .arg(empresa)
                   .arg(numero)
                   .arg(quem));
}

class Reserva : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        kaldo::test::Exec(
            "create table if not exists reserva_impressa (empresa numeric, numero numeric, quem varchar(40));"
            "grant all on reserva_impressa to public");
    }
    void SetUp() override {
        kaldo::test::Exec("delete from kaldo_mat.nota_saida_sequencia; delete from reserva_impressa;"
                          "insert into kaldo_mat.nota_saida_sequencia values (4, 1000), (2, 50)");
        s = std::make_unique<Session>(kaldo::test::Connect());
        other = kaldo::test::Connect();
    }
    void TearDown() override {
        s.reset();
        PQfinish(other);
    }
    std::unique_ptr<Session> s;
    PGconn* other = nullptr;
};

TEST_F(Reserva, HoldsTheLockFromTheNumberToTheWriteBack) {
    TReservaNumeroNota r(*s->db, 4);
    EXPECT_EQ(r.Reserva(), 1001);
    EXPECT_TRUE(s->db->InTransaction());
    EXPECT_FALSE(r.DentroDeTransacao());
    // Another workstation cannot take the sequence while the note is open.
    EXPECT_EQ(Value(other, "set lock_timeout = '200ms'; "
                           "select count(*) from kaldo_mat.nota_saida_sequencia for update"),
              "<none>");
    PQexec(other, "rollback");
    WriteBack(*s->db, 4, 1001, "a");
    r.Confirma();
    EXPECT_FALSE(s->db->InTransaction());
    EXPECT_EQ(Value(other, "select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"), "1001");

    // Company 2 counts on its own.
    TReservaNumeroNota r2(*s->db, 2);
    EXPECT_EQ(r2.Reserva(), 51);
    r2.Desfaz();
}

TEST_F(Reserva, APreviewOrAnErrorLeavesNothingAndTheNumberFree) {
    {
        TReservaNumeroNota r(*s->db, 4);
        EXPECT_EQ(r.Reserva(), 1001);
        WriteBack(*s->db, 4, 1001, "previa");
        r.Desfaz();
    }
    {
        TReservaNumeroNota r(*s->db, 4);
        EXPECT_EQ(r.Reserva(), 1001);
        WriteBack(*s->db, 4, 1001, "erro");
        // an exception leaves the scope: undone
    }
    EXPECT_FALSE(s->db->InTransaction());
    EXPECT_EQ(Value(other, "select count(*) from reserva_impressa"), "0");
    EXPECT_EQ(Value(other, "select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"), "1000");
}

TEST_F(Reserva, InsideTheCallersTransactionItIsASavepointAndCommitsTheWhole) {
    s->db->StartTransaction();
    s->Run("insert into reserva_impressa (empresa, numero, quem) values (0, 0, 'chamador')");
    {
        TReservaNumeroNota r(*s->db, 4);
        EXPECT_EQ(r.Reserva(), 1001);
        EXPECT_TRUE(r.DentroDeTransacao());
        WriteBack(*s->db, 4, 1001, "previa");
        r.Desfaz();   // back to the savepoint: the caller's row stays
    }
    EXPECT_TRUE(s->db->InTransaction());
    EXPECT_EQ(Value(other, "select count(*) from reserva_impressa"), "0");
    {
        TReservaNumeroNota r(*s->db, 4);
        EXPECT_EQ(r.Reserva(), 1001);
        WriteBack(*s->db, 4, 1001, "nota");
        r.Confirma();   // the specified commit: the caller's work goes with it
    }
    EXPECT_TRUE(s->db->InTransaction());   // the next one is open, as the caller expects
    EXPECT_EQ(Value(other, "select string_agg(quem, ',' order by numero) from reserva_impressa"), "chamador,nota");
    s->db->Rollback();
}

TEST_F(Reserva, ACompanyWithoutSequenceRowGetsAMessageAndNoNumber) {
    vcl::test::TestUi ui;
    ui.ExpectMessage(vcl::mtError, "Não há sequência de notas fiscais cadastrada para a empresa 7")
        .Then([&] { EXPECT_FALSE(s->db->InTransaction()); });   // ended before the dialog
    TReservaNumeroNota r(*s->db, 7);
    EXPECT_THROW(r.Reserva(), vcl::EAbort);
    EXPECT_FALSE(r.Ativa());
    EXPECT_EQ(r.Numero(), 0);
}

TEST_F(Reserva, ANumberWhoseLastSixDigitsAreZerosIsSkippedOnlyWhenAsked) {
    struct Caso {
        long long numero, saltado;
    };
    for (const Caso& c : {Caso{999999, 999999}, Caso{1000000, 1000001}, Caso{1000001, 1000001},
                          Caso{2000000, 2000001}, Caso{10000000, 10000001}, Caso{1500000, 1500000},
                          Caso{100000, 100000}})
        EXPECT_EQ(TReservaNumeroNota::SaltaZeros(c.numero), c.saltado) << c.numero;
    s->Run("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 4");
    for (bool salta : {false, true}) {
        TReservaNumeroNota r(*s->db, 4);
        EXPECT_EQ(r.Reserva(salta), salta ? 1000001 : 1000000);
        EXPECT_EQ(r.Numero(), salta ? 1000001 : 1000000);
        r.Desfaz();
    }
}

// ---------------------------------------------------------------- processes

// One workstation: five notes in a row, as the layout frame takes them. Run
// by the test below in its own process (KALDO_RESERVA_CONNINFO set); the
// original protocol (KALDO_RESERVA_ORIGINAL) commits right after the number,
// as the title block did, and writes back afterwards.
TEST(ReservaWorker, FiveNotes) {
    const QByteArray conninfo = qgetenv("KALDO_RESERVA_CONNINFO");
    if (conninfo.isEmpty()) GTEST_SKIP() << "run by Reserva.SixteenProcessesGetEightyConsecutiveNumbers";
    const bool original = !qgetenv("KALDO_RESERVA_ORIGINAL").isEmpty();
    PGconn* c = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK);
    Session s(c);
    // Wait at the start line: the parent holds the advisory lock until all are here.
    s.Run("select pg_advisory_lock_shared(37)");
    s.Run("select pg_advisory_unlock_shared(37)");
    const QString quem = QString::number(QCoreApplication::applicationPid());
    for (int i = 0; i < 5; ++i) {
        TReservaNumeroNota r(*s.db, 4);
        const long long n = r.Reserva();
        if (original) s.db->CommitPoint();
        WriteBack(*s.db, 4, n, quem);
        r.Confirma();
    }
}

void RunWorkers(bool original) {
    PGconn* gate = kaldo::test::Connect();
    PQclear(PQexec(gate, "select pg_advisory_lock(37)"));
    std::vector<std::unique_ptr<QProcess>> workers;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KALDO_RESERVA_CONNINFO", QString::fromStdString(kaldo::test::DatabaseConninfo()));
    if (original) env.insert("KALDO_RESERVA_ORIGINAL", "1");
    for (int i = 0; i < 16; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ReservaWorker.FiveNotes"});
        ASSERT_TRUE(p->waitForStarted(10000));
        workers.push_back(std::move(p));
    }
    // All sixteen waiting on the gate, then off together.
    for (int i = 0; i < 600 && Value(gate, "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())") != "16"; ++i)
        QProcess::execute("sleep", {"0.05"});
    EXPECT_EQ(Value(gate, "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())"), "16");
    PQclear(PQexec(gate, "select pg_advisory_unlock(37)"));
    for (auto& p : workers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    PQfinish(gate);
}

TEST_F(Reserva, SixteenProcessesGetEightyConsecutiveNumbers) {
    RunWorkers(false);
    EXPECT_EQ(Value(other, "select count(*) from reserva_impressa"), "80");
    EXPECT_EQ(Value(other, "select count(distinct numero) from reserva_impressa"), "80");
    EXPECT_EQ(Value(other, "select min(numero) || '-' || max(numero) from reserva_impressa"), "1001-1080");
    EXPECT_EQ(Value(other, "select count(distinct quem) from reserva_impressa"), "16");
    EXPECT_EQ(Value(other, "select sequencia_nota from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"), "1080");
}

// The protocol as the layouts had it: the number is read under the lock, but
// the title block's commit ends the lock before the write-back, so two
// workstations print one number. Run on request to see it fail:
//   build/bin/test_core --gtest_also_run_disabled_tests --gtest_filter='Reserva.DISABLED_*'
TEST_F(Reserva, DISABLED_TheOriginalProtocolPrintsNumbersTwice) {
    RunWorkers(true);
    EXPECT_EQ(Value(other, "select count(distinct numero) from reserva_impressa"), "80");
}

} // namespace
