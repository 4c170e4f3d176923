// Report fonts: the Liberation families loaded explicitly from the system's
// font folders, so that a text wraps the same way on every machine, and the
// Windows family names of the original layouts mapped to their metric twins.
#pragma once

#include <QColor>
#include <QString>

class QFont;

namespace vcl {

// Font of a report element, named as the layouts name it ("Arial").
struct TReportFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10.0;   // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = QColor(0, 0, 0);

    // Delphi's TFont.Height: the character height in pixels of the 96-dpi
    // grid (8 px = 6 pt).
    double Height() const { return Size * 96.0 / 72.0; }
    void SetHeight(double px) { Size = px * 72.0 / 96.0; }

    bool operator==(const TReportFont&) const = default;
};

// Registers the Liberation fonts with the application (once per process) and
// answers how many font files were added. Needs a QGuiApplication.
int LoadReportFonts();
// The family that really draws `name`: "Arial" -> "Liberation Sans",
// "Courier New" -> "Liberation Mono", "Times New Roman" -> "Liberation Serif";
// other names pass unchanged.
QString ReportFontFamily(const QString& name);
// The Qt font for a report font (point size, no hinting, no font merging).
QFont ReportQFont(const TReportFont& font);

} // namespace vcl
