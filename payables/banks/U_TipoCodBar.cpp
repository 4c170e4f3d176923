/*
 * Two linked editors and a copy dialog work on the field layout of a bank's barcode types. The
 * type editor edits the caller's current row and lists its fields in Q_Config_Boleto; the field
 * editor is bound to that same query through DS_Config_Boleto, so both see one current row. A type
 * being edited is saved before a field is added or changed, and the list is then reopened for that
 * type. The copy dialog stands apart: its caller sets idTipoCodBarOrigem, and a database function
 * does the copying in a transaction. Searches borrow the shared F_PesquisaGlobal form, which is
 * set up again for each search.
 */
#include "payables/banks/U_TipoCodBar.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/cxGrid.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_TipoCodBar* F_TipoCodBar = nullptr;
TF_Config_Boleto* F_Config_Boleto = nullptr;
TF_Copia_Config_Boleto* F_Copia_Config_Boleto = nullptr;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Null and closed datasets count as not editing; the tests run in this order so that State is
// asked only of an open dataset.
bool Editando(TDataSet* d) { return d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert); }

// The query has no owner component, so the returned pointer alone frees it when the caller's scope
// ends. It comes back closed: the caller binds the parameters and then opens it.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Reads a view, which also supplies DESCRICAO_TIPO for the grid's grouping. Writes go to the table
// CONFIG_BOLETO through the three statements below, so a new editable column has to be added to
// the insert and the update as well.
constexpr const char* kConfigBoleto = R"(SELECT /*PRG #3466 */ V.*
  FROM KALDO_FIN.V_CONFIG_BOLETO V
 WHERE V.ID_TIPO_CODBAR = :ID_TIPO_CODBAR
 ORDER BY V.TIPO, V.ORDEM)";
constexpr const char* kInsereConfig = R"(INSERT INTO KALDO_FIN.CONFIG_BOLETO (CODIGO_BANCO, SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM,
  DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)
VALUES (:CODIGO_BANCO, :SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :ORDEM, :DESCRICAO, :NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO))";
// A parameter with the OLD_ prefix carries the field's value from before the edit, so the row is
// still found if its key field was changed.
constexpr const char* kAlteraConfig = R"(UPDATE KALDO_FIN.CONFIG_BOLETO SET CODIGO_BANCO = :CODIGO_BANCO,
       SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR = :ID_TIPO_CODBAR, ORDEM = :ORDEM,
       DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO
 WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO)";
constexpr const char* kExcluiConfig = R"(DELETE FROM KALDO_FIN.CONFIG_BOLETO
 WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO)";
// The type being saved is excluded, otherwise saving an existing default again would be refused
// because of itself.
constexpr const char* kOutroPadrao = R"(SELECT /*PRG #3466 */ ID_TIPO_CODBAR
  FROM KALDO_FIN.TIPO_CODBAR
 WHERE CODIGO_BANCO = :CODIGO_BANCO
   AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR
   AND CODIGO_BARRA_PADRAO = 1)";
// Only rows of TIPO 0 count, the value a new field starts with. Orders 1, 2 and 5 give 6; no rows
// give 0 + 1 = 1.
constexpr const char* kProximaOrdem = R"(SELECT /*PRG #3466 */ COALESCE(MAX(ORDEM), 0) + 1 ORDEM
  FROM KALDO_FIN.CONFIG_BOLETO
 WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR
   AND TIPO = 0)";
// The name is bound: the catalogue is never searched with typed text.
constexpr const char* kCampoValido = R"(SELECT /*PRG #3466 */ COLUMN_NAME
  FROM KALDO.ALL_TAB_COLUMNS
 WHERE OWNER = 'KALDO_FIN'
   AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'
   AND COLUMN_NAME = :COLUMN_NAME)";
// Keeps the same owner and table filter as kCampoValido, so a name picked from this list passes
// that check. Change both together.
constexpr const char* kCampos = R"(SELECT /*PRG #3466 */ COLUMN_NAME "Nome do Campo"
  FROM KALDO.ALL_TAB_COLUMNS
 WHERE OWNER = 'KALDO_FIN'
   AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'
 ORDER BY COLUMN_NAME)";
// The column order matters: b_bancoClick asks for result field 2, the code, while the name comes
// first for the search.
constexpr const char* kPesquisaBanco = R"(SELECT /*PRG #3466 */ NOME "Nome", CODIGO_BANCO "Código"
  FROM KALDO_FIN.BANCO
 WHERE NOME LIKE :WordSearch ESCAPE '')";
