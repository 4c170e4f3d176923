// Impressao_Nota_Saida_Lobrain: the selected invoices on the Lobrain 100-line
// form, as the Desquallin form's run, with the substitution totals, the load
// list's driver line and the order line under the SUFRAMA registration or
// over the fiscal list prices (export ex_impressao_nota_saida_lobrain).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Lobrain(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
