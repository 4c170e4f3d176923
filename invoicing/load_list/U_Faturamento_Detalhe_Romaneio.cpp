#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_Global_Form.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using detalhe_romaneio::Consulta;
using detalhe_romaneio::Fonte;
namespace sql = detalhe_romaneio_sql;

TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

namespace {

template <class C>
C* Cria(TForm* f, TWinControl* pai, const char* nome, int l, int t, int w, int h) {
    return Make<C>(f, pai, QString::fromLatin1(nome), {l, t, w, h});
}

TPanel* Painel(TForm* f, TWinControl* pai, const char* nome, TAlign align, int l, int t, int w, int h) {
    auto* p = Cria<TPanel>(f, pai, nome, l, t, w, h);
    p->SetAlign(align);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

TLabel* Rotulo(TForm* f, TWinControl* pai, const char* nome, const QString& caption, int l, int t) {
    auto* r = new TLabel(f);
    r->SetName(QString::fromLatin1(nome));
    r->SetParent(pai);
    r->SetCaption(caption);
    r->SetLeft(l);
    r->SetTop(t);
    return r;
}

TDBEdit* Edita(TForm* f, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, int l, int t,
               int w) {
    auto* e = Cria<TDBEdit>(f, pai, nome, l, t, w, 21);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetTabStop(true);
    return e;
}

TDBText* Texto(TForm* f, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, int l, int t,
               int w) {
    auto* e = Cria<TDBText>(f, pai, nome, l, t, w, 17);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

TSpeedButton* BotaoBusca(TForm* f, TWinControl* pai, const char* nome, int l, int t) {
    auto* b = Cria<TSpeedButton>(f, pai, nome, l, t, 23, 22);
    b->SetCaption(QStringLiteral("..."));
    b->SetFlat(true);
    return b;
}

TDBLookupComboBox* Lista(TForm* f, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo,
                         TDataSource* lista, const char* chave, const char* texto, int l, int t, int w) {
    auto* c = Cria<TDBLookupComboBox>(f, pai, nome, l, t, w, 21);
    c->SetDataSource(ds);
    c->SetDataField(QString::fromLatin1(campo));
    c->SetListSource(lista);
    c->SetKeyField(QString::fromLatin1(chave));
    c->SetListField(QString::fromLatin1(texto));
    c->SetTabStop(true);
    return c;
}

TTabSheet* Pagina(TComponent* dono, TPageControl* pc, const char* nome, const QString& caption) {
    auto* t = Make<TTabSheet>(dono, pc, QString::fromLatin1(nome));
    t->SetPageControl(pc);
    t->SetCaption(caption);
    return t;
}

} // namespace

// ====================================================================== creation

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Faturamento_Detalhe_Romaneio"));
    SetCaption(QStringLiteral("Detalhes Romaneio"));
    SetClientWidth(1100);
    SetClientHeight(770);
    SetWindowState(wsMaximized);
    F_Faturamento_Detalhe_Romaneio = this;
    B_Novo->SetEnabled(false);
    B_Novo->SetVisible(false);
    Novo1->SetEnabled(false);
    Novo1->SetVisible(false);
    CriaConsultas();
    CriaControles();
    OnShow = Method(this, &TF_Faturamento_Detalhe_Romaneio::FormShow);
    OnClose = Method(this, &TF_Faturamento_Detalhe_Romaneio::FormClose);
    OnKeyPress = Method(this, &TF_Faturamento_Detalhe_Romaneio::FormKeyPress);
    B_Grava->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_GravaClick);
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
    if (F_Faturamento_Detalhe_Romaneio == this) F_Faturamento_Detalhe_Romaneio = nullptr;
}

void TF_Faturamento_Detalhe_Romaneio::CriaConsultas() {
    Q_Parametros = Consulta(this, "Q_Parametros", sql::Parametros);
    Q_ParametrosExportacao = Consulta(this, "Q_ParametrosExportacao", sql::ParametrosExportacao);
    Q_Funcionario = Consulta(this, "Q_Funcionario", sql::Funcionario);
    Q_PermissaoFuncionario = Consulta(this, "Q_PermissaoFuncionario", sql::PermissaoFuncionario);
    Q_Cliente = Consulta(this, "Q_Cliente", sql::Cliente);
    Q_Pesagem = Consulta(this, "Q_Pesagem", sql::Pesagem);
    Q_Container = Consulta(this, "Q_Container", sql::Container);

    Q_Item_Pedido = Consulta(this, "Q_Item_Pedido", sql::ItemPedido);
    Q_Item_Pedido->SetCachedUpdates(true);
    Upd_Item_Pedido = new TUpdateSQL(this);
    Upd_Item_Pedido->SetName(QStringLiteral("Upd_Item_Pedido"));
    Upd_Item_Pedido->ModifySQL().SetText(QString::fromUtf8(sql::UpdItemPedido));
    Q_Item_Pedido->SetUpdateObject(Upd_Item_Pedido);
    Q_Item_Pedido->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterOpen);
    Q_Item_Pedido->AfterInsert = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterInsert);
    Q_Item_Pedido->BeforePost = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost);
    Q_Item_Pedido->AfterPost = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost);
    Q_Item_Pedido->AfterScroll = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll);
    DS_Item_Pedido = Fonte(this, "DS_Item_Pedido", Q_Item_Pedido);
    Q_TotalItem = Consulta(this, "Q_TotalItem", sql::TotalItem);
    DS_TotalItem = Fonte(this, "DS_TotalItem", Q_TotalItem);

    Q_Credito_Cliente = Consulta(this, "Q_Credito_Cliente");
    Q_Credito_Cliente->AfterOpen = Method(this, &TF_Faturamento_Detalhe_Romaneio::Q_Credito_ClienteAfterOpen);
    DS_Credito_Cliente = Fonte(this, "DS_Credito_Cliente", Q_Credito_Cliente);
    Q_CreditoCliente = Consulta(this, "Q_CreditoCliente", sql::CreditoCliente);
    Q_CreditoClienteRPL = Consulta(this, "Q_CreditoClienteRPL", sql::CreditoClienteRPL);
    prcAtualizaHistCreditoCliente = new TStoredProc(this);
    prcAtualizaHistCreditoCliente->SetName(QStringLiteral("prcAtualizaHistCreditoCliente"));
    prcAtualizaHistCreditoCliente->SetDatabaseName(QStringLiteral("Data_Base"));
    prcAtualizaHistCreditoCliente->SetStoredProcName(QStringLiteral("KALDO_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"));
    Q_Categoria = Consulta(this, "Q_Categoria", sql::Categoria);
    Q_Pedidos_Dia = Consulta(this, "Q_Pedidos_Dia", sql::PedidosDia);
    Q_ImportaItensPedido = Consulta(this, "Q_ImportaItensPedido", sql::ImportaItensPedido);

    Q_UF = Consulta(this, "Q_UF", sql::UF);
    DS_UF = Fonte(this, "DS_UF", Q_UF);
    Q_ModalidadePadrao = Consulta(this, "Q_ModalidadePadrao", sql::ModalidadePadrao);
    DS_ModalidadePadrao = Fonte(this, "DS_ModalidadePadrao", Q_ModalidadePadrao);
    Q_TipoCarga = Consulta(this, "Q_TipoCarga", sql::TipoCarga);
    DS_TipoCarga = Fonte(this, "DS_TipoCarga", Q_TipoCarga);
    Q_TIpoOperacaoTransportadora = Consulta(this, "Q_TIpoOperacaoTransportadora", sql::TipoOperacaoTransportadora);
    DS_TipoOperacaoTransportadora = Fonte(this, "DS_TipoOperacaoTransportadora", Q_TIpoOperacaoTransportadora);
}

