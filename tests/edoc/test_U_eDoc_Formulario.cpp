// The centre's print panel of a company without NF-e: notes printed on
// pre-printed forms with the layout of their category, printed notes
// cancelled, and the commitment term of the Romaneio tab.
#include "edoc/dialogs/U_ImprimeDocumento.h"
#include "edoc/dialogs/U_eDocValidaNumeroNota.h"
#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/ReportTemplate.h"
#include "platform/print/Spooler.h"
#include "platform/ui/ui.h"

#include <QFileInfo>
#include <QPrinter>
#include "tests/edoc/CancelamentoFixture.h"
#include "tests/support/DbFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// A layout that prints the note's number and its items.
QByteArray LayoutNota() {
    TReportTemplate t;
    // 180 is the side in millimetres: the tests read it back as a page size of 180 x 180 and as a
    // paper form of 180000, which is the same length in thousandths of a millimetre.
    t.PageWidth = t.PageHeight = 180;
    t.PaperForm = "Custom";
    TTemplateBand d;
    d.Kind = TTemplateBandKind::Detail;
    d.Pipeline = "RBpp_NotaFiscal";
    TTemplateComponent n;
    n.Kind = TTemplateKind::DataField;
    n.Name = "numero";
    n.Field = "NUMERO_DOCUMENTO";
    d.Components.push_back(n);
    TTemplateComponent e;
    e.Kind = TTemplateKind::DataField;
    e.Name = "extenso";
    e.Field = "VALOR_TOTAL_EXTENSO";
    // Starts lower than the number field and stays 10 short of the page width, so both fields fit
    // on the 180 page.
    e.Top = 8;
    e.Width = 170;
    d.Components.push_back(e);
    t.Bands.push_back(d);
    return TemplateToJson(t);
}

