// A form's page map as data, and the check of a job read back from its printer
// bytes against it. A map is a tab-separated file:
//
//   # a comment
//   @grid  20        characters per inch of the page's column grid
//   @lines 96        page length in lines
//   @lpi   8         lines per inch
//   @include ../shared.tsv   rows of another file (shared frame rows)
//   @value NAME text         a value the expected texts take as {NAME}
//   page line column width style source expected [skip]
//
// width: empty for exactly the expected text, N for a text cut to N (the
// expected text may not be longer), RN for it right-aligned in N (its padding
// prints nothing and is not compared; a longer text starts at the column). style: the pitch, then x (double
// width), b (bold), u (underline), i (italic), as EscPCell::Style gives it.
// expected: the text; {name} takes a value of the map or the test ({name:n}
// its first n characters, {name:s:n} n characters from s, counted from 0),
// {?} any one character. A row with an eighth column is placed on the page (its
// span, and a text running on from it, is no unmapped text) but not compared; the
// column says why.
#pragma once

#include "tests/support/EscPReader.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace kaldo::test {

struct PageMapField {
    int Page = 1, Line = 0, Column = 0;
    QString Width;    // "", "N" or "RN"
    QString Style;
    QString Source;
    QString Expected;
    QString Skip;
    QString Where;    // file:line of the row
};

struct PageMap {
    QString Name;
    int Grid = 10, Lines = 66, Lpi = 6;
    std::vector<PageMapField> Fields;
    QMap<QString, QString> Values;
    QString Error;   // a row that could not be read
};

PageMap LoadPageMap(const QString& path);

// Every difference between the job and the map, each naming the form and the
// field or the place: settings of a page, a field the page lacks or holds
// otherwise, text where the map has no field, a page the map does not know.
QStringList CheckPageMap(const PageMap& map, const EscPJob& job, const QMap<QString, QString>& values = {});

} // namespace kaldo::test
