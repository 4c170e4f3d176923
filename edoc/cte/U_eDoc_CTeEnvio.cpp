// CT-e send and resolve: the selection check, the batch (one CT-e per post
// for layout 4.00), the answer per CT-e, the resolve of CT-e left in
// processing and the situation writes on KALDO_FIS.CTE.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Retornos.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Texto.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The lot number is appended straight after "lote=", so the Filtro parameter has to stay last in
// this string.
const char* kConsultaLote =
    "/DorivezOZUZud/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,"
    "dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=";

// One committed write of a CT-e; a failure raises `erro` and the database message.
void Bloco(const QStringList& sql, const QList<QPair<QString, Variant>>& params, bool commit, const QString& erro) {
    // The connection is the shared "Data_Base". With `commit` false the statement runs without a
    // CommitPoint, and a later call that passes true makes it, which is how
    // setarSituacaoCTeDenegado chains its steps.
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetLines(sql);
        for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
        q.ExecSQL();
        if (commit) DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
    } catch (const EAbort&) {
        // EAbort derives from Exception, so it has to be caught first. Otherwise a silent abort
        // would come out as an error carrying the `erro` text.
        throw;
    } catch (const Exception& e) {
        // The type of the database error is lost here and only the text goes on. With an empty
        // `erro` the message passes unchanged.
        throw Exception(erro + e.Message());
    }
}

QString Numero(TDataSet* q) { return q->FieldByName(QStringLiteral("numero_documento"))->AsString(); }

} // namespace

// ---------------------------------------------------------------- mode and checks
void TF_eDoc::lerFormaEmissaoCTe(TFormaEmissao& forma) {
    // The CT-e list: Normal, FS-DA, SVC-RS, SVC-SP.
    switch (comboModo->ItemIndex()) {
    // The case numbers are positions in the combo, so its items must keep this order. An index
    // with no case, such as -1 when nothing is picked, falls to Normal with codigo 1. The codigo
    // ends up in CTE.forma_emissao, and code 5 is what the contingency checks test. The text
    // "FS-DA" is compared again in exibirRetornoCTe, so both must change together.
    case 1: forma.codigo = 5; forma.descricao = QStringLiteral("FS-DA"); break;
    case 2: forma.codigo = 7; forma.descricao = QStringLiteral("SVC-RS"); break;
    case 3: forma.codigo = 8; forma.descricao = QStringLiteral("SVC-SP"); break;
    default: forma.codigo = 1; forma.descricao = QStringLiteral("Normal"); break;
    }
    lerMotivoContingencia(forma.MotivoContingencia);
}

// The first argument is a message prefix: for document 15 it is "Nº 15: ", which ties a complaint
// about a tag to its CT-e when several are validated in a row.
bool TF_eDoc::validarCTe(TQuery* selecao) {
    return validarTagsCTe(QStringLiteral("Nº ") + Numero(selecao) + QStringLiteral(": "),
                          selecao->FieldByName(QStringLiteral("id_cte"))->AsFloat());
}

// The word alone is not enough: the answer must also hold 108 or 109 somewhere, with 108 tested
// first. "Servico Paralisado" without either number gives false and logs nothing. On true the red
// line has already been logged, so a caller only needs to stop.
bool TF_eDoc::verificarSefazParalisada(const QString& retorno) {
    const QString r = retorno.toUpper();
    if (!r.contains(QLatin1String("PARALISADO"))) return false;
    if (r.contains(QLatin1String("108"))) exibirLog(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), clRed);
    else if (r.contains(QLatin1String("109"))) exibirLog(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), clRed);
    else return false;
    return true;
}

