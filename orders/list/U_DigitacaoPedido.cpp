/*
 * Drives the sales order list: its filters, the banded grid with each order's items beneath it,
 * the marks and the actions on the listed orders. The constructor builds the controls and hooks
 * the events, FormCreate loads company, permission and parameters, and FormShow prepares the first
 * listing. Each search starts again from MainTableOriginal, puts conditions in at marker comments,
 * binds the parameters and opens MainTable, whose AfterOpen loads the items. Items, load list and
 * printing all pass order keys through list 2 of KALDO.CLAUSULA_IN, so each of them must clear and
 * refill it before use. Two flags, vSelecao and ajustandoSituacoes, keep programmatic changes
 * apart from the user's own.
 */
#include "orders/list/U_DigitacaoPedido.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "integrations/U_SEFAZ.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "orders/list/U_DigitacaoPedidoParametroRelatorio.h"
#include "orders/list/U_DigitacaoPedido_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace sq = sql_digitacao_pedido;

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Leaves the query closed: its parameters have to be bound by whoever opens it.
TQuery* Consulta(TComponent* dono, const QString& nome, const char* sql) {
    auto* q = Make<TQuery>(dono, nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(S(sql));
    return q;
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const QString& nome, const QString& texto, TBounds r) {
    auto* l = Make<TLabel>(dono, pai, nome, r);
    l->SetCaption(texto);
    return l;
}

// Columns start read-only. A band index may be given only for a banded view, because the column is
// then cast without a check; the default of -1 leaves the band alone, as the item view needs.
TcxGridColumn* Coluna(TcxGridTableView* v, const QString& nome, const char* campo, const QString& caption, int largura,
                      int banda = -1) {
    TcxGridColumn* c = v->CreateColumn(nome);
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(caption);
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    if (banda >= 0) static_cast<TcxGridBandedColumn*>(c)->Position()->SetBandIndex(banda);
    return c;
}

void Formato(TcxGridColumn* c, const QString& formato) {
    c->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(formato);
}

void FormatoData(TcxGridColumn* c, const QString& formato) {
    c->SetPropertiesClass<TcxDateEditProperties>()->SetDisplayFormat(formato);
}

// The period condition, in both branches at their marker.
const char* const kFiltroData =
    " AND CASE WHEN CAST(:TIPO_DATA AS integer) = 0 THEN date_trunc('day', PEDIDO.DATA_EMISSAO) "
    "ELSE date_trunc('day', PEDIDO.DATA_FATURAMENTO) END "
    "BETWEEN date_trunc('day', CAST(:DATA AS timestamp(0))) AND date_trunc('day', CAST(:DATA_FINAL AS timestamp(0)))";

const TColor kCorSelecao = static_cast<TColor>(0x6A240A);   // #0A246A

// Marked with the user's own query: the name of the database user.
QString UsuarioBanco() { return UsuarioAtual().toUpper(); }

} // namespace

// Turns the index of ComboPeriodo into a first and a last day, both included and both without a
// time of day. The case numbers follow the order in which the constructor fills that combo, so the
// two must change together.
PeriodoPedido CalculaPeriodoPedido(int periodo, TDateTime hoje, TDateTime data, TDateTime dataFinal) {
    // Drops the time of day, since the server's clock is passed in as it stands and the results
    // must be whole days.
    hoje = std::floor(hoje);
    // Day 0 of TDateTime was a Saturday; 0 is Monday here.
    const int diaSemana = (static_cast<int>(hoje) % 7 + 5) % 7;
    // Example: day 45294 leaves 4 when divided by 7, and (4 + 5) % 7 is 2, a Wednesday, so Monday
    // is 45292. This week then runs from 45292 to 45294 and last week from 45285 to 45291.
    const TDateTime segunda = hoje - diaSemana;
    // The day before the first of this month always lies in the previous month, whatever its
    // length, and case 5 uses it both as that month's end and to find its first day.
    const TDateTime primeiro = PrimeiroDiaMes(hoje);
    switch (periodo) {
    case 0: return {hoje, hoje};
    case 1: return {hoje - 1, hoje - 1};
    case 2: return {segunda, hoje};
    case 3: return {segunda - 7, segunda - 1};
    case 4: return {primeiro, hoje};
    case 5: return {PrimeiroDiaMes(primeiro - 1), primeiro - 1};
    default: return {std::floor(data), std::floor(dataFinal)};
    }
}

