// The server state strip: status queries and their replies, emission modes
// and their change, FS-DA permission, the EPEC watch, the failure panel,
// certificate validity and the tab switch.
#include "edoc/U_eDoc.h"
#include "edoc/nfe/U_eDocContingenciaEPEC.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// A null setting counts as false, so a company with no country code configured still gets its
// status queries. consultarStatusNFe and consultarStatusServicoFacade ask this first and return
// without a request when it is true.
bool Pais5860() {
    const Variant v = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return !VarIsNull(v) && v.toDouble() == 5860;
}

} // namespace

// ---------------------------------------------------------------- modes on the screen
void TF_eDoc::lerFormaEmissao(TFormaEmissao& forma) {
    const int i = comboModo->ItemIndex();
    // With nothing selected the text stays empty and the chain below ends in its last branch, code
    // 1 "Normal".
    const QString texto = i >= 0 && i < comboModo->Items()->Count() ? comboModo->Items()->Strings(i) : QString();
    // FS-DA is known by its position, not its text, because desabilitarItemModoEmissao may have
    // added " (Desabilitado)" to entry 1. The other modes are compared by exact text, so a renamed
    // entry would read as Normal.
    if (i == 1) {
        forma.codigo = 5;
        forma.descricao = QStringLiteral("FS-DA");
    } else if (texto == QLatin1String("SVC-AN")) {
        forma.codigo = 6;
        forma.descricao = texto;
    } else if (texto == QLatin1String("SVC-RS")) {
        forma.codigo = 7;
        forma.descricao = texto;
    } else if (texto == QLatin1String("EPEC")) {
        forma.codigo = 4;
        forma.descricao = texto;
    } else {
        forma.codigo = 1;
        forma.descricao = QStringLiteral("Normal");
    }
    // The reason is copied whatever the mode, Normal included; a caller that needs it only in
    // contingency has to look at codigo as well.
    lerMotivoContingencia(forma.MotivoContingencia);
}

void TF_eDoc::lerMotivoContingencia(QString& motivo) { motivo = ComboBoxMotivoContingencia->Text(); }

// The reason's box has a row of its own under the buttons: the panel grows
// by that row while the box shows, so it covers no button of any tab.
void TF_eDoc::mostrarMotivoContingencia(bool mostrar) {
    GroupBoxMotivoContingencia->SetVisible(mostrar);
    Panel1->SetHeight(mostrar ? 160 : 124);
}

void TF_eDoc::carregarMotivosContingencia(const QString& motivos) {
    ComboBoxMotivoContingencia->Items()->Clear();
    // Blank pieces are dropped and the rest trimmed: "Falha; ;Queda " gives the two entries
    // "Falha" and "Queda".
    for (const QString& m : motivos.split(QLatin1Char(';')))
        if (!m.trimmed().isEmpty()) ComboBoxMotivoContingencia->Items()->Add(m.trimmed());
    // No reason is preselected, so one left from an earlier contingency is not taken over
    // unnoticed.
    ComboBoxMotivoContingencia->SetItemIndex(-1);
}

// Marks one entry as not selectable: comboModoObjetos holds 1 at its index and the text gets a
// suffix. The list itself does not block the entry; comboModoSelect reads the mark and turns the
// choice back. Nothing happens when the company is permitted to use FS-DA.
void TF_eDoc::desabilitarItemModoEmissao(TComboBox* combo, int indice, bool desabilitar) {
    if (!combo || vPermiteContigenciaFSDA || indice < 0 || indice >= combo->Items()->Count() || !desabilitar) return;
    // The marks run parallel to the list's entries. The vector is lengthened with zeros before it
    // is indexed, in case the list was filled without it.
    if (combo == comboModo && static_cast<int>(comboModoObjetos.size()) < combo->Items()->Count())
        comboModoObjetos.resize(static_cast<size_t>(combo->Items()->Count()), 0);
    int& objeto = comboModoObjetos[static_cast<size_t>(indice)];
    // An entry already marked is left alone, otherwise each further call would append the suffix
    // again.
    if (objeto == 1) return;
    // Tag holds the index of the mode the server is known to be in. When that entry is itself
    // disabled, -1 says "unknown", and comboModoSelect then falls back to entry 0.
    if (combo->ItemIndex() == indice) combo->SetTag(-1);
    objeto = 1;
    combo->Items()->SetStrings(indice, combo->Items()->Strings(indice) + QStringLiteral(" (Desabilitado)"));
}

