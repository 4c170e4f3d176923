/*
 * Describes the form as data, line and column for each field, and hands it to
 * ImprimeDevolucaoNumerada, which does the querying and printing. The code here holds no printing
 * logic, so moving a field on the paper means changing its pair of numbers.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Quenida.h"

#include "layouts/returns/U_Leiaute_Devolucao_Numerada.h"
#include "platform/print/RDprint.h"

#include <algorithm>
#include <iterator>

namespace kaldo {

void Impressao_Nota_Devolucao_Quenida(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    using namespace devolucao;
    TFormaDevolucaoNumerada f;
    f.pagina = {72, 170};
    f.preview = true;
    f.sql.numerada = true;
    f.marcaCancelada = true;
    TPosicoesCabecalho& c = f.cab;
    c.numero = {7, 144};
    c.marca = {8, 119};
    c.natureza = {14, 8};
    c.cfop = {14, 52};
    c.cliente = {17, 9};
    c.documento = {17, 115};
    c.emissao = {17, 150};
    c.endereco = {19, 9};
    c.bairro = {19, 89};
    c.cep = {19, 128};
    c.entrada = {19, 150};
    c.cidade = {21, 9};
    c.fone = {21, 70};
    c.uf = {21, 98};
    c.inscricao = {21, 120};
    // These are columns alone, since the line of an item depends on its place in the list, which
    // starts from linhaItens.
    TColunasItemNumerada& i = f.item;
    i.descricao = 18;
    i.peso = 70;
    i.situacao = 91;
    i.unidade = 97;
    i.quantidade = 100;
    i.unitario = 108;
    i.total = 135;
    i.aliquota = 156;
    i.formatoAliquota = "##0.00";
    f.linhaItens = 28;
    f.maximoItens = 13;
    f.observacao = {41, 9};
    f.totais1 = 45;
    f.totais2 = 47;
    // One set of five columns serves both lines of totals, 45 and 47. The target is an array
    // member, which cannot be assigned, hence the copy; both arrays must have the same length.
    const int totais[5] = {26, 60, 90, 120, 148};
    std::copy(std::begin(totais), std::end(totais), f.colunasTotais);
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {50, 9};
    t.tipoFrete = {50, 92};
    t.placa = {50, 103};
    t.cgc = {50, 138};
    t.endereco = {52, 9};
    t.cidade = {52, 79};
    t.uf = {52, 122};
    t.inscricao = {52, 138};
    t.volumes = {54, 20};
    t.especie = {54, 34};
    f.pesoBruto = {54, 130};
    f.pesoLiquido = {54, 152};
    f.resumo = {57, 10};
    const int resumo[5] = {10, 19, 32, 57, 74};
    std::copy(std::begin(resumo), std::end(resumo), f.colunasResumo);
    f.numeroRodape = {68, 107};
    ImprimeDevolucaoNumerada(Owner, RD, f);
}

} // namespace kaldo
