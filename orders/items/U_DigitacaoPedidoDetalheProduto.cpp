/*
 * Edits one item of an order, writing through the dataset MainTable into the fields the controls
 * are bound to. Leaving the product code starts the main chain: ProdutoEscolhido checks the
 * product and loads its data, PrecoItem may price it, and commission, stock, client code and
 * campaign follow. Leaving the quantity checks it against what was expedited and refreshes
 * average, price and total; saving validates and totals once more before the write. The steps
 * share xPeso, sequencial_produto and vSequencialTabelaPreco, which must be current before a price
 * is asked for. The flags saindoProduto_ and salvando_ keep focus changes from starting a step
 * again.
 */
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto_Campos.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/shared/U_DigitacaoPedidoDetalhe_Campos.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

namespace {

using campos_item::S;
using campos_item::F;
using campos_item::N;


// The weight unit wins over the general unit. A product with weight unit KG therefore reports KG
// whatever its general unit is, and Valor_Total then multiplies a sale by units by the average
// weight.
constexpr const char* kProduto = R"(SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.SEQUENCIAL_LINHA, P.PESO_LIQUIDO, P.CODIGO_MATERIAL,
       COALESCE(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA
  FROM KALDO_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The commercial stock (its version is chosen when it is read).
constexpr const char* kEstoqueDisponivel = R"(SELECT S.DISPONIVEL_CAIXA, S.DISPONIVEL_PESO, S.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT_PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_ALMOXARIFADO AS numeric),
       CAST(:CODIGO_MATERIAL AS numeric), CAST(:DATA AS timestamp)) S
 WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";

// A price table is known by its number: the condition, the kind and the
// latest state may be on any table of that number.
constexpr const char* kCondicaoDaTabela = R"(SELECT T.TIPO_PRECO,
       (SELECT count(*) FROM KALDO_VEN.TABELA_PRECO_CONDICAO C
          JOIN KALDO_VEN.TABELA_PRECO T2 ON T2.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
         WHERE T2.NUMERO_TABELA = T.NUMERO_TABELA AND T2.TIPO_PRECO = 'CA'
           AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO) NA_CONDICAO,
       (SELECT count(*) FROM KALDO_VEN.ITEM_PRECO I
          JOIN KALDO_VEN.TABELA_PRECO T2 ON T2.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO
         WHERE T2.NUMERO_TABELA = T.NUMERO_TABELA AND T2.TIPO_PRECO = 'CO'
           AND I.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO) NO_ITEM,
       (SELECT count(*) FROM KALDO_VEN.TABELA_PRECO T2
         WHERE T2.NUMERO_TABELA = T.NUMERO_TABELA AND T2.TIPO_PRECO = 'UN') UNICA,
       (SELECT O.SITUACAO FROM KALDO_VEN.OCORRENCIA_TABELA_PRECO O
          JOIN KALDO_VEN.TABELA_PRECO T2 ON T2.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO
         WHERE T2.NUMERO_TABELA = T.NUMERO_TABELA
         ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC LIMIT 1) SITUACAO
  FROM KALDO_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)";

// Adds up the expedited amount in the item's own measure: units for type U, weight for other
// types. An aggregate without GROUP BY returns a row even when no item matches, and COALESCE turns
// its null into 0, so an item not stored yet counts as not expedited.
constexpr const char* kExpedidoItem = R"(SELECT COALESCE(sum(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE_EXPEDIDO
                             ELSE I.QUANTIDADE_PESO END), 0) EXPEDIDO
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

// The product is priced on the table (on the order's condition for a "CO"
// order) and, for an order over a return note, among that note's materials.
constexpr const char* kProdutoNaTabela = R"(SELECT P.SEQUENCIAL_PRODUTO
  FROM KALDO_VEN.ITEM_PRECO I
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (CAST(:TIPO_PRECO AS varchar) <> 'CO' OR I.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND (COALESCE(CAST(:NOTA_DEVOLUCAO AS numeric), 0) = 0
        OR EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_ENTRADA E
                     JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL
                    WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL)))";

// No row means that the agent has no entry for the product's line, and ProdutoEscolhido refuses
// the product. An agent without any entry is thus refused every product; there is no default of
// "all lines".
constexpr const char* kLinhaLiberada = R"(SELECT L.SEQUENCIAL_LINHA
  FROM KALDO_VEN.LINHA_REPRESENTANTE L
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

// The latest block history row of the material decides.
constexpr const char* kBloqueioMaterial = R"(SELECT H.TIPO
  FROM KALDO_MAT.HISTORICO_BLOQUEIO_MATERIAL H
 WHERE H.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO_MATERIAL DESC
 LIMIT 1)";

// A count comes back as one row even when nothing matches, so FormShow reads N without testing for
// an empty result.
constexpr const char* kPedidoRefaturado = R"(SELECT count(*) N
  FROM KALDO_VEN.DEVOLUCAO_PEDIDO_REFATURADO R
  JOIN KALDO_VEN.DEVOLUCAO_PEDIDO D ON D.ID_DEVOLUCAO_PEDIDO = R.ID_DEVOLUCAO_PEDIDO
 WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// Delivers both measures whatever the item's type is, unlike the expedited sum used by
// VerificaExpedicao, because CalculaMedia divides the weight by the units.
constexpr const char* kSomaExpedida = R"(SELECT COALESCE(sum(I.QUANTIDADE_PESO), 0) PESO, COALESCE(sum(I.QUANTIDADE_EXPEDIDO), 0) UNIDADES
  FROM KALDO_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

constexpr const char* kPesoMedio = R"(SELECT KALDO_VEN_PKG_ITEM_PEDIDO.PESO_MEDIO(CAST(:SEQUENCIAL_PRODUTO AS numeric),
       CAST(:CODIGO_EMPRESA AS numeric), CAST(:DATA AS timestamp), CAST(:CODIGO_ALMOXARIFADO AS numeric)) PESO_MEDIO)";

// The outer join and COALESCE make the right to change the price the default: a table without a
// type, or a type with a null flag, gives 1.
constexpr const char* kPermiteAlterarPreco = R"(SELECT COALESCE(TT.PERMITIR_ALTERAR_PRECO, 1) PERMITIR_ALTERAR_PRECO
  FROM KALDO_VEN.TABELA_PRECO T
  LEFT JOIN KALDO_VEN.TIPO_TABELA TT ON TT.ID_TIPO_TABELA = T.ID_TIPO_TABELA
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO)";

// The outer joins keep the order's row when its agent, commission type or company parameters are
// absent. Comissao can then tell a missing commission type, which is null here, from a missing
// order, which gives no row.
constexpr const char* kComissao = R"(SELECT COALESCE((SELECT max(C.UTILIZA_COMISSAO_PEDIDO) FROM KALDO.CONFIG_KALDO C), 0) UTILIZA_COMISSAO_PEDIDO,
       R.ID_TIPO_COMISSAO, T.COMPOSICAO, COALESCE(PA.ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO
  FROM KALDO_VEN.PEDIDO P
  LEFT JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN KALDO_FIN.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
  LEFT JOIN KALDO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// There is no FROM, so the statement yields one row and a missing commission shows as a null
// value. Comissao tests the field for that reason and not the query for being empty.
constexpr const char* kComissaoProduto = R"(SELECT KALDO_VEN_PKG_PEDIDO.COMISSAO(CAST(:SEQUENCIAL_PEDIDO AS numeric),
       CAST(:SEQUENCIAL_PRODUTO AS numeric), CAST(:SEQUENCIAL_TABELA_PRECO AS numeric)) COMISSAO)";

// Finds a campaign valid for product, company, agent and price table number on a given date. Both
// ends of the period are compared by day, so an order issued at 15:30 on the last day still
// qualifies. When several campaigns match, the lowest ID_CAMPANHA_FIFO is taken, which keeps the
// choice stable from one run to the next.
constexpr const char* kCampanhaVigente = R"(SELECT C.ID_CAMPANHA_FIFO
  FROM KALDO_VEN.CAMPANHA_FIFO C
  JOIN KALDO_VEN.CAMPANHA_FIFO_ITEM I ON I.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
 WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND date_trunc('day', CAST(:DATA AS timestamp)) BETWEEN date_trunc('day', C.DATA_VIGENCIA_INICIAL)
                                                      AND date_trunc('day', C.DATA_VIGENCIA_FINAL)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.CAMPANHA_FIFO_REPRESENTANTE CR
                 JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CR.ID_ENTIDADE
                 JOIN KALDO_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
                WHERE CR.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.CAMPANHA_FIFO_TABELA_PRECO CT
                 JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
                WHERE CT.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND T.NUMERO_TABELA = :NUMERO_TABELA)
 ORDER BY C.ID_CAMPANHA_FIFO
 LIMIT 1)";

