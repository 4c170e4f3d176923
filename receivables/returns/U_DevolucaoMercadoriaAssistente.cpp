/*
 * Drives a merchandise return through a twelve-page wizard, from the reason to the credit given to
 * the client. The return screen supplies the data through Devolucao, and the wizard reports back
 * whether the return was concluded and the id it was recorded under. Navega is the state machine:
 * it picks the next page from the return's kind and extent, while the action buttons do the work
 * of a page and then enable the way forward. Recording the return in B_GerarPedidoClick must come
 * before the later steps of the kinds that pass page 0, because it sets tipo_devolucao and the
 * return id that they use. Button captions and enabled flags are part of the state, so changing
 * them changes the flow.
 */
#include "receivables/returns/U_DevolucaoMercadoriaAssistente.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/returns/U_DevolucaoDigitacaoPedido.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"
#include "receivables/returns/U_ExportacaoProdutosExpedidos.h"
#include "receivables/returns/U_MotivoDevolucao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

// Checks one order as the target of a deduction. It gives a row only when the order belongs to the
// same client and representative and still has at least one receivable title without DATA_BAIXA;
// an empty result means the order cannot be used. EXISTS keeps it to one row even when the order
// has several open titles.
constexpr const char* kValidaPedido = R"(SELECT P.SEQUENCIAL_PEDIDO "Pedido", P.CODIGO_EMPRESA "Empresa", P.SEQUENCIAL_ROMANEIO "Romaneio",
       P.DATA_EMISSAO "Emissão"
  FROM KALDO_VEN.PEDIDO P
 WHERE P.CODIGO_CLIENTE = CAST(:codigo_cliente AS numeric)
   AND P.CODIGO_REPRESENTANTE = CAST(:codigo_representante AS numeric)
   AND P.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric)
   AND EXISTS (SELECT 1
                 FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                 JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
                WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND T.DATA_BAIXA IS NULL))";

// The same orders, any key, for the search of page 10.
constexpr const char* kPesquisaPedido = R"(SELECT P.SEQUENCIAL_PEDIDO "Pedido", P.CODIGO_EMPRESA "Empresa", P.SEQUENCIAL_ROMANEIO "Romaneio",
       P.DATA_EMISSAO "Emissão"
  FROM KALDO_VEN.PEDIDO P
 WHERE P.CODIGO_CLIENTE = %1
   AND P.CODIGO_REPRESENTANTE = %2
   AND EXISTS (SELECT 1
                 FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
                 JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
                WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND T.DATA_BAIXA IS NULL))";

// Finds the grouping order, and its invoice, through which a returned order was billed. Only
// orders with a receivable title linked to them qualify. The callers read just the first row, so
// the ORDER BY decides the result: with invoices 90 and 88 under the same distribution, 88 is
// taken.
constexpr const char* kPedidoAgrupado = R"(SELECT D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL
  FROM KALDO_VEN.DISTRIBUICAO_PEDIDO D
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
 WHERE D.ID_DISTRIBUICAO_PEDIDO IN (SELECT I.ID_DISTRIBUICAO_PEDIDO FROM KALDO_VEN.ITEM_DISTRIBUICAO_PEDIDO I
                                     WHERE I.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))
   AND EXISTS (SELECT 1 FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)
 ORDER BY D.ID_DISTRIBUICAO_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA)";

// Gives the operation of the order's category. Navega reads it for kind 4, where the operation "B"
// ends the wizard without the instruction and title pages.
constexpr const char* kVerificaCategoria = R"(SELECT C.DESCRICAO DESCRICAO_CATEGORIA, C.OPERACAO OPERACAO_CATEGORIA
  FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))";

// Run once per returned item, after INCLUI_DEVOLUCAO has supplied the id_devolucao_pedido that
// ties the items to their return.
constexpr const char* kAtualizaPedido = R"(CALL KALDO_VEN_PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO(CAST(:id_devolucao_pedido AS numeric),
  CAST(:sequencial_pedido AS numeric), CAST(:codigo_motivo_devolucao AS numeric), CAST(:sequencial_produto AS numeric),
  CAST(:tipo_devolucao AS varchar), CAST(:desconto AS numeric), CAST(:quantidade_devolvida AS numeric),
  CAST(:sequencial_pedido_abatimento AS numeric)))";

// Links a stored payable title to the return it credits. The link's own key comes from the
// sequence, so the caller supplies just the two ids.
constexpr const char* kDevolucaoPagar = R"(INSERT INTO KALDO_VEN.DEVOLUCAO_PEDIDO_PAGAR (id_devolucao_pedido_pagar, id_devolucao_pedido,
  sequencial_titulo_pagar)
VALUES (nextval('KALDO_VEN.SQ_DEVOLUCAO_PEDIDO_PAGAR'), CAST(:id_devolucao_pedido AS numeric),
  CAST(:sequencial_titulo_pagar AS numeric)))";

constexpr const char* kMotivos = R"(SELECT M.CODIGO_MOTIVO_DEVOLUCAO_VENDA "Código", M.DESCRICAO "Descrição"
  FROM KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA M
 ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA)";

