/*
 * Edits the order that belongs to a merchandise return, working on the header query and the return
 * in progress held by the assistant form it is given. Items are copied from the return's work set,
 * can be replaced by their components, and are then edited in a grid whose posts are checked
 * against the price table, written at once and reloaded. The header goes to the database through
 * one shared routine that the buttons call before any step relying on it. Closing the screen
 * settles the order's fate: it is deleted when it has no items or unpriced ones, or put on a load
 * list when the user confirmed it. A read-only mode reuses the same screen as a viewer and skips
 * that closing logic.
 */
#include "receivables/returns/U_DevolucaoDigitacaoPedido.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "core/Rotinas.h"
#include "forms/base/C_Global_Form.h"
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido = nullptr;

namespace {

constexpr const char* kItens = R"(SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO, I.QUANTIDADE, I.VALOR_UNITARIO,
       I.VALOR_UNITARIO_TABELA, I.ACRESCIMO_FINANCEIRO, I.DESCONTO, I.DATA_VALIDADE, I.MODO_EMBARQUE, I.PRECO_CUSTO,
       I.EXPEDIDO EXPEDIDO_ITEM, I.ROTULO, I.QUANTIDADE_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO,
       I.VALOR_UNITARIO_FATURAMENTO, I.PESO_MINIMO_NEGOCIADO, I.VALOR_UNITARIO_MINIMO,
       CAST(CASE I.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' ELSE I.TIPO_UNIDADE_MEDIDA END AS varchar(2)) TIPO_UNIDADE_MEDIDA,
       CAST(CASE I.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN 'UNIDADE' ELSE 'QUILOS' END AS varchar(10)) DESC_UNIDADE,
       P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.SEQUENCIAL_LINHA, P.PESO_BRUTO,
       round(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * COALESCE(P.PESO_LIQUIDO, 0) * I.VALOR_UNITARIO
                  ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2) VALOR_TOTAL,
       round(sum(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * COALESCE(P.PESO_LIQUIDO, 0) * I.VALOR_UNITARIO
                      ELSE I.QUANTIDADE * I.VALOR_UNITARIO END) OVER (), 2) VALOR_TOTAL_GERAL,
       (SELECT count(*) FROM KALDO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) EXPEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO I
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) AND I.SEQUENCIAL_ITEM_PEDIDO > 0
/* Clausula ORDER BY */
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)";

// Writes only quantities, units and prices; the product and the order of an item cannot be changed
// through the grid. The OLD_ prefix refers to the key as it was when the row was read.
constexpr const char* kModificaItem = R"(UPDATE KALDO_VEN.ITEM_PEDIDO SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,
       VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA, PRECO_CUSTO = :PRECO_CUSTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,
       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,
       QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)";
constexpr const char* kExcluiItem = "DELETE FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// 'P' quantities are already kilos and the others are multiplied by the net weight: 30 kg plus 10
// units of 2.5 kg give 55. As an aggregate without GROUP BY it returns one row even for an order
// without items, and the outer COALESCE makes that row 0 instead of null.
constexpr const char* kPeso = R"(SELECT COALESCE(sum(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE
                         ELSE COALESCE(P.PESO_LIQUIDO, 0) * I.QUANTIDADE END), 0) PESO
  FROM KALDO_VEN.ITEM_PEDIDO I LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))";

constexpr const char* kComposicao = R"(SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE, P.PERMITE_CARREGAR_PRODUCAO_DIA
  FROM KALDO_VEN.COMPOSICAO C LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
 WHERE C.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric)
 ORDER BY C.SEQUENCIAL_PRODUTO_FILHO)";

// Shared by the copy from the return and by the replacement with components. Many values may be
// null, and the CASTs give each parameter a type even then.
constexpr const char* kInsereItem = R"(INSERT INTO KALDO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,
  QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,
  UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_TABELA)
VALUES (CAST(:ITEM AS numeric), CAST(:PEDIDO AS numeric), CAST(:PRODUTO AS numeric), CAST(:QUANTIDADE AS numeric),
  CAST(:VALOR_UNITARIO AS numeric), CAST(:TIPO AS varchar), 'B', CAST(:PERMITE AS numeric), CAST(:EXPEDIDO AS numeric),
  CAST(:UNIDADE_FAT AS varchar), CAST(:VALOR_FAT AS numeric), CAST(:QUANTIDADE_FAT AS numeric), CAST(:VALOR_TABELA AS numeric)))";

// The arguments are positional, so their order must follow the database function.
// Q_Item_PedidoBeforePost reads the base, released, promotional and minimum prices from the
// returned row.
constexpr const char* kPrecos = R"(SELECT P.* FROM KALDO_VEN_PKG_TABELA_PRECO.PPL_TABELA_PRECO(CAST(:SEQ_TABELA_PRECO AS numeric),
  CAST(:SEQ_PRODUTO AS numeric), CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_CLIENTE AS numeric),
  CAST(:SEQ_CONDICAO_PAGAMENTO AS numeric), CAST(:DATA AS timestamp), CAST(:SEQUENCIAL_LINHA AS numeric),
  CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric), CAST(:CODIGO_REPRESENTANTE AS numeric), CAST(:SEQ_ESPECIE_COBRANCA AS numeric),
  CAST(:ID_SECAO_COMERCIAL AS numeric), CAST(:PESO AS numeric), NULL, NULL, NULL) P)";

constexpr const char* kValorTabela = R"(SELECT KALDO_VEN_PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(CAST(:TABELA AS numeric),
  CAST(:PRODUTO AS numeric), CAST(:LINHA AS numeric), CAST(:CONDICAO AS numeric), CAST(:CLIENTE AS numeric),
  CAST(:REGIAO AS numeric)))";

