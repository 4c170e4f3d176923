// The centre's NF-e cancellation, e-mail re-send and XML export, and the
// button actions that reach them.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Texto.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocObservacao.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace kaldo {

using namespace vcl;

namespace {

// Looked up by name at each call, so the helpers and the transaction code below all work on the
// one "Data_Base" connection.
TDatabase* Base() { return DatabaseByName(QStringLiteral("Data_Base")); }

// A null setting counts as false and is tested before the conversion to a number.
// cancelarNotaImpressa uses the result to decide whether an error also gets a message box.
bool Pais5860() {
    const Variant v = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return !VarIsNull(v) && v.toDouble() == 5860;
}

// Does nothing when no transaction is open, so a catch block can call it wherever the failure
// came: before StartTransaction, during the work or after the Commit.
void Desfaz() {
    if (Base()->InTransaction()) Base()->Rollback();
}

// The justification as the server reads it: one line.
QString JustificativaEmLinha(const QString& texto) {
    // The two-character break stands first in the alternation, so a Windows line end becomes one
    // space and not two: "Erro\r\nno valor " turns into "Erro no valor" once trimmed.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    return QString(texto).replace(quebra, QStringLiteral(" ")).trimmed();
}

// The rows of a selection, walked from the first.
template <class F>
void ParaCada(TQuery* q, F&& f) {
    // The callback reads the current row of q and must not move its cursor. A return inside the
    // callback skips only that row, while an exception ends the walk. An empty selection never
    // calls it, and afterwards the cursor stands past the last row, so code that needs a row must
    // call First again.
    for (q->First(); !q->Eof(); q->Next()) f();
}

QString Campo(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); }

} // namespace

// Keeps the answers of the cancellation dialog in members, so they hold for each note of the
// selection and not for one. cancelamento_nota is the flag gerenciaCancelamento tests after the
// dialog closes; cancelarNFeBanco later reads the other values.
void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, bool cancelamento_nota,
                                int sequencial_pedido_destino, int id_recepcao_produto, int reimprime) {
    vJustificativa = justificativa;
    vMotivoCancelamento = motivo;
    vConfirmaCancelamento = cancelamento_nota;
    vSequencialPedidoDestino = sequencial_pedido_destino;
    vIdRecepcaoProduto = id_recepcao_produto;
    vReimprimeNota = reimprime;
}

// ---------------------------------------------------------------- checks of the centre

bool TF_eDoc::VerificaBO(int AID_NFe) {
    // The join can yield several rows for one note, one per matching occurrence item, so only
    // "more than zero" matters. The selection check and the cancellation loop both call this and
    // must agree on which notes are left out.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT COUNT(*) TOTAL"),
                      QStringLiteral("  FROM KALDO_MAT.NOTA_SAIDA n"),
                      QStringLiteral("  JOIN KALDO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM b ON b.sequencial_pedido = n.sequencial_pedido"),
                      QStringLiteral(" WHERE n.id_nota_fiscal = :ID_NFe")});
    q.ParamByName(QStringLiteral("ID_NFe")).SetAsInteger(AID_NFe);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL"))->AsInteger() > 0;
}

// The caller passes 0 for the id that does not apply; cancelarNFe sends id_cte as 0. No row, or a
// manifest in situation "D" or "C", does not block. The query stays open on purpose: cancelarNFe
// takes DESCRICAO_SITUACAO from it for its message.
bool TF_eDoc::documentoEmMDFeAtivo(double id_cte, double id_nota_fiscal) {
    Q_MDFeDocumentos->Close();
    Q_MDFeDocumentos->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    Q_MDFeDocumentos->ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    Q_MDFeDocumentos->Open();
    if (Q_MDFeDocumentos->IsEmpty()) return false;
    const QString s = Q_MDFeDocumentos->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString();
    return s != QLatin1String("D") && s != QLatin1String("C");
}

// ---------------------------------------------------------------- buttons

