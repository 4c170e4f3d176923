// The full-page transit guide of Nastrel's Dorphane plant: twelve rows on both
// pages; series "1" prints as "3".
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Guia_Transito_Avulso_Nastrel_Dorphane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
