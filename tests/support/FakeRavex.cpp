/*
 * Plays the Ravex service for tests: requests under /ravex/ that reach a FakeRestPeer are matched
 * to a resource by one route table, then answered from scripted modes or small in-memory maps. The
 * constructor hooks Atende into the peer, which calls it on its server threads; Atende checks
 * login and token, picks the mode and leaves ordinary answers to Propria_. The setters and Atende
 * share their state under m_, so a script can change while requests are running. Pedidos and
 * Corpos keep no log of their own but classify the peer's recorded requests again with the same
 * table.
 */
#include "tests/support/FakeRavex.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace kaldo::test {

namespace {
// caminho is what Caminho() hands out and padrao is what Classifica matches. Neither is derived
// from the other, so a changed address needs both edited.
struct Rota {
    const char* nome;
    const char* metodo;
    const char* caminho;   // as registered
    const char* padrao;    // what the request path must match
};
// Indexed by Recurso: entry i must describe enum value i, because Nome, Caminho and Classifica
// convert between the two by position. For example, Estado is 2 and kRotas[2] is "obterEstado".
const Rota kRotas[] = {
    {"Authenticate", "POST", "/ravex/token", "^/ravex/token$"},
    {"enviarGrupoReferencia", "POST", "/ravex/grupos-referencia", "^/ravex/grupos-referencia$"},
    {"obterEstado", "GET", "/ravex/paises/:pais/estados/:sigla", "^/ravex/paises/([^/]*)/estados/([^/]*)$"},
    {"obterCidade", "GET", "/ravex/estados/:estadoId/cidades/:nome", "^/ravex/estados/([^/]*)/cidades/([^/]*)$"},
    {"enviarPontoReferencia", "POST", "/ravex/pontos-referencia", "^/ravex/pontos-referencia$"},
    {"alterarPontoReferencia", "PUT", "/ravex/pontos-referencia/", "^/ravex/pontos-referencia/([^/]*)$"},
    {"enviarProdutos", "POST", "/ravex/produtos", "^/ravex/produtos$"},
    {"enviarTipoVeiculo", "POST", "/ravex/tipos-veiculo", "^/ravex/tipos-veiculo$"},
    {"localizarTransportadora", "GET", "/ravex/transportadoras/", "^/ravex/transportadoras/([^/]*)$"},
    {"enviarVeiculo", "POST", "/ravex/veiculos", "^/ravex/veiculos$"},
    {"alterarVeiculo", "PUT", "/ravex/veiculos/", "^/ravex/veiculos/([^/]*)$"},
    {"localizarViagemFaturadaIdentificador", "GET", "/ravex/viagens-faturadas/identificador/",
     "^/ravex/viagens-faturadas/identificador/([^/]*)$"},
    {"enviarViagemFaturada", "POST", "/ravex/viagens-faturadas", "^/ravex/viagens-faturadas$"},
    {"localizarEntrega", "GET", "/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido",
     "^/ravex/viagens-faturadas/([^/]*)/entregas/ponto/([^/]*)$"},
    {"enviarEntregas", "POST", "/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas",
     "^/ravex/viagens-faturadas/([^/]*)/entregas$"},
    {"enviarNotasFiscais", "POST",
     "/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais",
     "^/ravex/viagens-faturadas/([^/]*)/entregas/([^/]*)/notas-fiscais$"},
    {"enviarItensNotasFiscais", "POST",
     "/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/"
     ":id_integracao_monitoramento_nota/itens",
     "^/ravex/viagens-faturadas/([^/]*)/entregas/([^/]*)/notas-fiscais/([^/]*)/itens$"},
    {"cancelarViagemFaturada", "PUT", "/ravex/viagens-faturadas/:id_viagem_monitoramento/cancelamento",
     "^/ravex/viagens-faturadas/([^/]*)/cancelamento$"},
    {"enviarPedido", "POST", "/ravex/pedidos", "^/ravex/pedidos$"},
    {"enviarItensPedido", "POST", "/ravex/pedidos/:id_pedido/itens", "^/ravex/pedidos/([^/]*)/itens$"},
    // The window's query fields follow the registered address directly.
    {"obterRotas", "GET", "/ravex/rotas?", "^/ravex/rotas$"},
    {"obterItensRota", "GET", "/ravex/rotas/:id_rota/itens", "^/ravex/rotas/([^/]*)/itens$"},
    {"cancelarRota", "PUT", "/ravex/roteiros/:roteiro_integracao_ravex/cancelamento",
     "^/ravex/roteiros/([^/]*)/cancelamento$"},
    {"cancelarPedido", "PUT", "/ravex/roteiros/:roteiro_integracao_ravex/pedidos/cancelamento",
     "^/ravex/roteiros/([^/]*)/pedidos/cancelamento$"},
};
// Catches a missing or extra entry, but not two entries in the wrong order.
static_assert(sizeof(kRotas) / sizeof(kRotas[0]) == FakeRavex::kRecursos);

QByteArray Json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }
// Joined by hand because QJsonObject writes its keys sorted, which would put "data" ahead of
// "success".
QByteArray Lista(const QJsonArray& dados) {
    return "{\"success\":true,\"data\":" + QJsonDocument(dados).toJson(QJsonDocument::Compact) + "}";
}
QByteArray Recusa(const char* mensagem) { return Json(QJsonObject{{"success", false}, {"message", mensagem}}); }
} // namespace

