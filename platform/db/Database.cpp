// The database session over libpq: connections, statement execution with
// parameter binding, transactions with statement-level rollback.
#include "platform/db/DBTables.h"
#include "platform/db/DBPrivate.h"
#include "platform/db/StatementRecord.h"

#include <atomic>
#include <list>
#include <mutex>
#include <unordered_map>

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <limits>
#include <string>

namespace vcl {

namespace {

// Opens, shares and closes libpq sessions and runs SQL on them. A statement's parameters become a
// Binding, and the statement then goes through a pipeline when it can be prepared or needs a
// savepoint, or through a plain call otherwise. Inside an open transaction the savepoint lets a
// failed statement be undone alone. Prepared statements are remembered in process-wide state keyed
// by the libpq handle, which single statements and batches share. Failures reach callers as
// exceptions that carry the SQLSTATE where there is one. Databases register themselves at
// construction so that they can be found by name.
std::vector<TDatabase*>& Registry() {
    static std::vector<TDatabase*> r;
    return r;
}

// Gives a null parameter a type from its declared field type when its value did not settle one. 0
// leaves the server to infer it.
Oid NullType(TFieldType t) {
    switch (t) {
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: return kNumeric;
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: return kInt4;
    case ftLargeint: return kInt8;
    case ftBoolean: return kBool;
    case ftDate: case ftDateTime: case ftTimeStamp: return kTimestamp;
    case ftTime: return kTime;
    case ftBlob: case ftGraphic: case ftBytes: case ftVarBytes: return kBytea;
    case ftMemo: case ftWideMemo: case ftFmtMemo: return kText;
    default: return 0;
    }
}

bool IsMemo(TFieldType t) { return t == ftMemo || t == ftWideMemo || t == ftFmtMemo; }

QString ResultField(const PGresult* r, int code) {
    const char* s = PQresultErrorField(r, code);
    return s ? QString::fromUtf8(s) : QString();
}

// A null result means libpq had nothing from the server, so the text comes from the connection and
// the state is 08006. The strings are copied into the exception, so the caller's guard may clear
// the result while the stack unwinds.
[[noreturn]] void ThrowResult(const PGresult* r, PGconn* conn) {
    if (!r) {
        const QString m = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        throw EDBEngineError(m.isEmpty() ? QStringLiteral("Connection to the database lost") : m, QStringLiteral("08006"));
    }
    QString msg = ResultField(r, PG_DIAG_MESSAGE_PRIMARY);
    if (msg.isEmpty()) msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    throw EDBEngineError(msg, ResultField(r, PG_DIAG_SQLSTATE), ResultField(r, PG_DIAG_MESSAGE_DETAIL),
                         ResultField(r, PG_DIAG_MESSAGE_HINT), ResultField(r, PG_DIAG_CONTEXT));
}

// An empty query, or a pipeline step skipped after an earlier error, has another status and so
// counts as failed.
bool ResultOk(const PGresult* r) {
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

// Parameter values in libpq's form.
struct Binding {
    // The five vectors run in parallel, one entry per placeholder. The bytes in data own the
    // storage that values points into, so values is filled by Finish, after the last Add.
    std::vector<Oid> types;
    std::vector<QByteArray> data;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;

    // The value's run-time type picks the text form and the type sent; the declared type matters
    // for memos, times and nulls.
    void Add(const TParam& p) {
        Oid type = 0;
        QByteArray bytes;
        bool isNull = p.IsNull();
        int format = 0;
        if (!isNull) {
            const Variant& v = p.Value();
            switch (v.typeId()) {
            case QMetaType::QString: {
                const QString s = v.toString();
                // Oracle stores '' as NULL.
                if (s.isEmpty()) isNull = true;
                else bytes = s.toUtf8();
                // Type 0 lets the server infer the type from the placeholder's context, so the
                // text '5' can be compared with an integer column.
                type = IsMemo(p.DataType()) ? kText : 0;
                break;
            }
            case QMetaType::Double: case QMetaType::Float: {
                const double d = v.toDouble();
                if (std::isnan(d)) bytes = "NaN";
                else if (std::isinf(d)) bytes = d > 0 ? "Infinity" : "-Infinity";
                else {
                    char buf[40];
                    // Writes the shortest text that reads back as the same double, free of the
                    // locale: 0.1 goes as 0.1. Such text takes about 24 characters at most, so the
                    // buffer suffices.
                    auto r = std::to_chars(buf, buf + sizeof buf, d);
                    bytes = QByteArray(buf, static_cast<qsizetype>(r.ptr - buf));
                }
                type = kNumeric;
                break;
            }
            case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::UInt:
            case QMetaType::LongLong: case QMetaType::Long: case QMetaType::ULong: case QMetaType::ULongLong: {
                const long long i = v.toLongLong();
                bytes = QByteArray::number(i);
                // The value decides the width, not the declared type: 5 goes as kInt4 and
                // 3000000000 as kInt8. The type is part of the prepared statement's key, so these
                // two make separate entries.
                type = (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) ? kInt4 : kInt8;
                break;
            }
            case QMetaType::Bool:
                bytes = v.toBool() ? "t" : "f";
                type = kBool;
                break;
            case QMetaType::QDateTime: {
                const QDateTime dt = v.toDateTime();
                if (p.DataType() == ftTime) {
                    bytes = dt.time().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
                    type = kTime;
                } else {
                    bytes = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
                    type = kTimestamp;
                }
                break;
            }
            case QMetaType::QDate:
                bytes = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
                // The text has no time part, which the server reads as midnight.
                type = kTimestamp;
                break;
            case QMetaType::QTime:
                bytes = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
                type = kTime;
                break;
            case QMetaType::QByteArray:
                bytes = v.toByteArray();
                if (bytes.isEmpty()) isNull = true;
                type = IsMemo(p.DataType()) ? kText : kBytea;
                // Format 1 is libpq's binary form: the bytes travel raw, without escaping, and
                // their length comes from lengths. Memo bytes go as text.
                format = type == kBytea ? 1 : 0;
                break;
            default:
                bytes = VarToStr(v).toUtf8();
                if (bytes.isEmpty()) isNull = true;
                break;
            }
        }
        // A type already chosen from the value wins: an empty byte array stays kBytea. An empty
        // string for an ftInteger parameter has type 0 here and becomes kInt4. The null QByteArray
        // pushed is what Finish recognises.
        if (isNull) {
            types.push_back(type ? type : NullType(p.DataType()));
            data.emplace_back();
            formats.push_back(0);
            return;
        }
        types.push_back(type);
        data.push_back(std::move(bytes));
        formats.push_back(format);
    }
    // libpq knows a null by a null pointer, while constData on a null QByteArray points at an
    // empty string, so nulls are turned into nullptr here.
    void Finish() {
        values.clear();
        lengths.clear();
        for (size_t i = 0; i < data.size(); ++i) {
            const bool null = data[i].isNull();
            values.push_back(null ? nullptr : data[i].constData());
            lengths.push_back(null ? 0 : static_cast<int>(data[i].size()));
        }
    }
};

// Makes one entry per placeholder, so a parameter named twice in the SQL is sent twice. A slot
// holds the parameter's index together with the kNullTestSlot flag, which is masked off to get the
// index.
Binding Bind(const TParams* params, const std::vector<int>& paramIndex) {
    Binding b;
    for (int slot : paramIndex) {
        const int idx = slot & ~kNullTestSlot;
        if (!params || slot < 0 || idx >= params->Count()) throw EDatabaseError(QStringLiteral("Parameter missing"));
        b.Add(params->Items(idx));
        // In a bare null test such as $1 IS NULL nothing tells the server the type, and it would
        // refuse the statement; kText settles it.
        if ((slot & kNullTestSlot) && b.types.back() == 0) b.types.back() = kText;
    }
    b.Finish();
    return b;
}

// These words must run without a savepoint around them: a COMMIT between SAVEPOINT and RELEASE
// would end the transaction and leave nothing to release. The comparison is exact, so the keyword
// must come in upper case.
bool IsTransactionControl(const QString& kw) {
    static const char* words[] = {"BEGIN", "START", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE", "ABORT", "PREPARE"};
    for (const char* w : words)
        if (kw == QLatin1String(w)) return true;
    return false;
}

const char kSavepoint[] = "SAVEPOINT kaldo_stmt";
const char kRelease[] = "RELEASE SAVEPOINT kaldo_stmt";
// ROLLBACK TO keeps the savepoint itself, so it is released as well; otherwise each failure would
// leave one more open in the transaction.
const char kUndo[] = "ROLLBACK TO SAVEPOINT kaldo_stmt; RELEASE SAVEPOINT kaldo_stmt";

// Typed values reach the SQL quoted by doubling quotes (the search dialogs):
// with standard_conforming_strings off a backslash would escape that quote.
void CheckConformingStrings(PGconn* c) {
    // A session that does not report the setting is refused like one that has it off.
    const char* v = PQparameterStatus(c, "standard_conforming_strings");
    if (v && std::strcmp(v, "on") == 0) return;
    throw EDatabaseError(QStringLiteral("O servidor de banco de dados está com standard_conforming_strings "
                                        "desligado; a biblioteca exige o valor on."));
}

// The statements a session has prepared, most recently used first. Keyed by
// the libpq handle and the server process behind it, so a handle shared by
// several TDatabase objects shares one set, and a handle libpq reuses for a
// new session starts empty. Names are unique in the process: a set cleared
// while its session lives never meets a name it already used.
struct PreparedSet {
    struct Entry {
        QByteArray key, name;
    };
    int pid = 0;
    // A list, because byKey holds iterators into it: they stay valid when an entry moves to the
    // front or others are removed.
    std::list<Entry> used;
    QHash<QByteArray, std::list<Entry>::iterator> byKey;
    // Evicted statements still on the server: deallocated with the next
    // statement run outside a transaction.
    std::vector<QByteArray> toDrop;
};

constexpr size_t kPreparedPerSession = 256;
// Guards the map, not the sets inside it. References to a set outlive the lock, and an
// unordered_map keeps them valid when it grows. A set is used by whoever uses its connection,
// which libpq allows one thread at a time.
std::mutex g_preparedMutex;
std::unordered_map<PGconn*, PreparedSet> g_prepared;
std::atomic<long long> g_preparedNames{0};

PreparedSet& PreparedFor(PGconn* c) {
    std::lock_guard<std::mutex> lock(g_preparedMutex);
    PreparedSet& set = g_prepared[c];
    const int pid = PQbackendPID(c);
    // The list and the hash are replaced together, as the hash's iterators mean nothing without
    // the list.
    if (set.pid != pid) set = PreparedSet{pid, {}, {}, {}};
    return set;
}

// References from PreparedFor dangle after this, so code that holds one must leave without
// touching it again.
void ForgetPrepared(PGconn* c) {
    std::lock_guard<std::mutex> lock(g_preparedMutex);
    g_prepared.erase(c);
}

// Statements the server plans; utility and transaction texts run as they are.
bool Plannable(const QString& keyword) {
    return keyword == u"SELECT" || keyword == u"INSERT" || keyword == u"UPDATE" || keyword == u"DELETE" ||
           keyword == u"WITH" || keyword == u"VALUES";
}

// A prepared statement the server no longer takes as it is: its plan's
// result changed under a schema change, or the session lost it.
bool PreparedStale(const PGresult* r) {
    const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    if (!state) return false;
    // 26000 says that the session has no statement of that name.
    if (std::strcmp(state, "26000") == 0) return true;
    const char* msg = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    // 0A000 covers many unsupported features, so the message must match too.
    return std::strcmp(state, "0A000") == 0 && msg && std::strstr(msg, "cached plan must not change result type");
}

} // namespace

TDatabase::Result::~Result() { PQclear(res); }

// PQcmdTuples gives an empty string for commands that count no rows; that becomes 0.
int TDatabase::Result::RowsAffected() const {
    const char* t = PQcmdTuples(res);
    return t && *t ? std::atoi(t) : 0;
}

// An empty name finds nothing, though unnamed databases are registered too. Of two with the same
// name, the one created first is returned.
TDatabase* FindDatabase(const QString& name) {
    if (name.isEmpty()) return nullptr;
    for (TDatabase* d : Registry())
        if (d->DatabaseName().compare(name, Qt::CaseInsensitive) == 0) return d;
    return nullptr;
}

TDatabase* DatabaseByName(const QString& name) {
    if (TDatabase* d = FindDatabase(name)) return d;
    throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(name));
}

TDatabase::TDatabase(TComponent* owner) : TComponent(owner) { Registry().push_back(this); }

TDatabase::~TDatabase() {
    // The handlers and datasets that Close runs may throw, and an exception leaving a destructor
    // ends the program.
    try {
        Close();
    } catch (...) {
    }
    // Walks a copy, since a query may unregister itself during the call and change datasets_.
    for (TQuery* q : std::vector<TQuery*>(datasets_)) q->DatabaseGone(this);
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void TDatabase::SetDatabaseName(const QString& n) {
    // A change of letter case alone is let through while connected, because lookups ignore case.
    if (n.compare(databaseName_, Qt::CaseInsensitive) != 0 && Connected())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    databaseName_ = n;
}

QStringList TDatabase::Params() const { return params_; }

// The password is taken out of the lines, so Params does not hand it back. It is cleared first: a
// list without a PASSWORD line leaves none. Its value is not trimmed, as spaces can belong to it.
void TDatabase::SetParams(const QStringList& lines) {
    params_.clear();
    password_.clear();
    for (const QString& l : lines) {
        const qsizetype eq = l.indexOf(u'=');
        if (eq >= 0 && l.left(eq).trimmed().compare(QStringLiteral("PASSWORD"), Qt::CaseInsensitive) == 0) {
            password_ = l.mid(eq + 1);
            continue;
        }
        params_ << l;
    }
}

QString TDatabase::ParamValue(const QString& name) const {
    for (const QString& l : params_) {
        // The split is at the first equals sign, so SERVER NAME=host=a dbname=b gives host=a
        // dbname=b. With repeated names the first line wins.
        const qsizetype eq = l.indexOf(u'=');
        if (eq >= 0 && l.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return l.mid(eq + 1);
    }
    return QString();
}

void TDatabase::SetParamValue(const QString& name, const QString& value) {
    if (name.trimmed().compare(QStringLiteral("PASSWORD"), Qt::CaseInsensitive) == 0) {
        password_ = value;
        return;
    }
    for (QString& l : params_) {
        const qsizetype eq = l.indexOf(u'=');
        if (eq >= 0 && l.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            l = l.left(eq + 1) + value;
            return;
        }
    }
    params_ << name + u'=' + value;
}

bool TDatabase::Connected() const { return conn_ != nullptr; }

void TDatabase::SetConnected(bool v) {
    if (v) Open();
    else Close();
}

void TDatabase::Open() {
    if (conn_) return;
    ConnectOwn();
}

void TDatabase::ConnectOwn() {
    if (BeforeConnect) {
        // Runs a copy, so a handler that replaces or clears BeforeConnect does not destroy the
        // function being executed.
        auto h = BeforeConnect;
        h(this);
    }
    std::vector<std::string> keys, vals;
    // Empty values are left out, which lets libpq fall back on its own defaults for them.
    auto add = [&](const char* k, const QString& v) {
        if (v.isEmpty()) return;
        keys.emplace_back(k);
        vals.push_back(v.toStdString());
    };
    // Stops before any connection is tried; otherwise libpq could look for a password elsewhere.
    // The state is the one a server gives for a wrong password.
    if (typedLogin_ && password_.isEmpty())
        throw EDBEngineError(QStringLiteral("A second login needs its password"), QStringLiteral("28P01"));
    const QString server = ParamValue(QStringLiteral("SERVER NAME")).trimmed();
    if (!baseOptions_.empty()) {
        for (const auto& [k, v] : baseOptions_) {
            keys.push_back(k);
            vals.push_back(v);
        }
    } else if (server.contains(u'=') || server.startsWith(QStringLiteral("postgres://")) ||
        server.startsWith(QStringLiteral("postgresql://"))) {
        // A connection string: libpq expands the first dbname entry.
        add("dbname", server);
    } else if (!server.isEmpty()) {
        // For db1:5433/sales this yields host db1, port 5433 and dbname sales. A leading slash
        // marks a socket directory, which is passed whole.
        QString host = server, db;
        if (!server.startsWith(u'/')) {
            const qsizetype slash = server.indexOf(u'/');
            if (slash >= 0) {
                host = server.left(slash);
                db = server.mid(slash + 1);
            }
            const qsizetype colon = host.lastIndexOf(u':');
            if (colon > 0) {
                add("port", host.mid(colon + 1));
                host = host.left(colon);
            }
        }
        add("host", host);
        add("dbname", db);
    }
    // When a key is repeated libpq takes the last value, so a PORT or DATABASE NAME line overrides
    // what SERVER NAME contained.
    if (baseOptions_.empty()) {
        add("port", ParamValue(QStringLiteral("PORT")).trimmed());
        add("dbname", ParamValue(QStringLiteral("DATABASE NAME")).trimmed());
    }
    add("user", ParamValue(QStringLiteral("USER NAME")).trimmed());
    add("password", password_);
    // Never a stored password for a login that must prove the typed one.
    if (typedLogin_) add("passfile", QStringLiteral("/dev/null"));
    add("fallback_application_name", QStringLiteral("kaldo"));
    add("client_encoding", QStringLiteral("UTF8"));
    std::vector<const char*> k, v;
    // The pointers are taken only now: while the vectors were growing, their strings could still
    // move.
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].c_str());
        v.push_back(vals[i].c_str());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    // Options copied from a live session are plain values, never a connection string.
    PGconn* c = PQconnectdbParams(k.data(), v.data(), baseOptions_.empty() ? 1 : 0);
    if (PQstatus(c) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the connection and its message. The empty check
        // below matters because replacing an empty string would put stars between all the
        // characters.
        QString m = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        // libpq does not quote a password it was given apart, but a
        // connection string in SERVER NAME may carry one.
        if (!password_.isEmpty()) m.replace(password_, QStringLiteral("********"));
        // The text after the key is dropped with the value, since nothing certain marks the
        // value's end.
        const qsizetype pw = m.indexOf(QStringLiteral("password="), 0, Qt::CaseInsensitive);
        if (pw >= 0) m = m.left(pw) + QStringLiteral("password=********");
        throw EDBEngineError(m, QStringLiteral("08001"));
    }
    try {
        CheckConformingStrings(c);
    } catch (...) {
        PQfinish(c);
        throw;
    }
    // Set before AfterConnect runs, so that the handler can execute statements on the new session.
    conn_ = c;
    ownsConn_ = true;
    if (AfterConnect) {
        try {
            auto h = AfterConnect;
            h(this);
        } catch (...) {
            // A session without its set-up is not to be used.
            Disconnect();
            throw;
        }
    }
}

// Attaches a session that somebody else opened and will finish; null just detaches. The old
// session is closed before the new one is checked, so a refused handle leaves the database closed.
void TDatabase::SetHandle(PGconn* conn) {
    if (conn == conn_) return;
    Close();
    if (conn) CheckConformingStrings(conn);
    conn_ = conn;
    ownsConn_ = false;
}

void TDatabase::CloseDataSets() {
    // Closing a query may change datasets_, hence the copy.
    for (TQuery* q : std::vector<TQuery*>(datasets_)) q->Close();
}

// Datasets close and BeforeDisconnect runs while the session is still usable. If either throws,
// the database stays connected.
void TDatabase::Disconnect() {
    if (!conn_) return;
    CloseDataSets();
    if (BeforeDisconnect) {
        auto h = BeforeDisconnect;
        h(this);
    }
    if (ownsConn_) {
        // Forgotten before the handle is freed, because a later connection may get the same
        // address. For a borrowed handle the set stays, as its session lives on.
        ForgetPrepared(conn_);
        PQfinish(conn_);
    }
    // Cleared before AfterDisconnect, so the handler finds the database closed and may open it
    // again.
    conn_ = nullptr;
    ownsConn_ = false;
    if (AfterDisconnect) {
        auto h = AfterDisconnect;
        h(this);
    }
}

void TDatabase::Close() { Disconnect(); }

void TDatabase::RegisterDataSet(TQuery* q) {
    if (std::find(datasets_.begin(), datasets_.end(), q) == datasets_.end()) datasets_.push_back(q);
}

void TDatabase::UnregisterDataSet(TQuery* q) { datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), q), datasets_.end()); }

