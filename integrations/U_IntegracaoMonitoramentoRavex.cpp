/*
 * Sends orders, vehicles and invoiced trips to the Ravex web service and imports its planned
 * routes as load lists, working on the state, log and parameters of the screen F. Most requests
 * take one path: Busca loads the resource's row, Recurso gives its address, Chama sends and sorts
 * the reply into accepted, refused or failed, and GravaId stores the returned id beside the local
 * record. Those ids steer the operations: a record that holds one is not sent again, so a run that
 * stopped can be repeated. Queries are reopened after writes because later requests read the new
 * ids from them. Failures travel as a false result, as F->vErro and falhou_, or as Abort, which
 * leaves by exception.
 */
#include "integrations/U_IntegracaoMonitoramentoRavex.h"
#include "core/U_SegredosInstalacao.h"

#include "core/U_KALDO_Consultas.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/db.h"
#include "platform/net/Json.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ComCtrls.h"

#include <nlohmann/json.hpp>

#include <QUrl>

#include <functional>

namespace kaldo {

using namespace vcl;

namespace {

// Closes the failure lines, after the service's reply. The literal holds UTF-8 bytes, so it is
// read with fromUtf8; fromLatin1 would turn "integração" into garbage.
const char* kSufixo = ", verifique no console de integração";
const char* kSufixoVerique = ", verique no console de integração";

// Builds a query with its text set but not yet opened. The component is created under dono and
// nome, and its parameters get their values at each opening, mostly through Abre.
TQuery* Consulta(TComponent* dono, const char* nome, const QString& sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// One statement on the shared session (no transaction of its own).
void Grava(const QString& sql, const std::function<void(TQuery&)>& binds) {
    // The parameters come from the SQL text, so binds must run after SetText and before ExecSQL.
    // The callback is finished when Grava returns, which lets the callers capture their locals by
    // reference. The query uses the shared database, so the write belongs to whatever transaction
    // is open there.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    binds(q);
    q.ExecSQL();
}

// The id Ravex gave, written as text into a numeric column (an empty id clears it).
void GravaId(const char* tabela, const char* coluna, const char* chave, const QString& id, double valorChave) {
    // Table, column and key names go into the text itself, since a parameter cannot stand for a
    // name; callers pass literals. Only the id and the key value are bound. With id "4711" the
    // column gets 4711, with "" NULLIF yields NULL, and a text that is no number makes the
    // statement fail.
    Grava(QStringLiteral("UPDATE %1 SET %2 = CAST(NULLIF(:id, '') AS numeric) WHERE %3 = :chave")
              .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave)),
          [&](TQuery& q) {
              // Bound as text because the id is cut from the JSON reply as text; the cast in the
              // statement makes the number.
              q.ParamByName(QStringLiteral("id")).SetAsString(id);
              q.ParamByName(QStringLiteral("chave")).SetAsFloat(valorChave);
          });
}

// Passes an empty id, which GravaId writes as NULL. That is what makes the record count as not yet
// sent in the next run.
void LimpaId(const char* tabela, const char* coluna, const char* chave, double valorChave) {
    GravaId(tabela, coluna, chave, QString(), valorChave);
}

// The guard behind C, Nulo and N: it keeps them from reading a field of a closed or empty set.
bool Aberta(TQuery* q) { return q->Active() && !q->IsEmpty(); }
// A column's text as the dataset gives it; "" for a null or a closed set.
QString C(TQuery* q, const char* campo) {
    return Aberta(q) ? q->FieldByName(QString::fromLatin1(campo))->AsString() : QString();
}
// A closed or empty set counts as null. Where "no row" must not be taken for "row without an id",
// the caller asks Aberta first, as OperacaoEnviaCarga does.
bool Nulo(TQuery* q, const char* campo) { return !Aberta(q) || q->FieldByName(QString::fromLatin1(campo))->IsNull(); }
// Gives 0 when the set is closed or empty, so a lookup by such a key finds nothing rather than
// raising an error.
double N(TQuery* q, const char* campo) { return Aberta(q) ? q->FieldByName(QString::fromLatin1(campo))->AsFloat() : 0; }
// Keys are held as double; format 'f' with no decimals writes 12345678 as "12345678", where the
// default format would give "1.23457e+07".
QString Numero(double v) { return QString::number(v, 'f', 0); }
// Encodes one piece of an address, not a whole one: "São Paulo" becomes "S%C3%A3o%20Paulo", and a
// "/" inside a value is encoded too, so it cannot split the path.
QString Url(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }
// toStdString gives UTF-8, the encoding nlohmann::json demands when the object is turned into
// text.
std::string S(const QString& v) { return v.toStdString(); }

// Binds numeric parameters and opens the query on its first row. Calling it on a query that a loop
// is walking moves that loop back to the start, so the loops here open their inner sets on other
// queries.
void Abre(TQuery* q, std::initializer_list<std::pair<const char*, double>> params) {
    // Closed first so that the new values take effect: Open on a set already open would leave the
    // old rows in place.
    q->Close();
    for (auto [nome, valor] : params) q->ParamByName(QString::fromLatin1(nome)).SetAsFloat(valor);
    q->Open();
}

// The condition shared by the trip, delivery, invoice and item queries. It needs a table under the
// alias R, and both parameters bound at every opening. Company 0 stands for any company, since IN
// (0, R.CODIGO_EMPRESA) is then true for each row; company 3 matches only load lists of 3. A
// cancelled list ('C') gives no rows, while a null SITUACAO is kept through the COALESCE.
const char* kFiltroRomaneio = R"(R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND CAST(:codigo_empresa AS numeric) IN (0, R.CODIGO_EMPRESA)
   AND COALESCE(R.SITUACAO, ' ') <> 'C')";

} // namespace