// Refills the list and keeps the selection by position, not by text. Both callers put Normal first
// and FS-DA second, and lerFormaEmissao, validarStatus and the reason box rely on that order.
static void PreencherModos(TF_eDoc* f, const QStringList& modos) {
    // Read before Clear, which drops the selection along with the entries.
    const int atual = f->comboModo->ItemIndex();
    f->comboModo->Items()->Clear();
    for (const QString& m : modos) f->comboModo->Items()->Add(m);
    // The new entries carry no suffix, so their marks must start at 0 too. A leftover 1 would make
    // desabilitarItemModoEmissao return early and show FS-DA as if it were available.
    f->comboModoObjetos.assign(static_cast<size_t>(modos.size()), 0);
    // An index beyond the new list falls back to Normal; with four entries, 3 is kept and 4 or -1
    // becomes 0.
    f->comboModo->SetItemIndex(atual >= 0 && atual < modos.size() ? atual : 0);
    f->comboModo->SetTag(f->comboModo->ItemIndex());
    // Has to come after the Tag is set, since it may replace it with -1. It does nothing if
    // vPermiteContigenciaFSDA is true, which is why the callers read the permission first.
    f->desabilitarItemModoEmissao(f->comboModo, 1, true);
}

void TF_eDoc::carregarModosEmissaoNFe() {
    abrirParametros(empresaAbaAtiva());
    lerPermiteContingenciaFSDA();
    // Only one SVC entry is offered, the one in the company's parameters, with SVC-RS when there
    // is no parameter row. The text must be exactly "SVC-AN" or "SVC-RS" for lerFormaEmissao to
    // recognise it.
    const QString svc = Q_Parametros->IsEmpty() ? QStringLiteral("SVC-RS")
                                                : Q_Parametros->FieldByName(QStringLiteral("svc"))->AsString();
    PreencherModos(this, {QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")});
}

// The permission of the company on screen, read before every fill of the
// mode list: the first fill comes before the centre shows.
void TF_eDoc::lerPermiteContingenciaFSDA() {
    const Variant empresa = empresaAbaAtiva();
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(VarIsNull(empresa) ? 0 : empresa.toDouble());
}

void TF_eDoc::carregarModosEmissaoCTe() {
    lerPermiteContingenciaFSDA();
    PreencherModos(this, {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")});
}

void TF_eDoc::lerStatusServicoCTe(const QString& retorno) {
    const TStatusCTe status = LerStatusCTe(retorno);
    lblAmbiente->SetCaption(status.ambiente);
    // A mode outside the list leaves both the selection and the Tag as they were, while the labels
    // are still updated from the reply.
    if (status.modo >= 0 && status.modo < comboModo->Items()->Count()) {
        comboModo->SetItemIndex(status.modo);
        comboModo->SetTag(status.modo);
    }
    // For CT-e only FS-DA, entry 1, asks for a reason; the SVC entries do not. In validarStatus
    // every entry but Normal shows the box.
    mostrarMotivoContingencia(comboModo->ItemIndex() == 1);
    lblScan->SetCaption(status.scan);
    lblSefaz->SetCaption(status.sefaz);
}

// Runs when the operator picks a mode. Tag still holds the previous mode here, because only a
// filled list, a status reply or an accepted change moves it; both ways of refusing the choice go
// back to it.
void TF_eDoc::comboModoSelect(TObject*) {
    const int i = comboModo->ItemIndex();
    if (i >= 0 && i < static_cast<int>(comboModoObjetos.size()) && comboModoObjetos[static_cast<size_t>(i)] == 1) {
        // Back to the entry the server is in; Normal when that is unknown.
        const long long anterior = comboModo->Tag();
        comboModo->SetItemIndex(anterior >= 0 && anterior < comboModo->Items()->Count() &&
                                        comboModoObjetos[static_cast<size_t>(anterior)] != 1
                                    ? static_cast<int>(anterior)
                                    : 0);
        MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), mtWarning, mbOKOnly);
        return;
    }
    // With Tag 0 and entry 3 picked, a "no" selects entry 0 again. A Tag of -1 leaves the picked
    // entry standing.
    if (MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mtConfirmation, mbYesNo) != mrYes) {
        // The server keeps its mode: so does the list.
        if (comboModo->Tag() >= 0 && comboModo->Tag() < comboModo->Items()->Count())
            comboModo->SetItemIndex(static_cast<int>(comboModo->Tag()));
        return;
    }
    alterarModoFacade();
}

void TF_eDoc::alterarModoFacade() {
    TFormaEmissao forma;
    // CT-e is tested before lerFormaEmissao is called, since that method would read "SVC-SP" as
    // Normal.
    if (abaCTeAtiva()) {
        // The CT-e list has its own entries (SVC-SP is none of the NF-e's).
        lerFormaEmissaoCTe(forma);
        alterarModoCTe(forma.descricao);
        return;
    }
    lerFormaEmissao(forma);
    if (abaMDFeAtiva()) {
        // Works on the structure lerFormaEmissao has just filled, so the order of the two calls
        // matters.
        lerFormaEmissaoMDFe(forma);
        alterarModoMDFe(forma.descricao);
        return;
    }
    alterarModoNFe(forma.descricao);
    // Reached after a refused change too, because alterarModoNFe handles ordinary exceptions
    // itself; only an EAbort skips it. The company's parameters then decide whether the timer
    // runs.
    HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::alterarModoNFe(const QString& modo) {
    // The server's words have no hyphen, while the list and the messages do: "SVC-RS" is sent as
    // "SVCRS". Normal and EPEC go unchanged.
    QString palavra = modo;
    if (modo == QLatin1String("FS-DA")) palavra = QStringLiteral("FSDA");
    else if (modo == QLatin1String("SVC-AN")) palavra = QStringLiteral("SVCAN");
    else if (modo == QLatin1String("SVC-RS")) palavra = QStringLiteral("SVCRS");
    try {
        RichProgresso->Lines()->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/modo?Modo=") + CodificaURL(palavra));
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        // An error reply must throw before the Tag is moved and success is announced. Until then
        // the Tag still names the old mode.
        validaException(retorno);
        validarModo(retorno);
        comboModo->SetTag(comboModo->ItemIndex());
        // Each NF-e mode other than Normal counts as contingency and opens the reason box, so the
        // message can ask the operator to fill it in.
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            mostrarMotivoContingencia(true);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo +
                           QStringLiteral("\rInforme o Motivo da Contingência."),
                       mtInformation, mbOKOnly);
        } else {
            mostrarMotivoContingencia(false);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, mtInformation, mbOKOnly);
        }
    } catch (const EAbort&) {
        // EAbort is the silent exception raised by Abort. It is passed on before the general
        // handler so that an intended stop shows no error dialog; the other handlers here follow
        // the same pattern.
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                       e.Message(),
                   mtError, mbOKOnly);
        // The list goes back to the server's mode, even while the refresh
        // button waits for its timer.
        btnAtualizaStatus->SetEnabled(true);
        try {
            consultarStatusNFe();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e2) {
            exibirLog(e2.Message(), clRed);
        }
    }
}

