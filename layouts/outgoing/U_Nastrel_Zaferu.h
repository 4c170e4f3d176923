// Impressao_Nota_Saida_Nastrel_Zaferu: the outgoing invoices of the Zaferu
// plant on its tall single-page form with the receipt stub and the product
// list below it (export ex_impressao_nota_saida_nastrel_zaferu).
// The run is shared with the sister plants' forms of the same type, which
// give only their places (TFormaZaferu).
#pragma once

#include "layouts/outgoing/U_Leiaute_Ajudas.h"

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nastrel_Zaferu(TF_Nota_Faturada** F_Nota_Faturada);

namespace leiaute {

// What changes from one single-page form of the Zaferu type to another.
struct TFormaZaferu {
    TPosicao marca, numero, natureza, cfop;
    TPosicoesCliente cliente;
    int parcelas = 5;                    // instalments printed, two groups a line from line 17
    TColunasCorpo colunasCorpo;
    int linhaCorpo = 0;                  // the line before the first body line
    int linhaImpostos = 0, linhaTotais = 0;
    TPosicoesTransporte transporte;
    int linhaOrigem = 0;                 // also the ICMS summary's first line
    TPauta pauta;
    int linhaClassificacoes = 0, linhaMotorista = 0;
    int linhaCanhoto = 0;
    bool segundoBloco = false;           // customer, load list and products again below the stub
};

void ImprimeFormaZaferu(TF_Nota_Faturada** F_Nota_Faturada, const TFormaZaferu& forma);

} // namespace leiaute
} // namespace kaldo
