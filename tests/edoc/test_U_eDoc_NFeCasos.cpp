// Tables of cases of the NF-e text: the header, reference and item rules,
// the groups and e-mail lines, the payment parts and the intermediary, the
// series of a natural-person issuer, the technical responsible's hash, and
// the invoicing-date check one day either side.
#include "tests/edoc/NFeFixture.h"

#include "core/Rotinas.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Seeds database rows for an NF-e, builds its line-based text with Tx2 and compares single lines
// of it, by field name, with the expected value. The table tests describe a situation as SQL on
// top of one base note and hand it to Rodar, which resets, rebuilds the note, applies the SQL,
// sets the environment label and then reads the text. That order matters because the SQL updates
// rows the base has just inserted. Tests that need other steps make the same calls themselves, and
// the last ones call the form's checks directly. The cases share one database, so a row left
// behind by one can change the next.
const char* kAusente = "<ausente>";

// One row of a case table. The statements run in the order listed, so a later one may override a
// column set by an earlier one; the monophasic and payment tables rely on this. One string may
// also hold several statements separated by semicolons.
struct Caso {
    const char* nome;
    std::vector<std::string> sql;       // on top of note 31001 with item 31001 (CST 000)
    const char* ambiente;               // the centre's environment label
    // Lines not named here go unchecked. An empty string and kAusente are different expectations:
    // "" wants the line present with nothing after the equals sign, as CNPJ_E02 for a recipient
    // abroad, while kAusente wants no such line, as CPF_E03 in the same case.
    std::vector<std::pair<const char*, const char*>> linhas;   // field, value (kAusente: no line)
};

// The shared set-up of the tests below. A test calls SetUp0 before Base, since SetUp0 empties the
// note and item tables that Base fills.
class Casos : public NFeTest {
protected:
    // One note with one item: base 100 at 18 per cent gives ICMS 18, the figures the expected
    // values start from. Because SetUp0 has emptied both tables, these are the sole rows at this
    // point, and that is why many cases can update nota_fiscal or item_nota without a WHERE.
    void Base() {
        Nota(31001, 31001);
        Item(31001, 31001, 1, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
    }
    // Runs one case from a clean state. The expectations are the non-fatal kind, so a wrong field
    // does not hide the others of the same case, and the trace adds the case's name to the failure
    // message.
    void Rodar(const Caso& c) {
        SCOPED_TRACE(c.nome);
        SetUp0();
        Base();
        // Has to follow Base: the statements mostly update the note and item it inserts, and run
        // earlier they would match no row and change nothing, without an error.
        for (const std::string& s : c.sql) Exec(s);
        // The labels hold accented letters such as those of "Homologação" in UTF-8; read as
        // Latin-1 they would turn into other characters and the caption would no longer match. The
        // field names below are plain ASCII, so Latin-1 is enough for them.
        Form()->lblAmbiente->SetCaption(QString::fromUtf8(c.ambiente));
        // Built once per case, after the SQL and the label are in place, so the expected lines are
        // looked up in one and the same text.
        const QStringList t = Tx2(31001);
        for (const auto& [campo, valor] : c.linhas)
            EXPECT_EQ(Valor(t, QString::fromLatin1(campo)).toStdString(), std::string(valor)) << campo;
    }
    // A clean note set between the cases of one table.
    void SetUp0() {
        // The values restored here are the ground the expected figures stand on: recipient in SP,
        // town 3550308, regime 3, layout 4.00, environment 1. The second trailer 'def 5.678', for
        // instance, is what a case expects as DEF5678. The reset covers just the tables and
        // columns named; whatever else a case changes stays changed for the next one.
        Exec("DELETE FROM kaldo_nfe.nota_fiscal; DELETE FROM kaldo_nfe.item_nota; DELETE FROM kaldo_nfe.nota_fiscal_devolucao; "
             "DELETE FROM kaldo_nfe.nota_fiscal_duplicata; DELETE FROM kaldo_ven.entidade_email; DELETE FROM kaldo.parameters; "
             "DELETE FROM kaldo_ven.produto_ean; DELETE FROM kaldo_pdv.vigencia_nota_tecnica; "
             "DELETE FROM kaldo_ven.historico_transacao_cartao; DELETE FROM kaldo_mat.nota_saida; "
             "UPDATE kaldo_ven.parametros SET nao_enviar_transp_op_intermun = NULL; "
             "UPDATE kaldo_ven.produto SET dun14_comercial = NULL, apuracao_quantidade_expedida = NULL, quantidade_embalagem = NULL; "
             "UPDATE kaldo_nfe.parametros SET versao_xml = '4.00', envia_hash_resp_tecnico = 0, identificacao_ambiente_nfe = 1; "
             "UPDATE kaldo_ven.entidade SET uf = 'SP', codigo_municipio = '3550308', cpf_cnpj = '33.444.555/0001-02', "
             "inscricao_estadual = '123.456.789.110', indicador_ie = 1 WHERE id_entidade = 31001; "
             "UPDATE kaldo_ven.entidade SET cpf_cnpj = '44.555.666/0001-03' WHERE id_entidade = 31002; "
             "UPDATE kaldo_ven.romaneio SET placa_carreta = 'abc-1234', placa_carreta2 = 'def 5.678' "
             "WHERE sequencial_romaneio = 31001; "
             "UPDATE kaldo_fis.empresa SET regime_tributario = 3, tipo_pessoa = 'J' WHERE codigo_empresa = 1");
        // Configura runs after the first reset of a test and not after later ones. Anything it
        // sets up that the statement above clears would therefore be missing from the second case
        // on.
        if (!configurado_) {
            Configura();
            configurado_ = true;
        }
    }
    // Googletest builds a new fixture object for each TEST_F, so this starts false in each test
    // and Configura runs again there.
    bool configurado_ = false;
};

} // namespace

