// Zip reading and writing over zlib's raw deflate (APPNOTE's local headers,
// central directory and end record).
#include "platform/sys/Zip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vcl {

namespace {

// ReadZip takes its header fields through U16 and U32, so an offset past the buffer ends in
// EZipError before a byte is read. The order is little-endian: bytes 50 4b read as 0x4b50.
quint32 U16(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size()) throw EZipError(QStringLiteral("Arquivo compactado truncado"));
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8);
}

quint32 U32(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 4 > b.size()) throw EZipError(QStringLiteral("Arquivo compactado truncado"));
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    // The top byte is widened to unsigned first, because a value of 128 or more shifted by 24
    // would not fit an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<quint32>(p[3]) << 24);
}

void Put16(QByteArray& b, quint32 v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>((v >> 8) & 0xff));
}

void Put32(QByteArray& b, quint32 v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

// Deflate never expands past 1032 to 1 (a 258-byte match per two bits at best).
constexpr qint64 kRazaoMaxima = 1032;

QByteArray Inflate(const QByteArray& in, quint32 expected) {
    // The declared size is tested before the buffer is allocated, so a tiny entry cannot claim
    // gigabytes: 10 input bytes allow at most 10 * 1032 + 1024 = 11344.
    if (static_cast<qint64>(expected) > in.size() * kRazaoMaxima + 1024)
        throw EZipError(QStringLiteral("Entrada compactada inválida"));
    QByteArray out(static_cast<qsizetype>(expected), Qt::Uninitialized);
    z_stream z;
    std::memset(&z, 0, sizeof z);
    // Negative window bits select raw deflate, without the zlib header and trailer, as zip entries
    // hold it.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw EZipError(QStringLiteral("Falha ao descompactar"));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int r = inflate(&z, Z_FINISH);
    const uLong produced = z.total_out;
    inflateEnd(&z);
    // The single inflate call must both reach the end of the stream and produce exactly the
    // declared size; data that would produce more stops short of Z_STREAM_END.
    if (r != Z_STREAM_END || produced != expected) throw EZipError(QStringLiteral("Entrada compactada inválida"));
    return out;
}

QByteArray Deflate(const QByteArray& in) {
    z_stream z;
    std::memset(&z, 0, sizeof z);
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EZipError(QStringLiteral("Falha ao compactar"));
    // deflateBound gives the worst-case size, which lets one Z_FINISH call complete the stream;
    // truncate then drops the unused tail.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(in.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int r = deflate(&z, Z_FINISH);
    const uLong produced = z.total_out;
    deflateEnd(&z);
    if (r != Z_STREAM_END) throw EZipError(QStringLiteral("Falha ao compactar"));
    out.truncate(static_cast<qsizetype>(produced));
    return out;
}

quint32 Crc(const QByteArray& b) {
    return static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(b.constData()), static_cast<uInt>(b.size())));
}

} // namespace

