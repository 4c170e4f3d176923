// The stand-alone invoices of key-list 0 on the Kelvor form of 66 × 166
// (export ex_impressao_nota_avulsa_kelvor): a selection whose highest company
// is 6 goes whole to that company's own form; otherwise, after the print gate
// and the printer set-up, 12 item rows a form, only goods rows with their
// columns and their value carried.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Kelvor(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