TMonitoramentoRavex::TMonitoramentoRavex(TF_IntegracaoMonitoramentoViagens* tela) : F(tela) {
    // The order with its client, where a consignee (CODIGO_CLIENTE_REMESSA) takes the place of the
    // buyer. Street, number, district and postal code come together from the delivery place when
    // the order has one, else from the client. State, city, coordinates and Ravex ids fall back
    // column by column. IDENTIFICAUF records whether the delivery place supplied the state, which
    // GravaLocal uses to pick the table to update.
    Q_Pedido = Consulta(tela, "Q_Pedido", QStringLiteral(R"(SELECT PE.SEQUENCIAL_PEDIDO, PE.DATA_ENTREGA, PE.DATA_EMISSAO, PE.VALOR_TOTAL VALOR, PE.OBSERVACAO,
       C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, C.E_MAIL, C.CONTATO,
       SUBSTR(KALDO.SO_NUMERO(KALDO_VEN_PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), 1, 20) TELEFONE,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL
            THEN CONCAT(C.ENDERECO, CASE WHEN C.NUMERO IS NOT NULL THEN ', ' || C.NUMERO END)
            ELSE CONCAT(LE.ENDERECO, CASE WHEN LE.NUMERO IS NOT NULL THEN ', ' || LE.NUMERO END) END ENDERECO,
       COALESCE(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END, ' ') BAIRRO,
       SUBSTR(KALDO.SO_NUMERO(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE LE.CEP END), 1, 10) CEP,
       COALESCE(LE.LONGITUDE, C.LONGITUDE, 0) LONGITUDE,
       COALESCE(LE.LATITUDE, C.LATITUDE, 0) LATITUDE,
       COALESCE(LE.UF, C.UF) UF,
       COALESCE(LE.CIDADE, C.CIDADE) CIDADE,
       CASE WHEN LE.UF IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END IDENTIFICAUF,
       COALESCE(LE.ID_CIDADE_RAVEX, C.ID_CIDADE_RAVEX) ID_CIDADE_RAVEX,
       COALESCE(LE.ID_UF_RAVEX, C.ID_UF_RAVEX) ID_UF_RAVEX,
       PE.SEQUENCIAL_LOCAL_ENTREGA,
       TC.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID,
       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID,
       PE.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX
  FROM KALDO_VEN.PEDIDO PE
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(PE.CODIGO_CLIENTE_REMESSA, PE.CODIGO_CLIENTE)
  JOIN KALDO_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
  LEFT JOIN KALDO_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PE.SEQUENCIAL_LOCAL_ENTREGA
 WHERE PE.CODIGO_EMPRESA = :codigo_empresa
   AND PE.SEQUENCIAL_PEDIDO = :sequencial_pedido)"));
    // Shows whether the client and the client's type already have a Ravex id. Its key comes from
    // Q_Pedido, so it is opened after that one.
    Q_ValidaClienteRavex = Consulta(tela, "Q_ValidaClienteRavex", QStringLiteral(R"(SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_TIPO_CLIENTE,
       C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,
       TC.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX
  FROM KALDO_FIN.CLIENTE C
  JOIN KALDO_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :codigo_cliente)"));
    // The items of the current order with their products and the Ravex ids
    // of item, order and product (walked by the order send, by item).
    Q_ItemPedido = Consulta(tela, "Q_ItemPedido", QStringLiteral(R"(SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO,
       I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX, PE.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,
       P.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX,
       P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.UNIDADE_MEDIDA_INDEA, P.PESO_BRUTO, P.PESO_LIQUIDO,
       I.PRECO_VENDA, COUNT(*) OVER () TOTAL_REGISTRO
  FROM KALDO_VEN.PEDIDO PE
  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE PE.CODIGO_EMPRESA = :codigo_empresa
   AND PE.SEQUENCIAL_PEDIDO = :sequencial_pedido
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)"));
    // The order's weights by product. An item neither expedited nor of unit
    // "u" without any average or net weight counts one box (no division by 0).
    Q_Peso = Consulta(tela, "Q_Peso", QStringLiteral(R"(SELECT P.CODIGO_PRODUTO,
       TO_CHAR(ROUND(SUM(CASE WHEN I.EXPEDIDO = 1 AND COALESCE(I.MODO_EMBARQUE, ' ') <> 'b'
                              THEN COALESCE(NULLIF(I.QUANTIDADE_EXPEDIDO, 0), I.QUANTIDADE)
                              WHEN I.TIPO_UNIDADE_MEDIDA = 'u' THEN COALESCE(I.QUANTIDADE, 1)
                              WHEN COALESCE(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO, 0) = 0 THEN 1
                              ELSE GREATEST(I.QUANTIDADE / COALESCE(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO), 1) END)),
               'FM999999999990.00') QUANTIDADE_CAIXA,
       TO_CHAR(ROUND(SUM(CASE WHEN I.EXPEDIDO = 1 AND COALESCE(I.MODO_EMBARQUE, ' ') <> 'b'
                              THEN COALESCE(NULLIF(I.QUANTIDADE_PESO, 0), I.QUANTIDADE)
                              WHEN I.TIPO_UNIDADE_MEDIDA = 'u'
                              THEN I.QUANTIDADE * COALESCE(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO, 0)
                              ELSE COALESCE(I.QUANTIDADE, 0) END), 2), 'FM999999999990.00') PESO_BRUTO,
       0 VOLUME
  FROM KALDO_VEN.PEDIDO PE
  JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE PE.CODIGO_EMPRESA = :codigo_empresa
   AND PE.SEQUENCIAL_PEDIDO = :sequencial_pedido
 GROUP BY P.CODIGO_PRODUTO
 ORDER BY P.CODIGO_PRODUTO)"));
    // An order may have several marks, some without an id. NULLS LAST puts a row that has one
    // first, and that is the row MarcaPedidoIntegrado looks at.
    Q_PedidoIntegracao = Consulta(tela, "Q_PedidoIntegracao", QStringLiteral(R"(SELECT ID_PEDIDO_INTEGRACAO, SITUACAO_INTEGRACAO
  FROM KALDO_VEN.PEDIDO_INTEGRACAO
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido
 ORDER BY ID_PEDIDO_INTEGRACAO NULLS LAST)"));
    // The orders the caller listed under key 1, by number.
    Q_ListaPedidos = Consulta(tela, "Q_ListaPedidos", QStringLiteral(R"(SELECT P.SEQUENCIAL_PEDIDO
  FROM KALDO_VEN.PEDIDO P
 WHERE EXISTS (SELECT 1 FROM KALDO.CLAUSULA_IN C WHERE C.CHAVE = 1 AND C.NUMERO = P.SEQUENCIAL_PEDIDO)
 ORDER BY P.SEQUENCIAL_PEDIDO)"));
    // The vehicle's type and owner. The inner joins give no row for a vehicle without either of
    // them, and then OperacaoEnviaCarga sends no type and looks for no carrier.
    Q_TipoVeiculo = Consulta(tela, "Q_TipoVeiculo", QStringLiteral(R"(SELECT PR.CNPJ_CPF, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID,
       T.ID_INTEGRACAO_RAVEX TIPOVEICULOID, T.ID_INTEGRACAO_RAVEX,
       V.NUMERO_PATRIMONIO FROTA, V.NUMERO_PLACA,
       T.CAPACIDADE_M3 PESO, T.CAPACIDADE_KG CUBAGEM,
       (SELECT MAX(O.TARA_KG) FROM KALDO_FRO.V_EQUIPAMENTO O WHERE O.CODIGO_TIPO = V.CODIGO_TIPO) TARA,
       V.CODIGO_TIPO, PR.DESCRICAO NOME, PR.CODIGO_PROPRIETARIO
  FROM KALDO_FRO.V_EQUIPAMENTO V
  JOIN KALDO_FRO.TIPO_FROTA T ON T.ID_TIPO_FROTA = V.CODIGO_TIPO
  JOIN KALDO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO
 WHERE V.CODIGO_EQUIPAMENTO = :codigo_equipamento)"));
    // The vehicle with the ids its own registration refers to, those of carrier and type. It is
    // opened again after either has been written, otherwise the request would carry them empty.
    Q_Veiculo = Consulta(tela, "Q_Veiculo", QStringLiteral(R"(SELECT PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, T.ID_INTEGRACAO_RAVEX TIPOVEICULOID,
       V.NUMERO_PATRIMONIO FROTA, V.NUMERO_PLACA PLACA,
       T.CAPACIDADE_M3 PESO, T.CAPACIDADE_KG CUBAGEM, V.TARA_KG TARA,
       CASE WHEN V.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO,
       PR.ID_INTEGRACAO_RAVEX, PR.CODIGO_PROPRIETARIO, PR.CNPJ_CPF, V.CODIGO_EQUIPAMENTO,
       V.ID_INTEGRACAO_RAVEX EQUIPAMENTOID
  FROM KALDO_FRO.V_EQUIPAMENTO V
  JOIN KALDO_FRO.TIPO_FROTA T ON T.ID_TIPO_FROTA = V.CODIGO_TIPO
  JOIN KALDO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO
 WHERE V.CODIGO_EQUIPAMENTO = :codigo_equipamento)"));
    // One row if the load list may go as an invoiced trip, no row if not: transshipments, lists
    // with a return against an invoice of one of their orders, cancelled lists and those of other
    // companies drop out. Envia relies on that emptiness. The totals come from a lateral sum, so
    // several invoices do not multiply the row and a list without invoices still appears, with
    // null totals. ID_MONITORAMENTO is 0 while the trip has no id.
    Q_ViagemFaturada = Consulta(tela, "Q_ViagemFaturada", QStringLiteral(R"(SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR,
       R.DATA_SAIDA ESTIMATIVAINICIO, R.DATA_SAIDA + INTERVAL '1 day' ESTIMATIVAFIM,
       0 TEMPERATURAMINIMA, 0 TEMPERATURAMAXIMA, 'DIS' TIPO,
       NS.PESO_BRUTO PESOBRUTOTOTAL, NS.PESO_LIQUIDO PESOLIQUIDOTOTAL, NS.VALOR_TOTAL VALOR,
       NS.QUANTIDADE_VOLUMES QUANTIDADECAIXAS,
       R.KM_FINAL KMESTIMADO,
       0 DIVISAOEMPRESARIAL, 0 ORIGEMID, 0 DESTINOID, 0 TABELAFRETEID, 0 MOTORISTAID, 0 VIAGEMPLANEJADAID, 0 PROJETOID,
       P.ID_EMBARCADOR_RAVEX, P.ID_EMPRESA_RAVEX UNIDADEID,
       PR.ID_INTEGRACAO_RAVEX COOPERATIVAID, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORAID,
       E.ID_INTEGRACAO_RAVEX VEICULOID,
       COALESCE(R.ID_VIAGEM_MONITORAMENTO, 0) ID_MONITORAMENTO
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN KALDO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
  LEFT JOIN KALDO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO
  LEFT JOIN LATERAL (SELECT SUM(S.PESO_BRUTO) PESO_BRUTO, SUM(S.PESO_LIQUIDO) PESO_LIQUIDO,
                            SUM(S.VALOR_TOTAL) VALOR_TOTAL, SUM(S.QUANTIDADE_VOLUMES) QUANTIDADE_VOLUMES
                       FROM KALDO_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) NS ON TRUE
 WHERE )") + QString::fromLatin1(kFiltroRomaneio) + QStringLiteral(R"(
   AND COALESCE(R.TRANSBORDO_CARGA, 0) = 0
   AND NOT EXISTS (SELECT 1
                     FROM KALDO_VEN.PEDIDO PD
                     JOIN KALDO_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                     JOIN KALDO_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA
                    WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO))"));
    // "sequencia": 1 is the order with the highest loading order.
    Q_Entregas = Consulta(tela, "Q_Entregas", QStringLiteral(R"(SELECT ROW_NUMBER() OVER (ORDER BY PE.ORDEM_CARREGAMENTO DESC NULLS LAST, PE.SEQUENCIAL_PEDIDO) SEQUENCIA,
       1 QUANTIDADEESTIMADANOTASFISCAIS,
       COALESCE(LE.LATITUDE, C.LATITUDE) LATITUDE, COALESCE(LE.LONGITUDE, C.LONGITUDE) LONGITUDE,
       NS.PESO_BRUTO, NS.PESO_LIQUIDO,
       TC.DESCRICAO TIPOCLIENTE,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN CONCAT(LE.CIDADE, '/', LE.UF)
            ELSE CONCAT(C.CIDADE, '/', C.UF) END CIDADE,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.BAIRRO ELSE C.BAIRRO END BAIRRO,
       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID,
       PE.SEQUENCIAL_PEDIDO, PE.ID_ENTREGA_MONITORAMENTO
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
  LEFT JOIN KALDO_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PE.SEQUENCIAL_LOCAL_ENTREGA
  LEFT JOIN LATERAL (SELECT SUM(S.PESO_BRUTO) PESO_BRUTO, SUM(S.PESO_LIQUIDO) PESO_LIQUIDO
                       FROM KALDO_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO) NS ON TRUE
 WHERE )") + QString::fromLatin1(kFiltroRomaneio) + QStringLiteral(R"(
 ORDER BY 1)"));
    // Unordered in the original: by invoice, always the same.
    Q_NotasFiscais = Consulta(tela, "Q_NotasFiscais", QStringLiteral(R"(SELECT 1 SEQUENCIA, 'E' TIPOOCORRENCIA,
       NF.NUMERO_DOCUMENTO NUMERO, NF.SERIE,
       NF.PESO_BRUTO PESOBRUTO, NF.PESO_LIQUIDO PESOLIQUIDO, NF.VALOR_TOTAL VALOR, NF.QUANTIDADE_VOLUMES QUANTIDADECAIXAS,
       CT.NUMERO_DOCUMENTO NUMEROCTE, CT.DATA_EMISSAO DATAEMISSAOCTE, COALESCE(CT.VALOR_TOTAL_CARGA, 0) VALORCTE,
       P.ID_EMBARCADOR_RAVEX REMETENDEID, NF.QUANTIDADE_VOLUMES QUANTIDADEESTIMADAITENS,
       R.ID_VIAGEM_MONITORAMENTO, NS.SEQUENCIAL_NOTA_SAIDA,
       PE.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO,
       NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA, NF.ID_NOTA_FISCAL
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KALDO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND PE.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A'
  LEFT JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN LATERAL (SELECT CE.NUMERO_DOCUMENTO, CE.DATA_EMISSAO, CE.VALOR_TOTAL_CARGA
                       FROM KALDO_FIS.CTE_VIAGEM_PEDIDO VP
                       JOIN KALDO_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
                       JOIN KALDO_FIS.CTE CE ON CE.ID_CTE = VP.ID_CTE AND CE.SITUACAO = 'A'
                      WHERE VP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
                        AND (CE.SEQUENCIAL_NOTA_SAIDA IS NULL OR CE.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
                      ORDER BY CE.ID_CTE
                      LIMIT 1) CT ON TRUE
 WHERE )") + QString::fromLatin1(kFiltroRomaneio) + QStringLiteral(R"(
 ORDER BY NF.ID_NOTA_FISCAL)"));
    // Items of one invoice. The row numbers are counted after the filter, so SEQUENCIA and
    // PRIORIDADE start at 1 for each invoice. For an item in KG the quantity is itself the gross
    // weight; for other units it is multiplied by the product's weight, so 10 units of 2.3 give
    // 23. An item whose product code is not in PRODUTO is left out by the inner join.
    Q_ItensNotasFiscais = Consulta(tela, "Q_ItensNotasFiscais", QStringLiteral(R"(SELECT ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) SEQUENCIA,
       ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) PRIORIDADE,
       I.CODIGO_PRODUTO REFERENCIAITEM, I.DESCRICAO DESCRICAOITEM, I.UNIDADE_MEDIDA UNIDADE,
       I.VALOR_UNITARIO VALORUNITARIO, I.QUANTIDADE_VOLUMES QUANTIDADE,
       CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * PR.PESO_BRUTO END PESOBRUTO,
       CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * PR.PESO_BRUTO END PESOLIQUIDO,
       I.ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL,
       PR.ID_INTEGRACAO_RAVEX PRODUTOID
  FROM KALDO_VEN.ROMANEIO R
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KALDO_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KALDO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO
 WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal
   AND )") + QString::fromLatin1(kFiltroRomaneio) + QStringLiteral(R"(
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA)"));
}

// ------------------------------------------------------------------ formats
QString TMonitoramentoRavex::Ponto(const QString& texto) {
    // Field texts may come with a decimal comma, the service's numbers use a point: "1234,5"
    // becomes "1234.5". The copy is needed because replace changes the string it is called on.
    QString t = texto;
    return t.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TMonitoramentoRavex::DataIso(double data) {
    // The separators are quoted so that FormatDateTime copies them as they stand instead of
    // putting in those of the locale; "nn" is the minutes, "zzz" the milliseconds. Noon of day 1
    // comes out as 1899-12-31T12:00:00.000Z.
    return FormatDateTime(QStringLiteral("yyyy\"-\"mm\"-\"dd\"T\"hh\":\"nn\":\"ss\".\"zzz\"Z\""), TDateTime(data));
}

// Both signs are required: HTTP 200 alone is not enough, since the service can answer 200 with
// success false. The finder returns texts, hence the comparison with "true" and not with a
// boolean.
bool TMonitoramentoRavex::Aceito(int status, const QString& retorno) {
    return status == 200 &&
           TF_IntegracaoMonitoramentoViagens::getCamposJsonString(retorno, QStringLiteral("success")) ==
               QLatin1String("true");
}

int TMonitoramentoRavex::MotivoCancelamento() {
    // The setting gives the reason id, with the literal as the default; cancelarViagemFaturada
    // sends it as motivoId.
    return static_cast<int>(ReadSettingInt(QStringLiteral("Software\\Kaldo\\Ravex"), QStringLiteral("MotivoCancelamento"), 20020));
}

// ---------------------------------------------------------- request pattern
bool TMonitoramentoRavex::Busca(const QString& progresso, const QString& ARecurso, double AIdAPI, bool aborta) {
    // Loads the row of API and resource into F->Q_ParametrosIntegracao and checks that it can be
    // used. The query is shared by every request, so each Busca replaces the row of the one
    // before: what a caller still needs from it must be copied before another request starts. An
    // empty progress text logs nothing.
    if (!progresso.isEmpty()) F->exibirLog(progresso, clBlack);
    TQuery* q = F->Q_ParametrosIntegracao;
    q->Close();
    q->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(AIdAPI);
    q->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    q->Open();
    QString identificador, linha;
    // No row at all also ends here, because Nulo is true for an empty set; it is then reported as
    // a login not set up, not as an unknown resource.
    if (Nulo(q, "USUARIO") || SenhaIntegracao(AIdAPI).isEmpty()) {
        identificador = QStringLiteral("Autenticação Pendente");
        linha = QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração");
    } else if (C(q, "NOME_RECURSO") != ARecurso.toUpper()) {
        identificador = QStringLiteral("Recurso Pendente");
        linha = QStringLiteral("Atenção, recurso ") + ARecurso + QStringLiteral(" não parametrizado na API ") +
                Numero(AIdAPI) + QStringLiteral(", verifique no console de Integração.");
    } else {
        return true;
    }
    // Leaves on the screen the same facts a failed call would, with 999 as the status because no
    // request was made.
    F->vStatusCode = 999;
    F->vRecurso = ARecurso;
    F->vJsonEnvio.clear();
    F->vIdentificador = identificador;
    F->exibirLog(linha, clRed);
    falhou_ = true;
    // Abort throws, so vErro is set only for callers that asked for a plain false. Callers passing
    // true may therefore ignore the result: if Busca returns to them, the row is good.
    if (aborta) Abort();
    F->vErro = true;
    return false;
}

// Address of the row Busca loaded last. It must be read before any nested request, which would put
// another resource in the query.
QString TMonitoramentoRavex::Recurso() const { return C(F->Q_ParametrosIntegracao, "RECURSO"); }

TMonitoramentoRavex::Resposta TMonitoramentoRavex::Chama(const QString& metodo, const QString& endereco,
                                                         const QString& corpo, int& status, QString& retorno) {
    // Sorts a call into three outcomes. Falha means no usable answer: the call failed, or the text
    // is not a JSON object ("[]" parses but is still a failure). Aceita is status 200 with success
    // true. Recusada is any other JSON object, so callers can tell "the service said no" from "the
    // service could not be asked". status and retorno are filled for the caller's log in each
    // case.
    if (!F->Executa(metodo, endereco, corpo, QStringLiteral("application/json"), status, retorno)) return Resposta::Falha;
    // A reply that is no JSON object fails like any error of the call.
    try {
        if (!LeJson(retorno).is_object()) return Resposta::Falha;
    } catch (const std::exception&) {
        return Resposta::Falha;
    }
    return Aceito(status, retorno) ? Resposta::Aceita : Resposta::Recusada;
}

void TMonitoramentoRavex::Falha(const QString& ARecurso, int status, const QString& envio, const QString& identificador,
                                const QString& linha) {
    // Records the failed request on the screen and marks the run through falhou_, which Envia
    // reads at its end. It neither stops the flow nor touches vErro; each caller decides that
    // after the call.
    F->vStatusCode = status;
    F->vRecurso = ARecurso;
    F->vJsonEnvio = envio;
    F->vIdentificador = identificador;
    F->exibirLog(linha, clRed);
    falhou_ = true;
}

void TMonitoramentoRavex::Log(const QString& ARecurso, const QString& identificador, const QString& retorno,
                              const QString& envio, const QString& chave, int status, double AIdAPI) {
    // Stores the exchange in the integration log, with reply and request in full. chave is the id
    // or local key by which the entry is to be found.
    F->GravaLogIntegracao(ARecurso, 0, identificador, retorno, envio, chave, status, AIdAPI);
}

bool TMonitoramentoRavex::Servico(const QString& ARecurso, double AIdAPI, Chamada c) {
    // The common course of a request: check the resource, build the address, call, then hand the
    // reply to the callbacks in c. What differs between requests is given in the Chamada, so a new
    // request should need only its body, its texts and what to store.
    if (!Busca(c.progresso, ARecurso, AIdAPI, c.abortaBusca)) return false;
    // Without a callback the stored address is used as it is; with one, the caller appends an id
    // or fills a placeholder. It runs here, before aceita, because a request made inside aceita
    // reloads the parameter row.
    const QString endereco = c.endereco ? c.endereco(Recurso()) : Recurso();
    int status = 0;
    QString retorno;
    const Resposta r = Chama(c.metodo, endereco, c.corpo, status, retorno);
    // An accepted reply whose callback returns false falls through to the failure below;
    // cancelarRota uses this when the second of its two requests fails. A refused reply goes to
    // recusada if there is one, and that callback then decides the result without any failure
    // being recorded. With none, a refusal is treated as a failure.
    if (r == Resposta::Aceita) {
        if (c.aceita(retorno, status)) return true;
    } else if (r == Resposta::Recusada && c.recusada) {
        return c.recusada(retorno);
    }
    // envio lets a caller record something other than the body; when it is empty the body is
    // recorded.
    Falha(ARecurso, status, c.envio.isEmpty() ? c.corpo : c.envio, c.pendente, c.linhaFalha + retorno + c.sufixo);
    // Last, so that the failure is already on the screen and in falhou_ when the exception leaves.
    if (c.abortaFalha) Abort();
    return false;
}

namespace {
// The finder applied to a whole reply. An id the reply does not hold comes back as an empty text.
QString Id(const QString& retorno, const char* chave) {
    return TF_IntegracaoMonitoramentoViagens::getCamposJsonString(retorno, QString::fromLatin1(chave));
}
QString Texto(const TJson& j) { return JsonTexto(j); }
// A GET has no body worth keeping, so its address goes into the log in place of the request.
QString ApenasUrl(const QString& endereco) { return QStringLiteral("Apenas url: ") + endereco; }
} // namespace

// ------------------------------------------------------------- data loading
void TMonitoramentoRavex::openQuerys(const QString& vProcesso) {
    // Opens the sets of one process by name; another layout or an unknown name opens nothing. It
    // is also the way to refresh them: the send operations call it again after each write whose id
    // a later request needs. All of them return to their first row, so it must not be called from
    // a loop over one of them.
    if (F->Layout() != QLatin1String("X")) return;
    if (vProcesso == QLatin1String("EnviaPedidoRavex")) {
        Abre(Q_Pedido, {{"codigo_empresa", F->vCodigoEmpresa}, {"sequencial_pedido", F->vSequencialPedido}});
        // Takes the client from the order just opened, consignee included, so these lines cannot
        // be swapped.
        Abre(Q_ValidaClienteRavex, {{"codigo_cliente", N(Q_Pedido, "CODIGO_CLIENTE")}});
        // Kept on the screen because the registrations of client and client type write their ids
        // by these two keys.
        F->vCodigoCliente = N(Q_ValidaClienteRavex, "CODIGO_CLIENTE");
        F->vSequencialTipoCliente = N(Q_ValidaClienteRavex, "SEQUENCIAL_TIPO_CLIENTE");
    } else if (vProcesso == QLatin1String("MonitoramentoRavex")) {
        // All three share the load list and company filter. The trip is reopened too, since the
        // delivery addresses are built with its id.
        for (TQuery* q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais})
            Abre(q, {{"sequencial_romaneio", F->vSequencialRomaneio}, {"codigo_empresa", F->vCodigoEmpresa}});
    }
}

void TMonitoramentoRavex::AbreItensPedido() {
    // Goes back to the first item with fresh ids. OperacaoEnviaPedido calls it before the products
    // and once more before the items.
    Abre(Q_ItemPedido, {{"codigo_empresa", F->vCodigoEmpresa}, {"sequencial_pedido", F->vSequencialPedido}});
}

void TMonitoramentoRavex::AbrePeso() {
    Abre(Q_Peso, {{"codigo_empresa", F->vCodigoEmpresa}, {"sequencial_pedido", F->vSequencialPedido}});
}

void TMonitoramentoRavex::AbreVeiculo(double codigoEquipamento) {
    // Both sets for one vehicle. Code 0, which N gives for a missing load list, leaves them empty
    // if no vehicle has that code.
    Abre(Q_TipoVeiculo, {{"codigo_equipamento", codigoEquipamento}});
    Abre(Q_Veiculo, {{"codigo_equipamento", codigoEquipamento}});
}

void TMonitoramentoRavex::AbreItensNota(double idNotaFiscal) {
    // Takes the invoice's local id, not the one from Ravex. The load list and company still apply,
    // so an invoice of another list gives no items.
    Abre(Q_ItensNotasFiscais, {{"id_nota_fiscal", idNotaFiscal},
                               {"sequencial_romaneio", F->vSequencialRomaneio},
                               {"codigo_empresa", F->vCodigoEmpresa}});
}

// -------------------------------------------------------------- master data
bool TMonitoramentoRavex::enviarGrupoReferencia(const QString& ARecurso, double AIdAPI) {
    // Registers the client's type as a reference group. The name is read here because
    // Q_ValidaClienteRavex brings only the ids; vSequencialTipoCliente must have been set by
    // openQuerys.
    TQuery tipo;
    tipo.SetDatabaseName(QStringLiteral("Data_Base"));
    tipo.SQL().SetText(QStringLiteral("SELECT DESCRICAO FROM KALDO_FIN.TIPO_CLIENTE WHERE SEQUENCIAL_TIPO_CLIENTE = :sequencial"));
    tipo.ParamByName(QStringLiteral("sequencial")).SetAsFloat(F->vSequencialTipoCliente);
    tipo.Open();
    TJson j = TJson::object();
    j["nome"] = S(C(&tipo, "DESCRICAO"));
    const QString corpo = Texto(j);
    Chamada c;
    c.progresso = QStringLiteral("Enviando Tipo de Cliente...");
    c.metodo = QStringLiteral("POST");
    c.corpo = corpo;
    // Captures locals by reference, which holds because Servico calls it before this method
    // returns. The new id is in "data"; once stored, it keeps the group from being sent for the
    // next client of the same type.
    c.aceita = [&](const QString& retorno, int status) {
        const QString id = Id(retorno, "data");
        GravaId("KALDO_FIN.TIPO_CLIENTE", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_TIPO_CLIENTE", id, F->vSequencialTipoCliente);
        F->exibirLog(QStringLiteral("Tipo de Cliente enviado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído"), retorno, corpo, id, status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Envio de Grupo de Referência Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    return Servico(ARecurso, AIdAPI, c);
}

namespace {
// Where the state and city ids of the current order go: its delivery place
// when that holds the state, else the client.
void GravaLocal(TQuery* pedido, const char* coluna, const QString& id) {
    // The second test guards the key: without a delivery place there would be nothing to update
    // there, so the id goes to the client instead.
    if (C(pedido, "IDENTIFICAUF") == QLatin1String("localEntrega") && !Nulo(pedido, "SEQUENCIAL_LOCAL_ENTREGA"))
        GravaId("KALDO_FIN.LOCAL_ENTREGA", coluna, "SEQUENCIAL_LOCAL_ENTREGA", id, N(pedido, "SEQUENCIAL_LOCAL_ENTREGA"));
    else
        GravaId("KALDO_FIN.CLIENTE", coluna, "CODIGO_CLIENTE", id, N(pedido, "CODIGO_CLIENTE"));
}
} // namespace

bool TMonitoramentoRavex::ObterEstado(const QString& ARecurso, double AIdAPI) {
    // With an error already marked, the lookup is skipped and true is returned; the caller goes on
    // as if the state had been handled.
    if (F->vErro) return true;
    if (!Busca(QStringLiteral("Buscando Estado..."), ARecurso, AIdAPI, false)) return false;
    QString endereco = Recurso();
    // Fills the placeholders of the stored address with encoded values; a placeholder the address
    // does not contain changes nothing.
    endereco.replace(QStringLiteral(":sigla"), Url(C(Q_Pedido, "UF")));
    endereco.replace(QStringLiteral(":pais"), Url(QStringLiteral("Brasil")));
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("GET"), endereco, QStringLiteral("{}"), status, retorno)) {
    case Resposta::Aceita: {
        // Written to the record that supplied the state, so the next order for that place finds
        // the id and asks nothing.
        GravaLocal(Q_Pedido, "ID_UF_RAVEX", Id(retorno, "id"));
        F->exibirLog(QStringLiteral("Estado encontrado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("ObterEstado"), retorno, ApenasUrl(endereco), C(Q_Pedido, "SEQUENCIAL_PEDIDO"), status,
            AIdAPI);
        return true;
    }
    // A state the service does not know does not stop the order: true is returned with no id
    // stored. Only a call that failed, or a resource not set up, gives false.
    case Resposta::Recusada: F->exibirLog(QStringLiteral("Estado não encontrada"), clHighlight); return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, ApenasUrl(endereco), QStringLiteral("Localiza ObterEstado Pendente"),
          QStringLiteral("Atenção! Falha no ObterEstado - ") + retorno + QString::fromUtf8(kSufixo));
    // Set besides the false result, because later lookups check it before they start.
    F->vErro = true;
    return false;
}

bool TMonitoramentoRavex::ObterCidade(const QString& ARecurso, double AIdAPI) {
    // Same contract as ObterEstado: skipped under an earlier error, true for a city not found,
    // false only when it could not ask.
    if (F->vErro) return true;
    if (!Busca(QString(), ARecurso, AIdAPI, false)) return false;
    F->exibirLog(QStringLiteral("Buscando Cidade..."), clBlack);
    QString endereco = Recurso();
    // The state id is read from Q_Pedido, so that set must have been reopened after ObterEstado
    // stored it.
    endereco.replace(QStringLiteral(":estadoId"), Url(C(Q_Pedido, "ID_UF_RAVEX")));
    endereco.replace(QStringLiteral(":nome"), Url(C(Q_Pedido, "CIDADE")));
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("GET"), endereco, QStringLiteral("{}"), status, retorno)) {
    case Resposta::Aceita: {
        GravaLocal(Q_Pedido, "ID_CIDADE_RAVEX", Id(retorno, "id"));
        F->exibirLog(QStringLiteral("Cidade encontrado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("ObterCidade"), retorno, ApenasUrl(endereco), C(Q_Pedido, "SEQUENCIAL_PEDIDO"), status,
            AIdAPI);
        return true;
    }
    case Resposta::Recusada: F->exibirLog(QStringLiteral("Cidade não encontrada"), clHighlight); return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, ApenasUrl(endereco), QStringLiteral("Localiza ObterCidade Pendente"),
          QStringLiteral("Atenção! Falha no ObterCidade - ") + retorno + QString::fromUtf8(kSufixo));
    F->vErro = true;
    return false;
}

namespace {
// Body of the client as a reference point, used for both creation and change. Values go as the
// texts of the fields, and a null column becomes "". comCidade adds the city id, which is sent on
// creation but left out of a change.
TJson PontoReferencia(TQuery* p, bool comCidade) {
    TJson j = TJson::object();
    j["codigo"] = S(C(p, "CODIGO_CLIENTE"));
    j["tipoPessoa"] = "F";
    j["cnPjCpf"] = S(C(p, "CGC"));
    j["numeroIdentificacao"] = S(C(p, "INSCRICAO_ESTADUAL"));
    j["nome"] = S(C(p, "RAZAO_SOCIAL"));
    j["telefone"] = S(C(p, "TELEFONE"));
    j["email"] = S(C(p, "E_MAIL"));
    j["contato"] = S(C(p, "CONTATO"));
    j["endereco"] = S(C(p, "ENDERECO"));
    j["complemento"] = "";
    j["bairro"] = S(C(p, "BAIRRO"));
    j["cep"] = S(C(p, "CEP"));
    j["latitude"] = S(C(p, "LATITUDE"));
    j["longitude"] = S(C(p, "LONGITUDE"));
    j["grupoReferenciaId"] = S(C(p, "GRUPOREFERENCIAID"));
    if (comCidade) j["cidadeId"] = S(C(p, "ID_CIDADE_RAVEX"));
    return j;
}
} // namespace

bool TMonitoramentoRavex::enviarPontoReferencia(const QString& ARecurso, double AIdAPI) {
    // Needs Q_Pedido opened after the client's type and city got their ids, as both are part of
    // the body.
    const QString corpo = Texto(PontoReferencia(Q_Pedido, true));
    Chamada c;
    c.progresso = QStringLiteral("Enviando Ponto de Referencia...");
    c.metodo = QStringLiteral("POST");
    c.corpo = corpo;
    c.aceita = [&](const QString& retorno, int status) {
        const QString id = Id(retorno, "data");
        // Keyed by vCodigoCliente, which openQuerys took from the same client the body describes.
        GravaId("KALDO_FIN.CLIENTE", "ID_INTEGRACAO_RAVEX", "CODIGO_CLIENTE", id, F->vCodigoCliente);
        F->exibirLog(QStringLiteral("Ponto de Referência enviado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("Envio de Ponto de Referência Concluído"), retorno, corpo, id, status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Envio de Ponto de Referência Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    return Servico(ARecurso, AIdAPI, c);
}

bool TMonitoramentoRavex::alterarPontoReferencia(const QString& ARecurso, double AIdAPI) {
    const QString corpo = Texto(PontoReferencia(Q_Pedido, false));
    Chamada c;
    c.progresso = QStringLiteral("Alterando Ponto de Referência...");
    c.metodo = QStringLiteral("PUT");
    // The client's Ravex id is put at the end of the stored address, so that address has to end
    // where the id belongs, for example in a slash.
    c.endereco = [this](QString e) { return e + Url(C(Q_Pedido, "PONTOREFERENCIAID")); };
    c.corpo = corpo;
    c.aceita = [&](const QString& retorno, int status) {
        // For a change the id is read from "id", while for a creation it is in "data".
        const QString id = Id(retorno, "id");
        GravaId("KALDO_FIN.CLIENTE", "ID_INTEGRACAO_RAVEX", "CODIGO_CLIENTE", id, F->vCodigoCliente);
        F->exibirLog(QStringLiteral("Ponto de Referência alterado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("Update de Ponto de Referência Concluído"), retorno, corpo, id, status, AIdAPI);
        return true;
    };
    c.pendente = F->Romaneio();
    c.linhaFalha = QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - ");
    return Servico(ARecurso, AIdAPI, c);
}

bool TMonitoramentoRavex::enviarProdutos(const QString& ARecurso, double AIdAPI) {
    // Sends the product of the current row of Q_ItemPedido. The caller sets vSequencialProduto
    // from that same row; the stored id would land on another product if the two differed.
    const QString produto = Numero(F->vSequencialProduto);
    TJson j = TJson::object();
    j["codigo"] = S(C(Q_ItemPedido, "CODIGO_PRODUTO"));
    j["descricao"] = S(C(Q_ItemPedido, "DESCRICAO"));
    j["unidade"] = S(C(Q_ItemPedido, "UNIDADE_MEDIDA_INDEA"));
    j["pesoLiquido"] = S(C(Q_ItemPedido, "PESO_LIQUIDO"));
    j["pesoBruto"] = S(C(Q_ItemPedido, "PESO_BRUTO"));
    const QString corpo = Texto(j);
    Chamada c;
    c.progresso = QStringLiteral("Enviando Produto: ") + produto;
    c.metodo = QStringLiteral("POST");
    c.corpo = corpo;
    c.aceita = [&](const QString& retorno, int status) {
        GravaId("KALDO_VEN.PRODUTO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_PRODUTO", Id(retorno, "data"), F->vSequencialProduto);
        F->exibirLog(QStringLiteral("Produto: ") + produto + QStringLiteral(" enviado com sucesso!"), clGreen);
        Log(ARecurso, QStringLiteral("Envio de Produto Concluído"), retorno, corpo, produto, status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Envio de Produto Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Envio do Produto - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    // A failure comes back as false instead of an exception, and OperacaoEnviaPedido then ends on
    // its own terms.
    c.abortaFalha = false;
    return Servico(ARecurso, AIdAPI, c);
}

bool TMonitoramentoRavex::enviarTipoVeiculo(const QString& ARecurso, double AIdAPI) {
    TJson j = TJson::object();
    j["nome"] = S(C(Q_TipoVeiculo, "NOME"));
    j["peso"] = S(C(Q_TipoVeiculo, "PESO"));
    j["cubagem"] = S(C(Q_TipoVeiculo, "CUBAGEM"));
    j["tara"] = S(C(Q_TipoVeiculo, "TARA"));
    j["descricao"] = "";
    j["ehCavalo"] = false;
    const QString corpo = Texto(j);
    Chamada c;
    c.progresso = QStringLiteral("Enviando Tipo Veículo...");
    c.metodo = QStringLiteral("POST");
    c.corpo = corpo;
    c.aceita = [&](const QString& retorno, int status) {
        // Stored on the type, not the vehicle, so the other vehicles of this type find it already
        // registered.
        GravaId("KALDO_FRO.TIPO_FROTA", "ID_INTEGRACAO_RAVEX", "ID_TIPO_FROTA", Id(retorno, "data"), N(Q_TipoVeiculo, "CODIGO_TIPO"));
        F->exibirLog(QStringLiteral("Tipo Veículo enviado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("Envio de Tipo Veículo Concluído"), retorno, corpo, C(Q_TipoVeiculo, "CODIGO_TIPO"), status,
            AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Envio de Tipo Veículo Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    return Servico(ARecurso, AIdAPI, c);
}

bool TMonitoramentoRavex::localizarTransportadora(const QString& ARecurso, double AIdAPI) {
    // With true as the last argument a resource not set up leaves by Abort, so the result needs no
    // test.
    Busca(QStringLiteral("Localizando Transportadora..."), ARecurso, AIdAPI, true);
    // The service is asked by the owner's tax number, encoded because its punctuation may include
    // a slash.
    const QString endereco = Recurso() + Url(C(Q_TipoVeiculo, "CNPJ_CPF"));
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("GET"), endereco, QStringLiteral("{}"), status, retorno)) {
    case Resposta::Aceita: {
        F->vExisteTransportadora = true;
        const QString id = Id(retorno, "id");
        // The key comes from Q_Veiculo, so that set must be open before this method runs although
        // the address uses Q_TipoVeiculo.
        GravaId("KALDO_FRO.PROPRIETARIO", "ID_INTEGRACAO_RAVEX", "CODIGO_PROPRIETARIO", id, N(Q_Veiculo, "CODIGO_PROPRIETARIO"));
        F->exibirLog(QStringLiteral("Atualização Transportadora enviado com sucesso..."), clGreen);
        Log(ARecurso, id, retorno, ApenasUrl(endereco), C(Q_Veiculo, "CODIGO_PROPRIETARIO"), status, AIdAPI);
        return true;
    }
    // An unknown carrier is an answer, not an error: the flag tells the caller, who may still go
    // on if an id was stored earlier.
    case Resposta::Recusada: F->vExisteTransportadora = false; return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, ApenasUrl(endereco), QStringLiteral("Consulta de Transportadora Pendente"),
          QStringLiteral("Atenção! Falha na Consulta da Transportadora - ") + retorno + QString::fromUtf8(kSufixo));
    // Leaves by exception, which is why no value is returned after it. OperacaoEnviaCarga is ended
    // by it as well.
    Abort();
}

bool TMonitoramentoRavex::enviarVeiculoRavex(const QString& ARecurso, double AIdAPI) {
    // Registers the vehicle with the carrier and type ids of Q_Veiculo. Both must be stored and
    // the set reopened beforehand; an id still null would go as an empty text.
    TJson j = TJson::object();
    j["transportadoraId"] = S(C(Q_Veiculo, "TRANSPORTADORID"));
    j["tipoVeiculoId"] = S(C(Q_Veiculo, "TIPOVEICULOID"));
    j["frota"] = S(C(Q_Veiculo, "FROTA"));
    j["placa"] = S(C(Q_Veiculo, "PLACA"));
    j["peso"] = S(Ponto(C(Q_Veiculo, "PESO")));
    j["cubagem"] = S(C(Q_Veiculo, "CUBAGEM"));
    j["tara"] = S(Ponto(C(Q_Veiculo, "TARA")));
    j["eixos"] = S(C(Q_Veiculo, "TIPO_RODADO"));
    j["spot"] = false;
    j["estrangeiro"] = false;
    const QString corpo = Texto(j);
    Chamada c;
    c.progresso = QStringLiteral("Enviando Veículo");
    c.metodo = QStringLiteral("POST");
    c.corpo = corpo;
    c.aceita = [&](const QString& retorno, int status) {
        const QString id = Id(retorno, "data");
        // The id on the vehicle is what OperacaoEnviaCarga tests, so the next load with the same
        // vehicle skips this request.
        GravaId("KALDO_FRO.EQUIPAMENTO", "ID_INTEGRACAO_RAVEX", "CODIGO_EQUIPAMENTO", id, N(Q_Veiculo, "CODIGO_EQUIPAMENTO"));
        F->exibirLog(QStringLiteral("Veículo enviado com sucesso..."), clGreen);
        Log(ARecurso, id, retorno, corpo, C(Q_Veiculo, "CODIGO_EQUIPAMENTO"), status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Envio de Veículo Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Envio do Veículo - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    return Servico(ARecurso, AIdAPI, c);
}

bool TMonitoramentoRavex::alterarVeiculoRavex(const QString& ARecurso, double AIdAPI) {
    // Changes a vehicle already known to the service. Plate and carrier are not part of the body;
    // the vehicle is identified by its id at the end of the address.
    TJson j = TJson::object();
    j["tipoVeiculoId"] = S(C(Q_Veiculo, "TIPOVEICULOID"));
    j["frota"] = S(C(Q_Veiculo, "FROTA"));
    j["peso"] = S(C(Q_Veiculo, "PESO"));
    j["cubagem"] = S(C(Q_Veiculo, "CUBAGEM"));
    j["tara"] = S(C(Q_Veiculo, "TARA"));
    j["spot"] = true;
    const QString corpo = Texto(j);
    Chamada c;
    c.progresso = QStringLiteral("Enviando Atualização Veículo...");
    c.metodo = QStringLiteral("PUT");
    c.endereco = [this](QString e) { return e + Url(C(Q_Veiculo, "EQUIPAMENTOID")); };
    c.corpo = corpo;
    c.aceita = [&](const QString& retorno, int status) {
        const QString id = Id(retorno, "data");
        GravaId("KALDO_FRO.EQUIPAMENTO", "ID_INTEGRACAO_RAVEX", "CODIGO_EQUIPAMENTO", id, N(Q_Veiculo, "CODIGO_EQUIPAMENTO"));
        F->exibirLog(QStringLiteral("Veículo enviado com sucesso..."), clGreen);
        Log(ARecurso, id, retorno, corpo, C(Q_Veiculo, "CODIGO_EQUIPAMENTO"), status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Atualização de Veículo Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    return Servico(ARecurso, AIdAPI, c);
}

QString TMonitoramentoRavex::OperacaoEnviaCarga(const QString& AIntegracao, double AIdAPI) {
    // Prepares the vehicle of a load list: type, then carrier, then vehicle, since the last refers
    // to the first two. The returned text is empty on every path; the outcome is seen in the log
    // and in vErro. The error mark is cleared first, otherwise one left by an earlier operation
    // would end this one at the next line.
    F->vErro = false;
    if (!F->ValidaParametrizacao(AIntegracao, AIdAPI) || F->vErro) return QString();
    if (!F->Autenticacao(QStringLiteral("Authenticate"), AIdAPI) || F->vErro) return QString();
    if (AIntegracao != QLatin1String("X")) return QString();
    // The vehicle of the load list.
    TQuery r;
    r.SetDatabaseName(QStringLiteral("Data_Base"));
    r.SQL().SetText(QStringLiteral("SELECT CODIGO_VEICULO FROM KALDO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));
    r.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(F->vSequencialRomaneio);
    r.Open();
    const double veiculo = N(&r, "CODIGO_VEICULO");
    Abre(Q_TipoVeiculo, {{"codigo_equipamento", veiculo}});
    // Aberta is tested first because Nulo is also true for an empty set: without it, a list with
    // no vehicle would send a type with empty fields.
    if (Aberta(Q_TipoVeiculo) && Nulo(Q_TipoVeiculo, "ID_INTEGRACAO_RAVEX") &&
        !enviarTipoVeiculo(QStringLiteral("enviarTipoVeiculo"), AIdAPI))
        return QString();
    // Opened now because localizarTransportadora writes by this set's owner key, and again below
    // to pick up what it wrote.
    Abre(Q_Veiculo, {{"codigo_equipamento", veiculo}});
    // Reset because a list without a tax number skips the lookup, and the flag of an earlier load
    // would otherwise still count.
    F->vExisteTransportadora = false;
    if (!Nulo(Q_TipoVeiculo, "CNPJ_CPF") && !localizarTransportadora(QStringLiteral("localizarTransportadora"), AIdAPI))
        return QString();
    // Reopened: the carrier id just found goes with the vehicle.
    Abre(Q_Veiculo, {{"codigo_equipamento", veiculo}});
    // Stops only when the carrier was neither found now nor stored before. A vehicle whose row is
    // missing ends here too, as Nulo is true for an empty set.
    if (!F->vExisteTransportadora && Nulo(Q_Veiculo, "TRANSPORTADORID")) {
        F->exibirLog(QStringLiteral("Transportadora não localizada"), clHighlight);
        return QString();
    }
    // The vehicle is the last step, so its result changes nothing here; a failure has already been
    // logged by Servico.
    if (Aberta(Q_Veiculo) && Nulo(Q_Veiculo, "EQUIPAMENTOID")) enviarVeiculoRavex(QStringLiteral("enviarVeiculo"), AIdAPI);
    return QString();
}

// ------------------------------------------------------------ invoiced trip
bool TMonitoramentoRavex::localizarViagemFaturadaIdentificador(const QString& ARecurso, double AIdAPI) {
    // Asks whether the service knows the load list's number. The answer goes only to the log:
    // found and not found both return true, and Envia decides by the stored trip id. False means
    // the question could not be put.
    if (!Busca(QStringLiteral("Localizando Viagem Faturada"), ARecurso, AIdAPI, false)) return false;
    const QString identificador = C(Q_ViagemFaturada, "IDENTIFICADOR");
    const QString endereco = Recurso() + Url(identificador);
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("GET"), endereco, QStringLiteral("{}"), status, retorno)) {
    case Resposta::Aceita:
        F->exibirLog(QStringLiteral("Viagem Faturada encontrada"), clGreen);
        Log(ARecurso, QStringLiteral("Localiza Viagem Faturada"), retorno, ApenasUrl(endereco), identificador, status, AIdAPI);
        return true;
    case Resposta::Recusada: F->exibirLog(QStringLiteral("Viagem Faturada não encontrada"), clHighlight); return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, ApenasUrl(endereco), QStringLiteral("Localiza Viagem Faturada Pendente"),
          QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ") + retorno + QString::fromUtf8(kSufixo));
    F->vErro = true;
    return false;
}

bool TMonitoramentoRavex::enviarViagemFaturada(const QString& ARecurso, double AIdAPI) {
    // Creates the trip from Q_ViagemFaturada. Values go as texts, with a decimal point forced on
    // weights and value.
    if (!Busca(QStringLiteral("Enviando Viagem Faturada"), ARecurso, AIdAPI, false)) return false;
    const QString endereco = Recurso();
    TQuery* v = Q_ViagemFaturada;
    TJson j = TJson::object();
    j["identificador"] = S(C(v, "IDENTIFICADOR"));
    // The estimate starts at the database server's present time and ends one day later, 1 being a
    // day in a TDateTime.
    j["estimativaInicio"] = S(DataIso(DataHoraServidor()));
    j["estimativaFim"] = S(DataIso(DataHoraServidor() + 1));
    j["temperaturaMinima"] = S(C(v, "TEMPERATURAMINIMA"));
    j["temperaturaMaxima"] = S(C(v, "TEMPERATURAMAXIMA"));
    j["produto"] = "";
    j["observacoes"] = "";
    j["tipo"] = S(C(v, "TIPO"));
    j["pesoBrutoTotal"] = S(Ponto(C(v, "PESOBRUTOTOTAL")));
    j["pesoLiquidoTotal"] = S(Ponto(C(v, "PESOLIQUIDOTOTAL")));
    j["valor"] = S(Ponto(C(v, "VALOR")));
    j["numeroOrdemCarregamento"] = "";
    j["kmEstimado"] = S(C(v, "KMESTIMADO"));
    j["quantidadeCaixas"] = S(C(v, "QUANTIDADECAIXAS"));
    j["possuiOrdemEspecial"] = false;
    j["divisaoEmpresarial"] = S(C(v, "DIVISAOEMPRESARIAL"));
    j["computarIndicador"] = true;
    j["origemId"] = S(C(v, "ORIGEMID"));
    j["destinoId"] = S(C(v, "DESTINOID"));
    j["tabelaFreteId"] = S(C(v, "TABELAFRETEID"));
    j["motoristaId"] = S(C(v, "MOTORISTAID"));
    j["embarcadorId"] = S(C(v, "ID_EMBARCADOR_RAVEX"));
    j["unidadeId"] = S(C(v, "UNIDADEID"));
    j["cooperativaId"] = S(C(v, "COOPERATIVAID"));
    j["transportadoraId"] = S(C(v, "TRANSPORTADORAID"));
    j["veiculoId"] = S(C(v, "VEICULOID"));
    j["viagemPlanejadaId"] = S(C(v, "VIAGEMPLANEJADAID"));
    j["projetoId"] = S(C(v, "PROJETOID"));
    const QString corpo = Texto(j);
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("POST"), endereco, corpo, status, retorno)) {
    case Resposta::Aceita:
        // From here on the load list counts as having a trip. A repeated run goes straight to the
        // deliveries, and the cancellation uses this id in its address.
        GravaId("KALDO_VEN.ROMANEIO", "ID_VIAGEM_MONITORAMENTO", "SEQUENCIAL_ROMANEIO", Id(retorno, "data"),
                F->vSequencialRomaneio);
        F->exibirLog(QStringLiteral("Viagem Faturada enviada com sucesso"), clGreen);
        Log(ARecurso, QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído"), retorno, corpo, QString(), status,
            AIdAPI);
        return true;
    // A refusal returns true, as the call itself worked, but marks vErro; Envia tests that mark
    // right after this step, so no deliveries are sent for a trip that does not exist.
    case Resposta::Recusada:
        F->exibirLog(retorno, clRed);
        F->vErro = true;
        falhou_ = true;
        return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, corpo, QStringLiteral("Envio de Viagem Faturada Pendente"),
          QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ") + retorno + QString::fromUtf8(kSufixoVerique));
    F->vErro = true;
    return false;
}

bool TMonitoramentoRavex::localizarEntrega(const QString& ARecurso, double AIdAPI) {
    if (!Busca(QString(), ARecurso, AIdAPI, false)) return false;
    QString endereco = Recurso();
    // The trip id comes from Q_ViagemFaturada and must be the one read after the trip was created;
    // before that the column gives 0.
    endereco.replace(QStringLiteral(":id_viagem_monitoramento"), Url(C(Q_ViagemFaturada, "ID_MONITORAMENTO")));
    endereco.replace(QStringLiteral(":id_integracao_ravex_pedido"), Url(C(Q_Entregas, "PONTOREFERENCIAID")));
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("GET"), endereco, QStringLiteral("{}"), status, retorno)) {
    case Resposta::Aceita:
        F->exibirLog(QStringLiteral("Entrega encontrada"), clGreen);
        Log(ARecurso, QStringLiteral("Localiza Entrega"), retorno, ApenasUrl(endereco), C(Q_ViagemFaturada, "IDENTIFICADOR"),
            status, AIdAPI);
        return true;
    // Not found is the usual case before the first sending, so it goes on with true; Envia then
    // looks at the order's own delivery id.
    case Resposta::Recusada: F->exibirLog(QStringLiteral("Entrega não encontrada"), clHighlight); return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, ApenasUrl(endereco), QStringLiteral("Localiza Entrega Pendente"),
          QStringLiteral("Atenção! Falha no Localiza Entrega - ") + retorno + QString::fromUtf8(kSufixo));
    F->vErro = true;
    return false;
}

bool TMonitoramentoRavex::enviarEntrega(const QString& ARecurso, double AIdAPI) {
    // Sends the current row of Q_Entregas as one delivery of the trip. The caller sets
    // vSequencialPedido from that row, as the id is stored by it.
    if (!Busca(QString(), ARecurso, AIdAPI, false)) return false;
    QString endereco = Recurso();
    endereco.replace(QStringLiteral(":id_viagem_monitoramento"), Url(C(Q_ViagemFaturada, "ID_MONITORAMENTO")));
    TQuery* e = Q_Entregas;
    TJson j = TJson::object();
    j["sequencia"] = S(C(e, "SEQUENCIA"));
    j["quantidadeEstimadaNotasFiscais"] = S(C(e, "QUANTIDADEESTIMADANOTASFISCAIS"));
    j["latitude"] = S(C(e, "LATITUDE"));
    j["longitude"] = S(C(e, "LONGITUDE"));
    j["dataEstimadaInicioEntrega"] = nullptr;
    j["dataEstimadaFimEntrega"] = nullptr;
    j["pesoBruto"] = S(Ponto(C(e, "PESO_BRUTO")));
    j["pesoLiquido"] = S(Ponto(C(e, "PESO_LIQUIDO")));
    j["cubagem"] = 0;
    j["tipoCliente"] = S(C(e, "TIPOCLIENTE"));
    j["cidade"] = S(C(e, "CIDADE"));
    j["bairro"] = S(C(e, "BAIRRO"));
    j["pontoReferenciaId"] = S(C(e, "PONTOREFERENCIAID"));
    j["agendamentoDataHora"] = nullptr;
    const QString corpo = Texto(j);
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("POST"), endereco, corpo, status, retorno)) {
    case Resposta::Aceita:
        // The delivery id goes on the order. The invoices read it from there for their addresses,
        // through NUMEROPEDIDO of Q_NotasFiscais.
        GravaId("KALDO_VEN.PEDIDO", "ID_ENTREGA_MONITORAMENTO", "SEQUENCIAL_PEDIDO", Id(retorno, "data"), F->vSequencialPedido);
        F->exibirLog(QStringLiteral("Entrega enviada com sucesso"), clGreen);
        Log(ARecurso, QStringLiteral("Confirmação de Envio de Entrega Concluído"), retorno, corpo, Numero(F->vSequencialPedido),
            status, AIdAPI);
        return true;
    // The call worked, so true is returned, but vErro stops further sending: Envia still looks up
    // the remaining deliveries, sends none of them, and leaves before the invoices.
    case Resposta::Recusada:
        F->exibirLog(retorno, clRed);
        F->vErro = true;
        falhou_ = true;
        return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, corpo, QStringLiteral("Envio de Entrega Pendente"),
          QStringLiteral("Atenção! Falha no Envio de Entrega - ") + retorno + QString::fromUtf8(kSufixoVerique));
    F->vErro = true;
    return false;
}

namespace {
QString EnderecoNota(QString endereco, TQuery* nota, const QString& idNota) {
    // Fills the addresses of invoices and items from the invoice's row. For a new invoice idNota
    // is empty, as it has no id yet; for items it is the id of their invoice. The trip and
    // delivery ids must already be in the row, so Q_NotasFiscais has to be opened after the
    // deliveries were sent.
    endereco.replace(QStringLiteral(":id_viagem_monitoramento"), Url(C(nota, "ID_VIAGEM_MONITORAMENTO")));
    endereco.replace(QStringLiteral(":id_entrega_monitoramento"), Url(C(nota, "NUMEROPEDIDO")));
    endereco.replace(QStringLiteral(":id_integracao_monitoramento_nota"), Url(idNota));
    return endereco;
}
} // namespace

bool TMonitoramentoRavex::enviarNotasFiscais(const QString& ARecurso, double AIdAPI) {
    // Sends the current invoice and then its items. A refusal is treated like a failed call here
    // and returns false, which ends Envia.
    Busca(QString(), ARecurso, AIdAPI, true);
    TQuery* n = Q_NotasFiscais;
    // Built now because each item's request replaces the parameter row that Recurso reads.
    const QString endereco = EnderecoNota(Recurso(), n, QString());
    TJson j = TJson::object();
    j["sequencia"] = S(C(n, "SEQUENCIA"));
    j["numero"] = S(C(n, "NUMERO"));
    j["serie"] = S(C(n, "SERIE"));
    j["tipoOperacao"] = S(C(n, "TIPOOCORRENCIA"));
    j["estimativaInicio"] = nullptr;
    j["estimativaFim"] = nullptr;
    j["pesoBruto"] = S(Ponto(C(n, "PESOBRUTO")));
    j["pesoLiquido"] = S(Ponto(C(n, "PESOLIQUIDO")));
    j["cubagem"] = 0;
    j["valor"] = S(Ponto(C(n, "VALOR")));
    j["quantidadeCaixas"] = S(Ponto(C(n, "QUANTIDADECAIXAS")));
    j["observacoes"] = nullptr;
    j["numeroOrdem"] = nullptr;
    j["ordemEspecial"] = false;
    // The three freight document fields go together or not at all; without the document, its null
    // date would be sent as day zero.
    if (!Nulo(n, "NUMEROCTE")) {
        j["numeroCte"] = S(C(n, "NUMEROCTE"));
        j["dataEmissaoCte"] = S(DataIso(N(n, "DATAEMISSAOCTE")));
        j["valorCte"] = S(Ponto(C(n, "VALORCTE")));
    }
    j["remetenteId"] = S(C(n, "REMETENDEID"));
    j["quantidadeEstimadaItens"] = S(Ponto(C(n, "QUANTIDADEESTIMADAITENS")));
    j["gerenteId"] = 0;
    j["supervisorId"] = 0;
    j["vendedorId"] = 0;
    j["numeroPedido"] = S(C(n, "NUMEROPEDIDO"));
    const QString corpo = Texto(j);
    int status = 0;
    QString retorno;
    if (Chama(QStringLiteral("POST"), endereco, corpo, status, retorno) == Resposta::Aceita) {
        // Kept in a member because the open row of Q_NotasFiscais was read before the id existed;
        // the items take it from here for their addresses.
        vIdNotaRavex = Id(retorno, "data");
        // Stored before the items are sent. If one of them stops the run, the next run finds the
        // invoice done and sends only the items still without an id.
        GravaId("KALDO_NFE.NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO", "ID_NOTA_FISCAL", vIdNotaRavex, F->vSequencialNota);
        F->exibirLog(QStringLiteral("Nota Fiscal enviada com sucesso"), clGreen);
        Log(ARecurso, QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído"), retorno, corpo,
            Numero(F->vSequencialNota), status, AIdAPI);
        try {
            AbreItensNota(F->vSequencialNota);
            F->exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), clBlack);
            for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
                const QString item = Numero(N(Q_ItensNotasFiscais, "ID_ITEM_NOTA"));
                // Items of an invoice sent just now can already hold an id, for instance when only
                // the invoice's own id was cleared; those are not sent twice.
                if (Nulo(Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO")) {
                    F->vSequencialItemNota = N(Q_ItensNotasFiscais, "ID_ITEM_NOTA");
                    F->exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, clBlack);
                    // A failed item ends the loop but the invoice still returns true, so Envia
                    // goes on with the next invoice. The failure is not lost: falhou_ is set, and
                    // the trip will not count as sent.
                    if (!enviarItensNotasFiscais(QStringLiteral("enviarItensNotasFiscais"), AIdAPI)) break;
                } else {
                    F->exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"),
                                 clHighlight);
                }
            }
            return true;
        } catch (const Exception& e) {
            // An exception of the items' sending (an item's abort) fails the invoice send.
            retorno = e.Message();
        }
    }
    // Reached by a refused or failed invoice, and by an exception from the items. In the last case
    // status is still that of the accepted invoice call, while retorno holds the exception's
    // message.
    Falha(ARecurso, status, corpo, QStringLiteral("Envio de Notas Fiscais Pendente"),
          QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ") + retorno + QString::fromUtf8(kSufixoVerique));
    return false;
}

bool TMonitoramentoRavex::enviarItensNotasFiscais(const QString& ARecurso, double AIdAPI) {
    Busca(QString(), ARecurso, AIdAPI, true);
    // Uses the row of the invoice together with vIdNotaRavex. The caller must have set the latter,
    // either from the reply or from the stored column.
    const QString endereco = EnderecoNota(Recurso(), Q_NotasFiscais, vIdNotaRavex);
    TQuery* i = Q_ItensNotasFiscais;
    TJson j = TJson::object();
    j["sequencia"] = S(C(i, "SEQUENCIA"));
    j["referenciaItem"] = S(C(i, "REFERENCIAITEM"));
    j["descricaoItem"] = S(C(i, "DESCRICAOITEM"));
    j["unidade"] = S(C(i, "UNIDADE"));
    j["valorUnitario"] = S(Ponto(C(i, "VALORUNITARIO")));
    j["quantidade"] = S(Ponto(C(i, "QUANTIDADE")));
    j["pesoBruto"] = S(Ponto(C(i, "PESOBRUTO")));
    j["pesoLiquido"] = S(Ponto(C(i, "PESOLIQUIDO")));
    j["prioridade"] = S(C(i, "PRIORIDADE"));
    j["validoAte"] = nullptr;
    j["dataFabricacao"] = nullptr;
    j["produtoId"] = S(C(i, "PRODUTOID"));
    const QString corpo = Texto(j);
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("POST"), endereco, corpo, status, retorno)) {
    case Resposta::Aceita:
        // Keyed by vSequencialItemNota, which the walking loop sets from the row this body was
        // built from.
        GravaId("KALDO_NFE.ITEM_NOTA", "ID_INTEGRACAO_MONITORAMENTO", "ID_ITEM_NOTA", Id(retorno, "data"),
                F->vSequencialItemNota);
        F->exibirLog(QStringLiteral("Itens da Nota Fiscal enviado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("Envio Itens da Nota Fiscal Concluído"), retorno, corpo, Numero(F->vSequencialItemNota),
            status, AIdAPI);
        return true;
    // A refused item does not stop the others: true keeps the caller's loop going, and falhou_
    // alone remembers it. vErro is left untouched here.
    case Resposta::Recusada:
        F->exibirLog(retorno, clRed);
        falhou_ = true;
        return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, corpo, QStringLiteral("Envio de Itens da Nota Fiscal Pendente"),
          QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ") + retorno + QString::fromUtf8(kSufixoVerique));
    return false;
}

bool TMonitoramentoRavex::cancelarViagemFaturada(const QString& ARecurso, double AIdAPI) {
    // Cancels the trip at the service and, once accepted, clears the ids of trip, deliveries,
    // invoices and items, so that the load list can be sent again from the start.
    Busca(QStringLiteral("Cancelando Viagem Faturada"), ARecurso, AIdAPI, true);
    // Opened here because this method may run without Envia before it; the address needs the trip
    // id.
    Abre(Q_ViagemFaturada, {{"sequencial_romaneio", F->vSequencialRomaneio}, {"codigo_empresa", F->vCodigoEmpresa}});
    QString endereco = Recurso();
    endereco.replace(QStringLiteral(":id_viagem_monitoramento"), Url(C(Q_ViagemFaturada, "ID_MONITORAMENTO")));
    TJson j = TJson::object();
    j["motivoId"] = MotivoCancelamento();
    const QString corpo = Texto(j);
    int status = 0;
    QString retorno;
    switch (Chama(QStringLiteral("PUT"), endereco, corpo, status, retorno)) {
    case Resposta::Aceita:
        // After the service accepted, never before: with the id gone, a failed cancellation could
        // not be repeated, as the address is built with it.
        LimpaId("KALDO_VEN.ROMANEIO", "ID_VIAGEM_MONITORAMENTO", "SEQUENCIAL_ROMANEIO", F->vSequencialRomaneio);
        // Brings the deliveries and invoices whose ids are cleared below. The lists depend on the
        // load list, not on the trip id, so clearing that id first hides no rows.
        openQuerys(QStringLiteral("MonitoramentoRavex"));
        for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
            // The screen's current order moves with this loop and stays on the last one.
            F->vSequencialPedido = N(Q_Entregas, "SEQUENCIAL_PEDIDO");
            LimpaId("KALDO_VEN.PEDIDO", "ID_ENTREGA_MONITORAMENTO", "SEQUENCIAL_PEDIDO", F->vSequencialPedido);
        }
        for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
            const double nota = N(Q_NotasFiscais, "ID_NOTA_FISCAL");
            LimpaId("KALDO_NFE.NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO", "ID_NOTA_FISCAL", nota);
            // Opened by the local invoice id on a separate query, so the walk over the invoices
            // keeps its place.
            AbreItensNota(nota);
            for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next())
                LimpaId("KALDO_NFE.ITEM_NOTA", "ID_INTEGRACAO_MONITORAMENTO", "ID_ITEM_NOTA",
                        N(Q_ItensNotasFiscais, "ID_ITEM_NOTA"));
        }
        F->exibirLog(QStringLiteral("Viagem Faturada cancelada com sucesso"), clGreen);
        Log(ARecurso, QStringLiteral("Cancelamento Viagem Faturada Concluído"), retorno, corpo, QString(), status, AIdAPI);
        return true;
    case Resposta::Recusada:
        // A refusal clears no id. It is shown only if the reply says success false; a JSON object
        // refused for its status alone passes without a line. The result is true either way, so
        // true does not prove that the trip was cancelled.
        if (Id(retorno, "success") == QLatin1String("false")) F->exibirLog(retorno, clRed);
        return true;
    case Resposta::Falha: break;
    }
    Falha(ARecurso, status, corpo, QStringLiteral("Cancelamento Viagem Faturada Pendente"),
          QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ") + retorno + QString::fromUtf8(kSufixoVerique));
    return false;
}

void TMonitoramentoRavex::Envia(double AIdAPI) {
    // Sends a load list as a trip: trip, then deliveries, then invoices with their items, each
    // needing the id of the level above. Every level is skipped where the id is stored, so
    // repeating it completes an interrupted sending. falhou_ gathers any refusal or failure on the
    // way and must start clean, as the object serves several runs.
    falhou_ = false;
    Abre(Q_ViagemFaturada, {{"sequencial_romaneio", F->vSequencialRomaneio}, {"codigo_empresa", F->vCodigoEmpresa}});
    if (!Aberta(Q_ViagemFaturada)) {
        // Transshipment, an invoice with a return, or another company: nothing goes.
        F->exibirLog(QStringLiteral("Romaneio ") + F->Romaneio() +
                         QStringLiteral(" não pode ser enviado como Viagem Faturada (transbordo, devolução ou outra empresa)"),
                     clRed);
        return;
    }
    // False here means that the service cannot be asked, so nothing is sent.
    if (!localizarViagemFaturadaIdentificador(QStringLiteral("localizarViagemFaturadaIdentificador"), AIdAPI)) return;
    // The stored id decides, not the answer of the lookup above: 0 stands for a null column, that
    // is, a trip not yet sent.
    if (N(Q_ViagemFaturada, "ID_MONITORAMENTO") == 0) {
        if (!enviarViagemFaturada(QStringLiteral("enviarViagemFaturada"), AIdAPI)) return;
    } else {
        F->exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), clHighlight);
    }
    // Catches the refused trip, which returned true but left vErro set.
    if (F->vErro) return;
    // Reads the trip id just stored; with the old row the delivery addresses would carry 0.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
        F->vSequencialPedido = N(Q_Entregas, "SEQUENCIAL_PEDIDO");
        const QString pedido = Numero(F->vSequencialPedido);
        F->exibirLog(QStringLiteral("Localizando Entrega: ") + pedido, clBlack);
        if (!localizarEntrega(QStringLiteral("localizarEntrega"), AIdAPI)) return;
        F->exibirLog(QStringLiteral("Enviando Entrega"), clBlack);
        // Once a delivery has been refused, the remaining ones are looked up but not sent.
        if (F->vErro) continue;
        // Read from the row opened before the loop, which is enough: each order appears once, and
        // its id is written only in its own turn.
        if (!Nulo(Q_Entregas, "ID_ENTREGA_MONITORAMENTO")) {
            F->exibirLog(F->vSequencialPedido == 0
                             ? QStringLiteral("Entrega já está integrado com Ravex")
                             : QStringLiteral("Entrega do pedido: ") + pedido + QStringLiteral(" já está integrado com Ravex"),
                         clHighlight);
        } else {
            F->exibirLog(QStringLiteral("Entrega do pedido: ") + pedido, clBlack);
            if (!enviarEntrega(QStringLiteral("enviarEntregas"), AIdAPI)) return;
        }
    }
    // Invoices need the delivery ids of their orders, so a refused delivery ends the run before
    // them.
    if (F->vErro) return;
    // The invoices take the delivery id from the order; this opening is what brings the ones
    // written in the loop above.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    F->exibirLog(QStringLiteral("Enviando Notas Fiscais"), clBlack);
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
        F->vSequencialNota = N(Q_NotasFiscais, "ID_NOTA_FISCAL");
        const QString nota = QStringLiteral("Nota Fiscal Documento: ") + C(Q_NotasFiscais, "NUMERO") +
                             QStringLiteral(" Série: ") + C(Q_NotasFiscais, "SERIE");
        // An invoice without an id goes with its items in enviarNotasFiscais. One that has an id
        // is not sent again, but its items are still checked below.
        if (Nulo(Q_NotasFiscais, "ID_MONITORAMENTO_NOTA")) {
            F->exibirLog(nota, clBlack);
            if (!enviarNotasFiscais(QStringLiteral("enviarNotasFiscais"), AIdAPI)) return;
            continue;
        }
        F->exibirLog(nota + QStringLiteral(" já está integrado com Ravex"), clHighlight);
        // The items' addresses read this member; here it comes from the stored column, as there is
        // no reply to take it from. Left out, items would be sent under the invoice handled
        // before.
        vIdNotaRavex = C(Q_NotasFiscais, "ID_MONITORAMENTO_NOTA");
        AbreItensNota(F->vSequencialNota);
        F->exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), clBlack);
        for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
            const QString item = Numero(N(Q_ItensNotasFiscais, "ID_ITEM_NOTA"));
            if (Nulo(Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO")) {
                F->vSequencialItemNota = N(Q_ItensNotasFiscais, "ID_ITEM_NOTA");
                F->exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, clBlack);
                // Stricter than the loop in enviarNotasFiscais: a failed item ends the whole
                // sending here, while a refused one returns true and lets it go on.
                if (!enviarItensNotasFiscais(QStringLiteral("enviarItensNotasFiscais"), AIdAPI)) return;
            } else {
                F->exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"),
                             clHighlight);
            }
        }
    }
    F->exibirLog(QStringLiteral("Notas Fiscal Concluída"), clGreen);
    // A trip that holds its id with no step refused or failed counts as sent.
    Abre(Q_ViagemFaturada, {{"sequencial_romaneio", F->vSequencialRomaneio}, {"codigo_empresa", F->vCodigoEmpresa}});
    // Reached only if no step left early. The three conditions cover different cases: a refused
    // item sets only falhou_, a refused delivery also sets vErro, and a zero id means no trip is
    // stored.
    F->vViagemFaturada = !falhou_ && !F->vErro && N(Q_ViagemFaturada, "ID_MONITORAMENTO") != 0;
}

// --------------------------------------------------------------- order send
bool TMonitoramentoRavex::enviarPedido(const QString& ARecurso, double AIdAPI) {
    // The order's weight: every product's gross weight of Q_Peso together.
    double peso = 0;
    if (Q_Peso->Active())
        for (Q_Peso->First(); !Q_Peso->Eof(); Q_Peso->Next()) peso += C(Q_Peso, "PESO_BRUTO").toDouble();
    const QString pesoTexto = QString::number(peso, 'f', 2);
    TJson j = TJson::object();
    j["numero"] = S(C(Q_Pedido, "SEQUENCIAL_PEDIDO"));
    // An empty date is day zero.
    auto data = [this](const char* campo) {
        // A null or missing date gives TDateTime 0, which DataIso writes as
        // 1899-12-30T00:00:00.000Z, so the service gets a date in every case.
        return Nulo(Q_Pedido, campo) ? TDateTime(0) : Q_Pedido->FieldByName(QString::fromLatin1(campo))->AsDateTime();
    };
    j["estimativaEntrega"] = S(DataIso(data("DATA_ENTREGA")));
    j["dataPedido"] = S(DataIso(data("DATA_EMISSAO")));
    j["pesoBruto"] = S(pesoTexto);
    j["pesoLiquido"] = S(pesoTexto);
    j["valorPedido"] = S(Ponto(C(Q_Pedido, "VALOR")));
    j["observacoes"] = S(C(Q_Pedido, "OBSERVACAO"));
    // From the screen's parameters, not the order; the order's query does not bring the company's
    // Ravex id.
    j["unidadeId"] = S(C(F->Q_Parametros, "ID_EMPRESA_RAVEX"));
    j["pontoReferenciaId"] = S(C(Q_Pedido, "PONTOREFERENCIAID"));
    Chamada c;
    c.progresso = QStringLiteral("Enviando Pedido");
    c.metodo = QStringLiteral("POST");
    c.corpo = Texto(j);
    c.aceita = [&](const QString& retorno, int status) {
        const QString id = Id(retorno, "data");
        // Must be stored before the items are sent, since their address is built with the order's
        // id read back from the database.
        GravaId("KALDO_VEN.PEDIDO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_PEDIDO", id, F->vSequencialPedido);
        // c here is this method's own object. Servico works on a copy, so the body in the log is
        // the one set above.
        Log(ARecurso, QStringLiteral("Confirmação de Envio do Pedido Concluído"), retorno, c.corpo, id, status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Envio de Pedido Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Envio do Pedido - ");
    c.sufixo = QString::fromUtf8(kSufixoVerique);
    // A failure returns false and the caller ends without marking the order as integrated.
    c.abortaFalha = false;
    // A refused order fails like an error of the call.
    return Servico(ARecurso, AIdAPI, c);
}

bool TMonitoramentoRavex::enviarItensPedido(const QString& ARecurso, double AIdAPI) {
    // Sends the current row of Q_ItemPedido. It relies on the set having been reopened after the
    // order and its products got their ids: one is part of the address, the other of the body.
    const QString item = Numero(F->vSequencialItemPedido);
    TJson j = TJson::object();
    j["quantidade"] = S(C(Q_ItemPedido, "QUANTIDADE"));
    j["valorUnitario"] = S(Ponto(C(Q_ItemPedido, "VALOR_UNITARIO")));
    j["produtoId"] = S(C(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX"));
    Chamada c;
    c.progresso = QStringLiteral("Enviando Item: ") + item;
    c.metodo = QStringLiteral("POST");
    // Here the id replaces a placeholder inside the address; it does not go at the end.
    c.endereco = [this](QString e) {
        return e.replace(QStringLiteral(":id_pedido"), Url(C(Q_ItemPedido, "PED_INTEGRACAO_RAVEX")));
    };
    c.corpo = Texto(j);
    c.aceita = [&](const QString& retorno, int status) {
        // An item holding this id is skipped next time, so an order that stopped halfway goes on
        // with its first unsent item.
        GravaId("KALDO_VEN.ITEM_PEDIDO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_ITEM_PEDIDO", Id(retorno, "data"),
                F->vSequencialItemPedido);
        F->exibirLog(QStringLiteral("Itens do Pedido: ") + item + QStringLiteral(" enviado com sucesso..."), clGreen);
        Log(ARecurso, QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído"), retorno, c.corpo, item, status,
            AIdAPI);
        return true;
    };
    // Refused: the send ends quietly.
    c.recusada = [](const QString&) { return false; };
    c.pendente = QStringLiteral("Envio de Itens do Pedido Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    c.abortaFalha = false;
    return Servico(ARecurso, AIdAPI, c);
}

void TMonitoramentoRavex::MarcaPedidoIntegrado() {
    // Marks the order as exported ('E'): a new row if it has none, an update if the first one says
    // otherwise, nothing if it is already marked. Called only after every item went through, so
    // the mark stands for a complete order.
    Abre(Q_PedidoIntegracao, {{"sequencial_pedido", F->vSequencialPedido}});
    if (Q_PedidoIntegracao->IsEmpty()) {
        const double id = F->Sequence(QStringLiteral("KALDO_VEN.SQ_PEDIDO_INTEGRACAO"));
        Grava(QStringLiteral(R"(INSERT INTO KALDO_VEN.PEDIDO_INTEGRACAO
  (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)
VALUES (:id_pedido_integracao, :sequencial_pedido, 'F', 'E', 'API'))"),
              [&](TQuery& q) {
                  q.ParamByName(QStringLiteral("id_pedido_integracao")).SetAsFloat(id);
                  q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(F->vSequencialPedido);
              });
    } else if (C(Q_PedidoIntegracao, "SITUACAO_INTEGRACAO") != QLatin1String("E")) {
        // Rows written before the mark had its id carry none: keyed by the order then.
        Grava(QStringLiteral(R"(UPDATE KALDO_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E'
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND ID_PEDIDO_INTEGRACAO IS NOT DISTINCT FROM CAST(NULLIF(:id_pedido_integracao, '') AS numeric))"),
              [&](TQuery& q) {
                  // Order and mark id are both bound. IS NOT DISTINCT FROM treats two nulls as
                  // equal, so a mark without an id is still found; with "=" it would match no row.
                  q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(F->vSequencialPedido);
                  q.ParamByName(QStringLiteral("id_pedido_integracao")).SetAsString(C(Q_PedidoIntegracao, "ID_PEDIDO_INTEGRACAO"));
              });
    }
}

QString TMonitoramentoRavex::OperacaoEnviaPedido(const QString& AIntegracao, double AIdAPI) {
    // Sends each listed order with what it depends on: client type, state and city, client,
    // products, order, items. A step that fails returns at once, so the orders after it wait for
    // another run; what was sent before keeps its ids and is skipped then. The returned text is
    // empty in every case.
    F->vErro = false;
    if (!F->ValidaParametrizacao(AIntegracao, AIdAPI) || F->vErro) return QString();
    if (!F->Autenticacao(QStringLiteral("Authenticate"), AIdAPI) || F->vErro) return QString();
    if (AIntegracao != QLatin1String("X")) return QString();
    Q_ListaPedidos->Close();
    // The caller must have filled the list in the database beforehand; with no rows the operation
    // ends without sending.
    Q_ListaPedidos->Open();
    for (Q_ListaPedidos->First(); !Q_ListaPedidos->Eof(); Q_ListaPedidos->Next()) {
        F->vSequencialPedido = N(Q_ListaPedidos, "SEQUENCIAL_PEDIDO");
        const QString pedido = Numero(F->vSequencialPedido);
        F->exibirLog(QStringLiteral("Integrando Pedido ") + pedido + QStringLiteral("..."), clBlack);
        // Sets the client and type keys on the screen as well, so it has to follow the change of
        // vSequencialPedido.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (Nulo(Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX") &&
            !enviarGrupoReferencia(QStringLiteral("enviarGrupoReferencia"), AIdAPI))
            return QString();
        // Brings the group id just stored into Q_Pedido, from where the client's registration
        // takes it.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        // A city id is enough to skip both lookups, since the state's id serves only to find the
        // city.
        if (!Nulo(Q_Pedido, "ID_CIDADE_RAVEX")) {
            F->exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), clBlack);
        } else {
            if (Nulo(Q_Pedido, "ID_UF_RAVEX")) {
                if (!ObterEstado(QStringLiteral("obterEstado"), AIdAPI)) return QString();
                // The city is looked up with the state id just written.
                openQuerys(QStringLiteral("EnviaPedidoRavex"));
            }
            // Also reached when the state was not found; the city is then asked for with an empty
            // state id. A city not found lets the order go on without one.
            if (Nulo(Q_Pedido, "ID_CIDADE_RAVEX") && !ObterCidade(QStringLiteral("obterCidade"), AIdAPI)) return QString();
        }
        if (Nulo(Q_ValidaClienteRavex, "CLIENTE_INTEGRACAO_RAVEX")) {
            // The client's body includes the city id, which may have been written a moment ago.
            openQuerys(QStringLiteral("EnviaPedidoRavex"));
            if (!enviarPontoReferencia(QStringLiteral("enviarPontoReferencia"), AIdAPI)) return QString();
        }
        // Each product once: one sent for an earlier row has its id.
        AbreItensPedido();
        // The open rows do not show ids written during the walk. With products 7, 9, 7 the third
        // row still looks unsent, and this list is what keeps 7 from going twice.
        QList<double> enviados;
        for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            F->vSequencialProduto = N(Q_ItemPedido, "SEQUENCIAL_PRODUTO");
            if (!Nulo(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX") || enviados.contains(F->vSequencialProduto)) continue;
            if (!enviarProdutos(QStringLiteral("enviarProdutos"), AIdAPI)) return QString();
            enviados << F->vSequencialProduto;
        }
        // Reads the client's id again, as the order refers to it as pontoReferenciaId.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        // An order sent in an earlier run is not created again; only its remaining items go.
        if (Nulo(Q_Pedido, "PED_INTEGRACAO_RAVEX")) {
            AbrePeso();
            if (!enviarPedido(QStringLiteral("enviarPedido"), AIdAPI)) return QString();
        }
        // Reopened: the rows now carry the ids of the order and the products.
        AbreItensPedido();
        for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            F->vSequencialItemPedido = N(Q_ItemPedido, "SEQUENCIAL_ITEM_PEDIDO");
            // Both a failure and a refusal end the whole list here, before the mark below.
            if (Nulo(Q_ItemPedido, "ITEM_INTEGRACAO_RAVEX") && !enviarItensPedido(QStringLiteral("enviarItensPedido"), AIdAPI))
                return QString();
        }
        MarcaPedidoIntegrado();
        F->exibirLog(QStringLiteral("Pedido ") + pedido + QStringLiteral(" integrado com sucesso..."), clGreen);
        F->exibirLog(QString(36, QLatin1Char('.')), clBlack);
    }
    return QString();
}

// ---------------------------------------------------------- planned routes
namespace {
// Must agree with the 'dd/mm/yyyy hh24:mi:ss' of the statement that stores the pointer: "nn" is
// the minutes here, "mi" there.
const char* kFormatoPonteiro = "dd/mm/yyyy hh:nn:ss";

// The same database that Grava and the queries use, so a transaction opened here covers their
// writes.
TDatabase* Sessao() { return DatabaseByName(QStringLiteral("Data_Base")); }
void AbreTransacao() {
    // Joins a transaction already open. obterItensRota runs inside that of obterRotas and must not
    // start a second one.
    if (!Sessao()->InTransaction()) Sessao()->StartTransaction();
}
void DesfazTransacao() {
    // The test matters because an error may come after a commit, when there is nothing left to
    // undo.
    if (Sessao()->InTransaction()) Sessao()->Rollback();
}

// A key of one JSON object read directly; EJSONException when missing.
const TJson& Direto(const TJson& o, const char* chave) {
    // Only a missing key raises the error; a key holding null is returned, and the caller tests
    // it. The result refers into o, so the parsed reply has to stay in a variable as long as its
    // parts are used.
    if (!o.is_object() || !o.contains(chave)) throw EJSONException(QStringLiteral("chave ") + QString::fromLatin1(chave));
    return o.at(chave);
}
// A JSON number (a number in a text too), read with a point whatever the
// workstation's format.
double Numerico(const TJson& v, const char* chave) {
    // 12.5 and " 12.5 " both give 12.5, while "12,5", "" and null raise EJSONException. The key's
    // name serves only for the message.
    if (v.is_number()) return v.get<double>();
    bool ok = false;
    const double d = v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed().toDouble(&ok) : 0;
    if (!ok) throw EJSONException(QStringLiteral("número ") + QString::fromLatin1(chave));
    return d;
}
// The finder over one object of a reply.
QString Achado(const TJson& o, const char* chave, bool exige = true) {
    // Works on the object's own text, so a key elsewhere in the reply is not found. With exige an
    // empty value is an error as well as a missing one; without it the caller gets "".
    const QString v = TF_IntegracaoMonitoramentoViagens::getCamposJsonString(JsonTexto(o), QString::fromLatin1(chave));
    if (exige && v.isEmpty()) throw EJSONException(QStringLiteral("chave ") + QString::fromLatin1(chave));
    return v;
}
// Only tells whether a row exists. The statement must use both parameters, codigo_empresa and
// sequencial_pedido.
bool Existe(const QString& sql, double empresa, double pedido) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido);
    q.Open();
    return !q.IsEmpty();
}
} // namespace

QString TMonitoramentoRavex::PlacaNormalizada(const QString& placa) {
    // "ABC-1234", "ABC 1234" and " ABC1234 " all give "ABC1234". The query in
    // ObterEquipamentoPlaca does the same to its column, so a change in one needs the other. Upper
    // and lower case are kept as they come.
    QString p = placa;
    p.replace(QLatin1Char('-'), QLatin1Char(' '));
    return p.trimmed().remove(QLatin1Char(' '));
}

double TMonitoramentoRavex::ObterEquipamentoPlaca(const QString& placa, double codigoEmpresa, double sequencialRomaneio) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT CODIGO_EQUIPAMENTO
  FROM KALDO_FRO.EQUIPAMENTO
 WHERE ATIVO_INATIVO = 'A'
   AND REPLACE(TRIM(REPLACE(NUMERO_PLACA, '-', ' ')), ' ', '') = :placa
 ORDER BY CODIGO_EQUIPAMENTO
 LIMIT 1)"));
    // Of several active vehicles with the same plate the lowest code is taken, so the choice does
    // not vary between runs.
    q.ParamByName(QStringLiteral("placa")).SetAsString(PlacaNormalizada(placa));
    q.Open();
    if (!q.IsEmpty()) return N(&q, "CODIGO_EQUIPAMENTO");
    // An unknown plate is written down as an inconsistency of this load list number and ends the
    // import; the load list itself has not been inserted yet. The plate is stored as the service
    // sent it, not normalized.
    const double id = F->Sequence(QStringLiteral("KALDO_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"));
    Grava(QStringLiteral(R"(INSERT INTO KALDO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS
  (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)
VALUES (:id_inconsistencia, :sequencial_romaneio, :descricao, :codigo_empresa, LOCALTIMESTAMP(0), 0, :placa))"),
          [&](TQuery& i) {
              i.ParamByName(QStringLiteral("id_inconsistencia")).SetAsFloat(id);
              i.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(sequencialRomaneio);
              i.ParamByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("Veículo não cadastrado."));
              i.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(codigoEmpresa);
              i.ParamByName(QStringLiteral("placa")).SetAsString(placa);
          });
    // Stored with the routes handled before it.
    if (Sessao()->InTransaction()) Sessao()->Commit();
    F->exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), clRed);
    // Caught in obterRotas, whose rollback then finds no open transaction. That is why the commit
    // comes first: otherwise the inconsistency would be undone along with the rest.
    Abort();
}

bool TMonitoramentoRavex::VerificaPedidoEmpresa(double codigoEmpresa, double sequencialPedido) {
    // The three checks return true when the order must be refused. This one turns the answer
    // round, since here it is the absence of a row that refuses; a number that does not exist at
    // all is refused as well.
    if (Existe(QStringLiteral("SELECT 1 FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido "
                              "AND CODIGO_EMPRESA = :codigo_empresa"),
               codigoEmpresa, sequencialPedido))
        return false;
    F->exibirLog(QStringLiteral("Pedido não é da empresa corrente"), clRed);
    return true;
}

bool TMonitoramentoRavex::VerificaPedidoRomaneio(double codigoEmpresa, double sequencialPedido) {
    // The join counts only a link to a load list that exists; an order pointing to a deleted one
    // is still free.
    if (!Existe(QStringLiteral(R"(SELECT 1
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
 WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND P.CODIGO_EMPRESA = :codigo_empresa)"),
                codigoEmpresa, sequencialPedido))
        return false;
    F->exibirLog(QStringLiteral("Pedido já está vinculado a um romaneio"), clRed);
    return true;
}

bool TMonitoramentoRavex::VerificaPedidoCancelado(double codigoEmpresa, double sequencialPedido) {
    // Situations 'C' and 'R' refuse the order; it belongs to the company by now, as that was
    // checked first.
    if (!Existe(QStringLiteral("SELECT 1 FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido "
                               "AND CODIGO_EMPRESA = :codigo_empresa AND SITUACAO IN ('C', 'R')"),
                codigoEmpresa, sequencialPedido))
        return false;
    F->exibirLog(QStringLiteral("Pedido cancelado"), clRed);
    return true;
}

bool TMonitoramentoRavex::obterItensRota(const QString& ARecurso, const QString& APlaca, double idRetornoRoterizador,
                                         double AIdAPI) {
    // Links the orders of route F->vIdRota to the load list F->vSequencialRomaneio, which
    // obterRotas inserted just before. True means all were linked, false that at least one was
    // refused; any error leaves by Abort.
    Busca(QStringLiteral("Localizando Ítens Rotas..."), ARecurso, AIdAPI, true);
    QString endereco = Recurso();
    endereco.replace(QStringLiteral(":id_rota"), Url(F->vIdRota));
    int status = 0;
    QString retorno;
    try {
        const bool respondeu = F->Executa(QStringLiteral("GET"), endereco, QStringLiteral("{}"),
                                          QStringLiteral("application/json"), status, retorno);
        AbreTransacao();
        // A refused reply is raised like a failed call, so both reach the same rollback and
        // message.
        if (!respondeu || !Aceito(status, retorno)) throw Exception(retorno);
        F->vStatusCode = 200;
        const TJson resposta = LeJson(retorno);
        const TJson& dados = Direto(resposta, "data");
        if (!dados.is_array()) throw EJSONException(QStringLiteral("data"));
        const QString chave = Id(retorno, "id");
        const double empresa = F->vCodigoEmpresa;
        const QString usuario = UsuarioAtual();
        bool resultado = true;
        // With loading orders 3, null, 5 the rows get 3, 3, 5; a null in the first row gives 0.
        double ordem = 0;   // a null loading order takes the one before it
        for (const TJson& elemento : dados) {
            const TJson& pedido = Direto(elemento, "pedido");
            if (!pedido.is_object()) throw EJSONException(QStringLiteral("pedido"));
            const double numero = Numerico(Direto(pedido, "numero"), "numero");
            const TJson& carregamento = Direto(pedido, "ordemCarregamento");
            // Tested first because Numerico raises an error on null.
            if (!carregamento.is_null()) ordem = Numerico(carregamento, "ordemCarregamento");
            // The first check that refuses ends the test, so one reason is logged per order. The
            // others are still linked, but the false result makes obterRotas stop after this
            // route.
            if (VerificaPedidoEmpresa(empresa, numero) || VerificaPedidoRomaneio(empresa, numero) ||
                VerificaPedidoCancelado(empresa, numero)) {
                Log(ARecurso, QStringLiteral("Atualização de Ítens Rotas Pendente"), retorno, QStringLiteral("{}"), chave, 200,
                    AIdAPI);
                resultado = false;
                continue;
            }
            const double id = F->Sequence(QStringLiteral("KALDO_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"));
            Grava(QStringLiteral(R"(INSERT INTO KALDO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
  (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)
VALUES (:id, :id_retorno_roteirizador, :codigo_empresa, :placa, :ordem_carregamento, :sequencial_pedido))"),
                  [&](TQuery& q) {
                      q.ParamByName(QStringLiteral("id")).SetAsFloat(id);
                      q.ParamByName(QStringLiteral("id_retorno_roteirizador")).SetAsFloat(idRetornoRoterizador);
                      q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
                      q.ParamByName(QStringLiteral("placa")).SetAsString(APlaca);
                      q.ParamByName(QStringLiteral("ordem_carregamento")).SetAsFloat(ordem);
                      q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(numero);
                  });
            // Updates by the order's number alone; that it is of this company and on no other list
            // was established by the checks above.
            Grava(QStringLiteral(R"(UPDATE KALDO_VEN.PEDIDO
   SET SEQUENCIAL_ROMANEIO = :sequencial_romaneio, USUARIO_INCLUSAO_ROMANEIO = :usuario,
       DATA_INCLUSAO_ROMANEIO = LOCALTIMESTAMP(0)
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido)"),
                  [&](TQuery& q) {
                      q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(F->vSequencialRomaneio);
                      q.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
                      q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(numero);
                  });
            // Each order gets its own entry, with the reply of the whole route and the same key.
            Log(ARecurso, QStringLiteral("Atualização de Ítens Rotas Concluído"), retorno, QStringLiteral("{}"), chave, 200,
                AIdAPI);
            // The order is stored with everything the import wrote before it.
            Sessao()->CommitPoint();
        }
        return resultado;
    } catch (const std::exception&) {
        // Any error, ours (Exception) or of the JSON reader.
        DesfazTransacao();
    }
    // Orders stored by CommitPoint survive the rollback; only the one in progress is lost.
    F->exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + retorno + QString::fromUtf8(kSufixo),
                 clRed);
    Abort();
}

bool TMonitoramentoRavex::obterRotas(const QString& ARecurso, double AIdAPI) {
    // Imports the routes of one day as load lists. For each new route it finds the vehicle, writes
    // the return record and the load list, then links the orders. The pointer of the resource
    // moves only when all went through, so a stopped import asks for the same day again, and
    // routes already stored are recognized by their id.
    Busca(QStringLiteral("Localizando Rotas"), ARecurso, AIdAPI, true);
    TQuery* recurso = F->Q_ParametrosIntegracao;
    // Copied now because obterItensRota loads its own resource into the same query; the pointer at
    // the end would otherwise be written on the wrong row.
    const double idRecurso = N(recurso, "ID_INTEGRACAO_RECURSO");
    int status = 0;
    QString retorno;
    try {
        // The start of the window, and 1 day is added for its end: from 08:00 to 08:00 of the next
        // day. A text that is no date raises an error, which is why this stands inside the try.
        const TDateTime inicio = StrToDateTime(C(recurso, "dataInicial"));
        const QString endereco = Recurso() + QStringLiteral("pDataInicial=") + DataIso(inicio) + QStringLiteral("&pDataFinal=") +
                                 DataIso(inicio + 1);
        const bool respondeu = F->Executa(QStringLiteral("GET"), endereco, QStringLiteral("{}"),
                                          QStringLiteral("application/json"), status, retorno);
        // Opened after the reply has arrived, so no transaction is held while waiting for the list
        // of routes.
        AbreTransacao();
        if (!respondeu || !Aceito(status, retorno)) throw Exception(retorno);
        F->vStatusCode = 200;
        const TJson resposta = LeJson(retorno);
        const TJson& rotas = Direto(resposta, "data");
        if (!rotas.is_array()) throw EJSONException(QStringLiteral("data"));
        const QString chave = Id(retorno, "id");
        const double empresa = F->vCodigoEmpresa;
        // The company's default freight modality (not among Q_Parametros' columns).
        QString modalidade;
        {
            TQuery p;
            p.SetDatabaseName(QStringLiteral("Data_Base"));
            p.SQL().SetText(QStringLiteral("SELECT FRETE_PADRAO FROM KALDO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
            p.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
            p.Open();
            // placeholder
            modalidade = Numero(N(&p, "FRETE_PADRAO"));
        }
        const QString usuario = UsuarioAtual();
        bool completa = true;
        // An empty list is a normal outcome: the log entry and the pointer below are still
        // written.
        if (rotas.empty()) {
            F->exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), clHighlight);
        } else {
            F->exibirLog(QStringLiteral("Rotas Localizadas"), clBlack);
            for (const TJson& rota : rotas) {
                F->exibirLog(QStringLiteral("Iniciando Roteirização"), clBlack);
                const QString idRota = Achado(rota, "id");
                // A route imported before keeps its load list.
                TQuery existente;
                existente.SetDatabaseName(QStringLiteral("Data_Base"));
                existente.SQL().SetText(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM KALDO_VEN.ROMANEIO WHERE "
                                                       "ID_INTEGRACAO_RAVEX = CAST(:id_rota AS numeric) ORDER BY 1 LIMIT 1"));
                existente.ParamByName(QStringLiteral("id_rota")).SetAsString(idRota);
                existente.Open();
                if (!existente.IsEmpty()) {
                    F->exibirLog(QStringLiteral("Roteirização id: ") + idRota + QStringLiteral(" já importada no romaneio ") +
                                     Numero(N(&existente, "SEQUENCIAL_ROMANEIO")),
                                 clHighlight);
                    continue;
                }
                // Taken before the vehicle is looked up, because an unknown plate is reported
                // under this number.
                F->vSequencialRomaneio = F->Sequence(QStringLiteral("KALDO_VEN.SQ_ROMANEIO"));
                const TJson& veiculo = Direto(rota, "veiculo");
                if (!veiculo.is_object()) throw EJSONException(QStringLiteral("veiculo"));
                // A route without a plate is not an error of the reply; it ends as a vehicle that
                // is not registered.
                const QString placa = Achado(veiculo, "Placa", false);
                bool ok = false;
                const double metros = Achado(rota, "distanciaAjustadaemMetros").toDouble(&ok);
                if (!ok) throw EJSONException(QStringLiteral("distanciaAjustadaemMetros"));
                // The reply gives metres, the load list holds kilometres: 12500 becomes 12.5.
                const double km = metros / 1000;
                // Stands before the inserts of this route: for an unknown plate it commits and
                // aborts, and a half-written route would be stored with it.
                const double equipamento = ObterEquipamentoPlaca(placa, empresa, F->vSequencialRomaneio);
                // obterItensRota builds its address from this member, and the closing log entry
                // names it.
                F->vIdRota = idRota;
                const double idRetorno = F->Sequence(QStringLiteral("KALDO_VEN.SQ_RETORNO_ROTEIRIZADOR"));
                Grava(QStringLiteral(R"(INSERT INTO KALDO_VEN.RETORNO_ROTEIRIZADOR
  (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)
VALUES (:id, :codigo_empresa, LOCALTIMESTAMP(0), :nome_arquivo, 'F'))"),
                      [&](TQuery& q) {
                          q.ParamByName(QStringLiteral("id")).SetAsFloat(idRetorno);
                          q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
                          q.ParamByName(QStringLiteral("nome_arquivo")).SetAsString(QStringLiteral("Retorno Integração RAVEX"));
                      });
                // Inserted before its orders, which are updated to point to it. The values are
                // positional, with a long run of zeros at the end: a column added or moved in the
                // list needs its value at the same place.
                Grava(QStringLiteral(R"(INSERT INTO KALDO_VEN.ROMANEIO
  (SEQUENCIAL_ROMANEIO, ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, CODIGO_VEICULO, KM_FINAL,
   CODIGO_MODALIDADE_FRETE, DATA, DATA_SAIDA, USUARIO_VISTO, TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE, LIBERADO,
   EXPORTACAO, EXPEDIDO, VALOR_FRETE, POSSUI_ROMANEIO_TRANSBORDO, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO,
   IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA,
   DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, VALOR_PEDAGIO)
VALUES (:sequencial_romaneio, CAST(:id_rota AS numeric), :id_retorno_roteirizador, :codigo_empresa, :codigo_veiculo,
   :km_final, CAST(:modalidade AS numeric), LOCALTIMESTAMP(0), LOCALTIMESTAMP(0), :usuario, 'PR', 'L', 'E', 1,
   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))"),
                      [&](TQuery& q) {
                          q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(F->vSequencialRomaneio);
                          q.ParamByName(QStringLiteral("id_rota")).SetAsString(idRota);
                          q.ParamByName(QStringLiteral("id_retorno_roteirizador")).SetAsFloat(idRetorno);
                          q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
                          q.ParamByName(QStringLiteral("codigo_veiculo")).SetAsFloat(equipamento);
                          q.ParamByName(QStringLiteral("km_final")).SetAsFloat(km);
                          q.ParamByName(QStringLiteral("modalidade")).SetAsString(modalidade);
                          q.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
                      });
                // The order links commit as they go, so the load list is stored along with its
                // first linked order even if a later one raises an error.
                completa = obterItensRota(QStringLiteral("obterItensRota"), placa, idRetorno, AIdAPI);
                F->exibirLog(QStringLiteral("Roteirização id: ") + idRota + QStringLiteral(" concluída..."), clGreen);
                // Leaves the remaining routes for the next import. This one is not taken up again
                // then, as its load list already carries the route's id.
                if (!completa) break;
            }
        }
        if (!completa) {
            // A refused order: what was written stays, and the window is asked again.
            if (Sessao()->InTransaction()) Sessao()->Commit();
            return false;
        }
        F->GravaLogIntegracao(QStringLiteral("obterRotas"), 0,
                              QStringLiteral("Roteirização id: ") + F->vIdRota + QStringLiteral(" concluída..."), retorno,
                              QStringLiteral("{}"), chave, 200, AIdAPI);
        if (Sessao()->InTransaction()) Sessao()->Commit();
        // Written after the commit, so the pointer cannot move for routes that were not stored.
        // The time goes as text and is converted by the statement.
        Grava(QStringLiteral("UPDATE KALDO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = "
                             "TO_TIMESTAMP(:ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') "
                             "WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso"),
              [&](TQuery& q) {
                  q.ParamByName(QStringLiteral("ponteiro_integracao"))
                      .SetAsString(FormatDateTime(QString::fromLatin1(kFormatoPonteiro), Now()));
                  q.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsFloat(idRecurso);
              });
        return true;
    } catch (const std::exception&) {
        // Any error, ours (Exception) or of the JSON reader.
        DesfazTransacao();
    }
    // Abort in obterItensRota or in ObterEquipamentoPlaca also ends here, so the failure of this
    // resource is what stays on the screen. status is that of the routes call, 200 if the error
    // came later.
    F->vStatusCode = status;
    F->vRecurso = QStringLiteral("obterRotas");
    F->vJsonEnvio = QStringLiteral("{}");
    F->vIdentificador = QStringLiteral("Atualização de Rotas Pendente");
    F->exibirLog(QStringLiteral("Atenção! Falha na Atualização de Rotas"), clRed);
    Abort();
}

QString TMonitoramentoRavex::RoteiroRomaneio() {
    TQuery r;
    r.SetDatabaseName(QStringLiteral("Data_Base"));
    r.SQL().SetText(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX, CODIGO_VEICULO FROM KALDO_VEN.ROMANEIO WHERE "
                                   "SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND CODIGO_EMPRESA = :codigo_empresa"));
    r.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(F->vSequencialRomaneio);
    r.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(F->vCodigoEmpresa);
    r.Open();
    // Opened on the side: the cancellation's log entries take the vehicle's code from Q_Veiculo.
    AbreVeiculo(N(&r, "CODIGO_VEICULO"));
    // Empty for a list of another company, a list not found and one without a route; cancelarRota
    // treats them alike.
    return C(&r, "ID_INTEGRACAO_RAVEX");
}

