// The stand-alone invoices of the Kelvor firm's company 6 on its own form
// (reached from the Kelvor form only): 13 item rows a form, every row with its
// columns and IPI, the ICMS remarks of the decree's regime only for customers
// under it, and the line of the titles' due dates.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Kelvor_Quimica(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