// Ties an order to the return it came from; FormClose removes this row again when the order is
// discarded.
constexpr const char* kRefaturado = R"(INSERT INTO KALDO_VEN.DEVOLUCAO_PEDIDO_REFATURADO (id_devolucao_pedido_refaturado,
  id_devolucao_pedido, sequencial_pedido)
VALUES (nextval('KALDO_VEN.SQ_DEVOLUCAO_PEDIDO_REFATURADO'), CAST(:DEVOLUCAO AS numeric), CAST(:PEDIDO AS numeric)))";

constexpr const char* kRomaneio = R"(INSERT INTO KALDO_VEN.ROMANEIO (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,
  Sequencial_Regiao_Venda, Usuario_visto, Observacoes, placa_veiculo, numero_lacre, sequencial_transportadora, liberado)
VALUES (CAST(:ROMANEIO AS numeric), CAST(:EMPRESA AS numeric), LOCALTIMESTAMP(0), CAST(:DATA_SAIDA AS timestamp),
  CAST(:REGIAO AS numeric), CAST(:USUARIO AS varchar), CAST(:OBSERVACOES AS varchar), CAST(:PLACA AS varchar),
  CAST(:LACRE AS varchar), CAST(:TRANSPORTADORA AS numeric), 1))";
constexpr const char* kPedidosNoRomaneio = R"(UPDATE KALDO_VEN.PEDIDO SET ordem_carregamento = 0, sequencial_romaneio = CAST(:ROMANEIO AS numeric)
 WHERE sequencial_pedido IN (SELECT C.NUMERO FROM KALDO.CLAUSULA_IN C WHERE C.CHAVE = 0))";

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Hands the caller an unopened query that it owns, so parameters can be set before Open or ExecSQL
// and the query goes away with the scope.
std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}
// Runs a statement that must name its parameter :PEDIDO and gives the first column of the first
// row, or 0 when there is no row. It serves the item counts here.
double Numero(const char* sql, double pedido) {
    auto q = Consulta(sql);
    q->ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}
// Null gives 0, and so does text that is not a whole number: "1" gives 1, "1.5" gives 0.
int Inteiro(const Variant& v) { return VarIsNull(v) ? 0 : VarToStr(v).toInt(); }

// Shows the message and leaves through Abort's silent exception. Called during BeforePost, it
// stops the post and keeps the row in edit. Callers rely on it not returning: the code after a
// refusal assumes that the check passed.
[[noreturn]] void Recusa(const QString& msg, TMsgDlgType tipo) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

} // namespace

