// Impressao_Nota_Saida_Ombrelix: the Kelvor form's run on the Ombrelix form,
// with the set-up after each job opens and pages of 13 item rows (export
// ex_impressao_nota_saida_ombrelix).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Ombrelix(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