// The vehicle cases hang on two things, the recipient's place and nao_enviar_transp_op_intermun.
// With the reset's NULL an interstate note loses its plates but keeps the carrier's CNPJ. With 1,
// another town of the same state loses them too, while the same town keeps them. The trailer comes
// from placa_carreta2, or from placa_carreta when the second is null, and is written in capitals
// without punctuation: 'abc-1234' becomes ABC1234.
TEST_F(Casos, HeaderReferenceAndItemRules) {
    // Some figures traced. Packaging: 10 kg in boxes of 4 gives 2.5 boxes, and 100 / 2.5 gives 40
    // a box. Poverty funds are taken out of the tax: ST 20 - 2 = 18 per cent and 10 - 1 = 9, own
    // ICMS 18 - 1 = 17; layout 3.10 leaves 18 whole. A stand-alone note multiplies quantity by
    // price, 3 x 33.335 = 100.005, rounded to 100.01, where 95 + 5 would give 100.00. An order
    // number is trimmed and then cut to 15 characters.
    const Caso casos[] = {
        {"recipient abroad",
         {"UPDATE kaldo_nfe.nota_fiscal SET id_entidade_dest = 31003"},
         "Produção",
         {{"CNPJ_E02", ""}, {"CPF_E03", kAusente}, {"idEstrangeiro_E03a", "AR-30712345"}, {"idDest_B11a", "3"}, {"placa_X19", "XYZ9876"}}},
        {"recipient with a CPF",
         {"UPDATE kaldo_ven.entidade SET cpf_cnpj = '111.222.333-96', inscricao_estadual = NULL, indicador_ie = NULL WHERE id_entidade = 31001"},
         "Produção",
         {{"CNPJ_E02", kAusente}, {"CPF_E03", "11122233396"}, {"IE_E17", kAusente}, {"indFinal_B25a", "1"}, {"indIEDest_E16a", "9"}}},
        {"homologation",
         {"UPDATE kaldo_nfe.parametros SET identificacao_ambiente_nfe = 2"},
         "Homologação",
         {{"xNome_E04", "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"}, {"tpAmb_B24", "2"}}},
        {"interstate, carrier sent (rule 0): no vehicle",
         {"UPDATE kaldo_ven.entidade SET uf = 'MG', codigo_municipio = '3106200' WHERE id_entidade = 31001"},
         "Produção",
         {{"idDest_B11a", "2"}, {"placa_X19", kAusente}, {"placa_X23", kAusente}, {"CNPJ_X04", "44555666000103"}}},
        {"same state, other town, rule 1: no vehicle",
         {"UPDATE kaldo_ven.parametros SET nao_enviar_transp_op_intermun = 1",
          "UPDATE kaldo_ven.entidade SET codigo_municipio = '3509502' WHERE id_entidade = 31001"},
         "Produção",
         {{"placa_X19", kAusente}, {"UF_X24", kAusente}}},
        {"same town, rule 1: vehicle and trailer",
         {"UPDATE kaldo_ven.parametros SET nao_enviar_transp_op_intermun = 1"},
         "Produção",
         {{"placa_X19", "XYZ9876"}, {"UF_X20", "SP"}, {"placa_X23", "DEF5678"}, {"UF_X24", "MG"}}},
        {"load list with only its first trailer: that trailer",
         {"UPDATE kaldo_ven.romaneio SET placa_carreta2 = NULL WHERE sequencial_romaneio = 31001"},
         "Produção",
         {{"placa_X19", "XYZ9876"}, {"placa_X23", "ABC1234"}}},
        {"transshipped cargo: the master load list's trailer, its first when it has no second",
         {"INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, placa_carreta) VALUES (31000, 'ghi-9012')",
          "UPDATE kaldo_ven.romaneio SET sequencial_romaneio_mestre = 31000, transbordo_carga = 1 WHERE sequencial_romaneio = 31001"},
         "Produção",
         {{"placa_X19", "XYZ9876"}, {"placa_X23", "GHI9012"}}},
        {"carrier without document: only its absence",
         {"UPDATE kaldo_ven.entidade SET cpf_cnpj = NULL WHERE id_entidade = 31002",
          "UPDATE kaldo_ven.transportadora SET cnpj = NULL"},
         "Produção",
         {{"CNPJ_X04", kAusente}, {"xNome_X06", kAusente}, {"UF_X10", kAusente}}},
        {"simplified regime without CST 900",
         {"UPDATE kaldo_fis.empresa SET regime_tributario = 1 WHERE codigo_empresa = 1"},
         "Produção",
         {{"vBC_W03", "0"}, {"vICMS_W04", "0"}, {"CRT_C21", "1"}}},
        {"DUN-14 outside KZMORLA",
         {"UPDATE kaldo_ven.produto SET dun14_comercial = ' 17891234567892 ' WHERE sequencial_produto = 31001"},
         "Produção",
         {{"cEAN_I03", "17891234567892"}, {"cEANTrib_I12", "7891234567895"}, {"uCom_I09", "KG"}}},
        {"KZMORLA packaging with a valid DUN-14 of the company",
         {"INSERT INTO kaldo.parameters (name) VALUES ('KZMORLA')",
          "UPDATE kaldo_ven.produto SET apuracao_quantidade_expedida = 1, quantidade_embalagem = 4 WHERE sequencial_produto = 31001",
          "INSERT INTO kaldo_ven.produto_ean VALUES (31001, 1, '17891234567892', '14'), (31001, 2, '27891234567899', '14')"},
         "Produção",
         {{"cEAN_I03", "17891234567892"}, {"uCom_I09", "CX"}, {"qCom_I10", "2.5000"}, {"vUnCom_I10a", "40.0000000000"}}},
        {"KZMORLA packaging with an invalid DUN-14: the EAN",
         {"INSERT INTO kaldo.parameters (name) VALUES ('KZMORLA')",
          "UPDATE kaldo_ven.produto SET apuracao_quantidade_expedida = 1, quantidade_embalagem = 4 WHERE sequencial_produto = 31001",
          "INSERT INTO kaldo_ven.produto_ean VALUES (31001, 1, '17891234567893', '14')"},
         "Produção",
         {{"cEAN_I03", "7891234567895"}, {"uCom_I09", "CX"}}},
        {"PIS and COFINS CST 03",
         {"UPDATE kaldo_nfe.item_nota SET cst_pis = '03', valor_pis = 1.5, cst_cofins = '03', valor_cofins = 2.25"},
         "Produção",
         {{"qBCProd_Q10", "10.0000"}, {"vAliqProd_Q11", "1.5000"}, {"vPIS_Q09", "1.50"}, {"vBC_Q07", kAusente}, {"pPis_Q08", kAusente},
          {"vAliqProd_S10", "2.2500"}, {"vBC_S07", kAusente}}},
        {"PIS CST 07: nothing but the CST",
         {"UPDATE kaldo_nfe.item_nota SET cst_pis = '07'"},
         "Produção",
         {{"CST_Q06", "07"}, {"vBC_Q07", kAusente}, {"vPIS_Q09", kAusente}}},
        {"customer order of 20 characters",
         {"UPDATE kaldo_nfe.item_nota SET pedido_cliente = '  ABCDEFGHIJKLMNOPQRST ', pedido_cliente_item_produto = 'CLI-9'"},
         "Produção",
         {{"xPED_I60", "ABCDEFGHIJKLMNO"}, {"nItemPed_I61", "000001"}, {"xProd_I04", "CLI-9 - PICANHA BOVINA RESFRIADA"}}},
        {"CST 10 with ST and poverty funds",
         {"UPDATE kaldo_nfe.item_nota SET cst_icms = '010', modalidade_bc_st = 4, mva_st = 40, base_st = 140, perc_st = 20, "
          "valor_st = 10, perc_fcpst = 2, valor_fcpst = 1, perc_fcp = 1, valor_fcp = 1"},
         "Produção",
         {{"pMVAST_N19", "40.0000"}, {"pICMSST_N22", "18.0000"}, {"vICMSST_N23", "9.00"}, {"vFCPST_N23d", "1.00"},
          {"vBCFCP_N17a", "100.00"}, {"pICMS_N16", "17.0000"}, {"vICMS_N17", "17.00"}}},
        {"poverty fund blocked for an interstate final consumer without registration",
         {"UPDATE kaldo_ven.entidade SET uf = 'MG', inscricao_estadual = NULL, indicador_ie = 9 WHERE id_entidade = 31001",
          "UPDATE kaldo_nfe.item_nota SET perc_fcp = 2, valor_fcp = 2"},
         "Produção",
         {{"pFCP_N17b", kAusente}, {"vFCP_W04H", "0"}, {"vICMS_N17", "16.00"}}},
        {"CSOSN of the simplified regime",
         {"UPDATE kaldo_fis.empresa SET regime_tributario = 1 WHERE codigo_empresa = 1",
          "UPDATE kaldo_nfe.item_nota SET cst_icms = '101', perc_cred_sn = 1.25, valor_cred_sn = 1.25"},
         "Produção",
         {{"orig_N11", "0"}, {"CST_N12", kAusente}, {"CSOSN_N12a", "101"}, {"pCredSN_N29", "1.2500"}}},
        {"origin 9 is written 0; deferral of code 051",
         {"UPDATE kaldo_nfe.item_nota SET cst_icms = '951', icms_diferido = 1, valor_icms_op = 18"},
         "Produção",
         {{"orig_N11", "0"}, {"CST_N12", "51"}, {"VICMSOP_N16A", kAusente}}},
        {"code 051 with deferral",
         {"UPDATE kaldo_nfe.item_nota SET cst_icms = '051', icms_diferido = 1, valor_icms_op = 18"},
         "Produção",
         {{"VICMSOP_N16A", "18.00"}, {"PDIF_N16B", "0"}, {"VICMSDIF_N16C", "0"}}},
        {"layout version 3: older item rules",
         {"UPDATE kaldo_nfe.parametros SET versao_xml = '3.10'",
          "UPDATE kaldo_nfe.item_nota SET perc_fcp = 2, valor_fcp = 2, cest = '1234567', codigo_beneficio = 'SP070001'"},
         "Produção",
         {{"versao_A02", "3.10"}, {"pICMS_N16", "18.0000"}, {"vICMS_N17", "18.00"}, {"pFCP_N17b", kAusente},
          {"indEscala_I05d", kAusente}, {"cBenef_I05f", kAusente}, {"TPAG_YA02", kAusente}}},
        {"layout version 4 with CEST and benefit",
         {"UPDATE kaldo_nfe.item_nota SET cest = '1234567', codigo_beneficio = 'SP070001'"},
         "Produção",
         {{"indEscala_I05d", "S"}, {"cBenef_I05f", "SP070001"}}},
        {"stand-alone note with a discount",
         {"UPDATE kaldo_nfe.nota_fiscal SET origem = 'A'",
          "UPDATE kaldo_nfe.item_nota SET valor_desconto = 5, valor_total = 95, quantidade = 3, valor_unitario = 33.335"},
         "Produção",
         {{"vProd_I11", "100.01"}, {"vDesc_I17", "5.00"}}},
        {"no instalment: no charge group; nothing above zero either",
         {"INSERT INTO kaldo_nfe.nota_fiscal_duplicata VALUES (31001, '1', TIMESTAMP '2027-01-01 00:00:00', 0, NULL)"},
         "Produção",
         {{"nFat_Y03", kAusente}, {"nDup_Y08", kAusente}}},
        {"carrier e-mail only",
         {"INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail) VALUES (31002, 'cte@rapidos.com.br', 'FA', 1)"},
         "Produção",
         {{"EmailDestinatario", "cte@rapidos.com.br"}, {"EmailCCo", kAusente}, {"Assunto", "NOTA FISCAL ELETRÔNICA : 31001"},
          {"AnexaPDF", "1"}}},
        {"no e-mail at all",
         {"INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail) VALUES (31001, 'x@y.com', 'CO', 1)"},
         "Produção",
         {{"EmailDestinatario", kAusente}, {"Assunto", kAusente}, {"Texto", kAusente}, {"AnexaPDF", kAusente}}},
        {"the items' relieved ICMS is the note's total",
         {"UPDATE kaldo_nfe.item_nota SET cst_icms = '040', valor_icms_desonerado = 7.5"},
         "Produção",
         {{"vICMSDeson_N28a", "7.50"}, {"vICMSDeson_W04a", "7.50"}}},
        {"the items' import tax is the note's total",
         {"UPDATE kaldo_nfe.item_nota SET base_ii = 100, valor_ii = 10"},
         "Produção",
         {{"vII_P04", "10.00"}, {"vII_W11", "10.00"}, {"vICMSDeson_W04a", "0"}}},
        {"transport ICMS retained: the whole retention group",
         {"UPDATE kaldo_nfe.nota_fiscal SET valor_servico_transp = 100, base_icms_retido_transp = 100, "
          "aliquota_icms_retido_transp = 12, valor_icms_retido_transp = 12, cfop_transp = '5353', "
          "codigo_municipio_fg_transp = '3550308'"},
         "Produção",
         {{"vServ_X12", "100.00"}, {"vBCRet_X13", "100.00"}, {"pICMSRet_X14", "12.0000"}, {"vICMSRet_X15", "12.00"},
          {"CFOP_X16", "5353"}, {"cMunFG_X17", "3550308"}}},
        {"transport ICMS not retained: no retention group",
         {"UPDATE kaldo_nfe.nota_fiscal SET valor_servico_transp = 100, base_icms_retido_transp = 100, "
          "aliquota_icms_retido_transp = 12, valor_icms_retido_transp = 0, cfop_transp = '5353', "
          "codigo_municipio_fg_transp = '3550308'"},
         "Produção",
         {{"vServ_X12", kAusente}, {"vBCRet_X13", kAusente}, {"pICMSRet_X14", kAusente}, {"vICMSRet_X15", kAusente},
          {"CFOP_X16", kAusente}, {"cMunFG_X17", kAusente}}},
        {"a value with line breaks and control characters stays on its line",
         {"UPDATE kaldo_nfe.nota_fiscal SET natureza_operacao = E'VENDA\\r\\nSALVAR\\nINCLUIRITEM\\tX\\u0001Y'"},
         "Produção",
         {{"natOp_B04", "VENDA SALVAR INCLUIRITEM X Y"}}},
    };
    // The last case guards the format itself: SALVAR and INCLUIRITEM are commands when they stand
    // on a line of their own, so a line break inside a value would end the note early. C++ turns
    // the doubled backslashes into single ones and PostgreSQL's E'' string decodes those, so the
    // column really holds the control characters. CR and LF together come out as one space, as do
    // the tab and the character 1.
    for (const Caso& c : casos) Rodar(c);
}

