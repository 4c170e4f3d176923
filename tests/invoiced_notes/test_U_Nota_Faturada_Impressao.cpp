// Numbering and printing of the selected notes, the NF-e generation hand-off,
// the value check and duplicatas: what the configured layout finds.
#include "forms/base/U_Preview.h"
#include "invoiced_notes/GeracaoNFe.h"
#include "invoiced_notes/U_Faturamento_Mensagem.h"
#include "invoiced_notes/U_Numero_Nota.h"
#include "platform/print/DisplayList.h"
#include "platform/print/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoiced_notes/NotaFaturadaFixture.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// A by-value record of one hand-off to the NF-e generator, so that a test can check the arguments
// after the click handler has returned and the generator object may already be gone.
struct ChamadaNFe {
    std::vector<int> notas;
    int quantidade = 0;
    QString tipo;
    double numeroInicial = 0;
    int funcao = 0;
    bool mostrado = false;
};
// Filled by GeradorDeTeste and emptied in SetUp. A test that prints more than once has to clear it
// between prints, or its size checks count the earlier hand-offs too.
std::vector<ChamadaNFe> chamadasNFe;

// Test double handed out by the factory in place of the real generator. It records its arguments
// and generates nothing, and it remembers whether Show came before the generation.
class GeradorDeTeste : public TGeradorNFe {
public:
    void Show() override { mostrado_ = true; }
    // Needs chamadasLayout to be empty on entry, because the check inside proves that generation
    // comes before the layout. A test that has already printed must clear that list before it
    // prints with NF-e on.
    void gerarNFe(const TNronf& notas, int quantidade, const QString& tipo, double numeroInicial, int funcao) override {
        ChamadaNFe c;
        // Copies the filled part of the array and stops at 200 entries, the same limit the handler
        // is tested for. With quantidade 2 the vector holds two keys, so tests can compare it with
        // a short literal list.
        c.notas.assign(notas.begin(), notas.begin() + std::min(quantidade, 200));
        c.quantidade = quantidade;
        c.tipo = tipo;
        c.numeroInicial = numeroInicial;
        c.funcao = funcao;
        // True only if the handler called Show on this same object before gerarNFe; with the calls
        // the other way round it stays false.
        c.mostrado = mostrado_;
        // The layout has not run yet.
        EXPECT_TRUE(chamadasLayout.empty());
        chamadasNFe.push_back(c);
    }

private:
    bool mostrado_ = false;
};

const QString kSeleciona = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
const QString kSemRotina = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");

// Adds the recording NF-e generator to the NotaFaturada fixture, with helpers for selecting notes
// and answering the number dialog. Expectations are registered before the click, since the boxes
// open and are answered while the click is still running.
class Impressao : public NotaFaturada {
protected:
    void SetUp() override {
        NotaFaturada::SetUp();
        chamadasNFe.clear();
        // The factory is global state, so the previous one is kept for TearDown. Each request
        // builds a new generator, which means the shown flag cannot carry over from an earlier
        // print.
        anterior_ = DefineFabricaGeradorNFe([](TComponent*) { return std::make_unique<GeradorDeTeste>(); });
    }
    void TearDown() override {
        // Put back before the base fixture is torn down; otherwise tests that run later would
        // still receive the recording generator.
        DefineFabricaGeradorNFe(anterior_);
        NotaFaturada::TearDown();
    }
    // Selects the notes, then puts the cursor on `cursor`.
    void Seleciona(std::initializer_list<int> chaves, int cursor) {
        // Adds to the current selection without clearing it. The order of `chaves` matters: the
        // key list and the NF-e array come out in the order of selection. The move to `cursor` has
        // to be last, because selecting a row also moves the cursor.
        for (int c : chaves) VaiPara(c, true);
        VaiPara(cursor);
    }
    // The number dialog answered with `numero` (empty: the edit cleared) and OK or Cancela.
    void EsperaNumero(double proposta, const QString& numero, bool ok = true, bool foto = false) {
        // The lambda runs later, when the click opens the dialog, so it captures the arguments by
        // value. A `numero` of "*" leaves the proposal untouched, an empty one clears the edit,
        // and other text is typed over it.
        ui.ExpectModal<TF_Numero_Nota>([this, proposta, numero, ok, foto](TF_Numero_Nota& f) {
            if (foto) SalvaImagem(f.Widget()->grab().toImage(), QStringLiteral("numero_nota.png"));
            EXPECT_EQ(f.CurrencyEdit1->Value(), proposta);
            EXPECT_EQ(f.Caption(), QStringLiteral("Formulário Inicial"));
            if (numero.isEmpty()) f.CurrencyEdit1->SetText(QString());   // the edit cleared
            else if (numero != QLatin1String("*")) ui.robot.TypeOver(f.CurrencyEdit1, numero);
            ui.robot.Click(ok ? f.B_OK : f.B_Cancela);
        });
    }
    TFabricaGeradorNFe anterior_;
};

} // namespace

