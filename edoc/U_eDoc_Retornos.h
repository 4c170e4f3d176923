// The document server's replies read on their text alone, without the centre
// form or the database: the consultation lines and their situation letters,
// the status and mode replies, the certificate notice and the error replies.
// The centre calls these and shows or stores what they read.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kaldo {

struct TRetornoManager {
    double id_documento = 0;
    QString protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento, codigoRetorno,
        descricaoRetorno, situacao, descricaoSituacao, eMailEnviado, destinatariosEmail, descricaoFormaEmissao,
        dataCancelamento, dataAutorizacao, numero_documento, serie_documento, protocoloCancelamento, xmlDestinatario,
        dataEncerramento, protocoloEncerramento, retorno_completo;
    bool EPEC = false;
};

struct TStatusNFCe {
    QString Ambiente, SitScan, SitSefaz;
    int Modo = 0;
};

// The reply's lines without their CR; blank lines left out.
QStringList LinhasResposta(const QString& resposta);

// An error reply holds "EXCEPTION" in any case.
bool RespostaComExcecao(const QString& retorno);
// The text of an error reply: its class (after the first delimiter, up to
// the next), a blank and the rest.
QString MensagemExcecao(const QString& retorno, const QString& delimitador);
// What a mode change answered: the text after the first delimiter, trimmed.
QString MensagemModo(const QString& retorno, const QString& delimitador);

// The access key of a consultation line (its second field); empty when the
// line has fewer than three fields.
QString ChaveLinhaConsulta(const QString& linha, const QString& delimitador);

// Which tab asked: the MDF-e lines end with the closing fields, the CT-e ones
// carry a "</cteProc>" XML, the others a "</nfeProc>" one.
enum class TAbaConsulta { NFe, CTe, MDFe };
// Reads a consultation line into `retorno` (all but the situation's
// description, which the database gives). A line with fewer fields than asked
// for is refused with an Exception naming the first missing field; `retorno`
// is then left as it was.
void LerLinhaConsulta(const QString& linha, const QString& delimitador, TAbaConsulta aba, TRetornoManager& retorno);

// The NF-e status reply: environment, mode word, SCAN and SEFAZ situations.
struct TStatusServico {
    QString ambiente, modo, scan, sefaz;
};
TStatusServico LerStatusNFe(const QString& retorno);
// The same reply as the NFC-e reads it, the mode as its number.
TStatusNFCe LerStatusNFCe(const QString& retorno, TStatusNFCe status = TStatusNFCe());
// The CT-e status reply; `modo` is the index of the emission mode list
// (Normal, FS-DA, SVC-RS, SVC-SP), -1 when the reply names none.
struct TStatusCTe {
    QString ambiente;
    int modo = -1;
    QString scan, sefaz;
};
TStatusCTe LerStatusCTe(const QString& retorno);

// The notice of an expired certificate: the 43 characters from "CERTIFICADO
// VENCIDO EM" (any case); empty when the reply has none.
QString AvisoCertificadoVencido(const QString& retorno);
// The CT-e mode settings: nothing when the server is not in FS-DA; otherwise
// the environment digit after "AMBIENTE=" (empty when there is none).
std::optional<QString> AmbienteContingenciaCTe(const QString& retorno);
// The value of the "NumeroAutomatico" line of a settings reply (name in any
// case); empty when absent.
QString NumeroAutomaticoResposta(const QString& retorno);
// The XML of a consultation reply: from its tenth character up to and with
// `fim` (the rest when `fim` is missing).
QString XmlDaResposta(const QString& retorno, const QString& fim);

} // namespace kaldo
