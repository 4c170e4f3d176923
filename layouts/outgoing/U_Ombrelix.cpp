#include "layouts/outgoing/U_Ombrelix.h"

#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/outgoing/U_Leiaute_Kelvor.h"

namespace kaldo {

using namespace leiaute;

namespace {

const TMembroSegundaFamilia kOmbrelix = {
    .dialogo = TDialogoMembro::SetupPorTrabalho,
    .pagina = {.linhas = 66, .colunas = 96, .linhasPorPolegada = 6, .cpp = 20, .spooler = true, .preview = false},
    .trabalho = TTrabalhoMembro::PorNota,
    .numero = TNumeroMembro::Proprio,
    .atualizacao = TAtualizacaoMembro::Propria,
    .portaPorFaturamento = true,
};

TMapaKelvor Mapa() {
    TMapaKelvor m;
    m.numero = {4, 144};
    m.xx = {8, 102};
    m.natureza = {14, 2};
    m.cfop = {14, 49};
    m.nome = {17, 2};
    m.documento = {17, 104};
    m.emissao = {17, 148};
    m.endereco = {19, 4};
    m.bairro = {19, 79};
    m.cep = {19, 124};
    m.saida = {19, 148};
    m.cidade = {21, 4};
    m.fone = {21, 66};
    m.uf = {21, 95};
    m.inscricao = {21, 106};
    m.selo = {22, 10};
    m.n = 13;
    m.antesDoPrimeiro = 24;
    m.itens = {2, 12, 72, 83, 88, 94, 99, 119, 145, 156, "#0.0", 0, 0, 12, 120, 3};
    for (int l : {42, 44})
        for (int c : {12, 44, 80, 110, 138}) m.asteriscos.push_back(Asteriscos(l, c, 6));
    for (const TCampoAsterisco& a : {Asteriscos(47, 2, 16), Asteriscos(47, 98, 2), Asteriscos(47, 102, 8),
                                     Asteriscos(47, 128, 8), Asteriscos(49, 2, 16), Asteriscos(49, 82, 16),
                                     Asteriscos(49, 120, 3), Asteriscos(49, 128, 9), Asteriscos(51, 12, 3),
                                     Asteriscos(51, 20, 5), Asteriscos(51, 116, 7), Asteriscos(51, 142, 7)})
        m.asteriscos.push_back(a);
    m.folha = {52, 2};
    m.emissaoAutorizadaContinua = {39, 12};
    m.emissaoAutorizada = {39, 88};
    m.linhaObservacao = 37;
    m.linhaCorpoPedido = 39;
    m.larguraCorpoPedido = 85;
    m.partes[0] = {0, 143, 3};
    m.partes[1] = {143, 143, 3};
    m.partes[2] = {286, 143, 3};
    m.observacoes = {38, 40};
    m.linhaTotais1 = 42;
    m.linhaTotais2 = 44;
    m.transportadora = {47, 2};
    m.tipoFrete = {47, 99};
    m.placa = {47, 102};
    m.cgc = {47, 128};
    m.enderecoTransp = {49, 2};
    m.cidadeTransp = {49, 82};
    m.ufTransp = {49, 120};
    m.inscricaoTransp = {49, 128};
    m.volumes = {51, 12};
    m.especie = {51, 20};
    m.marca = {51, 50};
    m.pesoBruto = {51, 116};
    m.pesoLiquido = {51, 142};
    m.pedido = {52, 30};
    m.resumo = {53, 2};
    m.linhaPauta = 55;
    m.ultimaPautaUmaPagina = 60;
    m.ultimaPautaMaisPaginas = 59;
    m.linhasNovaInscricao = true;
    m.contrato = {52, 60};
    m.linhaObsExportacao = 53;
    m.linhasObsExportacao = 7;
    m.cotacao = {55, 2};
    m.folhaNacional = m.folhaExportacao = {52, 2};
    m.gradeNacional = m.gradeExportacao = 60;
    m.grade[0] = 2;
    m.grade[1] = 18;
    m.grade[2] = 34;
    m.grade[3] = 50;
    m.cliente = {63, 63};
    m.larguraCliente = 50;
    m.valorTotal = {63, 115};
    m.textoTotalUltima = "Total: ";
    m.local = {64, 30};
    m.numeroRodape = {63, 144};
    return m;
}

} // namespace

void Impressao_Nota_Saida_Ombrelix(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMapaKelvor mapa = Mapa();
    ExecutaSegundaFamilia(F_Nota_Faturada, kOmbrelix, [](TNotaSegundaFamilia& n) { ComponeNotaKelvor(n, mapa); });
}

} // namespace kaldo
