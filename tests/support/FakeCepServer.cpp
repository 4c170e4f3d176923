/*
 * Answers SOAP calls posted to one route of a FakeRestPeer out of the addresses a test has put in.
 * Responde takes a call through its steps: LePedido reads the envelope, the call is recorded, a
 * scripted Fault or a wrong SOAPAction ends it, and otherwise the matching addresses go to
 * Resposta, which writes them as an encoded array. The addresses, the recorded calls and the Fault
 * text are shared by the test and the peer's handler, so each access takes mutex_.
 */
#include "tests/support/FakeCepServer.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kaldo::test {

namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kUrn = QStringLiteral("urn:U_QTV-IQTVCep");
const QString kAws = QStringLiteral("urn:ActionWebService");

// The operation element's name and its parts, from a request envelope.
bool LePedido(const QByteArray& corpo, FakeCepPedido& p) {
    // nivel is the depth of the open element: Envelope 1, Body 2, operation 3, part 4. An element
    // at depth 3 outside kUrn refuses the request.
    QXmlStreamReader r(corpo);
    int nivel = 0;
    QString parte;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++nivel;
            if (nivel == 3) {
                if (r.namespaceUri() != kUrn) return false;
                p.operacao = r.name().toString();
            } else if (nivel == 4) {
                parte = r.name().toString();
                p.partes[parte] = r.readElementText();
                // readElementText has already consumed the part's end tag, so the EndElement
                // branch will not see it; without this step the next part would count as depth 5
                // and be missed.
                --nivel;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    // Broken or cut XML, and a part with child elements, leave the reader in error; an envelope
    // with an empty Body leaves operacao empty.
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
    w.writeEndDocument();
    return out;
}

// The rpc-encoded answer as the maker's server writes it: typed items.
QByteArray Resposta(const QString& operacao, const QList<FakeCepEndereco>& lista) {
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
    // Declared while Body's start tag is still open, so both land on Body. NS2 must be declared by
    // hand, as it is used only inside attribute text, which the writer does not look into.
    w.writeNamespace(kUrn, QStringLiteral("NS1"));
    w.writeNamespace(kAws, QStringLiteral("NS2"));
    w.writeStartElement(kUrn, operacao + QStringLiteral("Response"));
    w.writeStartElement(QStringLiteral("return"));
    w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
    // Two addresses give "NS2:CepStruct[2]"; none gives "[0]" and no item.
    w.writeAttribute(kEnc, QStringLiteral("arrayType"),
                     QStringLiteral("NS2:CepStruct[") + QString::number(lista.size()) + QLatin1Char(']'));
    for (const FakeCepEndereco& e : lista) {
        w.writeStartElement(QStringLiteral("item"));
        w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("NS2:CepStruct"));
        const QPair<const char*, QString> campos[] = {{"cod_munic", e.cod_munic}, {"cep", e.cep},
                                                      {"endereco", e.endereco},   {"uf", e.uf},
                                                      {"nome_munic", e.nome_munic}, {"bairro", e.bairro}};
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

// A blank request matches every value. Case is ignored but accents are not: "centro" is found in
// "Centro Histórico", "Sao" is not in "São Paulo".
bool Contem(const QString& valor, const QString& pedido) {
    return pedido.trimmed().isEmpty() || valor.contains(pedido.trimmed(), Qt::CaseInsensitive);
}

} // namespace

// Only a reference to proprio_ is passed here; the other constructor builds that member before its
// body registers the route.
FakeCepServer::FakeCepServer() : FakeCepServer(proprio_) {}

// The route keeps `this`, so the fake has to live as long as the peer may still dispatch to it.
FakeCepServer::FakeCepServer(FakeRestPeer& compartilhado) : peer(compartilhado) {
    peer.Route(QStringLiteral("POST"), QString::fromLatin1(kCaminho),
               [this](const FakeRestRequest& r) { return Responde(r); });
}

void FakeCepServer::Adiciona(const FakeCepEndereco& e) {
    std::lock_guard<std::mutex> l(mutex_);
    enderecos_.append(e);
}

void FakeCepServer::Falha(const QString& faultString) {
    std::lock_guard<std::mutex> l(mutex_);
    falha_ = faultString;
}

QList<FakeCepPedido> FakeCepServer::Pedidos() const {
    std::lock_guard<std::mutex> l(mutex_);
    return pedidos_;
}

FakeRestReply FakeCepServer::Responde(const FakeRestRequest& r) {
    const QByteArray xml = "text/xml; charset=utf-8";
    FakeCepPedido p;
    p.soapAction = QString::fromUtf8(r.Header("SOAPAction"));
    // The size test leaves a lone quote alone, which both starts and ends with one.
    if (p.soapAction.size() >= 2 && p.soapAction.startsWith(u'"') && p.soapAction.endsWith(u'"'))
        p.soapAction = p.soapAction.mid(1, p.soapAction.size() - 2);
    if (!LePedido(r.body, p)) return {500, EnvelopeFalha("SOAP-ENV:Client", "Pedido SOAP inválido"), xml};
    std::lock_guard<std::mutex> l(mutex_);
    // Recorded before the checks below, so Pedidos also lists calls answered with a Fault, but
    // none whose envelope could not be read.
    pedidos_.append(p);
    if (!falha_.isEmpty()) return {500, EnvelopeFalha("SOAP-ENV:Server", falha_), xml};
    // For ConsultaCep the header must be "urn:U_QTV-IQTVCep#ConsultaCep".
    if (p.soapAction != kUrn + QLatin1Char('#') + p.operacao)
        return {500, EnvelopeFalha("SOAP-ENV:Client", "SOAPAction desconhecida"), xml};
    QList<FakeCepEndereco> lista;
    if (p.operacao == QLatin1String("ConsultaCep")) {
        for (const FakeCepEndereco& e : enderecos_)
            if (e.cep == p.partes.value(QStringLiteral("cep"))) lista.append(e);
    } else if (p.operacao == QLatin1String("ConsultaEndereco")) {
        // A missing or non-numeric limit becomes 0, and the loop then stops before its first
        // address.
        const int limite = p.partes.value(QStringLiteral("limit")).toInt();
        for (const FakeCepEndereco& e : enderecos_) {
            if (lista.size() >= limite) break;
            if (Contem(e.uf, p.partes.value(QStringLiteral("uf"))) &&
                Contem(e.nome_munic, p.partes.value(QStringLiteral("nome_munic"))) &&
                Contem(e.endereco, p.partes.value(QStringLiteral("endereco"))) &&
                Contem(e.bairro, p.partes.value(QStringLiteral("bairro"))))
                lista.append(e);
        }
    } else {
        return {500, EnvelopeFalha("SOAP-ENV:Client", "Operação desconhecida: " + p.operacao), xml};
    }
    return {200, Resposta(p.operacao, lista), xml};
}

} // namespace kaldo::test
