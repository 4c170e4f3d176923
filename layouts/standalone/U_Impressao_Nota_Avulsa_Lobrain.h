// The stand-alone invoices of key-list 0 on the Lobrain form (export
// ex_impressao_nota_avulsa_lobrain): the Desquallin form's blocks on Lobrain's
// lines, without the tax rows and classifications; company 3 goes to the
// Umbrax form.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Lobrain(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
