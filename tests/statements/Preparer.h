// Prepares statements on a connection of this binary's database (a clone of
// the template) the way the library would send them: ":NAME" parameters
// translated by platform/db's own scanner, every parameter untyped except the
// "IS NULL" uses platform/db binds as text. Nothing runs: each statement is
// prepared inside a transaction that is rolled back, then deallocated.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

typedef struct pg_conn PGconn;

namespace kaldo::test {

class Preparer {
public:
    Preparer();
    ~Preparer();
    Preparer(const Preparer&) = delete;
    Preparer& operator=(const Preparer&) = delete;

    // A statement as platform/db sends it: the text with $n, and the $n
    // (1-based) that go typed as text.
    struct Sent {
        QByteArray sql;
        std::vector<int> textSlots;
    };
    // `sql` as written in the code (":NAME" parameters).
    static Sent Translate(const QString& sql, bool paramCheck = true);
    // The statement's kind (its first keyword) and whether PostgreSQL can
    // prepare that kind; `why` says why not.
    static bool Preparable(const QString& sql, QString* kind, QString* why);
    // The server's message when the statement cannot be prepared.
    std::optional<QString> Prepare(const Sent& s);
    // The SQLSTATE of the last failure.
    const QString& LastState() const { return lastState_; }

private:
    PGconn* conn_;
    QString lastState_;
};

// One statement the test prepares, and where it comes from.
struct Statement {
    QString where;   // form class or unit
    QString name;    // query (with its path inside the form) or constant
    QString sql;     // as the code holds it
    bool paramCheck = true;
    QString skip = QString();   // why it is not prepared by itself (a piece of another one)
};

// A statement known not to prepare here, with the reason.
struct Expected {
    const char* where;
    const char* name;   // "" for every statement of `where`
    const char* reason;
};

// The operands of the LIKEs of `sql` that hold a parameter and are not
// followed by ESCAPE '' (PostgreSQL would take a bound backslash as an escape).
QStringList LikesWithoutEscape(const QString& sql);

// Prepares every statement (skipping by kind what PostgreSQL cannot prepare)
// and returns the failures that are not in `expected`, one line each (and
// every LIKE of a bound pattern without ESCAPE ''); prints
// what it skips and why, and the counts, under `title`.
QStringList PrepareAll(Preparer& p, const std::vector<Statement>& list, const std::vector<Expected>& expected,
                       const QString& title);

} // namespace kaldo::test
