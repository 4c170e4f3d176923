// The item editor's tax fields: ICMS, ICMS-ST and IPI rates, bases and
// values, the ICMS shown on the supplier's NF-e, the book remarks, and the
// PIS/COFINS credit base and type, bases and rates and the ISS. A changed
// field withdraws the releases of what it feeds and recomputes just that;
// the PIS/COFINS bases of a supplier with the court order leave out the ICMS.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// A null flag reads as 0, so only suppliers explicitly marked count as having the court order.
constexpr const char* kLiminar = R"(SELECT /*PRG #1757*/ COALESCE(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR
  FROM KALDO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)";

// The company's own deduction settings, used by calculaBasePisCofinsExcecao for items that carry
// no exception of their own. Nulls become 0, meaning nothing is deducted.
constexpr const char* kDeducoesEmpresa = R"(SELECT /*PRG #1757*/ COALESCE(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS,
       COALESCE(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS, COALESCE(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       COALESCE(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM KALDO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The classification of the product comes before that of the material. The left joins keep the row
// for a material without a product or classification; the credit is then null, which Valor turns
// into 0. With several products, the one with the lowest SEQUENCIAL_PRODUTO decides.
constexpr const char* kCreditoPresumido = R"(SELECT /*PRG #1757*/ COALESCE(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS) CREDITO
  FROM KALDO_MAT.MATERIAL M
  LEFT JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CP ON CP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CM ON CM.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY P.SEQUENCIAL_PRODUTO LIMIT 1)";

// A row of the company wins over a general one without company, because NULLS LAST puts the
// general rows after it. Among equals the lowest sequence is taken, which keeps the answer stable.
constexpr const char* kAliquotaObservacao = R"(SELECT /*PRG #1757*/ ALIQUOTA FROM KALDO_MAT.OBSERVACAO_IMPOSTO
 WHERE CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO AND SEQUENCIAL_NATUREZA_OPERACAO = :CFOP
   AND (CODIGO_EMPRESA = :CODIGO_EMPRESA OR CODIGO_EMPRESA IS NULL)
 ORDER BY CODIGO_EMPRESA NULLS LAST, SEQUENCIAL_OBSERVACAO_IMPOSTO LIMIT 1)";

// Offers only the credit bases linked to the item's CFOP. The code is the first column, and
// b_base_creditoClick asks the search for column 1.
constexpr const char* kPesquisaBaseCredito = R"(SELECT /*PRG #1757*/ B.CODIGO_CREDITO "Código", B.DESCRICAO "Descrição"
  FROM KALDO_FIS.BASE_CREDITO_PIS_COFINS B
  JOIN KALDO_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO
 WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP
 ORDER BY B.CODIGO_CREDITO)";

// Same layout as the credit base search, over the types linked to the CFOP; the code must stay
// first here too.
constexpr const char* kPesquisaTipoCredito = R"(SELECT /*PRG #1757*/ T.CODIGO_CREDITO "Código", T.DESCRICAO "Descrição"
  FROM KALDO_FIS.TIPO_CREDITO_PIS_COFINS T
  JOIN KALDO_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO
 WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP
 ORDER BY T.CODIGO_CREDITO)";

// A null reads as 0, as does a missing field or dataset. For the enter and exit handlers this
// means that clearing a field that held 0 is not a change and withdraws no release.
double Valor(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Accepts a null dataset, so callers can ask before they have checked MainTable.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// One search form serves all lookups of these tabs, created at the first one.
TF_PesquisaGlobal2* PesquisaImpostos() {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    return F_PesquisaGlobal2;
}

} // namespace

