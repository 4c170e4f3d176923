// NF-e send and resolve: the selection check, one batch to the server and
// its answer per note, the single re-send of an EPEC note, the resolve of
// notes left in processing, and the situation writes on the notes.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Carries invoices between the situation letters stored in NOTA_FISCAL and the state the document
// server reports for them. A send takes notes in 'D', marks them 'P', posts their texts and asks
// for the results; a resolve takes notes in 'P' and asks about each one by its key. Both paths
// fill a TRetornoManager, which tratarSituacaoNFe turns into database writes and
// exibirRetornoDocumento into a log line. The mark 'P' is committed before the POST, so a note
// whose answer is lost stays where the resolve accepts it. Since those writes are final at once, a
// failure while the batch is being built is undone by writing the earlier state back.
const char* kCamposLote =
    "/DorivezOZUZud/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=";

// One statement of a note write; `commit` ends it as the block's COMMIT did.
void Bloco(const QStringList& sql, const QList<QPair<QString, Variant>>& params, bool commit, const QString& erro) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetLines(sql);
        for (const auto& p : params) q.ParamByName(p.first).SetValue(p.second);
        q.ExecSQL();
        // The commit works on the named database, not on this statement alone, so it also makes
        // final what earlier calls with commit = false left pending there.
        // setarSituacaoNFeCancelada relies on this to end its whole sequence with one commit.
        if (commit) DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
    } catch (const EAbort&) {
        // EAbort is an Exception too, so it needs its own handler ahead of the general one.
        // Without it an abort would come out as a plain Exception with a message, and the callers
        // that end quietly on EAbort would log it as an error.
        throw;
    } catch (const Exception& e) {
        // A null prefix, QString(), rethrows the original exception with its type. Any other
        // prefix builds a new Exception, which keeps the text but loses the derived type.
        if (erro.isNull()) throw;
        throw Exception(erro + e.Message());
    }
}

// Draws the number from a sequence, so two stations sending at once get different batches. A
// number drawn by a send that then fails is not given back, which leaves gaps in the numbering.
long long ProximoLote() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT nextval('KALDO_NFE.SQ_NUMERO_LOTE') lote"));
    q.Open();
    return q.FieldByName(QStringLiteral("lote"))->AsInteger();
}

} // namespace

// Refuses to call the server until the parameters are loaded. A failure text kept in
// falhaParametros_ is what the user sees; the generic message appears just when there is none. The
// path is appended to ServerURL as it is, so callers pass it with its leading slash.
QString TF_eDoc::requisitarPost(const QString& caminho, const QList<QPair<QString, QString>>& campos) {
    if (!parametrosCarregados_)
        throw Exception(falhaParametros_.isEmpty() ? QStringLiteral("Atenção! Parâmetros do eDoc não carregados!")
                                                   : falhaParametros_);
    return IdHTTP1->Post(ServerURL + caminho, campos);
}

// The same guard as requisitarPost, but the text goes as the raw request body instead of as named
// form fields.
QString TF_eDoc::requisitarPostTexto(const QString& caminho, const QString& corpo) {
    if (!parametrosCarregados_)
        throw Exception(falhaParametros_.isEmpty() ? QStringLiteral("Atenção! Parâmetros do eDoc não carregados!")
                                                   : falhaParametros_);
    return IdHTTP1->PostBody(ServerURL + caminho, corpo);
}

// ---------------------------------------------------------------- buttons
void TF_eDoc::btnEnviaClick(TObject*) {
    // Runs for every document type and before the buttons are disabled, so an exception here
    // leaves them as they were.
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."), mtWarning,
                   mbOKOnly);
        return;
    }
    if (abaMDFeAtiva()) {
        habilitarBotoes(false, false);
        // The destructor turns the buttons back on at the return and also when selecionarMDFe or
        // transmitirMDFe throws.
        struct Religa {
            TF_eDoc* f;
            ~Religa() { f->habilitarBotoes(true, false); }
        } religa{this};
        transmitirMDFe(selecionarMDFe());
        return;
    }
    if (tipoCTeAtivo()) {
        enviarCTeBotao();
        return;
    }
    habilitarBotoes(false, false);
    try {
        if (abaNFSeAtiva()) transmitirNFSe(selecionarNFSe());
        else enviarNFeFacade(selecionarNFe());
    } catch (...) {
        // The buttons come back before the exception travels on; otherwise a failed send would
        // leave the form locked.
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
    // Reached when nothing escaped the send. enviarNFeFacade logs its own failures and returns
    // normally, so for NF-e this step also follows a send that was refused or went wrong.
    aposEnvioRomaneio();
}

