// A fake cargo insurer's registration service (ATMWebSvr, rpc style, at
// "/index.soap") on a FakeRestPeer: averbaCTe20 with its four string parts,
// checked for the namespace, SOAPAction and credentials; each CT-e (by the
// 44-digit key its XML carries) answers AVERBADO, TESTE or ERRO (001 with a
// protocol, or another code). Every request is kept.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QMap>

#include <mutex>

namespace kaldo::test {

struct FakeAverbacaoPedido {
    QString soapAction, ns, operacao, usuario, senha, codatm, xmlCTe;
};

struct FakeAverbacaoResposta {
    enum Tipo { Averbado, Teste, Erro } tipo = Averbado;
    QString codigo = QStringLiteral("001");   // of an ERRO
    QString descricao = QStringLiteral("Documento ja averbado");
};

class FakeSeguradora {
public:
    static constexpr const char* kCaminho = "/index.soap";
    FakeSeguradora(QString usuario, QString senha, QString codatm);
    FakeSeguradora(FakeRestPeer& compartilhado, QString usuario, QString senha, QString codatm);

    bool Start(int port = 0) { return peer.Start(port); }
    void Stop() { peer.Stop(); }
    QString Url() const { return peer.BaseUrl() + QLatin1String(kCaminho); }

    // The answer for the CT-e of that key (by default AVERBADO); its protocol
    // is "AV" + the CT-e's number, for a registration and for its cancellation.
    void Responde(const QString& chave, const FakeAverbacaoResposta& r);
    // Wrong credentials answer a Fault whose text repeats the password sent.
    QList<FakeAverbacaoPedido> Pedidos() const;

private:
    FakeRestReply Atende(const FakeRestRequest& r);
    FakeRestPeer proprio_;

public:
    FakeRestPeer& peer;

private:
    QString usuario_, senha_, codatm_;
    mutable std::mutex mutex_;
    QMap<QString, FakeAverbacaoResposta> respostas_;
    QList<FakeAverbacaoPedido> pedidos_;
};

} // namespace kaldo::test
