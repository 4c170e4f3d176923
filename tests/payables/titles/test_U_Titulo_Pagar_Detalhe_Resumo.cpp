// The settlement summary under the payable-title detail's payment history, on
// title 753001 of the modality fixture (value 1000; indices 1 R$ national,
// 2 US$ foreign currency 1, 3 EUR).
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/banks/ModalidadeFixture.h"

#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Checks the settlement lines, their layout and the printed history of the payable-title detail
// against payments written straight into the database. A test sets the currency configuration
// where it needs one, adds rows with Paga, and hands Mostra a lambda that runs while the detail is
// open modally. Le turns what the form shows into a Linhas value, and Igual compares it with the
// expected one. Rows and configuration live in the shared database, so TearDown empties the
// payments of title 753001 and puts the configuration back for the next test.
class Resumo : public kaldo::test::ModalidadeTest {
protected:
    // The three payment tables are emptied before the base TearDown runs, since their rows refer
    // to title 753001. The configuration goes back to foreign currency 1 = 2, on which
    // ThePrintKeepsTheForeignLineWhileTheScreenShowsIt relies, as it sets none itself.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("DELETE FROM kaldo_ger.pagamento_fatura_wf WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("DELETE FROM kaldo_fin.pagamento_fatura WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = 2, conta_moeda_internacional = NULL"));
        kaldo::test::ModalidadeTest::TearDown();
    }
    // Payment `id` of `valor` in currency `moeda` (0: none stored) through movement `id`.
    void Paga(int id, double valor, int moeda, bool estornado = false) {
        // Each payment carries interest 1 and discount 0.5, so its net amount is valor + 0.5: 100
        // gives 100,50. The id fills both %1 places, because arg() replaces every occurrence of
        // the lowest marker.
        Run(Q("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,"
              " data, valor, juros, desconto, moeda_pagamento, data_estorno) VALUES (%1, 753001, %1, CURRENT_DATE - 3, %2, 1, 0.5, %3, %4)")
                .arg(id)
                .arg(valor)
                .arg(moeda ? QString::number(moeda) : Q("NULL"))
                .arg(estornado ? Q("CURRENT_DATE") : Q("NULL")));
    }
    // The script is registered before B_AlteraClick, because that call returns only once the modal
    // form has closed. What olha captures by reference therefore stays alive while it runs. A
    // failed ASSERT inside olha returns from olha alone, so the steps that close the form still
    // run.
    void Mostra(const std::function<void(TF_Titulo_Pagar_Detalhe&)>& olha) {
        Abre(753001);
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            olha(e);
            // An edit still open on the title is dropped, so the form is left with nothing pending
            // on it.
            if (form->Q_TituloPagar->State() != dsBrowse) form->Q_TituloPagar->Cancel();
            e.AtivaOuDesativa = false;
            ui.robot.Click(e.B_Sair);
        });
        form->B_AlteraClick(nullptr);
    }
    struct Linhas {
        QString nacional, e1, e2;   // captions of the visible "Liquidado" lines ("" hidden)
        QString valorN, valorE1, valorE2;
        // Top of the open amount and height of the summary panel. They show whether room was made
        // for a foreign line: 68 and 83 without one, 94 and 110 with one or with two.
        int topoAberto, altura;
    };
    // The values follow the field order of Linhas, since this is aggregate initialisation. A
    // hidden label is read as an empty string, so {} in an expected value means hidden.
    // L_LiquidadoN is read whether it is visible or not.
    static Linhas Le(TF_Titulo_Pagar_Detalhe& e) {
        auto visivel = [](TLabel* l) { return l->Visible() ? l->Caption() : QString(); };
        return {visivel(e.LbNacional), visivel(e.LbEstrangeira1), visivel(e.LbEstrangeira2), e.L_LiquidadoN->Caption(),
                e.L_LiquidadoE1->Visible() ? e.L_LiquidadoE1->Caption() : QString(),
                e.L_LiquidadoE2->Visible() ? e.L_LiquidadoE2->Caption() : QString(), e.L_EmAberto->Top(), e.pnlResumo->Height()};
    }
};

