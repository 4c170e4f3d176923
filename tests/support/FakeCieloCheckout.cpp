/*
 * Plays a token service and the payment routes behind it on a FakeRestPeer. Rotas registers the
 * handlers once, at construction; the setters only change the shared Estado, which the handlers
 * read at each request, so a reply may be scripted before or after Start. A client first has to
 * get a token with its credentials, then send it as bearer; a scripted reply wins over the
 * built-in one. Estado's mutex guards the access from both sides.
 */
#include "tests/support/FakeCieloCheckout.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <mutex>
#include <optional>

namespace kaldo::test {

// Held by shared_ptr from the fake and from each handler that uses it, so the handlers a shared
// peer still keeps stay valid after the fake is gone. An empty optional means no reply was
// scripted and the route's default applies.
struct FakeCieloCheckout::Estado {
    std::mutex mutex;
    QString clientId, clientSecret;
    int expiresIn = 1200;
    int tokens = 0;
    QString token;
    std::optional<FakeRestReply> tokenFalha, link, pagamentos, pedido, captura, cancelamento;
    QMap<QString, FakeRestReply> pagamentosDoLink;
};

namespace {

const QByteArray kNaoAutorizado = R"({"message":"Unauthorized"})";

FakeRestReply Json(int status, const QByteArray& body) { return FakeRestReply{status, body, "application/json"}; }

} // namespace

// base_ stays empty here, so the routes begin at the peer's root; the other constructor puts them
// under "/cielo".
FakeCieloCheckout::FakeCieloCheckout(QString clientId, QString clientSecret)
    : peer(proprio_), e(std::make_shared<Estado>()) {
    e->clientId = std::move(clientId);
    e->clientSecret = std::move(clientSecret);
    Rotas();
}

FakeCieloCheckout::FakeCieloCheckout(FakeRestPeer& compartilhado, QString clientId, QString clientSecret)
    : base_(QString::fromLatin1(kBase)), peer(compartilhado), e(std::make_shared<Estado>()) {
    e->clientId = std::move(clientId);
    e->clientSecret = std::move(clientSecret);
    Rotas();
}

// A shared peer is its owner's to stop.
FakeCieloCheckout::~FakeCieloCheckout() { proprio_.Stop(); }

void FakeCieloCheckout::Rotas() {
    auto estado = e;
    peer.Route(QStringLiteral("POST"), base_ + QLatin1Char('/') + QLatin1String(kToken), [estado](const FakeRestRequest& r) {
        std::lock_guard<std::mutex> l(estado->mutex);
        // Comes before the credentials are looked at, so a scripted failure also answers a correct
        // request.
        if (estado->tokenFalha) return *estado->tokenFalha;
        QString u, s;
        if (!r.BasicCredentials(u, s) || u != estado->clientId || s != estado->clientSecret)
            return Json(401, kNaoAutorizado);
        // Each grant replaces the one before: after "tok-2" is given, a request that still carries
        // "tok-1" gets 401.
        estado->token = QStringLiteral("tok-%1").arg(++estado->tokens);
        QJsonObject o{{QStringLiteral("access_token"), estado->token},
                      {QStringLiteral("token_type"), QStringLiteral("bearer")},
                      {QStringLiteral("expires_in"), estado->expiresIn}};
        return Json(201, QJsonDocument(o).toJson(QJsonDocument::Compact));
    });
    // Behind the bearer token: the scripted reply of the route, else `padrao`.
    auto protegida = [estado](std::optional<FakeRestReply> Estado::*roteiro,
                              std::function<FakeRestReply(const FakeRestRequest&)> padrao) {
        // roteiro is a pointer to a member of Estado, not a value, so it is resolved at request
        // time and picks up what the test scripted since.
        return [estado, roteiro, padrao](const FakeRestRequest& r) {
            {
                std::lock_guard<std::mutex> l(estado->mutex);
                // Without the isEmpty test, a request with no bearer would match the empty token
                // that stands before the first grant.
                if (estado->token.isEmpty() || r.Bearer() != estado->token) return Json(401, kNaoAutorizado);
                if ((*estado).*roteiro) return *((*estado).*roteiro);
            }
            return padrao(r);
        };
    };
    auto link = [](const FakeRestRequest& r) {
        if (r.method == QLatin1String("DELETE")) return FakeRestReply{204, QByteArray(), QByteArray()};
        const QJsonObject pedido = QJsonDocument::fromJson(r.body).object();
        // The price is read as a JSON string: "1990" comes back as the number 1990, while a
        // missing price, a JSON number or a GET without body gives 0.
        const QString preco = pedido.value(QStringLiteral("price")).toString(QStringLiteral("0"));
        QJsonObject o{{QStringLiteral("id"), QStringLiteral("7c1e-49a0")},
                      {QStringLiteral("shortUrl"), QStringLiteral("https://cielo.example/7c1e")},
                      {QStringLiteral("price"), preco.toLongLong()},
                      {QStringLiteral("expirationDate"), QStringLiteral("2027-01-15T23:59:59")}};
        return Json(200, QJsonDocument(o).toJson(QJsonDocument::Compact));
    };
    const QString produtos = base_ + QLatin1Char('/') + QLatin1String(kProdutos);
    const QString pedidos = base_ + QLatin1Char('/') + QLatin1String(kPedidos);
    peer.Route(QStringLiteral("POST"), produtos, protegida(&Estado::link, link));
    // These share the scripted Link reply with POST and GET, so a Link script also replaces the
    // 204 of a DELETE.
    for (const char* m : {"PUT", "DELETE"})
        peer.Route(QString::fromLatin1(m), produtos + QStringLiteral("/*"), protegida(&Estado::link, link));
    auto naoEncontrado = [](const FakeRestRequest&) { return Json(404, QByteArray()); };
    auto todosPagamentos = protegida(&Estado::pagamentos, [](const FakeRestRequest&) {
        return Json(200, R"({"orders":[]})");
    });
    // ".../products/<link>/payments": the link's own reply first.
    auto pagamentos = [estado, todosPagamentos, produtos](const FakeRestRequest& r) {
        // With the path ".../products/abc/payments", mid leaves "abc/payments" and section keeps
        // "abc".
        const QString link = r.path.mid(produtos.size() + 1).section(QLatin1Char('/'), 0, 0);
        {
            std::lock_guard<std::mutex> l(estado->mutex);
            const auto it = estado->pagamentosDoLink.constFind(link);
            if (it != estado->pagamentosDoLink.constEnd() && !estado->token.isEmpty() && r.Bearer() == estado->token)
                return *it;
        }
        return todosPagamentos(r);
    };
    auto consultaLink = protegida(&Estado::link, link);
    // One wildcard serves both the link and its payments, so the ending of the path decides.
    peer.Route(QStringLiteral("GET"), produtos + QStringLiteral("/*"), [pagamentos, consultaLink](const FakeRestRequest& r) {
        return r.path.endsWith(QLatin1String("/payments")) ? pagamentos(r) : consultaLink(r);
    });
    peer.Route(QStringLiteral("GET"), pedidos + QStringLiteral("/*"), protegida(&Estado::pedido, naoEncontrado));
    auto captura = protegida(&Estado::captura, naoEncontrado);
    auto cancelamento = protegida(&Estado::cancelamento, naoEncontrado);
    // A PUT ending in "/void" is the cancellation; any other under the orders path counts as a
    // capture.
    peer.Route(QStringLiteral("PUT"), pedidos + QStringLiteral("/*"), [captura, cancelamento](const FakeRestRequest& r) {
        return r.path.endsWith(QLatin1String("/void")) ? cancelamento(r) : captura(r);
    });
}

// Also drops a reply set by TokenFalha, so this is the way back to normal grants.
void FakeCieloCheckout::Token(int expiresIn) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->expiresIn = expiresIn;
    e->tokenFalha.reset();
}

void FakeCieloCheckout::TokenFalha(int status, const QByteArray& body) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->tokenFalha = Json(status, body);
}

QString FakeCieloCheckout::UltimoToken() const {
    std::lock_guard<std::mutex> l(e->mutex);
    return e->token;
}

void FakeCieloCheckout::Link(const QByteArray& body, int status) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->link = Json(status, body);
}
void FakeCieloCheckout::Pagamentos(const QByteArray& body, int status) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->pagamentos = Json(status, body);
}
// A second call for the same link replaces its reply; other links keep using the one of
// Pagamentos.
void FakeCieloCheckout::PagamentosDoLink(const QString& idLink, const QByteArray& body, int status) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->pagamentosDoLink.insert(idLink, Json(status, body));
}
void FakeCieloCheckout::PedidoCheckout(const QByteArray& body, int status) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->pedido = Json(status, body);
}
void FakeCieloCheckout::Captura(const QByteArray& body, int status) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->captura = Json(status, body);
}
void FakeCieloCheckout::Cancelamento(const QByteArray& body, int status) {
    std::lock_guard<std::mutex> l(e->mutex);
    e->cancelamento = Json(status, body);
}

} // namespace kaldo::test