// The handlers stored in the peer capture this object, so it must stay alive for as long as the
// peer can receive /ravex/ requests.
FakeRavex::FakeRavex(FakeRestPeer& peer, QString usuario, QString senha)
    : peer_(peer), usuario_(std::move(usuario)), senha_(std::move(senha)) {
    for (const char* m : {"GET", "POST", "PUT"})
        peer_.Route(QString::fromLatin1(m), QStringLiteral("/ravex/*"), [this](const FakeRestRequest& r) { return Atende(r); });
}

// r must be a real resource: Nenhum is one past the end of the table. The same holds for Caminho
// and the scripting setters.
const char* FakeRavex::Nome(Recurso r) { return kRotas[r].nome; }
const char* FakeRavex::Caminho(Recurso r) { return kRotas[r].caminho; }

// Returns the first entry whose method and whole path match. GET "/ravex/paises/1/estados/SP"
// gives Estado with the values "1" and "SP". A path segment may be empty, so PUT
// "/ravex/veiculos/" is still AlteraVeiculo, with one empty value. When nothing matches, valores
// is left as it was.
FakeRavex::Recurso FakeRavex::Classifica(const QString& metodo, const QString& caminho, QStringList* valores) {
    for (int i = 0; i < kRecursos; ++i) {
        if (metodo != QLatin1String(kRotas[i].metodo)) continue;
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(kRotas[i].padrao)).match(caminho);
        if (!m.hasMatch()) continue;
        if (valores) {
            valores->clear();
            for (int g = 1; g <= m.lastCapturedIndex(); ++g) *valores << m.captured(g);
        }
        return static_cast<Recurso>(i);
    }
    return Nenhum;
}