// The client's latest code for the product on another order of the company.
constexpr const char* kCodigoProdutoClienteAnterior = R"(SELECT I.CODIGO_PRODUTO_CLIENTE
  FROM KALDO_VEN.ITEM_PEDIDO I
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
 WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   AND COALESCE(I.CODIGO_PRODUTO_CLIENTE, '') <> ''
 ORDER BY P.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC
 LIMIT 1)";

// The item's table must be one of the client's own tables or, for a client
// without any, one of the agent's; both within the company when tables are
// decentralised.
constexpr const char* kTabelaDoClienteOuAgente = R"(SELECT T.NUMERO_TABELA, T.TIPO_PRECO, COALESCE(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KALDO_VEN.TABELA_PRECO T
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (CAST(:DESCENTRALIZADA AS numeric) <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND (EXISTS (SELECT 1 FROM KALDO_FIN.CLIENTE_TABELA_PRECO C
                 WHERE C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)
        OR (NOT EXISTS (SELECT 1 FROM KALDO_FIN.CLIENTE_TABELA_PRECO C
                          JOIN KALDO_VEN.TABELA_PRECO TC ON TC.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
                         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
                           AND (CAST(:DESCENTRALIZADA AS numeric) <> 1 OR TC.CODIGO_EMPRESA = :CODIGO_EMPRESA))
            AND EXISTS (SELECT 1 FROM KALDO_VEN.TABELA_PRECO_REPRESENTANTE R
                         WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                           AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE))))";

// The user name is compared without regard to case. A user without an employee row gives no row,
// which the two readers treat differently: Comissao reads the flag as a field, while
// ValidaPermissaoUsuario lets such a user pass.
constexpr const char* kPermissaoComissao = R"(SELECT COALESCE(F.PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO,
       COALESCE(F.MODO_ALTERACAO_COMISSAO, 0) MODO_ALTERACAO_COMISSAO
  FROM KALDO_RH.FUNCIONARIO F
 WHERE upper(F.USERNAME) = upper(CAST(:USUARIO AS varchar)))";


// Raises a flag for the length of a scope and lowers it on every way out, including Abort and
// other exceptions; otherwise one refused save would leave AvancaItem switched off. It does not
// restore the former value, so a second guard nested on the same flag would lower it too early for
// the outer one.
struct Salvando {
    bool& f;
    explicit Salvando(bool& s) : f(s) { f = true; }
    ~Salvando() { f = false; }
};

// Creates a label and a bound edit on one row. The label stays at column 12 whatever left is, and
// sits 4 pixels lower than the edit to line up with its text, so an edit further right on a row,
// such as DBEdit1, is built by hand.
TDBEdit* Edit(TF_DigitacaoPedidoDetalheProduto* dono, TWinControl* pai, const char* nome, const char* rotulo, const char* campo,
              TDataSource* ds, int top, int left = 130, int largura = 110) {
    auto* l = Make<TLabel>(dono, pai, QString(), {12, top + 4, 116, 13});
    l->SetCaption(S(rotulo));
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), {left, top, largura, 21});
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

} // namespace

