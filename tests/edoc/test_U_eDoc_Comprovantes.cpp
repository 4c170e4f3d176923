// Delivery receipts and the stub list of the selected notes; the fuel orders
// of the trips of the selected CT-e.
#include "tests/edoc/EdocFixture.h"

#include "edoc/dialogs/U_eDoc_Impressao_Comprovantes.h"
#include "forms/base/U_Preview.h"
#include "platform/print/Report.h"
#include "platform/print/ReportPreview.h"

#include <QDir>
#include <QElapsedTimer>

#include <iostream>
#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// Fixture for the receipt tests: it empties the tables they fill, creates items with known amounts
// and scripts the answer to the receipt dialog.
class Comprovantes : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        // The tests insert fixed ids, such as client 5 and category 9, so rows left by an earlier
        // test would collide. CASCADE also empties the tables that refer to these.
        Exec("TRUNCATE kaldo_nfe.item_nota, kaldo_fin.titulo_receber, kaldo_fin.relacionamento_titulo_receber, "
             "kaldo_ven.categoria_pedido, kaldo_fin.cliente CASCADE");
    }
    // Note `nota` with `n` items of 2 kg at 10.00 and 0.50 of ICMS-ST each.
    void Itens(int nota, int n) {
        // The item id is note x 1000 + item number, so item 20 of note 1 is 1020 and ids stay
        // apart up to 999 items a note. The number in "Corte 13" lets a test tell on which page an
        // item was printed.
        Exec("INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
             "unidade_medida, quantidade, peso_liquido, volumes, valor_unitario, valor_st) SELECT " +
             std::to_string(nota) + " * 1000 + g, " + std::to_string(nota) + ", g, 'P' || g, 'Corte ' || g, 'KG', 2, 2, 1, "
             "10, 0.5 FROM generate_series(1, " + std::to_string(n) + ") g");
    }
    // Every text of the receipt's page i, one per line.
    static QString Pagina(TReport* r, size_t i) { return r->Document().Pages.at(i).Texts().join(u'\n'); }
    // The receipt dialog answered with its boxes and the preview.
    void Dialogo(bool comprovante, bool canhotos) {
        // The answer runs later, when the button's handler opens the dialog and this function has
        // already returned. The two flags are therefore captured by value; references would
        // dangle.
        ui.ExpectModal<TF_eDoc_Impressao_Comprovantes>([=, this](TF_eDoc_Impressao_Comprovantes& d) {
            ui.robot.Check(d.cbxComprovanteEntrega, comprovante);
            ui.robot.Check(d.cbxRelacaoCanhotos, canhotos);
            ui.robot.Click(d.B_Visualiza);
        });
    }
};

