// Impressao_Duplicata_Vordaline: one duplicata per title on the screen's
// RDPrintDup, each a print job of its own (export ex_impressao_duplicata_vordaline).
#pragma once

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Duplicata_Vordaline(TF_Nota_Faturada** F_Nota_Faturada);

} // namespace kaldo
