/*
 * Prints stand-alone invoices on a form with separate product and service areas. The entry
 * function opens the header query, asks for confirmation, sets up the page and gives the shared
 * note loop two callbacks: one composes the current note, the other reports whether the preview is
 * off. The composer adds this form's header, item row and continuation footer to a base class as
 * overrides, and shares with it the current product row, which the observations continue from.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Torvanic.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Areas.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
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

const QString kMoeda = QStringLiteral("###,###,##0.00");

QString Valor(double v) { return CompletaEsquerda(FormatFloat(kMoeda, v), 10); }

TFormaAreas Forma() {
    TFormaAreas f;
    f.linhaProduto = 31;
    f.linhaServico = 45;
    f.colunaDescricao = 11;
    f.estiloDescricao = 0;
    return f;
}
const TFormaAreas kForma = Forma();

class TNotaTorvanic : public TNotaAreas {
public:
    TNotaTorvanic(TRDprint& rd, TQuery* c, const TOpcoesConsultas& sql) : TNotaAreas(rd, c, sql, kForma, SqlBensAreas(sql, true), SqlServicosAreas(sql)) {}

    // The titles are printed here and not in Cabecalho, so a continuation header does not repeat
    // them. Observacoes starts at the product row as it stands after Rodadas, so it has to follow
    // it, and UltimaForma comes last because the totals belong on the final form.
    void Compoe() {
        Cabecalho(false);
        Parcelas();
        Rodadas();
        Observacoes();
        UltimaForma();
    }

protected:
    void Cabecalho(bool continuacao) override {
        rd_.Imp(4, 110, QStringLiteral("XX"));
        rd_.Imp(4, 155, FormatFloat(QStringLiteral("000000"), numero_));
        rd_.Imp(11, 62, leiaute::Cfop(Txt(c_, "CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(15, 110, documento_);
        rd_.Imp(15, 151, leiaute::Data(c_, "DATA_EMISSAO"));
        rd_.Imp(17, 151, leiaute::Data(c_, "DATA_SAIDA"));
        ImprimeCampos(rd_, c_, {{11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40},
                                {15, 2, "NOME_CLIENTE"},
                                {17, 2, "ENDERECO_CLIENTE"},
                                {17, 90, "BAIRRO_CLIENTE"},
                                {17, 130, "CEP_CLIENTE"},
                                {20, 2, "CIDADE_CLIENTE"},
                                {20, 75, "FONE_CLIENTE"},
                                {20, 103, "UF_CLIENTE"},
                                {20, 115, "INSCRICAO_ESTADUAL_CLIENTE"}});
        // Only continuation forms show a time, read from the server's clock while the form is
        // being laid out.
        if (continuacao) rd_.Imp(20, 152, FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()));
    }

    // The item's CFOP is not printed; the weight is.
    void LinhaBem() override {
        TQuery* it = bens_.get();
        const int l = linhaProduto_;
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            rd_.Imp(l, 1, CompletaEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 5));
        rd_.Imp(l, 69, CompletaEsquerda(FormatFloat(QStringLiteral("##,###.000"), Num(it, "PESO")), 12));
        rd_.Imp(l, 87, Txt(it, "Codigo_Classificacao").left(4));
        rd_.Imp(l, 93, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(l, 100, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd_.Imp(l, 103, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        rd_.Imp(l, 122, CompletaEsquerda(FormatFloat(kMoeda, Num(it, "VALOR_UNITARIO")), 9));
        rd_.Imp(l, 145, Valor(Num(it, "VALOR_TOTAL")));
        // The rate is printed without decimals, and the 0 in the mask keeps a zero rate visible.
        rd_.Imp(l, 160, FormatFloat(QStringLiteral("#0"), Num(it, "ICMS")));
    }

    // Closes a form that is not the note's last: masks go where UltimaForma prints totals and
    // transport data, so no amounts appear before the final form. The footer is the same one
    // UltimaForma prints, which puts the number at the foot of both kinds of form.
    void RodapeContinuacao() override {
        std::vector<TMascaraAvulsa> m;
        for (int l : {60, 63})
            for (int col : {3, 40, 77, 115, 145}) m.push_back({l, col, 10});
        m.insert(m.end(), {{67, 3, 20}, {67, 89, 2}, {67, 105, 10}, {67, 124, 2}, {67, 135, 10},
                           {69, 3, 20}, {69, 75, 20}, {69, 124, 2}, {69, 135, 10},
                           {72, 3, 2}, {72, 30, 10}, {72, 45, 10}, {72, 75, 10}, {72, 105, 10}, {72, 150, 10}});
        ImprimeMascaras(rd_, m);
        Rodape();
    }

private:
    void Rodape() {
        rd_.Imp(90, 80, Txt(c_, "NOME_FANTAZIA"));
        rd_.Imp(90, 132, Txt(c_, "PLACA_VEICULO"));
        rd_.Imp(90, 151, FormatFloat(QStringLiteral("000000"), numero_));
    }

    // Two slots a line from line 25, as many lines as titles.
    void Parcelas() {
        auto q = leiaute::Consulta(SqlParcelas(sql_));
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Sequencial());
        q->Open();
        static constexpr int kColunas[2][2] = {{52, 90}, {120, 149}};
        for (int k = 0; !q->Eof(); ++k, q->Next()) {
            // k / 2 gives the row and k % 2 the pair of columns: title 0 goes to row 25 at 52 and
            // 90, title 1 to row 25 at 120 and 149, title 2 to row 26. Twelve titles fill rows 25
            // to 30, just above the first product row.
            const int linha = 25 + k / 2;
            rd_.Imp(linha, kColunas[k % 2][0], AlinhaDireita(leiaute::Moeda(Num(q.get(), "VALOR")), 10));
            rd_.Imp(linha, kColunas[k % 2][1], leiaute::Data(q.get(), "data_vencimento"));
        }
    }

    // Pieces of `largura` at column 1 from the product line, each on its line.
    void Pedacos(const QString& texto, int largura) {
        QString resto = JuntaLinhas(texto);
        // Testing the trimmed rest means blank text, or blanks left at the end, use no row. With a
        // width of 150, 200 characters print as 150 and 50 and move linhaProduto_ down by two. The
        // width must be above zero, or the rest would never get shorter.
        while (!resto.trimmed().isEmpty()) {
            rd_.Imp(linhaProduto_, 1, resto.left(largura));
            resto.remove(0, largura);
            ++linhaProduto_;
        }
    }

    // The body observation, then the ICMS observations again in full.
    void Observacoes() {
        Pedacos(Txt(c_, "OBSERVACOES_CORPO"), 150);
        auto obs = leiaute::Consulta(SqlObservacoesIcms(sql_));
        obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Sequencial());
        obs->Open();
        // Each observation begins on a row of its own, below whatever the body text used.
        for (; !obs->Eof(); obs->Next()) Pedacos(Txt(obs.get(), "OBSERVACAO"), 145);
    }

    void UltimaForma() {
        rd_.Imp(60, 3, Valor(Num(c_, "BASE_ICMS")));
        rd_.Imp(60, 40, Valor(Num(c_, "IMPOSTO_ICMS")));
        // Summed from the note's items of type 'P', so services stay out of this figure; the
        // note's total at row 63 comes from the header query instead.
        auto produtos = leiaute::Consulta(QStringLiteral("SELECT sum(valor_total) valor_total_produto\n"
                                                         "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
                                                         " WHERE sequencial_nota_saida = :Sequencial\n"
                                                         "   AND tipo = 'P'"));
        produtos->ParamByName(QStringLiteral("Sequencial")).SetAsFloat(Sequencial());
        produtos->Open();
        rd_.Imp(60, 145, Valor(Num(produtos.get(), "valor_total_produto")));
        rd_.Imp(63, 3, Valor(Num(c_, "FRETE")));
        rd_.Imp(63, 60, Valor(Num(c_, "DESPESAS_ACESSORIAS")));
        rd_.Imp(63, 110, Valor(Num(c_, "VALOR_TOTAL_IPI")));
        rd_.Imp(63, 145, Valor(Num(c_, "VALOR_TOTAL")));
        ImprimeCampos(rd_, c_, {{67, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
                                {67, 89, "TIPO_FRETE"},
                                {67, 105, "PLACA_VEICULO"},
                                {69, 2, "ENDERECO_TRANSPORTADORA"},
                                {69, 75, "CIDADE_TRANSPORTADORA"},
                                {69, 124, "UF_TRANSPORTADORA"},
                                {69, 135, "INSCRICAO_ESTADUAL_TRANSP"},
                                {72, 6, "QUANTIDADE_VOLUMES"},
                                {72, 30, "ESPECIE_VOLUMES"},
                                {72, 50, "MARCA"}});
        QString cgc = Txt(c_, "CGC_TRANSPORTADORA");
        // An empty value or a lone point is printed as it stands; the rest go through FormataCNPJ,
        // which returns its text in the second argument.
        if (!cgc.isEmpty() && cgc != QLatin1String(".")) {
            QString resultado;
            FormataCNPJ(cgc, resultado);
            cgc = resultado;
        }
        rd_.Imp(67, 135, cgc);
        rd_.Imp(72, 90, CompletaEsquerda(FormatFloat(QStringLiteral("###.00"), Num(c_, "PESO_BRUTO")), 10));
        rd_.Imp(72, 150, CompletaEsquerda(FormatFloat(QStringLiteral("###.00"), Num(c_, "PESO_LIQUIDO")), 10));
        // Two rows of 60, so text past 120 characters is not printed.
        if (!c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
            const QString adicionais = JuntaLinhas(Txt(c_, "OBSERVACOES_ADICIONAIS"));
            rd_.Imp(82, 26, adicionais.left(60));
            rd_.Imp(83, 26, adicionais.mid(60, 60));
        }
        Rodape();
    }
};

} // namespace

void Impressao_Nota_Avulsa_Torvanic(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.vendaOrgaoPublico = true;
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    // A refusal returns before any printer setting is changed or the job is opened.
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    // The footer sits on row 90 and item columns reach 160, so the page needs these sizes; 96 rows
    // at eight lines an inch make a form of 12 inches.
    rd.SetTamanhoQteLinhas(96);
    rd.SetTamanhoQteColunas(175);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetUsaGerenciadorImpr(true);
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    rd.Setup();   // its answer is not looked at: the preview chosen in it decides the writes
    // Both callbacks refer to this function's local variables, so they may be used only while this
    // call runs. The second reads the preview option when it is called, which is how a choice made
    // in Setup takes effect.
    ImprimeNotas(
        rd, cabecalho.get(), sql,
        [&] {
            // Active whatever the preview: a note sent from the preview is not marked.
            rd.OpcoesPreview.BotaoImprimir = Ativo;
            // A new composer for each note starts again from its initial rows and counters.
            TNotaTorvanic nota(rd, cabecalho.get(), sql);
            nota.Compoe();
        },
        [&] { return !rd.OpcoesPreview.Preview; });
}

} // namespace kaldo