// Item lines and totals follow different rules. An item writes its own fields when its code, the
// monophasic flag and a value agree, whereas the totals follow the code: code 002 with the flag at
// 0 has no qBCMono_N37a and still totals 1000.0000. The totals also take in the retained columns,
// 628.55 and 1005.68, that an item of code 002 does not write itself. Code 061 alone brings no
// monophasic totals and leaves the ICMS base at 100.00.
TEST_F(Casos, MonophasicFuelTax) {
    // Fills the columns of every group at once, so what appears in the text is decided by the code
    // each case sets afterwards and not by missing data. The figures agree with one another: 1000
    // x 1.2571 = 1257.10, 500 x 1.2571 = 628.55, 800 x 1.2571 = 1005.68, and 33.3333 per cent of
    // 1257.10 is 419.03.
    const std::string mono =
        "UPDATE kaldo_nfe.item_nota SET tributacao_monofasica = 1, quantidade_bc_mono = 1000, aliquota_adrem_icms = 1.2571, "
        "valor_icms_mono = 1257.1, quantidade_bc_mono_reten = 500, aliquota_adrem_icms_reten = 1.2571, "
        "valor_icms_mono_reten = 628.55, perc_reducao_adrem = 10, motivo_reducao_adrem = 1, valor_icms_mono_op = 1257.1, "
        "perc_diferimento_mono = 33.3333, valor_icms_mono_dif = 419.03, quantidade_bc_mono_ret = 800, "
        "aliquota_adrem_icms_ret = 1.2571, valor_icms_mono_ret = 1005.68";
    // The shared statement comes first in each row, because the second one overrides single
    // columns of it, such as a value set to NULL. The last row has no second statement, so its
    // item keeps CST 000 although the monophasic columns are filled.
    const Caso casos[] = {
        {"code 002: own tax; the totals follow, the ICMS totals are zero",
         {mono, "UPDATE kaldo_nfe.item_nota SET cst_icms = '002'"},
         "Produção",
         {{"CST_N12", "02"}, {"modBC_N13", kAusente}, {"vBC_N15", kAusente}, {"qBCMono_N37a", "1000.0000"},
          {"adRemICMS_N38", "1.2571"}, {"vICMSMono_N39", "1257.10"}, {"qBCMonoReten_N39a", kAusente},
          {"vICMSMonoOP_N41a", kAusente}, {"qBCMonoRet_N43a", kAusente}, {"qBCMono_W06b1", "1000.0000"},
          {"vICMSMono_W06c", "1257.10"}, {"vICMSMonoReten_W06d", "628.55"}, {"vICMSMonoRet_W06e", "1005.68"},
          {"vBC_W03", "0"}, {"vICMS_W04", "0"}}},
        {"code 015: own and retained, with the reduction",
         {mono, "UPDATE kaldo_nfe.item_nota SET cst_icms = '015'"},
         "Produção",
         {{"vICMSMono_N39", "1257.10"}, {"qBCMonoReten_N39a", "500.0000"}, {"adRemICMSReten_N40", "1.2571"},
          {"vICMSMonoReten_N41", "628.55"}, {"pRedAdRem_N47", "10.00"}, {"motRedAdRem_N48", "1"},
          {"vICMSMonoOP_N41a", kAusente}}},
        {"code 015 without a retained value: no retention fields",
         {mono, "UPDATE kaldo_nfe.item_nota SET cst_icms = '015', valor_icms_mono_reten = NULL"},
         "Produção",
         {{"vICMSMono_N39", "1257.10"}, {"qBCMonoReten_N39a", kAusente}, {"motRedAdRem_N48", kAusente}}},
        {"code 053: deferred, each field when present",
         {mono, "UPDATE kaldo_nfe.item_nota SET cst_icms = '053', valor_icms_mono_dif = NULL"},
         "Produção",
         {{"vICMSMono_N39", "1257.10"}, {"vICMSMonoOP_N41a", "1257.10"}, {"pDif_n42", "33.3333"},
          {"vICMSMonoDif_N43", kAusente}, {"qBCMonoReten_N39a", kAusente}}},
        {"code 061: withheld before; no monophasic totals (no item of the own codes)",
         {mono, "UPDATE kaldo_nfe.item_nota SET cst_icms = '061'"},
         "Produção",
         {{"qBCMonoRet_N43a", "800.0000"}, {"adRemICMSRet_N44", "1.2571"}, {"vICMSMonoRet_N45", "1005.68"},
          {"qBCMono_N37a", kAusente}, {"qBCMono_W06b1", kAusente}, {"vBC_W03", "100.00"}}},
        {"code 002 without the monophasic flag: none of its fields",
         {mono, "UPDATE kaldo_nfe.item_nota SET cst_icms = '002', tributacao_monofasica = 0"},
         "Produção",
         {{"qBCMono_N37a", kAusente}, {"vICMSMono_N39", kAusente}, {"qBCMono_W06b1", "1000.0000"}}},
        {"code 002 without a monophasic value: none of the own fields",
         {mono, "UPDATE kaldo_nfe.item_nota SET cst_icms = '002', valor_icms_mono = NULL"},
         "Produção",
         {{"qBCMono_N37a", kAusente}, {"adRemICMS_N38", kAusente}, {"vICMSMono_W06c", "0"}}},
        {"no monophasic item: no monophasic totals",
         {mono},
         "Produção",
         {{"qBCMono_W06b1", kAusente}, {"vICMSMonoRet_W06e", kAusente}, {"qBCMono_N37a", kAusente}}},
    };
    for (const Caso& c : casos) Rodar(c);
}