// Needs a non-null assistant, since the discount fields bind to its DS_Pedido and the form
// registers itself in its Entrada. The assistant must also outlive this form, because the
// destructor reads it again.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent* owner, TF_DevolucaoMercadoriaAssistente* assistente)
    : TF_DetailGrid2(owner), Assistente(assistente) {
    SetName(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    SetCaption(QStringLiteral("Digitação Pedido"));
    SetClientWidth(900);
    SetClientHeight(640);
    CriaCabecalho();

    Q_Item_Pedido = Make<TQuery>(this, QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Item_Pedido->SQL().SetText(QString::fromUtf8(kItens));
    // With cached updates a Post or Delete changes only memory. ApplyUpdates sends it through the
    // update object's statements and CommitUpdates then empties the cache, so each change below
    // needs that pair of calls in that order.
    Q_Item_Pedido->SetCachedUpdates(true);
    Q_Item_Pedido->SetRequestLive(true);
    UpdQ_Item_Pedido = Make<TUpdateSQL>(this, QStringLiteral("UpdQ_Item_Pedido"));
    UpdQ_Item_Pedido->ModifySQL().SetText(QString::fromUtf8(kModificaItem));
    UpdQ_Item_Pedido->DeleteSQL().SetText(QString::fromUtf8(kExcluiItem));
    Q_Item_Pedido->SetUpdateObject(UpdQ_Item_Pedido);
    // The grid cannot append rows; items come in only through the SQL inserts of b_adicionaClick
    // and b_composicaoClick.
    Q_Item_Pedido->BeforeInsert = [](TDataSet*) { Abort(); };
    Q_Item_Pedido->BeforePost = Method(this, &TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost);
    Q_Item_Pedido->AfterPost = Method(this, &TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost);
    // Runs at each reopening by ReabreItens. A column that is absent or not numeric is passed over
    // instead of failing.
    Q_Item_Pedido->AfterOpen = [](TDataSet* d) {
        for (const char* c : {"VALOR_TOTAL", "DESCONTO"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
        for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE", "VALOR_UNITARIO_FATURAMENTO",
                              "QUANTIDADE_FATURAMENTO"})
            if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral("###,##0.00"));
    };
    DS_Item_Pedido = Make<TDataSource>(this, QStringLiteral("DS_Item_Pedido"));
    DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
    Q_Peso = Make<TQuery>(this, QStringLiteral("Q_Peso"));
    Q_Peso->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Peso->SQL().SetText(QString::fromUtf8(kPeso));
    Q_Composicao = Make<TQuery>(this, QStringLiteral("Q_Composicao"));
    Q_Composicao->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Composicao->SQL().SetText(QString::fromUtf8(kComposicao));

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    Tab_Produtos = Make<TTabSheet>(this, QStringLiteral("Tab_Produtos"));
    Tab_Produtos->SetPageControl(PageControl1);
    Tab_Produtos->SetCaption(QStringLiteral("&Produtos"));
    auto* totais = Make<TPanel>(this, Tab_Produtos, QStringLiteral("Panel_Totais"));
    totais->SetAlign(alBottom);
    totais->SetHeight(26);
    totais->SetBevelOuter(bvNone);
    auto* lt = Make<TLabel>(this, totais, QString(), {8, 5, 120, 16});
    lt->SetCaption(QStringLiteral("Valor Total Pedido"));
    DBText_ValorTotalPedido = Make<TDBText>(this, totais, QStringLiteral("DBText_ValorTotalPedido"), {130, 5, 110, 16});
    DBText_ValorTotalPedido->SetDataSource(DS_Item_Pedido);
    DBText_ValorTotalPedido->SetDataField(QStringLiteral("VALOR_TOTAL_GERAL"));
    Lb_Peso = Make<TLabel>(this, totais, QStringLiteral("Lb_Peso"), {300, 5, 300, 16});
    DBGrid1 = Make<TDBGrid>(this, Tab_Produtos, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Item_Pedido);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
        bool leitura;
    };
    // The order matters: SetSelectedIndex(3) elsewhere counts from zero and means QUANTIDADE. The
    // total is read-only because the query calculates it, so it changes only when the items are
    // reloaded.
    for (const Coluna& c : {Coluna{"CODIGO_PRODUTO", "Produto", 70, true}, Coluna{"NOME", "Descrição", 200, true},
                            Coluna{"TIPO_UNIDADE_MEDIDA", "Un.", 40, false}, Coluna{"QUANTIDADE", "Quantidade", 90, false},
                            Coluna{"VALOR_UNITARIO", "Valor Unitário", 100, false}, Coluna{"VALOR_TOTAL", "Valor Total", 100, true},
                            Coluna{"EXPEDIDO", "Caixas", 60, true},
                            Coluna{"UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento", 80, false},
                            Coluna{"QUANTIDADE_FATURAMENTO", "Quantidade Faturamento", 90, false},
                            Coluna{"VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento", 100, false}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->SetReadOnly(c.leitura);
    }
    DBGrid1->OnColEnter = Method(this, &TF_DevolucaoDigitacaoPedido::DBGrid1ColEnter);
    DBGrid1->OnColExit = Method(this, &TF_DevolucaoDigitacaoPedido::DBGrid1ColExit);
    DBGrid1->OnKeyPress = Method(this, &TF_DevolucaoDigitacaoPedido::DBGrid1KeyPress);
    DBGrid1->OnTitleClick = Method(this, &TF_DevolucaoDigitacaoPedido::DBGrid1TitleClick);

    Tab_Descontos = Make<TTabSheet>(this, QStringLiteral("Tab_Descontos"));
    Tab_Descontos->SetPageControl(PageControl1);
    Tab_Descontos->SetCaption(QStringLiteral("Descontos"));
    // Holds references to the form's member pointers, so the loop below creates each control and
    // fills the matching member in the same step.
    struct Desconto {
        TLabel*& rotulo;
        TDBEdit*& edit;
        TLabel*& percentual;
        const char* nome;
        const char* texto;
        const char* campo;
        int top;
    };
    for (const Desconto& c : {Desconto{Lb_DescontoPromocional, DBEdit_DescontoPromocional, Lb_PercentualPromocional, "Promocional",
                                       "Desconto Promocional", "DESCONTO_PROMOCIONAL", 16},
                              Desconto{Lb_DescontoEspecial, DBEdit_DescontoEspecial, Lb_PercentualEspecial, "Especial", "Desconto Especial",
                                       "DESCONTO_ESPECIAL", 46},
                              Desconto{Lb_DescontoFinanceiro, DBEdit_DescontoFinanceiro, Lb_PercentualFinanceiro, "Financeiro",
                                       "Desconto Financeiro", "DESCONTO_DUPLICATA", 76}}) {
        const QString nome = QString::fromLatin1(c.nome);
        c.rotulo = Make<TLabel>(this, Tab_Descontos, QStringLiteral("Lb_Desconto") + nome, {16, c.top + 3, 140, 16});
        c.rotulo->SetCaption(QString::fromUtf8(c.texto));
        c.edit = Make<TDBEdit>(this, Tab_Descontos, QStringLiteral("DBEdit_Desconto") + nome, {160, c.top, 70, 22});
        // The discounts belong to the order header, not to the items, so they edit the assistant's
        // record and are stored by GravaCabecalho.
        c.edit->SetDataSource(assistente->DS_Pedido);
        c.edit->SetDataField(QString::fromLatin1(c.campo));
        c.percentual = Make<TLabel>(this, Tab_Descontos, QStringLiteral("Lb_Percentual") + nome, {236, c.top + 3, 20, 16});
        c.percentual->SetCaption(QStringLiteral("%"));
    }
    PageControl1->SetActivePage(Tab_Produtos);

    FirstTabField = DBEdit2;
    // Set to true only by the save button; FormClose reads it to tell a confirmed order from an
    // abandoned one.
    efetivado = false;
    b_adiciona->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::b_adicionaClick);
    b_composicao->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::b_composicaoClick);
    SpeedButton4->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::SpeedButton4Click);
    B_Novo->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::B_NovoClick);
    B_Grava->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::B_GravaClick);
    b_Devolucao = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_Devolucao"), QStringLiteral("&Devolução"),
                                   QStringLiteral("Detalhes da devolução"), 67);
    // Stays disabled unless VisualizaPedidoDevolucao brings a receivable title, without which
    // there are no details to show.
    b_Devolucao->SetEnabled(false);
    b_Devolucao->OnClick = Method(this, &TF_DevolucaoDigitacaoPedido::b_DevolucaoClick);
    OnShow = Method(this, &TF_DevolucaoDigitacaoPedido::FormShow);
    OnClose = Method(this, &TF_DevolucaoDigitacaoPedido::FormClose);
    // Lets the assistant find its entry screen; the destructor takes the pointer back only if it
    // still refers to this form.
    assistente->Entrada = this;
    F_DevolucaoDigitacaoPedido = this;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
    if (Assistente && Assistente->Entrada == this) Assistente->Entrada = nullptr;
    if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
}

