/*
 * Builds and runs the form that enters one collection instruction of a title. Its controls are
 * bound to the data source passed to the constructor, so what the user types goes to the current
 * row, which the methods reach as MainTable. FormShow decides what may be edited from the state of
 * that row and of the title. A code that is typed or picked from the search ends in DBEdit1Exit,
 * which looks it up, checks the user's permission and then sets the description and the
 * complement.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "core/U_KALDO.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

namespace {

// A code whose VISIVEL_TITULO_RECEBER is not 1 gives no row, so DBEdit1Exit treats it like a code
// that does not exist. PERMISSAO is selected instead of filtered, so that the refusal can name the
// instruction.
constexpr const char* kInstrucao = R"(SELECT /*PRG #4050*/ IC.CODIGO_INSTRUCAO_COBRANCA, IC.DESCRICAO, IC.COMPLEMENTO, IC.TIPO_COMPLEMENTO,
       KALDO_FIN_PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO
  FROM KALDO_FIN.INSTRUCAO_COBRANCA IC
 WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND IC.VISIVEL_TITULO_RECEBER = 1)";
// The column order matters: b_instrucaoClick asks for result field 2, which is the code. Unlike
// the lookup by code, this query filters on the permission, so instructions the user may not use
// are not listed.
constexpr const char* kPesquisaInstrucao = R"(SELECT /*PRG #4050*/ IC.DESCRICAO "Descrição", IC.CODIGO_INSTRUCAO_COBRANCA "Código"
  FROM KALDO_FIN.INSTRUCAO_COBRANCA IC
 WHERE upper(IC.DESCRICAO) LIKE :WordSearch ESCAPE '' AND IC.VISIVEL_TITULO_RECEBER = 1
   AND KALDO_FIN_PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) = 1)";

// The travado colour counts only when the control is switched off; with ligado true it is ignored
// and the window colour is used.
void Cor(TDBEdit* e, bool ligado, TColor travado) {
    e->SetEnabled(ligado);
    e->SetColor(ligado ? clWindow : travado);
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TComponent* owner, TDataSource* ds,
                                                                                   TDataSet* titulo)
    : TF_DetailGrid2(owner), Titulo(titulo) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    SetClientWidth(520);
    SetClientHeight(270);
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    Panel1->SetAlign(alClient);
    Panel1->SetCaption(QString());
    auto rotulo = [this](const char* nome, const char* texto, int top) {
        auto* l = Make<TLabel>(this, Panel1, QString::fromLatin1(nome), {8, top, 80, 13});
        l->SetCaption(QString::fromUtf8(texto));
    };
    rotulo("Label1", "Data", 12);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, Panel1, QStringLiteral("AdrockDBDateTimeEdit1"), {96, 8, 120, 21});
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    rotulo("Label2", "Instrução", 37);
    DBEdit1 = Make<TDBEdit>(this, Panel1, QStringLiteral("DBEdit1"), {96, 33, 60, 21});
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    b_instrucao = Make<TSpeedButton>(this, Panel1, QStringLiteral("b_instrucao"), {158, 33, 23, 21});
    b_instrucao->SetCaption(QStringLiteral("..."));
    DBText3 = Make<TDBText>(this, Panel1, QStringLiteral("DBText3"), {188, 37, 320, 13});
    DBText3->SetDataSource(ds);
    DBText3->SetDataField(QStringLiteral("DESCRICAO"));
    rotulo("Label3", "Complemento", 62);
    DBEdit2 = Make<TDBEdit>(this, Panel1, QStringLiteral("DBEdit2"), {96, 58, 200, 21});
    DBEdit2->SetDataSource(ds);
    DBEdit2->SetDataField(QStringLiteral("COMPLEMENTO"));
    rotulo("Label4", "Observação", 87);
    DBMemo1 = Make<TDBMemo>(this, Panel1, QStringLiteral("DBMemo1"), {96, 84, 412, 140});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);

    DBEdit1->OnExit = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit);
    b_instrucao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick);
    // FormShow disables b_instrucao for a row that is not being inserted, and the Enabled test
    // makes F3 respect that lock as well.
    DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
    };
    B_Novo->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick);
    OnShow = Method(this, &TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow);
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::~TF_Titulo_Receber_Novo_Detalhe_Instrucao() {
    // The global is cleared only when it still points to this instance, so destroying one form
    // does not drop the pointer to another.
    if (F_Titulo_Receber_Novo_Detalhe_Instrucao == this) F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() { MainTable->Append(); }

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TObject* Sender) {
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TObject* Sender) {
    // 1.
    FirstTabField = AdrockDBDateTimeEdit1;
    // The base handler runs before the enabling below, so the states set here have the last word.
    TF_DetailGrid2::FormShow(Sender);
    // 2.
    const bool novo = MainTable && MainTable->State() == dsInsert;
    // Date, code and complement can be entered only while the row is being inserted. On an
    // existing row the observation memo is not locked here, which matches the editor's update
    // statement: it writes OBSERVACAO alone.
    for (TWinControl* c : std::initializer_list<TWinControl*>{AdrockDBDateTimeEdit1, DBEdit1, DBEdit2}) c->SetEnabled(novo);
    DBText3->SetEnabled(novo);
    b_instrucao->SetEnabled(novo);
    // 3.
    if (Titulo && Titulo->State() == dsInsert) {
        // While the title itself is new, the instruction takes the server's date without the time.
        // A row that got 14:35 from the editor's AfterInsert goes back to midnight of the server's
        // day.
        MainTable->FieldByName(QStringLiteral("DATA"))->SetAsDateTime(DateOf(DataHoraServidor()));
        AdrockDBDateTimeEdit1->SetEnabled(false);
    } else if (Titulo && Titulo->State() == dsEdit) {
        // For a title in edit the date is locked too, but the row keeps the date and time it
        // already has.
        AdrockDBDateTimeEdit1->SetEnabled(false);
    }
    // 4.
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
}

