#include "layouts/outgoing/U_Nastrel_Quelmo.h"

#include "layouts/outgoing/U_Nastrel_Zaferu.h"

namespace kaldo {

using namespace leiaute;

namespace {

constexpr int kColunaTexto = 16;

const TFormaZaferu kQuelmo = {
    .marca = {2, 85}, .numero = {2, 120}, .natureza = {7, 5}, .cfop = {7, 47},
    .cliente = {.nome = {10, 5}, .documento = {11, 88}, .emissao = {11, 123},
                .endereco = {12, 5}, .bairro = {13, 81}, .cep = {13, 103}, .saida = {13, 123},
                .cidade = {14, 5}, .fone = {15, 61}, .uf = {15, 81}, .inscricao = {15, 92}, .hora = {15, 123}},
    .parcelas = 4,
    .colunasCorpo = {.codigo = 6, .descricao = 16, .quantidade = 72, .situacao = 83, .unidade = 87, .peso = 91,
                     .quantidadeNoPeso = true, .unitario = 100, .total = 118, .aliquota = 133, .texto = kColunaTexto,
                     .totalTexto = 122, .observacaoCorpo = kColunaTexto},
    .linhaCorpo = 20,
    .linhaImpostos = 39, .linhaTotais = 41,
    .transporte = {.transportadora = {45, 5}, .tipoFrete = {45, 89}, .placa = {45, 92}, .cgc = {45, 120},
                   .endereco = {46, 5}, .cidade = {47, 74}, .uf = {47, 102}, .inscricao = {47, 120},
                   .volumes = {48, 11}, .especie = {48, 32}, .marca = {48, 52}, .pesoBruto = {49, 100},
                   .pesoLiquido = {49, 120}, .pedido = {50, 30}},
    .linhaOrigem = 51,
    // The first block holds one product (line 61); the list then steps 27
    // columns to the right in blocks of four lines from 58, their heading on
    // the line above, so nothing reaches the receipt stub on line 64.
    .pauta = {.linhaTitulo = 59, .colunaTitulo = 5, .linhaCabecalho = 60, .linhaProduto = 61, .linhasBloco = 4,
              .codigo = {5, 32, 59, 86}, .preco = {14, 41, 68, 95}, .linhasPrimeiroBloco = 1,
              .linhaCabecalhoSeguintes = 57, .linhaProdutoSeguintes = 58},
    .linhaClassificacoes = 59, .linhaMotorista = 61,
    .linhaCanhoto = 64,
    .segundoBloco = false,
};

} // namespace

void Impressao_Nota_Saida_Nastrel_Quelmo(TF_Nota_Faturada** F_Nota_Faturada) {
    ImprimeFormaZaferu(F_Nota_Faturada, kQuelmo);
}

} // namespace kaldo