bool TF_DevolucaoDigitacaoPedido::TabelaPrecoHabilitada() const { return B_TabelaPreco->Enabled() && B_TabelaPreco->Visible(); }

void TF_DevolucaoDigitacaoPedido::FocaEquipeVenda() {
    // Focusing a hidden or disabled control raises an error, hence the test.
    if (dbEquipeVenda->CanFocus()) dbEquipeVenda->SetFocus();
}

// The viewer opens Q_Pedido itself for a given number, so there the key comes from the loaded row.
// In normal entry, or if that query is closed or empty, the number held by the assistant applies.
double TF_DevolucaoDigitacaoPedido::Pedido() const {
    TDataSet* p = Assistente->Q_Pedido;
    if (somente_leitura && p->Active() && !p->IsEmpty()) return F(p, "SEQUENCIAL_PEDIDO")->AsFloat();
    return Assistente->pedido;
}

// Reloads the items and the weight so that the calculated totals match what was just written. Both
// queries are closed before their parameter changes. The cursor does not stay on the former row,
// so a caller that needs it must locate it again, as Q_Item_PedidoAfterPost does.
void TF_DevolucaoDigitacaoPedido::ReabreItens() {
    const double pedido = Pedido();
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    Q_Item_Pedido->Open();
    Q_Peso->Close();
    Q_Peso->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    Q_Peso->Open();
    Lb_Peso->SetCaption(QStringLiteral("Peso Total Pedido: ") + FormatFloat(QStringLiteral("###,##0.00"), Q_Peso->Fields()[0]->AsFloat()));
}

// The header is stored as it stands (no transaction of the screen's own).
void TF_DevolucaoDigitacaoPedido::GravaCabecalho() {
    TQuery* p = Assistente->Q_Pedido;
    // Post needs a record in edit or insert. A browsing header is put into edit first, while a new
    // or changed one is posted as it is. The header is back in browse afterwards, so callers that
    // let the user go on typing call Edit again.
    if (p->State() == dsBrowse) p->Edit();
    p->Post();
    p->ApplyUpdates();
    p->CommitUpdates();
}

// Copies the return's items into the order in three steps: store the header, insert the products
// still lacking, then reload the grid. The test of the button's state makes a direct call obey the
// same rule as a click, and without a return in progress there is nothing to copy.
void TF_DevolucaoDigitacaoPedido::b_adicionaClick(TObject*) {
    if (!b_adiciona->Enabled() || !b_adiciona->Visible()) return;
    TDevolucaoEmAndamento* d = Assistente->Devolucao;
    if (!d) return;
    TQuery* p = Assistente->Q_Pedido;
    const double pedido = Pedido();
    // 1.
    if (p->State() == dsInsert || p->State() == dsEdit) {
        // The header goes first so that the order is stored before the link row and the items that
        // carry its number.
        GravaCabecalho();
        auto r = Consulta(kRefaturado);
        r->ParamByName(QStringLiteral("DEVOLUCAO")).SetAsFloat(d->IdDevolucao());
        r->ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
        r->ExecSQL();
        // Storing left the header in browse; this lets the user carry on changing it.
        p->Edit();
    }
    // 2.
    TDataSet* itens = d->Q_WorkItemPedido();
    // In a re-invoice, type 1, the items keep the table value they had in the return. For other
    // types it starts null and is filled when the item is posted.
    const bool refaturamento = d->TipoDevolucao() == 1;
    auto insere = Consulta(kInsereItem);
    auto existe = Consulta("SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)"
                           " AND I.SEQUENCIAL_PRODUTO = CAST(:PRODUTO AS numeric)");
    for (itens->First(); !itens->Eof(); itens->Next()) {
        const double produto = F(itens, "SEQUENCIAL_PRODUTO")->AsFloat();
        const Variant permite = BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                                QStringLiteral("SEQUENCIAL_PRODUTO"), Variant(produto));
        bool jaExiste = false;
        // A product already in the order is skipped. After an item is deleted the button works
        // again, and this check makes a second click restore only what is missing. It also means
        // that a product listed twice in the work set enters once.
        try {
            existe->Close();
            existe->ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
            existe->ParamByName(QStringLiteral("PRODUTO")).SetAsFloat(produto);
            existe->Open();
            jaExiste = !existe->IsEmpty();
        } catch (Exception&) {
            jaExiste = false;
        }
        if (jaExiste) continue;
        const QString tipo = F(itens, "TIPO_UNIDADE_MEDIDA")->AsString();
        const auto param = [&](const char* n) -> TParam& { return insere->ParamByName(QString::fromLatin1(n)); };
        param("ITEM").SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_ITEM_PEDIDO")));
        param("PEDIDO").SetAsFloat(pedido);
        param("PRODUTO").SetAsFloat(produto);
        // Unit items count boxes and the others use the plain quantity: with 12 boxes weighing
        // 240, type 'U' stores 12 and type 'P' stores 240.
        param("QUANTIDADE").SetAsFloat(tipo == QLatin1String("U") ? F(itens, "QUANTIDADE_CAIXAS")->AsFloat() : F(itens, "QUANTIDADE")->AsFloat());
        // Without a billing unit the price starts at 0, so the user has to type one; FormClose
        // asks before letting go of an order with such items.
        param("VALOR_UNITARIO").SetAsFloat(F(itens, "UNIDADE_MEDIDA_FATURAMENTO")->IsNull() ? 0 : F(itens, "VALOR_UNITARIO")->AsFloat());
        param("TIPO").SetAsString(tipo);
        param("PERMITE").SetValue(permite);
        param("EXPEDIDO").SetAsFloat(1);
        // Passed as variants so that a null in the work set stays null instead of becoming 0 or an
        // empty text.
        param("UNIDADE_FAT").SetValue(F(itens, "UNIDADE_MEDIDA_FATURAMENTO")->Value());
        param("VALOR_FAT").SetValue(F(itens, "VALOR_UNITARIO_FATURAMENTO")->Value());
        param("QUANTIDADE_FAT").SetValue(F(itens, "QUANTIDADE_FATURAMENTO")->Value());
        param("VALOR_TABELA").SetValue(refaturamento ? F(itens, "VALOR_UNITARIO_TABELA")->Value() : Variant());
        insere->ExecSQL();
    }
    itens->First();
    // 3.
    ReabreItens();
    // The row is left in edit, ready for typing in the quantity column. FormClose therefore has to
    // tell this untouched edit from a real change.
    if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
    DBGrid1->SetSelectedIndex(3);
    // Everything has been copied, so the button goes off until an item is deleted or a new order
    // is started.
    b_adiciona->SetEnabled(false);
    b_composicao->SetEnabled(true);
}

