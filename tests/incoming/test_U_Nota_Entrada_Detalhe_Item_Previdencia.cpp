// The item editor's "Previdência" tab on the first item of demo note 136301
// (company 1364, a branch of head company 168001): the base on ticking, the
// eligible tax types, the gross-revenue rate, the totals, the released
// amounts, the tab switched off, and the processes dialog with its total.
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/ItemRetencaoFixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Background the tests expect on the withheld-amount edit while its release box is ticked; the
// locked state is checked against clBtnFace instead.
constexpr TColor kLiberado = static_cast<TColor>(0xAEFFFF);

// Adds two helpers to the item-editor fixture: one fills the amounts the base is built from, the
// other brings a check box to a wanted state through a real click, so that the form's own handlers
// run.
class Previdencia : public ItemRetencao {
protected:
    // Goods 1000.00, expenses 50.00, note-discount share 20.00, no base yet.
    static void Valores(Editor& e) {
        // The values go straight into the dataset fields, so no edit's exit handler runs and
        // nothing is recalculated until a test ticks the box or calls a handler. With these
        // numbers the base is 1000 + 50 - 20 = 1030. The zero base matters: a base that is already
        // filled is kept on ticking.
        F(e, "VALOR_MERCADORIA")->SetAsFloat(1000);
        F(e, "DESPESAS_ACESSORIAS")->SetAsFloat(50);
        F(e, "DESCONTO_NOTA")->SetAsFloat(20);
        F(e, "PREV_BASE_CALCULO")->SetAsFloat(0);
    }
    // Brings the box to `marcado` and checks that it got there. It works on the global editor
    // pointer, so the editor must be open. The assertion at the end leaves just this helper on
    // failure, not the calling test.
    void Marca(TDBCheckBox* c, bool marcado) {
        auto* e = F_Nota_Entrada_Detalhe_Item_Novo;
        if (e->PageControl4->ActivePage() != e->tbPrevidencia) {
            EXPECT_TRUE(ui.robot.SelectTab(e->tbPrevidencia).Ok());
        }
        // A click toggles the box, so it is sent when the state differs and left out otherwise. A
        // call that finds the wanted state already set therefore runs no click handler.
        if (c->Checked() != marcado) {
            EXPECT_TRUE(ui.robot.Click(c).Ok()) << c->Name().toStdString();
        }
        ASSERT_EQ(c->Checked(), marcado);
    }
};

// Ticking computes 1000 + 50 - 20 = 1030, or 1000 + 50 = 1050 when the item keeps the discount out
// of the taxes, while a base of 700 typed beforehand stays 700. The second half checks what
// unticking and a closed note do to the controls.
TEST_F(Previdencia, TickingTheBoxTakesTheBaseFromGoodsAndExpensesWithOrWithoutTheDiscountAndKeepsATypedOne) {
    NoEditor(136301, [&](Editor& e) {
        struct Caso {
            const char* nome;
            bool semDesconto;
            double baseAntes, base;
        } casos[] = {{"with the discount", false, 0, 1030.00}, {"discount not in the taxes", true, 0, 1050.00}, {"typed base", false, 700, 700}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Unticks first so that the later tick is a real change. From the second case on the
            // box is still ticked, and without this step Marca would not click and the base would
            // not be computed.
            Marca(e.chkPossuiContribuicao, false);
            F(e, "NAO_CONSIDERA_DESCONTO")->SetAsInteger(c.semDesconto ? 1 : 0);
            Valores(e);
            // Has to follow Valores, which sets the base to 0; in the other order the typed 700
            // would be lost.
            F(e, "PREV_BASE_CALCULO")->SetAsFloat(c.baseAntes);
            Marca(e.chkPossuiContribuicao, true);
            EXPECT_DOUBLE_EQ(F(e, "PREV_BASE_CALCULO")->AsFloat(), c.base);
            EXPECT_TRUE(e.chkLiberaRetencaoPrincipal->Enabled());
            EXPECT_FALSE(e.edtPrevBaseCalculo->ReadOnly());
            EXPECT_EQ(e.edtPrevBaseCalculo->Color(), clWhite);
        }
        // Unticked: the searches do nothing and the tag-1 edits are read-only.
        Marca(e.chkPossuiContribuicao, false);
        EXPECT_FALSE(e.chkLiberaRetencaoPrincipal->Enabled());
        // The searches are disabled by taking their click handlers away, so a click on the button
        // has nothing to run.
        EXPECT_FALSE(static_cast<bool>(e.btnTipoImposto->OnClick));
        EXPECT_FALSE(static_cast<bool>(e.lblPrevProcessoPrincipal->OnClick));
        for (TDBEdit* c : {e.edtTipoImposto, e.edtTipoServico, e.edtPrevBaseCalculo, e.edtPrincipalSub, e.edt15Anos, e.edt25Anos}) {
            EXPECT_TRUE(c->ReadOnly()) << c->Name().toStdString();
            EXPECT_EQ(c->Color(), clBtnFace) << c->Name().toStdString();
        }
        e.btnTipoImposto->Click();   // no search opens
        // A closed note: the box's handler stops and leaves the tab as it was.
        e.Cabecalho->FieldByName(Q("SITUACAO"))->SetAsString(Q("F"));
        // Marca still requires the box itself to end up ticked. What stays as it was is everything
        // that hangs on it: the base remains read-only and the search button gets no handler.
        Marca(e.chkPossuiContribuicao, true);
        EXPECT_TRUE(e.edtPrevBaseCalculo->ReadOnly());
        EXPECT_FALSE(static_cast<bool>(e.btnTipoImposto->OnClick));
        e.Cabecalho->FieldByName(Q("SITUACAO"))->SetAsString(Q("A"));
        Concluido();
    });
}

