// The set-up of the bank page for the row's form of posting, and the
// selectors that choose it: each selector writes the code of the chosen entry
// and its defaults, then the page shows the sub-page, panels and captions of
// that bank and code, and the favoured party is filled from the title.
//
// A code belongs to a group of codes only when it is one of them: an empty
// code belongs to none.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/U_KALDO_Consultas.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/cxEditors.h"

namespace kaldo {

using namespace vcl;

namespace {

// The comparison is on the whole text, leading zero included: "01" is found in {"01", "02"}, while
// "1" or "01 " is not. Callers therefore pass the code just as the row stores it.
bool Em(const QString& codigo, std::initializer_list<const char*> grupo) {
    for (const char* c : grupo)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// The null and active tests come before State, so a missing or closed dataset simply answers
// false. Poe, Limpa and CopiaDescricao rest on this test, which turns their writes into no-ops on
// a row that is only being viewed.
bool Editando(TDataSet* ds) { return ds && ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Narrower than Editando: it guards defaults meant for a new row, so that reopening an existing
// row for editing does not overwrite what was stored.
bool Inserindo(TDataSet* ds) { return ds && ds->Active() && ds->State() == dsInsert; }

// The dataset is dereferenced without a test, so callers must know it is not null; Editando and
// Inserindo give that guarantee when they answer true.
TField* Campo(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

// Null and empty text count alike, because Limpa leaves a null while Poe with an empty string
// writes text. A "0" counts as filled.
bool Vazio(TDataSet* ds, const char* nome) { return Campo(ds, nome)->IsNull() || Campo(ds, nome)->AsString().isEmpty(); }

// `aba` active with its tab shown; the other tabs of the list hidden.
void Ativa(TPageControl* pc, TTabSheet* aba, std::initializer_list<TTabSheet*> abas) {
    // Everything in the list is hidden except `aba`. A tab missing from the list keeps its
    // visibility, so each page must list the tabs that exclude one another.
    for (TTabSheet* t : abas) t->SetTabVisible(t == aba);
    // Repeats the show for the case where `aba` is not in the list, so the page made active below
    // has its tab visible.
    aba->SetTabVisible(true);
    pc->SetActivePage(aba);
}

// The code of the selector's entry, found by its text; `achou` false when
// the text is no entry of the list.
QString CodigoDe(const modalidade::TListaCodigos& lista, const QString& texto, bool* achou = nullptr) {
    // The match is exact, accents included, after decoding the table as UTF-8, and the first equal
    // text wins. An entry may carry an empty code: `achou` is then true with an empty result,
    // which is how a caller tells it from a text that is not listed.
    for (const auto& i : lista)
        if (QString::fromUtf8(i.texto) == texto) {
            if (achou) *achou = true;
            return QString::fromUtf8(i.codigo);
        }
    if (achou) *achou = false;
    return QString();
}

// One row of a tax sub-page table: which panels show, the period caption.
struct LinhaTributo {
    // Codes that share one row of settings. The list does not own its strings, and the tables are
    // temporaries built in the call, so a row must not be kept after AplicaTributo returns.
    std::initializer_list<const char*> codigos;
    // The flags are filled by position in the tables. `ieDivida` drives three panels (state
    // registration, active debt, fee) and `codigoReferencia` drives two (payment code, reference
    // number); the others drive one each.
    bool exercicio, parcela, receita, outras, ieDivida, codigoReferencia;
    const char* legenda;   // null: unchanged
};

// Applies the first row that holds the code and stops. A code in no row changes nothing, so the
// panels keep the state left by the previous set-up. Example: with "23", the row {"22", "23",
// "24"} is used and the rows before it are skipped.
void AplicaTributo(TPaineisTributo& t, const QString& m, std::initializer_list<LinhaTributo> tabela) {
    for (const LinhaTributo& l : tabela) {
        if (!Em(m, l.codigos)) continue;
        // This panel can be null on purpose: ConfiguraReal takes the pointer away during the call
        // so that the table does not touch a panel it has already set.
        if (t.pnlDataExercicio) t.pnlDataExercicio->SetVisible(l.exercicio);
        t.pnlParcelaTributo->SetVisible(l.parcela);
        t.pnlReceitaTributo->SetVisible(l.receita);
        t.pnlValorOutrasEntidades->SetVisible(l.outras);
        t.pnlIeTributo->SetVisible(l.ieDivida);
        t.pnlDividaAtivaTributo->SetVisible(l.ieDivida);
        // The fee, payment code and reference panels are optional; a null pointer means there is
        // nothing to switch.
        if (t.pnlHonorario) t.pnlHonorario->SetVisible(l.ieDivida);
        if (t.pnlCodigoPagamento) t.pnlCodigoPagamento->SetVisible(l.codigoReferencia);
        if (t.pnlNumReferencia) t.pnlNumReferencia->SetVisible(l.codigoReferencia);
        if (l.legenda) t.lblExercicio->SetCaption(QString::fromUtf8(l.legenda));
        return;
    }
}

// Hides the service type panel too, so a caller that wants to keep it must save its visibility
// first, as ConfiguraBB does. The FGTS panel is not in the list and is left to the caller.
void EscondeTributo(TPaineisTributo& t) {
    for (TPanel* p : {t.pnlDataExercicio, t.pnlParcelaTributo, t.pnlReceitaTributo, t.pnlValorOutrasEntidades, t.pnlIeTributo,
                      t.pnlDividaAtivaTributo, t.pnlTipoServicoTributo, t.pnlHonorario, t.pnlCodigoPagamento, t.pnlNumReferencia})
        if (p) p->SetVisible(false);
}

// Null entries are skipped, so a list can name controls that may be absent.
void Habilita(std::initializer_list<TControl*> controles, bool sim) {
    for (TControl* c : controles)
        if (c) c->SetEnabled(sim);
}

} // namespace

// ------------------------------------------------------------ row writes

void TF_Titulo_Pagar_Detalhe_Modalidade::Poe(const char* campo, const QString& valor) {
    // Outside edit or insert the value is dropped in silence. That lets the set-up run while a row
    // is merely displayed: the panels change and the data does not.
    if (Editando(MainTable)) Campo(MainTable, campo)->SetAsString(valor);
}

// Sets the fields to null, unlike Poe with an empty string. The state is tested once for the whole
// list, so either all the fields are cleared or none is.
void TF_Titulo_Pagar_Detalhe_Modalidade::Limpa(std::initializer_list<const char*> campos) {
    if (!Editando(MainTable)) return;
    for (const char* c : campos) Campo(MainTable, c)->Clear();
}

// The INSS parameter is held in two fields that have to go together; clearing one alone would
// leave a half reference.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaINSS() { Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}); }

// Proposes the supplier's PIX key for the row. It needs both an editable row and a title, since
// the supplier's code comes from the title.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixDoFornecedor() {
    if (!Editando(MainTable) || !Titulo()) return;
    const Variant fornecedor = Campo(Titulo(), "CODIGO_FORNECEDOR")->Value();
    // One look-up in the supplier table for each column asked for, so nothing is queried when the
    // row already has a key.
    const auto doFornecedor = [&](const char* coluna) {
        return VarToStr(BuscaValorCampo(QStringLiteral("KALDO_MAT.FORNECEDOR"), QString::fromLatin1(coluna),
                                        QStringLiteral("CODIGO_FORNECEDOR"), fornecedor));
    };
    // A key already in the row wins and its type is left alone. When the key is taken from the
    // supplier, the type is taken with it only if still empty, so a type chosen beforehand
    // survives.
    if (Vazio(MainTable, "CHAVE_PIX")) {
        Poe("CHAVE_PIX", doFornecedor("CHAVE_PIX"));
        if (Vazio(MainTable, "TIPO_CHAVE")) Poe("TIPO_CHAVE", doFornecedor("TIPO_CHAVE"));
    }
}

// ------------------------------------------------------------ the set-up

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeBanco() {
    // The PIX tab and the observation panel start hidden, even with the table closed, so that
    // neither lingers from the previous choice. ConfiguraCnab240 shows the tab again for the PIX
    // codes, and ConfiguraSantander shows the panel for its transfers.
    TabPix->SetTabVisible(false);
    pnlObservacao->SetVisible(false);
    if (!MainTable || !MainTable->Active()) return;
    // The bank number picks the set-up. A bank without a case here, such as 399, gets no page
    // set-up and goes straight to the favoured party; its selector, DBComboBox2Change, arranges
    // the page itself.
    switch (BancoModalidade()) {
    case 1: ConfiguraBB(); break;
    case 33: ConfiguraSantander(); break;
    case 341: ConfiguraItau(); break;
    case 356: ConfiguraReal(); break;
    case 409: ConfiguraUnibanco(); break;
    case 237:
        // Bank 237 has two pages with different codes and controls. The layout text must be
        // exactly "CNAB 240"; anything else, empty included, takes the Pagfor page.
        if (leiaute_pagfor == QLatin1String("CNAB 240")) ConfiguraCnab240();
        else ConfiguraPagfor();
        break;
    case 41:
        ConfiguraPaginaBanrisul();
        LimpaCamposBanrisul();
        break;
    case 422:
        ConfiguraPaginaSafra();
        LimpaCamposSafra();
        break;
    case 637:
        ConfiguraPaginaSofisa();
        LimpaCamposSofisa();
        break;
    case 745: ConfiguraCitibank(); break;
    case 756:
        ConfiguraPaginaSicoob();
        LimpaCamposSicoob();
        break;
    default: break;
    }
    // Has to come last: AplicaFavorecido decides what to fill and what to empty by looking at
    // which panels are visible, and the calls above have just settled that.
    AplicaFavorecido();
}

// Works in two passes. The first picks the sub-page and the favoured party's panels for the group
// of the code; the second sets controls by testing the code directly. A code in no group keeps the
// sub-page that was showing, yet still goes through the second pass.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraBB() {
    const QString m = Modalidade();
    // Only the value 1 means an FGTS payment; it changes what code "11" shows and whether its
    // purpose is written.
    const bool fgts = Campo(MainTable, "PAGAMENTO_FGTS")->AsInteger() == 1;
    // Deduced as an initializer_list of tab pointers, whose backing array lives as long as this
    // variable, so it can be handed to Ativa in each branch.
    const auto abas = {TabCreditoCCBB, TabDupBancariaBB, TabTributoBB};
    if (Em(m, {"01", "02", "03", "04", "05", "10"})) {
        Ativa(pgFormaLancBB, TabCreditoCCBB, abas);
        pnlFavorecidoBB->SetVisible(true);
        pnlDadosFavorecidoBB->SetVisible(true);
    } else if (m == QLatin1String("11")) {
        Ativa(pgFormaLancBB, TabDupBancariaBB, abas);
        // An FGTS payment needs the tax tab beside the bill tab. It must follow Ativa, which has
        // just hidden it; the bill tab stays the active one.
        if (fgts) TabTributoBB->SetTabVisible(true);
        pnlFavorecidoBB->SetVisible(true);
        pnlDadosFavorecidoBB->SetVisible(false);
    } else if (Em(m, {"30", "31"})) {
        Ativa(pgFormaLancBB, TabDupBancariaBB, abas);
        pnlFavorecidoBB->SetVisible(true);
        pnlDadosFavorecidoBB->SetVisible(true);
    } else if (Em(m, {"16", "17", "18", "21", "22", "23", "24"})) {
        Ativa(pgFormaLancBB, TabTributoBB, abas);
        pnlFavorecidoBB->SetVisible(false);
        pnlDadosFavorecidoBB->SetVisible(false);
    }
    // Every code.
    dbeCodBancoForn->SetEnabled(m != QLatin1String("10"));
    // Codes "02" and "10" pay without a supplier account, so branch and account are closed for
    // typing. The test is negated: "01" gives true and enables them.
    Habilita({dbAgFornBB, dbDigAgFornBB, dbCcFornBB, dbDigCcFornBB}, !Em(m, {"02", "10"}));
    rgTipoServicoBB->Buttons(0)->SetEnabled(m != QLatin1String("05"));
    rgTipoServicoDupBB->SetEnabled(!Em(m, {"30", "31"}));
    pnlTipoServPagBB->SetVisible(m != QLatin1String("04"));
    ckPagFGTSBB->SetVisible(m == QLatin1String("11"));
    if (m == QLatin1String("11")) {
        TributoBB.pnlFGTS->SetVisible(fgts);
        // An FGTS payment keeps its service type: that panel stays as it is.
        const bool servico = TributoBB.pnlTipoServicoTributo->Visible();
        // This hides the service type panel with the rest, which is why its visibility is read
        // before and put back after.
        EscondeTributo(TributoBB);
        TributoBB.pnlTipoServicoTributo->SetVisible(servico);
        // Written on each set-up while the row can be edited, not just on a new one: a bill paid
        // with "11" carries purpose 98 unless it is an FGTS payment.
        if (!fgts) Poe("FINALIDADE_DOC", QStringLiteral("98"));
        MontaGridCamposBoleto();
    } else if (Em(m, {"30", "31"})) {
        MontaGridCamposBoleto();
    } else if (Em(m, {"16", "17", "18", "21", "22", "23", "24"})) {
        TributoBB.pnlFGTS->SetVisible(false);
        TributoBB.pnlTipoServicoTributo->SetVisible(false);
        // Example: "22" matches the last row, so the exercise, instalment, other-entities and
        // state registration panels show, the revenue panel hides, and the caption asks for
        // MMAAAA.
        AplicaTributo(TributoBB, m,
                      {{{"16"}, true, false, false, true, false, false, "Exercício (DDMMAAAA)"},
                       {{"17"}, true, false, false, true, false, false, "Exercício (MMAAAA)"},
                       {{"18"}, true, false, true, true, false, false, "Exercício (MMAAAA)"},
                       {{"21"}, true, false, false, false, true, false, "Exercício (MMAAAA) / N° Parcela"},
                       {{"22", "23", "24"}, true, true, false, true, true, false, "Exercício (MMAAAA)"}});
        // The family's active debt goes with the state registration here.
        if (m == QLatin1String("21")) TributoBB.pnlDividaAtivaTributo->SetVisible(false);
    }
}

// Besides choosing the sub-page, this set-up writes the chosen entry's text on the tab. Later
// steps reuse `tributo`, so the group of tax codes is defined in one place.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraSantander() {
    const QString m = Modalidade();
    PageControl1->SetActivePage(TabSantander);
    // The selector can be blank when a stored row is opened; the description saved in the row then
    // supplies the caption.
    const QString texto = !dbFormaLancamentoSantander->Text().isEmpty() ? dbFormaLancamentoSantander->Text()
                                                                         : Campo(MainTable, "DESCRICAO_MODALIDADE")->AsString();
    const auto abas = {TabCreditoCCSantander, TabDupBancariaSantander, TabTributoSantander, TabIpvaSantander,
                       TabContasTributosComCodigoBarrasSantander};
    // On this page the name and the document panels are shown or hidden as a pair.
    const auto favorecido = [this](bool sim) {
        pnlFavorecidoSantander->SetVisible(sim);
        pnlDadosFavorecidoSantander->SetVisible(sim);
    };
    const bool tributo = Em(m, {"16", "17", "18", "22", "23", "24"});
    if (Em(m, {"01", "05", "10", "20", "35", "03"})) {
        Ativa(pgFormaLancSantander, TabCreditoCCSantander, abas);
        TabCreditoCCSantander->SetCaption(texto);
        favorecido(true);
        // Account type and clearing house belong to the DOC form alone, so they show for "03" and
        // hide for the other credit codes on the same tab.
        const bool doc = m == QLatin1String("03");
        pnlTipoContaSantander->SetVisible(doc);
        pnlCamaraCompensacaoSantander->SetVisible(doc);
        pnlTipoServicoSantander->SetVisible(true);
    } else if (m == QLatin1String("11")) {
        Ativa(pgFormaLancSantander, TabContasTributosComCodigoBarrasSantander, abas);
        TabContasTributosComCodigoBarrasSantander->SetCaption(texto);
        favorecido(true);
        HabilitaCodigoBarraOuLinha(QStringLiteral("B"));
        Poe("FINALIDADE_DOC", QStringLiteral("98"));
        MontaGridCamposBoleto();
    } else if (tributo || Em(m, {"25", "26", "27"})) {
        // Both groups are paid without a barcode and share the caption prefix, but "25", "26" and
        // "27" use the vehicle tax tab, which has no table of tax panels below.
        TTabSheet* aba = tributo ? TabTributoSantander : TabIpvaSantander;
        Ativa(pgFormaLancSantander, aba, abas);
        aba->SetCaption(QStringLiteral("Tributos e Impostos SEM código de barras - ") + texto);
        favorecido(false);
    } else if (Em(m, {"30", "31"})) {
        Ativa(pgFormaLancSantander, TabDupBancariaSantander, abas);
        TabDupBancariaSantander->SetCaption(texto);
        favorecido(true);
        MontaGridCamposBoleto();
    }
    if (tributo) {
        TributoSantander.pnlTipoServicoTributo->SetVisible(true);
        if (m == QLatin1String("16") || m == QLatin1String("17")) {
            // The reference is typed for "16" and closed for "17". The remaining tax codes do not
            // touch it.
            TributoSantander.lblReferenciaTributo->SetEnabled(m == QLatin1String("16"));
            TributoSantander.dbeReferenciaTributo->SetEnabled(m == QLatin1String("16"));
        }
        // The rows differ from those of bank 1: here "22", "23" and "24" hide the other-entities
        // panel, and "18" asks for a full date instead of month and year.
        AplicaTributo(TributoSantander, m,
                      {{{"16"}, true, false, false, true, false, false, "Exercício (\"DDMMAAAA\")"},
                       {{"17"}, true, false, false, true, false, false, "Exercício (\"MMAAAA\")"},
                       {{"18"}, true, false, true, true, false, false, "Exercício (\"DDMMAAAA\")"},
                       {{"22", "23", "24"}, true, true, false, false, true, false, "Exercício (\"MMAAAA\")"}});
    }
    // Every code.
    TributoSantander.pnlFGTS->SetVisible(!(Em(m, {"01", "03", "05", "10"}) || tributo));
    // A missing title counts as having no favoured party; the null test comes first, so the field
    // is not read in that case.
    const bool semFavorecido = !Titulo() || Campo(Titulo(), "CODIGO_FAVORECIDO")->AsFloat() == 0;
    // The bank can be typed only when nothing else dictates it. Code "01" means an account in bank
    // 33, and a title with its own favoured party brings that party's bank. Example: "03" with
    // favoured code 0 enables the field; "03" with code 120 disables it.
    const bool banco = m != QLatin1String("01") && semFavorecido;
    dbeCodBancoFornSantander->SetEnabled(banco);
    psqBancoSantander1->SetEnabled(banco);
    // The same five codes form `transferencia` in the selector's handler, where the other forms
    // raise the warning about the title's observation. The two lists have to stay in step.
    pnlObservacao->SetVisible(Em(m, {"01", "03", "05", "10", "20"}));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraItau() {
    const QString m = Modalidade();
    // Name and document are switched apart here, because the tax codes keep the name visible and
    // hide the document.
    const auto favorecido = [this](bool nome, bool dados) {
        pnlFavorecidoItau->SetVisible(nome);
        pnlDadosFavorecidoItau->SetVisible(dados);
    };
    // The PIX tab is no sub-page of these entries: only the tax row hides it.
    const auto abas = {TabCreditoCCItau, TabDupBancariaItau, TabTributoItau, TabIpvaItau};
    if (Em(m, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) {
        Ativa(pgFormaLancItau, TabCreditoCCItau, abas);
        favorecido(true, true);
    } else if (Em(m, {"13", "19", "28", "30", "31"})) {
        Ativa(pgFormaLancItau, TabDupBancariaItau, abas);
        favorecido(true, true);
    } else if (Em(m, {"16", "17", "18", "22"})) {
        // Done by hand instead of through Ativa so that the PIX tab is hidden as well. The credit
        // tab is not touched, and keeps the visibility that dbFormaLancamentoItauChange gave it.
        for (TTabSheet* t : {TabDupBancariaItau, TabIpvaItau, tbPIX}) t->SetTabVisible(false);
        TabTributoItau->SetTabVisible(true);
        pgFormaLancItau->SetActivePage(TabTributoItau);
        favorecido(true, false);
    } else if (Em(m, {"25", "27"})) {
        Ativa(pgFormaLancItau, TabIpvaItau, abas);
        favorecido(true, false);
    } else if (Em(m, {"45", "47"})) {
        // For PIX only tab visibility is set here. The selector's handler makes the tab the active
        // page and hides the credit tab, and the favoured party's panels stay as they were.
        tbPIX->SetTabVisible(true);
        for (TTabSheet* t : {TabDupBancariaItau, TabTributoItau, TabIpvaItau}) t->SetTabVisible(false);
    }
    // Every code.
    const bool conta = !Em(m, {"02", "10"});
    // The controls are found by name, labels included, and a name that is not found or is no
    // TControl is skipped. Renaming one of them on the page would quietly drop it from this rule.
    for (const char* n : {"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau", "lblDigAgFornItau",
                          "lblContaFornItau", "lblDigContaFornItau"})
        if (auto* c = dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(n)))) c->SetEnabled(conta);
    // Static because the list is used for two buttons below: copying an initializer_list copies no
    // elements, so both copies point to this one array.
    static const std::initializer_list<const char*> fornecedores = {"01", "02", "03", "05", "06", "07", "10", "13",
                                                                     "30", "31", "41", "43"};
    // The position in the array is the index of the radio button, so the order of the lists must
    // follow the order of the buttons.
    const std::initializer_list<const char*> servicos[9] = {
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        fornecedores,
        {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"},
        {"01", "02", "03", "10", "41", "60"},
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "10", "41"},
        fornecedores,
    };
    // Example: "05" is in lists 0, 2, 5 and 8, so those four buttons are enabled and the other
    // five disabled; "60" is in list 4 alone.
    for (int i = 0; i < 9; ++i) rgTipoServicoItau->Buttons(i)->SetEnabled(Em(m, servicos[i]));
    rgTipoServicoItau->Repaint();
    // Buttons 0 and 1 serve the bill codes "13", "30" and "31", and button 2 serves "19" and "28".
    // For a code outside both groups the three are disabled.
    rgTipoServicoDupItau->Buttons(0)->SetEnabled(Em(m, {"13", "30", "31"}));
    rgTipoServicoDupItau->Buttons(1)->SetEnabled(Em(m, {"13", "30", "31"}));
    rgTipoServicoDupItau->Buttons(2)->SetEnabled(Em(m, {"19", "28"}));
    rgTipoServicoDupItau->Repaint();
    // Two separate tests, not one negated: codes outside both lists leave the payer panel as it
    // is.
    if (Em(m, {"13", "19", "28"})) pnlPagadorItau->SetVisible(false);
    if (Em(m, {"30", "31"})) pnlPagadorItau->SetVisible(true);
    if (Em(m, {"13", "19", "28", "30", "31"})) MontaGridCamposBoleto();
    if (Em(m, {"45", "47"})) {
        // "45" pays by key and "47" by QR code, so the two sets of controls exclude each other:
        // one is enabled exactly when the other is not.
        const bool chave = m == QLatin1String("45");
        memoQRCode->SetEnabled(!chave);
        cxTipoChave->SetEnabled(chave);
        memoChave->SetEnabled(chave);
        // Guarded because the set-up also runs for a row that is only displayed, where the choice
        // must not be moved.
        if (Editando(MainTable)) cxDBRG_itau_pix->SetItemIndex(2);
    }
    if (Em(m, {"16", "17", "18", "22"})) {
        TributoItau.pnlTipoServicoTributo->SetVisible(true);
        // Row "16" is the one with the last flag set, which also shows the payment code and
        // reference number panels where the page has them.
        AplicaTributo(TributoItau, m,
                      {{{"16"}, true, false, false, true, false, true, "Exercício (DDMMAAAA)"},
                       {{"17"}, true, false, false, true, false, false, "Exercício (MMAAAA)"},
                       {{"18"}, true, false, true, true, false, false, "Exercício (DDMMAAAA)"},
                       {{"22"}, true, true, false, false, true, false, "Exercício (MMAAAA)"}});
    }
}

// Follows the two passes of ConfiguraBB, with one more step: the exercise panel is ruled by its
// own lists of codes and kept out of the tax table.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraReal() {
    const QString m = Modalidade();
    const bool fgts = Campo(MainTable, "PAGAMENTO_FGTS")->AsInteger() == 1;
    const auto favorecido = [this](bool nome, bool dados) {
        pnlFavorecidoReal->SetVisible(nome);
        pnlDadosFavorecidoReal->SetVisible(dados);
    };
    const auto abas = {TabCreditoCCReal, TabDupBancariaReal, TabTributoReal, TabIpvaReal};
    // Code "19" counts as a tax on this page, while on the page of bank 341 it belongs to the bill
    // tab.
    const bool tributo = Em(m, {"16", "17", "18", "19", "22", "23", "24"});
    if (Em(m, {"01", "02", "03", "10", "20", "41", "43"})) {
        Ativa(pgFormaLancReal, TabCreditoCCReal, abas);
        favorecido(true, true);
    } else if (m == QLatin1String("11")) {
        Ativa(pgFormaLancReal, TabDupBancariaReal, abas);
        // After Ativa, which hides it: an FGTS payment shows the tax tab next to the bill tab
        // without making it active.
        if (fgts) TabTributoReal->SetTabVisible(true);
        favorecido(true, false);
    } else if (Em(m, {"30", "31"})) {
        Ativa(pgFormaLancReal, TabDupBancariaReal, abas);
        favorecido(true, true);
    } else if (tributo) {
        Ativa(pgFormaLancReal, TabTributoReal, abas);
        favorecido(false, false);
    } else if (Em(m, {"25", "26", "27"})) {
        Ativa(pgFormaLancReal, TabIpvaReal, abas);
        favorecido(false, false);
    }
    // Every code.
    dbeCodBancoFornReal->SetEnabled(m != QLatin1String("01"));
    psqBancoReal1->SetEnabled(m != QLatin1String("01"));
    Habilita({dbCcFornReal, dbDigCcFornReal}, !Em(m, {"02", "10"}));
    rgTipoServicoDupReal->SetEnabled(!Em(m, {"30", "31"}));
    ckPagFGTSReal->SetVisible(m == QLatin1String("11"));
    // "27" needs no instalment from the user: dbFormaLancamentoRealChange writes instalment 5 for
    // it.
    pnlParcelaIpvaReal->SetVisible(m != QLatin1String("27"));
    // This list and the next do not overlap: "19" is a tax without an exercise and hides the
    // panel, the other six tax codes show it. Codes in neither list, such as "30", leave it
    // unchanged.
    if (Em(m, {"01", "02", "03", "10", "11", "19"})) TributoReal.pnlDataExercicio->SetVisible(false);
    if (Em(m, {"16", "17", "18", "22", "23", "24"})) TributoReal.pnlDataExercicio->SetVisible(true);
    if (Em(m, {"01", "02", "03", "10", "16", "17", "18", "19", "22", "23", "24"})) TributoReal.pnlFGTS->SetVisible(false);
    if (m == QLatin1String("11")) {
        TributoReal.pnlFGTS->SetVisible(fgts);
        // Hides the service type panel too, which on this page is not put back. The FGTS panel is
        // outside its reach, so the line above still holds.
        EscondeTributo(TributoReal);
        if (!fgts) Poe("FINALIDADE_DOC", QStringLiteral("98"));
        MontaGridCamposBoleto();
    } else if (Em(m, {"30", "31"})) {
        MontaGridCamposBoleto();
    }
    if (tributo) {
        if (m == QLatin1String("16") || m == QLatin1String("17")) {
            TributoReal.lblReferenciaTributo->SetEnabled(m == QLatin1String("16"));
            TributoReal.dbeReferenciaTributo->SetEnabled(m == QLatin1String("16"));
        }
        // The exercise panel is set above; the table leaves it as it is.
        TPanel* exercicio = TributoReal.pnlDataExercicio;
        // With the pointer null, AplicaTributo skips the panel, and the first flag of the rows has
        // no effect; it is written false in each of them.
        TributoReal.pnlDataExercicio = nullptr;
        AplicaTributo(TributoReal, m,
                      {{{"16"}, false, false, false, true, false, false, "Exercício (\"DDMMAAAA\")"},
                       {{"17"}, false, false, false, true, false, false, "Exercício (\"MMAAAA\")"},
                       {{"18"}, false, false, true, true, false, false, "Exercício (\"DDMMAAAA\")"},
                       {{"19"}, false, false, false, false, false, false, nullptr},
                       {{"22", "23", "24"}, false, true, false, false, true, false, "Exercício (\"MMAAAA\")"}});
        // The pointer must be back before anything else uses the structure: the direct calls on
        // this panel above do not test for null, and the next set-up would reach them.
        TributoReal.pnlDataExercicio = exercicio;
        TributoReal.pnlTipoServicoTributo->SetVisible(true);
    }
}

