// Impressao_Nota_Saida_Halvestrominades: the outgoing invoices of a load list
// on the Halvestrominades form of 66 lines of 166 columns, one page per note
// and all notes in one job, after the print dialog (export
// ex_impressao_nota_saida_halvestrominades).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Halvestrominades(TF_Nota_Faturada** F_Nota_Faturada);

namespace leiaute {
// Where the remarks start after `linhas` item rows from line 23: 34 below ten
// rows, the line after the tenth for ten, 35 for eleven or twelve, 36 above.
int InicioObservacoesHalvestrominades(int linhas);
} // namespace leiaute

} // namespace kaldo
