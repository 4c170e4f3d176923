/*
 * Builds the entry-note item editor in code and keeps the item's unit cost, note discount and
 * depreciation base up to date. The constructor creates the controls bound to DS_Item, then the
 * queries and handlers, and runs FormCreate last. CustoUnitario is the core: it follows the chain
 * of complementary notes forward, walks back through their origins, adds the item value of each
 * note and divides by a quantity. The two CalculaValorItemNota variants share that quantity with
 * it through quantidadeCusto_, which they overwrite on each call. They read the note totals from
 * the item dataset itself, so those fields must be filled before either is called.
 */
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <set>

namespace kaldo {

using namespace vcl;

// Starts out null, and the constructor's own body does not assign it, so whoever creates the form
// has to store the instance here before others use the pointer.
TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

namespace {

// The note that complements the given one (same party under the category's return flag).
constexpr const char* kNFComplementar = R"(SELECT /*PRG #1757*/ NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NE2.NOTA_ENTRADA,
       NE2.SERIE, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE,
       CASE WHEN COALESCE(C.DEVOLUCAO, 0) = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END COD_CLI_FOR,
       COALESCE(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM KALDO_MAT.NOTA_ENTRADA NE, KALDO_MAT.NOTA_ENTRADA NE2, KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE NE2.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NE.NOTA_ENTRADA = NE2.NOTA_COMPLEMENTO
   AND NE.SERIE = NE2.SERIE_COMPLEMENTO
   AND CAST(:CLI_FOR AS numeric) = CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE.CODIGO_EMPRESA = :EMPRESA
 ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA)";

// The note the given one complements.
constexpr const char* kNFOrigem = R"(SELECT /*PRG #1757*/ NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,
       CASE WHEN COALESCE(C.DEVOLUCAO, 0) = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END COD_CLI_FOR,
       COALESCE(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM KALDO_MAT.NOTA_ENTRADA NE, KALDO_MAT.NOTA_ENTRADA NE2, KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE NE.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA
   AND NE2.SERIE_COMPLEMENTO = NE.SERIE
   AND CAST(:CLI_FOR AS numeric) = CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END
   AND NE2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE2.CODIGO_EMPRESA = :EMPRESA
 ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA)";

// The material's item of an earlier note with that note's totals.
constexpr const char* kNFItem = R"(SELECT /*PRG #1757*/ NE.CODIGO_INDICE, NE.DATA_EMISSAO, NE.CODIGO_EMPRESA,
       NE.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, NE.DESCONTOS DESCONTOS_NOTA,
       NE.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, NE.FRETE FRETE_NOTA, IE.*
  FROM KALDO_MAT.NOTA_ENTRADA NE, KALDO_MAT.ITEM_ENTRADA IE
 WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY IE.SEQUENCIAL_ITEM_ENTRADA)";

// The item's asset units, numbered in their order.
constexpr const char* kSeriePlaca = R"(SELECT /*PRG #1757*/ ROW_NUMBER() OVER (ORDER BY IB.ID_ITEM_ENTRADA_BEM) SEQ,
       IB.ID_ITEM_ENTRADA_BEM, IB.SEQUENCIAL_ITEM_ENTRADA, IB.ID_BEM, IB.NUMERO_SERIE, IB.NUMERO_PLACA_REGISTRO, B.CODIGO_BEM
  FROM KALDO_MAT.ITEM_ENTRADA_BEM IB
  LEFT JOIN KALDO_FIS.BEM B ON B.ID_BEM = IB.ID_BEM
 WHERE IB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY IB.ID_ITEM_ENTRADA_BEM)";

// The stored discounts of the note's other items (all of them for item 0).
constexpr const char* kDescontoItens = R"(SELECT /*PRG #1757*/ COALESCE(SUM(COALESCE(VALOR_DESCONTO_ITEM, 0)), 0) DESCONTO
  FROM KALDO_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (SEQUENCIAL_ITEM_ENTRADA <> CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) OR CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) = 0))";

// Lets the database do the rounding. The casts give both parameters a definite type, since a bare
// parameter carries none that would select the two-argument form of round.
constexpr const char* kRedonda = "select /*PRG #1757*/ round(CAST(:valor AS numeric), CAST(:casas_decimais AS integer)) valor";

// The COALESCE calls turn a flag that was left null into 0, so the callers can compare numbers
// without testing for null. operacao_controle_patrimonial has no such default and can still come
// back null.
constexpr const char* kCategoria = R"(SELECT /*PRG #1757*/ COALESCE(controle_patrimonial, 0) controle_patrimonial,
       operacao_controle_patrimonial, COALESCE(solicitar_boletim_ocorrencia, 0) solicitar_boletim_ocorrencia,
       COALESCE(nota_complemento, 0) nota_complemento, COALESCE(importacao, 0) importacao,
       COALESCE(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS, COALESCE(POSSUI_REGIME_ESPECIAL, 0) POSSUI_REGIME_ESPECIAL
  FROM KALDO_MAT.categoria_nota_entrada
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada)";

// The item's batch total in stock units: its own batches and those moved onto it.
constexpr const char* kTotalLote = R"(SELECT /*PRG #1757*/ COALESCE(SUM(kaldo_ven_pkg_conta_corrente_produto.quantidade_convertida(T.SEQUENCIAL_PRODUTO,
                                                                                 T.QUANTIDADE)), 0) QUANTIDADE
  FROM (SELECT L.SEQUENCIAL_PRODUTO, L.QUANTIDADE
          FROM KALDO_MAT.LOTE_VALIDADE L
         WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.LOTE_VALIDADE_TRANSFERENCIA X
                            WHERE X.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE AND X.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)
        UNION ALL
        SELECT L.SEQUENCIAL_PRODUTO, X.QUANTIDADE
          FROM KALDO_MAT.LOTE_VALIDADE_TRANSFERENCIA X
          JOIN KALDO_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = X.ID_LOTE_VALIDADE
         WHERE X.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) T)";

// The item's batches: its own, and those moved onto it with the moved quantity.
constexpr const char* kLoteValidade = R"(SELECT /*PRG #1757*/ P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       T.ID_LOTE_VALIDADE, T.SEQUENCIAL_ITEM_ENTRADA, T.SEQUENCIAL_PRODUTO, T.QUANTIDADE, T.DATA_VALIDADE, T.NUMERO_LOTE_FABRICA,
       T.DOCUMENTO, T.REFERENCIA, T.ID_ITEM_COMPRA, T.ID_DEVOLUCAO_CLIENTE_ITEM, T.ETIQUETA_IMPRESSA, T.REFERENCIA2
  FROM (SELECT L.ID_LOTE_VALIDADE, L.SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.DATA_VALIDADE,
               L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.ID_ITEM_COMPRA, L.ID_DEVOLUCAO_CLIENTE_ITEM, L.ETIQUETA_IMPRESSA,
               L.REFERENCIA2
          FROM KALDO_MAT.LOTE_VALIDADE L
         WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.LOTE_VALIDADE_TRANSFERENCIA X
                            WHERE X.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE AND X.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)
        UNION ALL
        SELECT L.ID_LOTE_VALIDADE, COALESCE(L.SEQUENCIAL_ITEM_ENTRADA, X.SEQUENCIAL_ITEM_ENTRADA), L.SEQUENCIAL_PRODUTO, X.QUANTIDADE,
               L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.ID_ITEM_COMPRA, L.ID_DEVOLUCAO_CLIENTE_ITEM,
               L.ETIQUETA_IMPRESSA, L.REFERENCIA2
          FROM KALDO_MAT.LOTE_VALIDADE_TRANSFERENCIA X
          JOIN KALDO_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = X.ID_LOTE_VALIDADE
         WHERE X.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) T
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
 ORDER BY T.ID_LOTE_VALIDADE)";
// The key comes from the row itself, so ID_LOTE_VALIDADE must be filled in the dataset before a
// new batch is applied. The columns that kLoteValidade reads but this list leaves out, such as
// ID_ITEM_COMPRA, are not written for a new batch.
constexpr const char* kInsereLote = R"(INSERT /*PRG #1757*/ INTO KALDO_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,
  SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2)
VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE, :NUMERO_LOTE_FABRICA,
  :DOCUMENTO, :REFERENCIA, :REFERENCIA2))";
// The parameter names must match field names of kLoteValidade, because the update object fills
// them from the row. The OLD_ prefix asks for the value the field had before the edit, so the
// right record is found even if the key field was changed in the grid. SEQUENCIAL_ITEM_ENTRADA is
// not in the SET list, so a change never moves a batch to another item.
constexpr const char* kAlteraLote = R"(UPDATE /*PRG #1757*/ KALDO_MAT.LOTE_VALIDADE SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
  QUANTIDADE = :QUANTIDADE, DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO,
  REFERENCIA = :REFERENCIA, REFERENCIA2 = :REFERENCIA2
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE)";
// A batch of a returned note only takes a new validity date.
constexpr const char* kAlteraLoteData = R"(UPDATE /*PRG #1757*/ KALDO_MAT.LOTE_VALIDADE SET DATA_VALIDADE = :DATA_VALIDADE
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE)";
// Deletes by the batch key alone, whichever item the row was listed under. Rows of
// LOTE_VALIDADE_TRANSFERENCIA that point to the batch are not touched by this statement.
constexpr const char* kExcluiLote = "DELETE /*PRG #1757*/ FROM KALDO_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";

// The default PIS/COFINS credit base and type of a CFOP, when it has either.
constexpr const char* kBaseCreditoCFOP = R"(SELECT /*PRG# 6775*/ B.CODIGO_BASE_CREDITO, BC.DESCRICAO DESCRICAO_BASE_CREDITO,
       T.CODIGO_TIPO_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO
  FROM KALDO_MAT.NATUREZA_OPERACAO N
  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO FROM KALDO_FIS.BASE_CREDITO_CFOP
              GROUP BY CODIGO_NATUREZA_OPERACAO) B ON B.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO
  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO FROM KALDO_FIS.TIPO_CREDITO_CFOP
              GROUP BY CODIGO_NATUREZA_OPERACAO) T ON T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO
  LEFT JOIN KALDO_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = B.CODIGO_BASE_CREDITO
  LEFT JOIN KALDO_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = T.CODIGO_TIPO_CREDITO
 WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND (B.CODIGO_BASE_CREDITO IS NOT NULL OR T.CODIGO_TIPO_CREDITO IS NOT NULL)
 ORDER BY B.CODIGO_BASE_CREDITO, T.CODIGO_TIPO_CREDITO)";

