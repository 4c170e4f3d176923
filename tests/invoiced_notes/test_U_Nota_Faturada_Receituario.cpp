// The invoiced-notes screen's agronomic prescriptions: emitted for the
// selected notes of the "AGRI" load list, listed in F_Receituarios and printed
// on the dot-matrix form.
#include "forms/base/C_PesquisaGlobal.h"
#include "invoiced_notes/U_Receituarios.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QDir>
#include <QWidget>
#include <QTemporaryDir>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Notes of the "AGRI" load list: 600 (I, its order item for soy), 601 (I, an
// item for maize and one without culture) and 602 (cancelled).
constexpr int kNota600 = 32031, kNota601 = 32032, kNota602 = 32033;

// Fixture for the prescription tests. It builds the agronomic data around the "AGRI" notes and
// catches printer output in memory, so a test can follow a note from emission through the list to
// the printed page.
class Receituarios : public NotaFaturada {
protected:
    // The settings file moves to the temporary directory before the printer destination is
    // written, so that write lands there. The sink then keeps the bytes of each send as one entry
    // of enviados.
    void SetUp() override {
        NotaFaturada::SetUp();
        SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
        WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
        SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) {
            enviados.push_back(b);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before the fixture is torn down; a
        // later send would otherwise reach a destroyed object.
        SetPrinterByteSink({});
        SetSettingsFileName({});
        NotaFaturada::TearDown();
    }
    // Rows are loaded in two batches around the base. Emissions, prescription rules and
    // agronomists are cleared first because they point at items, products, cultures and pests that
    // are replaced afterwards. The emission table is emptied without a key range, which lets
    // Emitidas read it whole.
    void InsertRows() override {
        for (const char* l : {
                 "delete from kaldo_agr.emissao_receituario",
                 "delete from kaldo_agr.receituario where id_receituario between 32000 and 32999",
                 "delete from kaldo_agr.agronomo_art where id_agronomo_art between 32000 and 32999",
                 "delete from kaldo_agr.agronomo where id_agronomo between 32000 and 32999",
             })
            Run(QString::fromUtf8(l));
        // The second batch builds on base rows: note 32031 is only updated there, and order 32031
        // receives an item without being inserted.
        NotaFaturada::InsertRows();
        // Note 600 sells product 7020, a 20-litre pack, but the rule belongs to 7001, the litre of
        // the same material 32001. The rule is thus found through the material, and the lists show
        // 7001. Product 7201 has no rule and its order item no culture. Of the three
        // registrations, 32002 is closed, so the second agronomist can only be used through 32003.
        for (const char* l : {
                 "insert into kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) values"
                 " ('LT', 'Litro'), ('KG', 'Quilo'), ('HA', 'Hectare') on conflict do nothing",
                 "delete from kaldo_mat.material where codigo_material between 32000 and 32999",
                 "insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida) values"
                 " (32001, 'Herbicida', 'LT'), (32002, 'Fungicida', 'KG'), (32003, 'Semente', 'KG')",
                 "delete from kaldo_ven.produto where sequencial_produto between 32000 and 32999",
                 "insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
                 " quantidade_caixa, metodo_conversao, codigo_unidade_medida) values"
                 " (32001, '7020', 'Herbicida galão 20 L', 32001, 20, 'M', 'GL'),"
                 " (32002, '7001', 'Herbicida litro', 32001, 1, 'M', 'LT'),"
                 " (32003, '7101', 'Fungicida quilo', 32002, 1, 'M', 'KG'),"
                 " (32004, '7201', 'Semente quilo', 32003, 1, 'M', 'KG')",
                 "delete from kaldo_agr.cultura where id_cultura between 32000 and 32999",
                 "insert into kaldo_agr.cultura (id_cultura, descricao) values (32001, 'Soja'), (32002, 'Milho')",
                 "delete from kaldo_agr.praga where id_praga between 32000 and 32999",
                 "insert into kaldo_agr.praga (id_praga, nome_comum) values (32001, 'Buva'), (32002, 'Ferrugem')",
                 "delete from kaldo_agr.forma_aplicacao where id_forma_aplicacao between 32000 and 32999",
                 "insert into kaldo_agr.forma_aplicacao (id_forma_aplicacao, descricao) values (32001, 'Terrestre')",
                 "insert into kaldo_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga,"
                 " id_forma_aplicacao, nome_comercial, dosagem, unidade_medida_dosagem, unidade_medida_area,"
                 " numero_aplicacao, formulacao, concentracao, epoca_aplicacao, intervalo_seguranca, manejo,"
                 " recomendacao) values"
                 " (32001, 32002, 32001, 32001, 32001, 'Glifosato 480', 2.5, 'LT', 'HA', 1, 'SL', '480 g/L',"
                 "  'Pré-plantio', '30 dias', 'Aplicar com bico leque' || chr(10) || 'Evitar deriva',"
                 "  'Usar equipamento de proteção')," 
                 " (32002, 32003, 32002, 32002, 32001, 'Fungicida Milho', 0.4, 'KG', 'HA', 2, 'WG', '250 g/kg',"
                 "  'Pendoamento', '20 dias', 'Aplicar no início dos sintomas', 'Não reentrar por 24 horas')",
                 "insert into kaldo_agr.agronomo (id_agronomo, nome, cpf, endereco, bairro, cidade, uf, crea, visto)"
                 " values (32001, 'Ana Agrônoma', '111.222.333-44', 'Rua A, 10', 'Centro', 'Cuiabá', 'MT',"
                 "  'CREA 1234/D', 'MT-77'),"
                 " (32002, 'Bruno Agrônomo', '555.666.777-88', 'Rua B, 20', 'Jardim', 'Sinop', 'MT', 'CREA 5678/D',"
                 "  'MT-88')",
                 "insert into kaldo_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, encerrado) values"
                 " (32001, 32001, 5001, 0), (32002, 32002, 5002, 1), (32003, 32002, 5003, 0)",
                 "delete from kaldo_agr.propriedade_rural where id_propriedade_rural between 32000 and 32999",
                 "insert into kaldo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, cep)"
                 " values (32001, 'Fazenda Boa Vista', 'Estrada do Capim, km 12', 'Campo Verde', 'MT', '78840-000')",
                 "insert into kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
                 " codigo_cliente, sequencial_categoria_pedido) values"
                 " (32032, 3232, 32003, 32003, 32001, 32001), (32033, 3233, 32003, 32003, 32001, 32001)",
                 "insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
                 " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem,"
                 " situacao, valor_total, serie, especie, data_emissao) values"
                 " (32032, 601, 32032, 32003, 32003, 32001, 32001, 'R', 'I', 61, '1', 'NF', timestamp '2026-03-05'),"
                 " (32033, 602, 32033, 32003, 32003, 32001, 32001, 'R', 'C', 62, '1', 'NF', timestamp '2026-03-05')",
                 "update kaldo_mat.nota_saida set id_propriedade_rural = 32001 where sequencial_nota_saida = 32031",
                 "delete from kaldo_ven.item_pedido where sequencial_item_pedido between 32000 and 32999",
                 "insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                 " id_cultura) values (32001, 32031, 32001, 32001), (32002, 32032, 32003, 32002),"
                 " (32003, 32032, 32004, null), (32004, 32033, 32001, 32001)",
                 // 3 galões of 20 L: 60 L over 2.5 L/ha = 24 ha.
                 "insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                 " sequencial_produto, quantidade, sequencial_item_pedido) values"
                 " (32101, 32031, 32001, 3, 32001), (32102, 32032, 32003, 10, 32002),"
                 " (32103, 32032, 32004, 5, 32003), (32104, 32033, 32001, 1, 32004)",
             })
            Run(QString::fromUtf8(l));
    }
    // The prescriptions: "item/numbered (t)/registration" by item.
    QStringList Emitidas() {
        // The number is reduced to whether it is positive, so the tests do not depend on which
        // number was assigned. For example, item 32102 numbered under registration 32003 reads
        // "32102/t/32003". As concat skips nulls, a row without a number would show nothing
        // between the slashes.
        return Coluna(QStringLiteral("select concat(id_item_saida_produto, '/', numero_receita > 0, '/',"
                                     " id_agronomo_art) from kaldo_agr.emissao_receituario order by 1"));
    }
    // Plants a prescription as if it had been emitted earlier, under registration 32001. The item
    // key doubles as the emission key, so an item can be planted once per test; both %1 places are
    // filled by the first arg.
    void Emite(int item, int receituario, int numero) {
        Run(QStringLiteral("insert into kaldo_agr.emissao_receituario (id_emissao_receituario,"
                           " id_item_saida_produto, id_receituario, numero_receita, id_agronomo_art)"
                           " values (%1, %1, %2, %3, 32001)")
                .arg(item).arg(receituario).arg(numero));
    }
    // The selected notes are visited first and the current one last, so the grid ends on
    // `corrente` whatever was selected. An empty list opens the screen with no selection.
    TF_Nota_Faturada* AbreAgri(std::initializer_list<int> selecionadas, int corrente) {
        Abre(kRomaneioAgri, kAgri);
        for (int k : selecionadas) VaiPara(k, true);
        VaiPara(corrente);
        return n;
    }
    // Walks the dialog's dataset to its end and leaves it there. One space is put between the two
    // fields; the wider gap in the expected texts comes from the field values themselves.
    QStringList Lista(TF_Receituarios& d) {
        QStringList r;
        for (d.Q_ReceituarioB->First(); !d.Q_ReceituarioB->Eof(); d.Q_ReceituarioB->Next())
            r << d.Q_ReceituarioB->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + QStringLiteral(" ") +
                     d.Q_ReceituarioB->FieldByName(QStringLiteral("PRODUTO"))->AsString();
        return r;
    }
    // Registers the answer to the next print set-up, so it must be called before the click that
    // prints. A click toggles the preview box, hence the test for its state: it is only clicked
    // when on, which leaves it off either way.
    void Setup(bool aceita) {
        ui.ExpectModal<TRDprintSetup>([this, aceita](TRDprintSetup& f) {
            if (f.CK_Preview->Checked()) ui.robot.Click(f.CK_Preview);
            ui.robot.Click(aceita ? f.B_OK : f.B_Cancelar);
        });
    }

    // Holds the settings file and is deleted with the fixture, after TearDown has reset the
    // settings name.
    QTemporaryDir dir;
    std::vector<QByteArray> enviados;
};

