/*
 * Writes one sheet of cells either as .xlsx through libxlsxwriter or as .xls built byte by byte.
 * Both paths check the format's limits before touching a file and replace the target only when the
 * new content is complete. For .xls, Workbook turns the cells into BIFF8 records, with
 * SharedStrings storing each distinct text once, and CompoundFile wraps the result in its
 * container. These builders work in memory and rely on the earlier limits check for the counts
 * they put into 16-bit fields.
 */
#include "platform/sys/Spreadsheet.h"

#include "platform/sys/Shell.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace vcl {
namespace {

[[noreturn]] void WriteFailure(const QString& fileName, const QString& why) {
    throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, why));
}

// Looks at every cell before anything is written, so one text that is too long refuses the whole
// file. Text length counts UTF-16 units, as QString does.
void CheckLimits(const QString& fileName, const Spreadsheet& sheet, int maxRows, int maxColumns) {
    if (static_cast<long long>(sheet.rows.size()) > maxRows) {
        WriteFailure(fileName, QStringLiteral("o formato comporta no máximo %1 linhas").arg(maxRows));
    }
    for (const auto& row : sheet.rows) {
        if (static_cast<long long>(row.size()) > maxColumns) {
            WriteFailure(fileName, QStringLiteral("o formato comporta no máximo %1 colunas").arg(maxColumns));
        }
        for (const SpreadsheetCell& c : row) {
            if (c.kind == SpreadsheetCell::Kind::Text && c.text.size() > kSpreadsheetMaxText) {
                WriteFailure(fileName,
                              QStringLiteral("um texto passa de %1 caracteres").arg(kSpreadsheetMaxText));
            }
        }
    }
}

bool HasTime(double d) { return d != std::floor(d); }

