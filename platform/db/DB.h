// Datasets, fields, parameters, data sources and data links: the dataset
// model every screen, grid and report reads and writes through.
//
// A Delphi property P reads as P() and writes as SetP(v); events are public
// std::function members named as in Delphi, so they can be parked, swapped
// and restored at run time.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/sys/Currency.h"
#include "platform/sys/SysUtils.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

typedef struct pg_result PGresult;

namespace vcl {

class TDataSet;
class TDataSource;
class TDataLink;
class TField;
struct Rec;

// ---------------------------------------------------------------- errors
// Delphi's EDatabaseError: misuse of a dataset (state, missing field, ...).
VCL_EXCEPTION_CLASS(EDatabaseError, Exception)

// An error reported by the server: Message() is the server's primary message,
// as the library's error handler hands it to the database's error-text function.
class EDBEngineError : public EDatabaseError {
public:
    EDBEngineError(QString message, QString sqlState, QString detail = {}, QString hint = {},
                   QString context = {});
    const char* ClassName() const override { return "EDBEngineError"; }
    const QString& SqlState() const { return sqlState_; }   // five-character SQLSTATE
    const QString& Detail() const { return detail_; }
    const QString& Hint() const { return hint_; }
    const QString& Context() const { return context_; }
    // Message, detail, hint and context joined: the technical text of the error.
    QString TechnicalText() const;

private:
    QString sqlState_, detail_, hint_, context_;
};

// ---------------------------------------------------------------- enums
enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
    ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
    ftFmtMemo, ftFixedChar, ftWideString, ftLargeint, ftTimeStamp, ftFMTBcd, ftWideMemo
};

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };

enum TDataSetState {
    dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter, dsNewValue,
    dsOldValue, dsCurValue, dsBlockRead, dsInternalCalc, dsOpening
};

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
enum TDataAction { daFail, daAbort, daRetry };

enum TDataEvent {
    deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
    deUpdateRecord, deUpdateState, deCheckBrowseMode, dePropertyChange, deFieldListChange,
    deFocusControl
};

// Delphi's set of an enum of bit flags: Locate("A", v, {loCaseInsensitive, loPartialKey}).
template <typename E>
class TFlagSet {
public:
    TFlagSet() = default;
    TFlagSet(std::initializer_list<E> l) {
        for (E o : l) bits_ |= static_cast<unsigned>(o);
    }
    bool Contains(E o) const { return (bits_ & static_cast<unsigned>(o)) != 0; }

private:
    unsigned bits_ = 0;
};

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = TFlagSet<TLocateOption>;

enum TFilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = TFlagSet<TFilterOption>;

// Opaque position of a record; empty when default-constructed or freed.
class TBookmark {
public:
    TBookmark() = default;
    bool IsNull() const { return !d_; }
    explicit operator bool() const { return d_ != nullptr; }
    struct Data;

private:
    friend class TDataSet;
    std::shared_ptr<const Data> d_;
};

// ---------------------------------------------------------------- fields
using TFieldNotifyEvent = std::function<void(TField* Sender)>;
// DisplayText is true for display (grids, labels), false for edit text.
using TFieldGetTextEvent = std::function<void(TField* Sender, QString& Text, bool DisplayText)>;
using TFieldSetTextEvent = std::function<void(TField* Sender, const QString& Text)>;

// One column of a dataset. Dynamic fields are made by the dataset when it
// opens; persistent fields are components made by a form (owner) and tied to
// a dataset with SetDataSet before it opens, carrying display properties.
class TField : public TComponent {
    VCL_CLASS(TField, TComponent)
public:
    explicit TField(TComponent* owner = nullptr);
    ~TField() override;