// The copy runs as a side effect of this select. Opening the query performs it, and a null NOVO is
// read by B_OKClick as nothing copied.
constexpr const char* kExecCopia = R"(SELECT /*PRG #3466 */ kaldo_fin.copia_tipo_codbar(:id_tipo_codbar_origem, :Codigo_Banco_Destino) NOVO)";

// Builds a bound edit with its label 15 pixels above, so an edit at top 62 has its label at 47.
// `b` places the edit, not the pair, and needs that room above it. The component name must be
// unique within `dono`, since the label's name is derived from it.
TDBEdit* EditRotulado(TComponent* dono, TWinControl* pai, TDataSource* ds, const char* nome, const char* campo, const char* rotulo,
               TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QStringLiteral("lbl_") + QString::fromLatin1(nome), {b.left, b.top - 15, 10, 13});
    l->SetAutoSize(true);
    l->SetCaption(QString::fromUtf8(rotulo));
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetTabStop(true);
    return e;
}

} // namespace

// ------------------------------------------------------------ type editor

TF_TipoCodBar::TF_TipoCodBar(TComponent* owner, TDataSource* tipos) : TF_DetailGrid2(owner), tipos_(tipos) {
    SetName(QStringLiteral("F_TipoCodBar"));
    SetCaption(QStringLiteral("Tipo de CodBar"));
    SetClientWidth(620);
    SetClientHeight(380);
    DBEdit1 = EditRotulado(this, this, tipos, "DBEdit1", "ID_TIPO_CODBAR", "Código", {8, 62, 70, 21});
    // The key is displayed but cannot be typed, and is taken out of the tab order that
    // EditRotulado gave it; focus starts at the description instead.
    DBEdit1->SetReadOnly(true);
    DBEdit1->SetColor(clBtnFace);
    DBEdit1->SetTabStop(false);
    DBEdit2 = EditRotulado(this, this, tipos, "DBEdit2", "DESCRICAO", "Descrição", {86, 62, 360, 21});
    DBCheckBox1 = Make<TDBCheckBox>(this, this, QStringLiteral("DBCheckBox1"), {456, 64, 100, 17});
    DBCheckBox1->SetCaption(QStringLiteral("Padrão"));
    DBCheckBox1->SetDataSource(tipos);
    DBCheckBox1->SetDataField(QStringLiteral("CODIGO_BARRA_PADRAO"));
    // These texts must match the numbers stored in the column: kOutroPadrao looks for 1, and Grava
    // writes 1.
    DBCheckBox1->SetValueChecked(QStringLiteral("1"));
    DBCheckBox1->SetValueUnchecked(QStringLiteral("0"));

    Q_Config_Boleto = Make<TQuery>(this, QStringLiteral("Q_Config_Boleto"));
    Q_Config_Boleto->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Config_Boleto->SQL().SetText(QString::fromUtf8(kConfigBoleto));
    // Posted changes are held in the query's cache until they are applied, and then go out through
    // the statements of Upd_Config_Boleto.
    Q_Config_Boleto->SetCachedUpdates(true);
    Q_Config_Boleto->SetRequestLive(true);
    Upd_Config_Boleto = Make<TUpdateSQL>(this, QStringLiteral("Upd_Config_Boleto"));
    Upd_Config_Boleto->InsertSQL().SetText(QString::fromUtf8(kInsereConfig));
    Upd_Config_Boleto->ModifySQL().SetText(QString::fromUtf8(kAlteraConfig));
    Upd_Config_Boleto->DeleteSQL().SetText(QString::fromUtf8(kExcluiConfig));
    Q_Config_Boleto->SetUpdateObject(Upd_Config_Boleto);
    Q_Config_Boleto->OnNewRecord = Method(this, &TF_TipoCodBar::Q_Config_BoletoNewRecord);
    DS_Config_Boleto = Make<TDataSource>(this, QStringLiteral("DS_Config_Boleto"));
    DS_Config_Boleto->SetDataSet(Q_Config_Boleto);

    bt_Adiciona = Make<TSpeedButton>(this, this, QStringLiteral("bt_Adiciona"), {8, 94, 80, 24});
    bt_Adiciona->SetCaption(QStringLiteral("Adiciona"));
    bt_Modifica = Make<TSpeedButton>(this, this, QStringLiteral("bt_Modifica"), {92, 94, 80, 24});
    bt_Modifica->SetCaption(QStringLiteral("Modifica"));
    bt_Exclui = Make<TSpeedButton>(this, this, QStringLiteral("bt_Exclui"), {176, 94, 80, 24});
    bt_Exclui->SetCaption(QStringLiteral("Exclui"));
    // One handler serves the three buttons and tells them apart by Sender.
    for (TSpeedButton* b : {bt_Adiciona, bt_Modifica, bt_Exclui}) b->OnClick = Method(this, &TF_TipoCodBar::ChamaCadastroConfigBoleto);
    grdCfgBoleto = Make<TcxGrid>(this, this, QStringLiteral("grdCfgBoleto"), {8, 122, 604, 250});
    auto* v = grdCfgBoleto->CreateView<TcxGridDBTableView>(QStringLiteral("grdCfgBoletoDBTableView1"));
    grdCfgBoletoDBTableView1 = v;
    v->DataController()->SetDataSource(DS_Config_Boleto);
    v->DataController()->SetKeyFieldNames(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"));
    v->OptionsView()->SetGroupByBox(false);
    // The grid only shows the rows; changes go through the buttons, where the type is saved first
    // and the field name is checked.
    v->OptionsData()->SetEditing(false);
    // Each tuple has to deduce to the same type (two texts and an int) for the braced list to
    // compile, so a width such as 100.0 would break it.
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"DESCRICAO_TIPO", "Tipo", 100}, std::tuple{"ORDEM", "Ordem", 50}, std::tuple{"NOME_CAMPO", "Campo", 180},
          std::tuple{"DESCRICAO", "Descrição Campo", 200}, std::tuple{"POSICAO", "Posição", 55}, std::tuple{"TAMANHO", "Tamanho", 55}}) {
        TcxGridDBColumn* c = v->CreateColumn(QStringLiteral("col") + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
        c->Options()->SetEditing(false);
    }
    // The fields under their layout: barcode rows, then line rows.
    TcxGridColumn* tipo = v->GetColumnByFieldName(QStringLiteral("DESCRICAO_TIPO"));
    // Grouped by the layout description, whose own column is hidden because the group row already
    // shows it.
    tipo->SetGroupIndex(0);
    tipo->SetVisible(false);
    // Created only after DS_Config_Boleto exists, since the editor binds its controls to it. This
    // form owns the editor, which is therefore destroyed along with it.
    F_Config_Boleto = new TF_Config_Boleto(this, DS_Config_Boleto);
    FirstTabField = DBEdit2;
    OnShow = Method(this, &TF_TipoCodBar::FormShow);
}

