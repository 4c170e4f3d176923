/*
 * Plays the SOAP trip-monitoring service over a FakeRestPeer route. A request goes through
 * LePedido, which turns the envelope into an operation name and its leaf parts, and then through
 * Atende, which records it, checks it and chooses between a fault, a scripted answer and a default
 * one. Tests set answers and faults and read the recorded requests through methods that share one
 * mutex with Atende. The expected namespace is built from the peer's port, so clients need the
 * address the peer has once started.
 */
#include "tests/support/FakeMonitoramentoServer.h"

#include <QXmlStreamReader>
#include <functional>
#include <QXmlStreamWriter>

namespace kaldo::test {

namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Depth decides the meaning: the envelope is level 1, the body 2, the operation 3 and its parts 4.
// Returns false for malformed XML or when no element stands at level 3.
bool LePedido(const QByteArray& corpo, FakeMonitoramentoPedido& p) {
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
                // The trip has nested content, so it is passed over here; it can still be read in
                // the raw body kept with the request.
                if (nome == QLatin1String("Viagem")) {
                    r.skipCurrentElement();
                } else {
                    p.partes[nome] = r.readElementText(QXmlStreamReader::IncludeChildElements);
                }
                // Both calls above consume the part's end tag, so the loop will not see it.
                // Without this step the next part would count as level 5 and be ignored.
                --nivel;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    return !r.hasError() && !p.operacao.isEmpty();
}

// The callback writes the body's content and closes what it opened; writeEndDocument then closes
// Body and Envelope.
QByteArray Envelope(const std::function<void(QXmlStreamWriter&)>& corpo) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared before the first element is started, so it lands on Envelope and fixes the prefix
    // "soap" for all names in this namespace.
    w.writeNamespace(kEnv, QStringLiteral("soap"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    corpo(w);
    w.writeEndDocument();
    return out;
}

QByteArray EnvelopeFalha(const QString& codigo, const QString& texto) {
    return Envelope([&](QXmlStreamWriter& w) {
        w.writeStartElement(kEnv, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), codigo);
        w.writeTextElement(QStringLiteral("faultstring"), texto);
        w.writeEndElement();
    });
}

} // namespace

// The reference to proprio_ is passed before that member is built. This works because the other
// constructor only binds it, and calls Route in its body, when proprio_, declared ahead of peer,
// already exists.
FakeMonitoramentoServer::FakeMonitoramentoServer(QString login, QString senha)
    : FakeMonitoramentoServer(proprio_, std::move(login), std::move(senha)) {}

FakeMonitoramentoServer::FakeMonitoramentoServer(FakeRestPeer& compartilhado, QString login, QString senha)
    : peer(compartilhado), login_(std::move(login)), senha_(std::move(senha)) {
    // The handler keeps a pointer to this object, so the object must outlive any call a shared
    // peer can still make to the route.
    peer.Route(QStringLiteral("POST"), QString::fromLatin1(kCaminho),
               [this](const FakeRestRequest& r) { return Atende(r); });
}

// Atende holds the same lock while it chooses an answer, so a change takes effect between two
// requests and never halfway through one.
void FakeMonitoramentoServer::Responde(const QString& operacao, long long id, const QString& mensagem) {
    std::lock_guard<std::mutex> l(mutex_);
    respostas_[operacao] = {id, mensagem};
}

void FakeMonitoramentoServer::Falha(const QString& operacao, const QString& faultString) {
    std::lock_guard<std::mutex> l(mutex_);
    falhas_[operacao] = faultString;
}

QList<FakeMonitoramentoPedido> FakeMonitoramentoServer::Pedidos() const {
    std::lock_guard<std::mutex> l(mutex_);
    return pedidos_;
}

// The order of the checks decides what a client sees: unreadable XML, then namespace and
// SOAPAction, then the operation, then a scripted fault, and only then the login. A scripted fault
// therefore comes back even with a wrong password.
FakeRestReply FakeMonitoramentoServer::Atende(const FakeRestRequest& r) {
    const QByteArray xml = "text/xml; charset=utf-8";
    FakeMonitoramentoPedido p;
    p.corpo = r.body;
    p.soapAction = QString::fromUtf8(r.Header("SOAPAction"));
    // SOAPAction may arrive in quotes. The size test keeps a lone quote, which both starts and
    // ends the text, from being cut to a negative length.
    if (p.soapAction.size() >= 2 && p.soapAction.startsWith(u'"') && p.soapAction.endsWith(u'"'))
        p.soapAction = p.soapAction.mid(1, p.soapAction.size() - 2);
    if (!LePedido(r.body, p)) return {500, EnvelopeFalha("soap:Client", "Server was unable to read request."), xml};
    std::lock_guard<std::mutex> l(mutex_);
    // Unreadable requests have already been answered and are not recorded; those refused from here
    // on are.
    pedidos_.append(p);
    const QString esperado = QStringLiteral("http://127.0.0.1:") + QString::number(peer.Port()) + QLatin1String(kCaminho);
    if (p.ns != esperado || p.soapAction != esperado + QLatin1Char('/') + p.operacao)
        return {500, EnvelopeFalha("soap:Client", "Server did not recognize the value of HTTP Header SOAPAction: " + p.soapAction + "."), xml};
    if (p.operacao != QLatin1String("ImportarViagem") && p.operacao != QLatin1String("CancelarViagem"))
        return {500, EnvelopeFalha("soap:Client", "Operação desconhecida: " + p.operacao), xml};
    if (const QString f = falhas_.value(p.operacao); !f.isEmpty()) return {500, EnvelopeFalha("soap:Server", f), xml};
    long long id = 0;
    QString mensagem;
    // A wrong login is a normal 200 reply with Id 0 and a message, not a fault.
    if (p.partes.value(QStringLiteral("Login")) != login_ || p.partes.value(QStringLiteral("Senha")) != senha_) {
        mensagem = QStringLiteral("Usuário ou senha inválidos");
    } else if (respostas_.contains(p.operacao)) {
        id = respostas_[p.operacao].first;
        mensagem = respostas_[p.operacao].second;
    } else {
        // A cancellation returns the trip id it was sent, or 0 if that is not a number. An import
        // takes the next number, which scripted answers do not use up.
        id = p.operacao == QLatin1String("CancelarViagem") ? p.partes.value(QStringLiteral("IdViagem")).toLongLong()
                                                           : proximo_++;
        mensagem = p.operacao == QLatin1String("CancelarViagem") ? QStringLiteral("Viagem cancelada")
                                                                 : QStringLiteral("Viagem importada");
    }
    return {200, Envelope([&](QXmlStreamWriter& w) {
                w.writeStartElement(p.operacao + QStringLiteral("Response"));
                // Called after the start tag, so the declaration belongs to this element and the
                // unprefixed elements inside it fall in the service's namespace.
                w.writeDefaultNamespace(esperado);
                w.writeStartElement(p.operacao + QStringLiteral("Result"));
                w.writeTextElement(QStringLiteral("Id"), QString::number(id));
                w.writeTextElement(QStringLiteral("Mensagem"), mensagem);
                w.writeEndElement();
                w.writeEndElement();
            }),
            xml};
}

} // namespace kaldo::test