void TF_eDoc::validarModo(const QString& retorno) { exibirLog(MensagemModo(retorno, delimitador), clBlack); }

// ---------------------------------------------------------------- status
void TF_eDoc::consultarStatusNFe() {
    // The disabled refresh button doubles as a lock: while it is off, no second query starts. A
    // caller that must have an answer enables the button first, as alterarModoNFe does after a
    // failure.
    if (Pais5860() || !btnAtualizaStatus->Enabled()) return;
    TFormaEmissao forma;
    lerFormaEmissao(forma);
    // The selection in the list decides here, not the server's mode. With FS-DA or EPEC selected
    // there is no request, and labels, list and timer stay as they are.
    if (forma.descricao == QLatin1String("FS-DA") || forma.descricao == QLatin1String("EPEC")) return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/status"));
        if (!verificarCertificadoVencido(retorno)) {
            // The list is filled before validarStatus, which selects the server's mode by its
            // position in the new entries. Filling it afterwards would reset the Tag and the marks
            // that go with that selection.
            carregarModosEmissaoNFe();
            const QString modo = validarStatus(retorno);
            // validarStatus has already updated labels and list by now, so they show the server's
            // answer even if validaException throws. In EPEC the reply is not put through that
            // check and the refresh timer is stopped.
            if (modo != QLatin1String("EPEC")) {
                validaException(retorno);
                TimerAtualizaStatus->SetEnabled(true);
            } else {
                TimerAtualizaStatus->SetEnabled(false);
            }
            RichProgresso->Lines()->Clear();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The refresh comes back with the timer after a failure too.
        TimerAtualizaStatus->SetEnabled(true);
        // The message goes on to the caller. consultarStatusServicoFacade and alterarModoNFe write
        // it to the progress log in red.
        throw Exception(e.Message());
    }
}

