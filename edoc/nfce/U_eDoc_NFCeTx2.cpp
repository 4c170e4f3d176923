// The coupon as tx2 text (NFC-e model 65, or NF-e model 55 from the point of
// sale): the tag queries on the point-of-sale schema, the items, payment
// parts, intermediary part, printer and e-mail lines.
#include "edoc/U_eDoc.h"

#include "core/U_Global_Library.h"
#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Creates a named query with the form passed as owner argument and sets its SQL, nothing more.
// Database name, parameters and Open are left to the method that uses it, so montarNFCe itself
// touches no database.
TQuery* ConsultaNFCe(TF_eDoc* f, const QString& nome, const QString& sql) {
    TQuery* q = Make<TQuery>(f, nome);
    q->SQL().SetText(sql);
    return q;
}

// Closes a tag query on every way out.
struct Fecha {
    TQuery* q;
    // Runs on exceptions too, such as the Abort() in gerarPagamentosNFCe. The pointer must not be
    // null, so montarNFCe has to come before any method that declares a Fecha. Closing a query
    // that was not opened does nothing, which the extra query relies on outside layout 3.10.
    ~Fecha() { q->Close(); }
};

// The patterns of the card-brand table (tBand_YA06). ALELO comes before ELO,
// so an Alelo card keeps its own code 10.
QString CasoBandeira(const QString& texto) {
    // CASE stops at the first match, so the order is part of the rule: HIPERCARD (07) has to come
    // before HIPER (17), whose pattern matches it too. A new name that contains another one goes
    // above it. The patterns are in capitals and LIKE respects case, so `texto` must be an
    // upper-case expression.
    static const char* tabela[][2] = {
        {"%VISA%", "01"},        {"%MASTERCARD%", "02"},  {"%AMERICAN%EXPRESS%", "03"}, {"%SOROCRED%", "04"},
        {"%DINERS%CLUB%", "05"}, {"%ALELO%", "10"},       {"%ELO%", "06"},              {"%HIPERCARD%", "07"},
        {"%AURA%", "08"},        {"%CABAL%", "09"},       {"%BANES CARD%", "11"},       {"%CALCARD%", "12"},
        {"%CREDZ%", "13"},       {"%DISCOVER%", "14"},    {"%GOODCARD%", "15"},         {"%GREENCARD%", "16"},
        {"%HIPER%", "17"},       {"%JCB%", "18"},         {"%MAIS%", "19"},             {"%MAXVAN%", "20"},
        {"%POLICARD%", "21"},    {"%REDECOMPRAS%", "22"}, {"%SODEXO%", "23"},           {"%VALECARD%", "24"},
        {"%VEROCHEQUE%", "25"},  {"%VR%", "26"},          {"%TICKET%", "27"}};
    // Each pair adds one branch, for example WHEN upper(...) LIKE '%VISA%' THEN '01'.
    QString s = QStringLiteral("CASE");
    for (const auto& t : tabela)
        s += QStringLiteral("\n              WHEN %1 LIKE '%2' THEN '%3'").arg(texto, QLatin1String(t[0]), QLatin1String(t[1]));
    // A null name matches no LIKE and so also ends in '99'.
    return s + QStringLiteral("\n              ELSE '99' END");
}

} // namespace