TEST_F(Impressao, TheCursorMustBeOnASelectedRow) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    ui.ExpectMessage(mtInformation, kSeleciona);
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    // One note is selected but the cursor is on another, so having a selection is not enough. The
    // first click above covers the case with nothing selected.
    Seleciona({kNotaGerada}, kNotaImpressa);
    ui.ExpectMessage(mtInformation, kSeleciona);
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    EXPECT_TRUE(chamadasLayout.empty());
}

TEST_F(Impressao, WithoutFormControlTheLayoutFindsKeyZeroAndTheCursorRow) {
    // A leftover row under key 0. The key list expected below does not contain 99, so the handler
    // must remove old rows before it writes the new ones.
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, 99)"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    // A marker value. Without form control no number dialog opens, and 777 must reach the layout
    // unchanged.
    n->numero_nota_inicial = 777;
    Seleciona({kNotaImpressa, kNotaGerada, kNotaCancelada}, kNotaImpressa);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasLayout.size(), 1u);
    const ChamadaLayout& c = chamadasLayout[0];
    EXPECT_EQ(c.rotina, QStringLiteral("Grava_Nota"));
    // The routine receives the address of the global form pointer, not the form itself, so a
    // layout has to dereference it once more.
    EXPECT_EQ(c.endereco, &F_Nota_Faturada);
    // Here the keys are in ascending order although note 32012 was selected before 32011, unlike
    // clausula_in, which keeps the order of selection.
    EXPECT_EQ(c.chave0, (QStringList{"32011", "32012"}));   // the cancelled note is left out
    EXPECT_EQ(c.clausula_in, QString());
    EXPECT_EQ(c.nota_corrente, kNotaImpressa);
    EXPECT_EQ(c.numero_nota_inicial, 777);   // the layout takes the number itself
    EXPECT_EQ(c.controla_formulario, 0);
    // The list is refreshed on the same note.
    EXPECT_EQ(n->Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsInteger(), kNotaImpressa);
}

TEST_F(Impressao, OtherCompaniesGetTheKeyListAndOnlyCancelledNotesStillCallTheLayout) {
    TF_Nota_Faturada* n = Abre(kRomaneioOutr, kOutr);
    Seleciona({kNotaOutr2, kNotaOutr1}, kNotaOutr1);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasLayout.size(), 1u);
    // The list follows the selection, 32022 first, not the key order. This company gets its keys
    // through the field and has nothing under key 0; for kFrig it is the reverse.
    EXPECT_EQ(chamadasLayout[0].clausula_in, QStringLiteral("32022,32021"));
    EXPECT_TRUE(chamadasLayout[0].chave0.isEmpty());
    n->Close();
    chamadasLayout.clear();
    n = Abre(kRomaneioFrig, kFrig);
    n->DBGrid1->SelectedRows()->Clear();
    Seleciona({kNotaCancelada, kNotaDenegada}, kNotaDenegada);
    // Accepts either outcome, a click that went through or a button that is disabled. The count
    // after the direct handler call settles it: a layout call made by this click would bring the
    // total to two.
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok() || !n->b_imprime_nota->Enabled());
    // The button is disabled on a denied note; the handler itself still calls the layout.
    n->b_imprime_notaClick(n);
    ASSERT_EQ(chamadasLayout.size(), 1u);
    EXPECT_TRUE(chamadasLayout[0].chave0.isEmpty());
    EXPECT_EQ(chamadasLayout[0].clausula_in, QString());
}

