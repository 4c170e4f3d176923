/*
 * Prints the notes of one header query on a fixed-position form, writing each value at its own
 * line and column. The entry function opens that query, sets up the printer and hands ImprimeNotas
 * two callbacks: one composes the current note, the other tells whether the job went out without
 * preview. A TNotaPlemarok object composes a single note: header and instalments first, then the
 * item rounds inherited from TNotaAreas, then the remarks and closing figures. The base class
 * works through the overridden header, goods line and continuation foot. One option set shapes the
 * header query and the later ones, so it has to be filled before the first is built.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Plemarok.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Areas.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <memory>

namespace kaldo {

using namespace vcl;
using namespace kaldo::avulsa;
using leiaute::Num;
using leiaute::Txt;

namespace {

// Two decimals are always shown. Through Valor, 1234.5 becomes 8 characters and is filled to 10 on
// the left, which keeps the decimals of a column under each other.
const QString kMoeda = QStringLiteral("###,###,##0.00");

QString Valor(double v) { return CompletaEsquerda(FormatFloat(kMoeda, v), 10); }

// The first column of the first row of a query on the note.
double Soma(const QString& sql, const char* parametro, double seq) {
    // A SUM over no rows still returns one row holding NULL, while other queries may return no row
    // at all; both cases give 0. The emptiness test has to come first, because the field is read
    // only when a row exists. The parameter name is passed in since the callers' queries spell it
    // differently.
    auto q = leiaute::Consulta(sql);
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(seq);
    q->Open();
    return q->IsEmpty() || q->Fields()[0]->IsNull() ? 0 : q->Fields()[0]->AsFloat();
}

QString SqlBaseReduzida() {
    return QStringLiteral(
        "SELECT V.ALIQUOTA, CONCAT('Base Calc.Reduzida', REPLACE(TRIM_SCALE(V.ALIQUOTA)::text, '.', ','), '%.R$') OBSERVACAO, SUM(V.BASE_CALCULO) BASE_CALCULO\n"
        "  FROM (SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA, TRIBUTACAO_SAIDA.BASE_CALCULO\n"
        "          FROM KALDO_FIS.TRIBUTACAO_SAIDA, KALDO_VEN.ITEM_GRUPO_ICMS, KALDO_VEN.GRUPO_ICMS, KALDO_MAT.ESTADO,\n"
        "               KALDO_MAT.NOTA_SAIDA, KALDO_MAT.ITEM_NOTA_SERVICO, KALDO_FIN.CLIENTE, KALDO_VEN.PRODUTO\n"
        "         WHERE TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND ESTADO.UF = CLIENTE.UF\n"
        "           AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
        "           AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
        "           AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
        "           AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "           AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "           AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
        "           AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO\n"
        "           AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
        "           AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA\n"
        "           AND ITEM_NOTA_SERVICO.REDUCAO_BASE_ICMS > 0\n"
        "           AND ITEM_GRUPO_ICMS.REDUCAO > 0\n"
        "           AND TRIBUTACAO_SAIDA.ALIQUOTA > 0) V\n"
        " GROUP BY V.ALIQUOTA\n"
        " ORDER BY V.ALIQUOTA");
}

// Serves only as an existence test: one row when at least one item of the note has a code found in
// PRODUTO, otherwise none. DISTINCT keeps it at one row however many items match.
QString SqlItemProduto() {
    return QStringLiteral(
        "SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
        "  FROM KALDO_MAT.NOTA_SAIDA, KALDO_MAT.ITEM_NOTA_SERVICO, KALDO_FIN.CLIENTE, KALDO_VEN.PRODUTO\n"
        " WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO\n"
        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota");
}

// A missing reduction counts as none (Oracle's arithmetic would drop the item).
QString SqlIcmsDescontado() {
    // Adds three amounts: ICMS, IPI (only when RECUPERA_IPI is 1, and without the base reduction)
    // and ISS. Reduction and discount are both taken from the gross total, not one after the
    // other: 200.00 with 10% reduction and 5% discount leaves 170.00. Times a rate of 18 that is
    // 3060, already in cents, so ROUND followed by / 100 gives 30.60. The discount percentages of
    // the note are summed first, and LATERAL lets each part read that sum. A part without items
    // yields NULL, which the outer COALESCE turns into 0.
    return QStringLiteral(
        "SELECT COALESCE(G1.VALOR, 0) + COALESCE(G2.VALOR, 0) + COALESCE(G3.VALOR, 0) VALOR_ICMS\n"
        "  FROM (SELECT COALESCE(SUM(A.PERCENTUAL), 0) D FROM KALDO_MAT.NOTA_SAIDA_DESCONTO A\n"
        "         WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) DESCONTO\n"
        " CROSS JOIN LATERAL (\n"
        "   SELECT ROUND(SUM((I.VALOR_TOTAL - I.VALOR_TOTAL * COALESCE(I.REDUCAO_BASE_ICMS, 0) / 100\n"
        "                     - I.VALOR_TOTAL * DESCONTO.D / 100) * I.ICMS)) / 100 VALOR\n"
        "     FROM KALDO_MAT.ITEM_NOTA_SERVICO I\n"
        "    WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "      AND I.CODIGO_SITUACAO_TRIBUTARIA IN (SELECT S.CODIGO_SITUACAO_TRIBUTARIA FROM KALDO_FIS.SITUACAO_TRIBUTARIA S)) G1\n"
        " CROSS JOIN LATERAL (\n"
        "   SELECT ROUND(SUM((I.VALOR_TOTAL - I.VALOR_TOTAL * DESCONTO.D / 100) * I.IPI)) / 100 VALOR\n"
        "     FROM KALDO_MAT.ITEM_NOTA_SERVICO I, KALDO.CONFIG_KALDO C\n"
        "    WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "      AND C.RECUPERA_IPI = 1\n"
        "      AND I.VALOR_TOTAL > 0\n"
        "      AND I.CODIGO_SITUACAO_TRIBUTARIA IN (SELECT S.CODIGO_SITUACAO_TRIBUTARIA FROM KALDO_FIS.SITUACAO_TRIBUTARIA S)) G2\n"
        " CROSS JOIN LATERAL (\n"
        "   SELECT ROUND(SUM((I.VALOR_TOTAL - I.VALOR_TOTAL * COALESCE(I.REDUCAO_BASE_ICMS, 0) / 100\n"
        "                     - I.VALOR_TOTAL * DESCONTO.D / 100) * I.ISS)) / 100 VALOR\n"
        "     FROM KALDO_MAT.ITEM_NOTA_SERVICO I\n"
        "    WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "      AND I.ISS > 0\n"
        "      AND I.CODIGO_SITUACAO_TRIBUTARIA IN (SELECT S.CODIGO_SITUACAO_TRIBUTARIA FROM KALDO_FIS.SITUACAO_TRIBUTARIA S)) G3");
}

const TFormaAreas kForma{};   // the family's places are Plemarok's

// Built anew for each note, because the observation line it keeps only moves forward and is not
// set back.
class TNotaPlemarok : public TNotaAreas {
public:
    TNotaPlemarok(TRDprint& rd, TQuery* c, const TOpcoesConsultas& sql) : TNotaAreas(rd, c, sql, kForma, SqlBensAreas(sql, false), SqlServicosAreas(sql)) {}

    // The order decides where things land. The instalments go out before the item rounds and so
    // belong to the first form; the remarks and totals follow the rounds and stand on the form
    // where the items end.
    void Compoe() {
        Cabecalho(false);
        Parcelas();
        Rodadas();
        Observacoes();
        UltimaForma();
    }

protected:
    void Cabecalho(bool continuacao) override {
        rd_.Imp(6, 52, QStringLiteral("XX"));
        rd_.ImpF(6, 70, FormatFloat(QStringLiteral("000000"), numero_), expandido);
        rd_.ImpF(11, 28, leiaute::Cfop(Txt(c_, "CODIGO_NATUREZA_OPERACAO")), comp20);
        rd_.Imp(14, 53, documento_);
        rd_.Imp(14, 73, leiaute::Data(c_, "DATA_EMISSAO"));
        rd_.Imp(16, 73, leiaute::Data(c_, "DATA_SAIDA"));
        // Long texts go out condensed to stay inside their boxes: 77 characters of address at 17
        // to the inch take about 45 columns of the form's 10 to the inch, so from column 2 they
        // end before the district at column 49.
        ImprimeCampos(rd_, c_, {{11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40, comp17},
                                {14, 2, "NOME_CLIENTE", 94, comp17},
                                {16, 2, "ENDERECO_CLIENTE", 77, comp17},
                                {16, 49, "BAIRRO_CLIENTE", 23, comp17},
                                {16, 62, "CEP_CLIENTE"},
                                {18, 2, "CIDADE_CLIENTE"},
                                {18, 38, "FONE_CLIENTE", 0, comp17},
                                {18, 49, "UF_CLIENTE"},
                                {18, 53, "INSCRICAO_ESTADUAL_CLIENTE"}});
        // This time is the only difference between a continued header and the first one.
        if (continuacao) rd_.Imp(18, 74, FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()));
    }

    // Prints the current row of bens_ at linhaProduto_ and moves neither of them; stepping to the
    // next row and line is left to the caller.
    void LinhaBem() override {
        TQuery* it = bens_.get();
        const int l = linhaProduto_;
        // A row without a product code leaves the column blank instead of sending NULL through the
        // number mask.
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            rd_.ImpF(l, 2, CompletaEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 5), comp12);
        rd_.ImpF(l, 31, Txt(it, "CODIGO_NATUREZA_OPERACAO").left(25), comp12);
        rd_.ImpF(l, 36, Txt(it, "Codigo_Classificacao").left(4), comp12);
        rd_.ImpF(l, 40, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"), comp12);
        rd_.ImpF(l, 44, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3), comp12);
        rd_.ImpF(l, 46, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7), comp12);
        rd_.ImpF(l, 55, CompletaEsquerda(FormatFloat(kMoeda, Num(it, "VALOR_UNITARIO")), 9), comp12);
        rd_.ImpF(l, 65, Valor(Num(it, "VALOR_TOTAL")), comp12);
        rd_.ImpF(l, 76, FormatFloat(QStringLiteral("#0"), Num(it, "ICMS")), comp12);
    }

    // Fills the boxes that UltimaForma would fill, so a form that is continued shows masks where
    // the totals and carrier data will stand on the last one. Entries are line, column and length.
    // The two service boxes are masked under the same TemServicos test that prints them later, so
    // both methods must be changed together.
    void RodapeContinuacao() override {
        std::vector<TMascaraAvulsa> m;
        if (TemServicos()) m.insert(m.end(), {{42, 70, 6}, {44, 70, 6}});
        // The two total lines share their columns, which makes ten masks of 10.
        for (int l : {47, 49})
            for (int col : {2, 20, 36, 50, 67}) m.push_back({l, col, 10});
        m.insert(m.end(), {{52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10},
                           {54, 2, 20}, {54, 44, 20}, {54, 63, 2}, {54, 67, 10},
                           {56, 2, 2}, {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10}});
        ImprimeMascaras(rd_, m);
        rd_.ImpF(69, 71, FormatFloat(QStringLiteral("000000"), numero_), expandido);
    }

private:
    // Three slots a line from line 21, as many lines as titles.
    void Parcelas() {
        auto q = leiaute::Consulta(SqlParcelas(sql_));
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Sequencial());
        q->Open();
        // Each pair holds the column of the due date and the column of the value for one slot.
        static constexpr int kColunas[3][2] = {{8, 19}, {34, 45}, {60, 71}};
        for (int k = 0; !q->Eof(); ++k, q->Next()) {
            const int linha = 21 + k / 3;
            rd_.Imp(linha, kColunas[k % 3][0], leiaute::Data(q.get(), "data_vencimento"));
            rd_.Imp(linha, kColunas[k % 3][1], AlinhaDireita(leiaute::Moeda(Num(q.get(), "VALOR")), 10));
        }
    }

    // Pieces of 70, at most four, each on its line from the observation line.
    void Pedacos(const QString& texto) {
        // Past the end of the text mid() returns an empty string, and an empty piece takes no
        // line. A text of 150 characters gives pieces of 70, 70 and 10 and moves the observation
        // line by three; whatever lies beyond 280 characters is not printed.
        const QString linha = JuntaLinhas(texto);
        for (int p = 0; p < 4; ++p) {
            const QString pedaco = linha.mid(p * 70, 70);
            if (pedaco.isEmpty()) continue;
            rd_.ImpF(linhaObservacao_, 2, pedaco, comp17);
            ++linhaObservacao_;
        }
    }

    void Observacoes() {
        const double seq = Sequencial();
        // Read once here because both branches below need it, each under its own condition.
        const bool adicionais = !c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull();
        // With the category flag at 0 the reduced bases have priority, one line per rate. Only
        // when there are none, and the note has no product item either, do the additional remarks
        // appear. With the flag set, the discounted ICMS comes first and the additional remarks
        // follow whatever the items are.
        if (Num(c_, "VENDA_ORGAO_PUBLICO") == 0) {
            auto reduzida = leiaute::Consulta(SqlBaseReduzida());
            reduzida->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(seq);
            reduzida->Open();
            if (!reduzida->IsEmpty()) {
                for (; !reduzida->Eof(); reduzida->Next()) {
                    rd_.ImpF(linhaObservacao_, 2, Txt(reduzida.get(), "OBSERVACAO"), comp17);
                    rd_.ImpF(linhaObservacao_, 29, Valor(Num(reduzida.get(), "BASE_CALCULO")), comp17);
                    ++linhaObservacao_;
                }
            } else {
                auto produto = leiaute::Consulta(SqlItemProduto());
                produto->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(seq);
                produto->Open();
                if (produto->IsEmpty() && adicionais) Pedacos(Txt(c_, "OBSERVACOES_ADICIONAIS"));
            }
        } else {
            const double icms = Soma(SqlIcmsDescontado(), "sequencial_nota_saida", seq);
            // A zero amount prints nothing and leaves its line free for the next remark.
            if (icms > 0) {
                rd_.ImpF(linhaObservacao_, 2,
                         QStringLiteral("Valor do ICMS descontado R$ ") + FormatFloat(QStringLiteral("#,###,##0.00"), icms),
                         comp12);
                ++linhaObservacao_;
            }
            if (adicionais) Pedacos(Txt(c_, "OBSERVACOES_ADICIONAIS"));
        }
        // The ICMS remarks follow in both cases, starting at the line where the earlier text
        // stopped; each one may take up to four lines.
        auto obs = leiaute::Consulta(SqlObservacoesIcms(sql_));
        obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(seq);
        obs->Open();
        for (; !obs->Eof(); obs->Next()) Pedacos(Txt(obs.get(), "OBSERVACAO"));
    }

    void UltimaForma() {
        const double seq = Sequencial();
        const QString corpo = JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO"));
        // Two pieces of 95 hold the first 190 characters, and the rest is not printed. At 12 to
        // the inch 95 characters take about 79 columns, which from column 2 still fits the 83 of
        // the form.
        rd_.ImpF(36, 2, corpo.left(95), comp12);
        rd_.ImpF(37, 2, corpo.mid(95, 95), comp12);
        if (TemServicos()) {
            // The sums are read again from the tables for the whole note, not carried over from
            // the item rounds, so they don't depend on how many forms the items took. Services
            // ('S') and products ('P') are summed apart.
            rd_.Imp(42, 70, Valor(Soma(QStringLiteral("SELECT SUM(COALESCE(IMPOSTO_DEBITADO, 0)) Valor_ISS\n"
                                                      "  FROM KALDO_FIS.TRIBUTACAO_SAIDA\n"
                                                      " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                                      "   AND CODIGO_TIPO_IMPOSTO = 11"),
                                       "SEQUENCIAL_NOTA_SAIDA", seq)));
            rd_.Imp(44, 70, Valor(Soma(QStringLiteral("SELECT SUM(I.valor_total) valor_total_servico\n"
                                                      "  FROM KALDO_MAT.ITEM_NOTA_SERVICO I\n"
                                                      " WHERE I.sequencial_nota_saida = :Sequencial\n"
                                                      "   AND I.tipo = 'S'"),
                                       "Sequencial", seq)));
        }
        rd_.Imp(47, 3, Valor(Num(c_, "BASE_ICMS")));
        rd_.Imp(47, 20, Valor(Num(c_, "IMPOSTO_ICMS")));
        rd_.Imp(47, 70, Valor(Soma(QStringLiteral("SELECT sum(valor_total) valor_total_produto\n"
                                                  "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
                                                  " WHERE sequencial_nota_saida = :Sequencial\n"
                                                  "   AND tipo = 'P'"),
                                   "Sequencial", seq)));
        rd_.Imp(49, 3, Valor(Num(c_, "FRETE")));
        rd_.Imp(49, 36, Valor(Num(c_, "DESPESAS_ACESSORIAS")));
        rd_.Imp(49, 50, Valor(Num(c_, "VALOR_TOTAL_IPI")));
        rd_.Imp(49, 70, Valor(Num(c_, "VALOR_TOTAL")));
        // These fields go out as the query gives them; the carrier's document and the weights need
        // formatting first and are printed one by one below.
        ImprimeCampos(rd_, c_, {{52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
                                {52, 50, "TIPO_FRETE"},
                                {52, 53, "PLACA_VEICULO", 0, comp12},
                                {54, 2, "ENDERECO_TRANSPORTADORA"},
                                {54, 44, "CIDADE_TRANSPORTADORA"},
                                {54, 62, "UF_TRANSPORTADORA"},
                                {54, 66, "INSCRICAO_ESTADUAL_TRANSP"},
                                {56, 6, "QUANTIDADE_VOLUMES"},
                                {56, 19, "ESPECIE_VOLUMES"},
                                {56, 33, "MARCA"},
                                {69, 24, "NOME_CLIENTE", 60, comp17}});
        rd_.Imp(52, 65, DocumentoTransportadora());
        rd_.Imp(56, 56, CompletaEsquerda(FormatFloat(QStringLiteral("###.00"), Num(c_, "PESO_BRUTO")), 10));
        rd_.Imp(56, 70, CompletaEsquerda(FormatFloat(QStringLiteral("###.00"), Num(c_, "PESO_LIQUIDO")), 10));
        rd_.Imp(69, 57, CompletaEsquerda(FormatFloat(QStringLiteral("#0.00"), Num(c_, "VALOR_TOTAL")), 10));
        rd_.ImpF(69, 71, FormatFloat(QStringLiteral("000000"), numero_), expandido);
    }

    // "." as it stands; any other document as a CNPJ (none without digits: the conversion error).
    QString DocumentoTransportadora() {
        QString cgc = Txt(c_, "CGC_TRANSPORTADORA");
        if (cgc.isEmpty() || cgc == QLatin1String(".")) return cgc;
        QString resultado;
        FormataCNPJ(cgc, resultado);
        return resultado;
    }

    int linhaObservacao_ = 59;
};

} // namespace

void Impressao_Nota_Avulsa_Plemarok(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    // Stops before any query is opened.
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.vendaOrgaoPublico = true;
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    TRDprint& rd = *RD;
    // 72 lines at six to the inch make a form 12 inches high; the columns are counted at the
    // default pitch of 10 to the inch.
    rd.SetTamanhoQteLinhas(72);
    rd.SetTamanhoQteColunas(83);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetFonteTamanhoPadrao(S10cpp);
    rd.SetUsaGerenciadorImpr(true);
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    rd.Setup();   // its answer is not looked at: the preview chosen in it decides the writes
    ImprimeNotas(
        rd, cabecalho.get(), sql,
        [&] {
            // In preview the second callback answers false and the after-print writes are left
            // out. The print button is therefore switched off, since paper printed from there
            // would leave the notes without those writes.
            rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview ? Inativo : Ativo;
            TNotaPlemarok nota(rd, cabecalho.get(), sql);
            nota.Compoe();
        },
        [&] { return !rd.OpcoesPreview.Preview; });
}

} // namespace kaldo
