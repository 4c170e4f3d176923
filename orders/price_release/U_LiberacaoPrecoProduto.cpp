/*
 * Runs a sheet where the user picks company, client, agent, price table, payment condition and
 * period, then releases prices product by product, plus a small window that keeps the list of
 * standard products. Leaving a header field turns the typed code into an internal key kept in a v_
 * member, and entering a client fills in agent, table and condition in turn. These keys reach the
 * sheet's query when it opens, so a changed header shows only after a reopen. Posting a grid row
 * checks it and saves it through a database function; deleting calls another function and rereads
 * the sheet.
 */
#include "orders/price_release/U_LiberacaoPrecoProduto.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

// The destructor resets this only while it still points to the form being destroyed, so destroying
// one instance does not clear a pointer to another.
TF_LiberacaoPrecoProduto* F_LiberacaoPrecoProduto = nullptr;
// Set by b_produtosClick for the time the modal window is up, and null again once that window is
// freed.
TF_LiberacaoPrecoProdutoPadrao* F_LiberacaoPrecoProdutoPadrao = nullptr;

namespace {

// Lists the companies the user has permission for, plus an entry with key 0. EmpresaEscolhida()
// also returns 0 when nothing is chosen, so both cases are refused alike when a row is saved or
// deleted.
constexpr const char* kEmpresas = R"(SELECT CODIGO_EMPRESA, concat('(', TO_CHAR(CODIGO_EMPRESA, '09'), ') ', RAZAO_SOCIAL) RAZAO_SOCIAL
  FROM KALDO_FIS.EMPRESA
 WHERE KALDO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0, '<Todas>'
 ORDER BY 2)";

// The releases of the choice: its company, agent, client, table and
// condition, valid on both dates.
#define LIBERACAO_DA_ESCOLHA(L)                                                                                        \
    "      " L ".CODIGO_EMPRESA = CAST(:empresa AS numeric)\n"                                                         \
    "   AND " L ".CODIGO_REPRESENTANTE = CAST(:representante AS numeric)\n"                                           \
    "   AND " L ".CODIGO_CLIENTE = CAST(:cliente AS numeric)\n"                                                        \
    "   AND " L ".SEQUENCIAL_TABELA_PRECO = CAST(:tabela_preco AS numeric)\n"                                          \
    "   AND COALESCE(" L ".SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = CAST(:condicao_pagamento AS numeric)\n"                 \
    "   AND CAST(:data_vencimento AS timestamp(0)) BETWEEN " L ".DATA_VENCIMENTO AND COALESCE(" L                      \
    ".DATA_VENCIMENTO_FINAL, " L ".DATA_VENCIMENTO)\n"                                                                 \
    "   AND CAST(:data_vencimento_final AS timestamp(0)) BETWEEN " L ".DATA_VENCIMENTO AND COALESCE(" L                \
    ".DATA_VENCIMENTO_FINAL, " L ".DATA_VENCIMENTO)\n"

// Three disjoint sets: standard products with a matching release, standard products without one
// (table price computed, released price 0), and other products that have a release. The NOT EXISTS
// tests keep a product out of two sets at once, so they must change together with the joins.
// PADRAO is 1 for the first two sets. Both header dates must fall inside the release's period: a
// release from day 1 to 10 matches 3 to 7 but not 8 to 12, and one without a final date covers its
// start date alone. ORDEM is numeric, so code 9 comes before code 10.
constexpr const char* kProdutos =
    "SELECT /*PRG #6575*/ * FROM (\n"
    "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, CAST(SUBSTR(KALDO.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50) AS numeric) ORDEM,\n"
    "       P.DESCRICAO, MIN(L.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(L.PRECO_LIBERADO) PRECO_LIBERADO,\n"
    "       MAX(L.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(L.COMISSAO) COMISSAO, MAX(L.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO,\n"
    "       L.SEQUENCIAL_CONDICAO_PAGAMENTO, COALESCE(L.VENDA_LIBERADA, 0) VENDA_LIBERADA, 1 PADRAO\n"
    "  FROM KALDO_VEN.LIBERACAO_PRECO_PRODUTO PP\n"
    "  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO\n"
    "  JOIN KALDO_VEN.LIBERACAO_PRECO L ON L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    " WHERE\n" LIBERACAO_DA_ESCOLHA("L")
    " GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, L.SEQUENCIAL_CONDICAO_PAGAMENTO, COALESCE(L.VENDA_LIBERADA, 0)\n"
    "UNION ALL\n"
    "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, CAST(SUBSTR(KALDO.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50) AS numeric) ORDEM,\n"
    "       P.DESCRICAO,\n"
    "       KALDO_VEN_PKG_TABELA_PRECO.PRECO_MINIMO(CAST(:tabela_preco AS numeric), P.SEQUENCIAL_PRODUTO,\n"
    "         CAST(:empresa AS numeric), CAST(:cliente AS numeric), CAST(:condicao_pagamento AS numeric),\n"
    "         CAST(:data_vencimento AS timestamp(0)), P.SEQUENCIAL_LINHA,\n"
    "         (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM KALDO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = CAST(:cliente AS numeric)),\n"
    "         CAST(:representante AS numeric)) PRECO_ANTERIOR,\n"
    "       0 PRECO_LIBERADO, 0 ALTERA_COMISSAO, 0 COMISSAO, 0 PESO_MINIMO_LIBERACAO, 0 SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
    "       0 VENDA_LIBERADA, 1 PADRAO\n"
    "  FROM KALDO_VEN.LIBERACAO_PRECO_PRODUTO PP\n"
    "  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO\n"
    " WHERE NOT EXISTS (SELECT 1 FROM KALDO_VEN.LIBERACAO_PRECO L\n"
    "                    WHERE L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND\n" LIBERACAO_DA_ESCOLHA("L")
    "                  )\n"
    "UNION ALL\n"
    "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, CAST(SUBSTR(KALDO.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50) AS numeric) ORDEM,\n"
    "       P.DESCRICAO, MIN(L.PRECO_ANTERIOR), MIN(L.PRECO_LIBERADO), MAX(L.ALTERA_COMISSAO), MAX(L.COMISSAO),\n"
    "       MAX(L.PESO_MINIMO_LIBERACAO), L.SEQUENCIAL_CONDICAO_PAGAMENTO, COALESCE(L.VENDA_LIBERADA, 0), 0\n"
    "  FROM KALDO_VEN.LIBERACAO_PRECO L\n"
    "  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    " WHERE NOT EXISTS (SELECT 1 FROM KALDO_VEN.LIBERACAO_PRECO_PRODUTO PP WHERE PP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
    "   AND\n" LIBERACAO_DA_ESCOLHA("L")
    " GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, L.SEQUENCIAL_CONDICAO_PAGAMENTO, COALESCE(L.VENDA_LIBERADA, 0)\n"
    ") X\n"
    " ORDER BY ORDEM, CODIGO_PRODUTO";

// A saved row: the releases of the choice covering both dates take the
// sheet's values and period, or a release is inserted; nothing when the
// released price is 0. The database checks the user's right and writes it.
constexpr const char* kAtualiza =
    "SELECT KALDO_VEN.GRAVA_LIBERACAO_PRECO_PLANILHA(:id_liberacao_preco, :cliente, :empresa, :representante,\n"
    "       :tabela_preco, :condicao_pagamento, :sequencial_produto, :preco_anterior, :preco_liberado,\n"
    "       :peso_minimo_liberacao, :data_vencimento, :data_vencimento_final, :comissao, :altera_comissao, :rede,\n"
    "       :venda_liberada, :liberado_preco_fora_alcada)";

// No release id goes in: the product and the whole header choice, both dates included, tell the
// database what to delete.
constexpr const char* kExclui =
    "SELECT KALDO_VEN.EXCLUI_LIBERACAO_PRECO_PLANILHA(:sequencial_produto, :empresa, :cliente, :representante,\n"
    "       :tabela_preco, :condicao_pagamento, :data_vencimento, :data_vencimento_final)";

// A plain select without an aggregate, so a company with no PARAMETROS row gives an empty result
// and not a row holding 0.
constexpr const char* kParametros = R"(SELECT COALESCE(P.LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG
  FROM KALDO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// MAX without GROUP BY returns one row even when no employee matches the session user, and
// COALESCE turns its null into 0, meaning no permission.
constexpr const char* kPermissaoUsuario = R"(SELECT COALESCE(MAX(F.PERMITE_PREC_FORA_FX_LIBERACAO), 0) PERMITE_PREC_FORA_FX_LIBERACAO
  FROM KALDO_RH.FUNCIONARIO F
 WHERE F.USERNAME = TRIM(upper(session_user)))";

