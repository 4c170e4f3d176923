/*
 * Shows the price releases of one company in a grid and checks a release before it is posted. The
 * company combo, the show event and the search button lead to the same refresh, which first
 * settles the row of Q_Empresa and then reopens MainTable for it. New, change, delete and a double
 * click hand MainTable to the detail form, which works on the same data source. The before-post
 * event turns down inactive parties and missing values, then weighs the discount against the
 * user's bands. Price, condition and band decisions are free functions that need no form, so they
 * can be used without this window.
 */
#include "orders/price_release/U_LiberacaoPreco.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "orders/price_release/U_LiberacaoPrecoDetalhe.h"
#include "orders/price_release/U_LiberacaoPrecoProduto.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

TF_LiberacaoPreco* F_LiberacaoPreco = nullptr;

namespace {

// The joined select is wrapped in X so that the outer level can sort by the quoted aliases. Those
// aliases are also the field names used in the code and the parameter names in the write
// statements, so renaming one means changing it in all these places. The left join keeps releases
// without a payment condition. A null VENDA_LIBERADA reads as 1, and the key breaks ties between
// releases of the same date.
constexpr const char* kMainTable = R"(SELECT /*PRG#295*/ * FROM(
SELECT L.CODIGO_CLIENTE, L.SEQUENCIAL_PRODUTO, L.CODIGO_REPRESENTANTE, L.ID_LIBERACAO_PRECO, L.CODIGO_EMPRESA,
       L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO, L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO,
       L.PRECO_CUSTO_ANTERIOR, L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO, L.LIBERADO_PRECO_FORA_ALCADA,
       L.PESO_MINIMO_LIBERACAO, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO,
       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE, EC.FANTASIA "Cliente",
       EC.NOME RAZAO_SOCIAL_CLIENTE,
       P.CODIGO_PRODUTO, P.DESCRICAO "Produto",
       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.NOME RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA "Representante",
       L.DATA_VENCIMENTO "Data", L.PRECO_ANTERIOR "Preço Anterior", L.PRECO_LIBERADO "Preço Liberado",
       L.USUARIO "Usuário Liberação",
       T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Tabela Preço",
       COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO "Condição Pagamento",
       COALESCE(L.VENDA_LIBERADA, 1) VENDA_LIBERADA
  FROM KALDO_VEN.LIBERACAO_PRECO L
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
  JOIN KALDO_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KALDO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Data" DESC, ID_LIBERACAO_PRECO DESC)";

// A release lets a product sell below its table price: the database checks
// the user's bands and permission and writes it (users write no release).
constexpr const char* kInsert = R"(SELECT /*PRG#295*/ KALDO_VEN.INSERE_LIBERACAO_PRECO(
   :ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO,
   :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :"Preço Anterior", :"Preço Liberado", :"Data", :COMISSAO,
   :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA,
   :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO))";

// The OLD_ prefix binds the key as it was before the edit. Client, product, table, condition, date
// and previous price are not among the parameters, so this statement does not carry a change to
// them.
constexpr const char* kModify = R"(SELECT /*PRG#295*/ KALDO_VEN.ALTERA_LIBERACAO_PRECO(:OLD_ID_LIBERACAO_PRECO,
   :"Preço Liberado", :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :ALTERA_COMISSAO, :COMISSAO, :VENDA_LIBERADA,
   :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE))";

constexpr const char* kDelete = R"(SELECT /*PRG#295*/ KALDO_VEN.EXCLUI_LIBERACAO_PRECO(:OLD_ID_LIBERACAO_PRECO))";

// Sorting by column 2 sorts by the built label, whose zero-padded code comes first: code 7 reads
// "( 07) ..." and so comes before code 12. The first row is the company that FormCreate starts
// with.
constexpr const char* kEmpresa = R"(SELECT CODIGO_EMPRESA, concat('(', TO_CHAR(CODIGO_EMPRESA, '09'), ') ', RAZAO_SOCIAL) RAZAO_SOCIAL
  FROM KALDO_FIS.EMPRESA
 WHERE KALDO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2)";

// A value of 1 makes kTabelaPorNumero accept just the tables of the selected company. A null flag
// reads as 0, which lifts that restriction.
constexpr const char* kParametros = R"(SELECT COALESCE(P.TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA
  FROM KALDO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// No employee row reads as 0.
constexpr const char* kPermissaoUsuario = R"(SELECT COALESCE(MAX(F.PERMITE_PREC_FORA_FX_LIBERACAO), 0) PERMITE_PREC_FORA_FX_LIBERACAO
  FROM KALDO_RH.FUNCIONARIO F
 WHERE F.USERNAME = TRIM(upper(session_user)))";

