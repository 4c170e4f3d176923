// Fields: typed access to the values of the current record.
#include "platform/db/DBPrivate.h"

#include "platform/sys/Formats.h"

#include <QDateTime>
#include <QFile>
#include <charconv>
#include <cmath>
#include <libpq-fe.h>

namespace vcl {

// ---------------------------------------------------------------- errors
EDBEngineError::EDBEngineError(QString message, QString sqlState, QString detail, QString hint,
                               QString context)
    : EDatabaseError(std::move(message)), sqlState_(std::move(sqlState)), detail_(std::move(detail)),
      hint_(std::move(hint)), context_(std::move(context)) {}

// Parts the server left out are skipped, so an error that carries just a message comes back as
// that message alone, with no bare labels.
QString EDBEngineError::TechnicalText() const {
    QString t = Message();
    if (!sqlState_.isEmpty()) t += QStringLiteral("\nSQLSTATE: ") + sqlState_;
    if (!detail_.isEmpty()) t += QStringLiteral("\nDETAIL: ") + detail_;
    if (!hint_.isEmpty()) t += QStringLiteral("\nHINT: ") + hint_;
    if (!context_.isEmpty()) t += QStringLiteral("\nCONTEXT: ") + context_;
    return t;
}

// ---------------------------------------------------------------- decoding
Storage StorageOf(TFieldType t) {
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint:
        return stInt;
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
        return stFloat;
    case ftBoolean:
        return stBool;
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
        return stDateTime;
    case ftBlob: case ftGraphic: case ftBytes: case ftVarBytes:
        return stBytes;
    default:
        return stString;
    }
}

namespace {

// Date values here are day counts, so dividing milliseconds by this gives the time-of-day
// fraction.
constexpr double kMSecsPerDay = 86400000.0;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula free of leap cases. Traced for 1970-01-01: y becomes 1969, era 4,
    // yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted by 399 first to round down;
    // otherwise yoe could not stay within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Reads exactly n characters and stops at the first non-digit, so v is meaningful just when the
// result is true. The caller must make sure that n characters exist.
bool Digits(const char* s, int n, int& v) {
    v = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    return true;
}

// Turns "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff" into a part of a day: "06:00" gives 21600000 /
// 86400000 = 0.25. Text after the part it understands, such as a zone offset, is ignored. On
// failure ok is false and the result 0, so callers have to look at ok, as 0 is also midnight.
double TimeFraction(const char* s, int len, bool& ok) {
    int h, mi, se = 0;
    ok = len >= 5 && Digits(s, 2, h) && s[2] == ':' && Digits(s + 3, 2, mi);
    if (!ok) return 0;
    double ms = 0;
    if (len >= 8 && s[5] == ':') {
        ok = Digits(s + 6, 2, se);
        if (!ok) return 0;
        if (len > 9 && s[8] == '.') {
            // The first decimal is worth 100 ms, the next 10, then 1, so ".5" is 500 ms and not 5.
            // Digits past the third add fractions of a millisecond that the rounding then settles:
            // ".123456" becomes 123 ms.
            double scale = 100;
            for (int i = 9; i < len && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) ms += (s[i] - '0') * scale;
            ms = std::round(ms);
        }
    }
    return ((h * 3600.0 + mi * 60.0 + se) * 1000.0 + ms) / kMSecsPerDay;
}

// Uses from_chars because it ignores the locale and wants a decimal point, which is what the
// server sends. The whole text has to be consumed: "12abc" stops early and counts as a failure.
// The special values are matched by the server's own spelling.
double ParseDouble(const char* s, int len, bool& ok) {
    double v = 0;
    auto r = std::from_chars(s, s + len, v);
    ok = r.ec == std::errc() && r.ptr == s + len;
    if (!ok) {
        QByteArray b(s, len);
        if (b == "NaN") { ok = true; return std::nan(""); }
        if (b == "Infinity") { ok = true; return HUGE_VAL; }
        if (b == "-Infinity") { ok = true; return -HUGE_VAL; }
    }
    return v;
}

long long ParseInt(const char* s, int len, bool& ok) {
    long long v = 0;
    auto r = std::from_chars(s, s + len, v);
    ok = r.ec == std::errc() && r.ptr == s + len;
    if (!ok) {
        // Text such as "12.00" stops at the point, so it is read again as a double and rounded.
        // With the default rounding mode halves go to the even neighbour: "2.5" gives 2 and "3.5"
        // gives 4. Plain integers do not take this detour, which matters because a double cannot
        // hold all 64-bit values exactly.
        double d = ParseDouble(s, len, ok);
        if (ok) v = static_cast<long long>(std::nearbyint(d));
    }
    return v;
}

// Brings a caller's value to the day count used for stDateTime. A number is taken to be a day
// count already, while text goes through StrToDateTime, the parser for user input, and not through
// the ISO reader.
double VariantToDateTime(const Variant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime: return QDateTimeToDateTime(v.toDateTime());
    case QMetaType::QDate: return QDateToDateTime(v.toDate());
    case QMetaType::QString: return StrToDateTime(v.toString());
    default: return v.toDouble();
    }
}

} // namespace

