// The Dorphane plant's return form, 88 lines of 165 columns: companies 4
// and 5 go to the Zaferu and Quelmo forms; a return whose rows do not fit
// continues on further forms with the carried total and asterisks in the
// closing fields, its last row kept with the body remarks. The Volmiter form
// is the same routine with its own values.
#pragma once

#include "layouts/returns/U_Leiaute_Devolucao.h"

#include <vector>

namespace kaldo {

void Impressao_Nota_Devolucao_Nastrel_Dorphane(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace devolucao {

struct TAsteriscoDevolucao {
    int linha = 0, coluna = 0;
    const char* texto = "";
};

struct TFormaDorphane {
    int inicio = 0;                      // the line counter after the header
    int limite = 0;                      // item lines a form takes
    TPosicoesCabecalho cab;
    TPosicao numeroRodape;               // the entry number again, on every form
    int codigo = 0, descricao = 0, quantidade = 0, classificacao = 0, situacao = 0, unidade = 0, peso = 0,
        unitario = 0, total = 0, aliquota = 0;
    int descricaoDesconto = 0, colunaCorpo = 0;
    std::vector<TAsteriscoDevolucao> asteriscos;
    int totais1 = 0, totais2 = 0;
    int colunas1[5] = {}, colunas2[5] = {};
    TPosicoesTransporte tr;
    TPosicao numeroUltima;               // the entry number on the last form only; line 0: none
    TPosicao notas;
    int maximoNotas = 0;
};

TFormaDorphane FormaDorphane();
void ImprimeDorphane(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaDorphane& f);

} // namespace devolucao
} // namespace kaldo
