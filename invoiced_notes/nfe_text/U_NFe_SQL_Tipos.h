// The NF-e text queries of the other note kinds: stand-alone notes ("A"),
// supplier returns ("DE"), customer returns ("DS"), cattle-purchase settlements
// ("FE"), supplies ("ES") and members' milk ("EC"). Each gives the columns of
// the outgoing-invoice queries, taken from the kind's own note; values come as
// the record writes them.
#pragma once

namespace kaldo::nfe_sql {

// The issuer's columns (records A to C05) by the note's company E, its city CE
// and the parameters P; `chave` is the note's key, `letra` its access-key kind.
#define KALDO_NFE_EMITENTE_IM(chave, letra, im, cnae)                                                                            \
    "       COALESCE(NULLIF(trim(P.VERSAO_XML_NFE), ''), ' ') versao,\n"                                                           \
    "       concat('NFe', KALDO_MAT.CHAVE_ACESSO_NFE(" chave ", '" letra "')) id,\n"                                               \
    "       COALESCE(KALDO.CODIGO_UF_IBGE(E.UF), ' ') \"cUF\",\n"                                                                  \
    "       lpad(CAST(" chave " AS text), 9, '0') \"cNF\",\n"                                                                      \
    "       COALESCE(CE.CODIGO_MUNICIPIO_IBGE, ' ') \"cMunFG\",\n"                                                                 \
    "       CAST(COALESCE(P.FORMATO_IMPRESSAO_DANFE, 1) AS text) \"tpImp\",\n"                                                     \
    "       substr(KALDO_MAT.CHAVE_ACESSO_NFE(" chave ", '" letra "'), 44, 1) \"cDV\",\n"                                          \
    "       CAST(COALESCE(P.IDENTIFICACAO_AMBIENTE_NFE, 2) AS text) \"tpAmb\",\n"                                                  \
    "       COALESCE(NULLIF(trim(P.VERSAO_PROCESSO_EMISSAO_NFE), ''), ' ') \"verProc\",\n"                                         \
    "       trim(E.RAZAO_SOCIAL) \"xNome\",\n"                                                                                     \
    "       COALESCE(NULLIF(trim(E.NOME_FANTASIA), ''), ' ') \"xFant\",\n"                                                         \
    "       COALESCE(KALDO.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, E.TIPO_PESSOA), ' ') \"IE\",\n"                                \
    "       " im " \"IM\",\n"                                                                                                  \
    "       " cnae " \"CNAE\",\n"                                                                                              \
    "       lpad(KALDO.SO_NUMERO(E.CGC), 14, '0') \"CNPJ\",\n"                                                                     \
    "       trim(E.ENDERECO) \"xLgr\",\n"                                                                                          \
    "       COALESCE(NULLIF(trim(E.NUMERO), ''), 'SN') nro,\n"                                                                     \
    "       COALESCE(trim(E.BAIRRO), ' ') \"xBairro\",\n"                                                                          \
    "       COALESCE(CE.CODIGO_MUNICIPIO_IBGE, ' ') \"cMun\",\n"                                                                   \
    "       initcap(trim(CE.NOME)) \"xMun\",\n"                                                                                    \
    "       E.UF \"UF\",\n"                                                                                                        \
    "       replace(E.CEP, '-', '') \"CEP\",\n"                                                                                    \
    "       replace(substr(lpad(COALESCE(KALDO.SO_NUMERO(E.FONE), ''), 11, ' '), 2), ' ', '') fone,\n"

// The issuer as for outgoing invoices: the municipal registration and, with it, the CNAE.
#define KALDO_NFE_EMITENTE(chave, letra)                                                                                          \
    KALDO_NFE_EMITENTE_IM(chave, letra, "COALESCE(NULLIF(E.INSCRICAO_MUNICIPAL, ''), ' ')",                                        \
                          "CASE WHEN COALESCE(E.INSCRICAO_MUNICIPAL, '') <> '' THEN COALESCE(E.CNAE, ' ') ELSE ' ' END")

// Amounts with two decimals, as every total and item value is written.
#define KALDO_NFE_VALOR(x) "to_char(" x ", 'FM999999999999990.00')"
// An amount with decimal comma and thousands points, as the remarks write it.
#define KALDO_NFE_VALOR_BR(x) "replace(replace(replace(to_char(" x ", 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.')"

// The carrier's columns of an outgoing note (records X03 and X04 or X05): the
// carrier T with its entity TE and the lateral TS, the recipient `D` (its
// name, person type, registration, address and city columns), the company E;
// `frete` is the freight type.
#define KALDO_NFE_TRANSPORTE(frete, dNome, dTipo, dIE, dEnder, dNumero, dUF, dCidade, dCGC)                                     \
    "       CASE WHEN NOT TS.SEM_CGC THEN COALESCE(trim(T.RAZAO_SOCIAL), ' ')\n"                                                   \
    "            WHEN " frete " = 'F' THEN trim(" dNome ") WHEN " frete " = 'C' THEN trim(E.RAZAO_SOCIAL) ELSE '' END \"xNome_TRANS\",\n" \
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN ' '\n"                                                              \
    "            WHEN NOT TS.SEM_CGC THEN CASE WHEN TE.TIPO_ENTIDADE = 'J' OR T.TIPO_PESSOA = 'J'\n"                               \
    "                                          THEN COALESCE(KALDO.COMPLETAR_IE(T.INSCRICAO_ESTADUAL, T.UF, 'J'), ' ') ELSE ' ' END\n" \
    "            WHEN " frete " = 'F' THEN CASE WHEN trim(" dTipo ") = 'J' THEN COALESCE(KALDO.COMPLETAR_IE(" dIE ", " dUF ", 'J'), ' ')\n" \
    "                                               ELSE ' ' END\n"                                                               \
    "            WHEN " frete " = 'C' THEN COALESCE(KALDO.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, E.TIPO_PESSOA), ' ') ELSE '' END \"IE_TRANS\",\n" \
    "       CASE WHEN NOT TS.SEM_CGC THEN CASE WHEN T.ENDERECO IS NULL AND T.NUMERO IS NULL THEN ' '\n"                            \
    "                                           ELSE concat(trim(T.ENDERECO), ' ', trim(T.NUMERO)) END\n"                         \
    "            WHEN " frete " = 'F' THEN concat(trim(" dEnder "), ' ', trim(" dNumero "))\n"                                     \
    "            WHEN " frete " = 'C' THEN concat(trim(E.ENDERECO), ' ', trim(E.NUMERO)) ELSE '' END \"xEnder_TRANS\",\n"          \
    "       CASE WHEN NOT TS.SEM_CGC THEN COALESCE(T.UF, ' ') WHEN " frete " = 'F' THEN " dUF " WHEN " frete " = 'C' THEN E.UF ELSE '' END \"UF_TRANS\",\n" \
    "       CASE WHEN NOT TS.SEM_CGC THEN COALESCE(trim(T.CIDADE), ' ')\n"                                                        \
    "            WHEN " frete " = 'F' THEN trim(" dCidade ")\n"                                                                    \
    "            WHEN " frete " = 'C' THEN trim(COALESCE(CE.NOME, E.CIDADE)) ELSE '' END \"xMun_TRANS\",\n"                         \
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'X05|'\n"                                                           \
    "            WHEN TS.SEM_CGC AND " frete " = 'F' THEN\n"                                                                       \
    "              CASE WHEN trim(" dTipo ") = 'J' THEN concat('X04|', lpad(NULLIF(KALDO.SO_NUMERO(" dCGC "), ''), 14, '0'))\n"    \
    "                   ELSE concat('X05|', lpad(NULLIF(KALDO.SO_NUMERO(" dCGC "), ''), 11, '0')) END\n"                           \
    "            WHEN TS.SEM_CGC AND " frete " = 'C' THEN concat('X04|', lpad(NULLIF(KALDO.SO_NUMERO(E.CGC), ''), 14, '0'))\n"     \
    "            WHEN TS.SEM_CGC THEN 'X05|'\n"                                                                                    \
    "            WHEN TE.TIPO_ENTIDADE = 'J' OR T.TIPO_PESSOA = 'J' THEN concat('X04|', lpad(KALDO.SO_NUMERO(COALESCE(T.CGC, T.CNPJ)), 14, '0'))\n" \
    "            ELSE concat('X05|', lpad(NULLIF(KALDO.SO_NUMERO(TE.CPF_CNPJ), ''), 11, '0')) END \"CPF_CNPJ_TRANS\",\n"

// Supplies the aliases T, TE and TS that KALDO_NFE_TRANSPORTE reads, so a header query that uses
// that macro needs this one, or joins of its own with the same aliases, in its FROM part. `seq` is
// an SQL expression for the carrier's key and may refer only to tables joined before this point:
// kNF_Avulsa passes the column of the note itself, kNF_DevolucaoEntrada that of the return record.
// The lateral has to stay last of the three because it reads T.
#define KALDO_NFE_TRANSPORTADORA(seq)                                                                                             \
    "  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = " seq "\n"                                            \
    "  LEFT JOIN KALDO_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"                                                        \
    "  CROSS JOIN LATERAL (SELECT T.SEQUENCIAL_TRANSPORTADORA IS NOT NULL\n"                                                       \
    "                             AND COALESCE(KALDO.SO_NUMERO(COALESCE(T.CGC, T.CNPJ)), '') = '' SEM_CGC) TS\n"

// A weight under the parameters' rule: blank when hidden, rounded to the
// configured decimals and written with three.
#define KALDO_NFE_PESO(exibe, x, nulo)                                                                                            \
    "CASE WHEN P." exibe " = 0 THEN ' '\n"                                                                                         \
    "            ELSE COALESCE(to_char(round(" x ", CAST(COALESCE(P.CASA_DECIMAL_PESO_NFE, 3) AS integer)), 'FM999999999990.000'), '" nulo "') END"