// Fixture for the tests below. SetUp seeds two categories and one layout, Abre brings the form to
// the print-only state with a chosen selection, and Confirma queues the answer to the number
// dialog that Imprime will open. Confirma must therefore be called before Imprime.
class Formulario : public CancelamentoTest {
protected:
    void SetUp() override {
        CancelamentoTest::SetUp();
        // Emptied first so that the fixed keys used here and in the tests (layout 5, categories 1
        // and 2, model 77) can be inserted without colliding with existing rows.
        Exec("TRUNCATE kaldo_fis.layout_nota_fiscal, kaldo_ven.categoria_pedido, kaldo.modelo_documento_parametro, "
             "kaldo.modelo_documento_query, kaldo.modelo_documento, kaldo.grupo_documento_pasta, "
             "kaldo.grupo_documento_usuario, kaldo.grupo_documento CASCADE");
        Exec("UPDATE kaldo_ven.parametros SET utiliza_nfe = 0");
        Exec("TRUNCATE kaldo_fin.indice CASCADE");
        // Index 1 is also the currency used when an order has no price table, so totals in words
        // end in GUARANIES unless a test sets up another index.
        Exec("INSERT INTO kaldo_fin.indice (codigo_indice, descricao) VALUES (1, 'Guaranies')");
        // Category 2 has no layout on purpose: a note moved to it makes the print run stop with an
        // error.
        Exec("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) "
             "VALUES (1, 'VENDA', 5), (2, 'BONIFICACAO', NULL)");
        Insert(*db, "kaldo_fis.layout_nota_fiscal", {{"id_layout_nota_fiscal", 5}, {"descricao", "NOTA PY"}});
        TParams p;
        p.CreateParam(ftBlob, "L", ptInput).SetAsBlob(LayoutNota());
        // The blob goes in as a bound parameter, after the row exists. No WHERE is needed because
        // the table was truncated above and holds just layout 5.
        db->Execute("UPDATE kaldo_fis.layout_nota_fiscal SET layout = :L", &p);
        // A fixed printer list makes the tests independent of the printers installed on the
        // machine.
        SetInstalledPrintersSource([] { return QStringList{"Epson"}; });
        ui.sendPrintJobs = false;
    }
    // The printer source and the paper forms are set through free functions, not through the
    // fixture, so they are reset here before the base class tears down; otherwise the "Custom"
    // form of one test could reach the next.
    void TearDown() override {
        SetInstalledPrintersSource({});
        ClearPaperForms();
        CancelamentoTest::TearDown();
    }
    // Notes 1..n of load list 1001 in `situacao`, category 1; the Romaneio tab
    // open with every note of `marcadas` ticked and the others not.
    void Abre(int n, const std::vector<int>& marcadas, const std::string& situacao = "D") {
        EdocTest::Notas(1001, 1, 1, n, situacao);
        // Document numbers follow the ids: note 1 is 1501, note 3 is 1503. The dialog tests rely
        // on this when they type the expected first number.
        Exec("UPDATE kaldo_nfe.nota_fiscal SET categoria = 1, numero_documento = 1500 + id_nota_fiscal");
        Lista(14, 1001);
        TF_eDoc* f = Form();
        if (!f->Visible()) f->Show();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        // The print-only screen of a company without NF-e.
        f->Panel1->SetVisible(false);
        f->Pnl_Impressao->SetVisible(true);
        // Starts disabled; a test that clicks it must first call habilitaControlesImpressao(true,
        // false) with the Romaneio tab active.
        f->BtnCancelaFormulario->SetEnabled(false);
        // Opened after the UPDATE above, so that the dataset loads the notes with their category
        // and number already set.
        f->Q_Romaneio->Open();
        TQuery* q = f->Q_Romaneio;
        for (q->First(); !q->Eof(); q->Next()) {
            const int id = q->FieldByName("id")->AsInteger();
            q->Edit();
            // Writes 1 or 0 on each row, not just on the ticked ones, so the selection does not
            // depend on the value a row had when the dataset was opened.
            q->FieldByName("sel")->SetAsInteger(std::find(marcadas.begin(), marcadas.end(), id) != marcadas.end());
            q->Post();
        }
    }
    // Reads the table and not the form's dataset, so the tests check what was really written to
    // the database.
    std::string Situacao(int id) {
        return Sql1("SELECT situacao FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id));
    }
    void Confirma(const QString& numero) {
        // The lambda runs later, when the dialog opens and Confirma has already returned. The
        // number is therefore captured by value; a reference to the argument would dangle by then.
        ui.ExpectModal<TF_eDocValidaNumeroNota>([&, numero](TF_eDocValidaNumeroNota& d) {
            ui.robot.Type(d.Edit1, numero);
            ui.robot.Click(d.SpeedButton2);
        });
    }
    vcl::test::ActionResult Imprime() {
        const vcl::test::ActionResult r = ui.robot.Click(Form()->btnImprimeNota);
        // Reports a failed click with its description but does not end the test, so the caller's
        // own checks still run.
        if (!r.Ok()) ADD_FAILURE() << r.Describe().toStdString();
        return r;
    }
};

} // namespace

TEST_F(Formulario, ThePanelHasItsGroupsAndFormularioOnlyOnTheRomaneioTab) {
    TF_eDoc* f = Form();
    EXPECT_EQ(f->GroupOperacoesPy->Caption(), "Operações");
    EXPECT_EQ(f->GroupCancelamentoPy->Caption(), "Cancelamento");
    EXPECT_EQ(f->GroupExtrasPy->Caption(), "Extras");
    EXPECT_EQ(f->btnImprimeNota->Caption(), "Imprime");
    EXPECT_EQ(f->BtnCancelaIntegral->Caption(), "Integral");
    EXPECT_EQ(f->BtnCancelaFormulario->Caption(), "Formulário");
    EXPECT_EQ(f->btnDocumentosPy->Parent(), f->GroupExtrasPy);
    EXPECT_TRUE(f->btnComprovantePy->Visible());
    for (bool romaneio : {true, false}) {
        // The page is activated before the call because the state of the Formulário button depends
        // on the tab active at that moment, while Integral is enabled on both tabs.
        f->PageControl1->SetActivePage(romaneio ? f->TabSheetRomaneio : f->TabSheetNFe);
        f->habilitaControlesImpressao(true, false);
        EXPECT_EQ(f->BtnCancelaFormulario->Enabled(), romaneio);
        EXPECT_TRUE(f->BtnCancelaIntegral->Enabled());
    }
    f->habilitaControlesImpressao(false, true);
    EXPECT_FALSE(f->BtnCancelaIntegral->Enabled());
    EXPECT_TRUE(f->btnDocumentosPy->Enabled());
}