// Bands tied on their minimum keep their key's order.
constexpr const char* kFaixas = R"(SELECT L.PERCENTUAL_MINIMO, L.PERCENTUAL_MAXIMO, L.TIPO_FAIXA
  FROM KALDO_VEN.FAIXA_LIBERACAO_PRECO L
  JOIN KALDO_VEN.FAIXA_LIBERACAO_PRECO_USER U ON U.ID_FAIXA_LIBERACAO_PRECO = L.ID_FAIXA_LIBERACAO_PRECO
 WHERE TRIM(U.USUARIO) = TRIM(upper(session_user))
 ORDER BY PERCENTUAL_MINIMO, L.ID_FAIXA_LIBERACAO_PRECO)";

// One row for each band type, stretched from its lowest minimum to its highest maximum. Gaps
// vanish: bands 0 to 5 and 10 to 15 become 0 to 15, so a discount of 7 fits here but fits neither
// band in kFaixas.
constexpr const char* kFaixasAgrupadas = R"(SELECT MIN(L.PERCENTUAL_MINIMO) PERCENTUAL_MINIMO,
       MAX(L.PERCENTUAL_MAXIMO) PERCENTUAL_MAXIMO, L.TIPO_FAIXA
  FROM KALDO_VEN.FAIXA_LIBERACAO_PRECO L
  JOIN KALDO_VEN.FAIXA_LIBERACAO_PRECO_USER U ON U.ID_FAIXA_LIBERACAO_PRECO = L.ID_FAIXA_LIBERACAO_PRECO
 WHERE TRIM(U.USUARIO) = TRIM(upper(session_user))
 GROUP BY L.TIPO_FAIXA
 ORDER BY 1, L.TIPO_FAIXA)";

// The newest release of the company on a table that is not cancelled.
constexpr const char* kUltimaLiberacao = R"(SELECT /*PRG#295*/ L.CODIGO_REPRESENTANTE, L.CODIGO_CLIENTE,
       L.SEQUENCIAL_TABELA_PRECO, L.SEQUENCIAL_CONDICAO_PAGAMENTO,
       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.FANTASIA "Representante",
       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.FANTASIA "Cliente",
       T.NUMERO_TABELA "Número Tabela", T.DESCRICAO "Tabela Preço",
       CP.DESCRICAO "Condição Pagamento", CP.CODIGO_CONDICAO_PAGAMENTO
  FROM KALDO_VEN.LIBERACAO_PRECO L
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
  JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
  JOIN KALDO_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KALDO_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.CANCELADO <> 1
 ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC
 LIMIT 1)";

// The table price P: the band of :UNIDADE for a quantity-priced table, then
// the condition's surcharge and discount.
constexpr const char* kPrecoTabela = R"(SELECT /*PRG#295*/
       X.PRECO
       + CASE WHEN COALESCE(TC.ACRESCIMO, 0) = 0 THEN 0
              ELSE round(X.PRECO * TC.ACRESCIMO / 100, CAST(COALESCE(TC.PRECISAO, 0) AS integer)) END
       - CASE WHEN COALESCE(TC.LIMITE_DESCONTO, 0) = 0 THEN 0
              ELSE round(X.PRECO * TC.LIMITE_DESCONTO / 100, CAST(COALESCE(TC.PRECISAO, 0) AS integer)) END PRECO,
       X.PRECO_CUSTO, X.VENDA_LIBERADA
  FROM (SELECT V.SEQUENCIAL_TABELA_PRECO,
               CASE WHEN COALESCE(V.VARIACAO_UNIDADE_VENDIDA, 0) = 1 THEN
                      CASE WHEN COALESCE(V.PERMITE_DESCONTO, 0) = 1 THEN V.PRECO - V.PRECO * V.DESCONTO / 100
                           ELSE V.PRECO END
                      + COALESCE(CASE WHEN CAST(:UNIDADE AS numeric) <= V.FAIXA1 OR V.FAIXA2 IS NULL THEN V.VLR_DESCONTO_FAIXA
                                      WHEN CAST(:UNIDADE AS numeric) <= V.FAIXA2 OR V.FAIXA3 IS NULL THEN V.VLR_DESCONTO_FAIXA2
                                      WHEN CAST(:UNIDADE AS numeric) <= V.FAIXA3 OR V.FAIXA4 IS NULL THEN V.VLR_DESCONTO_FAIXA3
                                      WHEN CAST(:UNIDADE AS numeric) <= V.FAIXA4 OR V.FAIXA5 IS NULL THEN V.VLR_DESCONTO_FAIXA4
                                      WHEN CAST(:UNIDADE AS numeric) <= V.FAIXA5 OR V.FAIXA6 IS NULL THEN V.VLR_DESCONTO_FAIXA5
                                      ELSE V.VLR_DESCONTO_FAIXA6 END, 0)
                    ELSE COALESCE(V.PRECO, 0) END PRECO,
               COALESCE(V.PRECO_CUSTO, 0) PRECO_CUSTO, V.VENDA_LIBERADA
          FROM KALDO_VEN.V_TABELA_PRECO_VARIACAO V
         WHERE V.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
           AND V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) X
  LEFT JOIN KALDO_VEN.TABELA_PRECO_CONDICAO TC
    ON TC.SEQUENCIAL_TABELA_PRECO = X.SEQUENCIAL_TABELA_PRECO
   AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric))";

