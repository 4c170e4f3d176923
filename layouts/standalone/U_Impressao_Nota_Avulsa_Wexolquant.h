// The stand-alone invoices of key-list 0 on the Wexolquant form (export
// ex_impressao_nota_avulsa_wexolquant): after the print gate, in the preview
// without set-up; products and services in two areas continued on further
// pages, the note's discounts as rows, the payment condition and six
// instalments, the ICMS-group and nature-of-operation observations, and the
// after-print block without the company's last number (also from the preview).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Wexolquant(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