// Picks the document type in the same order as the send button: the MDF-e tab, then the CT-e type,
// then NFS-e or NF-e. The order matters because the last branch takes whatever the earlier tests
// let through.
void TF_eDoc::btnResolveClick(TObject*) {
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."), mtWarning, mbOKOnly);
        return;
    }
    if (abaMDFeAtiva()) {
        habilitarBotoes(false, false);
        struct Religa {
            TF_eDoc* f;
            ~Religa() { f->habilitarBotoes(true, false); }
        } religa{this};
        resolverMDFe(selecionarMDFe());
        return;
    }
    if (tipoCTeAtivo()) {
        resolverCTeBotao();
        return;
    }
    habilitarBotoes(false, false);
    try {
        if (abaNFSeAtiva()) resolverNFSe(selecionarNFSe());
        else resolverNFeFacade(selecionarNFe());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

// ---------------------------------------------------------------- selection
bool TF_eDoc::verificarSelecaoEnvio(const QString& operacao) {
    // The checks gather their result here instead of returning at the first failure, so the user
    // can see several warnings in one go. The limit on the number of notes is the exception and
    // returns at once.
    bool ok = true;
    if (Q_NFeSelecionada->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOKOnly);
        ok = false;
    }
    // The limit applies to sending alone: 50 notes pass, 51 are refused. A resolve has no limit
    // here.
    if (operacao == QLatin1String("E") && Q_NFeSelecionada->RecordCount() > 50) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"), mtWarning, mbOKOnly);
        return false;
    }
    // Looks at the notes listed in CLAUSULA_IN under chave 1, not at the rows of Q_NFeSelecionada,
    // so that table must already hold the current selection. One note in the wrong situation is
    // enough to refuse: for 'E' one that is not 'D', for 'R' one that is not 'P'. With nine notes
    // in 'D' and one in 'A', a send is refused for all ten.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT 1 FROM KALDO_NFE.NOTA_FISCAL"),
                      QStringLiteral(" WHERE id_nota_fiscal IN (SELECT numero FROM KALDO.CLAUSULA_IN WHERE chave = 1)"),
                      QStringLiteral("   AND ((:operacao = 'E' AND situacao <> 'D') OR (:operacao = 'R' AND situacao <> 'P'))"),
                      QStringLiteral(" LIMIT 1")});
    q.ParamByName(QStringLiteral("operacao")).SetAsString(operacao);
    q.Open();
    if (!q.IsEmpty()) {
        MessageDlg(operacao == QLatin1String("E")
                       ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento.")
                       : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação."),
                   mtWarning, mbOKOnly);
        ok = false;
    }
    if (operacao == QLatin1String("E")) {
        TFormaEmissao forma;
        lerFormaEmissao(forma);
        // Form 1 is the normal mode and needs no reason. For the others a reason made of blanks
        // counts as missing, because the text is trimmed first.
        if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning, mbOKOnly);
            ok = false;
        }
    }
    return ok;
}

