// The point of sale's send of one coupon as NFC-e (or NF-e model 55), its
// consultation, resolve and discard, the situation writes of the coupon and
// the print after an authorisation.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_Global_Library.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Arquivos.h"
#include "platform/db/db.h"
#include "platform/net/Download.h"
#include "platform/net/net.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"


namespace kaldo {

using namespace vcl;

namespace {

// Sends one coupon to the document server and carries the answer back into the coupon's row. A
// send marks the row as in processing, builds and posts the text, consults the key, turns the
// reply into a TRetornoManager and lets tratarSituacaoNFCe write the resulting situation;
// resolving joins the same path after its own request. The situation writers commit at once, so
// the row tells how far an interrupted send got. Q_NFCe, opened by EnviarNFCe, is shared with the
// transmitters, and exceptionStandBy keeps whether the last NFC-e send or resolve failed with a
// standby error.
const char* kTracos = "----------------------------------------";
// The order is a contract with lerRetornoNFCe, which reads by position. The XML stays last because
// the reader gives it everything that remains, delimiters included.
const char* kCamposNFCe =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";
// The point-of-sale NF-e's follow-up asks for these (no cstat).
const char* kCamposNFePDV =
    "nprotenvio,chave,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";

QString Segmento(TTipoEnvioNFCe t) { return t == teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe"); }
QString Palavra(TTipoEnvioNFCe t) { return t == teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }
// Name of the server's view to query; it must agree with the path segment chosen by Segmento for
// the same type.
QString Visao(TTipoEnvioNFCe t) { return t == teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe"); }

// Colours what is logged next, so callers set it before the line and go back to black afterwards.
// A send without a memo passes through here unharmed.
void Cor(TCustomRichEdit* m, TColor c, bool negrito) {
    if (!m) return;
    m->SelAttributes()->SetColor(c);
    m->SelAttributes()->SetStyle(negrito ? TFontStyles() << fsBold : TFontStyles());
}

// The second field of a consultation reply.
QString SegundoCampo(const QString& linha, const QString& delimitador) {
    // The key is the second field in both field lists, so this works on either reply before any
    // reordering. With "|" as the delimiter, "12|345|100" gives "345"; a text without a delimiter
    // gives an empty string.
    const qsizetype p = linha.indexOf(delimitador);
    if (p < 0) return QString();
    const QString resto = linha.mid(p + delimitador.size());
    const qsizetype q = resto.indexOf(delimitador);
    return q < 0 ? resto : resto.left(q);
}

bool ContemSemCaixa(const QString& texto, const QString& parte) { return texto.contains(parte, Qt::CaseInsensitive); }

} // namespace

// The two tables are parallel: the character at a position in the first becomes the one at that
// position in the second, so an addition must go into both at the same place. "Rejeição nº 5"
// becomes "Rejeicao n. 5"; characters outside the table stay as they are.
QString ReplaceCaracteres(const QString& valor) {
    static const QString de = QStringLiteral("áçéíóúàèìòùâêîôûãõëüÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
    static const QString para = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
    QString s = valor;
    for (QChar& c : s) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0) c = para[i];
    }
    return s;
}

// ---------------------------------------------------------------- situation writers
namespace {

// Common body of the situation writers: one statement, its parameters bound by name, then a
// commit. A failure is raised again with the writer's own text in front, while EAbort passes
// untouched so that a silent abort does not turn into an error message.
void BlocoCupom(const QString& banco, const QString& sql, const QList<QPair<QString, Variant>>& params, const QString& erro) {
    try {
        TQuery q;
        q.SetDatabaseName(banco);
        q.SQL().SetText(sql);
        for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
        q.ExecSQL();
        // The block's COMMIT: it also commits what the connection had pending.
        DatabaseByName(banco)->CommitPoint();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(erro + e.Message());
    }
}

} // namespace

// Writes 'A' whatever situation the record holds; the denied case relies on this and corrects the
// letter afterwards. The record's id_documento must already be set, since it selects the row.
void TF_eDoc::setarCupomAutorizado(const TRetornoManager& retorno) {
    const QString erro = QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ");
    // The date is read inside the writer's block: a malformed one fails with
    // the writer's message.
    TDateTime data = Now();
    try {
        // A blank date keeps the local clock's time set above. A filled one must be readable by
        // StrToDateTime.
        if (!retorno.dataAutorizacao.trimmed().isEmpty()) data = StrToDateTime(retorno.dataAutorizacao.trimmed());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(erro + e.Message());
    }
    // Stands outside the try because BlocoCupom adds the same prefix itself; inside, the message
    // would carry it twice.
    BlocoCupom(bancoNFCe(), QStringLiteral(R"(UPDATE KALDO_PDV.CUPOM
   SET SITUACAO = :SITUACAO,
       NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO,
       DATA_AUTORIZACAO = CAST(:DATA_AUTORIZACAO AS timestamp(0)),
       CHAVE_ACESSO = :CHAVE_ACESSO
 WHERE ID_CUPOM = :ID_CUPOM)"),
               {{QStringLiteral("SITUACAO"), QStringLiteral("A")},
                {QStringLiteral("NUMERO_PROTOCOLO"), retorno.protocolo},
                {QStringLiteral("DATA_AUTORIZACAO"), FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), data)},
                {QStringLiteral("CHAVE_ACESSO"), retorno.chaveAcesso},
                {QStringLiteral("ID_CUPOM"), retorno.id_documento}},
               erro);
}

