// The stand-alone invoices of key-list 0 on the Nastrel form (export ex_impressao_nota_avulsa_nastrel).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Nastrel(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