// Pages count from 1, and a page that does not exist throws through at(). All texts starting at
// the exact line and column are joined with "|", so a text printed twice at one spot gives "a|a"
// and fails the comparison instead of passing unnoticed.
QString Em(const TRDTrabalho& job, int pagina, int linha, int coluna) {
    QStringList textos;
    for (const TRDItem& i : job.Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
        if (i.Linha == linha && i.Coluna == coluna) textos << i.Texto;
    return textos.isEmpty() ? QStringLiteral("<nada>") : textos.join(u'|');
}

// The lines of a page holding a text at column 5 from `de` to `ate`.
QList<int> LinhasEmCinco(const TRDTrabalho& job, int de, int ate) {
    QList<int> r;
    // One entry is added per text, so two texts on the same line count twice and overprinting
    // shows up in the size of the list. Only the first page is looked at.
    for (const TRDItem& i : job.Paginas.at(0).Itens)
        if (i.Coluna == 5 && i.Linha >= de && i.Linha <= ate) r << i.Linha;
    return r;
}

} // namespace

TEST_F(Receituarios, TheButtonFollowsTheNoteAndNeedsASelection) {
    AbreAgri({}, kNota600);
    EXPECT_TRUE(n->b_receituario->Visible());
    // Moving to the cancelled note hides the button, and moving back to 600 brings it into use
    // again. It follows the current row, not the selection, which is empty throughout.
    VaiPara(kNota602);
    EXPECT_FALSE(n->b_receituario->Visible());
    VaiPara(kNota600);
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    EXPECT_TRUE(ui.robot.Click(n->b_receituario).Aborted());
    // The refusal comes before anything is written.
    EXPECT_TRUE(Emitidas().isEmpty());
}

