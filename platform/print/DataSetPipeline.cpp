// The pipeline over a dataset: the report walks the dataset's own cursor, as
// the original's pipelines did.
#include "platform/db/DB.h"
#include "platform/print/ReportPipeline.h"
#include "platform/sys/Formats.h"

namespace vcl {

namespace {

class TDataSetPipeline : public TReportPipeline {
public:
    // The dataset is borrowed, not owned: the pipeline never deletes it, so it must outlive the
    // pipeline.
    explicit TDataSetPipeline(TDataSet* ds) : ds_(ds) {}

    void First() override {
        // A closed dataset is opened here, and nothing in this class closes it again.
        if (!ds_->Active()) ds_->Open();
        ds_->First();
    }
    void Next() override { ds_->Next(); }
    void Prior() override { ds_->Prior(); }
    // A closed dataset counts as being at its end, so a loop that tests Eof first does no rows
    // instead of moving a closed cursor.
    bool Eof() const override { return !ds_->Active() || ds_->Eof(); }
    void Hold() override { ds_->DisableControls(); }
    void Release() override { ds_->EnableControls(); }

    Variant Value(const QString& field) const override {
        if (!ds_->Active()) return Variant();
        return ds_->FieldByName(field)->Value();
    }

    // The order of the tests matters. Without a mask the field's own display text is used, null or
    // not; with a mask a null gives an empty text, so it is not formatted as zero or as a date.
    // Types that are neither numbers nor dates ignore the mask.
    QString Text(const QString& field, const QString& mask) const override {
        if (!ds_->Active()) return QString();
        TField* f = ds_->FieldByName(field);
        if (mask.isEmpty()) return f->DisplayText();
        if (f->IsNull()) return QString();
        switch (f->DataType()) {
        case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD:
        case ftAutoInc: case ftLargeint: case ftFMTBcd:
            return FormatFloat(mask, f->AsFloat());
        case ftDate: case ftTime: case ftDateTime: case ftTimeStamp:
            return FormatDateTime(mask, f->AsDateTime());
        default:
            return f->DisplayText();
        }
    }

private:
    TDataSet* ds_;
};

} // namespace

std::unique_ptr<TReportPipeline> MakeDataSetPipeline(TDataSet* dataSet) {
    return std::make_unique<TDataSetPipeline>(dataSet);
}

} // namespace vcl
