/*
 * Builds the electronic-document centre in code and runs its create, show and close steps. The
 * constructor calls a fixed chain of builders: the query steps, the frame with its tabs, the grids
 * that need both, the parts for each document kind, and last the HTTP client, the timers and the
 * form's events. FormCreate resets session state, FormShow reloads preferences, permission and
 * server mode before it decides which buttons show, and FormClose saves the preferences and
 * empties the log. Small helpers give queries, buttons, labels, tabs, columns and grids one common
 * set-up. The global F_eDoc ties the running form to the log callbacks, which read it when they
 * are called.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Null while no centre is registered. The constructor does not assign it, so the code that creates
// the form has to; the destructor puts it back to null. The log callbacks look it up on each call,
// so they follow a form that is created again later.
TF_eDoc* F_eDoc = nullptr;

// The form `f` becomes the query's owner, so callers keep a plain pointer and must not delete it.
// The query comes back closed: nothing here opens it or sets a parameter.
TQuery* Consulta(TF_eDoc* f, const QString& nome, const QStringList& sql) {
    auto* q = new TQuery(f);
    q->SetName(nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    // The list replaces the statement line by line, so an entry may end in a "--" comment without
    // swallowing the entry after it.
    q->SQL().SetLines(sql);
    return q;
}

// For a statement held as one text. It reuses the list form for owner, name and database, so a
// change to those belongs in the other overload and reaches both.
TQuery* Consulta(TF_eDoc* f, const QString& nome, const QString& sql) {
    // The explicit QStringList{} picks the list overload. A text argument here would call this
    // same function again without end.
    auto* q = Consulta(f, nome, QStringList{});
    q->SQL().SetText(sql);
    return q;
}

namespace {

// Installation settings of the document-server client.
const char* kChaveEdoc = "Software\\Kaldo\\eDoc";

// Owner and parent are different things: `f` owns the button and frees it, while `pai` is the
// control it is drawn in and whose coordinates `left` and `top` use. The height is fixed at 25, so
// a button at top 62 ends at 87.
TBitBtn* Botao(TF_eDoc* f, TWinControl* pai, const QString& nome, const QString& caption, int left, int top,
               int largura = 75) {
    auto* b = new TBitBtn(f);
    b->SetName(nome);
    b->SetParent(pai);
    // The caption follows the name because in the VCL a control can take its name as its caption;
    // setting it afterwards makes the wanted text the one that stays.
    b->SetCaption(caption);
    b->SetBounds(left, top, largura, 25);
    return b;
}

// With `largura` 0 the label sizes itself to its text, which suits fixed captions. A width above 0
// fixes it, which suits labels whose text changes at run time: "lblSefaz" at 615 with 180 ends at
// 795, just short of the button at 800.
TLabel* Rotulo(TF_eDoc* f, TWinControl* pai, const QString& nome, const QString& caption, int left, int top,
               int largura = 0) {
    auto* l = new TLabel(f);
    l->SetName(nome);
    l->SetParent(pai);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top);
    if (largura > 0) {
        // Auto-size goes off before the width is set; otherwise the label would fit itself to its
        // text again and the width would be lost.
        l->SetAutoSize(false);
        l->SetWidth(largura);
    }
    return l;
}

// Tabs appear in the order of the calls, since each new sheet is added to the page control as it
// is made.
TTabSheet* Aba(TF_eDoc* f, TPageControl* pc, const QString& nome, const QString& caption) {
    auto* t = new TTabSheet(f);
    t->SetName(nome);
    // A sheet joins its control through SetPageControl rather than SetParent, which is what
    // registers it as a page with a tab.
    t->SetPageControl(pc);
    t->SetCaption(caption);
    return t;
}

// Returns the column so that the caller can go on with it, as montarGrids does to hide the ID
// columns: they stay in the view for code that needs their values, but the user does not see them.
TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const QString& campo, const QString& caption, int largura,
                        const QString& mascara = QString()) {
    // The name joins view and field, for example "DBTVNFe" + "ESPECIE" gives "DBTVNFeESPECIE". The
    // same field may appear in several views, but twice in one view would give two columns one
    // name.
    TcxGridDBColumn* c = v->CreateColumn(v->Name() + campo);
    c->DataBinding()->SetFieldName(campo);
    c->SetCaption(caption);
    c->SetWidth(largura);
    // Without a mask the column keeps its default display. With "#,0.00" a value of 1234.5 shows
    // thousands separated and two decimals, and "#,0.000" gives the gross weight three.
    if (!mascara.isEmpty()) {
        auto* p = c->SetPropertiesClass<TcxCurrencyEditProperties>();
        p->SetDisplayFormat(mascara);
    }
    return c;
}

// Creates a grid that fills its tab and gives its view a tick column before the caller adds its
// own columns, so the tick box stands first. The grid goes back through the reference `grid` and
// the view as the result. `ds` is taken as it is at the call, so the data source must exist by
// then.
TcxGridDBTableView* Grade(TF_eDoc* f, TTabSheet* aba, TcxGrid*& grid, const QString& nomeGrid, const QString& nomeView,
                          TDataSource* ds) {
    grid = new TcxGrid(f);
    grid->SetName(nomeGrid);
    grid->SetParent(aba);
    grid->SetAlign(alClient);
    auto* v = grid->CreateView<TcxGridDBTableView>(nomeView);
    v->DataController()->SetDataSource(ds);
    v->OptionsView()->SetGroupByBox(false);
    // Rows come from the query alone: the user can neither add nor delete one. Editing itself is
    // not switched off, because the tick box in SEL has to accept changes.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    auto* sel = v->CreateColumn(nomeView + QStringLiteral("SEL"));
    // SEL must be a field of each query behind such a grid; it is where a row's selection is kept,
    // so the dataset and not the grid knows what is ticked.
    sel->DataBinding()->SetFieldName(QStringLiteral("SEL"));
    sel->SetCaption(QString());
    sel->SetWidth(25);
    auto* p = sel->SetPropertiesClass<TcxCheckBoxProperties>();
    // Ticked is 1 and unticked is 0, the same two numbers that the select-all and select-none
    // cases of marcarSelecao use.
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    // Posts the tick at the click. Without it the last tick would wait in the cell's editor until
    // the user left it, and a button pressed straight afterwards could work on the old selection.
    p->SetImmediatePost(true);
    return v;
}

} // namespace

// The order of the steps matters, since later ones use pointers that earlier ones fill and that
// start as null. The log callbacks go in first: one asks whether F_eDoc exists and is visible, the
// other uses F_eDoc without a test, so a caller has to ask the first before it calls the second.
TF_eDoc::TF_eDoc(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_eDoc"));
    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    SetPosition(poScreenCenter);
    SetClientWidth(1010);
    SetClientHeight(600);
    // The trip-monitoring screen writes to this log while the centre shows.
    RegistraLogCentroDocumentos({[] { return F_eDoc && F_eDoc->Visible(); },
                                 [](const QString& texto, TColor cor) { F_eDoc->exibirLog(texto, cor); }});
    // The query steps come before the grids: montarGrids hands DS_NFe, DS_Romaneio and
    // DS_OrdemCompra on by value, so a data source created later would never reach its view.
    montarQueries();
    montarQueriesNFe();
    // Has to precede the steps that place controls on the tabs or panels, because it creates
    // PageControl1, its eight sheets and the panels they use as parents.
    montarTela();
    montarGrids();
    montarCTe();
    montarNFSe();
    montarNFCe();
    montarMDFe();
    montarRelatorios();
    montarDocumentos();
    montarPlugBoleto();
    montarAposEnvio();
    montarViagemDocumentos();

    // One client serves the whole form. It is set up after the screens, so no builder above may
    // send a request through IdHTTP1, which is still null while they run.
    IdHTTP1 = new TIdHTTP(this);
    IdHTTP1->SetName(QStringLiteral("IdHTTP1"));
    IdHTTP1->Request.ContentType = QStringLiteral("text/html");
    IdHTTP1->Request.ContentLanguage = QStringLiteral("pt-br");
    IdHTTP1->Request.ContentEncoding = QStringLiteral("UFT-8");
    IdHTTP1->Request.Accept = QStringLiteral("*/*");
    // Time-outs and trusted authorities are installation settings.
    IdHTTP1->ConnectTimeout =
        static_cast<int>(ReadSettingInt(QLatin1String(kChaveEdoc), QStringLiteral("TimeoutConexaoMs"), 15000));
    // Waits 180000 ms, three minutes, for a reply unless the installation sets another value. It
    // must be set before RequestTimeout, which takes it as its default: with TimeoutRespostaMs at
    // 60000 and no TimeoutTotalMs, the whole request is limited to 60000 ms as well.
    IdHTTP1->ReadTimeout =
        static_cast<int>(ReadSettingInt(QLatin1String(kChaveEdoc), QStringLiteral("TimeoutRespostaMs"), 180000));
    // A reply is bounded in time as a whole and in size, however it arrives.
    IdHTTP1->RequestTimeout =
        static_cast<int>(ReadSettingInt(QLatin1String(kChaveEdoc), QStringLiteral("TimeoutTotalMs"), IdHTTP1->ReadTimeout));
    // The default is 64 * 1024 * 1024 = 67108864 bytes. The LL suffix makes the product a 64-bit
    // number, like the type the setting is read as.
    IdHTTP1->MaxResponseSize =
        ReadSettingInt(QLatin1String(kChaveEdoc), QStringLiteral("TamanhoMaximoRespostaBytes"), 64LL * 1024 * 1024);
    // Read without a default, unlike the limits above, so an installation that does not name a
    // file gets whatever ReadSetting yields for a missing entry.
    IdHTTP1->CAFile = ReadSetting(QLatin1String(kChaveEdoc), QStringLiteral("ArquivoCA"));

    TimerAtualizaStatus = new TTimer(this);
    TimerAtualizaStatus->SetName(QStringLiteral("TimerAtualizaStatus"));
    // 180000 ms: the status is refreshed every three minutes. The timer runs from construction on,
    // whether or not the form has been shown, so its handler has to cope with a centre that is not
    // on screen.
    TimerAtualizaStatus->SetInterval(180000);
    TimerAtualizaStatus->SetEnabled(true);
    TimerAtualizaStatus->OnTimer = Method(this, &TF_eDoc::TimerAtualizaStatusTimer);
    TimerStandBy = new TTimer(this);
    TimerStandBy->SetName(QStringLiteral("TimerStandBy"));
    // Starts switched off and ticks once a minute after something enables it; nothing in the
    // constructor does.
    TimerStandBy->SetEnabled(false);
    TimerStandBy->SetInterval(60000);
    TimerStandBy->OnTimer = Method(this, &TF_eDoc::TimerStandByTimer);

    // The events are connected last, when every builder has run. FormCreate reads
    // Q_ParametrosPlugBoleto and FormShow touches buttons, tabs and queries without null tests, so
    // neither may run on a half-built form.
    OnCreate = Method(this, &TF_eDoc::FormCreate);
    OnShow = Method(this, &TF_eDoc::FormShow);
    OnClose = Method(this, &TF_eDoc::FormClose);
}

