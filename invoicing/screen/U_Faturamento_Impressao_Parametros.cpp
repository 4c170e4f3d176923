/*
 * Builds, entirely in code, a dialog that asks for a range of load lists, the first boleto number
 * typed twice, a bank, the print type and a base date. Each showing clears the numbers and brings
 * the dialog into line with the selected print type. Leaving the bank field looks up its name, and
 * leaving the final load list decides whether a base date can be entered. The print type sets
 * Metodo_Impressao, which the OK button uses to choose its checks. Input that fails a check aborts
 * the click, so the dialog stays open; valid input closes it with mrOk.
 */
#include "invoicing/screen/U_Faturamento_Impressao_Parametros.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// The constructor does not set this pointer; whoever creates the dialog assigns it, and the
// destructor clears it.
TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros = nullptr;

namespace {

// The form is both owner and parent, so the label is freed with it and callers keep a plain
// pointer.
TLabel* Rotulo(TForm* f, const QString& nome, const QString& caption, int l, int t) {
    auto* r = new TLabel(f);
    r->SetName(nome);
    r->SetParent(f);
    r->SetCaption(caption);
    r->SetLeft(l);
    r->SetTop(t);
    return r;
}

// Whole numbers only: no decimal places, whatever the display format. The format "0" shows plain
// digits, while "#,#" groups thousands, so a boleto number 1234567 is shown in groups.
TCurrencyEdit* Numero(TForm* f, const QString& nome, const QString& formato, int l, int t, int w) {
    auto* e = new TCurrencyEdit(f);
    e->SetName(nome);
    e->SetParent(f);
    e->SetBounds(l, t, w, 21);
    e->SetDecimalPlaces(0);
    e->SetDisplayFormat(formato);
    e->SetTabStop(true);
    return e;
}

} // namespace

// B_OK and B_Cancela are not created here: they come from TFilter, whose constructor has to run
// before their handlers can be replaced.
TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Faturamento_Impressao_Parametros"));
    SetCaption(QStringLiteral("Impressão"));
    SetBounds(0, 0, 330, 270);

    Label1 = Rotulo(this, QStringLiteral("Label1"), QStringLiteral("Romaneio Inicial"), 16, 52);
    Romaneio_Inicial = Numero(this, QStringLiteral("Romaneio_Inicial"), QStringLiteral("0"), 16, 68, 120);
    Label2 = Rotulo(this, QStringLiteral("Label2"), QStringLiteral("Romaneio Final"), 168, 52);
    Romaneio_Final = Numero(this, QStringLiteral("Romaneio_Final"), QStringLiteral("0"), 168, 68, 120);
    Romaneio_Final->OnExit = Method(this, &TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit);
    Label3 = Rotulo(this, QStringLiteral("Label3"), QStringLiteral("Nro. 1º Boleto"), 16, 96);
    boleto_1 = Numero(this, QStringLiteral("boleto_1"), QStringLiteral("#,#"), 16, 112, 120);
    Label4 = Rotulo(this, QStringLiteral("Label4"), QStringLiteral("Confirma Nro. 1º Boleto"), 168, 96);
    boleto_2 = Numero(this, QStringLiteral("boleto_2"), QStringLiteral("#,#"), 168, 112, 120);
    Label6 = Rotulo(this, QStringLiteral("Label6"), QStringLiteral("Banco"), 16, 140);
    CurrencyEdit1 = Numero(this, QStringLiteral("CurrencyEdit1"), QStringLiteral("0"), 16, 156, 60);
    CurrencyEdit1->OnExit = Method(this, &TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit);
    CurrencyEdit1->OnKeyDown = Method(this, &TF_Faturamento_Impressao_Parametros::CurrencyEdit1KeyDown);
    b_banco = new TSpeedButton(this);
    b_banco->SetName(QStringLiteral("b_banco"));
    b_banco->SetParent(this);
    b_banco->SetBounds(78, 155, 23, 23);
    b_banco->SetCaption(QStringLiteral("..."));
    b_banco->SetHint(QStringLiteral("Pesquisa Bancos"));
    b_banco->SetShowHint(true);
    b_banco->OnClick = Method(this, &TF_Faturamento_Impressao_Parametros::b_bancoClick);
    Label5 = Rotulo(this, QStringLiteral("Label5"), QStringLiteral("<Todos>"), 108, 160);
    rgTipoImpressao = new TRadioGroup(this);
    rgTipoImpressao->SetName(QStringLiteral("rgTipoImpressao"));
    rgTipoImpressao->SetParent(this);
    rgTipoImpressao->SetBounds(16, 184, 170, 40);
    rgTipoImpressao->SetCaption(QStringLiteral("Tipo de Impressão"));
    rgTipoImpressao->SetColumns(2);
    rgTipoImpressao->Items()->Add(QStringLiteral("&Matricial"));
    rgTipoImpressao->Items()->Add(QStringLiteral("&Laser"));
    // The first item is selected before OnClick is assigned, so the handler does not run during
    // construction. FormShow calls it directly, and Metodo_Impressao gets its value there.
    rgTipoImpressao->SetItemIndex(0);
    rgTipoImpressao->OnClick = Method(this, &TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick);
    Label7 = Rotulo(this, QStringLiteral("Label7"), QStringLiteral("Data Base"), 200, 184);
    AdrockDateTimeEdit1 = new TDateEdit(this);
    AdrockDateTimeEdit1->SetName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->SetParent(this);
    AdrockDateTimeEdit1->SetBounds(200, 200, 100, 21);
    // The date starts disabled and is opened by Romaneio_FinalExit when the range needs an index
    // conversion.
    AdrockDateTimeEdit1->SetEnabled(false);

    B_OK->OnClick = Method(this, &TF_Faturamento_Impressao_Parametros::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Faturamento_Impressao_Parametros::B_CancelaClick);
    OnShow = Method(this, &TF_Faturamento_Impressao_Parametros::FormShow);
}