// ---------------------------------------------------------------- send
void TF_eDoc::enviarNFeFacade(TQuery* notas) {
    if (!verificarSelecaoEnvio(QStringLiteral("E"))) return;
    try {
        if (!notas->IsEmpty()) consultarStatusNFe();
        RichProgresso->Lines()->Clear();
        // A refused pre-authorisation stops the send before the batch.
        const bool romaneio = TabSheetRomaneio->TabVisible();
        // Both romaneio checks come before enviarLoteNFe, so an exception from them reaches the
        // handlers below while the notes are still in typing and no batch number has been drawn.
        if (romaneio) revalidarPreAutorizacoesSupplierPay();
        if (romaneio) verificarPagamentosCartao();
        TRetornoManager retorno;
        enviarLoteNFe(notas, retorno);
        // The provider invoices the authorised notes before a failed capture
        // can put one back in processing.
        if (romaneio) {
            enviarFaturamentoSupplierPay();
            solicitarBoletosSupplierPay();
            capturarTransacoesCartao();
        }
        exibirLog(QString(), clBlack);
        processarNotasAutorizadas(notas);
        reselecionarDocumentos(notas);
        if (utilizaSistemaMonitoramento) enviarXMLViagemMonitoramento();
        if (utilizaIntegracaoSafeTrace) enviarXMLSafeTrace();
        enviarIntegracaoMonitoramentoViagem();
    } catch (const EAbort&) {
        // An abort refreshes the selection and ends without a log line; other exceptions also
        // leave their message in red.
        reselecionarDocumentos(notas);
    } catch (const Exception& e) {
        reselecionarDocumentos(notas);
        exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::processarNotasAutorizadas(TQuery* notas) {
    // The slips of the authorised notes (the expedition files follow from
    // the send button). The boleto step logs its own failures in red and
    // lets the send go on; what fails before it reaches the send's handler.
    gerarBoletosAposAutorizacao(notas);
}

// Works in three stages: mark the notes and build one text, post it, then query by batch number
// and apply each line. Just the first stage undoes its writes. From the POST on, the server may
// already hold the notes, so an exception leaves them in 'P' for the resolve. The retorno argument
// is reused for each line, and the caller gets back the last one matched.
void TF_eDoc::enviarLoteNFe(TQuery* notas, TRetornoManager& retorno) {
    if (consultarNumeroAutomatico(QStringLiteral("NFE")) == QLatin1String("1"))
        throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no ManagerEdoc."));
    if (TabSheetOrdemCompra->TabVisible()) {
        bool entrada = false, devolucao = false;
        // Type 0 sets one flag and type 1 the other, so a selection of 0, 0, 1 sets both and is
        // refused. This happens before a batch number is drawn or a situation is changed.
        for (notas->First(); !notas->Eof(); notas->Next()) {
            const long long t = notas->FieldByName(QStringLiteral("tipo_documento"))->AsInteger();
            entrada = entrada || t == 0;
            devolucao = devolucao || t == 1;
        }
        if (entrada && devolucao) {
            MessageDlg(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"), mtError, mbOKOnly);
            return;
        }
    }
    exibirLog(QStringLiteral("Montando lote de envio NFe..."), clBlack);
    // This number ties the two requests together: batch 812 goes out as NumLote=812 at the head of
    // the text, and its results are read back with the filter lote=812.
    const long long lote = ProximoLote();
    QStringList texto{QStringLiteral("NumLote=") + QString::number(lote), QStringLiteral("Formato=tx2")};
    TFormaEmissao forma;
    lerFormaEmissao(forma);

    // Until the POST the server has seen none of these notes: a failure puts
    // them back in typing, with the emission form this send stamped undone.
    QList<double> emProcessamento, carimbadas;
    try {
        // The ids are collected in a pass of their own because lerLoteNFe reads the data of all
        // the notes at once, before the loop below starts changing them.
        QList<double> ids;
        for (notas->First(); !notas->Eof(); notas->Next()) ids << notas->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
        // Drops the batch data when the try block ends, normally or by exception. It is declared
        // before lerLoteNFe so that a read that fails halfway is dropped too. It is also gone
        // before the answers are handled, so a single re-send does not build its text from this
        // earlier read.
        struct FimLote {
            TF_eDoc* f;
            ~FimLote() { f->loteNFe_.reset(); }
        } fimLote{this};
        lerLoteNFe(ids);
        for (notas->First(); !notas->Eof(); notas->Next()) {
            TNFe nfe;
            nfe.id_nota = notas->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat();
            // Only a note still in form 1 takes the form now in force; one already stamped with
            // another form keeps it. With form 2 in force and notes in forms 1 and 2, just the
            // first is stamped and remembered in carimbadas for the undo.
            if (notas->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() == 1) {
                setarFormaEmissao(nfe.id_nota, forma);
                nfe.descricaoFormaEmissao = forma.descricao;
                if (forma.codigo != 1) carimbadas << nfe.id_nota;
            }
            setarSituacaoNFeProcessamento(nfe.id_nota);
            emProcessamento << nfe.id_nota;
            // Runs with the note already in 'P'. A rule that refuses the note throws, and the
            // handler below then takes the whole batch back, not this note alone.
            validarRegraTransportadora(nfe.id_nota);
            atualizarNumeracaoNota(notas);
            gerarTx2NFe(nfe);
            texto << nfe.NFe;
            exibirLog(QStringLiteral("NFe ") + notas->FieldByName(QStringLiteral("numero_documento"))->AsString() +
                          QStringLiteral(" adicionado ao lote."),
                      clBlack);
        }
    } catch (...) {
        // Each note has its own try, so one failed undo neither stops the others nor replaces the
        // exception that caused it, which is rethrown after the loop.
        for (double id : emProcessamento) {
            try {
                setarSituacaoNFeDigitacao(id);
                if (carimbadas.contains(id)) setarFormaEmissao(id, TFormaEmissao());
            } catch (...) {
            }
        }
        throw;
    }

    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    // The lines are joined with CR LF and encoded as a single Base64 field, so the whole batch
    // travels in one request.
    const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/nfe/envia"),
                                            {{QStringLiteral("arquivo"), CodificaBase64(texto.join(QStringLiteral("\r\n")))}});
    // An error reply throws here, outside the block that undoes the marks, so the notes stay in
    // 'P'.
    validaException(resposta);
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    const QString consulta = requisitarGet(QLatin1String(kCamposLote) + QString::number(lote));
    for (const QString& linha : LinhasResposta(consulta)) {
        // The key is the second field, cut by the company's delimiter.
        const QString chave = ChaveLinhaConsulta(linha, delimitador);
        // Locate does more than test: it moves notas to the row with this key, and the id read
        // below comes from that row. Lines without a key or with a key outside the selection are
        // skipped. A note with no line in the reply keeps its 'P'.
        if (chave.isEmpty() || !notas->Locate(QStringLiteral("chave_acesso"), chave)) continue;
        // Starts each line from an empty record. Otherwise the XML of one note could remain for
        // the next, and tratarSituacaoNFe, which fetches the XML only when it is empty, would
        // store it on the wrong note.
        retorno = TRetornoManager();
        lerRetornoDocumento(static_cast<int>(notas->FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger()), chave, retorno, false,
                            forma.descricao, linha);
        // Passing true lets an EPEC note still in 'P' be discarded and sent again. That re-send
        // writes its own answer into retorno, so the next line logs the newer one.
        tratarSituacaoNFe(retorno, true);
        exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
    }
}

// Sends a batch of one note and replaces retorno with its answer. tratarSituacaoNFe calls it for
// an EPEC note, and it calls tratarSituacaoNFe in turn. There is no undo here: after an exception
// the note is still in 'P'.
void TF_eDoc::enviarNFeIndividual(const QString& id, const QString& chave, TRetornoManager& retorno) {
    exibirLog(QStringLiteral("Envio NFe..."), clBlack);
    const long long lote = ProximoLote();
    QStringList texto{QStringLiteral("NumLote=") + QString::number(lote), QStringLiteral("Formato=tx2")};
    TNFe nfe;
    nfe.id_nota = id.toDouble();
    setarSituacaoNFeProcessamento(nfe.id_nota);
    gerarTx2NFe(nfe);
    texto << nfe.NFe << QStringLiteral("ignorarmodo=true");
    exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), clBlack);
    const QString resposta = requisitarPost(QStringLiteral("/DorivezOZUZud/nfe/envia"),
                                            {{QStringLiteral("arquivo"), CodificaBase64(texto.join(QStringLiteral("\r\n")))}});
    validaException(resposta);
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    const QStringList linhas = LinhasResposta(requisitarGet(QLatin1String(kCamposLote) + QString::number(lote)));
    TFormaEmissao forma;
    lerFormaEmissao(forma);
    // The batch holds a single note, so the first line is its answer. With no line at all an empty
    // text is passed, and the key and id still say which note is meant.
    lerRetornoDocumento(id.toInt(), chave, retorno, false, forma.descricao, linhas.isEmpty() ? QString() : linhas.first());
    // Passing false ends the mutual calls: if the answer is again EPEC in 'P', the note is not
    // discarded and sent a second time.
    tratarSituacaoNFe(retorno, false);
    exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
}

