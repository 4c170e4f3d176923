#include "tests/support/FakePlugBoleto.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QUrl>

#include <mutex>
#include <thread>

namespace kaldo::test {

QByteArray FakePlugBoletoRequest::Header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return QByteArray();
}

namespace {

QByteArray Json(const QJsonValue& v) {
    return v.isObject() ? QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)
                        : QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
}

void Responde(httplib::Response& res, int status, const QByteArray& body, const char* tipo = "application/json") {
    res.status = status;
    res.set_content(std::string(body.constData(), static_cast<size_t>(body.size())), tipo);
}

} // namespace

struct FakePlugBoleto::Impl {
    QString cnpjSH, token, cnpjCedente;
    bool tls = false;
    std::unique_ptr<httplib::Server> api, impressao;
    std::thread tApi, tImpressao;
    int portaApi = 0, portaImpressao = 0;
    mutable std::mutex mutex;
    QMap<QString, Registro> registros;
    QMap<QString, QString> situacoes, motivos;
    QMap<QString, Download> downloads;
    QStringList registrados;
    QMap<QString, QStringList> protocolos;
    int statusImpressao = 0;
    QList<FakePlugBoletoRequest> requests;

    bool Autorizado(const httplib::Request& req) const {
        auto h = [&](const char* n) { return QString::fromStdString(req.get_header_value(n)); };
        return h("Content-Type").startsWith(QLatin1String("application/json")) && h("cnpj-sh") == cnpjSH &&
               h("token-sh") == token && h("cnpj-cedente") == cnpjCedente;
    }
    FakePlugBoletoRequest Grava(const char* host, const httplib::Request& req) {
        FakePlugBoletoRequest r;
        r.host = QString::fromLatin1(host);
        r.method = QString::fromStdString(req.method);
        r.path = QString::fromStdString(req.path);
        const size_t q = req.target.find('?');
        if (q != std::string::npos) r.query = QString::fromStdString(req.target.substr(q + 1));
        for (const auto& h : req.headers)
            r.headers.append({QByteArray::fromStdString(h.first), QByteArray::fromStdString(h.second)});
        r.body = QByteArray::fromStdString(req.body);
        QStringDecoder d("windows-1252");
        r.texto = d.decode(r.body);
        std::lock_guard<std::mutex> l(mutex);
        requests.append(r);
        return r;
    }
    void Api(const httplib::Request& req, httplib::Response& res) {
        const FakePlugBoletoRequest r = Grava("api", req);
        if (!Autorizado(req)) return Responde(res, 401, R"({"_status":"erro","_mensagem":"nao autorizado"})");
        std::lock_guard<std::mutex> l(mutex);
        if (r.method == QLatin1String("POST") && r.path == QLatin1String("/api/v1/boletos/lote")) {
            const QJsonArray lista = QJsonDocument::fromJson(r.texto.toUtf8()).array();
            const QString nn = lista.at(0).toObject().value(QStringLiteral("TituloNossoNumero")).toString();
            switch (registros.value(nn, Registro::Id)) {
            case Registro::Id:
            case Registro::Criado: {
                const QString id = QStringLiteral("PB") + nn;
                registrados << id;
                QJsonObject sucesso{{QStringLiteral("idintegracao"), id}, {QStringLiteral("situacao"), QStringLiteral("SALVO")}};
                QJsonObject dados{{QStringLiteral("_sucesso"), QJsonArray{sucesso}}, {QStringLiteral("_falha"), QJsonArray()}};
                return Responde(res, registros.value(nn) == Registro::Criado ? 201 : 200,
                                Json(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                 {QStringLiteral("_dados"), dados}}));
            }
            case Registro::SucessoVazio: {
                QJsonObject erros{{QStringLiteral("TituloNossoNumero"), QStringLiteral("Já existe título com este número")}};
                QJsonObject falha{{QStringLiteral("_erro"), QJsonObject{{QStringLiteral("erros"), erros}}}};
                QJsonObject dados{{QStringLiteral("_sucesso"), QJsonArray()}, {QStringLiteral("_falha"), QJsonArray{falha}}};
                return Responde(res, 200, Json(QJsonObject{{QStringLiteral("_dados"), dados}}));
            }
            case Registro::Status400: return Responde(res, 400, R"({"_status":"erro","_mensagem":"Campos obrigatórios"})");
            case Registro::Status403: return Responde(res, 403, R"({"_status":"erro","_mensagem":"Conta inválida"})");
            case Registro::Status500: return Responde(res, 500, R"({"_status":"erro"})");
            case Registro::NaoJson: return Responde(res, 200, "<html>manutenção</html>", "text/html");
            }
        }
        if (r.method == QLatin1String("GET") && r.path == QLatin1String("/api/v1/boletos")) {
            const bool motivo = r.query.startsWith(QLatin1String("idIntegracao="));
            const QString valor = QUrl::fromPercentEncoding(r.query.section(QLatin1Char('='), 1).toUtf8());
            QJsonArray dados;
            for (const QString& id : valor.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (!registrados.contains(id)) continue;
                QJsonObject o{{QStringLiteral("idintegracao"), id},
                              {QStringLiteral("situacao"), motivos.contains(id) ? QStringLiteral("FALHA")
                                                                               : situacoes.value(id, QStringLiteral("EMITIDO"))}};
                if (motivo) o.insert(QStringLiteral("motivo"), motivos.value(id));
                dados.append(o);
            }
            return Responde(res, 200, Json(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                       {QStringLiteral("_dados"), dados}}));
        }
        if (r.method == QLatin1String("POST") && r.path == QLatin1String("/api/v1/boletos/impressao/lote")) {
            if (statusImpressao) return Responde(res, statusImpressao, R"({"_status":"erro"})");
            const QJsonObject pedido = QJsonDocument::fromJson(r.texto.toUtf8()).object();
            QStringList ids;
            for (const QJsonValue& v : pedido.value(QStringLiteral("Boletos")).toArray()) ids << v.toString();
            for (const QString& id : ids)
                if (motivos.contains(id))
                    return Responde(res, 200, R"({"_status":"erro","_dados":{"situacao":"FALHA"}})");
            const QString protocolo = QStringLiteral("P%1").arg(protocolos.size() + 1);
            protocolos[protocolo] = ids;
            return Responde(res, 200, Json(QJsonObject{{QStringLiteral("_status"), QStringLiteral("sucesso")},
                                                       {QStringLiteral("_dados"),
                                                        QJsonObject{{QStringLiteral("situacao"), QStringLiteral("PROCESSANDO")},
                                                                    {QStringLiteral("protocolo"), protocolo}}}}));
        }
        Responde(res, 404, QByteArray());
    }
    void Impressao(const httplib::Request& req, httplib::Response& res) {
        const FakePlugBoletoRequest r = Grava("impressao", req);
        if (!Autorizado(req)) return Responde(res, 401, QByteArray());
        const QString prefixo = QStringLiteral("/api/v1/boletos/impressao/lote/");
        std::lock_guard<std::mutex> l(mutex);
        const QString protocolo = r.path.startsWith(prefixo) ? r.path.mid(prefixo.size()) : QString();
        if (r.method != QLatin1String("GET") || !protocolos.contains(protocolo)) return Responde(res, 404, QByteArray());
        switch (downloads.value(protocolo, Download::Pdf)) {
        case Download::Pdf: return Responde(res, 200, PdfDe(protocolos.value(protocolo)), "application/pdf");
        case Download::NaoPdf: return Responde(res, 200, "<html>aguarde</html>", "text/html");
        case Download::SemResposta: return Responde(res, 200, QByteArray(), "application/pdf");
        }
    }
};

