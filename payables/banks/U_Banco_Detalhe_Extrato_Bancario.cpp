/*
 * Editor for one mapping from a bank's statement text to the credit and debit histories it stands
 * for, on a row supplied by the caller's data source. A code reaches the row by typing or through
 * the search dialog, and both ways end in ConfereHistorico, which checks that the history exists
 * and has the right type before filling in its description. A failed check shows a message and
 * raises Abort, which stops whatever was running. Grava adds its own test for an empty description
 * before the inherited save. The dataset has to be in edit or insert state, because these methods
 * assign its fields directly.
 */
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// Not assigned in this code; the destructor clears it when it points to the form being destroyed.
TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;

namespace {

// FieldByName raises an exception for an unknown column, so callers use the result without a null
// test.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// The history with its species' type (bound).
constexpr const char* kTipoHistorico = R"(SELECT /*PRG #3467 */ E.TIPO
  FROM KALDO_FIN.HISTORICO_BANCARIO H
  JOIN KALDO_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO
 WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO
   AND E.TIPO = :TIPO)";

// The histories of one species type; the type comes from code, never typed.
QString PesquisaTipo(const char* tipo) {
    // The column order matters: the code is second, which is what ResultField = 2 in
    // PesquisaHistorico picks. The type replaces %1, giving for example E.TIPO = 'C', while the
    // searched text stays a bound parameter.
    return QStringLiteral("SELECT /*PRG #3467 */ H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\"\n"
                          "  FROM KALDO_FIN.HISTORICO_BANCARIO H\n"
                          "  JOIN KALDO_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
                          " WHERE E.TIPO = '%1'\n"
                          "   AND H.DESCRICAO LIKE :WordSearch ESCAPE ''")
        .arg(QString::fromLatin1(tipo));
}

void Informa(const QString& texto) { MessageDlg(texto, mtInformation, TMsgDlgButtons() << mbOK); }

} // namespace

// The data source is borrowed: the form keeps the pointer and reads its dataset on later calls, so
// it has to outlive the form.
TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, TDataSource* mapeamentos)
    : TF_DetailGrid2(owner), mapeamentos_(mapeamentos) {
    SetName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    SetCaption(QStringLiteral("Banco Extrato Bancário"));
    SetClientWidth(520);
    SetClientHeight(270);
    const auto rotulo = [this](const char* nome, const char* texto, int l, int t) {
        auto* r = Make<TLabel>(this, this, QString::fromLatin1(nome), {l, t, 10, 13});
        r->SetAutoSize(true);
        r->SetCaption(QString::fromUtf8(texto));
    };
    const auto edit = [this, mapeamentos](const char* nome, const char* campo, TBounds b) {
        auto* e = Make<TDBEdit>(this, this, QString::fromLatin1(nome), b);
        e->SetDataSource(mapeamentos);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetTabStop(true);
        return e;
    };
    const auto texto = [this, mapeamentos](const char* nome, const char* campo, TBounds b) {
        auto* t = Make<TDBText>(this, this, QString::fromLatin1(nome), b);
        t->SetDataSource(mapeamentos);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    rotulo("Label1", "Descrição", 8, 48);
    DBEdit1 = edit("DBEdit1", "HISTORICO_CORRESPONDENTE", {8, 63, 500, 21});
    DBEdit1->SetCharCase(ecUpperCase);
    rotulo("Label2", "Histórico Bancário Crédito", 8, 92);
    DBEdit2 = edit("DBEdit2", "CODIGO_HISTORICO_BANCARIO", {8, 107, 70, 21});
    b_banco = Make<TSpeedButton>(this, this, QStringLiteral("b_banco"), {80, 107, 23, 21});
    b_banco->SetCaption(QStringLiteral("..."));
    DBText1 = texto("DBText1", "DESC_HIST_CRE", {110, 111, 400, 13});
    rotulo("Label3", "Histórico Bancário Débito", 8, 136);
    DBEdit3 = edit("DBEdit3", "CODIGO_HISTORICO_BANCARIO_DEB", {8, 151, 70, 21});
    b_bancoDeb = Make<TSpeedButton>(this, this, QStringLiteral("b_bancoDeb"), {80, 151, 23, 21});
    b_bancoDeb->SetCaption(QStringLiteral("..."));
    DBText2 = texto("DBText2", "DESC_HIST_DEB", {110, 155, 400, 13});
    DBCheckBox1 = Make<TDBCheckBox>(this, this, QStringLiteral("DBCheckBox1"), {8, 184, 150, 17});
    DBCheckBox1->SetCaption(QStringLiteral("Atualiza Extrato"));
    DBCheckBox1->SetDataSource(mapeamentos);
    DBCheckBox1->SetDataField(QStringLiteral("ATUALIZA_EXTRATO"));
    // The row holds 1 when ticked and 0 when not.
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));
    DBRadioGroup1 = Make<TDBRadioGroup>(this, this, QStringLiteral("DBRadioGroup1"), {8, 210, 330, 44});
    DBRadioGroup1->SetCaption(QStringLiteral("Forma Busca"));
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->Items()->Add(QStringLiteral("Texto Exato"));
    DBRadioGroup1->Items()->Add(QStringLiteral("Texto Iniciado Por"));
    // Values pair with Items by position, so "Texto Exato" stores 0 and "Texto Iniciado Por"
    // stores 1. Adding or reordering one list means changing the other in step.
    DBRadioGroup1->Values()->Add(QStringLiteral("0"));
    DBRadioGroup1->Values()->Add(QStringLiteral("1"));
    DBRadioGroup1->SetDataSource(mapeamentos);
    DBRadioGroup1->SetDataField(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"));

    DBEdit2->OnExit = Method(this, &TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit);
    DBEdit3->OnExit = Method(this, &TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit);
    b_banco->OnClick = Method(this, &TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick);
    b_bancoDeb->OnClick = Method(this, &TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick);
    // F3 in a code box does the same as its "..." button, going through Click so that both share
    // one handler.
    DBEdit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) b_banco->Click();
    };
    DBEdit3->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) b_bancoDeb->Click();
    };
    FirstTabField = DBEdit1;
    OnShow = Method(this, &TF_Banco_Detalhe_Extrato_Bancario::FormShow);
}

