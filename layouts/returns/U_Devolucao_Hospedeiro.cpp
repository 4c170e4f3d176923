/*
 * Gives the return layouts their access to the host's return screen, found anew by name at each
 * call. The current return and the print gate go through that look-up and differ without a screen:
 * the first throws, the second falls back on a dialog of its own. The property key comes from the
 * Owner passed in instead.
 */
#include "layouts/returns/U_Devolucao_Hospedeiro.h"

#include "platform/db/db.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace kaldo {

using namespace vcl;

TF_Devolucao_Nota_Saida::TF_Devolucao_Nota_Saida(TComponent* owner) : TComponent(owner) {
    SetName(QStringLiteral("F_Devolucao_Nota_Saida"));
    Q_Devolucao = new TQuery(this);
    Q_Devolucao->SetName(QStringLiteral("Q_Devolucao"));
    Q_Devolucao->SetDatabaseName(QStringLiteral("Data_Base"));
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->SetName(QStringLiteral("PrintDialog1"));
}

namespace devolucao {

TF_Devolucao_Nota_Saida* TelaDevolucaoHospedeiro() {
    if (!Application) return nullptr;
    // The cast also gives null for a component of this name but another class, so callers treat it
    // as no screen.
    return dynamic_cast<TF_Devolucao_Nota_Saida*>(Application->FindComponent(QStringLiteral("F_Devolucao_Nota_Saida")));
}

double DevolucaoCorrente() {
    TF_Devolucao_Nota_Saida* tela = TelaDevolucaoHospedeiro();
    if (!tela) throw Exception(QStringLiteral("Tela de devolução (F_Devolucao_Nota_Saida) não encontrada"));
    TQuery* q = tela->Q_Devolucao;
    // Tested in this order, as Active and IsEmpty need a query to ask.
    if (!q || !q->Active() || q->IsEmpty())
        throw Exception(QStringLiteral("F_Devolucao_Nota_Saida.Q_Devolucao sem devolução corrente"));
    return q->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->AsFloat();
}

bool ConfirmaImpressao() {
    if (TF_Devolucao_Nota_Saida* tela = TelaDevolucaoHospedeiro())
        if (tela->PrintDialog1) return tela->PrintDialog1->Execute();
    // A dialog of the run's own, so the choices of one run do not reach the next.
    TPrintDialog proprio(nullptr);
    return proprio.Execute();
}

double PropriedadeRural(TComponent* Owner) {
    auto* tela = dynamic_cast<TF_Devolucao_Nota_Saida*>(Owner);
    return tela ? tela->propriedade_rural : 0;
}

} // namespace devolucao
} // namespace kaldo
