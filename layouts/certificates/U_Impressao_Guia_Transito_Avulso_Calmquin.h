// The transit guide of the firm Calmquin: fifteen product rows in product-code
// order, the remarks block (a line of asterisks, "Obs:" and the remarks
// filled out with "X") at the foot of the rows, page sums and the plant-town
// sender rule.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Guia_Transito_Avulso_Calmquin(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