// Reads "yyyy-mm-dd", optionally followed by a space or "T" and a time. It leaves out untouched
// when it returns false, so callers can go on to another way of reading the same text.
bool ParseIsoDateTime(const char* s, int len, double& out) {
    int y, m, d;
    // Years may have more than four digits; "BC" dates are not read.
    int yl = 0;
    while (yl < len && s[yl] >= '0' && s[yl] <= '9') ++yl;
    if (yl < 4 || len < yl + 6 || s[yl] != '-' || !Digits(s, yl, y) || !Digits(s + yl + 1, 2, m) ||
        s[yl + 3] != '-' || !Digits(s + yl + 4, 2, d))
        return false;
    // 25569 is the number of days from 1899-12-30, day zero of TDateTime, to 1970-01-01. For
    // 2000-01-01, 10957 days after 1970 began, this gives 36526.
    const double days = static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + 25569);
    double frac = 0;
    const int tpos = yl + 7;
    if (len > tpos && (s[yl + 6] == ' ' || s[yl + 6] == 'T')) {
        bool ok;
        frac = TimeFraction(s + tpos, len - tpos, ok);
        if (!ok) return false;
    }
    // In a TDateTime the fraction counts away from zero, even before day zero. 1899-12-29 06:00 is
    // day -1 with fraction 0.25 and must be stored as -1.25; adding would give -0.75, which is a
    // different moment.
    out = days >= 0 ? days + frac : days - frac;
    return true;
}

QByteArray DecodeBytea(const char* s, int len) {
    // A leading "\x" marks the hex form of bytea. fromRawData wraps the characters without
    // copying, which is fine because fromHex builds its own array before s can go away.
    if (len >= 2 && s[0] == '\\' && s[1] == 'x') return QByteArray::fromHex(QByteArray::fromRawData(s + 2, len - 2));
    size_t outLen = 0;
    // The older escape form is left to libpq. It expects a terminated string, hence the QByteArray
    // copy, which lives until the end of this statement. The returned buffer belongs to libpq's
    // allocator, so it is copied and then released with PQfreemem, not free or delete.
    unsigned char* p = PQunescapeBytea(reinterpret_cast<const unsigned char*>(QByteArray(s, len).constData()), &outLen);
    QByteArray b(reinterpret_cast<const char*>(p), static_cast<qsizetype>(outLen));
    PQfreemem(p);
    return b;
}

// The stored value of a cell, decoded for the field's storage.
Variant DecodeStored(const TField* f, const CellRef& c) {
    // Three kinds of cell arrive here. Null gives an empty Variant, Val has been coerced or
    // decoded earlier and is returned as it is, and Raw is server text that still needs the
    // field's storage and the column's source kind to be understood.
    if (c.kind == CellRef::Null) return Variant();
    if (c.kind == CellRef::Val) return *c.value;
    const char* s = c.text;
    const int len = c.len;
    const unsigned sk = f->SourceKind();
    bool ok = true;
    switch (StorageOf(f->DataType())) {
    case stString:
        // The server sends booleans as "t" and "f", so the first character decides, here and in
        // the other storages below.
        if (sk == skBool) return QString(s[0] == 't' ? QStringLiteral("True") : QStringLiteral("False"));
        return QString::fromUtf8(s, len);
    case stInt:
        if (sk == skBool) return static_cast<long long>(s[0] == 't');
        { long long v = ParseInt(s, len, ok); if (ok) return v; }
        return static_cast<long long>(StrToInt(QString::fromUtf8(s, len)));
    case stFloat:
        if (sk == skBool) return s[0] == 't' ? 1.0 : 0.0;
        // A date column shown through a float field yields its day count. If the text is not an
        // ISO date, control falls through to the number parsers.
        if (sk == skDate || sk == skTimestamp) { double t; if (ParseIsoDateTime(s, len, t)) return t; }
        { double v = ParseDouble(s, len, ok); if (ok) return v; }
        return StrToFloat(QString::fromUtf8(s, len));
    case stBool:
        // One-character text is judged directly, so "1", "t" and "T" are true and other single
        // characters false. Longer text is tried as a number, where non-zero is true, and then
        // compared with "true".
        if (sk == skBool || len == 1) return s[0] == 't' || s[0] == '1' || s[0] == 'T';
        { double v = ParseDouble(s, len, ok); if (ok) return v != 0; }
        return QString::fromUtf8(s, len).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    case stDateTime: {
        double t = 0;
        // A time column has no date part, so it must be read as a time before the ISO reader gets
        // a chance to refuse it. The result lies on day zero: "12:00:00" is 0.5.
        if (sk == skTime) { t = TimeFraction(s, len, ok); if (ok) return t; }
        if (ParseIsoDateTime(s, len, t)) return t;
        // Numeric columns mapped to a date field are taken as day counts.
        if (sk == skNumeric || sk == skFloat || sk == skInt) { double v = ParseDouble(s, len, ok); if (ok) return v; }
        return StrToDateTime(QString::fromUtf8(s, len));
    }
    case stBytes:
        if (sk == skBytea) return DecodeBytea(s, len);
        return QByteArray(s, len);
    }
    return Variant();
}

// Internally integers are 64-bit and dates are doubles. Callers of Value and OldValue see an int
// for the smaller integer types and a QDateTime for dates; ftLargeint falls to the default and
// keeps its 64 bits.
Variant PublicValue(const TField* f, const Variant& stored) {
    if (VarIsNull(stored)) return Variant();
    switch (f->DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc:
        return static_cast<int>(stored.toLongLong());
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
        return DateTimeToQDateTime(stored.toDouble());
    default:
        return stored;
    }
}