// The codes mean other things here: "05", "06" and "07" are taxes, whereas several other banks use
// them for credits. Groups must not be copied from one bank's set-up to another.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraUnibanco() {
    const QString m = Modalidade();
    const auto abas = {TabCreditoCCUnb, TabDupBancariaUnb, TabTributoUnb};
    if (Em(m, {"01", "02", "03", "04"})) {
        Ativa(pgFormaLancUnb, TabCreditoCCUnb, abas);
        pnlFavorecidoUnb->SetVisible(true);
        pnlDadosFavorecidoUnb->SetVisible(true);
    } else if (Em(m, {"05", "06", "07"})) {
        Ativa(pgFormaLancUnb, TabTributoUnb, abas);
        pnlFavorecidoUnb->SetVisible(true);
        pnlDadosFavorecidoUnb->SetVisible(false);
    } else if (Em(m, {"30", "31"})) {
        Ativa(pgFormaLancUnb, TabDupBancariaUnb, abas);
        pnlFavorecidoUnb->SetVisible(true);
        pnlDadosFavorecidoUnb->SetVisible(true);
    }
    // Every code.
    TributoUnb.pnlReceitaTributo->SetVisible(m == QLatin1String("05"));
    psqCodPagGPSUnb->SetVisible(m == QLatin1String("07"));
    rgCamaraCompensacaoUnb->Buttons(2)->SetEnabled(m == QLatin1String("01"));
    // Buttons 0 to 3 belong to "01" and "02", buttons 4 and 5 to "04". With "03", or a tax code,
    // all six are disabled.
    for (int i = 0; i < 4; ++i) rgTipoServicoUnb->Buttons(i)->SetEnabled(Em(m, {"01", "02"}));
    for (int i = 4; i < 6; ++i) rgTipoServicoUnb->Buttons(i)->SetEnabled(m == QLatin1String("04"));
    if (Em(m, {"05", "06", "07"})) {
        // These tax pages have fixed panels, so the two loops replace AplicaTributo. The pointers
        // are used without a null test and must exist on this page.
        for (TPanel* p : {TributoUnb.pnlFGTS, TributoUnb.pnlParcelaTributo, TributoUnb.pnlIeTributo, TributoUnb.pnlDividaAtivaTributo})
            p->SetVisible(false);
        for (TPanel* p : {TributoUnb.pnlDataExercicio, TributoUnb.pnlValorOutrasEntidades, TributoUnb.pnlTipoServicoTributo})
            p->SetVisible(true);
        pnlTipoDocumentoTribUnb->SetVisible(m == QLatin1String("07"));
        // Dates run year first here: AAAAMM for "07" and AAAAMMDD for "05" and "06", unlike the
        // DDMMAAAA and MMAAAA of the other banks' captions.
        TributoUnb.lblExercicio->SetCaption(m == QLatin1String("07") ? QStringLiteral("Exercício (AAAAMM)")
                                                                     : QStringLiteral("Exercício (AAAAMMDD)"));
        TributoUnb.lblReferenciaTributo->SetEnabled(m != QLatin1String("05"));
        TributoUnb.dbeReferenciaTributo->SetEnabled(m != QLatin1String("05"));
    }
    if (Em(m, {"30", "31"})) MontaGridCamposBoleto();
}

