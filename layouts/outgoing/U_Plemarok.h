// Impressao_Nota_Saida_Plemarok: the selected invoices on the Plemarok form,
// each its own previewed job on the port of its billing type, with the stored
// number, pages of 11 typed item rows, the public-body or reduced-base tax
// line and the own update block unless already printed (export
// ex_impressao_nota_saida_plemarok).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Plemarok(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