// Stand-alone outgoing notes, also complementary notes and cattle-purchase
// returns. The recipient is the customer, else the "AGRI" property (PRR),
// else the note's cattle property (PEC).
inline const char* kNF_Avulsa = "SELECT /*PRG #8110*/\n" KALDO_NFE_EMITENTE("NS.SEQUENCIAL_NOTA_SAIDA", "S") R"(       COALESCE(substr(KALDO_VEN.CONCATENA_CFOP_SAIDA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 60), ' ') "natOp",
       COALESCE(CAST(CPG.TIPO_CONDICAO AS text), '0') "indPag",
       COALESCE(NULLIF(KALDO.SO_NUMERO(NS.SERIE), ''), '1') serie,
       CAST(NS.NOTA_SAIDA AS text) "nNF",
       to_char(NS.DATA_EMISSAO, 'YYYY-MM-DD') "dEmi",
       COALESCE(to_char(NS.DATA_SAIDA, 'YYYY-MM-DD'), ' ') "dSaiEnt",
       '1' "tpNF",
       CASE WHEN CP.NOTA_COMPLEMENTO = 1 THEN '2' ELSE '1' END "finNFe",
       trim(C.RAZAO_SOCIAL) "xNomedest",
       COALESCE(CASE DR.ORIGEM WHEN 'A' THEN KALDO.COMPLETAR_IE(PRR.INSCRICAO_ESTADUAL, PRR.UF, 'J')
                               WHEN 'P' THEN KALDO.COMPLETAR_IE(PEC.INSCRICAO_PRODUTOR, PECCI.UF, 'P')
                               ELSE KALDO.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA) END, ' ') "IEdest",
       COALESCE(substr(C.SUFRAMA, 1, 9), ' ') "ISUF",
       CASE WHEN trim(C.TIPO_PESSOA) = 'J' THEN '02' ELSE '03' END "TAG_E02_03",
       CASE WHEN trim(C.TIPO_PESSOA) = 'J' THEN lpad(KALDO.SO_NUMERO(C.CGC), 14, '0') ELSE lpad(KALDO.SO_NUMERO(C.CGC), 11, '0') END "CNPJdest",
       trim(CASE DR.ORIGEM WHEN 'A' THEN PRR.ENDERECO WHEN 'P' THEN PEC.ENDERECO ELSE C.ENDERECO END) "xLgrdest",
       CASE DR.ORIGEM WHEN 'A' THEN 'SN' WHEN 'P' THEN COALESCE(NULLIF(trim(PEC.NUMERO), ''), 'SN')
                      ELSE COALESCE(NULLIF(trim(C.NUMERO), ''), 'SN') END nrodest,
       ' ' "xCpldest",
       CASE DR.ORIGEM WHEN 'A' THEN 'Sem bairro' WHEN 'P' THEN COALESCE(trim(PEC.BAIRRO), ' ') ELSE COALESCE(trim(C.BAIRRO), ' ') END "xBairrodest",
       COALESCE(CASE DR.ORIGEM WHEN 'A' THEN PRCI.CODIGO_MUNICIPIO_IBGE WHEN 'P' THEN PECCI.CODIGO_MUNICIPIO_IBGE
                               ELSE CC.CODIGO_MUNICIPIO_IBGE END, ' ') "cMundest",
       CASE DR.ORIGEM WHEN 'A' THEN initcap(trim(COALESCE(PRCI.NOME, PRR.CIDADE))) WHEN 'P' THEN initcap(trim(PECCI.NOME))
                      ELSE initcap(trim(COALESCE(CC.NOME, C.CIDADE))) END "xMundest",
       CASE DR.ORIGEM WHEN 'A' THEN PRR.UF WHEN 'P' THEN PECCI.UF ELSE C.UF END "UFdest",
       COALESCE(replace(CASE DR.ORIGEM WHEN 'A' THEN PRR.CEP WHEN 'P' THEN PEC.CEP ELSE C.CEP END, '-', ''), ' ') "CEPdest",
       '1058' "cPaisdest",
       'BRASIL' "xPaisdest",
       replace(substr(lpad(COALESCE(KALDO.SO_NUMERO(C.FONE), ''), 11, ' '), 2), ' ', '') fonedest,
       COALESCE(to_char(KALDO_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vBC_ICMS",
       COALESCE(to_char(KALDO_FIS.VALOR_ICMS(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vICMS",
       COALESCE(to_char(KALDO_FIS.BASE_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vBCST_ICMS",
       COALESCE(to_char(KALDO_FIS.VALOR_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vST",
       COALESCE(to_char(NS.TOTAL_PRODUTOS, 'FM999999999999990.00'), ' ') "vProd",
       CASE WHEN P.EXIBE_VALOR_FRETE_NFE = 0 THEN ' ' ELSE COALESCE(to_char(NS.FRETE, 'FM999999999999990.00'), ' ') END "vFrete",
       ' ' "vSeg",
       COALESCE((SELECT to_char(sum(D.VALOR), 'FM999999999999990.00') FROM KALDO_MAT.NOTA_SAIDA_DESCONTO D
                  WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA), ' ') "vDesc",
       ' ' "vII",
       COALESCE(to_char(NS.VALOR_TOTAL_IPI, 'FM999999999999990.00'), ' ') "vIPI",
       COALESCE((SELECT to_char(sum(T.IMPOSTO_DEBITADO), 'FM999999999999990.00') FROM KALDO_FIS.TRIBUTACAO_SAIDA T
                  WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = 3), ' ') "vPIS",
       COALESCE((SELECT to_char(sum(T.IMPOSTO_DEBITADO), 'FM999999999999990.00') FROM KALDO_FIS.TRIBUTACAO_SAIDA T
                  WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = 4), ' ') "vCOFINS",
       COALESCE(to_char(NS.DESPESAS_ACESSORIAS, 'FM999999999999990.00'), ' ') "vOutro",
       COALESCE(to_char(NS.VALOR_TOTAL, 'FM999999999999990.00'), ' ') "vNF",
       CASE WHEN NS.TIPO_FRETE = 'C' THEN '0' ELSE '1' END "modFrete",
)" KALDO_NFE_TRANSPORTE("NS.TIPO_FRETE", "C.RAZAO_SOCIAL", "C.TIPO_PESSOA", "C.INSCRICAO_ESTADUAL", "C.ENDERECO", "C.NUMERO", "C.UF",
                         "COALESCE(CC.NOME, C.CIDADE)", "C.CGC") R"(       COALESCE(translate(NS.PLACA_VEICULO, '- .', ''), ' ') placa,
       COALESCE(NS.UF_PLACA, ' ') "UF_placa",
       ' ' "RNTC",
       COALESCE(CAST(round(NS.QUANTIDADE_VOLUMES) AS text), ' ') "qVol",
       COALESCE(trim(NS.ESPECIE_VOLUMES), ' ') esp,
       COALESCE(trim(NS.MARCA), ' ') marca,
       ' ' "nVol",
       )" KALDO_NFE_PESO("EXIBE_PESO_NFE_SAIDA", "NS.PESO_LIQUIDO", "0.000") R"( "pesoL",
       )" KALDO_NFE_PESO("EXIBE_PESO_NFE_SAIDA", "NS.PESO_BRUTO", "0.000") R"( "pesoB",
       ' ' "nLacre",
       COALESCE(trim(substr(replace(replace(NS.OBSERVACOES, chr(13), ''), chr(10), ''), 1, 255)), ' ') "infAdFisco",
       translate(concat(
         CASE WHEN NS.FRETE > 0 AND P.EXIBE_VALOR_FRETE_NFE = 1 THEN
           concat('Vlr frete: ', )" KALDO_NFE_VALOR_BR("NS.FRETE") R"(, '. ') END,
         CASE WHEN COALESCE(trim(NS.OBSERVACOES_CORPO), '') <> '' THEN concat(trim(NS.OBSERVACOES_CORPO), '. ') END,
         CASE WHEN COALESCE(trim(NS.OBSERVACOES_ADICIONAIS), '') <> '' THEN concat(trim(NS.OBSERVACOES_ADICIONAIS), '. ') END),
         chr(13) || chr(10) || chr(9), '') "infCpl",
       NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  JOIN KALDO_FIN.CEP EC ON EC.CEP = E.CEP
  JOIN KALDO_FIN.CIDADE CE ON CE.CODIGO_CIDADE = EC.CODIGO_CIDADE
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KALDO_FIN.CEP CCEP ON CCEP.CEP = C.CEP
  JOIN KALDO_FIN.CIDADE CC ON CC.CODIGO_CIDADE = CCEP.CODIGO_CIDADE
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  LEFT JOIN KALDO_VEN.CONDICAO_PAGAMENTO CPG ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO
  LEFT JOIN KALDO_AGR.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'
  LEFT JOIN KALDO_FIN.CEP PRC ON PRC.CEP = PRR.CEP
  LEFT JOIN KALDO_FIN.CIDADE PRCI ON PRCI.CODIGO_CIDADE = PRC.CODIGO_CIDADE
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PEC ON PEC.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL
  LEFT JOIN KALDO_FIN.CEP PECC ON PECC.CEP = PEC.CEP
  LEFT JOIN KALDO_FIN.CIDADE PECCI ON PECCI.CODIGO_CIDADE = PECC.CODIGO_CIDADE
  CROSS JOIN LATERAL (SELECT CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'A'
                                  WHEN PEC.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'P' ELSE 'C' END ORIGEM) DR
)" KALDO_NFE_TRANSPORTADORA("NS.SEQUENCIAL_TRANSPORTADORA") R"( WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)";

// An item's tax columns (records N to S) from the item I's own situation,
// modality, base, rate and value columns; CK is the configuration. `vBC`,
// `pRedBCST` and `pRedBC` differ by kind.
#define KALDO_NFE_SITUACAO(c) "substr(lpad(CAST(" c " AS text), 3, '0'), 2, 2)"
#define KALDO_NFE_IMPOSTOS_ITEM_ST(vBC, pRedBCST, pRedBC, vICMS, modBCST, comST)                                                                         \
    "       CASE " KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_ICMS") "\n"                                                            \
    "            WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05' WHEN '40' THEN '06'\n"            \
    "            WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09' WHEN '90' THEN '10' ELSE '06' END \"TAG_N\",\n"       \
    "       '0' orig,\n"                                                                                                           \
    "       COALESCE(" KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_ICMS") ", '40') \"CST\",\n"                                        \
    "       COALESCE(CAST(I.MODALIDADE_ICMS AS text), '3') \"modBC\",\n"                                                           \
    "       " vBC " \"vBC\",\n"                                                                                                    \
    "       COALESCE(to_char(I.ALIQUOTA_ICMS_NFE, 'FM99990.00'), ' ') \"pICMS\",\n"                                                \
    "       " vICMS " \"vICMS\",\n"                                                                                             \
    "       " modBCST " \"modBCST\",\n"                                                                                         \
    "       ' ' \"pMVast\",\n"                                                                                                     \
    "       " pRedBCST " \"pRedBCST\",\n"                                                                                          \
    "       CASE WHEN " comST " THEN to_char(COALESCE(I.BASE_CALCULO_ICMS_ST, 0), 'FM999999999999990.00') ELSE ' ' END \"vBCST\",\n" \
    "       CASE WHEN " comST " THEN to_char(COALESCE(I.ALIQUOTA_ICMS_ST, 0), 'FM99990.00') ELSE ' ' END \"pICMSST\",\n" \
    "       CASE WHEN " comST " THEN to_char(COALESCE(I.VALOR_ICMS_ST, 0), 'FM999999999999990.00') ELSE ' ' END \"vICMSST\",\n" \
    "       " pRedBC " \"pRedBC\",\n"                                                                                              \
    "       CASE WHEN CK.RECUPERA_IPI = 1 THEN 'SIM' ELSE 'NAO' END \"CRIA_TAG_O\",\n"                                             \
    "       ' ' \"clEnq\", ' ' \"CNPJProd\", ' ' \"cSelo\", ' ' \"qSelo\", '999' \"cEnq\",\n"                                      \
    "       CASE WHEN " KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_IPI") " IN ('00', '49', '50', '99') THEN '07' ELSE '08' END \"TAG_O07_O08\",\n" \
    "       COALESCE(" KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_IPI") ", '52') \"CST_IPI\",\n"                                     \
    "       COALESCE(to_char(I.VALOR_IPI_NFE, 'FM999999999999990.00'), ' ') \"vIPI\",\n"                                           \
    "       COALESCE(to_char(I.BASE_CALCULO_IPI, 'FM999999999999990.00'), ' ') \"vBCIPI\",\n"                                      \
    "       COALESCE(to_char(I.ALIQUOTA_IPI_NFE, 'FM99990.00'), ' ') \"pIPI\",\n"                                                  \
    "       CASE " KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_PIS") "\n"                                                             \
    "            WHEN '01' THEN '02' WHEN '02' THEN '02' WHEN '03' THEN '03' WHEN '99' THEN '05' ELSE '04' END \"TAG_Q\",\n"       \
    "       COALESCE(" KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_PIS") ", '07') \"CST_PIS\",\n"                                     \
    "       COALESCE(to_char(I.BASE_CALCULO_PIS, 'FM999999999999990.00'), ' ') \"vBC_PIS\",\n"                                     \
    "       COALESCE(to_char(I.ALIQUOTA_PERCENTUAL_PIS, 'FM99990.00'), ' ') \"pPIS\",\n"                                           \
    "       COALESCE(to_char(I.VALOR_PIS_NFE, 'FM999999999999990.00'), ' ') \"vPIS\",\n"                                           \
    "       COALESCE(to_char(I.VALOR_PIS_NFE, 'FM999999999990.0000'), ' ') \"vAliqProd\",\n"                                       \
    "       CASE " KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_COFINS") "\n"                                                          \
    "            WHEN '01' THEN '02' WHEN '02' THEN '02' WHEN '03' THEN '03' WHEN '99' THEN '05' ELSE '04' END \"TAG_S\",\n"       \
    "       COALESCE(" KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_COFINS") ", '07') \"CST_CONFINS\",\n"                              \
    "       COALESCE(to_char(I.BASE_CALCULO_COFINS, 'FM999999999999990.00'), ' ') \"vBC_COFINS\",\n"                               \
    "       COALESCE(to_char(I.ALIQUOTA_PERCENTUAL_COFINS, 'FM99990.00'), ' ') \"pCOFINS\",\n"                                     \
    "       COALESCE(to_char(I.VALOR_COFINS_NFE, 'FM999999999999990.00'), ' ') \"vCOFINS\",\n"                                     \
    "       COALESCE(to_char(I.VALOR_COFINS_NFE, 'FM999999999990.0000'), ' ') \"vAliqProd_COFINS\"\n"

// The outgoing invoices' rules for the ICMS value, the ST modality and the ST values.
#define KALDO_NFE_IMPOSTOS_ITEM(vBC, pRedBCST, pRedBC)                                                                           \
    KALDO_NFE_IMPOSTOS_ITEM_ST(vBC, pRedBCST, pRedBC, "COALESCE(to_char(I.VALOR_ICMS_NFE, 'FM999999999999990.00'), ' ')",        \
                               "COALESCE(CAST(I.MODALIDADE_ICMS_ST AS text), ' ')", "I.MODALIDADE_ICMS_ST IS NOT NULL")

// One row per service item of the outgoing note whose key is bound to :SEQUENCIAL_NOTA, the name
// under which the header query returns that key. The window function and the final ORDER BY use
// the same column, so nItem runs 1, 2, 3 in the order the rows arrive; changing one of them alone
// would deliver the numbers out of order.
inline const char* kNFItem_Avulsa = R"(SELECT /*PRG #8110*/
       CAST(row_number() OVER (ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO) AS text) "nItem",
       ' ' "infAdProd",
       COALESCE(NULLIF(trim(I.CODIGO_PRODUTO), ''), concat('CFOP', COALESCE(KALDO_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), '0'))) "cProd",
       ' ' "cEAN",
       trim(translate(concat(substr(I.DESCRICAO, 1, 120), ' (', replace(CAST(CAST(I.QUANTIDADE AS float8) AS text), '.', ','), ')'),
                      chr(13) || chr(10), '')) "xProd",
       COALESCE(lpad(replace(CF.CODIGO_NCM, '.', ''), 8, '0'), ' ') "NCM",
       ' ' "EX_TIPI", ' ' genero,
       CAST(trunc(I.CODIGO_NATUREZA_OPERACAO) AS text) "CFOP",
       U.UNIDADE "uCom",
       to_char(Q.QTRIB, 'FM999999999990.0000') "qCom",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnCom",
       to_char(round(Q.QTRIB * I.VALOR_UNITARIO, 2), 'FM999999999999990.00') "vProd",
       ' ' "cEANtrib",
       U.UNIDADE "uTrib",
       to_char(Q.QTRIB, 'FM999999999990.0000') "qTrib",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnTrib",
       ' ' "vFrete", ' ' "vSeg",
       CASE WHEN COALESCE(I.DESCONTO_VALOR, 0) = 0 THEN ' ' ELSE to_char(I.DESCONTO_VALOR, 'FM999999999999990.00') END "vDesc",
       to_char(Q.QTRIB, 'FM999999999990.0000') "qBCProd",
       to_char(Q.QTRIB, 'FM999999999990.0000') "qBCProd_COFINS",
)" KALDO_NFE_IMPOSTOS_ITEM(
    "to_char(CASE WHEN COALESCE(KALDO_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA), 0) <> 0 THEN COALESCE(I.BASE_CALCULO_ICMS, 0) ELSE 0 END, "
    "'FM999999999999990.00')",
    "CASE WHEN I.MODALIDADE_ICMS_ST IS NOT NULL THEN to_char(COALESCE(I.REDUCAO_BASE_ICMS_ST, 0), 'FM99990.00') ELSE ' ' END",
    "CASE WHEN COALESCE(I.REDUCAO_BASE_ICMS, 0) = 0 AND (COALESCE(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2\n"
    "                 OR " KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_ICMS") " = '90') THEN ' '\n"
    "            ELSE to_char(COALESCE(I.REDUCAO_BASE_ICMS, 0), 'FM99990.00') END") R"(  FROM KALDO_MAT.ITEM_NOTA_SERVICO I
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL
  CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(trim(COALESCE(PR.CODIGO_UNIDADE_PESO, I.CODIGO_UNIDADE_MEDIDA)), ''), 'UN') UNIDADE) U
  CROSS JOIN LATERAL (SELECT CASE WHEN U.UNIDADE = 'KG' THEN I.PESO ELSE I.QUANTIDADE END QTRIB) Q
  CROSS JOIN (SELECT max(RECUPERA_IPI) RECUPERA_IPI FROM KALDO.CONFIG_KALDO) CK
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO)";

