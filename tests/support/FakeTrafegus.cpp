/*
 * Registers one route per call on a shared REST peer and leads them all to one handler, which
 * checks the credentials, then looks for a scripted answer, then works out the call's own.
 * Insertions write to the tables that searches read, so a document inserted by one request is
 * found by a later one. The numeric values of Chamada index the paths, scripted answers and
 * tables, so the order of that enum matters here. The received requests stay with the peer and are
 * filtered on demand.
 */
#include "tests/support/FakeTrafegus.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kaldo::test {

namespace {
// Same order as the four searches and the four insertions of Chamada, since both groups index it.
const char* kCaminhos[] = {FakeTrafegus::kVeiculo, FakeTrafegus::kMotorista, FakeTrafegus::kAjudante,
                           FakeTrafegus::kTransportador};
// Per record: the insertion's outer key, its document field and its answer's key.
const struct {
    const char *chave, *documento, *codigo;
} kCadastros[] = {{"veiculo", "placa", "codigo_veiculo"},
                  {"motorista", "cpf_motorista", "codigo_motorista"},
                  {"ajudante", "cpf_ajudante", "codigo_embarcador"},
                  {"transportador", "documento_transportador", "codigo_transportador"}};
QByteArray Json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }
} // namespace

FakeTrafegus::FakeTrafegus(FakeRestPeer& peer, QString aplicacao, QString usuario, QString senha)
    : peer_(peer), aplicacao_(std::move(aplicacao)), usuario_(std::move(usuario)), senha_(std::move(senha)) {
    // The index i turns into a search and an insertion of the same record: i = 1 gives
    // BuscaMotorista and EnviaMotorista. The handlers capture this, so the object must outlive the
    // peer's use of them.
    for (int i = 0; i < 4; ++i) {
        const QString caminho = QString::fromLatin1(kCaminhos[i]);
        peer_.Route(QStringLiteral("GET"), caminho + QStringLiteral("/*"),
                    [this, i](const FakeRestRequest& r) { return Atende(Chamada(BuscaVeiculo + i), r); });
        peer_.Route(QStringLiteral("POST"), caminho,
                    [this, i](const FakeRestRequest& r) { return Atende(Chamada(EnviaVeiculo + i), r); });
    }
    peer_.Route(QStringLiteral("POST"), QString::fromLatin1(kViagem),
                [this](const FakeRestRequest& r) { return Atende(InsereViagem, r); });
    peer_.Route(QStringLiteral("PUT"), QString::fromLatin1(kViagem) + QStringLiteral("/*"),
                [this](const FakeRestRequest& r) { return Atende(MudaStatus, r); });
}

void FakeTrafegus::Esquece() {
    // codigos_ is not reset, so codes given after this call still differ from earlier ones.
    for (Resposta& r : respostas_) r = {};
    for (auto& c : conhecidos_) c.clear();
    viagem_.clear();
}

void FakeTrafegus::Conhece(Chamada busca, const QString& chave, const QString& codigo) {
    conhecidos_[busca - BuscaVeiculo][chave] = codigo;
}
void FakeTrafegus::Responde(Chamada c, int status, const QByteArray& body) { respostas_[c] = {status, body}; }

bool FakeTrafegus::Chama(Chamada c, const FakeRestRequest& r) const {
    const QString viagem = QString::fromLatin1(kViagem);
    if (c == InsereViagem) return r.method == QLatin1String("POST") && r.path == viagem;
    if (c == MudaStatus) return r.method == QLatin1String("PUT") && r.path.startsWith(viagem + QLatin1Char('/'));
    // The insertions follow the searches by four, so EnviaMotorista (5) gives path 1. The trip
    // calls must have returned above, because 8 % 4 would pick the vehicles' path.
    const QString caminho = QString::fromLatin1(kCaminhos[c % 4]);
    return c < EnviaVeiculo ? r.method == QLatin1String("GET") && r.path.startsWith(caminho + QLatin1Char('/'))
                            : r.method == QLatin1String("POST") && r.path == caminho;
}

QList<FakeRestRequest> FakeTrafegus::Pedidos(Chamada c) const {
    QList<FakeRestRequest> lista;
    for (const FakeRestRequest& r : peer_.Requests())
        if (Chama(c, r)) lista << r;
    return lista;
}

FakeRestReply FakeTrafegus::Atende(Chamada c, const FakeRestRequest& r) {
    QString usuario, senha;
    // Checked before the scripted answers, so Responde cannot replace this 401.
    if (QString::fromUtf8(r.Header("X-App-Trafegus")) != aplicacao_ || !r.BasicCredentials(usuario, senha) ||
        usuario != usuario_ || senha != senha_)
        return {401, Json({{"error", QStringLiteral("Acesso negado")}})};
    const Resposta& resposta = respostas_[c];
    // A scripted body ends the call here: nothing is stored and no code is drawn. A scripted
    // status alone goes on, so an insertion told to answer 500 still registers its record.
    if (!resposta.body.isEmpty()) return {resposta.status, resposta.body};
    const int status = resposta.status ? resposta.status : (c == MudaStatus ? 201 : 200);
    if (c < EnviaVeiculo) {
        // "/trafegus/veiculos" has 18 characters, so the key starts at 19, after the slash. An
        // unknown key answers an empty code with the same status.
        const QString chave = r.path.mid(QString::fromLatin1(kCaminhos[c]).size() + 1);
        return {status, Json({{"codigo", conhecidos_[c].value(chave)}})};
    }
    if (c == InsereViagem) {
        const QJsonArray viagens = QJsonDocument::fromJson(r.body).object().value("viagem").toArray();
        if (viagens.isEmpty() || viagens.first().toObject().isEmpty())
            return {status, Json({{"mensagem", QJsonArray{QStringLiteral("Viagem sem dados")}}})};
        // All insertions draw on one counter: a first vehicle gets 1001, and a trip right after it
        // 70002.
        viagem_ = QString::number(70000 + ++codigos_);
        return {status, Json({{"cod_viagem", viagem_}})};
    }
    if (c == MudaStatus) return {status, Json({{"mensagem", QStringLiteral("Status alterado")}})};
    const int i = c - EnviaVeiculo;
    const QJsonObject item =
        QJsonDocument::fromJson(r.body).object().value(QString::fromLatin1(kCadastros[i].chave)).toArray().first().toObject();
    const QString documento = item.value(QString::fromLatin1(kCadastros[i].documento)).toString();
    if (documento.isEmpty()) return {status, Json({{"error", QJsonArray{QStringLiteral("Documento obrigatório")}}})};
    const QString codigo = QString::number(1000 * (i + 1) + ++codigos_);
    // Inserting a document again replaces its code with the new one.
    conhecidos_[i][documento] = codigo;
    return {status, Json({{kCadastros[i].codigo, codigo}})};
}

} // namespace kaldo::test
