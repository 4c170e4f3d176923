/*
 * Builds the position table of the Ombrelix form and prints through ImprimeAvulsaKelvor, which
 * takes just the printer and the map. MapaOmbrelix sets the query switches first, then the header,
 * the item rows, the masks and the lower blocks. The masks and the fields they cover are separate
 * entries on the same coordinates, so they have to be kept in step by hand.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ombrelix.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Kelvor.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace kaldo::avulsa;

namespace {

TMapaAvulsaKelvor MapaOmbrelix() {
    TMapaAvulsaKelvor m;
    m.sql.semEmpresa = m.sql.semHoraSaida = m.sql.semSubstituicao = true;
    m.sql.unidadePropria = true;
    auto& h = m.cabecalho;
    h.numero = {4, 144};
    h.estiloNumero = vcl::comp12;
    h.marca = {8, 102};
    h.natureza = {14, 2};
    h.cfop = {14, 49};
    h.cliente = {17, 2};
    h.documento = {17, 104};
    h.emissao = {17, 148};
    h.endereco = {19, 4};
    h.bairro = {19, 79};
    m.bairroContinuacao = 90;
    h.cep = {19, 124};
    h.saida = {19, 148};
    h.cidade = {21, 4};
    h.fone = {21, 66};
    h.uf = {21, 95};
    h.inscricao = {21, 106};
    m.linhasPorPagina = 10;
    // Items start on the same line on the first form and after a page change. Ten rows from 24 end
    // on 33, above the ICMS line on 35.
    m.inicioItens = m.aposNovaPagina = 24;
    m.pedacos = 5;
    m.codigo = 2;
    m.descricao = 12;
    m.peso = 72;
    m.classificacao = 83;
    m.situacao = 88;
    m.unidade = 94;
    m.quantidade = 99;
    m.unitario = 119;
    m.total = 145;
    m.icms = 156;
    const QString s6 = QStringLiteral("******"), s16(16, u'*');
    // Two lines by five columns give ten masks of six asterisks. The 42 and 44 repeat linhaTotais1
    // and linhaTotais2 below, so a moved totals line has to be changed in both places.
    for (int l : {42, 44})
        for (int c : {12, 44, 80, 110, 138}) m.asteriscos.push_back({{l, c}, s6});
    // Twelve more masks, with the same line and column as the twelve carrier fields set further
    // down; only their lengths vary. The carrier on {47, 2}, for instance, gets sixteen asterisks
    // from that point.
    m.asteriscos.insert(m.asteriscos.end(),
                        {{{47, 2}, s16}, {{47, 98}, QString(2, u'*')}, {{47, 102}, QString(8, u'*')},
                         {{47, 128}, QString(8, u'*')}, {{49, 2}, s16}, {{49, 82}, s16}, {{49, 120}, QString(3, u'*')},
                         {{49, 128}, QString(9, u'*')}, {{51, 12}, QString(3, u'*')}, {{51, 20}, QString(5, u'*')},
                         {{51, 116}, QString(7, u'*')}, {{51, 142}, QString(7, u'*')}});
    m.numeroPagina = {63, 144};
    m.linhaIcms = 35;
    m.linhaTotais1 = 42;
    m.linhaTotais2 = 44;
    m.corpo1 = {38, 2};
    m.corpo2 = {39, 2};
    auto& t = m.transporte;
    t.transportadora = {47, 2};
    t.tipoFrete = {47, 98};
    t.placa = {47, 102};
    t.cgc = {47, 128};
    t.endereco = {49, 2};
    t.cidade = {49, 82};
    t.uf = {49, 120};
    t.inscricao = {49, 128};
    t.volumes = {51, 12};
    t.especie = {51, 20};
    t.pesoBruto = {51, 116};
    t.pesoLiquido = {51, 142};
    t.mascaraPeso = QStringLiteral("###.000");
    m.linhaTributacao = 53;
    m.colunaTributacao = 2;
    m.aposTributacao = 59;
    m.colunaAdicional = 2;
    m.linhaClassificacoes = 60;
    m.cliente = {64, 30};
    m.valorTotal = {64, 95};
    m.numeroRodape = {63, 144};
    return m;
}

} // namespace

void Impressao_Nota_Avulsa_Ombrelix(vcl::TComponent* Owner, vcl::TRDprint* RD) {
    (void)Owner;
    // The map is filled once, on the first print, and reused unchanged, so it must hold nothing
    // that depends on a particular note.
    static const TMapaAvulsaKelvor mapa = MapaOmbrelix();
    ImprimeAvulsaKelvor(RD, mapa);
}

} // namespace kaldo
