// The point-of-sale side of the centre: its connection kind, log origin,
// document kind and the coupon through the send; the readers and writers
// that need neither the form nor the database.
#pragma once

#include "edoc/U_eDoc_Retornos.h"

#include <QString>
#include <QStringList>

namespace vcl {
class TCustomRichEdit;
}

namespace kaldo {

enum TTipoConexao { tcBDE, tcDBE };
enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// One coupon through the send: its tx2 lines and key.
struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso, situacao, descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};

// The NFC-e status reply: environment, mode (0 Normal, 1 FS-DA, 2 DPEC,
// 3 SCAN; another word keeps `status.Modo`), SCAN and SEFAZ situations. The
// mode text ends at the first "NORMAL="; four characters after "SCAN=" and
// after the following "NORMAL=" are skipped.
TStatusNFCe LerStatusNFCePDV(const QString& retorno, TStatusNFCe status = TStatusNFCe());

// The coupon's stored log: the memo as RTF (a fixed colour table of black,
// red and green and the rest as the nearest of them; bold; one paragraph per
// line; text outside ASCII as \u escapes).
QString RtfDoMemo(const vcl::TCustomRichEdit& memo);
// A stored RTF document with the memo's paragraphs added before its closing
// brace (the memo's whole document when nothing is stored).
QString RtfAcrescentaMemo(const QString& rtf, const vcl::TCustomRichEdit& memo);
// One paragraph of a stored log as the writer wrote it.
struct TLinhaRtf {
    QString texto;
    int cor = 0;   // index in the colour table: 1 black, 2 red, 3 green
    bool negrito = false;
};
QList<TLinhaRtf> LinhasRtf(const QString& rtf);

// A consultation line in the field order of lerRetornoNFCe (nprotenvio,
// chave, cstat, xmotivo, situacao, envemail, email, dtCancelamento,
// dtAutorizacao, nnf, serie, nprotcanc, xmldestinatario) from a line that
// holds `campos` (the request's list), the missing fields empty.
QString LinhaNFCeNaOrdemDaLeitura(const QString& linha, const QString& delimitador, const QString& campos);

// The accents of a text replaced (the SAT client's rule): the small and
// capital vowels with accent, cedilla or diaeresis become their base letters,
// "º" and "ª" a point.
QString ReplaceCaracteres(const QString& valor);

// A returned XML freed of its CDATA wrapper: when the upper-cased text holds
// "<![CDATA[<", its first nine characters go, then the first
// "\\linedelimiter]]>" and the first "]]>".
QString limparCDATA(const QString& xml);

// A stored or returned access key checked before it names a file or goes into
// a request: exactly 44 digits, else "Chave de Acesso deve possuir 44 dígitos".
const QString& ChaveNFCeConferida(const QString& chave);
// The checked key percent-encoded for the server's query (its filter).
QString ChaveNFCeNaConsulta(const QString& chave);

} // namespace kaldo
