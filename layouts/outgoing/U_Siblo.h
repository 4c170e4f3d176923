// ImpressaoNotaSaidaSiblo: the Desquallin form's run and rules at the Siblo
// form's positions, without the form mark (export ex_ImpressaoNotaSaidaSiblo).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void ImpressaoNotaSaidaSiblo(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