// Creates the remaining tax edits, gives some existing edits their second name and then connects
// the events. That order matters: the event table copies the control pointers, so each must be set
// before the table is built.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaCamposImpostos() {
    auto rotulo = [this](TWinControl* pai, const char* t, int x, int y) { return NovoRotulo(pai, t, x, y); };
    auto edita = [this](TWinControl* pai, const char* n, const char* c, TBounds r) { return NovaEdicao(pai, n, c, r); };
    auto busca = [this](TWinControl* pai, const char* n, int x, int y) { return NovaBusca(pai, n, x, y); };
    // ICMS tab: the NF-e's ICMS beside the relief row, the book remarks on the right.
    rotulo(TabSheet10, "ICMS Destacado Nota", 332, 50);
    Edt_ValorIcmsDestacadoNfe = edita(TabSheet10, "Edt_ValorIcmsDestacadoNfe", "VALOR_ICMS_DESTACADO_NFE", {332, 66, 100, 21});
    // The remarks take three rows, each caption left of its edit.
    auto remark = [&](const char* t, int x, int y, TDBEdit* e) { rotulo(TabSheet10, t, x, y + 4)->SetFocusControl(e); };
    DBEditCSTOBS = edita(TabSheet10, "DBEditCSTOBS", "IMPRIME_OBS_CST_ICMS_NOTA", {492, 76, 30, 21});
    // The caption goes 4 pixels below the top of its edit to line up with the text: an edit at 76
    // gets its caption at 80.
    remark("CST Nota", 440, 76, DBEditCSTOBS);
    b_cst_obsicms = busca(TabSheet10, "b_cst_obsicms", 523, 75);
    DBEditObsAliq = edita(TabSheet10, "DBEditObsAliq", "IMPRIME_OBS_ALIQUOTA_ICMS", {484, 98, 32, 21});
    remark("Alíquota", 440, 98, DBEditObsAliq);
    DBEditObsAliqRed = edita(TabSheet10, "DBEditObsAliqRed", "IMPRIME_OBS_ALIQUOTA_REDUCAO", {614, 98, 36, 21});
    remark("Alíquota Redução", 522, 98, DBEditObsAliqRed);
    DBEditObsBase = edita(TabSheet10, "DBEditObsBase", "IMPRIME_OBS_BASE_CALCULO_ICMS", {508, 120, 46, 21});
    remark("Base Cálculo", 440, 120, DBEditObsBase);
    DBEditObsValor = edita(TabSheet10, "DBEditObsValor", "IMPRIME_OBS_VALOR_ICMS", {590, 120, 60, 21});
    remark("Valor", 560, 120, DBEditObsValor);
    // Starts empty; DBEditCSTOBSExit writes the CST description into it and habilitaObsLivros
    // clears it.
    lblDescCstObsIcms = rotulo(TabSheet10, "", 550, 80);
    lblDescCstObsIcms->SetName(QStringLiteral("lblDescCstObsIcms"));
    // PIS/COFINS tab: credit base and type with their searches.
    rotulo(TabSheet13, "Base de Crédito", 440, 4);
    DBEdit49 = edita(TabSheet13, "DBEdit49", "CODIGO_BASE_CREDITO", {440, 20, 50, 21});
    b_base_credito = busca(TabSheet13, "b_base_credito", 492, 19);
    // This label is only moved next to its search button, not created here.
    // ValidaBaseCreditoPisCofins later gets it to deliver the description.
    DBText14->SetBounds(518, 23, 132, 17);
    rotulo(TabSheet13, "Tipo de Crédito", 440, 50);
    DBEdit50 = edita(TabSheet13, "DBEdit50", "CODIGO_TIPO_CREDITO", {440, 66, 50, 21});
    b_tipo_credito = busca(TabSheet13, "b_tipo_credito", 492, 65);
    DBText15->SetBounds(518, 69, 132, 17);
    rotulo(TabSheet13, "Crédito Presumido %", 440, 96);
    DBEdit55 = edita(TabSheet13, "DBEdit55", "CREDITO_PRESUMIDO_PIS_COFINS", {440, 112, 50, 21});
    // These are second names for edits that already exist, not new controls. An event set through
    // one name therefore replaces the event set through the other.
    DBEdit48 = edtVALOR_IPI_NFE;
    DBEdit53 = edtALIQUOTA_PERCENTUAL_PIS;
    DBEdit54 = edtALIQUOTA_PERCENTUAL_COFINS;
    DBEdit58 = edtBASE_CALCULO_ISS;
    DBEdit59 = edtALIQUOTA_ISS;

    using F = TF_Nota_Entrada_Detalhe_Item_Novo;
    // Enter remembers the value and exit compares with it. The two belong together: an edit with
    // only the exit connected would compare with a value left from an earlier visit.
    struct Par {
        TDBEdit* e;
        void (F::*entra)(TObject*);
        void (F::*sai)(TObject*);
    } pares[] = {{DBEdit4, &F::DBEdit4Enter, &F::DBEdit4Exit},
                 {DBEdit16, &F::DBEdit16Enter, &F::DBEdit16Exit},
                 {DBEdit43, &F::DBEdit43Enter, &F::DBEdit43Exit},
                 {DBEdit44, &F::DBEdit44Enter, &F::DBEdit44Exit},
                 {Edt_ValorIcmsDestacadoNfe, &F::Edt_ValorIcmsDestacadoNfeEnter, &F::Edt_ValorIcmsDestacadoNfeExit},
                 {DBEdit5, &F::DBEdit5Enter, &F::DBEdit5Exit},
                 {DBEdit47, &F::DBEdit47Enter, &F::DBEdit47Exit},
                 {DBEdit15, &F::DBEdit15Enter, &F::DBEdit15Exit},
                 {DBEdit52, &F::DBEdit52Enter, &F::DBEdit52Exit},
                 {Edt_BaseCalculoCofins, &F::Edt_BaseCalculoCofinsEnter, &F::Edt_BaseCalculoCofinsExit},
                 {DBEdit53, &F::DBEdit53Enter, &F::DBEdit53Exit},
                 {DBEdit54, &F::DBEdit54Enter, &F::DBEdit54Exit},
                 {DBEdit58, &F::DBEdit58Enter, &F::DBEdit58Exit},
                 {DBEdit59, &F::DBEdit59Enter, &F::DBEdit59Exit}};
    for (const Par& p : pares) {
        p.e->OnEnter = Method(this, p.entra);
        p.e->OnExit = Method(this, p.sai);
    }
    // OnChange also catches values written by a calculation, which the enter and exit pair of the
    // same edit would miss.
    DBEdit44->OnChange = Method(this, &F::DBEdit44Change);
    dbCheckImprimeObsLivros->OnClick = Method(this, &F::dbCheckImprimeObsLivrosClick);
    b_cst_obsicms->OnClick = Method(this, &F::b_cst_obsicmsClick);
    DBEditCSTOBS->OnExit = Method(this, &F::DBEditCSTOBSExit);
    DBEditCSTOBS->OnKeyDown = Method(this, &F::DBEditCSTOBSKeyDown);
    // Both ICMS-ST edits share one handler, since a change in either can alter VALOR_ICMS_ST and
    // the item's totals.
    edtVALOR_ICMS_ST->OnExit = Method(this, &F::DbEdtValorSAproveitamentoICMSSTExit);
    edtVALOR_ICMS_ST_RETIDO->OnExit = Method(this, &F::DbEdtValorSAproveitamentoICMSSTExit);
    DBLCBFormatoICMSST->OnCloseUp = Method(this, &F::DBLCBFormatoICMSSTCloseUp);
    b_base_credito->OnClick = Method(this, &F::b_base_creditoClick);
    DBEdit49->OnExit = Method(this, &F::DBEdit49Exit);
    DBEdit49->OnKeyDown = Method(this, &F::DBEdit49KeyDown);
    b_tipo_credito->OnClick = Method(this, &F::b_tipo_creditoClick);
    DBEdit50->OnExit = Method(this, &F::DBEdit50Exit);
    DBEdit50->OnKeyDown = Method(this, &F::DBEdit50KeyDown);
    cbIcms->OnClick = Method(this, &F::cbIcmsClick);
    CBICMSST->OnClick = Method(this, &F::CBICMSSTClick);
    cbIpi->OnClick = Method(this, &F::cbIpiClick);
    cbPis->OnClick = Method(this, &F::cbPisClick);
    cbCofins->OnClick = Method(this, &F::cbCofinsClick);
}

