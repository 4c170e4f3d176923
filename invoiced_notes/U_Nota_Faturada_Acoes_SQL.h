// Statements of the invoiced-notes screen's side actions: cancel, undo and
// release for reprint, the body remarks.
#pragma once

namespace kaldo::nota_faturada_acoes_sql {

// These texts are run by the screen's actions and by the printing of the document without fiscal
// validity. Values reach them in two ways: as named parameters the caller must bind, or as note
// keys stored beforehand under key 0 of KALDO.CLAUSULA_IN. Cancelling a note and undoing an
// invoicing are SELECTs that call database functions, while the other changes are plain updates.
// For the document, Doc gives one heading per note, and Tit and Item are then bound to a single
// note's key.
inline constexpr const char* Nota = "SELECT /*PRG# 4497*/ * FROM kaldo_mat.nota_saida\n"
                                    " WHERE sequencial_pedido = :sequencial_pedido\n"
                                    "   AND situacao <> 'C'";

// Replaces whatever remark the note already had in this column; the old text is not kept or
// appended to.
inline constexpr const char* MotivoCancelamento = "Update /*PRG# 4497*/ kaldo_mat.nota_saida \n"
                                                  "   set Observacoes_Livros_Fiscais = :mensagem \n"
                                                  " where sequencial_nota_saida = :sequencial ";

// Has to be opened like a query although it is there for its effect, and all three parameters need
// a value first.
inline constexpr const char* CancelarNotaSaida =
    " SELECT /*PRG# 4497*/ \n"
    " KALDO_VEN_PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, :REIMPRIMIR_NOTA) ";

// Lots are linked to items, not to the note, so the subselect finds them through the note's items
// and needs those rows to be still there. For a note with items 10 and 11, lots tied to either are
// freed and a lot tied to 12 is left alone. Flag and link change together; a second run finds
// nothing to update.
inline constexpr const char* LiberaLotesNota = R"(UPDATE /*PRG# 4497*/ KALDO_VEN.ITEM_PEDIDO_LOTE
   SET DISTRIBUIDO = 0,
       ID_ITEM_SAIDA_PRODUTO = NULL
 WHERE DISTRIBUIDO = 1
   AND ID_ITEM_SAIDA_PRODUTO IS NOT NULL
   AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO
                                   FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida))";

// Works on the order and not on its notes: the key is sequencial_pedido, and the reprint flag is
// stored in the same update as the 'C'.
inline constexpr const char* CancelaPedido = "Update /*PRG# 4497*/ kaldo_ven.pedido \n"
                                             "   set situacao = 'C', \n"
                                             "       reimprimir_nota = :parametro \n"
                                             " where sequencial_pedido = :sequencial ";

// Takes the load list and the order together. Since it changes data from within a SELECT, the
// caller opens it inside a transaction and commits afterwards.
inline constexpr const char* DesfazerFaturamento =
    "SELECT \n"
    " KALDO_VEN_PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido) ";

// Touches just the notes listed under key 0, so an empty list updates nothing. The 'G' it sets is
// one of the two states NotasOrdemEntrega accepts.
inline constexpr const char* LiberaNotas = " update /*PRG#4492*/ kaldo_mat.nota_saida \n"
                                           "    set nota_saida = nota_saida + 1000, \n"
                                           "        situacao = 'G'             \n"
                                           "  where sequencial_nota_saida in (select numero from kaldo.clausula_in where chave = 0) ";

// Addresses the note by its internal key, not by the printed number in NOTA_SAIDA, and overwrites
// the whole remark.
inline constexpr const char* AtualizaObservacaoCorpo = "UPDATE /*PRG#6320*/ KALDO_MAT.NOTA_SAIDA\n"
                                                       "SET\n"
                                                       "OBSERVACOES_CORPO = :OBSERVACOES_CORPO\n"
                                                       "WHERE\n"
                                                       "SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA";

} // namespace kaldo::nota_faturada_acoes_sql

namespace kaldo::nota_faturada_acoes_sql {

// The notes of the current note's load list a delivery order covers.
inline constexpr const char* NotasOrdemEntrega = R"(SELECT /*PRG# 4492*/ N.SEQUENCIAL_NOTA_SAIDA
  FROM KALDO_MAT.NOTA_SAIDA N, KALDO_VEN.ROMANEIO R
 WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND N.SITUACAO IN ('G', 'I')
 ORDER BY R.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA)";