// Builds the tabs, controls and queries in code and attaches the handlers. Panels that depend on
// the order or the company start hidden, and FormShow and the exit handlers decide later what is
// seen.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalheProduto"));
    SetCaption(QStringLiteral("Detalhe Itens"));
    SetClientWidth(760);
    SetClientHeight(560);
    // The data source is taken once, here. The order detail form must exist before this one is
    // created, since otherwise the controls are bound to a null source for their whole life.
    TDataSource* ds = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->DS_Item_Pedido : nullptr;
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    auto aba = [this](const char* nome, const char* titulo) {
        auto* t = Make<TTabSheet>(this, PageControl1, QString::fromLatin1(nome));
        t->SetPageControl(PageControl1);
        t->SetCaption(S(titulo));
        return t;
    };
    TabSheet1 = aba("TabSheet1", "Geral");
    TabSheet2 = aba("TabSheet2", "Critério Expedição");
    TabSheet3 = aba("TabSheet3", "Critério Faturamento");
    tabObs = aba("tabObs", "Observação");
    TabSheetExport = aba("TabSheetExport", "Exportação");
    PageControl1->SetActivePage(TabSheet1);
    pnlGeral = Make<TPanel>(this, TabSheet1, QStringLiteral("pnlGeral"));
    pnlGeral->SetAlign(alClient);
    pnlGeral->SetBevelOuter(bvNone);
    pnlGeral->SetCaption(QString());
    Codigo_Produto = Edit(this, pnlGeral, "Codigo_Produto", "Produto", "CODIGO_PRODUTO", ds, 12);
    B_Produto = Make<TSpeedButton>(this, pnlGeral, QStringLiteral("B_Produto"), {242, 12, 21, 21});
    B_Produto->SetCaption(QStringLiteral("..."));
    DBTextNome = Make<TDBText>(this, pnlGeral, QStringLiteral("DBTextNome"), {268, 16, 470, 17});
    DBTextNome->SetDataSource(ds);
    DBTextNome->SetDataField(QStringLiteral("NOME"));
    auto* lt = Make<TLabel>(this, pnlGeral, QString(), {12, 52, 116, 13});
    lt->SetCaption(QStringLiteral("Tipo de Medida"));
    dbRgTipoUnidadeMedida = Make<TDBRadioGroup>(this, pnlGeral, QStringLiteral("dbRgTipoUnidadeMedida"), {130, 38, 170, 38});
    dbRgTipoUnidadeMedida->SetCaption(QString());
    dbRgTipoUnidadeMedida->SetColumns(2);
    dbRgTipoUnidadeMedida->Items()->Add(QStringLiteral("Unidade"));
    dbRgTipoUnidadeMedida->Items()->Add(QStringLiteral("Quilos"));
    // Values pairs with Items by position, so Unidade stores U and Quilos stores P. A field that
    // holds UN or KG matches neither button, which is why FormShow translates it.
    dbRgTipoUnidadeMedida->Values()->Add(QStringLiteral("U"));
    dbRgTipoUnidadeMedida->Values()->Add(QStringLiteral("P"));
    dbRgTipoUnidadeMedida->SetDataSource(ds);
    dbRgTipoUnidadeMedida->SetDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    DBEdit2 = Edit(this, pnlGeral, "DBEdit2", "Quantidade", "QUANTIDADE", ds, 86);
    lbMedia = Make<TLabel>(this, pnlGeral, QStringLiteral("lbMedia"), {340, 90, 200, 13});
    lbMedia->SetCaption(QString());
    PnlItemPedidoCampanhaFIFO = Make<TPanel>(this, pnlGeral, QStringLiteral("PnlItemPedidoCampanhaFIFO"), {0, 170, 740, 26});
    PnlItemPedidoCampanhaFIFO->SetBevelOuter(bvNone);
    PnlItemPedidoCampanhaFIFO->SetCaption(QString());
    auto* lc = Make<TLabel>(this, PnlItemPedidoCampanhaFIFO, QString(), {12, 6, 116, 13});
    lc->SetCaption(QStringLiteral("Campanha FIFO"));
    edtI_CamanhaFIFO = Make<TDBEdit>(this, PnlItemPedidoCampanhaFIFO, QStringLiteral("edtI_CamanhaFIFO"), {130, 2, 80, 21});
    edtI_CamanhaFIFO->SetDataSource(ds);
    edtI_CamanhaFIFO->SetDataField(QStringLiteral("ID_CAMPANHA_FIFO"));
    PnlItemPedidoCampanhaFIFO->SetVisible(false);
    lbComissao = Make<TLabel>(this, pnlGeral, QStringLiteral("lbComissao"), {300, 118, 76, 13});
    lbComissao->SetCaption(S("Comissão %"));
    DBEdit1 = Make<TDBEdit>(this, pnlGeral, QStringLiteral("DBEdit1"), {380, 114, 70, 21});
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("COMISSAO"));
    lbComissao->SetVisible(false);
    DBEdit1->SetVisible(false);
    // Q_Comissao and Q_Parametro_Funcionario stay with the form, and Comissao closes and reopens
    // them with new parameters. Most other lookups here use a local query that ends with its
    // block.
    Q_Comissao = Make<TQuery>(this, QStringLiteral("Q_Comissao"));
    Q_Comissao->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Comissao->SQL().SetText(S(kComissao));
    Q_Parametro_Funcionario = Make<TQuery>(this, QStringLiteral("Q_Parametro_Funcionario"));
    Q_Parametro_Funcionario->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Parametro_Funcionario->SQL().SetText(S(kPermissaoComissao));
    lb_descricao_preco = Make<TLabel>(this, pnlGeral, QStringLiteral("lb_descricao_preco"), {12, 288, 726, 13});
    lb_descricao_preco->SetCaption(QString());
    lb_descricao_preco->Font()->SetColor(clRed);
    DBEdit3 = Edit(this, pnlGeral, "DBEdit3", "Valor Unitário", "VALOR_UNITARIO", ds, 114);
    pnlItemPedidoQtdeAuxiliar = Make<TPanel>(this, pnlGeral, QStringLiteral("pnlItemPedidoQtdeAuxiliar"), {0, 142, 290, 26});
    pnlItemPedidoQtdeAuxiliar->SetBevelOuter(bvNone);
    pnlItemPedidoQtdeAuxiliar->SetCaption(QString());
    DBEdit10 = Edit(this, pnlItemPedidoQtdeAuxiliar, "DBEdit10", "Qtde Auxiliar", "QUANTIDADE_AUXILIAR", ds, 2);
    pnlItemPedidoQtdeAuxiliar->SetVisible(false);
    pnlProdutoCliente = Make<TPanel>(this, pnlGeral, QStringLiteral("pnlProdutoCliente"), {0, 198, 740, 26});
    pnlProdutoCliente->SetBevelOuter(bvNone);
    pnlProdutoCliente->SetCaption(QString());
    edtItemPedidoCliente = Edit(this, pnlProdutoCliente, "edtItemPedidoCliente", "Item Pedido Cliente", "CODIGO_ITEM_PEDIDO_CLIENTE", ds, 2);
    auto* lpc = Make<TLabel>(this, pnlProdutoCliente, QString(), {300, 6, 140, 13});
    lpc->SetCaption(S("Código Produto Cliente"));
    edtCodigoProdutoCliente = Make<TDBEdit>(this, pnlProdutoCliente, QStringLiteral("edtCodigoProdutoCliente"), {444, 2, 180, 21});
    edtCodigoProdutoCliente->SetDataSource(ds);
    edtCodigoProdutoCliente->SetDataField(QStringLiteral("CODIGO_PRODUTO_CLIENTE"));
    pnlProdutoCliente->SetVisible(false);
    pnlRefaturamento = Make<TPanel>(this, pnlGeral, QStringLiteral("pnlRefaturamento"), {300, 142, 300, 26});
    pnlRefaturamento->SetBevelOuter(bvNone);
    pnlRefaturamento->SetCaption(QString());
    auto* lr = Make<TLabel>(this, pnlRefaturamento, QString(), {0, 6, 76, 13});
    lr->SetCaption(QStringLiteral("Unidade"));
    edtQtdeExpedido = Make<TDBEdit>(this, pnlRefaturamento, QStringLiteral("edtQtdeExpedido"), {80, 2, 110, 21});
    edtQtdeExpedido->SetDataSource(ds);
    edtQtdeExpedido->SetDataField(QStringLiteral("QUANTIDADE_EXPEDIDO"));
    pnlRefaturamento->SetVisible(false);
    AdrockDBRadioGroup2 = Make<TDBRadioGroup>(this, pnlGeral, QStringLiteral("AdrockDBRadioGroup2"), {320, 38, 200, 40});
    AdrockDBRadioGroup2->SetCaption(S("Forma de Expedição"));
    AdrockDBRadioGroup2->SetColumns(2);
    AdrockDBRadioGroup2->Items()->Add(QStringLiteral("Leitor"));
    AdrockDBRadioGroup2->Items()->Add(QStringLiteral("Manual"));
    AdrockDBRadioGroup2->Values()->Add(QStringLiteral("L"));
    AdrockDBRadioGroup2->Values()->Add(QStringLiteral("B"));
    AdrockDBRadioGroup2->SetDataSource(ds);
    AdrockDBRadioGroup2->SetDataField(QStringLiteral("MODO_EMBARQUE"));
    pnlEstoqueComercial = Make<TGroupBox>(this, pnlGeral, QStringLiteral("pnlEstoqueComercial"), {12, 310, 520, 56});
    pnlEstoqueComercial->SetCaption(QStringLiteral("Estoque Comercial"));
    lbEstoqueCaixa = Make<TLabel>(this, pnlEstoqueComercial, QStringLiteral("lbEstoqueCaixa"), {12, 26, 220, 13});
    lbEstoquePeso = Make<TLabel>(this, pnlEstoqueComercial, QStringLiteral("lbEstoquePeso"), {240, 26, 220, 13});
    lbEstoqueCaixa->SetCaption(QString());
    lbEstoquePeso->SetCaption(QString());

    Q_Estoque_venda = Make<TQuery>(this, QStringLiteral("Q_Estoque_venda"));
    Q_Estoque_venda->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Estoque_venda->SQL().SetText(S(kEstoqueDisponivel));

    // The code comes first because unit, average, price and stock depend on the product.
    FirstTabField = Codigo_Produto;
    Codigo_Produto->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit);
    Codigo_Produto->OnEnter = Method(this, &TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter);
    Codigo_Produto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Codigo_ProdutoKeyDown(s, k, sh); };
    DBEdit2->OnEnter = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter);
    // The expedited units and the auxiliary quantity enter and leave as the quantity.
    for (TDBEdit* q : {edtQtdeExpedido, DBEdit10}) {
        // DBEdit2Enter stores QUANTIDADE and DBEdit2Exit compares with it. Leaving one of these
        // two edits with QUANTIDADE untouched thus still runs the expedition check and the
        // average, but stops before price and total.
        q->OnEnter = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter);
        q->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit);
    }
    // The click empties the quantity at once; the description of the unit and the average wait for
    // the exit, when the choice is settled.
    dbRgTipoUnidadeMedida->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick);
    B_Novo->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_NovoClick);
    DBEdit2->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit);
    dbRgTipoUnidadeMedida->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit);
    B_Grava->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_GravaClick);
    OnShow = Method(this, &TF_DigitacaoPedidoDetalheProduto::FormShow);
    OnClose = Method(this, &TF_DigitacaoPedidoDetalheProduto::FormClose);
    CriaReservas();
    MontaCriteriosExportacao();
    CriaComplemento(ds);
}

TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto() {
    // The global is cleared only while it still points here, so destroying an older instance does
    // not lose a newer one.
    if (F_DigitacaoPedidoDetalheProduto == this) F_DigitacaoPedidoDetalheProduto = nullptr;
    LiberaDialogoExportacao();
}

