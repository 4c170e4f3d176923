#include "layouts/standalone/U_Impressao_Nota_Avulsa_Calmquin.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"
#include "platform/print/RDprint.h"

#include <algorithm>
#include <iterator>

namespace kaldo {

using namespace vcl;
using avulsa::TFormaNumerada;

namespace {

// 66 x 96: header, totals and carrier in the normal style, items and the
// additional remarks in 12 cpi; a number of seven digits or more prints its
// last six, and one whose last six are zeros is skipped.
TFormaNumerada Forma() {
    TFormaNumerada f;
    f.colunas = 96;
    f.saltaZeros = true;
    f.ultimosSeisDigitos = true;
    f.estilo = normal;
    f.estiloItens = comp12;
    f.estiloObservacoes = comp12;
    f.marca = {3, 60};
    f.numero = {3, 86};
    f.natureza = {8, 2};
    f.naturezaComCodigo = true;
    f.cfop = {8, 30};
    f.cliente = {11, 2};
    f.documento = {11, 62};
    f.emissao = {11, 85};
    f.endereco = {13, 2};
    f.bairro = {13, 53};
    f.cep = {13, 73};
    f.saida = {13, 85};
    f.hora = {14, 86};
    f.cidade = {15, 2};
    f.fone = {15, 38};
    f.uf = {15, 57};
    f.inscricao = {15, 62};
    f.capacidade = 14;
    f.linhaItens = 19;
    f.situacao = 51;
    f.unidade = 55;
    f.quantidade = 57;
    f.peso = 65;
    f.linhaCorpo = 34;
    f.linhaTotais1 = 41;
    f.linhaTotais2 = 43;
    const int totais[5] = {8, 24, 50, 70, 82};
    std::copy(std::begin(totais), std::end(totais), f.colunasTotais);
    f.transportadora = {46, 2};
    f.tipoFrete = {46, 56};
    f.placa = {46, 59};
    f.cgc = {46, 75};
    f.enderecoTransportadora = {48, 2};
    f.cidadeTransportadora = {48, 48};
    f.larguraCidadeTransportadora = 18;
    f.ufTransportadora = {48, 71};
    f.inscricaoTransportadora = {48, 75};
    f.volumes = {50, 10};
    f.especie = {50, 20};
    f.pesoBruto = {50, 67};
    f.pesoLiquido = {50, 84};
    f.observacoes = {53, 1};
    f.rodape = {61, 86};
    const char* seis = "******";
    for (int l : {41, 43})
        for (int c : {8, 24, 50, 70, 82}) f.asteriscos.push_back({{l, c}, seis});
    f.asteriscos.insert(f.asteriscos.end(), {{{46, 2}, "****************"},
                                             {{46, 56}, "**"},
                                             {{46, 59}, "********"},
                                             {{46, 75}, "********"},
                                             {{48, 2}, "****************"},
                                             {{48, 48}, "****************"},
                                             {{48, 71}, "***"},
                                             {{48, 75}, "*********"},
                                             {{50, 10}, "***"},
                                             {{50, 20}, "*****"},
                                             {{50, 67}, "*******"},
                                             {{50, 84}, "*******"}});
    return f;
}

} // namespace

void Impressao_Nota_Avulsa_Calmquin(TComponent* Owner, TRDprint* RD) {
    static const TFormaNumerada forma = Forma();
    avulsa::ImprimeAvulsaNumerada(Owner, RD, forma);
}

} // namespace kaldo