// Clears release boxes so that their values are computed again. Clearing a checked box fires its
// click event; an already clear box fires nothing, so the handler is called directly to refresh
// its edit. Call this before RecalculaImpostos, whose flags are read from the boxes at that
// moment.
void TF_Nota_Entrada_Detalhe_Item_Novo::RetiraLiberacoes(std::initializer_list<TDBCheckBox*> caixas) {
    for (TDBCheckBox* c : caixas) {
        if (c->Checked())
            c->SetChecked(false);
        else
            chkLiberadoICMSClick(c);
    }
}

// Runs verifica_situacao with the item's current CSTs and just the listed flags switched on.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaImpostos(std::initializer_list<std::pair<TAtualiza, bool>> flags) {
    TDataSet* i = MainTable;
    auto s = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c))->AsString(); };
    // The braces set each flag to false, so whatever a caller leaves out is not recomputed. An
    // empty list still runs verifica_situacao, with all flags off.
    std::array<bool, kAtualizaCount> a{};
    for (const auto& [q, v] : flags) a[q] = v;
    // A single CST, that of PIS, is passed for PIS and COFINS together.
    verifica_situacao(s("CODIGO_SITUACAO_TRIBUTARIA"), s("SITUACAO_TRIBUTARIA_IPI"), s("SITUACAO_TRIBUTARIA_PIS"), false, a);
}

