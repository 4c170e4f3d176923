/*
 * Lets the user edit one settlement row: gross or net amount, two additions, two discounts, the
 * ledger account behind each of them, and a note. The controls are bound to the settlement form's
 * data source while the arithmetic goes through MainTable, so both must stand on the same row for
 * typed values to count. Leaving an amount field recalculates whichever of gross and net is not
 * being typed; showing the form applies the company's permissions first. Saving recalculates,
 * checks the accounts, then either stores the row or, in return mode, only posts it. The outcome
 * is left in the form's tag, 1 for confirmed and 0 for left without saving.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;

using namespace controles_liquidacao;

namespace {

// One row of permission flags per company, two for each addition or discount: one for its account,
// one for its amount. FormShowDetalhe builds the column names from a prefix and a suffix, so a
// renamed column must be changed there too.
constexpr const char* kPermite = "Select Rec_Acrescimo1_Permite_Conta, Rec_Acrescimo2_Permite_Conta, \n"
                                 "       Rec_Acrescimo1_Permite_Valor, Rec_Acrescimo2_Permite_Valor, \n"
                                 "       Rec_Desconto1_Permite_Conta, Rec_Desconto2_Permite_Conta, \n"
                                 "       Rec_Desconto1_Permite_Valor, Rec_Desconto2_Permite_Valor \n"
                                 "  From Kaldo_Fin.Parametros \n"
                                 " Where codigo_empresa = :empresa ";
// The account of the company or of a company that has it as branch; the
// company is bound where the original formatted it in.
constexpr const char* kDescricaoConta = "SELECT DESCRICAO FROM KALDO_FIS.CONTA_CONTABIL\n"
                                        " WHERE CONTA = :conta\n"
                                        "   AND (    (codigo_empresa = :empresa)\n"
                                        "  OR (codigo_empresa IN (SELECT e.codigo_empresa\n"
                                        "                           FROM kaldo_fis.filial e\n"
                                        "                          WHERE e.codigo_empresa_filial = :empresa))\n"
                                        ")";
// The account is the second column because b_contaClick asks for result field 2; reordering the
// columns would put the description into the account field.
constexpr const char* kPesquisaConta =
    "SELECT Descricao \"Descrição\", Conta \"Conta Contábil\"\n"
    "  FROM KALDO_FIS.CONTA_CONTABIL\n"
    " WHERE upper(descricao) like :wordsearch ESCAPE ''\n"
    "   AND (codigo_empresa = :empresa\n"
    "        OR codigo_empresa IN (SELECT codigo_empresa FROM KALDO_FIS.FILIAL WHERE codigo_empresa_filial = :empresa))\n"
    " ORDER BY Descricao";

double Numero(TDataSet* t, const char* campo) { return t->FieldByName(QString::fromLatin1(campo))->AsFloat(); }

// Sets state and colour together, so a locked field is grey like the form and an open one has the
// window colour.
void Habilita(TWinControl* c, bool sim) {
    c->SetEnabled(sim);
    c->SetColor(sim ? clWindow : clBtnFace);
}

} // namespace

// Builds the controls in code and binds them to the settlement form's data source. That pointer is
// read once, here, so the settlement form must exist before this dialog is created; otherwise the
// controls stay without a data source.
TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Recebimento Título"));
    SetClientWidth(560);
    SetClientHeight(380);
    auto* painel = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    TDataSource* ds = F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr;
    auto texto = [&](const char* nome, const char* campo, TBounds b) {
        auto* t = Make<TDBText>(this, painel, QString::fromLatin1(nome), b);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    auto edit = [&](const char* nome, const char* campo, TBounds b) {
        auto* e = Make<TDBEdit>(this, painel, QString::fromLatin1(nome), b);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    Rotulo(this, painel, "Label4", "Título", {12, 12, 80, 13});
    DBText1 = texto("DBText1", "CODIGO_ESPECIE", {12, 28, 40, 17});
    DBText2 = texto("DBText2", "NUMERO_TITULO", {56, 28, 110, 17});
    Rotulo(this, painel, "Label5", "Vencimento", {180, 12, 80, 13});
    DBText3 = texto("DBText3", "DATA_VENCIMENTO", {180, 28, 80, 17});
    Rotulo(this, painel, "Label6", "Valor", {290, 12, 100, 13});
    DBText4 = texto("DBText4", "VALOR", {290, 28, 100, 17});
    Rotulo(this, painel, "Label7", "Valor em Aberto", {420, 12, 110, 13});
    DBText5 = texto("DBText5", "VALOR_ABERTO", {420, 28, 110, 17});

    Radio_Bruto = Make<TRadioButton>(this, painel, QStringLiteral("Radio_Bruto"), {12, 56, 80, 17});
    Radio_Bruto->SetCaption(QStringLiteral("&Bruto"));
    // The two amount editors do not exist yet. OnClick is linked only at the end of the
    // constructor, so this cannot run Verifica_Opcao against null pointers; FormShowDetalhe makes
    // the first call.
    Radio_Bruto->SetChecked(true);
    Radio_Liquido = Make<TRadioButton>(this, painel, QStringLiteral("Radio_Liquido"), {150, 56, 80, 17});
    Radio_Liquido->SetCaption(QStringLiteral("&Líquido"));
    DBEdit1 = edit("DBEdit1", "VALOR_BRUTO", {12, 78, 120, 21});
    DBEdit6 = edit("DBEdit6", "VALOR_LIQUIDO", {150, 78, 120, 21});
    Rotulo(this, painel, "Label8", "Data", {290, 60, 60, 13});
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, painel, QStringLiteral("AdrockDBDateTimeEdit1"), {290, 78, 100, 21});
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    // The date is shown but not editable. FormShowDetalhe tests this state to choose the first
    // field, so enabling the editor also moves the initial focus to it.
    AdrockDBDateTimeEdit1->SetEnabled(false);
    AdrockDBDateTimeEdit1->SetColor(clBtnFace);

    Rotulo(this, painel, "Label9", "Acréscimo", {12, 110, 80, 13});
    Rotulo(this, painel, "Label10", "Conta", {150, 110, 80, 13});
    DBEdit7 = edit("DBEdit7", "ACRESCIMO1", {12, 126, 120, 21});
    DBEdit11 = edit("DBEdit11", "CONTA_CA1", {150, 126, 120, 21});
    b_ca1 = Make<TButton>(this, painel, QStringLiteral("b_ca1"), {272, 126, 21, 21});
    Label22 = Rotulo(this, painel, "Label22", "", {300, 130, 250, 13});
    DBEdit8 = edit("DBEdit8", "ACRESCIMO2", {12, 152, 120, 21});
    DBEdit12 = edit("DBEdit12", "CONTA_CA2", {150, 152, 120, 21});
    b_ca2 = Make<TButton>(this, painel, QStringLiteral("b_ca2"), {272, 152, 21, 21});
    Label1 = Rotulo(this, painel, "Label1", "", {300, 156, 250, 13});
    Rotulo(this, painel, "Label11", "Desconto", {12, 182, 80, 13});
    DBEdit9 = edit("DBEdit9", "DESCONTO1", {12, 198, 120, 21});
    DBEdit13 = edit("DBEdit13", "CONTA_CD1", {150, 198, 120, 21});
    b_cd1 = Make<TButton>(this, painel, QStringLiteral("b_cd1"), {272, 198, 21, 21});
    Label2 = Rotulo(this, painel, "Label2", "", {300, 202, 250, 13});
    DBEdit10 = edit("DBEdit10", "DESCONTO2", {12, 224, 120, 21});
    DBEdit14 = edit("DBEdit14", "CONTA_CD2", {150, 224, 120, 21});
    b_cd2 = Make<TButton>(this, painel, QStringLiteral("b_cd2"), {272, 224, 21, 21});
    Label3 = Rotulo(this, painel, "Label3", "", {300, 228, 250, 13});
    Rotulo(this, painel, "Label12", "Observações", {12, 254, 100, 13});
    DBMemo1 = Make<TDBMemo>(this, painel, QStringLiteral("DBMemo1"), {12, 270, 536, 60});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));

    // Ties each account editor to its button, description label, amount editor, field names and
    // error text, so the handlers can loop instead of repeating code four times. The order must
    // match the name list in FormShowDetalhe, which pairs the two by index.
    contas_[0] = {DBEdit11, b_ca1, Label22, DBEdit7, "CONTA_CA1", "ACRESCIMO1", "Falta Conta Acréscimo 1 !"};
    contas_[1] = {DBEdit12, b_ca2, Label1, DBEdit8, "CONTA_CA2", "ACRESCIMO2", "Falta Conta Acréscimo 2 !"};
    contas_[2] = {DBEdit13, b_cd1, Label2, DBEdit9, "CONTA_CD1", "DESCONTO1", "Falta Conta Desconto 1 !"};
    contas_[3] = {DBEdit14, b_cd2, Label3, DBEdit10, "CONTA_CD2", "DESCONTO2", "Falta Conta Desconto 2 !"};
    // The four lines share the same handlers, which find their own line from the sender through
    // ContaDe.
    for (const Conta& c : contas_) {
        c.botao->SetCaption(QStringLiteral("..."));
        c.botao->OnClick = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::b_contaClick);
        c.edit->OnExit = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::ContaExit);
        c.edit->OnKeyDown = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::ContaKeyDown);
    }
    // These six amounts are the inputs of Atualiza_Valor, so leaving one of them brings gross and
    // net back into agreement.
    for (TDBEdit* e : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        e->OnExit = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::ValorExit);
    Radio_Bruto->OnClick = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao);
    Radio_Liquido->OnClick = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao);
    B_Grava->OnClick = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::B_GravaDetalheClick);
    B_Sair->OnClick = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::B_SairDetalheClick);
    OnShow = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::FormShowDetalhe);
    OnClose = Method(this, &TF_Recebimento_Titulo_Banco_Detalhe::FormCloseDetalhe);
}

// Clears the global only when it points here, so destroying another instance does not lose the one
// still in use.
TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe() {
    if (F_Recebimento_Titulo_Banco_Detalhe == this) F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

// Accepts either the editor or the button of a line, which lets exit, key and click handlers share
// the lookup. A sender outside the table gives null, and callers must check for it.
const TF_Recebimento_Titulo_Banco_Detalhe::Conta* TF_Recebimento_Titulo_Banco_Detalhe::ContaDe(TObject* Sender) const {
    for (const Conta& c : contas_)
        if (Sender == c.edit || Sender == c.botao) return &c;
    return nullptr;
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShowDetalhe(TObject* Sender) {
    // 1.
    DBEdit6->SetEnabled(true);
    // The first field must be able to take focus when the base FormShow runs. The net editor may
    // still be disabled from an earlier showing, which is why it is enabled above; Verifica_Opcao
    // then locks the unused one again.
    if (AdrockDBDateTimeEdit1->Enabled()) FirstTabField = AdrockDBDateTimeEdit1;
    else FirstTabField = Radio_Bruto->Checked() ? DBEdit1 : DBEdit6;
    FormShow(Sender);
    B_Novo->SetEnabled(false);
    Verifica_Opcao(nullptr);
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(kPermite));
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(F_Recebimento_Titulo ? F_Recebimento_Titulo->EmpresaLocal() : 0);
    q->Open();
    // A flag counts only when it equals 1. A company without a parameter row gets false
    // throughout, so all four accounts and their amounts are locked.
    auto flag = [&](const char* campo) { return !q->IsEmpty() && q->FieldByName(QString::fromLatin1(campo))->AsFloat() == 1; };
    const char* nomes[4] = {"Rec_Acrescimo1", "Rec_Acrescimo2", "Rec_Desconto1", "Rec_Desconto2"};
    for (int i = 0; i < 4; ++i) {
        // The joined name is a temporary that lives until the end of this statement, long enough
        // for the call. For i = 2 it reads Rec_Desconto1_Permite_Conta.
        const bool conta = flag((QByteArray(nomes[i]) + "_Permite_Conta").constData());
        const bool valor = flag((QByteArray(nomes[i]) + "_Permite_Valor").constData());
        Habilita(contas_[i].edit, conta);
        contas_[i].botao->SetEnabled(conta);
        Habilita(contas_[i].valor, valor);
    }
    // Fills the labels for the accounts already on the row, since no exit event has fired for them
    // yet.
    for (const Conta& c : contas_) MostraDescricao(c);
}

// Derives the amount that is not being typed. With gross 100, additions of 5 and discounts of 3,
// net becomes 102; in net mode, 102 - 5 + 3 gives gross 100. Without an open, non-empty table it
// does nothing, and otherwise it leaves the row in edit mode, which B_GravaDetalheClick relies on.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor() {
    TDataSet* t = MainTable;
    if (!t || !t->Active() || t->IsEmpty()) return;
    if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
    const double a = Numero(t, "ACRESCIMO1") + Numero(t, "ACRESCIMO2");
    const double d = Numero(t, "DESCONTO1") + Numero(t, "DESCONTO2");
    if (Radio_Bruto->Checked())
        t->FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsFloat(Numero(t, "VALOR_BRUTO") + a - d);
    else
        t->FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsFloat(Numero(t, "VALOR_LIQUIDO") - a + d);
}

// Opens only the amount that serves as input; the other is calculated. Switching changes no
// figures by itself, the next recalculation does.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao(TObject*) {
    const bool bruto = Radio_Bruto->Checked();
    Habilita(DBEdit1, bruto);
    Habilita(DBEdit6, !bruto);
}

void TF_Recebimento_Titulo_Banco_Detalhe::ValorExit(TObject*) { Atualiza_Valor(); }

// Looks up the description for the account as typed. An empty or unknown account clears the label,
// so an old description never stays beside a new number; it does not reject the account.
void TF_Recebimento_Titulo_Banco_Detalhe::MostraDescricao(const Conta& c) {
    const QString conta = c.edit->Text().trimmed();
    QString descricao;
    if (!conta.isEmpty()) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(kDescricaoConta));
        q->ParamByName(QStringLiteral("conta")).SetAsString(conta);
        q->ParamByName(QStringLiteral("empresa")).SetAsFloat(F_Recebimento_Titulo ? F_Recebimento_Titulo->EmpresaLocal() : 0);
        q->Open();
        if (!q->IsEmpty()) descricao = q->Fields()[0]->AsString();
    }
    c.descricao->SetCaption(descricao);
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(TObject* Sender) {
    if (const Conta* c = ContaDe(Sender)) MostraDescricao(*c);
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaKeyDown(TObject* Sender, Word& Key, TShiftState) {
    const Conta* c = ContaDe(Sender);
    // F3 goes through the button, so an account locked by the company parameters cannot be
    // searched from the keyboard either.
    if (Key == VK_F3 && c && c->botao->Enabled()) c->botao->Click();
}

void TF_Recebimento_Titulo_Banco_Detalhe::b_contaClick(TObject* Sender) {
    const Conta* c = ContaDe(Sender);
    if (!c || !F_PesquisaGlobal || !MainTable) return;
    // The focus check matters because making a control active that cannot take focus raises an
    // error in the VCL.
    if (c->edit->CanFocus()) SetActiveControl(c->edit);
    TQuery* q = F_PesquisaGlobal->Query;
    // The query belongs to the shared search form and may hold an earlier search, so it is closed
    // before its text is replaced.
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaConta));
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(F_Recebimento_Titulo ? F_Recebimento_Titulo->EmpresaLocal() : 0);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // Null means nothing was chosen; returning here leaves the row and its edit state as they
    // were.
    if (VarIsNull(v)) return;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QString::fromLatin1(c->campo))->SetValue(v);
    // Reads the editor's text rather than v, so it must follow the field assignment that refreshes
    // the bound editor.
    MostraDescricao(*c);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaDetalheClick(TObject*) {
    // 1.
    ExecutaOnExit();
    // Giving up focus lets the editor being typed in hand its text to the row before the
    // recalculation reads it.
    SetActiveControl(nullptr);
    Atualiza_Valor();
    // The summed fields are written from the same four amounts used for gross and net, for example
    // 5 and 1.5 give ACRESCIMOS 6.5. This comes after Atualiza_Valor because fields can be
    // assigned only in edit or insert mode.
    TDataSet* t = MainTable;
    // 2.
    t->FieldByName(QStringLiteral("ACRESCIMOS"))->SetAsFloat(Numero(t, "ACRESCIMO1") + Numero(t, "ACRESCIMO2"));
    t->FieldByName(QStringLiteral("DESCONTOS"))->SetAsFloat(Numero(t, "DESCONTO1") + Numero(t, "DESCONTO2"));
    // 3.
    for (const Conta& c : contas_) {
        // An amount above zero needs an account: ACRESCIMO1 of 10 with a blank CONTA_CA1 shows its
        // message, while 0 passes. Abort then leaves the handler before anything is posted, with
        // the dialog still open.
        if (Numero(t, c.campoValor) > 0 && c.edit->Text().trimmed().isEmpty()) {
            MessageDlg(QString::fromUtf8(c.falta), mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // 4.
    if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
    // Without a settlement form this counts as normal mode, and the row is stored directly.
    const bool devolucao = F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao;
    if (!devolucao) {
        // 5. Post, apply and commit (a transaction unless one is open).
        Grava();
        // 6.
        if (F_Recebimento_Titulo_Banco_Detalhe) F_Recebimento_Titulo_Banco_Detalhe->SetTag(1);
        // Reached only once Grava has returned, so an exception while storing does not mark the
        // line as confirmed. The global and this instance are both marked because they can be
        // different objects.
        SetTag(1);
        Close();
        return;
    }
    // Return mode: the line goes into the cached row only, so the caller
    // posts what the user typed inside the wizard's transaction.
    t->Post();
    if (F_Recebimento_Titulo_Banco_Detalhe) F_Recebimento_Titulo_Banco_Detalhe->SetTag(1);
    SetTag(1);
    // 7.
    Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairDetalheClick(TObject*) {
    ExecutaOnExit();
    SetActiveControl(nullptr);
    Atualiza_Valor();
    // The base exit (normal mode) asks about pending changes on close; Yes
    // stores the row, but the line still counts as not confirmed.
    Close();
    if (F_Recebimento_Titulo_Banco_Detalhe) F_Recebimento_Titulo_Banco_Detalhe->SetTag(0);
    // Written after Close, so 0 is the final value whatever the closing steps did to the tag.
    SetTag(0);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormCloseDetalhe(TObject* Sender, TCloseAction& Action) {
    // In return mode the base close handling is skipped, because the row's fate belongs to the
    // caller's transaction and must not be settled here.
    if (F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao) return;
    FormClose(Sender, Action);
}

} // namespace kaldo
