// The statements of the payable-title detail (U_Titulo_Pagar_Detalhe.cpp).
#pragma once

namespace kaldo::titulo_pagar_detalhe_sql {

// Q_Baixa: the title's payment history, five kinds of rows: settlements
// (bank movement, agency and account when there is one; "/*FILTRO*/" takes
// extra conditions), invoice payments (an abatement of a merchandise return
// names its return), invoice payments waiting for approval, reversed
// settlements and their reversals; each with the open and the settled amount
// of the title.
inline constexpr const char* kBaixa = R"(SELECT /*PRG #4044*/ B.*,
       CASE WHEN T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL
            THEN (T.VALOR - round(KALDO_FIN_PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS timestamp), T.CODIGO_INDICE), 2))
                 * KALDO_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS timestamp))
            ELSE KALDO_FIN_PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, LOCALTIMESTAMP(0)) END VALOR_ABERTO,
       sum(CASE WHEN B.SITUACAO = 'Aprovado' THEN B.VALOR_LIQUIDO ELSE 0 END) OVER () VALOR_LIQUIDADO
  FROM (
SELECT 0 ESTORNO, 'Aprovado' SITUACAO, pagamento_titulo.DATA, pagamento_titulo.CODIGO_TIPO_BAIXA,
       CAST(NULL AS varchar) USUARIO, pagamento_titulo.DATA DATA_CRIACAO, COALESCE(CC.CODIGO_BANCO, 0) CODIGO_BANCO,
       COALESCE(CC.CODIGO_AGENCIA, '0') CODIGO_AGENCIA, COALESCE(CC.NUMERO_CONTA, '0') NUMERO_CONTA,
       concat('(', MB.CODIGO_ESPECIE_MOVIMENTO, ') ', MB.DOCUMENTO) DOCUMENTO,
       COALESCE(pagamento_titulo.JUROS, 0) ACRESCIMOS, COALESCE(pagamento_titulo.DESCONTO, 0) DESCONTOS,
       pagamento_titulo.VALOR + COALESCE(pagamento_titulo.JUROS, 0) - COALESCE(pagamento_titulo.DESCONTO, 0) VALOR_LIQUIDO,
       pagamento_titulo.VALOR VALOR_BRUTO, TP.DESCONTO_DIARIO, CASE WHEN MB.DATA_CONCILIACAO IS NOT NULL THEN '*' END CONCILIADO,
       I.CIFRA, CAST(1 AS numeric) VALOR_COTACAO, CAST(NULL AS varchar) OBSERVACAO
  FROM KALDO_FIN.PAGAMENTO_TITULO pagamento_titulo
  JOIN KALDO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = pagamento_titulo.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALDO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = pagamento_titulo.SEQUENCIAL_MOVIMENTO_BANCARIO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE
 WHERE pagamento_titulo.SEQUENCIAL_TITULO_PAGAR = :sequencial
   AND pagamento_titulo.DATA_ESTORNO IS NULL /*FILTRO*/
UNION ALL
SELECT 0, 'Aprovado', PF.DATA, PF.CODIGO_TIPO_BAIXA, CAST(NULL AS varchar), PF.DATA, 0, '', '0',
       COALESCE(concat('(DEV-NF: ', NS.NOTA_SAIDA, ')'), concat('(', ET.CODIGO_ESPECIE, ') ', TP.NUMERO_TITULO)),
       COALESCE(PF.JUROS, 0), COALESCE(PF.DESCONTO, 0), PF.VALOR + COALESCE(PF.JUROS, 0) - COALESCE(PF.DESCONTO, 0), PF.VALOR,
       TP.DESCONTO_DIARIO, NULL, I.CIFRA, CAST(1 AS numeric), CAST(NULL AS varchar)
  FROM KALDO_FIN.PAGAMENTO_FATURA PF
  JOIN KALDO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR
  JOIN KALDO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN (SELECT MOEDA_ESTRANGEIRA1, MOEDA_NACIONAL FROM KALDO.CONFIG_KALDO LIMIT 1) C1 ON TRUE
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = C1.MOEDA_ESTRANGEIRA1 THEN TP.CODIGO_INDICE ELSE C1.MOEDA_NACIONAL END
  LEFT JOIN KALDO_MAT.NOTA_DEVOLUCAO_ABATIMENTO NDA ON NDA.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA
  LEFT JOIN KALDO_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = NDA.SEQUENCIAL_NOTA_DEVOLUCAO
  LEFT JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA
 WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial
   AND PF.DATA_ESTORNO IS NULL
UNION ALL
SELECT 0, 'Aguardando Aprovação', WF.DATA, WF.CODIGO_TIPO_BAIXA, WF.USUARIO, WF.DATA_CRIACAO, 0, '', '0',
       concat('(', ET.CODIGO_ESPECIE, ') ', TP.NUMERO_TITULO),
       COALESCE(WF.JUROS, 0), COALESCE(WF.DESCONTO, 0), WF.VALOR + COALESCE(WF.JUROS, 0) - COALESCE(WF.DESCONTO, 0), WF.VALOR,
       TP.DESCONTO_DIARIO, NULL, I.CIFRA, CAST(1 AS numeric), CAST(NULL AS varchar)
  FROM KALDO_GER.PAGAMENTO_FATURA_WF WF
  JOIN KALDO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = WF.SEQUENCIAL_TITULO_PAGAR
  JOIN KALDO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN (SELECT MOEDA_ESTRANGEIRA1, MOEDA_NACIONAL FROM KALDO.CONFIG_KALDO LIMIT 1) C1 ON TRUE
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = C1.MOEDA_ESTRANGEIRA1 THEN TP.CODIGO_INDICE ELSE C1.MOEDA_NACIONAL END
 WHERE WF.SEQUENCIAL_TITULO_PAGAR = :sequencial
   AND WF.SITUACAO = 'P'
UNION ALL
SELECT 0, 'Aprovado', EPT.DATA, EPT.CODIGO_TIPO_BAIXA, EPT.USUARIO, EPT.DATA_CRIACAO, COALESCE(CC.CODIGO_BANCO, 0),
       COALESCE(CC.CODIGO_AGENCIA, '0'), COALESCE(CC.NUMERO_CONTA, '0'), concat('(', MB.CODIGO_ESPECIE_MOVIMENTO, ') ', MB.DOCUMENTO),
       COALESCE(EPT.JUROS, 0), COALESCE(EPT.DESCONTO, 0), EPT.VALOR + COALESCE(EPT.JUROS, 0) - COALESCE(EPT.DESCONTO, 0), EPT.VALOR,
       TP.DESCONTO_DIARIO, CASE WHEN MB.DATA_CONCILIACAO IS NOT NULL THEN '*' END, I.CIFRA, CAST(1 AS numeric), CAST(NULL AS varchar)
  FROM KALDO_FIN.ESTORNO_PAGAMENTO EP
  JOIN KALDO_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO
  JOIN KALDO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALDO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_ESTORNADO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE
 WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial
UNION ALL
SELECT 1, 'Aprovado', EP.DATA, EPT.CODIGO_TIPO_BAIXA, EP.USUARIO, EP.DATA, COALESCE(CC.CODIGO_BANCO, 0),
       COALESCE(CC.CODIGO_AGENCIA, '0'), COALESCE(CC.NUMERO_CONTA, '0'), concat('(', MB.CODIGO_ESPECIE_MOVIMENTO, ') ', MB.DOCUMENTO),
       COALESCE(EPT.JUROS, 0), COALESCE(EPT.DESCONTO, 0), EPT.VALOR + COALESCE(EPT.JUROS, 0) - COALESCE(EPT.DESCONTO, 0), EPT.VALOR,
       TP.DESCONTO_DIARIO, CASE WHEN MB.DATA_CONCILIACAO IS NOT NULL THEN '*' END, I.CIFRA, CAST(1 AS numeric), CAST(NULL AS varchar)
  FROM KALDO_FIN.ESTORNO_PAGAMENTO EP
  JOIN KALDO_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO
  JOIN KALDO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALDO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_ESTORNO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE
 WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial) B
  JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial
  LEFT JOIN (SELECT MOEDA_NACIONAL FROM KALDO.CONFIG_KALDO LIMIT 1) CFG ON TRUE
 ORDER BY B.DATA, B.DATA_CRIACAO)";