// ---- ICMS
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Enter(TObject*) { aliq_Old = Valor(MainTable, "ICMS"); }
// Like the other enter handlers, this keeps the value found on entry, with null taken as 0, for
// the matching exit to compare with.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Enter(TObject*) { aliq_red_Old = Valor(MainTable, "REDUCAO_ICMS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Enter(TObject*) { base_Old = Valor(MainTable, "BASE_CALCULO_ICMS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Enter(TObject*) { valor_icms_old = Valor(MainTable, "VALOR_ICMS_NFE"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeEnter(TObject*) {
    Valor_Icms_Destacado_Nfe_Old = Valor(MainTable, "VALOR_ICMS_DESTACADO_NFE");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Enter(TObject*) { aliq_IPI_Old = Valor(MainTable, "IPI"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Enter(TObject*) { base_ipi_old = Valor(MainTable, "BASE_CALCULO_IPI"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(TObject*) { valor_ipi_Old = Valor(MainTable, "VALOR_IPI"); }

// Leaving the ICMS rate recomputes the ICMS value and then decides which ICMS and relief fields
// stay open for the category.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit(TObject* Sender) {
    if (!MainTable || !MainTable->Active()) return;
    Valor_Unitario(Sender);
    aliq_New = Valor(MainTable, "ICMS");
    // Say the value was released and the rate goes from 18 to 12: the release falls, the flag
    // below becomes true and the value is computed. If the rate is still 18, the release stays and
    // the typed value is kept.
    if (aliq_New != aliq_Old) RetiraLiberacoes({chkLiberadoICMS});
    RecalculaImpostos({{atualiza_valor_imposto, !chkLiberadoICMS->Checked()}});
    // With the category query closed or empty, the item counts as having no special regime.
    const double especial = Q_Categoria->Active() && !Q_Categoria->IsEmpty()
                                ? Q_Categoria->FieldByName(QStringLiteral("POSSUI_REGIME_ESPECIAL"))->AsFloat()
                                : 0;
    // An ICMS transfer counts as special as well as the special regime.
    const bool transferencia = Q_Categoria->Active() && !Q_Categoria->IsEmpty() &&
                               Q_Categoria->FieldByName(QStringLiteral("NOTA_TRANSFERENCIA_ICMS"))->AsFloat() == 1;
    // Both conditions are needed: a special category and CST 090. Any other CST keeps the state
    // left by the recomputation above.
    if ((especial == 1 || transferencia) &&
        MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString() == QLatin1String("090")) {
        // While taxes are filled in automatically the rate is not opened here; the base and its
        // release box are opened in either case.
        if (!vImpostoEntradaAutomatico) {
            DBEdit4->SetEnabled(true);
            DBEdit4->SetColor(clWindow);
        }
        DBEdit43->SetEnabled(true);
        DBEdit43->SetColor(clWindow);
        chkLiberadaBaseICMS->SetEnabled(true);
    }
    // Gets only the special regime flag. An ICMS transfer opens the base above but is not passed
    // on for the relief fields.
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao, especial);
}

// The reduction acts on the base as well as on the value, so both flags are passed. Only the
// value's release is withdrawn; a released base keeps what was typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    aliq_red_New = Valor(MainTable, "REDUCAO_ICMS");
    const bool mudou = aliq_red_New != aliq_red_Old;
    if (mudou) RetiraLiberacoes({chkLiberadoICMS});
    RecalculaImpostos({{atualiza_valor_imposto, !chkLiberadoICMS->Checked()}, {atualiza_base, !chkLiberadaBaseICMS->Checked()}});
    // Skipped when the reduction is the same, so merely passing through the edit leaves the relief
    // as it was.
    if (mudou) CalculaDesoneracaoICMS();
}

// The ICMS base also feeds PIS and COFINS, so a change withdraws their releases together with that
// of the ICMS value.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    base_New = Valor(MainTable, "BASE_CALCULO_ICMS");
    const bool mudou = base_New != base_Old;
    if (mudou) RetiraLiberacoes({chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS});
    // The PIS/COFINS flags follow the change itself rather than the boxes, as their releases were
    // just withdrawn. With an unchanged base they stay off, so released PIS or COFINS values
    // survive a pass through the edit.
    RecalculaImpostos({{atualiza_valor_imposto, !chkLiberadoICMS->Checked()},
                       {atualiza_base_pis_cofins, mudou},
                       {atualiza_valor_pis, mudou},
                       {atualiza_valor_cofins, mudou}});
    // The DIFAL calculation is left out while the item is only being browsed.
    if (Editando(MainTable)) CalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    valor_icms_new = Valor(MainTable, "VALOR_ICMS_NFE");
    // Only a value that differs from the one found on entry is passed on again.
    if (valor_icms_new != valor_icms_old) atualizaIcmsDestacadoNfe();
}

// Typed or computed, the ICMS value reaches the value shown on the NF-e.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(TObject*) { atualizaIcmsDestacadoNfe(); }

// Carries the ICMS value to the one shown on the NF-e and brings PIS and COFINS up to date. It is
// reached from typing, from leaving the edit and from calculated changes, so it has to cope with
// being called from inside its own work.
void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaIcmsDestacadoNfe() {
    TDataSet* i = MainTable;
    // The recomputation below can write the ICMS value, whose OnChange leads back here; the flag
    // ends that second call at once.
    if (!Editando(i) || atualizandoIcmsDestacado) return;
    // The destructor resets the flag on each way out, exceptions and early returns included.
    // Without it, one Abort during the recomputation would leave the method switched off for good.
    struct Guarda {
        bool& b;
        explicit Guarda(bool& x) : b(x) { b = true; }
        ~Guarda() { b = false; }
    } guarda(atualizandoIcmsDestacado);
    // Only taxation type 1 copies the value. For types where configuraIcmsDestacadoNfe opens the
    // edit, the user's own amount must not be overwritten.
    if (V_CodigoTipoTributacao == 1) {
        TField* destacado = i->FieldByName(QStringLiteral("VALOR_ICMS_DESTACADO_NFE"));
        // The two fields are compared as text below, which tells a null from a 0; compared as
        // numbers, the two could pass for equal and the copy would be skipped.
        TField* icms = i->FieldByName(QStringLiteral("VALOR_ICMS_NFE"));
        // Written only on a difference: the recomputation below changes the ICMS value no more.
        if (destacado->AsString() != icms->AsString()) destacado->SetValue(icms->Value());
    }
    // A value computed by verifica_situacao: the PIS/COFINS follow once that run
    // is over, where the copied value moves their bases (court order, below).
    if (nivelVerificaSituacao > 0) {
        // Leaves a mark instead of starting a run within a run. Only type 1 needs it, because only
        // there was the shown value changed above.
        if (V_CodigoTipoTributacao == 1) pisCofinsPendente = true;
        return;
    }
    // Released PIS and COFINS values are kept. The bases are recomputed only under the court
    // order, the case in which the ICMS shown on the note is taken out of them.
    RecalculaImpostos({{atualiza_valor_cofins, !chkLiberadoCOFINS->Checked()},
                       {atualiza_valor_pis, !chkLiberadoPIS->Checked()},
                       {atualiza_base_pis_cofins, possuiLiminarExcluirIcmsBasePis() == 1}});
}

