// The stand-alone invoices of key-list 0 on the Siblo form (export
// ex_ImpressaoNotaAvulsaSiblo): the Desquallin form's blocks on Siblo's
// lines, the number expanded on line 1; company 3 goes to the Umbrax form.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaAvulsaSiblo(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
