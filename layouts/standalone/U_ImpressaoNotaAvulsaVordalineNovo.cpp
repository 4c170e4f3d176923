#include "layouts/standalone/U_ImpressaoNotaAvulsaVordalineNovo.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vordaline.h"

namespace kaldo {

void ImpressaoNotaAvulsaVordalineNovo(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    avulsa::ImprimeAvulsaVordaline(Owner, RD, true);
}

} // namespace kaldo
