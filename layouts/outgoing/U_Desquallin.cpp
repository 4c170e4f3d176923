#include "layouts/outgoing/U_Desquallin.h"

#include "layouts/outgoing/U_Leiaute_Desquallin.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace leiaute;

namespace {

TMapaDesquallin Mapa() {
    TMapaDesquallin m;
    m.xx = {6, 108};
    m.numero = {4, 106};
    m.natureza = {14, 12};
    m.cfop = {14, 58};
    m.cliente = {.nome = {18, 12}, .documento = {18, 110}, .emissao = {18, 149},
                 .endereco = {21, 12}, .bairro = {21, 86}, .cep = {21, 120}, .saida = {20, 149},
                 .cidade = {23, 12}, .fone = {23, 66}, .uf = {23, 97}, .inscricao = {23, 104}, .hora = {}};
    m.linhaTitulo = 26;
    m.linhaVencimento = 28;
    m.linhaValor = 29;
    m.antesDoPrimeiro = 34;
    m.corpo = {.codigo = 11, .descricao = 20, .quantidade = 79, .situacao = 91, .unidade = 99, .peso = 109,
               .semQuantidade = true, .unitario = 124, .total = 145, .aliquota = 157, .texto = 20, .larguraTexto = 40,
               .larguraDescricao = 45, .semPonto = true, .totalTexto = 145, .observacaoCorpo = 20};
    m.linhaTotais1 = 61;
    m.linhaTotais2 = 64;
    m.transporte = {.transportadora = {68, 12}, .tipoFrete = {68, 99}, .placa = {68, 104}, .cgc = {68, 133},
                    .endereco = {71, 12}, .cidade = {71, 87}, .uf = {71, 127}, .inscricao = {71, 133},
                    .volumes = {73, 15}, .especie = {73, 28}, .marca = {73, 59}, .pesoBruto = {73, 120},
                    .pesoLiquido = {73, 141}, .pedido = {75, 23}, .estiloPlaca = vcl::comp12};
    m.suframa = {79, 12};
    m.resumo = {78, 97};
    m.pauta.linhaTitulo = 78;
    m.pauta.colunaTitulo = 12;
    m.pauta.linhaCabecalho = 79;
    m.pauta.linhaProduto = 80;
    m.pauta.linhasBloco = 6;
    m.pauta.codigo[0] = 12, m.pauta.codigo[1] = 36;
    m.pauta.preco[0] = 21, m.pauta.preco[1] = 45;
    m.pauta.sqlTabela = QStringLiteral("SELECT /*PRG#7869*/ C.tabela_pauta  \n  FROM kaldo.config_kaldo C");
    m.linhaClassificacoes = 85;
    m.programa = 7869;
    return m;
}

} // namespace

void Impressao_Nota_Saida_Desquallin(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMapaDesquallin mapa = Mapa();
    ExecutaSegundaFamilia(F_Nota_Faturada, kMembroCemLinhas, [](TNotaSegundaFamilia& n) { ComponeNotaDesquallin(n, mapa); });
}

} // namespace kaldo
