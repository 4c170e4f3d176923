// The Zaferu and Quelmo return forms are twins: one composition, each
// form's positions and queries as data.
#pragma once

#include "layouts/returns/U_Leiaute_Devolucao.h"

namespace kaldo::devolucao {

struct TFormaZaferu {
    TOpcoesConsultas sql;
    TAreaItens area;
    TPosicoesCabecalho cab;
    TPosicoesTransporte tr;
    int totais1 = 0, totais2 = 0;
    TPosicao notas;                      // the referenced notes' heading
    int maximoNotas = 0;
    TPosicao numeroRodape;
    bool resumo = false;                 // the product summary from line 71
};

void ImprimeZaferu(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaZaferu& f);

} // namespace kaldo::devolucao
