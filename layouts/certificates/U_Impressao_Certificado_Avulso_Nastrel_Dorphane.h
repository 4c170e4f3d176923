// The full-page sanitary certificate of Nastrel's Dorphane plant: geometry C,
// twelve rows, on both pages.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Nastrel_Dorphane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
