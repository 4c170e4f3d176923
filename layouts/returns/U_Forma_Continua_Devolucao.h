// The return forms of the Kelvor family: no item limit, a return whose rows
// do not fit continues on further forms, the running total carried out at
// the foot of a full form and in at the head of the next, asterisks in the
// closing fields of every form but the last and "Folha nn / nn". A form is
// its positions and counters as data.
#pragma once

#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"

#include <vector>

namespace kaldo::devolucao {

struct TFormaContinuaDevolucao {
    TPaginaDevolucao pagina;
    TOpcoesConsultas sql;
    int linhaInicial = 19;               // the counter before the first row
    int linhaAposQuebra = 20;            // and after a form break
    // Item columns; 0: not printed.
    struct {
        int codigo, descricao, peso, situacao, unidade, quantidade, unitario, total, aliquota;
        const char* formatoAliquota;
        int aliquotaIpi, valorIpi;
        int observacao, descricaoDesconto, valorDesconto;
    } itens{};
    int colunaDeTransporte = 10, colunaATransportar = 28;
    TPosicoesCabecalho cab;
    // The footer of a form that continues.
    TPosicao autorizacao;
    std::vector<leiaute::TCampoAsterisco> asteriscos;
    TPosicao folha, numeroRodape;
    // The last form.
    int totais1 = 0, totais2 = 0;
    int colunasTotais1[5] = {}, colunasTotais2[5] = {};
    TPosicoesTransporte tr;              // weights at line 0: not printed
    TPosicao marcaVolumes;               // "KELVOR"
    TPosicao notas;
    int maximoNotas = 4;
    TNumeraDevolucao numera;             // empty: the invoice's NOTA_ENTRADA
};

// Rows a form takes before the carry: 14 on the first, 13 once a carried
// total printed; the form count reckons 13 a form.
int FormasDaDevolucao(int linhas);

// The run (after the form's gate).
void ImprimeDevolucaoContinua(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaContinuaDevolucao& f);

} // namespace kaldo::devolucao
