// The dataset: cursor, editing with Delphi's event order, cached updates,
// bookmarks, filtering and sorting over a compact record store.
#include "platform/db/DBPrivate.h"

#include <algorithm>
#include <libpq-fe.h>
#include <numeric>

namespace vcl {

namespace {

const QString kNotEditing = QStringLiteral("Dataset not in edit or insert mode");

QStringList SplitNames(const QString& names) {
    QStringList out;
    for (const QString& n : names.split(u';', Qt::SkipEmptyParts)) {
        const QString t = n.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

// Post's and Delete's write, tried again while the error handler says
// daRetry; daAbort ends it silently, daFail (or no handler) re-throws.
template <typename Write>
void WriteWithRetry(TDataSet* ds, const TDataSetErrorEvent& onError, Write write) {
    for (;;) {
        try {
            write();
            return;
        } catch (EDatabaseError& e) {
            if (!onError) throw;
            TDataAction action = daFail;
            auto h = onError;   // the handler may replace itself
            h(ds, e, action);
            if (action == daRetry) continue;
            if (action == daAbort) Abort();
            throw;
        }
    }
}

// Field names as Oracle reports them: unquoted (lower-case here) in upper case.
QString OracleName(const char* name) {
    const QString n = QString::fromUtf8(name);
    return n == n.toLower() ? n.toUpper() : n;
}

struct ColumnInfo {
    TFieldType type;
    int size;
    unsigned kind;
};

ColumnInfo ColumnOf(const PGresult* res, int col) {
    const Oid t = PQftype(res, col);
    const int mod = PQfmod(res, col);
    switch (t) {
    case kBool: return {ftBoolean, 0, skBool};
    case kInt8: return {ftLargeint, 0, skInt};
    case kInt2: return {ftSmallint, 0, skInt};
    case kInt4: case kOid: return {ftInteger, 0, skInt};
    case kFloat4: case kFloat8: return {ftFloat, 0, skFloat};
    case kNumeric: return {ftFloat, 0, skNumeric};   // numbers read as floating point, as with BCD off
    case kDate: return {ftDate, 0, skDate};
    case kTimestamp: case kTimestamptz: return {ftDateTime, 0, skTimestamp};
    case kTime: case kTimetz: return {ftTime, 0, skTime};
    case kBytea: return {ftBlob, 0, skBytea};
    case kText:
        // Table columns of type text stand for CLOBs; computed texts are strings.
        return PQftable(res, col) != 0 ? ColumnInfo{ftMemo, 0, skText} : ColumnInfo{ftString, 0, skText};
    case kBpchar: return {ftFixedChar, mod > 4 ? mod - 4 : 0, skText};
    case kVarchar: return {ftString, mod > 4 ? mod - 4 : 0, skText};
    case kChar: return {ftString, 1, skText};
    case kName: return {ftString, 63, skText};
    default: return {ftString, 0, skText};
    }
}

} // namespace

// ---------------------------------------------------------------- peeks
void TDataSet::Impl::PushPeek(const Rec* r, const Buf* b) {
    Peek p;
    p.rec = r;
    p.buf = b;
    p.calcDone = ncalc == 0 || !owner->OnCalcFields;
    if (ncalc > 0) p.calc.assign(static_cast<size_t>(ncalc), Variant());
    if (b == &edit && ncalc > 0) {
        p.calc = calc;
        p.calcDone = true;
    }
    peeks.push_back(std::move(p));
}

void TDataSet::Impl::EnsurePeekCalc() const {
    Peek& p = peeks.back();
    p.calcDone = true;
    if (!owner->OnCalcFields || inCalc) return;
    auto* self = const_cast<Impl*>(this);
    TDataSet* ds = owner;
    const TDataSetState prev = ds->state_;
    self->inCalc = true;
    ds->state_ = dsCalcFields;
    try {
        auto h = ds->OnCalcFields;
        h(ds);
    } catch (...) {
        ds->state_ = prev;
        self->inCalc = false;
        throw;
    }
    ds->state_ = prev;
    self->inCalc = false;
}

// ---------------------------------------------------------------- life
TDataSet::TDataSet(TComponent* owner) : TComponent(owner), d_(std::make_unique<Impl>(this)) {}

TDataSet::~TDataSet() {
    quiet_ = true;
    ResetEditState();
    state_ = dsInactive;
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->DataSetDestroyed();
    sources_.clear();
    for (TField* f : std::vector<TField*>(fields_.list_)) {
        f->dataset_ = nullptr;
        if (f->dynamic_) delete f;
    }
    fields_.list_.clear();
}

void TDataSet::Fire(const TDataSetNotifyEvent& e) {
    if (quiet_ || !e) return;
    // A copy: handlers may park or swap the very event that is running.
    auto h = e;
    h(this);
}

void TDataSet::SetState(TDataSetState s) {
    if (state_ == s) return;
    state_ = s;
    DataEvent(deUpdateState);
}

void TDataSet::CheckActive() const {
    if (state_ == dsInactive) throw EDatabaseError(Name() + (Name().isEmpty() ? QString() : QStringLiteral(": ")) +
                                                   QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckEditing(const TField* f) const {
    if (f->Calculated()) {
        if (state_ == dsCalcFields || state_ == dsInternalCalc) return;
        if (state_ == dsEdit || state_ == dsInsert) return;
        throw EDatabaseError(kNotEditing);
    }
    if (state_ != dsEdit && state_ != dsInsert) {
        throw EDatabaseError(state_ == dsInactive ? QStringLiteral("Cannot perform this operation on a closed dataset")
                                                   : kNotEditing);
    }
    if (f->ReadOnly()) throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f->DisplayName()));
    if (f->Column() < 0) throw EDatabaseError(QStringLiteral("Field '%1' is not bound to a column").arg(f->FieldName()));
}

void TDataSet::SetActive(bool v) {
    if (v) Open();
    else Close();
}

void TDataSet::Open() {
    if (Active()) return;
    Fire(BeforeOpen);
    state_ = dsOpening;
    try {
        ++d_->generation;
        InternalOpen();
        AssignCalcColumns();
    } catch (...) {
        ClearRows();
        DestroyDynamicFields();
        state_ = dsInactive;
        throw;
    }
    FinishOpen();
}

void TDataSet::FinishOpen() {
    d_->filterExpr.reset();
    state_ = dsBrowse;
    RebuildView(false);
    d_->cur = d_->view.empty() ? -1 : 0;
    bof_ = true;
    eof_ = d_->view.empty();
    DoCalcFields();
    state_ = dsInactive;
    SetState(dsBrowse);
    Fire(AfterOpen);
    if (!IsEmpty()) Fire(AfterScroll);
}

void TDataSet::Close() {
    if (!Active()) return;
    Fire(BeforeClose);
    ResetEditState();
    SetState(dsInactive);
    InternalClose();
    ClearRows();
    DestroyDynamicFields();
    Fire(AfterClose);
}

void TDataSet::CloseQuietly() {
    quiet_ = true;
    try {
        Close();
    } catch (...) {
    }
    quiet_ = false;
}

bool TDataSet::Modified() const { return (state_ == dsEdit || state_ == dsInsert) && d_->modified; }

void TDataSet::Refresh() {
    CheckActive();
    Fire(BeforeRefresh);
    CheckBrowseMode();
    TBookmark b = GetBookmark();
    ++d_->generation;
    InternalRefresh();
    AssignCalcColumns();
    RebuildView(false);
    const int row = b ? FindBookmarkRow(b) : -1;
    d_->cur = row >= 0 ? row : (d_->view.empty() ? -1 : 0);
    bof_ = d_->cur <= 0;
    eof_ = d_->view.empty();
    DoCalcFields();
    DataEvent(deDataSetChange);
    Fire(AfterRefresh);
}

void TDataSet::RefreshRecord(const TDataSet& source) {
    CheckActive();
    const Rec* cr = d_->CurrentRec();
    if (state_ == dsInsert || !cr || cr->status == usInserted)
        throw EDatabaseError(QStringLiteral("%1: no stored record to refresh").arg(Name()));
    Rec& r = d_->recs[static_cast<size_t>(d_->view[static_cast<size_t>(d_->cur)])];
    Buf values = d_->ValuesOf(r);
    for (TField* f : fields_.list_) {
        if (f->Calculated() || f->FieldKind() == fkLookup || f->Column() < 0) continue;
        const TField* s = source.FindField(f->FieldName());
        if (!s) continue;
        values[static_cast<size_t>(f->Column())] = s->IsNull() ? Variant() : f->Coerce(s->Value());
    }
    r.base = std::make_unique<Buf>(values);
    r.cur.reset();
    r.status = usUnmodified;
    r.seq = 0;
    if (state_ == dsEdit) {
        d_->edit = std::move(values);
        std::fill(d_->editChanged.begin(), d_->editChanged.end(), 0);
        d_->modified = false;
    }
    DoCalcFields();
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- rows and fields
void TDataSet::ClearRows() {
    // Give the memory back: a closed query keeps nothing of its rows.
    std::vector<Rec>().swap(d_->recs);
    std::vector<int>().swap(d_->view);
    d_->cur = -1;
    d_->keep.reset();
    d_->res = nullptr;
    d_->peeks.clear();
    d_->calc.clear();
    ResetEditState();
}

bool TDataSet::HasPersistentFields() const {
    return std::any_of(fields_.list_.begin(), fields_.list_.end(), [](TField* f) { return !f->dynamic_; });
}

void TDataSet::DestroyDynamicFields() {
    std::vector<TField*> keep;
    for (TField* f : fields_.list_) {
        if (f->dynamic_) {
            f->dataset_ = nullptr;
            delete f;
        } else {
            keep.push_back(f);
        }
    }
    fields_.list_ = std::move(keep);
}

void TDataSet::AddField(TField* f) {
    if (Active()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    fields_.list_.push_back(f);
    f->dataset_ = this;
}

void TDataSet::RemoveField(TField* f) {
    auto& l = fields_.list_;
    l.erase(std::remove(l.begin(), l.end(), f), l.end());
    f->dataset_ = nullptr;
}

void TDataSet::GetFieldNames(QStringList& list) const {
    list.clear();
    for (TField* f : fields_) list << f->FieldName();
}

void TDataSet::AssignCalcColumns() {
    int k = 0;
    for (TField* f : fields_)
        if (f->Calculated()) f->BindColumn(k++, 0, skNone);
    d_->ncalc = k;
    d_->calc.assign(static_cast<size_t>(k), Variant());
}

void TDataSet::LoadResult(std::shared_ptr<void> keepAlive, const PGresult* res) {
    ClearRows();
    const int ncols = PQnfields(res);
    QStringList names;
    std::vector<ColumnInfo> info;
    for (int c = 0; c < ncols; ++c) {
        QString n = OracleName(PQfname(res, c));
        // Two columns of one name: the second is NAME_1, as the BDE named them.
        if (names.contains(n, Qt::CaseInsensitive)) {
            int k = 1;
            while (names.contains(n + u'_' + QString::number(k), Qt::CaseInsensitive)) ++k;
            n += u'_' + QString::number(k);
        }
        names << n;
        info.push_back(ColumnOf(res, c));
    }
    if (HasPersistentFields()) {
        for (TField* f : fields_) {
            if (f->Calculated()) continue;
            int c = -1;
            for (int i = 0; i < names.size() && c < 0; ++i)
                if (names[i].compare(f->FieldName(), Qt::CaseInsensitive) == 0) c = i;
            if (c < 0)
                throw EDatabaseError((Name().isEmpty() ? QString() : Name() + QStringLiteral(": ")) +
                                     QStringLiteral("Field '%1' not found").arg(f->FieldName()));
            f->BindColumn(c, c + 1, info[static_cast<size_t>(c)].kind);
            f->serverName_ = QString::fromUtf8(PQfname(res, c));
        }
    } else {
        bool same = !fields_.list_.empty() && static_cast<int>(fields_.list_.size()) == ncols;
        for (int c = 0; same && c < ncols; ++c)
            same = fields_.list_[static_cast<size_t>(c)]->FieldName() == names[c] &&
                   fields_.list_[static_cast<size_t>(c)]->DataType() == info[static_cast<size_t>(c)].type;
        if (same) {
            for (int c = 0; c < ncols; ++c) {
                TField* f = fields_.list_[static_cast<size_t>(c)];
                f->BindColumn(c, c + 1, info[static_cast<size_t>(c)].kind);
                f->serverName_ = QString::fromUtf8(PQfname(res, c));
            }
        } else {
            DestroyDynamicFields();
            for (int c = 0; c < ncols; ++c) {
                TField* f = CreateField(info[static_cast<size_t>(c)].type, info[static_cast<size_t>(c)].size);
                f->fieldName_ = names[c];
                f->serverName_ = QString::fromUtf8(PQfname(res, c));
                f->dynamic_ = true;
                f->dataset_ = this;
                f->BindColumn(c, c + 1, info[static_cast<size_t>(c)].kind);
                fields_.list_.push_back(f);
            }
        }
    }
    d_->keep = std::move(keepAlive);
    d_->res = res;
    d_->ncols = ncols;
    const int n = PQntuples(res);
    d_->recs.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        d_->recs[static_cast<size_t>(i)].src = i;
        d_->recs[static_cast<size_t>(i)].id = static_cast<std::uint32_t>(i + 1);
    }
    d_->nextId = static_cast<std::uint32_t>(n + 1);
}

void TDataSet::CreateFieldsFromDefs() {
    int col = 0;
    if (HasPersistentFields()) {
        DestroyDynamicFields();
        for (TField* f : fields_)
            if (!f->Calculated()) {
                f->BindColumn(col, col + 1, skNone);
                ++col;
            }
    } else {
        DestroyDynamicFields();
        for (const TFieldDef& def : fieldDefs_) {
            TField* f = CreateField(def.DataType, def.Size);
            f->fieldName_ = def.Name;
            f->required_ = def.Required;
            f->dynamic_ = true;
            f->dataset_ = this;
            f->BindColumn(col, col + 1, skNone);
            ++col;
            fields_.list_.push_back(f);
        }
    }
    d_->ncols = col;
}

void TDataSet::AppendStoredRecord(std::vector<Variant> values) {
    values.resize(static_cast<size_t>(d_->ncols));
    Rec r;
    r.base = std::make_unique<Buf>(std::move(values));
    r.id = d_->nextId++;
    d_->recs.push_back(std::move(r));
    if (Active() && !filtered_ && d_->sortFields.isEmpty())
        d_->view.push_back(static_cast<int>(d_->recs.size()) - 1);
}

// ---------------------------------------------------------------- view
bool TDataSet::RowMatches(int row, const std::vector<TField*>& fields, const QVariantList& values, bool ci, bool partial) {
    TPeekScope peek(*this, row);
    bool ok = true;
    for (size_t i = 0; ok && i < fields.size(); ++i) {
        const Variant stored = DecodeStored(fields[i], d_->Cell(fields[i]));
        ok = MatchValue(fields[i], stored, i < static_cast<size_t>(values.size()) ? values[static_cast<qsizetype>(i)] : Variant(), ci, partial);
    }
    return ok;
}

void TDataSet::RebuildView(bool keepCurrent) {
    const Rec* current = keepCurrent ? d_->CurrentRec() : nullptr;
    const std::uint32_t curId = current ? current->id : 0;
    const int oldCur = d_->cur;
    auto& recs = d_->recs;
    std::vector<int> view;
    view.reserve(recs.size());
    if (filtered_ && !filter_.trimmed().isEmpty() && !d_->filterExpr) d_->filterExpr = CompileFilter(filter_);
    const bool filtering = filtered_ && (d_->filterExpr || OnFilterRecord);
    for (size_t i = 0; i < recs.size(); ++i) {
        if (recs[i].status == usDeleted) continue;
        if (filtering) {
            d_->PushPeek(&recs[i], nullptr);
            bool accept = true;
            const TDataSetState prev = state_;
            try {
                if (d_->filterExpr) accept = EvalFilter(*d_->filterExpr, *this, filterOptions_);
                if (accept && OnFilterRecord) {
                    state_ = dsFilter;
                    auto h = OnFilterRecord;
                    h(this, accept);
                    state_ = prev;
                }
            } catch (...) {
                state_ = prev;
                d_->PopPeek();
                throw;
            }
            d_->PopPeek();
            if (!accept) continue;
        }
        view.push_back(static_cast<int>(i));
    }
    if (!d_->sortFields.isEmpty()) {
        std::vector<TField*> keys;
        for (const QString& n : d_->sortFields) keys.push_back(FieldByName(n));
        std::vector<Buf> vals(recs.size());
        for (int i : view) {
            Buf& b = vals[static_cast<size_t>(i)];
            for (TField* f : keys) b.push_back(d_->StoredOfRec(recs[static_cast<size_t>(i)], f));
        }
        const bool ci = d_->sortCI;
        const auto& desc = d_->sortDesc;
        std::stable_sort(view.begin(), view.end(), [&](int a, int b) {
            for (size_t k = 0; k < keys.size(); ++k) {
                int c = CompareStored(StorageOf(keys[k]->DataType()), vals[static_cast<size_t>(a)][k],
                                      vals[static_cast<size_t>(b)][k], ci);
                if (k < desc.size() && desc[k]) c = -c;
                if (c) return c < 0;
            }
            return false;
        });
    }
    d_->view = std::move(view);
    const int n = static_cast<int>(d_->view.size());
    int cur = -1;
    if (curId) {
        for (int i = 0; i < n; ++i)
            if (recs[static_cast<size_t>(d_->view[static_cast<size_t>(i)])].id == curId) { cur = i; break; }
    }
    if (cur < 0 && n > 0) cur = keepCurrent ? std::clamp(oldCur, 0, n - 1) : 0;
    d_->cur = cur;
}

void TDataSet::SetSortOrder(const QStringList& fields, const std::vector<bool>& descending, bool caseInsensitive) {
    d_->sortFields = fields;
    d_->sortDesc = descending;
    d_->sortCI = caseInsensitive;
    if (Active()) {
        CheckBrowseMode();
        RebuildView(true);
        DoCalcFields();
        DataEvent(deDataSetChange);
    }
}

void TDataSet::SortOnce(const QStringList& fields, const std::vector<bool>& descending, bool caseInsensitive) {
    CheckActive();
    CheckBrowseMode();
    std::vector<TField*> keys;
    for (const QString& n : fields) keys.push_back(FieldByName(n));
    auto& recs = d_->recs;
    std::vector<Buf> vals(recs.size());
    for (size_t i = 0; i < recs.size(); ++i)
        for (TField* f : keys) vals[i].push_back(d_->StoredOfRec(recs[i], f));
    std::vector<size_t> order(recs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            int c = CompareStored(StorageOf(keys[k]->DataType()), vals[a][k], vals[b][k], caseInsensitive);
            if (k < descending.size() && descending[k]) c = -c;
            if (c) return c < 0;
        }
        return false;
    });
    std::vector<Rec> sorted;
    sorted.reserve(recs.size());
    for (size_t i : order) sorted.push_back(std::move(recs[i]));
    recs = std::move(sorted);
    ShowRowsFromFirst();
}

void TDataSet::ShowRowsFromFirst() {
    RebuildView(false);
    bof_ = true;
    eof_ = d_->view.empty();
    DoCalcFields();
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- navigation
int TDataSet::RecordCount() const { return Active() ? static_cast<int>(d_->view.size()) : 0; }

long long TDataSet::IndexEntriesWalked() const { return d_->indexWalked; }

int TDataSet::RecNo() const {
    if (!Active()) return -1;
    if (state_ == dsInsert) return d_->insertRow + 1;
    return d_->cur >= 0 ? d_->cur + 1 : -1;
}

int TDataSet::CurrentRow() const {
    if (!Active()) return -1;
    if (d_->editing && d_->insertRow >= 0) return d_->insertRow;
    return d_->cur;
}

void TDataSet::DoCalcFields() {
    if (d_->ncalc == 0) return;
    d_->calc.assign(static_cast<size_t>(d_->ncalc), Variant());
    if (!OnCalcFields || quiet_ || !Active() || d_->inCalc) return;
    if (!d_->editing && !d_->CurrentRec()) return;
    const TDataSetState prev = state_;
    d_->inCalc = true;
    state_ = dsCalcFields;
    try {
        auto h = OnCalcFields;
        h(this);
    } catch (...) {
        state_ = prev;
        d_->inCalc = false;
        throw;
    }
    state_ = prev;
    d_->inCalc = false;
}

void TDataSet::AfterMove() {
    DoCalcFields();
    DataEvent(deDataSetScroll);
    Fire(AfterScroll);
}

void TDataSet::MoveTo(int row) {
    d_->cur = row;
}

void TDataSet::First() {
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    MoveTo(d_->view.empty() ? -1 : 0);
    bof_ = true;
    eof_ = d_->view.empty();
    AfterMove();
}

void TDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    const int n = static_cast<int>(d_->view.size());
    MoveTo(n - 1);
    eof_ = true;
    bof_ = n == 0;
    AfterMove();
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

int TDataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    int moved = 0;
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        bof_ = eof_ = false;
        const int n = static_cast<int>(d_->view.size());
        long long target = static_cast<long long>(d_->cur) + distance;
        if (target >= n) { target = n - 1; eof_ = true; }
        if (target < 0) { target = 0; bof_ = true; }
        if (n == 0) { target = -1; bof_ = eof_ = true; }
        moved = static_cast<int>(target) - d_->cur;
        MoveTo(static_cast<int>(target));
        AfterMove();
    }
    return moved;
}

void TDataSet::SetRecNo(int n) {
    CheckActive();
    CheckBrowseMode();
    const int count = static_cast<int>(d_->view.size());
    if (count == 0 || n == RecNo()) return;
    Fire(BeforeScroll);
    MoveTo(std::clamp(n, 1, count) - 1);
    bof_ = eof_ = false;
    AfterMove();
}

bool TDataSet::Locate(const QString& keyFields, const Variant& keyValues, TLocateOptions options) {
    QVariantList values;
    if (keyValues.typeId() == QMetaType::QVariantList) values = keyValues.toList();
    else values << keyValues;
    return Locate(keyFields, values, options);
}

bool TDataSet::Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    std::vector<TField*> fields;
    for (const QString& n : SplitNames(keyFields)) fields.push_back(FieldByName(n));
    const int n = static_cast<int>(d_->view.size());
    for (int row = 0; row < n; ++row) {
        if (RowMatches(row, fields, keyValues, options.Contains(loCaseInsensitive), options.Contains(loPartialKey))) {
            Fire(BeforeScroll);
            MoveTo(row);
            bof_ = eof_ = false;
            AfterMove();
            return true;
        }
    }
    return false;
}

