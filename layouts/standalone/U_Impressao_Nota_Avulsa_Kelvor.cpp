/*
 * Describes the Kelvor form as a table of positions and options and leaves the printing to the
 * shared Kelvor routine. The entry point first offers the run to Despacha with the table's SQL
 * options and the form for company 6, then calls ImprimeAvulsaKelvor with the same table. A change
 * of layout is therefore a change of numbers here, not of printing code.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Kelvor.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Kelvor_Quimica.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Kelvor.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace kaldo::avulsa;

namespace {

// Positions are pairs of line and column. Fields not set here keep the defaults of
// TMapaAvulsaKelvor.
TMapaAvulsaKelvor MapaKelvor() {
    TMapaAvulsaKelvor m;
    m.sql.comentario = QStringLiteral("/*PRG#6201*/");
    m.sql.semEmpresa = m.sql.semHoraSaida = m.sql.semSubstituicao = true;
    m.sql.unidadePropria = m.sql.tipoItem = true;
    m.setup = true;
    auto& h = m.cabecalho;
    h.marca = {4, 106};
    h.numero = {4, 144};
    h.estiloNumero = vcl::comp12;
    h.natureza = {9, 2};
    h.cfop = {9, 49};
    h.cliente = {12, 2};
    h.documento = {12, 104};
    h.emissao = {12, 148};
    h.endereco = {14, 4};
    h.bairro = {14, 90};
    h.cep = {14, 124};
    h.saida = {14, 148};
    h.cidade = {16, 4};
    h.fone = {16, 66};
    h.uf = {16, 95};
    h.inscricao = {16, 106};
    m.linhasPorPagina = 12;
    m.inicioItens = m.aposNovaPagina = 20;
    m.testaProduto = true;
    m.pedacos = 10;
    m.codigo = 2;
    m.descricao = 12;
    m.peso = 58;
    m.classificacao = 70;
    m.situacao = 75;
    m.unidade = 81;
    m.quantidade = 87;
    m.unitario = 100;
    m.total = 120;
    m.icms = 136;
    m.ipi = 142;
    m.valorIpi = 150;
    m.larguraValorIpi = 8;
    const QString s6 = QStringLiteral("******"), s16(16, u'*');
    // Ten marks of six asterisks, five columns on each of the two lines of totals.
    for (int l : {39, 41})
        for (int c : {12, 44, 80, 110, 138}) m.asteriscos.push_back({{l, c}, s6});
    // These twelve marks sit on the positions given to the carrier's fields below, from {44, 2} to
    // {48, 142}; a field that moves needs its mark moved with it.
    m.asteriscos.insert(m.asteriscos.end(),
                        {{{44, 2}, s16}, {{44, 98}, QString(2, u'*')}, {{44, 102}, QString(8, u'*')},
                         {{44, 128}, QString(8, u'*')}, {{46, 2}, s16}, {{46, 82}, s16}, {{46, 120}, QString(3, u'*')},
                         {{46, 128}, QString(9, u'*')}, {{48, 12}, QString(3, u'*')}, {{48, 20}, QString(5, u'*')},
                         {{48, 116}, QString(7, u'*')}, {{48, 142}, QString(7, u'*')}});
    m.numeroPagina = {62, 142};
    m.linhaIcms = 32;
    m.linhaTotais1 = 39;
    m.linhaTotais2 = 41;
    m.corpo1 = {35, 2};
    m.corpo2 = {36, 2};
    auto& t = m.transporte;
    t.transportadora = {44, 2};
    t.tipoFrete = {44, 98};
    t.placa = {44, 102};
    t.cgc = {44, 128};
    t.endereco = {46, 2};
    t.cidade = {46, 82};
    t.uf = {46, 120};
    t.inscricao = {46, 128};
    t.volumes = {48, 12};
    t.especie = {48, 20};
    t.pesoBruto = {48, 116};
    t.pesoLiquido = {48, 142};
    t.mascaraPeso = QStringLiteral("###.000");
    m.linhaTributacao = 50;
    m.colunaTributacao = 2;
    m.aposTributacao = 53;
    m.colunaAdicional = 2;
    m.linhaClassificacoes = 57;
    m.cliente = {61, 30};
    m.valorTotal = {61, 95};
    m.numeroRodape = {62, 142};
    return m;
}

} // namespace

void Impressao_Nota_Avulsa_Kelvor(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    // Built on the first call and then shared by later ones, which is possible because it is const
    // and depends on nothing in the call.
    static const TMapaAvulsaKelvor mapa = MapaKelvor();
    // Company 6 prints on its own form, with its own gate.
    Despacha(Owner, RD, mapa.sql, {{6, &Impressao_Nota_Avulsa_Kelvor_Quimica}});
    ImprimeAvulsaKelvor(RD, mapa);
}

} // namespace kaldo
