// Placeholder merge over the raw XML of office documents (everything but
// the changed text runs is kept byte for byte), and the office converter.
#include "platform/sys/OfficeDocs.h"

#include "platform/sys/Settings.h"
#include "platform/sys/Shell.h"
#include "platform/sys/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vcl {

namespace {

// One slice of a document part: either a single markup token or the character data between two
// tokens. Joined in order, the raw bytes give the whole input back, so untouched pieces can be
// written out exactly as read. The decoded text is filled only when the text flag is set.
struct Piece {
    QByteArray raw;
    bool text = false;
    bool changed = false;
    QString value;   // decoded text
};

// Works in a single left-to-right pass, so decoded output is not decoded again: "&amp;lt;" becomes
// the text "&lt;", not "<". Unknown entities are kept as written.
QString Decode(const QByteArray& raw) {
    const QString s = QString::fromUtf8(raw);
    if (!s.contains(u'&')) return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'&') {
            out += s[i];
            continue;
        }
        const qsizetype semi = s.indexOf(u';', i);
        // An ampersand with no semicolon after it cannot start an entity, so the rest is copied
        // literally.
        if (semi < 0) {
            out += s.mid(i);
            break;
        }
        const QString ent = s.mid(i + 1, semi - i - 1);
        if (ent == QLatin1String("lt")) out += u'<';
        else if (ent == QLatin1String("gt")) out += u'>';
        else if (ent == QLatin1String("amp")) out += u'&';
        else if (ent == QLatin1String("quot")) out += u'"';
        else if (ent == QLatin1String("apos")) out += u'\'';
        else if (ent.startsWith(u'#')) {
            // Handles decimal and hexadecimal references: "#65" and "#x41" both give "A". Zero,
            // unparsable numbers and codes above 0x10FFFF stay as the original reference text.
            bool ok = false;
            const uint code = ent.startsWith(QLatin1String("#x")) ? ent.mid(2).toUInt(&ok, 16) : ent.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            else out += u'&' + ent + u';';
        } else
            out += u'&' + ent + u';';
        i = semi;
    }
    return out;
}

// The ampersand must be replaced first; otherwise the one in a fresh "&lt;" would be escaped
// again. Quotes need no escaping because the result is only written back as element text, not into
// attributes.
QByteArray Encode(const QString& s) {
    QString out = s;
    out.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
    return out.toUtf8();
}

