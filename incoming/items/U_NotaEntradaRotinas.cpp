/*
 * Checks the tax codes and amounts of an incoming invoice item, sets the state of the edits that
 * hold them and computes the DIFAL amounts. The validators look a code up in the database, report
 * a problem in a message box and return whether the code is accepted. The tax situation checks
 * also adjust the screen: Liga enables or greys an edit, Zera sets it to zero and Libera ties a
 * value edit to its release box. For DIFAL, FormaCalculoDifal picks the calculation form, which
 * CalculaDifal then needs to get the base and, from it, the value. No state is kept here between
 * calls.
 */
#include "incoming/items/U_NotaEntradaRotinas.h"

#include "core/Rotinas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

constexpr const char* kNaturezaOperacao = "SELECT /*PRG #1757*/ OPERACAO FROM KALDO_MAT.NATUREZA_OPERACAO"
                                          " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO";
// A null flag reads as 0, the same result the ICMS check uses when the category has no row.
constexpr const char* kRessarcimentoSt = "SELECT /*PRG #1757*/ COALESCE(ressarcimento_st, 0) ressarcimento_st"
                                         " FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA WHERE sequencial_categoria_entrada = :categoria";
constexpr const char* kCstIcms = "SELECT /*PRG #1757*/ CODIGO_TIPO_TRIBUTACAO, COALESCE(DIFERIMENTO, 0) DIFERIMENTO,"
                                 " CODIGO_TIPO_DIFERIMENTO FROM KALDO_FIS.SITUACAO_TRIBUTARIA"
                                 " WHERE CODIGO_SITUACAO_TRIBUTARIA = CAST(:CST AS varchar)";
constexpr const char* kCstIpi = "SELECT /*PRG #1757*/ OPERACAO, CODIGO_TIPO_TRIBUTACAO, COALESCE(TRIBUTADO_ALIQUOTA_ZERO, 0)"
                                " TRIBUTADO_ALIQUOTA_ZERO FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI"
                                " WHERE CODIGO_SITUACAO_IPI = CAST(:CST AS varchar)";
constexpr const char* kCstPisCofins = "SELECT /*PRG #1757*/ OPERACAO, CODIGO_TIPO_TRIBUTACAO, COALESCE(TRIBUTADO_ALIQUOTA_ZERO, 0)"
                                      " TRIBUTADO_ALIQUOTA_ZERO FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                      " WHERE CODIGO_SITUACAO_PIS_COFINS = CAST(:CST AS varchar)";
// Returns a row only when the credit code exists and is also linked to the given CFOP, so one
// empty result covers both failures.
constexpr const char* kTipoCredito = R"(SELECT /*PRG #1757*/ t.codigo_credito, t.descricao
  FROM KALDO_FIS.TIPO_CREDITO_PIS_COFINS t, KALDO_FIS.TIPO_CREDITO_CFOP tc
 WHERE t.codigo_credito = tc.codigo_tipo_credito
   AND tc.codigo_natureza_operacao = :cfop
   AND t.codigo_credito = :codigo
 ORDER BY t.codigo_credito)";
constexpr const char* kBaseCredito = R"(SELECT /*PRG #1757*/ t.codigo_credito, t.descricao
  FROM KALDO_FIS.BASE_CREDITO_PIS_COFINS t, KALDO_FIS.BASE_CREDITO_CFOP tc
 WHERE t.codigo_credito = tc.codigo_base_credito
   AND tc.codigo_natureza_operacao = :cfop
   AND t.codigo_credito = :codigo
 ORDER BY t.codigo_credito)";
// The situation is joined to the supplier only by the two parameters, so an unknown supplier or an
// unknown situation alike gives no row. A null permission counts as 1, which means permitted.
constexpr const char* kPessoaFisica = R"(SELECT /*PRG #1757*/ e.tipo_entidade, COALESCE(s.permite_pessoa_fisica, 1) permite_pessoa_fisica
  FROM KALDO_VEN.ENTIDADE e, KALDO_MAT.FORNECEDOR f, KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS s
 WHERE e.id_entidade = f.id_entidade
   AND f.codigo_fornecedor = :codigo_fornecedor
   AND s.codigo_situacao_pis_cofins = CAST(:CST AS varchar))";

