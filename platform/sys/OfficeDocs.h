// Word-processor documents without a word processor: the merge of
// "<<NAME>>" placeholders into .odt and .docx files (their XML text runs,
// a placeholder split across runs of one paragraph joined first), and the
// headless office converter (`soffice --headless --convert-to`) for PDF
// and for .doc and .rtf models, run with a private profile, macros off.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace vcl {

VCL_EXCEPTION_CLASS(EOfficeError, Exception)

// Placeholder name (as written between "<<" and ">>") and its text.
using TMergeValues = std::vector<std::pair<QString, QString>>;

// The document with every "<<NAME>>" of `values` replaced (names matched
// exactly) in its body, headers and footers. The kind comes from the file's
// content: an .odt (content.xml, styles.xml) or a .docx (word/*.xml).
// EOfficeError for any other file; EZipError for a broken archive.
QByteArray MergeOfficeDocument(const QByteArray& document, const TMergeValues& values);
// Replaces the placeholders in one XML part; `docx` picks the text runs
// (<w:t>) and paragraphs (<w:p>) of WordprocessingML, else ODF's
// (<text:p>, <text:h>). Answers the number of placeholders replaced.
int MergeOfficeXml(QByteArray& xml, bool docx, const TMergeValues& values);

// The converter's program: setting "Conversor" of [Software\Kaldo\Office],
// else "soffice" (then "libreoffice") found on PATH; empty when none.
QString OfficeConverter();
// Converts `file` to `format` ("pdf", "docx") into `outDir` and answers the
// new file's path. EOfficeError when there is no converter, when it fails or
// when it leaves no file.
QString ConvertOfficeDocument(const QString& file, const QString& format, const QString& outDir);

} // namespace vcl
