// The card service's hosted checkout on a FakeRestPeer: a token service with
// basic authentication ("access_token", "expires_in"), and, behind the bearer
// token it gave last, the payment links, their payments, the payment by
// order number, the capture and the void. Replies are scripted per route.
// Tests and kaldo-servicos-fake share it.
#pragma once

#include "tests/support/FakeRestPeer.h"

#include <memory>

namespace kaldo::test {

class FakeCieloCheckout {
public:
    // The service paths the checkout API's resources register.
    static constexpr const char* kToken = "api/public/v2/token";
    static constexpr const char* kProdutos = "api/public/v1/products";
    static constexpr const char* kPedidos = "api/public/v2/orders";
    // Where the service sits on a peer shared with other services.
    static constexpr const char* kBase = "/cielo";

    // On a peer of its own, the service at the peer's root.
    FakeCieloCheckout(QString clientId, QString clientSecret);
    // On a shared peer, the service under kBase.
    FakeCieloCheckout(FakeRestPeer& compartilhado, QString clientId, QString clientSecret);
    ~FakeCieloCheckout();

    bool Start(int port = 0) { return peer.Start(port); }
    void Stop() { peer.Stop(); }
    // The API's address the integration register keeps (no trailing "/").
    QString BaseUrl() const { return peer.BaseUrl() + base_; }

    // Token requests with the right credentials get "tok-<n>" (n counting
    // the tokens given) valid for `expiresIn` seconds (201); others 401.
    void Token(int expiresIn);
    // Every token request answered with this status and body instead.
    void TokenFalha(int status, const QByteArray& body);
    QString UltimoToken() const;

    // Replies of the bearer routes (200 unless given); a request without the
    // last token gets 401. By default: a link {"id","shortUrl","price" (the
    // request's), "expirationDate"} for POST/PUT/GET of a link, 204 for its
    // DELETE; {"orders":[]} for its payments; 404 for the others.
    void Link(const QByteArray& body, int status = 200);
    void Pagamentos(const QByteArray& body, int status = 200);
    // The payments of one link, answered before any reply of Pagamentos.
    void PagamentosDoLink(const QString& idLink, const QByteArray& body, int status = 200);
    void PedidoCheckout(const QByteArray& body, int status = 200);
    void Captura(const QByteArray& body, int status = 200);
    void Cancelamento(const QByteArray& body, int status = 200);

private:
    FakeRestPeer proprio_;
    QString base_;

public:
    FakeRestPeer& peer;

private:
    struct Estado;
    std::shared_ptr<Estado> e;
    void Rotas();
};

} // namespace kaldo::test