// Replaces the current item with its components. The composition is read before anything is
// deleted, because the lookup needs the row's product and a product without composition must keep
// its item.
void TF_DevolucaoDigitacaoPedido::b_composicaoClick(TObject*) {
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty() || Q_Item_Pedido->State() == dsInsert) return;
    TQuery* p = Assistente->Q_Pedido;
    if (p->State() == dsEdit) {
        // A header being edited is stored before its items change, then put back into edit for the
        // user.
        GravaCabecalho();
        p->Edit();
    }
    // Cancel returns to browse without posting, so the price checks of BeforePost do not run for a
    // row that is about to go.
    if (Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Cancel();
    Q_Composicao->Close();
    Q_Composicao->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(F(Q_Item_Pedido, "SEQUENCIAL_PRODUTO")->AsFloat());
    Q_Composicao->Open();
    if (Q_Composicao->IsEmpty()) Recusa(QStringLiteral("Este produto não possui composição!"), mtInformation);
    // Removes the row from memory first; the database row goes with ApplyUpdates, through
    // kExcluiItem.
    Q_Item_Pedido->Delete();
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
    TDataSet* itens = Assistente->Devolucao ? Assistente->Devolucao->Q_WorkItemPedido() : nullptr;
    // All components take the unit type of the work set's current row, or null when no return is
    // in progress or its set is closed or empty.
    const Variant tipo = itens && itens->Active() && !itens->IsEmpty() ? F(itens, "TIPO_UNIDADE_MEDIDA")->Value() : Variant();
    auto insere = Consulta(kInsereItem);
    for (Q_Composicao->First(); !Q_Composicao->Eof(); Q_Composicao->Next()) {
        const auto param = [&](const char* n) -> TParam& { return insere->ParamByName(QString::fromLatin1(n)); };
        param("ITEM").SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_ITEM_PEDIDO")));
        param("PEDIDO").SetAsFloat(Pedido());
        param("PRODUTO").SetAsFloat(F(Q_Composicao, "SEQUENCIAL_PRODUTO_FILHO")->AsFloat());
        // Components come in with no quantity and no price, for the user to fill in. Until each
        // has a price above zero, closing the screen offers only to go back or to delete the
        // order.
        param("QUANTIDADE").SetAsFloat(0);
        param("VALOR_UNITARIO").SetAsFloat(0);
        param("TIPO").SetValue(tipo);
        param("PERMITE").SetValue(F(Q_Composicao, "PERMITE_CARREGAR_PRODUCAO_DIA")->Value());
        // These parameters have no source in the composition and are cleared so that they go in as
        // null.
        for (const char* n : {"EXPEDIDO", "UNIDADE_FAT", "VALOR_FAT", "QUANTIDADE_FAT", "VALOR_TABELA"}) param(n).Clear();
        insere->ExecSQL();
    }
    ReabreItens();
    if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
    DBGrid1->SetSelectedIndex(3);
}

