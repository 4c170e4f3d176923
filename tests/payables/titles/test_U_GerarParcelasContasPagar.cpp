// The instalment dialog of the payable-title detail: due-date rules, the
// numbering, the incoming invoice's remainder on the last instalment, the
// distribution copy and the stops of a run.
#include "tests/payables/TituloPagarFixture.h"

#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <QDate>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;
using kaldo::test::Titulo;

namespace {

// Runs the instalment dialog from the payable title's detail and compares the titles it stores
// with the expected numbers, due dates and values. A test writes and opens a source title with
// Fonte, lets Gera play the dialog, and reads the outcome back through kGeradas. The messages a
// run will raise are registered before the OK click, because the click blocks on them. After a run
// the detail is left editing a title, so the tests cancel that edit before going on. Dates are
// passed as the TDateTime day count from 30 December 1899, which the helper here computes.
TDateTime Dia(int a, int m, int d) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(a, m, d))); }

constexpr const char* kGeradas = "SELECT string_agg(concat(numero_titulo, ' ', to_char(data_vencimento, 'DD/MM/YYYY'), ' ', valor), ', '"
                                 " ORDER BY sequencial_titulo_pagar) FROM kaldo_fin.titulo_pagar"
                                 " WHERE codigo_fornecedor = 7520 AND sequencial_titulo_pagar NOT BETWEEN 752000 AND 752999";

class ParcelasTest : public kaldo::test::TituloPagarTest {
protected:
    void TearDown() override {
        // Distribution rows are found through their title's supplier, so they must be deleted
        // while the titles still exist, ahead of the base teardown.
        Run(Q("DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar"
              " FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520)"));
        Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 752300"));
        TituloPagarTest::TearDown();
    }
    // Title 752300 numbered `numero`, of `valor`, its original due date `base`.
    void Fonte(const char* numero, double valor, TDateTime base) {
        // The title is stored first, then its number and original due date are set by SQL, with
        // the day count turned back into an ISO date. Opening it comes last so that the detail
        // sees the updated row.
        Grava(Titulo{752300, 7520, 10, valor});
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar SET numero_titulo = '%1', data_vencimento_original = DATE '%2'"
                           " WHERE sequencial_titulo_pagar = 752300")
                .arg(Q(numero), QDate(1899, 12, 30).addDays(static_cast<qint64>(base)).toString(Qt::ISODate)));
        Abre(752300);
    }
    // Runs the dialog as the detail hands it over, rule `regra`, `n` instalments.
    void Gera(int regra, const char* n, const std::function<void()>& espera) {
        TF_GerarParcelasContasPagar* p = F_GerarParcelasContasPagar;
        ASSERT_NE(p, nullptr);
        ui.ExpectModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
            // A fresh dialog must start on index 2, the projection by days. In this group 0 is the
            // fixed date and 1 the fixed day of the month.
            EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 2);
            EXPECT_FALSE(g.Label5->Visible());
            g.AdrockRadioGroup1->SetItemIndex(regra);
            g.Edit1->SetText(Q(n));
            // The order matters: the confirmation comes first, then whatever `espera` registers,
            // which is the success message or the refusal that stops the run. Both must be waiting
            // before B_OKClick is called.
            ui.ExpectConfirm(Q("Confirma a criação das parcelas?"), mrYes);
            espera();
            g.B_OKClick(nullptr);
            g.Close();
        });
        // Starts the modal dialog, so the script above runs within this call and the titles are
        // already stored when it returns.
        F_Titulo_Pagar_Detalhe->b_parcelaClick(nullptr);
    }
    void Sucesso() { ui.ExpectMessage(mtInformation, Q("Parcelas geradas com sucesso !")); }
};