void TF_Faturamento_Detalhe_Romaneio::CriaControles() {
    TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;

    // Toolbar: after "&Grava" and "&Sair" (the top panel is only a frame).
    cbImportarPesos = Make<TCheckBox>(this, ToolBar1, QStringLiteral("cbImportarPesos"));
    cbImportarPesos->SetBounds(cbImportarPesos->Left(), 4, 16, 17);
    cbImportarPesos->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::cbImportarPesosClick);
    B_ImportarPesos = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_ImportarPesos"), QStringLiteral("Importar Pesos"),
                                       QString(), 100);
    b_CalcularFrete = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_CalcularFrete"), QStringLiteral("Calcular Frete"),
                                       QString(), 100);
    b_FecharFrete = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_FecharFrete"), QStringLiteral("Fechar Frete"),
                                     QString(), 100);
    btnEncerrar = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("btnEncerrar"), QStringLiteral("&Fechar Romaneio"),
                                   QStringLiteral("Encerrar / Reabrir Encerramento do Frete"), 130);
    btnEncerrar->SetShowHint(true);
    // Shown by the screen's mode when it opens.
    for (TControl* c : std::initializer_list<TControl*>{cbImportarPesos, B_ImportarPesos, b_CalcularFrete,
                                                        b_FecharFrete})
        c->SetVisible(false);
    btnEncerrar->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick);

    pgc_dados_gerais = Cria<TPageControl>(this, this, "pgc_dados_gerais", 0, 40, 1100, 730);
    pgc_dados_gerais->SetAlign(alClient);
    TBS_dados_gerais = Pagina(this, pgc_dados_gerais, "TBS_dados_gerais", QStringLiteral("Dados Gerais"));
    TBS_frete = Pagina(this, pgc_dados_gerais, "TBS_frete", QStringLiteral("Frete"));

    pnlPainelDados = Painel(this, TBS_dados_gerais, "pnlPainelDados", alTop, 0, 0, 1090, 300);

    PanelNumeroRomaneio = Painel(this, pnlPainelDados, "PanelNumeroRomaneio", alTop, 0, 0, 1090, 26);
    Rotulo(this, PanelNumeroRomaneio, "lblRomaneio", QStringLiteral("Romaneio"), 8, 6);
    DBTextRomaneio = Texto(this, PanelNumeroRomaneio, "DBTextRomaneio", ds, "SEQUENCIAL_ROMANEIO", 70, 6, 100);
    Rotulo(this, PanelNumeroRomaneio, "lblModalidade", QStringLiteral("Modalidade Frete"), 190, 6);
    dblkModalidadeFrete = Lista(this, PanelNumeroRomaneio, "dblkModalidadeFrete", ds, "CODIGO_MODALIDADE_FRETE",
                                DS_ModalidadePadrao, "CODIGO_MODALIDADE_FRETE", "DESC_MODALIDADE", 290, 2, 360);
    lblTipoOperacao = Rotulo(this, PanelNumeroRomaneio, "lblTipoOperacao", QStringLiteral("Tipo Operação"), 670, 6);
    cmbTipoOperacaoTransportadora =
        Lista(this, PanelNumeroRomaneio, "cmbTipoOperacaoTransportadora", ds, "ID_TIPO_OPERACAO_TRANSP",
              DS_TipoOperacaoTransportadora, "ID_TIPO_OPERACAO_TRANSP", "DESCRICAO", 750, 2, 260);

    // Carrier, CT-e order, seal and crew.
    Panel1 = Painel(this, pnlPainelDados, "Panel1", alTop, 0, 26, 1090, 150);
    Rotulo(this, Panel1, "lblTransportadora", QStringLiteral("Transportadora"), 8, 4);
    DBEdit2 = Edita(this, Panel1, "DBEdit2", ds, "SEQUENCIAL_TRANSPORTADORA", 8, 20, 70);
    b_transportadora = BotaoBusca(this, Panel1, "b_transportadora", 80, 19);
    DBTextTransportadora = Texto(this, Panel1, "DBTextTransportadora", ds, "RAZAO_SOCIAL", 108, 22, 300);
    lblCarregamento = Rotulo(this, Panel1, "lblCarregamento", QStringLiteral("Carregamento"), 420, 4);
    DBEditCarregamento = Edita(this, Panel1, "DBEditCarregamento", ds, "CARREGAMENTO", 420, 20, 100);
    lblPedidoCTe = Rotulo(this, Panel1, "lblPedidoCTe", QStringLiteral("Pedido CT-e"), 540, 4);
    edtPedidoCTe = Edita(this, Panel1, "edtPedidoCTe", ds, "ID_CTE_PEDIDO", 540, 20, 80);
    btnPesquisaPedidoCTe = BotaoBusca(this, Panel1, "btnPesquisaPedidoCTe", 622, 19);

    Rotulo(this, Panel1, "lblLacre", QStringLiteral("Lacre"), 660, 4);
    DBEdit6 = Edita(this, Panel1, "DBEdit6", ds, "NUMERO_LACRE", 660, 20, 100);
    Rotulo(this, Panel1, "lblHorarioLacre", QStringLiteral("Horário Lacre"), 770, 4);
    cxDBTimeEdit1 = Edita(this, Panel1, "cxDBTimeEdit1", ds, "HORARIO_LACRE", 770, 20, 60);
    lblCertificado = Rotulo(this, Panel1, "lblCertificado", QStringLiteral("Certificado"), 840, 4);
    DBEdit3 = Edita(this, Panel1, "DBEdit3", ds, "NUMERO_CERTIFICADO", 840, 20, 100);

    Rotulo(this, Panel1, "lblVeiculo", QStringLiteral("Veículo"), 8, 48);
    DBEdit7 = Edita(this, Panel1, "DBEdit7", ds, "CODIGO_VEICULO", 8, 64, 70);
    b_veiculo = BotaoBusca(this, Panel1, "b_veiculo", 80, 63);
    DBTextVeiculo = Texto(this, Panel1, "DBTextVeiculo", ds, "VEICULO_DESCRICAO", 108, 66, 220);
    DBT_CapacidadeCarga = Texto(this, Panel1, "DBT_CapacidadeCarga", ds, "CAPACIDADE_CARGA", 330, 66, 60);
    DBT_CapacidadeKg = Texto(this, Panel1, "DBT_CapacidadeKg", ds, "CAPACIDADE_CARGA", 330, 66, 60);
    DBT_CapacidadeKg->SetVisible(false);
    Rotulo(this, Panel1, "lblMotorista", QStringLiteral("Motorista"), 400, 48);
    DBEdit8 = Edita(this, Panel1, "DBEdit8", ds, "CODIGO_MOTORISTA", 400, 64, 70);
    b_motorista = BotaoBusca(this, Panel1, "b_motorista", 472, 63);
    DBTextMotorista = Texto(this, Panel1, "DBTextMotorista", ds, "MOTORISTA_NOME", 500, 66, 220);
    Rotulo(this, Panel1, "lblEntregador", QStringLiteral("Entregador 1"), 8, 92);
    DBEdit9 = Edita(this, Panel1, "DBEdit9", ds, "CODIGO_ENTREGADOR", 8, 108, 70);
    b_entregador = BotaoBusca(this, Panel1, "b_entregador", 80, 107);
    DBTextEntregador = Texto(this, Panel1, "DBTextEntregador", ds, "ENTREGADOR_NOME", 108, 110, 220);
    Rotulo(this, Panel1, "lblEntregador2", QStringLiteral("Entregador 2"), 400, 92);
    DBE_Entregador2 = Edita(this, Panel1, "DBE_Entregador2", ds, "CODIGO_ENTREGADOR2", 400, 108, 70);
    b_entregador2 = BotaoBusca(this, Panel1, "b_entregador2", 472, 107);
    DBTextEntregador2 = Texto(this, Panel1, "DBTextEntregador2", ds, "ENTREGADOR_NOME2", 500, 110, 220);
    pnlSetorEntrega = Painel(this, Panel1, "pnlSetorEntrega", alNone, 740, 48, 340, 44);
    Rotulo(this, pnlSetorEntrega, "lblSetorEntrega", QStringLiteral("Setor Entrega"), 0, 0);
    DBEdit15 = Edita(this, pnlSetorEntrega, "DBEdit15", ds, "CODIGO_SETOR_ENTREGA", 0, 16, 70);
    b_setor_entrega = BotaoBusca(this, pnlSetorEntrega, "b_setor_entrega", 72, 15);
    DBTextSetorEntrega = Texto(this, pnlSetorEntrega, "DBTextSetorEntrega", ds, "DESCRICAO_SETOR_ENTREGA", 100, 18, 230);

    // Plates, weighing and fiscal seal.
    pnlDadosEsquerda = Painel(this, pnlPainelDados, "pnlDadosEsquerda", alTop, 0, 176, 1090, 46);
    pnlPlacaVeiculo = Painel(this, pnlDadosEsquerda, "pnlPlacaVeiculo", alLeft, 0, 0, 560, 46);
    Rotulo(this, pnlPlacaVeiculo, "lblPlaca", QStringLiteral("Placa"), 8, 4);
    DBEdit1 = Edita(this, pnlPlacaVeiculo, "DBEdit1", ds, "PLACA_VEICULO", 8, 20, 80);
    Rotulo(this, pnlPlacaVeiculo, "lblUF", QStringLiteral("UF"), 92, 4);
    cmbUF = Lista(this, pnlPlacaVeiculo, "cmbUF", ds, "UF_PLACA", DS_UF, "UF", "UF", 92, 20, 50);
    Rotulo(this, pnlPlacaVeiculo, "lblCarreta", QStringLiteral("Placa Carreta"), 150, 4);
    DBEdit17 = Edita(this, pnlPlacaVeiculo, "DBEdit17", ds, "PLACA_CARRETA", 150, 20, 80);
    Rotulo(this, pnlPlacaVeiculo, "lblCarreta2", QStringLiteral("Placa Carreta 2"), 236, 4);
    DBEdit18 = Edita(this, pnlPlacaVeiculo, "DBEdit18", ds, "PLACA_CARRETA2", 236, 20, 80);
    Rotulo(this, pnlPlacaVeiculo, "lblPesagem", QStringLiteral("Pesagem"), 330, 4);
    DBEdit13 = Edita(this, pnlPlacaVeiculo, "DBEdit13", ds, "ID_PESAGEM", 330, 20, 80);
    btn_pesagem = BotaoBusca(this, pnlPlacaVeiculo, "btn_pesagem", 412, 19);
    lblSeloFiscal = Rotulo(this, pnlDadosEsquerda, "lblSeloFiscal", QStringLiteral("Selo Fiscal"), 570, 4);
    DBEdit16 = Edita(this, pnlDadosEsquerda, "DBEdit16", ds, "SELO_FISCAL_NUMERO", 570, 20, 90);
    DBEdit19 = Edita(this, pnlDadosEsquerda, "DBEdit19", ds, "SELO_FISCAL_DIGITO", 664, 20, 30);
    lblSerie = Rotulo(this, pnlDadosEsquerda, "lblSerie", QStringLiteral("Série"), 700, 4);
    DBEdit20 = Edita(this, pnlDadosEsquerda, "DBEdit20", ds, "SELO_FISCAL_SERIE", 700, 20, 40);

    // Hooks and pallets.
    Panel2 = Painel(this, pnlPainelDados, "Panel2", alTop, 0, 222, 1090, 44);
    Rotulo(this, Panel2, "lblGanchos", QStringLiteral("Qtde. Ganchos"), 8, 4);
    DBEdit4 = Edita(this, Panel2, "DBEdit4", ds, "QUANTIDADE_GANCHO", 8, 20, 80);
    Rotulo(this, Panel2, "lblPallets", QStringLiteral("Qtde. Pallets"), 100, 4);
    DBEdit5 = Edita(this, Panel2, "DBEdit5", ds, "QUANTIDADE_PALLET", 100, 20, 80);

    // Container.
    Panel5 = Painel(this, pnlPainelDados, "Panel5", alTop, 0, 266, 1090, 44);
    Rotulo(this, Panel5, "lblContainer", QStringLiteral("Container"), 8, 4);
    DBEditContainer = Edita(this, Panel5, "DBEditContainer", ds, "NUMERO_CONTAINER", 8, 20, 120);
    Rotulo(this, Panel5, "lblLacreAgencia", QStringLiteral("Lacre Agência"), 140, 4);
    DBEditLacreAgencia = Edita(this, Panel5, "DBEditLacreAgencia", ds, "NUMERO_LACRE_AGENCIA", 140, 20, 120);
    Rotulo(this, Panel5, "lblLacreNavio", QStringLiteral("Lacre Navio"), 272, 4);
    DBEditLacreNavio = Edita(this, Panel5, "DBEditLacreNavio", ds, "LACRE_NAVIO", 272, 20, 120);
    Rotulo(this, Panel5, "lblLacreInspecao", QStringLiteral("Lacre Inspeção"), 404, 4);
    DBEditLacreInspecao = Edita(this, Panel5, "DBEditLacreInspecao", ds, "LACRE_INSPECAO", 404, 20, 120);
    Panel5->SetVisible(false);

    CriaSituacaoCliente();

    PageControl1 = Cria<TPageControl>(this, TBS_dados_gerais, "PageControl1", 0, 300, 800, 400);
    PageControl1->SetAlign(alClient);
    PageControl1->OnChange = Method(this, &TF_Faturamento_Detalhe_Romaneio::PageControl1Change);
    TabPedidoSemLeitor = Pagina(this, PageControl1, "TabPedidoSemLeitor", QStringLiteral("Pedidos Sem Leitor"));
    TabPedidoSemLeitorVordaline =
        Pagina(this, PageControl1, "TabPedidoSemLeitorVordaline", QStringLiteral("Pedido Sem Leitor"));
    TabSheet2 = Pagina(this, PageControl1, "TabSheet2", QStringLiteral("Fretes por Pedido"));
    TabSheet3 = Pagina(this, PageControl1, "TabSheet3", QStringLiteral("Certificado Sanitário Nacional"));
    TabFreteAutomatico = Pagina(this, PageControl1, "TabFreteAutomatico", QStringLiteral("Fretes por Pedido"));
    TabExpedicaoArmazem = Pagina(this, PageControl1, "TabExpedicaoArmazem", QStringLiteral("Expedição Armazém"));
    tbsTransporte = Pagina(this, PageControl1, "tbsTransporte", QStringLiteral("Transporte"));
    tabRemessaFormacaoLote = Pagina(this, PageControl1, "tabRemessaFormacaoLote", QStringLiteral("Remessa Formação Lote"));
    auto* pcArmazem = Cria<TPageControl>(this, TabExpedicaoArmazem, "PageControl2", 0, 30, 780, 340);
    pcArmazem->SetAlign(alClient);
    tbsPedidosArmazem = Pagina(this, pcArmazem, "tbsPedidosArmazem", QStringLiteral("Pedidos"));
    tbsInconsistencias = Pagina(this, pcArmazem, "tbsInconsistencias", QStringLiteral("Inconsistências"));
    B_importar = Cria<TSpeedButton>(this, TabExpedicaoArmazem, "B_importar", 4, 2, 100, 26);
    B_importar->SetCaption(QStringLiteral("&Importar"));
    B_Detalhes = Cria<TSpeedButton>(this, TabExpedicaoArmazem, "B_Detalhes", 108, 2, 100, 26);
    B_Detalhes->SetCaption(QStringLiteral("&Detalhes"));
    // Pages of the per-plant items, freight per order, certificates,
    // warehouse and lot formation come with their own commands.
    for (TTabSheet* t : {TabPedidoSemLeitorVordaline, TabSheet2, TabSheet3, TabFreteAutomatico, TabExpedicaoArmazem,
                         tabRemessaFormacaoLote})
        t->SetTabVisible(false);

    CriaGradeItens();
    CriaTransporte();
    CriaFrete();
    CriaFretePedidos();
    CriaFechamentoFrete();
    CriaSubRegistros();
    CriaItensSemLeitor();

    DBEdit2->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit);
    DBEdit7->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit);
    DBEdit8->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit);
    DBEdit9->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit);
    DBEdit15->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit);
    DBEdit13->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit);
    cmbUF->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::cmbUFExit);
    edtPedidoCTe->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit);
    DBE_Entregador2->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit);
    DBEProdPredominante->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit);
    DBE_CEPInicial->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit);
    DBE_CEPFinal->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit);
    DBEdit101->OnExit = Method(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit101Exit);

    b_transportadora->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick);
    b_veiculo->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_veiculoClick);
    b_motorista->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_motoristaClick);
    b_entregador->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_entregadorClick);
    b_entregador2->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_entregador2Click);
    b_setor_entrega->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick);
    B_ProdPredominante->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick);
    btn_pesagem->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick);
    btnPesquisaPedidoCTe->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick);
    B_CEPInicial->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_CEPInicialClick);
    B_CEPFinal->OnClick = Method(this, &TF_Faturamento_Detalhe_Romaneio::B_CEPFinalClick);

    // F3 clicks the field's search button.
    const struct {
        TDBEdit* edit;
        TSpeedButton* botao;
    } buscas[] = {{DBEdit2, b_transportadora}, {DBEdit7, b_veiculo},          {DBEdit8, b_motorista},
                  {DBEdit9, b_entregador},     {DBEdit15, b_setor_entrega},   {DBEdit13, btn_pesagem},
                  {edtPedidoCTe, btnPesquisaPedidoCTe}, {DBE_Entregador2, b_entregador2}};
    for (const auto& b : buscas) {
        TDBEdit* edit = b.edit;
        TSpeedButton* botao = b.botao;
        edit->OnKeyDown = [this, edit, botao](TObject*, Word& Key, TShiftState) { FormKeyF3(edit, botao, Key); };
    }
}