// Prepares the editor for the current item. B_NovoClick runs it again through OnShow for the next
// item, so it has to reset whatever the previous one left: captions, locks, old values and Gravou.
// The order of the locks matters: first the order's state, then the fixed fields of a changed
// item, and the user's rights and the campaign after them.
void TF_DigitacaoPedidoDetalheProduto::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    TDataSet* item = MainTable;
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    if (!item) return;
    TDataSet* pedido = detalhe ? detalhe->MainTable : nullptr;
    const bool novo = item->State() == dsInsert;
    // The item's price table (its own in multi-table mode) and the price right.
    MontaTabelaPreco(novo);
    lb_descricao_preco->SetCaption(QString());
    // Set before CalculaMedia runs, because the average weight taken from stock is asked for this
    // warehouse.
    Codigo_Almoxarifado = AlmoxarifadoPadrao();
    Old_produto = F(item, "CODIGO_PRODUTO") ? F(item, "CODIGO_PRODUTO")->AsString() : QString();
    if (!novo) AbreDisponibilidade();
    sequencial_produto = N(item, "SEQUENCIAL_PRODUTO");
    if (detalhe) detalhe->old_sequencial_produto = sequencial_produto;
    PageControl1->SetActivePage(TabSheet1);
    // The item query delivers "UN"/"KG"; the radio group stands for "U"/"P".
    if (!novo && F(item, "TIPO_UNIDADE_MEDIDA")) {
        const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA")->AsString();
        if (tipo == QStringLiteral("UN") || tipo == QStringLiteral("KG")) {
            // A field can be written only in edit or insert state. An existing item with UN or KG
            // is therefore already in dsEdit when the form opens, and that state is what sends
            // FocaEditAposMensagem to the quantity at the end.
            if (!campos_cabecalho::Editando(item)) item->Edit();
            F(item, "TIPO_UNIDADE_MEDIDA")->SetAsString(tipo == QStringLiteral("UN") ? QStringLiteral("U") : QStringLiteral("P"));
        }
    }
    CalculaMedia();

    // Locks by the order's state.
    const bool simplificado = F_DigitacaoPedido && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual;
    const QString origem = F_DigitacaoPedido ? F_DigitacaoPedido->origem : QString();
    // Raised in the two branches below that disable the mode group, so it records that the order's
    // state itself locked the expedition mode.
    modoTravado_ = false;
    // A closed order, or one made from another order, keeps product, unit, mode, quantity and
    // price as they are.
    if (N(pedido, "FECHADO") == 1 || N(pedido, "SEQUENCIAL_PEDIDO_ORIGEM") > 0) {
        for (TWinControl* c : std::initializer_list<TWinControl*>{Codigo_Produto, dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, DBEdit2, DBEdit3})
            c->SetEnabled(false);
        B_Produto->SetEnabled(false);
        pnlRefaturamento->SetVisible(false);
        modoTravado_ = true;
    } else {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(kPedidoRefaturado));
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(N(pedido, "SEQUENCIAL_PEDIDO"));
        q.Open();
        // A re-invoiced order, or one of origin BO, keeps product, unit and mode, but its
        // quantities stay open unless the item's own flag is 1. The edit for expedited units
        // appears only for an item sold by weight: a type of KG or P shows it, UN or U hides it.
        if (q.FieldByName(QStringLiteral("N"))->AsInteger() > 0 || origem == QStringLiteral("BO")) {
            Codigo_Produto->SetEnabled(false);
            B_Produto->SetEnabled(false);
            dbRgTipoUnidadeMedida->SetEnabled(false);
            AdrockDBRadioGroup2->SetEnabled(false);
            modoTravado_ = true;
            const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
            pnlRefaturamento->SetVisible(tipo == QStringLiteral("KG") || tipo == QStringLiteral("P"));
            const bool trava = N(item, "TRAVA_QTDE_ITEM_REFATURADO") == 1;
            DBEdit2->SetEnabled(!trava);
            edtQtdeExpedido->SetEnabled(!trava);
        } else {
            // Enabled explicitly, because the same form may have been shown before for an item
            // that locked these controls.
            Codigo_Produto->SetEnabled(true);
            dbRgTipoUnidadeMedida->SetEnabled(true);
            B_Produto->SetEnabled(true);
            DBEdit2->SetEnabled(true);
            AdrockDBRadioGroup2->SetEnabled(!simplificado);
            pnlRefaturamento->SetVisible(false);
        }
    }
    if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();

    // A new item starts from 0 whatever the field holds; an existing one keeps the quantity it was
    // opened with.
    Quantidade = novo ? 0 : N(item, "QUANTIDADE");
    // The starting point that ValidaPermissaoUsuario compares a typed percentage with, until
    // Comissao replaces it by a proposal.
    OldComissao = N(item, "COMISSAO");
    if (novo) {
        lbComissao->SetVisible(false);
        DBEdit1->SetVisible(false);
    } else {
        // Called without a proposal: opening an existing item may show its percentage but must not
        // recalculate it.
        Comissao(false);
    }
    // The tabs and the sales-order switch by the user's and the company's settings.
    AbaMostradas();
    if (novo) {
        vUnidadeMedida = QStringLiteral("UN");
    } else {
        const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
        // By now the field usually holds U or P, while vUnidadeMedida works with UN and KG, so
        // both spellings are accepted. An empty type ends as KG.
        vUnidadeMedida = tipo == QStringLiteral("U") || tipo == QStringLiteral("UN") ? QStringLiteral("UN") : QStringLiteral("KG");
    }
    // PrecoItem passes the line kept by the order detail to the price lookup. The product of an
    // existing item is not typed again, so its line has to be loaded here and not by
    // ProdutoEscolhido.
    if (!novo && detalhe) detalhe->sequencial_linha = static_cast<int>(N(item, "SEQUENCIAL_LINHA"));
    MostraPaineis(novo);
    if (!novo) {
        // A changed item keeps its product, unit type and mode.
        Codigo_Produto->SetEnabled(false);
        B_Produto->SetEnabled(false);
        dbRgTipoUnidadeMedida->SetEnabled(false);
        AdrockDBRadioGroup2->SetEnabled(false);
    }
    AtualizaDadosReserva();
    // Rearms B_GravaClick, which returns early while Gravou is true.
    Gravou = false;
    AplicaPermissaoAlteracao();
    TravaCampanha();
    ChkFormaExpedicaoOLD = AdrockDBRadioGroup2;
    AjustaFormaExpedicao();
    // Repeated after the steps that may touch the mode group, so that the simplified process has
    // the last word on it.
    if (simplificado) AdrockDBRadioGroup2->SetEnabled(false);
    AbreCriteriosExportacao();
    FocaEditAposMensagem();
}

// Validates, totals and lets the base class write the item. Gravou makes a second click harmless
// until the form is shown again, and a failure lowers it so that the user can correct the item and
// retry.
void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TObject* Sender) {
    // Focusing the code leaves the value field: saving here must not also go
    // on to a new item through that field's exit.
    Salvando salvando{salvando_};
    // Taking the focus away also fires the exit handler of the field being typed in, so a quantity
    // just entered is processed before the total below. For a changed item the code is disabled
    // and the focus stays where it is.
    if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    if (Gravou) return;
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        MessageDlg(S("Informe os dados antes de gravar !"), mtWarning, TMsgDlgButtons() << mbOK);
        FocaEditAposMensagem();
        // Abort raises the silent EAbort: the message was shown already, and the caller must not
        // go on as if the item had been saved.
        Abort();
    }
    try {
        validaQuantidadeExpIndireta();
        Valor_Total();
        // Raised before the write and not after it, so a second call that arrives while the base
        // class is saving returns at once.
        Gravou = true;
        TF_DetailGrid5::B_GravaClick(Sender);
    } catch (...) {
        if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas();
        // Without this the next click would be taken for a repeated save and ignored.
        Gravou = false;
        throw;
    }
}

// Saves the current item and opens the next one in the same window. With an empty code there is
// nothing to save, and the call only puts the focus on the code.
void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TObject*) {
    if (Codigo_Produto->Text().trimmed().isEmpty()) {
        if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
        return;
    }
    Codigo_Produto->SetEnabled(true);
    Salvando salvando{salvando_};
    try {
        ExecutaOnExit();
        validaQuantidadeExpIndireta();
        Valor_Total();
        // The next item does not show this one's campaign offer.
        if (N(MainTable, "ID_CAMPANHA_FIFO") <= 0) PnlItemPedidoCampanhaFIFO->SetVisible(false);
        // The write must succeed before a new item is started. A refusal in Grava or in the
        // validations above throws past Novo, and the editor stays on the item with its data.
        Grava();
        Novo();
        Gravou = true;
        // Novo changes the dataset, not the form. Running the show handler again resets locks,
        // captions and focus for the inserted item, and FormShow also turns Gravou back to false.
        if (OnShow) OnShow(this);
    } catch (const EAbort&) {
        // A refused item showed its message already: the editor stays on it.
        if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas();
        Gravou = false;
    } catch (...) {
        // Unlike an EAbort, this failure has not been reported yet, so it goes on to the caller
        // once the state is restored.
        if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas();
        Gravou = false;
        throw;
    }
}

