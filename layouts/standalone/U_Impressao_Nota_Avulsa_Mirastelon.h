// The stand-alone invoices of key-list 0 on the Mirastelon form of 66 × 160
// (export ex_impressao_nota_avulsa_mirastelon): after the print gate, one job
// for the run; 17 body lines a form (items, then the body remark's rows split
// at each carriage return), a long note continued on further forms with the
// goods sum carried and the totals and carrier fields masked.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Mirastelon(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