// Gives an order for sorting: negative, zero or positive. Null comes before other values, and two
// Nulls are equal. Both arguments must already be in the storage form st, as no parsing of server
// text happens here; ci matters for text alone.
int CompareStored(Storage st, const Variant& a, const Variant& b, bool ci) {
    const bool an = VarIsNull(a), bn = VarIsNull(b);
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    switch (st) {
    case stString:
        return a.toString().compare(b.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case stInt: {
        const long long x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case stBool: {
        const int x = a.toBool(), y = b.toBool();
        return x - y;
    }
    case stBytes: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    default: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

bool MatchValue(const TField* f, const Variant& stored, const Variant& wanted, bool ci, bool partial) {
    const bool sn = VarIsNull(stored), wn = VarIsNull(wanted);
    // Null is settled before the storage is looked at, so the conversions below can count on two
    // real values.
    if (sn || wn) {
        // An empty text looks for Null, as a blank string field holds Null.
        if (sn && !wn && wanted.typeId() == QMetaType::QString && wanted.toString().isEmpty()) return true;
        return sn && wn;
    }
    const Storage st = StorageOf(f->DataType());
    if (st == stString) {
        const QString a = stored.toString();
        const QString b = wanted.typeId() == QMetaType::QString ? wanted.toString() : VarToStr(wanted);
        const auto cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return partial ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
    }
    Variant w;
    try {
        switch (st) {
        case stInt: case stFloat:
            // Typed text is converted the same way a user's number is, so the comparison is
            // numeric and "5" finds a stored 5 whatever its scale.
            w = wanted.typeId() == QMetaType::QString ? Variant(StrToFloat(wanted.toString())) : Variant(wanted.toDouble());
            return stored.toDouble() == w.toDouble();
        case stBool:
            return stored.toBool() == wanted.toBool();
        case stDateTime:
            // Dates come from different calculations and may differ in the last bits of the
            // double, so anything closer than half a millisecond counts as the same moment.
            return std::fabs(stored.toDouble() - VariantToDateTime(wanted)) < 0.5 / kMSecsPerDay;
        case stBytes:
            return stored.toByteArray() == wanted.toByteArray();
        default:
            return false;
        }
    } catch (const EConvertError&) {
        return false;
    }
}

// ---------------------------------------------------------------- TField
TField::TField(TComponent* owner) : TComponent(owner) {}
TField::TField(TComponent* owner, TFieldType type, int size) : TComponent(owner), dataType_(type), size_(size) {}

// The dataset keeps plain pointers to its fields, so a field has to take itself out of the list
// before it goes.
TField::~TField() {
    if (dataset_) dataset_->RemoveField(this);
}

void TField::SetDataSet(TDataSet* ds) {
    if (ds == dataset_) return;
    // Both the old and the new dataset must be closed, because column bindings and row buffers are
    // laid out for the fields present while a dataset is open. The check precedes the removal, so
    // a refused move leaves the field where it was.
    if ((dataset_ && dataset_->Active()) || (ds && ds->Active()))
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    if (dataset_) dataset_->RemoveField(this);
    if (ds) ds->AddField(this);
}

void TField::SetFieldName(const QString& n) {
    if (dataset_ && dataset_->Active())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    fieldName_ = n;
}

int TField::Index() const { return dataset_ ? dataset_->Fields().IndexOf(this) : -1; }

// column is the index into the result and the row buffers, with a negative number meaning that the
// field has no column. sourceKind describes what the server sends, which may differ from DataType;
// DecodeStored needs both.
void TField::BindColumn(int column, int fieldNo, unsigned sourceKind) {
    column_ = column;
    fieldNo_ = fieldNo;
    sourceKind_ = sourceKind;
}

void TField::PropertyChanged() {
    if (dataset_ && dataset_->Active()) dataset_->DataEvent(deLayoutChange);
}

// A negative width means that none was set, so an explicit 0 is kept and does not fall back to the
// default.
int TField::DisplayWidth() const { return displayWidth_ >= 0 ? displayWidth_ : DefaultDisplayWidth(); }
int TField::DefaultDisplayWidth() const { return 10; }

// Finds where the field's value currently lives, in a fixed order: the value under validation, the
// calculated buffer, a peeked row, the edit buffer, then the current record. The CellRef points
// into these buffers or the server result and owns nothing, so use it before they change.
CellRef TDataSet::Impl::Cell(const TField* f) const {
    // While OnValidate runs, reading the field has to show the proposed value, which is not yet in
    // the edit buffer. Other fields still read their usual values.
    if (validating == f) {
        CellRef c;
        if (!VarIsNull(pending)) { c.kind = CellRef::Val; c.value = &pending; }
        return c;
    }
    if (f->Calculated()) {
        // Calculated fields of a peeked row are worked out on first demand, so peeking at many
        // rows costs nothing extra while no calculated field is read.
        if (!peeks.empty() && !peeks.back().calcDone) EnsurePeekCalc();
        const Buf* cb = peeks.empty() ? &calc : &peeks.back().calc;
        CellRef c;
        const int i = f->Column();
        if (i >= 0 && i < static_cast<int>(cb->size()) && !VarIsNull((*cb)[static_cast<size_t>(i)])) {
            c.kind = CellRef::Val;
            c.value = &(*cb)[static_cast<size_t>(i)];
        }
        return c;
    }
    const int col = f->Column();
    if (col < 0) return {};
    const Buf* buf = nullptr;
    const Rec* rec = nullptr;
    // A peek outranks editing: code that looks at another row must not be handed the values of the
    // row being edited.
    if (!peeks.empty()) {
        buf = peeks.back().buf;
        rec = peeks.back().rec;
    } else if (editing) {
        buf = &edit;
    } else {
        rec = CurrentRec();
    }
    if (buf) {
        CellRef c;
        if (col < static_cast<int>(buf->size()) && !VarIsNull((*buf)[static_cast<size_t>(col)])) {
            c.kind = CellRef::Val;
            c.value = &(*buf)[static_cast<size_t>(col)];
        }
        return c;
    }
    return CellOfRec(rec, col);
}

CellRef TDataSet::Impl::CellOfRec(const Rec* r, int col) const {
    if (!r) return {};
    // cur, when present, holds the record's newer values and hides base. With neither buffer, the
    // values still sit undecoded in row src of the server result.
    return CellOfValuesOrResult(r->cur ? r->cur.get() : r->base.get(), r->src, col);
}

CellRef TDataSet::Impl::CellOfValuesOrResult(const Buf* b, int src, int col) const {
    CellRef c;
    // Once a buffer exists it has the final word. An empty slot in it means Null and must not fall
    // back to the result, or a cleared value would reappear.
    if (b) {
        if (!VarIsNull((*b)[static_cast<size_t>(col)])) {
            c.kind = CellRef::Val;
            c.value = &(*b)[static_cast<size_t>(col)];
        }
        return c;
    }
    if (src >= 0 && res && !PQgetisnull(res, src, col)) {
        // libpq owns this text, so it stays valid only until the result is cleared. The length is
        // kept alongside to spare a search for the terminator.
        c.kind = CellRef::Raw;
        c.text = PQgetvalue(res, src, col);
        c.len = PQgetlength(res, src, col);
    }
    return c;
}

// Skips both the edit buffer and cur and goes straight to base or the server row, so the answer is
// the value from before the changes.
CellRef TDataSet::Impl::OldCell(const TField* f) const {
    CellRef c;
    if (f->Calculated() || f->Column() < 0) return c;
    const Rec* r = nullptr;
    if (!peeks.empty()) r = peeks.back().rec;
    else if (editing && insertRow >= 0) return c;
    else r = CurrentRec();
    if (!r) return c;
    return CellOfValuesOrResult(r->base.get(), r->src, f->Column());
}

Variant TDataSet::Impl::StoredOfRec(const Rec& r, const TField* f) const {
    return DecodeStored(f, CellOfRec(&r, f->Column()));
}

// Builds a full row of decoded values, one slot per result column. Columns that no field is bound
// to stay Null, and calculated fields are left out as they live in a buffer of their own.
Buf TDataSet::Impl::ValuesOf(const Rec& r) const {
    Buf out(static_cast<size_t>(ncols));
    for (TField* f : owner->Fields())
        if (!f->Calculated() && f->Column() >= 0) out[static_cast<size_t>(f->Column())] = StoredOfRec(r, f);
    return out;
}

namespace {
CellRef CellFor(const TField* f) {
    // A field without an open dataset reads as Null, not as an error, so the getters below return
    // empty text, 0 or false in that case.
    if (!f->DataSet() || !f->DataSet()->Active()) return {};
    return f->DataSet()->D()->Cell(f);
}
Variant Stored(const TField* f) { return DecodeStored(f, CellFor(f)); }
} // namespace

bool TField::IsNull() const { return CellFor(this).kind == CellRef::Null; }

Variant TField::Value() const { return PublicValue(this, Stored(this)); }

Variant TField::OldValue() const {
    if (!dataset_ || !dataset_->Active()) return Variant();
    return PublicValue(this, DecodeStored(this, dataset_->D()->OldCell(this)));
}

// Reports that the column was assigned during this edit or insert, even if the new value equals
// the old one. SetValue sets the flag.
bool TField::Modified() const {
    if (!dataset_ || Column() < 0 || Calculated()) return false;
    const auto* d = dataset_->D();
    return (dataset_->State() == dsEdit || dataset_->State() == dsInsert) &&
           Column() < static_cast<int>(d->editChanged.size()) && d->editChanged[static_cast<size_t>(Column())];
}

// Gives the value as the server would write it, independent of locale and display settings.
// Untouched cells return the received text unchanged; edited ones are formatted here.
QString TField::ServerText() const {
    const CellRef c = CellFor(this);
    if (c.kind == CellRef::Null) return QString();
    if (c.kind == CellRef::Raw) return QString::fromUtf8(c.text, c.len);
    const Variant& v = *c.value;
    switch (StorageOf(dataType_)) {
    case stFloat: {
        char buf[40];
        // to_chars writes the shortest digits that read back to the same double, with a point as
        // separator; 40 characters are ample for that form.
        auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
        return QString::fromLatin1(buf, r.ptr - buf);
    }
    case stInt: return QString::number(v.toLongLong());
    case stBool: return v.toBool() ? QStringLiteral("t") : QStringLiteral("f");
    case stDateTime: return DateTimeToQDateTime(v.toDouble()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case stBytes: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

QString TField::AsString() const {
    const CellRef c = CellFor(this);
    if (c.kind == CellRef::Null) return QString();
    // Text from the server needs no Variant in between. Boolean columns are excluded because their
    // "t" has to become "True" in DecodeStored.
    if (c.kind == CellRef::Raw && StorageOf(dataType_) == stString && sourceKind_ != skBool)
        return QString::fromUtf8(c.text, c.len);
    return ValueToString(DecodeStored(this, c));
}

long long TField::AsInteger() const {
    const CellRef c = CellFor(this);
    if (c.kind == CellRef::Null) return 0;
    // For numeric columns the source text is parsed directly, whatever type the field has, which
    // avoids a trip through double for large integers. A numeric "7.6" gives 8.
    if (c.kind == CellRef::Raw && (sourceKind_ == skInt || sourceKind_ == skNumeric || sourceKind_ == skFloat)) {
        bool ok;
        long long v = ParseInt(c.text, c.len, ok);
        if (ok) return v;
    }
    const Variant v = DecodeStored(this, c);
    switch (StorageOf(dataType_)) {
    case stString: return StrToInt(v.toString().trimmed());
    case stFloat: case stDateTime: return static_cast<long long>(std::nearbyint(v.toDouble()));
    default: return v.toLongLong();
    }
}

double TField::AsFloat() const {
    const CellRef c = CellFor(this);
    if (c.kind == CellRef::Null) return 0;
    if (c.kind == CellRef::Raw && (sourceKind_ == skInt || sourceKind_ == skNumeric || sourceKind_ == skFloat)) {
        bool ok;
        double v = ParseDouble(c.text, c.len, ok);
        if (ok) return v;
    }
    const Variant v = DecodeStored(this, c);
    if (StorageOf(dataType_) == stString) return StrToFloat(v.toString().trimmed());
    return v.toDouble();
}

Currency TField::AsCurrency() const {
    const CellRef c = CellFor(this);
    if (c.kind == CellRef::Null) return Currency();
    Currency exact;
    // Money from an integer or numeric column is converted from its decimal digits, as amounts
    // like 0.10 have no exact double. The remaining cases accept the double.
    if (c.kind == CellRef::Raw && (sourceKind_ == skInt || sourceKind_ == skNumeric) &&
        DecimalTextToCurrency(c.text, c.len, exact))
        return exact;
    return Currency(AsFloat());
}

TDateTime TField::AsDateTime() const {
    const Variant v = Stored(this);
    if (VarIsNull(v)) return 0;
    if (StorageOf(dataType_) == stString) return StrToDateTime(v.toString());
    return v.toDouble();
}

bool TField::AsBoolean() const {
    const Variant v = Stored(this);
    if (VarIsNull(v)) return false;
    // Text fields accept "true" and "false" in either case but the short forms only as "T", "F",
    // "1" and "0". Other text raises an error instead of quietly counting as false.
    if (StorageOf(dataType_) == stString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || s == u"T" || s == u"1") return true;
        if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0 || s == u"F" || s == u"0") return false;
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(s));
    }
    if (StorageOf(dataType_) == stFloat || StorageOf(dataType_) == stDateTime) return v.toDouble() != 0;
    return v.toBool();
}

QByteArray TField::AsBytes() const {
    const Variant v = Stored(this);
    if (VarIsNull(v)) return QByteArray();
    if (StorageOf(dataType_) == stBytes) return v.toByteArray();
    // Fields that hold no bytes give the UTF-8 form of their text, so a number yields its digits
    // and not its binary form.
    return AsString().toUtf8();
}

void TField::SetValue(const Variant& v) {
    if (!dataset_) throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(fieldName_));
    // The state check and the coercion both come before the buffers are touched, so an exception
    // from either leaves the old value in place.
    dataset_->CheckEditing(this);
    Variant stored = VarIsNull(v) ? Variant() : Coerce(v);
    dataset_->D()->validating = nullptr;
    auto* d = dataset_->D();
    // OnValidate sees the new value; an exception leaves the old one.
    if (OnValidate) {
        // From here Cell answers for this field with pending, which lets the handler read the new
        // value through the ordinary getters. Both members must be reset on either way out, or
        // later reads would keep returning pending.
        d->validating = this;
        d->pending = stored;
        try {
            OnValidate(this);
        } catch (...) {
            d->validating = nullptr;
            d->pending = Variant();
            throw;
        }
        d->validating = nullptr;
        d->pending = Variant();
    }
    // Calculated values go to the buffer of the peeked row, or else of the current one. They set
    // no change flag and send no field event, since they are derived and not edited.
    if (Calculated()) {
        Buf& cb = d->peeks.empty() ? d->calc : d->peeks.back().calc;
        if (column_ >= 0 && column_ < static_cast<int>(cb.size())) cb[static_cast<size_t>(column_)] = stored;
        return;
    }
    d->edit[static_cast<size_t>(column_)] = std::move(stored);
    // Marks the column as changed before listeners are told, so a handler that asks Modified gets
    // the right answer.
    d->editChanged[static_cast<size_t>(column_)] = 1;
    dataset_->DataEvent(deFieldChange, this);
}

void TField::SetAsString(const QString& s) { SetFromText(s); }
void TField::SetAsInteger(long long v) { SetValue(Variant(v)); }
void TField::SetAsFloat(double v) { SetValue(Variant(v)); }
void TField::SetAsDateTime(TDateTime v) {
    // Storages that hold a day count take the double directly. The others get a QDateTime, so
    // their Coerce can see that it is a date and, in a text field, write it as one instead of as a
    // number.
    if (StorageOf(dataType_) == stDateTime || StorageOf(dataType_) == stFloat) SetValue(Variant(v));
    else SetValue(DateTimeToQDateTime(v));
}
void TField::SetAsBoolean(bool v) { SetValue(Variant(v)); }
void TField::SetAsBytes(const QByteArray& b) { SetValue(Variant(b)); }
void TField::Clear() { SetValue(Variant()); }

void TField::SetFromText(const QString& s) {
    if (s.isEmpty()) SetValue(Variant());
    else SetValue(Variant(s));
}

Variant TField::Coerce(const Variant& v) const {
    // Strings, memos and the base class: text; Oracle keeps '' as NULL.
    QString s = v.typeId() == QMetaType::QString ? v.toString() : VarToStr(v);
    if (s.isEmpty()) return Variant();
    // Longer text is cut silently to the declared size, counted in UTF-16 units: "ABCDE" in a
    // field of size 3 becomes "ABC". Size 0 means no limit, and memos are exempt.
    if (size_ > 0 && StorageOf(dataType_) == stString && dataType_ != ftMemo && dataType_ != ftWideMemo &&
        dataType_ != ftFmtMemo && s.size() > size_)
        s.truncate(size_);
    return s;
}

QString TField::ValueToString(const Variant& v) const { return v.toString(); }

QString TField::GetText(bool) const { return AsString(); }

QString TField::DisplayText() const {
    // The handler replaces the standard text completely and starts from an empty string, so a
    // handler that sets nothing shows a blank. The last argument tells it whether the text is for
    // display, as here, or for editing, as in Text.
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField*>(this), t, true);
        return t;
    }
    return GetText(true);
}

QString TField::Text() const {
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField*>(this), t, false);
        return t;
    }
    return GetText(false);
}

