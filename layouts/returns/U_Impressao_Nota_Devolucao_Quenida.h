// The Quenida firm's return form, 72 lines of 170 columns at 6 lines an
// inch, shown in the preview first, behind the host's printer dialog (export
// ex_impressao_nota_devolucao_quenida).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Quenida(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
