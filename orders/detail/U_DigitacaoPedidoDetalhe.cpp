// The order detail screen: layout, datasets, show, activation, save and close.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace sq = sql_digitacao_pedido_detalhe;

// Builds the order detail screen in code and runs it over the row the order list has open. The
// constructor creates queries, header, remarks and tabs, leaving most data controls unbound;
// showing the form binds them to the list's data sources, opens the item and weight queries and
// sets what is visible and enabled from the order's fields, the parameters and the permission
// queries. Save and new run their checks before handing over to the base form, and a check that
// fails leaves through Abort. Flags such as sair, GravandoPedido and permiteFechar carry results
// between handlers. Lista() throws unless the list form exists.
TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe = nullptr;

namespace {

// Decodes as UTF-8, so accented captions and SQL text arrive whole. Component and field names go
// through fromLatin1 in the helpers below, which is enough only while those names stay plain
// ASCII.
QString S(const char* t) { return QString::fromUtf8(t); }

// A null `sql` gives a query with no text, which cannot be opened until some is set. The query
// belongs to `dono` and is freed with it.
TQuery* Consulta(TComponent* dono, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    if (sql) q->SQL().SetText(S(sql));
    return q;
}

// The label gets an empty component name, so it can be found neither by name nor through a member
// unless the caller keeps the returned pointer.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const QString& texto, TBounds r) {
    auto* l = Make<TLabel>(dono, pai, QString(), r);
    l->SetCaption(texto);
    return l;
}

// A row of the header stacked at the top; `topo` keeps the rows in order.
TPanel* Faixa(TComponent* dono, TWinControl* pai, const char* nome, int altura, int topo = 0) {
    auto* p = Make<TPanel>(dono, pai, QString::fromLatin1(nome), {0, topo, 200, altura});
    p->SetAlign(alTop);
    p->SetHeight(altura);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

// Passing a null `ds` is the normal case here: the control then knows its field but not its
// source, and LigaFontes fills the source in when the form is shown. A control given a real source
// at this point is left alone by LigaFontes.
TDBEdit* Campo(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds r) {
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), r);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

// Follows the same binding rule as Campo: a null `ds` means the text is attached to the order row
// on show.
TDBText* Texto(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo, TBounds r) {
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), r);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

// A data text that keeps its design caption while its field has no value:
// the registry situation of an order not consulted yet.
class TextoComPadrao : public TDBText {
public:
    explicit TextoComPadrao(TComponent* dono) : TDBText(dono) {}
    // Refreshes at once, so the default caption is visible even before a data source is attached.
    void SetPadrao(const QString& t) {
        padrao_ = t;
        DataChange();
    }

private:
    // Falls back to padrao_ in two cases: no field is bound yet, or the bound field is null. With
    // the default "CONSULTAR SINTEGRA", an order whose situation is null shows that text, and one
    // with a value shows the field's display text.
    void DataChange() override {
        TField* f = Field();
        SetCaption(f && !f->IsNull() ? f->DisplayText() : padrao_);
    }
    QString padrao_;
};

TSpeedButton* Busca(TComponent* dono, TWinControl* pai, const char* nome, TBounds r) {
    auto* b = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), r);
    b->SetCaption(QStringLiteral("..."));
    b->SetFlat(true);
    return b;
}

TButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, TBounds r) {
    auto* b = Make<TButton>(dono, pai, QString::fromLatin1(nome), r);
    b->SetCaption(texto);
    return b;
}

// Attaching the sheet to the page control appends it, so the order of the Aba calls is the order
// of the tabs on screen.
TTabSheet* Aba(TComponent* dono, TPageControl* pc, const char* nome, const QString& texto) {
    auto* t = Make<TTabSheet>(dono, QString::fromLatin1(nome));
    t->SetPageControl(pc);
    t->SetCaption(texto);
    return t;
}

// Columns appear in the order they are created. Editing is switched off per column as well as per
// view in Grade, so enabling it for one column means changing both.
TcxGridColumn* Coluna(TcxGridTableView* v, const QString& nome, const char* campo, const QString& caption, int largura) {
    TcxGridColumn* c = v->CreateColumn(nome);
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(caption);
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    return c;
}

// Returns the view and hands the grid itself back through `grade`, because callers need both: the
// view for columns and options, the grid for things such as the popup menu. Editing, inserting and
// deleting are off, so the grid cannot change rows by itself.
TcxGridDBTableView* Grade(TComponent* dono, TWinControl* pai, const char* nome, const char* view, TDataSource* ds,
                          TcxGrid*& grade) {
    grade = new TcxGrid(dono);
    grade->SetName(QString::fromLatin1(nome));
    grade->SetParent(pai);
    grade->SetAlign(alClient);
    auto* v = grade->CreateView<TcxGridDBTableView>(QString::fromLatin1(view));
    v->DataController()->SetDataSource(ds);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsData()->SetEditing(false);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    return v;
}

// Returns the memo and hands its group box back through `gb`. The width of 254 is a starting
// value; FormShow divides the panel again among the boxes that are in use.
TDBMemo* Memo(TComponent* dono, TWinControl* pai, const char* grupo, const char* nome, const QString& titulo,
              TDataSource* ds, const char* campo, TGroupBox*& gb) {
    gb = Make<TGroupBox>(dono, pai, QString::fromLatin1(grupo));
    gb->SetAlign(alLeft);
    gb->SetWidth(254);
    gb->SetCaption(titulo);
    auto* m = Make<TDBMemo>(dono, gb, QString::fromLatin1(nome));
    m->SetAlign(alClient);
    m->SetDataSource(ds);
    m->SetDataField(QString::fromLatin1(campo));
    return m;
}

} // namespace

// CriaConsultas has to run before the rest: CriaAbas passes DS_Item_Pedido, Q_Peso and
// DS_ItemComissao on to its grids and weight text, and those pointers are set there.
TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalhe"));
    SetCaption(QStringLiteral("Detalhe Pedido"));
    SetClientWidth(1016);
    SetClientHeight(712);

    // The caption given here is also read as a state: FormShow enables btnLiberarPrecoVenda only
    // while this caption is exactly "&Fechar". Changing the text, even just the accelerator, has
    // to be done in both places.
    B_FecharPedido = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_FecharPedido"), QStringLiteral("&Fechar"),
                                       QStringLiteral("Fechar Pedido"), 67);
    B_FecharPedido->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick);

    CriaConsultas();
    CriaCabecalho();
    CriaRodape();
    CriaAbas();
    CriaEntrega();
    CriaCondicao();
    CriaPartes();
    CriaItens();
    CriaDistribuicaoRede();
    CriaMixRefaturamento();

    // An event holds one handler, so these assignments replace any that the base set. The save,
    // new and exit handlers therefore call the TF_DetailGrid5 version themselves, at the point in
    // their sequence where it has to run.
    B_Grava->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_GravaClick);
    B_Novo->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_NovoClick);
    B_Sair->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::B_SairClick);
    OnCreate = Method(this, &TF_DigitacaoPedidoDetalhe::FormCreate);
    OnDestroy = Method(this, &TF_DigitacaoPedidoDetalhe::FormDestroy);
    OnShow = Method(this, &TF_DigitacaoPedidoDetalhe::FormShow);
    OnActivate = Method(this, &TF_DigitacaoPedidoDetalhe::FormActivate);
    OnCloseQuery = Method(this, &TF_DigitacaoPedidoDetalhe::FormCloseQuery);
    OnClose = Method(this, &TF_DigitacaoPedidoDetalhe::FormClose);
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() {
    // Clears the global only if it still points to this instance, so destroying an older form does
    // not wipe out the pointer to a newer one.
    if (F_DigitacaoPedidoDetalhe == this) F_DigitacaoPedidoDetalhe = nullptr;
}

void TF_DigitacaoPedidoDetalhe::CriaConsultas() {
    Q_Item_Pedido = Consulta(this, "Q_Item_Pedido", sq::kItemPedido);
    // With cached updates, item changes are kept in memory until they are applied, and the
    // TUpdateSQL attached below supplies the statements used for that. FormShow may swap its
    // ModifySQL according to a parameter.
    Q_Item_Pedido->SetCachedUpdates(true);
    UpdQ_Item_Pedido = Make<TUpdateSQL>(this, QStringLiteral("UpdQ_Item_Pedido"));
    Q_Item_Pedido->SetUpdateObject(UpdQ_Item_Pedido);
    DS_Item_Pedido = Make<TDataSource>(this, QStringLiteral("DSQ_Item_Pedido"));
    DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
    Q_UpdateItemPedido = Consulta(this, "Q_UpdateItemPedido", nullptr);
    Q_Peso = Consulta(this, "Q_Peso", sq::kPeso);
    Q_CALCULA_FATOR = Consulta(this, "Q_CALCULA_FATOR", nullptr);
    Q_PPL_TABELA_PRECO = Consulta(this, "Q_PPL_TABELA_PRECO", nullptr);
    Q_Valor = Consulta(this, "Q_Valor", nullptr);
    Q_LiberacaoPreco = Consulta(this, "Q_LiberacaoPreco", nullptr);
    Q_boletim_ocorrencia_dev_item = Consulta(this, "Q_boletim_ocorrencia_dev_item", nullptr);
    spQuantidadeRefaturar = Consulta(this, "spQuantidadeRefaturar", nullptr);
    Q_IncluirItemRefaturamento = Consulta(this, "Q_IncluirItemRefaturamento", nullptr);
    UpdQ_Item_Refaturado = Make<TUpdateSQL>(this, QStringLiteral("UpdQ_Item_Refaturado"));
    Q_Composicao = Consulta(this, "Q_Composicao", nullptr);
    Q_Credito_Cliente = Consulta(this, "Q_Credito_Cliente", nullptr);
    Q_CreditoCliente = Consulta(this, "Q_CreditoCliente", nullptr);
    Q_CreditoClienteRPL = Consulta(this, "Q_CreditoClienteRPL", nullptr);
    Q_Pedidos_Dia = Consulta(this, "Q_Pedidos_Dia", nullptr);
    prcAtualizaHistCreditoCliente = new TStoredProc(this);
    prcAtualizaHistCreditoCliente->SetName(QStringLiteral("prcAtualizaHistCreditoCliente"));
    prcAtualizaHistCreditoCliente->SetDatabaseName(QStringLiteral("Data_Base"));
    prcAtualizaHistCreditoCliente->SetStoredProcName(QStringLiteral("KALDO_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"));
    Q_ValidaBotaoSolicitaCredito = Consulta(this, "Q_ValidaBotaoSolicitaCredito", sq::kValidaBotaoSolicitaCredito);
    Q_LogoAnaliseCredito = Consulta(this, "Q_LogoAnaliseCredito", nullptr);
    Q_PercentualAgente = Consulta(this, "Q_PercentualAgente", nullptr);
    Q_TipoComissao = Consulta(this, "Q_TipoComissao", nullptr);
    Q_Cliente = Consulta(this, "Q_Cliente", sq::kCliente);
    Q_Entidade = Consulta(this, "Q_Entidade", sq::kEntidade);
    Q_Categoria = Consulta(this, "Q_Categoria", sq::kCategoria);
    Q_VerificaTabelaPrecoCliente = Consulta(this, "Q_VerificaTabelaPrecoCliente", nullptr);
    Q_EspecieCobranca = Consulta(this, "Q_EspecieCobranca", sq::kEspecieCobranca);
    Q_CondicaoDesconto = Consulta(this, "Q_CondicaoDesconto", nullptr);
    Q_LocalEntrega = Consulta(this, "Q_LocalEntrega", sq::kLocalEntrega);
    DS_LocalEntrega = Make<TDataSource>(this, QStringLiteral("DS_LocalEntrega"));
    DS_LocalEntrega->SetDataSet(Q_LocalEntrega);
    Q_ModalidadePadrao = Consulta(this, "Q_ModalidadePadrao", sq::kModalidadePadrao);
    DS_ModalidadePadrao = Make<TDataSource>(this, QStringLiteral("DS_ModalidadePadrao"));
    DS_ModalidadePadrao->SetDataSet(Q_ModalidadePadrao);
    Q_HistoricoReentrega = Consulta(this, "Q_HistoricoReentrega", sq::kHistoricoReentrega);
    // The handler runs ahead of each open, which is why FormShow can close and reopen this query
    // without preparing it first.
    Q_HistoricoReentrega->BeforeOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_HistoricoReentregaBeforeOpen);
    DS_HistoricoReentrega = Make<TDataSource>(this, QStringLiteral("DS_HistoricoReentrega"));
    DS_HistoricoReentrega->SetDataSet(Q_HistoricoReentrega);
    Q_ItemDistribuicaoRede = Consulta(this, "Q_ItemDistribuicaoRede", nullptr);
    UPD_ItemDistribuicaoRede = Make<TUpdateSQL>(this, QStringLiteral("UPD_ItemDistribuicaoRede"));
    Q_LocalizaColuna = Consulta(this, "Q_LocalizaColuna", nullptr);
    Q_VerificaExpedicao = Consulta(this, "Q_VerificaExpedicao", nullptr);
    Q_BuscaSituacao = Consulta(this, "Q_BuscaSituacao", sq::kBuscaSituacao);
    Q_ExcluirPedido = Consulta(this, "Q_ExcluirPedido", sq::kExcluiPedidoBO);
    Q_ItemComissao = Consulta(this, "Q_ItemComissao", sq::kItemComissao);
    Q_ItemComissao->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen);
    DS_ItemComissao = Make<TDataSource>(this, QStringLiteral("DS_ItemComissao"));
    DS_ItemComissao->SetDataSet(Q_ItemComissao);
}