// Goes on to the next item by clicking B_Novo, which saves the current one first. That happens
// only for an item being inserted, with a product and an enabled code; a changed item in dsEdit
// stays open.
void TF_DigitacaoPedidoDetalheProduto::AvancaItem() {
    // A save leaves the value field itself: going on again would save twice.
    if (salvando_) return;
    // Only an empty price stops here; a price of 0 is the save's checks to judge.
    if (!MainTable || !F(MainTable, "VALOR_UNITARIO") || F(MainTable, "VALOR_UNITARIO")->IsNull()) return;
    if (!Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->Enabled() && MainTable->State() == dsInsert) B_Novo->Click();
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(TObject*) {
    // The code as it was on entry. ProdutoEscolhido compares it with the code on leaving, so
    // passing through the field without a change does not load the product's unit and mode over
    // the user's choice.
    Old_produto = Codigo_Produto->Text().trimmed();
    // A disabled code edit cannot take the focus, so this does not reopen the price of a closed
    // order.
    DBEdit3->SetEnabled(true);
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    TeclaPesquisa(Sender, Key, Shift);
    // Enter in an empty code leaves the editor.
    if (Key == VK_RETURN && Codigo_Produto->Text().trimmed().isEmpty()) {
        // The key is used up and the key preview switched off before the form is left, so that the
        // form does not handle the same Enter again.
        Key = 0;
        SetKeyPreview(false);
        B_Sair->Click();
    }
}

// Notes the unit and the quantity on entry. Without a product the focus goes back to the code,
// because neither average nor price can be found for a quantity alone.
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(TObject*) {
    TDataSet* item = MainTable;
    const QString tipo = item && F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    vUnidadeMedida = tipo == QStringLiteral("U") || tipo == QStringLiteral("UN") ? QStringLiteral("UN") : QStringLiteral("KG");
    if (Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    // DBEdit2Exit recalculates only when the quantity differs from this one.
    Old_quantidade = N(item, "QUANTIDADE");
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick(TObject*) {
    // The number means something else in the other unit: 10 units are not 10 kilos. It is emptied
    // so that it has to be typed again, and only while the item is being edited.
    if (MainTable && F(MainTable, "QUANTIDADE") && campos_cabecalho::Editando(MainTable)) F(MainTable, "QUANTIDADE")->Clear();
}

// Writes VALOR_TOTAL from quantity, unit price, average weight and percentage discount. It calls
// CalculaMedia itself, because xPeso may still belong to an earlier quantity or product.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
    TDataSet* item = MainTable;
    if (!item || !F(item, "VALOR_TOTAL")) return;
    CalculaMedia();
    const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    const bool porQuilo = tipo == QStringLiteral("P") || tipo == QStringLiteral("KG");
    const bool quilos = F(item, "CODIGO_UNIDADE_MEDIDA") && F(item, "CODIGO_UNIDADE_MEDIDA")->AsString() == QStringLiteral("KG");
    double bruto = N(item, "QUANTIDADE") * N(item, "VALOR_UNITARIO");
    // A product measured in KG is priced by the kilo, so units are first turned into weight. With
    // 10 units at 4.00, an average of 2.5 and a discount of 5, 40 becomes 100 and the total is 95.
    // For an item sold by kilos the quantity is already the weight, and the factor is left out.
    if (!porQuilo && quilos) bruto *= xPeso;
    const double total = bruto - N(item, "DESCONTO") / 100 * bruto;
    if (item->State() != dsInsert && item->State() != dsEdit) item->Edit();
    // A table in the first foreign currency of a 5860 company keeps the whole value.
    const bool moeda = BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 &&
                       BuscaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == CodigoIndiceDolar &&
                       CodigoIndiceDolar != 0;
    // The currency case also requires CodigoIndiceDolar to be other than 0; without that test an
    // empty setting, which reads as 0, would match an unset index and the rounding would be
    // skipped.
    F(item, "VALOR_TOTAL")->SetAsFloat(moeda ? total : Arredonda(2, total));
}

// The number of decimals is narrowed to eight bits without a sign, so casas has to lie between 0
// and 255.
double TF_DigitacaoPedidoDetalheProduto::ArredondaValor(int casas, double valor) {
    return Arredonda(static_cast<std::uint8_t>(casas), valor);
}

// The right is granted unless the table's type withholds it: an unknown table gives no row and
// counts as permitted, as do a missing type and a null flag.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kPermiteAlterarPreco));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(tabela);
    q.Open();
    return q.IsEmpty() || q.FieldByName(QStringLiteral("PERMITIR_ALTERAR_PRECO"))->AsInteger() == 1;
}

double TF_DigitacaoPedidoDetalheProduto::PrecoItem() {
    lb_descricao_preco->SetCaption(QString());
    TDataSet* item = MainTable;
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    if (!item || !detalhe) return 0;
    TDataSet* pedido = detalhe->MainTable;
    // The figure after the label's colon, in the session's format (pt-BR).
    const auto fator = [this](bool& ok) {
        QString t = lbMedia->Caption();
        // Skips the caption's text and removes the thousands separators: "Peso Médio : 1.234,500"
        // becomes "1234,500" and is read as 1234.5. An empty caption cannot be read, and ok
        // reports that.
        t = t.mid(t.indexOf(u':') + 1).trimmed().remove(u'.');
        double v = 0;
        ok = TryStrToFloat(t, v);
        return v;
    };
    bool lido = false;
    double media = fator(lido);
    // A zero may be left from before the quantity or product was known, so the average is worked
    // out once more before giving up.
    if (lido && media <= 0) {
        CalculaMedia();
        media = fator(lido);
    }
    // With a factor of 1 the units themselves stand for the weight. That is the normal case for a
    // product not measured in KG, whose caption shows 0,000.
    if (!lido || media <= 0) media = 1;
    const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    const bool porQuilo = tipo == QStringLiteral("P") || tipo == QStringLiteral("KG");
    double peso = 0;
    double prevista = 0;
    if (F_DigitacaoPedido && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto) {
        // When negotiated quantities cover a mix of products, the larger of the running total and
        // the planned quantity goes to the lookup and the weight stays 0.
        prevista = std::max(N(item, "TOTAL_QUANTIDADE_ITEM"), N(pedido, "QUANTIDADE_PREVISTA"));
    } else {
        // The lookup expects a weight: 25 kilos pass as 25, and 10 units with an average of 2.5
        // also become 25.
        peso = porQuilo ? N(item, "QUANTIDADE") : N(item, "QUANTIDADE") * media;
    }
    const auto v = [&](const char* c) { return F(pedido, c) ? F(pedido, c)->Value() : Variant(); };
    TDataSet* empresa = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Empresa : nullptr;
    // Product, price table and line come from shared members and not from the item, so these must
    // be set before PrecoItem is called.
    detalhe->ConsultaPrecoTabela(Variant(vSequencialTabelaPreco), Variant(sequencial_produto),
                                 empresa && F(empresa, "CODIGO_EMPRESA") ? F(empresa, "CODIGO_EMPRESA")->Value() : v("CODIGO_EMPRESA"),
                                 v("CODIGO_CLIENTE"), v("SEQUENCIAL_CONDICAO_PAGAMENTO"), Variant(detalhe->sequencial_linha),
                                 v("SEQUENCIAL_REGIAO_VENDA"), v("CODIGO_REPRESENTANTE"), v("ID_ESPECIE_COBRANCA"),
                                 v("ID_SECAO_COMERCIAL"), peso, prevista,
                                 F(item, "SEQUENCIAL_ITEM_PEDIDO") ? F(item, "SEQUENCIAL_ITEM_PEDIDO")->Value() : Variant(),
                                 F(item, "ID_CAMPANHA_FIFO") ? F(item, "ID_CAMPANHA_FIFO")->Value() : Variant(), v("DATA_EMISSAO"));
    TDataSet* p = detalhe->Q_PPL_TABELA_PRECO;
    // Without a row each price reads as 0, and the method returns 0 with an empty caption.
    const bool linha = p->Active() && !p->IsEmpty();
    // Absent: empty, zero or negative once at four decimals.
    const auto preco = [&](const char* c) { return linha ? std::max(0.0, ArredondaValor(4, N(p, c))) : 0.0; };
    const double minimo = preco("PRECO_MINIMO");
    // A minimum price, where there is one, takes the place of the table price, both as the
    // fallback and as the reference shown in the caption.
    v_preco_tabela = minimo > 0 ? minimo : preco("PRECO_TABELA");
    const QString referencia = FormatFloat(QStringLiteral("###,###,##0.0000"), v_preco_tabela);
    double valor = 0;
    bool liberado = false;
    if (preco("PRECO_LIBERADO") > 0) {
        valor = preco("PRECO_LIBERADO");
        liberado = true;
        lb_descricao_preco->SetCaption(S("(*Preço Liberado*) - Valor Tabela: ") + referencia);
    } else if (preco("PRECO_PROMOCAO") > 0) {
        valor = preco("PRECO_PROMOCAO");
        lb_descricao_preco->SetCaption(S("(*Preço Promocional*) - Valor Tabela: ") + referencia);
    }
    if (valor == 0) {
        lb_descricao_preco->SetCaption(QString());
        valor = v_preco_tabela;
    }
    // Tested after the promotion, so an agreement replaces it and its caption, even when the
    // promotion is cheaper. A released price is left alone.
    if (preco("PRECO_ACORDO") > 0 && !liberado) {
        valor = preco("PRECO_ACORDO");
        lb_descricao_preco->SetCaption(S("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + referencia);
    }
    return valor;
}

// Runs the chain that follows a typed product. ProdutoEscolhido comes first because the later
// steps use the sequencial_produto it stores; if it refuses the product, none of them runs.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TObject*) {
    // Moving the focus to the campaign from here leaves the code edit again.
    if (saindoProduto_) return;
    saindoProduto_ = true;
    // Lowers the flag on the early returns below and when a check ends in Abort; if it stayed up,
    // the code field would not be checked again.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{saindoProduto_};
    TDataSet* item = MainTable;
    if (!item || (item->State() != dsInsert && item->State() != dsEdit)) return;
    const QString codigo = Codigo_Produto->Text().trimmed();
    if (!codigo.isEmpty() && !ProdutoEscolhido(codigo)) return;
    // Without a code only the commission, stock, campaign and mode steps run.
    Comissao(true);
    if (!codigo.isEmpty()) Estoque_Vendas(codigo.toDouble());
    CodigoProdutoCliente();
    OfereceCampanha();
    AjustaFormaExpedicao();
    // Pending messages are handled while saindoProduto_ is still up, so an exit of the code edit
    // that they cause returns at once.
    Application->ProcessMessages();
}

// Checks a typed code and fills the item from the product. A product outside the price table or
// with a blocked material ends in Abort, while one of a line not released to the agent returns
// false; the caller must stop in either case. Average and price come last, because they read the
// fields set before them.
bool TF_DigitacaoPedidoDetalheProduto::ProdutoEscolhido(const QString& codigo) {
    TDataSet* item = MainTable;
    New_produto = codigo;
    TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    // Empties the code and name of a refused product and returns the focus to the code, so that no
    // rejected product stays on the item.
    const auto limpa = [&] {
        if (TField* f = F(item, "CODIGO_PRODUTO")) f->Clear();
        if (TField* f = F(item, "NOME")) f->Clear();
        if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    };
    {
        TQuery t(nullptr);
        t.SetDatabaseName(QStringLiteral("Data_Base"));
        t.SQL().SetText(S(kProdutoNaTabela));
        t.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
        t.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(vSequencialTabelaPreco);
        t.ParamByName(QStringLiteral("TIPO_PRECO")).SetAsString(F(pedido, "TIPO_PRECO") ? F(pedido, "TIPO_PRECO")->AsString() : QString());
        t.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(N(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
        t.ParamByName(QStringLiteral("NOTA_DEVOLUCAO")).SetAsFloat(N(pedido, "NOTA_DEVOLUCAO"));
        t.Open();
        if (t.IsEmpty()) {
            limpa();
            MessageDlg(S("Este produto não pertence à tabela de preço selecionada ! "), mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // 2. The product's unit and mode come before the line check, which then
    // clears only the code.
    if (item->State() == dsInsert && codigo != Old_produto && N(pedido, "NOTA_DEVOLUCAO") <= 0) DadosDoProduto(codigo);
    {
        TQuery l(nullptr);
        l.SetDatabaseName(QStringLiteral("Data_Base"));
        l.SQL().SetText(S(kLinhaLiberada));
        l.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
        l.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(N(pedido, "CODIGO_REPRESENTANTE"));
        l.Open();
        if (l.IsEmpty()) {
            MessageDlg(S("Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do "
                         "cadastro do agente."),
                       mtWarning, TMsgDlgButtons() << mbOK);
            limpa();
            return false;
        }
    }
    DadosDaLinha(codigo);
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kProduto));
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
    // No test for an empty result is needed: the price table check above joined the product on the
    // same code, so it exists.
    q.Open();
    if (TField* f = F(item, "NOME")) f->SetValue(q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
    {
        TQuery b(nullptr);
        b.SetDatabaseName(QStringLiteral("Data_Base"));
        b.SQL().SetText(S(kBloqueioMaterial));
        b.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(q.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsFloat());
        b.Open();
        // Only a latest history row of type B blocks. A material without any history, or one whose
        // latest row has another type, passes.
        if (!b.IsEmpty() && b.FieldByName(QStringLiteral("TIPO"))->AsString() == QStringLiteral("B")) {
            Application->MessageBox(S("Não é possível realizar esta operação com um material bloqueado"), S("Material bloqueado"),
                                    MB_ICONWARNING | MB_OK);
            if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
            Abort();
        }
    }
    sequencial_produto = q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsFloat();
    if (TField* f = F(item, "SEQUENCIAL_PRODUTO")) f->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value());
    if (TField* f = F(item, "CODIGO_UNIDADE_MEDIDA")) f->SetValue(q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->Value());
    if (TField* f = F(item, "PESO_MEDIO")) f->SetValue(q.FieldByName(QStringLiteral("PESO_LIQUIDO"))->Value());
    if (TField* f = F(item, "SEQUENCIAL_LINHA")) f->SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA"))->Value());
    // The price lookup reads the line from the order detail, so it has to be there before
    // PrecoItem runs below.
    if (F_DigitacaoPedidoDetalhe)
        F_DigitacaoPedidoDetalhe->sequencial_linha = q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA"))->AsInteger();
    // Must come before the price: PrecoItem reads the average back from the caption that this call
    // writes.
    CalculaMedia();
    // The unit price, unless the user may type it.
    if (TField* unitario = F(item, "VALOR_UNITARIO")) {
        const bool editavel = PrecoEditavel();
        bool calcula = false;
        // Quantities negotiated per item always lead to a new price, even where the user may type
        // one.
        if (F_DigitacaoPedido && F_DigitacaoPedido->vQtdeNegociadaPorItem) {
            calcula = true;
        } else if (item->State() == dsInsert) {
            calcula = !editavel;
        } else {
            TField* codigoItem = F(item, "CODIGO_PRODUTO");
            // While an item is being changed, another product forces a new price: stored code 100
            // and typed code 200 recalculate even an editable price. With the same product, only
            // an empty price that the user may not type is filled.
            calcula = (codigoItem && codigoItem->OldValue().toString() != codigo) || (unitario->IsNull() && !editavel);
        }
        if (calcula) unitario->SetAsFloat(PrecoItem());
    }
    AbreDisponibilidade();
    return true;
}

// Proposes the code that the client used for this product on its latest other order. Only an empty
// field is filled, so a typed code is kept, and without such an order the field stays empty.
void TF_DigitacaoPedidoDetalheProduto::CodigoProdutoCliente() {
    TDataSet* item = MainTable;
    TDataSet* cliente = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    if (sequencial_produto <= 0 || Codigo_Produto->Text().trimmed().isEmpty()) return;
    if (F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->vExigeInfPedidoCompraXML == 1 && F(item, "CODIGO_PRODUTO_CLIENTE") &&
        F(item, "CODIGO_PRODUTO_CLIENTE")->AsString().isEmpty()) {
        TQuery a(nullptr);
        a.SetDatabaseName(QStringLiteral("Data_Base"));
        a.SQL().SetText(S(kCodigoProdutoClienteAnterior));
        a.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
        a.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(N(cliente, "CODIGO_CLIENTE"));
        a.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(cliente, "CODIGO_EMPRESA"));
        a.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(N(cliente, "SEQUENCIAL_PEDIDO"));
        a.Open();
        if (!a.IsEmpty()) F(item, "CODIGO_PRODUTO_CLIENTE")->SetValue(a.Fields()[0]->Value());
    }
}

// Follows up a new quantity: expedition check, average, and then price and total if the quantity
// changed. The check may throw, and nothing after it runs in that case.
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TObject*) {
    // Without an active control the check is skipped, so its exception is not raised then.
    if (ActiveControl()) VerificaExpedicao();
    TDataSet* item = MainTable;
    New_quantidade = N(item, "QUANTIDADE");
    CalculaMedia();
    // An unchanged quantity ends here, which keeps passing through the field from replacing a
    // typed price.
    if (!item || (item->State() != dsInsert && item->State() != dsEdit) || Old_quantidade == New_quantidade) return;
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    const bool editavel = PrecoEditavel();
    const bool vazio = !F(item, "VALOR_UNITARIO") || F(item, "VALOR_UNITARIO")->IsNull();
    bool calcula = false;
    // Per-item negotiation always reprices. Otherwise a new item is repriced only when auxiliary
    // quantities are required and the price is not editable, and a changed item only when its
    // price is empty and not editable.
    if (F_DigitacaoPedido && F_DigitacaoPedido->vQtdeNegociadaPorItem) calcula = true;
    else if (item->State() == dsInsert) calcula = detalhe && detalhe->vExigeInfQtdeAuxiliar == 1 && !editavel;
    else calcula = !editavel && vazio;
    if (calcula && F(item, "VALOR_UNITARIO")) F(item, "VALOR_UNITARIO")->SetAsFloat(PrecoItem());
    // The campaign is part of the price lookup, so an item in a campaign is repriced for the new
    // quantity even if the user could type the price.
    if (N(item, "ID_CAMPANHA_FIFO") != 0 && F(item, "VALOR_UNITARIO")) F(item, "VALOR_UNITARIO")->SetAsFloat(PrecoItem());
    Valor_Total();
}

// Two conditions must hold: the right kept in AlteraPreco, and an order whose
// CONDICAO_DESCONTO_ACRESCER is not 1.
bool TF_DigitacaoPedidoDetalheProduto::PrecoEditavel() {
    TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    return AlteraPreco && N(pedido, "CONDICAO_DESCONTO_ACRESCER") != 1;
}

// The unit of measure ("UN"/"KG") is the quantity edits' to set, not this exit's.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TObject*) {
    TDataSet* item = MainTable;
    if (!item) return;
    if (item->State() == dsInsert || item->State() == dsEdit) {
        // The cast also covers a missing field, and one that is not numeric is left without a
        // format. The three decimals affect only the display, not the stored quantity.
        if (auto* q = dynamic_cast<TNumericField*>(F(item, "QUANTIDADE"))) q->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
        const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
        const bool unidade = tipo == QStringLiteral("U") || tipo == QStringLiteral("UN");
        if (TField* d = F(item, "DESC_UNIDADE")) d->SetAsString(unidade ? QStringLiteral("UNIDADE") : QStringLiteral("QUILOS"));
        CalculaMedia();
    }
    const QString codigo = F(item, "CODIGO_PRODUTO") ? F(item, "CODIGO_PRODUTO")->AsString().trimmed() : QString();
    if (!codigo.isEmpty() && F(item, "NOME") && (item->State() == dsInsert || item->State() == dsEdit)) {
        // Reads the name from the product again, so the item shows the registered description of
        // its code.
        F(item, "NOME")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_PRODUTO"), Variant(codigo)));
    }
}

// Works out the average weight per unit (xPeso) and the caption that shows it or, for a sale by
// kilos, the estimated number of units. The figures come from the finished expedition if there is
// one, else from the stock average when reserved stock is in use, else from the product's net
// weight. Valor_Total uses xPeso and PrecoItem reads the caption, so both results matter.
void TF_DigitacaoPedidoDetalheProduto::CalculaMedia() {
    // Reset first, so that no figure of a former product survives when there is no item.
    xPeso = 0;
    MediaQuantidade = 0;
    MediaPeso = 0;
    TDataSet* item = MainTable;
    if (!item) return;
    const QString codigo = F(item, "CODIGO_PRODUTO") ? F(item, "CODIGO_PRODUTO")->AsString().trimmed() : QString();
    double liquido = 0;
    double sequencial = 0;
    QString unidade;
    if (!codigo.isEmpty()) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(kProduto));
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
        q.Open();
        if (!q.IsEmpty()) {
            liquido = q.FieldByName(QStringLiteral("PESO_LIQUIDO"))->AsFloat();
            sequencial = q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsFloat();
            unidade = q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString();
        }
    }
    const QString tipo = F(item, "TIPO_UNIDADE_MEDIDA") ? F(item, "TIPO_UNIDADE_MEDIDA")->AsString() : QString();
    const bool porQuilo = tipo == QStringLiteral("KG") || tipo == QStringLiteral("P");
    const double quantidade = N(item, "QUANTIDADE");
    const QString pesoMedio = S("Peso Médio : ");
    const QString unidadeMedia = S("Unidade Média : ");

    TQuery e(nullptr);
    e.SetDatabaseName(QStringLiteral("Data_Base"));
    e.SQL().SetText(S(kSomaExpedida));
    e.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(item, "SEQUENCIAL_ITEM_PEDIDO"));
    e.Open();
    const double pesoExpedido = e.FieldByName(QStringLiteral("PESO"))->AsFloat();
    const double unidadesExpedidas = e.FieldByName(QStringLiteral("UNIDADES"))->AsFloat();
    xPeso = pesoExpedido;
    MediaPeso = pesoExpedido;
    // Both sums must be other than 0, since the weight is divided by the units; an expedition
    // without figures falls through to the estimates below.
    if (N(item, "EXPEDIDO_ITEM") == 1 && pesoExpedido != 0 && unidadesExpedidas != 0) {
        // The expedition is finished: its own figures.
        if (porQuilo) {
            // xPeso stays the whole expedited weight here and is no average. Valor_Total does not
            // multiply an item sold by kilos, so it does not use it.
            MediaQuantidade = std::trunc(unidadesExpedidas);
            lbMedia->SetCaption(unidadeMedia + FormatFloat(QStringLiteral(",0"), MediaQuantidade));
        } else if (unidade != QStringLiteral("KG")) {
            lbMedia->SetCaption(pesoMedio + QStringLiteral("0,000"));
        } else {
            // The real average: 250 kilos expedited in 100 units give 2.5.
            xPeso = pesoExpedido / unidadesExpedidas;
            lbMedia->SetCaption(pesoMedio + FormatFloat(QStringLiteral(",0.000"), xPeso));
        }
        return;
    }
    const bool reservado = F_DigitacaoPedido && F_DigitacaoPedido->Q_Parametros &&
                           N(F_DigitacaoPedido->Q_Parametros, "UTILIZA_ESTOQUE_RESERVADO") == 1;
    if (!reservado) {
        xPeso = liquido;
        MediaPeso = liquido;
    } else {
        TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
        TQuery m(nullptr);
        m.SetDatabaseName(QStringLiteral("Data_Base"));
        m.SQL().SetText(S(kPesoMedio));
        m.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial);
        m.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(pedido, "CODIGO_EMPRESA"));
        m.ParamByName(QStringLiteral("DATA")).SetAsDateTime(DataHoraServidor());
        m.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(Codigo_Almoxarifado);
        m.Open();
        xPeso = m.IsEmpty() ? 0 : N(&m, "PESO_MEDIO");
        MediaPeso = xPeso;
        // The net weight of the product stands in when the function finds no average, so that a
        // sale by units is still given a weight.
        if (xPeso == 0) {
            // No box in stock: the product's net weight.
            xPeso = liquido;
            MediaPeso = liquido * quantidade;
        }
    }
    if (porQuilo) {
        MediaQuantidade = 0;
        if (xPeso > 0 && quantidade > 0) {
            // Estimates the units in a weight and shows at least one: 26 kilos at 10 per unit
            // round to 3, while 2 kilos give 0 and are raised to 1. The test above avoids a
            // division by zero.
            MediaQuantidade = static_cast<double>(ArredondaInteiro(quantidade / xPeso));
            if (MediaQuantidade == 0) MediaQuantidade = 1;
        }
        lbMedia->SetCaption(unidadeMedia + FormatFloat(QStringLiteral(",0"), MediaQuantidade));
    } else {
        // The caption is also input for PrecoItem, which parses what follows the colon. A product
        // not measured in KG shows 0,000 although xPeso may hold its net weight, and PrecoItem
        // then falls back to a factor of 1.
        lbMedia->SetCaption(pesoMedio + (unidade == QStringLiteral("KG") ? FormatFloat(QStringLiteral(",0.000"), xPeso) : QStringLiteral("0,000")));
    }
}

