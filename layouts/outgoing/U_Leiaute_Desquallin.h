// The 100-line forms of Desquallin, Siblo and Lobrain: one composition whose
// positions are a map per form. Header, the titles renumbered and up to four
// instalments, the body (20 lines at most), the totals, the carrier or the
// driver line, then the SUFRAMA registration or the ICMS summary and the
// fiscal list prices, and the classification pairs.
#pragma once

#include "layouts/outgoing/U_Leiaute_Segunda_Familia.h"

namespace kaldo::leiaute {

struct TMapaDesquallin {
    TPosicao xx;                          // line 0: no form mark
    TPosicao numero, natureza, cfop;
    TPosicoesCliente cliente;
    // Instalments: numbers, due dates and amounts, four columns.
    int linhaTitulo = 0, linhaVencimento = 0, linhaValor = 0;
    // Body: the line before the first row, the rows' columns.
    int antesDoPrimeiro = 0;
    TColunasCorpo corpo;
    // Totals; `substituicao` prints the substitution base and tax instead of "0,00".
    int linhaTotais1 = 0, linhaTotais2 = 0;
    bool substituicao = false;
    // The carrier block, or (motorista line > 0) the driver line with the
    // freight type and plate, and the volumes and weights.
    TPosicoesTransporte transporte;
    TPosicao motorista, documentoMotorista;
    // The SUFRAMA line; the ICMS summary's heading (line 0: none) with its
    // rows below; the list prices; the classification pairs (line 0: none).
    TPosicao suframa;
    TPosicao resumo;
    TPauta pauta;
    int linhaClassificacoes = 0;
    int programa = 0;                     // the program number the statements carry
};

void ComponeNotaDesquallin(TNotaSegundaFamilia& n, const TMapaDesquallin& m);

// The member row of the three forms: the job per invoice with the set-up
// whose answer is not used, the sequence number, the guarded write-back.
extern const TMembroSegundaFamilia kMembroCemLinhas;

} // namespace kaldo::leiaute