// Two choices are crossed. The note's origem decides whose export rows count, the service item's
// for 'A' and the order item's for 'F'. The category's flags decide which key is named, the entry
// note's for an indirect sale and the outgoing note's for a lot sale. With both flags there are
// two parts, the indirect one first; with neither, or with layout 2.00, there is none.
TEST_F(Casos, ExportSalesNameTheNoteTheGoodsCameWith) {
    // Item 31001 of an export note: its service item and its order both have
    // export rows (the order's also one of another material); NF-e 30901
    // brought the goods in, outgoing note 30902 shipped them to the exporter.
    const std::string e = Chave(30901), l = Chave(30902);
    struct {
        const char* origem;
        // This flag and the next are pasted into the SQL without quotes, so "NULL" becomes a real
        // null there. Quoted like origem and versao, it would be the text NULL.
        const char* indireta;
        const char* lote;
        const char* versao;
        // The registration is cut to 12 characters, so 'RE-SERVICO-12345' is expected as
        // RE-SERVICO-1, and quantities carry four decimals: 4 becomes 4.0000.
        QStringList linhas;   // nRE|chNFe|qExport per part
    } const casos[] = {
        {"A", "1", "NULL", "4.00", {QString::fromStdString("RE-SERVICO-1|" + e + "|4.0000")}},
        {"A", "NULL", "1", "4.00", {QString::fromStdString("RE-SERVICO-1|" + l + "|4.0000")}},
        {"F", "1", "NULL", "4.00", {QString::fromStdString("RE-PEDIDO|" + e + "|6.5000")}},
        {"F", "NULL", "1", "4.00", {QString::fromStdString("RE-PEDIDO|" + l + "|6.5000")}},
        {"F", "1", "1", "4.00",
         {QString::fromStdString("RE-PEDIDO|" + e + "|6.5000"), QString::fromStdString("RE-PEDIDO|" + l + "|6.5000")}},
        {"F", "1", "NULL", "2.00", {}},
        {"F", "NULL", "NULL", "4.00", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + c.indireta + c.lote + c.versao);
        SetUp0();
        Base();
        // SetUp0 does not touch these four tables. Without this the rows of the previous round
        // would still be there when the same ones are inserted again below.
        Exec("DELETE FROM kaldo_mat.item_nota_servico; DELETE FROM kaldo_mat.item_nota_exportacao; "
             "DELETE FROM kaldo_ven.item_pedido; DELETE FROM kaldo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 31001");
        // Created anew in each round, since SetUp0 has just emptied nota_fiscal. Their access keys
        // are the two values the parts are compared with.
        Nota(30901, 30901, "situacao = 'A'");
        Nota(30902, 30902, "situacao = 'A'");
        Exec(std::string("UPDATE kaldo_nfe.nota_fiscal SET categoria = 31002, origem = '") + c.origem +
             "' WHERE id_nota_fiscal = 31001");
        Exec(std::string("UPDATE kaldo_ven.categoria_pedido SET venda_exportacao_indireta = ") + c.indireta +
             ", venda_exportacao_lote = " + c.lote + " WHERE sequencial_categoria_pedido = 31002");
        Exec(std::string("UPDATE kaldo_nfe.parametros SET versao_xml = '") + c.versao + "'");
        // The first row ties the note under test to its order. The second leads from the outgoing
        // note named in the export rows, 30902, to the NF-e whose key a lot sale must show.
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) VALUES "
             "(31001, 31001, 31001), (30902, 30902, 30902)");
        Exec("INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) VALUES (31001, 31001)");
        // The origin number 31001 exists both as a service item and as an order item, so origem
        // alone decides which of the two is meant. The different quantities, 4 and 6.5, show which
        // one was read.
        Exec("UPDATE kaldo_nfe.item_nota SET sequencial_item_origem = 31001 WHERE id_item_nota = 31001");
        Exec("INSERT INTO kaldo_mat.item_nota_exportacao (sequencial_item_nota_servico, numero_re, id_nota_fiscal_entrada, "
             "sequencial_nota_saida, quantidade) VALUES (31001, 'RE-SERVICO-12345', 30901, 30902, 4)");
        Exec("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES "
             "(31001, 31001, 31001)");
        // Both rows belong to the same order item. The one for material 31002 must stay out of the
        // text; if the material were ignored, a part with RE-OUTRO would appear as well and the
        // lists would differ.
        Exec("INSERT INTO kaldo_ven.item_pedido_exportacao (sequencial_item_pedido, codigo_material, numero_re, "
             "id_nota_fiscal_entrada, sequencial_nota_saida, quantidade_exportada) VALUES "
             "(31001, 31001, 'RE-PEDIDO', 30901, 30902, 6.5), (31001, 31002, 'RE-OUTRO', 30901, 30902, 1)");
        // Rebuilds each ExportInd part as one string. The opening line clears the collected
        // values, the three fields add theirs in the order of the text, and the closing line
        // stores them joined by bars. Swapped fields or a part that is never closed therefore fail
        // the comparison too.
        QStringList partes, atual;
        for (const QString& linha : Tx2(31001)) {
            if (linha == QLatin1String("INCLUIRPARTE=ExportInd")) atual.clear();
            else if (linha.startsWith(QLatin1String("nRE_I53=")) || linha.startsWith(QLatin1String("chNFe_I54=")) ||
                     linha.startsWith(QLatin1String("qExport_I55=")))
                atual << linha.section(QLatin1Char('='), 1);
            else if (linha == QLatin1String("SALVARPARTE=ExportInd")) partes << atual.join(QLatin1Char('|'));
        }
        // An empty expected list is a check as well: it fails as soon as one part is written.
        EXPECT_EQ(partes, c.linhas);
    }
    // These export rows lie outside SetUp0's reset, so they are removed here to keep them from the
    // tests that follow.
    Exec("DELETE FROM kaldo_mat.item_nota_servico; DELETE FROM kaldo_mat.item_nota_exportacao; "
         "DELETE FROM kaldo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 31001");
}