// The header binds to the list's data sources; they are set on show, when the
// list is known.
void TF_DigitacaoPedidoDetalhe::CriaCabecalho() {
    Panel_Abaixo_DbEdits = Make<TPanel>(this, this, QStringLiteral("Panel_Abaixo_DbEdits"));
    Panel_Abaixo_DbEdits->SetAlign(alTop);
    // A starting height only. AjustaAlturaPaineis sets the real one from the rows that are
    // visible.
    Panel_Abaixo_DbEdits->SetHeight(236);
    Panel_Abaixo_DbEdits->SetBevelOuter(bvNone);
    Panel_Abaixo_DbEdits->SetCaption(QString());

    // CriaCredito runs before the panel for the rows is made; that panel is alClient and takes the
    // width left over beside it.
    CriaCredito();

    // The header rows stack beside the client situation group.
    auto* campos = Make<TPanel>(this, Panel_Abaixo_DbEdits, QStringLiteral("pnlCabecalhoCampos"));
    campos->SetAlign(alClient);
    campos->SetBevelOuter(bvNone);
    campos->SetCaption(QString());
    // The last argument is the row's top, the sum of the heights above it: 0, then 30, 30 + 26 =
    // 56, 82, 108 and 134. Rows aligned to the top are ordered by it, so a row inserted in the
    // middle needs its own value and a shift of those below.
    Panel7 = Faixa(this, campos, "Panel7", 30, 0);
    Rotulo(this, Panel7, QStringLiteral("Pedido"), {8, 8, 40, 13});
    DBTextNumeroPedido = Texto(this, Panel7, "DBTextNumeroPedido", nullptr, "NUMERO_PEDIDO", {56, 6, 90, 17});
    txtSituacaoPedido = Texto(this, Panel7, "txtSituacaoPedido", nullptr, "SITUACAO_PED", {160, 4, 160, 22});
    txtSituacaoPedido->SetColor(RGBColor(30, 144, 255));
    txtSituacaoPedido->SetTransparent(false);
    txtSituacaoPedido->Font()->SetColor(clWhite);
    txtSituacaoPedido->Font()->SetStyle(TFontStyles() << fsBold);
    txtSituacaoPedido->SetAlignment(taCenter);

    Panel_Agente_Cliente = Faixa(this, campos, "Panel_Agente_Cliente", 26, 30);
    Rotulo(this, Panel_Agente_Cliente, QStringLiteral("Empresa"), {8, 6, 50, 13});
    DBTextEmpresa = Texto(this, Panel_Agente_Cliente, "DBTextEmpresa", nullptr, "RAZAO_SOCIAL", {62, 6, 190, 17});
    Rotulo(this, Panel_Agente_Cliente, QStringLiteral("Emissão"), {256, 6, 46, 13});
    DBEditDataEmissao = Campo(this, Panel_Agente_Cliente, "DBEditDataEmissao", nullptr, "DATA_EMISSAO", {304, 2, 80, 21});
    // The issue date is shown in an edit but cannot be typed over.
    DBEditDataEmissao->SetReadOnly(true);
    Rotulo(this, Panel_Agente_Cliente, S("Região"), {390, 6, 40, 13});
    DBTextRegiaoVenda = Texto(this, Panel_Agente_Cliente, "DBTextRegiaoVenda", nullptr, "REGIAO_VENDA", {432, 6, 120, 17});
    DBTextCriacao = Texto(this, Panel_Agente_Cliente, "DBTextCriacao", nullptr, "CRIACAO", {556, 6, 150, 17});

    Panel_EquipeVenda = Faixa(this, campos, "Panel_EquipeVenda", 26, 56);
    Rotulo(this, Panel_EquipeVenda, QStringLiteral("Equipe Venda"), {8, 6, 80, 13});
    dbEquipeVenda = Campo(this, Panel_EquipeVenda, "dbEquipeVenda", nullptr, "CODIGO_EQUIPE_VENDA", {96, 2, 80, 21});
    b_EquipeVenda = Busca(this, Panel_EquipeVenda, "b_EquipeVenda", {178, 2, 22, 21});
    Texto(this, Panel_EquipeVenda, "DBTextEquipeVenda", nullptr, "DESCRICAO_EQUIPE_VENDA", {206, 6, 300, 17});

    Panel_AgenteCliente = Faixa(this, campos, "Panel_AgenteCliente", 26, 82);
    Rotulo(this, Panel_AgenteCliente, QStringLiteral("Cliente"), {8, 6, 50, 13});
    DBEdit4 = Campo(this, Panel_AgenteCliente, "DBEdit4", nullptr, "CODIGO_ENTIDADE_CLIENTE", {96, 2, 70, 21});
    B_Cliente = Busca(this, Panel_AgenteCliente, "B_Cliente", {168, 2, 22, 21});
    Texto(this, Panel_AgenteCliente, "DBTextCliente", nullptr, "NOME_CLIENTE", {194, 6, 160, 17});
    Rotulo(this, Panel_AgenteCliente, QStringLiteral("Agente"), {360, 6, 40, 13});
    DBEdit1 = Campo(this, Panel_AgenteCliente, "DBEdit1", nullptr, "CODIGO_ENTIDADE_REPRESENTANTE", {404, 2, 70, 21});
    b_representante = Busca(this, Panel_AgenteCliente, "b_representante", {476, 2, 22, 21});
    Texto(this, Panel_AgenteCliente, "DBTextRepresentante", nullptr, "NOME_FANTASIA_REPRESENTANTE", {502, 6, 200, 17});

    Panel_Secao = Faixa(this, campos, "Panel_Secao", 26, 108);
    Rotulo(this, Panel_Secao, S("Seção"), {8, 6, 50, 13});
    DBEdit9 = Campo(this, Panel_Secao, "DBEdit9", nullptr, "ID_SECAO_COMERCIAL", {96, 2, 70, 21});
    b_secao = Busca(this, Panel_Secao, "b_secao", {168, 2, 22, 21});
    Texto(this, Panel_Secao, "DBTextSecao", nullptr, "DESCRICAO_SECAO_COMERCIAL", {194, 6, 300, 17});
    // A hidden row takes no space, and AjustaAlturaPaineis leaves it out of the header height.
    // FormShow hides it again on each show, so a later step has to make it visible when it is
    // wanted.
    Panel_Secao->SetVisible(false);

    // 104 is the height of the three rows stacked inside it: Panel4 with 52 and two optional rows
    // of 26 each.
    Panel_Categoria_Tabela_Condi_Esp = Faixa(this, campos, "Panel_Categoria_Tabela_Condi_Esp", 104, 134);
    gbConsultaSefaz = Make<TGroupBox>(this, Panel_Categoria_Tabela_Condi_Esp, QStringLiteral("gbConsultaSefaz"));
    gbConsultaSefaz->SetAlign(alRight);
    gbConsultaSefaz->SetWidth(180);
    gbConsultaSefaz->SetHeight(104);
    gbConsultaSefaz->SetCaption(QStringLiteral("Situação Cliente Sefaz"));
    Rotulo(this, gbConsultaSefaz, S("Situação"), {8, 18, 60, 13});
    // Kept in a variable of the derived type because SetPadrao does not exist on TDBText, which is
    // the type used for the other texts. No data source is set, so LigaFontes binds it to the
    // order row along with them.
    auto* situacaoSefaz = Make<TextoComPadrao>(this, gbConsultaSefaz, QStringLiteral("txtSituacaoConsultaSefaz"), {8, 32, 164, 26});
    situacaoSefaz->SetPadrao(QStringLiteral("CONSULTAR SINTEGRA"));
    situacaoSefaz->SetDataField(QStringLiteral("DESCRICAO_SITUACAO_SINTEGRA"));
    situacaoSefaz->SetWordWrap(true);
    txtSituacaoConsultaSefaz = situacaoSefaz;
    // Starts enabled; FormShow then enables it only when SITUACAO_SINTEGRA is "N".
    btnHabilitaPedido = Botao(this, gbConsultaSefaz, "btnHabilitaPedido", QStringLiteral("&Habilitar Pedido"), {8, 60, 130, 25});

    auto* linhas = Make<TPanel>(this, Panel_Categoria_Tabela_Condi_Esp, QStringLiteral("pnlCategoriaCampos"));
    linhas->SetAlign(alClient);
    linhas->SetBevelOuter(bvNone);
    linhas->SetCaption(QString());
    Panel4 = Faixa(this, linhas, "Panel4", 52, 0);
    Rotulo(this, Panel4, QStringLiteral("Categoria"), {8, 6, 60, 13});
    DBEdit3 = Campo(this, Panel4, "DBEdit3", nullptr, "SEQUENCIAL_CATEGORIA_PEDIDO", {96, 2, 70, 21});
    B_Categoria = Busca(this, Panel4, "B_Categoria", {168, 2, 22, 21});
    Texto(this, Panel4, "DBTextCategoria", nullptr, "DESCRICAO_CATEGORIA", {194, 6, 130, 17});
    Rotulo(this, Panel4, QStringLiteral("Tabela"), {330, 6, 40, 13});
    DBEdit5 = Campo(this, Panel4, "DBEdit5", nullptr, "NUMERO_TABELA", {376, 2, 60, 21});
    B_TabelaPreco = Busca(this, Panel4, "B_TabelaPreco", {438, 2, 22, 21});
    Texto(this, Panel4, "DBTextTabela", nullptr, "DESCRICAO_TABELA_PRECO", {464, 6, 110, 17});
    Rotulo(this, Panel4, S("Condição"), {8, 30, 60, 13});
    DBEdit6 = Campo(this, Panel4, "DBEdit6", nullptr, "CODIGO_CONDICAO_PAGAMENTO", {96, 26, 70, 21});
    B_CondicaoPagamento = Busca(this, Panel4, "B_CondicaoPagamento", {168, 26, 22, 21});
    Texto(this, Panel4, "DBTextCondicao", nullptr, "DESCRICAO_CONDICAO_PAGAMENTO", {194, 30, 130, 17});
    Rotulo(this, Panel4, S("Espécie"), {330, 30, 44, 13});
    DBEdit11 = Campo(this, Panel4, "DBEdit11", nullptr, "ID_ESPECIE_COBRANCA", {376, 26, 60, 21});
    B_EspeciePagamento = Busca(this, Panel4, "B_EspeciePagamento", {438, 26, 22, 21});
    Texto(this, Panel4, "DBTextEspecie", nullptr, "DESCRICAO_ESPECIE_COBRANCA", {464, 30, 110, 17});

    pnlNotaDevolucao = Faixa(this, linhas, "pnlNotaDevolucao", 26, 52);
    Rotulo(this, pnlNotaDevolucao, S("Chave Nota Devolução"), {8, 6, 120, 13});
    DBNotaDevolucao = Campo(this, pnlNotaDevolucao, "DBNotaDevolucao", nullptr, "NOTA_DEVOLUCAO", {134, 2, 80, 21});
    b_nota_dev = Busca(this, pnlNotaDevolucao, "b_nota_dev", {216, 2, 22, 21});
    DBtDev = Texto(this, pnlNotaDevolucao, "DBtDev", nullptr, "DESC_ENTRADA_DEV", {244, 6, 300, 17});
    // Shown by FormShow only for an order in edit that already has a NOTA_DEVOLUCAO.
    pnlNotaDevolucao->SetVisible(false);

    pnlDataEntrega = Faixa(this, linhas, "pnlDataEntrega", 26, 78);
    // This check box is not bound to data. FormShow ticks it when DATA_ENTREGA has a value, and
    // clicking it goes through HabilitaDataEntrega, so the box and the date have to be kept in
    // step by code.
    CheckBox1 = Make<TCheckBox>(this, pnlDataEntrega, QStringLiteral("CheckBox1"), {8, 4, 86, 17});
    CheckBox1->SetCaption(QStringLiteral("Data Entrega"));
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, pnlDataEntrega, QStringLiteral("AdrockDBDateTimeEdit1"), {96, 2, 90, 21});
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA_ENTREGA"));
    // Disabled at build; HabilitaDataEntrega is called on show and on each click of CheckBox1 to
    // bring it in line with the box.
    AdrockDBDateTimeEdit1->SetEnabled(false);
    CheckBox1->OnClick = Method(this, &TF_DigitacaoPedidoDetalhe::CheckBox1Click);
    AdrockDBDateTimeEdit1->OnEnter = Method(this, &TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter);
    AdrockDBDateTimeEdit1->OnExit = Method(this, &TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit);
    AdrockDBDateTimeEdit1->OnChange = Method(this, &TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange);
}

