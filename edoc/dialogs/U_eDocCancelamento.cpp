/*
 * Runs the dialog that gathers what a fiscal note cancellation needs: a justification, a motive,
 * and either a physical reception or a destination order for notes with reader items. It works
 * directly on the query of selected notes held by F_eDoc, filtering and editing its rows while
 * shown. One such note is handled through edit fields, several through a grid whose rows carry the
 * same data. Showing the form counts the notes, reads the company parameters and lays out the
 * panels, in that order. OK validates and hands the data to F_eDoc; leaving otherwise undoes the
 * product transfers made meanwhile.
 */
#include "edoc/dialogs/U_eDocCancelamento.h"

#include "edoc/U_eDoc.h"
#include "edoc/dialogs/U_ExportacaoProdutosExpedidos.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

// Shared pointer to the dialog. The destructor resets it when it still points at the instance
// being destroyed, so later null tests stay meaningful.
TF_eDocCancelamento* F_eDocCancelamento = nullptr;

namespace {

// Makes a borderless strip docked to the top. The form is both owner and parent, so it frees the
// panel with itself. AjustarAltura later sets the real vertical position, so what the caller must
// get right here is the height.
TPanel* Painel(TForm* f, const QString& nome, int altura) {
    auto* p = new TPanel(f);
    p->SetName(nome);
    p->SetParent(f);
    p->SetAlign(alTop);
    p->SetHeight(altura);
    p->SetCaption(QString());
    p->SetBevelOuter(bvNone);
    return p;
}

TLabel* Rotulo(TForm* f, TWinControl* pai, const QString& nome, const QString& caption, int left, int top) {
    auto* l = new TLabel(f);
    l->SetName(nome);
    l->SetParent(pai);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
}

TSpeedButton* BotaoPesquisa(TForm* f, TWinControl* pai, const QString& nome, int left, int top) {
    auto* b = new TSpeedButton(f);
    b->SetName(nome);
    b->SetParent(pai);
    b->SetBounds(left, top, 23, 22);
    b->SetCaption(QStringLiteral("..."));
    b->SetFlat(true);
    return b;
}

// Makes a query on the Data_Base alias, owned by the form and left closed. The methods that use it
// bind the parameters and open it, and close it again once the values have been read.
TQuery* Consulta(TForm* f, const QString& nome, const QString& sql) {
    auto* q = new TQuery(f);
    q->SetName(nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

long long Inteiro(double v) { return std::llround(v); }

} // namespace

// Builds the controls, grid and queries in code and connects the handlers at the end. No note data
// is read here: the data source has no dataset until FormShow, which also decides which panels
// apply to the current selection.
TF_eDocCancelamento::TF_eDocCancelamento(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_eDocCancelamento"));
    SetCaption(QStringLiteral("Cancelamento"));
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(560);

    // The names are crossed as in the original: B_Sair confirms through
    // SpeedButton3Click, SpeedButton3 leaves through B_SairClick.
    B_Sair->SetCaption(QStringLiteral("&OK"));
    B_Sair->SetHint(QStringLiteral("Confirma os dados"));
    B_Sair->OnClick = Method(this, &TF_eDocCancelamento::SpeedButton3Click);
    SpeedButton3 = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Sair"),
                                     QStringLiteral("Fecha a tela"), 65);
    SpeedButton3->OnClick = Method(this, &TF_eDocCancelamento::B_SairClick);

    // The panels are created in the order in which they are stacked on screen. AjustarAltura lists
    // them in the same order, so a new panel has to be added in both places.
    pnlJustificativa = Painel(this, QStringLiteral("pnlJustificativa"), 112);
    lblJustificativa = Rotulo(this, pnlJustificativa, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa"), 8, 6);
    MemoJustificativaCancelamento = new TMemo(this);
    MemoJustificativaCancelamento->SetName(QStringLiteral("MemoJustificativaCancelamento"));
    MemoJustificativaCancelamento->SetParent(pnlJustificativa);
    MemoJustificativaCancelamento->SetBounds(8, 24, 544, 82);
    MemoJustificativaCancelamento->Lines()->Clear();

    pnlMotivoCancelamento = Painel(this, QStringLiteral("pnlMotivoCancelamento"), 32);
    lblMotivo = Rotulo(this, pnlMotivoCancelamento, QStringLiteral("lblMotivo"), QStringLiteral("Motivo"), 8, 8);
    rdbDesistenciaVenda = new TRadioButton(this);
    rdbDesistenciaVenda->SetName(QStringLiteral("rdbDesistenciaVenda"));
    rdbDesistenciaVenda->SetParent(pnlMotivoCancelamento);
    rdbDesistenciaVenda->SetBounds(112, 6, 160, 19);
    rdbDesistenciaVenda->SetCaption(QStringLiteral("Desistência da Venda"));
    // Checked before the click handlers are connected further down, so this initial choice can't
    // run rdbDesistenciaVendaClick while the queries and the grid columns do not exist yet.
    rdbDesistenciaVenda->SetChecked(true);
    rdbNovoFaturamento = new TRadioButton(this);
    rdbNovoFaturamento->SetName(QStringLiteral("rdbNovoFaturamento"));
    rdbNovoFaturamento->SetParent(pnlMotivoCancelamento);
    rdbNovoFaturamento->SetBounds(288, 6, 150, 19);
    rdbNovoFaturamento->SetCaption(QStringLiteral("Novo Faturamento"));

    pnlRecepcaoFisica = Painel(this, QStringLiteral("pnlRecepcaoFisica"), 32);
    lblRecepcaoFisica = Rotulo(this, pnlRecepcaoFisica, QStringLiteral("lblRecepcaoFisica"), QStringLiteral("Recepção Física"), 8, 8);
    edtRecepcaoFisica = new TEdit(this);
    edtRecepcaoFisica->SetName(QStringLiteral("edtRecepcaoFisica"));
    edtRecepcaoFisica->SetParent(pnlRecepcaoFisica);
    edtRecepcaoFisica->SetBounds(112, 5, 100, 21);
    edtRecepcaoFisica->SetText(QString());
    spBtnPesquisaRecepFisica = BotaoPesquisa(this, pnlRecepcaoFisica, QStringLiteral("spBtnPesquisaRecepFisica"), 214, 4);

    pnlPedidoDestino = Painel(this, QStringLiteral("pnlPedidoDestino"), 32);
    lblPedidoDestino = Rotulo(this, pnlPedidoDestino, QStringLiteral("lblPedidoDestino"), QStringLiteral("Pedido Destino"), 8, 8);
    edtPedidoDestino = new TEdit(this);
    edtPedidoDestino->SetName(QStringLiteral("edtPedidoDestino"));
    edtPedidoDestino->SetParent(pnlPedidoDestino);
    edtPedidoDestino->SetBounds(112, 5, 100, 21);
    edtPedidoDestino->SetText(QString());
    spBtnPesquisaPedidoDestino = BotaoPesquisa(this, pnlPedidoDestino, QStringLiteral("spBtnPesquisaPedidoDestino"), 214, 4);
    btnTranferenciaExpedicao = new TBitBtn(this);
    btnTranferenciaExpedicao->SetName(QStringLiteral("btnTranferenciaExpedicao"));
    btnTranferenciaExpedicao->SetParent(pnlPedidoDestino);
    btnTranferenciaExpedicao->SetBounds(248, 3, 150, 25);
    btnTranferenciaExpedicao->SetCaption(QStringLiteral("Transferir Expedição"));
    btnTranferenciaExpedicao->SetHint(QStringLiteral("Transferir Expedição do Pedido Origem para o Pedido Destino"));
    btnTranferenciaExpedicao->SetShowHint(true);

    pnlRealizouTransferencia = Painel(this, QStringLiteral("pnlRealizouTransferencia"), 28);
    ckbRealizaTransferencia = new TCheckBox(this);
    ckbRealizaTransferencia->SetName(QStringLiteral("ckbRealizaTransferencia"));
    ckbRealizaTransferencia->SetParent(pnlRealizouTransferencia);
    ckbRealizaTransferencia->SetBounds(112, 5, 330, 17);
    ckbRealizaTransferencia->SetCaption(QStringLiteral("Realizou Transferência dos Produtos Expedidos"));
    // The box is disabled because it reports a result: btnTranferenciaExpedicaoClick ticks it from
    // the outcome of the transfer and ValidaTransferenciaConcluida reads it when the user
    // confirms.
    ckbRealizaTransferencia->SetEnabled(false);

    pnlDocumentosItensLeitor = Painel(this, QStringLiteral("pnlDocumentosItensLeitor"), 190);
    gbDocumentosItensLeitor = new TGroupBox(this);
    gbDocumentosItensLeitor->SetName(QStringLiteral("gbDocumentosItensLeitor"));
    gbDocumentosItensLeitor->SetParent(pnlDocumentosItensLeitor);
    gbDocumentosItensLeitor->SetAlign(alClient);
    gbDocumentosItensLeitor->SetCaption(QStringLiteral(" Documentos com Leitor "));
    cxGrid2 = new TcxGrid(this);
    cxGrid2->SetName(QStringLiteral("cxGrid2"));
    cxGrid2->SetParent(gbDocumentosItensLeitor);
    cxGrid2->SetAlign(alClient);
    cxGrid2Level1NotasFat = cxGrid2->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid2Level1NotasFat"));
    dtsDocumentosComLeitor = new TDataSource(this);
    dtsDocumentosComLeitor->SetName(QStringLiteral("dtsDocumentosComLeitor"));
    cxGrid2Level1NotasFat->DataController()->SetDataSource(dtsDocumentosComLeitor);
    cxGrid2Level1NotasFat->OptionsSelection()->SetMultiSelect(true);
    // The rows are the notes the user selected in F_eDoc, so the grid may fill in fields of a row
    // but not add or remove notes.
    cxGrid2Level1NotasFat->OptionsData()->SetInserting(false);
    cxGrid2Level1NotasFat->OptionsData()->SetDeleting(false);
    cxGrid2Level1NotasFat->OptionsView()->SetGroupByBox(false);
    auto coluna = [&](const QString& nome, const QString& campo, const QString& caption, int largura) {
        TcxGridDBColumn* c = cxGrid2Level1NotasFat->CreateColumn(nome);
        c->DataBinding()->SetFieldName(campo);
        c->SetCaption(caption);
        c->SetWidth(largura);
        return c;
    };
    colDocumento = coluna(QStringLiteral("colDocumento"), QStringLiteral("numero_documento"), QStringLiteral("Documento"), 90);
    colDocumento->Options()->SetEditing(false);
    colRecepcaoFisica = coluna(QStringLiteral("colRecepcaoFisica"), QStringLiteral("id_recepcao_produto"),
                               QStringLiteral("Recepção Física"), 110);
    auto* recepcao = colRecepcaoFisica->SetPropertiesClass<TcxButtonEditProperties>();
    recepcao->OnButtonClick = Method(this, &TF_eDocCancelamento::colRecepcaoFisicaButtonClick);
    colPedidoDestino = coluna(QStringLiteral("colPedidoDestino"), QStringLiteral("sequencial_pedido_destino"),
                              QStringLiteral("Pedido Destino"), 110);
    auto* destino = colPedidoDestino->SetPropertiesClass<TcxButtonEditProperties>();
    destino->OnButtonClick = Method(this, &TF_eDocCancelamento::colPedidoDestinoButtonClick);
    colTransferenciaExpedicao = coluna(QStringLiteral("colTransferenciaExpedicao"), QStringLiteral("finalizada_tranferencia_pedido"),
                                       QStringLiteral("Transferência Expedição"), 140);
    auto* tick = colTransferenciaExpedicao->SetPropertiesClass<TcxCheckBoxProperties>();
    // The values match what colBotaoTransferenciaButtonClick writes into the field, 1 for a
    // finished transfer and 0 otherwise. ValidaTransferenciaConcluida tests for exactly 1, so the
    // three places have to change together.
    tick->SetValueChecked(1);
    tick->SetValueUnchecked(0);
    tick->SetReadOnly(true);
    colTransferenciaExpedicao->Options()->SetEditing(false);
    colBotaoTransferencia = coluna(QStringLiteral("colBotaoTransferencia"), QStringLiteral("botao_tranferencia_pedido"), QString(), 40);
    auto* botao = colBotaoTransferencia->SetPropertiesClass<TcxButtonEditProperties>();
    botao->SetHideCursor(true);
    botao->OnButtonClick = Method(this, &TF_eDocCancelamento::colBotaoTransferenciaButtonClick);
    // The column carries only its button.
    colBotaoTransferencia->OnGetDisplayText = [](TcxGridColumn*, TcxCustomGridRecord, QString& texto) { texto.clear(); };

    Q_ParametrosCancelamento = Consulta(this, QStringLiteral("Q_ParametrosCancelamento"), QStringLiteral(R"(SELECT P.EXIGE_RECEPCAO_CANCELAMENTO, P.REALIZA_RECEPCAO_AUTO
  FROM KALDO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    // Reception and destination are bound, never written into the text.
    Q_RecepcaoFisica = Consulta(this, QStringLiteral("Q_RecepcaoFisica"), QStringLiteral(R"(SELECT COUNT(*) TOTAL
  FROM KALDO_VEN.RECEPCAO_PRODUTO RP
 WHERE RP.TIPO_RECEPCAO = 'N'
   AND RP.DATA_ENCERRAMENTO IS NOT NULL
   AND RP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO
   AND RP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND RP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND EXISTS (SELECT 1
                 FROM KALDO_MAT.NOTA_SAIDA N
                 JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA
                  AND IP.MODO_EMBARQUE = 'L')
   AND (SELECT COUNT(*) FROM KALDO_VEN.ITEM_RECEPCAO_PRODUTO IRP
         WHERE IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO) > 0)"));
    // An aggregate without GROUP BY gives one row even when nothing matches, so callers test TOTAL
    // instead of an empty result. TOTAL is 0 if the order is not in situation 'A', has no romaneio
    // or is of another company. EXPEDIDO_PEDIDO counts lots on the other orders of the same
    // romaneio, EXPEDIDO_PEDIDO_ATUAL the lots on the order itself.
    Q_SituacaoPedidoDestino = Consulta(this, QStringLiteral("Q_SituacaoPedidoDestino"), QStringLiteral(R"(SELECT COUNT(*) TOTAL,
       MAX(R.EXPEDIDO) EXPEDIDO,
       (SELECT COUNT(*)
          FROM KALDO_VEN.ITEM_PEDIDO_LOTE IPL
          JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
          JOIN KALDO_VEN.PEDIDO PO ON PO.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
         WHERE PO.SEQUENCIAL_ROMANEIO = (SELECT PD.SEQUENCIAL_ROMANEIO FROM KALDO_VEN.PEDIDO PD
                                          WHERE PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
           AND PO.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO) EXPEDIDO_PEDIDO,
       (SELECT COUNT(*)
          FROM KALDO_VEN.ITEM_PEDIDO_LOTE IPL
          JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
         WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) EXPEDIDO_PEDIDO_ATUAL
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
 WHERE P.SITUACAO = 'A'
   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    // Counts the order's items whose product appears in GRUPO_PRODUTO, on either side: as the
    // product itself or as the one replaced. A count above 0 makes ValidaPedidoDestino refuse the
    // order.
    Q_ProdutosSimilares = Consulta(this, QStringLiteral("Q_ProdutosSimilares"), QStringLiteral(R"(SELECT /*PRG #6174*/ COUNT(*) TOTAL
  FROM KALDO_VEN.ITEM_PEDIDO IP
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (IP.SEQUENCIAL_PRODUTO IN (SELECT GP.SEQUENCIAL_PRODUTO FROM KALDO_VEN.GRUPO_PRODUTO GP)
        OR IP.SEQUENCIAL_PRODUTO IN (SELECT GP.PRODUTO_SUBSTITUIDO FROM KALDO_VEN.GRUPO_PRODUTO GP)))"));
    Q_ProdutosComposicao = Consulta(this, QStringLiteral("Q_ProdutosComposicao"), QStringLiteral(R"(SELECT COALESCE(PR.ROMANEIO_COMPOSICAO, 0) romaneio_composicao,
       KALDO_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL) composicao_virtual
  FROM KALDO_VEN.ITEM_PEDIDO IP
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO)"));

    rdbDesistenciaVenda->OnClick = Method(this, &TF_eDocCancelamento::rdbDesistenciaVendaClick);
    rdbNovoFaturamento->OnClick = Method(this, &TF_eDocCancelamento::rdbNovoFaturamentoClick);
    edtRecepcaoFisica->OnExit = Method(this, &TF_eDocCancelamento::edtRecepcaoFisicaExit);
    edtPedidoDestino->OnExit = Method(this, &TF_eDocCancelamento::edtPedidoDestinoExit);
    edtRecepcaoFisica->OnKeyDown = Method(this, &TF_eDocCancelamento::edtRecepcaoFisicaKeyDown);
    edtPedidoDestino->OnKeyDown = Method(this, &TF_eDocCancelamento::edtPedidoDestinoKeyDown);
    spBtnPesquisaRecepFisica->OnClick = Method(this, &TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick);
    spBtnPesquisaPedidoDestino->OnClick = Method(this, &TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick);
    btnTranferenciaExpedicao->OnClick = Method(this, &TF_eDocCancelamento::btnTranferenciaExpedicaoClick);
    cxGrid2Level1NotasFat->OnKeyDown = Method(this, &TF_eDocCancelamento::cxGrid2Level1NotasFatKeyDown);
    dtsDocumentosComLeitor->OnDataChange = Method(this, &TF_eDocCancelamento::dtsDocumentosComLeitorDataChange);
    OnCreate = Method(this, &TF_eDocCancelamento::FormCreate);
    OnShow = Method(this, &TF_eDocCancelamento::FormShow);
    OnClose = Method(this, &TF_eDocCancelamento::FormClose);

    // Gives the form a height that fits before it is first shown. FormShow computes it again once
    // the panels that do not apply are hidden.
    AjustarAltura();
}

TF_eDocCancelamento::~TF_eDocCancelamento() {
    // The dataset is F_eDoc's query, not a child of this form. Detaching it first keeps row
    // changes in that query from reaching the handlers of a form that is being torn down.
    if (dtsDocumentosComLeitor) dtsDocumentosComLeitor->SetDataSet(nullptr);
    if (F_eDocCancelamento == this) F_eDocCancelamento = nullptr;
}

// ---------------------------------------------------------------- helpers

TQuery* TF_eDocCancelamento::Selecao() const { return F_eDoc ? F_eDoc->Q_NFeSelecionada : nullptr; }

// Precondition for ValorSelecao and Origem, which use the query without testing it. It is false
// when F_eDoc does not exist as well as when its query is closed.
bool TF_eDocCancelamento::SelecaoAberta() const { return Selecao() && Selecao()->Active(); }

// Reads a number from the current row, with null turned into 0. The dialog relies on this: 0
// stands for "not filled in" for receptions, destinations and finished transfers alike. Call it
// with the selection open.
double TF_eDocCancelamento::ValorSelecao(const QString& campo) const {
    TField* f = Selecao()->FieldByName(campo);
    return f->IsNull() ? 0.0 : f->AsFloat();
}

double TF_eDocCancelamento::Origem() const { return ValorSelecao(QStringLiteral("sequencial_pedido")); }

// Starts an edit unless one is under way, so values already typed into the row are kept along with
// the one about to be written.
void TF_eDocCancelamento::ColocarEmEdicao() {
    TQuery* q = Selecao();
    if (q->State() != dsEdit && q->State() != dsInsert) q->Edit();
}

// Finds the number to validate, whichever way the user entered it. In single-note mode a filled
// edit wins: " 812 " gives 812, and text that is no number makes StrToInt raise. An empty edit, or
// several notes, falls back to the current row's field. 0 means there is nothing to check.
long long TF_eDocCancelamento::ValorChecado(TEdit* edt, const QString& campo) const {
    if (!vVariosDocumentosComLeitor && !edt->Text().trimmed().isEmpty()) return StrToInt(edt->Text().trimmed());
    return SelecaoAberta() ? Inteiro(ValorSelecao(campo)) : 0;
}

// The form takes the height of the tool bar and the visible panels.
// The visible panels keep the stacking order of the screen whichever was
// shown last.
void TF_eDocCancelamento::AjustarAltura() {
    // For example, with a tool bar 30 high and just the justification (112) and motive (32) panels
    // visible, the tops become 30 and 142 and the client height 174. Hidden panels take no room,
    // so call this after any change of visibility.
    int altura = Panel_ToolBar ? Panel_ToolBar->Height() : 0;
    for (TPanel* p : {pnlJustificativa, pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino,
                      pnlRealizouTransferencia, pnlDocumentosItensLeitor})
        if (p->Visible()) {
            p->SetTop(altura);
            altura += p->Height();
        }
    SetClientHeight(altura);
}

// ---------------------------------------------------------------- creation and show

void TF_eDocCancelamento::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // Stays false until SpeedButton3Click has handed over the data. While it is false, closing the
    // form undoes the transfers.
    vConfirma = false;
}

// The steps depend on each other: the parameters need the note counts, the motive needs the
// parameters, and the transfer controls need the panel visibility the motive has set. Changing the
// order makes a later step work with values of the previous showing.
void TF_eDocCancelamento::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica->SetText(QString());
    edtPedidoDestino->SetText(QString());
    ckbRealizaTransferencia->SetChecked(false);
    // Forgets the transfers of an earlier showing. The map goes from a note's id to the
    // destination its products were sent to; the origem/destino pair does the same for single-note
    // mode. Undoing works from these records, so stale entries would lead to undoing transfers of
    // other notes.
    transferidoLinha_.clear();
    origemTransferencia_ = 0;
    destinoTransferido_ = 0;
    dtsDocumentosComLeitor->SetDataSet(Selecao());
    VerificarItensLeitor();
    ContarDocumentosComLeitor();
    CarregarParametros();
    ConfigurarMotivo();
    if (TQuery* q = Selecao()) {
        // The filter comes last because ContarDocumentosComLeitor has to reach the notes without
        // reader items too, in order to clear them. It is switched off while its text changes and
        // sits on F_eDoc's own query, so DesligarFiltro has to remove it again on the way out.
        q->SetFiltered(false);
        q->SetFilter(QStringLiteral("qtd_itens_leitor >= 1"));
        q->SetFiltered(true);
    }
    ConfigurarTransferencia();
    AjustarAltura();
}

void TF_eDocCancelamento::VerificarItensLeitor() {
    vExistePedidoItensLeitor = false;
    if (!SelecaoAberta()) return;
    TQuery* q = Selecao();
    q->First();
    while (!q->Eof()) {
        // One note with a reader item is enough, so the walk stops there. This leaves the cursor
        // on that row; ContarDocumentosComLeitor, called next, returns to the first one.
        vExistePedidoItensLeitor = ValorSelecao(QStringLiteral("qtd_itens_leitor")) >= 1;
        if (vExistePedidoItensLeitor) break;
        q->Next();
    }
}

void TF_eDocCancelamento::ContarDocumentosComLeitor() {
    vQtdNfeSelecComLeitor = 0;
    if (!SelecaoAberta()) return;
    TQuery* q = Selecao();
    q->First();
    while (!q->Eof()) {
        // Empties the reception and the destination of each selected note, so choices made in an
        // earlier showing don't pass for filled in now. The count is taken in a second walk, after
        // the edits are posted.
        q->Edit();
        q->FieldByName(QStringLiteral("id_recepcao_produto"))->Clear();
        q->FieldByName(QStringLiteral("sequencial_pedido_destino"))->Clear();
        q->Post();
        q->Next();
    }
    q->First();
    while (!q->Eof()) {
        if (ValorSelecao(QStringLiteral("qtd_itens_leitor")) > 0) ++vQtdNfeSelecComLeitor;
        q->Next();
    }
    q->First();
}

void TF_eDocCancelamento::CarregarParametros() {
    // Everything is false until the parameters have been read, so a closed selection leaves the
    // dialog asking for no more than the justification.
    vNotaFaturamento = false;
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    vVariosDocumentosComLeitor = false;
    if (!SelecaoAberta()) {
        for (TPanel* p : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
            p->SetVisible(false);
        return;
    }
    Q_ParametrosCancelamento->Close();
    Q_ParametrosCancelamento->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsFloat(ValorSelecao(QStringLiteral("codigo_empresa")));
    Q_ParametrosCancelamento->Open();
    // Whether invoicing applies is taken from F_eDoc's romaneio tab being visible, not from a
    // parameter. When it is false, the confirmation skips the checks on motive, reception,
    // destination and transfer.
    vNotaFaturamento = F_eDoc->TabSheetRomaneio->TabVisible();
    vExigeRecepcaoFisicaDesistencia = Q_ParametrosCancelamento->FieldByName(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO"))->AsFloat() == 1;
    vRecepcaoAutomatica = Q_ParametrosCancelamento->FieldByName(QStringLiteral("REALIZA_RECEPCAO_AUTO"))->AsFloat() == 1;
    Q_ParametrosCancelamento->Close();

    // The number of notes with reader items picks the input. With the reception required, 1 note
    // shows the edit fields, 2 or more set vVariosDocumentosComLeitor and show the grid, and 0
    // shows neither. ConfigurarMotivo refines this afterwards for the chosen motive.
    const bool recepcao = vExigeRecepcaoFisicaDesistencia && vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    pnlRecepcaoFisica->SetVisible(recepcao);
    pnlRecepcaoFisica->SetEnabled(recepcao);
    edtRecepcaoFisica->SetEnabled(recepcao);
    spBtnPesquisaRecepFisica->SetEnabled(edtRecepcaoFisica->Enabled());
    pnlPedidoDestino->SetVisible(vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1);
    pnlMotivoCancelamento->SetVisible(vExistePedidoItensLeitor);
    vVariosDocumentosComLeitor = vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1;
    pnlDocumentosItensLeitor->SetVisible(vVariosDocumentosComLeitor);
    // Without invoicing these panels are hidden again whatever was decided above, so this has to
    // stay after the other visibility settings.
    if (!vNotaFaturamento)
        for (TPanel* p : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
            p->SetVisible(false);
}

void TF_eDocCancelamento::ConfigurarMotivo() {
    // Disables the four inputs first and then enables those of the chosen motive, so that
    // switching motives can't leave the input of the other one usable.
    for (TControl* c : std::initializer_list<TControl*>{edtRecepcaoFisica, spBtnPesquisaRecepFisica, edtPedidoDestino,
                                                          spBtnPesquisaPedidoDestino})
        c->SetEnabled(false);
    if (!(vNotaFaturamento && vExistePedidoItensLeitor)) {
        AjustarAltura();
        return;
    }
    const bool desistencia = rdbDesistenciaVenda->Checked();
    const bool novo = rdbNovoFaturamento->Checked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            // Giving up the sale has no destination order, so a number typed under the other
            // motive is dropped together with its transfer mark. The opposite branch drops the
            // reception in the same way, which keeps the two values from being filled in together.
            if (!edtPedidoDestino->Text().isEmpty()) {
                edtPedidoDestino->SetText(QString());
                ckbRealizaTransferencia->SetChecked(false);
            }
            pnlRecepcaoFisica->SetVisible(true);
            const bool habilita = vExigeRecepcaoFisicaDesistencia && pnlRecepcaoFisica->Visible();
            edtRecepcaoFisica->SetEnabled(habilita);
            spBtnPesquisaRecepFisica->SetEnabled(habilita);
        } else if (novo) {
            if (!edtRecepcaoFisica->Text().isEmpty()) edtRecepcaoFisica->SetText(QString());
            edtPedidoDestino->SetEnabled(true);
            spBtnPesquisaPedidoDestino->SetEnabled(true);
        }
    } else {
        // For example, when giving up the sale with neither the required nor the automatic
        // reception set, the grid is hidden; with a new invoicing in the same setup it is shown,
        // since each note needs a destination. Automatic reception shows it for both motives,
        // through the test further down.
        if (desistencia)
            pnlDocumentosItensLeitor->SetVisible(vQtdNfeSelecComLeitor > 1 &&
                                                 (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica));
        else if (novo)
            pnlDocumentosItensLeitor->SetVisible(vQtdNfeSelecComLeitor > 1);
        else
            pnlDocumentosItensLeitor->SetVisible(false);
        colRecepcaoFisica->SetVisible(desistencia);
        // With automatic reception the column is for reading: editing is off here and
        // colRecepcaoFisicaButtonClick returns at once, because the button of the column could
        // still ask for a search.
        colRecepcaoFisica->Options()->SetEditing(!vRecepcaoAutomatica);
        colRecepcaoFisica->Properties()->SetReadOnly(vRecepcaoAutomatica);
        colPedidoDestino->SetVisible(novo);
        if (vRecepcaoAutomatica)
            pnlDocumentosItensLeitor->SetVisible(true);
        else if (!vExigeRecepcaoFisicaDesistencia)
            pnlDocumentosItensLeitor->SetVisible(novo);
    }
    AjustarAltura();
}

void TF_eDocCancelamento::ConfigurarTransferencia() {
    // Shows the transfer controls for a new invoicing alone, in one of two forms: the button and
    // check box for a single note, or two columns when the grid is visible. It reads the grid's
    // visibility, so it has to run after ConfigurarMotivo.
    const bool novo = rdbNovoFaturamento->Checked();
    const bool grade = pnlDocumentosItensLeitor->Visible();
    btnTranferenciaExpedicao->SetVisible(!grade && novo);
    pnlRealizouTransferencia->SetVisible(!grade && novo);
    colTransferenciaExpedicao->SetVisible(grade && novo);
    colBotaoTransferencia->SetVisible(grade && novo);
    AjustarAltura();
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(TObject*) {
    // Transfers belong to the new invoicing motive and must be undone before it is left. This
    // comes before ConfigurarMotivo, which disables the destination edit: DesfazerTransferencias
    // recognises single-note mode by that edit being able to take the focus. If undoing fails, the
    // motive goes back and the layout stays as it was.
    if (!DesfazerTransferencias()) {
        rdbNovoFaturamento->SetChecked(true);
        Abort();
    }
    ConfigurarMotivo();
    ConfigurarTransferencia();
}

// Needs no undo step: leaving the new invoicing motive has already undone its transfers, so none
// are pending when it is chosen again.
void TF_eDocCancelamento::rdbNovoFaturamentoClick(TObject*) {
    ConfigurarMotivo();
    ConfigurarTransferencia();
}

// ---------------------------------------------------------------- searches

QString TF_eDocCancelamento::SQLRecepcaoFisica() {
    // The search dialog takes finished SQL text, so the numbers are written into it. They go
    // through Inteiro first because QString::number on a double keeps six digits: 1234567.0 would
    // come out as 1.23457e+06.
    const QString empresa = QString::number(Inteiro(ValorSelecao(QStringLiteral("codigo_empresa"))));
    const QString nota = QString::number(Inteiro(ValorSelecao(QStringLiteral("sequencial_nota"))));
    // The conditions are the same as those of Q_RecepcaoFisica, so a reception picked from this
    // list also passes ValidarRecepcaoFisica. A change to one of the two queries has to be made in
    // the other.
    return QStringLiteral(R"(SELECT RP.ID_RECEPCAO_PRODUTO "Nº Recepção Física", RP.DATA_RECEPCAO "Data Recepção"
  FROM KALDO_VEN.RECEPCAO_PRODUTO RP
 WHERE RP.TIPO_RECEPCAO = 'N'
   AND RP.DATA_ENCERRAMENTO IS NOT NULL
   AND RP.CODIGO_EMPRESA = )") + empresa + QStringLiteral(R"(
   AND RP.SEQUENCIAL_NOTA_SAIDA = )") + nota + QStringLiteral(R"(
   AND EXISTS (SELECT 1
                 FROM KALDO_MAT.NOTA_SAIDA N
                 JOIN KALDO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA
                  AND IP.MODO_EMBARQUE = 'L')
   AND (SELECT COUNT(*) FROM KALDO_VEN.ITEM_RECEPCAO_PRODUTO IRP
         WHERE IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO) > 0
 ORDER BY RP.ID_RECEPCAO_PRODUTO DESC)");
}

QString TF_eDocCancelamento::SQLPedidoDestino() {
    const QString empresa = QString::number(Inteiro(ValorSelecao(QStringLiteral("codigo_empresa"))));
    // Leaves out orders that already have lots, which ValidaPedido would refuse. The list is wider
    // than what is finally accepted: the origin order itself, similar products, compositions and a
    // shipped romaneio are tested after the choice.
    return QStringLiteral(R"(SELECT P.SEQUENCIAL_PEDIDO "Nº Pedido Destino", p.codigo_cliente "Cliente", E.FANTASIA "Nome Fantasia",
       P.DATA_EMISSAO "Data Emissao"
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.CODIGO_CLIENTE
 WHERE P.SITUACAO = 'A'
   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.CODIGO_EMPRESA = )") + empresa + QStringLiteral(R"(
   AND NOT EXISTS (SELECT 1
                     FROM KALDO_VEN.ITEM_PEDIDO IP
                     JOIN KALDO_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                    WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
 ORDER BY P.SEQUENCIAL_PEDIDO DESC)");
}

namespace {
// The search dialog is shared through its global pointer and created on first use. Callers take a
// null result to mean that nothing was chosen and leave the fields untouched.
Variant Pesquisar(const QString& sql, int campoPadrao) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    // Word search, default operator "Contendo" (the dialog's third).
    return F_PesquisaGlobal5->Open(sql, 1, campoPadrao, 3, pgWordSearch);
}
} // namespace

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(TObject*) {
    const Variant v = Pesquisar(SQLRecepcaoFisica(), 1);
    if (VarIsNull(v)) return;
    edtRecepcaoFisica->SetFocus();
    edtRecepcaoFisica->SetText(v.toString());
    // Assigning the text does not count as leaving the field, so the exit handler is called by
    // hand and the picked number is checked at once.
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(TObject*) {
    const Variant v = Pesquisar(SQLPedidoDestino(), 2);
    if (VarIsNull(v)) return;
    edtPedidoDestino->SetFocus();
    edtPedidoDestino->SetText(v.toString());
    // Called by hand for the same reason as with the reception. For the destination it also keeps
    // oldPedido in step with the text and undoes a transfer made to the previous order.
    edtPedidoDestinoExit(edtPedidoDestino);
}

void TF_eDocCancelamento::colRecepcaoFisicaButtonClick(TObject*, int) {
    if (vRecepcaoAutomatica || !SelecaoAberta()) return;
    const Variant v = Pesquisar(SQLRecepcaoFisica(), 1);
    if (VarIsNull(v)) return;
    Selecao()->Edit();
    Selecao()->FieldByName(QStringLiteral("id_recepcao_produto"))->SetAsFloat(v.toDouble());
}

void TF_eDocCancelamento::colPedidoDestinoButtonClick(TObject*, int) {
    if (!SelecaoAberta()) return;
    const Variant v = Pesquisar(SQLPedidoDestino(), 1);
    if (VarIsNull(v)) return;
    // The picked order goes into the row without being checked here. The checks run when Enter is
    // pressed in this column, in cxGrid2Level1NotasFatKeyDown.
    ColocarEmEdicao();
    Selecao()->FieldByName(QStringLiteral("sequencial_pedido_destino"))->SetAsFloat(v.toDouble());
}

void TF_eDocCancelamento::edtRecepcaoFisicaKeyDown(TObject*, Word& Key, TShiftState) {
    // F3 works like the search button and respects its enabled state, so the shortcut can't open a
    // search that the current motive has switched off.
    if (Key == VK_F3 && spBtnPesquisaRecepFisica->Enabled()) spBtnPesquisaRecepFisica->Click();
}

void TF_eDocCancelamento::edtPedidoDestinoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && spBtnPesquisaPedidoDestino->Enabled()) spBtnPesquisaPedidoDestino->Click();
}

// ---------------------------------------------------------------- checks

void TF_eDocCancelamento::ValidarRecepcaoFisica() {
    if (!SelecaoAberta()) return;
    // A missing number passes, since the user may still be filling in the form; SpeedButton3Click
    // insists on it at confirmation. A number that is present has to match a closed reception of
    // this company and this note, otherwise a message is shown and Abort stops the caller.
    const long long recepcao = ValorChecado(edtRecepcaoFisica, QStringLiteral("id_recepcao_produto"));
    if (recepcao == 0) return;
    Q_RecepcaoFisica->Close();
    Q_RecepcaoFisica->ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(static_cast<double>(recepcao));
    Q_RecepcaoFisica->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(ValorSelecao(QStringLiteral("codigo_empresa")));
    Q_RecepcaoFisica->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(ValorSelecao(QStringLiteral("sequencial_nota")));
    Q_RecepcaoFisica->Open();
    const double total = Q_RecepcaoFisica->FieldByName(QStringLiteral("TOTAL"))->AsFloat();
    Q_RecepcaoFisica->Close();
    if (total != 0) return;
    if (vVariosDocumentosComLeitor)
        MessageDlg(QStringLiteral("Documento Nº ") + Selecao()->FieldByName(QStringLiteral("numero_documento"))->AsString() +
                       QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
    else
        MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
    Abort();
}

// Leaves the query open on purpose: the caller reads the columns it needs and then closes it.
void TF_eDocCancelamento::AbrirSituacaoDestino(long long destino) {
    Q_SituacaoPedidoDestino->Close();
    Q_SituacaoPedidoDestino->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(static_cast<double>(destino));
    Q_SituacaoPedidoDestino->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsFloat(ValorSelecao(QStringLiteral("codigo_empresa")));
    Q_SituacaoPedidoDestino->Open();
}

// Returns false after its message instead of aborting, so that edtPedidoDestinoExit can fall back
// to the previous number. An unchanged destination skips the lot count: leaving the field again
// with the same order runs no query.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
    if (vOrigem == vDestino) {
        MessageDlg(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "), mtWarning,
                   TMsgDlgButtons() << mbOK);
        return false;
    }
    if (vDestino != vOldDestino) {
        AbrirSituacaoDestino(Inteiro(vDestino));
        const double atual = Q_SituacaoPedidoDestino->FieldByName(QStringLiteral("EXPEDIDO_PEDIDO_ATUAL"))->AsFloat();
        Q_SituacaoPedidoDestino->Close();
        if (atual > 0) {
            MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            return false;
        }
    }
    return true;
}

void TF_eDocCancelamento::ValidaPedidoDestino() {
    if (!SelecaoAberta()) return;
    const long long destino = ValorChecado(edtPedidoDestino, QStringLiteral("sequencial_pedido_destino"));
    if (destino == 0) return;
    const bool novo = rdbNovoFaturamento->Visible() && rdbNovoFaturamento->Checked();
    // A destination whose transfer is finished is not examined again. In single-note mode the
    // check box tells, in grid mode the flag of the current row.
    if (novo && pnlRealizouTransferencia->Visible() && ckbRealizaTransferencia->Checked()) return;
    if (novo && pnlDocumentosItensLeitor->Visible() && ValorSelecao(QStringLiteral("finalizada_tranferencia_pedido")) > 0)
        return;
    // Abort raises an exception, so nothing after a call to recusa runs. That is why the values
    // are read and the query closed before the tests begin.
    auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    };
    AbrirSituacaoDestino(destino);
    const double total = Q_SituacaoPedidoDestino->FieldByName(QStringLiteral("TOTAL"))->AsFloat();
    const double expedido = Q_SituacaoPedidoDestino->FieldByName(QStringLiteral("EXPEDIDO"))->AsFloat();
    const double expedidoPedido = Q_SituacaoPedidoDestino->FieldByName(QStringLiteral("EXPEDIDO_PEDIDO"))->AsFloat();
    const double expedidoAtual = Q_SituacaoPedidoDestino->FieldByName(QStringLiteral("EXPEDIDO_PEDIDO_ATUAL"))->AsFloat();
    Q_SituacaoPedidoDestino->Close();
    if (total == 0)
        recusa(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!"));
    // The romaneio must be marked as shipped and have lots somewhere. With expedido 1, 0 lots on
    // other orders and 3 on this one, the second message appears; any lots on other orders give
    // the first.
    if (expedido == 1 && (expedidoPedido > 0 || expedidoAtual > 0)) {
        // The refused number is taken out before the message, from the edit or from the grid row,
        // whichever holds it. Left in place, it would count as filled in when SpeedButton3Click
        // looks for a missing destination.
        if (edtPedidoDestino->Visible() && edtPedidoDestino->CanFocus() && !edtPedidoDestino->Text().isEmpty()) {
            edtPedidoDestino->SetText(QString());
            ckbRealizaTransferencia->SetChecked(false);
        } else if (!Selecao()->FieldByName(QStringLiteral("sequencial_pedido_destino"))->IsNull()) {
            ColocarEmEdicao();
            Selecao()->FieldByName(QStringLiteral("sequencial_pedido_destino"))->Clear();
        }
        recusa(expedidoPedido > 0
                   ? QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!")
                   : QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!"));
    }
    Q_ProdutosSimilares->Close();
    Q_ProdutosSimilares->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(static_cast<double>(destino));
    Q_ProdutosSimilares->Open();
    const double similares = Q_ProdutosSimilares->FieldByName(QStringLiteral("TOTAL"))->AsFloat();
    Q_ProdutosSimilares->Close();
    if (similares > 0)
        recusa(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente! "));
    Q_ProdutosComposicao->Close();
    Q_ProdutosComposicao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(static_cast<double>(destino));
    Q_ProdutosComposicao->Open();
    const bool composicao = !Q_ProdutosComposicao->IsEmpty() &&
                            (Q_ProdutosComposicao->FieldByName(QStringLiteral("romaneio_composicao"))->AsFloat() == 1 ||
                             Q_ProdutosComposicao->FieldByName(QStringLiteral("composicao_virtual"))->AsFloat() == 1);
    Q_ProdutosComposicao->Close();
    if (composicao)
        recusa(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente!"));
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TObject*) { ValidarRecepcaoFisica(); }

void TF_eDocCancelamento::edtPedidoDestinoExit(TObject*) {
    // Aborts on a refused order, in which case newPedido and oldPedido keep their values and the
    // rest of the handler does not run.
    ValidaPedidoDestino();
    const QString texto = edtPedidoDestino->Text().trimmed();
    newPedido = texto.isEmpty() ? 0.0 : static_cast<double>(StrToInt(texto));
    if (newPedido > 0 && SelecaoAberta() && !ValidaPedido(Origem(), newPedido, oldPedido)) newPedido = oldPedido;
    // The previous destination may have received products, which must come back before another
    // order takes its place. With oldPedido 500 and 700 typed, the transfer to 500 is undone and
    // oldPedido becomes 700; if undoing fails, the text returns to 500.
    if (oldPedido > 0 && oldPedido != newPedido && !DesfazerTransferencias()) {
        edtPedidoDestino->SetText(QString::number(Inteiro(oldPedido)));
        newPedido = oldPedido;
    }
    oldPedido = newPedido;
}

void TF_eDocCancelamento::dtsDocumentosComLeitorDataChange(TObject*, TField*) {
    // Runs on row moves as well as on field changes, so in the grid each reception is tested
    // against the note it was typed for.
    if (rdbDesistenciaVenda->Checked() && !saindo_) ValidarRecepcaoFisica();
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_RETURN) return;
    TcxGridColumn* coluna = cxGrid2Level1NotasFat->Controller()->FocusedColumn();
    const bool recepcao = rdbDesistenciaVenda->Checked() && coluna == colRecepcaoFisica;
    const bool destino = rdbNovoFaturamento->Checked() && coluna == colPedidoDestino;
    if ((recepcao || destino) && SelecaoAberta()) {
        TQuery* q = Selecao();
        if (destino) {
            // Posts the typed destination first, so that the comparison with the recorded transfer
            // and the checks below work on a stored row.
            if (q->State() == dsEdit) q->Post();
            const double nota = ValorSelecao(QStringLiteral("id_nota_fiscal"));
            const double atual = ValorSelecao(QStringLiteral("sequencial_pedido_destino"));
            const double anterior = transferidoLinha_.value(nota, 0);
            // The recorded transfer shows where the products really went, whatever the column says
            // now. Say 500 is recorded and 700 typed: if undoing 500 works, the row loses its
            // finished mark and 700 is checked as new; if not, the row goes back to 500.
            if (anterior > 0 && anterior != atual) {
                if (DesfazerTransferencia(anterior, Origem())) {
                    // The earlier transfer is gone: the row's new destination has none yet.
                    transferidoLinha_.remove(nota);
                    q->Edit();
                    q->FieldByName(QStringLiteral("finalizada_tranferencia_pedido"))->SetAsFloat(0);
                    q->Post();
                } else {
                    q->Edit();
                    q->FieldByName(QStringLiteral("sequencial_pedido_destino"))->SetAsFloat(anterior);
                    q->Post();
                }
            }
            ValidaPedidoDestino();
        }
    }
    // The same column of the next row.
    if (SelecaoAberta() && !Selecao()->Eof()) Selecao()->Next();
    if (coluna) cxGrid2Level1NotasFat->Controller()->SetFocusedColumn(coluna);
    Key = 0;
}

// ---------------------------------------------------------------- transfers

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(TObject*) {
    // Refreshes vPedidoDestino from the edit before it is used. An empty or non-numeric text gives
    // 0, and the click then ends without a message.
    CarregarDadosCancelamento();
    if (vPedidoDestino < 1 || !SelecaoAberta()) return;
    const double origem = Origem();
    const double destino = vPedidoDestino;
    UsarExportacaoProdutosExpedidos(this, [&](TF_ExportacaoProdutosExpedidos& tela) {
        tela.SetarPedidoOrigemDestino(origem, destino);
        ckbRealizaTransferencia->SetChecked(tela.vFinalizadaTransferencia);
    });
    oldPedido = vPedidoDestino;
    // The pair is recorded whether or not the transfer was finished. A partial one has moved
    // products too, and DesfazerTransferencias needs to know between which orders. Both numbers
    // are copies, so later changes to the edit do not affect the undo.
    origemTransferencia_ = origem;
    destinoTransferido_ = destino;
    if (ckbRealizaTransferencia->Checked())
        MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, TMsgDlgButtons() << mbOK);
    else
        MessageDlg(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\""),
                   mtWarning, TMsgDlgButtons() << mbOK);
}

void TF_eDocCancelamento::colBotaoTransferenciaButtonClick(TObject*, int) {
    // Takes the destination of the current row, and 0 under the other motive, which ends the
    // click. The rest follows btnTranferenciaExpedicaoClick, with the result kept in the row
    // instead of the check box.
    vPedidoDestino = rdbNovoFaturamento->Checked() && SelecaoAberta()
                         ? static_cast<int>(Inteiro(ValorSelecao(QStringLiteral("sequencial_pedido_destino"))))
                         : 0;
    if (vPedidoDestino <= 0 || !SelecaoAberta()) return;
    const double origem = Origem();
    const double destino = vPedidoDestino;
    bool finalizada = false;
    UsarExportacaoProdutosExpedidos(this, [&](TF_ExportacaoProdutosExpedidos& tela) {
        tela.SetarPedidoOrigemDestino(origem, destino);
        finalizada = tela.vFinalizadaTransferencia;
    });
    if (finalizada) MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, TMsgDlgButtons() << mbOK);
    ColocarEmEdicao();
    Selecao()->FieldByName(QStringLiteral("finalizada_tranferencia_pedido"))->SetAsFloat(finalizada ? 1 : 0);
    Selecao()->Post();
    // Recorded under the note's id even when items remain, so a partial transfer can be undone as
    // well. A repeated click for the same note replaces its entry.
    transferidoLinha_.insert(ValorSelecao(QStringLiteral("id_nota_fiscal")), destino);
}

bool TF_eDocCancelamento::DesfazerTransferencias() {
    // True also means there was nothing to do. After confirmation this returns at once, which is
    // what keeps the transfers when the form closes.
    if (!(vNotaFaturamento && SelecaoAberta() && !vConfirma)) return true;
    auto desfaz = [this](double origem, double destino) {
        bool ok = false;
        UsarExportacaoProdutosExpedidos(this, [&](TF_ExportacaoProdutosExpedidos& tela) {
            ok = tela.DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
        });
        return ok;
    };
    // Single-note mode: ConfigurarMotivo enables the destination edit for one note alone, so with
    // the grid in use this test fails and the rows are walked below. The recorded pair is undone,
    // not the number now in the edit, and it is forgotten only on success so that a failed undo
    // can be tried again.
    if (edtPedidoDestino->CanFocus() && vPedidoDestino > 0) {
        if (destinoTransferido_ <= 0) return true;
        const bool ok = desfaz(origemTransferencia_, destinoTransferido_);
        if (ok) {
            destinoTransferido_ = 0;
            ckbRealizaTransferencia->SetChecked(false);
        }
        return ok;
    }
    bool resultado = true;
    if (pnlDocumentosItensLeitor->Visible()) {
        TQuery* q = Selecao();
        q->First();
        while (!q->Eof()) {
            const double nota = ValorSelecao(QStringLiteral("id_nota_fiscal"));
            const double destino = rdbNovoFaturamento->Checked() ? ValorSelecao(QStringLiteral("sequencial_pedido_destino")) : 0;
            vPedidoDestino = static_cast<int>(Inteiro(destino));
            const double transferido = transferidoLinha_.value(nota, 0);
            // After a first failure the walk goes on but undoes nothing more. With transfers on
            // three rows and the second failing, the first is undone and unmarked, the other two
            // keep their entries, and the result is false.
            if (resultado && transferido > 0) {
                resultado = desfaz(Origem(), transferido);
                if (resultado) {
                    transferidoLinha_.remove(nota);
                    q->Edit();
                    q->FieldByName(QStringLiteral("finalizada_tranferencia_pedido"))->SetAsFloat(0);
                    q->Post();
                }
            }
            q->Next();
        }
    }
    return resultado;
}

// Undoes the transfer of one note. The destination comes first here, while the transfer form's
// method takes the origin first; both are doubles, so the compiler does not notice a swap. Without
// a positive number on both sides there is nothing to undo and the result is true.
bool TF_eDocCancelamento::DesfazerTransferencia(double vDestino, double vOrigem) {
    if (!(vNotaFaturamento && SelecaoAberta() && !vConfirma && vDestino > 0 && vOrigem > 0)) return true;
    bool ok = false;
    UsarExportacaoProdutosExpedidos(this, [&](TF_ExportacaoProdutosExpedidos& tela) {
        ok = tela.DesfazerTransferenciaPedidoOrigemDestino(vOrigem, vDestino);
    });
    return ok;
}

// ---------------------------------------------------------------- closing

void TF_eDocCancelamento::CarregarDadosCancelamento() {
    // Copies the inputs into the members that dadosCancelamento receives. The field of the other
    // motive counts as 0: giving up the sale with reception 55 yields "D", reception 55 and
    // destination 0. TryStrToInt turns empty or invalid text into 0 instead of raising.
    const bool desistencia = rdbDesistenciaVenda->Checked();
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    long long n = 0;
    vRecepcaoFisica = desistencia && TryStrToInt(edtRecepcaoFisica->Text().trimmed(), n) ? static_cast<int>(n) : 0;
    n = 0;
    vPedidoDestino = !desistencia && TryStrToInt(edtPedidoDestino->Text().trimmed(), n) ? static_cast<int>(n) : 0;
}

// Each failed test shows its message and aborts, so SpeedButton3Click stops before the filter, the
// members or F_eDoc have been touched. The length is taken from the text as typed, spaces
// included.
void TF_eDocCancelamento::validaJustificativa() {
    if (MemoJustificativaCancelamento->Text().length() < 15) {
        MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // The server reads the justification inside its first form line: an "&"
    // would open a field of its own.
    if (MemoJustificativaCancelamento->Text().contains(QLatin1Char('&'))) {
        MessageDlg(QStringLiteral("A justificativa não pode conter o caractere &."), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

bool TF_eDocCancelamento::ValidaTransferenciaConcluida() {
    // One note is judged by the check box, several by their rows, where one unfinished row is
    // enough for false. Giving up the sale shows neither form of transfer, so it reaches the final
    // true.
    if (pnlRealizouTransferencia->Visible()) return ckbRealizaTransferencia->Checked();
    if (pnlDocumentosItensLeitor->Visible() && rdbNovoFaturamento->Checked()) {
        try {
            TQuery* q = Selecao();
            q->First();
            while (!q->Eof()) {
                if (ValorSelecao(QStringLiteral("finalizada_tranferencia_pedido")) != 1) return false;
                q->Next();
            }
        } catch (const EAbort&) {
            // Rethrown ahead of the general handler, so that an abort raised while moving through
            // the rows stops the confirmation silently instead of being reported as an unfinished
            // transfer.
            throw;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

// With the filter off the current row may be a note without reader items:
// nothing is checked against it on the way out.
void TF_eDocCancelamento::DesligarFiltro() {
    saindo_ = true;
    // Resets the flag in a destructor, so it returns to false even if switching the filter off
    // raises. Otherwise dtsDocumentosComLeitorDataChange would stay silent for as long as the form
    // lives.
    struct Volta {
        bool& b;
        ~Volta() { b = false; }
    } volta{saindo_};
    if (TQuery* q = Selecao()) q->SetFiltered(false);
}

void TF_eDocCancelamento::SpeedButton3Click(TObject*) {
    // The checks run from justification to motive, required numbers and finished transfers. Each
    // aborts with its own message, and nothing is handed to F_eDoc until they have passed.
    validaJustificativa();
    if (vNotaFaturamento) {
        const bool desistencia = rdbDesistenciaVenda->Checked();
        const bool novo = rdbNovoFaturamento->Checked();
        if (!desistencia && !novo) {
            MessageDlg(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            Abort();
        }
        if (pnlDocumentosItensLeitor->Visible() && SelecaoAberta()) {
            TQuery* q = Selecao();
            // The cursor stays on the row that fails, so the user returns to the document named in
            // the message.
            q->First();
            while (!q->Eof()) {
                const QString documento = q->FieldByName(QStringLiteral("numero_documento"))->AsString();
                if (desistencia && vExigeRecepcaoFisicaDesistencia && ValorSelecao(QStringLiteral("id_recepcao_produto")) == 0) {
                    MessageDlg(QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada para Documento Nº ") +
                                   documento + QStringLiteral(",") + QStringLiteral("\r") +
                                   QStringLiteral(" e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                               mtWarning, TMsgDlgButtons() << mbOK);
                    Abort();
                }
                if (novo && ValorSelecao(QStringLiteral("sequencial_pedido_destino")) == 0) {
                    MessageDlg(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para Documento Nº ") +
                                   documento + QStringLiteral(",") + QStringLiteral("\r") +
                                   QStringLiteral(" e o mesmo se encontra sem preenchimento! Por favor, verifique!"),
                               mtWarning, TMsgDlgButtons() << mbOK);
                    Abort();
                }
                q->Next();
            }
        } else if (!pnlDocumentosItensLeitor->Visible()) {
            // With the grid hidden the edits hold the data. The reception is demanded just when
            // there are reader items and the company requires it; a new invoicing needs its
            // destination regardless of the parameter.
            if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
                edtRecepcaoFisica->Text().trimmed().isEmpty()) {
                MessageDlg(QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                           mtWarning, TMsgDlgButtons() << mbOK);
                if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
                Abort();
            }
            if (novo && edtPedidoDestino->Text().trimmed().isEmpty()) {
                MessageDlg(QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!"),
                           mtWarning, TMsgDlgButtons() << mbOK);
                if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
                Abort();
            }
        }
        if (!ValidaTransferenciaConcluida()) {
            MessageDlg(QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição."),
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // Comes after the checks, which walk the filtered rows, and before F_eDoc takes over with its
    // query showing the full selection again.
    DesligarFiltro();
    if (F_eDoc && F_eDoc->Q_ParametrosVendas->Active() &&
        F_eDoc->Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsFloat() == 1)
        imprime = 0;
    CarregarDadosCancelamento();
    F_eDoc->dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, true, vPedidoDestino,
                              vRecepcaoFisica, imprime);
    // Must be set before Close: FormClose calls DesfazerTransferencias, which would otherwise take
    // back the transfers this cancellation was confirmed with.
    vConfirma = true;
    Close();
}

void TF_eDocCancelamento::B_SairClick(TObject*) {
    // The data is handed over here too, with false in the place where SpeedButton3Click passes
    // true. vConfirma is left alone, so the Close below goes on to undo the transfers.
    CarregarDadosCancelamento();
    F_eDoc->dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, false, vPedidoDestino,
                              vRecepcaoFisica, 0);
    DesligarFiltro();
    Close();
}

void TF_eDocCancelamento::FormClose(TObject*, TCloseAction&) {
    // Aborting here keeps the form open, so the user does not leave with products still moved to
    // the destination order and no cancellation to go with them.
    if (!DesfazerTransferencias()) Abort();
}

} // namespace kaldo
