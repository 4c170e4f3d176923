/*
 * Stands between a received NF-e or CT-e and its import: it turns the bytes into text and refuses
 * a document that the import could not take. LeXMLRecebido reads the file within the size limit
 * and hands it to DecodificaXMLRecebido, which checks the bytes against the declared encoding.
 * VerificaXMLRecebido is a separate step on the resulting text: it scans widths and depth first,
 * then builds the tree and checks root, access key, protocol and amounts. The first broken rule
 * throws through Recusa with the document's origin in the message, so a normal return means that
 * every check passed.
 */
#include "incoming/xml_import/U_XML_Recebido.h"
#include "incoming/xml_import/XMLDocument.h"

#include "platform/sys/Codec1252.h"
#include "platform/sys/SysUtils.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <vector>

namespace kaldo {

namespace {

// Elements are matched by namespace and local name, so a prefix in the file makes no difference,
// but another namespace does.
const QString kNsNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kNsCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");
const QString kNsAssinatura = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

// The protocol's statuses of an authorised document: in time and late.
const QStringList kSituacoesAutorizadas = {QStringLiteral("100"), QStringLiteral("150")};

// Since it never returns, code after a failed test can rely on the condition, and
// DecodificaXMLRecebido may end on this call without a return value.
[[noreturn]] void Recusa(const QString& origem, const QString& motivo) {
    throw vcl::Exception(QStringLiteral("O XML %1 não pode ser importado: %2.").arg(origem, motivo));
}

// The encoding named in the XML declaration, upper case; empty without one.
QString CodificacaoDeclarada(const QByteArray& bytes) {
    // Only the first 200 bytes are searched, after dropping a UTF-8 byte order mark that would
    // hide the "<?xml" start.
    QByteArray inicio = bytes.left(200);
    if (inicio.startsWith("\xEF\xBB\xBF")) inicio = inicio.mid(3);
    if (!inicio.startsWith("<?xml")) return {};
    const qsizetype fim = inicio.indexOf("?>");
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    // Cut at the end of the declaration, so an "encoding=" in a later element is not taken for it.
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(fim < 0 ? inicio : inicio.left(fim)));
    return m.hasMatch() ? m.captured(1).trimmed().toUpper() : QString();
}

// The first line (from 1) holding a byte that `valido` refuses; 0 when none.
template <class F>
int LinhaInvalida(const QByteArray& bytes, F valido) {
    int linha = 1;
    qsizetype inicio = 0;
    // The "<=" lets the last line be checked when no line break follows it; then fim is the size
    // and inicio passes it, which ends the loop. Empty input is one empty line. Cutting at line
    // breaks cannot split a UTF-8 character, as its multi-byte sequences never contain that byte.
    while (inicio <= bytes.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        if (fim < 0) fim = bytes.size();
        if (!valido(QByteArrayView(bytes).sliced(inicio, fim - inicio))) return linha;
        inicio = fim + 1;
        ++linha;
    }
    return 0;
}

bool Utf8Valido(QByteArrayView linha) {
    // Stateless makes a sequence cut short at the end of the line an error, instead of holding it
    // back for a next call.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens on conversion to QString, so this variable is needed although its text
    // is not used: without it hasError would have nothing to report.
    const QString s = d.decode(linha);
    return !d.hasError();
}

bool AsciiValido(QByteArrayView linha) {
    // The cast matters where char is signed: bytes above 0x7F would be negative there and pass the
    // comparison.
    for (char c : linha)
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    return true;
}

// Windows-1252 leaves five bytes undefined.
bool Windows1252Valido(QByteArrayView linha) {
    for (char c : linha) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return false;
    }
    return true;
}

// Looks at the sign only and does not read a number, so "-0.00" also counts as negative.
bool Negativo(const QString& valor) { return valor.trimmed().startsWith(QLatin1Char('-')); }

// The child elements of `pai` named `nome` in the namespace `ns`.
std::vector<QDomElement> Filhos(const QDomElement& pai, const QString& ns, const QString& nome) {
    std::vector<QDomElement> r;
    // Direct children only, in document order; an equal name deeper in the tree is not found.
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.localName() == nome && e.namespaceURI() == ns) r.push_back(e);
    return r;
}

// Follows a path such as "total/ICMSTot", taking the first match at each step. A missing step
// gives a null element, whose text, attributes and children are all empty, so callers can chain
// look-ups without testing each one.
QDomElement Filho(const QDomElement& pai, const QString& ns, const QString& caminho) {
    QDomElement e = pai;
    for (const QString& parte : caminho.split(QLatin1Char('/'))) {
        const std::vector<QDomElement> f = Filhos(e, ns, parte);
        if (f.empty()) return {};
        e = f.front();
    }
    return e;
}