TF_TipoCodBar::~TF_TipoCodBar() {
    // The global is cleared only if it still points here, so destroying an older instance does not
    // lose a newer one.
    if (F_TipoCodBar == this) F_TipoCodBar = nullptr;
}

TDataSet* TF_TipoCodBar::Tipo() const { return tipos_->DataSet(); }

// The base class runs first, and only then is the type's key read to open the list. The groups are
// expanded only when there are rows.
void TF_TipoCodBar::FormShow(TObject* Sender) {
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow(Sender);
    AbreCampos();
    if (!Q_Config_Boleto->IsEmpty()) grdCfgBoletoDBTableView1->DataController()->Groups()->FullExpand();
}

// The new key takes effect only when the query is reopened, hence close, bind, open. Reopening
// loses the current row, which ChamaCadastroConfigBoleto restores by key.
void TF_TipoCodBar::AbreCampos() {
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(F(Tipo(), "ID_TIPO_CODBAR")->Value());
    Q_Config_Boleto->Open();
}

// Allows one default type per bank. If type 7 is already the bank's default and type 9 is ticked,
// the query finds 7 and Abort ends the save before the base class is reached. An unticked box
// skips the query.
void TF_TipoCodBar::Grava() {
    TDataSet* t = Tipo();
    if (DBCheckBox1->Checked()) {
        auto q = Consulta(kOutroPadrao);
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(F(t, "CODIGO_BANCO")->Value());
        q->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(F(t, "ID_TIPO_CODBAR")->Value());
        q->Open();
        if (!q->IsEmpty()) {
            MessageBox(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                       QStringLiteral(".:: Informação ::."), MB_ICONINFORMATION);
            Abort();
        }
        // Sets the field directly from the ticked box, and only in edit or insert state, since a
        // field of a browsing dataset cannot be assigned.
        if (Editando(t)) F(t, "CODIGO_BARRA_PADRAO")->SetAsInteger(1);
    }
    TF_DetailGrid2::Grava();
}

