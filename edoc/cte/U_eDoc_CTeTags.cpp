// The CT-e tag queries of the centre. Each column is a field of the CT-e
// layout named tag_number; a null column writes no line and the last column of
// every query is its key. The head has one branch for layout 3.00, one for
// 4.00 and one for any other value (the older layout), written from one
// column table; the groups choose per layout inside their columns.
#include "edoc/U_eDoc.h"

#include "platform/db/db.h"

#include <vector>

namespace kaldo {

using namespace vcl;

namespace {

// One head column: its expression in the older layout, in 3.00 and in 4.00.
// An empty 3.00 expression is the older one; an empty 4.00 one is 3.00's.
struct Coluna {
    // The three expressions are SQL text spliced into the SELECT list, and nome becomes a quoted
    // alias, so its letter case survives. Empty means inherit, not omit: to drop a field from one
    // layout, give it the text NULL. A field with NULL in v3 and an empty v4 is therefore absent
    // from both 3.00 and 4.00.
    QString nome, outro, v3, v4;
};

// The single quotes are part of the string, so it can stand wherever a column expression is
// expected.
const char* kHomologacao = "'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'";

// Formats a number as text with a point and a fixed count of decimals: with casas = 2 the mask
// ends in .00, so 1234.5 gives 1234.50 and 0.5 gives 0.50, because the last integer position is a
// 0 and not a 9. FM removes the padding blanks. A null number stays null and so writes no line;
// callers that need 0.00 wrap the value in COALESCE. The mask holds twelve integer digits.
QString D(const QString& e, int casas = 2) {
    return QStringLiteral("to_char(%1, 'FM999999999990.%2')").arg(e, QString(casas, QLatin1Char('0')));
}
// Drops the time of day; used for the fields that carry a date alone.
QString Data(const QString& e) { return QStringLiteral("to_char(%1, 'YYYY-MM-DD')").arg(e); }
// The inner double quotes make T a literal character of the mask. The result has no time zone
// offset; the layouts that need one append v.fuso_horario to it.
QString DataHora(const QString& e) { return QStringLiteral("to_char(%1, 'YYYY-MM-DD\"T\"HH24:MI:SS')").arg(e); }
// There is no ELSE on purpose of the null rule: a condition that is false or null gives null, and
// the field is left out. A condition that compares a null column therefore drops the field as
// well.
QString Se(const QString& cond, const QString& e) { return QStringLiteral("CASE WHEN %1 THEN %2 END").arg(cond, e); }

// A party's name: in homologation the fixed text (the 4.00 sender's name)
// when it has a CNPJ or CPF, else null.
QString NomeParte(const QString& p, bool v4) {
    // The replacement is an SQL expression in both cases, a column for 4.00 and a quoted literal
    // otherwise, so it fits the ELSE below unchanged.
    const QString troca = v4 ? QStringLiteral("v.nome_rem") : QString::fromLatin1(kHomologacao);
    // The order of the tests matters: production (tipo_ambiente = 1) returns the real name even
    // when the party has no document. For p = "dest" outside production, a row with cnpj_dest set
    // gives the replacement, and one with both cnpj_dest and cpf_dest null gives null, so an
    // absent party gets no invented name.
    return QStringLiteral("CASE WHEN v.tipo_ambiente = 1 THEN v.nome_%1 WHEN v.cnpj_%1 IS NULL AND v.cpf_%1 IS NULL THEN NULL"
                          " ELSE %2 END")
        .arg(p, troca);
}

// The taker's column `c`, by the taker role.
QString DoTomador(const QString& c) {
    // Every %1 takes the same column stem, so `ie` becomes v.ie_rem for role 0 and v.ie_dest for
    // role 3. Role 4 falls to the ELSE, and so does a null role, since null equals none of the
    // listed values.
    return QStringLiteral("CASE v.tomador_papel WHEN 0 THEN v.%1_rem WHEN 1 THEN v.%1_exp WHEN 2 THEN v.%1_rec"
                          " WHEN 3 THEN v.%1_dest ELSE v.%1_toma END")
        .arg(c);
}

// The address of one party: xLgr, nro, xCpl, xBairro, cMun, xMun, CEP, UF,
// cPais, xPais with their numbers, under `cond`.
void Endereco(std::vector<Coluna>& cs, const QString& p, const QStringList& nomes, const QString& cond) {
    // This list is matched with `nomes` by position, so the two must keep the same order and
    // `nomes` may hold at most these ten entries. The empty third entry keeps the place of the
    // complement, so that the entries after it stay aligned.
    const QStringList campos = {QStringLiteral("endereco"), QStringLiteral("numero"), QString(), QStringLiteral("bairro"),
                                QStringLiteral("codigo_municipio"), QStringLiteral("municipio"), QStringLiteral("cep"),
                                QStringLiteral("uf"), QStringLiteral("codigo_pais"), QStringLiteral("pais")};
    // The loop runs over the names given, so a shorter list simply ends the address early.
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        // An empty name means the party has no such field in the layout: no column is made at all,
        // unlike a NULL expression, which makes a column that is null.
        if (nomes[i].isEmpty()) continue;
        // The party's record has no address complement.
        const QString e = campos[i].isEmpty() ? QStringLiteral("NULL") : Se(cond, QStringLiteral("v.%1_%2").arg(campos[i], p));
        // Both layout expressions stay empty, so the address is the same in all three branches.
        cs.push_back({nomes[i], e, {}, {}});
    }
}

// Builds the table once for all layouts. The order of the calls below is the order of the columns
// in each branch, and because the branches are made from this same table they agree in number and
// order of columns, which UNION ALL requires. A field that exists in one layout alone must still
// be added here, with NULL for the others.
std::vector<Coluna> Cabecalho() {
    std::vector<Coluna> c;
    // Leaving out v3 or v4 passes an empty string, which means inherit from the layout before it.
    auto add = [&](const char* n, const QString& outro, const QString& v3 = {}, const QString& v4 = {}) {
        c.push_back({QString::fromLatin1(n), outro, v3, v4});
    };
    // Being a non-empty text, this overrides the inherited expression, where an empty string would
    // let it through.
    const QString N = QStringLiteral("NULL");
    // The CT-e types that carry the road fields further down. A null type meets neither value and
    // leaves them out.
    const QString t03 = QStringLiteral("v.tipo_cte IN (0, 3)");
    // The older branch sends a constant, while 3.00 and 4.00 repeat the version that selected
    // their branch; versaoModal_636 follows the same rule.
    add("versao_2", QStringLiteral("'2.00'"), QStringLiteral("v.versao_modal"));
    add("id_3", QStringLiteral("concat('CTe', v.chave_acesso)"));
    add("cUF_5", QStringLiteral("v.codigo_uf_emit"));
    add("cCT_6", QStringLiteral("v.codigo_numerico"));
    add("CFOP_7", QStringLiteral("v.cfop"));
    add("natOp_8", QStringLiteral("v.natureza_operacao"));
    // The NULL given for 3.00 is inherited by 4.00, so one argument restricts the field to the
    // older layout. The same form is used for the other fields that ended with that layout.
    add("forpag_9", QStringLiteral("v.forma_pagamento"), N);
    add("mod_10", QStringLiteral("v.modelo"));
    add("serie_11", QStringLiteral("v.serie"));
    add("nCT_12", QStringLiteral("v.numero_documento"));
    // The older layout sends the local time as it is, such as 2024-05-01T10:00:00. From 3.00 on,
    // the text of v.fuso_horario follows it directly; 4.00 inherits that form.
    add("dhEmi_13", DataHora(QStringLiteral("v.data_emissao")),
        QStringLiteral("concat(%1, v.fuso_horario)").arg(DataHora(QStringLiteral("v.data_emissao"))));
    add("tpImp_14", QStringLiteral("1"));
    add("tpEmis_15", QStringLiteral("v.forma_emissao"));
    add("cDV_16", QStringLiteral("v.digito_verificador"));
    add("tpAmb_17", QStringLiteral("v.tipo_ambiente"));
    add("tpCTE_18", QStringLiteral("v.tipo_cte"));
    // Written in the 3.00 branch alone, and there for type 1. The final NULL is needed, since 4.00
    // would otherwise inherit the key from 3.00.
    add("chCTE_1414", N, Se(QStringLiteral("v.tipo_cte = 1"), QStringLiteral("v.chave_cte_complementado")), N);
    add("procEmi_19", QStringLiteral("0"));
    add("verProc_20", QStringLiteral("'KALDO'"));
    add("RefCTE_21", QStringLiteral("v.chave_cte_referenciado"), N);
    add("cMunEnv_672", QStringLiteral("v.codigo_municipio_envio"));
    add("xMunEnv_673", QStringLiteral("v.municipio_envio"));
    add("UFEnv_674", QStringLiteral("v.uf_envio"));
    add("modal_25", QStringLiteral("'01'"));
    add("tpServ_26", QStringLiteral("v.tipo_servico"));
    add("cMunIni_27", QStringLiteral("v.codigo_municipio_inicio"));
    add("xMunIni_28", QStringLiteral("v.municipio_inicio"));
    add("UFini_29", QStringLiteral("v.uf_inicio"));
    add("cMunFim_30", QStringLiteral("v.codigo_municipio_fim"));
    add("xMunFim_31", QStringLiteral("v.municipio_fim"));
    add("UFFim_32", QStringLiteral("v.uf_fim"));
    add("retira_33", QStringLiteral("v.retira"));
    // The indicator is tested before the registration text, so a taker with indicator 9 gives 9
    // even if its IE reads ISENTO. With another indicator, ISENTO gives 2, and anything else gives
    // 1, a null IE included. Both values are read from the party that holds the taker role, not
    // from the _toma columns alone.
    add("indIEToma_1406", N,
        QStringLiteral("CASE WHEN %1 = 9 THEN 9 WHEN %2 = 'ISENTO' THEN 2 ELSE 1 END")
            .arg(DoTomador(QStringLiteral("indicador_ie")), DoTomador(QStringLiteral("ie"))));
    // Shares the taker role with toma_38: roles 0 to 3 fill this field and role 4 fills the next,
    // so the two never appear together. A null role fills neither.
    add("toma_36", Se(QStringLiteral("v.tomador_papel < 4"), QStringLiteral("v.tomador_papel")));
    add("toma_38", Se(QStringLiteral("v.tomador_papel = 4"), QStringLiteral("4")));
    // The taker of role 4 (another party) is written in full.
    const QString t4 = QStringLiteral("v.tomador_papel = 4");
    add("cnpj_39", Se(t4, QStringLiteral("v.cnpj_toma")));
    add("cpf_40", Se(t4, QStringLiteral("v.cpf_toma")));
    add("IE_41", Se(t4, QStringLiteral("v.ie_toma")));
    // The role test is wrapped around NomeParte in the inherited expression and again in the 4.00
    // one, because the 4.00 expression replaces the first completely and would otherwise lose the
    // test.
    add("xNome_42", Se(t4, NomeParte(QStringLiteral("toma"), false)), {}, Se(t4, NomeParte(QStringLiteral("toma"), true)));
    add("xFant_43", Se(t4, QStringLiteral("v.fantasia_toma")));
    add("fone_44", Se(t4, QStringLiteral("v.fone_toma")));
    // All ten address names are given here, the country included, under the same role test as the
    // fields above.
    Endereco(c, QStringLiteral("toma"),
             {QStringLiteral("xlgr_46"), QStringLiteral("nro_47"), QStringLiteral("xcpl_48"), QStringLiteral("xBairro_49"),
              QStringLiteral("cMun_50"), QStringLiteral("xMun_51"), QStringLiteral("cep_52"), QStringLiteral("uf_53"),
              QStringLiteral("cPais_54"), QStringLiteral("xPais_55")},
             t4);
    add("Email_601", Se(t4, QStringLiteral("v.email_toma")));
    // Both parts are needed: an emission form other than 1, and a recorded start. The same
    // condition guards the time and the reason, so they appear under one rule.
    const QString cont = QStringLiteral("v.forma_emissao <> 1 AND v.contingencia_data IS NOT NULL");
    // concat skips nulls, so with a null date it would still return the bare offset. The date test
    // inside `cont` prevents that, and must stay if the condition is changed.
    add("dhCont_602", Se(cont, DataHora(QStringLiteral("v.contingencia_data"))),
        Se(cont, QStringLiteral("concat(%1, v.fuso_horario)").arg(DataHora(QStringLiteral("v.contingencia_data")))));
    add("xJust_603", Se(cont, QStringLiteral("v.contingencia_justificativa")));
    add("xObs_87", QStringLiteral("v.observacoes_gerais"));
    // Emitter.
    add("cnpj_95", QStringLiteral("v.cnpj_emit"));
    add("ie_96", QStringLiteral("v.ie_emit"));
    // NomeParte does not serve here, because the production name is razao_social_emit. Outside
    // production the replacement is used with no test for a document number, and 4.00 takes the
    // sender's name as it does for the parties.
    add("xNome_97",
        QStringLiteral("CASE WHEN v.tipo_ambiente = 1 THEN v.razao_social_emit ELSE %1 END").arg(QLatin1String(kHomologacao)), {},
        QStringLiteral("CASE WHEN v.tipo_ambiente = 1 THEN v.razao_social_emit ELSE v.nome_rem END"));
    add("xFant_98", QStringLiteral("v.fantasia_emit"));
    // The two empty names at the end leave out the country columns. The condition is the SQL
    // constant true, so the emitter's address depends on no other column.
    Endereco(c, QStringLiteral("emit"),
             {QStringLiteral("xLgr_100"), QStringLiteral("nro_101"), QStringLiteral("xCpl_102"), QStringLiteral("xBairro_103"),
              QStringLiteral("cMun_104"), QStringLiteral("xMun_105"), QStringLiteral("cep_106"), QStringLiteral("uf_107"), {}, {}},
             QStringLiteral("true"));
    add("fone_110", QStringLiteral("v.fone_emit"));
    // NULL for the older layout and for 3.00 leaves 4.00 as the one branch with a value.
    add("CRT_1573", N, N, QStringLiteral("v.crt"));
    // Sender, dispatcher, receiver, addressee.
    struct Parte {
        // The suffix of the party's columns in the view: "rem" leads to v.cnpj_rem, v.nome_rem and
        // so on.
        const char* p;
        // Positions carry the meaning: 0 to 5 are read one by one in the loop, and 6 onwards goes
        // to Endereco in its own order. An entry may be emptied but not removed, or everything
        // after it would shift to the wrong column.
        QStringList ids;   // cnpj cpf ie xNome xFant fone, then the address, then email
        // Null where the party has no such field in the layout; the loop then adds no column. The
        // same holds for isuf.
        const char* email;
        const char* isuf;
    };
    const Parte partes[] = {
        {"rem",
         {"cnpj_112", "cpf_113", "ie_114", "xNome_115", "xFant_116", "fone_117", "xLgr_119", "nro_120", "xCpl_121", "xBairro_122",
          "cMun_123", "xMun_124", "cep_125", "uf_126", "cPais_127", "xPais_128"},
         "email_604", nullptr},
        {"exp",
         {"cnpj_165", "cpf_166", "ie_167", "xNome_168", "", "fone_169", "xLgr_171", "nro_172", "xCpl_173", "xBairro_174",
          "cMun_175", "xMun_176", "CEP_177", "UF_178", "cpais_179", "xPais_180"},
         nullptr, nullptr},
        {"rec",
         {"cnpj_182", "cpf_183", "ie_184", "xNome_185", "", "fone_186", "xLgr_188", "nro_189", "xCpl_190", "xBairro_191",
          "cMun_192", "xMun_193", "CEP_194", "UF_195", "cpais_196", "xPais_197"},
         nullptr, nullptr},
        {"dest",
         {"cnpj_199", "cpf_200", "ie_201", "xNome_202", "", "fone_203", "xLgr_206", "nro_207", "xCpl_208", "xBairro_209",
          "cMun_210", "xMun_211", "cep_212", "uf_213", "cPais_214", "xPais_215"},
         "email_608", "isuf_204"},
    };
    for (const Parte& pt : partes) {
        const QString p = QString::fromLatin1(pt.p);
        // Guards the address alone. The document, name and phone columns below are not tied to it
        // and write whatever the view holds for them.
        const QString tem = QStringLiteral("v.nome_%1 IS NOT NULL").arg(p);
        // qPrintable points into a temporary that lives until the end of this statement. That is
        // enough, because `add` copies the name into a QString before it returns; the pointer must
        // not be kept for later. The names are plain ASCII, so the change of encoding loses
        // nothing.
        add(qPrintable(pt.ids[0]), QStringLiteral("v.cnpj_") + p);
        add(qPrintable(pt.ids[1]), QStringLiteral("v.cpf_") + p);
        add(qPrintable(pt.ids[2]), QStringLiteral("v.ie_") + p);
        // The empty middle argument lets 3.00 share the older rule, while 4.00 swaps the fixed
        // text for the sender's name.
        add(qPrintable(pt.ids[3]), NomeParte(p, false), {}, NomeParte(p, true));
        // Index 4 is filled for the sender alone, so the other three parties get no trade name
        // column.
        if (!pt.ids[4].isEmpty()) add(qPrintable(pt.ids[4]), QStringLiteral("v.fantasia_") + p);
        add(qPrintable(pt.ids[5]), QStringLiteral("v.fone_") + p);
        if (pt.isuf) add(pt.isuf, QStringLiteral("v.suframa_") + p);
        // Skips the six identity names; the ten that remain line up with the ten address columns.
        Endereco(c, p, pt.ids.mid(6), tem);
        if (pt.email) add(pt.email, QStringLiteral("v.email_") + p);
    }
    // Delivery place of the older layout.
    const QString ent = QStringLiteral("v.nome_ent IS NOT NULL");
    // One field takes either document, the CNPJ first and the CPF when that is null. All the
    // delivery fields are tied to the name of the place and end with the older layout, through the
    // NULL given for 3.00.
    add("cnpj_217", Se(ent, QStringLiteral("COALESCE(v.cnpj_ent, v.cpf_ent)")), N);
    add("xNome_219", Se(ent, QStringLiteral("v.nome_ent")), N);
    add("xLgr_220", Se(ent, QStringLiteral("v.endereco_ent")), N);
    add("nro_221", Se(ent, QStringLiteral("v.numero_ent")), N);
    add("xBairro_223", Se(ent, QStringLiteral("v.bairro_ent")), N);
    add("cMun_224", Se(ent, QStringLiteral("v.codigo_municipio_ent")), N);
    add("xMun_225", Se(ent, QStringLiteral("v.municipio_ent")), N);
    add("uf_226", Se(ent, QStringLiteral("v.uf_ent")), N);
    add("vTPrest_228", D(QStringLiteral("v.valor_prestacao_servico_total")));
    add("vRec_229", D(QStringLiteral("v.valor_receber")));
    // ICMS: one group per CST, none under the simplified regime.
    auto cst = [&](const QString& lista) {
        // The codes in `lista` must bring their own SQL quotes. simples_nacional must be exactly
        // 0, so a null there opens no group, just as it leaves indSN_635 empty.
        return QStringLiteral("v.simples_nacional = 0 AND v.cst_icms IN (%1)").arg(lista);
    };
    auto icms = [&](const char* n, const QString& cond, const QString& e) { add(n, Se(cond, e)); };
    // Adds the exempted value and the benefit code to a group. The older layout gets NULL; 3.00
    // and 4.00 share the expression. It must be given the same condition as its group, or these
    // two fields could appear without the group's CST.
    auto deson = [&](const char* nv, const char* nb, const QString& cond) {
        add(nv, N, Se(cond, D(QStringLiteral("v.valor_icms_desonerado"))));
        add(nb, N, Se(cond, QStringLiteral("v.codigo_beneficio")));
    };
    // The lists do not overlap, so a CT-e fills at most one group. CST 90 is split by
    // icms_outra_uf: 0 selects the common group and 1 the one for another state, so code 90 alone
    // does not decide it. A new CST must be put in one list only.
    const QString c00 = cst(QStringLiteral("'00'")), c20 = cst(QStringLiteral("'20'")),
                  c40 = cst(QStringLiteral("'40', '41', '51', '45'")), c60 = cst(QStringLiteral("'60'")),
                  c90 = cst(QStringLiteral("'90'")) + QStringLiteral(" AND v.icms_outra_uf = 0"),
                  c90o = cst(QStringLiteral("'90'")) + QStringLiteral(" AND v.icms_outra_uf = 1");
    // Example for CST 00 with simples_nacional 0, a base of 1000, a rate of 12 and a value of 120:
    // this group writes 00, 1000.00, 12.00 and 120.00, and the columns of the other groups come
    // out null.
    icms("cst_609", c00, QStringLiteral("v.cst_icms"));
    icms("vBC_610", c00, D(QStringLiteral("v.base_icms")));
    icms("pICMS_611", c00, D(QStringLiteral("v.perc_icms")));
    icms("vICMS_612", c00, D(QStringLiteral("v.valor_icms")));
    icms("cst_613", c20, QStringLiteral("v.cst_icms"));
    icms("pRedBC_614", c20, D(QStringLiteral("v.perc_reducao_base_icms")));
    icms("vBC_615", c20, D(QStringLiteral("v.base_icms")));
    icms("pICMS_616", c20, D(QStringLiteral("v.perc_icms")));
    icms("vICMS_617", c20, D(QStringLiteral("v.valor_icms")));
    deson("vICMSDeson_522", "cBenef_523", c20);
    icms("cst_618", c40, QStringLiteral("v.cst_icms"));
    deson("vICMSDeson_524", "cBenef_525", c40);
    icms("cst_619", c60, QStringLiteral("v.cst_icms"));
    // CST 60 reads the columns of the tax already retained by substitution, not base_icms and
    // valor_icms as the other groups do.
    icms("vBCSTRet_620", c60, D(QStringLiteral("v.base_icms_st_retido")));
    icms("vICMSSTRet_621", c60, D(QStringLiteral("v.valor_icms_st_retido")));
    icms("pICMSSTRet_622", c60, D(QStringLiteral("v.perc_icms_st_retido")));
    deson("vICMSDeson_526", "cBenef_527", c60);
    icms("cst_624", c90, QStringLiteral("v.cst_icms"));
    icms("pRedBC_625", c90, D(QStringLiteral("v.perc_reducao_base_icms")));
    icms("vBC_626", c90, D(QStringLiteral("v.base_icms")));
    icms("pICMS_627", c90, D(QStringLiteral("v.perc_icms")));
    icms("vICMS_628", c90, D(QStringLiteral("v.valor_icms")));
    deson("vICMSDeson_528", "cBenef_529", c90);
    // Reads the same columns as the common CST 90 group above; the tag names and the condition are
    // what differ.
    icms("cst_630", c90o, QStringLiteral("v.cst_icms"));
    icms("pRedBCOutraUF_631", c90o, D(QStringLiteral("v.perc_reducao_base_icms")));
    icms("vBCOutraUF_632", c90o, D(QStringLiteral("v.base_icms")));
    icms("pICMSOutraUF_633", c90o, D(QStringLiteral("v.perc_icms")));
    icms("vICMSOutraUF_634", c90o, D(QStringLiteral("v.valor_icms")));
    deson("vICMSDeson_530", "cBenef_531", c90o);
    // The counterpart of the groups above, which all require simples_nacional = 0: with 1 this is
    // the field of the ICMS block that gets a value.
    add("indSN_635", Se(QStringLiteral("v.simples_nacional = 1"), QStringLiteral("1")));
    add("infAdFisco_267", QStringLiteral("v.informacoes_fisco"));
    add("vCarga_671", D(QStringLiteral("v.valor_total_carga")));
    add("proPred_271", QStringLiteral("v.produto_predominante"));
    add("versaoModal_636", QStringLiteral("'2.00'"), QStringLiteral("v.versao_modal"));
    add("nfat_637", QStringLiteral("v.numero_fatura"));
    add("vOrig_638", D(QStringLiteral("v.valor_original_fatura")));
    add("vDesc_639", D(QStringLiteral("v.valor_desconto_fatura")));
    add("vLiq_640", D(QStringLiteral("v.valor_liquido_fatura")));
    // Substitute CT-e.
    const QString t3 = QStringLiteral("v.tipo_cte = 3");
    add("chcte_452", Se(t3, QStringLiteral("v.chave_cte_substituido")));
    // Written by 4.00 alone. IS DISTINCT FROM treats null as a comparable value: role 3 against
    // null counts as a change, and null against null does not, where <> would give null in both
    // cases. The parentheses are required, because AND binds tighter than OR and a changed entity
    // would otherwise set the flag for any CT-e type. Without a change the field is null, not 0.
    add("indAlteraToma_1412", N, N,
        Se(t3 + QStringLiteral(" AND (v.tomador_papel IS DISTINCT FROM v.tomador_papel_substituido OR "
                               "v.tomador_id_entidade IS DISTINCT FROM v.tomador_id_entidade_substituido)"),
           QStringLiteral("1")));
    // The type is the sole condition for the document the taker issued. Whether the NF-e key, the
    // CT-e key or the separate document fields appear depends on which of these columns are
    // filled.
    add("refNFe_454", Se(t3, QStringLiteral("v.chave_nfe_tomador")));
    add("refCTe_463", Se(t3, QStringLiteral("v.chave_cte_tomador")));
    add("cnpj_456", Se(t3, QStringLiteral("v.cnpj_documento_tomador")));
    add("mod_457", Se(t3, QStringLiteral("v.modelo_documento_tomador")));
    add("serie_458", Se(t3, QStringLiteral("v.serie_documento_tomador")));
    add("nro_460", Se(t3, QStringLiteral("v.numero_documento_tomador")));
    add("valor_461", Se(t3, D(QStringLiteral("v.valor_documento_tomador"))));
    add("dEmi_462", Se(t3, Data(QStringLiteral("v.data_documento_tomador"))));
    add("refCTeAnu_465", Se(t3, QStringLiteral("v.chave_cte_anulacao")));
    // Annulment CT-e.
    const QString t2 = QStringLiteral("v.tipo_cte = 2");
    // Here the 3.00 argument is empty and the 4.00 one is NULL, so the annulment fields exist in
    // the older layout and in 3.00 and stop at 4.00.
    add("chCTe_509", Se(t2, QStringLiteral("v.chave_cte_anulado")), {}, N);
    add("dEmi_510", Se(t2, Data(QStringLiteral("v.data_declaracao_anulacao"))), {}, N);
    // Road modal.
    add("rntrc_305", Se(t03, QStringLiteral("v.rntrc")));
    // Ends with the older layout together with lota_307, while rntrc_305 above goes on in 3.00 and
    // 4.00 under the same type test.
    add("dPrev_306", Se(t03, Data(QStringLiteral("v.data_prevista_entrega"))), N);
    add("lota_307", Se(t03, QStringLiteral("v.lotacao")), N);
    add("CIOT_1001", QStringLiteral("v.ciot"), N);
    // The drivers go in their own group.
    add("xNome_354", N);
    // A column with NULL in every branch keeps its place in the head and never writes a line from
    // here.
    add("cpf_355", N);
    // For type 1 the older layout sends the complemented key under this name; the 3.00 head sends
    // the same view column as chCTE_1414.
    add("chave_467", Se(QStringLiteral("v.tipo_cte = 1"), QStringLiteral("v.chave_cte_complementado")), N);
    // Interstate difference, when the destination-state rate (a text, either
    // decimal mark) is above 0.
    const QString difal = QStringLiteral(
        "trim(v.aliquota_interna_uf_fim) ~ '^[0-9]+([.,][0-9]+)?$' AND CAST(replace(trim(v.aliquota_interna_uf_fim), ',', '.') "
        "AS numeric) > 0");
    // One condition governs all eight fields, so the group appears complete or not at all, apart
    // from amounts that are null themselves. A rate of 18 or 12,5 opens it; 0, a null or a text
    // such as 12% does not.
    add("vBCUFFim_676", Se(difal, D(QStringLiteral("v.base_icms_uf_fim"))));
    // The rate is stored as text, so it is converted exactly as in the condition before being
    // formatted: 12,5 becomes 12.5 and is written as 12.50. A change to the accepted format has to
    // be made in both places.
    add("pICMSUFFim_677", Se(difal, D(QStringLiteral("CAST(replace(trim(v.aliquota_interna_uf_fim), ',', '.') AS numeric)"))));
    add("pICMSInter_678", Se(difal, D(QStringLiteral("v.perc_icms_inter"))));
    add("pICMSInterPart_679", Se(difal, D(QStringLiteral("v.perc_icms_inter_partilha"))));
    add("vICMSUFFim_680", Se(difal, D(QStringLiteral("v.valor_icms_uf_fim"))));
    add("vICMSUFIni_681", Se(difal, D(QStringLiteral("v.valor_icms_uf_inicio"))));
    add("pFCPUFFim_682", Se(difal, D(QStringLiteral("v.perc_fcp_uf_fim"))));
    add("vFCPUFFim_683", Se(difal, D(QStringLiteral("v.valor_fcp_uf_fim"))));
    // Technical responsible.
    add("CNPJ_471", QStringLiteral("v.cnpj_resp_tecnico"));
    add("xContato_472", QStringLiteral("v.nome_resp_tecnico"));
    add("email_473", QStringLiteral("v.email_resp_tecnico"));
    add("fone_474", QStringLiteral("v.fone_resp_tecnico"));
    // The identifier and the hash depend on the same switch, so neither is sent without it.
    add("idCSRT_475", Se(QStringLiteral("v.envia_hash_resp_tecnico = 1"), QStringLiteral("v.id_csrt_resp_tecnico")));
    // The hash is not a column but a second parameter of the head query, next to :id_cte. It is
    // named in all three branches, so it belongs to the query whatever the CT-e's layout. The CAST
    // states its type, which the database could not infer from a bare parameter.
    add("hashCSRT_476", Se(QStringLiteral("v.envia_hash_resp_tecnico = 1"), QStringLiteral("CAST(:hashCSRT AS text)")));
    return c;
}

// Turns the column table into one statement with three SELECTs under UNION ALL. The version tests
// exclude each other, so a row of the view passes through at most one branch, and the caller need
// not know the layout before opening the query.
QStringList SqlCabecalho() {
    const std::vector<Coluna> cs = Cabecalho();
    QStringList sql;
    sql << QStringLiteral("SELECT * FROM (");
    // The order is tied to the loop index: 0 takes the older expressions, 1 those of 3.00 and 2
    // those of 4.00.
    const char* ramos[] = {"v.versao_modal NOT IN ('3.00', '4.00')", "v.versao_modal = '3.00'", "v.versao_modal = '4.00'"};
    for (int r = 0; r < 3; ++r) {
        if (r) sql << QStringLiteral("UNION ALL");
        for (size_t i = 0; i < cs.size(); ++i) {
            const Coluna& c = cs[i];
            // The choice builds up from the oldest layout. For 4.00 it starts with `outro`, goes
            // to v3 if there is one, then to v4 if there is one. So xNome_97, which has no v3,
            // uses its first expression in branches 0 and 1 and its own in branch 2, while
            // forpag_9 keeps the NULL of v3 in branch 2.
            QString e = c.outro;
            if (r >= 1 && !c.v3.isEmpty()) e = c.v3;
            if (r == 2 && !c.v4.isEmpty()) e = c.v4;
            // The cast gives every branch the same type; a field can be NULL in one branch, a
            // number in another and text in the third, and UNION ALL needs them to agree. The
            // quotes around the alias stop the database from folding its case. Each line can end
            // in a comma because id_cte follows the whole list.
            sql << QStringLiteral("%1CAST(%2 AS text) AS \"%3\",").arg(i == 0 ? QStringLiteral("SELECT ") : QStringLiteral("       "), e, c.nome);
        }
        // The key closes the list and is not cast, so it keeps its own type. Each branch repeats
        // the :id_cte filter, which limits the view before the rows are joined.
        sql << QStringLiteral("       v.id_cte") << QStringLiteral("  FROM KALDO_FIS.V_CTE v")
            << QStringLiteral(" WHERE v.id_cte = :id_cte") << QStringLiteral("   AND ") + QString::fromLatin1(ramos[r]);
    }
    sql << QStringLiteral(") x");
    return sql;
}

// The older layout: a version other than 3.00 and 4.00.
const char* kAntigo = "trim(COALESCE(c.versao_modal, '')) NOT IN ('3.00', '4.00')";

// The party of role `papel` (an SQL expression) of the CT-e `c`: cnpj, cpf, ie, uf, nome.
QString Emissor(const char* campo) {
    // A scalar subquery, so it must find at most one entity. `campo` may be a whole expression
    // over `pe`, not just a column. It reads the roles from the alias `c`, which the enclosing
    // query must give to the CT-e table. A null role falls to the ELSE and yields the taker, so
    // callers test for a null role first. If the chosen id is null, no row matches and the result
    // is null.
    return QStringLiteral("(SELECT %1 FROM KALDO_VEN.ENTIDADE pe WHERE pe.id_entidade = CASE c.emissor_doc_anterior_papel"
                          " WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade"
                          " WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade"
                          " ELSE c.tomador_id_entidade END)")
        .arg(QString::fromLatin1(campo));
}

} // namespace

