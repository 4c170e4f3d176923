// The "Histórico do Bem" tab of the detail screen: a remark per fixed asset
// the note's items are booked to.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The remark as the grid shows it: padded or cut to 50 characters.
constexpr const char* kHistoricoEquip = R"(SELECT /*PRG #1754*/ H.ID_HISTORICO_NOTA_EQUIPAMENTO, H.ID_BEM, H.SEQUENCIAL_NOTA_ENTRADA, H.OBSERVACOES,
       B.DESCRICAO, B.CODIGO_BEM, RPAD(H.OBSERVACOES, 50) OBSERVACAO
  FROM KALDO_MAT.HISTORICO_NOTA_EQUIPAMENTO H
  LEFT JOIN KALDO_FIS.BEM B ON B.ID_BEM = H.ID_BEM
 WHERE H.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO)";

// The parameters take their values from the fields of the same name in the cached row. CODIGO_BEM,
// DESCRICAO and OBSERVACAO come from the select's join or expression, so they have no place in
// this statement.
constexpr const char* kInsereHistorico = R"(INSERT INTO /*PRG #1754*/ KALDO_MAT.HISTORICO_NOTA_EQUIPAMENTO
  (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES)
VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM, :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES))";
// The OLD_ prefix binds the key as it was fetched, so the row is found even if the field was
// edited since. SEQUENCIAL_NOTA_ENTRADA is not in the SET list: an edit can change the asset and
// the text, but cannot move a remark to another note.
constexpr const char* kAlteraHistorico = R"(UPDATE /*PRG #1754*/ KALDO_MAT.HISTORICO_NOTA_EQUIPAMENTO
   SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES
 WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO)";
constexpr const char* kExcluiHistorico = R"(DELETE /*PRG #1754*/ FROM KALDO_MAT.HISTORICO_NOTA_EQUIPAMENTO
 WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO)";

} // namespace

// Builds the tab's dataset, update statements, buttons, popup menu and grid. It must run before
// any other method here, because they use these members without a null check.
void TF_Nota_Entrada_Detalhe_Novo::CriaHistoricoEquipamento() {
    Q_HistoricoEquip = Make<TQuery>(this, QStringLiteral("Q_HistoricoEquip"));
    Q_HistoricoEquip->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_HistoricoEquip->SQL().SetText(QString::fromUtf8(kHistoricoEquip));
    // With cached updates a Post changes only the local row; the three statements below run when
    // the updates are applied.
    Q_HistoricoEquip->SetCachedUpdates(true);
    Upd_HistoricoEquip = Make<TUpdateSQL>(this, QStringLiteral("Upd_HistoricoEquip"));
    Upd_HistoricoEquip->InsertSQL().SetText(QString::fromUtf8(kInsereHistorico));
    Upd_HistoricoEquip->ModifySQL().SetText(QString::fromUtf8(kAlteraHistorico));
    Upd_HistoricoEquip->DeleteSQL().SetText(QString::fromUtf8(kExcluiHistorico));
    // The select joins two tables and adds a computed column, so the dataset needs explicit
    // statements that write to HISTORICO_NOTA_EQUIPAMENTO alone.
    Q_HistoricoEquip->SetUpdateObject(Upd_HistoricoEquip);
    // AfterInsert fills the keys before the user types anything, and BeforePost can still refuse
    // the row once an asset has been chosen.
    Q_HistoricoEquip->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert);
    Q_HistoricoEquip->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost);
    DS_HistoricoEquip = Make<TDataSource>(this, QStringLiteral("DS_HistoricoEquip"));
    DS_HistoricoEquip->SetDataSet(Q_HistoricoEquip);

    auto* topo = Make<TPanel>(this, TabSheetEquipamento, QStringLiteral("pnHistoricoEquipTopo"), {0, 0, 1176, 32});
    topo->SetAlign(alTop);
    topo->SetCaption(QString());
    // The lambda places an 80 by 24 button at the given x. The callers step by 82, which leaves a
    // gap of 2: the first button covers 4 to 84 and the next starts at 86.
    auto botao = [&](const char* nome, const char* caption, const char* dica, int x) {
        auto* b = Make<TSpeedButton>(this, topo, QString::fromLatin1(nome), {x, 4, 80, 24});
        b->SetCaption(QString::fromUtf8(caption));
        b->SetHint(QString::fromUtf8(dica));
        b->SetShowHint(true);
        return b;
    };
    b_AdicionaHistorico = botao("b_AdicionaHistorico", "Adiciona", "Adiciona registro ", 4);
    b_ModificaHist = botao("b_ModificaHist", "Modifica", "Modifica registro ", 86);
    b_ExcluiHistorico = botao("b_ExcluiHistorico", "Exclui", "Exclui registro ", 168);
    PopupHistoricoEquip = Make<TPopupMenu>(this, QStringLiteral("PopupHistoricoEquip"));
    // The third argument group carries the shortcut: Insert adds, Enter modifies and Ctrl+Delete
    // removes, so a plain Delete does nothing here.
    MenuItem6 = NovoItemMenu(this, PopupHistoricoEquip, QStringLiteral("MenuItem6"), QStringLiteral("Adiciona"), VK_INSERT);
    MenuItem7 = NovoItemMenu(this, PopupHistoricoEquip, QStringLiteral("MenuItem7"), QStringLiteral("Modifica"), VK_RETURN);
    MenuItem8 = NovoItemMenu(this, PopupHistoricoEquip, QStringLiteral("MenuItem8"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    grd_HistoricoEquip = Make<TcxGrid>(this, TabSheetEquipamento, QStringLiteral("grd_HistoricoEquip"), {0, 32, 1176, 240});
    grd_HistoricoEquip->SetAlign(alClient);
    grd_HistoricoEquip->SetPopupMenu(PopupHistoricoEquip);
    view_HistoricoEquip = grd_HistoricoEquip->CreateView<TcxGridDBTableView>(QStringLiteral("view_HistoricoEquip"));
    view_HistoricoEquip->DataController()->SetDataSource(DS_HistoricoEquip);
    // The grid is for viewing only; changes go through the dialog, whose posts pass the BeforePost
    // check.
    view_HistoricoEquip->OptionsData()->SetEditing(false);
    view_HistoricoEquip->OptionsView()->SetGroupByBox(false);
    // OBSERVACAO, the shortened text, is shown instead of the full OBSERVACOES. Titles hold
    // accents and are read as UTF-8 below, while the field names are plain ASCII.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODIGO_BEM", "Bem", 80}, {"DESCRICAO", "Descrição", 300}, {"OBSERVACAO", "Observação", 400}};
    for (const auto& c : colunas) {
        // The component name joins the prefix and the field, for example
        // view_HistoricoEquipCODIGO_BEM, so field names must not repeat in the table above.
        TcxGridColumn* col = view_HistoricoEquip->CreateColumn(QStringLiteral("view_HistoricoEquip") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    b_AdicionaHistorico->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick);
    b_ModificaHist->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick);
    b_ExcluiHistorico->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick);
    view_HistoricoEquip->OnDblClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::view_HistoricoEquipDblClick);
    MenuItem6->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem6Click);
    MenuItem7->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem7Click);
    MenuItem8->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::MenuItem8Click);
}