// Users type CODIGO_ENTIDADE; the client and agent tables are linked through ID_ENTIDADE, so the
// exit handlers go through this query first.
constexpr const char* kEntidade = R"(SELECT E.ID_ENTIDADE, E.FANTASIA
  FROM KALDO_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)";

// Links marked as removed are left out. The descending order matters, because NumEdit2Exit reads
// just the first row and so proposes the agent with the highest code.
constexpr const char* kRepresentantesCliente = R"(SELECT E.CODIGO_ENTIDADE
  FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
 ORDER BY E.CODIGO_ENTIDADE DESC)";

// The agent's first table of the company, by its key.
constexpr const char* kTabelasRepresentante = R"(SELECT T.NUMERO_TABELA
  FROM KALDO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND T.CANCELADO <> 1
   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

// The number is compared as text on both sides, so letters typed into the field find nothing
// instead of failing in a numeric cast. If several tables share a number, the one with the lowest
// key is used, since the caller reads the first row.
constexpr const char* kTabela = R"(SELECT T.SEQUENCIAL_TABELA_PRECO, T.DESCRICAO, T.TIPO_PRECO,
       COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KALDO_VEN.TABELA_PRECO T
 WHERE T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
   AND CAST(T.NUMERO_TABELA AS varchar) = CAST(:NUMERO_TABELA AS varchar)
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

// The first condition allowed to the client's situation, by its key.
constexpr const char* kCondicaoSituacao = R"(SELECT CP.CODIGO_CONDICAO_PAGAMENTO
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY S.SEQUENCIAL_CONDICAO_PAGAMENTO)";

// Fallback for NumEdit3Exit when the typed number finds no table: the first table linked to the
// client that is not cancelled.
constexpr const char* kTabelaCliente = R"(SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO
  FROM KALDO_FIN.CLIENTE_TABELA_PRECO CT
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.CANCELADO <> 1
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

constexpr const char* kCondicao = R"(SELECT CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.DESCRICAO
  FROM KALDO_VEN.CONDICAO_PAGAMENTO CP
 WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO)";

// Prices one product for the header choice on its start date. The sales region comes from a
// subquery on the client, so a client key that matches nobody gives a null region and not an empty
// result.
constexpr const char* kProduto = R"(SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO,
       KALDO_VEN_PKG_TABELA_PRECO.PRECO_MINIMO(CAST(:tabela_preco AS numeric), P.SEQUENCIAL_PRODUTO,
         CAST(:empresa AS numeric), CAST(:cliente AS numeric), CAST(:condicao_pagamento AS numeric),
         CAST(:data_vencimento AS timestamp(0)), P.SEQUENCIAL_LINHA,
         (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM KALDO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = CAST(:cliente AS numeric))) PRECO
  FROM KALDO_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :codigo_produto)";

// The searches of the header; the choice is bound, never written in.
constexpr const char* kPesquisaCliente = R"(SELECT DISTINCT EC.CODIGO_ENTIDADE "Código", EC.FANTASIA "Fantasia",
       EC.NOME "Razão Social", EC.CPF_CNPJ "CNPJ"
  FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
  JOIN KALDO_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
 ORDER BY 2)";

// Offers just the agents linked to the client already chosen, so the client has to be filled in
// before this search is of use.
constexpr const char* kPesquisaRepresentante = R"(SELECT DISTINCT ER.CODIGO_ENTIDADE "Código", ER.FANTASIA "Fantasia",
       ER.NOME "Razão Social", ER.CPF_CNPJ "CNPJ"
  FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KALDO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CR.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
 ORDER BY 2)";

// Restricted to the chosen agent and company; kTabelasRepresentante uses the same conditions when
// it proposes a table on its own.
constexpr const char* kPesquisaTabela = R"(SELECT T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Descrição"
  FROM KALDO_VEN.TABELA_PRECO_REPRESENTANTE TR
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO
 WHERE TR.CODIGO_REPRESENTANTE = CAST(:CODIGO_REPRESENTANTE AS numeric)
   AND T.CANCELADO <> 1
   AND T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))";

// Begins with the conditions allowed to the client's situation and narrows them by the table's
// price type. 'UN' accepts them all, 'CA' needs the condition listed for the table, and 'CO' needs
// at least one price item with that condition; another type yields nothing. The code is the second
// column here, unlike in the other searches, which is why SpeedButton4Click asks for result 2.
constexpr const char* kPesquisaCondicao = R"(SELECT DISTINCT CP.DESCRICAO "Descrição", CP.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric)
 WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KALDO_VEN.TABELA_PRECO_CONDICAO TC
                                              WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PRECO IP
                                              WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO))))";

// Leaves out the standard products. They already stand on the sheet, and the standard window uses
// the same search to add products, so one already on the list is not offered again.
constexpr const char* kPesquisaProduto = R"(SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM KALDO_VEN.PRODUTO P
 WHERE NOT EXISTS (SELECT 1 FROM KALDO_VEN.LIBERACAO_PRECO_PRODUTO PP WHERE PP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))";

constexpr const char* kProdutosPadrao = R"(SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO
  FROM KALDO_VEN.LIBERACAO_PRECO_PRODUTO PP
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO
 ORDER BY CAST(SUBSTR(KALDO.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50) AS numeric), P.CODIGO_PRODUTO)";

// Inserting from a select means an unknown product code adds no row, and no key is needed from the
// caller.
constexpr const char* kAdicionaPadrao = R"(INSERT INTO kaldo_ven.liberacao_preco_produto(id_liberacao_preco_produto, sequencial_produto)
SELECT nextval('KALDO_VEN.SQ_LIBERACAO_PRECO_PRODUTO'), P.SEQUENCIAL_PRODUTO
  FROM KALDO_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// Removes the product from the standard list and leaves its releases alone. If it has a release
// for the choice, it still shows on the sheet, now through the third part of kProdutos with PADRAO
// 0.
constexpr const char* kExcluiPadrao = R"(DELETE FROM KALDO_VEN.LIBERACAO_PRECO_PRODUTO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";

// Shared by saving and deleting, which both need one definite company.
const QString kSemEmpresa = QStringLiteral("Selecione uma empresa para liberar preços.");

// Makes a short-lived query that belongs to the caller and goes away with its scope. Read what you
// need from it before the function returns, and do not hand out its fields.
std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// The counterpart of Consulta for queries that live as long as the form: dono owns the result, so
// the raw pointer must not be deleted by hand.
TQuery* Componente(TComponent* dono, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

TField* F(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }
// Keys and flags travel as double throughout this unit, which is exact for whole numbers up to
// 2^53. Flags are therefore compared directly with 0 or 1.
double N(TDataSet* ds, const char* nome) { return F(ds, nome)->AsFloat(); }
// Accepts null and answers false for it. Fields may be written only in these two states, so the
// handlers test this first.
bool Editando(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Through the form, which holds the focus for a window not shown yet.
void Foca(TWinControl* c) {
    // A hidden or disabled control is skipped quietly, so callers can ask for the focus without
    // testing first.
    if (!c || !c->CanFocus()) return;
    if (TForm* f = c->ParentForm()) f->SetActiveControl(c);
}

void Formato(TDataSet* ds, const char* campo, const QString& mascara) {
    // FindField gives null for a column that is not there, and the cast gives null for one that is
    // not numeric; both are passed over without an error.
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(campo)))) f->SetDisplayFormat(mascara);
}

// Component names are plain ASCII, while visible texts carry accents and so are read as UTF-8.
// Several labels start empty and later show the name found for the code beside them.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    TLabel* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

TSpeedButton* Lupa(TComponent* dono, TWinControl* pai, const char* nome, const char* dica, TBounds b) {
    TSpeedButton* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(QStringLiteral("..."));
    s->SetHint(QString::fromUtf8(dica));
    s->SetShowHint(true);
    return s;
}

TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const char* nome, const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn(QString::fromLatin1(nome));
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
    return c;
}

