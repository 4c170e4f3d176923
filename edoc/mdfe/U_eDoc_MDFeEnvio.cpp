// Sending the selected manifests in one batch, resolving those left in
// processing, the MDF-e service status and emission mode, and the situation
// written back to each manifest.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The fields of the consultation the send asks for, and those of the
// consultation by key, which the reply reader takes in its order.
const char* kCamposEnvio =
    "nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,"
    "nprotenc,nlote";
// lerRetornoConsulta receives replies in this order. Compared with the list above it has cstat in
// third place and no nlote, which is why the replies of a send pass through
// LinhaMDFeNaOrdemDaConsulta first.
const char* kCamposConsulta =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc";

// One write of a manifest that commits by itself; its failure raises `erro`
// followed by the database's message.
void Gravar(const QStringList& sql, const QList<QPair<QString, Variant>>& params, const QString& erro) {
    // The query and the commit share one try, so a failed commit is reported like a failed update.
    // EAbort is caught first and passed on unchanged: it is the silent exception, and wrapping it
    // would turn a cancellation into an error message.
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetLines(sql);
        for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
        q.ExecSQL();
        DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(erro + e.Message());
    }
}

} // namespace

// A reply line of a consultation put into the order of the consultation by
// key: each field found by the name its request asked for, a field the
// request did not ask for left empty.
QString LinhaMDFeNaOrdemDaConsulta(const QString& linha, const QString& delimitador, const QString& camposPedidos) {
    // Both lists are put in lower case because the spellings differ: dtEncerramento in one request
    // is dtencerramento in the other.
    const QStringList pedidos = camposPedidos.toLower().split(QLatin1Char(','));
    const QStringList canonicos = QString::fromLatin1(kCamposConsulta).toLower().split(QLatin1Char(','));
    // With no delimiter the whole line counts as the first value; splitting on an empty string
    // would cut it into characters.
    QStringList valores = delimitador.isEmpty() ? QStringList{linha} : linha.split(delimitador);
    QStringList out;
    for (const QString& c : canonicos) {
        // With the fields of the send, motivo moves from position 2 to 3, cstat was not requested
        // and leaves position 2 empty, and nlote is dropped. The result has 14 fields even when
        // the reply is cut short, since missing values are filled with empty text.
        const qsizetype i = pedidos.indexOf(c);
        out << (i >= 0 && i < valores.size() ? valores.at(i) : QString());
    }
    return out.join(delimitador);
}

