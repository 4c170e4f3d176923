/*
 * Writes SOAP requests and faults with a streaming XML writer, reads envelopes back into TSOAPNode
 * trees, and ties both to an HTTP POST in TSOAPClient. Call serializes the parts, lets the hook
 * edit the bytes, posts them and hands the body to ReadSOAPReply, which returns the first element
 * of Body or throws. The readers match SOAP elements by namespace and local name, so prefixes are
 * free. Both readers share LeElemento, the recursive step that builds the tree and limits its
 * depth. The last request and reply are kept in the client, so each Call overwrites those of the
 * one before.
 */
#include "platform/net/SOAP.h"

#include "platform/net/HttpTransfer.h"
#include "platform/net/IdHTTP.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <QLocale>
#include <QStringList>

namespace vcl {

const char* const kSOAPEnvelopeNS = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const kSOAPEncodingNS = "http://schemas.xmlsoap.org/soap/encoding/";
const char* const kSOAP12EnvelopeNS = "http://www.w3.org/2003/05/soap-envelope";

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
// Deeper replies are refused before the reader's recursion grows with them.
constexpr int kProfundidadeMaxima = 200;

// Writes a node and its subtree. A node with children never writes its own Text, and xsi:type
// appears only when tipos is set, while xsi:nil is written in either style.
void Escreve(QXmlStreamWriter& w, const TSOAPNode& n, bool tipos) {
    // A bare name falls into whatever default namespace is in force: the service's in document
    // style, none in rpc style.
    if (n.Namespace.isEmpty()) w.writeStartElement(n.Name);
    else w.writeStartElement(n.Namespace, n.Name);
    if (tipos && !n.XsiType.isEmpty()) w.writeAttribute(kXsi, QStringLiteral("type"), n.XsiType);
    if (n.Nil) w.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true"));
    if (n.Children.isEmpty()) {
        if (!n.Text.isEmpty()) w.writeCharacters(n.Text);
    } else {
        for (const TSOAPNode& c : n.Children) Escreve(w, c, tipos);
    }
    w.writeEndElement();
}

// The declaration as SOAP peers write it: version 1.0, encoding "utf-8".
void Declaracao(QByteArray& out) {
    // The replaced span runs from the start through "?>", hence the two extra characters. Output
    // that does not begin with a declaration is left alone.
    const int fim = out.indexOf("?>");
    if (out.startsWith("<?xml") && fim > 0) out.replace(0, fim + 2, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
}

// XML Schema allows both spellings of a true boolean.
bool Verdadeiro(QStringView v) { return v == u"true" || v == u"1"; }

// The element the reader stands on, with everything inside it.
TSOAPNode LeElemento(QXmlStreamReader& r, int profundidade) {
    // The starting element enters with depth 0, so a descendant 200 levels below it is still read
    // and one at 201 is refused.
    if (profundidade > kProfundidadeMaxima) throw ESOAPReadError(QStringLiteral("Resposta SOAP aninhada demais."));
    TSOAPNode n(r.name().toString());
    n.Namespace = r.namespaceUri().toString();
    const QXmlStreamAttributes a = r.attributes();
    for (const QXmlStreamAttribute& at : a) {
        // Only the local name is compared, so the prefix the peer chose for the schema-instance
        // namespace does not matter.
        if (at.name() == u"type") n.XsiType = at.value().toString();
        else if (at.name() == u"nil") n.Nil = Verdadeiro(at.value());
    }
    while (!r.atEnd()) {
        switch (r.readNext()) {
        // The recursive call consumes the child up to its end tag, so an EndElement seen in this
        // loop always belongs to n itself.
        case QXmlStreamReader::StartElement: n.Children.append(LeElemento(r, profundidade + 1)); break;
        case QXmlStreamReader::Characters:
            // Text may arrive in several pieces, so it is appended. Whitespace before the first
            // child is collected here as well and dropped at the end tag, while text after a child
            // is ignored: an indented structure ends with empty Text.
            if (n.Children.isEmpty()) n.Text += r.text();
            break;
        case QXmlStreamReader::EndElement:
            if (!n.Children.isEmpty()) n.Text.clear();
            return n;
        default: break;
        }
    }
    // Reached when the input ends or turns malformed before this element's end tag.
    throw ESOAPReadError(QStringLiteral("Resposta SOAP incompleta: ") + r.errorString());
}

} // namespace

// The returned reference points into Children, so nested elements can be added through it. It
// holds only until the list changes: a further Add on the same parent may move the nodes.
TSOAPNode& TSOAPNode::Add(const QString& name, const QString& text, const QString& type) {
    Children.append(TSOAPNode(name, text, type));
    return Children.last();
}

TSOAPNode& TSOAPNode::Add(TSOAPNode child) {
    Children.append(std::move(child));
    return Children.last();
}

// The pointer refers into this node's own list and must not outlive it or a change to it.
const TSOAPNode* TSOAPNode::Child(const QString& name) const {
    for (const TSOAPNode& c : Children)
        if (c.Name == name) return &c;
    return nullptr;
}

// An absent child and an empty one give the same result; use Child to tell them apart.
QString TSOAPNode::ChildText(const QString& name) const {
    const TSOAPNode* c = Child(name);
    return c ? c->Text : QString();
}

QList<const TSOAPNode*> TSOAPNode::ChildrenNamed(const QString& name) const {
    QList<const TSOAPNode*> r;
    for (const TSOAPNode& c : Children)
        if (c.Name == name) r.append(&c);
    return r;
}

QByteArray SOAPEnvelope(TSOAPStyle style, const QString& ns, const QString& operation,
                        const QList<TSOAPNode>& parts) {
    const QString env = QString::fromLatin1(kSOAPEnvelopeNS);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"));
    // Declared before any element is open, these go onto the Envelope tag, so the prefixes hold
    // for the whole message, including values such as "xsd:string" that the writer treats as plain
    // text.
    w.writeNamespace(env, QStringLiteral("soap"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    if (style == TSOAPStyle::Rpc) {
        w.writeAttribute(env, QStringLiteral("encodingStyle"), QString::fromLatin1(kSOAPEncodingNS));
        // The prefix is written by hand and must match the one declared on the next line. No
        // default namespace is set, which leaves the parts unqualified.
        w.writeStartElement(QStringLiteral("ns1:") + operation);
        w.writeNamespace(ns, QStringLiteral("ns1"));
        for (const TSOAPNode& p : parts) Escreve(w, p, true);
    } else {
        // The service namespace as the default one: every part is qualified.
        w.writeStartElement(operation);
        w.writeDefaultNamespace(ns);
        for (const TSOAPNode& p : parts) Escreve(w, p, false);
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    Declaracao(out);
    return out;
}

namespace {

// The namespaces of the elements below the operation that the writer must
// declare, in the order of first use.
void Namespaces(const TSOAPNode& n, QStringList& lista) {
    // Parents come before their children and repeats are skipped, so the position in the list can
    // serve as a stable prefix number.
    if (!n.Namespace.isEmpty() && !lista.contains(n.Namespace)) lista.append(n.Namespace);
    for (const TSOAPNode& c : n.Children) Namespaces(c, lista);
}

bool Envelope(QStringView ns) {
    return ns == QLatin1String(kSOAPEnvelopeNS) || ns == QLatin1String(kSOAP12EnvelopeNS);
}

// A Fault of either version: 1.1 faultcode/faultstring/detail, 1.2
// Code/Value, Reason/Text and Detail.
[[noreturn]] void LancaFalha(const TSOAPNode& n) {
    // The 1.1 names are read first and the 1.2 structures override them when present, so one path
    // serves both versions.
    QString codigo = n.ChildText(QStringLiteral("faultcode")), texto = n.ChildText(QStringLiteral("faultstring"));
    const TSOAPNode* d = n.Child(QStringLiteral("detail"));
    if (const TSOAPNode* c = n.Child(QStringLiteral("Code"))) codigo = c->ChildText(QStringLiteral("Value"));
    if (const TSOAPNode* m = n.Child(QStringLiteral("Reason"))) texto = m->ChildText(QStringLiteral("Text"));
    if (!d) d = n.Child(QStringLiteral("Detail"));
    QString detalhe;
    // A structured detail contributes only its first child's own text: a detail holding one
    // element with "x" gives "x", and a deeper structure there gives an empty text.
    if (d) detalhe = d->Children.isEmpty() ? d->Text : d->Children.first().Text;
    throw ESOAPFault(texto, codigo, detalhe);
}

} // namespace

QList<TSOAPNode> ReadSOAPHeaders(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    QList<TSOAPNode> cabecalho;
    // Counts the elements entered and not yet closed. Skipped elements leave it unchanged because
    // skipCurrentElement also consumes their end tag.
    int nivel = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::EndElement) {
            --nivel;
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        if (nivel == 0 && (!Envelope(r.namespaceUri()) || r.name() != u"Envelope"))
            throw ESOAPReadError(QStringLiteral("Pedido sem envelope SOAP."));
        if (nivel == 1) {
            if (Envelope(r.namespaceUri()) && r.name() == u"Header") {
                TSOAPNode h = LeElemento(r, 0);
                // Returns at once, so whatever follows the Header is not read or checked.
                return h.Children;
            }
            r.skipCurrentElement();
            continue;
        }
        ++nivel;
    }
    if (r.hasError()) throw ESOAPReadError(QStringLiteral("Pedido SOAP ilegível: ") + r.errorString());
    // A well-formed envelope without a Header is no error: the list is simply empty.
    return cabecalho;
}

TSOAPNode ReadSOAPReply(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    // Envelope, then Body, then its first element.
    int nivel = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::EndElement) {
            --nivel;
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        if (nivel == 0) {
            if (!Envelope(r.namespaceUri()) || r.name() != u"Envelope")
                throw ESOAPReadError(QStringLiteral("Resposta sem envelope SOAP."));
        } else if (nivel == 1) {
            if (Envelope(r.namespaceUri()) && r.name() == u"Body") {
                // Level 2 means inside Body. The continue avoids the increment at the foot of the
                // loop, which only the Envelope element reaches.
                ++nivel;
                continue;
            }
            r.skipCurrentElement();   // Header
            continue;
        } else {
            // Must be decided before LeElemento, which moves the reader on to the end tag.
            const bool falha = Envelope(r.namespaceUri()) && r.name() == u"Fault";
            TSOAPNode n = LeElemento(r, 0);
            if (falha) LancaFalha(n);
            return n;
        }
        ++nivel;
    }
    if (r.hasError()) throw ESOAPReadError(QStringLiteral("Resposta SOAP ilegível: ") + r.errorString());
    // An empty Body ends here: its end tag lowers the level again and no element was found.
    throw ESOAPReadError(QStringLiteral("Resposta SOAP sem corpo."));
}

QByteArray SOAP12Envelope(const QString& ns, const QString& operation, const QList<TSOAPNode>& parts,
                          const QList<TSOAPNode>& headers) {
    const QString env = QString::fromLatin1(kSOAP12EnvelopeNS);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeNamespace(env, QStringLiteral("SOAP-ENV"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    if (!headers.isEmpty()) {
        w.writeStartElement(env, QStringLiteral("Header"));
        // Copied on purpose: the envelope namespace is filled in for writing only, and the
        // caller's list stays as it was.
        for (TSOAPNode h : headers) {
            if (h.Namespace.isEmpty()) h.Namespace = env;
            Escreve(w, h, false);
        }
        w.writeEndElement();
    }
    w.writeStartElement(env, QStringLiteral("Body"));
    w.writeStartElement(operation);
    w.writeDefaultNamespace(ns);
    // The data-contract namespaces once, on the operation element.
    QStringList lista;
    for (const TSOAPNode& p : parts) Namespaces(p, lista);
    // Must run while the operation's start tag is still open, before the first part is written.
    // Parts in namespaces A, B and A again declare q1 for A and q2 for B, and the writer then
    // reuses those prefixes below.
    for (int i = 0; i < lista.size(); ++i) w.writeNamespace(lista[i], QStringLiteral("q") + QString::number(i + 1));
    for (const TSOAPNode& p : parts) Escreve(w, p, false);
    // Also closes the operation, Body and Envelope elements still open.
    w.writeEndDocument();
    Declaracao(out);
    return out;
}

QByteArray SOAP12FaultEnvelope(const QString& code, const QString& reason, const QString& detail) {
    const QString env = QString::fromLatin1(kSOAP12EnvelopeNS);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeNamespace(env, QStringLiteral("s"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    w.writeStartElement(env, QStringLiteral("Fault"));
    w.writeStartElement(env, QStringLiteral("Code"));
    // The code is written as plain text. A qualified code such as "s:Sender" resolves because "s"
    // is the prefix declared for this envelope.
    w.writeTextElement(env, QStringLiteral("Value"), code);
    w.writeEndElement();
    w.writeStartElement(env, QStringLiteral("Reason"));
    w.writeTextElement(env, QStringLiteral("Text"), reason);
    w.writeEndElement();
    if (!detail.isEmpty()) w.writeTextElement(env, QStringLiteral("Detail"), detail);
    w.writeEndDocument();
    Declaracao(out);
    return out;
}

QByteArray SOAPFaultEnvelope(const QString& faultCode, const QString& faultString, const QString& detail) {
    const QString env = QString::fromLatin1(kSOAPEnvelopeNS);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeNamespace(env, QStringLiteral("soap"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    w.writeStartElement(env, QStringLiteral("Fault"));
    // SOAP 1.1 leaves the children of Fault unqualified, so they are written without the envelope
    // namespace, unlike the 1.2 form above.
    w.writeTextElement(QStringLiteral("faultcode"), faultCode);
    w.writeTextElement(QStringLiteral("faultstring"), faultString);
    if (!detail.isEmpty()) w.writeTextElement(QStringLiteral("detail"), detail);
    w.writeEndDocument();
    Declaracao(out);
    return out;
}

QString SOAPDecimal(double v, int decimals) {
    // The 'f' format rules out exponents, which XML Schema decimals do not allow. 0.1 gives "0.1"
    // here, and 1.5 with two decimals gives "1.50" below.
    if (decimals < 0) return QString::number(v, 'f', QLocale::FloatingPointShortest);
    return QString::number(v, 'f', decimals);
}

QString SOAPBoolean(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

QString SOAPDateTime(const QDateTime& utc) {
    // Converted before formatting, since the Z is a quoted literal: 10:00 at +02:00 becomes
    // "08:00:00Z". Fractions of a second are dropped.
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

TSOAPClient::TSOAPClient(TComponent* owner) : TComponent(owner) {}

TSOAPNode TSOAPClient::Call(const QString& operation, const QList<TSOAPNode>& parts) {
    // Style has no effect on a 1.2 envelope, though it still selects the separator of the default
    // action; Headers are written for 1.2 only.
    lastRequest_ = Version == TSOAPVersion::Soap12 ? SOAP12Envelope(Namespace, operation, parts, Headers)
                                                   : SOAPEnvelope(Style, Namespace, operation, parts);
    // Cleared before the hook and the transfer, so a failure in either does not leave the previous
    // call's reply behind.
    lastResponse_.clear();
    if (OnBeforeExecute) OnBeforeExecute(operation, lastRequest_);
    net::HttpPedido p;
    p.verb = "POST";
    p.url = URL;
    // A pointer to the member, not a copy, so the bytes sent are those the hook left.
    p.body = &lastRequest_;
    // With Namespace "urn:x" and operation "Soma" the default is "urn:x/Soma" in document style
    // and "urn:x#Soma" in rpc style.
    const QString acao = Action.isEmpty() ? Namespace + ActionSeparator() + operation : Action;
    net::ConfereCabecalho(QStringLiteral("SOAPAction"), acao);
    if (Version == TSOAPVersion::Soap12) {
        // The action travels in the content type (a quoted parameter).
        p.headers.append({QByteArray("Content-Type"),
                          QByteArray("application/soap+xml; charset=utf-8; action=\"") + acao.toUtf8() + '"'});
    } else {
        p.headers.append({QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")});
        p.headers.append({QByteArray("SOAPAction"), QByteArray(1, '"') + acao.toUtf8() + '"'});
    }
    p.connectTimeout = ConnectTimeout;
    p.readTimeout = ReadTimeout;
    p.requestTimeout = ReadTimeout;
    p.caFile = CAFile;
    const net::HttpResposta r = net::Transfere(p);
    // Stored before the status is judged, so LastResponse also shows the body of a refused call.
    lastResponse_ = r.body;
    const bool ok = r.status >= 200 && r.status <= 299;
    // A quick filter: an error status whose body never mentions "Fault" cannot carry a SOAP fault
    // and is reported as an HTTP error. A body that does mention it still has to pass the parser.
    if (!ok && !r.body.contains("Fault"))
        throw EIdHTTPProtocolException(
            (QStringLiteral("HTTP/1.1 ") + QString::number(r.status) + QLatin1Char(' ') + r.reason).trimmed(), r.status,
            TIdHTTP::DecodeBody(r.body, r.contentType));
    try {
        return ReadSOAPReply(r.body);
    } catch (const ESOAPReadError&) {
        // On a 2xx status an unreadable body is the real problem and keeps its own exception;
        // otherwise the HTTP status says more. ESOAPFault is not caught here and reaches the
        // caller whatever the status.
        if (ok) throw;
        throw EIdHTTPProtocolException(
            (QStringLiteral("HTTP/1.1 ") + QString::number(r.status) + QLatin1Char(' ') + r.reason).trimmed(), r.status,
            TIdHTTP::DecodeBody(r.body, r.contentType));
    }
}

} // namespace vcl