// Takes auto because Linhas is a protected member of Resumo, which a free function cannot name.
// EXPECT instead of ASSERT reports all differing fields of a case in one run.
void Igual(const auto& obtido, const auto& esperado, const char* caso) {
    EXPECT_EQ(obtido.nacional, esperado.nacional) << caso;
    EXPECT_EQ(obtido.e1, esperado.e1) << caso;
    EXPECT_EQ(obtido.e2, esperado.e2) << caso;
    EXPECT_EQ(obtido.valorN, esperado.valorN) << caso;
    EXPECT_EQ(obtido.valorE1, esperado.valorE1) << caso;
    EXPECT_EQ(obtido.valorE2, esperado.valorE2) << caso;
    EXPECT_EQ(obtido.topoAberto, esperado.topoAberto) << caso;
    EXPECT_EQ(obtido.altura, esperado.altura) << caso;
}

} // namespace

// A national title in a configuration without foreign currency: one settled
// line (net of interest and discount, a reversed payment left out), "Em
// Aberto" right under it, and no quotation or foreign column.
TEST_F(Resumo, NationalOnlyShowsOneSettledLineAndNoForeignColumns) {
    Run(Q("UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = NULL, conta_moeda_internacional = 0"));
    // 100 + 0.5 and 10 + 0.5 give the 111,00 expected below; with the reversed 50 it would be
    // 161,50.
    Paga(753001, 100, 1);
    Paga(753002, 50, 0, true);
    Paga(753003, 10, 0);   // no currency stored: the title's
    TF_Titulo_Pagar_Detalhe* tela = nullptr;
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        tela = &e;
        EXPECT_EQ(e.lbMoedaNacional->Caption(), Q("Moeda Nacional (R$) "));
        Igual(Le(e), Linhas{Q("Liquidado"), {}, {}, Q("111,00"), {}, {}, 68, 83}, "national");
        EXPECT_FALSE(e.pnlCotacao->Visible());
        EXPECT_FALSE(e.pnlEstrangeira->Visible());
        EXPECT_EQ(e.L_EmAberto->Width(), 400);
    });
    // The pointer is read after the modal run, so the form object has to outlive it, and by then
    // the caption has lost its currency symbol again. A null tela means the script never ran.
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->lbMoedaNacional->Caption(), Q("Moeda Nacional"));
}

// The same title goes through three configurations. In the second case the payments of 40 and 5 in
// currency 2 add up, each with its 0.5, to 46,00, while 30 and 25 stand alone as 30,50 and 25,50.
TEST_F(Resumo, SettledLinesFollowTheConfigurationAndThePaymentCurrencies) {
    struct Caso {
        const char* nome;
        const char* config;
        int indiceTitulo;
        std::vector<std::pair<double, int>> pagamentos;   // value, currency
        Linhas esperado;
        QString moedaEstrangeira;   // "" : the foreign column hidden
    };
    const Caso casos[] = {
        // Foreign currency 1 configured and nothing paid abroad: its line shows, at zero.
        {"configured foreign currency", "moeda_estrangeira1 = 2, conta_moeda_internacional = 0", 1, {{100, 1}},
         {Q("Liquidado"), Q("Liquidado (US$) "), {}, Q("100,50"), Q("0,00"), {}, 94, 110}, {}},
        // International counting: a line per payment currency, in movement order.
        {"two payment currencies", "moeda_estrangeira1 = 2, conta_moeda_internacional = 1", 2, {{40, 2}, {30, 3}, {25, 1}, {5, 2}},
         {Q("Liquidado"), Q("Liquidado (US$) "), Q("Liquidado (EUR) "), Q("25,50"), Q("46,00"), Q("30,50"), 94, 110},
         Q("US$ (US$) ")},
        // Configured counting with nothing in foreign currency 1 falls back to the paid one.
        {"fallback to the paid currency", "moeda_estrangeira1 = 2, conta_moeda_internacional = 0", 1, {{30, 3}},
         {Q("Liquidado"), Q("Liquidado (EUR) "), {}, Q("0,00"), Q("30,50"), {}, 94, 110}, {}},
    };
    for (const Caso& c : casos) {
        // The payments of the case before go first: the ids start again at 753001, and old amounts
        // would add to the new totals.
        Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 753001"));
        Run(Q("UPDATE kaldo.config_kaldo SET %1").arg(QString::fromLatin1(c.config)));
        Run(Q("UPDATE kaldo_fin.titulo_pagar SET codigo_indice = %1 WHERE sequencial_titulo_pagar = 753001").arg(c.indiceTitulo));
        int id = 753001;
        for (const auto& [valor, moeda] : c.pagamentos) Paga(id++, valor, moeda);
        Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
            Igual(Le(e), c.esperado, c.nome);
            EXPECT_EQ(e.pnlEstrangeira->Visible(), !c.moedaEstrangeira.isEmpty()) << c.nome;
            EXPECT_EQ(e.pnlCotacao->Visible(), !c.moedaEstrangeira.isEmpty()) << c.nome;
            // Only the title in US$ shows the foreign column, which leaves L_EmAberto a width of
            // 110 against the 400 of a national title. The picture is thus written by one case
            // alone.
            if (!c.moedaEstrangeira.isEmpty()) {
                EXPECT_EQ(e.lbMoedaEstrangeira->Caption(), c.moedaEstrangeira) << c.nome;
                EXPECT_EQ(e.L_EmAberto->Width(), 110) << c.nome;
                e.PageControl1->SetActivePage(e.TabSheet3);
                kaldo::test::SalvaImagem(e.Widget()->grab().toImage(), Q("titulo_pagar_historico_moedas.png"));
            }
        });
    }
}

