// The traceability export: a loading's orders described as documents, stored
// and handed one at a time to the service's outside library.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace vcl {
class TRichEdit;
} // namespace vcl

namespace kaldo {

// The service's document types; fields in the order of their elements.
struct loteDesossa {
    QString inter;
};

struct caixa {
    int codigoArquivo = 2;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
    loteDesossa loteDesossa_;
    QString sifFrigorifico, numeroNota, palete;
    qint64 cnpjDestino = 0;
};

struct entrada {
    int codigoArquivo = 1;
    QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    int qtdeDentes = 0;
    QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
        razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade, municipioPropriedade, nirfPropriedade, latitudePropriedade, longitudePropriedade, CAR,
        codPropriedade, nfPropriedade, GTA, sifDesossa;
};

struct pedido {
    QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
    std::vector<entrada> entradas;
    std::vector<caixa> caixas;
};

struct romaneio {
    std::vector<pedido> pedidos;
};

// Exports a loading: each taking-part order built, stored (GravarXML) and
// sent in turn; any failure marks the loading "P", queues the failure notice
// and raises "Falha no envio do XML. Erro: ...". A non-empty first argument
// skips building the orders whose document is already stored.
void EnviaRomaneioSafeTrace(QString& xmlRomaneio, bool GravarXML, double sequencialRomaneio, double codigoEmpresa);

// A progress-log line: the colour, bold unless black, then shown at once.
void AdicionaLinhaLogSafeTrace(vcl::TRichEdit* log, const QString& linha, std::int32_t cor);

// The document object of one order of the loading (its one `pedido`).
romaneio GeraDadosSafeTrace(double sequencialPedido, double sequencialRomaneio);
void CarregaDadosSafeTrace(romaneio& objeto, double sequencialPedido, double sequencialRomaneio);

// Stores the loading's document and each order's; every statement committed.
void GravaXMLSafeTrace(const romaneio& objeto, double sequencialRomaneio);

// Reads the order's stored documents on the "SafeTrace" session and hands each
// to the library; the answers joined with ", " (empty: nothing stored).
QString EnviaXMLSafeTrace(const QString& url, const QString& usuario, const QString& senha, double sequencialPedido,
                          double sequencialRomaneio);

// The document's text: the object inside "Envelope"/"Body", the wrapper then
// cut, so a loading's document is the declaration and its "pedidos", an
// order's the declaration and its "pedido".
QString GeraXMLSafeTrace(const romaneio& objeto);
QString GeraXMLSafeTrace(const pedido& objeto);

// Loads DLLSafeTrace.so from the host's folder (by absolute path only), calls
// envioXML with the four texts in Windows-1252 and gives its answer, copied;
// the library is released in every case.
QString ChamaDLLSafeTrace(const QString& url, const QString& xml, const QString& usuario, const QString& senha);

// The loading's situation in its KALDO_VEN.SAFETRACE row (none: nothing);
// AtualizaEnvioSafeTrace also renews the send's date and user, and
// AtualizaSituacaoSafeTrace does so for "E" only. Neither commits.
void AtualizaEnvioSafeTrace(const QString& situacao, double sequencialRomaneio);
void AtualizaSituacaoSafeTrace(const QString& situacao, double sequencialRomaneio);

// Queues the failure notice from the template (a row of KALDO.NOTIFICACAO,
// committed); a failed insert shows its error and returns.
void GeraNotificacaoFalhaSafeTrace(const QString& destinatario, const QString& resposta, double codigoEmpresa,
                                   double idAutoTexto, double sequencialRomaneio);

} // namespace kaldo
