// Spreadsheet files of one sheet: XLSX (Office Open XML, through
// libxlsxwriter) and XLS (the binary BIFF8 format in its compound file, our
// own writer). Cells are numbers, texts and dates; the grid exports fill them.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>
#include <vector>

namespace vcl {

struct SpreadsheetCell {
    enum class Kind { Empty, Number, Text, Date };
    Kind kind = Kind::Empty;
    double number = 0;   // Number, and Date as a TDateTime (shown with the time when it has one)
    QString text;        // Text

    static SpreadsheetCell Num(double v) { return {Kind::Number, v, {}}; }
    static SpreadsheetCell Txt(const QString& t) { return {Kind::Text, 0, t}; }
    // Dates before 1900-03-01 have no serial number in the spreadsheets' calendar: pass them as text.
    static SpreadsheetCell Dat(TDateTime d) { return {Kind::Date, d, {}}; }
};

struct Spreadsheet {
    QString sheetName = QStringLiteral("Sheet1");
    std::vector<std::vector<SpreadsheetCell>> rows;
};

// The largest sheet each format holds; a bigger one is refused, never cut.
constexpr int kXlsMaxRows = 65536;
constexpr int kXlsMaxColumns = 256;
constexpr int kXlsxMaxRows = 1048576;
constexpr int kXlsxMaxColumns = 16384;
constexpr int kSpreadsheetMaxText = 32767;

// Each replaces the file. EInOutError when it cannot be written or the sheet
// does not fit the format; then an existing file is left as it was.
void WriteXlsxFile(const QString& fileName, const Spreadsheet& sheet);
void WriteXlsFile(const QString& fileName, const Spreadsheet& sheet);

} // namespace vcl