// The pointer comes in by reference, so the first search creates the dialog and later ones reuse
// it. resultado counts the columns of the search from 1 and picks the one returned. When nothing
// is chosen the Variant may be null or invalid, so callers test both.
Variant Escolha(TF_PesquisaGlobal5*& f, const QString& sql, const std::vector<std::pair<QString, double>>& parametros,
                int resultado, int campoPadrao, int operador) {
    if (!f) f = CreateForm<TF_PesquisaGlobal5>(Application);
    // The dialog keeps a parameter's value by name when it takes the text.
    TQuery* q = f->Query;
    // The order counts: close before changing the text, and bind after it, since ParamByName can
    // find only the names that occur in the new text.
    q->Close();
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetAsFloat(valor);
    return f->Open(sql, resultado, campoPadrao, operador, pgWordSearch);
}

} // namespace

// Builds queries, controls, grid and menus first and attaches the event handlers last, so setting
// up a control cannot fire a handler that needs parts not yet made. B_Sair and PopupMenu3 are used
// without being created here, so the base constructor has to have made them.
TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_LiberacaoPrecoProduto"));
    SetCaption(QStringLiteral("Planilha de Liberação"));
    SetClientWidth(900);
    SetClientHeight(520);

    QEmpresa = Componente(this, "QEmpresa", kEmpresas);
    DSEmpresa = Make<TDataSource>(this, QStringLiteral("DSEmpresa"));
    DSEmpresa->SetDataSet(QEmpresa);
    Q_Produtos = Componente(this, "Q_Produtos", kProdutos);
    // A union query cannot be updated by itself; cached updates with an update object let the grid
    // edit its rows in memory. The cache is never applied here: Atualiza does the saving, called
    // from Q_ProdutosBeforePost.
    Q_Produtos->SetCachedUpdates(true);
    UPD_Produtos = Make<TUpdateSQL>(this, QStringLiteral("UPD_Produtos"));
    Q_Produtos->SetUpdateObject(UPD_Produtos);
    DS_Produtos = Make<TDataSource>(this, QStringLiteral("DS_Produtos"));
    DS_Produtos->SetDataSet(Q_Produtos);
    Q_Parametros = Componente(this, "Q_Parametros", kParametros);
    Q_PermissaoUsuario = Componente(this, "Q_PermissaoUsuario", kPermissaoUsuario);
    Q_Atualiza = Componente(this, "Q_Atualiza", kAtualiza);
    Q_Entidade = Componente(this, "Q_Entidade", kEntidade);

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 41, 900, 116});
    Panel2->SetAlign(alTop);
    Panel2->SetCaption(QString());
    Label1 = Rotulo(this, Panel2, "Label1", "Empresa", {8, 11, 90, 16});
    dblEmpresa = Make<TDBLookupComboBox>(this, Panel2, QStringLiteral("dblEmpresa"), {100, 8, 330, 21});
    dblEmpresa->SetListSource(DSEmpresa);
    dblEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    dblEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    Label4 = Rotulo(this, Panel2, "Label4", "Cliente", {8, 37, 90, 16});
    NumEdit2 = Make<TNumEdit>(this, Panel2, QStringLiteral("NumEdit2"), {100, 34, 80, 21});
    SpeedButton8 = Lupa(this, Panel2, "SpeedButton8", "Pesquisa Clientes", {183, 34, 23, 22});
    Label5 = Rotulo(this, Panel2, "Label5", "", {212, 37, 220, 16});
    Label3 = Rotulo(this, Panel2, "Label3", "Representante", {8, 63, 90, 16});
    NumEdit1 = Make<TNumEdit>(this, Panel2, QStringLiteral("NumEdit1"), {100, 60, 80, 21});
    SpeedButton2 = Lupa(this, Panel2, "SpeedButton2", "Pesquisa Representantes", {183, 60, 23, 22});
    Label2 = Rotulo(this, Panel2, "Label2", "", {212, 63, 220, 16});
    Label7 = Rotulo(this, Panel2, "Label7", "Tabela Preço", {450, 11, 90, 16});
    // The table and condition fields are text edits, while client and agent are numeric ones.
    // Pesquisa tells them apart by type when it puts a result in.
    NumEdit3 = Make<TEdit>(this, Panel2, QStringLiteral("NumEdit3"), {542, 8, 80, 21});
    SpeedButton3 = Lupa(this, Panel2, "SpeedButton3", "Pesquisa Tabela de Preços", {625, 8, 23, 22});
    Label6 = Rotulo(this, Panel2, "Label6", "", {654, 11, 236, 16});
    Label8 = Rotulo(this, Panel2, "Label8", "Condição", {450, 37, 90, 16});
    NumEdit4 = Make<TEdit>(this, Panel2, QStringLiteral("NumEdit4"), {542, 34, 80, 21});
    SpeedButton4 = Lupa(this, Panel2, "SpeedButton4", "Pesquisa Condições de Pagamento", {625, 34, 23, 22});
    Label9 = Rotulo(this, Panel2, "Label9", "", {654, 37, 236, 16});
    CheckBox1 = Make<TCheckBox>(this, Panel2, QStringLiteral("CheckBox1"), {542, 62, 80, 19});
    CheckBox1->SetCaption(QStringLiteral("Rede"));
    Label10 = Rotulo(this, Panel2, "Label10", "Período", {8, 89, 90, 16});
    AdrockDateTimeEdit1 = Make<TDateEdit>(this, Panel2, QStringLiteral("AdrockDateTimeEdit1"), {100, 86, 100, 21});
    AdrockDateTimeEdit2 = Make<TDateEdit>(this, Panel2, QStringLiteral("AdrockDateTimeEdit2"), {206, 86, 100, 21});
    b_execute = Make<TSpeedButton>(this, Panel2, QStringLiteral("b_execute"), {542, 84, 80, 25});
    b_execute->SetCaption(QStringLiteral("Executar"));
    for (TWinControl* c : std::initializer_list<TWinControl*>{dblEmpresa, NumEdit2, NumEdit1, NumEdit3, NumEdit4, CheckBox1,
                                                              AdrockDateTimeEdit1, AdrockDateTimeEdit2})
        c->SetTabStop(true);

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 494, 900, 26});
    Panel1->SetAlign(alBottom);
    Panel1->SetCaption(QString());
    GroupBox1 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"), {0, 157, 900, 337});
    GroupBox1->SetAlign(alClient);
    GroupBox1->SetCaption(QStringLiteral(" Produtos "));
    B_Adiciona = Make<TSpeedButton>(this, GroupBox1, QStringLiteral("B_Adiciona"), {792, 20, 100, 25});
    B_Adiciona->SetCaption(QStringLiteral("&Incluir"));
    B_Exclui = Make<TSpeedButton>(this, GroupBox1, QStringLiteral("B_Exclui"), {792, 50, 100, 25});
    B_Exclui->SetCaption(QStringLiteral("&Excluir"));
    // Stays off until a sheet is opened on a row that may be deleted; Q_ProdutosAfterOpen and
    // Q_ProdutosAfterScroll decide that.
    B_Exclui->SetEnabled(false);
    b_produtos = Make<TSpeedButton>(this, GroupBox1, QStringLiteral("b_produtos"), {792, 80, 100, 25});
    b_produtos->SetCaption(QStringLiteral("&Produtos Padrão"));
    b_produtos->SetHint(QStringLiteral("Produtos Padrão"));
    b_produtos->SetShowHint(true);

    cxGrid1 = Make<TcxGrid>(this, GroupBox1, QStringLiteral("cxGrid1"), {8, 18, 778, 310});
    cxGrid1->SetTabStop(true);
    DTVProduto = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("DTVProduto"));
    DTVProduto->DataController()->SetDataSource(DS_Produtos);
    DTVProduto->OptionsView()->SetGroupByBox(false);
    DTVProduto->OptionsData()->SetAppending(true);
    DTVProduto->NewItemRow()->SetVisible(true);
    DTVProduto->NewItemRow()->SetInfoText(QStringLiteral("Clique aqui para incluir um novo registro"));
    DTVProduto->OptionsBehavior()->SetGoToNextCellOnEnter(true);
    DTVProdutoCODIGO_PRODUTO = Coluna(DTVProduto, "DTVProdutoCODIGO_PRODUTO", "CODIGO_PRODUTO", "Código", 70);
    // Kept in a local so that the lookup button and the validation can be wired below with the
    // other handlers.
    auto* botao = DTVProdutoCODIGO_PRODUTO->SetPropertiesClass<TcxButtonEditProperties>();
    DTVProdutoDESCRICAO_PRODUTO = Coluna(DTVProduto, "DTVProdutoDESCRICAO_PRODUTO", "DESCRICAO", "Descrição", 190);
    // Not editable because BuscaProdutoPlanilha fills it from the product code, as it does with
    // the table price.
    DTVProdutoDESCRICAO_PRODUTO->Options()->SetEditing(false);
    DTVProdutoPESO_MINIMO = Coluna(DTVProduto, "DTVProdutoPESO_MINIMO", "PESO_MINIMO_LIBERACAO", "Peso Mínimo", 90);
    auto* peso = DTVProdutoPESO_MINIMO->SetPropertiesClass<TcxCurrencyEditProperties>();
    peso->SetDisplayFormat(QStringLiteral("###,##0.000"));
    DTVProdutoPRECO_ANTERIOR = Coluna(DTVProduto, "DTVProdutoPRECO_ANTERIOR", "PRECO_ANTERIOR", "Preço Tabela", 85);
    DTVProdutoPRECO_ANTERIOR->Options()->SetEditing(false);
    DTVProdutoPRECO_LIBERADO = Coluna(DTVProduto, "DTVProdutoPRECO_LIBERADO", "PRECO_LIBERADO", "Preço Liberado", 90);
    DTVProdutoVENDA_LIBERADA = Coluna(DTVProduto, "DTVProdutoVENDA_LIBERADA", "VENDA_LIBERADA", "Forçar Venda Liberada", 130);
    for (TcxGridColumn* c : {static_cast<TcxGridColumn*>(DTVProdutoVENDA_LIBERADA), static_cast<TcxGridColumn*>(nullptr)}) {
        if (!c) break;
        auto* p = c->SetPropertiesClass<TcxCheckBoxProperties>();
        // The check box stores numbers, since the query returns VENDA_LIBERADA as 0 or 1 and
        // Atualiza sends it on as a number.
        p->SetValueChecked(1);
        p->SetValueUnchecked(0);
    }
    DTVProdutoALTERA_COMISSAO = Coluna(DTVProduto, "DTVProdutoALTERA_COMISSAO", "ALTERA_COMISSAO", "", 24);
    auto* altera = DTVProdutoALTERA_COMISSAO->SetPropertiesClass<TcxCheckBoxProperties>();
    altera->SetValueChecked(1);
    altera->SetValueUnchecked(0);
    DTVProdutoCOMISSAO = Coluna(DTVProduto, "DTVProdutoCOMISSAO", "COMISSAO", "Comissão", 70);
    auto* estilos = Make<TcxStyleRepository>(this, QStringLiteral("cxStyleRepository1"));
    cxStyleEditavel = estilos->CreateItem(QStringLiteral("cxStyleEditavel"));
    cxStyleEditavel->SetColor(clTeal);
    cxStyleEditavel->SetTextColor(clWhite);
    cxStyleComissao = estilos->CreateItem(QStringLiteral("cxStyleComissao"));
    cxStyleComissao->SetColor(static_cast<TColor>(0x00C0FFFF));   // light yellow (BGR)
    // Teal marks the columns meant for typing. The colour is fixed, even when the minimum weight
    // is locked by the settings.
    for (TcxGridColumn* c : {static_cast<TcxGridColumn*>(DTVProdutoPESO_MINIMO), static_cast<TcxGridColumn*>(DTVProdutoPRECO_LIBERADO),
                             static_cast<TcxGridColumn*>(DTVProdutoVENDA_LIBERADA)})
        c->Styles()->SetContent(cxStyleEditavel);
    for (TcxGridColumn* c : {static_cast<TcxGridColumn*>(DTVProdutoALTERA_COMISSAO), static_cast<TcxGridColumn*>(DTVProdutoCOMISSAO)})
        c->Styles()->SetContent(cxStyleComissao);

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Incluir1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Incluir1"), QStringLiteral("&Incluir"), scCtrl | VK_INSERT);
    Excluir1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Excluir1"), QStringLiteral("&Excluir"), scCtrl | VK_DELETE);
    ProdutosPadrao1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("ProdutosPadrao1"), QStringLiteral("&Produtos Padrão"), 0);
    // Gives the Executar button the F9 key; both run b_executeClick.
    Execute1 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Execute1"), QStringLiteral("Execute"), VK_F9);
    cxGrid1->SetPopupMenu(PopupMenu1);

    OnCreate = Method(this, &TF_LiberacaoPrecoProduto::FormCreate);
    OnShow = Method(this, &TF_LiberacaoPrecoProduto::FormShow);
    OnKeyUp = Method(this, &TF_LiberacaoPrecoProduto::FormKeyUp);
    NumEdit2->OnExit = Method(this, &TF_LiberacaoPrecoProduto::NumEdit2Exit);
    NumEdit1->OnExit = Method(this, &TF_LiberacaoPrecoProduto::NumEdit1Exit);
    NumEdit3->OnExit = Method(this, &TF_LiberacaoPrecoProduto::NumEdit3Exit);
    NumEdit4->OnExit = Method(this, &TF_LiberacaoPrecoProduto::NumEdit4Exit);
    // One handler serves the four fields and tells them apart by Sender.
    for (TWinControl* e : std::initializer_list<TWinControl*>{NumEdit1, NumEdit2, NumEdit3, NumEdit4})
        e->OnKeyDown = Method(this, &TF_LiberacaoPrecoProduto::NumEditKeyDown);
    AdrockDateTimeEdit2->OnExit = Method(this, &TF_LiberacaoPrecoProduto::AdrockDateTimeEdit2Exit);
    dblEmpresa->OnClick = Method(this, &TF_LiberacaoPrecoProduto::dblEmpresaClick);
    b_execute->OnClick = Method(this, &TF_LiberacaoPrecoProduto::b_executeClick);
    Execute1->OnClick = Method(this, &TF_LiberacaoPrecoProduto::b_executeClick);
    CheckBox1->OnClick = Method(this, &TF_LiberacaoPrecoProduto::CheckBox1Click);
    Q_Produtos->BeforeOpen = Method(this, &TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen);
    Q_Produtos->AfterOpen = Method(this, &TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen);
    Q_Produtos->AfterScroll = Method(this, &TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll);
    Q_Produtos->AfterInsert = Method(this, &TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert);
    Q_Produtos->BeforePost = Method(this, &TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost);
    Q_Produtos->AfterDelete = Method(this, &TF_LiberacaoPrecoProduto::Q_ProdutosAfterDelete);
    B_Adiciona->OnClick = Method(this, &TF_LiberacaoPrecoProduto::B_AdicionaClick);
    Incluir1->OnClick = Method(this, &TF_LiberacaoPrecoProduto::B_AdicionaClick);
    B_Exclui->OnClick = Method(this, &TF_LiberacaoPrecoProduto::B_ExcluiClick);
    Excluir1->OnClick = Method(this, &TF_LiberacaoPrecoProduto::B_ExcluiClick);
    b_produtos->OnClick = Method(this, &TF_LiberacaoPrecoProduto::b_produtosClick);
    ProdutosPadrao1->OnClick = Method(this, &TF_LiberacaoPrecoProduto::b_produtosClick);
    B_Sair->OnClick = Method(this, &TF_LiberacaoPrecoProduto::B_SairClick);
    SpeedButton8->OnClick = Method(this, &TF_LiberacaoPrecoProduto::SpeedButton8Click);
    SpeedButton2->OnClick = Method(this, &TF_LiberacaoPrecoProduto::SpeedButton2Click);
    SpeedButton3->OnClick = Method(this, &TF_LiberacaoPrecoProduto::SpeedButton3Click);
    SpeedButton4->OnClick = Method(this, &TF_LiberacaoPrecoProduto::SpeedButton4Click);
    botao->OnButtonClick = Method(this, &TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick);
    botao->OnValidate = Method(this, &TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesValidate);
    peso->OnValidate = Method(this, &TF_LiberacaoPrecoProduto::DTVProdutoPESO_MINIMOPropertiesValidate);
    DTVProduto->OnKeyDown = Method(this, &TF_LiberacaoPrecoProduto::DTVProdutoKeyDown);
    // These two grid events carry more arguments than the handler takes, so small lambdas pass on
    // just the focused column.
    DTVProduto->OnFocusedItemChanged = [this](TcxCustomGridTableView*, TcxGridColumn*, TcxGridColumn* item) {
        DTVProdutoFocusedItemChanged(item);
    };
    // Moving to another row may leave the column unchanged, so the note in the lower panel is
    // refreshed here too.
    DTVProduto->OnFocusedRecordChanged = [this](TcxCustomGridTableView*, TcxCustomGridRecord, TcxCustomGridRecord, bool) {
        DTVProdutoFocusedItemChanged(DTVProduto->Controller()->FocusedColumn());
    };
    DTVProduto->OnDblClick = Method(this, &TF_LiberacaoPrecoProduto::SpeedButton8Click);
}

TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto() {
    if (F_LiberacaoPrecoProduto == this) F_LiberacaoPrecoProduto = nullptr;
}

// Returns 0 for a null or unset key as well as for the entry of all companies, so 0 means that no
// single company is chosen.
double TF_LiberacaoPrecoProduto::EmpresaEscolhida() const {
    const Variant v = dblEmpresa->KeyValue();
    return VarIsNull(v) || !v.isValid() ? 0 : v.toDouble();
}

// The payment condition is not required, because a table of type 'UN' works with condition 0. The
// company is not tested either; saving and deleting check it themselves.
bool TF_LiberacaoPrecoProduto::Completa() const {
    return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

// Each lookup may fail, whether for want of the application object, the module or a style sheet of
// the right type, and the grid then simply keeps its own style.
void TF_LiberacaoPrecoProduto::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // The library's "Windows Standard" sheet, found by name: this unit sits below the library.
    if (TComponent* dm = Application ? Application->FindComponent(QStringLiteral("DataModule_Library")) : nullptr)
        if (auto* f = dynamic_cast<TcxGridTableViewStyleSheet*>(dm->FindComponent(QStringLiteral("Default"))))
            DTVProduto->Styles()->SetStyleSheet(f);
}

// Dates and company must be set before Reabre, because opening the sheet binds its parameters
// straight from those controls.
void TF_LiberacaoPrecoProduto::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Used here just to preselect the combo box. After that EmpresaEscolhida() reads the box
    // itself, so this member does not follow the user's choice.
    v_codigo_empresa = EmpresaAtual().toDouble();
    // Takes the server's clock, not the workstation's, and drops the time of day: 45000.75 becomes
    // 45000, midnight of the same date. The query compares timestamps, so a leftover time would
    // push the start date past a release that ends that same day.
    const TDateTime hoje = std::floor(DataHoraServidor());
    AdrockDateTimeEdit1->SetDate(hoje);
    AdrockDateTimeEdit2->SetDate(hoje);
    QEmpresa->Close();
    QEmpresa->Open();
    dblEmpresa->SetKeyValue(v_codigo_empresa);
    Reabre();
    Foca(dblEmpresa);
    AbreParametros();
    Panel1->SetCaption(QString());
}

