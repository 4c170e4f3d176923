/*
 * Edits one addition record through controls bound to the data source received by the constructor.
 * The maker is entered as a supplier code, typed or picked from a search window, and both ways end
 * in DBEdtCodFabricanteExit. That handler looks the code up and writes the maker's name and entity
 * id into the same dataset. Saving and cancelling are not handled here but left to the base form.
 */
#include "incoming/items/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo = nullptr;

namespace {

// The active suppliers a maker is chosen from.
constexpr const char* kFabricantes = R"(SELECT /*PRG #1757*/ codigo_fornecedor "Código", razao_social "Razão Social", cgc "CGC",
       nome_fantasia "Fantasia"
  FROM KALDO_MAT.FORNECEDOR
 WHERE SITUACAO = 'A'
 ORDER BY razao_social)";

// Has the same active-supplier condition as the search list, so a typed code is accepted only if
// the list would offer it.
constexpr const char* kFabricante = R"(SELECT /*PRG #1757*/ Razao_Social, ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR
 WHERE (codigo_fornecedor = :codigo_fornecedor) AND SITUACAO = 'A' )";

} // namespace

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner, TDataSource* ds)
    : TF_DetailGrid5(owner) {
    using A = TF_NotaEntradaDetalheItemAdicao_Novo;
    SetName(QStringLiteral("F_NotaEntradaDetalheItemAdicao_Novo"));
    SetCaption(QStringLiteral("Adição"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(430);
    SetClientHeight(170);
    // These labels get an empty name because nothing refers to them later.
    auto rotulo = [&](const char* texto, int x, int y) {
        Make<TLabel>(this, this, QString(), {x, y, 0, 0})->SetCaption(QString::fromUtf8(texto));
    };
    auto edita = [&](const char* nome, const char* campo, TBounds r) {
        auto* e = Make<TDBEdit>(this, this, QString::fromLatin1(nome), r);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    // Fields start 8 pixels below the base form's toolbar, or at 48 when there is none. The other
    // positions are offsets from this value.
    const int topo = Panel_ToolBar ? Panel_ToolBar->Height() + 8 : 48;
    rotulo("Número Adição", 12, topo);
    DBEdit1 = edita("DBEdit1", "NUMERO_ADICAO", {12, topo + 16, 60, 21});
    DBEdit1->SetMaxLength(3);
    rotulo("Código Fabricante", 12, topo + 44);
    DBEdtCodFabricante = edita("DBEdtCodFabricante", "CODIGO_FORNECEDOR", {12, topo + 60, 80, 21});
    B_CodFabricante = Make<TSpeedButton>(this, this, QStringLiteral("B_CodFabricante"), {94, topo + 59, 23, 22});
    B_CodFabricante->SetCaption(QStringLiteral("..."));
    DBText1 = Make<TDBText>(this, this, QStringLiteral("DBText1"), {122, topo + 63, 296, 17});
    DBText1->SetDataSource(ds);
    DBText1->SetDataField(QStringLiteral("RAZAO_SOCIAL_FABRICANTE"));
    rotulo("Desconto", 200, topo);
    DBEdit3 = edita("DBEdit3", "DESCONTO", {200, topo + 16, 100, 21});
    FirstTabField = DBEdit1;
    B_CodFabricante->OnClick = Method(this, &A::B_CodFabricanteClick);
    DBEdtCodFabricante->OnExit = Method(this, &A::DBEdtCodFabricanteExit);
    DBEdtCodFabricante->OnKeyDown = Method(this, &A::DBEdtCodFabricanteKeyDown);
    F_NotaEntradaDetalheItemAdicao_Novo = this;
}

TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo() {
    if (F_NotaEntradaDetalheItemAdicao_Novo == this) F_NotaEntradaDetalheItemAdicao_Novo = nullptr;
}

// Moves the focus to the code box, opens the search and stores the chosen code in the bound field.
// A null or invalid result leaves the record untouched.
void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TObject* Sender) {
    if (DBEdtCodFabricante->CanFocus()) DBEdtCodFabricante->SetFocus();
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kFabricantes), 1, 1, 1, pgWordSearch);
    if (VarIsNull(v) || !v.isValid()) return;
    TDataSet* a = DBEdtCodFabricante->DataSource()->DataSet();
    // A field can be assigned only in edit or insert state, and the lookup called below also does
    // nothing outside those states.
    if (a->State() != dsEdit && a->State() != dsInsert) a->Edit();
    a->FieldByName(DBEdtCodFabricante->DataField())->SetValue(v);
    // Called directly because assigning the field does not raise the box's exit event, and the
    // name and id would still belong to the previous maker.
    DBEdtCodFabricanteExit(Sender);
}

// Goes through Click, so the key follows the same path as the button and is ignored while the
// button is disabled.
void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && B_CodFabricante->Enabled()) B_CodFabricante->Click();
}

// Leaving the box while merely browsing must not change the record, so the handler stops unless
// the dataset is being edited or inserted.
void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(TObject*) {
    TDataSet* a = DBEdtCodFabricante->DataSource()->DataSet();
    if (!a || (a->State() != dsEdit && a->State() != dsInsert)) return;
    TField* codigo = a->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kFabricante));
    q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(codigo->AsFloat());
    // With a null code the query stays closed. The Active test below then counts it as not found,
    // without asking a closed query for rows.
    if (!codigo->IsNull()) q.Open();
    const bool achou = q.Active() && !q.IsEmpty();
    if (achou) {
        a->FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE"))->SetValue(q.FieldByName(QStringLiteral("Razao_Social"))->Value());
        // What is stored here is the supplier's entity id, not the supplier code that the user
        // typed.
        a->FieldByName(QStringLiteral("codigo_fabricante"))->SetValue(q.FieldByName(QStringLiteral("ID_ENTIDADE"))->Value());
    } else {
        // Both fields are cleared together so that an unknown or emptied code does not keep the
        // previous maker's name or id.
        a->FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE"))->Clear();
        a->FieldByName(QStringLiteral("codigo_fabricante"))->Clear();
    }
}

} // namespace kaldo