    TDataSet* DataSet() const { return dataset_; }
    void SetDataSet(TDataSet* ds);

    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& n);
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return kind_; }
    void SetFieldKind(TFieldKind k) { kind_ = k; }
    bool Calculated() const { return kind_ == fkCalculated || kind_ == fkInternalCalc; }
    int FieldNo() const { return fieldNo_; }   // 1-based column of the result, 0 for calculated
    int Index() const;                          // position in the dataset's Fields

    // Display label: the field name until set.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const QString& s) { displayLabel_ = s; PropertyChanged(); }
    QString DisplayName() const { return DisplayLabel(); }
    // The column's name as the server reports it (unquoted names in lower
    // case), for SQL that names the column; the field name until a query binds it.
    QString ServerFieldName() const { return serverName_.isEmpty() ? fieldName_ : serverName_; }
    // Characters shown by grids; by default from the size or the kind.
    int DisplayWidth() const;
    void SetDisplayWidth(int w) { displayWidth_ = w; PropertyChanged(); }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; PropertyChanged(); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool Required() const { return required_; }
    void SetRequired(bool v) { required_ = v; }
    int Size() const { return size_; }
    void SetSize(int s) { size_ = s; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; PropertyChanged(); }
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& m) { editMask_ = m; PropertyChanged(); }
    // Delphi's ProviderFlags pfInKey: marks a key field (bookmarks after a
    // reopen and Refresh find the row again by its key fields).
    bool InKey() const { return inKey_; }
    void SetInKey(bool v) { inKey_ = v; }

    // Values of the current record (or of the record a grid is painting).
    bool IsNull() const;
    Variant Value() const;
    virtual void SetValue(const Variant& v);
    QString AsString() const;
    void SetAsString(const QString& s);
    long long AsInteger() const;
    void SetAsInteger(long long v);
    long long AsLargeInt() const { return AsInteger(); }
    void SetAsLargeInt(long long v) { SetAsInteger(v); }
    double AsFloat() const;
    void SetAsFloat(double v);
    // Money as Delphi's Currency: a numeric as the server sent it is read
    // exactly (rounded to four decimals), other values through AsFloat.
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v) { SetAsFloat(v.ToDouble()); }
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    Variant AsVariant() const { return Value(); }
    void SetAsVariant(const Variant& v) { SetValue(v); }
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& b);
    void Clear();   // sets Null

    // The value as read or as last applied (cached updates); Null on a new row.
    Variant OldValue() const;
    // Exact text of the value as the server sent it (numerics with all their
    // digits, dates in ISO form); for edited values the value's own text.
    QString ServerText() const;
    bool Modified() const;   // the current edit changed this field

    // Display text (grids, labels): OnGetText, else the display format.
    QString DisplayText() const;
    // Edit text (edit controls): OnGetText, else the edit format.
    QString Text() const;
    // Writes typed text: OnSetText, else the field's conversion of the text.
    void SetText(const QString& s);

    void FocusControl();

    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

    // ---- internal: used by datasets
    void BindColumn(int column, int fieldNo, unsigned sourceKind);
    int Column() const { return column_; }
    unsigned SourceKind() const { return sourceKind_; }

protected:
    TField(TComponent* owner, TFieldType type, int size);
    void SetDataType(TFieldType t) { dataType_ = t; }
    // The text Delphi's GetText gives without OnGetText.
    virtual QString GetText(bool displayText) const;
    // Converts typed text into the field's value (Delphi's SetAsString).
    virtual void SetFromText(const QString& s);
    // The field's own type for a value put in by any setter.
    virtual Variant Coerce(const Variant& v) const;
    // Shortest text that reads back (FloatToStr and friends).
    virtual QString ValueToString(const Variant& v) const;
    virtual int DefaultDisplayWidth() const;
    void PropertyChanged();

private:
    friend class TDataSet;
    TDataSet* dataset_ = nullptr;
    QString fieldName_, displayLabel_, editMask_, serverName_;
    TFieldType dataType_ = ftUnknown;
    TFieldKind kind_ = fkData;
    TAlignment alignment_ = taLeftJustify;
    int size_ = 0, displayWidth_ = -1, fieldNo_ = 0, column_ = -1;
    unsigned sourceKind_ = 0;
    bool visible_ = true, readOnly_ = false, required_ = false, inKey_ = false;
    bool dynamic_ = false;
};

