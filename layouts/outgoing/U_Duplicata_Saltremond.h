// Impressao_Duplicata_Saltremond: the duplicatas of the listed invoices on the
// Saltremond continuous form, one block of 36 lines each, as printer bytes sent
// to the raw target of "PRN" (export ex_impressao_duplicata_saltremond).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Duplicata_Saltremond(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