// Covers three ways to the container rows: from the sale itself, from a return that points to the
// sale, and not at all once the sale's category is no longer an export one.
TEST_F(Casos, IndirectExportContainersShareTheItemsQuantity) {
    // Note 31001 sells for export (category "EXP") the item's 10 kg, its order
    // has a container exported indirectly with three registrations and one
    // that is not; a return of the note reaches the same rows.
    SetUp0();
    Base();
    // SetUp0 leaves the container tables alone, so rows with these numbers are removed before they
    // are inserted.
    Exec("DELETE FROM kaldo_ven.container WHERE id_container IN (31001, 31002); "
         "DELETE FROM kaldo_ven.container_export_indireta WHERE id_container IN (31001, 31002)");
    // Needs no WHERE because 31001 is the sole note so far; note 31002 is added further down with
    // a category of its own.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET categoria = 31002");
    // The link between note and containers: the outgoing note carries order 31001, and the
    // containers name that same order.
    Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) VALUES (31001, 31001, 31001)");
    Exec("INSERT INTO kaldo_ven.container (id_container, sequencial_pedido, exportacao_indireta) VALUES (31001, 31001, 1), "
         "(31002, 31001, 0)");
    // The three registrations of the first container test the number's width of 12: a longer one
    // is cut, a shorter one is filled with zeros on the left, and a null one becomes twelve zeros.
    // The fourth belongs to the container not flagged as indirect and must not appear.
    Exec("INSERT INTO kaldo_ven.container_export_indireta (id_container_export_indireta, id_container, numero_re, "
         "chave_acesso_entrada) VALUES (31001, 31001, '26123456789012345', '" + Chave(30901) + "'), (31002, 31001, '98765', '" +
         Chave(30902) + "'), (31003, 31001, NULL, '" + Chave(30903) + "'), (31004, 31002, '11111', '" + Chave(30904) + "')");
    // Keeps the lines in the order of the text. The search for detExport catches both the opening
    // and the closing line of a part, so the result shows which fields belong together.
    const auto partes = [&](int nota) {
        QStringList linhas;
        for (const QString& l : Tx2(nota))
            if (l.startsWith(QLatin1String("nRE_I53=")) || l.startsWith(QLatin1String("chNFe_I54=")) ||
                l.startsWith(QLatin1String("qExport_I55=")) || l.contains(QLatin1String("detExport")))
                linhas << l;
        return linhas;
    };
    // The item's 10 kg are split among three registrations: 10 / 3 gives 3.3333 each, 9.9999
    // together, and the missing 0.0001 goes to the first, 3.3334, so the parts add up to 10.0000
    // again. Counting the fourth registration as well would give 2.5000 each.
    const QStringList esperado = {
        "INCLUIRPARTE=detExport", "nRE_I53=261234567890", "chNFe_I54=" + QString::fromStdString(Chave(30901)),
        "qExport_I55=3.3334",     "SALVARPARTE=detExport",
        "INCLUIRPARTE=detExport", "nRE_I53=000000098765", "chNFe_I54=" + QString::fromStdString(Chave(30902)),
        "qExport_I55=3.3333",     "SALVARPARTE=detExport",
        "INCLUIRPARTE=detExport", "nRE_I53=000000000000", "chNFe_I54=" + QString::fromStdString(Chave(30903)),
        "qExport_I55=3.3333",     "SALVARPARTE=detExport",
    };
    EXPECT_EQ(partes(31001), esperado);

    // The return has category 31001, which is not an export one, and no outgoing note of its own.
    // Its parts can therefore come only through the devolucao row below, which names the sale
    // 31001.
    Nota(31002, 31002, "finalidade_emissao = 4, categoria = 31001, tipo_documento = 0");
    Item(31002, 31002, 1, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
    Exec("INSERT INTO kaldo_nfe.nota_fiscal_devolucao VALUES (31002, 31001)");
    EXPECT_EQ(partes(31002), esperado);

    // Not sold for export: nothing.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET categoria = 31001 WHERE id_nota_fiscal = 31001");
    // The container rows still exist here, so an empty result shows that the sale's category is
    // what blocks the parts.
    EXPECT_TRUE(partes(31001).isEmpty());
    Exec("DELETE FROM kaldo_ven.container WHERE id_container IN (31001, 31002); "
         "DELETE FROM kaldo_ven.container_export_indireta WHERE id_container IN (31001, 31002)");
}