// Deletes the current item for good, without a question. Pending typing is cancelled first so that
// it is not posted on the way out.
void TF_DevolucaoDigitacaoPedido::SpeedButton4Click(TObject*) {
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    if (Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Cancel();
    Q_Item_Pedido->Delete();
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
    // Makes it possible to bring the deleted product back from the return, since b_adicionaClick
    // adds only the products that are missing.
    b_adiciona->SetEnabled(true);
    ReabreItens();
}

// Unit types, the item limit, the order's price table and the prices the
// unit value must reach; a re-invoice keeps its table value.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(TDataSet* d) {
    // 1.
    TField* tipo = F(d, "TIPO_UNIDADE_MEDIDA");
    // The grid works with the KG and UN delivered by kItens, but the table stores P and U. This
    // must come first, because the weight passed to the price lookup depends on "P". A value
    // already in stored form passes unchanged.
    if (tipo->AsString() == QLatin1String("KG")) tipo->SetAsString(QStringLiteral("P"));
    else if (tipo->AsString() == QLatin1String("UN")) tipo->SetAsString(QStringLiteral("U"));
    // 2.
    if (LimiteItensPedido > 0 &&
        Numero("SELECT count(*) FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)", Pedido()) ==
            LimiteItensPedido)
        Recusa(QStringLiteral("Quantidade de itens maior que a quantidade permitida."), mtWarning);
    // 3.
    TDataSet* p = Assistente->Q_Pedido;
    // The product must have a price entry in the order's own table. A header without a table finds
    // no row and is refused as well.
    auto q = Consulta("SELECT 1 FROM KALDO_VEN.ITEM_PRECO I WHERE I.SEQUENCIAL_TABELA_PRECO = CAST(:TABELA AS numeric)"
                      " AND I.SEQUENCIAL_PRODUTO = CAST(:PRODUTO AS numeric)");
    q->ParamByName(QStringLiteral("TABELA")).SetValue(F(p, "SEQUENCIAL_TABELA_PRECO")->Value());
    q->ParamByName(QStringLiteral("PRODUTO")).SetAsFloat(F(d, "SEQUENCIAL_PRODUTO")->AsFloat());
    q->Open();
    if (q->IsEmpty()) Recusa(QStringLiteral("Este produto não pertence à esta tabela! "), mtError);
    // 4.
    const Variant tabelaAnterior = F(d, "VALOR_UNITARIO_TABELA")->Value();
    // 5.
    const auto r2 = [](double v) { return Arredonda(2, v); };
    // Prices are compared only after both sides go through Arredonda with 2 places, so a
    // difference smaller than a cent refuses nothing: a minimum of 10.004 accepts 10.00.
    const double unitario = F(d, "VALOR_UNITARIO")->AsFloat();
    // Starts as the order's payment term and may be replaced below. The replaced value also goes
    // into the table value lookup at the end, so both lookups use the same term.
    Variant condicao = F(p, "SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
    bool chamou = false;
    double precoMinimo = 0;
    // With the setting off there is no price floor at all, and chamou stays false, which the last
    // step takes into account.
    if (Inteiro(BuscaConfiguracao(QStringLiteral("UTILIZA_TABELA_PRECO"))) == 1) {
        const Variant tabela = F(p, "SEQUENCIAL_TABELA_PRECO")->Value();
        const QString tipoPreco = VarToStr(BuscaValorCampo(QStringLiteral("KALDO_VEN.TABELA_PRECO"), QStringLiteral("TIPO_PRECO"),
                                                           QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabela));
        const Variant vista = BuscaConfiguracao(QStringLiteral("CONDICAO_PAGAMENTO_VISTA"));
        // Tables of these two types are priced with the configured cash term, whatever term the
        // order has; without that setting the order's own term stays.
        if ((tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO")) && !VarIsNull(vista)) condicao = vista;
        const double quantidade = F(d, "QUANTIDADE")->AsFloat();
        auto c = Consulta(kPrecos);
        const auto param = [&](const char* n) -> TParam& { return c->ParamByName(QString::fromLatin1(n)); };
        param("SEQ_TABELA_PRECO").SetValue(tabela);
        param("SEQ_PRODUTO").SetAsFloat(F(d, "SEQUENCIAL_PRODUTO")->AsFloat());
        param("CODIGO_EMPRESA").SetValue(F(p, "CODIGO_EMPRESA")->Value());
        param("CODIGO_CLIENTE").SetValue(F(p, "CODIGO_CLIENTE")->Value());
        param("SEQ_CONDICAO_PAGAMENTO").SetValue(condicao);
        param("DATA").SetValue(F(p, "DATA_EMISSAO")->Value());
        param("SEQUENCIAL_LINHA").SetValue(F(d, "SEQUENCIAL_LINHA")->Value());
        param("SEQUENCIAL_REGIAO_VENDA").SetValue(F(p, "SEQUENCIAL_REGIAO_VENDA")->Value());
        param("CODIGO_REPRESENTANTE").SetValue(F(p, "CODIGO_REPRESENTANTE")->Value());
        param("SEQ_ESPECIE_COBRANCA").SetValue(F(p, "ID_ESPECIE_COBRANCA")->Value());
        param("ID_SECAO_COMERCIAL").SetValue(F(p, "ID_SECAO_COMERCIAL")->Value());
        // 'P' quantities are weights already. The others are multiplied by the gross weight,
        // unlike the totals on screen, which use the net weight: 10 units of 2.6 kg gross are
        // looked up as 26.
        param("PESO").SetAsFloat(tipo->AsString() == QLatin1String("P") ? quantidade : quantidade * F(d, "PESO_BRUTO")->AsFloat());
        c->Open();
        const auto v = [&](const char* n) { return F(c.get(), n)->AsFloat(); };
        const auto recusaPreco = [](double preco) {
            Recusa(QStringLiteral("Valor unitário não pode ser menor que ") + FormatFloat(QStringLiteral("0.00"), preco) +
                       QStringLiteral(" !"),
                   mtWarning);
        };
        // A price table that rests on a base table follows the base price rules; any other has
        // only its minimum price as floor. The product must also exist in the base table, or there
        // is no price to compare with.
        if (v("TABELA_PRECO_BASE") != 0) {
            if (F(c.get(), "SEQUENCIAL_PRODUTO_BASE")->IsNull())
                Recusa(QStringLiteral("O Produto ") + F(d, "CODIGO_PRODUTO")->AsString() + QStringLiteral(" não está informado na Tabela Base ") +
                           F(c.get(), "NUMERO_TABELA_BASE")->AsString() + QStringLiteral(" .Verifique!"),
                       mtWarning);
            // A price below the base is still accepted down to a limit: the released price if
            // positive, else the promotional one if positive, else the base itself. With base
            // 10.00, no released price and a promotion of 8.50, 9.00 passes and 8.00 is refused.
            // With a released price of 9.50 the same 9.00 is refused, as the released price takes
            // precedence over the promotion.
            if (r2(v("PRECO_BASE")) > r2(unitario)) {
                const double limite = v("PRECO_LIBERADO") > 0 ? v("PRECO_LIBERADO")
                                      : v("PRECO_PROMOCAO") > 0 ? v("PRECO_PROMOCAO")
                                                                : v("PRECO_BASE");
                if (r2(unitario) < r2(limite)) recusaPreco(limite);
            }
        } else if (r2(unitario) < r2(v("PRECO_MINIMO"))) {
            // A price equal to the minimum passes; only a lower one is refused.
            recusaPreco(v("PRECO_MINIMO"));
        }
        precoMinimo = v("PRECO_MINIMO");
        chamou = true;
        // The table value set here is provisional, as the steps below may replace it. The minimum
        // price and the negotiated weight are final.
        F(d, "VALOR_UNITARIO_TABELA")->SetAsFloat(precoMinimo);
        F(d, "VALOR_UNITARIO_MINIMO")->SetAsFloat(precoMinimo);
        F(d, "PESO_MINIMO_NEGOCIADO")->SetValue(F(c.get(), "PESO_MINIMO_NEGOCIADO")->Value());
    }
    // 6.
    if (Assistente->Devolucao && Assistente->Devolucao->TipoDevolucao() == 1) {
        // Puts back the table value read before the price lookup overwrote it, and skips the
        // commission rules. The new minimum price and negotiated weight remain.
        F(d, "VALOR_UNITARIO_TABELA")->SetValue(tabelaAnterior);
        return;
    }
    // 7.
    Q_TipoComissao->Close();
    Q_TipoComissao->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(F(p, "CODIGO_REPRESENTANTE")->Value());
    Q_TipoComissao->Open();
    // Only representatives of commission type "O" go on. For the others the table value stays as
    // the price lookup left it, or as it was when that lookup is switched off.
    if (Q_TipoComissao->IsEmpty() || Q_TipoComissao->Fields()[0]->AsString() != QLatin1String("O")) return;
    if (VarToStr(BuscaConfiguracao(QStringLiteral("VALOR_UNITARIO_TABELA_PRECO"))) == QLatin1String("T")) {
        // With this setting the minimum price already fetched serves as the table value, or 0 when
        // the price lookup did not run.
        F(d, "VALOR_UNITARIO_TABELA")->SetAsFloat(chamou ? precoMinimo : 0);
        return;
    }
    auto vt = Consulta(kValorTabela);
    vt->ParamByName(QStringLiteral("TABELA")).SetValue(F(p, "SEQUENCIAL_TABELA_PRECO")->Value());
    vt->ParamByName(QStringLiteral("PRODUTO")).SetAsFloat(F(d, "SEQUENCIAL_PRODUTO")->AsFloat());
    vt->ParamByName(QStringLiteral("LINHA")).SetValue(F(d, "SEQUENCIAL_LINHA")->Value());
    // Uses the term chosen above, which may be the cash term instead of the order's own.
    vt->ParamByName(QStringLiteral("CONDICAO")).SetValue(condicao);
    vt->ParamByName(QStringLiteral("CLIENTE")).SetValue(F(p, "CODIGO_CLIENTE")->Value());
    vt->ParamByName(QStringLiteral("REGIAO")).SetValue(F(p, "SEQUENCIAL_REGIAO_VENDA")->Value());
    vt->Open();
    F(d, "VALOR_UNITARIO_TABELA")->SetValue(vt->Fields()[0]->Value());
}

// Sends the posted row to the database straight away, then reloads, since the line and order
// totals are calculated by the query. The key is read first because the reload loses the current
// row.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(TDataSet*) {
    const double chave = F(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
    ReabreItens();
    Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(chave), TLocateOptions());
    DBGrid1->SetSelectedIndex(3);
    // Typing can go on in the same item. The screen is therefore normally in edit even when
    // nothing has changed.
    Q_Item_Pedido->Edit();
}

// Stores the current header before appending the next one, then runs the show handler again to
// prepare the screen for the new order. If the store fails, nothing is appended.
void TF_DevolucaoDigitacaoPedido::B_NovoClick(TObject*) {
    GravaCabecalho();
    Assistente->Q_Pedido->Append();
    FormShow(this);
    b_adiciona->SetEnabled(true);
}

// The flag is set before Close because FormClose reads it. An error while storing the header
// leaves this method before Close, so the screen stays open.
void TF_DevolucaoDigitacaoPedido::B_GravaClick(TObject*) {
    efetivado = true;
    GravaCabecalho();
    Close();
}

// Discards an order left without items or with a zero-valued one (asked
// once), and puts a confirmed order on a released load list; the approval's
// view deletes nothing.
void TF_DevolucaoDigitacaoPedido::FormClose(TObject* Sender, TCloseAction& Action) {
    // The inherited handler decides first. If it refuses the close, or the screen is only a
    // viewer, nothing below may touch the order.
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone || somente_leitura) return;
    // An item being typed is judged as it stands: a changed row is posted
    // (and stored by the post) before the items are counted; a refused post
    // keeps the screen open. An untouched edit is only left.
    if (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert) {
        // Cancelling avoids the price checks for a row nobody changed, which could otherwise keep
        // the user from leaving.
        if (!RegistroAlterado(Q_Item_Pedido)) {
            Q_Item_Pedido->Cancel();
        } else {
            try {
                // Runs the whole chain of BeforePost and AfterPost, so the counts further down
                // already see this item in the database.
                Q_Item_Pedido->Post();
            } catch (...) {
                // Action is a reference, so caNone reaches the caller even though the exception
                // goes on. Catching everything matters, because a refused price arrives as Abort's
                // exception.
                Action = caNone;
                throw;
            }
        }
    }
    // Read once after the post; the helpers below capture this value, so all deletions concern the
    // same order.
    const double pedido = Pedido();
    TDevolucaoEmAndamento* d = Assistente->Devolucao;
    bool excluido = false;
    // The link of this order to this return only.
    auto desliga = [&]() {
        auto r = Consulta("DELETE FROM KALDO_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)"
                          " AND ID_DEVOLUCAO_PEDIDO = CAST(:DEVOLUCAO AS numeric)");
        r->ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
        r->ParamByName(QStringLiteral("DEVOLUCAO")).SetAsFloat(d ? d->IdDevolucao() : 0);
        r->ExecSQL();
    };
    // With false the order has no items, so the link and the order row are removed. With true the
    // items go before the order, and the caller removes the link itself. Either way excluido is
    // set, which keeps a deleted order off the load list.
    auto exclui = [&](bool itens) {
        if (!itens) {
            desliga();
        } else {
            auto q = Consulta("DELETE FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)");
            q->ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
            q->ExecSQL();
        }
        auto p = Consulta("DELETE FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)");
        p->ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
        p->ExecSQL();
        excluido = true;
    };
    // 1.
    if (Numero("SELECT count(*) FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)", pedido) == 0) {
        // An order without items is dropped without a question, even when the user pressed the
        // save button.
        exclui(false);
    } else if (Numero("SELECT count(*) FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)"
                      " AND COALESCE(VALOR_UNITARIO, 0) <= 0",
                      pedido) > 0) {
        // 2.
        if (MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                                      "Deseja continuar?"),
                       mtConfirmation, mbYesNo) != mrYes) {
            // Any answer but yes keeps the screen open with nothing deleted. One item with a null,
            // zero or negative price is enough to bring up the question, which then concerns the
            // entire order and not just that item.
            Action = caNone;
            return;
        }
        exclui(true);
        desliga();
    }
    // 3.
    if (!efetivado || excluido) return;
    // Reached only for an order that was confirmed and not deleted. Closing without confirming
    // leaves a priced order stored as it is, without a load list.
    TDataSet* p = Assistente->Q_Pedido;
    // The number is drawn beforehand because the insert and the update that follows both need it.
    const double romaneio = ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_ROMANEIO"));
    auto q = Consulta(kRomaneio);
    const auto param = [&](const char* n) -> TParam& { return q->ParamByName(QString::fromLatin1(n)); };
    param("ROMANEIO").SetAsFloat(romaneio);
    param("EMPRESA").SetValue(F(p, "CODIGO_EMPRESA")->Value());
    // The departure date is the order's issue date, while the list's own date is the server's
    // current time.
    param("DATA_SAIDA").SetValue(F(p, "DATA_EMISSAO")->Value());
    param("REGIAO").SetValue(F(p, "SEQUENCIAL_REGIAO_VENDA")->Value());
    param("USUARIO").SetAsString(UsuarioAtual());
    param("OBSERVACOES").SetAsString(Memo_ObsRomaneio->Text());
    // Vehicle and carrier come from the return in progress; without one, plate and seal are empty
    // and the carrier is 0.
    param("PLACA").SetAsString(d ? d->PlacaVeiculo() : QString());
    param("LACRE").SetAsString(d ? d->NumeroLacre() : QString());
    param("TRANSPORTADORA").SetAsFloat(d ? d->Transportadora() : 0);
    // The load list is created before the update that makes orders refer to it.
    q->ExecSQL();
    auto u = Consulta(kPedidosNoRomaneio);
    u->ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
    u->ExecSQL();
}

