/*
 * Prints the selected notes on the continuous Nastrel form by describing it as one constant map
 * and handing that to ImprimeNotasContinuas. The map holds the places, column lists, limits and
 * switches of the page, and this code prints nothing itself, so moving a field on the paper means
 * changing its numbers here.
 */
#include "layouts/outgoing/U_Nastrel_Continuo.h"

#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace leiaute;

void Impressao_Nota_Saida_Nastrel_Continuo(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMapaContinuo mapa{
        .marca = {3, 102}, .numero = {4, 147}, .numeroCanhoto = {85, 147}, .natureza = {10, 3}, .cfop = {10, 55},
        .estiloNatureza = vcl::comp17,
        .cliente = {13, 3}, .documento = {13, 104}, .emissao = {13, 150},
        .endereco = {15, 3}, .bairro = {15, 90}, .cep = {15, 119}, .saida = {15, 150},
        .cidade = {17, 3}, .fone = {17, 64}, .uf = {17, 93}, .inscricao = {17, 103}, .hora = {17, 150},
        .inicioCorpo = 27,
        .linhaExtenso = 20, .colunaExtenso = 17,
        .parcelas = {{21, 107, 130, 149}, {22, 107, 130, 149}, {23, 107, 130, 149}, {24, 107, 130, 149}},
        .limite = 25,
        .produto = {2, 14, 61, 71, 79, 89, 100, 120, 140, 153},
        .colunaTexto = 14, .colunaTotalTexto = 140, .colunaObservacaoCorpo = 11, .colunaDesconto = 140,
        .colunaObservacao = 14,
        .frete = TFreteCorpo::CifOuMS,
        .linhaImpostos = 57, .linhaTotais = 59,
        .colunasImpostos = {19, 50, 85, 115, 145}, .colunasTotais = {19, 50, 85, 115, 145},
        .transportadora = {63, 3}, .tipoFrete = {63, 99}, .placa = {63, 107}, .cgcTransportadora = {63, 133},
        .enderecoTransportadora = {65, 3}, .cidadeTransportadora = {65, 96}, .ufTransportadora = {65, 126},
        .inscricaoTransportadora = {65, 133},
        .volumes = {67, 11}, .especie = {67, 23}, .marcaVolumes = {67, 55}, .pesoBruto = {67, 125},
        .pesoLiquido = {67, 149},
        .pedido = {70, 23}, .origem = {71, 3}, .suframa = {73, 3},
        .terceiroProdutor = false,
        .linhaResumo = 72, .colunasResumo = {87, 93, 110, 125, 143},
        .pauta = true,
        .classificacao = {76, 88}, .classificacoesPorLinha = 4,
        .motorista = {78, 2}, .canhotoCliente = {85, 40}, .canhotoValor = {85, 108},
        .numeroRodape = {},
        .asteriscos = {Asteriscos(57, 19), Asteriscos(57, 50), Asteriscos(57, 85), Asteriscos(57, 115),
                       Asteriscos(57, 145), Asteriscos(59, 19), Asteriscos(59, 50), Asteriscos(59, 85),
                       Asteriscos(59, 115), Asteriscos(59, 145), Asteriscos(63, 2), Asteriscos(63, 99, 1),
                       Asteriscos(63, 107), Asteriscos(63, 133), Asteriscos(65, 2), Asteriscos(65, 96),
                       Asteriscos(65, 126, 2), Asteriscos(65, 133), Asteriscos(67, 5), Asteriscos(67, 23),
                       Asteriscos(67, 128), Asteriscos(67, 151)},
    };
    // The form pointer goes on unchanged, and the map is handed over complete: no value is
    // adjusted for a single run or note.
    ImprimeNotasContinuas(F_Nota_Faturada, mapa);
}

} // namespace kaldo