// Returns the user to where typing goes on: the code for a new item, the quantity for a changed
// one, whose code FormShow disabled. In other states the focus stays where it is.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
    if (!MainTable) return;
    if (MainTable->State() == dsInsert) {
        if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    } else if (MainTable->State() == dsEdit) {
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    }
}

// Checks the item's price table in three steps: registered for the order's payment condition, not
// blocked, and open to the client or agent. The first failure shows its message and ends in Abort,
// so a normal return means that nothing was refused.
void TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem(TObject*) {
    TDataSet* item = MainTable;
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    if (!item || !detalhe) return;
    // In multi-table mode the list's current table, else the item's own.
    double tabela = 0;
    if (vMultiTabelaAppPedido && Q_TabelaPreco->Active() && !Q_TabelaPreco->IsEmpty()) {
        tabela = N(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO");
    } else {
        // An item without a table has nothing to check and passes.
        if (!F(item, "SEQUENCIAL_TABELA_PRECO") || F(item, "SEQUENCIAL_TABELA_PRECO")->IsNull()) return;
        tabela = N(item, "SEQUENCIAL_TABELA_PRECO");
    }
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kCondicaoDaTabela));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(tabela);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(N(detalhe->MainTable, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q.Open();
    if (q.IsEmpty()) return;
    // One of three ways is enough: a table of kind UN holds for any condition, a CA table must
    // list the condition, and a CO table must have an item priced on it.
    const bool registrada = q.FieldByName(QStringLiteral("UNICA"))->AsInteger() > 0 ||
                            q.FieldByName(QStringLiteral("NA_CONDICAO"))->AsInteger() > 0 ||
                            q.FieldByName(QStringLiteral("NO_ITEM"))->AsInteger() > 0;
    if (!registrada) {
        MessageDlg(S("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // SITUACAO comes from the latest occurrence among the tables of the same number, so a block on
    // one of them counts until a newer occurrence replaces it.
    if (q.FieldByName(QStringLiteral("SITUACAO"))->AsString() == QStringLiteral("B")) {
        MessageDlg(S("Não é possível realizar esta operação com uma Tabela Bloqueada!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    TQuery t(nullptr);
    t.SetDatabaseName(QStringLiteral("Data_Base"));
    t.SQL().SetText(S(kTabelaDoClienteOuAgente));
    TDataSet* pedido = detalhe->MainTable;
    TDataSet* parametros = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Parametros : nullptr;
    t.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(tabela);
    // With the value 1 the table must also belong to the order's company; with other values the
    // company is not compared.
    t.ParamByName(QStringLiteral("DESCENTRALIZADA")).SetAsFloat(N(parametros, "TABELA_PRECO_DESCENTRALIZADA"));
    t.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(pedido, "CODIGO_EMPRESA"));
    t.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(N(pedido, "CODIGO_CLIENTE"));
    t.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(N(pedido, "CODIGO_REPRESENTANTE"));
    t.Open();
    if (t.IsEmpty()) {
        MessageDlg(S("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
}

// Keeps a quantity from falling below what has left already. It reads the stored figures afresh,
// since the expedition may have gone on while the item was open.
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
    TDataSet* item = MainTable;
    if (!item) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kExpedidoItem));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(item, "SEQUENCIAL_ITEM_PEDIDO"));
    q.Open();
    const double expedido = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("EXPEDIDO"))->AsFloat();
    const QString origem = F_DigitacaoPedido ? F_DigitacaoPedido->origem : QString();
    // With 100 expedited, 80 is refused, while 100 and more pass. Orders of origin BO are exempt.
    if (expedido > 0 && origem != QStringLiteral("BO") && N(item, "QUANTIDADE") < expedido)
        throw Exception(S("Este Item está Expedido. Somente quantidades maiores do que a expedida (") +
                        FormatFloat(QStringLiteral("###,###,##0.000"), expedido) + S(") serão aceitas."));
}

// Shows the commission field to those entitled to it and, when proposta is true, proposes the
// percentage for the product. Without that right it returns before the proposal, so the item's
// commission is not touched.
void TF_DigitacaoPedidoDetalheProduto::Comissao(bool proposta) {
    // Hidden first, so that the early returns below leave it hidden.
    lbComissao->SetVisible(false);
    DBEdit1->SetVisible(false);
    TDataSet* item = MainTable;
    TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    if (!item || !pedido) return;
    Q_Comissao->Close();
    Q_Comissao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(N(pedido, "SEQUENCIAL_PEDIDO"));
    Q_Comissao->Open();
    Q_Parametro_Funcionario->Close();
    Q_Parametro_Funcionario->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    Q_Parametro_Funcionario->Open();
    // Two permissions are needed: the company lets the item's commission be changed, and the user
    // may see it.
    if (Q_Comissao->IsEmpty() || N(Q_Comissao, "ALTERA_COMISSAO_ITEM_PEDIDO") != 1 ||
        N(Q_Parametro_Funcionario, "PERMITE_VISUALIZAR_COMISSAO") != 1)
        return;
    lbComissao->SetVisible(true);
    DBEdit1->SetVisible(true);
    if (!proposta) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kComissaoProduto));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(N(pedido, "SEQUENCIAL_PEDIDO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(N(item, "SEQUENCIAL_TABELA_PRECO"));
    q.Open();
    // The field belongs to the local query, which has to stay open until the last use of its value
    // below.
    TField* c = q.FieldByName(QStringLiteral("COMISSAO"));
    const bool tipo = F(Q_Comissao, "ID_TIPO_COMISSAO") && !F(Q_Comissao, "ID_TIPO_COMISSAO")->IsNull();
    // No commission is accepted if the order's own commission is in use, the agent has no
    // commission type, or the type's composition is R. Outside these cases a null points to an
    // incomplete setup, and the step is aborted.
    if (c->IsNull() && N(Q_Comissao, "UTILIZA_COMISSAO_PEDIDO") == 0 && tipo &&
        F(Q_Comissao, "COMPOSICAO")->AsString() != QStringLiteral("R")) {
        MessageDlg(S("Verifique a configuração do Tipo de Comissão do Agente: !"), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    if (item->State() != dsInsert && item->State() != dsEdit) item->Edit();
    TField* comissao = F(item, "COMISSAO");
    // A new item takes the proposal each time. A changed item takes it only over an empty or zero
    // percentage, so one set earlier is kept.
    if (comissao && (item->State() == dsInsert || comissao->IsNull() || comissao->AsFloat() == 0)) comissao->SetValue(c->Value());
    // The proposal becomes the base for ValidaPermissaoUsuario, also where the item kept its own
    // percentage.
    OldComissao = c->IsNull() ? 0 : c->AsFloat();
}

// Looks for a campaign that covers the product and shows its panel. It does not write the campaign
// to the item: it offers the field by moving the focus there, and clears the field when no
// campaign applies.
void TF_DigitacaoPedidoDetalheProduto::OfereceCampanha() {
    TDataSet* item = MainTable;
    TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    // The table number is read from the order list when it is open, else from the order itself.
    TDataSet* lista = F_DigitacaoPedido && F_DigitacaoPedido->MainTable ? F_DigitacaoPedido->MainTable : pedido;
    bool achou = false;
    if (item && pedido && sequencial_produto > 0 && !Codigo_Produto->Text().trimmed().isEmpty()) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(kCampanhaVigente));
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(pedido, "CODIGO_EMPRESA"));
        // The campaign must be valid on the order's issue date, not on the day the item is typed.
        q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(F(pedido, "DATA_EMISSAO") ? F(pedido, "DATA_EMISSAO")->AsDateTime() : 0);
        q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(N(pedido, "CODIGO_REPRESENTANTE"));
        q.ParamByName(QStringLiteral("NUMERO_TABELA")).SetAsFloat(N(lista, "NUMERO_TABELA"));
        q.Open();
        achou = !q.IsEmpty();
    }
    PnlItemPedidoCampanhaFIFO->SetVisible(achou);
    if (achou) {
        // While saving the offer only shows: moving the focus would accept the campaign again.
        if (!salvando_ && edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
    } else if (item && F(item, "ID_CAMPANHA_FIFO") && (item->State() == dsInsert || item->State() == dsEdit)) {
        // A campaign left from another product would otherwise still enter the price lookup and
        // make DBEdit2Exit reprice the item on a new quantity.
        F(item, "ID_CAMPANHA_FIFO")->Clear();
    }
}

// Compares a percentage with OldComissao under the user's mode. From a base of 5, mode 1 accepts 4
// and refuses 6, while mode 0 accepts 6 and refuses 4; an equal value passes in both, and other
// modes set no limit. A refusal shows a message and returns false without raising, so the caller
// has to act on the result.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double comissao) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kPermissaoComissao));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    q.Open();
    // The check binds only users who may see the commission; for others, and for a user without an
    // employee row, it returns true.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"))->AsInteger() != 1) return true;
    const int modo = q.FieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO"))->AsInteger();
    if (modo == 1 && comissao > OldComissao) {
        MessageDlg(S("Usuário não possui permissão para aumentar o percentual de comissão!"), mtInformation,
                   TMsgDlgButtons() << mbOK);
        return false;
    }
    if (modo == 0 && comissao < OldComissao) {
        MessageDlg(S("Usuário não possui permissão para reduzir o percentual de comissão!"), mtInformation,
                   TMsgDlgButtons() << mbOK);
        return false;
    }
    return true;
}

} // namespace kaldo