// Deleting works on the current field row and returns at once. Adding and changing first save the
// type, then open the field editor, then reload the list. Any Sender other than bt_Exclui and
// bt_Adiciona is treated as a change.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(TObject* Sender) {
    TDataSet* t = Tipo();
    if (Sender == bt_Exclui) {
        F_Config_Boleto->ExcluiRegistro(Q_Config_Boleto);
        // Puts the type back in edit state, so the form goes on editing it after the field
        // operation.
        if (t->State() == dsBrowse) t->Edit();
        return;
    }
    // A new type is in the database before its first field.
    if (Editando(t)) {
        // If the type is refused here, the Abort leaves this method too and the field editor does
        // not open.
        Grava();
        if (t->State() == dsBrowse) t->Edit();
    }
    // The key is taken before the editor runs, because reopening the list moves the cursor. An
    // empty list gives a null value and the Locate below is skipped.
    const Variant atual = Q_Config_Boleto->IsEmpty() ? Variant() : F(Q_Config_Boleto, "SEQUENCIAL_CONFIG_BOLETO")->Value();
    if (Sender == bt_Adiciona) F_Config_Boleto->NovoRegistro(Q_Config_Boleto);
    else F_Config_Boleto->AlteraRegistro(Q_Config_Boleto);
    // By now the field editor has finished its work; a database error while refreshing the list is
    // dropped here, but any other exception passes on.
    try {
        AbreCampos();
        if (!VarIsNull(atual)) Q_Config_Boleto->Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual, TLocateOptions());
    } catch (const EDatabaseError&) {
    }
}

// Runs for each record the field editor starts on this query, and fills what the user does not
// type: the key from the sequence, the owning type, the layout and the next order.
void TF_TipoCodBar::Q_Config_BoletoNewRecord(TDataSet* d) {
    F(d, "SEQUENCIAL_CONFIG_BOLETO")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_CONFIG_BOLETO")));
    // Taken from the type's current row, which ChamaCadastroConfigBoleto has saved by then, so the
    // field refers to a stored type.
    F(d, "ID_TIPO_CODBAR")->SetValue(F(Tipo(), "ID_TIPO_CODBAR")->Value());
    // 0 is the radio group's "Código Barra". It goes together with the TIPO = 0 filter of
    // kProximaOrdem, so the proposed order belongs to the proposed layout.
    F(d, "TIPO")->SetAsInteger(0);
    auto q = Consulta(kProximaOrdem);
    q->ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(F(Tipo(), "ID_TIPO_CODBAR")->Value());
    q->Open();
    F(d, "ORDEM")->SetAsInteger(q->FieldByName(QStringLiteral("ORDEM"))->AsInteger());
}

// ------------------------------------------------------------ field editor

TF_Config_Boleto::TF_Config_Boleto(TComponent* owner, TDataSource* campos) : TF_DetailGrid2(owner), campos_(campos) {
    SetName(QStringLiteral("F_Config_Boleto"));
    SetCaption(QStringLiteral("Detalhes Pagamento Eletrônico"));
    SetClientWidth(420);
    SetClientHeight(250);
    DBEdit1 = EditRotulado(this, this, campos, "DBEdit1", "ORDEM", "Ordem", {8, 62, 60, 21});
    DBEdit2 = EditRotulado(this, this, campos, "DBEdit2", "NOME_CAMPO", "Campo", {76, 62, 250, 21});
    // The case is left as typed, and CampoValido compares the name as it stands.
    DBEdit2->SetCharCase(ecNormal);
    B_Campo = Make<TSpeedButton>(this, this, QStringLiteral("B_Campo"), {328, 62, 23, 21});
    B_Campo->SetCaption(QStringLiteral("..."));
    B_Campo->SetHint(QStringLiteral("Pesquisa Proprietário"));
    DBEdit3 = EditRotulado(this, this, campos, "DBEdit3", "DESCRICAO", "Descrição", {8, 104, 343, 21});
    DBEdit4 = EditRotulado(this, this, campos, "DBEdit4", "POSICAO", "Posição", {8, 146, 60, 21});
    DBEdit5 = EditRotulado(this, this, campos, "DBEdit5", "TAMANHO", "Tamanho", {76, 146, 60, 21});
    DBRadioGroup1 = Make<TDBRadioGroup>(this, this, QStringLiteral("DBRadioGroup1"), {8, 176, 343, 44});
    DBRadioGroup1->SetCaption(QStringLiteral(" Tipo "));
    DBRadioGroup1->SetColumns(2);
    // Items and Values pair up by position: the first caption stores 0, the second 1. A new choice
    // needs an entry in both lists at the same place.
    DBRadioGroup1->Items()->Add(QStringLiteral("Código Barra"));
    DBRadioGroup1->Items()->Add(QStringLiteral("Linha Digitável"));
    DBRadioGroup1->Values()->Add(QStringLiteral("0"));
    DBRadioGroup1->Values()->Add(QStringLiteral("1"));
    DBRadioGroup1->SetDataSource(campos);
    DBRadioGroup1->SetDataField(QStringLiteral("TIPO"));
    DBEdit2->OnExit = Method(this, &TF_Config_Boleto::DBEdit2Exit);
    // F3 in the edit does the same as the search button.
    DBEdit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) B_Campo->Click();
    };
    B_Campo->OnClick = Method(this, &TF_Config_Boleto::B_CampoClick);
    FirstTabField = DBEdit2;
}