// Whoever frees it leaves the global clear.
TF_Faturamento_Impressao_Parametros::~TF_Faturamento_Impressao_Parametros() {
    // The comparison keeps the global intact when another instance than the registered one is
    // destroyed.
    if (F_Faturamento_Impressao_Parametros == this) F_Faturamento_Impressao_Parametros = nullptr;
}

// Shows or hides the boleto questions as one group; the load list range and the base date are not
// part of it. B_OKClick looks at the visibility of boleto_1, so hiding the group also switches off
// the checks on the boleto numbers.
void TF_Faturamento_Impressao_Parametros::ExibeControlesBoleto(bool exibe) {
    for (TControl* c : std::initializer_list<TControl*>{Label3, boleto_1, Label4, boleto_2, Label6, CurrencyEdit1,
                                                         b_banco, Label5, rgTipoImpressao})
        c->SetVisible(exibe);
}

void TF_Faturamento_Impressao_Parametros::FormShow(TObject*) {
    for (TCurrencyEdit* e : {Romaneio_Inicial, Romaneio_Final, boleto_1, boleto_2, CurrencyEdit1}) e->Clear();
    Label5->SetCaption(QStringLiteral("<Todos>"));
    SetActiveControl(Romaneio_Inicial);
    rgTipoImpressaoClick(this);
}

void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(TObject*) {
    // Index 1 is laser and gives "L"; index 0 gives "M". The two number fields are usable only for
    // dot matrix, and their colour follows their state.
    const bool laser = rgTipoImpressao->ItemIndex() == 1;
    Metodo_Impressao = laser ? QStringLiteral("L") : QStringLiteral("M");
    for (TCurrencyEdit* e : {boleto_1, boleto_2}) {
        e->SetEnabled(!laser);
        e->SetColor(laser ? clMenu : clWindow);
    }
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit(TObject*) {
    // Zero stands for all banks and needs no lookup. VarToStr turns a Null name into empty text
    // instead of failing.
    const double codigo = CurrencyEdit1->Value();
    if (codigo != 0) {
        Label5->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("Nome"),
                                                    QStringLiteral("Codigo_Banco"), codigo)));
    } else {
        Label5->SetCaption(QStringLiteral("<Todos>"));
    }
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_banco->Click();
}

