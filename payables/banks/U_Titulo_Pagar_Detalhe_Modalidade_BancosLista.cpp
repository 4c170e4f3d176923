// The four bank pages whose forms of payment come from the database
// (Banrisul, Safra, Sofisa, Sicoob): each page shows the tab of its form of
// payment, and a new row gets its defaults and loses the columns that form
// does not use. With them the tax payments of the pages (the INSS payment
// code, Unibanco's GPS code and document type, the FGTS boxes), the
// Citibank branch, the clearing-house choices and the DDA tab's account kind.
//
// A code belongs to a group of codes only when it is one of them.
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/cxEditors.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The match is exact and case-sensitive, so "1" is not in a group that holds "01". An empty code
// or an empty group gives false.
bool Em(const QString& codigo, std::initializer_list<const char*> grupo) {
    for (const char* c : grupo)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// The callers use the result at once without testing it, so each column named in this unit has to
// exist in the dataset it is asked of.
TField* Campo(TDataSet* ds, const char* nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

// A null or closed dataset counts as not being edited, so callers need no test of their own before
// asking. New rows count as edited too; Inserindo is the narrower test, for work that must leave
// stored rows alone.
bool Editando(TDataSet* ds) { return ds && ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert); }

bool Inserindo(TDataSet* ds) { return ds && ds->Active() && ds->State() == dsInsert; }

// Accepts null, so a lookup by name can be passed straight in. The CanFocus test matters because
// the VCL raises an error when focus is given to a hidden or disabled control.
void Foca(TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// The column sets the clearing routines empty.
const std::initializer_list<const char*> kBoleto = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                                    "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                                    "DATA_PAGAMENTO_BOLETO"};
const std::initializer_list<const char*> kFGTS = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"};
// TIPO_CONTRIBUINTE is in this set although LimpaInicio has just written "2" to it. The credit and
// title branches, which empty the set, therefore end without that default, while LimpaTributo
// leaves the set alone and keeps it.
const std::initializer_list<const char*> kTributo = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                                                     "ID_CONTRIBUINTE",        "NOME_CONTRIBUINTE",         "EXERCICIO",
                                                     "VALOR_OUTRAS_ENTIDADES"};
const std::initializer_list<const char*> kINSS = {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
                                                  "DESCRICAO_PARAMETRO_PAG_INSS"};
// Emptied for taxes and titles. LimpaCredito does not use this set, because it gives most of these
// columns defaults of their own.
const std::initializer_list<const char*> kTransferencia = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                                           "INDICATIVO_FORMA_PAGAMENTO"};
// Emptied when a PIX form identifies the receiver by something other than the bank account.
const std::initializer_list<const char*> kContaFornecedor = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                                             "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                                             "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
const std::initializer_list<const char*> kPix = {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"};

// The INSS payment code of a tax tab: code edit, search button, description.
struct MembroINSS {
    // Both names are looked up with FindComponent when the form is wired and used without a test,
    // so renaming a component on the form means changing it here too.
    const char* edit;
    const char* botao;
};
constexpr MembroINSS kMembrosINSS[] = {
    {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"},
    {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"},
    {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob"},
    {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento"},
    {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento"},
};

constexpr const char* kPesquisaINSS = "SELECT /*PRG #6018 */ codigo \"Código\", substr(descricao,1,250) \"Descrição\"  \n"
                                      "FROM KALDO_RH.PARAMETRO_PAGAMENTO_INSS WHERE \n"
                                      "descricao Like :WordSearch ESCAPE ''";

// Yields the id and the description that CodigoPagamentoINSSExit copies into the row beside the
// typed code.
constexpr const char* kCodigoINSS = "SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM KALDO_RH.PARAMETRO_PAGAMENTO_INSS"
                                    "  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS";

// Prepares the one search form that all lookups share, creating it on first use. The query is
// closed before its text changes, and both settings are written every time so that nothing of the
// previous search remains. The caller still has to call Open on the form to show it and get the
// choice.
TQuery* Pesquisa(const QString& texto, int resultado, bool palavra) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().SetText(texto);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = palavra;
    return q;
}

} // namespace

// ------------------------------------------------------------ wiring

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaBancosLista() {
    const auto achar = [this](const char* n) { return FindComponent(QString::fromLatin1(n)); };
    // The tax tabs listed in the table behave alike: leaving the edit looks the code up, the
    // button opens the search, and F3 in the edit stands for the button.
    for (const MembroINSS& m : kMembrosINSS) {
        auto* e = dynamic_cast<TDBEdit*>(achar(m.edit));
        auto* b = dynamic_cast<TSpeedButton*>(achar(m.botao));
        e->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoINSSExit);
        // The edit is captured as a pointer by value, since the local variable is gone after this
        // turn of the loop. It tells the shared search which tab's edit receives the focus.
        b->OnClick = [this, e](TObject*) { PesquisaCodigoPagamentoINSS(e); };
        e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
            // F3 must not reach a search that the page has withdrawn. ConfiguraTributoLista hides
            // these buttons on the list pages for forms other than "16", and the key then does
            // nothing.
            if (Key == VK_F3 && b->Enabled() && b->Visible()) b->Click();
        };
    }
    psqCodPagGPSUnb->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick);
    auto* tipoDoc = dynamic_cast<TSpeedButton*>(achar("psqTipoDocUnb"));
    tipoDoc->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::psqTipoDocUnbClick);
    dynamic_cast<TDBEdit*>(achar("dbeCodReceitaUnb"))->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && psqCodPagGPSUnb->Visible()) psqCodPagGPSUnb->Click();
    };
    // The button pointer is captured directly because it is a local found by name, unlike
    // psqCodPagGPSUnb above, which is a member reached through this.
    dynamic_cast<TDBEdit*>(achar("dbeTipoDocUnb"))->OnKeyDown = [tipoDoc](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && tipoDoc->Visible()) tipoDoc->Click();
    };

    // This button is built in code, so it has to exist before its caption, its click handler and
    // the F3 shortcut below refer to it.
    psqFilialCitiBank = Make<TSpeedButton>(this, pnlFilialCCCtb, QStringLiteral("psqFilialCitiBank"), {52, 15, 23, 21});
    psqFilialCitiBank->SetCaption(QStringLiteral("..."));
    psqFilialCitiBank->SetHint(QStringLiteral("Pesquisa Filial"));
    // The button starts at 52 and is 23 wide, so it ends at 75. Moving the label to 82 leaves a
    // gap of 7 and keeps the branch name from lying under the button.
    lblFilialCitiBank->SetLeft(82);
    psqFilialCitiBank->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick);
    dbeFilialCitiBank->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit);
    dbeFilialCitiBank->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) psqFilialCitiBank->Click();
    };

    // The member is filled here by name. It has to happen before the handler is attached below and
    // before ConfiguraPaginaSafra disables the group.
    rgpSafraCamaraCompensacao = dynamic_cast<TcxDBRadioGroup*>(achar("rgpSafraCamaraCompensacao"));
    rgpBanrisulCamaraCompensacao->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick);
    // The Safra group shares the Banrisul handler, which reads the Banrisul group's choice even
    // when the click came from here.
    rgpSafraCamaraCompensacao->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick);
    // This group and the next control are wired only if they are found, unlike the ones above,
    // which are taken for granted.
    if (auto* g = dynamic_cast<TcxDBRadioGroup*>(achar("rgCamaraCompensacaoSantander")))
        g->Properties()->OnChange = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::rgCamaraCompensacaoSantanderPropertiesChange);
    if (auto* g = dynamic_cast<TWinControl*>(achar("cxDBRadioGroup10")))
        g->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit);
}