TEST_F(Receituarios, NotesAlreadyEmittedAskNoAgronomistAndAreListed) {
    // Both selected notes already have their prescription, so no agronomist search is expected
    // here; one appearing would be an unplanned dialog.
    Emite(32101, 32001, 41);
    Emite(32102, 32002, 40);
    AbreAgri({kNota600, kNota601}, kNota600);
    ui.ExpectModal<TF_Receituarios>([&](TF_Receituarios& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Receituarios"));
        EXPECT_EQ(Lista(d), (QStringList{QStringLiteral("Nota Fiscal Nr. 600     7001 - Herbicida litro"),
                                         QStringLiteral("Nota Fiscal Nr. 601     7101 - Fungicida quilo")}));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_receituario).Ok());
    // Still the two planted rows: opening the list again emits nothing twice.
    EXPECT_EQ(Emitidas().size(), 2);
}

TEST_F(Receituarios, SearchCancelledForTheFirstNoteAndAcceptedForTheSecondEmitsOnlyTheSecond) {
    // The current note 601 has a seed item whose order item has no culture;
    // the cancelled note 602 is skipped.
    AbreAgri({kNota600, kNota602, kNota601}, kNota601);
    // The missing culture only leaves out product 7201. The other item of the same note is still
    // emitted.
    ui.ExpectMessage(mtInformation, QStringLiteral("As receitas para os produtos 7201 não foram geradas porque não "
                                                   "possuem culturas no cadastro de pedidos !"));
    // Each note still to be emitted opens its own search, so the two handlers answer in order: the
    // first is for note 600, the second for 601. Cancelling one drops that note alone and the run
    // goes on.
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        // Only agronomists with an open registration, each once.
        EXPECT_EQ(p.Query->RecordCount(), 2);
        EXPECT_TRUE(ui.robot.Click(p.B_Cancela).Ok());
    });
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        // A failed ASSERT only leaves this handler, before OK is clicked; it does not end the test
        // body.
        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 32002));
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    ui.ExpectModal<TF_Receituarios>([&](TF_Receituarios& d) {
        EXPECT_EQ(Lista(d), QStringList{QStringLiteral("Nota Fiscal Nr. 601     7101 - Fungicida quilo")});
        SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("receituarios.png"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_receituario).Ok());
    // Bruno's open registration; the seed item has no prescription rule.
    EXPECT_EQ(Emitidas(), QStringList{QStringLiteral("32102/t/32003")});
    // Only key 32032, note 601, is left in the list under key 1. Neither 600, whose search was
    // cancelled, nor the cancelled 602 is in it.
    EXPECT_EQ(Coluna(QStringLiteral("select numero from kaldo.clausula_in where chave = 1")),
              QStringList{QStringLiteral("32032")});
    // The grid is back on the current note.
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsInteger(), kNota601);
}

