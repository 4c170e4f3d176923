/*
 * Describes one return form (page size, query switches and the place of each cell) in a
 * TFormaDevolucaoNumerada and hands it to ImprimeDevolucaoNumerada with the owner and printer
 * unchanged. Positions are {line, column} pairs, while the item cells hold a column alone because
 * their line changes with the row. Nothing is queried or printed before that last call.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Fendrowalkery.h"

#include "layouts/returns/U_Leiaute_Devolucao_Numerada.h"
#include "platform/print/RDprint.h"

#include <algorithm>
#include <iterator>

namespace kaldo {

void Impressao_Nota_Devolucao_Fendrowalkery(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    using namespace devolucao;
    TFormaDevolucaoNumerada f;
    f.pagina = {66, 166};
    f.sql.semSubstituicao = true;
    f.sql.numerada = true;
    TPosicoesCabecalho& c = f.cab;
    c.marca = {2, 101};
    c.numero = {2, 145};
    c.natureza = {7, 2};
    c.estiloNatureza = vcl::comp17;
    c.cfop = {7, 51};
    c.cliente = {10, 2};
    c.documento = {10, 110};
    c.emissao = {10, 145};
    c.endereco = {12, 2};
    c.bairro = {12, 90};
    c.cep = {12, 123};
    c.entrada = {12, 145};
    c.cidade = {14, 2};
    c.fone = {14, 64};
    c.uf = {14, 94};
    c.inscricao = {14, 110};
    TColunasItemNumerada& i = f.item;
    i.codigo = 2;
    i.descricao = 11;
    i.situacao = 86;
    i.unidade = 91;
    i.quantidade = 97;
    i.peso = 105;
    i.unitario = 117;
    i.total = 138;
    i.aliquota = 157;
    f.linhaItens = 22;
    f.maximoItens = 14;
    f.observacao = {36, 11};
    f.totais1 = 40;
    f.totais2 = 42;
    const int totais[5] = {12, 44, 80, 110, 138};
    std::copy(std::begin(totais), std::end(totais), f.colunasTotais);
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {45, 4};
    t.tipoFrete = {45, 94};
    t.placa = {45, 103};
    t.cgc = {45, 128};
    t.endereco = {47, 4};
    t.cidade = {47, 82};
    t.uf = {47, 120};
    t.inscricao = {47, 128};
    t.volumes = {49, 15};
    t.especie = {49, 34};
    f.pesoBruto = {49, 116};
    f.pesoLiquido = {49, 142};
    f.resumo = {52, 4};
    const int resumo[5] = {4, 13, 26, 51, 68};
    std::copy(std::begin(resumo), std::end(resumo), f.colunasResumo);
    f.numeroRodape = {61, 142};
    ImprimeDevolucaoNumerada(Owner, RD, f);
}

} // namespace kaldo
