#include "layouts/standalone/U_ImpressaoNotaAvulsaTonskelfarn.h"

#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;

void ImpressaoNotaAvulsaTonskelfarn(TComponent* Owner, TRDprint* RD) {
    // Every company prints on this form: no dispatch.
    TOpcoesConsultas sql;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.unidadePropria = true;

    // One row an item, its description whole; no quantity and no IPI rate.
    TAreaItens area;
    area.linhaInicial = 21;
    area.larguraCodigo = 5;
    area.larguraDescricao = 0;
    area.linhaEmBranco = 12;
    area.codigo = 1;
    area.descricao = 9;
    area.classificacao = 76;
    area.situacao = 84;
    area.unidade = 93;
    area.peso = 97;
    area.unitario = 108;
    area.total = 127;
    area.icms = 145;
    area.pedacosCorpo = 2;
    area.larguraCorpo = 150;
    area.colunaCorpo = 9;
    area.pedacosIcms = 3;
    area.larguraIcms = 143;
    area.colunaIcms = area.colunaIcmsSeguinte = 9;
    area.colunaFrete = 11;

    TPosicoesCabecalho cab;
    cab.marca = {4, 96};
    cab.numero = {4, 128};
    cab.natureza = {9, 1};
    cab.cfop = {9, 52};
    cab.cliente = {12, 1};
    cab.documento = {12, 96};
    cab.emissao = {12, 138};
    cab.endereco = {14, 1};
    cab.bairro = {14, 83};
    cab.cep = {14, 111};
    cab.saida = {14, 138};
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
    tr.mascaraPeso = QStringLiteral("###.000");

    ExecutaAvulsa(Owner, RD, {66, 160, false, S20cpp, true, 13}, sql, area, [&](TNotaAvulsa& n) {
        ImprimeCabecalho(n, cab);
        leiaute::ImprimeParcelasCorridas(n.rd, AbreParcelas(n).get(), 18);
        ImprimeAreaItens(n, area);
        ImprimeTotais(n, 41, 43, {19, 50, 85, 115, 140});
        ImprimeTransporte(n, tr);
    });
}

} // namespace kaldo
