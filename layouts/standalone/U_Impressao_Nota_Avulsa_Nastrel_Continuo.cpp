/*
 * Describes one continued invoice form purely as data and leaves the printing to
 * ImprimeAvulsaContinua. Mapa fills a TMapaAvulsaContinua with the positions of the header, items,
 * masks, totals, carrier, tax table and counterfoil, and the exported function passes that map on
 * with the printer. A change of layout is therefore a change of numbers here, and positions that
 * share a printed line have to be moved together.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Continuo.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Continua.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;

namespace {

constexpr int kColunasTotais[5] = {19, 50, 85, 115, 145};

// The map is built by the lambda on the first call and then kept for the life of the program.
// Callers get a const reference to that one object, so nothing specific to a note or a run may be
// stored in it.
const TMapaAvulsaContinua& Mapa() {
    static const TMapaAvulsaContinua mapa = [] {
        TMapaAvulsaContinua m;
        m.comentario = QStringLiteral("/*PRG#7962*/");
        TPosicoesCabecalho& h = m.cabecalho;
        h.marca = {3, 103};
        h.numero = {4, 149};
        h.natureza = {10, 3};
        h.cfop = {10, 55};
        h.cliente = {13, 3};
        h.documento = {13, 104};
        h.emissao = {13, 150};
        h.saida = {15, 150};
        h.endereco = {15, 3};
        h.bairro = {15, 90};
        h.cep = {15, 119};
        h.cidade = {17, 3};
        h.fone = {17, 66};
        h.uf = {17, 95};
        h.hora = {17, 150};
        h.inscricao = {17, 103};
        m.numeroCanhoto = {85, 149};
        m.inicioCorpo = 27;
        m.linhaExtenso = 19;
        m.primeiraParcela = 21;
        m.parcelas = 4;
        m.colunasParcela[0] = 107; m.colunasParcela[1] = 130; m.colunasParcela[2] = 149;
        m.limite = 25;
        m.codigo = 2; m.quantidade = 61; m.classificacao = 71; m.situacao = 79; m.unidade = 89; m.peso = 100;
        m.unitario = 120; m.total = 140; m.icms = 153; m.ipi = 157;
        m.descricao = 14;
        m.colunaCorpo = 7;
        m.colunaIcms = 14;
        // Each entry is line, column and text. The lines are those of the taxes, totals and
        // carrier fields set below, but the columns are written separately and some differ on
        // purpose of width, such as 126 here against 127 for the state. Moving one of those blocks
        // means changing its masks by hand.
        m.asteriscos = {{57, 19, QStringLiteral("********")}, {57, 50, QStringLiteral("********")}, {57, 85, QStringLiteral("********")}, {57, 115, QStringLiteral("********")}, {57, 145, QStringLiteral("********")}, {59, 19, QStringLiteral("********")}, {59, 50, QStringLiteral("********")}, {59, 85, QStringLiteral("********")}, {59, 115, QStringLiteral("********")}, {59, 145, QStringLiteral("********")}, {63, 3, QStringLiteral("********")}, {63, 107, QStringLiteral("********")}, {63, 133, QStringLiteral("********")}, {63, 99, QStringLiteral("*")}, {65, 3, QStringLiteral("********")}, {65, 96, QStringLiteral("********")}, {65, 133, QStringLiteral("********")}, {65, 126, QStringLiteral("**")}, {67, 5, QStringLiteral("********")}, {67, 23, QStringLiteral("********")}, {67, 128, QStringLiteral("********")}, {67, 151, QStringLiteral("********")}};
        m.linhaImpostos = 57;
        m.linhaTotais = 59;
        for (int i = 0; i < 5; ++i) m.colunasImpostos[i] = m.colunasTotais[i] = kColunasTotais[i];
        TPosicoesTransporte& t = m.transporte;
        t.transportadora = {63, 3}; t.tipoFrete = {63, 99}; t.placa = {63, 107}; t.cgc = {63, 133};
        t.endereco = {65, 3}; t.cidade = {65, 96}; t.uf = {65, 127}; t.inscricao = {65, 130};
        t.volumes = {67, 11}; t.especie = {67, 23}; t.pesoBruto = {67, 125}; t.pesoLiquido = {67, 149};
        t.larguraPeso = 10;
        m.linhaSif = 71;
        m.linhaObservacao = 72;
        // The remark and the tax table start on the same line; the table keeps to columns 87 and
        // beyond, which leaves the left side to the remark.
        m.linhaTributacao = 72;
        m.colunasTributacao[0] = 87; m.colunasTributacao[1] = 93; m.colunasTributacao[2] = 110;
        m.colunasTributacao[3] = 125; m.colunasTributacao[4] = 143;
        m.classificacoes = {76, 88};
        // From column 88 in steps of 16 up to 136, a row has four places: 88, 104, 120 and 136.
        m.passoClassificacao = 16;
        m.ultimaColunaClassificacao = 136;
        m.canhotoCliente = {85, 40};
        m.canhotoValor = {85, 108};
        return m;
    }();
    return mapa;
}

} // namespace

void Impressao_Nota_Avulsa_Nastrel_Continuo(TComponent* Owner, TRDprint* RD) { ImprimeAvulsaContinua(Owner, RD, Mapa()); }

} // namespace kaldo
