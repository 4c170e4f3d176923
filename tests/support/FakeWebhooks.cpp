/*
 * Answers a JSON document posted to one service path, checking the credentials first, then the
 * document, and only then giving the configured reply. The received documents are not stored here
 * but picked from the peer's request log when asked for.
 */
#include "tests/support/FakeWebhooks.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kaldo::test {

namespace {
const char* kPadrao = R"({"status":"OK","message":"Reclassificação recebida"})";
}

FakeWebhooks::FakeWebhooks(QString usuario, QString senha) : usuario_(std::move(usuario)), senha_(std::move(senha)) {
    Responde(200, kPadrao);
}

void FakeWebhooks::Responde(int status, const QByteArray& body) {
    // The handler holds copies of the credentials, status and body, so changing the answer means
    // registering the path again.
    const QString u = usuario_, s = senha_;
    peer.Route(QStringLiteral("POST"), QLatin1Char('/') + QLatin1String(kServico),
               [u, s, status, body](const FakeRestRequest& r) {
                   QString usuario, senha;
                   if (!r.BasicCredentials(usuario, senha) || usuario != u || senha != s)
                       return FakeRestReply{401, R"({"status":"Erro","message":"Credenciais inválidas"})",
                                            "application/json", false};
                   QJsonParseError erro;
                   const QJsonDocument d = QJsonDocument::fromJson(r.body, &erro);
                   // Valid JSON that is not an object, such as an array, also gets 400, whatever
                   // answer was configured.
                   if (erro.error != QJsonParseError::NoError || !d.isObject())
                       return FakeRestReply{400, R"({"status":"Erro","message":"Documento inválido"})",
                                            "application/json", false};
                   return FakeRestReply{status, body, "application/json", false};
               });
}

QStringList FakeWebhooks::Documentos() const {
    QStringList docs;
    for (const FakeRestRequest& r : peer.Requests()) {
        QString usuario, senha;
        // Only path and credentials are tested, so a document answered with 400 or a configured
        // error is listed too.
        if (r.method == QLatin1String("POST") && r.path == QLatin1Char('/') + QLatin1String(kServico) &&
            r.BasicCredentials(usuario, senha) && usuario == usuario_ && senha == senha_)
            docs << r.Text();
    }
    return docs;
}

} // namespace kaldo::test
