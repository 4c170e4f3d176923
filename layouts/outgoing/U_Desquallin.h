// Impressao_Nota_Saida_Desquallin: the selected invoices on the Desquallin
// 100-line form, each its own job after the printer set-up, numbered from the
// company's sequence, with four instalments, the SUFRAMA line or the ICMS
// summary and fiscal list prices, and at most 20 body lines (export
// ex_impressao_nota_saida_desquallin).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Desquallin(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
