// Delphi's WrapText, for the layouts that wrap remarks to their form's width.
#pragma once

#include <QString>

namespace vcl {

// Delphi's WrapText: `line` with `breakStr` put in where it passes `maxCol`
// characters, at the last of `breakChars` of the line (which stays at its
// end; the break characters after it go). Text within single or double
// quotes is never broken; a word longer than `maxCol` stays whole; a
// `breakStr` already in the text breaks there.
QString WrapText(const QString& line, const QString& breakStr, const QString& breakChars, int maxCol);
// With a line break, blanks, hyphens and tabs, as Delphi's defaults.
QString WrapText(const QString& line, int maxCol = 45);

} // namespace vcl
