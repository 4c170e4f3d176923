// The stand-alone invoices of key-list 0 on the Calmquin form, numbered at print
// time (export ex_impressao_nota_avulsa_calmquin).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Calmquin(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