// The referenced notes' columns of a note R issued by the company RE:
// `serie` the digits of its series, 1 when null.
#define KALDO_NFE_REFERENCIA(numero, observacao, tipo)                                                                         \
    "       COALESCE(trim(R.CHAVE_ACESSO_NFE), ' ') \"refNFe\",\n"                                                                  \
    "       COALESCE(KALDO.CODIGO_UF_IBGE(RE.UF), ' ') \"cUF\",\n"                                                                  \
    "       to_char(R.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"                                                                           \
    "       lpad(KALDO.SO_NUMERO(RE.CGC), 14, '0') \"CNPJ\",\n"                                                                     \
    "       '01' mod,\n"                                                                                                           \
    "       COALESCE(NULLIF(KALDO.SO_NUMERO(R.SERIE), ''), '1') serie,\n"                                                          \
    "       CAST(R." numero " AS text) \"nNF\",\n"                                                                                  \
    "       " observacao " observacao,\n"                                                                                          \
    "       '" tipo "' \"TIPO\"\n"
// `numero` is pasted straight after "R.", so it must be a bare column name of the referenced note,
// not an expression. For number 1234 issued on 5 March 2024 the result is " Nota fiscal Nro. 1234
// emitida em: 05/03/2024". It starts with a space, so it can be set behind other text. concat
// skips null arguments, where the || operator would have made the whole remark null because of one
// missing date.
#define KALDO_NFE_OBS_REFERENCIA(numero)                                                                                       \
    "concat(' Nota fiscal Nro. ', R." numero ", ' emitida em: ', to_char(R.DATA_EMISSAO, 'DD/MM/YYYY'))"

// The complemented note, and the incoming note of a cattle purchase this
// note returns (from a legal person: the settlement's own incoming note; from
// a natural person: the settlement's incoming return note).
inline const char* kNF_ReferenciadasAvulsa =
    "SELECT /*PRG #8110*/ 1 ORDEM,\n" KALDO_NFE_REFERENCIA("NOTA_SAIDA", KALDO_NFE_OBS_REFERENCIA("NOTA_SAIDA"), "C") R"(  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_MAT.NOTA_SAIDA R ON R.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIA
  JOIN KALDO_FIS.EMPRESA RE ON RE.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
UNION ALL
SELECT /*PRG #8110*/ 2,
)" KALDO_NFE_REFERENCIA("NOTA_ENTRADA", KALDO_NFE_OBS_REFERENCIA("NOTA_ENTRADA"), "D") R"(  FROM KALDO_PEC.ACERTO A
  JOIN KALDO_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_FIS.EMPRESA RE ON RE.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE A.SEQ_NOTA_SAIDA_DEVOLUCAO = :SEQUENCIAL_NOTA AND A.SEQ_NOTA_ENTRADA_DEVOLUCAO IS NULL
UNION ALL
SELECT /*PRG #8110*/ 3,
)" KALDO_NFE_REFERENCIA("NOTA_ENTRADA", KALDO_NFE_OBS_REFERENCIA("NOTA_ENTRADA"), "D") R"(  FROM KALDO_PEC.ACERTO A
  JOIN KALDO_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO
  JOIN KALDO_FIS.EMPRESA RE ON RE.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE A.SEQ_NOTA_SAIDA_DEVOLUCAO = :SEQUENCIAL_NOTA
 ORDER BY 1, 8)";