TEST_F(Formulario, FiftyNotesPassAndFiftyOneAreRefused) {
    // Nothing is ticked: the loop below fills the selection list directly, and the click at the
    // end needs a grid without ticks.
    Abre(51, {});
    TF_eDoc* f = Form();
    for (int n : {50, 51}) {
        SCOPED_TRACE(n);
        // The list is emptied on each round; otherwise the second round would add ids 1 to 51 on
        // top of the 50 of the first.
        LimpaClausulaIn(1);
        for (int i = 1; i <= n; ++i) InsereClausulaIn(1, i);
        // Closed and opened again so that the query reads the list just filled and not the rows of
        // the previous round.
        f->Q_NFeSelecionada->Close();
        f->Q_NFeSelecionada->Open();
        if (n == 51) ui.ExpectMessage(mtWarning, "Atenção! Envio não permitido, selecione no máximo 50 Notas");
        EXPECT_EQ(f->validarSelecaoImpressao(f->Q_NFeSelecionada), n == 50);
    }
    // The list still holds 51 ids, yet the expected warning is the one for an empty selection: the
    // button goes by the ticks in the grid, and there are none.
    ui.ExpectMessage(mtWarning, "Atenção! Selecione uma nota para prosseguir! ");
    EXPECT_TRUE(Imprime().Ok());
    EXPECT_TRUE(ui.printJobs.empty());
}

TEST_F(Formulario, OneNoteNotInTypingRefusesTheWholeSelection) {
    Abre(3, {1, 2, 3});
    // Changed after Abre opened the grid, so the refusal must come from the current state in the
    // database. Notes 1 and 3 are still in "D", but one unfit note is enough to print nothing.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 2");
    ui.ExpectMessage(mtWarning, "Atenção! Somente é permitido imprimir Notas em Digitação!");
    EXPECT_TRUE(Imprime().Ok());
    EXPECT_TRUE(ui.printJobs.empty());
    EXPECT_EQ(Situacao(1), "D");
}

TEST_F(Formulario, AWrongNumberKeepsTheDialogAndACancelPrintsNothing) {
    Abre(2, {1, 2});
    ui.ExpectModal<TF_eDocValidaNumeroNota>([&](TF_eDocValidaNumeroNota& d) {
        // 1502 belongs to the second selected note. The dialog wants the number of the first,
        // 1501, so a number that exists in the selection is still refused.
        ui.robot.Type(d.Edit1, "1502");
        ui.ExpectMessage(mtError, "O Número de Documento informado (1502) não corresponde com a Sequencia correta de "
                                  "Numeração das Notas (1501). Por favor, verifique!");
        ui.robot.Click(d.SpeedButton2);
        // The error leaves the same dialog open for another try; it is then closed with the cancel
        // button.
        EXPECT_EQ(ui.ModalForm(), &d);
        ui.robot.Click(d.SpeedButton1);
    });
    EXPECT_TRUE(Imprime().Ok());
    EXPECT_TRUE(ui.printJobs.empty());
    EXPECT_EQ(Situacao(1), "D");
    EXPECT_EQ(Situacao(2), "D");
    // The paper form was set up all the same: 18 x 18 cm.
    EXPECT_EQ(SelectedPaperForm(), (TPaperForm{"Custom", 180000, 180000}));
}

