// The sanitary certificate of the firm Calmquin: twelve product rows, the
// separator and three remarks lines, page sums in the page-end block and the
// plant-town sender rule.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Calmquin(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
