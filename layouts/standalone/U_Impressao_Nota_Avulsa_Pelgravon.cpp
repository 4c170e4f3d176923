/*
 * Prints the selected stand-alone invoices on the Pelgravon form with its own queries and page
 * breaks, in a single print job. The exported function walks the header query and gives each note
 * a fresh TNotaPelgravon. Compoe counts the note's rows, prints header, instalments, items and
 * footer in that order, and then marks the note in the database. Item and VerificaQuebraPagina
 * share the line, row and carried-sum counters, so a change to how rows are counted affects where
 * forms break. An exception drops the current note, closes the job and goes on to the caller.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pelgravon.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"

#include <utility>

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace {

constexpr int kLinhasPorPagina = 14;

// The notes are those whose keys stand in CLAUSULA_IN under key 0, so that list must be filled
// before printing. A customer with state EX gets null for tax number, state registration, postcode
// and state. Freight type C becomes 1 and anything else, null included, becomes 2. Customer and
// order category are inner joins, so a note without either is not returned; the carrier may be
// absent.
QString SqlCabecalhoPelgravon() {
    return QStringLiteral(
        "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA,\n"
        "       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.FRETE, NOTA_SAIDA.VALOR_IPI,\n"
        "       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,\n"
        "       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.PLACA_VEICULO,\n"
        "       CASE NOTA_SAIDA.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,\n"
        "       CLIENTE.TIPO_PESSOA, CONCAT(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) ENDERECO_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CGC END CGC_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CEP END CEP_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.UF END UF_CLIENTE,\n"
        "       CASE WHEN NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL\n"
        "            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       CONCAT(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       KALDO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
        "       KALDO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
        "       KALDO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS\n"
        "  FROM KALDO_MAT.NOTA_SAIDA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
        "  JOIN KALDO_VEN.CATEGORIA_PEDIDO\n"
        "    ON NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  LEFT JOIN KALDO_FIN.TIPO_CLIENTE ON CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
        " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
        " ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
}

// The note's items, then its ICMS remarks (their product code is null).
QString SqlCorpo() {
    // Both halves of the union must keep the same thirteen columns in the same order. The remarks
    // carry 0 as ID_ITEM_SAIDA_PRODUTO, which is how Item tells them from products, and the items
    // carry a null OBSERVACAO.
    return QStringLiteral(
               "SELECT B.* FROM (\n"
               "SELECT CAST(NULL AS VARCHAR) OBSERVACAO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,\n"
               "       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, NS.QUANTIDADE, NS.VALOR_UNITARIO,\n"
               "       NS.DESCRICAO NOME_PRODUTO, NS.ICMS ALIQUOTA_ICMS, NS.IPI ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI,\n"
               "       NS.VALOR_TOTAL VALOR_TOTAL_PRODUTO, CF.CODIGO_CLASSIFICACAO, NS.CODIGO_PRODUTO\n"
               "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
               "  LEFT JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_PRODUTO = NS.CODIGO_PRODUTO\n"
               "  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
               " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
               "UNION ALL\n"
               "SELECT O.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0, 0, 0, 0, NULL, NULL\n"
               "  FROM (") +
           SqlObservacoesIcms({}) +
           QStringLiteral(") O\n"
                          ") B ORDER BY B.CODIGO_PRODUTO, B.ID_ITEM_SAIDA_PRODUTO, B.OBSERVACAO");
}

// Ordered by the date itself, printed as its text.
QString SqlParcelasPelgravon() {
    // VENCIMENTO is text by the time it is selected, so sorting by it would put 05/02 before
    // 20/01; the order therefore repeats the CASE on the real dates. CONFIG_KALDO is joined
    // without a condition and has to hold exactly one row: with none no instalment comes back, and
    // with two each comes back twice.
    return QStringLiteral(
        "SELECT T.NUMERO_TITULO, T.VALOR VALOR_PARCELA,\n"
        "       TO_CHAR(CASE WHEN C.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL\n"
        "                    ELSE T.DATA_VENCIMENTO END, 'DD/MM/YYYY') VENCIMENTO\n"
        "  FROM KALDO_FIN.TITULO_RECEBER T, KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R, KALDO.CONFIG_KALDO C\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY CASE WHEN C.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL\n"
        "               ELSE T.DATA_VENCIMENTO END, T.SEQUENCIAL_TITULO_RECEBER");
}

// The number's text, its last six characters when longer.
QString Numero(double numero) {
    // Format 'f' with no decimals keeps large numbers out of exponent notation. 1234567 gives
    // 234567, while 123 stays 123 without leading zeros.
    const QString t = QString::number(numero, 'f', 0);
    return t.size() > 6 ? t.right(6) : t;
}

// True only for a setting that exists and equals zero. A null setting counts as not zero, and
// Compoe then writes the series as well.
bool ControlaFormularioZero() {
    const Variant v = BuscaConfiguracao(QStringLiteral("controla_formulario"));
    return !VarIsNull(v) && v.toDouble() == 0;
}

// State for printing one note. The printer and the query are borrowed, not owned, and the query
// must stay on the note's row while Compoe runs. The counters are not reset anywhere, so an object
// serves for one note only.
class TNotaPelgravon {
public:
    TNotaPelgravon(TRDprint& rd, TQuery* c) : rd_(rd), c_(c) {}
    void Compoe();

private:
    void Cabecalho(bool continuacao);
    void VerificaQuebraPagina();
    void Item(TDataSet* it);
    void Parcelas();
    void Rodape();

    TRDprint& rd_;
    TQuery* c_;
    double numero_ = 0;
    QString documento_;
    // The line the next body row goes to; once a row is finished it already points below it.
    int linha_ = 0;
    // Body rows used on the current form, blank lines before remarks included. It returns to zero
    // at a page break.
    int naPagina_ = 0;
    // Rows of the whole note: counted in advance by Compoe, then raised by Item for each further
    // line of a description.
    int linhasNota_ = 0;
    // Goods sum of the items printed so far. It is not cleared at a page break, so each carry line
    // shows the total since the start of the note.
    Currency transportado_;
    // Set when a form is left and cleared once the carried sum has been printed on the next.
    bool transportando_ = false;
    // Becomes 1 with the first carried-in line and stays so, which lowers the budget of later
    // forms from 14 to 13 rows because that line takes one of them.
    int transporteFeito_ = 0;
};

// Used for the first form and for continued ones. It relies on numero_ and documento_, which
// Compoe sets before the first call. The flag changes just the cut of the operation text, 25
// characters on the first form and 30 on the others.
void TNotaPelgravon::Cabecalho(bool continuacao) {
    rd_.Imp(2, 90, QStringLiteral("X"));
    rd_.Imp(3, 124, Numero(numero_));
    rd_.Imp(7, 2, Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(continuacao ? 30 : 25));
    rd_.Imp(7, 47, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
    rd_.Imp(10, 2, Txt(c_, "RAZAO_SOCIAL_CLIENTE"));
    rd_.Imp(10, 90, documento_);
    rd_.Imp(10, 125, leiaute::Data(c_, "DATA_EMISSAO"));
    rd_.Imp(12, 2, Txt(c_, "ENDERECO_CLIENTE"));
    rd_.Imp(12, 65, Txt(c_, "BAIRRO_CLIENTE"));
    rd_.Imp(12, 104, Txt(c_, "CEP_CLIENTE"));
    rd_.Imp(12, 125, leiaute::Data(c_, "DATA_SAIDA").left(10));
    rd_.Imp(14, 2, Txt(c_, "CIDADE_CLIENTE"));
    rd_.Imp(14, 84, Txt(c_, "UF_CLIENTE"));
    rd_.Imp(14, 90, Txt(c_, "INSCRICAO_ESTADUAL_CLIENTE"));
    // The workstation's clock, read again for every header.
    rd_.Imp(14, 126, FormatDateTime(QStringLiteral("hh:nn:ss"), Now()));
}

// Called after rows and before further lines of a text, so a break can fall inside an item. A note
// of up to 14 counted rows stays on one form. With 20 one-line items the check after the 14th
// finds linha_ on 35 and prints the sum to carry on 36; the new form starts with the carried sum
// on 20, and the 15th item goes on 21.
void TNotaPelgravon::VerificaQuebraPagina() {
    if (naPagina_ >= kLinhasPorPagina - transporteFeito_ && linhasNota_ > kLinhasPorPagina) {
        transportando_ = true;
        ++linha_;
        rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                FormatFloat(QStringLiteral("##,###,##0.00"), transportado_.ToDouble()));
        // The page always changes (see the Kelvor forms): a budget counted
        // before the continuation lines would stack carry lines on one form.
        const QString s6 = QStringLiteral("******"), s16(16, u'*');
        // Totals and carrier data belong on the last form alone, where Rodape prints them, so
        // their places are filled with asterisks on a form that is continued. This has to happen
        // before Novapagina, while the old form is still current.
        for (int l : {42, 44})
            for (int c : {14, 40, 63, 93, 123}) rd_.Imp(l, c, s6);
        const std::pair<std::pair<int, int>, QString> outros[] = {
            {{47, 6}, s16}, {{47, 82}, QString(3, u'*')}, {{47, 87}, QString(8, u'*')}, {{47, 102}, QString(3, u'*')},
            {{47, 114}, QString(8, u'*')}, {{49, 6}, s16}, {{49, 65}, s16}, {{49, 102}, QString(3, u'*')},
            {{49, 114}, QString(9, u'*')}, {{51, 6}, QString(3, u'*')}, {{51, 28}, QString(5, u'*')},
            {{51, 103}, QString(7, u'*')}, {{51, 127}, QString(7, u'*')}};
        for (const auto& [onde, texto] : outros) rd_.Imp(onde.first, onde.second, texto);
        rd_.Imp(63, 124, Numero(numero_));
        rd_.Novapagina();
        Cabecalho(true);
        // One line above the usual start, because the carried sum comes first and then moves
        // linha_ to 21.
        linha_ = 20;
        naPagina_ = 0;
    }
    // The sum is tested as well as the flag: while it is zero no line is printed or used up, and
    // the flag stays set.
    if (transportando_ && transportado_ > Currency()) {
        rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + Moeda(transportado_.ToDouble()));
        transporteFeito_ = 1;
        transportando_ = false;
        ++linha_;
    }
}

// Handles a row of SqlCorpo, either a product or an ICMS remark. Every line it uses, blank ones
// included, must be counted in naPagina_, or linha_ and the page budget drift apart.
void TNotaPelgravon::Item(TDataSet* it) {
    ++naPagina_;
    if (Num(it, "ID_ITEM_SAIDA_PRODUTO") != 0) {
        rd_.Imp(linha_, 1, AlinhaDireita(Txt(it, "CODIGO_PRODUTO"), 8));
        rd_.Imp(linha_, 62, Txt(it, "CODIGO_CLASSIFICACAO"));
        rd_.Imp(linha_, 67, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(linha_, 74, Txt(it, "CODIGO_UNIDADE_MEDIDA"));
        rd_.Imp(linha_, 84, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), Num(it, "QUANTIDADE")), 6));
        rd_.Imp(linha_, 95, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.00####"), Num(it, "VALOR_UNITARIO")), 12));
        rd_.Imp(linha_, 115, AlinhaDireita(Moeda(Num(it, "VALOR_TOTAL_PRODUTO")), 14));
        // A null rate takes a mask without a compulsory digit, which keeps it apart from a stored
        // zero, printed as 0%.
        const bool semAliquota = it->FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->IsNull();
        rd_.Imp(linha_, 132, AlinhaDireita(FormatFloat(semAliquota ? QStringLiteral("##%") : QStringLiteral("0%"),
                                                       Num(it, "ALIQUOTA_ICMS")),
                                           5));
        // Added before the description is continued: the amount is already on this form, so a
        // break among the following lines must include it in the carried sum.
        transportado_ += Currency(Num(it, "VALOR_TOTAL_PRODUTO"));
        const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "NOME_PRODUTO")));
        rd_.Imp(linha_, 10, descricao.left(50));
        // A description takes up to four lines of 50 characters. One of 120 prints 50, 50 and 20;
        // text past 200 is dropped.
        for (int p = 1; p < 4 && descricao.size() > p * 50; ++p) {
            ++linha_;
            ++naPagina_;
            // Compoe counted the item as a single row, so each extra line is added here before the
            // check. Otherwise a note with few items but long descriptions would not reach the
            // limit that allows a break.
            ++linhasNota_;
            VerificaQuebraPagina();
            rd_.Imp(linha_, 10, descricao.mid(p * 50, 50));
        }
    }
    // For a product this moves past its last line. For a remark it leaves a blank line first:
    // starting at 30, a one-line remark prints on 31 and ends with linha_ at 32, which matches the
    // two rows added to naPagina_.
    ++linha_;
    if (!it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
        const QString obs = Txt(it, "OBSERVACAO");
        // The first line takes 55 characters and the second up to 100 more, so a remark is cut
        // after 155.
        const int partes = obs.size() <= 55 ? 1 : 2;
        for (int p = 0; p < partes; ++p) {
            ++naPagina_;
            VerificaQuebraPagina();
            rd_.ImpF(linha_, 7, p == 0 ? obs.left(55) : obs.mid(55, 100), comp17);
            ++linha_;
        }
    }
    VerificaQuebraPagina();
}

void TNotaPelgravon::Parcelas() {
    auto q = leiaute::Consulta(SqlParcelasPelgravon());
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    int slot = 0;
    for (; !q->Eof(); q->Next(), ++slot) {
        // Two instalments share a line: slot 0 goes left on 17, slot 1 right on 17 and slot 2 left
        // on 18.
        const int linha = 17 + slot / 2;
        const bool primeiro = slot % 2 == 0;
        rd_.Imp(linha, primeiro ? 2 : 70, Txt(q.get(), "NUMERO_TITULO"));
        rd_.Imp(linha, primeiro ? 24 : 89, Txt(q.get(), "VENCIMENTO"));
        rd_.Imp(linha, primeiro ? 44 : 108, AlinhaDireita(Moeda(Num(q.get(), "VALOR_PARCELA")), 21));
    }
}

// Runs once, after the last item, so the real totals and carrier data appear only on the note's
// final form.
void TNotaPelgravon::Rodape() {
    const QString corpo = JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO"));
    // Up to four lines of 90 characters on 36 to 39, which ends above the totals on 42; anything
    // past 360 is cut.
    for (int p = 0; p < 4 && corpo.size() > p * 90; ++p) rd_.Imp(36 + p, 7, corpo.mid(p * 90, 90));
    auto valor = [](double v, int largura) { return AlinhaDireita(Moeda(v), largura); };
    // A fixed text for the amounts that the header query does not supply.
    const QString zero = QStringLiteral("0,00");
    rd_.Imp(42, 10, valor(Num(c_, "BASE_ICMS"), 15));
    rd_.Imp(42, 35, valor(Num(c_, "IMPOSTO_ICMS"), 15));
    rd_.Imp(42, 72, zero);
    rd_.Imp(42, 99, zero);
    rd_.Imp(42, 114, valor(Num(c_, "TOTAL_PRODUTOS"), 21));
    rd_.Imp(44, 10, valor(Num(c_, "FRETE"), 15));
    rd_.Imp(44, 72, zero);
    rd_.Imp(44, 91, valor(Num(c_, "VALOR_IPI"), 12));
    rd_.Imp(44, 114, valor(Num(c_, "VALOR_TOTAL"), 21));
    TOpcoesConsultas sql;
    // A minimal TNotaAvulsa, made just to reuse ImprimeTransporte from the shared layout. The
    // initialiser is positional, so it has to follow the order of the members, and the null
    // pointer means there is no item query to read through it.
    TNotaAvulsa n{rd_, c_, nullptr, sql, 0, 0, numero_, documento_};
    TPosicoesTransporte t;
    t.transportadora = {47, 2};
    t.tipoFrete = {47, 81};
    t.placa = {47, 85};
    t.placaPadrao = true;
    t.cgc = {47, 107};
    t.endereco = {49, 2};
    t.cidade = {49, 64};
    t.uf = {49, 101};
    t.inscricao = {49, 107};
    t.volumes = {51, 4};
    t.especie = {51, 21};
    t.pesoBruto = {51, 103};
    t.pesoLiquido = {51, 126};
    t.mascaraPeso = QStringLiteral("#,##0.000");
    t.larguraPeso = 9;
    ImprimeTransporte(n, t);
    rd_.Imp(63, 124, Numero(numero_));
}

// The order matters: number and tax document are needed by every header, the row count by the
// first break check, and the database mark comes last, so an exception while the note is being
// composed leaves it unmarked.
void TNotaPelgravon::Compoe() {
    // Each note prints its own stored number, in either mode.
    numero_ = Num(c_, "NOTA_SAIDA");
    // Any person type other than J, null included, is formatted as F.
    documento_ = leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA") == QLatin1String("J")
                                                                   ? QStringLiteral("J")
                                                                   : QStringLiteral("F"));
    auto corpo = leiaute::Consulta(SqlCorpo());
    corpo->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
    corpo->Open();
    for (corpo->First(); !corpo->Eof(); corpo->Next()) {
        const bool observacao = !corpo->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull();
        // A remark over 55 characters counts as two rows and any other row as one. The blank line
        // before a remark and the further lines of descriptions are not in this first count.
        linhasNota_ += observacao && Txt(corpo.get(), "OBSERVACAO").size() > 55 ? 2 : 1;
    }
    Cabecalho(false);
    Parcelas();
    linha_ = 21;
    // The counting loop left the cursor at the end, so First rewinds it for printing.
    for (corpo->First(); !corpo->Eof(); corpo->Next()) Item(corpo.get());
    Rodape();

    // Both updates set the status to I; the series is set to U only when form control is not zero,
    // otherwise the stored series is kept.
    auto marca = leiaute::Consulta(ControlaFormularioZero()
                                       ? QStringLiteral("UPDATE KALDO_MAT.NOTA_SAIDA SET SITUACAO = 'I'\n"
                                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")
                                       : QStringLiteral("UPDATE KALDO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U'\n"
                                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    marca->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
    marca->ExecSQL();
}

} // namespace

void Impressao_Nota_Avulsa_Pelgravon(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    // Checked before the query opens or the job starts, so a missing printer changes nothing.
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    auto cabecalho = leiaute::Consulta(SqlCabecalhoPelgravon());
    cabecalho->Open();
    // Type size, line pitch and page size are set before Abrir and hold for the whole job.
    rd.SetFonteTamanhoPadrao(S17cpp);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(140);
    rd.Abrir();
    TQuery* c = cabecalho.get();
    try {
        bool primeira = true;
        for (c->First(); !c->Eof(); c->Next()) {
            // The mark is set before the page feed, so dropping a failed note also drops the form
            // that was started for it.
            rd.MarcaTrabalho();
            if (!primeira) rd.Novapagina();
            primeira = false;
            // A new object for each note brings the counters and the carried sum back to zero.
            TNotaPelgravon(rd, c).Compoe();
        }
    } catch (...) {
        // The note in progress is dropped; the notes before it print.
        if (rd.Aberto()) {
            rd.DescartaDesdeMarca();
            rd.Fechar();
        }
        // Rethrown so that the caller learns of the failure; the notes printed earlier have
        // already run their update.
        throw;
    }
    // Outside the try block, so an exception from this call does not lead to a second Fechar. With
    // no notes selected the job is opened and closed without any output from here.
    rd.Fechar();
}

} // namespace kaldo
