// The Vordaline firm's return form, 68 lines at 8 lines an inch, numbered
// before printing and continued over forms (export
// ex_impressao_nota_devolucao_vordaline).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Vordaline(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
