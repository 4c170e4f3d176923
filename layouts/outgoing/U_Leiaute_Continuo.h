// The run the Nastrel continuous forms share (Continuo, Dorphane, Volmiter):
// the hand-over of companies 4 and 5 to their sisters, then every selected
// note on as many pages as its body needs, with the heading on each page, the
// carried total between pages and the foot once, on the last page. Each form
// gives only its page map, as data.
#pragma once

#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"

#include <vector>

namespace kaldo {

class TF_Nota_Faturada;

namespace leiaute {

// An instalment's place: its line and the columns of number, due date and value.
struct TPosicaoParcela {
    int linha = 0;
    int numero = 0;
    int vencimento = 0;
    int valor = 0;
};

// What the body says of the freight.
enum class TFreteCorpo {
    Nenhum,    // nothing; the freight stays in the foot
    Cif,       // the CIF sentence for every company
    CifOuMS,   // the CIF sentence, or base, ICMS and rate for a company in "MS"
};

struct TMapaContinuo {
    // Heading, on every page.
    TPosicao marca, numero, numeroCanhoto, natureza, cfop;
    unsigned estiloNatureza = 0;
    TPosicao cliente, documento, emissao;
    TPosicao endereco, bairro, cep, saida;
    TPosicao cidade, fone, uf, inscricao, hora;
    int inicioCorpo = 27;   // the line before the first body line

    // First page only: the amount in words (first line; 0: none) and the
    // instalments, one place each, the rest not printed.
    int linhaExtenso = 0;
    int colunaExtenso = 17;
    std::vector<TPosicaoParcela> parcelas;

    // Body.
    int limite = 25;
    struct {
        int codigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario, total, aliquota;
    } produto{};
    int colunaTexto = 14, colunaTotalTexto = 140;
    int colunaObservacaoCorpo = 11, colunaDesconto = 140;
    int colunaObservacao = 14;
    TFreteCorpo frete = TFreteCorpo::Cif;

    // Foot, on the last page.
    int linhaImpostos = 0, linhaTotais = 0;
    int colunasImpostos[5] = {}, colunasTotais[5] = {};
    TPosicao transportadora, tipoFrete, placa, cgcTransportadora;
    TPosicao enderecoTransportadora, cidadeTransportadora, ufTransportadora, inscricaoTransportadora;
    TPosicao volumes, especie, marcaVolumes, pesoBruto, pesoLiquido;
    TPosicao pedido, origem, suframa;
    bool terceiroProdutor = false;   // company 9 has an installation name too
    int linhaResumo = 0;
    int colunasResumo[5] = {};
    bool pauta = false;              // the fiscal list prices, from line 73 at column 3
    TPosicao classificacao;
    int classificacoesPorLinha = 1;  // 16 columns apart
    TPosicao motorista, canhotoCliente, canhotoValor;
    TPosicao numeroRodape;           // the number once more, default style; line 0: none

    // The fields of a page that continues.
    std::vector<TCampoAsterisco> asteriscos;
};

// A footer field of a page that continues: `quantos` asterisks.
TCampoAsterisco Asteriscos(int linha, int coluna, int quantos = 8);

// The whole run of a continuous form.
void ImprimeNotasContinuas(TF_Nota_Faturada** F_Nota_Faturada, const TMapaContinuo& mapa);

} // namespace leiaute
} // namespace kaldo