TEST_F(Formulario, PrintedNotesBecomePrintedAndTheSecondWithoutLayoutStopsTheRun) {
    Abre(3, {1, 2, 3});
    // Of the three notes only the middle one loses its layout. Note 1 prints and becomes "A", note
    // 2 raises the error, and note 3 stays in "D" although its own category has a layout.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET categoria = 2 WHERE id_nota_fiscal = 2");
    // One confirmation covers the whole run: the number of the first note is asked once, not once
    // per note.
    Confirma("1501");
    ui.ExpectMessage(mtError, "Layout não cadastrado na Categoria BONIFICACAO! Por favor, verifique!");
    EXPECT_TRUE(Imprime().Ok());
    ASSERT_EQ(ui.printJobs.size(), 1u);
    EXPECT_EQ(ui.printJobs[0].title, "NOTA PY");
    // The note goes out on the 18 x 18 cm form set before it.
    EXPECT_EQ(ui.printJobs[0].pageSize, QSizeF(180, 180));
    EXPECT_EQ(Situacao(1), "A");
    EXPECT_EQ(Situacao(2), "D");
    EXPECT_EQ(Situacao(3), "D");

    // With every category laid out, all three print and become "A".
    Exec("UPDATE kaldo_nfe.nota_fiscal SET categoria = 1, situacao = 'D'");
    // Reloads the grid after the UPDATE. No row is ticked by hand afterwards, and all three notes
    // are still expected to print.
    Form()->Q_Romaneio->Close();
    Form()->Q_Romaneio->Open();
    // Drops the job of the first run, so that the count of 3 below belongs to the second run
    // alone.
    ui.printJobs.clear();
    Confirma("1501");
    EXPECT_TRUE(Imprime().Ok());
    EXPECT_EQ(ui.printJobs.size(), 3u);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Situacao(i), "A") << i;
    // The last note's report: its number, the total in words, the layout's page.
    ASSERT_EQ(Form()->CurrentReport->Document().PageCount(), 1);
    const TDisplayPage& page = Form()->CurrentReport->Document().Page(1);
    EXPECT_TRUE(page.HasText("1503"));
    EXPECT_TRUE(page.HasText("CIEN GUARANIES"));
    EXPECT_DOUBLE_EQ(page.Size.width(), 180);
    // Optional: the page is saved as a picture only when the variable names a directory.
    const QString fotos = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (!fotos.isEmpty()) {
        EXPECT_TRUE(Form()->CurrentReport->PageImage(1, 96).save(QDir(fotos).filePath("formulario_pre_impresso.png")));
    }
}

