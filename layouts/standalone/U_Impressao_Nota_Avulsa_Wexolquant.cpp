/*
 * Composes stand-alone invoices on a form with one area for products and one for services, each
 * fed by its own query, and goes on to further pages while rows are left. The entry point sets up
 * the print job, opens the header query and gives ImprimeNotas a callback that builds one
 * TNotaWexolquant per note. The constructor opens both item queries and counts their rows; Compoe
 * then prints the blocks in order. Itens alternates Produto and PassoPagina, which share the two
 * cursors, the line counters and the running totals, and PassoPagina calls Quebra when a new page
 * is due.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Wexolquant.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Areas.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;
using leiaute::Num;
using leiaute::Txt;

namespace {

// Characters of a description on one printed line, in both areas; a longer text is cut into pieces
// of this size.
constexpr int kLargura = 45;
constexpr int kLinhasProdutos = 12;      // product lines of a page before the services pass
constexpr int kLinhasServicos = 12;      // a services pass goes on while it has placed no more
// Itens holds the last counted product back while more than this many services remain: 12 let it
// print, 13 make it wait.
constexpr int kEsperaServicos = 12;
// First line of each area; Quebra sets the line counters back to these after a page break.
constexpr int kLinhaProduto = 26, kLinhaServico = 42;

const QString kMoeda = QStringLiteral("###,###,##0.00");

// The discounts of the note, once each, when it has an item of the kind.
QString SqlDescontos(const char* tipo) {
    // The second half of a UNION ALL, so its columns must match the first half by position: the
    // percentage stands under VALOR_UNITARIO and the amount under VALOR_TOTAL. The products query
    // has two columns more than the services query, which is why 'P' adds two NULLs. The closing
    // ORDER BY sorts the whole union, not just these rows.
    return QStringLiteral(
               "SELECT DISTINCT NULL, 'D', NULL,\n"
               "       CASE D.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'\n"
               "                   WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **' END,\n"
               "       0, D.PERCENTUAL, 0, D.VALOR, 0, 0, 0, 0, 0%1\n"
               "  FROM KALDO_MAT.NOTA_SAIDA_DESCONTO D\n"
               " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
               "   AND EXISTS (SELECT 1 FROM KALDO_MAT.ITEM_NOTA_SERVICO X\n"
               "                WHERE X.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA AND X.TIPO = '%2')\n"
               " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")
        .arg(QString::fromLatin1(tipo[0] == 'P' ? ", NULL, NULL" : ""), QString::fromLatin1(tipo));
}

// Keys as text, so 10 comes before 9; Oracle's '' is NULL and sorts last.
QString SqlProdutos() {
    // A row with unit '0' gets quantity and unit price 0 and keeps its total. TIPO here is 'I' for
    // an item or 'D' for a discount, and hides the table's own TIPO, which is used in the filter
    // alone.
    return QStringLiteral(
               "SELECT CAST(NS.SEQUENCIAL_ITEM_NOTA_SERVICO AS VARCHAR) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,\n"
               "       NS.CODIGO_PRODUTO, LTRIM(NS.DESCRICAO) DESCRICAO,\n"
               "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE,\n"
               "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
               "       NS.PESO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS,\n"
               "       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA\n"
               "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
               " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
               "   AND NS.TIPO = 'P'\n"
               "UNION ALL\n") +
           SqlDescontos("P");
}

// Thirteen columns, two fewer than the products query. Unlike there, a row with unit '0' loses its
// quantity but keeps its unit price.
QString SqlServicos() {
    return QStringLiteral(
               "SELECT CAST(NS.SEQUENCIAL_ITEM_NOTA_SERVICO AS VARCHAR) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,\n"
               "       NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
               "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE,\n"
               "       NS.VALOR_UNITARIO, NS.PESO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS\n"
               "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
               " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
               "   AND NS.TIPO = 'S'\n"
               "UNION ALL\n") +
           SqlDescontos("S");
}

// Blanks after the text up to `tamanho`; nothing cut.
QString Completa(const QString& texto, int tamanho) {
    // A text longer than `tamanho` would give a negative count, which max turns into 0: a
    // 45-character piece padded to 38 goes through whole.
    return texto + QString(std::max<qsizetype>(0, tamanho - texto.size()), QLatin1Char(' '));
}
// Formats first and pads afterwards, so a number wider than `tamanho` is not cut and takes more
// room than its column.
QString Direita(const QString& mascara, double v, int tamanho) { return CompletaEsquerda(FormatFloat(mascara, v), tamanho); }

// Serves one note: it reads the header row that is current when it is built, and Compoe runs both
// cursors to their end, so a second note needs a new object.
class TNotaWexolquant {
public:
    // Needs the header query to stand on the note to be printed. Both item queries are walked once
    // in full here, because Itens must know how much is left before it prints the first row.
    TNotaWexolquant(TRDprint& rd, TQuery* c) : rd_(rd), c_(c) {
        const double seq = Num(c_, "SEQUENCIAL_NOTA_SAIDA");
        numero_ = Num(c_, "NOTA_SAIDA");
        // The frame's rule, without a case of its own for a foreign customer.
        const QString tipo = Txt(c_, "TIPO_PESSOA");
        documento_ = leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"), tipo == QLatin1String("E") ? QStringLiteral("F") : tipo);
        produtos_ = leiaute::Consulta(SqlProdutos());
        produtos_->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(seq);
        produtos_->Open();
        servicos_ = leiaute::Consulta(SqlServicos());
        servicos_->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(seq);
        servicos_->Open();
        // Number of pieces for a text that does not fit on one line, rounded up; one that fits
        // gives 0, not 1. So 45 characters give 0, 46 give 2 and 100 give (100 + 44) / 45 = 3.
        auto pedacos = [](const QString& d) {
            return d.size() > kLargura ? (static_cast<int>(d.size()) + kLargura - 1) / kLargura : 0;
        };
        // The count is a weight rather than a number of rows: a product with 100 characters adds 1
        // + 3 = 4, while Produto takes off 1 per row. It therefore stays at 1 or more while a
        // product row is left, which the test in Itens relies on.
        for (produtos_->First(); !produtos_->Eof(); produtos_->Next())
            produtosRestantes_ += 1 + std::min(4, pedacos(Txt(produtos_.get(), "DESCRICAO")));
        for (servicos_->First(); !servicos_->Eof(); servicos_->Next()) {
            ++servicosRestantes_;
            // The pieces of long service texts go into the products' count as well, so they too
            // put off the moment when Itens sees one product left.
            produtosRestantes_ += pedacos(Txt(servicos_.get(), "DESCRICAO"));
        }
        // The discount half of the services query asks for an item of type 'S', so a row here
        // means that the note really has a service.
        temServicos_ = !servicos_->IsEmpty();
        // Chooses the area that takes the body observation: the products' if there are rows, else
        // the services'. A note with neither leaves it null and prints no body observation.
        primeiro_ = !produtos_->IsEmpty() ? u'P' : temServicos_ ? u'S' : QChar();
        // The counting loops left both cursors at the end; without this step Itens would find
        // nothing to print.
        produtos_->First();
        servicos_->First();
    }

    // Itens has to come before the closing blocks: it ends on the note's last page, where totals,
    // transport and observations belong, while Quebra masks those fields on the pages before. A
    // note with products gets its body observation here, below the last product line; one with
    // services alone has had it from PassoPagina.
    void Compoe() {
        Cabecalho(false);
        Parcelas();
        Itens();
        if (primeiro_ == u'P') Corpo(linhaProduto_);
        Totais();
        Transporte();
        Observacoes();
        rd_.Imp(84, 87, FormatFloat(QStringLiteral("000000"), numero_));
    }

private:
    // Runs once per page, so the registration query below is repeated for each continued page.
    // There the nature of operation is cut at 25 characters instead of 30.
    void Cabecalho(bool continuacao) {
        const QString natureza = Txt(c_, "CODIGO_NATUREZA_OPERACAO") + u'-' + Txt(c_, "DESCRICAO_NATUREZA_OPERACAO");
        rd_.Imp(4, 63, QStringLiteral("XX"));
        rd_.Imp(3, 86, FormatFloat(QStringLiteral("000000"), numero_));
        rd_.Imp(11, 1, natureza.left(continuacao ? 25 : 30));
        rd_.Imp(11, 33, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(14, 2, Txt(c_, "NOME_CLIENTE"));
        rd_.Imp(14, 63, documento_);
        rd_.Imp(14, 86, leiaute::Data(c_, "DATA_EMISSAO"));
        rd_.Imp(16, 2, Txt(c_, "ENDERECO_CLIENTE"));
        rd_.Imp(16, 49, Txt(c_, "BAIRRO_CLIENTE"));
        rd_.Imp(16, 73, Txt(c_, "CEP_CLIENTE"));
        rd_.Imp(16, 86, leiaute::Data(c_, "DATA_SAIDA"));
        rd_.Imp(18, 2, Txt(c_, "CIDADE_CLIENTE"));
        rd_.Imp(18, 45, Txt(c_, "FONE_CLIENTE"));
        rd_.Imp(18, 59, Txt(c_, "UF_CLIENTE"));
        // The registration is formatted by the database function from the number, the person type
        // and the state, so the raw header column is not what gets printed.
        auto ie = leiaute::Consulta(QStringLiteral(
            "Select kaldo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE"));
        ie->ParamByName(QStringLiteral("inscricao")).SetAsString(Txt(c_, "INSCRICAO_ESTADUAL_CLIENTE"));
        ie->ParamByName(QStringLiteral("tipo_pessoa")).SetAsString(Txt(c_, "TIPO_PESSOA"));
        ie->ParamByName(QStringLiteral("uf")).SetAsString(Txt(c_, "UF_CLIENTE"));
        ie->Open();
        rd_.Imp(18, 63, Txt(ie.get(), "INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void Parcelas() {
        auto q = leiaute::Consulta(QStringLiteral(
            "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
            "  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R, KALDO_FIN.TITULO_RECEBER T\n"
            " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
            "   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
            " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        // Without a receivable title the whole block stays empty, the payment condition included.
        if (q->IsEmpty()) return;
        rd_.Imp(21, 1, QStringLiteral("Condicao.:") + Txt(c_, "DESCRICAO_PAGAMENTO"));
        static constexpr int kSlots[6][3] = {{21, 28, 36}, {22, 28, 36}, {21, 51, 59},
                                             {22, 51, 59}, {21, 74, 82}, {22, 74, 82}};
        for (int k = 0; k < 6 && !q->Eof(); ++k, q->Next()) {
            rd_.Imp(kSlots[k][0], kSlots[k][1], leiaute::Data(q.get(), "DATA_VENCIMENTO"));
            // The value's padding only moves it: its blanks would wipe out the due date's last characters.
            leiaute::ImpSemBrancos(rd_, kSlots[k][0], kSlots[k][2], AlinhaDireita(FormatFloat(kMoeda, Num(q.get(), "VALOR")), 13));
        }
    }

    // Each turn prints at most one product row and then lets PassoPagina place services or change
    // the page. The loop ends when both cursors are at their end, so each turn has to move
    // something or set `forca` for the next one.
    void Itens() {
        bool forca = false;
        while (!produtos_->Eof() || !servicos_->Eof()) {
            // Products go first while their count is above 1. The last one waits if more than 12
            // services remain, so that it can share a page with the end of them. Example: count 1
            // with 15 services and 3 product lines on the page prints nothing in this turn,
            // PassoPagina returns false, and `forca` prints the product in the next.
            const bool vez = !produtos_->Eof() &&
                             (produtosRestantes_ > 1 || (produtosRestantes_ == 1 && servicosRestantes_ <= kEsperaServicos));
            const bool produto = vez || (forca && !produtos_->Eof());
            forca = false;
            if (produto) Produto();
            // The last product held behind more service turns than it waits
            // for on a page whose product area is not full: nothing moves, so
            // the next turn prints the held row.
            if (!PassoPagina() && !produto) forca = true;
        }
    }

    // Prints the current product or discount row and moves the cursor on. A long description may
    // change the page halfway through, by way of PassoPagina.
    void Produto() {
        TQuery* p = produtos_.get();
        // Added before anything is placed, so that a page break inside this row's description
        // already carries its value.
        totalProdutos_ += Currency(Num(p, "VALOR_TOTAL"));
        const QString tipo = Txt(p, "TIPO");
        if (tipo == QLatin1String("I")) {
            const int l = linhaProduto_;
            // A product row without a code leaves the column empty instead of showing a zero.
            if (!p->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
                rd_.Imp(l, 1, Direita(QStringLiteral("######"), Num(p, "CODIGO_PRODUTO"), 6));
            rd_.Imp(l, 57, Txt(p, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd_.Imp(l, 62, Txt(p, "CODIGO_UNIDADE_MEDIDA").left(3));
            rd_.Imp(l, 65, Direita(QStringLiteral("00#.###"), Num(p, "QUANTIDADE"), 7));
            rd_.Imp(l, 74, Direita(QStringLiteral("###,##0.0000"), Num(p, "VALOR_UNITARIO"), 10));
            rd_.Imp(l, 84, Direita(kMoeda, Num(p, "VALOR_TOTAL"), 10));
            rd_.Imp(l, 95, Direita(QStringLiteral("#0"), Num(p, "ICMS"), 2));
            ++produtosNaPagina_;
            const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(p, "DESCRICAO")));
            // Reads linhaProduto_ afresh for each piece, since PassoPagina may have gone to a new
            // page in between; `l` would still hold the old line.
            auto pedaco = [&](int k) { rd_.Imp(linhaProduto_, 8, Completa(RemoveAcentos(descricao.mid(k * kLargura, kLargura)), 38)); };
            pedaco(0);
            // Up to four more pieces, 225 characters in all; the rest is dropped. The line is
            // counted before PassoPagina looks at it, so a second piece that would be the page's
            // twelfth product line already goes to the next page.
            for (int k = 1; k < 5 && descricao.size() > k * kLargura; ++k) {
                ++linhaProduto_;
                ++produtosNaPagina_;
                PassoPagina();
                pedaco(k);
            }
        } else if (tipo == QLatin1String("D") && !temServicos_) {
            rd_.Imp(linhaProduto_, 8, RemoveAcentos(JuntaLinhas(Txt(p, "DESCRICAO"))));
            rd_.Imp(linhaProduto_, 74, Direita(QStringLiteral("##0.00%"), Num(p, "VALOR_UNITARIO"), 10));
            rd_.Imp(linhaProduto_, 84, Direita(kMoeda, Num(p, "VALOR_TOTAL"), 10));
        }
        // The cursor moves on after the pieces are printed, so a PassoPagina call from inside the
        // row still sees an open row and knows that there is more to carry.
        p->Next();
        ++linhaProduto_;
        --produtosRestantes_;
    }

    // The services pass, then the page break when the note goes on; true
    // when it placed anything.
    bool PassoPagina() {
        bool colocou = false;
        // Services wait until the products have ended or filled their 12 lines; a page with room
        // for more products gets none yet.
        if (produtos_->Eof() || produtosNaPagina_ >= kLinhasProdutos) {
            TQuery* s = servicos_.get();
            int linhas = 0;
            // The limit is tested before a turn that can place two lines, so a pass that stands at
            // 12 may end at 13 or 14. While products are left, the last counted service is held
            // back for a later page.
            while (!s->Eof() && linhas <= kLinhasServicos && !(!produtos_->Eof() && servicosRestantes_ == 1)) {
                ++linhas;
                colocou = true;
                if (Txt(s, "TIPO") == QLatin1String("I")) {
                    // An empty pendente_ means that a new service begins. Otherwise this turn goes
                    // on with the text of the same service, and its amounts must be neither
                    // printed nor added again.
                    if (pendente_.isEmpty()) {
                        totalServicos_ += Currency(Num(s, "VALOR_TOTAL"));
                        rd_.Imp(linhaServico_, 50, Direita(QStringLiteral("00#.###"), Num(s, "QUANTIDADE"), 7));
                        rd_.Imp(linhaServico_, 65, Direita(QStringLiteral("###,##0.0000"), Num(s, "VALOR_UNITARIO"), 10));
                        leiaute::ImpSemBrancos(rd_, linhaServico_, 74, Direita(kMoeda, Num(s, "VALOR_TOTAL"), 10));
                        pendente_ = JuntaLinhas(RemoveAcentosImpressao(Txt(s, "DESCRICAO")));
                    }
                    auto pedaco = [&] {
                        rd_.Imp(linhaServico_, 5, Completa(RemoveAcentos(pendente_.left(kLargura)), 38));
                        pendente_.remove(0, kLargura);
                    };
                    pedaco();
                    // One turn takes two pieces if more than one character is left: 47 characters
                    // are done in one turn, while 46 leave a single character for the next.
                    if (pendente_.size() > 1) {
                        ++linhaServico_;
                        ++linhas;
                        pedaco();
                    }
                    // The cursor stays on the service until its text is used up, so that the text
                    // can go on after a page break.
                    if (pendente_.isEmpty()) s->Next();
                } else {
                    // One line further down than the counter, which leaves a blank line between
                    // the last service and the first discount. With the counter at 45 the
                    // discounts go to 46, 47 and so on.
                    const int l = linhaServico_ + 1;
                    rd_.Imp(l, 8, Completa(RemoveAcentos(JuntaLinhas(Txt(s, "DESCRICAO")).left(36)), 38));
                    rd_.Imp(l, 65, Direita(QStringLiteral("##0.00%"), Num(s, "VALOR_UNITARIO"), 10));
                    leiaute::ImpSemBrancos(rd_, l, 74, Direita(kMoeda, Num(s, "VALOR_TOTAL"), 10));
                    s->Next();
                }
                ++linhaServico_;
                --servicosRestantes_;
            }
            // A note of services alone gets the body observation after each services pass, so it
            // is repeated on each of its pages.
            if (primeiro_ == u'S') Corpo(linhaServico_);
            transporte_ = !produtos_->Eof() || !s->Eof() || !pendente_.isEmpty();
        }
        // No new page is due. The result tells Itens whether the services moved on; a false after
        // a turn without a product makes it print the held one.
        if (!transporte_) return colocou;
        Quebra();
        transporte_ = false;
        if (totalProdutos_ > Currency()) {
            rd_.Imp(linhaProduto_, 2, kDeTransporte + FormatFloat(kMoeda, totalProdutos_.ToDouble()));
            produtosNaPagina_ = 1;
            ++linhaProduto_;
        }
        if (totalServicos_ > Currency()) {
            rd_.Imp(linhaServico_, 2, kDeTransporte + FormatFloat(kMoeda, totalServicos_.ToDouble()));
            ++linhaServico_;
        }
        return true;
    }

    // Closes the current page and opens the next. Carried totals, masks and the number must all be
    // placed before Novapagina, as they belong to the page being left; the line counters go back
    // to the top only after they have been used for the carried totals.
    void Quebra() {
        const QString mascara = QStringLiteral("##,###,##0.00");
        if (totalProdutos_ > Currency())
            rd_.Imp(linhaProduto_, 28, kATransportar + FormatFloat(mascara, totalProdutos_.ToDouble()));
        if (totalServicos_ > Currency())
            rd_.Imp(linhaServico_, 28, kATransportar + FormatFloat(mascara, totalServicos_.ToDouble()));
        std::vector<TMascaraAvulsa> m;
        // The masks stand where Totais and Transporte print on the last page; the two service
        // fields start two columns further right and are left out when the note has no services.
        if (temServicos_) m.insert(m.end(), {{53, 86, 6}, {48, 86, 6}});
        for (int l : {58, 60})
            for (int col : {8, 24, 50, 70, 82}) m.push_back({l, col, 6});
        m.insert(m.end(), {{63, 4, 16}, {63, 56, 1}, {63, 60, 8}, {63, 75, 8},
                           {65, 4, 16}, {65, 48, 16}, {65, 70, 2}, {65, 75, 9},
                           {67, 10, 3}, {67, 20, 5}, {67, 72, 7}, {67, 85, 7}});
        ImprimeMascaras(rd_, m);
        // A longer number keeps its last six digits, so 1234567 prints as 234567; a shorter one
        // goes without leading zeros here.
        const QString numero = FloatToStr(numero_);
        rd_.Imp(84, 87, numero.size() > 6 ? numero.right(6) : numero);
        rd_.Novapagina();
        Cabecalho(true);
        linhaProduto_ = kLinhaProduto;
        linhaServico_ = kLinhaServico;
    }

    // The body observation from the line after `linha` (four after, for a long one).
    void Corpo(int& linha) {
        const QString texto = JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO"));
        // `linha` is the caller's own counter, so it is moved for the code that runs afterwards,
        // too.
        linha += texto.size() > 90 ? 4 : 1;
        if (texto.size() <= 90) {
            rd_.Imp(linha, 7, texto);
            return;
        }
        // Pieces of 90, four at most: 200 characters give 90, 90 and 20, and whatever follows the
        // 360th is dropped.
        for (int k = 0; k < 4 && texto.size() > k * 90; ++k) rd_.Imp(linha + k, 7, texto.mid(k * 90, 90));
    }

    // Runs a query that gives one sum for this note; its text must contain the parameter
    // :SEQUENCIAL_NOTA_SAIDA. SUM over no rows gives one row with NULL, which becomes 0.
    double Soma(const QString& sql) {
        auto q = leiaute::Consulta(sql);
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        return q->Fields()[0]->IsNull() ? 0 : q->Fields()[0]->AsFloat();
    }

    // Products and services are summed again in the database, from the item table alone; the
    // running totals would not do, as they also take in the discount rows. The two service fields
    // stay empty on a note without services.
    void Totais() {
        if (temServicos_) {
            rd_.Imp(48, 84, AlinhaDireita(FormatFloat(kMoeda, Soma(QStringLiteral(
                                                                  "SELECT SUM(COALESCE(IMPOSTO_DEBITADO, 0)) Valor_ISS\n"
                                                                  "  FROM KALDO_FIS.TRIBUTACAO_SAIDA\n"
                                                                  " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                                                  "   AND CODIGO_TIPO_IMPOSTO = 11"))),
                                          10));
            rd_.Imp(53, 84, AlinhaDireita(FormatFloat(kMoeda, Soma(QStringLiteral(
                                                                  "SELECT SUM(valor_total) valor_total_servico\n"
                                                                  "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
                                                                  " WHERE sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA\n"
                                                                  "   AND tipo = 'S'"))),
                                          10));
        }
        rd_.Imp(58, 8, FormatFloat(kMoeda, Num(c_, "BASE_ICMS")));
        rd_.Imp(58, 24, FormatFloat(kMoeda, Num(c_, "IMPOSTO_ICMS")));
        rd_.Imp(58, 50, QStringLiteral("0,00"));
        rd_.Imp(58, 70, QStringLiteral("0,00"));
        rd_.Imp(58, 82, FormatFloat(kMoeda, Soma(QStringLiteral("SELECT SUM(valor_total) valor_total_produto\n"
                                                                "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
                                                                " WHERE sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA\n"
                                                                "   AND tipo = 'P'"))));
        rd_.Imp(60, 8, FormatFloat(kMoeda, Num(c_, "FRETE")));
        rd_.Imp(60, 24, QStringLiteral("0,00"));
        rd_.Imp(60, 50, FormatFloat(kMoeda, Num(c_, "DESPESAS_ACESSORIAS")));
        rd_.Imp(60, 70, FormatFloat(kMoeda, Num(c_, "VALOR_TOTAL_IPI")));
        rd_.Imp(60, 82, FormatFloat(kMoeda, Num(c_, "VALOR_TOTAL")));
    }

    void Transporte() {
        ImprimeCampos(rd_, c_, {{63, 4, "RAZAO_SOCIAL_TRANSPORTADORA"},
                                {63, 56, "TIPO_FRETE"},
                                {63, 60, "PLACA_VEICULO"},
                                {63, 75, "CGC_TRANSPORTADORA"},
                                {65, 4, "ENDERECO_TRANSPORTADORA"},
                                {65, 48, "CIDADE_TRANSPORTADORA"},
                                {65, 70, "UF_TRANSPORTADORA"},
                                {65, 75, "INSCRICAO_ESTADUAL_TRANSP"},
                                {67, 10, "QUANTIDADE_VOLUMES"},
                                {67, 20, "ESPECIE_VOLUMES"}});
        rd_.Imp(67, 72, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_BRUTO")));
        rd_.Imp(67, 85, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_LIQUIDO")));
    }

    void Observacoes() {
        const double seq = Num(c_, "SEQUENCIAL_NOTA_SAIDA");
        auto grupos = leiaute::Consulta(QStringLiteral(
            "SELECT DISTINCT IG.OBSERVACAO\n"
            "  FROM KALDO_VEN.ITEM_GRUPO_ICMS IG, KALDO_VEN.PRODUTO P, KALDO_MAT.ITEM_NOTA_SERVICO I, KALDO_MAT.NOTA_SAIDA N\n"
            " WHERE N.SEQUENCIAL_NOTA_SAIDA = :p_sequencial_nota_saida\n"
            "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
            "   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
            "   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
            "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            " ORDER BY IG.OBSERVACAO"));
        grupos->ParamByName(QStringLiteral("p_sequencial_nota_saida")).SetAsFloat(seq);
        grupos->Open();
        QStringList partes;
        for (; !grupos->Eof(); grupos->Next()) partes << JuntaLinhas(Txt(grupos.get(), "observacao"));
        grupos->Close();
        QString texto = partes.join(u'/');
        // The note's own additional observations step in when the ICMS groups gave no text at all;
        // the two are not combined.
        if (texto.isEmpty() && !c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull())
            texto = JuntaLinhas(Txt(c_, "OBSERVACOES_ADICIONAIS"));
        int linha = 70;
        if (!texto.isEmpty()) {
            // Up to 48 characters fit on one line in the normal type. A longer text changes to the
            // condensed type and pieces of 45, with at most four lines.
            if (texto.size() <= 48) {
                rd_.Imp(linha++, 7, texto);
            } else {
                // The 91st and the 137th characters fall between the pieces.
                rd_.ImpF(linha++, 7, texto.mid(0, 45), comp12);
                if (texto.size() > 45) rd_.ImpF(linha++, 7, texto.mid(45, 45), comp12);
                if (texto.size() > 91) rd_.ImpF(linha++, 7, texto.mid(91, 45), comp12);
                if (texto.size() > 137) rd_.ImpF(linha++, 7, texto.mid(137, 42), comp12);
            }
        }
        // Their errors are ignored: the note goes on.
        try {
            auto natureza = leiaute::Consulta(QStringLiteral(
                "SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao\n"
                "  FROM KALDO_MAT.OBSERVACAO_IMPOSTO o, KALDO_FIS.TRIBUTACAO_SAIDA trib\n"
                " WHERE o.sequencial_natureza_operacao = trib.codigo_natureza_operacao\n"
                "   AND o.codigo_tipo_imposto = trib.codigo_tipo_imposto\n"
                "   AND trib.sequencial_nota_saida = :sequencial_nota_saida\n"
                " ORDER BY 1, 2"));
            natureza->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(seq);
            natureza->Open();
            // Start and length of the five pieces of an observation, together its first 209
            // characters; empty pieces take no line.
            static constexpr int kCortes[5][2] = {{0, 46}, {46, 46}, {92, 46}, {138, 46}, {184, 25}};
            for (; !natureza->Eof(); natureza->Next()) {
                const QString obs = JuntaLinhas(Txt(natureza.get(), "observacao"));
                for (const auto& [inicio, tamanho] : kCortes) {
                    const QString pedaco = obs.mid(inicio, tamanho);
                    if (!pedaco.isEmpty()) rd_.Imp(linha++, 7, pedaco);
                }
            }
        } catch (const Exception&) {
        }
    }

    TRDprint& rd_;
    TQuery* c_;
    std::unique_ptr<TQuery> produtos_, servicos_;
    double numero_ = 0;
    QString documento_;
    QChar primeiro_;
    bool temServicos_ = false;
    // What is still to be printed, as counted in the constructor; Itens and PassoPagina decide by
    // these which area goes next.
    int produtosRestantes_ = 0, servicosRestantes_ = 0;
    int linhaProduto_ = kLinhaProduto, linhaServico_ = kLinhaServico;
    // Product lines used on the current page, with continued descriptions and the carried-total
    // line, but without discount rows.
    int produtosNaPagina_ = 0;
    // The part of the current service's description not yet printed; it outlives a page break.
    QString pendente_;
    bool transporte_ = false;
    Currency totalProdutos_, totalServicos_;
};

} // namespace

// A missing printer is an error, while a refusal at ConfirmaImpressao ends the run quietly before
// the job is opened or a query is run.
void Impressao_Nota_Avulsa_Wexolquant(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    rd.SetTamanhoQteLPP(Oito);
    rd.SetTamanhoQteLinhas(88);
    rd.SetTamanhoQteColunas(166);
    rd.SetFonteTamanhoPadrao(S12cpp);
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    TOpcoesConsultas sql;
    // The options must fit what the class reads: `pagamento` brings DESCRICAO_PAGAMENTO for
    // Parcelas, while company, exit time and ICMS substitution can go because the form prints none
    // of them. `semSequencia` also chooses the after-print call, which is why the same options go
    // to ImprimeNotas.
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.nomeSemCodigo = true;
    sql.pagamento = true;
    sql.semSequencia = true;
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    ImprimeNotas(rd, cabecalho.get(), sql, [&] {
        // Built inside the callback, when ImprimeNotas has already moved the header query to the
        // note in turn.
        TNotaWexolquant nota(rd, cabecalho.get());
        nota.Compoe();
    });
    rd.SetTag(0);
}

} // namespace kaldo