// ---------------------------------------------------------------- XLSX
// The permissions a new file of this user gets, or those of the file replaced.
mode_t ModeFor(const QString& fileName) {
    struct stat st {};
    if (stat(QFile::encodeName(fileName).constData(), &st) == 0) return st.st_mode & 07777;
    // The mask can only be read by setting another, so it is put back at once. A mask of 022 gives
    // a new file 0644.
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

void WriteXlsxFile(const QString& fileName, const Spreadsheet& sheet) {
    CheckLimits(fileName, sheet, kXlsxMaxRows, kXlsxMaxColumns);
    // Written beside the target and moved over it, so a failure keeps the old file.
    QTemporaryFile tmp(QFileInfo(fileName).absolutePath() + QStringLiteral("/.kaldo-XXXXXX.xlsx"));
    if (!tmp.open()) WriteFailure(fileName, tmp.errorString());
    const QByteArray tmpName = QFile::encodeName(tmp.fileName());
    tmp.close();

    // libxlsxwriter's own scratch files go to our private folder, not the shared one.
    const QByteArray scratch = QFile::encodeName(PrivateTempFolder());
    lxw_workbook_options options{};
    // The field is a plain char pointer; `scratch` lives to the end of the function, past
    // workbook_close.
    options.tmpdir = const_cast<char*>(scratch.constData());
    lxw_workbook* wb = workbook_new_opt(tmpName.constData(), &options);
    if (!wb) WriteFailure(fileName, QStringLiteral("sem memória"));
    const QByteArray name = sheet.sheetName.toUtf8();
    // A null name lets the library choose its default one.
    lxw_worksheet* ws = workbook_add_worksheet(wb, name.isEmpty() ? nullptr : name.constData());
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format* dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");

    lxw_error err = LXW_NO_ERROR;
    for (size_t r = 0; r < sheet.rows.size() && err == LXW_NO_ERROR; ++r) {
        const auto& row = sheet.rows[r];
        for (size_t c = 0; c < row.size() && err == LXW_NO_ERROR; ++c) {
            const SpreadsheetCell& cell = row[c];
            const auto rr = static_cast<lxw_row_t>(r);
            const auto cc = static_cast<lxw_col_t>(c);
            switch (cell.kind) {
            case SpreadsheetCell::Kind::Empty:
                break;
            case SpreadsheetCell::Kind::Number:
                err = worksheet_write_number(ws, rr, cc, cell.number, nullptr);
                break;
            case SpreadsheetCell::Kind::Date:
                err = worksheet_write_number(ws, rr, cc, cell.number, HasTime(cell.number) ? dateTime : date);
                break;
            case SpreadsheetCell::Kind::Text:
                // An empty text writes no cell, as with Kind::Empty. The UTF-8 temporary lives
                // until the call returns.
                if (!cell.text.isEmpty()) err = worksheet_write_string(ws, rr, cc, cell.text.toUtf8().constData(), nullptr);
                break;
            }
        }
    }
    if (err != LXW_NO_ERROR) {
        // The close is what frees the workbook, so it is needed on this path too; its own result
        // is dropped in favour of the first error.
        workbook_close(wb);
        WriteFailure(fileName, QString::fromUtf8(lxw_strerror(err)));
    }
    // The library assembles the file during the close, so a full disk, for example, is reported
    // here and not by the cell writes.
    err = workbook_close(wb);
    if (err != LXW_NO_ERROR) WriteFailure(fileName, QString::fromUtf8(lxw_strerror(err)));
    // The temporary file was made for its owner alone; without this the document would keep that
    // mode after the move. It must come before the rename, while ModeFor can still see the file
    // being replaced.
    chmod(tmpName.constData(), ModeFor(fileName));
    if (std::rename(tmpName.constData(), QFile::encodeName(fileName).constData()) != 0) {
        WriteFailure(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Reached only after the rename. On the earlier exits the destructor still removes the
    // temporary file.
    tmp.setAutoRemove(false);
}

// ---------------------------------------------------------------- XLS
namespace {

// Little-endian, whatever the machine: 0x0809 goes out as 09 08.
void Put16(QByteArray& b, unsigned v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, quint32 v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Overwrites four bytes already in the buffer, for a value known only later, such as the sheet's
// position.
void Set32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// Copies the bit pattern and writes the low half first: 1.0 ends in the bytes F0 3F.
void PutDouble(QByteArray& b, double d) {
    quint64 u = 0;
    std::memcpy(&u, &d, sizeof u);
    Put32(b, static_cast<quint32>(u & 0xFFFFFFFFu));
    Put32(b, static_cast<quint32>(u >> 32));
}

// Decides the form of a whole text: "Ação" fits one byte per character, while a single "€"
// (U+20AC) puts all of it in UTF-16.
bool Latin1(const QString& s) {
    for (QChar c : s) {
        if (c.unicode() > 0xFF) return false;
    }
    return true;
}
// Characters in the compressed (one byte) or the UTF-16 form.
void PutChars(QByteArray& b, const QString& s, bool compressed) {
    for (QChar c : s) {
        if (compressed) b.append(static_cast<char>(c.unicode()));
        else Put16(b, c.unicode());
    }
}

// The most data one record may hold, not counting its 4-byte header.
constexpr int kMaxRecordData = 8224;

enum : unsigned {
    // EOF_ has its underscore because EOF is a macro of <cstdio>.
    BOF = 0x0809, EOF_ = 0x000A, CODEPAGE = 0x0042, WINDOW1 = 0x003D, DATEMODE = 0x0022, FONT = 0x0031,
    FORMAT = 0x041E, XF = 0x00E0, STYLE = 0x0293, BOUNDSHEET = 0x0085, SST = 0x00FC, EXTSST = 0x00FF,
    CONTINUE = 0x003C, DIMENSIONS = 0x0200, WINDOW2 = 0x023E, LABELSST = 0x00FD, NUMBER = 0x0203,
};
// Cell formats of this writer: 15 the general cell format, then the dates.
constexpr unsigned kXfGeneral = 15, kXfDate = 16, kXfDateTime = 17;
// Tie the FORMAT records to the XF records that name them. Numbers below 164 belong to the
// built-in formats.
constexpr unsigned kFmtDate = 164, kFmtDateTime = 165;

class BiffStream {
public:
    // The length field has 16 bits and nothing is split here; only the shared strings can outgrow
    // a record, and SharedStrings divides them beforehand.
    void Record(unsigned type, const QByteArray& data) {
        Put16(bytes, type);
        Put16(bytes, static_cast<unsigned>(data.size()));
        bytes.append(data);
    }
    QByteArray bytes;
};

// `kind` is 0x0005 for the workbook's globals and 0x0010 for a worksheet.
QByteArray Bof(unsigned kind) {
    QByteArray d;
    Put16(d, 0x0600);   // BIFF8
    Put16(d, kind);
    Put16(d, 0x0DBB);
    Put16(d, 0x07CC);
    Put32(d, 0);
    Put32(d, 0x00000006);
    return d;
}

QByteArray Font() {
    QByteArray d;
    Put16(d, 200);      // 10 points
    Put16(d, 0);
    Put16(d, 0x7FFF);   // automatic colour
    Put16(d, 400);      // normal weight
    Put16(d, 0);
    d.append('\0').append('\0').append('\0').append('\0');
    const QString name = QStringLiteral("Arial");
    // A one-byte length, then the flag for one-byte characters that the `true` below must match.
    d.append(static_cast<char>(name.size())).append('\0');
    PutChars(d, name, true);
    return d;
}

// Always written in the one-byte form, so `code` must hold no character above 0xFF.
QByteArray Format(unsigned index, const QString& code) {
    QByteArray d;
    Put16(d, index);
    Put16(d, static_cast<unsigned>(code.size()));
    d.append('\0');
    PutChars(d, code, true);
    return d;
}

QByteArray Xf(unsigned font, unsigned format, bool style, unsigned usedAttributes) {
    QByteArray d;
    Put16(d, font);
    Put16(d, format);
    Put16(d, style ? 0xFFF5 : 0x0001);   // locked; a style's parent is none, a cell's is style 0
    d.append(static_cast<char>(0x20));   // bottom aligned
    d.append('\0').append('\0');
    // The six flags fill the upper bits of the byte: 0x01 becomes 0x04 and 0x3D becomes 0xF4.
    d.append(static_cast<char>(usedAttributes << 2));
    Put32(d, 0);                          // no borders
    Put32(d, 0);
    Put16(d, 0x20C0);                     // pattern colours: system foreground and background
    return d;
}

// The shared strings, split over CONTINUE records as the format wants; also
// the EXTSST index over them. `at` is the stream position of the SST record.
void SharedStrings(BiffStream& s, const QStringList& strings, quint32 references) {
    struct Rec {
        unsigned type;
        QByteArray data;
    };
    std::vector<Rec> recs{{SST, {}}};
    Put32(recs.back().data, references);
    Put32(recs.back().data, static_cast<quint32>(strings.size()));
    // Where the header of the current record will lie in the stream. Nothing is appended to `s`
    // until the end, so the index positions are computed from this.
    qsizetype recStart = s.bytes.size();
    // Keeps the index to 128 buckets at most, so EXTSST fits one record: 1000 strings give 1000 /
    // 128 + 1 = 8 per bucket and 125 buckets.
    const int perBucket = std::max(8, static_cast<int>(strings.size()) / 128 + 1);
    QByteArray ext;
    Put16(ext, static_cast<unsigned>(perBucket));

    auto newContinue = [&] {
        // Must run before the push, while back() is still the record being closed; the 4 is its
        // header.
        recStart += 4 + recs.back().data.size();
        recs.push_back({CONTINUE, {}});
    };
    for (int i = 0; i < strings.size(); ++i) {
        const QString& str = strings[i];
        const bool compressed = Latin1(str);
        const int width = compressed ? 1 : 2;
        // The length and flags never split, nor do they end a record.
        if (kMaxRecordData - recs.back().data.size() < 3 + width) newContinue();
        if (i % perBucket == 0) {
            // Each bucket stores its first string's position in the stream and, next, its offset
            // within the record, header included. The first string follows 8 bytes of counts, so
            // its offset is 12.
            Put32(ext, static_cast<quint32>(recStart + 4 + recs.back().data.size()));
            Put16(ext, static_cast<unsigned>(4 + recs.back().data.size()));
            Put16(ext, 0);
        }
        QByteArray* d = &recs.back().data;
        Put16(*d, static_cast<unsigned>(str.size()));
        d->append(static_cast<char>(compressed ? 0 : 1));
        qsizetype pos = 0;
        while (pos < str.size()) {
            // Room in whole characters: 5 bytes left hold two UTF-16 characters and one byte stays
            // unused. A Latin-1 text of 10000 characters placed first puts 8213 here (8224 - 8 -
            // 3) and 1787 in the next record.
            const qsizetype room = (kMaxRecordData - d->size()) / width;
            if (room <= 0) {
                newContinue();
                // The push may have moved the records, so the old pointer is no longer valid.
                d = &recs.back().data;
                d->append(static_cast<char>(compressed ? 0 : 1));   // the rest's own flags
                continue;
            }
            const qsizetype n = std::min(room, str.size() - pos);
            PutChars(*d, str.mid(pos, n), compressed);
            pos += n;
        }
    }
    for (const Rec& r : recs) s.Record(r.type, r.data);
    s.Record(EXTSST, ext);
}

QByteArray Workbook(const Spreadsheet& sheet) {
    // The first pass numbers distinct texts in order of appearance. Cells a, b, a give 3
    // references and 2 strings, with a as 0 and b as 1.
    QStringList strings;
    QHash<QString, quint32> index;
    quint32 references = 0;
    for (const auto& row : sheet.rows) {
        for (const SpreadsheetCell& c : row) {
            if (c.kind != SpreadsheetCell::Kind::Text || c.text.isEmpty()) continue;
            ++references;
            if (!index.contains(c.text)) {
                index.insert(c.text, static_cast<quint32>(strings.size()));
                strings << c.text;
            }
        }
    }

    BiffStream g;
    g.Record(BOF, Bof(0x0005));
    {
        QByteArray d;
        Put16(d, 1200);   // texts in UTF-16
        g.Record(CODEPAGE, d);
    }
    {
        QByteArray d;
        for (unsigned v : {0u, 0u, 0x3A5Cu, 0x2328u, 0x0038u, 0u, 0u, 1u, 0x0258u}) Put16(d, v);
        g.Record(WINDOW1, d);
    }
    {
        QByteArray d;
        Put16(d, 0);   // dates count from 1900
        g.Record(DATEMODE, d);
    }
    for (int i = 0; i < 5; ++i) g.Record(FONT, Font());   // font 4 is never referenced
    g.Record(FORMAT, Format(kFmtDate, QStringLiteral("dd/mm/yyyy")));
    g.Record(FORMAT, Format(kFmtDateTime, QStringLiteral("dd/mm/yyyy hh:mm:ss")));
    // The fifteen style formats every workbook carries, then the cell formats.
    g.Record(XF, Xf(0, 0, true, 0));
    // Order matters: an XF is known by its position, so these fourteen and the one before take 0
    // to 14, and the next three land on kXfGeneral, kXfDate and kXfDateTime.
    for (unsigned i = 1; i < 15; ++i) g.Record(XF, Xf(i < 3 ? 1 : i < 5 ? 2 : 0, 0, true, 0x3D));
    g.Record(XF, Xf(0, 0, false, 0));
    g.Record(XF, Xf(0, kFmtDate, false, 0x01));
    g.Record(XF, Xf(0, kFmtDateTime, false, 0x01));
    {
        QByteArray d;
        Put16(d, 0x8000);   // built-in style of format 0: Normal
        d.append('\0').append(static_cast<char>(0xFF));
        g.Record(STYLE, d);
    }
    qsizetype sheetPosAt = 0;
    {
        QByteArray d;
        Put32(d, 0);   // the sheet's position, set below
        d.append('\0').append('\0');
        // A sheet name holds at most 31 characters, so a longer one is cut.
        const QString name = sheet.sheetName.left(31);
        const bool compressed = Latin1(name);
        d.append(static_cast<char>(name.size())).append(static_cast<char>(compressed ? 0 : 1));
        PutChars(d, name, compressed);
        // Taken before the record is appended: the 4 skips its type and length, leading to the
        // position field at the start of its data.
        sheetPosAt = g.bytes.size() + 4;
        g.Record(BOUNDSHEET, d);
    }
    SharedStrings(g, strings, references);
    g.Record(EOF_, {});

    // The sheet's records follow the globals directly, so their start is the size of `g`. Any
    // record added to `g` after this would make the position wrong.
    Set32(g.bytes, sheetPosAt, static_cast<quint32>(g.bytes.size()));
    BiffStream w;
    w.Record(BOF, Bof(0x0010));
    {
        size_t cols = 0;
        for (const auto& row : sheet.rows) cols = std::max(cols, row.size());
        QByteArray d;
        Put32(d, 0);
        // DIMENSIONS holds the first row and one past the last, then the same for columns, where
        // the widest row counts.
        Put32(d, static_cast<quint32>(sheet.rows.size()));
        Put16(d, 0);
        Put16(d, static_cast<unsigned>(cols));
        Put16(d, 0);
        w.Record(DIMENSIONS, d);
    }
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto& row = sheet.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            const SpreadsheetCell& cell = row[c];
            QByteArray d;
            Put16(d, static_cast<unsigned>(r));
            Put16(d, static_cast<unsigned>(c));
            switch (cell.kind) {
            case SpreadsheetCell::Kind::Empty:
                // Goes on to the next cell, dropping the row and column already put in `d`.
                continue;
            case SpreadsheetCell::Kind::Text:
                if (cell.text.isEmpty()) continue;
                Put16(d, kXfGeneral);
                // Found for certain, because the first pass skipped exactly the cells skipped
                // here.
                Put32(d, index.value(cell.text));
                w.Record(LABELSST, d);
                break;
            case SpreadsheetCell::Kind::Number:
                Put16(d, kXfGeneral);
                PutDouble(d, cell.number);
                w.Record(NUMBER, d);
                break;
            case SpreadsheetCell::Kind::Date:
                Put16(d, HasTime(cell.number) ? kXfDateTime : kXfDate);
                PutDouble(d, cell.number);
                w.Record(NUMBER, d);
                break;
            }
        }
    }
    {
        QByteArray d;
        Put16(d, 0x06B6);   // grid lines, headers, zeros, selected sheet
        Put16(d, 0);
        Put16(d, 0);
        Put16(d, 64);
        Put16(d, 0);
        Put16(d, 0);
        Put16(d, 0);
        Put32(d, 0);
        w.Record(WINDOW2, d);
    }
    w.Record(EOF_, {});
    return g.bytes + w.bytes;
}

// The compound file (version 3, 512-byte sectors) holding one stream,
// "Workbook". Streams under 4096 bytes would go to the mini stream, so the
// workbook is padded to that size instead.
QByteArray CompoundFile(QByteArray stream) {
    constexpr quint32 FREESECT = 0xFFFFFFFF, ENDOFCHAIN = 0xFFFFFFFE, FATSECT = 0xFFFFFFFD,
                      DIFSECT = 0xFFFFFFFC, NOSTREAM = 0xFFFFFFFF;
    if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
    // The size after the 4096 padding but before the rounding to sectors. 5000 bytes take 10
    // sectors, filled up to 5120, and the directory still says 5000.
    const quint32 streamSize = static_cast<quint32>(stream.size());
    const quint32 w = (streamSize + 511) / 512;
    stream.append(QByteArray(static_cast<qsizetype>(w) * 512 - stream.size(), '\0'));

    // Sectors: the stream, one directory sector, the FAT, the DIFAT beyond the header's 109.
    quint32 fat = 1, difat = 0;
    // The FAT also describes its own sectors, so its size is repeated until it settles. A FAT
    // sector has 128 entries: with w = 127 the first total is 129, which needs 2 sectors, and the
    // new total of 130 still needs 2. A DIFAT sector lists 127 FAT sectors and ends in a link.
    for (;;) {
        const quint32 total = w + 1 + fat + difat;
        const quint32 needFat = (total + 127) / 128;
        const quint32 needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fat && needDifat == difat) break;
        fat = needFat;
        difat = needDifat;
    }
    const quint32 dirSector = w, fatStart = w + 1, difatStart = w + 1 + fat;

    std::vector<quint32> table(static_cast<size_t>(fat) * 128, FREESECT);
    // Each entry names the next sector of the stream; 8 sectors run 0 to 1 up to 7, which holds
    // ENDOFCHAIN. Entries past the last sector stay FREESECT.
    for (quint32 i = 0; i < w; ++i) table[i] = i + 1 < w ? i + 1 : ENDOFCHAIN;
    table[dirSector] = ENDOFCHAIN;
    for (quint32 i = 0; i < fat; ++i) table[fatStart + i] = FATSECT;
    for (quint32 i = 0; i < difat; ++i) table[difatStart + i] = DIFSECT;

    // The header must come to exactly 512 bytes: 76 of fields and 109 entries of 4. Sector n then
    // starts at byte (n + 1) * 512.
    QByteArray h;
    h.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h.append(QByteArray(16, '\0'));
    Put16(h, 0x003E);
    Put16(h, 0x0003);
    Put16(h, 0xFFFE);
    // Sector sizes as powers of two: 9 for 512 bytes and, below, 6 for the 64-byte mini sectors.
    Put16(h, 9);
    Put16(h, 6);
    h.append(QByteArray(6, '\0'));
    Put32(h, 0);
    Put32(h, fat);
    Put32(h, dirSector);
    Put32(h, 0);
    Put32(h, 4096);
    Put32(h, ENDOFCHAIN);
    Put32(h, 0);
    Put32(h, difat ? difatStart : ENDOFCHAIN);
    Put32(h, difat);
    for (quint32 i = 0; i < 109; ++i) Put32(h, i < fat ? fatStart + i : FREESECT);

    QByteArray dir;
    // Builds one 128-byte directory entry, so the four calls below fill a sector. The name has 64
    // bytes, and its length counts the closing null: "Workbook" gives (8 + 1) * 2 = 18.
    auto entry = [&](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name) Put16(e, c.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        Put16(e, name.isEmpty() ? 0 : static_cast<unsigned>((name.size() + 1) * 2));
        e.append(static_cast<char>(type));
        e.append(static_cast<char>(type ? 1 : 0));   // black
        Put32(e, NOSTREAM);
        Put32(e, NOSTREAM);
        Put32(e, child);
        e.append(QByteArray(16 + 4 + 8 + 8, '\0'));
        Put32(e, start);
        Put32(e, size);
        Put32(e, 0);
        dir.append(e);
    };
    // The child 1 is the index of the "Workbook" entry, so that one must come second.
    entry(QStringLiteral("Root Entry"), 5, 1, ENDOFCHAIN, 0);
    entry(QStringLiteral("Workbook"), 2, NOSTREAM, 0, streamSize);
    entry(QString(), 0, NOSTREAM, 0, 0);
    entry(QString(), 0, NOSTREAM, 0, 0);

    QByteArray out = h;
    // The order has to follow the sector numbers fixed above: stream, directory, FAT, DIFAT.
    out.append(stream);
    out.append(dir);
    for (quint32 v : table) Put32(out, v);
    for (quint32 d = 0; d < difat; ++d) {
        for (quint32 i = 0; i < 127; ++i) {
            // Carries on after the header's 109 entries: sector 0 starts at FAT sector 109, sector
            // 1 at 236.
            const quint32 n = 109 + d * 127 + i;
            Put32(out, n < fat ? fatStart + n : FREESECT);
        }
        Put32(out, d + 1 < difat ? difatStart + d + 1 : ENDOFCHAIN);
    }
    return out;
}

} // namespace

void WriteXlsFile(const QString& fileName, const Spreadsheet& sheet) {
    CheckLimits(fileName, sheet, kXlsMaxRows, kXlsMaxColumns);
    const QByteArray bytes = CompoundFile(Workbook(sheet));
    QSaveFile f(fileName);
    // Without a successful commit QSaveFile leaves the existing file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        WriteFailure(fileName, f.errorString());
    }
}

} // namespace vcl
