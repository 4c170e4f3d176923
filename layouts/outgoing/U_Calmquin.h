// Impressao_Nota_Saida_Calmquin: the outgoing invoices of a load list on the
// Calmquin form of 66 lines of 96 columns, one page per note and all notes in
// one job of RDprint4, after the print dialog (export
// ex_impressao_nota_saida_calmquin).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Calmquin(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