std::unique_ptr<TDatabase> TDatabase::ConnectAs(const QString& userName, const QString& password, bool runAfterConnect) const {
    return ConnectWith(userName, password, runAfterConnect, true);
}

std::unique_ptr<TDatabase> TDatabase::ConnectWith(const QString& userName, const QString& password, bool runAfterConnect,
                                                   bool typedLogin, const QString& name) const {
    QStringList lines;
    for (const QString& l : params_) {
        // The old user line is dropped because ParamValue returns the first match, which would
        // hide the new one added at the end. A line without an equals sign is compared whole.
        const QString key = l.left(l.indexOf(u'=')).trimmed();
        if (key.compare(QStringLiteral("USER NAME"), Qt::CaseInsensitive) == 0) continue;
        lines << l;
    }
    auto db = std::make_unique<TDatabase>();
    db->SetDatabaseName(name);
    if (conn_) {
        // The session's own options (server, database, TLS, ...); another
        // login takes none of its credentials, the same login keeps them.
        if (PQconninfoOption* opts = PQconninfo(conn_)) {
            for (PQconninfoOption* o = opts; o->keyword; ++o) {
                if (!o->val || !*o->val) continue;
                const std::string k = o->keyword;
                if (k == "user" || k == "service" || (typedLogin && (k == "password" || k == "passfile"))) continue;
                db->baseOptions_.emplace_back(k, o->val);
            }
            PQconninfoFree(opts);
        }
        if (ParamValue(QStringLiteral("SERVER NAME")).trimmed().isEmpty()) {
            // Attached to the host's session: readers of Params see its server.
            lines << QStringLiteral("SERVER NAME=") + QString::fromUtf8(PQhost(conn_));
            if (ParamValue(QStringLiteral("PORT")).isEmpty()) lines << QStringLiteral("PORT=") + QString::fromUtf8(PQport(conn_));
            if (ParamValue(QStringLiteral("DATABASE NAME")).isEmpty())
                lines << QStringLiteral("DATABASE NAME=") + QString::fromUtf8(PQdb(conn_));
        }
    }
    lines << QStringLiteral("USER NAME=") + userName;
    db->SetParams(lines);
    // Must follow SetParams, which clears the password.
    db->password_ = password;
    db->typedLogin_ = typedLogin;
    db->SetLoginPrompt(false);
    if (runAfterConnect) db->AfterConnect = AfterConnect;
    db->Open();
    return db;
}

