/*
 * Prints the Siblo return by taking Desquallin's form, overwriting the positions that differ and
 * running Desquallin's own routine on it.
 */
#include "layouts/returns/U_ImpressaoNotaDevolucaoSiblo.h"

#include "layouts/returns/U_Impressao_Nota_Devolucao_Desquallin.h"

namespace kaldo {

using namespace vcl;

// FormaDesquallin returns a fresh copy, so these changes do not reach Desquallin's form. What is
// not set here stays Desquallin's: the remark, the discount value, the body's width and column,
// and the limit of 20.
void ImpressaoNotaDevolucaoSiblo(TComponent* Owner, TRDprint* RD) {
    // Desquallin's page with what Siblo moves.
    devolucao::TFormaDesquallin f = devolucao::FormaDesquallin();
    // A reference into f, like c and t below; a copy would lose the positions.
    devolucao::TAreaItens& a = f.area;
    a.linhaInicial = 25;
    a.codigo = 11;
    a.descricao = 21;
    a.quantidade = 79;
    a.situacao = 91;
    a.unidade = 99;
    a.peso = 109;
    a.unitario = 124;
    a.total = 145;
    a.aliquota = 157;
    a.descricaoDesconto = 20;
    devolucao::TPosicoesCabecalho& c = f.cab;
    c.numero = {1, 127};
    c.natureza = {11, 12};
    c.cfop = {11, 59};
    c.cliente = {15, 12};
    c.documento = {15, 114};
    c.emissao = {15, 149};
    c.endereco = {17, 12};
    c.bairro = {17, 89};
    c.cep = {17, 121};
    c.entrada = {17, 149};
    c.cidade = {20, 12};
    c.fone = {20, 66};
    c.uf = {20, 98};
    c.inscricao = {20, 106};
    f.totais1 = 58;
    f.totais2 = 61;
    devolucao::TPosicoesTransporte& t = f.tr;
    t.transportadora = {65, 12};
    t.tipoFrete = {65, 102};
    t.placa = {65, 107};
    t.cgc = {65, 133};
    t.endereco = {67, 12};
    t.cidade = {67, 87};
    t.uf = {67, 128};
    t.inscricao = {67, 133};
    t.volumes = {70, 15};
    t.especie = {70, 28};
    t.pesoBruto = {70, 120};
    t.pesoLiquido = {70, 141};
    f.notas = {74, 12};
    f.maximoNotas = 11;
    // Page size, query options and the columns of both totals rows are fixed inside this routine,
    // so changing them there changes both forms.
    devolucao::ImprimeDesquallin(Owner, RD, f);
}

} // namespace kaldo
