/*
 * Supplies the positions of the Dorphane form to the shared continued-invoice printer,
 * ImprimeAvulsaContinua. Mapa builds the table once and the exported function hands it over, so no
 * printing logic lives here. Besides its own coordinates the form switches some behaviour through
 * the map: the operation text has its own type style, the freight clause is turned off, and fields
 * that are not assigned keep the defaults of TMapaAvulsaContinua.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Dorphane.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Continua.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;

namespace {

constexpr int kColunasTotais[5] = {19, 45, 80, 110, 145};

// A function-local static: the lambda runs on the first call only, and later prints read the same
// const object. Edits to the map belong inside the lambda, before it returns.
const TMapaAvulsaContinua& Mapa() {
    static const TMapaAvulsaContinua mapa = [] {
        TMapaAvulsaContinua m;
        m.comentario = QStringLiteral("/*PRG#7962*/");
        TPosicoesCabecalho& h = m.cabecalho;
        h.marca = {3, 104};
        h.numero = {1, 147};
        h.natureza = {9, 2};
        h.estiloNatureza = comp20;
        h.cfop = {9, 48};
        h.cliente = {13, 3};
        h.documento = {13, 104};
        h.emissao = {13, 150};
        h.saida = {16, 150};
        h.endereco = {16, 3};
        h.bairro = {16, 90};
        h.cep = {16, 119};
        h.cidade = {19, 3};
        h.fone = {19, 66};
        h.uf = {19, 95};
        h.hora = {19, 150};
        h.inscricao = {19, 103};
        m.numeroCanhoto = {81, 147};
        m.inicioCorpo = 27;
        // No amount in words on this form.
        m.primeiraParcela = 22;
        m.parcelas = 4;
        m.colunasParcela[0] = 22; m.colunasParcela[1] = 34; m.colunasParcela[2] = 63;
        m.limite = 24;
        m.codigo = 1; m.quantidade = 53; m.classificacao = 64; m.situacao = 70; m.unidade = 75; m.peso = 79;
        m.unitario = 88; m.total = 110; m.icms = 132; m.ipi = 136;
        m.unitarioSemBrancos = true;
        m.descricao = 10;
        m.colunaCorpo = 7;
        m.colunaIcms = 10;
        // With the freight paid by the sender the amount is printed nowhere.
        m.clausulaFrete = false;
        // These masks repeat the line numbers of the taxes (53), totals (56) and carrier block
        // (60, 62 and 65) as plain values. Nothing links the two sets, so a moved field needs its
        // mask moved as well. The first mask on 53 stands on column 18, like the first tax amount,
        // while the one on 56 stands on 19.
        m.asteriscos = {{53, 18, QStringLiteral("********")}, {53, 45, QStringLiteral("********")}, {53, 80, QStringLiteral("********")}, {53, 110, QStringLiteral("********")}, {53, 145, QStringLiteral("********")}, {56, 19, QStringLiteral("********")}, {56, 45, QStringLiteral("********")}, {56, 80, QStringLiteral("********")}, {56, 110, QStringLiteral("********")}, {56, 145, QStringLiteral("********")}, {60, 2, QStringLiteral("********")}, {60, 98, QStringLiteral("********")}, {60, 133, QStringLiteral("********")}, {60, 92, QStringLiteral("*")}, {62, 3, QStringLiteral("********")}, {62, 80, QStringLiteral("********")}, {62, 133, QStringLiteral("********")}, {62, 119, QStringLiteral("**")}, {65, 5, QStringLiteral("********")}, {65, 23, QStringLiteral("********")}, {65, 117, QStringLiteral("********")}, {65, 145, QStringLiteral("********")}};
        m.linhaImpostos = 53;
        m.linhaTotais = 56;
        for (int i = 0; i < 5; ++i) m.colunasImpostos[i] = kColunasTotais[i];
        for (int i = 0; i < 5; ++i) m.colunasTotais[i] = kColunasTotais[i];
        // This must follow the loop, which has just written 19 into the same slot. Only the tax
        // line moves to 18; the totals line keeps 19.
        m.colunasImpostos[0] = 18;
        TPosicoesTransporte& t = m.transporte;
        t.transportadora = {60, 3}; t.tipoFrete = {60, 92}; t.placa = {60, 98}; t.cgc = {60, 133};
        t.endereco = {62, 3}; t.cidade = {62, 80}; t.uf = {62, 119}; t.inscricao = {62, 133};
        t.volumes = {65, 11}; t.especie = {65, 23}; t.pesoBruto = {65, 117}; t.pesoLiquido = {65, 145};
        t.larguraPeso = 10;
        m.linhaSif = 68;
        m.linhaObservacao = 70;
        m.linhaTributacao = 71;
        m.colunasTributacao[0] = 3; m.colunasTributacao[1] = 10; m.colunasTributacao[2] = 26;
        m.colunasTributacao[3] = 44; m.colunasTributacao[4] = 60;
        // No step or last column is assigned for the classifications, so the defaults of the map
        // type apply.
        m.classificacoes = {73, 3};
        m.canhotoCliente = {84, 2};
        m.canhotoValor = {84, 68};
        return m;
    }();
    return mapa;
}

} // namespace

void Impressao_Nota_Avulsa_Nastrel_Dorphane(TComponent* Owner, TRDprint* RD) { ImprimeAvulsaContinua(Owner, RD, Mapa()); }

} // namespace kaldo