TF_Config_Boleto::~TF_Config_Boleto() {
    if (F_Config_Boleto == this) F_Config_Boleto = nullptr;
}

TDataSet* TF_Config_Boleto::Campo() const { return campos_->DataSet(); }

// True when the catalogue returns a row for exactly this name. A name that matches no column gives
// false, so Grava also refuses a field left blank.
bool TF_Config_Boleto::CampoValido(const QString& nome) {
    auto q = Consulta(kCampoValido);
    q->ParamByName(QStringLiteral("COLUMN_NAME")).SetAsString(nome);
    q->Open();
    return !q->IsEmpty();
}

// Only warns about a bad name and lets the user move on; the refusal comes in Grava. A blank name
// is passed over here so that leaving the edit untouched shows no message.
void TF_Config_Boleto::DBEdit2Exit(TObject*) {
    TDataSet* c = Campo();
    const QString nome = F(c, "NOME_CAMPO")->AsString();
    if (nome.isEmpty()) return;
    if (!CampoValido(nome)) {
        MessageDlg(QStringLiteral("Nome de Campo Inválido!"), mtError, TMsgDlgButtons() << mbOK);
        return;
    }
    // The name is proposed as description on new rows only, and only while the description is
    // blank, so a text already entered is kept.
    if (c->State() == dsInsert && F(c, "DESCRICAO")->AsString().isEmpty()) F(c, "DESCRICAO")->SetAsString(nome);
}

void TF_Config_Boleto::Grava() {
    // Checked again because DBEdit2Exit does not hold the user back; Abort keeps the base class
    // from saving the row.
    if (!CampoValido(F(Campo(), "NOME_CAMPO")->AsString())) {
        MessageDlg(QStringLiteral("Nome de Campo Inválido!"), mtError, TMsgDlgButtons() << mbOK);
        Abort();
    }
    TF_DetailGrid2::Grava();
}

void TF_Config_Boleto::B_CampoClick(TObject*) {
    // A speed button takes no focus, so it is given to the edit; leaving the edit afterwards runs
    // DBEdit2Exit on the chosen name.
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // The search form is created on first use and then shared. Its SQL, ResultField and WordSearch
    // still hold the previous search's values, so all three are set before Open.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().SetText(QString::fromUtf8(kCampos));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const Variant v = F_PesquisaGlobal->Open();
    // Null means nothing was chosen, and the name already in the field stays.
    if (!VarIsNull(v)) F(Campo(), "NOME_CAMPO")->SetAsString(VarToStr(v));
}

// ------------------------------------------------------------ copy dialog

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Copia_Config_Boleto"));
    SetCaption(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    SetClientWidth(470);
    SetClientHeight(170);
    // Makes an auto-sized label and returns it: the fixed captions ignore the result, while the
    // origin and bank name labels keep it to be filled later.
    const auto rotulo = [this](const char* nome, const QString& texto, int l, int t) {
        auto* r = Make<TLabel>(this, this, QString::fromLatin1(nome), {l, t, 10, 13});
        r->SetAutoSize(true);
        r->SetCaption(texto);
        return r;
    };
    rotulo("Label1", QStringLiteral("Banco Origem"), 8, 56);
    L_BancoOrigem = rotulo("L_BancoOrigem", QString(), 110, 56);
    rotulo("Label2", QStringLiteral("Tipo CodBar"), 8, 80);
    L_TipoCodBarOrigem = rotulo("L_TipoCodBarOrigem", QString(), 110, 80);
    rotulo("Label3", QStringLiteral("Banco Destino"), 8, 110);
    edtBanco = Make<TEdit>(this, this, QStringLiteral("edtBanco"), {110, 106, 60, 21});
    edtBanco->SetTabStop(true);
    b_banco = Make<TSpeedButton>(this, this, QStringLiteral("b_banco"), {172, 106, 23, 21});
    b_banco->SetCaption(QStringLiteral("..."));
    lblNomeBanco = rotulo("lblNomeBanco", QString(), 202, 110);
    Q_ExecCopia = Make<TQuery>(this, QStringLiteral("Q_ExecCopia"));
    Q_ExecCopia->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ExecCopia->SQL().SetText(QString::fromUtf8(kExecCopia));
    edtBanco->OnExit = Method(this, &TF_Copia_Config_Boleto::edtBancoExit);
    edtBanco->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) b_banco->Click();
    };
    b_banco->OnClick = Method(this, &TF_Copia_Config_Boleto::b_bancoClick);
    // Replaces the handler of the inherited OK button, so B_OKClick below has to call the base
    // class's version itself.
    B_OK->OnClick = Method(this, &TF_Copia_Config_Boleto::B_OKClick);
}

