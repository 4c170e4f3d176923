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

// What a read may take: the archive's entries and the sum of their
// uncompressed sizes, each entry's at most MaxTotal too.
struct TZipLimits {
    quint32 MaxEntries = 4096;
    qint64 MaxTotal = 256LL * 1024 * 1024;
};

// Every entry in the order of the central directory. EZipError naming what
// is wrong for anything that is not such an archive (or is cut short), for an
// archive past the limits and for entries whose data overlap (one compressed
// body listed many times). No entry is inflated past what its compressed
// size can hold, so a forged size costs no memory.
std::vector<TZipEntry> ReadZip(const QByteArray& archive, const TZipLimits& limits = TZipLimits());
QByteArray WriteZip(const std::vector<TZipEntry>& entries);

} // namespace vcl