bool TF_Faturamento_Detalhe_Romaneio::FormKeyF3(TDBEdit*, TSpeedButton* botao, Word& Key) {
    if (Key != VK_F3) return false;
    botao->Click();
    return true;
}

void TF_Faturamento_Detalhe_Romaneio::CriaGradeItens() {
    grdFamiliaGrupo = new TcxGrid(this);
    grdFamiliaGrupo->SetName(QStringLiteral("grdFamiliaGrupo"));
    grdFamiliaGrupo->SetParent(TabPedidoSemLeitor);
    grdFamiliaGrupo->SetAlign(alClient);
    auto* v = grdFamiliaGrupo->CreateView<TcxGridDBTableView>(QStringLiteral("grdFamiliaGrupoDBTableView1"));
    grdFamiliaGrupoDBTableView1 = v;
    v->DataController()->SetDataSource(DS_Item_Pedido);
    v->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    auto coluna = [v](const char* nome, const char* campo, const QString& caption, int largura, bool edita) {
        TcxGridDBColumn* c = v->CreateColumn(QString::fromLatin1(nome));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(caption);
        c->SetWidth(largura);
        c->Options()->SetEditing(edita);
        return c;
    };
    colPedido = coluna("colPedido", "DESCRICAO_PEDIDO", QStringLiteral("Pedido"), 200, false);
    colPedido->SetVisible(false);
    colPedido->SetGroupIndex(0);
    colProduto = coluna("colProduto", "CODIGO_PRODUTO", QStringLiteral("Produto"), 70, false);
    colDescricao = coluna("colDescricao", "DESCRICAO", QStringLiteral("Descrição"), 280, false);
    colEmFalta = coluna("colEmFalta", "CANCELADO", QStringLiteral("Em Falta"), 60, true);
    auto* p = colEmFalta->SetPropertiesClass<TcxCheckBoxProperties>();
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    p->SetImmediatePost(true);
    p->OnEditValueChanged = [this](TObject*) { EmFaltaChanged(); };
    colNrLote = coluna("colNrLote", "NUMERO_LOTE_PRODUTO", QStringLiteral("Nr. Lote"), 90, false);
    colQuantidade = coluna("colQuantidade", "QUANTIDADE_EXPEDIDO", QStringLiteral("Quantidade"), 90, true);
    colPeso = coluna("colPeso", "QUANTIDADE_PESO", QStringLiteral("Peso"), 90, true);
    colUnd = coluna("colUnd", "CODIGO_UNIDADE_MEDIDA", QStringLiteral("Und"), 40, false);
    colPesoBruto = coluna("colPesoBruto", "QUANTIDADE_PESO_BRUTO", QStringLiteral("Peso Bruto"), 90, false);
    TcxDataSummary* s = v->DataController()->Summary();
    s->FooterSummaryItems()->Add(colQuantidade, skSum, QStringLiteral(",0.00"));
    s->FooterSummaryItems()->Add(colPeso, skSum, QStringLiteral(",0.000"));
    // The items' value has no column of its own: its sum shows under "Descrição".
    TcxDataSummaryItem* valor = s->FooterSummaryItems()->Add(colDescricao, skSum, QStringLiteral(",0.00"));
    valor->SetFieldName(QStringLiteral("VALOR_ITEM_PEDIDO_FECHAMENTO"));

    auto* rodape = Painel(this, TabPedidoSemLeitor, "pnlValorTotal", alBottom, 0, 340, 780, 24);
    lblValorTotal = Rotulo(this, rodape, "lblValorTotal", QStringLiteral("Valor Total"), 8, 4);
    DBTextValorTotal = Texto(this, rodape, "DBTextValorTotal", DS_TotalItem, "VALOR_TOTAL", 80, 4, 120);
}