// Asks the server to drop its copy of the note. Failures are thrown with a prefix, so a caller
// that must go on regardless has to catch them, as resolverNFe does.
void TF_eDoc::descartarNFe(const QString& chave) {
    try {
        const QString r = requisitarPost(QStringLiteral("/DorivezOZUZud/nfe/descarta"), {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
        validaException(r);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") + e.Message());
    }
}

// Queries one note by key, not by batch. The field list differs from the one in kCamposLote, so
// the line is read by lerRetornoConsulta and the two lists can't be swapped.
void TF_eDoc::consultarNFePorChave(const QString& chave, TRetornoManager& retorno, double id) {
    const QString r = requisitarGet(
        QStringLiteral("/DorivezOZUZud/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,"
                       "dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=") +
        CodificaURL(chave));
    const QStringList linhas = LinhasResposta(r);
    // An error reply (or none) leaves the situation empty: the resolve then
    // asks the server, and its failure is what takes the note out of P.
    if (linhas.isEmpty() || validaExceptionSemRetornarExcecao(r)) {
        // The record is cleared first, then given the id and key so that later steps still know
        // the note. The raw reply is kept as well.
        retorno = TRetornoManager();
        retorno.id_documento = id;
        retorno.chaveAcesso = chave;
        retorno.retorno_completo = r;
        return;
    }
    lerRetornoConsulta(linhas.first(), retorno, id);
}

// Applies the reported situation to the database. A letter outside A, G, C, P and D, or an empty
// one, writes nothing and leaves the note as it was.
void TF_eDoc::tratarSituacaoNFe(TRetornoManager& retorno, bool reenviarEPEC) {
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QLatin1String("A")) {
        setarSituacaoNFeAutorizada(retorno);
        // The batch query can already bring the XML; the extra request is made only when it did
        // not. An error reply stores two blanks instead of throwing, because the authorisation is
        // already committed by then.
        if (retorno.xmlDestinatario.isEmpty()) {
            const QString xml = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/xml?ChaveNota=") + CodificaURL(retorno.chaveAcesso));
            retorno.xmlDestinatario = validaExceptionSemRetornarExcecao(xml) ? QStringLiteral("  ") : xml;
        }
        gravarXMLNFe(retorno);
    } else if (s == QLatin1String("G")) {
        denegarNFe(id);
    } else if (s == QLatin1String("C")) {
        setarSituacaoNFeCancelada(retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento, id);
    } else if (s == QLatin1String("P")) {
        setarSituacaoNFeProcessamento(id);
        validarRegraTransportadora(id);
        if (retorno.EPEC && reenviarEPEC) {
            // A copy is needed: enviarNFeIndividual receives the key by const reference along with
            // retorno, which it overwrites, so passing retorno.chaveAcesso directly could change
            // the key during the call.
            const QString chave = retorno.chaveAcesso;
            // The discard must come before the re-send. If it fails, the exception skips the new
            // send and the note stays in 'P'.
            descartarNFe(chave);
            enviarNFeIndividual(QString::number(static_cast<long long>(id)), chave, retorno);
        }
    } else if (s == QLatin1String("D")) {
        // The server's copy goes first. When the discard throws, the note is not reopened for
        // typing while the server may still hold its key.
        descartarNFe(retorno.chaveAcesso);
        setarSituacaoNFeDigitacao(id);
        setarFormaEmissao(id, TFormaEmissao());
    }
}

void TF_eDoc::exibirRetornoDocumento(const TRetornoManager& retorno, const QString& tipo) {
    const QString& s = retorno.situacao;
    const QString& f = retorno.descricaoFormaEmissao;
    const QString inicio = tipo + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : ");
    const QString codigo = inicio + QStringLiteral("Código ") + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") +
                           retorno.descricaoRetorno;
    // In these forms 'P' is an expected result, not a problem. An EPEC note in 'P' is logged in
    // green without the code, while the same letter in normal mode gives a red line with it.
    const bool contingencia = f == QLatin1String("FS-DA") || f == QLatin1String("DPEC") || f == QLatin1String("SCAN") ||
                              f == QLatin1String("EPEC");
    if ((s == QLatin1String("P") && contingencia) || s == QLatin1String("C"))
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
    else if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        exibirLog(codigo, clRed);
    else if (s != QLatin1String("A"))
        exibirLog(codigo, clBlack);
    else
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
}

// ---------------------------------------------------------------- resolve
void TF_eDoc::resolverNFeFacade(TDataSet* Q_Notas) {
    RichProgresso->Lines()->Clear();
    TFormaEmissao forma;
    lerFormaEmissao(forma);
    // Tests the form now in force, not the one stamped on each note, and does so before the
    // selection is looked at.
    if (forma.codigo != 1) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning, mbOKOnly);
        return;
    }
    if (!verificarSelecaoEnvio(QStringLiteral("R"))) return;
    try {
        if (!Q_Notas->IsEmpty()) consultarStatusNFe();
        for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
            const QString chave = Q_Notas->FieldByName(QStringLiteral("chave_acesso"))->AsString();
            const int id = static_cast<int>(Q_Notas->FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
            if (!chave.isEmpty()) {
                // A failure stays with its note: it is logged in red and the loop goes on to the
                // next. An abort is passed on and ends the whole resolve.
                try {
                    TRetornoManager retorno;
                    resolverNFe(id, chave, retorno);
                } catch (const EAbort&) {
                    throw;
                } catch (const Exception& e) {
                    exibirLog(e.Message(), clRed);
                }
            } else {
                exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
                // Without a key there is nothing to ask the server about, so the note goes
                // straight back to typing. This call is outside the inner try, so its failure ends
                // the loop.
                setarSituacaoNFeDigitacao(id);
                exibirLog(QStringLiteral("NFe Resolvida!!"), clBlack);
            }
            exibirLog(QString(), clBlack);
        }
        reselecionarDocumentos(Q_Notas);
        enviarFaturamentoSupplierPay();
        solicitarBoletosSupplierPay();
        capturarTransacoesCartao();
        for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next())
            cancelarFaturamentoSupplierPay(Q_Notas->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat());
    } catch (const EAbort&) {
        reselecionarDocumentos(Q_Notas);
    } catch (const Exception& e) {
        reselecionarDocumentos(Q_Notas);
        exibirLog(e.Message(), clRed);
    }
}