QString TF_eDoc::validarStatus(const QString& retorno) {
    const TStatusServico status = LerStatusNFe(retorno);
    lblAmbiente->SetCaption(status.ambiente);
    const QString& modo = status.modo;
    lblScan->SetCaption(status.scan);
    lblSefaz->SetCaption(status.sefaz);
    // The indices follow the order of carregarModosEmissaoNFe. Both SVC words map to 2, because
    // that list has a single SVC entry. An unknown word stays at -1 and leaves the selection
    // alone.
    int indice = -1;
    if (modo == QLatin1String("Normal")) indice = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS")) indice = 1;
    else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("SVCRS")) indice = 2;
    else if (modo == QLatin1String("EPEC")) indice = 3;
    if (indice >= 0 && indice < comboModo->Items()->Count()) {
        comboModo->SetItemIndex(indice);
        comboModo->SetTag(indice);
    }
    // Judged by the entry now selected, not by the reply's word. After an unknown word the box
    // therefore follows the earlier selection.
    mostrarMotivoContingencia(comboModo->ItemIndex() != 0);
    return modo;
}

// Picks the status query of the active tab, with NF-e for any tab that is not MDF-e, CT-e or
// NFS-e. Failures end as a red log line, so callers get no exception except EAbort.
void TF_eDoc::consultarStatusServicoFacade() {
    if (Pais5860()) return;
    try {
        if (abaMDFeAtiva()) {
            consultarStatusServicoMDFe();
            return;
        }
        if (abaCTeAtiva()) {
            consultarStatusServicoCTe();
            return;
        }
        if (abaNFSeAtiva()) {
            atualizarStatusNFSe();
            return;
        }
        consultarStatusNFe();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::verificarModoServidor() {
    // A print-only company has no server to ask.
    if (!Panel1->Visible()) return;
    try {
        const bool cte = abaCTeAtiva();
        // In contingency retornaModoCTe has already set the label, the list and the reason box.
        // The status query is then left out.
        const bool contingenciaCTe = cte && retornaModoCTe() == QLatin1String("CONTINGENCIA");
        // The reply is not read. The request only finds out whether the server answers, and an
        // exception from it leads to the failure panel below.
        if (!cte) requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/modo"));
        exibirFalhaComunicacao(false, QString());
        // A failing status query does not bring up the communication panel, since
        // consultarStatusServicoFacade logs it instead of throwing.
        if (!contingenciaCTe) consultarStatusServicoFacade();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        FSemControle = true;
        exibirFalhaComunicacao(true,
                               QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
    }
}

// True means the certificate has expired and the panel shows the notice; callers then leave the
// rest of the reply unread. False also hides a panel raised earlier by a communication failure.
bool TF_eDoc::verificarCertificadoVencido(const QString& retorno) {
    const QString aviso = AvisoCertificadoVencido(retorno);
    if (!aviso.isEmpty()) {
        exibirFalhaComunicacao(true, QStringLiteral("Atenção! ") + aviso);
        return true;
    }
    exibirFalhaComunicacao(false, QString());
    return false;
}

void TF_eDoc::exibirFalhaComunicacao(bool exibir, const QString& texto) {
    TMemo* m = MemoMensagemFalhaComunicacao;
    // Long texts get a small left-aligned font so that they fit. The manager's failure message has
    // 78 characters and is shown large and centred, pushed down by two blank lines.
    if (texto.size() > 99) {
        m->SetAlignment(taLeftJustify);
        m->Font()->SetSize(8);
        m->Font()->SetStyle(TFontStyles());
        m->Lines()->SetText(texto);
    } else {
        m->SetAlignment(taCenter);
        m->Font()->SetSize(12);
        m->Font()->SetStyle(TFontStyles() << fsBold);
        m->Lines()->SetText(QStringLiteral("\r\n\r\n") + texto);
    }
    // Only a change of the panel touches the buttons: a status query that
    // passes leaves its refresh button off until the timer.
    const bool mudou = pnlStatusComunicacaoManager->Visible() != exibir;
    pnlStatusComunicacaoManager->SetVisible(exibir);
    if (mudou) habilitarBotoes(!exibir, exibir);
    // The progress and document groups give way to the panel: they show exactly when it does not.
    GroupBoxProgresso->SetVisible(!exibir);
    GroupBoxEdoc->SetVisible(!exibir);
}

// ---------------------------------------------------------------- EPEC
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao) {
    if (!Q_Parametros->Active()) abrirParametros(empresaAbaAtiva());
    // Pending EPEC documents are counted only in Normal mode, code 1, and only if the company has
    // the control switched on. Otherwise the alert stays as it was.
    if (Forma_Emissao.codigo != 1 || Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName(QStringLiteral("ativa_controle_epec"))->AsInteger() != 1)
        return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Characters 21 and 22 of an access key are the document model, and 55 is the NF-e. Form '4'
    // is the code lerFormaEmissao gives EPEC. A COUNT returns one row even with no match, so QTDE
    // is read without testing for an empty result.
    q.SQL().SetLines({QStringLiteral("SELECT COUNT(*) QTDE FROM KALDO_NFE.NOTA_FISCAL"),
                      QStringLiteral(" WHERE substr(chave_acesso, 21, 2) = '55'"),
                      QStringLiteral("   AND chave_acesso IS NOT NULL"),
                      QStringLiteral("   AND situacao = 'P'"),
                      QStringLiteral("   AND forma_emissao = '4'"),
                      QStringLiteral("   AND codigo_empresa = :codigo_empresa")});
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Q_Parametros->FieldByName(QStringLiteral("codigo_empresa"))->Value());
    q.Open();
    const long long n = q.FieldByName(QStringLiteral("QTDE"))->AsInteger();
    lblTextoDocumentosPendentes->SetCaption(
        QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)").replace(QStringLiteral("%s"), QString::number(n)));
    pnlAlerta->SetVisible(n > 0);
    pnlAlerta->SetEnabled(n > 0);
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
    if (!Q_Parametros->Active()) abrirParametros(empresaAbaAtiva());
    if (!Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("ativa_controle_epec"))->AsInteger() == 1) {
        const long long intervalo = Q_Parametros->FieldByName(QStringLiteral("controle_epec_intervalo"))->AsInteger();
        if (intervalo == 0) {
            // Abort leaves the method at once and the last line is not reached, so the timer has
            // to be stopped here. The interval from an earlier configuration would otherwise keep
            // running.
            TimerStandBy->SetEnabled(false);
            MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                       mtWarning, mbOKOnly);
            Abort();
        }
        // The parameter is in minutes and the timer counts milliseconds: 5 becomes 300000. Values
        // up to 35791 fit the int.
        TimerStandBy->SetInterval(static_cast<int>(intervalo * 60000));
    } else {
        // Without a parameter row, or with the control switched off, a request to start the timer
        // ends up stopping it.
        Habilitar = false;
    }
    TimerStandBy->SetEnabled(Habilitar);
}

