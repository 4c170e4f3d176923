// The stand-alone invoices of key-list 0 on the newer Vordaline form (export
// ex_ImpressaoNotaAvulsaVordalineNovo): the Vordaline run whose item line also
// carries the IPI rate and value.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaAvulsaVordalineNovo(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
