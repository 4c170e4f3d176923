// Statements of the expedition tab and the load-list editor of the invoicing
// screen, as the screen runs them.
#pragma once

namespace kaldo::faturamento_sql {

// The two counts show how far an order has got: 5 items with 3 marked give QUANTIA_ITENS 5 and
// COUNT_EXPEDIDO 3. They cover all items of the order, not just those ItemPedidoExpedicao lists.
// Orders without a category or representative still appear, with those descriptions null.
inline constexpr const char* PedidoExpedicao = R"(SELECT /*PRG# 4405*/ 0 seleciona, P.sequencial_pedido, P.numero_pedido, P.data_emissao, P.data_entrega,
       P.sequencial_categoria_pedido, CP.descricao descricao_categoria, P.codigo_cliente,
       SUBSTR(KALDO_FIN_PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.codigo_cliente, P.codigo_empresa), 1, 60) nome_cliente,
       P.codigo_representante, RP.razao_social razao_social_representante, P.situacao, P.sequencial_romaneio,
       P.expedido, P.codigo_empresa,
       (SELECT COUNT(*) FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
       (SELECT COUNT(*) FROM KALDO_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1) COUNT_EXPEDIDO
  FROM KALDO_VEN.PEDIDO P
  LEFT JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN KALDO_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// Returns nothing unless the order's SITUACAO is 'A', and leaves out items whose MODO_EMBARQUE is
// null or other than 'B'. An empty result therefore does not mean the order has no items.
inline constexpr const char* ItemPedidoExpedicao = R"(SELECT /*PRG# 4405*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.DATA_EMISSAO,
       I.SEQUENCIAL_PRODUTO, PR.DESCRICAO, I.QUANTIDADE_PESO_PEDIDO, I.QUANTIDADE_UND_PEDIDO,
       I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO
  FROM KALDO_VEN.ITEM_PEDIDO I
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND I.MODO_EMBARQUE = 'B'
   AND P.SITUACAO = 'A'
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)";

// Writes back only the two quantities from ItemPedidoExpedicao; edits to its other columns are not
// saved. The OLD_ parameter carries the key as it was read, so the row is found even if the key
// field changed in memory.
inline constexpr const char* ItemPedidoExpedicaoModifica = R"(UPDATE KALDO_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO = :QUANTIDADE_PESO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)";

// Marks all items of the order, including those ItemPedidoExpedicao does not list, but not the
// order itself. PedidosExpedidos also requires EXPEDIDO = 1 on the order, so this statement alone
// does not bring an order into that list.
inline constexpr const char* ConcluiExpedicao =
    " UPDATE KALDO_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 \n  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO   ";