// ------------------------------------------------------------ page set-up

namespace {

// Every tab of the page hidden, the page control too.
void EscondeAbas(TPageControl* pc) {
    // Starting from nothing visible means that a form of payment no branch knows leaves the page
    // empty instead of showing the tab of the previous form.
    pc->SetVisible(false);
    for (int i = 0; i < pc->PageCount(); ++i) pc->Pages(i)->SetTabVisible(false);
}

// Counterpart of EscondeAbas, to be called after it: one tab comes back and is made visible before
// it becomes the active page.
void MostraAba(TPageControl* pc, TTabSheet* aba) {
    pc->SetVisible(true);
    aba->SetTabVisible(true);
    pc->SetActivePage(aba);
}

} // namespace

// Gives null both when no component has this name and when the component found is not a visual
// control.
TControl* TF_Titulo_Pagar_Detalhe_Modalidade::Controle(const char* nome) const {
    return dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(nome)));
}

// Runs the edit's exit handler as if the user had just left it, without moving the focus, so that
// a row already holding a value gets the same follow-up as a typed one. A missing control or an
// unassigned handler is passed over.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiDe(const char* edit) {
    if (auto* e = dynamic_cast<TWinControl*>(Controle(edit)); e && e->OnExit) e->OnExit(e);
}

// Shared by the tax tabs of Banrisul, Sofisa and Sicoob. Form "16" shows the extra controls and
// takes a period of 8 characters; "18" hides them but also takes 8; "17" hides them and takes 6,
// for month and year alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTributoLista(const QString& m, std::initializer_list<const char*> soDe16,
                                                                 TControl* favorecido, const char* rotuloPeriodo,
                                                                 const char* periodo) {
    for (const char* n : soDe16)
        if (TControl* c = Controle(n)) c->SetVisible(m == QLatin1String("16"));
    // Taxes do without this panel. Each page method shows it again before choosing a tab, so
    // changing from a tax to another form brings it back.
    favorecido->SetVisible(false);
    // The caption and the maximum length both follow this flag, so the format announced and the
    // number of characters accepted cannot drift apart.
    const bool dia = Em(m, {"16", "18"});
    dynamic_cast<TLabel*>(Controle(rotuloPeriodo))
        ->SetCaption(dia ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)"));
    dynamic_cast<TDBEdit*>(Controle(periodo))->SetMaxLength(dia ? 8 : 6);
}

