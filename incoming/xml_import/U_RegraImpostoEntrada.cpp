/*
 * Reads the configuration's start date for automatic incoming taxes and picks the tax rule row
 * that fits an incoming item best. Each rule look-up lists its levels of fit as SQL conditions,
 * most specific first; Uniao joins them into one statement, and Busca runs it with the look-up's
 * own binder and copies the row into a list. List positions follow the column strings below, so
 * their order and the code that reads the elements must change together. The two configuration
 * reads let database errors through, while the rule look-ups answer them with the single element
 * 0.
 */
#include "incoming/xml_import/U_RegraImpostoEntrada.h"

#include "platform/db/db.h"

#include <QStringList>

namespace kaldo {

using namespace vcl;

bool impostoEntradaAutomatico() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("select case when inicio_imposto_entrada_auto is not null then 1 else 0 end "
                                   "imposto_entrada_automatico from KALDO.CONFIG_KALDO "));
    q.Open();
    // The emptiness test comes first, so no field is read from a result without rows. A null start
    // date arrives here as 0 through the case expression.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("imposto_entrada_automatico"))->AsInteger() == 1;
}

Variant inicioImpostoEntradaAutomatico() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("select inicio_imposto_entrada_auto from KALDO.CONFIG_KALDO "));
    q.Open();
    if (q.IsEmpty()) return Null();
    TField* f = q.FieldByName(QStringLiteral("inicio_imposto_entrada_auto"));
    // A row with an unset date gives the same Null as no row at all, so the caller sees one "not
    // configured" answer and never an empty column turned into a date.
    if (f->IsNull()) return Null();
    return Variant(f->AsDateTime());
}

namespace {

// The id must stay first, because IdRegra reads element 0. The rest is found by position:
// aliquota, for example, is element 10. A column put in the middle moves every later one.
const char* const kColunasIcms =
    "id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento, "
    "enquadramento_estabelecimento, data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, "
    "aliquota, aliquota_reducao, perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, "
    "usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, aliquota_diferencial, "
    "credita_icms, credita_icms_st, credita_diferencial_aliquota, formato_icms_st_retido, aliquota_origem, "
    "aliquota_icms_interno";
// Here the entity takes element 2, so the situation is element 5 and the rate element 6; the
// positions differ from those of the ICMS list.
const char* const kColunasIpi =
    "id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final, "
    "codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, "
    "id_classificacao_fiscal, credita_ipi, debita_ipi";
// Framing and entity both come before the validity here, which puts the situation at element 8 and
// the two rates at 9 and 10.
const char* const kColunasPisCofins =
    "id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, "
    "data_inicial, data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, "
    "aliquota_cofins, credito_presumido, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, "
    "id_classificacao_fiscal, credita_pis, credita_cofins";

// Every level: the category and the validity by whole days, open ends allowed.
const char* const kValidade =
    "sequencial_categoria_entrada = :sequencial_categoria_entrada "
    "and ((cast(:Data_entrada as date) >= cast(coalesce(data_inicial, localtimestamp) as date)) or (data_inicial is null)) "
    "and ((cast(:Data_entrada as date) <= cast(coalesce(data_final, localtimestamp) as date)) or (data_final is null))";

// The priority union: one select per level (its extra conditions), the first
// row of the lowest level, then of the lowest rule id among that level's rows.
QString Uniao(const QString& tabela, const QString& colunas, const QString& chave, const QStringList& niveis) {
    QStringList partes;
    // A level's place in the list is its priority: niveis[0] gets 1. An empty condition adds no
    // "and", leaving a level that tests only category and validity. The texts go in through one
    // arg call, so a percent sign inside one of them is not taken for a placeholder.
    for (int i = 0; i < niveis.size(); ++i)
        partes << QStringLiteral("select %1 prioridade, %2 from %3 where %4%5")
                      .arg(i + 1)
                      .arg(colunas, tabela, QString::fromLatin1(kValidade),
                           niveis[i].isEmpty() ? QString() : QStringLiteral(" and ") + niveis[i]);
    // The priority is used for sorting but not selected, so the row still starts with the rule's
    // id. A row may satisfy several levels and appear several times; the sort and the limit keep
    // its best one.
    return QStringLiteral("select %1 from (%2) regras order by prioridade, %3 limit 1")
        .arg(colunas, partes.join(QStringLiteral(" union all ")), chave);
}

// The parameter takes the column's own name, so the binders below must use exactly these names.
QString Igual(const char* coluna) { return QStringLiteral("%1 = :%1").arg(QString::fromLatin1(coluna)); }
// Null and 0 both count as not informed.
QString NaoInformado(const char* coluna) { return QStringLiteral("coalesce(%1, 0) = 0").arg(QString::fromLatin1(coluna)); }

// `vincula` sets the parameters after the SQL text is in place and before the query opens. It runs
// inside the try, so an error while binding also ends as "no rule".
template <class Vincula>
TRetornaRegra Busca(const QString& sql, Vincula vincula) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        vincula(q);
        q.Open();
        // This answer has one element, whereas a found row has one per column. Callers must test
        // IdRegra before they read any further position.
        if (q.IsEmpty()) return {Variant(0)};
        TRetornaRegra r;
        r.reserve(q.FieldCount());
        for (int i = 0; i < q.FieldCount(); ++i) {
            TField* f = q.Fields().Fields(i);
            // An empty column still adds an element, otherwise all the values after it would move
            // one place.
            r << (f->IsNull() ? Null() : f->Value());
        }
        return r;
    } catch (...) {
        // A failed look-up reads as a missing rule, silently.
        return {Variant(0)};
    }
}

