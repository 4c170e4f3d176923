// The returns of key-list 0 on the Pelgravone form of 66 × 140 at 12 cpi
// (export ex_impressao_nota_devolucao_pelgravone): one company, no set-up;
// documents by entry number; the items by product code with their ICMS
// remark on the line below; 18 rows on the first page and 17 under the
// carried-in line on later ones, with carried totals and asterisk-filled
// closing fields; the volumes of the referenced notes; each return marked
// printed unless its invoice is cancelled, without a commit of its own.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Pelgravone(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
