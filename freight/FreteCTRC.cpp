/*
 * Decides the number, series, title classification and subtotal of a freight bill, mostly by small
 * parameterised queries. ClassificaFrete turns two counting statements and one configuration value
 * into three flags, and ArgumentosGeraNota uses those flags to choose, for the paying and the
 * receiving side, between typed data and neutral values. The resulting list matches the named
 * parameters of kSQLGeraNota. Nothing here runs that call or keeps state between calls.
 */
#include "freight/FreteCTRC.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

#include <cfenv>
#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

// Counts the bill when both the payer and the freight supplier set in the company's parameters are
// found in EMPRESA. The payer is the sender for QUEMPAGA 0 and the recipient for any other value,
// null included. Tax numbers are compared without punctuation, so "12.3/4-5" equals "12345", and
// blank ones in EMPRESA are skipped so that they match nobody. The joins are inner: a company
// without parameters or supplier gives 0.
const char* const kSQLVerificaColigada = R"(SELECT /*PRG#CTRC*/ count(1) QTDE
  FROM KALDO_PEC.FRETE_CTRC F
  JOIN KALDO_VEN.ENTIDADE E
    ON E.ID_ENTIDADE = CASE WHEN F.QUEMPAGA = 0 THEN F.ID_ENTIDADE_REMETENTE ELSE F.ID_ENTIDADE_DESTINATARIO END
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA
  JOIN KALDO_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE
  JOIN KALDO_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = FO.ID_ENTIDADE
 WHERE F.ID_FRETE_CTRC = :id_frete_ctrc
   AND EXISTS (SELECT 1 FROM KALDO_FIS.EMPRESA EM
                WHERE translate(EM.CGC, './-', '') = translate(E.CPF_CNPJ, './-', '') AND EM.CGC <> '')
   AND EXISTS (SELECT 1 FROM KALDO_FIS.EMPRESA EM
                WHERE translate(EM.CGC, './-', '') = translate(EF.CPF_CNPJ, './-', '') AND EM.CGC <> ''))";

// Asks the opposite about the same payer, and only where the parameter allows it. A payer whose
// CPF_CNPJ is null matches no company and therefore counts as an outsider.
const char* const kSQLTerceiros = R"(SELECT /*PRG#CTRC*/ count(1) QTDE
  FROM KALDO_PEC.FRETE_CTRC F
  JOIN KALDO_VEN.ENTIDADE E
    ON E.ID_ENTIDADE = CASE WHEN F.QUEMPAGA = 0 THEN F.ID_ENTIDADE_REMETENTE ELSE F.ID_ENTIDADE_DESTINATARIO END
  JOIN KALDO_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA
 WHERE F.ID_FRETE_CTRC = :id_frete_ctrc
   AND P.GERAR_RECEBER_FRETE_TERCEIRO = 1
   AND NOT EXISTS (SELECT 1 FROM KALDO_FIS.EMPRESA EM
                    WHERE translate(EM.CGC, './-', '') = translate(E.CPF_CNPJ, './-', '') AND EM.CGC <> ''))";

// The entities of the types the current user may use, and the active cargo
// natures: the searches of the editor and of the generation.
const char* const kSQLPesquisaEntidade = R"(SELECT DISTINCT E.ID_ENTIDADE "Entidade", E.NOME "Razão Social",
       E.FANTASIA "Fantasia", E.CPF_CNPJ "CPF / CNPJ"
  FROM KALDO_VEN.ENTIDADE E
  JOIN KALDO_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE
                                FROM KALDO_VEN.ITEM_SETUP_ENTIDADE I
                                JOIN KALDO_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE
                               WHERE S.USERNAME = upper(session_user))
 ORDER BY 2)";
// The COALESCE keeps natures with a null SITUACAO, since NULL <> 'I' is not true and would drop
// them.
const char* const kSQLPesquisaNatureza = R"(SELECT ID_NATUREZA_CARGA "Código", DESCRICAO "Descrição"
  FROM KALDO_PEC.NATUREZA_CARGA WHERE COALESCE(SITUACAO, ' ') <> 'I' ORDER BY 1)";