// The DIFAL form: incoming ICMS rules, the narrowest match first (only with automatic
// taxes on), then the fiscal classification's exception, then the supplier.
// A rule column null or 0 matches anything; one with a value matches the
// item's equal value or an item value that is null or 0.
constexpr const char* kFormaDifal = R"(SELECT /*PRG #1757*/ r.forma
  FROM (SELECT p.difal_forma_calculo forma,
               CASE WHEN COALESCE(p.natureza_estabelecimento, 0) <> 0 AND COALESCE(p.enquadramento_estabelecimento, 0) <> 0
                         AND COALESCE(p.id_classificacao_fiscal, 0) <> 0 THEN 0
                    WHEN COALESCE(p.natureza_estabelecimento, 0) <> 0 AND COALESCE(p.enquadramento_estabelecimento, 0) <> 0 THEN 1
                    WHEN COALESCE(p.natureza_estabelecimento, 0) <> 0 AND COALESCE(p.id_classificacao_fiscal, 0) <> 0 THEN 2
                    WHEN COALESCE(p.enquadramento_estabelecimento, 0) <> 0 AND COALESCE(p.id_classificacao_fiscal, 0) <> 0 THEN 3
                    WHEN COALESCE(p.natureza_estabelecimento, 0) <> 0 THEN 4
                    WHEN COALESCE(p.id_classificacao_fiscal, 0) <> 0 THEN 5
                    WHEN COALESCE(p.enquadramento_estabelecimento, 0) <> 0 THEN 6
                    ELSE 7 END ordem,
               p.id_parametro_imp_ent_icms chave
          FROM kaldo_fis.parametro_imp_ent_icms p
         WHERE EXISTS (SELECT 1 FROM kaldo.config_kaldo c
                        WHERE TRIM(COALESCE(CAST(c.inicio_imposto_entrada_auto AS varchar), '')) <> ''
                          AND COALESCE(c.ativa_nota_entrada_unificada, 0) > 0)
           AND p.uf_origem = CAST(:uf_origem AS varchar)
           AND p.uf_destino = CAST(:uf_destino AS varchar)
           AND p.sequencial_categoria_entrada = CAST(:categoria AS numeric)
           AND (p.data_inicial IS NULL OR date_trunc('day', p.data_inicial) <= date_trunc('day', CAST(:data_entrada AS timestamp)))
           AND (p.data_final IS NULL OR date_trunc('day', p.data_final) >= date_trunc('day', CAST(:data_entrada AS timestamp)))
           AND (COALESCE(p.natureza_estabelecimento, 0) = 0
                OR COALESCE(CAST(:natureza AS numeric), 0) IN (0, p.natureza_estabelecimento))
           AND (COALESCE(p.enquadramento_estabelecimento, 0) = 0
                OR COALESCE(CAST(:enquadramento AS numeric), 0) IN (0, p.enquadramento_estabelecimento))
           AND (COALESCE(p.id_classificacao_fiscal, 0) = 0
                OR COALESCE(CAST(:classificacao AS numeric), 0) IN (0, p.id_classificacao_fiscal))
           AND (COALESCE(p.codigo_natureza_operacao, 0) = 0
                OR COALESCE(CAST(:cfop AS numeric), 0) IN (0, p.codigo_natureza_operacao))
           AND (COALESCE(p.codigo_situacao_tributaria, '0') = '0'
                OR COALESCE(NULLIF(CAST(:cst AS varchar), ''), '0') IN ('0', p.codigo_situacao_tributaria))
        UNION ALL
        SELECT cf.forma_calculo_difal, 9, 0
          FROM kaldo_mat.material m, kaldo_fis.classificacao_fiscal cf
         WHERE m.id_classificacao_fiscal = cf.id_classificacao_fiscal
           AND m.codigo_material = CAST(:material AS numeric)
           AND COALESCE(cf.possui_excecao_regra_difal, 0) = 1
        UNION ALL
        SELECT f.forma_calculo_difal, 10, 0
          FROM kaldo_mat.fornecedor f
         WHERE f.codigo_fornecedor = CAST(:fornecedor AS numeric)) r
 ORDER BY r.ordem, r.chave
 LIMIT 1)";
