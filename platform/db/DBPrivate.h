// Internals of the dataset layer shared by its units; not part of the API.
#pragma once

#include "platform/db/DB.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vcl {

using Buf = std::vector<Variant>;

// PostgreSQL's built-in type numbers (pg_type.oid) that this layer reads and binds.
constexpr unsigned
    kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
    kTimestamptz = 1184, kTimetz = 1266, kNumeric = 1700, kVoid = 2278;

// How a column's text, as the server sent it, is decoded.
enum SourceKind : unsigned {
    skNone = 0, skText, skInt, skNumeric, skFloat, skBool, skDate, skTimestamp, skTime, skBytea
};

// How a field keeps its value in record buffers.
enum Storage { stString, stInt, stFloat, stBool, stDateTime, stBytes };
Storage StorageOf(TFieldType t);

// One record: a row of the server result (src) until edited; `base` is the
// row as last committed when it differs from the result, `cur` the pending
// values of a cached change.
struct Rec {
    std::unique_ptr<Buf> base;
    std::unique_ptr<Buf> cur;
    std::int32_t src = -1;
    std::uint32_t id = 0;
    std::uint32_t seq = 0;
    std::uint8_t status = usUnmodified;
};

struct TBookmark::Data {
    const TDataSet* ds = nullptr;
    std::uint64_t generation = 0;
    std::uint32_t id = 0;
    int row = -1;
    QStringList keyFields;
    QVariantList key;
};

struct CellRef {
    enum Kind { Null, Raw, Val } kind = Null;
    const char* text = nullptr;
    int len = 0;
    const Variant* value = nullptr;
};

struct TDataSet::Impl {
    explicit Impl(TDataSet* o) : owner(o) {}
    TDataSet* owner;

    // rows
    std::shared_ptr<void> keep;
    const PGresult* res = nullptr;
    int ncols = 0;                  // data columns held per record
    std::vector<Rec> recs;          // natural order; cached deletions stay with status usDeleted
    std::vector<int> view;          // visible records (indices into recs) in display order
    int cur = -1;                   // visible row of the cursor
    std::uint32_t nextId = 1, nextSeq = 1;
    std::uint64_t generation = 0;
    long long indexWalked = 0;      // view entries walked to renumber the index (see IndexEntriesWalked)

    // editing
    Buf edit;
    std::vector<std::uint8_t> editChanged;
    bool modified = false;
    int insertRow = -1;             // visible place of the row being inserted
    bool appending = false;

    // calculated fields of the current record
    int ncalc = 0;
    Buf calc;

    // grids and ApplyUpdates read other records without moving the cursor
    struct Peek {
        const Rec* rec = nullptr;
        const Buf* buf = nullptr;
        Buf calc;
        bool calcDone = true;
    };
    mutable std::vector<Peek> peeks;
    bool editing = false;
    bool inCalc = false;
    // Runs OnCalcFields for the innermost peek when a calculated field is read.
    void EnsurePeekCalc() const;
    void PushPeek(const Rec* r, const Buf* b);
    void PopPeek() { peeks.pop_back(); }

    // the value being validated reads back while OnValidate runs
    const TField* validating = nullptr;
    Variant pending;

    // sort order of the view
    QStringList sortFields;
    std::vector<bool> sortDesc;
    bool sortCI = false;

    // filter expression, compiled
    struct FilterExpr;
    std::shared_ptr<FilterExpr> filterExpr;

    const Rec* CurrentRec() const {
        return cur >= 0 && cur < static_cast<int>(view.size()) ? &recs[static_cast<size_t>(view[static_cast<size_t>(cur)])] : nullptr;
    }
    CellRef Cell(const TField* f) const;
    CellRef CellOfRec(const Rec* r, int col) const;
    // Column `col` of a record: from its own values `b` when it has them,
    // else the server's text of result row `src`.
    CellRef CellOfValuesOrResult(const Buf* b, int src, int col) const;
    CellRef OldCell(const TField* f) const;
    // A record's stored values (decoded) for every data column.
    Buf ValuesOf(const Rec& r) const;
    Variant StoredOfRec(const Rec& r, const TField* f) const;
};

// Decoding the server's text.
Variant DecodeStored(const TField* f, const CellRef& c);
bool ParseIsoDateTime(const char* s, int len, double& out);
QByteArray DecodeBytea(const char* s, int len);
// Stored value -> the Variant callers see (QDateTime for dates, int for integers).
Variant PublicValue(const TField* f, const Variant& stored);
// Compares two stored values of one field (null first); ci: texts ignore case.
int CompareStored(Storage st, const Variant& a, const Variant& b, bool ci);
// Matches a Variant given by a caller against a stored value (Locate, filters).
bool MatchValue(const TField* f, const Variant& stored, const Variant& wanted, bool ci, bool partial);

// Filter expressions ("NAME = 'X*' and VALUE > 10").
std::shared_ptr<TDataSet::Impl::FilterExpr> CompileFilter(const QString& text);
bool EvalFilter(const TDataSet::Impl::FilterExpr& e, const TDataSet& ds, TFilterOptions opts);

// Named parameter scanning: ":NAME" -> "$n".
struct ParsedSql {
    QByteArray text;           // statement with $n placeholders
    QStringList names;         // distinct names in order of first appearance (as written)
    std::vector<int> slot;     // $n (0-based) -> index in names, | kNullTestSlot for "IS NULL" uses
};
// Marks a placeholder of the "IS [NOT] NULL" uses of a name: an untyped
// value goes as text there (TDatabase::Run's paramIndex carries the mark).
constexpr int kNullTestSlot = 1 << 30;
ParsedSql ParseParams(const QString& sql, bool paramCheck = true);
// True when the text holds nothing but blanks and comments.
bool SqlIsBlank(const QString& sql);
// The statement's first keyword in upper case ("SELECT", "LOCK", ...).
QString FirstKeyword(const QString& sql);
// Whether the text holds one statement (nothing but blanks and comments after a ';').
bool SqlIsOneStatement(const QString& sql);

} // namespace vcl
