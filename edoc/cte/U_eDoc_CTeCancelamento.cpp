// CT-e cancellation (the dialog, the database's cancellation of the CT-e's
// titles, the server's cancel and the write-back), the CT-e e-mail re-send and
// the CT-e XML export: the CT-e branches of the centre's buttons.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_Texto.h"
#include "edoc/dialogs/U_Inutilizacao_CTe.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace kaldo {

using namespace vcl;

namespace {

TDatabase* Base() { return DatabaseByName(QStringLiteral("Data_Base")); }

// The test is needed because cancelarCTe calls this from its handlers, which can be reached before
// the transaction was opened or after it was committed.
void Desfaz() {
    if (Base()->InTransaction()) Base()->Rollback();
}

// Does not return: Abort raises EAbort, so the checks that follow a call can rely on the refused
// condition being false. The callers let EAbort pass, which ends the action without a second
// message.
void Recusa(const QString& texto) {
    MessageDlg(texto, mtWarning, mbOKOnly);
    Abort();
}

QString Campo(TDataSet* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); }

// Numbers of the selection's CT-e whose situation does not start with A or C.
QString ForaDeAouC(TQuery* selecao) {
    QStringList lista;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // A null situation reads as empty text and is listed as not allowed. An empty selection
        // gives an empty list, the same as a good one, which is why the callers test IsEmpty as
        // well.
        const QString s = Campo(selecao, "situacao");
        if (!s.startsWith(QLatin1Char('A')) && !s.startsWith(QLatin1Char('C'))) lista << Campo(selecao, "numero_documento");
    }
    return lista.join(QLatin1Char(','));
}

// Leaves the commit to the caller, so that several statements can stand or fall together in
// cancelarCTe's transaction. It also runs SELECTs that are made only for the effect of the
// function they call.
void Executa(const QString& sql, const QList<QPair<QString, Variant>>& params = {}) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
    q.ExecSQL();
}

// The key names the export file: 44 digits, nothing that could leave the folder.
bool ChaveValida(const QString& chave) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{44}$"));
    return re.match(chave).hasMatch();
}

} // namespace

// Reads what one cancellation needs, one CT-e at a time. The LEFT JOINs keep the CT-e's row even
// when issuer, company or state is missing. data_cancelamento_cte is text and falls back to the
// current time when no cancellation date is stored.
void TF_eDoc::montarCTeCancelamento() {
    Q_CancelamentoCTe = new TQuery(this);
    Q_CancelamentoCTe->SetName(QStringLiteral("Q_CancelamentoCTe"));
    Q_CancelamentoCTe->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_CancelamentoCTe->SQL().SetLines({
        QStringLiteral("SELECT c.id_cte, c.justificativa_cancelamento, c.data_cancelamento, c.situacao, c.chave_acesso,"),
        QStringLiteral("       KALDO.SO_NUMERO(en.cpf_cnpj) cnpj,"),
        QStringLiteral("       to_char(COALESCE(c.data_cancelamento, LOCALTIMESTAMP(0)), 'DD/MM/YYYY HH24:MI:SS') data_cancelamento_cte,"),
        QStringLiteral("       es.fuso_horario fuso"),
        QStringLiteral("  FROM KALDO_FIS.CTE c"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE en ON en.id_entidade = c.emitente_id_entidade"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = c.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_MAT.ESTADO es ON es.uf = e.uf"),
        QStringLiteral(" WHERE c.id_cte = :id_cte")});
}

// ---------------------------------------------------------------- cancellation