std::unique_ptr<TDatabase> TDatabase::ConnectAsSame(bool runAfterConnect, const QString& name) const {
    QString user = ParamValue(QStringLiteral("USER NAME"));
    if (user.trimmed().isEmpty() && conn_) user = QString::fromUtf8(PQuser(conn_));
    // If password_ is empty, as it may be on an attached session, the password among the options
    // copied from the live session is the one used.
    return ConnectWith(user, password_, runAfterConnect, false, name);
}

bool TDatabase::UsedPassword() const { return conn_ && PQconnectionUsedPassword(conn_) == 1; }

void TDatabase::CheckConnected() const {
    if (!conn_) throw EDatabaseError(QStringLiteral("Database '%1' is not connected").arg(databaseName_));
}

// ---------------------------------------------------------------- execution
namespace {
std::atomic<long long> g_roundTrips{0};
}

long long DatabaseRoundTrips() { return g_roundTrips.load(); }

// PQexec takes several statements in one string, which CommitPoint and RunReadOnly rely on to save
// round trips. It carries no parameters.
void TDatabase::ExecDirect(const QByteArray& sql) {
    CheckConnected();
    ++g_roundTrips;
    PGresult* r = PQexec(conn_, sql.constData());
    if (!r || !ResultOk(r)) {
        struct Free { PGresult* r; ~Free() { PQclear(r); } } f{r};
        ThrowResult(r, conn_);
    }
    PQclear(r);
}