FakePlugBoleto::FakePlugBoleto(QString cnpjSH, QString token, QString cnpjCedente, const QString& certFile,
                               const QString& keyFile)
    : d(std::make_unique<Impl>()) {
    d->cnpjSH = std::move(cnpjSH);
    d->token = std::move(token);
    d->cnpjCedente = std::move(cnpjCedente);
    d->tls = !certFile.isEmpty();
    for (auto* s : {&d->api, &d->impressao}) {
        if (d->tls)
            *s = std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(), keyFile.toLocal8Bit().constData());
        else
            *s = std::make_unique<httplib::Server>();
        (*s)->set_keep_alive_max_count(1);
    }
    auto api = [this](const httplib::Request& q, httplib::Response& r) { d->Api(q, r); };
    auto imp = [this](const httplib::Request& q, httplib::Response& r) { d->Impressao(q, r); };
    d->api->Get(".*", api);
    d->api->Post(".*", api);
    d->impressao->Get(".*", imp);
    d->impressao->Post(".*", imp);
}

FakePlugBoleto::~FakePlugBoleto() { Stop(); }

bool FakePlugBoleto::Start(int portaApi, int portaImpressao) {
    auto liga = [](httplib::Server& s, int porta) {
        if (porta == 0) return s.bind_to_any_port("127.0.0.1");
        return s.bind_to_port("127.0.0.1", porta) ? porta : -1;
    };
    d->portaApi = liga(*d->api, portaApi);
    d->portaImpressao = liga(*d->impressao, portaImpressao);
    if (d->portaApi <= 0 || d->portaImpressao <= 0) return false;
    d->tApi = std::thread([this] { d->api->listen_after_bind(); });
    d->tImpressao = std::thread([this] { d->impressao->listen_after_bind(); });
    while (!d->api->is_running() || !d->impressao->is_running()) std::this_thread::yield();
    return true;
}