void Comuns(TQuery& q, int categoria, TDateTime data) {
    q.ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsInteger(categoria);
    // The validity condition compares whole days with both ends included: a rule ending on the
    // 31st at 10:00 still serves an entry dated the 31st at 18:00.
    q.ParamByName(QStringLiteral("Data_entrada")).SetAsDate(DateOf(data));
}

} // namespace

TRetornaRegra buscaRegraImpostoEntradaIcms(int sequencial_categoria_entrada, const QString& uf_origem,
                                           const QString& uf_destino, int natureza_estabelecimento,
                                           int enquadramento_estabelecimento, int id_classificacao_fiscal,
                                           TDateTime Data_entrada) {
    // Nature, framing and classification: equal to the item's, or not informed in the row.
    static const char* const kQualificadores[] = {"natureza_estabelecimento", "enquadramento_estabelecimento",
                                                  "id_classificacao_fiscal"};
    // Each line is a level and each position a qualifier, in the order of kQualificadores. With
    // nature 2, framing 1 and classification 15, a row holding 2, empty, 15 fits the third level
    // and a row holding only nature 2 fits the fifth, so the first one wins. A row informed with a
    // different value fits no level.
    static const bool kIgual[8][3] = {{true, true, true},   {true, true, false},   {true, false, true},
                                      {false, true, true},  {true, false, false},  {false, false, true},
                                      {false, true, false}, {false, false, false}};
    QStringList niveis;
    for (const auto& nivel : kIgual) {
        // The two states are required at every level, so there is no default rule for an unlisted
        // pair of states.
        QStringList c{QStringLiteral("uf_origem = :uf_origem"), QStringLiteral("uf_destino = :uf_destino")};
        for (int j = 0; j < 3; ++j) c << (nivel[j] ? Igual(kQualificadores[j]) : NaoInformado(kQualificadores[j]));
        niveis << c.join(QStringLiteral(" and "));
    }
    return Busca(Uniao(QStringLiteral("kaldo_fis.parametro_imp_ent_icms"), QString::fromLatin1(kColunasIcms),
                       QStringLiteral("id_parametro_imp_ent_icms"), niveis),
                 [&](TQuery& q) {
                     Comuns(q, sequencial_categoria_entrada, Data_entrada);
                     q.ParamByName(QStringLiteral("uf_origem")).SetAsString(uf_origem);
                     q.ParamByName(QStringLiteral("uf_destino")).SetAsString(uf_destino);
                     q.ParamByName(QStringLiteral("natureza_estabelecimento")).SetAsInteger(natureza_estabelecimento);
                     q.ParamByName(QStringLiteral("enquadramento_estabelecimento")).SetAsInteger(enquadramento_estabelecimento);
                     q.ParamByName(QStringLiteral("id_classificacao_fiscal")).SetAsInteger(id_classificacao_fiscal);
                 });
}