// The setting belongs to a company, so it has to be read again whenever the choice changes.
// Q_ProdutosBeforeOpen sees to that on each opening of the sheet.
void TF_LiberacaoPrecoProduto::AbreParametros() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaEscolhida());
    Q_Parametros->Open();
}

// Parameters are bound in the BeforeOpen event, so the query must really be closed and opened for
// a new header to count. Closing does not save a row being edited; b_executeClick calls PostaLinha
// first for that reason.
void TF_LiberacaoPrecoProduto::Reabre() {
    Q_Produtos->Close();
    Q_Produtos->Open();
}

// Posting runs Q_ProdutosBeforePost and so writes to the database. If the row is refused there,
// Abort raises through this method and also stops the caller: the sheet is not reopened and the
// form is not closed.
void TF_LiberacaoPrecoProduto::PostaLinha() {
    if (Editando(Q_Produtos)) Q_Produtos->Post();
}

// Goes from the typed code to ID_ENTIDADE and on to the client key, then fills in agent and table
// as if the user had left those fields too. The key is set to 0 first, so when the lookup fails
// Completa() stays false and the sheet cannot be edited.
void TF_LiberacaoPrecoProduto::NumEdit2Exit(TObject*) {
    v_codigo_cliente = 0;
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(NumEdit2->Value());
    Q_Entidade->Open();
    const Variant id = F(Q_Entidade, "ID_ENTIDADE")->Value();
    if (!VarIsNull(id)) {
        const Variant c = BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                                          QStringLiteral("ID_ENTIDADE"), id.toString());
        // An entity that exists but is not a client leaves the key at 0.
        if (!VarIsNull(c)) v_codigo_cliente = c.toDouble();
    }
    // Set before the check for an inactive client, so the name is visible beside the message.
    Label5->SetCaption(F(Q_Entidade, "FANTASIA")->AsString());
    if (!VarIsNull(id) && EntidadeAtiva(id.toDouble()) == 0) {
        MessageDlg(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   mtError, mbOKOnly);
        v_codigo_cliente = 0;
        // Ends the chain here: agent and table are not looked up for an inactive client.
        Abort();
    }
    auto r = Consulta(kRepresentantesCliente);
    r->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(v_codigo_cliente);
    r->Open();
    if (r->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!"),
                   mtError, mbOKOnly);
        Abort();
    }
    // With agents 12 and 40 linked, 40 is proposed, because the query sorts in descending order.
    // The handler is called by hand, since the user does not leave the agent field.
    NumEdit1->SetValue(N(r.get(), "CODIGO_ENTIDADE"));
    NumEdit1Exit(NumEdit1);
    // Must follow NumEdit1Exit, which has just set the agent key bound here.
    auto t = Consulta(kTabelasRepresentante);
    t->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(v_codigo_representante);
    t->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaEscolhida());
    t->Open();
    // With no table for the agent the field is emptied, which makes NumEdit3Exit fall back on the
    // client's own table.
    NumEdit3->SetText(t->IsEmpty() ? QString() : F(t.get(), "NUMERO_TABELA")->AsString());
    // For a table that works with conditions this can end in NumEdit4Exit, which runs the sheet.
    // For a 'UN' table nothing runs it yet; the user presses Executar or leaves the final date.
    NumEdit3Exit(NumEdit3);
}

// Same path as for the client, with the agent's key as the goal. Whether the entity is active is
// asked only once it has proved to be an agent. The label comes last, so an inactive agent's name
// is not shown.
void TF_LiberacaoPrecoProduto::NumEdit1Exit(TObject*) {
    v_codigo_representante = 0;
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(NumEdit1->Value());
    Q_Entidade->Open();
    const Variant id = F(Q_Entidade, "ID_ENTIDADE")->Value();
    const Variant r = VarIsNull(id) ? Null()
                                    : BuscaValorCampo(QStringLiteral("KALDO_FIN.REPRESENTANTE"),
                                                      QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"),
                                                      id.toString());
    if (!VarIsNull(r)) {
        v_codigo_representante = r.toDouble();
        if (EntidadeAtiva(id.toDouble()) == 0) {
            MessageDlg(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       mtError, mbOKOnly);
            v_codigo_representante = 0;
            Abort();
        }
    }
    Label2->SetCaption(F(Q_Entidade, "FANTASIA")->AsString());
}

// Finds the table by its number within the chosen company and prepares the condition field to suit
// its price type. If the number is unknown, the typed text is replaced by the client's linked
// table, or emptied when there is none.
void TF_LiberacaoPrecoProduto::NumEdit3Exit(TObject*) {
    v_sequencial_tabela_preco = 0;
    auto t = Consulta(kTabela);
    t->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaEscolhida());
    t->ParamByName(QStringLiteral("NUMERO_TABELA")).SetAsString(NumEdit3->Text().trimmed());
    t->Open();
    if (!t->IsEmpty()) {
        v_sequencial_tabela_preco = N(t.get(), "SEQUENCIAL_TABELA_PRECO");
        Label6->SetCaption(F(t.get(), "DESCRICAO")->AsString());
        // Used in two places later: Q_ProdutosAfterOpen sets up the quantity column by it, and a
        // value of 1 makes a typed quantity reprice the row.
        v_variacao_unidade_vendida = N(t.get(), "VARIACAO_UNIDADE_VENDIDA");
        // Tables of type 'UN' take no payment condition; the others start from the first one
        // allowed to the client's situation.
        if (F(t.get(), "TIPO_PRECO")->AsString() != QLatin1String("UN")) {
            NumEdit4->SetEnabled(true);
            SpeedButton4->SetEnabled(true);
            auto c = Consulta(kCondicaoSituacao);
            c->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(v_codigo_cliente);
            c->Open();
            NumEdit4->SetText(c->IsEmpty() ? QString() : F(c.get(), "CODIGO_CONDICAO_PAGAMENTO")->AsString());
            // Checks the proposed condition against client and table and, if it is accepted, opens
            // the sheet straight away.
            NumEdit4Exit(NumEdit4);
        } else {
            NumEdit4->SetText(QString());
            NumEdit4->SetEnabled(false);
            SpeedButton4->SetEnabled(false);
            // kProdutos reads a release without a condition as 0, so this 0 finds exactly the
            // releases stored with none.
            v_sequencial_condicao_pagamento = 0;
            Label9->SetCaption(QString());
        }
        return;
    }
    auto c = Consulta(kTabelaCliente);
    c->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(v_codigo_cliente);
    c->Open();
    v_sequencial_tabela_preco = c->IsEmpty() ? 0 : N(c.get(), "SEQUENCIAL_TABELA_PRECO");
    NumEdit3->SetText(c->IsEmpty() ? QString() : F(c.get(), "NUMERO_TABELA")->AsString());
    Label6->SetCaption(c->IsEmpty() ? QString() : F(c.get(), "DESCRICAO")->AsString());
}