// Gives each query member its SQL. The queries take :id_cte, and the head also takes :hashCSRT;
// the exception is the one for the components of a complement, which takes :id_cte_complemento
// from a row of Q_TagsCTeComplemento. Q_EnvEmail produces no tags. Conditions shared by several
// queries are built here as text, so their table aliases must match in each query that uses them.
void TF_eDoc::montarCTeTags() {
    // Refers to the alias `c`, so it fits the queries that join the CT-e table under that name and
    // not the head, which reads the view as `v`. A null or blank version counts as older here.
    const QString antigo = QString::fromLatin1(kAntigo);
    Q_TagsCTe = Consulta(this, QStringLiteral("Q_TagsCTe"), SqlCabecalho());
    // NF-e by key (mod_605 null) and notes of models 01 and 04.
    const QString nf = QStringLiteral("d.modelo_nf IS NOT NULL");
    // The separate pickup place needs a paper note, the older layout and the note's own flag; with
    // one of them missing, all the pickup fields are null.
    const QString ret = QStringLiteral("d.modelo_nf IS NOT NULL AND ") + antigo + QStringLiteral(" AND d.retirada_diferente = 1");
    // lpad makes models 1 and 01 equal, and 55 is then turned into null, so modelo_nf separates
    // the two shapes: model 1 gives mod_605 = 01 with the note's fields, and model 55 gives the
    // key and pin. A null model would also look like a keyed one, but the WHERE test rejects it.
    // COALESCE makes a paper note write 0.00 for missing amounts instead of leaving them out. A
    // null CT-e or service type counts as 0.
    Q_TagsCTeInfNFe = Consulta(this, QStringLiteral("Q_TagsCTeInfNFe"), {
        QStringLiteral("SELECT CASE WHEN d.modelo_nf IS NULL THEN d.chave_acesso END \"chave_156\","),
        QStringLiteral("       CASE WHEN d.modelo_nf IS NULL THEN d.pin_suframa END \"pin_157\","),
        QStringLiteral("       d.modelo_nf \"mod_605\","),
        Se(nf, QStringLiteral("d.serie")) + QStringLiteral(" \"serie_140\","),
        Se(nf, QStringLiteral("d.numero_documento")) + QStringLiteral(" \"nDoc_141\","),
        Se(nf, Data(QStringLiteral("d.data_emissao"))) + QStringLiteral(" \"dEmi_142\","),
        Se(nf, D(QStringLiteral("COALESCE(d.base_icms, 0)"))) + QStringLiteral(" \"vBC_143\","),
        Se(nf, D(QStringLiteral("COALESCE(d.valor_icms, 0)"))) + QStringLiteral(" \"vICMS_144\","),
        Se(nf, D(QStringLiteral("COALESCE(d.base_icms_st, 0)"))) + QStringLiteral(" \"vBCST_145\","),
        Se(nf, D(QStringLiteral("COALESCE(d.valor_icms_st, 0)"))) + QStringLiteral(" \"vST_146\","),
        Se(nf, D(QStringLiteral("COALESCE(d.valor_produtos, 0)"))) + QStringLiteral(" \"vProd_147\","),
        Se(nf, D(QStringLiteral("COALESCE(d.valor_total, 0)"))) + QStringLiteral(" \"vNF_148\","),
        Se(nf, QStringLiteral("d.cfop")) + QStringLiteral(" \"nCFOP_149\","),
        Se(ret, QStringLiteral("d.cnpj_retirada")) + QStringLiteral(" \"CNPJ_160\","),
        Se(ret, QStringLiteral("d.nome_retirada")) + QStringLiteral(" \"xNome_162\","),
        Se(ret, QStringLiteral("d.endereco_retirada")) + QStringLiteral(" \"xLgr_163\","),
        Se(ret, QStringLiteral("d.numero_retirada")) + QStringLiteral(" \"nro_164\","),
        Se(ret, QStringLiteral("d.bairro_retirada")) + QStringLiteral(" \"xBairro_166\","),
        Se(ret, QStringLiteral("d.codigo_municipio_retirada")) + QStringLiteral(" \"cMun_167\","),
        Se(ret, QStringLiteral("d.municipio_retirada")) + QStringLiteral(" \"xMun_168\","),
        Se(ret, QStringLiteral("d.uf_retirada")) + QStringLiteral(" \"UF_169\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM (SELECT d0.*, CASE WHEN lpad(d0.modelo, 2, '0') = '55' THEN NULL ELSE lpad(d0.modelo, 2, '0') END modelo_nf"),
        QStringLiteral("          FROM KALDO_FIS.CTE_DOCUMENTO d0) d"),
        QStringLiteral("  JOIN KALDO_FIS.CTE c ON c.id_cte = d.id_cte"),
        QStringLiteral(" WHERE d.id_cte = :id_cte AND lpad(d.modelo, 2, '0') IN ('01', '04', '55')"),
        QStringLiteral("   AND COALESCE(c.tipo_cte, 0) NOT IN (1, 2) AND COALESCE(c.tipo_servico, 0) NOT IN (3, 4)"),
        QStringLiteral(" ORDER BY d.id_cte_documento")});
    // The model list does not overlap the one of the NF-e query, so a document is sent by one of
    // the two, and a model in neither list is not sent. Here CT-e type 2 is accepted, which the
    // NF-e query rejects. A null valor_total is left out, not written as 0.00.
    Q_TagsCTeInfOutros = Consulta(this, QStringLiteral("Q_TagsCTeInfOutros"), {
        QStringLiteral("SELECT lpad(d.modelo, 2, '0') \"tpDoc_130\", d.descricao_outros \"descOutros_131\", d.numero_documento \"nDoc_132\","),
        QStringLiteral("       ") + Data(QStringLiteral("d.data_emissao")) + QStringLiteral(" \"dEmi_133\", ") +
            D(QStringLiteral("d.valor_total")) + QStringLiteral(" \"vDocFisc_134\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE_DOCUMENTO d JOIN KALDO_FIS.CTE c ON c.id_cte = d.id_cte"),
        QStringLiteral(" WHERE d.id_cte = :id_cte AND lpad(d.modelo, 2, '0') IN ('00', '10', '99')"),
        QStringLiteral("   AND COALESCE(c.tipo_cte, 0) <> 1 AND COALESCE(c.tipo_servico, 0) NOT IN (3, 4)"),
        QStringLiteral(" ORDER BY d.id_cte_documento")});
    // The material's name wins over the component's description; the LEFT JOIN keeps components
    // that have no material. The name is cut to 15 characters: GERENCIAMENTO DE RISCO becomes
    // GERENCIAMENTO D. Type 1 is excluded, because its components come from
    // Q_TagsCTeComplementoCompPrest.
    Q_TagsCTeCompPrest = Consulta(this, QStringLiteral("Q_TagsCTeCompPrest"), {
        QStringLiteral("SELECT substr(COALESCE(m.nome, ct.descricao), 1, 15) \"xNome_232\", ") + D(QStringLiteral("sc.valor")) +
            QStringLiteral(" \"vComp_233\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE_SERVICO_COMPONENTE sc"),
        QStringLiteral("  JOIN KALDO_FIS.CTE c ON c.id_cte = sc.id_cte"),
        QStringLiteral("  JOIN KALDO_FIS.CTE_COMPONENTE_TRANSPORTE ct ON ct.id_cte_componente_transporte = sc.id_cte_componente_transporte"),
        QStringLiteral("  LEFT JOIN KALDO_MAT.MATERIAL m ON m.codigo_material = ct.codigo_material"),
        QStringLiteral(" WHERE sc.id_cte = :id_cte AND COALESCE(c.tipo_cte, 0) <> 1"),
        QStringLiteral(" ORDER BY sc.id_cte_servico_componente")});
    // The unit is raised to upper case on the cargo side only, so the view must hold its units in
    // upper case to match. A unit without a match keeps its row, with a null cUnid_274 and the
    // cargo's own measure type. The quantity has four decimals: 12.5 is written as 12.5000.
    Q_TagsCTeCarga = Consulta(this, QStringLiteral("Q_TagsCTeCarga"), {
        QStringLiteral("SELECT tm.codigo_unidade \"cUnid_274\", COALESCE(tm.tipo_medida, cg.tipo_medida) \"tpMed_275\", ") +
            D(QStringLiteral("cg.quantidade"), 4) + QStringLiteral(" \"qCarga_276\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE_CARGA cg"),
        QStringLiteral("  JOIN KALDO_FIS.CTE c ON c.id_cte = cg.id_cte"),
        QStringLiteral("  LEFT JOIN KALDO_FIS.V_CTE_TIPO_MEDIDA tm ON tm.unidade = upper(cg.unidade)"),
        QStringLiteral(" WHERE cg.id_cte = :id_cte AND COALESCE(c.tipo_cte, 0) IN (0, 3)"),
        QStringLiteral(" ORDER BY cg.id_cte_carga")});
    // The version test is in the WHERE, so outside the older layout there are no rows at all.
    // Types 0 and 3 are accepted, but the endorsement number goes with type 0 only. A cargo value
    // of 0 is left out, not written as 0.00.
    Q_TagsCTeSeguro = Consulta(this, QStringLiteral("Q_TagsCTeSeguro"), {
        QStringLiteral("SELECT s.responsavel_seguro \"respSeg_278\", s.nome_seguradora \"xSeg_279\", s.numero_apolice \"nApol_280\","),
        QStringLiteral("       CASE WHEN COALESCE(c.tipo_cte, 0) = 0 THEN s.numero_averbacao END \"nAver_281\","),
        QStringLiteral("       CASE WHEN COALESCE(s.valor_carga, 0) <> 0 THEN ") + D(QStringLiteral("s.valor_carga")) +
            QStringLiteral(" END \"vCarga_282\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE_SEGURO s JOIN KALDO_FIS.CTE c ON c.id_cte = s.id_cte"),
        QStringLiteral(" WHERE s.id_cte = :id_cte AND COALESCE(c.tipo_cte, 0) IN (0, 3) AND ") + antigo,
        QStringLiteral(" ORDER BY s.id_cte_seguro")});
    // Previous documents: the keys of the CT-e's trip order, else of the CT-e itself.
    const QString chaves = QStringLiteral(
        "(SELECT vd.chave_acesso, vd.id_viagem_pedido_docanterior ordem FROM KALDO_FIS.CTE_VIAGEM_PEDIDO vp"
        " JOIN KALDO_FIS.VIAGEM_PEDIDO_DOCANTERIOR vd ON vd.id_cte_viagem_pedido = vp.id_cte_viagem_pedido"
        " WHERE vp.id_cte = c.id_cte AND vd.chave_acesso IS NOT NULL"
        " UNION ALL"
        " SELECT cd.chave_acesso, cd.id_cte_docanterior FROM KALDO_FIS.CTE_DOCANTERIOR cd"
        " WHERE cd.id_cte = c.id_cte AND cd.chave_acesso IS NOT NULL"
        " AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.CTE_VIAGEM_PEDIDO vp2 WHERE vp2.id_cte = c.id_cte)) k");
    // Describes the issuer of the first key, hence the LIMIT 1. Without an issuer role, the CNPJ
    // is cut from the key itself, where it fills characters 7 to 20, and the other fields stay
    // null. With a role, a person of type F gives a CPF of 11 digits and anyone else a CNPJ of 14.
    // LATERAL is required, because the list of keys refers to `c`; a CT-e without keys gives no
    // row.
    Q_CTeDocAnteeriorEmissor = Consulta(this, QStringLiteral("Q_CTeDocAnteeriorEmissor"), {
        QStringLiteral("SELECT CASE WHEN c.emissor_doc_anterior_papel IS NULL THEN substr(k.chave_acesso, 7, 14)"),
        QStringLiteral("            WHEN ") + Emissor("pe.tipo_pessoa") + QStringLiteral(" = 'F' THEN NULL"),
        QStringLiteral("            ELSE ") + Emissor("lpad(KALDO.SO_NUMERO(pe.cpf_cnpj), 14, '0')") + QStringLiteral(" END \"CNPJ_285\","),
        QStringLiteral("       CASE WHEN ") + Emissor("pe.tipo_pessoa") + QStringLiteral(" = 'F' AND c.emissor_doc_anterior_papel IS NOT NULL THEN ") +
            Emissor("lpad(KALDO.SO_NUMERO(pe.cpf_cnpj), 11, '0')") + QStringLiteral(" END \"CPF_286\","),
        QStringLiteral("       CASE WHEN c.emissor_doc_anterior_papel IS NOT NULL THEN ") + Emissor("KALDO.SO_NUMERO(pe.inscricao_estadual)") +
            QStringLiteral(" END \"IE_287\","),
        QStringLiteral("       CASE WHEN c.emissor_doc_anterior_papel IS NOT NULL THEN ") + Emissor("pe.uf") + QStringLiteral(" END \"UF_288\","),
        QStringLiteral("       CASE WHEN c.emissor_doc_anterior_papel IS NOT NULL THEN ") + Emissor("pe.razao_social") +
            QStringLiteral(" END \"xNome_289\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE c CROSS JOIN LATERAL ") + chaves,
        QStringLiteral(" WHERE c.id_cte = :id_cte AND COALESCE(c.tipo_servico, 0) NOT IN (3, 4)"),
        QStringLiteral(" ORDER BY k.ordem LIMIT 1")});
    // Lists all the keys in the order whose first one named the issuer above. The two sources
    // number their rows separately, but one excludes the other, so the numbers never mix in the
    // sort. The mere existence of a trip order row shuts out the CT-e's own keys, even if that
    // order has none.
    Q_CteDocAnterior = Consulta(this, QStringLiteral("Q_CteDocAnterior"), {
        QStringLiteral("SELECT k.chave_acesso \"chCTe_292\", c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE c CROSS JOIN LATERAL ") + chaves,
        QStringLiteral(" WHERE c.id_cte = :id_cte AND COALESCE(c.tipo_servico, 0) NOT IN (3, 4)"),
        QStringLiteral(" ORDER BY k.ordem")});
    // The same keys under another tag, for service type 4, which the two queries above leave out.
    // Service type 3 gets rows from none of the three.
    Q_TagsCTeDocMultimodal = Consulta(this, QStringLiteral("Q_TagsCTeDocMultimodal"), {
        QStringLiteral("SELECT k.chave_acesso \"chCTeMultimodal_1409\", c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE c CROSS JOIN LATERAL ") + chaves,
        QStringLiteral(" WHERE c.id_cte = :id_cte AND COALESCE(c.tipo_servico, 0) = 4"),
        QStringLiteral(" ORDER BY k.ordem")});
    // A layout from 4 on other than 4.00 sends only the key under its later name.
    const QString posterior =
        QStringLiteral("substr(trim(COALESCE(c.versao_modal, '')), 1, 1) BETWEEN '4' AND '9' AND trim(c.versao_modal) <> '4.00'");
    // One row for each complemented CT-e, with its key in one of two columns: 3.00, 4.00 and a
    // null version fill chave_467 and the amount, while 5.00 fills chCTE_1414 alone. The last
    // column is the complement's own id and not the CT-e's, because it is the parameter of the
    // next query.
    Q_TagsCTeComplemento = Consulta(this, QStringLiteral("Q_TagsCTeComplemento"), {
        QStringLiteral("SELECT CASE WHEN NOT (") + posterior + QStringLiteral(") THEN cc.chave_acesso END \"chave_467\","),
        QStringLiteral("       CASE WHEN NOT (") + posterior + QStringLiteral(") THEN ") + D(QStringLiteral("cc.valor_prestacao")) +
            QStringLiteral(" END \"vTPrest_469\","),
        QStringLiteral("       CASE WHEN ") + posterior + QStringLiteral(" THEN cc.chave_acesso END \"chCTE_1414\","),
        QStringLiteral("       cc.id_cte_complemento"),
        QStringLiteral("  FROM KALDO_FIS.CTE_COMPLEMENTO cc JOIN KALDO_FIS.CTE c ON c.id_cte = cc.id_cte"),
        QStringLiteral(" WHERE cc.id_cte = :id_cte AND COALESCE(c.tipo_cte, 0) = 1"),
        QStringLiteral(" ORDER BY cc.id_cte_complemento")});
    // Runs once for each row of Q_TagsCTeComplemento, with that row's id as its parameter. The
    // CT-e type is not tested again, since the ids come from a query that has already required
    // type 1.
    Q_TagsCTeComplementoCompPrest = Consulta(this, QStringLiteral("Q_TagsCTeComplementoCompPrest"), {
        QStringLiteral("SELECT substr(cp.nome, 1, 15) \"xNome_483\", ") + D(QStringLiteral("cp.valor")) +
            QStringLiteral(" \"vComp_484\", cp.id_cte_complemento"),
        QStringLiteral("  FROM KALDO_FIS.CTE_COMPLEMENTO_COMPONENTE cp"),
        QStringLiteral(" WHERE cp.id_cte_complemento = :id_cte_complemento"),
        QStringLiteral(" ORDER BY cp.id_cte_complemento_componente")});
    // Padding to 14 digits restores leading zeros that a CNPJ may have lost. As with the
    // insurance, the version test in the WHERE leaves the other layouts without rows.
    Q_TagsCTeValePedagio = Consulta(this, QStringLiteral("Q_TagsCTeValePedagio"), {
        QStringLiteral("SELECT lpad(KALDO.SO_NUMERO(vp.cnpj_fornecedor), 14, '0') \"CNPJForn_311\", vp.numero_comprovante \"nCompra_312\","),
        QStringLiteral("       lpad(KALDO.SO_NUMERO(vp.cnpj_responsavel), 14, '0') \"CNPJPg_313\", ") + D(QStringLiteral("vp.valor")) +
            QStringLiteral(" \"vValePed_314\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE_VALE_PEDAGIO vp JOIN KALDO_FIS.CTE c ON c.id_cte = vp.id_cte"),
        QStringLiteral(" WHERE vp.id_cte = :id_cte AND COALESCE(c.tipo_cte, 0) IN (0, 3) AND ") + antigo,
        QStringLiteral(" ORDER BY vp.id_cte_vale_pedagio")});
    // The older layout sends the vehicle; 3.00 and 4.00 only its plate as an observation.
    const QString vA = antigo, terc = antigo + QStringLiteral(" AND ve.tipo_propriedade = 'T'");
    // Builds one line of the SELECT list, with its trailing comma, so an uncommented column must
    // follow the last call; c.id_cte does that here. The condition goes into a CASE and not into
    // the WHERE, so the row survives and only the field becomes null.
    auto ve = [&](const QString& cond, const QString& e, const char* nome) {
        return QStringLiteral("       ") + Se(cond, e) + QStringLiteral(" \"") + QLatin1String(nome) + QStringLiteral("\",");
    };
    // One row per vehicle, at most four, in order of id; the LIMIT is inside, after the sort. In
    // the older layout the vehicle fields are filled, the owner's only when tipo_propriedade is T;
    // in the others just xCampo_89 and xTexto_90 are. Weights and volumes are cut to whole
    // numbers, so 7500.9 gives 7500 and a null gives 0. A tipo_rodado of 00 forces vehicle type 1,
    // whatever tipo_veiculo holds.
    Q_TagsCTeVeiculos = Consulta(this, QStringLiteral("Q_TagsCTeVeiculos"), {
        QStringLiteral("SELECT * FROM (SELECT"),
        ve(vA, QStringLiteral("ve.codigo_interno"), "cInt_332"),
        ve(vA, QStringLiteral("lpad(KALDO.SO_NUMERO(ve.renavam), 9, '0')"), "renavam_333"),
        ve(vA, QStringLiteral("upper(ve.placa)"), "placa_334"),
        ve(vA, QStringLiteral("CAST(trunc(COALESCE(ve.tara, 0)) AS text)"), "tara_335"),
        ve(vA, QStringLiteral("CAST(trunc(COALESCE(ve.capacidade_kg, 0)) AS text)"), "capKG_336"),
        ve(vA, QStringLiteral("CAST(trunc(COALESCE(ve.capacidade_m3, 0)) AS text)"), "capM3_337"),
        ve(vA, QStringLiteral("ve.tipo_propriedade"), "tpProp_338"),
        ve(vA, QStringLiteral("CASE WHEN ve.tipo_rodado = '00' THEN 1 ELSE ve.tipo_veiculo END"), "tpVeic_339"),
        ve(vA, QStringLiteral("ve.tipo_rodado"), "tpRod_340"),
        ve(vA, QStringLiteral("ve.tipo_carroceria"), "tpCar_341"),
        ve(vA, QStringLiteral("ve.uf"), "uf_342"),
        ve(terc, QStringLiteral("lpad(KALDO.SO_NUMERO(ve.cpf_proprietario), 11, '0')"), "CPF_344"),
        ve(terc, QStringLiteral("lpad(KALDO.SO_NUMERO(ve.cnpj_proprietario), 14, '0')"), "CNPJ_345"),
        ve(terc, QStringLiteral("ve.rntrc_proprietario"), "RNTRC_346"),
        ve(terc, QStringLiteral("ve.nome_proprietario"), "xNome_347"),
        ve(terc, QStringLiteral("KALDO.SO_NUMERO(ve.ie_proprietario)"), "IE_348"),
        ve(terc, QStringLiteral("ve.uf_proprietario"), "UF_349"),
        ve(terc, QStringLiteral("ve.tipo_proprietario"), "tpProp_350"),
        ve(QStringLiteral("NOT (") + vA + QLatin1Char(')'), QStringLiteral("'PLACA'"), "xCampo_89"),
        ve(QStringLiteral("NOT (") + vA + QLatin1Char(')'), QStringLiteral("upper(ve.placa)"), "xTexto_90"),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE_VEICULO ve JOIN KALDO_FIS.CTE c ON c.id_cte = ve.id_cte"),
        QStringLiteral(" WHERE ve.id_cte = :id_cte AND COALESCE(c.tipo_cte, 0) IN (0, 3)"),
        QStringLiteral(" ORDER BY ve.id_cte_veiculo LIMIT 4) x")});
    // Follows the split of the vehicles: name and CPF as fields in the older layout, and the name
    // as an observation labelled MOTORISTA in the others. No LIMIT applies, so every driver of the
    // CT-e gives a row.
    Q_TagsCTeMotoristas = Consulta(this, QStringLiteral("Q_TagsCTeMotoristas"), {
        QStringLiteral("SELECT ") + Se(vA, QStringLiteral("m.nome")) + QStringLiteral(" \"xNome_354\","),
        QStringLiteral("       ") + Se(vA, QStringLiteral("lpad(KALDO.SO_NUMERO(m.cpf), 11, '0')")) + QStringLiteral(" \"CPF_355\","),
        QStringLiteral("       ") + Se(QStringLiteral("NOT (") + vA + QLatin1Char(')'), QStringLiteral("'MOTORISTA'")) +
            QStringLiteral(" \"xCampo_89\","),
        QStringLiteral("       ") + Se(QStringLiteral("NOT (") + vA + QLatin1Char(')'), QStringLiteral("m.nome")) +
            QStringLiteral(" \"xTexto_90\","),
        QStringLiteral("       c.id_cte"),
        QStringLiteral("  FROM KALDO_FIS.CTE_MOTORISTA m JOIN KALDO_FIS.CTE c ON c.id_cte = m.id_cte"),
        QStringLiteral(" WHERE m.id_cte = :id_cte AND COALESCE(c.tipo_cte, 0) IN (0, 3)"),
        QStringLiteral(" ORDER BY m.id_cte_motorista")});
    // The billing e-mails of the party that takes the service; a party without
    // one gives one row with a null e-mail.
    Q_EnvEmail = Consulta(this, QStringLiteral("Q_EnvEmail"), {
        QStringLiteral("SELECT t.entidade, t.id_entidade, en.razao_social nome, em.email"),
        QStringLiteral("  FROM (SELECT CASE COALESCE(c.tomador_papel, 0) WHEN 4 THEN 'Tomador' WHEN 0 THEN 'Remetente'"),
        QStringLiteral("                    WHEN 3 THEN 'Destinatario' WHEN 2 THEN 'Recebedor' WHEN 1 THEN 'Expedidor' END entidade,"),
        QStringLiteral("               CASE COALESCE(c.tomador_papel, 0) WHEN 4 THEN c.tomador_id_entidade WHEN 0 THEN c.remetente_id_entidade"),
        QStringLiteral("                    WHEN 3 THEN c.destinatario_id_entidade WHEN 2 THEN c.recebedor_id_entidade"),
        QStringLiteral("                    WHEN 1 THEN c.expedidor_id_entidade END id_entidade"),
        QStringLiteral("          FROM KALDO_FIS.CTE c WHERE c.id_cte = :id_cte) t"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE en ON en.id_entidade = t.id_entidade"),
        QStringLiteral("  LEFT JOIN KALDO_VEN.ENTIDADE_EMAIL em ON em.id_entidade = t.id_entidade AND em.tipo_mail = 'FA'"),
        QStringLiteral(" ORDER BY em.id_cliente_mail, em.email")});
}

} // namespace kaldo