// Builds the whole form in code. Controls are made before the handlers that use them can run, and
// nothing is opened here: the data waits for FormCreate and FormShow.
TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner) : TF_EntryGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedido"));
    SetCaption(QStringLiteral("Digitação Pedido Venda"));
    SetClientWidth(1180);
    SetClientHeight(640);

    // Toolbar as the list shows it: "&Exclui" and "&Filtro" hidden, "Est&oque" shown.
    B_Exclui->SetVisible(false);
    Exclui1->SetVisible(false);
    B_Filtro->SetVisible(false);
    Filtro1->SetVisible(false);
    B_Pesquisa_Principal->SetCaption(QStringLiteral("Est&oque"));
    B_Pesquisa_Principal->SetVisible(true);
    B_Novo->OnClick = Method(this, &TF_DigitacaoPedido::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_DigitacaoPedido::B_AlteraClick);
    B_Pesquisa_Principal->OnClick = Method(this, &TF_DigitacaoPedido::B_Pesquisa_PrincipalClick);
    B_Localiza->OnClick = Method(this, &TF_DigitacaoPedido::B_LocalizaClick);
    B_Print->OnClick = Method(this, &TF_DigitacaoPedido::B_PrintClick);
    Imprime1->OnClick = Method(this, &TF_DigitacaoPedido::B_PrintClick);
    // The popup entries share the handlers of the toolbar buttons, so both ways in behave alike.
    Localiza1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Localiza1"), QStringLiteral("Localiza"), 0);
    Localiza1->OnClick = Method(this, &TF_DigitacaoPedido::B_LocalizaClick);
    Estoque1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Estoque1"), QStringLiteral("Estoque"), 0);
    Estoque1->OnClick = Method(this, &TF_DigitacaoPedido::B_Pesquisa_PrincipalClick);

    // Statements.
    MainTableOriginal = S(sq::kMainTable);
    MainTable->SQL().SetText(MainTableOriginal);
    UPD_MainTable->ModifySQL().SetText(S(sq::kModifica));
    UPD_MainTable->InsertSQL().SetText(S(sq::kInsere));
    UPD_MainTable->DeleteSQL().SetText(S(sq::kExclui));
    // These handlers tie the screen to the dataset: opening reloads the items of the listed
    // orders, and starting an edit clears vSelecao so that a normal edit is not taken for a mark.
    MainTable->AfterOpen = Method(this, &TF_DigitacaoPedido::MainTableAfterOpen);
    MainTable->BeforeEdit = Method(this, &TF_DigitacaoPedido::MainTableBeforeEdit);
    MainTable->BeforePost = Method(this, &TF_DigitacaoPedido::MainTableBeforePost);
    MainTable->AfterPost = Method(this, &TF_DigitacaoPedido::MainTableAfterPost);
    MainTable->OnNewRecord = Method(this, &TF_DigitacaoPedido::MainTableNewRecord);
    MainTable->AfterInsert = Method(this, &TF_DigitacaoPedido::MainTableAfterInsert);
    MainTable->AfterCancel = Method(this, &TF_DigitacaoPedido::MainTableAfterCancel);
    MainTable->BeforeDelete = Method(this, &TF_DigitacaoPedido::MainTableBeforeDelete);

    Q_Empresa = Consulta(this, QStringLiteral("Q_Empresa"), sq::kEmpresa);
    // The same handler serves opening and scrolling, so the company flag is right for the first
    // row as well as after a later choice.
    Q_Empresa->AfterOpen = Method(this, &TF_DigitacaoPedido::Q_EmpresaAfterScroll);
    Q_Empresa->AfterScroll = Method(this, &TF_DigitacaoPedido::Q_EmpresaAfterScroll);
    DsQ_Empresa = Make<TDataSource>(this, QStringLiteral("DsQ_Empresa"));
    DsQ_Empresa->SetDataSet(Q_Empresa);
    Q_VerificaPermissao = Consulta(this, QStringLiteral("Q_VerificaPermissao"), sq::kVerificaPermissao);
    Q_Parametros = Consulta(this, QStringLiteral("Q_Parametros"), sq::kParametros);
    Q_Funcionario = Consulta(this, QStringLiteral("Q_Funcionario"), sq::kFuncionario);
    Q_Nota_Saida = Consulta(this, QStringLiteral("Q_Nota_Saida"), sq::kNotaSaida);
    Q_VerificaBoletimOcorrencia =
        Consulta(this, QStringLiteral("Q_VerificaBoletimOcorrencia"), sq::kVerificaBoletimOcorrencia);
    Q_Observacoes = Consulta(this, QStringLiteral("Q_Observacoes"), sq::kObservacoes);
    // Edits stay in the cache until Q_ObservacoesAfterPost applies them, using the modify
    // statement given to UPD_Observacoes. No insert or delete statement is set here.
    Q_Observacoes->SetCachedUpdates(true);
    UPD_Observacoes = Make<TUpdateSQL>(this, QStringLiteral("UPD_Observacoes"));
    UPD_Observacoes->ModifySQL().SetText(S(sq::kObservacoesModifica));
    Q_Observacoes->SetUpdateObject(UPD_Observacoes);
    Q_Observacoes->AfterPost = Method(this, &TF_DigitacaoPedido::Q_ObservacoesAfterPost);
    DS_Observacoes = Make<TDataSource>(this, QStringLiteral("DS_Observacoes"));
    DS_Observacoes->SetDataSet(Q_Observacoes);
    Q_ItemPedido = Consulta(this, QStringLiteral("Q_ItemPedido"), sq::kItemPedido);
    Q_ItemPedido->SetCachedUpdates(true);
    DS_ItemPedido = Make<TDataSource>(this, QStringLiteral("DS_ItemPedido"));
    DS_ItemPedido->SetDataSet(Q_ItemPedido);
    Q_EspecieCobranca = Consulta(this, QStringLiteral("Q_EspecieCobranca"), sq::kEspecieCobranca);
    Q_AcordoComercial = Consulta(this, QStringLiteral("Q_AcordoComercial"), sq::kAcordoComercial);

    // Filter panel.
    pnFiltros = Make<TPanel>(this, this, QStringLiteral("pnFiltros"), {0, 37, 1180, 118});
    pnFiltros->SetAlign(alTop);
    pnFiltros->SetBevelOuter(bvNone);
    Rotulo(this, pnFiltros, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"), {8, 4, 60, 13});
    ComboEmpresa = Make<TDBLookupComboBox>(this, pnFiltros, QStringLiteral("ComboEmpresa"), {8, 20, 300, 21});
    // The combo lists from Q_Empresa itself, so choosing a company also moves that query's cursor
    // and, with it, the company flag.
    ComboEmpresa->SetListSource(DsQ_Empresa);
    ComboEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    ComboEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    ComboEmpresa->SetDropDownRows(5);
    ComboEmpresa->OnCloseUp = Method(this, &TF_DigitacaoPedido::ComboEmpresaCloseUp);
    Rotulo(this, pnFiltros, QStringLiteral("lblTipoData"), QStringLiteral("Data"), {316, 4, 60, 13});
    ComboTipoData = Make<TComboBox>(this, pnFiltros, QStringLiteral("ComboTipoData"), {316, 20, 90, 21});
    ComboTipoData->SetStyle(csDropDownList);
    ComboTipoData->Items()->Add(QStringLiteral("Emitidos"));
    ComboTipoData->Items()->Add(QStringLiteral("Faturados"));
    // Index 0 filters by issue date and index 1 by invoicing date; the index is bound as
    // TIPO_DATA, so the order of the two entries matters.
    ComboTipoData->SetItemIndex(0);
    Rotulo(this, pnFiltros, QStringLiteral("lblPeriodo"), QStringLiteral("Período"), {414, 4, 60, 13});
    ComboPeriodo = Make<TComboBox>(this, pnFiltros, QStringLiteral("ComboPeriodo"), {414, 20, 150, 21});
    ComboPeriodo->SetStyle(csDropDownList);
    // The order is a contract with CalculaPeriodoPedido, and ComboPeriodoChange relies on the last
    // entry, index 6, being the custom period.
    for (const char* p : {"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês", "Mês Passado",
                          "Periodo Personalizado"})
        ComboPeriodo->Items()->Add(S(p));
    ComboPeriodo->SetItemIndex(0);
    ComboPeriodo->OnChange = Method(this, &TF_DigitacaoPedido::ComboPeriodoChange);
    pnData = Make<TPanel>(this, pnFiltros, QStringLiteral("pnData"), {568, 16, 216, 28});
    pnData->SetBevelOuter(bvNone);
    Data = Make<TDateEdit>(this, pnData, QStringLiteral("Data"), {2, 4, 100, 21});
    DataFinal = Make<TDateEdit>(this, pnData, QStringLiteral("DataFinal"), {110, 4, 100, 21});
    // The two dates are shown only for the custom period, and ComboPeriodoChange turns them on.
    pnData->SetVisible(false);

    Rotulo(this, pnFiltros, QStringLiteral("lblCampo"), QStringLiteral("Campo"), {8, 48, 60, 13});
    ComboCampo = Make<TComboBox>(this, pnFiltros, QStringLiteral("ComboCampo"), {8, 64, 140, 21});
    ComboCampo->SetStyle(csDropDownList);
    // The positions are used as numbers throughout: they pick the column in B_LocalizaClick, the
    // lookup panel in ComboCampoCloseUp and the description in Word_SearchExit. A new entry in the
    // middle would shift all of them.
    for (const char* c : {"Número Pedido", "Categoria", "Romaneio", "Cliente", "CNPJ/CPF Cliente", "Equipe de Venda",
                          "Região de Venda"})
        ComboCampo->Items()->Add(S(c));
    ComboCampo->SetItemIndex(0);
    ComboCampo->OnCloseUp = Method(this, &TF_DigitacaoPedido::ComboCampoCloseUp);
    Rotulo(this, pnFiltros, QStringLiteral("lblOperador"), QStringLiteral("Operador"), {156, 48, 60, 13});
    ComboOperador = Make<TComboBox>(this, pnFiltros, QStringLiteral("ComboOperador"), {156, 64, 90, 21});
    ComboOperador->SetStyle(csDropDownList);
    // The first three entries become LIKE with wildcards, recognised by an index of 2 or less. The
    // others go into the statement exactly as written here, so they must remain valid SQL
    // operators.
    for (const char* o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
        ComboOperador->Items()->Add(S(o));
    // Index 3 is "=", the operator that ComboCampoCloseUp also restores whenever the field
    // changes.
    ComboOperador->SetItemIndex(3);
    Rotulo(this, pnFiltros, QStringLiteral("lblTexto"), QStringLiteral("Texto"), {254, 48, 60, 13});
    Word_Search = Make<TEdit>(this, pnFiltros, QStringLiteral("Word_Search"), {254, 64, 150, 21});
    Word_Search->SetCharCase(ecUpperCase);
    // Typing has an effect of its own: for an order or load list number the period and situation
    // filters are switched off while there is text.
    Word_Search->OnChange = Method(this, &TF_DigitacaoPedido::Word_SearchChange);
    Word_Search->OnEnter = Method(this, &TF_DigitacaoPedido::Word_SearchEnter);
    Word_Search->OnExit = Method(this, &TF_DigitacaoPedido::Word_SearchExit);
    Word_Search->OnKeyDown = Method(this, &TF_DigitacaoPedido::Word_SearchKeyDown);
    // Makes one hidden panel with a search button and a description label, and fills the caller's
    // button and label members through the references. All the panels share the same bounds, so at
    // most one of them may be visible at a time.
    auto painelPesquisa = [this](const QString& nome, TSpeedButton*& botao, const QString& nomeBotao, TLabel*& rotulo,
                                 const QString& nomeRotulo, void (TF_DigitacaoPedido::*h)(TObject*)) {
        auto* p = Make<TPanel>(this, pnFiltros, nome, {408, 60, 380, 28});
        p->SetBevelOuter(bvNone);
        botao = Make<TSpeedButton>(this, p, nomeBotao, {0, 3, 23, 22});
        botao->SetCaption(QStringLiteral("..."));
        botao->OnClick = Method(this, h);
        rotulo = Make<TLabel>(this, p, nomeRotulo, {28, 7, 350, 13});
        p->SetVisible(false);
        return p;
    };
    pnPesqCliente = painelPesquisa(QStringLiteral("pnPesqCliente"), btnPesqCliente, QStringLiteral("btnPesqCliente"),
                                   lbCliente, QStringLiteral("lbCliente"), &TF_DigitacaoPedido::btnPesqClienteClick);
    pnPesqEquipeVendas = painelPesquisa(QStringLiteral("pnPesqEquipeVendas"), btnPesqEquipeVendas,
                                        QStringLiteral("btnPesqEquipeVendas"), lbEquipeVendas,
                                        QStringLiteral("lbEquipeVendas"), &TF_DigitacaoPedido::btnPesqEquipeVendasClick);
    pnPesqRegiaoVenda = painelPesquisa(QStringLiteral("pnPesqRegiaoVenda"), btnPesqRegiaoVenda,
                                       QStringLiteral("btnPesqRegiaoVenda"), lbRegiaoVenda,
                                       QStringLiteral("lbRegiaoVenda"), &TF_DigitacaoPedido::btnPesqRegiaoVendaClick);
    pnl_aguardando_liberacao_preco =
        Make<TPanel>(this, pnFiltros, QStringLiteral("pnl_aguardando_liberacao_preco"), {8, 90, 330, 24});
    pnl_aguardando_liberacao_preco->SetBevelOuter(bvNone);
    // Its click handler runs a search, which is why FormShow unhooks it before clearing the box.
    cb_somente_aguardando_liberacao = Make<TCheckBox>(this, pnl_aguardando_liberacao_preco,
                                                      QStringLiteral("cb_somente_aguardando_liberacao"), {0, 3, 320, 17});
    cb_somente_aguardando_liberacao->SetCaption(S("Somente Pedidos aguardando li&beração de preço"));
    cb_somente_aguardando_liberacao->OnClick = Method(this, &TF_DigitacaoPedido::cb_somente_aguardando_liberacaoClick);

    gbSituacoes = Make<TGroupBox>(this, pnFiltros, QStringLiteral("gbSituacoes"), {796, 2, 376, 112});
    gbSituacoes->SetCaption(S(" Situações "));
    // One row of the table below. The caixa member points at the form's own member, so the loop
    // can store the new checkbox in it.
    struct Caixa {
        TCheckBox** caixa;
        const char* nome;
        const char* texto;
        TColor cor;
        int x, y;
    };
    // The captions are more than labels: they are compared with SITUACAO_PED to filter and to
    // colour the rows, so changing one means changing what the query returns. Colours hold blue in
    // the high byte: 0xFF901E is red 1E, green 90 and blue FF.
    const Caixa caixas[] = {
        {&cbIncompletos, "cbIncompletos", "Incompleto", clRed, 10, 20},
        {&cbPendentes, "cbPendentes", "Pendente", static_cast<TColor>(0xFF901E), 10, 42},
        {&cbAprovados, "cbAprovados", "Aprovado", clBlue, 10, 64},
        {&cbEmExpedicao, "cbEmExpedicao", "Em Expedição", static_cast<TColor>(0x80FF00), 130, 20},
        {&cbExpedidos, "cbExpedidos", "Expedido", clGreen, 130, 42},
        {&cbFaturados, "cbFaturados", "Faturado", clGray, 130, 64},
        {&cbCancelados, "cbCancelados", "Cancelado", static_cast<TColor>(0x8C008C), 250, 20},
        {&cbReprovados, "cbReprovados", "Reprovado", static_cast<TColor>(0x286FFF), 250, 42},
    };
    // Each box is ticked before its handler is attached, so building the form does not run
    // cbSituacaoClick while the other boxes are still missing.
    for (const Caixa& c : caixas) {
        *c.caixa = Make<TCheckBox>(this, gbSituacoes, QString::fromLatin1(c.nome), {c.x, c.y, 112, 17});
        (*c.caixa)->SetCaption(S(c.texto));
        (*c.caixa)->Font()->SetColor(c.cor);
        (*c.caixa)->SetChecked(true);
        (*c.caixa)->OnClick = Method(this, &TF_DigitacaoPedido::cbSituacaoClick);
    }
    // Starts ticked to agree with the eight boxes above, and like them gets its handler only after
    // its state is set.
    cbSituacoes = Make<TCheckBox>(this, gbSituacoes, QStringLiteral("cbSituacoes"), {10, 88, 140, 17});
    cbSituacoes->SetCaption(S(" &Todas Situações "));
    cbSituacoes->SetChecked(true);
    cbSituacoes->OnClick = Method(this, &TF_DigitacaoPedido::cbSituacoesClick);
    cxButton1 = Make<TButton>(this, gbSituacoes, QStringLiteral("cxButton1"), {250, 84, 116, 23});
    cxButton1->SetCaption(QStringLiteral("Salvar Filtros"));
    cxButton1->SetVisible(false);
    cxButton1->OnClick = Method(this, &TF_DigitacaoPedido::cxButton1Click);

    // Second bar.
    pnBarra2 = Make<TPanel>(this, this, QStringLiteral("pnBarra2"), {0, 155, 1180, 30});
    pnBarra2->SetAlign(alTop);
    pnBarra2->SetBevelOuter(bvNone);
    B_Carregamento = Make<TSpeedButton>(this, pnBarra2, QStringLiteral("B_Carregamento"), {8, 2, 120, 25});
    B_Carregamento->SetCaption(QStringLiteral("&Gerar Romaneio"));
    B_Carregamento->OnClick = Method(this, &TF_DigitacaoPedido::B_CarregamentoClick);
    B_Cancela = Make<TSpeedButton>(this, pnBarra2, QStringLiteral("B_Cancela"), {132, 2, 90, 25});
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));
    B_Cancela->OnClick = Method(this, &TF_DigitacaoPedido::B_CancelaClick);
    B_Mover = Make<TSpeedButton>(this, pnBarra2, QStringLiteral("B_Mover"), {226, 2, 90, 25});
    B_Mover->SetCaption(QStringLiteral("&Mover"));
    B_Mover->OnClick = Method(this, &TF_DigitacaoPedido::B_MoverPedidoClick);

    // Bottom bar.
    pnRodape = Make<TPanel>(this, this, QStringLiteral("pnRodape"), {0, 606, 1180, 34});
    pnRodape->SetAlign(alBottom);
    pnRodape->SetBevelOuter(bvNone);
    // The handler may be null, in which case the caller attaches a lambda; the selection buttons
    // need this because they call methods with other signatures.
    auto botao = [this](const QString& nome, const QString& texto, int x, int w, void (TF_DigitacaoPedido::*h)(TObject*)) {
        auto* b = Make<TButton>(this, pnRodape, nome, {x, 4, w, 25});
        b->SetCaption(texto);
        if (h) b->OnClick = Method(this, h);
        return b;
    };
    btnSelecionarTodos = botao(QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"), 8, 120, nullptr);
    btnSelecionarTodos->OnClick = [this](TObject*) { MarcaPedidos(1); };
    btnDesmarcarTodos = botao(QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 132, 120, nullptr);
    btnDesmarcarTodos->OnClick = [this](TObject*) { MarcaPedidos(0); };
    btnInverterSelecao = botao(QStringLiteral("btnInverterSelecao"), S("Inverter Seleção"), 256, 120, nullptr);
    btnInverterSelecao->OnClick = [this](TObject*) { InverteSelecaoPedidos(); };
    btnExportarExcel = botao(QStringLiteral("btnExportarExcel"), QStringLiteral("Exportar para Excel"), 380, 130,
                             &TF_DigitacaoPedido::btnExportaExcelClick);
    btnExpandir = botao(QStringLiteral("btnExpandir"), S("Expandir Ítens"), 514, 110, &TF_DigitacaoPedido::ExpandirItens);
    btnRetrair = botao(QStringLiteral("btnRetrair"), S("Retrair Ítens"), 628, 110, &TF_DigitacaoPedido::RetrairItens);


    // Orders.
    grd_Pedido = new TcxGrid(this);
    // The grid fills what the aligned panels leave free, so resizing the form changes only the
    // grid.
    grd_Pedido->SetName(QStringLiteral("grd_Pedido"));
    grd_Pedido->SetParent(this);
    grd_Pedido->SetAlign(alClient);
    view_Pedido = grd_Pedido->CreateView<TcxGridDBBandedTableView>(QStringLiteral("view_Pedido"));
    lvl_Pedido = grd_Pedido->Levels()->Items(0);
    lvl_Pedido->SetName(QStringLiteral("lvl_Pedido"));
    // The items of each order under its row ("Expandir Ítens" opens them all).
    lvl_ItemPedido = lvl_Pedido->Add(QStringLiteral("lvl_ItemPedido"));
    view_ItemPedido = new TcxGridDBTableView(this);
    view_ItemPedido->SetName(QStringLiteral("view_ItemPedido"));
    lvl_ItemPedido->SetGridView(view_ItemPedido);
    // The item view works on one query holding the items of every listed order. The detail and
    // master key names below match SEQUENCIAL_PEDIDO on both sides, so that each order shows only
    // its own items.
    view_ItemPedido->DataController()->SetDataSource(DS_ItemPedido);
    view_ItemPedido->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    view_ItemPedido->DataController()->SetDetailKeyFieldNames(QStringLiteral("SEQUENCIAL_PEDIDO"));
    view_ItemPedido->DataController()->SetMasterKeyFieldNames(QStringLiteral("SEQUENCIAL_PEDIDO"));
    view_ItemPedido->OptionsView()->SetGroupByBox(false);
    view_ItemPedido->OptionsView()->SetFooter(true);
    view_ItemPedido->OptionsData()->SetEditing(false);
    {
        auto* v = view_ItemPedido;
        Coluna(v, QStringLiteral("view_ItemPedidoCODIGO_PRODUTO"), "CODIGO_PRODUTO", QStringLiteral("Produto"), 80);
        Coluna(v, QStringLiteral("view_ItemPedidoNOME"), "NOME", S("Descrição"), 300);
        auto* qt = Coluna(v, QStringLiteral("view_ItemPedidoQUANTIDADE"), "QUANTIDADE", QStringLiteral("Quantidade"), 90);
        Formato(qt, QStringLiteral(",0.000"));
        auto* pe = Coluna(v, QStringLiteral("view_ItemPedidoPESO_LIQUIDO"), "PESO_LIQUIDO", QStringLiteral("Peso"), 90);
        Formato(pe, QStringLiteral(",0.000"));
        Coluna(v, QStringLiteral("view_ItemPedidoTIPO_UNIDADE"), "TIPO_UNIDADE", QStringLiteral("Und."), 50);
        auto* un = Coluna(v, QStringLiteral("view_ItemPedidoVALOR_UNITARIO"), "VALOR_UNITARIO", S("Unitário"), 90);
        Formato(un, QStringLiteral(",0.00"));
        auto* to = Coluna(v, QStringLiteral("view_ItemPedidoVALOR_TOTAL"), "VALOR_TOTAL", QStringLiteral("Total"), 100);
        Formato(to, QStringLiteral(",0.00"));
        auto* qo = Coluna(v, QStringLiteral("view_ItemPedidoQUANTIDADE_ORIGINAL"), "QUANTIDADE_ORIGINAL",
                          QStringLiteral("Qtde Original"), 90);
        Formato(qo, QStringLiteral(",0.000"));
        // Footer totals for the items: the sums cover the value, the quantity, the weight and the
        // original quantity. Unit prices get none, since adding them would mean nothing.
        auto* s = v->DataController()->Summary()->FooterSummaryItems();
        s->Add(to, skSum, QStringLiteral(",0.00"));
        s->Add(qt, skSum, QStringLiteral(",0.000"));
        s->Add(pe, skSum, QStringLiteral(",0.000"));
        s->Add(qo, skSum, QStringLiteral(",0.000"));
    }
    // Hands the banded view to the member cxGridBandTV as well, so both names refer to the same
    // object.
    cxGridBandTV = view_Pedido;
    view_Pedido->DataController()->SetDataSource(DS_MainTable);
    view_Pedido->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_PEDIDO"));
    view_Pedido->OptionsView()->SetGroupByBox(false);
    view_Pedido->OptionsView()->SetFooter(true);
    // Without cell selection the whole row takes the focus, which also lets DesenhaCelula paint a
    // selected row in one colour.
    view_Pedido->OptionsSelection()->SetCellSelect(false);
    {
        auto* v = view_Pedido;
        TcxGridBands* b = v->Bands();
        const char* bandas[] = {"", "Pedido", "Condições Comerciais", "Cliente", "Faturamento", "Criação", "Alteração",
                                "Cancelamento", "", ""};
        // The last argument of the Coluna calls is a position in this list: 0 is the fixed left
        // band, 1 to 7 are the titled ones, 8 is the fixed right band with the mark and 9 is
        // hidden. Inserting a band means renumbering those calls.
        for (const char* t : bandas) b->Add()->SetCaption(S(t));
        b->Items(0)->SetFixedKind(fkLeft);
        b->Items(8)->SetFixedKind(fkRight);
        b->Items(9)->SetVisible(false);   // every other column of the query
        Coluna(v, QStringLiteral("view_PedidoCODIGO_EMPRESA"), "CODIGO_EMPRESA", QStringLiteral("Emp."), 40, 0);
        view_PedidoNUMERO_PEDIDO =
            Coluna(v, QStringLiteral("view_PedidoNUMERO_PEDIDO"), "NUMERO_PEDIDO", S("Nº Pedido"), 90, 0);
        Coluna(v, QStringLiteral("view_PedidoSITUACAO_PED"), "SITUACAO_PED", S("Situação"), 90, 0);
        Coluna(v, QStringLiteral("view_PedidoSEQUENCIAL_CATEGORIA_PEDIDO"), "SEQUENCIAL_CATEGORIA_PEDIDO",
               QStringLiteral("Categoria"), 70, 1);
        Coluna(v, QStringLiteral("view_PedidoSEQUENCIAL_ROMANEIO"), "SEQUENCIAL_ROMANEIO", QStringLiteral("Romaneio"), 70, 1);
        FormatoData(Coluna(v, QStringLiteral("view_PedidoDATA_ENTREGA"), "DATA_ENTREGA", QStringLiteral("Data Entrega"),
                           80, 1),
                    QStringLiteral("dd/mm/yyyy"));
        Coluna(v, QStringLiteral("view_PedidoCODIGO_CLIENTE"), "CODIGO_CLIENTE", QStringLiteral("Cliente"), 60, 1);
        view_PedidoNOME_CLIENTE = Coluna(v, QStringLiteral("view_PedidoNOME_CLIENTE"), "NOME_CLIENTE",
                                         QStringLiteral("Nome"), 220, 1);
        auto* peso = Coluna(v, QStringLiteral("view_PedidoPESO"), "PESO", QStringLiteral("Peso Total"), 90, 1);
        // The second section of the format shows negative values in brackets, so -12.5 appears as
        // (12.500) with the separators of the locale.
        Formato(peso, QStringLiteral(",0.000;(,0.000)"));
        auto* desc = Coluna(v, QStringLiteral("view_PedidoTOTAL_DESCONTOS"), "TOTAL_DESCONTOS",
                            QStringLiteral("Desconto"), 80, 1);
        Formato(desc, QStringLiteral(",0.00;(,0.00)"));
        auto* valor = Coluna(v, QStringLiteral("view_PedidoVALOR_TOTAL_GRID"), "VALOR_TOTAL_GRID",
                             QStringLiteral("Valor Total"), 100, 1);
        Formato(valor, QStringLiteral(",0.00;(,0.00)"));
        Coluna(v, QStringLiteral("view_PedidoCODIGO_REPRESENTANTE"), "CODIGO_REPRESENTANTE",
               QStringLiteral("Agente Vendas"), 80, 2);
        Coluna(v, QStringLiteral("view_PedidoNOME_FANTASIA_REPRESENTANTE"), "NOME_FANTASIA_REPRESENTANTE",
               QStringLiteral("Nome"), 160, 2);
        Coluna(v, QStringLiteral("view_PedidoDESCRICAO_TABELA_PRECO"), "DESCRICAO_TABELA_PRECO",
               S("Tabela de Preço"), 140, 2);
        Coluna(v, QStringLiteral("view_PedidoDESCRICAO_CONDICAO_PAGAMENTO"), "DESCRICAO_CONDICAO_PAGAMENTO",
               S("Condição Pagamento"), 140, 2);
        Coluna(v, QStringLiteral("view_PedidoDESCRICAO_ESPECIE_COBRANCA"), "DESCRICAO_ESPECIE_COBRANCA",
               S("Espécie Cobrança"), 140, 2);
        Coluna(v, QStringLiteral("view_PedidoTIPO_PESSOA"), "TIPO_PESSOA", QStringLiteral("Tipo Pessoa"), 80, 3);
        Coluna(v, QStringLiteral("view_PedidoCGC_CLIENTE"), "CGC_CLIENTE", QStringLiteral("CNPJ/CPF"), 120, 3);
        Coluna(v, QStringLiteral("view_PedidoCLIENTE_CEP"), "CLIENTE_CEP", QStringLiteral("CEP"), 70, 3);
        Coluna(v, QStringLiteral("view_PedidoCLIENTE_CIDADE"), "CLIENTE_CIDADE", QStringLiteral("Cidade"), 120, 3);
        Coluna(v, QStringLiteral("view_PedidoCLIENTE_UF"), "CLIENTE_UF", QStringLiteral("UF"), 30, 3);
        Coluna(v, QStringLiteral("view_PedidoREGIAO_VENDA"), "REGIAO_VENDA", S("Região de Venda"), 120, 3);
        Coluna(v, QStringLiteral("view_PedidoMODELO_NF"), "MODELO_NF", QStringLiteral("Modelo"), 50, 4);
        Coluna(v, QStringLiteral("view_PedidoESPECIE"), "ESPECIE", S("Espécie"), 50, 4);
        Coluna(v, QStringLiteral("view_PedidoNR_NF"), "NR_NF", QStringLiteral("Nota Fiscal"), 80, 4);
        Coluna(v, QStringLiteral("view_PedidoSERIE"), "SERIE", S("Série"), 40, 4);
        FormatoData(Coluna(v, QStringLiteral("view_PedidoDATA_FATURAMENTO"), "DATA_FATURAMENTO", QStringLiteral("Data"),
                           80, 4),
                    QStringLiteral("dd/mm/yyyy"));
        Coluna(v, QStringLiteral("view_PedidoSITUACAO_NF"), "SITUACAO_NF", S("Situação"), 80, 4);
        Coluna(v, QStringLiteral("view_PedidoUSUARIO_CRIACAO"), "USUARIO_CRIACAO", S("Usuário"), 90, 5);
        Coluna(v, QStringLiteral("view_PedidoDATA_CRIACAO_TRATADA"), "DATA_CRIACAO_TRATADA", QStringLiteral("Data"), 120, 5);
        Coluna(v, QStringLiteral("view_PedidoUSUARIO_ALTERACAO"), "USUARIO_ALTERACAO", S("Usuário"), 90, 6);
        FormatoData(Coluna(v, QStringLiteral("view_PedidoDATA_ALTERACAO"), "DATA_ALTERACAO", QStringLiteral("Data"), 110, 6),
                    QStringLiteral("dd/mm/yyyy hh:mm"));
        Coluna(v, QStringLiteral("view_PedidoUSUARIO_CANCELAMENTO"), "USUARIO_CANCELAMENTO", S("Usuário"), 90, 7);
        FormatoData(Coluna(v, QStringLiteral("view_PedidoDATA_CANCELAMENTO"), "DATA_CANCELAMENTO", QStringLiteral("Data"),
                           80, 7),
                    QStringLiteral("dd/mm/yyyy"));
        // The only column of this view that accepts input. Printing reads it back through
        // ContaPedidosMarcados, which expects the same 1 that is set as the checked value.
        view_PedidoSELECIONA = Coluna(v, QStringLiteral("view_PedidoSELECIONA"), "SELECIONA", QStringLiteral("Imprime"), 55, 8);
        view_PedidoSELECIONA->Options()->SetEditing(true);
        auto* marca = view_PedidoSELECIONA->SetPropertiesClass<TcxCheckBoxProperties>();
        marca->SetValueChecked(1);
        marca->SetValueUnchecked(0);
        marca->SetImmediatePost(true);
        // The box's own post only stores the mark: the save checks stay out of it.
        marca->OnEditValueChanged = [this](TObject*) { vSelecao = true; };
        // Hidden columns still matter: the view's rows are read by column, so the key must be a
        // column for the selection, load list and print code to find it.
        Coluna(v, QStringLiteral("view_PedidoSEQUENCIAL_PEDIDO"), "SEQUENCIAL_PEDIDO", QStringLiteral("Sequencial"), 70, 9);
        Coluna(v, QStringLiteral("view_PedidoSITUACAO"), "SITUACAO", S("Situação"), 40, 9);
        Coluna(v, QStringLiteral("view_PedidoCONDICAO_PEDIDO"), "CONDICAO_PEDIDO", S("Condição"), 80, 9);
        Coluna(v, QStringLiteral("view_PedidoSITUACAO_PEDIDO"), "SITUACAO_PEDIDO", S("Situação Pedido"), 40, 9);
        auto* qtd = Coluna(v, QStringLiteral("view_PedidoQTD_PEDIDOS"), "QTD_PEDIDOS", QStringLiteral("Pedidos"), 40, 9);
        auto* s = v->DataController()->Summary()->FooterSummaryItems();
        // Holds no total: the item exists only to put a fixed text in the footer under the
        // customer name, beside the order count.
        auto* rotuloRodape = s->Add(view_PedidoNOME_CLIENTE, skNone);
        rotuloRodape->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& t) {
            t = QStringLiteral("Quantidade->");
        };
        s->Add(peso, skSum, QStringLiteral(",0.000"));
        s->Add(desc, skSum, QStringLiteral(",0.00"));
        s->Add(valor, skSum, QStringLiteral(",0.00"));
        // Shown under the order number but summed over QTD_PEDIDOS, because SetFieldName redirects
        // the item to that field. The text handler then turns 12 into "12 Pedidos" and leaves a
        // zero or empty total blank.
        auto* conta = s->Add(view_PedidoNUMERO_PEDIDO, skSum, QStringLiteral(",0"));
        conta->SetFieldName(QStringLiteral("QTD_PEDIDOS"));
        conta->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& t) {
            t = t == QStringLiteral("0") || t.isEmpty() ? QString() : t + QStringLiteral(" Pedidos");
        };
        (void)qtd;
    }
    view_Pedido->OnCustomDrawCell = [this](TcxCustomGridTableView* s, TcxCanvas* c, TcxGridTableDataCellViewInfo* i,
                                           bool& d) { DesenhaCelula(s, c, i, d); };
    // Moving to another order re-evaluates which buttons apply to it.
    view_Pedido->OnFocusedRecordChanged = [this](TcxCustomGridTableView*, TcxCustomGridRecord, TcxCustomGridRecord,
                                                 bool) { view_PedidoFocusedRecordChanged(); };
    view_Pedido->OnDblClick = [this](TObject*) {
        // A double click does no more than the button would, so it respects the button being
        // hidden or disabled, for instance on an order with a contract.
        if (B_Altera->Visible() && B_Altera->Enabled()) B_Altera->Click();
    };

    OnCreate = Method(this, &TF_DigitacaoPedido::FormCreate);
    OnShow = Method(this, &TF_DigitacaoPedido::FormShow);
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
    // The SEFAZ form is shared through a global, so it is freed here only when this list created
    // it. Clearing the pointer lets the next list create its own.
    if (F_SEFAZ && F_SEFAZ->Owner() == this) {
        F_SEFAZ->Free();
        F_SEFAZ = nullptr;
    }
    if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