TEST_F(Impressao, NegativeFormControlPrintsNothing) {
    Config(QStringLiteral("controla_formulario"), QStringLiteral("-1"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    // The click ends normally, with no message and no abort, so a negative setting is a silent way
    // out and not a refusal.
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    EXPECT_TRUE(chamadasLayout.empty());
    EXPECT_TRUE(chamadasNFe.empty());
}

// Three sources for the proposed number, each tried with a freshly opened form. chamadasLayout is
// cleared between the parts so that each size check counts a single print.
TEST_F(Impressao, TheProposalPerNFeModeAndLineOfBusiness) {
    Config(QStringLiteral("controla_formulario"), QStringLiteral("1"));
    // No NF-e, not meat packing: the company's sequence + 1.
    TF_Nota_Faturada* n = Abre(kRomaneioOutr, kOutr);
    Seleciona({kNotaOutr1}, kNotaOutr1);
    // The company's sequence stands at 701, hence 702. The "*" accepts the proposal as it is, so
    // no confirmation box is expected.
    EsperaNumero(702, QStringLiteral("*"));
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasLayout.size(), 1u);
    EXPECT_EQ(chamadasLayout[0].numero_nota_inicial, 702);
    EXPECT_EQ(chamadasLayout[0].controla_formulario, 1);
    n->Close();
    // Meat packing: the highest note of the category's series and species + 1.
    chamadasLayout.clear();
    n = Abre(kRomaneioFrig, kFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    // The highest matching note is 905, which gives 906. The last argument also saves a picture of
    // the dialog.
    EsperaNumero(906, QStringLiteral("*"), true, true);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasLayout.size(), 1u);
    EXPECT_EQ(chamadasLayout[0].numero_nota_inicial, 906);
    n->Close();
    // NF-e in production: the database's next NF-e number, no layout.
    chamadasLayout.clear();
    ParametroVen(kFrig, QStringLiteral("utiliza_nfe"), QStringLiteral("1"));
    ParametroVen(kFrig, QStringLiteral("identificacao_ambiente_nfe"), QStringLiteral("1"));
    // Without a counter row the numbering starts afresh, so the proposal below is 1 and the row
    // has to be created by the print itself.
    Run(QStringLiteral("delete from kaldo_mat.contador_numero_nfe where codigo_empresa = 32001"));
    n = Abre(kRomaneioFrig, kFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    // A different number is taken as typed: no confirmation, no duplicate check.
    EsperaNumero(1, QStringLiteral("901"));
    // 901 already belongs to a note of this company, as NumberRefusals shows, so a duplicate check
    // would stop this click.
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    EXPECT_TRUE(chamadasLayout.empty());
    ASSERT_EQ(chamadasNFe.size(), 1u);
    EXPECT_EQ(chamadasNFe[0].numeroInicial, 901);
    // Asking for the proposal moved the counter to 1. Typing 901 did not change it, so the counter
    // follows the numbers handed out and not the number used.
    EXPECT_EQ(Um(QStringLiteral("select ultimo_numero from kaldo_mat.contador_numero_nfe where codigo_empresa = 32001"
                                " and tipo = 'NS'")),
              QStringLiteral("1"));
}

// The refusals abort the click and leave the selection in place, so the next attempt needs no new
// Seleciona. Cancelling the dialog is different: the click ends normally and the list is
// refreshed, which drops the selection.
TEST_F(Impressao, NumberRefusals) {
    Config(QStringLiteral("controla_formulario"), QStringLiteral("1"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    // The edit cleared reads as 0.
    EsperaNumero(906, QString());
    ui.ExpectMessage(mtInformation, QStringLiteral("A última Nota de Saída impressa foi a 906\rConfirma a Impressão da "
                                                   "Nota de número: 0?"))
        .WithButtons(mbYesNo)
        .Answer(mrNo);
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    // Another number, not confirmed.
    EsperaNumero(906, QStringLiteral("910"));
    ui.ExpectMessage(mtInformation, QStringLiteral("A última Nota de Saída impressa foi a 906\rConfirma a Impressão da "
                                                   "Nota de número: 910?"))
        .WithButtons(mbYesNo)
        .Answer(mrNo);
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    // Confirmed, but a note already has it.
    EsperaNumero(906, QStringLiteral("901"));
    ui.ExpectMessage(mtInformation, QStringLiteral("A última Nota de Saída impressa foi a 906\rConfirma a Impressão da "
                                                   "Nota de número: 901?"))
        .Answer(mrYes);
    // The duplicate check comes after the confirmation, so both boxes must be expected, in this
    // order.
    ui.ExpectMessage(mtError, QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"));
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    // The dialog cancelled: nothing printed, the list refreshed.
    EsperaNumero(906, QStringLiteral("*"), false);
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    EXPECT_TRUE(chamadasLayout.empty());
    // Confirmed and free (the refresh cleared the selection).
    Seleciona({kNotaGerada}, kNotaGerada);
    EsperaNumero(906, QStringLiteral("920"));
    ui.ExpectMessage(mtInformation, QStringLiteral("A última Nota de Saída impressa foi a 906\rConfirma a Impressão da "
                                                   "Nota de número: 920?"))
        .Answer(mrYes);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasLayout.size(), 1u);
    EXPECT_EQ(chamadasLayout[0].numero_nota_inicial, 920);
    // The global dialog pointer is null again after the prints, both confirmed and cancelled, so
    // nothing stays open between clicks.
    EXPECT_EQ(F_Numero_Nota, nullptr);
}

TEST_F(Impressao, ValueDivergenceBoxes) {
    // Inserts a title and links it to note 32011 and order 32011. The value is passed as text and
    // goes straight into the SQL, so the cents never pass through a floating-point number.
    auto titulo = [this](int chave, const char* valor) {
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                           " id_especie_cobranca) values (%1, '900-%1', %2, 32001)").arg(chave).arg(QLatin1String(valor)));
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida, sequencial_pedido) values (%1, 32011, 32011)").arg(chave));
    };
    // The titles are summed before they are compared: 600.25 + 400.24 = 1000.49 against an order
    // of 1000.50. One cent is the smallest difference that must raise the box.
    titulo(32001, "600.25");
    titulo(32002, "400.24");
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    ui.ExpectModal<TF_Faturamento_Mensagem>([this](TF_Faturamento_Mensagem& m) {
        EXPECT_EQ(m.Label1->Caption(), QStringLiteral("O Valor do Pedido 32011 (R$ 1.000,50) não confere "));
        EXPECT_EQ(m.Label2->Caption(), QStringLiteral("com o valor do Título (R$ 1.000,49)! Deseja continuar?"));
        EXPECT_TRUE(m.BitBtn3->Visible());
        EXPECT_EQ(m.BitBtn2->Caption(), QStringLiteral("&Não"));
        EXPECT_EQ(m.BitBtn2->Left(), 320);
        EXPECT_EQ(m.BitBtn2->Font()->Color(), clRed);
        SalvaImagem(m.Widget()->grab().toImage(), QStringLiteral("divergencia_pergunta.png"));
        ui.robot.Click(m.BitBtn2);
    });
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    EXPECT_TRUE(chamadasLayout.empty());
    EXPECT_EQ(F_Faturamento_Mensagem, nullptr);
    // Confirmed: the print goes on.
    ui.ExpectModal<TF_Faturamento_Mensagem>([this](TF_Faturamento_Mensagem& m) { ui.robot.Click(m.BitBtn3); });
    // No new selection is needed, because the abort after the "no" answer left it as it was.
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    EXPECT_EQ(chamadasLayout.size(), 1u);
    // The company locks divergent invoicing: the box only informs.
    ParametroVen(kFrig, QStringLiteral("travar_fat_valor_divergente"), QStringLiteral("1"));
    n->Close();
    n = Abre(kRomaneioFrig, kFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    // With the lock on, the box has no button to continue and the remaining one changes its
    // caption, position and colour. Enter closes it and the click still aborts, so there is no way
    // past the difference.
    ui.ExpectModal<TF_Faturamento_Mensagem>([this](TF_Faturamento_Mensagem& m) {
        EXPECT_EQ(m.Label2->Caption(), QStringLiteral("com o valor do Título (R$ 1.000,49)!"));
        EXPECT_FALSE(m.BitBtn3->Visible());
        EXPECT_EQ(m.BitBtn2->Caption(), QStringLiteral("&Sair"));
        EXPECT_EQ(m.BitBtn2->Left(), 240);
        EXPECT_EQ(m.BitBtn2->Font()->Color(), clBlack);
        SalvaImagem(m.Widget()->grab().toImage(), QStringLiteral("divergencia_travada.png"));
        ui.robot.PressKey(&m, VK_RETURN);
    });
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    // Equal to the cent: no box.
    chamadasLayout.clear();
    // 600.25 + 400.25 = 1000.50, exactly the order's value, so the print goes on even with the
    // lock still set.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 400.25 where sequencial_titulo_receber = 32002"));
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    EXPECT_EQ(chamadasLayout.size(), 1u);
    // A bonus order ("B") is not checked.
    chamadasLayout.clear();
    // The titles now add up to 601.25 against 1000.50. If the bonus order were checked, the locked
    // box would appear and stop the print.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 1 where sequencial_titulo_receber = 32002"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_categoria_pedido = 32003 where sequencial_nota_saida = 32011"));
    // The category was changed directly in the database, so the list is loaded again to pick it
    // up, and the note is selected afterwards.
    n->Ativa_Query(kRomaneioFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    EXPECT_EQ(chamadasLayout.size(), 1u);
}

TEST_F(Impressao, ANameDifferingInCaseIsNotFound) {
    // Differs from the configured routine name only in its capitals. The text carries its own
    // single quotes, unlike the numbers and the null passed to Config elsewhere.
    Config(QStringLiteral("imprime_nota_saida"), QStringLiteral("'EX_TESTE_NOTA'"));
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    Seleciona({kNotaGerada}, kNotaGerada);
    ui.ExpectMessage(mtError, kSemRotina);
    // A missing routine is reported, but the click does not abort: the handler goes on to refresh
    // the list, which is why the note is selected again below.
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    EXPECT_TRUE(chamadasLayout.empty());
    // The library's own table: the demo's configured export is not built yet.
    n->Exportacoes = nullptr;
    Config(QStringLiteral("imprime_nota_saida"), QStringLiteral("'ex_imprime_nota_zaferu'"));
    Seleciona({kNotaGerada}, kNotaGerada);   // the refresh cleared the selection
    ui.ExpectMessage(mtError, kSemRotina);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
}

// Covers both NF-e environments: with 2 the notes are generated and then printed by the layout,
// with 1 they are only generated. The second part also mixes in a note that must not go to the
// generator.
TEST_F(Impressao, HomologationGeneratesAndPrintsProductionOnlyGenerates) {
    Config(QStringLiteral("controla_formulario"), QStringLiteral("1"));
    ParametroVen(kOutr, QStringLiteral("utiliza_nfe"), QStringLiteral("1"));
    ParametroVen(kOutr, QStringLiteral("identificacao_ambiente_nfe"), QStringLiteral("2"));
    TF_Nota_Faturada* n = Abre(kRomaneioOutr, kOutr);
    Seleciona({kNotaOutr2, kNotaOutr1}, kNotaOutr2);
    EsperaNumero(702, QStringLiteral("*"));
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasNFe.size(), 1u);
    // The generator gets the notes in the order of selection, with the count matching the filled
    // part of the array.
    EXPECT_EQ(chamadasNFe[0].notas, (std::vector<int>{kNotaOutr2, kNotaOutr1}));
    EXPECT_EQ(chamadasNFe[0].quantidade, 2);
    EXPECT_EQ(chamadasNFe[0].tipo, QStringLiteral("F"));
    EXPECT_EQ(chamadasNFe[0].numeroInicial, 702);
    EXPECT_EQ(chamadasNFe[0].funcao, 1);
    EXPECT_TRUE(chamadasNFe[0].mostrado);
    ASSERT_EQ(chamadasLayout.size(), 1u);
    EXPECT_EQ(chamadasLayout[0].clausula_in, QStringLiteral("32022,32021"));
    n->Close();
    // Production without form control: -1 as first number; a fiscal-less note
    // gets the document (its key under key 0, also for this company), no layout.
    chamadasNFe.clear();
    chamadasLayout.clear();
    Config(QStringLiteral("controla_formulario"), QStringLiteral("0"));
    ParametroVen(kOutr, QStringLiteral("identificacao_ambiente_nfe"), QStringLiteral("1"));
    // Moves note 32022 to a category without a fiscal document, so the two selected notes must
    // take different paths in one click.
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_categoria_pedido = 32002 where sequencial_nota_saida = 32022"));
    n = Abre(kRomaneioOutr, kOutr);
    Seleciona({kNotaOutr2, kNotaOutr1}, kNotaOutr1);
    // The preview is modal and the click does not return until it is closed, so the document is
    // examined in here and B_Sair is pressed last.
    ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
        const TReportDocument& doc = n->ppReport_Doc->Prepare();
        ASSERT_EQ(doc.PageCount(), 1);
        EXPECT_TRUE(doc.Page(1).HasText(QStringLiteral("00000701")));
        EXPECT_TRUE(ui.robot.Click(pv.B_Sair).Ok());
    });
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasNFe.size(), 1u);
    // The selection was split: 32021 went to the generator, while 32022 is left out here and found
    // under key 0 below.
    EXPECT_EQ(chamadasNFe[0].notas, (std::vector<int>{kNotaOutr1}));
    EXPECT_EQ(chamadasNFe[0].numeroInicial, -1);
    EXPECT_TRUE(chamadasLayout.empty());
    EXPECT_EQ(Coluna(QStringLiteral("select numero from kaldo.clausula_in where chave = 0")), QStringList{"32022"});
}