// Q_Cotacao: the exchange value of the title (a contract's typed one) and today's rate.
inline constexpr const char* kCotacao = R"(SELECT /*PRG #4044*/
       CASE WHEN CAST(:ORIGEM AS varchar) = 'T' THEN CAST(:VALOR AS numeric)
            ELSE KALDO_FIN.VALOR_INDICE(CAST(:CODIGO_INDICE AS numeric), CAST(:HOJE AS timestamp)) END VALOR_CAMBIO,
       KALDO_FIN.VALOR_INDICE(CAST(:CODIGO_INDICE AS numeric), CAST(:HOJE AS timestamp)) COTACAO_HOJE)";

// Q_ValorAtualizado: the title's updated value today.
inline constexpr const char* kValorAtualizado = R"(SELECT /*PRG #4044*/
       KALDO_FIN_PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, CAST(date_trunc('day', LOCALTIMESTAMP(0)) AS timestamp(0))) VALOR_ATUALIZADO
  FROM KALDO_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar)";

// Q_Aux: the edit mask of a taxpayer number by person type.
inline constexpr const char* kAux = R"(SELECT /*PRG #4044*/ CASE CAST(:TIPO_ENTIDADE AS varchar) WHEN 'J' THEN C.MASCARA_CNPJ
       WHEN 'F' THEN C.MASCARA_CPF END MASCARA
  FROM KALDO.CONFIG_KALDO C)";

