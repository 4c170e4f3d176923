// The item editor's side controls: the rest of the general tab (unit
// description, discount, day's production, campaign search, client and
// auxiliary panels, the item's own price table, the quota panel), the sales
// order and slaughter destination, the billing criterion and the remark; the
// stock queries, the shipping mode rules, the campaign, the searches, the
// changeability lock, the moving on after the value fields and leaving.
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto_Campos.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

#include <cmath>
#include <functional>

namespace kaldo {

using namespace vcl;

namespace {

using campos_item::S;
using campos_item::F;
using campos_item::N;
using campos_item::T;
using campos_item::Editando;


// Writes the field if the dataset has it and otherwise does nothing, so the same code serves
// datasets that lack some columns. It doesn't change the dataset's state: the caller must already
// have put the row in insert or edit.
void Poe(TDataSet* d, const char* c, const Variant& v) {
    if (TField* f = F(d, c)) f->SetValue(v);
}
// Leaves the field null and not zero or an empty text; N then reads it as 0. Like Poe, it passes
// over a missing field and expects the row to be in insert or edit.
void Limpa(TDataSet* d, const char* c) {
    if (TField* f = F(d, c)) f->Clear();
}
// A search or lookup may bring back nothing in three forms: an unset value, a null or an empty
// text. A numeric 0 becomes the text "0" and so doesn't count as empty.
bool Vazio(const Variant& v) { return !v.isValid() || VarIsNull(v) || v.toString().isEmpty(); }

// Null while the order's detail form doesn't exist. N, T and F accept a null dataset and give 0,
// an empty text and null, so most callers pass the result on without a test of their own.
TDataSet* Pedido() { return F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr; }
bool Simplificado() { return F_DigitacaoPedido && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual; }

// The commercial stock: the available boxes (1), less the open orders (2);
// any other version reads nothing.
constexpr const char* kEstoqueDisponivel = R"(SELECT S.DISPONIVEL_CAIXA, S.DISPONIVEL_PESO, S.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT_PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_ALMOXARIFADO AS numeric),
       CAST(:CODIGO_MATERIAL AS numeric), CAST(:DATA AS timestamp)) S
 WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";
// Has the same columns and parameters as the query for version 1, so Estoque_Vendas can swap one
// for the other and bind and read both with the same code.
constexpr const char* kEstoqueComercial = R"(SELECT S.DISPONIVEL_CAIXA, S.DISPONIVEL_PESO, S.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT_PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(CAST(:CODIGO_EMPRESA AS numeric),
       CAST(:CODIGO_ALMOXARIFADO AS numeric), CAST(:CODIGO_MATERIAL AS numeric), CAST(:DATA AS timestamp)) S
 WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";
// Keeps the column names of the other two queries but returns no row. It has no parameters, so the
// caller must not bind any when it picks this one.
constexpr const char* kEstoqueNenhum = R"(SELECT CAST(NULL AS numeric) DISPONIVEL_CAIXA, CAST(NULL AS numeric) DISPONIVEL_PESO,
       CAST(NULL AS varchar) CODIGO_UNIDADE_MEDIDA
 WHERE FALSE)";

// The lateral subquery computes the available quantity once and lets both columns use it: 10
// available at a net weight of 2.5 give a weight of 25. A product without net weight shows 0 as
// weight, even when there is quantity available.
constexpr const char* kDisponibilidade = R"(SELECT D.DISPONIVEL, D.DISPONIVEL * COALESCE(P.PESO_LIQUIDO, 0) DISPONIVEL_PESO
  FROM KALDO_VEN.PRODUTO P
  CROSS JOIN LATERAL (SELECT KALDO_VEN_PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(CAST(:CODIGO_EMPRESA AS numeric),
         P.SEQUENCIAL_PRODUTO, CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric), CAST(:SEQUENCIAL_SETOR_VENDA AS numeric),
         CAST(:DATA AS timestamp), CAST(:ID_CAMPANHA_FIFO AS numeric)) DISPONIVEL) D
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";

// The company filter is on the warehouse and not on the parameters row: the first row, by company
// code, whose default warehouse belongs to the order's company is the one taken. No such warehouse
// means no row, which AlmoxarifadoPadrao turns into 0.
constexpr const char* kAlmoxarifadoPadrao = R"(SELECT P.ALMOXARIFADO_PADRAO
  FROM KALDO_VEN.PARAMETROS P
 WHERE EXISTS (SELECT 1 FROM KALDO_MAT.V_ALMOXARIFADO A
                WHERE A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA)
 ORDER BY P.CODIGO_EMPRESA
 LIMIT 1)";

// A count gives one row even when nothing matches, so the caller reads N without testing for an
// empty result. The user is compared in upper case on both sides.
constexpr const char* kUsuarioFormaExpedicao = R"(SELECT count(*) N
  FROM KALDO_VEN.USUARIO_FORMA_EXPEDICAO U
 WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND upper(U.USUARIO) = upper(CAST(:USUARIO AS varchar)))";

// Both ends of the campaign's validity are included and times are cut off: a campaign ending on
// the 10th at 00:00 still covers an order issued on the 10th at 15:00. A null date satisfies no
// range, so the count is 0. The product is matched by its code, through the campaign's items.
constexpr const char* kCampanhaDoProduto = R"(SELECT count(*) N
  FROM KALDO_VEN.CAMPANHA_FIFO C
 WHERE C.ID_CAMPANHA_FIFO = :ID_CAMPANHA_FIFO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND date_trunc('day', CAST(:DATA AS timestamp)) BETWEEN date_trunc('day', C.DATA_VIGENCIA_INICIAL)
                                                      AND date_trunc('day', C.DATA_VIGENCIA_FINAL)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.CAMPANHA_FIFO_ITEM I
                 JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                WHERE I.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO))";

// Applies the company and date rules of kCampanhaDoProduto, but takes the product by its key
// instead of its code. A change to the validity rule belongs in both, or the search would offer
// campaigns that leaving the field then refuses.
constexpr const char* kPesquisaCampanha = R"(SELECT C.ID_CAMPANHA_FIFO "Código", C.DESCRICAO "Descrição",
       C.DATA_VIGENCIA_INICIAL "Vigência Inicial", C.DATA_VIGENCIA_FINAL "Vigência Final"
  FROM KALDO_VEN.CAMPANHA_FIFO C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND date_trunc('day', CAST(:DATA AS timestamp)) BETWEEN date_trunc('day', C.DATA_VIGENCIA_INICIAL)
                                                      AND date_trunc('day', C.DATA_VIGENCIA_FINAL)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.CAMPANHA_FIFO_ITEM I
                WHERE I.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 ORDER BY C.DATA_VIGENCIA_INICIAL DESC, C.ID_CAMPANHA_FIFO DESC)";

// The products of the lines released to the agent, priced on the table (on
// the order's condition for a "CO" order; among the return note's materials).
constexpr const char* kPesquisaProduto = R"(SELECT substr(P.DESCRICAO, 1, 70) "Descrição", P.CODIGO_PRODUTO "Código"
  FROM KALDO_VEN.PRODUTO P
  JOIN KALDO_VEN.ITEM_PRECO I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
  JOIN KALDO_VEN.LINHA_REPRESENTANTE L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
 WHERE L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND I.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (CAST(:TIPO_PRECO AS varchar) <> 'CO' OR I.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND (COALESCE(CAST(:NOTA_DEVOLUCAO AS numeric), 0) = 0
        OR EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_ENTRADA E
                    WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO AND E.CODIGO_MATERIAL = P.CODIGO_MATERIAL))
 GROUP BY substr(P.DESCRICAO, 1, 70), P.CODIGO_PRODUTO)";

// EXISTS keeps a sales order to one row even if the product stands on several of its items.
constexpr const char* kPesquisaOrdemVenda = R"(SELECT O.ID_ORDEM_VENDA "Código", O.DESCRICAO "Descrição"
  FROM KALDO_VEN.ORDEM_VENDA O
 WHERE EXISTS (SELECT 1 FROM KALDO_VEN.ORDEM_VENDA_ITEM I
                WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO))";

// A null ATIVO counts as active, so just the destinations explicitly set to another value are left
// out.
constexpr const char* kPesquisaDestinoAbate = R"(SELECT D.ID_DESTINO_ABATE "Código", D.DESCRICAO "Descrição", D.SIGLA "Sigla"
  FROM KALDO_PEC.DESTINO_ABATE D
 WHERE COALESCE(D.ATIVO, 1) = 1)";

