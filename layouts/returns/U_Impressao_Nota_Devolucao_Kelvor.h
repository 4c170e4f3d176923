// The Kelvor firm's return form, 66 lines of 96 columns at 6 lines an inch,
// continued over as many forms as the rows take.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Kelvor(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
