#include "layouts/standalone/U_Impressao_Nota_Avulsa_Fendrowalkery.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"
#include "platform/print/RDprint.h"

#include <algorithm>
#include <iterator>

namespace kaldo {

using namespace vcl;
using avulsa::TFormaNumerada;

namespace {

// Calmquin's sister plant: 66 x 166, every text in the default pitch, 11 rows
// a form from line 22, the number always "000000" (seven digits whole).
TFormaNumerada Forma() {
    TFormaNumerada f;
    f.colunas = 166;
    f.marca = {2, 61};
    f.numero = {2, 88};
    f.natureza = {7, 2};
    f.cfop = {7, 31};
    f.cliente = {10, 2};
    f.documento = {10, 62};
    f.emissao = {10, 86};
    f.endereco = {12, 2};
    f.bairro = {12, 53};
    f.cep = {12, 73};
    f.saida = {12, 86};
    f.cidade = {14, 2};
    f.fone = {14, 37};
    f.uf = {14, 57};
    f.inscricao = {14, 62};
    f.hora = {14, 86};
    f.capacidade = 11;
    f.linhaItens = 22;
    f.situacao = 51;
    f.unidade = 55;
    f.quantidade = 57;
    f.peso = 65;
    f.linhaCorpo = 34;
    f.linhaTotais1 = 40;
    f.linhaTotais2 = 42;
    const int totais[5] = {14, 30, 55, 70, 82};
    std::copy(std::begin(totais), std::end(totais), f.colunasTotais);
    f.transportadora = {45, 4};
    f.tipoFrete = {45, 57};
    f.placa = {45, 59};
    f.cgc = {45, 75};
    f.enderecoTransportadora = {47, 4};
    f.cidadeTransportadora = {47, 48};
    f.ufTransportadora = {47, 70};
    f.inscricaoTransportadora = {47, 75};
    f.volumes = {49, 10};
    f.especie = {49, 20};
    f.pesoBruto = {49, 67};
    f.pesoLiquido = {49, 84};
    f.observacoes = {53, 2};
    f.rodape = {61, 86};
    const char* seis = "******";
    for (int l : {40, 42})
        for (int c : {14, 30, 55, 70, 82}) f.asteriscos.push_back({{l, c}, seis});
    f.asteriscos.insert(f.asteriscos.end(), {{{45, 4}, "****************"},
                                             {{45, 57}, "**"},
                                             {{45, 59}, "********"},
                                             {{45, 75}, "********"},
                                             {{47, 4}, "****************"},
                                             {{47, 48}, "****************"},
                                             {{47, 70}, "***"},
                                             {{47, 75}, "*********"},
                                             {{49, 10}, "***"},
                                             {{49, 20}, "*****"},
                                             {{49, 67}, "*******"},
                                             {{49, 84}, "*******"}});
    return f;
}

} // namespace

void Impressao_Nota_Avulsa_Fendrowalkery(TComponent* Owner, TRDprint* RD) {
    static const TFormaNumerada forma = Forma();
    avulsa::ImprimeAvulsaNumerada(Owner, RD, forma);
}

} // namespace kaldo