// Builds the queries once and keeps them in the form's fields; it must run before a coupon is
// resent or turned into tx2 text. The column aliases matter beyond the SQL: gerarTagsRegistro
// writes them as tag names, and gerarPagamentosNFCe later looks for the line that comes from
// indIntermed_b25c. Renaming an alias therefore changes the document.
void TF_eDoc::montarNFCe() {
    // Terminal 0 selects all terminals of the company, in which case the first row is the one with
    // the lowest number. A contingency type that is null or 0 becomes 9. gerarTx2NFCe reads this
    // query's current row without opening it, so it must already be open for the right company and
    // terminal.
    Q_Parametros_NFCe_DBE = ConsultaNFCe(this, QStringLiteral("Q_Parametros_NFCe_DBE"), QStringLiteral(R"(SELECT /*PRG# 1*/ P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,
       KALDO_PDV.SO_NUMERO(E.CNPJ) CNPJ, P.IMPRESSORAS_EDOC, PDV.NFCE_IMPRESSORA, PDV.FORMA_IMPRESSAO,
       VE.SERIE_NOTA, VE.SERIE_NFE, P.CONTINGENCIA_FORMA,
       CASE WHEN COALESCE(P.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9 ELSE P.TIPO_EMISSAO_CONTINGENCIA END TIPO_EMISSAO_CONTINGENCIA,
       COALESCE(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema') CONTINGENCIA_MOTIVO,
       P.CODIGO_EMPRESA
  FROM KALDO_PDV.PARAMETROS P
  JOIN KALDO_PDV.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN KALDO_PDV.PDV PDV ON PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KALDO_PDV.PARAMETROS_VENDA VE ON VE.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (CAST(:SEQUENCIAL_PDV AS numeric) = 0 OR PDV.SEQUENCIAL_PDV = CAST(:SEQUENCIAL_PDV AS numeric))
 ORDER BY PDV.SEQUENCIAL_PDV)"));

    // The coupon's own state as ReenviarNFCe needs it: situation, key and the ignored mark.
    Q_NFCe = ConsultaNFCe(this, QStringLiteral("Q_NFCe"), QStringLiteral(R"(SELECT /*PRG# 2*/ C.SITUACAO, C.CHAVE_ACESSO, C.NUMERO_CUPOM, C.CRIACAO_USER, C.TIPO_EMISSAO_NFCE,
       C.SITUACAO_CUPOM_IGNORADO
  FROM KALDO_PDV.CUPOM C
 WHERE C.ID_CUPOM = :P_ID_CUPOM)"));

    // Recipient rules: an unidentified consumer (no CPF or eleven zeros)
    // writes blank document lines and no address; a rural property takes the
    // customer's place for address and document. A blank value writes an
    // empty line, a null one none.
    Q_TagsNFCe = ConsultaNFCe(this, QStringLiteral("Q_TagsNFCe"), QStringLiteral(R"(SELECT /*PRG# 3*/ CAST(:PTIPO_ENVIO AS text) || C.CHAVE_ACESSO AS ID_A03,
       F.VERSAO AS VERSAO_A02,
       substr(CID.CODIGO_MUNICIPIO_IBGE, 1, 2) AS CUF_B02,
       COALESCE(C.SENHA_CHAVE_ACESSO, C.ID_CUPOM) AS CNF_B03,
       (SELECT substr(concat(N.CODIGO_NATUREZA_OPERACAO, ' ', N.DESCRICAO), 1, 60)
          FROM KALDO_PDV.CUPOM_ITEM CI
          JOIN KALDO_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = CI.CODIGO_NATUREZA_OPERACAO
         WHERE CI.ID_CUPOM = C.ID_CUPOM
         GROUP BY N.CODIGO_NATUREZA_OPERACAO, N.DESCRICAO
         ORDER BY sum(CI.VALOR_BRUTO) DESC, N.CODIGO_NATUREZA_OPERACAO
         LIMIT 1) AS NATOP_B04,
       CASE WHEN NOT F.NFCE AND F.VERSAO = '3.10' THEN KALDO_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END AS INDPAG_B05,
       M.CODIGO AS MOD_B06,
       CASE WHEN F.NFCE THEN VE.SERIE_NOTA ELSE VE.SERIE_NFE END AS SERIE_B07,
       CASE WHEN F.NFCE THEN C.NUMERO_CUPOM ELSE C.NUMERO_DOCUMENTO END AS NNF_B08,
       CASE WHEN F.NFCE OR F.VERSAO IN ('3.10', '4.00') THEN KALDO_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END AS DHEMI_B09,
       CASE WHEN NOT (F.NFCE OR F.VERSAO IN ('3.10', '4.00')) THEN to_char(C.DATA_EMISSAO, 'YYYY-MM-DD"T"HH24:MI:SS') END AS DEMI_B09,
       1 AS TPNF_B11,
       1 AS IDDEST_B11A,
       CID.CODIGO_MUNICIPIO_IBGE AS CMUNFG_B12,
       CASE WHEN F.NFCE THEN 4 ELSE 1 END AS TPIMP_B21,
       C.TIPO_EMISSAO_NFCE AS TPEMIS_B22,
       substr(C.CHAVE_ACESSO, 44, 1) AS CDV_B23,
       PR.IDENTIFICACAO_AMBIENTE_NFCE AS TPAMB_B24,
       '1' AS FINNFE_B25,
       '1' AS INDFINAL_B25A,
       '1' AS INDPRES_B25B,
       CASE WHEN F.NT_INTERMEDIADOR THEN COALESCE(CATP.UTILIZA_INTERMEDIADOR, 0) END AS "indIntermed_b25c",
       0 AS PROCEMI_B26,
       0 AS VERPROC_B27,
       lpad(KALDO_PDV.SO_NUMERO(E.CNPJ), 14, '0') AS CNPJ_C02,
       E.RAZAO_SOCIAL AS XNOME_C03,
       E.NOME_FANTASIA AS XFANT_C04,
       E.ENDERECO AS XLGR_C06,
       COALESCE(NULLIF(trim(E.NUMERO), ''), 'SN') AS NRO_C07,
       E.BAIRRO AS XBAIRRO_C09,
       CID.CODIGO_MUNICIPIO_IBGE AS CMUN_C10,
       CID.NOME AS XMUN_C11,
       CID.UF AS UF_C12,
       replace(E.CEP, '-', '') AS CEP_C13,
       '1058' AS CPAIS_C14,
       'BRASIL' AS XPAIS_C15,
       right(lpad(KALDO_PDV.SO_NUMERO(E.TELEFONE), greatest(length(KALDO_PDV.SO_NUMERO(E.TELEFONE)), 12), '0'), 11) AS FONE_C16,
       KALDO_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL) AS IE_C17,
       E.REGIME_TRIBUTARIO AS CRT_C21,
       CASE WHEN PRR.CNPJ IS NOT NULL THEN CASE WHEN C.CPF IS NULL THEN ' ' ELSE KALDO_PDV.SO_NUMERO(PRR.CNPJ) END
            WHEN C.CPF IS NULL THEN ' '
            WHEN length(C.CPF) = 14 AND CLI.UF = 'EX' THEN ' '
            WHEN C.CPF = '00000000000' THEN ' '
            WHEN length(C.CPF) = 14 THEN C.CPF END AS CNPJ_E02,
       CASE WHEN PRR.CNPJ IS NOT NULL THEN NULL
            WHEN C.CPF IS NULL THEN ' '
            WHEN CLI.UF = 'EX' THEN NULL
            WHEN C.CPF = '00000000000' THEN ' '
            WHEN length(C.CPF) < 14 THEN C.CPF END AS CPF_E03,
       CASE WHEN NOT F.IDENTIFICADO THEN ' '
            WHEN PR.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE CLI.RAZAO_SOCIAL END AS XNOME_E04,
       CASE WHEN F.IDENTIFICADO THEN COALESCE(PRR.ENDERECO, CLI.ENDERECO) END AS XLGR_E06,
       CASE WHEN F.IDENTIFICADO THEN COALESCE(NULLIF(trim(CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NULL THEN CLI.NUMERO END), ''), 'S/N') END AS NRO_E07,
       CASE WHEN F.IDENTIFICADO THEN CASE WHEN PRR.ID_PROPRIEDADE_RURAL IS NULL THEN CLI.BAIRRO ELSE PRR.BAIRRO END END AS XBAIRRO_E09,
       CASE WHEN F.IDENTIFICADO THEN COALESCE(CIDP.CODIGO_MUNICIPIO_IBGE, CIDC.CODIGO_MUNICIPIO_IBGE) END AS CMUN_E10,
       CASE WHEN F.IDENTIFICADO THEN initcap(COALESCE(CIDP.NOME, PRR.CIDADE, CIDC.NOME, CLI.CIDADE)) END AS XMUN_E11,
       CASE WHEN F.IDENTIFICADO THEN COALESCE(PRR.UF, CLI.UF) END AS UF_E12,
       CASE WHEN F.IDENTIFICADO THEN replace(COALESCE(PRR.CEP, CLI.CEP), '-', '') END AS CEP_E13,
       CASE WHEN F.IDENTIFICADO THEN '1058' END AS CPAIS_E14,
       CASE WHEN F.IDENTIFICADO THEN 'BRASIL' END AS XPAIS_E15,
       CASE WHEN F.IDENTIFICADO THEN KALDO_PDV.SO_NUMERO(COALESCE(PRR.FONE, CLI.FONE, CLI.TELEFONE)) END AS FONE_E16,
       CASE WHEN NOT F.NFCE AND F.IDENTIFICADO THEN F.IE END AS IE_E17,
       CASE WHEN F.NFCE THEN CASE WHEN CAST(:PVERSAO_XML AS text) = '3.00' THEN NULL ELSE '9' END
            WHEN F.VERSAO IN ('3.10', '4.00') THEN
                 CASE WHEN CLI.TIPO_PESSOA IN ('E', 'F') OR ENT.NAO_CONTRIBUINTE_ICMS = 1 THEN '9'
                      WHEN COALESCE(F.IE, '') = '' OR upper(COALESCE(C.INSCRICAO_ESTADUAL, CLI.INSCRICAO_ESTADUAL)) IN ('ISENTO', 'ISENTA') THEN '2'
                      ELSE '1' END END AS INDIEDEST_E16A,
       CASE WHEN F.IDENTIFICADO THEN CLI.SUFRAMA END AS ISUF_E18,
       C.OBSERVACOES AS INFCPL_Z03,
       CASE WHEN F.NFCE AND F.VERSAO <> '3.10' THEN
            KALDO_PDV.FORMAT_VALOR_NFCE((SELECT COALESCE(sum(CI.VALOR_DESONERACAO_BENEFICIO), 0)
                                           FROM KALDO_PDV.CUPOM_ITEM CI WHERE CI.ID_CUPOM = C.ID_CUPOM), 2) END AS VICMSDESON_W04A,
       CASE WHEN F.VERSAO <> '3.10' THEN '0.00' END AS VFCP_W04H,
       PR.CNPJ_RESP_TECNICO AS CNPJ_ZD02,
       PR.NOME_RESP_TECNICO AS XCONTATO_ZD04,
       PR.EMAIL_RESP_TECNICO AS EMAIL_ZD05,
       PR.FONE_RESP_TECNICO AS FONE_ZD06,
       C.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KALDO_PDV.PARAMETROS PR ON PR.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KALDO_PDV.PARAMETROS_VENDA VE ON VE.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KALDO_FIN.CIDADE CID ON CID.CODIGO_CIDADE = E.CODIGO_CIDADE
  LEFT JOIN KALDO_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN KALDO_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
  LEFT JOIN KALDO_FIN.CIDADE CIDC ON CIDC.CODIGO_CIDADE = CLI.CODIGO_CIDADE
  LEFT JOIN KALDO_COOP.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = C.SEQUENCIAL_PROPRIEDADE
  LEFT JOIN LATERAL (SELECT X.CODIGO_MUNICIPIO_IBGE, X.NOME FROM KALDO_FIN.CIDADE X
                      WHERE upper(X.NOME) = upper(PRR.CIDADE) AND X.UF = PRR.UF
                      ORDER BY X.CODIGO_CIDADE LIMIT 1) CIDP ON TRUE
  LEFT JOIN KALDO_PDV.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KALDO_PDV.CATEGORIA_PEDIDO CATP ON CATP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
 CROSS JOIN LATERAL (
       SELECT CAST(:PTIPO_ENVIO AS text) = 'NFCE' AS NFCE,
              CASE WHEN CAST(:PTIPO_ENVIO AS text) = 'NFE' THEN CAST(:PVERSAO_XML_NFE AS text) ELSE CAST(:PVERSAO_XML AS text) END AS VERSAO,
              (C.CPF IS NOT NULL AND C.CPF <> '00000000000') AS IDENTIFICADO,
              KALDO_PDV.SO_NUMERO(COALESCE(C.INSCRICAO_ESTADUAL, PRR.INSCRICAO_ESTADUAL, CLI.INSCRICAO_ESTADUAL)) AS IE,
              KALDO_PDV.DATAVIGENCIANOTATECNICA('2020.006', CAST(:EMPRESA AS numeric), CAST(:MODELO_DOC AS text), 1.10,
                                               CAST(:AMBIENTE AS text)) <= LOCALTIMESTAMP(0) AS NT_INTERMEDIADOR) F
 WHERE C.ID_CUPOM = :P_ID_CUPOM)"));

    // One row grouped by coupon and regime. The coupon's items carry no
    // import tax: VII_W11 is "0.00".
    Q_TagsNFCe_Soma_Totais = ConsultaNFCe(this, QStringLiteral("Q_TagsNFCe_Soma_Totais"), QStringLiteral(R"(SELECT /*PRG# 4*/ CASE WHEN sum(CI.ICMS_BASE) = 0 OR (E.REGIME_TRIBUTARIO = 1 AND CAST(:PEXISTECST900 AS numeric) = 0) THEN '0.00'
            ELSE KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(sum(CASE WHEN CI.ICMS_CST IN ('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900') THEN CI.ICMS_BASE END), 0), 2) END AS VBC_W03,
       CASE WHEN sum(CI.ICMS_BASE) = 0 OR (E.REGIME_TRIBUTARIO = 1 AND CAST(:PEXISTECST900 AS numeric) = 0) THEN '0.00'
            ELSE KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(sum(CASE WHEN CI.ICMS_CST IN ('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900') THEN CI.ICMS_VALOR END), 0), 2) END AS VICMS_W04,
       KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(sum(CI.ICMS_BASE_ST), 0), 2) AS VBCST_W05,
       KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(sum(CI.ICMS_VALOR_ST), 0), 2) AS VST_W06,
       CASE WHEN CAST(:PVERSAO_XML_NFE AS text) <> '3.10' THEN '0.00' END AS VFCPST_W06A,
       CASE WHEN CAST(:PVERSAO_XML_NFE AS text) <> '3.10' THEN '0.00' END AS VFCPSTRET_W06B,
       KALDO_PDV.FORMAT_VALOR_NFCE(sum(CI.VALOR_BRUTO), 2) AS VPROD_W07,
       '0.00' AS VII_W11,
       KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(sum(CI.IPI_VALOR), 0), 2) AS VIPI_W12,
       CASE WHEN CAST(:PVERSAO_XML_NFE AS text) <> '3.10' THEN '0.00' END AS VIPIDEVOL_W12A,
       KALDO_PDV.FORMAT_VALOR_NFCE(sum(CI.PIS_VALOR), 2) AS VPIS_W13,
       KALDO_PDV.FORMAT_VALOR_NFCE(sum(CI.COFINS_VALOR), 2) AS VCOFINS_W14,
       KALDO_PDV.FORMAT_VALOR_NFCE(sum(CI.VALOR_ACRESCIMO), 2) AS VOUTRO_W15,
       KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(sum(CI.VALOR_DESCONTO + CI.VALOR_DESCONTO_VENDA), 0), 2) AS VDESC_W10,
       KALDO_PDV.FORMAT_VALOR_NFCE(sum(CI.VALOR_BRUTO) - sum(CI.VALOR_DESCONTO + CI.VALOR_DESCONTO_VENDA)
                                   + COALESCE(sum(CI.ICMS_VALOR_ST), 0) + sum(CI.VALOR_ACRESCIMO) + COALESCE(sum(CI.IPI_VALOR), 0), 2) AS VNF_W16,
       KALDO_PDV.FORMAT_VALOR_NFCE(sum(CASE WHEN CI.VALOR_IMPOSTO_APROXIMADO > 0 THEN CI.VALOR_IMPOSTO_APROXIMADO ELSE CI.VALOR_TOTAL_TRIBUTOS END), 2) AS "vTotTrib_W16a",
       KALDO_PDV.FORMAT_VALOR_NFCE(sum(CI.VALOR_DESONERACAO_BENEFICIO), 2) AS "vICMSDeson_W04a",
       CASE WHEN CAST(:PVERSAO_XML_NFE AS text) <> '3.10' THEN '0.00' END AS VFCP_W04H,
       '0.00' AS VFRETE_W08,
       '0.00' AS VSEG_W09,
       9 AS MODFRETE_X02,
       C.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KALDO_PDV.CUPOM_ITEM CI ON CI.ID_CUPOM = C.ID_CUPOM
 WHERE C.ID_CUPOM = :P_ID_CUPOM
 GROUP BY C.ID_CUPOM, E.REGIME_TRIBUTARIO)"));

    // Items in their order. ICMS_CST holds the origin digit and the CST (normal
    // regime) or the CSOSN (Simples Nacional). The old layout is a version
    // beginning with 3, of the coupon's own kind.
    Q_TagsNFCeItem = ConsultaNFCe(this, QStringLiteral("Q_TagsNFCeItem"), QStringLiteral(R"(SELECT /*PRG# 5*/ row_number() OVER (ORDER BY CI.SEQUENCIA, CI.ID_CUPOM_ITEM) AS NITEM_H02,
       CASE WHEN V.ANTIGO THEN ' ' ELSE P.CODIGO_BARRA END AS CEAN_I03,
       COALESCE(P.CODIGO_PRODUTO, CAST(P.SEQUENCIAL_PRODUTO AS text)) AS CPROD_I02,
       CASE WHEN PR.IDENTIFICACAO_AMBIENTE_NFCE = 2 AND row_number() OVER (ORDER BY CI.SEQUENCIA, CI.ID_CUPOM_ITEM) = 1
            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE P.DESCRICAO END AS XPROD_I04,
       CASE WHEN CF.CODIGO_NCM = '99' THEN '99' ELSE lpad(replace(CF.CODIGO_NCM, '.', ''), 8, '0') END AS NCM_I05,
       lpad(KALDO_PDV.SO_NUMERO(CI.CEST), 7, '0') AS "CEST_I05c",
       CASE WHEN CI.CEST IS NOT NULL THEN 'S' END AS "indEscala_I05d",
       CAST(NULL AS text) AS "CNPJFab_I05e",
       CASE WHEN NOT V.ANTIGO THEN CI.CODIGO_BENEFICIO_ICMS END AS "cBenef_I05f",
       CAST(NULL AS text) AS EXTIPI_I06,
       CI.CFOP AS CFOP_I08,
       CI.UNIDADE AS UCOM_I09,
       KALDO_PDV.FORMAT_VALOR_NFCE(CI.QUANTIDADE, 4) AS QCOM_I10,
       KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_UNITARIO, 4) AS VUNCOM_I10A,
       KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_BRUTO, 2) AS VPROD_I11,
       CASE WHEN NOT V.ANTIGO THEN P.CODIGO_BARRA END AS "cEANTrib_I12",
       CI.UNIDADE AS UTRIB_I13,
       KALDO_PDV.FORMAT_VALOR_NFCE(CI.QUANTIDADE, 4) AS QTRIB_I14,
       KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_UNITARIO, 4) AS VUNTRIB_I14A,
       CI.ICMS_ORIGEM AS ORIG_N11,
       CASE WHEN NOT V.CSOSN AND substr(CI.ICMS_CST, 2, 2) IN ('00','10','20','30','40','41','50','51','60','70','90')
            THEN substr(CI.ICMS_CST, 2, 2) END AS CST_N12,
       CASE WHEN V.TRIBUTADO THEN '3' END AS MODBC_N13,
       CASE WHEN V.TRIBUTADO THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_BASE, 2) END AS VBC_N15,
       CASE WHEN V.TRIBUTADO THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_ALIQUOTA, 2) END AS PICMS_N16,
       CASE WHEN V.TRIBUTADO THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_VALOR, 2) END AS VICMS_N17,
       CASE WHEN V.ST_RETIDO AND CI.ICMS_ALIQUOTA_ST_CONSUMIDOR IS NOT NULL
            THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_ALIQUOTA_ST_CONSUMIDOR, 2) END AS "pST_N26a",
       CASE WHEN V.ST_RETIDO AND CI.ICMS_ALIQUOTA_ST_CONSUMIDOR IS NOT NULL
            THEN KALDO_PDV.FORMAT_VALOR_NFCE(0, 2) END AS "vICMSSubstituto_N26b",
       CASE WHEN NOT V.ANTIGO AND CI.VALOR_DESONERACAO_BENEFICIO > 0
                 AND CI.ICMS_CST IN ('020','030','040','041','050','070','090','120','130','140','141','150','170','190','220','230','240','241','250','270','290')
            THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_DESONERACAO_BENEFICIO, 2) END AS "vICMSDeson_N28a",
       CASE WHEN CI.VALOR_DESONERACAO_BENEFICIO > 0 THEN CI.MOTIVO_DESONERACAO END AS MOTDESICMS_N28,
       CASE WHEN V.ST THEN CAST(CI.ICMS_MODALIDADE_ST AS integer) END AS MODBCST_N18,
       CASE WHEN CI.ICMS_CST IN ('201','202') AND COALESCE(CI.ICMS_MVA_ST, 0) <> 0
            THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_MVA_ST, 2) END AS PMVAST_N19,
       CASE WHEN V.ST THEN KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(CI.ICMS_BASE_ST, 0), 2) END AS VBCST_N21,
       CASE WHEN V.ST THEN KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(CI.ICMS_ALIQUOTA_ST, 0), 2) END AS PICMSST_N22,
       CASE WHEN V.ST THEN KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(CI.ICMS_VALOR_ST, 0), 2) END AS VICMSST_N23,
       CASE WHEN CI.ICMS_REDUCAO <> 0 THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_REDUCAO, 2) END AS PREDBC_N14,
       CASE WHEN V.CSOSN THEN CI.ICMS_CST END AS CSOSN_N12A,
       CASE WHEN CI.ICMS_CST IN ('101','201','900') AND COALESCE(CI.ICMS_ALIQUOTA_CREDITO_SN, 0) <> 0
            THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_ALIQUOTA_CREDITO_SN, 2) END AS PCREDSN_N29,
       CASE WHEN CI.ICMS_CST IN ('101','201','900') AND COALESCE(CI.ICMS_VALOR_CREDITO_SN, 0) <> 0
            THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.ICMS_VALOR_CREDITO_SN, 2) END AS VCREDICMSSN_N30,
       CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN '999' END AS CENQ_O06,
       CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN '53' END AS CST_O09,
       CI.PIS_CST AS CST_Q06,
       CASE WHEN V.PIS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.PIS_BASE, 2) END AS VBC_Q07,
       CASE WHEN V.PIS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.PIS_ALIQUOTA, 2) END AS PPIS_Q08,
       CASE WHEN V.PIS_BASE OR CI.PIS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.PIS_VALOR, 2) END AS VPIS_Q09,
       CASE WHEN CI.PIS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.QUANTIDADE, 4) END AS QBCPROD_Q10,
       CASE WHEN CI.PIS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.PIS_ALIQUOTA, 4) END AS VALIQPROD_Q11,
       CI.COFINS_CST AS CST_S06,
       CASE WHEN V.COFINS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.COFINS_BASE, 2) END AS VBC_S07,
       CASE WHEN V.COFINS_BASE THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.COFINS_ALIQUOTA, 2) END AS PCOFINS_S08,
       CASE WHEN V.COFINS_BASE OR CI.COFINS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.COFINS_VALOR, 2) END AS VCOFINS_S11,
       CASE WHEN CI.COFINS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.QUANTIDADE, 4) END AS QBCPROD_S09,
       CASE WHEN CI.COFINS_CST = '03' THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.COFINS_ALIQUOTA, 4) END AS VALIQPROD_S10,
       CASE WHEN CI.VALOR_DESCONTO + CI.VALOR_DESCONTO_VENDA <> 0 THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_DESCONTO + CI.VALOR_DESCONTO_VENDA, 2) END AS VDESC_I17,
       CASE WHEN CI.VALOR_ACRESCIMO <> 0 THEN KALDO_PDV.FORMAT_VALOR_NFCE(CI.VALOR_ACRESCIMO, 2) END AS VOUTRO_I17A,
       1 AS INDTOT_I17B,
       KALDO_PDV.FORMAT_VALOR_NFCE(CASE WHEN CI.VALOR_IMPOSTO_APROXIMADO > 0 THEN CI.VALOR_IMPOSTO_APROXIMADO ELSE CI.VALOR_TOTAL_TRIBUTOS END, 2) AS "vTotTrib_M02",
       CI.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.CUPOM_ITEM CI ON CI.ID_CUPOM = C.ID_CUPOM
  JOIN KALDO_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KALDO_PDV.PARAMETROS PR ON PR.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
 /* The Simples Nacional codes; every other code is the origin digit and a CST. */
 CROSS JOIN LATERAL (SELECT CI.ICMS_CST IN ('101','102','201','202','500','900') AS CSOSN) V0
 CROSS JOIN LATERAL (
       SELECT (CASE WHEN C.TIPO_NOTA = 'NFE' THEN PR.VERSAO_XML ELSE PR.VERSAO_XML_NFCE END) LIKE '3%' AS ANTIGO,
              CI.ICMS_CST IN ('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900') AS TRIBUTADO,
              V0.CSOSN,
              /* ST of its own: CST 10, 30, 70, 90 (any origin) or CSOSN 201, 202, 900. */
              (NOT V0.CSOSN AND substr(CI.ICMS_CST, 2, 2) IN ('10','30','70','90')) OR CI.ICMS_CST IN ('201','202','900') AS ST,
              /* ST retained before: CST 60 or CSOSN 500. */
              (NOT V0.CSOSN AND substr(CI.ICMS_CST, 2, 2) = '60') OR CI.ICMS_CST = '500' AS ST_RETIDO,
              (CI.PIS_CST IN ('01', '02') OR CI.PIS_CST NOT IN ('01','02','03','04','06','07','08','09')) AS PIS_BASE,
              (CI.COFINS_CST IN ('01', '02') OR CI.COFINS_CST NOT IN ('01','02','03','04','06','07','08','09')) AS COFINS_BASE) V
 WHERE CI.ID_CUPOM = :P_ID_CUPOM
   /* the document's model, environment and company, bound by the caller: no item tag depends on them here */
   AND CAST(:MODELO_DOC AS text) IS NOT DISTINCT FROM CAST(:MODELO_DOC AS text)
   AND CAST(:AMBIENTE AS text) IS NOT DISTINCT FROM CAST(:AMBIENTE AS text)
   AND CAST(:EMPRESA AS numeric) IS NOT DISTINCT FROM CAST(:EMPRESA AS numeric)
 ORDER BY CI.SEQUENCIA, CI.ID_CUPOM_ITEM)"));

    // Card receipts (a TEF sale not cancelled) first, then those typed by hand.
    const QString bandeira = CasoBandeira(QStringLiteral("upper(COALESCE(OP.DESCRICAO, CR.ADMINISTRADORA))"));
    // The CASE built above takes the place of %1; the % in '3%' is untouched because no digit
    // follows it. A receipt counts as card when its origin is 'T' and it has a CRT operation and
    // no CNC; a cancelled one is neither card nor manual and drops out. The operator is one row at
    // most: first the one with the receipt's own id, then one of the same network and
    // administrator, then any of that network, so the join cannot double a payment.
    Q_ParteNFCe = ConsultaNFCe(this, QStringLiteral("Q_ParteNFCe"), QStringLiteral(R"(SELECT /*PRG# 6*/ FP.CODIGO_FORMA_PGTO_SEFAZ AS "tPag_YA02",
       CASE WHEN V.NT_120 AND FP.CODIGO_FORMA_PGTO_SEFAZ = '99' THEN COALESCE(C.DESC_MEIO_PAGAMENTO_SEFAZ, FP.DESC_MEIO_PAGAMENTO_SEFAZ) END AS "xPag_YA02a",
       KALDO_PDV.FORMAT_VALOR_NFCE(CASE WHEN CAST(:PVERSAO_XML AS text) LIKE '3%' THEN CR.VALOR
                                        ELSE CR.VALOR + CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN COALESCE(C.VALOR_TROCO, 0) ELSE 0 END END, 2) AS "vPag_YA03",
       CASE WHEN V.CARTAO THEN 1 WHEN FP.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN 2 END AS "tpIntegra_YA04a",
       CASE WHEN V.NT_110 AND CAST(:ENVIOU_B25C AS text) = '1' THEN CAST(:CNPJ_INTERMED AS text)
            WHEN V.CARTAO THEN KALDO_PDV.SO_NUMERO(OP.CPF_CNPJ) END AS "CNPJ_YA05",
       CASE WHEN V.CARTAO THEN %1 END AS "tBand_YA06",
       CR.PROTOCOLO_AUTORIZACAO AS "cAut_YA07",
       CASE WHEN CAST(:PVERSAO_XML AS text) NOT LIKE '3%' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(C.VALOR_TROCO, 0), 2) END AS "vTroco_YA09",
       C.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.CUPOM_RECEBIMENTO CR ON CR.ID_CUPOM = C.ID_CUPOM
  JOIN KALDO_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO
  LEFT JOIN LATERAL (
       SELECT CO.DESCRICAO, ENT.CPF_CNPJ
         FROM KALDO_PDV.CARTAO_OPERADORA CO
         LEFT JOIN KALDO_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CO.ID_ENTIDADE
        WHERE CO.ID_CARTAO_OPERADORA = CR.ID_CARTAO_OPERADORA OR CO.REDE = CR.REDE
        ORDER BY CASE WHEN CO.ID_CARTAO_OPERADORA = CR.ID_CARTAO_OPERADORA THEN 0
                      WHEN CO.ADMINISTRADORA = CR.ADMINISTRADORA THEN 1 ELSE 2 END, CO.ID_CARTAO_OPERADORA
        LIMIT 1) OP ON TRUE
 CROSS JOIN LATERAL (
       SELECT (CR.ORIGEM = 'T'
               AND EXISTS (SELECT 1 FROM KALDO_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO = 'CRT')
               AND NOT EXISTS (SELECT 1 FROM KALDO_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO = 'CNC')) AS CARTAO,
              KALDO_PDV.DATAVIGENCIANOTATECNICA('2020.006', CAST(:EMPRESA AS numeric), CAST(:MODELO_DOC AS text), 1.10, CAST(:AMBIENTE AS text)) <= LOCALTIMESTAMP(0) AS NT_110,
              KALDO_PDV.DATAVIGENCIANOTATECNICA('2020.006', CAST(:EMPRESA AS numeric), CAST(:MODELO_DOC AS text), 1.20, CAST(:AMBIENTE AS text)) <= LOCALTIMESTAMP(0) AS NT_120) V
 WHERE C.ID_CUPOM = :P_ID_CUPOM
   AND (V.CARTAO OR CR.ORIGEM = 'M' OR CR.ORIGEM IS NULL)
 ORDER BY CASE WHEN V.CARTAO THEN 0 ELSE 1 END, CR.ID_CUPOM_RECEBIMENTO)").arg(bandeira));

    // The change as a line of its own; gerarTx2NFCe uses it only for layout 3.10.
    Q_TagsNFCeExtra = ConsultaNFCe(this, QStringLiteral("Q_TagsNFCeExtra"), QStringLiteral(R"(SELECT /*PRG# 7*/ KALDO_PDV.FORMAT_VALOR_NFCE(COALESCE(C.VALOR_TROCO, 0), 2) AS "ValorTroco", C.ID_CUPOM
  FROM KALDO_PDV.CUPOM C
 WHERE C.ID_CUPOM = :P_ID_CUPOM)"));

    // MAX without GROUP BY returns exactly one row, with null when no item has code 900, so the
    // caller tests the field for null and not the query for emptiness.
    Q_existeCST900_NFCe = ConsultaNFCe(this, QStringLiteral("Q_existeCST900_NFCe"), QStringLiteral(R"(SELECT /*PRG# 8*/ MAX(CI.ID_CUPOM) ID_CUPOM
  FROM KALDO_PDV.CUPOM_ITEM CI
 WHERE CI.ID_CUPOM = :P_ID_CUPOM
   AND CI.ICMS_CST = '900')"));
}

QString TF_eDoc::bancoNFCe() const { return BancoPDV(); }

void TF_eDoc::gerarTagsRegistroFD(QStringList& linhas, TQuery* consulta) { gerarTagsRegistro(linhas, consulta); }

// Uses a query of its own, so it can be called while the shared tag queries are open, as
// gerarItensNFCe does.
double TF_eDoc::empresaCupom(double idCupom) {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    q.SQL().SetText(QStringLiteral("SELECT CODIGO_EMPRESA FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    return q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
}

// The inner join gives no row for a coupon whose document model is not registered. The code found
// is what the technical-note function receives as the model.
QString TF_eDoc::modeloDocumentoCupom(double idCupom) {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    q.SQL().SetText(QStringLiteral(R"(SELECT M.CODIGO
  FROM KALDO_PDV.CUPOM C
  JOIN KALDO_PDV.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE C.ID_CUPOM = :ID_CUPOM)"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    return q.FieldByName(QStringLiteral("CODIGO"))->AsString();
}

QString TF_eDoc::ambienteNFCe() {
    // The label on the form serves as the stored answer; the server is asked for its status only
    // while the caption is blank.
    if (!lblAmbiente->Caption().isEmpty()) return lblAmbiente->Caption();
    return ValidarStatusNFCe(requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/status"))).Ambiente;
}

// Puts the coupon together in a fixed order: INCLUIR, header, totals, items, payments, printer,
// e-mail, SALVAR. Header lines must be there before the payments, because that step searches them
// for the intermediary mark. The text grows in a local list and reaches rNFCe at the very end, so
// an exception on the way leaves the coupon's earlier lines as they were.
void TF_eDoc::gerarTx2NFCe(TNFCe& rNFCe, TCustomRichEdit* mmFita) {
    const QString ambiente = ambienteNFCe();
    // The database function for technical notes is given the environment as its first letter.
    const QString letra = ambiente.left(1);
    QStringList linhas;
    linhas << QStringLiteral("INCLUIR");
    const double id = rNFCe.id_NFCe;
    const double empresa = empresaCupom(id);
    const QString modelo = modeloDocumentoCupom(id);
    Q_existeCST900_NFCe->Close();
    Q_existeCST900_NFCe->SetDatabaseName(bancoNFCe());
    Q_existeCST900_NFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
    Q_existeCST900_NFCe->Open();
    // Decides the ICMS totals of a company with tax regime 1: without a code 900 item their base
    // and value are written as "0.00", whatever the items hold.
    const bool existeCST900 = !Q_existeCST900_NFCe->FieldByName(QStringLiteral("ID_CUPOM"))->IsNull();
    Q_existeCST900_NFCe->Close();
    // Two layout versions are in play. The header query gets both and picks one by document kind;
    // the totals query and the 3.10 test below use the NF-e version.
    const QString versaoNFCe = Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("VERSAO_XML_NFCE"))->AsString();
    const QString versaoNFe = Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("VERSAO_XML"))->AsString();
    // Declared before the queries open, so all three close even if a later Open or a called method
    // throws. They close at the end of the method, after the extra query has been written.
    Fecha f1{Q_TagsNFCe}, f2{Q_TagsNFCe_Soma_Totais}, f3{Q_TagsNFCeExtra};
    // The same query object serves one coupon after another. Opening a query that is already open
    // does not run it again, so without this Close the previous coupon's rows would be used.
    Q_TagsNFCe->Close();
    Q_TagsNFCe->SetDatabaseName(bancoNFCe());
    // One row comes back. The nature of operation is the one with the largest gross sum over the
    // items, the lowest code winning a tie: items of 30.00 and 25.00 under one code beat a single
    // 50.00 under another. The company's phone is cut to its last 11 digits after padding, so ten
    // digits gain one leading zero.
    Q_TagsNFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
    Q_TagsNFCe->ParamByName(QStringLiteral("PVERSAO_XML")).SetAsString(versaoNFCe);
    Q_TagsNFCe->ParamByName(QStringLiteral("PVERSAO_XML_NFE")).SetAsString(versaoNFe);
    // Anything but teNFCE goes as NFE. The word is more than a label: it is the prefix of the
    // document id before the key, and it picks the layout version, the series (SERIE_NOTA or
    // SERIE_NFE) and the number (NUMERO_CUPOM or NUMERO_DOCUMENTO).
    Q_TagsNFCe->ParamByName(QStringLiteral("PTIPO_ENVIO"))
        .SetAsString(rNFCe.TipoEnvio != teNFCE ? QStringLiteral("NFE") : QStringLiteral("NFCE"));
    // Environment, company and model decide whether note 2020.006 in version 1.10 is in force.
    // Before that date the intermediary column is null and writes no line, so gerarPagamentosNFCe
    // finds none and works with "0".
    Q_TagsNFCe->ParamByName(QStringLiteral("AMBIENTE")).SetAsString(letra);
    Q_TagsNFCe->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    Q_TagsNFCe->ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
    Q_TagsNFCe->Open();
    Q_TagsNFCe_Soma_Totais->Close();
    Q_TagsNFCe_Soma_Totais->SetDatabaseName(bancoNFCe());
    // The document total is gross minus both discounts plus ST, surcharge and IPI: 100.00 - 5.00 +
    // 2.00 + 1.00 + 0.00 = 98.00. The items are joined strictly, so a coupon without items gives
    // no totals row.
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("PVERSAO_XML_NFE")).SetAsString(versaoNFe);
    // With 1 the base and value are summed over the listed codes even in regime 1; with 0 that
    // regime gets "0.00" for both. Other regimes do not depend on it.
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("PEXISTECST900")).SetAsInteger(existeCST900 ? 1 : 0);
    Q_TagsNFCe_Soma_Totais->Open();
    const bool v310 = versaoNFe == QLatin1String("3.10");
    // Layout 3.10 has no change field among the payment tags here, so the change is fetched for a
    // line of its own.
    if (v310) {
        Q_TagsNFCeExtra->Close();
        Q_TagsNFCeExtra->SetDatabaseName(bancoNFCe());
        Q_TagsNFCeExtra->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id);
        Q_TagsNFCeExtra->Open();
    }
    gerarTagsRegistroFD(linhas, Q_TagsNFCe);
    gerarTagsRegistroFD(linhas, Q_TagsNFCe_Soma_Totais);
    // Items follow header and totals; each one is a closed block inside the document.
    gerarItensNFCe(linhas, mmFita, id);
    // NFC-e carries payments in each layout, NF-e only in 4.00, and TeCFE not at all.
    if (rNFCe.TipoEnvio == teNFCE || (versaoNFe == QLatin1String("4.00") && rNFCe.TipoEnvio == TeNFE))
        gerarPagamentosNFCe(linhas, id);
    const QString impressora = Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("NFCE_IMPRESSORA"))->AsString();
    // The printer line is written for an NFC-e alone, and only when the terminal prints in form
    // 'E' and has a printer name.
    if (Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("FORMA_IMPRESSAO"))->AsString() == QLatin1String("E") &&
        rNFCe.TipoEnvio == teNFCE && !impressora.isEmpty())
        linhas << LinhaTx2(QStringLiteral("Impressora"), impressora);
    adicionarEmailNFCe(linhas, mmFita, rNFCe.TipoEnvio != teNFCE, id);
    linhas << QStringLiteral("SALVAR");
    // The change line stands after SALVAR, outside the document block. In layouts that do not
    // begin with 3 the change travels as vTroco_YA09 in the payment part instead.
    if (v310) gerarTagsRegistroFD(linhas, Q_TagsNFCeExtra);
    rNFCe.NFCe = linhas;
}