void TF_DigitacaoPedidoDetalhe::CriaRodape() {
    // The four remark boxes are aligned left inside this panel, so a hidden box closes up and the
    // others move over.
    pnObervacao = Make<TPanel>(this, this, QStringLiteral("pnObervacao"));
    pnObervacao->SetAlign(alBottom);
    pnObervacao->SetHeight(110);
    pnObervacao->SetBevelOuter(bvNone);
    pnObervacao->SetCaption(QString());
    DBMemoObservacaoPedido = Memo(this, pnObervacao, "gbObservacaoPedido", "DBMemoObservacaoPedido",
                                  QStringLiteral("Observação Pedido"), nullptr, "OBSERVACAO_PEDIDO", gbObservacaoPedido);
    DBMemoObservacaoCorpoNota = Memo(this, pnObervacao, "gbObservacaoCorpoNota", "DBMemoObservacaoCorpoNota",
                                     QStringLiteral("Observação Corpo Nota"), nullptr, "OBSERVACAO_CORPO_NOTA",
                                     gbObservacaoCorpoNota);
    DBMemoObservacaoExpedicao = Memo(this, pnObervacao, "gbObservacaoExpedicao", "DBMemoObservacaoExpedicao",
                                     S("Observação Expedição"), nullptr, "OBSERVACAO", gbObservacaoExpedicao);
    DBMemoObservacaoFaturamento = Memo(this, pnObervacao, "gbObservacaoFaturamento", "DBMemoObservacaoFaturamento",
                                       QStringLiteral("Observação Faturamento"), nullptr, "OBSERVACAO_NOTA",
                                       gbObservacaoFaturamento);
    for (TGroupBox* g : {gbObservacaoPedido, gbObservacaoCorpoNota, gbObservacaoExpedicao, gbObservacaoFaturamento})
        g->SetCaption(g->Caption().replace(QStringLiteral("Observação"), S("Observação")));
}