namespace {

// The two branches of the numbering; the first row returned is the number.
constexpr const char* kNumero = R"(SELECT /*PRG#CTRC*/ NUMERO FROM (
  SELECT 1 ORDEM, (SELECT COALESCE(max(F.NUMERO_CTRC), 0) + 1
                     FROM KALDO_PEC.FRETE_CTRC F
                    WHERE (CAST(:CONTROLA AS numeric) = 1 AND F.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric))
                       OR (CAST(:CONTROLA AS numeric) <> 1
                           AND F.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KALDO_VEN.PARAMETROS P
                                                     WHERE COALESCE(P.CONTROLA_CTRC_EMPRESA, 0) = 0))) NUMERO
   WHERE CAST(:AMBIENTE AS numeric) = 2
  UNION ALL
  SELECT 2, KALDO_MAT.GERAR_NUMERO_CTE(CAST(:EMPRESA AS numeric))
   WHERE CAST(:UTILIZA_CTE AS numeric) = 1 AND CAST(:AMBIENTE AS numeric) = 1) X
 ORDER BY ORDEM)";

constexpr const char* kSerieCategoria = R"(SELECT /*PRG#CTRC*/ C.SERIE
  FROM KALDO_VEN.PARAMETROS P
  JOIN KALDO_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA
 WHERE P.CODIGO_EMPRESA = :EMPRESA)";

// Returns the query unopened and owned by the caller, who sets the parameters and opens it; it is
// freed on leaving the caller's scope, also on an exception.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Rounds ties to the even digit: Rn(0.125, 2) scales to 12.5, takes 12 and gives 0.12. nearbyint
// follows the thread's current rounding mode, so the mode is forced first and the previous one put
// back afterwards.
double Rn(double x, int casas) {
    const double escala = std::pow(10.0, casas);
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x * escala) / escala;
    std::fesetround(modo);
    return r;
}

// An aggregate without GROUP BY returns one row even when nothing matches, so the field is read
// without testing for an empty result.
bool Conta(const char* texto, double id) {
    auto q = Consulta(texto);
    q->ParamByName(QStringLiteral("id_frete_ctrc")).SetAsFloat(id);
    q->Open();
    return q->FieldByName(QStringLiteral("QTDE"))->AsFloat() > 0;
}

} // namespace

// The two branches of kNumero ask for different values of Ambiente, so at most one gives a row. In
// the first, a highest number of 41 gives 42, and no bills at all give 1 through the COALESCE.
// ControlaCtrcEmpresa 1 looks at this company only; otherwise the search covers the companies
// whose own parameter is 0 or null.
double NumeroNovoCTRC(const TParametrosNumeracao& p) {
    auto q = Consulta(kNumero);
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(p.Empresa);
    q->ParamByName(QStringLiteral("CONTROLA")).SetAsFloat(p.ControlaCtrcEmpresa);
    q->ParamByName(QStringLiteral("UTILIZA_CTE")).SetAsFloat(p.UtilizaCte);
    q->ParamByName(QStringLiteral("AMBIENTE")).SetAsFloat(p.Ambiente);
    q->Open();
    // Neither branch applied, for example in environment 1 without CT-e.
    if (q->IsEmpty()) return 1;
    return q->FieldByName(QStringLiteral("NUMERO"))->AsFloat();
}

QString SerieNovoCTRC(const TParametrosNumeracao& p) {
    // The same condition as the second branch of kNumero, so a generated number goes with
    // SerieCte. Change the two together.
    if (p.UtilizaCte == 1 && p.Ambiente == 1) return p.SerieCte;
    auto q = Consulta(kSerieCategoria);
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(p.Empresa);
    q->Open();
    // Covers a missing parameter row as well as a missing category; a category whose series is
    // blank is returned blank.
    if (q->IsEmpty()) return QStringLiteral("U");
    return q->FieldByName(QStringLiteral("SERIE"))->AsString();
}

TClassificacaoFrete ClassificaFrete(double id_frete_ctrc) {
    TClassificacaoFrete c;
    const Variant g = BuscaConfiguracao(QStringLiteral("gerar_titulo_frete_ctrc"));
    // The null test comes first so that an absent setting counts as off and is not converted.
    c.G = !VarIsNull(g) && g.toDouble() == 1;
    c.C = Conta(kSQLVerificaColigada, id_frete_ctrc);
    c.T = Conta(kSQLTerceiros, id_frete_ctrc);
    return c;
}

