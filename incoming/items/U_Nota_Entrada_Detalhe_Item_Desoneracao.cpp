// The item editor's ICMS relief: from the relief rate typed on the ICMS tab
// the relieved value, its NF-e reason and the tax books' adjustment code, by
// the system's calculation method, the party (SUFRAMA, public body), the
// company's ICMS benefits and the CST's taxation type.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Only the presence of a row matters here: PossuiBeneficioIcms tests for an empty result and does
// not read codigo_beneficio.
constexpr const char* kBeneficioIcms = R"(SELECT /*PRG #1757*/ codigo_beneficio FROM KALDO_FIS.empresa_beneficio_icms
 WHERE codigo_empresa = :codigo_empresa AND codigo_situacao_tributaria = :codigo_situacao_tributaria)";

// The first row's code, in the order of the table's key.
constexpr const char* kAjusteDesoneracao = R"(SELECT /*PRG #1757*/ codigo_ajuste cod_ajuste_icms_desonerado, id_historico_icms
  FROM KALDO_MAT.categoria_ajustes_efd
 WHERE uf = :uf AND finalidade = 'ID' AND sequencial_categoria_entrada = :sequencial_categoria_entrada
 ORDER BY id_categoria_ajustes_efd)";

// COALESCE turns a null flag into 0, so the caller has just one case left to handle, a company
// without a row.
constexpr const char* kExigeBeneficio = R"(SELECT /*PRG #1757*/ COALESCE(p.exige_beneficio_fiscal_icms,0) exige_beneficio_fiscal_icms
  FROM KALDO_FIS.empresa p WHERE p.codigo_empresa = :codigo_empresa)";

// A null dataset, a missing field and a null value all read as 0. The calculation can therefore
// test against 0 without further checks, but it cannot tell a null from a stored zero.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// The caller owns the query and must bind its parameters before opening it.
std::unique_ptr<TQuery> Consulta(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

} // namespace

bool TF_Nota_Entrada_Detalhe_Item_Novo::PossuiBeneficioIcms(const QString& cst, double empresa) {
    auto q = Consulta(kBeneficioIcms);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q->ParamByName(QStringLiteral("codigo_situacao_tributaria")).SetAsString(cst);
    q->Open();
    return !q->IsEmpty();
}

// The code comes back twice, in codigo and as the return value. Without a matching row codigo is
// emptied, so an earlier content does not survive the call.
QString TF_Nota_Entrada_Detalhe_Item_Novo::BuscaCodigoAjusteDesoneracao(const QString& uf, double categoria, QString& codigo) {
    auto q = Consulta(kAjusteDesoneracao);
    q->ParamByName(QStringLiteral("uf")).SetAsString(uf);
    q->ParamByName(QStringLiteral("sequencial_categoria_entrada")).SetAsFloat(categoria);
    q->Open();
    codigo = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("cod_ajuste_icms_desonerado"))->AsString();
    return codigo;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::ExigeBeneficioFiscalIcms(double empresa) {
    auto q = Consulta(kExigeBeneficio);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("exige_beneficio_fiscal_icms"))->AsInteger();
}

