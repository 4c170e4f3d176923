// Zip archives, the placeholder merge of .odt and .docx, and the office
// converter run through a fake program.
#include "platform/sys/OfficeDocs.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// Builds a three-entry .docx around raw body markup. Text in the body must already be XML-escaped,
// since it is pasted in as it stands. The styles part carries a token of its own so a merge test
// can tell which parts were touched.
QByteArray Docx(const QByteArray& body) {
    return WriteZip({{"[Content_Types].xml", "<Types/>"},
                     {"word/document.xml",
                      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="x"><w:body>)" + body +
                          "</w:body></w:document>"},
                     {"word/styles.xml", "<w:styles>&lt;&lt;NOME&gt;&gt;</w:styles>"}});
}

// Takes the first entry of that name. A missing entry gives an empty array, the same answer as an
// entry with no bytes, so an expectation on its text fails either way.
QByteArray Part(const QByteArray& zip, const QString& name) {
    for (const TZipEntry& e : ReadZip(zip))
        if (e.Name == name) return e.Data;
    return {};
}

} // namespace

TEST(Zip, EntriesRoundTripStoredAndDeflated) {
    const QByteArray big(100000, 'a');
    const QByteArray z = WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", big}});
    // 100000 equal bytes fit in under 5000 only if content.xml was really deflated, as the stored
    // mimetype cannot shrink.
    EXPECT_LT(z.size(), 5000);
    const auto back = ReadZip(z);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Name, "mimetype");
    EXPECT_TRUE(back[0].Stored);
    EXPECT_EQ(back[1].Data, big);
    EXPECT_THROW(ReadZip("not a zip at all, not even close"), EZipError);
    // Cutting 30 bytes takes the whole 22-byte end record and the last 8 bytes of the central
    // directory, so the reader has no directory to start from.
    EXPECT_THROW(ReadZip(z.left(z.size() - 30)), EZipError);
    QByteArray corrupt = z;
    // A 30-byte local header and the 8-letter name put the body at offset 38, so 40 is its third
    // byte. The length stays right and nothing is inflated, which leaves the checksum to reveal
    // the change.
    corrupt[40] = corrupt[40] ^ 0x55;   // inside the stored mimetype
    EXPECT_THROW(ReadZip(corrupt), EZipError);
}

namespace {

// Writes v in little-endian order, as zip fields are laid out, over four bytes that must already
// exist. 200 MiB is 0x0C800000 and becomes 00 00 80 0C.
void Poe32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// One written entry whose central record is listed `vezes` times, every copy
// pointing at the same local header and body.
QByteArray MesmoCorpo(const QByteArray& dados, int vezes) {
    const QByteArray z = WriteZip({{"content.xml", dados}});
    // With no archive comment the end record is exactly the last 22 bytes, and the central
    // directory runs from its stated offset up to there.
    const qsizetype fim = z.size() - 22;
    // Reads the directory offset from bytes 16 to 18 of the end record. Three bytes cover archives
    // below 16 MiB, so dados must compress to less than that. The unsigned casts keep bytes of
    // 0x80 and above from turning negative.
    const qsizetype dir = static_cast<qsizetype>(static_cast<unsigned char>(z[fim + 16])) |
                          (static_cast<qsizetype>(static_cast<unsigned char>(z[fim + 17])) << 8) |
                          (static_cast<qsizetype>(static_cast<unsigned char>(z[fim + 18])) << 16);
    const QByteArray registro = z.mid(dir, fim - dir);
    // The bytes before the directory stay as they were, so the directory offset and the local
    // header offset in each copied record remain valid.
    QByteArray out = z.left(dir);
    for (int i = 0; i < vezes; ++i) out += registro;
    QByteArray fimRegistro = z.mid(fim);
    // The entry count appears twice, for this disk and for the whole archive, as 16-bit
    // little-endian numbers. 300 is 0x012C, so the low byte is 0x2C and the high byte 0x01. The
    // directory size at offset 12 must grow along with it.
    fimRegistro[8] = fimRegistro[10] = static_cast<char>(vezes & 0xff);
    fimRegistro[9] = fimRegistro[11] = static_cast<char>(vezes >> 8);
    Poe32(fimRegistro, 12, static_cast<quint32>(registro.size() * vezes));
    return out + fimRegistro;
}

} // namespace