// Repeats the activity rule of the search above for a typed key, so that what the search offers is
// also accepted on leaving the field.
constexpr const char* kDestinoAbateAtivo = R"(SELECT D.DESCRICAO
  FROM KALDO_PEC.DESTINO_ABATE D
 WHERE D.ID_DESTINO_ABATE = :ID_DESTINO_ABATE AND COALESCE(D.ATIVO, 1) = 1)";

// The code is the second column here, hence the result column 2 in b_DescFaturamentoClick, while
// most searches in these units return the first.
constexpr const char* kPesquisaProdutoFaturamento = R"(SELECT P.DESCRICAO "Descrição", P.CODIGO_PRODUTO "Cod. Produto"
  FROM KALDO_VEN.PRODUTO P)";

// The units the product converts to.
constexpr const char* kPesquisaUnidade = R"(SELECT C.CODIGO_UNIDADE_MEDIDA "Unidade", U.DESCRICAO "Descrição"
  FROM KALDO_MAT.CONVERSAO_UNIDADE C
  JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = C.CODIGO_MATERIAL
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.CODIGO_UNIDADE_MEDIDA
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The conversion row alone decides whether the unit is allowed. The unit's description comes by an
// outer join, so a conversion without a registered unit still gives a row, with a null
// description.
constexpr const char* kConversaoUnidade = R"(SELECT U.DESCRICAO
  FROM KALDO_MAT.CONVERSAO_UNIDADE C
  JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = C.CODIGO_MATERIAL
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.CODIGO_UNIDADE_MEDIDA
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND C.CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA)";

// The weight unit goes before the ordinary one. The join to the units repeats the same COALESCE,
// so that the description belongs to the code that is returned; change both together.
constexpr const char* kDadosProduto = R"(SELECT P.TIPO_UNIDADE_EXPEDICAO, U.DESCRICAO DESC_UNIDADE_PRODUTO, P.FORMA_EXPEDICAO_PADRAO,
       COALESCE(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, M.TIPO_MATERIAL,
       P.PERMITE_CARREGAR_PRODUCAO_DIA, P.TIPO_CLASSIFICACAO
  FROM KALDO_VEN.PRODUTO P
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = COALESCE(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)
  LEFT JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// No row means the agent doesn't have the product's line, and a row with 0 means the line gives no
// discount; DadosDaLinha treats the two alike.
constexpr const char* kDescontoLinha = R"(SELECT COALESCE(L.DESCONTO, 0) DESCONTO
  FROM KALDO_VEN.LINHA_REPRESENTANTE L
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

// Null rights read as 0. A user who isn't registered as an employee gives no row, which
// AbaMostradas takes as having neither right.
constexpr const char* kDireitosUsuario = R"(SELECT COALESCE(F.VISUALIZA_CRITERIO_EXPEDICAO, 0) VISUALIZA_CRITERIO_EXPEDICAO,
       COALESCE(F.PERMITE_DESATIVAR_VALIDACAO, 0) PERMITE_DESATIVAR_VALIDACAO
  FROM KALDO_RH.FUNCIONARIO F
 WHERE upper(F.USERNAME) = upper(CAST(:USUARIO AS varchar)))";

// A query on the one session, bound by name.
struct Leitura {
    // The query has no owner and lives as long as this object, so fields must be read before the
    // Leitura goes out of scope. Values that have to outlive it are copied out.
    TQuery q{nullptr};
    Leitura(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(sql));
        // Runs before Open, since the query is executed with the values bound at that moment; the
        // names given must be those written in the SQL.
        for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        q.Open();
    }
};

// A null rotulo makes the edit without a label, for callers that need to keep the label
// themselves. The label's width follows from the positions: an edit at 130 with the label at 12
// leaves 130 - 12 - 2 = 116 pixels, so the label can't run under the edit.
TDBEdit* Campo(TComponent* dono, TWinControl* pai, const char* nome, const char* rotulo, const char* campo, TDataSource* ds,
               TBounds b, int esquerdaRotulo = 12) {
    if (rotulo) {
        auto* l = Make<TLabel>(dono, pai, QString(), {esquerdaRotulo, b.top + 4, b.left - esquerdaRotulo - 2, 13});
        l->SetCaption(S(rotulo));
    }
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}
TDBText* Texto(TComponent* dono, TWinControl* pai, const char* nome, const char* campo, TDataSource* ds, TBounds b) {
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), b);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}
TSpeedButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(QStringLiteral("..."));
    return s;
}
TPanel* Painel(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* p = Make<TPanel>(dono, pai, QString::fromLatin1(nome), b);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

// The one way into the shared search form for this unit's handlers. resultado is the column whose
// value comes back, so it has to follow the column order of the SQL: kPesquisaProduto has the code
// second and is called with 2. Callers test the answer with Vazio.
Variant Pesquisa(const char* sql, int resultado, int padrao, pgStyle estilo, std::function<void(TQuery&)> binds,
                 const QString& ordem = QString()) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    // The bindings stay alive until Open has returned, which is why callers may hand over lambdas
    // that capture their locals by reference.
    TBindsPesquisa5 b(std::move(binds));
    return F_PesquisaGlobal5->Open(S(sql), resultado, padrao, 3, estilo, ordem);
}

} // namespace