// Changes the letter alone. The protocol, date and key of a denied coupon come from
// setarCupomAutorizado, which tratarSituacaoNFCe calls first.
void TF_eDoc::setarCupomDenegado(double idCupom) {
    BlocoCupom(bancoNFCe(), QStringLiteral("UPDATE KALDO_PDV.CUPOM SET SITUACAO = 'G' WHERE ID_CUPOM = :ID_CUPOM"),
               {{QStringLiteral("ID_CUPOM"), idCupom}}, QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
}

// Puts the coupon back to 'D', the one situation validarSituacaoCupom accepts for a new send.
void TF_eDoc::setarCupomDigitacao(double idCupom) {
    BlocoCupom(bancoNFCe(), QStringLiteral("UPDATE KALDO_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = :ID_CUPOM"),
               {{QStringLiteral("ID_CUPOM"), idCupom}}, QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

// Committed before the coupon is posted. If the send is cut off, the row stays at 'P', which bars
// a second send and leaves the coupon to be resolved.
void TF_eDoc::setarCupomProcessamento(double idCupom) {
    BlocoCupom(bancoNFCe(), QStringLiteral("UPDATE KALDO_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = :ID_CUPOM"),
               {{QStringLiteral("ID_CUPOM"), idCupom}},
               QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

// Makes no commit of its own, unlike the situation writers. Both transmitters first put the
// complete lot in the record, header lines included, so the stored text matches what is posted.
void TF_eDoc::gravarTx2Cupom(const TNFCe& rNFCe) {
    try {
        TQuery q;
        q.SetDatabaseName(bancoNFCe());
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_PDV.CUPOM SET TXT2 = :PTXT2 WHERE ID_CUPOM = :PID_CUPOM"));
        q.ParamByName(QStringLiteral("PTXT2")).SetAsString(rNFCe.NFCe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("PID_CUPOM")).SetAsFloat(rNFCe.id_NFCe);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // The stored text is a copy for the user; the send goes on without it.
    }
}

// Each model draws from its own sequence. A PostgreSQL sequence does not take a number back on
// rollback, so tills sending at once get different numbers and a failed send leaves a gap.
double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    q.SQL().SetText(TipoEnvio == teNFCE ? QStringLiteral("SELECT nextval('KALDO_PDV.SQ_NUMERO_LOTE_NFCE') LOTE")
                                        : QStringLiteral("SELECT nextval('KALDO_PDV.SQ_NUMERO_LOTE_NFE') LOTE"));
    q.Open();
    return q.Fields().Fields(0)->AsFloat();
}

// A failure here ends in a warning and leaves descricao as it was: the text is for display, and
// the reply being read is still valid without it.
void TF_eDoc::buscarDescricaoSituacaoNFCe(const QString& situacao, QString& descricao) {
    try {
        TQuery q;
        q.SetDatabaseName(bancoNFCe());
        q.SQL().SetText(QStringLiteral("SELECT substr(KALDO_PDV.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO"));
        q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
        q.Open();
        descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + e.Message(), mtWarning, mbOKOnly);
    }
}

// ---------------------------------------------------------------- reading replies
void TF_eDoc::lerRetornoNFCe(const QString& linha, TRetornoManager& retorno, double idCupom) {
    retorno.id_documento = idCupom;
    QString resto = linha;
    // Takes the next field off the front of resto. Once the line is used up it gives empty
    // strings, so a short reply leaves the later fields empty instead of failing. The calls below
    // must keep the order of kCamposNFCe.
    auto proximo = [&]() {
        const qsizetype p = resto.indexOf(delimitador);
        QString v = p < 0 ? resto : resto.left(p);
        resto = p < 0 ? QString() : resto.mid(p + delimitador.size());
        return v;
    };
    retorno.protocolo = proximo();
    retorno.chaveAcesso = proximo();
    // The last character of the access key is its check digit.
    retorno.digitoChaveAcesso = retorno.chaveAcesso.right(1);
    retorno.codigoRetorno = proximo();
    retorno.descricaoRetorno = proximo();
    retorno.situacao = proximo();
    retorno.eMailEnviado = proximo();
    retorno.destinatariosEmail = proximo();
    retorno.dataCancelamento = proximo();
    retorno.dataAutorizacao = proximo();
    retorno.numero_documento = proximo();
    retorno.serie_documento = proximo();
    retorno.protocoloCancelamento = proximo();
    // A reply without XML leaves the record's earlier XML in place, which matters when the same
    // record is read into twice.
    if (!resto.trimmed().isEmpty()) retorno.xmlDestinatario = resto;
    const QString s = retorno.situacao;
    // Turns the server's words into the letters stored in the coupon's row. A word without a
    // match, such as "REGISTRADA" or "ENVIADA", stays whole, and the code after this reader
    // compares it in that form.
    if (s.compare(QLatin1String("AUTORIZADA"), Qt::CaseInsensitive) == 0) retorno.situacao = QStringLiteral("A");
    else if (s.compare(QLatin1String("CANCELADA"), Qt::CaseInsensitive) == 0) retorno.situacao = QStringLiteral("C");
    else if (s.compare(QLatin1String("DENEGADA"), Qt::CaseInsensitive) == 0) retorno.situacao = QStringLiteral("G");
    else if (s.compare(QLatin1String("REJEITADA"), Qt::CaseInsensitive) == 0 ||
             s.compare(QLatin1String("INUTILIZADA"), Qt::CaseInsensitive) == 0)
        retorno.situacao = QStringLiteral("D");
    // Messages that leave the outcome open. The comparison ignores case but not accents, hence
    // both spellings of the "NAO CONSTA" text; the accented one is also why the list is read as
    // UTF-8.
    static const char* processamento[] = {"INDEVIDO", "EXISTE NFe JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE",
                                          "INVALIDCONTENTTYPE", "OPERATION TIMED OUT",
                                          "NAO CONSTA NA BASE DE DADOS DA SEFAZ", "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                                          "ENVIADA", "ENVIADO"};
    bool p = false;
    for (const char* m : processamento)
        if (ContemSemCaixa(retorno.descricaoRetorno, QString::fromUtf8(m))) p = true;
    // A message containing "NULL" counts as processing unless the situation begins with A, C or G:
    // "ENVIADA" with "null" becomes "P", while "A" with "null" stays "A".
    const QString primeira = retorno.situacao.left(1).toUpper();
    if (!p && ContemSemCaixa(retorno.descricaoRetorno, QStringLiteral("NULL")) &&
        !(primeira == QLatin1String("A") || primeira == QLatin1String("C") || primeira == QLatin1String("G")))
        p = true;
    // Applied after the letters, so the message outweighs the word: "REJEITADA" with "Duplicidade
    // de NF-e" is first "D" and ends as "P". Were it left at "D", tratarSituacaoNFCe would discard
    // the document.
    if (p) retorno.situacao = QStringLiteral("P");
    // Looked up last, when the letter is final. An empty situation asks nothing of the database.
    if (!retorno.situacao.isEmpty()) buscarDescricaoSituacaoNFCe(retorno.situacao, retorno.descricaoSituacao);
}

void TF_eDoc::lerRetornoDocumentoPDV(const QString& chave, const QString& linha, TRetornoManager& retorno,
                                     const QString& modo, TTipoEnvioNFCe tipo, double idCupom) {
    Q_UNUSED(chave);
    try {
        // The mode's marks are sought in the whole reply in capitals, before it is cut. A mode
        // that matches none of the names below leaves casou false, and the reply stands as
        // lerRetornoNFCe read it.
        const QString L = linha.toUpper();
        bool casou = false;
        // The mode is compared letter by letter with the description of the emission form, so
        // "FS-DA" and "FSDA" are two modes: the first needs its marks in the reply, the second
        // matches without any.
        if (modo == QLatin1String("FS-DA")) casou = L.contains(QLatin1String("REGISTRADA")) && L.contains(QLatin1String("999"));
        else if (modo == QLatin1String("DPEC"))
            casou = L.contains(QLatin1String("DPEC")) && L.contains(QLatin1String("124")) && L.contains(QLatin1String("RECEBIDO"));
        else if (modo == QLatin1String("OFFLINE")) casou = L.contains(QLatin1String("REGISTRADA"));
        else if (modo == QLatin1String("FSDA") || modo == QLatin1String("Contingencia Offline")) casou = true;
        // Has to come before the contingency values, because it fills the same fields and would
        // overwrite them.
        lerRetornoNFCe(linha, retorno, idCupom);
        retorno.id_documento = idCupom;
        if (casou) {
            if (modo == QLatin1String("FS-DA")) retorno.codigoRetorno = QStringLiteral("999");
            else if (modo == QLatin1String("DPEC")) retorno.codigoRetorno = QStringLiteral("124");
            else if (modo == QLatin1String("OFFLINE")) {
                // "R" makes tratarSituacaoNFCe return the row to 'D', while the transmitter takes
                // it as an accepted contingency and prints. An OFFLINE coupon found as registered
                // therefore ends printed and ready for a later send.
                retorno.situacao = QStringLiteral("R");
                retorno.descricaoSituacao = QStringLiteral("Em Digitação");
            } else if (retorno.situacao != QLatin1String("REGISTRADA")) {
                retorno.situacao = QStringLiteral("P");
                retorno.descricaoSituacao = QStringLiteral("Processamento");
            }
            // Replaces the server's message, so the log shows for instance "NFCe emitida em
            // Contingência OFFLINE".
            retorno.descricaoRetorno = (tipo == TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                      : QStringLiteral("NFCe emitida em Contingência ")) +
                                       modo;
            retorno.descricaoFormaEmissao = modo;
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") + e.Message());
    }
}

void TF_eDoc::consultarNFCePorChave(const QString& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& retorno,
                                    double idCupom) {
    // Asks for one line at most and writes nothing to the coupon's row. The reply is not passed to
    // validaException here; what the caller gets is whatever the fields could be read as.
    const QString resposta = requisitarGet(QStringLiteral("/DorivezOZUZud/") + Segmento(TipoEnvio) +
                                           QStringLiteral("/consulta?limite=1&Campos=") + QLatin1String(kCamposNFCe) +
                                           QStringLiteral("&Visao=") + Visao(TipoEnvio) + QStringLiteral("&Filtro=chave=") + ChaveNFCeNaConsulta(chave));
    lerRetornoNFCe(resposta, retorno, idCupom);
    // The fixed texts are put in after the reading, so they have no part in the choice of
    // situation, which was made on the server's own message. Code 150 has a separate wording for
    // the NFC-e; for the other types both codes share one.
    if (retorno.codigoRetorno == QLatin1String("100") || retorno.codigoRetorno == QLatin1String("150")) {
        if (TipoEnvio != teNFCE) retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (retorno.codigoRetorno == QLatin1String("100")) retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
        else retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
    }
}

// Writes the coupon's row according to the situation read and needs id_documento filled in, as
// lerRetornoNFCe does. A situation outside these cases, such as "C", writes nothing.
void TF_eDoc::tratarSituacaoNFCe(TRetornoManager& retorno, TCustomRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
    const QString s = retorno.situacao;
    if (s == QLatin1String("A")) setarCupomAutorizado(retorno);
    else if (s == QLatin1String("G")) {
        // Two writers in this order: the first stores protocol, date and key but sets 'A', the
        // second turns the letter into 'G'. Swapped, a denied coupon would end as authorised.
        setarCupomAutorizado(retorno);
        setarCupomDenegado(retorno.id_documento);
    } else if (s == QLatin1String("P")) setarCupomProcessamento(retorno.id_documento);
    else if (s == QLatin1String("D")) {
        // The discard goes first: if it raises, the reset to 'D' below is not reached, and during
        // a send the coupon stays at 'P'.
        DescartarNFCe(retorno.id_documento, retorno.chaveAcesso, mmFita, TipoEnvio);
        setarCupomDigitacao(retorno.id_documento);
    } else if (s == QLatin1String("R") || s == QLatin1String("ENVIADA") || s == QLatin1String("RECEBIDA") ||
               s == QLatin1String("REGISTRADA") || s.isEmpty())
        setarCupomDigitacao(retorno.id_documento);
}

// Reads the open query it is given; operacao is "E" for sending, which needs 'D', or "R" for
// resolving, which needs 'P'. The tests do not stop at the first failure, so a send with a wrong
// situation and no contingency reason shows two warnings.
bool TF_eDoc::validarSituacaoCupom(TQuery* cupom, const QString& operacao, const TFormaEmissao& forma) {
    bool ok = true;
    const QString situacao = cupom->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    if (operacao == QLatin1String("E") && situacao != QLatin1String("D")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."),
                   mtWarning, mbOKOnly);
        ok = false;
    }
    if (operacao == QLatin1String("R") && situacao != QLatin1String("P")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso tenha NFCe em Digitação."),
                   mtWarning, mbOKOnly);
        ok = false;
    }
    // Emission code 1 is the one form that needs no reason; every other code counts as
    // contingency.
    if (operacao == QLatin1String("E") && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOKOnly);
        ok = false;
    }
    return ok;
}

// ---------------------------------------------------------------- send
bool TF_eDoc::EnviarNFCe(double idCupom, TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                         TTipoEnvioNFCe TipoEnvio) {
    // This query stays open for the whole send: the transmitters read the stored access key from
    // it. It is closed first because its connection and parameter change.
    Q_NFCe->Close();
    Q_NFCe->SetDatabaseName(bancoNFCe());
    Q_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom);
    Q_NFCe->Open();
    // The chosen emission form is stored only for a coupon whose ID_TRANSMITIDO is null or zero;
    // for any other the condition matches no row and the old form stays.
    if (Q_NFCe->FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE"))->AsInteger() != FormaEmissaoSelecionada.codigo) {
        TQuery q;
        q.SetDatabaseName(bancoNFCe());
        q.SQL().SetText(QStringLiteral(R"(UPDATE KALDO_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :TIPO_EMISSAO_NFCE
 WHERE ID_CUPOM = :ID_CUPOM AND COALESCE(ID_TRANSMITIDO, 0) = 0)"));
        q.ParamByName(QStringLiteral("TIPO_EMISSAO_NFCE")).SetAsInteger(FormaEmissaoSelecionada.codigo);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
    }
    atualizarDataEmissaoCupom(idCupom);
    if (!validarSituacaoCupom(Q_NFCe, QStringLiteral("E"), FormaEmissaoSelecionada)) return false;
    TRetornoManager retorno;
    if (TipoEnvio == TeNFE) enviarNFePDV(mmFita, FormaEmissaoSelecionada, retorno, TipoEnvio, idCupom);
    else if (TipoEnvio == teNFCE) transmitirNFCe(mmFita, FormaEmissaoSelecionada, retorno, TipoEnvio, idCupom);
    // The transmitters turn the errors of a send into text in descricaoRetorno instead of raising
    // them, so the text has to be inspected here.
    if (retorno.descricaoRetorno.contains(QLatin1String("Exception"))) return false;
    // Read again from the table, because the writers changed the row after Q_NFCe was opened.
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    q.SQL().SetText(QStringLiteral("SELECT SITUACAO FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    const QString s = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    // An authorised or denied coupon counts as a finished send. With another letter the form
    // decides: left at 'P' under code 1 the result is false, while under any other code it is
    // true.
    if (s == QLatin1String("A") || s == QLatin1String("G")) return true;
    return FormaEmissaoSelecionada.codigo != 1;
}

// Works on a record of its own and copies it to the caller at the end, so retorno holds either the
// reply as read or the text of the error that stopped the send.
void TF_eDoc::transmitirNFCe(TCustomRichEdit* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno,
                             TTipoEnvioNFCe TipoEnvio, double idCupom) {
    TRetornoManager r;
    auto log = [&](const QString& s) { RegistrarLogNFCe(s, mmFita, idCupom); };
    // The outcome of this send, not of an earlier one.
    exceptionStandBy = false;
    try {
        QString numeracao;
        numeracaoAutomaticaServidor(QStringLiteral("NFCE"), numeracao);
        // Refused before the lot number is drawn and before the row is marked, so the coupon keeps
        // its situation.
        if (numeracao == QLatin1String("1"))
            throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r      automática ativa no ManagerEdoc."));
        // These header lines must stand in front of the coupon's text, which is appended to them
        // later.
        QStringList lote{QStringLiteral("Formato=tx2"),
                         QStringLiteral("NumLote=") + FloatToStr(GerarNFCeNumeroLote(teNFCE))};
        log(QString());
        log(QLatin1String(kTracos));
        log(QStringLiteral("Início do Envio da NFCe a SEFAZ"));
        log(QStringLiteral(" "));
        // From here on the row says 'P' and an error does not take it back: whether the server
        // received the coupon may be unknown, and resolving is the way to find out.
        setarCupomProcessamento(idCupom);
        TNFCe nfce;
        nfce.id_NFCe = idCupom;
        nfce.TipoEnvio = TipoEnvio;
        gerarTx2NFCe(nfce, mmFita);
        lote += nfce.NFCe;
        const QString chaveCupom = Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        // Checked before the send: the stored key goes into the consult's filter.
        const QString filtroChave = chaveCupom.isEmpty() ? QString() : ChaveNFCeNaConsulta(chaveCupom);
        if (!chaveCupom.isEmpty()) {
            // The 35th character of an access key is the emission type, hence index 34. A key
            // shorter than that counts as "0". A stored key with 9 there, sent now under code 1,
            // adds the ignorarmodo line; with code 9 again it does not.
            const QString digito = chaveCupom.size() >= 35 ? chaveCupom.mid(34, 1) : QStringLiteral("0");
            if (digito == QLatin1String("9") && QString::number(forma.codigo) != QLatin1String("9"))
                lote << QStringLiteral("ignorarmodo=true");
        }
        // The record gets the full lot, so the stored copy also has the header lines and the
        // ignorarmodo line.
        nfce.NFCe = lote;
        gravarTx2Cupom(nfce);
        log(QStringLiteral("   Enviando arquivo..."));
        log(QStringLiteral("   Aguardando retorno da SEFAZ..."));
        // The reply is kept aside, not judged yet: the consultation below says what became of the
        // coupon, and the row must be updated from it even if this reply carries an error.
        const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/nfce/envia"),
                                                {{QStringLiteral("arquivo"), CodificaBase64(lote.join(QStringLiteral("\r\n")))}});
        const QString consulta = requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/consulta?&Campos=") + QLatin1String(kCamposNFCe) +
                                               QStringLiteral("&Visao=TspdNFCe&Filtro=chave=") + filtroChave +
                                               QStringLiteral("&Ordem=handle desc"));
        // Taken from the consultation's own line, and used below as the key to print.
        nfce.chave_acesso = SegundoCampo(consulta, delimitador);
        log(QStringLiteral("   Processando retorno da SEFAZ..."));
        lerRetornoDocumentoPDV(nfce.chave_acesso, consulta, r, forma.descricao, TipoEnvio, idCupom);
        GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
        // Runs before the reply to the post is examined, so the situation is already in the row
        // when that check raises.
        tratarSituacaoNFCe(r, mmFita, TipoEnvio);
        // An unauthorised coupon with an error in the reply leaves for the handler below, which
        // logs it in red. Authorisation outweighs such an error, so the coupon goes on to be
        // printed.
        if (r.situacao != QLatin1String("A")) validaException(resposta);
        else validaExceptionSemRetornarExcecao(resposta);
        // "R" comes from the OFFLINE mode; the two words are situations that lerRetornoNFCe left
        // untranslated. They lead to printing only when the emission code is not 1.
        const bool aceitaContingencia = r.situacao == QLatin1String("R") || r.situacao == QLatin1String("ENVIADA") ||
                                        r.situacao == QLatin1String("REGISTRADA");
        if (r.situacao == QLatin1String("A")) {
            Cor(mmFita, clGreen, true);
            log(QStringLiteral("   Autorizado o uso da NFCe"));
            ImprimirNFe_NFCeManagerEdoc(QString(), nfce.chave_acesso, teNFCE, QStringLiteral("I"));
        } else if (forma.codigo == 1) {
            Cor(mmFita, clRed, true);
            // Under code 1 a coupon that was not authorised is reported and not printed, even when
            // the server says it was sent or registered.
            log(QStringLiteral("   ") + r.descricaoRetorno);
        } else if (aceitaContingencia) {
            Cor(mmFita, clGreen, true);
            log(QStringLiteral("   ") + r.descricaoRetorno);
            ImprimirNFe_NFCeManagerEdoc(QString(), nfce.chave_acesso, teNFCE, QStringLiteral("I"));
        } else {
            Cor(mmFita, clRed, true);
            log(QStringLiteral("   ") + r.descricaoRetorno);
        }
        Cor(mmFita, clBlack, false);
    } catch (const EAbort& e) {
        // The text's own refusal already went to the centre's log in red.
        r.descricaoRetorno = e.Message();
    } catch (const Exception& e) {
        Cor(mmFita, clRed, true);
        // A log that fails must not hide the original error, whose text is copied to the record
        // right after.
        try {
            log(QStringLiteral("   ") + e.Message());
        } catch (const Exception&) {
        }
        r.descricaoRetorno = e.Message();
        // Compared in capitals, so "EspdManNFCeStandByException" is found however it is written.
        // Any other error leaves the flag false.
        exceptionStandBy = e.Message().toUpper().contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION"));
    }
    Cor(mmFita, clBlack, false);
    log(QStringLiteral(" "));
    log(QStringLiteral("Término do Envio da NFCe a SEFAZ"));
    log(QLatin1String(kTracos));
    // Reached after success and after a handled error alike; EnviarNFCe judges the send by this
    // record and then by the row.
    retorno = r;
}

// Follows the steps of transmitirNFCe on the nfe address, with another field list. The reply read
// stays local: the caller's record receives just the text of a failure, and EnviarNFCe takes the
// result from the coupon's row.
void TF_eDoc::enviarNFePDV(TCustomRichEdit* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno,
                           TTipoEnvioNFCe TipoEnvio, double idCupom) {
    auto log = [&](const QString& s) { RegistrarLogNFCe(s, mmFita, idCupom); };
    try {
        RichProgresso->Lines()->Clear();
        QString numeracao;
        numeracaoAutomaticaServidor(QStringLiteral("NFE"), numeracao);
        if (numeracao == QLatin1String("1"))
            throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no ManagerEdoc."));
        QStringList lote{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=") + FloatToStr(GerarNFCeNumeroLote(TeNFE))};
        log(QLatin1String(kTracos));
        log(QStringLiteral("Início do Envio da NFe a SEFAZ"));
        log(QStringLiteral(" "));
        // Drawn lot number first, then the mark: a failing sequence leaves the coupon in its
        // earlier situation.
        setarCupomProcessamento(idCupom);
        TNFCe nfce;
        nfce.id_NFCe = idCupom;
        nfce.TipoEnvio = TipoEnvio;
        gerarTx2NFCe(nfce, mmFita);
        lote += nfce.NFCe;
        nfce.NFCe = lote;
        gravarTx2Cupom(nfce);
        const QString chaveNota = Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        // The stored key goes through its check before the post, so a key that is refused stops
        // the send while nothing has reached the server.
        const QString filtroChave = chaveNota.isEmpty() ? QString() : ChaveNFCeNaConsulta(chaveNota);
        log(QStringLiteral("   Enviando arquivo..."));
        log(QStringLiteral("   Aguardando retorno da SEFAZ..."));
        const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/nfe/envia"),
                                                {{QStringLiteral("arquivo"), CodificaBase64(lote.join(QStringLiteral("\r\n")))}});
        const QString campos = QLatin1String(kCamposNFePDV);
        const QString consulta = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/consulta?&Campos=") + campos +
                                               QStringLiteral("&Visao=TspdNFe&Filtro=chave=") + filtroChave +
                                               QStringLiteral("&Ordem=handle desc"));
        // Read from the raw reply, which works because the key is second in this field list too.
        nfce.chave_acesso = SegundoCampo(consulta, delimitador);
        log(QStringLiteral("   Processando retorno da SEFAZ..."));
        // The line holds the fields asked for, without cstat: read it by them.
        const QString linha = LinhaNFCeNaOrdemDaLeitura(consulta, delimitador, campos);
        TRetornoManager r;
        lerRetornoDocumentoPDV(nfce.chave_acesso, linha, r, forma.descricao, TipoEnvio, idCupom);
        // The XML comes from the record, but the reply is handed over as received, not in the
        // reordered form.
        GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
        tratarSituacaoNFCe(r, mmFita, TipoEnvio);
        // Both texts are examined together, so an error is found whether it sits in the
        // consultation's description or in the reply to the post. As the row was written one step
        // earlier, raising here does not lose the situation.
        if (r.situacao != QLatin1String("A")) validaException(r.descricaoRetorno + resposta);
        if (r.eMailEnviado.trimmed() == QLatin1String("Sim"))
            RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + r.destinatariosEmail, nullptr, 0);
        if (r.situacao == QLatin1String("A")) {
            Cor(mmFita, clGreen, true);
            log(QStringLiteral("   Autorizado o uso da NFe"));
            ImprimirNFe_NFCeManagerEdoc(QString(), nfce.chave_acesso, TipoEnvio, QStringLiteral("I"));
        } else if (forma.codigo != 1 && (r.situacao == QLatin1String("R") || r.situacao == QLatin1String("ENVIADA") ||
                                         r.situacao == QLatin1String("REGISTRADA"))) {
            Cor(mmFita, clGreen, true);
            log(QStringLiteral("   ") + r.descricaoRetorno);
            ImprimirNFe_NFCeManagerEdoc(QString(), nfce.chave_acesso, TipoEnvio, QStringLiteral("I"));
        } else {
            Cor(mmFita, clRed, true);
            log(QStringLiteral("   ") + r.descricaoRetorno);
        }
        Cor(mmFita, clBlack, false);
    } catch (const EAbort& e) {
        retorno.descricaoRetorno = e.Message();
    } catch (const Exception& e) {
        try {
            Cor(mmFita, clRed, true);
            log(QStringLiteral("   ") + e.Message());
            retorno.descricaoRetorno = e.Message();
        } catch (const Exception&) {
        }
    }
    Cor(mmFita, clBlack, false);
    log(QStringLiteral(" "));
    log(QStringLiteral("Término do Envio da NFe a SEFAZ"));
    log(QLatin1String(kTracos));
}