// `operacao` "E" means send; any other value is checked under the resolve rules. The method
// changes no CT-e and reports through message boxes. The selection is refused as a whole: one CT-e
// that breaks a rule stops the others too.
bool TF_eDoc::verificarSelecaoCTe(const QString& operacao) {
    const bool envio = operacao == QLatin1String("E");
    bool ok = true;
    if (Q_CTeSelecionado->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "), mtWarning, mbOKOnly);
        // The result is only noted here. The checks below still run, and `ok` is returned at the
        // end if none of them returns first.
        ok = false;
    }
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // The ids come from KALDO.CLAUSULA_IN under chave 1 and not from the dataset, so that list
        // must hold the current selection before this runs. The query looks for a row that breaks
        // the rule, hence LIMIT 1. IS DISTINCT FROM also catches a null situacao, and COALESCE
        // counts a null fechado as open. On a send, a row with situacao 'P' is found and refused,
        // and so is one in 'D' with fechado null.
        q.SQL().SetLines({QStringLiteral("SELECT 1 FROM KALDO_FIS.CTE"),
                          QStringLiteral(" WHERE id_cte IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 1)"),
                          QStringLiteral("   AND (situacao IS DISTINCT FROM :situacao OR COALESCE(fechado, 0) = 0)"),
                          QStringLiteral(" LIMIT 1")});
        q.ParamByName(QStringLiteral("situacao")).SetAsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
        q.Open();
        if (!q.IsEmpty()) {
            MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver "
                                              "caso tenha CTe em Processamento.")
                             : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar "
                                              "caso tenha CTe em Digitação."),
                       mtWarning, mbOKOnly);
            return false;
        }
    }
    // The invoice check applies only when the romaneio tab is visible and its query has a row.
    // Q_VerificaFat_NFe_CTe then acts as a gate: if it returns nothing for this romaneio, the
    // invoices are not looked up.
    if (TabSheetRomaneio->TabVisible() && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) {
        Q_VerificaFat_NFe_CTe->Close();
        Q_VerificaFat_NFe_CTe->ParamByName(QStringLiteral("sequencial_romaneio"))
            .SetValue(Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->Value());
        Q_VerificaFat_NFe_CTe->Open();
        if (!Q_VerificaFat_NFe_CTe->IsEmpty()) {
            // The notes of the selected CT-e's trip orders.
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetLines({QStringLiteral("SELECT c.numero_documento numero_cte, nf.numero_documento numero_nfe, nf.situacao"),
                              QStringLiteral("  FROM KALDO_FIS.CTE c"),
                              QStringLiteral("  JOIN KALDO_FIS.CTE_VIAGEM_PEDIDO vp ON vp.id_cte = c.id_cte"),
                              QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.sequencial_pedido = vp.sequencial_pedido"),
                              QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = ns.id_nota_fiscal"),
                              QStringLiteral(" WHERE c.id_cte IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 1)"),
                              QStringLiteral(" ORDER BY c.numero_documento, nf.numero_documento")});
            q.Open();
            QStringList pendentes;
            // Notes with a situacao other than 'A' are collected as "CTe 12 - NFe 340", so the
            // user sees them all in one message. The list is built for a resolve as well, but it
            // blocks only a send.
            for (; !q.Eof(); q.Next())
                if (q.FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("A"))
                    pendentes << QStringLiteral("CTe ") + q.FieldByName(QStringLiteral("numero_cte"))->AsString() +
                                     QStringLiteral(" - NFe ") + q.FieldByName(QStringLiteral("numero_nfe"))->AsString();
            if (envio && !pendentes.isEmpty()) {
                MessageDlg(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") +
                               pendentes.join(QStringLiteral(", ")),
                           mtWarning, mbOKOnly);
                return false;
            }
        }
    }
    if (envio) {
        TFormaEmissao forma;
        lerFormaEmissaoCTe(forma);
        // FS-DA needs a reason, because setarFormaEmissaoCTe stores it as
        // contingencia_justificativa. Trimming makes a reason of blanks count as missing.
        if (forma.codigo == 5 && forma.MotivoContingencia.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOKOnly);
            return false;
        }
    }
    return ok;
}

