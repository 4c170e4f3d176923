// The Mirastelon firm's return form, 66 lines of 96 columns at 6 lines an
// inch behind the host's printer dialog: 17 rows a form, continued over as
// many forms as the rows take, each continued form closed with the carried
// total, asterisks and "Folha nn / nn - Continua...", and the foot line
// (customer, total, number) on every form.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Mirastelon(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
