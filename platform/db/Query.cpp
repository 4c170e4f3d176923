// Queries on named databases and their cached-update statements.
#include "platform/db/DBTables.h"
#include "platform/db/DBPrivate.h"
#include "platform/db/StatementRecord.h"

#include <QDateTime>
#include <libpq-fe.h>

namespace vcl {

// ---------------------------------------------------------------- TSQLStrings
void TSQLStrings::Changed() {
    // Inside an update only the fact of a change is noted; the outermost EndUpdate then sends one
    // notification for them all.
    if (updating_ > 0) {
        dirty_ = true;
        return;
    }
    if (OnChange) OnChange();
}

void TSQLStrings::EndUpdate() {
    // An EndUpdate without an open update does nothing. The counter is already zero when Changed
    // is called, so that call reaches OnChange.
    if (updating_ > 0 && --updating_ == 0 && dirty_) {
        dirty_ = false;
        Changed();
    }
}

void TSQLStrings::SetStrings(int i, const QString& s) {
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    lines_[i] = s;
    Changed();
}

void TSQLStrings::Add(const QString& s) {
    lines_ << s;
    Changed();
}

void TSQLStrings::Insert(int i, const QString& s) {
    // An index equal to Count() is allowed and appends.
    if (i < 0 || i > Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    lines_.insert(i, s);
    Changed();
}

void TSQLStrings::Delete(int i) {
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    lines_.removeAt(i);
    Changed();
}

void TSQLStrings::Clear() {
    // Clearing an empty list sends no notification, so an open query that listens is not closed
    // for nothing.
    if (lines_.isEmpty()) return;
    lines_.clear();
    Changed();
}

QString TSQLStrings::Text() const {
    QString t;
    for (const QString& l : lines_) t += l + u'\n';
    return t;
}

void TSQLStrings::SetText(const QString& s) {
    QString t = s;
    // The pairs must go first; otherwise "\r\n" would turn into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList l = t.split(u'\n');
    // Text() ends each line with a break, which split turns into a last empty entry. Dropping one
    // makes "a\nb\n" two lines again, and empty text gives no lines.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    SetLines(l);
}

void TSQLStrings::SetLines(const QStringList& l) {
    lines_ = l;
    Changed();
}

bool TSQLStrings::IsBlank() const { return SqlIsBlank(Statement()); }

// ---------------------------------------------------------------- TQuery
TQuery::TQuery(TComponent* owner) : TDataSet(owner) {
    // Each notified change of the text goes to SqlChanged, which closes the query and discards the
    // parse.
    sql_.OnChange = [this] { SqlChanged(); };
}

TQuery::~TQuery() {
    CloseQuietly();
    if (db_) db_->UnregisterDataSet(this);
    // The link is cut only if the update object still points here, as it may have been given
    // another dataset.
    if (updateObject_ && updateObject_->DataSet() == this) updateObject_->SetDataSet(nullptr);
}

void TQuery::SetDatabaseName(const QString& n) {
    if (Active()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    databaseName_ = n;
    prepared_ = false;
}

TDatabase* TQuery::Database() const { return FindDatabase(databaseName_); }

// Parsing waits for the next EnsureParsed, so several edits in a row cost one parse.
void TQuery::SqlChanged() {
    if (Active()) Close();
    parsed_ = false;
    prepared_ = false;
}

void TQuery::EnsureParsed() {
    if (parsed_) return;
    ParsedSql p = ParseParams(sql_.Statement(), paramCheck_);
    // Rebuild carries over the values of parameters whose names are still in the statement, so
    // editing the text does not lose them.
    params_.Rebuild(p.names);
    parsedSql_ = std::move(p.text);
    parsedIndex_ = std::move(p.slot);
    parsedNames_ = p.names;
    parsed_ = true;
}

TParams& TQuery::Params() {
    EnsureParsed();
    return params_;
}

QString TQuery::ParsedSQL() {
    EnsureParsed();
    return QString::fromUtf8(parsedSql_);
}

QStringList TQuery::ParsedParamNames() {
    EnsureParsed();
    return parsedNames_;
}

void TQuery::Prepare() {
    EnsureParsed();
    DatabaseByName(databaseName_)->CheckConnected();
    prepared_ = true;
}

void TQuery::ExecSQL() {
    TDatabase* db = DatabaseByName(databaseName_);
    EnsureParsed();
    if (SqlIsBlank(sql_.Statement())) throw EDatabaseError(QStringLiteral("No SQL statement available"));
    StatementOrigin origin(this);
    rowsAffected_ = db->Run(parsedSql_, &params_, parsedIndex_)->RowsAffected();
}

void TQuery::ExecSQLIn(TStatementBatch& batch) {
    DatabaseByName(databaseName_);
    EnsureParsed();
    if (SqlIsBlank(sql_.Statement())) throw EDatabaseError(QStringLiteral("No SQL statement available"));
    batch.Add(parsedSql_, &params_, parsedIndex_);
}

void TQuery::InternalOpen() {
    TDatabase* db = DatabaseByName(databaseName_);
    EnsureParsed();
    if (SqlIsBlank(sql_.Statement())) throw EDatabaseError(QStringLiteral("No SQL statement available"));
    StatementOrigin origin(this);
    auto r = readOnlyOpen_ > 0 ? db->RunReadOnly(parsedSql_, &params_, parsedIndex_, readOnlyOpen_)
                               : db->Run(parsedSql_, &params_, parsedIndex_);
    // A statement that returns no row set, such as a plain UPDATE, ends up here after the server
    // has already run it.
    if (PQresultStatus(r->res) != PGRES_TUPLES_OK) throw EDatabaseError(QStringLiteral("Error creating cursor handle"));
    const PGresult* res = r->res;
    LoadResult(r, res);
    rowsAffected_ = PQntuples(res);
    // Registration comes last, so an open that throws earlier leaves db_ unset and the database
    // without a pointer to this query.
    db->RegisterDataSet(this);
    db_ = db;
}

void TQuery::InternalRefresh() {
    TDatabase* db = DatabaseByName(databaseName_);
    EnsureParsed();
    StatementOrigin origin(this);
    // The statement runs again with the current parameter values; the query is already registered
    // from the open.
    auto r = readOnlyOpen_ > 0 ? db->RunReadOnly(parsedSql_, &params_, parsedIndex_, readOnlyOpen_)
                               : db->Run(parsedSql_, &params_, parsedIndex_);
    if (PQresultStatus(r->res) != PGRES_TUPLES_OK) throw EDatabaseError(QStringLiteral("Error creating cursor handle"));
    const PGresult* res = r->res;
    LoadResult(r, res);
}

void TQuery::InternalClose() {
    if (db_) db_->UnregisterDataSet(this);
    db_ = nullptr;
}

void TQuery::DatabaseGone(TDatabase* db) {
    if (db_ == db) {
        CloseQuietly();
        // Cleared here too, so that the destructor cannot reach for a database that is gone.
        db_ = nullptr;
    }
}

// A query result has no table of its own to write to, so edits need either the cache or an update
// object.
bool TQuery::InternalCanModify() const { return CachedUpdates() || updateObject_ != nullptr; }

bool TQuery::ApplyOnPost() const { return updateObject_ != nullptr; }

void TQuery::InternalApply(TUpdateKind kind) {
    if (!updateObject_) throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    updateObject_->Apply(kind);
}

// Runs the batch as one unit. Inside a transaction a savepoint limits the rollback to the batch;
// otherwise a transaction is opened for it and committed at the end. Without a connected database
// the batch runs bare.
void TQuery::ApplyBatch(const std::function<void()>& batch) {
    TDatabase* db = Database();
    if (!db || !db->Connected()) {
        batch();
        return;
    }
    if (db->InTransaction()) {
        // All of the batch or nothing of it; the transaction goes on.
        db->ExecDirect("SAVEPOINT kaldo_apply");
        try {
            batch();
        } catch (...) {
            try {
                // ROLLBACK TO leaves the savepoint in place, hence the RELEASE after it. A failure
                // here is swallowed so that the caller gets the batch's own error.
                db->ExecDirect("ROLLBACK TO SAVEPOINT kaldo_apply; RELEASE SAVEPOINT kaldo_apply");
            } catch (...) {
            }
            throw;
        }
        db->ExecDirect("RELEASE SAVEPOINT kaldo_apply");
        return;
    }
    db->StartTransaction();
    try {
        batch();
    } catch (...) {
        try {
            db->Rollback();
        } catch (...) {
        }
        throw;
    }
    db->Commit();
}

QStringList TQuery::DefaultKeyFields() const {
    QStringList keys;
    if (!updateObject_) return keys;
    for (const QString& n : updateObject_->KeyFieldNames())
        if (FindField(n)) keys << n;
    return keys;
}

void TQuery::SetUpdateObject(TUpdateSQL* u) {
    if (u == updateObject_) return;
    if (updateObject_ && updateObject_->DataSet() == this) updateObject_->SetDataSet(nullptr);
    updateObject_ = u;
    if (u) {
        // The other query lets go first, because its detaching resets the object's dataset to
        // null; linking to this query before that would be undone.
        if (auto* other = dynamic_cast<TQuery*>(u->DataSet()); other && other != this) other->SetUpdateObject(nullptr);
        u->SetDataSet(this);
    }
}

// ---------------------------------------------------------------- TUpdateSQL
TUpdateSQL::TUpdateSQL(TComponent* owner) : TComponent(owner) {}

TUpdateSQL::~TUpdateSQL() {
    if (auto* q = dynamic_cast<TQuery*>(dataset_); q && q->UpdateObject() == this) q->SetUpdateObject(nullptr);
}

TSQLStrings& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
    case ukInsert: return insertSQL_;
    case ukDelete: return deleteSQL_;
    default: return modifySQL_;
    }
}

const QString& TUpdateSQL::DatabaseName() const {
    // The method returns a reference, so the empty name needs storage that outlives the call.
    static const QString none;
    if (auto* q = dynamic_cast<TQuery*>(dataset_)) return q->DatabaseName();
    return none;
}

// Creates one query per kind on first use and keeps it. Name and text are compared before being
// set, so an unchanged statement keeps its parse.
TQuery* TUpdateSQL::Query(TUpdateKind kind) {
    auto& q = queries_[kind];
    if (!q) q = std::make_unique<TQuery>();
    if (q->DatabaseName() != DatabaseName()) q->SetDatabaseName(DatabaseName());
    if (q->SQL().Lines() != SQL(kind).Lines()) q->SQL().SetLines(SQL(kind).Lines());
    return q.get();
}

void TUpdateSQL::SetParams(TUpdateKind kind) {
    if (!dataset_) throw EDatabaseError(QStringLiteral("Update object has no dataset"));
    TQuery* q = Query(kind);
    TParams& ps = q->Params();
    for (int i = 0; i < ps.Count(); ++i) {
        TParam& p = ps[i];
        const QString name = p.Name();
        // Parameter OLD_ID takes the old value of field ID, while ID takes its current value.
        bool old = name.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive);
        TField* f = dataset_->FindField(old ? name.mid(4) : name);
        // Without a field ID, a field really called OLD_ID is used, with its current value.
        if (!f && old) {
            f = dataset_->FindField(name);
            old = false;
        }
        // A parameter that matches no field keeps whatever the caller has set on it.
        if (!f) continue;
        const Variant v = old ? f->OldValue() : f->Value();
        if (VarIsNull(v)) {
            p.Clear();
            // Clear leaves the type alone, so the field's type is set to give the null a type.
            p.SetDataType(f->DataType());
            continue;
        }
        switch (StorageOf(f->DataType())) {
        case stString:
            if (f->DataType() == ftMemo || f->DataType() == ftWideMemo || f->DataType() == ftFmtMemo) p.SetAsMemo(v.toString());
            else p.SetAsString(v.toString());
            break;
        case stInt: p.SetAsInteger(v.toLongLong()); break;
        case stFloat: p.SetAsFloat(v.toDouble()); break;
        case stBool: p.SetAsBoolean(v.toBool()); break;
        case stDateTime: {
            const TDateTime t = QDateTimeToDateTime(v.toDateTime());
            if (f->DataType() == ftDate) p.SetAsDate(t);
            else if (f->DataType() == ftTime) p.SetAsTime(t);
            else p.SetAsDateTime(t);
            break;
        }
        case stBytes: p.SetAsBlob(v.toByteArray()); break;
        }
    }
}

// Runs the statement with the parameters as they stand; Apply is the call that fills them from the
// dataset first.
void TUpdateSQL::ExecSQL(TUpdateKind kind) {
    // An empty or comment-only statement keeps a column cache-only.
    if (SQL(kind).IsBlank()) return;
    Query(kind)->ExecSQL();
}

void TUpdateSQL::Apply(TUpdateKind kind) {
    // Tested before SetParams, so a blank statement succeeds even with no dataset attached.
    if (SQL(kind).IsBlank()) return;
    SetParams(kind);
    ExecSQL(kind);
}

// Derives the keys from OLD_ parameters: "where ID = :OLD_ID and LINE = :OLD_LINE" gives ID and
// LINE, without repeats in any case. The delete statement is consulted only if the modify
// statement yields none.
QStringList TUpdateSQL::KeyFieldNames() const {
    QStringList keys;
    for (const TSQLStrings* s : {&modifySQL_, &deleteSQL_}) {
        for (const QString& n : ParseParams(s->Statement()).names)
            if (n.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive) && !keys.contains(n.mid(4), Qt::CaseInsensitive))
                keys << n.mid(4);
        if (!keys.isEmpty()) break;
    }
    return keys;
}

} // namespace vcl