// An empty code means condition 0, without a message or a reopening. An unknown code warns and
// returns the focus. A known one still has to be allowed for the client and table before it runs
// the sheet.
void TF_LiberacaoPrecoProduto::NumEdit4Exit(TObject*) {
    v_sequencial_condicao_pagamento = 0;
    const QString codigo = NumEdit4->Text().trimmed();
    if (codigo.isEmpty()) return;
    auto c = Consulta(kCondicao);
    c->ParamByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).SetAsString(codigo);
    c->Open();
    if (c->IsEmpty()) {
        MessageBox(QStringLiteral("Condição não informada ou não cadastrada!"), QStringLiteral("Atenção"), MB_ICONWARNING);
        Foca(NumEdit4);
        return;
    }
    v_sequencial_condicao_pagamento = N(c.get(), "SEQUENCIAL_CONDICAO_PAGAMENTO");
    if (CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        Label9->SetCaption(F(c.get(), "DESCRICAO")->AsString());
        // Goes through the button, so a pending row is posted before the sheet is read again.
        b_execute->Click();
        return;
    }
    MessageDlg(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), mtWarning,
               mbOKOnly);
    // With the table key at 0 Completa() is false, so the sheet opens disabled until the table
    // field has been resolved again.
    v_sequencial_tabela_preco = 0;
    Foca(NumEdit4);
    Label9->SetCaption(QString());
}

void TF_LiberacaoPrecoProduto::NumEditKeyDown(TObject* Sender, Word& Key, TShiftState) {
    // F3 opens the search of the field in focus. Mind the pairs: NumEdit1 is the agent and belongs
    // to SpeedButton2, NumEdit2 is the client and belongs to SpeedButton8.
    if (Key != VK_F3) return;
    if (Sender == NumEdit1) SpeedButton2->Click();
    else if (Sender == NumEdit2) SpeedButton8->Click();
    else if (Sender == NumEdit3) SpeedButton3->Click();
    else if (Sender == NumEdit4) SpeedButton4->Click();
}

// The final date closes the period, so leaving it reads the sheet for the new dates.
void TF_LiberacaoPrecoProduto::AdrockDateTimeEdit2Exit(TObject*) { b_execute->Click(); }

// Prices and releases depend on the company, so the sheet is read again at once.
void TF_LiberacaoPrecoProduto::dblEmpresaClick(TObject*) { b_execute->Click(); }

// Posting comes first because the reopening would lose the row being typed. If the row is refused,
// the old sheet stays as it is.
void TF_LiberacaoPrecoProduto::b_executeClick(TObject*) {
    PostaLinha();
    Reabre();
}

// The minimum weight can be typed while Rede is off and the company's setting is 1. This needs
// Q_Parametros open; Q_ProdutosAfterOpen works out the rule again, there also allowing for the
// table's own setting.
void TF_LiberacaoPrecoProduto::CheckBox1Click(TObject*) {
    DTVProdutoPESO_MINIMO->Options()->SetEditing(!CheckBox1->Checked() &&
                                                 N(Q_Parametros, "LIBERAR_PRECO_ACORDO_QTDE_NEG") == 1);
}

// Binds the header as it stands at this moment. The names match those in kProdutos, where each one
// occurs several times but is bound once.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(TDataSet*) {
    auto p = [this](const char* nome, double v) { Q_Produtos->ParamByName(QString::fromLatin1(nome)).SetAsFloat(v); };
    p("empresa", EmpresaEscolhida());
    p("representante", v_codigo_representante);
    p("cliente", v_codigo_cliente);
    p("tabela_preco", v_sequencial_tabela_preco);
    p("condicao_pagamento", v_sequencial_condicao_pagamento);
    Q_Produtos->ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    Q_Produtos->ParamByName(QStringLiteral("data_vencimento_final")).SetAsDateTime(AdrockDateTimeEdit2->Date());
    // Read before the sheet finishes opening, so that Q_ProdutosAfterOpen finds the setting of the
    // company now chosen.
    AbreParametros();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(TDataSet*) {
    const bool completa = Completa();
    B_Adiciona->SetEnabled(completa);
    cxGrid1->SetEnabled(completa);
    // Rows of the standard list cannot be deleted here; they leave through the standard products
    // window. The emptiness test comes before PADRAO because an empty sheet has no row to read it
    // from.
    B_Exclui->SetEnabled(completa && !Q_Produtos->IsEmpty() && N(Q_Produtos, "PADRAO") != 1);
    // Formats belong to the field objects, which exist once the query is open, so they are set on
    // each opening and not in the constructor.
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"}) Formato(Q_Produtos, c, QStringLiteral(",0.00"));
    Formato(Q_Produtos, "PESO_MINIMO_LIBERACAO", QStringLiteral(",0.000"));
    const bool acordo = N(Q_Parametros, "LIBERAR_PRECO_ACORDO_QTDE_NEG") == 1;
    // Two separate grounds for editing: the company's setting with Rede off, or a table whose
    // v_variacao_unidade_vendida is not 0. The second holds even with Rede on.
    DTVProdutoPESO_MINIMO->Options()->SetEditing((!CheckBox1->Checked() && acordo) || v_variacao_unidade_vendida != 0);
    // A value of 1 turns the column into an expected quantity without decimals, overriding the
    // three-decimal format set above. The other branch puts the weight caption back, since a table
    // opened earlier may have changed it.
    if (v_variacao_unidade_vendida == 1) {
        DTVProdutoPESO_MINIMO->SetCaption(QStringLiteral("Qtde Prevista"));
        Formato(Q_Produtos, "PESO_MINIMO_LIBERACAO", QStringLiteral(",0"));
    } else if (!CheckBox1->Checked() && acordo) {
        DTVProdutoPESO_MINIMO->SetCaption(QStringLiteral("Peso Mínimo"));
        Formato(Q_Produtos, "PESO_MINIMO_LIBERACAO", QStringLiteral(",0.000"));
    }
}

// The delete button follows the cursor, because standard and other products are mixed on the
// sheet.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(TDataSet*) {
    B_Exclui->SetEnabled(N(Q_Produtos, "PADRAO") != 1 && Completa());
}

// A new row is not a standard one, so it may be deleted. The two flags start at 0 so that the
// check boxes show a definite state and the save sends a number.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(TDataSet*) {
    F(Q_Produtos, "PADRAO")->SetAsFloat(0);
    F(Q_Produtos, "ALTERA_COMISSAO")->SetAsFloat(0);
    F(Q_Produtos, "VENDA_LIBERADA")->SetAsFloat(0);
}

