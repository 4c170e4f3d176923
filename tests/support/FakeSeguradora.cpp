/*
 * Answers SOAP posts that register a CT-e, through a handler routed on the REST peer. Each request
 * is parsed, recorded and matched by its key to the answer a test set beforehand, then checked for
 * operation, credentials and key in that order. The first failed check gives a SOAP Fault;
 * otherwise the answer goes out as an XML text inside the SOAP envelope. The recorded requests and
 * the set answers are shared between the test and the peer's handler, so both sides reach them
 * under one mutex.
 */
#include "tests/support/FakeSeguradora.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace kaldo::test {

namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The operation element (third level) and its leaf parts.
bool LePedido(const QByteArray& corpo, FakeAverbacaoPedido& p) {
    // `nivel` counts open elements: Envelope is 1, Body 2, the operation 3 and its parts 4. Names
    // are compared without their prefix.
    QXmlStreamReader r(corpo);
    int nivel = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++nivel;
            if (nivel == 3) {
                p.operacao = r.name().toString();
                p.ns = r.namespaceUri().toString();
            } else if (nivel == 4) {
                const QString nome = r.name().toString();
                // Takes the text of nested elements too instead of failing on them; escaped XML in
                // xmlCTe comes out as plain markup.
                const QString texto = r.readElementText(QXmlStreamReader::IncludeChildElements);
                if (nome == QLatin1String("usuario")) p.usuario = texto;
                else if (nome == QLatin1String("senha")) p.senha = texto;
                else if (nome == QLatin1String("codatm")) p.codatm = texto;
                else if (nome == QLatin1String("xmlCTe")) p.xmlCTe = texto;
                // readElementText has already consumed the end tag, so the EndElement branch will
                // not see it. Without this step the next part would count as level 5 and be
                // skipped.
                --nivel;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    // On malformed XML `p` keeps what was read up to the error, and Atende records it like that.
    return !r.hasError() && !p.operacao.isEmpty();
}

// The namespaces are written before the first element so that they are declared on Envelope.
// `corpo` writes inside Body, and writeEndDocument closes Body and Envelope.
QByteArray Envelope(const std::function<void(QXmlStreamWriter&)>& corpo) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    corpo(w);
    w.writeEndDocument();
    return out;
}

// The fault's text is escaped by the writer, so it may hold markup characters.
FakeRestReply Falha(const QString& texto) {
    return FakeRestReply(500, Envelope([&](QXmlStreamWriter& w) {
                             w.writeStartElement(kEnv, QStringLiteral("Fault"));
                             w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Client"));
                             w.writeTextElement(QStringLiteral("faultstring"), texto);
                             w.writeEndElement();
                         }),
                         "text/xml; charset=utf-8");
}

// Cuts the answer's fields out of the key by position, so `chave` must be the full 44 digits;
// Atende refuses a request without one first. Offsets count from 0: issuer at 6 (14 digits),
// series at 22 (3), number at 25 (9).
QString Resposta(const FakeAverbacaoResposta& x, const QString& chave) {
    // The trip through a number drops leading zeros: "000000123" becomes "123" and the protocol
    // "AV123".
    const QString numero = QString::number(chave.mid(25, 9).toLongLong());
    const QString doc = QStringLiteral("<NUMDOC>%1</NUMDOC><SERIEDOC>%2</SERIEDOC><FILIALDOC>1</FILIALDOC><CNPJEMISSOR>%3</CNPJEMISSOR>")
                            .arg(numero, QString::number(chave.mid(22, 3).toInt()), chave.mid(6, 14));
    const QString protocolo = QStringLiteral("<PROTOCOLO><DATA>17/12/2026</DATA><HORA>10:30:00</HORA><PROTOCOLONUMERO>AV%1"
                                             "</PROTOCOLONUMERO></PROTOCOLO>")
                                  .arg(numero);
    if (x.tipo != FakeAverbacaoResposta::Erro) {
        const QString tag = x.tipo == FakeAverbacaoResposta::Averbado ? QStringLiteral("AVERBADO") : QStringLiteral("TESTE");
        // The arguments are filled in one pass, so a "%" inside an inserted text is not taken for
        // a placeholder; %1 serves both the opening and the closing tag.
        return QStringLiteral("<?xml version=\"1.0\"?><Response><%1>%2%3</%1></Response>").arg(tag, doc, protocolo);
    }
    // The protocol comes with code 001 and is left out for other codes. x.descricao goes in
    // unescaped, so it must already be valid XML text.
    return QStringLiteral("<?xml version=\"1.0\"?><Response><ERRO>%1<ERRODETALHE><CODIGO>%2</CODIGO><VALORENVIADO>48500.50"
                          "</VALORENVIADO><VALORESPERADO>0</VALORESPERADO><LIMITE>1000000</LIMITE><DESCCOMPLETA>%3</DESCCOMPLETA>%4"
                          "</ERRODETALHE></ERRO></Response>")
        .arg(doc, x.codigo, x.descricao, x.codigo == QLatin1String("001") ? protocolo : QString());
}

} // namespace

