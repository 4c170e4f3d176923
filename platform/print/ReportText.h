// Text measuring and line breaking of the report engine, in millimetres, on
// one reference resolution, so layout never depends on the output device.
#pragma once

#include "platform/print/ReportFonts.h"

#include <QStringList>
#include <vector>

namespace vcl {

struct TTextMetrics {
    double Ascent = 0;      // mm above the baseline
    double Descent = 0;     // mm below it
    double LineHeight = 0;  // mm from one baseline to the next
};

TTextMetrics ReportFontMetrics(const TReportFont& font);
double ReportTextWidth(const QString& text, const TReportFont& font);

// The lines a text prints as in a box `width` mm wide. Explicit line breaks
// (CR LF, LF or CR) always break; with `wordWrap` a line also breaks at the
// last blank that fits, and a word wider than the box is broken between
// characters. Blanks at a wrap point are dropped. `paragraphEnds`, when
// given, receives for each line whether it ends a paragraph (the last line,
// or one followed by an explicit break): justified text leaves those ragged.
QStringList WrapReportText(const QString& text, const TReportFont& font, double width, bool wordWrap,
                           std::vector<bool>* paragraphEnds = nullptr);

} // namespace vcl