// Outgoing notes returning received goods to a supplier (FO), from the note's
// return record ND. "Property" is the cattle property PEC, else the
// agricultural one PRR; the recipient's city RCI comes from the first postal
// code among the property's and the supplier's.
inline const char* kNF_DevolucaoEntrada = "SELECT /*PRG #8110*/\n" KALDO_NFE_EMITENTE("NS.SEQUENCIAL_NOTA_SAIDA", "S") R"(       COALESCE(substr(KALDO_VEN.CONCATENA_CFOP_SAIDA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 60), ' ') "natOp",
       '0' "indPag",
       COALESCE(NULLIF(KALDO.SO_NUMERO(NS.SERIE), ''), '1') serie,
       CAST(NS.NOTA_SAIDA AS text) "nNF",
       to_char(NS.DATA_EMISSAO, 'YYYY-MM-DD') "dEmi",
       COALESCE(to_char(NS.DATA_SAIDA, 'YYYY-MM-DD'), ' ') "dSaiEnt",
       '1' "tpNF",
       '1' "finNFe",
       trim(FO.RAZAO_SOCIAL) "xNomedest",
       COALESCE(KALDO.COMPLETAR_IE(COALESCE(PEC.INSCRICAO_PRODUTOR, PRR.INSCRICAO_ESTADUAL, FO.INSCRICAO_ESTADUAL), RCI.UF,
                                   CASE WHEN DP.TEM THEN 'P' ELSE FO.TIPO_PESSOA END), ' ') "IEdest",
       ' ' "ISUF",
       CASE WHEN trim(FO.TIPO_PESSOA) = 'J' THEN '02' ELSE '03' END "TAG_E02_03",
       CASE WHEN trim(FO.TIPO_PESSOA) = 'J' THEN lpad(KALDO.SO_NUMERO(FO.CGC), 14, '0') ELSE lpad(KALDO.SO_NUMERO(FO.CGC), 11, '0') END "CNPJdest",
       COALESCE(trim(COALESCE(PEC.ENDERECO, PRR.ENDERECO, FO.ENDERECO)), ' ') "xLgrdest",
       COALESCE(NULLIF(trim(CASE WHEN DP.TEM THEN PEC.NUMERO ELSE FO.NUMERO END), ''), 'SN') nrodest,
       ' ' "xCpldest",
       CASE WHEN PEC.ID_PROPRIEDADE_RURAL IS NOT NULL THEN COALESCE(trim(PEC.BAIRRO), ' ') ELSE COALESCE(PRR.COMPLEMENTO, '-') END "xBairrodest",
       COALESCE(RCI.CODIGO_MUNICIPIO_IBGE, ' ') "cMundest",
       initcap(trim(CASE WHEN DP.TEM THEN RCI.NOME ELSE FO.CIDADE END)) "xMundest",
       RCI.UF "UFdest",
       replace(RC.CEP, '-', '') "CEPdest",
       '1058' "cPaisdest",
       'BRASIL' "xPaisdest",
       replace(substr(lpad(COALESCE(KALDO.SO_NUMERO(FO.FONE), ''), 11, ' '), 2), ' ', '') fonedest,
       COALESCE(to_char(KALDO_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vBC_ICMS",
       COALESCE(to_char(KALDO_FIS.VALOR_ICMS(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vICMS",
       COALESCE(to_char(KALDO_FIS.BASE_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vBCST_ICMS",
       COALESCE(to_char(KALDO_FIS.VALOR_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA), 'FM999999999999990.00'), ' ') "vST",
       COALESCE(to_char(NS.TOTAL_PRODUTOS, 'FM999999999999990.00'), ' ') "vProd",
       CASE WHEN P.EXIBE_VALOR_FRETE_NFE = 0 THEN ' ' ELSE COALESCE(to_char(NS.FRETE, 'FM999999999999990.00'), ' ') END "vFrete",
       ' ' "vSeg",
       COALESCE(to_char(NS.DESCONTO_VALOR, 'FM999999999999990.00'), ' ') "vDesc",
       ' ' "vII",
       COALESCE(to_char(NS.VALOR_TOTAL_IPI, 'FM999999999999990.00'), ' ') "vIPI",
       COALESCE((SELECT to_char(sum(T.IMPOSTO_DEBITADO), 'FM999999999999990.00') FROM KALDO_FIS.TRIBUTACAO_SAIDA T
                  WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = 3), ' ') "vPIS",
       COALESCE((SELECT to_char(sum(T.IMPOSTO_DEBITADO), 'FM999999999999990.00') FROM KALDO_FIS.TRIBUTACAO_SAIDA T
                  WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = 4), ' ') "vCOFINS",
       COALESCE(to_char(NS.DESPESAS_ACESSORIAS, 'FM999999999999990.00'), ' ') "vOutro",
       COALESCE(to_char(NS.VALOR_TOTAL, 'FM999999999999990.00'), ' ') "vNF",
       CASE WHEN ND.TIPO_FRETE = 'C' THEN '0' ELSE '1' END "modFrete",
)" KALDO_NFE_TRANSPORTE("ND.TIPO_FRETE", "FO.RAZAO_SOCIAL", "FO.TIPO_PESSOA", "FO.INSCRICAO_ESTADUAL", "FO.ENDERECO", "FO.NUMERO", "FO.UF",
                         "FO.CIDADE", "FO.CGC") R"(       COALESCE(translate(ND.PLACA_VEICULO, '- ', ''), ' ') placa,
       COALESCE(ND.UF_PLACA, ' ') "UF_placa",
       ' ' "RNTC",
       COALESCE(CAST(round(ND.QUANTIDADE_VOLUME) AS text), ' ') "qVol",
       COALESCE(trim(ND.ESPECIE_VOLUME), ' ') esp,
       ' ' marca,
       ' ' "nVol",
       )" KALDO_NFE_PESO("EXIBE_PESO_NFE_SAIDA", "ND.PESO_LIQUIDO", "") R"( "pesoL",
       )" KALDO_NFE_PESO("EXIBE_PESO_NFE_SAIDA", "ND.PESO_BRUTO", "") R"( "pesoB",
       ' ' "nLacre",
       COALESCE(trim(substr(replace(replace(NS.OBSERVACOES, chr(13), ''), chr(10), ''), 1, 255)), ' ') "infAdFisco",
       translate(trim(concat(trim(NS.OBSERVACOES_CORPO), '. ', trim(concat(NS.OBSERVACOES_ADICIONAIS, '.')))), chr(13) || chr(10), '') "infCpl",
       NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  JOIN KALDO_FIN.CEP EC ON EC.CEP = E.CEP
  JOIN KALDO_FIN.CIDADE CE ON CE.CODIGO_CIDADE = EC.CODIGO_CIDADE
  JOIN KALDO_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PEC ON PEC.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL
  LEFT JOIN KALDO_AGR.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL
  CROSS JOIN LATERAL (SELECT PEC.ID_PROPRIEDADE_RURAL IS NOT NULL OR PRR.ID_PROPRIEDADE_RURAL IS NOT NULL TEM) DP
  JOIN KALDO_FIN.CEP RC ON RC.CEP = COALESCE(PEC.CEP, PRR.CEP, FO.CEP)
  JOIN KALDO_FIN.CIDADE RCI ON RCI.CODIGO_CIDADE = RC.CODIGO_CIDADE
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
)" KALDO_NFE_TRANSPORTADORA("ND.SEQUENCIAL_TRANSPORTADORA") R"( WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND EXISTS (SELECT 1 FROM KALDO_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)";

// The two item sources of a supplier return, numbered across both (cattle
// items first) so that no number repeats.
inline const char* kNFItem_DevolucaoEntrada = R"(SELECT /*PRG #8110*/
       CAST(row_number() OVER (ORDER BY I.FONTE, EN.SEQUENCIAL_NOTA_ENTRADA, I.CHAVE) AS text) "nItem",
       ' ' "infAdProd",
       I.CPROD "cProd",
       ' ' "cEAN",
       I.XPROD "xProd",
       ' ' "NCM",
       ' ' "EX_TIPI", ' ' genero,
       I.CFOP "CFOP",
       COALESCE(trim(I.UNIDADE), ' ') "uCom",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qCom",
       COALESCE(to_char(I.VALOR_UNITARIO, 'FM999999999990.0000'), ' ') "vUnCom",
       to_char(I.VPROD, 'FM999999999999990.00') "vProd",
       ' ' "cEANtrib",
       COALESCE(trim(I.UNIDADE), ' ') "uTrib",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qTrib",
       COALESCE(to_char(I.VALOR_UNITARIO, 'FM999999999990.0000'), ' ') "vUnTrib",
       ' ' "vFrete", ' ' "vSeg", ' ' "vDesc",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qBCProd",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qBCProd_COFINS",
)" KALDO_NFE_IMPOSTOS_ITEM(
    "to_char(CASE WHEN COALESCE(KALDO_FIS.VALOR_ICMS(ND.SEQUENCIAL_NOTA_SAIDA), 0) <> 0 THEN COALESCE(I.BASE_CALCULO_ICMS, 0) ELSE 0 END, "
    "'FM999999999999990.00')",
    "' '",
    "CASE WHEN " KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_ICMS") " = '90' AND COALESCE(I.REDUCAO_BASE_ICMS, 0) = 0 THEN ' '\n"
    "            ELSE to_char(COALESCE(I.REDUCAO_BASE_ICMS, 0), 'FM99990.00') END") R"(  FROM KALDO_MAT.NOTA_DEVOLUCAO ND
  JOIN KALDO_MAT.ENTRADA_NOTA_DEVOLUCAO EN ON EN.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO
  CROSS JOIN LATERAL (SELECT 1 FONTE, G.ID_ITEM_NOTA_DEVOLUCAO CHAVE,
               concat('CFOP', lpad(CAST(ND.CODIGO_NATUREZA_OPERACAO AS text), 4, '0')) CPROD,
               trim(translate(G.DESCRICAO, chr(13) || chr(10), '')) XPROD,
               (SELECT CAST(trunc(max(T.CODIGO_NATUREZA_OPERACAO)) AS text) FROM KALDO_FIS.TRIBUTACAO_SAIDA T
                 WHERE T.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA) CFOP,
               G.CODIGO_UNIDADE_MEDIDA UNIDADE, G.QUANTIDADE, G.VALOR_UNITARIO, G.VALOR_TOTAL VPROD,
               G.SITUACAO_TRIBUTARIA_ICMS, G.MODALIDADE_ICMS, G.BASE_CALCULO_ICMS, G.ALIQUOTA_ICMS_NFE, G.VALOR_ICMS_NFE, G.REDUCAO_BASE_ICMS,
               G.MODALIDADE_ICMS_ST, G.BASE_CALCULO_ICMS_ST, G.ALIQUOTA_ICMS_ST, G.VALOR_ICMS_ST,
               G.SITUACAO_TRIBUTARIA_IPI, G.VALOR_IPI_NFE, G.BASE_CALCULO_IPI, G.ALIQUOTA_IPI_NFE,
               G.SITUACAO_TRIBUTARIA_PIS, G.BASE_CALCULO_PIS, G.ALIQUOTA_PERCENTUAL_PIS, G.VALOR_PIS_NFE,
               G.SITUACAO_TRIBUTARIA_COFINS, G.BASE_CALCULO_COFINS, G.ALIQUOTA_PERCENTUAL_COFINS, G.VALOR_COFINS_NFE
          FROM KALDO_PEC.ITEM_NOTA_DEVOLUCAO G
         WHERE G.SEQUENCIAL_NOTA_ENTRADA = EN.SEQUENCIAL_NOTA_ENTRADA
        UNION ALL
        SELECT 2, M.ID_ITEM_NOTA_DEVOLUCAO,
               CAST(M.CODIGO_MATERIAL AS text),
               translate(substr(MA.NOME, 1, 120), chr(13) || chr(10), ''),
               CAST(trunc(M.CODIGO_NATUREZA_OPERACAO) AS text),
               M.CODIGO_UNIDADE_DIGITADA, M.QUANTIDADE, M.VALOR_UNITARIO, round(M.QUANTIDADE * M.VALOR_UNITARIO, 2),
               M.SITUACAO_TRIBUTARIA_ICMS, M.MODALIDADE_ICMS, M.BASE_CALCULO_ICMS, M.ALIQUOTA_ICMS_NFE, M.VALOR_ICMS_NFE, M.REDUCAO_BASE_ICMS,
               M.MODALIDADE_ICMS_ST, M.BASE_CALCULO_ICMS_ST, M.ALIQUOTA_ICMS_ST, M.VALOR_ICMS_ST,
               M.SITUACAO_TRIBUTARIA_IPI, M.VALOR_IPI_NFE, M.BASE_CALCULO_IPI, M.ALIQUOTA_IPI_NFE,
               M.SITUACAO_TRIBUTARIA_PIS, M.BASE_CALCULO_PIS, M.ALIQUOTA_PERCENTUAL_PIS, M.VALOR_PIS_NFE,
               M.SITUACAO_TRIBUTARIA_COFINS, M.BASE_CALCULO_COFINS, M.ALIQUOTA_PERCENTUAL_COFINS, M.VALOR_COFINS_NFE
          FROM KALDO_MAT.ITEM_NOTA_DEVOLUCAO M
          JOIN KALDO_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = M.CODIGO_MATERIAL
         WHERE M.SEQUENCIAL_NOTA_ENTRADA = EN.SEQUENCIAL_NOTA_ENTRADA) I
  CROSS JOIN (SELECT max(RECUPERA_IPI) RECUPERA_IPI FROM KALDO.CONFIG_KALDO) CK
 WHERE ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
 ORDER BY I.FONTE, EN.SEQUENCIAL_NOTA_ENTRADA, I.CHAVE)";

// The incoming notes the return gives back; no remarks heading.
inline const char* kNF_ReferenciadasDevEntrada =
    "SELECT /*PRG #8110*/\n" KALDO_NFE_REFERENCIA("NOTA_ENTRADA", "' '", "D") R"(,       R.ID_NOTA_FISCAL
  FROM KALDO_MAT.NOTA_SAIDA NS
  JOIN KALDO_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_MAT.ENTRADA_NOTA_DEVOLUCAO EN ON EN.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO
  JOIN KALDO_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA = EN.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_FIS.EMPRESA RE ON RE.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
 ORDER BY R.NOTA_ENTRADA, R.SEQUENCIAL_NOTA_ENTRADA)";

// The columns common to the incoming kinds' header queries, on the incoming
// note NE (records B and W02).
#define KALDO_NFE_ENTRADA_NOTA                                                                                                   \
    "       COALESCE(NULLIF(KALDO.SO_NUMERO(NE.SERIE), ''), '1') serie,\n"                                                          \
    "       CAST(NE.NOTA_ENTRADA AS text) \"nNF\",\n"                                                                               \
    "       to_char(NE.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi\",\n"                                                                     \
    "       COALESCE(to_char(NE.DATA_ENTRADA, 'YYYY-MM-DD'), ' ') \"dSaiEnt\",\n"                                                   \
    "       '0' \"tpNF\",\n"                                                                                                        \
    "       '1' \"finNFe\",\n"
// Reads the incoming note as NE and the parameters as P, so the query has to define both. `vIPI`
// is a numeric SQL expression set inside to_char. Customer returns and cattle purchases pass the
// note's own VALOR_IPI; supplies and milk pass a sum over the note's tax rows of type 2. A
// subquery used as the argument needs its own parentheses, as those two callers write it.
#define KALDO_NFE_ENTRADA_TOTAIS(vIPI)                                                                                           \
    "       COALESCE(to_char(KALDO_MAT.F_BASE_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00'), ' ') \"vBC_ICMS\",\n"     \
    "       COALESCE(to_char(KALDO_MAT.F_VALOR_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00'), ' ') \"vICMS\",\n"       \
    "       COALESCE(to_char(KALDO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00'), ' ') \"vBCST_ICMS\",\n" \
    "       COALESCE(to_char(KALDO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA), 'FM999999999999990.00'), ' ') \"vST\",\n" \
    "       COALESCE(to_char(NE.TOTAL_PRODUTOS, 'FM999999999999990.00'), ' ') \"vProd\",\n"                                        \
    "       CASE WHEN P.EXIBE_VALOR_FRETE_NFE = 0 THEN ' ' ELSE COALESCE(to_char(NE.FRETE, 'FM999999999999990.00'), ' ') END \"vFrete\",\n" \
    "       ' ' \"vSeg\",\n"                                                                                                       \
    "       COALESCE(to_char(NE.DESCONTOS, 'FM999999999999990.00'), ' ') \"vDesc\",\n"                                             \
    "       ' ' \"vII\",\n"                                                                                                        \
    "       COALESCE(to_char(" vIPI ", 'FM999999999999990.00'), ' ') \"vIPI\",\n"                                                   \
    "       COALESCE((SELECT to_char(sum(T.IMPOSTO_CREDITADO), 'FM999999999999990.00') FROM KALDO_MAT.TRIBUTACAO_ENTRADA T\n"      \
    "                  WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 3), ' ') \"vPIS\",\n"     \
    "       COALESCE((SELECT to_char(sum(T.IMPOSTO_CREDITADO), 'FM999999999999990.00') FROM KALDO_MAT.TRIBUTACAO_ENTRADA T\n"      \
    "                  WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 4), ' ') \"vCOFINS\",\n"  \
    "       COALESCE(to_char(NE.DESPESAS_ACESSORIAS, 'FM999999999999990.00'), ' ') \"vOutro\",\n"                                  \
    "       COALESCE(to_char(NE.VALOR_TOTAL, 'FM999999999999990.00'), ' ') \"vNF\",\n"
// Weights follow the incoming notes' own switch, EXIBE_PESO_NFE_ENTRADA; the outgoing kinds use
// EXIBE_PESO_NFE_SAIDA. A setting of 0 gives a space. Otherwise the weight is rounded to the
// configured decimals, 3 when none are set, and then written with three: 1234.5678 with 2 decimals
// is rounded to 1234.57 and written as 1234.570. The rounding therefore shows in the value but not
// in the number of digits.
#define KALDO_NFE_ENTRADA_FECHO                                                                                                  \
    "       ' ' marca,\n"                                                                                                          \
    "       ' ' \"nVol\",\n"                                                                                                       \
    "       " KALDO_NFE_PESO("EXIBE_PESO_NFE_ENTRADA", "NE.PESO_LIQUIDO", "") " \"pesoL\",\n"                                       \
    "       " KALDO_NFE_PESO("EXIBE_PESO_NFE_ENTRADA", "NE.PESO_BRUTO", "") " \"pesoB\",\n"                                         \
    "       ' ' \"nLacre\",\n"

