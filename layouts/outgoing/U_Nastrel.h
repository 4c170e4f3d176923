// Impressao_Nota_Saida_Nastrel: the outgoing invoices of the Nastrel meat
// plant on its single-page form, with the amount in words and the full foot;
// notes of the Zaferu and Quelmo plants go to their own layouts (export
// ex_impressao_nota_saida_nastrel).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nastrel(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
