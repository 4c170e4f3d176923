// The stand-alone invoices of key-list 0 on the LostrevinGomplertavis plant's form, continued over pages (export ex_ImpressaoNotaAvulsaLostrevinGomplertavis).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaAvulsaLostrevinGomplertavis(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