void TF_eDoc::cancelarFacadeCTe() {
    // Declared before everything else and so destroyed last: the buttons come back only after
    // Libera has finished its follow-up.
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitarBotoes(true, true); }
    } reabilita{this};
    TQuery* selecao = selecionarCTe();
    verificaSelecaoCancelamentoCTe(selecao);
    if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mtConfirmation,
                   TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    try {
        abrirParametrosVendas(empresaAbaAtiva());
        delete F_eDocCancelamento;
        F_eDocCancelamento = CreateForm<TF_eDocCancelamento>(this);
        // Frees the dialog and then runs the follow-up, also when the user closed the dialog
        // without confirming. Errors of the follow-up are logged inside the destructor, because an
        // exception leaving it would terminate the program.
        struct Libera {
            TF_eDoc* f;
            TQuery* selecao;
            ~Libera() {
                delete F_eDocCancelamento;
                F_eDocCancelamento = nullptr;
                // Also after a failed cancellation.
                try {
                    f->atualizarAposEnvioCTe(selecao);
                } catch (const Exception& e) {
                    f->exibirLog(e.Message(), clRed);
                }
            }
        } libera{this, selecao};
        RichProgresso->Lines()->Clear();
        F_eDocCancelamento->MemoJustificativaCancelamento->Lines()->Clear();
        // Text left from an earlier run would otherwise be sent as the reason for this one.
        vJustificativa.clear();
        vCancelouDocumento = false;
        habilitarBotoes(false, false);
        gerenciaCancelamentoCTe(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Libera lives inside the try block, so its follow-up has already run when this handler
        // starts. The cancellation error is therefore logged after the follow-up's lines.
        reselecionarCTe(selecao);
        exibirLog(e.Message(), clRed);
    }
}

// Goes through the whole selection before refusing, so that one message names all the CT-e that
// are not in situation A. Nothing is changed in the database here, and a refusal leaves through
// Abort.
void TF_eDoc::verificaSelecaoCancelamentoCTe(TQuery* selecao) {
    QStringList naoAutorizadas;
    int scan = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        if (Campo(selecao, "situacao") != QLatin1String("A")) naoAutorizadas << Campo(selecao, "numero_documento");
        if (selecao->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() == 3) ++scan;
    }
    if (!naoAutorizadas.isEmpty())
        Recusa(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + naoAutorizadas.join(QLatin1Char(',')) +
               QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "));
    if (selecao->IsEmpty()) Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
    // Only one direction is refused: a selected CT-e issued with form 3 while the current form is
    // another one. With form 3 active, CT-e issued in other forms pass.
    TFormaEmissao forma;
    lerFormaEmissaoCTe(forma);
    if (scan > 0 && forma.codigo != 3)
        Recusa(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em Contigência SCAN "));
    vNotaSaidaSelecionada = QStringLiteral("0");
}

// Asks for the justification once and applies it to the whole selection. A CT-e that cancelarCTe
// turns down with a message does not stop the loop, but an exception does: if the second of three
// fails, the first stays cancelled and the third is not tried.
void TF_eDoc::gerenciaCancelamentoCTe(TQuery* selecao) {
    F_eDocCancelamento->MemoJustificativaCancelamento->Lines()->Clear();
    F_eDocCancelamento->validaReimpressao(vNotaSaidaSelecionada);
    // Reset before the dialog opens, so that closing it without confirming counts as a no and an
    // earlier confirmation is not taken over.
    vConfirmaCancelamento = false;
    F_eDocCancelamento->ShowModal();
    if (!vConfirmaCancelamento) return;
    consultarStatusServicoCTe();
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        cancelarCTe(Campo(selecao, "chave_acesso"), selecao->FieldByName(QStringLiteral("id_cte"))->AsFloat());
    reselecionarCTe(selecao);
}

// True when at least one title of the CT-e has a received value above zero. A CT-e without titles
// gives false and may be cancelled.
bool TF_eDoc::cteComTituloRecebido(double id_cte) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT 1 FROM KALDO_FIS.CTE_TITULO_RECEBER ct"),
                      QStringLiteral(" WHERE ct.id_cte = :id_cte"),
                      QStringLiteral("   AND KALDO_FIN_PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(ct.sequencial_titulo_receber) > 0"),
                      QStringLiteral(" LIMIT 1")});
    q.ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
    q.Open();
    return !q.IsEmpty();
}

