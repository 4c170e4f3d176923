// The PDF writer for volume: a prepared document written straight from its
// display list in the units and numbers of Qt's writer, its three report font
// families (Liberation Sans, Mono and Serif: the metric twins of Arial,
// Courier New and Times New Roman) in WinAnsi encoding, each style used
// embedded as the subset of its WinAnsi glyphs, made once per process and
// copied into every file as it stands, so a one-page slip costs little more
// than its own drawing and the join keeps one copy of each font. Images are
// stored once per file and encoded once per process.
#pragma once

#include "platform/print/DisplayList.h"

#include <QByteArray>
#include <memory>

namespace vcl {

// Whether the writer can show every text of the document: each text is in
// Arial, Helvetica, Courier (New) or Times (New Roman), whose font it can
// embed, and every character of it is in WinAnsi; and it has a page. Other documents go through Qt's writer.
bool StandardPdfServes(const TReportDocument& doc);

// The document as PDF bytes, one page per page, each of its own paper size.
// Texts it cannot serve are left out, so callers ask StandardPdfServes first.
QByteArray StandardPdfBytes(const TReportDocument& doc);

// Whether `bytes` is a whole file of this writer (or of the join below).
bool IsStandardPdf(const QByteArray& bytes);

// Files of this writer joined page after page into one, fonts, images and
// resources stored once. Add answers false for a file that is not one (the
// join is then of no use); Finish gives the joined file (empty: no pages).
struct TStandardPdfJoinState;
class TStandardPdfJoin {
public:
    TStandardPdfJoin();
    ~TStandardPdfJoin();
    bool Add(const QByteArray& file);
    QByteArray Finish();

private:
    std::unique_ptr<TStandardPdfJoinState> joiner_;
};

} // namespace vcl
