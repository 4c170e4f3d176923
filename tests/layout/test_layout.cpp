// The layout check: every form of the library, created and shown as a user
// first sees it on the demo rows, has no text cut by its control, no control
// lying on a sibling it is not meant to lie on, nothing on a group box's frame
// or past its parent's edge, and no grid column caption wider than its column.
// What the screen's own geometry makes so is listed below with the reason.
#include "tests/layout/LayoutCheck.h"

#include "edoc/U_EdocImpressaoBoleto.h"
#include "edoc/U_Rel_DivergenciaHomologacao.h"
#include "edoc/U_eDoc.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocObservacao.h"
#include "edoc/dialogs/U_eDocImpressaoDocumentos.h"
#include "edoc/dialogs/U_ImprimeDocumento.h"
#include "edoc/dialogs/U_LayoutNotaFiscal.h"
#include "edoc/nfe/U_eDocContingenciaEPEC.h"
#include "forms/base/C_Consult_Form.h"
#include "forms/base/C_Consult_Form5.h"
#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid2.h"
#include "forms/base/C_EntryGrid5.h"
#include "forms/base/C_Filter.h"
#include "forms/base/C_Filter5.h"
#include "forms/base/C_FiltroGlobal.h"
#include "forms/base/C_FiltroGlobal2.h"
#include "forms/base/C_Form.h"
#include "forms/base/C_Form5.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "forms/base/C_Print_Form.h"
#include "forms/base/C_Print_Form5.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "forms/base/U_Preview.h"
#include "integrations/U_HistoricoTransacaoPagamento.h"
#include "integrations/U_Notify.h"
#include "invoiced_notes/U_Faturamento_Mensagem.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_Item.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Nota_Faturada_Detalhe_Impressao.h"
#include "invoiced_notes/U_Numero_Nota.h"
#include "invoiced_notes/U_Nota_Fiscal_Cancela.h"
#include "invoiced_notes/U_Nota_Faturada_Volumes.h"
#include "invoiced_notes/U_AtualizaObservacaoNota.h"
#include "invoiced_notes/nfe_text/U_NFe.h"
#include "invoiced_notes/nfe_text/U_NFe_Msg.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "invoicing/load_list_building/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "invoicing/distribution/U_DistribuicaoMarchant.h"
#include "invoicing/distribution/U_DistribuicaoMarchantPeso.h"
#include "invoicing/screen/U_DocumentosInconsistentes.h"
#include "invoicing/expedition/U_ExpedicaoLogin.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/screen/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/load_list/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/screen/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/screen/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/screen/U_Faturamento_Detalhe.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/freight/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "invoicing/screen/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/distribution/U_Gera_Nota_Saida.h"
#include "invoicing/screen/U_MensagemNossoNumero.h"
#include "invoicing/weighing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "integrations/U_CEP.h"
#include "integrations/U_SEFAZ.h"
#include "freight/U_MultiCTe.h"
#include "incoming/invoices/detail/U_Consulta_Divergencia_Baixar.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Dados_XML_Novo.h"
#include "incoming/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "freight/U_MultiCTeMotivoCancelamento.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "invoicing/weighing/U_VerificaPeso.h"
#include "library/U_Erro.h"
#include "library/U_ProcessarContabilizacaoInconsistencia.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/U_Frete_CTRC_Nota.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "freight/U_GerarFrete.h"
#include "freight/U_ManifestoCarga.h"
#include "freight/U_Nota_Faturada_CTRC.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "orders/detail/U_MotivoSintegra.h"
#include "orders/credit/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "orders/price_release/U_LiberacaoPrecoDetalhe.h"
#include "orders/price_release/U_LiberacaoPrecoProduto.h"
#include "payables/banks/U_Banco.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/returns/U_MotivoDevolucao.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <QMap>

#include <functional>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Read as UTF-8 because captions here carry accents, such as "Razão". A Latin-1 reading would turn
// each accented letter into two and change the measured width.
QString Q(const char* s) { return QString::fromUtf8(s); }