// Follows one tax type through both ways of choosing it, the search dialog and the typed code
// checked on leaving the edit. Both have to apply the same category filter, and both lead to the
// rate and the recalculated amounts.
TEST_F(Previdencia, OnlyTheCategorysTypesAreOfferedAndAcceptedAndAGrossRevenueSupplierTakesTheCprbRate) {
    NoEditor(136301, [&](Editor& e) {
        Valores(e);
        Marca(e.chkPossuiContribuicao, true);
        F(e, "PREV_BASE_15_ANOS")->SetAsFloat(100);
        // The search: 168001 (every category) and 168002 (this category), not 168003.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // The order of the three lookups matters: the last successful one leaves the cursor on
            // 168002, and that is the row OK hands back.
            EXPECT_TRUE(p.Query->Locate(Q("Código"), 168001));
            EXPECT_FALSE(p.Query->Locate(Q("Código"), 168003));
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 168002));
            ui.robot.Click(p.B_OK);
        });
        // The dialog's script is registered before this click because the click returns after the
        // modal has closed, when the chosen type is already in the item.
        EXPECT_TRUE(ui.robot.Click(e.btnTipoImposto).Ok());
        EXPECT_EQ(F(e, "DESCRICAO_TIPO_IMPOSTO")->AsString(), Q("INSS Retido Serviços Rurais"));
        EXPECT_DOUBLE_EQ(F(e, "PREV_ALIQUOTA")->AsFloat(), 11);
        EXPECT_DOUBLE_EQ(F(e, "PREV_RETENCAO_PRINCIPAL")->AsFloat(), 113.30);   // 1030.00 x 11 %
        EXPECT_DOUBLE_EQ(F(e, "PREV_RETENCAO_ADICIONAL")->AsFloat(), 4.00);     // 100.00 x 4 %
        // Sum of the two withheld amounts, 113.30 + 4.00; no subcontractor or process amount has
        // been entered here.
        EXPECT_DOUBLE_EQ(F(e, "PREV_TOTAL_GERAL")->AsFloat(), 117.30);
        EXPECT_FALSE(e.edtPrincipalAliq->ReadOnly());   // 168002 lets the rates be typed
        // Typed by hand, the type of another category is refused.
        F(e, "CODIGO_TIPO_IMPOSTO")->SetAsInteger(168003);
        ui.ExpectMessage(mtWarning, Q("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"));
        // The code was written to the field and not typed, so the exit handler that looks it up is
        // called directly. The later type and service codes go the same way.
        e.edtTipoImpostoExit(e.edtTipoImposto);
        // A refused code clears the description but leaves the rate of the last accepted type, 11,
        // in place.
        EXPECT_TRUE(F(e, "DESCRICAO_TIPO_IMPOSTO")->IsNull());
        EXPECT_DOUBLE_EQ(F(e, "PREV_ALIQUOTA")->AsFloat(), 11);
        // A supplier paying on gross revenue: the CPRB rate.
        e.Cabecalho->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsInteger(168001);
        // The supplier is changed before the type is looked up again, because the rate is settled
        // during that lookup. The base is still 1030.00, so the amount becomes 1030.00 x 3.5 % =
        // 36.05.
        F(e, "CODIGO_TIPO_IMPOSTO")->SetAsInteger(168001);
        e.edtTipoImpostoExit(e.edtTipoImposto);
        EXPECT_DOUBLE_EQ(F(e, "PREV_ALIQUOTA")->AsFloat(), 3.5);
        EXPECT_DOUBLE_EQ(F(e, "PREV_RETENCAO_PRINCIPAL")->AsFloat(), 36.05);
        EXPECT_TRUE(e.edtPrincipalAliq->ReadOnly());
        e.Cabecalho->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsInteger(136001);
        // Service types: a known code writes its description, an unknown one is refused.
        F(e, "CODIGO_TIPO_SERVICO")->SetAsFloat(100000003);
        e.edtTipoServicoExit(e.edtTipoServico);
        EXPECT_EQ(F(e, "DESCRICAO_TIPO_SERVICO")->AsString(), Q("Construção civil"));
        F(e, "CODIGO_TIPO_SERVICO")->SetAsFloat(999);
        ui.ExpectMessage(mtWarning, Q("Código tipo serviço informado não foi encontrado."));
        e.edtTipoServicoExit(e.edtTipoServico);
        EXPECT_TRUE(F(e, "DESCRICAO_TIPO_SERVICO")->IsNull());
        Concluido();
    });
}

