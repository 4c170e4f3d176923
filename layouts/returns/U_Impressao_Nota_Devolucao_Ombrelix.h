// The Ombrelix return form, 66 lines of 166 columns at 6 lines an inch,
// continued over as many forms as the rows take. With controla_formulario 0
// a return not printed before is numbered from the company's highest
// series-6 'NF' number, under the note sequence's lock until its mark commits.
#pragma once

#include <QString>

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Ombrelix(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace devolucao {
// The next series-6 number of :codigo_empresa; null without any.
QString SqlNumeroOmbrelix();
}

} // namespace kaldo