void FakePlugBoleto::Stop() {
    if (d->api) d->api->stop();
    if (d->impressao) d->impressao->stop();
    if (d->tApi.joinable()) d->tApi.join();
    if (d->tImpressao.joinable()) d->tImpressao.join();
}

int FakePlugBoleto::PortaApi() const { return d->portaApi; }
int FakePlugBoleto::PortaImpressao() const { return d->portaImpressao; }
QString FakePlugBoleto::UrlApi() const {
    return (d->tls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) + QString::number(d->portaApi);
}
QString FakePlugBoleto::UrlImpressao() const {
    return (d->tls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) +
           QString::number(d->portaImpressao);
}

void FakePlugBoleto::RegistroDe(const QString& nossoNumero, Registro r) {
    std::lock_guard<std::mutex> l(d->mutex);
    d->registros[nossoNumero] = r;
}
void FakePlugBoleto::SituacaoDe(const QString& id, const QString& situacao) {
    std::lock_guard<std::mutex> l(d->mutex);
    d->situacoes[id] = situacao;
}
void FakePlugBoleto::FalhaDe(const QString& id, const QString& motivo) {
    std::lock_guard<std::mutex> l(d->mutex);
    d->motivos[id] = motivo;
}
void FakePlugBoleto::StatusImpressao(int status) {
    std::lock_guard<std::mutex> l(d->mutex);
    d->statusImpressao = status;
}
void FakePlugBoleto::DownloadDe(const QString& protocolo, Download dl) {
    std::lock_guard<std::mutex> l(d->mutex);
    d->downloads[protocolo] = dl;
}
void FakePlugBoleto::Registra(const QString& id) {
    std::lock_guard<std::mutex> l(d->mutex);
    d->registrados << id;
}
QStringList FakePlugBoleto::Registrados() const {
    std::lock_guard<std::mutex> l(d->mutex);
    return d->registrados;
}
QMap<QString, QStringList> FakePlugBoleto::Protocolos() const {
    std::lock_guard<std::mutex> l(d->mutex);
    return d->protocolos;
}
QList<FakePlugBoletoRequest> FakePlugBoleto::Requests() const {
    std::lock_guard<std::mutex> l(d->mutex);
    return d->requests;
}
void FakePlugBoleto::ClearRequests() {
    std::lock_guard<std::mutex> l(d->mutex);
    d->requests.clear();
}

QByteArray FakePlugBoleto::PdfDe(const QStringList& ids) {
    // One page naming the ids; offsets computed so readers accept it.
    const QByteArray texto = "BT /F1 12 Tf 72 720 Td (Boletos " + ids.join(QLatin1Char(',')).toLatin1() + ") Tj ET";
    QList<QByteArray> objs = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(texto.size()) + " >>\nstream\n" + texto + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offs;
    for (int i = 0; i < objs.size(); ++i) {
        offs << static_cast<int>(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objs[i] + "\nendobj\n";
    }
    const int xref = static_cast<int>(pdf.size());
    pdf += "xref\n0 " + QByteArray::number(objs.size() + 1) + "\n0000000000 65535 f \n";
    for (int o : offs) pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objs.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace kaldo::test
