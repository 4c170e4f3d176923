// The stand-alone invoices of key-list 0 on the Ombrelix form, the Kelvor
// family's sister form (export ex_impressao_nota_avulsa_ombrelix): after the
// print gate, 10 item rows a form from line 24, the lower blocks three lines
// further down.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Ombrelix(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
