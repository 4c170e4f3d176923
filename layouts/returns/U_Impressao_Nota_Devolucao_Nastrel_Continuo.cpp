/*
 * Looks up the company of the current return and passes the owner and printer on to one of two
 * form routines; it lays out nothing itself.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Continuo.h"

#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Quelmo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Zaferu.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;

void Impressao_Nota_Devolucao_Nastrel_Continuo(TComponent* Owner, TRDprint* RD) {
    int empresa = 0;
    try {
        empresa = static_cast<int>(devolucao::EmpresaDaDevolucao(
            devolucao::SqlEmpresaMarcada(), devolucao::DevolucaoCorrente()));
    } catch (const std::exception&) {
        // A failed look-up ends the routine after the warning, so the initial 0 cannot reach the
        // choice below, where it would pick Quelmo.
        MessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."),
                                QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    if (empresa == 4) Impressao_Nota_Devolucao_Nastrel_Zaferu(Owner, RD);
    else Impressao_Nota_Devolucao_Nastrel_Quelmo(Owner, RD);
}

} // namespace kaldo
