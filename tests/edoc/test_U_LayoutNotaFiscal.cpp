// The pre-printed invoice layouts: the list and its editor, the designer on
// a layout with the centre's pipelines and its close question, and the
// printer object's paper form.
#include "edoc/dialogs/U_LayoutNotaFiscal.h"
#include "platform/print/Report.h"
#include "platform/print/ReportDesigner.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/ReportTemplate.h"
#include "platform/print/Spooler.h"
#include "tests/edoc/CancelamentoFixture.h"
#include "tests/support/DbFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// The list screen is open during the whole test, and the helpers drive it and its dialogs through
// the robot.
class LayoutTest : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // Emptied before the list is created, so that it opens without rows.
        Exec("TRUNCATE kaldo_fis.layout_nota_fiscal");
        lista = CreateForm<TF_LayoutNotaFiscal>(nullptr);
        F_LayoutNotaFiscal = lista;
        lista->Show();
    }
    void TearDown() override {
        delete lista;
        // The printer source and the paper forms belong to the process and not to the form; left
        // as they are, they would reach the next test.
        SetInstalledPrintersSource({});
        ClearPaperForms();
        EdocTest::TearDown();
    }
    // The column holds bytes, decoded here as UTF-8. A null reads as <nulo>, which tells a layout
    // never saved from one saved empty.
    std::string Layout(const std::string& descricao) {
        return Sql1("SELECT coalesce(convert_from(layout, 'UTF8'), '<nulo>') FROM kaldo_fis.layout_nota_fiscal WHERE "
                    "descricao = '" + descricao + "'");
    }
    // The script is queued first because the click on B_Novo returns only when the editor has
    // closed. Callers pass capitals, since the field stores them and Layout() searches for the
    // exact text.
    void Novo(const QString& descricao) {
        ui.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& d) {
            ui.robot.Type(d.DBEditDescricao, descricao);
            ui.robot.Click(d.B_Grava);
        });
        EXPECT_TRUE(ui.robot.Click(lista->B_Novo).Ok());
    }
    // The designer opened from the editor of the current row; `script` acts on it.
    void Desenha(const std::function<void(TReportDesigner&)>& script) {
        // Two modal forms are nested: the editor's script queues the designer's and then opens it.
        // The script passed in has to close the designer, or the click never returns. The editor
        // is left by B_Sair without saving, so a layout found stored afterwards was written when
        // the designer closed.
        ui.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& d) {
            ui.ExpectModal<TReportDesigner>([&](TReportDesigner& r) { script(r); });
            EXPECT_TRUE(ui.robot.Click(d.B_AbrirArquivo).Ok());
            ui.robot.Click(d.B_Sair);
        });
        EXPECT_TRUE(ui.robot.Click(lista->B_Altera).Ok());
    }
    TF_LayoutNotaFiscal* lista = nullptr;
};

} // namespace

TEST_F(LayoutTest, TheListAddsChangesAndDeletesLayouts) {
    Novo("NOTA PY");
    // The id is kept to prove that the edit below changes this row and does not add another.
    const std::string id = Sql1("SELECT id_layout_nota_fiscal FROM kaldo_fis.layout_nota_fiscal WHERE descricao = 'NOTA PY'");
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(lista->MainTable->RecordCount(), 1);
    FotoTela(*lista, "F_LayoutNotaFiscal.png");
    ui.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& d) {
        // Typed in lower case, it is stored as NOTA PY 2.
        ui.robot.TypeOver(d.DBEditDescricao, "nota py 2");
        ui.robot.Click(d.B_Grava);
    });
    EXPECT_TRUE(ui.robot.Click(lista->B_Altera).Ok());
    EXPECT_EQ(Sql1("SELECT descricao FROM kaldo_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = " + id), "NOTA PY 2");
    ui.ExpectConfirm("Deseja excluir registro?", mrYes);
    EXPECT_TRUE(ui.robot.Click(lista->B_Exclui).Ok());
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_fis.layout_nota_fiscal"), "0");
    EXPECT_FALSE(lista->B_Pesquisa_Principal->Visible());
    EXPECT_FALSE(lista->B_Print->Visible());
}

