// A pipeline over rows held in the test, with the dataset's cursor rules
// (Next on the last row sets Eof and stays there; Prior clears Eof and
// moves back one row).
#pragma once

#include "platform/print/ReportPipeline.h"

#include <QVariantMap>
#include <vector>

namespace kaldo::test {

class RowsPipeline : public vcl::TReportPipeline {
public:
    RowsPipeline() = default;
    explicit RowsPipeline(std::vector<QVariantMap> rows) : rows_(std::move(rows)) {}
    void SetRows(std::vector<QVariantMap> rows) {
        rows_ = std::move(rows);
        pos_ = 0;
        eof_ = rows_.empty();
    }
    void First() override {
        ++firsts;
        pos_ = 0;
        eof_ = rows_.empty();
    }
    void Next() override {
        if (pos_ + 1 < static_cast<int>(rows_.size())) ++pos_;
        else eof_ = true;
    }
    void Prior() override {
        eof_ = false;
        if (pos_ > 0) --pos_;
    }
    bool Eof() const override { return eof_; }
    vcl::Variant Value(const QString& field) const override {
        if (rows_.empty()) return {};
        return rows_[static_cast<size_t>(pos_)].value(field);
    }
    int firsts = 0;

private:
    std::vector<QVariantMap> rows_;
    int pos_ = 0;
    bool eof_ = true;
};

} // namespace kaldo::test