void TF_Faturamento_Detalhe_Romaneio::CriaSituacaoCliente() {
    GroupBox4 = Cria<TGroupBox>(this, TBS_dados_gerais, "GroupBox4", 800, 300, 290, 400);
    GroupBox4->SetAlign(alRight);
    GroupBox4->SetCaption(QStringLiteral("Situação do Cliente "));
    Label20 = Rotulo(this, GroupBox4, "Label20", QStringLiteral("Limite p/ Pedido"), 8, 20);
    struct Linha {
        const char* rotulo;
        const char* campoR;
        const char* campoC;
        TDBText** r;
        TDBText** c;
    };
    const Linha linhas[] = {
        {nullptr, "VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", &DBTextLimiteR, &DBTextLimiteC},
        {"Crédito", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL", &DBTextCreditoR, &DBTextCreditoC},
        {"Tolerância", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG", &DBTextToleranciaR, &DBTextToleranciaC},
        {"Débito", "VALOR_DEBITO_TOTAL", "VALOR_DEBITO_TOTAL", &DBTextDebitoR, &DBTextDebitoC},
        {"Saldo", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO", &DBTextSaldoR, &DBTextSaldoC},
        {"Pedidos Pendentes", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO", &DBTextPendentesR,
         &DBTextPendentesC},
    };
    int y = 20;
    int i = 0;
    for (const Linha& l : linhas) {
        if (l.rotulo)
            Rotulo(this, GroupBox4, QStringLiteral("lblSituacao%1").arg(i).toLatin1().constData(),
                   QString::fromUtf8(l.rotulo), 8, y);
        const QByteArray nomeR = QByteArray("DBTextSituacaoR") + QByteArray::number(i);
        const QByteArray nomeC = QByteArray("DBTextSituacaoC") + QByteArray::number(i);
        *l.r = Texto(this, GroupBox4, nomeR.constData(), DS_Credito_Cliente, l.campoR, 150, y, 130);
        *l.c = Texto(this, GroupBox4, nomeC.constData(), DS_Credito_Cliente, l.campoC, 150, y, 130);
        (*l.r)->SetAlignment(taRightJustify);
        (*l.c)->SetAlignment(taRightJustify);
        y += 24;
        ++i;
    }
    DBTextSituacao = Texto(this, GroupBox4, "DBTextSituacao", DS_Credito_Cliente, "DESCRICAO_SITUACAO", 8, y, 270);
    DBTextAtualizacao =
        Texto(this, GroupBox4, "DBTextAtualizacao", DS_Credito_Cliente, "OBSERVACAO_ATUALIZACAO", 8, y + 24, 270);
    DBTextAtualizacao->Font()->SetColor(clRed);
}

void TF_Faturamento_Detalhe_Romaneio::CriaTransporte() {
    TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
    PageControl3 = Cria<TPageControl>(this, tbsTransporte, "PageControl3", 0, 0, 780, 360);
    PageControl3->SetAlign(alClient);
    tbsProdutoPredominante = Pagina(this, PageControl3, "tbsProdutoPredominante", QStringLiteral("Produto Predominante"));
    tbsValePedagio = Pagina(this, PageControl3, "tbsValePedagio", QStringLiteral("Vale Pedágio"));
    tbsPagamentoFrete = Pagina(this, PageControl3, "tbsPagamentoFrete", QStringLiteral("Pagamento Frete"));
    // Toll vouchers and freight payments come with their own dialogs.
    tbsValePedagio->SetTabVisible(false);
    tbsPagamentoFrete->SetTabVisible(false);
    TWinControl* p = tbsProdutoPredominante;
    Rotulo(this, p, "lblProdPredominante", QStringLiteral("Produto Predominante"), 8, 8);
    DBEProdPredominante = Edita(this, p, "DBEProdPredominante", ds, "CODIGO_PRODUTO", 8, 24, 80);
    B_ProdPredominante = BotaoBusca(this, p, "B_ProdPredominante", 90, 23);
    DBTextProduto = Texto(this, p, "DBTextProduto", ds, "DESC_PRODUTO", 118, 26, 320);
    Rotulo(this, p, "lblNCM", QStringLiteral("NCM:"), 450, 26);
    LBL_NCM = Rotulo(this, p, "LBL_NCM", QStringLiteral("-"), 486, 26);
    Rotulo(this, p, "lblGTIN", QStringLiteral("GTIN:"), 570, 26);
    LBL_GTIN = Rotulo(this, p, "LBL_GTIN", QString(), 610, 26);
    Rotulo(this, p, "lblTipoCarga", QStringLiteral("Tipo Carga"), 8, 56);
    dblkTipoCarga = Lista(this, p, "dblkTipoCarga", ds, "TIPO_CARGA", DS_TipoCarga, "CODIGO", "DESCRICAO", 8, 72, 300);
    Rotulo(this, p, "lblCEPInicial", QStringLiteral("CEP Inicial"), 8, 104);
    DBE_CEPInicial = Edita(this, p, "DBE_CEPInicial", ds, "CEP_INICIAL", 8, 120, 90);
    B_CEPInicial = BotaoBusca(this, p, "B_CEPInicial", 100, 119);
    Rotulo(this, p, "lblCEPFinal", QStringLiteral("CEP Final"), 140, 104);
    DBE_CEPFinal = Edita(this, p, "DBE_CEPFinal", ds, "CEP_FINAL", 140, 120, 90);
    B_CEPFinal = BotaoBusca(this, p, "B_CEPFinal", 232, 119);
}

void TF_Faturamento_Detalhe_Romaneio::CriaFrete() {
    TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
    pFrete = Painel(this, TBS_frete, "pFrete", alTop, 0, 0, 1090, 130);
    Panel9 = Painel(this, pFrete, "Panel9", alLeft, 0, 0, 400, 130);
    LbValorFrete = Rotulo(this, Panel9, "LbValorFrete", QStringLiteral("Valor Frete"), 8, 4);
    DBEdit101 = Edita(this, Panel9, "DBEdit101", ds, "VALOR_FRETE_TABELA", 8, 20, 100);
    Rotulo(this, Panel9, "lblDescarga", QStringLiteral("Valor Descarga"), 120, 4);
    DBEditDescarga = Edita(this, Panel9, "DBEditDescarga", ds, "VALOR_DESCARGA", 120, 20, 100);
    Rotulo(this, Panel9, "lblPedagio", QStringLiteral("Valor Pedágio"), 8, 48);
    DBEditPedagio = Edita(this, Panel9, "DBEditPedagio", ds, "VALOR_PEDAGIO", 8, 64, 100);
    Rotulo(this, Panel9, "lblSeguro", QStringLiteral("Valor Seguro"), 120, 48);
    DBEditSeguro = Edita(this, Panel9, "DBEditSeguro", ds, "VALOR_SEGURO", 120, 64, 100);
    Rotulo(this, pFrete, "lblCapacidade", QStringLiteral("Capacidade Carga"), 410, 4);
    DBEditCapacidade = Edita(this, pFrete, "DBEditCapacidade", ds, "CAPACIDADE_CARGA", 410, 20, 100);
    DBEditCapacidade->SetReadOnly(true);
    Rotulo(this, pFrete, "lblDespesaAdicional", QStringLiteral("Despesa Adicional"), 520, 4);
    DBEditDespesaAdicional = Edita(this, pFrete, "DBEditDespesaAdicional", ds, "DESPESA_ADICIONAL_FRETE", 520, 20, 100);
    DBCheckPagarEntrega = Cria<TDBCheckBox>(this, pFrete, "DBCheckPagarEntrega", 410, 56, 200, 17);
    DBCheckPagarEntrega->SetCaption(QStringLiteral("Pagar Taxa No. Entregas"));
    DBCheckPagarEntrega->SetDataSource(ds);
    DBCheckPagarEntrega->SetDataField(QStringLiteral("PAGAR_ENTREGA"));
    DBCheckPagarEntrega->SetValueChecked(QStringLiteral("1"));
    DBCheckPagarEntrega->SetValueUnchecked(QStringLiteral("0"));
}

// ====================================================================== helpers

TDataSet* TF_Faturamento_Detalhe_Romaneio::Romaneio() const {
    return MainTable ? static_cast<TDataSet*>(MainTable) : (F_Faturamento ? F_Faturamento->Q_Romaneio : nullptr);
}

TField* TF_Faturamento_Detalhe_Romaneio::Campo(const char* nome) const {
    return Romaneio()->FieldByName(QString::fromLatin1(nome));
}

bool TF_Faturamento_Detalhe_Romaneio::RomaneioEditando() const {
    const TDataSet* r = Romaneio();
    return r && (r->State() == dsEdit || r->State() == dsInsert);
}

void TF_Faturamento_Detalhe_Romaneio::EditaRomaneio() {
    if (!RomaneioEditando()) Romaneio()->Edit();
}

double TF_Faturamento_Detalhe_Romaneio::EmpresaRomaneio() const { return Campo("CODIGO_EMPRESA")->AsFloat(); }

void TF_Faturamento_Detalhe_Romaneio::PlacasSemMascara() {
    for (const char* c : {"PLACA_VEICULO", "PLACA_CARRETA", "PLACA_CARRETA2"}) Campo(c)->SetEditMask(QString());
}

// ====================================================================== opening

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
    const bool modoFrete = F_Faturamento->frete;

    // 1-2
    Campo("PLACA_VEICULO")->SetEditMask(MascaraPlacaPorUF(Campo("UF_PLACA")->AsString()));
    if (auto* h = dynamic_cast<TDateTimeField*>(Campo("HORARIO_LACRE"))) h->SetDisplayFormat(QStringLiteral("hh:nn"));
    vCodigoModalidadeFrete = Campo("CODIGO_MODALIDADE_FRETE")->IsNull()
                                 ? 0
                                 : static_cast<int>(Campo("CODIGO_MODALIDADE_FRETE")->AsInteger());
    FirstTabField = DBEdit2;
    PageControl1->SetActivePageIndex(0);
    vCodigoVeiculoOld = Campo("CODIGO_VEICULO")->AsFloat();
    TF_DetailGrid2::FormShow(Sender);

    // 3
    const bool semNotas = Campo("NOTAS_FISCAIS")->AsFloat() <= 0;
    for (TPanel* p : {Panel1, Panel2, Panel5}) p->SetEnabled(semNotas);
    B_importar->SetEnabled(F_Faturamento->cbPendentes->Checked());
    vExecutouAtualizacaoLimiteCredCliente = false;

    // 4
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaRomaneio());
    Q_Parametros->Open();
    Q_ParametrosExportacao->Close();
    Q_ParametrosExportacao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaRomaneio());
    Q_ParametrosExportacao->Open();
    Q_Funcionario->Close();
    Q_Funcionario->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    Q_Funcionario->Open();
    Q_Pesagem->Close();
    Q_Pesagem->ParamByName(QStringLiteral("PLACA")).SetAsString(Campo("PLACA_VEICULO")->AsString());
    Q_Pesagem->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaRomaneio());
    Q_Pesagem->ParamByName(QStringLiteral("DATA_SAIDA")).SetValue(Campo("DATA_SAIDA")->Value());
    Q_Pesagem->Open();
    MASK_CNPJ = VarToStr(BuscaConfiguracao(QStringLiteral("MASCARA_CNPJ")));
    ReabreFretePedidos();
    AbreSubRegistros();

    // 5
    v_pedido_exportacao = Q_Parametros->FieldByName(QStringLiteral("CODIGO_PAIS"))->AsInteger() != 55;
    if (v_pedido_exportacao) PlacasSemMascara();
    ConfiguraTipoOperacaoTransportadora();

    // 6
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_Cliente->Open();
    Q_Cliente->First();
    const QString tipoLimite = Q_Cliente->FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO"))->AsString();
    if (tipoLimite == QLatin1String("P")) Label20->SetCaption(QStringLiteral("Limite p/ Pedido"));
    else if (tipoLimite == QLatin1String("D")) Label20->SetCaption(QStringLiteral("Limite p/ Dia"));
    for (; !Q_Cliente->Eof(); Q_Cliente->Next()) {
        if (Q_Cliente->FieldByName(QStringLiteral("TIPO_ENTIDADE"))->AsString() != QLatin1String("E")) continue;
        PlacasSemMascara();
        v_pedido_exportacao = true;
        colNrLote->Options()->SetEditing(true);
    }
    Q_Cliente->First();

    // 7
    const QString mascaraContainer =
        Q_ParametrosExportacao->FieldByName(QStringLiteral("MASCARA_NUMERO_CONTAINER"))->AsString();
    if (!mascaraContainer.isEmpty()) Campo("NUMERO_CONTAINER")->SetEditMask(mascaraContainer);

    // 8
    if (Campo("ID_PESAGEM")->IsNull()) {
        DBEdit1->SetEnabled(true);
        cmbUF->SetEnabled(true);
    } else {
        DBEdit1->SetEnabled(false);
        cmbUF->SetEnabled(false);
        if (Campo("PLACA_VEICULO")->AsString().isEmpty()) DBEdit13Exit(DBEdit13);
    }

    const int modalidade = vCodigoModalidadeFrete;
    const bool semFreteNaModalidade = modalidade == 1 || modalidade == 2 || modalidade == 4 || modalidade == 9;
    if (modoFrete) {
        // 9
        cbImportarPesos->SetVisible(false);
        B_ImportarPesos->SetVisible(false);
        Panel2->SetVisible(false);
        GroupBox4->SetVisible(false);
        TBS_frete->SetTabVisible(true);
        Q_Distancia_km->Close();
        Q_Distancia_km->Open();
        Q_PesoBruto->Close();
        Q_PesoBruto->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
        Q_PesoBruto->Open();
        ReabreTabelaPreco();
        Q_ValorFrete->Close();
        Q_ValorFrete->Open();
        if (Q_Parametros->FieldByName(QStringLiteral("CALCULA_FRETE_AUTOMATICO"))->AsInteger() != 0) {
            ReabreFretePedidoAutomatico();
            for (TDBEdit* e : {DBEdit101, DBEditDescarga, DBEditPedagio, DBEditSeguro}) {
                e->SetReadOnly(true);
                e->SetColor(clBtnFace);
            }
            b_AlterarFrete->SetVisible(true);
            TabSheet2->SetTabVisible(false);
            TabFreteAutomatico->SetTabVisible(true);
            b_CalcularFrete->SetVisible(true);
            b_FecharFrete->SetVisible(true);
            pnlSetorEntrega->SetVisible(true);
            AtualizaValoresTela();
            HabilitaBotoesFrete();
            AtualizaFretePedidos();
            Panel9->SetVisible(!semFreteNaModalidade);
        } else {
            for (TDBEdit* e : {DBEdit101, DBEditDescarga, DBEditPedagio, DBEditSeguro}) {
                e->SetReadOnly(false);
                e->SetColor(clWindow);
            }
            b_AlterarFrete->SetVisible(false);
            TabSheet2->SetTabVisible(true);
            TabFreteAutomatico->SetTabVisible(false);
            b_CalcularFrete->SetVisible(false);
            b_FecharFrete->SetVisible(true);
            pnlSetorEntrega->SetVisible(false);
            AtualizaFretePedidos();
            HabilitaBotoesFrete();
            Panel9->SetVisible(!semFreteNaModalidade);
            DBEdit101->SetEnabled(!semFreteNaModalidade);
            DBEdit101->SetColor(semFreteNaModalidade ? clMenu : clWindow);
        }
    } else {
        // 10
        if (Q_Parametros->FieldByName(QStringLiteral("IMPORTA_PESOS_PEDIDO"))->AsInteger() == 1) ImportaPesosPedido();
        Panel2->SetVisible(true);
        GroupBox4->SetVisible(true);
        TBS_frete->SetTabVisible(false);
        TabSheet2->SetTabVisible(false);
        TabFreteAutomatico->SetTabVisible(false);
        pnlSetorEntrega->SetVisible(false);
        vRamoAtividade = RamoAtividadeEmpresa(EmpresaRomaneio());
    }

    // 11
    vMetodoExpedicao = VarToStr(BuscaConfiguracao(QStringLiteral("metodo_expedicao")));
    vUtilizaReplicacaoDados = VarToStr(BuscaConfiguracao(QStringLiteral("utiliza_replicacao_dados")));
    try {
        const Variant v = BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"),
                                          QStringLiteral("UTILIZA_LIMITE_CREDITO_RPL"),
                                          QStringLiteral("CODIGO_EMPRESA"), EmpresaRomaneio());
        vUtilizaLimiteCreditoRpl = VarIsNull(v) ? 0 : v.toInt();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        vUtilizaLimiteCreditoRpl = 0;
    }

    // 13
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_Item_Pedido->Open();
    CarregaItensSemLeitorVordaline();
    if (!modoFrete) {
        cbImportarPesos->SetVisible(!Q_Item_Pedido->IsEmpty());
        B_ImportarPesos->SetVisible(!Q_Item_Pedido->IsEmpty());
    }
    cbImportarPesosClick(cbImportarPesos);

    // 14
    Q_Container->Close();
    Q_Container->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_Container->Open();
    const bool paraguai = VarToStr(BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"))) == QLatin1String("5860");
    if (!Q_Container->IsEmpty()) {
        EditaRomaneio();
        Campo("NUMERO_CONTAINER")->SetAsString(Q_Container->FieldByName(QStringLiteral("NUMERO_CONTAINER"))->AsString());
    }
    Panel5->SetVisible(!Q_Container->IsEmpty() || paraguai);

    // 15
    const bool csn = Q_Parametros->FieldByName(QStringLiteral("UTILIZA_CONTROLE_CSN"))->AsInteger() == 1 && !modoFrete;
    lblCarregamento->SetVisible(csn);
    DBEditCarregamento->SetVisible(csn);
    TabSheet3->SetTabVisible(csn);

    // 16
    const bool selo = Q_Parametros->FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL"))->AsInteger() == 1;
    for (TControl* c : std::initializer_list<TControl*>{lblSeloFiscal, DBEdit16, DBEdit19, lblSerie, DBEdit20})
        c->SetVisible(selo);
    if (selo) Panel1->SetWidth(Panel1->Width() - 22);

    // 17
    AtualizaCreditoCliente();
    DBEdit2Exit(DBEdit2);

    // 18
    CarregaExpedicaoArmazem();

    // 19
    TQuery* qp = F_Faturamento->Q_Parametros;
    if (qp->Active() && qp->FieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO"))->AsInteger() == 1 &&
        !Campo("ID_PESAGEM")->IsNull()) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit13, DBEdit1, cmbUF}) {
            c->SetEnabled(false);
            c->SetColor(clMenu);
        }
        btn_pesagem->SetEnabled(false);
    }

    // 20
    usuario = UsuarioAtual();
    Q_PermissaoFuncionario->Close();
    Q_PermissaoFuncionario->ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    Q_PermissaoFuncionario->Open();
    const bool ganchos =
        Q_PermissaoFuncionario->FieldByName(QStringLiteral("PERMITE_INF_QTDE_GANCHOS_ROMAN"))->AsInteger() != 0;
    const bool pallets =
        Q_PermissaoFuncionario->FieldByName(QStringLiteral("PERMITE_INF_QTDE_PALLET_ROMAN"))->AsInteger() != 0;
    DBEdit4->SetEnabled(ganchos);
    DBEdit4->SetColor(ganchos ? clWindow : clBtnFace);
    DBEdit5->SetEnabled(pallets);
    DBEdit5->SetColor(pallets ? clWindow : clBtnFace);

    // 21
    Q_UF->Close();
    Q_UF->Open();
    colPesoBruto->Options()->SetEditing(
        !Q_Item_Pedido->IsEmpty() &&
        Q_Item_Pedido->FieldByName(QStringLiteral("INF_PESO_BRUTO_FECHA_ROMANEIO"))->AsInteger() != 0);

    // 22
    vReterICMSFrete = Q_Parametros->FieldByName(QStringLiteral("CALCULA_FRETE_AUTOMATICO"))->AsInteger() == 0 &&
                      Q_PedidoFrete->Active() && !Q_PedidoFrete->IsEmpty() &&
                      Q_PedidoFrete->FieldByName(QStringLiteral("POSSUI_PEDIDO_INTERESTADUAL"))->AsInteger() >= 1 &&
                      Q_Parametros->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE"))->AsInteger() == 1 &&
                      Campo("FRETE")->AsString() == QLatin1String("E");
    for (TcxGridColumn* c : {colBaseRetencao, colAliquotaRetencao, colValorRetido, colNatOperacao})
        c->SetVisible(vReterICMSFrete);
    cPedidoFrete = std::make_unique<TPedidoFrete>();

    // 23
    colNrLote->SetVisible(Q_Parametros->FieldByName(QStringLiteral("INF_NUMERO_LOTE_PRODUTO"))->AsInteger() == 1);
    const QString versao = Q_Parametros->FieldByName(QStringLiteral("VERSAO_XML_NFE"))->AsString();
    Q_ModalidadePadrao->Close();
    Q_ModalidadePadrao->ParamByName(QStringLiteral("TODAS"))
        .SetAsInteger(!versao.isEmpty() && versao.left(1).toInt() > 3 ? 1 : 0);
    Q_ModalidadePadrao->Open();
    if (Campo("CODIGO_MODALIDADE_FRETE")->IsNull() && !Q_ModalidadePadrao->IsEmpty()) {
        Q_ModalidadePadrao->First();
        EditaRomaneio();
        Campo("CODIGO_MODALIDADE_FRETE")
            ->SetValue(Q_ModalidadePadrao->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->Value());
    }

    // 24
    TabPedidoSemLeitor->SetTabVisible(false);
    TabPedidoSemLeitorVordaline->SetTabVisible(false);
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql::ItensSemLeitor));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
        q.Open();
        // The per-plant page comes with its own command; a line of business
        // "OUTR" shows it, the others the item grid.
        if (!q.IsEmpty()) {
            if (vRamoAtividade != QLatin1String("OUTR")) TabPedidoSemLeitor->SetTabVisible(true);
            else {
                TabPedidoSemLeitorVordaline->SetTabVisible(true);
                CarregaItensSemLeitorVordaline();
            }
            // The client's situation belongs to load-list mode only.
            if (!modoFrete) GroupBox4->SetVisible(true);
        }
    }

    // 26
    if (tbsTransporte->TabVisible()) {
        Q_TipoCarga->Close();
        Q_TipoCarga->Open();
        const QString produto = Campo("CODIGO_PRODUTO")->AsString();
        if (!produto.isEmpty()) {
            LBL_NCM->SetCaption(BuscaNcmProduto(produto));
            LBL_GTIN->SetCaption(BuscaGtinProduto(produto, EmpresaRomaneio()));
        }
        PreencheDadosTransportePadrao();
    }

    // 27
    CarregaRemessaFormacaoLote();
    BloqueiaCamposRomaneioFaturado();
    DBEdit2Exit(DBEdit2);
    if (DBEdit2->CanFocus()) SetActiveControl(DBEdit2);
    PageControl1->SetActivePageIndex(0);
    for (int i = 0; i < PageControl1->PageCount(); ++i)
        if (PageControl1->Pages(i)->TabVisible()) {
            PageControl1->SetActivePage(PageControl1->Pages(i));
            break;
        }

    // 25 (after the pages are settled)
    AjustaAlturaTela();

    // 28
    btnEncerrar->SetEnabled(Campo("DATA_FATURAMENTO")->IsNull());
    TravaRomaneioPorLacre(Campo("NUMERO_LACRE")->AsString());

    // 29
    AtualizaEdicaoColunas();

    // What the opening proposed (transport defaults, the container) is the
    // row the user starts from.
    valoresAbertura_.clear();
    for (int i = 0; i < Romaneio()->FieldCount(); ++i) valoresAbertura_ << VarToStr(Romaneio()->Fields()[i]->Value());
    // 30: what the show queued is painted before the user acts.
    Application->ProcessMessages();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaEdicaoColunas() {
    bool edita;
    if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() &&
        Q_Item_Pedido->FieldByName(QStringLiteral("VENDA_EXPORTACAO_INDIRETA"))->AsInteger() == 1) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql::ItemExportacao));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))
            .SetAsFloat(Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat());
        q.Open();
        edita = q.IsEmpty() && btnEncerrar->Caption() != QLatin1String("&Reabrir Romaneio");
    } else {
        edita = btnEncerrar->Caption() == QLatin1String("&Fechar Romaneio");
    }
    for (TcxGridColumn* c : {colQuantidade, colPeso, colEmFalta}) c->Options()->SetEditing(edita);
}

