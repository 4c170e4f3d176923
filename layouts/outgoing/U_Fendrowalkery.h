// Impressao_Nota_Saida_Fendrowalkery: the outgoing invoices of a load list on
// the Fendrowalkery form of 66 lines of 166 columns, one page per note and all
// notes in one job of RDprint, with the due dates of collection orders
// (export ex_impressao_nota_saida_fendrowalkery).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Fendrowalkery(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
