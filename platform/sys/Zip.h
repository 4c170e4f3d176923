// The zip archives that office documents are (.odt, .docx): read whole into
// memory, written whole. Stored and deflated entries only; no encryption,
// no zip64 (office documents need neither).
#pragma once

#include "platform/sys/SysUtils.h"

#include <QByteArray>
#include <vector>

namespace vcl {

VCL_EXCEPTION_CLASS(EZipError, Exception)

struct TZipEntry {
    QString Name;
    QByteArray Data;
    bool Stored = false;   // kept uncompressed (ODF's "mimetype")
};

// Every entry in the order of the central directory. EZipError naming what
// is wrong for anything that is not such an archive (or is cut short).
std::vector<TZipEntry> ReadZip(const QByteArray& archive);
QByteArray WriteZip(const std::vector<TZipEntry>& entries);

} // namespace vcl
