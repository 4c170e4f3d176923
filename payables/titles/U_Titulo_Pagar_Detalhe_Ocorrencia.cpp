/*
 * Edits one occurrence row of the payable-title detail, using data-aware controls bound to the
 * detail's own data source. Choosing a type, by leaving the code field or through the search
 * window, looks the type up, checks the user's permission, fills the description and decides how
 * the complement may be entered. The complement's edit box is not bound to the row, so its change
 * handler copies the text across while the row is being edited. The detail must have created its
 * query and data source before the dialog is built. A second, much smaller form shows a remark in
 * a read-only memo.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace osql = sql_ocorrencia;

// Set by the detail's CriaOcorrencias and cleared by the form's destructor.
// Q_HistoricoOcorrenciaBeforePost tests it for null before using it.
TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
// Set only while DBGrid4CellClick is showing a remark, and null again afterwards.
TF_Titulo_Pagar_Ocorrencia* F_Titulo_Pagar_Ocorrencia = nullptr;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// A null dataset counts as not being edited.
bool EmEdicao(TDataSet* t) { return t && (t->State() == dsEdit || t->State() == dsInsert); }

// Focus is a courtesy here: a control that cannot take it is skipped and a refusal is swallowed,
// so the caller still reaches its own next step, such as Abort.
void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

// Used both when the type field is left and when the row is posted, so the user reads the same
// text in either case.
QString MensagemOcorrenciaNaoPermitida(const QString& descricao) {
    // "oocorrencia" is the text users know.
    return QStringLiteral("Operação não permitida! Usuário: ") + QLatin1Char('"') + UsuarioAtual() + QLatin1Char('"') +
           QStringLiteral(", não tem permissão na oocorrencia a pagar: ") + QLatin1Char('"') + descricao + QLatin1Char('"') +
           QStringLiteral(".  Por favor, verifique!");
}

// Reads DS_HistoricoOcorrencia from the detail at once, so the detail must create that data source
// first. The detalhe pointer is kept for the handlers and must outlive the form.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner, TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    SetCaption(QStringLiteral("Ocorrência"));
    SetClientWidth(560);
    SetClientHeight(300);
    SetPosition(poScreenCenter);
    TDataSource* ds = detalhe->DS_HistoricoOcorrencia;
    // Places the label 3 pixels below the top of its field so the texts line up: the field at y 52
    // gets its label at 55.
    auto rotulo = [this](const char* nome, const char* texto, int y) {
        auto* l = Make<TLabel>(this, this, QString::fromLatin1(nome), {12, y + 3, 90, 16});
        l->SetCaption(QString::fromUtf8(texto));
        return l;
    };
    rotulo("Label_Data", "Data", 52);
    DBDateEdit1 = Make<TDBDateEdit>(this, this, QStringLiteral("DBDateEdit1"), {104, 52, 100, 21});
    DBDateEdit1->SetDataSource(ds);
    DBDateEdit1->SetDataField(QStringLiteral("DATA"));
    rotulo("Label_Ocorrencia", "Ocorrência", 80);
    DBEdit1 = Make<TDBEdit>(this, this, QStringLiteral("DBEdit1"), {104, 80, 60, 21});
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    b_ocorrencia = Make<TSpeedButton>(this, this, QStringLiteral("b_ocorrencia"), {166, 80, 22, 21});
    b_ocorrencia->SetCaption(QStringLiteral("..."));
    DBText1 = Make<TDBText>(this, this, QStringLiteral("DBText1"), {194, 83, 350, 16});
    DBText1->SetDataSource(ds);
    DBText1->SetDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
    rotulo("Label_Complemento", "Complemento", 108);
    // Gets no data source, unlike its neighbours. Its text reaches the row only through
    // AdrockMaskEdit1Change.
    AdrockMaskEdit1 = Make<TMaskEdit>(this, this, QStringLiteral("AdrockMaskEdit1"), {104, 108, 200, 21});
    rotulo("Label_Observacao", "Observação", 136);
    DBMemo1 = Make<TDBMemo>(this, this, QStringLiteral("DBMemo1"), {104, 136, 440, 150});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);

    b_ocorrencia->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick);
    DBEdit1->OnExit = Method(this, &TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit);
    DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) b_ocorrencia->Click();
    };
    AdrockMaskEdit1->OnChange = Method(this, &TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change);
    B_Novo->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick);
    FirstTabField = DBDateEdit1;
    OnShow = Method(this, &TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow);
}

// Clears the global only if it still points to this form, so destroying an older instance cannot
// wipe a newer one.
TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
    if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TObject* Sender) {
    TDataSet* linha = detalhe_->Q_HistoricoOcorrencia;
    // A TDateTime holds the day in its whole part and the time in its fraction, so floor keeps the
    // date alone: 45000.75 becomes 45000. A date already on the row is kept.
    if (EmEdicao(linha) && F(linha, "DATA")->IsNull()) F(linha, "DATA")->SetAsDateTime(std::floor(DataHoraServidor()));
    DBDateEdit1->SetEnabled(false);
    // The form is reused, so the mask, text and disabled state left by the last type are cleared.
    // The mask goes first, so that the empty text is not shaped by it.
    AdrockMaskEdit1->SetEditMask(QString());
    AdrockMaskEdit1->SetText(QString());
    AdrockMaskEdit1->SetEnabled(true);
    FirstTabField = DBDateEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(TObject*) {
    TDataSet* linha = detalhe_->Q_HistoricoOcorrencia;
    // Assigning a field outside edit or insert state raises an exception, hence the test.
    if (EmEdicao(linha)) F(linha, "COMPLEMENTO")->SetAsString(AdrockMaskEdit1->Text());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TObject*) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    // The search window is shared and kept between uses, so its query is closed before it gets
    // this search's SQL.
    q->Close();
    q->SQL().SetText(QString::fromUtf8(osql::kPesquisaOcorrencia));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // A null or empty result means nothing was picked, and the row stays as it was.
    if (VarIsNull(v) || VarToStr(v).isEmpty()) return;
    TDataSet* linha = detalhe_->Q_HistoricoOcorrencia;
    if (!EmEdicao(linha)) linha->Edit();
    F(linha, "ID_OCORRENCIA_PAGAR")->SetValue(v);
    // Setting the field in code does not fire the edit's exit event, so the type's rules are
    // applied by calling the handler directly.
    DBEdit1Exit(DBEdit1);
}

// Applies the rules of the typed type to the row and to the complement box. It does nothing unless
// the row is being edited.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TObject*) {
    TDataSet* linha = detalhe_->Q_HistoricoOcorrencia;
    if (!EmEdicao(linha)) return;
    TQuery tipo;
    tipo.SetDatabaseName(QStringLiteral("Data_Base"));
    tipo.SQL().SetText(QString::fromUtf8(osql::kTipoOcorrencia));
    tipo.ParamByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(F(linha, "ID_OCORRENCIA_PAGAR")->Value());
    tipo.Open();
    if (!tipo.IsEmpty()) {
        TField* complemento = F(linha, "COMPLEMENTO");
        // 1.
        complemento->SetEditMask(QString());
        // 2.
        const QString descricao = F(&tipo, "DESCRICAO")->AsString();
        // The description is filled in before the message, so the refused type can be seen on the
        // form. Abort then raises a silent exception that skips the rest, including the search
        // handler that may have called this.
        if (F(&tipo, "PERMISSAO_USUARIO")->AsFloat() == 0) {
            F(linha, "DESCRICAO_OCORRENCIA")->SetAsString(descricao);
            MessageDlg(MensagemOcorrenciaNaoPermitida(descricao), mtError, TMsgDlgButtons() << mbOK);
            Foca(DBEdit1);
            Abort();
        }
        // Stores "." because posting refuses an empty complement. The field is also written
        // directly, since the edit box need not report a change when it already holds ".".
        auto semComplemento = [&] {
            AdrockMaskEdit1->SetEditMask(QString());
            AdrockMaskEdit1->SetText(QStringLiteral("."));
            complemento->SetAsString(QStringLiteral("."));
            AdrockMaskEdit1->SetEnabled(false);
        };
        if (F(&tipo, "COMPLEMENTO")->AsFloat() != 1) {
            // 3.
            semComplemento();
        } else {
            // 4.
            AdrockMaskEdit1->SetEnabled(true);
            // Only types whose COMPLEMENTO is 1 get here, and this letter selects the mask, the
            // starting text or the "." filler.
            const QString kind = F(&tipo, "TIPO_COMPLEMENTO")->AsString();
            if (kind == QLatin1String("D")) {
                // The 0 in the mask's second section keeps the slashes out of Text, so 25/12/2024
                // is copied to the row as 25122024.
                AdrockMaskEdit1->SetEditMask(QStringLiteral("!99/99/0000;0;"));
            } else if (kind == QLatin1String("C")) {
                AdrockMaskEdit1->SetEditMask(QString());
                const QString campo = F(&tipo, "CAMPO_MODIFICACAO")->AsString();
                TDataSet* titulo = detalhe_->Browse()->Q_TituloPagar;
                // Starts from the title's present number, or its bank number for R, so the user
                // changes the current value instead of retyping it. G takes no typed complement,
                // and other values start empty.
                if (campo == QLatin1String("U")) AdrockMaskEdit1->SetText(F(titulo, "NUMERO_TITULO")->AsString());
                else if (campo == QLatin1String("R")) AdrockMaskEdit1->SetText(F(titulo, "NUMERO_TITULO_BANCO")->AsString());
                else if (campo == QLatin1String("G")) semComplemento();
                else AdrockMaskEdit1->SetText(QString());
            } else if (kind == QLatin1String("V")) {
                semComplemento();
            } else {
                // Removes a date mask left by an earlier type and keeps the text already typed.
                AdrockMaskEdit1->SetEditMask(QString());
            }
        }
        F(linha, "DESCRICAO_OCORRENCIA")->SetAsString(descricao);
    } else {
        // An unknown code clears the description, so the one from the previous code does not stay
        // beside it.
        F(linha, "DESCRICAO_OCORRENCIA")->SetAsString(QString());
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TObject* Sender) {
    // Moving the focus makes the control that had it, such as the remark memo, write its text to
    // the row before the base class handler runs.
    Foca(DBEdit1);
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Opens with an empty memo. The caller fills it before showing the form and also frees the form.
TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    SetCaption(QStringLiteral("Observação"));
    SetClientWidth(480);
    SetClientHeight(240);
    SetPosition(poScreenCenter);
    mObservacao = Make<TMemo>(this, this, QStringLiteral("mObservacao"));
    mObservacao->SetAlign(alClient);
    mObservacao->SetReadOnly(true);
    mObservacao->Lines()->Clear();
}

} // namespace kaldo
