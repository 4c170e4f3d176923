// The maker's webhooks API on a FakeRestPeer: basic authentication, a POST of
// a document to its service path answered with "status" and "message" (or
// "mensagem"); the documents received are kept. Tests and kaldo-servicos-fake
// share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QStringList>

namespace kaldo::test {

class FakeWebhooks {
public:
    static constexpr const char* kServico = "webhooks/reclassificacao";
    FakeWebhooks(QString usuario, QString senha);

    bool Start(int port = 0) { return peer.Start(port); }
    void Stop() { peer.Stop(); }
    QString BaseUrl() const { return peer.BaseUrl(); }

    // The next answers of the service path (until changed): a status and a
    // body; by default 200 {"status":"OK","message":"Reclassificação recebida"}.
    void Responde(int status, const QByteArray& body);
    // The documents received with the right credentials, in order.
    QStringList Documentos() const;

    FakeRestPeer peer;

private:
    QString usuario_, senha_;
};

} // namespace kaldo::test