// Runs after the constructor and the base's own creation. The order counts: the company list must
// be open before the combo gets its key, and the parameters are read with that key.
void TF_DigitacaoPedido::FormCreate(TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    SqlItemPedido = Q_ItemPedido->SQL().Text();
    Q_Empresa->Open();
    ComboEmpresa->SetKeyValue(EmpresaAtual());
    // The company decides how customers are named: "R" in TIPO_NOME_CLIENTE gives the corporate
    // name, anything else or a company not found gives the trade name. Here it sets only the
    // column's caption.
    const bool razao = Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), ComboEmpresa->KeyValue()) &&
                       Q_Empresa->FieldByName(QStringLiteral("TIPO_NOME_CLIENTE"))->AsString() == QStringLiteral("R");
    view_PedidoNOME_CLIENTE->SetCaption(razao ? S("Razão Social") : QStringLiteral("Nome Fantasia"));
    // Called directly so that the flag matches the company just located, whether or not Locate
    // moved the cursor.
    Q_EmpresaAfterScroll(Q_Empresa);
    MainTableOriginal = MainTable->SQL().Text();
    // An instance made elsewhere is used as it is; otherwise this form creates and owns one, and
    // the destructor frees it.
    if (!F_SEFAZ) F_SEFAZ = new TF_SEFAZ(this);
    validarGravacaoPedido = true;
    AbrePermissao();
    // An empty permission result means no right to cancel. The same test returns after each search
    // and each change of row, where the state of the order counts too.
    B_Cancela->SetEnabled(!Q_VerificaPermissao->IsEmpty() &&
                          Q_VerificaPermissao->FieldByName(QStringLiteral("CANCELAR_PEDIDO"))->AsInteger() == 1);
    AbreParametros();
    vGerarRomaneioPedido = BuscaConfiguracao(QStringLiteral("gerar_romaneio_pedido")).toInt();
    // A configuration value of 0 removes the load list button altogether; any other value shows
    // it.
    B_Carregamento->SetVisible(vGerarRomaneioPedido != 0);
    // The day comes from the database server, so a wrong clock on the workstation does not shift
    // the default period.
    const TDateTime hoje = std::floor(DataHoraServidor());
    Data->SetDate(hoje);
    DataFinal->SetDate(hoje);
}