// Sets tabs, captions and two new-row defaults from the stored code. DBComboBox1Change repeats
// these choices when the user picks an entry and also adjusts the edits, so a change to a tab or
// caption has to be made in both.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPagfor() {
    const QString m = Modalidade();
    const auto abas = {TabSheet_cc, TabSheet_doc, TabSheet_terceiro, TabSheet_ChequeOp, TabDDA};
    // A null title keeps the tab's present caption.
    const auto mostra = [&](TTabSheet* aba, const char* titulo) {
        PageControl2->SetVisible(true);
        Ativa(PageControl2, aba, abas);
        if (titulo) aba->SetCaption(QString::fromUtf8(titulo));
    };
    if (m == QLatin1String("01")) {
        Ativa(PageControl2, TabSheet_cc, abas);
        TabSheet_cc->SetCaption(QStringLiteral("Crédito em Conta Corrente"));
        // Restricted to a new row, so opening a stored payment for editing does not replace its
        // document type.
        if (Inserindo(MainTable)) Poe("TIPO_DOCUMENTO", QStringLiteral("05"));
    } else if (m == QLatin1String("02")) {
        mostra(TabSheet_ChequeOp, nullptr);
    } else if (m == QLatin1String("03")) {
        mostra(TabSheet_doc, "DOC - Documento de Ordem de Crédito");
    } else if (m == QLatin1String("05")) {
        mostra(TabSheet_cc, "Crédito em Conta Corrente Real Time");
    } else if (m == QLatin1String("07")) {
        mostra(TabSheet_doc, "TED CIP");
        if (Inserindo(MainTable)) Poe("CAMPO_LIVRE", QStringLiteral("C"));
    } else if (m == QLatin1String("08")) {
        mostra(TabSheet_doc, "TED STR");
    } else if (m == QLatin1String("30")) {
        mostra(TabDDA, "Rastreamento de Titulos (DDA)");
        const TField* b = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
        // The panel concerns a bill from another bank, so the supplier's bank must be known and
        // differ from 237: null hides it, 237 hides it, 341 shows it.
        Panel14->SetVisible(!b->IsNull() && b->AsInteger() != 237);
    } else if (m == QLatin1String("31")) {
        PageControl2->SetVisible(true);
        for (TTabSheet* t : {TabSheet_cc, TabSheet_doc, TabSheet_ChequeOp}) t->SetTabVisible(false);
        TabSheet_terceiro->SetTabVisible(true);
    }
}