TEST_F(ParcelasTest, DueDatesFollowTheChosenRule) {
    struct Caso {
        const char* nome;
        int regra;
        TDateTime base;
        const char* esperado;
    };
    // The projection adds 30 days to the previous date: 10/01, 09/02, 11/03, 10/04. The fixed day
    // keeps the source's day 31 and cuts it to the month's length, so February gives 28, or 29 in
    // a leap year, and March is back at 31. The fixed date repeats the source's date.
    const Caso casos[] = {
        {"Projeção Dias", 2, Dia(2025, 1, 10), "NF10-2 09/02/2025 100, NF10-3 11/03/2025 100, NF10-4 10/04/2025 100"},
        {"Dia Fixo", 1, Dia(2025, 1, 31), "NF10-2 28/02/2025 100, NF10-3 31/03/2025 100, NF10-4 30/04/2025 100"},
        {"Dia Fixo, leap year", 1, Dia(2024, 1, 31), "NF10-2 29/02/2024 100, NF10-3 31/03/2024 100, NF10-4 30/04/2024 100"},
        {"Data Fixa", 0, Dia(2025, 1, 10), "NF10-2 10/01/2025 100, NF10-3 10/01/2025 100, NF10-4 10/01/2025 100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case uses the same source key and the same numbers. Titles left by the case before
        // would be reported as duplicates and would also appear in kGeradas.
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520"));
        Fonte("NF10-1", 100, c.base);
        Gera(c.regra, "3", [this] { Sucesso(); });
        EXPECT_EQ(Um(Q(kGeradas)), c.esperado);
        // The detail edits the last instalment made.
        EXPECT_EQ(form->Q_TituloPagar->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("NF10-4"));
        // The run ends with the detail on the last title made and in edit; the cancel after it
        // frees the dataset for the next case.
        EXPECT_EQ(form->Q_TituloPagar->State(), dsEdit);
        form->Q_TituloPagar->Cancel();
    }
}

TEST_F(ParcelasTest, NumbersContinueTheSourcesInstalment) {
    struct Caso {
        const char* fonte;
        const char* esperado;
    } casos[] = {{"123-1", "123-2 123-3"}, {"123/1/3", "123-2/3 123-3/3"}, {"NF10-1", "NF10-2 NF10-3"}, {"123", "-124 -125"}};
    // The part after the dash is the instalment and counts up: "123-1" is followed by "123-2". In
    // "123/1/3" the middle part counts and the total stays, with a dash written before the new
    // instalment: "123-2/3". Letters in front of the dash are carried along unchanged.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fonte);
        Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE codigo_fornecedor = 7520"));
        Fonte(c.fonte, 50, Dia(2025, 3, 1));
        Gera(2, "2", [this] { Sucesso(); });
        EXPECT_EQ(Um(Q("SELECT string_agg(numero_titulo, ' ' ORDER BY sequencial_titulo_pagar) FROM kaldo_fin.titulo_pagar"
                       " WHERE codigo_fornecedor = 7520 AND sequencial_titulo_pagar <> 752300")),
                  c.esperado);
        form->Q_TituloPagar->Cancel();
    }
}

// The last instalment takes what the invoice still lacks; the distribution
// copy's last line absorbs the difference.
TEST_F(ParcelasTest, TheLastInstalmentTakesTheInvoicesRemainderAndItsLinesFollow) {
    // An invoice of 320 with a source title of 100 leaves 220 for two instalments. The first
    // repeats the source's 100, so the last takes 120.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, valor_total)"
          " VALUES (752300, 88, 7520, 320)"));
    Fonte("88-1", 100, Dia(2025, 5, 2));
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 752300 WHERE sequencial_titulo_pagar = 752300"));
    Run(Q("INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, valor, codigo_empenho) VALUES (752300, 60, 1), (752300, 40, 2)"));
    // Opened a second time because the invoice link and the distribution were written after Fonte
    // had already loaded the title.
    Abre(752300);
    Gera(2, "2", [this] { Sucesso(); });
    EXPECT_EQ(Um(Q(kGeradas)), "88-2 01/06/2025 100, 88-3 01/07/2025 120");
    // The source's lines of 60 and 40 are copied as they are to the instalment of 100. On the one
    // of 120 the first line stays 60 and the last grows from 40 to 60, so the lines add up to the
    // title's value.
    EXPECT_EQ(Um(Q("SELECT string_agg(c.valor::text, ' ' ORDER BY t.sequencial_titulo_pagar, c.id_custo_titulo_pagar)"
                   " FROM kaldo_fin.custo_titulo_pagar c JOIN kaldo_fin.titulo_pagar t USING (sequencial_titulo_pagar)"
                   " WHERE t.codigo_fornecedor = 7520 AND t.sequencial_titulo_pagar <> 752300")),
              "60 40 60 60");
    EXPECT_EQ(F_GerarParcelasContasPagar->Label7->Caption(), Q("120,00"));
    form->Q_TituloPagar->Cancel();
}

