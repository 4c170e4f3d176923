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
            QStringLiteral(" SELECT /*PRG #7956*/ codigo_empresa\n"
                           "   FROM KALDO_MAT.NOTA_SAIDA NS, KALDO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                           "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                           "    AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
                           "  ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA"),
            devolucao::DevolucaoCorrente()));
    } catch (const std::exception&) {
        MessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."),
                                QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    if (empresa == 4) Impressao_Nota_Devolucao_Nastrel_Zaferu(Owner, RD);
    else Impressao_Nota_Devolucao_Nastrel_Quelmo(Owner, RD);
}

} // namespace kaldo