// Only a reference to proprio_ is passed on, before that member is constructed. It must stay
// declared ahead of `peer`, so that it exists once the other constructor calls Route on it.
FakeSeguradora::FakeSeguradora(QString usuario, QString senha, QString codatm)
    : FakeSeguradora(proprio_, std::move(usuario), std::move(senha), std::move(codatm)) {}

// The route captures `this`, so this object must live for as long as a shared peer may still serve
// the path. Start() and Stop() act on the shared peer as well.
FakeSeguradora::FakeSeguradora(FakeRestPeer& compartilhado, QString usuario, QString senha, QString codatm)
    : peer(compartilhado), usuario_(std::move(usuario)), senha_(std::move(senha)), codatm_(std::move(codatm)) {
    peer.Route(QStringLiteral("POST"), QString::fromLatin1(kCaminho), [this](const FakeRestRequest& r) { return Atende(r); });
}

void FakeSeguradora::Responde(const QString& chave, const FakeAverbacaoResposta& r) {
    std::lock_guard<std::mutex> l(mutex_);
    respostas_[chave] = r;
}

// Returns a copy taken under the lock, which later requests do not change.
QList<FakeAverbacaoPedido> FakeSeguradora::Pedidos() const {
    std::lock_guard<std::mutex> l(mutex_);
    return pedidos_;
}

FakeRestReply FakeSeguradora::Atende(const FakeRestRequest& r) {
    FakeAverbacaoPedido p;
    p.soapAction = QString::fromUtf8(r.Header("SOAPAction"));
    const bool lido = LePedido(r.body, p);
    FakeAverbacaoResposta x;
    static const QRegularExpression chaveRe(QStringLiteral("[0-9]{44}"));
    // The first run of 44 digits anywhere in the XML; empty when there is none.
    const QString chave = chaveRe.match(p.xmlCTe).captured(0);
    {
        std::lock_guard<std::mutex> l(mutex_);
        // Recorded ahead of the checks, so requests answered with a Fault are in Pedidos() too. A
        // key with no answer set gets the default, Averbado.
        pedidos_ << p;
        x = respostas_.value(chave);
    }
    // The SOAPAction is compared with its double quotes; the same value without them is refused.
    if (!lido || p.ns != QLatin1String("ATMWebSvr") || p.operacao != QLatin1String("averbaCTe20") ||
        p.soapAction != QLatin1String("\"ATMWebSvr#averbaCTe20\""))
        return Falha(QStringLiteral("Operação desconhecida"));
    if (p.usuario != usuario_ || p.senha != senha_ || p.codatm != codatm_)
        return Falha(QStringLiteral("Usuário ou senha inválidos (") + p.usuario + QLatin1Char('/') + p.senha + QLatin1Char(')'));
    if (chave.isEmpty()) return Falha(QStringLiteral("XML do CTe sem chave"));
    const QString texto = Resposta(x, chave);
    return FakeRestReply(200, Envelope([&](QXmlStreamWriter& w) {
                             w.writeStartElement(QStringLiteral("ATMWebSvr"), QStringLiteral("averbaCTe20Response"));
                             w.writeStartElement(QStringLiteral("return"));
                             w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
                             // Escapes the markup, so the client receives one string and has to
                             // parse it as a second XML document.
                             w.writeCharacters(texto);
                             w.writeEndElement();
                             w.writeEndElement();
                         }),
                         "text/xml; charset=utf-8");
}

} // namespace kaldo::test