// Customer returns: the incoming note NE with its return record DC; the
// recipient is the customer as for outgoing invoices (the "AGRI" property,
// foreign customers); the return's carrier is required.
inline const char* kNF_DevolucaoSaida = "SELECT /*PRG #8110*/\n" KALDO_NFE_EMITENTE("NE.SEQUENCIAL_NOTA_ENTRADA", "E") R"(       COALESCE(substr(KALDO_MAT.CONCATENA_CFOP_ENTRADA(NE.SEQUENCIAL_NOTA_ENTRADA), 1, 60), ' ') "natOp",
       '0' "indPag",
)" KALDO_NFE_ENTRADA_NOTA R"(       trim(C.RAZAO_SOCIAL) "xNomedest",
       COALESCE(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN KALDO.COMPLETAR_IE(PRR.INSCRICAO_ESTADUAL, PRR.UF, 'J')
                     ELSE KALDO.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA) END, ' ') "IEdest",
       COALESCE(substr(C.SUFRAMA, 1, 9), ' ') "ISUF",
       CASE WHEN trim(C.TIPO_PESSOA) = 'J' THEN '02' ELSE '03' END "TAG_E02_03",
       CASE WHEN C.TIPO_PESSOA = 'E' THEN ' '
            WHEN trim(C.TIPO_PESSOA) = 'J' THEN lpad(KALDO.SO_NUMERO(C.CGC), 14, '0')
            ELSE lpad(KALDO.SO_NUMERO(C.CGC), 11, '0') END "CNPJdest",
       trim(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.ENDERECO ELSE C.ENDERECO END) "xLgrdest",
       CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'SN' ELSE COALESCE(NULLIF(trim(C.NUMERO), ''), 'SN') END nrodest,
       ' ' "xCpldest",
       CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'Sem bairro' ELSE COALESCE(trim(C.BAIRRO), ' ') END "xBairrodest",
       CASE WHEN C.TIPO_PESSOA = 'E' THEN '9999999' WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN COALESCE(PRCI.CODIGO_MUNICIPIO_IBGE, ' ')
            ELSE COALESCE(CC.CODIGO_MUNICIPIO_IBGE, ' ') END "cMundest",
       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'Exterior' WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN initcap(trim(COALESCE(PRCI.NOME, PRR.CIDADE)))
            ELSE initcap(trim(COALESCE(CC.NOME, C.CIDADE))) END "xMundest",
       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'EX' WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.UF ELSE C.UF END "UFdest",
       COALESCE(replace(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.CEP ELSE C.CEP END, '-', ''), ' ') "CEPdest",
       COALESCE(CASE WHEN DPA.CODIGO_BACEN = -1 THEN NULL ELSE CAST(DPA.CODIGO_BACEN AS text) END, ' ') "cPaisdest",
       COALESCE(upper(COALESCE(DPA.DESCRICAO, DPA.NOME)), ' ') "xPaisdest",
       replace(substr(lpad(COALESCE(KALDO.SO_NUMERO(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRR.FONE ELSE C.FONE END), ''), 11, ' '), 2),
               ' ', '') fonedest,
)" KALDO_NFE_ENTRADA_TOTAIS("NE.VALOR_IPI") R"(       CASE WHEN DC.TIPO_FRETE = 'C' THEN '0' ELSE '1' END "modFrete",
)" KALDO_NFE_TRANSPORTE("DC.TIPO_FRETE", "C.RAZAO_SOCIAL", "C.TIPO_PESSOA", "C.INSCRICAO_ESTADUAL", "C.ENDERECO", "C.NUMERO", "C.UF",
                         "COALESCE(CC.NOME, C.CIDADE)", "C.CGC") R"(       ' ' placa,
       ' ' "UF_placa",
       ' ' "RNTC",
       COALESCE((SELECT CAST(sum(DI.QUANTIDADE) AS text) FROM KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DN
                   JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_ITEM DI ON DI.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA
                  WHERE DN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE), ' ') "qVol",
       COALESCE(trim(NE.ESPECIE_VOLUMES), ' ') esp,
)" KALDO_NFE_ENTRADA_FECHO R"(       COALESCE(trim(substr(replace(replace(NE.OBSERVACOES, chr(13), ''), chr(10), ''), 1, 255)), ' ') "infAdFisco",
       COALESCE(trim(translate(NE.OBSERVACOES_ADICIONAIS, chr(13) || chr(10), '')), '') "infCpl",
       NE.ID_NOTA_FISCAL, NE.CODIGO_EMPRESA, NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA
  FROM KALDO_MAT.NOTA_ENTRADA NE
  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE DC ON DC.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN KALDO_FIN.CEP EC ON EC.CEP = E.CEP
  JOIN KALDO_FIN.CIDADE CE ON CE.CODIGO_CIDADE = EC.CODIGO_CIDADE
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  JOIN KALDO_VEN.ENTIDADE CEN ON CEN.ID_ENTIDADE = C.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CEP CCEP ON CCEP.CEP = C.CEP
  LEFT JOIN KALDO_FIN.CIDADE CC ON CC.CODIGO_CIDADE = CCEP.CODIGO_CIDADE
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN KALDO_AGR.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'
  LEFT JOIN KALDO_FIN.CEP PRC ON PRC.CEP = PRR.CEP
  LEFT JOIN KALDO_FIN.CIDADE PRCI ON PRCI.CODIGO_CIDADE = PRC.CODIGO_CIDADE
  LEFT JOIN KALDO_VEN.ENTIDADE PRE ON PRE.ID_ENTIDADE = PRR.ID_ENTIDADE
  LEFT JOIN KALDO_FIS.PAIS DPA ON DPA.CODIGO_PAIS = COALESCE(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRE.CODIGO_PAIS END, CEN.CODIGO_PAIS)
  JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = DC.SEQUENCIAL_TRANSPORTADORA
  JOIN KALDO_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE
  CROSS JOIN LATERAL (SELECT COALESCE(KALDO.SO_NUMERO(COALESCE(T.CGC, T.CNPJ)), '') = '' SEM_CGC) TS
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND EXISTS (SELECT 1 FROM KALDO_MAT.TRIBUTACAO_ENTRADA TT WHERE TT.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)
   -- a Brazilian customer needs a registered postal code and city; a foreign one has none
   AND (C.TIPO_PESSOA = 'E' OR CC.CODIGO_CIDADE IS NOT NULL)
 ORDER BY NE.NOTA_ENTRADA, NE.SEQUENCIAL_NOTA_ENTRADA)";

// The bound key is that of the incoming note. From it the query goes to the return record, then to
// each outgoing note the customer returns goods of, and then to the items, so one incoming note
// lists the goods of several sales. The item's id orders both the numbering and the rows, which
// gives one unbroken series 1, 2, 3 across those notes without a repeated number.
inline const char* kNFItem_DevolucaoSaida = R"(SELECT /*PRG #8110*/
       CAST(row_number() OVER (ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM) AS text) "nItem",
       ' ' "infAdProd",
       trim(PR.CODIGO_PRODUTO) "cProd",
       ' ' "cEAN",
       COALESCE(trim(PR.DESCRICAO), ' ') "xProd",
       ' ' "NCM",
       ' ' "EX_TIPI", ' ' genero,
       lpad(CAST(I.CODIGO_NATUREZA_OPERACAO AS text), 4, '0') "CFOP",
       COALESCE(trim(PR.CODIGO_UNIDADE_MEDIDA), ' ') "uCom",
       to_char(I.PESO, 'FM999999999990.0000') "qCom",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnCom",
       to_char(round(I.PESO * I.VALOR_UNITARIO, 2), 'FM999999999999990.00') "vProd",
       ' ' "cEANtrib",
       COALESCE(trim(PR.CODIGO_UNIDADE_MEDIDA), ' ') "uTrib",
       to_char(I.PESO, 'FM999999999990.0000') "qTrib",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnTrib",
       ' ' "vFrete", ' ' "vSeg", ' ' "vDesc",
       to_char(I.PESO, 'FM999999999990.0000') "qBCProd",
       COALESCE(to_char(I.QUANTIDADE, 'FM999999999990.0000'), ' ') "qBCProd_COFINS",
)" KALDO_NFE_IMPOSTOS_ITEM(
    "to_char(CASE WHEN COALESCE(KALDO_MAT.F_BASE_ICMS(DC.SEQUENCIAL_NOTA_ENTRADA), 0) <> 0 THEN COALESCE(I.BASE_CALCULO_ICMS, 0) ELSE 0 END, "
    "'FM999999999999990.00')",
    "' '",
    "CASE WHEN " KALDO_NFE_SITUACAO("I.SITUACAO_TRIBUTARIA_ICMS") " = '90' AND COALESCE(I.REDUCAO_BASE_ICMS, 0) = 0 THEN ' '\n"
    "            ELSE to_char(COALESCE(I.REDUCAO_BASE_ICMS, 0), 'FM99990.00') END") R"(  FROM KALDO_VEN.DEVOLUCAO_CLIENTE DC
  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DN ON DN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE
  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_ITEM I ON I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA
  JOIN KALDO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL
  CROSS JOIN (SELECT max(RECUPERA_IPI) RECUPERA_IPI FROM KALDO.CONFIG_KALDO) CK
 WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM)";

// The outgoing notes the customer returns goods of.
inline const char* kNF_ReferenciadasDevSaida = R"(SELECT /*PRG #8110*/
       COALESCE(trim(R.CHAVE_ACESSO_NFE), ' ') "refNFe",
       COALESCE(KALDO.CODIGO_UF_IBGE(RE.UF), ' ') "cUF",
       to_char(R.DATA_EMISSAO, 'YYMM') "AAMM",
       CASE WHEN trim(RC.TIPO_PESSOA) = 'J' THEN lpad(KALDO.SO_NUMERO(RC.CGC), 14, '0') ELSE lpad(KALDO.SO_NUMERO(RE.CGC), 14, '0') END "CNPJ",
       '01' mod,
       COALESCE(NULLIF(trim(replace(replace(R.SERIE, '-', ''), 'U', '')), ''), '1') serie,
       CAST(R.NOTA_SAIDA AS text) "nNF",
       )" KALDO_NFE_OBS_REFERENCIA("NOTA_SAIDA") R"( observacao,
       'D' "TIPO"
  FROM KALDO_VEN.DEVOLUCAO_CLIENTE DC
  JOIN KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DN ON DN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE
  JOIN KALDO_MAT.NOTA_SAIDA R ON R.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
  JOIN KALDO_FIS.EMPRESA RE ON RE.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN KALDO_FIN.CLIENTE RC ON RC.CODIGO_CLIENTE = R.CODIGO_CLIENTE
 WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY R.NOTA_SAIDA, R.SEQUENCIAL_NOTA_SAIDA)";

// The carrier of an incoming note as it stands (T with its entity TE), no
// substitution; its plate, else the note's.
#define KALDO_NFE_TRANSPORTE_ENTRADA(placa, ufPlaca)                                                                            \
    "       COALESCE(trim(T.RAZAO_SOCIAL), ' ') \"xNome_TRANS\",\n"                                                               \
    "       CASE WHEN TE.TIPO_ENTIDADE = 'J' THEN COALESCE(KALDO.COMPLETAR_IE(T.INSCRICAO_ESTADUAL, T.UF, 'J'), ' ') ELSE ' ' END \"IE_TRANS\",\n" \
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN ' ' ELSE concat(trim(T.ENDERECO), ' ', trim(T.NUMERO)) END \"xEnder_TRANS\",\n" \
    "       COALESCE(T.UF, ' ') \"UF_TRANS\",\n"                                                                                  \
    "       COALESCE(trim(T.CIDADE), ' ') \"xMun_TRANS\",\n"                                                                      \
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'X05|'\n"                                                           \
    "            WHEN TE.TIPO_ENTIDADE = 'J' THEN concat('X04|', lpad(KALDO.SO_NUMERO(COALESCE(T.CGC, T.CNPJ)), 14, '0'))\n"       \
    "            ELSE concat('X05|', lpad(NULLIF(KALDO.SO_NUMERO(TE.CPF_CNPJ), ''), 11, '0')) END \"CPF_CNPJ_TRANS\",\n"          \
    "       " placa " placa,\n"                                                                                                    \
    "       " ufPlaca " \"UF_placa\",\n"                                                                                           \
    "       ' ' \"RNTC\",\n"                                                                                                       \
    "       COALESCE((SELECT CAST(sum(IE.QUANTIDADE_UND) AS text) FROM KALDO_MAT.ITEM_ENTRADA IE\n"                                \
    "                  WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), ' ') \"qVol\",\n"                          \
    "       COALESCE(trim(NE.ESPECIE_VOLUMES), ' ') esp,\n"                                                                        \
    "       ' ' \"infAdFisco\",\n"                                                                                                 \
    "       concat(CASE WHEN COALESCE(trim(NE.OBSERVACOES_ADICIONAIS), '') <> '' THEN concat(NE.OBSERVACOES_ADICIONAIS, '. ') END,\n" \
    "              trim(translate(substr(trim(NE.OBSERVACOES), 1, 255), chr(13) || chr(10), ''))) \"infCpl\",\n"               \
    "       NE.ID_NOTA_FISCAL, NE.CODIGO_EMPRESA, NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA\n"
// The tables every supply or milk note reads: the note, the company, the
// supplier or customer's entity EN, the carrier, the parameters, the note's
// category and its document model.
#define KALDO_NFE_TABELAS_ENTRADA                                                                                               \
    "  FROM KALDO_MAT.NOTA_ENTRADA NE\n"                                                                                       \
    "  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"                                                     \
    "  JOIN KALDO_FIN.CEP EC ON EC.CEP = E.CEP\n"                                                                              \
    "  JOIN KALDO_FIN.CIDADE CE ON CE.CODIGO_CIDADE = EC.CODIGO_CIDADE\n"                                                      \
    "  LEFT JOIN KALDO_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"                                    \
    "  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"                                               \
    "  JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = COALESCE(FO.ID_ENTIDADE, C.ID_ENTIDADE)\n"                             \
    "  LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA\n"                  \
    "  LEFT JOIN KALDO_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"                                                   \
    "  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"                                                 \
    "  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n" \
    "  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"