void TF_eDoc::btnCancelaClick(TObject*) {
    validarDataFaturamentoRomaneio();
    // This stop comes before the choice by tab, so it holds for MDF-e, CT-e and NF-e alike.
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."),
                   mtWarning, mbOKOnly);
        return;
    }
    cancelarFacade();
}
void TF_eDoc::btnReenviaClick(TObject*) {
    reenviarEmailFacade();
    // Runs after whichever branch the re-send took, even when the user answered No, but not when a
    // refused selection raised Abort, since that exception leaves this handler first.
    aposEnvioRomaneio();
}
void TF_eDoc::btnExportaClick(TObject*) { exportarXmlFacade(); }
void TF_eDoc::btnInutilizaClick(TObject*) {
    RichProgresso->Lines()->Clear();
    inutilizarFacade();
}

void TF_eDoc::inutilizarFacade() {
    if (abaMDFeAtiva()) {
        MessageDlg(QStringLiteral("Falta Desenvolver!"), mtInformation, mbOKOnly);
        return;
    }
    if (tipoCTeAtivo()) {
        inutilizarCTe();
        return;
    }
    inutilizarNFeNFSe();
}

// The MDF-e tab is tested first, then the CT-e type, and what remains is treated as NF-e or NFS-e.
// The first two have their own routines and return before the button guard below is set up.
void TF_eDoc::cancelarFacade() {
    if (abaMDFeAtiva()) {
        cancelarFacadeMDFe();
        return;
    }
    if (tipoCTeAtivo()) {
        cancelarFacadeCTe();
        return;
    }
    // The destructor enables the buttons again on each way out: a refused selection, the answer
    // No, an error or normal completion. The callback below disables them only once the user has
    // confirmed.
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitarBotoes(true, true); }
    } reabilita{this};
    cancelarNotasSelecionadas(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), [this](TQuery* selecao) {
        RichProgresso->Lines()->Clear();
        F_eDocCancelamento->MemoJustificativaCancelamento->Lines()->Clear();
        // Cleared before the loop and set by cancelarNFe or cancelarNotaImpressa after a commit,
        // so one cancelled note in the selection is enough to show GroupCancelamento.
        vCancelouDocumento = false;
        habilitarBotoes(false, false);
        gerenciaCancelamento(selecao);
        if (utilizaSistemaMonitoramento) cancelarIntegracaoViagemMonitoramento();
        if (vCancelouDocumento && TabSheetNFe->TabVisible()) GroupCancelamento->SetVisible(true);
    }, false);
}

