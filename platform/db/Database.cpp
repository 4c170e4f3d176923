// The database session over libpq: connections, statement execution with
// parameter binding, transactions with statement-level rollback.
#include "platform/db/DBTables.h"
#include "platform/db/DBPrivate.h"
#include "platform/db/StatementRecord.h"

#include <atomic>

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <limits>
#include <string>

namespace vcl {

namespace {

std::vector<TDatabase*>& Registry() {
    static std::vector<TDatabase*> r;
    return r;
}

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

bool ResultOk(const PGresult* r) {
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

// Parameter values in libpq's form.
struct Binding {
    std::vector<Oid> types;
    std::vector<QByteArray> data;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;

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
                type = IsMemo(p.DataType()) ? kText : 0;
                break;
            }
            case QMetaType::Double: case QMetaType::Float: {
                const double d = v.toDouble();
                if (std::isnan(d)) bytes = "NaN";
                else if (std::isinf(d)) bytes = d > 0 ? "Infinity" : "-Infinity";
                else {
                    char buf[40];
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
                format = type == kBytea ? 1 : 0;
                break;
            default:
                bytes = VarToStr(v).toUtf8();
                if (bytes.isEmpty()) isNull = true;
                break;
            }
        }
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

bool IsTransactionControl(const QString& kw) {
    static const char* words[] = {"BEGIN", "START", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE", "ABORT", "PREPARE"};
    for (const char* w : words)
        if (kw == QLatin1String(w)) return true;
    return false;
}

const char kSavepoint[] = "SAVEPOINT kaldo_stmt";
const char kRelease[] = "RELEASE SAVEPOINT kaldo_stmt";
const char kUndo[] = "ROLLBACK TO SAVEPOINT kaldo_stmt; RELEASE SAVEPOINT kaldo_stmt";

// Typed values reach the SQL quoted by doubling quotes (the search dialogs):
// with standard_conforming_strings off a backslash would escape that quote.
void CheckConformingStrings(PGconn* c) {
    const char* v = PQparameterStatus(c, "standard_conforming_strings");
    if (v && std::strcmp(v, "on") == 0) return;
    throw EDatabaseError(QStringLiteral("O servidor de banco de dados está com standard_conforming_strings "
                                        "desligado; a biblioteca exige o valor on."));
}

} // namespace

TDatabase::Result::~Result() { PQclear(res); }

int TDatabase::Result::RowsAffected() const {
    const char* t = PQcmdTuples(res);
    return t && *t ? std::atoi(t) : 0;
}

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
    try {
        Close();
    } catch (...) {
    }
    for (TQuery* q : std::vector<TQuery*>(datasets_)) q->DatabaseGone(this);
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void TDatabase::SetDatabaseName(const QString& n) {
    if (n.compare(databaseName_, Qt::CaseInsensitive) != 0 && Connected())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    databaseName_ = n;
}

QStringList TDatabase::Params() const { return params_; }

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
        auto h = BeforeConnect;
        h(this);
    }
    std::vector<std::string> keys, vals;
    auto add = [&](const char* k, const QString& v) {
        if (v.isEmpty()) return;
        keys.emplace_back(k);
        vals.push_back(v.toStdString());
    };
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
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].c_str());
        v.push_back(vals[i].c_str());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    // Options copied from a live session are plain values, never a connection string.
    PGconn* c = PQconnectdbParams(k.data(), v.data(), baseOptions_.empty() ? 1 : 0);
    if (PQstatus(c) != CONNECTION_OK) {
        QString m = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        // libpq does not quote a password it was given apart, but a
        // connection string in SERVER NAME may carry one.
        if (!password_.isEmpty()) m.replace(password_, QStringLiteral("********"));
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

void TDatabase::SetHandle(PGconn* conn) {
    if (conn == conn_) return;
    Close();
    if (conn) CheckConformingStrings(conn);
    conn_ = conn;
    ownsConn_ = false;
}

void TDatabase::CloseDataSets() {
    for (TQuery* q : std::vector<TQuery*>(datasets_)) q->Close();
}

void TDatabase::Disconnect() {
    if (!conn_) return;
    CloseDataSets();
    if (BeforeDisconnect) {
        auto h = BeforeDisconnect;
        h(this);
    }
    if (ownsConn_) PQfinish(conn_);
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

std::shared_ptr<TDatabase::Result> TDatabase::RunUnderSavepoint(const QByteArray& sql, int n, const unsigned* types,
                                                                 const char* const* values, const int* lengths,
                                                                 const int* formats) {
    // SAVEPOINT, the statement and RELEASE go in one round trip.
    if (!PQenterPipelineMode(conn_)) ThrowResult(nullptr, conn_);
    ++g_roundTrips;
    bool sent = PQsendQueryParams(conn_, kSavepoint, 0, nullptr, nullptr, nullptr, nullptr, 0) &&
                PQsendQueryParams(conn_, sql.constData(), n, types, values, lengths, formats, 0) &&
                PQsendQueryParams(conn_, kRelease, 0, nullptr, nullptr, nullptr, nullptr, 0) && PQpipelineSync(conn_);
    if (sent) PQflush(conn_);
    ++savepoints_;
    PGresult* results[3] = {nullptr, nullptr, nullptr};
    bool broken = !sent;
    for (int i = 0; i < 3 && !broken; ++i) {
        PGresult* r;
        while ((r = PQgetResult(conn_)) != nullptr) {
            if (!results[i]) results[i] = r;
            else PQclear(r);
        }
        if (!results[i]) broken = true;
    }
    if (!broken) {
        PGresult* sync = PQgetResult(conn_);
        if (!sync || PQresultStatus(sync) != PGRES_PIPELINE_SYNC) broken = true;
        PQclear(sync);
    }
    PQexitPipelineMode(conn_);
    struct Free {
        PGresult** r;
        ~Free() { for (int i = 0; i < 3; ++i) PQclear(r[i]); }
    } free{results};
    if (broken) ThrowResult(nullptr, conn_);
    if (!ResultOk(results[0])) ThrowResult(results[0], conn_);
    if (!ResultOk(results[1])) {
        // Undo the failed statement alone; the transaction goes on.
        ++g_roundTrips;
        PGresult* u = PQexec(conn_, kUndo);
        PQclear(u);
        ThrowResult(results[1], conn_);
    }
    if (!ResultOk(results[2])) ThrowResult(results[2], conn_);
    auto out = std::make_shared<Result>(results[1]);
    results[1] = nullptr;
    return out;
}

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
    if (!standard || std::strcmp(standard, "on") != 0)
        throw EDatabaseError(QStringLiteral("standard_conforming_strings is off: statements are refused on this session"));
    Binding b;
    for (int slot : paramIndex) {
        const int idx = slot & ~kNullTestSlot;
        if (!params || slot < 0 || idx >= params->Count()) throw EDatabaseError(QStringLiteral("Parameter missing"));
        b.Add(params->Items(idx));
        if ((slot & kNullTestSlot) && b.types.back() == 0) b.types.back() = kText;
    }
    b.Finish();
    const int n = static_cast<int>(paramIndex.size());
    const QString keyword = FirstKeyword(QString::fromUtf8(sql.left(4096)));
    bool startedForLock = false;
    if (keyword == u"LOCK" && !InTransaction()) {
        StartTransaction();
        startedForLock = true;
    }
    try {
        if (PQtransactionStatus(conn_) == PQTRANS_INTRANS && !IsTransactionControl(keyword))
            return RunUnderSavepoint(sql, n, b.types.data(), b.values.data(), b.lengths.data(), b.formats.data());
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

std::shared_ptr<TDatabase::Result> TDatabase::RunReadOnly(const QByteArray& sql, const TParams* params,
                                                           const std::vector<int>& paramIndex, int timeoutMs) {
    CheckConnected();
    const QByteArray timeout = QByteArray::number(std::max(1, timeoutMs));
    const bool own = PQtransactionStatus(conn_) == PQTRANS_IDLE;
    if (own)
        ExecDirect("BEGIN TRANSACTION READ ONLY; SET LOCAL statement_timeout = " + timeout);
    else
        ExecDirect("SAVEPOINT kaldo_leitura; SET LOCAL transaction_read_only = on; SET LOCAL statement_timeout = " +
                   timeout);
    auto end = [&] {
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

int TDatabase::Execute(const QString& sql, const TParams* params) {
    const ParsedSql p = ParseParams(sql);
    std::vector<int> index;
    for (int slot : p.slot) {
        const QString& name = p.names[slot & ~kNullTestSlot];
        int found = -1;
        for (int i = 0; params && i < params->Count(); ++i)
            if (params->Items(i).Name().compare(name, Qt::CaseInsensitive) == 0) found = i;
        if (found < 0) throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
        index.push_back(found | (slot & kNullTestSlot));
    }
    return Run(p.text, params, index)->RowsAffected();
}

// ---------------------------------------------------------------- transactions
bool TDatabase::InTransaction() const {
    if (!conn_) return false;
    const PGTransactionStatusType s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void TDatabase::StartTransaction() {
    CheckConnected();
    if (InTransaction()) throw EDatabaseError(QStringLiteral("A transaction is already active"));
    ExecDirect("BEGIN");
}

void TDatabase::Commit() {
    CheckConnected();
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        // The server would turn the COMMIT into a ROLLBACK without an error.
        ExecDirect("ROLLBACK");
        throw EDBEngineError(QStringLiteral("current transaction is aborted, commands ignored until end of transaction block"),
                             QStringLiteral("25P02"));
    }
    ExecDirect("COMMIT");
}

void TDatabase::Rollback() {
    CheckConnected();
    ExecDirect("ROLLBACK");
}

void TDatabase::CommitPoint() {
    CheckConnected();
    if (!InTransaction()) return;   // each statement has committed already
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        ExecDirect("ROLLBACK; BEGIN");
        throw EDBEngineError(QStringLiteral("current transaction is aborted, commands ignored until end of transaction block"),
                             QStringLiteral("25P02"));
    }
    ExecDirect("COMMIT; BEGIN");
}

void TDatabase::LockTable(const QString& lockStatement) {
    if (FirstKeyword(lockStatement) != u"LOCK")
        throw EDatabaseError(QStringLiteral("Not a LOCK TABLE statement"));
    Execute(lockStatement);
}

} // namespace vcl
