#include "layouts/outgoing/U_Nastrel_Dorphane.h"

#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace leiaute;

void Impressao_Nota_Saida_Nastrel_Dorphane(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMapaContinuo mapa{
        .marca = {3, 104}, .numero = {1, 147}, .numeroCanhoto = {81, 147}, .natureza = {9, 2}, .cfop = {9, 48},
        .estiloNatureza = vcl::comp20,
        .cliente = {13, 3}, .documento = {13, 104}, .emissao = {13, 150},
        .endereco = {16, 3}, .bairro = {16, 90}, .cep = {16, 119}, .saida = {16, 150},
        .cidade = {19, 3}, .fone = {19, 66}, .uf = {19, 95}, .inscricao = {19, 103}, .hora = {19, 150},
        .inicioCorpo = 27,
        // No amount in words; four instalments on the left, five on the right.
        .linhaExtenso = 0, .colunaExtenso = 0,
        .parcelas = {{22, 22, 34, 50}, {23, 22, 34, 50}, {24, 22, 34, 50}, {25, 22, 34, 50},
                     {22, 60, 75, 85}, {23, 60, 75, 85}, {24, 60, 75, 85}, {25, 60, 75, 85}, {26, 60, 75, 85}},
        .limite = 24,
        .produto = {1, 10, 53, 64, 70, 75, 79, 88, 110, 132},
        .colunaTexto = 10, .colunaTotalTexto = 140, .colunaObservacaoCorpo = 11, .colunaDesconto = 140,
        .colunaObservacao = 10,
        .frete = TFreteCorpo::Nenhum,
        .linhaImpostos = 53, .linhaTotais = 56,
        .colunasImpostos = {18, 45, 80, 110, 145}, .colunasTotais = {19, 45, 80, 110, 145},
        .transportadora = {60, 3}, .tipoFrete = {60, 92}, .placa = {60, 98}, .cgcTransportadora = {60, 133},
        .enderecoTransportadora = {62, 3}, .cidadeTransportadora = {62, 80}, .ufTransportadora = {62, 119},
        .inscricaoTransportadora = {62, 133},
        .volumes = {65, 11}, .especie = {65, 23}, .marcaVolumes = {65, 55}, .pesoBruto = {65, 117},
        .pesoLiquido = {65, 145},
        .pedido = {67, 23}, .origem = {68, 3}, .suframa = {69, 3},
        .terceiroProdutor = false,
        .linhaResumo = 71, .colunasResumo = {3, 10, 26, 44, 60},
        // The form has no room for the fiscal list prices.
        .pauta = false,
        .classificacao = {73, 3}, .classificacoesPorLinha = 1,
        .motorista = {76, 2}, .canhotoCliente = {84, 2}, .canhotoValor = {84, 68},
        .numeroRodape = {},
        .asteriscos = {Asteriscos(53, 18), Asteriscos(53, 45), Asteriscos(53, 80), Asteriscos(53, 110),
                       Asteriscos(53, 145), Asteriscos(56, 19), Asteriscos(56, 45), Asteriscos(56, 80),
                       Asteriscos(56, 110), Asteriscos(56, 145), Asteriscos(60, 2), Asteriscos(60, 92, 1),
                       Asteriscos(60, 98), Asteriscos(60, 133), Asteriscos(62, 3), Asteriscos(62, 80),
                       Asteriscos(62, 119, 2), Asteriscos(62, 133), Asteriscos(65, 5), Asteriscos(65, 23),
                       Asteriscos(65, 117), Asteriscos(65, 145)},
    };
    ImprimeNotasContinuas(F_Nota_Faturada, mapa);
}

} // namespace kaldo
