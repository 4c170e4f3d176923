/*
 * Finds the host's invoice screen by component name on each call and keeps no pointer to it
 * between calls. The print gate and the rural property both start from that lookup, and
 * PropriedadeRuralEscolhida then checks the screen's key against the database.
 */
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"

#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "platform/db/db.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include <memory>

namespace kaldo::avulsa {

using namespace vcl;

TTelaNotaAvulsa::~TTelaNotaAvulsa() = default;

TComponent* TelaNotaAvulsaHospedeiro() {
    return Application ? Application->FindComponent(QStringLiteral("F_Nota_Avulsa")) : nullptr;
}

bool ConfirmaImpressao() {
    // A screen without a TPrintDialog of that name also falls through to the local dialog below.
    if (TComponent* tela = TelaNotaAvulsaHospedeiro())
        if (auto* dialogo = dynamic_cast<TPrintDialog*>(tela->FindComponent(QStringLiteral("PrintDialog1"))))
            return dialogo->Execute();
    // A dialog of the run's own, so the choices of one run do not reach the next.
    TPrintDialog proprio(nullptr);
    return proprio.Execute();
}

std::optional<double> PropriedadeRuralHospedeiro() {
    // A null screen, or one that does not implement TTelaNotaAvulsa, makes the cast null and so
    // gives none.
    if (auto* tela = dynamic_cast<TTelaNotaAvulsa*>(TelaNotaAvulsaHospedeiro())) return tela->ID_PROPRIEDADE_RURAL();
    return std::nullopt;
}

std::optional<double> PropriedadeRuralEscolhida() {
    const std::optional<double> chave = PropriedadeRuralHospedeiro();
    if (!chave) return chave;
    auto q = leiaute::Consulta(QStringLiteral("SELECT ID_PROPRIEDADE_RURAL FROM KALDO_PEC.PROPRIEDADE_RURAL\n"
                                              " WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"));
    q->ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(*chave);
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    return chave;
}

} // namespace kaldo::avulsa
