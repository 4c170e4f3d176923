/*
 * Checks SQL statements by having a PostgreSQL server prepare them, without executing any.
 * PrepareAll drives the run: it drops blank texts, scans the rest for LIKE patterns that lack an
 * empty ESCAPE, sets aside kinds of statement that cannot be prepared, then passes the others
 * through Translate and Prepare. One connection, held by the Preparer, serves all of them in turn,
 * so Prepare must leave neither an open transaction nor a named statement behind. Rejected SQL
 * comes back as text, while a failure of the surrounding transaction commands throws.
 */
#include "tests/statements/Preparer.h"

#include "platform/db/DBPrivate.h"
#include "tests/support/TestDatabase.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <libpq-fe.h>
#include <stdexcept>

namespace kaldo::test {

namespace {

// A null result carries no message, so the connection's text is used then. Line breaks become " |
// " to keep each report entry on one line.
QString ResultMessage(PGresult* r, PGconn* c) {
    QString m = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(c)).trimmed();
    return m.replace(u'\n', QStringLiteral(" | "));
}

void Exec(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    // The message has to be copied out before PQclear frees the result it belongs to.
    const QString m = ok ? QString() : ResultMessage(r, c);
    PQclear(r);
    if (!ok) throw std::runtime_error(std::string(sql) + ": " + m.toStdString());
}

} // namespace

Preparer::Preparer() : conn_(Connect()) {}

Preparer::~Preparer() { PQfinish(conn_); }

Preparer::Sent Preparer::Translate(const QString& sql, bool paramCheck) {
    const vcl::ParsedSql p = vcl::ParseParams(sql, paramCheck);
    Sent s{p.text, {}};
    // Slots count from zero here but parameters from $1, so a flagged slot 0 is stored as 1.
    for (size_t i = 0; i < p.slot.size(); ++i)
        if (p.slot[i] & vcl::kNullTestSlot) s.textSlots.push_back(static_cast<int>(i) + 1);
    return s;
}

// Goes by the first keyword alone. kind is set in both cases, why only when the answer is false.
bool Preparer::Preparable(const QString& sql, QString* kind, QString* why) {
    *kind = vcl::FirstKeyword(sql);
    static const QStringList prepared{QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                      QStringLiteral("VALUES"), QStringLiteral("WITH"),   QStringLiteral("MERGE"),  QStringLiteral("TABLE")};
    if (prepared.contains(*kind)) return true;
    if (*kind == u"LOCK") *why = QStringLiteral("LOCK TABLE cannot be prepared");
    else if (*kind == u"CALL") *why = QStringLiteral("CALL cannot be prepared");
    else if (*kind == u"SET" || *kind == u"RESET" || *kind == u"SHOW") *why = QStringLiteral("a session setting cannot be prepared");
    else if (*kind == u"BEGIN" || *kind == u"COMMIT" || *kind == u"ROLLBACK" || *kind == u"SAVEPOINT" ||
             *kind == u"RELEASE" || *kind == u"START" || *kind == u"END")
        *why = QStringLiteral("transaction control cannot be prepared");
    else if (*kind == u"DO") *why = QStringLiteral("an anonymous block cannot be prepared");
    else if (*kind == u"CREATE" || *kind == u"ALTER" || *kind == u"DROP" || *kind == u"TRUNCATE" ||
             *kind == u"COMMENT" || *kind == u"GRANT" || *kind == u"REVOKE")
        *why = QStringLiteral("DDL cannot be prepared");
    else *why = QStringLiteral("a %1 statement cannot be prepared").arg(kind->isEmpty() ? QStringLiteral("keyword-less") : *kind);
    return false;
}

std::optional<QString> Preparer::Prepare(const Sent& s) {
    // The type array needs to reach only the highest text slot. With textSlots {3} it becomes {0,
    // 0, kText}; a zero leaves the type for the server to infer, as it does for parameters past
    // the end.
    const int n = s.textSlots.empty() ? 0 : *std::max_element(s.textSlots.begin(), s.textSlots.end());
    std::vector<Oid> types(static_cast<size_t>(n), 0);
    for (int slot : s.textSlots) types[static_cast<size_t>(slot - 1)] = vcl::kText;
    Exec(conn_, "BEGIN");
    PGresult* r = PQprepare(conn_, "kaldo_statement", s.sql.constData(), n, n ? types.data() : nullptr);
    std::optional<QString> failure;
    lastState_.clear();
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        failure = ResultMessage(r, conn_);
        // The field points into the result, so it is copied into lastState_ before PQclear.
        const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        lastState_ = QString::fromLatin1(state ? state : "");
    }
    PQclear(r);
    // A prepared statement outlives ROLLBACK, and the next call reuses the name, so it must be
    // dropped. After a failed prepare the transaction is aborted and would refuse DEALLOCATE;
    // ROLLBACK works either way.
    if (!failure) Exec(conn_, "DEALLOCATE kaldo_statement");
    Exec(conn_, "ROLLBACK");
    return failure;
}