TEST_F(Comprovantes, TwentyItemsAtThirteenLinesGiveTwoPagesWithTheTotalsOnTheSecond) {
    AbreRomaneio(1);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    Exec("UPDATE kaldo_ven.parametros SET imprime_recibo_pgto_entrega = 1 WHERE codigo_empresa = 1");
    // 20 items at 13 a page leave 7 for the second page, where there is still room for the totals.
    Itens(1, 20);
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    // Expectations are queued in the order the windows open, the dialog first and the preview
    // next, and before the click, because the click does not return until both have been closed.
    Dialogo(true, false);
    ui.ExpectModal<TReportPreview>([&](TReportPreview& p) {
        const auto& paginas = f->ppComprovante->Document().Pages;
        // ASSERT returns from this lambda alone, which is enough to keep the second page from
        // being read when it doesn't exist.
        ASSERT_EQ(paginas.size(), 2u);
        const QString um = Pagina(f->ppComprovante, 0);
        const QString dois = Pagina(f->ppComprovante, 1);
        EXPECT_TRUE(um.contains(QStringLiteral("1a. Via")));
        EXPECT_TRUE(dois.contains(QStringLiteral("2a. Via")));
        // ppLabel368 is the running page, 1 then 2, and ppLabel415 the number of pages, 2 on both.
        // The first page can show 2 only if the count is known before it is finished.
        EXPECT_EQ(f->ppComprovante->Document().Pages.at(0).Find(QStringLiteral("ppLabel368"))->Text, QStringLiteral("1"));
        EXPECT_EQ(f->ppComprovante->Document().Pages.at(1).Find(QStringLiteral("ppLabel368"))->Text, QStringLiteral("2"));
        EXPECT_EQ(f->ppComprovante->Document().Pages.at(0).Find(QStringLiteral("ppLabel415"))->Text, QStringLiteral("2"));
        EXPECT_EQ(f->ppComprovante->Document().Pages.at(1).Find(QStringLiteral("ppLabel415"))->Text, QStringLiteral("2"));
        // Item 13 in and item 14 out fix the break exactly. Low numbers would prove little, since
        // "Corte 1" is also part of "Corte 10".
        EXPECT_TRUE(um.contains(QStringLiteral("Corte 13")));
        EXPECT_FALSE(um.contains(QStringLiteral("Corte 14")));
        EXPECT_TRUE(dois.contains(QStringLiteral("Corte 20")));
        // The continuation notice and the totals exclude each other: a page that isn't the note's
        // last has the notice, the last one has the totals.
        EXPECT_TRUE(um.contains(QStringLiteral("Continua na próxima página...")));
        EXPECT_FALSE(um.contains(QStringLiteral("Itens")));
        EXPECT_FALSE(dois.contains(QStringLiteral("Continua na próxima página...")));
        EXPECT_TRUE(dois.contains(QStringLiteral("Itens")));
        EXPECT_TRUE(dois.contains(QStringLiteral("410,00")));   // 20 x (2 x 10 + 0,50)
        // One item's amount, 2 x 10 + 0,50: the ICMS-ST is added to the line as well as to the
        // total.
        EXPECT_TRUE(dois.contains(QStringLiteral("20,50")));
        // No traceability: the footer rule on the last page.
        EXPECT_TRUE(dois.contains(QStringLiteral("Recebemos o valor desta nota fiscal no ato da entrega.")));
        // Page images are written just when the variable names a folder, so a normal run leaves no
        // files. PageImage counts pages from 1, while Pages.at counts from 0.
        if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            EXPECT_TRUE(f->ppComprovante->PageImage(1, 96).save(QDir(dir).filePath("edoc_comprovante_p1.png")));
            EXPECT_TRUE(f->ppComprovante->PageImage(2, 96).save(QDir(dir).filePath("edoc_comprovante_p2.png")));
        }
        ui.robot.Click(p.B_Sair);
    });
    f->btnComprovanteClick(nullptr);
    // Done fails if a queued window did not appear, so the checks inside the lambdas can't be
    // skipped unnoticed; the transcript then shows what was opened instead.
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Comprovantes, TheTraceabilityGoesOnANewPage) {
    AbreRomaneio(1);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    // Three items fit well within one page, so a second page can come only from the traceability.
    Itens(1, 3);
    Exec("TRUNCATE kaldo_ven.item_pedido_lote");
    // The lot refers to order item 77001, so that item is created first and tied to order 200001.
    Exec("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (77001, 200001)");
    Exec("INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, lote, volumes, peso) VALUES "
         "(77001, 'LOTE-A1', 3, 60.5)");
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    Dialogo(true, false);
    ui.ExpectModal<TReportPreview>([&](TReportPreview& p) {
        ASSERT_EQ(f->ppComprovante->Document().Pages.size(), 2u);
        // The lot must be missing from the first page as well as present on the second, or a lot
        // printed under the items would pass.
        EXPECT_FALSE(Pagina(f->ppComprovante, 0).contains(QStringLiteral("LOTE-A1")));
        EXPECT_TRUE(Pagina(f->ppComprovante, 1).contains(QStringLiteral("LOTE-A1")));
        ui.robot.Click(p.B_Sair);
    });
    f->btnComprovanteClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Comprovantes, AnUnprintableNoteIsListedAndNothingPrints) {
    AbreRomaneio(3);
    // Note 1 is authorised and the other two are not. The warning lists 2 and 3, and note 1 is
    // held back with them: the selection prints as a whole or not at all.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = CASE id_nota_fiscal WHEN 1 THEN 'A' ELSE 'D' END");
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    ui.ExpectMessage(mtWarning, QStringLiteral("Nota(s) fiscal(is) 2, 3 não autorizada(s), cancelada(s) ou denegada(s)! "
                                               "Comprovante não impresso."));
    f->btnComprovanteClick(nullptr);
    // A category of documents without fiscal validity makes them printable.
    Exec("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, gera_doc_sem_validade_fiscal) VALUES (9, 1)");
    // The notes keep situation D; the category alone changes the outcome.
    Exec("UPDATE kaldo_mat.nota_saida SET sequencial_categoria_pedido = 9 WHERE id_nota_fiscal IN (2, 3)");
    // That the dialog opens is the proof that the notes were accepted. It is left through B_Sair,
    // so no preview is queued.
    ui.ExpectModal<TF_eDoc_Impressao_Comprovantes>([&](TF_eDoc_Impressao_Comprovantes& d) { ui.robot.Click(d.B_Sair); });
    f->btnComprovanteClick(nullptr);
    f->b_DesmarcarTodosClick(nullptr);
    // An empty selection is caught before the dialog, hence a warning and no modal here.
    ui.ExpectMessage(mtWarning, QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"));
    f->btnComprovanteClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Comprovantes, EachBoxAloneAndTheStubList) {
    AbreRomaneio(2);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    // Both notes get the same client and amount, so the stub list can be checked by counting how
    // often each appears.
    Exec("UPDATE kaldo_mat.nota_saida SET valor_total = 1234.5, placa_veiculo = 'ABC1D23', codigo_cliente = 5");
    Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (5, 'Açougue Central')");
    Itens(1, 2);
    Itens(2, 2);
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    Dialogo(false, true);
    ui.ExpectModal<TReportPreview>([&](TReportPreview& p) {
        const QString t = Pagina(f->ppCanhotos, 0);
        // Two occurrences for two notes: one stub each, with none dropped or repeated.
        EXPECT_EQ(t.count(QStringLiteral("Açougue Central")), 2);
        EXPECT_EQ(t.count(QStringLiteral("1.234,50")), 2);
        EXPECT_TRUE(t.contains(QStringLiteral("1001")));
        ui.robot.Click(p.B_Sair);
    });
    f->btnComprovanteClick(nullptr);
    // Has to stand before the second run, which fills this report. Empty pages show that the
    // unticked receipt was not built behind the stub list.
    EXPECT_TRUE(f->ppComprovante->Document().Pages.empty());
    Dialogo(true, false);
    ui.ExpectModal<TReportPreview>([&](TReportPreview& p) {
        EXPECT_EQ(f->ppComprovante->Document().Pages.size(), 2u);   // one page per note
        ui.robot.Click(p.B_Sair);
    });
    f->btnComprovanteClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Comprovantes, BenchmarkTheReceiptsOfFiftyNotes) {
    AbreRomaneio(50);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    // 20 items take two pages, as in the first test, so 50 notes give the 100 pages expected
    // below.
    for (int n = 1; n <= 50; ++n) Itens(n, 20);
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    Dialogo(true, false);
    QElapsedTimer t;
    ui.ExpectModal<TReportPreview>([&](TReportPreview& p) {
        // Measured as the preview opens, so it covers the dialog, the queries and the layout of
        // the pages. The time is printed and not judged, so a slow machine doesn't fail the test.
        std::cout << "[ BENCH    ] receipts of 50 notes of 20 items (100 pages): " << t.elapsed() << " ms" << std::endl;
        EXPECT_EQ(f->ppComprovante->Document().Pages.size(), 100u);
        ui.robot.Click(p.B_Sair);
    });
    // Started after the data is in place, which keeps the inserts out of the figure.
    t.start();
    f->btnComprovanteClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Comprovantes, AnErrorIsReportedInRed) {
    AbreRomaneio(1);
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
    TF_eDoc* f = Form();
    f->b_SelecionarTodosClick(nullptr);
    // The value minus itself is 0, so the database raises a division by zero when the query is
    // opened. The linhas parameter and the QUEBRA column are kept, so the form can still bind the
    // query as usual and the failure comes from running it.
    f->Q_ComprovanteQuebra->SQL().SetText(QStringLiteral("SELECT 1 / (CAST(:linhas AS integer) - CAST(:linhas AS integer)) QUEBRA"));
    // The dialog is queued but no preview: the error must stop the work before a report is shown,
    // and an unexpected window would not be answered.
    Dialogo(true, false);
    f->btnComprovanteClick(nullptr);
    // The database's own text has to reach the progress box, so the user learns the cause, and the
    // exception must not leave the click handler.
    EXPECT_TRUE(f->RichProgresso->Text().contains(QStringLiteral("division by zero")))
        << f->RichProgresso->Text().toStdString();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- fuel orders

class Abastecimento : public EdocTest {
protected:
    // Sets up the master data shared by the orders: two CT-e categories, the carrier, a manager,
    // the fuel station and a vehicle with its fuel. Each test then adds its own trips and orders.
    void SetUp() override {
        EdocTest::SetUp();
        Exec("TRUNCATE kaldo_fis.cte, kaldo_fis.categoria_cte, kaldo_fis.cte_viagem, kaldo_fis.cte_viagem_pedido, "
             "kaldo_fis.cte_viagem_abastecimento, kaldo_ven.entidade, kaldo_mat.fornecedor, kaldo_fro.equipamento, "
             "kaldo_mat.material CASCADE");
        Exec("INSERT INTO kaldo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES "
             "(1, 'Normal', 0), (2, 'Manual', 1)");
        // 601 is the carrier with the full heading data; 602 is the manager, with a name and no
        // more, so an order also has to print when the remaining columns are null.
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj, endereco, numero, bairro, cidade, uf, "
             "inscricao_estadual, fone) VALUES (601, 'Transportes Um', '11222333000181', 'Rua A', '5', 'Centro', "
             "'Campinas', 'SP', '111222333444', '(19) 3333-0000'), (602, 'Gerente Silva', NULL, NULL, NULL, NULL, NULL, "
             "NULL, NULL, NULL)");
        Exec("INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, cidade, uf) VALUES "
             "(9, 'Posto Estrada', 'Limeira', 'SP')");
        Exec("INSERT INTO kaldo_mat.material (codigo_material, nome) VALUES (3, 'ÓLEO DIESEL S10')");
        // The fuel name is reached through the vehicle: equipment 11 points to material 3, ÓLEO
        // DIESEL S10. The order itself carries no fuel.
        Exec("INSERT INTO kaldo_fro.equipamento (codigo_equipamento, numero_placa, codigo_material) VALUES "
             "(11, 'ABC1D23', 3)");
    }
    // Creates a trip with one CT-e. The category given goes to the row linking the two, while the
    // CT-e itself is stored with category 1, so a manual trip is recognised by the link. The CT-e
    // id also serves as document number and link id and must therefore be unique.
    void Viagem(int viagem, int cte, int categoria) {
        Exec("INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, codigo_veiculo) VALUES (" +
             std::to_string(viagem) + ", 1, 601, 11)");
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, "
             "situacao, forma_emissao, fechado) VALUES (" + std::to_string(cte) + ", 1, 1, 'CTe', '1', " +
             std::to_string(cte) + ", 'A', 1, 1)");
        Exec("INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, id_categoria_cte) "
             "VALUES (" + std::to_string(cte) + ", " + std::to_string(viagem) + ", " + std::to_string(cte) + ", " +
             std::to_string(categoria) + ")");
    }
    // extra is pasted as the last two SQL values, the cancel date and the entry note, so it must
    // hold exactly two. Supplier, manager and the 350 litres are the same for each order.
    void Ordem(int id, int viagem, int codigo, bool completa, const std::string& extra = "NULL, NULL") {
        Exec("INSERT INTO kaldo_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
             "codigo_ordem_abastecimento, completar_tanque, quantidade, codigo_fornecedor, id_entidade_gerente, "
             "data_cancelamento, sequencial_nota_entrada) VALUES (" + std::to_string(id) + ", " + std::to_string(viagem) +
             ", " + std::to_string(codigo) + ", " + (completa ? "1" : "0") + ", 350, 9, 602, " + extra + ")");
    }
    TF_eDoc* AbreViagem(std::initializer_list<int> viagens) {
        // The trips are listed before Form() is called and Q_Viagem opened, so that the grid finds
        // them when everything is selected.
        for (int v : viagens) Lista(14, v);
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetViagem);
        f->PageControl1->SetActivePage(f->TabSheetViagem);
        f->Q_Viagem->Open();
        f->b_SelecionarTodosClick(nullptr);
        return f;
    }
};