// An invoice payment counts as settled; one waiting in the workflow is listed
// but counts nowhere.
TEST_F(Resumo, AWorkflowPaymentWaitingForApprovalIsListedButNotSettled) {
    Run(Q("UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = NULL, conta_moeda_internacional = 0"));
    Paga(753001, 100, 1);
    Run(Q("INSERT INTO kaldo_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor, juros, desconto)"
          " VALUES (753001, 753001, CURRENT_DATE - 2, 40, 0, 0)"));
    // Of the two workflow rows only the 70 with situacao 'P' is expected in the list. The 90 with
    // 'A' appears neither there nor in the total.
    Run(Q("INSERT INTO kaldo_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, valor, juros, desconto,"
          " usuario, data_criacao, situacao) VALUES (753001, 753001, CURRENT_DATE - 1, 70, 0, 0, 'APROVADOR', CURRENT_DATE - 1, 'P'),"
          " (753002, 753001, CURRENT_DATE - 1, 90, 0, 0, 'APROVADOR', CURRENT_DATE - 1, 'A')"));
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        TQuery* b = e.Q_Baixa;
        QStringList linhas;
        for (b->First(); !b->Eof(); b->Next())
            linhas << b->FieldByName(Q("SITUACAO"))->AsString() + Q(":") + b->FieldByName(Q("VALOR_LIQUIDO"))->DisplayText();
        EXPECT_EQ(linhas, (QStringList{Q("Aprovado:100,50"), Q("Aprovado:40,00"), Q("Aguardando Aprovação:70,00")}));
        // The loop leaves the cursor on the last row, the waiting one. Its settled total is still
        // 100,50 + 40,00 = 140,50, without the 70.
        EXPECT_EQ(b->FieldByName(Q("VALOR_LIQUIDADO"))->DisplayText(), Q("140,50"));
        EXPECT_EQ(e.L_LiquidadoN->Caption(), Q("140,50"));
    });
}

TEST_F(Resumo, TheSettledLinesFollowTheHistoryWhenAModalityChangeReopensIt) {
    Run(Q("UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = NULL, conta_moeda_internacional = 0"));
    Paga(753001, 100, 1);
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.L_LiquidadoN->Caption(), Q("100,50"));
        // A payment made meanwhile; the modality rows reopen as after a row is stored.
        Paga(753002, 200, 1);
        // Only the modality query is reopened by hand. The history, the caption and the summary
        // query have to follow without a call of their own: 100,50 + 200,50 = 301,00.
        e.Q_Titulo_Modalidade->Close();
        e.Q_Titulo_Modalidade->Open();
        EXPECT_EQ(e.Q_Baixa->RecordCount(), 2);
        EXPECT_EQ(e.L_LiquidadoN->Caption(), Q("301,00"));
        EXPECT_EQ(e.Q_Resumo->FieldByName(Q("VALOR_LIQUIDADO_N"))->AsFloat(), 301.0);
    });
    EXPECT_TRUE(ui.Done());
}

