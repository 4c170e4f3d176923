// The return order dataset of the wizard: Q_Pedido with its update object,
// the occurrence row, the new-order defaults and the order rules.
#include "receivables/returns/U_DevolucaoMercadoriaAssistente.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Dialogs.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The order's columns; both branches take the same key and differ only in
// the sales team.
// Every column of the order but the stored total and team code, which the
// select computes and joins.
#define KALDO_PEDIDO_TABELA \
    "P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.SEQUENCIAL_ROMANEIO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, " \
    "P.CODIGO_CLIENTE_REMESSA, P.SEQUENCIAL_LOCAL_ENTREGA, P.ORDEM_CARREGAMENTO, P.SITUACAO, P.REIMPRIMIR_NOTA, " \
    "P.TIPO_COBRANCA, P.REENTREGA, P.OBSERVACAO_NOTA, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_REPRESENTANTE, " \
    "P.DESPESA_ADICIONAL, P.SEQUENCIAL_TABELA_PRECO, P.DATA_EMISSAO, P.DATA_ENTREGA, P.EXPEDIDO, " \
    "P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, P.USUARIO_INCLUSAO_ROMANEIO, " \
    "P.DATA_INCLUSAO_ROMANEIO, P.SITUACAO_SEFAZ_FATURAMENTO, P.SITUACAO_SEFAZ_EXPEDICAO, " \
    "P.SITUACAO_SEFAZ_REMESSA, P.LOCAL_EXPEDICAO, P.COBRAR_FRETE_VENDA, P.ID_ESPECIE_COBRANCA, " \
    "P.DATA_FATURAMENTO, P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO, " \
    "P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO, P.FRETE_VALOR_SERVICO_RETENCAO, P.VALOR_FRETE, " \
    "P.VALOR_FRETE_PAGAR, P.RATEIO_FRETE, P.OBSERVACAO, P.DATA_CHEGADA, P.SEQUENCIAL_ROMANEIO_ANTERIOR, " \
    "P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.FECHADO, P.USUARIO_DIGITACAO, P.SITUACAO_SINTEGRA, P.ID_EQUIPE_VENDA, " \
    "P.TIPO_FRETE, P.MERCADO, P.PEDIDO_CLIENTE, P.OBSERVACAO_CORPO_NOTA, P.DESCONTO_PROMOCIONAL, " \
    "P.DESCONTO_CONCEDIDO, P.SEQUENCIAL_REDESPACHO, P.DESCONTO_DUPLICATA, P.DATA_PEDIDO, P.VENDA_ORGAO_PUBLICO, " \
    "P.DATA_IMPRESSAO_NOTA, P.NUMERO_CONTRATO, P.ID_INTEGRACAO_RAVEX, P.ID_ENTREGA_MONITORAMENTO, P.ID_LINK, " \
    "P.URL_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO, P.DATA_ALTERACAO, P.PERC_PRE_AUTORIZACAO, " \
    "P.DESCONTO_ESPECIAL, P.DATA_CRIACAO, P.USUARIO_CRIACAO, P.USUARIO_ALTERACAO, P.USUARIO_CANCELAMENTO, " \
    "P.DATA_CANCELAMENTO, P.QUANTIDADE_PREVISTA, P.PEDIDO_PLATAFORMA, P.COMISSAO, P.ID_SECAO_COMERCIAL, " \
    "P.SEQUENCIAL_PORTO, P.NOTA_DEVOLUCAO, P.ID_CONTRATO, P.FORMA_PEDIDO, P.PREFERENCIA_FATURAMENTO, " \
    "P.CODIGO_NATUREZA_OPERACAO, P.CODIGO_NATUREZA_REMESSA, P.SEQUENCIAL_COTA, P.CONDICAO_DESCONTO_VALOR, " \
    "P.CONDICAO_DESCONTO_ACRESCER, P.DATA_EMBARQUE, P.SERIE_RESERVADO_NOTA, P.NUMERO_RESERVADO_NOTA, " \
    "P.OBS_CONT, P.DISTRIBUICAO_REDE, P.ORIGEM, P.OBSERVACAO_CERTIFICADO, P.OBSERVACAO_FRETE, " \
    "P.OBSERVACAO_PEDIDO, P.OBSERVACAO_NOTA_REMESSA, P.SUPPLIER_CODIGO_TRANSACAO, P.SEQUENCIAL_PEDIDO_ORIGEM, " \
    "P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI, "

