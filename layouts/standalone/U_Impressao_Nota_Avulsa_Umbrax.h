// The stand-alone invoices of key-list 0 on the Umbrax form (export
// ex_impressao_nota_avulsa_umbrax), also the Desquallin and Siblo forms' run
// for company 3: after the print gate, products and services in two areas
// continued on further pages, the income tax withheld under each service, the
// ISS block, and the limit of 20 on the observation lines.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Umbrax(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
