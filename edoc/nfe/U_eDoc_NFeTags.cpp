// The NF-e tag queries of the centre. Each column is a field of the NF-e
// layout named tag_identifier; a null column writes no line and the last
// column of every query is its key. The header and item queries have one
// branch for companies on layout version 3 and one for the others, written
// from one column table.
#include "edoc/U_eDoc.h"

#include "platform/db/db.h"

#include <vector>

namespace kaldo {

using namespace vcl;

namespace {

// One output column of a versioned tag query. The tables hold plain pointers to string literals,
// which live as long as the program, so nothing here owns or frees memory. Their order in the
// table is the order of the columns, and so of the tags taken from them.
struct Coluna {
    // Becomes a double-quoted alias, so PostgreSQL keeps its upper and lower case instead of
    // folding it. Other code looks tags up by this text: gerarPartesPagamentoNFe searches the
    // header's lines for indIntermed_B25c, so renaming an entry here breaks that search.
    const char* nome;
    // A scalar SQL expression over the aliases of the query's FROM lines: v, h and t in the
    // header, i, v and h in the item. NULL and a blank differ: a CASE without ELSE leaves the tag
    // out, while ' ' is a value, as CNPJ_E02 gives for a foreign recipient. Several entries use
    // NULLIF against '0.00' to drop a zero amount; that only works with the number of decimals
    // asked of tx2_valor in the same entry.
    const char* expr;
    // nullptr and the text "NULL" mean different things. With nullptr the version 3 branch repeats
    // expr; with "NULL" it keeps the column but writes no tag. So cBenef_I05f exists only outside
    // version 3, while pICMS_N16 has a full expression of its own: version 3 sends the whole rate,
    // and the other branch takes the poverty-fund percentage out of it.
    const char* exprV3;   // nullptr: the same in both branches
};

// Both branches of a versioned tag query; `versao` is the expression of the
// company's layout version.
QStringList Ramos(const std::vector<Coluna>& colunas, const char* chave, const QStringList& origem,
                  const QString& versao, const QString& ordem) {
    // The SELECT is written twice from the same column list, so the two halves of the UNION ALL
    // cannot drift apart in number, names or order of columns. The version tests at the end of the
    // branches exclude each other, so a row comes out of one branch at most, and UNION ALL needs
    // no removal of duplicates.
    QStringList sql;
    // The outer SELECT is there for the ordering: an ORDER BY on an expression, such as the item's
    // cast of nItem_H02, is not allowed directly on a UNION and needs the subquery x around it.
    sql << QStringLiteral("SELECT * FROM (");
    // The first pass writes the branch for the other versions, the second the one for version 3.
    // The names that reach the caller are those of the first branch, as in any UNION; the second
    // repeats the same aliases.
    for (int v3 = 0; v3 < 2; ++v3) {
        if (v3) sql << QStringLiteral("UNION ALL");
        for (size_t i = 0; i < colunas.size(); ++i) {
            const Coluna& c = colunas[i];
            // Traced with versao_A02: the first pass takes '4.00' and the second '3.10'. For
            // natOp_B04, whose exprV3 is nullptr, both passes take v.natureza_operacao.
            const char* e = v3 && c.exprV3 ? c.exprV3 : c.expr;
            // The cast to text gives both branches the same type for a column, even where one
            // holds a number and the other NULL; without it the UNION ALL could fail on mismatched
            // types. The three texts are filled in by one call of arg, so a percent mark inside an
            // expression is not taken for a placeholder. Each column ends in a comma because the
            // key follows.
            sql << QStringLiteral("%1CAST(%2 AS text) AS \"%3\",")
                       .arg(i == 0 ? QStringLiteral("SELECT ") : QStringLiteral("       "), QString::fromUtf8(e),
                            QString::fromLatin1(c.nome));
        }
        // The key goes on a line of its own, without cast, alias or comma. The item's key ends in
        // an SQL comment that runs to the end of its line, so nothing may be appended to this
        // line: it would become part of that comment and vanish from the query.
        sql << QStringLiteral("       ") + QString::fromLatin1(chave);
        // These lines must end inside a WHERE clause, because the version test that follows starts
        // with AND. They go unchanged into both branches, so each parameter named in them appears
        // twice in the finished text under one name.
        sql << origem;
        // Only the first character counts: '3.10' goes to the second branch, '4.00' and '2.00' to
        // the first. A null version meets neither test and the row would come out of neither
        // branch, so the expression passed as versao has to give a value for each company.
        sql << QStringLiteral("   AND substr(%1, 1, 1) %2 '3'").arg(versao, v3 ? QStringLiteral("=") : QStringLiteral("<>"));
    }
    // Out here only the output names of x can be used, not the aliases of the inner tables. That
    // is why the header's key carries the alias x_id_nota_fiscal, by which it is ordered.
    sql << QStringLiteral(") x") << ordem;
    return sql;
}

// An open fragment: whoever uses it must add the function's arguments and the closing parenthesis.
// The left side is cut to the day, so a technical note holds from midnight of its date, whatever
// the hour. If the function gives null the comparison is null too, and the CASE around it falls to
// its ELSE, which counts the note as not in force.
const char* kEmVigencia =
    "date_trunc('day', LOCALTIMESTAMP) >= kaldo_pdv.datavigencianotatecnica(";

// Header. h: the flags the rules share.
const std::vector<Coluna> kCabecalho = {
    {"versao_A02", "'4.00'", "'3.10'"},
    {"ID_A03", "concat('NFe', v.chave_acesso)", nullptr},
    {"cUF_B02", "v.codigo_uf_emit", nullptr},
    {"cNF_B03", "COALESCE(v.senha_chave_acesso, CAST(v.id_nota_fiscal AS text))", nullptr},
    {"natOp_B04", "v.natureza_operacao", nullptr},
    {"indPag_B05", "NULL", nullptr},
    {"mod_B06", "v.modelo", nullptr},
    {"serie_B07", "v.serie", nullptr},
    {"nNF_B08", "v.numero_documento", nullptr},
    {"dEmi_B09", "NULL", nullptr},
    {"dhEmi_B09", "concat(to_char(v.data_emissao, 'YYYY-MM-DD\"T\"HH24:MI:SS'), '-03:00')", nullptr},
    {"dSaiEnt_B10", "NULL", nullptr},
    {"hSaiEnt_B10a", "NULL", nullptr},
    {"dhSaiEnt_B10", "CASE WHEN v.data_saida_entrada IS NOT NULL THEN concat(to_char(v.data_saida_entrada, 'YYYY-MM-DD\"T\"HH24:MI:SS'), '-03:00') END", nullptr},
    {"tpNF_B11", "v.tipo_documento", nullptr},
    {"idDest_B11a", "v.destino_operacao", nullptr},
    {"cMunFG_B12", "v.codigo_municipio_emit", nullptr},
    {"tpImp_B21", "1", nullptr},
    {"tpEmis_B22", "v.forma_emissao", nullptr},
    {"cDV_B23", "substr(v.chave_acesso, 44, 1)", nullptr},
    {"tpAmb_B24", "v.tipo_ambiente", nullptr},
    {"finNFe_B25", "v.finalidade_emissao", nullptr},
    {"indFinal_B25a", "v.operacao_consumidor_final", nullptr},
    {"indPres_B25b", "h.ind_pres", nullptr},
    {"indIntermed_B25c",
     "CASE WHEN (h.nt006_110 = 1 AND h.ind_pres IN (1, 2, 3, 4, 9)) OR (h.nt006_110 = 0 AND h.nt006_100 = 1 AND h.ind_pres = 9)"
     " THEN CASE WHEN v.tipo_documento = 1 THEN v.utiliza_intermediador ELSE 0 END END",
     nullptr},
    {"procEmi_B26", "0", nullptr},
    {"verProc_B27", "'KALDO'", nullptr},
    {"CNPJ_C02", "CASE WHEN COALESCE(v.tipo_pessoa_emit, 'J') <> 'F' THEN v.cnpj_emit END", nullptr},
    {"CPF_C02a", "CASE WHEN v.tipo_pessoa_emit = 'F' THEN v.cnpj_emit END", nullptr},
    {"xNome_C03", "v.razao_social_emit", nullptr},
    {"xLgr_C06", "v.endereco_emit", nullptr},
    {"cMun_C10", "v.codigo_municipio_emit", nullptr},
    {"xMun_C11", "v.municipio_emit", nullptr},
    {"UF_C12", "v.uf_emit", nullptr},
    {"IE_C17", "v.ie_emit", nullptr},
    {"CRT_C21", "v.crt", nullptr},
    {"CNPJ_E02",
     "CASE WHEN COALESCE(v.cnpj_cpf_dest, '') = '' OR v.uf_dest = 'EX' THEN ' ' WHEN length(v.cnpj_cpf_dest) = 14 THEN v.cnpj_cpf_dest END",
     nullptr},
    {"CPF_E03", "CASE WHEN COALESCE(v.uf_dest, '') <> 'EX' AND length(v.cnpj_cpf_dest) BETWEEN 1 AND 13 THEN v.cnpj_cpf_dest END", nullptr},
    {"idEstrangeiro_E03a", "CASE WHEN v.uf_dest = 'EX' THEN trim(v.documento_dest) END", nullptr},
    {"xNome_E04", "CASE WHEN v.tipo_ambiente = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE v.nome_dest END", nullptr},
    {"xLgr_E06", "v.endereco_dest", nullptr},
    {"nro_E07", "v.numero_dest", nullptr},
    {"xBairro_E09", "v.bairro_dest", nullptr},
    {"cMun_E10", "v.codigo_municipio_dest", nullptr},
    {"xMun_E11", "v.municipio_dest", nullptr},
    {"UF_E12", "v.uf_dest", nullptr},
    {"indIEDest_E16a", "v.ind_ie_dest", nullptr},
    {"IE_E17", "CASE WHEN v.ie_dest IS NOT NULL AND v.ind_ie_dest NOT IN (9, 2) THEN v.ie_dest END", nullptr},
    {"ISUF_E18", "NULLIF(trim(v.isuf_dest), '')", nullptr},
    {"email_E19", "substr(trim(v.email_cliente), 1, 60)", nullptr},
    {"vBC_W03", "CASE WHEN h.icms_zero = 1 THEN '0' ELSE kaldo_nfe.tx2_valor(v.valor_base_icms, 2) END", nullptr},
    {"vICMS_W04", "CASE WHEN h.icms_zero = 1 THEN '0' ELSE kaldo_nfe.tx2_valor(v.valor_icms - COALESCE(v.valor_fcp, 0), 2) END", nullptr},
    {"vICMSDeson_W04a", "COALESCE(kaldo_nfe.tx2_valor(t.icms_desonerado, 2), '0')", nullptr},
    {"vFCPUFDest_W04c", "CASE WHEN COALESCE(v.valor_icms_uf_dest, 0) > 0 THEN kaldo_nfe.tx2_valor(COALESCE(v.valor_fcp_uf_dest, 0), 2) END", nullptr},
    {"vICMSUFDest_W04e", "CASE WHEN COALESCE(v.valor_icms_uf_dest, 0) > 0 THEN kaldo_nfe.tx2_valor(v.valor_icms_uf_dest, 2) END", nullptr},
    {"vICMSUFRemet_W04g", "CASE WHEN COALESCE(v.valor_icms_uf_dest, 0) > 0 THEN kaldo_nfe.tx2_valor(COALESCE(v.valor_icms_uf_remet, 0), 2) END", nullptr},
    {"vFCP_W04H",
     "CASE WHEN v.operacao_consumidor_final = 1 AND v.ind_ie_dest = 9 AND v.destino_operacao = 2 THEN '0'"
     " ELSE COALESCE(kaldo_nfe.tx2_valor(v.valor_fcp, 2), '0') END",
     nullptr},
    {"vBCST_W05", "COALESCE(kaldo_nfe.tx2_valor(v.valor_base_st, 2), '0')", nullptr},
    {"vST_W06", "kaldo_nfe.tx2_valor(COALESCE(v.valor_st, 0) - COALESCE(v.valor_fcpst, 0) - COALESCE(v.valor_fcpst_ret, 0), 2)", nullptr},
    {"vFCPST_W06A", "COALESCE(kaldo_nfe.tx2_valor(v.valor_fcpst, 2), '0')", nullptr},
    {"vFCPSRRet_W06B", "COALESCE(kaldo_nfe.tx2_valor(v.valor_fcpst_ret, 2), '0')", nullptr},
    // The monophasic totals only for a note with a monophasic item.
    {"qBCMono_W06b1", "CASE WHEN h.mono = 1 THEN COALESCE(kaldo_nfe.tx2_valor(v.quantidade_bc_mono, 4), '0') END", nullptr},
    {"vICMSMono_W06c", "CASE WHEN h.mono = 1 THEN COALESCE(kaldo_nfe.tx2_valor(v.valor_icms_mono, 2), '0') END", nullptr},
    {"qBCMonoReten_W06c1", "CASE WHEN h.mono = 1 THEN COALESCE(kaldo_nfe.tx2_valor(v.quantidade_bc_mono_reten, 4), '0') END", nullptr},
    {"vICMSMonoReten_W06d", "CASE WHEN h.mono = 1 THEN COALESCE(kaldo_nfe.tx2_valor(v.valor_icms_mono_reten, 2), '0') END", nullptr},
    {"qBCMonoRet_W06d1", "CASE WHEN h.mono = 1 THEN COALESCE(kaldo_nfe.tx2_valor(v.quantidade_bc_mono_ret, 4), '0') END", nullptr},
    {"vICMSMonoRet_W06e", "CASE WHEN h.mono = 1 THEN COALESCE(kaldo_nfe.tx2_valor(v.valor_icms_mono_ret, 2), '0') END", nullptr},
    {"vProd_W07", "COALESCE(kaldo_nfe.tx2_valor(v.valor_produtos, 2), '0')", nullptr},
    {"vFrete_W08", "COALESCE(kaldo_nfe.tx2_valor(v.valor_frete, 2), '0')", nullptr},
    {"vSeg_W09", "COALESCE(kaldo_nfe.tx2_valor(v.valor_seguro, 2), '0')", nullptr},
    {"vDesc_W10", "COALESCE(kaldo_nfe.tx2_valor(v.valor_desconto, 2), '0')", nullptr},
    {"vII_W11", "COALESCE(kaldo_nfe.tx2_valor(t.ii, 2), '0')", nullptr},
    {"vIPI_W12", "COALESCE(kaldo_nfe.tx2_valor(v.valor_ipi, 2), '0')", nullptr},
    {"vIPIDevol_W12a", "'0.00'", nullptr},
    {"vPIS_W13", "COALESCE(kaldo_nfe.tx2_valor(v.valor_pis, 2), '0')", nullptr},
    {"vCOFINS_W14", "COALESCE(kaldo_nfe.tx2_valor(v.valor_cofins, 2), '0')", nullptr},
    {"vOutro_W15", "COALESCE(kaldo_nfe.tx2_valor(v.valor_outras, 2), '0')", nullptr},
    {"vNF_W16", "COALESCE(kaldo_nfe.tx2_valor(v.valor_total, 2), '0')", nullptr},
    {"vTotTrib_W16a", "COALESCE(kaldo_nfe.tx2_valor(v.valor_tributos, 2), '0')", nullptr},
    {"modFrete_X02", "v.modalidade_frete", nullptr},
    {"CNPJ_X04", "CASE WHEN COALESCE(v.uf_transp, '') <> 'EX' AND length(v.cnpj_cpf_transp) = 14 THEN v.cnpj_cpf_transp END", nullptr},
    {"CPF_X05", "CASE WHEN COALESCE(v.uf_transp, '') <> 'EX' AND length(v.cnpj_cpf_transp) BETWEEN 1 AND 13 THEN v.cnpj_cpf_transp END", nullptr},
    {"xNome_X06", "CASE WHEN h.transp = 1 THEN v.nome_transp END", nullptr},
    {"IE_X07", "CASE WHEN h.transp = 1 THEN v.ie_transp END", nullptr},
    {"xEnder_X08", "CASE WHEN h.transp = 1 THEN v.endereco_transp END", nullptr},
    {"xMun_X09", "CASE WHEN h.transp = 1 THEN v.municipio_transp END", nullptr},
    {"UF_X10", "CASE WHEN h.transp = 1 THEN v.uf_transp END", nullptr},
    {"vServ_X12", "CASE WHEN COALESCE(v.valor_icms_retido_transp, 0) <> 0 THEN kaldo_nfe.tx2_valor(v.valor_servico_transp, 2) END", nullptr},
    {"vBCRet_X13", "CASE WHEN COALESCE(v.valor_icms_retido_transp, 0) <> 0 THEN kaldo_nfe.tx2_valor(v.base_icms_retido_transp, 2) END", nullptr},
    {"pICMSRet_X14", "CASE WHEN COALESCE(v.valor_icms_retido_transp, 0) <> 0 THEN kaldo_nfe.tx2_valor(v.aliquota_icms_retido_transp, 4) END", nullptr},
    {"vICMSRet_X15", "CASE WHEN COALESCE(v.valor_icms_retido_transp, 0) <> 0 THEN kaldo_nfe.tx2_valor(v.valor_icms_retido_transp, 2) END", nullptr},
    {"CFOP_X16", "CASE WHEN COALESCE(v.valor_icms_retido_transp, 0) <> 0 THEN NULLIF(trim(v.cfop_transp), '') END", nullptr},
    {"cMunFG_X17", "CASE WHEN COALESCE(v.valor_icms_retido_transp, 0) <> 0 THEN NULLIF(trim(v.codigo_municipio_fg_transp), '') END", nullptr},
    {"placa_X19", "CASE WHEN h.veiculo = 1 THEN upper(translate(v.placa_veiculo, '- .', '')) END", nullptr},
    {"UF_X20", "CASE WHEN h.veiculo = 1 AND v.placa_veiculo IS NOT NULL THEN v.uf_placa END", nullptr},
    {"RNTC_X21", "CASE WHEN h.veiculo = 1 AND v.placa_veiculo IS NOT NULL THEN v.rntc END", nullptr},
    {"placa_X23", "CASE WHEN h.veiculo = 1 THEN NULLIF(v.placa_reboque, '') END", nullptr},
    {"UF_X24", "CASE WHEN h.veiculo = 1 AND NULLIF(v.placa_reboque, '') IS NOT NULL THEN kaldo_fro_pkg_equipamento.uf_placa(v.placa_reboque) END", nullptr},
    {"qVol_X27", "v.quantidade_volumes", nullptr},
    {"pesoL_X31", "kaldo_nfe.tx2_valor(v.peso_liquido, 3)", nullptr},
    {"pesoB_X32", "kaldo_nfe.tx2_valor(v.peso_bruto, 3)", nullptr},
    {"infCpl_Z03", "v.informacoes_complementares", nullptr},
    {"CNPJ_ZD02", "v.cnpj_resp_tecnico", nullptr},
    {"XCONTATO_ZD04", "v.nome_resp_tecnico", nullptr},
    {"EMAIL_ZD05", "v.email_resp_tecnico", nullptr},
    {"FONE_ZD06", "v.fone_resp_tecnico", nullptr},
    {"idCSRT_ZD08", "CASE WHEN v.envia_hash_resp_tecnico = 1 AND h.nt005 = 1 THEN v.id_csrt_resp_tecnico END", nullptr},
    {"hashCSRT_ZD09", "CASE WHEN v.envia_hash_resp_tecnico = 1 AND h.nt005 = 1 THEN CAST(:hashCSRT AS text) END", nullptr},
    {"impressora", "CAST(:impressora_edoc AS text)", nullptr},
};

// Item. h: the CST (two digits) and code (three) of the ICMS tag, the
// installation's packaging rule and the poverty-fund block.
const std::vector<Coluna> kItem = {
    {"nItem_H02", "row_number() OVER (ORDER BY i.numero_item, i.id_item_nota)", nullptr},
    {"cProd_I02", "i.codigo_produto", nullptr},
    {"cEAN_I03",
     "CASE WHEN h.embalagem = 1 THEN CASE WHEN kaldo.valida_gtin(h.dun) = 1 THEN h.dun WHEN trim(i.ean_produto) <> '' THEN trim(i.ean_produto) ELSE 'SEM GTIN' END"
     " WHEN trim(i.dun14_comercial) <> '' THEN trim(i.dun14_comercial) WHEN trim(i.ean_produto) <> '' THEN trim(i.ean_produto) ELSE 'SEM GTIN' END",
     "COALESCE(NULLIF(trim(i.ean_produto), ''), ' ')"},
    {"cBarra_I03a", "CASE WHEN h.nt005 = 1 THEN trim(i.codigo_barras) END", nullptr},
    {"xProd_I04", "CASE WHEN i.pedido_cliente_item_produto IS NOT NULL THEN concat(i.pedido_cliente_item_produto, ' - ', i.descricao) ELSE i.descricao END", nullptr},
    {"NCM_I05", "i.ncm", nullptr},
    {"CEST_I05c", "i.cest", nullptr},
    {"indEscala_I05d", "CASE WHEN i.cest IS NOT NULL THEN 'S' END", "NULL"},
    {"cBenef_I05f", "i.codigo_beneficio", "NULL"},
    {"CFOP_I08", "i.cfop", nullptr},
    {"uCom_I09", "CASE WHEN h.embalagem = 1 THEN 'CX' ELSE COALESCE(i.unidade_comercial, i.unidade_medida) END", "i.unidade_medida"},
    {"qCom_I10",
     "CASE WHEN h.devolucao_valor = 1 THEN '0' WHEN h.embalagem = 1 THEN kaldo_nfe.tx2_valor(i.quantidade / i.quantidade_embalagem, 4)"
     " ELSE kaldo_nfe.tx2_valor(COALESCE(i.quantidade_comercial, i.quantidade), 4) END",
     "CASE WHEN h.devolucao_valor = 1 THEN '0' ELSE kaldo_nfe.tx2_valor(i.quantidade, 4) END"},
    {"vUnCom_I10a",
     "CASE WHEN h.embalagem = 1 THEN kaldo_nfe.tx2_valor(i.valor_unitario * i.quantidade_embalagem, 10)"
     " ELSE kaldo_nfe.tx2_valor(COALESCE(i.valor_unitario_comercial, i.valor_unitario), 10) END",
     "kaldo_nfe.tx2_valor(i.valor_unitario, 10)"},
    {"vProd_I11",
     "CASE WHEN v.origem = 'A' AND COALESCE(i.valor_desconto, 0) > 0 THEN kaldo_nfe.tx2_valor(i.quantidade * i.valor_unitario, 2)"
     " ELSE kaldo_nfe.tx2_valor(i.valor_total, 2) END",
     nullptr},
    {"cEANTrib_I12", "COALESCE(NULLIF(trim(i.ean_produto), ''), 'SEM GTIN')", nullptr},
    {"cBarraTrib_I71", "CASE WHEN h.nt005 = 1 THEN trim(i.codigo_barras) END", nullptr},
    {"uTrib_I13", "COALESCE(i.unidade_tributavel, i.unidade_medida)", nullptr},
    {"qTrib_I14", "CASE WHEN h.devolucao_valor = 1 THEN '0' ELSE kaldo_nfe.tx2_valor(COALESCE(i.quantidade_tributavel, i.quantidade), 4) END", nullptr},
    {"vUnTrib_I14a", "kaldo_nfe.tx2_valor(COALESCE(i.valor_unitario_tributavel, i.valor_unitario), 10)", nullptr},
    {"vFrete_I15", "NULLIF(kaldo_nfe.tx2_valor(i.valor_frete, 2), '0.00')", nullptr},
    {"vDesc_I17", "NULLIF(kaldo_nfe.tx2_valor(i.valor_desconto, 2), '0.00')", nullptr},
    {"indTot_I17b", "1", nullptr},
    {"xPED_I60", "substr(trim(i.pedido_cliente), 1, 15)", nullptr},
    {"nItemPed_I61", "lpad(CAST(COALESCE(i.item_pedido_cliente, row_number() OVER (ORDER BY i.numero_item, i.id_item_nota)) AS text), 6, '0')", nullptr},
    {"cProdANP_LA02", "CASE WHEN h.anp = 1 THEN i.codigo_anp END", nullptr},
    {"descANP_LA03", "CASE WHEN h.anp = 1 THEN i.descricao_anp END", nullptr},
    {"pBio_LA17", "CASE WHEN h.anp = 1 THEN kaldo_nfe.tx2_valor(i.perc_biodiesel, 4) END", nullptr},
    {"UFCons_LA06", "CASE WHEN h.anp = 1 THEN COALESCE(i.uf_consumo, v.uf_dest) END", nullptr},
    {"nRECOPI_LB01", "i.numero_recopi", nullptr},
    {"vTotTrib_M02", "COALESCE(kaldo_nfe.tx2_valor(i.valor_tributos, 2), '0')", nullptr},
    {"orig_N11", "CASE WHEN h.sn = 1 OR substr(i.tag_icms, 1, 1) = '9' THEN '0' ELSE substr(i.tag_icms, 1, 1) END", nullptr},
    {"CST_N12", "CASE WHEN h.csosn = 0 THEN h.c END", nullptr},
    {"CSOSN_N12a", "CASE WHEN h.csosn = 1 THEN i.tag_icms END", nullptr},
    {"modBC_N13", "CASE WHEN h.c IN ('30', '40', '41', '50', '60') OR i.tag_icms IN ('002', '015', '053', '061') THEN NULL ELSE i.modalidade_bc END", nullptr},
    {"pRedBC_N14", "CASE WHEN h.c IN ('20', '51', '70', '90') OR i.tag_icms = '900' THEN NULLIF(kaldo_nfe.tx2_valor(i.perc_reducao_bc, 2), '0.00') END", nullptr},
    {"vBC_N15", "CASE WHEN h.icms = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.base_icms, 0), 2) END", nullptr},
    {"pICMS_N16", "CASE WHEN h.icms = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.perc_icms, 0) - COALESCE(i.perc_fcp, 0), 4) END",
     "CASE WHEN h.icms = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.perc_icms, 0), 4) END"},
    {"VICMSOP_N16A", "CASE WHEN h.diferido = 1 THEN COALESCE(kaldo_nfe.tx2_valor(i.valor_icms_op, 2), '0') END", nullptr},
    {"PDIF_N16B", "CASE WHEN h.diferido = 1 THEN COALESCE(kaldo_nfe.tx2_valor(i.perc_diferimento, 4), '0') END", nullptr},
    {"VICMSDIF_N16C", "CASE WHEN h.diferido = 1 THEN COALESCE(kaldo_nfe.tx2_valor(i.valor_icms_diferido, 2), '0') END", nullptr},
    {"vICMS_N17", "CASE WHEN h.icms = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_icms, 0) - COALESCE(i.valor_fcp, 0), 2) END",
     "CASE WHEN h.icms = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_icms, 0), 2) END"},
    {"vBCFCP_N17a", "CASE WHEN h.fcp = 1 AND h.c <> '00' THEN kaldo_nfe.tx2_valor(COALESCE(i.base_icms, 0), 2) END", "NULL"},
    {"pFCP_N17b", "CASE WHEN h.fcp = 1 THEN kaldo_nfe.tx2_valor(i.perc_fcp, 4) END", "NULL"},
    {"vFCP_N17c", "CASE WHEN h.fcp = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_fcp, 0), 2) END", "NULL"},
    {"modBCST_N18", "CASE WHEN h.st = 1 THEN i.modalidade_bc_st END", nullptr},
    {"pMVAST_N19", "CASE WHEN h.st = 1 AND i.modalidade_bc_st = 4 AND COALESCE(i.mva_st, 0) <> 0 THEN kaldo_nfe.tx2_valor(i.mva_st, 4) END", nullptr},
    {"pRedBCST_N20", "CASE WHEN h.c IN ('30', '70', '90') OR i.tag_icms = '900' THEN NULLIF(kaldo_nfe.tx2_valor(i.perc_reducao_bc_st, 2), '0.00') END", nullptr},
    {"vBCST_N21", "CASE WHEN h.st = 1 AND COALESCE(i.valor_st, 0) <> 0 THEN kaldo_nfe.tx2_valor(i.base_st, 2) END", nullptr},
    {"pICMSST_N22", "CASE WHEN h.st = 1 AND COALESCE(i.valor_st, 0) <> 0 THEN kaldo_nfe.tx2_valor(COALESCE(i.perc_st, 0) - COALESCE(i.perc_fcpst, 0), 4) END", nullptr},
    {"vICMSST_N23", "CASE WHEN h.st = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_st, 0) - COALESCE(i.valor_fcpst, 0), 2) END", nullptr},
    {"vBCFCPST_N23a", "CASE WHEN h.c IN ('10', '30', '70', '90') THEN kaldo_nfe.tx2_valor(COALESCE(i.base_st, 0), 2) END", "NULL"},
    {"pFCPST_N23b", "CASE WHEN h.c IN ('10', '30', '70', '90') THEN kaldo_nfe.tx2_valor(COALESCE(i.perc_fcpst, 0), 4) END", "NULL"},
    {"vFCPST_N23d", "CASE WHEN h.c IN ('10', '30', '70', '90') THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_fcpst, 0), 2) END", "NULL"},
    {"vBCSTRet_N26", "CASE WHEN h.c = '60' THEN COALESCE(kaldo_nfe.tx2_valor(i.base_st_retido, 2), '0.00') END", nullptr},
    {"pST_N26a", "CASE WHEN h.c = '60' THEN kaldo_nfe.tx2_valor(i.perc_st_consumidor, 4) END", nullptr},
    {"vICMSSubstituto_N26b", "CASE WHEN h.c = '60' THEN kaldo_nfe.tx2_valor(i.valor_icms_substituto, 2) END", nullptr},
    {"vICMSSTRet_N27", "CASE WHEN h.c = '60' THEN COALESCE(kaldo_nfe.tx2_valor(i.valor_st_retido, 2), '0.00') END", nullptr},
    {"vBCFCPSTRet_N27a", "CASE WHEN h.c = '60' AND i.perc_fcpst_ret IS NOT NULL THEN kaldo_nfe.tx2_valor(i.base_st_retido, 2) END", "NULL"},
    {"pFCPSTRet_N27b", "CASE WHEN h.c = '60' THEN kaldo_nfe.tx2_valor(i.perc_fcpst_ret, 4) END", "NULL"},
    {"vFCPSTRet_N27d", "CASE WHEN h.c = '60' THEN kaldo_nfe.tx2_valor(i.valor_fcpst_ret, 2) END", "NULL"},
    {"motDesICMS_N28",
     "CASE WHEN COALESCE(i.valor_icms_desonerado, 0) <> 0 AND (h.c IN ('30', '40', '41', '51') OR i.tag_icms = '090'"
     " OR (i.codigo_beneficio IS NOT NULL AND i.motivo_desoneracao IS NOT NULL)) THEN i.motivo_desoneracao END",
     nullptr},
    {"vICMSDeson_N28a", "CASE WHEN h.c IN ('20', '30', '40', '41', '50', '70', '90') AND COALESCE(i.valor_icms_desonerado, 0) <> 0 THEN kaldo_nfe.tx2_valor(i.valor_icms_desonerado, 2) END", nullptr},
    {"pCredSN_N29", "CASE WHEN i.tag_icms IN ('101', '201', '900') THEN NULLIF(kaldo_nfe.tx2_valor(i.perc_cred_sn, 4), '0.0000') END", nullptr},
    {"vCredICMSSN_N30", "CASE WHEN i.tag_icms IN ('101', '201', '900') THEN NULLIF(kaldo_nfe.tx2_valor(i.valor_cred_sn, 2), '0.00') END", nullptr},
    // Monophasic fuel ICMS, only for an item taxed that way.
    {"qBCMono_N37a", "CASE WHEN h.mono_proprio = 1 THEN kaldo_nfe.tx2_valor(i.quantidade_bc_mono, 4) END", nullptr},
    {"adRemICMS_N38", "CASE WHEN h.mono_proprio = 1 THEN kaldo_nfe.tx2_valor(i.aliquota_adrem_icms, 4) END", nullptr},
    {"vICMSMono_N39", "CASE WHEN h.mono_proprio = 1 THEN kaldo_nfe.tx2_valor(i.valor_icms_mono, 2) END", nullptr},
    {"qBCMonoReten_N39a", "CASE WHEN h.mono_reten = 1 THEN kaldo_nfe.tx2_valor(i.quantidade_bc_mono_reten, 4) END", nullptr},
    {"adRemICMSReten_N40", "CASE WHEN h.mono_reten = 1 THEN kaldo_nfe.tx2_valor(i.aliquota_adrem_icms_reten, 4) END", nullptr},
    {"vICMSMonoReten_N41", "CASE WHEN h.mono_reten = 1 THEN kaldo_nfe.tx2_valor(i.valor_icms_mono_reten, 2) END", nullptr},
    {"pRedAdRem_N47", "CASE WHEN h.mono_reten = 1 THEN kaldo_nfe.tx2_valor(i.perc_reducao_adrem, 2) END", nullptr},
    {"motRedAdRem_N48", "CASE WHEN h.mono_reten = 1 THEN i.motivo_reducao_adrem END", nullptr},
    {"vICMSMonoOP_N41a", "CASE WHEN h.monofasica = 1 AND i.tag_icms = '053' THEN kaldo_nfe.tx2_valor(i.valor_icms_mono_op, 2) END", nullptr},
    {"pDif_n42", "CASE WHEN h.monofasica = 1 AND i.tag_icms = '053' THEN kaldo_nfe.tx2_valor(i.perc_diferimento_mono, 4) END", nullptr},
    {"vICMSMonoDif_N43", "CASE WHEN h.monofasica = 1 AND i.tag_icms = '053' THEN kaldo_nfe.tx2_valor(i.valor_icms_mono_dif, 2) END", nullptr},
    {"qBCMonoRet_N43a", "CASE WHEN h.monofasica = 1 AND i.tag_icms = '061' THEN kaldo_nfe.tx2_valor(i.quantidade_bc_mono_ret, 4) END", nullptr},
    {"adRemICMSRet_N44", "CASE WHEN h.monofasica = 1 AND i.tag_icms = '061' THEN kaldo_nfe.tx2_valor(i.aliquota_adrem_icms_ret, 4) END", nullptr},
    {"vICMSMonoRet_N45", "CASE WHEN h.monofasica = 1 AND i.tag_icms = '061' THEN kaldo_nfe.tx2_valor(i.valor_icms_mono_ret, 2) END", nullptr},
    {"vBCSTDest_N31", "CASE WHEN h.c = '60' THEN COALESCE(kaldo_nfe.tx2_valor(i.base_st, 2), '0.00') END", nullptr},
    {"vICMSSTDest_N32", "CASE WHEN h.c = '60' THEN COALESCE(kaldo_nfe.tx2_valor(i.valor_st, 2), '0.00') END", nullptr},
    {"vBCUFDest_NA03", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(i.base_icms_uf_dest, 2) END", nullptr},
    {"vBCFCPUfDest_NA04", "CASE WHEN h.partilha = 1 AND COALESCE(i.valor_fcp_uf_dest, 0) <> 0 THEN kaldo_nfe.tx2_valor(i.base_icms_uf_dest, 2) END", nullptr},
    {"pFCPUFDest_NA05", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.perc_fcp_uf_dest, 0), 4) END", nullptr},
    {"pICMSUFDest_NA07", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(i.perc_icms_uf_dest, 4) END", nullptr},
    {"pICMSInter_NA09", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(i.perc_icms_inter, 2) END", nullptr},
    {"pICMSInterPart_NA11", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(i.perc_icms_inter_part, 4) END", nullptr},
    {"vFCPUFDest_NA13", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_fcp_uf_dest, 0), 2) END", nullptr},
    {"vICMSUFDest_NA15", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_icms_uf_dest, 0), 2) END", nullptr},
    {"vICMSUFRemet_NA17", "CASE WHEN h.partilha = 1 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_icms_uf_remet, 0), 2) END", nullptr},
    {"cEnq_O06", "lpad(COALESCE(i.codigo_enquadramento_ipi, '999'), 3, '0')", nullptr},
    {"CST_O09", "i.cst_ipi", nullptr},
    {"vBC_O10", "CASE WHEN i.tag_ipi = '07' THEN kaldo_nfe.tx2_valor(i.base_ipi, 2) END", nullptr},
    {"pIPI_O13", "CASE WHEN i.tag_ipi = '07' THEN kaldo_nfe.tx2_valor(i.perc_ipi, 4) END", nullptr},
    {"vIPI_O14", "CASE WHEN i.tag_ipi = '07' THEN kaldo_nfe.tx2_valor(i.valor_ipi, 2) END", nullptr},
    {"vBC_P02", "CASE WHEN COALESCE(i.valor_ii, 0) <> 0 THEN kaldo_nfe.tx2_valor(i.base_ii, 2) END", nullptr},
    {"vDespAdu_P03", "CASE WHEN COALESCE(i.valor_ii, 0) <> 0 THEN kaldo_nfe.tx2_valor(COALESCE(i.despesa_aduaneira, 0), 2) END", nullptr},
    {"vII_P04", "CASE WHEN COALESCE(i.valor_ii, 0) <> 0 THEN kaldo_nfe.tx2_valor(i.valor_ii, 2) END", nullptr},
    {"vIOF_P05", "CASE WHEN COALESCE(i.valor_ii, 0) <> 0 THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_iof, 0), 2) END", nullptr},
    {"CST_Q06", "i.cst_pis", nullptr},
    {"vBC_Q07", "CASE WHEN i.cst_pis NOT IN ('03', '04', '06', '07', '08', '09') THEN kaldo_nfe.tx2_valor(COALESCE(i.base_pis, 0), 2) END", nullptr},
    {"pPis_Q08", "CASE WHEN i.cst_pis NOT IN ('03', '04', '06', '07', '08', '09') THEN kaldo_nfe.tx2_valor(COALESCE(i.perc_pis, 0), 4) END", nullptr},
    {"vPIS_Q09", "CASE WHEN i.cst_pis NOT IN ('04', '06', '07', '08', '09') THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_pis, 0), 2) END", nullptr},
    {"qBCProd_Q10", "CASE WHEN i.cst_pis = '03' THEN kaldo_nfe.tx2_valor(i.quantidade, 4) END", nullptr},
    {"vAliqProd_Q11", "CASE WHEN i.cst_pis = '03' THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_pis, 0), 4) END", nullptr},
    {"CST_S06", "i.cst_cofins", nullptr},
    {"vBC_S07", "CASE WHEN i.cst_cofins NOT IN ('03', '04', '06', '07', '08', '09') THEN kaldo_nfe.tx2_valor(COALESCE(i.base_cofins, 0), 2) END", nullptr},
    {"pCOFINS_S08", "CASE WHEN i.cst_cofins NOT IN ('03', '04', '06', '07', '08', '09') THEN kaldo_nfe.tx2_valor(COALESCE(i.perc_cofins, 0), 4) END", nullptr},
    {"qBCProd_S09", "CASE WHEN i.cst_cofins = '03' THEN kaldo_nfe.tx2_valor(i.quantidade, 4) END", nullptr},
    {"vAliqProd_S10", "CASE WHEN i.cst_cofins = '03' THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_cofins, 0), 4) END", nullptr},
    {"vCOFINS_S11", "CASE WHEN i.cst_cofins NOT IN ('04', '06', '07', '08', '09') THEN kaldo_nfe.tx2_valor(COALESCE(i.valor_cofins, 0), 2) END", nullptr},
    {"infAdProd_V01", "i.informacoes_adicionais", nullptr},
};

// The referenced-document columns: the layout's version 2 names them in the
// B group, the later versions in BA.
struct Ref {
    // May be nullptr when version 2 has no tag for the value; the column is then left out for that
    // version. The reference to a CT-e is such a case, with only its BA19 name.
    const char* v2;
    // Must be present in each entry: ColunasRef writes this column without testing it, for the
    // versions other than 2.
    const char* outras;
    // Written into both columns of the pair, so it should depend only on the flags of h and on the
    // joined rows, and leave the version to the CASE that ColunasRef puts around it.
    const char* expr;
};

// Turns each entry into two columns, or one if it has no version 2 name, whose conditions exclude
// each other. For a company on version 2 the key comes out as refNFe_B13 and refNFe_BA02 is null;
// for version 4 it is the other way round. Since null columns write no line, the text holds the
// tag under one name only, without a second query for the other version.
QString ColunasRef(const std::vector<Ref>& refs) {
    QString s;
    for (const Ref& r : refs) {
        // The expression is read as UTF-8 and the names as Latin-1, which agree for the plain
        // ASCII they hold. The same converted text serves both columns.
        const QString e = QString::fromUtf8(r.expr);
        // Relies on h.v2 being a boolean in the FROM lines of the query that uses these columns;
        // the cast keeps the column a text even where the expression gives something else.
        if (r.v2) s += QStringLiteral("       CASE WHEN h.v2 THEN CAST(%1 AS text) END AS \"%2\",\n").arg(e, QLatin1String(r.v2));
        s += QStringLiteral("       CASE WHEN NOT h.v2 THEN CAST(%1 AS text) END AS \"%2\",\n").arg(e, QLatin1String(r.outras));
    }
    // Each line starts with seven blanks and ends in a comma and a line break. The caller has to
    // cut the first seven blanks before joining the text to its SELECT, and must add one more
    // column after the last comma.
    return s;
}

// The references of one kind of kaldo_nfe.nota_fiscal_referencia (or of the
// related-document tables): the key as refNFe.
QStringList RefChave(const QString& tabela, const QString& tipo) {
    // The table given as tabela must have the columns id_nota_fiscal and chave_acesso, and also
    // tipo when a type is passed. The note itself is joined only to reach the company and, through
    // it, the layout version.
    QStringList sql;
    // The left join keeps a company without a parameter row, and the COALESCE makes it version
    // 4.00, so its key goes to refNFe_BA02. A version text of '2.00' gives '2' and sends the key
    // to refNFe_B13. The blanks are trimmed first, as a leading one would otherwise be taken for
    // the version's digit.
    sql << QStringLiteral("SELECT CASE WHEN substr(trim(COALESCE(p.versao_xml, '4.00')), 1, 1) = '2' THEN r.chave_acesso END AS \"refNFe_B13\",")
        << QStringLiteral("       CASE WHEN substr(trim(COALESCE(p.versao_xml, '4.00')), 1, 1) <> '2' THEN r.chave_acesso END AS \"refNFe_BA02\",")
        << QStringLiteral("       r.id_nota_fiscal AS chave")
        << QStringLiteral("  FROM ") + tabela + QStringLiteral(" r")
        << QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL n ON n.id_nota_fiscal = r.id_nota_fiscal")
        << QStringLiteral("  LEFT JOIN KALDO_NFE.PARAMETROS p ON p.codigo_empresa = n.codigo_empresa")
        << QStringLiteral(" WHERE r.id_nota_fiscal = :id_nota");
    // The type is written straight into the SQL between quotes. The callers in this file pass
    // fixed literals; a value with a quote in it would break the statement. An empty type leaves
    // the filter out, for tables that have no such split.
    if (!tipo.isEmpty()) sql << QStringLiteral("   AND r.tipo = '") + tipo + QLatin1Char('\'');
    // A fixed order by key makes the references come out in the same sequence each time the text
    // is generated.
    sql << QStringLiteral(" ORDER BY r.chave_acesso");
    return sql;
}

} // namespace

// Fills the query members with their SQL and must run before anything that reads them, such as
// lerLoteNFe or gerarPartesPagamentoNFe. The batch keeps its rows under the pointer of the query
// that produced them, so building the queries again after a batch was read would make
// registrosTagsNFe miss those rows and fall back to reading note by note.
void TF_eDoc::montarQueriesNFe() {
    // The send refreshes number, series and key of its rows in place.
    Q_NFeSelecionada->SetCachedUpdates(true);
    // h holds the flags that several columns share. ind_pres is 0 for finalities 2 and 3 and 9 for
    // the rest, so the intermediary tag can appear only with 9: once version 1.10 or version 1.00
    // of the technical note is in force. An outgoing note then gets utiliza_intermediador and an
    // incoming one 0. t adds up the items: a tag such as 040 gives '40' from its second and third
    // characters and so counts for the relieved ICMS. Without any such item the sum is null, and
    // the column writes '0'.
    QStringList cab = Ramos(kCabecalho, "v.id_nota_fiscal AS x_id_nota_fiscal", {
        QStringLiteral("  FROM KALDO_NFE.VW_NFE2 v"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT CASE WHEN v.finalidade_emissao IN (2, 3) THEN 0 ELSE 9 END AS ind_pres,"),
        QStringLiteral("          CASE WHEN ") + QLatin1String(kEmVigencia) + QStringLiteral("'2020.006', v.codigo_empresa, v.modelo, 1.10, :AMBIENTE) THEN 1 ELSE 0 END AS nt006_110,"),
        QStringLiteral("          CASE WHEN ") + QLatin1String(kEmVigencia) + QStringLiteral("'2020.006', v.codigo_empresa, v.modelo, 1.00, :AMBIENTE) THEN 1 ELSE 0 END AS nt006_100,"),
        QStringLiteral("          CASE WHEN ") + QLatin1String(kEmVigencia) + QStringLiteral("'2020.005', v.codigo_empresa, v.modelo, 1.00, :AMBIENTE) THEN 1 ELSE 0 END AS nt005,"),
        QStringLiteral("          CASE WHEN v.valor_base_icms IS NULL OR (v.crt = 1 AND CAST(:existeCST900 AS integer) = 0)"),
        QStringLiteral("                 OR CAST(:existeCSTMonofasica AS integer) = 1 OR (v.valor_base_icms IS NULL AND CAST(:existeCST51 AS integer) = 1)"),
        QStringLiteral("               THEN 1 ELSE 0 END AS icms_zero,"),
        QStringLiteral("          CAST(:existeCSTMonofasica AS integer) AS mono,"),
        QStringLiteral("          CASE WHEN COALESCE(v.cnpj_cpf_transp, '') <> '' OR v.uf_transp = 'EX' THEN 1 ELSE 0 END AS transp,"),
        QStringLiteral("          CASE WHEN CAST(:NAO_ENVIA_TRANSP AS integer) = 0 THEN CASE WHEN v.uf_dest = 'EX' OR v.uf_dest = v.uf_emit THEN 1 ELSE 0 END"),
        QStringLiteral("               WHEN v.uf_dest = v.uf_emit AND v.codigo_municipio_dest = v.codigo_municipio_emit THEN 1 ELSE 0 END AS veiculo) h"),
        // The totals the items carry: the relieved ICMS of the items that write it, and the import tax.
        QStringLiteral(" CROSS JOIN LATERAL (SELECT sum(CASE WHEN substr(i.tag_icms, 2, 2) IN ('20', '30', '40', '41', '50', '70', '90')"),
        QStringLiteral("                                THEN NULLIF(i.valor_icms_desonerado, 0) END) AS icms_desonerado,"),
        QStringLiteral("                            sum(i.valor_ii) AS ii"),
        QStringLiteral("                       FROM KALDO_NFE.VW_ITEM_NFE2 i WHERE i.id_nota_fiscal = v.id_nota_fiscal) t"),
        QStringLiteral(" WHERE v.id_nota_fiscal = :id_nota"),
        QStringLiteral("   AND v.visualizar = 1")},
        QStringLiteral("v.versao_xml"), QStringLiteral(" ORDER BY x_id_nota_fiscal"));
    // Besides id_nota and AMBIENTE, the caller must bind the flags it found on the items
    // (existeCST900, existeCST51, existeCSTMonofasica), NAO_ENVIA_TRANSP, hashCSRT and
    // impressora_edoc. A monophasic item both zeroes the ICMS base and value and turns on the
    // monophasic totals. The ICMS totals leave the poverty fund out: an ICMS of 180.00 with a fund
    // of 20.00 gives vICMS_W04 160.00. With NAO_ENVIA_TRANSP at 0 the vehicle is written inside
    // the state or for a foreign recipient; otherwise only inside the same municipality.
    Q_TagsNFe = Consulta(this, QStringLiteral("Q_TagsNFe"), cab);

    // An entry's value depends on which form the referenced document takes. An electronic one
    // gives only its access key, a paper one the fields under papel, and a rural producer's note
    // those under produtor_campos, where CNPJ or CPF is chosen by the type of person. An issue
    // date in March 2024 gives AAMM '2403'. In a complement, a producer registration without
    // digits is written as 'ISENTO'; in a return the registration goes out as it is stored.
    const std::vector<Ref> refDev = {
        {"refNFe_B13", "refNFe_BA02", "h.chave_nfe"},
        {"cUF_B15", "cUF_BA04", "CASE WHEN h.papel THEN kaldo.codigo_uf_ibge(d.uf) END"},
        {"AAMM_B16", "AAMM_BA05", "CASE WHEN h.papel THEN to_char(r.data_emissao, 'YYMM') END"},
        {"CNPJ_B17", "CNPJ_BA06", "CASE WHEN h.papel THEN kaldo.so_numero(d.cpf_cnpj) END"},
        {"mod_B18", "mod_BA07", "CASE WHEN h.papel AND h.chave_cte IS NULL THEN '01' END"},
        {"serie_B19", "serie_BA08", "CASE WHEN h.papel THEN h.serie END"},
        {"nNF_B20", "nNF_BA09", "CASE WHEN h.papel THEN r.numero_documento END"},
        {"cUF_B20b", "cUF_BA11", "CASE WHEN h.produtor_campos THEN kaldo.codigo_uf_ibge(d.uf) END"},
        {"AAMM_B20c", "AAMM_BA12", "CASE WHEN h.produtor_campos THEN to_char(r.data_emissao, 'YYMM') END"},
        {"CNPJ_B20d", "CNPJ_BA13", "CASE WHEN h.produtor_campos AND d.tipo_pessoa = 'J' THEN kaldo.so_numero(d.cpf_cnpj) END"},
        {"CPF_B20e", "CPF_BA14", "CASE WHEN h.produtor_campos AND COALESCE(d.tipo_pessoa, ' ') <> 'J' THEN kaldo.so_numero(d.cpf_cnpj) END"},
        {"IE_B20f", "IE_BA15",
         "CASE WHEN h.complemento AND h.modelo <> '55' THEN COALESCE(NULLIF(kaldo.so_numero(d.inscricao_estadual), ''), 'ISENTO')"
         " WHEN h.produtor_campos THEN d.inscricao_estadual END"},
        {"mod_B20g", "mod_BA16",
         "CASE WHEN h.complemento AND h.modelo <> '55' THEN '04' WHEN h.produtor_campos THEN CASE WHEN r.especie = 'NFP' THEN '04' ELSE '01' END END"},
        {"serie_B20h", "serie_BA17", "CASE WHEN h.produtor_campos THEN h.serie END"},
        {"nNF_B20ha", "nNF_BA18", "CASE WHEN h.produtor_campos THEN r.numero_documento END"},
        {nullptr, "refCTe_BA19", "h.chave_cte"},
    };
    // The call of mid(7) removes the first line's seven blanks so that it can follow SELECT. The
    // three lateral steps build on one another: h0 classifies the notes, h1 picks the key, h
    // decides between paper and producer. For a return (finality 4) of a model 55 note in
    // situation A, h1 gives the key, resto is false, and neither field group is written. For one
    // that is neither in situation A nor from outside, resto is true and the paper fields come
    // out. Referenced notes in situation C or R and those of model 2D are left out.
    Q_TagsNFeRefDevolucao = Consulta(this, QStringLiteral("Q_TagsNFeRefDevolucao"), {
        QStringLiteral("SELECT ") + ColunasRef(refDev).mid(7) + QStringLiteral("       1 AS chave"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL_DEVOLUCAO dv"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL n ON n.id_nota_fiscal = dv.id_nota_fiscal_devolucao"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL r ON r.id_nota_fiscal = dv.id_nota_fiscal_referenciada"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.MODELO_DOCUMENTO_EFD m ON m.id_modelo_documento_efd = r.id_modelo_documento"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.PARAMETROS p ON p.codigo_empresa = n.codigo_empresa"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE d ON d.id_entidade = r.id_entidade_dest"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT COALESCE(m.codigo, '55') AS modelo,"),
        QStringLiteral("          substr(trim(COALESCE(p.versao_xml, '4.00')), 1, 1) = '2' AS v2,"),
        QStringLiteral("          n.finalidade_emissao = 4 AS devolucao,"),
        QStringLiteral("          n.finalidade_emissao IN (2, 3) AS complemento,"),
        QStringLiteral("          (r.origem IN ('FE', 'ES') AND r.emitente = 1) AS externa,"),
        QStringLiteral("          CASE WHEN r.serie ~ '^[0-9]+$' THEN r.serie ELSE '0' END AS serie) h0"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT h0.*,"),
        QStringLiteral("          h0.externa AND (r.especie = 'NFP' OR h0.modelo NOT IN ('55', '57', '65')) AS produtor,"),
        QStringLiteral("          h0.devolucao AND NOT (r.situacao = 'A' OR (h0.externa AND h0.modelo IN ('55', '57', '65'))) AS resto,"),
        QStringLiteral("          CASE WHEN h0.devolucao AND (r.situacao = 'A' OR h0.externa) AND h0.modelo = '55' THEN r.chave_acesso"),
        QStringLiteral("               WHEN h0.complemento AND h0.modelo = '55' THEN r.chave_acesso END AS chave_nfe,"),
        QStringLiteral("          CASE WHEN NOT h0.v2 AND h0.devolucao AND (r.situacao = 'A' OR h0.externa) AND h0.modelo = '57' THEN r.chave_acesso"),
        QStringLiteral("               WHEN NOT h0.v2 AND h0.complemento AND h0.modelo <> '55' THEN r.chave_acesso END AS chave_cte) h1"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT h1.*, (h1.resto AND h1.produtor) OR (h1.complemento AND h1.modelo <> '55' AND h1.produtor) AS produtor_campos,"),
        QStringLiteral("          h1.resto AND NOT h1.produtor AS papel) h"),
        QStringLiteral(" WHERE dv.id_nota_fiscal_devolucao = :id_nota"),
        QStringLiteral("   AND COALESCE(r.situacao, ' ') NOT IN ('C', 'R')"),
        QStringLiteral("   AND COALESCE(m.codigo, '55') <> '2D'"),
        QStringLiteral("   AND n.finalidade_emissao IN (2, 3, 4)"),
        QStringLiteral(" ORDER BY r.id_nota_fiscal")});

    // Takes the rows of type CE in the reference table. The other two kinds read from this table
    // below differ only in the type, so a row's type alone decides which query, and so which place
    // in the text, it reaches.
    Q_TagsNFeRefComplementoEntrada = Consulta(this, QStringLiteral("Q_TagsNFeRefComplementoEntrada"),
                                              RefChave(QStringLiteral("KALDO_NFE.NOTA_FISCAL_REFERENCIA"), QStringLiteral("CE")));
    // The type is compared for equality, so EI does not pick up the DEI rows, which have their own
    // query.
    Q_nfRef_Exportacao_indireta = Consulta(this, QStringLiteral("Q_nfRef_Exportacao_indireta"),
                                           RefChave(QStringLiteral("KALDO_NFE.NOTA_FISCAL_REFERENCIA"), QStringLiteral("EI")));
    // This table has no type filter: each row linked to the note is a reference, and the empty
    // QString leaves the condition out.
    Q_TagsNFeRefEntradaDocumentos = Consulta(this, QStringLiteral("Q_TagsNFeRefEntradaDocumentos"),
                                             RefChave(QStringLiteral("KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS"), QString()));
    // The counterpart of the query above for the outgoing documents, again with all the rows of
    // the note.
    Q_TagsNFeRefSaidaDocumentos = Consulta(this, QStringLiteral("Q_TagsNFeRefSaidaDocumentos"),
                                           RefChave(QStringLiteral("KALDO_MAT.NOTA_SAIDA_DOCUMENTOS"), QString()));
    // Rows of type DEI, kept apart from those of type EI although both come from the same table
    // and give the same tags.
    Q_TagsNFeRefDevolucaoExportIndireta =
        Consulta(this, QStringLiteral("Q_TagsNFeRefDevolucaoExportIndireta"),
                 RefChave(QStringLiteral("KALDO_NFE.NOTA_FISCAL_REFERENCIA"), QStringLiteral("DEI")));
    // Coupons of models 2D and 2B have no access key here, so they are named by model, printer
    // number and counter. Q_TagsNFeRefDevolucao leaves out model 2D, so such a coupon is not
    // referenced there as well. The tags have only their BA names, with no variant for version 2.
    Q_TagsNFeRefECF = Consulta(this, QStringLiteral("Q_TagsNFeRefECF"), {
        QStringLiteral("SELECT c.modelo AS \"mod_BA21\", CAST(c.numero_ecf AS text) AS \"nECF_BA22\", CAST(c.coo AS text) AS \"nCOO_BA23\","),
        QStringLiteral("       c.id_nota_fiscal AS chave"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL_CUPOM c"),
        QStringLiteral(" WHERE c.id_nota_fiscal = :id_nota AND c.modelo IN ('2D', '2B')"),
        QStringLiteral(" ORDER BY c.numero_ecf, c.coo")});
    // Reads the same table as the query above, but models 59 and 65, which are referenced by their
    // access key. The two lists of models do not overlap, so a coupon is written once, in one form
    // or the other.
    Q_TagsNFeRefCupom = Consulta(this, QStringLiteral("Q_TagsNFeRefCupom"), {
        QStringLiteral("SELECT c.chave_acesso AS \"refNFe_BA02\", c.id_nota_fiscal AS chave"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL_CUPOM c"),
        QStringLiteral(" WHERE c.id_nota_fiscal = :id_nota AND c.modelo IN ('59', '65')"),
        QStringLiteral(" ORDER BY c.chave_acesso")});
    // CNPJ and CPF exclude each other: type J gives the first, and any other type, null included,
    // the second. The registration keeps its digits only and becomes 'ISENTO' when none are left.
    // A series is kept only if it is all digits: '001' stays as it is, while 'U' or a missing one
    // becomes '0'. Species NFP gives model '04' and anything else '01'.
    Q_TagsNFeRefNotasProdutor = Consulta(this, QStringLiteral("Q_TagsNFeRefNotasProdutor"), {
        QStringLiteral("SELECT kaldo.codigo_uf_ibge(pr.uf) AS \"cUF_BA11\", to_char(pr.data_emissao, 'YYMM') AS \"AAMM_BA12\","),
        QStringLiteral("       CASE WHEN pr.tipo_pessoa = 'J' THEN pr.cnpj_cpf END AS \"CNPJ_BA13\","),
        QStringLiteral("       CASE WHEN COALESCE(pr.tipo_pessoa, ' ') <> 'J' THEN pr.cnpj_cpf END AS \"CPF_BA14\","),
        QStringLiteral("       COALESCE(NULLIF(kaldo.so_numero(pr.inscricao_estadual), ''), 'ISENTO') AS \"IE_BA15\","),
        QStringLiteral("       CASE WHEN pr.especie = 'NFP' THEN '04' ELSE '01' END AS \"mod_BA16\","),
        QStringLiteral("       CASE WHEN pr.serie ~ '^[0-9]+$' THEN pr.serie ELSE '0' END AS \"serie_BA17\","),
        QStringLiteral("       CAST(pr.numero AS text) AS \"nNF_BA18\", pr.id_nota_fiscal AS chave"),
        QStringLiteral("  FROM KALDO_NFE.VW_NOTA_FISCAL_PRODUTOR2 pr"),
        QStringLiteral(" WHERE pr.id_nota_fiscal = :id_nota"),
        QStringLiteral(" ORDER BY pr.numero")});

    // Reads the same view as the duplicates below, but takes the invoice's own number and amounts,
    // which go into the text once; hence the LIMIT. Rows without a positive value are skipped, so
    // a note that has only such rows gets no invoice tags. There is no ORDER BY, so the row chosen
    // is only sure to be right while these columns agree in all the note's rows.
    Q_TagsNFeFatura = Consulta(this, QStringLiteral("Q_TagsNFeFatura"), {
        QStringLiteral("SELECT f.numero_fatura AS \"nFat_Y03\", kaldo_nfe.tx2_valor(f.valor_original, 2) AS \"vOrig_Y04\","),
        QStringLiteral("       kaldo_nfe.tx2_valor(f.valor_desconto, 2) AS \"vDesc_Y05\", kaldo_nfe.tx2_valor(f.valor_liquido, 2) AS \"vLiq_Y06\","),
        QStringLiteral("       f.id_nota_fiscal"),
        QStringLiteral("  FROM KALDO_NFE.VW_FATURA2 f"),
        QStringLiteral(" WHERE f.id_nota_fiscal = :id_nota AND f.valor > 0"),
        QStringLiteral(" LIMIT 1")});
    // The instalments are numbered by due date and then by value, and padded: the first two become
    // '001' and '002'. The filter on the value works before the window function, so a skipped row
    // leaves no gap in the numbers. The final ORDER BY compares texts, and the padding is what
    // makes that order match the numeric one.
    Q_TagsNFeDuplicatas = Consulta(this, QStringLiteral("Q_TagsNFeDuplicatas"), {
        QStringLiteral("SELECT lpad(CAST(row_number() OVER (ORDER BY f.vencimento, f.valor) AS text), 3, '0') AS \"nDup_Y08\","),
        QStringLiteral("       to_char(f.vencimento, 'YYYY-MM-DD') AS \"dVenc_Y09\", kaldo_nfe.tx2_valor(f.valor, 2) AS \"vDup_Y10\","),
        QStringLiteral("       f.id_nota_fiscal"),
        QStringLiteral("  FROM KALDO_NFE.VW_FATURA2 f"),
        QStringLiteral(" WHERE f.id_nota_fiscal = :id_nota AND f.valor > 0"),
        QStringLiteral(" ORDER BY 1, 2, 3")});
    // A note without a foreign-trade row gives no row here and so no export tags. Within a row, a
    // place that was not filled in simply leaves its own tag out.
    Q_TagsNFeExportacao = Consulta(this, QStringLiteral("Q_TagsNFeExportacao"), {
        QStringLiteral("SELECT x.uf_embarque AS \"UFSaidaPais_ZA02\", x.local_embarque AS \"xLocExporta_ZA03\","),
        QStringLiteral("       x.local_despacho AS \"xLocDespacho_ZA04\", x.id_nota_fiscal"),
        QStringLiteral("  FROM KALDO_NFE.VW_COMERCIO_EXTERIOR2 x"),
        QStringLiteral(" WHERE x.id_nota_fiscal = :id_nota")});
    // Each row is one observation with its field name and text, in the order the user's table
    // holds in ordem. The pair belongs together, so the rows must not be merged or sorted by text.
    Q_ObsCont = Consulta(this, QStringLiteral("Q_ObsCont"), {
        QStringLiteral("SELECT o.campo AS \"xCampo_Z05\", o.texto AS \"xTexto_Z06\", o.id_nota_fiscal"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL_OBS o"),
        QStringLiteral(" WHERE o.id_nota_fiscal = :id_nota"),
        QStringLiteral(" ORDER BY o.ordem")});

    // tag_icms holds the origin and the CST: '060' gives origin '0' and h.c '60'. The three-digit
    // codes of the simplified regime go whole into CSOSN_N12a. Outside version 3, a rate of 20
    // with a fund of 2 is sent as 18 plus 2 in the fund's own tags. Under the packaging rule, 120
    // units in packs of 12 become 10 'CX' at twelve times the unit price, so the product stays the
    // same. The last ORDER BY casts the number because the columns are text, where '10' would come
    // before '2'.
    Q_TagsNFeItem = Consulta(this, QStringLiteral("Q_TagsNFeItem"), Ramos(kItem, "i.id_item_nota -- Chave - Não gera tag - Sempre deixar na ultima coluna", {
        QStringLiteral("  FROM KALDO_NFE.VW_ITEM_NFE2 i"),
        QStringLiteral("  JOIN KALDO_NFE.VW_NFE2 v ON v.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL i_nf ON i_nf.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_FIS.EMPRESA e ON e.codigo_empresa = v.codigo_empresa"),
        QStringLiteral("  LEFT JOIN (SELECT max(name) AS name FROM KALDO.PARAMETERS) inst ON true"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT substr(i.tag_icms, 2, 2) AS c,"),
        QStringLiteral("          CASE WHEN COALESCE(e.regime_tributario, 3) = 1"),
        QStringLiteral("                AND i.tag_icms IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900') THEN 1 ELSE 0 END AS sn,"),
        QStringLiteral("          CASE WHEN (COALESCE(e.regime_tributario, 3) = 1"),
        QStringLiteral("                AND i.tag_icms IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900'))"),
        QStringLiteral("                OR i.tag_icms IN ('101', '102', '201', '202', '900') THEN 1 ELSE 0 END AS csosn,"),
        QStringLiteral("          CASE WHEN (substr(i.tag_icms, 2, 2) IN ('00', '10', '20', '51', '70', '90') OR i.tag_icms = '900')"),
        QStringLiteral("                AND NOT (substr(i.tag_icms, 2, 2) = '51' AND COALESCE(i.base_icms, 0) = 0) THEN 1 ELSE 0 END AS icms,"),
        QStringLiteral("          CASE WHEN substr(i.tag_icms, 2, 2) IN ('00', '10', '20', '51', '70', '90') AND i.tag_icms <> '900'"),
        QStringLiteral("                AND COALESCE(i.perc_fcp, 0) <> 0"),
        QStringLiteral("                AND NOT (v.operacao_consumidor_final = 1 AND v.ind_ie_dest = 9 AND v.destino_operacao = 2) THEN 1 ELSE 0 END AS fcp,"),
        QStringLiteral("          CASE WHEN substr(i.tag_icms, 2, 2) IN ('10', '30', '70', '90') OR i.tag_icms IN ('203', '900') THEN 1 ELSE 0 END AS st,"),
        QStringLiteral("          CASE WHEN i.tag_icms = '051' AND COALESCE(i.icms_diferido, 0) > 0 THEN 1 ELSE 0 END AS diferido,"),
        QStringLiteral("          CASE WHEN COALESCE(i.tributacao_monofasica, 0) = 1 THEN 1 ELSE 0 END AS monofasica,"),
        QStringLiteral("          CASE WHEN COALESCE(i.tributacao_monofasica, 0) = 1 AND i.tag_icms IN ('002', '015', '053')"),
        QStringLiteral("                AND i.valor_icms_mono IS NOT NULL THEN 1 ELSE 0 END AS mono_proprio,"),
        QStringLiteral("          CASE WHEN COALESCE(i.tributacao_monofasica, 0) = 1 AND i.tag_icms = '015'"),
        QStringLiteral("                AND i.valor_icms_mono_reten IS NOT NULL THEN 1 ELSE 0 END AS mono_reten,"),
        QStringLiteral("          CASE WHEN COALESCE(i.perc_icms_uf_dest, 0) > 0 THEN 1 ELSE 0 END AS partilha,"),
        QStringLiteral("          CASE WHEN COALESCE(i.codigo_anp, '0') <> '0' THEN 1 ELSE 0 END AS anp,"),
        QStringLiteral("          CASE WHEN v.finalidade_emissao = 4 AND i_nf.tipo_devolucao = 'V' THEN 1 ELSE 0 END AS devolucao_valor,"),
        QStringLiteral("          CASE WHEN inst.name = 'KZMORLA' AND COALESCE(i.apuracao_quantidade_expedida, 0) > 0"),
        QStringLiteral("                AND COALESCE(i.quantidade_embalagem, 0) > 1 THEN 1 ELSE 0 END AS embalagem,"),
        QStringLiteral("          (SELECT max(pe.ean) FROM KALDO_VEN.PRODUTO_EAN pe WHERE pe.sequencial_produto = i.sequencial_produto"),
        QStringLiteral("             AND pe.padrao = '14' AND pe.codigo_empresa = CAST(:EMPRESA AS numeric)) AS dun,"),
        QStringLiteral("          CASE WHEN ") + QLatin1String(kEmVigencia) + QStringLiteral("'2020.005', CAST(:EMPRESA AS numeric), CAST(:MODELO_DOC AS text), 1.00, CAST(:AMBIENTE AS text)) THEN 1 ELSE 0 END AS nt005) h"),
        QStringLiteral(" WHERE i.id_nota_fiscal = :id_nota_fiscal")},
        QStringLiteral("v.versao_xml"), QStringLiteral(" ORDER BY CAST(x.\"nItem_H02\" AS integer)")));

    // The dates are turned into year-month-day text here, so the code that writes the tags needs
    // no formatting of its own. The item's id closes the row as its key. In a batch this query
    // decides about the next one: lerLoteNFe reads the additions only if at least one item of the
    // batch has an import declaration.
    Q_TagsNFeItemDI = Consulta(this, QStringLiteral("Q_TagsNFeItemDI"), {
        QStringLiteral("SELECT d.numero_di AS \"nDI_I19\", to_char(d.data_di, 'YYYY-MM-DD') AS \"dDI_I20\","),
        QStringLiteral("       d.local_desembaraco AS \"xLocDesemb_I21\", d.uf_desembaraco AS \"UFDesemb_I22\","),
        QStringLiteral("       to_char(d.data_desembaraco, 'YYYY-MM-DD') AS \"dDesemb_I23\", CAST(d.via_transporte AS text) AS \"tpViaTransp_I23a\","),
        QStringLiteral("       kaldo_nfe.tx2_valor(d.valor_afrmm, 2) AS \"vAFRMM_I23b\", CAST(d.forma_intermedio AS text) AS \"tpIntermedio_I23c\","),
        QStringLiteral("       d.codigo_exportador AS \"cExportador_I24\", d.id_item_nota"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA_DI d"),
        QStringLiteral(" WHERE d.id_item_nota = :id_item_nota")});
    // The additions hang on the item, not on one declaration, since the item is the only link in
    // the filter. They are ordered by addition and then by sequence within it, so the text lists
    // them in the same order each time.
    Q_TagsNFeItemDIAdicoes = Consulta(this, QStringLiteral("Q_TagsNFeItemDIAdicoes"), {
        QStringLiteral("SELECT CAST(a.numero_adicao AS text) AS \"nAdicao_I26\", CAST(a.sequencial_adicao AS text) AS \"nSeqAdic_I27\","),
        QStringLiteral("       a.codigo_fabricante AS \"cFabricante_I28\", kaldo_nfe.tx2_valor(a.valor_desconto, 2) AS \"vDescDI_I29\","),
        QStringLiteral("       a.id_item_nota"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA_DI_ADICAO a"),
        QStringLiteral(" WHERE a.id_item_nota = :id_item_nota"),
        QStringLiteral(" ORDER BY a.numero_adicao, a.sequencial_adicao")});
    // The two null columns are typed as text so that the row keeps the layout's full set of names
    // while writing no line for them. The joins are all inner: an item gives a row only if its
    // note has an outgoing note, the order item matches and a container holds that item. Several
    // containers give several rows, of which adicionarTagsExportacaoItem uses the first.
    Q_TagsNFeItemExportacao = Consulta(this, QStringLiteral("Q_TagsNFeItemExportacao"), {
        QStringLiteral("SELECT cp.numero_drawnback AS \"nDraw_I51\", cp.numero_re AS \"nRE_I53\", CAST(NULL AS text) AS \"chNFe_I54\","),
        QStringLiteral("       CAST(NULL AS text) AS \"qExport_I55\", i.id_item_nota"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA i"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_VEN.ITEM_PEDIDO ip ON ip.sequencial_pedido = ns.sequencial_pedido AND ip.sequencial_item_pedido = i.sequencial_item_pedido"),
        QStringLiteral("  JOIN KALDO_VEN.CONTAINER_PRODUTO cp ON cp.sequencial_item_pedido = ip.sequencial_item_pedido"),
        QStringLiteral(" WHERE i.id_item_nota = :id_item_nota")});
    // Export sales of the item (stand-alone notes from their service item's
    // rows, invoiced ones from their order's rows matched by the material):
    // an indirect export names the NF-e the goods came in with, a batch
    // export the outgoing note that shipped them. Then the containers of the
    // note's order exported indirectly (also reached from a return of such a
    // note), whose rows share the item's quantity: each share cut to four
    // decimals, the first row taking what the cuts left over.
    Q_DetExportIndireta = Consulta(this, QStringLiteral("Q_DetExportIndireta"), {
        QStringLiteral("SELECT u.\"nRE_I53\", u.\"chNFe_I54\", u.\"qExport_I55\", u.chave FROM ("),
        QStringLiteral("SELECT substr(x.numero_re, 1, 12) AS \"nRE_I53\","),
        QStringLiteral("       CASE WHEN k.indireta THEN ne.chave_acesso ELSE nl.chave_acesso END AS \"chNFe_I54\","),
        QStringLiteral("       to_char(x.quantidade, 'FM99999999990.0000') AS \"qExport_I55\", i.id_item_nota AS chave,"),
        QStringLiteral("       k.ordem, x.numero_re AS ordem_re, 0 AS ordem_container"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA i"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_VEN.CATEGORIA_PEDIDO cp ON cp.sequencial_categoria_pedido = nf.categoria"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.PARAMETROS p ON p.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral("  JOIN KALDO_MAT.ITEM_NOTA_SERVICO s ON s.sequencial_item_nota_servico = i.sequencial_item_origem"),
        QStringLiteral("  JOIN KALDO_MAT.ITEM_NOTA_EXPORTACAO x ON x.sequencial_item_nota_servico = s.sequencial_item_nota_servico"),
        QStringLiteral("  JOIN (SELECT true AS indireta, 1 AS ordem UNION ALL SELECT false, 2) k"),
        QStringLiteral("    ON (k.indireta AND cp.venda_exportacao_indireta = 1) OR (NOT k.indireta AND cp.venda_exportacao_lote = 1)"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.NOTA_FISCAL ne ON ne.id_nota_fiscal = x.id_nota_fiscal_entrada"),
        QStringLiteral("  LEFT JOIN KALDO_MAT.NOTA_SAIDA sl ON sl.sequencial_nota_saida = x.sequencial_nota_saida"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.NOTA_FISCAL nl ON nl.id_nota_fiscal = sl.id_nota_fiscal"),
        QStringLiteral(" WHERE i.id_item_nota = :id_item_nota"),
        QStringLiteral("   AND nf.origem = 'A'"),
        QStringLiteral("   AND nf.tipo_documento = 1"),
        QStringLiteral("   AND cp.sub_operacao = 'EXP'"),
        QStringLiteral("   AND substr(trim(COALESCE(p.versao_xml, '4.00')), 1, 1) <> '2'"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT substr(x.numero_re, 1, 12),"),
        QStringLiteral("       CASE WHEN k.indireta THEN ne.chave_acesso ELSE nl.chave_acesso END,"),
        QStringLiteral("       to_char(x.quantidade_exportada, 'FM99999999990.0000'), i.id_item_nota,"),
        QStringLiteral("       k.ordem + 2, x.numero_re, 0"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA i"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_VEN.CATEGORIA_PEDIDO cp ON cp.sequencial_categoria_pedido = nf.categoria"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.PARAMETROS p ON p.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_VEN.ITEM_PEDIDO ip ON ip.sequencial_pedido = ns.sequencial_pedido"),
        QStringLiteral("  JOIN KALDO_VEN.ITEM_PEDIDO_EXPORTACAO x ON x.sequencial_item_pedido = ip.sequencial_item_pedido"),
        QStringLiteral("                                         AND x.codigo_material = i.sequencial_produto"),
        QStringLiteral("  JOIN (SELECT true AS indireta, 1 AS ordem UNION ALL SELECT false, 2) k"),
        QStringLiteral("    ON (k.indireta AND cp.venda_exportacao_indireta = 1) OR (NOT k.indireta AND cp.venda_exportacao_lote = 1)"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.NOTA_FISCAL ne ON ne.id_nota_fiscal = x.id_nota_fiscal_entrada"),
        QStringLiteral("  LEFT JOIN KALDO_MAT.NOTA_SAIDA sl ON sl.sequencial_nota_saida = x.sequencial_nota_saida"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.NOTA_FISCAL nl ON nl.id_nota_fiscal = sl.id_nota_fiscal"),
        QStringLiteral(" WHERE i.id_item_nota = :id_item_nota"),
        QStringLiteral("   AND nf.origem = 'F'"),
        QStringLiteral("   AND nf.tipo_documento = 1"),
        QStringLiteral("   AND cp.sub_operacao = 'EXP'"),
        QStringLiteral("   AND substr(trim(COALESCE(p.versao_xml, '4.00')), 1, 1) <> '2'"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT lpad(substr(COALESCE(ce.numero_re, '0'), 1, 12), 12, '0'), ce.chave_acesso_entrada,"),
        QStringLiteral("       to_char(trunc(i.quantidade / count(*) OVER w, 4)"),
        QStringLiteral("               + CASE WHEN row_number() OVER w = 1"),
        QStringLiteral("                      THEN i.quantidade - trunc(i.quantidade / count(*) OVER w, 4) * count(*) OVER w ELSE 0 END,"),
        QStringLiteral("               'FM99999999990.0000'),"),
        QStringLiteral("       i.id_item_nota, 5, NULL, ce.id_container_export_indireta"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA i"),
        QStringLiteral("  JOIN (SELECT n.id_nota_fiscal, n.id_nota_fiscal AS id_nota_exportacao FROM KALDO_NFE.NOTA_FISCAL n"),
        QStringLiteral("        UNION"),
        QStringLiteral("        SELECT dv.id_nota_fiscal_devolucao, dv.id_nota_fiscal_referenciada FROM KALDO_NFE.NOTA_FISCAL_DEVOLUCAO dv) o"),
        QStringLiteral("    ON o.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = o.id_nota_exportacao"),
        QStringLiteral("  JOIN KALDO_VEN.CATEGORIA_PEDIDO cp ON cp.sequencial_categoria_pedido = nf.categoria"),
        QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_VEN.CONTAINER c ON c.sequencial_pedido = ns.sequencial_pedido AND c.exportacao_indireta = 1"),
        QStringLiteral("  JOIN KALDO_VEN.CONTAINER_EXPORT_INDIRETA ce ON ce.id_container = c.id_container"),
        QStringLiteral(" WHERE i.id_item_nota = :id_item_nota"),
        QStringLiteral("   AND nf.tipo_documento = 1"),
        QStringLiteral("   AND cp.sub_operacao = 'EXP'"),
        QStringLiteral("WINDOW w AS (PARTITION BY i.id_item_nota ORDER BY ce.id_container_export_indireta"),
        QStringLiteral("             ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)"),
        QStringLiteral(") u ORDER BY u.ordem, u.ordem_re, u.ordem_container")});
    // Two sources are tried in one query. For a note of origin A the number comes from the service
    // item, marked 1; the numbers of the order's items are marked 2 and so come after it.
    // gerarParteExportacaoIndireta asks for a single value through Primeiro, so this order decides
    // which source has the say when both answer.
    Q_buscaDrawBack = Consulta(this, QStringLiteral("Q_buscaDrawBack"), {
        QStringLiteral("SELECT numero_drawnback FROM ("),
        QStringLiteral("SELECT s.numero_drawnback, 1 AS ordem"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA i"),
        QStringLiteral("  JOIN KALDO_MAT.ITEM_NOTA_SERVICO s ON s.sequencial_item_nota_servico = i.sequencial_item_origem"),
        QStringLiteral("  JOIN KALDO_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = i.id_nota_fiscal AND nf.origem = 'A'"),
        QStringLiteral(" WHERE i.id_item_nota = :id_item_nota"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ip.numero_drawnback, 2"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA i"),
        QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("  JOIN KALDO_VEN.ITEM_PEDIDO ip ON ip.sequencial_pedido = ns.sequencial_pedido"),
        QStringLiteral(" WHERE i.id_item_nota = :id_item_nota"),
        QStringLiteral(") x ORDER BY ordem")});
    // One row for each origin of the fuel, in the order they were registered. A missing import
    // indicator becomes '0'. The state is joined on the left, so an origin whose state is not
    // found keeps its row and only loses the cUFOrig tag. The number format fixes four decimals
    // and removes the padding: 12.5 gives '12.5000' and 100 gives '100.0000'.
    Q_TagsNFeItemIndicadorOrigemCombustivel = Consulta(this, QStringLiteral("Q_TagsNFeItemIndicadorOrigemCombustivel"), {
        QStringLiteral("SELECT CAST(COALESCE(o.indicador_exportacao, 0) AS text) AS \"indImport_LA19\","),
        QStringLiteral("       CAST(es.codigo_orgao_sefaz AS text) AS \"cUFOrig_LA20\","),
        QStringLiteral("       to_char(o.percentual_origem_uf, 'FM9990.0000') AS \"pOrig_LA21\", i.id_item_nota"),
        QStringLiteral("  FROM KALDO_NFE.ITEM_NOTA i"),
        QStringLiteral("  JOIN KALDO_VEN.PRODUTO_ORIGEM_COMBUSTIVEL o ON o.sequencial_produto = i.sequencial_produto"),
        QStringLiteral("  LEFT JOIN KALDO_MAT.ESTADO es ON es.uf = o.uf_origem_produtor"),
        QStringLiteral(" WHERE i.id_item_nota = :id_item_nota"),
        QStringLiteral(" ORDER BY o.id_produto_origem_combustivel")});
    // The document is stripped to its digits before its length is tested, so a formatted and a
    // plain number give the same result. Fourteen digits go out as a CNPJ and fewer as a CPF, so a
    // row fills only one of the two tags. The key is a constant here because it only has to close
    // the row.
    Q_TagsNFeAutorizaXML = Consulta(this, QStringLiteral("Q_TagsNFeAutorizaXML"), {
        QStringLiteral("SELECT CASE WHEN length(kaldo.so_numero(e.cpf_cnpj)) = 14 THEN kaldo.so_numero(e.cpf_cnpj) END AS \"CNPJ_GA02\","),
        QStringLiteral("       CASE WHEN length(kaldo.so_numero(e.cpf_cnpj)) < 14 THEN kaldo.so_numero(e.cpf_cnpj) END AS \"CPF_GA03\","),
        QStringLiteral("       0 AS chave"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL_AUTORIZA_XML a"),
        QStringLiteral("  JOIN KALDO_VEN.ENTIDADE e ON e.id_entidade = a.id_entidade"),
        QStringLiteral(" WHERE a.id_nota_fiscal = :id_nota"),
        QStringLiteral(" ORDER BY a.id_entidade")});

    // Payments. "In force": today on or after the date of NT 2020.006 in the version named.
    const QString vig = QStringLiteral("date_trunc('day', LOCALTIMESTAMP) >= kaldo_pdv.datavigencianotatecnica('2020.006', CAST(:EMPRESA AS numeric), "
                                       "COALESCE(CAST(:MODELO_DOC AS text), '55'), %1, CAST(:AMBIENTE AS text))");
    // Returns a row only for a card sale: the order's collection species must be of type CT, an
    // acquirer must have the same integration type, and the order must have a card transaction, of
    // which the highest id is taken. If any of these is missing the result is empty and
    // gerarPartesPagamentoNFe goes on to Q_ParteNFe. With version 1.10 in force and the flag at
    // '1', CNPJ_YA05 names the intermediary in place of the acquirer. The free description goes
    // only with code '99', and a brand not listed becomes '99'.
    Q_TagsNFePagamentoCartao = Consulta(this, QStringLiteral("Q_TagsNFePagamentoCartao"), {
        QStringLiteral("SELECT COALESCE(nf.forma_pgto_sefaz, '03') AS \"TPAG_YA02\","),
        QStringLiteral("       CASE WHEN ") + vig.arg(QStringLiteral("1.20")) + QStringLiteral(" AND nf.forma_pgto_sefaz = '99' THEN nf.desc_meio_pagamento_sefaz END AS \"xPag_YA02a\","),
        QStringLiteral("       to_char(nf.valor_total, 'FM999999999999990.00') AS \"VPAG_YA03\","),
        QStringLiteral("       CASE WHEN nf.tipo_documento = 0 THEN NULL ELSE '1' END AS \"TPINTEGRA_YA04A\","),
        QStringLiteral("       CASE WHEN ") + vig.arg(QStringLiteral("1.10")),
        QStringLiteral("            THEN CASE WHEN nf.tipo_documento = 0 THEN NULL WHEN CAST(:ENVIOU_B25C AS text) = '1' THEN CAST(:CNPJ_INTERMED AS text) ELSE cc.cnpj END"),
        QStringLiteral("            ELSE cc.cnpj END AS \"CNPJ_YA05\","),
        QStringLiteral("       CASE upper(t.bandeira) WHEN 'VISA' THEN '01' WHEN 'MASTERCARD' THEN '02' WHEN 'AMERICAN EXPRESS' THEN '03'"),
        QStringLiteral("            WHEN 'SOROCRED' THEN '04' WHEN 'DINERS CLUB' THEN '05' WHEN 'ELO' THEN '06' WHEN 'HIPERCARD' THEN '07'"),
        QStringLiteral("            WHEN 'AURA' THEN '08' WHEN 'CABAL' THEN '09' WHEN 'ALELO' THEN '10' WHEN 'BANES CARD' THEN '11'"),
        QStringLiteral("            WHEN 'CALCARD' THEN '12' WHEN 'CREDZ' THEN '13' WHEN 'DISCOVER' THEN '14' WHEN 'GOODCARD' THEN '15'"),
        QStringLiteral("            WHEN 'GREENCARD' THEN '16' WHEN 'HIPER' THEN '17' WHEN 'JCB' THEN '18' WHEN 'MAIS' THEN '19'"),
        QStringLiteral("            WHEN 'MAXVAN' THEN '20' WHEN 'POLICARD' THEN '21' WHEN 'REDECOMPRAS' THEN '22' WHEN 'SODEXO' THEN '23'"),
        QStringLiteral("            WHEN 'VALECARD' THEN '24' WHEN 'VEROCHEQUE' THEN '25' WHEN 'VR' THEN '26' WHEN 'TICKET' THEN '27'"),
        QStringLiteral("            ELSE '99' END AS \"TBAND_YA06\","),
        QStringLiteral("       t.codigo_autorizacao AS \"CAUT_YA07\","),
        QStringLiteral("       '0.00' AS \"VTROCO_YA09\","),
        QStringLiteral("       CASE WHEN CAST(:ENVIOU_B25C AS text) = '1' THEN CAST(:CNPJ_INTERMED AS text) END AS \"CNPJ_YB02\","),
        QStringLiteral("       CASE WHEN CAST(:ENVIOU_B25C AS text) = '1' THEN (SELECT cp.identificacao_perfil FROM KALDO_VEN.CATEGORIA_PEDIDO cp"),
        QStringLiteral("            WHERE cp.sequencial_categoria_pedido = nf.categoria) END AS \"idCadIntTran_YB03\","),
        QStringLiteral("       nf.id_nota_fiscal AS chave"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"),
        QStringLiteral("  JOIN KALDO_MAT.NOTA_SAIDA ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"),
        // The order's card species and the acquirer of its checkout integration.
        QStringLiteral("  JOIN KALDO_VEN.PEDIDO p ON p.sequencial_pedido = ns.sequencial_pedido"),
        QStringLiteral("  JOIN KALDO_FIN.ESPECIE_COBRANCA ec ON ec.id_especie_cobranca = p.id_especie_cobranca AND ec.tipo = 'CT'"),
        QStringLiteral("  JOIN KALDO_FIN.CREDENCIADORA_CARTAO cc ON cc.tipo_integracao_api = ec.tipo_integracao_api"),
        QStringLiteral("  JOIN KALDO_VEN.HISTORICO_TRANSACAO_CARTAO t ON t.id_historico_transacao_cartao ="),
        QStringLiteral("       (SELECT max(t2.id_historico_transacao_cartao) FROM KALDO_VEN.HISTORICO_TRANSACAO_CARTAO t2"),
        QStringLiteral("         WHERE t2.sequencial_pedido = ns.sequencial_pedido)"),
        QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota_fiscal")});
    // The code in y.tpag is settled first because the amount depends on it. For finality 1 the
    // note's own code wins; without one, an incoming note gets '99' and an outgoing one is judged
    // by its collection species: AV gives '01', an unlisted or missing species '99'. Other
    // finalities default to '90' and an amount of '0.00', so a return of 500.00 without a code
    // sends '90' and '0.00'. Companies on version 3 get no row and therefore no YA part from this
    // query.
    Q_ParteNFe = Consulta(this, QStringLiteral("Q_ParteNFe"), {
        QStringLiteral("SELECT y.tpag AS \"TPAG_YA02\","),
        QStringLiteral("       CASE WHEN ") + vig.arg(QStringLiteral("1.20")) + QStringLiteral(" THEN nf.desc_meio_pagamento_sefaz END AS \"XPAG_YA02A\","),
        QStringLiteral("       CASE WHEN y.tpag = '90' THEN '0.00' WHEN COALESCE(nf.finalidade_emissao, 1) = 1"),
        QStringLiteral("            THEN to_char(nf.valor_total, 'FM999999999999990.00') ELSE '0.00' END AS \"VPAG_YA03\","),
        QStringLiteral("       CASE WHEN nf.tipo_documento = 0 THEN NULL"),
        QStringLiteral("            WHEN nf.forma_pgto_sefaz IN ('03', '04') OR CAST(:ENVIOU_B25C AS text) = '1' THEN '1' END AS \"TPINTEGRA_YA04a\","),
        QStringLiteral("       CASE WHEN ") + vig.arg(QStringLiteral("1.10")) + QStringLiteral(" AND nf.tipo_documento = 1 AND CAST(:ENVIOU_B25C AS text) = '1'"),
        QStringLiteral("            THEN CAST(:CNPJ_INTERMED AS text) END AS \"CNPJ_YA05\","),
        QStringLiteral("       nf.id_nota_fiscal AS \"ID_NOTA_FISCAL\""),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"),
        QStringLiteral("  LEFT JOIN KALDO_NFE.PARAMETROS p ON p.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT CASE WHEN COALESCE(nf.finalidade_emissao, 1) = 1 THEN"),
        QStringLiteral("            CASE WHEN nf.tipo_documento = 0 THEN COALESCE(nf.forma_pgto_sefaz, '99')"),
        // The species invoicing keeps on the outgoing note, by the type of its collection species.
        QStringLiteral("                 ELSE COALESCE(nf.forma_pgto_sefaz, CASE (SELECT ec.tipo FROM KALDO_MAT.NOTA_SAIDA ns"),
        QStringLiteral("                      JOIN KALDO_FIN.ESPECIE_COBRANCA ec ON ec.id_especie_cobranca = ns.id_especie_cobranca"),
        QStringLiteral("                      WHERE ns.id_nota_fiscal = nf.id_nota_fiscal ORDER BY ns.sequencial_nota_saida LIMIT 1)"),
        QStringLiteral("                      WHEN 'AV' THEN '01' WHEN 'CH' THEN '02'"),
        QStringLiteral("                      WHEN 'CA' THEN '05' WHEN 'CO' THEN '15' ELSE '99' END) END"),
        QStringLiteral("            ELSE COALESCE(nf.forma_pgto_sefaz, '90') END AS tpag) y"),
        QStringLiteral(" WHERE nf.id_nota_fiscal = :ID_NOTA_FISCAL"),
        QStringLiteral("   AND substr(trim(COALESCE(p.versao_xml, '4.00')), 1, 1) <> '3'")});
    // There is no FROM, so this gives one row whatever the parameters are, and an IsEmpty test on
    // it does not tell whether there is an intermediary. With a flag other than '1' both tags are
    // null and the part would hold no lines, which is why gerarPartesPagamentoNFe tests the flag
    // before it writes the part.
    Q_Parte_YB = Consulta(this, QStringLiteral("Q_Parte_YB"), {
        QStringLiteral("SELECT CASE WHEN CAST(:ENVIOU_B25C AS text) = '1' THEN CAST(:CNPJ_INTERMED AS text) END AS \"CNPJ_YB02\","),
        QStringLiteral("       CASE WHEN CAST(:ENVIOU_B25C AS text) = '1' THEN CAST(:ID_PERFIL AS text) END AS \"idCadIntTran_YB03\","),
        QStringLiteral("       'FIXO' AS \"CHAVE\"")});

    // Unlike the tag queries, this one returns plain columns under their own names. A note that
    // has no cancellation date yet gets the database's present time, to the second, so the text is
    // filled in before the cancellation is recorded. The date goes out as day, month and year
    // text, ready to use as it is.
    Q_cancelamento = Consulta(this, QStringLiteral("Q_cancelamento"), {
        QStringLiteral("SELECT chave_acesso, id_nota_fiscal, numero_documento, serie, situacao, justificativa_cancelamento, data_emissao,"),
        QStringLiteral("       to_char(COALESCE(data_cancelamento, LOCALTIMESTAMP(0)), 'DD/MM/YYYY HH24:MI:SS') data_cancelamento_nfe"),
        QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL"),
        QStringLiteral(" WHERE id_nota_fiscal = :id_nota_fiscal")});
}

} // namespace kaldo