class TStringField : public TField {
    VCL_CLASS(TStringField, TField)
public:
    explicit TStringField(TComponent* owner = nullptr, int size = 20);
    // Oracle keeps no trailing blanks of CHAR here either; Delphi's FixedChar.
    bool FixedChar() const { return fixedChar_; }
    void SetFixedChar(bool v) { fixedChar_ = v; }

protected:
    QString GetText(bool displayText) const override;
    int DefaultDisplayWidth() const override;

private:
    bool fixedChar_ = false;
};
class TWideStringField : public TStringField {
    VCL_CLASS(TWideStringField, TStringField)
public:
    explicit TWideStringField(TComponent* owner = nullptr, int size = 20);
};

// Numbers: DisplayFormat and EditFormat are FormatFloat masks.
class TNumericField : public TField {
    VCL_CLASS(TNumericField, TField)
public:
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f) { displayFormat_ = f; PropertyChanged(); }
    const QString& EditFormat() const { return editFormat_; }
    void SetEditFormat(const QString& f) { editFormat_ = f; }

protected:
    TNumericField(TComponent* owner, TFieldType type);
    QString GetText(bool displayText) const override;
    void SetFromText(const QString& s) override;

private:
    QString displayFormat_, editFormat_;
};

class TIntegerField : public TNumericField {
    VCL_CLASS(TIntegerField, TNumericField)
public:
    explicit TIntegerField(TComponent* owner = nullptr);

protected:
    TIntegerField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& v) const override;
    QString ValueToString(const Variant& v) const override;
    int DefaultDisplayWidth() const override { return 11; }
};
class TSmallintField : public TIntegerField {
    VCL_CLASS(TSmallintField, TIntegerField)
public:
    explicit TSmallintField(TComponent* owner = nullptr);
};
class TWordField : public TIntegerField {
    VCL_CLASS(TWordField, TIntegerField)
public:
    explicit TWordField(TComponent* owner = nullptr);
};
class TAutoIncField : public TIntegerField {
    VCL_CLASS(TAutoIncField, TIntegerField)
public:
    explicit TAutoIncField(TComponent* owner = nullptr);
};
class TLargeintField : public TNumericField {
    VCL_CLASS(TLargeintField, TNumericField)
public:
    explicit TLargeintField(TComponent* owner = nullptr);

protected:
    Variant Coerce(const Variant& v) const override;
    QString ValueToString(const Variant& v) const override;
    int DefaultDisplayWidth() const override { return 15; }
};

class TFloatField : public TNumericField {
    VCL_CLASS(TFloatField, TNumericField)
public:
    explicit TFloatField(TComponent* owner = nullptr);
    int Precision() const { return precision_; }
    void SetPrecision(int p) { precision_ = p; }
    bool Currency() const { return currency_; }
    void SetCurrency(bool c) { currency_ = c; }

protected:
    TFloatField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& v) const override;
    QString ValueToString(const Variant& v) const override;
    QString GetText(bool displayText) const override;
    int DefaultDisplayWidth() const override { return 10; }

private:
    int precision_ = 15;
    bool currency_ = false;
};
class TCurrencyField : public TFloatField {
    VCL_CLASS(TCurrencyField, TFloatField)
public:
    explicit TCurrencyField(TComponent* owner = nullptr);
};
// Exact decimals kept as the server's text; AsFloat reads them as double.
class TBCDField : public TFloatField {
    VCL_CLASS(TBCDField, TFloatField)
public:
    explicit TBCDField(TComponent* owner = nullptr);
};
class TFMTBCDField : public TFloatField {
    VCL_CLASS(TFMTBCDField, TFloatField)
public:
    explicit TFMTBCDField(TComponent* owner = nullptr);
};