void TField::SetText(const QString& s) {
    // With a handler attached nothing is stored here; the handler has to assign the field itself.
    if (OnSetText) OnSetText(this, s);
    else SetFromText(s);
}

void TField::FocusControl() {
    if (dataset_) dataset_->DataEvent(deFocusControl, this);
}

// ---------------------------------------------------------------- strings
TStringField::TStringField(TComponent* owner, int size) : TField(owner, ftString, size) {}
TWideStringField::TWideStringField(TComponent* owner, int size) : TStringField(owner, size) { SetDataType(ftWideString); }

QString TStringField::GetText(bool displayText) const {
    const QString v = AsString();
    // The mask is for display. Editing gets the bare value, and an empty value stays empty instead
    // of showing the mask's literals.
    if (displayText && !EditMask().isEmpty() && !v.isEmpty()) return FormatMaskText(EditMask(), v);
    return v;
}

int TStringField::DefaultDisplayWidth() const {
    if (Size() > 0) return Size();
    // A computed text column has no declared size: take the widest of the
    // first rows so grids size it sensibly.
    int w = 1;
    if (DataSet() && DataSet()->Active()) {
        TDataSet* ds = DataSet();
        // Looks at no more than 1000 rows to bound the cost on large results; the answer stays
        // between 1 and 255.
        const int n = std::min(ds->RecordCount(), 1000);
        for (int i = 0; i < n; ++i) {
            // While the scope lives, Cell reads row i for this field, so AsString measures that
            // row without moving the current record.
            TPeekScope peek(*ds, i);
            w = std::max(w, static_cast<int>(AsString().size()));
        }
    }
    return std::min(w, 255);
}