void TF_eDoc::btnContingenciaClick(TObject*) {
    TFormaEmissao forma;
    lerFormaEmissao(forma);
    if (forma.descricao.toUpper() != QLatin1String("NORMAL")) {
        MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                   mtWarning, mbOKOnly);
        Abort();
    }
    F_eDocContingenciaEPEC = CreateForm<TF_eDocContingenciaEPEC>(this);
    // Deletes the form and clears the global pointer on every way out, also when ShowModal throws.
    // Nobody is left holding a pointer to a deleted form.
    struct Libera {
        ~Libera() {
            delete F_eDocContingenciaEPEC;
            F_eDocContingenciaEPEC = nullptr;
        }
    } libera;
    F_eDocContingenciaEPEC->ShowModal();
}

// ---------------------------------------------------------------- tabs
// The first row keeps the print buttons, the printer preference and its list
// and "Envia"; the second the load list's papers and "Desfazer Faturamento":
// the trip's and load list's other buttons go before the print buttons, clear
// of the printer list when it shows.
void TF_eDoc::posicionarBotoesRomaneio() {
    // All three sit on the row at top 62. From the left they cover 82 to 157, 160 to 270 and 352
    // to 417, so a wider button needs its neighbours moved.
    btnPreview->SetBounds(352, 62, 65, 25);
    btnTermoCompromisso->SetBounds(160, 62, 110, 25);
    btnInutiliza->SetBounds(82, 62, 75, 25);
}

