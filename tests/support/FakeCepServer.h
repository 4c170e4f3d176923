// The maker's postal-code SOAP service (IQTVCep, rpc style) on a FakeRestPeer:
// ConsultaCep answers the addresses of that CEP, ConsultaEndereco those whose
// state, town, street and district contain what was asked, at most `limit`;
// a Fault when told to fail. Tests and kaldo-servicos-fake share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QMap>

#include <mutex>

namespace kaldo::test {

struct FakeCepEndereco {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;   // cep: eight digits
};

struct FakeCepPedido {
    QString operacao;              // local name of the operation element
    QString soapAction;            // the header, without its quotes
    QMap<QString, QString> partes; // part name -> text
};

class FakeCepServer {
public:
    static constexpr const char* kCaminho = "/WS/ConsultaCepWS.dll/soap/IQTVCep";
    // On its own peer, or on another fake's (which starts and stops it).
    FakeCepServer();
    explicit FakeCepServer(FakeRestPeer& compartilhado);

    bool Start(int port = 0) { return peer.Start(port); }
    void Stop() { peer.Stop(); }
    // The endpoint: base address and path.
    QString Url() const { return peer.BaseUrl() + QLatin1String(kCaminho); }

    void Adiciona(const FakeCepEndereco& e);
    // Every later call answers this Fault (empty: answer again).
    void Falha(const QString& faultString);
    QList<FakeCepPedido> Pedidos() const;

private:
    FakeRestPeer proprio_;

public:
    FakeRestPeer& peer;

private:
    FakeRestReply Responde(const FakeRestRequest& r);
    mutable std::mutex mutex_;
    QList<FakeCepEndereco> enderecos_;
    QList<FakeCepPedido> pedidos_;
    QString falha_;
};

} // namespace kaldo::test
