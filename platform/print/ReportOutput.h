// Drawing a prepared report: onto any painter, into page images, into a PDF
// file and onto a printer. All of them read the display list only.
#pragma once

#include "platform/print/DisplayList.h"

class QPainter;
class QPrinter;

namespace vcl {

// Draws a page with the painter's origin at the paper's top-left corner, at
// `dpi` device pixels per inch (fonts follow the device's own resolution,
// which must be the same).
void PaintReportPage(QPainter& painter, const TDisplayPage& page, double dpi);
// The page as an image at `dpi` on white; monochrome gives a 1-bit image.
QImage RenderReportPage(const TDisplayPage& page, double dpi = 96.0, bool monochrome = false);
// One PDF page per page, each of its own paper size. EInOutError when the
// file cannot be written.
void WriteReportPdf(const TReportDocument& doc, const QString& fileName);
// Pages `fromPage` to `toPage` (1-based; 0: the first / the last) on a
// printer the caller has set up (printer, copies). EInOutError when the
// printer cannot be opened.
void PrintReportDocument(const TReportDocument& doc, QPrinter& printer, int fromPage = 0, int toPage = 0);

} // namespace vcl
