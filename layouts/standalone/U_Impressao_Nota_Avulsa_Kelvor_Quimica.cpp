/*
 * Holds the positions and options of company 6's form and hands them to the same printing routine
 * that the general Kelvor form uses. The entry point does no dispatching of its own, so the choice
 * of this form must already have been made by its caller.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Kelvor_Quimica.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Kelvor.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace kaldo::avulsa;

namespace {

// Options left unset keep the defaults of TMapaAvulsaKelvor; unlike the general Kelvor table, this
// one sets no setup, testaProduto, tipoItem or weight column.
TMapaAvulsaKelvor MapaKelvorQuimica() {
    TMapaAvulsaKelvor m;
    m.sql.semEmpresa = m.sql.semHoraSaida = m.sql.semSubstituicao = true;
    m.sql.unidadePropria = true;
    m.sql.regimeDecreto49113 = true;
    auto& h = m.cabecalho;
    h.marca = {4, 108};
    h.numero = {4, 144};
    h.estiloNumero = vcl::comp12;
    h.natureza = {9, 5};
    h.cfop = {9, 50};
    h.cliente = {12, 5};
    h.documento = {12, 105};
    h.emissao = {12, 148};
    h.endereco = {14, 5};
    h.bairro = {14, 90};
    h.cep = {14, 124};
    h.saida = {14, 148};
    h.cidade = {16, 5};
    h.fone = {16, 66};
    h.uf = {16, 96};
    h.inscricao = {16, 106};
    m.linhasPorPagina = 13;
    m.inicioItens = 20;
    m.aposNovaPagina = 19;
    m.pedacos = 5;
    m.codigo = 6;
    m.descricao = 22;
    m.classificacao = 63;
    m.situacao = 67;
    m.unidade = 75;
    m.quantidade = 82;
    m.unitario = 97;
    m.total = 112;
    m.icms = 135;
    m.mascaraIcms = QStringLiteral("#0");
    m.ipi = 142;
    m.mascaraIpi = QStringLiteral("#0");
    m.valorIpi = 150;
    const QString s6 = QStringLiteral("******"), s16(16, u'*');
    for (int l : {39, 41})
        for (int c : {12, 44, 80, 110, 138}) m.asteriscos.push_back({{l, c}, s6});
    // The twelve marks repeat the positions of the carrier's fields set further down, several of
    // them two columns to the right of the general form. Marks and fields have to be moved
    // together.
    m.asteriscos.insert(m.asteriscos.end(),
                        {{{44, 4}, s16}, {{44, 100}, QString(2, u'*')}, {{44, 104}, QString(8, u'*')},
                         {{44, 128}, QString(8, u'*')}, {{46, 4}, s16}, {{46, 84}, s16}, {{46, 122}, QString(3, u'*')},
                         {{46, 128}, QString(9, u'*')}, {{48, 12}, QString(3, u'*')}, {{48, 22}, QString(5, u'*')},
                         {{48, 118}, QString(7, u'*')}, {{48, 144}, QString(7, u'*')}});
    m.numeroPagina = {62, 142};
    m.linhaIcms = 0;   // below the items when they end early
    m.linhaTotais1 = 39;
    m.linhaTotais2 = 41;
    m.corpo1 = {35, 4};
    m.corpo2 = {36, 4};
    auto& t = m.transporte;
    t.transportadora = {44, 4};
    t.tipoFrete = {44, 100};
    t.placa = {44, 104};
    t.cgc = {44, 128};
    t.endereco = {46, 4};
    t.cidade = {46, 84};
    t.uf = {46, 122};
    t.inscricao = {46, 128};
    t.volumes = {48, 12};
    t.especie = {48, 22};
    t.pesoBruto = {48, 118};
    t.pesoLiquido = {48, 144};
    t.mascaraPeso = QStringLiteral("###.000");
    m.linhaTributacao = 51;
    m.colunaTributacao = 3;
    m.aposTributacao = 54;
    m.colunaAdicional = 3;
    // Asks for the line of due dates, which the general Kelvor table does not request.
    m.vencimentos = true;
    m.linhaClassificacoes = 57;
    m.colunasClassificacoes[0] = 3;
    m.cliente = {62, 31};
    m.valorTotal = {62, 96};
    m.numeroRodape = {62, 142};
    return m;
}

} // namespace

// Owner goes unused, but the parameter stays because the function is entered in the general form's
// dispatch table and must have the signature used there.
void Impressao_Nota_Avulsa_Kelvor_Quimica(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    (void)Owner;
    // Filled once, on the first call, and only read afterwards.
    static const TMapaAvulsaKelvor mapa = MapaKelvorQuimica();
    ImprimeAvulsaKelvor(RD, mapa);
}

} // namespace kaldo
