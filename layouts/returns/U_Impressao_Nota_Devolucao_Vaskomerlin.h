// The returns of key-list 0 on the Vaskomerlin firm's continuous form of
// 66 × 140 at 12 cpi (export ex_impressao_nota_devolucao_vaskomerlin): with
// controla_formulario 0 a return not yet printed is numbered from the
// company's note sequence and committed before it is laid out; its rows
// continue over forms with the carried total; the rural property of the
// first return's first note stands for the customer's address on every page;
// after the page the return is marked printed and its number stamped on its
// lots' stock movements.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Vaskomerlin(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