// What the screens' own geometry makes so: a finding's key and the reason.
const struct {
    // Has to equal the text of LayoutFinding::Key() character for character. For a header finding
    // the last part is the column's caption, so a new caption calls for a new key here. One key
    // excuses all findings that share it.
    const char* key;
    // Printed after "because" in the list of kept findings. It plays no part in the matching.
    const char* reason;
} kJustified[] = {
    {"TF_Nota_Faturada DBGrid1 header Categoria",
     "the invoiced-notes grid keeps the column widths its screen is given (Categoria 52); with the "
     "stand-in font the caption needs one pixel more"},
    {"TF_Titulo_Pagar DBGrid1 header Empresa",
     "the payable titles grid keeps the column widths its screen is given (Empresa 46); the centred caption "
     "needs three pixels more with the stand-in font"},
    {"TF_Titulo_Pagar DBGrid1 header PagFor",
     "the payable titles grid keeps the PagFor column at 40 pixels (set back after every click); its caption "
     "needs one pixel more with the stand-in font"},
};

// The UI of the check: a form opens as its showing leaves it, so what it asks
// on the way is declined (No, Cancel) and noted, never failed.
class LenientUi : public vcl::test::ScriptedUi {
public:
    // Collects what was declined since the last clear. Examine moves these lines to the fixture's
    // own list under the form's label.
    QStringList notes;
    // A scripted expectation goes first: while one is pending the base class answers, so
    // ExpectModal still works with this UI. Only with an empty script is the question declined
    // here.
    int MessageDlg(const MessageRequest& r) override {
        if (!Pending().isEmpty()) return ScriptedUi::MessageDlg(r);
        notes << Q("message \"") + r.text + u'"';
        // No is preferred to Cancel, and mrOk is the last resort. A Yes/No/Cancel question returns
        // mrNo, an OK/Cancel one mrCancel, and a plain notice mrOk.
        return r.buttons.Contains(mbNo) ? mrNo : r.buttons.Contains(mbCancel) ? mrCancel : mrOk;
    }
    int MessageBox(const MessageBoxRequest& r) override {
        if (!Pending().isEmpty()) return ScriptedUi::MessageBox(r);
        notes << Q("message box \"") + r.text + u'"';
        const int b = r.Buttons();
        // The same order of preference in the constants of a message box: MB_YESNOCANCEL gives
        // IDNO although Cancel is on offer, and MB_OKCANCEL gives IDCANCEL.
        return b == MB_YESNO || b == MB_YESNOCANCEL ? IDNO : b == MB_OK ? IDOK : IDCANCEL;
    }
    // False is the answer of a cancelled prompt. The request is left as it came, so no text is
    // handed back.
    bool InputQuery(InputRequest& r) override {
        if (!Pending().isEmpty()) return ScriptedUi::InputQuery(r);
        notes << Q("input \"") + r.prompt + u'"';
        return false;
    }
    // Without a scripted expectation the dialog never runs: its caller gets mrCancel at once. A
    // form opened this way is only noted, not checked, so it needs its own Opens, Created or Check
    // call.
    int RunModal(TForm& form) override {
        if (!Pending().isEmpty()) return ScriptedUi::RunModal(form);
        notes << Q("modal ") + QString::fromLatin1(form.ClassName());
        return mrCancel;
    }
};

// The size a maximised form takes on the workstation the check assumes.
constexpr int kDesktopWidth = 1280, kDesktopHeight = 984;

// Gathers findings over many forms and judges none of them itself. Check is the one place that
// measures; Opens and Created reach it through Examine, while forms made by someone else are
// passed to it directly. The test compares the whole collection with kJustified at the end, so
// that one run reports every fault.
class LayoutCheck : public Faturamento {
protected:
    void SetUp() override {
        Faturamento::SetUp();
        Abre();
        PesquisaTudo();
    }

    // Ticks only `romaneio` in the list, as the user does before "F&echamento".
    void Marca(int romaneio) {
        // Sets the flag on one row and clears no other, so the caller starts from a freshly
        // searched list. The ASSERT leaves only this method when the row is not found; the calling
        // test goes on.
        TQuery* q = f->Q_Romaneio;
        ASSERT_TRUE(q->Locate(Q("SEQUENCIAL_ROMANEIO"), romaneio)) << romaneio;
        // The dataset has to be in edit state before a field is assigned, and the tick is written
        // to the row only by Post.
        q->Edit();
        q->FieldByName(Q("SELECAO_EDOC"))->SetAsInteger(1);
        q->Post();
    }