class TBooleanField : public TField {
    VCL_CLASS(TBooleanField, TField)
public:
    explicit TBooleanField(TComponent* owner = nullptr);
    // "True text;False text", Delphi's DisplayValues.
    const QString& DisplayValues() const { return displayValues_; }
    void SetDisplayValues(const QString& v) { displayValues_ = v; PropertyChanged(); }

protected:
    Variant Coerce(const Variant& v) const override;
    QString ValueToString(const Variant& v) const override;
    QString GetText(bool displayText) const override;
    void SetFromText(const QString& s) override;
    int DefaultDisplayWidth() const override { return 5; }

private:
    QString displayValues_ = QStringLiteral("True;False");
};

// Dates and times: Value() is a QDateTime, AsDateTime a TDateTime;
// DisplayFormat is a FormatDateTime format.
class TDateTimeField : public TField {
    VCL_CLASS(TDateTimeField, TField)
public:
    explicit TDateTimeField(TComponent* owner = nullptr);
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f) { displayFormat_ = f; PropertyChanged(); }

protected:
    TDateTimeField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& v) const override;
    QString ValueToString(const Variant& v) const override;
    QString GetText(bool displayText) const override;
    void SetFromText(const QString& s) override;
    int DefaultDisplayWidth() const override { return 18; }

private:
    QString displayFormat_;
};
class TSQLTimeStampField : public TDateTimeField {
    VCL_CLASS(TSQLTimeStampField, TDateTimeField)
public:
    explicit TSQLTimeStampField(TComponent* owner = nullptr);
};
class TDateField : public TDateTimeField {
    VCL_CLASS(TDateField, TDateTimeField)
public:
    explicit TDateField(TComponent* owner = nullptr);

protected:
    int DefaultDisplayWidth() const override { return 10; }
};
class TTimeField : public TDateTimeField {
    VCL_CLASS(TTimeField, TDateTimeField)
public:
    explicit TTimeField(TComponent* owner = nullptr);

protected:
    int DefaultDisplayWidth() const override { return 8; }
};

// Binary large objects: AsString is the bytes as Latin-1, AsBytes the bytes.
class TBlobField : public TField {
    VCL_CLASS(TBlobField, TField)
public:
    explicit TBlobField(TComponent* owner = nullptr);
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;
    int BlobSize() const { return static_cast<int>(AsBytes().size()); }

protected:
    TBlobField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& v) const override;
    QString ValueToString(const Variant& v) const override;
    QString GetText(bool displayText) const override;
    int DefaultDisplayWidth() const override { return 10; }
};
// Long texts (CLOB -> text): AsString is the text itself, also for display.
class TMemoField : public TBlobField {
    VCL_CLASS(TMemoField, TBlobField)
public:
    explicit TMemoField(TComponent* owner = nullptr);

protected:
    TMemoField(TComponent* owner, TFieldType type);
    Variant Coerce(const Variant& v) const override;
    QString ValueToString(const Variant& v) const override;
    QString GetText(bool displayText) const override;
    int DefaultDisplayWidth() const override { return 30; }
};
class TWideMemoField : public TMemoField {
    VCL_CLASS(TWideMemoField, TMemoField)
public:
    explicit TWideMemoField(TComponent* owner = nullptr);
};
class TGraphicField : public TBlobField {
    VCL_CLASS(TGraphicField, TBlobField)
public:
    explicit TGraphicField(TComponent* owner = nullptr);
};

// A new field of the class Delphi uses for the type (dynamic fields, field defs).
TField* CreateField(TFieldType type, int size, TComponent* owner = nullptr);

// The fields of a dataset, in order.
class TFields {
public:
    int Count() const { return static_cast<int>(list_.size()); }
    TField* Fields(int i) const;   // EListError when out of range
    TField* operator[](int i) const { return Fields(i); }
    TField* FindField(const QString& name) const;    // case-insensitive; nullptr when absent
    TField* FieldByName(const QString& name) const;  // EDatabaseError "Field 'X' not found"
    int IndexOf(const TField* f) const;
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    friend class TDataSet;
    std::vector<TField*> list_;
};

