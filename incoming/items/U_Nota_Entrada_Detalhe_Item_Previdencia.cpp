// The item editor's "Previdência" tax tab: the social-security withholding
// of a service item (tax and service type, bases and rates, the amounts the
// database computes, what subcontractors and processes take off, the totals)
// and the processes dialog it opens.
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// Liberacao gives these two to a calculated amount: the first is its background while it is
// released for typing, the second its text colour while it is locked.
constexpr TColor kLiberado = static_cast<TColor>(0xAEFFFF);
constexpr TColor kCinza = static_cast<TColor>(0x808080);

// The withholding tax types an item of the category may take (parameter
// SEQUENCIAL_CATEGORIA_ENTRADA); the search and the typed code read the same list.
constexpr const char* kTiposImposto = R"(SELECT /*PRG #1757*/ T.CODIGO_TIPO_IMPOSTO "Código", T.DESCRICAO "Nome"
  FROM KALDO_FIS.TIPO_IMPOSTO T
 WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (COALESCE(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR (T.PERMITIR_TODAS_CATEGORIAS = 0
            AND EXISTS (SELECT 1 FROM KALDO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC
                         WHERE TC.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)
                           AND TC.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO))))";

// One eligible type with its rates (parameters SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_TIPO_IMPOSTO).
constexpr const char* kTipoImposto = R"(SELECT /*PRG #1757*/ T.DESCRICAO, T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB,
       T.REINF_ALIQUOTA_15_ANOS, T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS, COALESCE(T.PERMITIR_ALIQUOTAS_DIVERSAS, 0) PERMITIR_ALIQUOTAS_DIVERSAS
  FROM KALDO_FIS.TIPO_IMPOSTO T
 WHERE T.CODIGO_TIPO_IMPOSTO = CAST(:CODIGO_TIPO_IMPOSTO AS numeric)
   AND T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (COALESCE(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR (T.PERMITIR_TODAS_CATEGORIAS = 0
            AND EXISTS (SELECT 1 FROM KALDO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC
                         WHERE TC.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)
                           AND TC.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO))))";

// Needs no parameters, unlike the tax type queries, so the shared search can run it without binds.
constexpr const char* kTiposServico =
    R"(SELECT /*PRG #1757*/ codigo "Código", descricao "Descrição" FROM KALDO_FIS.v_reinf_classificacao_servicos)";

// Returns the query unopened so that the caller can bind its parameters first, and owns it through
// the unique_ptr. The text goes through fromUtf8 because the SQL aliases carry accents.
std::unique_ptr<TQuery> Sql(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Inserting counts as editing. Field writes need one of these two states, so the handlers either
// return when this is false or call Edit() first.
bool Editando(TDataSet* d) { return d && (d->State() == dsEdit || d->State() == dsInsert); }
// A null dataset reads as 0. F below has no such guard, so its callers must have checked the
// pointer already.
double N(TDataSet* d, const char* c) { return d ? d->FieldByName(QString::fromLatin1(c))->AsFloat() : 0; }
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// The search form is one global instance, created on first use and owned by Application; callers
// must not delete it.
TF_PesquisaGlobal2* Pesquisa() {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    return F_PesquisaGlobal2;
}

// Changes only the read-only flag and the colour. Whether the field is enabled is a separate
// switch, set by HabilitaPrevidencia and Liberacao.
void Editavel(TDBEdit* e, bool sim, TColor cor) {
    e->SetReadOnly(!sim);
    e->SetColor(cor);
}

} // namespace

// Turns the numeric kind used by AbreProcessosRetencao into the letter the processes dialog takes:
// 0 gives "P", and every other value, such as the 1 of the additional withholding, gives "A".
QString TipoRetencaoProcesso(int tipo) { return tipo == 0 ? QStringLiteral("P") : QStringLiteral("A"); }