// Rules S and T for one condition.
constexpr const char* kCondicaoPermitida = R"(SELECT /*PRG#295*/ COUNT(1) QTDE
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_FIN.CONDICAO_SITUACAO S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KALDO_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric)
 WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)
   AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric)
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KALDO_VEN.TABELA_PRECO_CONDICAO TC
                                              WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PRECO IP
                                              WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                                AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO))))";

// Numbers are compared as text, so "012" does not find a table numbered 12. With DESCENTRALIZADA
// at 1 the table must belong to the company; with another value the company is not looked at. If
// several tables share a number, the lowest key comes first, and that is the row the caller reads.
constexpr const char* kTabelaPorNumero = R"(SELECT /*PRG#295*/ T.SEQUENCIAL_TABELA_PRECO, T.TIPO_PRECO,
       COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA
  FROM KALDO_VEN.TABELA_PRECO T
 WHERE CAST(T.NUMERO_TABELA AS varchar) = CAST(:NUMERO_TABELA AS varchar)
   AND (CAST(:DESCENTRALIZADA AS numeric) <> 1 OR T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";

// For a lookup within one method: the query is freed when the caller's scope ends, also when an
// exception leaves it. Parameters must be set before Open, and no field pointer may be kept beyond
// that scope.
std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// Unlike Consulta, this query belongs to dono and lives as long as it does, so callers must not
// delete it.
TQuery* Componente(TComponent* dono, const QString& nome, const char* sql) {
    auto* q = Make<TQuery>(dono, nome);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

TField* F(TDataSet* ds, const QString& nome) { return ds->FieldByName(nome); }
double N(TDataSet* ds, const QString& nome) { return ds->FieldByName(nome)->AsFloat(); }
// Null and invalid values become 0, which lets callers treat a lookup that found nothing as key 0.
double ComoNumero(const Variant& v) { return VarIsNull(v) || !v.isValid() ? 0.0 : v.toDouble(); }

void Formato(TDataSet* ds, const QString& campo, const QString& mascara) {
    // FindField gives null for an absent field and the cast gives null for one that is not
    // numeric, so both cases are skipped without an error.
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(campo))) f->SetDisplayFormat(mascara);
}

// Through the form, which holds the focus for a window not shown yet.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    if (TForm* f = c->ParentForm()) f->SetActiveControl(c);
}

// Abort raises the silent exception, so control never comes back to the caller. Inside a
// before-post event this cancels the post and leaves the record in edit, with no second message.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, mbOKOnly);
    Abort();
}

} // namespace

// Reads the table price of a product with the surcharge and discount of the condition. Both
// percentages apply to the same base and do not compound: a price of 100 with surcharge 5 and
// discount 2 gives 100 + 5 - 2 = 103. For a quantity-priced table, unidade picks the band value
// that is added first: with limits 10 and 50, a quantity of 30 takes the second value. Without a
// matching condition row the base price stands.
TPrecoTabela PrecoTabela(double tabela, double produto, double condicao, double unidade) {
    auto q = Consulta(kPrecoTabela);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(tabela);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(produto);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(condicao);
    q->ParamByName(QStringLiteral("UNIDADE")).SetAsFloat(unidade);
    q->Open();
    TPrecoTabela p;
    // No row means the product is not in the table; found then keeps its default, and callers must
    // test it before using the prices.
    if (q->IsEmpty()) return p;
    p.found = true;
    p.PRECO = N(q.get(), QStringLiteral("PRECO"));
    p.PRECO_CUSTO = N(q.get(), QStringLiteral("PRECO_CUSTO"));
    // Taken as a raw value because the query does not replace a null here, as it does for the cost
    // price. AsFloat would hide the difference between null and 0.
    p.VENDA_LIBERADA = F(q.get(), QStringLiteral("VENDA_LIBERADA"))->Value();
    return p;
}

