// Statement parameters.
#include "platform/db/DBPrivate.h"

#include "platform/sys/Formats.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace vcl {

namespace {

// Holds statement parameters, each with a type, a value and a flag telling that something was
// assigned, null included. The typed setters change all three together, while the untyped one
// derives a type from the value only when none is declared. The numeric and boolean getters
// convert whatever value is held and give zero or false for null. The list owns its parameters,
// finds them by name regardless of case, and can be rebuilt for a new statement while keeping the
// values of names that remain.
TFieldType TypeOfVariant(const Variant& v) {
    switch (v.typeId()) {
    case QMetaType::QString: return ftString;
    case QMetaType::Double: case QMetaType::Float: return ftFloat;
    case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::UInt: return ftInteger;
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::ULong: return ftLargeint;
    case QMetaType::Bool: return ftBoolean;
    case QMetaType::QDate: return ftDate;
    case QMetaType::QDateTime: return ftDateTime;
    case QMetaType::QTime: return ftTime;
    case QMetaType::QByteArray: return ftBlob;
    default: return ftUnknown;
    }
}

} // namespace

void TParam::SetValue(const Variant& v) {
    bound_ = true;
    if (VarIsNull(v)) {
        // Null counts as bound and leaves the declared type as it was.
        value_ = Variant();
        return;
    }
    value_ = v;
    // As in Delphi, the value gives the type only while none is declared.
    if (dataType_ == ftUnknown) dataType_ = TypeOfVariant(v);
}

// This binds null rather than unbinding; the type stays, so a caller who needs another one sets it
// afterwards.
void TParam::Clear() {
    value_ = Variant();
    bound_ = true;
}

QString TParam::AsString() const { return VarToStr(value_); }

long long TParam::AsInteger() const {
    if (IsNull()) return 0;
    if (value_.typeId() == QMetaType::QString) return StrToInt(value_.toString());
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    if (value_.typeId() == QMetaType::Double) return static_cast<long long>(std::nearbyint(value_.toDouble()));
    return value_.toLongLong();
}

double TParam::AsFloat() const {
    if (IsNull()) return 0;
    if (value_.typeId() == QMetaType::QString) return StrToFloat(value_.toString());
    if (value_.typeId() == QMetaType::QDateTime) return QDateTimeToDateTime(value_.toDateTime());
    return value_.toDouble();
}

TDateTime TParam::AsDateTime() const {
    if (IsNull()) return 0;
    switch (value_.typeId()) {
    case QMetaType::QDateTime: return QDateTimeToDateTime(value_.toDateTime());
    case QMetaType::QDate: return QDateToDateTime(value_.toDate());
    case QMetaType::QString: return StrToDateTime(value_.toString());
    default: return value_.toDouble();
    }
}

bool TParam::AsBoolean() const { return !IsNull() && value_.toBool(); }
QByteArray TParam::AsBlob() const { return value_.toByteArray(); }

void TParam::SetAsString(const QString& s) {
    dataType_ = ftString;
    bound_ = true;
    value_ = s;
}

void TParam::SetAsInteger(long long v) {
    // 2147483647 is still ftInteger and 2147483648 becomes ftLargeint; the value is stored as long
    // long in both cases.
    dataType_ = (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) ? ftInteger : ftLargeint;
    bound_ = true;
    value_ = v;
}

void TParam::SetAsFloat(double v) {
    dataType_ = ftFloat;
    bound_ = true;
    value_ = v;
}

void TParam::SetAsCurrency(Currency v) {
    dataType_ = ftCurrency;
    bound_ = true;
    value_ = v.ToDouble();
}

void TParam::SetAsDateTime(TDateTime v) {
    dataType_ = ftDateTime;
    bound_ = true;
    value_ = DateTimeToQDateTime(v);
}

void TParam::SetAsDate(TDateTime v) {
    dataType_ = ftDate;
    bound_ = true;
    value_ = DateTimeToQDateTime(DateOf(v));
}

void TParam::SetAsTime(TDateTime v) {
    dataType_ = ftTime;
    bound_ = true;
    value_ = DateTimeToQDateTime(TimeOf(v));
}

void TParam::SetAsBoolean(bool v) {
    dataType_ = ftBoolean;
    bound_ = true;
    value_ = v;
}

void TParam::SetAsBlob(const QByteArray& b) {
    dataType_ = ftBlob;
    bound_ = true;
    value_ = b;
}

void TParam::SetAsMemo(const QString& s) {
    dataType_ = ftMemo;
    bound_ = true;
    value_ = s;
}

// The name is not copied, so a parameter keeps its identity in its list.
void TParam::Assign(const TParam& o) {
    dataType_ = o.dataType_;
    paramType_ = o.paramType_;
    value_ = o.value_;
    bound_ = o.bound_;
}

TParams::TParams() = default;
TParams::~TParams() = default;

TParam& TParams::Items(int i) {
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *items_[static_cast<size_t>(i)];
}

const TParam& TParams::Items(int i) const {
    if (i < 0 || i >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *items_[static_cast<size_t>(i)];
}

TParam* TParams::FindParam(const QString& name) {
    for (auto& p : items_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

const TParam* TParams::FindParam(const QString& name) const {
    for (auto& p : items_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(const QString& name) {
    if (TParam* p = FindParam(name)) return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

// The returned reference stays valid while the list grows, because the vector holds pointers.
// Names are not checked for duplicates, and FindParam returns the first match.
TParam& TParams::CreateParam(TFieldType type, const QString& name, TParamType paramType) {
    auto p = std::make_unique<TParam>(name, paramType);
    p->SetDataType(type);
    items_.push_back(std::move(p));
    return *items_.back();
}

// Parameters with no namesake in the other list keep their type and value.
void TParams::AssignValues(const TParams& other) {
    for (auto& p : items_)
        if (const TParam* o = other.FindParam(p->Name())) p->Assign(*o);
}

// Makes the list follow the given names in order. With A=1 and B=2 held, the names "b", "C" give
// b=2 and a new C, and A is destroyed, so references to it end there.
void TParams::Rebuild(const QStringList& names) {
    std::vector<std::unique_ptr<TParam>> next;
    for (const QString& n : names) {
        std::unique_ptr<TParam> p;
        // Slots already moved from are null and skipped, so a name given twice gets a new
        // parameter the second time.
        for (auto& old : items_)
            if (old && old->Name().compare(n, Qt::CaseInsensitive) == 0) {
                p = std::move(old);
                break;
            }
        if (!p) p = std::make_unique<TParam>(n);
        // A reused parameter takes over the spelling of the new list.
        p->SetName(n);
        next.push_back(std::move(p));
    }
    items_ = std::move(next);
}

} // namespace vcl
