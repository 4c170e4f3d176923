// The stand-alone invoices of key-list 0 on the Vordaline form (export
// ex_impressao_nota_avulsa_vordaline): with controla_formulario 0 a note not
// yet printed takes its company's next number, is marked printed and
// committed before it is composed; the rural property chosen on the host's
// screen replaces the customer's address block; a long note goes on over
// forms with the carried total.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Vordaline(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace avulsa {
// The run of both Vordaline stand-alone forms; `novo`: the newer form's item
// line with the IPI rate and value.
void ImprimeAvulsaVordaline(vcl::TComponent* Owner, vcl::TRDprint* RD, bool novo);
} // namespace avulsa

} // namespace kaldo