// Q_Custo_Titulo_Pagar: the title's distribution lines.
inline constexpr const char* kCustoTituloPagar = R"(SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.VALOR,
       C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO
  FROM KALDO_FIN.CUSTO_TITULO_PAGAR C
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR)";

// The species' distribution requirement and the title's distributed total.
inline constexpr const char* kRateioEspecie = R"(SELECT /*PRG #4044*/ E.OBRIGATORIO_RATEIO_CUSTO_PAGAR
  FROM KALDO_FIN.ESPECIE_TITULO E
 WHERE E.CODIGO_ESPECIE = :CODIGO_ESPECIE)";
// An aggregate without GROUP BY gives one row in every case. A title with no distribution lines
// therefore gives TOTAL null, not 0 and not an empty result, so the reader has to take null as
// nothing distributed. Lines of 60 and 40 give 100.
inline constexpr const char* kRateioTotal = R"(SELECT /*PRG #4044*/ SUM(VALOR) TOTAL
  FROM KALDO_FIN.CUSTO_TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo)";

// The user's billing location for the title's company.
inline constexpr const char* kLocalCobranca = R"(SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social
  FROM kaldo_fin.parametro_local_cobranca p
  JOIN kaldo_fis.empresa e ON e.codigo_empresa = p.codigo_empresa_local
 WHERE p.codigo_empresa = :codigo_empresa
   AND upper(p.usuario) = upper(session_user))";

// Works as an existence test: VerificaEmpresaPermitida looks only at whether a row came back. A
// null code matches nothing and would read as not permitted, which is why the field exits leave
// before calling it when the company is null. kPesquisaEmpresa lists from the same relation
// through "select *", so that relation must keep a single column.
inline constexpr const char* kEmpresaPermitida = R"(SELECT /*PRG #4044*/ codigo_empresa
  FROM kaldo.empresas_permitidas
 WHERE codigo_empresa = :codigo_empresa)";

// Two different values go by the name situacao. The WHERE tests the stored column of the supplier,
// while the column handed back under that name is the result of SITUACAO_FORNECEDOR. A supplier
// stored as 'A' can therefore still come back as 'B', which DBEdit2Exit refuses as blocked; one
// not stored as 'A' gives no row at all.
inline constexpr const char* kFornecedor = R"(SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc,
       KALDO_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade
  FROM kaldo_mat.fornecedor
 WHERE codigo_fornecedor = :codigo_fornecedor
   AND situacao = 'A')";

