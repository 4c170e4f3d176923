// The Nastrel firm's return form, 86 lines of 160 columns; companies 4 and 5
// go to their own forms.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Nastrel(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
