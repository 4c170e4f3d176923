// The Zaferu and Quelmo forms of the Nastrel family share their blocks at
// other positions: this is what differs between them.
#pragma once

#include "layouts/standalone/U_Leiaute_Avulsa.h"

namespace kaldo::avulsa {

struct TFormaZaferu {
    TOpcoesConsultas sql;
    TAreaItens area;
    TPosicoesCabecalho cab;
    TPosicoesTransporte tr;
    int totais1 = 0, totais2 = 0;
    int parcelas = 5;
    int linhaSif = 0;            // also where the additional remarks begin without SIF
    int linhaTributacao = 0;     // the counter before the first tax row
    int linhaClassificacoes = 0;
    int linhaCanhoto = 0;
    bool segundaLista = false;   // the short item list below the receipt stub
};

// The item area of both forms from `linhaInicial`: code, description,
// quantity, situation, unit, weight, unit value and total columns.
TAreaItens AreaZaferu(int linhaInicial, const int (&colunas)[8]);

void ImprimeZaferu(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaZaferu& f);

} // namespace kaldo::avulsa