Variant TDataSet::Lookup(const QString& keyFields, const Variant& keyValues, const QString& resultFields) {
    CheckActive();
    QVariantList values;
    if (keyValues.typeId() == QMetaType::QVariantList) values = keyValues.toList();
    else values << keyValues;
    std::vector<TField*> fields;
    for (const QString& n : SplitNames(keyFields)) fields.push_back(FieldByName(n));
    std::vector<TField*> results;
    for (const QString& n : SplitNames(resultFields)) results.push_back(FieldByName(n));
    // Rows in their posted state: a pending edit is not looked at.
    const bool wasEditing = d_->editing;
    d_->editing = false;
    struct Restore { Impl* d; bool e; ~Restore() { d->editing = e; } } restore{d_.get(), wasEditing};
    const int n = static_cast<int>(d_->view.size());
    for (int row = 0; row < n; ++row) {
        if (!RowMatches(row, fields, values, false, false)) continue;
        TPeekScope peek(*this, row);
        if (results.size() == 1) return results[0]->Value();
        QVariantList l;
        for (TField* f : results) l << f->Value();
        return l;
    }
    return Variant();
}

// ---------------------------------------------------------------- bookmarks
QStringList TDataSet::KeyFieldNames() const {
    QStringList keys;
    for (TField* f : fields_)
        if (f->InKey() && !f->Calculated()) keys << f->FieldName();
    if (keys.isEmpty()) keys = DefaultKeyFields();
    if (keys.isEmpty())
        for (TField* f : fields_)
            if (!f->Calculated() && f->Column() >= 0) keys << f->FieldName();
    return keys;
}