// A note appears only if it is listed under key 0, its category has the flag at 1 and its company
// exists; client, carrier and load list may be missing and then leave their columns null. Because
// the list is joined, a key stored twice would return its note twice. LPAD turns 1234 into
// 00001234, and would cut a number longer than eight digits. CONCAT_WS leaves out null parts
// together with their separator. A freight type other than 'C' or 'F' gives a null FRETE_CONTA.
inline constexpr const char* Doc = R"(SELECT /*PRG# 4492*/ N.SEQUENCIAL_NOTA_SAIDA,
       LPAD(CAST(N.NOTA_SAIDA AS VARCHAR), 8, '0') NUMERO_NOTA, N.SERIE, N.DATA_EMISSAO, N.DATA_SAIDA,
       TO_CHAR(LOCALTIMESTAMP, 'HH24:MI') HORA_SAIDA,
       E.RAZAO_SOCIAL EMPRESA_NOME,
       CONCAT_WS(' - ', CONCAT_WS(' ', E.ENDERECO, E.NUMERO), E.BAIRRO) EMPRESA_LINHA1,
       CONCAT('CEP ', E.CEP, '    ', E.CIDADE, ' - ', E.UF) EMPRESA_LINHA2,
       CONCAT('Fone ', COALESCE(E.TELEFONE, E.FONE), '    ', 'Fax ', E.FAX) EMPRESA_LINHA3,
       CONCAT('Site ', E.HOME_PAGE) EMPRESA_LINHA4,
       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL CLIENTE_NOME, COALESCE(C.CGC, C.CNPJ) CLIENTE_CNPJ,
       C.INSCRICAO_ESTADUAL CLIENTE_IE, C.ENDERECO CLIENTE_ENDERECO, C.NUMERO CLIENTE_NUMERO, C.CEP CLIENTE_CEP,
       C.BAIRRO CLIENTE_BAIRRO, C.CIDADE CLIENTE_CIDADE, C.UF CLIENTE_UF, COALESCE(C.TELEFONE, C.FONE) CLIENTE_FONE,
       T.RAZAO_SOCIAL TRANSPORTADORA_NOME, COALESCE(T.CGC, T.CNPJ) TRANSPORTADORA_CNPJ,
       T.ENDERECO TRANSPORTADORA_ENDERECO, T.CIDADE TRANSPORTADORA_CIDADE, T.UF TRANSPORTADORA_UF,
       T.INSCRICAO_ESTADUAL TRANSPORTADORA_IE,
       CASE N.TIPO_FRETE WHEN 'C' THEN 1 WHEN 'F' THEN 2 END FRETE_CONTA,
       R.PLACA_VEICULO, R.UF_PLACA, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA, N.PESO_BRUTO, N.PESO_LIQUIDO,
       N.VALOR_TOTAL, N.TOTAL_PRODUTOS
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO.CLAUSULA_IN CI ON CI.CHAVE = 0 AND CI.NUMERO = N.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
 WHERE CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1
 ORDER BY N.NOTA_SAIDA)";

// The due date is the original one when the billing species prints it ("O").
inline constexpr const char* Tit = R"(SELECT /*PRG# 4492*/ T.NUMERO_TITULO NDUP,
       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL ELSE T.DATA_VENCIMENTO END DVENC,
       T.VALOR * COALESCE(KALDO_FIN.VALOR_INDICE(T.CODIGO_INDICE, N.DATA_EMISSAO), 1) VDUP
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO_FIN.TITULO_RECEBER T
    ON T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
    OR (N.SEQUENCIAL_PEDIDO IS NOT NULL AND T.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)
  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)";

// The price applies to PESO, which for units 'm2' and 'lt' is replaced by the quantity. Ten 'm2'
// at 5.00 give 50.00; two pieces of another unit weighing 40 give 200.00. The same CASE stands in
// both columns and must be changed in both.
inline constexpr const char* Item = R"(SELECT /*PRG# 4492*/ P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, P.UNIDADE,
       CASE WHEN P.UNIDADE IN ('m2', 'lt') THEN I.QUANTIDADE ELSE I.PESO END PESO,
       I.VALOR_UNITARIO, I.SITUACAO_TRIBUTARIA_ICMS, I.ALIQUOTA_ICMS_NFE,
       CASE WHEN P.UNIDADE IN ('m2', 'lt') THEN I.QUANTIDADE ELSE I.PESO END * I.VALOR_UNITARIO VALOR_TOTAL
  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
  JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
 ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO)";

// Repeats the two conditions of Doc, the key 0 list and the category flag, so the notes marked 'I'
// are the ones that document covers. Other listed notes keep their state. Key 0 must still hold
// the same list when this runs.
inline constexpr const char* DocImpresso = R"(update /*PRG 4492*/ kaldo_mat.nota_saida n set situacao = 'I' 
 where n.sequencial_nota_saida in (select numero from kaldo.clausula_in where chave = 0)
   and exists (select 1 from kaldo_ven.categoria_pedido c
                where c.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                  and c.gera_doc_sem_validade_fiscal = 1))";

} // namespace kaldo::nota_faturada_acoes_sql