TEST_F(Formulario, TheNoteDataNameTheOrderItsConditionCurrencyAndCarrier) {
    // Note 1 of order 200001, priced in dollars, on a credit condition of 30 and 60 days,
    // carried with ICMS retained; two items at 5 and 10 per cent and one exempt.
    Abre(1, {1});
    Exec("INSERT INTO kaldo_fin.indice (codigo_indice, descricao) VALUES (2, 'Dolares')");
    // These tables are not named in the TRUNCATE of SetUp, so the fixed ids are removed first. The
    // items of note 1 go too, since the totals by rate must come from the three items inserted
    // below and nothing else.
    Exec("DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco = 9201; "
         "DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento IN (9201, 9202); "
         "DELETE FROM kaldo_ven.parcela_condicao WHERE sequencial_parcela_condicao IN (9201, 9202); "
         "DELETE FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = 1 OR id_item_nota IN (9201, 9202, 9203)");
    // The currency is found through the order: order 200001 has price table 9201, which has index
    // 2, so the total in words reads CIEN DOLARES.
    Exec("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, codigo_indice) VALUES (9201, 2)");
    // Type 1 is expected to print as CREDITO and type 0 as CONTADO. Condition 9202 gets no
    // instalments, which later leaves its term empty.
    Exec("INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao, tipo_condicao) VALUES "
         "(9201, '30/60', 1), (9202, 'A VISTA', 0)");
    // With instalments at 30 and 60 days the expected "prazo" is 60, the longer one.
    Exec("INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias) "
         "VALUES (9201, 9201, 30), (9202, 9201, 60)");
    Exec("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 200001");
    Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_condicao_pagamento, sequencial_tabela_preco) "
         "VALUES (200001, 9201, 9201)");
    Exec("DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora = 9201");
    Exec("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, cidade, uf) VALUES "
         "(9201, 'Transportes Sur', 'Ruta 2 km 30', 'Caaguazú', 'EX')");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET sequencial_transportadora = 9201, sequencial_romaneio = 1001, base_icms_retido_transp = 1234.5, "
         "aliquota_icms_retido_transp = 12, valor_icms_retido_transp = 148.14");
    // The values add up to the note's total of 100: 40 at 5 per cent, 50 at 10 per cent and 10
    // exempt.
    Exec("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, valor_total, perc_icms) VALUES "
         "(9201, 1, 1, 40, 5), (9202, 1, 2, 50, 10), (9203, 1, 3, 10, 0)");
    // The order ships in two containers of one export invoice, whose sales order was paid 30.50 in advance.
    Exec("DELETE FROM kaldo_ven.container WHERE id_container IN (9201, 9202); "
         "DELETE FROM kaldo_ven.invoice WHERE id_invoice = 9201; "
         "DELETE FROM kaldo_ven.ordem_venda WHERE id_ordem_venda = 9201");
    Exec("INSERT INTO kaldo_ven.ordem_venda (id_ordem_venda, valor_adiantamento) VALUES (9201, 30.5)");
    Exec("INSERT INTO kaldo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda, ponto_partida, ponto_chegada) "
         "VALUES (9201, 'INV-9201', 9201, 'Asunción', 'Santos')");
    // Both containers lead to the same invoice. The note must still come out as one row and the
    // advance must be taken off once: 100 - 30.5 = 69.5, where counting it for each container
    // would give 39.
    Exec("INSERT INTO kaldo_ven.container (id_container, sequencial_pedido, numero_container, id_invoice) VALUES "
         "(9201, 200001, 'MSKU1', 9201), (9202, 200001, 'MSKU2', 9201)");
    TF_eDoc* f = Form();
    // Loads the note and item queries from the current data, so it is called again after each
    // change to the tables below.
    f->criarPipelinesNota(1);
    ASSERT_EQ(f->Q_NotaFiscal->RecordCount(), 1);
    auto campo = [&](TQuery* q, const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); };
    const struct {
        const char* campo;
        QString valor;
    } nota[] = {
        {"rodape", "EMBARQUE No.: 1001 Pedido: 200001 NF: 1501"},
        {"condicao_venda", "CREDITO"},
        {"prazo", "60"},
        {"valor_total_extenso", "CIEN DOLARES"},
        // D of the masks: the session's decimal separator, "." on the test server.
        {"base_retencao_transp_formatado", "1234.50"},
        {"aliquota_retencao_transp_formatado", "12.00"},
        {"valor_retencao_transp_formatado", "148.14"},
        {"nome_transportadora", "Transportes Sur"},
        {"endereco_transportadora", "Ruta 2 km 30"},
        {"municipio_transportadora", "Caaguazú"},
        {"uf_transportadora", "EX"},
        {"ponto_partida", "Asunción"},
        {"ponto_chegada", "Santos"},
    };
    for (const auto& c : nota) EXPECT_EQ(campo(f->Q_NotaFiscal, c.campo), c.valor) << c.campo;
    // The net value: the total of 100 less the advance.
    EXPECT_DOUBLE_EQ(f->Q_NotaFiscal->FieldByName("valor_liquido")->AsFloat(), 69.5);
    // The amounts under their own names stay numbers.
    EXPECT_EQ(f->Q_NotaFiscal->FieldByName("valor_icms")->DataType(), f->Q_NotaFiscal->FieldByName("valor_total")->DataType());
    ASSERT_EQ(f->Q_ItemNota->RecordCount(), 3);
    // Each item row repeats the totals of the whole note, not its own share, so they can be read
    // from whichever row is current.
    for (f->Q_ItemNota->First(); !f->Q_ItemNota->Eof(); f->Q_ItemNota->Next()) {
        EXPECT_EQ(campo(f->Q_ItemNota, "total_base_iva_isentas"), "10");
        EXPECT_EQ(campo(f->Q_ItemNota, "total_base_iva_5"), "40");
        EXPECT_EQ(campo(f->Q_ItemNota, "total_base_iva_10"), "50");
    }
    // A cash condition, and an order without price table: index 1.
    Exec("UPDATE kaldo_ven.pedido SET sequencial_condicao_pagamento = 9202, sequencial_tabela_preco = NULL");
    f->criarPipelinesNota(1);
    EXPECT_EQ(campo(f->Q_NotaFiscal, "condicao_venda"), "CONTADO");
    EXPECT_EQ(campo(f->Q_NotaFiscal, "prazo"), "");
    EXPECT_EQ(campo(f->Q_NotaFiscal, "valor_total_extenso"), "CIEN GUARANIES");
    // An order shipped without export invoice: the net value is the total.
    Exec("DELETE FROM kaldo_ven.container WHERE id_container IN (9201, 9202)");
    f->criarPipelinesNota(1);
    EXPECT_DOUBLE_EQ(f->Q_NotaFiscal->FieldByName("valor_liquido")->AsFloat(), 100);
    EXPECT_EQ(campo(f->Q_NotaFiscal, "ponto_partida"), "");
}