// The company moves with the choice in ComboEmpresa; its flag goes with it.
void TF_DigitacaoPedido::Q_EmpresaAfterScroll(TDataSet*) {
    ProcessoSimplificadoExpedicaoManual =
        Q_Empresa->Active() && !Q_Empresa->IsEmpty() &&
        Q_Empresa->FieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA"))->AsInteger() == 1;
}

// Closed and reopened on each call, so a permission changed while the list is open takes effect at
// the next search or change of row.
void TF_DigitacaoPedido::AbrePermissao() {
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    Q_VerificaPermissao->Open();
}

// Depends on ComboEmpresa already holding a key. It must run again whenever the company changes,
// since the load list and freight checks read Q_Parametros and vFiltro_digitacao_pedido without
// asking which company they belong to.
void TF_DigitacaoPedido::AbreParametros() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
    Q_Parametros->Open();
    vFiltro_digitacao_pedido = Q_Parametros->FieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO"))->AsString();
}

// Prepares the statement and binds its parameters before calling the base, because the base's
// FormShow does the first opening. Anything the listing needs must therefore come before that
// call.
void TF_DigitacaoPedido::FormShow(TObject* Sender) {
    SqlItemPedido = Q_ItemPedido->SQL().Text();
    origem = QStringLiteral("CA");
    const TDateTime hoje = std::floor(DataHoraServidor());
    Data->SetDate(hoje);
    DataFinal->SetDate(hoje);
    // The base's first opening: the session company, today, no filter.
    MainTable->Close();
    MainTable->SQL().SetText(MainTableOriginal);
    // The period condition brings parameters of its own, so it goes in before they are bound.
    // TIPO_DATA 0 makes it compare the issue date, and both ends are today.
    SubstituiNoSQL(*MainTable, QStringLiteral("/*FILTRO_DATA*/"), S(kFiltroData));
    MainTable->ParamByName(QStringLiteral("TIPO_DATA")).SetAsInteger(0);
    MainTable->ParamByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
    for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
        MainTable->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
    TF_EntryGrid5::FormShow(Sender);
    Log.clear();
    v_controla_numeracao_pedido = BuscaConfiguracao(QStringLiteral("controla_numeracao_pedido")).toInt();
    vCalculoFaturamento = BuscaConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    Q_Funcionario->Close();
    Q_Funcionario->Open();
    // Clearing the box would run its click handler and with it a second search, so the handler is
    // taken off for the change and put back afterwards.
    cb_somente_aguardando_liberacao->OnClick = nullptr;
    cb_somente_aguardando_liberacao->SetChecked(false);
    cb_somente_aguardando_liberacao->OnClick = Method(this, &TF_DigitacaoPedido::cb_somente_aguardando_liberacaoClick);
    // Only an employee allowed to release sale prices sees this filter; a user without an employee
    // row does not.
    pnl_aguardando_liberacao_preco->SetVisible(
        !Q_Funcionario->IsEmpty() && Q_Funcionario->FieldByName(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA"))->AsInteger() == 1);
    ChamadaTelaDetalhe = false;
    // While the flag is set, the click handlers of the situation boxes return at once, so
    // restoring the saved marks one by one does not make the boxes change each other.
    ajustandoSituacoes = true;
    try {
        CarregaPreferenciasUsuario(Name(), *gbSituacoes);
    } catch (...) {
        // The design states stay.
    }
    ajustandoSituacoes = false;
}

// The parameters are read before the search so that everything after it works with the new
// company.
void TF_DigitacaoPedido::ComboEmpresaCloseUp(TObject*) {
    AbreParametros();
    B_LocalizaClick(this);
}

void TF_DigitacaoPedido::ComboPeriodoChange(TObject*) {
    const bool personalizado = ComboPeriodo->ItemIndex() == 6;
    pnData->SetVisible(personalizado);
    // CanFocus guards the call, because focusing a control that is hidden or disabled raises an
    // error in the VCL.
    if (personalizado && Data->CanFocus()) Data->SetFocus();
}

// Gives the typed text only while the sales team is the chosen field (index 5); any other field or
// a blank text gives "0".
QString TF_DigitacaoPedido::EqpVenda() {
    return ComboCampo->ItemIndex() == 5 && !Word_Search->Text().trimmed().isEmpty() ? Word_Search->Text().trimmed()
                                                                                   : QStringLiteral("0");
}

// The counterpart for the sales region, chosen at index 6, again with "0" standing for no choice.
QString TF_DigitacaoPedido::RegVenda() {
    return ComboCampo->ItemIndex() == 6 && !Word_Search->Text().trimmed().isEmpty() ? Word_Search->Text().trimmed()
                                                                                   : QStringLiteral("0");
}

// The single list of the eight situation boxes. Filtering, colouring, enabling and ticking all go
// through it, and the number 8 in B_LocalizaClick must follow its size.
std::array<TCheckBox*, 8> TF_DigitacaoPedido::CaixasSituacao() const {
    return {cbIncompletos, cbPendentes, cbExpedidos, cbEmExpedicao, cbAprovados, cbCancelados, cbFaturados, cbReprovados};
}

QStringList TF_DigitacaoPedido::SituacoesMarcadas() const {
    QStringList s;
    for (TCheckBox* c : CaixasSituacao())
        if (c->Checked()) s << c->Caption();
    return s;
}

// Looks the situation up among the captions and returns that box's font colour, so the filter
// panel doubles as the legend of the grid. An unknown situation is drawn in the normal text
// colour.
TColor TF_DigitacaoPedido::CorSituacao(const QString& situacao) const {
    for (TCheckBox* c : CaixasSituacao())
        if (c->Caption() == situacao) return c->Font()->Color();
    return clWindowText;
}

// Rebuilds the listing from the filters: restore the statement, add the text condition, add period
// and situations unless a number identifies the order, bind the rest and open. Opening runs
// MainTableAfterOpen, which loads the items.
void TF_DigitacaoPedido::B_LocalizaClick(TObject* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->SQL().SetText(MainTableOriginal);
    const QString texto = Word_Search->Text().trimmed();
    const int campo = ComboCampo->ItemIndex();
    if (!texto.isEmpty()) {
        const QString operador = ComboOperador->Text();
        // For the sales team the text passes through SoNumeros first; the wildcards are added
        // afterwards, so they do not go through it.
        QString valor = campo == 5 ? SoNumeros(texto) : texto;
        QString comparacao;
        // The order number is given as text but compared as the number it
        // is (as the original's implicit conversion does), so "<" is numeric.
        bool comoTexto = campo == 4;
        if (operador == QStringLiteral("Contendo")) valor = u'%' + valor + u'%';
        else if (operador == QStringLiteral("Iniciado")) valor += u'%';
        else if (operador == QStringLiteral("Finalizado")) valor = u'%' + valor;
        // Matches the order of ComboOperador, whose first three entries are the pattern searches.
        // Patterns work on text, so even numeric columns are then compared as text.
        const bool like = ComboOperador->ItemIndex() <= 2;
        if (like) comoTexto = true;
        // The value is always bound; the column is compared as text for LIKE.
        static const char* const colunas[] = {" AND PEDIDO.NUMERO_PEDIDO", " AND SEQUENCIAL_CATEGORIA_PEDIDO",
                                              " AND ROMANEIO.SEQUENCIAL_ROMANEIO", " AND CODIGO_CLIENTE",
                                              " AND CGC_CLIENTE", " AND CODIGO_EQUIPE_VENDA",
                                              " AND SEQUENCIAL_REGIAO_VENDA"};
        // The clamp keeps the index inside the table even when nothing is selected: -1 becomes 0,
        // the order number.
        const QString coluna = QString::fromLatin1(colunas[std::clamp(campo, 0, 6)]);
        // mid(5) cuts the five characters of " AND " off the column so that it can be wrapped in a
        // CAST: " AND CGC_CLIENTE" becomes " AND CAST(CGC_CLIENTE AS varchar)".
        const QString col = comoTexto ? QStringLiteral(" AND CAST(%1 AS varchar)").arg(coluna.mid(5)) : coluna;
        // Order number, "=" and 123 give " AND PEDIDO.NUMERO_PEDIDO = CAST(:VALOR_PESQUISA AS
        // numeric) " with 123 bound. With "Iniciado" the column is cast to varchar, the operator
        // is LIKE and the bound value is 123%.
        comparacao = col + u' ' + (like ? QStringLiteral("LIKE") : operador) +
                     (comoTexto ? QStringLiteral(" CAST(:VALOR_PESQUISA AS varchar)") + (like ? kLikeSemEscape : QString()) + u' '
                                : QStringLiteral(" CAST(:VALOR_PESQUISA AS numeric) "));
        // The marker depends on the field: order number and load list number have places of their
        // own in the statement, and the remaining fields share the general one.
        const QString marcador = campo == 0   ? QStringLiteral("/*FILTRO_PEDIDO*/")
                                 : campo == 2 ? QStringLiteral("/*FILTRO_ROMANEIO*/")
                                              : QStringLiteral("/*FILTRO*/");
        SubstituiNoSQL(*MainTable, marcador, comparacao);
        if (comoTexto) MainTable->ParamByName(QStringLiteral("VALOR_PESQUISA")).SetAsString(valor);
        else {
            bool ok = false;
            // The C locale makes the point the decimal separator whatever the workstation uses.
            // Text that is not a number ends up bound as null, and since no comparison with null
            // is true, the search finds no row instead of failing.
            const double n = QLocale::c().toDouble(valor, &ok);
            MainTable->ParamByName(QStringLiteral("VALOR_PESQUISA")).SetAsFloat(ok ? n : 0);
            if (!ok) MainTable->ParamByName(QStringLiteral("VALOR_PESQUISA")).Clear();
        }
    }
    // An order or load list number is looked up whatever its date or situation.
    // HabilitaFiltrosPeriodoSituacao greys out the filters under the same condition, and the two
    // must stay in step.
    const bool semPeriodo = !texto.isEmpty() && (campo == 0 || campo == 2);
    if (!semPeriodo) {
        SubstituiNoSQL(*MainTable, QStringLiteral("/*FILTRO_DATA*/"), S(kFiltroData));
        // No selection is -1 and is taken as 0, the issue date.
        MainTable->ParamByName(QStringLiteral("TIPO_DATA")).SetAsInteger(std::max(ComboTipoData->ItemIndex(), 0));
        // The dates on screen count only for the custom period; for the others the range is worked
        // out from the server's date at the time of the search.
        const PeriodoPedido p =
            CalculaPeriodoPedido(ComboPeriodo->ItemIndex(), DataHoraServidor(), Data->Date(), DataFinal->Date());
        MainTable->ParamByName(QStringLiteral("DATA")).SetAsDateTime(p.inicio);
        MainTable->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(p.fim);
        const QStringList s = SituacoesMarcadas();
        // All eight boxes ticked and none ticked both mean no restriction, so the condition is
        // left out. With only two ticked it reads " AND (SITUACAO_PED IN ( 'Pendente', 'Aprovado'
        // ) ) ".
        if (!s.isEmpty() && s.size() < 8) {
            QStringList q;
            for (const QString& t : s) q << u'\'' + t + u'\'';   // the boxes' own fixed captions
            SubstituiNoSQL(*MainTable, QStringLiteral("/*FILTRO_SITUACAO*/"),
                           QStringLiteral(" AND (SITUACAO_PED IN ( ") + q.join(QStringLiteral(", ")) +
                               QStringLiteral(" ) ) "));
        }
    } else {
        MainTable->ParamByName(QStringLiteral("DATA")).SetAsDateTime(Data->Date());
        MainTable->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(DataFinal->Date());
    }
    // A box that is ticked but disabled counts as off, so the filter does not hide an order that
    // is searched by its number.
    MainTable->ParamByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"))
        .SetAsInteger(cb_somente_aguardando_liberacao->Enabled() && cb_somente_aguardando_liberacao->Checked() ? 1 : 0);
    AbrePermissao();
    for (const char* p : {"CONSULTA", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
        MainTable->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
    // The key of the combo limits the listing to the chosen company, on every search and with
    // every field.
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
    MainTable->Open();
    MainTable->First();
    // An order counts as cancelled only when all three fields say so, the same test that
    // view_PedidoFocusedRecordChanged applies.
    const bool cancelado = !MainTable->IsEmpty() &&
                           MainTable->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QStringLiteral("C") &&
                           MainTable->FieldByName(QStringLiteral("SITUACAO_PEDIDO"))->AsString() == QStringLiteral("CA") &&
                           MainTable->FieldByName(QStringLiteral("CONDICAO_PEDIDO"))->AsString() ==
                               QStringLiteral("CANCELADO");
    // Also covers an empty listing, for which view_PedidoFocusedRecordChanged returns early and
    // would leave the button as the previous search set it.
    B_Cancela->SetEnabled(!MainTable->IsEmpty() && !cancelado && !Q_VerificaPermissao->IsEmpty() &&
                          Q_VerificaPermissao->FieldByName(QStringLiteral("CANCELAR_PEDIDO"))->AsInteger() == 1);
}

// Display formats belong to the field objects, so they are set after each opening, and fields that
// are missing or not numeric are skipped. The items are loaded last, once the listing is ready.
void TF_DigitacaoPedido::MainTableAfterOpen(TDataSet* DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    auto formato = [this](const char* campo, const QString& f) {
        if (auto* n = dynamic_cast<TNumericField*>(MainTable->FindField(QString::fromLatin1(campo)))) n->SetDisplayFormat(f);
    };
    formato("DESCONTO_PROMOCIONAL", QStringLiteral(",0.000000"));
    formato("DESCONTO_ESPECIAL", QStringLiteral(",0.00"));
    formato("DESCONTO_DUPLICATA", QStringLiteral(",0.00"));
    formato("VALOR_FRETE", QStringLiteral(",0.00"));
    CarregaItensPedidosListados();
}

// Loads the items of all listed orders with one query instead of one per order. The keys go into
// list 2 of KALDO.CLAUSULA_IN, and the item statement then selects by that list, so the list must
// be filled before Q_ItemPedido opens.
void TF_DigitacaoPedido::CarregaItensPedidosListados() {
    if (MainTable->IsEmpty()) {
        // With no orders the old items must not stay behind, and there is no current row to take
        // the company from.
        Q_ItemPedido->Close();
        return;
    }
    // Key list 2 in one statement from a bound array.
    QStringList chaves;
    for (int i = 0; i < MainTable->RecordCount(); ++i) {
        TPeekScope p(*MainTable, i);
        chaves << MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsString();
    }
    // The list is also used by the load list and print actions, so keys left by them are removed
    // first.
    LimpaClausulaIn(2);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("INSERT INTO KALDO.CLAUSULA_IN (CHAVE, NUMERO) "
                                   "SELECT 2, unnest(CAST(:CHAVES AS numeric[]))"));
    // The keys travel as a single array literal, for example {101,102,105}, and unnest turns it
    // into one row per key.
    q.ParamByName(QStringLiteral("CHAVES")).SetAsString(u'{' + chaves.join(u',') + u'}');
    q.ExecSQL();
    Q_ItemPedido->Close();
    // Starts again from the statement with its marker; after the previous load the query's own
    // text holds the condition instead.
    Q_ItemPedido->SQL().SetText(SqlItemPedido);
    SubstituiNoSQL(*Q_ItemPedido, QStringLiteral("/*FILTRO*/"),
                   QStringLiteral(" AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2) "));
    Q_ItemPedido->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_ItemPedido->Open();
    // The buttons are set for the current order here, since a new listing changes the order
    // without the user moving to it.
    view_PedidoFocusedRecordChanged();
}

// A text typed for one field makes no sense for another, so the text, the descriptions and the
// operator are reset, and only the lookup panel that fits the field is shown. The filters are
// re-evaluated after the text is cleared, because their state depends on it.
void TF_DigitacaoPedido::ComboCampoCloseUp(TObject*) {
    Word_Search->SetText(QString());
    lbCliente->SetCaption(QString());
    lbEquipeVendas->SetCaption(QString());
    lbRegiaoVenda->SetCaption(QString());
    const int c = ComboCampo->ItemIndex();
    pnPesqCliente->SetVisible(c == 3);
    pnPesqEquipeVendas->SetVisible(c == 5);
    pnPesqRegiaoVenda->SetVisible(c == 6);
    ComboOperador->SetItemIndex(3);
    HabilitaFiltrosPeriodoSituacao();
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

// Disables period, situations and the price release filter while an order number (0) or load list
// number (2) is typed, because the search then ignores them. Clearing the text enables them again.
void TF_DigitacaoPedido::HabilitaFiltrosPeriodoSituacao() {
    const int c = ComboCampo->ItemIndex();
    const bool habilita = !((c == 0 || c == 2) && !Word_Search->Text().trimmed().isEmpty());
    ComboTipoData->SetEnabled(habilita);
    ComboPeriodo->SetEnabled(habilita);
    Data->SetEnabled(habilita);
    DataFinal->SetEnabled(habilita);
    cb_somente_aguardando_liberacao->SetEnabled(habilita);
    gbSituacoes->SetEnabled(habilita);
    for (TCheckBox* b : CaixasSituacao()) b->SetEnabled(habilita);
    cbSituacoes->SetEnabled(habilita);
}

void TF_DigitacaoPedido::Word_SearchChange(TObject*) { HabilitaFiltrosPeriodoSituacao(); }

void TF_DigitacaoPedido::Word_SearchEnter(TObject*) {
    // Only the sales team and the sales region read the permissions again on entering the field.
    if (ComboCampo->ItemIndex() == 5 || ComboCampo->ItemIndex() == 6) AbrePermissao();
}

// Shows the name behind a typed customer, team or region code. It fills only a label: the search
// does not depend on it, and a code that is not found leaves the label blank.
void TF_DigitacaoPedido::Word_SearchExit(TObject*) {
    const QString texto = Word_Search->Text().trimmed();
    const int c = ComboCampo->ItemIndex();
    // Runs one of the statements below with the typed code and returns the first column of the
    // first row. Blank or non-numeric text returns an empty string without going to the database.
    auto valor = [&](const char* sql) -> QString {
        if (texto.isEmpty()) return QString();
        bool ok = false;
        const double codigo = texto.toDouble(&ok);
        if (!ok) return QString();
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql));
        q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(codigo);
        // Only the customer statement has a company parameter, so it is looked for before being
        // bound.
        if (q.Params().FindParam(QStringLiteral("CODIGO_EMPRESA")))
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(ComboEmpresa->KeyValue());
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    };
    if (c == 3) {
        lbCliente->SetCaption(valor(
            "SELECT CASE WHEN (SELECT P.TIPO_NOME_CLIENTE FROM KALDO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = "
            "CAST(:CODIGO_EMPRESA AS numeric)) = 'R' THEN C.RAZAO_SOCIAL ELSE C.NOME_FANTAZIA END "
            "FROM KALDO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO"));
    } else if (c == 5) {
        // The join limits the names to teams the session's user belongs to, so the code of another
        // team shows no name.
        lbEquipeVendas->SetCaption(valor(
            "SELECT EV.DESCRICAO FROM KALDO_VEN.EQUIPE_VENDA EV JOIN KALDO_VEN.EQUIPE_VENDA_USUARIO U "
            "ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND upper(trim(U.USERNAME)) = upper(session_user) "
            "WHERE EV.CODIGO_EQUIPE_VENDA = :CODIGO"));
    } else if (c == 6) {
        // A region is named when the user may see all orders or is linked to that region in
        // REGIAO_USUARIO.
        lbRegiaoVenda->SetCaption(valor(
            "SELECT R.NOME FROM KALDO_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_REGIAO_VENDA = :CODIGO "
            "AND ((SELECT COALESCE(F.VISUALIZAR_PEDIDOS, 0) FROM KALDO_RH.FUNCIONARIO F "
            "WHERE upper(trim(F.USERNAME)) = upper(session_user)) <> 0 OR EXISTS (SELECT 1 FROM KALDO_FIN.REGIAO_USUARIO U "
            "WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND upper(trim(U.USUARIO)) = upper(session_user)))"));
    }
}

// Enter and Tab both search, but only with text in the field. The search comes first because the
// test after it counts the orders found: exactly one hit on an order number with "=" goes straight
// into the order.
void TF_DigitacaoPedido::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
    if ((Key == VK_RETURN || Key == VK_TAB) && !Word_Search->Text().trimmed().isEmpty()) {
        B_LocalizaClick(this);
        // An order number compared by "=" and found once opens that order.
        if (ComboCampo->ItemIndex() == 0 && ComboOperador->Text() == QLatin1String("=") && MainTable->Active() &&
            MainTable->RecordCount() == 1 && B_Altera->Visible() && B_Altera->Enabled())
            B_AlteraClick(this);
    }
}

namespace {

// Shared by the three lookup buttons. The first column of each statement is the code and the
// second the name; the chosen value goes into the search field as its text.
void PesquisaLookup(TF_DigitacaoPedido* f, const QString& sql) {
    // The lookup form is created once, belongs to the application and is reused, so it is not
    // freed here.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant escolhida = F_PesquisaGlobal5->Open(sql, 1, 2, 0, pgSingle);
    // Closing the lookup without a choice leaves the text already typed untouched.
    if (VarIsNull(escolhida) || escolhida.toString().isEmpty()) return;
    f->Word_Search->SetText(escolhida.toString());
    // Setting the text from code does not leave the field, so the exit handler is called by hand
    // to load the description.
    f->Word_SearchExit(f);
}

} // namespace

void TF_DigitacaoPedido::btnPesqClienteClick(TObject*) {
    // The listed name follows the company's setting, the same one that gives the grid its customer
    // caption.
    const bool razao = Q_Empresa->Active() && Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), ComboEmpresa->KeyValue()) &&
                       Q_Empresa->FieldByName(QStringLiteral("TIPO_NOME_CLIENTE"))->AsString() == QStringLiteral("R");
    PesquisaLookup(this, razao ? S("SELECT DISTINCT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\" "
                                   "FROM KALDO_FIN.CLIENTE")
                               : S("SELECT DISTINCT CODIGO_CLIENTE \"Código\", NOME_FANTAZIA \"Nome Fantasia\" "
                                   "FROM KALDO_FIN.CLIENTE"));
}

