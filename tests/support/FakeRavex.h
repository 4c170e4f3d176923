// The Ravex routing and trip-monitoring service on a FakeRestPeer: the
// password grant ("access_token"), the master-data resources (reference
// group, state, city, reference point, product, vehicle type, carrier,
// vehicle) and the invoiced trip (look-up, trip, deliveries, invoices, items,
// cancellation), the order send (order, items) and the routing return (routes
// of a window, a route's orders, the route's and its orders' cancellation).
// Every call but the token needs the bearer token it gave.
// Each resource answers "success" true with "data" (a new id) or "id", and
// can be scripted to "success" false, 404, a body that is no object, or any
// status and body, for the next call or for all. Tests and
// kaldo-servicos-fake share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <mutex>

namespace kaldo::test {

class FakeRavex {
public:
    enum Recurso {
        Token, GrupoReferencia, Estado, Cidade, PontoReferencia, AlteraPonto, Produto, TipoVeiculo, Transportadora,
        Veiculo, AlteraVeiculo, LocalizaViagem, Viagem, LocalizaEntrega, Entrega, NotaFiscal, ItemNota, Cancela,
        EnviaPedido, ItensPedido, ObterRotas, ItensRota, CancelaRota, CancelaPedido,
        Nenhum
    };
    static constexpr int kRecursos = Nenhum;
    // A canned answer: the resource's own ("success" true), "success" false
    // (status 200), 404 with "success" false, or 200 with a body that is no object.
    enum Modo { Propria, Falso, NaoEncontrado, NaoObjeto, Livre };

    FakeRavex(FakeRestPeer& peer, QString usuario, QString senha);

    // The register's name and address (appended to the API's URL) of each resource.
    static const char* Nome(Recurso r);
    static const char* Caminho(Recurso r);

    void Responde(Recurso r, Modo modo);
    void Responde(Recurso r, int status, const QByteArray& body);
    // The next call of `r` only.
    void Proxima(Recurso r, Modo modo);
    // A state by its two letters and a city by state id and name.
    void PoeEstado(const QString& sigla, int id);
    void PoeCidade(int estado, const QString& nome, int id);
    void PoeTransportadora(const QString& cnpj, int id);
    // The routes every window returns ("data" of "obterRotas"), and the
    // orders ("data" of "obterItensRota") of one route id; a route without
    // orders set answers an empty "data".
    void PoeRotas(const QJsonArray& rotas);
    void PoeItensRota(const QString& rota, const QJsonArray& itens);
    // A route as the service plans it, and one of its orders (a null loading
    // order when `ordem` is negative).
    static QJsonObject Rota(const QString& id, const QString& placa, double metros);
    static QJsonObject ItemRota(double pedido, int ordem);

    QString TokenDado() const;
    QList<FakeRestRequest> Pedidos(Recurso r) const;
    QStringList Corpos(Recurso r) const;
    // The resource a request reached and its path values.
    static Recurso Classifica(const QString& metodo, const QString& caminho, QStringList* valores = nullptr);

private:
    struct Resposta {
        Modo modo = Propria;
        int status = 200;
        QByteArray body;
    };
    FakeRestReply Atende(const FakeRestRequest& r);
    FakeRestReply Propria_(Recurso recurso, const QStringList& valores, const FakeRestRequest& r);
    FakeRestPeer& peer_;
    QString usuario_, senha_, token_;
    int tokens_ = 0;
    Resposta respostas_[kRecursos];
    QList<Modo> proximas_[kRecursos];
    QMap<QString, int> estados_, cidades_, transportadoras_;
    QMap<QString, QString> viagens_;   // identifier -> trip id
    QJsonArray rotas_;
    QMap<QString, QJsonArray> itensRota_;
    int ids_ = 0;
    mutable std::mutex m_;
};

} // namespace kaldo::test
