/*
 * Prints the stand-alone invoices found by a header query, all in one print job. For each note not
 * yet printed, the entry function settles the number, has a fresh composer lay out the forms and
 * only then runs the after-print call and commits, so that call is not made for a note whose
 * layout failed. The composer reads header, totals and remarks from the query's current row; its
 * row counter, page counters and running total are shared by the item printing and the page break.
 * A failure removes the current note's pages back to the print mark, closes the job and is
 * rethrown.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Quenida.h"

#include "core/ReservaNumeroNota.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/SysUtils.h"

#include <optional>

namespace kaldo {

using namespace vcl;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace {

const QString kTag = QStringLiteral("/*PRG# 4453*/");
constexpr int kLinhaItens = 28;
// Rows an item area holds, description continuation rows included. A form that opens with a
// carried total takes one less, 13.
constexpr int kLinhasPagina = 14;
constexpr int kLarguraDescricao = 53;

// The item columns without and with the IPI columns (0: not printed).
struct TColunas {
    int peso, situacao, unidade, quantidade, unitario, total, icms, ipi, valorIpi, substituicao;
};
// The substitution column of the totals also varies with the layout (120 here, 116 with IPI), so
// Totais reads the same table as Item. Both IPI columns are 0 together, since Item tests just the
// first before it prints the two.
constexpr TColunas kSemIpi{77, 92, 97, 105, 121, 147, 159, 0, 0, 120};
constexpr TColunas kComIpi{70, 86, 92, 95, 103, 127, 142, 148, 154, 116};

struct TAsterisco {
    int linha, coluna, quantos;
};
// Row, column and star count for the totals and transport fields of a form that is not the note's
// last. They go out at the page break, because the real figures are printed once, by Totais, on
// the last form.
constexpr TAsterisco kAsteriscos[] = {
    {45, 26, 6}, {45, 60, 6}, {45, 90, 6}, {45, 120, 6}, {45, 148, 6},
    {47, 26, 6}, {47, 60, 6}, {47, 90, 6}, {47, 120, 6}, {47, 148, 6},
    {50, 9, 16}, {50, 94, 2}, {50, 103, 8}, {50, 138, 8},
    {52, 9, 16}, {52, 79, 16}, {52, 122, 3}, {52, 138, 9},
    {54, 20, 3}, {54, 34, 5}, {54, 130, 7}, {54, 152, 7},
};

QString Picture(const char* mascara, double v) { return FormatFloat(QString::fromLatin1(mascara), v); }

// Returns the query already open, so callers can read its first row without calling First. The
// parameter name must match the placeholder in the SQL text, and the value is bound as a float
// even when it is a key.
std::unique_ptr<TQuery> Consulta(const QString& sql, const char* parametro, double valor) {
    auto q = leiaute::Consulta(sql);
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(valor);
    q->Open();
    return q;
}