// Builds a ready text of today's date, a dash and the rate with three decimals and a decimal
// comma: a rate of 5.4321 ends the text with "5,432", and 0.5 with "0,500". concat takes a null as
// empty, so a null rate leaves the date and the dash. There is no FROM, so a row always comes
// back, and DBEdit4Exit reads it without testing for empty.
inline constexpr const char* kCotacaoDia = R"(SELECT /*PRG #4044*/ concat(to_char(date_trunc('day', LOCALTIMESTAMP(0)), 'dd/mm/yyyy'), ' - ',
       translate(to_char(kaldo_fin.valor_indice(CAST(:codigo_indice AS numeric), CAST(date_trunc('day', LOCALTIMESTAMP(0)) AS timestamp(0))), 'FM9990.000'), '.', ',')) Cotacao_Dia)";

// The code is compared as text with the title's CODIGO_INDICE in AtualizaFechamentoCambio, which
// reads the first row only. An empty configuration gives no row, and the exchange closing panel
// then stays hidden.
inline constexpr const char* kMoedaNacional = R"(SELECT /*PRG #4044*/ moeda_nacional FROM kaldo.config_kaldo)";

// Matches by the currency's code. An unknown or null code gives no row, which CifraIndice turns
// into an empty string, so its callers get no error for a currency without a symbol.
inline constexpr const char* kCifra = R"(SELECT CIFRA FROM KALDO_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA)";

// The casts fix the types of both parameters, so the choice of the database function does not
// depend on how the values are bound. A row always comes back, but its value can be null;
// CotacaoIndice then uses 1.
inline constexpr const char* kCotacaoIndice = R"(SELECT KALDO_FIN.VALOR_INDICE(CAST(:INDICE AS numeric), CAST(:DATA AS timestamp)))";

// Reads the stored title and not the dataset on screen: a change that is typed but not yet written
// does not show here, and a title still being inserted gives no row.
inline constexpr const char* kPedidoCheque = R"(SELECT /*PRG #4044*/ pedido_cheque FROM kaldo_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar)";

// Only the login is put in upper case, not the USERNAME column, so an employee matches only when
// the name is stored in upper case; kLocalCobranca folds both sides. A login without an employee
// record gives no row, which differs from a row with an empty permission.
inline constexpr const char* kAlteraDistribuicao = R"(SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM KALDO_RH.FUNCIONARIO
 WHERE USERNAME = upper(session_user))";

// The company's minimum term and the title's days from emission to due date.
inline constexpr const char* kPrazoMinimo = R"(SELECT /*PRG #4044*/ COALESCE(p.dias_minimo_vencimento, 0) dias_minimo_vencimento,
       CAST(CAST(:data_vencimento AS timestamp) AS date) - CAST(CAST(:data_emissao AS timestamp) AS date) dias
  FROM kaldo_fin.parametros p
 WHERE p.codigo_empresa = :codigo_empresa_local)";

// Q_Conversao: the conversion items whose destination is the title.
inline constexpr const char* kConversao = R"(SELECT /*PRG #4044*/ I.SEQUENCIAL_CONVERSAO
  FROM KALDO_FIN.ITEM_CONVERSAO_PAGAR I
 WHERE I.SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_PAGAR)";

// The payee's account through the supplier's entity.
inline constexpr const char* kFavorecidoCampos =
    "F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.CODIGO_AGENCIA AGENCIA, CCE.DIGITO_AGENCIA, "
    "CCE.CONTA_CORRENTE CONTA, CCE.DIGITO_CONTA_CORRENTE DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA TIPO_PESSOA_FAVORECIDO";
// A plain list of tables with no join conditions of its own. edtFavorecidoExit supplies them: F is
// the payee, F2 the title's supplier, CCE the account linking the two, and B the account's bank.
// Leaving one condition out would multiply the rows. The columns of kFavorecidoCampos use these
// aliases and are read there by position, from 0 (ID_ENTIDADE) to 10 (TIPO_PESSOA_FAVORECIDO), so
// a new column belongs at the end.
inline constexpr const char* kFavorecidoTabelas =
    "KALDO_FIN.CONTA_CORRENTE_ENTIDADE CCE, KALDO_MAT.FORNECEDOR F, KALDO_MAT.FORNECEDOR F2, KALDO_FIN.BANCO B";