void TF_eDoc::atualizarAbaAtiva(TObject*) {
    if (abaMostrando(TabSheetRomaneio)) {
        for (TBitBtn* b : {btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
            b->SetVisible(true);
        posicionarBotoesRomaneio();
        btnEncerra->SetVisible(false);
        BtnCertificados->SetVisible(false);
        LblDanfeDacte->SetCaption(QStringLiteral("DANFE"));
        LblDanfeDacte->SetLeft(273);
        btnImprime->SetLeft(274);
        configurarParametrosEDoc(Variant());
        // The status query fills the list again, but only once it has a reply. This fill serves
        // the cases where it returns early, such as with the refresh button off.
        carregarModosEmissaoNFe();
        consultarStatusNFe();
    } else if (abaMostrando(TabSheetViagem)) {
        atualizarAbaViagem();
    } else if (abaMostrando(TabSheetMDFe)) {
        atualizarAbaMDFe();
    }
}

// ---------------------------------------------------------------- the centre's public server operations
void TF_eDoc::AlterarModoNFeParametros(const QString& modo) {
    // Changes the mode for a caller that names it, without touching the list, its Tag, the reason
    // box or the log. An empty name sends nothing.
    if (modo.isEmpty()) return;
    const QString palavra = modo == QLatin1String("FS-DA") ? QStringLiteral("FSDA") : modo;
    try {
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/modo?Modo=") + CodificaURL(palavra));
        // An error reply is no success.
        validaException(retorno);
        if (modo.toUpper() != QLatin1String("NORMAL"))
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + QStringLiteral("\r"),
                       mtInformation, mbOKOnly);
        else
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, mtInformation, mbOKOnly);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + e.Message(), mtError, mbOKOnly);
    }
}

