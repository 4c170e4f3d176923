// The stand-alone invoices of key-list 0 on the Nastrel firm's Dorphane form, continued over pages (export ex_impressao_nota_avulsa_nastrel_dorphane).
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Nastrel_Dorphane(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
