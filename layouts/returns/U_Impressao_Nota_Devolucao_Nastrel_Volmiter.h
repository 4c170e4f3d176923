// The Volmiter plant's return form: the Dorphane form's routine with one more
// row a form and the entry number once more on the last form.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Nastrel_Volmiter(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
