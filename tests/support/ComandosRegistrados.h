// The statement texts a call ran, read from the statement record
// (platform/db/StatementRecord.h). A run that records already (the whole
// suite) keeps its file, where each text stands once for this process;
// otherwise the record is switched on for the call alone.
#pragma once

#include "platform/db/StatementRecord.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace kaldo::test {

// The texts of this process's records that contain `parte`, blanks
// simplified, once `chamada` has run.
inline QStringList ComandosRegistrados(const QString& parte, const std::function<void()>& chamada) {
    QTemporaryDir dir;
    const bool ligado = vcl::StatementRecordOn();
    if (!ligado) setenv("KALDO_SQL_RECORD", QFile::encodeName(dir.filePath(QStringLiteral("comandos.rec"))).constData(), 1);
    struct Desliga {
        bool ligado;
        ~Desliga() {
            if (!ligado) unsetenv("KALDO_SQL_RECORD");
        }
    };
    QString arquivo;
    {
        Desliga d{ligado};
        arquivo = vcl::StatementRecordPath();
        chamada();
    }
    const QString programa = qEnvironmentVariable("KALDO_TEST_NAME", QString::number(getpid()));
    QStringList l;
    for (const vcl::RecordedStatement& r : vcl::ReadStatementRecord(arquivo)) {
        const QString sql = QString::fromUtf8(r.sql).simplified();
        if (r.program == programa && sql.contains(parte, Qt::CaseInsensitive)) l << sql;
    }
    return l;
}

} // namespace kaldo::test