// Hides everything, then opens the one tab that serves the current form and sets its controls. It
// runs for stored rows as well as new ones, so emptying columns at the start is limited to
// inserts.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPaginaBanrisul() {
    const QString m = Modalidade();
    EscondeAbas(pgcBanrisulTipoDocumentos);
    PnlBanrisulFavorecido->SetVisible(true);
    // A stored row keeps its clearing code and key type here; a new row must not carry over those
    // of the form chosen before.
    if (Inserindo(MainTable)) Limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    auto* tipoConta = Controle("ckb_Banrisul_tipo_conta_pix");
    if (Em(m, {"01", "03", "05", "10", "41", "43", "45"})) {
        MostraAba(pgcBanrisulTipoDocumentos, tabBanrisulContaCorrente);
        // 1.
        rgpBanrisulCamaraCompensacao->SetEnabled(true);
        // The PIX controls start closed for every form on this tab, and the branch for "45"
        // further down opens them again. Without this, a change from "45" to "01" would leave them
        // open.
        pnlBanrisulPix->SetEnabled(false);
        ckb_Banrisul_tipo_chave_pix->SetEnabled(false);
        tipoConta->SetEnabled(false);
        LiberaEdicao(edt_Banrisul_chave_pix, false);
        // 2.
        for (const char* n : {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                              "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
            LiberaEdicao(Controle(n), true);
        Controle("btnBanrisulBancoFornecedor")->SetEnabled(true);
        // Only a bank code above 0 is worth following up; 0 stands for no bank, as in LimpaInicio,
        // which turns it into null.
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) SaiDe("edtBanrisulBancoFornecedor");
        // 3.
        rgpBanrisulCamaraCompensacao->SetEnabled(!Em(m, {"03", "05", "41", "43", "45"}));
        // 4. and 5.
        if (Em(m, {"01", "03", "05", "41", "43"})) {
            // Forms "03" and "05" get "700", while "41" and "43" get "018". Form "01" reaches this
            // block but gets no code, because its clearing house stays open to the user. Form "10"
            // enters neither this branch nor the next.
            if (Em(m, {"03", "05"})) Poe("CODIGO_COMPENSACAO", QStringLiteral("700"));
            else if (Em(m, {"41", "43"})) Poe("CODIGO_COMPENSACAO", QStringLiteral("018"));
        } else if (m == QLatin1String("45")) {
            // Form "45" is the reverse of the opening steps: the key controls open, the clearing
            // group is locked and the code is set to "009".
            pnlBanrisulPix->SetEnabled(true);
            ckb_Banrisul_tipo_chave_pix->SetEnabled(true);
            tipoConta->SetEnabled(true);
            LiberaEdicao(edt_Banrisul_chave_pix, true);
            rgpBanrisulCamaraCompensacao->SetEnabled(false);
            Poe("CODIGO_COMPENSACAO", QStringLiteral("009"));
        }
        // 6.
        ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
    } else if (Em(m, {"20", "30", "31"})) {
        MostraAba(pgcBanrisulTipoDocumentos, tabBanrisulTT);
        MontaGridCamposBoleto();
        // The test reads the text in the edit, not the column, and ignores blanks, so the exit
        // handler is not run for an empty bank.
        if (!dynamic_cast<TDBEdit*>(Controle("edtBanrisulBancoFornecedorTT"))->Text().trimmed().isEmpty())
            SaiDe("edtBanrisulBancoFornecedorTT");
    } else if (m == QLatin1String("11")) {
        MostraAba(pgcBanrisulTipoDocumentos, tabBanrisulContasTributosComCodigoBarras);
        const auto* layout = dynamic_cast<TRadioGroup*>(Controle("RdGTipoLayoutTributosBanrisul"));
        // Index 1 selects "L"; any other index, including no selection, falls back to "B".
        HabilitaCodigoBarraOuLinha(layout->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
    } else if (Em(m, {"16", "17", "18"})) {
        MostraAba(pgcBanrisulTipoDocumentos, tabBanrisulTributo);
        ConfiguraTributoLista(m,
                              {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento",
                               "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"},
                              PnlBanrisulFavorecido, "LblExercicioBanrisul", "edtExercicioBanrisul");
    }
}

// Safra names its forms with letters, so none of the numeric groups of the other banks apply.
// Transfers and cheques share one tab, and "CAB" and "COB" share the other; any other form leaves
// both hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPaginaSafra() {
    const QString m = Modalidade();
    EscondeAbas(pgcSafraTipoDocumentos);
    PnlSafraFavorecido->SetVisible(true);
    if (Inserindo(MainTable)) Limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    if (Em(m, {"CC", "DOC", "TED", "CHQ"})) {
        MostraAba(pgcSafraTipoDocumentos, tabSafraContaCorrente);
        // The cheque uses the transfer tab with its clearing panel hidden and another caption.
        // Both are set on each pass, because the same tab has to look right again when the form
        // changes back.
        const bool cheque = m == QLatin1String("CHQ");
        Controle("pnlSafraCamaraCompensacao")->SetVisible(!cheque);
        if (cheque) {
            tabSafraContaCorrente->SetCaption(QStringLiteral("Cheque Administrativo"));
        } else {
            tabSafraContaCorrente->SetCaption(QStringLiteral("DOC / TED / Crédito em Conta"));
            // The choice follows the form of payment: its column, so a row only shown keeps its own.
            Poe("CODIGO_COMPENSACAO", m == QLatin1String("DOC")   ? QStringLiteral("01")
                                      : m == QLatin1String("TED") ? QStringLiteral("02")
                                                                  : QStringLiteral("03"));
            // The form already decides the clearing house: "DOC" gives "01", "TED" gives "02" and
            // "CC" gives "03". The group therefore only displays the result.
            rgpSafraCamaraCompensacao->SetEnabled(false);
        }
        for (const char* n : {"edtSafraBancoFornecedor", "edtSafraAgenciaFornecedor", "edtSafraDigitoAgenciaFornecedor",
                              "edtSafraContaCorrenteFornecedor", "edtSafraDigitoContaCorrenteFornecedor"})
            LiberaEdicao(Controle(n), true);
        Controle("btnSafraBancoFornecedor")->SetEnabled(true);
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) SaiDe("edtSafraBancoFornecedor");
        // On this tab both values are imposed, whereas the title tab below fills them in only when
        // they are empty.
        Poe("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        Poe("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    } else if (Em(m, {"CAB", "COB"})) {
        MostraAba(pgcSafraTipoDocumentos, tabSafraTitulo);
        tabSafraTitulo->SetCaption(QStringLiteral("Liquidação de cobrança"));
        MontaGridCamposBoleto();
        if (!dynamic_cast<TDBEdit*>(Controle("edtSafraBancoFornecedorTT"))->Text().trimmed().isEmpty())
            SaiDe("edtSafraBancoFornecedorTT");
        // The default goes in only while the row is being edited and has no document type yet, so
        // a type chosen earlier survives another pass through this method.
        if (Editando(MainTable) && Campo(MainTable, "TIPO_DOCUMENTO")->AsString().isEmpty())
            Poe("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        if (Editando(MainTable) && Campo(MainTable, "INDICATIVO_FORMA_PAGAMENTO")->AsString().isEmpty())
            Poe("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    }
}

// Same scheme as the Banrisul page, with more forms and a tab of its own for PIX. A form belongs
// to one branch only, so the order of the tests does not change the result.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPaginaSofisa() {
    const QString m = Modalidade();
    EscondeAbas(pgcSofisaTipoDocumentos);
    pnlSofisaFavorecido->SetVisible(true);
    auto* camara = Controle("rgpSofisaCamaraCompensacao");
    if (Em(m, {"01", "03", "04", "05", "41", "43", "44", "50", "70"})) {
        MostraAba(pgcSofisaTipoDocumentos, tabSofisaContaCorrente);
        camara->SetEnabled(true);
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) SaiDe("edtSofisaBancoFornecedor");
        // These forms fix the clearing house, so the group is locked. They are the same four codes
        // that Lista(637) gives as camaraFixa, and the two lists have to change together.
        if (Em(m, {"03", "41", "43", "44"})) {
            camara->SetEnabled(false);
            // Only a stored row being edited gets the code here. On a new row the same value comes
            // from LimpaCredito, "700" for "03" and "018" for the others.
            if (MainTable->State() == dsEdit)
                Poe("CODIGO_COMPENSACAO", m == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
        } else {
            // The remaining forms on this tab leave the clearing house to the user, so a code
            // imposed by an earlier form must not stay behind.
            Limpa({"CODIGO_COMPENSACAO"});
        }
    } else if (Em(m, {"30", "31"})) {
        MostraAba(pgcSofisaTipoDocumentos, tabSofisaTT);
        MontaGridCamposBoleto();
        if (!dynamic_cast<TDBEdit*>(Controle("edtSofisaBancoFornecedorTT"))->Text().trimmed().isEmpty())
            SaiDe("edtSofisaBancoFornecedorTT");
    } else if (m == QLatin1String("11")) {
        MostraAba(pgcSofisaTipoDocumentos, tabSofisaContasTributosComCodigoBarras);
        const auto* layout = dynamic_cast<TRadioGroup*>(Controle("RdGTipoLayoutTributosSofisa"));
        HabilitaCodigoBarraOuLinha(layout->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
    } else if (Em(m, {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})) {
        // The groups cannot be shared between banks: "20" is a tax on this page and a title on the
        // Banrisul page. Of the forms here, "16" and "18" take a full date as period and the rest
        // month and year.
        MostraAba(pgcSofisaTipoDocumentos, tabSofisaTributo);
        ConfiguraTributoLista(m,
                              {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
                               "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"},
                              pnlSofisaFavorecido, "LblExercicioSofisa", "edtExercicioSofisa");
    } else if (Em(m, {"45", "47"})) {
        MostraAba(pgcSofisaTipoDocumentos, tabSofisaPIX);
        // Exactly one way of naming the receiver is open: form "45" enables the key type and the
        // key, form "47" enables the QR code edit.
        const bool chave = m == QLatin1String("45");
        ckb_Sofisa_tipo_chave_pix->SetEnabled(chave);
        edt_Sofisa_chave_pix->SetEnabled(chave);
        Controle("edt_sofisa_pix_qrcode")->SetEnabled(!chave);
        Poe("FINALIDADE_DOC", QStringLiteral("01"));
    }
}

// Follows the Sofisa page closely, without the PIX tab and with fewer forms in the credit and tax
// groups.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPaginaSicoob() {
    const QString m = Modalidade();
    EscondeAbas(PgCSicoob);
    PnlFavorecidoCPF_CNPJSicoob->SetVisible(true);
    auto* camara = Controle("cxDBRadioGroup28");
    if (Em(m, {"01", "03", "05", "41", "43"})) {
        MostraAba(PgCSicoob, TbSCreditoCCSicoob);
        camara->SetEnabled(true);
        if (Campo(MainTable, "CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) SaiDe("DBEdit156");
        // The locked forms match camaraFixa in Lista(756). As on the Sofisa page, an edited row
        // gets its code here and a new one gets it in LimpaCredito.
        if (Em(m, {"03", "41", "43"})) {
            camara->SetEnabled(false);
            if (MainTable->State() == dsEdit)
                Poe("CODIGO_COMPENSACAO", m == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
        } else {
            Limpa({"CODIGO_COMPENSACAO"});
        }
    } else if (Em(m, {"30", "31"})) {
        MostraAba(PgCSicoob, TbSDupBancariaSicoob);
        MontaGridCamposBoleto();
        if (!dynamic_cast<TDBEdit*>(Controle("DBEdtCodBancoFornSicoob"))->Text().trimmed().isEmpty())
            SaiDe("DBEdtCodBancoFornSicoob");
    } else if (m == QLatin1String("11")) {
        MostraAba(PgCSicoob, TbSContasTributosComCodigoBarrasSicoob);
        HabilitaCodigoBarraOuLinha(RdGTipoLayoutTributosSicoob->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
    } else if (Em(m, {"16", "17", "18"})) {
        MostraAba(PgCSicoob, TbSTributoSicoob);
        // The first two names are the reference number controls and the others belong to the INSS
        // payment code; all of them stay visible for form "16" alone.
        ConfiguraTributoLista(m, {"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"},
                              PnlFavorecidoCPF_CNPJSicoob, "LblExercicioSicoob", "DBEditExercicioSicoob");
    }
}

// ------------------------------------------------------------ clearing a new row

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaInicio(bool safra) {
    // These defaults come first in each page's clearing, so a later step that empties one of the
    // columns wins over the value written here.
    Poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    Poe("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    TField* banco = Campo(MainTable, "CODIGO_BANCO_FORNECEDOR");
    // A bank of 0 becomes null, while a null is left alone so that the row is not touched without
    // need.
    if (!banco->IsNull() && banco->AsFloat() == 0) banco->Clear();
    if (safra) {
        Poe("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        Poe("TIPO_DOCUMENTO", QStringLiteral("OUT"));
    }
}

// The caller must pass a page that Lista knows, since its controls are used without a test. With
// padroesSempre the three defaults overwrite what is there; without it they only fill empty
// columns.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCredito(const PaginaLista& p, const QString& m, bool padroesSempre) {
    const auto limpa = [this](std::initializer_list<const char*> c) { Limpa(c); };
    limpa(kBoleto);
    limpa(kFGTS);
    limpa(kTributo);
    limpa(kINSS);
    Limpa({"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
    p.boleto->Clear();
    // A credit after a credit keeps the barcode type chosen earlier.
    if (!V_ModalidadePagamento.isEmpty() && !p.anteriores.contains(V_ModalidadePagamento)) {
        // Coming from "30" to "01" drops the barcode type and both labels, because "30" is not
        // among the credit forms in p.anteriores. Coming from "03", or with no earlier form
        // recorded, keeps them.
        Limpa({"ID_TIPO_CODBAR"});
        p.nomeBanco->SetCaption(QString());
        p.tipo->SetCaption(QString());
    }
    Q_Grid->Close();
    p.camara->SetEnabled(true);
    // Each pair is a column and its default. Banrisul passes false and so keeps, say, a
    // FINALIDADE_TED already filled in, while Sofisa and Sicoob put "5" back every time.
    for (const auto& [coluna, valor] : {std::pair{"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}})
        if (padroesSempre || Campo(MainTable, coluna)->AsString().isEmpty()) Poe(coluna, QString::fromLatin1(valor));
    if (Campo(MainTable, "INDICATIVO_FORMA_PAGAMENTO")->AsString().trimmed().isEmpty())
        Poe("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    // For a fixed form the group is locked and the code written: "03" gives "700" and any other
    // form in the list gives "018".
    if (p.camaraFixa.contains(m)) {
        p.camara->SetEnabled(false);
        Poe("CODIGO_COMPENSACAO", m == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
    } else {
        // Also reached by Banrisul's "45", whose caller writes its own code after this method
        // returns.
        Limpa({"CODIGO_COMPENSACAO"});
    }
}

// Keeps the contributor columns, which a tax needs, and empties what belongs to transfers and
// boletos.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaTributo(const PaginaLista& p, const QString& m) {
    Limpa(kTransferencia);
    Limpa(kBoleto);
    Limpa({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
    // The reference number and the INSS code belong to form "16", the one whose controls
    // ConfiguraTributoLista shows. For the others the values would stay in the row unseen.
    if (m != QLatin1String("16")) {
        Limpa({"NUMERO_REFERENCIA_TRIBUTO"});
        Limpa(kINSS);
    }
    p.boleto->Clear();
    p.nomeBanco->SetCaption(QString());
    p.tipo->SetCaption(QString());
    Q_Grid->Close();
    Poe("FINALIDADE_DOC", QStringLiteral("3"));
}

// Takes no page because it touches columns only. Unlike LimpaTributo it leaves the barcode edit,
// the labels, the grid and ID_TIPO_CODBAR as they are.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaTitulos() {
    Limpa(kTransferencia);
    Limpa(kFGTS);
    Limpa(kTributo);
    Limpa(kINSS);
    Limpa(kBoleto);
    Poe("FINALIDADE_DOC", QStringLiteral("3"));
}

// The values go in by position: barcode edit, bank name label, barcode type label, clearing group,
// the credit forms for p.anteriores and the forms for p.camaraFixa. Any number other than 41, 637
// or 756 returns a page without controls, which LimpaCredito and LimpaTributo cannot work with.
// Safra is not here because its method clears its own controls.
TF_Titulo_Pagar_Detalhe_Modalidade::PaginaLista TF_Titulo_Pagar_Detalhe_Modalidade::Lista(int banco) const {
    PaginaLista p;
    const auto rotulo = [this](const char* n) { return dynamic_cast<TLabel*>(Controle(n)); };
    switch (banco) {
    case 41:
        p = {edtBanrisulCodBarraTT, rotulo("LblBancoFornBanrisul"), rotulo("LblTipoCodigoBarraBanrisul"), rgpBanrisulCamaraCompensacao,
             {QStringLiteral("01"), QStringLiteral("10"), QStringLiteral("03"), QStringLiteral("41"), QStringLiteral("43"),
              QStringLiteral("45")},
             {QStringLiteral("03"), QStringLiteral("41"), QStringLiteral("43"), QStringLiteral("10")}};
        break;
    case 637:
        p = {edtSofisaCodBarraTT, rotulo("LblBancoFornSofisa"), rotulo("LblTipoCodigoBarraSofisa"), Controle("rgpSofisaCamaraCompensacao"),
             {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"), QStringLiteral("41"), QStringLiteral("43"),
              QStringLiteral("44")},
             {QStringLiteral("03"), QStringLiteral("41"), QStringLiteral("43"), QStringLiteral("44")}};
        break;
    case 756:
        p = {EdtCodBarraSicoob, rotulo("LblBancoFornSicoob"), rotulo("LblTipoCodigoBarraSicoob"), Controle("cxDBRadioGroup28"),
             {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"), QStringLiteral("41"), QStringLiteral("43")},
             {QStringLiteral("03"), QStringLiteral("41"), QStringLiteral("43")}};
        break;
    default: break;
    }
    return p;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposBanrisul() {
    // Clearing is for new rows alone; on a stored row it would wipe saved payment data.
    if (!Inserindo(MainTable)) return;
    const QString m = Modalidade();
    LimpaInicio(false);
    const PaginaLista p = Lista(41);
    if (Em(m, {"01", "03", "10", "41", "43", "45"})) {
        LimpaCredito(p, m, false);
        if (m == QLatin1String("45")) {
            // This has to follow LimpaCredito, which empties the code for "45" because that form
            // is not in camaraFixa.
            Poe("CODIGO_COMPENSACAO", QStringLiteral("009"));
            // "Dados Bancários" keeps the account; any other key type (or none) takes the key instead.
            if (ckb_Banrisul_tipo_chave_pix->ItemIndex() <= 3) {
                // The supplier's account and the key exclude each other, so the account columns go
                // when the receiver is not named by bank data.
                Limpa(kContaFornecedor);
                Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            Limpa({"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                   "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
            // Both calls come after the clearing, so nothing they set is wiped by it.
            ChavePixDoFornecedor();
            ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
        }
    } else if (Em(m, {"20", "30", "31"})) {
        LimpaTitulos();
    } else if (Em(m, {"16", "17", "18"})) {
        LimpaTributo(p, m);
    } else {
        // Forms outside the groups, such as "05" and "11", still get the defaults of LimpaInicio
        // but are not recorded as the previous form.
        return;
    }
    // Recorded last, because LimpaCredito compares against the form that was in force before this
    // one.
    V_ModalidadePagamento = m;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSafra() {
    if (!Inserindo(MainTable)) return;
    const QString m = Modalidade();
    // The Safra flag adds "01" and "OUT" as payment indicator and document type, and neither
    // branch below empties those two columns.
    LimpaInicio(true);
    if (Em(m, {"CC", "DOC", "TED", "CHQ"})) {
        Limpa(kBoleto);
        Limpa(kFGTS);
        Limpa(kTributo);
        Limpa(kINSS);
        Limpa({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
        edtSafraCodBarraTT->Clear();
        Q_Grid->Close();
    } else if (Em(m, {"CAB", "COB"})) {
        // Spelled out instead of using kTransferencia, which also holds INDICATIVO_FORMA_PAGAMENTO
        // and would erase the "01" that LimpaInicio has just written.
        Limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
        Limpa(kFGTS);
        Limpa(kTributo);
        Limpa(kINSS);
        Limpa(kBoleto);
        Limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
        dynamic_cast<TLabel*>(Controle("LblBancoFornSafra"))->SetCaption(QString());
        dynamic_cast<TLabel*>(Controle("LblTipoCodigoBarraSafra"))->SetCaption(QString());
    } else {
        return;
    }
    V_ModalidadePagamento = m;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSofisa() {
    if (!Inserindo(MainTable)) return;
    const QString m = Modalidade();
    LimpaInicio(false);
    const PaginaLista p = Lista(637);
    if (Em(m, {"01", "03", "05", "41", "43", "44", "50", "70"})) {
        // The true argument restores the transfer defaults on each change of form, even over
        // values the user typed.
        LimpaCredito(p, m, true);
    } else if (Em(m, {"30", "31"})) {
        LimpaTitulos();
    } else if (Em(m, {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})) {
        LimpaTributo(p, m);
    } else if (Em(m, {"45", "47"})) {
        // Account and key columns both start empty, since form "45" takes a key and form "47" a QR
        // code.
        Limpa(kContaFornecedor);
        Limpa(kPix);
        Limpa({"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
               "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
        return;   // the previous form is not recorded
    } else {
        return;
    }
    V_ModalidadePagamento = m;
}

// The three groups are those of the Sicoob page set-up without "11", for which nothing but the
// defaults of LimpaInicio is applied.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSicoob() {
    if (!Inserindo(MainTable)) return;
    const QString m = Modalidade();
    LimpaInicio(false);
    const PaginaLista p = Lista(756);
    if (Em(m, {"01", "03", "05", "41", "43"})) {
        LimpaCredito(p, m, true);
    } else if (Em(m, {"30", "31"})) {
        LimpaTitulos();
    } else if (Em(m, {"16", "17", "18"})) {
        LimpaTributo(p, m);
    } else {
        return;
    }
    V_ModalidadePagamento = m;
}

// ------------------------------------------------------------ taxes

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoPagamentoINSS(TDBEdit* edit) {
    Foca(edit);
    Pesquisa(QString::fromUtf8(kPesquisaINSS), 1, true);
    const Variant v = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen, and the row keeps its code and description.
    if (VarIsNull(v)) return;
    Campo(MainTable, "CODIGO_PARAMETRO_PAG_INSS")->SetAsFloat(v.toDouble());
    // Writing the column does not count as leaving the edit, so the lookup is called here to bring
    // the id and the description in line with the new code.
    CodigoPagamentoINSSExit(edit);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoINSSExit(TObject*) {
    // Itaú and Bradesco write the title's payment query, which is this screen's own row.
    TField* codigo = Campo(MainTable, "CODIGO_PARAMETRO_PAG_INSS");
    // Null, blank and 0 all mean that no code was given. The method then returns without a message
    // and leaves the id and the description untouched.
    if (codigo->IsNull() || codigo->AsString().trimmed().isEmpty() || codigo->AsFloat() == 0) return;
    try {
        // The query is owned locally, so it is released on every way out, including an exception
        // during Open.
        auto q = std::make_unique<TQuery>(nullptr);
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(kCodigoINSS));
        // Read as an integer (a code that is none is ignored below) and compared with the text column as text.
        q->ParamByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).SetAsString(QString::number(codigo->AsInteger()));
        q->Open();
        if (!q->IsEmpty()) {
            Poe("ID_PARAMETRO_PAGAMENTO_INSS", q->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"))->AsString());
            Poe("DESCRICAO_PARAMETRO_PAG_INSS", q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        } else {
            // The user may leave the edit: the code stays as typed.
            MessageDlg(QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!"), mtError, TMsgDlgButtons() << mbOK);
            // The id and description of an earlier code must not stay beside one that was not
            // found.
            Limpa({"ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"});
        }
    } catch (const EAbort&) {
        // Handlers are tried in order, so this one stands before the general one, which would
        // otherwise swallow a deliberate abort.
        throw;
    } catch (const std::exception&) {
        // Ignored, as a code that cannot be read is no code.
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick(TObject*) {
    Foca(dynamic_cast<TWinControl*>(Controle("dbeCodReceitaUnb")));
    // Both Unibanco searches run the same SQL and differ in the result field: 1 for the revenue
    // code here, 3 for the document type in psqTipoDocUnbClick.
    Pesquisa(SQLTipoDocUnb(), 1, false);
    const Variant v = F_PesquisaGlobal->Open();
    if (!VarIsNull(v)) Campo(MainTable, "CODIGO_RECEITA_TRIBUTO")->SetAsString(VarToStr(v));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqTipoDocUnbClick(TObject*) {
    Foca(dynamic_cast<TWinControl*>(Controle("dbeTipoDocUnb")));
    Pesquisa(SQLTipoDocUnb(), 3, false);
    const Variant v = F_PesquisaGlobal->Open();
    // The row must accept changes at this point, as the column is written directly; a null result
    // leaves it as it was.
    if (!VarIsNull(v)) Campo(MainTable, "TIPO_DOCUMENTO")->SetAsString(VarToStr(v));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CheckBoxFGTSChange(TObject*) {
    // Does nothing for a row that is merely shown, so moving between rows does not set the page up
    // again.
    if (!Editando(MainTable)) return;
    // The contributor type is a default for new rows with the FGTS box on; an edited row keeps the
    // one it has.
    if (Inserindo(MainTable) && Campo(MainTable, "PAGAMENTO_FGTS")->AsInteger() == 1) Poe("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    // The page depends on the FGTS boxes, so it is set up again once the default above is in
    // place.
    ConfiguraModalidadeBanco();
}

// ------------------------------------------------------------ Citibank, clearing houses, DDA

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick(TObject*) {
    Foca(dbeFilialCitiBank);
    Pesquisa(SQLFilialCitiBank(), 1, false);
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    Campo(MainTable, "CODIGO_FILIAL")->SetAsString(VarToStr(v));
    // The exit handler is called by hand so that the label shows the name of the branch just
    // chosen.
    dbeFilialCitiBankExit(dbeFilialCitiBank);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TObject*) {
    // The order of the tests matters: the column is read only once the table is known to exist and
    // to be open. Without a branch code the label is emptied and no query runs.
    if (!MainTable || !MainTable->Active() || Campo(MainTable, "CODIGO_FILIAL")->AsString().isEmpty()) {
        lblFilialCitiBank->SetCaption(QString());
        return;
    }
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    // The search's own SQL is wrapped as a subquery, so a typed code is checked against the same
    // list the user can pick from. That SQL must keep returning columns named "Código" and
    // "Filial".
    q->SQL().SetText(QStringLiteral("select /*PRG #6018 */ * from (") + SQLFilialCitiBank() +
                     QStringLiteral(") X where \"Código\" = :codigo_filial"));
    q->ParamByName(QStringLiteral("codigo_filial")).SetAsString(Campo(MainTable, "CODIGO_FILIAL")->AsString());
    q->Open();
    // An unknown branch just leaves the label empty; there is no message here, unlike the INSS
    // code lookup.
    lblFilialCitiBank->SetCaption(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("Filial"))->AsString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(TObject*) {
    // Both groups hold CODIGO_COMPENSACAO; the Banrisul one is judged whichever was clicked.
    const bool pix = rgpBanrisulCamaraCompensacao->ItemIndex() == 2;
    // 1.
    if (rgpBanrisulCamaraCompensacao->Enabled()) {
        // With the group enabled, the PIX controls follow its choice. When it is locked, they stay
        // as ConfiguraPaginaBanrisul set them, which for "45" is open.
        pnlBanrisulPix->SetEnabled(pix);
        ckb_Banrisul_tipo_chave_pix->SetEnabled(pix);
        Controle("ckb_Banrisul_tipo_conta_pix")->SetEnabled(pix);
        LiberaEdicao(edt_Banrisul_chave_pix, pix);
    }
    const bool formaPix = Modalidade() == QLatin1String("45");
    // 2.
    if (!formaPix) Limpa({"CHAVE_PIX", "TIPO_CHAVE"});
    // 3.
    if (pix && !formaPix) {
        // With form "01" and index 2 chosen, the PIX controls have been enabled and the key
        // columns emptied by the time the message appears.
        MessageBox(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                   QStringLiteral(".:: Opção Não Disponível ::."), MB_ICONINFORMATION);
        // Abort raises the silent exception of the VCL, which ends the click without a second
        // error message.
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgCamaraCompensacaoSantanderPropertiesChange(TObject*) {}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit(TObject*) {
    auto* documento = dynamic_cast<TWinControl*>(Controle("cxDBRadioGroup18"));
    // The step applies only while the document group is on screen; otherwise neither the default
    // nor the change of focus takes place.
    if (!documento || !documento->Visible()) return;
    // An existing document type is kept; an empty one becomes "01" before the user arrives at the
    // group.
    if (Campo(MainTable, "TIPO_DOCUMENTO")->AsString().isEmpty()) Poe("TIPO_DOCUMENTO", QStringLiteral("01"));
    Foca(documento);
}

} // namespace kaldo