// Cancels one CT-e in the database and on the server as a unit. The database goes first inside a
// transaction, then the server is asked, and only its acceptance leads to the commit. Any error
// before that rolls the database back and is thrown on to the caller.
void TF_eDoc::cancelarCTe(const QString& chave, double id_cte) {
    // A justification taken from this CT-e's row does not carry over to the next.
    struct Guarda {
        QString& v;
        QString antes;
        ~Guarda() { v = antes; }
    } guarda{vJustificativa, vJustificativa};
    // The situation is read again here and not taken from the selection, which was loaded before
    // the dialog and may be out of date by now.
    Q_CancelamentoCTe->Close();
    Q_CancelamentoCTe->ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
    Q_CancelamentoCTe->Open();
    if (Campo(Q_CancelamentoCTe, "situacao") != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"), mtWarning, mbOKOnly);
        return;
    }
    // A hit leaves its MDF-e in Q_MDFeDocumentos, from which the message takes the situation text.
    if (documentoEmMDFeAtivo(id_cte, 0)) {
        MessageDlg(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação ") +
                       QLatin1Char('"') + Campo(Q_MDFeDocumentos, "DESCRICAO_SITUACAO") + QLatin1Char('"') + QStringLiteral("!"),
                   mtWarning, mbOKOnly);
        return;
    }
    if (cteComTituloRecebido(id_cte)) {
        MessageDlg(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a "
                                  "baixa do Titulo se quiser continuar o Cancelamento!\""),
                   mtWarning, mbOKOnly);
        return;
    }
    try {
        setarSituacaoCTeProcessamento(id_cte);
        vMensagemCancelamentoCTe.clear();
        if (!vConfirmaCancelamento) return;
        exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
        // The transaction stays open during the server request. That is what lets a refusal undo
        // the cancellation of the titles made on the next line.
        if (!Base()->InTransaction()) Base()->StartTransaction();
        // Comes before the request on purpose: if the database refuses, the exception leaves here
        // and the server has not been asked for anything.
        cancelarCTeBanco(id_cte, Campo(Q_CancelamentoCTe, "data_cancelamento_cte"));
        if (cteEmitidoForaSistema(id_cte) != 0) {
            // Nothing goes to the server: the database's cancellation is committed and the CT-e written C.
            Executa(QStringLiteral("UPDATE KALDO_FIS.CTE SET situacao = 'C', justificativa_cancelamento = :justificativa, "
                                   "usuario_cancelamento = TRIM(upper(session_user)), "
                                   "data_cancelamento = COALESCE(data_cancelamento, LOCALTIMESTAMP(0)) WHERE id_cte = :id_cte"),
                    {{QStringLiteral("justificativa"), vJustificativa}, {QStringLiteral("id_cte"), id_cte}});
            if (Base()->InTransaction()) Base()->Commit();
            vCancelouDocumento = true;
            return;
        }
        // The first pair is the server's own line: key, justification and zone unencoded
        // (the dialog refuses a justification holding "&").
        const QList<QPair<QString, QString>> campos = {
            {QStringLiteral("ChaveNota"), chave + QStringLiteral("&Justificativa=") + vJustificativa + QStringLiteral("&fuso=") +
                                              Campo(Q_CancelamentoCTe, "fuso")},
            {QStringLiteral("CNPJ"), Campo(Q_CancelamentoCTe, "cnpj")},
            {QStringLiteral("Grupo"), Q_Parametros->FieldByName(QStringLiteral("edoc_grupo"))->AsString()}};
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/cte/cancela"), campos);
        validaException(resposta);
        QString codigo;
        validaRetornoCancelamentoCTe(resposta, codigo, id_cte);
        // The commit precedes the fetch of date and XML. An error in setarSituacaoCTeCancelado
        // still shows the message below and stops the run, but it no longer undoes the accepted
        // cancellation.
        if (Base()->InTransaction()) Base()->Commit();
        vCancelouDocumento = true;
        // N tells it not to call the database's cancellation again, since cancelarCTeBanco has
        // already done so.
        setarSituacaoCTeCancelado(chave, QStringLiteral("N"), id_cte);
    } catch (const EAbort&) {
        Desfaz();
        throw;
    } catch (const Exception& e) {
        // Rolls back before the message box, so that the transaction and its locks are not held
        // while the box waits for the user.
        Desfaz();
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                   mtError, mbOKOnly);
        throw Exception(e.Message());
    }
}