// ---------------------------------------------------------------- numbers
namespace {

// "1.234.567,89": thousands dots are read only when they group exactly.
QString StripThousands(const QString& s) {
    const QChar th = FormatSettings().ThousandSeparator;
    if (!s.contains(th)) return s;
    const QChar dec = FormatSettings().DecimalSeparator;
    qsizetype end = s.indexOf(dec);
    if (end < 0) end = s.size();
    QString intPart = s.left(end);
    const QStringList groups = intPart.split(th);
    for (int i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3) return s;
    // The leading group needs one to three characters, plus one for a minus sign, so ".234" and
    // "1234.567" are not taken as grouped.
    if (groups.first().isEmpty() || groups.first() == u"-" || groups.first().size() > 3 + (groups.first().startsWith(u'-') ? 1 : 0))
        return s;
    intPart.remove(th);
    return intPart + s.mid(end);
}

} // namespace

TNumericField::TNumericField(TComponent* owner, TFieldType type) : TField(owner, type, 0) {
    SetAlignment(taRightJustify);
}

QString TNumericField::GetText(bool displayText) const {
    if (IsNull()) return QString();
    // The display format also serves for editing while no edit format is set. Without either, the
    // plain text is used.
    const QString& fmt = (displayText || editFormat_.isEmpty()) ? displayFormat_ : editFormat_;
    if (fmt.isEmpty()) return AsString();
    return FormatFloat(fmt, AsFloat());
}

