// Calls of PostgreSQL functions and procedures with in, out and in/out parameters.
#include "platform/db/DBTables.h"
#include "platform/db/DBPrivate.h"
#include "platform/db/StatementRecord.h"

#include <QDateTime>
#include <libpq-fe.h>

namespace vcl {

namespace {

// Elements of a one-dimensional array in the server's text form.
QStringList ParseArray(const QString& s) {
    // The text {a,"b,c"} gives the two elements a and b,c. Text without the outer braces gives an
    // empty list.
    QStringList out;
    if (s.size() < 2 || s.front() != u'{' || s.back() != u'}') return out;
    QString cur;
    bool quoted = false, any = false;
    for (qsizetype i = 1; i + 1 < s.size(); ++i) {
        const QChar c = s[i];
        if (quoted) {
            // A backslash takes the next character literally, so an escaped quote does not end the
            // element. The bound keeps it from swallowing the closing brace.
            if (c == u'\\' && i + 2 < s.size()) cur += s[++i];
            else if (c == u'"') quoted = false;
            else cur += c;
        } else if (c == u'"') {
            quoted = any = true;
        } else if (c == u',') {
            out << cur;
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    // `any` tells {} (no elements) from {""} (one empty element). After a comma the last element
    // is added even when empty.
    if (any || !out.isEmpty()) out << cur;
    return out;
}

// Decodes by the column's type OID from the server's text form. NULL becomes an empty Variant,
// integers become 64-bit, and numeric becomes a double. A date that ParseIsoDateTime does not take
// stays text, as does any type not listed.
Variant DecodeColumn(const PGresult* r, int row, int col) {
    if (PQgetisnull(r, row, col)) return Variant();
    const char* s = PQgetvalue(r, row, col);
    const int len = PQgetlength(r, row, col);
    switch (PQftype(r, col)) {
    case kBool: return s[0] == 't';
    case kInt8: case kInt2: case kInt4: return QByteArray(s, len).toLongLong();
    case kFloat4: case kFloat8: case kNumeric: return QByteArray(s, len).toDouble();
    case kDate: case kTimestamp: case kTimestamptz: {
        double t;
        if (ParseIsoDateTime(s, len, t)) return DateTimeToQDateTime(t);
        return QString::fromUtf8(s, len);
    }
    case kBytea: return DecodeBytea(s, len);
    default: return QString::fromUtf8(s, len);
    }
}

// Doubles inner quotes and wraps the name, so the server takes it with its exact case.
QString QuoteIdent(const QString& s) {
    QString t = s;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

} // namespace

TStoredProc::TStoredProc(TComponent* owner) : TDataSet(owner) {}

TStoredProc::~TStoredProc() { CloseQuietly(); }

void TStoredProc::SetStoredProcName(const QString& n) {
    if (Active()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    procName_ = n;
    // Forces the next ExecProc or InternalOpen to look the routine up again, since args_ and
    // params_ still describe the previous one.
    prepared_ = false;
}

// Maps an Oracle-style name to schema and routine: "APP.PKG.PROC" becomes "app_pkg.proc", and
// parts after the third are joined to the routine with underscores. One- and two-part names are
// only trimmed and lowercased.
QString TStoredProc::ServerName() const {
    const QStringList parts = procName_.trimmed().toLower().split(u'.');
    if (parts.size() >= 3) return parts[0] + u'_' + parts[1] + u'.' + parts.mid(2).join(u'_');
    return parts.join(u'.');
}

// Reads the routine's signature from the catalog and rebuilds args_ and params_ from it. Both
// lists keep the same order, because BuildCall puts positions in args_ into the index that Run
// applies to params_.
void TStoredProc::Prepare() {
    TDatabase* db = DatabaseByName(databaseName_);
    db->CheckConnected();
    const QString name = ServerName();
    const qsizetype dot = name.lastIndexOf(u'.');
    TParams lookup;
    // Without a schema the empty text is bound as NULL, which selects the branch of the query that
    // looks for a routine visible on the search path.
    lookup.CreateParam(ftString, QStringLiteral("S"), ptInput).SetAsString(dot > 0 ? name.left(dot) : QString());
    lookup.CreateParam(ftString, QStringLiteral("N"), ptInput).SetAsString(dot > 0 ? name.mid(dot + 1) : name);
    // The overload with most arguments, as an Oracle caller names them all.
    const QByteArray sql =
        "SELECT p.prokind, p.proretset, p.pronargs, p.proargnames::text, p.proargmodes::text, p.prorettype "
        "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        "WHERE p.proname = $2 AND (n.nspname = $1 OR ($1 IS NULL AND pg_function_is_visible(p.oid))) "
        "ORDER BY coalesce(array_length(p.proallargtypes, 1), p.pronargs) DESC LIMIT 1";
    auto r = db->Run(sql, &lookup, {0, 1});
    const PGresult* res = r->res;
    if (PQntuples(res) == 0) throw EDatabaseError(QStringLiteral("Stored procedure '%1' not found").arg(procName_));
    isProcedure_ = PQgetvalue(res, 0, 0)[0] == 'p';
    returnsSet_ = PQgetvalue(res, 0, 1)[0] == 't';
    const int nIn = QByteArray(PQgetvalue(res, 0, 2)).toInt();
    const QStringList names = PQgetisnull(res, 0, 3) ? QStringList() : ParseArray(QString::fromUtf8(PQgetvalue(res, 0, 3)));
    const QStringList modes = PQgetisnull(res, 0, 4) ? QStringList() : ParseArray(QString::fromUtf8(PQgetvalue(res, 0, 4)));
    const unsigned retType = QByteArray(PQgetvalue(res, 0, 5)).toUInt();
    // The catalog leaves proargmodes NULL when every argument is a plain input. Only then does
    // pronargs, which counts inputs alone, give the full number.
    const int total = modes.isEmpty() ? nIn : static_cast<int>(modes.size());
    args_.clear();
    QStringList paramNames;
    bool hasOut = false;
    for (int i = 0; i < total; ++i) {
        Arg a;
        a.serverName = i < names.size() ? names[i] : QString();
        // An unnamed argument is called by its position, ARG1 for the first. Its empty serverName
        // later makes BuildCall use positional notation.
        a.name = a.serverName.isEmpty() ? QStringLiteral("ARG%1").arg(i + 1) : a.serverName.toUpper();
        a.mode = modes.isEmpty() ? 'i' : modes[i].at(0).toLatin1();
        if (a.mode == 'o' || a.mode == 'b' || a.mode == 't') hasOut = true;
        args_.push_back(a);
        paramNames << a.name;
    }
    // Only a function returning a single plain value has a Result parameter. OUT arguments, sets
    // and void exclude it.
    const bool result = !isProcedure_ && !hasOut && retType != kVoid && !returnsSet_;
    if (result) paramNames << QStringLiteral("Result");
    params_.Rebuild(paramNames);
    for (size_t i = 0; i < args_.size(); ++i) {
        TParam& p = params_[static_cast<int>(i)];
        switch (args_[i].mode) {
        case 'o': case 't': p.SetParamType(ptOutput); break;
        case 'b': p.SetParamType(ptInputOutput); break;
        default: p.SetParamType(ptInput); break;
        }
    }
    // Result was added after the arguments, so it is the last parameter and shifts none of their
    // positions.
    if (result) params_[params_.Count() - 1].SetParamType(ptResult);
    prepared_ = true;
}

// Writes the call and fills `index`, where entry k holds the position in params_ of the value for
// placeholder k + 1.
QString TStoredProc::BuildCall(std::vector<int>& index) {
    index.clear();
    QStringList list;
    // One unnamed argument is enough to make the whole call positional, and then no input can be
    // left out without shifting those after it.
    const bool named = std::all_of(args_.begin(), args_.end(), [](const Arg& a) { return !a.serverName.isEmpty(); });
    for (size_t i = 0; i < args_.size(); ++i) {
        const Arg& a = args_[i];
        const bool in = a.mode == 'i' || a.mode == 'b' || a.mode == 'v';
        if (!in) {
            // A procedure's OUT arguments are written as NULL in the call.
            if (isProcedure_) list << QStringLiteral("NULL");
            continue;
        }
        const TParam* p = params_.FindParam(a.name);
        // An input nobody bound takes the routine's default (named call).
        if (named && !isProcedure_ && p && !p->Bound()) continue;
        // Placeholders count only the inputs sent. For a function with arguments in, out, in,
        // `index` becomes {0, 2} and the call uses $1 and $2.
        index.push_back(static_cast<int>(i));
        const QString ph = u'$' + QString::number(index.size());
        list << (named && !isProcedure_ ? QuoteIdent(a.serverName) + QStringLiteral(" => ") + ph : ph);
    }
    const QString name = ServerName();
    QString target;
    // Each part is quoted on its own; quoting the whole name would turn the dot into part of one
    // identifier.
    for (const QString& part : name.split(u'.')) target += (target.isEmpty() ? QString() : QStringLiteral(".")) + QuoteIdent(part);
    const QString call = target + u'(' + list.join(QStringLiteral(", ")) + u')';
    if (isProcedure_) return QStringLiteral("CALL ") + call;
    const bool hasOut = std::any_of(args_.begin(), args_.end(), [](const Arg& a) { return a.mode == 'o' || a.mode == 'b' || a.mode == 't'; });
    // Selecting from the call gives each OUT argument a column of its own, which ExecProc finds by
    // name. A plain value comes back as the single column 0.
    if (hasOut || returnsSet_) return QStringLiteral("SELECT * FROM ") + call;
    return QStringLiteral("SELECT ") + call + QStringLiteral(" AS result");
}

void TStoredProc::ExecProc() {
    TDatabase* db = DatabaseByName(databaseName_);
    if (!prepared_) Prepare();
    std::vector<int> index;
    const QString sql = BuildCall(index);
    // Must be alive while Run executes, so that the statement record names this component.
    StatementOrigin origin(this);
    auto r = db->Run(sql.toUtf8(), &params_, index);
    const PGresult* res = r->res;
    // With no row returned, the output parameters keep the values they had. Otherwise only the
    // first row is read.
    if (PQresultStatus(res) != PGRES_TUPLES_OK || PQntuples(res) == 0) return;
    for (int i = 0; i < params_.Count(); ++i) {
        TParam& p = params_[i];
        if (p.ParamType() == ptResult) {
            p.SetValue(DecodeColumn(res, 0, 0));
            continue;
        }
        if (p.ParamType() != ptOutput && p.ParamType() != ptInputOutput) continue;
        const QString col = i < static_cast<int>(args_.size()) ? args_[static_cast<size_t>(i)].serverName : p.Name();
        // PQfnumber folds unquoted names to lower case, so the quoted form is tried first to match
        // the exact spelling, then the lowercase name. A parameter with no matching column is left
        // unchanged.
        int c = PQfnumber(res, QuoteIdent(col).toUtf8().constData());
        if (c < 0) c = PQfnumber(res, col.toLower().toUtf8().constData());
        if (c >= 0) p.SetValue(DecodeColumn(res, 0, c));
    }
}

// Opens the routine as a dataset: the rows go to LoadResult and no output parameter is filled. A
// call that returns no result set, such as a procedure without outputs, raises an error.
void TStoredProc::InternalOpen() {
    TDatabase* db = DatabaseByName(databaseName_);
    if (!prepared_) Prepare();
    std::vector<int> index;
    QString sql = BuildCall(index);
    StatementOrigin origin(this);
    auto r = db->Run(sql.toUtf8(), &params_, index);
    if (PQresultStatus(r->res) != PGRES_TUPLES_OK) throw EDatabaseError(QStringLiteral("Error creating cursor handle"));
    const PGresult* res = r->res;
    LoadResult(r, res);
}

} // namespace vcl