// KALDO_PEDIDO_TABELA ends in a comma, so the computed columns follow it directly. VALOR_TOTAL and
// PESO test different unit codes. Ten units of 2.5 net weight at price 4 give 10 * 2.5 * 4 = 100
// under 'U' and 10 * 4 = 40 under another code; their weight is 10 under 'P' and 25 otherwise. A
// product without a net weight counts as 0 there, so its 'U' line adds nothing to the total.
// COALESCE turns the empty sum of an order without items into 0, which the outer comparison with
// PEDIDO_MINIMO needs.
#define KALDO_PEDIDO_COLUNAS                                                                                            \
    KALDO_PEDIDO_TABELA "date_trunc('day', P.DATA_EMISSAO) EMISSAO, RV.NOME REGIAO_VENDA, ENT.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE,\n" \
    "       C.CGC CGC_CLIENTE, C.NOME_FANTASIA NOME_FANTASIA_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"          \
    "       C.SEQUENCIAL_SITUACAO_CLIENTE, C.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,\n" \
    "       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO, CP.CODIGO_CONDICAO_PAGAMENTO,\n"                    \
    "       CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, RE.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,\n"            \
    "       REP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, REP.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,\n"             \
    "       ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA, ROM.NUMERO_LACRE,\n"          \
    "       EMP.RAZAO_SOCIAL, SEC.DESCRICAO DESCRICAO_SECAO_COMERCIAL, REP.PERCENTUAL_LIMITE_PEDIDO,\n"               \
    "       COALESCE((SELECT sum(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * COALESCE(PR.PESO_LIQUIDO, 0) * I.VALOR_UNITARIO\n" \
    "                                 ELSE I.QUANTIDADE * I.VALOR_UNITARIO END)\n"                                   \
    "                   FROM KALDO_VEN.ITEM_PEDIDO I LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n" \
    "                  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"                            \
    "       COALESCE((SELECT max(E.PEDIDO_MINIMO) FROM KALDO_FIN.ESPECIE_COBRANCA_REPRES E\n"                           \
    "                  WHERE E.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n" \
    "       (SELECT count(*) FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n" \
    "       (SELECT count(*) FROM KALDO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,\n" \
    "       COALESCE((SELECT sum(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE\n"                           \
    "                                 ELSE COALESCE(PR.PESO_LIQUIDO, 0) * I.QUANTIDADE END)\n"                        \
    "                   FROM KALDO_VEN.ITEM_PEDIDO I LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n" \
    "                  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO"

// LEFT JOINs keep the order in the result when its table, condition, romaneio or other reference
// is empty or has no match; the joined columns then come back null. ENTIDADE is joined twice, as
// ENT for the client and RE for the representative. A join added here must match at most one row
// per order: a second match would repeat the order and inflate the window totals of kPedido.
#define KALDO_PEDIDO_JUNCOES                                                                                           \
    "  FROM KALDO_VEN.PEDIDO P\n"                                                                                    \
    "  LEFT JOIN KALDO_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA\n"              \
    "  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"                                       \
    "  LEFT JOIN KALDO_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = C.ID_ENTIDADE\n"                                         \
    "  LEFT JOIN KALDO_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"   \
    "  LEFT JOIN KALDO_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"              \
    "  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n" \
    "  LEFT JOIN KALDO_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"                  \
    "  LEFT JOIN KALDO_VEN.ENTIDADE RE ON RE.ID_ENTIDADE = REP.ID_ENTIDADE\n"                                         \
    "  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"                 \
    "  LEFT JOIN KALDO_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"  \
    "  LEFT JOIN KALDO_VEN.ROMANEIO ROM ON ROM.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"                         \
    "  LEFT JOIN KALDO_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"                                    \
    "  LEFT JOIN KALDO_VEN.SECAO_COMERCIAL SEC ON SEC.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL\n"

// The outer select exists so that its CASEs can use the computed columns by name. Two items worth
// 150 against a minimum of 100 give 'C', and 80 gives 'E'; an order without items gives 'E' even
// when the minimum is 0. An outgoing note is tested before the romaneio, so an order with both
// shows FATURADO. The UNION branches cannot return the same order twice: one wants a null
// ID_EQUIPE_VENDA, the other joins on it. The typed nulls of the first line up with the team's
// code and description in the second.
constexpr const char* kPedido =
    "SELECT X.*,\n"
    "       CASE WHEN X.QUANTIA_ITENS > 0 AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,\n"
    "       CASE WHEN X.NOTA_SAIDA > 0 THEN 'FATURADO' WHEN X.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'\n"
    "            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,\n"
    "       sum(X.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL, sum(X.PESO) OVER () TOTAL_PESO, count(*) OVER () TOTAL_PEDIDO\n"
    "  FROM (SELECT " KALDO_PEDIDO_COLUNAS ",\n"
    "               CAST(NULL AS numeric) CODIGO_EQUIPE_VENDA, CAST(NULL AS varchar) DESCRICAO_EQUIPE_VENDA\n"
    KALDO_PEDIDO_JUNCOES
    "         WHERE P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) AND COALESCE(P.SITUACAO, ' ') <> 'C'\n"
    "           AND P.ID_EQUIPE_VENDA IS NULL\n"
    "        UNION ALL\n"
    "        SELECT " KALDO_PEDIDO_COLUNAS ",\n"
    "               EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA\n"
    KALDO_PEDIDO_JUNCOES
    "          JOIN KALDO_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    "         WHERE P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) AND COALESCE(P.SITUACAO, ' ') <> 'C') X";