void TF_DigitacaoPedido::btnPesqEquipeVendasClick(TObject*) {
    // Offers only the user's own teams, by the same join that Word_SearchExit uses to name a team.
    PesquisaLookup(this, S("SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\" "
                           "FROM KALDO_VEN.EQUIPE_VENDA EV JOIN KALDO_VEN.EQUIPE_VENDA_USUARIO U "
                           "ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND upper(trim(U.USERNAME)) = upper(session_user) "
                           "ORDER BY 2"));
}

void TF_DigitacaoPedido::btnPesqRegiaoVendaClick(TObject*) {
    // Read afresh, because the permission decides between all regions and only those linked to the
    // user.
    AbrePermissao();
    const bool todas = !Q_VerificaPermissao->IsEmpty() &&
                       Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS"))->AsInteger() != 0;
    PesquisaLookup(this, todas ? S("SELECT 0 \"Código\", '< Todas >' \"Nome\" UNION "
                                   "SELECT DISTINCT R.SEQUENCIAL_REGIAO_VENDA, R.NOME FROM KALDO_FIN.REGIAO_VENDA R")
                               : S("SELECT 0 \"Código\", '< Todas >' \"Nome\" UNION "
                                   "SELECT DISTINCT R.SEQUENCIAL_REGIAO_VENDA, R.NOME FROM KALDO_FIN.REGIAO_VENDA R "
                                   "JOIN KALDO_FIN.REGIAO_USUARIO U ON U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA "
                                   "AND upper(trim(U.USUARIO)) = upper(session_user)"));
}