// Sends savepoint, parse, statement and release together and then reads the results back in that
// order. After an error the server skips the steps up to the next sync, so the later steps of the
// group do not run. On failure the savepoint is undone before the exception leaves, and the outer
// transaction stays usable. The caller must be in a healthy transaction when underSavepoint is
// set.
std::shared_ptr<TDatabase::Result> TDatabase::RunPipeline(const QByteArray& sql, int n, const unsigned* types,
                                                          const char* const* values, const int* lengths,
                                                          const int* formats, bool underSavepoint, bool prepare) {
    PreparedSet* set = prepare ? &PreparedFor(conn_) : nullptr;
    QByteArray key, name;
    // Goes round twice at most: a retry happens only on attempt 0, after a remembered statement
    // proved stale.
    for (int attempt = 0;; ++attempt) {
        bool parse = false;
        if (set) {
            key = sql;
            // The key is the SQL, a zero byte and the type ids. The same text with other parameter
            // types is another statement to the server and must not share a name.
            key.append('\0').append(reinterpret_cast<const char*>(types), n * static_cast<qsizetype>(sizeof *types));
            auto it = set->byKey.find(key);
            if (it != set->byKey.end()) {
                // Moves the entry to the front without copying it, so the iterator in the hash
                // stays good.
                set->used.splice(set->used.begin(), set->used, it.value());
                name = it.value()->name;
            } else {
                name = "kaldo_s" + QByteArray::number(++g_preparedNames);
                parse = true;
            }
        }
        // Deallocations ride along only outside a transaction, after the
        // statement's own sync: one that failed could then spoil nothing.
        std::vector<QByteArray> drops;
        if (set && !underSavepoint && PQtransactionStatus(conn_) == PQTRANS_IDLE) drops.swap(set->toDrop);

        if (!PQenterPipelineMode(conn_)) ThrowResult(nullptr, conn_);
        ++g_roundTrips;
        // Positions in the order of sending, with -1 for a step left out. With a savepoint and a
        // parse they are 0, 1, 2 and 3, and dropsAt is 4.
        int savepointAt = -1, parseAt = -1, stmtAt, releaseAt = -1, count = 0;
        bool sent = true;
        if (underSavepoint) {
            savepointAt = count++;
            // Pipeline mode refuses PQexec, so even this fixed text goes through the parameter
            // call.
            sent = PQsendQueryParams(conn_, kSavepoint, 0, nullptr, nullptr, nullptr, nullptr, 0);
        }
        if (sent && parse) {
            parseAt = count++;
            sent = PQsendPrepare(conn_, name.constData(), sql.constData(), n, types);
        }
        stmtAt = count++;
        if (sent)
            sent = set ? PQsendQueryPrepared(conn_, name.constData(), n, values, lengths, formats, 0)
                       : PQsendQueryParams(conn_, sql.constData(), n, types, values, lengths, formats, 0);
        if (sent && underSavepoint) {
            releaseAt = count++;
            sent = PQsendQueryParams(conn_, kRelease, 0, nullptr, nullptr, nullptr, nullptr, 0);
        }
        const int dropsAt = count;
        // Ends the statement's own group. The DEALLOCATEs that follow have a second sync, so the
        // statement has committed before they run.
        if (sent) sent = PQpipelineSync(conn_);
        for (size_t i = 0; sent && i < drops.size(); ++i) {
            const QByteArray d = "DEALLOCATE " + drops[i];
            sent = PQsendQueryParams(conn_, d.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
            ++count;
        }
        if (sent && !drops.empty()) sent = PQpipelineSync(conn_);
        if (sent) PQflush(conn_);
        if (underSavepoint) ++savepoints_;

        std::vector<PGresult*> results(static_cast<size_t>(count), nullptr);
        // Clears what is left in results on every way out, including exceptions and the retry. A
        // result that is handed out is set to null first.
        struct Free {
            std::vector<PGresult*>& r;
            ~Free() { for (PGresult* x : r) PQclear(x); }
        } free{results};
        bool broken = !sent;
        // A sync result stands alone, with no null after it, so it is read by one call and not by
        // the loop below.
        auto readSync = [&] {
            PGresult* sync = PQgetResult(conn_);
            if (!sync || PQresultStatus(sync) != PGRES_PIPELINE_SYNC) broken = true;
            PQclear(sync);
        };
        for (int i = 0; i < count && !broken; ++i) {
            PGresult* r;
            // A null ends the results of one step. The first result is kept under the step's
            // position and further ones are cleared.
            while ((r = PQgetResult(conn_)) != nullptr) {
                if (!results[i]) results[i] = r;
                else PQclear(r);
            }
            if (!results[i]) broken = true;
            if (i + 1 == dropsAt && !broken) readSync();
        }
        if (!drops.empty() && !broken) readSync();
        // Must come before the undo below, as PQexec does not work in pipeline mode.
        PQexitPipelineMode(conn_);
        if (broken) {
            // It is unknown which steps reached the server, so the whole set is dropped. set
            // dangles from here, and the next line throws.
            if (set) ForgetPrepared(conn_);
            ThrowResult(nullptr, conn_);
        }
        // Without a savepoint there is nothing to undo, so this failure is raised directly.
        if (savepointAt >= 0 && !ResultOk(results[savepointAt])) ThrowResult(results[savepointAt], conn_);
        // A statement parsed stays on the server though it failed to run.
        if (parse && ResultOk(results[parseAt])) {
            set->used.push_front({key, name});
            set->byKey.insert(key, set->used.begin());
            // The 257th entry pushes out the least recently used one. Its key is removed from the
            // hash before pop_back destroys the entry that holds it.
            if (set->used.size() > kPreparedPerSession) {
                set->toDrop.push_back(set->used.back().name);
                set->byKey.remove(set->used.back().key);
                set->used.pop_back();
            }
        }
        const PGresult* failed = nullptr;
        // The parse is looked at first: when it fails, the statement is merely reported as skipped
        // and carries no error of its own.
        if (parseAt >= 0 && !ResultOk(results[parseAt])) failed = results[parseAt];
        else if (!ResultOk(results[stmtAt])) failed = results[stmtAt];
        if (failed) {
            // Undo the failed statement alone; the transaction goes on.
            if (underSavepoint) {
                ++g_roundTrips;
                PGresult* u = PQexec(conn_, kUndo);
                PQclear(u);
            }
            if (set && !parse && attempt == 0 && PreparedStale(failed)) {
                // Prepared again once, under a new name; the old one goes.
                auto it = set->byKey.find(key);
                if (it != set->byKey.end()) {
                    // With 26000 the server has no such statement, so there is nothing to
                    // deallocate. In the other case the old plan is still there and is queued.
                    if (std::strcmp(PQresultErrorField(failed, PG_DIAG_SQLSTATE), "26000") != 0)
                        set->toDrop.push_back(it.value()->name);
                    set->used.erase(it.value());
                    set->byKey.erase(it);
                }
                continue;
            }
            ThrowResult(failed, conn_);
        }
        if (releaseAt >= 0 && !ResultOk(results[releaseAt])) ThrowResult(results[releaseAt], conn_);
        auto out = std::make_shared<Result>(results[stmtAt]);
        // The shared Result owns it now; without this the guard would clear it a second time.
        results[stmtAt] = nullptr;
        return out;
    }
}

// Wraps RunStatement to record each outcome as ok, the SQLSTATE, or error when there is none, such
// as for a missing parameter. The exception itself goes on unchanged.
std::shared_ptr<TDatabase::Result> TDatabase::Run(const QByteArray& sql, const TParams* params, const std::vector<int>& paramIndex) {
    if (!StatementRecordOn()) return RunStatement(sql, params, paramIndex);
    try {
        auto r = RunStatement(sql, params, paramIndex);
        RecordStatement(sql, paramIndex, QStringLiteral("ok"));
        return r;
    } catch (const EDBEngineError& e) {
        RecordStatement(sql, paramIndex, e.SqlState().isEmpty() ? QStringLiteral("error") : e.SqlState());
        throw;
    } catch (...) {
        RecordStatement(sql, paramIndex, QStringLiteral("error"));
        throw;
    }
}

std::shared_ptr<TDatabase::Result> TDatabase::RunStatement(const QByteArray& sql, const TParams* params,
                                                           const std::vector<int>& paramIndex) {
    CheckConnected();
    // Screens write typed text into SQL as literals with their quotes
    // doubled; that is safe only while backslashes are plain characters.
    const char* standard = PQparameterStatus(conn_, "standard_conforming_strings");
    // Looked at for every statement, since a SET can change it in mid-session. libpq keeps the
    // reported value, so this costs no round trip.
    if (!standard || std::strcmp(standard, "on") != 0)
        throw EDatabaseError(QStringLiteral("standard_conforming_strings is off: statements are refused on this session"));
    Binding b = Bind(params, paramIndex);
    const int n = static_cast<int>(paramIndex.size());
    const QString keyword = FirstKeyword(QString::fromUtf8(sql.left(4096)));
    bool startedForLock = false;
    // The server accepts LOCK TABLE only inside a transaction. The one started here stays open
    // after success, because ending it would drop the lock; the caller must commit or roll back.
    // If the statement fails, the handler below rolls it back.
    if (keyword == u"LOCK" && !InTransaction()) {
        StartTransaction();
        startedForLock = true;
    }
    try {
        // Read after the possible StartTransaction, so that a LOCK runs under a savepoint like
        // other statements in a transaction.
        const PGTransactionStatusType status = PQtransactionStatus(conn_);
        // Inside a failed transaction the server parses nothing: the
        // statement goes as it is, to be refused as before.
        const bool prepare = status != PQTRANS_INERROR && Plannable(keyword) &&
                             SqlIsOneStatement(QString::fromUtf8(sql));
        if (status == PQTRANS_INTRANS && !IsTransactionControl(keyword))
            return RunPipeline(sql, n, b.types.data(), b.values.data(), b.lengths.data(), b.formats.data(), true, prepare);
        if (prepare)
            return RunPipeline(sql, n, b.types.data(), b.values.data(), b.lengths.data(), b.formats.data(), false, true);
        // Reached by statements in a failed transaction, by transaction control, and outside a
        // transaction by texts that are not prepared.
        ++g_roundTrips;
        PGresult* r = PQexecParams(conn_, sql.constData(), n, b.types.data(), b.values.data(), b.lengths.data(),
                                   b.formats.data(), 0);
        if (!r || !ResultOk(r)) {
            struct Free { PGresult* r; ~Free() { PQclear(r); } } f{r};
            ThrowResult(r, conn_);
        }
        return std::make_shared<Result>(r);
    } catch (...) {
        if (startedForLock && InTransaction()) {
            PGresult* r = PQexec(conn_, "ROLLBACK");
            PQclear(r);
        }
        throw;
    }
}

// Runs the statement in a read-only scope that is rolled back afterwards, on success as well. The
// rows are already in client memory by then, so the result outlives the rollback.
std::shared_ptr<TDatabase::Result> TDatabase::RunReadOnly(const QByteArray& sql, const TParams* params,
                                                           const std::vector<int>& paramIndex, int timeoutMs) {
    CheckConnected();
    // At least 1, because a statement_timeout of 0 means no limit.
    const QByteArray timeout = QByteArray::number(std::max(1, timeoutMs));
    // When idle a transaction is opened for this call. Otherwise a savepoint inside the caller's
    // transaction confines the settings, and rolling back to it restores them.
    const bool own = PQtransactionStatus(conn_) == PQTRANS_IDLE;
    if (own)
        ExecDirect("BEGIN TRANSACTION READ ONLY; SET LOCAL statement_timeout = " + timeout);
    else
        ExecDirect("SAVEPOINT kaldo_leitura; SET LOCAL transaction_read_only = on; SET LOCAL statement_timeout = " +
                   timeout);
    auto end = [&] {
        // The result is not examined, so an error from the statement itself is the one the caller
        // sees.
        PGresult* r = PQexec(conn_, own ? "ROLLBACK" : "ROLLBACK TO SAVEPOINT kaldo_leitura; RELEASE SAVEPOINT kaldo_leitura");
        PQclear(r);
    };
    std::shared_ptr<Result> out;
    try {
        out = Run(sql, params, paramIndex);
    } catch (...) {
        end();
        throw;
    }
    end();
    return out;
}

// Matches the SQL's named parameters to the given ones, ignoring case. With null params a text
// without placeholders still runs, and one with placeholders throws.
int TDatabase::Execute(const QString& sql, const TParams* params) {
    const ParsedSql p = ParseParams(sql);
    std::vector<int> index;
    for (int slot : p.slot) {
        const QString& name = p.names[slot & ~kNullTestSlot];
        int found = -1;
        // Does not stop at the first match, so of two parameters with one name the last is used.
        for (int i = 0; params && i < params->Count(); ++i)
            if (params->Items(i).Name().compare(name, Qt::CaseInsensitive) == 0) found = i;
        if (found < 0) throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
        // The null-test flag is carried over to the new index, because Bind needs it to choose a
        // type.
        index.push_back(found | (slot & kNullTestSlot));
    }
    return Run(p.text, params, index)->RowsAffected();
}

// ---------------------------------------------------------------- batches
struct TStatementBatch::Item {
    QByteArray sql;
    std::vector<int> paramIndex;
    // Holds the values as they were when the statement was added, so the caller can change its
    // parameters and add the next one before Run.
    Binding binding;
    bool prepare;
};

TStatementBatch::TStatementBatch(TDatabase* db) : db_(db) {}
TStatementBatch::~TStatementBatch() = default;

void TStatementBatch::Add(const QByteArray& sql, const TParams* params, const std::vector<int>& paramIndex) {
    const QString text = QString::fromUtf8(sql);
    // Transaction control inside the batch would break the savepoints placed around each
    // statement, so it is refused here, before anything is sent.
    if (!Plannable(FirstKeyword(text.left(4096))))
        throw EDatabaseError(QStringLiteral("Only SELECT, INSERT, UPDATE, DELETE, WITH and VALUES statements are batched"));
    items_.push_back(Item{sql, paramIndex, Bind(params, paramIndex), SqlIsOneStatement(text)});
}

int TStatementBatch::Count() const { return static_cast<int>(items_.size()); }
// Statements are numbered from 0 in the order they were added. Results exist only after Run; an
// index beyond them throws out_of_range.
int TStatementBatch::RowsAffected(int i) const { return results_.at(static_cast<size_t>(i))->RowsAffected(); }
QString TStatementBatch::Text(int i, int row, const QString& column) const {
    const PGresult* r = results_.at(static_cast<size_t>(i))->res;
    // PQfnumber folds an unquoted name to lower case, so Total finds a column named total.
    const int c = PQfnumber(r, column.toUtf8().constData());
    if (c < 0) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(column));
    // A null value and a row past the end both give a null string.
    return row < PQntuples(r) && !PQgetisnull(r, row, c) ? QString::fromUtf8(PQgetvalue(r, row, c)) : QString();
}