// Definition of a field before a dataset creates it (memory tables).
struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    bool Required = false;
    int Precision = 0;
};
class TFieldDefs {
public:
    void Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Clear() { defs_.clear(); }
    int Count() const { return static_cast<int>(defs_.size()); }
    const TFieldDef& Items(int i) const { return defs_.at(static_cast<size_t>(i)); }
    TFieldDef& Items(int i) { return defs_.at(static_cast<size_t>(i)); }
    int IndexOf(const QString& name) const;   // case-insensitive; -1 when absent
    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

private:
    std::vector<TFieldDef> defs_;
};

// ---------------------------------------------------------------- params
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

// A named parameter of a statement. How values are sent to the server:
//   text (SetAsString, a QString Value): untyped, the server infers the type;
//     an empty text is NULL, as Oracle stores it;
//   SetAsFloat / a double Value: numeric, written with the digits that read
//     back to the same double (numeric keeps the column's indexes and its
//     decimal comparison);
//   SetAsInteger / an integer Value: int4 or int8;
//   SetAsDate / SetAsDateTime / a QDate or QDateTime Value: timestamp, ISO text;
//   SetAsBoolean: bool; SetAsBlob / QByteArray: bytea (binary);
//   SetAsMemo: text (an empty memo is NULL too);
//   Clear() or a Null Value: NULL typed by DataType (untyped for ftUnknown
//     and ftString).
class TParam {
public:
    TParam() = default;
    TParam(const QString& name, TParamType type = ptInput) : name_(name), paramType_(type) {}

    const QString& Name() const { return name_; }
    void SetName(const QString& n) { name_ = n; }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType t) { dataType_ = t; }
    TParamType ParamType() const { return paramType_; }
    void SetParamType(TParamType t) { paramType_ = t; }
    bool Bound() const { return bound_; }
    void SetBound(bool b) { bound_ = b; }

    bool IsNull() const { return VarIsNull(value_); }
    const Variant& Value() const { return value_; }
    void SetValue(const Variant& v);
    void Clear();
    QString AsString() const;
    void SetAsString(const QString& s);
    long long AsInteger() const;
    void SetAsInteger(long long v);
    void SetAsSmallInt(int v) { SetAsInteger(v); }
    void SetAsLargeInt(long long v) { SetAsInteger(v); }
    double AsFloat() const;
    void SetAsFloat(double v);
    // ftCurrency, bound as numeric with the amount's digits (exact up to
    // fifteen significant digits, as it travels as a double).
    Currency AsCurrency() const { return IsNull() ? Currency() : Currency(AsFloat()); }
    void SetAsCurrency(Currency v);
    void SetAsBCD(double v) { SetAsFloat(v); }
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime v);
    void SetAsDate(TDateTime v);
    void SetAsTime(TDateTime v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    void SetAsBlob(const QByteArray& b);
    void SetAsMemo(const QString& s);
    QByteArray AsBlob() const;
    // Copies name-independent contents (type, value, bound) of another param.
    void Assign(const TParam& other);

private:
    QString name_;
    Variant value_;
    TFieldType dataType_ = ftUnknown;
    TParamType paramType_ = ptInput;
    bool bound_ = false;
};

// Parameters by name (case-insensitive) in order of first appearance.
class TParams {
public:
    TParams();
    ~TParams();
    TParams(const TParams&) = delete;
    TParams& operator=(const TParams&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    TParam& Items(int i);
    const TParam& Items(int i) const;
    TParam& operator[](int i) { return Items(i); }
    TParam* FindParam(const QString& name);
    const TParam* FindParam(const QString& name) const;
    // EDatabaseError "Parameter 'X' not found".
    TParam& ParamByName(const QString& name);
    TParam& CreateParam(TFieldType type, const QString& name, TParamType paramType);
    void Clear() { items_.clear(); }
    // Values by position, Delphi's ParamValues / AssignValues.
    void AssignValues(const TParams& other);
    // Rebuilds the list for new names: same-named parameters keep their values.
    void Rebuild(const QStringList& names);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

// ---------------------------------------------------------------- dataset
using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet* DataSet, bool& Accept)>;
using TDataSetErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;
using TUpdateErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                                             TUpdateAction& UpdateAction)>;
using TUpdateRecordEvent = std::function<void(TDataSet* DataSet, TUpdateKind UpdateKind,
                                              TUpdateAction& UpdateAction)>;