// A typed amount works like a copied one, except that the base flag is always on here and no
// release is withdrawn.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeExit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    Valor_Icms_Destacado_Nfe_New = Valor(MainTable, "VALOR_ICMS_DESTACADO_NFE");
    if (Valor_Icms_Destacado_Nfe_New == Valor_Icms_Destacado_Nfe_Old) return;
    RecalculaImpostos({{atualiza_valor_cofins, !chkLiberadoCOFINS->Checked()},
                       {atualiza_valor_pis, !chkLiberadoPIS->Checked()},
                       {atualiza_base_pis_cofins, true}});
}

// Opens the NF-e ICMS for typing only where it is not copied from the ICMS value. Type 1 and
// negative types lock it; types 0 or 2, for instance, open it, unless the note's status locks it
// first.
void TF_Nota_Entrada_Detalhe_Item_Novo::configuraIcmsDestacadoNfe(int tipoTributacao) {
    // Without a header the status is empty and the taxation type alone decides.
    const QString situacao = Cabecalho ? Cabecalho->FieldByName(QStringLiteral("SITUACAO"))->AsString() : QString();
    bool habilita;
    // Only the first letter of the status counts. The emptiness test has to come first, because
    // at(0) needs at least one character.
    if (!situacao.isEmpty() && QStringLiteral("CFOR").contains(situacao.at(0)))
        habilita = false;
    else
        habilita = tipoTributacao >= 0 && tipoTributacao != 1;
    TDBEdit* e = Edt_ValorIcmsDestacadoNfe;
    e->SetEnabled(habilita);
    e->SetReadOnly(!habilita);
    e->SetColor(habilita ? clWindow : clMenu);
    e->Font()->SetColor(habilita ? clBlack : clWindowText);
}

// ---- book remarks
void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject*) {
    // Clicks raised while the form is not showing are ignored, so loading an item cannot wipe its
    // stored remarks.
    if (!Showing()) return;
    habilitaObsLivros(dbCheckImprimeObsLivros->Checked());
}

// Opening only enables the controls. Closing also erases the remark data, so checking the box
// again starts from zero values rather than from the old ones.
void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaObsLivros(bool habilita) {
    for (TDBEdit* e : {DBEditCSTOBS, DBEditObsAliq, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor}) {
        e->SetEnabled(habilita);
        e->SetColor(habilita ? clWindow : clMenu);
    }
    b_cst_obsicms->SetEnabled(habilita);
    if (habilita) return;
    lblDescCstObsIcms->SetCaption(QString());
    TDataSet* i = MainTable;
    // Outside edit state just the controls change and the stored remarks stay.
    if (!Editando(i)) return;
    // The list includes IMPRIME_OBS_LIVROS, the switch itself, so a call with false also turns the
    // remark off in the item and not merely on screen.
    for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                          "IMPRIME_OBS_LIVROS"})
        i->FieldByName(QString::fromLatin1(c))->SetAsInteger(0);
    // The CST is a code, not an amount, so it goes to null instead of 0.
    i->FieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA"))->Clear();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject* Sender) {
    Foca(DBEditCSTOBS);
    // The description comes first in this search and the code second, hence result column 2, where
    // the credit searches use 1.
    const Variant v = PesquisaImpostos()->Open(QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\""
                                                              " FROM KALDO_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO"),
                                               2, 1, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA"))->SetValue(v);
    // Called by hand so that a CST picked from the list gets its description just as a typed one
    // does.
    DBEditCSTOBSExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject*) {
    if (DBEditCSTOBS->Text().isEmpty()) {
        lblDescCstObsIcms->SetCaption(QString());
        Abort();
    }
    // An unknown code is not refused here: the lookup gives null and the caption is simply
    // emptied.
    const Variant d = BuscaValorCampo(QStringLiteral("KALDO_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), Variant(DBEditCSTOBS->Text()));
    // The description field is optional in the item's query, so it is looked up with FindField and
    // written only when present and in edit state.
    if (Editando(MainTable))
        if (TField* f = MainTable->FindField(QStringLiteral("DESC_CST_OBS_ICMS"))) f->SetValue(d);
    lblDescCstObsIcms->SetCaption(VarIsNull(d) ? QString() : d.toString());
}

// Key 114 opens the CST search, but not while habilitaObsLivros has the button disabled.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_cst_obsicms->Enabled()) b_cst_obsicms->Click();
}

// ---- ICMS-ST
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject* Sender) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    const double formato = Valor(i, "FORMATO_ICMS_ST_RETIDO");
    // In formats 1 and 2 the ICMS-ST value is a copy of the retained one. In these formats an
    // amount typed into the ICMS-ST edit is therefore replaced on leaving it; in the others it
    // stays.
    if (formato == 1 || formato == 2) {
        if (!Editando(i)) i->Edit();
        i->FieldByName(QStringLiteral("VALOR_ICMS_ST"))->SetValue(i->FieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO"))->Value());
    }
    // Total and unit value are refreshed for each format, with the ICMS-ST value already settled
    // above.
    Valor_Total(Sender);
    Valor_Unitario(Sender);
}

