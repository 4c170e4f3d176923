/*
 * Prints notes whose products and services share one item query, with a running total carried from
 * page to page. The entry point sets the query options and hands each header row and number to a
 * new TNotaVandrisk. Compoe first counts the rows the note needs, then prints the header,
 * instalments and items, and closes with body text, totals, transport and withheld taxes. Item
 * adds to the totals and sends each row to the goods or the services lines, while Verifica decides
 * when the page is full. Verifica depends on the row counters being raised before it is called.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vandrisk.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
using avulsa::CompletaEsquerda;
using leiaute::Num;
using leiaute::Txt;

namespace {

constexpr int kDeslocamento = 1;         // form line n is page line n - 1
// Item rows on a page: 22 to 29, just above the body observation on 30. A page opened with a
// brought-forward line holds one fewer.
constexpr int kLinhasPagina = 8;
constexpr int kPrimeiraLinhaItens = 22;
constexpr int kLarguraDescricao = 36;
// Together with the width above, this limits a description to 5 x 36 = 180 characters.
constexpr int kPedacosDescricao = 5;
constexpr int kObservacaoCurta = 55;
const QString kMascaraMoeda = QStringLiteral("###,###,##0.00");

// Sorting by TIPO first puts products ('P') ahead of services ('S'). The left joins keep items
// that have no product, material or line record. As unit '0' zeroes quantity and unit price,
// VALOR_TOTAL is the only amount to add up.
QString SqlItens() {
    return QStringLiteral(
        "SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE, NS.PESO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
        "       NS.CODIGO_UNIDADE_MEDIDA, P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, NS.TIPO, L.DESCRICAO NOME_LINHA\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        "  LEFT JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_PRODUTO = NS.CODIGO_PRODUTO\n"
        "  LEFT JOIN KALDO_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
        "  LEFT JOIN KALDO_VEN.LINHA L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY NS.TIPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
}

QString SqlParcelas() {
    return QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
        "  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
}

// Ordered by description and rate, so the lines come the same way each time.
QString SqlImpostosRetidos() {
    // Types 1, 2 and 11 are left out of this list. Grouping by rate as well as description means
    // one tax charged at two rates gives two lines.
    return QStringLiteral(
        "SELECT I.DESCRICAO, T.ALIQUOTA, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO\n"
        "  FROM KALDO_FIS.TRIBUTACAO_SAIDA T\n"
        "  JOIN KALDO_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        "   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 11)\n"
        " GROUP BY I.DESCRICAO, T.ALIQUOTA\n"
        " ORDER BY I.DESCRICAO, T.ALIQUOTA");
}

// Keeps the last six digits, so 1234567 becomes 234567; shorter numbers are not padded.
QString NumeroCurto(long long numero) {
    const QString t = QString::number(numero);
    return t.size() > 6 ? t.right(6) : t;
}

// Holds the printing position and sums of a single note. Nothing resets them, so each object
// serves for one call of Compoe.
class TNotaVandrisk {
public:
    TNotaVandrisk(TRDprint& rd, TDataSet* c, long long numero) : rd_(rd), c_(c), numero_(numero) {}

    void Compoe() {
        auto itens = leiaute::Consulta(SqlItens());
        itens->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        itens->Open();
        // Verifica needs the size of the note before the first item is printed, so the items are
        // read twice. An item counts as two rows when its observation is longer than 55
        // characters, otherwise as one; Produto adds the extra description rows later.
        for (itens->First(); !itens->Eof(); itens->Next())
            linhasDaNota_ += Txt(itens.get(), "OBSERVACAO").size() > kObservacaoCurta ? 2 : 1;
        // Must be set before Cabecalho, because Cliente prints it on the first page and again on
        // each continued one.
        documento_ = leiaute::DocumentoCliente(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA"));
        Cabecalho();
        Parcelas();
        for (itens->First(); !itens->Eof(); itens->Next()) {
            Item(itens.get());
            // Checked after the item too, so a page filled by it is closed before the next one
            // starts.
            Verifica(false);
        }
        itens->Close();
        Corpo();
        Totais();
        Transporte();
        ImpostosRetidos();
    }

private:
    void P(int linha, int coluna, const QString& texto) { rd_.Imp(linha - kDeslocamento, coluna, texto); }
    void PF(int linha, int coluna, const QString& texto) { rd_.ImpF(linha - kDeslocamento, coluna, texto, comp17); }
    // The quantity starts on the unit's second column: placed by its digits, its padding does
    // not wipe out the rest of the unit.
    void PorDigitos(int linha, int coluna, const QString& texto) {
        // Skips leading blanks but keeps at least the last character. A text with four blanks in
        // front, asked for at column 53, is placed at column 57, so its digits stay where the
        // padded text would have had them. An empty text skips the loop.
        qsizetype brancos = 0;
        while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
        P(linha, coluna + static_cast<int>(brancos), texto.mid(brancos));
    }
    static QString SemAcentos(const QString& t) { return RemoveAcentosImpressao(t); }

    void Cliente() {
        P(10, 2, SemAcentos(Txt(c_, "NOME_CLIENTE")));
        P(10, 63, documento_);
        P(10, 85, leiaute::Data(c_, "DATA_EMISSAO"));
        P(12, 2, SemAcentos(Txt(c_, "ENDERECO_CLIENTE")));
        P(12, 48, SemAcentos(Txt(c_, "BAIRRO_CLIENTE")));
        P(12, 73, Txt(c_, "CEP_CLIENTE"));
        P(12, 85, leiaute::Data(c_, "DATA_SAIDA"));
        P(14, 2, SemAcentos(Txt(c_, "CIDADE_CLIENTE")));
        P(14, 45, Txt(c_, "FONE_CLIENTE"));
        P(14, 59, Txt(c_, "UF_CLIENTE"));
    }

    void Cabecalho() {
        P(2, 63, QStringLiteral("XX"));
        P(7, 1, SemAcentos(Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(25)));
        P(7, 33, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        Cliente();
        P(14, 63, avulsa::InscricaoDoCliente(c_));
        P(14, 85, TimeToStr(Now()));
    }

    // Unlike the first page's header, this one prints the note number and omits the state
    // registration and the time. The operation code and description are joined before the cut, so
    // the 25 characters cover both.
    void CabecalhoContinuacao() {
        P(2, 63, QStringLiteral("XX"));
        P(2, 86, FormatFloat(QStringLiteral("000000"), static_cast<double>(numero_)));
        P(7, 1, (Txt(c_, "CODIGO_NATUREZA_OPERACAO") + u'-' + Txt(c_, "DESCRICAO_NATUREZA_OPERACAO")).left(25));
        P(7, 33, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        Cliente();
    }

    void Parcelas() {
        struct Vaga {
            int linha, numero, vencimento, valor;
        };
        // Slots are filled down the left block and then down the right one. With the query sorted
        // by due date, the four earliest instalments are printed and later ones are not.
        static const Vaga vagas[] = {{17, 2, 17, 31}, {18, 2, 17, 31}, {17, 50, 65, 78}, {18, 50, 65, 78}};
        auto t = leiaute::Consulta(SqlParcelas());
        t->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        t->Open();
        for (const Vaga& v : vagas) {
            if (t->Eof()) break;
            P(v.linha, v.numero, Txt(t.get(), "NUMERO_TITULO"));
            P(v.linha, v.vencimento, leiaute::Data(t.get(), "DATA_VENCIMENTO"));
            P(v.linha, v.valor, CompletaEsquerda(FormatFloat(kMascaraMoeda, Num(t.get(), "VALOR")), 15));
            t->Next();
        }
    }

    // The page-break check. `pendente`: a description or observation line
    // already counted waits for the line this reaches; after a form change
    // it is the new form's first row.
    void Verifica(bool pendente) {
        // On the goods side, a note of at most 8 rows does not break. With 10 one-row products the
        // first page closes after the eighth; the next one opens with the brought-forward line and
        // so closes after seven. The services side ignores the note's size: five one-line services
        // on 34 to 38 move the counter to 39 and force a new page.
        if ((linhasNaPagina_ >= kLinhasPagina - trazido_ && linhasDaNota_ > kLinhasPagina) || linhaServico_ > 38) {
            transporte_ = true;
            // With a row pending, the caption takes the line that row would have used; otherwise
            // it goes on the line after the last printed row. total_ already includes the item
            // being printed, whose amount stands on its first row on this page.
            P(linhaItem_, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                  FormatFloat(QStringLiteral("##,###,##0.00"), total_.ToDouble()));
            Asteriscos();
            // The fillers and the foot belong to the page being left, so they must come before
            // Novapagina; the new header must come after it.
            P(63, 5, NumeroCurto(numero_));
            rd_.Novapagina();
            linhaServico_ = 35;
            CabecalhoContinuacao();
            linhaItem_ = kPrimeiraLinhaItens;
            // The pending row was counted on the old page but will be printed on this one, so it
            // is counted again here.
            linhasNaPagina_ = pendente ? 1 : 0;
        }
        // While the total is still zero the flag stays set and the line waits for a later call.
        // Once printed, it moves the items from 22 to 23 and the services from 35 to 36, and
        // trazido_ stays 1 for the rest of the note.
        if (transporte_ && total_ > Currency()) {
            P(linhaItem_, 1, QStringLiteral("DE TRANSPORTE ..... ") + FormatFloat(kMascaraMoeda, total_.ToDouble()));
            trazido_ = 1;
            transporte_ = false;
            ++linhaItem_;
            ++linhaServico_;
        }
    }

    void Asteriscos() {
        P(36, 82, QStringLiteral("*****"));
        P(38, 82, QStringLiteral("*****"));
        for (int l : {42, 44})
            for (int c : {8, 24, 50, 70, 82}) P(l, c, QStringLiteral("******"));
        P(47, 4, QStringLiteral("****************"));
        P(47, 58, QStringLiteral("***"));
        P(47, 60, QStringLiteral("********"));
        P(47, 75, QStringLiteral("***"));
        P(49, 4, QStringLiteral("****************"));
        P(49, 48, QStringLiteral("****************"));
        P(49, 71, QStringLiteral("***"));
        P(49, 75, QStringLiteral("*********"));
        P(51, 10, QStringLiteral("***"));
        P(51, 20, QStringLiteral("*****"));
        P(51, 72, QStringLiteral("*******"));
        P(51, 85, QStringLiteral("*******"));
    }

    void Produto(TDataSet* it) {
        ++linhasNaPagina_;
        // Kept apart from linhaItem_, which moves on as the description wraps; the codes and
        // amounts all belong on the item's first row.
        const int l = linhaItem_;
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            P(l, 1, CompletaEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 5));
        P(l, 48, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        P(l, 52, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        PorDigitos(l, 53, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        P(l, 65, CompletaEsquerda(FormatFloat(QStringLiteral("###,##0.0000"), Num(it, "VALOR_UNITARIO")), 8));
        P(l, 79, CompletaEsquerda(FormatFloat(kMascaraMoeda, Num(it, "VALOR_TOTAL")), 10));
        P(l, 94, FormatFloat(QStringLiteral("#0"), Num(it, "ICMS")));
        produtos_ += Currency(Num(it, "VALOR_TOTAL"));
        const QString descricao = JuntaLinhas(SemAcentos(Txt(it, "DESCRICAO")));
        P(l, 7, descricao.left(kLarguraDescricao));
        // A description of 80 characters takes three rows of 36, 36 and 8. The line and both
        // counters advance before Verifica runs, so the slice is printed on whatever line is
        // current after a possible page change.
        for (int p = 1; p < kPedacosDescricao && descricao.size() > p * kLarguraDescricao; ++p) {
            ++linhaItem_;
            ++linhasNaPagina_;
            // The first count in Compoe did not look at description lengths, so the extra row is
            // added to the note's size here.
            ++linhasDaNota_;
            Verifica(true);
            P(linhaItem_, 7, descricao.mid(p * kLarguraDescricao, kLarguraDescricao));
        }
    }

    // A text of up to 68 characters stays on one line; a longer one moves linhaServico_ down two
    // more. The counter is left on the last line used, and Item steps past it when there is no
    // observation.
    void Servico(TDataSet* it) {
        const QString texto = JuntaLinhas(Txt(it, "DESCRICAO"));
        if (texto.size() <= 68) {
            P(linhaServico_, 2, texto);
        } else {
            const QString t = SemAcentos(texto);
            P(linhaServico_, 2, t.left(68));
            ++linhaServico_;
            P(linhaServico_, 2, t.mid(67, 68));
            ++linhaServico_;
            P(linhaServico_, 2, t.mid(135, 200));
        }
        servicos_ += Currency(Num(it, "VALOR_TOTAL"));
    }

    void Item(TDataSet* it) {
        // Added before anything is printed, so that a page break inside this item carries a total
        // that includes it.
        total_ += Currency(Num(it, "VALOR_TOTAL"));
        const QString tipo = Txt(it, "TIPO");
        if (tipo == QLatin1String("P")) Produto(it);
        else if (tipo == QLatin1String("S")) Servico(it);
        if (it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
            if (tipo == QLatin1String("P")) ++linhaItem_;
            else ++linhaServico_;
            return;
        }
        const QString obs = SemAcentos(Txt(it, "OBSERVACAO"));
        // Each observation row is counted before the check and printed after it, so a full page
        // sends the row to the next one.
        ++linhasNaPagina_;
        Verifica(true);
        PF(linhaItem_, 7, obs.left(kObservacaoCurta));
        ++linhaItem_;
        if (obs.size() > kObservacaoCurta) {
            ++linhasNaPagina_;
            Verifica(true);
            PF(linhaItem_, 7, obs.mid(kObservacaoCurta, 100));
            ++linhaItem_;
        }
    }

    void Corpo() {
        const QString texto = SemAcentos(JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO")));
        for (int p = 0; p < 4 && (p == 0 || texto.size() > p * 90); ++p) P(30 + p, 7, texto.mid(p * 90, 90));
    }

    // servicos_ and produtos_ are the sums gathered by Item over all pages, so this has to run
    // after the last item. The other amounts come from the header row, except the fixed zeros.
    void Totais() {
        auto m = [](double v) { return FormatFloat(kMascaraMoeda, v); };
        P(37, 82, m(Num(c_, "VALOR_ISS")));
        P(39, 82, m(servicos_.ToDouble()));
        P(42, 8, m(Num(c_, "BASE_ICMS")));
        P(42, 24, m(Num(c_, "IMPOSTO_ICMS")));
        P(42, 50, QStringLiteral("0,00"));
        P(42, 70, QStringLiteral("0,00"));
        P(42, 82, m(produtos_.ToDouble()));
        P(44, 8, m(Num(c_, "FRETE")));
        P(44, 24, QStringLiteral("0,00"));
        P(44, 50, m(Num(c_, "DESPESAS_ACESSORIAS")));
        P(44, 70, m(Num(c_, "VALOR_TOTAL_IPI")));
        P(44, 82, m(Num(c_, "TOTAL_PRODUTOS")));
    }

    void Transporte() {
        P(47, 4, SemAcentos(Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA")));
        P(47, 58, Txt(c_, "TIPO_FRETE"));
        P(47, 60, Txt(c_, "PLACA_VEICULO"));
        P(47, 75, Txt(c_, "CGC_TRANSPORTADORA"));
        P(49, 4, SemAcentos(Txt(c_, "ENDERECO_TRANSPORTADORA")));
        P(49, 48, SemAcentos(Txt(c_, "CIDADE_TRANSPORTADORA")));
        P(49, 71, Txt(c_, "UF_TRANSPORTADORA"));
        P(49, 75, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
        P(51, 10, Txt(c_, "QUANTIDADE_VOLUMES"));
        P(51, 20, Txt(c_, "ESPECIE_VOLUMES"));
        P(51, 72, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_BRUTO")));
        P(51, 85, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_LIQUIDO")));
    }

    void ImpostosRetidos() {
        auto q = leiaute::Consulta(SqlImpostosRetidos());
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        if (q->Eof()) return;
        P(54, 2, QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
        int linha = 55;
        for (; !q->Eof(); q->Next(), ++linha) {
            P(linha, 2, Txt(q.get(), "DESCRICAO"));
            P(linha, 14, FormatFloat(QStringLiteral("##0.00%"), Num(q.get(), "ALIQUOTA")));
            P(linha, 22, CompletaEsquerda(FormatFloat(kMascaraMoeda, Num(q.get(), "IMPOSTO_DEBITADO")), 10));
        }
    }

    TRDprint& rd_;
    // Borrowed from the caller and read throughout, so it must stay on this note's row until
    // Compoe returns.
    TDataSet* c_;
    const long long numero_;
    QString documento_;
    // Rows needed by the whole note, not by the page; it is compared with kLinhasPagina and may
    // grow during printing.
    int linhasDaNota_ = 0;
    int linhaItem_ = kPrimeiraLinhaItens;
    // Services start on 34 on the first page and on 35 on continued ones, before any
    // brought-forward line.
    int linhaServico_ = 34;
    int linhasNaPagina_ = 0;
    int trazido_ = 0;                    // 1 once a form of the note opened with the brought-forward line
    bool transporte_ = false;            // a carried-forward line waits for its brought-forward line
    // total_ sums all items and feeds the carried-forward lines; the other two split it into
    // products and services for Totais.
    Currency total_, produtos_, servicos_;
};

} // namespace

void Impressao_Nota_Avulsa_Vandrisk(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    avulsa::TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.nomeSemCodigo = true;
    sql.propriedadeAgricola = true;
    sql.entidadeOpcional = true;
    sql.valorIss = true;
    // The temporary object lives until Compoe returns, so counters and sums start from zero for
    // each note.
    avulsa::ImprimeNumerandoAntes(rd, sql, {},
                                  [&](TDataSet* c, long long numero) { TNotaVandrisk(rd, c, numero).Compoe(); });
}

} // namespace kaldo