TF_eDoc::~TF_eDoc() {
    // Clears the global only when it points to this very form, so destroying a second instance
    // does not cut off the registered one. After that the visibility callback answers false
    // instead of touching a freed form.
    if (F_eDoc == this) F_eDoc = nullptr;
}

// Creates the frame from top to bottom. Each container has to exist before its children, as they
// receive it as parent: Pnl_Impressao before criarPainelImpressao, and PageControl1 before its
// sheets and before the cancellation box inside TabSheetNFe.
void TF_eDoc::montarTela() {
    Panel1 = new TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(this);
    Panel1->SetAlign(alTop);
    // The two button rows fit in this height: the first runs from 62 to 87 and the second from 94
    // to 119. A third row or the reason box needs a taller panel.
    Panel1->SetHeight(124);
    Panel1->SetCaption(QString());
    Panel1->SetBevelOuter(bvNone);

    GroupBoxEdoc = new TGroupBox(this);
    GroupBoxEdoc->SetName(QStringLiteral("GroupBoxEdoc"));
    GroupBoxEdoc->SetParent(Panel1);
    GroupBoxEdoc->SetCaption(QStringLiteral("Gerenciador e-Doc"));
    GroupBoxEdoc->SetBounds(4, 2, 1000, 56);
    lblAmbienteCaption = Rotulo(this, GroupBoxEdoc, QStringLiteral("lblAmbienteCaption"), QStringLiteral("Ambiente:"), 8, 18);
    lblAmbiente = Rotulo(this, GroupBoxEdoc, QStringLiteral("lblAmbiente"), QString(), 62, 18, 100);
    lblAmbiente->Font()->SetStyle(TFontStyles() << fsBold);
    Rotulo(this, GroupBoxEdoc, QStringLiteral("lblModoCaption"), QStringLiteral("Modo:"), 170, 18);
    comboModo = new TComboBox(this);
    comboModo->SetName(QStringLiteral("comboModo"));
    comboModo->SetParent(GroupBoxEdoc);
    comboModo->SetBounds(205, 14, 140, 21);
    // A closed list, so the user can only pick a mode and never type one.
    comboModo->SetStyle(csDropDownList);
    // OnSelect answers a choice made by the user. In the VCL, filling the list or setting its
    // index from code does not raise it, so reloading the modes does not count as a request to
    // change them.
    comboModo->OnSelect = Method(this, &TF_eDoc::comboModoSelect);
    Rotulo(this, GroupBoxEdoc, QStringLiteral("lblScanCaption"), QStringLiteral("SCAN:"), 355, 18);
    lblScan = Rotulo(this, GroupBoxEdoc, QStringLiteral("lblScan"), QString(), 390, 18, 180);
    Rotulo(this, GroupBoxEdoc, QStringLiteral("lblSefazCaption"), QStringLiteral("SEFAZ:"), 575, 18);
    lblSefaz = Rotulo(this, GroupBoxEdoc, QStringLiteral("lblSefaz"), QString(), 615, 18, 180);
    // Below the box's title and top edge, inside its frame.
    btnAtualizaStatus = Botao(this, GroupBoxEdoc, QStringLiteral("btnAtualizaStatus"), QStringLiteral("Atualiza"), 800, 22);
    btnAtualizaStatus->OnClick = Method(this, &TF_eDoc::btnAtualizaStatusClick);
    GroupBoxMotivoContingencia = new TGroupBox(this);
    GroupBoxMotivoContingencia->SetName(QStringLiteral("GroupBoxMotivoContingencia"));
    GroupBoxMotivoContingencia->SetParent(Panel1);
    GroupBoxMotivoContingencia->SetCaption(QStringLiteral("Motivo Contingência"));
    // Reaches from 121 to 157 and so passes the panel's initial height of 124. The panel has to
    // grow before this box is made visible, or its list is cut off.
    GroupBoxMotivoContingencia->SetBounds(4, 121, 400, 36);
    GroupBoxMotivoContingencia->SetVisible(false);
    ComboBoxMotivoContingencia = new TComboBox(this);
    ComboBoxMotivoContingencia->SetName(QStringLiteral("ComboBoxMotivoContingencia"));
    ComboBoxMotivoContingencia->SetParent(GroupBoxMotivoContingencia);
    ComboBoxMotivoContingencia->SetBounds(6, 12, 388, 21);
    CheckUtilizaImpressaoEdoc = new TCheckBox(this);
    CheckUtilizaImpressaoEdoc->SetName(QStringLiteral("CheckUtilizaImpressaoEdoc"));
    CheckUtilizaImpressaoEdoc->SetParent(Panel1);
    CheckUtilizaImpressaoEdoc->SetCaption(QStringLiteral("Utilizar Gerenciador eDoc"));
    CheckUtilizaImpressaoEdoc->SetBounds(420, 68, 160, 17);
    CheckUtilizaImpressaoEdoc->OnClick = Method(this, &TF_eDoc::CheckUtilizaImpressaoEdocClick);
    ComboBoxImpressoras = new TComboBox(this);
    ComboBoxImpressoras->SetName(QStringLiteral("ComboBoxImpressoras"));
    ComboBoxImpressoras->SetParent(Panel1);
    ComboBoxImpressoras->SetBounds(585, 66, 200, 21);
    ComboBoxImpressoras->SetStyle(csDropDownList);
    // Bound to the closing of the list, so the choice is handled once when the user has finished
    // and not for each entry passed with the arrow keys.
    ComboBoxImpressoras->OnCloseUp = Method(this, &TF_eDoc::ComboBoxImpressorasCloseUp);

    // Action buttons: "Atualiza", "Envia", "Resolve", "Cancela", "Reenvia Email" and
    // "Exporta XML" in this version, the others stay hidden. Each button has a
    // place of its own, so none lies under another whatever the tab shows:
    // the first row holds "Encerra" (manifests), "Inutiliza" and the load
    // list's term, then the print buttons, the printer preference and its
    // list before "Envia" and "Resolve"; the
    // second the papers ("Documentos", "Certificados", "Comprovantes"), the
    // remarks and the mail, export and cancel buttons.
    btnEnvia = Botao(this, Panel1, QStringLiteral("btnEnvia"), QStringLiteral("Envia"), 795, 62);
    btnResolve = Botao(this, Panel1, QStringLiteral("btnResolve"), QStringLiteral("Resolve"), 875, 62);
    btnEnvia->OnClick = Method(this, &TF_eDoc::btnEnviaClick);
    btnResolve->OnClick = Method(this, &TF_eDoc::btnResolveClick);
    // Right edge of the second row: "Reenvia Email" covers 695 to 785, "Exporta XML" 790 to 870
    // and this one 875 to 950, in line with "Resolve" above it.
    btnCancela = Botao(this, Panel1, QStringLiteral("btnCancela"), QStringLiteral("Cancela"), 875, 94);
    btnImprime = Botao(this, Panel1, QStringLiteral("btnImprime"), QStringLiteral("Imprime"), 274, 62);
    btnPreview = Botao(this, Panel1, QStringLiteral("btnPreview"), QStringLiteral("Preview"), 352, 62, 65);
    btnImprime->OnClick = Method(this, &TF_eDoc::btnImprimeClick);
    btnPreview->OnClick = Method(this, &TF_eDoc::btnPreviewClick);
    btnReenvia = Botao(this, Panel1, QStringLiteral("btnReenvia"), QStringLiteral("Reenvia Email"), 695, 94, 90);
    btnExporta = Botao(this, Panel1, QStringLiteral("btnExporta"), QStringLiteral("Exporta XML"), 790, 94, 80);
    btnCancela->OnClick = Method(this, &TF_eDoc::btnCancelaClick);
    btnReenvia->OnClick = Method(this, &TF_eDoc::btnReenviaClick);
    btnExporta->OnClick = Method(this, &TF_eDoc::btnExportaClick);
    btnInutiliza = Botao(this, Panel1, QStringLiteral("btnInutiliza"), QStringLiteral("Inutiliza"), 82, 62);
    btnInutiliza->OnClick = Method(this, &TF_eDoc::btnInutilizaClick);
    btnEncerra = Botao(this, Panel1, QStringLiteral("btnEncerra"), QStringLiteral("Encerra"), 4, 62);
    // Shares its place with btnObservacoesCompraGado, while each has its own handler. Show at most
    // one of the two, or the upper one takes the clicks meant for the other.
    btnObservacoesRomaneio = Botao(this, Panel1, QStringLiteral("btnObservacoesRomaneio"), QStringLiteral("Observações"), 615, 94);
    btnObservacoesCompraGado = Botao(this, Panel1, QStringLiteral("btnObservacoesCompraGado"), QStringLiteral("Observações"), 615, 94);
    btnObservacoesRomaneio->OnClick = Method(this, &TF_eDoc::btnObservacoesRomaneioClick);
    btnObservacoesCompraGado->OnClick = Method(this, &TF_eDoc::btnObservacoesCompraGadoClick);
    // The same place and the same handler as btnDocumentosPy, so whichever of the two a screen
    // shows, the click ends in btnDocumentosClick.
    btnDocumentos = Botao(this, Panel1, QStringLiteral("btnDocumentos"), QStringLiteral("Documentos"), 274, 94);
    btnDocumentosPy = Botao(this, Panel1, QStringLiteral("btnDocumentosPy"), QStringLiteral("Documentos"), 274, 94);
    btnDocumentos->OnClick = Method(this, &TF_eDoc::btnDocumentosClick);
    btnDocumentosPy->OnClick = Method(this, &TF_eDoc::btnDocumentosClick);
    btnTermoCompromisso = Botao(this, Panel1, QStringLiteral("btnTermoCompromisso"), QStringLiteral("Termo Compromisso"), 160, 62, 110);
    btnComprovante = Botao(this, Panel1, QStringLiteral("btnComprovante"), QStringLiteral("Comprovantes"), 487, 94, 90);
    BtnCertificados = Botao(this, Panel1, QStringLiteral("BtnCertificados"), QStringLiteral("Certificados"), 195, 94);
    BtnCertificados->OnClick = Method(this, &TF_eDoc::BtnCertificadosClick);
    BtnMonitoramento = Botao(this, Panel1, QStringLiteral("BtnMonitoramento"), QStringLiteral("Monitoramento"), 107, 94, 85);
    btnExportaRomaneioExcel = Botao(this, Panel1, QStringLiteral("btnExportaRomaneioExcel"), QStringLiteral("Exportar Excel"), 350, 2, 100);
    btnDesfazer = Botao(this, Panel1, QStringLiteral("btnDesfazer"), QStringLiteral("Desfazer Faturamento"), 352, 94, 130);
    btnDesfazer->OnClick = Method(this, &TF_eDoc::btnDesfazerClick);
    btnInserirCondutor = Botao(this, Panel1, QStringLiteral("btnInserirCondutor"), QStringLiteral("Inserir Condutor"), 4, 94, 100);
    // Buttons that depend on the document kind or on a permission start hidden, and the code for
    // the open tab shows what applies. btnImprime and btnPreview are not in the list and therefore
    // start visible. A new conditional button belongs in it too.
    for (TBitBtn* b : {btnInutiliza,
                       btnEncerra, btnObservacoesRomaneio, btnObservacoesCompraGado, btnDocumentos, btnDocumentosPy,
                       btnTermoCompromisso, btnComprovante, BtnCertificados, BtnMonitoramento, btnExportaRomaneioExcel,
                       btnDesfazer, btnInserirCondutor})
        b->SetVisible(false);
    LblDanfeDacte = Rotulo(this, Panel1, QStringLiteral("LblDanfeDacte"), QStringLiteral("DANFE"), 273, 46);
    LblDanfeDacte->SetVisible(false);

    pnlVerificaCertificado = new TPanel(this);
    pnlVerificaCertificado->SetName(QStringLiteral("pnlVerificaCertificado"));
    pnlVerificaCertificado->SetParent(this);
    pnlVerificaCertificado->SetAlign(alTop);
    pnlVerificaCertificado->SetHeight(22);
    pnlVerificaCertificado->SetCaption(QString());
    pnlVerificaCertificado->SetVisible(false);
    lblInfoCertificado = Rotulo(this, pnlVerificaCertificado, QStringLiteral("lblInfoCertificado"), QString(), 8, 3, 990);
    lblInfoCertificado->Font()->SetColor(clRed);
    lblInfoCertificado->Font()->SetStyle(TFontStyles() << fsBold);
    // Centring works because the label has a fixed width of 990; a self-sizing label would be just
    // as wide as its text and stay at the left.
    lblInfoCertificado->SetAlignment(taCenter);

    pnlAlerta = new TPanel(this);
    pnlAlerta->SetName(QStringLiteral("pnlAlerta"));
    pnlAlerta->SetParent(this);
    pnlAlerta->SetAlign(alTop);
    pnlAlerta->SetHeight(24);
    pnlAlerta->SetCaption(QString());
    pnlAlerta->SetColor(clYellow);
    lblTextoDocumentosPendentes = Rotulo(this, pnlAlerta, QStringLiteral("lblTextoDocumentosPendentes"), QString(), 8, 4, 600);
    lblTextoDocumentosPendentes->Font()->SetStyle(TFontStyles() << fsBold);
    btnContingencia = new TSpeedButton(this);
    btnContingencia->SetName(QStringLiteral("btnContingencia"));
    btnContingencia->SetParent(pnlAlerta);
    btnContingencia->SetBounds(620, 1, 24, 22);
    btnContingencia->SetHint(QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    btnContingencia->OnClick = Method(this, &TF_eDoc::btnContingenciaClick);

    Pnl_Impressao = new TPanel(this);
    Pnl_Impressao->SetName(QStringLiteral("Pnl_Impressao"));
    Pnl_Impressao->SetParent(this);
    Pnl_Impressao->SetAlign(alBottom);
    Pnl_Impressao->SetHeight(41);
    Pnl_Impressao->SetCaption(QString());
    Pnl_Impressao->SetVisible(false);
    lblDataCertificado = Rotulo(this, Pnl_Impressao, QStringLiteral("lblDataCertificado"), QStringLiteral("Data Certificado"), 8, 13);
    lblInfoDataCertificado = Rotulo(this, Pnl_Impressao, QStringLiteral("lblInfoDataCertificado"), QString(), 100, 13, 150);
    lblInfoDataCertificado->Font()->SetColor(clNavy);
    lblInfoDataCertificado->Font()->SetStyle(TFontStyles() << fsBold);
    // Called after both certificate labels are on the panel; it adds the rest of the print panel,
    // so Pnl_Impressao must already exist.
    criarPainelImpressao();

    GroupBoxProgresso = new TGroupBox(this);
    GroupBoxProgresso->SetName(QStringLiteral("GroupBoxProgresso"));
    GroupBoxProgresso->SetParent(this);
    GroupBoxProgresso->SetAlign(alBottom);
    GroupBoxProgresso->SetHeight(130);
    GroupBoxProgresso->SetCaption(QStringLiteral("Progresso"));
    RichProgresso = new TRichEdit(this);
    RichProgresso->SetName(QStringLiteral("RichProgresso"));
    RichProgresso->SetParent(GroupBoxProgresso);
    RichProgresso->SetAlign(alClient);
    RichProgresso->SetReadOnly(true);
    RichProgresso->SetScrollBars(ssVertical);

    pnlStatusComunicacaoManager = new TPanel(this);
    pnlStatusComunicacaoManager->SetName(QStringLiteral("pnlStatusComunicacaoManager"));
    pnlStatusComunicacaoManager->SetParent(this);
    pnlStatusComunicacaoManager->SetAlign(alBottom);
    pnlStatusComunicacaoManager->SetHeight(130);
    pnlStatusComunicacaoManager->SetCaption(QString());
    pnlStatusComunicacaoManager->SetColor(clRed);
    pnlStatusComunicacaoManager->SetVisible(false);
    MemoMensagemFalhaComunicacao = new TMemo(this);
    MemoMensagemFalhaComunicacao->SetName(QStringLiteral("MemoMensagemFalhaComunicacao"));
    MemoMensagemFalhaComunicacao->SetParent(pnlStatusComunicacaoManager);
    MemoMensagemFalhaComunicacao->SetAlign(alClient);
    MemoMensagemFalhaComunicacao->SetReadOnly(true);
    MemoMensagemFalhaComunicacao->SetColor(clRed);
    MemoMensagemFalhaComunicacao->Font()->SetColor(clWhite);

    pnlSelecao = new TPanel(this);
    pnlSelecao->SetName(QStringLiteral("pnlSelecao"));
    pnlSelecao->SetParent(this);
    pnlSelecao->SetAlign(alBottom);
    pnlSelecao->SetHeight(28);
    pnlSelecao->SetCaption(QString());
    pnlSelecao->SetVisible(false);
    // Takes the pointer by reference so that the form's own member is filled. The buttons are 110
    // wide and start at 4, 118 and 232, which leaves 4 between them.
    auto selecao = [&](TSpeedButton*& b, const QString& nome, const QString& caption, int left) {
        b = new TSpeedButton(this);
        b->SetName(nome);
        b->SetParent(pnlSelecao);
        b->SetCaption(caption);
        b->SetBounds(left, 2, 110, 24);
    };
    selecao(b_SelecionarTodos, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"), 4);
    selecao(b_DesmarcarTodos, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 118);
    selecao(b_InverterSelecao, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"), 232);
    b_SelecionarTodos->OnClick = Method(this, &TF_eDoc::b_SelecionarTodosClick);
    b_DesmarcarTodos->OnClick = Method(this, &TF_eDoc::b_DesmarcarTodosClick);
    b_InverterSelecao->OnClick = Method(this, &TF_eDoc::b_InverterSelecaoClick);

    PageControl1 = new TPageControl(this);
    PageControl1->SetName(QStringLiteral("PageControl1"));
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    TabSheetNFe = Aba(this, PageControl1, QStringLiteral("TabSheetNFe"), QStringLiteral("NFe"));
    TabSheetCTe = Aba(this, PageControl1, QStringLiteral("TabSheetCTe"), QStringLiteral("CTe"));
    TabSheetNFSe = Aba(this, PageControl1, QStringLiteral("TabSheetNFSe"), QStringLiteral("NFSe"));
    TabSheetRomaneio = Aba(this, PageControl1, QStringLiteral("TabSheetRomaneio"), QStringLiteral("Romaneio"));
    TabSheetOrdemCompra = Aba(this, PageControl1, QStringLiteral("TabSheetOrdemCompra"), QStringLiteral("Ordem de Compra"));
    TabSheetViagem = Aba(this, PageControl1, QStringLiteral("TabSheetViagem"), QStringLiteral("Viagem"));
    TabSheetMDFe = Aba(this, PageControl1, QStringLiteral("TabSheetMDFe"), QStringLiteral("MDFe"));
    TabSheetDFe = Aba(this, PageControl1, QStringLiteral("TabSheetDFe"), QStringLiteral("DFe"));
    // Connected once the eight sheets exist, so adding them cannot start atualizarAbaAtiva while
    // the grids behind the tabs are still missing.
    PageControl1->OnChange = Method(this, &TF_eDoc::atualizarAbaAtiva);

    GroupCancelamento = new TGroupBox(this);
    GroupCancelamento->SetName(QStringLiteral("GroupCancelamento"));
    // Lives inside the NFe sheet, so it goes out of sight with that tab even while it is set to
    // visible.
    GroupCancelamento->SetParent(TabSheetNFe);
    GroupCancelamento->SetAlign(alBottom);
    GroupCancelamento->SetHeight(40);
    GroupCancelamento->SetCaption(QStringLiteral("Cancelamento"));
    GroupCancelamento->SetVisible(false);
    lblProtocoloCancelamento = Rotulo(this, GroupCancelamento, QStringLiteral("lblProtocoloCancelamento"), QString(), 8, 16, 500);
}

// Fills three of the tabs; the other document kinds have builders of their own. Field names must
// match the columns of the queries behind the data sources, since a column finds its data by that
// name alone.
void TF_eDoc::montarGrids() {
    DBTVNFe = Grade(this, TabSheetNFe, cxGridNFe, QStringLiteral("cxGridNFe"), QStringLiteral("DBTVNFe"), DS_NFe);
    Coluna(DBTVNFe, QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 45);
    Coluna(DBTVNFe, QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    Coluna(DBTVNFe, QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 80);
    Coluna(DBTVNFe, QStringLiteral("TIPO"), QStringLiteral("Tipo"), 60);
    Coluna(DBTVNFe, QStringLiteral("SITUACAO_NOTA"), QStringLiteral("Situação"), 110);
    Coluna(DBTVNFe, QStringLiteral("MODO"), QStringLiteral("Modo"), 70);
    Coluna(DBTVNFe, QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 90, QStringLiteral("#,0.00"));
    Coluna(DBTVNFe, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave de Acesso"), 300);
    Coluna(DBTVNFe, QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 200);

    DBTVRomaneio = Grade(this, TabSheetRomaneio, cxGridRomaneio, QStringLiteral("cxGridRomaneio"),
                         QStringLiteral("DBTVRomaneio"), DS_Romaneio);
    Coluna(DBTVRomaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Romaneio"), 70);
    Coluna(DBTVRomaneio, QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 45);
    Coluna(DBTVRomaneio, QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    Coluna(DBTVRomaneio, QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 80);
    Coluna(DBTVRomaneio, QStringLiteral("SITUACAO_NOTA"), QStringLiteral("Situação"), 110);
    Coluna(DBTVRomaneio, QStringLiteral("MODO"), QStringLiteral("Modo"), 70);
    Coluna(DBTVRomaneio, QStringLiteral("ESPECIE_COBRANCA"), QStringLiteral("Cobrança"), 80);
    Coluna(DBTVRomaneio, QStringLiteral("REENTREGA"), QStringLiteral("Reentrega"), 65);
    Coluna(DBTVRomaneio, QStringLiteral("QTDE_REENTREGA"), QStringLiteral("Qtde Reentrega"), 85);
    Coluna(DBTVRomaneio, QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 90, QStringLiteral("#,0.00"));
    Coluna(DBTVRomaneio, QStringLiteral("PESO_BRUTO"), QStringLiteral("Peso Bruto"), 90, QStringLiteral("#,0.000"));
    Coluna(DBTVRomaneio, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave de Acesso"), 290);
    // ID and ID_NOTA_FISCAL are bound but hidden: the row's keys are in the view without taking up
    // width on screen.
    Coluna(DBTVRomaneio, QStringLiteral("ID"), QStringLiteral("ID"), 60)->SetVisible(false);
    Coluna(DBTVRomaneio, QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("Nota"), 60)->SetVisible(false);

    DBTVOrdemCompra = Grade(this, TabSheetOrdemCompra, cxGridOrdemCompra, QStringLiteral("cxGridOrdemCompra"),
                            QStringLiteral("DBTVOrdemCompra"), DS_OrdemCompra);
    Coluna(DBTVOrdemCompra, QStringLiteral("TIPO"), QStringLiteral("Tipo"), 70);
    Coluna(DBTVOrdemCompra, QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("Nota"), 70);
    Coluna(DBTVOrdemCompra, QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 45);
    Coluna(DBTVOrdemCompra, QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    Coluna(DBTVOrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 80);
    Coluna(DBTVOrdemCompra, QStringLiteral("SITUACAO_NOTA"), QStringLiteral("Situação"), 110);
    Coluna(DBTVOrdemCompra, QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 90, QStringLiteral("#,0.00"));
    Coluna(DBTVOrdemCompra, QStringLiteral("CHAVE_ACESSO"), QStringLiteral("Chave de Acesso"), 290);
}

void TF_eDoc::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // Keeps the statement as the builders left it. The copy is independent of the query, so later
    // edits to its SQL do not change FSQLPlugBoleto.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();
    FSemControle = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = 0;
    V_ExistGuiaRecolhimento = 0;
}

// Runs at each showing, so what an earlier showing left behind has to be set again here. The order
// is preferences, FS-DA permission, server mode, then the buttons, whose visibility depends on
// which tabs are offered at that moment.
void TF_eDoc::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // The alert starts hidden and disabled at each showing, so an old notice does not stay up;
    // HabilitarControleContingenciaEPEC further down takes over from there.
    pnlAlerta->SetVisible(false);
    pnlAlerta->SetEnabled(false);
    carregarPreferenciasImpressao();
    // Before the mode list is filled again, so FS-DA stays marked.
    lerPermiteContingenciaFSDA();
    verificarModoServidor();
    // An imported received document has no server work to offer.
    if (documentoImportado()) {
        GroupBoxEdoc->SetVisible(false);
        // Leaves before the button, EPEC and mode steps, so none of them runs for an imported
        // document. Code added below this point does not apply to one either.
        return;
    }
    // Certificates: an authorised stand-alone note on the NFe tab; the term: its own version.
    BtnCertificados->SetVisible(TabSheetNFe->TabVisible() && Q_NFe->Active() && !Q_NFe->IsEmpty() &&
                                Q_NFe->FieldByName(QStringLiteral("origem"))->AsString() == QLatin1String("A") &&
                                Q_NFe->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("A"));
    btnDocumentos->SetVisible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() || TabSheetViagem->TabVisible() ||
                             TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
    // Asks for the page in front as well as for a visible tab: a load list may be offered beside
    // other tabs, and its term is wanted only while the user is looking at it.
    btnTermoCompromisso->SetVisible(TabSheetRomaneio->TabVisible() && PageControl1->ActivePage() == TabSheetRomaneio);
    btnImprimeNota->SetEnabled(true);
    BtnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    // Starts as code 1, "Normal", with no reason, and lerFormaEmissao fills in the mode in force
    // before the indicators are drawn from it.
    TFormaEmissao forma;
    lerFormaEmissao(forma);
    TrataIndicadoresContingencia(forma);
    // Without FS-DA the list is owner-drawn: its FS-DA entry in grey.
    comboModo->OnItemColors = [this](int indice, bool selecionado) -> TCustomComboBox::TItemColors {
        if (indice == 1 && !vPermiteContigenciaFSDA) return {clGray, selecionado ? clWhite : clWindow};
        return selecionado ? TCustomComboBox::TItemColors{clWhite, clHighlight}
                           : TCustomComboBox::TItemColors{clBlack, clWindow};
    };
    // Set after the colour callback, so the first owner-drawn paint already finds it. The callback
    // reads the permission at each paint: without it, entry 1 is grey on white when selected,
    // while entry 0 gets white on the highlight colour. It only colours the entry and does not
    // stop it from being chosen.
    comboModo->SetStyle(vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed);
}

// Counterpart of FormShow: the printer preference loaded there is written back here. The close
// action is left as received, so the caller's default decides whether the form is hidden or freed.
void TF_eDoc::FormClose(TObject*, TCloseAction&) {
    gravarPreferenciasImpressao();
    RichProgresso->Lines()->Clear();
}

} // namespace kaldo
