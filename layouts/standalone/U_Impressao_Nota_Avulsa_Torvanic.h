// The stand-alone invoices of key-list 0 on the Torvanic firm's wide form
// (export ex_impressao_nota_avulsa_torvanic): after the print gate, the
// Plemarok form's goods and services areas on 96 lines by 175 columns, the
// ICMS observations as rows of the goods and again after the body
// observation, and the foot with the trade name on line 90.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Torvanic(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