TEST(Zip, AnArchivePastItsLimitsOrWithOverlappingEntriesIsRefusedBeforeInflating) {
    const QByteArray mil(1000, 'x');
    const QByteArray cinco = WriteZip({{"a", mil}, {"b", mil}, {"c", mil}, {"d", mil}, {"e", mil}});
    // 16 MiB of zeros deflate to some 16 kB; listed 300 times it claims 4.8 GiB.
    const QByteArray zeros(16 * 1024 * 1024, '\0');
    QByteArray forjado = WriteZip({{"content.xml", QByteArray(20, 'y')}});
    // The stated size of the one entry, in the local header and the central record.
    Poe32(forjado, 22, 200u * 1024 * 1024);
    // The uncompressed size sits at offset 22 of the local header and at 24 of the central record.
    // Both are changed alike so that the two agree with each other and only the tiny body
    // contradicts them.
    Poe32(forjado, forjado.indexOf(QByteArray("PK\x01\x02", 4)) + 24, 200u * 1024 * 1024);
    // Each row pairs an archive with its limits, where {} takes the defaults of TZipLimits. Limits
    // are inclusive: 5 entries and 5000 bytes pass exactly. With 4999 allowed, a to d add up to
    // 4000 and fit, so the refusal names e. Ten copies claim 160 MiB and must be refused for
    // overlapping, not for size.
    const struct {
        const char* nome;
        QByteArray zip;
        TZipLimits limites;
        const char* erro;   // the start of the refusal, or "" when read
    } casos[] = {
        {"five entries, five allowed", cinco, {5, 5000}, ""},
        {"five entries, four allowed", cinco, {4, 5000}, "Arquivo compactado com entradas demais"},
        {"5000 bytes, 4999 allowed", cinco, {5, 4999}, "Arquivo compactado grande demais ao descompactar: e"},
        {"one body listed 300 times", MesmoCorpo(zeros, 300), {}, "Arquivo compactado grande demais ao descompactar"},
        {"one body listed 10 times", MesmoCorpo(zeros, 10), {}, "Entradas sobrepostas no arquivo compactado"},
        {"one body listed once", MesmoCorpo(zeros, 1), {}, ""},
        {"a size the body cannot hold", forjado, {}, "Entrada compactada inválida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            const auto lidas = ReadZip(c.zip, c.limites);
            // Reached only when the archive was read, so a row that names an error fails here.
            EXPECT_STREQ(c.erro, "") << "read";
            qint64 total = 0;
            for (const TZipEntry& e : lidas) total += e.Data.size();
            EXPECT_LE(total, c.limites.MaxTotal);
        } catch (const EZipError& e) {
            // Every string starts with "", so without the test of *c.erro an unexpected refusal of
            // a row that should be read would pass.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.erro)) && *c.erro) << e.Message().toStdString();
        }
    }
}

TEST(OfficeMerge, PlaceholdersTwiceAndSplitAcrossRunsAreReplaced) {
    // "<<NOME>>" twice in one run, and "<<CIDADE>>" split over three runs
    // of one paragraph; "<<NOME>>" in styles.xml is not a document part.
    const QByteArray doc = Docx(
        R"(<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Eu, &lt;&lt;NOME&gt;&gt; e &lt;&lt;NOME&gt;&gt;,</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:t xml:space="preserve">de &lt;&lt;CID</w:t></w:r><w:r><w:t>A</w:t></w:r><w:r><w:t>DE&gt;&gt; fim</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:t>&lt;&lt;nome&gt;&gt; fica</w:t></w:r></w:p>)");
    const QByteArray merged = MergeOfficeDocument(doc, {{"NOME", "José & Filhos <Ltda>"}, {"CIDADE", "Maringá"}});
    const QByteArray xml = Part(merged, "word/document.xml");
    // The value goes in as plain text and must come out XML-escaped, or its & and < would break
    // the document.
    EXPECT_TRUE(xml.contains("<w:t>Eu, José &amp; Filhos &lt;Ltda&gt; e José &amp; Filhos &lt;Ltda&gt;,</w:t>")) << xml.constData();
    // The whole value lands in the run where the token begins. The middle run is left empty but in
    // place, and the last keeps only the text after the token, so run formatting survives.
    EXPECT_TRUE(xml.contains(R"(<w:t xml:space="preserve">de Maringá</w:t></w:r><w:r><w:t></w:t></w:r><w:r><w:t> fim</w:t>)"))
        << xml.constData();
    EXPECT_TRUE(xml.contains("&lt;&lt;nome&gt;&gt; fica")) << "names match exactly";
    EXPECT_TRUE(xml.contains("<w:rPr><w:b/></w:rPr>"));
    EXPECT_EQ(Part(merged, "word/styles.xml"), "<w:styles>&lt;&lt;NOME&gt;&gt;</w:styles>");
}