// The base situation is a return, 31001, that points to note 31050; the cases then change the
// purpose of the first or the state and model of the second. The reference is an access key under
// refNFe or refCTe, or for a returned paper note its single data, where an issue date of
// 2026-10-01 gives AAMM 2610.
TEST_F(Casos, ReturnAndComplementReferences) {
    // Rodar does not fit these cases: note 31050 and its link must be inserted after Base and
    // before the case's SQL, which updates that very note.
    struct Ref {
        const char* nome;
        std::vector<std::string> sql;
        // Several cases name the absent line as well as the present one, because the same key
        // under the wrong field would otherwise go unnoticed. Layout 2.00, for example, has to use
        // refNFe_B13 and not refNFe_BA02.
        std::vector<std::pair<const char*, const char*>> linhas;
    } const casos[] = {
        {"return of an authorised NF-e, version 2 names",
         {"UPDATE kaldo_nfe.parametros SET versao_xml = '2.00'"},
         {{"refNFe_B13", "35261211222333000181550010000310501000310500"}, {"refNFe_BA02", kAusente}}},
        {"return of a cancelled note: no reference", {"UPDATE kaldo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 31050"},
         {{"refNFe_BA02", kAusente}}},
        {"return of a paper note in typing",
         {"UPDATE kaldo_nfe.nota_fiscal SET situacao = 'I', id_modelo_documento = 4, serie = '2', "
          "data_emissao = TIMESTAMP '2026-10-01 00:00:00' WHERE id_nota_fiscal = 31050"},
         {{"cUF_BA04", "35"}, {"AAMM_BA05", "2610"}, {"CNPJ_BA06", "33444555000102"}, {"mod_BA07", "01"}, {"serie_BA08", "2"},
          {"refNFe_BA02", kAusente}}},
        {"return of an authorised CT-e",
         {"UPDATE kaldo_nfe.nota_fiscal SET id_modelo_documento = 57 WHERE id_nota_fiscal = 31050"},
         {{"refCTe_BA19", "35261211222333000181550010000310501000310500"}, {"refNFe_BA02", kAusente}, {"mod_BA07", kAusente}}},
        {"complementary note of an NF-e",
         {"UPDATE kaldo_nfe.nota_fiscal SET finalidade_emissao = 2 WHERE id_nota_fiscal = 31001",
          "UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 31050"},
         {{"refNFe_BA02", "35261211222333000181550010000310501000310500"}}},
        {"complementary note of another model",
         {"UPDATE kaldo_nfe.nota_fiscal SET finalidade_emissao = 3 WHERE id_nota_fiscal = 31001",
          "UPDATE kaldo_nfe.nota_fiscal SET id_modelo_documento = 4 WHERE id_nota_fiscal = 31050",
          "UPDATE kaldo_ven.entidade SET inscricao_estadual = NULL WHERE id_entidade = 31001"},
         {{"refCTe_BA19", "35261211222333000181550010000310501000310500"}, {"mod_BA16", "04"}, {"IE_BA15", "ISENTO"}}},
        {"a normal note gets no return reference", {"UPDATE kaldo_nfe.nota_fiscal SET finalidade_emissao = 1 WHERE id_nota_fiscal = 31001"},
         {{"refNFe_BA02", kAusente}}},
    };
    for (const Ref& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp0();
        Base();
        // Purpose 4 marks a return. The complementary cases overwrite it with 2 or 3 and the
        // normal note with 1, which works because their SQL runs later.
        Exec("UPDATE kaldo_nfe.nota_fiscal SET finalidade_emissao = 4 WHERE id_nota_fiscal = 31001");
        Nota(31050, 31050, std::string(), "A");
        // Without column names the order of the values matters: first the note being written, then
        // the note it refers to.
        Exec("INSERT INTO kaldo_nfe.nota_fiscal_devolucao VALUES (31001, 31050)");
        for (const std::string& s : c.sql) Exec(s);
        const QStringList t = Tx2(31001);
        for (const auto& [campo, valor] : c.linhas)
            EXPECT_EQ(Valor(t, QString::fromLatin1(campo)).toStdString(), std::string(valor)) << campo;
        // The looked-up values alone would not show a second reference group. The limit is "at
        // most one" and not "exactly one" because a cancelled or unreturned note rightly has none.
        EXPECT_LE(t.count("INCLUIRPARTE=Nref"), 1);
    }
}

// Checks which source of the payment code wins. A card transaction gives 03, a complementary note
// 90 with zero, a payment form on the note goes before the species, and the species comes next: CO
// 15, AV 01, CH 02, CA 05, another type or none 99.
TEST_F(Casos, PaymentPartsAndTheIntermediary) {
    // SetUp0 empties this table, and without a row the technical note counts as not in force. The
    // intermediary cases therefore insert this row and the next one, which differ only in the
    // version, 1.10 and 1.
    const char* vigente110 = "INSERT INTO kaldo_pdv.vigencia_nota_tecnica VALUES ('2020.006', NULL, NULL, 1.10, NULL, TIMESTAMP '2021-04-05 00:00:00')";
    const char* vigente1 = "INSERT INTO kaldo_pdv.vigencia_nota_tecnica VALUES ('2020.006', NULL, NULL, 1, NULL, TIMESTAMP '2021-04-05 00:00:00')";
    // Ties the note to order 31001; the card species is found through that order.
    const char* cartao = "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) VALUES (31001, 31001, 31001)";
    // The order's species is a card one of checkout integration 7; the
    // acquirer of that integration gives the CNPJ, not the transaction.
    const char* especieCartao =
        "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 31001; "
        "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 31001; "
        "DELETE FROM kaldo_fin.credenciadora_cartao; "
        "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) "
        "VALUES (31001, 'Cartão', 'CT', 7); "
        "INSERT INTO kaldo_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (31001, 31001); "
        "INSERT INTO kaldo_fin.credenciadora_cartao VALUES (1, 7, '12345678000199'), (2, 8, '99999999000199')";
    // Two transactions, so the case can tell which one is used: the second is expected, with Elo
    // written as 06 and AUT-77. Neither row's own CNPJ may appear in the text.
    const char* transacoes = "INSERT INTO kaldo_ven.historico_transacao_cartao VALUES (1, 31001, 'visa', 'OLD', '11111111000111'), "
                             "(2, 31001, 'Elo', 'AUT-77', '22222222000122')";
    // The result becomes part of a case's SQL list and so runs after the reset and Base, when note
    // 31001 exists.
    auto especieNota = [](const char* tipo) { return EspecieNotaSaida(31001, tipo); };
    // The indicator indIntermed_B25c has three outcomes: no line while the technical note is not
    // in force, 0 when it is in force without an intermediary, and 1 with one. Only the last also
    // writes the YB fields. In the case without an acquirer the card rows are still there, and the
    // code falls back to species CO, 15.
    const Caso casos[] = {
        {"card payment without a payment form",
         {cartao, especieCartao, transacoes, "UPDATE kaldo_nfe.nota_fiscal SET forma_pgto_sefaz = NULL"},
         "Produção",
         {{"TPAG_YA02", "03"}, {"TBAND_YA06", "06"}, {"CAUT_YA07", "AUT-77"}, {"CNPJ_YA05", "12345678000199"}, {"TPINTEGRA_YA04A", "1"},
          {"VTROCO_YA09", "0.00"}}},
        {"a card species of an integration without acquirer: no card part",
         {cartao, especieCartao, transacoes, "DELETE FROM kaldo_fin.credenciadora_cartao WHERE tipo_integracao_api = 7",
          especieNota("CO")},
         "Produção",
         {{"TPAG_YA02", "15"}, {"TBAND_YA06", kAusente}}},
        {"outgoing note paid by species CO",
         {especieNota("CO")},
         "Produção",
         {{"TPAG_YA02", "15"}, {"VPAG_YA03", "150.00"}, {"TPINTEGRA_YA04a", kAusente}}},
        {"outgoing note paid by species AV", {especieNota("AV")}, "Produção", {{"TPAG_YA02", "01"}}},
        {"outgoing note paid by species CH", {especieNota("CH")}, "Produção", {{"TPAG_YA02", "02"}}},
        {"outgoing note paid by species CA", {especieNota("CA")}, "Produção", {{"TPAG_YA02", "05"}}},
        {"outgoing note paid by a species of another type", {especieNota("DP")}, "Produção", {{"TPAG_YA02", "99"}}},
        {"outgoing note without a species", {"UPDATE kaldo_nfe.nota_fiscal SET forma_pgto_sefaz = NULL"}, "Produção",
         {{"TPAG_YA02", "99"}}},
        {"the payment form before the species", {especieNota("CO"), "UPDATE kaldo_nfe.nota_fiscal SET forma_pgto_sefaz = '03'"},
         "Produção", {{"TPAG_YA02", "03"}}},
        {"complementary note: 90 and zero",
         {"UPDATE kaldo_nfe.nota_fiscal SET finalidade_emissao = 2"},
         "Produção",
         {{"TPAG_YA02", "90"}, {"VPAG_YA03", "0.00"}}},
        {"layout version 3 without card: no YA part",
         {"UPDATE kaldo_nfe.parametros SET versao_xml = '3.10'"},
         "Produção",
         {{"TPAG_YA02", kAusente}}},
        {"intermediary note not in force: no indicator, no YB",
         {"UPDATE kaldo_nfe.nota_fiscal SET utiliza_intermediador = 1, categoria = 31003"},
         "Produção",
         {{"indIntermed_B25c", kAusente}, {"CNPJ_YB02", kAusente}, {"TPAG_YA02", "99"}}},
        {"intermediary in force: indicator 1, YA with its CNPJ, YB",
         {vigente110, vigente1, "UPDATE kaldo_nfe.nota_fiscal SET utiliza_intermediador = 1, categoria = 31003"},
         "Produção",
         {{"indIntermed_B25c", "1"}, {"CNPJ_YA05", "55666777000188"}, {"TPINTEGRA_YA04a", "1"}, {"CNPJ_YB02", "55666777000188"},
          {"idCadIntTran_YB03", "LOJA-42"}}},
        {"in force without intermediary: indicator 0, no YB",
         {vigente110, vigente1},
         "Produção",
         {{"indIntermed_B25c", "0"}, {"CNPJ_YB02", kAusente}}},
    };
    // The reset does not clear orders, species or acquirers. That is why especieCartao begins with
    // its own deletes: the second card case would otherwise insert the same numbers again.
    for (const Caso& c : casos) Rodar(c);
}

