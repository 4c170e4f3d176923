// The Nastrel firm's continuous-form return routine: company 4 prints the
// Zaferu form, any other the Quelmo form.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Nastrel_Continuo(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