// Must run after the main panels, the tabs, the product and value fields and the shipping mode
// group were created, as it places controls on them and sets their handlers. No query is opened
// here; the two queries are just prepared, and the methods that show their data open them.
void TF_DigitacaoPedidoDetalheProduto::CriaComplemento(TDataSource* ds) {
    DBTextDescUnidade = Texto(this, pnlGeral, "DBTextDescUnidade", "DESC_UNIDADE", ds, {246, 90, 90, 17});
    DBEdit5 = Campo(this, pnlGeral, "DBEdit5", nullptr, "DESCONTO", ds, {560, 114, 70, 21});
    // Hidden at first. Its visibility also steers the entry: DBEdit3Exit doesn't move on by itself
    // while this field is shown.
    DBEdit5->SetVisible(false);
    DBCheckBox1 = Make<TDBCheckBox>(this, pnlGeral, QStringLiteral("DBCheckBox1"), {130, 258, 240, 17});
    DBCheckBox1->SetCaption(S("Permite Carregar Produção Dia"));
    DBCheckBox1->SetDataSource(ds);
    DBCheckBox1->SetDataField(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"));
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    B_Campanha = Botao(this, PnlItemPedidoCampanhaFIFO, "B_Campanha", {212, 2, 21, 21});
    DBTextCampanha = Texto(this, PnlItemPedidoCampanhaFIFO, "DBTextCampanha", "DESCRICAO_CAMPANHA", ds, {238, 6, 480, 17});

    pnlTabelaPreco = Painel(this, pnlGeral, "pnlTabelaPreco", {0, 226, 740, 26});
    auto* lt = Make<TLabel>(this, pnlTabelaPreco, QString(), {12, 6, 116, 13});
    lt->SetCaption(S("Tabela Preço"));
    // Gets no SQL yet, because the text depends on the order; MontaTabelaPreco writes and opens
    // it.
    Q_TabelaPreco = Make<TQuery>(this, QStringLiteral("Q_TabelaPreco"));
    Q_TabelaPreco->SetDatabaseName(QStringLiteral("Data_Base"));
    DS_TabelaPreco = Make<TDataSource>(this, QStringLiteral("DS_TabelaPreco"));
    DS_TabelaPreco->SetDataSet(Q_TabelaPreco);
    cmbTabelaPreco = Make<TDBLookupComboBox>(this, pnlTabelaPreco, QStringLiteral("cmbTabelaPreco"), {130, 2, 320, 21});
    // Two sources meet in this control: the list comes from Q_TabelaPreco, while the chosen key is
    // written to the item's own field of the same name.
    cmbTabelaPreco->SetListSource(DS_TabelaPreco);
    cmbTabelaPreco->SetKeyField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    cmbTabelaPreco->SetListField(QStringLiteral("DESCRICAO"));
    cmbTabelaPreco->SetDataSource(ds);
    cmbTabelaPreco->SetDataField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    pnlTabelaPreco->SetVisible(false);

    pnlEstoqueCota = Make<TGroupBox>(this, pnlGeral, QStringLiteral("pnlEstoqueCota"), {12, 310, 520, 56});
    pnlEstoqueCota->SetCaption(QStringLiteral("Estoque Vendas (Cota)"));
    lbCotaDisponivel = Make<TLabel>(this, pnlEstoqueCota, QStringLiteral("lbCotaDisponivel"), {12, 26, 220, 13});
    lbCotaPeso = Make<TLabel>(this, pnlEstoqueCota, QStringLiteral("lbCotaPeso"), {240, 26, 220, 13});
    lbCotaDisponivel->SetCaption(QString());
    lbCotaPeso->SetCaption(QString());
    btnAtualizaCota = Botao(this, pnlEstoqueCota, "btnAtualizaCota", {488, 20, 24, 24});
    btnAtualizaCota->SetHint(S("Atualizar Situação do Cliente"));
    pnlEstoqueCota->SetVisible(false);
    btnAtualizaEstoque = Botao(this, pnlEstoqueComercial, "btnAtualizaEstoque", {488, 20, 24, 24});
    btnAtualizaEstoque->SetHint(S("Atualizar Situação do Cliente"));
    Q_Disponibilidade = Make<TQuery>(this, QStringLiteral("Q_Disponibilidade"));
    Q_Disponibilidade->SetDatabaseName(QStringLiteral("Data_Base"));
    // This text is the same for every item, so it is set once and AbreDisponibilidade just changes
    // the parameters.
    Q_Disponibilidade->SQL().SetText(S(kDisponibilidade));

    // The top strip of the shipping tab: sales order and slaughter destination.
    DBEdit9 = Campo(this, TabSheet2, "DBEdit9", "Ordem de Venda", "ID_ORDEM_VENDA", ds, {112, 6, 80, 21}, 8);
    b_OrdemVenda = Botao(this, TabSheet2, "b_OrdemVenda", {194, 6, 21, 21});
    DBTextOrdemVenda = Texto(this, TabSheet2, "DBTextOrdemVenda", "DESC_ORDEM_VENDA", ds, {220, 10, 220, 17});
    pnlDesativarValidacaoOrdemVenda = Painel(this, TabSheet2, "pnlDesativarValidacaoOrdemVenda", {446, 4, 294, 24});
    DBCheckBox2 = Make<TDBCheckBox>(this, pnlDesativarValidacaoOrdemVenda, QStringLiteral("DBCheckBox2"), {2, 4, 288, 17});
    DBCheckBox2->SetCaption(S("Desativar Validação da Ordem de Venda"));
    DBCheckBox2->SetDataSource(ds);
    DBCheckBox2->SetDataField(QStringLiteral("DESATIVAR_CONTRATO"));
    // The stored values are 1 and 0, and DBCheckBox2Click compares the field with 1; another
    // checked value would switch that rule off.
    DBCheckBox2->SetValueChecked(QStringLiteral("1"));
    DBCheckBox2->SetValueUnchecked(QStringLiteral("0"));
    // Stays hidden until AbaMostradas has found the user's right to it.
    pnlDesativarValidacaoOrdemVenda->SetVisible(false);
    // Made without a label by Campo because the label has to be kept in Label28:
    // MostraDestinoAbate shows and hides it along with the field.
    dbedtDestinoAbate = Campo(this, TabSheet2, "dbedtDestinoAbate", nullptr, "ID_DESTINO_ABATE", ds, {112, 36, 80, 21});
    Label28 = Make<TLabel>(this, TabSheet2, QStringLiteral("Label28"), {8, 40, 102, 13});
    Label28->SetCaption(QStringLiteral("Mercado Destino"));
    btnDestinoAbate = Botao(this, TabSheet2, "btnDestinoAbate", {194, 36, 21, 21});
    DBText15 = Texto(this, TabSheet2, "DBText15", "DESCRICAO_DESTINO_ABATE", ds, {220, 40, 300, 17});

    // Billing criterion.
    DBEdit4 = Campo(this, TabSheet3, "DBEdit4", "Produto", "CODIGO_PRODUTO_FATURAMENTO", ds, {130, 12, 110, 21});
    b_DescFaturamento = Botao(this, TabSheet3, "b_DescFaturamento", {242, 12, 21, 21});
    DBTextProdutoFaturamento = Texto(this, TabSheet3, "DBTextProdutoFaturamento", "NOME_PRODUTO_FATURAMENTO", ds, {268, 16, 470, 17});
    DBEdit6 = Campo(this, TabSheet3, "DBEdit6", "Unidade", "UNIDADE_MEDIDA_FATURAMENTO", ds, {130, 40, 60, 21});
    btnUnidade = Botao(this, TabSheet3, "btnUnidade", {192, 40, 21, 21});
    DBTextUnidadeFaturamento = Texto(this, TabSheet3, "DBTextUnidadeFaturamento", "DESC_UNIDADE_MEDIDA_FAT", ds, {218, 44, 300, 17});
    DBEdit7 = Campo(this, TabSheet3, "DBEdit7", "Quantidade", "QUANTIDADE_FATURAMENTO", ds, {130, 68, 110, 21});
    DBEdit8 = Campo(this, TabSheet3, "DBEdit8", "Valor Unitário", "VALOR_UNITARIO_FATURAMENTO", ds, {130, 96, 110, 21});
    auto* lv = Make<TLabel>(this, TabSheet3, QString(), {12, 128, 116, 13});
    lv->SetCaption(QStringLiteral("Valor Total"));
    DBTextTotalFaturamento = Texto(this, TabSheet3, "DBTextTotalFaturamento", "VALOR_TOTAL_FATURAMENTO", ds, {130, 128, 110, 17});

    DBMemoObservacao = Make<TDBMemo>(this, tabObs, QStringLiteral("DBMemoObservacao"));
    DBMemoObservacao->SetAlign(alClient);
    DBMemoObservacao->SetDataSource(ds);
    DBMemoObservacao->SetDataField(QStringLiteral("OBSERVACAO"));

    // A second pointer to the same group, not a copy: enabling or disabling through one is seen
    // through the other.
    ChkFormaExpedicaoOLD = AdrockDBRadioGroup2;
    const auto f3 = [this](TObject* s, Word& k, TShiftState sh) { TeclaPesquisa(s, k, sh); };
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit4, DBEdit6, DBEdit9, dbedtDestinoAbate, edtI_CamanhaFIFO})
        c->OnKeyDown = f3;
    B_Produto->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick);
    B_Campanha->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick);
    edtI_CamanhaFIFO->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit);
    b_OrdemVenda->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick);
    DBEdit9->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit);
    DBCheckBox2->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click);
    btnDestinoAbate->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick);
    dbedtDestinoAbate->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit);
    b_DescFaturamento->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick);
    DBEdit4->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit);
    btnUnidade->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick);
    DBEdit6->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit);
    // The total depends on quantity and unit price, so leaving either field recalculates it,
    // whichever is filled in last.
    DBEdit7->OnExit = [this](TObject*) { CalculaValorFaturamento(); };
    DBEdit8->OnExit = [this](TObject*) { CalculaValorFaturamento(); };
    AdrockDBRadioGroup2->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click);
    DBEdit3->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit);
    DBEdit5->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit5Exit);
    DBEdit1->OnExit = Method(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit);
    btnAtualizaEstoque->OnClick = [this](TObject*) {
        // Without a product code there is nothing to look up, and the button does nothing.
        if (!Codigo_Produto->Text().trimmed().isEmpty()) Estoque_Vendas();
    };
    btnAtualizaCota->OnClick = [this](TObject*) { AbreDisponibilidade(); };
    // Picking from the list and leaving the field share one method. When the list has already
    // applied a table, leaving the field finds the same key in force and stops early, so the
    // product isn't cleared a second time.
    cmbTabelaPreco->OnCloseUp = [this](TObject*) { TrocaTabelaPreco(true); };
    cmbTabelaPreco->OnExit = [this](TObject*) { TrocaTabelaPreco(false); };
    B_Sair->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::B_SairClick);
    OnActivate = Method(this, &TF_DigitacaoPedidoDetalheProduto::FormActivate);
}

// ---------------------------------------------------------------- opening

double TF_DigitacaoPedidoDetalheProduto::AlmoxarifadoPadrao() {
    Leitura a(kAlmoxarifadoPadrao, {{"CODIGO_EMPRESA", Variant(N(Pedido(), "CODIGO_EMPRESA"))}});
    // 0 stands for no default warehouse.
    return a.q.IsEmpty() ? 0 : N(&a.q, "ALMOXARIFADO_PADRAO");
}

