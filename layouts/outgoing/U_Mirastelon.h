// Impressao_Nota_Saida_Mirastelon: the outgoing invoices of a load list on the
// Mirastelon form of 66 lines of 160 columns, one job of RDprint per note,
// 17 body rows a page with the carried total, the foot in asterisks and the
// sheet line on continued pages (export ex_impressao_nota_saida_mirastelon).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Mirastelon(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
