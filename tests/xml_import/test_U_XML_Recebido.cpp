// The check of a received document on its own: every authorised file the
// suites and the demo hold passes it, and the bytes are decoded by the
// encoding the file declares.
#include "incoming/xml_import/U_XML_Recebido.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/sys/SysUtils.h"

#include <QDomElement>
#include <QString>

#include <gtest/gtest.h>

using namespace kaldo;

namespace {

// Reads a literal as UTF-8, which keeps the accented letters of the expected texts and messages
// intact.
QString Q(const char* s) { return QString::fromUtf8(s); }

TEST(XMLRecebido, EveryAuthorisedFileOfTheSuitesAndTheDemoPasses) {
    struct Caso {
        const char* arquivo;
        // Tells the check which kind of document to expect: true for an NF-e, false for a CT-e.
        bool nfe;
    } casos[] = {
        {"tests/xml_import/fixtures/nfe_200.xml", true},     {"tests/xml_import/fixtures/nfe_310.xml", true},
        {"tests/xml_import/fixtures/nfe_400.xml", true},     {"tests/xml_import/fixtures/cte_104.xml", false},
        {"tests/xml_import/fixtures/cte_200.xml", false},    {"tests/xml_import/fixtures/cte_300.xml", false},
        {"tests/freight/cte/cte_300.xml", false},            {"tests/freight/cte/cte_400.xml", false},
        {"database/demo/arquivos/nfe_200_xml_v1.xml", true}, {"database/demo/arquivos/nfe_310_xml_v2.xml", true},
        {"database/demo/arquivos/nfe_400_xml_v3.xml", true}, {"database/demo/arquivos/cte_104_xml_v1.xml", false},
        {"database/demo/arquivos/cte_200_xml_v2.xml", false}, {"database/demo/arquivos/cte_300_xml_v3.xml", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // Catching inside the loop reports a refused file with its message and lets the remaining
        // files still be checked.
        try {
            // The paths are relative to the source tree, so the result does not depend on the
            // directory the tests are started from.
            const QString texto = LeXMLRecebido(QStringLiteral(KALDO_SOURCE_DIR "/") + QLatin1String(c.arquivo));
            VerificaXMLRecebido(texto, c.nfe, OrigemArquivoXML(QLatin1String(c.arquivo)));
        } catch (const vcl::Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
    }
}

TEST(XMLRecebido, TheBytesAreDecodedByTheDeclaredEncoding) {
    // The message names the file as a.xml although the origin passed below is /tmp/a.xml: the
    // folder is left out.
    const QString recusa = Q("O XML do arquivo \"a.xml\" não pode ser importado: ");
    struct Caso {
        const char* nome;
        // Some literals are split right after an escape because a hex escape takes in every hex
        // digit that follows. Unsplit, \x9A before CAR would swallow the C and the A.
        QByteArray bytes;
        // Decoding leaves the rest of the text as it was: the declaration still names its old
        // encoding, and a byte order mark stays as the first character, U+FEFF.
        QString texto; // the decoded text, or
        QString erro;  // the refusal
    } casos[] = {
        {"no declaration is UTF-8", "<a>A\xC3\x87\xC3\x9A""CAR</a>", Q("<a>AÇÚCAR</a>"), {}},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><a>\xC3\x87</a>", Q("\uFEFF<?xml version=\"1.0\"?><a>Ç</a>"), {}},
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<a>A\xC7\xDA""CAR</a>",
         Q("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<a>AÇÚCAR</a>"), {}},
        {"windows-1252", "<?xml version='1.0' encoding='windows-1252'?><a>\x93""x\x94</a>",
         Q("<?xml version='1.0' encoding='windows-1252'?><a>“x”</a>"), {}},
        {"a byte undefined in windows-1252", "<?xml version='1.0' encoding='windows-1252'?>\n\n<a>\x81</a>", {},
         recusa + Q("byte inválido na codificação windows-1252 na linha 3.")},
        {"a byte past US-ASCII", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<a>\xE7</a>", {},
         recusa + Q("byte inválido na codificação US-ASCII na linha 2.")},
        {"a truncated UTF-8 sequence", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n\xC3</a>", {},
         recusa + Q("byte inválido na codificação UTF-8 na linha 3.")},
        {"an encoding the import does not know", "<?xml version=\"1.0\" encoding=\"EBCDIC-CP-US\"?><a/>", {},
         recusa + Q("a codificação declarada \"EBCDIC-CP-US\" não é suportada.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            const QString t = DecodificaXMLRecebido(c.bytes, OrigemArquivoXML(Q("/tmp/a.xml")));
            // Fails when a text that should be refused is decoded. The opposite slip shows in the
            // catch, where the message of an unexpected refusal is compared with an empty one.
            EXPECT_TRUE(c.erro.isEmpty());
            EXPECT_EQ(t, c.texto);
        } catch (const vcl::Exception& e) {
            EXPECT_EQ(e.Message(), c.erro);
        }
    }
}

} // namespace

// The mapping screens' document is built only from a text no NF-e or CT-e
// exceeds: at most 64 levels of elements and 10 MiB, checked in one pass
// before the tree (whose cost grows with the square of the depth) exists.
TEST(DocumentoXML, ADeepOrHugeTextIsRefusedBeforeTheTreeIsBuilt) {
    // Builds the given number of nested elements around one x. At 7 characters a level, 40,000
    // levels make 280,001 characters, far below 10 MiB, so that case can only be refused for its
    // depth.
    const auto aninhado = [](int niveis) {
        return QString(QStringLiteral("<a>")).repeated(niveis) + QStringLiteral("x") +
               QString(QStringLiteral("</a>")).repeated(niveis);
    };
    struct Caso {
        const char* nome;
        // In the two size cases the tags take 7 characters. With 10 MiB less 7 of x the text is
        // exactly 10 MiB and passes; with one x more it is refused. The content is plain ASCII, so
        // characters and UTF-8 bytes give the same count.
        QString texto;
        bool aceito;
    } const casos[] = {
        {"64 levels", aninhado(64), true},
        {"65 levels", aninhado(65), false},
        {"40,000 levels", aninhado(40000), false},
        {"one text of 10 MiB and a byte",
         QStringLiteral("<a>") + QString(10 * 1024 * 1024 - 6, QLatin1Char('x')) + QStringLiteral("</a>"), false},
        {"one text of 10 MiB", QStringLiteral("<a>") + QString(10 * 1024 * 1024 - 7, QLatin1Char('x')) + QStringLiteral("</a>"),
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new document for each case keeps a refusal from affecting the next one.
        TXMLDocument xml;
        // Adding the text is not where a refusal is expected; that comes from SetActive, which
        // opens the document.
        xml.XML() << c.texto;
        if (c.aceito) {
            EXPECT_NO_THROW(xml.SetActive(true));
            EXPECT_TRUE(xml.Active());
            EXPECT_EQ(xml.DocumentElement().tagName(), QStringLiteral("a"));
        } else {
            EXPECT_THROW(xml.SetActive(true), vcl::Exception);
            // A refused document must stay inactive, so that nobody takes it for an open one after
            // catching the exception.
            EXPECT_FALSE(xml.Active());
        }
    }
}