// Runs on leaving the code and also straight from b_instrucaoClick, so the row may be in browse,
// edit or insert. Nothing is written to the row until the code has been found and the permission
// checked.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(TObject*) {
    TDataSet* q = MainTable;
    if (!q) return;
    auto edita = [q] {
        if (q->State() == dsBrowse) q->Edit();
    };
    // 1.
    if (DBEdit1->Text().trimmed().isEmpty()) {
        // The null test comes first so that a browsed row with nothing to clear is not put into
        // edit.
        if (!q->FieldByName(QStringLiteral("COMPLEMENTO"))->IsNull()) {
            edita();
            q->FieldByName(QStringLiteral("COMPLEMENTO"))->Clear();
        }
        return;
    }
    // 2.
    auto c = std::make_unique<TQuery>();
    c->SetDatabaseName(QStringLiteral("Data_Base"));
    c->SQL().SetText(QString::fromUtf8(kInstrucao));
    bool numero = false;
    const double codigo = DBEdit1->Text().trimmed().toDouble(&numero);
    // Text that is not a number, such as "12a", is looked up as -1 instead of stopping on a
    // conversion error.
    c->ParamByName(QStringLiteral("CODIGO")).SetAsFloat(numero ? codigo : -1);
    c->Open();
    if (c->IsEmpty()) {
        MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), mtError, TMsgDlgButtons() << mbOK);
        // The focus goes back to the code. While the focus is leaving the
        // code, only an unfinished exit keeps it there; a caller that runs
        // the exit itself (the save's pending exit) goes on.
        if (ActiveControl() == DBEdit1) Abort();
        if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
        return;
    }
    const QString descricao = c->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    // 3.
    if (c->FieldByName(QStringLiteral("PERMISSAO"))->AsFloat() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioAtual() +
                       QStringLiteral("\", não tem permissão na instrução de cobrança: \"") + descricao +
                       QStringLiteral("\".  Por favor, verifique"),
                   mtInformation, TMsgDlgButtons() << mbOK);
        // Leaving by exception here, before edita(), keeps the row's complement and description as
        // they were.
        Abort();
    }
    // 4.
    edita();
    // The mask of the previous instruction must go first, because just type "D" sets one.
    // Otherwise a "V" or free-text complement would stay under the date mask.
    DBEdit2->SetEditMask(QString());
    TField* complemento = q->FieldByName(QStringLiteral("COMPLEMENTO"));
    // With COMPLEMENTO = 1 the type decides: "D" is typed under a date mask, "V" gets "." and
    // becomes read-only, and another type stays free text. The "." keeps the field from being
    // null, which the editor's BeforePost refuses while DBEdit2 can take the focus.
    if (c->FieldByName(QStringLiteral("COMPLEMENTO"))->AsFloat() == 1) {
        Cor(DBEdit2, true, clBtnFace);
        DBEdit2->SetReadOnly(false);
        const QString tipo = c->FieldByName(QStringLiteral("TIPO_COMPLEMENTO"))->AsString();
        if (tipo == QLatin1String("D")) {
            DBEdit2->SetEditMask(QStringLiteral("99/99/0000"));
        } else if (tipo == QLatin1String("V")) {
            complemento->SetAsString(QStringLiteral("."));
            DBEdit2->SetReadOnly(true);
        }
    } else {
        // No complement applies here, so a "." is stored and the field is switched off.
        complemento->SetAsString(QStringLiteral("."));
        Cor(DBEdit2, false, clMenu);
    }
    q->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(descricao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(TObject*) {
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    if (!F_PesquisaGlobal || !MainTable) return;
    // The query belongs to the shared search form, so the SQL, the result field and the WordSearch
    // flag are set again before it is opened.
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaInstrucao));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    // A null result ends the search before the row is put into edit.
    if (VarIsNull(v)) return;
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"))->SetValue(v);
    // Setting the field from code does not fire the control's exit event, so the validation is
    // called directly.
    DBEdit1Exit(DBEdit1);
}

} // namespace kaldo
