// Random text to the template reader that the layout print and the designer
// run on a stored blob. A refusal is ETemplateFormat or ETemplateError; a
// template read writes back to text that reads as the same template, and
// builds onto a report (against an empty dataset per pipeline it names) or
// is refused with ETemplateError.
#include "platform/db/MemTable.h"
#include "platform/print/Report.h"
#include "platform/print/ReportTemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vcl::TReportTemplate t;
    try {
        t = vcl::TemplateFromJson(text);
    } catch (const vcl::ETemplateFormat&) {
        return 0;
    } catch (const vcl::ETemplateError&) {
        return 0;
    }
    try {
        if (!(vcl::TemplateFromJson(vcl::TemplateToJson(t)) == t)) std::abort();
    } catch (const vcl::Exception&) {
        std::abort();
    }
    vcl::TMemTable table;
    vcl::TTemplateBinding binding;
    for (const vcl::TTemplateBand& b : t.Bands) {
        if (!b.Pipeline.isEmpty()) binding.Pipelines[b.Pipeline] = &table;
        for (const vcl::TTemplateComponent& c : b.Components)
            if (!c.Pipeline.isEmpty()) binding.Pipelines[c.Pipeline] = &table;
    }
    vcl::TReport report;
    try {
        vcl::BuildReportFromTemplate(t, report, binding);
    } catch (const vcl::ETemplateError&) {
    }
    return 0;
}
