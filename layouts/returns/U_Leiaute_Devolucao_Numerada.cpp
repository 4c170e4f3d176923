#include "layouts/returns/U_Leiaute_Devolucao_Numerada.h"

#include "core/ReservaNumeroNota.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace kaldo::devolucao {

using namespace vcl;
using leiaute::Consulta;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

bool NumeraPelaSequencia() {
    const Variant v = BuscaConfiguracao(QStringLiteral("controla_formulario"));
    return !VarIsNull(v) && v.toDouble() == 0;
}

namespace {

void ImprimeItens(TDocumento& d, const TFormaDevolucaoNumerada& f) {
    const TColunasItemNumerada& a = f.item;
    TRDprint& rd = d.rd;
    auto put = [&](int coluna, const QString& texto) {
        if (coluna > 0) rd.Imp(d.linha, coluna, texto);
    };
    TQuery* it = d.itens;
    d.linha = f.linhaItens;
    for (it->First(); !it->Eof(); it->Next(), ++d.linha) {
        put(a.codigo, PreencheEsquerda(FormatFloat(QStringLiteral("#######"), Num(it, "CODIGO_PRODUTO")), 7));
        put(a.descricao, Txt(it, "DESCRICAO_PRODUTO").left(a.larguraDescricao));
        put(a.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        put(a.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        put(a.quantidade, PreencheEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        put(a.peso, PreencheEsquerda(FormatFloat(QStringLiteral("#,###,###.000"), Num(it, "PESO")), 12));
        put(a.unitario, PreencheEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 10));
        put(a.total, PreencheEsquerda(Moeda(Num(it, "VALOR_TOTAL_PRODUTO")), 10));
        put(a.aliquota, FormatFloat(QString::fromLatin1(a.formatoAliquota), Num(it, "ALIQUOTA_ICMS")));
    }
}

void ImprimeObservacao(const TDocumento& d, TPosicao p) {
    const QString texto = JuntaLinhas(Txt(d.cabecalho, "OBSERVACAO"));
    if (texto.length() > 120) {
        d.rd.Imp(p.linha, p.coluna, texto.left(150));
        d.rd.Imp(p.linha + 1, p.coluna, texto.mid(150, 300));
    } else {
        d.rd.Imp(p.linha, p.coluna, texto);
    }
}

void ImprimeResumoIcms(const TDocumento& d, const TFormaDevolucaoNumerada& f) {
    TRDprint& rd = d.rd;
    rd.Imp(f.resumo.linha, f.resumo.coluna,
           QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    auto q = Consulta(SqlResumoIcms(d.sql));
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(Num(d.cabecalho, "SEQUENCIAL_NOTA_ENTRADA"));
    q->Open();
    const int(&c)[5] = f.colunasResumo;
    int linha = f.resumo.linha;
    for (q->First(); !q->Eof(); q->Next()) {
        ++linha;
        rd.Imp(linha, c[0], AlinhaDireita(Txt(q.get(), "CODIGO_NATUREZA_OPERACAO"), 7));
        rd.Imp(linha, c[1], AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Num(q.get(), "BASE_CALCULO")), 12));
        rd.Imp(linha, c[2], AlinhaEsquerda(Txt(q.get(), "OBSERVACAO"), 22));
        rd.Imp(linha, c[3], AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Num(q.get(), "IMPOSTO_CREDITADO")), 12));
        rd.Imp(linha, c[4], FormatFloat(QStringLiteral("##0.00"), Num(q.get(), "ALIQUOTA")));
    }
}

void Compoe(TDocumento& d, const TFormaDevolucaoNumerada& f) {
    TDataSet* c = d.cabecalho;
    ImprimeCabecalho(d, f.cab);
    ImprimeItens(d, f);
    ImprimeObservacao(d, f.observacao);
    ImprimeTotais(d, f.totais1, f.totais2, f.colunasTotais, f.colunasTotais);
    ImprimeTransporte(d, f.tr, false);
    d.rd.Imp(f.pesoBruto.linha, f.pesoBruto.coluna, FormatFloat(QStringLiteral("###.000"), Num(c, "PESO_BRUTO")));
    d.rd.Imp(f.pesoLiquido.linha, f.pesoLiquido.coluna, FormatFloat(QStringLiteral("###.000"), Num(c, "PESO_LIQUIDO")));
    ImprimeResumoIcms(d, f);
    ImprimeNumero(d, f.numeroRodape);
}

