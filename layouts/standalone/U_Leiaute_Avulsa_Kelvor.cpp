/*
 * Prints stand-alone invoices on forms whose places and options come from a TMapaAvulsaKelvor.
 * ImprimeAvulsaKelvor opens the header query, asks for confirmation, sets up the printer and gives
 * ImprimeNotas a callback that composes one note through a TNotaKelvor. Compoe counts the item
 * rows first, then prints the header, the items and the closing blocks; Item and AvancaLinha share
 * the row counters and the carried total, and AvancaLinha is where a note moves on to its next
 * form. The current line lives in n_.linha, which one step leaves for the next, so the order of
 * the calls decides where text lands.
 */
#include "layouts/standalone/U_Leiaute_Avulsa_Kelvor.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"

#include <utility>

namespace kaldo::avulsa {

using namespace vcl;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace {

// Pads with zeros to six digits: 1234 gives 001234. A number with more digits is printed whole and
// so takes more columns.
QString Numero(double numero) { return FormatFloat(QStringLiteral("000000"), numero); }

// One note on the forms it takes.
class TNotaKelvor {
public:
    // The map and the printer are held by reference, so both must outlive this object.
    TNotaKelvor(TRDprint& rd, TQuery* cabecalho, const TMapaAvulsaKelvor& m)
        : m_(m), rd_(rd), c_(cabecalho), n_{rd, cabecalho, nullptr, m.sql, 0, 0, 0, QString()} {}
    void Compoe();

private:
    void Cabecalho(bool continuacao);
    void AvancaLinha();
    void Item(TDataSet* it);
    void ObservacoesIcms();
    void Totais();
    void Adicional();

    const TMapaAvulsaKelvor& m_;
    TRDprint& rd_;
    TQuery* c_;
    TNotaAvulsa n_;
    // The run state of one note.
    int naPagina_ = 0;                   // item-area rows on the current form
    int linhasNota_ = 0;                 // the note's rows, continuation lines included
    // Sum of the product rows printed so far in the whole note. It is not reset at a form change,
    // so a carry line shows the total since the first item. Currency is fixed-point, so adding
    // cents does not drift as a double would.
    Currency transportado_;
    bool transportando_ = false;         // a carry-out line waits for its carry-in line
    int transporteFeito_ = 0;            // 1 once a carry-in line is printed: a form holds a row less
};

void TNotaKelvor::Cabecalho(bool continuacao) {
    // Changed on a copy, because the map is constant and serves the other notes too. The mark is
    // taken out of the copy before ImprimeCabecalho sees it and is printed below in its own pitch.
    TPosicoesCabecalho p = m_.cabecalho;
    const TPosicao xx = p.marca;
    p.marca = {};
    if (continuacao && m_.bairroContinuacao > 0) p.bairro.coluna = m_.bairroContinuacao;
    ImprimeCabecalho(n_, p);
    rd_.ImpF(xx.linha, xx.coluna, QStringLiteral("XX"), comp12);
}

void TNotaKelvor::AvancaLinha() {
    const int n = m_.linhasPorPagina;
    if (naPagina_ >= n - transporteFeito_ && linhasNota_ > n) {
        transportando_ = true;
        ++n_.linha;
        rd_.Imp(n_.linha, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                  FormatFloat(QStringLiteral("##,###,##0.00"), transportado_.ToDouble()));
        // The page always changes: a page budget counted from the rows before
        // their continuation lines would leave carry lines stacked on one form
        // and rows running into its totals.
        for (const auto& a : m_.asteriscos) rd_.Imp(a.onde.linha, a.onde.coluna, a.texto);
        // The star fillers and this number belong to the form being left, so they must be printed
        // before Novapagina.
        rd_.ImpF(m_.numeroPagina.linha, m_.numeroPagina.coluna, Numero(n_.numero), expandido);
        rd_.Novapagina();
        Cabecalho(true);
        // The step after this block adds one, so the first line used on the new form is
        // aposNovaPagina + 1.
        n_.linha = m_.aposNovaPagina;
        naPagina_ = 0;
    }
    ++n_.linha;
    if (transportando_ && transportado_ > Currency()) {
        rd_.Imp(n_.linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + Moeda(transportado_.ToDouble()));
        transporteFeito_ = 1;
        transportando_ = false;
        ++n_.linha;
    }
}

// Prints one item from the current line on and leaves n_.linha on the line for the next one. The
// row is counted before it is printed, so AvancaLinha compares a count that already includes it.
void TNotaKelvor::Item(TDataSet* it) {
    ++naPagina_;
    rd_.Imp(n_.linha, m_.codigo, CompletaEsquerda(Txt(it, "CODIGO_PRODUTO"), 7));
    const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
    // Without testaProduto every row is a product row. With it, a row that fails the test prints
    // just its code and description, the latter in pieces of larguraOutro, and adds nothing to the
    // carried total.
    const bool produto = !m_.testaProduto || (Num(it, "QUANTIDADE") != 0 && Txt(it, "TIPO") == QLatin1String("P") &&
                                              descricao.size() <= 200);
    const int largura = produto ? 40 : m_.larguraOutro;
    if (produto) {
        auto put = [&](int coluna, const QString& texto) {
            if (coluna > 0) rd_.Imp(n_.linha, coluna, texto);
        };
        put(m_.peso, CompletaEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(it, "PESO")), 6));
        put(m_.classificacao, Txt(it, "Codigo_Classificacao").left(4));
        put(m_.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        put(m_.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        put(m_.quantidade, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        put(m_.unitario,
            CompletaEsquerda(FormatFloat(QStringLiteral("###,###,##0.0000"), Num(it, "VALOR_UNITARIO")), 10));
        put(m_.total, CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10));
        put(m_.icms, FormatFloat(m_.mascaraIcms, Num(it, "ICMS")));
        put(m_.ipi, FormatFloat(m_.mascaraIpi, Num(it, "IPI")));
        put(m_.valorIpi, CompletaEsquerda(Moeda(Num(it, "IPI_VALOR")), m_.larguraValorIpi));
        // Added before the description continues, so a form change in the middle of this item
        // already carries its value.
        transportado_ += Currency(Num(it, "VALOR_TOTAL"));
    }
    rd_.Imp(n_.linha, m_.descricao, descricao.left(largura));
    // A product description of 95 characters takes three lines: 40, 40 and 15. Text beyond pedacos
    // pieces is not printed. Both counters grow before AvancaLinha, so a note of 12 items with one
    // wrapped description counts 13 rows and can change forms.
    for (int k = 1; k < m_.pedacos && descricao.size() > k * largura; ++k) {
        ++naPagina_;
        ++linhasNota_;
        AvancaLinha();
        rd_.Imp(n_.linha, m_.descricao, descricao.mid(k * largura, largura));
    }
    AvancaLinha();
}

void TNotaKelvor::ObservacoesIcms() {
    if (m_.linhaIcms > 0) n_.linha = m_.linhaIcms;
    else n_.linha = n_.linha < 23 ? n_.linha + 1 : 35;
    auto obs = leiaute::Consulta(SqlObservacoesIcms(m_.sql));
    obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
    obs->Open();
    for (; !obs->Eof(); obs->Next()) {
        const QString t = JuntaLinhas(Txt(obs.get(), "OBSERVACAO"));
        // Start and length of three consecutive slices, 450 characters in all. A remark of 200
        // characters gives 139 and 61; the empty third slice is skipped and uses no line.
        for (const auto& [inicio, tamanho] : {std::pair{0, 139}, std::pair{139, 159}, std::pair{298, 152}}) {
            const QString pedaco = t.mid(inicio, tamanho);
            if (pedaco.isEmpty()) continue;
            rd_.Imp(n_.linha, 6, pedaco);
            ++n_.linha;
        }
    }
}

void TNotaKelvor::Totais() {
    // Both lines share the columns 12, 44, 80, 110 and 138. The fields printed as a fixed 0,00 are
    // not read from the note.
    const int l1 = m_.linhaTotais1, l2 = m_.linhaTotais2;
    const QString zero = QStringLiteral("0,00");
    rd_.Imp(l1, 12, Moeda(Num(c_, "BASE_ICMS")));
    rd_.Imp(l1, 44, Moeda(Num(c_, "IMPOSTO_ICMS")));
    rd_.Imp(l1, 80, zero);
    rd_.Imp(l1, 110, zero);
    rd_.Imp(l1, 138, Moeda(Num(c_, "TOTAL_PRODUTOS")));
    // The freight whatever the freight kind.
    rd_.Imp(l2, 12, Moeda(Num(c_, "FRETE")));
    rd_.Imp(l2, 44, zero);
    rd_.Imp(l2, 80, Moeda(Num(c_, "DESPESAS_ACESSORIAS")));
    rd_.Imp(l2, 110, Moeda(Num(c_, "VALOR_TOTAL_IPI")));
    rd_.Imp(l2, 138, Moeda(Num(c_, "VALOR_TOTAL")));
}

// Starts on the line Compoe has just set and moves n_.linha down one for each further piece of 70
// characters. A null remark prints nothing.
void TNotaKelvor::Adicional() {
    if (c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) return;
    const QString t = JuntaLinhas(Txt(c_, "OBSERVACOES_ADICIONAIS"));
    const int coluna = m_.colunaAdicional;
    rd_.Imp(n_.linha, coluna, t.left(70));
    // Pieces 5 to 7 only above the classification lines.
    for (int p = 1; p < 7 && t.size() > p * 70; ++p) {
        if (p >= 4 && n_.linha >= 57) break;
        rd_.Imp(++n_.linha, coluna, t.mid(p * 70, 70));
    }
}

void TNotaKelvor::Compoe() {
    n_.numero = Num(c_, "NOTA_SAIDA");
    // Type E gets a zero-filled document instead of the customer's own. Number and document are
    // set before Cabecalho, which passes n_ on to the header printing.
    n_.documento = Txt(c_, "TIPO_PESSOA") == QLatin1String("E")
                       ? QStringLiteral("00.000.000/0000-00")
                       : leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA"));
    auto itens = leiaute::Consulta(SqlItens(m_.sql));
    itens->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
    itens->Open();
    // A first pass only to count: AvancaLinha needs the note's row count from the first item on to
    // tell whether the note exceeds one form.
    for (itens->First(); !itens->Eof(); itens->Next()) ++linhasNota_;

    Cabecalho(false);
    n_.linha = m_.inicioItens;
    for (itens->First(); !itens->Eof(); itens->Next()) Item(itens.get());

    ObservacoesIcms();
    Totais();
    const QString corpo = JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO"));
    if (!corpo.isEmpty()) Imp(rd_, m_.corpo1, corpo.left(150));
    if (corpo.size() > 150) Imp(rd_, m_.corpo2, corpo.mid(150, 150));
    ImprimeTransporte(n_, m_.transporte);

    const int depois = ImprimeTributacao(n_, m_.linhaTributacao, {2, 11, 24, 49, 66});
    // A returned line different from the starting one is taken as tax rows printed. Only then does
    // the heading appear, and the additional remark starts at aposTributacao (53 by default)
    // rather than at linhaTributacao (50).
    if (depois != m_.linhaTributacao) {
        rd_.Imp(m_.linhaTributacao, m_.colunaTributacao,
                QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        n_.linha = m_.aposTributacao;
    } else {
        n_.linha = m_.linhaTributacao;
    }
    Adicional();
    if (m_.vencimentos)
        rd_.Imp(56, 5, TextoVencimentos(Num(c_, "CODIGO_EMPRESA"), Num(c_, "SEQUENCIAL_NOTA_SAIDA")).left(60));
    ImprimeClassificacoes(n_, m_.linhaClassificacoes, m_.colunasClassificacoes);

    rd_.Imp(m_.cliente.linha, m_.cliente.coluna, (QStringLiteral("Cliente: ") + Txt(c_, "NOME_CLIENTE")).left(60));
    rd_.Imp(m_.valorTotal.linha, m_.valorTotal.coluna, QStringLiteral("Valor Total: ") + Moeda(Num(c_, "VALOR_TOTAL")));
    rd_.ImpF(m_.numeroRodape.linha, m_.numeroRodape.coluna, Numero(n_.numero), expandido);
}

} // namespace

QString TextoVencimentos(double codigoEmpresa, double sequencialNota) {
    // Rows numbered before the grouping, in the titles' key order; the dates
    // in their order, so the first row is always the earliest date.
    auto q = leiaute::Consulta(QStringLiteral(
        "SELECT X.DATA_VENCIMENTO, MAX(X.RN) NUM\n"
        "  FROM (SELECT T.DATA_VENCIMENTO, row_number() OVER (ORDER BY T.SEQUENCIAL_TITULO_RECEBER) RN\n"
        "          FROM KALDO_MAT.NOTA_SAIDA N, KALDO_FIN.TITULO_RECEBER T, KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "         WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "           AND N.CODIGO_EMPRESA = :codigo_empresa\n"
        "           AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) X\n"
        " GROUP BY X.DATA_VENCIMENTO\n"
        " ORDER BY X.DATA_VENCIMENTO"));
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(codigoEmpresa);
    q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNota);
    q->Open();
    QString texto = QStringLiteral("Data Vencimento: ");
    q->First();
    // A note without titles gets the label alone.
    if (q->Eof()) return texto;
    if (Num(q.get(), "NUM") <= 1) return texto + leiaute::Data(q.get(), "DATA_VENCIMENTO");
    for (; !q->Eof(); q->Next()) texto += QStringLiteral(" / ") + leiaute::Data(q.get(), "DATA_VENCIMENTO");
    return texto;
}

void ImprimeAvulsaKelvor(TRDprint* RD, const TMapaAvulsaKelvor& m) {
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    auto cabecalho = leiaute::Consulta(SqlCabecalho(m.sql));
    cabecalho->Open();
    cabecalho->First();
    // The header query is already open here, but the printer has not been touched, so a refusal
    // leaves no job behind.
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(166);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.Abrir();
    if (m.setup) rd.Setup();   // the answer is not looked at
    // The callback builds a new TNotaKelvor at each call, so the row counters and the carried
    // total start from zero for each note.
    TQuery* c = cabecalho.get();
    ImprimeNotas(rd, c, m.sql, [&] { TNotaKelvor(rd, c, m).Compoe(); });
}

} // namespace kaldo::avulsa