// The look-ups of the header, "Documento" and "Favorecido".
inline constexpr const char* kPesquisaEmpresa = R"(select /*PRG #4044*/ codigo_empresa "Código Empresa", razao_social "Razão Social" from kaldo_fis.empresa where codigo_empresa in (select * from kaldo.empresas_permitidas))";
// EXISTS, and not a join, keeps a species on one line even if it is linked to the user twice.
// DBEdit15Exit applies the same test to a typed code; the two must change together, or the list
// would offer a species that the field then refuses.
inline constexpr const char* kPesquisaEspecie = R"(SELECT /*PRG #4044*/ E.DESCRICAO "Descrição", E.CODIGO_ESPECIE "Código"
  FROM KALDO_FIN.ESPECIE_TITULO E
 WHERE EXISTS (SELECT 1 FROM KALDO_FIN.ESPECIE_TITULO_USUARIO U
                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = upper(trim(session_user)))
 ORDER BY E.DESCRICAO)";
// The LEFT JOIN keeps suppliers whose entity has no row in V_ENTIDADE; an inner join would drop
// them from the list. The filter is on the stored situation, not on SITUACAO_FORNECEDOR, so a
// blocked supplier can be listed here and is refused only when DBEdit2Exit runs. No order is set,
// so the rows come in whatever order the database gives.
inline constexpr const char* kPesquisaFornecedor = R"(SELECT /*PRG #4044*/ F.RAZAO_SOCIAL "Nome", F.CODIGO_FORNECEDOR "Código", F.CGC "CNPJ",
       F.NOME_FANTASIA "Nome Fantasia"
  FROM KALDO_MAT.FORNECEDOR F
  LEFT JOIN KALDO_VEN.V_ENTIDADE VE ON VE.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.SITUACAO = 'A')";
// The empty ESCAPE turns the escape character off, so a backslash in the search text is an
// ordinary character, while % and _ still work as wildcards. The text needs its own %, as nothing
// is added here: "BAN" finds only a bank with exactly that name, "BAN%" the ones that begin with
// it. LIKE also tells upper from lower case.
inline constexpr const char* kPesquisaBanco = R"(SELECT /*PRG #4044*/ B.NOME "Banco", B.CODIGO_BANCO "Código"
  FROM KALDO_FIN.BANCO B
 WHERE B.NOME LIKE :WordSearch ESCAPE ''
 ORDER BY B.NOME)";
// Takes no parameter and no filter by right or situation, so the national currency is listed with
// the foreign ones. What a choice means for the form is decided later in DBEdit4Exit, from the
// code alone.
inline constexpr const char* kPesquisaIndice = R"(SELECT /*PRG #4044*/ I.DESCRICAO "Descricao", I.CODIGO_INDICE "Código"
  FROM KALDO_FIN.INDICE I
 ORDER BY I.DESCRICAO)";
// Starts from the accounts, so a payee with two accounts registered for this supplier shows on two
// lines. F2 limits the list to the title's supplier and F names who receives; swapping the two
// joins would list the suppliers this one is paid for instead. concat takes a null digit as empty,
// which gives "1234-". The entity joins must agree with the conditions in edtFavorecidoExit, which
// checks the code chosen here.
inline constexpr const char* kPesquisaFavorecido = R"(SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social",
       concat(CCE.CONTA_CORRENTE, '-', CCE.DIGITO_CONTA_CORRENTE) "Conta",
       concat(CCE.CODIGO_AGENCIA, '-', CCE.DIGITO_AGENCIA) "Agência", F.CGC "CNPJ"
  FROM KALDO_FIN.CONTA_CORRENTE_ENTIDADE CCE
  JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO
  JOIN KALDO_MAT.FORNECEDOR F2 ON F2.ID_ENTIDADE = CCE.ID_ENTIDADE
 WHERE F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)";

} // namespace kaldo::titulo_pagar_detalhe_sql