// Asks for the situation first and requests a resolve only when it is empty or still in progress.
// A final answer such as 'A' or 'C' goes directly to tratarSituacaoNFe.
void TF_eDoc::resolverNFe(int id, const QString& chave, TRetornoManager& retorno) {
    exibirLog(QStringLiteral("Consultando NFe ..."), clBlack);
    consultarNFePorChave(chave, retorno, id);
    // A copy, because lerRetornoDocumento below fills retorno again after the resolve.
    const QString s = retorno.situacao;
    if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
        s == QLatin1String("RECEBIDA")) {
        exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
        exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
        try {
            const QString r = requisitarPost(QStringLiteral("/DorivezOZUZud/nfe/resolve"), {{QStringLiteral("chaveNota"), CodificaBase64(chave)}});
            validaException(r);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            const QString m = e.Message();
            // The server has no such handle, or cannot sign: nothing to discard there.
            if (!m.contains(QLatin1String("EspdManNFeHandleNotFoundException")) &&
                !m.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO"))) {
                // A failed discard is only logged, so the return to typing below still happens.
                // The emission form is reset only after the discard has worked.
                try {
                    descartarNFe(chave);
                    setarFormaEmissao(id, TFormaEmissao());
                } catch (const EAbort&) {
                    throw;
                } catch (const Exception& e2) {
                    exibirLog(e2.Message(), clRed);
                }
            }
            setarSituacaoNFeDigitacao(id);
            // Rethrows the resolve's own failure, not the one from the discard, whose handler has
            // already ended. resolverNFeFacade logs it and moves on.
            throw;
        }
        // Reads the note again after the resolve, since the record filled by the first query still
        // shows the situation from before it.
        lerRetornoDocumento(id, chave, retorno, true, QString(), QString());
    }
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    tratarSituacaoNFe(retorno, true);
    exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
}

