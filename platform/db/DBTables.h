// The database session, queries, cached-update statements and stored
// procedures over libpq: the stand-in for the BDE database layer.
#pragma once

#include "platform/db/DB.h"

typedef struct pg_conn PGconn;

namespace vcl {

class TDatabase;
class TQuery;
class TStatementBatch;
class TUpdateSQL;

// A list of text lines with change notification: SQL() of queries and of
// update objects. Lines are joined with "\n" into the statement.
class TSQLStrings {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& Strings(int i) const { return lines_.at(i); }
    QString operator[](int i) const { return lines_.at(i); }
    void SetStrings(int i, const QString& s);
    void Add(const QString& s);
    void Insert(int i, const QString& s);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString& s) const { return static_cast<int>(lines_.indexOf(s)); }
    QString Text() const;   // lines each followed by a line break (Delphi's Text)
    void SetText(const QString& s);
    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& l);
    TSQLStrings& operator=(const QStringList& l) { SetLines(l); return *this; }
    void Assign(const TSQLStrings& o) { SetLines(o.lines_); }
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    // The statement text (lines joined by "\n").
    QString Statement() const { return lines_.join(QLatin1Char('\n')); }
    bool IsBlank() const;   // nothing but blanks and comments

    std::function<void()> OnChange;

private:
    void Changed();
    QStringList lines_;
    int updating_ = 0;
    bool dirty_ = false;
};

// One named database (Delphi's TDatabase + the BDE session's list of them).
//
// Connection parameters (Params lines "NAME=value", names case-insensitive):
//   SERVER NAME    the server: "host", "host:port", "host/dbname",
//                  "host:port/dbname", a socket directory ("/run/pg"), or a
//                  libpq connection string / URI ("host=... dbname=...",
//                  "postgresql://...") taken as the base of the others;
//   DATABASE NAME  database (libpq dbname), overrides one in SERVER NAME;
//   USER NAME      login role;
//   PASSWORD       its password: kept inside the object only; Params()
//                  never shows it and no error text carries it;
//   PORT           port, overrides one in SERVER NAME.
// Other lines (LANGUAGE, DEFAULT COMPANY, the BDE driver settings) are kept
// for readers of Params and do not reach libpq. Values are passed to libpq as
// separate keywords, never pasted into a connection string.
//
// Transactions: outside an explicit transaction every statement commits by
// itself. Inside one every statement runs under a savepoint sent in the same
// round trip, so a failing statement is undone alone and the transaction
// goes on.
class TDatabase : public TComponent {
    VCL_CLASS(TDatabase, TComponent)
public:
    explicit TDatabase(TComponent* owner = nullptr);
    ~TDatabase() override;

