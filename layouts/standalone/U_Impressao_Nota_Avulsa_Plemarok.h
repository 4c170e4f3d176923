// The stand-alone invoices of key-list 0 on the Plemarok form (export
// ex_impressao_nota_avulsa_plemarok): goods and services in two areas
// continued on further forms, the income tax withheld under the services, the
// observation area steered by the public-body category, and the after-print
// block only when the operator sent the job without preview.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Plemarok(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
