// Impressao_Nota_Saida_Quenida: the selected FRIG invoices on the Quenida
// form (the screen's RDprint as designed), all in one job behind the print
// dialog, sequence-numbered and written back through Q_Atualiza_NotaC (export
// ex_impressao_nota_saida_quenida).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Quenida(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