void TNumericField::SetFromText(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty()) { SetValue(Variant()); return; }
    const QString plain = StripThousands(t);
    // Typed text for an integer field must be a whole number, or an error is raised. This is
    // stricter than SetValue, where ToInteger rounds a text with decimals.
    if (StorageOf(DataType()) == stInt) {
        long long v;
        if (TryStrToInt(plain, v)) { SetValue(Variant(v)); return; }
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    }
    SetValue(Variant(StrToFloat(plain)));
}

TIntegerField::TIntegerField(TComponent* owner) : TNumericField(owner, ftInteger) {}
TIntegerField::TIntegerField(TComponent* owner, TFieldType type) : TNumericField(owner, type) {}
TSmallintField::TSmallintField(TComponent* owner) : TIntegerField(owner, ftSmallint) {}
TWordField::TWordField(TComponent* owner) : TIntegerField(owner, ftWord) {}
TAutoIncField::TAutoIncField(TComponent* owner) : TIntegerField(owner, ftAutoInc) {}
TLargeintField::TLargeintField(TComponent* owner) : TNumericField(owner, ftLargeint) {}

namespace {
Variant ToInteger(const Variant& v) {
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return Variant();
        long long i;
        // The integer parse goes first to keep large values exact. Text with decimals is then read
        // as a float and rounded to the nearest whole number.
        if (TryStrToInt(s, i)) return i;
        return static_cast<long long>(std::nearbyint(StrToFloat(s)));
    }
    case QMetaType::Double: case QMetaType::Float:
        return static_cast<long long>(std::nearbyint(v.toDouble()));
    case QMetaType::Bool:
        // True becomes -1, the usual Variant convention for booleans in arithmetic; TFloatField
        // does the same.
        return static_cast<long long>(v.toBool() ? -1 : 0);
    case QMetaType::QDateTime: case QMetaType::QDate:
        // The cast drops the time of day, leaving the day number, where rounding would move an
        // afternoon to the next day.
        return static_cast<long long>(VariantToDateTime(v));
    default:
        return v.toLongLong();
    }
}
} // namespace

