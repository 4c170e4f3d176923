// The tx2 text of one MDF-e: the manifest's header, then its fourteen groups
// (the documents nested under their unloading town, the endorsements under
// their insurance), the technical notes that switch tags on, and where the
// finished text is kept.
#include "edoc/U_eDoc.h"
#include "edoc/mdfe/U_eDoc_MDFeEmpresa.h"
#include "edoc/nfe/U_eDoc_NFeComum.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

#include <functional>

namespace kaldo {

using namespace vcl;

namespace {

using nfe::Fecha;

// One vehicle's columns of the trailer query (vehicles 2 to 4).
QStringList Reboque(int n) {
    // Each slot of the view has its own column prefix: n = 2 gives V.VEICULO2_, so %1PLACA below
    // becomes V.VEICULO2_PLACA. The trailing underscore also ends the %1 marker.
    const QString v = QStringLiteral("V.VEICULO%1_").arg(n);
    // True only when the vehicle is flagged as belonging to someone else. COALESCE turns a null
    // flag into 0, so an unfilled flag counts as the manifest's own vehicle and the owner columns
    // stay null.
    const QString outro = QStringLiteral("COALESCE(%1OUTRO_PROPRIETARIO, 0) <> 0").arg(v);
    // The three calls are joined by UNION ALL, which matches columns by position, so a column
    // added or moved here must also follow in the outer select of Q_TagsMDFeReboque. CPF and CNPJ
    // exclude each other through the owner type. ORDEM is the literal slot number, kept only for
    // sorting, and a slot with a null CODIGO yields no row.
    return {
        QStringLiteral("SELECT %1CODIGO \"cInt_rodo_16\", %1PLACA \"placa_rodo_17\", CAST(%1TARA AS text) \"tara_rodo_18\",").arg(v),
        QStringLiteral("       CAST(%1CAPACIDADE_KG AS text) \"capKG_rodo_19\", CAST(%1CAPACIDADE_M3 AS text) \"capM3_rodo_20\",").arg(v),
        QStringLiteral("       CASE WHEN %2 AND %1PROPRIETARIO_TIPO = 'F' THEN %1PROPRIETARIO_CPF_CNPJ END \"CPF_rodo_37\",").arg(v, outro),
        QStringLiteral("       CASE WHEN %2 AND %1PROPRIETARIO_TIPO = 'J' THEN %1PROPRIETARIO_CPF_CNPJ END \"CNPJ_rodo_38\",").arg(v, outro),
        QStringLiteral("       CASE WHEN %2 THEN lpad(%1PROPRIETARIO_RNTRC, 8, '0') END \"RNTRC_rodo_22\",").arg(v, outro),
        QStringLiteral("       CASE WHEN %2 THEN %1PROPRIETARIO_NOME END \"xNome_rodo_39\",").arg(v, outro),
        QStringLiteral("       CASE WHEN %2 THEN %1PROPRIETARIO_IE END \"IE_rodo_40\",").arg(v, outro),
        QStringLiteral("       CASE WHEN %2 THEN %1PROPRIETARIO_UF END \"UF_rodo_41\",").arg(v, outro),
        QStringLiteral("       CASE WHEN %1 THEN '2' END \"tpProp_42\",").arg(outro),
        QStringLiteral("       %1TIPO_CARROCERIA \"tpCar_rodo_43\", %1UF \"UF_rodo_44\", %2 ORDEM, V.ID_MDFE").arg(v).arg(n),
        QStringLiteral("  FROM KALDO_FIS.V_MDFE V"),
        QStringLiteral(" WHERE V.ID_MDFE = :ID_MDFE AND %1CODIGO IS NOT NULL").arg(v)};
}

// The documents of one model of the manifest's unloading town.
QStringList DocumentosDaCidade(const QString& colunas, const QString& juncao, int modelo) {
    // The column list may use D (the document), C (its unloading town) and any alias that the
    // extra join brings in; a null join leaves a blank line, which SQL ignores. Besides ID_MDFE
    // the result expects CODIGO_MUNICIPIO_IBGE, which gerarTx2MDFe binds again for each town. Rows
    // keep the order of their key.
    return {QStringLiteral("SELECT ") + colunas + QStringLiteral(", D.ID_MDFE"),
            QStringLiteral("  FROM KALDO_FIS.MDFE_DOCUMENTO D"),
            QStringLiteral("  JOIN KALDO_FIN.CIDADE C ON C.CODIGO_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID"),
            juncao,
            QStringLiteral(" WHERE D.ID_MDFE = :ID_MDFE"),
            QStringLiteral("   AND D.MODELO_TIPO = %1").arg(modelo),
            QStringLiteral("   AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE"),
            QStringLiteral(" ORDER BY D.ID_MDFE_DOCUMENTO")};
}

} // namespace

// Must run before any of the generating methods, which use these query members directly.
// Parameters are bound by name, and some aliases are read back by name too: id_3 for the access
// key, cMunDescarga_46 for the nested documents and ID_MDFE_SEGURO for the endorsements. Renaming
// one of these means changing its reader as well.
void TF_eDoc::montarQueriesMDFe() {
    // The join to PARAMETROS is an inner one, so a company without a parameter row gets no header
    // and gerarTx2MDFe stops with the access key error; a missing fiscal classification only
    // leaves NCM_203 null. Totals that are zero or null come out null. The weight gets 0.0001
    // added, so 1500 prints as 1500.0001 and zero as 0.0001, never as 0.0000. The emission time
    // takes its UTC offset from the database session's current time.
    Q_TagsMDFe = Consulta(this, QStringLiteral("Q_TagsMDFe"), {
        QStringLiteral("SELECT '3.00' \"versao_2\", concat('MDFe', V.CHAVE_ACESSO) \"id_3\","),
        QStringLiteral("       lpad(V.EMITENTE_UF_CODIGO_IBGE, 2, '0') \"cUF_5\", V.TIPO_AMBIENTE \"tpAmb_6\", V.TIPO_EMITENTE \"tpEmit_7\","),
        QStringLiteral("       CASE V.TIPO_TRANSPORTADOR WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2' WHEN 'CTC' THEN '3' END \"tpTransp_20\","),
        QStringLiteral("       lpad(V.MODELO_CODIGO_DOCUMENTO, 2, '0') \"mod_8\", V.SERIE \"serie_9\", V.NUMERO_MDFE \"nMDF_10\","),
        QStringLiteral("       lpad(CAST(V.ID_MDFE AS text), 8, '0') \"cMDF_11\", V.CHAVE_ACESSO_DIGITO \"cDV_12\", V.MODAL \"modal_13\","),
        QStringLiteral("       concat(replace(to_char(V.DATA_EMISSAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T'), to_char(CURRENT_TIMESTAMP, 'TZH:TZM')) \"dhEmi_14\","),
        QStringLiteral("       V.FORMA_EMISSAO \"tpEmis_15\", V.PROCESSO_EMISSAO \"procEmi_16\", 'KALDO' \"verProc_17\","),
        QStringLiteral("       V.UF_INICIO \"UFIni_18\", V.UF_FIM \"UFFim_19\","),
        QStringLiteral("       V.EMITENTE_CNPJ \"CNPJ_26\", V.EMITENTE_IE \"IE_27\", V.EMITENTE_RAZAO_SOCIAL \"xNome_28\", V.EMITENTE_NOME_FANTASIA \"xFant_29\","),
        QStringLiteral("       V.EMITENTE_LOGRADOURO \"xLgr_31\", V.EMITENTE_NUMERO \"nro_32\", V.EMITENTE_COMPLEMENTO \"xCpl_33\", V.EMITENTE_BAIRRO \"xBairro_34\","),
        QStringLiteral("       lpad(V.EMITENTE_MUNICIPIO_CODIGO, 7, '0') \"cMun_35\", V.EMITENTE_MUNICIPIO_DESCRICAO \"xMun_36\","),
        QStringLiteral("       KALDO.SO_NUMERO(V.EMITENTE_CEP) \"CEP_37\", V.EMITENTE_UF \"UF_38\", V.EMITENTE_FONE \"fone_39\", V.EMITENTE_EMAIL \"email_40\","),
        QStringLiteral("       V.PROCESSO_EMISSAO_VERSAO \"versaoModal_42\","),
        QStringLiteral("       CASE WHEN V.TOTAL_QUANTIDADE_CTE <> 0 THEN replace(CAST(V.TOTAL_QUANTIDADE_CTE AS text), ',', '.') END \"qCTe_69\","),
        QStringLiteral("       CASE WHEN V.TOTAL_QUANTIDADE_CT <> 0 THEN replace(CAST(V.TOTAL_QUANTIDADE_CT AS text), ',', '.') END \"qCT_70\","),
        QStringLiteral("       CASE WHEN V.TOTAL_QUANTIDADE_NFE <> 0 THEN replace(CAST(V.TOTAL_QUANTIDADE_NFE AS text), ',', '.') END \"qNFe_71\","),
        QStringLiteral("       CASE WHEN V.TOTAL_QUANTIDADE_NF <> 0 THEN replace(CAST(V.TOTAL_QUANTIDADE_NF AS text), ',', '.') END \"qNF_72\","),
        QStringLiteral("       to_char(V.TOTAL_VALOR_MERCADORIA_TRANSP, 'fm999999990.00') \"vCarga_73\", V.UNIDADE_MEDIDA \"cUnid_74\","),
        QStringLiteral("       trim(to_char(V.TOTAL_PESO_BRUTO_CARGA + 0.0001, '999999990.0000')) \"qCarga_75\","),
        QStringLiteral("       V.INFORMACAO_ADICIONAL_FISCO \"infAdFisco_79\", V.INFORMACAO_COMPLEMENTAR \"infCpl_80\","),
        QStringLiteral("       lpad(V.TIPO_CARGA, 2, '0') \"tpCarga_200\", V.PRODUTO_PREDOMINANTE \"xProd_201\", V.CODIGO_EAN \"cEAN_202\","),
        QStringLiteral("       KALDO.SO_NUMERO(C.CODIGO_NCM) \"NCM_203\","),
        QStringLiteral("       KALDO.SO_NUMERO(V.CEP_CARREGAMENTO) \"CEP_204\", KALDO.SO_NUMERO(V.CEP_DESCARREGAMENTO) \"CEP_207\","),
        QStringLiteral("       P.CNPJ_RESP_TECNICO \"CNPJ_179\", P.NOME_RESP_TECNICO \"XCONTATO_180\", P.EMAIL_RESP_TECNICO \"EMAIL_181\","),
        QStringLiteral("       P.FONE_RESP_TECNICO \"FONE_182\","),
        QStringLiteral("       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN P.ID_CSRT_RESP_TECNICO END \"idCSRT_183\","),
        QStringLiteral("       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN CAST(:hashCSRT AS varchar) END \"hashCSRT_184\","),
        QStringLiteral("       V.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.V_MDFE V"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = V.ID_CLASSIFICACAO_FISCAL"),
        QStringLiteral("  JOIN KALDO_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE V.ID_MDFE = :ID_MDFE")});
    // DISTINCT folds several loading rows of the same town into one group. With DISTINCT the sort
    // can only use selected columns, which is why it goes by code and name and not by the row key.
    Q_TagsMDFeMunicipioCarregamento = Consulta(this, QStringLiteral("Q_TagsMDFeMunicipioCarregamento"), {
        QStringLiteral("SELECT DISTINCT lpad(C.CODIGO_MUNICIPIO_IBGE, 7, '0') \"cMunCarrega_21\","),
        QStringLiteral("       substr(C.DESCRICAO, 1, 60) \"xMunCarrega_22\", L.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_LOCAL_CARREGAMENTO L"),
        QStringLiteral("  JOIN KALDO_FIN.CIDADE C ON C.CODIGO_CIDADE = L.CODIGO_CIDADE"),
        QStringLiteral(" WHERE L.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY 1, 2")});
    // Sorted by row key, so the states appear in the order they were stored and not
    // alphabetically.
    Q_TagsMDFePercurso = Consulta(this, QStringLiteral("Q_TagsMDFePercurso"), {
        QStringLiteral("SELECT P.UF \"UFPer_24\", P.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_UF_PERCURSO P"),
        QStringLiteral(" WHERE P.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY P.ID_MDFE_UF_PERCURSO")});
    // One row per town, however many documents are unloaded there. The code is selected without
    // padding, unlike the loading town's, because gerarTx2MDFe feeds it back as the filter of the
    // four document queries, where it has to equal the column. A document whose town has no CIDADE
    // row appears neither here nor in those queries.
    Q_TagsMunicipioDescarga = Consulta(this, QStringLiteral("Q_TagsMunicipioDescarga"), {
        QStringLiteral("SELECT DISTINCT C.CODIGO_MUNICIPIO_IBGE \"cMunDescarga_46\", C.DESCRICAO \"xMunDescarga_47\", D.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_DOCUMENTO D"),
        QStringLiteral("  JOIN KALDO_FIN.CIDADE C ON C.CODIGO_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID"),
        QStringLiteral(" WHERE D.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY 1")});
    // The key of the linked CT-e wins over the one stored on the document. The LEFT JOIN keeps
    // documents that have no linked CT-e, and these fall back to their own key.
    Q_TagsMDFeCTe = Consulta(this, QStringLiteral("Q_TagsMDFeCTe"),
        DocumentosDaCidade(QStringLiteral("COALESCE(T.CHAVE_ACESSO, D.CHAVE_ACESSO) \"chCTe_49\""),
                           QStringLiteral("  LEFT JOIN KALDO_FIS.CTE T ON T.ID_CTE = D.ID_CTE"), 1));
    // These documents have no electronic record to link to, so the extra join is empty and the
    // data comes from the document row itself.
    Q_TagsMDFeCT = Consulta(this, QStringLiteral("Q_TagsMDFeCT"),
        DocumentosDaCidade(QStringLiteral("D.NUMERO_DOCUMENTO \"nCT_52\", D.SERIE \"serie_53\", to_char(D.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi_55\","
                                          " CAST(D.VALOR AS text) \"vCarga_56\""),
                           QString(), 2));
    // Same rule for the key as with the CT-e. The second bar code is asked for only when the
    // linked invoice has emission form 5; without a linked invoice that form is null, the CASE
    // does not match and the column stays null.
    Q_TagsMDFeNFe = Consulta(this, QStringLiteral("Q_TagsMDFeNFe"),
        DocumentosDaCidade(QStringLiteral("COALESCE(N.CHAVE_ACESSO, D.CHAVE_ACESSO) \"chNFe_58\","
                                          " CASE WHEN N.FORMA_EMISSAO = 5 THEN KALDO_NFE.CHAVE_ACESSO_CONTINGENCIA(N.ID_NOTA_FISCAL) END \"SegCodBarra_59\""),
                           QStringLiteral("  LEFT JOIN KALDO_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL"), 3));
    // The last of the four document models. Another model would need its own query here and its
    // own entry in the array that gerarTx2MDFe walks for each town.
    Q_TagsMDFeNF = Consulta(this, QStringLiteral("Q_TagsMDFeNF"),
        DocumentosDaCidade(QStringLiteral("D.CNPJ \"CNPJ_61\", C.UF \"UF_62\", D.NUMERO_DOCUMENTO \"nNF_63\", D.SERIE \"serie_64\","
                                          " to_char(D.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi_65\", CAST(D.VALOR AS text) \"vNF_66\", D.PIN \"PIN_67\""),
                           QString(), 4));
    Q_TagsMDFeLacre = Consulta(this, QStringLiteral("Q_TagsMDFeLacre"), {
        QStringLiteral("SELECT L.NUMERO_LACRE \"nLacre_77\", L.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_LACRE L"),
        QStringLiteral(" WHERE L.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY L.ID_MDFE_LACRE")});
    // The same ownership test that Reboque applies to vehicles 2 to 4, here for vehicle 1; the two
    // should change together.
    const QString outro = QStringLiteral("COALESCE(V.VEICULO1_OUTRO_PROPRIETARIO, 0) <> 0");
    // The vehicle combination is stored on the toll rows, of which a manifest may have several.
    // MAX reduces them to one value, as a scalar subquery may not return more than one row, and
    // gives null when there are none. A combination of 2 prints as 02. With NT_2021_001 bound to 0
    // the column is null whatever the toll rows hold.
    Q_TagsMDFeModalRodoviario = Consulta(this, QStringLiteral("Q_TagsMDFeModalRodoviario"), {
        QStringLiteral("SELECT lpad(V.RNTRC, 8, '0') \"RNTRC_rodo_2\", V.VEICULO1_CODIGO \"cInt_rodo_5\", V.VEICULO1_PLACA \"placa_rodo_6\","),
        QStringLiteral("       CAST(V.VEICULO1_TARA AS text) \"tara_rodo_7\", CAST(V.VEICULO1_CAPACIDADE_KG AS text) \"capKG_rodo_8\","),
        QStringLiteral("       CAST(V.VEICULO1_CAPACIDADE_M3 AS text) \"capM3_rodo_9\","),
        QStringLiteral("       CASE WHEN %1 AND V.VEICULO1_PROPRIETARIO_TIPO = 'F' THEN V.VEICULO1_PROPRIETARIO_CPF_CNPJ END \"CPF_rodo_28\",").arg(outro),
        QStringLiteral("       CASE WHEN %1 AND V.VEICULO1_PROPRIETARIO_TIPO = 'J' THEN V.VEICULO1_PROPRIETARIO_CPF_CNPJ END \"CNPJ_rodo_29\",").arg(outro),
        QStringLiteral("       CASE WHEN %1 THEN lpad(V.VEICULO1_PROPRIETARIO_RNTRC, 8, '0') END \"RNTRC_rodo_11\",").arg(outro),
        QStringLiteral("       CASE WHEN %1 THEN V.VEICULO1_PROPRIETARIO_NOME END \"xNome_rodo_30\",").arg(outro),
        QStringLiteral("       CASE WHEN %1 THEN V.VEICULO1_PROPRIETARIO_IE END \"IE_rodo_31\",").arg(outro),
        QStringLiteral("       CASE WHEN %1 THEN V.VEICULO1_PROPRIETARIO_UF END \"UF_rodo_32\",").arg(outro),
        QStringLiteral("       CASE WHEN %1 THEN '2' END \"tpProp_33\",").arg(outro),
        QStringLiteral("       V.VEICULO1_TIPO_RODADO \"tpRod_rodo_34\", V.VEICULO1_TIPO_CARROCERIA \"tpCar_rodo_35\", V.VEICULO1_UF \"UF_rodo_36\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2021_001 AS numeric) = 1 THEN"),
        QStringLiteral("         lpad((SELECT MAX(P.COMBINACAO_VEICULAR) FROM KALDO_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = V.ID_MDFE), 2, '0')"),
        QStringLiteral("       END \"CATEGCOMBVEIC_RODO_213\","),
        QStringLiteral("       V.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.V_MDFE V"),
        QStringLiteral(" WHERE V.ID_MDFE = :ID_MDFE")});
    // Both the registration and the responsible CNPJ must be filled. A null fails the test just as
    // a blank does, because comparing null with '' is not true. Q_TagsMDFeContratante repeats this
    // condition to decide whether a CIOT exists, so the two must be kept in step.
    Q_TagsMDFeCiotRodoviario = Consulta(this, QStringLiteral("Q_TagsMDFeCiotRodoviario"), {
        QStringLiteral("SELECT lpad(C.REGISTRO_CIOT, 12, '0') \"CIOT_rodo_3\", C.CNPJ_RESPONSAVEL_CIOT \"CNPJ_rodo_161\", C.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_CIOT C"),
        QStringLiteral(" WHERE C.ID_MDFE = :ID_MDFE"),
        QStringLiteral("   AND trim(C.REGISTRO_CIOT) <> '' AND trim(C.CNPJ_RESPONSAVEL_CIOT) <> ''"),
        QStringLiteral(" ORDER BY C.ID_MDFE_CIOT")});
    Q_TagsMDFeCondutor = Consulta(this, QStringLiteral("Q_TagsMDFeCondutor"), {
        QStringLiteral("SELECT M.NOME \"xNome_rodo_13\", M.CPF \"CPF_rodo_14\", M.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_MOTORISTA M"),
        QStringLiteral(" WHERE M.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY M.ID_MDFE_MOTORISTA")});
    {
        // The outer select names the columns one by one in order to leave ORDEM out: it sorts the
        // rows but never reaches gerarTagsRegistro.
        QStringList sql = QStringList{QStringLiteral("SELECT \"cInt_rodo_16\", \"placa_rodo_17\", \"tara_rodo_18\", \"capKG_rodo_19\","),
                                      QStringLiteral("       \"capM3_rodo_20\", \"CPF_rodo_37\", \"CNPJ_rodo_38\", \"RNTRC_rodo_22\", \"xNome_rodo_39\","),
                                      QStringLiteral("       \"IE_rodo_40\", \"UF_rodo_41\", \"tpProp_42\", \"tpCar_rodo_43\", \"UF_rodo_44\", ID_MDFE"),
                                      QStringLiteral("  FROM (")};
        // All three branches use the same ID_MDFE parameter name, so Preparar binds the manifest
        // once for the whole union.
        sql << Reboque(2) << QStringLiteral("UNION ALL") << Reboque(3) << QStringLiteral("UNION ALL") << Reboque(4);
        // Trailers follow their slot number. With only slots 2 and 4 filled the result has two
        // rows, slot 2 first.
        sql << QStringLiteral(") R") << QStringLiteral(" ORDER BY R.ORDEM");
        Q_TagsMDFeReboque = Consulta(this, QStringLiteral("Q_TagsMDFeReboque"), sql);
    }
    // The toll type is new with technical note 2021.001, so it is null unless that parameter is 1;
    // the other columns do not depend on it. The value always shows two decimals: 12.5 prints as
    // 12.50.
    Q_TagsMDFeValePedagio = Consulta(this, QStringLiteral("Q_TagsMDFeValePedagio"), {
        QStringLiteral("SELECT P.FORNECEDOR_CNPJ \"CNPJForn_rodo_25\", P.RESPONSAVEL_CNPJ \"CNPJPg_rodo_26\","),
        QStringLiteral("       P.NUM_COMPROVANTE \"nCompra_rodo_27\", to_char(P.VALOR, 'fm999999990.00') \"vValePed_rodo_71\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2021_001 AS numeric) = 1 THEN P.TIPO END \"tpValePed_rodo_212\", P.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_VALE_PEDAGIO P"),
        QStringLiteral(" WHERE P.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY P.ID_MDFE_VALE_PEDAGIO")});
    // Contracting parties are listed only when the manifest has neither a complete CIOT nor any
    // toll row; a single row of either kind removes them all. A CIOT with a blank number or CNPJ
    // does not count, matching the filter of Q_TagsMDFeCiotRodoviario. Contract number and global
    // value also wait for note 2022.001.
    Q_TagsMDFeContratante = Consulta(this, QStringLiteral("Q_TagsMDFeContratante"), {
        QStringLiteral("SELECT C.CPF \"CPF_rodo_172\", C.CNPJ \"CNPJ_rodo_173\", C.NOME \"xNome_210\", C.ID_ESTRANGEIRO \"idEstrangeiro_211\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2022_001 AS numeric) = 1 THEN C.NUMERO_CONTRATO END \"NroContrato_219\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2022_001 AS numeric) = 1 THEN to_char(C.VALOR_CONTRATO_GLOBAL, 'FM99999999990.00') END \"vContratoGlobal_220\","),
        QStringLiteral("       C.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_CONTRATANTE C"),
        QStringLiteral(" WHERE C.ID_MDFE = :ID_MDFE"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.MDFE_CIOT T WHERE T.ID_MDFE = C.ID_MDFE"),
        QStringLiteral("                    AND trim(T.REGISTRO_CIOT) <> '' AND trim(T.CNPJ_RESPONSAVEL_CIOT) <> '')"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = C.ID_MDFE)"),
        QStringLiteral(" ORDER BY C.ID_MDFE_CONTRATANTE")});
    // Responsible types 4 and 5 are reported as 1 and 2, and other values pass unchanged. The row
    // carries ID_MDFE_SEGURO instead of the manifest id, because gerarParteSeguro needs it to find
    // the endorsements of this insurance.
    Q_TagsMDFeSeguro = Consulta(this, QStringLiteral("Q_TagsMDFeSeguro"), {
        QStringLiteral("SELECT CASE S.RESPONSAVEL_SEGURO WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE S.RESPONSAVEL_SEGURO END \"respSeg_153\","),
        QStringLiteral("       S.CNPJ_RESPONSAVEL \"CNPJ_154\", S.NOME_SEGURADORA \"xSeg_156\", S.CNPJ_SEGURADORA \"CNPJ_157\","),
        QStringLiteral("       S.NUMERO_APOLICE \"nApol_158\", S.ID_MDFE_SEGURO"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_SEGURO S"),
        QStringLiteral(" WHERE S.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY S.ID_MDFE_SEGURO")});
    // Bound to one insurance at a time, not to the manifest, so Preparar cannot be used for it.
    // Null and blank endorsement numbers are dropped, which keeps an empty group out of the text.
    Q_TagsMDFeAverbacao = Consulta(this, QStringLiteral("Q_TagsMDFeAverbacao"), {
        QStringLiteral("SELECT A.NUMERO_AVERBACAO \"nAver_159\", A.ID_MDFE_SEGURO"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_SEGURO_AVERBACAO A"),
        QStringLiteral(" WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO"),
        QStringLiteral("   AND trim(A.NUMERO_AVERBACAO) <> ''"),
        QStringLiteral(" ORDER BY A.ID_MDFE_SEGURO_AVERBACAO")});
    // COALESCE matters because this condition is used negated. A null key compared directly would
    // make the whole test null, its negation would be null too, and the bank columns would
    // disappear for a payment that has no PIX key.
    const QString pix = QStringLiteral("(CAST(:NT_2021_001 AS numeric) = 1 AND COALESCE(F.CHAVE_PIX, '') <> '')");
    // PIX and bank details are alternatives. With note 2021.001 on and a key filled, only PIX_215
    // is given; with the note off, the same row gives bank, branch and CNPJ and no PIX. Branch
    // 1234 with digit 5 becomes 12345, and when both are missing NULLIF turns the empty result
    // into null. A null contract value prints as 0.00. The LEFT JOIN keeps a payment whose payer
    // is not registered, only without name and document.
    Q_TagsMDFeInfPag = Consulta(this, QStringLiteral("Q_TagsMDFeInfPag"), {
        QStringLiteral("SELECT E.RAZAO_SOCIAL \"xnome_185\","),
        QStringLiteral("       CASE WHEN E.TIPO_PESSOA = 'F' THEN E.CPF_CNPJ END \"CPF_186\","),
        QStringLiteral("       CASE WHEN E.TIPO_PESSOA = 'J' THEN E.CPF_CNPJ END \"CNPJ_187\","),
        QStringLiteral("       CASE WHEN E.TIPO_PESSOA = 'E' THEN E.CPF_CNPJ END \"idEstrangeiro_188\","),
        QStringLiteral("       to_char(COALESCE(F.VALOR_CONTRATO, 0), 'FM99999999990.00') \"vContrato_189\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2021_001 AS numeric) = 1 AND F.TRANSPORTE_ALTO_DESEMPENHO = 1 THEN 1 END \"indAltoDesemp_214\","),
        QStringLiteral("       F.TIPO_PAGAMENTO \"indPag_190\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2021_001 AS numeric) = 1 THEN F.CHAVE_PIX END \"PIX_215\","),
        QStringLiteral("       CASE WHEN NOT %1 THEN lpad(CAST(F.CODIGO_BANCO AS text), 3, '0') END \"codBanco_191\",").arg(pix),
        QStringLiteral("       CASE WHEN NOT %1 THEN NULLIF(concat(F.AGENCIA, F.DIGITO_AGENCIA), '') END \"codAgencia_192\",").arg(pix),
        QStringLiteral("       CASE WHEN NOT %1 THEN F.CNPJ_EPEF END \"CNPJIPEF_193\",").arg(pix),
        QStringLiteral("       CASE WHEN CAST(:NT_2021_002 AS numeric) = 1 AND F.TIPO_PAGAMENTO = 1 THEN CAST(F.VALOR_ADIANTAMENTO AS text) END \"vAdiant_216\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2022_001 AS numeric) = 1 AND F.PERMITE_ANTECIPAR_ADIANTAMENTO > 0 THEN F.PERMITE_ANTECIPAR_ADIANTAMENTO END \"indAntecipaAdiant_217\","),
        QStringLiteral("       CASE WHEN CAST(:NT_2022_001 AS numeric) = 1 THEN COALESCE(F.ANTECIPACAO_PARCELA, 0) END \"tpAntecip_218\","),
        QStringLiteral("       F.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_PAGAMENTO_FRETE F"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_RESPONSAVEL_PAGAMENTO"),
        QStringLiteral(" WHERE F.ID_MDFE = :ID_MDFE"),
        QStringLiteral(" ORDER BY F.ID_MDFE_PAGAMENTO_FRETE")});
    // Type codes are padded before the lookup, so a stored 1 is compared as 01; a component whose
    // code is not in the view is left out. The components of all payments of the manifest come as
    // one list, payment by payment.
    Q_TagsMDFeComp = Consulta(this, QStringLiteral("Q_TagsMDFeComp"), {
        QStringLiteral("SELECT lpad(C.TIPO_COMPONENTE, 2, '0') \"tpComp_194\", CAST(C.VALOR_COMPONENTE AS text) \"vComp_195\","),
        QStringLiteral("       substr(C.DESCRICAO, 1, 60) \"xComp_196\", F.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_COMPONENTES_PAG_FRETE C"),
        QStringLiteral("  JOIN KALDO_FIS.MDFE_PAGAMENTO_FRETE F ON F.ID_MDFE_PAGAMENTO_FRETE = C.ID_MDFE_PAGAMENTO_FRETE"),
        QStringLiteral(" WHERE F.ID_MDFE = :ID_MDFE"),
        QStringLiteral("   AND lpad(C.TIPO_COMPONENTE, 2, '0') IN (SELECT T.CODIGO FROM KALDO_FIS.V_TIPO_COMPONENTE_FRETE T)"),
        QStringLiteral(" ORDER BY F.ID_MDFE_PAGAMENTO_FRETE, C.ID_MDFE_COMPONENTES_PAG_FRETE")});
    // Instalment numbers are worked out here and not read from the table. The window sorts by the
    // same two keys as the query, so the numbers rise in output order, and the key settles equal
    // due dates: three instalments, two of them due on the same day, get 001, 002 and 003. The
    // WHERE applies before the numbering, so payments of another type take up no number.
    Q_TagsMDFeInfPrazo = Consulta(this, QStringLiteral("Q_TagsMDFeInfPrazo"), {
        QStringLiteral("SELECT lpad(CAST(row_number() OVER (ORDER BY P.DATA_VENCIMENTO, P.ID_MDFE_PAGAMENTO_PRAZO) AS text), 3, '0') \"nParcela_197\","),
        QStringLiteral("       to_char(P.DATA_VENCIMENTO, 'YYYY-MM-DD') \"dVenc_198\", CAST(P.VALOR_PARCELA AS text) \"vParcela_199\", F.ID_MDFE"),
        QStringLiteral("  FROM KALDO_FIS.MDFE_PAGAMENTO_PRAZO P"),
        QStringLiteral("  JOIN KALDO_FIS.MDFE_PAGAMENTO_FRETE F ON F.ID_MDFE_PAGAMENTO_FRETE = P.ID_MDFE_PAGAMENTO_FRETE"),
        QStringLiteral(" WHERE F.ID_MDFE = :ID_MDFE"),
        QStringLiteral("   AND F.TIPO_PAGAMENTO = 1"),
        QStringLiteral(" ORDER BY P.DATA_VENCIMENTO, P.ID_MDFE_PAGAMENTO_PRAZO")});
}

// ---------------------------------------------------------------- technical notes
bool buscarEmpresaModeloMDFe(double id_mdfe, double& codigo_empresa, QString& modelo) {
    // Both values are returned through the reference parameters. When the manifest does not exist
    // the result is false and they keep whatever the caller had in them, so the result has to be
    // checked before using them.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // A manifest with a null model is treated as model 58.
    q.SQL().Add(QStringLiteral("SELECT codigo_empresa, COALESCE(modelo_codigo_documento, '58') modelo FROM KALDO_FIS.MDFE WHERE id_mdfe = :p_id_mdfe"));
    q.ParamByName(QStringLiteral("p_id_mdfe")).SetAsFloat(id_mdfe);
    q.Open();
    if (q.IsEmpty()) return false;
    codigo_empresa = q.FieldByName(QStringLiteral("codigo_empresa"))->AsFloat();
    modelo = q.FieldByName(QStringLiteral("modelo"))->AsString();
    return true;
}

// Gives 1 or 0 and not a bool because the result is bound to the NT_ parameters, which the queries
// compare with 1.
int TF_eDoc::notaTecnicaVigente(const QString& nota, double versao, double id_mdfe) {
    const TDateTime vigencia = dataVigenciaNotaTecnica(nota, versao, id_mdfe);
    // The lower limit is exclusive: a start date on or before this day, including a zero date,
    // means the note is not in force.
    const TDateTime data2021 = 44197;   // 01/01/2021
    // Compared with the server's clock, so a wrong clock on the workstation cannot switch tags on
    // early. A note counts from the very moment its start date is reached.
    return vigencia > data2021 && vigencia <= DataHoraServidor() ? 1 : 0;
}

int TF_eDoc::notaTecnica2021001Vigente(double id_mdfe) { return notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, id_mdfe); }

// ---------------------------------------------------------------- groups
// One group: for each row the opening line, its tags, what `dentro` adds for
// the row, the closing line. The query is closed afterwards in every case.
static void Grupo(TF_eDoc* f, QStringList& texto, TQuery* q, const QString& abre, const QString& fecha,
                  const std::function<void()>& dentro = {}) {
    // Declared ahead of Open so that an exception from Open, from the tags or from the nested call
    // still closes the query on the way out.
    Fecha fecha_(q);
    q->Open();
    // A query without rows adds nothing at all, not even the opening and closing lines, so
    // optional groups need no test at the call.
    for (q->First(); !q->Eof(); q->Next()) {
        texto << abre;
        f->gerarTagsRegistro(texto, q);
        // Runs while the query still stands on the row, which lets the nested part read its
        // fields, and before the closing line, which puts its groups inside this one. It must not
        // move or close this query.
        if (dentro) dentro();
        texto << fecha;
    }
}

// Closing first makes the next Open run again with the new value, instead of keeping rows of an
// earlier manifest. The query is left closed on purpose: parameters other than ID_MDFE have to be
// set between this call and Grupo, which opens it.
static void Preparar(TQuery* q, double id_mdfe) {
    q->Close();
    q->ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
}

// Like the other two part methods, it appends to the manifest's text without clearing it, so the
// place of the group depends on when it is called.
void TF_eDoc::gerarParteCIOT(TMDFe& mdfe) {
    Preparar(Q_TagsMDFeCiotRodoviario, mdfe.id_mdfe);
    Grupo(this, mdfe.MDFe, Q_TagsMDFeCiotRodoviario, QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"));
}

void TF_eDoc::gerarParteContratante(TMDFe& mdfe) {
    // The note is looked up here, and not received from gerarTx2MDFe, so the method depends on
    // nothing but the manifest it is given.
    const int nt = notaTecnicaVigente(QStringLiteral("2022.001"), 1, mdfe.id_mdfe);
    Preparar(Q_TagsMDFeContratante, mdfe.id_mdfe);
    Q_TagsMDFeContratante->ParamByName(QStringLiteral("NT_2022_001")).SetAsInteger(nt);
    Grupo(this, mdfe.MDFe, Q_TagsMDFeContratante, QStringLiteral("INCLUIRINFCONTRATANTE"),
          QStringLiteral("SALVARINFCONTRATANTE"));
}

void TF_eDoc::gerarParteSeguro(TMDFe& mdfe) {
    Preparar(Q_TagsMDFeSeguro, mdfe.id_mdfe);
    // The endorsements of each insurance end up between its own opening and closing lines. An
    // insurance without endorsements still gets its group.
    Grupo(this, mdfe.MDFe, Q_TagsMDFeSeguro, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"), [&] {
        // The inner query serves every insurance in turn, so it is closed and bound again for each
        // row of the outer one.
        Q_TagsMDFeAverbacao->Close();
        Q_TagsMDFeAverbacao->ParamByName(QStringLiteral("ID_MDFE_SEGURO"))
            .SetAsFloat(Q_TagsMDFeSeguro->FieldByName(QStringLiteral("ID_MDFE_SEGURO"))->AsFloat());
        Grupo(this, mdfe.MDFe, Q_TagsMDFeAverbacao, QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"));
    });
}

// ---------------------------------------------------------------- the text
void TF_eDoc::gerarTx2MDFe(TMDFe& mdfe, double lote) {
    // Everything below only appends, so without this a second run on the same object would double
    // the text.
    mdfe.MDFe.clear();
    const double id = mdfe.id_mdfe;
    TQuery manifesto;
    manifesto.SetDatabaseName(QStringLiteral("Data_Base"));
    manifesto.SQL().Add(QStringLiteral("SELECT CODIGO_EMPRESA, CHAVE_ACESSO FROM KALDO_FIS.MDFE WHERE ID_MDFE = :ID_MDFE"));
    manifesto.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
    manifesto.Open();
    // Parameters that are already open are used as they stand. Otherwise they are opened for the
    // manifest's company, or with an empty Variant when the manifest was not found.
    if (!Q_Parametros->Active()) abrirParametros(manifesto.IsEmpty() ? Variant() : manifesto.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    QString hash;
    // The hash stays empty unless the company sends it. The header query tests the same setting,
    // so the hash tag is null in that case and not an empty string.
    if (!Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(QStringLiteral("envia_hash_resp_tecnico"))->AsInteger() == 1)
        hash = hashCSRTNFe(manifesto.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(),
                           manifesto.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString());

    // Placed before the query is opened so that the exception for a missing access key also leaves
    // it closed.
    Fecha fechaCabecalho(Q_TagsMDFe);
    Q_TagsMDFe->Close();
    Q_TagsMDFe->ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
    Q_TagsMDFe->ParamByName(QStringLiteral("hashCSRT")).SetAsString(hash);
    Q_TagsMDFe->Open();
    // id_3 is the four letters MDFe followed by the 44-digit key, so reading starts at index 4.
    // Without a key the concatenation yields just MDFe and the part taken is empty, the same
    // result as having no header row.
    mdfe.chave_acesso = Q_TagsMDFe->IsEmpty() ? QString() : Q_TagsMDFe->FieldByName(QStringLiteral("id_3"))->AsString().mid(4, 44);
    // Checked before the first line is written, so on failure the text stays empty and the copy
    // stored in the database is not replaced.
    if (mdfe.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    // A reference and not a copy: the part methods called further down write to mdfe.MDFe
    // directly, and their groups must land in this same list, in sequence.
    QStringList& t = mdfe.MDFe;
    // The batch number and the version do not come from the query, so they are written by hand
    // ahead of the manifest's own tags. A lote of 15 gives idLote=15.
    t << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + FloatToStr(lote) << QStringLiteral("versao=3.00");
    gerarTagsRegistro(t, Q_TagsMDFe);
    t << QStringLiteral("salvarenviMDFe");

    // Looked up once per manifest and reused, so that every group bound to the same value agrees
    // on which tags are switched on.
    const int nt2021001 = notaTecnica2021001Vigente(id);
    const int nt2021002 = notaTecnicaVigente(QStringLiteral("2021.002"), 1.02, id);
    const int nt2022001 = notaTecnicaVigente(QStringLiteral("2022.001"), 1, id);
    // Serves only the queries whose single parameter is ID_MDFE. Those that also take a technical
    // note have to bind it between Preparar and Grupo, so they are written out below.
    auto simples = [&](TQuery* q, const char* abre, const char* fecha) {
        Preparar(q, id);
        Grupo(this, t, q, QString::fromLatin1(abre), QString::fromLatin1(fecha));
    };

    // The order of the calls from here on is the order of the groups in the text. Moving one moves
    // its block.
    simples(Q_TagsMDFeMunicipioCarregamento, "incluirinfMunCarrega", "salvarinfMunCarrega");
    simples(Q_TagsMDFePercurso, "incluirinfPercurso", "salvarinfPercurso");
    Preparar(Q_TagsMunicipioDescarga, id);
    Grupo(this, t, Q_TagsMunicipioDescarga, QStringLiteral("incluirinfMunDescarga"), QStringLiteral("salvarinfMunDescarga"), [&] {
        // Taken from the current town row, since it is the second filter of each document query
        // below. The documents are selected by this code together with the manifest id.
        const QString cidade = Q_TagsMunicipioDescarga->FieldByName(QStringLiteral("cMunDescarga_46"))->AsString();
        // Pairs each query with the name of its group. The prefixes are added in the loop, so
        // infCTe becomes incluirinfCTe and salvarinfCTe.
        const std::pair<TQuery*, const char*> documentos[] = {
            {Q_TagsMDFeCTe, "infCTe"}, {Q_TagsMDFeCT, "infCT"}, {Q_TagsMDFeNFe, "infNFe"}, {Q_TagsMDFeNF, "infNF"}};
        for (const auto& [q, nome] : documentos) {
            // These queries are reused for every town. Preparar closes them and sets the manifest,
            // after which the town must be bound before Grupo opens them.
            Preparar(q, id);
            q->ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsString(cidade);
            Grupo(this, t, q, QStringLiteral("incluir") + QLatin1String(nome), QStringLiteral("salvar") + QLatin1String(nome));
        }
    });
    simples(Q_TagsMDFeLacre, "incluirlacres", "salvarlacres");
    // The road group is closed before CIOT, drivers, trailers and tolls are written; they follow
    // it as groups of their own and are not nested in it.
    Preparar(Q_TagsMDFeModalRodoviario, id);
    Q_TagsMDFeModalRodoviario->ParamByName(QStringLiteral("NT_2021_001")).SetAsInteger(nt2021001);
    Grupo(this, t, Q_TagsMDFeModalRodoviario, QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
    gerarParteCIOT(mdfe);
    simples(Q_TagsMDFeCondutor, "incluircondutor", "salvarcondutor");
    simples(Q_TagsMDFeReboque, "incluirveicReboque", "salvarveicReboque");
    Preparar(Q_TagsMDFeValePedagio, id);
    Q_TagsMDFeValePedagio->ParamByName(QStringLiteral("NT_2021_001")).SetAsInteger(nt2021001);
    Grupo(this, t, Q_TagsMDFeValePedagio, QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"));
    gerarParteContratante(mdfe);
    gerarParteSeguro(mdfe);
    // This query depends on all three notes, and each one switches its own columns, so all three
    // must be bound before it is opened.
    Preparar(Q_TagsMDFeInfPag, id);
    Q_TagsMDFeInfPag->ParamByName(QStringLiteral("NT_2021_001")).SetAsInteger(nt2021001);
    Q_TagsMDFeInfPag->ParamByName(QStringLiteral("NT_2021_002")).SetAsInteger(nt2021002);
    Q_TagsMDFeInfPag->ParamByName(QStringLiteral("NT_2022_001")).SetAsInteger(nt2022001);
    Grupo(this, t, Q_TagsMDFeInfPag, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
    simples(Q_TagsMDFeComp, "incluirComp", "salvarComp");
    simples(Q_TagsMDFeInfPrazo, "incluirinfPrazo", "salvarinfPrazo");
    // Comes last so that the stored copy holds the complete text. An exception in any group above
    // skips it and the earlier copy remains.
    gravarTx2MDFe(mdfe);
}

// Takes the text as it stands in the object, so it has to be called after the groups were
// generated.
void TF_eDoc::gravarTx2MDFe(const TMDFe& mdfe) {
    try {
        // The query is set up inside the try, so a failure while preparing it is absorbed like one
        // from the update itself.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("UPDATE KALDO_FIS.MDFE SET ARQUIVO_TX2 = :tx2 WHERE ID_MDFE = :ID_MDFE"));
        // The lines are separated by CR LF, with none after the last one.
        q.ParamByName(QStringLiteral("tx2")).SetAsString(mdfe.MDFe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(mdfe.id_mdfe);
        q.ExecSQL();
        q.Database()->CommitPoint();
    } catch (const Exception&) {
        // The stored copy is only for reference: the send goes on without it.
    }
}

} // namespace kaldo
