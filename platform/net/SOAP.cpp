#include "platform/net/SOAP.h"

#include "platform/net/HttpTransfer.h"
#include "platform/net/IdHTTP.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <QLocale>

namespace vcl {

const char* const kSOAPEnvelopeNS = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const kSOAPEncodingNS = "http://schemas.xmlsoap.org/soap/encoding/";

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
// Deeper replies are refused before the reader's recursion grows with them.
constexpr int kProfundidadeMaxima = 200;

void Escreve(QXmlStreamWriter& w, const TSOAPNode& n, bool tipos) {
    w.writeStartElement(n.Name);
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
    const int fim = out.indexOf("?>");
    if (out.startsWith("<?xml") && fim > 0) out.replace(0, fim + 2, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
}

bool Verdadeiro(QStringView v) { return v == u"true" || v == u"1"; }

// The element the reader stands on, with everything inside it.
TSOAPNode LeElemento(QXmlStreamReader& r, int profundidade) {
    if (profundidade > kProfundidadeMaxima) throw ESOAPReadError(QStringLiteral("Resposta SOAP aninhada demais."));
    TSOAPNode n(r.name().toString());
    const QXmlStreamAttributes a = r.attributes();
    for (const QXmlStreamAttribute& at : a) {
        if (at.name() == u"type") n.XsiType = at.value().toString();
        else if (at.name() == u"nil") n.Nil = Verdadeiro(at.value());
    }
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: n.Children.append(LeElemento(r, profundidade + 1)); break;
        case QXmlStreamReader::Characters:
            if (n.Children.isEmpty()) n.Text += r.text();
            break;
        case QXmlStreamReader::EndElement:
            if (!n.Children.isEmpty()) n.Text.clear();
            return n;
        default: break;
        }
    }
    throw ESOAPReadError(QStringLiteral("Resposta SOAP incompleta: ") + r.errorString());
}

} // namespace

TSOAPNode& TSOAPNode::Add(const QString& name, const QString& text, const QString& type) {
    Children.append(TSOAPNode(name, text, type));
    return Children.last();
}

TSOAPNode& TSOAPNode::Add(TSOAPNode child) {
    Children.append(std::move(child));
    return Children.last();
}

const TSOAPNode* TSOAPNode::Child(const QString& name) const {
    for (const TSOAPNode& c : Children)
        if (c.Name == name) return &c;
    return nullptr;
}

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
    w.writeNamespace(env, QStringLiteral("soap"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    if (style == TSOAPStyle::Rpc) {
        w.writeAttribute(env, QStringLiteral("encodingStyle"), QString::fromLatin1(kSOAPEncodingNS));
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

TSOAPNode ReadSOAPReply(const QByteArray& xml) {
    const QString env = QString::fromLatin1(kSOAPEnvelopeNS);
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
            if (r.namespaceUri() != env || r.name() != u"Envelope")
                throw ESOAPReadError(QStringLiteral("Resposta sem envelope SOAP."));
        } else if (nivel == 1) {
            if (r.namespaceUri() == env && r.name() == u"Body") {
                ++nivel;
                continue;
            }
            r.skipCurrentElement();   // Header
            continue;
        } else {
            const bool falha = r.namespaceUri() == env && r.name() == u"Fault";
            TSOAPNode n = LeElemento(r, 0);
            if (falha) {
                const TSOAPNode* d = n.Child(QStringLiteral("detail"));
                QString detalhe;
                if (d) detalhe = d->Children.isEmpty() ? d->Text : d->Children.first().Text;
                throw ESOAPFault(n.ChildText(QStringLiteral("faultstring")), n.ChildText(QStringLiteral("faultcode")),
                                 detalhe);
            }
            return n;
        }
        ++nivel;
    }
    if (r.hasError()) throw ESOAPReadError(QStringLiteral("Resposta SOAP ilegível: ") + r.errorString());
    throw ESOAPReadError(QStringLiteral("Resposta SOAP sem corpo."));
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
    w.writeTextElement(QStringLiteral("faultcode"), faultCode);
    w.writeTextElement(QStringLiteral("faultstring"), faultString);
    if (!detail.isEmpty()) w.writeTextElement(QStringLiteral("detail"), detail);
    w.writeEndDocument();
    Declaracao(out);
    return out;
}

QString SOAPDecimal(double v, int decimals) {
    if (decimals < 0) return QString::number(v, 'f', QLocale::FloatingPointShortest);
    return QString::number(v, 'f', decimals);
}

QString SOAPBoolean(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

QString SOAPDateTime(const QDateTime& utc) {
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

TSOAPClient::TSOAPClient(TComponent* owner) : TComponent(owner) {}

TSOAPNode TSOAPClient::Call(const QString& operation, const QList<TSOAPNode>& parts) {
    lastRequest_ = SOAPEnvelope(Style, Namespace, operation, parts);
    lastResponse_.clear();
    net::HttpPedido p;
    p.verb = "POST";
    p.url = URL;
    p.body = &lastRequest_;
    const QString acao = Namespace + ActionSeparator() + operation;
    net::ConfereCabecalho(QStringLiteral("SOAPAction"), acao);
    p.headers.append({QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")});
    p.headers.append({QByteArray("SOAPAction"), QByteArray(1, '"') + acao.toUtf8() + '"'});
    p.connectTimeout = ConnectTimeout;
    p.readTimeout = ReadTimeout;
    p.requestTimeout = ReadTimeout;
    p.caFile = CAFile;
    const net::HttpResposta r = net::Transfere(p);
    lastResponse_ = r.body;
    const bool ok = r.status >= 200 && r.status <= 299;
    if (!ok && !r.body.contains("Fault"))
        throw EIdHTTPProtocolException(
            (QStringLiteral("HTTP/1.1 ") + QString::number(r.status) + QLatin1Char(' ') + r.reason).trimmed(), r.status,
            TIdHTTP::DecodeBody(r.body, r.contentType));
    try {
        return ReadSOAPReply(r.body);
    } catch (const ESOAPReadError&) {
        if (ok) throw;
        throw EIdHTTPProtocolException(
            (QStringLiteral("HTTP/1.1 ") + QString::number(r.status) + QLatin1Char(' ') + r.reason).trimmed(), r.status,
            TIdHTTP::DecodeBody(r.body, r.contentType));
    }
}

} // namespace vcl
