/*
 * Edits one tax row of an incoming note, held in MainTable and shown through DS_Outra. FormShow
 * binds the row, opens or closes the fields by the note's situation and the row's state, and
 * records the starting base and rate. The type exit then looks the type up and settles the name, a
 * fixed rate and whether a withholding code is asked for; the base and rate exits compute the tax
 * value unless the checkbox frees it for typing. The detail screen supplies the note and the
 * condition on permitted types; without it, the type search and lookup do nothing.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using detalhe_nota::Campo;
using detalhe_nota::Estado;
using detalhe_nota::Rotulo;

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;

namespace {

// TColor is laid out as 0x00BBGGRR, so this is red 255, green 255, blue 128.
constexpr TColor kAmareloClaro = static_cast<TColor>(0x0080FFFF);


// Moving the focus is a convenience here: a refused SetFocus is swallowed so that the handler that
// asked for it can go on with its remaining work.
void Foca(TWinControl* c) {
    try {
        if (c->Enabled() && c->Visible() && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

TF_Nota_Entrada_Detalhe_Novo* Tela() { return F_Nota_Entrada_Detalhe_Novo; }

// Reads SITUACAO from the note on the detail screen, not from this dialog's own MainTable, which
// holds the tax row. With no screen or no note table the answer is false.
bool NotaTravada() {
    TF_Nota_Entrada_Detalhe_Novo* t = Tela();
    if (!t || !t->MainTable) return false;
    const QString s = t->MainTable->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    return s == QLatin1String("F") || s == QLatin1String("C");
}

// Fields accept values only while the dataset is in edit or insert, so the handlers test this
// before writing. A null dataset counts as not editing.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

} // namespace

// Builds the controls in code. The bound fields get their field names here, but DS_Outra has no
// dataset until FormShow gives it MainTable.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner)
    : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"));
    SetCaption(QStringLiteral("Detalhes Imposto"));
    SetClientWidth(520);
    SetClientHeight(250);
    DS_Outra = Make<TDataSource>(this, QStringLiteral("DS_Outra"));
    auto* p = Make<TPanel>(this, this, QStringLiteral("PnlOutraTributacao"));
    p->SetAlign(alClient);
    p->SetCaption(QString());
    Rotulo(this, p, "Label1", "Imposto", 8, 8);
    DBEdit4 = Campo<TDBEdit>(this, p, "DBEdit4", DS_Outra, "CODIGO_TIPO_IMPOSTO", {8, 24, 70, 21});
    b_imposto = Make<TSpeedButton>(this, p, QStringLiteral("b_imposto"), {80, 23, 23, 22});
    b_imposto->SetCaption(QStringLiteral("..."));
    DBEditNomeImposto = Campo<TDBEdit>(this, p, "DBEditNomeImposto", DS_Outra, "NOME_IMPOSTO", {106, 24, 400, 21});
    // Display only: DBEdit4Exit fills the name from the type lookup, and the insert and update
    // statements of the detail screen do not carry it.
    DBEditNomeImposto->SetReadOnly(true);
    DBEditNomeImposto->SetTabStop(false);
    DBEditNomeImposto->SetColor(clMenu);
    PanelCodigoRetencao = Make<TPanel>(this, p, QStringLiteral("PanelCodigoRetencao"), {4, 50, 508, 48});
    PanelCodigoRetencao->SetCaption(QString());
    PanelCodigoRetencao->SetBevelOuter(bvNone);
    // Shown by the type exit for the types that need a retention code.
    PanelCodigoRetencao->SetVisible(false);
    Rotulo(this, PanelCodigoRetencao, "Label2", "Código Retenção", 4, 2);
    DBEdit5 = Campo<TDBEdit>(this, PanelCodigoRetencao, "DBEdit5", DS_Outra, "CODIGO_RETENCAO", {4, 18, 70, 21});
    b_CodigoRetencao = Make<TSpeedButton>(this, PanelCodigoRetencao, QStringLiteral("b_CodigoRetencao"), {76, 17, 23, 22});
    b_CodigoRetencao->SetCaption(QStringLiteral("..."));
    DBEditDescricaoRetencao =
        Campo<TDBEdit>(this, PanelCodigoRetencao, "DBEditDescricaoRetencao", DS_Outra, "DESCRICAO_CODIGO_RETENCAO", {102, 18, 400, 21});
    DBEditDescricaoRetencao->SetReadOnly(true);
    DBEditDescricaoRetencao->SetTabStop(false);
    DBEditDescricaoRetencao->SetColor(clMenu);
    Rotulo(this, p, "Label3", "Base Cálculo", 8, 104);
    DBEdit1 = Campo<TDBEdit>(this, p, "DBEdit1", DS_Outra, "BASE_CALCULO", {8, 120, 120, 21});
    Rotulo(this, p, "Label4", "Alíquota %", 136, 104);
    DBEdit2 = Campo<TDBEdit>(this, p, "DBEdit2", DS_Outra, "ALIQUOTA", {136, 120, 90, 21});
    Rotulo(this, p, "Label5", "Valor", 234, 104);
    DBEdit3 = Campo<TDBEdit>(this, p, "DBEdit3", DS_Outra, "IMPOSTO_CREDITADO", {234, 120, 120, 21});
    chkLiberadoImposto = Campo<TDBCheckBox>(this, p, "chkLiberadoImposto", DS_Outra, "LIBERADO_IMPOSTO_CREDITADO", {362, 122, 20, 17});
    // The same 1 and 0 that chkLiberadoImpostoClick writes to the field; the two must stay in
    // step.
    chkLiberadoImposto->SetValueChecked(QStringLiteral("1"));
    chkLiberadoImposto->SetValueUnchecked(QStringLiteral("0"));
    chkLiberadoImposto->SetHint(QStringLiteral("Alterar o valor do imposto"));
    chkLiberadoImposto->SetShowHint(true);
    chkLiberadoImposto->SetTabStop(false);
    FirstTabField = DBEdit4;

    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow);
    b_imposto->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick);
    DBEdit4->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit);
    DBEdit4->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4KeyDown);
    b_CodigoRetencao->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick);
    DBEdit5->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit);
    DBEdit5->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5KeyDown);
    DBEdit1->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit);
    DBEdit2->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit);
    chkLiberadoImposto->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick);
}

// The order matters: bind the row, replay the type exit, set which fields are open, then record
// the old values and bring the value field in line with the checkbox.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(TObject* Sender) {
    DS_Outra->SetDataSet(MainTable);
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow(Sender);
    // A row that already has a type needs its withholding panel and rate field restored, so the
    // type exit is run by hand. If the type is found this also puts a stored row in edit. A new
    // row reads 0 and skips it.
    if (MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsFloat() > 0) DBEdit4Exit(DBEdit4);
    // Read after the replay above, which is harmless to the test: the exit calls Edit only when
    // the row is in neither edit nor insert, so a new row is still dsInsert.
    const bool inserindo = MainTable->State() == dsInsert;
    if (NotaTravada()) {
        for (TMenuItem* m : {Adiciona1, Novo1, Grava1, Modifica1}) m->SetEnabled(false);
        B_Novo->SetEnabled(false);
        B_Grava->SetEnabled(false);
        for (TWinControl* c : {static_cast<TWinControl*>(DBEdit4), static_cast<TWinControl*>(DBEdit1),
                               static_cast<TWinControl*>(DBEdit2), static_cast<TWinControl*>(DBEdit3),
                               static_cast<TWinControl*>(DBEdit5)})
            Estado(c, false);
        b_imposto->SetEnabled(false);
        b_CodigoRetencao->SetEnabled(false);
        chkLiberadoImposto->SetEnabled(false);
    } else {
        for (TMenuItem* m : {Adiciona1, Novo1, Grava1, Modifica1}) m->SetEnabled(true);
        B_Novo->SetEnabled(true);
        B_Grava->SetEnabled(true);
        // Base, rate and value stay open on a stored row, while the type and the withholding code
        // can be chosen only while the row is being inserted.
        Estado(DBEdit1, true);
        Estado(DBEdit2, true);
        Estado(DBEdit3, true);
        chkLiberadoImposto->SetEnabled(true);
        Estado(DBEdit4, inserindo);
        Estado(DBEdit5, inserindo);
        b_imposto->SetEnabled(inserindo);
        b_CodigoRetencao->SetEnabled(inserindo);
        // The lines above have just reopened the rate, undoing what the type exit did for a fixed
        // one, so it is closed again here. The field comes from the join in Q_Outra_Tributacao and
        // is filled for stored rows; on a new row the type exit does this job.
        if (!inserindo && MainTable->FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO"))->AsString() == QLatin1String("F"))
            Estado(DBEdit2, false);
    }
    // A new row starts at the type; otherwise the type is closed and the base gets the focus.
    if (DBEdit4->Enabled() && DBEdit4->CanFocus()) Foca(DBEdit4);
    else Foca(DBEdit1);
    // Taken after the type exit, which may have written a fixed rate. Leaving base or rate
    // unchanged then compares equal and does not clear the checkbox.
    baseCalculo_Old = MainTable->FieldByName(QStringLiteral("BASE_CALCULO"))->AsFloat();
    aliquota_Old = MainTable->FieldByName(QStringLiteral("ALIQUOTA"))->AsFloat();
    baseCalculo_New = 0;
    aliquota_New = 0;
    // Gives the value field the read-only state and colour that match the checkbox. With the box
    // clear it also recomputes the value through DBEdit2Exit.
    chkLiberadoImpostoClick(chkLiberadoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(TObject*) {
    TF_Nota_Entrada_Detalhe_Novo* t = Tela();
    if (!t) return;
    Foca(DBEdit4);
    const QString sql = QStringLiteral("SELECT TI.CODIGO_TIPO_IMPOSTO \"Código\", TI.DESCRICAO \"Nome\" FROM KALDO_FIS.TIPO_IMPOSTO TI"
                                       " WHERE ") +
                        t->CondicaoTiposImposto(false);
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgSingle, QStringLiteral("Código"));
    // Leaving the search without a choice returns before Edit, so the row is not touched.
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->SetAsString(v.toString());
    // Setting the field from code does not fire the control's exit event, so the lookup is run
    // directly.
    DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) {
    // The shortcut follows the button's state, so F3 opens no search on a locked note or a stored
    // row.
    if (Key == VK_F3 && b_imposto->Enabled()) b_imposto->Click();
}

// Looks up the chosen type and applies its rules to the row and the screen. It is run by the
// control and also called by FormShow and the search button.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(TObject*) {
    TF_Nota_Entrada_Detalhe_Novo* t = Tela();
    // The Foca at the end takes the focus out of this same field and fires the exit again; the
    // flag makes that nested call return at once.
    if (!t || !MainTable || saindoTipo_) return;
    saindoTipo_ = true;
    // Clears the flag in its destructor, so that it is reset on each way out, including the
    // exception thrown by Abort. Left set, it would turn off the type lookup for good.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{saindoTipo_};
    TDataSet* nota = t->MainTable;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The category test is left out of the condition (second argument false) and fetched as
    // CATEGORIA_LISTADA instead. A type barred for the note's category is thus still found and can
    // get its own message. A null PERMITIR_TODAS_CATEGORIAS counts as 1, open to every category.
    q.SQL().SetText(QStringLiteral("SELECT TI.DESCRICAO, COALESCE(TI.RETENCAO_FONTE, 0) RETENCAO_FONTE, COALESCE(TI.INCLUIR_DIRF, 0) "
                                   "INCLUIR_DIRF, TI.TIPO_ALIQUOTA_IMP_RETENCAO, TI.ALIQUOTA_FIXA_IMP_RETENCAO, "
                                   "COALESCE(TI.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS, "
                                   "(SELECT count(*) FROM KALDO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC WHERE TC.CODIGO_TIPO_IMPOSTO = "
                                   "TI.CODIGO_TIPO_IMPOSTO AND TC.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA) CATEGORIA_LISTADA "
                                   "FROM KALDO_FIS.TIPO_IMPOSTO TI WHERE TI.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO AND ") +
                    t->CondicaoTiposImposto(false, false));
    q.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(nota->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->AsFloat());
    q.ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsFloat(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsFloat());
    q.Open();
    bool dirf = false;
    // A type that is not found gives no message here: dirf stays false, so the withholding panel
    // is hidden below. The detail screen's BeforePost makes its own check of the type.
    if (!q.IsEmpty()) {
        if (!Editando(MainTable)) MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("NOME_IMPOSTO"))->SetAsString(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        // Refused only when both are 0. With PERMITIR_TODAS_CATEGORIAS at 0 and one matching
        // category row, CATEGORIA_LISTADA is 1 and the type passes.
        if (q.FieldByName(QStringLiteral("PERMITIR_TODAS_CATEGORIAS"))->AsInteger() == 0 &&
            q.FieldByName(QStringLiteral("CATEGORIA_LISTADA"))->AsInteger() == 0) {
            MessageDlg(QString::fromUtf8("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o "
                                         "cadastro de Tipo Imposto!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            Abort();
        }
        // Type "F" dictates the rate, so it is copied into the row and the field closed. For
        // another type the field is reopened, as an earlier choice may have closed it, unless the
        // note is locked.
        if (q.FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO"))->AsString() == QLatin1String("F")) {
            Estado(DBEdit2, false);
            MainTable->FieldByName(QStringLiteral("ALIQUOTA"))->SetValue(q.FieldByName(QStringLiteral("ALIQUOTA_FIXA_IMP_RETENCAO"))->Value());
        } else if (!NotaTravada()) {
            Estado(DBEdit2, true);
        }
        dirf = q.FieldByName(QStringLiteral("INCLUIR_DIRF"))->AsInteger() == 1;
    }
    TWinControl* destino = nullptr;
    // The panel's visibility is more than display: BeforePost on the detail screen demands a
    // withholding code while it is visible. Clearing the code when hiding it keeps one chosen for
    // a previous type from staying on the row.
    if (!dirf) {
        PanelCodigoRetencao->SetVisible(false);
        if (Editando(MainTable)) MainTable->FieldByName(QStringLiteral("CODIGO_RETENCAO"))->Clear();
        destino = DBEdit1;
    } else {
        PanelCodigoRetencao->SetVisible(true);
        destino = DBEdit5;
    }
    // If the user left the type for the checkbox, the focus stays there instead of being pulled to
    // the next field.
    if (ActiveControl() != chkLiberadoImposto) Foca(destino);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(TObject*) {
    Foca(DBEdit5);
    // Lists the withholding kinds linked to the row's type. The code is formatted with no
    // decimals, so 7 goes into the SQL as "7".
    const QString sql = QStringLiteral("SELECT R.CODIGO_RETENCAO \"Código Retenção\", R.DESCRICAO \"Descrição\""
                                       " FROM KALDO_FIS.TIPO_RETENCAO_IRRF R JOIN KALDO_FIS.TIPO_IMPOSTO_RET_PERMITIDO P"
                                       " ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF WHERE P.CODIGO_TIPO_IMPOSTO = %1")
                            .arg(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsFloat(), 0, 'f', 0);
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(sql, 1, 1, 3, pgSingle, QString::fromUtf8("Código Retenção"));
    if (VarIsNull(v) || !v.isValid() || v.toString().isEmpty()) return;
    if (!Editando(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_RETENCAO"))->SetAsString(v.toString());
    // Validates the pick against the type and fills its description, as leaving the field would.
    DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_CodigoRetencao->Enabled()) b_CodigoRetencao->Click();
}

// Refuses a code that is empty, not numeric or not above zero, then one not linked to the tax
// type. Since an empty code aborts too, the field cannot be left blank without the warning.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(TObject*) {
    const QString codigo = MainTable->FieldByName(QStringLiteral("CODIGO_RETENCAO"))->AsString().trimmed();
    bool numero = false;
    const double valor = codigo.toDouble(&numero);
    // "", "abc" and "0" stop here, while "0123" parses as 123 and passes. The text itself, leading
    // zero included, is what the query below compares. Writing the test as !(valor > 0) also turns
    // away NaN.
    if (codigo.isEmpty() || !numero || !(valor > 0)) {
        MessageDlg(QString::fromUtf8("Atenção! Código Retenção não localizado. Por favor verifique."), mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT R.DESCRICAO FROM KALDO_FIS.TIPO_RETENCAO_IRRF R JOIN KALDO_FIS.TIPO_IMPOSTO_RET_PERMITIDO P"
                                   " ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF WHERE R.CODIGO_RETENCAO = :CODIGO"
                                   " AND P.CODIGO_TIPO_IMPOSTO = :TIPO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("TIPO")).SetAsFloat(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsFloat());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QString::fromUtf8("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo "
                                     "Imposto!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        Abort();
    }
    // Only the description is set here; the id that is stored with the row is resolved in
    // BeforePost on the detail screen.
    MainTable->FieldByName(QStringLiteral("DESCRICAO_CODIGO_RETENCAO"))->SetAsString(q.Fields()[0]->AsString());
}

// Recomputes the tax from a new base: base 1000 at rate 1.5 gives 1.5 / 100 * 1000 = 15. A changed
// base clears the checkbox first, so a typed value gives way to the computed one. With a zero rate
// the value is left as it is.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit(TObject*) {
    TField* base = MainTable->FieldByName(QStringLiteral("BASE_CALCULO"));
    baseCalculo_New = base->IsNull() ? 0 : base->AsFloat();
    if (baseCalculo_New != baseCalculo_Old) chkLiberadoImposto->SetChecked(false);
    const double aliquota = MainTable->FieldByName(QStringLiteral("ALIQUOTA"))->AsFloat();
    if (aliquota != 0 && !chkLiberadoImposto->Checked())
        MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))->SetAsFloat(aliquota / 100 * baseCalculo_New);
    // The new base becomes the reference, so leaving the field again unchanged keeps a box ticked
    // in the meantime.
    baseCalculo_Old = baseCalculo_New;
}

// The same rule for the rate: going from 1.5 to 2 on a base of 500 clears the checkbox and sets
// the value to 10. Also called when the checkbox is cleared, to bring the computed value back.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit(TObject*) {
    TField* rate = MainTable->FieldByName(QStringLiteral("ALIQUOTA"));
    aliquota_New = rate->IsNull() ? 0 : rate->AsFloat();
    if (aliquota_New != aliquota_Old) chkLiberadoImposto->SetChecked(false);
    if (aliquota_New != 0 && !chkLiberadoImposto->Checked())
        MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
            ->SetAsFloat(aliquota_New / 100 * MainTable->FieldByName(QStringLiteral("BASE_CALCULO"))->AsFloat());
    aliquota_Old = aliquota_New;
}

// Switches the value between typed and computed. Ticked, the value field opens, turns yellow and
// takes the focus; cleared, it becomes read-only and DBEdit2Exit replaces the typed value,
// provided the rate is not zero.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(TObject*) {
    // FormShow calls this too, possibly on a row that is not being edited, where writing the field
    // would fail.
    if (!Editando(MainTable)) return;
    const bool marcado = chkLiberadoImposto->Checked();
    MainTable->FieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO"))->SetAsInteger(marcado ? 1 : 0);
    DBEdit3->SetReadOnly(!marcado);
    DBEdit3->SetColor(marcado ? kAmareloClaro : clBtnFace);
    if (marcado) Foca(DBEdit3);
    else DBEdit2Exit(DBEdit2);
}

} // namespace kaldo
