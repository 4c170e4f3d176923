// The return forms behind the host's printer dialog that can number the
// return from the company's note sequence (configuration
// controla_formulario 0): the return's own remarks on two lines, the ICMS
// breakdown of the incoming invoice, and the number again at the foot.
//
// Per document: a return already printed ('I') is reprinted with the number
// stored at its first print and writes nothing; an invoice printed ('I')
// keeps its number; otherwise, numbering from the sequence, the number is
// reserved (lock, max + 1) and held until the printed mark's commit, so no
// other workstation takes it.
#pragma once

#include "layouts/returns/U_Leiaute_Devolucao.h"

namespace kaldo::devolucao {

// The item row's columns; a column 0 is not printed.
struct TColunasItemNumerada {
    int codigo = 0, descricao = 0, larguraDescricao = 53, situacao = 0, unidade = 0, quantidade = 0, peso = 0,
        unitario = 0, total = 0, aliquota = 0;
    const char* formatoAliquota = "#0.0";
};

struct TFormaDevolucaoNumerada {
    TPaginaDevolucao pagina;
    bool oitoLinhas = false;             // 8 lines an inch; else 6
    bool preview = false;                // the job opens in the preview window; otherwise the
                                         // component's own setting stays
    TOpcoesConsultas sql;
    TPosicoesCabecalho cab;              // cab.numero: the entry number at the top
    TColunasItemNumerada item;
    int linhaItens = 0;                  // the first item row's line
    int maximoItens = 0;                 // rows the item area holds
    TPosicao observacao;                 // the remarks' first line; the second below it
    int totais1 = 0, totais2 = 0;
    int colunasTotais[5] = {};
    TPosicoesTransporte tr;              // the weights are placed by `pesoBruto`/`pesoLiquido`
    TPosicao pesoBruto, pesoLiquido;
    TPosicao resumo;                     // the breakdown's title; its rows below it
    int colunasResumo[5] = {};           // nature, base, remark, tax, rate
    TPosicao numeroRodape;
    bool marcaCancelada = false;         // an invoice cancelled ('C') is marked too
};

// Whether the forms number the returns themselves: controla_formulario 0
// (an empty setting is not 0).
bool NumeraPelaSequencia();

// The breakdown rows of an incoming invoice: ICMS (type 1), taxation 3.
QString SqlResumoIcms(const TOpcoesConsultas& o);

void ImprimeDevolucaoNumerada(vcl::TComponent* Owner, vcl::TRDprint* RD, const TFormaDevolucaoNumerada& f);

} // namespace kaldo::devolucao