// Replaces the standing answer, including any status and body set earlier. It lasts until the next
// Responde for the same resource.
void FakeRavex::Responde(Recurso r, Modo modo) {
    std::lock_guard<std::mutex> l(m_);
    respostas_[r] = {modo, 200, {}};
}
void FakeRavex::Responde(Recurso r, int status, const QByteArray& body) {
    std::lock_guard<std::mutex> l(m_);
    respostas_[r] = {Livre, status, body};
}
// Calls queue up: two Proxima calls script the next two requests, in order. A queued Livre uses
// the status and body last given to Responde.
void FakeRavex::Proxima(Recurso r, Modo modo) {
    std::lock_guard<std::mutex> l(m_);
    proximas_[r] << modo;
}
void FakeRavex::PoeEstado(const QString& sigla, int id) {
    std::lock_guard<std::mutex> l(m_);
    estados_[sigla] = id;
}
void FakeRavex::PoeCidade(int estado, const QString& nome, int id) {
    std::lock_guard<std::mutex> l(m_);
    // The key is the state id, a slash and the name, such as "35/Campinas"; Propria_ rebuilds it
    // from the two path values, so both places must use the same form.
    cidades_[QString::number(estado) + QLatin1Char('/') + nome] = id;
}
void FakeRavex::PoeTransportadora(const QString& cnpj, int id) {
    std::lock_guard<std::mutex> l(m_);
    transportadoras_[cnpj] = id;
}
void FakeRavex::PoeRotas(const QJsonArray& rotas) {
    std::lock_guard<std::mutex> l(m_);
    rotas_ = rotas;
}
void FakeRavex::PoeItensRota(const QString& rota, const QJsonArray& itens) {
    std::lock_guard<std::mutex> l(m_);
    itensRota_[rota] = itens;
}
// The id goes out as a number, and text that is not a number becomes 0. PoeItensRota must be given
// the same id as plain decimal text, since the look-up uses the path value as it arrives.
QJsonObject FakeRavex::Rota(const QString& id, const QString& placa, double metros) {
    return QJsonObject{{"id", id.toLongLong()},
                       {"descricao", QStringLiteral("Rota ") + id},
                       {"distanciaAjustadaemMetros", metros},
                       {"veiculo", QJsonObject{{"id", 900}, {"Placa", placa}}}};
}
// The item's own id differs from the order number, so a reader that mixes them up shows: order 42
// gets id 100042.
QJsonObject FakeRavex::ItemRota(double pedido, int ordem) {
    return QJsonObject{{"id", pedido + 100000},
                       {"pedido", QJsonObject{{"numero", pedido},
                                              {"ordemCarregamento", ordem < 0 ? QJsonValue() : QJsonValue(ordem)}}}};
}

QString FakeRavex::TokenDado() const {
    std::lock_guard<std::mutex> l(m_);
    return token_;
}

// Includes requests that were refused, for instance with 401, because the peer records before it
// calls the handler. No lock on m_ is needed: Classifica reads just the constant table and the
// peer guards its own list.
QList<FakeRestRequest> FakeRavex::Pedidos(Recurso r) const {
    QList<FakeRestRequest> lista;
    for (const FakeRestRequest& p : peer_.Requests())
        if (Classifica(p.method, p.path) == r) lista << p;
    return lista;
}

QStringList FakeRavex::Corpos(Recurso r) const {
    QStringList l;
    for (const FakeRestRequest& p : Pedidos(r)) l << p.Text();
    return l;
}

// Holds m_ for the whole answer, Propria_ included, so ids and queues stay consistent between
// concurrent requests. The mutex is not recursive: nothing called from here may use the public
// setters or TokenDado.
FakeRestReply FakeRavex::Atende(const FakeRestRequest& r) {
    std::lock_guard<std::mutex> l(m_);
    QStringList valores;
    const Recurso recurso = Classifica(r.method, r.path, &valores);
    if (recurso == Nenhum) return FakeRestReply{404, Recusa("Recurso inexistente")};
    // Handled ahead of the bearer check, since a client has no token yet, and ahead of the
    // scripted modes, which therefore do not apply to it.
    if (recurso == Token) {
        const QUrlQuery form(QString::fromUtf8(r.body));
        if (form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("password") ||
            form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded) != usuario_ ||
            form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded) != senha_)
            return FakeRestReply{401, Json(QJsonObject{{"error", "invalid_grant"}})};
        // A new login replaces the previous token: after "rv-token-2" is given, calls with
        // "rv-token-1" get 401.
        token_ = QStringLiteral("rv-token-%1").arg(++tokens_);
        return FakeRestReply{200, Json(QJsonObject{{"access_token", token_}, {"token_type", "bearer"}})};
    }
    // The empty test matters: without it, a request with no bearer header would match the still
    // empty token before the first login.
    if (token_.isEmpty() || r.Bearer() != token_) return FakeRestReply{401, Recusa("Token inválido")};
    Modo modo = respostas_[recurso].modo;
    // A queued mode wins over the standing one and is used up here. With Responde(Veiculo, Falso)
    // and then Proxima(Veiculo, Propria), the first call succeeds and the later ones are refused.
    // Calls stopped above by the token check do not consume the queue.
    if (!proximas_[recurso].isEmpty()) modo = proximas_[recurso].takeFirst();
    switch (modo) {
    case Falso: return FakeRestReply{200, Recusa("Recusado")};
    case NaoEncontrado: return FakeRestReply{404, Recusa("Não encontrado")};
    case NaoObjeto: return FakeRestReply{200, "[\"sem objeto\"]"};
    case Livre: return FakeRestReply{respostas_[recurso].status, respostas_[recurso].body};
    case Propria: break;
    }
    // Applies to every POST and PUT answered by its own mode, cancellations included: an empty
    // body or a JSON array gets 400.
    if (r.method != QLatin1String("GET") && !QJsonDocument::fromJson(r.body).isObject())
        return FakeRestReply{400, Recusa("Corpo inválido")};
    return Propria_(recurso, valores, r);
}

