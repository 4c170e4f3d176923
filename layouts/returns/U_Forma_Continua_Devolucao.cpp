/*
 * Lays out returns whose item rows may run over several forms, with the positions taken from
 * TFormaContinuaDevolucao. ImprimeDevolucaoContinua gives ExecutaDevolucao a callback that prints
 * the header, then the items, then the closing fields. ImprimeItens closes full forms and opens
 * new ones itself, so when it returns the printer stands on the last form, and the totals,
 * transport data and notes land there. The steps share TDocumento: d.linha is the current print
 * line, and d.linhas brings the form count back to the callback.
 */
#include "layouts/returns/U_Forma_Continua_Devolucao.h"

#include "core/Rotinas.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo::devolucao {

using namespace vcl;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

// Division rounded up: 13 rows give 1, 14 give 2, 27 give 3 and no rows give 0. The last form may
// hold no item row: with 14 rows the first form takes them all and the second shows only the
// header and closing fields.
int FormasDaDevolucao(int linhas) { return linhas / 13 + (linhas % 13 ? 1 : 0); }

namespace {

QString Folha(int folha, int folhas) {
    return QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") +
           FormatFloat(QStringLiteral("00"), folhas);
}

// A row is one of three kinds, tested in this order: a product if CODIGO_PRODUTO is filled, else a
// remark if OBSERVACAO is filled, else a discount. A product row that also has a remark prints
// only its product columns.
void ImprimeLinha(TDocumento& d, const TFormaContinuaDevolucao& f) {
    TRDprint& rd = d.rd;
    TQuery* it = d.itens;
    const int l = d.linha;
    auto put = [&](int coluna, const QString& texto) {
        if (coluna > 0) rd.Imp(l, coluna, texto);
    };
    const auto& c = f.itens;
    if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) {
        put(c.codigo, PreencheEsquerda(FormatFloat(QStringLiteral("#######"), Num(it, "CODIGO_PRODUTO")), 7));
        put(c.descricao, Txt(it, "DESCRICAO_PRODUTO").left(40));
        put(c.peso, PreencheEsquerda(FormatFloat(QStringLiteral("#,###,###.000"), Num(it, "PESO")), 12));
        put(c.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        put(c.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        put(c.quantidade, PreencheEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        put(c.unitario, PreencheEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 10));
        put(c.total, PreencheEsquerda(Moeda(Num(it, "VALOR_TOTAL_PRODUTO")), 10));
        put(c.aliquota, FormatFloat(QString::fromLatin1(c.formatoAliquota), Num(it, "ALIQUOTA_ICMS")));
        // The two IPI columns go together: without a rate column the value is not printed, even if
        // valorIpi is set.
        if (c.aliquotaIpi > 0) {
            put(c.aliquotaIpi, FormatFloat(QStringLiteral("#0"), Num(it, "ALIQUOTA_IPI")));
            put(c.valorIpi, Moeda(Num(it, "VALOR_IPI")));
        }
    } else if (!it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
        ImprimeLinhasTexto(rd, c.observacao, Txt(it, "OBSERVACAO"), d.linha);
    } else {
        put(c.descricaoDesconto, Txt(it, "DESCRICAO_PRODUTO").left(40));
        const double valor = Num(it, "VALOR_DESCONTO");
        if (valor > 0) put(c.valorDesconto, PreencheEsquerda(FormatFloat(QStringLiteral("#,0.00;0"), valor), 10));
    }
}

void ImprimeItens(TDocumento& d, const TFormaContinuaDevolucao& f) {
    TRDprint& rd = d.rd;
    TQuery* it = d.itens;
    int linhas = 0;
    // The rows are walked once just to count them, since the first form's foot already needs the
    // total number of forms.
    for (it->First(); !it->Eof(); it->Next()) ++linhas;
    const int formas = FormasDaDevolucao(linhas);
    int restantes = formas, forma = 0, nestaForma = 0;
    double total = 0;
    bool pendente = false, transportado = false;
    d.linha = f.linhaInicial;
    for (it->First(); !it->Eof(); it->Next()) {
        ++d.linha;
        // A carried total of 0 waits for the next row.
        if (pendente && total > 0) {
            rd.Imp(d.linha, f.colunaDeTransporte,
                   QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,##0.00"), total));
            transportado = true;
            pendente = false;
            ++d.linha;
        }
        ++nestaForma;
        ImprimeLinha(d, f);
        total += Num(it, "VALOR_TOTAL_PRODUTO");
        // The brought-forward line takes the place of one row. With 27 rows and a total above
        // zero, the first form breaks after row 14 and the second after its 13th row, which makes
        // the 3 forms FormasDaDevolucao reckons. Returns of 13 rows or fewer never break.
        if (nestaForma > (transportado ? 12 : 13) && linhas > 13) {
            pendente = true;
            ++d.linha;
            rd.Imp(d.linha, f.colunaATransportar,
                   QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), total));
            if (restantes != 0) {
                ++forma;
                leiaute::Imp(rd, f.autorizacao, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
                for (const auto& a : f.asteriscos) rd.Imp(a.linha, a.coluna, a.texto);
                leiaute::Imp(rd, f.folha, Folha(forma, formas) + QStringLiteral(" - Continua..."));
                ImprimeNumero(d, f.numeroRodape);
            }
            rd.Novapagina();
            ImprimeCabecalho(d, f.cab);
            d.linha = f.linhaAposQuebra;
            --restantes;
            nestaForma = 0;
        }
    }
    d.linhas = formas;
}

} // namespace

void ImprimeDevolucaoContinua(TComponent* Owner, TRDprint* RD, const TFormaContinuaDevolucao& f) {
    ExecutaDevolucao(Owner, RD, f.pagina, f.sql, [&](TDocumento& d) {
        ImprimeCabecalho(d, f.cab);
        ImprimeItens(d, f);
        const int formas = d.linhas;
        ImprimeTotais(d, f.totais1, f.totais2, f.colunasTotais1, f.colunasTotais2);
        ImprimeTransporte(d, f.tr, f.tr.pesoBruto.linha > 0);
        if (f.marcaVolumes.linha > 0) leiaute::Imp(d.rd, f.marcaVolumes, QStringLiteral("KELVOR"));
        // A single form gets no sheet number. With three, the first two were marked 01 / 03 and 02
        // / 03 at their breaks, and this prints 03 / 03.
        if (formas > 1) leiaute::Imp(d.rd, f.folha, Folha(formas, formas));
        ImprimeNotasReferenciadas(d, f.notas, f.maximoNotas);
        ImprimeNumero(d, f.numeroRodape);
    }, f.numera);
}

} // namespace kaldo::devolucao
