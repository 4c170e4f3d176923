// The stand-alone invoices of key-list 0 on the Vaskomerlin firm's continuous
// form (export ex_impressao_nota_avulsa_vaskomerlin). Company 3 goes to the
// Vandrisk form and company 7 to the Pomeltar one; with controla_formulario 0
// a note not yet printed is numbered and committed before it is composed, and
// its items continue over forms with the carried total.
#pragma once

#include <QString>

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Vaskomerlin(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace avulsa {
// The packaging declaration as one text: pieces of 60 (the seventh of 40)
// joined by CR LF and a blank, CR LF after the last.
QString DeclaracaoEmbalagemEmPedacos();
} // namespace avulsa

} // namespace kaldo