// Builds a query that lives as long as the caller's unique_ptr, for statements used within one
// method. The text is read as UTF-8, which matters for accented aliases such as "Descrição".
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Builds a query that belongs to the given owner, for the datasets the form keeps and reopens. The
// SQL is UTF-8 because of its accented aliases; the component name is plain ASCII.
TQuery* Dataset(TComponent* owner, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(owner, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Formats a key without decimals or exponent. QString::number(12345678.0) with its default format
// would give "1.23457e+07", which would be wrong both in SQL text and in an edit; this gives
// "12345678".
QString Inteiro(double v) { return QString::number(v, 'f', 0); }

// These captions also serve as state: Navega compares a button's caption with them to decide
// between moving on and finishing. A caption set to a slightly different text would no longer
// match.
const QString kAvancar = QStringLiteral("&Avançar >");
const QString kConcluir = QStringLiteral("&Concluir");

// A form the wizard opens for one step, with the global the screens read.
template <class T, class G>
struct Tela {
    // Owns the opened form and frees it through TFormFree, so leaving the scope closes the step
    // even when an exception is thrown.
    std::unique_ptr<T, TFormFree> form;
    G*& global;
    // The pointer that the destructor puts back into the global.
    G* anterior;
    Tela(TComponent* owner, G*& g) : form(CreateForm<T>(owner)), global(g), anterior(g) { global = form.get(); }
    ~Tela() {
        // The form goes first, while the global still points to it, so code that runs during its
        // teardown can still reach it. The global is restored afterwards.
        form.reset();
        global = anterior;
    }
    // Lets a temporary be used as in Tela<...>(...)->ShowModal(): the temporary lives to the end
    // of the full expression, so the form stays alive until the modal call returns.
    T* operator->() const { return form.get(); }
};

// Sets the same enabled state on a group of controls. There is no null check, so it must be called
// with controls that the constructor has already created.
void Habilita(std::initializer_list<TControl*> cs, bool v) {
    for (TControl* c : cs) c->SetEnabled(v);
}

} // namespace

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    SetCaption(QStringLiteral("Assistente - Devolução Mercadoria"));
    SetClientWidth(520);
    SetClientHeight(250);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // Taken once, at construction. The return screen must therefore have set F_DevolucaoMercadoria
    // before the wizard is created, and must outlive it, since later methods go through this
    // pointer.
    Devolucao = F_DevolucaoMercadoria;

    StoredProc1 = Make<TStoredProc>(this, QStringLiteral("StoredProc1"));
    StoredProc1->SetDatabaseName(QStringLiteral("Data_Base"));
    // Creates the return's header record and hands back its id in P_ID_DEVOLUCAO_PEDIDO;
    // B_GerarPedidoClick runs it.
    StoredProc1->SetStoredProcName(QStringLiteral("KALDO_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO"));
    Q_ValidaPedido = Dataset(this, "Q_ValidaPedido", kValidaPedido);
    Q_PedidoAgrupado = Dataset(this, "Q_PedidoAgrupado", kPedidoAgrupado);
    Q_Verifica_Categoria = Dataset(this, "Q_Verifica_Categoria", kVerificaCategoria);
    CriaPedido();

    Notebook1 = Make<TPageControl>(this, this, QStringLiteral("Notebook1"));
    Notebook1->SetAlign(alClient);
    // The page texts, in plain words.
    static const char* const textos[12] = {
        "Atualizar os descontos e as quantidades devolvidas no pedido devolvido.",
        "Instrução de cobrança que concede o abatimento nos títulos do pedido.",
        "Instrução de cobrança da devolução integral.",
        "Baixa do(s) título(s) do pedido.",
        "Gerar um novo pedido de venda com os produtos devolvidos.",
        "Informe a instrução de cobrança desejada.",
        "Informe o motivo da Devolução:",
        "Gerar um novo título a receber.",
        "Exportar os produtos expedidos do pedido devolvido para o pedido gerado.",
        "Instrução de abatimento ou título a pagar com o valor do desconto.",
        "Informe o Pedido de Venda para Abatimento:",
        "Escolha como o cliente será creditado:",
    };
    // Creates the pages in order, so a page's index equals the number used by MostraPagina and
    // Navega. The tabs are hidden, which leaves the wizard's own buttons as the way to move;
    // otherwise the user could skip a step. Adding a page means extending the texts and this count
    // together.
    for (int i = 0; i < 12; ++i) {
        auto* p = Make<TTabSheet>(this, QStringLiteral("Page%1").arg(i));
        p->SetPageControl(Notebook1);
        p->SetTabVisible(false);
        Paginas[i] = p;
        auto* l = Make<TLabel>(this, p, QStringLiteral("Label_Pagina%1").arg(i), {16, 16, 480, 40});
        l->SetWordWrap(true);
        l->SetCaption(QString::fromUtf8(textos[i]));
    }
    // Creates a button on a page and stores it in the member passed by reference, so each call
    // both places the control and fills the pointer that the handlers below rely on.
    auto botao = [this](int pagina, TSpeedButton*& b, const char* nome, const QString& texto, TBounds r) {
        b = Make<TSpeedButton>(this, Paginas[pagina], QString::fromLatin1(nome), r);
        b->SetCaption(texto);
    };
    const TBounds acao{16, 70, 240, 30}, acao2{16, 106, 240, 30};
    // The three navigation buttons share one row: starting at 232, 322 and 412 with a width of 85,
    // they leave gaps of 5 and end at 497, inside the client width of 520.
    const TBounds voltar{232, 200, 85, 28}, avancar{322, 200, 85, 28}, cancelar{412, 200, 85, 28};
    const QString kVoltar = QStringLiteral("< &Voltar"), kCancelar = QStringLiteral("&Cancelar");
    botao(0, B_GerarPedido, "B_GerarPedido", QStringLiteral("&Atualiza Pedido Devolvido"), acao);
    botao(0, SpeedButton1, "SpeedButton1", kVoltar, voltar);
    botao(0, SpeedButton2, "SpeedButton2", kAvancar, avancar);
    botao(0, SpeedButton25, "SpeedButton25", kCancelar, cancelar);
    botao(1, B_Instrucao, "B_Instrucao", QStringLiteral("&Instrução"), acao);
    botao(1, SpeedButton5, "SpeedButton5", kVoltar, voltar);
    botao(1, SpeedButton3, "SpeedButton3", kConcluir, avancar);
    botao(1, B_Cancelar1, "B_Cancelar1", kCancelar, cancelar);
    botao(2, SpeedButton6, "SpeedButton6", QStringLiteral("&Instrução"), acao);
    botao(2, SpeedButton9, "SpeedButton9", kVoltar, voltar);
    botao(2, SpeedButton7, "SpeedButton7", kAvancar, avancar);
    botao(2, B_Cancelar2, "B_Cancelar2", kCancelar, cancelar);
    botao(3, B_BaixaTitulo, "B_BaixaTitulo", QStringLiteral("&Baixa Título"), acao);
    botao(3, SpeedButton12, "SpeedButton12", kVoltar, voltar);
    botao(3, SpeedButton10, "SpeedButton10", kConcluir, avancar);
    botao(3, B_Cancelar3, "B_Cancelar3", kCancelar, cancelar);
    botao(4, b_Pedido, "b_Pedido", QStringLiteral("&Gerar Pedido"), acao);
    botao(4, SpeedButton16, "SpeedButton16", kVoltar, voltar);
    botao(4, SpeedButton15, "SpeedButton15", kAvancar, avancar);
    botao(4, B_Cancelar4, "B_Cancelar4", kCancelar, cancelar);
    botao(5, SpeedButton4, "SpeedButton4", QStringLiteral("&Instrução"), acao);
    botao(5, SpeedButton11, "SpeedButton11", kVoltar, voltar);
    botao(5, SpeedButton8, "SpeedButton8", kAvancar, avancar);
    botao(5, B_Cancelar5, "B_Cancelar5", kCancelar, cancelar);
    auto* lm = Make<TLabel>(this, Paginas[6], QStringLiteral("Label_Motivo"), {16, 76, 60, 16});
    lm->SetCaption(QStringLiteral("Motivo"));
    CurrencyEdit1 = Make<TCurrencyEdit>(this, Paginas[6], QStringLiteral("CurrencyEdit1"), {80, 72, 80, 22});
    CurrencyEdit1->SetDecimalPlaces(0);
    CurrencyEdit1->SetDisplayFormat(QStringLiteral("0"));
    botao(6, SpeedButton17, "SpeedButton17", QStringLiteral("..."), {164, 72, 24, 22});
    botao(6, SpeedButton21, "SpeedButton21", QStringLiteral("Cadastro"), {192, 72, 70, 22});
    Label16 = Make<TLabel>(this, Paginas[6], QStringLiteral("Label16"), {80, 100, 420, 16});
    botao(6, SpeedButton14, "SpeedButton14", QStringLiteral("&Avançar>"), avancar);
    botao(6, SpeedButton13, "SpeedButton13", kCancelar, cancelar);
    botao(7, SpeedButton20, "SpeedButton20", QStringLiteral("&Título a Receber"), acao);
    botao(7, SpeedButton19, "SpeedButton19", kVoltar, voltar);
    botao(7, SpeedButton18, "SpeedButton18", kConcluir, avancar);
    botao(7, B_Cancelar7, "B_Cancelar7", kCancelar, cancelar);
    botao(8, SpeedButton22, "SpeedButton22", QStringLiteral("Exportação dos Produtos Expedidos"), acao);
    botao(8, b_ExpManual, "b_ExpManual", QStringLiteral("Exportação dos Produtos - Manual"), acao2);
    botao(8, SpeedButton24, "SpeedButton24", kVoltar, voltar);
    botao(8, SpeedButton23, "SpeedButton23", kAvancar, avancar);
    botao(8, B_Cancelar8, "B_Cancelar8", kCancelar, cancelar);
    botao(9, SpeedButton33, "SpeedButton33", QStringLiteral("&Instrução"), acao);
    botao(9, SpeedButton37, "SpeedButton37", QStringLiteral("&Título Pagar"), acao2);
    botao(9, SpeedButton35, "SpeedButton35", kVoltar, voltar);
    botao(9, SpeedButton34, "SpeedButton34", kConcluir, avancar);
    botao(9, B_Cancelar9, "B_Cancelar9", kCancelar, cancelar);
    auto* lp = Make<TLabel>(this, Paginas[10], QStringLiteral("Label_Pedido"), {16, 76, 60, 16});
    lp->SetCaption(QStringLiteral("Pedido"));
    CurrencyEdit2 = Make<TCurrencyEdit>(this, Paginas[10], QStringLiteral("CurrencyEdit2"), {80, 72, 100, 22});
    CurrencyEdit2->SetDecimalPlaces(0);
    CurrencyEdit2->SetDisplayFormat(QStringLiteral("0"));
    // The order number cannot be typed. It is filled by the search of SpeedButton38, which then
    // validates it.
    CurrencyEdit2->SetReadOnly(true);
    botao(10, SpeedButton38, "SpeedButton38", QStringLiteral("..."), {184, 72, 24, 22});
    botao(10, SpeedButton40, "SpeedButton40", kVoltar, voltar);
    botao(10, SpeedButton39, "SpeedButton39", kAvancar, avancar);
    botao(10, SpeedButton41, "SpeedButton41", kCancelar, cancelar);
    cxRadioGroup1 = Make<TRadioGroup>(this, Paginas[11], QStringLiteral("cxRadioGroup1"), {16, 64, 240, 70});
    cxRadioGroup1->Items()->Add(QStringLiteral("Instrução"));
    cxRadioGroup1->Items()->Add(QStringLiteral("Título a Pagar"));
    // Starts on "Instrução". Navega tests for index 1, "Título a Pagar", so the order in which the
    // two items are added matters.
    cxRadioGroup1->SetItemIndex(0);
    botao(11, SpeedButton43, "SpeedButton43", kVoltar, voltar);
    botao(11, SpeedButton42, "SpeedButton42", kAvancar, avancar);
    botao(11, SpeedButton44, "SpeedButton44", kCancelar, cancelar);

    // The list copies the button pointers, so this loop must stay after the calls that create
    // them. Each handler captures its own button by value and passes it to Navega, which tells the
    // buttons apart by pointer. A new navigation button needs both an entry here and a branch
    // there.
    for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5, SpeedButton7, SpeedButton8, SpeedButton9,
                            SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton14, SpeedButton15, SpeedButton16,
                            SpeedButton18, SpeedButton19, SpeedButton23, SpeedButton24, SpeedButton34, SpeedButton35,
                            SpeedButton39, SpeedButton40, SpeedButton42, SpeedButton43})
        b->OnClick = [this, b](TObject*) { Navega(b); };
    // The Cancel buttons of the other pages ask for confirmation before dropping the returned
    // items.
    for (TSpeedButton* b : {SpeedButton25, B_Cancelar1, B_Cancelar2, B_Cancelar3, B_Cancelar4, B_Cancelar5, B_Cancelar7,
                            B_Cancelar8, B_Cancelar9, SpeedButton41, SpeedButton44})
        b->OnClick = [this](TObject*) { Cancela(true); };
    // The reason page cancels without asking.
    SpeedButton13->OnClick = [this](TObject*) { Cancela(false); };
    B_GerarPedido->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick);
    // One handler serves the instruction buttons of pages 1, 5 and 9. The integral return's page 2
    // has its own handler, which releases other navigation buttons.
    for (TSpeedButton* b : {B_Instrucao, SpeedButton4, SpeedButton33}) b->OnClick = [this, b](TObject*) { Instrucao(b); };
    SpeedButton6->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::SpeedButton6Click);
    B_BaixaTitulo->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick);
    b_Pedido->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::b_PedidoClick);
    SpeedButton22->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::SpeedButton22Click);
    b_ExpManual->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::b_ExpManualClick);
    SpeedButton37->OnClick = [this](TObject*) {
        // An instruction and a payable title are alternatives on page 9, so choosing the title
        // switches the instruction off. Entering page 9 again through SpeedButton2 enables both.
        SpeedButton33->SetEnabled(false);
        const bool gerou = TituloPagar();
        // Once a title is stored the user can no longer go back, and the wizard can be concluded.
        // If none was stored, the back button stays usable.
        Habilita({SpeedButton35, SpeedButton25, B_GerarPedido}, !gerou);
        if (gerou) SpeedButton34->SetEnabled(true);
    };
    SpeedButton20->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::SpeedButton20Click);
    SpeedButton17->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::SpeedButton17Click);
    SpeedButton21->OnClick = [this](TObject*) { Tela<TF_MotivoDevolucao, TF_MotivoDevolucao>(this, F_MotivoDevolucao)->ShowModal(); };
    SpeedButton38->OnClick = Method(this, &TF_DevolucaoMercadoriaAssistente::SpeedButton38Click);
    CurrencyEdit1->OnExit = Method(this, &TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit);
    CurrencyEdit2->OnExit = Method(this, &TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit);
    // F3 opens the search, but only while its button is enabled. Enter validates the reason as
    // leaving the field does, so the user can go on without moving the focus.
    CurrencyEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3 && SpeedButton17->Enabled()) SpeedButton17->Click();
        else if (key == VK_RETURN) CurrencyEdit1Exit(CurrencyEdit1);
    };
    CurrencyEdit2->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3 && SpeedButton38->Enabled()) SpeedButton38->Click();
    };
    OnShow = Method(this, &TF_DevolucaoMercadoriaAssistente::FormShow);
    F_DevolucaoMercadoriaAssistente = this;
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
    // Clears the global only when it still points to this wizard, so destroying an older instance
    // does not disconnect a newer one.
    if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