// Decides what the user may see from two sources: the user's own rights open the shipping tab and
// the check box that turns off the sales order validation, while a parameter of the order's
// company opens the billing tab.
void TF_DigitacaoPedidoDetalheProduto::AbaMostradas() {
    Leitura d(kDireitosUsuario, {{"USUARIO", Variant(UsuarioAtual())}});
    const bool vazio = d.q.IsEmpty();
    pnlDesativarValidacaoOrdemVenda->SetVisible(!vazio && N(&d.q, "PERMITE_DESATIVAR_VALIDACAO") == 1);
    TabSheet2->SetTabVisible(!vazio && N(&d.q, "VISUALIZA_CRITERIO_EXPEDICAO") == 1);
    const Variant fat = BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("HABILITA_CRITERIO_FATURAMENTO"),
                                        QStringLiteral("CODIGO_EMPRESA"), Variant(N(Pedido(), "CODIGO_EMPRESA")));
    // A missing or empty parameter counts as 0 and hides the billing tab; the value must be
    // exactly 1 to show it.
    vVisualizaCriterioFat = Vazio(fat) ? 0 : fat.toInt();
    TabSheet3->SetTabVisible(vVisualizaCriterioFat == 1);
}

// Sets up the panels for a new item (novo) or an existing one. A new item has no mode to go by
// yet, so it gets one of the stock panels at once; an existing item gets one when its mode is "L".
void TF_DigitacaoPedidoDetalheProduto::MostraPaineis(bool novo) {
    TDataSet* item = MainTable;
    const bool cota = F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->vValidarCotaEstoqueComercial;
    if (!novo && T(item, "MODO_EMBARQUE") != QStringLiteral("L")) {
        pnlEstoqueComercial->SetVisible(false);
        pnlEstoqueCota->SetVisible(false);
    } else {
        // The same flag drives both panels in opposite ways, so one of them shows and not both.
        pnlEstoqueCota->SetVisible(cota);
        pnlEstoqueComercial->SetVisible(!cota);
    }
    if (novo) {
        // Without this the new item would open with the stock figures of the item shown before.
        Q_Estoque_venda->Close();
        lbEstoqueCaixa->SetCaption(QString());
        lbEstoquePeso->SetCaption(QString());
    } else {
        // Has to come after the panels were shown or hidden, because Estoque_Vendas reads nothing
        // while pnlEstoqueComercial is hidden.
        Estoque_Vendas(T(item, "CODIGO_PRODUTO").toDouble());
        // The cast gives null when the field is missing or isn't numeric, and the format is then
        // left alone.
        if (auto* q = dynamic_cast<TNumericField*>(F(item, "QUANTIDADE"))) q->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
    }
    MostraDestinoAbate(T(item, "TIPO_CLASSIFICACAO") == QStringLiteral("CCO"));
    TravaExpedido();
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    pnlProdutoCliente->SetVisible(detalhe && detalhe->vExigeInfPedidoCompraXML == 1);
    // The auxiliary quantity needs both the requirement held by the order form and the mode "B";
    // AdrockDBRadioGroup2Click follows the same rule when the mode changes.
    pnlItemPedidoQtdeAuxiliar->SetVisible(detalhe && detalhe->vExigeInfQtdeAuxiliar == 1 && T(item, "MODO_EMBARQUE") == QStringLiteral("B"));
}

// The sales order, destination and day's production stay open only while
// nothing of the item was expedited.
void TF_DigitacaoPedidoDetalheProduto::TravaExpedido() {
    // A missing or null EXPEDIDO reads as 0, so a new item is free.
    const bool livre = N(MainTable, "EXPEDIDO") <= 0;
    for (TControl* c : std::initializer_list<TControl*>{DBEdit9, b_OrdemVenda, dbedtDestinoAbate, btnDestinoAbate, DBCheckBox1})
        c->SetEnabled(livre);
    // The loop has just enabled the sales order field and its button without looking at the check
    // box, so the check box's rule is applied again on top. An expedited item skips this and stays
    // locked.
    if (livre) DBCheckBox2Click(DBCheckBox2);
}

void TF_DigitacaoPedidoDetalheProduto::MostraDestinoAbate(bool mostra) {
    for (TControl* c : std::initializer_list<TControl*>{Label28, dbedtDestinoAbate, btnDestinoAbate, DBText15}) c->SetVisible(mostra);
}

// Locks what a campaign fixes on the item. It works one way: without a campaign it returns and
// enables nothing, so the fields keep the state they had. DBEdit2 is locked as well when the
// order's FECHADO is 1.
void TF_DigitacaoPedidoDetalheProduto::TravaCampanha() {
    TDataSet* item = MainTable;
    if (N(item, "ID_CAMPANHA_FIFO") <= 0) return;
    edtI_CamanhaFIFO->SetEnabled(false);
    B_Campanha->SetEnabled(false);
    DBEdit3->SetEnabled(false);
    if (N(Pedido(), "FECHADO") == 1) DBEdit2->SetEnabled(false);
    PnlItemPedidoCampanhaFIFO->SetVisible(true);
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(TObject* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    // Runs each time the form becomes active and not just on opening, after the base form's own
    // work.
    AjustaExportacao();
}

// ---------------------------------------------------------- price tables

void TF_DigitacaoPedidoDetalheProduto::MontaTabelaPreco(bool novo) {
    TDataSet* item = MainTable;
    TDataSet* pedido = Pedido();
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    vMultiTabelaAppPedido = BuscaConfiguracao(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
    pnlTabelaPreco->SetVisible(vMultiTabelaAppPedido);
    const double tabelaPedido = N(pedido, "SEQUENCIAL_TABELA_PRECO");
    // The order's table is in force from the start, and remains so when the item may not choose
    // its own or when the list below turns out empty.
    vSequencialTabelaPreco = tabelaPedido;
    Q_TabelaPreco->Close();
    if (vMultiTabelaAppPedido && detalhe) {
        // The order's table kind: the order's own fields, else its table's.
        double variacao = N(pedido, "VARIACAO_UNIDADE_VENDIDA");
        QString negociada = T(pedido, "TIPO_QTDE_NEGOCIADA");
        // Tests whether the column exists in the order's dataset and not whether it has a value.
        // When it is missing, both settings are read from the order's price table, so they come
        // from the same source.
        if (!F(pedido, "VARIACAO_UNIDADE_VENDIDA")) {
            variacao = BuscaValorCampo(QStringLiteral("KALDO_VEN.TABELA_PRECO"), QStringLiteral("COALESCE(VARIACAO_UNIDADE_VENDIDA, 0)"),
                                       QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Variant(tabelaPedido))
                           .toDouble();
            negociada = BuscaValorCampo(QStringLiteral("KALDO_VEN.TABELA_PRECO"), QStringLiteral("COALESCE(TIPO_QTDE_NEGOCIADA, 'I')"),
                                        QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Variant(tabelaPedido))
                            .toString();
        }
        // The table list is wrapped in an outer SELECT so that it can be filtered by its result
        // columns. A table without a variation counts as 0 and so matches an order whose variation
        // is 0.
        QString sql = QStringLiteral("SELECT TMP.* FROM (") + detalhe->alimentaSqlTabelaPreco(QStringLiteral("P")) +
                      QStringLiteral(") TMP WHERE COALESCE(TMP.VARIACAO_UNIDADE_VENDIDA, 0) = :VARIACAO_UNIDADE_VENDIDA");
        if (variacao == 1) sql += QStringLiteral(" AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA");
        Q_TabelaPreco->SQL().SetText(sql);
        Q_TabelaPreco->ParamByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).SetAsFloat(variacao);
        // Bound under the same condition that added it to the text: with a variation of 0 the
        // parameter isn't in the SQL. The two tests must stay in step.
        if (variacao == 1) Q_TabelaPreco->ParamByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).SetAsString(negociada);
        Q_TabelaPreco->Open();
        // The table is chosen while the item is new; on an existing item the list just shows it.
        cmbTabelaPreco->SetEnabled(novo);
        if (novo) {
            Q_TabelaPreco->Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Variant(tabelaPedido));
            // What counts is the row the cursor stands on after Locate, so the item takes its
            // table from this list even when the order's table isn't in it. An empty list, or a
            // row not in insert or edit, leaves the item untouched.
            if (!Q_TabelaPreco->IsEmpty() && Editando(item))
                Poe(item, "SEQUENCIAL_TABELA_PRECO", Q_TabelaPreco->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->Value());
        } else {
            const double propria = N(item, "SEQUENCIAL_TABELA_PRECO");
            // An item without a table of its own, null or 0, follows the order: with 0 on the item
            // and 7 on the order, 7 is looked up.
            Q_TabelaPreco->Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), Variant(propria > 0 ? propria : tabelaPedido));
        }
        const double atual = Q_TabelaPreco->IsEmpty() ? 0 : N(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO");
        if (atual > 0) vSequencialTabelaPreco = atual;
    }
    // Comes last because the permission is asked for the table finally in force and not for the
    // order's.
    AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
}

