// The item editor's taxes: the three tax situations (ICMS, IPI, PIS/COFINS)
// turned into the state of the tax tabs and into recomputed bases and values,
// and the stock-credit boxes they reset.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_Regras.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "platform/db/db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

constexpr TColor kCorBordaInativa = static_cast<TColor>(0x8000000B);

// COALESCE turns a null column into 0, the same number Inteiro gives for a missing row, so both
// read as untaxed. The CAST keeps the comparison textual, which matters for codes with leading
// zeros such as 090.
constexpr const char* kSituacaoIcms = R"(SELECT /*PRG #1757*/ COALESCE(CODIGO_TIPO_TRIBUTACAO, 0) TIPO,
       COALESCE(SUBSTITUICAO_TRIBUTARIA, 0) SUBSTITUICAO_TRIBUTARIA, COALESCE(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO,
       COALESCE(DIFERIMENTO, 0) DIFERIMENTO
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = CAST(:CST AS varchar))";
constexpr const char* kSituacaoIpi = R"(SELECT /*PRG #1757*/ COALESCE(CODIGO_TIPO_TRIBUTACAO, 0) TIPO
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = CAST(:CST AS varchar))";
constexpr const char* kSituacaoPisCofins = R"(SELECT /*PRG #1757*/ COALESCE(CODIGO_TIPO_TRIBUTACAO, 0) TIPO,
       COALESCE(INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = CAST(:CST AS varchar))";
constexpr const char* kTipoNatureza = "SELECT /*PRG #1757*/ TIPO_NATUREZA FROM KALDO_MAT.NATUREZA_OPERACAO"
                                      " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO";
// The inner join means an invoice without a matching category returns no row, and BuscaBaseICMS
// then answers false.
constexpr const char* kBaseIcms = R"(SELECT /*PRG #1757*/ COALESCE(C.IMPORTACAO, 0) IMPORTACAO, COALESCE(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The caller owns the open query and must keep the pointer alive while it reads fields. The
// parameter name has to match the one placeholder in the SQL text.
std::unique_ptr<TQuery> Abre(const char* sql, const QString& parametro, const Variant& valor) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    q->ParamByName(parametro).SetValue(valor);
    q->Open();
    return q;
}

// An empty result gives 0 instead of a field read, so callers need no check of their own for a
// missing row.
int Inteiro(TQuery* q, const char* campo) { return q->IsEmpty() ? 0 : q->FieldByName(QString::fromLatin1(campo))->AsInteger(); }

// Enabled with the window colour, or disabled with the inactive-border one.
void Liga(TWinControl* c, bool liga) {
    if (!c) return;
    c->SetEnabled(liga);
    c->SetColor(liga ? clWindow : kCorBordaInativa);
}

} // namespace

// True only when the invoice is found and its category is neither an import nor a complement.
// verifica_situacao uses the answer to decide whether a computed ICMS base may replace one already
// stored.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {
    auto q = Abre(kBaseIcms, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    if (q->IsEmpty()) return false;
    return Inteiro(q.get(), "IMPORTACAO") != 1 && Inteiro(q.get(), "NOTA_COMPLEMENTO") != 1;
}