// The first branch adds a row with null code and null description, so the lookup offers an entry
// that empties the field. The casts give the nulls a type that fits the view's columns in the
// union. ORDER BY counts columns: 3 is ORDEM, which puts the null row (0) before the view's rows
// (1), and 1 then sorts those by code.
constexpr const char* kFormatoICMSSTRetido = R"(SELECT /*PRG #1757*/ CAST(NULL AS numeric) CODIGO, CAST(NULL AS varchar) DESCRICAO, 0 ORDEM
UNION ALL
SELECT CODIGO, DESCRICAO, 1 FROM KALDO_FIS.VW_FORMATO_ICMS_ST_RETIDO
 ORDER BY 3, 1)";

// The item's asset locations with their cost object and quantity, and its assets.
constexpr const char* kLocalizacaoBem = R"(SELECT /*PRG #1757*/ L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA, L.CODIGO_OBJETO_CUSTO,
       L.QUANTIDADE, O.DESCRICAO
  FROM KALDO_FIS.LOCALIZACAO_BEM L
  JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO
 WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY L.ID_LOCALIZACAO_BEM)";
// Returns just the keys of the assets created from the item, in key order, so repeated runs list
// them in the same sequence.
constexpr const char* kBens = R"(SELECT /*PRG #1757*/ B.ID_BEM FROM KALDO_FIS.BEM B
 WHERE B.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY B.ID_BEM)";

// An asset by its code, with the descriptions of its category, brand, model, cost object and location.
constexpr const char* kBem = R"(SELECT /*PRG #1757*/ B.ID_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM, B.ID_MODELO_BEM,
       B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO, B.VALOR_DEPRECIACAO_ACUMULADA,
       B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL, B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, M.CODIGO_MARCA_BEM, M.DESCRICAO DESC_MARCA_BEM,
       MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM, O.DESCRICAO DESC_OBJETO_CUSTO, L.DESCRICAO DESC_LOCAL
  FROM KALDO_FIS.BEM B
  LEFT JOIN KALDO_FIS.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA
  LEFT JOIN KALDO_FIS.MARCA_BEM M ON M.ID_MARCA_BEM = B.ID_MARCA_BEM
  LEFT JOIN KALDO_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM
  LEFT JOIN KALDO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO
  LEFT JOIN KALDO_FIS.LOCAL L ON L.ID_LOCAL = B.ID_LOCAL
 WHERE B.CODIGO_BEM = :CODIGO_BEM
 ORDER BY B.ID_BEM)";

// Selects by material, warehouse and note, not by item. Two items of one note with the same
// material and the same warehouse therefore see the same rows, and a change made for one shows up
// under the other.
constexpr const char* kObjetoCustoEmpenho = R"(SELECT /*PRG #1757*/ O.* FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.codigo_material = :codigo_material AND O.codigo_almoxarifado = :codigo_almoxarifado
   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA)";

// The item's CIAP instalments, their total on every row, and the year and
// month of each: the entry date plus one month per instalment before it.
constexpr const char* kCiapBem = R"(SELECT /*PRG #1757*/ C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA, C.VALOR,
       SUM(C.VALOR) OVER () TOTAL_PARCELAS,
       TO_CHAR(CAST(:DATA_AQUISICAO AS timestamp) + (ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - 1) * interval '1 month', 'YYYY') ANO,
       TO_CHAR(CAST(:DATA_AQUISICAO AS timestamp) + (ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - 1) * interval '1 month', 'MM') MES
  FROM KALDO_MAT.ITEM_ENTRADA_BEM_CIAP C
 WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY C.NUMERO_PARCELA, C.ID_ITEM_ENTRADA_BEM_CIAP)";

// Removes the whole instalment plan of the item at once. There is no condition on NUMERO_PARCELA,
// so it cannot be used to drop a single instalment.
constexpr const char* kExcluiCiap = "DELETE FROM KALDO_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA";

// Creates a query that belongs to dono and is freed with it, tied to the database alias Data_Base.
// It is returned closed: the caller sets the parameters and opens it. The SQL text is read as
// UTF-8, while the component name is read as Latin-1 and so should stay plain ASCII.
TQuery* Consulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The text rounding of the cost: the value written "0.00" and read back.
double r2(double v) {
    return FormatFloat(QStringLiteral("0.00"), v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A column that the dataset lacks counts as 0 instead of raising an error. This lets one
// calculation run on both MainTable and Q_NF_Item, but it also means that a misspelt field name
// silently gives 0.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds->FindField(QString::fromLatin1(campo));
    return f ? f->AsFloat() : 0;
}

} // namespace