TRetornaRegra buscaRegraImpostoEntradaIpi(int sequencial_categoria_entrada, int id_classificacao_fiscal, int id_entidade,
                                          TDateTime Data_entrada) {
    // Classification with entity comes first, then the classification by itself, then the rows
    // without a classification.
    const QStringList niveis{Igual("id_classificacao_fiscal") + QStringLiteral(" and ") + Igual("id_entidade"),
                             Igual("id_classificacao_fiscal"), NaoInformado("id_classificacao_fiscal")};
    return Busca(Uniao(QStringLiteral("kaldo_fis.parametro_imp_ent_ipi"), QString::fromLatin1(kColunasIpi),
                       QStringLiteral("id_parametro_imp_ent_ipi"), niveis),
                 [&](TQuery& q) {
                     Comuns(q, sequencial_categoria_entrada, Data_entrada);
                     q.ParamByName(QStringLiteral("id_classificacao_fiscal")).SetAsInteger(id_classificacao_fiscal);
                     q.ParamByName(QStringLiteral("id_entidade")).SetAsInteger(id_entidade);
                 });
}

TRetornaRegra buscaRegraImpostoEntradaPisCofins(int sequencial_categoria_entrada, int id_classificacao_fiscal,
                                                int enquadramento_estabelecimento, int id_entidade,
                                                TDateTime Data_entrada) {
    const QString classificacao = Igual("id_classificacao_fiscal");
    // Both sides are coalesced, so an item without framing (0) also meets rows where the column is
    // null, which the plain equality of Igual would miss.
    const QString enquadramento =
        QStringLiteral("coalesce(enquadramento_estabelecimento, 0) = coalesce(:enquadramento_estabelecimento, 0)");
    // An entity of 0 meets the rows that have none.
    const QString entidade = QStringLiteral("coalesce(id_entidade, 0) = :id_entidade");
    const QString a = QStringLiteral(" and ");
    // The framing weighs more than the entity: for classification 15, framing 3 and entity 7, a
    // row with 15, 3 and no entity is level 2 and beats a row with 15, no framing and entity 7,
    // which is level 3.
    const QStringList niveis{classificacao + a + enquadramento + a + entidade,
                             classificacao + a + enquadramento + a + NaoInformado("id_entidade"),
                             classificacao + a + NaoInformado("enquadramento_estabelecimento") + a + entidade,
                             classificacao, NaoInformado("id_classificacao_fiscal")};
    return Busca(Uniao(QStringLiteral("kaldo_fis.parametro_imp_ent_piscofins"), QString::fromLatin1(kColunasPisCofins),
                       QStringLiteral("id_parametro_imp_ent_piscofins"), niveis),
                 [&](TQuery& q) {
                     Comuns(q, sequencial_categoria_entrada, Data_entrada);
                     q.ParamByName(QStringLiteral("id_classificacao_fiscal")).SetAsInteger(id_classificacao_fiscal);
                     q.ParamByName(QStringLiteral("enquadramento_estabelecimento")).SetAsInteger(enquadramento_estabelecimento);
                     q.ParamByName(QStringLiteral("id_entidade")).SetAsInteger(id_entidade);
                 });
}

double IdRegra(const TRetornaRegra& regra) {
    // Covers a list never filled as well as a null id; the "no rule" answer of Busca gives 0
    // through the conversion below.
    if (regra.isEmpty() || regra.first().isNull()) return 0;
    return regra.first().toDouble();
}

} // namespace kaldo
