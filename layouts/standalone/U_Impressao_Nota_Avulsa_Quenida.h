// The stand-alone invoices of key-list 0 on the Quenida form (export
// ex_impressao_nota_avulsa_quenida), behind the host screen's print gate and
// always into the preview, on the page the caller's component already has.
// With controla_formulario 0 a note not yet printed takes its company's next
// number under the sequence lock; the after-print block stores it in the
// note, its titles and the sequence inside that reservation. A long note
// continues on further forms with the carried amount, the star fillers and
// the header again; there is no item limit.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Quenida(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