// ---------------------------------------------------------------- resolve, consult, discard
QString TF_eDoc::solicitarResolucaoNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio) {
    // The resolve and discard requests take the key encoded in Base64, unlike the consultations,
    // where it stands in the filter.
    return requisitarPost(QStringLiteral("/DorivezOZUZud/") + Segmento(TipoEnvio) + QStringLiteral("/resolve"),
                          {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
}

// Gives back the server's reply without accents when the resolution went through, and an empty
// string when the situation did not allow it or an error occurred. An ordinary error is not
// raised: it is logged and the coupon is returned to typing.
QString TF_eDoc::ResolverNFCe(double idCupom, const QString& chave_Acesso, TCustomRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
    QString resultado;
    exceptionStandBy = false;
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando a ") + Palavra(TipoEnvio) + QStringLiteral("..."), mmFita, 0);
    try {
        TRetornoManager r;
        // The server's situation decides, not the row's, since the row may still say 'P' for a
        // coupon that was authorised meanwhile.
        consultarNFCePorChave(chave_Acesso, TipoEnvio, r, idCupom);
        const QString s = r.situacao;
        if (!(s == QLatin1String("P") || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
              s == QLatin1String("RECEBIDA") || s == QLatin1String("REJEITADA"))) {
            RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!"),
                             mmFita, 0);
        } else {
            RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, 0);
            const QString resposta = solicitarResolucaoNFCe(chave_Acesso, TipoEnvio);
            resultado = ReplaceCaracteres(resposta);
            validaException(resposta);
            // Consulted a second time because resolving may have changed the situation; this
            // reading is the one written to the row.
            consultarNFCePorChave(chave_Acesso, TipoEnvio, r, idCupom);
            tratarSituacaoNFCe(r, mmFita, TipoEnvio);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, 0);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const QString m = e.Message();
        RegistrarLogNFCe(QStringLiteral("   ") + m, mmFita, 0);
        exceptionStandBy = m.toUpper().contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION"));
        // With one of these three messages no discard is tried. Any other error first discards the
        // document at the server, so that the coupon can be sent again.
        if (!m.contains(QLatin1String("EspdManNFCeHandleNotFoundException")) &&
            !m.contains(QStringLiteral("O ManagerEdoc está em modo de contingência")) &&
            !m.contains(QLatin1String("EspdManNFCeStandByException"))) {
            // A refused discard is already in the coupon's log; the coupon goes back to typing all the same.
            try {
                DescartarNFCe(idCupom, chave_Acesso, mmFita, TipoEnvio);
            } catch (const Exception&) {
            }
        }
        // Runs after every ordinary error, whether or not a discard was tried or succeeded.
        setarCupomDigitacao(idCupom);
        resultado.clear();
    }
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    return resultado;
}