int TF_DevolucaoMercadoriaAssistente::Pagina() const { return Notebook1->ActivePageIndex(); }

// The index goes straight into the array without a range check, so callers must pass 0 to 11.
void TF_DevolucaoMercadoriaAssistente::MostraPagina(int pagina) { Notebook1->SetActivePage(Paginas[pagina]); }

void TF_DevolucaoMercadoriaAssistente::FormShow(TObject*) {
    // Without an open return, Devolucao is null and every later step would dereference it, so
    // showing the wizard stops here with a message.
    if (!Devolucao) throw Exception(QStringLiteral("Nenhuma devolução em andamento."));
    // Clears what an earlier showing of the same form may have left. A deduction order kept from
    // another run would otherwise be sent with this return.
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    // Kind 2 consists of the instruction alone: it starts on page 5, has no page to go back to,
    // and can be concluded once the instruction step has run. The other kinds start with the
    // reason, and the forward button waits until one is given.
    if (Devolucao->TipoDevolucao() == 2) {
        MostraPagina(5);
        SpeedButton11->SetEnabled(false);
        SpeedButton8->SetCaption(kConcluir);
        SpeedButton8->SetEnabled(false);
    } else {
        MostraPagina(6);
        SpeedButton14->SetEnabled(false);
    }
    SpeedButton1->SetEnabled(false);
    Devolucao->SetAssistenteAtivo(true);
}

