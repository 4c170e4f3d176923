#include "incoming/items/U_NotaEntradaRotinas.h"

#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

constexpr const char* kNaturezaOperacao = "SELECT /*PRG #1757*/ OPERACAO FROM KALDO_MAT.NATUREZA_OPERACAO"
                                          " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO";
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
constexpr const char* kPessoaFisica = R"(SELECT /*PRG #1757*/ e.tipo_entidade, COALESCE(s.permite_pessoa_fisica, 1) permite_pessoa_fisica
  FROM KALDO_VEN.ENTIDADE e, KALDO_MAT.FORNECEDOR f, KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS s
 WHERE e.id_entidade = f.id_entidade
   AND f.codigo_fornecedor = :codigo_fornecedor
   AND s.codigo_situacao_pis_cofins = CAST(:CST AS varchar))";

// Released value edits are light yellow with black text; the others read-only grey.
constexpr TColor kCorLiberado = static_cast<TColor>(0xAEFFFF);

std::unique_ptr<TQuery> Le(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

void Erro(const QString& texto) { MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK); }

double Valor(TDBEdit* e) {
    TField* f = e ? e->Field() : nullptr;
    return f ? f->AsFloat() : 0;
}

void Zera(TDBEdit* e) {
    if (TField* f = e ? e->Field() : nullptr) f->SetAsFloat(0);
}

void Liga(TDBEdit* e, bool liga) {
    if (!e) return;
    e->SetEnabled(liga);
    e->SetColor(liga ? clWindow : clMenu);
}

// The box is usable only where the situation allows; a checked box frees the value.
void Libera(TCustomCheckBox* caixa, TDBEdit* valor, bool permite) {
    if (!caixa) return;
    caixa->SetEnabled(permite);
    if (!permite) caixa->SetChecked(false);
    if (!valor) return;
    const bool livre = permite && caixa->Checked();
    valor->SetReadOnly(!livre);
    valor->SetColor(livre ? kCorLiberado : clBtnFace);
    valor->Font()->SetColor(livre ? clBlack : clGray);
}

bool ValidaCredito(const char* sql, const char* prefixo, TDBText* descricao, double cfop, double codigo) {
    auto q = Le(sql);
    q->ParamByName(QStringLiteral("cfop")).SetAsFloat(cfop);
    q->ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
    q->Open();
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

bool ValidaSituacaoTributariaICMS(const QString& cst, bool validaValores, TDBEdit* aliquota, double transferenciaIcms,
                                  TDBEdit* valor, TCustomCheckBox* libera, const QString& categoria, double regimeEspecial) {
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
    if (ressarcimento == 0 && validaValores && tipo == 1) {
        if (Valor(aliquota) <= 0)
            MessageDlg(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
        else if (Valor(valor) <= 0 && diferimento == 0)
            MessageDlg(QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
    }
    const bool especial = transferenciaIcms == 1 || regimeEspecial == 1;
    const bool cst090 = cst == QLatin1String("090");
    if (tipo != 1 && ((!validaValores && !especial) || (especial && !cst090))) {
        Liga(aliquota, false);
        Zera(aliquota);
        Zera(valor);
    } else {
        Liga(aliquota, true);
    }
    Libera(libera, valor, tipo == 1 || (especial && cst090));
    return true;
}

bool ValidaSituacaoTributariaIPI(const QString& cst, bool validaValores, TDBEdit* aliquota, TDBEdit* valor, TCustomCheckBox* libera) {
    auto q = Le(kCstIpi);
    q->ParamByName(QStringLiteral("CST")).SetAsString(cst);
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
    const bool comValores = tipo == 1 || tipo == 3;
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
    if (tipo == 2 || zero) {
        for (TDBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) {
            Liga(e, false);
            Zera(e);
        }
    } else if (comValores) {
        for (TDBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) Liga(e, true);
    } else {
        resultado = false;
    }
    caixas();
    return resultado;
}

bool ValidaTipoCreditoPisCofins(TDBText* descricao, double cfop, double tipoCredito) {
    return ValidaCredito(kTipoCredito, "Tipo de Crédito não permitido para o CFOP ", descricao, cfop, tipoCredito);
}

bool ValidaBaseCreditoPisCofins(TDBText* descricao, double cfop, double baseCredito) {
    return ValidaCredito(kBaseCredito, "Base de Crédito não permitido para o CFOP ", descricao, cfop, baseCredito);
}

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

} // namespace kaldo
