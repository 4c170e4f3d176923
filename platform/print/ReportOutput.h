// Drawing a prepared report: onto any painter, into page images, into a PDF
// file and onto a printer. All of them read the display list only.
#pragma once

#include "platform/print/DisplayList.h"

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace vcl {

class TReport;

// Draws a page with the painter's origin at the paper's top-left corner, at
// `dpi` device pixels per inch (fonts follow the device's own resolution,
// which must be the same).
void PaintReportPage(QPainter& painter, const TDisplayPage& page, double dpi);
// The page as an image at `dpi` on white; monochrome gives a 1-bit image.
QImage RenderReportPage(const TDisplayPage& page, double dpi = 96.0, bool monochrome = false);
// One PDF page per page, each of its own paper size. EInOutError when the
// file cannot be written. Written by the volume writer (StandardPdf.h), its
// WinAnsi font subsets embedded, where it shows every text, else by Qt's
// writer.
void WriteReportPdf(const TReportDocument& doc, const QString& fileName);
// Qt's writer (the report fonts embedded and subset in each file): what
// WriteReportPdf falls back on, and what its output is compared with.
void WriteReportPdfQt(const TReportDocument& doc, const QString& fileName);
// Pages `fromPage` to `toPage` (1-based; 0: the first / the last) on a
// printer the caller has set up (printer, copies). EInOutError when the
// printer cannot be opened.
void PrintReportDocument(const TReportDocument& doc, QPrinter& printer, int fromPage = 0, int toPage = 0);

// The printer a report prints on: the named one, or the default printer when
// the name is empty. Tests replace the factory to print into PDF files; an
// empty factory goes back to the real printers.
using TReportPrinterFactory = std::function<std::unique_ptr<QPrinter>(const QString& printerName)>;
void SetReportPrinterFactory(TReportPrinterFactory factory);
std::unique_ptr<QPrinter> NewReportPrinter(const QString& printerName);

// The names of the installed printers, in the system's order; tests give
// their own list (an empty function: the system's again).
QStringList InstalledPrinters();
void SetInstalledPrintersSource(std::function<QStringList()> source);

// Prints the report's prepared document: with `showDialog` the print dialog
// of the UI seam comes first (printer, copies, page range; cancelling prints
// nothing and answers false); without it the job goes to the report's
// printer through the UI seam's hand-over. Then the report's OnPrinted.
bool PrintPreparedReport(TReport& report, bool showDialog);

} // namespace vcl
