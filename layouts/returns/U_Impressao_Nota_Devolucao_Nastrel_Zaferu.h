// The Zaferu plant's return form, 96 lines of 150 columns, with the entry
// number again at the foot and a product summary.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Nastrel_Zaferu(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