// Builds the tab at run time around controls that must already exist: the check boxes,
// PageControl5, its two pages and the two process labels are only moved or sized here. The other
// controls are created and stored in members, then the events are wired, and only then can
// HabilitaPrevidencia run, since it dereferences those members.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaPrevidenciaImportacao() {
    using E = TF_Nota_Entrada_Detalhe_Item_Novo;
    auto rotulo = [this](TWinControl* pai, const char* t, int x, int y) { return NovoRotulo(pai, t, x, y); };
    // The tag is a contract with HabilitaPrevidencia: 1 marks a field whose read-only state
    // follows the contribution box, 0 one that it only enables or disables. A field created with
    // leitura starts grey and read-only, and with tag 0 it stays so until Liberacao or the rate
    // permission opens it.
    auto edita = [&](TWinControl* pai, const char* nome, const char* campo, TBounds r, int tag, bool leitura) {
        auto* e = Make<TDBEdit>(this, pai, QString::fromLatin1(nome), r);
        e->SetDataSource(DS_Item);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetTag(tag);
        if (leitura) Editavel(e, false, clBtnFace);
        return e;
    };
    // No click handler is set here; HabilitaPrevidencia attaches and removes it.
    auto busca = [&](TWinControl* pai, const char* nome, int x, int y) {
        auto* b = Make<TSpeedButton>(this, pai, QString::fromLatin1(nome), {x, y, 23, 22});
        b->SetCaption(QStringLiteral("..."));
        b->SetTag(1);
        return b;
    };
    auto texto = [this](TWinControl* pai, const char* n, const char* c, TBounds r) { return NovoTexto(pai, n, c, r); };

    // The box and the codes above the pages, the totals beside them.
    pnlPrevidencia = Make<TPanel>(this, tbPrevidencia, QStringLiteral("pnlPrevidencia"), {0, 0, 650, 46});
    pnlPrevidencia->SetBevelOuter(bvNone);
    pnlPrevidencia->SetCaption(QString());
    chkPossuiContribuicao->SetParent(pnlPrevidencia);
    chkPossuiContribuicao->SetBounds(8, 3, 286, 17);
    rotulo(pnlPrevidencia, "Tipo Imposto", 300, 5);
    edtTipoImposto = edita(pnlPrevidencia, "edtTipoImposto", "CODIGO_TIPO_IMPOSTO", {370, 2, 56, 21}, 1, false);
    btnTipoImposto = busca(pnlPrevidencia, "btnTipoImposto", 428, 1);
    txtTipoImposto = texto(pnlPrevidencia, "txtTipoImposto", "DESCRICAO_TIPO_IMPOSTO", {454, 5, 192, 17});
    rotulo(pnlPrevidencia, "Tipo Serviço", 8, 27);
    edtTipoServico = edita(pnlPrevidencia, "edtTipoServico", "CODIGO_TIPO_SERVICO", {80, 24, 72, 21}, 1, false);
    btnTipoServico = busca(pnlPrevidencia, "btnTipoServico", 154, 23);
    txtTipoServico = texto(pnlPrevidencia, "txtTipoServico", "DESCRICAO_TIPO_SERVICO", {180, 27, 466, 17});
    // The positions depend on each other: the pages start at y 46, right under the 46-pixel top
    // panel, and span x 4 to 516; the totals panel runs from 520 to 648, inside the 650 of the top
    // panel.
    PageControl5->SetBounds(4, 46, 512, 106);
    pnlTotalPrevidencia = Make<TPanel>(this, tbPrevidencia, QStringLiteral("pnlTotalPrevidencia"), {520, 46, 128, 106});
    pnlTotalPrevidencia->SetCaption(QString());
    rotulo(pnlTotalPrevidencia, "Total Retenção", 8, 30);
    edtTotalGeralPrevidencia = edita(pnlTotalPrevidencia, "edtTotalGeralPrevidencia", "PREV_TOTAL_GERAL", {8, 46, 110, 21}, 0, true);

    // "Retenção Principal": base, rate, amount and its release; subcontractors, processes and total.
    rotulo(tbPrincipal, "Base Retenção", 4, 0);
    edtPrevBaseCalculo = edita(tbPrincipal, "edtPrevBaseCalculo", "PREV_BASE_CALCULO", {4, 14, 90, 21}, 1, false);
    rotulo(tbPrincipal, "Alíquota", 100, 0);
    edtPrincipalAliq = edita(tbPrincipal, "edtPrincipalAliq", "PREV_ALIQUOTA", {100, 14, 60, 21}, 0, true);
    rotulo(tbPrincipal, "Retenção Apurada (+)", 166, 0);
    edtPrincipalRetApurada = edita(tbPrincipal, "edtPrincipalRetApurada", "PREV_RETENCAO_PRINCIPAL", {166, 14, 110, 21}, 0, true);
    chkLiberaRetencaoPrincipal->SetBounds(282, 16, 120, 17);
    rotulo(tbPrincipal, "Ret. Subcontratados (-)", 4, 38);
    edtPrincipalSub = edita(tbPrincipal, "edtPrincipalSub", "PREV_RETENCAO_SUBCONTRATADO", {4, 52, 120, 21}, 1, false);
    rotulo(tbPrincipal, "Não Retidos por Processos (-)", 130, 38);
    edtPrincipalRetido = edita(tbPrincipal, "edtPrincipalRetido", "PREV_VALOR_PROCESSO_PRINCIPAL", {130, 52, 110, 21}, 0, true);
    // The two process labels act as links to the processes dialog, hence the blue underlined font
    // set further down. Their click handlers come from HabilitaPrevidencia.
    lblPrevProcessoPrincipal->SetBounds(246, 56, 40, 13);
    lblPrevProcessoPrincipal->SetTag(1);
    rotulo(tbPrincipal, "TOTAL   = ", 330, 38);
    edtPrincipalTotal = edita(tbPrincipal, "edtPrincipalTotal", "PREV_TOTAL_PRINCIPAL", {330, 52, 110, 21}, 0, true);

    // "Retenção Adicional": the three bases with their rates, the amount, processes and total.
    struct Anos {
        // Addresses of the form's member pointers, so that the loop below can store each created
        // edit in its own member.
        TDBEdit** base;
        TDBEdit** aliquota;
        const char* nomeBase;
        const char* nomeAliquota;
        const char* campoBase;
        const char* campoAliquota;
        const char* titulo;
    } anos[] = {{&edt15Anos, &edtAliq15Anos, "edt15Anos", "edtAliq15Anos", "PREV_BASE_15_ANOS", "PREV_ALIQUOTA_15_ANOS", "15 anos"},
                {&edt20anos, &edtAliq20Anos, "edt20anos", "edtAliq20Anos", "PREV_BASE_20_ANOS", "PREV_ALIQUOTA_20_ANOS", "20 anos"},
                {&edt25Anos, &edtAliq25Anos, "edt25Anos", "edtAliq25Anos", "PREV_BASE_25_ANOS", "PREV_ALIQUOTA_25_ANOS", "25 anos"}};
    // Each year group takes 132 pixels: bases at x 4, 136 and 268, rates 82 further right at 86,
    // 218 and 350. The last rate ends at 394, just before the release box at 400, so a wider group
    // would run into it.
    int x = 4;
    for (const Anos& a : anos) {
        rotulo(tbAdicional, a.titulo, x, 0);
        *a.base = edita(tbAdicional, a.nomeBase, a.campoBase, {x, 14, 80, 21}, 1, false);
        *a.aliquota = edita(tbAdicional, a.nomeAliquota, a.campoAliquota, {x + 82, 14, 44, 21}, 0, true);
        x += 132;
    }
    rotulo(tbAdicional, "Retenção Apurada (+)", 4, 38);
    edtAdicionalApurada = edita(tbAdicional, "edtAdicionalApurada", "PREV_RETENCAO_ADICIONAL", {4, 52, 110, 21}, 0, true);
    chkLiberaRetencaoAdicional->SetBounds(400, 16, 104, 17);
    rotulo(tbAdicional, "Não Retido por Processo (-)", 130, 38);
    edtValorProcessoAdicional =
        edita(tbAdicional, "edtValorProcessoAdicional", "PREV_VALOR_PROCESSO_ADICIONAL", {130, 52, 110, 21}, 0, true);
    lblPrevProcessoAdicional->SetBounds(246, 56, 40, 13);
    lblPrevProcessoAdicional->SetTag(1);
    rotulo(tbAdicional, "TOTAL    =", 330, 38);
    edtAdicionalTotal = edita(tbAdicional, "edtAdicionalTotal", "PREV_TOTAL_ADICIONAL", {330, 52, 110, 21}, 0, true);
    for (TLabel* l : {lblPrevProcessoPrincipal, lblPrevProcessoAdicional}) {
        l->Font()->SetColor(clBlue);
        l->Font()->SetStyle(TFontStyles() << fsUnderline);
    }

    // The procedure is only named here. CalculaRetencaoPrevidencia prepares it on first use, so
    // opening the form does not pay for it.
    strprcdCalculaPrevidencia = Make<TStoredProc>(this, QStringLiteral("strprcdCalculaPrevidencia"));
    strprcdCalculaPrevidencia->SetDatabaseName(QStringLiteral("Data_base"));
    strprcdCalculaPrevidencia->SetStoredProcName(QStringLiteral("KALDO_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA"));

    chkPossuiContribuicao->OnClick = Method(this, &E::chkPossuiContribuicaoClick);
    edtTipoImposto->OnExit = Method(this, &E::edtTipoImpostoExit);
    edtTipoImposto->OnKeyDown = Method(this, &E::edtTipoImpostoKeyDown);
    edtTipoServico->OnExit = Method(this, &E::edtTipoServicoExit);
    edtTipoServico->OnKeyDown = Method(this, &E::edtTipoServicoKeyDown);
    // These five are the amounts a user types. Leaving one recalculates everything, including
    // after the subcontractor amount, which is not sent to the procedure but enters the totals at
    // the end of that calculation.
    for (TDBEdit* e : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos}) e->OnExit = Method(this, &E::edtPrevBaseCalculoExit);
    for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) e->OnExit = Method(this, &E::edtPrincipalAliqExit);
    // A released amount is typed by hand, so leaving it only redoes the totals and does not call
    // the database.
    edtPrincipalRetApurada->OnExit = Method(this, &E::edtPrincipalRetApuradaExit);
    edtAdicionalApurada->OnExit = Method(this, &E::edtAdicionalApuradaExit);
    chkLiberaRetencaoPrincipal->OnClick = Method(this, &E::chkLiberaRetencaoPrincipalClick);
    chkLiberaRetencaoAdicional->OnClick = Method(this, &E::chkLiberaRetencaoAdicionalClick);
    tbPrevidencia->OnShow = Method(this, &E::tbPrevidenciaShow);
    // Starts locked, with no handlers on the search buttons and process labels, until
    // chkPossuiContribuicaoClick opens the tab.
    HabilitaPrevidencia(false);

    CriaImportacao();
}

