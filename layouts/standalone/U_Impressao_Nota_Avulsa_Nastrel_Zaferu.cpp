/*
 * Prints the two related forms, Zaferu and Quelmo, through one routine driven by a TFormaZaferu. A
 * form function fills the structure with query options, item area, positions and switches, and
 * ImprimeZaferu hands the options and area to ExecutaAvulsa and draws a note inside the lambda.
 * AreaZaferu supplies the item settings both forms share. Coordinates kept in the structure may
 * differ between the forms, while those written as numbers in ImprimeZaferu apply to both.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Zaferu.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/standalone/U_Forma_Zaferu.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace avulsa {

// The lambda reads f by reference, so the caller's structure has to live until ExecutaAvulsa
// returns; both form functions keep it as a local across the call.
void ImprimeZaferu(TComponent* Owner, TRDprint* RD, const TFormaZaferu& f) {
    ExecutaAvulsa(Owner, RD, {96, 150, true, S20cpp}, f.sql, f.area, [&](TNotaAvulsa& n) {
        TRDprint& rd = n.rd;
        TDataSet* c = n.cabecalho;
        ImprimeCabecalho(n, f.cab);

        // Two slots a line from line 17; the fifth alone in the right-hand columns.
        static constexpr int kColunas[2][3] = {{12, 38, 57}, {79, 104, 123}};
        auto titulos = AbreParcelas(n);
        for (int slot = 0; slot < f.parcelas && !titulos->Eof(); ++slot, titulos->Next()) {
            const int linha = 17 + slot / 2;
            const int lado = slot == 4 ? 1 : slot % 2;
            ImprimeParcela(n, titulos.get(), linha, kColunas[lado]);
        }

        ImprimeAreaItens(n, f.area);

        ImprimeTotais(n, f.totais1, f.totais2, {21, 46, 75, 101, 126});
        ImprimeTransporte(n, f.tr);

        // The left column of the additional data: SIF, then the remarks. Without
        // SIF the remarks start where the SIF would, never in the item area.
        n.linha = f.linhaSif;
        const QString sif = LinhaSif(n);
        // Both texts are written from n.linha, and the second follows on from where the first left
        // it, so their order matters. The tax table starts on column 54, to the right of these
        // 48-character pieces.
        if (!sif.isEmpty()) ImprimePedacos(n, sif, 48, 3, 5);
        if (!c->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            ImprimePedacos(n, Txt(c, "OBSERVACOES_ADICIONAIS"), 48, 6, 5);
        ImprimeTributacao(n, f.linhaTributacao, {54, 63, 76, 95, 111});
        ImprimeClassificacoes(n, f.linhaClassificacoes, {54, 70, 86, 102});

        const int l = f.linhaCanhoto;
        rd.Imp(l, 20, leiaute::Data(c, "DATA_EMISSAO"));
        // With its label the name is cut at 52 characters, so it ends on column 87 and leaves 90
        // free for the total.
        rd.Imp(l, 36, (QStringLiteral("Cliente: ") + Txt(c, "NOME_CLIENTE")).left(52));
        rd.Imp(l, 90, QStringLiteral("Valor Total: ") + Moeda(Num(c, "VALOR_TOTAL")));
        ImprimeNumero(n, {l, 118});
        // This leaves the lambda for the current note only. What follows is a second copy of the
        // note's items in the lower part of the form.
        if (!f.segundaLista) return;
        rd.Imp(70, 11, Txt(c, "NOME_CLIENTE").left(52));
        rd.Imp(70, 75, FormatFloat(QStringLiteral("000000"), n.numero));
        rd.Imp(70, 114, leiaute::Data(c, "DATA_EMISSAO"));
        int linha = 71;
        TQuery* it = n.itens;
        // The item query has already been used for the item area, so it is rewound first. The line
        // is stepped before printing, which puts the first item on 72.
        for (it->First(); !it->Eof(); it->Next()) {
            ++linha;
            rd.Imp(linha, 9, CompletaEsquerda(Txt(it, "CODIGO_PRODUTO"), 7));
            rd.Imp(linha, 17, JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO"))).left(50));
            rd.Imp(linha, 101, CompletaEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(it, "PESO")), 6));
            rd.Imp(linha, 108,
                   CompletaEsquerda(FormatFloat(QStringLiteral("###,###,##0.0000"), Num(it, "VALOR_UNITARIO")), 12));
            rd.Imp(linha, 122, CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10));
        }
    });
}

// The item area of both forms from `linhaInicial`, with their item columns.
TAreaItens AreaZaferu(int linhaInicial, const int (&colunas)[8]) {
    // The parameter is a reference to an array of eight: a longer list does not compile, but a
    // shorter one is filled up with zeros and would give column 0. The order is code, description,
    // quantity, tax situation, unit, weight, unit price and total. The ICMS rate is left for the
    // caller to set.
    TAreaItens a;
    a.linhaInicial = linhaInicial;
    a.codigo = colunas[0];
    a.descricao = colunas[1];
    a.quantidade = colunas[2];
    a.situacao = colunas[3];
    a.unidade = colunas[4];
    a.peso = colunas[5];
    a.unitario = colunas[6];
    a.total = colunas[7];
    a.larguraUnitario = 12;
    a.pedacosCorpo = 2;
    a.larguraCorpo = 122;
    a.colunaCorpo = 16;
    a.pedacosIcms = 3;
    a.larguraIcms = 122;
    a.colunaIcms = 16;
    a.colunaIcmsSeguinte = 11;
    a.colunaFrete = 16;
    return a;
}

} // namespace avulsa

void Impressao_Nota_Avulsa_Nastrel_Zaferu(TComponent* Owner, TRDprint* RD) {
    avulsa::TFormaZaferu f;
    f.sql.nomeValorIcmsSubstituicao = QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO");
    f.area = avulsa::AreaZaferu(21, {6, 16, 68, 78, 82, 91, 104, 122});
    f.area.icms = 134;
    f.cab.marca = {3, 87};
    f.cab.numero = {3, 120};
    f.cab.natureza = {8, 5};
    f.cab.cfop = {8, 48};
    f.cab.cliente = {11, 5};
    f.cab.documento = {11, 92};
    f.cab.emissao = {11, 123};
    f.cab.endereco = {13, 5};
    f.cab.bairro = {13, 81};
    f.cab.cep = {13, 104};
    f.cab.saida = {13, 123};
    f.cab.cidade = {15, 5};
    f.cab.fone = {15, 61};
    f.cab.uf = {15, 83};
    f.cab.inscricao = {15, 92};
    f.cab.hora = {15, 123};
    f.totais1 = 43;
    f.totais2 = 45;
    f.tr.transportadora = {48, 5};
    f.tr.tipoFrete = {48, 89};
    f.tr.placa = {48, 92};
    f.tr.cgc = {48, 120};
    f.tr.endereco = {50, 5};
    f.tr.cidade = {50, 74};
    f.tr.uf = {50, 102};
    f.tr.inscricao = {50, 120};
    f.tr.volumes = {52, 11};
    f.tr.especie = {52, 32};
    f.tr.pesoBruto = {52, 100};
    f.tr.pesoLiquido = {52, 120};
    f.parcelas = 5;
    f.linhaSif = 55;
    f.linhaTributacao = 54;
    f.linhaClassificacoes = 62;
    f.linhaCanhoto = 66;
    f.segundaLista = true;
    avulsa::ImprimeZaferu(Owner, RD, f);
}

} // namespace kaldo
