// The Fendrowalkery firm's return form, 66 lines of 166 columns at 6 lines
// an inch, behind the host's printer dialog (export
// ex_impressao_nota_devolucao_fendrowalkery).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Fendrowalkery(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