// The order of the steps matters. DS_Item comes first because the control factories bind to it,
// the controls come before the queries and handlers attached to them, and FormCreate runs once the
// rest is in place. Any new control must be created before the Cria* call or handler that uses it.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"));
    SetCaption(QStringLiteral("Detalhes Item Entrada"));
    SetBorderStyle(bsSingle);
    SetClientWidth(1018);
    SetClientHeight(671);
    // Only the data source is made here and no dataset is assigned to it yet. The bound controls
    // stay empty until one is attached.
    DS_Item = Make<TDataSource>(this, QStringLiteral("DS_Item"));
    // These short lambdas only forward to the factory methods, which the Cria* methods can use as
    // well. Changing a factory method therefore changes the controls built here too.
    auto rotulo = [this](TWinControl* pai, const char* t, int x, int y) { return NovoRotulo(pai, t, x, y); };
    auto edita = [this](TWinControl* pai, const char* n, const char* c, TBounds r) { return NovaEdicao(pai, n, c, r); };
    auto texto = [this](TWinControl* pai, const char* n, const char* c, TBounds r) { return NovoTexto(pai, n, c, r); };
    auto caixa = [&](TWinControl* pai, const char* nome, const char* campo, const char* titulo, TBounds r) {
        auto* c = Make<TDBCheckBox>(this, pai, QString::fromLatin1(nome), r);
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetDataSource(DS_Item);
        c->SetDataField(QString::fromLatin1(campo));
        // The fields hold 1 or 0 rather than a boolean. The cost calculation depends on this, as
        // it tests flags such as CREDITA_ICMS with == 1.
        c->SetValueChecked(QStringLiteral("1"));
        c->SetValueUnchecked(QStringLiteral("0"));
        return c;
    };
    auto busca = [this](TWinControl* pai, const char* n, int x, int y) { return NovaBusca(pai, n, x, y); };
    auto painel = [&](TWinControl* pai, const char* nome, TBounds r) {
        auto* p = Make<TPanel>(this, pai, QString::fromLatin1(nome), r);
        p->SetBevelOuter(bvNone);
        return p;
    };
    // The sheet is passed as a reference to the member pointer, so the call both creates the page
    // and fills the member. Pages appear in the order of the calls, so moving a call moves the
    // tab.
    auto aba = [&](TPageControl* pc, TTabSheet*& t, const char* nome, const char* titulo) {
        t = Make<TTabSheet>(this, pc, QString::fromLatin1(nome));
        t->SetPageControl(pc);
        t->SetCaption(QString::fromUtf8(titulo));
    };

    // Upper panel: code strip, values, stock credits and taxes.
    Panel1 = painel(this, "Panel1", {0, 0, 1018, 440});
    Panel1->SetAlign(alTop);
    pnlCodigo = painel(Panel1, "pnlCodigo", {0, 0, 1018, 44});
    pnlCodigo->SetAlign(alTop);
    // The strip is divided into panels laid side by side: 0 to 140, 140 to 280, 280 to 440 and 440
    // to 580. Label, edit and button share a parent, so hiding one panel hides the whole group,
    // though the panels to its right keep their positions.
    pnlCodigoProduto = painel(pnlCodigo, "pnlCodigoProduto", {0, 0, 140, 44});
    rotulo(pnlCodigoProduto, "Código Produto", 8, 2);
    DBEdit1 = edita(pnlCodigoProduto, "DBEdit1", "CODIGO_MATERIAL", {8, 18, 100, 21});
    b_fornecedor = busca(pnlCodigoProduto, "b_fornecedor", 110, 17);
    pnlNotaSaida = painel(pnlCodigo, "pnlNotaSaida", {140, 0, 140, 44});
    rotulo(pnlNotaSaida, "Nota Remessa", 8, 2);
    edtNotaRemessa = edita(pnlNotaSaida, "edtNotaRemessa", "NOTA_REMESSA", {8, 18, 100, 21});
    // Both names point to the same control. A property set or a handler assigned through one is
    // seen through the other, and the control must not be created twice.
    edtNOTA_REMESSA = edtNotaRemessa;
    btnNotaRemessa = busca(pnlNotaSaida, "btnNotaRemessa", 110, 17);
    pnlFabricante = painel(pnlCodigo, "pnlFabricante", {280, 0, 160, 44});
    rotulo(pnlFabricante, "Código Fabricante", 8, 2);
    // This is a plain edit with no data field, so what is typed here reaches the item only if code
    // copies it.
    Edit1 = Make<TEdit>(this, pnlFabricante, QStringLiteral("Edit1"), {8, 18, 140, 21});
    pnlAplicacaoDireta = painel(pnlCodigo, "pnlAplicacaoDireta", {440, 0, 140, 44});
    cbTipoAplicacao = caixa(pnlAplicacaoDireta, "cbTipoAplicacao", "APLICACAO_DIRETA", "Aplicação Direta", {8, 20, 125, 17});
    rotulo(Panel1, "Descrição", 8, 48);
    DBText1 = texto(Panel1, "DBText1", "NOME_MATERIAL", {8, 64, 480, 17});
    rotulo(Panel1, "Detalhes", 500, 48);
    DBMemo1 = Make<TDBMemo>(this, Panel1, QStringLiteral("DBMemo1"), {500, 62, 508, 34});
    DBMemo1->SetDataSource(DS_Item);
    DBMemo1->SetDataField(QStringLiteral("DETALHES"));

    pnlValores = painel(Panel1, "pnlValores", {0, 100, 330, 340});
    rotulo(pnlValores, "Almoxarifado", 8, 0);
    DBEdit11 = edita(pnlValores, "DBEdit11", "CODIGO_ALMOXARIFADO", {8, 14, 70, 21});
    b_almoxarifado = busca(pnlValores, "b_almoxarifado", 80, 13);
    DBText3 = texto(pnlValores, "DBText3", "NOME_ALMOXARIFADO", {108, 17, 215, 17});
    Label23 = rotulo(pnlValores, "Quantidade Caixas / Peças", 8, 38);
    DBEdit19 = edita(pnlValores, "DBEdit19", "QUANTIDADE_CAIXA", {170, 36, 100, 21});
    rotulo(pnlValores, "Quantidade Compra", 8, 64);
    DBEdit13 = edita(pnlValores, "DBEdit13", "QUANTIDADE_CONVERSAO", {130, 62, 100, 21});
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, pnlValores, QStringLiteral("DBLookupComboBox1"), {234, 62, 90, 21});
    DBLookupComboBox1->SetDataSource(DS_Item);
    DBLookupComboBox1->SetDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    rotulo(pnlValores, "Quantidade Estoque", 8, 90);
    DBTxtDescUnidadeEntrada = texto(pnlValores, "DBTxtDescUnidadeEntrada", "DESC_UNIDADE_ENTRADA", {234, 90, 90, 17});
    // Although its name suggests a text, this is an edit, bound to QUANTIDADE_UND. That is the
    // stock quantity by which CustoUnitario divides, not the purchase quantity of
    // QUANTIDADE_CONVERSAO above it.
    DBTxtQdtEstoque = edita(pnlValores, "DBTxtQdtEstoque", "QUANTIDADE_UND", {130, 90, 100, 17});
    rotulo(pnlValores, "Valor Unitário", 8, 116);
    // VALOR_UNITARIO_ITEM is the unit price on the note. It must not be confused with
    // VALOR_UNITARIO, the calculated cost shown in DBEdit10.
    DBEdit3 = edita(pnlValores, "DBEdit3", "VALOR_UNITARIO_ITEM", {130, 114, 100, 21});
    rotulo(pnlValores, "Desconto", 8, 142);
    // The item discount is kept twice, as a value here and as a percentage in DBEdit12. The gross
    // calculation and the discount total of the note use the value.
    DBEdit17 = edita(pnlValores, "DBEdit17", "VALOR_DESCONTO_ITEM", {130, 140, 100, 21});
    DBEdit12 = edita(pnlValores, "DBEdit12", "PERCENTUAL_DESCONTO_ITEM", {234, 140, 60, 21});
    rotulo(pnlValores, "%", 298, 142);
    rotulo(pnlValores, "Valor Total", 8, 168);
    // The cost calculation takes VALOR_MERCADORIA as already net of the item discount: the gross
    // variant adds VALOR_DESCONTO_ITEM back to it.
    DBEdit14 = edita(pnlValores, "DBEdit14", "VALOR_MERCADORIA", {130, 166, 100, 21});
    rotulo(pnlValores, "Valor IPI", 8, 194);
    DBEdit15 = edita(pnlValores, "DBEdit15", "VALOR_IPI", {130, 192, 100, 21});
    rotulo(pnlValores, "Frete", 8, 220);
    DBEdit46 = edita(pnlValores, "DBEdit46", "VALOR_FRETE", {130, 218, 100, 21});

    GroupBox2 = Make<TGroupBox>(this, Panel1, QStringLiteral("GroupBox2"), {336, 100, 250, 89});
    GroupBox2->SetCaption(QStringLiteral("Estoque"));
    // The sign in each caption tells how the tax acts on the stock cost: (-) takes the credited
    // tax off, (+) adds it. With goods of 100.00 and a credited PIS of 1.65, the cost falls to
    // 98.35.
    cbIcms = caixa(GroupBox2, "cbIcms", "CREDITA_ICMS", "ICMS (-)", {8, 18, 80, 17});
    cbIpi = caixa(GroupBox2, "cbIpi", "CREDITA_IPI", "IPI (-)", {92, 18, 80, 17});
    cbPis = caixa(GroupBox2, "cbPis", "CREDITA_PIS", "PIS (-)", {180, 18, 66, 17});
    cbCofins = caixa(GroupBox2, "cbCofins", "CREDITA_COFINS", "COFINS (-)", {8, 40, 82, 17});
    CBICMSST = caixa(GroupBox2, "CBICMSST", "CREDITA_ICMS_ST", "ICMS ST (+)", {92, 40, 86, 17});
    cbxDifAliquota = caixa(GroupBox2, "cbxDifAliquota", "CREDITA_DIFERENCIAL_ALIQUOTA", "DIF (+)", {180, 40, 66, 17});
    Label10 = rotulo(GroupBox2, "Custo Médio Unitário", 8, 68);
    DBEdit10 = edita(GroupBox2, "DBEdit10", "VALOR_UNITARIO", {130, 64, 110, 21});
    // The field is calculated by CustoUnitario, which overwrites it on each run, so typing here is
    // disabled.
    DBEdit10->SetEnabled(false);
    rotulo(Panel1, "Despesas Acessórias", 600, 104);
    DBText18 = texto(Panel1, "DBText18", "DESPESAS_ACESSORIAS", {600, 120, 120, 17});
    rotulo(Panel1, "Desconto Nota", 760, 104);
    txtDescontoNota = texto(Panel1, "txtDescontoNota", "DESCONTO_NOTA", {760, 120, 120, 17});

    GroupBox1 = Make<TGroupBox>(this, Panel1, QStringLiteral("GroupBox1"), {336, 192, 676, 246});
    GroupBox1->SetCaption(QStringLiteral("Tributação"));
    rotulo(GroupBox1, "CFOP", 8, 16);
    DBEdit18 = edita(GroupBox1, "DBEdit18", "CODIGO_NATUREZA_OPERACAO", {8, 32, 60, 21});
    b_cfop = busca(GroupBox1, "b_cfop", 70, 31);
    DBText5 = texto(GroupBox1, "DBText5", "DESCRICAO_NATUREZA_OPERACAO", {96, 35, 250, 17});
    rotulo(GroupBox1, "NCM", 350, 16);
    txtCodigoNCM = texto(GroupBox1, "txtCodigoNCM", "CODIGO_NCM", {350, 35, 80, 17});
    cbNaoConsideraDesconto = caixa(GroupBox1, "cbNaoConsideraDesconto", "NAO_CONSIDERA_DESCONTO",
                                   "Não Considerar Desconto nos Impostos", {436, 34, 235, 17});
    btnVisualizaRegrasImpostos = Make<TButton>(this, GroupBox1, QStringLiteral("btnVisualizaRegrasImpostos"), {560, 8, 110, 22});
    btnVisualizaRegrasImpostos->SetCaption(QStringLiteral("Regras Impostos"));
    btnVisualizaRegrasImpostos->SetVisible(false);
    PageControl4 = Make<TPageControl>(this, GroupBox1, QStringLiteral("PageControl4"), {8, 58, 660, 182});
    aba(PageControl4, TabSheet10, "TabSheet10", "ICMS");
    aba(PageControl4, TSICMSST, "TSICMSST", "ICMS ST");
    aba(PageControl4, TabSheet12, "TabSheet12", "IPI");
    aba(PageControl4, TabSheet13, "TabSheet13", "PIS/COFINS");
    aba(PageControl4, TabSheet14, "TabSheet14", "ISS");
    aba(PageControl4, TabIVA, "TabIVA", "IVA");
    aba(PageControl4, tbDifal, "tbDifal", "DIFAL");
    aba(PageControl4, tbPrevidencia, "tbPrevidencia", "Previdência");
    // The tax edits, one labelled column each; their tabs give them their handlers.
    struct Coluna {
        // Points to the member pointer that is to receive the new edit, which is why the lists
        // below pass addresses such as &edtICMS.
        TDBEdit** e;
        const char* nome;
        const char* campo;
        const char* titulo;
    };
    // Lays out one row of labelled edits. Each edit is 100 wide with a gap of 8, so the columns
    // start at 8, 116, 224 and so on, and the edit sits 16 below its label. Rows of one tab are
    // told apart by y alone.
    auto colunas = [&](TTabSheet* t, std::initializer_list<Coluna> cs, int y) {
        int x = 8;
        for (const Coluna& c : cs) {
            rotulo(t, c.titulo, x, y);
            *c.e = edita(t, c.nome, c.campo, {x, y + 16, 100, 21});
            x += 108;
        }
    };
    colunas(TabSheet10,
            {{&edtICMS, "DBEdit4", "ICMS", "Alíquota"}, {&edtREDUCAO_ICMS, "DBEdit16", "REDUCAO_ICMS", "Redução"},
             {&DBEdit43, "DBEdit43", "BASE_CALCULO_ICMS", "Base Cálculo"},
             {&edtVALOR_ICMS_NFE, "DBEdit44", "VALOR_ICMS_NFE", "Valor ICMS"}},
            4);
    colunas(TabSheet10,
            {{&edtIcmsDiferido, "edtIcmsDiferido", "ICMS_DIFERIDO", "ICMS Diferido"},
             {&Edt_AliquotaDesoneracao, "Edt_AliquotaDesoneracao", "ALIQUOTA_DESONERACAO", "Alíq. Desoneração"},
             {&Edt_ValorDesoneracao, "Edt_ValorDesoneracao", "VALOR_DESONERACAO", "Valor Desonerado"}},
            50);
    // The same edits are also reachable by their component names, as aliases and not as new
    // controls. This must follow the colunas call, because until then the pointers on the right
    // are not set.
    DBEdit4 = edtICMS;
    DBEdit16 = edtREDUCAO_ICMS;
    DBEdit44 = edtVALOR_ICMS_NFE;
    chkLiberadaBaseICMS = caixa(TabSheet10, "chkLiberadaBaseICMS", "TRIBUTACAO_ALTERADA_MANUAL", "Base manual", {440, 2, 100, 17});
    chkLiberadoICMS = caixa(TabSheet10, "chkLiberadoICMS", "LIBERADO_VALOR_ICMS_NFE1", "Valor manual", {440, 20, 100, 17});
    chkLiberadaValorDesoneracao =
        caixa(TabSheet10, "chkLiberadaValorDesoneracao", "LIBERA_VALOR_DESONERACAO1", "Desoneração manual", {440, 38, 140, 17});
    dbCheckImprimeObsLivros = caixa(TabSheet10, "dbCheckImprimeObsLivros", "IMPRIME_OBS_LIVROS", "Imprime na OBS. dos Livros", {440, 56, 200, 17});
    // The three tax situations, each with its search and description.
    auto situacao = [&](TTabSheet* t, TDBEdit*& e, const char* nome, const char* campo, TSpeedButton*& b, const char* botao,
                        const char* descricao, int y) {
        // The caption is the same for each tax, so the tab is what tells the user whose tax
        // situation it is. Edit and button are handed back through the reference parameters, while
        // the description text is kept in no member and merely follows its field.
        rotulo(t, "CST", 8, y);
        e = edita(t, nome, campo, {8, y + 16, 50, 21});
        b = busca(t, botao, 60, y + 15);
        texto(t, "", descricao, {88, y + 19, 340, 17});
    };
    situacao(TabSheet10, DBEdit20, "DBEdit20", "CODIGO_SITUACAO_TRIBUTARIA", b_STributaria, "b_STributaria",
             "DESCRICAO_SITUACAO_TRIBUTARIA", 96);
    // ICMS-ST with credit and retained without credit, each in its group.
    auto grupo = [&](TTabSheet* t, TGroupBox*& g, const char* nome, const char* titulo, int x) {
        g = Make<TGroupBox>(this, t, QString::fromLatin1(nome), {x, 0, 322, 150});
        g->SetCaption(QString::fromUtf8(titulo));
    };
    grupo(TSICMSST, gbAproveitamentoICMSST, "gbAproveitamentoICMSST", "Aproveitamento de Crédito", 4);
    grupo(TSICMSST, gbSAproveitamentoICMSST, "gbSAproveitamentoICMSST", "Sem Aproveitamento de Crédito", 330);
    auto campoGrupo = [&](TGroupBox* g, TDBEdit*& e, const char* nome, const char* campo, const char* titulo, int x, int y) {
        rotulo(g, titulo, x, y);
        e = edita(g, nome, campo, {x, y + 16, 100, 21});
    };
    // The component names here differ from the member names: edtBASE_CALCULO_ICMS_ST is called
    // DbEdtBaseCalculoAproveitamentoICMSST. Code that looks a control up by name has to use the
    // latter.
    campoGrupo(gbAproveitamentoICMSST, edtBASE_CALCULO_ICMS_ST, "DbEdtBaseCalculoAproveitamentoICMSST", "BASE_CALCULO_ICMS_ST",
               "Base Cálculo", 8, 16);
    campoGrupo(gbAproveitamentoICMSST, edtALIQUOTA_ICMS_ST, "DbEdtAliquotaAproveitamentoICMSST", "ALIQUOTA_ICMS_ST", "Alíquota", 116,
               16);
    campoGrupo(gbAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST, "DbEdtAliquotaRedAproveitamentoICMSST",
               "ALIQUOTA_REDUCAO_ICMS_ST", "Redução", 8, 62);
    campoGrupo(gbAproveitamentoICMSST, edtVALOR_ICMS_ST, "DbEdtValorAproveitamentoICMSST", "VALOR_ICMS_ST", "Valor", 116, 62);
    rotulo(gbSAproveitamentoICMSST, "Formato", 8, 16);
    DBLCBFormatoICMSST = Make<TDBLookupComboBox>(this, gbSAproveitamentoICMSST, QStringLiteral("DBLCBFormatoICMSST"), {8, 32, 306, 21});
    DBLCBFormatoICMSST->SetDataSource(DS_Item);
    DBLCBFormatoICMSST->SetDataField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    // The hidden edit lies over the lookup and is bound to the same field. Both show one value, so
    // a choice in the lookup also reaches this edit through the record.
    edtFORMATO_ICMS_ST_RETIDO = edita(gbSAproveitamentoICMSST, "edtFORMATO_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO", {8, 32, 30, 21});
    edtFORMATO_ICMS_ST_RETIDO->SetVisible(false);
    campoGrupo(gbSAproveitamentoICMSST, edtBASE_CALCULO_ICMS_ST_RETIDO, "DbEdtBaseCalculoSAproveitamentoICMSST",
               "BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo", 8, 56);
    campoGrupo(gbSAproveitamentoICMSST, edtALIQUOTA_ICMS_ST_RETIDO, "DbEdtAliquotaSAproveitamentoICMSST", "ALIQUOTA_ICMS_ST_RETIDO",
               "Alíquota", 116, 56);
    campoGrupo(gbSAproveitamentoICMSST, DbEdtAliquotaRedSAproveitamentoICMSST, "DbEdtAliquotaRedSAproveitamentoICMSST",
               "ALIQUOTA_RED_ICMS_ST_RETIDO", "Redução", 224, 56);
    campoGrupo(gbSAproveitamentoICMSST, edtVALOR_ICMS_ST_RETIDO, "DbEdtValorSAproveitamentoICMSST", "VALOR_ICMS_ST_RETIDO", "Valor", 8,
               100);
    colunas(TabSheet12,
            {{&edtIPI, "DBEdit5", "IPI", "Alíquota IPI"}, {&DBEdit47, "DBEdit47", "BASE_CALCULO_IPI", "Base IPI"},
             {&edtVALOR_IPI_NFE, "edtVALOR_IPI_NFE", "VALOR_IPI_NFE", "Valor IPI"}},
            4);
    // An alias again: DBEdit5 and edtIPI are one control.
    DBEdit5 = edtIPI;
    situacao(TabSheet12, DBEdit38, "DBEdit38", "SITUACAO_TRIBUTARIA_IPI", SpeedButton11, "SpeedButton11", "DESCRICAO_SITUACAO_IPI", 50);
    chkLiberadoIPI = caixa(TabSheet12, "chkLiberadoIPI", "LIBERADO_VALOR_IPI_NFE1", "Valor manual", {332, 20, 100, 17});
    colunas(TabSheet13,
            {{&edtALIQUOTA_PERCENTUAL_PIS, "edtALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS"},
             {&DBEdit52, "DBEdit52", "BASE_CALCULO_PIS", "Base PIS"}, {&edtVALOR_PIS_NFE, "edtVALOR_PIS_NFE", "VALOR_PIS_NFE", "Valor PIS"}},
            4);
    colunas(TabSheet13,
            {{&edtALIQUOTA_PERCENTUAL_COFINS, "edtALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS"},
             {&Edt_BaseCalculoCofins, "Edt_BaseCalculoCofins", "BASE_CALCULO_COFINS", "Base COFINS"},
             {&edtVALOR_COFINS_NFE, "edtVALOR_COFINS_NFE", "VALOR_COFINS_NFE", "Valor COFINS"}},
            50);
    // PIS and COFINS share one tax situation on this tab, stored in SITUACAO_TRIBUTARIA_PIS, while
    // rate, base and value are held apart for each of them.
    situacao(TabSheet13, DBEdit51, "DBEdit51", "SITUACAO_TRIBUTARIA_PIS", b_sit_pis_cofins, "b_sit_pis_cofins",
             "DESCRICAO_SITUACAO_PIS_COFINS", 96);
    chkLiberadoPIS = caixa(TabSheet13, "chkLiberadoPIS", "LIBERADO_VALOR_PIS_NFE1", "Valor manual", {332, 20, 100, 17});
    chkLiberadoCOFINS = caixa(TabSheet13, "chkLiberadoCOFINS", "LIBERADO_VALOR_COFINS_NFE1", "Valor manual", {332, 66, 100, 17});
    DBText14 = texto(TabSheet13, "DBText14", "DESCRICAO_BASE_CREDITO", {440, 20, 210, 17});
    DBText15 = texto(TabSheet13, "DBText15", "DESCRICAO_TIPO_CREDITO", {440, 66, 210, 17});
    // The IVA of a company of country 5860, on the ICMS columns.
    rotulo(TabIVA, "Rubro", 8, 4);
    // The rubro is stored in CODIGO_SITUACAO_TRIBUTARIA, the field that DBEdit20 shows on the ICMS
    // tab. The two edits are views of one value, and so are the IVA rate, base and tax below and
    // their ICMS counterparts. Changing a field on one tab changes it on the other.
    DBEditRubro = edita(TabIVA, "DBEditRubro", "CODIGO_SITUACAO_TRIBUTARIA", {8, 20, 60, 21});
    B_Rubro = busca(TabIVA, "B_Rubro", 70, 19);
    DBText20 = texto(TabIVA, "DBText20", "DESCRICAO_SITUACAO_TRIBUTARIA", {98, 23, 400, 17});
    colunas(TabIVA,
            {{&DBEditAliquotaIVA, "DBEditAliquotaIVA", "ICMS", "Alíquota"}, {&DBEditBaseIVA, "DBEditBaseIVA", "BASE_CALCULO_ICMS", "Base Cálculo"},
             {&DBEditImpostoIVA, "DBEditImpostoIVA", "VALOR_ICMS_NFE", "Valor Imposto"}},
            50);
    colunas(TabIVA, {{&DBEditInciso, "DBEditInciso", "IVA_INCISO", "Inciso"}, {&DBEditCasilla, "DBEditCasilla", "IVA_CAIXA", "Casilla"}}, 96);
    DBEditImpostoIVA->SetColor(clWindow);
    colunas(TabSheet14,
            {{&edtBASE_CALCULO_ISS, "edtBASE_CALCULO_ISS", "BASE_CALCULO_ISS", "Base ISS"},
             {&edtALIQUOTA_ISS, "edtALIQUOTA_ISS", "ALIQUOTA_ISS", "Alíquota ISS"},
             {&edtVALOR_ISS, "edtVALOR_ISS", "VALOR_ISS", "Valor ISS"}},
            4);
    chkLiberadoISS = caixa(TabSheet14, "chkLiberadoISS", "LIBERADO_VALOR_ISS1", "Valor manual", {332, 20, 100, 17});
    chkPossuiContribuicao = caixa(tbPrevidencia, "chkPossuiContribuicao", "PREV_POSSUI_CONTRIBUICAO",
                                  "Possui Retenção da Contribuição Previdenciária", {8, 4, 300, 17});
    PageControl5 = Make<TPageControl>(this, tbPrevidencia, QStringLiteral("PageControl5"), {8, 24, 640, 126});
    aba(PageControl5, tbPrincipal, "tbPrincipal", "Retenção Principal");
    aba(PageControl5, tbAdicional, "tbAdicional", "Retenção Adicional");
    lblPrevProcessoPrincipal = rotulo(tbPrincipal, "Detalhes", 8, 8);
    // NovoRotulo creates labels without a name, so one that has to be found by name gets it here.
    lblPrevProcessoPrincipal->SetName(QStringLiteral("lblPrevProcessoPrincipal"));
    chkLiberaRetencaoPrincipal = caixa(tbPrincipal, "chkLiberaRetencaoPrincipal", "LIBERA_RETENCAO_PRINCIPAL", "Alterar Retenção",
                                       {8, 30, 150, 17});
    lblPrevProcessoAdicional = rotulo(tbAdicional, "Detalhes", 8, 8);
    lblPrevProcessoAdicional->SetName(QStringLiteral("lblPrevProcessoAdicional"));
    chkLiberaRetencaoAdicional = caixa(tbAdicional, "chkLiberaRetencaoAdicional", "LIBERA_RETENCAO_ADICIONAL", "Alterar Retenção",
                                       {8, 30, 150, 17});

    // Lower tabs.
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    aba(PageControl1, TabSheet2, "TabSheet2", "Distribuição Financeira");
    Panel5 = painel(TabSheet2, "Panel5", {0, 0, 1010, 24});
    Panel5->SetAlign(alTop);
    cxGridDistribuicao = Make<TcxGrid>(this, TabSheet2, QStringLiteral("cxGridDistribuicao"), {0, 24, 900, 170});
    // The grid shows its rows through a view, so the columns belong to the view and not to the
    // grid. The data source is not assigned at this point.
    cxGridDistribuicaoDBTableView1 = cxGridDistribuicao->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridDistribuicaoDBTableView1"));
    cxGridDistribuicaoDBTableView1CODIGO_EMPENHO =
        cxGridDistribuicaoDBTableView1->CreateColumn(QStringLiteral("cxGridDistribuicaoDBTableView1CODIGO_EMPENHO"));
    cxGridDistribuicaoDBTableView1CODIGO_EMPENHO->DataBinding()->SetFieldName(QStringLiteral("CODIGO_EMPENHO"));
    cxGridDistribuicaoDBTableView1CODIGO_EMPENHO->SetCaption(QStringLiteral("Empenho"));
    b_exc_obj_custo_empenho = Make<TSpeedButton>(this, TabSheet2, QStringLiteral("b_exc_obj_custo_empenho"), {906, 30, 90, 25});
    b_exc_obj_custo_empenho->SetCaption(QStringLiteral("Exclui"));
    btnDespesa = Make<TSpeedButton>(this, TabSheet2, QStringLiteral("btnDespesa"), {906, 60, 90, 25});
    btnDespesa->SetCaption(QStringLiteral("Despesa"));

    aba(PageControl1, TabLoteValidade, "TabLoteValidade", "Lote Validade");
    DS_LoteValidade = Make<TDataSource>(this, QStringLiteral("DS_LoteValidade"));
    DBGrid2 = Make<TDBGrid>(this, TabLoteValidade, QStringLiteral("DBGrid2"), {0, 0, 900, 190});
    DBGrid2->SetDataSource(DS_LoteValidade);
    // The field names must match the column aliases of kLoteValidade, since the grid fetches its
    // cells by name. DESCRICAO is the product's description there, and the unit's has its own
    // alias, DESCRICAO_UNIDADE_MEDIDA. The order of the list is the order of the columns.
    for (auto [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ID_LOTE_VALIDADE", "Nº Lote"}, {"CODIGO_PRODUTO", "Código"}, {"DESCRICAO", "Produto"},
             {"DESCRICAO_UNIDADE_MEDIDA", "Unidade"}, {"QUANTIDADE", "Qtde"}, {"DATA_VALIDADE", "Validade"},
             {"NUMERO_LOTE_FABRICA", "N° Lote Fábrica"}, {"DOCUMENTO", "At./Cert."}, {"REFERENCIA", "Pureza"},
             {"REFERENCIA2", "Germinação"}}) {
        TColumn* c = DBGrid2->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    b_AdicionaLote = Make<TSpeedButton>(this, TabLoteValidade, QStringLiteral("b_AdicionaLote"), {906, 4, 90, 25});
    b_AdicionaLote->SetCaption(QStringLiteral("Adiciona"));
    b_ModificaLote = Make<TSpeedButton>(this, TabLoteValidade, QStringLiteral("b_ModificaLote"), {906, 32, 90, 25});
    b_ModificaLote->SetCaption(QStringLiteral("Modifica"));
    b_ExcluiLote = Make<TSpeedButton>(this, TabLoteValidade, QStringLiteral("b_ExcluiLote"), {906, 60, 90, 25});
    b_ExcluiLote->SetCaption(QStringLiteral("Exclui   "));

    aba(PageControl1, TabSheet1, "TabSheet1", "Patrimônio");
    PnlPatrimonioGeral = painel(TabSheet1, "PnlPatrimonioGeral", {0, 0, 1010, 48});
    PnlPatrimonioGeral->SetAlign(alTop);
    // DBEdit34 and DBEdit29 take up the same rectangle but edit different fields,
    // CODIGO_BEM_INICIAL and CODIGO_BEM. Showing both at once would leave one hidden behind the
    // other, so their visibility has to be switched as a pair.
    DBEdit34 = edita(PnlPatrimonioGeral, "DBEdit34", "CODIGO_BEM_INICIAL", {8, 18, 80, 21});
    DBEdit29 = edita(PnlPatrimonioGeral, "DBEdit29", "CODIGO_BEM", {8, 18, 80, 21});
    b_bem = busca(PnlPatrimonioGeral, "b_bem", 90, 17);
    // SpeedButton8 and b_bem are one button, so a handler assigned through either name replaces
    // the one set through the other.
    SpeedButton8 = b_bem;
    DBEdit21 = edita(PnlPatrimonioGeral, "DBEdit21", "DESCRICAO_BEM", {120, 18, 300, 21});
    Label43 = rotulo(PnlPatrimonioGeral, "Depreciação Acumulada", 430, 2);
    DBEdit32 = edita(PnlPatrimonioGeral, "DBEdit32", "VALOR_DEPRECIACAO_ACUMULADA", {430, 18, 110, 21});
    cbGerarCIAP = caixa(PnlPatrimonioGeral, "cbGerarCIAP", "GERAR_CIAP_BEM", "Gerar CIAP", {560, 20, 100, 17});
    pcPatrimonio = Make<TPageControl>(this, TabSheet1, QStringLiteral("pcPatrimonio"));
    pcPatrimonio->SetAlign(alClient);
    aba(pcPatrimonio, tsSeriePlaca, "tsSeriePlaca", "Série e Placa (Registro)");
    aba(pcPatrimonio, TabSheet4, "TabSheet4", "Depreciação");
    PnlPatrimonioDepreciacao = painel(TabSheet4, "PnlPatrimonioDepreciacao", {0, 0, 600, 48});
    rotulo(PnlPatrimonioDepreciacao, "Vida Útil", 8, 2);
    DBEdit27 = edita(PnlPatrimonioDepreciacao, "DBEdit27", "VIDA_UTIL_BEM", {8, 18, 80, 21});
    rotulo(PnlPatrimonioDepreciacao, "Taxa Depreciação", 100, 2);
    DBEdit31 = edita(PnlPatrimonioDepreciacao, "DBEdit31", "TAXA_DEPRECIACAO_BEM", {100, 18, 80, 21});
    aba(pcPatrimonio, TabSheet5, "TabSheet5", "Localização");
    PageControl3 = Make<TPageControl>(this, TabSheet5, QStringLiteral("PageControl3"));
    PageControl3->SetAlign(alClient);
    aba(PageControl3, TabSheet9, "TabSheet9", "Objeto Custo");
    aba(PageControl3, TabSheet8, "TabSheet8", "Geral");
    PnlLocalizacaoObjetoGeral = painel(TabSheet8, "PnlLocalizacaoObjetoGeral", {0, 0, 600, 48});
    rotulo(PnlLocalizacaoObjetoGeral, "Objeto Custo", 8, 2);
    DBEdit23 = edita(PnlLocalizacaoObjetoGeral, "DBEdit23", "CODIGO_OBJETO_CUSTO_BEM", {8, 18, 80, 21});
    SpeedButton7 = busca(PnlLocalizacaoObjetoGeral, "SpeedButton7", 90, 17);
    PopupMenu4 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu4"));
    MenuItem1 = Make<TMenuItem>(this, QStringLiteral("MenuItem1"));
    MenuItem1->SetCaption(QStringLiteral("Adiciona"));
    PopupMenu4->Items()->Add(MenuItem1);
    MenuItem2 = Make<TMenuItem>(this, QStringLiteral("MenuItem2"));
    MenuItem2->SetCaption(QStringLiteral("Exclui"));
    PopupMenu4->Items()->Add(MenuItem2);
    aba(pcPatrimonio, tsCiap, "tsCiap", "CIAP");
    PnlPatrimonioCiap = painel(tsCiap, "PnlPatrimonioCiap", {0, 0, 600, 48});
    aba(pcPatrimonio, TabSheet6, "TabSheet6", "Complemento");
    aba(pcPatrimonio, TabSheet7, "TabSheet7", "Agregado");

    aba(PageControl1, TS_Importacao, "TS_Importacao", "Importação");
    PageControl2 = Make<TPageControl>(this, TS_Importacao, QStringLiteral("PageControl2"));
    PageControl2->SetAlign(alClient);
    aba(PageControl2, TabSheet3, "TabSheet3", "Declaração de Importação");
    aba(PageControl2, TabSheet11, "TabSheet11", "Valores");
    aba(PageControl2, TS_Geral, "TS_Geral", "Intermediador");
    aba(PageControl2, TS_Adicao, "TS_Adicao", "Adição");
    colunas(TabSheet3,
            {{&edtTIPO_DI, "edtTIPO_DI", "TIPO_DI", "Tipo DI"}, {&edtNUMERO_DI, "edtNUMERO_DI", "NUMERO_DI", "Número DI"},
             {&edtDATA_REGISTRO_DI, "edtDATA_REGISTRO_DI", "DATA_REGISTRO_DI", "Data Registro"},
             {&edtCODIGO_FORNECEDOR_EXPORTADOR, "edtCODIGO_FORNECEDOR_EXPORTADOR", "CODIGO_FORNECEDOR_EXPORTADOR", "Exportador"},
             {&edtUF_DESEMBARACO, "edtUF_DESEMBARACO", "UF_DESEMBARACO", "UF Desembaraço"},
             {&edtLOCAL_DESEMBARACO, "edtLOCAL_DESEMBARACO", "LOCAL_DESEMBARACO", "Local Desembaraço"},
             {&edtDATA_DESEMBARACO, "edtDATA_DESEMBARACO", "DATA_DESEMBARACO", "Data Desembaraço"}},
            4);
    // The hidden edit keeps its place in the row: the first visible column, Número DI, starts at x
    // = 116. Removing it from the list would shift the others to the left by 108.
    edtTIPO_DI->SetVisible(false);
    cxDBRadioGroup2 = Make<TDBRadioGroup>(this, TabSheet3, QStringLiteral("cxDBRadioGroup2"), {8, 50, 300, 60});
    cxDBRadioGroup2->SetCaption(QStringLiteral("Tipo DI"));
    cxDBRadioGroup2->Items()->Add(QStringLiteral("Declaração de Importação"));
    cxDBRadioGroup2->Items()->Add(QStringLiteral("Declaração Simplificada de Importação"));
    colunas(TabSheet11,
            {{&edtBASE_CALCULO_IMPORTACAO, "edtBASE_CALCULO_IMPORTACAO", "BASE_CALCULO_IMPORTACAO", "Base Importação"},
             {&edtDESPESAS_ADUANEIRAS, "edtDESPESAS_ADUANEIRAS", "DESPESAS_ADUANEIRAS", "Despesas Aduaneiras"},
             {&edtIOF, "edtIOF", "IOF", "IOF"}},
            4);
    rgTipoIntermediador = Make<TRadioGroup>(this, TS_Geral, QStringLiteral("rgTipoIntermediador"), {8, 4, 250, 80});
    rgTipoIntermediador->SetCaption(QStringLiteral("Intermediador"));
    rgTipoIntermediador->Items()->Add(QStringLiteral("Por conta própria"));
    rgTipoIntermediador->Items()->Add(QStringLiteral("Por conta e ordem"));
    rgTipoIntermediador->Items()->Add(QStringLiteral("Encomenda"));
    // The form starts with the first choice, "Por conta própria". The intermediary's controls
    // below are hidden at the start to agree with it, so a change to this default must change
    // their visibility too.
    rgTipoIntermediador->SetItemIndex(0);
    lbIntermediador = rotulo(TS_Geral, "Intermediador", 270, 4);
    lbIntermediador->SetName(QStringLiteral("lbIntermediador"));
    DBIntermediador = edita(TS_Geral, "DBIntermediador", "IMPORT_ID_ENTIDADE_INTER", {270, 20, 80, 21});
    b_Intermediador = busca(TS_Geral, "b_Intermediador", 352, 19);
    DBTxtIntermediador = Make<TDBText>(this, TS_Geral, QStringLiteral("DBTxtIntermediador"), {380, 23, 300, 17});
    // The casts give the list a single element type. Its entries are of different control classes,
    // and a braced list in a range loop needs one common type.
    for (TControl* c : {static_cast<TControl*>(lbIntermediador), static_cast<TControl*>(DBIntermediador),
                        static_cast<TControl*>(b_Intermediador), static_cast<TControl*>(DBTxtIntermediador)})
        c->SetVisible(false);
    rgViaTransporteIntermediador = Make<TRadioGroup>(this, TS_Geral, QStringLiteral("rgViaTransporteIntermediador"), {8, 90, 250, 60});
    rgViaTransporteIntermediador->SetCaption(QStringLiteral("Via Transporte"));
    rgViaTransporteIntermediador->Items()->Add(QStringLiteral("Marítima"));
    rgViaTransporteIntermediador->Items()->Add(QStringLiteral("Outras"));
    lblValorAdicionalRenovacao = rotulo(TS_Geral, "Valor AFRMM", 270, 90);
    DBEValorAdicionalRenovacao = edita(TS_Geral, "DBEValorAdicionalRenovacao", "IMPORT_VALOR_ADICIONAL_RENOV", {270, 106, 100, 21});
    // Label and edit are hidden as a pair and have to be shown as a pair, as each holds its own
    // visibility.
    lblValorAdicionalRenovacao->SetVisible(false);
    DBEValorAdicionalRenovacao->SetVisible(false);

    // Q_NF_Complementar and Q_NF_Origem take the same four parameters and both return the next
    // note's key, company, party and return flag. CustoUnitario relies on this to step through
    // either of them with the same code.
    Q_NF_Complementar = Consulta(this, "Q_NF_Complementar", kNFComplementar);
    Q_NF_Origem = Consulta(this, "Q_NF_Origem", kNFOrigem);
    Q_NF_Item = Consulta(this, "Q_NF_Item", kNFItem);
    Q_SeriePlaca = Consulta(this, "Q_SeriePlaca", kSeriePlaca);
    // The handlers are assigned only after the controls are filled and laid out, so building the
    // form does not run them.
    DBEdit18->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter);
    DBEdit18->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit);
    DBEdit18->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18KeyDown);
    DBEdit20->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter);
    DBEdit20->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit);
    DBEdit20->OnKeyPress = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress);
    DBEdit38->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter);
    DBEdit38->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit);
    DBEdit51->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter);
    DBEdit51->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit);
    DBEdit20->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyDown);
    DBEdit38->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38KeyDown);
    DBEdit51->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51KeyDown);
    b_cfop->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick);
    b_STributaria->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick);
    SpeedButton11->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click);
    b_sit_pis_cofins->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick);
    btnVisualizaRegrasImpostos->SetHint(QStringLiteral("Visualizar Regras de Impostos"));
    btnVisualizaRegrasImpostos->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick);

    Q_Categoria = Consulta(this, "Q_Categoria", kCategoria);
    Q_BaseCreditoCFOP = Consulta(this, "Q_BaseCreditoCFOP", kBaseCreditoCFOP);
    // The total leaves out an own batch that also has a transfer row to the same item, because the
    // second branch of the union counts it. If a batch of 100 of this item has a transfer row of
    // 40 to it, 40 is counted and not 140. UNION ALL is needed as well: a plain UNION would merge
    // two batches with equal product and quantity.
    Q_TotalLote = Consulta(this, "Q_TotalLote", kTotalLote);
    Q_Bem = Consulta(this, "Q_Bem", kBem);
    Q_Objeto_Custo_Empenho = Consulta(this, "Q_Objeto_Custo_Empenho", kObjetoCustoEmpenho);
    Q_CiapBem = Consulta(this, "Q_CiapBem", kCiapBem);
    Q_FormatoICMSSTRetido = Consulta(this, "Q_FormatoICMSSTRetido", kFormatoICMSSTRetido);
    DS_FormatoICMSSTRetido = Make<TDataSource>(this, QStringLiteral("DS_FormatoICMSSTRetido"));
    // The lookup stores CODIGO in the item's FORMATO_ICMS_ST_RETIDO and shows DESCRICAO. Its list
    // comes from this separate data source and not from DS_Item, and it stays empty while
    // Q_FormatoICMSSTRetido is closed.
    DS_FormatoICMSSTRetido->SetDataSet(Q_FormatoICMSSTRetido);
    DBLCBFormatoICMSST->SetListSource(DS_FormatoICMSSTRetido);
    DBLCBFormatoICMSST->SetKeyField(QStringLiteral("CODIGO"));
    DBLCBFormatoICMSST->SetListField(QStringLiteral("DESCRICAO"));
    Q_LoteValidade = Consulta(this, "Q_LoteValidade", kLoteValidade);
    // With cached updates, batches that are added, changed or deleted stay in memory until they
    // are applied. Cancelling the item can therefore drop them without touching the table.
    Q_LoteValidade->SetCachedUpdates(true);
    // The batch query joins and unions several tables, so a change to a row cannot be traced back
    // to one table from the query itself. The update object supplies the three statements that
    // write to LOTE_VALIDADE. The full update is installed at first, and
    // MontaAlteracaoLoteValidade can replace it.
    Upd_LoteValidade = Make<TUpdateSQL>(this, QStringLiteral("Upd_LoteValidade"));
    Upd_LoteValidade->InsertSQL().SetText(QString::fromUtf8(kInsereLote));
    Upd_LoteValidade->ModifySQL().SetText(QString::fromUtf8(kAlteraLote));
    Upd_LoteValidade->DeleteSQL().SetText(QString::fromUtf8(kExcluiLote));
    Q_LoteValidade->SetUpdateObject(Upd_LoteValidade);
    DS_LoteValidade->SetDataSet(Q_LoteValidade);
    Q_Localizacao_Bem = Consulta(this, "Q_Localizacao_Bem", kLocalizacaoBem);
    Q_Bens = Consulta(this, "Q_Bens", kBens);

    // The checkboxes that unlock a manual value share one click handler, which can tell them apart
    // only by the sender it receives. The hint depends on what is unlocked: the base, the exempted
    // value or, for the others, the tax itself.
    for (TDBCheckBox* c : {chkLiberadoICMS, chkLiberadaBaseICMS, chkLiberadaValorDesoneracao, chkLiberadoIPI, chkLiberadoPIS,
                           chkLiberadoCOFINS, chkLiberadoISS}) {
        c->SetHint(c == chkLiberadaBaseICMS            ? QStringLiteral("Alterar o valor da base de cálculo")
                   : c == chkLiberadaValorDesoneracao ? QStringLiteral("Alterar o valor da Desoneração")
                                                      : QStringLiteral("Alterar o valor do imposto"));
        c->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick);
    }
    B_Rubro->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick);
    DBEditRubro->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter);
    DBEditRubro->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit);
    DBEditRubro->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroKeyDown);
    DBEditBaseIVA->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAEnter);
    DBEditBaseIVA->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit);
    DBEditAliquotaIVA->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAEnter);
    DBEditAliquotaIVA->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit);
    DBEditImpostoIVA->OnEnter = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAEnter);
    DBEditImpostoIVA->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit);
    FirstTabField = DBEdit1;
    CriaMaterialQuantidades();
    CriaAplicacaoAlmoxarifado();
    CriaCamposImpostos();
    CriaDifal();
    // These assignments need the buttons to exist already, as this body does not create them.
    B_Grava->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick);
    B_Sair->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick);
    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::FormShow);
    OnClose = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::FormClose);
    OnDestroy = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::FormDestroy);
    PageControl1->OnChange = Method(this, &TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change);
    CriaDistribuicao();
    CriaPatrimonioLote();
    CriaPrevidenciaImportacao();
    // Called directly and as the last step, since FormCreate may count on the controls, queries
    // and handlers set up above. Code added after it would run on a form that has already been
    // initialised.
    FormCreate(this);
}