// A new format needs the item checked again but sets no recompute flag. The exit handler then
// applies the format's copy rule and refreshes the totals.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject* Sender) {
    if (!MainTable || !MainTable->Active()) return;
    RecalculaImpostos({});
    DbEdtValorSAproveitamentoICMSSTExit(Sender);
}

// ---- IPI
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit(TObject* Sender) {
    // Without an open item there is nothing to compare or recompute; each exit handler that
    // recomputes begins with such a check.
    if (!MainTable || !MainTable->Active()) return;
    aliq_IPI_New = Valor(MainTable, "IPI");
    // A new rate makes a released IPI value obsolete, so the release falls before the flag below
    // is read.
    if (aliq_IPI_New != aliq_IPI_Old) RetiraLiberacoes({chkLiberadoIPI});
    RecalculaImpostos({{atualiza_valor_ipi, !chkLiberadoIPI->Checked()}});
    // Comes last, so the unit value is worked out on the item as the recomputation left it.
    Valor_Unitario(Sender);
}

// Works like the IPI rate, with the base as the trigger; the unit value is not refreshed from
// here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    base_ipi_New = Valor(MainTable, "BASE_CALCULO_IPI");
    if (base_ipi_New != base_ipi_old) RetiraLiberacoes({chkLiberadoIPI});
    RecalculaImpostos({{atualiza_valor_ipi, !chkLiberadoIPI->Checked()}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit(TObject* Sender) {
    // Stops at once when the IPI value is not open for typing, so passing through it recomputes
    // nothing.
    if (!EditavelValor(DBEdit15)) return;
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    valor_ipi_New = Valor(MainTable, "VALOR_IPI");
    const bool mudou = valor_ipi_New != valor_ipi_Old;
    // The IPI value can be part of the ICMS base, so a change withdraws the releases of the ICMS
    // base and value as well. With no change, released amounts keep their typed values through the
    // flags below.
    if (mudou) RetiraLiberacoes({chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI});
    RecalculaImpostos({{atualiza_base, !chkLiberadaBaseICMS->Checked()},
                       {atualiza_valor_imposto, !chkLiberadoICMS->Checked()},
                       {atualiza_base_ipi, mudou},
                       {atualiza_valor_ipi, !chkLiberadoIPI->Checked()}});
}

// ---- PIS/COFINS credit base and type
void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TObject* Sender) {
    Foca(DBEdit49);
    // An item without a CFOP searches with 0, which normally gives an empty list.
    const double cfop = Valor(MainTable, "CODIGO_NATUREZA_OPERACAO");
    Variant v;
    {
        // The binder fills in :CFOP and exists only within this block. It has to be alive while
        // Open runs, and ending it right after keeps this parameter away from the next search.
        TBindsPesquisa2 binds([cfop](TQuery& q) { q.ParamByName(QStringLiteral("CFOP")).SetAsFloat(cfop); });
        v = PesquisaImpostos()->Open(QString::fromUtf8(kPesquisaBaseCredito), 1, 2, 1, pgWordSearch);
    }
    if (VarIsNull(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BASE_CREDITO"))->SetValue(v);
    // The picked code goes through the same check as a typed one, which also fills in its
    // description.
    DBEdit49Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    // An empty credit base is accepted here: its description is cleared and no check is made.
    if (DBEdit49->Text().isEmpty()) {
        if (!Editando(i)) i->Edit();
        i->FieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO"))->Clear();
        return;
    }
    // Edit state must come before the check, because the check writes the description into the
    // field behind DBText14.
    if (!Editando(i)) i->Edit();
    if (!ValidaBaseCreditoPisCofins(DBText14, Valor(i, "CODIGO_NATUREZA_OPERACAO"), Valor(i, "CODIGO_BASE_CREDITO"))) {
        // Focus goes back first, since Abort raises and nothing after it would run.
        Foca(DBEdit49);
        Abort();
    }
}

// Key 114 opens the credit base search while its button is enabled.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_base_credito->Enabled()) b_base_credito->Click();
}

// Twin of the credit base search, with its own query, field and check; a change to the flow of one
// normally belongs in the other.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TObject* Sender) {
    Foca(DBEdit50);
    const double cfop = Valor(MainTable, "CODIGO_NATUREZA_OPERACAO");
    Variant v;
    {
        // Scoped as in the credit base search, so that :CFOP is bound for this Open alone.
        TBindsPesquisa2 binds([cfop](TQuery& q) { q.ParamByName(QStringLiteral("CFOP")).SetAsFloat(cfop); });
        v = PesquisaImpostos()->Open(QString::fromUtf8(kPesquisaTipoCredito), 1, 2, 1, pgWordSearch);
    }
    if (VarIsNull(v)) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_CREDITO"))->SetValue(v);
    DBEdit50Exit(Sender);
}

// Follows the credit base rules: empty clears the description and passes, while a type not allowed
// for the CFOP returns the focus and aborts.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    if (DBEdit50->Text().isEmpty()) {
        if (!Editando(i)) i->Edit();
        i->FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO"))->Clear();
        return;
    }
    if (!Editando(i)) i->Edit();
    if (!ValidaTipoCreditoPisCofins(DBText15, Valor(i, "CODIGO_NATUREZA_OPERACAO"), Valor(i, "CODIGO_TIPO_CREDITO"))) {
        Foca(DBEdit50);
        Abort();
    }
}

