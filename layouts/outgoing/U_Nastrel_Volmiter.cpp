#include "layouts/outgoing/U_Nastrel_Volmiter.h"

#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace leiaute;

void Impressao_Nota_Saida_Nastrel_Volmiter(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMapaContinuo mapa{
        .marca = {2, 102}, .numero = {3, 145}, .numeroCanhoto = {83, 145}, .natureza = {9, 3}, .cfop = {9, 55},
        .estiloNatureza = vcl::comp17,
        .cliente = {12, 3}, .documento = {12, 104}, .emissao = {12, 150},
        .endereco = {14, 3}, .bairro = {14, 90}, .cep = {14, 119}, .saida = {14, 150},
        .cidade = {16, 3}, .fone = {16, 64}, .uf = {16, 93}, .inscricao = {16, 103}, .hora = {16, 150},
        .inicioCorpo = 26,
        .linhaExtenso = 19, .colunaExtenso = 17,
        .parcelas = {{19, 107, 130, 149}, {20, 107, 130, 149}, {21, 107, 130, 149}, {22, 107, 130, 149},
                     {23, 107, 130, 149}, {24, 107, 130, 149}},
        .limite = 25,
        .produto = {2, 14, 61, 71, 79, 89, 100, 120, 140, 153},
        .colunaTexto = 14, .colunaTotalTexto = 140, .colunaObservacaoCorpo = 11, .colunaDesconto = 140,
        .colunaObservacao = 14,
        .frete = TFreteCorpo::Cif,
        .linhaImpostos = 52, .linhaTotais = 54,
        .colunasImpostos = {19, 50, 85, 115, 145}, .colunasTotais = {19, 50, 85, 115, 145},
        .transportadora = {58, 3}, .tipoFrete = {58, 99}, .placa = {58, 107}, .cgcTransportadora = {58, 133},
        .enderecoTransportadora = {60, 3}, .cidadeTransportadora = {60, 96}, .ufTransportadora = {60, 126},
        .inscricaoTransportadora = {60, 133},
        .volumes = {62, 11}, .especie = {62, 23}, .marcaVolumes = {62, 55}, .pesoBruto = {62, 125},
        .pesoLiquido = {62, 149},
        .pedido = {65, 3}, .origem = {66, 3}, .suframa = {67, 3},
        .terceiroProdutor = true,
        .linhaResumo = 69, .colunasResumo = {3, 12, 26, 46, 65},
        // The form has no room for the fiscal list prices.
        .pauta = false,
        .classificacao = {70, 3}, .classificacoesPorLinha = 1,
        .motorista = {75, 2}, .canhotoCliente = {84, 40}, .canhotoValor = {84, 108},
        .numeroRodape = {69, 108},
        .asteriscos = {Asteriscos(52, 19), Asteriscos(52, 50), Asteriscos(52, 85), Asteriscos(52, 115),
                       Asteriscos(52, 145), Asteriscos(54, 19), Asteriscos(54, 50), Asteriscos(54, 85),
                       Asteriscos(54, 115), Asteriscos(54, 145), Asteriscos(58, 2), Asteriscos(58, 99, 1),
                       Asteriscos(58, 107), Asteriscos(58, 133), Asteriscos(60, 3), Asteriscos(60, 96),
                       Asteriscos(60, 126, 2), Asteriscos(60, 133), Asteriscos(62, 5), Asteriscos(62, 23),
                       Asteriscos(62, 125), Asteriscos(62, 149)},
    };
    ImprimeNotasContinuas(F_Nota_Faturada, mapa);
}

} // namespace kaldo
