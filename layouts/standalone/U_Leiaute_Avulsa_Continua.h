// The stand-alone invoice forms that continue a long note on further pages
// (the Nastrel firm's continuous forms and the LostrevinGomplertavis form):
// no item limit; when a page's item area is full, the carry-out line with the
// item totals printed so far, the star fillers in the totals and carrier
// fields, the next page under the same header block and the carry-in line.
// The amount in words and the instalments print on a note's first page; the
// totals, carrier, remarks, tax rows, classifications and footer on its last.
#pragma once

#include "layouts/standalone/U_Leiaute_Avulsa.h"

#include <QString>

#include <vector>

namespace kaldo::avulsa {

struct TMapaAvulsaContinua {
    struct TAsterisco {
        int linha = 0, coluna = 0;
        QString texto;
    };
    QString comentario;                  // after each statement's first keyword
    bool despacha = true;                // company 4 to Zaferu, 5 to Quelmo

    TPosicoesCabecalho cabecalho;
    TPosicao numeroCanhoto;              // the number again in the stub, every page
    int inicioCorpo = 27;                // the line counter after the header block

    int linhaExtenso = 0;                // the counter before the first piece; 0: no amount in words
    int colunaExtenso = 17;
    int primeiraParcela = 0, parcelas = 0;
    int colunasParcela[3] = {};

    int limite = 25;                     // item-area rows a page
    int codigo = 0, quantidade = 0, classificacao = 0, situacao = 0, unidade = 0, peso = 0, unitario = 0,
        total = 0, icms = 0, ipi = 0;    // 0: not printed
    QString mascaraQuantidade = QStringLiteral("00#.###");
    // The unit value's padding only moves it: its column is the weight's last
    // one, whose digit its blanks would wipe out.
    bool unitarioSemBrancos = false;
    int descricao = 0;                   // pieces of 45
    int colunaCorpo = 7;                 // body remark pieces of 150
    int colunaIcms = 14;                 // tax-group remark pieces of 145
    bool clausulaFrete = true;
    std::vector<TAsterisco> asteriscos;

    int linhaImpostos = 0, linhaTotais = 0;
    int colunasImpostos[5] = {}, colunasTotais[5] = {};
    TPosicoesTransporte transporte;

    int linhaSif = 0;
    bool sifSempre = false;              // every company, with the company's own name, also without SIF
    bool terceiroProdutor = false;       // company 9's name too
    int linhaObservacao = 0;             // additional remarks, two pieces of 70 at column 3

    int linhaTributacao = 0;             // the first tax row; 0: none
    int colunasTributacao[5] = {};
    TPosicao classificacoes;             // the first code; line 0: none
    int passoClassificacao = 0;          // columns between codes on a line; 0: one a line
    int ultimaColunaClassificacao = 0;   // past it, the next line

    TPosicao canhotoCliente, canhotoValor;
    TPosicao numeroRodape;               // the number once more on the last page; line 0: none
};

void ImprimeAvulsaContinua(vcl::TComponent* Owner, vcl::TRDprint* RD, const TMapaAvulsaContinua& mapa);

} // namespace kaldo::avulsa
