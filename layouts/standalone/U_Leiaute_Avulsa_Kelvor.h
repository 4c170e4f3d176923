// The Kelvor firm's stand-alone invoice forms (Kelvor, its company 6's form
// and Ombrelix): after the print gate, one job for the run; a note's item rows
// continue over as many forms as they need, each full form ending in the
// carry-out line with the items' total so far and star fillers in the totals
// and carrier fields, each continuation form repeating the header and
// starting with the carry-in line. The ICMS remarks, totals, body remark,
// carrier, tax rows, additional remark, classifications and footer print on
// the note's last form. One composition; each form's places are its map.
#pragma once

#include "layouts/standalone/U_Leiaute_Avulsa.h"

#include <QString>

#include <vector>

namespace kaldo::avulsa {

struct TMapaAvulsaKelvor {
    struct TTexto {
        TPosicao onde;
        QString texto;
    };
    TOpcoesConsultas sql;
    bool setup = false;                  // Setup after Abrir (its answer not looked at)

    TPosicoesCabecalho cabecalho;        // the marca slot holds the "XX" (comp12)
    int bairroContinuacao = 0;           // the district's column on continuation forms; 0: as the first

    // Item rows: a form's rows, the counter of the first row and after a form change.
    int linhasPorPagina = 12;
    int inicioItens = 20;
    int aposNovaPagina = 20;
    bool testaProduto = false;           // only QUANTIDADE not 0, TIPO 'P' and up to 200 characters print the columns
    int pedacos = 5;                     // description pieces of a row
    int larguraOutro = 140;              // the description's width on a row that is not a product
    int codigo = 2, descricao = 12;
    int peso = 0, classificacao = 0, situacao = 0, unidade = 0, quantidade = 0, unitario = 0, total = 0, icms = 0,
        ipi = 0, valorIpi = 0;           // 0: not printed
    QString mascaraIcms = QStringLiteral("#0.0"), mascaraIpi = QStringLiteral("#0.0");
    int larguraValorIpi = 0;             // 0: as formatted
    std::vector<TTexto> asteriscos;
    TPosicao numeroPagina;               // the number of a form the note continues (expandido)

    // ICMS remarks from this line; 0: the line after the items when below 23, else 35.
    int linhaIcms = 32;
    int linhaTotais1 = 39, linhaTotais2 = 41;
    TPosicao corpo1, corpo2;             // body remark, two pieces of 150
    TPosicoesTransporte transporte;
    int linhaTributacao = 50, colunaTributacao = 2, aposTributacao = 53;
    int colunaAdicional = 2;
    bool vencimentos = false;            // the "Data Vencimento: " line at (56, 5)
    int linhaClassificacoes = 57;
    int colunasClassificacoes[4] = {2, 18, 34, 50};
    TPosicao cliente, valorTotal, numeroRodape;
};

void ImprimeAvulsaKelvor(vcl::TRDprint* RD, const TMapaAvulsaKelvor& mapa);

// The due-date line's text: one date, or every date after " / ", by the
// first row's number (the titles' highest row number on its date).
QString TextoVencimentos(double codigoEmpresa, double sequencialNota);

} // namespace kaldo::avulsa