void TF_DevolucaoMercadoriaAssistente::Conclui() {
    // The result is set before closing, so the return screen finds it in place when it gets
    // control back.
    Devolucao->SetConcluido(true);
    Close();
}

// The page flow: what each navigation button does, by kind k and extent x.
void TF_DevolucaoMercadoriaAssistente::Navega(TSpeedButton* b) {
    // Kind and extent are read from the return at each click. The usual routes are: 0 and 3 take
    // pages 6, 0, 1; 1 takes 6, 0, 4, 8, 11 and then page 1 or a payable title; 4 takes 6, 0, 1,
    // 7; 6 takes 6, 0, 9; 7 takes 6, 0; 8 takes 6, 10, 0, 5.
    const int k = Devolucao->TipoDevolucao();
    const int x = Devolucao->Abrangencia();
    // Enters the recording page with the forward button off; B_GerarPedidoClick switches it on
    // once the return is stored.
    auto pagina0 = [this] {
        MostraPagina(0);
        SpeedButton1->SetEnabled(true);
        SpeedButton2->SetEnabled(false);
    };
    // Enters the instruction page. The caption passed in decides what SpeedButton3 does later:
    // kConcluir finishes the wizard, kAvancar leads to the new title on page 7. The button stays
    // off until Instrucao has run.
    auto pagina1 = [this](const QString& legenda) {
        MostraPagina(1);
        SpeedButton5->SetEnabled(true);
        SpeedButton3->SetCaption(legenda);
        SpeedButton3->SetEnabled(false);
    };
    if (b == SpeedButton14) {
        // Kind 8 deducts from another sale, so that order must be chosen before the return is
        // recorded: its number is one of the values written by the recording step.
        if (k == 8) {
            MostraPagina(10);
            // Entering page 10 requires the order to be validated again, even if one was chosen
            // earlier.
            SpeedButton39->SetEnabled(false);
            Habilita({SpeedButton40, SpeedButton41}, true);
        } else if (k == 0 || k == 1 || k == 3 || k == 4 || k == 6 || k == 7) {
            pagina0();
        }
    } else if (b == SpeedButton39) {
        pagina0();
    } else if (b == SpeedButton40 || b == SpeedButton1) {
        MostraPagina(6);
    } else if (b == SpeedButton2) {
        if (k == 0 || k == 3) {
            pagina1(kConcluir);
        } else if (k == 1) {
            MostraPagina(4);
            // The new order has not been entered yet, so the user may still go back; b_PedidoClick
            // reverses both buttons.
            SpeedButton16->SetEnabled(true);
            SpeedButton15->SetCaption(kAvancar);
            SpeedButton15->SetEnabled(false);
        } else if (k == 6) {
            MostraPagina(9);
            Habilita({SpeedButton33, SpeedButton37}, true);
        } else if (k == 4) {
            // The query is closed first so that it runs again with this order's number instead of
            // keeping an earlier result.
            Q_Verifica_Categoria->Close();
            Q_Verifica_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Devolucao->PedidoDevolvido());
            Q_Verifica_Categoria->Open();
            // A bonus category with operation "B" ends here. Any other operation, or an order for
            // which no category is found, goes on through the instruction to a new receivable
            // title.
            if (!Q_Verifica_Categoria->IsEmpty() && F(Q_Verifica_Categoria, "OPERACAO_CATEGORIA")->AsString() == QLatin1String("B"))
                Conclui();
            else
                pagina1(kAvancar);
        } else if (k == 7) {
            // Kind 7 uses this button twice: the first click opens the payable title, and the
            // second concludes, which the changed caption signals. This test must come before the
            // call to TituloPagar, or the second click would open another title.
            if (SpeedButton2->Caption() == kConcluir) {
                Conclui();
                return;
            }
            const bool gerou = TituloPagar();
            // When no title was stored, the caption is left different from kConcluir, so the next
            // click offers the title again.
            SpeedButton2->SetCaption(gerou ? kConcluir : QStringLiteral("&Avançar"));
            SpeedButton2->SetEnabled(true);
            Habilita({SpeedButton1, SpeedButton25, B_GerarPedido}, !gerou);
        } else if (k == 8) {
            MostraPagina(5);
            SpeedButton11->SetEnabled(true);
            SpeedButton8->SetCaption(kConcluir);
            SpeedButton8->SetEnabled(false);
        }
    } else if (b == SpeedButton3) {
        // The caption was set by pagina1: kinds 0, 1 and 3 conclude here, while kind 4 goes on to
        // the new title.
        if (SpeedButton3->Caption() == kConcluir) Conclui();
        else if (SpeedButton3->Caption() == kAvancar) {
            MostraPagina(7);
            SpeedButton18->SetEnabled(false);
        }
    } else if (b == SpeedButton5 || b == SpeedButton11 || b == SpeedButton35) {
        // Going back returns to where the kind came from: kind 1 reached the instruction through
        // the choice on page 11, the others listed here through page 0.
        if (k == 1) MostraPagina(11);
        else if (k == 0 || k == 3 || k == 4 || k == 6 || k == 7 || k == 8) MostraPagina(0);
    } else if (b == SpeedButton7) {
        MostraPagina(3);
        SpeedButton12->SetEnabled(true);
        // Concluding waits for B_BaixaTituloClick, which enables the button after the settlement
        // screen closes.
        SpeedButton10->SetEnabled(false);
    } else if (b == SpeedButton9) {
        if (k == 1 && x == 1) MostraPagina(4);
        else if (k == 0 && x == 1) MostraPagina(0);
    } else if (b == SpeedButton10 || b == SpeedButton18 || b == SpeedButton34) {
        Conclui();
    } else if (b == SpeedButton12) {
        MostraPagina(2);
    } else if (b == SpeedButton15) {
        MostraPagina(8);
        // The manual export is offered only under the billing method METODO_E. The setting is read
        // on each forward entry to the page; coming back from page 11 keeps the last visibility.
        b_ExpManual->SetVisible(VarToStr(BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO"))) == QLatin1String("METODO_E"));
    } else if (b == SpeedButton16) {
        if (k == 1) MostraPagina(0);
    } else if (b == SpeedButton8) {
        if (SpeedButton8->Caption() == kConcluir) Conclui();
        else {
            MostraPagina(4);
            SpeedButton16->SetEnabled(true);
            SpeedButton15->SetEnabled(false);
        }
    } else if (b == SpeedButton19) {
        // Back from the title page: the way forward still leads to it.
        MostraPagina(1);
        SpeedButton5->SetEnabled(true);
        SpeedButton3->SetEnabled(false);
    } else if (b == SpeedButton23) {
        if (k == 1) {
            MostraPagina(11);
            Habilita({SpeedButton42, SpeedButton43, SpeedButton44}, true);
        } else if (k == 0 && x == 1) {
            MostraPagina(2);
            SpeedButton9->SetEnabled(true);
            SpeedButton7->SetEnabled(false);
        } else if (k == 7) {
            pagina1(kConcluir);
        }
    } else if (b == SpeedButton24) {
        MostraPagina(4);
        // Coming back from the export, the new order has already been entered, so page 4 allows
        // going forward but not further back.
        SpeedButton16->SetEnabled(false);
        SpeedButton15->SetEnabled(true);
    } else if (b == SpeedButton42) {
        if (SpeedButton42->Caption() == kConcluir) {
            Conclui();
            // Besides concluding, this path tells the return screen that the wizard is no longer
            // active.
            Devolucao->SetAssistenteAtivo(false);
        } else if (k == 1 && cxRadioGroup1->ItemIndex() == 1) {
            if (TituloPagar()) {
                // With the title stored, the same button now concludes, and going back is blocked
                // so that the credit is not chosen a second time.
                SpeedButton42->SetCaption(kConcluir);
                SpeedButton42->SetEnabled(true);
                SpeedButton43->SetEnabled(false);
                SpeedButton44->SetEnabled(true);
            } else {
                // No title was stored, so the user may try again, choose the instruction instead,
                // go back or cancel.
                Habilita({SpeedButton42, SpeedButton43, SpeedButton44}, true);
            }
        } else if (k == 1) {
            pagina1(kConcluir);
        }
    } else if (b == SpeedButton43) {
        MostraPagina(8);
    }
}

// ===================================================================== reason (page 6)

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(TObject*) {
    const double codigo = CurrencyEdit1->Value();
    // A zero counts as no reason given. The focus returns to the field, and the method leaves
    // before the forward button is enabled.
    if (codigo == 0) {
        MessageDlg(QStringLiteral("É necessário informar o motivo da Devolução! "), mtInformation, TMsgDlgButtons() << mbOK);
        if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
        return;
    }
    Label16->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_VEN.MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), Variant(codigo))));
    // The reason is what page 6 waits for; from here on the value in CurrencyEdit1 is read again
    // when the return is recorded.
    SpeedButton14->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(TObject*) {
    if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kMotivos), 1, 2, 1, pgWordSearch);
    // A null result means nothing was picked, so the reason already entered stays as it is.
    if (VarIsNull(v)) return;
    CurrencyEdit1->SetValue(VarToStr(v).toDouble());
    // Setting the value from code does not count as leaving the field, so the handler is called
    // directly to show the description and enable the forward button.
    CurrencyEdit1Exit(CurrencyEdit1);
}

