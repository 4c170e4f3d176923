/*
 * Prints the Tonskelfarn return: the positions are filled in as local data, then ExecutaDevolucao
 * gets a callback that prints header, items, totals and transport data.
 */
#include "layouts/returns/U_ImpressaoNotaDevolucaoTonskelfarn.h"

#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::devolucao;

// The callback borrows area, cab and tr by reference, so it has to run before this function
// returns.
void ImpressaoNotaDevolucaoTonskelfarn(TComponent* Owner, TRDprint* RD) {
    static const TOpcoesConsultas sql{QString(), true, true};
    TAreaItens area;
    area.linhaInicial = 21;
    area.larguraCodigo = 5;
    area.codigo = 1;
    area.descricao = 9;
    area.classificacao = 76;
    area.situacao = 84;
    area.unidade = 93;
    area.peso = 97;
    area.unitario = 108;
    area.total = 127;
    area.aliquota = 145;
    area.observacao = 8;
    area.descricaoDesconto = 11;
    area.valorDesconto = 135;
    area.larguraCorpo = 141;
    area.colunaCorpo = 11;
    area.limite = 13;

    TPosicoesCabecalho cab;
    cab.marca = {4, 96};
    cab.numero = {4, 128};
    cab.natureza = {9, 1};
    // natureza alone gets a style of its own here; cfop follows on the same line at column 52.
    cab.estiloNatureza = comp17;
    cab.cfop = {9, 52};
    cab.cliente = {12, 1};
    cab.documento = {12, 96};
    cab.emissao = {12, 138};
    cab.endereco = {14, 1};
    cab.bairro = {14, 83};
    cab.cep = {14, 111};
    cab.entrada = {14, 138};
    cab.cidade = {16, 1};
    cab.fone = {16, 68};
    cab.uf = {16, 89};
    cab.inscricao = {16, 96};

    TPosicoesTransporte tr;
    tr.transportadora = {46, 2};
    tr.tipoFrete = {46, 73};
    tr.placa = {46, 79};
    tr.cgc = {46, 105};
    tr.endereco = {48, 2};
    tr.cidade = {48, 70};
    tr.uf = {48, 97};
    tr.inscricao = {48, 105};
    tr.volumes = {50, 11};
    tr.especie = {50, 20};
    tr.pesoBruto = {50, 105};
    tr.pesoLiquido = {50, 138};

    ExecutaDevolucao(Owner, RD, {66, 160, true, true}, sql, [&](TDocumento& d) {
        ImprimeCabecalho(d, cab);
        ImprimeAreaItens(d, area);
        // The two totals rows differ only in their second column, 50 above and 54 below.
        ImprimeTotais(d, 41, 43, {19, 50, 85, 115, 140}, {19, 54, 85, 115, 140});
        ImprimeTransporte(d, tr);
    });
}

} // namespace kaldo