TEST_F(Abastecimento, TwoOrdersPrintWithTheDividerAfterTheFirstAManualCategoryGivesNone) {
    Viagem(70, 801, 1);
    Viagem(71, 802, 2);   // manual category
    // 5002 is stored before 5001 on purpose: the print must follow the order code and not the
    // order of insertion.
    Ordem(1, 70, 5002, false);
    Ordem(2, 70, 5001, true);
    Ordem(3, 70, 5003, false, "TIMESTAMP '2026-12-10 00:00:00', NULL");   // cancelled
    Ordem(4, 70, 5004, false, "NULL, 88");                               // already invoiced
    Ordem(5, 71, 5005, false);
    TF_eDoc* f = AbreViagem({70, 71});
    ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
        const auto& paginas = f->ppRViagemAbastecimento->Document().Pages;
        ASSERT_EQ(paginas.size(), 1u);
        const QString t = paginas.at(0).Texts().join(u'\n');
        // indexOf gives -1 for a missing text, which would count as coming before 5002, so the
        // presence of 5001 is checked first.
        EXPECT_TRUE(t.indexOf(QStringLiteral("5001")) >= 0 && t.indexOf(QStringLiteral("5001")) < t.indexOf(QStringLiteral("5002")));
        EXPECT_FALSE(t.contains(QStringLiteral("5003")));
        EXPECT_FALSE(t.contains(QStringLiteral("5004")));
        EXPECT_FALSE(t.contains(QStringLiteral("5005")));
        // Order 5001 asks for a full tank and prints these words; the 350 litres in the next check
        // come from 5002, whose flag is off.
        EXPECT_TRUE(t.contains(QStringLiteral("COMPLETAR O TANQUE")));
        EXPECT_TRUE(t.contains(QStringLiteral("350 LITROS")));
        EXPECT_TRUE(t.contains(QStringLiteral("CNPJ: 11.222.333/0001-81 Insc. Estadual: ")));
        EXPECT_TRUE(t.contains(QStringLiteral("Rua A, 5, Centro, Campinas - SP.")));
        EXPECT_TRUE(t.contains(QStringLiteral("ÓLEO DIESEL S10")));
        EXPECT_TRUE(t.contains(QStringLiteral("Limeira - SP")));
        // One divider for two orders: it separates them and is not repeated after the last.
        EXPECT_EQ(paginas.at(0).FindAll(QStringLiteral("ppLinhaDivisoria")).size(), 1u);
        // The send button is off while the preview is open and must be back on once the call
        // returns, as checked after it.
        EXPECT_FALSE(f->btnEnvia->Enabled());
        ui.robot.Click(p.B_Sair);
    });
    f->previewAbastecimentoViagem(false);
    EXPECT_TRUE(f->btnEnvia->Enabled());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Abastecimento, NoOrderAtAllWarns) {
    // The trip has a valid order, and its manual category alone leaves nothing to print.
    Viagem(71, 802, 2);
    Ordem(5, 71, 5005, false);
    TF_eDoc* f = AbreViagem({71});
    ui.ExpectMessage(mtWarning, QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
    f->previewAbastecimentoViagem(true);
    // With true the call may go to the printer without a preview, so the job list is checked too:
    // the warning must not come with a blank sheet.
    EXPECT_TRUE(ui.printJobs.empty());
    EXPECT_TRUE(ui.Done());
}

} // namespace
} // namespace kaldo::test
