// Impressao_Nota_Saida_Nastrel_Zaferu: the outgoing invoices of the Zaferu
// plant on its tall single-page form with the receipt stub and the product
// list below it (export ex_impressao_nota_saida_nastrel_zaferu).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nastrel_Zaferu(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