    // Registered name for queries (case-insensitive lookup).
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& n);
    const QString& AliasName() const { return aliasName_; }
    void SetAliasName(const QString& n) { aliasName_ = n; }
    const QString& DriverName() const { return driverName_; }
    void SetDriverName(const QString& n) { driverName_ = n; }
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool v) { loginPrompt_ = v; }

    // Params without the password.
    QStringList Params() const;
    void SetParams(const QStringList& lines);
    // Value of one parameter line; empty when absent (never the password).
    QString ParamValue(const QString& name) const;
    void SetParamValue(const QString& name, const QString& value);

    bool Connected() const;
    void SetConnected(bool v);
    void Open();    // connects from Params, then AfterConnect
    void Close();   // closes the datasets; frees our own connection, forgets a borrowed one
    // Attaches to a connection we do not own: never closed by us, no AfterConnect.
    void SetHandle(PGconn* conn);
    PGconn* Handle() const { return conn_; }
    bool OwnsHandle() const { return ownsConn_; }
    // The server asked this connection for a password and got it (false when
    // it let the login in by trust or peer, or when not connected).
    bool UsedPassword() const;
    // Closes every open dataset that runs on this database.
    void CloseDataSets();
    int DataSetCount() const { return static_cast<int>(datasets_.size()); }
    TQuery* DataSets(int i) const { return datasets_.at(static_cast<size_t>(i)); }

    // A new, unregistered database connected to the same server as this one,
    // with the session's own connection options (TLS included), as another
    // login that must prove the typed password: an empty one is refused
    // before connecting, and no password file or PGPASSWORD is read.
    // EDBEngineError when the login fails. The caller owns it.
    std::unique_ptr<TDatabase> ConnectAs(const QString& userName, const QString& password,
                                         bool runAfterConnect = false) const;
    // A second connection with this database's own login: its user and the
    // password it keeps, else the session's, else libpq's password file.
    // `name`: the DatabaseName queries reach it by (set before it opens).
    std::unique_ptr<TDatabase> ConnectAsSame(bool runAfterConnect = false, const QString& name = QString()) const;

    // ---- transactions
    void StartTransaction();   // EDatabaseError when one is open
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // A COMMIT inside a block of the original: commits, and when a transaction
    // was open starts the next one, so InTransaction still holds.
    void CommitPoint();
    // Runs a "LOCK TABLE ..." statement, first starting a transaction when
    // none is open, so the lock lasts until the next commit.
    void LockTable(const QString& lockStatement);

    // Runs one statement (named parameters from params, may be null) and
    // returns its rows affected; under a savepoint when a transaction is open.
    int Execute(const QString& sql, const TParams* params = nullptr);

    // Savepoints sent since the connection opened (measurements and tests).
    long long SavepointCount() const { return savepoints_; }

    TNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

    // internal
    void RegisterDataSet(TQuery* q);
    void UnregisterDataSet(TQuery* q);
    // A server result, fetched completely.
    struct Result {
        explicit Result(PGresult* r) : res(r) {}
        ~Result();
        Result(const Result&) = delete;
        Result& operator=(const Result&) = delete;
        PGresult* res;
        int RowsAffected() const;
    };
    // Runs one statement with positional placeholders: $n takes the value of
    // params->Items(paramIndex[n-1]). Inside a transaction it runs under a
    // savepoint; a LOCK statement first opens a transaction when none is.
    std::shared_ptr<Result> Run(const QByteArray& sql, const TParams* params, const std::vector<int>& paramIndex);
    // Run inside a read-only scope with a statement timeout (ms): a
    // transaction begun read-only when none is open, else a savepoint made
    // read-only; the scope is always rolled back, so nothing the statement
    // did (settings included) stays.
    std::shared_ptr<Result> RunReadOnly(const QByteArray& sql, const TParams* params, const std::vector<int>& paramIndex,
                                        int timeoutMs);
    // Runs a statement text as it is (no parameters, no savepoint).
    void ExecDirect(const QByteArray& sql);
    void CheckConnected() const;

private:
    friend class TStatementBatch;
    void ConnectOwn();
    std::shared_ptr<Result> RunStatement(const QByteArray& sql, const TParams* params, const std::vector<int>& paramIndex);
    void Disconnect();
    std::unique_ptr<TDatabase> ConnectWith(const QString& userName, const QString& password, bool runAfterConnect,
                                           bool typedLogin, const QString& name = QString()) const;
    // One statement in one round trip: under a savepoint inside a
    // transaction, and through the session's prepared statements when it
    // is one plannable statement.
    std::shared_ptr<Result> RunPipeline(const QByteArray& sql, int n, const unsigned* types, const char* const* values,
                                        const int* lengths, const int* formats, bool underSavepoint, bool prepare);
    QString databaseName_, aliasName_, driverName_;
    QStringList params_;
    QString password_;
    PGconn* conn_ = nullptr;
    bool ownsConn_ = false;
    // A second connection's libpq options, taken from the session it copies
    // (empty: from Params); typedLogin_: only the given password may be used.
    std::vector<std::pair<std::string, std::string>> baseOptions_;
    bool typedLogin_ = false;
    bool loginPrompt_ = true;
    std::vector<TQuery*> datasets_;
    long long savepoints_ = 0;
};

// Statements sent to the server together, in one round trip: each queued
// with its values as they stood (TQuery::ExecSQLIn), all run in the order
// queued, each as TDatabase::Run would run it (inside a transaction under a
// savepoint of its own, prepared once per session). The first that fails
// stops the rest and is thrown; those before it stay done, as if they had
// been run one by one. Outside a transaction they are run one by one, each
// committing. Only plannable statements (SELECT, INSERT, UPDATE, DELETE,
// WITH, VALUES) are queued.
class TStatementBatch {
public:
    explicit TStatementBatch(TDatabase* db);
    ~TStatementBatch();
    TStatementBatch(const TStatementBatch&) = delete;
    TStatementBatch& operator=(const TStatementBatch&) = delete;