// Three stages share one item: plain totals, a released amount that withstands recalculation, and
// the return to the calculated amount. The subtracted 10 and 20 stay in the fields throughout, so
// each later principal total is the withheld amount minus 30.
TEST_F(Previdencia, TotalsTakeOffSubcontractorsAndProcessesAndAReleasedAmountSurvivesUntilUnticked) {
    NoEditor(136301, [&](Editor& e) {
        Valores(e);
        Marca(e.chkPossuiContribuicao, true);
        for (auto [c, v] : std::initializer_list<std::pair<const char*, double>>{{"PREV_RETENCAO_PRINCIPAL", 110}, {"PREV_RETENCAO_SUBCONTRATADO", 10},
                                                                              {"PREV_VALOR_PROCESSO_PRINCIPAL", 20}, {"PREV_RETENCAO_ADICIONAL", 30},
                                                                              {"PREV_VALOR_PROCESSO_ADICIONAL", 5}})
            F(e, c)->SetAsFloat(v);
        // Only adds up what the fields hold: principal 110 - 10 - 20 = 80, additional 30 - 5 = 25,
        // together 105. The 110 set by hand is not recalculated from base and rate.
        e.TotalizaRetencaoPrevidencia();
        EXPECT_DOUBLE_EQ(F(e, "PREV_TOTAL_PRINCIPAL")->AsFloat(), 80.00);
        EXPECT_DOUBLE_EQ(F(e, "PREV_TOTAL_ADICIONAL")->AsFloat(), 25.00);
        EXPECT_DOUBLE_EQ(F(e, "PREV_TOTAL_GERAL")->AsFloat(), 105.00);
        // Released: the typed 99.00 stays through a base change, the totals follow it.
        F(e, "PREV_ALIQUOTA")->SetAsFloat(11);
        Marca(e.chkLiberaRetencaoPrincipal, true);
        EXPECT_FALSE(e.edtPrincipalRetApurada->ReadOnly());
        EXPECT_EQ(e.edtPrincipalRetApurada->Color(), kLiberado);
        EXPECT_EQ(e.edtPrincipalRetApurada->Font()->Color(), clBlack);
        F(e, "PREV_RETENCAO_PRINCIPAL")->SetAsFloat(99);
        e.edtPrincipalRetApuradaExit(e.edtPrincipalRetApurada);
        // At 11 % the new base would give 220.00. The release keeps the typed 99.00, and the total
        // follows that amount: 99 - 10 - 20 = 69.
        F(e, "PREV_BASE_CALCULO")->SetAsFloat(2000);
        e.edtPrevBaseCalculoExit(e.edtPrevBaseCalculo);
        EXPECT_DOUBLE_EQ(F(e, "PREV_RETENCAO_PRINCIPAL")->AsFloat(), 99.00);
        EXPECT_DOUBLE_EQ(F(e, "PREV_TOTAL_PRINCIPAL")->AsFloat(), 69.00);
        // Unticked: the procedure's amount replaces it at once.
        Marca(e.chkLiberaRetencaoPrincipal, false);
        // Now the base of 2000 counts: 2000 x 11 % = 220, and the total becomes 220 - 10 - 20 =
        // 190. No exit handler is called in between, so the unticking itself recalculates.
        EXPECT_DOUBLE_EQ(F(e, "PREV_RETENCAO_PRINCIPAL")->AsFloat(), 220.00);
        EXPECT_TRUE(e.edtPrincipalRetApurada->ReadOnly());
        EXPECT_EQ(e.edtPrincipalRetApurada->Color(), clBtnFace);
        EXPECT_EQ(e.edtPrincipalRetApurada->Font()->Color(), static_cast<TColor>(0x808080));
        EXPECT_DOUBLE_EQ(F(e, "PREV_TOTAL_PRINCIPAL")->AsFloat(), 190.00);
        // Showing the tab opens the four rates to typing only when the item's type allows other rates.
        for (int diversas : {1, 0}) {
            SCOPED_TRACE(diversas);
            // The flag takes effect when the tab is shown, hence the handler call after each
            // change. Going from 1 to 0 also proves that edits opened before are locked again.
            F(e, "PERMITIR_ALIQUOTAS_DIVERSAS")->SetAsInteger(diversas);
            e.tbPrevidenciaShow(e.tbPrevidencia);
            for (TDBEdit* a : {e.edtPrincipalAliq, e.edtAliq15Anos, e.edtAliq20Anos, e.edtAliq25Anos}) {
                EXPECT_EQ(a->ReadOnly(), diversas == 0) << a->Name().toStdString();
                EXPECT_EQ(a->Color(), diversas ? clWindow : clBtnFace) << a->Name().toStdString();
            }
        }
        Concluido();
    });
}