// ===================================================================== deduction order (page 10, step I)

namespace {
double RepresentantePedido(double pedido) {
    const Variant v = BuscaValorCampo(QStringLiteral("KALDO_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                      QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(pedido));
    // An order without a representative yields 0, which then goes into the order search as an
    // ordinary code instead of a null.
    return VarIsNull(v) ? 0 : VarToStr(v).toDouble();
}
} // namespace

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(TObject*) {
    if (CurrencyEdit2->CanFocus()) CurrencyEdit2->SetFocus();
    // Both numbers come from the return's own rows, not from typing.
    const QString sql = QString::fromUtf8(kPesquisaPedido)
                            .arg(Inteiro(Devolucao->Cliente()), Inteiro(RepresentantePedido(Devolucao->PedidoDevolvido())));
    const Variant v = F_PesquisaGlobal2->Open(sql, 1, 1, 1, pgWordSearch);
    // A search closed without a choice keeps the order shown before.
    if (VarIsNull(v)) return;
    CurrencyEdit2->SetValue(VarToStr(v).toDouble());
    CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(TObject*) {
    const double valor = CurrencyEdit2->Value();
    // An empty field is ignored without a message, since the user may simply be on the way to the
    // search button.
    if (valor <= 0) return;
    Q_ValidaPedido->Close();
    Q_ValidaPedido->ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(Devolucao->Cliente());
    Q_ValidaPedido->ParamByName(QStringLiteral("codigo_representante"))
        .SetAsFloat(RepresentantePedido(Devolucao->PedidoDevolvido()));
    Q_ValidaPedido->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(valor);
    Q_ValidaPedido->Open();
    // The order must pass the client, representative and open title conditions; otherwise the
    // forward button stays off and the number is not taken over.
    if (Q_ValidaPedido->IsEmpty()) {
        SpeedButton39->SetEnabled(false);
        return;
    }
    // Only a validated number reaches this member. It is written with the return and, for type
    // "O", selects the titles shown in Instrucao.
    sequencial_pedido_abatimento = valor;
    SpeedButton39->SetEnabled(true);
}

// ===================================================================== step A

double TF_DevolucaoMercadoriaAssistente::NotaAgrupada() {
    // Leaves Q_PedidoAgrupado open on its first row on purpose: PedidoAgrupadoOuDevolvido reads
    // that row after the call. Returns 0 when no grouping invoice exists, which callers treat as a
    // signal to keep the returned order's own invoice.
    Q_PedidoAgrupado->Close();
    Q_PedidoAgrupado->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Devolucao->PedidoDevolvido());
    Q_PedidoAgrupado->Open();
    return Q_PedidoAgrupado->IsEmpty() ? 0 : F(Q_PedidoAgrupado, "SEQUENCIAL_NOTA_SAIDA")->AsFloat();
}

double TF_DevolucaoMercadoriaAssistente::PedidoAgrupadoOuDevolvido() {
    // Gives the order whose titles must be treated. For a returned order 1200 billed through
    // grouping order 1250, the titles hang on 1250; without grouping, or when no grouping row is
    // found, the answer is 1200.
    if (Devolucao->PedidoAgrupado() != 1) return Devolucao->PedidoDevolvido();
    NotaAgrupada();
    return Q_PedidoAgrupado->IsEmpty() ? Devolucao->PedidoDevolvido() : F(Q_PedidoAgrupado, "SEQUENCIAL_PEDIDO")->AsFloat();
}

// The return and its items are written together: a failure leaves nothing
// and shows why, so the step can be run again.
void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(TObject*) {
    if (MessageDlg(QStringLiteral("Confirma atualização do pedido? "), mtConfirmation, mbYesNo) != mrYes) return;
    const int k = Devolucao->TipoDevolucao();
    // A weight loss takes precedence over the kind, so kind 0 with QuebraPeso is recorded as "Q"
    // rather than "D". Kinds 6 and 7 fall through to "D". The letter goes to both database calls
    // and is tested again in Instrucao.
    if (Devolucao->QuebraPeso()) tipo_devolucao = QStringLiteral("Q");
    else if (k == 3 || k == 4) tipo_devolucao = QStringLiteral("B");
    else if (k == 1) tipo_devolucao = QStringLiteral("R");
    else if (k == 8) tipo_devolucao = QStringLiteral("O");
    else tipo_devolucao = QStringLiteral("D");
    const double motivo = CurrencyEdit1->Value();
    // Zero stands for no deduction order in the wizard, but the database gets a null, not an order
    // numbered 0.
    const Variant abatimento = sequencial_pedido_abatimento != 0 ? Variant(sequencial_pedido_abatimento) : Variant();

    TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
    std::unique_ptr<TTransaction> transacao;
    // If a transaction is already open, committing or rolling it back would also affect the
    // caller's work, so a savepoint limits this step. Otherwise the step owns its transaction.
    const bool aberta = db->InTransaction();
    if (aberta) db->ExecDirect("SAVEPOINT atualiza_pedido_devolvido");
    else transacao = std::make_unique<TTransaction>(db);
    try {
        double nota = Devolucao->NotaDevolvida();
        // A return billed through a grouping order refers to the grouping invoice, but keeps its
        // own invoice number if none is found.
        if (Devolucao->PedidoAgrupado() == 1) {
            const double agrupada = NotaAgrupada();
            if (agrupada != 0) nota = agrupada;
        }
        StoredProc1->Prepare();
        StoredProc1->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).SetAsFloat(Devolucao->PedidoDevolvido());
        StoredProc1->ParamByName(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota);
        StoredProc1->ParamByName(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO")).SetAsFloat(motivo);
        StoredProc1->ParamByName(QStringLiteral("P_TIPO_DEVOLUCAO")).SetAsString(tipo_devolucao);
        StoredProc1->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO")).SetValue(abatimento);
        // Cleared before the call so that the id read below is the one from this execution and not
        // from an earlier attempt.
        StoredProc1->ParamByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO")).Clear();
        StoredProc1->ExecProc();
        const double id = StoredProc1->ParamByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO")).AsFloat();
        TDataSet* itens = Devolucao->Q_WorkItemPedido();
        auto q = Consulta(kAtualizaPedido);
        // With no active items the header is recorded alone; an active but empty dataset does the
        // same, because the loop body does not run.
        if (itens && itens->Active()) {
            for (itens->First(); !itens->Eof(); itens->Next()) {
                q->ParamByName(QStringLiteral("id_devolucao_pedido")).SetAsFloat(id);
                q->ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Devolucao->PedidoDevolvido());
                q->ParamByName(QStringLiteral("codigo_motivo_devolucao")).SetAsFloat(motivo);
                q->ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(F(itens, "SEQUENCIAL_PRODUTO")->AsFloat());
                q->ParamByName(QStringLiteral("tipo_devolucao")).SetAsString(tipo_devolucao);
                q->ParamByName(QStringLiteral("desconto")).SetAsFloat(F(itens, "DESCONTO")->AsFloat());
                q->ParamByName(QStringLiteral("quantidade_devolvida")).SetAsFloat(F(itens, "QUANTIDADE")->AsFloat());
                q->ParamByName(QStringLiteral("sequencial_pedido_abatimento")).SetValue(abatimento);
                q->ExecSQL();
            }
            // The loop ends past the last row. Going back to the first gives the screens that read
            // the current item a valid row again.
            itens->First();
        }
        if (aberta) db->ExecDirect("RELEASE SAVEPOINT atualiza_pedido_devolvido");
        else transacao->Commit();
        // The id is handed over after the commit or release, so a failed recording does not leave
        // the return screen with an id that was rolled back.
        Devolucao->SetIdDevolucao(id);
        MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, TMsgDlgButtons() << mbOK);
        atualiza_item = true;
        // Once recorded, going back to change the reason is blocked and the way forward opens.
        SpeedButton1->SetEnabled(false);
        SpeedButton2->SetEnabled(true);
    } catch (Exception& e) {
        if (aberta) {
            // A failure of the rollback itself is swallowed here, so that the error shown to the
            // user is the one that stopped the recording.
            try {
                db->ExecDirect("ROLLBACK TO SAVEPOINT atualiza_pedido_devolvido");
            } catch (...) {
            }
        }
        // Destroys the step's own transaction without a commit, before the message waits for the
        // user. It is already null when the savepoint was used.
        transacao.reset();
        atualiza_item = false;
        SpeedButton2->SetEnabled(false);
        SpeedButton1->SetEnabled(true);
        B_GerarPedido->SetEnabled(true);
        Application->ShowException(e);
        return;
    }
    // After a success the button goes off, so the same return is not recorded twice.
    B_GerarPedido->SetEnabled(!atualiza_item);
}

