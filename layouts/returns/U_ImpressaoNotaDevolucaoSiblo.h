// The Siblo firm's return form: the Desquallin form's routine with its own
// positions.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaDevolucaoSiblo(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