TEST_F(Receituarios, PrintPlacesOnePagePerPrescriptionAndCapsTheTexts) {
    // The texts are made too long on purpose: 30 lines against the 11 the form has room for, and
    // one line of 200 characters against a width of 125. They are stored before the screen opens.
    QStringList manejo;
    for (int i = 1; i <= 30; ++i) manejo << QStringLiteral("Manejo linha %1").arg(i);
    const QString longa = QString(200, u'x');
    Run(QStringLiteral("update kaldo_agr.receituario set manejo = '%1' where id_receituario = 32001")
            .arg(manejo.join(u'\n')));
    Run(QStringLiteral("update kaldo_agr.receituario set recomendacao = 'Ação imediata' || chr(10) || '%1'"
                       " where id_receituario = 32002").arg(longa));
    // The first note gets the higher number, 41 against 40. Page 1 still carries 41, so the pages
    // do not follow the prescription numbers.
    Emite(32101, 32001, 41);
    Emite(32102, 32002, 40);
    AbreAgri({kNota600, kNota601}, kNota600);
    ui.ExpectModal<TF_Receituarios>([&](TF_Receituarios& d) {
        // Nothing selected in the dialog.
        ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"));
        EXPECT_TRUE(ui.robot.Click(d.b_imprimir).Aborted());
        // Everything is selected once for both attempts. The cancelled set-up must keep the
        // selection, or the second print would stop at the message above.
        EXPECT_TRUE(ui.robot.Click(d.btSelecionaTodos).Ok());
        // A refused set-up ends silently, nothing sent.
        Setup(false);
        EXPECT_TRUE(ui.robot.Click(d.b_imprimir).Aborted());
        EXPECT_TRUE(enviados.empty());
        Setup(true);
        EXPECT_TRUE(ui.robot.Click(d.b_imprimir).Ok());
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(n->b_receituario).Ok());
    // Both prescriptions travel in a single send. The job itself is read from the screen's report
    // component, which still holds it after the dialog has closed.
    ASSERT_EQ(enviados.size(), 1u);
    const TRDTrabalho& job = n->RDReceituario->Trabalho();
    // This has to be an ASSERT, since the checks below index pages 1 and 2.
    ASSERT_EQ(job.Paginas.size(), 2u);
    const TRDPagina& p = job.Paginas.at(0);
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 166);
    EXPECT_EQ(p.Padrao, S12cpp);
    // Page 1: note 600, its prescription 41 under ART 5001.
    EXPECT_EQ(Em(job, 1, 5, 49), QStringLiteral("      41"));
    // Numbers are padded on the left to a fixed width, here 12 characters, and the blanks belong
    // to the text. The column given is where the padding starts, not the first digit.
    EXPECT_EQ(Em(job, 1, 5, 70), QStringLiteral("        5001"));
    EXPECT_EQ(Em(job, 1, 8, 5), QStringLiteral("Açougue Trinta e Dois Ltda"));
    EXPECT_EQ(Em(job, 1, 10, 60), QStringLiteral("Nota Fiscal Nr. 600"));
    EXPECT_EQ(Em(job, 1, 11, 5), QStringLiteral("Fazenda Boa Vista / Estrada do Capim, km 12 - Campo Verde"));
    EXPECT_EQ(Em(job, 1, 14, 5), QStringLiteral("Soja"));
    EXPECT_EQ(Em(job, 1, 14, 30), QStringLiteral("Buva"));
    EXPECT_EQ(Em(job, 1, 18, 5), QStringLiteral("Glifosato 480"));
    // The area is the quantity over the dose: 60 / 2.5 = 24 hectares. It prints with a decimal
    // comma and two places, while the dose beside it keeps a point and three.
    EXPECT_EQ(Em(job, 1, 18, 30), QStringLiteral("       24,00"));
    EXPECT_EQ(Em(job, 1, 18, 40), QStringLiteral("Hectare"));
    EXPECT_EQ(Em(job, 1, 18, 50), QStringLiteral("2.500 LT/HA"));
    EXPECT_EQ(Em(job, 1, 18, 78), QStringLiteral("  1"));
    // The note's 3 packs times 20 per pack give 60, printed in the material's unit LT and not in
    // the pack's unit GL.
    EXPECT_EQ(Em(job, 1, 21, 71), QStringLiteral("60,0000"));
    EXPECT_EQ(Em(job, 1, 21, 90), QStringLiteral("LT"));
    EXPECT_EQ(Em(job, 1, 21, 30), QStringLiteral("Terrestre"));
    EXPECT_EQ(Em(job, 1, 24, 30), QStringLiteral("Pré-plantio"));
    EXPECT_EQ(Em(job, 1, 52, 26), QStringLiteral("Ana Agrônoma"));
    EXPECT_EQ(Em(job, 1, 54, 12), QStringLiteral("Rua A, 10, Centro - Cuiabá/MT"));
    EXPECT_EQ(Em(job, 1, 56, 7), QStringLiteral("05/03/2026"));
    EXPECT_EQ(Em(job, 1, 56, 60), QStringLiteral("CREA 1234/D"));
    // 30 lines of handling: the first 11, lines 26 to 36, condensed.
    EXPECT_EQ(LinhasEmCinco(job, 26, 36).size(), 11);
    EXPECT_EQ(Em(job, 1, 36, 5), QStringLiteral("Manejo linha 11"));
    EXPECT_EQ(Em(job, 1, 37, 5), QStringLiteral("Usar equipamento de protecao"));
    // Checks the pitch of every text in the strip, whatever its column, so a piece placed
    // elsewhere on those lines is covered too.
    for (const TRDItem& i : p.Itens)
        if (i.Linha >= 26 && i.Linha <= 36) {
            EXPECT_EQ(i.Cpp, 17) << i.Linha;
        }
    // Page 2: a 200-character line as 125 and 75, accents removed.
    EXPECT_EQ(Em(job, 2, 37, 5), QStringLiteral("Acao imediata"));
    EXPECT_EQ(Em(job, 2, 38, 5), QString(125, u'x'));
    EXPECT_EQ(Em(job, 2, 39, 5), QString(75, u'x'));
    EXPECT_TRUE(job.Anomalias.empty());
    // Runs only when the variable names a directory. Nothing in it is asserted, so the result of
    // the test is the same with or without the images.
    if (const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        const TReportDocument doc = n->RDReceituario->Documento();
        RenderReportPage(doc.Page(1), 100).save(QDir(shots).filePath(QStringLiteral("receituario.png")));
        WriteReportPdf(doc, QDir(shots).filePath(QStringLiteral("receituario.pdf")));
    }
}