// ===================================================================== steps B and C

namespace {

// Reads a default from the company's parameters. A missing dataset, a closed or empty one, an
// absent column and a null value all become 0, which PreencheInstrucao understands as no default.
double Parametro(TDevolucaoEmAndamento* d, const char* coluna) {
    TDataSet* p = d->ParametrosDevolucao();
    if (!p || !p->Active() || p->IsEmpty()) return 0;
    TField* f = p->FindField(QString::fromLatin1(coluna));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

void PreencheInstrucao(TF_Instrucao_Titulo* t, double codigo) {
    // With no default code, the fields stay as the instruction screen set them and the user picks
    // one.
    if (codigo == 0) return;
    t->Edit_Instrucao->SetText(Inteiro(codigo));
    t->Lb_Instrucao->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                         QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), Variant(codigo))));
}

} // namespace

void TF_DevolucaoMercadoriaAssistente::Instrucao(TSpeedButton*) {
    const int k = Devolucao->TipoDevolucao();
    const int x = Devolucao->Abrangencia();
    // The counterpart of SpeedButton37's handler: taking the instruction rules out the payable
    // title on page 9.
    SpeedButton37->SetEnabled(false);
    struct Depois {
        TF_DevolucaoMercadoriaAssistente* w;
        // Runs on leaving the method, also when an exception is thrown. Being declared before the
        // form, it is destroyed after it, so the buttons change once the instruction screen is
        // gone. The group covers pages 1, 5 and 9 because the method serves all three; changing
        // buttons of a hidden page does no harm to the current one.
        ~Depois() {
            Habilita({w->SpeedButton35, w->SpeedButton5}, false);
            Habilita({w->SpeedButton34, w->SpeedButton3, w->SpeedButton8}, true);
        }
    } depois{this};
    Tela<TF_Instrucao_Titulo, TF_Instrucao_Titulo> t(this, F_Instrucao_Titulo);
    t->AbreDevolucao(Devolucao);
    // For type "O" the deduction falls on the other sale's titles, so its order is used. Otherwise
    // the titles are those of the returned order or of its grouping order.
    const double pedidoTitulos = tipo_devolucao == QLatin1String("O") ? sequencial_pedido_abatimento : PedidoAgrupadoOuDevolvido();
    t->Q_Titulo->Close();
    t->Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedidoTitulos);
    t->Q_Titulo->Open();
    // The title list is already fixed to one order, so the controls that could select other titles
    // are switched off.
    for (TWinControl* c : std::initializer_list<TWinControl*>{t->ComboBox1, t->ComboBox2, t->CheckBox1, t->DBLookupComboBox1,
                                                              t->B_Pesquisa, t->b_seleciona})
        c->SetEnabled(false);
    double codigo = 0;
    // The first match wins, so the order of the tests counts: kind 0 with QuebraPeso gets
    // CLASSIFICACAO_SEM_ENVIO even when partial. Without it, kind 0 with extent 0 gets
    // CODIGO_INSTRUCAO_PARCIAL, and kind 1 with extent 1 gets CODIGO_INSTRUCAO_INTEGRAL. Kinds 2
    // and 7 match nothing and keep 0, so no instruction is filled in.
    if ((k == 0 && Devolucao->QuebraPeso()) || k == 6) codigo = Parametro(Devolucao, "CLASSIFICACAO_SEM_ENVIO");
    else if ((k == 0 || k == 1) && x == 0) codigo = Parametro(Devolucao, "CODIGO_INSTRUCAO_PARCIAL");
    else if (k == 0 || k == 1) codigo = Parametro(Devolucao, "CODIGO_INSTRUCAO_INTEGRAL");
    else if (k == 3 || k == 4) codigo = Parametro(Devolucao, "CODIGO_BONIFICACAO");
    else if (k == 8) codigo = Parametro(Devolucao, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
    PreencheInstrucao(t.form.get(), codigo);
    t->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click(TObject*) {
    const int k = Devolucao->TipoDevolucao();
    const int x = Devolucao->Abrangencia();
    struct Depois {
        TF_DevolucaoMercadoriaAssistente* w;
        // On the way out, page 2 loses its back button and opens the way to the settlement on page
        // 3, whatever the user did in the instruction screen.
        ~Depois() {
            w->SpeedButton9->SetEnabled(false);
            w->SpeedButton7->SetEnabled(true);
        }
    } depois{this};
    Tela<TF_Instrucao_Titulo, TF_Instrucao_Titulo> t(this, F_Instrucao_Titulo);
    t->AbreDevolucao(Devolucao);
    // Kinds 0 and 1 alone have a default here, chosen by extent: 0 gives the partial instruction,
    // any other value the integral one.
    if (k == 0 || k == 1)
        PreencheInstrucao(t.form.get(), Parametro(Devolucao, x == 0 ? "CODIGO_INSTRUCAO_PARCIAL" : "CODIGO_INSTRUCAO_INTEGRAL"));
    t->ShowModal();
}

// ===================================================================== step D

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(TObject*) {
    struct Depois {
        TF_DevolucaoMercadoriaAssistente* w;
        // Closing the settlement screen is what allows the wizard to be concluded; going back to
        // the instruction is then blocked.
        ~Depois() {
            w->SpeedButton12->SetEnabled(false);
            w->SpeedButton10->SetEnabled(true);
        }
    } depois{this};
    Tela<TF_Recebimento_Titulo, TF_Recebimento_Titulo> t(this, F_Recebimento_Titulo);
    // The settlement screen must be put into return mode before it is shown, since ShowModal does
    // not come back until the user closes it.
    t->PreparaDevolucao(*Devolucao);
    t->ShowModal();
}

// ===================================================================== step E

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(TObject*) {
    struct Depois {
        TF_DevolucaoMercadoriaAssistente* w;
        // After the entry screen closes, the wizard moves on to the export and no longer back to
        // page 0.
        ~Depois() {
            w->SpeedButton16->SetEnabled(false);
            w->SpeedButton15->SetEnabled(true);
        }
    } depois{this};
    // Reopened for the returned order on each click, so that the entry starts from its present
    // data rather than from an earlier result.
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Devolucao->PedidoDevolvido());
    Q_Pedido->Open();
    LimpaClausulaIn(0);
    std::unique_ptr<TF_DevolucaoDigitacaoPedido, TFormFree> entrada(CreateForm<TF_DevolucaoDigitacaoPedido>(this, this));
    // The open order query is handed to the entry screen, so it has to stay open until this call
    // returns.
    entrada->NovoRegistro(Q_Pedido);
}

