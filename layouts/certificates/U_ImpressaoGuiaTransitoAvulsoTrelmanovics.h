// The transit guide of the firm Trelmanovics: twelve product rows for either result of the screen's check.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoGuiaTransitoAvulsoTrelmanovics(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
