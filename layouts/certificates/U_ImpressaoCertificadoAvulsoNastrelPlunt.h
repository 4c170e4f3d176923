// The full-page sanitary certificate of Nastrel's Plunt plant: geometry A on
// both pages.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void ImpressaoCertificadoAvulsoNastrelPlunt(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