// ===================================================================== step G

void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(TObject*) {
    using devolucao::TF_ExportacaoProdutosExpedidos;
    const double origem = Devolucao->PedidoDevolvido();
    // A whole re-invoicing moves everything, so the export screen is filled and run by code after
    // one question. With origin 1200 and new order 1300, it asks whether all boxes of 1200 go to
    // 1300. The other cases leave the choice to the user in the modal screen below.
    if (Devolucao->TipoDevolucao() == 1 && Devolucao->Abrangencia() == 1) {
        if (MessageDlg(QStringLiteral("Deseja exportar todas as caixas do pedido origem (") + Inteiro(origem) +
                           QStringLiteral(") para o pedido destino (") + Inteiro(pedido) + QStringLiteral(") gerado?"),
                       mtConfirmation, mbYesNo) != mrYes)
            return;
        std::unique_ptr<TF_ExportacaoProdutosExpedidos, TFormFree> t(CreateForm<TF_ExportacaoProdutosExpedidos>(this));
        // Set before the fields are filled, so the handlers called next already find the screen in
        // return mode.
        t->executandoDevolucao = true;
        t->nedtPedOrigem->SetText(Inteiro(origem));
        // Text assigned from code does not trigger the exit event, so each exit handler is called
        // by hand after its field. The orders come before the items, as a user would fill them in.
        t->nedtPedOrigemExit(t->nedtPedOrigem);
        t->nedtPedDestino->SetText(Inteiro(pedido));
        t->nedtPedDestinoExit(t->nedtPedDestino);
        t->Edt_ItemOrigem->SetText(QStringLiteral("0"));
        t->Edt_ItemOrigemExit(t->Edt_ItemOrigem);
        t->Edt_ItemDestino->SetText(QStringLiteral("0"));
        t->Edt_ItemDestinoExit(t->Edt_ItemDestino);
        // Showing and hiding at once lets the screen go through its display events without waiting
        // for the user; the transfer button's handler is then called directly.
        t->Show();
        t->Hide();
        t->btnOrigemDestinoTodosClick(t->btnOrigemDestinoTodos);
        return;
    }
    std::unique_ptr<TF_ExportacaoProdutosExpedidos, TFormFree> t(CreateForm<TF_ExportacaoProdutosExpedidos>(this));
    // Here just the two orders are prefilled; the user picks the products and starts the export.
    t->executandoDevolucao = true;
    t->nedtPedOrigem->SetText(Inteiro(origem));
    t->nedtPedDestino->SetText(Inteiro(pedido));
    t->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(TObject*) {
    std::unique_ptr<devolucao::TF_DevolucaoExportacaoProdutosManual, TFormFree> t(
        CreateForm<devolucao::TF_DevolucaoExportacaoProdutosManual>(this));
    t->ShowModal();
}

// ===================================================================== step F

// The payable title crediting the client; only a title the user stored
// counts, whatever row the titles list was left on.
bool TF_DevolucaoMercadoriaAssistente::TituloPagar() {
    // Cleared first, so that a title from an earlier call cannot be taken for this one.
    gerou_titulo = 0;
    {
        // The block ends the payable screen's life before the link is written; only the title
        // number leaves it.
        Tela<TF_Titulo_Pagar, TF_Titulo_Pagar> t(this, F_Titulo_Pagar);
        TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
        t->Q_Empresa->Open();
        t->Q_TituloPagar->Close();
        t->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).SetAsFloat(F(t->Q_Empresa, "CODIGO_EMPRESA")->AsFloat());
        t->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).SetAsFloat(0);
        t->Q_TituloPagar->Open();
        // These fields carry the return's company, supplier and credit value to the payable
        // screen. They are set before Append so that they are in place when the new row is
        // started.
        t->utiliza_devolucao = true;
        t->v_EmpresaDevolucao = Devolucao->Empresa();
        t->v_ClienteDevolucao = Devolucao->FornecedorCredito();
        t->v_ValorDevolucao = Devolucao->ValorCredito();
        detalhe->AtivaOuDesativa = true;
        detalhe->b_parcela->SetEnabled(false);
        detalhe->MainTable = t->Q_TituloPagar;
        // The row is started here and not by the user, so the detail screen opens directly on a
        // new title.
        t->Q_TituloPagar->Append();
        detalhe->ShowModal();
        // Closing the detail screen without saving leaves the row in insert or edit state.
        // Cancelling drops it, and the dataset may then stand on some other title, which is why
        // nao_gravou is tested as well before the number is read.
        if (t->Q_TituloPagar->State() == dsInsert || t->Q_TituloPagar->State() == dsEdit) t->Q_TituloPagar->Cancel();
        if (!detalhe->nao_gravou && !t->Q_TituloPagar->IsEmpty())
            gerou_titulo = F(t->Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    }
    // No stored title means no link is written, and false tells the callers to keep the choice
    // open.
    if (gerou_titulo == 0) return false;
    auto q = Consulta(kDevolucaoPagar);
    // The return id exists only after step A, so a title created before that would be linked to 0.
    q->ParamByName(QStringLiteral("id_devolucao_pedido")).SetAsFloat(Devolucao->IdDevolucao());
    q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetAsFloat(gerou_titulo);
    q->ExecSQL();
    return true;
}

