// The point of sale's resend of a coupon after asking the server what it
// knows of it, the server's consumer-document emission mode (reachability,
// configuration, switch), the terminals' emission type, the late or stand-by
// rejection and the not-transmitted writer.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_Global_Library.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// ---------------------------------------------------------------- resend
bool TF_eDoc::ReenviarNFCe(TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, int docPendente,
                           TTipoEnvioNFCe TipoEnvio, const QString& UserName, double idCupom) {
    // Sends a message to the coupon's log through RegistrarLogNFCe with the memo and the coupon's
    // id, so the branches below only have to supply the text.
    auto log = [&](const QString& s) { RegistrarLogNFCe(s, mmFita, idCupom); };
    // Q_NFCe is built once by montarNFCe and shared, so it is closed before the database name and
    // the id are set again. The three fields are copied at once: situacaoCupom stays the state
    // from before the server was asked, even after a branch below has updated the row.
    Q_NFCe->Close();
    Q_NFCe->SetDatabaseName(bancoNFCe());
    Q_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(idCupom);
    Q_NFCe->Open();
    const QString chave = Q_NFCe->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
    const QString situacaoCupom = Q_NFCe->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    const QString ignorado = Q_NFCe->FieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO"))->AsString();
    // Without an access key there is nothing to ask the server for, so the resend ends before any
    // request.
    if (chave.isEmpty()) return false;
    TRetornoManager retorno;
    consultarNFCePorChave(chave, TipoEnvio, retorno, idCupom);
    // The server's situation picks the branch: A and C bring the local row into line, the
    // in-between words resolve the coupon and ask again, other text is judged by its description,
    // and an empty one means an unknown coupon and may lead to a new send.
    const QString s = retorno.situacao;
    if (s == QLatin1String("A")) {
        if (situacaoCupom != QLatin1String("A")) {
            log(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."));
            setarCupomAutorizado(retorno);
            log(QStringLiteral("Atualização realizada!"));
            log(retorno.descricaoRetorno);
        }
        // Also true when the row already held 'A': nothing is rewritten, and the coupon counts as
        // sent.
        return true;
    }
    if (s == QLatin1String("C")) {
        log(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."));
        if (situacaoCupom != QLatin1String("C")) {
            setarCupomCancelado(retorno.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName, idCupom);
            log(QStringLiteral("Atualização realizada!"));
            log(retorno.descricaoRetorno);
        }
        return false;
    }
    if (s == QLatin1String("RECEBIDA") || s == QLatin1String("ENVIADA") || s == QLatin1String("REGISTRADA") ||
        s == QLatin1String("P")) {
        // An in-between state is resolved first and then asked for again into a fresh
        // TRetornoManager, so no field of the first reply survives. The result rests on the second
        // reply alone: RECEBIDA before and A after gives true.
        const QString resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        // Only a pending document has its rejection examined for the late-issue and stand-by
        // texts.
        if (docPendente == 1) TratarRejeicaoManagerNFCe(resposta, idCupom);
        TRetornoManager novo;
        consultarNFCePorChave(chave, TipoEnvio, novo, idCupom);
        tratarSituacaoNFCe(novo, mmFita, TipoEnvio);
        return novo.situacao == QLatin1String("A");
    }
    // For any other known situation the server is asked once more, and success means that its
    // description is not recognised as an exception text.
    if (!s.isEmpty()) {
        TRetornoManager novo;
        consultarNFCePorChave(chave, TipoEnvio, novo, idCupom);
        log(novo.descricaoRetorno);
        return !validaExceptionSemRetornarExcecao(novo.descricaoRetorno);
    }
    // The server does not know the coupon.
    if (situacaoCupom == QLatin1String("P")) setarCupomDigitacao(idCupom);
    // An ignored coupon ('N' with situation 'I') that the server does not know is marked 'B' and
    // not sent. The test uses the situation read at the start.
    if (ignorado == QLatin1String("N") && situacaoCupom == QLatin1String("I")) {
        setarCupomNaoTransmitido(idCupom);
        log(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"));
        return false;
    }
    return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// Marks the coupon 'B' and commits at once, so the new state holds whatever the caller does next.
void TF_eDoc::setarCupomNaoTransmitido(double idCupom) {
    try {
        TQuery q;
        q.SetDatabaseName(bancoNFCe());
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
        q.ExecSQL();
        DatabaseByName(bancoNFCe())->CommitPoint();
    } catch (const EAbort&) {
        // EAbort descends from Exception, so it is caught first and passed on unchanged; the
        // handler below would otherwise turn a silent stop into an error with text.
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r") + e.Message());
    }
}

// Works on the reply's text alone: both sides are compared in upper case, and a reply with neither
// the late-issue text nor the stand-by exception name leaves the row untouched. The WHERE clause
// moves the flag only from 1 to 0, so a repeated call changes nothing.
void TF_eDoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom) {
    const QString r = retorno.toUpper();
    if (!r.contains(QLatin1String("DATA-HORA DE EMISSAO ATRASADA")) &&
        !r.contains(QStringLiteral("EspdManNFCeStandByException").toUpper()))
        return;
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    q.SQL().SetText(QStringLiteral(R"(UPDATE KALDO_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0
 WHERE ID_CUPOM = :ID_CUPOM AND RESOLVER_CONTINGENCIA_OFFLINE = 1)"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.ExecSQL();
}

// ---------------------------------------------------------------- emission modes
bool TF_eDoc::verificarManagerAtivoNFCe() {
    // The server counts as active when its reply to the mode request is not recognised as an
    // exception text.
    return !validaExceptionSemRetornarExcecao(requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/modo")));
}

void TF_eDoc::ConsultaFormaEmissaoNFCE(QString& resposta) {
    resposta = requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/modo?GetConfig=1"));
}

void TF_eDoc::ConsultaFormaEmissaoNFE(QString& resposta) {
    resposta = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/modo?GetConfig=1"));
}

// Translates the emission type into the server's own word, which travels in Base64: type 5 is sent
// as the encoded FSDA, type 9 as the encoded 10. A failure is shown in a dialog and not thrown, so
// the caller goes on.
void TF_eDoc::SetarModoManagerNFCe(const QString& modo) {
    try {
        QString m;
        if (modo == QLatin1String("1")) m = QStringLiteral("1");
        else if (modo == QLatin1String("5")) m = QStringLiteral("FSDA");
        else if (modo == QLatin1String("9")) m = QStringLiteral("10");
        requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/modo?modo=") + CodificaBase64(m));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + e.Message(), mtError, mbOKOnly);
    }
}

// Changes every active terminal of the company in one statement. The connection kind picks the
// database, and the commit at the end must name the same one.
void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, TDateTime Data_Contingencia,
                                      const QString& Motivo_Contingencia, double Codigo_Empresa) {
    const QString banco = TipoConexao == tcDBE ? bancoNFCe() : QStringLiteral("Data_Base");
    TQuery q;
    q.SetDatabaseName(banco);
    // Bound values: the reason is stored as typed, quotes and all.
    q.SQL().SetText(QStringLiteral(R"(UPDATE KALDO_PDV.PDV
   SET TIPO_EMISSAO = CAST(:TIPO_EMISSAO AS numeric),
       CONTINGENCIA_DATA = KALDO_PDV.FORMAT_DATE_PDV(CAST(:CONTINGENCIA_DATA AS text)),
       CONTINGENCIA_MOTIVO = :CONTINGENCIA_MOTIVO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ATIVO = 1)"));
    q.ParamByName(QStringLiteral("TIPO_EMISSAO")).SetAsString(TipoEmissao);
    // A date of zero or less means no contingency: the parameter is cleared and reaches the SQL as
    // null instead of as a date text.
    if (Data_Contingencia > 0) q.ParamByName(QStringLiteral("CONTINGENCIA_DATA")).SetAsString(DateTimeToStr(Data_Contingencia));
    else q.ParamByName(QStringLiteral("CONTINGENCIA_DATA")).Clear();
    q.ParamByName(QStringLiteral("CONTINGENCIA_MOTIVO")).SetAsString(Motivo_Contingencia);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Codigo_Empresa);
    q.ExecSQL();
    DatabaseByName(banco)->CommitPoint();
}

} // namespace kaldo