// Consults and logs without calling tratarSituacaoNFCe, so the coupon's row does not change;
// acting on the returned record is left to the caller. An error passes through, and the closing
// lines are then not logged.
TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TCustomRichEdit* mmFita,
                                       TTipoEnvioNFCe TipoEnvio) {
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    TRetornoManager r;
    consultarNFCePorChave(chave_Acesso, TipoEnvio, r, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    return r;
}

// Returns the reply once it has passed validaException. A failure is logged without a memo and
// raised again with the same text, so the log and the caller agree on it.
QString TF_eDoc::descartarNoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio) {
    try {
        const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/") + Segmento(TipoEnvio) + QStringLiteral("/descarta"),
                                                {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
        validaException(resposta);
        return resposta;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const QString m = QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + e.Message();
        RegistrarLogNFCe(m, nullptr, 0);
        throw Exception(m);
    }
}

// Leaves the coupon's row alone. A refused discard leaves as an exception, which
// tratarSituacaoNFCe lets through and ResolverNFCe swallows in its error path.
void TF_eDoc::DescartarNFCe(double idCupom, const QString& chave_Acesso, TCustomRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + Palavra(TipoEnvio) + QStringLiteral("..."), mmFita, idCupom);
    const QString resposta = descartarNoManager(chave_Acesso, TipoEnvio);
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, idCupom);
    validaException(resposta);
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, idCupom);
}