// Chooses which update the batches get when the cached changes are applied. With true only
// DATA_VALIDADE is written, and other edits made to the row do not reach the table. The choice
// stays on the update object until the next call, so it must be made before the updates are
// applied and set again when another kind of note is opened.
void TF_Nota_Entrada_Detalhe_Item_Novo::MontaAlteracaoLoteValidade(bool soValidade) {
    Upd_LoteValidade->ModifySQL().SetText(QString::fromUtf8(soValidade ? kAlteraLoteData : kAlteraLote));
}

// ---- control factories of the editor's areas

TLabel* TF_Nota_Entrada_Detalhe_Item_Novo::NovoRotulo(TWinControl* pai, const char* texto, int x, int y) {
    // The empty name avoids clashes, as component names must be unique within their owner and many
    // labels are made here. Width and height are passed as 0, which leaves the size to the label
    // and its caption.
    auto* l = Make<TLabel>(this, pai, QString(), {x, y, 0, 0});
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

// Binds the edit to DS_Item, so it works on the editor's current item. An edit for another dataset
// needs its data source replaced after this call.
TDBEdit* TF_Nota_Entrada_Detalhe_Item_Novo::NovaEdicao(TWinControl* pai, const char* nome, const char* campo, const TBounds& r) {
    auto* e = Make<TDBEdit>(this, pai, QString::fromLatin1(nome), r);
    e->SetDataSource(DS_Item);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

TDBText* TF_Nota_Entrada_Detalhe_Item_Novo::NovoTexto(TWinControl* pai, const char* nome, const char* campo, const TBounds& r) {
    auto* t = Make<TDBText>(this, pai, QString::fromLatin1(nome), r);
    t->SetDataSource(DS_Item);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

// Sets the fixed size and the "..." caption but no click handler. The button does nothing until
// the caller assigns one.
TSpeedButton* TF_Nota_Entrada_Detalhe_Item_Novo::NovaBusca(TWinControl* pai, const char* nome, int x, int y) {
    auto* b = Make<TSpeedButton>(this, pai, QString::fromLatin1(nome), {x, y, 23, 22});
    b->SetCaption(QStringLiteral("..."));
    return b;
}

// Lets the user pick a value in the global search and stores it in one field of the item. Returns
// true only when a value was stored, so callers can skip loading descriptions after a cancelled
// search. A true result also means that the record is in edit or insert state, not yet posted.
bool TF_Nota_Entrada_Detalhe_Item_Novo::EscolheNaPesquisa(TWinControl* foco, const char* sql, int resultado, const char* campo) {
    Foca(foco);
    // The search form is created on first use and then kept in the global pointer, so later
    // searches reuse the same instance. It belongs to Application and thus outlives this editor.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(sql), 1, resultado, 1, pgWordSearch);
    // A search without a choice leaves the record as it was: this return comes before the call to
    // Edit, so cancelling does not mark the item as changed.
    if (VarIsNull(v) || !v.isValid()) return false;
    // A field accepts a value only while its dataset is being edited or inserted. A record already
    // in one of those states is left there.
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QString::fromLatin1(campo))->SetValue(v);
    return true;
}

// ---- the category, the discount field and the item value

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCategoria(double sequencialCategoriaEntrada) {
    // The query is closed first so that Open runs it again with the new category. Left open, it
    // would keep showing the flags of the previous one.
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(sequencialCategoriaEntrada);
    Q_Categoria->Open();
}

// Keeps the note's discount consistent with those of its items. It adds descontoItem, the value in
// the editor, to the stored discounts of the other items, and locks the note's own discount edit
// as soon as the sum is not 0. Stored discounts of 10.00 and 5.00 with 2.50 in the editor give
// 17.50. Only with gravarValor equal to "S" is the sum also written to the note.
void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(const QString& gravarValor, double descontoItem,
                                                               double sequencialItemEntrada) {
    // Without a note header there is neither a note to sum nor a field to fill.
    if (!Cabecalho) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kDescontoItens));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(Num(Cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
    // The edited item is left out of the stored sum because its value comes in through
    // descontoItem, and counting both would double it. For an item not stored yet, 0 is passed and
    // the query then takes all items of the note.
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(sequencialItemEntrada);
    q.Open();
    const double soma = q.FieldByName(QStringLiteral("DESCONTO"))->AsFloat() + descontoItem;
    // The edit is optional, so a caller that did not set it still gets the sum written to the
    // note.
    if (EdicaoDescontoNota) {
        EdicaoDescontoNota->SetEnabled(soma == 0);
        EdicaoDescontoNota->SetColor(soma == 0 ? clWindow : clMenu);
    }
    // The sum replaces DESCONTOS even when it is 0, so "S" also clears a discount that was typed
    // directly on the note. The header is left in edit state and is not posted here.
    if (gravarValor == QLatin1String("S")) {
        if (Cabecalho->State() != dsEdit && Cabecalho->State() != dsInsert) Cabecalho->Edit();
        Cabecalho->FieldByName(QStringLiteral("DESCONTOS"))->SetAsFloat(soma);
    }
}

// Rounds in the database instead of in C++, at the cost of one query per call. Redonda(2, 12.347)
// gives 12.35. The number of places comes first: with the arguments swapped the call would still
// compile, since a double converts to int.
double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kRedonda));
    q.ParamByName(QStringLiteral("valor")).SetAsFloat(VR);
    q.ParamByName(QStringLiteral("casas_decimais")).SetAsInteger(casasDecimais);
    q.Open();
    return q.FieldByName(QStringLiteral("valor"))->AsFloat();
}