// Key 114 opens the credit type search while its button is enabled.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_tipo_credito->Enabled()) b_tipo_credito->Click();
}

// ---- PIS/COFINS bases and rates, ISS
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit52Enter(TObject*) { base_pis_cofins_old = Valor(MainTable, "BASE_CALCULO_PIS"); }
// PIS and COFINS have separate bases, so each edit remembers its own.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_BaseCalculoCofinsEnter(TObject*) {
    Base_Calculo_Cofins_old = Valor(MainTable, "BASE_CALCULO_COFINS");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Enter(TObject*) { aliq_pis_old = Valor(MainTable, "ALIQUOTA_PERCENTUAL_PIS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Enter(TObject*) { aliq_cofins_old = Valor(MainTable, "ALIQUOTA_PERCENTUAL_COFINS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit58Enter(TObject*) { base_iss_old = Valor(MainTable, "BASE_CALCULO_ISS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit59Enter(TObject*) { aliq_iss_old = Valor(MainTable, "ALIQUOTA_ISS"); }

// This edit holds the PIS base, yet a change withdraws the releases of both PIS and COFINS.
// Edt_BaseCalculoCofinsExit withdraws only that of COFINS.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit52Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    base_pis_cofins_new = Valor(MainTable, "BASE_CALCULO_PIS");
    if (base_pis_cofins_new != base_pis_cofins_old) RetiraLiberacoes({chkLiberadoPIS, chkLiberadoCOFINS});
    // No base flag is passed; otherwise the base just typed could be computed over.
    RecalculaImpostos({{atualiza_valor_cofins, !chkLiberadoCOFINS->Checked()}, {atualiza_valor_pis, !chkLiberadoPIS->Checked()}});
}

// The PIS release survives a new COFINS base. Both values are still offered for recomputation,
// each unless released.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_BaseCalculoCofinsExit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    Base_Calculo_Cofins_new = Valor(MainTable, "BASE_CALCULO_COFINS");
    if (Base_Calculo_Cofins_new != Base_Calculo_Cofins_old) RetiraLiberacoes({chkLiberadoCOFINS});
    RecalculaImpostos({{atualiza_valor_cofins, !chkLiberadoCOFINS->Checked()}, {atualiza_valor_pis, !chkLiberadoPIS->Checked()}});
}

// Rate and value belong to PIS alone, so COFINS is neither released nor recomputed here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Exit(TObject* Sender) {
    if (!MainTable || !MainTable->Active()) return;
    aliq_pis_new = Valor(MainTable, "ALIQUOTA_PERCENTUAL_PIS");
    if (aliq_pis_new != aliq_pis_old) RetiraLiberacoes({chkLiberadoPIS});
    RecalculaImpostos({{atualiza_valor_pis, !chkLiberadoPIS->Checked()}});
    Valor_Unitario(Sender);
}

// Mirror of the PIS rate handler for COFINS.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Exit(TObject* Sender) {
    if (!MainTable || !MainTable->Active()) return;
    aliq_cofins_new = Valor(MainTable, "ALIQUOTA_PERCENTUAL_COFINS");
    if (aliq_cofins_new != aliq_cofins_old) RetiraLiberacoes({chkLiberadoCOFINS});
    RecalculaImpostos({{atualiza_valor_cofins, !chkLiberadoCOFINS->Checked()}});
    Valor_Unitario(Sender);
}

// A new ISS base withdraws the ISS release, after which the value is computed again; an unchanged
// base keeps a released value.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit58Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    base_iss_new = Valor(MainTable, "BASE_CALCULO_ISS");
    if (base_iss_new != base_iss_old) RetiraLiberacoes({chkLiberadoISS});
    RecalculaImpostos({{atualiza_valor_iss, !chkLiberadoISS->Checked()}});
}

// Same rule as for the ISS base, triggered by the rate.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit59Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    aliq_iss_new = Valor(MainTable, "ALIQUOTA_ISS");
    if (aliq_iss_new != aliq_iss_old) RetiraLiberacoes({chkLiberadoISS});
    RecalculaImpostos({{atualiza_valor_iss, !chkLiberadoISS->Checked()}});
}