// `resultado` tells how far the query got. An expired certificate leaves it unchanged and an error
// reply is stored there before the exception goes on. If the request itself fails it becomes
// empty, as no reply was received.
QString TF_eDoc::ConsultarStatusNFeParametros(QString& resultado) {
    QString retorno;
    try {
        retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/status"));
        if (verificarCertificadoVencido(retorno)) return resultado;
        validaException(retorno);
        resultado = retorno;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        resultado = retorno;
        throw Exception(e.Message());
    }
    return resultado;
}

TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString& retorno, TStatusNFCe status) {
    return LerStatusNFCe(retorno, status);
}

QString TF_eDoc::retornaModoCTe() {
    const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/cte/modo?getconfig"));
    validaException(retorno);
    const std::optional<QString> ambiente = AmbienteContingenciaCTe(retorno);
    // No contingency environment in the reply means Normal, and the screen is left alone.
    // Otherwise this method changes label, list and reason box as well as returning the mode.
    if (!ambiente) return QStringLiteral("NORMAL");
    // "2" is the test environment in the fiscal documents' standard; anything else is shown as
    // production.
    lblAmbiente->SetCaption(*ambiente == QLatin1String("2") ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    if (comboModo->Items()->Count() > 1) comboModo->SetItemIndex(1);
    mostrarMotivoContingencia(comboModo->ItemIndex() == 1);
    return QStringLiteral("CONTINGENCIA");
}

void TF_eDoc::consultarStatusServicoCTe() {
    // The same lock as for NF-e: a disabled refresh button means a query was already made, and the
    // method returns without one.
    if (!btnAtualizaStatus->Enabled()) return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/cte/status"));
        if (!verificarCertificadoVencido(retorno)) {
            // Unlike the NF-e query, an error reply throws before the labels and the list are
            // touched.
            validaException(retorno);
            lerStatusServicoCTe(retorno);
            RichProgresso->Lines()->Clear();
            TimerAtualizaStatus->SetEnabled(true);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The refresh comes back with the timer after a failure too.
        TimerAtualizaStatus->SetEnabled(true);
        throw Exception(e.Message());
    }
}

void TF_eDoc::alterarModoCTe(const QString& modo) {
    try {
        RichProgresso->Lines()->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        // Removing the hyphens covers every entry of the CT-e list: "FS-DA" gives "FSDA" and
        // "SVC-SP" gives "SVCSP".
        const QString palavra = QString(modo).remove(QLatin1Char('-')).trimmed();
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/cte/modo?Modo=") + CodificaURL(palavra));
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        // An error reply is no success.
        validaException(retorno);
        validarModo(retorno);
        comboModo->SetTag(comboModo->ItemIndex());
        // This may move the selection to what the server reports. The messages below use `modo`,
        // so they still name the mode that was asked for.
        if (comboModo->ItemIndex() != 1) consultarStatusServicoCTe();
        if (modo.toUpper() != QLatin1String("FS-DA")) {
            mostrarMotivoContingencia(false);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, mtInformation, mbOKOnly);
        } else {
            mostrarMotivoContingencia(true);
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo +
                           QStringLiteral("\rInforme o Motivo da Contingência."),
                       mtInformation, mbOKOnly);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The list goes back to the server's mode, as for NF-e; the re-read
        // comes first so that its cleared log keeps the red line.
        btnAtualizaStatus->SetEnabled(true);
        try {
            consultarStatusServicoCTe();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e2) {
            exibirLog(e2.Message(), clRed);
        }
        exibirLog(e.Message(), clRed);
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                       e.Message(),
                   mtError, mbOKOnly);
    }
}

