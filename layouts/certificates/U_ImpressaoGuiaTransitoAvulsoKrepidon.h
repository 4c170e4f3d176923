// The transit guide of the firm Krepidon: the certificate's page with a
// "CONTINUA..." break before the remarks when the product area is full.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoGuiaTransitoAvulsoKrepidon(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