// OLD_ asks for the key as it was before the edit, so the row is still found if the field has
// changed. The order's number, company, SITUACAO and ORDEM_CARREGAMENTO are not in the list, so
// editing them in the dataset does not reach the table. The COALESCEs replace a null with 0, 'S/N'
// or 'I', and the CASTs give a null parameter a type. Joined columns such as
// DESCRICAO_EQUIPE_VENDA serve the screen and have no place here.
constexpr const char* kModifica = R"(UPDATE KALDO_VEN.PEDIDO SET
  DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE = :CODIGO_CLIENTE,
  SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
  CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, COMISSAO = COALESCE(CAST(:COMISSAO AS numeric), 0),
  DATA_CHEGADA = :DATA_CHEGADA, SEQUENCIAL_COTA = :SEQUENCIAL_COTA, SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,
  DESCONTO_PROMOCIONAL = COALESCE(CAST(:DESCONTO_PROMOCIONAL AS numeric), 0),
  DESCONTO_CONCEDIDO = COALESCE(CAST(:DESCONTO_CONCEDIDO AS numeric), 0),
  DESCONTO_DUPLICATA = COALESCE(CAST(:DESCONTO_DUPLICATA AS numeric), 0),
  DESCONTO_ESPECIAL = COALESCE(CAST(:DESCONTO_ESPECIAL AS numeric), 0),
  PEDIDO_CLIENTE = COALESCE(CAST(:PEDIDO_CLIENTE AS varchar), 'S/N'), PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO,
  MERCADO = COALESCE(CAST(:MERCADO AS varchar), 'I'), OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,
  VALOR_FRETE = :VALOR_FRETE, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
  CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA, USUARIO_DIGITACAO = :USUARIO_DIGITACAO, FORMA_PEDIDO = :FORMA_PEDIDO,
  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,
  DATA_CANCELAMENTO = :DATA_CANCELAMENTO, DATA_ENTREGA = :DATA_ENTREGA, ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,
  ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA
WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)";

// The columns differ from those of kModifica: number, company, SITUACAO and ORDEM_CARREGAMENTO are
// written only here, while commission, quota, redispatch, freight value, billing preference and
// the two nature codes are written only by the update. A new column has to be considered for both
// statements, and its place in the column list must match its place in VALUES.
constexpr const char* kInsere = R"(INSERT INTO KALDO_VEN.PEDIDO
  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,
   SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE, DATA_CHEGADA, DESCONTO_PROMOCIONAL,
   DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL, PEDIDO_CLIENTE, OBSERVACAO, OBSERVACAO_NOTA, USUARIO_DIGITACAO,
   FORMA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, MERCADO, ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO,
   DATA_ENTREGA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA)
VALUES
  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE,
   :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA,
   COALESCE(CAST(:DESCONTO_PROMOCIONAL AS numeric), 0), COALESCE(CAST(:DESCONTO_CONCEDIDO AS numeric), 0),
   COALESCE(CAST(:DESCONTO_DUPLICATA AS numeric), 0), COALESCE(CAST(:DESCONTO_ESPECIAL AS numeric), 0),
   COALESCE(CAST(:PEDIDO_CLIENTE AS varchar), 'S/N'), :OBSERVACAO, :OBSERVACAO_NOTA, :USUARIO_DIGITACAO, :FORMA_PEDIDO,
   :ID_ESPECIE_COBRANCA, :SITUACAO, COALESCE(CAST(:MERCADO AS varchar), 'I'), :ORDEM_CARREGAMENTO,
   :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO, :DATA_ENTREGA, :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA))";

// Deletes by the key the row was loaded with, as the update does; the order's items are not
// touched by this statement.
constexpr const char* kExclui = "DELETE FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

// Both dates come from the database server's clock, rounded to whole seconds, and both statuses
// start at 0. Q_PedidoNewRecord supplies the four parameters.
constexpr const char* kOcorrencia = R"(INSERT INTO KALDO_VEN.OCORRENCIA_PEDIDO (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa,
  usuario_ult_alt_pedido, data_ult_alteracao, DATA_PEDIDO, status_pedido, status_faturamento)
VALUES (CAST(:id_ocorrencia_pedido AS numeric), CAST(:sequencial_pedido AS numeric), CAST(:codigo_empresa AS numeric),
  CAST(:usuario_ult_alt_pedido AS varchar), LOCALTIMESTAMP(0), LOCALTIMESTAMP(0), 0, 0))";

// For columns the order must have: the result is used without a null check. Optional columns go
// through FindField and a test instead, as in Q_PedidoAfterOpen.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
// A null field reads as 0, so the order rules can treat "empty" and "zero" alike, as rule 5 does
// for the region and rule 6 for the team code.
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }

// A query with its values bound by name, in order.
std::unique_ptr<TQuery> Consulta(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
    // The caller owns the query and reads it while holding the pointer; it goes away with the
    // pointer, so a field's value must be copied out before that.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    // The names must match the parameters in the SQL text, written there without the colon.
    // Binding comes before Open because the select runs on opening.
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}
bool Existe(const char* sql, std::initializer_list<std::pair<const char*, Variant>> valores) {
    // A null bound to an equality matches no row, so an empty client, category or species gives
    // false. Most rules refuse on false, which makes a missing value a refusal without a separate
    // test. The temporary query lives until the end of this expression.
    return !Consulta(sql, valores)->IsEmpty();
}

// Abort raises the VCL's silent exception: the message above it is the only one the user sees, and
// the post stops before the record leaves edit. Being noreturn, it lets the rules go on without an
// else or a return after the call.
[[noreturn]] void Recusa(const QString& msg, TMsgDlgType tipo) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// Reads one column of the company's row in the sales parameters. Callers test the result with
// VarIsNull before converting it, because a null has its own meaning for them: the default
// sequence, no category filter, or price tables not split by company.
Variant ParametroVendas(double empresa, const char* coluna) {
    return BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QString::fromLatin1(coluna), QStringLiteral("CODIGO_EMPRESA"),
                           Variant(empresa));
}

} // namespace

// Builds the order dataset and its helpers but opens nothing: SEQUENCIAL_PEDIDO has to be set
// first by whoever opens Q_Pedido. The components are created with the form as their owner. The
// three handlers are attached here, before the first opening, so that formats, defaults and rules
// apply from the start.
void TF_DevolucaoMercadoriaAssistente::CriaPedido() {
    Q_Pedido = Make<TQuery>(this, QStringLiteral("Q_Pedido"));
    Q_Pedido->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Pedido->SQL().SetText(QString::fromUtf8(kPedido));
    // With cached updates, Post keeps the change in the dataset's memory; the table changes only
    // when the updates are applied. Q_PedidoBeforePost therefore runs before the change enters the
    // cache, not when it is written.
    Q_Pedido->SetCachedUpdates(true);
    Q_Pedido->SetRequestLive(true);
    UPD_Pedido = Make<TUpdateSQL>(this, QStringLiteral("UPD_Pedido"));
    UPD_Pedido->InsertSQL().SetText(QString::fromUtf8(kInsere));
    UPD_Pedido->ModifySQL().SetText(QString::fromUtf8(kModifica));
    UPD_Pedido->DeleteSQL().SetText(QString::fromUtf8(kExclui));
    // The select joins and computes too much for the dataset to derive its own statements, so the
    // update object supplies the insert, update and delete for the order's table alone.
    Q_Pedido->SetUpdateObject(UPD_Pedido);
    Q_Pedido->AfterOpen = Method(this, &TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterOpen);
    Q_Pedido->OnNewRecord = Method(this, &TF_DevolucaoMercadoriaAssistente::Q_PedidoNewRecord);
    Q_Pedido->BeforePost = Method(this, &TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost);
    DS_Pedido = Make<TDataSource>(this, QStringLiteral("DS_Pedido"));
    DS_Pedido->SetDataSet(Q_Pedido);
    // Prepared once and kept apart from Q_Pedido: it is run by hand from Q_PedidoNewRecord and is
    // not part of the cached updates.
    I_OcorrenciaPedido = Make<TQuery>(this, QStringLiteral("I_OcorrenciaPedido"));
    I_OcorrenciaPedido->SetDatabaseName(QStringLiteral("Data_Base"));
    I_OcorrenciaPedido->SQL().SetText(QString::fromUtf8(kOcorrencia));
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterOpen(TDataSet* d) {
    // Affects display only, not the stored value: 1234.5 is shown with a thousands separator and
    // two decimals. A field that is absent or not numeric is passed over, since the cast of either
    // gives null.
    for (const char* c : {"VALOR_TOTAL", "VALOR_TOTAL_GERAL"})
        if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    // Weight is shown with one decimal, so 1234.56 appears rounded to the tenth while the field
    // keeps its full value.
    if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("TOTAL_PESO")))) f->SetDisplayFormat(QStringLiteral(",0.0"));
}