void TF_DigitacaoPedido::cb_somente_aguardando_liberacaoClick(TObject*) { B_LocalizaClick(this); }

// Copies the state of the "all" box to the eight boxes. The flag is needed because each change
// would otherwise run cbSituacaoClick, which would recompute the "all" box halfway through the
// loop.
void TF_DigitacaoPedido::cbSituacoesClick(TObject*) {
    if (ajustandoSituacoes) return;
    ajustandoSituacoes = true;
    for (TCheckBox* b : CaixasSituacao()) b->SetChecked(cbSituacoes->Checked());
    ajustandoSituacoes = false;
}

// The reverse direction: the "all" box is ticked only when all eight are, so clearing one clears
// it, and the other seven keep their marks.
void TF_DigitacaoPedido::cbSituacaoClick(TObject*) {
    if (ajustandoSituacoes) return;
    bool todas = true;
    for (TCheckBox* b : CaixasSituacao()) todas = todas && b->Checked();
    // The automatic change runs no handler of its own.
    ajustandoSituacoes = true;
    cbSituacoes->SetChecked(todas);
    ajustandoSituacoes = false;
}

void TF_DigitacaoPedido::cxButton1Click(TObject*) {
    // The states are saved under the form's name and read back with the same name in FormShow, so
    // renaming the form would lose them.
    if (MessageDlg(S("Deseja salvar as personalização de filtros da tela?"), mtConfirmation, mbYesNo) == mrYes)
        GravaPreferenciasUsuario(Name(), *gbSituacoes);
}