// The columns of an order in the editor's lists.
// PLACA: the plate state of the order's load list (the editor's mask reads it).
#define KALDO_COLUNAS_PEDIDO_ROMANEIO(PESO, PLACA)                                                                 \
    "SELECT /*PRG# 0231*/ 0 SELECIONA, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO,\n"   \
    "       P.DATA_ENTREGA, " PESO " PESO_TOTAL_PEDIDO, P.VALOR_TOTAL, P.CODIGO_CLIENTE,\n"                          \
    "       SUBSTR(KALDO_FIN_PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n" \
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL\n"                                                       \
    "            THEN concat(PR.ENDERECO, ' - ', ' ,', PR.CIDADE, '/', PR.UF)\n"                                   \
    "            ELSE concat(C.ENDERECO, ' - ', C.NUMERO, ' ,', C.CIDADE, '/', C.UF) END LOCAL_ENTREGA,\n"          \
    "       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, C.CIDADE, C.BAIRRO, P.ORDEM_CARREGAMENTO,\n"      \
    "       TC.COMPOSICAO, " PLACA " UF_PLACA,\n"                                                                  \
    "       (SELECT COUNT(*) FROM KALDO_VEN.PEDIDO M\n"                                                            \
    "          JOIN KALDO_FIN.REPRESENTANTE MR ON MR.CODIGO_REPRESENTANTE = M.CODIGO_REPRESENTANTE\n"              \
    "          JOIN KALDO_FIN.TIPO_COMISSAO MT ON MT.ID_TIPO_COMISSAO = MR.ID_TIPO_COMISSAO\n"                     \
    "          JOIN KALDO_FIN.CLIENTE MC ON MC.CODIGO_CLIENTE = M.CODIGO_CLIENTE\n"                                 \
    "         WHERE M.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"                                                          \
    "           AND M.CODIGO_EQUIPE_VENDA IS NOT DISTINCT FROM P.CODIGO_EQUIPE_VENDA\n"                             \
    "           AND date_trunc('day', M.DATA_EMISSAO) = date_trunc('day', P.DATA_EMISSAO)\n"                        \
    "           AND COALESCE(M.SITUACAO, ' ') <> 'C'\n"                                                              \
    "           AND M.SEQUENCIAL_ROMANEIO IS NULL\n"                                                                \
    "           AND MT.COMPOSICAO = 'R'\n"                                                                          \
    "           AND MR.ID_ENTIDADE = MC.ID_ENTIDADE) QTDE_MARCHANT\n"                                               \
    "  FROM KALDO_VEN.PEDIDO P\n"                                                                                  \
    "  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"                                      \
    "  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = P.SEQUENCIAL_LOCAL_ENTREGA\n"        \
    "  LEFT JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"                    \
    "  LEFT JOIN KALDO_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"

// Orders ready to join a load list: open, expedited and in no list yet. A company of 0 means all
// companies. Every item must be marked: 4 items with 3 marked keep the order out, while an order
// with no items passes as 0 = 0. There is no load list to take a plate state from, so that column
// is a null typed as text. The marker is an ordinary SQL comment, so the statement also runs as it
// stands when nothing has been added; FiltroAdicionados takes its place otherwise and needs its
// array bound.
inline constexpr const char* PedidosExpedidos = KALDO_COLUNAS_PEDIDO_ROMANEIO(
    "KALDO_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)", "CAST(NULL AS varchar)") R"( WHERE P.SITUACAO = 'A'
   AND P.EXPEDIDO = 1
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND (:CODIGO_EMPRESA = 0 OR P.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND (SELECT COUNT(*) FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) =
       (SELECT COUNT(*) FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1)
   /*FILTRO_ADICIONADOS*/
 ORDER BY P.SEQUENCIAL_PEDIDO DESC)";

// What replaces the marker: one bound array of the keys already in the load list.
inline constexpr const char* FiltroAdicionados =
    " AND P.SEQUENCIAL_PEDIDO <> ALL (CAST(:PEDIDOS_ADICIONADOS AS numeric[])) ";

// Orders already in one load list, with the same columns as PedidosExpedidos because both come
// from the macro; a column added there reaches both. SITUACAO is not filtered, so a cancelled
// order still linked to the list is returned. Orders with the same loading number are sorted by
// key to keep the sequence stable.
inline constexpr const char* BuscaPedidosRomaneio =
    KALDO_COLUNAS_PEDIDO_ROMANEIO("KALDO_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)",
                                  "(SELECT RO.UF_PLACA FROM KALDO_VEN.ROMANEIO RO WHERE RO.SEQUENCIAL_ROMANEIO = "
                                  "P.SEQUENCIAL_ROMANEIO)") R"( WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO)";

#undef KALDO_COLUNAS_PEDIDO_ROMANEIO