// ---- the court order and the stock-credit rate
int TF_Nota_Entrada_Detalhe_Item_Novo::possuiLiminarExcluirIcmsBasePis() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kLiminar));
    // The supplier comes from the note header, so all items of a note get the same answer.
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(Valor(Cabecalho, "CODIGO_FORNECEDOR"));
    q.Open();
    // Callers test for exactly 1. An unknown supplier answers 0, the same as one without the
    // order.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("LIMINAR"))->AsInteger();
}

// Computes the PIS and COFINS bases without ICMS and FECP for suppliers with the court order; for
// others the bases are left alone. The item must be in edit or insert state, as both bases are
// written to it.
void TF_Nota_Entrada_Detalhe_Item_Novo::calculaBasePisCofinsExcecao(double valorMercadoria, double despesas, double desconto,
                                                                      double frete) {
    if (possuiLiminarExcluirIcmsBasePis() != 1) return;
    TDataSet* i = MainTable;
    double icmsPis, icmsCofins, fecpPis, fecpCofins;
    // The item's exception replaces the company's settings as a whole. A flag the item leaves
    // empty counts as 0 and does not fall back to the company's.
    if (Valor(i, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1) {
        icmsPis = Valor(i, "DEDUZ_ICMS_BASE_PIS");
        icmsCofins = Valor(i, "DEDUZ_ICMS_BASE_COFINS");
        fecpPis = Valor(i, "DEDUZ_FECP_BASE_PIS");
        fecpCofins = Valor(i, "DEDUZ_FECP_BASE_COFINS");
    } else {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kDeducoesEmpresa));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Valor(Cabecalho, "CODIGO_EMPRESA"));
        q.Open();
        // If the company is not found, Valor gives 0 for the four flags and the full amount
        // becomes the base.
        icmsPis = Valor(&q, "DEDUZ_ICMS_PIS");
        icmsCofins = Valor(&q, "DEDUZ_ICMS_COFINS");
        fecpPis = Valor(&q, "DEDUZ_FECP_BASE_PIS");
        fecpCofins = Valor(&q, "DEDUZ_FECP_BASE_COFINS");
    }
    // With goods 1000, expenses 50, discount 30 and freight 80 this gives 1100. With ICMS 198 and
    // FECP 22 both deducted the base is 880; with only the ICMS deducted it is 902.
    const double s = valorMercadoria + despesas - desconto + frete;
    // The ICMS taken out is the one shown on the NF-e, not the calculated value, so
    // atualizaIcmsDestacadoNfe must have copied it before this runs.
    const double icms = Valor(i, "VALOR_ICMS_DESTACADO_NFE"), fecp = Valor(i, "DIFAL_VALOR_COMBATE_POBREZA");
    const double pis = s - (icmsPis == 1 ? icms : 0) - (fecpPis == 1 ? fecp : 0);
    const double cofins = s - (icmsCofins == 1 ? icms : 0) - (fecpCofins == 1 ? fecp : 0);
    // A base never goes below zero: an amount of 100 with 120 of ICMS is stored as 0, not as -20.
    i->FieldByName(QStringLiteral("BASE_CALCULO_PIS"))->SetAsFloat(pis < 0 ? 0 : pis);
    i->FieldByName(QStringLiteral("BASE_CALCULO_COFINS"))->SetAsFloat(cofins < 0 ? 0 : cofins);
}

// Gives the rate in percent. No matching row, an empty rate and a failed query all come back as 0,
// so a caller cannot tell them apart.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaObservacaoImposto(int imposto, double cfop, double empresa) {
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kAliquotaObservacao));
        q.ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(imposto);
        q.ParamByName(QStringLiteral("CFOP")).SetAsFloat(cfop);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        q.Open();
        return Valor(&q, "ALIQUOTA");
    } catch (const Exception&) {
        return 0;
    }
}

// Gives the rate as a fraction ready to multiply with, reduced by the presumed credit where the
// fiscal classification has one. Imposto only selects the rate; the presumed credit is the same
// for PIS and COFINS.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(TDataSet* QueryItem, int Imposto) {
    double credito = 0;
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kCreditoPresumido));
        q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(Valor(QueryItem, "CODIGO_MATERIAL"));
        q.Open();
        // Turned from percent into a fraction: a credit of 60 becomes 0.6.
        credito = Valor(&q, "CREDITO") / 100;
    } catch (const Exception&) {
        // A failed lookup counts as no presumed credit, so the full rate applies instead of an
        // error reaching the user.
        credito = 0;
    }
    const double aliquota =
        BuscaAliquotaObservacaoImposto(Imposto, Valor(QueryItem, "CODIGO_NATUREZA_OPERACAO"), Valor(QueryItem, "CODIGO_EMPRESA"));
    // With a rate of 7.6 and a presumed credit of 60, the result is 0.6 * 7.6 / 100 = 0.0456.
    // Without a credit it is 0.076. A credit of 0 therefore means the full rate, not a zero rate.
    return credito > 0 ? credito * aliquota / 100 : aliquota / 100;
}

} // namespace kaldo
