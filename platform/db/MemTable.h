// The memory table: one class in place of the original's memory datasets
// (RxLib memory data, FireDAC memory tables, client datasets).
#pragma once

#include "platform/db/DB.h"

namespace vcl {

// Rows live in memory only. Define fields with FieldDefs().Add (or persistent
// fields), then CreateDataSet / Open; Post never writes anywhere.
class TMemTable : public TDataSet {
    VCL_CLASS(TMemTable, TDataSet)
public:
    explicit TMemTable(TComponent* owner = nullptr);
    ~TMemTable() override;

    void CreateDataSet() { Open(); }
    // Deletes every row; fields and state stay (an inactive table opens).
    void EmptyTable();
    // Field definitions taken from another dataset's fields (names, types, sizes).
    void CopyStructure(TDataSet* source);
    // Copies the structure when this table has none, then appends the
    // source's rows from its first (all when count <= 0); the source's
    // position is kept. Returns the rows copied.
    int LoadFromDataSet(TDataSet* source, int count = 0);
    // Appends copies of the source's rows, fields matched by name.
    int CopyFromDataSet(TDataSet* source, int count = 0) { return LoadFromDataSet(source, count); }

    // Sorting by fields: "A;B", a field may end with ":D" for descending
    // (FireDAC's IndexFieldNames); the order is kept as rows are posted.
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);
    // RxLib's SortOnFields: sorts once by "A;B".
    void SortOnFields(const QString& fieldNames, bool caseInsensitive = true, bool descending = false);

protected:
    void InternalOpen() override;
    void InternalClose() override;

private:
    void Resort();
    QString indexFieldNames_;
};

using TRxMemoryData = TMemTable;
using TFDMemTable = TMemTable;
using TClientDataSet = TMemTable;

} // namespace vcl