// ---------------------------------------------------------------- transmit
void TF_eDoc::transmitirMDFe(TQuery* selecao) {
    // Sends the selection in three stages: the invoices of the load, then the state of the
    // manifests, then the batch itself. This first check looks at the row selecao stands on. An
    // invoice passes in 'A', 'T' or 'C', or in 'D' with emission form 2; one in 'D' with form 1
    // stops the transmission. LIMIT 1 is enough, since one such invoice decides. A manifest
    // without a load matches nothing and goes on.
    if (!selecao->IsEmpty()) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetLines({QStringLiteral("SELECT F.NUMERO_DOCUMENTO"),
                          QStringLiteral("  FROM KALDO_FIS.MDFE M"),
                          QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO"),
                          QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"),
                          QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE"),
                          QStringLiteral("   AND M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                          QStringLiteral("   AND F.SITUACAO NOT IN ('A', 'T', 'C')"),
                          QStringLiteral("   AND NOT (F.SITUACAO = 'D' AND F.FORMA_EMISSAO = 2)"),
                          QStringLiteral(" LIMIT 1")});
        q.ParamByName(QStringLiteral("ID_MDFE")).SetValue(selecao->FieldByName(QStringLiteral("ID_MDFE"))->Value());
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetValue(selecao->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        q.Open();
        if (!q.IsEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") +
                           selecao->FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString() + QStringLiteral("\r") +
                           QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."),
                       mtWarning, mbOKOnly);
            // Raised outside the try below, so it leaves the method at once, without the
            // reselection and the log.
            Abort();
        }
    }
    try {
        if (!verificarSelecaoMDFe(QStringLiteral("E"))) return;
        // Besides checking the service, this sets comboModo to the mode the server reports, and
        // enviarMDFe reads the mode from that combo afterwards.
        if (!selecao->IsEmpty()) consultarStatusServicoMDFe();
        RichProgresso->Lines()->Clear();
        TRetornoManager retorno;
        enviarMDFe(selecao, retorno);
        exibirLog(QString(), clBlack);
        reselecionarMDFe(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The ticks are restored before the error is logged, so the red line comes last in the
        // progress box.
        reselecionarMDFe(selecao);
        exibirLog(e.Message(), clRed);
    }
}

// Tells whether the selection may be sent ('E') or resolved ('R'). The checks do not stop at the
// first failure, so the user may get several messages in one go. Each failure clears the result,
// and none of them raises.
bool TF_eDoc::verificarSelecaoMDFe(const QString& operacao) {
    bool resultado = true;
    if (Q_MDFeSelecionado->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "), mtWarning, mbOKOnly);
        resultado = false;
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Looks for manifests in the wrong state: sending needs 'D' and resolving needs 'P'. It reads
    // the table through CHAVE 1 rather than the open selection, so a state changed since the
    // selection is noticed. One row found refuses the whole operation.
    q.SQL().SetLines({QStringLiteral("SELECT M.NUMERO_MDFE, M.ID_MDFE"),
                      QStringLiteral("  FROM KALDO_FIS.MDFE M"),
                      QStringLiteral(" WHERE M.ID_MDFE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral("   AND ((:OPERACAO = 'E' AND M.SITUACAO_MDFE <> 'D') OR (:OPERACAO = 'R' AND M.SITUACAO_MDFE <> 'P'))")});
    q.ParamByName(QStringLiteral("OPERACAO")).SetAsString(operacao);
    q.Open();
    if (!q.IsEmpty()) {
        MessageDlg(operacao == QLatin1String("E")
                       ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em Processamento.")
                       : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe em Digitação."),
                   mtWarning, mbOKOnly);
        resultado = false;
    }
    if (operacao == QLatin1String("E")) {
        TFormaEmissao forma;
        lerFormaEmissaoMDFe(forma);
        QString motivo;
        lerMotivoContingencia(motivo);
        // A reason made of blanks counts as missing. Code 1 needs none.
        if (forma.codigo == 2 && motivo.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOKOnly);
            resultado = false;
        }
    }
    return resultado;
}

// Builds one batch text from the selection, posts it, asks the server for the result of each key
// it returned, and writes these results to the manifests. An error before the results loop leaves
// the method and ends the send; an error inside that loop affects just its own manifest.
void TF_eDoc::enviarMDFe(TQuery* selecao, TRetornoManager& retorno) {
    QString automatico;
    numeracaoAutomaticaServidor(QStringLiteral("MDFE"), automatico);
    // Tested before a batch number is drawn or a manifest is changed, so this refusal leaves
    // nothing to undo.
    if (automatico == QLatin1String("1"))
        throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no ManagerEdoc."));
    exibirLog(QStringLiteral("Montando lote de envio MDFe..."), clBlack);
    const double lote = gerarLoteMDFe();
    // The format line opens the batch, and the text of each manifest follows it; the parts are
    // joined with CR LF when posted.
    QStringList texto{QStringLiteral("Formato=tx2")};
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        TMDFe mdfe;
        mdfe.id_mdfe = static_cast<int>(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsInteger());
        setarFormaEmissaoMDFe(mdfe);
        // Committed at once, before the text is generated and sent. If a later step fails, the
        // manifests already passed stay in 'P', the state that resolverMDFe accepts and that a
        // second send refuses.
        setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
        gerarTx2MDFe(mdfe, lote);
        texto << mdfe.MDFe;
        exibirLog(QStringLiteral("MDFe ") + selecao->FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString() +
                      QStringLiteral(" adicionado ao lote."),
                  clBlack);
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/mdfe/envia"),
                                            {{QStringLiteral("arquivo"), CodificaBase64(texto.join(QStringLiteral("\r\n")))}});
    validaException(resposta);
    QStringList resultados;
    for (QString linha : LinhasResposta(resposta)) {
        if (!linha.contains(QLatin1String("999")) && !linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA"))) {
            // An ordinary reply line has the key in its second field, so the first is cut off.
            // With a comma as delimiter, "x,K,y" becomes "K,y", and the text up to the next comma,
            // K, is the key. A line without a delimiter becomes empty and is skipped below.
            const qsizetype p = linha.indexOf(delimitador);
            linha = p < 0 ? QString() : linha.mid(p + delimitador.size());
        }
        const qsizetype p = linha.indexOf(delimitador);
        const QString chave = p < 0 ? linha : linha.left(p);
        if (chave.isEmpty()) continue;
        // The results are gathered for the whole batch before the first one is written. One
        // consultation may add several lines, or none.
        resultados << LinhasResposta(requisitarGet(QStringLiteral("/DorivezOZUZud/mdfe/consulta?Campos=") +
                                                   QLatin1String(kCamposEnvio) + QStringLiteral("&Filtro=chave=") + chave));
    }
    TFormaEmissao forma;
    lerFormaEmissaoMDFe(forma);
    for (const QString& linha : resultados) {
        const QString chave = ChaveLinhaConsulta(linha, delimitador);
        // Locate also moves selecao to the manifest of this reply, so the id read next belongs to
        // this key. A key outside the selection is ignored.
        if (chave.isEmpty() || !selecao->Locate(QStringLiteral("CHAVE_ACESSO"), chave)) continue;
        const int id = static_cast<int>(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsInteger());
        try {
            // Starts clean, so that no field of the previous manifest is left where this reply has
            // none. After the loop the caller's retorno describes the last manifest handled.
            retorno = TRetornoManager();
            lerRetornoDocumento(id, chave, retorno, false, forma.descricao,
                                LinhaMDFeNaOrdemDaConsulta(linha, delimitador, QString::fromLatin1(kCamposEnvio)));
            // With descartar false a 'D' from the server writes no situation here: the manifest
            // keeps the 'P' set above until resolverMDFe deals with it.
            tratarSituacaoMDFe(retorno, false);
            exibirRetornoMDFe(retorno);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            // The emission form is written again as a best effort. A failure of this second write
            // is swallowed so that the first error is the one logged, and the loop goes on with
            // the next manifest.
            try {
                TMDFe mdfe;
                mdfe.id_mdfe = id;
                setarFormaEmissaoMDFe(mdfe);
            } catch (...) {
            }
            exibirLog(e.Message(), clRed);
        }
    }
}

// ---------------------------------------------------------------- writes
void TF_eDoc::setarFormaEmissaoMDFe(TMDFe& mdfe) {
    // Takes the mode from the combo, leaves its description in mdfe for the caller and commits its
    // code to the manifest. The CASE has no ELSE, so with codes 1 and 2 the contingency date
    // becomes null, and so does the reason.
    TFormaEmissao forma;
    lerFormaEmissaoMDFe(forma);
    mdfe.descricaoFormaEmissao = forma.descricao;
    QString motivo;
    lerMotivoContingencia(motivo);
    // Date and reason belong to emission form 5; a manifest's forms are 1 and 2.
    const bool contingencia = forma.codigo == 5;
    Gravar({QStringLiteral("UPDATE KALDO_FIS.MDFE SET FORMA_EMISSAO = :FORMA_EMISSAO,"),
            QStringLiteral("       CONTINGENCIA_DATA = CASE WHEN :CONTINGENCIA = 1 THEN LOCALTIMESTAMP(0) END,"),
            QStringLiteral("       CONTINGENCIA_JUSTIFICATIVA = :CONTINGENCIA_JUSTIFICATIVA"),
            QStringLiteral(" WHERE ID_MDFE = :ID_MDFE")},
           {{QStringLiteral("FORMA_EMISSAO"), Variant(static_cast<int>(forma.codigo))},
            {QStringLiteral("CONTINGENCIA"), Variant(contingencia ? 1 : 0)},
            {QStringLiteral("CONTINGENCIA_JUSTIFICATIVA"), contingencia ? Variant(motivo) : Variant()},
            {QStringLiteral("ID_MDFE"), Variant(mdfe.id_mdfe)}},
           QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "));
}

// Used before a send and again when a reply still says 'P'. The user recorded is the one of the
// database session, not one passed in.
void TF_eDoc::setarSituacaoMDFeProcessamento(double id) {
    Gravar({QStringLiteral("UPDATE KALDO_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(upper(session_user))"),
            QStringLiteral(" WHERE ID_MDFE = :ID_MDFE")},
           {{QStringLiteral("ID_MDFE"), Variant(id)}}, QStringLiteral("Problemas ao setar a MDFe em processamento\r"));
}

// Does nothing unless the reply says 'A', so a call with another result cannot authorise the
// manifest. The date arrives as text with the day first and is converted by the database; text
// that does not fit the mask makes the update fail, and Gravar raises it with the prefix given
// here.
void TF_eDoc::setarSituacaoMDFeAutorizada(const TRetornoManager& retorno) {
    if (retorno.situacao != QLatin1String("A")) return;
    Gravar({QStringLiteral("UPDATE KALDO_FIS.MDFE SET SITUACAO_MDFE = 'A',"),
            QStringLiteral("       DATA_AUTORIZACAO = to_timestamp(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),"),
            QStringLiteral("       NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO"),
            QStringLiteral(" WHERE ID_MDFE = :ID_MDFE")},
           {{QStringLiteral("DATA_AUTORIZACAO"), Variant(retorno.dataAutorizacao)},
            {QStringLiteral("NUMERO_PROTOCOLO"), Variant(retorno.protocolo)},
            {QStringLiteral("ID_MDFE"), Variant(retorno.id_documento)}},
           QStringLiteral("Problemas ao setar a MDFe para Autorizada\r"));
}

// Marks the manifest as 'G' with the session in replication mode, which is why it does not go
// through Gravar: the mode has to be switched on before the update and off after it, on the
// success path and on the error path.
void TF_eDoc::setarSituacaoMDFeDenegado(double id) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    auto exec = [&q](const QString& sql) {
        q.SQL().SetText(sql);
        q.ExecSQL();
    };
    // Outside the try: if switching on fails, no update was made and the error goes straight to
    // the caller.
    exec(QStringLiteral("SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()"));
    try {
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE"));
        q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
        q.ExecSQL();
        DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
    } catch (const Exception& e) {
        // An error while switching off is swallowed here, because the message of the failed update
        // is the one the caller needs.
        try {
            exec(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"));
        } catch (...) {
        }
        throw Exception(e.Message());
    }
    exec(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"));
}

// Back to typing, and to emission form 1 whatever the manifest was sent with. From 'D' it can be
// corrected and accepted by a new send.
void TF_eDoc::setarSituacaoMDFeDigitacao(double id) {
    Gravar({QStringLiteral("UPDATE KALDO_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :ID_MDFE")},
           {{QStringLiteral("ID_MDFE"), Variant(id)}}, QStringLiteral("Problemas ao setar a MDFe em digitação\r"));
}

// Acts only on a reply of 'E'. The closing has its own date, protocol and user columns, so the
// protocol and date of the authorisation are kept.
void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager& retorno) {
    if (retorno.situacao != QLatin1String("E")) return;
    Gravar({QStringLiteral("UPDATE KALDO_FIS.MDFE SET SITUACAO_MDFE = 'E',"),
            QStringLiteral("       DATA_ENCERRAMENTO = to_timestamp(:DATA_ENCERRAMENTO, 'dd/MM/YYYY HH24:MI:ss'),"),
            QStringLiteral("       NUMERO_PROTOCOLO_ENCERRAMENTO = :NUMERO_PROTOCOLO_ENCERRAMENTO,"),
            QStringLiteral("       USUARIO_ENCERRAMENTO = upper(session_user)"),
            QStringLiteral(" WHERE ID_MDFE = :ID_MDFE")},
           {{QStringLiteral("DATA_ENCERRAMENTO"), Variant(retorno.dataEncerramento)},
            {QStringLiteral("NUMERO_PROTOCOLO_ENCERRAMENTO"), Variant(retorno.protocoloEncerramento)},
            {QStringLiteral("ID_MDFE"), Variant(retorno.id_documento)}},
           QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"));
}

// ---------------------------------------------------------------- results
void TF_eDoc::consultarMDFe(const QString& chave, TRetornoManager& retorno, double id) {
    // Asks the server for one manifest by its key and reads the answer into retorno. The fields
    // are requested in the order the reader takes, so the line needs no reordering as it does
    // after a send. No reply line is passed on as an empty text.
    configurarParametrosEDoc(Variant());
    const QString resposta = requisitarGet(QStringLiteral("/DorivezOZUZud/mdfe/consulta?limite=1&Campos=") +
                                           QLatin1String(kCamposConsulta) + QStringLiteral("&Filtro=chave=") + chave);
    const QStringList linhas = LinhasResposta(resposta);
    lerRetornoConsulta(linhas.isEmpty() ? QString() : linhas.first(), retorno, id);
}

// Writes a server result to the manifest: the XML first, then the situation. If writing the XML
// raises, the situation is left as it was. A situation outside the ones listed changes nothing
// beyond the XML. descartar decides what 'D' does: resolving passes true, sending passes false.
void TF_eDoc::tratarSituacaoMDFe(TRetornoManager& retorno, bool descartar) {
    gravarXMLMDFe(retorno);
    const QString& s = retorno.situacao;
    if (s == QLatin1String("E")) setarSituacaoMDFeEncerrado(retorno);
    else if (s == QLatin1String("A")) setarSituacaoMDFeAutorizada(retorno);
    else if (s == QLatin1String("G")) setarSituacaoMDFeDenegado(retorno.id_documento);
    else if (s == QLatin1String("C")) setarSituacaoMDFeCancelado(retorno.chaveAcesso, retorno.id_documento);
    else if (s == QLatin1String("P")) setarSituacaoMDFeProcessamento(retorno.id_documento);
    else if (s == QLatin1String("D") && descartar) {
        // The local state is committed before the server is asked to discard. If the discard
        // fails, the manifest is already back in typing and the error goes up to the caller.
        setarSituacaoMDFeDigitacao(retorno.id_documento);
        descartarMDFe(retorno.chaveAcesso);
    }
}

// Stores the XML that came with the reply, or fetches it by key when there is none. A failed
// request is not an error here: the text is cleared, and the column keeps what it had.
void TF_eDoc::gravarXMLMDFe(const TRetornoManager& retorno) {
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = requisitarGet(QStringLiteral("/DorivezOZUZud/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") +
                                retorno.chaveAcesso);
            // Two blanks are not an empty text, so in this case the update below still runs and
            // replaces the stored file with blanks.
            if (validaExceptionSemRetornarExcecao(xml)) xml = QStringLiteral("  ");
        } catch (const EAbort&) {
            throw;
        } catch (const Exception&) {
            xml.clear();
        }
    }
    if (xml.isEmpty()) return;
    Gravar({QStringLiteral("UPDATE KALDO_FIS.MDFE SET ARQUIVO_MDFE = :ARQUIVO_MDFE WHERE ID_MDFE = :ID_MDFE")},
           {{QStringLiteral("ARQUIVO_MDFE"), Variant(xml)}, {QStringLiteral("ID_MDFE"), Variant(retorno.id_documento)}},
           QStringLiteral("Problemas ao setar o XML no MDFe!\r"));
}

// Logs one result line, coloured by outcome: green for 'A' and 'E', red for 'P', 'D' and 'G',
// black for the rest.
void TF_eDoc::exibirRetornoMDFe(const TRetornoManager& retorno) {
    const QString& s = retorno.situacao;
    const QString inicio = QStringLiteral("MDFe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    // In contingency 'P' is the expected outcome, not a pending one, so it is shown in green like
    // a cancellation. Both omit the return code.
    if (s == QLatin1String("C") ||
        (s == QLatin1String("P") && retorno.descricaoFormaEmissao == QLatin1String("CONTINGENCIA"))) {
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
        return;
    }
    TColor cor = clBlack;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G")) cor = clRed;
    else if (s == QLatin1String("A") || s == QLatin1String("E")) cor = clGreen;
    exibirLog(inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno, cor);
}

// Reloads the active tab and ticks the manifests that were being worked on. It is called from the
// error handlers of transmitirMDFe and resolverMDFe, so its own errors are logged and not raised;
// otherwise they would hide the error being handled. Without an active tab it does nothing.
void TF_eDoc::reselecionarMDFe(TDataSet* selecao) {
    try {
        TQuery* q = queryAbaAtiva();
        if (!q) return;
        q->Close();
        q->Open();
        // Whatever a failed step left open on the session is undone here.
        if (q->Database()->InTransaction()) q->Database()->Rollback();
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            if (!q->Locate(QStringLiteral("ID_MDFE"), selecao->FieldByName(QStringLiteral("ID_MDFE"))->Value())) break;
            q->Edit();
            q->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
            q->Post();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clBlack);
    }
}

// Removes the manifest from the server, with its key sent in Base64. A refusal found in the reply
// and a failed request are raised alike, with the same prefix.
void TF_eDoc::descartarMDFe(const QString& chave) {
    try {
        const QString r = requisitarPost(QStringLiteral("/DorivezOZUZud/mdfe/descarta"),
                                         {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
        validaException(r);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + e.Message());
    }
}

// ---------------------------------------------------------------- resolve
void TF_eDoc::resolverMDFe(TQuery* selecao) {
    // Settles manifests left in 'P', one by one. It runs only in Normal mode, and
    // verificarSelecaoMDFe refuses the selection if it holds another state.
    RichProgresso->Lines()->Clear();
    TFormaEmissao forma;
    lerFormaEmissaoMDFe(forma);
    if (forma.codigo != 1) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning, mbOKOnly);
        return;
    }
    try {
        if (!verificarSelecaoMDFe(QStringLiteral("R"))) return;
        if (!selecao->IsEmpty()) consultarStatusServicoMDFe();
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            TRetornoManager retorno;
            // This call logs its own errors and returns, so one manifest that cannot be resolved
            // does not stop the others.
            resolverMDFeDocumento(static_cast<int>(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsInteger()),
                                  selecao->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(), retorno);
            exibirLog(QString(), clBlack);
        }
        reselecionarMDFe(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        reselecionarMDFe(selecao);
        exibirLog(e.Message(), clRed);
    }
}

// Asks the server where the manifest stands, resolves it if it is still open, and writes the
// outcome. retorno is filled on success alone; after a logged error it keeps the caller's values.
void TF_eDoc::resolverMDFeDocumento(int id, const QString& chave, TRetornoManager& retorno) {
    try {
        exibirLog(QStringLiteral("Consultando MDFe ..."), clBlack);
        TRetornoManager r;
        consultarMDFe(chave, r, id);
        const QString s = r.situacao;
        // An empty situation counts as still open. A final one, such as 'A', skips the resolve
        // request and goes straight to being written below.
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
            s == QLatin1String("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo MDFe..."), clBlack);
            QString resposta;
            try {
                resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/mdfe/resolve"),
                                          {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
                validaException(resposta);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& e) {
                // When the server cannot resolve it, the manifest goes back to typing and is
                // discarded there too, except when the error is that exception, where the discard
                // request is left out. The rethrow takes the original error to the outer handler,
                // which logs it.
                setarSituacaoMDFeDigitacao(id);
                if (!e.Message().contains(QLatin1String("EspdManCTeHandleNotFoundException"))) descartarMDFe(chave);
                throw;
            }
            // Drops what the first consultation filled in, so that the result written is that of
            // the resolve reply alone.
            r = TRetornoManager();
            lerRetornoDocumento(id, chave, r, true, QString(), resposta);
        } else if (r.descricaoRetorno.isEmpty()) {
            r.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // With descartar true a 'D' sets the manifest back to typing and discards it on the
        // server, ready for correction and a new send.
        tratarSituacaoMDFe(r, true);
        exibirRetornoMDFe(r);
        retorno = r;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- status and mode
void TF_eDoc::consultarStatusServicoMDFe() {
    // The button doubles as a guard: while it is disabled the call returns without asking the
    // server, and the status and mode on screen stay as last read. Callers therefore cannot count
    // on a fresh status after each call.
    if (!btnAtualizaStatus->Enabled()) return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/mdfe/status"));
        if (!verificarCertificadoVencido(retorno)) {
            validaException(retorno);
            lerStatusServicoMDFe(retorno);
            RichProgresso->Lines()->Clear();
            // Started once the status has been read and shown, as this method does not enable the
            // button again itself.
            TimerAtualizaStatus->SetEnabled(true);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

// Cuts the status text from left to right, each step removing what the previous one used, so the
// order of the steps must follow the order of the marks. "AMBIENTE=X;MODOATUAL=Normal;" first
// loses 1 + 8 characters, the whole first mark. "X;" is then cleaned to "X" for the label. Next
// the position 3 + 9 goes, 12 characters, and the text starts at "Normal".
void TF_eDoc::lerStatusServicoMDFe(const QString& resposta) {
    QString s = resposta;
    auto remove = [&s](const QString& marca, qsizetype extra) {
        // Deletes from the start through the mark's position (counted from 1) plus
        // `extra`; without the mark the position is 0 and `extra` characters go.
        const qsizetype p = s.indexOf(marca);
        s.remove(0, (p < 0 ? 0 : p + 1) + extra);
    };
    auto limpa = [](QString t) {
        t.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
        return t.trimmed();
    };
    auto ate = [&s](const QString& marca) {
        const qsizetype p = s.indexOf(marca);
        // Without the mark, the whole remaining text is taken.
        return p < 0 ? s : s.left(p);
    };
    remove(QStringLiteral("AMBIENTE="), 8);
    lblAmbiente->SetCaption(limpa(ate(QStringLiteral("MODOATUAL"))));
    remove(QStringLiteral("MODOATUAL="), 9);
    // The search ignores case, but the comparison below is exact: "Normal" selects index 0, and
    // other text selects index 1 and shows the reason box.
    const QString modo = (s.left(10).toUpper().contains(QLatin1String("NORMAL")) ? s.left(6) : s.left(12)).trimmed();
    comboModo->SetItemIndex(modo == QLatin1String("Normal") ? 0 : 1);
    mostrarMotivoContingencia(comboModo->ItemIndex() == 1);
    // The mark has seven characters, so an extra of 10 removes it and the four characters after
    // it.
    remove(QStringLiteral("NORMAL="), 10);
    lblSefaz->SetCaption(limpa(ate(QStringLiteral("[Estatística]"))));
}

// Asks the server to change the emission mode and shows or hides the reason box to match. The box
// changes after the reply has passed both checks, so a refused change leaves it alone. Whatever is
// not "normal", in upper or lower case, is handled as contingency.
void TF_eDoc::alterarModoMDFe(const QString& modo) {
    try {
        RichProgresso->Lines()->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/mdfe/modo?Modo=") + modo);
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        validaException(retorno);
        validarModo(retorno);
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            mostrarMotivoContingencia(true);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."),
                       mtInformation, mbOKOnly);
        } else {
            mostrarMotivoContingencia(false);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), mtInformation, mbOKOnly);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + e.Message(),
                   mtError, mbOKOnly);
        // After a failure the combo may show a mode the server did not accept; reading the status
        // puts it back on the one reported. An error in this query leaves the method as an
        // exception.
        consultarStatusServicoMDFe();
    }
}

} // namespace kaldo