// The test keeps the destruction of one instance from clearing a pointer that already refers to
// another.
TF_Banco_Detalhe_Extrato_Bancario::~TF_Banco_Detalhe_Extrato_Bancario() {
    if (F_Banco_Detalhe_Extrato_Bancario == this) F_Banco_Detalhe_Extrato_Bancario = nullptr;
}

TDataSet* TF_Banco_Detalhe_Extrato_Bancario::Mapa() const { return mapeamentos_->DataSet(); }

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

// A description of blanks counts as empty. Abort raises a silent exception, so the inherited save
// is not reached and the user sees just the message above it.
void TF_Banco_Detalhe_Extrato_Bancario::Grava() {
    if (F(Mapa(), "HISTORICO_CORRESPONDENTE")->AsString().trimmed().isEmpty()) {
        Informa(QStringLiteral("Campo descrição precisa ser preenchido."));
        Abort();
    }
    TF_DetailGrid2::Grava();
}

// Validates the code held in the row, not the text of the box, in four steps: an empty code clears
// the description and is accepted; an unknown code is refused; a history of the other type is
// refused with the caller's message; otherwise the description is written. On a refusal the
// rejected code and the former description both stay in the row.
void TF_Banco_Detalhe_Extrato_Bancario::ConfereHistorico(TDBEdit* edit, const char* codigo, const char* descricao, const char* tipo,
                                                         const QString& mensagem) {
    TDataSet* m = Mapa();
    // Does not return: Abort raises after the focus goes back to the box. The steps below rely on
    // that, having no return of their own after a refusal.
    const auto volta = [edit] {
        if (edit->CanFocus()) edit->SetFocus();
        Abort();
    };
    // 1.
    if (F(m, codigo)->AsString().trimmed().isEmpty()) {
        F(m, descricao)->Clear();
        return;
    }
    // 2.
    const Variant nome = BuscaValorCampo(QStringLiteral("KALDO_FIN.HISTORICO_BANCARIO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_HISTORICO_BANCARIO"), F(m, codigo)->Value());
    if (VarIsNull(nome)) {
        Informa(QStringLiteral("Histórico Bancário Inexistente."));
        volta();
    }
    // 3.
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(kTipoHistorico));
    q->ParamByName(QStringLiteral("CODIGO")).SetValue(F(m, codigo)->Value());
    q->ParamByName(QStringLiteral("TIPO")).SetAsString(QString::fromLatin1(tipo));
    q->Open();
    // The type is part of the WHERE clause, so a debit history entered in the credit box (TIPO =
    // 'C') yields no row even though its code exists.
    if (q->IsEmpty()) {
        Informa(mensagem);
        volta();
    }
    // 4.
    F(m, descricao)->SetAsString(VarToStr(nome));
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(TObject*) {
    ConfereHistorico(DBEdit2, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C",
                     QStringLiteral("Histórico Bancário não é do tipo 'Crédito'."));
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(TObject*) {
    ConfereHistorico(DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D",
                     QStringLiteral("Histórico Bancário não é do tipo 'Débito'."));
}

// Lets the user pick a history of the given type and puts its code in the row. Focus goes to the
// box first, so it is the active control again once the search closes.
void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(TDBEdit* edit, const char* codigo, const char* tipo) {
    if (edit->CanFocus()) edit->SetFocus();
    // The search form is created on first use and then shared, so the SQL, result column and
    // search mode are set again on each call.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().SetText(PesquisaTipo(tipo));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen; the row keeps its code and description.
    if (VarIsNull(v)) return;
    F(Mapa(), codigo)->SetAsFloat(v.toDouble());
    // Assigning the field from code does not fire the exit event, so the handler is called by hand
    // to check the new code and fill in the description beside it.
    if (edit->OnExit) edit->OnExit(edit);
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick(TObject*) { PesquisaHistorico(DBEdit2, "CODIGO_HISTORICO_BANCARIO", "C"); }

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick(TObject*) {
    PesquisaHistorico(DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB", "D");
}

} // namespace kaldo
