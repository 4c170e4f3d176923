#include "layouts/standalone/U_ImpressaoNotaAvulsaLostrevinGomplertavis.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Continua.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;

namespace {

constexpr int kColunasTotais[5] = {17, 50, 82, 115, 150};

const TMapaAvulsaContinua& Mapa() {
    static const TMapaAvulsaContinua mapa = [] {
        TMapaAvulsaContinua m;
        m.comentario = QStringLiteral("/*PRG#7962*/");
        m.despacha = false;
        TPosicoesCabecalho& h = m.cabecalho;
        h.marca = {3, 107};
        h.numero = {3, 147};
        h.estiloNumero = negrito | comp12;
        h.natureza = {9, 1};
        h.cfop = {9, 62};
        h.cliente = {12, 1};
        h.documento = {12, 112};
        h.emissao = {12, 142};
        h.saida = {14, 142};
        h.endereco = {14, 1};
        h.bairro = {14, 83};
        h.cep = {14, 120};
        h.cidade = {16, 1};
        h.fone = {16, 72};
        h.uf = {16, 101};
        h.hora = {16, 142};
        h.inscricao = {16, 107};
        m.numeroCanhoto = {83, 147};
        m.inicioCorpo = 23;
        m.linhaExtenso = 18;
        m.primeiraParcela = 18;
        m.parcelas = 7;
        m.colunasParcela[0] = 107; m.colunasParcela[1] = 130; m.colunasParcela[2] = 149;
        m.limite = 32;
        // No weight column; the quantity after the unit.
        m.codigo = 1; m.classificacao = 66; m.situacao = 73; m.unidade = 79; m.quantidade = 85;
        m.mascaraQuantidade = QStringLiteral("000#.###");
        m.unitario = 104; m.total = 136; m.icms = 150; m.ipi = 157;
        m.descricao = 10;
        m.colunaCorpo = 7;
        m.colunaIcms = 11;
        m.asteriscos = {{59, 17, QStringLiteral("********")}, {59, 50, QStringLiteral("********")}, {59, 82, QStringLiteral("********")}, {59, 115, QStringLiteral("********")}, {59, 150, QStringLiteral("********")}, {61, 17, QStringLiteral("********")}, {61, 50, QStringLiteral("********")}, {61, 82, QStringLiteral("********")}, {61, 115, QStringLiteral("********")}, {61, 150, QStringLiteral("********")}, {64, 3, QStringLiteral("********")}, {64, 107, QStringLiteral("********")}, {64, 135, QStringLiteral("********")}, {64, 101, QStringLiteral("*")}, {66, 3, QStringLiteral("********")}, {66, 76, QStringLiteral("********")}, {66, 135, QStringLiteral("********")}, {66, 129, QStringLiteral("**")}, {68, 5, QStringLiteral("********")}, {68, 27, QStringLiteral("********")}, {68, 125, QStringLiteral("********")}, {68, 150, QStringLiteral("********")}};
        m.linhaImpostos = 59;
        m.linhaTotais = 61;
        for (int i = 0; i < 5; ++i) m.colunasImpostos[i] = m.colunasTotais[i] = kColunasTotais[i];
        TPosicoesTransporte& t = m.transporte;
        t.transportadora = {64, 3}; t.tipoFrete = {64, 101}; t.placa = {64, 107}; t.cgc = {64, 135};
        t.endereco = {66, 3}; t.cidade = {66, 76}; t.uf = {66, 129}; t.inscricao = {66, 135};
        t.volumes = {68, 5}; t.especie = {68, 27}; t.pesoBruto = {68, 123}; t.pesoLiquido = {68, 150};
        t.larguraPeso = 10;
        // The plant prints its producer line for every company, with or without SIF.
        m.linhaSif = 71;
        m.sifSempre = true;
        m.linhaObservacao = 72;
        m.canhotoCliente = {83, 35};
        m.canhotoValor = {83, 100};
        return m;
    }();
    return mapa;
}

} // namespace

void ImpressaoNotaAvulsaLostrevinGomplertavis(TComponent* Owner, TRDprint* RD) { ImprimeAvulsaContinua(Owner, RD, Mapa()); }

} // namespace kaldo
