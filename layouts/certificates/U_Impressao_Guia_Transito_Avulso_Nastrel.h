// The full-page transit guide of the firm Nastrel: an edible page of 18 rows
// and a non-edible page of 17; series "1" prints as "3".
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Guia_Transito_Avulso_Nastrel(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