// Width of every text and depth of the elements before the document is
// built; and it must be XML.
void VerificaLarguras(const QString& texto, const QString& origem) {
    QXmlStreamReader r(texto);
    // The open elements' names, for the depth and the messages. `assinatura` grows and shrinks
    // with it and tells whether the innermost element belongs to the signature namespace.
    QStringList pilha;
    QList<bool> assinatura;
    qsizetype largura = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            pilha << r.name().toString();
            // Tested after the push, so a document of exactly the maximum depth passes.
            if (pilha.size() > kProfundidadeMaximaXML)
                Recusa(origem, QStringLiteral("passa de %1 níveis de elementos (linha %2)")
                                   .arg(kProfundidadeMaximaXML)
                                   .arg(r.lineNumber()));
            assinatura << (r.namespaceUri() == kNsAssinatura);
            // Reset at every opening and closing tag: what is measured is the text between two
            // tags, not the sum of an element's whole content.
            largura = 0;
            break;
        case QXmlStreamReader::EndElement:
            if (!pilha.isEmpty()) pilha.removeLast();
            if (!assinatura.isEmpty()) assinatura.removeLast();
            largura = 0;
            break;
        case QXmlStreamReader::Characters: {
            if (r.isWhitespace()) break;
            // The reader may deliver one text in several pieces, around a CDATA section for
            // example, so the pieces are added up before the comparison.
            largura += r.text().size();
            const int limite =
                !assinatura.isEmpty() && assinatura.last() ? kLarguraMaximaAssinaturaXML : kLarguraMaximaTextoXML;
            if (largura > limite)
                Recusa(origem, QStringLiteral("o campo %1 passa de %2 caracteres (linha %3)")
                                   .arg(pilha.isEmpty() ? QString() : pilha.last())
                                   .arg(limite)
                                   .arg(r.lineNumber()));
            break;
        }
        default:
            break;
        }
    }
    // The loop also ends on a syntax error, so only this test tells a broken document from a
    // finished one.
    if (r.hasError())
        Recusa(origem, QStringLiteral("XML inválido: %1 (linha %2, coluna %3)")
                           .arg(r.errorString())
                           .arg(r.lineNumber())
                           .arg(r.columnNumber()));
}

void VerificaNaoNegativos(const QDomElement& pai, const QString& ns, const QStringList& campos, const QString& onde,
                          const QString& origem) {
    // An absent group is accepted, and so is an absent field below; only a value that is present
    // can be refused.
    if (pai.isNull()) return;
    for (const QString& c : campos)
        for (const QDomElement& e : Filhos(pai, ns, c))
            if (Negativo(e.text()))
                Recusa(origem, QStringLiteral("valor negativo em %1%2: %3").arg(c, onde, e.text().trimmed()));
}

void VerificaItens(const QDomElement& inf, const QString& origem) {
    // Holds the numbers as integers, so "1" and "01" are the same item and the second is refused.
    QSet<int> vistos;
    for (const QDomElement& det : Filhos(inf, kNsNFe, QStringLiteral("det"))) {
        const QString n = det.attribute(QStringLiteral("nItem"));
        bool ok = false;
        const int item = n.trimmed().toInt(&ok);
        // A missing nItem is empty text, fails the conversion and is refused here too.
        if (!ok || item < 1 || item > kItemMaximoNFe)
            Recusa(origem, QStringLiteral("o item de número \"%1\" está fora de 1 a %2").arg(n).arg(kItemMaximoNFe));
        if (vistos.contains(item)) Recusa(origem, QStringLiteral("o item %1 aparece mais de uma vez").arg(item));
        vistos.insert(item);
        VerificaNaoNegativos(Filho(det, kNsNFe, QStringLiteral("prod")), kNsNFe,
                             {QStringLiteral("qCom"), QStringLiteral("vUnCom"), QStringLiteral("vProd"),
                              QStringLiteral("qTrib"), QStringLiteral("vUnTrib"), QStringLiteral("vFrete"),
                              QStringLiteral("vSeg"), QStringLiteral("vDesc"), QStringLiteral("vOutro")},
                             QStringLiteral(" do item %1").arg(item), origem);
    }
}

// Instalment numbers are kept to 7 characters: two that the cut makes equal
// would become one payable title.
void VerificaDuplicatas(const QDomElement& cobr, const QString& ns, const QString& origem) {
    if (cobr.isNull()) return;
    VerificaNaoNegativos(Filho(cobr, ns, QStringLiteral("fat")), ns, {QStringLiteral("vOrig"), QStringLiteral("vLiq")},
                         QString(), origem);
    // From the cut number to the full one, so the message can show both. "0012345-1" and
    // "0012345-2" both become "0012345" and are refused. Two instalments without a number collide
    // as well, both being empty.
    QHash<QString, QString> cortados;
    for (const QDomElement& dup : Filhos(cobr, ns, QStringLiteral("dup"))) {
        VerificaNaoNegativos(dup, ns, {QStringLiteral("vDup")}, QString(), origem);
        const QString numero = Filho(dup, ns, QStringLiteral("nDup")).text().trimmed();
        const QString cortado = numero.left(kLarguraNumeroDuplicata);
        if (cortados.contains(cortado))
            Recusa(origem, QStringLiteral("as duplicatas \"%1\" e \"%2\" ficam com o mesmo número \"%3\" (%4 caracteres)")
                               .arg(cortados.value(cortado), numero, cortado)
                               .arg(kLarguraNumeroDuplicata));
        cortados.insert(cortado, numero);
    }
}

} // namespace