std::vector<TZipEntry> ReadZip(const QByteArray& a, const TZipLimits& limits) {
    // The end record: the last signature within the comment's reach.
    qsizetype end = -1;
    // The end record has 22 fixed bytes and a comment of up to 65535, so the search runs backwards
    // over that range. Input shorter than 22 bytes skips the loop and is refused below.
    for (qsizetype i = a.size() - 22; i >= 0 && i >= a.size() - 22 - 65535; --i)
        if (U32(a, i) == 0x06054b50) {
            end = i;
            break;
        }
    if (end < 0) throw EZipError(QStringLiteral("Arquivo não é um documento compactado"));
    const quint32 count = U16(a, end + 10);
    if (count > limits.MaxEntries) throw EZipError(QStringLiteral("Arquivo compactado com entradas demais"));
    qsizetype at = U32(a, end + 16);

    // The whole directory first: sizes and spans are checked before anything
    // is inflated.
    struct Item {
        QString name;
        quint32 method, crc, csize, usize;
        qsizetype local, data;
    };
    std::vector<Item> itens;
    itens.reserve(count);
    qint64 total = 0;
    for (quint32 n = 0; n < count; ++n) {
        if (U32(a, at) != 0x02014b50) throw EZipError(QStringLiteral("Diretório do arquivo compactado inválido"));
        const quint32 flags = U16(a, at + 8);
        Item it;
        it.method = U16(a, at + 10);
        it.crc = U32(a, at + 16);
        it.csize = U32(a, at + 20);
        it.usize = U32(a, at + 24);
        const quint32 nameLen = U16(a, at + 28), extraLen = U16(a, at + 30), commentLen = U16(a, at + 32);
        it.local = U32(a, at + 42);
        if (at + 46 + nameLen > a.size()) throw EZipError(QStringLiteral("Arquivo compactado truncado"));
        it.name = QString::fromUtf8(a.mid(at + 46, nameLen));
        if (flags & 1) throw EZipError(QStringLiteral("Entrada criptografada: %1").arg(it.name));
        if (U32(a, it.local) != 0x04034b50) throw EZipError(QStringLiteral("Entrada inválida: %1").arg(it.name));
        // The name and extra lengths come from the local header because they may differ from the
        // directory's: a header at 0 with a 5-byte name and no extra field puts the data at 35.
        it.data = it.local + 30 + U16(a, it.local + 26) + U16(a, it.local + 28);
        // The compressed size is the directory's, since a local header may leave it zero when a
        // data descriptor follows the data.
        if (it.data < 0 || it.data + it.csize > a.size()) throw EZipError(QStringLiteral("Arquivo compactado truncado"));
        if (it.method == 0 && it.usize != it.csize) throw EZipError(QStringLiteral("Entrada inválida: %1").arg(it.name));
        if (it.method != 0 && it.method != 8)
            throw EZipError(QStringLiteral("Método de compactação não suportado: %1").arg(it.name));
        // The 64-bit sum counts declared sizes. It holds for the real output too, because Inflate
        // refuses any other length and stored entries have equal sizes.
        total += it.usize;
        if (total > limits.MaxTotal)
            throw EZipError(QStringLiteral("Arquivo compactado grande demais ao descompactar: %1").arg(it.name));
        itens.push_back(std::move(it));
        at += 46 + nameLen + extraLen + commentLen;
    }
    // Each entry's span, local header to the end of its data: none may share a
    // byte with another's.
    std::vector<std::pair<qsizetype, qsizetype>> trechos;
    trechos.reserve(itens.size());
    for (const Item& it : itens) trechos.emplace_back(it.local, it.data + it.csize);
    std::sort(trechos.begin(), trechos.end());
    // Once sorted by start, comparing neighbours is enough, since an overlap also shows between
    // some adjacent pair. Spans that only touch pass: one ending at 40 and the next starting at
    // 40.
    for (size_t i = 1; i < trechos.size(); ++i)
        if (trechos[i].first < trechos[i - 1].second)
            throw EZipError(QStringLiteral("Entradas sobrepostas no arquivo compactado"));

    std::vector<TZipEntry> entries;
    entries.reserve(itens.size());
    for (const Item& it : itens) {
        TZipEntry e;
        e.Name = it.name;
        const QByteArray raw = a.mid(it.data, it.csize);
        if (it.method == 0) {
            e.Data = raw;
            e.Stored = true;
        } else {
            e.Data = Inflate(raw, it.usize);
        }
        // The checksum covers the uncompressed bytes, so it is compared after inflating; one bad
        // entry fails the whole read.
        if (Crc(e.Data) != it.crc) throw EZipError(QStringLiteral("Entrada corrompida: %1").arg(e.Name));
        entries.push_back(std::move(e));
    }
    return entries;
}

// Each entry is appended to out and described in dir in the same pass, and dir follows the last
// entry. An empty list gives just the 22-byte end record, which ReadZip reads back as no entries.
QByteArray WriteZip(const std::vector<TZipEntry>& entries) {
    QByteArray out, dir;
    for (const TZipEntry& e : entries) {
        const QByteArray name = e.Name.toUtf8();
        const QByteArray body = e.Stored ? e.Data : Deflate(e.Data);
        const quint32 crc = Crc(e.Data);
        const quint32 method = e.Stored ? 0 : 8;
        // Taken before the local header is appended, as the directory must point at the header's
        // first byte.
        const auto offset = static_cast<quint32>(out.size());
        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, 0x0800);   // UTF-8 names
        Put16(out, method);
        Put16(out, 0);
        // Day 1 plus month 1 shifted left by 5 gives 33, and year 0 means 1980. The fixed stamp
        // keeps the clock out of the output.
        Put16(out, 0x21);   // 1980-01-01
        Put32(out, crc);
        Put32(out, static_cast<quint32>(body.size()));
        Put32(out, static_cast<quint32>(e.Data.size()));
        Put16(out, static_cast<quint32>(name.size()));
        Put16(out, 0);
        out += name;
        out += body;

        Put32(dir, 0x02014b50);
        Put16(dir, 20);
        Put16(dir, 20);
        Put16(dir, 0x0800);
        Put16(dir, method);
        Put16(dir, 0);
        Put16(dir, 0x21);
        Put32(dir, crc);
        Put32(dir, static_cast<quint32>(body.size()));
        Put32(dir, static_cast<quint32>(e.Data.size()));
        Put16(dir, static_cast<quint32>(name.size()));
        Put16(dir, 0);
        Put16(dir, 0);
        Put16(dir, 0);
        Put16(dir, 0);
        Put32(dir, 0);
        Put32(dir, offset);
        dir += name;
    }
    // Measured before dir is appended, which makes it the directory's start; ReadZip gets it back
    // from offset 16 of the end record.
    const auto dirOffset = static_cast<quint32>(out.size());
    out += dir;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<quint32>(entries.size()));
    Put16(out, static_cast<quint32>(entries.size()));
    Put32(out, static_cast<quint32>(dir.size()));
    Put32(out, dirOffset);
    Put16(out, 0);
    return out;
}

} // namespace vcl
