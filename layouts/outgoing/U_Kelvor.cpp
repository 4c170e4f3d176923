/*
 * Holds the coordinates and job settings of this form and starts its run. The entry point first
 * looks at the company of the list's current row: company 6 diverts the run to the chemical form,
 * and other values go to the shared second-family runner. That runner receives the settings
 * constant and a callback that composes a note from the coordinate map built by Mapa.
 */
#include "layouts/outgoing/U_Kelvor.h"

#include "layouts/outgoing/U_Kelvor_Quimica.h"
#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/outgoing/U_Leiaute_Kelvor.h"
#include "platform/sys/SysUtils.h"

namespace kaldo {

using namespace leiaute;

namespace {

// Designated initialisers must keep the declaration order of the struct, and a member left out
// takes its default.
const TMembroSegundaFamilia kKelvor = {
    .dialogo = TDialogoMembro::Nenhum,
    .pagina = {.linhas = 66, .colunas = 96, .linhasPorPolegada = 6, .cpp = 20, .spooler = false, .preview = false},
    .trabalho = TTrabalhoMembro::PorNota,
    .numero = TNumeroMembro::Proprio,
    .atualizacao = TAtualizacaoMembro::Propria,
    .portaPorFaturamento = true,
};

// Pairs are line first, then column. Several entries depend on each other, so a field that moves
// on the paper may need more than one change here.
TMapaKelvor Mapa() {
    TMapaKelvor m;
    m.xx = {4, 106};
    m.numero = {4, 144};
    m.natureza = {9, 2};
    m.cfop = {9, 49};
    m.nome = {12, 2};
    m.documento = {12, 104};
    m.emissao = {12, 148};
    m.endereco = {14, 4};
    m.bairro = {14, 90};
    m.cep = {14, 124};
    m.saida = {14, 148};
    m.cidade = {16, 4};
    m.fone = {16, 66};
    m.uf = {16, 95};
    m.inscricao = {16, 106};
    m.selo = {17, 10};
    m.n = 14;
    // Nineteen plus the 14 rows gives 33, which leaves linhaObservacao at 34 directly below;
    // change these three together.
    m.antesDoPrimeiro = 19;
    // This list is positional, so its values follow the member order of the struct; a member
    // inserted there shifts what comes after it here.
    m.itens = {2, 12, 58, 70, 75, 81, 87, 100, 120, 136, "#0.0", 0, 0, 12, 120, 2};
    for (int l : {39, 41})
        for (int c : {12, 44, 80, 110, 138}) m.asteriscos.push_back(Asteriscos(l, c, 6));
    // The twelve fields start at the carrier positions set further down, or one column before in
    // the case of tipoFrete (98 against 99). Move both together.
    for (const TCampoAsterisco& a : {Asteriscos(44, 2, 16), Asteriscos(44, 98, 2), Asteriscos(44, 102, 8),
                                     Asteriscos(44, 128, 8), Asteriscos(46, 2, 16), Asteriscos(46, 82, 16),
                                     Asteriscos(46, 120, 3), Asteriscos(46, 128, 9), Asteriscos(48, 12, 3),
                                     Asteriscos(48, 20, 5), Asteriscos(48, 116, 7), Asteriscos(48, 142, 7)})
        m.asteriscos.push_back(a);
    m.folha = {56, 2};
    m.emissaoAutorizadaContinua = {36, 12};
    m.emissaoAutorizada = {36, 88};
    m.observacaoSoComBaseDiferente = true;
    m.linhaObservacao = 34;
    m.linhaCorpoPedido = 36;
    m.larguraCorpoPedido = 85;
    // The slices adjoin: 0 + 143 = 143 and 143 + 143 = 286, so no character is lost or repeated
    // between them.
    m.partes[0] = {0, 143, 2};
    m.partes[1] = {143, 143, 2};
    m.partes[2] = {286, 143, 2};
    m.observacoes = {38, 40};
    m.linhaTotais1 = 39;
    m.linhaTotais2 = 41;
    m.transportadora = {44, 2};
    m.tipoFrete = {44, 99};
    m.placa = {44, 102};
    m.cgc = {44, 128};
    m.enderecoTransp = {46, 2};
    m.cidadeTransp = {46, 82};
    m.ufTransp = {46, 120};
    m.inscricaoTransp = {46, 128};
    m.volumes = {48, 12};
    m.especie = {48, 20};
    m.marca = {48, 50};
    m.pesoBruto = {48, 116};
    m.pesoLiquido = {48, 142};
    m.pedido = {49, 30};
    m.resumo = {50, 2};
    m.linhaPauta = 52;
    m.ultimaPautaUmaPagina = 56;
    m.ultimaPautaMaisPaginas = 55;
    m.contrato = {49, 60};
    m.linhaObsExportacao = 50;
    m.linhasObsExportacao = 3;
    m.cotacao = {53, 2};
    m.folhaNacional = {56, 2};
    m.folhaExportacao = {58, 2};
    m.gradeNacional = 57;
    m.gradeExportacao = 59;
    m.grade[0] = 2;
    m.grade[1] = 18;
    m.grade[2] = 34;
    m.grade[3] = 50;
    m.cliente = {61, 30};
    m.larguraCliente = 60;
    m.valorTotal = {61, 95};
    m.local = {62, 30};
    m.numeroRodape = {62, 144};
    return m;
}

} // namespace

void Impressao_Nota_Saida_Kelvor(TF_Nota_Faturada** F_Nota_Faturada) {
    // Only the list's current row decides: the chemical form then prints the whole selection.
    if (EmpresaNotaCorrente(TelaDasNotas(F_Nota_Faturada)) == 6) {
        Impressao_Nota_Saida_Kelvor_Quimica(F_Nota_Faturada);
        // Abort raises the VCL's silent exception, so neither the code below nor the caller's
        // following steps run after the chemical form has printed.
        vcl::Abort();
    }
    // Built on the first call and kept for later ones; being static, it is usable in the lambda
    // without a capture.
    static const TMapaKelvor mapa = Mapa();
    ExecutaSegundaFamilia(F_Nota_Faturada, kKelvor, [](TNotaSegundaFamilia& n) { ComponeNotaKelvor(n, mapa); });
}

} // namespace kaldo
