// The Desquallin firm's return form, 86 lines of 160 columns: one company,
// no hand-over, fixed zeros in the substitution cells, at most 20 counted
// item lines. The Siblo form is the same routine with its own positions.
#pragma once

#include "layouts/returns/U_Leiaute_Devolucao.h"

namespace kaldo {

void Impressao_Nota_Devolucao_Desquallin(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace devolucao {

struct TFormaDesquallin {
    TAreaItens area;
    TPosicoesCabecalho cab;
    int totais1 = 0, totais2 = 0;
    TPosicoesTransporte tr;
    TPosicao notas;                      // the referenced notes' heading
    int maximoNotas = 0;
};

// The Desquallin page.
TFormaDesquallin FormaDesquallin();
void ImprimeDesquallin(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaDesquallin& f);

} // namespace devolucao
} // namespace kaldo