// Writes one INCLUIRITEM to SALVARITEM block per item. The number in nItem comes from row_number
// over the same order as the query's own ORDER BY, so it always agrees with the position of the
// block. A coupon without items adds no line.
void TF_eDoc::gerarItensNFCe(QStringList& linhas, TCustomRichEdit*, double id_cupom) {
    Fecha f{Q_TagsNFCeItem};
    Q_TagsNFCeItem->Close();
    Q_TagsNFCeItem->SetDatabaseName(bancoNFCe());
    const QString caption = lblAmbiente->Caption();
    // The SQL names these three parameters, so they must have a value, but it compares each with
    // itself. IS NOT DISTINCT FROM holds even for null, so they filter no item, and the "P" used
    // for a blank caption has no effect on the rows.
    Q_TagsNFCeItem->ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modeloDocumentoCupom(id_cupom));
    Q_TagsNFCeItem->ParamByName(QStringLiteral("AMBIENTE")).SetAsString(caption.isEmpty() ? QStringLiteral("P") : caption.left(1));
    Q_TagsNFCeItem->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresaCupom(id_cupom));
    Q_TagsNFCeItem->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_cupom);
    // The item's ICMS code decides which tags appear. '060' gives CST 60 and counts as ST retained
    // before; '110' is origin 1 with CST 10, so it writes both its own ICMS and the ST tags; '102'
    // is written as CSOSN and gives no CST. A null column writes no line, which is how the tags of
    // the other cases stay out.
    Q_TagsNFCeItem->Open();
    for (Q_TagsNFCeItem->First(); !Q_TagsNFCeItem->Eof(); Q_TagsNFCeItem->Next()) {
        linhas << QStringLiteral("INCLUIRITEM");
        // PIS and COFINS follow the same pattern: '01' writes base, rate and value, '03' writes
        // quantity and a rate with four decimals, '06' just its code, and a code outside the list,
        // such as '49', is treated like '01'. In environment 2 the first item carries the fixed
        // homologation text as its description. A layout beginning with 3 leaves out the benefit
        // code and the taxable bar code.
        gerarTagsRegistroFD(linhas, Q_TagsNFCeItem);
        linhas << QStringLiteral("SALVARITEM");
    }
}