// ---- the withholding

void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick(TObject*) {
    // Outside edit or insert state nothing changes, neither the controls nor the item, because the
    // base proposed below has to be written to the record.
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    // 1: a closed note stops here silently (a return, not an abort: the show runs this too).
    if (Cabecalho && F(Cabecalho, "situacao")->AsString() == QLatin1String("F")) return;
    // 2
    const bool marcado = chkPossuiContribuicao->Checked();
    // Unticking the box locks the fields but leaves the values already stored in the item as they
    // are.
    HabilitaPrevidencia(marcado);
    // 3
    if (marcado && N(i, "PREV_BASE_CALCULO") == 0) {
        // Proposes a base only when it is still 0, so an amount already entered survives another
        // click. With goods of 1000, expenses of 50 and a discount of 30 the base is 1020, or 1050
        // when cbNaoConsideraDesconto is ticked.
        const double base = N(i, "VALOR_MERCADORIA") + N(i, "DESPESAS_ACESSORIAS");
        F(i, "PREV_BASE_CALCULO")->SetAsFloat(cbNaoConsideraDesconto->Checked() ? base : base - N(i, "DESCONTO_NOTA"));
    }
    // 4
    chkLiberaRetencaoPrincipal->SetEnabled(marcado);
    chkLiberaRetencaoAdicional->SetEnabled(marcado);
}

