// The sanitary certificate of the firm Saltremond: twelve rows shared by the
// products and the remarks block (a line of asterisks, "Obs:" and the
// remarks filled out with "X"), a page for each note, page sums and the
// plant-town sender rule. It always ends in the preview.
#pragma once

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

void Impressao_Certificado_Avulso_Saltremond(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F);

} // namespace kaldo
