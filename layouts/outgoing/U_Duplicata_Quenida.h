// Impressao_Duplicata_Quenida: the duplicatas of the listed invoices on the
// Quenida continuous form, one block of 36 lines each, as printer bytes sent
// to the raw target of "PRN" (export ex_impressao_duplicata_quenida).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Duplicata_Quenida(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
