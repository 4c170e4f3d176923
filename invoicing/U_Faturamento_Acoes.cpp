// TF_Faturamento: the actions beside the list of load lists.
#include "invoicing/U_Faturamento.h"

#include "invoicing/U_Faturamento_Detalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

void TF_Faturamento::LigaAcoes() {
    b_Pedidos->SetCaption(QStringLiteral("Pe&didos"));
    b_Pedidos->SetHint(QStringLiteral("Exibir Pedidos do Romaneio"));
    b_Pedidos->SetShowHint(true);
    b_Pedidos->OnClick = Method(this, &TF_Faturamento::b_PedidosClick);
    b_Pedidos->SetVisible(true);
}

// Goes on only when exactly one load list is marked. Abort raises the VCL's silent exception, so
// after either warning nothing further runs and the timer is left alone.
void TF_Faturamento::b_PedidosClick(TObject*) {
    const int marcados = ContaRomaneiosSelecionados();
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."), mtWarning, mbOKOnly);
        Abort();
    }
    if (marcados > 1) {
        MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."), mtWarning,
                   mbOKOnly);
        Abort();
    }
    Variant romaneio;
    TcxGridDBDataController* dc = cxGrid1DBTableView1->DataController();
    // The mark is compared as text. The loop has no break, but the count above has already limited
    // the marks to one.
    for (int r = 0; r < dc->RecordCount(); ++r)
        if (VarToStr(dc->Values(r, cxGrid1DBTableView1SELECAO_EDOC->Index())) == QLatin1String("1"))
            romaneio = dc->Values(r, Romaneio->Index());
    // A modal window keeps dispatching timer events, so the timer is stopped until the detail
    // window has closed.
    Timer1->SetEnabled(false);
    {
        // The inner block frees the detail form before ReativaTimer runs.
        std::unique_ptr<TF_Faturamento_Detalhe, TFormFree> detalhe(CreateForm<TF_Faturamento_Detalhe>(this));
        // Closed first so that the query runs again with this load list's number.
        detalhe->Q_Pedido->Close();
        detalhe->Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio.toDouble());
        detalhe->Q_Pedido->Open();
        detalhe->ShowModal();
    }
    ReativaTimer();
}

} // namespace kaldo
