// Reads the ESC/P bytes of a dot-matrix job back into what a printer would put
// on paper: runs of text at their page, line and horizontal place, each in its
// pitch and styles. It knows only the commands the forms' printer is sent
// (reset, line spacing, page length, absolute and relative horizontal
// position, the pitches, condensed (SI, ESC SI) and its end (DC2, ESC DC2),
// double width, bold, italic, underline, double-strike (ESC G, ESC H), CR,
// LF, FF); any other byte sequence is an error naming its offset, so that a
// command the printer would act on differently never passes unseen.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kaldo::test {

struct EscPCell {
    int Page = 1;        // from 1, one per form feed
    int Line = 1;        // from 1, one per line feed
    int Position = 0;    // left edge in 1/60 inch from the left margin
    int Pitch = 10;      // characters per inch before double width: 10, 12, 15, 17 or 20
    bool DoubleWidth = false;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool DoubleStrike = false;
    QString Text;        // Windows-1252 decoded

    // Width of one character in 1/60 inch.
    double CharWidth() const { return 60.0 / Pitch * (DoubleWidth ? 2 : 1); }
    // "10", "17x" (double width), "10b" (bold), "12u" (underline), "10i" (italic), "10d" (double-strike),
    // combined in that order.
    QString Style() const;
};

struct EscPPageSetting {
    int Page = 1;
    int LinesPerInch = 6;   // ESC 2 gives 6, ESC 0 gives 8
    int Length = 66;        // ESC C n, in lines
};

struct EscPJob {
    std::vector<EscPCell> Cells;
    std::vector<EscPPageSetting> Pages;   // the settings in force when each page began
    int PagesFed = 0;                     // form feeds
    QString Error;                        // empty when every byte was understood
    bool Ok() const { return Error.isEmpty(); }
};

EscPJob ReadEscP(const QByteArray& bytes);

} // namespace kaldo::test