// The formula lives in a database function. The casts give each parameter a definite type for the
// function call.
constexpr const char* kBaseDifal = R"(SELECT /*PRG #1757*/ kaldo_mat_pkg_item_entrada.calcula_base_dif_aliquota(
       CAST(:p_forma_calculo_difal AS varchar), CAST(:p_valor_mercadoria AS numeric), CAST(:p_diferencial_aliquota AS numeric),
       CAST(:p_aliquota_estado_origem AS numeric), CAST(:p_aliquota_icms_interno AS numeric),
       CAST(:p_libera_base_dif_aliquota AS numeric), CAST(:p_base_diferencial_aliquota AS numeric)) valor)";
// Takes the base ahead of the rate difference, unlike the function above. Parameters are bound by
// name, so the binding code need not follow this order, but the SQL must.
constexpr const char* kValorDifal = R"(SELECT /*PRG #1757*/ kaldo_mat_pkg_item_entrada.calcula_valor_dif_aliquota(
       CAST(:p_forma_calculo_difal AS varchar), CAST(:p_valor_mercadoria AS numeric), CAST(:p_base_diferencial_aliquota AS numeric),
       CAST(:p_diferencial_aliquota AS numeric), CAST(:p_aliquota_icms_interno AS numeric),
       CAST(:p_aliquota_estado_origem AS numeric)) valor)";

// Released value edits are light yellow with black text; the others read-only grey.
constexpr TColor kCorLiberado = static_cast<TColor>(0xAEFFFF);

double ValorCampo(TDBEdit* e) {
    TField* f = e ? e->Field() : nullptr;
    return f ? f->AsFloat() : 0;
}

// Returns a query that is not yet open, because the caller has to set its parameters first. The
// caller owns it, and it is released when the pointer goes out of scope.
std::unique_ptr<TQuery> Le(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// Only informs the user; the caller still has to return false itself.
void Erro(const QString& texto) { MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK); }

// A missing edit or an edit without a field counts as 0, so it fails the checks that require an
// amount above zero.
double Valor(TDBEdit* e) {
    TField* f = e ? e->Field() : nullptr;
    return f ? f->AsFloat() : 0;
}

// Writes to the bound field and not just to the box, so the record itself changes and its dataset
// must be in a state that accepts edits.
void Zera(TDBEdit* e) {
    if (TField* f = e ? e->Field() : nullptr) f->SetAsFloat(0);
}

// Handles enabling only. Read-only is a separate state set by Libera, so an edit can be enabled
// here and still refuse typing.
void Liga(TDBEdit* e, bool liga) {
    if (!e) return;
    e->SetEnabled(liga);
    e->SetColor(liga ? clWindow : clMenu);
}

// The box is usable only where the situation allows; a checked box frees the value.
void Libera(TCustomCheckBox* caixa, TDBEdit* valor, bool permite) {
    // Without a box there is nothing to release the value with, and the value edit keeps its
    // present state.
    if (!caixa) return;
    caixa->SetEnabled(permite);
    // The box is unchecked before its state is used, so a release given under an earlier situation
    // does not survive a change to one that forbids it.
    if (!permite) caixa->SetChecked(false);
    if (!valor) return;
    const bool livre = permite && caixa->Checked();
    valor->SetReadOnly(!livre);
    valor->SetColor(livre ? kCorLiberado : clBtnFace);
    valor->Font()->SetColor(livre ? clBlack : clGray);
}

// Shared by the credit type and credit base checks, which differ in the query and the message
// prefix. Success copies the description found into the bound field; failure empties it, so a
// refused code does not keep the text of the previous one. For CFOP 1102 the message ends in "CFOP
// 1102! ".
bool ValidaCredito(const char* sql, const char* prefixo, TDBText* descricao, double cfop, double codigo) {
    auto q = Le(sql);
    q->ParamByName(QStringLiteral("cfop")).SetAsFloat(cfop);
    q->ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
    q->Open();
    // The description target is optional; without one the code is still validated.
    TField* f = descricao ? descricao->Field() : nullptr;
    if (!q->IsEmpty()) {
        if (f) f->SetAsString(q->FieldByName(QStringLiteral("descricao"))->AsString());
        return true;
    }
    if (f) f->SetAsString(QString());
    Erro(QString::fromUtf8(prefixo) + FloatToStr(cfop) + QStringLiteral("! "));
    return false;
}

} // namespace