TF_Copia_Config_Boleto::~TF_Copia_Config_Boleto() {
    if (F_Copia_Config_Boleto == this) F_Copia_Config_Boleto = nullptr;
}

// Blank or non-numeric text converts to 0, which clears the name without a lookup; " 33 " is
// trimmed and looked up as 33.
void TF_Copia_Config_Boleto::edtBancoExit(TObject*) {
    const double codigo = edtBanco->Text().trimmed().toDouble();
    lblNomeBanco->SetCaption(codigo != 0 ? VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("Nome"),
                                                                     QStringLiteral("codigo_banco"), codigo))
                                         : QString());
}

void TF_Copia_Config_Boleto::b_bancoClick(TObject*) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(Application);
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().Clear();
    q->SQL().SetText(QString::fromUtf8(kPesquisaBanco));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    edtBanco->SetText(VarToStr(v));
    // Setting the text from code does not fire OnExit, so the handler is called directly to show
    // the bank's name.
    edtBancoExit(edtBanco);
}

// Confirms the destination bank, then copies the type in idTipoCodBarOrigem to it. An invalid bank
// ends in Abort before any transaction is started, with the focus back on the edit.
void TF_Copia_Config_Boleto::B_OKClick(TObject* Sender) {
    bool numero = false;
    // `numero` tells a typed 0 from text that is no number: "12a" or a blank sets it to false, and
    // the bank lookup is then skipped.
    const double destino = edtBanco->Text().trimmed().toDouble(&numero);
    // 1.
    if (!numero || VarIsNull(BuscaValorCampo(QStringLiteral("KALDO_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"),
                                             QStringLiteral("CODIGO_BANCO"), destino))) {
        MessageBox(QStringLiteral("Banco Destino informado (") + edtBanco->Text() +
                       QStringLiteral(") não encontrado !\rInforme um Banco válido!"),
                   QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
        if (edtBanco->CanFocus()) edtBanco->SetFocus();
        Abort();
    }
    // 2. and 3.
    TDatabase* db = Q_ExecCopia->Database();
    // When a transaction is already open, the copy joins it and leaves commit and rollback to
    // whoever started it; only one started here is ended here.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        Q_ExecCopia->Close();
        Q_ExecCopia->ParamByName(QStringLiteral("id_tipo_codbar_origem")).SetAsFloat(idTipoCodBarOrigem);
        Q_ExecCopia->ParamByName(QStringLiteral("Codigo_Banco_Destino")).SetAsFloat(destino);
        Q_ExecCopia->Open();
        // Read before Close, since the row's value is no longer available once the query is
        // closed.
        const bool copiou = !Q_ExecCopia->Fields()[0]->IsNull();
        Q_ExecCopia->Close();
        // An origin deleted meanwhile copies nothing: said, not closed as a success.
        if (!copiou) throw Exception(QStringLiteral("Tipo de CodBar de origem não encontrado!"));
        // Comes after the null test, so a copy that returned nothing is not committed.
        if (propria) db->Commit();
    } catch (const EAbort&) {
        // An abort is passed on without a message, but a transaction started here must not stay
        // open behind it.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    } catch (const std::exception& e) {
        // InTransaction is asked again because the failure may have come after the transaction had
        // already ended.
        if (propria && db->InTransaction()) db->Rollback();
        MessageBox(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\r") + QString::fromUtf8(e.what()), kAdvertencia,
                   MB_ICONWARNING);
    }
    TFilter::B_OKClick(Sender);
}

} // namespace kaldo