// With no environment on the label the form has to ask the service for its status. The count must
// be exactly one: none would mean that it did not ask, and more than one that the answer was not
// kept for the rest of the text.
TEST_F(Casos, EmptyEnvironmentLabelAsksTheServerOnce) {
    SetUp0();
    Base();
    Form()->lblAmbiente->SetCaption(QString());
    // Drops what the set-up may already have sent, so that the count covers the building of the
    // text and nothing before it.
    fake.ClearRequests();
    Tx2(31001);
    int status = 0;
    // The comparison yields true or false, which adds 1 or 0.
    for (const auto& r : fake.Requests()) status += r.path == "/DorivezOZUZud/nfce/status";
    EXPECT_EQ(status, 1);
}

// Building the text is refused here, yet it leaves a lasting change: the note goes from 'P' to 'D'
// even though the call ends in an exception.
TEST_F(Casos, PaymentCodesBeforeTheirDateSendTheNoteBackToTyping) {
    SetUp0();
    Base();
    Exec("UPDATE kaldo_nfe.nota_fiscal SET forma_pgto_sefaz = '17', situacao = 'P'");
    // Counted from the database's own clock, so the date lies ahead on whatever day the test runs.
    Exec("INSERT INTO kaldo_pdv.vigencia_nota_tecnica VALUES ('2020.006', NULL, NULL, 1, NULL, LOCALTIMESTAMP(0) + interval '10 days')");
    Form()->lblAmbiente->SetCaption("Produção");
    // EAbort is the VCL's silent exception and shows no message box. The user learns the reason
    // from the progress log, which is why the log is checked below.
    EXPECT_THROW(Tx2(31001), EAbort);
    EXPECT_EQ(Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 31001"), "D");
    const QStringList log = Form()->RichProgresso->Lines()->ToStringList();
    // Fatal on purpose: last() on an empty list is not allowed, so the test has to stop here if
    // nothing was logged.
    ASSERT_FALSE(log.isEmpty());
    // The date in the middle of the message changes with the day of the run, so only its beginning
    // and end are compared.
    EXPECT_TRUE(log.last().startsWith("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "));
    EXPECT_TRUE(log.last().endsWith(" para o ambiente de Produção."));
}

TEST_F(Casos, GroupOrderBlankKeyAndEntryCategory) {
    SetUp0();
    Base();
    const QStringList t = Tx2(31001);
    EXPECT_EQ(t.first(), "INCLUIR");
    EXPECT_EQ(t.last(), "SALVAR");
    // Two spaces and not an empty string: a key made of blanks has to count as missing.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET chave_acesso = '  '");
    // EXPECT_THROW would check only the type. Catching the exception allows its message to be
    // compared, and ADD_FAILURE reports the case where nothing was thrown.
    try {
        Tx2(31001);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
    // Puts a valid key back first, or the check above would stop the text before the category is
    // reached. The note now stands for entry 31001, whose category is looked up through
    // nota_entrada.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET chave_acesso = '" + Chave(31001) + "', tipo_documento = 0, origem = 'ES', sequencial_nota = 31001");
    Exec("INSERT INTO kaldo_mat.categoria_nota_entrada VALUES (7, 'COMPRA SEM ESTOQUE', 'N', NULL)");
    Exec("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, sequencial_categoria_entrada) VALUES (31001, 7)");
    try {
        Tx2(31001);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
                               "Categoria da Nota!\rCategoria de Entrada: 7-COMPRA SEM ESTOQUE");
    }
    // This line is logged before the check fails, so it is there although the text was refused.
    // The closing line tested at the end appears once the category is complete.
    EXPECT_TRUE(Form()->RichProgresso->Lines()->ToStringList().contains("Validando Categoria da Nota de Entrada"));
    // Fills the one setting the message asked for; with nothing else changed, the same note now
    // passes.
    Exec("UPDATE kaldo_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = 3");
    EXPECT_EQ(Valor(Tx2(31001), "tpNF_B11"), "0");
    EXPECT_TRUE(Form()->RichProgresso->Lines()->ToStringList().contains("Categoria da Nota de Entrada Validada!!"));
}

// Takes both edges of the allowed range, 920 and 969, and the numbers just outside, 919 and 970.
// Series 1 and 999 show that the range does not apply to a company.
TEST_F(Casos, NaturalPersonIssuerSeries) {
    struct {
        int serie;
        bool pessoaFisica, passa;
    } const casos[] = {{919, true, false}, {920, true, true}, {969, true, true}, {970, true, false}, {1, false, true}, {999, false, true}};
    for (const auto& c : casos) {
        if (c.passa) {
            EXPECT_NO_THROW(Form()->validarSerieEmitentePessoaFisica(c.serie, c.pessoaFisica)) << c.serie;
            continue;
        }
        try {
            Form()->validarSerieEmitentePessoaFisica(c.serie, c.pessoaFisica);
            ADD_FAILURE() << c.serie;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de emitente "
                                                  "utilize série entre 920 e 969")
                                       .arg(c.serie));
        }
    }
    // Through the text: the company is a natural person, the note's series 919.
    SetUp0();
    Base();
    // SetUp0 sets this back to 'J', so the change lasts until the next reset.
    Exec("UPDATE kaldo_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 1");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET serie = '919'");
    EXPECT_THROW(Tx2(31001), Exception);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET serie = '920'");
    // The person type decides the field, not the length of the number: the fixture's 14 digits are
    // written under CPF_C02a as they are.
    EXPECT_EQ(Valor(Tx2(31001), "CPF_C02a"), "11222333000181");
}