// Closes a header query: it holds both WHERE and ORDER BY, so it must come last, after each join.
// That is why the supply and milk queries put their property and postal-code joins between
// KALDO_NFE_TABELAS_ENTRADA and this fragment. It has neither a comma nor a line break at its end,
// and nothing can be added behind it except what SQL allows after ORDER BY.
#define KALDO_NFE_SELECAO_ENTRADA                                                                                               \
    " WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)\n"                           \
    " ORDER BY NE.NOTA_ENTRADA, NE.SEQUENCIAL_NOTA_ENTRADA"

// Incoming supply notes: the recipient is the entity, its address replaced by
// the note's cattle property PEC where that has one.
inline const char* kNF_EntradaSuprimento = "SELECT /*PRG #8110*/\n" KALDO_NFE_EMITENTE("NE.SEQUENCIAL_NOTA_ENTRADA", "E") R"(       COALESCE(substr(KALDO_MAT.CONCATENA_CFOP_ENTRADA(NE.SEQUENCIAL_NOTA_ENTRADA), 1, 60), ' ') "natOp",
       '0' "indPag",
       COALESCE(MD.CODIGO, '55') mod,
)" KALDO_NFE_ENTRADA_NOTA R"(       trim(substr(EN.NOME, 1, 60)) "xNomedest",
       COALESCE(CASE WHEN PEC.ID_PROPRIEDADE_RURAL IS NOT NULL THEN KALDO.COMPLETAR_IE(PEC.INSCRICAO_PRODUTOR, COALESCE(PECCI.UF, EN.UF), 'P')
                     ELSE KALDO.COMPLETAR_IE(EN.RG_INSCRICAO, EN.UF, EN.TIPO_ENTIDADE) END, ' ') "IEdest",
       ' ' "ISUF",
       CASE WHEN EN.TIPO_ENTIDADE = 'J' THEN '02' ELSE '03' END "TAG_E02_03",
       CASE WHEN EN.TIPO_ENTIDADE = 'J' THEN lpad(KALDO.SO_NUMERO(EN.CPF_CNPJ), 14, '0') ELSE lpad(KALDO.SO_NUMERO(EN.CPF_CNPJ), 11, '0') END "CNPJdest",
       COALESCE(trim(COALESCE(PEC.ENDERECO, EN.ENDERECO)), ' ') "xLgrdest",
       CASE WHEN PEC.ENDERECO IS NULL THEN COALESCE(NULLIF(trim(EN.NUMERO), ''), 'SN') ELSE 'SN' END nrodest,
       ' ' "xCpldest",
       COALESCE(trim(COALESCE(PEC.BAIRRO, EN.BAIRRO)), ' ') "xBairrodest",
       COALESCE(ENCI.CODIGO_MUNICIPIO_IBGE, ' ') "cMundest",
       initcap(trim(COALESCE(ENCI.NOME, EN.CIDADE))) "xMundest",
       COALESCE(ENCI.UF, EN.UF) "UFdest",
       COALESCE(replace(COALESCE(PEC.CEP, EN.CEP), '-', ''), ' ') "CEPdest",
       '1058' "cPaisdest",
       'BRASIL' "xPaisdest",
       replace(substr(lpad(COALESCE(KALDO.SO_NUMERO(COALESCE(EN.FONE, PEC.TELEFONE)), ''), 11, ' '), 2), ' ', '') fonedest,
)" KALDO_NFE_ENTRADA_TOTAIS("(SELECT sum(T2.IMPOSTO_CREDITADO) FROM KALDO_MAT.TRIBUTACAO_ENTRADA T2 "
                            "WHERE T2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND T2.CODIGO_TIPO_IMPOSTO = 2)") R"(       CASE WHEN NE.TIPO_FRETE = 'C' THEN '0' ELSE '1' END "modFrete",
)" KALDO_NFE_ENTRADA_FECHO KALDO_NFE_TRANSPORTE_ENTRADA(
    "COALESCE(translate(COALESCE(T.PLACA_VEICULO, NE.PLACA_VEICULO), ' -.', ''), ' ')", "COALESCE(T.UF_PLACA, NE.UF_PLACA, ' ')")
    KALDO_NFE_TABELAS_ENTRADA R"(  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PEC ON PEC.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
  LEFT JOIN KALDO_FIN.CEP PECC ON PECC.CEP = PEC.CEP
  LEFT JOIN KALDO_FIN.CIDADE PECCI ON PECCI.CODIGO_CIDADE = PECC.CODIGO_CIDADE
  JOIN KALDO_FIN.CEP ENC ON ENC.CEP = EN.CEP
  JOIN KALDO_FIN.CIDADE ENCI ON ENCI.CODIGO_CIDADE = ENC.CODIGO_CIDADE
)" KALDO_NFE_SELECAO_ENTRADA;

// Calls KALDO_NFE_IMPOSTOS_ITEM_ST directly because the supply items depart from the outgoing
// rules in three places. A null ICMS value is written as 0.00 and not as a space, the ST modality
// is the constant 3, and the condition for the ST amounts is simply true. An item without any tax
// data therefore still shows 0.00 for vBC, vICMS, vBCST, pICMSST and vICMSST, together with tag 06
// and code 40.
inline const char* kNFItem_EntradaSuprimento = R"(SELECT /*PRG #8110*/
       CAST(row_number() OVER (ORDER BY I.SEQUENCIAL_ITEM_ENTRADA) AS text) "nItem",
       ' ' "infAdProd",
       CAST(I.CODIGO_MATERIAL AS text) "cProd",
       ' ' "cEAN",
       COALESCE(substr(I.DETALHES, 1, 120), MA.NOME) "xProd",
       COALESCE(lpad(replace(CF.CODIGO_NCM, '.', ''), 8, '0'), ' ') "NCM",
       ' ' "EX_TIPI", ' ' genero,
       lpad(CAST(I.CODIGO_NATUREZA_OPERACAO AS text), 4, '0') "CFOP",
       COALESCE(trim(I.UNIDADE_ENTRADA), ' ') "uCom",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qCom",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnCom",
       to_char(I.VALOR_TOTAL, 'FM999999999999990.00') "vProd",
       ' ' "cEANtrib",
       COALESCE(trim(I.UNIDADE_ENTRADA), ' ') "uTrib",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qTrib",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnTrib",
       ' ' "vFrete", ' ' "vSeg", ' ' "vDesc",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qBCProd",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qBCProd_COFINS",
)" KALDO_NFE_IMPOSTOS_ITEM_ST(
    "to_char(CASE WHEN COALESCE(KALDO_MAT.F_BASE_ICMS(I.SEQUENCIAL_NOTA_ENTRADA), 0) <> 0 THEN COALESCE(I.BASE_CALCULO_ICMS, 0) ELSE 0 END, "
    "'FM999999999999990.00')",
    "CASE WHEN COALESCE(I.ALIQUOTA_REDUCAO_ICMS_ST, 0) <> 0 THEN to_char(I.ALIQUOTA_REDUCAO_ICMS_ST, 'FM99990.00') ELSE ' ' END",
    "CASE WHEN COALESCE(I.REDUCAO_ICMS, 0) = 0 THEN ' ' ELSE to_char(I.REDUCAO_ICMS, 'FM99990.00') END",
    "to_char(COALESCE(I.VALOR_ICMS_NFE, 0), 'FM999999999999990.00')", "'3'", "true") R"(  FROM KALDO_MAT.ITEM_ENTRADA I
  LEFT JOIN KALDO_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = MA.ID_CLASSIFICACAO_FISCAL
  CROSS JOIN (SELECT max(RECUPERA_IPI) RECUPERA_IPI FROM KALDO.CONFIG_KALDO) CK
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)";

// Incoming notes of members' milk: as supplies, with the cooperative's
// property CP; a property with a CNPJ makes the recipient a legal person.
inline const char* kNF_Cooperados = "SELECT /*PRG #8110*/\n" KALDO_NFE_EMITENTE("NE.SEQUENCIAL_NOTA_ENTRADA", "E") R"(       COALESCE(substr(KALDO_MAT.CONCATENA_CFOP_ENTRADA(NE.SEQUENCIAL_NOTA_ENTRADA), 1, 60), ' ') "natOp",
       '0' "indPag",
       COALESCE(MD.CODIGO, '55') mod,
)" KALDO_NFE_ENTRADA_NOTA R"(       trim(substr(EN.NOME, 1, 60)) "xNomedest",
       COALESCE(CASE WHEN CP.ID_PROPRIEDADE_RURAL IS NOT NULL
                     THEN KALDO.COMPLETAR_IE(CP.INSCRICAO_ESTADUAL, COALESCE(ENCI.UF, EN.UF), CASE WHEN CP.CNPJ IS NOT NULL THEN 'J' ELSE 'P' END)
                     ELSE KALDO.COMPLETAR_IE(EN.RG_INSCRICAO, EN.UF, EN.TIPO_ENTIDADE) END, ' ') "IEdest",
       ' ' "ISUF",
       CASE WHEN CP.CNPJ IS NOT NULL OR EN.TIPO_ENTIDADE = 'J' THEN '02' ELSE '03' END "TAG_E02_03",
       CASE WHEN CP.CNPJ IS NOT NULL THEN lpad(KALDO.SO_NUMERO(CP.CNPJ), 14, '0')
            WHEN EN.TIPO_ENTIDADE = 'J' THEN lpad(KALDO.SO_NUMERO(EN.CPF_CNPJ), 14, '0') ELSE lpad(KALDO.SO_NUMERO(EN.CPF_CNPJ), 11, '0') END "CNPJdest",
       COALESCE(trim(COALESCE(CP.ENDERECO, EN.ENDERECO)), ' ') "xLgrdest",
       CASE WHEN CP.ENDERECO IS NULL THEN COALESCE(NULLIF(trim(EN.NUMERO), ''), 'SN') ELSE 'SN' END nrodest,
       ' ' "xCpldest",
       COALESCE(trim(COALESCE(CP.BAIRRO, EN.BAIRRO)), ' ') "xBairrodest",
       COALESCE(ENCI.CODIGO_MUNICIPIO_IBGE, ' ') "cMundest",
       initcap(trim(COALESCE(ENCI.NOME, EN.CIDADE))) "xMundest",
       COALESCE(ENCI.UF, EN.UF) "UFdest",
       COALESCE(replace(COALESCE(CP.CEP, EN.CEP), '-', ''), ' ') "CEPdest",
       '1058' "cPaisdest",
       'BRASIL' "xPaisdest",
       replace(substr(lpad(COALESCE(KALDO.SO_NUMERO(COALESCE(CP.TELEFONE, EN.FONE)), ''), 11, ' '), 2), ' ', '') fonedest,
)" KALDO_NFE_ENTRADA_TOTAIS("(SELECT sum(T2.IMPOSTO_CREDITADO) FROM KALDO_MAT.TRIBUTACAO_ENTRADA T2 "
                            "WHERE T2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND T2.CODIGO_TIPO_IMPOSTO = 2)") R"(       CASE WHEN NE.TIPO_FRETE = 'C' THEN '0' ELSE '1' END "modFrete",
)" KALDO_NFE_ENTRADA_FECHO KALDO_NFE_TRANSPORTE_ENTRADA("' '", "' '")
    KALDO_NFE_TABELAS_ENTRADA R"(  LEFT JOIN KALDO_COOP.PROPRIEDADE_RURAL CP ON CP.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
  JOIN KALDO_FIN.CEP ENC ON ENC.CEP = COALESCE(CP.CEP, EN.CEP)
  JOIN KALDO_FIN.CIDADE ENCI ON ENCI.CODIGO_CIDADE = ENC.CODIGO_CIDADE
)" KALDO_NFE_SELECAO_ENTRADA;

