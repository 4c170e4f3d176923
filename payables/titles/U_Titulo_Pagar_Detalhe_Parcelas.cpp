// The payable-title detail's hand-over to the instalment dialog.
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

namespace kaldo {

using namespace vcl;

// Saves the title, runs the instalment dialog, then reloads the title and its cost rows under the
// key the dialog leaves. The save comes before the dialog because the reload drops any edit still
// pending.
void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TObject*) {
    TDataSet* t = Titulo();
    // 1.
    if (DBEdit7->Text().trimmed().isEmpty()) {
        // An empty or blank amount stops here, before anything is generated or saved.
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, TMsgDlgButtons() << mbOK);
        if (DBEdit4->CanFocus()) {
            try {
                DBEdit4->SetFocus();
            } catch (const EInvalidOperation&) {
            }
        }
        return;
    }
    // 2.
    GeraCustoTituloPagar();
    // 3.
    if (AtivaOuDesativa && t->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull() && Editando()) {
        // Reached only with an edit pending and no settlement date; utiliza_devolucao picks which
        // of the two save routines runs.
        if (browse_->utiliza_devolucao) Gravar(t);
        else Grava();
    }
    // 4.
    TF_GerarParcelasContasPagar* p = F_GerarParcelasContasPagar;
    // The dialog is used, not created, here. Without it the method ends with the save done and
    // gerou_parcela unchanged.
    if (!p) return;
    p->Edit1->SetText(QStringLiteral("1"));
    p->Label7->SetCaption(FormatFloat(QStringLiteral("##,###,##0.00"), t->FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    TField* original = t->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    // A missing original due date is passed as 0.
    p->cxDateEdit1->SetDate(original->IsNull() ? 0 : original->AsDateTime());
    for (TControl* c : std::initializer_list<TControl*>{p->Label5, p->Label6, p->Label8, p->Label9}) c->SetVisible(false);
    p->AdrockRadioGroup1->SetItemIndex(2);
    p->ShowModal();
    // 5.
    const double chave = p->v_new_sequencial != 0 ? p->v_new_sequencial : t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
    // 6.
    TQuery* q = browse_->Q_TituloPagar;
    // The key was settled above, before the query closes: a v_new_sequencial of 57 wins, while 0
    // falls back to the title's own key.
    if (Editando()) q->Cancel();
    q->Close();
    // Setting the SQL text rebuilds the parameters, so it must come before they are bound. An
    // empty saved text keeps the current SQL.
    if (!browse_->sql_titulo_pagar.isEmpty()) q->SQL().SetText(browse_->sql_titulo_pagar);
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(0);
    q->ParamByName(QStringLiteral("Usuario")).SetAsString(UsuarioAtual());
    q->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
    for (const char* s : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(s)).SetAsString(QStringLiteral("S"));
    q->Open();
    if (!q->IsEmpty()) q->Edit();
    // 7.
    Q_Custo_Titulo_Pagar->Close();
    // Uses the same key as the title, so that header and cost rows belong together.
    Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(chave);
    Q_Custo_Titulo_Pagar->Open();
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->Enabled() && DBDateEdit2->CanFocus()) {
        try {
            DBDateEdit2->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    // Set only once the reload is through; the early returns above leave it as it was.
    gerou_parcela = 1;
}

} // namespace kaldo