// Runs with m_ already held by Atende; v holds the path values in the order of the pattern's
// groups.
FakeRestReply FakeRavex::Propria_(Recurso recurso, const QStringList& v, const FakeRestRequest& r) {
    // One counter serves all the resources and the base just shifts it: a first group gets 501,
    // and a vehicle created next gets 902, not 901.
    auto criado = [&](int base) {
        return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"data", base + ++ids_}})};
    };
    auto achado = [&](int id) {
        return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"data", QJsonObject{{"id", id}}}})};
    };
    switch (recurso) {
    // Looks at the second value alone; the country in the path is ignored. An unknown state or
    // city is a 200 with "success" false, while an unknown carrier or trip is a 404.
    case Estado:
        if (estados_.contains(v.value(1))) return achado(estados_.value(v.value(1)));
        return FakeRestReply{200, Recusa("Estado não encontrado")};
    case Cidade: {
        const QString chave = v.value(0) + QLatin1Char('/') + v.value(1);
        if (cidades_.contains(chave)) return achado(cidades_.value(chave));
        return FakeRestReply{200, Recusa("Cidade não encontrada")};
    }
    case Transportadora:
        if (transportadoras_.contains(v.value(0))) return achado(transportadoras_.value(v.value(0)));
        return FakeRestReply{404, Recusa("Transportadora não encontrada")};
    case LocalizaViagem:
        if (viagens_.contains(v.value(0)))
            return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"data", QJsonObject{{"id", viagens_.value(v.value(0))}}}})};
        return FakeRestReply{404, Recusa("Viagem não encontrada")};
    // Answers this even after deliveries were sent, as Entrega stores nothing.
    case LocalizaEntrega: return FakeRestReply{404, Recusa("Entrega não encontrada")};
    case Viagem: {
        // criado must run first: it advances ids_, and the next line rebuilds the same id from it.
        // The trip is kept under the body's "identificador", so sending one again makes
        // LocalizaViagem return the newer id, as text rather than a number.
        FakeRestReply resposta = criado(7000);
        viagens_[QJsonDocument::fromJson(r.body).object().value("identificador").toString()] = QString::number(7000 + ids_);
        return resposta;
    }
    case Cancela: return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"data", true}})};
    case EnviaPedido: return criado(7400);
    case ItensPedido: return criado(7500);
    // "success" before "data", as the service writes them.
    case ObterRotas: return FakeRestReply{200, Lista(rotas_)};
    case ItensRota: return FakeRestReply{200, Lista(itensRota_.value(v.value(0)))};
    case CancelaRota:
        return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"data", QStringLiteral("Roteiro ") + v.value(0) + QStringLiteral(" cancelado")}})};
    case CancelaPedido:
        return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"data", QStringLiteral("Pedidos do roteiro ") + v.value(0) + QStringLiteral(" cancelados")}})};
    case AlteraPonto:
        // Returns the path's id under "id" where the vehicle change below uses "data"; a value
        // that is not a number comes back as 0.
        return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"id", v.value(0).toInt()}})};
    case AlteraVeiculo: return FakeRestReply{200, Json(QJsonObject{{"success", true}, {"data", v.value(0).toInt()}})};
    case GrupoReferencia: return criado(500);
    case PontoReferencia: return criado(600);
    case Produto: return criado(700);
    case TipoVeiculo: return criado(800);
    case Veiculo: return criado(900);
    case Entrega: return criado(7100);
    case NotaFiscal: return criado(7200);
    case ItemNota: return criado(7300);
    default: return FakeRestReply{404, Recusa("Recurso inexistente")};
    }
}

} // namespace kaldo::test