QString SqlItens() {
    // A unit of '0' zeroes the quantity and the unit price but leaves VALOR_TOTAL, so such a row
    // still counts in the carried total. The sort on the item sequence fixes the order that the
    // running total and the page breaks follow.
    return QStringLiteral(
        "SELECT /*PRG# 4453*/ TO_CHAR(CAST(CODIGO_PRODUTO AS numeric), '9999999') CODIGO_PRODUTO, DESCRICAO,\n"
        "       CASE WHEN CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE QUANTIDADE END QUANTIDADE, PESO,\n"
        "       CASE WHEN CODIGO_UNIDADE_MEDIDA <> '0' THEN VALOR_UNITARIO ELSE 0 END VALOR_UNITARIO,\n"
        "       VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, IPI_VALOR\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
}

bool NumeraPelaSequencia() {
    // The setting has to exist and be 0. The null test comes first so that an absent setting
    // leaves the stored number in use.
    const Variant v = BuscaConfiguracao(QStringLiteral("controla_formulario"));
    return !VarIsNull(v) && v.toDouble() == 0;
}

// Lays out one note. An object serves a single note, because the running total and the carry flag
// start from the field defaults and Compoe does not reset them. The data set must stay on the
// note's row until Compoe returns, since the parts read it as they go.
class TNotaQuenida {
public:
    TNotaQuenida(TRDprint& rd, TDataSet* c, double numero) : rd_(rd), c_(c), numero_(numero) {}

    // The parameters come first because Cabecalho needs the mark and Item the column table. Items
    // follow, as they may open new forms; the remarks, totals and closing lines then land on the
    // form that is current, the last one.
    void Compoe() {
        const double empresa = Num(c_, "CODIGO_EMPRESA");
        auto par = Consulta(QStringLiteral("SELECT /*PRG# 4453*/ IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM KALDO_VEN.PARAMETROS\n"
                                           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                            "CODIGO_EMPRESA", empresa);
        const double tipoNota = Num(par.get(), "IMPRIME_TIPO_NOTA");
        marca_ = tipoNota == 1 || tipoNota == 3;
        col_ = Num(par.get(), "IMPRIME_IPI_NOTA") == 1 ? &kComIpi : &kSemIpi;
        Cabecalho();
        auto itens = Consulta(SqlItens(), "SEQ_NOTA", Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        int quantos = 0;
        // A first pass only counts the rows, because Item has to know whether another follows and
        // the break test needs the expected number of forms.
        for (itens->First(); !itens->Eof(); itens->Next()) ++quantos;
        linhasNota_ = quantos;
        // Rounds up to whole forms: 20 items give (20 + 13) / 14 = 2, 14 give 1 and none give 0.
        paginasRestantes_ = (quantos + kLinhasPagina - 1) / kLinhasPagina;
        linha_ = kLinhaItens;
        int k = 0;
        for (itens->First(); !itens->Eof(); itens->Next()) Item(itens.get(), ++k < quantos);
        Observacao();
        Totais();
        // The freight block's last line is 61: the remarks start below it
        // instead of printing over it.
        const bool frete = Bloco57(empresa);
        Fecho(Adicionais(frete ? 62 : 61), empresa);
    }

private:
    void Numero(int linha, int coluna) { rd_.ImpF(linha, coluna, Picture("000000", numero_), expandido); }

    void Cabecalho() {
        TDataSet* c = c_;
        if (marca_) rd_.Imp(8, 105, QStringLiteral("XX"));
        Numero(7, 148);
        rd_.ImpF(14, 5, Txt(c, "DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(14, 48, Txt(c, "CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(17, 5, Txt(c, "NOME_CLIENTE"));
        // No foreign-customer case on this form: anything but 'J' is a CPF.
        const bool juridica = Txt(c, "TIPO_PESSOA") == QLatin1String("J");
        rd_.Imp(17, 115, leiaute::NumeroFiscal(Txt(c, "CGC_CLIENTE"), juridica ? QStringLiteral("J") : QStringLiteral("F")));
        rd_.Imp(17, 150, leiaute::Data(c, "DATA_EMISSAO"));
        rd_.Imp(19, 5, Txt(c, "ENDERECO_CLIENTE"));
        rd_.Imp(19, 85, Txt(c, "BAIRRO_CLIENTE"));
        rd_.Imp(19, 128, Txt(c, "CEP_CLIENTE"));
        rd_.Imp(19, 150, leiaute::Data(c, "DATA_SAIDA"));
        rd_.Imp(21, 5, Txt(c, "CIDADE_CLIENTE"));
        rd_.Imp(21, 70, Txt(c, "FONE_CLIENTE"));
        rd_.Imp(21, 98, Txt(c, "UF_CLIENTE"));
        // A customer of type 'F' without a rural property prints the word ISENTO; with one,
        // INSCRICAO_CLIENTE is printed as for the other types.
        const bool isento = Txt(c, "TIPO_PESSOA") == QLatin1String("F") &&
                            c->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->IsNull();
        rd_.Imp(21, 120, isento ? QStringLiteral("ISENTO") : Txt(c, "INSCRICAO_CLIENTE"));
    }

    // After each item-area line: the page break when the page is full, then
    // the next line. A full page breaks while lines follow even when the
    // counted pages ran out (descriptions add lines the count did not see);
    // the last line of a note breaks only while counted pages are left.
    void VerificaQuebraPagina(bool seguem) {
        // With 20 one-row items, item 14 brings linhasPagina_ to 14 while linhasNota_ is 20 and
        // two forms are still counted, so the form breaks. A note of exactly 14 rows stays on one
        // form: the second test stops the break, although the page is full and one counted form is
        // left.
        if (linhasPagina_ >= kLinhasPagina - transportado_ && linhasNota_ > kLinhasPagina &&
            (paginasRestantes_ > 0 || seguem)) {
            aTransportar_ = true;
            // The carry-out goes on the row under the last one printed, then the stars and the
            // number close the form. All this must precede Novapagina, after which output lands on
            // the new form.
            ++linha_;
            rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + Picture("##,###,##0.00", total_.ToDouble()));
            for (const TAsterisco& a : kAsteriscos) rd_.Imp(a.linha, a.coluna, QString(a.quantos, QLatin1Char('*')));
            Numero(68, 107);
            rd_.Novapagina();
            Cabecalho();
            // The step after the break brings this to row 27 for the carry-in, and the next one to
            // 28, the item row of the first form.
            linha_ = 26;
            if (paginasRestantes_ > 0) --paginasRestantes_;
            linhasPagina_ = 0;
        }
        ++linha_;
        if (aTransportar_ && total_ > Currency()) {
            rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + Picture("###,###,##0.00", total_.ToDouble()));
            // Stays set for the rest of the note, which shortens the capacity of the later forms
            // to 13 rows to make room for this line.
            transportado_ = 1;
            aTransportar_ = false;
            ++linha_;
        }
    }

    void Item(TDataSet* it, bool haMais) {
        const TColunas& col = *col_;
        // Counts the item's first row; the loop below counts the continuation rows. Each counted
        // row needs exactly one call of the break check, which also moves linha_ on to the next
        // free row.
        ++linhasPagina_;
        rd_.Imp(linha_, 5, avulsa::CompletaEsquerda(Txt(it, "CODIGO_PRODUTO"), 7));
        rd_.Imp(linha_, col.peso, avulsa::CompletaEsquerda(Picture("#,###,###.000", Num(it, "PESO")), 12));
        rd_.Imp(linha_, col.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(linha_, col.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd_.Imp(linha_, col.quantidade, avulsa::CompletaEsquerda(Picture("00#.###", Num(it, "QUANTIDADE")), 7));
        rd_.Imp(linha_, col.unitario, avulsa::CompletaEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 10));
        rd_.Imp(linha_, col.total, avulsa::CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10));
        rd_.Imp(linha_, col.icms, Picture("##0.00", Num(it, "ICMS")));
        if (col.ipi > 0) {
            rd_.Imp(linha_, col.ipi, Picture("##0.00", Num(it, "IPI")));
            rd_.Imp(linha_, col.valorIpi, AlinhaDireita(Picture("##0.00", Num(it, "IPI_VALOR")), 8));
        }
        // Added before the continuation pieces are printed: if the form breaks in the middle of a
        // description, the carried total already includes this item, whose amount stands on the
        // form being left.
        total_ += Currency(Num(it, "VALOR_TOTAL"));
        const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
        rd_.Imp(linha_, 15, descricao.left(kLarguraDescricao));
        // At most four pieces of 53, so text past 212 characters is dropped. A description of 120
        // gives pieces of 53, 53 and 14: p = 1 and 2 pass the size test and p = 3 fails against
        // 159.
        for (int p = 1; p < 4 && descricao.size() > p * kLarguraDescricao; ++p) {
            ++linhasPagina_;
            ++linhasNota_;
            // Counted before the break: a piece carried to a new page is not
            // counted again there.
            VerificaQuebraPagina(true);
            rd_.Imp(linha_, 15, descricao.mid(p * kLarguraDescricao, kLarguraDescricao));
        }
        VerificaQuebraPagina(haMais);
    }

    void Observacao() {
        const QString texto = JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO"));
        // Up to 120 characters take one row. Longer text is cut at 150, with up to 300 more on the
        // second row, so 450 characters is the limit; the second argument of mid is a length, not
        // an end position.
        if (texto.size() <= 120) {
            rd_.Imp(41, 9, texto);
        } else {
            rd_.Imp(41, 9, texto.left(150));
            rd_.Imp(42, 9, texto.mid(150, 300));
        }
    }

    void Totais() {
        TDataSet* c = c_;
        const TColunas& col = *col_;
        const bool soap = RamoAtividadeEmpresa(Num(c, "CODIGO_EMPRESA")) == QLatin1String("SOAP");
        // When the note has a substitution base, its own ICMS base and tax print as 0,00 and only
        // the substitution figures carry amounts. A company whose branch is SOAP is left out of
        // this rule and shows both.
        const bool substituicao = Num(c, "BASE_ICMS_SUBSTITUICAO") > 0 && !soap;
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(45, 26, substituicao ? zero : Moeda(Num(c, "BASE_ICMS")));
        rd_.Imp(45, 60, substituicao ? zero : Moeda(Num(c, "IMPOSTO_ICMS")));
        rd_.Imp(45, 85, Moeda(Num(c, "BASE_ICMS_SUBSTITUICAO")));
        rd_.Imp(45, col.substituicao, Moeda(Num(c, "IMPOSTO_ICMS_SUBSTITUICAO")));
        rd_.Imp(45, 148, Moeda(Num(c, "TOTAL_PRODUTOS")));
        rd_.Imp(47, 26, Moeda(Num(c, "FRETE")));
        rd_.Imp(47, 60, zero);
        rd_.Imp(47, 85, Moeda(Num(c, "DESPESAS_ACESSORIAS")));
        rd_.Imp(47, col.substituicao, Moeda(Num(c, "VALOR_TOTAL_IPI")));
        rd_.Imp(47, 148, Moeda(Num(c, "VALOR_TOTAL")));
        rd_.Imp(50, 9, Txt(c, "RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(50, 94, Txt(c, "TIPO_FRETE"));
        rd_.ImpF(50, 103, Txt(c, "PLACA_VEICULO"), comp12);
        rd_.Imp(50, 138, Txt(c, "CGC_TRANSPORTADORA"));
        rd_.Imp(52, 9, Txt(c, "ENDERECO_TRANSPORTADORA"));
        rd_.Imp(52, 79, Txt(c, "CIDADE_TRANSPORTADORA"));
        rd_.Imp(52, 122, Txt(c, "UF_TRANSPORTADORA"));
        rd_.Imp(52, 138, Txt(c, "INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(54, 20, Txt(c, "QUANTIDADE_VOLUMES"));
        rd_.Imp(54, 34, Txt(c, "ESPECIE_VOLUMES"));
        rd_.Imp(54, 130, Picture("###.000", Num(c, "PESO_BRUTO")));
        rd_.Imp(54, 152, Picture("###.000", Num(c, "PESO_LIQUIDO")));
    }

    // The tax summary or, for a company that prints the freight as a
    // transport service, its ICMS (true).
    bool Bloco57(double empresa) {
        auto par = Consulta(QStringLiteral("select /*PRG# 4453*/ percentual_base, imprime_frete_nota from kaldo_ven.parametros\n"
                                           " where codigo_empresa = :codigo_empresa"),
                            "codigo_empresa", empresa);
        const double percentual = Num(par.get(), "percentual_base");
        int linha = 57;
        // The freight block needs both a positive percentage and imprime_frete_nota equal to 1;
        // otherwise the note gets the table of its taxation rows, from row 58 under the heading.
        if (percentual <= 0 || Num(par.get(), "imprime_frete_nota") != 1) {
            rd_.Imp(linha, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
            auto q = Consulta(QStringLiteral(
                                  "SELECT /*PRG# 4453*/ DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO,\n"
                                  "       BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO\n"
                                  "  FROM KALDO_FIS.TRIBUTACAO_SAIDA\n"
                                  " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                  "   AND CODIGO_TIPO_IMPOSTO = 1\n"
                                  "   AND CODIGO_TIPO_TRIBUTACAO = 1\n"
                                  " ORDER BY 1, 2, 3, 4, 5"),
                              "SEQUENCIAL_NOTA_SAIDA", Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
            for (; !q->Eof(); q->Next()) {
                ++linha;
                rd_.Imp(linha, 10, AlinhaDireita(Txt(q.get(), "CODIGO_NATUREZA_OPERACAO"), 7));
                rd_.Imp(linha, 19, AlinhaDireita(Picture("#,###,##0.00", Num(q.get(), "BASE_CALCULO")), 12));
                rd_.Imp(linha, 32, AlinhaEsquerda(Txt(q.get(), "OBSERVACAO"), 22));
                rd_.Imp(linha, 57, AlinhaDireita(Picture("#,###,##0.00", Num(q.get(), "IMPOSTO_DEBITADO")), 12));
                rd_.Imp(linha, 74, Picture("##0.00", Num(q.get(), "ALIQUOTA")));
            }
            return false;
        }
        const Currency frete(Num(c_, "FRETE"));
        // The percentage reduces the freight to its taxable base, and the rate applies to that
        // base: freight 1000, percentage 80 and rate 12 give 1000 * 80 / 100 = 800 and 12 * 800 /
        // 100 = 96.
        const Currency base = frete * Currency(percentual) / Currency(100);
        const Currency icms = Currency(Num(c_, "ALIQUOTA_FRETE")) * base / Currency(100);
        auto valor = [](const Currency& v) { return AlinhaDireita(Picture("#,###,##0.00", v.ToDouble()), 12); };
        rd_.Imp(57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        rd_.Imp(58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + valor(frete));
        rd_.Imp(59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + valor(base));
        rd_.Imp(60, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") + valor(icms));
        rd_.Imp(61, 10, QStringLiteral("RESPONSAVEL PELO ICMS - ") +
                            ReadSetting(leiaute::kChaveLeiautes, QStringLiteral("QuenidaTransportadoraIcms")));
        return true;
    }

    // The additional remarks from `primeira`, 80 a line, four lines at most;
    // returns the last line printed (61 without them). Past 160 characters the
    // third and fourth pieces go out as a pair, the fourth empty or not.
    int Adicionais(int primeira) {
        // 61 also fits the freight case, where that row holds the block's last line: Fecho moves
        // down before it prints, so its first line lands on 62.
        if (c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) return 61;
        const QString texto = JuntaLinhas(Txt(c_, "OBSERVACOES_ADICIONAIS"));
        int linha = primeira;
        rd_.Imp(linha, 1, texto.left(80));
        if (texto.size() > 80) rd_.Imp(++linha, 1, texto.mid(80, 80));
        // With 200 characters from row 61, the text takes rows 61 to 63, row 64 gets the empty
        // fourth piece and 64 is returned, so Fecho goes on at 65.
        if (texto.size() > 160) {
            rd_.Imp(++linha, 1, texto.mid(160, 80));
            rd_.Imp(++linha, 1, texto.mid(240, 80));
        }
        return linha;
    }

    void Fecho(int linha, double empresa) {
        // A SUM without GROUP BY gives a row even when nothing matches. The outer filter drops
        // that null row and a zero tax, so IsEmpty tells whether there is a base to print. The
        // inner condition confines the line to notes of company 6.
        auto base = Consulta(QStringLiteral(
                                 "SELECT * FROM (\n"
                                 "SELECT SUM(t.base_calculo) base_calculo, SUM(t.imposto_debitado) imposto_debitado\n"
                                 "  FROM kaldo_fis.tributacao_saida t, kaldo_mat.nota_saida n\n"
                                 " WHERE n.sequencial_nota_saida = t.sequencial_nota_saida\n"
                                 "   AND t.codigo_tipo_imposto    = 1\n"
                                 "   AND n.codigo_empresa        = 6\n"
                                 "   AND t.sequencial_nota_saida = :sequencial_nota_saida) v\n"
                                 " WHERE v.imposto_debitado > 0"),
                             "sequencial_nota_saida", Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        if (!base->IsEmpty())
            rd_.Imp(++linha, 10, QStringLiteral("BASE ICMS(R$ ") + Picture("##,###,##0.00", Num(base.get(), "base_calculo")) +
                                     QStringLiteral(")"));
        rd_.Imp(++linha, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
        Numero(68, 107);
        if (empresa == 60) rd_.Imp(69, 115, QStringLiteral("Pedido No. - ") + Txt(c_, "SEQUENCIAL_PEDIDO"));
    }

    TRDprint& rd_;
    TDataSet* c_;
    const double numero_;
    bool marca_ = false;
    const TColunas* col_ = &kSemIpi;
    int linha_ = kLinhaItens;
    int linhasPagina_ = 0;
    int linhasNota_ = 0;
    // Forms expected from the item count, the current one included; lowered at each break and held
    // at zero.
    int paginasRestantes_ = 0;
    int transportado_ = 0;               // 1 after the note's first carry-in line
    bool aTransportar_ = false;          // a carry-out line waits for its carry-in
    Currency total_;
};

// Runs the stored function through a SELECT: Open executes it and its result is not read. The
// commit is left to the caller, so that it closes the same transaction the number was reserved in.
void BlocoImpressao(TDataSet* c, double numero) {
    auto bloco = leiaute::Consulta(QStringLiteral(
        "SELECT /*PRG# 4453*/ kaldo_mat_pkg_nota_avulsa.imprimiu_numero(:nota, :empresa, :sequencial_nota_saida)"));
    bloco->ParamByName(QStringLiteral("nota")).SetAsFloat(numero);
    bloco->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(c, "CODIGO_EMPRESA"));
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    bloco->Open();
    bloco->Close();
}

} // namespace

void Impressao_Nota_Avulsa_Quenida(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    if (!avulsa::ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();

    avulsa::TOpcoesConsultas sql;
    sql.comentario = kTag;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.entidadeOpcional = true;
    sql.freteEPropriedade = true;
    sql.nomeValorIcmsSubstituicao = QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO");
    auto cabecalho = leiaute::Consulta(avulsa::SqlCabecalho(sql));
    cabecalho->Open();
    TQuery* c = cabecalho.get();
    TDatabase& db = *c->Database();
    bool primeira = true;
    for (c->First(); !c->Eof(); c->Next()) {
        // Set before the page break, so discarding a failed note also takes back the form opened
        // for it.
        rd.MarcaTrabalho();
        try {
            if (!primeira) rd.Novapagina();
            primeira = false;
            // A note already marked 'I' is a reprint: it keeps its stored number, and the
            // after-print call and the commit are skipped.
            const bool impressa = Txt(c, "SITUACAO") == QLatin1String("I");
            double numero = Num(c, "NOTA_SAIDA");
            // One transaction from the lock to the block's commit, rolled back
            // when anything fails before it.
            std::optional<TReservaNumeroNota> reserva;
            if (!impressa && NumeraPelaSequencia()) {
                reserva.emplace(db, static_cast<long long>(Num(c, "CODIGO_EMPRESA")));
                numero = static_cast<double>(reserva->Reserva(false, kTag));
            }
            TNotaQuenida(rd, c, numero).Compoe();
            if (!impressa) {
                BlocoImpressao(c, numero);
                // Without a reservation the call's work still needs a commit, made per note so
                // that a later failure leaves the earlier notes stored.
                if (reserva) reserva->Confirma();
                else db.CommitPoint();
            }
        } catch (...) {
            // The note's pages go; the notes before it, written back, are sent.
            if (rd.Aberto()) {
                // The reservation is local to the try block, so it has already been destroyed, and
                // its transaction ended, before the printer is touched here.
                rd.DescartaDesdeMarca();
                rd.Fechar();
            }
            throw;
        }
    }
    cabecalho->Close();
    rd.Fechar();
}

} // namespace kaldo
