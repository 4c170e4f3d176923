/*
 * Prints the selected notes on the Lobrain form by handing the Desquallin page a different set of
 * places. Mapa fills one TMapaDesquallin with lines, columns, a plate style and the price table
 * query, and the exported routine passes it to ComponeNotaDesquallin for the notes that
 * ExecutaSegundaFamilia runs through. No text is printed here, so a shift on the paper is a change
 * of numbers in Mapa.
 */
#include "layouts/outgoing/U_Lobrain.h"

#include "layouts/outgoing/U_Leiaute_Desquallin.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace leiaute;

namespace {

TMapaDesquallin Mapa() {
    TMapaDesquallin m;
    m.numero = {7, 106};
    m.natureza = {13, 12};
    m.cfop = {13, 58};
    // Designated initialisers have to follow the order in which the members are declared, so a new
    // place goes in at its member's turn. The empty `hora` gives the hour no place.
    m.cliente = {.nome = {17, 12}, .documento = {17, 110}, .emissao = {17, 149},
                 .endereco = {19, 12}, .bairro = {19, 86}, .cep = {19, 120}, .saida = {19, 149},
                 .cidade = {22, 12}, .fone = {22, 66}, .uf = {22, 97}, .inscricao = {22, 104}, .hora = {}};
    m.linhaTitulo = 25;
    m.linhaVencimento = 27;
    m.linhaValor = 28;
    m.antesDoPrimeiro = 33;
    // The unit price starts on the weight's last column.
    m.corpo = {.codigo = 10, .descricao = 20, .quantidade = 79, .situacao = 91, .unidade = 98, .peso = 109,
               .semQuantidade = true, .unitario = 115, .unitarioSemBrancos = true, .total = 143, .aliquota = 156,
               .texto = 20, .larguraTexto = 40, .larguraDescricao = 45, .semPonto = true, .totalTexto = 145,
               .observacaoCorpo = 20};
    m.linhaTotais1 = 60;
    m.linhaTotais2 = 63;
    m.substituicao = true;
    m.motorista = {67, 12};
    m.documentoMotorista = {67, 133};
    m.transporte.tipoFrete = {67, 99};
    m.transporte.placa = {67, 104};
    m.transporte.estiloPlaca = vcl::comp12;
    m.transporte.volumes = {72, 15};
    m.transporte.especie = {72, 45};
    m.transporte.pesoBruto = {72, 125};
    m.transporte.pesoLiquido = {72, 145};
    m.transporte.pedido = {76, 10};
    // Over the order line, as the form has it.
    m.suframa = {76, 12};
    m.pauta.linhaTitulo = 78;
    m.pauta.colunaTitulo = 12;
    m.pauta.linhaCabecalho = 79;
    m.pauta.linhaProduto = 80;
    m.pauta.linhasBloco = 6;
    // The second column pair lies 24 columns right of the first: codes at 12 and 36, prices at 21
    // and 45.
    m.pauta.codigo[0] = 12, m.pauta.codigo[1] = 36;
    m.pauta.preco[0] = 21, m.pauta.preco[1] = 45;
    m.pauta.sqlTabela = QStringLiteral("SELECT /*PRG#8163*/ C.tabela_pauta  \n  FROM kaldo.config_kaldo C");
    m.programa = 8163;
    return m;
}

} // namespace

void Impressao_Nota_Saida_Lobrain(TF_Nota_Faturada** F_Nota_Faturada) {
    // Built on the first call and kept for later runs; being static, it can be used in the lambda
    // without a capture.
    static const TMapaDesquallin mapa = Mapa();
    ExecutaSegundaFamilia(F_Nota_Faturada, kMembroCemLinhas, [](TNotaSegundaFamilia& n) { ComponeNotaDesquallin(n, mapa); });
}

} // namespace kaldo