// The record buffer and cursor machinery shared by queries and memory tables.
// Rows are kept compactly: a query keeps the server's result and decodes a
// value when it is read; only rows that were edited hold their own values.
class TDataSet : public TComponent {
    VCL_CLASS(TDataSet, TComponent)
public:
    explicit TDataSet(TComponent* owner = nullptr);
    ~TDataSet() override;

    // ---- open and close
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool v);
    void Open();
    void Close();
    TDataSetState State() const { return state_; }
    bool Modified() const;
    void Refresh();   // re-reads the data, keeping the position when the row still exists
    // The current record takes the values of `source`'s current row (fields
    // matched by name) as its state as read, writing nothing: a pending change
    // of the record is dropped, an edit in progress goes on from those values.
    // A record not yet stored (being inserted) is refused.
    void RefreshRecord(const TDataSet& source);

    // ---- fields
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FieldByName(const QString& name) const { return fields_.FieldByName(name); }
    TField* FindField(const QString& name) const { return fields_.FindField(name); }
    void GetFieldNames(QStringList& list) const;
    Variant FieldValues(const QString& name) const { return FieldByName(name)->Value(); }
    void SetFieldValues(const QString& name, const Variant& v) { FieldByName(name)->SetValue(v); }
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }

    // ---- navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const;   // rows visible (through the filter)
    // Entries of the record index walked to renumber it after an insertion
    // or a deletion before the end: the measure of the work that must not
    // grow with appends (tests read it; no business code does).
    long long IndexEntriesWalked() const;
    int RecNo() const;         // 1-based; -1 when empty or inactive, the new row's place while inserting
    void SetRecNo(int n);
    bool IsEmpty() const { return RecordCount() == 0 && state_ != dsInsert; }
    // Keys "A;B", values one per key (a list Variant or the vector overload).
    bool Locate(const QString& keyFields, const Variant& keyValues, TLocateOptions options = {});
    bool Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options = {});
    // Result field(s) of the first matching row without moving; Null when none.
    // Several result fields "A;B" give a QVariantList.
    Variant Lookup(const QString& keyFields, const Variant& keyValues, const QString& resultFields);

    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& b);   // EDatabaseError when the row is gone
    void FreeBookmark(TBookmark& b) { b = TBookmark(); }
    bool BookmarkValid(const TBookmark& b) const;
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;
    // Where the bookmark's record stands now without moving the cursor: its
    // 0-based visible row as CurrentRow and BeginPeek count (while inserting,
    // rows from the new one down are one further); -1 when the record is gone,
    // hidden by the filter, the bookmark is empty or of another dataset.
    int BookmarkRow(const TBookmark& b) const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void SetBookmark(const TBookmark& b) { GotoBookmark(b); }

    // ---- editing
    bool CanModify() const;
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();   // posts a pending edit
    void UpdateRecord();      // asks the data links to write their controls' values
    void ClearFields();
    void AppendRecord(const QVariantList& values);
    void InsertRecord(const QVariantList& values);

    // ---- cached updates
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool v);
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;   // of the current record
    // Writes the pending changes in the order they were made; on failure
    // nothing of the batch stays written and the cache is kept.
    void ApplyUpdates();
    void CommitUpdates();   // the cache becomes the new "as read" state
    void CancelUpdates();   // back to the rows as read (or as last committed)
    void RevertRecord();    // the current record only

    // ---- controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // ---- filtering
    const QString& Filter() const { return filter_; }
    void SetFilter(const QString& f);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool v);
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void SetFilterOptions(TFilterOptions o);

    // ---- events
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    TFilterRecordEvent OnFilterRecord;
    TDataSetErrorEvent OnPostError, OnDeleteError;
    TUpdateErrorEvent OnUpdateError;
    TUpdateRecordEvent OnUpdateRecord;

    // ---- used by fields, data links and the table model
    // Grids read other rows without moving the cursor (no scroll events):
    // between BeginPeek(row) and EndPeek() fields read visible row `row` (0-based).
    void BeginPeek(int row);
    void EndPeek();
    int CurrentRow() const;   // 0-based visible row of the cursor; -1 when none
    void DataEvent(TDataEvent event, TField* field = nullptr);
    void AddDataSource(TDataSource* ds);
    void RemoveDataSource(TDataSource* ds);
    void AddField(TField* f);      // SetDataSet calls these
    void RemoveField(TField* f);

    // Internal value access for fields (DBPrivate.h).
    struct Impl;
    Impl* D() const { return d_.get(); }

