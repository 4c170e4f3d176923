// The Pathfind trip-release service on a FakeRestPeer: the login (a JSON body
// with operation code, user code and uuid, answered with "token"), the
// loading confirmation (a JSON array, 200), the release (202), the release
// query ("status" "DONE") and the reversal ("status" "REVERTED"). Every call
// but the login needs the bearer token it gave; each can be scripted to any
// status or body. Tests and kaldo-servicos-fake share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

namespace kaldo::test {

class FakePathfind {
public:
    // The paths (the register's addresses append them to the API's URL).
    static constexpr const char* kLogin = "/pathfind/login";
    static constexpr const char* kConfirmacao = "/pathfind/carregamentos";
    static constexpr const char* kLiberacao = "/pathfind/rotas/";     // + route + "/liberacao"
    static constexpr const char* kReversao = "/pathfind/reversoes/";  // + route
    enum Chamada { Login, Confirmacao, Liberacao, Consulta, Reversao };

    FakePathfind(FakeRestPeer& peer, QString operacao, QString usuario, QString uuid);

    // The next answers of one call (until changed); an empty body keeps the
    // call's own answer with that status.
    void Responde(Chamada chamada, int status, const QByteArray& body = QByteArray());
    // Held answers of one call (released by the peer's Release()).
    void Segura(Chamada chamada);
    // The token the last login gave ("" before any).
    QString Token() const;
    // The requests of one call, in order.
    QList<FakeRestRequest> Pedidos(Chamada chamada) const;

private:
    struct Resposta {
        int status;
        QByteArray body;
        bool hold = false;
    };
    void Rota(Chamada chamada);
    FakeRestReply Atende(Chamada chamada, const FakeRestRequest& r);
    FakeRestPeer& peer_;
    QString operacao_, usuario_, uuid_;
    Resposta respostas_[5];
    QString token_;
    int logins_ = 0;
};

} // namespace kaldo::test