// The end of the markup token starting at `at` (at '<'), one past it.
qsizetype TokenEnd(const QByteArray& x, qsizetype at) {
    auto past = [&](const char* close) {
        const qsizetype e = x.indexOf(close, at);
        if (e < 0) throw EOfficeError(QStringLiteral("XML do documento inválido"));
        return e + static_cast<qsizetype>(qstrlen(close));
    };
    // Comments, CDATA sections and processing instructions may contain '>' or unpaired quotes, so
    // each is ended by its own closing sequence. A CDATA section therefore passes through as one
    // markup token and its content is not merged.
    if (x.mid(at, 4) == "<!--") return past("-->");
    if (x.mid(at, 9) == "<![CDATA[") return past("]]>");
    if (x.mid(at, 2) == "<?") return past("?>");
    // Holds the open quote character, since an attribute value may contain '>': in <a b="x>y"> the
    // token ends at the second '>'.
    char quote = 0;
    for (qsizetype i = at + 1; i < x.size(); ++i) {
        const char c = x[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    throw EOfficeError(QStringLiteral("XML do documento inválido"));
}

// Keeps the namespace prefix and drops a leading slash, so "<w:p>" and "</w:p>" both give "w:p".
// The full name is cut out, which keeps "<w:pPr>" from being taken for a paragraph.
QByteArray TagName(const QByteArray& tag) {
    qsizetype i = 1;
    if (i < tag.size() && tag[i] == '/') ++i;
    qsizetype j = i;
    while (j < tag.size() && tag[j] != ' ' && tag[j] != '\t' && tag[j] != '\n' && tag[j] != '\r' && tag[j] != '/' &&
           tag[j] != '>')
        ++j;
    return tag.mid(i, j - i);
}

// Replaces the placeholders in one paragraph's text pieces.
int MergeParagraph(std::vector<Piece>& pieces, const std::vector<size_t>& idx, const TMergeValues& values) {
    if (idx.empty()) return 0;
    int replaced = 0;
    for (const auto& [name, value] : values) {
        // Matching is case-sensitive and runs on decoded text, where the file's "&lt;&lt;" has
        // already become "<<".
        const QString token = QStringLiteral("<<") + name + QStringLiteral(">>");
        qsizetype from = 0;   // past the last replacement: a value may hold the token
        for (;;) {
            // Rebuilt after each replacement, because the piece lengths and start offsets have
            // changed.
            QString joined;
            std::vector<qsizetype> start;
            for (size_t k : idx) {
                start.push_back(joined.size());
                joined += pieces[k].value;
            }
            const qsizetype a = joined.indexOf(token, from);
            if (a < 0) break;
            from = a + value.size();
            const qsizetype b = a + token.size();
            // Finds the pieces holding the token's first and last characters. With "Hi <<na" and
            // "me>>!" the token "<<name>>" spans a=3 to b=11 and the pieces start at 0 and 7, so
            // first is 0 and last is 1. Empty pieces match neither test.
            size_t first = 0, last = 0;
            for (size_t n = 0; n < idx.size(); ++n) {
                const qsizetype s = start[n], e = s + pieces[idx[n]].value.size();
                if (a >= s && a < e) first = n;
                if (b > s && b <= e) last = n;
            }
            // The whole value goes into the first piece and so takes that run's formatting; pieces
            // in between become empty and the last keeps only what follows the token. In the
            // example the results are "Hi " plus the value, and "!". No piece is removed, so the
            // surrounding tags stay balanced.
            for (size_t n = first; n <= last; ++n) {
                Piece& p = pieces[idx[n]];
                const qsizetype s = start[n];
                const QString before = n == first ? p.value.left(a - s) : QString();
                const QString after = n == last ? p.value.mid(b - s) : QString();
                p.value = before + (n == first ? value : QString()) + after;
                p.changed = true;
            }
            ++replaced;
        }
    }
    return replaced;
}

// Headers and footers are matched by prefix because their part names carry numbers, as in
// "word/header1.xml".
bool IsDocxPart(const QString& name) {
    return name.startsWith(QLatin1String("word/")) && name.endsWith(QLatin1String(".xml")) &&
           (name == QLatin1String("word/document.xml") || name.startsWith(QLatin1String("word/header")) ||
            name.startsWith(QLatin1String("word/footer")) || name == QLatin1String("word/footnotes.xml") ||
            name == QLatin1String("word/endnotes.xml"));
}

} // namespace

// Returns the number of replacements. The input is overwritten only at the end, so it is unchanged
// when nothing matched or when malformed markup throws.
int MergeOfficeXml(QByteArray& xml, bool docx, const TMergeValues& values) {
    std::vector<Piece> pieces;
    // A stack, since a paragraph can sit inside another, as with a text box. Text belongs to the
    // innermost open paragraph, so a placeholder cannot span the two. Indices are stored because
    // the piece vector reallocates as it grows.
    std::vector<std::vector<size_t>> paragraphs;   // open paragraphs: their text pieces
    int inRun = 0;                                 // docx: inside <w:t>
    int replaced = 0;
    qsizetype at = 0;
    while (at < xml.size()) {
        if (xml[at] != '<') {
            qsizetype e = xml.indexOf('<', at);
            if (e < 0) e = xml.size();
            Piece p;
            p.raw = xml.mid(at, e - at);
            // In docx, paragraph text outside <w:t>, such as field instructions or whitespace
            // between tags, stays raw.
            const bool content = !paragraphs.empty() && (!docx || inRun > 0);
            if (content) {
                p.text = true;
                p.value = Decode(p.raw);
                paragraphs.back().push_back(pieces.size());
            }
            pieces.push_back(std::move(p));
            at = e;
            continue;
        }
        const qsizetype e = TokenEnd(xml, at);
        Piece p;
        p.raw = xml.mid(at, e - at);
        const bool closing = p.raw.startsWith("</");
        const bool empty = p.raw.endsWith("/>");
        const bool special = p.raw.startsWith("<!") || p.raw.startsWith("<?");
        if (!special) {
            const QByteArray name = TagName(p.raw);
            const bool para = docx ? name == "w:p" : (name == "text:p" || name == "text:h");
            // A self-closing paragraph has no end tag to pop it, so it must not be pushed.
            if (para && !empty) {
                if (!closing) paragraphs.emplace_back();
                else if (!paragraphs.empty()) {
                    // Merging waits for the end tag, when all the paragraph's text pieces have
                    // been collected.
                    replaced += MergeParagraph(pieces, paragraphs.back(), values);
                    paragraphs.pop_back();
                }
            }
            if (docx && name == "w:t" && !empty) inRun += closing ? -1 : 1;
            if (inRun < 0) inRun = 0;
        }
        pieces.push_back(std::move(p));
        at = e;
    }
    if (replaced == 0) return 0;
    QByteArray out;
    out.reserve(xml.size());
    for (const Piece& p : pieces) out += p.changed ? Encode(p.value) : p.raw;
    xml = out;
    return replaced;
}

QByteArray MergeOfficeDocument(const QByteArray& document, const TMergeValues& values) {
    std::vector<TZipEntry> entries = ReadZip(document);
    bool odt = false, docx = false;
    for (const TZipEntry& e : entries) {
        odt = odt || e.Name == QLatin1String("content.xml");
        docx = docx || e.Name == QLatin1String("word/document.xml");
    }
    if (!odt && !docx) throw EOfficeError(QStringLiteral("O modelo não é um documento .odt nem .docx"));
    for (TZipEntry& e : entries) {
        const bool part = docx ? IsDocxPart(e.Name)
                               : (e.Name == QLatin1String("content.xml") || e.Name == QLatin1String("styles.xml"));
        // The count is ignored: a template without placeholders is not an error.
        if (part) MergeOfficeXml(e.Data, docx, values);
    }
    return WriteZip(entries);
}

// A configured path is final: if it is not executable the result is empty, with no fallback to the
// search path.
QString OfficeConverter() {
    const QString set = ReadSetting(QStringLiteral("Software\\Kaldo\\Office"), QStringLiteral("Conversor")).trimmed();
    if (!set.isEmpty()) return QFileInfo(set).isExecutable() ? set : QString();
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
    return {};
}

// Blocks until the conversion ends and returns the path of the new file. The format must be a
// plain extension such as "pdf", as it also forms the output name.
QString ConvertOfficeDocument(const QString& file, const QString& format, const QString& outDir) {
    const QString program = OfficeConverter();
    if (program.isEmpty())
        throw EOfficeError(QStringLiteral("Conversor de documentos (soffice) não encontrado"));
    // A private profile of ours, its macro execution switched off.
    const QString profile = PrivateTempFolder() + QStringLiteral("office-perfil");
    const QString user = profile + QStringLiteral("/user");
    QDir().mkpath(user);
    QFile xcu(user + QStringLiteral("/registrymodifications.xcu"));
    // Written before the converter starts, which reads it at startup, and only when absent, so
    // later runs reuse the existing profile.
    if (!xcu.exists() && xcu.open(QIODevice::WriteOnly)) {
        xcu.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="DisableMacrosExecution" oor:op="fuse"><value>true</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="MacroSecurityLevel" oor:op="fuse"><value>3</value></prop></item>
</oor:items>
)");
        xcu.close();
    }
    QProcess p;
    // The profile option expects a URL, not a path. Arguments go as a list, so spaces in file
    // names need no quoting.
    p.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                      QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir, file});
    if (!p.waitForStarted(10000)) throw EOfficeError(QStringLiteral("Não foi possível iniciar o conversor %1").arg(program));
    p.closeWriteChannel();
    if (!p.waitForFinished(180000)) {
        p.kill();
        // Gives the killed process time to exit before the QProcess object is destroyed.
        p.waitForFinished(5000);
        throw EOfficeError(QStringLiteral("O conversor não terminou a conversão de %1").arg(QFileInfo(file).fileName()));
    }
    // Only the last suffix is replaced: "a.b.odt" converted to pdf is expected as "a.b.pdf".
    const QString made = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + u'.' + format);
    // The converter can exit with code 0 without producing output, so the file's presence is
    // checked too.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo::exists(made))
        throw EOfficeError(QStringLiteral("Falha ao converter %1: %2")
                               .arg(QFileInfo(file).fileName(), QString::fromLocal8Bit(p.readAllStandardError()).trimmed()));
    return made;
}

} // namespace vcl
