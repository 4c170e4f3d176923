/*
 * Turns a SOAP request into an operation name and a map of parts, checks it against what the
 * service accepts, and writes back either an array of documents or a Fault. Responde does the
 * whole exchange and can be called without the peer's route. The documents, the recorded requests
 * and the fault and hold switches share one mutex, so a test can change them while requests are
 * being answered.
 */
#include "tests/support/FakeXmlDbServer.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kaldo::test {

namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
// Both the namespace of the operation element and the start of the expected SOAPAction; the
// NFeStruct type has its own namespace, below.
const QString kUrn = QStringLiteral("urn:U_QTV-IQTV");
const QString kAws = QStringLiteral("urn:U_QTV");

// Reads by depth: Envelope is 1, Body 2, the operation 3 and its parts 4. The names of the two
// outer elements are not checked.
bool LePedido(const QByteArray& corpo, FakeXmlDbPedido& p) {
    QXmlStreamReader r(corpo);
    int nivel = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++nivel;
            if (nivel == 3) {
                if (r.namespaceUri() != kUrn) return false;
                p.operacao = r.name().toString();
            } else if (nivel == 4) {
                const QString parte = r.name().toString();
                p.partes[parte] = r.readElementText();
                // readElementText has already consumed the part's end tag, so the loop will not
                // see it and the level is lowered here. A part with child elements makes it raise
                // an error, which refuses the request.
                --nivel;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    // Truncated or malformed XML ends the loop with an error set, even when the operation had been
    // read.
    return !r.hasError() && !p.operacao.isEmpty();
}

QByteArray EnvelopeFalha(const QString& codigo, const QString& texto) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    w.writeStartElement(kEnv, QStringLiteral("Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), codigo);
    w.writeTextElement(QStringLiteral("faultstring"), texto);
    // Closes Fault, Body and Envelope, which are still open.
    w.writeEndDocument();
    return out;
}

// The rpc-encoded answer: an array of NFeStruct with the fourteen text fields.
QByteArray Resposta(const QList<QPair<QString, QString>>& lista, const QString& cnpj) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kEnc, QStringLiteral("SOAP-ENC"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    w.writeAttribute(kEnv, QStringLiteral("encodingStyle"), kEnc);
    // Written while Body's start tag is open, so both prefixes are declared on Body and hold for
    // everything inside it.
    w.writeNamespace(kUrn, QStringLiteral("NS1"));
    w.writeNamespace(kAws, QStringLiteral("NS2"));
    w.writeStartElement(kUrn, QStringLiteral("ConsultaNotasDestinadasResponse"));
    w.writeStartElement(QStringLiteral("return"));
    w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
    // The writer sees this value as plain text, so its NS2 must match the prefix declared above by
    // hand. Two documents give "NS2:NFeStruct[2]"; none gives "[0]" and an empty array, not a
    // Fault.
    w.writeAttribute(kEnc, QStringLiteral("arrayType"),
                     QStringLiteral("NS2:NFeStruct[") + QString::number(lista.size()) + QLatin1Char(']'));
    for (const auto& [chave, situacao] : lista) {
        w.writeStartElement(QStringLiteral("item"));
        w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("NS2:NFeStruct"));
        // The issuer's CNPJ, number and code are cut from the access key, counting from 0:
        // characters 6 to 19, 25 to 33 and 35 to 42. A shorter key yields shorter or empty texts.
        // The series is "1" whatever the key holds.
        const QPair<const char*, QString> campos[] = {
            {"chave", chave},          {"situacao", situacao},        {"serie", QStringLiteral("1")},
            {"dtautorizacao", QString()}, {"dtemissao", QString()},   {"dtcancelamento", QString()},
            {"docdestinatario", cnpj}, {"nomedestinatario", QString()}, {"cnpj", chave.mid(6, 14)},
            {"nnf", chave.mid(25, 9)}, {"codnf", chave.mid(35, 8)},   {"xmldestinatario", QString()},
            {"eventos", QString()},    {"email", QString()}};
        for (const auto& [nome, valor] : campos) {
            w.writeStartElement(QString::fromLatin1(nome));
            w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
            w.writeCharacters(valor);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
    return out;
}

} // namespace

FakeXmlDbServer::FakeXmlDbServer() {
    peer.Route(QStringLiteral("POST"), QString::fromLatin1(kCaminho), [this](const FakeRestRequest& r) { return Responde(r); });
}

void FakeXmlDbServer::Adiciona(const QString& cnpj, const QString& chave, const QString& situacao) {
    std::lock_guard<std::mutex> l(mutex_);
    // Duplicates are kept, so a key added twice for one company is answered twice, within the
    // limit.
    documentos_.append({cnpj, chave, situacao});
}

void FakeXmlDbServer::Limpa() {
    std::lock_guard<std::mutex> l(mutex_);
    documentos_.clear();
}

void FakeXmlDbServer::Falha(const QString& faultString) {
    std::lock_guard<std::mutex> l(mutex_);
    falha_ = faultString;
}

void FakeXmlDbServer::Segura(bool segura) {
    std::lock_guard<std::mutex> l(mutex_);
    segura_ = segura;
}

QList<FakeXmlDbPedido> FakeXmlDbServer::Pedidos() const {
    std::lock_guard<std::mutex> l(mutex_);
    return pedidos_;
}

void FakeXmlDbServer::LimpaPedidos() {
    std::lock_guard<std::mutex> l(mutex_);
    pedidos_.clear();
}

FakeRestReply FakeXmlDbServer::Responde(const FakeRestRequest& r) {
    const QByteArray xml = "text/xml; charset=utf-8";
    FakeXmlDbPedido p;
    p.soapAction = QString::fromUtf8(r.Header("SOAPAction"));
    // The size test keeps a lone quote, which both starts and ends the text, from being cut to a
    // negative length.
    if (p.soapAction.size() >= 2 && p.soapAction.startsWith(u'"') && p.soapAction.endsWith(u'"'))
        p.soapAction = p.soapAction.mid(1, p.soapAction.size() - 2);
    // A request that cannot be read is refused before the lock and is not recorded.
    if (!LePedido(r.body, p)) return {500, EnvelopeFalha("SOAP-ENV:Client", "Pedido SOAP inválido"), xml};
    std::lock_guard<std::mutex> l(mutex_);
    // Recorded ahead of the checks below, so Pedidos also shows requests that end in a Fault.
    pedidos_.append(p);
    // The scripted Fault wins over the operation, SOAPAction and condition checks.
    if (!falha_.isEmpty()) return {500, EnvelopeFalha("SOAP-ENV:Server", falha_), xml};
    if (p.operacao != QLatin1String("ConsultaNotasDestinadas"))
        return {500, EnvelopeFalha("SOAP-ENV:Client", "Operação desconhecida: " + p.operacao), xml};
    if (p.soapAction != kUrn + QLatin1Char('#') + p.operacao)
        return {500, EnvelopeFalha("SOAP-ENV:Client", "SOAPAction desconhecida"), xml};
    // The only condition the client writes: one key between quotes.
    const QString condicao = p.partes.value(QStringLiteral("customwhere"));
    const QString prefixo = QStringLiteral(" chave like '");
    // The leading space and both quotes are required, and a quote inside the key is refused. "
    // chave like '123'" leaves 123.
    if (!condicao.startsWith(prefixo) || !condicao.endsWith(u'\'') || condicao.mid(prefixo.size()).chopped(1).contains(u'\''))
        return {500, EnvelopeFalha("SOAP-ENV:Client", "Condição inválida"), xml};
    const QString chave = condicao.mid(prefixo.size()).chopped(1);
    const QString cnpj = p.partes.value(QStringLiteral("cnpj"));
    QList<QPair<QString, QString>> lista;
    // A missing or non-numeric limit reads as 0 and so answers no documents.
    const int limite = p.partes.value(QStringLiteral("limit")).toInt();
    for (const Documento& d : documentos_)
        if (d.cnpj == cnpj && d.chave == chave && lista.size() < limite) lista.append({d.chave, d.situacao});
    FakeRestReply resposta(200, Resposta(lista, cnpj), xml);
    // Only this successful answer is held; the Faults above return at once.
    resposta.hold = segura_;
    return resposta;
}

} // namespace kaldo::test