// ---------------------------------------------------------------- printing
QString TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const QString&, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                             const QString& TipoImpressao) {
    const QString chave = chave_acesso.trimmed();
    // A consultation that gave no key ends here: nothing is requested and nothing is printed.
    if (chave.isEmpty()) return QString();
    try {
        // The key becomes part of the addresses and of the PDF's file name, so it is checked
        // before either is built.
        ChaveNFCeConferida(chave);
        // Only from the server that answered, into the private temporary
        // folder; a failed download raises before any shell call.
        auto baixar = [&](const QString& endereco) {
            validaException(endereco);
            return DownloadToTempFile(*IdHTTP1, endereco, ServerURL, chave + QStringLiteral(".pdf"));
        };
        // Outside the NFC-e the printing setting is not consulted: the server produces a PDF and
        // it is opened on screen.
        if (TipoEnvio != teNFCE) {
            const QString endereco = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/imprime?chavenota=") + chave +
                                                   QStringLiteral("&url=1&ModoImpressao=PDF"));
            AbreArquivo(baixar(endereco));
            return endereco;
        }
        // With the parameter query closed the setting counts as empty, no case below matches, and
        // the method returns an empty string.
        const QString forma = Q_Parametros_NFCe_DBE->Active()
                                  ? Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString()
                                  : QString();
        // Reprints alone: the server is asked to print on the configured printer, whose name
        // travels in Base64. Without a configured name the field is left out of the request.
        if (forma == QLatin1String("E") && TipoImpressao == QLatin1String("R")) {
            const QString impressora = Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString();
            return requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=0") +
                                 QStringLiteral("&ModoImpressao=impressora") +
                                 (impressora.isEmpty() ? QString() : QStringLiteral("&Impressora=") + CodificaBase64(impressora)) +
                                 QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
        }
        // The one setting that also serves the first copy: the PDF is downloaded and sent to print
        // here. A reprint differs by the second-copy text asked of the server.
        if (forma == QLatin1String("L")) {
            const QString endereco = requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/imprime?chavenota=") + chave +
                                                   (TipoImpressao == QLatin1String("R") ? QStringLiteral("&url=1&TextoLivre=SEGUNDA%20VIA")
                                                                                        : QStringLiteral("&url=1")));
            ImprimeArquivo(baixar(endereco));
            return endereco;
        }
        // Reprints alone, handed to the server's print manager as lines of text with the issuer's
        // CNPJ and group.
        if (forma == QLatin1String("P") && TipoImpressao == QLatin1String("R")) {
            const QStringList linhas{QStringLiteral("chave=") + chave, QStringLiteral("Visao=TspdNFCe"),
                                     QStringLiteral("sincronizadopm=0"),
                                     QStringLiteral("cnpj=") + Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CNPJ"))->AsString(),
                                     QStringLiteral("grupo=") + Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("EDOC_GRUPO"))->AsString()};
            return requisitarPostTexto(QStringLiteral("/DorivezOZUZud/printmanager"), linhas.join(QStringLiteral("\r\n")));
        }
        // Any other combination requests nothing. After a send, TipoImpressao is "I", so with "E"
        // or "P" configured the method ends here.
        return QString();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

} // namespace kaldo