// Expects the row in edit or insert state with the typed code already in CODIGO_PRODUTO, and fills
// in the rest of the product from it.
void TF_LiberacaoPrecoProduto::BuscaProdutoPlanilha() {
    auto q = Consulta(kProduto);
    q->ParamByName(QStringLiteral("tabela_preco")).SetAsFloat(v_sequencial_tabela_preco);
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(EmpresaEscolhida());
    q->ParamByName(QStringLiteral("cliente")).SetAsFloat(v_codigo_cliente);
    q->ParamByName(QStringLiteral("condicao_pagamento")).SetAsFloat(v_sequencial_condicao_pagamento);
    q->ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    q->ParamByName(QStringLiteral("codigo_produto")).SetAsString(F(Q_Produtos, "CODIGO_PRODUTO")->AsString());
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Produto não encontrado!"), mtError, mbOKOnly);
        // The blank code is what discards the row: Post runs Q_ProdutosBeforePost, which sees it
        // empty, cancels the row and aborts.
        F(Q_Produtos, "CODIGO_PRODUTO")->Clear();
        Q_Produtos->Post();   // a row without product is discarded
        return;
    }
    F(Q_Produtos, "SEQUENCIAL_PRODUTO")->SetValue(F(q.get(), "SEQUENCIAL_PRODUTO")->Value());
    F(Q_Produtos, "DESCRICAO")->SetValue(F(q.get(), "DESCRICAO")->Value());
    F(Q_Produtos, "PRECO_ANTERIOR")->SetAsFloat(N(q.get(), "PRECO"));
    // Changing the product drops the price and commission given to the earlier one. A row released
    // at 9.50 goes back to 0, which counts as no release until a new price is typed.
    F(Q_Produtos, "PRECO_LIBERADO")->SetAsFloat(0);
    F(Q_Produtos, "COMISSAO")->SetAsFloat(0);
    F(Q_Produtos, "ALTERA_COMISSAO")->SetAsFloat(0);
}

// Validation comes before the grid has stored the text, so the code is put into the field by hand
// for BuscaProdutoPlanilha to read.
void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesValidate(TObject*, Variant& DisplayValue, QString&, bool&) {
    if (!Editando(Q_Produtos)) return;
    F(Q_Produtos, "CODIGO_PRODUTO")->SetValue(DisplayValue);
    BuscaProdutoPlanilha();
}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(TObject*, int) {
    const Variant v = Escolha(F_PesquisaGlobal5, QString::fromUtf8(kPesquisaProduto), {}, 1, 2, 1);
    if (VarIsNull(v) || !v.isValid()) return;
    // The button can be pressed while the row is merely being viewed, and a field can be written
    // only in edit or insert state.
    if (!Editando(Q_Produtos)) Q_Produtos->Edit();
    F(Q_Produtos, "CODIGO_PRODUTO")->SetValue(v);
    BuscaProdutoPlanilha();
}

// Applies to tables whose price varies with the quantity sold: the typed quantity looks up the
// table price again. For other tables the value is left to the grid.
void TF_LiberacaoPrecoProduto::DTVProdutoPESO_MINIMOPropertiesValidate(TObject*, Variant& DisplayValue, QString&, bool&) {
    if (v_variacao_unidade_vendida != 1 || !Editando(Q_Produtos)) return;
    bool ok = false;
    // Reads the Brazilian number format: "1.234,5" loses its point to give "1234,5" and then
    // becomes "1234.5". The order matters, for turning the comma into a point first would have
    // both removed and give 12345.
    double q = DisplayValue.toString().replace(QLatin1Char('.'), QString()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Text that is not a number counts as quantity 0, and the price is still looked up.
    if (!ok) q = 0;
    const TPrecoTabela p = PrecoTabela(v_sequencial_tabela_preco, N(Q_Produtos, "SEQUENCIAL_PRODUTO"),
                                       v_sequencial_condicao_pagamento, q);
    // Without a price for this quantity, the handler writes neither price nor quantity.
    if (!p.found) return;
    F(Q_Produtos, "PRECO_ANTERIOR")->SetAsFloat(p.PRECO);
    F(Q_Produtos, "PESO_MINIMO_LIBERACAO")->SetAsFloat(q);
}

// The gate in front of each save. The checks run in order, and Abort stops the post, leaving the
// row open for correction except when it was cancelled. The write happens here, before the dataset
// accepts the row, so a database error also keeps the row from being posted.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(TDataSet*) {
    if (F(Q_Produtos, "CODIGO_PRODUTO")->AsString().trimmed().isEmpty()) {
        // Cancel throws the unfinished row away; Abort then stops the post that is still under
        // way.
        Q_Produtos->Cancel();
        Abort();
    }
    // A released price of 0 means no release, so a commission must not stay behind on the row.
    if (N(Q_Produtos, "PRECO_LIBERADO") == 0) {
        F(Q_Produtos, "COMISSAO")->SetAsFloat(0);
        F(Q_Produtos, "ALTERA_COMISSAO")->SetAsFloat(0);
    }
    // Prices, writes and deletes follow the company chosen; "<Todas>" names none.
    if (EmpresaEscolhida() == 0) {
        MessageDlg(kSemEmpresa, mtWarning, mbOKOnly);
        Abort();
    }
    // Asked again here because client or table may have changed since the condition was entered.
    // Condition 0 is let through, since it belongs to tables that take none.
    if (v_sequencial_condicao_pagamento != 0 &&
        !CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        MessageDlg(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"),
                   mtWarning, mbOKOnly);
        Abort();
    }
    double foraAlcada = 0;
    switch (DecideFaixaLiberacao(Q_PermissaoUsuario, N(Q_Produtos, "PRECO_ANTERIOR"), N(Q_Produtos, "PRECO_LIBERADO"), true)) {
    // Abort raises an exception, so this case does not run on into the next one. A price out of
    // range that is still accepted goes on with the flag at 1, and one within range with 0.
    case TFaixaLiberacao::Recusada: Abort();
    case TFaixaLiberacao::ForaFaixa: foraAlcada = 1; break;
    default: break;
    }
    Atualiza(foraAlcada);
}