// ---------------------------------------------------------------- situation writes
void TF_eDoc::setarSituacaoNFeProcessamento(double id) {
    // Also records the database session's user as the one transmitting. The UPDATE does not look
    // at the current situation, so checking for 'D' is up to the caller.
    Bloco({QStringLiteral("UPDATE KALDO_NFE.NOTA_FISCAL SET situacao = 'P', usuario_transmissao = TRIM(upper(session_user))"),
           QStringLiteral(" WHERE id_nota_fiscal = :id_nota")},
          {{QStringLiteral("id_nota"), id}}, true, QStringLiteral("Problemas ao setar a NFe em processamento\r"));
}

void TF_eDoc::setarSituacaoNFeAutorizada(const TRetornoManager& retorno) {
    // Guards against a direct call with another situation, which would otherwise mark the note as
    // authorised.
    if (retorno.situacao != QLatin1String("A")) return;
    // The date arrives as text, day first with a 24-hour time, and is converted in the statement.
    // timestamp(0) keeps whole seconds.
    Bloco({QStringLiteral("UPDATE KALDO_NFE.NOTA_FISCAL SET situacao = 'A',"),
           QStringLiteral("       data_autorizacao = CAST(to_timestamp(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss') AS timestamp(0)),"),
           QStringLiteral("       numero_protocolo = :numero_protocolo"),
           QStringLiteral(" WHERE id_nota_fiscal = :id_nota")},
          {{QStringLiteral("data_autorizacao"), retorno.dataAutorizacao},
           {QStringLiteral("numero_protocolo"), retorno.protocolo},
           {QStringLiteral("id_nota"), retorno.id_documento}},
          true, QStringLiteral("Problemas ao setar a NFe para Autorizada\r"));
}

