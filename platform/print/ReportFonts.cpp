/*
 * Loads the Liberation font files into the application and turns a report font into a QFont that
 * uses them. ReportQFont is where the parts meet: it triggers the loading, translates the family
 * name, then sets size, styles and rendering hints.
 */
#include "platform/print/ReportFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

namespace vcl {

namespace {

// liberation2 first: where both packages are installed its files are the
// newer cut of the same families; liberation adds Sans Narrow.
const char* const kFontDirs[] = {"/usr/share/fonts/truetype/liberation2",
                                 "/usr/share/fonts/truetype/liberation"};

int LoadOnce() {
    int loaded = 0;
    QSet<QString> seen;
    for (const char* dir : kFontDirs) {
        QDir d(QString::fromLatin1(dir));
        const QStringList files = d.entryList({QStringLiteral("Liberation*.ttf")}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            // A name is recorded only after its file loaded, so the second folder skips what the
            // first supplied but still gets its turn where the first folder's copy was rejected.
            if (seen.contains(f)) continue;
            if (QFontDatabase::addApplicationFont(d.filePath(f)) >= 0) {
                seen.insert(f);
                ++loaded;
            }
        }
    }
    return loaded;
}

} // namespace

int LoadReportFonts() {
    // The static runs LoadOnce on the first call only; a count of 0 is kept too, so fonts
    // installed later need a restart.
    static const int loaded = LoadOnce();
    return loaded;
}

QString ReportFontFamily(const QString& name) {
    struct Twin {
        const char* windows;
        const char* liberation;
    };
    static const Twin twins[] = {
        {"Arial", "Liberation Sans"},          {"Helvetica", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"}, {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
    };
    const QString trimmed = name.trimmed();
    for (const Twin& t : twins)
        if (trimmed.compare(QLatin1String(t.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(t.liberation);
    // A name without a twin passes through trimmed; a blank one becomes Liberation Sans.
    return trimmed.isEmpty() ? QStringLiteral("Liberation Sans") : trimmed;
}

QFont ReportQFont(const TReportFont& font) {
    LoadReportFonts();
    QFont f(ReportFontFamily(font.Name));
    // Qt refuses point sizes of zero or less, so these become 1 pt.
    f.setPointSizeF(font.Size > 0 ? font.Size : 1.0);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.StrikeOut);
    // Metrics must not depend on the device's resolution or the machine's
    // font configuration.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

} // namespace vcl