// The milk lines of the note's receptions (reception items, then composition
// items, each summed per milk type and price), once per tax row of the note.
inline const char* kNFItem_Cooperados = R"(SELECT /*PRG #8110*/
       CAST(row_number() OVER (ORDER BY L.FONTE, L.ID_LEITE, L.PRECO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA) AS text) "nItem",
       ' ' "infAdProd",
       CAST(L.ID_LEITE AS text) "cProd",
       ' ' "cEAN",
       COALESCE(substr(LE.DESCRICAO_FATURAMENTO, 1, 120), ' ') "xProd",
       ' ' "NCM",
       ' ' "EX_TIPI", ' ' genero,
       lpad(CAST(trunc(T.CODIGO_NATUREZA_OPERACAO) AS text), 4, '0') "CFOP",
       'LT' "uCom",
       to_char(L.QUANTIDADE, 'FM999999999990.0000') "qCom",
       to_char(L.PRECO, 'FM999999999990.0000') "vUnCom",
       to_char(round(round(L.QUANTIDADE) * L.PRECO, 2), 'FM999999999999990.00') "vProd",
       ' ' "cEANtrib",
       'LT' "uTrib",
       to_char(L.QUANTIDADE, 'FM999999999990.0000') "qTrib",
       to_char(L.PRECO, 'FM999999999990.0000') "vUnTrib",
       ' ' "vFrete", ' ' "vSeg", ' ' "vDesc",
       '06' "TAG_N", '0' orig, '40' "CST", '3' "modBC", ' ' "vBC", ' ' "pICMS", ' ' "vICMS", ' ' "modBCST", ' ' "pMVast", ' ' "pRedBCST",
       ' ' "vBCST", ' ' "pICMSST", ' ' "vICMSST", ' ' "pRedBC",
       CASE WHEN CK.RECUPERA_IPI = 1 THEN 'SIM' ELSE 'NAO' END "CRIA_TAG_O",
       ' ' "clEnq", ' ' "CNPJProd", ' ' "cSelo", ' ' "qSelo", '999' "cEnq",
       '08' "TAG_O07_O08", '52' "CST_IPI", ' ' "vIPI", ' ' "vBCIPI", ' ' "pIPI",
       '04' "TAG_Q", '07' "CST_PIS", ' ' "vBC_PIS", ' ' "pPIS", ' ' "vPIS", ' ' "qBCProd", ' ' "vAliqProd",
       '04' "TAG_S", '07' "CST_CONFINS", ' ' "vBC_COFINS", ' ' "pCOFINS", ' ' "vCOFINS", ' ' "qBCProd_COFINS", ' ' "vAliqProd_COFINS"
  FROM (SELECT 1 FONTE, IR.ID_LEITE, IR.PRECO_LEITE PRECO, sum(IR.QUANTIDADE_CONVERTIDA) QUANTIDADE
          FROM KALDO_COOP.RECEBIMENTO_LEITE RL
          JOIN KALDO_COOP.ITEM_RECEBIMENTO IR ON IR.ID_RECEBIMENTO_LEITE = RL.ID_RECEBIMENTO_LEITE
         WHERE RL.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND IR.QUANTIDADE_CONVERTIDA > 0
         GROUP BY IR.ID_LEITE, IR.PRECO_LEITE
        UNION ALL
        SELECT 2, IC.ID_LEITE, IC.PRECO, sum(IC.QUANTIDADE)
          FROM KALDO_COOP.RECEBIMENTO_LEITE RL
          JOIN KALDO_COOP.ITEM_RECEBIMENTO_COMPOSICAO IC ON IC.ID_RECEBIMENTO_LEITE = RL.ID_RECEBIMENTO_LEITE
         WHERE RL.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND IC.QUANTIDADE > 0
         GROUP BY IC.ID_LEITE, IC.PRECO) L
  JOIN KALDO_COOP.LEITE LE ON LE.ID_LEITE = L.ID_LEITE AND LE.IMPRIME_NOTA = 1
  JOIN KALDO_MAT.TRIBUTACAO_ENTRADA T ON T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
  CROSS JOIN (SELECT max(RECUPERA_IPI) RECUPERA_IPI FROM KALDO.CONFIG_KALDO) CK
 ORDER BY L.FONTE, L.ID_LEITE, L.PRECO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA)";

// The company's own incoming notes of cattle purchases: the note NE with its
// settlement A (outer), the supplier FO's entity EN, the note's cattle property
// PEC, the farmer PC, the cattle parameters PP; TR is the note's transport
// (the settlement's receptions, else the note's own carrier) and NFP its
// producer notes.
inline const char* kNF_FaturamentoEntrada = "SELECT /*PRG #8110*/\n" KALDO_NFE_EMITENTE_IM("NE.SEQUENCIAL_NOTA_ENTRADA", "EG", "' '", "' '") R"(       COALESCE((SELECT max(concat(trunc(T.CODIGO_NATUREZA_OPERACAO), ' ', N.NOME)) FROM KALDO_MAT.TRIBUTACAO_ENTRADA T
                   LEFT JOIN KALDO_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO
                  WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), ' ') "natOp",
       CAST(COALESCE(TR.IND_PAG, 2) AS text) "indPag",
)" KALDO_NFE_ENTRADA_NOTA R"(       trim(EN.NOME) "xNomedest",
       COALESCE(CASE WHEN PEC.ID_PROPRIEDADE_RURAL IS NOT NULL THEN KALDO.COMPLETAR_IE(PEC.INSCRICAO_PRODUTOR, COALESCE(PECCI.UF, EN.UF), 'P')
                     ELSE KALDO.COMPLETAR_IE(EN.RG_INSCRICAO, EN.UF, EN.TIPO_ENTIDADE) END, ' ') "IEdest",
       ' ' "ISUF",
       CASE WHEN PC.POSSUI_CNPJ = 1 OR FO.TIPO_PESSOA = 'J' THEN '02' ELSE '03' END "TAG_E02_03",
       lpad(KALDO.SO_NUMERO(CASE WHEN PC.POSSUI_CNPJ = 1 THEN PC.CNPJ ELSE COALESCE(PC.CPF_CNPJ, EN.CPF_CNPJ) END),
            CASE WHEN PC.POSSUI_CNPJ = 1 OR EN.TIPO_ENTIDADE = 'J' THEN 14 ELSE 11 END, '0') "CNPJdest",
       CASE WHEN FO.UF = 'EX' THEN COALESCE(FO.ENDERECO, ' ') ELSE COALESCE(PEC.ENDERECO, ' ') END "xLgrdest",
       COALESCE(NULLIF(trim(PEC.NUMERO), ''), 'SN') nrodest,
       ' ' "xCpldest",
       COALESCE(CASE WHEN FO.UF = 'EX' THEN FO.BAIRRO ELSE COALESCE(PEC.BAIRRO, EN.BAIRRO) END, ' ') "xBairrodest",
       CASE WHEN FO.UF = 'EX' THEN '9999999' ELSE COALESCE(PECCI.CODIGO_MUNICIPIO_IBGE, ' ') END "cMundest",
       CASE WHEN FO.UF = 'EX' THEN 'EXTERIOR' ELSE initcap(trim(COALESCE(PECCI.NOME, EN.CIDADE))) END "xMundest",
       CASE WHEN FO.UF = 'EX' THEN FO.UF ELSE COALESCE(PECCI.UF, EN.UF) END "UFdest",
       COALESCE(CASE WHEN FO.UF = 'EX' THEN FO.CEP ELSE replace(COALESCE(PEC.CEP, EN.CEP), '-', '') END, ' ') "CEPdest",
       CASE WHEN FO.UF = 'EX' THEN COALESCE(CAST(PA.CODIGO_BACEN AS text), ' ') ELSE '1058' END "cPaisdest",
       CASE WHEN FO.UF = 'EX' THEN COALESCE(PA.DESCRICAO, ' ') ELSE 'BRASIL' END "xPaisdest",
       replace(substr(lpad(COALESCE(KALDO.SO_NUMERO(COALESCE(EN.FONE, PEC.TELEFONE)), ''), 11, ' '), 2), ' ', '') fonedest,
)" KALDO_NFE_ENTRADA_TOTAIS("NE.VALOR_IPI") R"(       CASE WHEN NE.TIPO_FRETE = 'C' THEN '0' ELSE '1' END "modFrete",
       COALESCE(TR.NOME, ' ') "xNome_TRANS",
       COALESCE(TR.IE, ' ') "IE_TRANS",
       COALESCE(TR.ENDERECO, ' ') "xEnder_TRANS",
       COALESCE(TR.UF, ' ') "UF_TRANS",
       COALESCE(TR.CIDADE, ' ') "xMun_TRANS",
       COALESCE(TR.REGISTRO, 'X05| ') "CPF_CNPJ_TRANS",
       COALESCE(TR.PLACA, ' ') placa,
       COALESCE(TR.UF_PLACA, ' ') "UF_placa",
       ' ' "RNTC",
       COALESCE(CAST(round(COALESCE((SELECT sum(I.QUANTIDADE) FROM KALDO_PEC.ITEM_ESPECIE_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA),
                                    (SELECT sum(I.QUANTIDADE) FROM KALDO_PEC.ITEM_DESCRICAO_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)))
                     AS text), ' ') "qVol",
       COALESCE((SELECT max(G.DESCRICAO) FROM KALDO_PEC.ITEM_ESPECIE_NOTA I
                   JOIN KALDO_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
                   JOIN KALDO_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE
                  WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), ' ') esp,
       ' ' marca,
       ' ' "nVol",
       )" KALDO_NFE_PESO("EXIBE_PESO_NFE_ENTRADA", "COALESCE(PG.PESO_LIQUIDO, NE.PESO_LIQUIDO)", "") R"( "pesoL",
       )" KALDO_NFE_PESO("EXIBE_PESO_NFE_ENTRADA", "COALESCE(PG.PESO_BRUTO, NE.PESO_BRUTO)", "") R"( "pesoB",
       ' ' "nLacre",
       COALESCE(trim(substr(replace(replace(NE.OBSERVACOES, chr(13), ''), chr(10), ''), 1, 255)), ' ') "infAdFisco",
       concat(
         CASE WHEN NE.DESCONTOS > 0 THEN concat('Desconto: ', )" KALDO_NFE_VALOR_BR("NE.DESCONTOS") R"(, '. ') END,
         CASE WHEN PC.DESTACA_FUNRURAL = 1 AND A.VALOR_FUNRURAL > 0 THEN
           concat(trim(PP.DESCRICAO_FUNRURAL), ' ', replace(CAST(CAST(PP.FUNRURAL_PESSOA_FISICA AS float8) AS text), '.', ','), '% : ',
                  replace(CAST(CAST(A.VALOR_FUNRURAL AS float8) AS text), '.', ','), '. ') END,
         CASE WHEN NE.ICMS_REC_ORIGEM > 0 THEN concat('ICMS rec. na origem: ', )" KALDO_NFE_VALOR_BR("NE.ICMS_REC_ORIGEM") R"(, '. ') END,
         CASE WHEN A.VALOR_ADIANTAMENTO > 0 THEN concat('Adiantamento: ', )" KALDO_NFE_VALOR_BR("A.VALOR_ADIANTAMENTO") R"(, '. ') END,
         CASE WHEN RET.IRRF > 0 THEN concat('IRRF: ', )" KALDO_NFE_VALOR_BR("RET.IRRF") R"(, '. ') END,
         CASE WHEN RET.INSS > 0 THEN concat('INSS: ', )" KALDO_NFE_VALOR_BR("RET.INSS") R"(, '. ') END,
         CASE WHEN RET.CSLL > 0 THEN concat('CSLL: ', )" KALDO_NFE_VALOR_BR("RET.CSLL") R"(, '. ') END,
         CASE WHEN NFP.QUANTAS > 0 THEN
           concat('NFP n. ', NFP.MENOR,
                  CASE WHEN NFP.MENOR <> NFP.MAIOR THEN concat(CASE WHEN NFP.QUANTAS = 2 THEN ' e ' ELSE ' a ' END, NFP.MAIOR) END,
                  ' de ', to_char(NFP.DATA, 'DD/MM/YYYY'),
                  CASE WHEN NFP.PARCIAL AND (SELECT count(*) FROM KALDO_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO) = 1
                       THEN ' ENTRADA PARCIAL' END, '; ') END,
         trim(translate(NE.OBSERVACOES_ADICIONAIS, chr(13) || chr(10), '')), '. ') "infCpl",
       NE.ID_NOTA_FISCAL, NE.CODIGO_EMPRESA, NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA,
       A.ID_ACERTO, NE.ID_PROPRIEDADE_RURAL, OC.ID_ORDEM_COMPRA_GADO
  FROM KALDO_MAT.NOTA_ENTRADA NE
  LEFT JOIN KALDO_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
  LEFT JOIN KALDO_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO
  CROSS JOIN LATERAL (SELECT COALESCE(A.ID_ORDEM_COMPRA_GADO, NE.ID_ORDEM_COMPRA_GADO) ID_ORDEM_COMPRA_GADO) OC
  JOIN KALDO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN KALDO_FIN.CEP EC ON EC.CEP = E.CEP
  JOIN KALDO_FIN.CIDADE CE ON CE.CODIGO_CIDADE = EC.CODIGO_CIDADE
  LEFT JOIN KALDO_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FO.ID_ENTIDADE
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PEC ON PEC.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
  LEFT JOIN KALDO_FIN.CEP PECC ON PECC.CEP = PEC.CEP
  LEFT JOIN KALDO_FIN.CIDADE PECCI ON PECCI.CODIGO_CIDADE = PECC.CODIGO_CIDADE
  LEFT JOIN KALDO_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = EN.ID_ENTIDADE
  LEFT JOIN KALDO_PEC.PARAMETROS PP ON PP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIS.PAIS PA ON PA.CODIGO_PAIS = EN.CODIGO_PAIS
  CROSS JOIN LATERAL (SELECT sum(W.PESO_LIQUIDO) PESO_LIQUIDO, sum(W.PESO_BRUTO) PESO_BRUTO FROM KALDO_PEC.PESAGEM_GADO W
                       WHERE W.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) PG
  CROSS JOIN LATERAL (SELECT sum(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 5 THEN T.IMPOSTO_CREDITADO END) IRRF,
                             sum(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 6 THEN T.IMPOSTO_CREDITADO END) INSS,
                             sum(CASE WHEN T.CODIGO_TIPO_IMPOSTO = 11 THEN T.IMPOSTO_CREDITADO END) CSLL
                        FROM KALDO_MAT.TRIBUTACAO_ENTRADA T WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) RET
  CROSS JOIN LATERAL (SELECT count(*) QUANTAS, min(N.NUMERO_NOTA_FISCAL_PRODUTOR) MENOR, max(N.NUMERO_NOTA_FISCAL_PRODUTOR) MAIOR, max(N.DATA_EMISSAO) DATA,
                             bool_or(LA.INTEGRAL = 0) PARCIAL
                        FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR N
                        LEFT JOIN KALDO_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = N.ID_LOTE_ABATE
                       WHERE N.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO AND N.SEQUENCIAL_PROPRIEDADE = NE.ID_PROPRIEDADE_RURAL
                         AND N.ID_ENTIDADE = EN.ID_ENTIDADE) NFP
  -- One transport per note: the carrier survives only when every row names
  -- the same registration; the payment indicator is 2 when the rows differ.
  LEFT JOIN LATERAL (
    SELECT CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.NOME) END NOME,
           CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.IE) END IE,
           CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.ENDERECO) END ENDERECO,
           CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.CIDADE) END CIDADE,
           CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.UF) END UF,
           CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.REGISTRO) END REGISTRO,
           CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.PLACA) END PLACA,
           CASE WHEN count(DISTINCT X.REGISTRO) = 1 AND count(X.REGISTRO) = count(*) THEN max(X.UF_PLACA) END UF_PLACA,
           CASE WHEN min(X.IND_PAG) = max(X.IND_PAG) THEN min(X.IND_PAG) ELSE 2 END IND_PAG
      FROM (SELECT trim(T.RAZAO_SOCIAL) NOME,
                   CASE WHEN TE.TIPO_ENTIDADE = 'J' THEN KALDO.COMPLETAR_IE(T.INSCRICAO_ESTADUAL, T.UF, 'J') ELSE ' ' END IE,
                   concat(trim(T.ENDERECO), ' ', trim(T.NUMERO)) ENDERECO, trim(T.CIDADE) CIDADE, T.UF,
                   CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL
                        WHEN TE.TIPO_ENTIDADE = 'J' THEN concat('X04|', lpad(KALDO.SO_NUMERO(COALESCE(T.CGC, T.CNPJ)), 14, '0'))
                        ELSE concat('X05|', lpad(NULLIF(KALDO.SO_NUMERO(TE.CPF_CNPJ), ''), 11, '0')) END REGISTRO,
                   CASE WHEN A.ID_ACERTO IS NOT NULL THEN PL.PLACA ELSE COALESCE(PL.PLACA, translate(NE.PLACA_VEICULO, '- ', '')) END PLACA,
                   CASE WHEN A.ID_ACERTO IS NOT NULL THEN PL.UF_PLACA ELSE COALESCE(PL.UF_PLACA, NE.UF_PLACA) END UF_PLACA,
                   CASE WHEN A.ID_ACERTO IS NOT NULL THEN FP.IND_PAG ELSE CP.IND_PAG END IND_PAG
              FROM (SELECT RG.SEQUENCIAL_TRANSPORTADORA FROM KALDO_PEC.RECEBIMENTO_GADO RG
                     WHERE A.ID_ACERTO IS NOT NULL AND RG.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                    UNION ALL
                    SELECT NE.SEQUENCIAL_TRANSPORTADORA WHERE A.ID_ACERTO IS NULL) R
              LEFT JOIN KALDO_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
              LEFT JOIN KALDO_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE
              LEFT JOIN LATERAL (SELECT translate(W.PLACA_CAMINHAO, '- ', '') PLACA, W.UF_PLACA FROM KALDO_PEC.PESAGEM_GADO W
                                  WHERE W.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND COALESCE(trim(W.PLACA_CAMINHAO), '') <> ''
                                  ORDER BY W.ID_PESAGEM_GADO LIMIT 1) PL ON true
              CROSS JOIN LATERAL (SELECT CASE WHEN count(*) = 0 THEN 2 WHEN sum(F.DIAS) = 0 THEN 0 ELSE 1 END IND_PAG
                                    FROM KALDO_PEC.ACERTO_FORMA_PAGAMENTO AF
                                    JOIN KALDO_MAT.FORMA_PAGAMENTO F ON F.ID_FORMA_PAGAMENTO = AF.ID_FORMA_PAGAMENTO
                                   WHERE AF.ID_ACERTO = A.ID_ACERTO) FP
              CROSS JOIN LATERAL (SELECT CASE WHEN count(*) = 0 THEN 2 WHEN sum(PC2.QUANTIDADE_DIAS) = 0 THEN 0 ELSE 1 END IND_PAG
                                    FROM KALDO_VEN.PARCELA_CONDICAO PC2
                                   WHERE PC2.SEQUENCIAL_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO) CP) X) TR ON true
)" KALDO_NFE_SELECAO_ENTRADA;

