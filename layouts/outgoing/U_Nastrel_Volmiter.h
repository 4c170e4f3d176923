// Impressao_Nota_Saida_Nastrel_Volmiter: the Nastrel continuous form of the
// Volmiter plant, its map a few lines higher, six instalments and the number
// once more above the stub (export ex_impressao_nota_saida_nastrel_volmiter).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nastrel_Volmiter(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