QString DecodificaXMLRecebido(const QByteArray& bytes, const QString& origem) {
    // Repeated here although LeXMLRecebido looks at the file size, because the bytes may also come
    // straight from a caller.
    if (bytes.size() > kTamanhoMaximoXMLRecebido)
        Recusa(origem, QStringLiteral("tem %1 bytes, acima do limite de %2").arg(bytes.size()).arg(kTamanhoMaximoXMLRecebido));
    const QString codificacao = CodificacaoDeclarada(bytes);
    auto exige = [&](auto valido, const QString& nome) {
        if (const int linha = LinhaInvalida(bytes, valido))
            Recusa(origem, QStringLiteral("byte inválido na codificação %1 na linha %2").arg(nome).arg(linha));
    };
    // Without a declaration the bytes must be UTF-8, the XML default.
    if (codificacao.isEmpty() || codificacao == QLatin1String("UTF-8") || codificacao == QLatin1String("UTF8")) {
        exige(Utf8Valido, QStringLiteral("UTF-8"));
        return QString::fromUtf8(bytes);
    }
    // No check of the bytes is needed: ISO-8859-1 gives every byte value a character.
    if (codificacao == QLatin1String("ISO-8859-1") || codificacao == QLatin1String("LATIN1") ||
        codificacao == QLatin1String("ISO8859-1"))
        return QString::fromLatin1(bytes);
    if (codificacao == QLatin1String("WINDOWS-1252") || codificacao == QLatin1String("CP1252")) {
        exige(Windows1252Valido, QStringLiteral("windows-1252"));
        return vcl::FromWindows1252(bytes);
    }
    if (codificacao == QLatin1String("US-ASCII") || codificacao == QLatin1String("ASCII")) {
        exige(AsciiValido, QStringLiteral("US-ASCII"));
        return QString::fromLatin1(bytes);
    }
    Recusa(origem, QStringLiteral("a codificação declarada \"%1\" não é suportada").arg(codificacao));
}

QString OrigemArquivoXML(const QString& caminho) {
    // Messages name the file without its folders.
    return QStringLiteral("do arquivo \"%1\"").arg(QFileInfo(caminho.trimmed()).fileName());
}

