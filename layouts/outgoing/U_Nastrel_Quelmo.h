// Impressao_Nota_Saida_Nastrel_Quelmo: the outgoing invoices of the Quelmo
// plant, the Zaferu form's twin at its own positions and without the second
// block (export ex_impressao_nota_saida_nastrel_quelmo).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nastrel_Quelmo(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
