// The Kelvor firm's chemical company's return form: the Kelvor form's
// continuation at other columns, with the IPI rate and value of each product
// and without the weights. Reached only through the Kelvor form.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Devolucao_Kelvor_Quimica(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
