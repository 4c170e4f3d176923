// The returns of key-list 0 on the Plemarok form of 72 × 83 at 10 cpi
// (export ex_impressao_nota_devolucao_plemarok), behind the host's print
// dialog: one company; the items with the order item's billing description
// and unit and the reverse nature of their ICMS rule, then the discount
// lines ('SF' among them) and the SUFRAMA line; 11 rows a sheet, a full
// sheet closed with the carried total, the authorisation text, asterisks in
// the closing boxes and "Folha nn / nn - Continua..."; the fiscal remarks of
// the first row's note; a stub line on every sheet; the printed mark while
// the incoming invoice is neither printed nor cancelled.
#pragma once

#include <QString>

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Plemarok(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace devolucao {

// The distinct fiscal remarks of the ICMS rules of :SEQUENCIAL_NOTA_SAIDA's items.
QString SqlObservacoesFiscaisPlemarok();

} // namespace devolucao
} // namespace kaldo
