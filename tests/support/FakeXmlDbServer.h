// The maker's XML-document service (IQTV, rpc style, SOAP 1.1) on a
// FakeRestPeer: ConsultaNotasDestinadas answers the documents of the asked
// CNPJ whose key is the one the condition " chave like '<key>'" names (the
// period is not looked at), a Fault when told to fail, a held reply when told
// to hold; every request is recorded. Tests use it on its own peer;
// kaldo-edoc-fake serves it beside the document server.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QMap>

#include <mutex>

namespace kaldo::test {

struct FakeXmlDbPedido {
    QString operacao;              // local name of the operation element
    QString soapAction;            // the header, without its quotes
    QMap<QString, QString> partes; // part name -> text
};

class FakeXmlDbServer {
public:
    static constexpr const char* kCaminho = "/XmlDbWS.dll/soap/IQTV";
    FakeXmlDbServer();

    bool Start(int port = 0) { return peer.Start(port); }
    void Stop() { peer.Stop(); }
    // The base address the client is given (the path is its own).
    QString Base() const { return peer.BaseUrl(); }

    // One document of the company `cnpj` (digits) held by the service.
    void Adiciona(const QString& cnpj, const QString& chave, const QString& situacao);
    void Limpa();
    // Every later call answers this Fault (empty: answer again).
    void Falha(const QString& faultString);
    // Later calls are held until peer.Release() (false: answer at once).
    void Segura(bool segura);
    QList<FakeXmlDbPedido> Pedidos() const;
    void LimpaPedidos();

    // The answer to one request (the peer's route, or another server's).
    FakeRestReply Responde(const FakeRestRequest& r);

    FakeRestPeer peer;

private:
    struct Documento {
        QString cnpj, chave, situacao;
    };
    mutable std::mutex mutex_;
    QList<Documento> documentos_;
    QList<FakeXmlDbPedido> pedidos_;
    QString falha_;
    bool segura_ = false;
};

} // namespace kaldo::test