// ===================================================================== the history print

TEST_F(Resumo, ThePrintOfANationalTitlePutsTheOpenAmountRightUnderTheSettledOne) {
    Run(Q("UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = NULL, conta_moeda_internacional = 0"));
    Paga(753001, 100, 1);
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_TRUE(e.b_imprimir->Enabled());
        e.PageControl1->SetActivePage(e.TabSheet3);
        // The preview is modal too, so its script must be in place before the click that opens it.
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.CloseWindow(&p); });
        ui.robot.Click(e.b_imprimir);
        // The report stays null as long as no print had data, as the test without payments shows,
        // so it is checked before its use below.
        ASSERT_TRUE(e.RB_Relatorio);
        EXPECT_FALSE(e.ppLabelLiquidadoE->Visible());
        EXPECT_FALSE(e.ppDBLiquidadoE->Visible());
        // Positions are in millimetres, 25.4 to the inch, so 0.8646 is about 21.96 mm. That is the
        // row of the foreign line, which the open amount takes over while that line is hidden.
        EXPECT_NEAR(e.ppLabelEmAberto->Top(), 0.8646 * 25.4, 0.01);
        EXPECT_NEAR(e.ppDBEmAberto->Top(), 0.8646 * 25.4, 0.01);
        EXPECT_EQ(e.ppLabelLiquidadoN->Caption(), Q("Liquidado"));
        // The fixture's company has no logo: the print goes on without one.
        const TReportDocument& doc = e.RB_Relatorio->Prepare();
        ASSERT_EQ(doc.PageCount(), 1);
        // 1.000,00 is the title's value, 100,00 the payment and 100,50 its net amount.
        for (const char* texto : {"Histórico Pagamento", "Fornecedor:", "Acréscimos", "100,00", "100,50", "1.000,00",
                                  "KALDO - Sistemas Corporativos (RB)", "Página: 1"}) {
            SCOPED_TRACE(texto);
            EXPECT_FALSE(doc.PagesWithText(Q(texto)).empty());
        }
        kaldo::test::SalvaImagem(RenderReportPage(doc.Page(1), 96), Q("titulo_pagar_historico_impressao.png"));
    });
    EXPECT_TRUE(ui.Done());
}

TEST_F(Resumo, ThePrintKeepsTheForeignLineWhileTheScreenShowsIt) {
    Paga(753001, 100, 1);   // foreign currency 1 configured: its line shows on the screen
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        ui.ExpectModal<TF_Preview>([&](TF_Preview& p) { ui.robot.CloseWindow(&p); });
        e.b_imprimirClick(e.b_imprimir);
        EXPECT_TRUE(e.ppLabelLiquidadoE->Visible());
        // The foreign line keeps its row and pushes the open amount down to 1.0313 inches, about
        // 4.2 mm lower.
        EXPECT_NEAR(e.ppLabelLiquidadoE->Top(), 0.8646 * 25.4, 0.01);
        EXPECT_NEAR(e.ppLabelEmAberto->Top(), 1.0313 * 25.4, 0.01);
    });
    EXPECT_TRUE(ui.Done());
}

TEST_F(Resumo, WithoutPaymentsThePrintSaysSoAndOpensNoPreview) {
    Mostra([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.b_imprimir->Enabled());
        // The button is disabled, so the handler is called directly to reach its own check for an
        // empty history.
        ui.ExpectMessage(mtInformation, Q("Não há Dados para Imprimir! "));
        e.b_imprimirClick(e.b_imprimir);
        EXPECT_FALSE(e.RB_Relatorio);
    });
    EXPECT_TRUE(ui.Done());
}
