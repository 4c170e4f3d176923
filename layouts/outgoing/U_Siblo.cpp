/*
 * Supplies the coordinates of one form and leaves the printing to the shared Desquallin composer.
 * The entry point passes the runner a callback, which gives the composer a note together with the
 * map. A change to where something is printed on this form therefore belongs in Mapa, while a
 * change to what is printed belongs in the composer.
 */
#include "layouts/outgoing/U_Siblo.h"

#include "layouts/outgoing/U_Leiaute_Desquallin.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace leiaute;

namespace {

TMapaDesquallin Mapa() {
    TMapaDesquallin m;
    m.numero = {1, 127};
    m.natureza = {11, 12};
    m.cfop = {11, 58};
    m.cliente = {.nome = {15, 12}, .documento = {15, 110}, .emissao = {15, 149},
                 .endereco = {18, 12}, .bairro = {18, 86}, .cep = {18, 120}, .saida = {18, 149},
                 .cidade = {20, 12}, .fone = {20, 66}, .uf = {20, 97}, .inscricao = {20, 104}, .hora = {}};
    m.linhaTitulo = 23;
    m.linhaVencimento = 24;
    m.linhaValor = 26;
    m.antesDoPrimeiro = 31;
    m.corpo = {.codigo = 11, .descricao = 20, .quantidade = 79, .situacao = 91, .unidade = 99, .peso = 109,
               .semQuantidade = true, .unitario = 124, .total = 145, .aliquota = 157, .texto = 20, .larguraTexto = 40,
               .larguraDescricao = 45, .semPonto = true, .totalTexto = 145, .observacaoCorpo = 20};
    m.linhaTotais1 = 58;
    m.linhaTotais2 = 61;
    m.transporte = {.transportadora = {65, 12}, .tipoFrete = {65, 102}, .placa = {65, 107}, .cgc = {65, 133},
                    .endereco = {67, 12}, .cidade = {67, 87}, .uf = {67, 127}, .inscricao = {67, 133},
                    .volumes = {70, 15}, .especie = {70, 28}, .marca = {70, 59}, .pesoBruto = {70, 120},
                    .pesoLiquido = {70, 141}, .pedido = {71, 43}, .estiloPlaca = vcl::comp12};
    m.suframa = {76, 12};
    m.resumo = {75, 97};
    m.pauta.linhaTitulo = 75;
    m.pauta.colunaTitulo = 12;
    m.pauta.linhaCabecalho = 76;
    m.pauta.linhaProduto = 77;
    m.pauta.linhasBloco = 6;
    // Two code and price pairs stand side by side, the second 24 columns to the right of the
    // first.
    m.pauta.codigo[0] = 12, m.pauta.codigo[1] = 36;
    m.pauta.preco[0] = 21, m.pauta.preco[1] = 45;
    m.pauta.sqlTabela = QStringLiteral("SELECT /*PRG#7869*/ C.tabela_pauta  \n  FROM kaldo.config_kaldo C");
    m.linhaClassificacoes = 82;
    m.programa = 7869;
    return m;
}

} // namespace

void ImpressaoNotaSaidaSiblo(TF_Nota_Faturada** F_Nota_Faturada) {
    // Built once, on the first call. Being static, it can be used by the lambda without a capture.
    static const TMapaDesquallin mapa = Mapa();
    ExecutaSegundaFamilia(F_Nota_Faturada, kMembroCemLinhas, [](TNotaSegundaFamilia& n) { ComponeNotaDesquallin(n, mapa); });
}

} // namespace kaldo