// Works out what one note's item adds to the stock cost: goods, IPI, accessory expenses, freight,
// ICMS-ST and DIFAL, less the note discount and the credited taxes. Each part is rounded to two
// places before the sum, so the result agrees with the figures shown. It also leaves the item's
// quantity in quantidadeCusto_ for the division in CustoUnitario.
double TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorItemNota(TDataSet* item) {
    auto v = [item](const char* c) { return Num(item, c); };
    // Overwritten on each call, so after several notes it holds the quantity of the last one
    // calculated, not their sum.
    quantidadeCusto_ = v("QUANTIDADE_UND");
    const double mercadoria = v("VALOR_MERCADORIA");
    const double M = r2(mercadoria);
    const double totalNota = v("TOTAL_PRODUTOS_NOTA");
    // The item's share of the note's goods, in percent, used to spread the note discount and the
    // expenses. An item of 1000 in a note of 4000 has 25, so a note discount of 100 gives it
    // 25.00. A note total of 0 gives a share of 0 instead of a division by zero. The share itself
    // is not rounded here.
    const double P = totalNota != 0 ? mercadoria * 100 / totalNota : 0;
    const double D = r2(v("DESCONTOS_NOTA") * P / 100);
    const double A = r2(v("DESPESAS_ACESSORIAS_NOTA") * P / 100);
    // The freight is the item's own VALOR_FRETE and is not spread by the share, unlike the
    // discount and the expenses.
    const double F = r2(v("VALOR_FRETE"));
    // The credit is worked out from the rate and the goods value, not from VALOR_IPI, which the
    // total below adds whether or not there is a credit. Goods of 1000 at 10 percent give a credit
    // of 100.00, which cancels a VALOR_IPI of 100.00.
    const double I = v("CREDITA_IPI") == 1 ? r2(v("IPI") * mercadoria / 100) : 0;
    double C = 0;
    if (v("CREDITA_ICMS") == 1) {
        const double liquido = M - D;
        // The base is reduced before the rate is applied. A liquido of 975 with a reduction of
        // 33.33 leaves 650.03, and 18 percent of that is 117.01. When the reduced base comes to 0,
        // the next line applies the rate to liquido.
        const double B = r2(liquido - liquido * r2(v("REDUCAO_ICMS")) / 100);
        C = B != 0 ? r2(r2(v("ICMS")) * B / 100) : r2(liquido * r2(v("ICMS")) / 100);
    }
    // PIS and COFINS are taken from the values stored on the item, so a value entered by hand is
    // respected. ICMS and IPI above are calculated again from their rates.
    const double pis = v("CREDITA_PIS") == 1 ? r2(v("VALOR_PIS_NFE")) : 0;
    const double cofins = v("CREDITA_COFINS") == 1 ? r2(v("VALOR_COFINS_NFE")) : 0;
    const bool st = v("CREDITA_ICMS_ST") == 1;
    const double S = st ? r2(v("VALOR_ICMS_ST")) : 0;
    // Retained ICMS-ST counts only when the credit flag is set and the item has no VALOR_ICMS_ST.
    // S and R are thus never both different from 0, and the tax is not added twice.
    const double R = st && v("VALOR_ICMS_ST_RETIDO") > 0 && v("VALOR_ICMS_ST") == 0 ? r2(v("VALOR_ICMS_ST_RETIDO")) : 0;
    // The editor's DIFAL is refreshed first; the flag "DIF (+)" is not consulted.
    CalculaDifalItem();
    // Read only after the refresh above, so that an updated value is picked up when item is the
    // editor's own record.
    const double Z = r2(v("VALOR_DIFERENCIAL_ALIQUOTA"));
    // Worked example: goods 1000, IPI 100 credited, note discount share 25, expenses share 10,
    // freight 20 and ICMS of 18 percent credited on 975, which is 175.50. The result is 1000 + 100
    // - 100 - 175.50 - 25 + 10 + 20 = 829.50. This is the value of the whole item; the division by
    // the quantity comes later.
    return r2(M + r2(v("VALOR_IPI")) - I - C - pis - cofins - D + A + F + S + R + Z);
}