// A duplicate number stops the run keeping what it made, and the detail
// shows the last title made; nothing made reloads the title itself.
TEST_F(ParcelasTest, ADuplicateStopsTheRunAndNothingMadeReloadsTheTitle) {
    Fonte("PG-1", 10, Dia(2025, 2, 3));
    Titulo existente{752301};
    Grava(existente);
    // Puts the number PG-3 in the way of the run. Its key lies in the range that kGeradas leaves
    // out, so it never shows among the generated titles.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET numero_titulo = 'PG-3' WHERE sequencial_titulo_pagar = 752301"));
    Abre(752300);
    Gera(2, "4", [this] {
        ui.ExpectMessage(mtWarning, Q("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
                                      "empresa!"));
    });
    // Of the four instalments asked for, PG-2 is stored, PG-3 meets the existing title and PG-4 is
    // not tried. PG-2 stays stored although the run stopped.
    EXPECT_EQ(Um(Q(kGeradas)), "PG-2 05/03/2025 10");
    EXPECT_EQ(form->Q_TituloPagar->FieldByName(Q("NUMERO_TITULO"))->AsString(), Q("PG-2"));
    form->Q_TituloPagar->Cancel();
    Run(Q("DELETE FROM kaldo_fin.titulo_pagar WHERE numero_titulo = 'PG-2' AND codigo_fornecedor = 7520"));
    Abre(752300);
    // Zero instalments still end with the success message. Nothing is stored, and the detail goes
    // back to title 752300, having no new one to show.
    Gera(2, "0", [this] { Sucesso(); });
    EXPECT_EQ(Um(Q(kGeradas)), "<none>");
    EXPECT_EQ(form->Q_TituloPagar->FieldByName(Q("SEQUENCIAL_TITULO_PAGAR"))->AsFloat(), 752300);
    form->Q_TituloPagar->Cancel();
}

TEST_F(ParcelasTest, WithoutAValueTheDialogNeverOpens) {
    Fonte("PG-1", 10, Dia(2025, 2, 3));
    ui.ExpectMessage(mtError, Q("Valor deve ser digitado !"));
    // Both the editor's text and the field are emptied, so the value is missing wherever the
    // command looks for it. No dialog is registered, only the error message.
    F_Titulo_Pagar_Detalhe->DBEdit7->SetText(QString());
    form->Q_TituloPagar->Edit();
    form->Q_TituloPagar->FieldByName(Q("VALOR"))->Clear();
    F_Titulo_Pagar_Detalhe->b_parcelaClick(nullptr);
    EXPECT_EQ(Um(Q(kGeradas)), "<none>");
    form->Q_TituloPagar->Cancel();
}

// A forecast instalment of an incoming-invoice title: the detail goes on to
// the new "P" title, whose origin has no invoice tab.
TEST_F(ParcelasTest, AForecastInstalmentOfAnInvoiceTitleDropsTheInvoiceTab) {
    Fonte("NF20-1", 100, Dia(2025, 4, 1));
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET origem = 'M', codigo_empresa_local = 7520, data_emissao = DATE '2025-03-01'"
          " WHERE sequencial_titulo_pagar = 752300"));
    Abre(752300);
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    EXPECT_TRUE(d->TabSheet6->TabVisible());
    EXPECT_TRUE(d->Label32->Visible());
    ui.ExpectModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
        g.AdrockRadioGroup1->SetItemIndex(2);
        g.Edit1->SetText(Q("1"));
        // Index 1 is the forecast choice, which gives the new title the origin "P" in place of the
        // source's "M".
        g.cxRadioGroup1->SetItemIndex(1);
        ASSERT_EQ(g.EditEmpresaLocal->Text(), Q("7520"));
        ui.ExpectConfirm(Q("Confirma a criação das parcelas?"), mrYes);
        Sucesso();
        g.B_OKClick(nullptr);
        g.Close();
    });
    d->b_parcelaClick(nullptr);
    // An ASSERT, since the two checks after it mean something only once the detail has moved on to
    // the new title. The source title showed both the invoice tab and the label, so the detail has
    // to hide them itself.
    ASSERT_EQ(form->Q_TituloPagar->FieldByName(Q("ORIGEM"))->AsString(), Q("P"));
    EXPECT_FALSE(d->TabSheet6->TabVisible());
    EXPECT_FALSE(d->Label32->Visible());
    form->Q_TituloPagar->Cancel();
}

// The picture: the dialog as the detail hands it over, with "Previsão" chosen.
TEST_F(ParcelasTest, ScreenshotOfTheInstalmentDialog) {
    Fonte("NF10-1", 1234.5, Dia(2025, 1, 10));
    ui.ExpectModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
        // The dialog is filled in but closed without OK, so no confirmation is raised and no title
        // is stored by taking the picture.
        g.Edit1->SetText(Q("3"));
        g.cxRadioGroup1->SetItemIndex(1);
        EXPECT_TRUE(g.Panel2->Visible());
        EXPECT_EQ(g.EditEmpresaLocal->Text(), Q("7520"));
        EXPECT_EQ(g.Label7->Caption(), Q("1.234,50"));
        kaldo::test::SalvaImagem(g.Widget()->grab().toImage(), Q("gerar_parcelas_pagar.png"));
        g.Close();
    });
    F_Titulo_Pagar_Detalhe->b_parcelaClick(nullptr);
    form->Q_TituloPagar->Cancel();
}

} // namespace
