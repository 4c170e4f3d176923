// The stand-alone invoices of key-list 0 on company 3's continuous form of
// the Vandrisk firm (no export: the Vaskomerlin stand-alone layout hands its
// company-3 runs to it). A note not yet printed is numbered and committed
// before it is composed; products go eight to a form with the carried total,
// services in an area of their own, the withheld taxes at the foot.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Vandrisk(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
