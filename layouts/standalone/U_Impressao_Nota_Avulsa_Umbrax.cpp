/*
 * Lays out a note with goods and services in separate areas, on a form of 100 lines by 165
 * columns. The entry point opens the header query, asks for confirmation, sets up the page and
 * then builds a fresh TNotaUmbrax for each note. Compoe drives one note: header, instalments, the
 * goods and services run by the inherited Rodadas, then the observations and the closing blocks.
 * The protected overrides supply the form's own pieces to the base class TNotaAreas. They share
 * its queries and its line counters linhaProduto_ and linhaServico_, so whatever moves a counter
 * shifts everything placed after it.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Umbrax.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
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
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace {

// The note's services, from the items alone.
QString SqlServicos() {
    // A service whose unit code is '0' comes back with quantity and unit price zero but keeps its
    // VALOR_TOTAL, so the total cannot be recomputed as quantity times price. Ordering by the
    // item's sequence number fixes the printing order.
    return QStringLiteral(
        "SELECT NS.DESCRICAO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       NS.VALOR_TOTAL, NS.IRRF\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "   AND NS.TIPO = 'S'\n"
        " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
}

// Works on a copy, because the caller's options go on unchanged to the base class and from there
// to the ICMS observations query; only the item query sees these two flags.
TOpcoesConsultas Produtos(const TOpcoesConsultas& sql) {
    TOpcoesConsultas p = sql;
    p.somenteProdutos = true;
    p.unidadePropria = true;
    return p;
}

TFormaAreas Forma() {
    TFormaAreas f;
    f.linhaProdutoInicial = 30;
    f.linhaProduto = 26;
    f.linhaServico = 52;
    f.larguraPrimeira = 45;
    f.larguraSeguinte = 45;
    f.pedacosSeguintes = 3;
    f.larguraServico = 80;
    f.colunaDescricao = 16;
    f.estiloDescricao = 0;
    f.colunaServico = 20;
    f.estiloServico = 0;
    f.zeraProdutosNaForma = false;
    return f;
}
// One shape shared by all notes and built before printing starts, so nothing that depends on a
// single note belongs in it.
const TFormaAreas kForma = Forma();

// True when no text placed on the current page's line meets [coluna, coluna + tamanho).
bool Livre(const TRDprint& rd, int linha, int coluna, int tamanho) {
    const TRDPagina& p = rd.Trabalho().Paginas.back();
    // Columns become positions in units of 60 per inch-width, so texts set in different pitches
    // can be compared. At 20 characters each column is 3 units wide: column 2 with length 20
    // covers 3 up to 63. Both tests are strict, so a text that starts exactly at 63 does not count
    // as a meeting.
    const int cpp = CppDe(rd.FonteTamanhoPadrao());
    const double inicio = (coluna - 1) * 60.0 / cpp, fim = inicio + tamanho * 60.0 / cpp;
    for (const TRDItem& i : p.Itens)
        if (i.Linha == linha && i.Inicio() < fim && inicio < i.Fim()) return false;
    return true;
}

// One note on the form; the per-note values start afresh with it.
class TNotaUmbrax : public TNotaAreas {
public:
    // The base must be constructed first, since nota_ borrows bens_, c_, numero_ and documento_
    // from it. The header and the closing blocks all print through nota_, so it has to exist
    // before Compoe runs.
    TNotaUmbrax(TRDprint& rd, TQuery* cabecalho, const TOpcoesConsultas& sql)
        : TNotaAreas(rd, cabecalho, sql, kForma, SqlItens(Produtos(sql)), SqlServicos()) {
        nota_ = std::make_unique<TNotaAvulsa>(TNotaAvulsa{rd, c_, bens_.get(), sql_, 0, 0, 0, QString()});
        nota_->numero = numero_;
        nota_->documento = documento_;
    }

    // The order matters: Rodadas may move on to further pages, so the observations, ISS block,
    // totals and transport data come after it and land on the page where the note ends. Only the
    // header and instalments belong to the first page.
    void Compoe() {
        Cabecalho(false);
        ImprimeParcelasEmColunas(*nota_, {26, 28, 29}, {59, 85, 113, 139});
        Rodadas();
        // Steps past the line where Rodadas left the goods, so the observations start below it.
        ++linhaProduto_;
        Observacoes();
        if (TemServicos()) BlocoIss();
        ImprimeTotaisSemSubstituicao(*nota_, 66, 68, {23, 52, 83, 111, 141});
        TPosicoesTransporte tr;
        tr.transportadora = {71, 12};
        tr.tipoFrete = {71, 93};
        tr.placa = {71, 98};
        tr.placaPadrao = true;
        tr.cgc = {71, 130};
        tr.endereco = {73, 12};
        tr.cidade = {73, 87};
        tr.uf = {73, 114};
        tr.inscricao = {73, 133};
        tr.volumes = {75, 15};
        tr.especie = {75, 30};
        tr.pesoBruto = {75, 116};
        tr.pesoLiquido = {75, 141};
        tr.mascaraPeso = QStringLiteral("###.000");
        ImprimeTransporte(*nota_, tr);
        if (!c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) {
            // ImprimePedacos takes its starting line from nota_->linha, so this must be set just
            // before the call.
            nota_->linha = 78;
            ImprimePedacos(*nota_, Txt(c_, "OBSERVACOES_ADICIONAIS"), 70, 6, 12);
        }
        // The caption once, above the rows (printed before each row it would meet the second).
        const int depois = ImprimeTributacao(*nota_, 78, {93, 97, 111, 129, 146}, true);
        // A result still at 78 is taken to mean that no tax row was printed, and then the caption
        // is left out as well.
        if (depois > 78) rd_.Imp(78, 92, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
        ImprimeClassificacoes(*nota_, 85, {91, 107, 123, 139});
    }

protected:
    void Cabecalho(bool continuacao) override {
        TPosicoesCabecalho p;
        p.marca = {7, 102};
        p.numero = {5, 100};
        p.estiloNumero = expandido;
        p.natureza = {12, 12};
        // Continued pages carry the operation code 30 columns further left than the first page, at
        // 28 instead of 58.
        p.cfop = {12, continuacao ? 28 : 58};
        p.cliente = {15, 12};
        p.documento = {15, 110};
        p.emissao = {15, 144};
        p.endereco = {17, 12};
        p.bairro = {17, 86};
        p.cep = {17, 120};
        p.saida = {17, 144};
        p.cidade = {19, 12};
        p.fone = {19, 80};
        p.uf = {19, 97};
        p.inscricao = {19, 104};
        ImprimeCabecalho(*nota_, p);
        // The time is read from the server and appears on continued pages only.
        if (continuacao) rd_.Imp(19, 114, FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()));
    }

    // Prints the figures of the current item on the line linhaProduto_ points to, and does not
    // advance it. Numbers are padded on the left so they align on their last digit: the product
    // code, 7 wide from column 7, ends in column 13.
    void LinhaBem() override {
        TQuery* it = bens_.get();
        const int l = linhaProduto_;
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            rd_.Imp(l, 7, CompletaEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 7));
        rd_.Imp(l, 64, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        rd_.Imp(l, 73, Txt(it, "Codigo_Classificacao").left(4));
        rd_.Imp(l, 78, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(l, 84, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd_.Imp(l, 91, CompletaEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(it, "PESO")), 6));
        rd_.Imp(l, 104, CompletaEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 9));
        rd_.Imp(l, 125, CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10));
        rd_.Imp(l, 139, FormatFloat(QStringLiteral("#0"), Num(it, "ICMS")));
        rd_.Imp(l, 144, FormatFloat(QStringLiteral("#0.0"), Num(it, "IPI")));
    }

    void InicioServico() override {
        TQuery* s = servicos_.get();
        rd_.Imp(linhaServico_, 8, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(s, "QUANTIDADE")), 7));
        rd_.Imp(linhaServico_, 108, CompletaEsquerda(Moeda(Num(s, "VALOR_UNITARIO")), 9));
        rd_.Imp(linhaServico_, 125, CompletaEsquerda(Moeda(Num(s, "VALOR_TOTAL")), 10));
    }

    QString TextoImposto(double irrf, double soma) const override {
        return QStringLiteral("Imposto de Renda Retido na Fonte ") + FormatFloat(QStringLiteral("#0"), irrf) +
               QStringLiteral("% : ") + Moeda(soma);
    }

    // The fillers of a continued page; one that would cover a text already
    // on its line (the services share lines 52 to 56) is left out.
    void RodapeContinuacao() override {
        struct A {
            int linha, coluna, tamanho;
        };
        std::vector<A> lista;
        if (TemServicos()) lista.insert(lista.end(), {{42, 70, 6}, {44, 70, 6}});
        for (int l : {47, 49})
            for (int col : {2, 20, 36, 50, 67}) lista.push_back({l, col, 10});
        lista.insert(lista.end(), {{52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10},
                                   {54, 2, 20}, {54, 44, 20}, {54, 63, 2}, {54, 67, 10},
                                   {56, 2, 2}, {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10}});
        // Checked against what the note placed, not against the other fillers.
        std::vector<bool> livre;
        for (const A& a : lista) livre.push_back(Livre(rd_, a.linha, a.coluna, a.tamanho));
        for (size_t k = 0; k < lista.size(); ++k)
            if (livre[k]) rd_.Imp(lista[k].linha, lista[k].coluna, ReplicaCaracter(u'*', lista[k].tamanho));
        rd_.ImpF(69, 71, FormatFloat(QStringLiteral("000000"), numero_), expandido);
    }

private:
    // The body observation and the ICMS observations below the products;
    // only these lines count against the limit.
    void Observacoes() {
        int contagem = 0;
        // Cuts the joined text into slices of 133 characters, at most `quantos` of them, one per
        // line. With three slices allowed, 300 characters give lines of 133, 133 and 34. An empty
        // slice neither prints nor counts, so a blank observation takes no line.
        auto pedacos = [&](const QString& texto, int quantos) {
            const QString linha = JuntaLinhas(texto);
            for (int p = 0; p < quantos; ++p) {
                const QString pedaco = linha.mid(p * 133, 133);
                if (pedaco.isEmpty()) continue;
                rd_.Imp(linhaProduto_, 16, pedaco);
                ++linhaProduto_;
                ++contagem;
            }
        };
        // Two slices allow 266 characters of body observation; the ICMS observations below get
        // three slices, or 399 characters, each.
        pedacos(Txt(c_, "OBSERVACOES_CORPO"), 2);
        auto obs = leiaute::Consulta(SqlObservacoesIcms(sql_));
        obs->ParamByName(QStringLiteral("sequencial_nota")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        obs->Open();
        for (; !obs->Eof(); obs->Next()) pedacos(Txt(obs.get(), "OBSERVACAO"), 3);
        // The count is known only after the lines have been placed, so the refusal comes at the
        // end. Exactly kLimiteLinhas lines are still accepted.
        if (contagem > kLimiteLinhas) RecusaNota(rd_);
    }

    // Both queries aggregate without GROUP BY, so each returns exactly one row and needs no Eof
    // test. When services carry different ISS rates, the highest is the one printed. The tax
    // amount comes from the tax records with type 11, not from rate times total.
    void BlocoIss() {
        const double seq = Num(c_, "SEQUENCIAL_NOTA_SAIDA");
        auto servico = leiaute::Consulta(QStringLiteral(
            "SELECT SUM(VALOR_TOTAL) VALOR_TOTAL_SERVICO, MAX(ISS) ALIQUOTA_ISS\n"
            "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
            " WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial\n"
            "   AND TIPO = 'S'"));
        servico->ParamByName(QStringLiteral("Sequencial")).SetAsFloat(seq);
        servico->Open();
        auto iss = leiaute::Consulta(QStringLiteral(
            "SELECT SUM(COALESCE(IMPOSTO_DEBITADO, 0)) Valor_ISS\n"
            "  FROM KALDO_FIS.TRIBUTACAO_SAIDA\n"
            " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
            "   AND CODIGO_TIPO_IMPOSTO = 11"));
        iss->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(seq);
        iss->Open();
        rd_.Imp(56, 144, CompletaEsquerda(FormatFloat(QStringLiteral("#0.0"), Num(servico.get(), "ALIQUOTA_ISS")), 10));
        rd_.Imp(59, 144, CompletaEsquerda(Moeda(Num(iss.get(), "Valor_ISS")), 10));
        rd_.Imp(62, 144, CompletaEsquerda(Moeda(Num(servico.get(), "VALOR_TOTAL_SERVICO")), 10));
    }

    std::unique_ptr<TNotaAvulsa> nota_;
};

} // namespace

void Impressao_Nota_Avulsa_Umbrax(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    // The header query is already open here, but the printer has not been touched, so declining
    // leaves RD as it was.
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    rd.SetTamanhoQteLinhas(100);
    // The widest text, an observation slice of 133 characters from column 16, ends in column 148
    // and fits this width.
    rd.SetTamanhoQteColunas(165);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    ImprimeNotas(rd, cabecalho.get(), sql, [&] {
        // Built inside the callback so that line counters and item queries start again with each
        // note.
        TNotaUmbrax nota(rd, cabecalho.get(), sql);
        nota.Compoe();
    });
}

} // namespace kaldo