// Changes the price table in force and drops the product chosen under the former one, as products
// are searched by the prices of the table in vSequencialTabelaPreco. fechouLista tells a choice
// made in the list from a mere leaving of the field.
void TF_DigitacaoPedidoDetalheProduto::TrocaTabelaPreco(bool fechouLista) {
    TDataSet* item = MainTable;
    if (!vMultiTabelaAppPedido || !item || !Q_TabelaPreco->Active()) return;
    const Variant chave = cmbTabelaPreco->KeyValue();
    if (Vazio(chave)) return;
    const double nova = chave.toDouble();
    // The same table again changes nothing; without this test, just passing through the field
    // would clear the product.
    if (nova == vSequencialTabelaPreco) return;
    Q_TabelaPreco->Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), chave);
    vSequencialTabelaPreco = nova;
    if (!Editando(item)) item->Edit();
    Limpa(item, "CODIGO_PRODUTO");
    Limpa(item, "NOME");
    // The new table is already in force and the product already empty at this point, so the
    // product's exit handling works on the new state. It is run for a choice in the list and not
    // on leaving the field, whereas the validation after it runs for both.
    if (fechouLista) Codigo_ProdutoExit(Codigo_Produto);
    validaTabelaPrecoItem(cmbTabelaPreco);
}

// ------------------------------------------------------------------ stock

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas() { Estoque_Vendas(Codigo_Produto->Text().trimmed().toDouble()); }

// Clears the figures before anything else, so each early return leaves them blank instead of
// showing another product's stock. The item's row must already hold SEQUENCIAL_PRODUTO: the result
// is filtered by that key and not by the code passed in.
void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double codigoProduto) {
    Q_Estoque_venda->Close();
    lbEstoqueCaixa->SetCaption(QString());
    lbEstoquePeso->SetCaption(QString());
    TDataSet* item = MainTable;
    TDataSet* pedido = Pedido();
    // While the panel is hidden the stock functions aren't called at all.
    if (!item || !pedido || !pnlEstoqueComercial->Visible()) return;
    const int versao = BuscaConfiguracao(QStringLiteral("VERSAO_ESTOQUE_COMERCIAL")).toInt();
    Q_Estoque_venda->SQL().SetText(S(versao == 1 ? kEstoqueDisponivel : versao == 2 ? kEstoqueComercial : kEstoqueNenhum));
    TDateTime data = std::floor(DataHoraServidor());
    // The stock is asked for the shipping date if there is one, else for the delivery date, else
    // for today by the server's clock. An order shipping on the 12th and delivering on the 14th is
    // looked up for the 12th.
    if (F(pedido, "DATA_EMBARQUE") && !F(pedido, "DATA_EMBARQUE")->IsNull()) data = F(pedido, "DATA_EMBARQUE")->AsDateTime();
    else if (F(pedido, "DATA_ENTREGA") && !F(pedido, "DATA_ENTREGA")->IsNull()) data = F(pedido, "DATA_ENTREGA")->AsDateTime();
    // The query for other versions has no parameters, so binding is limited to the versions that
    // do. A new version needs its place both here and in the choice of SQL above.
    if (versao == 1 || versao == 2) {
        Q_Estoque_venda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(pedido, "CODIGO_EMPRESA"));
        Q_Estoque_venda->ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(Codigo_Almoxarifado);
        // The product code stands where the function takes the material's.
        Q_Estoque_venda->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(codigoProduto);
        Q_Estoque_venda->ParamByName(QStringLiteral("DATA")).SetAsDateTime(data);
        Q_Estoque_venda->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(item, "SEQUENCIAL_PRODUTO"));
    }
    Q_Estoque_venda->Open();
    // No row leaves the labels blank, while a row with null amounts shows zeros, since N reads
    // null as 0.
    if (!Q_Estoque_venda->IsEmpty()) {
        lbEstoqueCaixa->SetCaption(QStringLiteral("Volumes: ") + FormatFloat(QStringLiteral(",0.000"), N(Q_Estoque_venda, "DISPONIVEL_CAIXA")));
        const QString unidade = T(Q_Estoque_venda, "CODIGO_UNIDADE_MEDIDA").trimmed();
        lbEstoquePeso->SetCaption(QStringLiteral("Peso: ") + FormatFloat(QStringLiteral(",0.000"), N(Q_Estoque_venda, "DISPONIVEL_PESO")) +
                                  (unidade.isEmpty() ? QString() : u' ' + unidade));
    }
}

// Shows the quota available for the item's product, with the labels cleared first so that an early
// return leaves no old figures. Region and sector come from the order, the campaign and product
// from the item. Unlike the commercial stock, it uses the order's issue date and runs whether or
// not its panel is shown.
void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade() {
    Q_Disponibilidade->Close();
    lbCotaDisponivel->SetCaption(QString());
    lbCotaPeso->SetCaption(QString());
    TDataSet* item = MainTable;
    TDataSet* pedido = Pedido();
    if (!item || !pedido) return;
    Q_Disponibilidade->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(pedido, "CODIGO_EMPRESA"));
    Q_Disponibilidade->ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsFloat(N(pedido, "SEQUENCIAL_REGIAO_VENDA"));
    Q_Disponibilidade->ParamByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).SetAsFloat(N(pedido, "SEQUENCIAL_SETOR_VENDA"));
    Q_Disponibilidade->ParamByName(QStringLiteral("DATA"))
        .SetAsDateTime(F(pedido, "DATA_EMISSAO") ? F(pedido, "DATA_EMISSAO")->AsDateTime() : std::floor(DataHoraServidor()));
    Q_Disponibilidade->ParamByName(QStringLiteral("ID_CAMPANHA_FIFO")).SetAsFloat(N(item, "ID_CAMPANHA_FIFO"));
    Q_Disponibilidade->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(item, "SEQUENCIAL_PRODUTO"));
    Q_Disponibilidade->Open();
    if (!Q_Disponibilidade->IsEmpty()) {
        lbCotaDisponivel->SetCaption(S("Disponível: ") + FormatFloat(QStringLiteral(",0.000"), N(Q_Disponibilidade, "DISPONIVEL")));
        lbCotaPeso->SetCaption(QStringLiteral("Peso: ") + FormatFloat(QStringLiteral(",0.000"), N(Q_Disponibilidade, "DISPONIVEL_PESO")));
    }
}

// ---------------------------------------------------------- shipping mode

int TF_DigitacaoPedidoDetalheProduto::BloqueiaFormaExpedicao(double empresa) {
    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO"),
                                      QStringLiteral("CODIGO_EMPRESA"), Variant(empresa));
    // A company without the parameter counts as 0, and PermiteAlterarFormaExpedicao then goes by
    // the flag on the order.
    return Vazio(v) ? 0 : v.toInt();
}

// Two locks in sequence. If the company's parameter is 1, the user's entry in the list of allowed
// users decides alone and the order's flag isn't looked at. Otherwise the order's flag must be 0:
// a parameter of 0 with an order flag of 1 still refuses.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() {
    TDataSet* pedido = Pedido();
    const double empresa = N(pedido, "CODIGO_EMPRESA");
    if (BloqueiaFormaExpedicao(empresa) == 1) {
        Leitura u(kUsuarioFormaExpedicao, {{"CODIGO_EMPRESA", Variant(empresa)}, {"USUARIO", Variant(UsuarioAtual())}});
        return N(&u.q, "N") > 0;
    }
    // The order row carries the flag as the order list reads it.
    const double bloqueia = N(pedido, "BLOQUEIA_FORMA_EXPEDICAO");
    return bloqueia == 0;
}

// All three conditions must hold for the mode to be open. The permission stands last because it
// queries the database, and it is skipped when one of the others has already decided.
void TF_DigitacaoPedidoDetalheProduto::AjustaFormaExpedicao() {
    // The order's state locked the mode at opening: it stays locked.
    AdrockDBRadioGroup2->SetEnabled(!Simplificado() && !modoTravado_ && PermiteAlterarFormaExpedicao());
}

