// Impressao_Nota_Saida_Nastrel_Dorphane: the Nastrel continuous form of the
// Dorphane plant: no amount in words, the instalments in two columns, the
// freight only in the foot (export ex_impressao_nota_saida_dorphane).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nastrel_Dorphane(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
