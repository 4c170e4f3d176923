/*
 * Describes one paper form, with its field positions, item capacity and star fillers, and hands it
 * to the shared printing routine for numbered stand-alone notes together with the caller's owner
 * and printer. No query or print call is made here, so moving a field on the paper means changing
 * a number in the description.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Saltremond.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"
#include "platform/print/RDprint.h"

#include <algorithm>
#include <iterator>

namespace kaldo {

using namespace vcl;
using avulsa::TFormaNumerada;

namespace {

// 66 x 166 in the default pitch, 14 rows a form from line 20, the address and
// district of the note's rural property when it has them, no time.
TFormaNumerada Forma() {
    TFormaNumerada f;
    f.colunas = 166;
    f.enderecoDaPropriedade = true;
    f.marca = {4, 60};
    f.numero = {4, 86};
    f.natureza = {9, 2};
    f.cfop = {9, 30};
    f.cliente = {12, 2};
    f.documento = {12, 62};
    f.emissao = {12, 86};
    f.endereco = {14, 2};
    f.bairro = {14, 52};
    f.cep = {14, 73};
    f.saida = {14, 86};
    f.cidade = {16, 2};
    f.fone = {16, 37};
    f.uf = {16, 56};
    f.inscricao = {16, 62};
    f.capacidade = 14;
    f.linhaItens = 20;
    f.situacao = 50;
    f.unidade = 54;
    f.quantidade = 56;
    f.peso = 64;
    f.mascaraPeso = "#####.0";
    f.linhaCorpo = 33;
    f.linhaTotais1 = 42;
    f.linhaTotais2 = 44;
    // A built-in array cannot be assigned as a whole, hence the copy; colunasTotais must have room
    // for five values.
    const int totais[5] = {8, 24, 50, 70, 82};
    std::copy(std::begin(totais), std::end(totais), f.colunasTotais);
    f.transportadora = {47, 4};
    f.tipoFrete = {47, 55};
    f.placa = {47, 59};
    f.cgc = {47, 75};
    f.enderecoTransportadora = {49, 4};
    f.cidadeTransportadora = {49, 48};
    f.ufTransportadora = {49, 70};
    f.inscricaoTransportadora = {49, 75};
    f.volumes = {51, 10};
    f.especie = {51, 20};
    f.pesoBruto = {51, 67};
    f.pesoLiquido = {51, 84};
    f.observacoes = {54, 1};
    f.rodape = {63, 86};
    const char* seis = "******";
    // Ten fillers, one for each totals column on both totals rows. The numbers repeat
    // linhaTotais1, linhaTotais2 and colunasTotais, so a column moved there has to be moved here
    // as well.
    for (int l : {42, 44})
        for (int c : {8, 24, 50, 70, 82}) f.asteriscos.push_back({{l, c}, seis});
    // These repeat the positions of the twelve transport fields, from transportadora to
    // pesoLiquido, and must follow them when they move.
    f.asteriscos.insert(f.asteriscos.end(), {{{47, 4}, "****************"},
                                             {{47, 55}, "**"},
                                             {{47, 59}, "********"},
                                             {{47, 75}, "********"},
                                             {{49, 4}, "****************"},
                                             {{49, 48}, "****************"},
                                             {{49, 70}, "***"},
                                             {{49, 75}, "*********"},
                                             {{51, 10}, "***"},
                                             {{51, 20}, "*****"},
                                             {{51, 67}, "*******"},
                                             {{51, 84}, "*******"}});
    return f;
}

} // namespace

void Impressao_Nota_Avulsa_Saltremond(TComponent* Owner, TRDprint* RD) {
    // Built on the first call and reused, as the description holds nothing that depends on the
    // note or the printer.
    static const TFormaNumerada forma = Forma();
    avulsa::ImprimeAvulsaNumerada(Owner, RD, forma);
}

} // namespace kaldo