// Puts a fixed "Novo" row first (ORDEM 0), then the lists still to be invoiced, newest first. The
// null casts give that row the column types the union needs, and ORDER BY goes by position, so
// moving a column changes the sort. The CASE keeps 'A' and 'P': 3 orders with 1 invoiced and
// plate, state and seal filled give 'A'; without the seal, 'P'; all 3 invoiced with everything
// filled give 'F' or 'I' and drop out. A list also needs an item with a quantity to invoice and no
// returned note.
inline constexpr const char* RomaneiosNaoFaturados = R"(SELECT /*PRG# 0231*/ 'Novo' NUMERO, CAST(NULL AS timestamp) DATA, CAST(NULL AS numeric) QTDE_PEDIDOS,
       CAST(NULL AS varchar) OBSERVACAO, CAST(NULL AS numeric) CODIGO_EMPRESA,
       CAST(NULL AS numeric) SEQUENCIAL_ROMANEIO, 0 ORDEM
UNION ALL
SELECT CAST(Y.SEQUENCIAL_ROMANEIO AS varchar), Y.DATA, Y.PEDIDOS, SUBSTR(Y.OBSERVACOES, 1, 200), Y.CODIGO_EMPRESA,
       Y.SEQUENCIAL_ROMANEIO, 1
  FROM (SELECT R.SEQUENCIAL_ROMANEIO, R.DATA, R.CODIGO_EMPRESA, R.OBSERVACOES, R.PLACA_VEICULO, R.UF_PLACA,
               R.NUMERO_LACRE,
               (SELECT COUNT(*) FROM KALDO_VEN.PEDIDO P
                 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND COALESCE(P.SITUACAO, ' ') <> 'C') PEDIDOS,
               (SELECT COUNT(*) FROM KALDO_VEN.PEDIDO P
                 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'F') PEDIDOS_FATURADOS,
               (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N
                 WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) NOTAS_FISCAIS,
               (SELECT COUNT(*) FROM KALDO_MAT.NOTA_SAIDA N
                 WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N.SITUACAO IN ('C', 'R', 'I')) NOTAS_IMPRESSAS
          FROM KALDO_VEN.ROMANEIO R
         WHERE COALESCE(R.SITUACAO, ' ') <> 'C'
           AND COALESCE(R.TRANSBORDO_CARGA, 0) = 0
           AND (:CODIGO_EMPRESA = 0 OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)
           AND EXISTS (SELECT 1 FROM KALDO_VEN.PEDIDO P
                         JOIN KALDO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                        WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND I.QUANTIDADE_FATURAR > 0)
           AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.PEDIDO P
                             JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                             JOIN KALDO_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                            WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)) Y
 WHERE CASE WHEN Y.PEDIDOS_FATURADOS < Y.PEDIDOS AND Y.PLACA_VEICULO IS NOT NULL AND Y.UF_PLACA IS NOT NULL
                 AND Y.NUMERO_LACRE IS NOT NULL THEN 'A'
            WHEN (Y.PEDIDOS_FATURADOS < Y.PEDIDOS AND Y.PLACA_VEICULO IS NULL) OR Y.UF_PLACA IS NULL
                 OR Y.NUMERO_LACRE IS NULL THEN 'P'
            WHEN Y.NOTAS_IMPRESSAS < Y.NOTAS_FISCAIS THEN 'F'
            WHEN Y.NOTAS_IMPRESSAS > 0 AND Y.NOTAS_IMPRESSAS >= Y.NOTAS_FISCAIS THEN 'I'
            WHEN Y.PEDIDOS_FATURADOS >= Y.PEDIDOS THEN 'F'
            ELSE 'P' END IN ('A', 'P')
 ORDER BY 7, 2 DESC, 6 DESC)";

// The left joins let a load list open while its carrier, vehicle or crew is still blank. The
// aliases are the field names the transport page binds to and writes, so renaming one breaks that
// page. The company must match as well as the key, or no row comes back.
inline constexpr const char* BuscaRomaneio = R"(SELECT /*PRG# 0231*/ R.*, T.RAZAO_SOCIAL, F1.NOME MOTORISTA_NOME, F2.NOME ENTREGADOR_NOME,
       F3.NOME ENTREGADOR_NOME2, SUBSTR(KALDO_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO,
       E.CAPACIDADE_CARGA
  FROM KALDO_VEN.ROMANEIO R
  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KALDO_RH.FUNCIONARIO F1 ON F1.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KALDO_RH.FUNCIONARIO F2 ON F2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR
  LEFT JOIN KALDO_RH.FUNCIONARIO F3 ON F3.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2
  LEFT JOIN KALDO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
 WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)";