// ---------------------------------------------------------------- send
void TF_eDoc::enviarCTeBotao() {
    // There is no finally in C++, so the call that brings the buttons back stands on both ways
    // out. Without the one in the catch, an error raised by selecionarCTe, which runs outside the
    // try of transmitirCTe, would leave the form locked.
    habilitarBotoes(false, false);
    try {
        transmitirCTe(selecionarCTe());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

// Same pattern as enviarCTeBotao. selecionarCTe is evaluated before resolverCTe is entered, so the
// selection exists by the time it is checked.
void TF_eDoc::resolverCTeBotao() {
    habilitarBotoes(false, false);
    try {
        resolverCTe(selecionarCTe());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

// A refused selection returns before anything is written. After that, errors end here: an abort
// only restores the marks in the grid, and other exceptions are logged in red as well. CT-e
// already handled keep their committed situation, since nothing is rolled back here.
void TF_eDoc::transmitirCTe(TQuery* selecao) {
    if (!verificarSelecaoCTe(QStringLiteral("E"))) return;
    try {
        if (!selecao->IsEmpty()) consultarStatusServicoCTe();
        RichProgresso->Lines()->Clear();
        TRetornoManager retorno;
        enviarCTe(selecao, retorno);
        exibirLog(QString(), clBlack);
        atualizarAposEnvioCTe(selecao);
    } catch (const EAbort&) {
        reselecionarCTe(selecao);
    } catch (const Exception& e) {
        reselecionarCTe(selecao);
        exibirLog(e.Message(), clRed);
    }
}

// Both layouts follow the same path per CT-e: validate, commit the form of emission and situation
// 'P', build the text, post, query, then write the result. An error while preparing or posting
// leaves the method and ends the run, while an error in handling an answer is logged and the loop
// goes on.
void TF_eDoc::enviarCTe(TQuery* selecao, TRetornoManager& retorno) {
    try {
        // Tested before the first write, so the refusal leaves the selected CT-e as they were.
        if (consultarNumeroAutomatico(QStringLiteral("CTE")) == QLatin1String("1"))
            throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática "
                                           "ativa no ManagerEdoc."));
        TFormaEmissao forma;
        lerFormaEmissaoCTe(forma);
        // Situation 'P' is committed before the post. If the answer is lost or the program stops,
        // the CT-e is found in 'P', the state the resolve accepts, and cannot be sent again as if
        // it were still in 'D'. gerarTx2CTe comes last, and its result is read from cte.CTe.
        auto preparar = [&](TCTe& cte) {
            setarFormaEmissaoCTe(cte, forma);
            setarSituacaoCTeProcessamento(cte.id_cte);
            gerarTx2CTe(cte);
        };
        auto enviar = [&](const QStringList& texto) {
            const QString r = requisitarPost(QStringLiteral("/DorivezOZUZud/cte/envia"),
                                             {{QStringLiteral("arquivo"), CodificaBase64(texto.join(QStringLiteral("\r\n")))}});
            validaException(r);
        };
        const QString versao = Q_Parametros->FieldByName(QStringLiteral("versao_cte_modal"))->AsString().trimmed();
        if (versao != QLatin1String("4.00")) {
            exibirLog(QStringLiteral("Montando lote de envio CTe..."), clBlack);
            QStringList texto;
            // gerarLoteCTe receives the list while it is still empty, so what it adds stands ahead
            // of the format line and the CT-e. The number it returns is used again below to query
            // the answers of this lot.
            const double lote = gerarLoteCTe(texto);
            texto << QStringLiteral("Formato=tx2");
            int adicionados = 0;
            for (selecao->First(); !selecao->Eof(); selecao->Next()) {
                TCTe cte;
                cte.id_cte = static_cast<int>(selecao->FieldByName(QStringLiteral("id_cte"))->AsInteger());
                cte.chave_acesso = selecao->FieldByName(QStringLiteral("chave_acesso"))->AsString();
                // Validation comes before `preparar`, so a CT-e that fails it is left out of the
                // lot and keeps its situation.
                if (!validarCTe(selecao)) continue;
                preparar(cte);
                texto << cte.CTe;
                ++adicionados;
                exibirLog(QStringLiteral("CTe ") + Numero(selecao) + QStringLiteral(" adicionado ao lote."), clBlack);
            }
            if (adicionados > 0) exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
            enviar(texto);
            // The cast matters: QString::number on a double keeps six significant digits, so lot
            // 1234567 would become "1.23457e+06" and the filter would not match.
            const QString consulta = requisitarGet(QLatin1String(kConsultaLote) + QString::number(static_cast<long long>(lote)));
            // Closing and opening runs the query again, so the rows carry what was committed while
            // the lot was built before the answers are matched by chave_acesso.
            selecao->Close();
            selecao->Open();
            for (const QString& linha : LinhasResposta(consulta)) {
                const QString chave = ChaveLinhaConsulta(linha, delimitador);
                // A line with no key, or with a key outside the selection, is passed over. The
                // order of the answer does not matter, because each line finds its own row.
                if (chave.isEmpty() || !selecao->Locate(QStringLiteral("chave_acesso"), chave)) continue;
                TCTe cte;
                cte.id_cte = static_cast<int>(selecao->FieldByName(QStringLiteral("id_cte"))->AsInteger());
                try {
                    // `retorno` is shared by the whole loop, so it is reset to keep one CT-e's
                    // protocol or message from showing up on the next.
                    retorno = TRetornoManager();
                    lerRetornoDocumento(cte.id_cte, chave, retorno, false, forma.descricao, linha);
                    tratarSituacaoCTe(retorno, false);
                    exibirRetornoCTe(retorno);
                } catch (const EAbort&) {
                    throw;
                } catch (const Exception& e) {
                    // The form of emission is written again after a failure. An error in that
                    // write is swallowed so that the first message, the one that explains the
                    // failure, still reaches the log and the next line is handled.
                    try {
                        setarFormaEmissaoCTe(cte, forma);
                    } catch (const Exception&) {
                    }
                    exibirLog(e.Message(), clRed);
                }
            }
            return;
        }
        // Layout 4.00: one CT-e per post, in the grid's order.
        TcxGridDBTableView* view = TabSheetViagem->TabVisible() && abaMostrando(TabSheetViagem) ? cxGridDBTViagem : cxGridDBTCTeAvulso;
        TcxGridDBDataController* dc = view->DataController();
        TcxGridColumn* colNumero = dc->GetItemByFieldName(QStringLiteral("NUMERO_DOCUMENTO"));
        for (int i = 0; i < dc->FilteredRecordCount(); ++i) {
            const Variant numero = dc->Values(dc->FilteredRecordIndex(i), colNumero->Index());
            if (!selecao->Locate(QStringLiteral("numero_documento"), numero)) continue;
            // Declared inside the loop so that each post starts from a fresh text with its own
            // format line and exactly one CT-e.
            QStringList texto{QStringLiteral("Formato=tx2")};
            TCTe cte;
            cte.id_cte = static_cast<int>(selecao->FieldByName(QStringLiteral("id_cte"))->AsInteger());
            cte.chave_acesso = selecao->FieldByName(QStringLiteral("chave_Acesso"))->AsString();
            if (!validarCTe(selecao)) continue;
            preparar(cte);
            texto << cte.CTe;
            exibirLog(QStringLiteral("CTe ") + Numero(selecao) + QStringLiteral(" enviado a SEFAZ."), clBlack);
            exibirLog(QStringLiteral("CTe ") + Numero(selecao) + QStringLiteral(" aguardando retorno da SEFAZ"), clBlack);
            enviar(texto);
            retorno = TRetornoManager();
            consultarCTe(cte.chave_acesso, retorno, cte.id_cte);
            if (retorno.situacao != QLatin1String("A")) continue;   // stays in P for a later resolve
            try {
                tratarSituacaoCTe(retorno, false);
                exibirRetornoCTe(retorno);
                exibirLog(QString(), clBlack);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& e) {
                try {
                    setarFormaEmissaoCTe(cte, forma);
                } catch (const Exception&) {
                }
                exibirLog(e.Message(), clRed);
            }
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

// No line, or an error answer, does not raise: `retorno` comes back blank except for id, key and
// the raw answer. Callers see an empty situacao, which the send leaves in 'P' and the resolve
// treats as still unresolved. The field list asks for no XML; gravarXMLCTe fetches that itself.
void TF_eDoc::consultarCTe(const QString& chave, TRetornoManager& retorno, double id) {
    const QString r = requisitarGet(
        QStringLiteral("/DorivezOZUZud/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,"
                       "dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=") +
        CodificaURL(chave));
    const QStringList linhas = LinhasResposta(r);
    if (linhas.isEmpty() || validaExceptionSemRetornarExcecao(r)) {
        retorno = TRetornoManager();
        retorno.id_documento = id;
        retorno.chaveAcesso = chave;
        retorno.retorno_completo = r;
        return;
    }
    lerRetornoConsulta(linhas.first(), retorno, id);
}

// ---------------------------------------------------------------- results
void TF_eDoc::tratarSituacaoCTe(TRetornoManager& retorno, bool descartar) {
    gravarXMLCTe(retorno);
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QLatin1String("A")) setarSituacaoCTeAutorizada(retorno);
    else if (s == QLatin1String("G")) setarSituacaoCTeDenegado(id);
    else if (s == QLatin1String("C")) setarSituacaoCTeCancelado(retorno.chaveAcesso, QStringLiteral("R"), id);
    else if (s == QLatin1String("P")) setarSituacaoCTeProcessamento(id);
    else if (s == QLatin1String("D") && descartar) {
        descartarCTe(retorno.chaveAcesso);
        setarSituacaoCTeDigitacao(id);
    }
}

void TF_eDoc::gravarXMLCTe(TRetornoManager& retorno) {
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = requisitarGet(QStringLiteral("/DorivezOZUZud/cte/xml?ChaveNota=") + CodificaURL(retorno.chaveAcesso));
            if (xml.toUpper().contains(QLatin1String("EXCEPTION"))) xml = QStringLiteral("  ");
        } catch (const EAbort&) {
            throw;
        } catch (const Exception&) {
            // Failing to fetch the XML is not fatal: the text is cleared, the update below is
            // skipped, the stored arquivo_cte stays and the situation can still be written. Only a
            // failing update raises.
            xml.clear();
        }
    }
    if (xml.isEmpty()) return;
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("UPDATE KALDO_FIS.CTE SET arquivo_cte = :xml WHERE id_cte = :id_cte"));
        q.ParamByName(QStringLiteral("xml")).SetAsMemo(xml);
        q.ParamByName(QStringLiteral("id_cte")).SetAsFloat(retorno.id_documento);
        // No CommitPoint is made here. The situation write that follows makes it, as for 'A',
        // where setarSituacaoCTeAutorizada commits.
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar o XML no CTe!\r") + e.Message());
    }
}