// Differs from the net variant in three ways: the goods value has the item discount added back,
// the share is cut to two places, and another DIFAL routine runs before the value is read.
// CustoUnitario picks one variant for the whole chain of notes, so the two are not mixed in one
// sum. A change to the common rules has to be made in both.
double TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorItemNotaBruto(TDataSet* item) {
    // As CalculaValorItemNota on the gross goods value (goods plus the item discount).
    auto v = [item](const char* c) { return Num(item, c); };
    quantidadeCusto_ = v("QUANTIDADE_UND");
    const double bruto = v("VALOR_MERCADORIA") + v("VALOR_DESCONTO_ITEM");
    const double M = r2(bruto);
    const double totalNota = v("TOTAL_PRODUTOS_NOTA");
    // The share is cut off, not rounded. Goods of 1000 in a note of 3000 give 33.33, so a note
    // discount of 90 gives this item 29.997, rounded to 30.00.
    const double P = totalNota != 0 ? TruncaDuasCasas(bruto * 100 / totalNota) : 0;
    const double D = r2(v("DESCONTOS_NOTA") * P / 100);
    const double A = r2(v("DESPESAS_ACESSORIAS_NOTA") * P / 100);
    const double F = r2(v("VALOR_FRETE"));
    // The IPI credit is still based on the net VALOR_MERCADORIA, although the rest of this variant
    // starts from the gross value.
    const double I = v("CREDITA_IPI") == 1 ? r2(v("IPI") * v("VALOR_MERCADORIA") / 100) : 0;
    double C = 0;
    if (v("CREDITA_ICMS") == 1) {
        const double liquido = M - D;
        const double B = r2(liquido - liquido * r2(v("REDUCAO_ICMS")) / 100);
        C = B != 0 ? r2(r2(v("ICMS")) * B / 100) : r2(liquido * r2(v("ICMS")) / 100);
    }
    const double pis = v("CREDITA_PIS") == 1 ? r2(v("VALOR_PIS_NFE")) : 0;
    const double cofins = v("CREDITA_COFINS") == 1 ? r2(v("VALOR_COFINS_NFE")) : 0;
    const bool st = v("CREDITA_ICMS_ST") == 1;
    const double S = st ? r2(v("VALOR_ICMS_ST")) : 0;
    const double R = st && v("VALOR_ICMS_ST_RETIDO") > 0 && v("VALOR_ICMS_ST") == 0 ? r2(v("VALOR_ICMS_ST_RETIDO")) : 0;
    // Must come before the next line, which reads the DIFAL value from the item.
    CalculaDifalItemAnterior(this);
    const double Z = r2(v("VALOR_DIFERENCIAL_ALIQUOTA"));
    return r2(M + r2(v("VALOR_IPI")) - I - C - pis - cofins - D + A + F + S + R + Z);
}

