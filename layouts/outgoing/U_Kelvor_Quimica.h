// Impressao_Nota_Saida_Kelvor_Quimica: the selected invoices of Kelvor's
// chemical company (6) on its 66 x 166 form behind the print dialog, one job
// per invoice, the stored number, pages of 15 item rows and the own update
// block. No export: the Kelvor layout hands it its run.
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Kelvor_Quimica(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