void TF_eDoc::numeracaoAutomaticaServidor(const QString& tipo, QString& valor) {
    // Cleared first, so an unknown kind or a failed request leaves it empty and not with the
    // caller's old number. The kinds are matched in upper case only.
    valor.clear();
    QString caminho;
    if (tipo == QLatin1String("NFCE")) caminho = QStringLiteral("/DorivezOZUZud/nfce/modo?GetConfig=1");
    else if (tipo == QLatin1String("NFE")) caminho = QStringLiteral("/DorivezOZUZud/nfe/modo?GetConfig=1");
    else if (tipo == QLatin1String("MDFE")) caminho = QStringLiteral("/DorivezOZUZud/mdfe/modo?GetConfig=1");
    else if (tipo == QLatin1String("CTE")) caminho = QStringLiteral("/DorivezOZUZud/cte/modo?GetConfig=1");
    else return;
    valor = NumeroAutomaticoResposta(requisitarGet(caminho));
}

// `tipo` becomes part of the address as it stands, and "nfse" is compared in lower case. That
// differs from numeracaoAutomaticaServidor, which takes upper-case kinds.
void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo) {
    try {
        lblInfoCertificado->SetCaption(QString());
        if (!Q_Parametros->Active()) abrirParametros(empresaAbaAtiva());
        const long long dias = Q_Parametros->FieldByName(QStringLiteral("qtd_dias_notificacao"))->AsInteger();
        const QString grupo = CodificaURL(Q_Parametros->FieldByName(QStringLiteral("edoc_grupo"))->AsString());
        const QString cnpj = CodificaURL(Q_Parametros->FieldByName(QStringLiteral("cnpj"))->AsString());
        QString caminho = QStringLiteral("/DorivezOZUZud/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
        if (tipo == QLatin1String("nfse"))
            caminho += QStringLiteral("&nomecidade=") + CodificaURL(Q_Parametros->FieldByName(QStringLiteral("cidade"))->AsString());
        caminho += QStringLiteral("&Grupo=") + grupo + QStringLiteral("&CNPJ=") + cnpj;
        const QString retorno = requisitarGet(caminho);
        validaException(retorno);
        if (retorno.isEmpty()) {
            lblInfoCertificado->SetCaption(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        // Shown before the days are counted, so the date stays visible even if the query below
        // fails on its format.
        lblInfoDataCertificado->SetCaption(retorno);
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        // Both sides are cut to dates before subtracting, which gives whole days whatever the
        // hour. A certificate ending today at 23:59 gives 0 already in the morning.
        q.SQL().Add(QStringLiteral("SELECT CAST(CAST(to_timestamp(:vencimento, 'DD/MM/YYYY HH24:MI:SS') AS timestamp) AS date)"));
        q.SQL().Add(QStringLiteral("       - CAST(LOCALTIMESTAMP AS date) dias"));
        q.ParamByName(QStringLiteral("vencimento")).SetAsString(retorno);
        q.Open();
        const long long d = q.FieldByName(QStringLiteral("dias"))->AsInteger();
        QString aviso;
        // The limit itself is not included: with 30 days configured, 30 gives no notice and 29
        // does. With 0 configured only the last day and an expired certificate are reported.
        if (d > 0 && d < dias) aviso = QStringLiteral("Faltam ") + QString::number(d) + QStringLiteral(" Dia(s) para vencer o Certificado Digital!");
        else if (d == 0) aviso = QStringLiteral("O Certificado Digital Vence Hoje!");
        else if (d < 0) aviso = QStringLiteral("O Certificado Digital expirou!");
        if (!aviso.isEmpty()) {
            lblInfoCertificado->SetCaption(aviso);
            lblInfoDataCertificado->Font()->SetColor(clRed);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r") +
                       e.Message(),
                   mtError, mbOKOnly);
    }
}

} // namespace kaldo