// ===================================================================== step H

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(TObject*) {
    Tela<TF_Titulo_Receber_Novo, TF_Titulo_Receber_Novo> t(this, F_Titulo_Receber_Novo);
    TF_Titulo_Receber_Novo_Detalhe* editor = F_Titulo_Receber_Novo_Detalhe;
    t->Q_Empresa->Open();
    // The hidden browse's company box stands on "<Todas>".
    t->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Variant(0), TLocateOptions());
    TQuery* q = t->Q_Titulo_Receber;
    q->Close();
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(F(t->Q_Empresa, "CODIGO_EMPRESA")->AsFloat());
    q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(0);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    titulo_devolucao = true;
    // The editor receives the address of the wizard's own flag, so both share one value while the
    // title is being entered.
    editor->titulo_devolucao = &titulo_devolucao;
    struct Solta {
        TF_Titulo_Receber_Novo_Detalhe* e;
        // Takes the address back on every way out. Declared after the form, this object is
        // destroyed first, while the editor still exists, so the editor is not left pointing into
        // the wizard.
        ~Solta() { e->titulo_devolucao = nullptr; }
    } solta{editor};
    // Calls the browse's own handler for a new title, so the entry follows the same path as from
    // the browse itself, which stays hidden.
    t->B_NovoClick(t->B_Novo);
    // Reached only when the entry returned without an exception; page 7 can then be concluded.
    SpeedButton18->SetEnabled(true);
}

// ===================================================================== step J

void TF_DevolucaoMercadoriaAssistente::Cancela(bool confirma) {
    // Any answer other than yes leaves the wizard and the returned items as they were.
    if (confirma && MessageDlg(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "),
                               mtWarning, mbYesNo) != mrYes)
        return;
    TDataSet* itens = Devolucao->Q_WorkItemPedido();
    // The count taken at the start limits the loop: with 3 items there are at most 3 removals, so
    // a row that cannot be removed does not keep it running forever. The emptiness test ends it
    // earlier when the rows are gone.
    if (itens && itens->Active())
        for (int n = itens->RecordCount(); n > 0 && !itens->IsEmpty(); --n) Devolucao->RemoveItemDevolucao();
    // Tells the return screen that the return was not concluded, before the wizard closes and
    // control goes back to it.
    Devolucao->SetConcluido(false);
    Close();
}

} // namespace kaldo