// Runs three windows deep: the editor's label opens the processes dialog, whose add button opens
// the search. Each inner script is registered while the outer window is open, just before the
// click that needs it.
TEST_F(Previdencia, TheProcessesDialogStoresTheItemOffersTheRelatedCompaniesProcessesAndReturnsTheirTotal) {
    // A process of a company 1364 is not related to.
    Run(Q("INSERT INTO kaldo_fis.reinf_processo (id_reinf_processo, codigo_empresa, numero_processo, codigo_tipo_processo)"
          " VALUES (168099, 1361, '99999992020403000', 1)"));
    // Process and suspension share the id 168099, so the search would show that number whichever
    // of the two keys its ID column holds.
    Run(Q("INSERT INTO kaldo_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,"
          " codigo_indicativo_suspensao) VALUES (168099, 168099, '9', '01')"));
    NoEditor(136301, [&](Editor& e) {
        // Needed before the label can be clicked: while the box is unticked the label has no click
        // handler.
        Marca(e.chkPossuiContribuicao, true);
        // A marker that is set but not posted. Finding it by SQL from inside the dialog proves
        // that the item was written before the dialog opened.
        F(e, "DETALHES")->SetAsString(Q("guardado antes do diálogo"));
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Item_Processos>([&](TF_Nota_Entrada_Detalhe_Item_Processos& p) {
            // The item was stored first.
            EXPECT_EQ(Valor(Q("SELECT detalhes FROM kaldo_mat.item_entrada WHERE sequencial_item_entrada = 136301")),
                      Q("guardado antes do diálogo"));
            TQuery* q = p.qryItemProcesso;
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& s) {
                EXPECT_TRUE(s.Query->Locate(Q("ID"), 168002));
                EXPECT_FALSE(s.Query->Locate(Q("ID"), 168099));
                ASSERT_TRUE(s.Query->Locate(Q("ID"), 168001));
                ui.robot.Click(s.B_OK);
            });
            EXPECT_TRUE(ui.robot.Click(p.btnAdiciona).Ok());
            EXPECT_EQ(q->FieldByName(Q("numero_processo"))->AsString(), Q("50012345620264030001"));
            EXPECT_EQ(q->FieldByName(Q("descricao_tipo_processo"))->AsString(), Q("Judicial"));
            // The type comes from the label that opened the dialog, the one of the principal
            // amount; the test does not set it.
            EXPECT_EQ(q->FieldByName(Q("tipo"))->AsString(), Q("P"));
            // A process without a withheld value is refused.
            q->FieldByName(Q("valor"))->SetAsFloat(0);
            ui.ExpectMessage(mtError, Q("O valor retido não foi informado"));
            // Post shows the message and then aborts, leaving the row in edit state. The value can
            // therefore be corrected and posted again without another Edit.
            EXPECT_THROW(q->Post(), EAbort);
            q->FieldByName(Q("valor"))->SetAsFloat(150);
            q->Post();
            // A search left without a choice drops the new row; a row without process or value is stored.
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& s) { ui.robot.Click(s.B_Cancela); });
            EXPECT_TRUE(ui.robot.Click(p.btnAdiciona).Ok());
            EXPECT_EQ(q->RecordCount(), 1);
            q->Append();
            q->Post();
            // The empty row counts but adds nothing to the sum, hence 2 rows and 150. It also
            // passes the filter, so the dialog filled in its item key and type by itself.
            EXPECT_EQ(Valor(Q("SELECT count(*) || '/' || COALESCE(sum(valor), 0) FROM kaldo_mat.item_entrada_processo"
                              " WHERE sequencial_item_entrada = 136301 AND tipo = 'P'")),
                      Q("2/150"));
            ui.robot.Click(p.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.lblPrevProcessoPrincipal).Ok());
        EXPECT_DOUBLE_EQ(F(e, "PREV_VALOR_PROCESSO_PRINCIPAL")->AsFloat(), 150.00);
        // Storing the item for the dialog ended its edit; writing the returned total needs an open
        // row, so the item must be back in edit state.
        EXPECT_EQ(e.MainTable->State(), dsEdit);
        Concluido();
    });
}