    int Count() const;
    // Runs what is queued (results kept, queue emptied).
    void Run();
    // Of the i-th statement of the last Run.
    int RowsAffected(int i) const;
    int RecordCount(int i) const;
    // A value of the i-th statement's result as text (empty when null).
    QString Text(int i, int row, const QString& column) const;

    // internal: TQuery::ExecSQLIn
    void Add(const QByteArray& sql, const TParams* params, const std::vector<int>& paramIndex);

private:
    struct Item;
    TDatabase* db_;
    std::vector<Item> items_;
    std::vector<std::shared_ptr<TDatabase::Result>> results_;
};

// A transaction for one block of work: started here, rolled back when the
// scope is left before Commit (an exception, an early return), so "start,
// do, commit, on any error roll back and re-raise" reads:
//   TTransaction t(Database1);
//   ...;
//   t.Commit();
class TTransaction {
public:
    explicit TTransaction(TDatabase* db) : db_(db) { db_->StartTransaction(); }
    explicit TTransaction(TDatabase& db) : TTransaction(&db) {}
    ~TTransaction() {
        if (!open_ || !db_->InTransaction()) return;
        try {
            db_->Rollback();
        } catch (...) {
            // Leaving through an exception already: a lost connection rolls back by itself.
        }
    }
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void Commit() {
        db_->Commit();
        open_ = false;
    }
    void Rollback() {
        db_->Rollback();
        open_ = false;
    }

private:
    TDatabase* db_;
    bool open_ = true;
};

// The database registered under `name`, case-insensitively; nullptr when none.
TDatabase* FindDatabase(const QString& name);
// Round trips to the server since the process started, every database
// (measurements and tests).
long long DatabaseRoundTrips();
// The same, raising EDatabaseError "Database 'x' not found".
TDatabase* DatabaseByName(const QString& name);

// A statement on a named database: SQL(), Params(), Open/ExecSQL.
// Named parameters ":NAME" / ":1" are case-insensitive; the same name used
// several times gets one value; none is seen inside string literals,
// quoted identifiers or comments, and "::" casts are left alone. Parameter
// values survive Close/Open and SQL changes (same names keep their values).
class TQuery : public TDataSet {
    VCL_CLASS(TQuery, TDataSet)
public:
    explicit TQuery(TComponent* owner = nullptr);
    ~TQuery() override;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& n);
    // The database the query runs on (resolved by name); nullptr when unknown.
    TDatabase* Database() const;

    TSQLStrings& SQL() { return sql_; }
    const TSQLStrings& SQL() const { return sql_; }
    TParams& Params();
    int ParamCount() { return Params().Count(); }
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }
    bool ParamCheck() const { return paramCheck_; }
    void SetParamCheck(bool v) { paramCheck_ = v; }

    void Prepare();
    void UnPrepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }
    void ExecSQL();
    // The statement with its values as they stand, queued on `batch` to be
    // run with the others there instead of now.
    void ExecSQLIn(TStatementBatch& batch);
    int RowsAffected() const { return rowsAffected_; }

    TUpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(TUpdateSQL* u);
    bool RequestLive() const { return requestLive_; }
    void SetRequestLive(bool v) { requestLive_ = v; }
    bool UniDirectional() const { return false; }
    // Opens (and refreshes) run read-only with this statement timeout in ms
    // (TDatabase::RunReadOnly); 0, the default, runs them as any statement.
    // For statements that carry text a user typed.
    int ReadOnlyOpen() const { return readOnlyOpen_; }
    void SetReadOnlyOpen(int timeoutMs) { readOnlyOpen_ = timeoutMs > 0 ? timeoutMs : 0; }

    // The statement as sent (positional $n) and the parameter names in $n order.
    QString ParsedSQL();
    QStringList ParsedParamNames();

    // internal: TDatabase tells its queries it goes
    void DatabaseGone(TDatabase* db);

