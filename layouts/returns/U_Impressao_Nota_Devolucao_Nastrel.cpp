/*
 * Hands companies 4 and 5 over to their own routines through Despacha, and otherwise sets out this
 * form's positions and prints it through ExecutaDevolucao. The callback fills a document from top
 * to bottom: header, items, totals, transport and referenced notes.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel.h"

#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Quelmo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Zaferu.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::devolucao;

void Impressao_Nota_Devolucao_Nastrel(TComponent* Owner, TRDprint* RD) {
    // Each pair is a company code and its routine. The hand-over has to come before
    // ExecutaDevolucao, or those companies would print on this form.
    Despacha(Owner, RD, {{4, &Impressao_Nota_Devolucao_Nastrel_Zaferu}, {5, &Impressao_Nota_Devolucao_Nastrel_Quelmo}});

    static const TOpcoesConsultas sql;
    TAreaItens area;
    area.linhaInicial = 32;
    area.codigo = 1;
    area.descricao = 11;
    area.quantidade = 60;
    area.classificacao = 69;
    area.situacao = 76;
    area.unidade = 84;
    area.peso = 97;
    area.unitario = 113;
    area.total = 135;
    area.aliquota = 148;
    area.observacao = 8;
    area.descricaoDesconto = 11;
    area.valorDesconto = 135;
    // From column 11, 141 characters end on column 151, inside the 160-column page.
    area.larguraCorpo = 141;
    area.colunaCorpo = 11;

    TPosicoesCabecalho cab;
    cab.numero = {4, 117};
    cab.marca = {6, 116};
    cab.natureza = {12, 1};
    cab.estiloNatureza = comp17;
    cab.cfop = {12, 51};
    cab.cliente = {16, 1};
    cab.documento = {16, 96};
    cab.emissao = {16, 140};
    cab.endereco = {19, 1};
    cab.bairro = {19, 83};
    cab.cep = {19, 112};
    cab.entrada = {19, 140};
    cab.cidade = {21, 1};
    cab.fone = {21, 61};
    cab.uf = {21, 89};
    cab.inscricao = {21, 96};
    cab.hora = {21, 140};

    TPosicoesTransporte tr;
    tr.transportadora = {63, 2};
    tr.tipoFrete = {63, 95};
    tr.placa = {63, 100};
    tr.cgc = {63, 126};
    tr.endereco = {65, 2};
    tr.cidade = {65, 90};
    tr.uf = {65, 120};
    tr.inscricao = {65, 126};
    tr.volumes = {68, 11};
    tr.especie = {68, 20};
    tr.pesoBruto = {68, 120};
    tr.pesoLiquido = {68, 146};

    // area, cab and tr are captured by reference, so the callback may only run while this routine
    // is still active.
    ExecutaDevolucao(Owner, RD, {86, 160}, sql, [&](TDocumento& d) {
        ImprimeCabecalho(d, cab);
        ImprimeAreaItens(d, area);
        ImprimeTotais(d, 56, 59, {19, 50, 85, 115, 145}, {19, 54, 85, 115, 145});
        ImprimeTransporte(d, tr);
        ImprimeNotasReferenciadas(d, {72, 2}, 6);
    });
}

} // namespace kaldo