void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click(TObject*) {
    // In the simplified process the mode isn't the user's to change, so the group locks itself and
    // the panels stay as they are.
    if (Simplificado()) {
        AdrockDBRadioGroup2->SetEnabled(false);
        return;
    }
    const QString modo = AdrockDBRadioGroup2->Value();
    if (modo == QStringLiteral("B")) {
        // Mode "B" by itself isn't enough, as the order form must also require the auxiliary
        // quantity. Mode "L" hides the panel without asking, and any other value leaves it as it
        // was.
        if (F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->vExigeInfQtdeAuxiliar == 1) pnlItemPedidoQtdeAuxiliar->SetVisible(true);
    } else if (modo == QStringLiteral("L")) {
        pnlItemPedidoQtdeAuxiliar->SetVisible(false);
    }
}

// An indirect-export grid shown on a visible export tab.
bool TF_DigitacaoPedidoDetalheProduto::ExportacaoIndiretaVisivel() {
    if (!TabSheetExport->TabVisible()) return false;
    bool achou = false;
    // Walks the controls inside the tab at any depth; it is a std::function because a lambda needs
    // a name to call itself by. A hidden control is skipped with everything inside it, so a grid
    // on a hidden panel doesn't count, and the search ends at the first grid found.
    const std::function<void(TWinControl*)> procura = [&](TWinControl* w) {
        for (int i = 0; i < w->ControlCount() && !achou; ++i) {
            TControl* c = w->Controls(i);
            if (!c->Visible()) continue;
            // The grids are tested before the general container, so a match ends the walk instead
            // of being searched for children.
            if (dynamic_cast<TcxGrid*>(c) || dynamic_cast<TDBGrid*>(c)) achou = true;
            else if (auto* filho = dynamic_cast<TWinControl*>(c)) procura(filho);
        }
    };
    procura(TabSheetExport);
    return achou;
}

// The product, unit and mode of a new item's product.
void TF_DigitacaoPedidoDetalheProduto::DadosDoProduto(const QString& codigo) {
    TDataSet* item = MainTable;
    Leitura p(kDadosProduto, {{"CODIGO_PRODUTO", Variant(codigo)}});
    // An unknown code changes nothing: the item keeps the mode and unit it had.
    if (p.q.IsEmpty()) return;
    QString modo;
    // Material type "S" and the simplified process both force mode "B" and lock the choice,
    // whatever the product's own default says.
    if (T(&p.q, "TIPO_MATERIAL") == QStringLiteral("S") || Simplificado()) {
        AdrockDBRadioGroup2->SetEnabled(false);
        modo = QStringLiteral("B");
    } else {
        if (ChkFormaExpedicaoOLD) AdrockDBRadioGroup2->SetEnabled(ChkFormaExpedicaoOLD->Enabled());
        const bool exportacaoIndireta = ExportacaoIndiretaVisivel();
        // "L" needs two things: the product's default is "L" and no export grid is showing. An
        // empty default therefore gives "B", and so does a default of "L" on an item with the
        // export grid in view.
        modo = exportacaoIndireta || T(&p.q, "FORMA_EXPEDICAO_PADRAO") != QStringLiteral("L") ? QStringLiteral("B") : QStringLiteral("L");
    }
    Poe(item, "MODO_EMBARQUE", Variant(modo));
    Poe(item, "DESC_UNIDADE_PRODUTO", p.q.FieldByName(QStringLiteral("DESC_UNIDADE_PRODUTO"))->Value());
    const QString tipo = T(&p.q, "TIPO_UNIDADE_EXPEDICAO");
    // A product without an expedition unit type leaves both fields as they were. Otherwise "U"
    // reads as UNIDADE and any other type as QUILOS.
    if (!tipo.isEmpty()) {
        Poe(item, "TIPO_UNIDADE_MEDIDA", Variant(tipo));
        Poe(item, "DESC_UNIDADE", Variant(tipo == QStringLiteral("U") ? QStringLiteral("UNIDADE") : QStringLiteral("QUILOS")));
    }
    Poe(item, "CODIGO_UNIDADE_MEDIDA", p.q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->Value());
}

// Steps 4 and 7 of leaving the product: the day's production, the slaughter
// destination and the discount right of the line.
void TF_DigitacaoPedidoDetalheProduto::DadosDaLinha(const QString& codigo) {
    TDataSet* item = MainTable;
    // Product data is applied when the code differs from the one remembered in Old_produto.
    // Leaving the field with the same product keeps what the user has since changed, such as the
    // day's production or the destination.
    if (codigo != Old_produto) {
        Leitura p(kDadosProduto, {{"CODIGO_PRODUTO", Variant(codigo)}});
        if (!p.q.IsEmpty()) {
            Poe(item, "PERMITE_CARREGAR_PRODUCAO_DIA", p.q.FieldByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"))->Value());
            const bool cco = T(&p.q, "TIPO_CLASSIFICACAO") == QStringLiteral("CCO");
            Poe(item, "TIPO_CLASSIFICACAO", p.q.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO"))->Value());
            // The destination fields are hidden for other classifications, so their values are
            // cleared too; otherwise the item would keep a destination that the user can't see.
            if (!cco) {
                Limpa(item, "ID_DESTINO_ABATE");
                Limpa(item, "DESCRICAO_DESTINO_ABATE");
            }
            MostraDestinoAbate(cco);
        }
    }
    // Stands outside the test above, so the discount right is read even when the product is
    // unchanged. It is looked up by the order's agent and the product's line.
    Leitura d(kDescontoLinha, {{"CODIGO_PRODUTO", Variant(codigo)}, {"CODIGO_REPRESENTANTE", Variant(N(Pedido(), "CODIGO_REPRESENTANTE"))}});
    const bool desconto = !d.q.IsEmpty() && N(&d.q, "DESCONTO") != 0;
    DBEdit5->SetEnabled(desconto);
    // The grey colour goes with the lock, so a closed discount field is recognised at a glance.
    DBEdit5->SetColor(desconto ? clWindow : clSilver);
}

// ---------------------------------------------------------------- campaign

bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const QString& codigoProduto) {
    // The campaign is read from the row and not passed in, so it must already be stored there; the
    // product comes from the caller. Company, dates and the campaign's items are all checked by
    // the query, and one match is enough.
    TDataSet* pedido = Pedido();
    Leitura c(kCampanhaDoProduto, {{"ID_CAMPANHA_FIFO", Variant(N(MainTable, "ID_CAMPANHA_FIFO"))},
                                   {"CODIGO_EMPRESA", Variant(N(pedido, "CODIGO_EMPRESA"))},
                                   {"DATA", F(pedido, "DATA_EMISSAO") ? F(pedido, "DATA_EMISSAO")->Value() : Variant()},
                                   {"CODIGO_PRODUTO", Variant(codigoProduto)}});
    return N(&c.q, "N") > 0;
}

void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(TObject*) {
    if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
    TDataSet* pedido = Pedido();
    // Created here ahead of Pesquisa, which would do it as well, because the caption has to be set
    // on the form before it opens. The form is shared, so the caption is put back after the
    // search.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    F_PesquisaGlobal5->SetCaption(QStringLiteral("Pesquisa Campanha FIFO"));
    const Variant v = Pesquisa(kPesquisaCampanha, 1, 2, pgWordSearch, [&](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(pedido, "CODIGO_EMPRESA"));
        q.ParamByName(QStringLiteral("DATA")).SetValue(F(pedido, "DATA_EMISSAO") ? F(pedido, "DATA_EMISSAO")->Value() : Variant());
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial_produto);
    });
    if (F_PesquisaGlobal5) F_PesquisaGlobal5->SetCaption(QStringLiteral("Pesquisa"));
    if (Vazio(v)) return;
    // The row goes into edit after the choice, so giving up the search doesn't open an edit.
    if (!Editando(MainTable)) MainTable->Edit();
    Poe(MainTable, "ID_CAMPANHA_FIFO", v);
    // A value set from code raises no exit event, so the handler is called to check the campaign
    // and bring its description and price.
    edtI_CamanhaFIFOExit(edtI_CamanhaFIFO);
}

