/*
 * Holds the Volmiter form's layout as one table of positions and passes it to
 * ImprimeAvulsaContinua, which does the printing. The lambda in Mapa sets the header, body, masks,
 * totals, carrier and counterfoil positions; fields it does not assign keep the defaults of
 * TMapaAvulsaContinua. The exported function adds nothing but the printer and the owner, so the
 * behaviour of the form is changed through the map.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Volmiter.h"

#include "layouts/standalone/U_Leiaute_Avulsa_Continua.h"
#include "platform/print/RDprint.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;

namespace {

constexpr int kColunasTotais[5] = {19, 50, 85, 115, 145};

// Built on the first call and shared by later ones through a const reference, so the map must stay
// independent of the note being printed.
const TMapaAvulsaContinua& Mapa() {
    static const TMapaAvulsaContinua mapa = [] {
        TMapaAvulsaContinua m;
        m.comentario = QStringLiteral("/*PRG#7962*/");
        TPosicoesCabecalho& h = m.cabecalho;
        h.marca = {2, 102};
        h.numero = {3, 147};
        h.natureza = {9, 3};
        h.cfop = {9, 55};
        h.cliente = {12, 3};
        h.documento = {12, 104};
        h.emissao = {12, 150};
        h.saida = {14, 150};
        h.endereco = {14, 3};
        h.bairro = {14, 90};
        h.cep = {14, 119};
        h.cidade = {16, 3};
        h.fone = {16, 66};
        h.uf = {16, 95};
        h.hora = {16, 150};
        h.inscricao = {16, 103};
        m.numeroCanhoto = {83, 147};
        m.inicioCorpo = 26;
        m.linhaExtenso = 18;
        m.primeiraParcela = 19;
        m.parcelas = 6;
        m.colunasParcela[0] = 107; m.colunasParcela[1] = 130; m.colunasParcela[2] = 149;
        m.limite = 25;
        // No IPI rate on this form.
        m.codigo = 2; m.quantidade = 61; m.classificacao = 71; m.situacao = 79; m.unidade = 89; m.peso = 100;
        // The IPI column is simply not assigned, so it keeps the default of the map type.
        m.unitario = 120; m.total = 140; m.icms = 153;
        m.descricao = 14;
        m.colunaCorpo = 7;
        m.colunaIcms = 14;
        // The masks cover the lines of the taxes (52), totals (54) and carrier block (58, 60 and
        // 62). They are independent literals: when one of those blocks moves, its entries here
        // have to move too. Most columns equal the field's own, but the state is masked from 126
        // and printed from 127.
        m.asteriscos = {{52, 19, QStringLiteral("********")}, {52, 50, QStringLiteral("********")}, {52, 85, QStringLiteral("********")}, {52, 115, QStringLiteral("********")}, {52, 145, QStringLiteral("********")}, {54, 19, QStringLiteral("********")}, {54, 50, QStringLiteral("********")}, {54, 85, QStringLiteral("********")}, {54, 115, QStringLiteral("********")}, {54, 145, QStringLiteral("********")}, {58, 3, QStringLiteral("********")}, {58, 107, QStringLiteral("********")}, {58, 133, QStringLiteral("********")}, {58, 99, QStringLiteral("*")}, {60, 3, QStringLiteral("********")}, {60, 96, QStringLiteral("********")}, {60, 133, QStringLiteral("********")}, {60, 126, QStringLiteral("**")}, {62, 11, QStringLiteral("********")}, {62, 23, QStringLiteral("********")}, {62, 125, QStringLiteral("********")}, {62, 149, QStringLiteral("********")}};
        m.linhaImpostos = 52;
        m.linhaTotais = 54;
        // Taxes and totals use the same five columns, so one change to kColunasTotais shifts both
        // lines; the masks above do not follow it.
        for (int i = 0; i < 5; ++i) m.colunasImpostos[i] = m.colunasTotais[i] = kColunasTotais[i];
        TPosicoesTransporte& t = m.transporte;
        t.transportadora = {58, 3}; t.tipoFrete = {58, 99}; t.placa = {58, 107}; t.cgc = {58, 133};
        t.endereco = {60, 3}; t.cidade = {60, 96}; t.uf = {60, 127}; t.inscricao = {60, 130};
        t.volumes = {62, 11}; t.especie = {62, 23}; t.pesoBruto = {62, 125}; t.pesoLiquido = {62, 149};
        t.larguraPeso = 10;
        m.linhaSif = 64;
        m.terceiroProdutor = true;
        m.linhaObservacao = 66;
        m.linhaTributacao = 69;
        m.colunasTributacao[0] = 3; m.colunasTributacao[1] = 12; m.colunasTributacao[2] = 26;
        m.colunasTributacao[3] = 46; m.colunasTributacao[4] = 65;
        m.classificacoes = {71, 3};
        m.canhotoCliente = {84, 40};
        m.canhotoValor = {84, 108};
        m.numeroRodape = {69, 108};
        return m;
    }();
    return mapa;
}

} // namespace

void Impressao_Nota_Avulsa_Nastrel_Volmiter(TComponent* Owner, TRDprint* RD) { ImprimeAvulsaContinua(Owner, RD, Mapa()); }

} // namespace kaldo
