// Random bytes to the join of the volume writer's files, as the PDF
// merge hands it every input (stored slips, downloaded documents). A file it
// does not take is refused (Add answers false); one it takes joins, with a
// valid file of its own, into a file it takes again.
#include "platform/print/StandardPdf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vcl::TStandardPdfJoin join;
    if (!join.Add(bytes)) return 0;
    vcl::TReportDocument doc;
    vcl::TDisplayPage page;
    page.Number = 1;
    page.Size = QSizeF(210, 297);
    vcl::TDisplayItem line;
    line.Kind = vcl::TDisplayKind::Line;
    line.Rect = QRectF(10, 10, 100, 0);
    page.Items.push_back(line);
    doc.Pages.push_back(page);
    if (!join.Add(vcl::StandardPdfBytes(doc))) std::abort();
    const QByteArray joined = join.Finish();
    vcl::TStandardPdfJoin again;
    if (joined.isEmpty() || !again.Add(joined)) std::abort();
    return 0;
}