// A new order: its key from the company's order sequence (the name bound,
// never spliced), the return's company and the session user.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoNewRecord(TDataSet* d) {
    // Without a return attached the company is 0, and that value is used both to look up the
    // sequence name and to fill CODIGO_EMPRESA.
    const double empresa = Devolucao ? Devolucao->Empresa() : 0;
    const Variant nome = ParametroVendas(empresa, "SQ_PEDIDO");
    // A company may name its own sequence in SQ_PEDIDO. Null and blank both fall back to the
    // common one, and surrounding spaces are trimmed so that they do not become part of the name.
    const QString sequencia = VarIsNull(nome) || VarToStr(nome).trimmed().isEmpty() ? QStringLiteral("Kaldo_Ven.SQ_Pedido")
                                                                                      : VarToStr(nome).trimmed();
    // The key is drawn as soon as the record is created, not when it is posted, because the public
    // pedido field, the order number and the occurrence row below all use the same value.
    const double chave = ProximoSequencial(sequencia);
    pedido = chave;
    F(d, "SEQUENCIAL_PEDIDO")->SetAsFloat(chave);
    F(d, "CODIGO_EMPRESA")->SetAsFloat(empresa);
    F(d, "USUARIO_DIGITACAO")->SetAsString(UsuarioAtual());
    F(d, "MERCADO")->SetAsString(QStringLiteral("I"));
    F(d, "SITUACAO")->SetAsString(QStringLiteral("A"));
    F(d, "DATA_CHEGADA")->SetAsDateTime(Date());
    F(d, "DATA_EMISSAO")->SetAsDateTime(Date());
    // kPedido does not select these two columns, hence FindField with a test: F would be used here
    // without a check and fail on the missing field.
    for (const char* c : {"PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO"})
        if (TField* f = d->FindField(QString::fromLatin1(c))) f->SetAsString(QStringLiteral("0"));
    // Format 'f' with no decimals writes the key in full: 1234567 becomes "1234567", where
    // QString's default of six significant digits would give "1.23457e+06". The number starts out
    // equal to the key.
    F(d, "NUMERO_PEDIDO")->SetAsString(QString::number(chave, 'f', 0));
    F(d, "ORDEM_CARREGAMENTO")->SetAsFloat(0);
    const Variant controla = BuscaConfiguracao(QStringLiteral("CONTROLA_NUMERACAO_PEDIDO"));
    // The setting is kept in a public field that other screens read, so it is refreshed with each
    // new order. Null or text that is not a number counts as 0.
    v_controla_numeracao_pedido = VarIsNull(controla) ? 0 : VarToStr(controla).toInt();
    // Only the value 1 records an occurrence; the order's defaults are complete by this point, so
    // leaving here skips nothing else.
    if (v_controla_numeracao_pedido != 1) return;
    // The occurrence has a key of its own, from a separate sequence, and points to the order
    // through sequencial_pedido.
    I_OcorrenciaPedido->ParamByName(QStringLiteral("id_ocorrencia_pedido"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_OCORRENCIA_PEDIDO")));
    I_OcorrenciaPedido->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(chave);
    I_OcorrenciaPedido->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    I_OcorrenciaPedido->ParamByName(QStringLiteral("usuario_ult_alt_pedido")).SetAsString(UsuarioAtual());
    // Runs at once against the database with the values bound above, without passing through the
    // order's cached updates.
    I_OcorrenciaPedido->ExecSQL();
}

// The order rules, in order; a refusal shows its message and leaves the
// order in edit.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(TDataSet* d) {
    // The rules fill fields as well as test them, so their order matters: rule 5 may supply the
    // region that rule 11 checks, and rules 8 and 9 turn typed codes into the keys they then test.
    // Values filled before a refusal stay in the record. Rule 2 asks its question only on
    // insertion and only when another order of the client is dated today. In rule 3 the latest
    // date in the client's history decides, so a 'B' followed by a later entry of another type no
    // longer blocks.
    const Variant cliente = F(d, "CODIGO_CLIENTE")->Value();
    const Variant representante = F(d, "CODIGO_REPRESENTANTE")->Value();
    const double empresa = N(d, "CODIGO_EMPRESA");
    // Without an entry the filter is "R": rule 6 then clears the team and rule 11 checks the
    // region.
    const QString filtro = Entrada ? Entrada->FiltroDigitacaoPedido() : QStringLiteral("R");
    // 1.
    F(d, "FORMA_PEDIDO")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                                   QStringLiteral("CODIGO_REPRESENTANTE"), representante));
    // 2.
    if (d->State() == dsInsert &&
        Existe("SELECT 1 FROM KALDO_VEN.PEDIDO P WHERE P.CODIGO_CLIENTE = CAST(:c AS numeric)"
               " AND date_trunc('day', P.DATA_EMISSAO) = CURRENT_DATE AND P.SEQUENCIAL_PEDIDO <> CAST(:p AS numeric)",
               {{"c", cliente}, {"p", F(d, "SEQUENCIAL_PEDIDO")->Value()}}) &&
        MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), mtConfirmation, mbYesNo) !=
            mrYes)
        Abort();
    // 3.
    if (Existe("SELECT 1 FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = CAST(:c AS numeric)"
               " AND H.TIPO = 'B' AND H.DATA = (SELECT max(X.DATA) FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE X"
               " WHERE X.CODIGO_CLIENTE = CAST(:c AS numeric))",
               {{"c", cliente}}))
        Recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError);
    // 4.
    const char* kClienteRepresentante = "SELECT 1 FROM KALDO_FIN.CLIENTE_REPRESENTANTE R WHERE R.CODIGO_CLIENTE = CAST(:c AS numeric)"
                                        " AND R.CODIGO_REPRESENTANTE = CAST(:r AS numeric)";
    // An empty client or representative is refused here too, since a null matches no pair.
    if (!Existe(kClienteRepresentante, {{"c", cliente}, {"r", representante}}))
        Recusa(QStringLiteral("Esse Cliente não é desse Representante!"), mtError);
    // 5.
    if (N(d, "SEQUENCIAL_REGIAO_VENDA") == 0) {
        // Reached when the order's region is empty or 0; a region already chosen is kept even if
        // it differs from the client's.
        const Variant regiao = BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                               QStringLiteral("CODIGO_CLIENTE"), cliente);
        // A client without a region brings a notice, not a refusal, and the post goes on. With
        // filter "R" an empty region is then turned down by rule 11; with "E" that rule does not
        // apply.
        if (VarIsNull(regiao))
            MessageDlg(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
                                      "informe uma região \r na tela de seleção de pedidos."),
                       mtInformation, TMsgDlgButtons() << mbOK);
        else
            F(d, "SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
    }
    // 6.
    const QString usuario = UsuarioAtual();
    const QString aspas = QStringLiteral("\"") + usuario + QStringLiteral("\"");
    // Outside team mode the order must not keep a team from an earlier edit. Once stored with a
    // null team, it is read back through the first branch of kPedido.
    if (filtro != QLatin1String("E")) {
        F(d, "ID_EQUIPE_VENDA")->Clear();
    } else if (N(d, "CODIGO_EQUIPE_VENDA") != 0) {
        // One query checks both that the team exists and that the user belongs to it, which is why
        // the message below names both causes. Upper case on both sides lets "ana" match "ANA".
        auto q = Consulta("SELECT E.ID_EQUIPE_VENDA, E.DESCRICAO FROM KALDO_VEN.EQUIPE_VENDA E WHERE E.CODIGO_EQUIPE_VENDA = CAST(:e AS numeric)"
                          " AND EXISTS (SELECT 1 FROM KALDO_VEN.EQUIPE_VENDA_USUARIO U WHERE U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                          " AND upper(U.USERNAME) = upper(CAST(:u AS varchar)))",
                          {{"e", F(d, "CODIGO_EQUIPE_VENDA")->Value()}, {"u", usuario}});
        if (q->IsEmpty()) {
            // Recusa is not used here because the team field has to receive the focus between the
            // message and the Abort, which leaves the method.
            MessageDlg(QStringLiteral("O usuário ") + aspas + QStringLiteral(" não possui permissão de cadastro de pedidos\r") +
                           QStringLiteral("na Equipe de Venda informada ou a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!"),
                       mtInformation, TMsgDlgButtons() << mbOK);
            if (Entrada) Entrada->FocaEquipeVenda();
            Abort();
        }
        // The user types the team's code, but the table stores its id. The description only
        // updates the screen and is not in the update object's statements.
        F(d, "ID_EQUIPE_VENDA")->SetValue(q->Fields()[0]->Value());
        F(d, "DESCRICAO_EQUIPE_VENDA")->SetValue(q->Fields()[1]->Value());
    } else {
        // With no code typed, the team is worked out from the user's own: none is a refusal,
        // exactly one is adopted, and two or more make the user choose.
        auto q = Consulta("SELECT E.ID_EQUIPE_VENDA, E.CODIGO_EQUIPE_VENDA, E.DESCRICAO FROM KALDO_VEN.EQUIPE_VENDA E"
                          " JOIN KALDO_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                          " WHERE upper(U.USERNAME) = upper(CAST(:u AS varchar)) ORDER BY E.CODIGO_EQUIPE_VENDA",
                          {{"u", usuario}});
        const int equipes = q->RecordCount();
        if (equipes == 0)
            Recusa(QStringLiteral("O usuário ") + aspas + QStringLiteral(" não possui permissão de cadastro de pedidos\r") +
                       QStringLiteral("em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários."),
                   mtInformation);
        // Several teams give no ground for picking one, so the post stops with the focus on the
        // team field. A code typed there sends the next post through the branch above.
        if (equipes > 1) {
            MessageDlg(QStringLiteral("O usuário ") + aspas + QStringLiteral(" possui permissão de cadastro de pedidos \r") +
                           QStringLiteral("em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."),
                       mtInformation, TMsgDlgButtons() << mbOK);
            if (Entrada) Entrada->FocaEquipeVenda();
            Abort();
        }
        // A single team is left, so its id, code and description are filled in without asking.
        F(d, "ID_EQUIPE_VENDA")->SetValue(q->Fields()[0]->Value());
        F(d, "CODIGO_EQUIPE_VENDA")->SetValue(q->Fields()[1]->Value());
        F(d, "DESCRICAO_EQUIPE_VENDA")->SetValue(q->Fields()[2]->Value());
    }
    // 7.
    const Variant filtroCategoria = ParametroVendas(empresa, "FILTRO_CATEGORIA_PEDIDO");
    // A company with no value in FILTRO_CATEGORIA_PEDIDO has no category check at all, which is
    // different from the value 0.
    if (!VarIsNull(filtroCategoria)) {
        // Text that is not a number, blank included, converts to 0 and so selects the
        // representative's check.
        const int fc = VarToStr(filtroCategoria).toInt();
        const Variant categoria = F(d, "SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
        // The three answers are worked out first and combined below according to fc. An empty
        // category matches no row and makes them all false.
        const bool doRepresentante = Existe("SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO"
                                            " = CAST(:k AS numeric) AND X.CODIGO_REPRESENTANTE = CAST(:r AS numeric)",
                                            {{"k", categoria}, {"r", representante}});
        const bool doCliente = Existe("SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO_CLIENTE X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO"
                                      " = CAST(:k AS numeric) AND X.CODIGO_CLIENTE = CAST(:c AS numeric)",
                                      {{"k", categoria}, {"c", cliente}});
        // PERMISSAO_EMPRESA null or 0 opens the category to all companies; 1 requires the order's
        // company in CATEGORIA_PEDIDO_EMPRESA; another value fails.
        const bool daEmpresa = Existe("SELECT 1 FROM KALDO_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:k AS numeric)"
                                      " AND (COALESCE(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1"
                                      " FROM KALDO_VEN.CATEGORIA_PEDIDO_EMPRESA E WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                                      " AND E.CODIGO_EMPRESA = CAST(:e AS numeric))))",
                                      {{"k", categoria}, {"e", empresa}});
        // The company's permission is required in each of these cases; fc picks whose list counts:
        // 0 the representative's, 1 the client's, 2 or 3 either one. A category listed for the
        // representative but not the client, and open to the company, passes with 0, 2 and 3 and
        // is refused with 1.
        if (fc == 0 && !(doRepresentante && daEmpresa))
            Recusa(QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"), mtInformation);
        if (fc == 1 && !(doCliente && daEmpresa))
            Recusa(QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"), mtInformation);
        if ((fc == 2 || fc == 3) && !((doRepresentante || doCliente) && daEmpresa))
            Recusa(QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"),
                   mtInformation);
    }
    // 8.
    const Variant descentralizada = ParametroVendas(empresa, "TABELA_PRECO_DESCENTRALIZADA");
    // Only the value 1 splits price tables by company; null, 0 and text that is not a number leave
    // them common.
    const bool porEmpresa = !VarIsNull(descentralizada) && VarToStr(descentralizada).toInt() == 1;
    {
        // Turns the typed table number into its key. Suppose number 10 is key 55 in company 1 and
        // key 80 in company 2: for an order of company 2, common tables give 55, the lowest key,
        // and split tables give 80. With :d at 0 the company condition is true for every row, so
        // one statement serves both modes.
        auto q = Consulta("SELECT T.SEQUENCIAL_TABELA_PRECO FROM KALDO_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = CAST(:n AS numeric)"
                          " AND (CAST(:d AS numeric) = 0 OR T.CODIGO_EMPRESA = CAST(:e AS numeric)) ORDER BY 1",
                          {{"n", F(d, "NUMERO_TABELA")->Value()}, {"d", Variant(porEmpresa ? 1 : 0)}, {"e", Variant(empresa)}});
        // An unknown number clears the key, so that a table from an earlier edit does not stay on
        // the order.
        F(d, "SEQUENCIAL_TABELA_PRECO")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
        // The representative's right to the table is checked only when the entry lets the user
        // pick one. In that case an unknown number is refused as well, because the key just
        // cleared matches nothing. The key must be set before this test.
        if (Entrada && Entrada->TabelaPrecoHabilitada() &&
            !Existe("SELECT 1 FROM KALDO_VEN.TABELA_PRECO_REPRESENTANTE X WHERE X.SEQUENCIAL_TABELA_PRECO = CAST(:t AS numeric)"
                    " AND X.CODIGO_REPRESENTANTE = CAST(:r AS numeric)",
                    {{"t", F(d, "SEQUENCIAL_TABELA_PRECO")->Value()}, {"r", representante}}))
            Recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), mtError);
    }
    // 9.
    {
        // The condition's code is compared as text, so "030" and "30" are different codes.
        auto q = Consulta("SELECT C.SEQUENCIAL_CONDICAO_PAGAMENTO FROM KALDO_VEN.CONDICAO_PAGAMENTO C"
                          " WHERE C.CODIGO_CONDICAO_PAGAMENTO = CAST(:c AS varchar)",
                          {{"c", F(d, "CODIGO_CONDICAO_PAGAMENTO")->Value()}});
        // An unknown code empties the key, and the check that follows then refuses it with the
        // same message as an unauthorised condition.
        F(d, "SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(q->IsEmpty() ? Variant() : q->Fields()[0]->Value());
        // What is authorised depends on the client's situation, not on the client itself. The
        // situation is read from the dataset's joined field and not looked up again here, so it
        // has to match the client now in the order.
        if (!Existe("SELECT 1 FROM KALDO_FIN.CONDICAO_SITUACAO S WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = CAST(:s AS numeric)"
                    " AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = CAST(:c AS numeric)",
                    {{"s", F(d, "SEQUENCIAL_SITUACAO_CLIENTE")->Value()}, {"c", F(d, "SEQUENCIAL_CONDICAO_PAGAMENTO")->Value()}}))
            Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), mtError);
    }
    // 10.
    const Variant especie = F(d, "ID_ESPECIE_COBRANCA")->Value();
    // One list or the other decides, not both: when the entry says the client has species of its
    // own, the representative's list is not consulted.
    if (Entrada && Entrada->EspeciePagamentoCliente()) {
        if (!Existe("SELECT 1 FROM KALDO_FIN.ESPECIE_COBRANCA_CLIENTE X WHERE X.CODIGO_CLIENTE = CAST(:c AS numeric)"
                    " AND X.ID_ESPECIE_COBRANCA = CAST(:s AS numeric)",
                    {{"c", cliente}, {"s", especie}}))
            Recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"), mtError);
    } else if (!Existe("SELECT 1 FROM KALDO_FIN.ESPECIE_COBRANCA_REPRES X WHERE X.CODIGO_REPRESENTANTE = CAST(:r AS numeric)"
                       " AND X.ID_ESPECIE_COBRANCA = CAST(:s AS numeric)",
                       {{"r", representante}, {"s", especie}})) {
        // Also reached when no entry is attached, since the condition above then fails at its
        // first part.
        Recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), mtError);
    }
    // 11.
    if (filtro == QLatin1String("R")) {
        // A value other than 0 waives the link between user and region in the query below; without
        // an entry it is 0, so the link is required.
        const int visualizar = Entrada ? Entrada->VisualizarPedidos() : 0;
        // The representative must serve the order's region, and with :v at 0 the session user must
        // be linked to it too. For a representative who serves region 7, a user not linked to 7 is
        // refused when :v is 0 and accepted when it is 1.
        if (!Existe("SELECT 1 FROM KALDO_FIN.REGIAO_REPRESENTANTE RR JOIN KALDO_FIN.REGIAO_VENDA RV"
                    " ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                    " WHERE RR.CODIGO_REPRESENTANTE = CAST(:r AS numeric) AND RR.SEQUENCIAL_REGIAO_VENDA = CAST(:g AS numeric)"
                    " AND (CAST(:v AS numeric) <> 0 OR EXISTS (SELECT 1 FROM KALDO_FIN.REGIAO_USUARIO RU"
                    " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND upper(RU.USUARIO) = upper(CAST(:u AS varchar))))",
                    {{"r", representante}, {"g", F(d, "SEQUENCIAL_REGIAO_VENDA")->Value()}, {"v", Variant(visualizar)}, {"u", usuario}}))
            Recusa(QStringLiteral("Este não é um agente válido! "), mtInformation);
    }
    // 12.
    if (!Existe(kClienteRepresentante, {{"c", cliente}, {"r", representante}}))
        Recusa(QStringLiteral("Este Cliente não pertence ao Agente informado! "), mtInformation);
    // 13.
    InsereClausulaIn(0, N(d, "SEQUENCIAL_PEDIDO"));
    // 14.
    const bool temSecoes = Existe("SELECT 1 FROM KALDO_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = CAST(:c AS numeric)",
                                  {{"c", cliente}});
    // A section is checked only if the client has sections and the order names one. A client with
    // sections may leave it empty and still post.
    if (temSecoes && !F(d, "ID_SECAO_COMERCIAL")->IsNull()) {
        // The section must belong to this client, so one left over after the client was changed is
        // refused here.
        if (!Existe("SELECT 1 FROM KALDO_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = CAST(:c AS numeric)"
                    " AND S.ID_SECAO_COMERCIAL = CAST(:s AS numeric)",
                    {{"c", cliente}, {"s", F(d, "ID_SECAO_COMERCIAL")->Value()}}))
            Recusa(QStringLiteral("Seção inválida para o cliente informado !"), mtError);
    } else {
        // For a client without sections this removes a section chosen earlier, without a message;
        // where the field was already empty it changes nothing.
        F(d, "ID_SECAO_COMERCIAL")->Clear();
    }
}

} // namespace kaldo