void TF_DigitacaoPedidoDetalhe::CriaAbas() {
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    // The handler reloads the contents of two tabs, network distribution and commission, when they
    // become active; the other tabs rely on data opened elsewhere.
    PageControl1->OnChange = Method(this, &TF_DigitacaoPedidoDetalhe::PageControl1Change);

    Tab_Produto = Aba(this, PageControl1, "Tab_Produto", QStringLiteral("&Produtos"));
    auto* topo = Faixa(this, Tab_Produto, "pnlTopoProdutos", 56);
    Rotulo(this, topo, QStringLiteral("Previsão Embarque"), {8, 8, 100, 13});
    DBEditDataEmbarque = Campo(this, topo, "DBEditDataEmbarque", nullptr, "DATA_EMBARQUE", {8, 24, 90, 21});
    gbQtdeNegociadaMixProduto = Make<TGroupBox>(this, topo, QStringLiteral("gbQtdeNegociadaMixProduto"), {110, 2, 420, 50});
    gbQtdeNegociadaMixProduto->SetCaption(QStringLiteral("Quantidade Negociada Por Pedido (Mix de Produtos)"));
    edtQuantidadePrevista =
        Campo(this, gbQtdeNegociadaMixProduto, "edtQuantidadePrevista", nullptr, "QUANTIDADE_PREVISTA", {8, 20, 90, 21});
    DBTextRestanteMix =
        Texto(this, gbQtdeNegociadaMixProduto, "DBTextRestanteMix", nullptr, "RESTANTE_MIX_PRODUTO", {110, 24, 90, 17});
    btnCalcular = Botao(this, gbQtdeNegociadaMixProduto, "btnCalcular", QStringLiteral("Calcular"), {300, 18, 100, 25});
    btnCalcular->SetVisible(false);
    gbQtdeNegociadaMixProduto->SetVisible(false);
    ckbDistribuicaoRede = Make<TDBCheckBox>(this, topo, QStringLiteral("ckbDistribuicaoRede"), {540, 22, 130, 17});
    ckbDistribuicaoRede->SetCaption(S("Distribuição Rede"));
    ckbDistribuicaoRede->SetDataField(QStringLiteral("DISTRIBUICAO_REDE"));
    // The field holds the text 1 or 0, so these two strings have to match what is stored, not a
    // true or false value.
    ckbDistribuicaoRede->SetValueChecked(QStringLiteral("1"));
    ckbDistribuicaoRede->SetValueUnchecked(QStringLiteral("0"));

    // The panel is reachable both as the local `botoes` and as the member Panel2.
    auto* botoes = Panel2 = Make<TPanel>(this, Tab_Produto, QStringLiteral("Panel2"));
    botoes->SetAlign(alRight);
    botoes->SetWidth(150);
    botoes->SetBevelOuter(bvNone);
    botoes->SetCaption(QString());
    B_Adiciona = Botao(this, botoes, "B_Adiciona", QStringLiteral("Inclui Itens Pedido"), {8, 4, 134, 25});
    B_Altera = Botao(this, botoes, "B_Altera", QStringLiteral("Altera Itens Pedido"), {8, 32, 134, 25});
    B_Exclui = Botao(this, botoes, "B_Exclui", QStringLiteral("Exclui Itens Pedido"), {8, 60, 134, 25});
    btnLiberarPrecoVenda = Botao(this, botoes, "btnLiberarPrecoVenda", S("Liberar Preço de Venda"), {8, 88, 134, 25});
    btnCortarProdutoPedido = Botao(this, botoes, "btnCortarProdutoPedido", QStringLiteral("Cortar Produto do Pedido"), {8, 116, 134, 25});
    btnListaCortesProdutos = Botao(this, botoes, "btnListaCortesProdutos", QStringLiteral("Lista de Cortes de Produtos"), {8, 144, 134, 25});
    // Hidden until FormShow decides: the two cut buttons follow CORTE_AUTOMATICO_PEDIDO and the
    // price button follows the permission PERMITE_LIBERAR_PRECO_VENDA.
    for (TButton* b : {btnListaCortesProdutos, btnCortarProdutoPedido, btnLiberarPrecoVenda}) b->SetVisible(false);
    // The box starts at 88 and is 80 high, so it covers the strip from 88 to 168 where the three
    // buttons above also sit (tops 88, 116 and 144). Moving either group means checking the other.
    gbAdicionaItensBO = Make<TGroupBox>(this, botoes, QStringLiteral("gbAdicionaItensBO"), {4, 88, 142, 80});
    gbAdicionaItensBO->SetCaption(QStringLiteral("Boletim"));
    b_Composicao = Botao(this, gbAdicionaItensBO, "b_Composicao", S("Composição"), {6, 18, 130, 25});
    B_AdicionaItens = Botao(this, gbAdicionaItensBO, "B_AdicionaItens", QStringLiteral("Adiciona Itens"), {6, 48, 130, 25});
    Rotulo(this, botoes, QStringLiteral("Peso do Pedido"), {8, 174, 134, 13});
    // The weight text gets its own source right away. LigaFontes skips controls that already have
    // one, so the text stays on Q_Peso and is not attached to the order row.
    DSQ_Peso = Make<TDataSource>(this, QStringLiteral("DSQ_Peso"));
    DSQ_Peso->SetDataSet(Q_Peso);
    DBTextPeso = Texto(this, botoes, "DBTextPeso", DSQ_Peso, "PESO_BRUTO", {8, 190, 134, 17});
    DBTextPeso->SetAlignment(taRightJustify);
    pnlMensagemGrid = Make<TPanel>(this, Tab_Produto, QStringLiteral("pnlMensagemGrid"));
    pnlMensagemGrid->SetAlign(alBottom);
    pnlMensagemGrid->SetHeight(20);
    pnlMensagemGrid->SetBevelOuter(bvNone);
    pnlMensagemGrid->SetCaption(S("* Preço unitário venda menor que o preço mínimo permitido"));
    pnlMensagemGrid->Font()->SetColor(clRed);
    // A legend for the grid, kept hidden here; nothing in this method decides when prices fall
    // below the minimum.
    pnlMensagemGrid->SetVisible(false);

    cxGridItensView = Grade(this, Tab_Produto, "cxGridItens", "cxGridItensDBTV", DS_Item_Pedido, cxGridItens);
    cxGridItensView->OptionsView()->SetFooter(true);
    {
        auto* v = cxGridItensView;
        // Returns the column it received, so creating and formatting can be nested in one
        // expression. The format affects the display only, not the stored number.
        auto formato = [](TcxGridColumn* c, const char* f) {
            c->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QString::fromLatin1(f));
            return c;
        };
        // Adds a footer total for `campo` under `coluna`. The field is summed by name,
        // independently of the display format, so a column rounded on screen can show a total that
        // differs from the sum of the visible figures.
        auto soma = [v](const char* campo, TcxGridColumn* coluna, const char* f) {
            auto* s = v->DataController()->Summary()->FooterSummaryItems()->Add();
            s->SetFieldName(QString::fromLatin1(campo));
            s->SetColumn(coluna);
            s->SetKind(skSum);
            s->SetFormat(QString::fromLatin1(f));
        };
        // Makes a column that carries the data but is never offered to the user by default: its
        // name is the view's prefix plus the field, and the raw field name serves as caption.
        auto oculta = [v](const char* campo) {
            Coluna(v, QStringLiteral("cxGridItensDBTV") + QString::fromLatin1(campo), campo, QString::fromLatin1(campo), 60)
                ->SetVisible(false);
        };
        Coluna(v, QStringLiteral("cxGridItensDBTVCODIGO_PRODUTO"), "CODIGO_PRODUTO", QStringLiteral("Produto"), 60);
        Coluna(v, QStringLiteral("cxGridItensDBTVNOME"), "NOME", S("Descrição"), 200);
        Coluna(v, QStringLiteral("cxGridItensDBTVDATA_VALIDADE"), "DATA_VALIDADE", QStringLiteral("Validade"), 70);
        // The component is named after UNIDADES_VENDIDAS but shows QUANTIDADE_ITEM_FATOR. This is
        // the column FormShow makes visible when VARIACAO_UNIDADE_VENDIDA is above zero.
        cxGridItensQUANTIDADE_ITEM_FATOR =
            Coluna(v, QStringLiteral("cxGridItensDBTVUNIDADES_VENDIDAS"), "QUANTIDADE_ITEM_FATOR", S("Nº Itens"), 60);
        cxGridItensQUANTIDADE_ITEM_FATOR->SetVisible(false);
        soma("QUANTIDADE_ITEM_FATOR", cxGridItensQUANTIDADE_ITEM_FATOR, ",##0");
        auto* quantidade = formato(Coluna(v, QStringLiteral("cxGridItensDBTVQUANTIDADE_ITEM"), "QUANTIDADE_ITEM",
                                          QStringLiteral("Quantidade"), 70), "###,##0.#");
        soma("QUANTIDADE_ITEM", quantidade, "###,##0");
        auto* peso = formato(Coluna(v, QStringLiteral("cxGridItensDBTVPESO_ITEM"), "PESO_ITEM", QStringLiteral("Peso"), 80),
                             "###,###0.000");
        soma("PESO_ITEM", peso, "###,##0.000");
        Coluna(v, QStringLiteral("cxGridItensDBTVTIPO_UNIDADE_MEDIDA"), "TIPO_UNIDADE_MEDIDA", QStringLiteral("Und"), 36);
        cxGridItensVALOR_UNITARIO = formato(
            Coluna(v, QStringLiteral("cxGridItensDBTVVALOR_UNITARIO"), "VALOR_UNITARIO", S("Unitário"), 80), "###,##0.0000");
        cxGridItensPRECO_MINIMO = Coluna(v, QStringLiteral("cxGridItensDBTVPRECO_MINIMO"), "PRECO_MINIMO", S("Preço Mínimo"), 80);
        cxGridItensPRECO_MINIMO->SetVisible(false);
        cxGridItensPRECO_MINIMO->Properties()->SetAlignment(taRightJustify);
        auto* total = formato(Coluna(v, QStringLiteral("cxGridItensDBTVVALOR_TOTAL"), "VALOR_TOTAL", QStringLiteral("Total"), 90),
                              "#,###,###,##0.00");
        soma("VALOR_TOTAL", total, "###,##0.00");
        auto* original = formato(Coluna(v, QStringLiteral("cxGridItensDBTVQUANTIDADE_ORIGINAL"), "QUANTIDADE_ORIGINAL",
                                        QStringLiteral("Qtde Original"), 80), "###,##0.000");
        soma("QUANTIDADE_ORIGINAL", original, "###,##0.000");
        cxGridItensQUANTIDADE_EXPEDIDO =
            Coluna(v, QStringLiteral("cxGridItensDBTVQUANTIDADE_EXPEDIDO"), "QUANTIDADE_EXPEDIDO", QStringLiteral("Unidade"), 60);
        for (const char* c : {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "TOTAL_QUANTIDADE_ITEM", "SEQUENCIAL_LINHA"}) oculta(c);
        // A second column on QUANTIDADE_ITEM_FATOR, hidden and with its own footer total. Two
        // columns share the field, so a lookup by field name does not tell them apart; use the
        // member for the visible one.
        auto* fator = Coluna(v, QStringLiteral("cxGridItensDBTVQUANTIDADE_ITEM_FATOR"), "QUANTIDADE_ITEM_FATOR",
                             QStringLiteral("QUANTIDADE_ITEM_FATOR"), 60);
        fator->SetVisible(false);
        soma("QUANTIDADE_ITEM_FATOR", fator, "###,##0");
        for (const char* c : {"ID_CAMPANHA_FIFO", "SEQUENCIAL_TABELA_PRECO"}) oculta(c);
        // These two columns are shown only when MULTI_TABELA_APP_PEDIDO is 1.
        cxGridItensNUMERO_TABELA = Coluna(v, QStringLiteral("cxGridItensDBTVNUMERO_TABELA"), "NUMERO_TABELA", S("Código"), 50);
        cxGridItensDESCRICAO_TABELA =
            Coluna(v, QStringLiteral("cxGridItensDBTVDESCRICAO_TABELA"), "DESCRICAO_TABELA", S("Tabela de Preço"), 120);
    }

    TabSheet1 = Aba(this, PageControl1, "TabSheet1", QStringLiteral("&Descontos"));

    Tab_LocalEntrega = Aba(this, PageControl1, "Tab_LocalEntrega", QStringLiteral("&Entrega"));
    TabFretes = Aba(this, PageControl1, "TabFretes", QStringLiteral("&Fretes"));
    Tab_Exp = Aba(this, PageControl1, "Tab_Exp", S("E&xportação"));
    Rotulo(this, Tab_Exp, QStringLiteral("Porto"), {8, 8, 60, 13});
    DBEdit14 = Campo(this, Tab_Exp, "DBEdit14", nullptr, "SEQUENCIAL_PORTO", {8, 24, 80, 21});
    b_porto = Busca(this, Tab_Exp, "b_porto", {90, 24, 22, 21});
    Texto(this, Tab_Exp, "DBTextPorto", nullptr, "DESCRICAO_PORTO", {118, 28, 300, 17});
    tabRemessaContaOrdem = Aba(this, PageControl1, "tabRemessaContaOrdem", QStringLiteral("Remessa por Conta e Ordem"));
    Rotulo(this, tabRemessaContaOrdem, QStringLiteral("Cliente Remessa"), {8, 8, 100, 13});
    DBEdit15 = Campo(this, tabRemessaContaOrdem, "DBEdit15", nullptr, "CODIGO_CLIENTE_REMESSA", {8, 24, 80, 21});
    SpeedButton4 = Busca(this, tabRemessaContaOrdem, "SpeedButton4", {90, 24, 22, 21});
    Texto(this, tabRemessaContaOrdem, "DBTextClienteRemessa", nullptr, "RAZAO_CLIENTE_REMESSA", {118, 28, 260, 17});
    tabRemessaContaOrdemPanelSituacaoSEFAZ =
        Make<TPanel>(this, tabRemessaContaOrdem, QStringLiteral("tabRemessaContaOrdemPanelSituacaoSEFAZ"), {384, 20, 260, 28});
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetCaption(QString());
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetColor(clRed);
    lblSituacaoSefazRemessa = Rotulo(this, tabRemessaContaOrdemPanelSituacaoSEFAZ, QStringLiteral("NEGATIVADO - INATIVO NA SEFAZ"),
                                     {8, 7, 244, 13});
    lblSituacaoSefazRemessa->Font()->SetColor(clWhite);
    lblSituacaoSefazRemessa->Font()->SetStyle(TFontStyles() << fsBold);
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
    tabDistribuicaoRede = Aba(this, PageControl1, "tabDistribuicaoRede", S("Distribuição Rede"));
    btnDestinos = Botao(this, tabDistribuicaoRede, "btnDestinos", QStringLiteral("Destinos"), {8, 8, 100, 25});
    tabComissao = Aba(this, PageControl1, "tabComissao", S("Comissão"));
    cxGridComissaoView = Grade(this, tabComissao, "cxGridComissao", "cxGridComissaoDBTV", DS_ItemComissao, cxGridComissao);
    cxGridComissaoView->OptionsView()->SetFooter(true);
    {
        auto* v = cxGridComissaoView;
        Coluna(v, QStringLiteral("cxGridComissaoDATA_CRIACAO"), "DATA_CRIACAO", S("Data Criação"), 90);
        Coluna(v, QStringLiteral("cxGridComissaoDATA_LIBERACAO"), "DATA_LIBERACAO", S("Data Liberação"), 90);
        Coluna(v, QStringLiteral("cxGridComissaoNOME"), "NOME", S("Espécie"), 120);
        Coluna(v, QStringLiteral("cxGridComissaoOPERACAO"), "OPERACAO", S("Operação"), 60);
        Coluna(v, QStringLiteral("cxGridComissaoDOCUMENTO"), "DOCUMENTO", QStringLiteral("Documento"), 80);
        Coluna(v, QStringLiteral("cxGridComissaoSEQUENCIAL_TITULO_LIBERACAO"), "SEQUENCIAL_TITULO_LIBERACAO",
               S("Título Liberação"), 90);
        Coluna(v, QStringLiteral("cxGridComissaoVALOR_BASE"), "VALOR_BASE", QStringLiteral("Valor Base"), 80);
        Coluna(v, QStringLiteral("cxGridComissaoALIQUOTA_COMISSAO"), "ALIQUOTA_COMISSAO", QStringLiteral("Aliquota (%)"), 80);
        Coluna(v, QStringLiteral("cxGridComissaoVALOR_COMISSAO"), "VALOR_COMISSAO", S("Valor Comissão"), 90);
        // The footer sits under VALOR_COMISSAO but reads VALOR_COMISSAO_TOTAL, and takes the
        // maximum instead of a sum. If three rows each carry 150.00 in that field, the footer
        // shows 150.00, where a sum would give 450.00.
        auto* s = v->DataController()->Summary()->FooterSummaryItems()->Add();
        s->SetFieldName(QStringLiteral("VALOR_COMISSAO_TOTAL"));
        s->SetColumn(v->GetColumnByFieldName(QStringLiteral("VALOR_COMISSAO")));
        s->SetKind(skMax);
        s->SetFormat(QStringLiteral("###,##0.00"));
    }
    PageControl1->SetActivePage(Tab_Produto);

    PopupMenu5 = new TPopupMenu(this);
    PopupMenu5->SetName(QStringLiteral("PopupMenu5"));
    // The last argument is the shortcut, and 0 means none. Items whose caption is "-" are drawn as
    // separator lines.
    Adiciona2 = NovoItemMenu(this, PopupMenu5, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), VK_INSERT);
    Modifica2 = NovoItemMenu(this, PopupMenu5, QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), scCtrl | VK_RETURN);
    Exclui2 = NovoItemMenu(this, PopupMenu5, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    N2 = NovoItemMenu(this, PopupMenu5, QStringLiteral("N2"), QStringLiteral("-"), 0);
    ListadeCortesdeProdutos1 =
        NovoItemMenu(this, PopupMenu5, QStringLiteral("ListadeCortesdeProdutos1"), QStringLiteral("Lista de Cortes de Produtos"), 0);
    CortarProduto1 = NovoItemMenu(this, PopupMenu5, QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"), 0);
    N3 = NovoItemMenu(this, PopupMenu5, QStringLiteral("N3"), QStringLiteral("-"), 0);
    IncluirProdutodoBoletimOcorrncia1 = NovoItemMenu(this, PopupMenu5, QStringLiteral("IncluirProdutodoBoletimOcorrncia1"),
                                                     S("Incluir Produto do Boletim Ocorrência"), 0);
    IncluirProdutoComposio1 =
        NovoItemMenu(this, PopupMenu5, QStringLiteral("IncluirProdutoComposio1"), S("Incluir Produto Composição"), 0);
    cxGridItens->SetPopupMenu(PopupMenu5);
}

// For code that cannot go on without the list: it throws when the list form is gone, so callers
// need no null check. Origem and GravaObservacoesPedido test the global instead and carry on
// without it.
TF_DigitacaoPedido& TF_DigitacaoPedidoDetalhe::Lista() const {
    if (!F_DigitacaoPedido) throw Exception(QStringLiteral("A lista de pedidos não está aberta."));
    return *F_DigitacaoPedido;
}

// Returns an empty string when the list is gone, which matches none of the codes compared in this
// class ("BO", "CA", "CO"), so those branches are simply skipped.
QString TF_DigitacaoPedidoDetalhe::Origem() const { return F_DigitacaoPedido ? F_DigitacaoPedido->origem : QString(); }

TDataSet* TF_DigitacaoPedidoDetalhe::Pedido() const { return MainTable; }

// True while the order row has changes that could be posted or cancelled; false with no table at
// all.
bool TF_DigitacaoPedidoDetalhe::PedidoEditando() const {
    return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Reads a numeric field of the order by name and gives 0 when there is no table or no such field,
// so a caller cannot tell a missing field from a stored zero.
double TF_DigitacaoPedidoDetalhe::NumeroPedido(const char* campo) const {
    TField* f = MainTable ? MainTable->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

void TF_DigitacaoPedidoDetalhe::FormCreate(TObject* Sender) {
    FEdicaoDoRomaneio = false;
    v_gerado_automatico_ordem_transferencia = false;
    TF_DetailGrid5::FormCreate(Sender);
    promocional_ate = especial_ate = financeiro_ate = 0;
    // Cleared before the creation, so if CreateForm throws, the global does not keep pointing to
    // an earlier form.
    F_LiberacaoPreco = nullptr;
    F_LiberacaoPreco = CreateForm<TF_LiberacaoPreco>(this);
}

void TF_DigitacaoPedidoDetalhe::FormDestroy(TObject*) {
    // The global is emptied before the form is freed, so code that runs during its destruction
    // finds null and not a half-destroyed object.
    TF_LiberacaoPreco* liberacao = F_LiberacaoPreco;
    F_LiberacaoPreco = nullptr;
    if (liberacao) liberacao->Free();
}

namespace {

// Binds every data-aware control of the form that has no source yet to the
// list's order row, and the remarks to the list's remarks.
void LigaFontes(TComponent* form, TDataSource* pedido, TDataSource* observacoes, TDataSource* empresa,
                std::initializer_list<TComponent*> memos, TComponent* textoEmpresa) {
    // Walks the components owned by the form, which is why the helpers pass the form as owner even
    // when the parent is a panel or a tab. A control owned by something else would not be bound.
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* c = form->Components(i);
        auto* f = dynamic_cast<FieldDataControl*>(c);
        // Skipping controls that have a source keeps the weight text on its own query and makes a
        // repeated show harmless, since everything bound the first time is left as it is.
        if (!f || f->DataSource()) continue;
        bool memo = false;
        for (TComponent* m : memos) memo = memo || m == c;
        // The company text goes to the company source, the listed memos to the remarks source, and
        // the remaining controls to the order row. A new remarks memo has to be added to the list
        // in FormShow, or it will look for its field in the order.
        f->SetDataSource(c == textoEmpresa ? empresa : memo ? observacoes : pedido);
    }
}

} // namespace

// Prepares the whole screen for the order now current in the list. The numbered steps depend on
// their order: binding comes first because later steps read edit texts, items are opened before
// the buttons are decided from them, and several late steps override what earlier ones enabled.
void TF_DigitacaoPedidoDetalhe::FormShow(TObject* Sender) {
    TF_DigitacaoPedido& lista = Lista();
    TQuery* m = MainTable;
    TQuery* par = lista.Q_Parametros;
    // Gives null when the parameter query is closed or lacks the field. PI turns that into 0, so
    // options tested with `!= 0` or `== 1` count as switched off when the parameter cannot be
    // read.
    auto P = [&](const char* c) -> TField* { return par->Active() ? par->FindField(QString::fromLatin1(c)) : nullptr; };
    auto PI = [&](const char* c) { TField* f = P(c); return f ? f->AsInteger() : 0; };
    // F, FS and FN read the order row and tolerate a missing field, returning null, an empty
    // string and 0. Nulo treats a field that does not exist the same as one that is null.
    auto F = [&](const char* c) -> TField* { return m->FindField(QString::fromLatin1(c)); };
    auto FS = [&](const char* c) { TField* f = F(c); return f ? f->AsString() : QString(); };
    auto FN = [&](const char* c) { TField* f = F(c); return f ? f->AsFloat() : 0.0; };
    auto Nulo = [&](const char* c) { TField* f = F(c); return !f || f->IsNull(); };
    // The state is read once, ahead of the base FormShow. With the row merely being browsed both
    // flags are false, so neither the edit nor the insert branches below run.
    const bool inserindo = m->State() == dsInsert;
    const bool editando = m->State() == dsEdit;

    // Has to come before the steps that read DBEdit4's text, such as the client lookup in step 8;
    // without a source that edit has no order data to show.
    LigaFontes(this, lista.DS_MainTable, lista.DS_Observacoes, lista.DsQ_Empresa,
               {DBMemoObservacaoPedido, DBMemoObservacaoCorpoNota, DBMemoObservacaoExpedicao, DBMemoObservacaoFaturamento},
               DBTextEmpresa);
    // 1.
    TF_DetailGrid5::FormShow(Sender);
    // The remarks live in a query separate from the order row, so they need a post of their own
    // when the order is committed. The argument tells whether the commit is a deletion.
    OnCommit = [this](bool e) { GravaObservacoesPedido(e); };
    // 2.
    const bool multiTabela = BuscaConfiguracao(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
    cxGridItensNUMERO_TABELA->SetVisible(multiTabela);
    cxGridItensDESCRICAO_TABELA->SetVisible(multiTabela);
    // With the two price table columns showing, automatic width is turned off so that columns keep
    // their set widths and the grid scrolls instead of squeezing them.
    cxGridItensView->OptionsView()->SetColumnAutoWidth(!multiTabela);
    // 3.
    Q_Credito_Cliente->SQL().SetText(Q_CreditoCliente->SQL().Text());
    // 4.
    lista.AbreObservacoes();
    // Puts the remarks row in edit state at once; GravaObservacoesPedido later posts it only if it
    // is still in edit or insert state.
    lista.Q_Observacoes->Edit();
    // 5.-7.
    ValidaIndiceDolar();
    vExigeInfPedidoCompraXML = 0;
    vExigeInfQtdeAuxiliar = 0;
    GravandoPedido = false;
    // A closed order (FECHADO = 1) may leave the screen as long as this stays true;
    // ValidaPedidoCliente sets it to false when the client's order number is missing.
    permiteFechar = true;
    exibeMensagem = true;
    // Type "P" and type "I" read the same field, so at most one of the two flags can be true, and
    // both need VARIACAO_UNIDADE_VENDIDA to be exactly 1. Step 37 shows its columns for anything
    // above 0, so a value of 2 gives the columns but neither flag.
    lista.vExibirQtdeNegociadaMixProduto = FS("TIPO_QTDE_NEGOCIADA") == QStringLiteral("P") && FN("VARIACAO_UNIDADE_VENDIDA") == 1;
    lista.vQtdeNegociadaPorItem = FS("TIPO_QTDE_NEGOCIADA") == QStringLiteral("I") && FN("VARIACAO_UNIDADE_VENDIDA") == 1;
    // 8.
    if (!inserindo) {
        // A query with no owner on the stack: it is destroyed at the end of the block, not with
        // the form.
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(sq::kClientePorEntidade));
        // An empty or non-numeric text converts to 0. If no client matches, vUf_Cliente becomes
        // empty and the export tab is hidden, since it is shown only for state "EX".
        q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(DBEdit4->Text().trimmed().toDouble());
        q.Open();
        vUf_Cliente = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("UF"))->AsString();
        Tab_Exp->SetTabVisible(vUf_Cliente == QStringLiteral("EX"));
    }
    // 9.-11.
    ConfiguraAbasCategoria();
    if (PI("ALTERA_COMISSAO_ITEM_PEDIDO") != 0) UpdQ_Item_Pedido->ModifySQL().SetText(Q_UpdateItemPedido->SQL().Text());
    // One parameter governs both ways to reach the cut functions, the buttons and the popup menu
    // items; they need to be switched together.
    const bool corte = PI("CORTE_AUTOMATICO_PEDIDO") != 0;
    btnListaCortesProdutos->SetEnabled(corte);
    btnCortarProdutoPedido->SetEnabled(corte);
    btnListaCortesProdutos->SetVisible(corte);
    btnCortarProdutoPedido->SetVisible(corte);
    ListadeCortesdeProdutos1->SetVisible(corte);
    CortarProduto1->SetVisible(corte);
    // 12.
    const int corpo = PI("PED_EXIBIR_OBS_CORPO"), faturamento = PI("PED_EXIBIR_OBS_FATURAMENTO");
    gbObservacaoCorpoNota->SetVisible(corpo == 1);
    gbObservacaoFaturamento->SetVisible(faturamento == 1);
    // The two constant shares are the order and expedition boxes, and each optional box adds one.
    // With both options at 1 and a panel 1016 wide, the divisor is 4 and each box gets 254; with
    // both at 0 it is 508. Integer division may leave a few pixels free at the right.
    const int largura = pnObervacao->Width() / (corpo + faturamento + 2);
    for (TGroupBox* g : {gbObservacaoPedido, gbObservacaoCorpoNota, gbObservacaoExpedicao, gbObservacaoFaturamento})
        g->SetWidth(largura);
    // 13.-14.
    const double empresa = FN("CODIGO_EMPRESA");
    vFiltroCategoriaVenda =
        BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                        QStringLiteral("CODIGO_EMPRESA"), Variant(empresa))
            .toInt();
    vFiltro_digitacao_pedido =
        BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                        QStringLiteral("CODIGO_EMPRESA"), Variant(empresa))
            .toString();
    // In this mode the team row is shown, gets the first focus, and restricts who may change the
    // representative in step 28.
    const bool porEquipe = vFiltro_digitacao_pedido == QStringLiteral("E");
    Panel_EquipeVenda->SetVisible(porEquipe);
    FirstTabField = porEquipe ? static_cast<TWinControl*>(dbEquipeVenda) : DBEdit1;
    // 15.-17.
    limite_itens_pedido = BuscaConfiguracao(QStringLiteral("limite_itens_pedido")).toInt();
    pnlNumeroReservado->SetVisible(false);
    vUtilizaLimiteCreditoRpl = P("UTILIZA_LIMITE_CREDITO_RPL") ? P("UTILIZA_LIMITE_CREDITO_RPL")->Value() : Variant();
    // Keeps the client code as it stood when the screen was shown, before the user can change it.
    vcodClienteAntigo = FN("CODIGO_ENTIDADE_CLIENTE");
    v_UF_Cliente = FS("CLIENTE_UF");
    pnlOrdem->SetVisible(!lista.vGerarRomaneioPedido);
    // Fields start as not yet validated on each show, so a result from the previous order is not
    // carried over. The two set to true just below start as accepted; FormShow takes
    // NotaDevolucao_Ok back to false in step 33 when an edited order has a return note.
    modifica_item = Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK =
        EspeciePagamento_OK = Secao_OK = false;
    NotaDevolucao_Ok = QuantidadePrevista_OK = true;
    // With the layout parameter unreadable PI gives 0, so the date counts as accepted.
    DataEntrega_OK = PI("LAYOUT_EXPORTACAO_DADOS") != 3;
    // 18.
    const bool categoria = FS("SITUACAO") != QStringLiteral("F") && Nulo("SEQUENCIAL_PEDIDO_ORIGEM");
    DBEdit3->SetEnabled(categoria);
    B_Categoria->SetEnabled(categoria);
    DBEdit3->SetColor(categoria ? clWindow : clMenu);
    Panel_Secao->SetVisible(false);
    // 19.
    if (editando) {
        // Steps that need an existing order run only in edit state; an insert has no saved data to
        // load, so it just hides the discounts and remittance tabs.
        Visualiza_Descontos();
        vExigeInfQtdeAuxiliar = static_cast<int>(FN("INFORMAR_QTDE_AUX_MOV_ESTOQUE"));
        ConfiguraNumeracaoReservada();
        Q_Cliente->Close();
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(FN("CODIGO_ENTIDADE_CLIENTE"));
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        Q_Cliente->Open();
        // An empty client result is handled like any type other than "D": the label says the limit
        // is per order.
        Label20->SetCaption(!Q_Cliente->IsEmpty() &&
                                    Q_Cliente->FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO"))->AsString() == QStringLiteral("D")
                                ? QStringLiteral("Limite p/ Dia")
                                : QStringLiteral("Limite p/ Pedido"));
        ConfiguraPainelCreditoRede();
    } else if (inserindo) {
        TabSheet1->SetTabVisible(false);
        tabRemessaContaOrdem->SetTabVisible(false);
    }
    // 20.
    if (Nulo("SEQUENCIAL_LOCAL_ENTREGA")) {
        AbreLocalEntrega(Variant(0), 0);
        // The flag surrounds the SetChecked call to mark the change as made by code and not by the
        // user. It has to be lowered right afterwards, or later clicks would be taken for code
        // changes too.
        ajustandoLocal_ = true;
        check_enderecoprincipal->SetChecked(true);
        ajustandoLocal_ = false;
    } else {
        AbreLocalEntrega(Variant(0), 1);
        ajustandoLocal_ = true;
        check_outro->SetChecked(true);
        ajustandoLocal_ = false;
    }
    // The first test comes first on purpose: with no delivery place found, the lookup's key value
    // is not consulted.
    RotulosLocal(Q_LocalEntrega->IsEmpty() || VarIsNull(DBLookupComboBox2->KeyValue()));
    // 21.-22.
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaCreditoCliente();
    // The query is closed first because new parameter values take effect only when it is opened
    // again. Steps 27 and 32 read these items, so the open cannot be moved below them.
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("V_INDICE_DOLAR")).SetAsFloat(0);
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(FN("SEQUENCIAL_PEDIDO"));
    Q_Item_Pedido->Open();
    Q_Peso->Close();
    Q_Peso->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(FN("SEQUENCIAL_PEDIDO"));
    Q_Peso->Open();
    sair = false;
    // 23.
    if (editando) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(sq::kEspeciesPermitidas));
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(FN("CODIGO_CLIENTE"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(FN("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        q.Open();
        // Stored as 1 when at least one permitted payment kind was counted for this client and
        // condition, otherwise 0. It is refreshed only in edit state.
        especie_pagamento_cliente = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger() > 0 ? 1 : 0;
    }
    // 24.-25.
    CheckBox1->SetChecked(!Nulo("DATA_ENTREGA"));
    // Called explicitly so that the date edit is right even if the box already had the wanted
    // state and setting it changed nothing.
    HabilitaDataEntrega();
    btnHabilitaPedido->SetEnabled(FS("SITUACAO_SINTEGRA") == QStringLiteral("N"));
    // 26.
    chkCobrarFrete->SetVisible(false);
    lblValorFrete->SetVisible(false);
    edtValorFrete->SetVisible(false);
    TQuery funcionario(nullptr);
    funcionario.SetDatabaseName(QStringLiteral("Data_Base"));
    funcionario.SQL().SetText(S(sq::kFuncionario));
    // This result stays open until the method ends because step 37 reads
    // PERMITE_LIBERAR_PRECO_VENDA from the same row.
    funcionario.Open();
    if (PI("UTILIZA_FRETE_PEDIDO") == 1 && !funcionario.IsEmpty() &&
        funcionario.FieldByName(QStringLiteral("VISUALIZA_FRETE_PEDIDO"))->AsInteger() == 1) {
        chkCobrarFrete->SetVisible(true);
        lblValorFrete->SetVisible(true);
        edtValorFrete->SetVisible(true);
    }
    // 27.
    if (BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QStringLiteral("METODO_C")) {
        const QString origem = Origem();
        const bool faturado = FS("SITUACAO_PED") == QStringLiteral("Faturado");
        const bool refaturado = FN("PEDIDO_REFATURADO") == 1;
        // Looks at one item, the row the query stands on after being opened, not at the whole
        // list. An order without items counts as not shipped.
        const bool itemExpedido = !Q_Item_Pedido->IsEmpty() && Q_Item_Pedido->FieldByName(QStringLiteral("EXPEDIDO"))->AsFloat() > 0;
        // Takes the wanted state of the add, change and delete buttons in that order. Passing
        // B_Altera->Enabled() as the second value leaves that button as it is.
        auto botoes = [&](bool adiciona, bool altera, bool exclui) {
            B_Adiciona->SetEnabled(adiciona);
            B_Altera->SetEnabled(altera);
            B_Exclui->SetEnabled(exclui);
        };
        // Examples for setting "R": origin "BO" and not invoiced gives change and delete but no
        // add. Origin "CA" with no seal number and EXPEDIDO at 0 gives all three, while EXPEDIDO
        // at 2 locks delete. When no case applies, add and delete are off.
        if (BuscaConfiguracao(QStringLiteral("forma_faturamento")).toString() == QStringLiteral("R")) {
            if (origem == QStringLiteral("BO") && !faturado) botoes(false, true, true);
            else if ((Nulo("NUMERO_LACRE") && origem == QStringLiteral("CA")) ||
                     (FN("MODO_EMBARQUE") > 0 && !faturado && !refaturado))
                botoes(true, true, !itemExpedido);
            else botoes(false, B_Altera->Enabled(), false);
        } else if (FS("CONDICAO_PEDIDO") == QStringLiteral("FATURADO") || (refaturado && origem != QStringLiteral("BO"))) {
            // Invoiced orders, and re-invoiced ones not coming from "BO", lose add and delete.
            // This test precedes the origin tests, so an invoiced "CA" order does not reach the
            // branch that would enable adding.
            botoes(false, B_Altera->Enabled(), false);
        } else if (origem == QStringLiteral("CA")) {
            botoes(true, true, !itemExpedido);
        } else if (origem == QStringLiteral("BO")) {
            botoes(false, true, true);
        } else {
            botoes(false, B_Altera->Enabled(), false);
        }
    }
    // 28.
    {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(sq::kRepresentanteUsuario));
        q.Open();
        // An empty result means the user is not a representative. That decides whether a new order
        // is filled in with the representative's data or has those fields cleared.
        vRepresentanteDigitando = !q.IsEmpty();
        vTipoRepresentante.clear();
        // An order counts as open when it is neither invoiced, cancelled nor re-invoiced; only
        // then is access to the representative field changed in this step.
        const bool aberto = FS("CONDICAO_PEDIDO") != QStringLiteral("FATURADO") &&
                            FS("CONDICAO_PEDIDO") != QStringLiteral("CANCELADO") && FN("PEDIDO_REFATURADO") != 1;
        if (vRepresentanteDigitando) {
            vTipoRepresentante = q.FieldByName(QStringLiteral("TIPO_AGENTE"))->AsString();
            if (inserindo) {
                if (TField* f = F("CODIGO_ENTIDADE_REPRESENTANTE")) f->SetValue(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE"))->Value());
                if (TField* f = F("CODIGO_REPRESENTANTE")) f->SetValue(q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
                if (TField* f = F("NOME_FANTASIA_REPRESENTANTE")) f->SetValue(q.FieldByName(QStringLiteral("FANTASIA"))->Value());
                if (TField* f = F("FORMA_PEDIDO")) f->SetValue(q.FieldByName(QStringLiteral("VENDA_PADRAO"))->Value());
                // The team is looked up only when the order has none yet, so a value already in
                // the row is kept.
                if (Nulo("CODIGO_EQUIPE_VENDA") && porEquipe) {
                    const Variant equipe = BuscaEquipeVendaRepresentante(q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
                    if (TField* f = F("CODIGO_EQUIPE_VENDA")) f->SetValue(equipe);
                    // Assigning the field from code does not make the edit lose focus, so its exit
                    // handler is called by hand to run what normally follows typing a team.
                    dbEquipeVendaExit(dbEquipeVenda);
                }
            }
            if (porEquipe && aberto) {
                // Under team mode, types "S" and "G" may pick another representative; for the
                // other types the field becomes read-only and the search button is disabled.
                const bool gerente = vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G");
                DBEdit1->SetReadOnly(!gerente);
                DBEdit1->SetColor(gerente ? clWindow : clMenu);
                b_representante->SetEnabled(gerente);
            }
        } else {
            if (inserindo)
                for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
                    if (TField* f = F(c)) f->Clear();
            if (aberto) {
                DBEdit1->SetReadOnly(false);
                DBEdit1->SetColor(clWindow);
                b_representante->SetEnabled(true);
            }
        }
    }
    // 29.
    TabFretes->SetTabVisible(true);
    // Representative and client are fixed once the order exists, so edit state disables both edits
    // and their search buttons. This runs after step 28 and overrides the button state set there,
    // but the read-only mark on DBEdit1 is untouched.
    if (editando) {
        for (TDBEdit* e : {DBEdit1, DBEdit4}) {
            e->SetEnabled(false);
            e->SetColor(clMenu);
        }
        b_representante->SetEnabled(false);
        B_Cliente->SetEnabled(false);
    } else if (inserindo) {
        for (TDBEdit* e : {DBEdit1, DBEdit4}) {
            e->SetEnabled(true);
            e->SetColor(clWindow);
        }
        // For a new order the search button stays off in one case: team mode with a representative
        // whose type is neither "S" nor "G". This repeats the rule of step 28, which enabling
        // everything here would otherwise undo.
        b_representante->SetEnabled(!(porEquipe && vRepresentanteDigitando && vTipoRepresentante != QStringLiteral("S") &&
                                      vTipoRepresentante != QStringLiteral("G")));
        B_Cliente->SetEnabled(true);
    }
    // Runs after step 27, so whatever that step chose for this button is replaced; what remains of
    // step 27 is its decision on adding and deleting. HabilitaTelaPorSituacao is still called
    // later.
    B_Altera->SetEnabled(true);
    // 30.
    const bool bo = Origem() == QStringLiteral("BO");
    // The group, its two menu items and the shipped quantity column belong together and appear
    // only when the origin is "BO". The buttons inside also need an order being edited or inserted
    // that is not yet invoiced.
    gbAdicionaItensBO->SetVisible(bo);
    IncluirProdutodoBoletimOcorrncia1->SetVisible(bo);
    IncluirProdutoComposio1->SetVisible(bo);
    cxGridItensQUANTIDADE_EXPEDIDO->SetVisible(bo);
    const bool painelBO = bo && (editando || inserindo) && FS("SITUACAO_PED") != QStringLiteral("Faturado");
    b_Composicao->SetEnabled(painelBO);
    B_AdicionaItens->SetEnabled(painelBO);
    // 31.-32.
    try {
        gbConsultaSefaz->SetVisible(ativaConsultaSEFAZ(F("SEQUENCIAL_CATEGORIA_PEDIDO") ? F("SEQUENCIAL_CATEGORIA_PEDIDO")->Value() : Variant()));
    } catch (const Exception&) {
        // A failure while deciding on the query group hides the group and lets the rest of the
        // screen load, instead of breaking off the show halfway.
        gbConsultaSefaz->SetVisible(false);
    }
    AjustaAlturaSituacaoCliente();
    if (Q_Item_Pedido->Active()) Q_Item_Pedido->First();
    v_codigo_pais_empresa = BuscaConfiguracao(QStringLiteral("codigo_pais_empresa")).toDouble();
    v_total_itens_nota = BuscaConfiguracao(QStringLiteral("total_itens_nota")).toDouble();
    // 33.
    if (editando && !Nulo("NOTA_DEVOLUCAO")) {
        pnlNotaDevolucao->SetVisible(true);
        // An existing return note is marked as still to be checked, undoing the accepted state set
        // in step 17. Without a note there is nothing to check, so the flag stays true.
        NotaDevolucao_Ok = false;
    } else {
        pnlNotaDevolucao->SetVisible(false);
        NotaDevolucao_Ok = true;
    }
    // 34.
    if (lista.SomenteVisualizacao || Origem() == QStringLiteral("CO")) {
        // Leaving stays possible in view-only mode. Only menu items are disabled at this point;
        // the buttons are left as the other steps set them.
        B_Sair->SetEnabled(true);
        for (TMenuItem* i : {Novo1, Grava1, Adiciona2, Exclui2}) i->SetEnabled(false);
    }
    // 35.-36.
    VerificaOrdemTransferencia(FN("SEQUENCIAL_PEDIDO"));
    BloqueiaPedidoTransferencia();
    AtualizaPainelMix();
    // 37.-39.
    vPERMITE_LIBERAR_PRECO_VENDA =
        !funcionario.IsEmpty() && funcionario.FieldByName(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA"))->AsInteger() == 1;
    // Any positive value shows these columns, a wider test than the `== 1` used for the two
    // negotiated quantity flags.
    const bool variacao = FN("VARIACAO_UNIDADE_VENDIDA") > 0;
    cxGridItensQUANTIDADE_ITEM_FATOR->SetVisible(variacao);
    cxGridItensPRECO_MINIMO->SetVisible(variacao);
    // Two conditions: the close button still has its original caption, and the order was not
    // derived from another. Visibility is a separate matter and depends on the permission alone.
    btnLiberarPrecoVenda->SetEnabled(B_FecharPedido->Caption() == QStringLiteral("&Fechar") && Nulo("SEQUENCIAL_PEDIDO_ORIGEM"));
    btnLiberarPrecoVenda->SetVisible(vPERMITE_LIBERAR_PRECO_VENDA);
    // 40.-41.
    AtualizaPrecoMinimoItens();
    MostraDistribuicaoRede();
    // 42.-44.
    HabilitaTelaPorSituacao();
    atualizaCorSituacaoPedido();
    CarregaModalidadeFretePadrao();
    // The list of freight modes is loaded just before, so the key can be matched to a row. Setting
    // the key from code does not close up a list, hence the direct call of the close-up handler.
    dblkModalidadeFrete->SetKeyValue(F("CODIGO_MODALIDADE_FRETE") ? F("CODIGO_MODALIDADE_FRETE")->Value() : Variant());
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    // Has to come after the steps that show or hide header rows, because it adds up the heights of
    // those visible at this moment.
    AjustaAlturaPaineis();
    // 45.
    Q_ValidaBotaoSolicitaCredito->Close();
    Q_ValidaBotaoSolicitaCredito->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_ValidaBotaoSolicitaCredito->Open();
    // Two separate permissions: the first decides whether the credit button is seen, the second
    // whether it can be used. A visible but disabled button carries a hint that says why. An empty
    // result turns both off.
    const bool controle = !Q_ValidaBotaoSolicitaCredito->IsEmpty() &&
                          Q_ValidaBotaoSolicitaCredito->FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO"))->AsInteger() == 1;
    const bool solicita = !Q_ValidaBotaoSolicitaCredito->IsEmpty() &&
                          Q_ValidaBotaoSolicitaCredito->FieldByName(QStringLiteral("SOLICITAR_CREDITO"))->AsInteger() == 1;
    B_SolicitaCredito->SetShowHint(true);
    B_SolicitaCredito->SetVisible(controle);
    B_SolicitaCredito->SetEnabled(solicita);
    B_SolicitaCredito->SetHint(solicita ? S("Criar Solicitação de Crédito") : S("Você não possui permissão para Solicitar Crédito!"));
    // 46.-47.
    if (PI("BUSCA_ESPECIE_COBRANCA_VENDA") == 1) {
        // With this parameter on, the payment kind is not chosen by hand. FormActivate skips its
        // check of the kind under the same parameter, so it does not unlock the field again.
        DBEdit11->SetEnabled(false);
        B_EspeciePagamento->SetEnabled(false);
        DBEdit11->SetColor(clMenu);
    }
    if (PermiteEditarPedidoCliente()) {
        DBEdit12->SetReadOnly(false);
        DBEdit12->SetEnabled(true);
    }
    // 48.-51.
    if (Tab_LocalEntrega->TabVisible()) PageControl1->SetActivePage(Tab_LocalEntrega);
    PageControl1->SetActivePage(Tab_Produto);
    pnlSituacaoPagamento->SetVisible(FS("TIPO_ESPECIE_COBRANCA") == QStringLiteral("CT"));
    // Repeated because the payment panel has just been shown or hidden, after the earlier
    // adjustment in step 32.
    AjustaAlturaSituacaoCliente();
    vValidarCotaEstoqueComercial = FN("UTILIZA_COTA_ESTOQUE") == 1;
    PgC_LocalEntrega->SetActivePage(TbS_Local);
    // Hidden by default, the history tab comes back only if REENTREGA is 1 and the query returns
    // at least one row, so an empty history is not offered.
    TbS_HistoricoReentrega->SetTabVisible(false);
    if (FN("REENTREGA") == 1) {
        Q_HistoricoReentrega->Close();
        Q_HistoricoReentrega->Open();
        if (!Q_HistoricoReentrega->IsEmpty()) {
            TbS_HistoricoReentrega->SetTabVisible(true);
            cxGrid_HistoricoReentrega->SetEnabled(true);
        }
    }
}

// Checks on activation that the order's payment kind is allowed for its client. New orders are
// skipped, as are orders under the parameter that takes the choice of kind away from the user.
void TF_DigitacaoPedidoDetalhe::FormActivate(TObject* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    if (!MainTable || MainTable->State() == dsInsert) return;
    TF_DigitacaoPedido& lista = Lista();
    TField* busca = lista.Q_Parametros->Active() ? lista.Q_Parametros->FindField(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")) : nullptr;
    if (busca && busca->AsInteger() != 0) return;
    // The client code is the number the client edit shows (its entity code).
    TQuery cliente(nullptr);
    cliente.SetDatabaseName(QStringLiteral("Data_Base"));
    cliente.SQL().SetText(S(sq::kClientePorEntidade));
    cliente.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(DBEdit4->Text().trimmed().toDouble());
    cliente.Open();
    // An unknown client gives code 0, and the queries below then run with that code.
    const double codigoCliente = cliente.IsEmpty() ? 0 : cliente.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sq::kEspecieCliente));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q.Open();
    TQuery v(nullptr);
    v.SetDatabaseName(QStringLiteral("Data_Base"));
    // An empty result for the client switches the check to the representative, using the number
    // shown in DBEdit1. Otherwise the client's own list decides and the representative is not
    // consulted.
    if (q.IsEmpty()) {
        v.SQL().SetText(S(sq::kEspecieRepresentante));
        v.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(DBEdit1->Text().trimmed().toDouble());
    } else {
        v.SQL().SetText(S(sq::kEspecieDoCliente));
        v.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    }
    v.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(DBEdit11->Text().trimmed().toDouble());
    v.Open();
    // One match is enough to accept the kind.
    if (v.FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger() > 0) return;
    MessageDlg(S("Essa Espécie Cobrança não é autorizada para este Cliente!"), mtError, mbOKOnly);
    // Step 29 or 46 of FormShow may have left the field locked, and a disabled control cannot take
    // the focus; enabling has to come before CanFocus is asked.
    DBEdit11->SetEnabled(true);
    DBEdit11->SetColor(clWindow);
    if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
    B_EspeciePagamento->SetEnabled(true);
    // Ends the activation without a second message. Since nothing about the order was changed, the
    // check runs again on the next activation until an allowed kind is chosen.
    Abort();
}

void TF_DigitacaoPedidoDetalhe::ValidaPedidoCliente() {
    const bool temItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
    // With no items, or when the number is not required, the method returns without touching any
    // flag, so sair and permiteFechar keep their earlier values.
    if (vExigeInfPedidoCompraXML == 1 && temItens) {
        TField* f = MainTable->FindField(QStringLiteral("PEDIDO_CLIENTE"));
        const QString valor = f ? f->AsString().trimmed() : QString();
        // Blanks are trimmed first, and "S/N" counts as not filled in. The comparison is
        // case-sensitive: "s/n" is accepted as a number.
        if (valor.isEmpty() || valor == QStringLiteral("S/N")) {
            MessageDlg(S("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"), mtError,
                       mbOKOnly);
            // The flags are reset here because Abort also leaves the calling handler, which then
            // never reaches its own reset of GravandoPedido. permiteFechar at false is what keeps
            // a closed order from leaving the screen in FormCloseQuery.
            GravandoPedido = false;
            sair = false;
            permiteFechar = false;
            Abort();
        }
        sair = true;
        permiteFechar = true;
    }
}

// The checks and the question about closing come before the base save. Any of them that aborts
// skips the save and the rest of the handler, so a new check belongs above the base call.
void TF_DigitacaoPedidoDetalhe::B_GravaClick(TObject* Sender) {
    GravandoPedido = true;
    ValidaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    ValidaFecharAutomatico();
    PerguntaFecharPedido();
    TF_DetailGrid5::B_GravaClick(Sender);
    GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick(TObject* Sender) {
    // Edit state had disabled these four controls in FormShow. They are enabled first because a
    // new order needs them and because DBEdit1 may receive the focus below.
    DBEdit1->SetEnabled(true);
    DBEdit4->SetEnabled(true);
    b_representante->SetEnabled(true);
    B_Cliente->SetEnabled(true);
    GravandoPedido = true;
    ValidaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    // `altera` is lowered before the base handler and again after it, while `novo` is raised only
    // once the base has started the new order; an abort in between leaves `novo` as it was.
    Lista().altera = false;
    TWinControl* foco = Panel_EquipeVenda->Visible() ? static_cast<TWinControl*>(dbEquipeVenda) : DBEdit1;
    if (foco->CanFocus()) foco->SetFocus();
    AtualizaPainelMix();
    ValidaFecharAutomatico();
    PerguntaFecharPedido();
    TF_DetailGrid5::B_NovoClick(Sender);
    GravandoPedido = false;
    Lista().novo = true;
    Lista().altera = false;
    // Lets the credit update run afresh for the new order, as FormShow does when it opens one.
    vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(TObject* Sender) {
    // Leaving is not saving: both flags are set before the base handler, which may go on to close
    // the form.
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick(Sender);
}

void TF_DigitacaoPedidoDetalhe::FormCloseQuery(TObject*, bool& CanClose) {
    sair = true;
    GravandoPedido = true;
    // A closed order is not checked again; the result of the last ValidaPedidoCliente, kept in
    // permiteFechar, decides. It is true from FormShow unless that check failed.
    if (MainTable && NumeroPedido("FECHADO") == 1) {
        CanClose = permiteFechar;
        return;
    }
    // Either check can leave through Abort, in which case the code below does not run. When both
    // pass and no zero price is found, CanClose keeps the value the caller gave it.
    ValidaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    // Both checks passed: on to the zero-price check of a re-invoicing order.
    if (Origem() != QStringLiteral("BO") || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    // A pending item edit is dropped before the loop, because moving to another row would
    // otherwise post it.
    if (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert) Q_Item_Pedido->Cancel();
    for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) {
        // Stops at the first item whose price is not above zero, so the question is asked once
        // however many such items there are.
        if (Q_Item_Pedido->FieldByName(QStringLiteral("VALOR_UNITARIO"))->AsFloat() > 0) continue;
        if (MessageDlg(S("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                       mtConfirmation, mbYesNo) == mrYes) {
            const double pedido = NumeroPedido("SEQUENCIAL_PEDIDO");
            // Commit is reached only if the delete did not throw.
            TTransaction t(Q_ExcluirPedido->Database());
            Q_ExcluirPedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            Q_ExcluirPedido->ExecSQL();
            t.Commit();
            // The row is gone: nothing is left to ask about on close.
            if (PedidoEditando()) MainTable->Cancel();
        } else {
            // Refusing keeps both the order and the screen, so the prices can be completed.
            CanClose = false;
        }
        return;
    }
}

void TF_DigitacaoPedidoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
    // With exibeMensagem off the base close handling is skipped altogether, and Action stays as it
    // came in. The remaining steps run either way.
    if (exibeMensagem) TF_DetailGrid5::FormClose(Sender, Action);
    ValidaFecharAutomatico();
    if (Origem() == QStringLiteral("CA")) {
        sair = true;
        // Undoes the lock that FormShow applies in edit state, so the form is not left with these
        // controls disabled.
        DBEdit1->SetEnabled(true);
        b_representante->SetEnabled(true);
        DBEdit4->SetEnabled(true);
        B_Cliente->SetEnabled(true);
    } else if (Origem() == QStringLiteral("BO")) {
        sair = true;
    }
}

void TF_DigitacaoPedidoDetalhe::CheckBox1Click(TObject*) {
    // The date edit is brought in line with the box first, and the client's credit is updated
    // after that.
    HabilitaDataEntrega();
    AtualizaCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change(TObject*) {
    if (PageControl1->CanFocus()) PageControl1->SetFocus();
    // Counts as not invoiced also when there is no table or the field is missing. Once an invoice
    // date exists, the order and note remarks can no longer be edited; the other two memos are not
    // affected.
    const bool semFaturamento = !MainTable || !MainTable->FindField(QStringLiteral("DATA_FATURAMENTO")) ||
                                MainTable->FieldByName(QStringLiteral("DATA_FATURAMENTO"))->IsNull();
    DBMemoObservacaoPedido->SetEnabled(semFaturamento);
    DBMemoObservacaoCorpoNota->SetEnabled(semFaturamento);
    if (PageControl1->ActivePage() == tabDistribuicaoRede) MontaGridDistribuicaoRede();
    if (PageControl1->ActivePage() == tabComissao) {
        // Closed and reopened each time the tab is entered, so commissions follow the items as
        // they are now. Without items the key is -1, set just below.
        Q_ItemComissao->Close();
        // Looked up by the order key of the current item row: none without items.
        const bool item = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
        Q_ItemComissao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .SetAsFloat(item ? Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat() : -1);
        Q_ItemComissao->Open();
    }
}

// Called through the OnCommit set in FormShow. Deleting an order needs no post, and with the list
// gone there is no remarks query to reach.
void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool Excluindo) {
    if (Excluindo || !F_DigitacaoPedido) return;
    TQuery* obs = F_DigitacaoPedido->Q_Observacoes;
    // Posting a row that is not being edited would raise an error, so the state is tested first.
    if (obs->State() == dsEdit || obs->State() == dsInsert) obs->Post();
}

// The number of places is narrowed to an unsigned byte, so it has to lie between 0 and 255; -1
// would arrive as 255.
double TF_DigitacaoPedidoDetalhe::ArredondaCasas(int casas, double valor) {
    return Arredonda(static_cast<std::uint8_t>(casas), valor);
}

// Cut toward zero in decimal: the value is first rounded to nine places, so a
// two-decimal price held in binary (2.01 is 2.00999...) keeps its last digit.
double TF_DigitacaoPedidoDetalhe::TruncaCasas(int casas, double valor) {
    // Rounding to nine places first can also carry upward: 0.9999999999 becomes 1.000000000 and is
    // then cut to 1.
    QString texto = QString::number(valor, 'f', 9);
    const qsizetype ponto = texto.indexOf(u'.');
    // The cut keeps the point plus `casas` digits. For 1.239 and 2 places the text is 1.239000000
    // with the point at index 1, so 1 + 1 + 2 = 4 characters remain, giving 1.23; -1.239 gives
    // -1.23. With 0 or a negative count the text is cut before the point.
    if (ponto >= 0) texto.truncate(casas > 0 ? ponto + 1 + casas : ponto);
    return texto.toDouble();
}

// Adds up the visible rows from the inside out: first the category block, then the header that
// contains it. It must be called again whenever one of these rows is shown or hidden.
void TF_DigitacaoPedidoDetalhe::AjustaAlturaPaineis() {
    int h = 0;
    for (TPanel* p : {Panel4, pnlNotaDevolucao, pnlDataEntrega})
        if (p->Visible()) h += p->Height();
    // The query group on the right needs more room than the rows beside it. Panel4 with 52 and the
    // delivery row with 26 make 78, which is raised to 170 while the group is visible.
    if (gbConsultaSefaz->Visible() && h < 170) h = 170;
    Panel_Categoria_Tabela_Condi_Esp->SetHeight(h);
    // Uses the block height just set. With the team row visible, the section row hidden and a
    // block of 78, the total is 30 + 26 + 26 + 26 + 78 = 186.
    int total = 0;
    for (TPanel* p : {Panel7, Panel_Agente_Cliente, Panel_EquipeVenda, Panel_AgenteCliente, Panel_Secao, Panel_Categoria_Tabela_Condi_Esp})
        if (p->Visible()) total += p->Height();
    // The client situation column on the right may be the taller one.
    if (pnlSituacaoDireita && gbSituacaoCliente->Height() > total) total = gbSituacaoCliente->Height();
    Panel_Abaixo_DbEdits->SetHeight(total);
    // Handles waiting messages so the new layout is drawn at once. Other events can run during
    // this call, so the heights have to be complete before it.
    Application->ProcessMessages();
}

} // namespace kaldo