void TF_eDoc::exibirRetornoCTe(const TRetornoManager& retorno) {
    const QString& s = retorno.situacao;
    const QString inicio = QStringLiteral("CTe: ") + retorno.numero_documento + QStringLiteral(" : Resultado: ");
    // 'P' under FS-DA is shown as a success, in green and without a code. In the other modes 'P'
    // means there is no final answer yet and is shown in red.
    if (s == QLatin1String("C") || (s == QLatin1String("P") && retorno.descricaoFormaEmissao == QLatin1String("FS-DA"))) {
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
        return;
    }
    // An authorized CT-e 15 with code 100 gives "CTe: 15 : Resultado: 100  " followed by the
    // description.
    const QString linha = inicio + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G")) exibirLog(linha, clRed);
    else if (s == QLatin1String("A")) exibirLog(linha, clGreen);
    else exibirLog(linha, clBlack);
}

// Opening the tab's query again loads the current situations, and the rows of `selecao` that are
// still in it get sel = 1 again. Errors are logged and not raised because callers run this inside
// their catch blocks before logging the original error, which would otherwise be lost.
void TF_eDoc::reselecionarCTe(TDataSet* selecao) {
    try {
        TQuery* q = queryAbaAtiva();
        if (!q) return;
        q->Close();
        q->Open();
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            if (!q->Locate(QStringLiteral("id_cte"), selecao->FieldByName(QStringLiteral("id_cte"))->Value())) continue;
            q->Edit();
            q->FieldByName(QStringLiteral("sel"))->SetAsInteger(1);
            q->Post();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clBlack);
    }
}

