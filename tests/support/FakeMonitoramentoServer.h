// The SOAP trip-monitoring service (SiviraFullWebService, document/literal,
// .asmx) on a FakeRestPeer: ImportarViagem and CancelarViagem, checked for
// their namespace, SOAPAction and login, answer a scripted Retorno2 (Id and
// Mensagem) or a Fault; every request is kept. Tests and kaldo-servicos-fake
// share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QMap>

#include <mutex>

namespace kaldo::test {

struct FakeMonitoramentoPedido {
    QString operacao, soapAction, ns;
    QMap<QString, QString> partes;   // the operation's leaf parts by name (Login, Senha, IdViagem, ...)
    QByteArray corpo;
};

class FakeMonitoramentoServer {
public:
    static constexpr const char* kCaminho = "/sivirafull/Service.asmx";
    FakeMonitoramentoServer(QString login, QString senha);
    explicit FakeMonitoramentoServer(FakeRestPeer& compartilhado, QString login, QString senha);

    bool Start(int port = 0) { return peer.Start(port); }
    void Stop() { peer.Stop(); }
    QString Url() const { return peer.BaseUrl() + QLatin1String(kCaminho); }

    // The next answers of an operation (until changed); by default Id 1 and
    // increasing, "Viagem importada" / "Viagem cancelada".
    void Responde(const QString& operacao, long long id, const QString& mensagem);
    // Every later call of the operation answers this Fault (empty: answer again).
    void Falha(const QString& operacao, const QString& faultString);
    QList<FakeMonitoramentoPedido> Pedidos() const;

private:
    FakeRestReply Atende(const FakeRestRequest& r);
    FakeRestPeer proprio_;

public:
    FakeRestPeer& peer;

private:
    QString login_, senha_;
    mutable std::mutex mutex_;
    QMap<QString, QPair<long long, QString>> respostas_;
    QMap<QString, QString> falhas_;
    QList<FakeMonitoramentoPedido> pedidos_;
    long long proximo_ = 1;
};

} // namespace kaldo::test
