// Impressao_Nota_Saida_Torvanic: the selected invoices on the wide Torvanic
// form, each its own previewed job, with the stored number, pages of 20 typed
// item rows (the ICMS-group remarks among them) and the own update block
// unless already printed (export ex_impressao_nota_saida_torvanic).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Torvanic(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