TBookmark TDataSet::GetBookmark() const {
    TBookmark b;
    const Rec* r = Active() ? d_->CurrentRec() : nullptr;
    if (!r) return b;
    auto data = std::make_shared<TBookmark::Data>();
    data->ds = this;
    data->generation = d_->generation;
    data->id = r->id;
    data->row = d_->cur;
    data->keyFields = KeyFieldNames();
    for (const QString& n : data->keyFields) {
        TField* f = FindField(n);
        data->key << (f ? d_->StoredOfRec(*r, f) : Variant());
    }
    b.d_ = std::move(data);
    return b;
}

int TDataSet::FindBookmarkRow(const TBookmark& b) const {
    if (!b.d_ || b.d_->ds != this || !Active()) return -1;
    const auto& data = *b.d_;
    const auto& view = d_->view;
    const int n = static_cast<int>(view.size());
    if (data.generation == d_->generation) {
        if (data.row >= 0 && data.row < n && d_->recs[static_cast<size_t>(view[static_cast<size_t>(data.row)])].id == data.id) return data.row;
        for (int i = 0; i < n; ++i)
            if (d_->recs[static_cast<size_t>(view[static_cast<size_t>(i)])].id == data.id) return i;
        return -1;
    }
    // After a reopen the row is the one with the same key values.
    std::vector<TField*> keys;
    for (const QString& name : data.keyFields) {
        TField* f = FindField(name);
        if (!f || f->Calculated()) return -1;
        keys.push_back(f);
    }
    auto same = [&](int row) {
        const Rec& r = d_->recs[static_cast<size_t>(view[static_cast<size_t>(row)])];
        for (size_t k = 0; k < keys.size(); ++k)
            if (CompareStored(StorageOf(keys[k]->DataType()), d_->StoredOfRec(r, keys[k]), data.key[static_cast<qsizetype>(k)], false) != 0)
                return false;
        return true;
    };
    if (data.row >= 0 && data.row < n && same(data.row)) return data.row;
    for (int i = 0; i < n; ++i)
        if (same(i)) return i;
    return -1;
}

