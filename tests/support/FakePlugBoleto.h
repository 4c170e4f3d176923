// The boleto-registration service on loopback (cpp-httplib): an API host
// (register, look up, request a print) and a print host (download), over
// plain HTTP or TLS with the tests' certificate. Every request is checked for
// the content type and the three credential headers (401 otherwise),
// recorded, and its body read as Windows-1252. Replies are scripted per
// our-number (registration), per id (look-up situation, failure reason) and
// per protocol (download).
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace kaldo::test {

struct FakePlugBoletoRequest {
    QString host;                  // "api" or "impressao"
    QString method, path, query;   // query: the raw text after '?'
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;   // as received
    QString texto;     // the body read as Windows-1252
    QByteArray Header(const QByteArray& name) const;
};

class FakePlugBoleto {
public:
    // How a registration of an our-number is answered.
    enum class Registro { Id, Criado, SucessoVazio, Status400, Status403, Status500, NaoJson };
    // How a download of a protocol is answered.
    enum class Download { Pdf, NaoPdf, SemResposta };

    // With a certificate and key: TLS on both hosts.
    FakePlugBoleto(QString cnpjSH, QString token, QString cnpjCedente, const QString& certFile = QString(),
                   const QString& keyFile = QString());
    ~FakePlugBoleto();
    FakePlugBoleto(const FakePlugBoleto&) = delete;
    FakePlugBoleto& operator=(const FakePlugBoleto&) = delete;

    bool Start(int portaApi = 0, int portaImpressao = 0);
    void Stop();
    int PortaApi() const;
    int PortaImpressao() const;
    QString UrlApi() const;        // "http(s)://127.0.0.1:PORT"
    QString UrlImpressao() const;

    // Registration: by default an id "PB" + the our-number (status 200).
    void RegistroDe(const QString& nossoNumero, Registro r);
    // Look-ups: registered ids are found with situation "EMITIDO" unless set.
    void SituacaoDe(const QString& id, const QString& situacao);
    // An id whose print request fails ("FALHA"), with the reason given back.
    void FalhaDe(const QString& id, const QString& motivo);
    // Every print request answered with this status instead.
    void StatusImpressao(int status);
    void DownloadDe(const QString& protocolo, Download d);
    // An id the service knows without a registration through it.
    void Registra(const QString& id);
    // Ids registered so far, in order (a title registered twice twice).
    QStringList Registrados() const;
    // Ids of each print request, per protocol given ("P1", "P2", ...).
    QMap<QString, QStringList> Protocolos() const;

    QList<FakePlugBoletoRequest> Requests() const;
    void ClearRequests();

    // The PDF the print host serves for these ids.
    static QByteArray PdfDe(const QStringList& ids);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kaldo::test