TEST_F(Impressao, MoreThanTwoHundredNotesForTheNFeAreRefusedBeforeAnythingIsWritten) {
    Run(QStringLiteral("insert into kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao) values (32006, 32002, 'F')"));
    // generate_series gives 201 notes, keys 32101 to 32301 and numbers 1001 to 1201, one more than
    // the limit.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_romaneio,"
                       " codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao, valor_total)"
                       " select 32100 + g, 1000 + g, 32006, 32002, 32001, 32001, 'R', 'G', 1 from generate_series(1, 201) g"));
    // A marker row. It must still be there after the refusal, which shows that the count is
    // checked before the key table is touched.
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, 99)"));
    ParametroVen(kOutr, QStringLiteral("utiliza_nfe"), QStringLiteral("1"));
    ParametroVen(kOutr, QStringLiteral("identificacao_ambiente_nfe"), QStringLiteral("2"));
    TF_Nota_Faturada* n = Abre(32006, kOutr);
    ASSERT_TRUE(ui.robot.Click(n->b_Selecionar).Ok());
    ASSERT_EQ(n->DBGrid1->SelectedRows()->Count(), 201);
    ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: Selecione no máximo 200 notas para gerar a NF-e !"));
    EXPECT_TRUE(ui.robot.Click(n->b_imprime_nota).Aborted());
    EXPECT_TRUE(chamadasNFe.empty());
    EXPECT_TRUE(chamadasLayout.empty());
    EXPECT_EQ(Coluna(QStringLiteral("select numero from kaldo.clausula_in where chave = 0")), QStringList{"99"});
    // Two hundred fit.
    n->Q_Nota_Fiscal->Last();
    // Deselecting the last row brings 201 down to exactly 200, the highest count accepted.
    n->DBGrid1->SelectedRows()->SetCurrentRowSelected(false);
    // The cursor is now on the row just deselected, and printing from there would be refused, so
    // it goes back to a selected one.
    n->Q_Nota_Fiscal->First();
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(chamadasNFe.size(), 1u);
    EXPECT_EQ(chamadasNFe[0].quantidade, 200);
    EXPECT_EQ(chamadasLayout.size(), 1u);
}