// The producer-note total of the note's species; the settlement's instalments.
inline const char* kTotalNFP = R"(SELECT /*PRG #8110*/ concat('Total NFP.: ', )" KALDO_NFE_VALOR_BR("sum(N.VALOR_TOTAL)") R"(, ';') NFP_VALOR_TOTAL
  FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND N.SEQUENCIAL_PROPRIEDADE = :ID_PROPRIEDADE_RURAL
   AND EXISTS (SELECT 1 FROM KALDO_PEC.ITEM_NOTA_FISCAL_PRODUTOR NI
                 JOIN KALDO_PEC.ITEM_ESPECIE_NOTA IE ON IE.ID_ESPECIE_GADO = NI.ID_ESPECIE_GADO
                WHERE NI.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL_PRODUTOR AND IE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)
HAVING count(*) > 0)";
// One row for each payment entry of the settlement, for example " Vlr.: 1.234,50 Venc.:
// 05/03/2024;". The leading space and the closing semicolon let the rows be strung together
// without separators. They are ordered by due date, and the entry's key settles equal dates so
// that the text comes out the same each time.
inline const char* kNPR = R"(SELECT /*PRG #8110*/ concat(' Vlr.: ', )" KALDO_NFE_VALOR_BR("AF.VALOR") R"(, ' Venc.: ', to_char(AF.DATA, 'DD/MM/YYYY'), ';') NPR
  FROM KALDO_PEC.ACERTO_FORMA_PAGAMENTO AF
 WHERE AF.ID_ACERTO = :ID_ACERTO
 ORDER BY AF.DATA, AF.ID_ACERTO_FORMA_PAGAMENTO)";

// Species items, description items (numbered across both) and, when the
// settlement carries ICMS paid at origin, one item of that cost.
inline const char* kNFItem_FaturamentoEntrada = R"(SELECT /*PRG #8110*/
       CAST(row_number() OVER (ORDER BY I.FONTE, I.CHAVE) AS text) "nItem",
       ' ' "infAdProd",
       I.CPROD "cProd",
       ' ' "cEAN",
       I.XPROD "xProd",
       COALESCE(lpad(replace(CF.CODIGO_NCM, '.', ''), 8, '0'), ' ') "NCM",
       ' ' "EX_TIPI", ' ' genero,
       (SELECT CAST(trunc(max(T.CODIGO_NATUREZA_OPERACAO)) AS text) FROM KALDO_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) "CFOP",
       COALESCE(trim(I.UNIDADE), ' ') "uCom",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qCom",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnCom",
       to_char(I.VPROD, 'FM999999999999990.00') "vProd",
       ' ' "cEANtrib",
       COALESCE(trim(I.UNIDADE), ' ') "uTrib",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qTrib",
       to_char(I.VALOR_UNITARIO, 'FM999999999990.0000') "vUnTrib",
       ' ' "vFrete", ' ' "vSeg", ' ' "vDesc",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qBCProd",
       to_char(I.QUANTIDADE, 'FM999999999990.0000') "qBCProd_COFINS",
)" KALDO_NFE_IMPOSTOS_ITEM(
    "to_char(CASE WHEN I.FONTE = 3 OR COALESCE(KALDO_MAT.F_BASE_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA), 0) <> 0 THEN COALESCE(I.BASE_CALCULO_ICMS, 0) "
    "ELSE 0 END, 'FM999999999999990.00')",
    "' '", "CASE WHEN COALESCE(I.REDUCAO_BASE_ICMS, 0) = 0 THEN ' ' ELSE to_char(I.REDUCAO_BASE_ICMS, 'FM99990.00') END") R"(  FROM KALDO_MAT.NOTA_ENTRADA NE
  LEFT JOIN KALDO_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
  LEFT JOIN KALDO_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO
  CROSS JOIN LATERAL (
    SELECT 1 FONTE, S.ID_ITEM_ESPECIE_NOTA CHAVE, CAST(S.ID_ESPECIE_GADO AS text) CPROD, EG.DESCRICAO XPROD, G.ID_CLASSIFICACAO_FISCAL,
           COALESCE(S.CODIGO_UNIDADE_MEDIDA, 'CB') UNIDADE, S.QUANTIDADE, S.VALOR_UNITARIO, S.VALOR_TOTAL VPROD,
           S.SITUACAO_TRIBUTARIA_ICMS, S.MODALIDADE_ICMS, S.BASE_CALCULO_ICMS, S.ALIQUOTA_ICMS_NFE, S.VALOR_ICMS_NFE, S.REDUCAO_BASE_ICMS,
           S.MODALIDADE_ICMS_ST, S.BASE_CALCULO_ICMS_ST, S.ALIQUOTA_ICMS_ST, S.VALOR_ICMS_ST,
           S.SITUACAO_TRIBUTARIA_IPI, S.VALOR_IPI_NFE, S.BASE_CALCULO_IPI, S.ALIQUOTA_IPI_NFE,
           S.SITUACAO_TRIBUTARIA_PIS, S.BASE_CALCULO_PIS, S.ALIQUOTA_PERCENTUAL_PIS, S.VALOR_PIS_NFE,
           S.SITUACAO_TRIBUTARIA_COFINS, S.BASE_CALCULO_COFINS, S.ALIQUOTA_PERCENTUAL_COFINS, S.VALOR_COFINS_NFE
      FROM KALDO_PEC.ITEM_ESPECIE_NOTA S
      JOIN KALDO_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = S.ID_ESPECIE_GADO
      JOIN KALDO_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE
     WHERE S.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
    UNION ALL
    SELECT 2, D.ID_ITEM_DESCRICAO_NOTA, CAST(D.ID_ITEM_DESCRICAO_NOTA AS text), substr(D.DESCRICAO, 1, 120), D.ID_CLASSIFICACAO_FISCAL,
           D.CODIGO_UNIDADE_MEDIDA, COALESCE(NULLIF(D.QUANTIDADE, 0), D.PESO), D.VALOR_UNITARIO, D.VALOR_TOTAL_ITEM,
           D.SITUACAO_TRIBUTARIA_ICMS, D.MODALIDADE_ICMS, D.BASE_CALCULO_ICMS, D.ALIQUOTA_ICMS_NFE, D.VALOR_ICMS_NFE, D.REDUCAO_ICMS,
           NULL, NULL, NULL, NULL,
           D.SITUACAO_TRIBUTARIA_IPI, D.VALOR_IPI_NFE, D.BASE_CALCULO_IPI, D.ALIQUOTA_IPI_NFE,
           D.SITUACAO_TRIBUTARIA_PIS, D.BASE_CALCULO_PIS, D.ALIQUOTA_PERCENTUAL_PIS, D.VALOR_PIS_NFE,
           D.SITUACAO_TRIBUTARIA_COFINS, D.BASE_CALCULO_COFINS, D.ALIQUOTA_PERCENTUAL_COFINS, D.VALOR_COFINS_NFE
      FROM KALDO_PEC.ITEM_DESCRICAO_NOTA D
     WHERE D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
    UNION ALL
    SELECT 3, 0, concat('CFOP', trunc(KALDO_MAT.F_NATUREZA_OPERACAO(NE.SEQUENCIAL_NOTA_ENTRADA))), 'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO', NULL,
           'UN', 1, A.ICMS_ORIGEM, A.ICMS_ORIGEM,
           0, 3, A.ICMS_ORIGEM, OR_.ALIQUOTA, round(A.ICMS_ORIGEM * OR_.ALIQUOTA / 100, 2), NULL,
           NULL, NULL, NULL, NULL,
           2, NULL, NULL, NULL,
           7, NULL, NULL, NULL,
           7, NULL, NULL, NULL
      FROM (SELECT max(N.ALIQUOTA_ICMS) ALIQUOTA FROM KALDO_PEC.NOTA_FISCAL_PRODUTOR N
             WHERE N.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO AND N.SEQUENCIAL_PROPRIEDADE = NE.ID_PROPRIEDADE_RURAL) OR_
     WHERE A.ICMS_ORIGEM > 0) I
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = I.ID_CLASSIFICACAO_FISCAL
  CROSS JOIN (SELECT max(RECUPERA_IPI) RECUPERA_IPI FROM KALDO.CONFIG_KALDO) CK
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY I.FONTE, I.CHAVE)";

} // namespace kaldo::nfe_sql