// Uses the shared search form: its query is closed and its SQL replaced by the bank search before
// it opens. Focus goes to the bank field first, so it is there whether or not a bank is chosen.
void TF_Faturamento_Impressao_Parametros::b_bancoClick(TObject*) {
    SetActiveControl(CurrencyEdit1);
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().Add(QStringLiteral("SELECT Codigo_Banco \"Código\", Nome \"Nome\""));
    q->SQL().Add(QStringLiteral(" FROM KALDO_FIN.Banco"));
    q->SQL().Add(QStringLiteral(" WHERE nome like :wordsearch ESCAPE '' "));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // A Null result means no bank was picked, and the number already in the field is kept.
    if (!VarIsNull(v)) {
        CurrencyEdit1->SetValue(v.toDouble());
        // Setting the value by code does not fire the exit event, so the handler is called
        // directly to show the new bank's name.
        CurrencyEdit1Exit(CurrencyEdit1);
    }
}

// Searches the range for an order whose price table uses an index other than 1. One such order
// enables the base date, because those values need a conversion date; otherwise the field is
// disabled.
void TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit(TObject*) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT 1 FROM KALDO_ven.tabela_preco t, KALDO_ven.pedido p "));
    q.SQL().Add(QStringLiteral(" WHERE t.sequencial_Tabela_preco = p.sequencial_tabela_preco "));
    q.SQL().Add(QStringLiteral("   AND t.codigo_indice <> 1 "));
    q.SQL().Add(QStringLiteral("   AND p.sequencial_romaneio between :romaneio_inicial and :romaneio_final "));
    q.ParamByName(QStringLiteral("romaneio_inicial")).SetAsFloat(Romaneio_Inicial->Value());
    q.ParamByName(QStringLiteral("romaneio_final")).SetAsFloat(Romaneio_Final->Value());
    q.Open();
    if (!q.IsEmpty()) {
        AdrockDateTimeEdit1->SetEnabled(true);
        // Dropping the fraction of the server's date and time leaves midnight of that day:
        // 45000.75, six in the evening, becomes 45000.
        AdrockDateTimeEdit1->SetDate(static_cast<double>(static_cast<long long>(DataHoraServidor())));
    } else {
        AdrockDateTimeEdit1->SetEnabled(false);
    }
}

// The checks run in order and the first that fails shows its message and aborts, before the modal
// result is set. The user therefore corrects one problem at a time with the dialog still open.
void TF_Faturamento_Impressao_Parametros::B_OKClick(TObject*) {
    const double inicial = Romaneio_Inicial->Value();
    const double final = Romaneio_Final->Value();
    if (inicial == 0 || final == 0) {
        MessageDlg(QStringLiteral("Romaneio inicial e/ou final deve ser maior que ZERO !"), mtError, mbOKOnly);
        SetActiveControl(Romaneio_Inicial);
        Abort();
    }
    // Equal numbers pass, so 100 to 100 prints a single load list.
    if (inicial > final) {
        MessageDlg(QStringLiteral("Romaneio inicial não pode ser maior que o final !"), mtError, mbOKOnly);
        SetActiveControl(Romaneio_Inicial);
        Abort();
    }
    // The first number is required only for dot matrix and only while the boleto fields are
    // visible.
    if (boleto_1->Visible() && boleto_1->Value() == 0 && Metodo_Impressao == QLatin1String("M")) {
        MessageDlg(QStringLiteral("Digite o número do primeiro boleto!"), mtError, mbOKOnly);
        Abort();
    }
    // The second entry guards against typing errors: 120 and 121 do not match, so both fields are
    // emptied and the number must be typed twice again.
    if (boleto_1->Visible() && boleto_1->Value() != boleto_2->Value()) {
        MessageDlg(QStringLiteral("Número do boleto não confere! Digite novamente!"), mtWarning, mbOKOnly);
        boleto_1->Clear();
        boleto_2->Clear();
        SetActiveControl(boleto_1);
        Abort();
    }
    // Laser needs one definite bank, while dot matrix accepts 0 as all banks.
    if (CurrencyEdit1->Value() == 0 && Metodo_Impressao == QLatin1String("L")) {
        MessageDlg(QStringLiteral("Na Impressão a Laser não é permitido o banco 0!"), mtError, mbOKOnly);
        Abort();
    }
    // Banco is assigned only after all checks have passed, so a refused or cancelled dialog leaves
    // its earlier value unchanged.
    Banco = CurrencyEdit1->Value();
    SetModalResult(mrOk);
}

void TF_Faturamento_Impressao_Parametros::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

} // namespace kaldo
