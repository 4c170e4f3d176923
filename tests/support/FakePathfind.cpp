#include "tests/support/FakePathfind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kaldo::test {

namespace {
QByteArray Erro(const char* mensagem) { return QByteArray(R"({"message":")") + mensagem + "\"}"; }
} // namespace

FakePathfind::FakePathfind(FakeRestPeer& peer, QString operacao, QString usuario, QString uuid)
    : peer_(peer), operacao_(std::move(operacao)), usuario_(std::move(usuario)), uuid_(std::move(uuid)) {
    respostas_[Login] = {200, {}};
    respostas_[Confirmacao] = {200, {}};
    respostas_[Liberacao] = {202, {}};
    respostas_[Consulta] = {200, {}};
    respostas_[Reversao] = {200, {}};
    for (Chamada c : {Login, Confirmacao, Liberacao, Consulta, Reversao}) Rota(c);
}

void FakePathfind::Rota(Chamada c) {
    static const struct {
        const char* metodo;
        const char* caminho;
    } rotas[] = {{"POST", kLogin},
                 {"POST", kConfirmacao},
                 {"POST", "/pathfind/rotas/*"},
                 {"GET", "/pathfind/rotas/*"},
                 {"POST", "/pathfind/reversoes/*"}};
    peer_.Route(QString::fromLatin1(rotas[c].metodo), QString::fromLatin1(rotas[c].caminho),
                [this, c](const FakeRestRequest& r) { return Atende(c, r); });
}

void FakePathfind::Responde(Chamada c, int status, const QByteArray& body) { respostas_[c] = {status, body}; }
void FakePathfind::Segura(Chamada c) { respostas_[c].hold = true; }
QString FakePathfind::Token() const { return token_; }

QList<FakeRestRequest> FakePathfind::Pedidos(Chamada c) const {
    QList<FakeRestRequest> lista;
    for (const FakeRestRequest& r : peer_.Requests()) {
        const bool liberacao = r.path.startsWith(QLatin1String(kLiberacao));
        const bool sim = (c == Login && r.method == QLatin1String("POST") && r.path == QLatin1String(kLogin)) ||
                         (c == Confirmacao && r.method == QLatin1String("POST") && r.path == QLatin1String(kConfirmacao)) ||
                         (c == Liberacao && r.method == QLatin1String("POST") && liberacao) ||
                         (c == Consulta && r.method == QLatin1String("GET") && liberacao) ||
                         (c == Reversao && r.method == QLatin1String("POST") && r.path.startsWith(QLatin1String(kReversao)));
        if (sim) lista << r;
    }
    return lista;
}

FakeRestReply FakePathfind::Atende(Chamada c, const FakeRestRequest& r) {
    const Resposta& resposta = respostas_[c];
    auto responde = [&](int status, QByteArray body) {
        return FakeRestReply{status, std::move(body), "application/json", resposta.hold};
    };
    if (c == Login) {
        const QJsonDocument d = QJsonDocument::fromJson(r.body);
        const QJsonObject o = d.object();
        if (!d.isObject() || o.value("operationCode").toString() != operacao_ ||
            o.value("userCode").toString() != usuario_ || o.value("uuid").toString() != uuid_)
            return responde(401, Erro("Credenciais inválidas"));
        if (!resposta.body.isEmpty()) return responde(resposta.status, resposta.body);
        token_ = QStringLiteral("pf-token-%1").arg(++logins_);
        return responde(resposta.status, QJsonDocument(QJsonObject{{"token", token_}}).toJson(QJsonDocument::Compact));
    }
    if (token_.isEmpty() || r.Bearer() != token_) return responde(401, Erro("Token inválido"));
    if (c == Confirmacao && !QJsonDocument::fromJson(r.body).isArray()) return responde(400, Erro("Carregamento inválido"));
    if (!resposta.body.isEmpty()) return responde(resposta.status, resposta.body);
    switch (c) {
    case Confirmacao: return responde(resposta.status, R"([{"result":"OK"}])");
    case Liberacao: return responde(resposta.status, R"({"status":"PENDING"})");
    case Consulta: return responde(resposta.status, R"({"status":"DONE"})");
    default: return responde(resposta.status, R"({"status":"REVERTED"})");
    }
}

} // namespace kaldo::test