int TStatementBatch::RecordCount(int i) const { return PQntuples(results_.at(static_cast<size_t>(i))->res); }

// Inside a transaction it sends the whole batch in one pipeline with a savepoint around each
// statement. If one fails, those before it keep their effect and their results, those after it
// have not run, and the exception is raised.
void TStatementBatch::Run() {
    std::vector<Item> items;
    // The queue is emptied first, so the batch can be filled again even when this run throws.
    items.swap(items_);
    results_.clear();
    db_->CheckConnected();
    PGconn* conn = db_->conn_;
    const char* standard = PQparameterStatus(conn, "standard_conforming_strings");
    if (!standard || std::strcmp(standard, "on") != 0)
        throw EDatabaseError(QStringLiteral("standard_conforming_strings is off: statements are refused on this session"));
    auto runOne = [&](Item& it, bool underSavepoint) {
        auto go = [&] {
            Binding& b = it.binding;
            return db_->RunPipeline(it.sql, static_cast<int>(b.values.size()), b.types.data(), b.values.data(),
                                    b.lengths.data(), b.formats.data(), underSavepoint, it.prepare);
        };
        if (!StatementRecordOn()) return go();
        try {
            auto r = go();
            RecordStatement(it.sql, it.paramIndex, QStringLiteral("ok"));
            return r;
        } catch (const EDBEngineError& e) {
            RecordStatement(it.sql, it.paramIndex, e.SqlState().isEmpty() ? QStringLiteral("error") : e.SqlState());
            throw;
        }
    };
    if (items.empty()) return;
    // A failed transaction also takes this way, and the server then refuses the first statement.
    if (PQtransactionStatus(conn) != PQTRANS_INTRANS || items.size() == 1) {
        // Each on its own: outside a transaction every statement commits by itself.
        for (Item& it : items) results_.push_back(runOne(it, PQtransactionStatus(conn) == PQTRANS_INTRANS));
        return;
    }

    PreparedSet& set = PreparedFor(conn);
    struct Sent {
        QByteArray key, name;
        int savepointAt = -1, parseAt = -1, stmtAt = -1, releaseAt = -1;
    };
    std::vector<Sent> sent(items.size());
    // Names parsed earlier in this same pipeline, which the session's set does not know yet. Of
    // three equal INSERTs with equal types, the first is parsed and the other two use its name.
    QHash<QByteArray, QByteArray> parsedHere;
    if (!PQenterPipelineMode(conn)) ThrowResult(nullptr, conn);
    ++g_roundTrips;
    int count = 0;
    bool ok = true;
    for (size_t i = 0; i < items.size() && ok; ++i) {
        Item& it = items[i];
        Sent& s = sent[i];
        Binding& b = it.binding;
        const int n = static_cast<int>(b.values.size());
        bool parse = false;
        if (it.prepare) {
            s.key = it.sql;
            // Same form as in RunPipeline, so that batches and single statements find each other's
            // entries.
            s.key.append('\0').append(reinterpret_cast<const char*>(b.types.data()), n * static_cast<qsizetype>(sizeof(Oid)));
            auto c = set.byKey.find(s.key);
            if (c != set.byKey.end()) {
                s.name = c.value()->name;
            } else if (auto h = parsedHere.find(s.key); h != parsedHere.end()) {
                s.name = h.value();
            } else {
                s.name = "kaldo_s" + QByteArray::number(++g_preparedNames);
                parsedHere.insert(s.key, s.name);
                parse = true;
            }
        }
        // For two equal new statements the positions run 0 to 3 for the first, with its parse at
        // 1, and 4 to 6 for the second, which has no parse.
        s.savepointAt = count++;
        ok = PQsendQueryParams(conn, kSavepoint, 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (ok && parse) {
            s.parseAt = count++;
            ok = PQsendPrepare(conn, s.name.constData(), it.sql.constData(), n, b.types.data());
        }
        s.stmtAt = count++;
        if (ok)
            ok = it.prepare ? PQsendQueryPrepared(conn, s.name.constData(), n, b.values.data(), b.lengths.data(),
                                                  b.formats.data(), 0)
                            : PQsendQueryParams(conn, it.sql.constData(), n, b.types.data(), b.values.data(),
                                                b.lengths.data(), b.formats.data(), 0);
        s.releaseAt = count++;
        if (ok) ok = PQsendQueryParams(conn, kRelease, 0, nullptr, nullptr, nullptr, nullptr, 0);
        db_->savepoints_++;
    }
    // One sync for the whole batch: once a statement fails, the server skips all that follows it.
    if (ok) ok = PQpipelineSync(conn);
    if (ok) PQflush(conn);
    std::vector<PGresult*> results(static_cast<size_t>(count), nullptr);
    struct Free {
        std::vector<PGresult*>& r;
        ~Free() { for (PGresult* x : r) PQclear(x); }
    } free{results};
    bool broken = !ok;
    for (int i = 0; i < count && !broken; ++i) {
        PGresult* r;
        while ((r = PQgetResult(conn)) != nullptr) {
            if (!results[i]) results[i] = r;
            else PQclear(r);
        }
        if (!results[i]) broken = true;
    }
    if (!broken) {
        PGresult* sync = PQgetResult(conn);
        if (!sync || PQresultStatus(sync) != PGRES_PIPELINE_SYNC) broken = true;
        PQclear(sync);
    }
    // The undo below uses PQexec, which needs normal mode.
    PQexitPipelineMode(conn);
    if (broken) {
        // What the server has prepared is uncertain now, so later statements start with an empty
        // set and new names.
        ForgetPrepared(conn);
        ThrowResult(nullptr, conn);
    }
    // What was parsed stays on the server, whatever happened after.
    for (size_t i = 0; i < items.size(); ++i) {
        const Sent& s = sent[i];
        // Steps skipped after a failure do not count as parsed, so their names are not remembered.
        if (s.parseAt < 0 || !ResultOk(results[s.parseAt]) || set.byKey.contains(s.key)) continue;
        set.used.push_front({s.key, s.name});
        set.byKey.insert(s.key, set.used.begin());
        if (set.used.size() > kPreparedPerSession) {
            set.toDrop.push_back(set.used.back().name);
            set.byKey.remove(set.used.back().key);
            set.used.pop_back();
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Sent& s = sent[i];
        const PGresult* failed = nullptr;
        // Steps are checked in sending order, so the first one found carries the real error and
        // not the mere mark of a skipped step.
        for (int at : {s.savepointAt, s.parseAt, s.stmtAt, s.releaseAt})
            if (at >= 0 && !ResultOk(results[at])) {
                failed = results[at];
                break;
            }
        if (!failed) {
            if (StatementRecordOn()) RecordStatement(items[i].sql, items[i].paramIndex, QStringLiteral("ok"));
            results_.push_back(std::make_shared<TDatabase::Result>(results[s.stmtAt]));
            results[s.stmtAt] = nullptr;
            continue;
        }
        // Undo the failed statement alone; those after it never ran.
        ++g_roundTrips;
        // The statements before this one have released their savepoints, so the rollback reaches
        // only the failed one.
        PGresult* u = PQexec(conn, kUndo);
        PQclear(u);
        if (s.parseAt < 0 && items[i].prepare && PreparedStale(failed)) {
            // Prepared again by running it, and the rest, one by one.
            auto c = set.byKey.find(s.key);
            if (c != set.byKey.end()) {
                // As in RunPipeline, a statement the server no longer knows is not queued for
                // deallocation.
                if (std::strcmp(PQresultErrorField(failed, PG_DIAG_SQLSTATE), "26000") != 0) set.toDrop.push_back(c.value()->name);
                set.used.erase(c.value());
                set.byKey.erase(c);
            }
            // Results for the statements before i are already stored, so going on from i keeps the
            // numbering. Each gets its own savepoint again, and the first to fail throws out of
            // here.
            for (size_t j = i; j < items.size(); ++j) results_.push_back(runOne(items[j], true));
            return;
        }
        if (StatementRecordOn()) {
            const char* state = PQresultErrorField(failed, PG_DIAG_SQLSTATE);
            RecordStatement(items[i].sql, items[i].paramIndex, state ? QString::fromLatin1(state) : QStringLiteral("error"));
        }
        ThrowResult(failed, conn);
    }
}

// ---------------------------------------------------------------- transactions
bool TDatabase::InTransaction() const {
    if (!conn_) return false;
    const PGTransactionStatusType s = PQtransactionStatus(conn_);
    // A failed transaction counts too: its block stays open until a ROLLBACK.
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void TDatabase::StartTransaction() {
    CheckConnected();
    if (InTransaction()) throw EDatabaseError(QStringLiteral("A transaction is already active"));
    ExecDirect("BEGIN");
}

void TDatabase::Commit() {
    CheckConnected();
    // The failed block is ended first, so the session is usable again when the caller receives the
    // error.
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        // The server would turn the COMMIT into a ROLLBACK without an error.
        ExecDirect("ROLLBACK");
        throw EDBEngineError(QStringLiteral("current transaction is aborted, commands ignored until end of transaction block"),
                             QStringLiteral("25P02"));
    }
    ExecDirect("COMMIT");
}

// Outside a transaction the server answers ROLLBACK with a warning only, so this does not throw
// then.
void TDatabase::Rollback() {
    CheckConnected();
    ExecDirect("ROLLBACK");
}

// Commits the work so far and goes on in a new transaction. A failed transaction is rolled back
// and replaced by a new one before the exception, so the caller is still inside a transaction.
void TDatabase::CommitPoint() {
    CheckConnected();
    if (!InTransaction()) return;   // each statement has committed already
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        ExecDirect("ROLLBACK; BEGIN");
        throw EDBEngineError(QStringLiteral("current transaction is aborted, commands ignored until end of transaction block"),
                             QStringLiteral("25P02"));
    }
    // Both go in one string and one round trip. If the COMMIT fails, on a deferred constraint for
    // example, the BEGIN is not run.
    ExecDirect("COMMIT; BEGIN");
}

// RunStatement opens a transaction when there is none, and the lock is held until that transaction
// ends.
void TDatabase::LockTable(const QString& lockStatement) {
    if (FirstKeyword(lockStatement) != u"LOCK")
        throw EDatabaseError(QStringLiteral("Not a LOCK TABLE statement"));
    Execute(lockStatement);
}

} // namespace vcl
