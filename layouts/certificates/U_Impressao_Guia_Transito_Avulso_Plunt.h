// The transit guide of the Plunt plant: an edible page of 13 rows and a
// non-edible page of 17, both from line 15, with the product's SIF code
// first and five footer forms.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Guia_Transito_Avulso_Plunt(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