// ------------------------------------------------------------------ duplicatas

TEST_F(Impressao, DuplicatasHandTheSelectionUnderKeysOneAndZero) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    // Set to true on purpose: the layout must see false, so the handler has to reset the flag
    // before calling it.
    n->VerificouCondEspeciais = true;
    // A cancelled note goes too; the cursor may be on an unselected row.
    Seleciona({kNotaCancelada, kNotaGerada}, kNotaImpressa);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_duplicata).Ok());
    ASSERT_EQ(chamadasLayout.size(), 1u);
    const ChamadaLayout& c = chamadasLayout[0];
    EXPECT_EQ(c.rotina, QStringLiteral("Grava_Duplicata"));
    EXPECT_EQ(c.chave1, (QStringList{"32011", "32013"}));
    // For this company the same keys are written under both 1 and 0. The other company, below,
    // gets key 1 and the text list, with nothing under key 0.
    EXPECT_EQ(c.chave0, (QStringList{"32011", "32013"}));
    EXPECT_EQ(c.clausula_in, QString());
    EXPECT_FALSE(c.verificou);
    EXPECT_EQ(c.nota_corrente, kNotaGerada);   // the last selected row
    n->Close();
    chamadasLayout.clear();
    n = Abre(kRomaneioOutr, kOutr);
    Seleciona({kNotaOutr1, kNotaOutr2}, kNotaOutr2);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_duplicata).Ok());
    ASSERT_EQ(chamadasLayout.size(), 1u);
    EXPECT_EQ(chamadasLayout[0].chave1, (QStringList{"32021", "32022"}));
    EXPECT_TRUE(chamadasLayout[0].chave0.isEmpty());
    EXPECT_EQ(chamadasLayout[0].clausula_in, QStringLiteral("32021,32022"));
    // No routine configured.
    Config(QStringLiteral("imprime_duplicata"), QStringLiteral("null"));
    ui.ExpectMessage(mtError, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_duplicata).Ok());
    // Still the one call from the print before, since the list was not cleared: without a routine
    // nothing is added, and the click ends normally after the message.
    EXPECT_EQ(chamadasLayout.size(), 1u);
}