// A CT-e the server cannot find counts as discarded, so the call can be repeated. The text is cut
// at "encontrad" to match both the masculine and the feminine ending.
void TF_eDoc::descartarCTe(const QString& chave) {
    try {
        const QString r = requisitarPost(QStringLiteral("/DorivezOZUZud/cte/descarta"), {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
        validaException(r);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The server no longer holds the CT-e.
        if (e.Message().contains(QStringLiteral("não foi encontrad"))) return;
        throw Exception(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + e.Message());
    }
}

// ---------------------------------------------------------------- resolve
void TF_eDoc::resolverCTe(TQuery* selecao) {
    RichProgresso->Lines()->Clear();
    TFormaEmissao forma;
    lerFormaEmissaoCTe(forma);
    // The mode is tested before the selection, so in a contingency mode nothing is queried or
    // written.
    if (forma.codigo != 1) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning, mbOKOnly);
        return;
    }
    if (!verificarSelecaoCTe(QStringLiteral("R"))) return;
    try {
        if (!selecao->IsEmpty()) consultarStatusServicoCTe();
        // resolverCTeDocumento logs its own errors, so one bad CT-e does not stop the rest. Only
        // an abort leaves the loop from there, and it ends in reselecionarCTe.
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            TRetornoManager retorno;
            resolverCTeDocumento(static_cast<int>(selecao->FieldByName(QStringLiteral("id_cte"))->AsInteger()),
                                 selecao->FieldByName(QStringLiteral("chave_acesso"))->AsString(), retorno);
            exibirLog(QString(), clBlack);
        }
        atualizarAposEnvioCTe(selecao);
    } catch (const EAbort&) {
        reselecionarCTe(selecao);
    } catch (const Exception& e) {
        reselecionarCTe(selecao);
        exibirLog(e.Message(), clRed);
    }
}