void TF_Faturamento_Detalhe_Romaneio::ImportaPesosPedido() {
    Q_ImportaItensPedido->Close();
    Q_ImportaItensPedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_ImportaItensPedido->Open();
    if (Q_ImportaItensPedido->IsEmpty()) return;
    // One transaction for the whole import: a failure leaves no item half done.
    TTransaction t(F_Faturamento->Q_Romaneio->Database());
    TQuery item, pedido;
    item.SetDatabaseName(QStringLiteral("Data_Base"));
    item.SQL().SetText(QString::fromUtf8(sql::ImportaPesoItem));
    pedido.SetDatabaseName(QStringLiteral("Data_Base"));
    pedido.SQL().SetText(QString::fromUtf8(sql::ImportaPedidoExpedido));
    for (Q_ImportaItensPedido->First(); !Q_ImportaItensPedido->Eof(); Q_ImportaItensPedido->Next()) {
        auto f = [this](const char* n) { return Q_ImportaItensPedido->FieldByName(QString::fromLatin1(n)); };
        item.ParamByName(QStringLiteral("QUANTIDADE_PESO")).SetAsFloat(f("PESO")->AsFloat());
        item.ParamByName(QStringLiteral("QUANTIDADE_PESO_BRUTO")).SetValue(f("PESO_BRUTO")->Value());
        item.ParamByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).SetValue(f("QUANTIDADE_EXPEDIDA")->Value());
        item.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(f("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
        item.ExecSQL();
        pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(f("SEQUENCIAL_PEDIDO")->AsFloat());
        pedido.ExecSQL();
    }
    t.Commit();
}

// ====================================================================== saving, closing, keys

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
    // 1
    if (Q_Parametros->Active() &&
        Q_Parametros->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->AsString() == QLatin1String("T") &&
        !Campo("POLYLINE_ROTEIRIZADOR")->AsString().isEmpty()) {
        if (DBEdit2->Text().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do "
                                      "Monitoramento de Viagens Trafegus!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
        if (DBEdit8->Text().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do "
                                      "Monitoramento de Viagens Trafegus!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // 2: an empty modality counts as 0, as on opening.
    const int modalidade = static_cast<int>(Campo("CODIGO_MODALIDADE_FRETE")->AsInteger());
    if (Q_Parametros->Active() &&
        Q_Parametros->FieldByName(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"))->AsInteger() == 1 &&
        (modalidade == 0 || modalidade == 3)) {
        for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) {
            if (Campo(c)->AsFloat() != 0) continue;
            MessageBox(QStringLiteral("Atenção!\r\nO Frete deste Romaneio está configurado como \"Emitente \"\r\n"
                                      "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. "
                                      "Verifique!"),
                       QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
            Abort();
        }
    }
    // 3
    F_Faturamento->grava_romaneio = true;
    // 4
    GravaCertificado();
    // 5
    if (PageControl1->ActivePage() == TabPedidoSemLeitor && Q_Item_Pedido->Active() &&
        (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert))
        Q_Item_Pedido->Post();
    if (PageControl1->ActivePage() == TabPedidoSemLeitorVordaline && Q_ItensSemLeitorVordaline->Active() &&
        Q_ItensSemLeitorVordaline->State() == dsEdit)
        Q_ItensSemLeitorVordaline->Post();
    CarregaItensSemLeitorVordaline();
    // 6
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
    if (Q_Item_Pedido->Active() && (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert))
        Q_Item_Pedido->Post();
    if (Q_PedidoFrete->Active() && (Q_PedidoFrete->State() == dsEdit || Q_PedidoFrete->State() == dsInsert))
        Q_PedidoFrete->Post();
    cPedidoFrete.reset();
    if (Romaneio()) Campo("PLACA_VEICULO")->SetEditMask(QString());
}

bool TF_Faturamento_Detalhe_Romaneio::DadosAlterados() {
    TQuery* q = MainTable;
    if (!q->Active() || q->IsEmpty()) return false;
    const bool comAbertura = valoresAbertura_.size() == q->FieldCount();
    for (int i = 0; i < q->FieldCount(); ++i) {
        TField* f = q->Fields()[i];
        if (f->FieldKind() != fkData || f->FieldName().compare(QLatin1String("SELECAO_EDOC"), Qt::CaseInsensitive) == 0)
            continue;
        const QString valor = VarToStr(f->Value());
        // Unsaved, and changed since the screen opened.
        if (valor != VarToStr(f->OldValue()) && (!comAbertura || valor != valoresAbertura_.at(i))) return true;
    }
    return false;
}

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TObject* Sender, Char& Key) {
    // Enter on the certificate grid's last column starts the next certificate.
    const bool novoCertificado = Key == VK_RETURN && ActiveControl() == DBGrid2 &&
                                 DBGrid2->SelectedIndex() >= DBGrid2->Columns()->Count() - 1;
    TF_DetailGrid2::FormKeyPress(Sender, Key);
    if (novoCertificado) btn_AdicionaClick(DBGrid2);
}

void TF_Faturamento_Detalhe_Romaneio::TravaRomaneioPorLacre(const QString& lacre) {
    const bool lacrado = !lacre.trimmed().isEmpty();
    HabilitaControlesTag(pnlPainelDados, !lacrado, 99);
    for (TTabSheet* t : {TabSheet2, TabFreteAutomatico, TabSheet3, TabExpedicaoArmazem, tbsPedidosArmazem,
                         tbsInconsistencias, tabRemessaFormacaoLote})
        HabilitaControlesTag(t, !lacrado, 99);
    HabilitaControlesTag(pFrete, !lacrado, 99);
    btnEncerrar->SetCaption(lacrado ? QStringLiteral("&Reabrir Romaneio") : QStringLiteral("&Fechar Romaneio"));
    // Unlocking gives the button back only as far as the freight rule allows.
    b_FecharFrete->SetEnabled(!lacrado && fecharFreteLiberado_);
}

QString TF_Faturamento_Detalhe_Romaneio::BuscaNcmProduto(const QString& codigoProduto) {
    const Variant id = BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("ID_CLASSIFICACAO_FISCAL"),
                                       QStringLiteral("CODIGO_PRODUTO"), codigoProduto);
    if (VarIsNull(id) || id.toDouble() <= 0) return QString();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql::Ncm));
    q.ParamByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).SetAsFloat(id.toDouble());
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_NCM"))->AsString();
}

QString TF_Faturamento_Detalhe_Romaneio::BuscaGtinProduto(const QString& codigoProduto, double codigoEmpresa) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql::Gtin));
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigoProduto);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("GTIN"))->AsString();
}

} // namespace kaldo