// Sets the buttons for the order now in focus. It runs on each change of row and after each load
// of the items; with no order it leaves the buttons as they are.
void TF_DigitacaoPedido::view_PedidoFocusedRecordChanged() {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    AbrePermissao();
    // Both conditions count: an order without a load list can still get one, and one whose load
    // list has already been expedited cannot.
    const bool romaneioExpedido = !MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->IsNull() &&
                                  MainTable->FieldByName(QStringLiteral("ROM_EXPEDIDO"))->AsInteger() != 0;
    B_Carregamento->SetEnabled(!romaneioExpedido);
    const bool cancelado =
        MainTable->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QStringLiteral("C") &&
        MainTable->FieldByName(QStringLiteral("SITUACAO_PEDIDO"))->AsString() == QStringLiteral("CA") &&
        MainTable->FieldByName(QStringLiteral("CONDICAO_PEDIDO"))->AsString() == QStringLiteral("CANCELADO");
    if (cancelado) {
        B_Cancela->SetEnabled(false);
        B_Carregamento->SetEnabled(false);
    } else {
        B_Cancela->SetEnabled(!Q_VerificaPermissao->IsEmpty() &&
                              Q_VerificaPermissao->FieldByName(QStringLiteral("CANCELAR_PEDIDO"))->AsInteger() == 1);
    }
    // An order tied to a contract cannot be edited from this list.
    B_Altera->SetEnabled(MainTable->FieldByName(QStringLiteral("ID_CONTRATO"))->IsNull());
}

// Writes the mark on every order the grid shows, or flips it when inverte is true, in which case
// valor is ignored. Orders hidden by the grid's own filter keep their mark.
void TF_DigitacaoPedido::GravaMarca(int valor, bool inverte) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // Remembered because the loop moves the dataset; the user is returned to this order at the
    // end.
    const Variant atual = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
    std::vector<Variant> chaves;
    auto* vd = view_Pedido->ViewData();
    const int chave = view_Pedido->IndexOfColumn(view_Pedido->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")));
    // The keys are collected before anything is posted, since each post could change the rows
    // being walked. Group rows have no order and are skipped.
    for (int i = 0; i < vd->RowCount(); ++i) {
        const TcxGridRow r = vd->Rows(i);
        if (r.IsData()) chaves.push_back(r.Values(chave));
    }
    MainTable->DisableControls();
    for (const Variant& k : chaves) {
        if (!MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), k)) continue;
        MainTable->Edit();
        // Must come after Edit, because MainTableBeforeEdit clears the flag. Set earlier, it would
        // be false again when Post runs, and the mark would be treated as a real change to the
        // order.
        vSelecao = true;
        TField* f = MainTable->FieldByName(QStringLiteral("SELECIONA"));
        // When inverting, 1 becomes 0 and anything else, an empty mark included, becomes 1.
        f->SetAsInteger(inverte ? (f->AsInteger() == 1 ? 0 : 1) : valor);
        MainTable->Post();
    }
    MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
    MainTable->EnableControls();
    // Cleared at the end so that the next post is again taken as a normal save.
    vSelecao = false;
}

void TF_DigitacaoPedido::MarcaPedidos(int valor) { GravaMarca(valor, false); }

void TF_DigitacaoPedido::InverteSelecaoPedidos() { GravaMarca(0, true); }

