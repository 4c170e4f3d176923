/*
 * Supplies the coordinates and job settings of the chemical form and passes them to the same
 * runner and the same composing routine as the sister layout that diverts to it. The two forms
 * therefore differ in data and not in drawing code: a change to the shared routine affects both,
 * while a change to this map affects one.
 */
#include "layouts/outgoing/U_Kelvor_Quimica.h"

#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/outgoing/U_Leiaute_Kelvor.h"

namespace kaldo {

using namespace leiaute;

namespace {

// Here the print dialog and the spooler are on, and portaPorFaturamento is left out, so it takes
// its default.
const TMembroSegundaFamilia kKelvorQuimica = {
    .dialogo = TDialogoMembro::PrintDialog,
    .pagina = {.linhas = 66, .colunas = 166, .linhasPorPolegada = 6, .cpp = 20, .spooler = true, .preview = false},
    .trabalho = TTrabalhoMembro::PorNota,
    .numero = TNumeroMembro::Proprio,
    .atualizacao = TAtualizacaoMembro::Propria,
};

// Starts from a default map and fills in what this form uses; members not assigned, such as selo
// and emissaoAutorizada, keep their defaults.
TMapaKelvor Mapa() {
    TMapaKelvor m;
    m.xx = {4, 108};
    m.numero = {4, 144};
    m.natureza = {9, 5};
    m.cfop = {9, 50};
    m.nome = {12, 5};
    m.documento = {12, 105};
    m.emissao = {12, 148};
    m.endereco = {14, 5};
    m.bairro = {14, 90};
    m.cep = {14, 124};
    m.saida = {14, 148};
    m.cidade = {16, 5};
    m.fone = {16, 66};
    m.uf = {16, 96};
    m.inscricao = {16, 106};
    m.n = 15;
    m.antesDoPrimeiro = 19;
    m.ignoraLacreVazio = true;
    // Positional values in the struct's member order; the zero in third place stands where the
    // sister form has a column.
    m.itens = {6, 22, 0, 63, 67, 75, 82, 97, 112, 135, "#0", 142, 150, 12, 120, 3};
    for (int l : {39, 41})
        for (int c : {12, 44, 80, 110, 138}) m.asteriscos.push_back(Asteriscos(l, c, 6));
    // Each of the twelve fields starts exactly where the matching carrier field is set below, for
    // example 44, 100 for tipoFrete, so the two lists must move together. The marca position has
    // no counterpart here.
    for (const TCampoAsterisco& a : {Asteriscos(44, 4, 16), Asteriscos(44, 100, 2), Asteriscos(44, 104, 8),
                                     Asteriscos(44, 128, 8), Asteriscos(46, 4, 16), Asteriscos(46, 84, 16),
                                     Asteriscos(46, 122, 3), Asteriscos(46, 128, 9), Asteriscos(48, 12, 3),
                                     Asteriscos(48, 22, 5), Asteriscos(48, 118, 7), Asteriscos(48, 144, 7)})
        m.asteriscos.push_back(a);
    m.folha = {56, 3};
    m.observacaoPropria = true;
    m.linhaObservacao = 36;
    m.linhaCorpoPedido = 37;
    m.larguraCorpoPedido = 140;
    // The slices differ in length but still adjoin: 0 + 150 = 150 and 150 + 145 = 295. The third
    // starts at column 6 instead of 3.
    m.partes[0] = {0, 150, 3};
    m.partes[1] = {150, 145, 3};
    m.partes[2] = {295, 150, 6};
    m.observacoes = {38, 40};
    m.linhaTotais1 = 39;
    m.linhaTotais2 = 41;
    m.transportadora = {44, 4};
    m.tipoFrete = {44, 100};
    m.placa = {44, 104};
    m.cgc = {44, 128};
    m.enderecoTransp = {46, 4};
    m.cidadeTransp = {46, 84};
    m.ufTransp = {46, 122};
    m.inscricaoTransp = {46, 128};
    m.volumes = {48, 12};
    m.especie = {48, 22};
    m.marca = {48, 52};
    m.pesoBruto = {48, 118};
    m.pesoLiquido = {48, 144};
    m.pedido = {50, 30};
    m.resumo = {51, 3};
    m.linhaPauta = 52;
    m.ultimaPautaUmaPagina = 56;
    m.ultimaPautaMaisPaginas = 55;
    m.vencimentos = true;
    m.contrato = {50, 60};
    // Two lines from 51 end at 52, just above cotacao on 53; a third would run into it.
    m.linhaObsExportacao = 51;
    m.linhasObsExportacao = 2;
    m.cotacao = {53, 2};
    // National and export notes share one position here, and likewise one grid line below, whereas
    // the sister form sets the export ones two lines lower.
    m.folhaNacional = m.folhaExportacao = {56, 45};
    m.gradeNacional = m.gradeExportacao = 57;
    m.grade[0] = 3;
    m.grade[1] = 18;
    m.grade[2] = 34;
    m.grade[3] = 50;
    m.cliente = {61, 31};
    m.larguraCliente = 60;
    m.valorTotal = {61, 96};
    m.local = {62, 31};
    m.numeroRodape = {62, 142};
    return m;
}

} // namespace

void Impressao_Nota_Saida_Kelvor_Quimica(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMapaKelvor mapa = Mapa();
    ExecutaSegundaFamilia(F_Nota_Faturada, kKelvorQuimica, [](TNotaSegundaFamilia& n) { ComponeNotaKelvor(n, mapa); });
}

} // namespace kaldo