// The condition must be listed for the client's situation and also suit the table type: UN accepts
// it as it is, CA needs a row for it in TABELA_PRECO_CONDICAO, and CO needs an ITEM_PRECO row.
// Another type gives false.
bool CondicaoPermitida(double cliente, double tabela, double condicao) {
    auto q = Consulta(kCondicaoPermitida);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(cliente);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetAsFloat(tabela);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(condicao);
    q->Open();
    // COUNT returns one row even when nothing matches, so no test for an empty result is needed.
    return N(q.get(), QStringLiteral("QTDE")) > 0;
}

// Builds the controls and their queries without attaching an event; the derived constructor does
// that once the controls exist.
TCF_LiberacaoPreco::TCF_LiberacaoPreco(TComponent* owner) : TF_EntryGrid5(owner) {
    SetName(QStringLiteral("CF_LiberacaoPreco"));
    SetCaption(QStringLiteral("Liberação de Preço"));
    SetClientWidth(760);
    SetClientHeight(460);

    Q_Empresa = Componente(this, QStringLiteral("Q_Empresa"), kEmpresa);
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);
    Q_Parametros = Componente(this, QStringLiteral("Q_Parametros"), kParametros);
    Q_PermissaoUsuario = Componente(this, QStringLiteral("Q_PermissaoUsuario"), kPermissaoUsuario);

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 41, 760, 36});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Label1 = Make<TLabel>(this, Panel1, QStringLiteral("Label1"), {8, 10, 50, 16});
    Label1->SetCaption(QStringLiteral("Empresa"));
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, Panel1, QStringLiteral("DBLookupComboBox1"), {64, 7, 360, 21});
    // The combo has a list source but no data field, so picking a company changes the filter and
    // never writes to the current release.
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    DBLookupComboBox1->SetTabStop(true);

    Panel2 = Make<TPanel>(this, this, QStringLiteral("Panel2"), {0, 424, 760, 36});
    Panel2->SetAlign(alBottom);
    Panel2->SetCaption(QString());
    SpeedButton1 = Make<TSpeedButton>(this, Panel2, QStringLiteral("SpeedButton1"), {8, 5, 150, 25});
    SpeedButton1->SetCaption(QStringLiteral("Planilha de Liberação"));

    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    // The grid takes the space that Panel1 at the top and Panel2 at the bottom leave, so it needs
    // no bounds of its own.
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_MainTable);
    // Editing in the grid is off; changes go through the detail form, which a double click opens.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetTabStop(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The first value must match an alias of kMainTable, accents included, or the column stays
    // without data. The second is just the heading, which is why "Preço Anterior" can be shown as
    // "Anterior".
    for (const Coluna& c : {Coluna{"Data", "Data", 80}, Coluna{"Cliente", "Cliente", 170},
                            Coluna{"Produto", "Produto", 170}, Coluna{"Preço Anterior", "Anterior", 90},
                            Coluna{"Preço Liberado", "Liberado", 90}, Coluna{"Representante", "Representante", 130}}) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromUtf8(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    Grid = DBGrid1;
}

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent* owner) : TCF_LiberacaoPreco(owner) {
    SetName(QStringLiteral("F_LiberacaoPreco"));
    MainTable->SQL().SetText(QString::fromUtf8(kMainTable));
    // The three write statements are selects that call database functions. Their parameters are
    // filled from the fields of MainTable with the same names.
    UPD_MainTable->InsertSQL().SetText(QString::fromUtf8(kInsert));
    UPD_MainTable->ModifySQL().SetText(QString::fromUtf8(kModify));
    UPD_MainTable->DeleteSQL().SetText(QString::fromUtf8(kDelete));

    MainTable->AfterOpen = Method(this, &TF_LiberacaoPreco::MainTableAfterOpen);
    MainTable->AfterInsert = Method(this, &TF_LiberacaoPreco::MainTableAfterInsert);
    MainTable->BeforePost = Method(this, &TF_LiberacaoPreco::MainTableBeforePost);
    // Four controls share one handler, which tells them apart by Sender.
    B_Novo->OnClick = Method(this, &TF_LiberacaoPreco::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_LiberacaoPreco::B_NovoClick);
    B_Exclui->OnClick = Method(this, &TF_LiberacaoPreco::B_NovoClick);
    DBGrid1->OnDblClick = Method(this, &TF_LiberacaoPreco::B_NovoClick);
    DBGrid1->OnTitleClick = Method(this, &TF_LiberacaoPreco::DBGrid1TitleClick);
    B_Localiza->OnClick = Method(this, &TF_LiberacaoPreco::B_LocalizaClick);
    B_Print->OnClick = Method(this, &TF_LiberacaoPreco::B_PrintClick);
    DBLookupComboBox1->OnCloseUp = Method(this, &TF_LiberacaoPreco::DBLookupComboBox1CloseUp);
    SpeedButton1->OnClick = Method(this, &TF_LiberacaoPreco::SpeedButton1Click);
    // An event holds one handler, so an assignment here replaces an earlier one. Handlers that
    // extend TF_EntryGrid5 therefore call its method themselves.
    OnCreate = Method(this, &TF_LiberacaoPreco::FormCreate);
    OnShow = Method(this, &TF_LiberacaoPreco::FormShow);
    OnDestroy = Method(this, &TF_LiberacaoPreco::FormDestroy);
}