// Cuts x to two decimals without rounding up: 12.349 gives 12.34. The whole part is split off
// first, so that only the fraction is multiplied by 100. The added 0.0001 makes up for binary
// fractions: 0.29 * 100 can come out as 28.999..., which would otherwise be cut to 28.
double TruncaDuasCasas(double x) {
    const double inteiro = std::trunc(x);
    return inteiro + std::trunc((x - inteiro) * 100 + 0.0001) / 100;
}

// Sets the asset's depreciation base to the unit cost less the CIAP base, so a cost of 1000 with a
// CIAP base of 180 gives 820. It applies only when controle_patrimonial is 1. The dataset must be
// open for editing, because the field is assigned directly.
void AtualizaBaseDepreciacaoItem(TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    TDataSet* i = e->MainTable;
    if (!i || e->controle_patrimonial != 1) return;
    TField* base = i->FieldByName(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM"));
    // Compares the old and new price, quantity, CIAP base and average cost. CustoUnitario sets the
    // average cost pair, so it has to run before this function for a change in cost to be noticed.
    const bool mudou = e->valor_unitario_Old != e->valor_unitario_new || e->quantidade_Old != e->quantidade_new ||
                       e->valorBaseCiapOld != e->valorBaseCiapNew || e->Custo_medio_unit_old != e->Custo_medio_unit_new;
    // A base that is already filled is kept while none of its sources changed, which protects a
    // value entered by hand. An empty or zero base is calculated in any case.
    if (!base->IsNull() && base->AsFloat() != 0 && !mudou) return;
    base->SetAsFloat(Num(i, "VALOR_UNITARIO") - Num(i, "VALOR_BASE_CIAP_BEM"));
}

// Recalculates the cost by the gross variant and then the depreciation base, in that order,
// because the base is derived from the new VALOR_UNITARIO. A cost of 0 or less leaves the base
// alone. CustoUnitario(true) does not touch the base itself, so this second step is needed.
void AtualizaCustoUnitarioItem(TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    e->CustoUnitario(true);
    if (e->MainTable && Num(e->MainTable, "VALOR_UNITARIO") > 0) AtualizaBaseDepreciacaoItem(e);
}

// Has the signature of an event handler and ignores its sender. It runs the net variant, in which
// CustoUnitario itself goes on to update the depreciation base.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(TObject*) { CustoUnitario(false); }

// Sets VALOR_UNITARIO to the material's cost over a chain of notes. It goes forward to the last
// complement, then back through the origins, adding up the item value of each note. If a first
// note has 10 units worth 1000.00 and its complement adds 50.00 with quantity 0, the cost is 1050
// / 10 = 105. The parameter bruto selects the item calculation.
void TF_Nota_Entrada_Detalhe_Item_Novo::CustoUnitario(bool bruto) {
    if (!MainTable || !MainTable->Active() || !Cabecalho) return;
    // The result and the note totals are written into the item, so nothing happens unless it is
    // being edited or inserted. Browsing a stored item leaves its cost as it is.
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) return;
    auto h = [this](const char* c) { return Num(Cabecalho, c); };
    const double atual = h("SEQUENCIAL_NOTA_ENTRADA");
    double nota = atual;
    double empresa = h("CODIGO_EMPRESA");
    double devolucao = 0;
    // A note without a key yet is treated as not being a return. For a stored note the flag is
    // read from its category, and a missing category counts as 0.
    if (atual != 0) {
        const Variant d = BuscaValorCampo(QStringLiteral("KALDO_MAT.Categoria_Nota_Entrada"), QStringLiteral("COALESCE(Devolucao,0)"),
                                          QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                          Cabecalho->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value());
        devolucao = VarIsNull(d) ? 0 : d.toDouble();
    }
    // A return is matched by customer and any other note by supplier. Note numbers alone would not
    // do, since different parties can use the same number and series.
    double parte = devolucao != 0 ? h("CODIGO_CLIENTE") : h("CODIGO_FORNECEDOR");
    // Moves one note along the chain in the direction of the query given. On success the key,
    // company, party and return flag are all replaced, as the next step searches with them. With
    // no row they stay unchanged, so nota still names the last note reached. Only the first row is
    // used, which is the one with the lowest key when several notes match.
    auto segue = [&](TQuery* q) {
        q->Close();
        q->ParamByName(QStringLiteral("CLI_FOR")).SetAsFloat(parte);
        q->ParamByName(QStringLiteral("DEVOLUCAO")).SetAsFloat(devolucao);
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
        q->Open();
        if (q->IsEmpty()) return false;
        nota = Num(q, "SEQUENCIAL_NOTA_ENTRADA");
        empresa = Num(q, "CODIGO_EMPRESA");
        parte = Num(q, "COD_CLI_FOR");
        devolucao = Num(q, "DEVOLUCAO");
        return true;
    };
    // Complements that lead back to a note already visited end the walk.
    std::set<double> vistas{nota};
    // The order in the condition matters: segue changes nota first, and insert then reports
    // whether that note is new. The body is empty because the moves happen in the condition.
    while (segue(Q_NF_Complementar) && vistas.insert(nota).second) {
    }
    Q_NF_Complementar->Close();
    double soma = 0;
    // Reset because a note whose item is not found does not set it, and a quantity from an earlier
    // calculation would otherwise be used as the divisor.
    quantidadeCusto_ = 0;
    // The way back passes through the notes just visited, so the set has to start empty.
    // Otherwise, with note A and its complement B, the step from B to A would find A in the set
    // and stop before A was added.
    vistas.clear();
    for (;;) {
        vistas.insert(nota);
        // Other notes are read from the database, while the current one is taken from MainTable,
        // whose edits may not be stored yet.
        if (nota != atual) {
            Q_NF_Item->Close();
            Q_NF_Item->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            Q_NF_Item->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Num(MainTable, "CODIGO_MATERIAL"));
            Q_NF_Item->Open();
            // A note without this material adds nothing and leaves the quantity as it was. If the
            // material occurs more than once in that note, the first item by key is used. The sum
            // is rounded after each addition to keep it at two places.
            if (!Q_NF_Item->IsEmpty()) soma = r2(soma + (bruto ? CalculaValorItemNotaBruto(Q_NF_Item) : CalculaValorItemNota(Q_NF_Item)));
            Q_NF_Item->Close();
        } else {
            // The calculation reads the note totals from the item dataset. Q_NF_Item brings them
            // under these names, but MainTable has to be given the header's current values first.
            // Skipping this would spread discount and expenses by old totals.
            MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(h("CODIGO_EMPRESA"));
            MainTable->FieldByName(QStringLiteral("TOTAL_PRODUTOS_NOTA"))->SetAsFloat(h("TOTAL_PRODUTOS"));
            MainTable->FieldByName(QStringLiteral("DESCONTOS_NOTA"))->SetAsFloat(h("DESCONTOS"));
            MainTable->FieldByName(QStringLiteral("DESPESAS_ACESSORIAS_NOTA"))->SetAsFloat(h("DESPESAS_ACESSORIAS"));
            MainTable->FieldByName(QStringLiteral("FRETE_NOTA"))->SetAsFloat(h("FRETE"));
            soma = r2(soma + (bruto ? CalculaValorItemNotaBruto(MainTable) : CalculaValorItemNota(MainTable)));
        }
        // segue must run first, as it moves nota to the origin that count then looks up. The walk
        // ends at the note that complements no other, or when it reaches one already added.
        if (!segue(Q_NF_Origem) || vistas.count(nota)) break;
    }
    Q_NF_Origem->Close();
    // The divisor is the quantity of the last item calculated, normally that of the first note in
    // the chain, as complements are added before it. A quantity of 0 is replaced by 1, so the
    // whole sum becomes the unit cost.
    const double divisor = quantidadeCusto_ == 0 ? 1 : quantidadeCusto_;
    TField* custo = MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO"));
    // The previous cost is saved before the assignment, and the new one is read back from the
    // field rather than taken from the division. The comparison in AtualizaBaseDepreciacaoItem
    // thus works on two values as the field returns them.
    Custo_medio_unit_old = custo->AsFloat();
    custo->SetAsFloat(soma / divisor);
    Custo_medio_unit_new = custo->AsFloat();
    // Only the net variant updates the depreciation base here. After the gross one the caller does
    // it, as in AtualizaCustoUnitarioItem.
    if (!bruto && Custo_medio_unit_new > 0) Base_Depreciacao_Bem();
}

// Deletes all CIAP instalments of the item with a query of its own. Q_CiapBem is not refreshed, so
// it has to be reopened before it shows the change. The delete does not go through the cached
// changes of the editor, so cancelling the item afterwards does not bring the instalments back by
// itself.
void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada) {
    TQuery bloco;
    bloco.SetDatabaseName(QStringLiteral("Data_Base"));
    bloco.SQL().SetText(QString::fromUtf8(kExcluiCiap));
    bloco.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetAsFloat(sequencialItemEntrada);
    bloco.ExecSQL();
    bloco.Database()->CommitPoint();
}

} // namespace kaldo
