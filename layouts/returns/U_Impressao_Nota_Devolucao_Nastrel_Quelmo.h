// The Quelmo plant's return form: the Zaferu form's twin, higher on the
// sheet, without substitution columns or product summary.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Nastrel_Quelmo(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
