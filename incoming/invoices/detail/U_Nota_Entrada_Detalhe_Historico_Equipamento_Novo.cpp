/*
 * Builds the dialog for the remark about one asset of a note and edits it in the current row of
 * MainTable. MainTable must be set before the form shows, since FormShow binds the fields to it. A
 * code typed in DBEdit4 and one picked through the button or F3 both end in DBEdit4Exit, which
 * accepts only assets booked to the same note and copies their data into the row. A refused code
 * raises Abort, which also unwinds the lookup that called the check.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"

#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Ends inside the WHERE so that a caller can append its own AND. DISTINCT folds repeated bookings:
// three items booked to one asset give one row.
const char* const kBensDaNota = R"(SELECT /*PRG #1754*/ DISTINCT B.CODIGO_BEM, B.DESCRICAO, B.ID_BEM
  FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
  JOIN KALDO_FIS.BEM B ON B.ID_BEM = O.ID_BEM
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada)";

namespace {

// The code must stay the first column, because the lookup asks for ResultField 1 and stores the
// answer in CODIGO_BEM.
constexpr const char* kPesquisaBens = R"(SELECT /*PRG #1754*/ DISTINCT B.CODIGO_BEM "Código", B.DESCRICAO "Descrição", B.ID_BEM "Código Identificador"
  FROM KALDO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
  JOIN KALDO_FIS.BEM B ON B.ID_BEM = O.ID_BEM
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND B.DESCRICAO LIKE :wordsearch ESCAPE ''
 ORDER BY 2)";

// A row being inserted counts as editable too, so Edit() is called only from browsing.
bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

} // namespace

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner)
    : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"));
    SetCaption(QStringLiteral("Detalhes Histórico do Equipamento"));
    SetClientWidth(520);
    SetClientHeight(230);
    DS_Historico = Make<TDataSource>(this, QStringLiteral("DS_Historico"));
    detalhe_nota::Rotulo(this, this, "lblBem", "Bem", 8, 46);
    DBEdit4 = detalhe_nota::Campo<TDBEdit>(this, this, "DBEdit4", DS_Historico, "CODIGO_BEM", {8, 62, 80, 21});
    b_equipamento = detalhe_nota::Lupa(this, this, "b_equipamento", 90, 61);
    DBText1 = detalhe_nota::Campo<TDBText>(this, this, "DBText1", DS_Historico, "DESCRICAO", {118, 65, 390, 17});
    detalhe_nota::Rotulo(this, this, "lblObservacoes", "Observações", 8, 90);
    DBMemo1 = detalhe_nota::Campo<TDBMemo>(this, this, "DBMemo1", DS_Historico, "OBSERVACOES", {8, 106, 504, 116});
    DBMemo1->SetMaxLength(512);
    // Tab types a tab character in the memo instead of moving to the next control.
    DBMemo1->SetWantTabs(true);
    FirstTabField = DBEdit4;
    OnCreate = Method(this, &TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormCreate);
    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormShow);
    b_equipamento->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick);
    DBEdit4->OnExit = Method(this, &TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit);
    DBEdit4->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4KeyDown);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormCreate(TObject* Sender) {
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormCreate(Sender);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormShow(TObject* Sender) {
    DS_Historico->SetDataSet(MainTable);
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick(TObject*) {
    // A speed button takes no focus, so moving it here makes the control being edited finish its
    // own exit first.
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(kPesquisaBens));
    p->Query->ParamByName(QStringLiteral("sequencial_nota_entrada"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    p->ResultField = 1;
    p->WordSearch = true;
    const Variant v = p->Open();
    // Null means nothing was picked, and the row stays as it was.
    if (VarIsNull(v)) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BEM"))->SetValue(v);
    // Assigning the field fires no exit event, so the check that fills ID_BEM and DESCRICAO is
    // called directly.
    DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit(TObject*) {
    TDataSet* h = MainTable;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kBensDaNota) + QStringLiteral(" AND B.CODIGO_BEM = :codigo_bem"));
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(h->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    q.ParamByName(QStringLiteral("codigo_bem")).SetValue(h->FieldByName(QStringLiteral("CODIGO_BEM"))->Value());
    q.Open();
    // A blank code lands here too: comparing with null matches no row.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"), mtInformation, TMsgDlgButtons() << mbOK);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        Abort();
    }
    if (!EmEdicao(h)) h->Edit();
    // The three fields are copied from the same row, so code, id and description cannot disagree.
    for (const char* c : {"CODIGO_BEM", "ID_BEM", "DESCRICAO"})
        h->FieldByName(QString::fromLatin1(c))->SetValue(q.FieldByName(QString::fromLatin1(c))->Value());
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_equipamento->Click();
}

} // namespace kaldo