Variant TIntegerField::Coerce(const Variant& v) const { return ToInteger(v); }
QString TIntegerField::ValueToString(const Variant& v) const { return IntToStr(v.toLongLong()); }
Variant TLargeintField::Coerce(const Variant& v) const { return ToInteger(v); }
QString TLargeintField::ValueToString(const Variant& v) const { return IntToStr(v.toLongLong()); }

TFloatField::TFloatField(TComponent* owner) : TNumericField(owner, ftFloat) {}
TFloatField::TFloatField(TComponent* owner, TFieldType type) : TNumericField(owner, type) {}
TCurrencyField::TCurrencyField(TComponent* owner) : TFloatField(owner, ftCurrency) { SetCurrency(true); }
TBCDField::TBCDField(TComponent* owner) : TFloatField(owner, ftBCD) {}
TFMTBCDField::TFMTBCDField(TComponent* owner) : TFloatField(owner, ftFMTBcd) {}

Variant TFloatField::Coerce(const Variant& v) const {
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return Variant();
        return StrToFloat(s);
    }
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QDateTime: case QMetaType::QDate: return VariantToDateTime(v);
    default: return v.toDouble();
    }
}

QString TFloatField::ValueToString(const Variant& v) const { return FloatToStr(v.toDouble()); }

QString TFloatField::GetText(bool displayText) const {
    if (IsNull()) return QString();
    const QString& fmt = (displayText || EditFormat().isEmpty()) ? DisplayFormat() : EditFormat();
    if (!fmt.isEmpty()) return FormatFloat(fmt, AsFloat());
    // The currency style applies when no format is set. Display adds the symbol and grouping,
    // while editing gets two plain decimals, so the user is not left to edit around the symbol.
    if (currency_) {
        if (displayText) return FormatSettings().CurrencyString + u' ' + FormatFloat(QStringLiteral(",0.00"), AsFloat());
        return FloatToStrFixed(AsFloat(), 2);
    }
    return FloatToStr(AsFloat());
}

// ---------------------------------------------------------------- booleans
TBooleanField::TBooleanField(TComponent* owner) : TField(owner, ftBoolean, 0) {}

Variant TBooleanField::Coerce(const Variant& v) const {
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return Variant();
        // displayValues_ holds the true and false words as "Yes;No". A missing part gives an empty
        // string, which cannot match because s is not empty here. The user's words, "true"/"false"
        // and "T"/"F" are accepted in either case; other text raises an error.
        const QStringList parts = displayValues_.split(u';');
        if (s.compare(parts.value(0), Qt::CaseInsensitive) == 0 || s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
            s.compare(QStringLiteral("T"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(parts.value(1), Qt::CaseInsensitive) == 0 || s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0 ||
            s.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0)
            return false;
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value for field '%2'").arg(s, FieldName()));
    }
    if (v.typeId() == QMetaType::Double) return v.toDouble() != 0;
    return v.toBool();
}

QString TBooleanField::ValueToString(const Variant& v) const {
    const QStringList parts = displayValues_.split(u';');
    return v.toBool() ? parts.value(0) : parts.value(1);
}

QString TBooleanField::GetText(bool) const { return IsNull() ? QString() : AsString(); }
void TBooleanField::SetFromText(const QString& s) { SetValue(s.isEmpty() ? Variant() : Variant(s)); }

// ---------------------------------------------------------------- dates
TDateTimeField::TDateTimeField(TComponent* owner) : TField(owner, ftDateTime, 0) {}
TDateTimeField::TDateTimeField(TComponent* owner, TFieldType type) : TField(owner, type, 0) {}
TSQLTimeStampField::TSQLTimeStampField(TComponent* owner) : TDateTimeField(owner, ftTimeStamp) {}
TDateField::TDateField(TComponent* owner) : TDateTimeField(owner, ftDate) {}
TTimeField::TTimeField(TComponent* owner) : TDateTimeField(owner, ftTime) {}

Variant TDateTimeField::Coerce(const Variant& v) const {
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return Variant();
    double t = VariantToDateTime(v);
    // A date field drops the time and a time field drops the day, so 45000.75 is stored as 45000
    // or as 0.75. fabs keeps the time positive for moments before day zero: -1.25 gives 0.25.
    if (DataType() == ftDate) t = std::trunc(t);
    else if (DataType() == ftTime) t = std::fabs(t - std::trunc(t));
    return t;
}

QString TDateTimeField::ValueToString(const Variant& v) const {
    const double t = v.toDouble();
    switch (DataType()) {
    case ftDate: return DateToStr(t);
    case ftTime: return TimeToStr(t);
    default: return DateTimeToStr(t);
    }
}

QString TDateTimeField::GetText(bool displayText) const {
    if (IsNull()) return QString();
    if (displayText && !displayFormat_.isEmpty()) return FormatDateTime(displayFormat_, AsDateTime());
    return AsString();
}

void TDateTimeField::SetFromText(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty()) { SetValue(Variant()); return; }
    // A bare time is put on 30/12/1899, day zero, so that the parser sees a full date and the
    // result is just the fraction: "06:00" becomes 0.25.
    SetValue(Variant(DataType() == ftTime ? StrToDateTime(QStringLiteral("30/12/1899 ") + t) : StrToDateTime(t)));
}

