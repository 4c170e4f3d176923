// Impressao_Nota_Saida_Kelvor: the selected invoices on the Kelvor form, each
// its own job on the port of its billing type, with the stored number, pages
// of 14 item rows and the own update block; a list whose current row is of
// company 6 is the chemical company's form's run (export
// ex_impressao_nota_saida_kelvor).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Kelvor(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
