// ImpressaoNotaSaidaVordalineNovo: the Vordaline form with the IPI columns
// and the customer document by the note's rural property, through the
// spooler (export ex_ImpressaoNotaSaidaVordalineNovo).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void ImpressaoNotaSaidaVordalineNovo(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