void TF_DevolucaoDigitacaoPedido::b_DevolucaoClick(TObject*) {
    // Repeats the button's own condition, so a direct call without a title does nothing.
    if (!b_Devolucao->Enabled() || VarIsNull(sequencial_titulo_receber)) return;
    MostraDetalhesDevolucao(this, sequencial_titulo_receber, F(MainTable, "SEQUENCIAL_PEDIDO")->Value());
}

// Shows an existing order without letting the user change it. The entry form is declared after the
// assistant and so is destroyed first, which its destructor needs, as it still reads the
// assistant.
void VisualizaPedidoDevolucao(TComponent* owner, double sequencialPedido, const Variant& tituloReceber) {
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente, TFormFree> assistente(CreateForm<TF_DevolucaoMercadoriaAssistente>(owner));
    std::unique_ptr<TF_DevolucaoDigitacaoPedido, TFormFree> entrada(
        CreateForm<TF_DevolucaoDigitacaoPedido>(owner, assistente.get()));
    // Set before the form is used: it makes Pedido() take the key from the row opened below, and
    // makes FormClose skip its deletions and the load list.
    entrada->somente_leitura = true;
    TQuery* p = assistente->Q_Pedido;
    p->Close();
    p->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    p->Open();
    // Everything is disabled first and the exceptions are enabled afterwards; in the reverse order
    // the exit button would end up disabled too.
    HabilitaControles(entrada.get(), false);
    for (TControl* c : std::initializer_list<TControl*>{entrada->B_Novo, entrada->B_Grava, entrada->b_adiciona, entrada->b_composicao,
                                                        entrada->SpeedButton4})
        c->SetEnabled(false);
    entrada->B_Sair->SetEnabled(true);
    entrada->sequencial_titulo_receber = tituloReceber;
    // The details button works only with a title, matching the test in b_DevolucaoClick.
    entrada->b_Devolucao->SetEnabled(!VarIsNull(tituloReceber));
    entrada->AlteraRegistro(p);
}

} // namespace kaldo