// Shared frame for a cancellation: check, question, dialog lifetime and error log, with the work
// itself passed in as corpo. The check and the question stand outside the try, so an Abort from
// the check goes straight to the caller without a red line in the log. linhaAntesDoErro adds an
// empty line before the error text.
void TF_eDoc::cancelarNotasSelecionadas(const QString& pergunta, const std::function<void(TQuery*)>& corpo,
                                        bool linhaAntesDoErro) {
    TQuery* selecao = selecionarNFe();
    verificaSelecaoCancelamento(selecao);
    if (MessageDlg(pergunta, mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes) return;
    try {
        // Drops an instance left from an earlier use before the global pointer is overwritten. The
        // new dialog has to live for the whole of corpo, because cancelarNFeBanco still reads
        // vVariosDocumentosComLeitor from it after it has been closed on screen.
        delete F_eDocCancelamento;
        F_eDocCancelamento = CreateForm<TF_eDocCancelamento>(this);
        struct Libera {
            ~Libera() {
                delete F_eDocCancelamento;
                F_eDocCancelamento = nullptr;
            }
        } libera;
        corpo(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        reselecionarDocumentos(selecao);
        if (linhaAntesDoErro) exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
}

// Walks the whole selection first and refuses afterwards, so the message can name all unauthorised
// notes at once. It also leaves vNotaSaidaSelecionada at "1" if at least one counted note has
// tipo_documento 1, which gerenciaCancelamento hands to the dialog.
void TF_eDoc::verificaSelecaoCancelamento(TQuery* query) {
    vNotaSaidaSelecionada = QStringLiteral("0");
    QStringList naoAutorizadas;
    int scan = 0, notas = 0;
    ParaCada(query, [&] {
        if (VerificaBO(query->FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger())) {
            MessageDlg(QStringLiteral("Nota fiscal [") +
                           FormatFloat(QStringLiteral("00000000"), query->FieldByName(QStringLiteral("numero_documento"))->AsFloat()) +
                           QStringLiteral("] ") + QStringLiteral("\r") +
                           QStringLiteral("contem Ocorrencia de Devolução não podendo ser cancelada!"),
                       mtInformation, mbOKOnly);
            // Leaves out this row only. With three notes selected, one of them with a return
            // occurrence, notas ends at 2 and the check goes on; if all three have one, notas
            // stays 0 and the selection is refused below.
            return;
        }
        ++notas;
        if (Campo(query, "situacao") != QLatin1String("A")) naoAutorizadas << Campo(query, "numero_documento");
        if (Campo(query, "tipo_documento") == QLatin1String("1")) vNotaSaidaSelecionada = QStringLiteral("1");
        if (query->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() == 3) ++scan;
    });
    // Does not return: Abort raises EAbort, so the first refusal that applies ends the check and
    // the later ones are not shown.
    auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtWarning, mbOKOnly);
        Abort();
    };
    if (!naoAutorizadas.isEmpty())
        recusa(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(QLatin1Char(',')) +
               QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    if (notas == 0) recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    TFormaEmissao forma;
    lerFormaEmissao(forma);
    // Code 3 is SCAN. One note issued that way is enough to require that the current emission mode
    // be SCAN too, whatever the other notes are.
    if (scan > 0 && forma.codigo != 3)
        recusa(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência SCAN "));
    if (V_ValidaSigSifApuracaoFechamentoAbate == 1)
        recusa(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!"));
    if (V_ExistGuiaRecolhimento == 1)
        recusa(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o cancelamento."));
}

// ---------------------------------------------------------------- cancellation

void TF_eDoc::gerenciaCancelamento(TQuery* query) {
    // Must come first: UTILIZA_NFE is read from Q_ParametrosVendas below, and again in the error
    // handler of cancelarNFe.
    abrirParametrosVendas(empresaAbaAtiva());
    F_eDocCancelamento->MemoJustificativaCancelamento->Lines()->Clear();
    F_eDocCancelamento->validaReimpressao(vNotaSaidaSelecionada);
    // Reset before the dialog opens, so a confirmation from an earlier run cannot carry over. If
    // dadosCancelamento has not set it by the time ShowModal returns, nothing is cancelled.
    vConfirmaCancelamento = false;
    F_eDocCancelamento->ShowModal();
    if (!vConfirmaCancelamento) return;
    consultarStatusNFe();
    const bool nfe = Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() != 0;
    // Notes are handled one at a time, each with its own transaction. A refusal inside cancelarNFe
    // simply returns and the loop goes on. An exception ends the loop: notes already committed
    // stay cancelled, the rest are untouched, and cancelarNotasSelecionadas reselects and logs the
    // error.
    ParaCada(query, [&] {
        const double id = query->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
        // Notes with a return occurrence were left out by the check.
        if (VerificaBO(static_cast<int>(id))) return;
        if (nfe) cancelarNFe(Campo(query, "chave_acesso"), id);
        else cancelarNotaImpressa(id);
    });
    reselecionarDocumentos(query);
}

// Cancels one note in the database and at the server, keeping the database work uncommitted until
// the server's answer is known. The situation is read afresh from Q_cancelamento, since the row in
// the selection may be older than the database.
void TF_eDoc::cancelarNFe(const QString& chave, double id_nota_fiscal) {
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
    Q_cancelamento->Open();
    if (Campo(Q_cancelamento, "situacao") != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"),
                   mtWarning, mbOKOnly);
        return;
    }
    if (documentoEmMDFeAtivo(0, id_nota_fiscal)) {
        MessageDlg(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação ") +
                       QLatin1Char('"') + Campo(Q_MDFeDocumentos, "DESCRICAO_SITUACAO") + QLatin1Char('"') + QStringLiteral("!"),
                   mtWarning, mbOKOnly);
        return;
    }
    try {
        setarSituacaoNFeProcessamento(id_nota_fiscal);
        vMensagemCancelamento.clear();
        if (vConfirmaCancelamento) {
            exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
            // The database goes first, inside an open transaction. If it rejects the cancellation,
            // the exception stops the method before the server is asked; if the server does not
            // cancel, the work can still be rolled back. StartTransaction is skipped when a
            // transaction is already open.
            if (!Base()->InTransaction()) Base()->StartTransaction();
            cancelarNFeBanco(id_nota_fiscal, Campo(Q_cancelamento, "data_cancelamento_nfe"));
        }
        TRetornoManager retorno;
        const bool nfse = abaNFSeAtiva();
        if (nfse) {
            cancelarNFSeServidor(id_nota_fiscal, retorno);
        } else {
            // The first pair is the server's own line: key and justification unencoded.
            const QList<QPair<QString, QString>> campos = {
                {QStringLiteral("ChaveNota"), chave + QStringLiteral("&Justificativa=") + JustificativaEmLinha(vJustificativa)},
                {QStringLiteral("CNPJ"), Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString()},
                {QStringLiteral("Grupo"), Q_Parametros->FieldByName(QStringLiteral("edoc_grupo"))->AsString()}};
            exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/nfe/cancela"), campos);
            // Checked before the reply is split up, so an error reply that raises here goes to the
            // handler below and the database work is rolled back.
            validaException(resposta);
            validaRetornoCancelamento(resposta, chave, retorno, id_nota_fiscal);
        }
        // Only situation "C" counts as cancelled. Any other value undoes the database work without
        // raising, so the server's message is still logged below and the loop continues with the
        // next note.
        if (retorno.situacao != QLatin1String("C")) {
            Desfaz();
            exibirLog(QString(), clGreen);
        } else if (nfse) {
            // The database's cancellation of the invoice ran in this transaction.
            if (Base()->InTransaction()) Base()->Commit();
            vCancelouDocumento = true;
            exibirLog(QString(), clGreen);
        } else {
            if (Base()->InTransaction()) Base()->Commit();
            // The database cancellation ran in the transaction just committed.
            setarSituacaoNFeCancelada(chave, retorno.protocoloCancelamento, retorno.dataCancelamento, id_nota_fiscal,
                                      !vConfirmaCancelamento);
            cancelarFaturamentoSupplierPay(id_nota_fiscal);
            vCancelouDocumento = true;
            exibirLog(QString(), clGreen);
        }
        exibirLog(vMensagemCancelamento, clGreen);
        vMensagemCancelamento.clear();
    } catch (const EAbort&) {
        Desfaz();
        throw;
    } catch (const Exception& e) {
        if (Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() != 0)
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                       mtError, mbOKOnly);
        else
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") +
                           e.Message(),
                       mtError, mbOKOnly);
        Desfaz();
        // Raised again after the rollback so that the loop stops and the outer handler writes the
        // text in red, which is where the message box sends the user.
        throw Exception(e.Message());
    }
}

void TF_eDoc::validaRetornoCancelamento(const QString& resposta, const QString& chave_acesso, TRetornoManager& retorno,
                                        double id_nota) {
    // Protocol and status come first; the rest is the server's message.
    vMensagemCancelamento = resposta.section(delimitador, 2);
    consultarNFePorChave(chave_acesso, retorno, id_nota);
}

// Expects Q_cancelamento to be open on this note and leaves starting, committing and rolling back
// to the caller. The justification is taken from the dialog, then from the note's row, then from a
// fixed text. The fallback stays in a local copy, so vJustificativa is unchanged for the notes
// that follow.
void TF_eDoc::cancelarNFeBanco(double id_nota_fiscal, const QString& data) {
    QString justificativa = vJustificativa;
    if (justificativa.trimmed().isEmpty()) {
        justificativa = Campo(Q_cancelamento, "justificativa_cancelamento");
        if (justificativa.isEmpty()) justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    // The dialog's values, or the note's row when it listed several reader notes.
    const bool varios = F_eDocCancelamento && F_eDocCancelamento->vVariosDocumentosComLeitor;
    // Gives 0 when the dataset is closed or empty, the note is not in it, or the field is null,
    // and escolhe treats that as no value. Locate runs only if the current row belongs to another
    // note, and then it moves the cursor of Q_NFeSelecionada.
    auto daNota = [&](const char* campo) {
        if (!Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty()) return 0.0;
        if (Q_NFeSelecionada->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat() != id_nota_fiscal &&
            !Q_NFeSelecionada->Locate(QStringLiteral("id_nota_fiscal"), id_nota_fiscal))
            return 0.0;
        TField* f = Q_NFeSelecionada->FieldByName(QString::fromLatin1(campo));
        return f->IsNull() ? 0.0 : f->AsFloat();
    };
    // Null is passed only when both sources are below 1. Otherwise the flag decides: with 12 from
    // the dialog and 30 from the row, varios gives 30 and its absence gives 12.
    auto escolhe = [&](double doDialogo, double daLinha) -> Variant {
        if (doDialogo < 1 && daLinha < 1) return Variant();
        return varios ? daLinha : doDialogo;
    };
    const Variant recepcao = escolhe(vIdRecepcaoProduto, daNota("id_recepcao_produto"));
    const Variant destino = escolhe(vSequencialPedidoDestino, daNota("sequencial_pedido_destino"));
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // The functions are called through a SELECT, hence Open and not an execute. The date
        // arrives as text in the day-first format shown and loses any fraction of a second. The
        // numeric casts give the last two parameters a type even when they are null.
        q.SQL().SetLines({QStringLiteral("SELECT KALDO_PKG_KALDO.SET_USUARIO(upper(session_user)),"),
                          QStringLiteral("       KALDO_NFE_PKG_NOTA_FISCAL.CANCELAR_NFE(:id_nota_fiscal, :reimprime_nota, :justificativa,"),
                          QStringLiteral("       CAST(to_timestamp(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss') AS timestamp(0)),"),
                          QStringLiteral("       :motivo_cancelamento, CAST(:id_recepcao_fisica AS numeric), CAST(:sequencia_pedido_destino AS numeric))")});
        q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
        q.ParamByName(QStringLiteral("reimprime_nota")).SetAsInteger(vReimprimeNota);
        q.ParamByName(QStringLiteral("justificativa")).SetAsString(justificativa);
        q.ParamByName(QStringLiteral("data_cancelamento")).SetAsString(data);
        q.ParamByName(QStringLiteral("motivo_cancelamento")).SetAsString(vMotivoCancelamento);
        q.ParamByName(QStringLiteral("id_recepcao_fisica")).SetValue(recepcao);
        q.ParamByName(QStringLiteral("sequencia_pedido_destino")).SetValue(destino);
        q.Open();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The database text is translated here because the callers show or log e.Message() as they
        // receive it.
        throw Exception(TraduzMensagemErro(e.Message()));
    }
}

// The counterpart of cancelarNFe for companies with UTILIZA_NFE at 0: no server request is made,
// so the database cancellation alone decides and is committed at once.
void TF_eDoc::cancelarNotaImpressa(double id_nota_fiscal) {
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
    Q_cancelamento->Open();
    if (Campo(Q_cancelamento, "situacao") != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
                   mtWarning, mbOKOnly);
        return;
    }
    vMensagemCancelamento.clear();
    if (!vConfirmaCancelamento) return;
    try {
        if (!Base()->InTransaction()) Base()->StartTransaction();
        cancelarNFeBanco(id_nota_fiscal, Campo(Q_cancelamento, "data_cancelamento_nfe"));
        if (Base()->InTransaction()) Base()->Commit();
        vCancelouDocumento = true;
    } catch (const EAbort&) {
        Desfaz();
        throw;
    } catch (const Exception& e) {
        // Without this box the user still sees the error, because the exception raised below is
        // logged by cancelarNotasSelecionadas.
        if (Pais5860())
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.") + QStringLiteral("\r") +
                           QStringLiteral("Verifique a mensagem destacada em vermelho no campo ") +
                           QStringLiteral("\"\"Progresso\"\"") + QStringLiteral(" !"),
                       mtError, mbOKOnly);
        Desfaz();
        throw Exception(e.Message());
    }
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc::reenviarEmailFacade() {
    if (abaMDFeAtiva()) {
        reenviarEmailFacadeMDFe();
        return;
    }
    if (tipoCTeAtivo()) {
        reenviarEmailFacadeCTe();
        return;
    }
    // NFS-e has its own re-send routine and returns here, so the question and the boleto offer
    // below do not apply to it.
    if (abaNFSeAtiva()) {
        gerenciaReenvioemailsNFSe(selecionarNFSe());
        return;
    }
    TQuery* selecao = selecionarNFe();
    verificaSelecaoReenviarEmail(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes) {
        RichProgresso->Lines()->Clear();
        habilitarBotoes(false, false);
        gerenciaReenvioemails(selecao);
        habilitarBotoes(true, true);
    }
    // Asked whatever the answer to the first question was, but not after a refused selection,
    // which has already left through Abort. The setting is tested before the question, so the user
    // is not asked when it is off, and Active is tested before the field is read.
    if (Q_Parametros->Active() && Q_Parametros->FieldByName(QStringLiteral("enviar_email_boleto"))->AsInteger() == 1 &&
        MessageDlg(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) == mrYes)
        gerarEnviarBoletos(selecionarNFe(), opReenviar);
}

namespace {
// The situation letters that allow an e-mail or an export.
bool AutorizadaOuCancelada(const QString& s) { return s.startsWith(QLatin1Char('A')) || s.startsWith(QLatin1Char('C')); }
} // namespace

void TF_eDoc::verificaSelecaoReenviarEmail(TQuery* query) {
    QStringList lista;
    ParaCada(query, [&] {
        if (!AutorizadaOuCancelada(Campo(query, "situacao"))) lista << Campo(query, "numero_documento");
    });
    if (!lista.isEmpty()) {
        MessageDlg(QStringLiteral("Para a(s) nota(s) ") + lista.join(QLatin1Char(',')) +
                       QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! "),
                   mtWarning, mbOKOnly);
        Abort();
    }
    // An empty selection produces an empty list, passes the test above and is caught here.
    if (query->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOKOnly);
        Abort();
    }
}

