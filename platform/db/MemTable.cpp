// The memory table.
#include "platform/db/MemTable.h"
#include "platform/db/DBPrivate.h"

namespace vcl {

namespace {

// Keeps a dataset whose rows exist only in memory, and opens, empties, fills and sorts it through
// the base dataset's storage. Field definitions or persistent fields must exist before opening,
// which drops earlier rows, builds the fields and applies the sort order. Loading from another
// dataset opens both sides when needed, pairs fields by name, appends the records and sorts once
// at the end. Sort text is parsed into field names and parallel descending flags, for both the
// lasting order and the one-time sort.
void ParseIndex(const QString& names, QStringList& fields, std::vector<bool>& desc) {
    fields.clear();
    desc.clear();
    for (const QString& part : names.split(u';', Qt::SkipEmptyParts)) {
        QString n = part.trimmed();
        bool d = false;
        const qsizetype colon = n.indexOf(u':');
        if (colon >= 0) {
            // A D in either case after the first colon means descending: "Name:D" gives Name with
            // true, "Name:A" gives Name with false.
            d = n.mid(colon + 1).contains(u'D', Qt::CaseInsensitive);
            n = n.left(colon).trimmed();
        }
        // An entry without a name, such as ":D", is dropped together with its flag, so both lists
        // stay equally long.
        if (n.isEmpty()) continue;
        fields << n;
        desc.push_back(d);
    }
}

} // namespace

TMemTable::TMemTable(TComponent* owner) : TDataSet(owner) {}

TMemTable::~TMemTable() { CloseQuietly(); }

void TMemTable::InternalOpen() {
    if (FieldDefs().Count() == 0 && !HasPersistentFields())
        throw EDatabaseError(Name() + (Name().isEmpty() ? QString() : QStringLiteral(": ")) +
                             QStringLiteral("Missing data provider or data packet"));
    ClearRows();
    CreateFieldsFromDefs();
    Resort();
}

void TMemTable::InternalClose() {}

void TMemTable::EmptyTable() {
    if (!Active()) {
        Open();
        // Opening is enough here, because InternalOpen clears the rows itself.
        return;
    }
    Cancel();
    ClearRows();
    First();
    DataEvent(deDataSetChange);
}

void TMemTable::CopyStructure(TDataSet* source) {
    if (!source) return;
    Close();
    FieldDefs().Clear();
    DestroyDynamicFields();
    if (source->Active() || source->FieldCount() > 0) {
        for (TField* f : source->Fields()) FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), false);
    } else {
        for (const TFieldDef& d : source->FieldDefs()) FieldDefs().Add(d.Name, d.DataType, d.Size, d.Required);
    }
}

int TMemTable::LoadFromDataSet(TDataSet* source, int count) {
    if (!source) return 0;
    if (!source->Active()) source->Open();
    if (FieldCount() == 0 && FieldDefs().Count() == 0) CopyStructure(source);
    if (!Active()) Open();
    CheckBrowseMode();
    // Fields matched by name; the source is read without moving its cursor.
    std::vector<std::pair<TField*, TField*>> map;
    for (TField* f : Fields()) {
        // Calculated fields and fields without a column have no slot in the stored record.
        if (f->Calculated() || f->Column() < 0) continue;
        if (TField* s = source->FindField(f->FieldName())) map.emplace_back(f, s);
    }
    const int n = source->RecordCount();
    // With 3 source rows, a count of 10 gives 3 and a count of 0 also gives 3.
    const int limit = count > 0 ? std::min(count, n) : n;
    for (int row = 0; row < limit; ++row) {
        std::vector<Variant> values(static_cast<size_t>(D()->ncols));
        {
            TPeekScope peek(*source, row);
            for (auto& [mine, theirs] : map) {
                if (theirs->IsNull()) continue;
                Variant v;
                // The destination field's type picks the conversion, so an integer going into a
                // string field is stored as text.
                switch (StorageOf(mine->DataType())) {
                case stString: v = theirs->AsString(); break;
                case stInt: v = theirs->AsInteger(); break;
                case stFloat: v = theirs->AsFloat(); break;
                case stBool: v = theirs->AsBoolean(); break;
                case stDateTime: v = theirs->AsDateTime(); break;
                case stBytes: v = theirs->AsBytes(); break;
                }
                values[static_cast<size_t>(mine->Column())] = std::move(v);
            }
        }
        AppendStoredRecord(std::move(values));
    }
    Resort();
    First();
    return limit;
}

void TMemTable::SetIndexFieldNames(const QString& names) {
    indexFieldNames_ = names;
    Resort();
}

void TMemTable::Resort() {
    QStringList fields;
    std::vector<bool> desc;
    ParseIndex(indexFieldNames_, fields, desc);
    SetSortOrder(fields, desc, true);
}

void TMemTable::SortOnFields(const QString& fieldNames, bool caseInsensitive, bool descending) {
    QStringList fields;
    std::vector<bool> desc;
    ParseIndex(fieldNames, fields, desc);
    // The argument can only add descending order: "A;B:D" with true sorts both fields descending,
    // with false only B.
    for (size_t i = 0; i < desc.size(); ++i) desc[i] = desc[i] || descending;
    SortOnce(fields, desc, caseInsensitive);
}

} // namespace vcl