// The CNAB 240 page of bank 237. It resembles ConfiguraItau, but its PIX tab is part of the list
// of sub-pages and its lists of codes differ, so the two are kept apart.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCnab240() {
    const QString m = Modalidade();
    const auto favorecido = [this](bool nome, bool dados) {
        pnlFavorecidoBradesco->SetVisible(nome);
        pnlDadosFavorecidoBradesco->SetVisible(dados);
    };
    const auto abas = {TabCreditoCCBradesco, TabDupBancariaBradesco, TabTributoBradesco, TabIpvaBradeco,
                       TabContasTributosComCodigoBarras, TabPix};
    const bool pix = Em(m, {"45", "47"});
    if (Em(m, {"01", "02", "03", "04", "05", "10", "41", "43"})) {
        Ativa(pgFormaLancBradesco, TabCreditoCCBradesco, abas);
        favorecido(true, true);
    } else if (m == QLatin1String("11")) {
        Ativa(pgFormaLancBradesco, TabContasTributosComCodigoBarras, abas);
        favorecido(true, true);
        HabilitaCodigoBarraOuLinha(QStringLiteral("B"));
    } else if (Em(m, {"16", "17", "18", "22"})) {
        Ativa(pgFormaLancBradesco, TabTributoBradesco, abas);
        favorecido(true, false);
    } else if (Em(m, {"19", "30", "31"})) {
        Ativa(pgFormaLancBradesco, TabDupBancariaBradesco, abas);
        favorecido(true, true);
        MontaGridCamposBoleto();
    } else if (Em(m, {"25", "27"})) {
        Ativa(pgFormaLancBradesco, TabIpvaBradeco, abas);
        favorecido(true, false);
    } else if (pix) {
        // Hides the other sub-pages and brings back the PIX tab that ConfiguraModalidadeBanco hid
        // at the start. The active page is not set here; the selector's handler does that.
        for (TTabSheet* t : abas) t->SetTabVisible(t == TabPix);
        // Key and key type are open for "45", the QR code for "47".
        const bool chave = m == QLatin1String("45");
        cxDBRG_tipo_chave_pix->SetEnabled(chave);
        DBM_chave_pix->SetEnabled(chave);
        DBM_pix_qrcode->SetEnabled(!chave);
        if (Editando(MainTable)) cxDBRG_tipo_do_pagamento->SetItemIndex(0);
    }
    // Every code.
    const bool conta = !Em(m, {"02", "10"});
    // Same search by name as on the page of bank 341: for "02" and "10" the branch and account
    // edits are disabled with their labels, and names not found are passed over.
    for (const char* n : {"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco", "lblAgFornBradesco",
                          "lblDigAgFornBradesco", "lblContaFornBradesco", "lblDigContaFornBradesco"})
        if (auto* c = dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(n)))) c->SetEnabled(conta);
    // Indexed by button, nine lists for nine buttons; adding a button means adding a list in the
    // same place and raising both limits.
    const std::initializer_list<const char*> servicos[9] = {
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "05", "10", "30", "31", "41", "43"},
        {"16", "17", "18", "19", "21", "22", "25", "27"},
        {"01", "02", "03", "04", "10", "41"},
        {"01", "02", "03", "05", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "10", "41"},
        {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"},
    };
    // Example: "30" is in lists 2 and 8, so just those two buttons are enabled; "04" is in list 4
    // alone.
    for (int i = 0; i < 9; ++i) rgTipoServicoBradesco->Buttons(i)->SetEnabled(Em(m, servicos[i]));
    rgTipoServicoBradesco->Repaint();
    rgTipoServicoDupBradesco->Buttons(0)->SetEnabled(Em(m, {"30", "31"}));
    rgTipoServicoDupBradesco->Buttons(1)->SetEnabled(Em(m, {"13", "30", "31"}));
    rgTipoServicoDupBradesco->Buttons(2)->SetEnabled(Em(m, {"19", "28"}));
    rgTipoServicoDupBradesco->Repaint();
    if (Em(m, {"16", "17", "18", "22"})) {
        TributoBradesco.pnlTipoServicoTributo->SetVisible(true);
        // The table runs after the service type panel is shown and does not govern it, so that
        // panel stays visible for the four codes.
        AplicaTributo(TributoBradesco, m,
                      {{{"16"}, true, false, false, true, false, true, "Exercício (DDMMAAAA)"},
                       {{"17"}, true, false, false, true, false, false, "Exercício (MMAAAA)"},
                       {{"18"}, true, false, true, true, false, false, "Exercício (DDMMAAAA)"},
                       {{"22"}, true, true, false, false, true, false, "Exercício (MMAAAA)"}});
    }
}