// Picks the formula for the relieved value and writes value, reason and adjustment code into the
// item, which must be in edit or insert. Every input is read before the first write, because limpa
// and grava change fields that are also inputs. Some paths return without writing and so keep what
// the item holds.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracaoICMS() {
    TDataSet* i = MainTable;
    TDataSet* n = Cabecalho;
    if (!Editando(i) || !n) return;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // 1
    const Variant config = BuscaConfiguracao(QStringLiteral("calculo_faturamento"));
    // A null setting becomes an empty text, which matches none of the methods below, so the item
    // stays as it is.
    const QString metodo = VarIsNull(config) ? QString() : config.toString();
    // 2
    QString codigo = Texto(i, "COD_AJUSTE_ICMS_DESONERADO");
    // A code already on the item wins; the lookup by state and entry category runs only when it is
    // blank. The local copy keeps the code even if limpa clears the field.
    if (codigo.isEmpty()) BuscaCodigoAjusteDesoneracao(Texto(n, "UF_EMPRESA"), Num(n, "SEQUENCIAL_CATEGORIA_ENTRADA"), codigo);
    // 3
    const double empresa = Num(n, "CODIGO_EMPRESA");
    const int exige = ExigeBeneficioFiscalIcms(empresa);

    const double a = Num(i, "ALIQUOTA_DESONERACAO"), r = Num(i, "REDUCAO_ICMS");
    const double V = Num(i, "VALOR_MERCADORIA"), B = Num(i, "BASE_CALCULO_ICMS");
    const int TT = V_CodigoTipoTributacao;
    const double Res = Num(i, "POSSUI_RESOLUCAO_ICMS_SEFAZ");
    // The plain formula, the rate on the ICMS base: 18 % of a base of 1000 gives 180.
    const double F1 = a / 100 * B;
    // The order of the tests spares a query: the benefit table is read only when the company
    // requires a benefit and the rate is above zero.
    const bool beneficio = exige == 1 && a > 0 && PossuiBeneficioIcms(V_CodigoSituacaoTributaria, empresa);
    const QString suframa = Texto(n, "SUFRAMA");
    const bool comSuframa = !suframa.isEmpty();
    TField* validade = n->FindField(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
    // The registration is measured against the note's entry date, not today. Equal dates still
    // count as valid, and a registration without an expiry date does not.
    const bool suframaValida = comSuframa && validade && !validade->IsNull() &&
                               n->FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime() <= validade->AsDateTime();
    const bool orgaoPublico = Num(n, "ORGAO_PUBLICO") == 1;
    const bool especial = suframaValida || orgaoPublico;

    // Acts only on a positive value. When the value is already zero, the reason and the adjustment
    // code stay untouched.
    auto limpa = [&] {
        if (Num(i, "VALOR_DESONERACAO") <= 0) return;
        f("VALOR_DESONERACAO")->SetAsFloat(0);
        f("MOTIVO_DESONERACAO_ICMS")->Clear();
        f("COD_AJUSTE_ICMS_DESONERADO")->Clear();
    };
    // The value goes in first and is read back through Num, so reason and code depend on what the
    // field then holds. comCodigo is false where the adjustment code must be left alone.
    auto grava = [&](double valor, bool comCodigo) {
        f("VALOR_DESONERACAO")->SetAsFloat(valor);
        if (Num(i, "VALOR_DESONERACAO") > 0) {
            f("MOTIVO_DESONERACAO_ICMS")->SetAsInteger(9);
            if (comCodigo) f("COD_AJUSTE_ICMS_DESONERADO")->SetAsString(codigo);
        }
    };
    // A stored rate of 100 % or more has no grossed-up value: it clears instead of dividing by zero.
    auto F2 = [&] {
        if (a >= 100) return limpa();
        // Grosses the goods value up and takes the rate on the result: 820 at 18 % gives 820 /
        // 0.82 = 1000, and 18 % of that is 180.
        grava(V / (1 - a / 100) * a / 100, true);
    };
    auto F3 = [&] {
        if (a >= 100) return limpa();
        // The reduction lowers the rate inside the grossed-up value: 820 at 18 % with a reduction
        // of 50 % gives 0.91 * 1000 - 820 = 90.
        grava((1 - a / 100 * (1 - r / 100)) * V / (1 - a / 100) - V, true);
    };
    // Taxation type 1 with a ruling: deferral or no reduction type grosses up, a reduction type uses the reduction.
    auto tributado = [&] {
        if (V_Diferimento == 1 || V_CodigoTipoReducao < 1) {
            // Only deferral with a rate leads to F2. Without deferral, a missing reduction type
            // ends in limpa.
            if (a > 0 && V_Diferimento == 1) F2();
            else limpa();
        } else if (a > 0 && r > 0) {
            F3();
        } else {
            limpa();
        }
    };
    const bool M = metodo == QLatin1String("METODO_M"), E = metodo == QLatin1String("METODO_E"),
               H = metodo == QLatin1String("METODO_H"), O = metodo == QLatin1String("METODO_O"),
               P = metodo == QLatin1String("METODO_P");
    // 4
    if ((M || H) && especial) {
        // A valid SUFRAMA registration or a public body takes the plain formula without asking for
        // a company benefit, and a zero rate writes 0.
        f("VALOR_DESONERACAO")->SetAsFloat(F1);
        // Reason 8 needs a public body with no SUFRAMA registration on the note; otherwise it is
        // 7. The adjustment code is not touched here.
        if (Num(i, "VALOR_DESONERACAO") > 0) f("MOTIVO_DESONERACAO_ICMS")->SetAsInteger(orgaoPublico && !comSuframa ? 8 : 7);
        return;
    }
    if (M) {
        if (!beneficio) return limpa();
        // METODO_M takes any ruling value other than 0 as a ruling. The type 1 test must come
        // first, since the next line would send those items to F2 as well.
        if (TT == 1 && Res != 0) return tributado();
        if (Res != 0) return F2();
        // Without a ruling the plain formula applies, and the adjustment code is left as it was.
        return grava(F1, false);
    }
    // METODO_H gets here only when the party is not special. METODO_O and METODO_P skip notes with
    // a SUFRAMA registration, expired or not, and change nothing on them.
    if (E || H || ((O || P) && !comSuframa)) {
        if (!beneficio) return limpa();
        // Unlike METODO_M, these methods accept only the value 1 as a ruling, and without it they
        // keep the stored relief instead of clearing it.
        if (Res != 1) return;
        if (TT == 1) return tributado();
        return F2();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposDesoneracao(TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* libera,
                                                                double regimeEspecial) {
    TDataSet* i = MainTable;
    if (!i || !i->Active() || !aliquota || !valor || !libera) return;
    const int solicita = FlagNota(Contexto.solicita_boletim_ocorrencia);
    const bool semMotivo = Texto(i, "MOTIVO_DESONERACAO_ICMS").isEmpty();
    // 1
    const bool habilita = solicita == 1 && (!semMotivo || ExigeBeneficioFiscalIcms(Num(Cabecalho, "CODIGO_EMPRESA")) == 1)
                              ? true
                              : regimeEspecial == 1;
    // With solicita at 1, a stored reason or a company that requires the benefit opens the rate.
    // In the other cases regimeEspecial decides.
    aliquota->SetEnabled(habilita);
    // 2, 3
    valor->SetEnabled(libera->Checked());
    for (TDBEdit* e : {aliquota, valor}) e->SetColor(e->Enabled() ? clWindow : clMenu);
    // The release box follows the rate, so the value cannot be newly released while the rate is
    // locked.
    libera->SetEnabled(aliquota->Enabled());
    // 4
    if (solicita == 0 && semMotivo && regimeEspecial == 0 && Editando(i))
        for (TWinControl* c : std::initializer_list<TWinControl*>{valor, aliquota, libera}) {
            // The box is no TDBEdit, so it has to be told apart before the cast.
            const QString campo = c == libera ? libera->DataField() : static_cast<TDBEdit*>(c)->DataField();
            if (TField* fld = i->FindField(campo)) fld->SetAsFloat(0);
        }
}

// Keeps the rate as it was on entry; the exit handler compares against it to see whether the user
// changed it.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoEnter(TObject*) {
    aliq_Desoneracao_Old = Num(MainTable, "ALIQUOTA_DESONERACAO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit(TObject*) {
    TDataSet* i = MainTable;
    // A typed field's exit acts only while its edit takes input.
    if (!i || !i->Active() || !Edt_AliquotaDesoneracao->Enabled() || Edt_AliquotaDesoneracao->ReadOnly()) return;
    aliq_Desoneracao_New = Num(i, "ALIQUOTA_DESONERACAO");
    // Grossing up by (1 - rate) needs a rate below 100 %.
    if (aliq_Desoneracao_New >= 100) {
        MessageDlg(QStringLiteral("A alíquota de desoneração deve ser menor que 100%. Por favor verifique!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        // Abort raises a silent exception, so neither the taxes nor the relief are recalculated
        // with the refused rate.
        Foca(Edt_AliquotaDesoneracao);
        Abort();
    }
    const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
    if (mudou) {
        // A changed rate withdraws the manual release of the value. A box that is already
        // unchecked has no state to change, so its click handler is called directly.
        if (chkLiberadaValorDesoneracao->Checked())
            chkLiberadaValorDesoneracao->SetChecked(false);
        else
            chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
    }
    // Read after the box may have been unchecked, so a changed rate passes the new state and not
    // the one before the edit.
    RecalculaImpostos({{atualiza_valor_desoneracao, !chkLiberadaValorDesoneracao->Checked()}});
    // Runs after RecalculaImpostos so that the relief reads the ICMS base and goods value as that
    // call leaves them.
    if (mudou) CalculaDesoneracaoICMS();
}

} // namespace kaldo