void TF_eDoc::gerenciaReenvioemails(TQuery* query) {
    ParaCada(query, [&] {
        enviarEmailNFe(Campo(query, "chave_acesso"), Campo(query, "nome_destinatario"), Campo(query, "numero_documento"),
                       query->FieldByName(QStringLiteral("id_entidade_dest"))->AsFloat());
    });
}

// Sends one request per registered address. Errors are logged and not raised again, so
// gerenciaReenvioemails carries on with the next note, though the remaining addresses of this note
// are skipped. With no address, the red line is written and the loop does not run.
void TF_eDoc::enviarEmailNFe(const QString& chave, const QString& nome_dest, const QString& numero, double id_entidade_dest) {
    const QString assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
    const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        Q_email->Close();
        Q_email->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade_dest);
        Q_email->Open();
        if (Q_email->IsEmpty())
            exibirLog(QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome_dest + QStringLiteral(", nota :") + numero,
                      clRed);
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            const QStringList linhas = {QStringLiteral("EmailDestinatario=") + Campo(Q_email, "email"),
                                        QStringLiteral("ChaveNota=") + chave,
                                        QStringLiteral("EmailCCo="),
                                        QStringLiteral("EmailCC="),
                                        QStringLiteral("Assunto=") + assunto,
                                        QStringLiteral("Texto=") + texto,
                                        QStringLiteral("AnexaPDF=1")};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            // The key=value lines are joined with CRLF, closed with one more, and encoded as a
            // single Base64 block, which is sent as the body of the request.
            const QString resposta = requisitarPostTexto(
                QStringLiteral("/DorivezOZUZud/nfe/email"), CodificaBase64(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(resposta);
            exibirLog(resposta + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome_dest, clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        habilitarBotoes(true, true);
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- XML export

void TF_eDoc::exportarXmlFacade() {
    if (tratouImportado(QStringLiteral("Exportar"))) return;
    if (abaMDFeAtiva()) {
        exportarXmlFacadeMDFe();
        return;
    }
    if (tipoCTeAtivo()) {
        exportarXmlFacadeCTe();
        return;
    }
    // Declared after the MDF-e and CT-e branches, so it covers only the path below: the buttons
    // come back after a refusal, a No, a cancelled folder choice or an error.
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitarBotoes(true, true); }
    } reabilita{this};
    TQuery* selecao = selecionarNFe();
    verificaSelecaoExportaXml(selecao);
    if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    try {
        habilitarBotoes(false, false);
        QString caminho;
        // Closing the folder dialog without a choice ends the export quietly, before the progress
        // log is cleared.
        if (!SelectDirectory(QString(), QString(), caminho) || caminho.isEmpty()) return;
        RichProgresso->Lines()->Clear();
        gerenciaExportacao(selecao, caminho);
        // Reached only when every note was written, because exportarXMLNFe raises again after its
        // own message and so stops the loop at the first failure.
        exibirLog(QString(), clGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + caminho, clGreen);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::verificaSelecaoExportaXml(TQuery* query) {
    QStringList lista;
    ParaCada(query, [&] {
        if (!AutorizadaOuCancelada(Campo(query, "situacao"))) lista << Campo(query, "numero_documento");
    });
    if (!lista.isEmpty()) {
        MessageDlg(QStringLiteral("A(s) nota(s) ") + lista.join(QLatin1Char(',')) +
                       QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou Canceladas! "),
                   mtWarning, mbOKOnly);
        Abort();
    }
    if (query->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOKOnly);
        Abort();
    }
}

void TF_eDoc::gerenciaExportacao(TQuery* query, const QString& caminho) {
    ParaCada(query, [&] {
        if (abaNFSeAtiva()) exportarXMLNFSe(query->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat(), caminho);
        else exportarXMLNFe(Campo(query, "chave_acesso"), caminho, query->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat());
    });
}

// Fetches one note's XML and writes it as the key plus ".xml" in the chosen folder. Unlike the
// e-mail routine, it raises again on failure, so notes after the failing one are not exported
// while files already written remain.
void TF_eDoc::exportarXMLNFe(const QString& chave, const QString& caminho, double) {
    try {
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        // The key names the file: 44 digits, nothing that could leave the folder.
        static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
        // Tested before the request, since the key goes into the query string as well as the file
        // name.
        if (!chaveValida.match(chave).hasMatch())
            throw Exception(QStringLiteral("Chave de acesso inválida: ") + chave);
        const QString resposta = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/xml?ChaveNota=") + chave);
        validaException(resposta);
        QSaveFile arquivo(QDir(caminho).filePath(chave + QStringLiteral(".xml")));
        // Writes the raw bytes of the reply and not the decoded string, so the encoding declared
        // in the XML still fits its content. QSaveFile writes to a temporary file and replaces the
        // target only on commit, so a failed write leaves an existing file as it was.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(IdHTTP1->LastResponseBody()) < 0 || !arquivo.commit())
            throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo.fileName() + QStringLiteral(": ") +
                            arquivo.errorString());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + e.Message();
        MessageDlg(texto, mtError, mbOKOnly);
        habilitarBotoes(true, true);
        throw Exception(texto);
    }
}

// ---------------------------------------------------------------- remarks

void TF_eDoc::btnObservacoesRomaneioClick(TObject*) { observacoesNotasSelecionadas(); }
void TF_eDoc::btnObservacoesCompraGadoClick(TObject*) { observacoesNotasSelecionadas(); }

void TF_eDoc::observacoesNotasSelecionadas() {
    TQuery* selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
        MessageDlg(QStringLiteral("Selecione uma nota para prosseguir!"), mtWarning, mbOKOnly);
        Abort();
    }
    bool todasDigitacao = true, algumaCancelada = false;
    ParaCada(selecao, [&] {
        const QString s = Campo(selecao, "situacao");
        todasDigitacao = todasDigitacao && s == QLatin1String("D");
        algumaCancelada = algumaCancelada || s == QLatin1String("C");
    });
    // Passes when all notes are in "D" or at least one is in "C": D and D pass, A and C pass, D
    // and A are refused.
    if (!todasDigitacao && !algumaCancelada) {
        MessageDlg(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"), mtWarning, mbOKOnly);
        Abort();
    }
    // The walk above left the cursor past the last row. Of a multiple selection, only the first
    // note's id goes to the query.
    selecao->First();
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(selecao->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat());
    // The query takes all three document ids; the two that do not apply are set to 0 so that no
    // value from an earlier use remains.
    Q_Observacoes->ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(0);
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(0);
    Q_Observacoes->Open();
    delete F_eDocObservacao;
    F_eDocObservacao = CreateForm<TF_eDocObservacao>(this);
    // Frees the dialog and clears the global pointer even if ShowModal raises, so no dangling
    // pointer is left for the delete at the next call.
    struct Libera {
        ~Libera() {
            delete F_eDocObservacao;
            F_eDocObservacao = nullptr;
        }
    } libera;
    F_eDocObservacao->ShowModal();
}

} // namespace kaldo