// Works on the current item row in a fixed order: tax types, control states, ICMS, then IPI,
// PIS/COFINS and ISS, whose bases reuse the expense and discount shares settled by the ICMS step.
// The flags in atualiza choose which bases and values are rewritten, but the control states and
// the zeroing of rates for untaxed situations happen whatever the flags say. The unnamed bool has
// no effect.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                        const QString& situacao_pis_cofins, bool,
                                                        const std::array<bool, kAtualizaCount>& atualiza) {
    TDataSet* i = MainTable;
    TDataSet* n = Cabecalho;
    // 1
    if (!executaVerificaSituacao || !i || !n) return;
    // An invoice whose SITUACAO starts with F is left untouched, controls included.
    if (n->FieldByName(QStringLiteral("SITUACAO"))->AsString().left(1) == QLatin1String("F")) return;
    // The ICMS value it writes reaches the NF-e's value without a recomputation inside this one.
    ++nivelVerificaSituacao;
    // The destructor lowers the level on every way out, an exception included. A level left too
    // high would keep the closing PIS/COFINS step from running again.
    struct Sai {
        int& n;
        ~Sai() { --n; }
    } sai{nivelVerificaSituacao};
    // Only the outermost run clears the pending mark. A nested run must leave it alone, or a
    // request raised earlier in the outer run would be lost.
    if (nivelVerificaSituacao == 1) pisCofinsPendente = false;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    auto v = [&](const char* c) { return f(c)->AsFloat(); };
    auto nv = [n](const char* c) { return n->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    // Some writes below are made only while the row is being edited or inserted.
    const bool editando = i->State() == dsEdit || i->State() == dsInsert;
    // 2
    auto flag = [this](const char* c) {
        // A closed or empty category query counts as 0, so the special-regime paths stay off until
        // a category is loaded.
        return Q_Categoria->Active() && !Q_Categoria->IsEmpty() ? Q_Categoria->FieldByName(QString::fromLatin1(c))->AsFloat() : 0.0;
    };
    const bool especial = flag("NOTA_TRANSFERENCIA_ICMS") == 1 || flag("POSSUI_REGIME_ESPECIAL") == 1;
    // Code 090 counts as deferred only under a transfer or special-regime category. With aliq_New
    // at 12, step 6 then writes 12 into ICMS for an untaxed type; in other cases it writes 0.
    const bool diferida = especial && f("CODIGO_SITUACAO_TRIBUTARIA")->AsString() == QLatin1String("090");
    const double aliquota = diferida ? aliq_New : 0;
    // 3: a situation missing from its table reads as untaxed.
    auto icms = Abre(kSituacaoIcms, QStringLiteral("CST"), situacao_icms);
    const int tipoIcms = Inteiro(icms.get(), "TIPO");
    const int substituicao = Inteiro(icms.get(), "SUBSTITUICAO_TRIBUTARIA");
    // These members keep the outcome of the lookup beyond the local query; the reduction type
    // drives step 6 and the deferral flag drives step 8.
    V_Codigo_TipoTributacao = QString::number(tipoIcms);
    V_CodigoTipoReducao = Inteiro(icms.get(), "CODIGO_TIPO_REDUCAO");
    V_Diferimento = Inteiro(icms.get(), "DIFERIMENTO");
    V_CodigoSituacaoTributaria = situacao_icms;
    // The situation passes through CodigoSituacaoIPI before the lookup. The temporary query lives
    // until the end of the full expression, so Inteiro can still read from it.
    const int tipoIpi = Inteiro(Abre(kSituacaoIpi, QStringLiteral("CST"), CodigoSituacaoIPI(situacao_ipi)).get(), "TIPO");
    auto pisCofins = Abre(kSituacaoPisCofins, QStringLiteral("CST"), situacao_pis_cofins);
    const int tipoPisCofins = Inteiro(pisCofins.get(), "TIPO");
    const int incideCustoMedio = Inteiro(pisCofins.get(), "INCIDE_CUSTO_MEDIO");
    // 4
    QString natureza;
    // A null nature of operation leaves the text empty, which makes foraEstado false and switches
    // the out-of-state fields off.
    if (!f("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
        auto q = Abre(kTipoNatureza, QStringLiteral("CODIGO_NATUREZA_OPERACAO"), f("CODIGO_NATUREZA_OPERACAO")->Value());
        if (!q->IsEmpty()) natureza = q->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
    }
    const bool foraEstado = natureza == QLatin1String("FE");
    // 5
    if (!vImpostoEntradaAutomatico) {
        DBEdit45->SetEnabled(false);
        Liga(DBEdit37, foraEstado);
        Liga(Edt_AliquotaEstadoOrigem, foraEstado);
    }
    // Unlike the edits above, these two follow the nature of operation in automatic mode as well.
    Liga(DBEditBASEDIFERENCIAL, foraEstado);
    Liga(CKLIBERABASEDIF, foraEstado);
    // 6
    if (!vImpostoEntradaAutomatico) {
        // Three cases: a type other than 1 loses its reduction and takes the deferred rate or 0;
        // type 1 with a reduction type opens the reduction edit; type 1 without one closes it and
        // zeroes the reduction.
        if (tipoIcms != 1) {
            Liga(DBEdit16, false);
            f("ICMS")->SetAsFloat(aliquota);
            f("REDUCAO_ICMS")->SetAsFloat(0);
        } else if (V_CodigoTipoReducao != 0) {
            Liga(DBEdit16, true);
        } else {
            Liga(DBEdit16, false);
            if (editando) f("REDUCAO_ICMS")->SetAsFloat(0);
        }
    }
    // 7
    const bool comCredito = substituicao == 1;
    gbAproveitamentoICMSST->SetEnabled(comCredito);
    Liga(edtBASE_CALCULO_ICMS_ST, comCredito);
    Liga(edtVALOR_ICMS_ST, comCredito);
    if (!vImpostoEntradaAutomatico) {
        Liga(edtALIQUOTA_ICMS_ST, comCredito);
        Liga(DbEdtAliquotaRedAproveitamentoICMSST, comCredito);
    }
    if (comCredito) {
        gbSAproveitamentoICMSST->SetEnabled(false);
        for (TWinControl* c : std::initializer_list<TWinControl*>{DBLCBFormatoICMSST, edtBASE_CALCULO_ICMS_ST_RETIDO,
                                                                  edtALIQUOTA_ICMS_ST_RETIDO, DbEdtAliquotaRedSAproveitamentoICMSST,
                                                                  edtVALOR_ICMS_ST_RETIDO})
            Liga(c, false);
        // Cleared to null rather than set to 0, so that no format stays selected. Read as an
        // integer it is neither 1 nor 2, which the other branch treats as not retained.
        f("FORMATO_ICMS_ST_RETIDO")->Clear();
        for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
            f(c)->SetAsFloat(0);
    } else {
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) f(c)->SetAsFloat(0);
        gbSAproveitamentoICMSST->SetEnabled(true);
        Liga(DBLCBFormatoICMSST, true);
        Liga(edtVALOR_ICMS_ST_RETIDO, true);
        const int formato = f("FORMATO_ICMS_ST_RETIDO")->AsInteger();
        // Formats 1 and 2 open the retained base, rate and reduction. With another format, or
        // none, the value edit enabled just above is disabled again below, and only the format
        // list stays open.
        const bool retido = formato == 1 || formato == 2;
        for (TWinControl* c : std::initializer_list<TWinControl*>{edtBASE_CALCULO_ICMS_ST_RETIDO, edtALIQUOTA_ICMS_ST_RETIDO,
                                                                  DbEdtAliquotaRedSAproveitamentoICMSST})
            Liga(c, retido);
        if (retido) {
            edtVALOR_ICMS_ST_RETIDO->SetDataField(QStringLiteral("VALOR_ICMS_ST_RETIDO"));
            if (v("VALOR_ICMS_ST_RETIDO") == 0) f("VALOR_ICMS_ST")->SetAsFloat(0);
        } else {
            Liga(edtVALOR_ICMS_ST_RETIDO, false);
        }
    }
    // 8
    HabilitaDiferimento(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), edtIcmsDiferido, V_Diferimento);
    // 9
    double despesa = 0, desconto = 0;
    // With a CIAP credit the whole ICMS calculation is skipped and both shares stay 0. Goods of
    // 1000 with freight of 50 then give a PIS base of 1050, whatever expenses the invoice carries.
    if (nv("CREDITO_CIAP") == 0) {
        double aliq = v("ICMS"), reducao = v("REDUCAO_ICMS"), valorIcms = 0;
        Variant base = f("BASE_CALCULO_ICMS")->Value();
        // Kept apart from the computed base so that the test further down looks at what the row
        // held before the calculation.
        const double baseGuardada = v("BASE_CALCULO_ICMS");
        ValoresItemEntrada valores;
        // The invoice discount counts only when its edit exists, is enabled and the header amount
        // is not zero.
        const bool descontoNota = EdicaoDescontoNota && EdicaoDescontoNota->Enabled() && nv("DESCONTOS") != 0;
        valores.DescontosNota = descontoNota ? nv("DESCONTOS") : 0;
        valores.ValorItem = v("VALOR_MERCADORIA");
        valores.TotalNota = nv("TOTAL_PRODUTOS") + nv("VALOR_SERVICO");
        valores.DespesasNota = nv("DESPESAS_ACESSORIAS");
        valores.ValorFrete = v("VALOR_FRETE");
        valores.ValorIPIBase = v("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? v("VALOR_IPI") : 0;
        // A row never evaluated has no stored type yet: it takes its CST's, so a
        // new item's rate is not dropped on its first save.
        valores.TipoTributacao = f("codigo_tipo_tributacao")->IsNull() ? tipoIcms : v("codigo_tipo_tributacao");
        valores.CalculaImposto = 1;
        // The shares and the ICMS value come back through pointers to these locals, which
        // therefore have to outlive the call. Rate, reduction and base come back in the variables
        // passed as arguments.
        valores.RateioDesconto = &desconto;
        valores.RateioDespesas = &despesa;
        valores.ValorImposto = &valorIcms;
        valores.AtualizaBase = atualiza[atualiza_base] ? 1 : 0;
        valores.AjustaRateio = 1;
        valores.SequencialNota = v("SEQUENCIAL_NOTA_ENTRADA");
        valores.SequencialItem = v("SEQUENCIAL_ITEM_ENTRADA");
        valores.NaoConsideraDesconto = v("NAO_CONSIDERA_DESCONTO");
        valores.SituacaoDiferida = diferida ? 1 : 0;
        valores.PercentualDiferido = v("ICMS_DIFERIDO");
        valores.DescontoItem = f("VALOR_DESCONTO_ITEM")->Value();
        CalculaValoresItemEntrada(aliq, reducao, base, valores);
        f("ICMS")->SetAsFloat(aliq);
        f("REDUCAO_ICMS")->SetAsFloat(reducao);
        // A stored base survives on import and complement invoices unless it is 0. With 500 stored
        // on an import invoice the row keeps 500; with 0 stored it takes the computed base.
        if (BuscaBaseICMS() || baseGuardada == 0) f("BASE_CALCULO_ICMS")->SetValue(base);
        if (atualiza[atualiza_valor_imposto]) f("VALOR_ICMS_NFE")->SetAsFloat(valorIcms);
        f("DESPESAS_ACESSORIAS")->SetAsFloat(despesa);
        f("DESCONTO_NOTA")->SetAsFloat(desconto);
        // Written after the calculation on purpose: the call needs the type from the previous run.
        // If the row held 1 and the new situation has type 2, the routine sees 1 and the row ends
        // with 2.
        f("codigo_tipo_tributacao")->SetAsInteger(tipoIcms);
        RecalculaDifalItem();
        // Read back from the row, so the bases below use what the fields hold after
        // RecalculaDifalItem and not the raw results.
        despesa = v("DESPESAS_ACESSORIAS");
        desconto = v("DESCONTO_NOTA");
    }
    // 10: the products below stay unrounded.
    const double mercadoria = v("VALOR_MERCADORIA"), frete = v("VALOR_FRETE");
    const bool semDesconto = v("NAO_CONSIDERA_DESCONTO") == 1;
    // NAO_CONSIDERA_DESCONTO drops the discount from the IPI and ISS bases, but the PIS/COFINS
    // base still subtracts it. With goods 1000, expenses 20, discount 100 and freight 50, the IPI
    // base is 970, or 1070 with the flag on.
    const double descontoImposto = semDesconto ? 0 : desconto;
    if (tipoIpi == 1) {
        if (atualiza[atualiza_base_ipi]) f("BASE_CALCULO_IPI")->SetAsFloat(mercadoria + despesa - descontoImposto + frete);
        // Uses the base held in the row, so asking for the value alone respects a base set
        // earlier: 5 percent of 970 gives 48.50.
        if (atualiza[atualiza_valor_ipi]) f("VALOR_IPI_NFE")->SetAsFloat(v("IPI") * v("BASE_CALCULO_IPI") / 100);
    } else {
        f("IPI")->SetAsFloat(0);
        // For an untaxed IPI situation the item's VALOR_IPI is added to the base, while the rate
        // and the NF-e value go to 0.
        if (atualiza[atualiza_base_ipi])
            f("BASE_CALCULO_IPI")->SetAsFloat(despesa + mercadoria - descontoImposto + v("VALOR_IPI") + frete);
        if (atualiza[atualiza_valor_ipi]) f("VALOR_IPI_NFE")->SetAsFloat(0);
    }
    // 11
    if (atualiza[atualiza_base_pis_cofins] && nv("CATEGORIA_NOTA_COMPLEMENTO") == 0) {
        const double base = despesa + mercadoria - desconto + frete;
        f("BASE_CALCULO_PIS")->SetAsFloat(base);
        f("BASE_CALCULO_COFINS")->SetAsFloat(base);
    }
    // 12
    if (v("VALOR_ICMS_DESTACADO_NFE") > 0) calculaBasePisCofinsExcecao(mercadoria, despesa, desconto, frete);
    // 13
    if (tipoPisCofins == 1 || tipoPisCofins == 3) {
        if (atualiza[atualiza_valor_pis]) f("VALOR_PIS_NFE")->SetAsFloat(v("ALIQUOTA_PERCENTUAL_PIS") * v("BASE_CALCULO_PIS") / 100);
        if (atualiza[atualiza_valor_cofins]) {
            // Without highlighted ICMS both taxes share one base, so COFINS copies the PIS base
            // just before its value is computed.
            if (v("VALOR_ICMS_DESTACADO_NFE") == 0) f("BASE_CALCULO_COFINS")->SetValue(f("BASE_CALCULO_PIS")->Value());
            f("VALOR_COFINS_NFE")->SetAsFloat(v("ALIQUOTA_PERCENTUAL_COFINS") * v("BASE_CALCULO_COFINS") / 100);
        }
    } else {
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
            f(c)->SetAsFloat(0);
    }
    // 14
    if (atualiza[atualiza_base_iss]) f("BASE_CALCULO_ISS")->SetAsFloat(despesa + mercadoria - descontoImposto);
    if (atualiza[atualiza_valor_iss]) f("VALOR_ISS")->SetAsFloat(v("ALIQUOTA_ISS") * v("BASE_CALCULO_ISS") / 100);
    // 15: the stock credits follow a changed situation once.
    if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new || sitTribIPIOld != sitTribIPINew) {
        atualizaCreditosEstoque(tipoIcms, substituicao, incideCustoMedio, tipoPisCofins, tipoIpi);
        sit_trib_Old = sit_trib_New;
        sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
        sitTribIPIOld = sitTribIPINew;
    }
    // 16
    if (atualiza[atualiza_valor_desoneracao] && flag("POSSUI_REGIME_ESPECIAL") == 1 && editando) {
        V_Valor_ICMS = V_Valor_Desonerado = 0;
        if (v("ALIQUOTA_DESONERACAO") > 0) {
            CalculaValorIcmsDesoneracao(V_Valor_ICMS, V_Valor_Desonerado, v("BASE_CALCULO_ICMS"), v("ICMS"), v("ALIQUOTA_DESONERACAO"));
            f("VALOR_ICMS_NFE")->SetAsFloat(V_Valor_ICMS);
            f("VALOR_DESONERACAO")->SetAsFloat(V_Valor_Desonerado);
        } else if (v("VALOR_DESONERACAO") > 0) {
            f("VALOR_DESONERACAO")->SetAsFloat(0);
        }
    }
    // The ICMS value written above moves the PIS/COFINS of a court order: their
    // values follow once, after the outermost run, as for a typed value.
    if (nivelVerificaSituacao == 1 && pisCofinsPendente) {
        // Cleared before the recalculation, and the level is still 1 here, so a run entered from
        // it counts as nested and cannot repeat this block. A value whose release box is checked
        // is left out, which protects what the user typed.
        pisCofinsPendente = false;
        if (possuiLiminarExcluirIcmsBasePis() == 1)
            RecalculaImpostos({{atualiza_valor_cofins, !chkLiberadoCOFINS->Checked()},
                               {atualiza_valor_pis, !chkLiberadoPIS->Checked()},
                               {atualiza_base_pis_cofins, true}});
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaCreditosEstoque(int tipoIcms, int substituicao, int incideCustoMedio,
                                                              int tipoPisCofins, int tipoIpi) {
    // In automatic mode the boxes and their credit fields stay as they are; only the remembered
    // ICMS situation moves on.
    if (!vImpostoEntradaAutomatico) {
        // PIS and COFINS share one condition, stricter than the one for computing values: type 3
        // gets values in step 13 but leaves both boxes unchecked.
        const bool pisCofins = tipoPisCofins == 1 && incideCustoMedio == 1;
        struct Caixa {
            TDBCheckBox* caixa;
            bool marcada;
            void (TF_Nota_Entrada_Detalhe_Item_Novo::*clique)(TObject*);
        } caixas[] = {{cbIcms, tipoIcms == 1, &TF_Nota_Entrada_Detalhe_Item_Novo::cbIcmsClick},
                      {CBICMSST, substituicao == 1, &TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick},
                      {cbIpi, tipoIpi == 1, &TF_Nota_Entrada_Detalhe_Item_Novo::cbIpiClick},
                      {cbPis, pisCofins, &TF_Nota_Entrada_Detalhe_Item_Novo::cbPisClick},
                      {cbCofins, pisCofins, &TF_Nota_Entrada_Detalhe_Item_Novo::cbCofinsClick}};
        for (const Caixa& c : caixas) {
            // The handler is called explicitly after the box is set, so the credit field is
            // written even if the box already had that state.
            c.caixa->SetChecked(c.marcada);
            (this->*c.clique)(c.caixa);
        }
    }
    sit_trib_Old = sit_trib_New;
}

// Each stock-credit box writes its state into its credit field and refreshes the unit cost.
namespace {
void CopiaCredito(TF_Nota_Entrada_Detalhe_Item_Novo* e, TDBCheckBox* caixa, const char* campo) {
    TDataSet* i = e->MainTable;
    // Outside edit or insert the data set does not accept field writes, so a box that merely
    // follows its row changes nothing.
    if (!i || (i->State() != dsEdit && i->State() != dsInsert)) return;
    i->FieldByName(QString::fromLatin1(campo))->SetAsInteger(caixa->Checked() ? 1 : 0);
    // Must come after the field write, so the unit cost is worked out with the new credit flag.
    e->Valor_Unitario(caixa);
}
} // namespace

// The five handlers ignore their sender and name their own box, so a direct call from
// atualizaCreditosEstoque acts just like a click.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbIcmsClick(TObject*) { CopiaCredito(this, cbIcms, "CREDITA_ICMS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick(TObject*) { CopiaCredito(this, CBICMSST, "CREDITA_ICMS_ST"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbIpiClick(TObject*) { CopiaCredito(this, cbIpi, "CREDITA_IPI"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbPisClick(TObject*) { CopiaCredito(this, cbPis, "CREDITA_PIS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbCofinsClick(TObject*) { CopiaCredito(this, cbCofins, "CREDITA_COFINS"); }

} // namespace kaldo