// NUMERO opens inside a span and closes in the paragraph's own text, so the value must take the
// span's style. TITULO is replaced by its own token: a merge that scanned its output again would
// find it for ever.
TEST(OfficeMerge, OdtSpansAndAValueHoldingItsOwnToken) {
    const QByteArray content =
        R"(<office:document-content><office:body><office:text>)"
        R"(<text:p text:style-name="P1">Contrato <text:span text:style-name="T1">&lt;&lt;NU</text:span>MERO&gt;&gt;</text:p>)"
        R"(<text:h>&lt;&lt;TITULO&gt;&gt;</text:h>)"
        R"(</office:text></office:body></office:document-content>)";
    const QByteArray odt =
        WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", content}});
    const QByteArray merged = MergeOfficeDocument(odt, {{"NUMERO", "42"}, {"TITULO", "<<TITULO>>"}});
    const auto entries = ReadZip(merged);
    // The OpenDocument format wants mimetype first and uncompressed, so the merge has to keep both
    // the order of the entries and the stored flag.
    EXPECT_EQ(entries[0].Name, "mimetype");
    EXPECT_TRUE(entries[0].Stored);
    const QByteArray xml = entries[1].Data;
    EXPECT_TRUE(xml.contains(R"(Contrato <text:span text:style-name="T1">42</text:span></text:p>)")) << xml.constData();
    EXPECT_TRUE(xml.contains("<text:h>&lt;&lt;TITULO&gt;&gt;</text:h>"));
    // A sound zip without a document part raises an error instead of coming back unchanged.
    EXPECT_THROW(MergeOfficeDocument(WriteZip({{"a.txt", "x"}}), {}), EOfficeError);
}

TEST(OfficeConverter, RunsTheConfiguredProgramWithAPrivateProfile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("kaldo.ini");
    SetSettingsFileName(ini);
    const QString fake = dir.filePath("soffice");
    {
        // Records its arguments and writes OUTDIR/BASE.FORMAT.
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The loop shifts until one argument is left, which is the input file, and picks up the
        // values after --convert-to and --outdir on the way. For modelo.docx and pdf it copies the
        // input to modelo.pdf, so the "PDF" holds just the input's bytes.
        f.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args\"\n"
                "fmt=\"\"; out=\"\"; while [ $# -gt 1 ]; do case \"$1\" in --convert-to) fmt=$2;; --outdir) out=$2;; esac; shift; done\n"
                "b=$(basename \"$1\"); cp \"$1\" \"$out/${b%.*}.$fmt\"\n");
        // Closing flushes the script to disk before anything tries to run it; the execute bit set
        // next is what lets it start.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    WriteSetting("Software\\Kaldo\\Office", "Conversor", fake);
    EXPECT_EQ(OfficeConverter(), fake);
    QFile in(dir.filePath("modelo.docx"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("x");
    in.close();
    const QString pdf = ConvertOfficeDocument(in.fileName(), "pdf", dir.path());
    EXPECT_EQ(pdf, dir.filePath("modelo.pdf"));
    QFile args(dir.filePath("args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QString a = QString::fromUtf8(args.readAll());
    // The profile option has to be the first argument. With a profile of its own the converter
    // does not depend on an office session the user has open.
    EXPECT_TRUE(a.startsWith("-env:UserInstallation=file://")) << a.toStdString();
    EXPECT_TRUE(a.contains("--headless")) << a.toStdString();

    // A configured path with no file behind it gives an empty converter name, and converting then
    // raises instead of returning a path.
    WriteSetting("Software\\Kaldo\\Office", "Conversor", dir.filePath("nao-existe"));
    EXPECT_TRUE(OfficeConverter().isEmpty());
    EXPECT_THROW(ConvertOfficeDocument(in.fileName(), "pdf", dir.path()), EOfficeError);
    SetSettingsFileName({});
}