// Rereads the remarks of one note. The query is closed first so that the new parameter takes
// effect on Open.
void TF_Nota_Entrada_Detalhe_Novo::ReabreHistoricoEquipamento(double nota) {
    Q_HistoricoEquip->Close();
    Q_HistoricoEquip->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
    Q_HistoricoEquip->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick(TObject*) {
    // The popup item and its shortcut arrive through Click(), so the handler tests the button
    // itself; a locked note then refuses every route alike.
    if (!b_AdicionaHistorico->Enabled()) return;
    // The header is saved before the remark exists, because AfterInsert stamps the new row with
    // the key from ChaveNota().
    GravaCabecalho();
    if (!Q_HistoricoEquip->Active()) ReabreHistoricoEquipamento(ChaveNota());
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick(TObject*) {
    // The dialog edits the current row, so an unopened or empty dataset ends here without a
    // message.
    if (!b_ModificaHist->Enabled() || !Q_HistoricoEquip->Active() || Q_HistoricoEquip->IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->AlteraRegistro(Q_HistoricoEquip);
    // The asset's code and description come from the join. If the dialog changed ID_BEM, only a
    // fresh read brings the columns of the new asset.
    ReabreHistoricoEquipamento(ChaveNota());
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick(TObject*) {
    if (!b_ExcluiHistorico->Enabled() || !Q_HistoricoEquip->Active() || Q_HistoricoEquip->IsEmpty()) return;
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->ExcluiRegistro(Q_HistoricoEquip);
}

// A double click follows the button's state, so it does nothing while the note is locked.
void TF_Nota_Entrada_Detalhe_Novo::view_HistoricoEquipDblClick(TObject*) {
    if (b_ModificaHist->Enabled()) b_ModificaHist->Click();
}

// The menu items go through the buttons, which keeps the guards in one place.
void TF_Nota_Entrada_Detalhe_Novo::MenuItem6Click(TObject*) { b_AdicionaHistorico->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::MenuItem7Click(TObject*) { b_ModificaHist->Click(); }
void TF_Nota_Entrada_Detalhe_Novo::MenuItem8Click(TObject*) { b_ExcluiHistorico->Click(); }

// Gives the new row its note and its own number from the sequence; the insert statement needs
// both.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert(TDataSet* ds) {
    ds->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsFloat(ChaveNota());
    ds->FieldByName(QStringLiteral("ID_HISTORICO_NOTA_EQUIPAMENTO"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
}

// Accepts a remark only for an asset that the note's items are booked to, and runs for inserts and
// edits alike.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(TDataSet* ds) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The condition is appended as text, so kBensDaNota must end inside its WHERE clause, know the
    // asset table as B and take the note as :sequencial_nota_entrada.
    q.SQL().SetText(QString::fromUtf8(kBensDaNota) + QStringLiteral(" AND B.ID_BEM = :id_bem"));
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(ds->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    // With no asset chosen the comparison is against NULL, which matches no row, so an empty
    // ID_BEM is refused by the same message.
    q.ParamByName(QStringLiteral("id_bem")).SetValue(ds->FieldByName(QStringLiteral("ID_BEM"))->Value());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"), mtInformation, TMsgDlgButtons() << mbOK);
        // The post may come while the dialog does not exist, hence the null test; CanFocus avoids
        // focusing a hidden or disabled field.
        TDBEdit* campo = F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo ? F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->DBEdit4 : nullptr;
        if (campo && campo->CanFocus()) campo->SetFocus();
        // Abort raises a silent exception that stops the post and leaves the row in edit, so the
        // user can correct the asset.
        Abort();
    }
    // The grid column is computed by the select and would stay stale until the next read, so the
    // cached row gets its short text here.
    ds->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(ds->FieldByName(QStringLiteral("OBSERVACOES"))->AsString().left(40));
}

} // namespace kaldo
