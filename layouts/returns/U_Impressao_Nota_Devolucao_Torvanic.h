// The returns of key-list 0 on the Torvanic form of 96 × 175 at 20 cpi and 8
// lines an inch (export ex_impressao_nota_devolucao_torvanic), previewed: one
// company; the returned items with their order item's billing unit and
// description, the discount lines and the customer's SUFRAMA line; pages of
// 15 rows with carried totals, asterisk-filled closing fields and a page
// counter; each return marked printed while its invoice is neither printed
// nor cancelled.
#pragma once

#include <QString>

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Torvanic(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