// This bank's codes have three digits, so "71" would match nothing. The page has two sub-pages,
// credits and bills, and no tax panels.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCitibank() {
    const QString m = Modalidade();
    const auto abas = {TabCreditoCCCtb, TabDupBancariaCtb};
    if (Em(m, {"071", "072", "073", "083"})) {
        Ativa(pgFormaLancCtb, TabCreditoCCCtb, abas);
        pnlFavorecidoCtb->SetVisible(true);
        pnlDadosFavorecidoCtb->SetVisible(true);
    } else if (m == QLatin1String("081")) {
        Ativa(pgFormaLancCtb, TabDupBancariaCtb, abas);
        pnlFavorecidoCtb->SetVisible(true);
        pnlDadosFavorecidoCtb->SetVisible(true);
        MontaGridCamposBoleto();
    }
    pnlFilialCCCtb->SetVisible(m == QLatin1String("073"));
    // Calls the exit handler of the branch edit as if the user had left it. The condition is the
    // tab's visibility, not the code, so it also runs when a code in no group leaves the credit
    // tab showing.
    if (TabCreditoCCCtb->TabVisible()) dbeFilialCitiBankExit(dbeFilialCitiBank);
}

// The favoured party from the title, once the page is set up.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFavorecido() {
    // Runs seven steps whose order matters. Steps 1 to 4 fill blanks from the supplier and the
    // company, step 5 replaces them with the title's own favoured party, and the last two empty
    // what the page does not show. All but 2 and 4 are for new rows only.
    TDataSet* t = Titulo();
    if (!t || !t->Active() || t->IsEmpty()) return;
    const bool inserindo = Inserindo(MainTable);
    const auto texto = [t](const char* c) { return Campo(t, c)->AsString(); };
    // 1.
    if (inserindo && Vazio(MainTable, "RAZAO_SOCIAL_FAVORECIDO")) {
        // The name is proposed only if some panel or tab that holds it is visible. Banks keep it
        // in different places, hence the two loops.
        bool algum = false;
        for (TControl* c : std::initializer_list<TControl*>{pnlFavorecidoBradesco, pnlFavorecidoBB, pnlFavorecidoReal,
                                                            pnlFavorecidoSantander, pnlFavorecidoUnb, pnlFavorecidoCtb,
                                                            PnlFavorecidoSicoob})
            algum = algum || c->Visible();
        for (TTabSheet* a : {TabBradesco, TabBradescoCNAB240, TabHSBC}) algum = algum || a->TabVisible();
        if (algum) Poe("RAZAO_SOCIAL_FAVORECIDO", texto("RAZAO_SOCIAL_FORNECEDOR"));
    }
    // 2.
    if (pnlFavorecidoItau->Visible()) {
        // The query must be closed before its parameter changes and opened again, so that it reads
        // the company of the present title.
        Q_EmpresaLocal->Close();
        Q_EmpresaLocal->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Campo(t, "CODIGO_EMPRESA_LOCAL")->Value());
        Q_EmpresaLocal->Open();
        if (Vazio(MainTable, "RAZAO_SOCIAL_SACADOR"))
            Poe("RAZAO_SOCIAL_SACADOR", Campo(MainTable, "RAZAO_SOCIAL_FAVORECIDO")->AsString());
        // The blank name decides for all three payer fields: they are written together, so name,
        // person type and document come from the same company.
        if (!Q_EmpresaLocal->IsEmpty() && Vazio(MainTable, "RAZAO_SOCIAL_PAGADOR")) {
            Poe("RAZAO_SOCIAL_PAGADOR", Campo(Q_EmpresaLocal, "RAZAO_SOCIAL")->AsString());
            Poe("TIPO_PESSOA_PAGADOR", Campo(Q_EmpresaLocal, "TIPO_PESSOA")->AsString());
            Poe("CNPJ_CPF_PAGADOR", Campo(Q_EmpresaLocal, "CGC")->AsString());
        }
    }
    // 3.
    if (inserindo && Vazio(MainTable, "CNPJ_CPF_FAVORECIDO")) {
        // Gathers the places that show the document. Two pages are judged by their name panel
        // instead of the document panel, so the loop mixes both kinds.
        bool algum = TabHSBC->TabVisible() || TabBradesco->TabVisible();
        for (TControl* c : std::initializer_list<TControl*>{pnlDadosFavorecidoBB, pnlDadosFavorecidoReal, pnlDadosFavorecidoUnb,
                                                            pnlDadosFavorecidoCtb, pnlFavorecidoSantander, pnlFavorecidoBradesco,
                                                            PnlFavorecidoSicoob})
            algum = algum || c->Visible();
        if (algum) {
            // The person type travels with the document. It replaces the "F" that the selectors
            // put in a new row as a first default.
            Poe("TIPO_PESSOA_FAVORECIDO", texto("TIPO_PESSOA_FORNECEDOR"));
            Poe("CNPJ_CPF_FAVORECIDO", texto("CGC_FORNECEDOR"));
        }
    }
    // 4.
    if (pnlFavorecidoItau->Visible() && Vazio(MainTable, "CNPJ_CPF_SACADOR")) {
        // Reads from the row what step 3 may have just written, so the drawer of a new row gets
        // the supplier's document. It has no new-row test, but Poe still needs an editable row.
        Poe("TIPO_PESSOA_SACADOR", Campo(MainTable, "TIPO_PESSOA_FAVORECIDO")->AsString());
        Poe("CNPJ_CPF_SACADOR", Campo(MainTable, "CNPJ_CPF_FAVORECIDO")->AsString());
    }
    // 5.
    if (inserindo && Campo(t, "CODIGO_FAVORECIDO")->AsFloat() != 0) {
        // Unlike the steps above, this one does not ask whether the fields are blank: a favoured
        // party on the title overrides the supplier's document, bank, branch, account and name.
        Poe("TIPO_PESSOA_FAVORECIDO", texto("TIPO_PESSOA_FORNECEDOR"));
        Poe("CNPJ_CPF_FAVORECIDO", texto("CGC_FAVORECIDO"));
        Poe("CODIGO_BANCO_FORNECEDOR", texto("CODIGO_BANCO_FAVORECIDO_CCE"));
        Poe("CODIGO_AGENCIA_FORNECEDOR", texto("AGENCIA_FAVORECIDO_CCE"));
        Poe("CONTA_CORRENTE_FORNECEDOR", texto("CONTA_FAVORECIDO_CCE"));
        Poe("DIGITO_AGENCIA_FORNECEDOR", texto("DIGITO_AGENCIA_CCE"));
        Poe("DIGITO_CONTA_FORNECEDOR", texto("DIGITO_CONTA_FAVORECIDO_CCE"));
        Poe("RAZAO_SOCIAL_FAVORECIDO", texto("RAZAO_FAVORECIDO"));
    }
    // 6. and 7.: the name and the document under the bank's hidden panels.
    const int banco = BancoModalidade();
    const bool cnab = leiaute_pagfor == QLatin1String("CNAB 240");
    // Three answers are needed: 1 visible, 0 hidden, -1 unknown. Only 0 empties the fields, so a
    // bank missing from the switch keeps its values instead of losing them.
    const auto visivel = [&](bool dados) -> int {   // -1: a bank without panels
        switch (banco) {
        case 341: return (dados ? pnlDadosFavorecidoItau : pnlFavorecidoItau)->Visible();
        case 237:
            // For the CNAB 240 page both questions look at the document panel, so a tax such as
            // "16", which shows the name but not the document, has both emptied.
            return cnab ? pnlDadosFavorecidoBradesco->Visible() : TabBradesco->TabVisible();
        case 1: return (dados ? pnlDadosFavorecidoBB : pnlFavorecidoBB)->Visible();
        case 33: return (dados ? pnlDadosFavorecidoSantander : pnlFavorecidoSantander)->Visible();
        case 41: return PnlBanrisulFavorecido->Visible();
        case 422: return PnlSafraFavorecido->Visible();
        case 356: return (dados ? pnlDadosFavorecidoReal : pnlFavorecidoReal)->Visible();
        case 409: return (dados ? pnlDadosFavorecidoUnb : pnlFavorecidoUnb)->Visible();
        case 745: return (dados ? pnlDadosFavorecidoCtb : pnlFavorecidoCtb)->Visible();
        case 399: return TabHSBC->TabVisible();
        case 637: return pnlSofisaFavorecido->Visible();
        case 756: return PnlFavorecidoCPF_CNPJSicoob->Visible();
        default: return -1;
        }
    };
    if (inserindo && !Campo(MainTable, "RAZAO_SOCIAL_FAVORECIDO")->IsNull() && visivel(false) == 0)
        Poe("RAZAO_SOCIAL_FAVORECIDO", QString());
    // Example: bank 1 with "11" shows the name panel and hides the document panel, so a new row
    // keeps the name and loses person type and document. Being last, this undoes what steps 3 and
    // 5 wrote for a form that does not use it.
    if (inserindo && !Campo(MainTable, "CNPJ_CPF_FAVORECIDO")->IsNull() && visivel(true) == 0) {
        Poe("TIPO_PESSOA_FAVORECIDO", QString());
        Poe("CNPJ_CPF_FAVORECIDO", QString());
    }
}

