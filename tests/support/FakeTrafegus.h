// The Trafegus trip-monitoring service on a FakeRestPeer: searches of
// vehicles, drivers, delivery assistants and carriers by the key appended to
// their address, their insertions (answered with the new code), the trip
// insertion (answered with "cod_viagem") and the trip's status changes
// (201). Every call needs the application code in "X-App-Trafegus" and the
// basic credentials it was given; each call can be scripted to any status or
// body. Tests and kaldo-servicos-fake share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QMap>

namespace kaldo::test {

class FakeTrafegus {
public:
    // The paths (the register's addresses append them to the API's URL); a
    // search appends its key to the insertion's path and a "/".
    static constexpr const char* kVeiculo = "/trafegus/veiculos";
    static constexpr const char* kMotorista = "/trafegus/motoristas";
    static constexpr const char* kAjudante = "/trafegus/ajudantes";
    static constexpr const char* kTransportador = "/trafegus/transportadores";
    static constexpr const char* kViagem = "/trafegus/viagens";   // PUT kViagem + "/" + code + "/status"
    enum Chamada {
        BuscaVeiculo, BuscaMotorista, BuscaAjudante, BuscaTransportador,
        EnviaVeiculo, EnviaMotorista, EnviaAjudante, EnviaTransportador,
        InsereViagem, MudaStatus
    };

    FakeTrafegus(FakeRestPeer& peer, QString aplicacao, QString usuario, QString senha);

    // Forgets every record and scripted answer.
    void Esquece();
    // A record the service already knows: its key (plate, CPF, CNPJ) and code.
    void Conhece(Chamada busca, const QString& chave, const QString& codigo);
    // The next answers of one call (until changed); an empty body keeps the
    // call's own answer with that status.
    void Responde(Chamada chamada, int status, const QByteArray& body = QByteArray());
    // The requests of one call, in order.
    QList<FakeRestRequest> Pedidos(Chamada chamada) const;
    // The code the last trip insertion gave ("" before any).
    QString UltimaViagem() const { return viagem_; }

private:
    struct Resposta {
        int status = 0;
        QByteArray body;
    };
    FakeRestReply Atende(Chamada chamada, const FakeRestRequest& r);
    bool Chama(Chamada chamada, const FakeRestRequest& r) const;
    FakeRestPeer& peer_;
    QString aplicacao_, usuario_, senha_;
    Resposta respostas_[10];
    QMap<QString, QString> conhecidos_[4];
    int codigos_ = 0;
    QString viagem_;
};

} // namespace kaldo::test