TF_LiberacaoPreco::~TF_LiberacaoPreco() {
    // The global is reset just when it points to this form, so destroying another instance leaves
    // it intact.
    if (F_LiberacaoPreco == this) F_LiberacaoPreco = nullptr;
}

void TF_LiberacaoPreco::FormCreate(TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    // The detail form gets the data source of this window, so both work on the same current
    // record. B_NovoClick does nothing until this form exists.
    F_LiberacaoPrecoDetalhe = CreateForm<TF_LiberacaoPrecoDetalhe>(this, DS_MainTable);
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(F(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"))->Value());
    // Must come after Q_Empresa is open, because the company is read from its current row.
    AbreParametros();
}

void TF_LiberacaoPreco::FormShow(TObject* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    // The current company replaces the first-row default set in FormCreate. The click then runs
    // the search, where SincronizaEmpresa moves Q_Empresa to this key.
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    B_Localiza->Click();
}

void TF_LiberacaoPreco::FormDestroy(TObject* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    if (F_LiberacaoPrecoDetalhe) {
        TF_LiberacaoPrecoDetalhe* d = F_LiberacaoPrecoDetalhe;
        // The global is cleared before the form is freed, so code that runs during its destruction
        // finds null and not a dying object.
        F_LiberacaoPrecoDetalhe = nullptr;
        d->Free();
    }
}

// Answers from the current row of Q_Empresa, not from the combo, so a new choice counts only after
// SincronizaEmpresa has run. A closed or empty list gives 0.
double TF_LiberacaoPreco::EmpresaSelecionada() const {
    if (!Q_Empresa->Active() || Q_Empresa->IsEmpty()) return 0;
    return Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
}

// Brings the combo and Q_Empresa to the same company. The combo key moves the query first, then
// the row reached is written back. If the key is not in the list, Locate leaves the row where it
// was and the combo falls back to that company.
void TF_LiberacaoPreco::SincronizaEmpresa() {
    const Variant chave = DBLookupComboBox1->KeyValue();
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    if (!VarIsNull(chave) && chave.isValid()) Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), chave);
    DBLookupComboBox1->SetKeyValue(F(Q_Empresa, QStringLiteral("CODIGO_EMPRESA"))->Value());
}

void TF_LiberacaoPreco::AbreParametros() {
    Q_Parametros->Close();
    // Remembers which company the parameters belong to, so that B_LocalizaClick can tell whether
    // they need reopening.
    empresaParametros_ = EmpresaSelecionada();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaParametros_);
    Q_Parametros->Open();
}

void TF_LiberacaoPreco::B_LocalizaClick(TObject* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    // Has to run before EmpresaSelecionada is read below; otherwise the search would use the
    // company chosen before.
    SincronizaEmpresa();
    // The dataset is closed first because a new parameter value takes effect only at the next
    // Open.
    MainTable->Close();
    if (!MainTable->Prepared()) MainTable->Prepare();
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaSelecionada());
    MainTable->Open();
    if (EmpresaSelecionada() != empresaParametros_) AbreParametros();
}

void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TObject* Sender) {
    B_LocalizaClick(Sender);
    // Reopens the parameters even when the same company was picked again, so a changed setting is
    // read without leaving the window.
    AbreParametros();
}