// Works by the position of the chosen entry, not by its text, so the entries of the selector must
// stand in the order of kFormaLancamentoBB. It writes the row only and does not set up the page.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {
    if (BancoModalidade() != 1) return;
    LimpaINSS();
    const bool inserindo = Inserindo(MainTable);
    if (inserindo) {
        Poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Poe("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int item = dbFormaLancamento->ItemIndex();
    // Without a selection the index is negative. The test has to precede the cast to size_t, which
    // would turn -1 into a huge position. The INSS fields and the new-row defaults have already
    // been handled by then.
    if (item < 0 || item >= static_cast<int>(modalidade::kFormaLancamentoBB.size())) return;
    const QString codigo = QString::fromUtf8(modalidade::kFormaLancamentoBB[static_cast<size_t>(item)].codigo);
    Poe("MODALIDADE_PAGAMENTO", codigo);
    const auto contribuinte = [this] { Limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
    // The cases are positions in the table and not payment codes; inserting an entry in the middle
    // shifts all that follow.
    switch (item) {
    case 0:
        Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("1"));
        contribuinte();
        break;
    case 1:
        // Just the account and its digit are emptied; the branch stays in the row.
        Poe("CONTA_CORRENTE_FORNECEDOR", QString());
        Poe("DIGITO_CONTA_FORNECEDOR", QString());
        contribuinte();
        break;
    case 2: contribuinte(); break;
    case 3:
        Poe("FINALIDADE_DOC", QStringLiteral("30"));
        contribuinte();
        break;
    case 4:
        if (inserindo) Poe("FINALIDADE_DOC", QStringLiteral("20"));
        break;
    case 5:
        // This form has no destination account, so bank, branch and account are cleared together;
        // a partial clearing would leave a branch without a bank.
        Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        break;
    default:
        // Entries from position 6 on share purpose 98 on a new row. Position 11 also gets a
        // revenue code and a zero accumulated gross revenue, to be changed by the user if needed.
        if (inserindo) {
            Poe("FINALIDADE_DOC", QStringLiteral("98"));
            if (item == 11) {
                Poe("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                Poe("VALOR_RECEITA_BRUTA_ACUMULADA", QStringLiteral("0"));
            }
        }
        break;
    }
}

// ------------------------------------------------------------ the selectors

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(TObject*) {
    // Sets up the Pagfor page directly instead of calling ConfiguraModalidadeBanco, because
    // choosing an entry also resets edits and groups that merely opening a row leaves alone.
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaPagfor, DBComboBox1->Text(), &achou);
    // A text that is no entry, such as a half-typed one, leaves both the row and the page
    // untouched.
    if (!achou) return;
    Poe("MODALIDADE_PAGAMENTO", m);
    const auto abas = {TabSheet_cc, TabSheet_doc, TabSheet_terceiro, TabSheet_ChequeOp, TabDDA};
    const auto mostra = [&](TTabSheet* aba, const char* titulo) {
        PageControl2->SetVisible(true);
        Ativa(PageControl2, aba, abas);
        if (titulo) aba->SetCaption(QString::fromUtf8(titulo));
    };
    // Shared by the three forms on the DOC tab. The first argument says whether DBEdit1 can be
    // typed in, the second whether the time label and edit show.
    const auto grupos = [this](bool valorEditavel, bool hora) {
        AdrockRadioGroup2->SetEnabled(true);
        // The click handler is called by hand so that whatever depends on the group follows its
        // present choice, not just a later click.
        AdrockRadioGroup2Click(AdrockRadioGroup2);
        AdrockRadioGroup3->SetEnabled(true);
        AdrockRadioGroup4->SetEnabled(true);
        DBEdit1->SetReadOnly(!valorEditavel);
        Label2->SetVisible(hora);
        AdrockDBDateTimeEdit4->SetVisible(hora);
    };
    // Both codes use the same tab and swap its contents: "01" shows the account group, "05" shows
    // the date edit, and each hides the other's controls.
    if (m == QLatin1String("01") || m == QLatin1String("05")) {
        const bool cc = m == QLatin1String("01");
        mostra(TabSheet_cc, cc ? "Crédito em Conta Corrente" : "Crédito em Conta Corrente Real Time");
        if (cc) Edit1->Clear();
        Label45->SetVisible(cc);
        AdrockRadioGroup5->SetVisible(cc);
        DBEdit1->SetReadOnly(false);
        Label3->SetVisible(!cc);
        AdrockDBDateTimeEdit1->SetVisible(!cc);
        if (cc && Inserindo(MainTable)) Poe("TIPO_DOCUMENTO", QStringLiteral("05"));
    } else if (m == QLatin1String("02")) {
        mostra(TabSheet_ChequeOp, nullptr);
        DBEdit1->SetReadOnly(true);
    } else if (m == QLatin1String("03")) {
        mostra(TabSheet_doc, "DOC - Documento de Ordem de Crédito");
        grupos(true, false);
    } else if (m == QLatin1String("07")) {
        mostra(TabSheet_doc, "TED CIP");
        // "07" shows the time and locks DBEdit1, whereas "08" below shows the time and leaves it
        // open.
        grupos(false, true);
        if (Inserindo(MainTable)) Poe("CAMPO_LIVRE", QStringLiteral("C"));
    } else if (m == QLatin1String("08")) {
        mostra(TabSheet_doc, "TED STR");
        grupos(true, true);
    } else if (m == QLatin1String("31")) {
        mostra(TabSheet_terceiro, nullptr);
        // With a bank already in the row, its exit handler runs as if the user had just typed it.
        // A bank of zero is treated as not filled in.
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) edBancoExit(edBanco);
        DBEdit1->SetReadOnly(true);
    } else if (m == QLatin1String("30")) {
        mostra(TabDDA, "Rastreamento de Titulos (DDA)");
        const TField* b = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
        Panel14->SetVisible(!b->IsNull() && b->AsInteger() != 237);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(TObject*) {
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaHSBC, DBComboBox2->Text(), &achou);
    // An entry with an empty code is a valid text without a payment form, so it is ignored in the
    // same way as a text not found.
    if (!achou || m.isEmpty()) return;
    Poe("MODALIDADE_PAGAMENTO", m);
    PageControl3->SetVisible(true);
    const auto credito = [this](const char* titulo) {
        TabSheet1->SetTabVisible(true);
        TabSheet2->SetTabVisible(false);
        PageControl3->SetActivePage(TabSheet1);
        TabSheet1->SetCaption(QString::fromUtf8(titulo));
    };
    // Locking and colour go together, so a locked edit takes the menu colour and an open one the
    // window colour.
    const auto edicao = [](std::initializer_list<TDBEdit*> edits, bool editavel) {
        for (TDBEdit* e : edits) {
            e->SetReadOnly(!editavel);
            e->SetColor(editavel ? clWindow : clMenu);
        }
    };
    // Proposes the bank itself without replacing one already given. The exit handler is called
    // because a value written by code does not make the user's focus leave the edit.
    const auto banco399 = [this] {
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->IsNull()) {
            Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("399"));
            DBEdit6Exit(DBEdit6);
        }
    };
    // The INSS fields and the controls that show them belong to code "34" alone; the credit
    // entries clear the data and hide the controls in one step.
    const auto semINSS = [this] {
        LimpaINSS();
        for (TControl* c : std::initializer_list<TControl*>{Label17, DBEdit11, DBText4, SpeedButton9}) c->SetVisible(false);
    };
    // One credit form: `banco` proposes 399 when blank, `agencia` and `conta` open or lock their
    // pairs of edits. `valor` true unlocks DBEdit3, while false leaves it in its present state.
    struct Credito {
        const char* codigo;
        const char* titulo;
        bool banco, agencia, conta, valor;
    };
    static const Credito creditos[] = {
        {"01", "Crédito em Conta Corrente", true, true, true, true},
        {"02", "Crédito Administrativo", true, true, false, false},
        {"03", "DOC - Documento de Ordem de Crédito", false, true, true, true},
        {"05", "Crédito em Conta Poupança", true, false, true, true},
        {"07", "Emissão de Cheque Salário", true, false, false, false},
    };
    // Example: "05" proposes bank 399, locks the branch edits, opens the account edits and unlocks
    // DBEdit3, then writes account type 2. "03" is the one entry that does not propose the bank.
    for (const Credito& c : creditos) {
        if (m != QLatin1String(c.codigo)) continue;
        credito(c.titulo);
        // The current account type is a default for a new row, while "05" on the next line sets
        // the savings type on an edited row too, since the form itself requires it.
        if (m == QLatin1String("01") && Inserindo(MainTable)) Poe("TIPO_CONTA", QStringLiteral("1"));
        if (m == QLatin1String("05")) Poe("TIPO_CONTA", QStringLiteral("2"));
        AdrockDBRadioGroup12->SetReadOnly(false);
        if (c.banco) banco399();
        edicao({DBEdit7, DBEdit9}, c.agencia);
        edicao({DBEdit8, DBEdit10}, c.conta);
        if (c.valor) DBEdit3->SetReadOnly(false);
        semINSS();
        // Leaves here because everything after the tax entry assumes a bill and would switch to
        // the second tab.
        return;
    }
    if (m == QLatin1String("34")) {
        credito("Arrecadação de Tributos Federeais");
        Poe("FINALIDADE_DOC", QStringLiteral("95"));
        // The purpose has just been fixed at 95, so the group is locked; the credit entries unlock
        // it again.
        AdrockDBRadioGroup12->SetReadOnly(true);
        banco399();
        edicao({DBEdit7, DBEdit9, DBEdit8, DBEdit10}, false);
        for (TControl* c : std::initializer_list<TControl*>{Label17, DBEdit11, DBText4, SpeedButton9}) c->SetVisible(true);
        return;
    }
    TabSheet2->SetTabVisible(true);
    TabSheet1->SetTabVisible(false);
    PageControl3->SetActivePage(TabSheet2);
    if (m == QLatin1String("30")) {
        TabSheet2->SetCaption(QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC"));
        Poe("TIPO_CONTA", QStringLiteral("1"));
        Poe("FINALIDADE_DOC", QStringLiteral("1"));
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->IsNull()) Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("399"));
        // Called whether or not the bank was just written, so the edit's dependents are refreshed
        // for a bank already in the row as well.
        DBEdit13Exit(DBEdit13);
    } else {
        TabSheet2->SetCaption(QStringLiteral("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
        // A bill of another bank cannot keep 399. Coming from "30", which proposes that bank, the
        // field is cleared for the user to fill; a different bank, such as 341, is kept.
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsInteger() == 399) Limpa({"CODIGO_BANCO_FORNECEDOR"});
        Poe("TIPO_CONTA", QStringLiteral("1"));
        Poe("FINALIDADE_DOC", QStringLiteral("1"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(TObject*) {
    // The order is defaults, code, what the code changes, then the page. Each step may overwrite
    // the one before: a new row starts with purpose 20 and ends with 22 if a tax is chosen.
    LimpaINSS();
    const bool inserindo = Inserindo(MainTable);
    if (inserindo) {
        Poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Poe("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        Poe("FINALIDADE_DOC", QStringLiteral("20"));
    }
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaReal, dbFormaLancamentoReal->Text(), &achou);
    // A text not found leaves the stored code as it is and `m` empty, so no branch of the chain
    // below applies.
    if (achou) Poe("MODALIDADE_PAGAMENTO", m);
    const auto contribuinte = [this] { Limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
    const auto semConta = [this] {
        Poe("CONTA_CORRENTE_FORNECEDOR", QString());
        Poe("DIGITO_CONTA_FORNECEDOR", QString());
    };
    if (m == QLatin1String("01")) {
        Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("356"));
        contribuinte();
    } else if (m == QLatin1String("02")) {
        semConta();
        contribuinte();
    } else if (m == QLatin1String("03") || m == QLatin1String("41") || m == QLatin1String("43")) {
        contribuinte();
    } else if (m == QLatin1String("10")) {
        Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("356"));
        semConta();
        contribuinte();
    } else if (m == QLatin1String("11")) {
        if (inserindo)
            Poe("FINALIDADE_DOC", Campo(MainTable, "PAGAMENTO_FGTS")->AsInteger() == 0 ? QStringLiteral("98") : QStringLiteral("22"));
    } else if (Em(m, {"16", "17", "22", "23", "24", "25"})) {
        if (inserindo) Poe("FINALIDADE_DOC", QStringLiteral("22"));
    } else if (m == QLatin1String("18")) {
        if (inserindo) {
            Poe("FINALIDADE_DOC", QStringLiteral("22"));
            Poe("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            Poe("VALOR_RECEITA_BRUTA_ACUMULADA", QStringLiteral("0"));
        }
    } else if (m == QLatin1String("26")) {
        Poe("FINALIDADE_DOC", QStringLiteral("22"));
    } else if (m == QLatin1String("27")) {
        Poe("FINALIDADE_DOC", QStringLiteral("22"));
        // Fixes the instalment for "27", whose instalment panel ConfiguraReal hides.
        Poe("NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
    } else if (m == QLatin1String("30")) {
        Poe("FINALIDADE_DOC", QStringLiteral("98"));
    } else if (m == QLatin1String("31")) {
        Poe("FINALIDADE_DOC", QStringLiteral("98"));
        contribuinte();
    }
    // The tax entries and the authenticated payment have no payee of their own.
    if (!achou || Em(m, {"16", "17", "18", "20", "22", "23", "24", "25", "26", "27"})) {
        // Needed for edited rows too: AplicaFavorecido empties the hidden name only on a new row,
        // so without this an old payee would remain after switching to a tax.
        Poe("RAZAO_SOCIAL_FAVORECIDO", QString());
        Poe("TIPO_PESSOA_FAVORECIDO", QString());
    }
    // Last, so that the page and the favoured party are worked out from the row as the lines above
    // left it.
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(TObject*) {
    LimpaINSS();
    const bool inserindo = Inserindo(MainTable);
    if (inserindo) {
        Poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        // Clearing code 5 is a new-row default; on an existing row this field is not changed by
        // the handler.
        Poe("CODIGO_COMPENSACAO", QStringLiteral("5"));
    }
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaUnb, dbFormaLancamentoUnb->Text(), &achou);
    if (achou) Poe("MODALIDADE_PAGAMENTO", m);
    const auto contribuinte = [this] { Limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
    if (m == QLatin1String("01")) {
        contribuinte();
        if (inserindo) Poe("FINALIDADE_DOC", QStringLiteral("2"));
    } else if (m == QLatin1String("02")) {
        contribuinte();
        if (inserindo) {
            Poe("FINALIDADE_DOC", QStringLiteral("2"));
            Poe("CODIGO_COMPENSACAO", QStringLiteral("5"));
        }
        Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("409"));
    } else if (m == QLatin1String("03")) {
        contribuinte();
        // Emptied for "03" in any editable state, so a purpose left by a previous choice does not
        // stay with a form that sets none.
        Poe("FINALIDADE_DOC", QString());
        Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("409"));
    } else if (m == QLatin1String("04")) {
        contribuinte();
        Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("409"));
        if (inserindo) Poe("FINALIDADE_DOC", QStringLiteral("7"));
    } else if (m == QLatin1String("30")) {
        contribuinte();
    } else if (m == QLatin1String("31")) {
        contribuinte();
        Poe("FINALIDADE_DOC", QStringLiteral("9"));
    } else if (Em(m, {"05", "06", "07"})) {
        // The three tax codes write taxpayer type and purpose even on an edited row, while the
        // revenue code is only proposed, for "05" on a new one.
        Poe("TIPO_CONTRIBUINTE", QStringLiteral("1"));
        Poe("FINALIDADE_DOC", QStringLiteral("6"));
        if (m == QLatin1String("05") && inserindo) Poe("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
    }
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(TObject*) {
    // Purpose and clearing code are cleared on each choice, since no branch here writes them
    // again; values from the previous form would otherwise stay.
    Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    if (Inserindo(MainTable)) Poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaCtb, dbFormaLancamentoCtb->Text(), &achou);
    if (achou) Poe("MODALIDADE_PAGAMENTO", m);
    // The branch office is used by "073" alone, the code for which ConfiguraCitibank shows its
    // panel, so the other four listed codes drop it.
    if (Em(m, {"071", "072", "081", "083"})) Limpa({"CODIGO_FILIAL"});
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(TObject*) {
    if (Inserindo(MainTable)) {
        Poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Poe("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        Poe("FINALIDADE_DOC", QStringLiteral("20"));
    }
    // The INSS fields are not cleared at this point, as other selectors do, because "16" keeps
    // them; that test comes near the end.
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaItau, dbFormaLancamentoItau->Text(), &achou);
    if (achou) Poe("MODALIDADE_PAGAMENTO", m);
    const auto semConta = [this] {
        Limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    };
    const bool pix = Em(m, {"45", "47"});
    if (Em(m, {"02", "10"})) {
        semConta();
    } else if (pix) {
        // The key is proposed before the clearing below. "45" then clears only the QR code and
        // keeps the key, while "47" clears key and key type.
        if (m == QLatin1String("45")) ChavePixDoFornecedor();
        pgFormaLancItau->SetActivePage(tbPIX);
        // A PIX payment is addressed by key or QR code, so bank, branch and account are cleared
        // together.
        Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
        semConta();
        if (m == QLatin1String("45")) Limpa({"PIX_QRCODE"});
        else Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
        if (Editando(MainTable)) cxDBRG_itau_pix->SetItemIndex(2);
    }
    if (m != QLatin1String("16")) LimpaINSS();
    // Has to precede the set-up. For a bill, Ativa hides this tab again; for a tax, ConfiguraItau
    // does not touch it, so this line decides. Run afterwards, it would bring the tab back on the
    // bill page.
    TabCreditoCCItau->SetTabVisible(!pix);
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(TObject*) {
    LimpaINSS();
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaSantander, dbFormaLancamentoSantander->Text(), &achou);
    // 2. Any entry but the first takes the supplier's default bank again.
    if (Editando(MainTable) && BancoModalidade() == 33 && dbFormaLancamentoSantander->ItemIndex() != 0) {
        // Both parameters are given while the query is closed, and it is opened after them. The
        // look-up is tied to this title and this payment row.
        Q_BancoFornecedor->Close();
        Q_BancoFornecedor->ParamByName(QStringLiteral("titulo")).SetValue(Campo(MainTable, "SEQUENCIAL_TITULO_PAGAR")->Value());
        Q_BancoFornecedor->ParamByName(QStringLiteral("titulo_modalidade"))
            .SetValue(Campo(MainTable, "ID_TITULO_PAGAR_MODALIDADE")->Value());
        Q_BancoFornecedor->Open();
        // Without a default bank the row keeps the one it has; code and name are written together
        // so they cannot disagree.
        if (!Q_BancoFornecedor->IsEmpty() && !Campo(Q_BancoFornecedor, "CODIGO_BANCO")->IsNull()) {
            Poe("CODIGO_BANCO_FORNECEDOR", Campo(Q_BancoFornecedor, "CODIGO_BANCO")->AsString());
            Poe("BANCO_CREDITO", Campo(Q_BancoFornecedor, "NOME")->AsString());
        }
    }
    if (Inserindo(MainTable)) Poe("FINALIDADE_DOC", QStringLiteral("20"));
    if (achou) Poe("MODALIDADE_PAGAMENTO", m);
    const bool transferencia = Em(m, {"01", "03", "05", "10", "20"});
    // The first entry skips the look-up above, so the bank tested here is the row's own. Example:
    // with 341 in the row the user is told an account in bank 33 is needed, and the field becomes
    // 33; a row already on 33 gets no message.
    if (m == QLatin1String("01")) {
        Poe("CODIGO_COMPENSACAO", QStringLiteral("000"));
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsInteger() != 33) {
            MessageBox(QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
                                      "efetuar o pagamento!!"),
                       QStringLiteral(".:: Somente Transferência Bancária ::."), MB_ICONINFORMATION);
            Poe("CODIGO_BANCO_FORNECEDOR", QStringLiteral("33"));
        }
    } else if (m == QLatin1String("03")) {
        Poe("CODIGO_COMPENSACAO", QStringLiteral("700"));
    } else if (m == QLatin1String("10")) {
        Limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    }
    if (m != QLatin1String("16")) LimpaINSS();
    // 6. A title to be paid electronically by a form that cannot be sent.
    if (!transferencia && Titulo() && !Campo(Titulo(), "OBSERVACAO_PAGFOR")->AsString().isEmpty())
        MessageBox(QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o "
                                  "envio.\r\nPor Favor verificar."),
                   QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
    // For a new row this may still replace the bank written above: a title with its own favoured
    // party brings that party's bank in AplicaFavorecido.
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(TObject*) {
    if (Inserindo(MainTable)) {
        Poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Poe("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        // The default purpose differs here: "01", where the selectors of banks 33, 341 and 356
        // propose "20".
        Poe("FINALIDADE_DOC", QStringLiteral("01"));
    }
    bool achou = false;
    const QString m = CodigoDe(modalidade::kFormaBradescoCNAB240, DBCBFormaLancamentoBradesco->Text(), &achou);
    if (achou) Poe("MODALIDADE_PAGAMENTO", m);
    const auto semConta = [this] {
        Limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    };
    if (m == QLatin1String("02")) {
        semConta();
    } else if (m == QLatin1String("47")) {
        pgFormaLancBradesco->SetActivePage(TabPix);
        // For a QR code, key and key type are cleared along with the bank, so the row holds a
        // single way of reaching the payee.
        Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "TIPO_CHAVE", "CHAVE_PIX"});
        semConta();
    } else if (m == QLatin1String("45")) {
        // Fills the key only if the row has none, so a key typed by the user is not replaced. The
        // clearing two lines below spares key and type and removes the QR code.
        ChavePixDoFornecedor();
        pgFormaLancBradesco->SetActivePage(TabPix);
        Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "PIX_QRCODE"});
        semConta();
    }
    // Only "16" uses an INSS parameter; a text not found leaves `m` empty and so clears it as
    // well.
    if (m != QLatin1String("16")) LimpaINSS();
    ConfiguraModalidadeBanco();
}

namespace {

// The look-up selectors store the key; the row's description follows the text shown.
void CopiaDescricao(TDataSet* linha, TDBLookupComboBox* combo) {
    // The set-up also runs for rows being viewed, and this test keeps the text from being written
    // then. The combo must already show the new entry when this is called.
    if (Editando(linha)) Campo(linha, "DESCRICAO_MODALIDADE")->SetAsString(combo->Text());
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange(TObject*) {
    // The description goes in before the set-up, so whatever the page reads from the row is
    // already that of the new entry. The other three look-up handlers keep the same order.
    CopiaDescricao(MainTable, DBLkC_ModalidadeSicoob);
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange(TObject*) {
    CopiaDescricao(MainTable, cmbSofisaModalidade);
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange(TObject*) {
    CopiaDescricao(MainTable, cmbBanrisulModalidade);
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange(TObject*) {
    CopiaDescricao(MainTable, cmbSafraModalidade);
    ConfiguraModalidadeBanco();
}

} // namespace kaldo