TEST_F(LayoutTest, TheDesignerOpensEmptyWithTheThreePipelinesAndAsksOnClose) {
    Novo("NOTA PY");
    struct Caso {
        int resposta;        // to "Deseja salvar as alterações?"
        // The order matters: the first pass needs a layout still empty, and cancel and no must
        // leave it null, so yes, which stores it, comes last.
        bool salva;
    } casos[] = {{mrCancel, false}, {mrNo, false}, {mrYes, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        Desenha([&](TReportDesigner& r) {
            if (c.resposta == mrCancel) {
                EXPECT_TRUE(r.Template().Bands.empty()) << "an empty layout opens empty";
                auto* detalhe = F_LayoutNotaFiscalDetalhe;
                for (const char* p : {"RBpp_NotaFiscal", "RBpp_ItemNota", "RBpp_Imprime_Comprovante_Retencao"})
                    EXPECT_NE(detalhe->FindComponent(p), nullptr) << p;
                EXPECT_EQ(r.Binding.Pipelines.size(), 3u);
                EXPECT_EQ(detalhe->CurrentReport->PrinterName(), "Epson LX-300");
                // The transaction stays open while the designer is in use and ends when it closes,
                // as checked after each pass.
                EXPECT_TRUE(DatabaseByName("Data_Base")->InTransaction());
                FotoTela(r, "RB_Designer.png");
            }
            // Adding a band makes the design differ from the stored one, which brings up the
            // question on closing.
            ui.robot.Select(r.CB_TipoBanda, "detalhe");
            ui.robot.Click(r.B_NovaBanda);
            ui.ExpectConfirm("Deseja salvar as alterações?", c.resposta);
            if (c.resposta == mrCancel) {
                ui.robot.Click(r.B_Fecha);   // kept open
                EXPECT_EQ(ui.ModalForm(), &r);
                // Cancel leaves the designer open, so a second close answered with no is needed to
                // end this pass, still without storing.
                ui.ExpectConfirm("Deseja salvar as alterações?", mrNo);
            }
            ui.robot.Click(r.B_Fecha);
        });
        EXPECT_FALSE(DatabaseByName("Data_Base")->InTransaction()) << "committed when the designer closes";
        if (c.salva) {
            // One band and not three: those added in the two earlier passes were discarded.
            EXPECT_EQ(TemplateFromJson(QByteArray::fromStdString(Layout("NOTA PY"))).Bands.size(), 1u);
        } else {
            EXPECT_EQ(Layout("NOTA PY"), "<nulo>");
        }
    }
}

TEST_F(LayoutTest, AForeignLayoutIsRefusedAndLeftAsStored) {
    Novo("NOTA PY");
    // Text that is not in the designer's own JSON format.
    Exec("UPDATE kaldo_fis.layout_nota_fiscal SET layout = convert_to('object ppReport1: TppReport', 'UTF8')");
    ui.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& d) {
        ui.ExpectMessage(mtError, "Layout em formato não suportado nesta versão");
        // The click ends in an abort and no designer is expected, so the editor can be left at
        // once.
        EXPECT_TRUE(ui.robot.Click(d.B_AbrirArquivo).Aborted());
        ui.robot.Click(d.B_Sair);
    });
    EXPECT_TRUE(ui.robot.Click(lista->B_Altera).Ok());
    EXPECT_EQ(Layout("NOTA PY"), "object ppReport1: TppReport");
}

TEST_F(LayoutTest, TheCustomFormReplacesItsNamesakeAndIsSelected) {
    // With an empty printer list the call must register no form.
    SetInstalledPrintersSource([] { return QStringList(); });
    lista->SetCustomForm("Custom", 18, 18);
    EXPECT_TRUE(PaperForms().empty()) << "nothing without a printer";
    SetInstalledPrintersSource([] { return QStringList{"Epson"}; });
    lista->SetCustomForm("Carta", 21, 28);
    lista->SetCustomForm("Custom", 10, 10);
    // Three calls leave two forms, because the second Custom takes the place of the first.
    lista->SetCustomForm("Custom", 18, 18);
    const auto forms = PaperForms();
    ASSERT_EQ(forms.size(), 2u);
    // The size is given in centimetres and kept in thousandths of a millimetre: 18 cm is 180 mm,
    // or 180000.
    EXPECT_EQ(forms[1], (TPaperForm{"Custom", 180000, 180000}));
    // The selected index counts from 1, so the second form, forms[1], has index 2.
    EXPECT_EQ(SelectedPaperFormIndex(), 2);
    lista->SetFormToPrinter("Carta");
    EXPECT_EQ(SelectedPaperForm()->Name, "Carta");
    // A name that was not registered raises an error.
    EXPECT_THROW(lista->SetFormToPrinter("A5"), EInOutError);
    // An A4 report goes out on the selected form's paper; with "Custom" again, on 18 x 18 cm.
    TReport r(nullptr);
    r.SetDeviceType(TReportDevice::Printer);
    r.SetShowPrintDialog(false);
    ui.sendPrintJobs = false;
    // The expected pages are in millimetres: Carta, registered as 21 by 28 cm, gives 210 by 280.
    for (const auto& [form, tamanho] : {std::pair{"Carta", QSizeF(210, 280)}, std::pair{"Custom", QSizeF(180, 180)}}) {
        SCOPED_TRACE(form);
        lista->SetFormToPrinter(form);
        r.Print();
        // Stops the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(ui.printJobs.empty());
        EXPECT_EQ(ui.printJobs.back().pageSize, tamanho);
    }
    // Without a form the report's own page.
    ClearPaperForms();
    r.Print();
    EXPECT_EQ(ui.printJobs.back().pageSize, QSizeF(210, 297));
}