// Sends the current row with the current header. It relies on the checks of Q_ProdutosBeforePost
// and should not be called without them.
void TF_LiberacaoPrecoProduto::Atualiza(double foraAlcada) {
    auto p = [this](const char* nome, double v) { Q_Atualiza->ParamByName(QString::fromLatin1(nome)).SetAsFloat(v); };
    // A new number is drawn on each save, before it is known whether the database will insert a
    // release or change existing ones, so gaps in the sequence are normal.
    p("id_liberacao_preco", ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_LIBERACAO_PRECO")));
    p("cliente", v_codigo_cliente);
    p("empresa", EmpresaEscolhida());
    p("representante", v_codigo_representante);
    p("tabela_preco", v_sequencial_tabela_preco);
    p("condicao_pagamento", v_sequencial_condicao_pagamento);
    // Each name serves both as a field of kProdutos and as a parameter of kAtualiza; renaming a
    // column in one means renaming it in the other.
    for (const char* c : {"sequencial_produto", "preco_anterior", "preco_liberado", "peso_minimo_liberacao", "comissao",
                          "altera_comissao", "venda_liberada"})
        p(c, N(Q_Produtos, c));
    Q_Atualiza->ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    Q_Atualiza->ParamByName(QStringLiteral("data_vencimento_final")).SetAsDateTime(AdrockDateTimeEdit2->Date());
    p("rede", CheckBox1->Checked() ? 1 : 0);
    p("liberado_preco_fora_alcada", foraAlcada);
    Q_Atualiza->ExecSQL();
    // The block's COMMIT, also when it wrote nothing.
    Q_Atualiza->Database()->CommitPoint();
}

// Nothing to do: B_ExcluiClick deletes through kExclui and reopens the sheet instead of deleting
// from the dataset.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterDelete(TDataSet*) {}

void TF_LiberacaoPrecoProduto::B_AdicionaClick(TObject*) {
    // A pending row that is refused aborts here, so no new row is opened on top of it.
    PostaLinha();
    Q_Produtos->Append();
    Foca(cxGrid1);
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // A row being inserted was never written: cancelling it is the whole
    // delete, the cursor then standing on a stored row of another product.
    if (Q_Produtos->State() == dsInsert) {
        Q_Produtos->Cancel();
        return;
    }
    // The pending edit is settled first. If its checks refuse it, the deletion does not take place
    // either.
    if (Q_Produtos->State() == dsEdit) Q_Produtos->Post();
    // Needed in its own right: a row that was only being viewed has not been through the company
    // check of Q_ProdutosBeforePost.
    if (EmpresaEscolhida() == 0) {
        MessageDlg(kSemEmpresa, mtWarning, mbOKOnly);
        Abort();
    }
    auto q = Consulta(kExclui);
    auto p = [&q](const char* nome, double v) { q->ParamByName(QString::fromLatin1(nome)).SetAsFloat(v); };
    p("sequencial_produto", N(Q_Produtos, "SEQUENCIAL_PRODUTO"));
    p("empresa", EmpresaEscolhida());
    p("cliente", v_codigo_cliente);
    p("representante", v_codigo_representante);
    p("tabela_preco", v_sequencial_tabela_preco);
    p("condicao_pagamento", v_sequencial_condicao_pagamento);
    q->ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    q->ParamByName(QStringLiteral("data_vencimento_final")).SetAsDateTime(AdrockDateTimeEdit2->Date());
    q->ExecSQL();
    // Reads the rows back from the database, as the deletion bypassed the dataset and its copy
    // would still show the product.
    Reabre();
}

void TF_LiberacaoPrecoProduto::b_produtosClick(TObject*) {
    F_LiberacaoPrecoProdutoPadrao = CreateForm<TF_LiberacaoPrecoProdutoPadrao>(this);
    // Frees the window however the function ends, even when ShowModal or Reabre raises. The global
    // is cleared before Free, so it never points to a window already destroyed.
    struct Solta {
        ~Solta() {
            TF_LiberacaoPrecoProdutoPadrao* p = F_LiberacaoPrecoProdutoPadrao;
            F_LiberacaoPrecoProdutoPadrao = nullptr;
            if (p) p->Free();
        }
    } solta;
    F_LiberacaoPrecoProdutoPadrao->ShowModal();
    // The standard list feeds kProdutos, so products added or removed in the window show up at
    // once.
    Reabre();
}

void TF_LiberacaoPrecoProduto::B_SairClick(TObject* Sender) {
    // Saves the row still open; if it is refused, Abort stops here and the base class does not get
    // to close the form.
    PostaLinha();
    TF_Single_Form5::B_SairClick(Sender);
}

// Common path of the four header searches. The chosen value goes into the field, and saida, the
// exit handler of that field, runs at once, so key, label and dependent fields are updated without
// waiting for the user to leave it.
void TF_LiberacaoPrecoProduto::Pesquisa(TWinControl* edit, const QString& sql,
                                        const std::vector<std::pair<QString, double>>& parametros, int resultado,
                                        int campoPadrao, int operador, void (TF_LiberacaoPrecoProduto::*saida)(TObject*)) {
    Foca(edit);
    const Variant v = Escolha(F_PesquisaGlobal5, sql, parametros, resultado, campoPadrao, operador);
    // Leaving the dialog without a choice keeps the field and its key unchanged.
    if (VarIsNull(v) || !v.isValid()) return;
    if (auto* n = dynamic_cast<TNumEdit*>(edit)) n->SetValue(v.toDouble());
    else if (auto* e = dynamic_cast<TEdit*>(edit)) e->SetText(v.toString());
    (this->*saida)(edit);
}

void TF_LiberacaoPrecoProduto::SpeedButton8Click(TObject*) {
    Pesquisa(NumEdit2, QString::fromUtf8(kPesquisaCliente), {}, 1, 2, 3, &TF_LiberacaoPrecoProduto::NumEdit2Exit);
}

// Passes the client key on to the search, which lists the agents linked to that client.
void TF_LiberacaoPrecoProduto::SpeedButton2Click(TObject*) {
    Pesquisa(NumEdit1, QString::fromUtf8(kPesquisaRepresentante), {{QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente}}, 1,
             2, 3, &TF_LiberacaoPrecoProduto::NumEdit1Exit);
}

void TF_LiberacaoPrecoProduto::SpeedButton3Click(TObject*) {
    Pesquisa(NumEdit3, QString::fromUtf8(kPesquisaTabela),
             {{QStringLiteral("CODIGO_REPRESENTANTE"), v_codigo_representante},
              {QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida()}},
             1, 1, 3, &TF_LiberacaoPrecoProduto::NumEdit3Exit);
}

// Asks for result 2 because kPesquisaCondicao returns the description first and the code second.
void TF_LiberacaoPrecoProduto::SpeedButton4Click(TObject*) {
    Pesquisa(NumEdit4, QString::fromUtf8(kPesquisaCondicao),
             {{QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente},
              {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), v_sequencial_tabela_preco}},
             2, 1, 3, &TF_LiberacaoPrecoProduto::NumEdit4Exit);
}

// Gives the code column the same F3 search as the header fields. The handler ignores both
// arguments, so the view and 0 merely fill the places.
void TF_LiberacaoPrecoProduto::DTVProdutoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && DTVProduto->Controller()->FocusedColumn() == DTVProdutoCODIGO_PRODUTO)
        DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(DTVProduto, 0);
}

// Explains the column that overrides a blocked sale while it has the focus, and empties the panel
// on leaving it.
void TF_LiberacaoPrecoProduto::DTVProdutoFocusedItemChanged(TcxGridColumn* AFocusedItem) {
    Panel1->SetCaption(AFocusedItem == DTVProdutoVENDA_LIBERADA
                           ? QStringLiteral("* Forçar Venda Liberada: A Venda para o produto ficará liberada "
                                            "independentemente de estar bloqueada na tabela de preço")
                           : QString());
}

// Lets rows be typed one after another: Tab or Enter on the commission, the last column, posts the
// new row and starts the next at the product code. Rows already stored are in another state and
// are left alone.
void TF_LiberacaoPrecoProduto::FormKeyUp(TObject*, Word& Key, TShiftState) {
    if ((Key != VK_TAB && Key != VK_RETURN) || DTVProduto->Controller()->FocusedColumn() != DTVProdutoCOMISSAO ||
        Q_Produtos->State() != dsInsert)
        return;
    // If the row is refused, Abort skips the two lines below and the user stays on it.
    Q_Produtos->Post();
    Q_Produtos->Append();
    DTVProduto->Controller()->SetFocusedColumn(DTVProdutoCODIGO_PRODUTO);
}

// A plain list with two buttons. The grid is read-only, and changes go through separate statements
// followed by a reopening.
TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_LiberacaoPrecoProdutoPadrao"));
    SetCaption(QStringLiteral("Produtos Padrão"));
    SetClientWidth(520);
    SetClientHeight(360);
    Q_ProdutosPadrao = Componente(this, "Q_ProdutosPadrao", kProdutosPadrao);
    DS_ProdutosPadrao = Make<TDataSource>(this, QStringLiteral("DS_ProdutosPadrao"));
    DS_ProdutosPadrao->SetDataSet(Q_ProdutosPadrao);
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"), {8, 49, 416, 303});
    DBGrid1->SetDataSource(DS_ProdutosPadrao);
    DBGrid1->SetReadOnly(true);
    for (const auto& [campo, titulo, largura] : {std::tuple{"CODIGO_PRODUTO", "Produto", 80}, std::tuple{"DESCRICAO", "Descrição", 300}}) {
        TColumn* c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    B_Adiciona = Make<TSpeedButton>(this, this, QStringLiteral("B_Adiciona"), {432, 49, 80, 25});
    B_Adiciona->SetCaption(QStringLiteral("&Incluir"));
    B_Exclui = Make<TSpeedButton>(this, this, QStringLiteral("B_Exclui"), {432, 79, 80, 25});
    B_Exclui->SetCaption(QStringLiteral("&Excluir"));
    OnShow = Method(this, &TF_LiberacaoPrecoProdutoPadrao::FormShow);
    B_Adiciona->OnClick = Method(this, &TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick);
    B_Exclui->OnClick = Method(this, &TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick);
}

TF_LiberacaoPrecoProdutoPadrao::~TF_LiberacaoPrecoProdutoPadrao() {
    if (F_LiberacaoPrecoProdutoPadrao == this) F_LiberacaoPrecoProdutoPadrao = nullptr;
}

// Reads the list on showing, so the window begins with what the database holds now.
void TF_LiberacaoPrecoProdutoPadrao::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

// Adds the chosen product by its code. The search already hides products on the list, and a
// cancelled search changes nothing.
void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TObject*) {
    const Variant v = Escolha(F_PesquisaGlobal5, QString::fromUtf8(kPesquisaProduto), {}, 1, 2, 1);
    if (VarIsNull(v) || !v.isValid()) return;
    auto q = Consulta(kAdicionaPadrao);
    q->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(v.toString());
    q->ExecSQL();
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TObject*) {
    // Without a row there is no product key to delete by, so the question is not even asked.
    if (Q_ProdutosPadrao->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    auto q = Consulta(kExcluiPadrao);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(Q_ProdutosPadrao, "SEQUENCIAL_PRODUTO"));
    q->ExecSQL();
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

} // namespace kaldo
