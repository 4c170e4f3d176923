// The Vordaline firm's newer return form: the Vordaline return form with its
// item columns further left and each item's IPI rate and value (export
// ex_ImpressaoNotaDevolucaoVordalineNovo).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaDevolucaoVordalineNovo(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