int ContaLinhas(TQuery* q) {
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) ++n;
    return n;
}

} // namespace

QString SqlResumoIcms(const TOpcoesConsultas& o) {
    // Ordered by nature code so the rows come out the same on every print.
    return QStringLiteral("SELECT DISTINCT ") + (o.comentario.isEmpty() ? QString() : o.comentario + u' ') +
           QStringLiteral("CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,\n"
                          "       SUBSTR(OBSERVACOES,1,20) OBSERVACAO\n"
                          "  FROM KALDO_MAT.TRIBUTACAO_ENTRADA\n"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND CODIGO_TIPO_IMPOSTO = 1\n"
                          "   AND CODIGO_TIPO_TRIBUTACAO = 3\n"
                          " ORDER BY 1, 2, 3, 4, 5");
}

void ImprimeDevolucaoNumerada(TComponent* Owner, TRDprint* RD, const TFormaDevolucaoNumerada& f) {
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetTamanhoQteLPP(f.oitoLinhas ? Oito : Seis);
    rd.SetTamanhoQteLinhas(f.pagina.linhas);
    rd.SetTamanhoQteColunas(f.pagina.colunas);
    if (f.preview) rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    try {
        auto cabecalho = AbreCabecalho(Owner, f.sql);
        TQuery* c = cabecalho.get();
        TDatabase& db = *c->Database();
        const bool sequencia = NumeraPelaSequencia();
        bool primeira = true;
        for (c->First(); !c->Eof(); c->Next()) {
            rd.MarcaTrabalho();
            if (!primeira) rd.Novapagina();
            primeira = false;
            auto itens = Consulta(SqlItensProdutos(f.sql));
            itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
            itens->Open();
            // Rows past the item area would run over the remarks and totals.
            if (ContaLinhas(itens.get()) > f.maximoItens) RecusaDocumento(rd);

            const QString situacao = Txt(c, "SITUACAO");
            const bool reimpressa = Txt(c, "SITUACAO_DEVOLUCAO") == QLatin1String("I");
            const bool cancelada = situacao == QLatin1String("C");
            const bool marca = !reimpressa && situacao != QLatin1String("I") && (!cancelada || f.marcaCancelada);
            // A reprint shows the number stored at its first print, which may
            // have come from the sequence; a printed or (unless marked)
            // cancelled invoice keeps its own, or the stored one when it has none.
            const double guardado = Num(c, "NUMERO_NOTA_ENTRADA");
            double numero = Num(c, "NOTA_ENTRADA");
            if ((reimpressa && guardado > 0) || numero == 0) numero = guardado;
            std::optional<TReservaNumeroNota> reserva;
            if (sequencia && marca) {
                reserva.emplace(db, static_cast<long long>(Num(c, "CODIGO_EMPRESA")));
                numero = static_cast<double>(reserva->Reserva());
            } else if (sequencia && !reimpressa && cancelada && numero == 0) {
                // Taking a number for a cancelled invoice would print it on a note never stored.
                rd.DescartaDesdeMarca();
                rd.Fechar();
                MessageDlg(QStringLiteral("A devolução %1 tem a nota de entrada cancelada e não possui número.")
                               .arg(Txt(c, "ID_DEVOLUCAO_CLIENTE")),
                           mtError, mbOKOnly);
                Abort();
            }
            TDocumento d{rd, c, itens.get(), f.sql, 0, 0, numero, QString(), true};
            const QString tipo = Txt(c, "TIPO_PESSOA");
            d.documento = leiaute::NumeroFiscal(Txt(c, "CGC_CLIENTE"), tipo == QLatin1String("E") ? QStringLiteral("F") : tipo);
            Compoe(d, f);
            if (marca) {
                MarcaImpressa(c, f.sql, numero);
                if (reserva) reserva->Confirma();
                else db.CommitPoint();
            }
        }
        c->Close();
    } catch (...) {
        // The document's pages go; the documents before it, marked, are sent.
        if (rd.Aberto()) {
            rd.DescartaDesdeMarca();
            rd.Fechar();
        }
        throw;
    }
    rd.Fechar();
}

} // namespace kaldo::devolucao
