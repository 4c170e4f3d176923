// The stand-alone invoices of key-list 0 on the short Tonskelfarn form (export ex_ImpressaoNotaAvulsaTonskelfarn).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaAvulsaTonskelfarn(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