void TF_DigitacaoPedido::ExpandirItens(TObject*) { view_Pedido->ViewData()->Expand(true); }

void TF_DigitacaoPedido::RetrairItens(TObject*) { view_Pedido->ViewData()->Collapse(true); }

// Every edit starts as a normal one; the checkbox's change event and GravaMarca raise the flag
// only after the edit has begun.
void TF_DigitacaoPedido::MainTableBeforeEdit(TDataSet*) { vSelecao = false; }

// Opens the notes of the current order. With no order, or while a new one is being inserted, -1 is
// bound in place of a key.
void TF_DigitacaoPedido::AbreObservacoes() {
    Q_Observacoes->Close();
    const bool temPedido = MainTable->Active() && !MainTable->IsEmpty() &&
                           MainTable->State() != dsInsert;
    Q_Observacoes->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetAsFloat(temPedido ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat() : -1);
    Q_Observacoes->Open();
}

void TF_DigitacaoPedido::Q_ObservacoesAfterPost(TDataSet*) {
    // ApplyUpdates writes the cached change to the database, and CommitUpdates then clears the
    // cache. The order matters: the cache may be cleared only once the write has succeeded, and an
    // exception in the first call skips the second.
    Q_Observacoes->ApplyUpdates();
    Q_Observacoes->CommitUpdates();
}

// Only sets colours; the last argument is left untouched, so the grid still draws the cell itself
// with them. Selection wins over the situation colour, which would be hard to read on the dark
// background.
void TF_DigitacaoPedido::DesenhaCelula(TcxCustomGridTableView* Sender, TGridCanvas* ACanvas,
                                      TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    if (AViewInfo->Selected()) {
        ACanvas->Brush()->SetColor(kCorSelecao);
        ACanvas->Font()->SetColor(clWhite);
        return;
    }
    // The situation is taken from the row being painted and not from MainTable, whose current
    // record is usually another order.
    const int col = Sender->IndexOfColumn(Sender->GetColumnByFieldName(QStringLiteral("SITUACAO_PED")));
    ACanvas->Font()->SetColor(CorSituacao(AViewInfo->GridRecord().Values(col).toString()));
}

// Tells whether all orders of a load list share one freight modality, warning the user when they
// do not. If the company does not ask for the check or has no parameters, the answer is true. The
// distinct values are counted as rows of a subquery because COUNT(DISTINCT) would ignore nulls: 1,
// 1 and null give 2 and are refused.
bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
    if (!Q_Parametros->Active()) AbreParametros();
    if (Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"))->AsFloat() == 0)
        return true;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // A null modality is a modality of its own: mixed with any other.
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) QTDE FROM (SELECT DISTINCT CODIGO_MODALIDADE_FRETE FROM KALDO_VEN.PEDIDO\n"
                                   " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) M"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(pSequencialRomaneio);
    q.Open();
    if (q.Fields()[0]->AsInteger() > 1) {
        Application->MessageBox(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com "
                                               "Modalidades de Frete diferentes. Verifique!"),
                                QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// Keeps who approved the inclusion and when, but only after the check passes; on a refusal the two
// members retain their earlier values.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa) {
    InclusaoRomaneio inclusao;
    if (!ValidaClienteInadimplenteRomaneio(this, codigoEmpresa, codigoCliente, inclusao)) return false;
    usuarioInclusaoRomaneio = inclusao.usuario;
    dataInclusaoRomaneio = inclusao.data;
    return true;
}

// Opens the dialog that adds orders to a load list, limited to the orders now in the grid. The
// user's permission is read from the database at each click and is separate from the button being
// visible or enabled.
void TF_DigitacaoPedido::B_CarregamentoClick(TObject*) {
    if (!B_Carregamento->Enabled()) return;
    TQuery permissao;
    permissao.SetDatabaseName(QStringLiteral("Data_Base"));
    permissao.SQL().SetText(QStringLiteral("SELECT PERMITE_GERAR_ROM_TELA_PEDIDO FROM KALDO_RH.FUNCIONARIO\n"
                                           " WHERE upper(trim(USERNAME)) = upper(session_user)"));
    permissao.Open();
    if (permissao.IsEmpty() || permissao.Fields()[0]->AsFloat() != 1) {
        MessageDlg(QStringLiteral("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"), mtWarning,
                   mbOKOnly);
        return;
    }
    // Emptied before the keys are added, since list 2 still holds those of the last item load or
    // print.
    LimpaClausulaIn(2);
    int entregues = 0;
    if (MainTable->Active() && !MainTable->IsEmpty()) {
        // The orders the grid shows after its own filtering.
        MainTable->DisableControls();
        auto* vd = view_Pedido->ViewData();
        const int chave =
            view_Pedido->IndexOfColumn(view_Pedido->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")));
        for (int i = 0; i < vd->RowCount(); ++i) {
            const TcxGridRow r = vd->Rows(i);
            if (!r.IsData()) continue;
            InsereClausulaIn(2, Variant(r.Values(chave).toDouble()));
            ++entregues;
        }
        MainTable->First();
        MainTable->EnableControls();
    }
    // The parameters decide which dialog opens, so they must be loaded for the current company.
    if (!Q_Parametros->Active()) AbreParametros();
    const QString marcador = QStringLiteral("/*FILTRO_PEDIDOS*/");
    const QString filtro = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
    if (Q_Parametros->FieldByName(QStringLiteral("utiliza_ordem_carregamento"))->AsFloat() != 0) {
        F_AdicionaPedidoRomaneioCarregamento = CreateForm<TF_AdicionaPedidoRomaneioCarregamento>(this);
        // Frees the form and clears its global when the block ends, also when ShowModal or a
        // substitution throws. It is declared right after the form is created, so nothing in
        // between can leak it.
        struct Libera {
            ~Libera() {
                if (F_AdicionaPedidoRomaneioCarregamento) F_AdicionaPedidoRomaneioCarregamento->Free();
                F_AdicionaPedidoRomaneioCarregamento = nullptr;
            }
        } libera;
        F_AdicionaPedidoRomaneioCarregamento->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
        // With no orders in the grid the dialog keeps its own statements; the condition on an
        // empty list would leave it with nothing to show.
        if (entregues > 0) {
            SubstituiNoSQL(*F_AdicionaPedidoRomaneioCarregamento->Q_PedidosRegiao, marcador, filtro);
            SubstituiNoSQL(*F_AdicionaPedidoRomaneioCarregamento->Q_PedidosEquipe, marcador, filtro);
        }
        F_AdicionaPedidoRomaneioCarregamento->ShowModal();
    } else {
        F_AdicionaPedidoRomaneio = CreateForm<TF_AdicionaPedidoRomaneio>(this);
        struct Libera {
            ~Libera() {
                if (F_AdicionaPedidoRomaneio) F_AdicionaPedidoRomaneio->Free();
                F_AdicionaPedidoRomaneio = nullptr;
            }
        } libera;
        F_AdicionaPedidoRomaneio->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
        if (entregues > 0) {
            SubstituiNoSQL(*F_AdicionaPedidoRomaneio->Q_PedidosRegiao, marcador, filtro);
            SubstituiNoSQL(*F_AdicionaPedidoRomaneio->Q_PedidosEquipe, marcador, filtro);
        }
        F_AdicionaPedidoRomaneio->ShowModal();
    }
    // Runs whatever the user did in the dialog, because its result is not looked at and the orders
    // may have changed.
    PesquisaAposDetalhe(Variant());
}

// Counts marks among the rows the grid shows, comparing them as text with "1", so an empty mark
// does not count. Marked orders hidden by the grid's filter are left out, and B_PrintClick reads
// the same rows.
int TF_DigitacaoPedido::ContaPedidosMarcados() {
    auto* vd = view_Pedido->ViewData();
    const int marca = view_Pedido->IndexOfColumn(view_PedidoSELECIONA);
    int n = 0;
    for (int i = 0; i < vd->RowCount(); ++i) {
        const TcxGridRow r = vd->Rows(i);
        if (r.IsData() && r.Values(marca).toString() == u"1") ++n;
    }
    return n;
}

// Passes the orders to print through list 2 and opens the report's parameter dialog. Marked orders
// take precedence: with 3 marked out of 20 the list gets 3 keys, and with none it gets only the
// current order.
void TF_DigitacaoPedido::B_PrintClick(TObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    MainTable->DisableControls();
    // Turns the controls back on at every exit, exceptions included. Locals are destroyed in
    // reverse order, so the report form declared further down is freed before the grid comes back
    // to life.
    struct Volta {
        TDataSet* t;
        ~Volta() { t->EnableControls(); }
    } volta{MainTable};
    LimpaClausulaIn(2);
    // The items are collapsed so that the walk below goes over the order rows.
    RetrairItens(this);
    F_DigitacaoPedidoParametroRelatorio = CreateForm<TF_DigitacaoPedidoParametroRelatorio>(this);
    struct Libera {
        ~Libera() {
            if (F_DigitacaoPedidoParametroRelatorio) F_DigitacaoPedidoParametroRelatorio->Free();
            F_DigitacaoPedidoParametroRelatorio = nullptr;
        }
    } libera;
    if (ContaPedidosMarcados() > 0) {
        auto* vd = view_Pedido->ViewData();
        const int marca = view_Pedido->IndexOfColumn(view_PedidoSELECIONA);
        const int chave = view_Pedido->IndexOfColumn(view_Pedido->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO")));
        for (int i = 0; i < vd->RowCount(); ++i) {
            const TcxGridRow r = vd->Rows(i);
            if (r.IsData() && r.Values(marca).toString() == u"1") InsereClausulaIn(2, Variant(r.Values(chave).toDouble()));
        }
    } else {
        // The current order is read from the dataset, which was checked above to be open and not
        // empty, so the list holds at least one key from here on.
        InsereClausulaIn(2, Variant(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat()));
    }
    // Put in before the dialog is shown, so its query sees only the orders placed in the list.
    SubstituiNoSQL(*F_DigitacaoPedidoParametroRelatorio->Q_Pedidos, QStringLiteral("/*FILTRO*/"),
                   QStringLiteral(" AND EXISTS (SELECT 1 FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) "));
    F_DigitacaoPedidoParametroRelatorio->ShowModal();
}

} // namespace kaldo