// Two separate refusals: the code must exist, and its operation must be "E". An unknown code gets
// only the first message.
bool ValidaCFOPEntrada(double cfop) {
    auto q = Le(kNaturezaOperacao);
    q->ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsFloat(cfop);
    q->Open();
    if (q->IsEmpty()) {
        Erro(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));
        return false;
    }
    if (q->FieldByName(QStringLiteral("OPERACAO"))->AsString() != QLatin1String("E")) {
        Erro(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
        return false;
    }
    return true;
}

// Returns false only when the situation code is not registered, and in that case the edits are
// left alone. A rate or value that is not above zero brings a warning but the check still
// succeeds, so callers cannot take true to mean that the amounts are filled in.
bool ValidaSituacaoTributariaICMS(const QString& cst, bool validaValores, TDBEdit* aliquota, double transferenciaIcms,
                                  TDBEdit* valor, TCustomCheckBox* libera, const QString& categoria, double regimeEspecial) {
    // The category arrives as text. " 12 " is looked up as 12, while an empty or non-numeric text
    // is looked up as 0.
    bool numero = false;
    const double cat = categoria.trimmed().toDouble(&numero);
    auto c = Le(kRessarcimentoSt);
    c->ParamByName(QStringLiteral("categoria")).SetAsFloat(numero ? cat : 0);
    c->Open();
    const double ressarcimento = c->IsEmpty() ? 0 : c->FieldByName(QStringLiteral("ressarcimento_st"))->AsFloat();
    auto q = Le(kCstIcms);
    q->ParamByName(QStringLiteral("CST")).SetAsString(cst);
    q->Open();
    if (q->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        return false;
    }
    const double tipo = q->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->AsFloat();
    const double diferimento = q->FieldByName(QStringLiteral("DIFERIMENTO"))->AsFloat();
    // The amounts are examined only for tax type 1 and only when the category does not have the
    // ressarcimento flag set.
    if (ressarcimento == 0 && validaValores && tipo == 1) {
        // At most one warning appears, the rate coming first. A deferred situation may have a zero
        // value, but it still needs a rate.
        if (Valor(aliquota) <= 0)
            MessageDlg(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
        else if (Valor(valor) <= 0 && diferimento == 0)
            MessageDlg(QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
    }
    const bool especial = transferenciaIcms == 1 || regimeEspecial == 1;
    // The comparison is on the exact three-character text, so "90" does not count as "090".
    const bool cst090 = cst == QLatin1String("090");
    // Type 1 keeps the rate enabled in each case. For other types, a special regime or transfer
    // keeps it only with "090"; without either, validaValores decides. For example, type 2 with
    // "041" under a special regime is disabled and zeroed even when validaValores is true.
    if (tipo != 1 && ((!validaValores && !especial) || (especial && !cst090))) {
        Liga(aliquota, false);
        Zera(aliquota);
        Zera(valor);
    } else {
        Liga(aliquota, true);
    }
    // The release rule is narrower than the rate rule. A type other than 1 that kept its rate only
    // because of validaValores still has its value locked.
    Libera(libera, valor, tipo == 1 || (especial && cst090));
    return true;
}

// The situation table is searched with two-digit codes, so a single digit gains a leading zero: "
// 3 " becomes "03". "49", a single letter and an empty text are only trimmed.
QString CodigoSituacaoIPI(const QString& cst) {
    const QString c = cst.trimmed();
    if (c.size() == 1 && c.at(0).isDigit()) return QLatin1Char('0') + c;
    return c;
}

// Stricter than the ICMS check: a zero rate or value is an error that returns false. Every refusal
// happens before the edits are touched, so they keep the state they had.
bool ValidaSituacaoTributariaIPI(const QString& cst, bool validaValores, TDBEdit* aliquota, TDBEdit* valor, TCustomCheckBox* libera) {
    auto q = Le(kCstIpi);
    q->ParamByName(QStringLiteral("CST")).SetAsString(CodigoSituacaoIPI(cst));
    q->Open();
    if (q->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
        return false;
    }
    if (q->FieldByName(QStringLiteral("OPERACAO"))->AsString() != QLatin1String("E")) {
        Erro(QStringLiteral("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
        return false;
    }
    const double tipo = q->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->AsFloat();
    const bool zero = q->FieldByName(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO"))->AsFloat() == 1;
    // A type 1 situation flagged as zero rate is exempt, because zero is then the expected rate
    // and value.
    if (validaValores && tipo == 1 && !zero) {
        if (Valor(aliquota) <= 0) {
            Erro(QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
        if (Valor(valor) <= 0) {
            Erro(QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
    }
    // With validaValores on, the rate is enabled whatever the type. With it off, only type 1
    // without the zero-rate flag keeps it, and the rest have both the rate and the value set to
    // zero.
    if ((tipo == 1 && !zero) || validaValores) {
        Liga(aliquota, true);
    } else {
        Liga(aliquota, false);
        Zera(aliquota);
        Zera(valor);
    }
    Libera(libera, valor, tipo == 1);
    return true;
}

// One situation code governs both taxes, so PIS and COFINS are checked and switched together. A
// code that is not registered returns before the edits or boxes are changed.
bool ValidaSituacaoTributariaPisCofins(const QString& cst, bool validaValores, TDBEdit* aliquotaPis, TDBEdit* valorPis,
                                       TDBEdit* aliquotaCofins, TDBEdit* valorCofins, TCustomCheckBox* liberaPis,
                                       TCustomCheckBox* liberaCofins) {
    auto q = Le(kCstPisCofins);
    q->ParamByName(QStringLiteral("CST")).SetAsString(cst);
    q->Open();
    if (q->IsEmpty()) {
        Erro(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
        return false;
    }
    const double tipo = q->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->AsFloat();
    const bool zero = q->FieldByName(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO"))->AsFloat() == 1;
    // Types 1 and 3 both let the user work with amounts, but only type 1 is required to have them
    // filled in.
    const bool comValores = tipo == 1 || tipo == 3;
    // Run on each way out once the situation has been read, including refusals, so the release
    // boxes match the code on screen even when it is rejected. A new early return below needs this
    // call too.
    auto caixas = [&] {
        Libera(liberaPis, valorPis, comValores);
        Libera(liberaCofins, valorCofins, comValores);
    };
    if (q->FieldByName(QStringLiteral("OPERACAO"))->AsString() != QLatin1String("E")) {
        Erro(QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
        caixas();
        return false;
    }
    if (validaValores && tipo == 1 && !zero) {
        // One missing rate is enough to refuse: PIS at 1.65 with COFINS at 0 fails. The value test
        // below works the same way.
        if (Valor(aliquotaPis) <= 0 || Valor(aliquotaCofins) <= 0) {
            Erro(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
            caixas();
            return false;
        }
        if (Valor(valorPis) <= 0 || Valor(valorCofins) <= 0) {
            Erro(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
            caixas();
            return false;
        }
    }
    bool resultado = true;
    // Tested before comValores because a type 1 or 3 situation flagged as zero rate has to be
    // zeroed here and not enabled by the next branch.
    if (tipo == 2 || zero) {
        for (TDBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) {
            Liga(e, false);
            Zera(e);
        }
    } else if (comValores) {
        for (TDBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) Liga(e, true);
    } else {
        // Reached by a type other than 1, 2 or 3 that is not flagged as zero rate. The caller gets
        // false without a message, and the four edits stay as they were.
        resultado = false;
    }
    caixas();
    return resultado;
}

// Returns true only for a credit type linked to this CFOP. The description field is updated in
// both outcomes, so it should belong to a record being edited.
bool ValidaTipoCreditoPisCofins(TDBText* descricao, double cfop, double tipoCredito) {
    return ValidaCredito(kTipoCredito, "Tipo de Crédito não permitido para o CFOP ", descricao, cfop, tipoCredito);
}

bool ValidaBaseCreditoPisCofins(TDBText* descricao, double cfop, double baseCredito) {
    return ValidaCredito(kBaseCredito, "Base de Crédito não permitido para o CFOP ", descricao, cfop, baseCredito);
}

// Refuses only one combination: a supplier whose entity type is "F" and a situation whose
// permission is 0. When the lookup finds nothing the answer is true, so a wrong supplier or
// situation code has to be caught by another check.
bool ValidaPisCofinsPessoaFisica(const QString& cst, double codigoFornecedor) {
    auto q = Le(kPessoaFisica);
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codigoFornecedor);
    q->ParamByName(QStringLiteral("CST")).SetAsString(cst);
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("tipo_entidade"))->AsString() != QLatin1String("F")) return true;
    if (q->FieldByName(QStringLiteral("permite_pessoa_fisica"))->AsFloat() != 0) return true;
    Application->MessageBox(QStringLiteral("Situação Tributária ") + cst +
                                QStringLiteral(" de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro "
                                               "\"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de "
                                               "Pis/Cofins."),
                            QStringLiteral("..:: Atenção ::.."), MB_ICONWARNING | MB_OK);
    return false;
}

// Applies the box's present state to the value edit, for use when the box itself changes. Unlike
// Libera it does not decide whether the box may be used. The result is true in every case, so it
// carries no verdict.
bool HabilitaValorLiberado(TDBEdit* valor, TCustomCheckBox* libera) {
    if (!libera || !valor) return true;
    const bool livre = libera->Checked();
    valor->SetReadOnly(!livre);
    valor->SetColor(livre ? kCorLiberado : clBtnFace);
    valor->Font()->SetColor(livre ? clBlack : clGray);
    return true;
}

// Here the amounts decide whether a release is possible, not a situation code. With base 100 and
// rate 5 the box is usable and the value opens once it is checked; if either drops to 0, the box
// is unchecked and disabled and the value is locked again. It should therefore run again after a
// change to the base or rate.
bool HabilitaValorLiberadoISS(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TCustomCheckBox* libera) {
    if (!libera) return true;
    const bool comImposto = ValorCampo(base) > 0 && ValorCampo(aliquota) > 0;
    libera->SetEnabled(comImposto);
    if (!comImposto) libera->SetChecked(false);
    if (!valor) return true;
    const bool livre = comImposto && libera->Checked();
    valor->SetReadOnly(!livre);
    valor->SetColor(livre ? kCorLiberado : clBtnFace);
    valor->Font()->SetColor(livre ? clBlack : clGray);
    return true;
}

// The relief reduces the base before the rate is applied. For base 1000, rate 18 and relief 10,
// the tax is (1000 - 100) * 18 / 100 = 162 and the relieved amount is 180 - 162 = 18.
void CalculaValorIcmsDesoneracao(double& valorIcms, double& valorDesonerado, double baseIcms, double aliquotaIcms,
                                 double aliquotaDesoneracao) {
    // Even rounding (core's Arredonda) for both amounts.
    valorIcms = Arredonda(2, (baseIcms - baseIcms * aliquotaDesoneracao / 100) * aliquotaIcms / 100);
    // Subtracts the tax already rounded, so the rounding difference falls into this amount and the
    // two still add up to the full tax in cents. This line must come second.
    valorDesonerado = Arredonda(2, baseIcms * aliquotaIcms / 100 - valorIcms);
}

// Picks one form out of ranked candidates, the lowest rank first. A rule that sets both nature and
// framing ranks 1 and beats one that sets only the classification, which ranks 5; a rule with none
// of the three ranks 7, still ahead of the classification's exception at 9 and the supplier at 10.
// Between equal ranks, the lowest rule id wins. "U" remains only when the query returns no row.
void FormaCalculoDifal(const TDadosFormaDifal& d, QString& forma) {
    forma = QStringLiteral("U");
    auto q = Le(kFormaDifal);
    q->ParamByName(QStringLiteral("uf_origem")).SetAsString(d.ufOrigem);
    q->ParamByName(QStringLiteral("uf_destino")).SetAsString(d.ufDestino);
    q->ParamByName(QStringLiteral("categoria")).SetAsFloat(d.categoria);
    // A date of 0 means no date and is sent as null. Comparisons with null do not hold, so only
    // rules without a start and an end date can then match.
    if (d.dataEntrada != 0)
        q->ParamByName(QStringLiteral("data_entrada")).SetAsDateTime(d.dataEntrada);
    else
        q->ParamByName(QStringLiteral("data_entrada")).Clear();
    q->ParamByName(QStringLiteral("natureza")).SetAsFloat(d.naturezaEstabelecimento);
    q->ParamByName(QStringLiteral("enquadramento")).SetAsFloat(d.enquadramento);
    q->ParamByName(QStringLiteral("classificacao")).SetAsFloat(d.idClassificacaoFiscal);
    q->ParamByName(QStringLiteral("cfop")).SetAsFloat(d.cfop);
    // Trimmed because the query compares this code as exact text, where a trailing blank would
    // stop a rule from matching.
    q->ParamByName(QStringLiteral("cst")).SetAsString(d.cstIcms.trimmed());
    q->ParamByName(QStringLiteral("material")).SetAsFloat(d.codigoMaterial);
    q->ParamByName(QStringLiteral("fornecedor")).SetAsFloat(d.codigoFornecedor);
    q->Open();
    if (!q->IsEmpty()) forma = q->FieldByName(QStringLiteral("forma"))->AsString();
}

// The order of the two rates does not matter: 18 and 12 give 6, and so do 12 and 18. The result is
// never negative.
double CalculaDiferencialAliquota(double aliquotaIcms, double aliquotaEstadoOrigem) {
    return std::abs(aliquotaIcms - aliquotaEstadoOrigem);
}

// Passes the inputs to the database function, including the user's own base and the flag that
// releases it; the choice between that base and a computed one is left to the function. No row
// gives 0.
double CalculaBaseDifal(const QString& forma, double valorMercadoria, double diferencialAliquota, double aliquotaEstadoOrigem,
                        double aliquotaIcmsInterno, double liberaBase, double baseInformada) {
    auto q = Le(kBaseDifal);
    q->ParamByName(QStringLiteral("p_forma_calculo_difal")).SetAsString(forma);
    q->ParamByName(QStringLiteral("p_valor_mercadoria")).SetAsFloat(valorMercadoria);
    q->ParamByName(QStringLiteral("p_diferencial_aliquota")).SetAsFloat(diferencialAliquota);
    q->ParamByName(QStringLiteral("p_aliquota_estado_origem")).SetAsFloat(aliquotaEstadoOrigem);
    q->ParamByName(QStringLiteral("p_aliquota_icms_interno")).SetAsFloat(aliquotaIcmsInterno);
    q->ParamByName(QStringLiteral("p_libera_base_dif_aliquota")).SetAsFloat(liberaBase);
    q->ParamByName(QStringLiteral("p_base_diferencial_aliquota")).SetAsFloat(baseInformada);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("valor"))->AsFloat();
}

// Needs the base already worked out, and does not compute it. Both rates and their difference are
// passed as well, since the form decides in the database how they are used.
double CalculaValorDifal(const QString& forma, double valorMercadoria, double diferencialAliquota, double aliquotaEstadoOrigem,
                         double aliquotaIcmsInterno, double baseDifal) {
    auto q = Le(kValorDifal);
    q->ParamByName(QStringLiteral("p_forma_calculo_difal")).SetAsString(forma);
    q->ParamByName(QStringLiteral("p_valor_mercadoria")).SetAsFloat(valorMercadoria);
    q->ParamByName(QStringLiteral("p_base_diferencial_aliquota")).SetAsFloat(baseDifal);
    q->ParamByName(QStringLiteral("p_diferencial_aliquota")).SetAsFloat(diferencialAliquota);
    q->ParamByName(QStringLiteral("p_aliquota_icms_interno")).SetAsFloat(aliquotaIcmsInterno);
    q->ParamByName(QStringLiteral("p_aliquota_estado_origem")).SetAsFloat(aliquotaEstadoOrigem);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("valor"))->AsFloat();
}

// Runs the two calculations in their required order, feeding the base from the first into the
// second. The informed base is received by value, so a caller may pass the same variable for it
// and for baseDifal without the reset below wiping the input.
void CalculaDifal(const QString& forma, double& valorDifal, double& baseDifal, double valorMercadoria, double diferencialAliquota,
                  double aliquotaEstadoOrigem, double aliquotaIcmsInterno, double liberaBase, double baseInformada) {
    // Both outputs are reset first, so if a query throws, the caller is not left with amounts from
    // an earlier calculation.
    valorDifal = 0;
    baseDifal = 0;
    baseDifal = CalculaBaseDifal(forma, valorMercadoria, diferencialAliquota, aliquotaEstadoOrigem, aliquotaIcmsInterno, liberaBase,
                                 baseInformada);
    valorDifal = CalculaValorDifal(forma, valorMercadoria, diferencialAliquota, aliquotaEstadoOrigem, aliquotaIcmsInterno, baseDifal);
}

} // namespace kaldo