// Arguments are passed by name, so their order in the list does not matter, but the names must
// agree. The casts to text are needed because those two values are bound as the number 0 when the
// receiving side is off.
const char* const kSQLGeraNota = R"(SELECT KALDO_PEC_PKG_FRETE_CTRC.GERA_NOTA(id_frete_ctrc => :id_frete_ctrc,
       objeto_custo_pagar => :objeto_custo_pagar, observacao => :observacao, vencimento_pagar => :vencimento_pagar,
       objeto_custo_receber => :objeto_custo_receber,
       especie_cobranca_receber => CAST(:especie_cobranca_receber AS text), vencimento_receber => :vencimento_receber,
       observacao_receber => :observacao_receber, empenho_receber => CAST(:empenho_receber AS text),
       empenho_pagar => :empenho_pagar))";

// Each side adds five arguments in either branch, so with the id there are always ten. With G and
// T both set, for example, only the receiving side carries typed data, because T switches the
// paying side off.
std::vector<TArgumentoGeraNota> ArgumentosGeraNota(double id_frete_ctrc, const TClassificacaoFrete& c,
                                                   const TDadosTitulo& d, TDateTime servidor) {
    auto numeroOuNulo = [](const QString& t) { return t.isEmpty() ? Variant() : Variant(StrToFloat(t)); };
    // The whole part of a TDateTime is the day, so 45000.75 becomes 45000 and the time is dropped.
    const TDateTime hoje = std::floor(servidor);
    std::vector<TArgumentoGeraNota> a;
    a.push_back({QStringLiteral("id_frete_ctrc"), id_frete_ctrc, ftFloat});
    if (c.LadoPagar()) {
        a.push_back({QStringLiteral("objeto_custo_pagar"), numeroOuNulo(d.objeto_custo), ftFloat});
        // Converted directly, without the null that numeroOuNulo gives for an empty text.
        a.push_back({QStringLiteral("empenho_pagar"), StrToFloat(d.empenho_pagar), ftFloat});
        // The typed due date counts only with G; a bill that is here through C alone falls due on
        // the server's day.
        a.push_back({QStringLiteral("vencimento_pagar"), c.G ? std::floor(d.vencimento_pagar) : hoje, ftDate});
        a.push_back({QStringLiteral("observacao"), d.observacao, ftString});
    } else {
        a.push_back({QStringLiteral("objeto_custo_pagar"), 0.0, ftFloat});
        a.push_back({QStringLiteral("empenho_pagar"), 0.0, ftFloat});
        a.push_back({QStringLiteral("vencimento_pagar"), hoje, ftDate});
        a.push_back({QStringLiteral("observacao"), QString(), ftString});
    }
    if (c.LadoReceber()) {
        a.push_back({QStringLiteral("objeto_custo_receber"), numeroOuNulo(d.objeto_custo_receber), ftFloat});
        a.push_back({QStringLiteral("vencimento_receber"), std::floor(d.vencimento_receber), ftDate});
        a.push_back({QStringLiteral("especie_cobranca_receber"), d.especie_cobranca_receber, ftString});
        a.push_back({QStringLiteral("observacao_receber"), d.observacao_receber, ftString});
        a.push_back({QStringLiteral("empenho_receber"), d.empenho_receber, ftString});
    } else {
        a.push_back({QStringLiteral("objeto_custo_receber"), 0.0, ftFloat});
        a.push_back({QStringLiteral("vencimento_receber"), hoje, ftDate});
        a.push_back({QStringLiteral("especie_cobranca_receber"), 0.0, ftFloat});
        a.push_back({QStringLiteral("observacao_receber"), QString(), ftString});
        a.push_back({QStringLiteral("empenho_receber"), 0.0, ftFloat});
    }
    return a;
}

// Both roundings matter: 1000 kg at 0.1254 gives 0.1254, then 0.125, then 0.12, while rounding
// once to two places would give 0.13.
double SubtotalFrete(double pesoKg, double valorTonelada) {
    return Rn(Rn(pesoKg / 1000.0 * valorTonelada, 3), 2);
}

} // namespace kaldo