// Settles the justification and runs the database's cancellation. The caller must have opened
// Q_CancelamentoCTe on this CT-e, as the fallback text is read from it.
void TF_eDoc::cancelarCTeBanco(double id_cte, const QString& data) {
    // A typed justification wins, then the one stored on the CT-e, and the fixed text applies only
    // when that column is null. The choice is kept in vJustificativa because the request and the
    // write-back use it too. Guarda in cancelarCTe restores the old value afterwards.
    if (vJustificativa.trimmed().isEmpty()) {
        vJustificativa = Campo(Q_CancelamentoCTe, "justificativa_cancelamento");
        if (Q_CancelamentoCTe->FieldByName(QStringLiteral("justificativa_cancelamento"))->IsNull())
            vJustificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Opening this query is what performs the cancellation; its result is not read. The date
        // arrives as the text made by Q_CancelamentoCTe, so the mask here has to agree with the
        // to_char there.
        q.SQL().SetLines({QStringLiteral("SELECT KALDO_PKG_KALDO.SET_USUARIO(upper(session_user)),"),
                          QStringLiteral("       KALDO_FIS_PKG_CTE.CANCELAR_CTE(:id_cte,"),
                          QStringLiteral("       CAST(to_timestamp(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss') AS timestamp(0)), 'C')")});
        q.ParamByName(QStringLiteral("id_cte")).SetAsFloat(id_cte);
        q.ParamByName(QStringLiteral("data_cancelamento")).SetAsString(data);
        q.Open();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

// Takes the reply apart as protocol, code and message, then either throws the message or stores
// the cancellation. With a comma as delimiter, "P1,135,Evento aceito, ok" gives protocol P1, code
// 135 and the message "Evento aceito, ok": only two cuts are made, so delimiters inside the
// message survive.
void TF_eDoc::validaRetornoCancelamentoCTe(const QString& resposta, QString& codigo, double id_cte) {
    QString resto = resposta;
    // Cuts the next field off the front of resto. Without a delimiter it takes all that is left
    // and empties resto, so a reply with no delimiter ends up with an empty code and is refused
    // below.
    auto corta = [&]() {
        const qsizetype p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
        const QString campo = p < 0 ? resto : resto.left(p);
        resto = p < 0 ? QString() : resto.mid(p + delimitador.size());
        return campo;
    };
    const QString protocolo = corta();
    codigo = corta().trimmed();
    vMensagemCancelamentoCTe = resto;
    // Any other code is a refusal. The exception makes cancelarCTe roll back the database's
    // cancellation as well.
    if (codigo != QLatin1String("101") && codigo != QLatin1String("135")) throw Exception(resto);
    // Not committed here: the caller commits with the database's cancellation.
    Executa(QStringLiteral("UPDATE KALDO_FIS.CTE SET numero_protocolo_cancelamento = :protocolo, "
                           "justificativa_cancelamento = :justificativa, usuario_cancelamento = TRIM(upper(session_user)), "
                           "situacao = 'C' WHERE id_cte = :id_cte"),
            {{QStringLiteral("protocolo"), protocolo},
             {QStringLiteral("justificativa"), vJustificativa},
             {QStringLiteral("id_cte"), id_cte}});
    exibirLog(QString(), clGreen);
    exibirLog(resto, clGreen);
}

// Returns empty text when the XML cannot be fetched, apart from an abort. The XML is only an
// addition to a cancellation already accepted, so setarSituacaoCTeCancelado goes on and stores
// date and situation without it.
QString TF_eDoc::buscarXMLCancelamentoCTe(const QString& chave) {
    try {
        const QString r = requisitarGet(
            QStringLiteral("/DorivezOZUZud/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") +
            CodificaURL(chave));
        validaException(r);
        return extrairEventoCancelamentoCTe(r);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        return QString();
    }
}

// Completes a CT-e the server has cancelled with the server's date and the event XML. Both are
// fetched before the replication mode is switched on, so a failing request leaves no mode to undo.
void TF_eDoc::setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double id_cte) {
    try {
        TRetornoManager retorno;
        consultarCTe(chave, retorno, id_cte);
        const QString xml = buscarXMLCancelamentoCTe(chave);
        Executa(QStringLiteral("SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()"));
        try {
            // Replaces the date stored so far by the one consultarCTe brought back, which has to
            // be text in day, month, year and 24-hour time order.
            Executa(QStringLiteral("UPDATE KALDO_FIS.CTE SET situacao = 'C', xml_cancelamento = :xml_cancelamento, "
                                   "data_cancelamento = CAST(to_timestamp(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss') AS timestamp(0)) "
                                   "WHERE id_cte = :id_cte"),
                    {{QStringLiteral("xml_cancelamento"), xml},
                     {QStringLiteral("data_cancelamento"), retorno.dataCancelamento},
                     {QStringLiteral("id_cte"), id_cte}});
            Base()->CommitPoint();
            // Only type R runs the database's cancellation from here, for a CT-e whose titles were
            // not cancelled beforehand. The call from cancelarCTe passes N and skips it.
            if (tipo == QLatin1String("R")) {
                Executa(QStringLiteral("SELECT KALDO_FIS_PKG_CTE.CANCELAR_CTE(:id_cte, LOCALTIMESTAMP(0), 'C')"),
                        {{QStringLiteral("id_cte"), id_cte}});
                Base()->CommitPoint();
            }
        } catch (...) {
            // The mode must be switched off on the error path too. A failure in doing so is
            // swallowed, so that the error thrown on is the one that caused the trouble.
            try {
                Executa(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"));
            } catch (...) {
            }
            throw;
        }
        Executa(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"));
        Base()->CommitPoint();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a CTe Cancelado\r") + e.Message());
    }
}

// Follow-up after a change of situation: checks the service, registers the insurance and brings
// the grid back to the same CT-e.
void TF_eDoc::atualizarAposEnvioCTe(TQuery* selecao) {
    // The registration reopens the selection on the pending cancellations: keep the ids to tick again.
    QList<Variant> ids;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) ids << selecao->FieldByName(QStringLiteral("id_cte"))->Value();
    consultarStatusServicoCTe();
    averbarSeguroCTes(selecao);
    // List 1 now holds the ids left by the insurance run. With 10 and 11 selected and 7 pending,
    // it contains just 7 here and is set back to 10 and 11 before the selection is reopened and
    // ticked again.
    LimpaClausulaIn(1);
    for (const Variant& id : ids) InsereClausulaIn(1, id);
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    reselecionarCTe(Q_CTeSelecionado);
}

// ---------------------------------------------------------------- invalidation

void TF_eDoc::inutilizarCTe() {
    delete F_Inutilizacao_CTe;
    F_Inutilizacao_CTe = CreateForm<TF_Inutilizacao_CTe>(this);
    struct Libera {
        ~Libera() {
            delete F_Inutilizacao_CTe;
            F_Inutilizacao_CTe = nullptr;
        }
    } libera;
    F_Inutilizacao_CTe->emitenteInicial = FEmitente_CTe;
    F_Inutilizacao_CTe->ShowModal();
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc::reenviarEmailFacadeCTe() {
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitarBotoes(true, true); }
    } reabilita{this};
    TQuery* selecao = selecionarCTe();
    verificaSelecaoReenviarEmailCTe(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da CTe?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    RichProgresso->Lines()->Clear();
    habilitarBotoes(false, false);
    gerenciaReenvioEmailsCte(selecao);
}

void TF_eDoc::verificaSelecaoReenviarEmailCTe(TQuery* selecao) {
    const QString lista = ForaDeAouC(selecao);
    if (!lista.isEmpty())
        Recusa(QStringLiteral("Para a(s) cte(s) ") + lista +
               QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! "));
    // Needed in addition to the list, which is empty for an empty selection too.
    if (selecao->IsEmpty()) Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

void TF_eDoc::gerenciaReenvioEmailsCte(TQuery* selecao) {
    // The party e-mailed by the taker role: 0 sender, 1 dispatcher, 2 receiver, 3 addressee, 4 other taker.
    static const char* const partes[] = {"remetente", "expedidor", "recebedor", "destinatario", "tomador"};
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        TField* papel = selecao->FieldByName(QStringLiteral("tomador_papel"));
        const int p = papel->IsNull() ? -1 : papel->AsInteger();
        double entidade = 0;
        QString nome;
        // The role picks the column names: 3 reads destinatario_id_entidade and nome_destinatario.
        // A null role becomes -1 and, like any value outside 0 to 4, leaves entity 0 and an empty
        // name for the address lookup. The order of partes must therefore follow the role numbers.
        if (p >= 0 && p <= 4) {
            entidade = selecao->FieldByName(QLatin1String(partes[p]) + QStringLiteral("_id_entidade"))->AsFloat();
            nome = selecao->FieldByName(QStringLiteral("nome_") + QLatin1String(partes[p]))->AsString();
        }
        enviarEmailCTe(Campo(selecao, "chave_acesso"), nome, Campo(selecao, "numero_documento"), entidade);
    }
}

// Sends one request for each address registered for the party. An error skips the remaining
// addresses of this CT-e and is logged, not thrown, so the caller's loop continues.
void TF_eDoc::enviarEmailCTe(const QString& chave, const QString& parte, const QString& numero, double id_entidade) {
    const QString assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
    const QString texto = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        Q_email->Close();
        Q_email->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade);
        Q_email->Open();
        if (Q_email->IsEmpty())
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + parte + QStringLiteral(", cte :") + numero, clRed);
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            // The request body is a list of name=value lines joined by CR LF, with one more CR LF
            // at the end, and is Base64-encoded as a whole. The two copy fields are sent empty.
            const QStringList linhas = {QStringLiteral("EmailDestinatario=") + Campo(Q_email, "email"),
                                        QStringLiteral("ChaveNota=") + chave,
                                        QStringLiteral("EmailCCo="),
                                        QStringLiteral("EmailCC="),
                                        QStringLiteral("Assunto=") + assunto,
                                        QStringLiteral("Texto=") + texto,
                                        QStringLiteral("AnexaPDF=1")};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString resposta = requisitarPostTexto(
                QStringLiteral("/DorivezOZUZud/cte/email"), CodificaBase64(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(resposta);
            exibirLog(resposta + QStringLiteral("! CTe: ") + numero + QStringLiteral(" ! Destinatário :") + parte, clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        habilitarBotoes(true, true);
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- XML export

void TF_eDoc::exportarXmlFacadeCTe() {
    struct Reabilita {
        TF_eDoc* f;
        ~Reabilita() { f->habilitarBotoes(true, true); }
    } reabilita{this};
    TQuery* selecao = selecionarCTe();
    verificaSelecaoExportaXMLCTe(selecao);
    if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    try {
        habilitarBotoes(false, false);
        QString caminho;
        // Cancelling the folder choice ends the method quietly, before the old log is cleared.
        // Reabilita still gives the buttons back.
        if (!SelectDirectory(QString(), QString(), caminho) || caminho.isEmpty()) return;
        RichProgresso->Lines()->Clear();
        for (selecao->First(); !selecao->Eof(); selecao->Next()) exportarXMLCTe(Campo(selecao, "chave_acesso"), caminho);
        exibirLog(QString(), clGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + caminho, clGreen);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::verificaSelecaoExportaXMLCTe(TQuery* selecao) {
    const QString lista = ForaDeAouC(selecao);
    if (!lista.isEmpty())
        Recusa(QStringLiteral("A(s) CTe(s) ") + lista +
               QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! "));
    if (selecao->IsEmpty()) Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

// Fetches one CT-e's XML and saves it as the key plus ".xml" in pasta. The key is checked before
// it is used in the request and in the file name.
void TF_eDoc::exportarXMLCTe(const QString& chave, const QString& pasta) {
    try {
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        if (!ChaveValida(chave)) throw Exception(QStringLiteral("Chave de acesso inválida: ") + chave);
        // Group and CNPJ in the request come from Q_Parametros. It is opened for the active tab's
        // company only when closed, so the later files of one export reuse it.
        if (!Q_Parametros->Active()) abrirParametros(empresaAbaAtiva());
        const QString resposta = requisitarGet(
            QStringLiteral("/DorivezOZUZud/cte/xml?") + QStringLiteral("Grupo=") +
            CodificaURL(Q_Parametros->FieldByName(QStringLiteral("edoc_grupo"))->AsString()) + QStringLiteral("&") +
            QStringLiteral("CNPJ=") + CodificaURL(Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString()) +
            QStringLiteral("&chavenota=") + chave);
        validaException(resposta);
        // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed
        // write leaves no half file and keeps an older export intact. The raw response bytes are
        // written, not the decoded text, which preserves the XML's encoding. No other request may
        // run between the fetch and this line.
        QSaveFile arquivo(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(IdHTTP1->LastResponseBody()) < 0 || !arquivo.commit())
            throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo.fileName() + QStringLiteral(": ") + arquivo.errorString());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + e.Message();
        // The user sees the message at once, and the same text is then thrown to
        // exportarXmlFacadeCTe, which logs it in red and stops the export.
        MessageDlg(texto, mtError, mbOKOnly);
        habilitarBotoes(true, true);
        throw Exception(texto);
    }
}

} // namespace kaldo