// Goes through three states in turn: technical note not in force, in force without a stored code,
// in force with one. The order matters, since the first two need the setting to be still
// unwritten.
TEST_F(Casos, TechnicalResponsibleHashFromTheInstallationsSecretSettings) {
    SetUp0();
    Base();
    Exec("UPDATE kaldo_nfe.parametros SET envia_hash_resp_tecnico = 1");
    // The blanks around the number show that it is trimmed in cBarra_I03a.
    Exec("UPDATE kaldo_nfe.item_nota SET codigo_barras = ' 789123 '");
    Form()->lblAmbiente->SetCaption("Produção");
    // While the technical note is not in force no hash goes out, so no code is asked for.
    {
        QStringList sem;
        EXPECT_NO_THROW(sem = Tx2(31001));
        EXPECT_FALSE(Tem(sem, "hashCSRT_ZD09"));
        EXPECT_FALSE(Tem(sem, "idCSRT_ZD08"));
    }
    // The 'P' limits this row to production. The last part of the test depends on that: once the
    // label says "Homologação" the note is no longer in force for the header.
    Exec("INSERT INTO kaldo_pdv.vigencia_nota_tecnica VALUES ('2020.005', NULL, NULL, 1, 'P', TIMESTAMP '2021-01-02 00:00:00')");
    try {
        Tx2(31001);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // The message has to name the place and the entry, company 1 being Empresa1, so that
        // whoever installs the program knows where the code is missing.
        EXPECT_TRUE(e.Message().contains("Software\\Kaldo\\eDoc\\CSRT, Empresa1")) << e.Message().toStdString();
    }
    WriteSetting("Software\\Kaldo\\eDoc\\CSRT", "Empresa1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    QStringList t = Tx2(31001);
    TDigestSHA1 d;
    // The hash covers the code followed by the note's access key, in that order, so it differs
    // from note to note.
    HashSHA1(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + QString::fromStdString(Chave(31001)), d);
    // Base64 is taken from the 20 raw bytes of the digest, not from its hexadecimal form, which
    // would give 56 characters. The length is passed explicitly because a digest may contain a
    // zero byte.
    const QString hash = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(d.data()), 20).toBase64());
    // 20 bytes fill seven groups of three, the last one padded, and each group gives four
    // characters: 7 x 4 = 28.
    EXPECT_EQ(hash.size(), 28);
    EXPECT_EQ(Valor(t, "hashCSRT_ZD09"), hash);
    EXPECT_EQ(Valor(t, "idCSRT_ZD08"), "1");
    EXPECT_EQ(Valor(t, "cBarra_I03a"), "789123");
    // The header reads the environment of the label, the items always production.
    Form()->lblAmbiente->SetCaption("Homologação");
    t = Tx2(31001);
    EXPECT_FALSE(Tem(t, "hashCSRT_ZD09"));
    EXPECT_FALSE(Tem(t, "idCSRT_ZD08"));
    EXPECT_EQ(Valor(t, "cBarra_I03a"), "789123");
    // The code is neither in the text's table nor in any log line.
    EXPECT_FALSE(t.join('\n').contains("G8063VRTNDMO886"));
    EXPECT_FALSE(Form()->RichProgresso->Lines()->Text().contains("G8063VRTNDMO886"));
}

TEST_F(Casos, InvoicingDateOneDayEitherSide) {
    // Three neighbouring days in three states: 'A' is open, 'F' is closed, and 'P' is treated like
    // a day without a row, such as the 20th, with the message that the date was not opened.
    Exec("INSERT INTO kaldo_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES "
         "(1, TIMESTAMP '2026-12-17 00:00:00', 'A'), (1, TIMESTAMP '2026-12-18 00:00:00', 'P'), (1, TIMESTAMP '2026-12-19 00:00:00', 'F')");
    struct {
        const char* faturamento;
        const char* saida;
        // An exit date before the invoicing date and one after it have different messages, so both
        // neighbours of the 17th are listed.
        const char* mensagem;   // nullptr: passes
    } const casos[] = {
        {"17/12/2026", "17/12/2026", nullptr},
        {"17/12/2026", "16/12/2026",
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! (Data Saída "
         "Nota: 16/12/2026 Data de Faturamento: 17/12/2026)"},
        {"17/12/2026", "18/12/2026", "A Data Movimento 18/12/2026 maior que a Data do Faturamento 17/12/2026"},
        {"18/12/2026", "18/12/2026", "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"20/12/2026", "20/12/2026", "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"19/12/2026", "19/12/2026", "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saida);
        if (!c.mensagem) {
            EXPECT_NO_THROW(Form()->validarDataFaturamento(c.faturamento, c.saida, 1));
            continue;
        }
        // Announced before the call, because the message box comes up while the check is running.
        ui.ExpectMessage(mtError, QString::fromUtf8(c.mensagem));
        EXPECT_THROW(Form()->validarDataFaturamento(c.faturamento, c.saida, 1), EAbort);
        // EAbort alone would not prove that the user was told anything; this confirms that the
        // expected box was really shown.
        EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    }
}

TEST_F(Casos, TechnicalNoteDateOfAManifest) {
    // A TDateTime counts days from 30/12/1899, so this whole number is the date at midnight.
    EXPECT_EQ(Form()->dataVigenciaNotaTecnica("2022.001", 1, 987654), 44197);   // 01/01/2021 for a missing MDF-e
    // With no matching row the answer is a date far in the future, so a comparison with today
    // finds the technical note not yet in force.
    EXPECT_EQ(DateToStr(Form()->consultarVigenciaNotaTecnica("2020.006", "55", 1, 1.10, "P")), "31/12/2999");
    // The first row names values in columns the second leaves NULL, and NULL there fits whatever
    // is asked for.
    Exec("INSERT INTO kaldo_pdv.vigencia_nota_tecnica VALUES ('2020.006', 1, '55', 1.10, 'H', TIMESTAMP '2023-04-03 00:00:00'), "
         "('2020.006', NULL, NULL, 1.10, NULL, TIMESTAMP '2023-01-02 00:00:00')");
    // Both rows fit this question, and the more specific one wins.
    EXPECT_EQ(DateToStr(Form()->consultarVigenciaNotaTecnica("2020.006", "55", 1, 1.10, "H")), "03/04/2023");
    // Changing a single argument, here the environment and below the number 1 to 2, rules the
    // specific row out, and the general date applies.
    EXPECT_EQ(DateToStr(Form()->consultarVigenciaNotaTecnica("2020.006", "55", 1, 1.10, "P")), "02/01/2023");
    EXPECT_EQ(DateToStr(Form()->consultarVigenciaNotaTecnica("2020.006", "55", 2, 1.10, "H")), "02/01/2023");
}