protected:
    // Subclasses fill the rows and create or bind the fields.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() {}
    // Re-reads the rows into the same fields (Refresh).
    virtual void InternalRefresh() {}
    // Whether Edit/Insert/Delete are allowed at all.
    virtual bool InternalCanModify() const { return true; }
    // Writes one change to its destination; the cursor is peeking at the
    // record, so fields give new values and OldValue the old ones.
    virtual void InternalApply(TUpdateKind kind);
    // True when a change is written at once by Post/Delete (no cache).
    virtual bool ApplyOnPost() const { return false; }
    // Runs ApplyUpdates' batch (transactions, savepoints).
    virtual void ApplyBatch(const std::function<void()>& batch) { batch(); }
    // Key fields used to find a row again after a reopen, when no field is InKey.
    virtual QStringList DefaultKeyFields() const { return {}; }

    // ---- for subclasses
    // Rows from a server result, decoded when read. With persistent fields
    // they are bound by name; otherwise dynamic fields are made (first time)
    // or kept when the columns are the same (Refresh).
    void LoadResult(std::shared_ptr<void> keepAlive, const PGresult* res);
    // Fields from FieldDefs (memory tables) unless persistent ones exist.
    void CreateFieldsFromDefs();
    bool HasPersistentFields() const;
    void DestroyDynamicFields();
    void ClearRows();
    // Appends a record with stored values (one per data field) as read.
    void AppendStoredRecord(std::vector<Variant> values);
    // Sort order of the visible rows ("A;B:D"); empty for the natural order.
    void SetSortOrder(const QStringList& fields, const std::vector<bool>& descending, bool caseInsensitive);
    void SortOnce(const QStringList& fields, const std::vector<bool>& descending, bool caseInsensitive);
    QStringList KeyFieldNames() const;
    // Subclass destructors close through this: no events while destroying.
    void CloseQuietly();
private:
    friend class TField;
    friend class TDataLink;
    friend struct Impl;
    void SetState(TDataSetState s);
    void CheckActive() const;
    void CheckEditing(const TField* f) const;
    void MoveTo(int row);
    void AfterMove();
    void RebuildView(bool keepCurrent);
    // The view rebuilt (a new filter or order) with the cursor on its first row.
    void ShowRowsFromFirst();
    void DoCalcFields();
    void ResetEditState();
    void FinishOpen();
    void Fire(const TDataSetNotifyEvent& e);
    void PostRecord();
    void DeleteRecord();
    void EraseRec(int index);
    int FindBookmarkRow(const TBookmark& b) const;
    bool RowMatches(int row, const std::vector<TField*>& fields, const QVariantList& values, bool ci, bool partial);
    void AssignCalcColumns();
    void ApplyOne(Rec& r, TUpdateKind kind);
    bool quiet_ = false;

    std::unique_ptr<Impl> d_;
    TFields fields_;
    TFieldDefs fieldDefs_;
    std::vector<TDataSource*> sources_;
    TDataSetState state_ = dsInactive;
    bool eof_ = true, bof_ = true;
    bool cachedUpdates_ = false;
    int disableCount_ = 0;
    TDataSetState disableState_ = dsInactive;
    // Closed, opened or re-laid out while the controls were disabled: they
    // take the new fields when enabled again.
    bool layoutWhileDisabled_ = false;
    QString filter_;
    bool filtered_ = false;
    TFilterOptions filterOptions_;
};