    // Checks `form` and keeps its findings under `label`.
    void Check(const QString& label, TForm& form) {
        // Fixed bounds keep the findings of a maximised form independent of the machine's screen.
        // Examine does the same before showing; it is repeated here for forms that come straight
        // to Check and for those whose state changed while showing.
        if (form.WindowState() == wsMaximized) form.SetBounds(0, 0, kDesktopWidth, kDesktopHeight);
        // One entry for each call, so a label checked twice counts twice in the printed total.
        checked << label;
        // The findings are moved into the map and hold only strings, so they outlive the form. A
        // form without findings gets no map entry, because the map is touched only inside the
        // loop.
        for (LayoutFinding& x : CheckLayout(form)) findings[label].push_back(std::move(x));
    }

    // Creates, shows, checks and frees a form.
    template <class F, class... A>
    void Opens(A... args) {
        // For forms whose showing prepares what the user sees: Show runs before the measuring, and
        // what it asks is declined.
        Examine<F>(true, args...);
    }
    // A form that only its caller shows, on the caller's datasets: checked as
    // its creation leaves it.
    template <class F, class... A>
    void Created(A... args) {
        // Show is skipped, so nothing that showing would trigger runs on datasets that the caller
        // would have filled.
        Examine<F>(false, args...);
    }
    // Creates the form, sizes it, shows it if asked, takes over the notes, measures and frees. The
    // form is gone on return, so forms passed in `args` have to outlive the call, not the other
    // way round.
    template <class F, class... A>
    void Examine(bool show, A... args) {
        // Creation stands outside the try block: an exception here ends the test, while one raised
        // in showing is only noted.
        F* form = CreateForm<F>(Application, args...);
        const QString label = QString::fromLatin1(F::StaticClassName());
        // Sized before Show, so that code running on show already works with the final width and
        // height.
        if (form->WindowState() == wsMaximized) form->SetBounds(0, 0, kDesktopWidth, kDesktopHeight);
        try {
            // A form that fails half-way through showing is still measured, in the state it
            // reached. The error text goes to the notes and is printed at the end.
            if (show) form->Show();
        } catch (const std::exception& e) {
            lenient->notes << Q("showing raised: ") + QString::fromUtf8(e.what());
        }
        // Questions asked during creation are in this list too, since it was last emptied after
        // the previous form.
        for (const QString& n : lenient->notes) notes << label + Q(": ") + n;
        // Without this the next form would be credited with the questions of this one.
        lenient->notes.clear();
        Check(label, *form);
        form->Free();
    }

    // Null until the test creates it, which has to happen before the first Opens or Created, as
    // Examine uses it unconditionally.
    std::unique_ptr<LenientUi> lenient;
    // `checked` serves only the printed count. `notes` holds the declined questions, each with its
    // form's label, and is printed without failing the test.
    QStringList checked, notes;
    // Keyed by label, not by form class: the load-list detail is checked under two labels, one for
    // each mode. The map is sorted, so faults are listed in label order whatever the order of the
    // checks.
    QMap<QString, std::vector<LayoutFinding>> findings;
};

} // namespace

// ------------------------------------------------------------- the checker