// Adds the payment parts and, when an intermediary applies, its part. It expects the header lines
// to be in `linhas` already and may remove one of them, so it cannot be called on an empty list
// with the same result.
void TF_eDoc::gerarPagamentosNFCe(QStringList& linhas, double id_cupom) {
    QString flag = QStringLiteral("0");
    int linhaIntermed = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        const qsizetype p = linhas[i].indexOf(u'=');
        // The comparison ignores case because the header's alias ends in a small "b25c" while the
        // name here has a capital B.
        if (p > 0 && linhas[i].left(p).compare(QLatin1String("indIntermed_B25c"), Qt::CaseInsensitive) == 0) {
            linhaIntermed = i;
            // The index is kept for "0" as well as for "1": the line may have to go even when it
            // says that there is no intermediary.
            flag = linhas[i].mid(p + 1).trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
    }
    const double categoria = retornaCategoriaCupom(id_cupom);
    QString ambiente = ambienteNFCe();
    // The same environment is used for the date query and the message below, so a blank answer is
    // replaced by "P" before both.
    if (ambiente.isEmpty()) ambiente = QStringLiteral("P");
    const QString letra = ambiente.left(1);
    const double empresa = empresaCupom(id_cupom);
    const QString modelo = modeloDocumentoCupom(id_cupom);
    const TDateTime vigencia = consultarVigenciaNotaTecnicaNFCe(QStringLiteral("2020.006"), modelo, empresa, 1, letra);
    // The note counts as in force only if its date lies after 1 January 2021 and the database
    // server's clock has reached it; a zero date fails the first test. With a date of 05/04/2021
    // and a server still on 04/04 the intermediary line is taken out again.
    if (!(vigencia > EncodeDate(2021, 1, 1) && DataHoraServidor() >= vigencia)) {
        if (linhaIntermed >= 0) linhas.removeAt(linhaIntermed);
        // The flag has to fall with the line, since the payment query and the YB part below both
        // go by it.
        flag = QStringLiteral("0");
    }
    // Needed for the Abort() further down, which leaves while this query is open.
    Fecha f{Q_ParteNFCe};
    Q_ParteNFCe->Close();
    Q_ParteNFCe->SetDatabaseName(bancoNFCe());
    Q_ParteNFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_cupom);
    // The version decides how change is shown. For a cash receipt of 80.00 with change of 20.00, a
    // version beginning with 3 writes vPag 80.00 and no change; any other writes vPag 100.00 and
    // vTroco 20.00.
    Q_ParteNFCe->ParamByName(QStringLiteral("PVERSAO_XML"))
        .SetAsString(Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("VERSAO_XML_NFCE"))->AsString());
    // With "1", and version 1.10 of the note in force, the CNPJ of every payment row is the
    // intermediary's, cash included. Otherwise only card rows have one, that of the card operator.
    Q_ParteNFCe->ParamByName(QStringLiteral("ENVIOU_B25C")).SetAsString(flag);
    Q_ParteNFCe->ParamByName(QStringLiteral("CNPJ_INTERMED")).SetAsString(retornaCNPJIntermediadorCupom(categoria));
    Q_ParteNFCe->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    Q_ParteNFCe->ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
    Q_ParteNFCe->ParamByName(QStringLiteral("AMBIENTE")).SetAsString(letra);
    Q_ParteNFCe->Open();
    if (!Q_ParteNFCe->IsEmpty()) {
        const int codigo = Q_ParteNFCe->FieldByName(QStringLiteral("tPag_YA02"))->AsString().toInt();
        // Codes 16 to 19 are refused while the local clock is before the note's date: code 17
        // today with a date of tomorrow stops here. A text that is not a number converts to 0 and
        // passes.
        if (codigo >= 16 && codigo <= 19 && Now() < vigencia) {
            // A date at midnight is shown without its time.
            const QString data = TimeOf(vigencia) == 0 ? DateToStr(vigencia) : DateTimeToStr(vigencia);
            exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ") +
                          data + QStringLiteral(" para o ambiente de ") + ambiente + QStringLiteral("."),
                      clRed);
            // Raises EAbort, which shows no message of its own; the log line above is what the
            // user sees. gerarTx2NFCe is left before it assigns the lines, so no half-built text
            // is kept.
            Abort();
        }
    }
    // Closed first so that the new values take effect, also when an earlier run ended in an
    // exception before the Close at the end of the method.
    Q_Parte_YB->Close();
    Q_Parte_YB->ParamByName(QStringLiteral("ENVIOU_B25C")).SetAsString(flag);
    Q_Parte_YB->ParamByName(QStringLiteral("CNPJ_INTERMED")).SetAsString(retornaCNPJIntermediadorCupom(categoria));
    Q_Parte_YB->ParamByName(QStringLiteral("ID_PERFIL")).SetAsString(retornaPerfilIntermediadorCupom(categoria));
    Q_Parte_YB->Open();
    for (Q_ParteNFCe->First(); !Q_ParteNFCe->Eof(); Q_ParteNFCe->Next()) {
        // Each receipt is a YA part of its own, cards first and then the manual ones, in the order
        // of the query.
        linhas << QStringLiteral("INCLUIRPARTE=YA");
        gerarTagsRegistroFD(linhas, Q_ParteNFCe);
        linhas << QStringLiteral("SALVARPARTE=YA");
    }
    // Both conditions are needed: the flag says the header carries the intermediary mark, and the
    // row supplies the data. If either is missing, no empty YB part is written.
    if (flag == QLatin1String("1") && !Q_Parte_YB->IsEmpty()) {
        linhas << QStringLiteral("INCLUIRPARTE=YB");
        gerarTagsRegistro(linhas, Q_Parte_YB);
        linhas << QStringLiteral("SALVARPARTE=YB");
    }
    Q_Parte_YB->Close();
}

// Adds the lines that make the server mail the document. The address comes from the coupon, not
// from the customer's record.
void TF_eDoc::adicionarEmailNFCe(QStringList& linhas, TCustomRichEdit*, bool NFe, double id_cupom) {
    TQuery q;
    q.SetDatabaseName(bancoNFCe());
    q.SQL().SetText(QStringLiteral("SELECT EMAIL FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(id_cupom);
    q.Open();
    const QString email = q.FieldByName(QStringLiteral("EMAIL"))->AsString();
    // The trim serves the test only: an address of blanks adds no mail line at all, while a real
    // one is written as stored.
    if (email.trimmed().isEmpty()) return;
    linhas << LinhaTx2(QStringLiteral("EmailDestinatario"), email);
    // The kind changes only the wording of subject and text; the PDF is attached for both.
    if (NFe) {
        linhas << QStringLiteral("Assunto= Você recebeu uma NF-e!") << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e");
    } else {
        linhas << QStringLiteral("Assunto= Você recebeu uma NFC-e!")
               << QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e");
    }
    linhas << QStringLiteral("AnexaPDF=1");
}

} // namespace kaldo
