// The point of sale's cancellation of an authorised coupon (at the server and
// in KALDO_PDV.CUPOM, in one transaction of the point-of-sale connection), the
// invalidation of a number range, the recovery of an authorised XML, and the
// readers of the cancel and invalidation replies.
#include "edoc/U_eDoc.h"

#include "core/U_Global_Library.h"
#include "core/U_KALDO_Arquivos.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

#include <QSaveFile>

#include <functional>

namespace kaldo {

using namespace vcl;

namespace {

// Marks the coupon's row as cancelled, asks the document server over HTTP to cancel it, and lets a
// consultation of the same key decide whether the row change is kept or rolled back. CancelarNFCe
// drives that path, and its order matters because the protocol writer ends with a commit. The
// range invalidation touches no coupon row: it posts the range, cuts the reply into fields and
// raises on a refusal if the caller asks for it. The recovered XML travels from a consultation
// into a file in the temporary folder. Replies are cut at one delimiter held by the class.
const char* kTracos = "----------------------------------------";

// Path segment of the server's address. Every type other than teNFCE falls to nfe, and Palavra
// follows the same split for the log texts.
QString Segmento(TTipoEnvioNFCe t) { return t == teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe"); }
QString Palavra(TTipoEnvioNFCe t) { return t == teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }

// Sets the attributes of the text written next, so it has to be called before the log line it
// should colour. Without a memo it does nothing.
void Cor(TCustomRichEdit* m, TColor c, bool negrito) {
    if (!m) return;
    m->SelAttributes()->SetColor(c);
    m->SelAttributes()->SetStyle(negrito ? TFontStyles() << fsBold : TFontStyles());
}

// The reply cut at the delimiter: first, second and the rest.
void TresCampos(const QString& resposta, const QString& d, QString& a, QString& b, QString& resto) {
    // With d as "|", the text "7|101|ok|fim" gives a = "7", b = "101" and resto = "ok|fim": the
    // rest keeps its own delimiters. Without a delimiter the whole text lands in a, and b and
    // resto are emptied so that no old value stays in them.
    qsizetype p = resposta.indexOf(d);
    if (p < 0) {
        a = resposta;
        b.clear();
        resto.clear();
        return;
    }
    a = resposta.left(p);
    const QString r = resposta.mid(p + d.size());
    p = r.indexOf(d);
    b = p < 0 ? r : r.left(p);
    resto = p < 0 ? QString() : r.mid(p + d.size());
}

} // namespace

// ---------------------------------------------------------------- replies and writers
void TF_eDoc::lerRetornoCancelamentoNFCe(const QString& resposta, TRetornoManager& retorno) {
    // Read into a new record and then assigned, so nothing the caller's record held before
    // survives. The situation is not part of this reply; CancelarNFCe gets it from the
    // consultation that follows.
    TRetornoManager r;
    TresCampos(resposta, delimitador, r.protocoloCancelamento, r.codigoRetorno, r.descricaoRetorno);
    retorno = r;
}

void TF_eDoc::lerRetornoInutilizacaoNFCe(const QString& resposta, TRetornoManager& retorno) {
    // Writes just these three fields into the caller's record and leaves its others as they are.
    TresCampos(resposta, delimitador, retorno.protocolo, retorno.codigoRetorno, retorno.descricaoRetorno);
}

void TF_eDoc::validarRetornoInutilizacaoNFCe(const QString& resposta) {
    // Acceptance needs all three: no EXCEPTION in capitals, no REJEICAO in any case, and the code
    // 102 between two bars. Anything else goes on to the throw below.
    if (!resposta.contains(QLatin1String("EXCEPTION")) && !resposta.toUpper().contains(QLatin1String("REJEICAO")) &&
        resposta.contains(QLatin1String("|102|")))
        return;
    QString s = resposta;
    // Drops the first two fields so that the exception carries the description. For example, with
    // "|" as the delimiter, "0|999|Falha" raises "Falha".
    for (int i = 0; i < 2; ++i) {
        const qsizetype p = s.indexOf(delimitador);
        s = p < 0 ? QString() : s.mid(p + delimitador.size());
    }
    throw Exception(s);
}

// Makes no commit of its own: both updates stay in the transaction CancelarNFCe opened, which is
// what allows a refusal by the server to undo them. The date must arrive as text in the
// day/month/year order with a 24-hour clock, the mask of the TO_TIMESTAMP below.
void TF_eDoc::setarCupomCancelado(const QString& dataCancelamento, const QString& motivo, const QString& usuario,
                                  double idCupom) {
    try {
        TQuery q;
        q.SetDatabaseName(bancoNFCe());
        q.SQL().SetText(QStringLiteral(R"(UPDATE KALDO_PDV.CUPOM
   SET SITUACAO = 'C',
       CANCELAMENTO_DATA = TO_TIMESTAMP(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:ss'),
       CANCELAMENTO_MOTIVO = :MOTIVO,
       CANCELAMENTO_USER = :USUARIO,
       SITUACAO_WS_OFFLINE = 'P'
 WHERE ID_CUPOM = :ID_CUPOM)"));
        q.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsString(dataCancelamento);
        q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(motivo);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
        // The receipts go back to be sent when an active payment form carries the authority's code 05.
        TQuery r;
        r.SetDatabaseName(bancoNFCe());
        r.SQL().SetText(QStringLiteral(R"(UPDATE KALDO_PDV.CUPOM_RECEBIMENTO
   SET RECEBIMENTO_ENVIADO = 0
 WHERE ID_CUPOM = :ID_CUPOM
   AND EXISTS (SELECT 1 FROM KALDO_PDV.FORMA_PAGAMENTO F WHERE F.ATIVO = 1 AND F.CODIGO_FORMA_PGTO_SEFAZ = '05'))"));
        r.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        r.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

TDateTime TF_eDoc::ServerDate() {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    // The database's clock, cut to whole seconds, so that tills with differing clocks agree. In
    // PostgreSQL, LOCALTIMESTAMP is the start of the current transaction and does not advance
    // inside it.
    q.SQL().SetText(QStringLiteral("SELECT LOCALTIMESTAMP(0) AS \"Data\""));
    q.Open();
    return q.FieldByName(QStringLiteral("Data"))->AsDateTime();
}

TDateTime TF_eDoc::fDataServidor() {
    try {
        return ServerDate();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        throw Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

// ---------------------------------------------------------------- cancellation
bool TF_eDoc::caixaFechado(double idCupom) {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    // Counts closings of the coupon's own SEQUENCIAL_PDV dated at or after its creation. A coupon
    // created at 10:00 is closed by a closing at 18:00 but not by one at 09:00 that day; equal
    // times count as closed.
    q.SQL().SetText(QStringLiteral(R"(SELECT COUNT(*) QTDE
  FROM KALDO_PDV.FECHAMENTO F
  JOIN KALDO_PDV.CUPOM C ON C.SEQUENCIAL_PDV = F.SEQUENCIAL_PDV
 WHERE C.ID_CUPOM = :ID_CUPOM
   AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA)"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE"))->AsInteger() > 0;
}

// Sends the request and reads the reply, without touching the database. The reply passes
// validaException before it is cut, so an error text is not taken for a protocol.
void TF_eDoc::solicitarCancelamentoNFCe(const QString& chave, const QString& justificativa, TRetornoManager& retorno,
                                        TTipoEnvioNFCe TipoEnvio, double idCupom) {
    Q_UNUSED(idCupom);
    // The first pair is the server's own line: key and justification as they stand.
    const QList<QPair<QString, QString>> campos = {
        {QStringLiteral("ChaveNota"), ChaveNFCeConferida(chave) + QStringLiteral("&Justificativa=") + justificativa},
        {QStringLiteral("CNPJ"), Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CNPJ"))->AsString()},
        {QStringLiteral("Grupo"), Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("EDOC_GRUPO"))->AsString()}};
    const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/") + Segmento(TipoEnvio) + QStringLiteral("/cancela"), campos);
    validaException(resposta);
    lerRetornoCancelamentoNFCe(resposta, retorno);
}

// The commit below makes the whole cancellation permanent, so this may run only once the
// consultation has shown the coupon as cancelled. After it, a rollback can no longer restore the
// coupon's former situation.
void TF_eDoc::gravarProtocoloCancelamentoCupom(const QString& chave, const QString& protocolo, double idCupom) {
    Q_UNUSED(chave);
    try {
        TQuery q;
        q.SetDatabaseName(bancoNFCe());
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
        // The block's COMMIT: the cancellation written before goes with it.
        DatabaseByName(bancoNFCe())->CommitPoint();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: ") +
                        e.Message());
    }
}

// The coupon's row as a cancellation reads it, on the point-of-sale connection.
TQuery* TF_eDoc::abrirCupomCancelamento(double id_Cupom) {
    // Created on first use, owned by the form and reused afterwards. The caller gets the shared
    // query itself, so it must not free it, and another call replaces the row it was reading.
    if (!Q_Cancelamento_NFCe) {
        Q_Cancelamento_NFCe = Make<TQuery>(this, QStringLiteral("Q_Cancelamento_NFCe"));
        Q_Cancelamento_NFCe->SQL().SetText(QStringLiteral(R"(SELECT C.CANCELAMENTO_DATA, C.SITUACAO, C.CANCELAMENTO_MOTIVO, C.NUMERO_CUPOM,
       C.DATA_EMISSAO, C.CHAVE_ACESSO, C.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
 WHERE C.ID_CUPOM = :P_ID_CUPOM)"));
    }
    TQuery* q = Q_Cancelamento_NFCe;
    // Closed first because the connection and the parameter are about to change; opening then
    // reads the row afresh.
    q->Close();
    q->SetDatabaseName(bancoNFCe());
    q->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_Cupom);
    q->Open();
    return q;
}

// The key passed in is ignored in favour of the one stored in the row. A refusal by the server
// ends in a normal return with a red log line, while an error ends in Abort, so a caller that gets
// control back must read the row to know the outcome.
void TF_eDoc::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                           TCustomRichEdit* mmFita, const QString& UserName, TTipoEnvioNFCe TipoEnvio) {
    Q_UNUSED(chave_Acesso);
    auto log = [&](const QString& s) { RegistrarLogNFCe(s, mmFita, id_Cupom); };
    log(QLatin1String(kTracos));
    log(QStringLiteral("Cancelando ") + Palavra(TipoEnvio) + QStringLiteral("..."));
    // Its destructor writes the closing line on every way out: the early return, the normal end
    // and an exception passing through.
    struct Fecho {
        std::function<void()> f;
        ~Fecho() { f(); }
    } fecho{[&] {
        // A destructor does not let exceptions out by default: one escaping here would end the
        // program, so a failing log line is dropped.
        try {
            Cor(mmFita, clBlack, false);
            log(QLatin1String(kTracos));
        } catch (const Exception&) {
            // The closing line is the memo's; the outcome is already decided.
        }
    }};
    TQuery* q = abrirCupomCancelamento(id_Cupom);
    // Tested before the transaction starts, so the early return has nothing to roll back.
    if (q->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!"),
                   mtWarning, mbOKOnly);
        return;
    }
    TDatabase* banco = DatabaseByName(bancoNFCe());
    // A transaction already open on the connection is joined, not nested. The commit or rollback
    // further down then also settles whatever was pending in it.
    if (!banco->InTransaction()) banco->StartTransaction();
    try {
        // The server reads the justification inside its first form line: an "&"
        // would open a field of its own.
        if (Justificativa.contains(QLatin1Char('&')))
            throw Exception(QStringLiteral("A justificativa não pode conter o caractere &."));
        if (caixaFechado(id_Cupom)) throw Exception(QStringLiteral("Fechamento de caixa já realizado."));
        // The row is written before the server is asked: if the database refuses the update, no
        // cancellation has left the till. In the mask, nn stands for minutes, since mm is the
        // month.
        setarCupomCancelado(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), ServerDate()), Justificativa, UserName,
                            id_Cupom);
        const QString chave = q->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        TRetornoManager retorno;
        solicitarCancelamentoNFCe(chave, Justificativa, retorno, TipoEnvio, id_Cupom);
        // The message is the cancel reply's; the protocol is what the
        // consultation then reads as the authority's.
        const QString mensagem = retorno.descricaoRetorno;
        // Fills the same record again, replacing the situation, the description and the
        // cancellation protocol. That is why the description of the cancel reply was copied just
        // before.
        if (TipoEnvio != TeCFE) consultarNFCePorChave(chave, TipoEnvio, retorno, id_Cupom);
        // "CANCELADA" in the consultation is read as "C" and the cancellation is kept.
        // "AUTORIZADA" is read as "A": the row returns to its former state and the log shows what
        // the cancel request answered.
        if (retorno.situacao != QLatin1String("C")) {
            Cor(mmFita, clRed, true);
            log(QStringLiteral("   ") + mensagem);
            if (banco->InTransaction()) banco->Rollback();
        } else {
            gravarProtocoloCancelamentoCupom(chave, retorno.protocoloCancelamento, id_Cupom);
            Cor(mmFita, clGreen, true);
            log(QStringLiteral("   Evento Registrado e Vinculado a ") + Palavra(TipoEnvio) + QStringLiteral("!"));
            // The protocol writer has committed by now; this ends the transaction if the
            // connection still reports one open.
            if (banco->InTransaction()) banco->Commit();
        }
    } catch (const EAbort&) {
        if (banco->InTransaction()) banco->Rollback();
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + e.Message(), mtError, mbOKOnly);
        if (banco->InTransaction()) banco->Rollback();
        Cor(mmFita, clRed, true);
        log(QStringLiteral("   ") + e.Message());
        // Abort raises EAbort, which by VCL convention shows no message. The user has already seen
        // the dialog, and the caller still learns that the operation stopped.
        Abort();
    }
}

// ---------------------------------------------------------------- invalidation
void TF_eDoc::solicitarInutilizacaoNFCe(const QString& serie, const QString& notaIni, QString& resposta,
                                        TTipoEnvioNFCe TipoEnvio, const QString& motivo, const QString& notaFin) {
    // The year goes as two digits of the database's date, so 2031 is sent as "31". The reply is
    // handed back raw, because reading and judging it are separate steps in InutilizarNFCe.
    const QList<QPair<QString, QString>> campos = {
        {QStringLiteral("Ano"), FormatDateTime(QStringLiteral("yy"), ServerDate())},
        {QStringLiteral("Serie"), serie},
        {QStringLiteral("NFIni"), notaIni},
        {QStringLiteral("NFFin"), notaFin},
        {QStringLiteral("CNPJ"), Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CNPJ"))->AsString()},
        {QStringLiteral("Justificativa"), motivo}};
    resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/") + Segmento(TipoEnvio) + QStringLiteral("/inutiliza"), campos);
}

// With MostrarExcecao off, a refusal comes back as an ordinary record and the caller has to judge
// codigoRetorno itself. The full reply is kept beside the cut fields.
TRetornoManager TF_eDoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                        const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
    QString resposta;
    solicitarInutilizacaoNFCe(Serie, NotaIni, resposta, TipoEnvio, motivo, NotaFin);
    TRetornoManager retorno;
    lerRetornoInutilizacaoNFCe(resposta, retorno);
    retorno.retorno_completo = resposta;
    if (MostrarExcecao) validarRetornoInutilizacaoNFCe(resposta);
    return retorno;
}

// ---------------------------------------------------------------- XML recovery
QString TF_eDoc::consultarXMLDestinatario(const QString& chave, TTipoEnvioNFCe TipoEnvio) {
    // The filter admits authorised documents alone, so a key in another situation yields no XML.
    // The spaces around "and" are already written as plus signs for the address.
    const QString resposta = requisitarGet(
        QStringLiteral("/DorivezOZUZud/") + Segmento(TipoEnvio) + QStringLiteral("/consulta?&Campos=xmldestinatario&Visao=") +
        (TipoEnvio == teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")) + QStringLiteral("&Filtro=chave=") +
        ChaveNFCeNaConsulta(chave) + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle desc"));
    validaException(resposta);
    return limparCDATA(resposta);
}

void TF_eDoc::RecuperarXMLNFCe(const QString& chave_acesso, TCustomRichEdit* mmFita, double id_Cupom,
                               TTipoEnvioNFCe TipoEnvio) {
    // A blank key leaves quietly, before any log line or request.
    if (chave_acesso.trimmed().isEmpty()) return;
    // The key names the file: nothing but its digits reaches the path.
    ChaveNFCeConferida(chave_acesso);
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Recuperando o xml..."), mmFita, 0);
    const QString xml = consultarXMLDestinatario(chave_acesso, TipoEnvio);
    if (!xml.trimmed().isEmpty()) {
        const QString arquivo = GetNomeDiretorioTemp() + chave_acesso + QStringLiteral(".xml");
        // QSaveFile writes to a temporary file and renames it at commit, so a failed write leaves
        // no half XML under the final name.
        QSaveFile f(arquivo);
        // The order counts: open, then write, where a negative result means failure, then commit.
        // The first failure skips the rest and raises.
        if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0 || !f.commit())
            throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo);
        RegistrarLogNFCe(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, 0);
        if (MessageDlg(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") + FloatToStr(id_Cupom) +
                           QStringLiteral("?"),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) == mrYes)
            AbreArquivo(arquivo);
    } else {
        RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, 0);
    }
    RegistrarLogNFCe(QLatin1String(kTracos), mmFita, 0);
}

} // namespace kaldo
