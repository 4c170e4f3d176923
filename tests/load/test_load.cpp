// Four workstation processes on a copy of the demo for twelve seconds, each
// its own session bound as the host binds it, running the seeded mix: invoice
// runs (distinct, and the same load list by two), boleto runs over
// overlapping titles, one title settled by two at once, stand-alone notes
// numbered from the sequence table, and the invoicing screen and the open
// titles read meanwhile. The run ends by itself; it passes when every
// invariant holds and no failure went unreported, whatever its throughput.
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

TEST(CargaDeEstacoes, FourWorkstationsBreakNoInvariantAndLeaveNoFailureUnreported) {
    for (const std::string& nome : kaldo::test::DemoFiles()) {
        QFile f(QString::fromStdString(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        kaldo::test::Exec(f.readAll().toStdString());
    }
    const QString banco = QString::fromStdString(kaldo::test::DatabaseConninfo());
    QProcess carga;
    carga.setProcessChannelMode(QProcess::MergedChannels);
    carga.start(QStringLiteral(KALDO_LOAD_BIN),
                {QStringLiteral("--db"), banco + QStringLiteral(" options='-c role=") +
                                             QString::fromLatin1(kaldo::test::kPapelUsuario) + QStringLiteral("'"),
                 QStringLiteral("--admin-db"), banco, QStringLiteral("--workstations"), QStringLiteral("4"),
                 QStringLiteral("--seconds"), QStringLiteral("12"), QStringLiteral("--seed"), QStringLiteral("209")});
    ASSERT_TRUE(carga.waitForStarted());
    // Twelve seconds of work, the start-up and the checks; well inside the
    // suite's limit even on a slow machine.
    ASSERT_TRUE(carga.waitForFinished(150000));
    const QString saida = QString::fromUtf8(carga.readAll());
    SCOPED_TRACE(saida.toStdString());
    const QStringList linhas = saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    int invariantes = 0;
    for (const QString& l : linhas) {
        if (!l.startsWith(QLatin1String("invariant: "))) continue;
        ++invariantes;
        EXPECT_TRUE(l.endsWith(QLatin1String(": ok"))) << l.toStdString();
    }
    EXPECT_GE(invariantes, 10);
    const QRegularExpression ultima(QStringLiteral(
        R"(^load: 4 workstations, 12 s, (\d+) operations \((.*)\), (\d+) refusals, (\d+) failures reported, (\d+) unreported, (\d+) invariant breaks$)"));
    const QRegularExpressionMatch m = ultima.match(linhas.last());
    ASSERT_TRUE(m.hasMatch()) << linhas.last().toStdString();
    EXPECT_GT(m.captured(1).toLongLong(), 0);
    for (const char* tipo : {"invoice ", "invoice-same ", "boleto ", "standalone ", "settle "})
        EXPECT_TRUE(m.captured(2).contains(QLatin1String(tipo))) << tipo;
    EXPECT_EQ(m.captured(5), QStringLiteral("0"));
    EXPECT_EQ(m.captured(6), QStringLiteral("0"));
    EXPECT_EQ(carga.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(carga.exitCode(), 0);
}

} // namespace
