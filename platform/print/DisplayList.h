// The prepared report: a device-independent list of what each page shows.
// Every output (preview, printer, PDF, page images) draws from it, and tests
// read it. Geometry is in millimetres from the top-left corner of the paper.
#pragma once

#include "platform/print/ReportFonts.h"

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <vector>

namespace vcl {

enum class TDisplayKind { Text, Line, Rectangle, Image, CheckBox };
enum class TPenStyle { Solid, Dot, Dash };
enum class TTextAlign { Left, Center, Right, Justify };

struct TDisplayItem {
    TDisplayKind Kind = TDisplayKind::Text;
    // Texts, images, rectangles, check boxes: the box. Lines: from the
    // top-left to the bottom-right corner (one of width or height is 0).
    QRectF Rect;
    QString Name;   // the element's component name (may be empty)
    QString Band;   // the band's component name (may be empty)

    // Texts
    QString Text;                      // as printed, before wrapping
    QStringList Lines;                 // after wrapping
    std::vector<bool> ParagraphEnds;   // per line: ends a paragraph (not justified)
    TReportFont Font;
    TTextAlign Alignment = TTextAlign::Left;
    double LineHeight = 0;   // mm between baselines
    double Ascent = 0;       // mm from the top of a line to its baseline
    bool Clip = false;       // the text runs out of its box: clip it there

    // Lines, rectangles and check boxes
    QColor PenColor = QColor(0, 0, 0);
    double PenWidth = 0.2645833;   // mm (one 96-dpi pixel)
    TPenStyle PenStyle = TPenStyle::Solid;
    QColor BrushColor;   // invalid: not filled (texts: background when valid)

    // Images
    QImage Image;
    bool Stretch = true;   // scaled to the box; otherwise natural size at 96 dpi, clipped

    // Check boxes
    bool Checked = false;
};

struct TDisplayPage {
    int Number = 0;   // 1-based
    QSizeF Size;      // paper size in mm, orientation applied
    std::vector<TDisplayItem> Items;

    // Texts on the page in drawing order.
    QStringList Texts() const;
    bool HasText(const QString& text) const;
    const TDisplayItem* Find(const QString& name) const;   // first item of that element
    std::vector<const TDisplayItem*> FindAll(const QString& name) const;
};

class TReportDocument {
public:
    QString Title;
    std::vector<TDisplayPage> Pages;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    const TDisplayPage& Page(int number) const { return Pages.at(static_cast<size_t>(number - 1)); }
    // 1-based numbers of the pages that show an item with this exact text.
    std::vector<int> PagesWithText(const QString& text) const;
    // Every item of an element across the pages, in page order.
    std::vector<const TDisplayItem*> FindAll(const QString& name) const;
};

// Conversions between the report units.
constexpr double kMmPerInch = 25.4;
constexpr double PxToMm(double px) { return px * kMmPerInch / 96.0; }
constexpr double MmToPx(double mm) { return mm * 96.0 / kMmPerInch; }

} // namespace vcl
