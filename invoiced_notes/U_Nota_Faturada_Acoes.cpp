// The invoiced-notes screen's actions that take notes back: cancel, undo the
// invoicing of an order, and release printed notes for a new print run.
#include "invoiced_notes/U_Nota_Faturada.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada_Acoes_SQL.h"
#include "invoiced_notes/U_Nota_Fiscal_Cancela.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = nota_faturada_acoes_sql;

namespace {

// Three actions act on the list in Q_Nota_Fiscal: cancelling goes through a modal dialog, undoing
// calls a database function, and releasing updates the notes selected in the grid. Each reloads
// the list with Ativa_Query once it has run, using the load list number from the invoicing screen.
// Cancelling and releasing write their audit entry before the user decides, with the text built
// here closing it. LigaAcoes ties the buttons to the actions, and MostraAcoes decides which of
// them can be seen.
QString UsuarioData() {
    return QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
           FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
}

// Keeps the grid still while a loop moves the dataset's cursor. The destructor switches the
// controls back on even when an exception leaves the block, and copying is forbidden so that one
// disable is matched by one enable. The dataset is borrowed and must outlive the guard.
class TControlesDesligados {
public:
    explicit TControlesDesligados(TDataSet* ds) : ds_(ds) { ds_->DisableControls(); }
    ~TControlesDesligados() { ds_->EnableControls(); }
    TControlesDesligados(const TControlesDesligados&) = delete;
    TControlesDesligados& operator=(const TControlesDesligados&) = delete;

private:
    TDataSet* ds_;
};

// Reads the number from the invoicing screen's own query, not from the notes, so it still works
// when the list here is empty. F_Faturamento must exist.
double RomaneioAtual() {
    return F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->AsFloat();
}

} // namespace

void TF_Nota_Faturada::LigaAcoes() {
    b_Cancelar->OnClick = Method(this, &TF_Nota_Faturada::b_CancelarClick);
    B_Desfazer->OnClick = Method(this, &TF_Nota_Faturada::B_DesfazerClick);
    SpeedButton1->OnClick = Method(this, &TF_Nota_Faturada::SpeedButton1Click);
}

// Copies the rules held in Previstos, so those must be computed before this runs. Cancelling and
// SpeedButton2 depend on no rule; Previstos.Manuais is not applied here.
void TF_Nota_Faturada::MostraAcoes() {
    b_Cancelar->SetVisible(true);
    Cancela1->SetVisible(true);
    B_Desfazer->SetVisible(Previstos.B_Desfazer);
    SpeedButton1->SetVisible(Previstos.SpeedButton1);
    b_ordem_entrega->SetVisible(Previstos.b_ordem_entrega);
    b_volumes->SetVisible(Previstos.b_volumes);   // its width follows the same rule
    b_Exportacao_Frete->SetVisible(Previstos.b_Exportacao_Frete);
    SpeedButton2->SetVisible(true);
    b_receituario->SetVisible(Previstos.b_receituario);
}

// With all three settings at 1 the action stops at the message, before any audit entry is written.
// If one of them differs, the dialog opens.
void TF_Nota_Faturada::b_CancelarClick(TObject*) {
    // 1.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
        MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Kaldo."), mtInformation,
                   mbOKOnly);
        return;
    }
    // 2. Written before the dialog opens, whatever the user then does.
    Log_Kaldo = QStringLiteral("(Cancelamento) - Nota Saída: ") +
                Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + UsuarioData();
    GravaLogAuditoria(Log_Kaldo, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    // 3.
    {
        // The inner block frees the dialog before the list is reloaded. The result of ShowModal is
        // not read, so the reload happens however the dialog was closed.
        std::unique_ptr<TF_Nota_Fiscal_Cancela, TFormFree> dialogo(CreateForm<TF_Nota_Fiscal_Cancela>(Application));
        F_Nota_Fiscal_Cancela = dialogo.get();
        dialogo->ShowModal();
    }
    // 4.
    Ativa_Query(RomaneioAtual());
    CalculaPeso();
}

// Abort raises the silent exception, so answering No ends the click before a transaction is
// opened.
void TF_Nota_Faturada::B_DesfazerClick(TObject*) {
    // 1.
    if (MessageDlg(QStringLiteral("Deseja desfazer faturamento?"), mtConfirmation, mbYesNo) != mrYes) Abort();
    // 2. Joins a transaction already open and commits it.
    TDatabase* db = Q_Nota_Fiscal->Database();
    if (!db->InTransaction()) db->StartTransaction();
    try {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql::DesfazerFaturamento));
        q.ParamByName(QStringLiteral("seq_romaneio")).SetAsFloat(RomaneioAtual());
        q.ParamByName(QStringLiteral("sequencial_pedido"))
            .SetValue(Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_pedido"))->Value());
        // The statement is a SELECT that calls a function, hence Open and not ExecSQL; the work is
        // done while it runs.
        q.Open();
        if (db->InTransaction()) db->Commit();
    } catch (...) {
        // The rollback comes before the rethrow, so the completion message and the reload are
        // skipped on failure.
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    // 3.
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOKOnly);
    // 4.
    Ativa_Query(RomaneioAtual());
    // LINHA is read from the last row, so the cursor has to move there first; it stays there
    // afterwards.
    Q_Nota_Fiscal->Last();
    Label3->SetCaption(Q_Nota_Fiscal->IsEmpty() ? QStringLiteral("0")
                                                : Q_Nota_Fiscal->FieldByName(QStringLiteral("LINHA"))->AsString());
    Label4->SetCaption(
        FormatFloat(QStringLiteral("###,###,##0.00"), Q_Total->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat()));
}

void TF_Nota_Faturada::SpeedButton1Click(TObject*) {
    // 1.
    Log_Kaldo = QStringLiteral("(Liberação) - Nota Saída: ") +
                Q_Nota_Fiscal->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + UsuarioData();
    GravaLogAuditoria(Log_Kaldo, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    // 2.
    if (DBGrid1->SelectedRows()->Count() == 0 || !DBGrid1->SelectedRows()->CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOKOnly);
        // SetFocus raises an error on a control that cannot take the focus, hence the test.
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        Abort();
    }
    // 3.
    LimpaClausulaIn(0);
    {
        // The position is saved before the loop moves the cursor, and restored while the controls
        // are still off. Key 0 was emptied just before, so it ends up holding this selection and
        // nothing from an earlier use.
        const TBookmark posicao = Q_Nota_Fiscal->GetBookmark();
        TControlesDesligados desligados(Q_Nota_Fiscal);
        for (int i = 0; i < DBGrid1->SelectedRows()->Count(); ++i) {
            Q_Nota_Fiscal->GotoBookmark(DBGrid1->SelectedRows()->Items(i));
            InsereClausulaIn(0, Q_Nota_Fiscal->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
        }
        Q_Nota_Fiscal->GotoBookmark(posicao);
    }
    // 4.
    if (MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    // 5. One statement, without a transaction of its own.
    TQuery q;
    // The statement has no parameters: the notes reach it through key 0, which must not be
    // refilled between the loop and this point.
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql::LiberaNotas));
    q.ExecSQL();
    MessageDlg(QStringLiteral("Processo concluído com sucesso!"), mtInformation, mbOKOnly);
    Ativa_Query(RomaneioAtual());
}

} // namespace kaldo