// BeginPeek/EndPeek as a scope: fields of the dataset read visible row `row`
// while it lives, however the scope is left.
//   TPeekScope p(*ds, row);                     // always peeks
//   auto p = TPeekScope::OtherRow(ds, row);     // controls painting other rows
class TPeekScope {
public:
    TPeekScope(TDataSet& ds, int row) : ds_(&ds) { ds.BeginPeek(row); }
    ~TPeekScope() {
        if (ds_) ds_->EndPeek();
    }
    TPeekScope(const TPeekScope&) = delete;
    TPeekScope& operator=(const TPeekScope&) = delete;
    // No peek when there is no open dataset, the row is negative or it is the
    // cursor's own: fields then read the current record, pending edit included.
    static TPeekScope OtherRow(TDataSet* ds, int row) {
        if (ds && ds->Active() && row >= 0 && row != ds->CurrentRow()) return TPeekScope(*ds, row);
        return TPeekScope();
    }

private:
    TPeekScope() = default;
    TDataSet* ds_ = nullptr;
};

// ---------------------------------------------------------------- data source and links
using TDataChangeEvent = std::function<void(TComponent* Sender, TField* Field)>;

class TDataSource : public TComponent {
    VCL_CLASS(TDataSource, TComponent)
public:
    explicit TDataSource(TComponent* owner = nullptr);
    ~TDataSource() override;
    TDataSet* DataSet() const { return dataset_; }
    void SetDataSet(TDataSet* ds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool a) { autoEdit_ = a; }
    TDataSetState State() const;
    void Edit();   // Edit when AutoEdit and browsing

    TDataChangeEvent OnDataChange;
    TNotifyEvent OnStateChange;
    TNotifyEvent OnUpdateData;

    // internal
    void NotifyEvent(TDataEvent event, TField* field);
    void AddLink(TDataLink* l);
    void RemoveLink(TDataLink* l);
    void DataSetDestroyed();

private:
    TDataSet* dataset_ = nullptr;
    std::vector<TDataLink*> links_;
    bool enabled_ = true, autoEdit_ = true;
    TDataSetState lastState_ = dsInactive;
};

// The notification link between a data source and a control or grid.
// Override the virtual handlers; a link never owns its data source.
class TDataLink {
public:
    TDataLink();
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* ds);
    TDataSet* DataSet() const;
    bool Active() const { return active_; }
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    bool Edit();           // puts the dataset in edit through the source's AutoEdit
    void UpdateRecord();   // asks this link to write its control's value (UpdateData)

    // internal: the data source forwards events here
    void NotifyEvent(TDataEvent event, TField* field);
    void SourceGone() { source_ = nullptr; UpdateState(); }

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void FocusControl(TField* /*field*/) {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* /*field*/) {}
    virtual void UpdateData() {}

private:
    void UpdateState();
    TDataSource* source_ = nullptr;
    bool active_ = false, editing_ = false, readOnly_ = false, updating_ = false;
    int lastRecNo_ = -1;
};

// The link of a single-field data-aware control (edits, labels, check boxes).
class TFieldDataLink : public TDataLink {
public:
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& n);
    TField* Field() const { return field_; }
    bool CanModify() const;
    void Modified() { modified_ = true; }   // the control's text changed
    void Reset();                           // back to the field's value
    bool IsModified() const { return modified_; }

    std::function<void()> OnDataChange;     // show the field's value
    std::function<void()> OnUpdateData;     // write the control's value to the field
    std::function<void()> OnEditingChange;
    std::function<void()> OnActiveChange;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    void UpdateField();
    QString fieldName_;
    TField* field_ = nullptr;
    bool modified_ = false;
};

} // namespace vcl
