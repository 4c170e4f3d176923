// What a report reads its rows through. A dataset is walked by the adapter
// that TReport::PipelineFor makes; other sources implement this directly.
#pragma once

#include "platform/sys/SysUtils.h"

#include <memory>

namespace vcl {

class TDataSet;

class TReportPipeline {
public:
    virtual ~TReportPipeline() = default;
    // Cursor moves, with the dataset's semantics: Next on the last row sets
    // Eof and stays on that row; Prior from there goes back one row.
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    virtual bool Eof() const = 0;
    virtual Variant Value(const QString& field) const = 0;
    // The field's text under a Delphi display mask (FormatFloat for numbers,
    // FormatDateTime for dates); an empty mask gives the field's own text.
    virtual QString Text(const QString& field, const QString& mask) const;
    // Held around a report's walk over the rows: a dataset keeps its controls
    // (grids showing it) from following every row; they catch up on release.
    virtual void Hold() {}
    virtual void Release() {}
};

// Holds a pipeline for a scope; null is allowed.
class TReportPipelineHold {
public:
    explicit TReportPipelineHold(TReportPipeline* p) : p_(p) {
        if (p_) p_->Hold();
    }
    ~TReportPipelineHold() {
        if (p_) p_->Release();
    }
    TReportPipelineHold(const TReportPipelineHold&) = delete;
    TReportPipelineHold& operator=(const TReportPipelineHold&) = delete;

private:
    TReportPipeline* p_;
};

// Text of a value under a display mask, as the report prints it.
QString FormatReportValue(const Variant& value, const QString& mask);

// The adapter for a dataset: First opens a closed dataset.
std::unique_ptr<TReportPipeline> MakeDataSetPipeline(TDataSet* dataSet);

} // namespace vcl