void TF_eDoc::setarSituacaoNFeDigitacao(double id) {
    // Changes the letter alone. The emission form is a separate write, which callers add through
    // setarFormaEmissao where it has to be reset.
    Bloco({QStringLiteral("UPDATE KALDO_NFE.NOTA_FISCAL SET situacao = 'D' WHERE id_nota_fiscal = :id_nota")},
          {{QStringLiteral("id_nota"), id}}, true, QStringLiteral("Problemas ao setar a NFe em digitação\r"));
}

void TF_eDoc::denegarNFe(double id) {
    Bloco({QStringLiteral("SELECT KALDO_NFE_PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:id_nota)")}, {{QStringLiteral("id_nota"), id}}, true,
          QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"));
}

void TF_eDoc::validarRegraTransportadora(double id) {
    // Called with commit = false: whatever the function changes stays pending until a later commit
    // on the same database.
    Bloco({QStringLiteral("SELECT KALDO_NFE_PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:id_nota)")}, {{QStringLiteral("id_nota"), id}}, false,
          QStringLiteral("Problemas na Validação\r"));
}

void TF_eDoc::setarFormaEmissao(double id, const TFormaEmissao& forma) {
    // The reason is read here and not taken from forma, so a call with a default TFormaEmissao
    // passes it along too.
    QString motivo;
    lerMotivoContingencia(motivo);
    Bloco({QStringLiteral("SELECT KALDO_NFE_PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:p_id_nota, :p_forma_emissao, :p_justificativa)")},
          {{QStringLiteral("p_id_nota"), id}, {QStringLiteral("p_forma_emissao"), static_cast<int>(forma.codigo)},
           {QStringLiteral("p_justificativa"), motivo}},
          true, QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! "));
}

void TF_eDoc::gravarXMLNFe(const TRetornoManager& retorno) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("UPDATE KALDO_NFE.NOTA_FISCAL SET arquivo_nfe = :xml WHERE id_nota_fiscal = :id_nota"));
    // Bound as a memo because the XML is long text. This write does not go through Bloco, so a
    // database error comes out without a prefix and no commit is issued here.
    q.ParamByName(QStringLiteral("xml")).SetAsMemo(retorno.xmlDestinatario);
    q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(retorno.id_documento);
    q.ExecSQL();
}