protected:
    void InternalOpen() override;
    void InternalClose() override;
    void InternalRefresh() override;
    bool InternalCanModify() const override;
    void InternalApply(TUpdateKind kind) override;
    bool ApplyOnPost() const override;
    void ApplyBatch(const std::function<void()>& batch) override;
    QStringList DefaultKeyFields() const override;

private:
    void SqlChanged();
    void EnsureParsed();
    TSQLStrings sql_;
    TParams params_;
    QString databaseName_;
    mutable TDatabase* db_ = nullptr;
    TUpdateSQL* updateObject_ = nullptr;
    bool paramCheck_ = true, prepared_ = false, requestLive_ = false;
    bool parsed_ = false;
    QByteArray parsedSql_;
    std::vector<int> parsedIndex_;   // $n -> index in params_
    QStringList parsedNames_;
    int rowsAffected_ = 0;
    int readOnlyOpen_ = 0;
};

// Insert, modify and delete statements of a cached-update query. In them
// ":FIELD" is the row's new value and ":OLD_FIELD" the value as read or as
// last applied. A statement that is empty or only comments does nothing.
class TUpdateSQL : public TComponent {
    VCL_CLASS(TUpdateSQL, TComponent)
public:
    explicit TUpdateSQL(TComponent* owner = nullptr);
    ~TUpdateSQL() override;

    TSQLStrings& InsertSQL() { return insertSQL_; }
    TSQLStrings& ModifySQL() { return modifySQL_; }
    TSQLStrings& DeleteSQL() { return deleteSQL_; }
    TSQLStrings& SQL(TUpdateKind kind);
    TDataSet* DataSet() const { return dataset_; }
    void SetDataSet(TDataSet* ds) { dataset_ = ds; }
    const QString& DatabaseName() const;

    // The statement of one kind as a query (for callers that set extra params).
    TQuery* Query(TUpdateKind kind);
    // Binds the current record of DataSet into the kind's statement.
    void SetParams(TUpdateKind kind);
    void ExecSQL(TUpdateKind kind);
    // SetParams + ExecSQL (what cached updates call per row).
    void Apply(TUpdateKind kind);
    // Field names used as ":OLD_X" in the modify (or delete) statement: the key.
    QStringList KeyFieldNames() const;

private:
    TSQLStrings insertSQL_, modifySQL_, deleteSQL_;
    TDataSet* dataset_ = nullptr;
    std::unique_ptr<TQuery> queries_[3];
};

// A PostgreSQL function or procedure called with input, output and in/out
// parameters. Names of the original's packages map as the schema layout
// does: "OWNER.PACKAGE.ROUTINE" -> owner_package.routine.
class TStoredProc : public TDataSet {
    VCL_CLASS(TStoredProc, TDataSet)
public:
    explicit TStoredProc(TComponent* owner = nullptr);
    ~TStoredProc() override;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& n) { databaseName_ = n; prepared_ = false; }
    const QString& StoredProcName() const { return procName_; }
    void SetStoredProcName(const QString& n);
    // Reads the routine's arguments from the catalogue and creates the
    // parameters that are not there yet (values are kept).
    void Prepare();
    bool Prepared() const { return prepared_; }
    TParams& Params() { return params_; }
    TParam& ParamByName(const QString& name) { return params_.ParamByName(name); }
    int ParamCount() const { return params_.Count(); }
    // Calls the routine; output and in/out parameters receive the results.
    void ExecProc();
    // The server name the routine is called by.
    QString ServerName() const;

protected:
    void InternalOpen() override;
    void InternalRefresh() override { InternalOpen(); }
    bool InternalCanModify() const override { return false; }

private:
    struct Arg {
        QString name;         // as the parameter is called (upper case)
        QString serverName;   // as the routine declares it
        char mode;            // i, o, b (in/out), v (variadic), t (table column)
    };
    QString BuildCall(std::vector<int>& index);
    QString databaseName_, procName_;
    TParams params_;
    std::vector<Arg> args_;
    bool prepared_ = false;
    bool isProcedure_ = false;
    bool returnsSet_ = false;
};

} // namespace vcl