// Codes 0 to 4 and 9 are offered for any version; the rest only when the version's first character
// is above '3'. '3.10' gives '3' and the short list, '4.00' gives '4' and the full table. A null
// version is treated as '3.10'.
inline constexpr const char* ModalidadePadrao = R"(SELECT /*PRG# 4405*/ M.CODIGO_MODALIDADE_FRETE,
       concat(M.CODIGO_MODALIDADE_FRETE, ' - ', M.DESCRICAO) DESCRICAO
  FROM KALDO_FIS.MODALIDADE_FRETE_NFE M
 WHERE M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
    OR SUBSTR(COALESCE(:VERSAO_XML_NFE, '3.10'), 1, 1) > '3'
 ORDER BY M.CODIGO_MODALIDADE_FRETE)";

// Takes whatever states the table holds, unlike UFBrasileira, which compares with a fixed list.
inline constexpr const char* UF = R"(SELECT /*PRG# 4405*/ U.UF FROM KALDO_MAT.ESTADO U ORDER BY U.UF)";

// The answer is whether a row comes back, not its value. The 27 codes are compared exactly, so
// 'SP' gives a row, while 'sp', a null or a foreign code gives none.
inline constexpr const char* UFBrasileira = R"(SELECT /*PRG# 4405*/ 1 FROM KALDO.DUAL
 WHERE :UF IN ('AC', 'AL', 'AP', 'AM', 'BA', 'CE', 'DF', 'ES', 'GO', 'MA', 'MT', 'MS', 'MG', 'PA', 'PB', 'PR',
               'PE', 'PI', 'RJ', 'RN', 'RS', 'RO', 'RR', 'SC', 'SP', 'SE', 'TO'))";

// The user's order rights, for that user only ("_" in a user name is a letter here).
inline constexpr const char* VerificaPermissao = R"(SELECT /*PRG# 0231*/ VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS,
       ALTERA_PEDIDO_APROVADO, CANCELAR_PEDIDO, VISUALIZAR_REGIOES
  FROM KALDO_RH.FUNCIONARIO
 WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO)))";

// A company with no PARAMETROS row gives an empty result, and an existing row may still hold a
// null, so the reader has to allow for both.
inline constexpr const char* FretePadrao =
    "SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM KALDO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Always returns one row, because MAX without grouping does so even when nothing matches. A list
// with loading numbers 1, 2 and 5 gives 5, and an empty one gives 0 instead of null.
inline constexpr const char* MaiorOrdem = "SELECT COALESCE(MAX(P.ORDEM_CARREGAMENTO),0) ORDEM FROM KALDO_VEN.PEDIDO P WHERE "
                                          "P.Sequencial_Romaneio = :Sequencial_Romaneio";

// Links an order to a load list only while no other list holds it.
inline constexpr const char* VinculaPedido = R"(update /*PRG# 0231*/ KALDO_ven.pedido set 
     sequencial_romaneio = :sequencial_romaneio, 
     usuario_inclusao_romaneio = :usuario_inclusao_romaneio,
     data_inclusao_romaneio = :data_inclusao_romaneio, 
     ordem_carregamento = :ordem_carregamento 
where sequencial_pedido = :sequencial_pedido
  and (sequencial_romaneio is null or sequencial_romaneio = :sequencial_romaneio))";

// Goes by the order's key alone and, unlike VinculaPedido, does not look at which list holds it,
// so the caller must pass an order of the list being edited. The loading number is kept until the
// next link overwrites it. With the list key null again, the order can return to PedidosExpedidos.
inline constexpr const char* DesvinculaPedido = R"(update /*PRG# 0231*/ KALDO_ven.pedido set 
     sequencial_romaneio = null, 
     usuario_inclusao_romaneio = null,
     data_inclusao_romaneio = null 