// The server is asked first, because the CT-e may have been settled since it was sent. Only an
// unsettled or unknown situation is posted to the resolve and queried again; a settled one such as
// 'A' goes straight to tratarSituacaoCTe.
void TF_eDoc::resolverCTeDocumento(int id, const QString& chave, TRetornoManager& retorno) {
    try {
        exibirLog(QStringLiteral("Consultando CTe ..."), clBlack);
        consultarCTe(chave, retorno, id);
        const QString s = retorno.situacao;
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
            s == QLatin1String("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo CTe..."), clBlack);
            try {
                const QString r = requisitarPost(QStringLiteral("/DorivezOZUZud/cte/resolve"), {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
                // Raising here sends a stopped service down the same path as a refused resolve:
                // discard, back to 'D', then the log.
                if (verificarSefazParalisada(r)) throw Exception(r);
                validaException(r);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& e) {
                // When the server reports that it has no such CT-e there is nothing to discard.
                // Otherwise the discard comes before the write of 'D', and if it raises, the row
                // stays in 'P' and can be resolved again.
                if (!e.Message().contains(QLatin1String("EspdManCTeHandleNotFoundException"))) descartarCTe(chave);
                setarSituacaoCTeDigitacao(id);
                throw;
            }
            consultarCTe(chave, retorno, id);
        } else if (retorno.descricaoRetorno.isEmpty()) {
            retorno.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        tratarSituacaoCTe(retorno, true);
        exibirRetornoCTe(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- situation writes
void TF_eDoc::setarSituacaoCTeProcessamento(double id) {
    Bloco({QStringLiteral("UPDATE KALDO_FIS.CTE SET situacao = 'P', usuario_transmissao = TRIM(upper(session_user)) WHERE id_cte = :id_cte")},
          {{QStringLiteral("id_cte"), id}}, true, QStringLiteral("Problemas ao setar a CTe em processamento\r"));
}

// The guard keeps a protocol and date from being written for an answer that is not 'A'. The date
// text must come day first, then month, with a 24-hour time. The cast to timestamp(0) drops the
// time zone and the fractions of a second.
void TF_eDoc::setarSituacaoCTeAutorizada(const TRetornoManager& retorno) {
    if (retorno.situacao != QLatin1String("A")) return;
    Bloco({QStringLiteral("UPDATE KALDO_FIS.CTE SET situacao = 'A',"),
           QStringLiteral("       data_autorizacao = CAST(to_timestamp(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss') AS timestamp(0)),"),
           QStringLiteral("       numero_protocolo = :numero_protocolo"),
           QStringLiteral(" WHERE id_cte = :id_cte")},
          {{QStringLiteral("data_autorizacao"), retorno.dataAutorizacao},
           {QStringLiteral("numero_protocolo"), retorno.protocolo},
           {QStringLiteral("id_cte"), retorno.id_documento}},
          true, QStringLiteral("Problemas ao setar a CTe para Autorizada\r"));
}

// Going back to typing also resets forma_emissao to 1, the code of Normal, so an earlier
// contingency mode does not stick. The contingency date and reason stay until setarFormaEmissaoCTe
// runs on the next send.
void TF_eDoc::setarSituacaoCTeDigitacao(double id) {
    Bloco({QStringLiteral("UPDATE KALDO_FIS.CTE SET situacao = 'D', forma_emissao = 1 WHERE id_cte = :id_cte")},
          {{QStringLiteral("id_cte"), id}}, true, QStringLiteral("Problemas ao setar a CTe em digitação\r"));
}

// The update to 'G' runs between enabling and disabling the replication mode. The enabling call is
// not committed by itself but by the update's CommitPoint. The mode is switched off on both ways
// out of the update, and a failure is raised again afterwards.
void TF_eDoc::setarSituacaoCTeDenegado(double id) {
    Bloco({QStringLiteral("SELECT kaldo_pkg_rpl.enable_replication_mode()")}, {}, false, QString());
    try {
        Bloco({QStringLiteral("UPDATE KALDO_FIS.CTE SET situacao = 'G' WHERE id_cte = :id_cte")}, {{QStringLiteral("id_cte"), id}}, true,
              QString());
    } catch (...) {
        Bloco({QStringLiteral("SELECT kaldo_pkg_rpl.disable_replication_mode()")}, {}, false, QString());
        throw;
    }
    // The titles are handled only after the mode is off, under a separate commit. If that call
    // fails, the CT-e is already stored as 'G'.
    Bloco({QStringLiteral("SELECT kaldo_pkg_rpl.disable_replication_mode()")}, {}, true, QString());
    // The denied CT-e's receivable titles.
    Bloco({QStringLiteral("SELECT KALDO_FIS_PKG_CTE.CANCELAR_CTE(:id_cte, LOCALTIMESTAMP(0), 'G')")}, {{QStringLiteral("id_cte"), id}}, true,
          QString());
}

// The reason is read from the screen again at each call, not taken from `forma`. A CASE without
// ELSE yields null, so a CT-e first sent as FS-DA and now sent in another mode loses its old
// contingency date and reason.
void TF_eDoc::setarFormaEmissaoCTe(TCTe& cte, const TFormaEmissao& forma) {
    QString motivo;
    lerMotivoContingencia(motivo);
    const bool fsda = forma.codigo == 5;
    Bloco({QStringLiteral("UPDATE KALDO_FIS.CTE SET"),
           QStringLiteral("       contingencia_data = CASE WHEN :fsda = 1 THEN CAST(now() AS timestamp(0)) END,"),
           QStringLiteral("       contingencia_justificativa = CASE WHEN :fsda = 1 THEN CAST(:justificativa AS varchar) END,"),
           QStringLiteral("       forma_emissao = :forma_emissao"),
           QStringLiteral(" WHERE id_cte = :id_cte")},
          {{QStringLiteral("fsda"), fsda ? 1 : 0},
           {QStringLiteral("justificativa"), motivo},
           {QStringLiteral("forma_emissao"), static_cast<int>(forma.codigo)},
           {QStringLiteral("id_cte"), cte.id_cte}},
          true, QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "));
    // Set only after the write has succeeded, and only in memory; the table keeps the code, not
    // the description.
    cte.descricaoFormaEmissao = forma.descricao;
}

} // namespace kaldo