// ---------------------------------------------------------------- blobs
TBlobField::TBlobField(TComponent* owner) : TField(owner, ftBlob, 0) {}
TBlobField::TBlobField(TComponent* owner, TFieldType type) : TField(owner, type, 0) {}
TGraphicField::TGraphicField(TComponent* owner) : TBlobField(owner, ftGraphic) {}
TMemoField::TMemoField(TComponent* owner) : TBlobField(owner, ftMemo) {}
TMemoField::TMemoField(TComponent* owner, TFieldType type) : TBlobField(owner, type) {}
TWideMemoField::TWideMemoField(TComponent* owner) : TMemoField(owner, ftWideMemo) {}

Variant TBlobField::Coerce(const Variant& v) const {
    // Empty content is stored as Null, for bytes as for text. Text becomes one byte per character
    // in Latin-1, the encoding ValueToString uses for the way back.
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray().isEmpty() ? Variant() : v;
    const QString s = v.toString();
    if (s.isEmpty()) return Variant();
    return s.toLatin1();
}
QString TBlobField::ValueToString(const Variant& v) const { return QString::fromLatin1(v.toByteArray()); }
// Grids show a marker instead of the content; capitals tell that there is data.
QString TBlobField::GetText(bool) const { return IsNull() ? QStringLiteral("(blob)") : QStringLiteral("(BLOB)"); }

void TBlobField::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Cannot open file \"%1\"").arg(fileName));
    // Goes through SetValue, so the dataset must accept edits, OnValidate runs, and an empty file
    // sets the field to Null.
    SetAsBytes(f.readAll());
}

void TBlobField::SaveToFile(const QString& fileName) const {
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) throw EInOutError(QStringLiteral("Cannot create file \"%1\"").arg(fileName));
    f.write(AsBytes());
}

Variant TMemoField::Coerce(const Variant& v) const {
    // Bytes given to a memo are read as UTF-8, unlike in TBlobField, so LoadFromFile on a memo
    // expects a UTF-8 text file.
    const QString s = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray())
                                                          : (v.typeId() == QMetaType::QString ? v.toString() : VarToStr(v));
    if (s.isEmpty()) return Variant();
    return s;
}
QString TMemoField::ValueToString(const Variant& v) const { return v.toString(); }
QString TMemoField::GetText(bool) const { return AsString(); }

// ---------------------------------------------------------------- factory, lists
TField* CreateField(TFieldType type, int size, TComponent* owner) {
    // Several types share a class, and the field then reports that class's type: ftBytes and
    // ftVarBytes become ftBlob, ftFmtMemo becomes ftMemo, and types not listed become text fields.
    // The size is passed on for text fields only.
    switch (type) {
    case ftString: case ftFixedChar: { auto* f = new TStringField(owner, size); f->SetFixedChar(type == ftFixedChar); return f; }
    case ftWideString: return new TWideStringField(owner, size);
    case ftSmallint: return new TSmallintField(owner);
    case ftInteger: return new TIntegerField(owner);
    case ftWord: return new TWordField(owner);
    case ftAutoInc: return new TAutoIncField(owner);
    case ftLargeint: return new TLargeintField(owner);
    case ftBoolean: return new TBooleanField(owner);
    case ftFloat: return new TFloatField(owner);
    case ftCurrency: return new TCurrencyField(owner);
    case ftBCD: return new TBCDField(owner);
    case ftFMTBcd: return new TFMTBCDField(owner);
    case ftDate: return new TDateField(owner);
    case ftTime: return new TTimeField(owner);
    case ftDateTime: return new TDateTimeField(owner);
    case ftTimeStamp: return new TSQLTimeStampField(owner);
    case ftBlob: case ftBytes: case ftVarBytes: return new TBlobField(owner);
    case ftGraphic: return new TGraphicField(owner);
    case ftMemo: case ftFmtMemo: return new TMemoField(owner);
    case ftWideMemo: return new TWideMemoField(owner);
    default: return new TStringField(owner, size);
    }
}

TField* TFields::Fields(int i) const {
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return list_[static_cast<size_t>(i)];
}

TField* TFields::FindField(const QString& name) const {
    // Callers mostly spell the name as reported: try the exact text first.
    for (TField* f : list_)
        if (f->FieldName() == name) return f;
    // The second pass ignores case. Because the exact pass ran first, fields named "Price" and
    // "price" can both be reached by their own spelling; for "PRICE" the first in the list wins.
    for (TField* f : list_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

// For callers that cannot go on without the field: it throws where FindField returns nullptr, so
// the result needs no check.
TField* TFields::FieldByName(const QString& name) const {
    if (TField* f = FindField(name)) return f;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

int TFields::IndexOf(const TField* f) const {
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i] == f) return static_cast<int>(i);
    return -1;
}

void TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
    // IndexOf ignores case, so "Id" is refused once "ID" exists. The check runs before anything is
    // added, which leaves the list unchanged on an error.
    if (IndexOf(name) >= 0) throw EDatabaseError(QStringLiteral("Duplicate name '%1' in field definitions").arg(name));
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    d.Required = required;
    defs_.push_back(d);
}

int TFieldDefs::IndexOf(const QString& name) const {
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

} // namespace vcl
