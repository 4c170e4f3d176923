// ImpressaoNotaSaidaTonskelfarn: the outgoing invoices of the Tonskelfarn
// plant on a short form of 66 lines whose foot ends with the order number
// (export ex_ImpressaoNotaSaidaTonskelfarn).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void ImpressaoNotaSaidaTonskelfarn(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
