// The Tonskelfarn firm's return form, 66 lines of 160 columns at 6 lines an
// inch through the spooler; at most 13 counted item lines, no referenced notes.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void ImpressaoNotaDevolucaoTonskelfarn(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