// Switches the tab on or off as a whole. The handlers are removed as well as the controls
// disabled, so a locked button or label has nothing to run. It can be called repeatedly with the
// same value.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPrevidencia(bool habilita) {
    using E = TF_Nota_Entrada_Detalhe_Item_Novo;
    btnTipoImposto->OnClick = habilita ? Method(this, &E::btnTipoImpostoClick) : TNotifyEvent();
    btnTipoServico->OnClick = habilita ? Method(this, &E::btnTipoServicoClick) : TNotifyEvent();
    lblPrevProcessoPrincipal->OnClick = habilita ? Method(this, &E::lblPrevProcessoPrincipalClick) : TNotifyEvent();
    lblPrevProcessoAdicional->OnClick = habilita ? Method(this, &E::lblPrevProcessoAdicionalClick) : TNotifyEvent();
    for (TWinControl* pai : std::initializer_list<TWinControl*>{pnlPrevidencia, pnlTotalPrevidencia, tbPrincipal, tbAdicional}) {
        // Only direct children of the four containers are visited, so a control placed inside a
        // nested panel would be missed. Check boxes match neither branch, which is why
        // chkPossuiContribuicaoClick sets the two release boxes itself.
        for (int c = 0; c < pai->ControlCount(); ++c) {
            TControl* k = pai->Controls(c);
            if (dynamic_cast<TLabel*>(k) || dynamic_cast<TSpeedButton*>(k)) {
                k->SetEnabled(habilita);
            } else if (auto* e = dynamic_cast<TDBEdit*>(k)) {
                e->SetEnabled(habilita);
                // Fields with tag 0 keep their read-only flag and colour: the totals must stay
                // locked even when the tab is enabled, and rates and calculated amounts have their
                // own rules.
                if (e->Tag() == 1) Editavel(e, habilita, habilita ? clWhite : clBtnFace);
            }
        }
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick(TObject* Sender) {
    Foca(edtTipoImposto);
    // Without a header the category goes in as 0; a type restricted to listed categories then
    // appears only if category 0 is listed for it, while types open to all, or with that flag
    // null, still appear.
    const double categoria = Cabecalho ? N(Cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA") : 0;
    Variant v;
    {
        // The callback fills the category parameter that the search text requires. The inner block
        // limits binds to this one search.
        TBindsPesquisa2 binds([categoria](TQuery& q) { q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsFloat(categoria); });
        v = Pesquisa()->Open(QString::fromUtf8(kTiposImposto), 1, 2, 1, pgWordSearch);
    }
    // No choice was made: the item is left untouched and is not put into edit state.
    if (VarIsNull(v) || !v.isValid()) return;
    if (!Editando(MainTable)) MainTable->Edit();
    F(MainTable, "CODIGO_TIPO_IMPOSTO")->SetValue(v);
    // Setting the field from code does not fire the edit's exit event, so the handler is called
    // directly to validate the code and load the description and rates.
    edtTipoImpostoExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoKeyDown(TObject*, Word& Key, TShiftState) {
    // The key follows the same rule as the mouse: nothing opens while the button is disabled.
    if (Key == 114 && btnTipoImposto->Enabled()) btnTipoImposto->Click();
}

// Validates the typed or chosen code with the same conditions as the search, so a type not allowed
// for the category is reported as not found. A valid code brings its description and four rates
// into the item and triggers the calculation.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    TField* codigo = F(i, "CODIGO_TIPO_IMPOSTO");
    // 1
    if (codigo->IsNull() || codigo->AsString().trimmed().isEmpty()) {
        // An emptied code clears only the description; rates and amounts remain. The table is not
        // put into edit state just for this.
        if (Editando(i)) F(i, "DESCRICAO_TIPO_IMPOSTO")->Clear();
        return;
    }
    // 2
    auto t = Sql(kTipoImposto);
    t->ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsFloat(codigo->AsFloat());
    t->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsFloat(Cabecalho ? N(Cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA") : 0);
    t->Open();
    // Both outcomes below write to the item, so the edit state is needed before the result is
    // examined.
    if (!Editando(i)) i->Edit();
    if (t->IsEmpty()) {
        F(i, "DESCRICAO_TIPO_IMPOSTO")->Clear();
        MessageDlg(QStringLiteral("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        // The unknown code stays in the field and the focus returns to it for correction. Rates
        // and amounts are not touched.
        Foca(edtTipoImposto);
        return;
    }
    // 3
    F(i, "DESCRICAO_TIPO_IMPOSTO")->SetValue(F(t.get(), "DESCRICAO")->Value());
    const Variant receitaBruta =
        Cabecalho ? BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QStringLiteral("PREVIDENCIA_SOBRE_RECEITA_BRU"),
                                    QStringLiteral("CODIGO_FORNECEDOR"), F(Cabecalho, "CODIGO_FORNECEDOR")->Value())
                  : Variant();
    // Only a supplier flag equal to 1 selects the CPRB rate. A missing header, an absent value or
    // any other number falls back to the principal rate. The choice affects PREV_ALIQUOTA alone;
    // the 15, 20 and 25 year rates are the same in both cases.
    const bool cprb = !VarIsNull(receitaBruta) && receitaBruta.isValid() && receitaBruta.toDouble() == 1;
    F(i, "PREV_ALIQUOTA")->SetValue(F(t.get(), cprb ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL")->Value());
    F(i, "PREV_ALIQUOTA_15_ANOS")->SetValue(F(t.get(), "REINF_ALIQUOTA_15_ANOS")->Value());
    F(i, "PREV_ALIQUOTA_20_ANOS")->SetValue(F(t.get(), "REINF_ALIQUOTA_20_ANOS")->Value());
    F(i, "PREV_ALIQUOTA_25_ANOS")->SetValue(F(t.get(), "REINF_ALIQUOTA_25_ANOS")->Value());
    // Fills only the nulls, so amounts already entered are kept when the type changes.
    for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS",
                          "PREV_RETENCAO_ADICIONAL"})
        if (F(i, c)->IsNull()) F(i, c)->SetAsFloat(0);
    // Must follow the copying of the rates, because the calculation reads them from the item and
    // not from this query.
    CalculaRetencaoPrevidencia();
    // 4
    const bool diversas = N(t.get(), "PERMITIR_ALIQUOTAS_DIVERSAS") != 0;
    // The rates can be typed over only when the type permits differing ones; otherwise they are
    // shown in grey as the type defines them.
    for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) Editavel(e, diversas, diversas ? clWindow : clBtnFace);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick(TObject* Sender) {
    // Runs the exit handler only after a choice, to fill in the description; a cancelled search
    // changes nothing.
    if (EscolheNaPesquisa(edtTipoServico, kTiposServico, 2, "CODIGO_TIPO_SERVICO")) edtTipoServicoExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && btnTipoServico->Enabled()) btnTipoServico->Click();
}

// Works like the tax type exit but only looks up the description: the service type brings no
// rates, so no recalculation is needed.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    TField* codigo = F(i, "CODIGO_TIPO_SERVICO");
    if (codigo->IsNull() || codigo->AsString().trimmed().isEmpty()) {
        if (Editando(i)) F(i, "DESCRICAO_TIPO_SERVICO")->Clear();
        return;
    }
    const Variant d = BuscaValorCampo(QStringLiteral("KALDO_FIS.v_reinf_classificacao_servicos"), QStringLiteral("descricao"),
                                      QStringLiteral("codigo"), codigo->AsFloat());
    if (!Editando(i)) i->Edit();
    // A null or invalid value means the code does not exist in the view. The description is
    // cleared so that it cannot belong to a previous code, while the typed code stays for
    // correction.
    if (VarIsNull(d) || !d.isValid()) {
        F(i, "DESCRICAO_TIPO_SERVICO")->Clear();
        MessageDlg(QStringLiteral("Código tipo serviço informado não foi encontrado."), mtWarning, TMsgDlgButtons() << mbOK);
        Foca(edtTipoServico);
        return;
    }
    F(i, "DESCRICAO_TIPO_SERVICO")->SetValue(d);
}

// Sends the item's bases and rates to the database procedure, takes back the principal and
// additional amounts and then redoes the totals. Every change of a base, rate or process amount on
// this tab ends here.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaRetencaoPrevidencia() {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    TStoredProc* sp = strprcdCalculaPrevidencia;
    // Prepared once and reused by later calculations, which only replace the parameter values.
    if (!sp->Prepared()) sp->Prepare();
    // 1
    sp->ParamByName(QStringLiteral("p_prev_base_calculo")).SetAsFloat(N(i, "PREV_BASE_CALCULO"));
    sp->ParamByName(QStringLiteral("p_prev_aliquota")).SetAsFloat(N(i, "PREV_ALIQUOTA"));
    // This parameter and p_valor_adicional go in as 0 and are read back after the call as the two
    // results.
    sp->ParamByName(QStringLiteral("p_valor_principal")).SetAsFloat(0);
    sp->ParamByName(QStringLiteral("p_prev_base_15_anos")).SetAsFloat(N(i, "PREV_BASE_15_ANOS"));
    sp->ParamByName(QStringLiteral("p_prev_aliquota_15_anos")).SetAsFloat(N(i, "PREV_ALIQUOTA_15_ANOS"));
    sp->ParamByName(QStringLiteral("p_prev_base_20_anos")).SetAsFloat(N(i, "PREV_BASE_20_ANOS"));
    sp->ParamByName(QStringLiteral("p_prev_aliquota_20_anos")).SetAsFloat(N(i, "PREV_ALIQUOTA_20_ANOS"));
    sp->ParamByName(QStringLiteral("p_prev_base_25_anos")).SetAsFloat(N(i, "PREV_BASE_25_ANOS"));
    sp->ParamByName(QStringLiteral("p_prev_aliquota_25_anos")).SetAsFloat(N(i, "PREV_ALIQUOTA_25_ANOS"));
    sp->ParamByName(QStringLiteral("p_valor_adicional")).SetAsFloat(0);
    sp->ExecProc();
    // 2
    if (!Editando(i)) return;
    // A ticked release box means the amount was entered by hand, so the calculated one is dropped
    // and the typed one survives. Each box protects only its own amount; the other is still
    // updated.
    if (!chkLiberaRetencaoPrincipal->Checked())
        F(i, "PREV_RETENCAO_PRINCIPAL")->SetAsFloat(sp->ParamByName(QStringLiteral("p_valor_principal")).AsFloat());
    if (!chkLiberaRetencaoAdicional->Checked())
        F(i, "PREV_RETENCAO_ADICIONAL")->SetAsFloat(sp->ParamByName(QStringLiteral("p_valor_adicional")).AsFloat());
    // Comes last because the totals use the amounts just stored, or the released ones that were
    // kept.
    TotalizaRetencaoPrevidencia();
}

// Uses only values already in the item. With 110 calculated, 20 from subcontractors and 30 from
// processes the principal total is 60; with 40 additional and 10 from processes the additional
// total is 30, and the grand total is 90. Subcontractors reduce only the principal part, and a
// result below zero is stored as it is.
void TF_Nota_Entrada_Detalhe_Item_Novo::TotalizaRetencaoPrevidencia() {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    const double principal = N(i, "PREV_RETENCAO_PRINCIPAL") - N(i, "PREV_RETENCAO_SUBCONTRATADO") - N(i, "PREV_VALOR_PROCESSO_PRINCIPAL");
    const double adicional = N(i, "PREV_RETENCAO_ADICIONAL") - N(i, "PREV_VALOR_PROCESSO_ADICIONAL");
    F(i, "PREV_TOTAL_PRINCIPAL")->SetAsFloat(principal);
    F(i, "PREV_TOTAL_ADICIONAL")->SetAsFloat(adicional);
    F(i, "PREV_TOTAL_GERAL")->SetAsFloat(principal + adicional);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrevBaseCalculoExit(TObject*) { CalculaRetencaoPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalAliqExit(TObject*) { CalculaRetencaoPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalRetApuradaExit(TObject*) { TotalizaRetencaoPrevidencia(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::edtAdicionalApuradaExit(TObject*) { TotalizaRetencaoPrevidencia(); }

namespace {
// Derives the look and the lock of an amount from its release box. It writes nothing to the item,
// so tbPrevidenciaShow can call it just to refresh the screen.
void Liberacao(TDBCheckBox* caixa, TDBEdit* valor) {
    const bool liberado = caixa->Checked();
    valor->SetEnabled(liberado);
    valor->SetReadOnly(!liberado);
    valor->SetColor(liberado ? kLiberado : clBtnFace);
    valor->Font()->SetColor(liberado ? clBlack : kCinza);
}
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoPrincipalClick(TObject*) {
    Liberacao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
    // Taking the release back recalculates, so the database amount replaces the typed one. Ticking
    // the box keeps the current amount as the starting point for typing. Without a current record
    // there is nothing to calculate.
    if (!chkLiberaRetencaoPrincipal->Checked() && MainTable && MainTable->Active() && !MainTable->IsEmpty()) CalculaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoAdicionalClick(TObject*) {
    Liberacao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
    // Same rule as for the principal amount; the recalculation covers both, but a principal amount
    // still released keeps its typed value.
    if (!chkLiberaRetencaoAdicional->Checked() && MainTable && MainTable->Active() && !MainTable->IsEmpty()) CalculaRetencaoPrevidencia();
}

// The kind and the field name must match: 0 goes with the principal process amount, 1 with the
// additional one. The dialog's total is written to the field named here.
void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoPrincipalClick(TObject*) {
    AbreProcessosRetencao(0, QStringLiteral("PREV_VALOR_PROCESSO_PRINCIPAL"), Cabecalho ? N(Cabecalho, "CODIGO_EMPRESA") : 0,
                          N(MainTable, "sequencial_item_entrada"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoAdicionalClick(TObject*) {
    AbreProcessosRetencao(1, QStringLiteral("PREV_VALOR_PROCESSO_ADICIONAL"), Cabecalho ? N(Cabecalho, "CODIGO_EMPRESA") : 0,
                          N(MainTable, "sequencial_item_entrada"));
}

// Saves the item, lets the user maintain its processes in a modal dialog and brings their total
// back into the given field, from which the totals are redone.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessosRetencao(int tipo, const QString& campo, double empresa, double item) {
    // 1: the dialog's rows need the item stored (this commits the session's pending work too).
    GravaIntermediaria(true);
    // 2
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_Processos> d(
        new TF_Nota_Entrada_Detalhe_Item_Processos(Application, item, TipoRetencaoProcesso(tipo), empresa));
    // The modal result is not examined: however the dialog closes, its total is taken. The form
    // must therefore stay alive until valorTotalDosProcessos has been read.
    d->ShowModal();
    // 3
    if (!Editando(MainTable)) MainTable->Edit();
    // Replaces the previous process amount instead of adding to it, so opening the dialog again
    // does not count a process twice.
    MainTable->FieldByName(campo)->SetAsFloat(d->valorTotalDosProcessos());
    CalculaRetencaoPrevidencia();
}

// Prepares the display each time the tab is shown: number formats, the rate permission and the
// state of the two released amounts. It changes no value of the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow(TObject*) {
    if (MainTable && MainTable->Active()) {
        // FindField with the cast skips a column that is absent or not numeric, where FieldByName
        // would raise an error.
        for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_SUBCONTRATADO", "PREV_VALOR_PROCESSO_PRINCIPAL",
                              "PREV_TOTAL_PRINCIPAL", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL",
                              "PREV_VALOR_PROCESSO_ADICIONAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"})
            if (auto* f = dynamic_cast<TNumericField*>(MainTable->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00"));
        for (const char* c : {"PREV_ALIQUOTA", "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"})
            if (auto* f = dynamic_cast<TNumericField*>(MainTable->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00 %"));
    }
    // Here the permission is read from the item's own dataset, so showing the tab needs no query
    // on the tax type; edtTipoImpostoExit takes it from the type it has just loaded. With no
    // active table the rates are locked.
    const bool diversas = MainTable && MainTable->Active() && N(MainTable, "PERMITIR_ALIQUOTAS_DIVERSAS") != 0;
    for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) Editavel(e, diversas, diversas ? clWindow : clBtnFace);
    // The boxes may have taken new values from the record without a click, so the two amounts are
    // matched to them again.
    Liberacao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
    Liberacao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
}

} // namespace kaldo