// A form of each fault next to its sound counterpart: only the faults are found.
TEST(LayoutChecker, FindsCutTextsOverlapsFramesEdgesAndCutHeaders) {
    vcl::test::TestUi ui;
    auto* form = CreateForm<TForm>(Application);
    // The expected keys below start with "TForm" and not with this name, since a finding names the
    // form by its class.
    form->SetName(Q("F_Amostra"));
    // The client size of 600 by 400 is the edge against which b_fora is measured further down.
    form->SetClientWidth(600);
    form->SetClientHeight(400);

    // The same caption stands in a box 40 wide and in one 160 wide. Only the narrow one may be
    // reported, so the pair pins the measuring from both sides.
    auto* curta = Make<TCheckBox>(form, form, Q("cbCurta"), {8, 8, 40, 17});
    curta->SetCaption(Q("Seleciona Todos"));
    auto* longa = Make<TCheckBox>(form, form, Q("cbLonga"), {8, 30, 160, 17});
    longa->SetCaption(Q("Seleciona Todos"));
    auto* rotulo = Make<TLabel>(form, form, Q("lblCortado"), {8, 52, 30, 13});
    // With automatic sizing the label could grow to its caption and nothing would be cut;
    // switching it off holds the width at 30.
    rotulo->SetAutoSize(false);
    rotulo->SetCaption(Q("Em Processamento"));
    auto* botao = Make<TButton>(form, form, Q("b_ok"), {200, 8, 75, 25});
    botao->SetCaption(Q("&OK"));
    // b_ok spans 200 to 275 across and 8 to 33 down. This button starts at 240, 20, so they share
    // 35 by 13 pixels. The pair is expected once, under the later control with the earlier one as
    // the other.
    auto* sobre = Make<TButton>(form, form, Q("b_sobre"), {240, 20, 75, 25});   // lies on b_ok
    sobre->SetCaption(Q("Agrupar"));
    // Alternatives in one place, and a bevel under a label: meant so.
    Make<TEdit>(form, form, Q("edtA"), {200, 60, 80, 21});
    // Exactly the bounds of edtA. The expected list names neither edit, so full coincidence must
    // not count as an overlap, unlike the partial one of the buttons above.
    Make<TEdit>(form, form, Q("edtB"), {200, 60, 80, 21});
    Make<TBevel>(form, form, Q("Bevel1"), {190, 90, 120, 40});
    // Lies wholly inside the bevel, which spans 190 to 310 across and 90 to 130 down, and must
    // yield no finding.
    Make<TLabel>(form, form, Q("lblSobreBevel"), {200, 100, 60, 13})->SetCaption(Q("Peso"));
    auto* combo = Make<TComboBox>(form, form, Q("cbModalidade"), {8, 80, 90, 21});
    combo->Items()->Add(Q("1 - Por conta do Remetente"));
    // The combo shows the text of its selected item, and that is what has to fit the 90 pixels.
    // Without a selection there would be no text to find cut.
    combo->SetItemIndex(0);
    auto* grupo = Make<TGroupBox>(form, form, Q("GroupBox1"), {8, 120, 170, 80});
    grupo->SetCaption(Q("Tipo"));
    // The form owns the radio button but the group box is its parent, and the path follows the
    // parent: "GroupBox1.rbNaBorda". Top 0 puts it on the frame and caption line, while rbDentro
    // at top 30 is the sound counterpart.
    Make<TRadioButton>(form, grupo, Q("rbNaBorda"), {8, 0, 100, 17})->SetCaption(Q("Cliente"));
    Make<TRadioButton>(form, grupo, Q("rbDentro"), {8, 30, 100, 17})->SetCaption(Q("Pedido"));
    // Passes both edges: 560 + 75 = 635 against 600, and 380 + 25 = 405 against 400. One "outside"
    // finding is expected for the two.
    Make<TButton>(form, form, Q("b_fora"), {560, 380, 75, 25})->SetCaption(Q("Sair"));
    // A radio group lays its items out inside its frame, below its caption.
    auto* radios = Make<TRadioGroup>(form, form, Q("rdgIdentifica"), {8, 210, 186, 38});
    radios->SetCaption(Q("Identificar clientes por"));
    radios->Items()->Add(Q("Fantasia"));
    radios->Items()->Add(Q("Razão"));
    // Two columns put both items side by side in one row. In a single column they would need two
    // rows within a height of 38, caption included.
    radios->SetColumns(2);
    // A picture filling a panel is the background of what lies on it.
    auto* fundo = Make<TPanel>(form, form, Q("pnlFundo"), {8, 260, 180, 60});
    // No bounds are given because alClient stretches the picture over the whole panel. The button
    // made next therefore lies entirely on it, and neither may be reported.
    Make<TImage>(form, fundo, Q("Image1"))->SetAlign(alClient);
    Make<TButton>(form, fundo, Q("b_fundo"), {8, 8, 75, 25})->SetCaption(Q("OK"));
    // Ends at 590 across and 350 down, inside the form and above b_fora, so the grid adds no
    // finding beyond that of its column.
    auto* grade = Make<TcxGrid>(form, form, Q("cxGrid1"), {200, 150, 390, 200});
    auto* view = grade->CreateView<TcxGridTableView>(Q("cxGrid1TableView1"));
    auto* estreita = view->CreateColumn(Q("colEstreita"));
    // The expected key ends with this caption and not with the column's name colEstreita.
    estreita->SetCaption(Q("Despesas Adicionais"));
    estreita->SetWidth(60);
    auto* larga = view->CreateColumn(Q("colLarga"));
    larga->SetCaption(Q("Pedido"));
    larga->SetWidth(120);
    // Only controls that show are checked, so the form is shown before the measuring.
    form->Show();

    QStringList keys;
    for (const LayoutFinding& x : kaldo::test::CheckLayout(*form)) keys << x.Key();
    // Both lists are sorted, so the comparison does not depend on the order in which the checker
    // walks the controls.
    keys.sort();
    QStringList expected{Q("TForm GroupBox1.rbNaBorda frame"), Q("TForm b_fora outside"),
                         Q("TForm b_sobre overlap b_ok"),       Q("TForm cbCurta cut"),
                         Q("TForm cbModalidade cut"),           Q("TForm cxGrid1 header Despesas Adicionais"),
                         Q("TForm lblCortado cut")};
    expected.sort();
    // Compares the complete lists: a finding too many, such as one on a sound counterpart, fails
    // just as a missing one does. Joining with line breaks makes a failure show which key differs.
    EXPECT_EQ(keys.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    form->Free();
}

// ---------------------------------------------------------- every form

TEST_F(LayoutCheck, EveryFormOpensWithItsTextsFittingAndNothingLyingOnAnother) {
    // Created after SetUp, so opening the invoicing screen and its first search do not go through
    // this object.
    lenient = std::make_unique<LenientUi>();

    // The invoicing screen as the demo opens it, then the load-list detail on
    // 25001 in load-list mode and in freight mode, the other forms on top.
    Check(Q("TF_Faturamento"), *f);
    // Two passes over the same load list: "NULL" gives the label "load-list mode", "1" gives
    // "freight mode". The first character alone decides the label.
    for (const char* fechamentoFrete : {"NULL", "1"}) {
        // The order matters: the parameter is stored first, the list is searched again, and only
        // then is the row ticked, so the tick lands on the rows that the click will work with.
        Parametro(1, Q("fechamento_frete_faturamento"), Q(fechamentoFrete));
        PesquisaTudo();
        Marca(25001);
        const QString label = Q("TF_Faturamento_Detalhe_Romaneio (") +
                              Q(*fechamentoFrete == '1' ? "freight mode" : "load-list mode") + u')';
        // Tells whether the detail came up at all. If the click ended in a question instead, the
        // expectation below fails and prints what was asked.
        bool viu = false;
        // Has to be registered before the click, which runs the modal form before it returns.
        // While it is pending, other questions go to the script and are not declined. The lambda
        // captures by reference, and `label` and `viu` live until the click is over.
        lenient->ExpectModal<TF_Faturamento_Detalhe_Romaneio>([&](TF_Faturamento_Detalhe_Romaneio& d) {
            viu = true;
            // Check and not Examine, because the screen that opened this form also disposes of it.
            Check(label, d);
            // Sets the result that closes the modal form, so that the click can return.
            d.SetModalResult(mrCancel);
        });
        lenient->robot.Click(f->b_fechamento);
        EXPECT_TRUE(viu) << label.toStdString() << ": " << lenient->notes.join(u'\n').toStdString();
        // These notes serve only the message above. Left in place, they would be printed under the
        // label of the next form that Examine handles.
        lenient->notes.clear();
    }

    Opens<TF_Faturamento_Detalhe>();
    Opens<TF_Faturamento_Detalhe_Romaneio_Frete>();
    Opens<TF_Faturamento_Detalhe_Romaneio_Remessa>();
    Created<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>();
    Created<TF_Faturamento_Detalhe_RomaneioValePedagio>();
    // The cast makes the argument type deduce as TDataSource* instead of std::nullptr_t. The form
    // is created without a data source, which is also why it is not shown.
    Created<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(static_cast<TDataSource*>(nullptr));
    Created<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(static_cast<TDataSource*>(nullptr));
    Created<TF_Faturamento_Agrupar_Romaneios>(static_cast<TDataSource*>(nullptr));
    Opens<TF_Faturamento_Consulta_Pedidos>();
    Opens<TF_Faturamento_Impressao_Parametros>();
    Opens<TF_FaturamentoAntecipadoContainer>();
    Opens<TF_FaturamentoRemessaFormacaoLote>();
    Opens<TF_DocumentosInconsistentes>();
    Opens<TF_HistoricoTransacaoPagamento>();
    Opens<TF_ExpedicaoLogin>();
    Opens<TF_MensagemNossoNumero>();
    Opens<TF_PesagemJustificativaDivergenciaCarregamento>();
    Opens<TF_CEP>();
    Opens<TF_SEFAZ>();
    Opens<TF_FaturamentoConsultaClienteSefaz>();
    Opens<TF_ExpedicaoNovoConsultaClienteSefaz>();
    Opens<TF_IntegracaoMonitoramentoViagens>();
    Opens<TF_MultiCTe>();
    Opens<TF_MultiCTeMotivoCancelamento>();
    Opens<TF_VerificaPeso>();
    Opens<TF_Verifica_Senha>();
    Opens<TF_DigitacaoPedidoSelecionaRomaneio>();
    Opens<TF_AdicionaPedidoRomaneio>();
    Opens<TF_AdicionaPedidoRomaneioCarregamento>();
    Opens<TF_DigitacaoPedido>();
    Created<TF_DigitacaoPedidoDetalhe>();
    Opens<TF_DigitacaoPedidoDetalheProduto>();
    Opens<TF_DigitacaoPedidoDetalhesRedeLojas>();
    Created<TF_Solicita_Alteracao_Limite_Credito>();
    Created<TF_Solicita_Alteracao_Limite_Credito_Detalhe>();
    Created<TF_MotivoSintegra>();
    Created<TF_Gera_Nota_Saida>();
    {
        auto* nota = CreateForm<TF_Gera_Nota_Saida>(Application);
        // The dialog takes the open form as its argument. Opens has freed the dialog by the time
        // `nota` is freed on the next line.
        Opens<TF_Gera_Nota_Saida_Produto>(nota);
        nota->Free();
    }
    Created<TF_DistribuicaoMarchant>();
    {
        auto* tela = CreateForm<TF_DistribuicaoMarchant>(Application);
        Opens<TF_DistribuicaoMarchantDetalhe>(tela);
        tela->Free();
    }
    Created<TF_DistribuicaoMarchantPeso>();
    {
        auto* tela = CreateForm<TF_DistribuicaoMarchantPeso>(Application);
        Opens<TF_DistribuicaoMarchantDetalhePeso>(tela);
        tela->Free();
    }
    Opens<TF_Nota_Faturada>();
    Created<TF_Titulo_Receber_Novo>();
    Opens<TF_Titulo_Pagar>();
    Created<TF_Titulo_Pagar_Detalhe_Modalidade>();
    Opens<TF_Banco>();
    {
        // The detail's own dialogs, over the datasets of the detail the browse makes.
        auto* titulos = CreateForm<TF_Titulo_Pagar>(Application);
        // The global is read only after `titulos` exists, since creating that browse is what makes
        // the detail. `titulos` has to stay alive until both dialogs are gone.
        Created<TF_Titulo_Pagar_Detalhe_Ocorrencia>(F_Titulo_Pagar_Detalhe);
        Created<TF_Titulo_Pagar_Detalhe_Anexos>(F_Titulo_Pagar_Detalhe);
        titulos->Free();
    }
    Opens<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>();
    Opens<TF_Titulo_Pagar_Ocorrencia>();
    Opens<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>();
    Opens<TF_Titulo_Pagar_DataPagamento>();
    Opens<TF_AprovacaoTituloPagarDetalhe>();
    Opens<TF_Fretes_CTRC>();
    {
        auto* registro = CreateForm<TF_Fretes_CTRC>(Application);
        // The global is pointed at this instance by hand while the detail exists and set back to
        // null before the Free, so it never refers to a freed form.
        F_Fretes_CTRC = registro;
        Created<TF_Fretes_CTRC_Detalhe>();
        F_Fretes_CTRC = nullptr;
        registro->Free();
    }
    {
        // A register of its own for the title form, so that nothing the detail did to the first
        // one carries over.
        auto* registro = CreateForm<TF_Fretes_CTRC>(Application);
        F_Fretes_CTRC = registro;
        Created<TF_Fretes_CTRC_Titulo>();
        F_Fretes_CTRC = nullptr;
        registro->Free();
    }
    Created<TF_Frete_CTRC_Nota>(static_cast<TDataSource*>(nullptr));
    Created<TF_ManifestoCarga>();
    Created<TF_ManifestoCargaDetalhe>();
    Created<TF_Nota_Faturada_CTRC>();
    Created<TF_GerarFrete>();
    Opens<TF_LiberacaoPreco>();
    Opens<TF_LiberacaoPrecoProduto>();
    Opens<TF_LiberacaoPrecoProdutoPadrao>();
    {
        auto* lista = CreateForm<TF_LiberacaoPreco>(Application);
        // The list makes this detail while it is created, so the pointer is valid only between the
        // two neighbouring lines. It is measured unshown, and the label is written out because
        // Check takes no class to read it from.
        Check(QStringLiteral("TF_LiberacaoPrecoDetalhe"), *F_LiberacaoPrecoDetalhe);
        lista->Free();
    }
    Created<TF_Titulo_Receber_Novo_Detalhe>();
    Created<TF_Titulo_Receber_Novo_Detalhe_Instrucao>();
    Opens<TF_GerarParcelasContasReceber>();
    Opens<TF_GerarParcelasContasPagar>();
    Created<TF_Titulo_Receber_Novo_Observacao_Instrucao>();
    Created<TF_Acompanhamento_Titulo_Receber>();
    Opens<TF_Recebimento_Titulo>();
    {
        auto* tela = CreateForm<TF_Recebimento_Titulo>(Application);
        // Stays set for the whole block, as all the settlement dialogs below are created over this
        // one screen.
        F_Recebimento_Titulo = tela;
        Created<TF_Recebimento_Titulo_Banco_Detalhe>();
        Created<TF_Recebimento_Titulo_Banco>();
        Created<TF_Recebimento_Titulo_Conversao>();
        {
            // A second conversion form is needed: the one above was already freed by Created, and
            // its detail is reached only while a conversion form lives.
            auto* conversao = CreateForm<TF_Recebimento_Titulo_Conversao>(Application);
            Check(QStringLiteral("TF_Recebimento_Titulo_Conversao_Detalhe"), *F_Recebimento_Titulo_Conversao_Detalhe);
            conversao->Free();
        }
        Created<TF_Recebimento_Titulo_Cheque_Detalhe>();
        Created<TF_Recebimento_Titulo_Cheque>();
        F_Recebimento_Titulo = nullptr;
        tela->Free();
    }
    Opens<TF_Instrucao_Titulo>();
    {
        auto* tela = CreateForm<TF_Instrucao_Titulo>(Application);
        // Here the detail hangs on the screen as a member and not on a global, so it has to be
        // measured before `tela` is freed.
        Check(QStringLiteral("TF_Instrucao_Titulo_Detalhe"), *tela->F_Instrucao_Titulo_Detalhe);
        tela->Free();
    }
    Opens<TF_MotivoDevolucao>();
    {
        auto* lista = CreateForm<TF_MotivoDevolucao>(Application);
        Check(QStringLiteral("TF_MotivoDevolucaoDetalhe"), *F_MotivoDevolucaoDetalhe);
        lista->Free();
    }
    Created<TF_Faturamento_Nota_Saida>();
    Created<TF_Faturamento_Nota_Saida_Item>();
    Opens<TF_Numero_Nota>();
    Opens<TF_Nota_Faturada_Detalhe_Impressao>();
    Created<TF_Nota_Fiscal_Cancela>();
    Created<TF_Nota_Faturada_Volumes>();
    Created<TF_AtualizaObservacaoNota>();
    Opens<TF_Faturamento_Mensagem>();
    Opens<TF_NFe>();
    Opens<TF_NFe_Msg>();
    Opens<TF_eDoc>();
    Opens<TF_eDocContingenciaEPEC>();
    Opens<TF_eDocCancelamento>();
    Created<TF_eDocObservacao>();
    Created<TF_eDocImpressaoDocumentos>();
    Opens<TF_ImprimeDocumento>();
    Opens<TF_LayoutNotaFiscal>();
    Created<TF_LayoutNotaFiscalDetalhe>(static_cast<TDataSource*>(nullptr));
    Opens<TF_eDocImpressaoBoleto>();
    Opens<TF_Rel_DivergenciaHomologacao>();
    Opens<TF_Notify>();
    Opens<TF_Erro>();
    Opens<TF_ProcessarContabilizacaoInconsistencia>();
    Opens<TF_Login_Confirmacao>();
    Opens<TF_Preview>();
    // The base forms as the screens derived from them start.
    Opens<TF_Single_Form>();
    Opens<TF_Single_Form5>();
    Opens<TF_Global_Form>();
    Opens<TF_Global_Form5>();
    Opens<TF_Consult_Form>();
    Opens<TF_Consult_Form5>();
    Opens<TF_DetailGrid2>();
    Opens<TF_DetailGrid5>();
    Opens<TF_EntryGrid2>();
    Opens<TF_EntryGrid5>();
    Opens<TFilter>();
    Opens<TFilter5>();
    Opens<TF_FiltroGlobal>();
    Opens<TF_FiltroGlobal2>();
    Opens<TF_PesquisaGlobal>();
    Opens<TF_PesquisaGlobal2>();
    Opens<TF_PesquisaGlobal5>();
    Opens<TF_PesquisaGlobal5Report>();
    Opens<TF_Print_Form>();
    Opens<TF_Print_Form5>();
    Opens<TF_Nota_Entrada_Novo>();
    Created<TF_Nota_Entrada_Detalhe_Novo>(static_cast<TDataSource*>(nullptr));
    Created<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>();
    Created<TF_Nota_Entrada_Detalhe_Ordem_Novo>();
    Created<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>();
    Created<TF_Nota_Entrada_Detalhe_Anexos_Novo>();
    Created<TF_Nota_Entrada_Detalhe_OC_Novo>(static_cast<TDataSource*>(nullptr));
    Opens<TF_Consulta_Divergencia_Baixar>();
    Created<TF_Dados_XML_Novo>();
    Created<TF_Nota_Entrada_DE_PARA_Produtos>();
    Created<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>();
    Opens<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>();
    Created<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>();
    Created<TF_Nota_Entrada_Detalhe_Item_Processos>(0.0, QStringLiteral("P"), 0.0);
    Created<TF_NotaEntradaDetalheItemAdicao_Novo>(static_cast<TDataSource*>(nullptr));
    Created<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>();

    QMap<QString, QString> justified;
    // An entry with an empty key is passed over, so it neither excuses a finding nor turns up as
    // stale.
    for (const auto& j : kJustified)
        if (*j.key) justified.insert(Q(j.key), Q(j.reason));
    // Keys that excused at least one finding. What is left over in `justified` afterwards is
    // stale.
    QSet<QString> used;
    QStringList faults, kept;
    for (auto it = findings.cbegin(); it != findings.cend(); ++it)
        for (const LayoutFinding& x : it.value()) {
            // Looked up by the finding's key, which starts with the form's class, and not by the
            // label. One entry therefore covers a form in every mode it was checked in.
            const auto j = justified.constFind(x.Key());
            if (j == justified.cend()) {
                // The label in front tells the two modes of the load-list detail apart, which the
                // finding itself does not.
                faults << it.key() + Q(": ") + x.Describe();
            } else {
                used.insert(x.Key());
                kept << x.Describe() + Q("\n      because ") + j.value();
            }
        }
    // The same finding can come from a form checked more than once. Duplicates go before the count
    // is printed, so the total is of distinct findings.
    kept.removeDuplicates();
    // The casts match the sizes to %lld whatever integer type the containers return.
    std::printf("layout check: %lld forms checked, %lld findings kept as the screens' own geometry:\n",
                static_cast<long long>(checked.size()), static_cast<long long>(kept.size()));
    for (const QString& k : kept) std::printf("  %s\n", qPrintable(k));
    if (!notes.isEmpty()) {
        std::printf("layout check: what the forms asked while opening (declined):\n");
        for (const QString& n : notes) std::printf("  %s\n", qPrintable(n));
    }
    // EXPECT and not ASSERT, so that the stale entries are still worked out and both lists come
    // from one run.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout faults:\n" << faults.join(u'\n').toStdString();
    // Keeps the table from outliving its reasons. If the Categoria column went from 52 to 53
    // pixels its caption would fit, the finding would vanish, and its key would be listed here
    // until the entry is removed.
    QStringList stale;
    for (auto it = justified.cbegin(); it != justified.cend(); ++it)
        if (!used.contains(it.key())) stale << it.key();
    EXPECT_TRUE(stale.isEmpty()) << "justified but no longer found:\n" << stale.join(u'\n').toStdString();
    // Ends this UI before the fixture's TearDown runs. As a member it would otherwise live until
    // the fixture object is destroyed, which comes after TearDown.
    lenient.reset();
}