void TF_LiberacaoPreco::B_NovoClick(TObject* Sender) {
    TF_LiberacaoPrecoDetalhe* d = F_LiberacaoPrecoDetalhe;
    // Without a detail form, before FormCreate or after FormDestroy, the click is ignored.
    if (!d) return;
    if (Sender == B_Novo) d->NovoRegistro(MainTable);
    else if (Sender == B_Altera || Sender == DBGrid1) d->AlteraRegistro(MainTable);
    else if (Sender == B_Exclui && B_Exclui->Enabled()) d->ExcluiRegistro(MainTable, true, 0);
}

void TF_LiberacaoPreco::DBGrid1TitleClick(TColumn* Column) { CliqueTitulo(Column); }

void TF_LiberacaoPreco::B_PrintClick(TObject* Sender) {
    // Points the inherited print at this grid, in case Grid was set to another one in the
    // meantime.
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_LiberacaoPreco::MainTableAfterOpen(TDataSet* DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // Done after each opening, because fields created from the query are built anew then and lose
    // their format. Prices show four decimals, the commission two.
    for (const char* c : {"Preço Anterior", "Preço Liberado", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
        Formato(MainTable, QString::fromUtf8(c), QStringLiteral("##,###,##0.0000"));
    Formato(MainTable, QStringLiteral("Comissao"), QStringLiteral("##,###,##0.00"));
}

void TF_LiberacaoPreco::MainTableAfterInsert(TDataSet*) {
    TDataSet* m = MainTable;
    // The key is set at insert time because kInsert passes it as a parameter; the statement does
    // not create one.
    F(m, QStringLiteral("ID_LIBERACAO_PRECO"))->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_LIBERACAO_PRECO")));
    F(m, QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaSelecionada());
    // The whole part of a date value is the day, so floor removes the time: 45000.75, six in the
    // evening, becomes 45000.
    F(m, QStringLiteral("Data"))->SetAsDateTime(std::floor(DataHoraServidor()));
    F(m, QStringLiteral("ALTERA_COMISSAO"))->SetAsFloat(0);
    F(m, QStringLiteral("ALTERA_PRECO_CUSTO"))->SetAsFloat(0);
    // Set explicitly because kMainTable reads a null here as 1, the opposite of this starting
    // value.
    F(m, QStringLiteral("VENDA_LIBERADA"))->SetAsFloat(0);
    F(m, QStringLiteral("Usuário Liberação"))->SetAsString(UsuarioAtual());
    F(m, QStringLiteral("REDE"))->SetAsFloat(0);
    // Only this setting carries the parties, table and condition over from the company's latest
    // release. With other settings the record stays with the defaults above.
    if (BuscaConfiguracao(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C")) return;
    auto q = Consulta(kUltimaLiberacao);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaSelecionada());
    q->Open();
    if (q->IsEmpty()) return;
    for (const char* c : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                          "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_ENTIDADE_REPRESENTANTE", "Representante",
                          "CODIGO_ENTIDADE_CLIENTE", "Cliente", "Número Tabela", "Tabela Preço", "Condição Pagamento",
                          "CODIGO_CONDICAO_PAGAMENTO"}) {
        const QString nome = QString::fromUtf8(c);
        // Copies the raw value, so a release without a payment condition passes on null and not 0.
        // Keys and display texts are copied together because the joins do not run for a record not
        // yet stored. Product and prices are not copied.
        F(m, nome)->SetValue(F(q.get(), nome)->Value());
    }
}

// Decides whether the user may grant this discount. A refusal is shown in a message but raises
// nothing; the caller must act on Recusada. Bands are tried first, and the permission to go beyond
// them is asked only when none fits.
TFaixaLiberacao DecideFaixaLiberacao(TQuery* Permissao, double precoAnterior, double precoLiberado, bool Agrupada) {
    // An equal or higher price is no discount and needs no band. Past this line a released price
    // of zero or more implies a previous price above zero, so the division below is sound.
    if (!(precoAnterior > precoLiberado)) return TFaixaLiberacao::SemDesconto;
    // A drop from 10.00 to 8.50 gives pct 15 and val 1.50.
    const double pct = Arredonda(2, (precoAnterior - precoLiberado) / precoAnterior * 100);
    const double val = Arredonda(2, precoAnterior - precoLiberado);
    auto q = Consulta(Agrupada ? kFaixasAgrupadas : kFaixas);
    q->Open();
    auto mantem = [&](TDataSet* ds) {
        // Type V bands hold amounts, other types hold percentages, though both use the PERCENTUAL
        // columns. With the drop from 10.00 to 8.50, a band of 0 to 10 fits as type V (1.50) but
        // not as a percentage (15). Both limits are inclusive.
        const double d = ds->FieldByName(QStringLiteral("TIPO_FAIXA"))->AsString() == QLatin1String("V") ? val : pct;
        return N(ds, QStringLiteral("PERCENTUAL_MINIMO")) <= d && d <= N(ds, QStringLiteral("PERCENTUAL_MAXIMO"));
    };
    auto permite = [Permissao] {
        // Reopened at each question, so a permission granted or withdrawn while the window is open
        // counts at once.
        Permissao->Close();
        Permissao->Open();
        return N(Permissao, QStringLiteral("PERMITE_PREC_FORA_FX_LIBERACAO")) != 0;
    };
    // A user without bands is refused unless the permission covers prices outside them.
    if (q->IsEmpty()) {
        if (permite()) return TFaixaLiberacao::ForaFaixa;
        MessageDlg(QStringLiteral("Usuário não tem permissão para liberação de preço."), mtWarning, mbOKOnly);
        return TFaixaLiberacao::Recusada;
    }
    if (Agrupada) {
        q->Last();
        if (mantem(q.get())) return TFaixaLiberacao::DentroFaixa;
    } else {
        for (q->First(); !q->Eof(); q->Next())
            if (mantem(q.get())) return TFaixaLiberacao::DentroFaixa;
        // The loop ends past the last row; this returns to it, because the message below reads the
        // band type from the current row.
        q->Last();
    }
    if (permite()) return TFaixaLiberacao::ForaFaixa;
    // For type V the message names the released price itself, not the amount taken off; otherwise
    // it names the percentage.
    const QString valor = q->FieldByName(QStringLiteral("TIPO_FAIXA"))->AsString() == QLatin1String("V")
                              ? FormatFloat(QStringLiteral("R$ ##,###,##0.0000"), precoLiberado)
                              : FloatToStr(pct) + QStringLiteral("%");
    MessageDlg(QStringLiteral("Usuário não tem permissão de liberação de preço de ") + valor, mtWarning, mbOKOnly);
    return TFaixaLiberacao::Recusada;
}

// With Gravando false it only answers. With true it also records the outcome in MainTable, which
// must then be in insert or edit state, and a refusal aborts the post.
TFaixaLiberacao TF_LiberacaoPreco::VerificaFaixa(bool Gravando) {
    const TFaixaLiberacao r = DecideFaixa(N(MainTable, QStringLiteral("Preço Anterior")),
                                          N(MainTable, QStringLiteral("Preço Liberado")), false);
    if (!Gravando) return r;
    switch (r) {
    case TFaixaLiberacao::DentroFaixa:
        F(MainTable, QStringLiteral("Usuário Liberação"))->SetAsString(UsuarioAtual());
        break;
    case TFaixaLiberacao::ForaFaixa:
        F(MainTable, QStringLiteral("Usuário Liberação"))->SetAsString(UsuarioAtual());
        // Marks the release as granted beyond the user's bands. The caller resets this field to 0
        // beforehand, so only this branch sets it.
        F(MainTable, QStringLiteral("LIBERADO_PRECO_FORA_ALCADA"))->SetAsFloat(1);
        break;
    // Abort raises, so this case does not fall through to the next one.
    case TFaixaLiberacao::Recusada: Abort();
    // Without a discount the recorded user is left as it was.
    case TFaixaLiberacao::SemDesconto: break;
    }
    return r;
}

void TF_LiberacaoPreco::MainTableBeforePost(TDataSet*) {
    TDataSet* m = MainTable;
    TF_LiberacaoPrecoDetalhe* d = F_LiberacaoPrecoDetalhe;
    auto entidadeAtiva = [](TField* codigo) {
        // An unset code passes here as active; there is no entity to check yet.
        if (codigo->IsNull() || codigo->AsFloat() == 0) return true;
        const Variant id = BuscaValorCampo(QStringLiteral("kaldo_ven.entidade"), QStringLiteral("id_entidade"),
                                           QStringLiteral("codigo_entidade"), codigo->AsString());
        return EntidadeAtiva(ComoNumero(id)) != 0;
    };
    if (!entidadeAtiva(F(m, QStringLiteral("CODIGO_ENTIDADE_CLIENTE"))))
        Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               mtError);
    if (!entidadeAtiva(F(m, QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"))))
        Recusa(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               mtError);
    if (F(m, QStringLiteral("SEQUENCIAL_PRODUTO"))->IsNull()) {
        MessageDlg(QStringLiteral("Não foi informado o produto. Por favor, verifique!"), mtError, mbOKOnly);
        // The edit control is on the detail form, which may not exist, hence the test. The focus
        // moves before Abort, since nothing after that runs.
        if (d) Foca(d->DBEdit2);
        Abort();
    }
    if (F(m, QStringLiteral("Preço Liberado"))->IsNull()) {
        MessageDlg(QStringLiteral("Não foi informado o Preço Liberado. Por favor, verifique!"), mtError, mbOKOnly);
        if (d) Foca(d->DBEdit4);
        Abort();
    }
    // Cleared before the check, so that a release once granted outside the bands does not keep the
    // mark when its new price fits one.
    F(m, QStringLiteral("LIBERADO_PRECO_FORA_ALCADA"))->SetAsFloat(0);
    // Recusada has already raised inside the call, so the steps below run for ForaFaixa and
    // SemDesconto.
    if (VerificaFaixa(true) == TFaixaLiberacao::DentroFaixa) return;

    auto t = Consulta(kTabelaPorNumero);
    t->ParamByName(QStringLiteral("NUMERO_TABELA")).SetAsString(F(m, QStringLiteral("Número Tabela"))->AsString());
    t->ParamByName(QStringLiteral("DESCENTRALIZADA"))
        .SetAsFloat(N(Q_Parametros, QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")));
    t->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(m, QStringLiteral("CODIGO_EMPRESA")));
    t->Open();
    if (F(m, QStringLiteral("Número Tabela"))->IsNull() || t->IsEmpty())
        Recusa(QStringLiteral("Tabela de Preço não existente ou não permitida para a empresa selecionada! "), mtError);

    // Compares as text with the value before the edit, so null and empty count as equal.
    auto mudou = [m](const char* campo) {
        TField* f = m->FieldByName(QString::fromLatin1(campo));
        return f->AsString() != f->OldValue().toString();
    };
    // The previous price is looked up for a new release or a changed product or table. Editing
    // just the released price keeps the previous price stored with the release.
    if (m->State() == dsInsert || mudou("SEQUENCIAL_PRODUTO") || mudou("SEQUENCIAL_TABELA_PRECO")) {
        // The quantity matters only to tables priced by quantity; for others the query ignores it,
        // so 0 is passed.
        const bool porQuantidade = N(m, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")) == 1;
        const TPrecoTabela p = PrecoTabela(N(m, QStringLiteral("SEQUENCIAL_TABELA_PRECO")),
                                           N(m, QStringLiteral("SEQUENCIAL_PRODUTO")),
                                           N(m, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")),
                                           porQuantidade ? N(m, QStringLiteral("PESO_MINIMO_LIBERACAO")) : 0);
        // When the table has no row for the product, the prices already in the record stay.
        if (p.found) {
            F(m, QStringLiteral("Preço Anterior"))->SetAsFloat(p.PRECO);
            F(m, QStringLiteral("PRECO_CUSTO_ANTERIOR"))->SetAsFloat(p.PRECO_CUSTO);
        }
    }

    if (t->FieldByName(QStringLiteral("TIPO_PRECO"))->AsString() == QLatin1String("UN")) {
        // A UN table does not depend on the payment condition, so the release is stored without
        // one. For other types a null condition reaches the check as 0.
        F(m, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->Clear();
    } else if (!CondicaoPermitida(N(m, QStringLiteral("CODIGO_CLIENTE")), N(m, QStringLiteral("SEQUENCIAL_TABELA_PRECO")),
                                  N(m, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")))) {
        Recusa(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"),
               mtWarning);
    }
    // A null quantity reads as 0, so the test catches both a missing and a zero or negative one.
    if (N(m, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")) == 1 && N(m, QStringLiteral("PESO_MINIMO_LIBERACAO")) <= 0)
        Recusa(QStringLiteral("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor "
                              "verifique."),
               mtError);
}

void TF_LiberacaoPreco::SpeedButton1Click(TObject*) {
    F_LiberacaoPrecoProduto = CreateForm<TF_LiberacaoPrecoProduto>(this);
    // The destructor frees the modal form on each way out, including an exception from ShowModal,
    // and clears the global first so that it never points to a freed form.
    struct Solta {
        ~Solta() {
            TF_LiberacaoPrecoProduto* p = F_LiberacaoPrecoProduto;
            F_LiberacaoPrecoProduto = nullptr;
            if (p) p->Free();
        }
    } solta;
    F_LiberacaoPrecoProduto->ShowModal();
    // Reopening shows releases made in the modal window. The company parameter keeps its value
    // from the last search, so the same company is listed.
    MainTable->Close();
    MainTable->Open();
}

} // namespace kaldo