// Without a campaign the description is cleared. With one, it must exist and CampanhaVigente must
// accept it; then description and unit price are written to the item. Refusals leave through
// Abort, so the quota reading at the end is skipped for them.
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(TObject*) {
    TDataSet* item = MainTable;
    if (!item) return;
    const double campanha = N(item, "ID_CAMPANHA_FIFO");
    if (campanha > 0) {
        const Variant descricao = BuscaValorCampo(QStringLiteral("KALDO_VEN.CAMPANHA_FIFO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("ID_CAMPANHA_FIFO"), Variant(campanha));
        if (!descricao.isValid() || VarIsNull(descricao)) {
            // The message and the return to the field are given when the field can take the focus;
            // a field locked by TravaCampanha passes on without them.
            if (edtI_CamanhaFIFO->CanFocus()) {
                MessageDlg(S("Não foi localizado Campanha. Por favor verifique."), mtWarning, TMsgDlgButtons() << mbOK);
                Limpa(item, "DESCRICAO_CAMPANHA");
                edtI_CamanhaFIFO->SetFocus();
                Abort();
            }
        } else if (!CampanhaVigente(T(item, "CODIGO_PRODUTO"))) {
            // CampanhaVigente also refuses a campaign of another company or one without this
            // product, so those cases end here too. The key is a floating-point number and is
            // formatted with no decimals and no exponent.
            MessageDlg(S("Data de vigência da campanha ") + QString::number(campanha, 'f', 0) +
                           S(" está fora da data de emissão deste pedido!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
            Abort();
        } else {
            if (!Editando(item)) item->Edit();
            Poe(item, "DESCRICAO_CAMPANHA", descricao);
            // The price is asked for again because the campaign now on the row may change it; for
            // that reason it comes after the campaign was stored and accepted.
            Poe(item, "VALOR_UNITARIO", Variant(PrecoItem()));
        }
    } else if (Editando(item)) {
        // Leaving an empty field on a row that is just being viewed changes nothing, as clearing a
        // field needs insert or edit state.
        Limpa(item, "DESCRICAO_CAMPANHA");
    }
    if (!T(item, "CODIGO_PRODUTO").trimmed().isEmpty()) AbreDisponibilidade();
}

// ----------------------------------------------- sales order, destination

void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick(TObject*) {
    // The search handlers below share one sequence: focus the field, search, stop if nothing was
    // chosen, put the row in edit, store the key, then call the field's exit handler. The last
    // step is what fills in the description, since storing a value from code raises no exit event.
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
    const Variant v = Pesquisa(kPesquisaOrdemVenda, 1, 2, pgWordSearch, [this](TQuery& q) {
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(MainTable, "SEQUENCIAL_PRODUTO"));
    });
    if (Vazio(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Poe(MainTable, "ID_ORDEM_VENDA", v);
    DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(TObject*) {
    TDataSet* item = MainTable;
    if (!Editando(item)) return;
    const double ordem = N(item, "ID_ORDEM_VENDA");
    // A null and a 0 are the same here: both mean no sales order, and the description goes with
    // it.
    if (ordem == 0) {
        Limpa(item, "DESC_ORDEM_VENDA");
        return;
    }
    Poe(item, "DESC_ORDEM_VENDA", BuscaValorCampo(QStringLiteral("KALDO_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("ID_ORDEM_VENDA"), Variant(ordem)));
}

void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click(TObject*) {
    TDataSet* item = MainTable;
    // An expedited item is left alone, because this method would otherwise enable the field that
    // TravaExpedido has just locked.
    if (!item || N(item, "EXPEDIDO") > 0) return;
    const bool desativa = N(item, "DESATIVAR_CONTRATO") == 1;
    DBEdit9->SetEnabled(!desativa);
    DBTextOrdemVenda->SetEnabled(!desativa);
    b_OrdemVenda->SetEnabled(!desativa);
    DBEdit9->SetColor(desativa ? clMenu : clWindow);
    // The method also runs when an item is merely opened, through TravaExpedido; the stored sales
    // order is therefore cleared while the row is being edited and not on viewing.
    if (desativa && Editando(item)) {
        Limpa(item, "ID_ORDEM_VENDA");
        Limpa(item, "DESC_ORDEM_VENDA");
    }
}

void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(TObject*) {
    if (dbedtDestinoAbate->CanFocus()) dbedtDestinoAbate->SetFocus();
    // This search has no parameters, but Pesquisa still expects something to call, hence the empty
    // lambda.
    const Variant v = Pesquisa(kPesquisaDestinoAbate, 1, 2, pgWordSearch, [](TQuery&) {});
    if (Vazio(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Poe(MainTable, "ID_DESTINO_ABATE", v);
    dbedtDestinoAbateExit(dbedtDestinoAbate);
}

// Checks a typed or chosen destination against the active ones. An empty key clears the
// description and is accepted; an unknown or inactive one is removed from the row together with
// its description.
void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(TObject*) {
    TDataSet* item = MainTable;
    if (!Editando(item)) return;
    TField* destino = F(item, "ID_DESTINO_ABATE");
    if (!destino || destino->IsNull() || destino->AsString().trimmed().isEmpty()) {
        Limpa(item, "DESCRICAO_DESTINO_ABATE");
        return;
    }
    Leitura d(kDestinoAbateAtivo, {{"ID_DESTINO_ABATE", Variant(destino->AsFloat())}});
    if (d.q.IsEmpty()) {
        MessageDlg(S("Destino Abate não cadastrado ou inativo!"), mtWarning, TMsgDlgButtons() << mbOK);
        destino->Clear();
        Limpa(item, "DESCRICAO_DESTINO_ABATE");
        // Also keeps the line below from reading a field of a result that has no row.
        Abort();
    }
    Poe(item, "DESCRICAO_DESTINO_ABATE", d.q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
}

// --------------------------------------------------------------- billing

void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick(TObject*) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    const Variant v = Pesquisa(kPesquisaProdutoFaturamento, 2, 1, pgWordSearch, [](TQuery&) {});
    if (Vazio(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Poe(MainTable, "CODIGO_PRODUTO_FATURAMENTO", v);
    DBEdit4Exit(DBEdit4);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(TObject*) {
    TDataSet* item = MainTable;
    if (!Editando(item)) return;
    const QString codigo = T(item, "CODIGO_PRODUTO_FATURAMENTO").trimmed();
    // The product's key and name are cleared along with the code; the key is what the item stores,
    // so leaving it behind would keep the former billing product.
    if (codigo.isEmpty()) {
        Limpa(item, "SEQUENCIAL_PRODUTO_FATURAMENTO");
        Limpa(item, "NOME_PRODUTO_FATURAMENTO");
        return;
    }
    // The item stores the product's key; the code is looked up from it.
    Poe(item, "SEQUENCIAL_PRODUTO_FATURAMENTO", BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                                                QStringLiteral("CODIGO_PRODUTO"), Variant(codigo)));
    Poe(item, "NOME_PRODUTO_FATURAMENTO", BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_PRODUTO"), Variant(codigo)));
}

// The billing unit belongs to the billing product if there is one, else to the item's own product.
// The search and the check on leaving the field both ask here, so a unit picked from the list is
// checked against the same product.
QString TF_DigitacaoPedidoDetalheProduto::ProdutoDaUnidade() {
    const QString faturamento = T(MainTable, "CODIGO_PRODUTO_FATURAMENTO").trimmed();
    return faturamento.isEmpty() ? T(MainTable, "CODIGO_PRODUTO").trimmed() : faturamento;
}

void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick(TObject*) {
    if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
    const QString produto = ProdutoDaUnidade();
    // The product code is captured by copy, so the binding doesn't depend on the row while the
    // search is open.
    const Variant v = Pesquisa(kPesquisaUnidade, 1, 2, pgSingle,
                               [produto](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(produto); });
    if (Vazio(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Poe(MainTable, "UNIDADE_MEDIDA_FATURAMENTO", v);
    DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(TObject*) {
    TDataSet* item = MainTable;
    if (!Editando(item)) return;
    const QString unidade = T(item, "UNIDADE_MEDIDA_FATURAMENTO").trimmed();
    if (unidade.isEmpty()) {
        Limpa(item, "DESC_UNIDADE_MEDIDA_FAT");
        return;
    }
    Leitura c(kConversaoUnidade, {{"CODIGO_PRODUTO", Variant(ProdutoDaUnidade())}, {"CODIGO_UNIDADE_MEDIDA", Variant(unidade)}});
    // A unit is accepted when the product has a conversion to it. On refusal the description is
    // cleared and Abort stops the action, while the typed unit stays in the row to be corrected.
    if (c.q.IsEmpty()) {
        MessageDlg(S("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
                     "cadastro de produto."),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Limpa(item, "DESC_UNIDADE_MEDIDA_FAT");
        Abort();
    }
    Poe(item, "DESC_UNIDADE_MEDIDA_FAT", c.q.FieldByName(QStringLiteral("DESCRICAO"))->Value());
}

// Quantity times unit price: 10 at 2.5 gives 25. An empty factor reads as 0 and makes the total 0.
// Datasets without the total column are passed over; otherwise the row is put in edit when it
// isn't yet.
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
    TDataSet* item = MainTable;
    if (!item || !F(item, "VALOR_TOTAL_FATURAMENTO")) return;
    if (!Editando(item)) item->Edit();
    F(item, "VALOR_TOTAL_FATURAMENTO")->SetAsFloat(N(item, "QUANTIDADE_FATURAMENTO") * N(item, "VALOR_UNITARIO_FATURAMENTO"));
}

// ---------------------------------------------------------------- search

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(TObject*) {
    // TeclaPesquisa presses this button without looking at whether it is enabled, so the lock on
    // the product is kept here.
    if (!B_Produto->Enabled()) return;
    if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
    TDataSet* pedido = Pedido();
    const Variant v = Pesquisa(kPesquisaProduto, 2, 1, pgWordSearch, [&](TQuery& q) {
        q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(N(pedido, "CODIGO_REPRESENTANTE"));
        // Takes the table in force for the item, which may differ from the order's once
        // TrocaTabelaPreco has run.
        q.ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(vSequencialTabelaPreco);
        q.ParamByName(QStringLiteral("TIPO_PRECO")).SetAsString(T(pedido, "TIPO_PRECO"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(N(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
        // An order without a return note gives 0, which switches off the query's filter by the
        // note's materials.
        q.ParamByName(QStringLiteral("NOTA_DEVOLUCAO")).SetAsFloat(N(pedido, "NOTA_DEVOLUCAO"));
    }, S("Descrição"));
    if (Vazio(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Poe(MainTable, "CODIGO_PRODUTO", v);
    Codigo_ProdutoExit(Codigo_Produto);
}

// Maps the field that has the focus to its search button and presses it, so F3 and the mouse go
// the same way.
void TF_DigitacaoPedidoDetalheProduto::TeclaPesquisa(TObject* Sender, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    TSpeedButton* botao = nullptr;
    // Marks the sales order and the destination, whose buttons TravaExpedido can lock: for these
    // two the key does nothing while the button is disabled.
    bool soHabilitado = false;
    if (Sender == Codigo_Produto) botao = B_Produto;
    else if (Sender == DBEdit4) botao = b_DescFaturamento;
    else if (Sender == DBEdit6) botao = btnUnidade;
    else if (Sender == edtI_CamanhaFIFO) botao = B_Campanha;
    else if (Sender == DBEdit9) botao = b_OrdemVenda, soHabilitado = true;
    else if (Sender == dbedtDestinoAbate) botao = btnDestinoAbate, soHabilitado = true;
    if (!botao || (soHabilitado && !botao->Enabled())) return;
    // Cleared once a search is really going to open; when the method returns above, the key goes
    // on to the control untouched.
    Key = 0;
    botao->Click();
}

// ------------------------------------------------------ lock and moving on

void TF_DigitacaoPedidoDetalheProduto::AplicaPermissaoAlteracao() {
    TDataSet* pedido = Pedido();
    const QString origem = F_DigitacaoPedido ? F_DigitacaoPedido->origem : QString();
    // An order opened from the origin "BO" that isn't "Faturado" may have its item saved but gets
    // no new ones, and the general permission isn't asked. Other cases follow alterarPedido.
    if (origem == QStringLiteral("BO") && T(pedido, "SITUACAO_PED") != QStringLiteral("Faturado")) {
        B_Novo->SetEnabled(false);
        B_Grava->SetEnabled(true);
    } else if (F_DigitacaoPedidoDetalhe) {
        const bool altera = F_DigitacaoPedidoDetalhe->alterarPedido();
        for (TWinControl* c : std::initializer_list<TWinControl*>{TabSheet2, TabSheet3, tabObs, ToolBar1}) HabilitaControles(c, altera);
        // Enabling the tab must not free what the expedition locked.
        if (altera) TravaExpedido();
    }
    // Comes after the toolbar may have been disabled as a whole, so that the user can leave the
    // form in either case.
    B_Sair->SetEnabled(true);
    // Stands last so that nothing above can open the mode again: with a return note on the order,
    // the mode stays locked.
    if (F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->pnlNotaDevolucao &&
        F_DigitacaoPedidoDetalhe->pnlNotaDevolucao->Visible())
        AdrockDBRadioGroup2->SetEnabled(false);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TObject*) {
    TDataSet* item = MainTable;
    if (!Editando(item)) return;
    // The total is refreshed before the conditions below, so it is right even when the entry stays
    // on this field.
    Valor_Total();
    const QString origem = F_DigitacaoPedido ? F_DigitacaoPedido->origem : QString();
    // DBEdit3, DBEdit5 and DBEdit1 form a chain in which the last visible field moves the entry
    // on, so this one stops if either of the others is shown. It also stops during a save, so that
    // leaving the field doesn't start another.
    if (salvando_ || origem == QStringLiteral("BO") || DBEdit5->Visible() || DBEdit1->Visible()) return;
    // Moving on needs a price and a quantity above 0: a price of 10 with a quantity of 0 stays on
    // the item. With the export tab showing it stays too.
    if (N(item, "VALOR_UNITARIO") > 0 && N(item, "QUANTIDADE") > 0 && !TabSheetExport->TabVisible()) {
        Codigo_Produto->SetEnabled(B_Produto->Enabled());
        // An existing item is saved through the button, with everything its handler does; a new
        // one goes through AvancaItem.
        if (item->State() == dsEdit) B_Grava->Click();
        else AvancaItem();
    }
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit5Exit(TObject*) {
    if (!Editando(MainTable)) return;
    Valor_Total();
    // Moves on just when DBEdit1 is hidden and there is a price; otherwise DBEdit1Exit does it
    // later.
    if (!DBEdit1->Visible() && N(MainTable, "VALOR_UNITARIO") > 0) {
        Codigo_Produto->SetEnabled(true);
        AvancaItem();
    }
}

// End of the chain, so it goes on without testing price or other fields.
void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(TObject*) {
    if (!Editando(MainTable)) return;
    Valor_Total();
    Codigo_Produto->SetEnabled(true);
    AvancaItem();
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TObject* Sender) { TF_DetailGrid5::B_SairClick(Sender); }

void TF_DigitacaoPedidoDetalheProduto::FormClose(TObject* Sender, TCloseAction& Action) {
    // Checked before the base form closes and just while the row is in insert or edit, as a row
    // that is merely viewed has nothing new to check.
    if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit)) validaQuantidadeExpIndireta();
    TF_DetailGrid5::FormClose(Sender, Action);
    // caNone means that the form stays open, so neither the pending changes nor the order form may
    // be touched.
    if (Action == caNone) return;
    // Leaving drops what the item list still holds unsaved, once the question
    // above was answered.
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    if (detalhe && detalhe->Q_Item_Pedido && detalhe->Q_Item_Pedido->UpdatesPending()) detalhe->Q_Item_Pedido->CancelUpdates();
    // Puts the three-decimal format back on the field, which belongs to the dataset and not to
    // this form.
    if (auto* q = dynamic_cast<TNumericField*>(F(MainTable, "QUANTIDADE"))) q->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
    if (!detalhe) return;
    detalhe->inseriu = 1;
    // Focus goes to the first control of the list that exists and can take it, in this order of
    // preference.
    for (TWinControl* c : std::initializer_list<TWinControl*>{detalhe->DBEdit1, detalhe->dbEquipeVenda, detalhe->Panel_AgenteCliente,
                                                              detalhe->PageControl1})
        if (c && c->CanFocus()) {
            c->SetFocus();
            break;
        }
    TQuery* itens = detalhe->Q_Item_Pedido;
    // The list is read again to show the items as stored. It is left alone while in insert or
    // edit, because closing it would lose that row; the parameter is set between Close and Open so
    // that the new read uses it.
    if (itens && !Editando(itens) && detalhe->MainTable) {
        itens->Close();
        itens->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(N(detalhe->MainTable, "SEQUENCIAL_PEDIDO"));
        itens->Open();
    }
}

} // namespace kaldo