bool TDataSet::BookmarkValid(const TBookmark& b) const { return FindBookmarkRow(b) >= 0; }

int TDataSet::BookmarkRow(const TBookmark& b) const {
    const int row = FindBookmarkRow(b);
    if (row >= 0 && d_->editing && d_->insertRow >= 0 && row >= d_->insertRow) return row + 1;
    return row;
}

void TDataSet::GotoBookmark(const TBookmark& b) {
    CheckActive();
    CheckBrowseMode();
    const int row = FindBookmarkRow(b);
    if (row < 0) throw EDatabaseError(QStringLiteral("Record not found"));
    Fire(BeforeScroll);
    MoveTo(row);
    bof_ = eof_ = false;
    AfterMove();
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const {
    if (!a && !b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    const int x = FindBookmarkRow(a), y = FindBookmarkRow(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

void TDataSet::BeginPeek(int row) {
    if (!Active()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    const bool inserting = d_->editing && d_->insertRow >= 0;
    if (inserting && row == d_->insertRow) {
        d_->PushPeek(nullptr, &d_->edit);
        return;
    }
    int r = row;
    if (inserting && row > d_->insertRow) --r;
    if (r < 0 || r >= static_cast<int>(d_->view.size())) {
        d_->PushPeek(nullptr, nullptr);
        return;
    }
    if (d_->editing && r == d_->cur) {
        d_->PushPeek(nullptr, &d_->edit);
        return;
    }
    d_->PushPeek(&d_->recs[static_cast<size_t>(d_->view[static_cast<size_t>(r)])], nullptr);
}

void TDataSet::EndPeek() {
    if (!d_->peeks.empty()) d_->PopPeek();
}

// ---------------------------------------------------------------- editing
bool TDataSet::CanModify() const { return Active() && InternalCanModify(); }

void TDataSet::ResetEditState() {
    d_->editing = false;
    d_->edit.clear();
    d_->editChanged.clear();
    d_->modified = false;
    d_->insertRow = -1;
    d_->appending = false;
}

void TDataSet::Edit() {
    if (state_ == dsEdit || state_ == dsInsert) return;
    CheckActive();
    if (d_->view.empty()) {
        Insert();
        return;
    }
    if (!CanModify()) throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    Fire(BeforeEdit);
    d_->edit = d_->ValuesOf(*d_->CurrentRec());
    d_->editChanged.assign(static_cast<size_t>(d_->ncols), 0);
    d_->modified = false;
    d_->editing = true;
    SetState(dsEdit);
    DataEvent(deRecordChange);
    Fire(AfterEdit);
}

void TDataSet::Insert() {
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    d_->edit.assign(static_cast<size_t>(d_->ncols), Variant());
    d_->editChanged.assign(static_cast<size_t>(d_->ncols), 0);
    d_->insertRow = d_->appending ? static_cast<int>(d_->view.size()) : std::max(d_->cur, 0);
    d_->editing = true;
    SetState(dsInsert);
    DoCalcFields();
    try {
        Fire(OnNewRecord);
    } catch (...) {
        ResetEditState();
        SetState(dsBrowse);
        DoCalcFields();
        DataEvent(deDataSetChange);
        throw;
    }
    d_->modified = false;
    DataEvent(deDataSetChange);
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TDataSet::Append() {
    CheckActive();
    CheckBrowseMode();
    d_->appending = true;
    try {
        Insert();
    } catch (...) {
        d_->appending = false;
        throw;
    }
    d_->appending = false;
}

void TDataSet::UpdateRecord() {
    if (state_ != dsEdit && state_ != dsInsert) throw EDatabaseError(kNotEditing);
    DataEvent(deUpdateRecord);
}

void TDataSet::ApplyOne(Rec& r, TUpdateKind kind) {
    d_->PushPeek(&r, nullptr);
    try {
        InternalApply(kind);
    } catch (...) {
        d_->PopPeek();
        throw;
    }
    d_->PopPeek();
}

void TDataSet::PostRecord() {
    auto& d = *d_;
    if (state_ == dsEdit) {
        const int recIndex = d.view[static_cast<size_t>(d.cur)];
        Rec& r = d.recs[static_cast<size_t>(recIndex)];
        std::unique_ptr<Buf> prev = std::move(r.cur);
        r.cur = std::make_unique<Buf>(d.edit);
        if (cachedUpdates_) {
            if (r.status == usUnmodified) {
                r.status = usModified;
                r.seq = d.nextSeq++;
            }
        } else {
            if (ApplyOnPost()) {
                try {
                    ApplyOne(r, ukModify);
                } catch (...) {
                    r.cur = std::move(prev);
                    throw;
                }
            }
            r.base = std::move(r.cur);
        }
        return;
    }
    // insert
    Rec nr;
    nr.id = d.nextId++;
    nr.cur = std::make_unique<Buf>(d.edit);
    nr.status = usInserted;
    nr.seq = d.nextSeq++;
    const int row = std::clamp(d.insertRow, 0, static_cast<int>(d.view.size()));
    const int pos = row < static_cast<int>(d.view.size()) ? d.view[static_cast<size_t>(row)] : static_cast<int>(d.recs.size());
    if (pos == static_cast<int>(d.recs.size())) {
        // Appending: nothing moves, so filling a table row by row stays linear.
        d.recs.push_back(std::move(nr));
    } else {
        d.recs.insert(d.recs.begin() + pos, std::move(nr));
        d.indexWalked += static_cast<long long>(d.view.size());
        for (int& v : d.view)
            if (v >= pos) ++v;
    }
    d.view.insert(d.view.begin() + row, pos);
    const int oldCur = d.cur;
    d.cur = row;
    Rec& r = d.recs[static_cast<size_t>(pos)];
    if (!cachedUpdates_) {
        if (ApplyOnPost()) {
            try {
                ApplyOne(r, ukInsert);
            } catch (...) {
                d.view.erase(d.view.begin() + row);
                EraseRec(pos);
                d.cur = oldCur;
                throw;
            }
        }
        r.base = std::move(r.cur);
        r.status = usUnmodified;
        r.seq = 0;
    }
}

void TDataSet::Post() {
    CheckActive();
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    Fire(BeforePost);
    for (TField* f : fields_)
        if (f->Required() && !f->Calculated() && f->IsNull())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()));
    WriteWithRetry(this, OnPostError, [this] { PostRecord(); });
    ResetEditState();
    SetState(dsBrowse);
    if (filtered_ || !d_->sortFields.isEmpty()) RebuildView(true);
    bof_ = eof_ = false;
    DoCalcFields();
    DataEvent(deDataSetChange);
    Fire(AfterPost);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    DataEvent(deCheckBrowseMode);
    Fire(BeforeCancel);
    // Dropping a new row moves the cursor back to a stored one, as in Delphi.
    const bool scrolls = state_ == dsInsert;
    if (scrolls) Fire(BeforeScroll);
    ResetEditState();
    SetState(dsBrowse);
    DoCalcFields();
    DataEvent(deDataSetChange);
    Fire(AfterCancel);
    if (scrolls) Fire(AfterScroll);
}

void TDataSet::EraseRec(int index) {
    auto& d = *d_;
    if (index == static_cast<int>(d.recs.size()) - 1) {
        d.recs.pop_back();   // the last record: no index above it to shift
        return;
    }
    d.recs.erase(d.recs.begin() + index);
    d.indexWalked += static_cast<long long>(d.view.size());
    for (int& v : d.view)
        if (v > index) --v;
}

void TDataSet::DeleteRecord() {
    auto& d = *d_;
    const int recIndex = d.view[static_cast<size_t>(d.cur)];
    Rec& r = d.recs[static_cast<size_t>(recIndex)];
    if (cachedUpdates_) {
        if (r.status == usInserted) {
            d.view.erase(d.view.begin() + d.cur);
            EraseRec(recIndex);
        } else {
            r.status = usDeleted;
            r.seq = d.nextSeq++;
            d.view.erase(d.view.begin() + d.cur);
        }
        return;
    }
    if (ApplyOnPost()) ApplyOne(r, ukDelete);
    d.view.erase(d.view.begin() + d.cur);
    EraseRec(recIndex);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (d_->view.empty()) throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (!CanModify()) throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    DataEvent(deCheckBrowseMode);
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    WriteWithRetry(this, OnDeleteError, [this] { DeleteRecord(); });
    ResetEditState();
    SetState(dsBrowse);
    const int n = static_cast<int>(d_->view.size());
    if (d_->cur >= n) d_->cur = n - 1;
    eof_ = n == 0;
    bof_ = n == 0;
    DoCalcFields();
    DataEvent(deDataSetChange);
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    DataEvent(deCheckBrowseMode);
    if (state_ == dsEdit || state_ == dsInsert) {
        UpdateRecord();
        if (d_->modified) Post();
        else Cancel();
    }
}

void TDataSet::ClearFields() {
    if (state_ != dsEdit && state_ != dsInsert) throw EDatabaseError(kNotEditing);
    for (TField* f : fields_)
        if (!f->Calculated() && f->Column() >= 0 && !f->ReadOnly()) {
            d_->edit[static_cast<size_t>(f->Column())] = Variant();
            d_->editChanged[static_cast<size_t>(f->Column())] = 1;
        }
    d_->modified = true;
    DoCalcFields();
    DataEvent(deDataSetChange);
}

void TDataSet::AppendRecord(const QVariantList& values) {
    Append();
    for (int i = 0; i < values.size() && i < FieldCount(); ++i)
        if (!fields_[i]->Calculated()) fields_[i]->SetValue(values[i]);
    Post();
}

void TDataSet::InsertRecord(const QVariantList& values) {
    Insert();
    for (int i = 0; i < values.size() && i < FieldCount(); ++i)
        if (!fields_[i]->Calculated()) fields_[i]->SetValue(values[i]);
    Post();
}

// ---------------------------------------------------------------- cached updates
void TDataSet::SetCachedUpdates(bool v) {
    if (v == cachedUpdates_) return;
    if (!v && Active() && UpdatesPending()) CancelUpdates();
    cachedUpdates_ = v;
}

bool TDataSet::UpdatesPending() const {
    if (!Active()) return false;
    return std::any_of(d_->recs.begin(), d_->recs.end(), [](const Rec& r) { return r.status != usUnmodified; });
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (state_ == dsInsert) return usInserted;
    const Rec* r = Active() ? d_->CurrentRec() : nullptr;
    return r ? static_cast<TUpdateStatus>(r->status) : usUnmodified;
}

void TDataSet::InternalApply(TUpdateKind) {}

void TDataSet::ApplyUpdates() {
    CheckActive();
    if (!cachedUpdates_) throw EDatabaseError(QStringLiteral("Not in cached update mode"));
    CheckBrowseMode();
    std::vector<int> pending;
    for (size_t i = 0; i < d_->recs.size(); ++i)
        if (d_->recs[i].status != usUnmodified) pending.push_back(static_cast<int>(i));
    if (pending.empty()) return;
    std::sort(pending.begin(), pending.end(),
              [&](int a, int b) { return d_->recs[static_cast<size_t>(a)].seq < d_->recs[static_cast<size_t>(b)].seq; });
    ApplyBatch([&] {
        for (int i : pending) {
            Rec& r = d_->recs[static_cast<size_t>(i)];
            const TUpdateKind kind = r.status == usInserted ? ukInsert : (r.status == usDeleted ? ukDelete : ukModify);
            if (OnUpdateRecord) {
                TUpdateAction action = uaFail;
                d_->PushPeek(&r, nullptr);
                try {
                    auto h = OnUpdateRecord;
                    h(this, kind, action);
                } catch (...) {
                    d_->PopPeek();
                    throw;
                }
                d_->PopPeek();
                if (action == uaApplied || action == uaSkip) continue;
                if (action == uaAbort) Abort();
                throw EDatabaseError(QStringLiteral("Update failed"));
            }
            for (;;) {
                try {
                    ApplyOne(r, kind);
                    break;
                } catch (EDatabaseError& e) {
                    if (!OnUpdateError) throw;
                    TUpdateAction action = uaFail;
                    d_->PushPeek(&r, nullptr);
                    try {
                        auto h = OnUpdateError;
                        h(this, e, kind, action);
                    } catch (...) {
                        d_->PopPeek();
                        throw;
                    }
                    d_->PopPeek();
                    if (action == uaRetry) continue;
                    if (action == uaSkip || action == uaApplied) break;
                    if (action == uaAbort) Abort();
                    throw;
                }
            }
        }
    });
}

void TDataSet::CommitUpdates() {
    if (!Active()) return;
    auto& recs = d_->recs;
    std::vector<Rec> kept;
    kept.reserve(recs.size());
    const Rec* current = d_->CurrentRec();
    const std::uint32_t curId = current ? current->id : 0;
    for (Rec& r : recs) {
        if (r.status == usDeleted) continue;
        if (r.cur) r.base = std::move(r.cur);
        r.status = usUnmodified;
        r.seq = 0;
        kept.push_back(std::move(r));
    }
    recs = std::move(kept);
    RebuildView(false);
    if (curId)
        for (int i = 0; i < static_cast<int>(d_->view.size()); ++i)
            if (recs[static_cast<size_t>(d_->view[static_cast<size_t>(i)])].id == curId) d_->cur = i;
    DoCalcFields();
}

void TDataSet::CancelUpdates() {
    if (!Active()) return;
    Cancel();
    auto& recs = d_->recs;
    const Rec* current = d_->CurrentRec();
    const std::uint32_t curId = current ? current->id : 0;
    const int oldCur = d_->cur;
    std::vector<Rec> kept;
    kept.reserve(recs.size());
    for (Rec& r : recs) {
        if (r.status == usInserted) continue;
        r.cur.reset();
        r.status = usUnmodified;
        r.seq = 0;
        kept.push_back(std::move(r));
    }
    recs = std::move(kept);
    RebuildView(false);
    int cur = -1;
    for (int i = 0; curId && i < static_cast<int>(d_->view.size()); ++i)
        if (recs[static_cast<size_t>(d_->view[static_cast<size_t>(i)])].id == curId) cur = i;
    if (cur < 0 && !d_->view.empty()) cur = std::clamp(oldCur, 0, static_cast<int>(d_->view.size()) - 1);
    d_->cur = cur;
    eof_ = d_->view.empty();
    bof_ = d_->view.empty();
    DoCalcFields();
    DataEvent(deDataSetChange);
}

void TDataSet::RevertRecord() {
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        Cancel();
        return;
    }
    const Rec* cr = d_->CurrentRec();
    if (!cr) return;
    const int recIndex = d_->view[static_cast<size_t>(d_->cur)];
    Rec& r = d_->recs[static_cast<size_t>(recIndex)];
    if (r.status == usInserted) {
        d_->view.erase(d_->view.begin() + d_->cur);
        EraseRec(recIndex);
        if (d_->cur >= static_cast<int>(d_->view.size())) d_->cur = static_cast<int>(d_->view.size()) - 1;
    } else {
        r.cur.reset();
        r.status = usUnmodified;
        r.seq = 0;
    }
    DoCalcFields();
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- controls and events
void TDataSet::DisableControls() {
    if (disableCount_++ == 0) {
        disableState_ = state_;
        layoutWhileDisabled_ = false;
    }
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0) return;
    if (--disableCount_ == 0) {
        if (disableState_ != state_) DataEvent(deUpdateState);
        if (state_ != dsInactive) DataEvent(std::exchange(layoutWhileDisabled_, false) ? deLayoutChange : deDataSetChange);
    }
}

void TDataSet::DataEvent(TDataEvent event, TField* field) {
    if (event == deFieldChange && field) {
        if (!field->Calculated()) d_->modified = true;
        if (field->OnChange && !quiet_) {
            auto h = field->OnChange;
            h(field);
        }
        if (!field->Calculated()) DoCalcFields();
    }
    if (disableCount_ > 0 && (event == deUpdateState || event == deLayoutChange)) layoutWhileDisabled_ = true;
    if (disableCount_ > 0 || quiet_) return;
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->NotifyEvent(event, field);
}

void TDataSet::AddDataSource(TDataSource* ds) {
    if (std::find(sources_.begin(), sources_.end(), ds) == sources_.end()) sources_.push_back(ds);
}

void TDataSet::RemoveDataSource(TDataSource* ds) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), ds), sources_.end());
}

// ---------------------------------------------------------------- filters
void TDataSet::SetFilter(const QString& f) {
    if (f == filter_) return;
    filter_ = f;
    d_->filterExpr.reset();
    if (!f.trimmed().isEmpty()) d_->filterExpr = CompileFilter(f);
    if (Active() && filtered_) {
        CheckBrowseMode();
        ShowRowsFromFirst();
    }
}

void TDataSet::SetFiltered(bool v) {
    if (v == filtered_) return;
    filtered_ = v;
    if (Active()) {
        CheckBrowseMode();
        ShowRowsFromFirst();
    }
}

void TDataSet::SetFilterOptions(TFilterOptions o) {
    filterOptions_ = o;
    if (Active() && filtered_) {
        CheckBrowseMode();
        RebuildView(false);
        DoCalcFields();
        DataEvent(deDataSetChange);
    }
}

} // namespace vcl