void TF_eDoc::setarSituacaoNFeCancelada(const QString& chave_acesso, const QString& numero_protocolo_cancelamento,
                                        const QString& data_cancelamento, double id_nota_fiscal, bool cancelarNaBase) {
    // The note's own row, also when the query holds another note's.
    if (!Q_cancelamento->Active() || Q_cancelamento->IsEmpty() ||
        Q_cancelamento->FieldByName(QStringLiteral("id_nota_fiscal"))->AsFloat() != id_nota_fiscal) {
        // The query has to be closed and opened again for the new id to take effect; an open one
        // would go on showing the previous note's row.
        Q_cancelamento->Close();
        Q_cancelamento->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
        Q_cancelamento->Open();
    }
    QString xml;
    // The cancellation XML is optional. If the request or the reply fails, the text stays empty
    // and the cancellation goes on; only an abort stops it.
    try {
        const QString r = requisitarGet(
            QStringLiteral("/DorivezOZUZud/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") +
            CodificaURL(chave_acesso));
        validaException(r);
        xml = XmlDaResposta(r, QStringLiteral("</procCancNFe>"));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        xml.clear();
    }
    // The database cancellation of the invoice, with the dialog's values at their defaults.
    QString justificativa = Q_cancelamento->FieldByName(QStringLiteral("justificativa_cancelamento"))->AsString();
    if (justificativa.isEmpty()) justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
    // With cancelarNaBase false this call is skipped and the UPDATE below does the marking alone.
    // The date passed here comes from Q_cancelamento, while the UPDATE stores the one given by the
    // caller.
    if (cancelarNaBase) Bloco({QStringLiteral("SELECT KALDO_NFE_PKG_NOTA_FISCAL.CANCELAR_NFE(:p_id_nota, :p_reimprime, :p_justificativa,"),
           QStringLiteral("       CAST(to_timestamp(:p_data_cancelamento, 'dd/MM/YYYY HH24:MI:ss') AS timestamp(0)),"),
           QStringLiteral("       :p_motivo, :p_id_recepcao, :p_sequencial_pedido_destino)")},
          {{QStringLiteral("p_id_nota"), id_nota_fiscal},
           {QStringLiteral("p_reimprime"), 0},
           {QStringLiteral("p_justificativa"), justificativa},
           {QStringLiteral("p_data_cancelamento"), Q_cancelamento->FieldByName(QStringLiteral("data_cancelamento_nfe"))->AsString()},
           {QStringLiteral("p_motivo"), QString()},
           {QStringLiteral("p_id_recepcao"), 0},
           {QStringLiteral("p_sequencial_pedido_destino"), 0}},
          false, QString());
    // From here to the end the mode is on only for the UPDATE. The calls pass commit = false, so
    // the cancellation, the mode change and the UPDATE wait for the commit in the last one.
    Bloco({QStringLiteral("SELECT kaldo_pkg_rpl.enable_replication_mode()")}, {}, false, QString());
    try {
        Bloco({QStringLiteral("UPDATE KALDO_NFE.NOTA_FISCAL SET xml_cancelamento = :xml, numero_protocolo_cancelamento = :protocolo,"),
               QStringLiteral("       situacao = 'C', data_cancelamento = CAST(to_timestamp(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss') AS timestamp(0))"),
               QStringLiteral(" WHERE id_nota_fiscal = :id_nota")},
              {{QStringLiteral("xml"), xml},
               {QStringLiteral("protocolo"), numero_protocolo_cancelamento},
               {QStringLiteral("data_cancelamento"), data_cancelamento},
               {QStringLiteral("id_nota"), id_nota_fiscal}},
              false, QString());
    } catch (...) {
        // The mode is switched off on the failure path too, before the exception goes on, so that
        // it does not outlast this write.
        Bloco({QStringLiteral("SELECT kaldo_pkg_rpl.disable_replication_mode()")}, {}, false, QString());
        throw;
    }
    // The only call here with commit = true. It comes after the mode is off and makes the whole
    // sequence final together.
    Bloco({QStringLiteral("SELECT kaldo_pkg_rpl.disable_replication_mode()")}, {}, true, QString());
}

} // namespace kaldo