where sequencial_pedido = :sequencial_pedido)";

// Short form for a new load list. The date comes from the database clock, cut to whole seconds.
// The :frete parameter feeds codigo_modalidade_frete here, not the frete column. The key is a
// parameter, so it must be obtained before the insert.
inline constexpr const char* InsereRomaneio = R"(Insert /*PRG# 0231*/ Into Kaldo_Ven.Romaneio(Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, codigo_modalidade_frete)values(:Sequencial_Romaneio, :Codigo_Empresa, LOCALTIMESTAMP(0), :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_Visto, :codigo_objeto_custo, :frete))";

// Full form, with the date, seal and transport data supplied by the caller. Here :frete goes to
// the frete column and the freight mode has a parameter of its own, so values bound for
// InsereRomaneio cannot be reused unchanged. Columns and values pair up by position; a new one
// must go in the same place in both lists.
inline constexpr const char* InsereRomaneioCompleto = R"(Insert /*PRG# 0231*/ Into Kaldo_Ven.Romaneio(Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, codigo_modalidade_frete, frete, numero_lacre, horario_lacre, observacoes, uf_placa, placa_veiculo, sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador, codigo_entregador2)values(:Sequencial_Romaneio, :Codigo_Empresa, :Data, :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_Visto, :codigo_objeto_custo, :codigo_modalidade_frete, :frete, :numero_lacre, :horario_lacre, :observacoes, :uf_placa, :placa_veiculo, :sequencial_transportadora, :codigo_veiculo, :codigo_motorista, :codigo_entregador, :codigo_entregador2))";

// A company without a PARAMETROS row gives no row at all, which is different from a row that holds
// 0.
inline constexpr const char* UtilizaOrdemEntrega = " select /*PRG# 0231*/ utiliza_ordem_entrega \n"
                                                   "   from KALDO_ven.parametros  \n"
                                                   "  where codigo_empresa = :codigo_empresa ";

// The delivery order is the loading order reversed.
inline constexpr const char* InverteOrdem = R"(UPDATE /*PRG# 0231*/ KALDO_VEN.PEDIDO P
   SET ORDEM_CARREGAMENTO = X.ORDEM
  FROM (SELECT Q.SEQUENCIAL_PEDIDO,
               ROW_NUMBER() OVER (ORDER BY Q.ORDEM_CARREGAMENTO DESC, Q.SEQUENCIAL_PEDIDO) ORDEM
          FROM KALDO_VEN.PEDIDO Q
         WHERE Q.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X
 WHERE P.SEQUENCIAL_PEDIDO = X.SEQUENCIAL_PEDIDO)";

// Saving also marks the load list as expedited, which neither insert does. All the listed columns
// are overwritten each time, so a parameter left null erases the stored value; bind the whole
// record, not just what changed. The region, the cost object and the frete column are not touched.
// The row is found by key only, without the company that BuscaRomaneio asks for.
inline constexpr const char* AtualizaRomaneio = R"(UPDATE /*PRG# 4405*/ KALDO_VEN.ROMANEIO
   SET EXPEDIDO = 1,
       DATA = :DATA,
       DATA_SAIDA = :DATA_SAIDA,
       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,
       NUMERO_LACRE = :NUMERO_LACRE,
       HORARIO_LACRE = :HORARIO_LACRE,
       OBSERVACOES = :OBSERVACOES,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
       CODIGO_VEICULO = :CODIGO_VEICULO,
       CODIGO_MOTORISTA = :CODIGO_MOTORISTA,
       CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR,
       CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2,
       PLACA_VEICULO = :PLACA_VEICULO,
       UF_PLACA = :UF_PLACA
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)";

} // namespace kaldo::faturamento_sql
