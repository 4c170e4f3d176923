// Test-only record of the statements a process runs. With KALDO_SQL_RECORD
// naming a file, TDatabase::Run appends each distinct statement text once
// (the first time it runs in this process), with the component that ran it
// and how it ended; the statement-preparing test reads the file back. Off,
// it costs one check per statement.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace vcl {

class TComponent;

struct RecordedStatement {
    QString program;            // KALDO_TEST_NAME of the process, else its pid
    QString origin;             // "F_Faturamento.Q_Romaneio", empty outside a dataset
    QString outcome;            // "ok", or the SQLSTATE (or "error") it failed with
    std::vector<int> textSlots; // $n (1-based) bound as text: the "IS NULL" uses of a name
    QByteArray sql;             // the statement as sent, $n placeholders
};

// Whether KALDO_SQL_RECORD is set.
bool StatementRecordOn();
// The record file, empty when recording is off.
QString StatementRecordPath();
// Appends `sql` unless this process recorded it already. paramIndex as for
// TDatabase::Run; outcome "ok" or the SQLSTATE.
void RecordStatement(const QByteArray& sql, const std::vector<int>& paramIndex, const QString& outcome);
// Every record of a file (empty when it does not exist); throws
// std::runtime_error on a damaged file.
std::vector<RecordedStatement> ReadStatementRecord(const QString& path);

// Names the dataset whose statement runs next on this thread, until it goes.
class StatementOrigin {
public:
    explicit StatementOrigin(const TComponent* c);
    ~StatementOrigin();
    StatementOrigin(const StatementOrigin&) = delete;
    StatementOrigin& operator=(const StatementOrigin&) = delete;

private:
    const TComponent* previous_;
};

} // namespace vcl
