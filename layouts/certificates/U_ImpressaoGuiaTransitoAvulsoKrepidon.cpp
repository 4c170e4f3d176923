/*
 * Prints the guide through the certificate's page routine, with guia set to true.
 */
#include "layouts/certificates/U_ImpressaoGuiaTransitoAvulsoKrepidon.h"

#include "layouts/certificates/U_ImpressaoCertificadoAvulsoKrepidon.h"

namespace kaldo {

void ImpressaoGuiaTransitoAvulsoKrepidon(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    ImprimeLeiauteKrepidon(**F, true);
}

} // namespace kaldo