QString LeXMLRecebido(const QString& caminho) {
    const QString origem = OrigemArquivoXML(caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw vcl::EInOutError(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    // The size is looked at before anything is read.
    if (f.size() > kTamanhoMaximoXMLRecebido)
        Recusa(origem, QStringLiteral("tem %1 bytes, acima do limite de %2").arg(f.size()).arg(kTamanhoMaximoXMLRecebido));
    // Asks for one byte more than the limit. If the file grew after its size was read, the result
    // is too long and DecodificaXMLRecebido refuses it, rather than a cut document going on.
    return DecodificaXMLRecebido(f.read(kTamanhoMaximoXMLRecebido + 1), origem);
}

void VerificaXMLRecebido(const QString& texto, bool nfe, const QString& origem) {
    if (texto.size() > kTamanhoMaximoXMLRecebido)
        Recusa(origem, QStringLiteral("tem %1 caracteres, acima do limite de %2").arg(texto.size()).arg(kTamanhoMaximoXMLRecebido));
    // Must come before setContent: the streaming scan stops an overly deep or wide text before a
    // whole tree is built from it.
    VerificaLarguras(texto, origem);
    QDomDocument doc;
    QString erro;
    int linha = 0, coluna = 0;
    // The `true` turns on namespace processing. Without it localName() and namespaceURI() would be
    // empty and the root check below would refuse every document.
    if (!doc.setContent(texto, true, &erro, &linha, &coluna))
        Recusa(origem, QStringLiteral("XML inválido: %1 (linha %2, coluna %3)").arg(erro).arg(linha).arg(coluna));

    // NF-e and CT-e have the same outer structure; with these names chosen, one sequence of checks
    // serves both down to the protocol's status.
    const QString ns = nfe ? kNsNFe : kNsCTe;
    const QString raizNome = nfe ? QStringLiteral("nfeProc") : QStringLiteral("cteProc");
    const QString docNome = nfe ? QStringLiteral("NFe") : QStringLiteral("CTe");
    const QString infNome = nfe ? QStringLiteral("infNFe") : QStringLiteral("infCte");
    const QString protNome = nfe ? QStringLiteral("protNFe") : QStringLiteral("protCTe");
    const QString chNome = nfe ? QStringLiteral("chNFe") : QStringLiteral("chCTe");

    const QDomElement raiz = doc.documentElement();
    // The root must be the envelope that joins document and protocol, so a bare NFe or CTe element
    // is refused.
    if (raiz.localName() != raizNome || raiz.namespaceURI() != ns)
        Recusa(origem, QStringLiteral("o elemento raiz é \"%1\" do namespace \"%2\"; é esperado \"%3\" do namespace \"%4\"")
                           .arg(raiz.localName().isEmpty() ? raiz.tagName() : raiz.localName(), raiz.namespaceURI(),
                                raizNome, ns));
    const std::vector<QDomElement> documentos = Filhos(raiz, ns, docNome);
    if (documentos.size() != 1)
        Recusa(origem, QStringLiteral("contém %1 documentos %2 em %3; é esperado exatamente um")
                           .arg(documentos.size())
                           .arg(docNome, raizNome));
    const QDomElement inf = Filho(documentos.front(), ns, infNome);
    const QString id = inf.attribute(QStringLiteral("Id"));
    static const QRegularExpression reChave(QStringLiteral("^(NFe|CTe)([0-9]{44})$"));
    const QRegularExpressionMatch m = reChave.match(id);
    // The prefix must agree with the kind asked for: "CTe" and 44 digits inside an infNFe is
    // refused. A missing element has an empty Id and fails the same way.
    if (inf.isNull() || !m.hasMatch() || m.captured(1) != docNome)
        Recusa(origem, QStringLiteral("o %1 não traz a chave de acesso (Id \"%2\")").arg(infNome, id));
    const QString chave = m.captured(2);

    const std::vector<QDomElement> protocolos = Filhos(raiz, ns, protNome);
    if (protocolos.size() != 1)
        Recusa(origem, protocolos.empty() ? QStringLiteral("não contém o protocolo de autorização (%1)").arg(protNome)
                                          : QStringLiteral("contém %1 protocolos (%2)").arg(protocolos.size()).arg(protNome));
    const QDomElement infProt = Filho(protocolos.front(), ns, QStringLiteral("infProt"));
    const QString chaveProtocolo = Filho(infProt, ns, chNome).text().trimmed();
    // Ties the authorisation to this document. A protocol without infProt or key gives an empty
    // text and is refused here, as the document's key always has 44 digits.
    if (chaveProtocolo != chave)
        Recusa(origem, QStringLiteral("o protocolo é da chave \"%1\", não da chave do documento %2").arg(chaveProtocolo, chave));
    const QString situacao = Filho(infProt, ns, QStringLiteral("cStat")).text().trimmed();
    if (!kSituacoesAutorizadas.contains(situacao))
        Recusa(origem, QStringLiteral("o protocolo não é de uso autorizado (situação \"%1\")").arg(situacao));

    if (nfe) {
        VerificaItens(inf, origem);
        const QDomElement icmsTot = Filho(inf, ns, QStringLiteral("total/ICMSTot"));
        QStringList totais;
        // The names come from the document itself, so every total present is checked without a
        // fixed list to maintain.
        for (QDomElement e = icmsTot.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) totais << e.localName();
        VerificaNaoNegativos(icmsTot, ns, totais, QString(), origem);
        VerificaDuplicatas(Filho(inf, ns, QStringLiteral("cobr")), ns, origem);
    } else {
        const QDomElement prest = Filho(inf, ns, QStringLiteral("vPrest"));
        VerificaNaoNegativos(prest, ns, {QStringLiteral("vTPrest"), QStringLiteral("vRec")}, QString(), origem);
        for (const QDomElement& comp : Filhos(prest, ns, QStringLiteral("Comp")))
            VerificaNaoNegativos(comp, ns, {QStringLiteral("vComp")}, QString(), origem);
        // A CT-e without this group passes the checks that follow, since everything looked up
        // under a null element is empty.
        const QDomElement norm = Filho(inf, ns, QStringLiteral("infCTeNorm"));
        const QDomElement carga = Filho(norm, ns, QStringLiteral("infCarga"));
        VerificaNaoNegativos(carga, ns, {QStringLiteral("vCarga")}, QString(), origem);
        for (const QDomElement& q : Filhos(carga, ns, QStringLiteral("infQ")))
            VerificaNaoNegativos(q, ns, {QStringLiteral("qCarga")}, QString(), origem);
        // In a CT-e the billing group lies inside infCTeNorm, whereas the NF-e has it directly
        // under infNFe.
        VerificaDuplicatas(Filho(norm, ns, QStringLiteral("cobr")), ns, origem);
    }
}

} // namespace kaldo