TEST_F(Previdencia, ScreenshotsOfTheTabAndTheProcessesDialog) {
    // An unset variable gives an empty string, and the test is then skipped before it touches the
    // database or opens a form.
    const QString dir = QString::fromLocal8Bit(qgetenv("KALDO_SCREENSHOT_DIR"));
    if (dir.isEmpty()) GTEST_SKIP() << "pictures only with KALDO_SCREENSHOT_DIR (tools/shot item-entrada-previdencia)";
    QDir().mkpath(dir);
    // The two rows add up to 30 + 20 = 50, the process amount set further down, so the two
    // pictures agree with each other.
    Run(Q("INSERT INTO kaldo_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, valor,"
          " id_reinf_processo_suspensao) VALUES (168091, 136301, 'P', 30, 168001), (168092, 136301, 'P', 20, 168002)"));
    NoEditor(136301, [&](Editor& e) {
        Valores(e);
        Marca(e.chkPossuiContribuicao, true);
        F(e, "CODIGO_TIPO_IMPOSTO")->SetAsInteger(168001);
        e.edtTipoImpostoExit(e.edtTipoImposto);
        F(e, "CODIGO_TIPO_SERVICO")->SetAsFloat(100000020);
        e.edtTipoServicoExit(e.edtTipoServico);
        F(e, "PREV_RETENCAO_SUBCONTRATADO")->SetAsFloat(10);
        F(e, "PREV_VALOR_PROCESSO_PRINCIPAL")->SetAsFloat(50);
        F(e, "PREV_BASE_20_ANOS")->SetAsFloat(400);
        // The fields above were set without their exit handlers, so the withheld amounts are
        // recalculated once here, after the last of them.
        e.CalculaRetencaoPrevidencia();
        e.PageControl4->SetActivePage(e.tbPrevidencia);
        // The tab is already active since the box was ticked, so its show handler is called by
        // hand to set the rate edits for the type chosen afterwards.
        e.tbPrevidenciaShow(e.tbPrevidencia);
        EXPECT_TRUE(e.Widget()->grab().toImage().save(dir + Q("/item_entrada_previdencia.png")));
        ui.ExpectModal<TF_Nota_Entrada_Detalhe_Item_Processos>([&](TF_Nota_Entrada_Detalhe_Item_Processos& p) {
            EXPECT_TRUE(p.Widget()->grab().toImage().save(dir + Q("/processos_retencao.png")));
            ui.robot.Click(p.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(e.lblPrevProcessoPrincipal).Ok());
        Concluido();
    });
}

} // namespace