// Returns the operand of each LIKE that contains a named parameter and is not followed by ESCAPE
// ''. It works on text, not a parse tree, so literals and comments are neutralised first.
QStringList LikesWithoutEscape(const QString& sql) {
    // Comments go; a literal becomes 'x' (an empty one stays '').
    static const QRegularExpression oculto(QStringLiteral(R"('(?:[^']|'')*'|/\*.*?\*/|--[^\n]*)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString s;
    qsizetype ate = 0;
    for (auto m = oculto.globalMatch(sql); m.hasNext();) {
        const auto o = m.next();
        s += sql.mid(ate, o.capturedStart() - ate);
        // Length 2 means just the two quotes. Keeping '' distinct from 'x' lets the ESCAPE test
        // tell an empty escape from a real one.
        if (o.captured().startsWith(u'\'')) s += o.capturedLength() == 2 ? QStringLiteral("''") : QStringLiteral("'x'");
        else s += u' ';
        ate = o.capturedEnd();
    }
    s += sql.mid(ate);
    static const QRegularExpression like(QStringLiteral(R"(\blike\b)"), QRegularExpression::CaseInsensitiveOption);
    // The lookbehind keeps a cast such as ::text from counting as a parameter.
    static const QRegularExpression parametro(QStringLiteral(R"((?<![:\w]):[A-Za-z_])"));
    static const QRegularExpression escape(QStringLiteral(R"(^\s*escape\s*''(?!'))"), QRegularExpression::CaseInsensitiveOption);
    QStringList sem;
    const qsizetype n = s.size();
    auto brancos = [&](qsizetype i) {
        while (i < n && s[i].isSpace()) ++i;
        return i;
    };
    // One term: a parenthesised or called expression, or a word.
    auto termo = [&](qsizetype i) {
        // For upper(:p) this loop stops after upper, and the bracket count below carries on to the
        // matching parenthesis. If none matches, the term runs to the end of the text.
        while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u':' || s[i] == u'.' || s[i] == u'\'' ))
            ++i;
        const qsizetype j = brancos(i);
        if (j < n && s[j] == u'(') {
            int nivel = 0;
            for (i = j; i < n; ++i) {
                if (s[i] == u'(') ++nivel;
                else if (s[i] == u')' && --nivel == 0) return i + 1;
            }
        }
        return i;
    };
    for (auto m = like.globalMatch(s); m.hasNext();) {
        const auto achado = m.next();
        const qsizetype inicio = brancos(achado.capturedEnd());
        qsizetype fim = termo(inicio);
        // Extends the operand over concatenation: in LIKE :p || '%' ESCAPE '' it takes in :p ||
        // 'x', so the search for ESCAPE starts after the whole pattern.
        for (;;) {
            const qsizetype j = brancos(fim);
            if (j + 1 < n && s[j] == u'|' && s[j + 1] == u'|') fim = termo(brancos(j + 2));
            else break;
        }
        const QString operando = s.mid(inicio, fim - inicio);
        if (operando.contains(parametro) && !escape.match(s.mid(fim, 40)).hasMatch()) sem << operando.simplified();
    }
    return sem;
}

QStringList PrepareAll(Preparer& p, const std::vector<Statement>& list, const std::vector<Expected>& expected,
                       const QString& title) {
    const auto t0 = std::chrono::steady_clock::now();
    QStringList failures, skipped;
    QSet<QString> places;
    int prepared = 0, blank = 0;
    for (const Statement& s : list) {
        places.insert(s.where);
        if (vcl::SqlIsBlank(s.sql)) {
            ++blank;
            continue;
        }
        const QString label = s.where + u' ' + s.name;
        // Runs ahead of the skip tests, so a statement that is never prepared can still fail here,
        // and one statement can add several failures.
        for (const QString& l : LikesWithoutEscape(s.sql))
            failures << QStringLiteral("%1: LIKE %2 without ESCAPE ''").arg(label, l);
        if (!s.skip.isEmpty()) {
            skipped << QStringLiteral("%1: %2").arg(label, s.skip);
            continue;
        }
        QString kind, why;
        if (!Preparer::Preparable(s.sql, &kind, &why)) {
            skipped << QStringLiteral("%1: %2").arg(label, why);
            continue;
        }
        ++prepared;
        const std::optional<QString> failure = p.Prepare(Preparer::Translate(s.sql, s.paramCheck));
        if (!failure) continue;
        const auto known = std::find_if(expected.begin(), expected.end(), [&](const Expected& e) {
            // An Expected entry with an empty name covers every statement at its place.
            return s.where == QLatin1String(e.where) && (!*e.name || s.name == QLatin1String(e.name));
        });
        // A known failure is listed as skipped with its reason, though it also counts as prepared.
        if (known != expected.end()) skipped << QStringLiteral("%1: %2 (%3)").arg(label, QString::fromUtf8(known->reason), *failure);
        else failures << QStringLiteral("%1: %2").arg(label, *failure);
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    std::cout << title.toStdString() << ": " << list.size() << " statements of " << places.size() << " forms or units, "
              << prepared << " prepared, " << failures.size() << " failed, " << skipped.size() << " skipped, " << blank
              << " without a fixed text (set at run time), " << ms << " ms\n";
    for (const QString& s : skipped) std::cout << "  skipped: " << s.toStdString() << '\n';
    for (const QString& f : failures) std::cout << "  FAILED: " << f.toStdString() << '\n';
    return failures;
}

} // namespace kaldo::test
