// The stand-alone invoices of key-list 0 on company 7's continuous form, the
// Pomeltar firm's (no export: the Vaskomerlin stand-alone layout hands its
// company-7 runs to it). Every note not yet printed is numbered and committed
// before it is composed; its items continue over forms of 19 lines with the
// carried total, each form with the whole header and the time it was laid out.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Pomeltar(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
