// Impressao_Nota_Saida_Nastrel_Continuo: the outgoing invoices on the Nastrel
// continuous form, continued over as many pages as the body needs, the freight
// of a company in "MS" as base, ICMS and rate (export
// ex_impressao_nota_saida_nastrel_continuo).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nastrel_Continuo(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