TEST_F(Formulario, AFailureOnTheSecondOfThreeCancellationsLeavesTheFirstCancelledAndTheThirdUntouched) {
    Abre(3, {1, 2, 3}, "A");
    Exec("UPDATE kaldo_nfe.nota_fiscal SET sequencial_nota = id_nota_fiscal + 100000");
    // The package refuses the second note.
    Exec("ALTER FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(numeric, numeric, text, timestamp without time zone, "
         "text, numeric, numeric) RENAME TO cancelar_nfe_real");
    Exec("CREATE FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(a numeric, b numeric, c text, d timestamp without time "
         "zone, e text, f numeric, g numeric) RETURNS void LANGUAGE plpgsql AS $$ BEGIN IF a = 2 THEN RAISE EXCEPTION "
         "'Nota 2 bloqueada'; END IF; PERFORM kaldo_nfe_pkg_nota_fiscal.cancelar_nfe_real(a, b, c, d, e, f, g); END $$");
    // Restores the function in a destructor so that it also happens when an ASSERT leaves the test
    // early. The replacement is dropped first, because the real one cannot take back its name
    // while another function with the same signature holds it.
    struct Restaura {
        ~Restaura() {
            Exec("DROP FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(numeric, numeric, text, timestamp without time "
                 "zone, text, numeric, numeric)");
            Exec("ALTER FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe_real(numeric, numeric, text, timestamp without "
                 "time zone, text, numeric, numeric) RENAME TO cancelar_nfe");
        }
    } restaura;
    Form()->habilitaControlesImpressao(true, false);   // as after a print run
    ui.ExpectConfirm("Deseja realmente Cancelar esta(s) Nota(s)?", mrYes);
    ui.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& d) {
        EXPECT_EQ(d.imprime, 1);
        Justifica(d);
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(Form()->BtnCancelaFormulario).Ok());
    // Each note is cancelled on its own: the failure on note 2 does not undo note 1, and the run
    // ends there without trying note 3.
    EXPECT_EQ(Situacao(1), "C");
    EXPECT_EQ(Situacao(2), "A");
    EXPECT_EQ(Situacao(3), "A");
    const QStringList log = Form()->RichProgresso->Lines()->ToStringList();
    ASSERT_FALSE(log.isEmpty());
    // The database error is shown as the last line of the progress log, and no message box is
    // expected for it.
    EXPECT_TRUE(log.last().contains("Nota 2 bloqueada")) << log.join('|').toStdString();
    EXPECT_TRUE(Form()->BtnCancelaIntegral->Enabled());
    // The dialog is released and its global pointer cleared even though the run failed.
    EXPECT_EQ(F_eDocCancelamento, nullptr);

    // No to the confirmation changes nothing and enables the buttons again.
    ui.ExpectConfirm("Deseja realmente Cancelar esta(s) Nota(s)?", mrNo);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    // No cancellation dialog is queued here, because answering No must end the action before it
    // would open.
    EXPECT_TRUE(ui.robot.Click(Form()->BtnCancelaIntegral).Ok());
    EXPECT_TRUE(Form()->BtnCancelaIntegral->Enabled());
}