bool TMonitoramentoRavex::cancelarPedido(const QString& ARecurso, double AIdAPI) {
    // Second half of a route's cancellation, for its orders. It uses vRoteiro, so cancelarRota
    // must have set it.
    Chamada c;
    c.progresso = QStringLiteral("Cancelando Pedidos...");
    c.metodo = QStringLiteral("PUT");
    c.endereco = [this](QString e) { return e.replace(QStringLiteral(":roteiro_integracao_ravex"), Url(vRoteiro)); };
    c.aceita = [&](const QString& retorno, int status) {
        F->vStatusCode = 200;
        F->exibirLog(QStringLiteral("Roteirização Cancelada com sucesso..."), clGreen);
        Log(ARecurso, Id(retorno, "data"), retorno, QStringLiteral("{}"), C(Q_Veiculo, "CODIGO_EQUIPAMENTO"), status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Cancelamento da Roteirização Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    return Servico(ARecurso, AIdAPI, c);
}

bool TMonitoramentoRavex::cancelarRota(const QString& ARecurso, double AIdAPI) {
    // The route of the screen's load list; a list the import did not make has none.
    vRoteiro = RoteiroRomaneio();
    if (vRoteiro.isEmpty()) {
        F->exibirLog(QStringLiteral("Atenção! Romaneio ") + F->Romaneio() +
                         QStringLiteral(" não possui roteirização Ravex para cancelar"),
                     clRed);
        return false;
    }
    Chamada c;
    c.progresso = QStringLiteral("Cancelando Rota...");
    c.metodo = QStringLiteral("PUT");
    c.endereco = [this](QString e) { return e.replace(QStringLiteral(":roteiro_integracao_ravex"), Url(vRoteiro)); };
    c.aceita = [&](const QString& retorno, int status) {
        F->vStatusCode = 200;
        // The route is cancelled first and its orders from inside its callback. If the second
        // request fails, by false or by Abort, false is returned and Servico reports the route's
        // cancellation as failed, though the service has accepted it. Catching the exception here
        // is what lets that report be made.
        try {
            if (!cancelarPedido(QStringLiteral("cancelarPedido"), AIdAPI)) return false;
        } catch (const Exception&) {
            return false;
        }
        Log(ARecurso, Id(retorno, "data"), retorno, QStringLiteral("{}"), C(Q_Veiculo, "CODIGO_EQUIPAMENTO"), status, AIdAPI);
        return true;
    };
    c.pendente = QStringLiteral("Cancelamento da Roteirização Pendente");
    c.linhaFalha = QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ");
    c.sufixo = QString::fromUtf8(kSufixo);
    return Servico(ARecurso, AIdAPI, c);
}

QString TMonitoramentoRavex::OperacaoRoteirizadorRetorno(const QString& AIntegracao, double AIdAPI) {
    // Checks parameters and login, then runs the import. The result of obterRotas is not passed
    // on; an Abort raised in it goes through to the caller.
    F->vErro = false;
    if (!F->ValidaParametrizacao(AIntegracao, AIdAPI) || F->vErro) return QString();
    if (!F->Autenticacao(QStringLiteral("Authenticate"), AIdAPI) || F->vErro) return QString();
    if (AIntegracao == QLatin1String("X")) obterRotas(QStringLiteral("obterRotas"), AIdAPI);
    return QString();
}

QString TMonitoramentoRavex::OperacaoRoteirizadorCancelaRotas(const QString& AIntegracao, double AIdAPI) {
    // Same entry checks as the import, then the cancellation of the screen's load list. The text
    // returned is empty whatever happened.
    F->vErro = false;
    if (!F->ValidaParametrizacao(AIntegracao, AIdAPI) || F->vErro) return QString();
    if (!F->Autenticacao(QStringLiteral("Authenticate"), AIdAPI) || F->vErro) return QString();
    if (AIntegracao == QLatin1String("X")) cancelarRota(QStringLiteral("cancelarRota"), AIdAPI);
    return QString();
}

} // namespace kaldo