TEST_F(Formulario, TheCommitmentTermOfTwoLoadListsPassesBothNumbersInOneParameter) {
    Abre(2, {1, 2});
    // The button is on the server panel: a company with NF-e.
    Form()->Panel1->SetVisible(true);
    Form()->btnTermoCompromisso->SetVisible(true);
    // Moves note 2 to a second load list, so the two ticked notes belong to lists 1001 and 1002.
    Exec("UPDATE kaldo_mat.nota_saida SET sequencial_romaneio = 1002 WHERE id_nota_fiscal = 2");
    Exec("INSERT INTO kaldo.grupo_documento VALUES (1, 'Termos')");
    Exec("INSERT INTO kaldo.grupo_documento_pasta VALUES (10, 1, 'Termos')");
    // Links the session's user to group 1, which owns folder 10, where model 77 is filed.
    Exec("INSERT INTO kaldo.grupo_documento_usuario VALUES (1, upper(session_user))");
    // A report model: the parameter's text printed as it came.
    TReportTemplate t;
    TTemplateBand b;
    b.Kind = TTemplateBandKind::Detail;
    // The pipeline name is "RBpp_" followed by the name of the model's query, TERMO, inserted
    // below; the two must match for the field to find its data.
    b.Pipeline = "RBpp_TERMO";
    TTemplateComponent c;
    c.Kind = TTemplateKind::DataField;
    c.Name = "romaneios";
    c.Field = "ROMANEIOS";
    c.Width = 100;
    b.Components.push_back(c);
    t.Bands.push_back(b);
    Insert(*db, "kaldo.modelo_documento", {{"id_modelo_documento", 77}, {"descricao", "Termo de Compromisso"},
                                           {"tipo", "R"}, {"id_grupo_documento_pasta", 10}});
    TParams p;
    p.CreateParam(ftBlob, "M", ptInput).SetAsBlob(TemplateToJson(t));
    db->Execute("UPDATE kaldo.modelo_documento SET modelo = :M", &p);
    // The load list numbers arrive in one parameter, separated by a line break. The query turns
    // the break into " e ", so "1001", break, "1002" prints as "1001 e 1002" on one line that
    // HasText can find.
    Insert(*db, "kaldo.modelo_documento_query",
           {{"id_modelo_documento_query", 1}, {"id_modelo_documento", 77}, {"nome", "TERMO"},
            {"comando_sql", "SELECT replace(CAST(:SEQUENCIAL_ROMANEIO AS varchar), chr(13) || chr(10), ' e ') ROMANEIOS"}});
    // Declared as text with room for 100 characters, because it carries a list of numbers and not
    // a single one.
    Insert(*db, "kaldo.modelo_documento_parametro",
           {{"id_modelo_documento", 77}, {"nome", "SEQUENCIAL_ROMANEIO"}, {"label", "Romaneios"}, {"tipo", "Caracter"},
            {"tamanho", 100}, {"ordem", 1}});

    ui.ExpectMessage(mtWarning, "É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                "Parâmetros Comerciais aba Faturamento. Verifique!");
    {
        const vcl::test::ActionResult r =
            ui.robot.Run(Form()->btnTermoCompromisso, [&] { Form()->btnTermoCompromissoClick(nullptr); });
        // Without a document in the sales parameters the click warns and then aborts, so the
        // result is Aborted and not Ok.
        EXPECT_TRUE(r.Aborted()) << r.Describe().toStdString();
    }

    Exec("UPDATE kaldo_ven.parametros SET id_documento_termo_compromisso = 77");
    // Closed so that the next click reads the new document id; an open dataset would still hold
    // the row without it.
    Form()->Q_ParametrosVendas->Close();
    const QString pdf = dir.filePath("termo.pdf");
    // Sends the printout to a PDF file in the test's directory. The path is captured by value
    // because the factory is stored and called later.
    SetReportPrinterFactory([pdf](const QString&) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        return p;
    });
    // Removes the factory when the test ends, also after a failed ASSERT, so that later tests do
    // not print into this file.
    struct SemFabrica {
        ~SemFabrica() { SetReportPrinterFactory({}); }
    } semFabrica;
    // The page is checked while the printer setup is open, since the print form exists only during
    // the run: the last check finds its global pointer null again.
    ui.ExpectPrinterSetup(true).Then([&] {
        ASSERT_NE(F_ImprimeDocumento, nullptr);
        EXPECT_TRUE(F_ImprimeDocumento->CurrentReport->Document().Page(1).HasText("1001 e 1002"));
    });
    EXPECT_TRUE(ui.robot.Run(Form()->btnTermoCompromisso, [&] { Form()->btnTermoCompromissoClick(nullptr); }).Ok());
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(F_ImprimeDocumento, nullptr);
}
