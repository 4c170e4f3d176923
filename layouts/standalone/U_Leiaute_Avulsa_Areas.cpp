/*
 * Prints a note's goods and services in two areas of one form and carries both over to further
 * forms. The constructor opens the two queries and counts the work ahead; Rodadas then alternates
 * ImprimeBem, which prints one goods row, with PassoServico, which fills the services area and
 * calls MudaForma while anything is left. These methods share the two line counters, the line
 * budget, the running sums and pendente_, the unprinted rest of a service description. The SQL
 * builders take the note's key as SEQ_NOTA, the parameter Abre sets before opening.
 */
#include "layouts/standalone/U_Leiaute_Avulsa_Areas.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo::avulsa {

using namespace vcl;
using leiaute::Num;
using leiaute::Txt;

const QString kATransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE ..... ");

void ImprimeMascaras(TRDprint& rd, const std::vector<TMascaraAvulsa>& mascaras) {
    for (const TMascaraAvulsa& m : mascaras) rd.Imp(m.linha, m.coluna, ReplicaCaracter(u'*', m.tamanho));
}

void ImprimeCampos(TRDprint& rd, TDataSet* c, const std::vector<TCampoAvulsa>& campos) {
    for (const TCampoAvulsa& k : campos) {
        QString texto = Txt(c, k.campo);
        if (k.corte > 0) texto = texto.left(k.corte);
        if (k.estilo) rd.ImpF(k.linha, k.coluna, texto, k.estilo);
        else rd.Imp(k.linha, k.coluna, texto);
    }
}

namespace {

QString Colunas(const TOpcoesConsultas& o) {
    const QString select = o.comentario.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral("SELECT ") + o.comentario + u' ';
    // The list ends with a comma: each caller appends its two classification columns and then
    // ColunasChave, which ends without one. Adding or moving a column here also means changing the
    // NULL and 0 row of the union in SqlBensAreas, which matches by position.
    return select + QStringLiteral(
        "NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE, NS.PESO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
        "       NS.CODIGO_UNIDADE_MEDIDA,\n");
}

// The literal 'I' marks a real item and is what ImprimeBem tests; the stored NS.TIPO, 'P' or 'S',
// serves just to filter the rows. The key is cast to text, so sorting on this alias would put 10
// before 9.
QString ColunasChave() {
    // The CFOP's tenth shown only when it is not 0.
    return QStringLiteral(
        "       CAST(NS.SEQUENCIAL_ITEM_NOTA_SERVICO AS VARCHAR) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,\n"
        "       CASE WHEN TRUNC(MOD(NS.CODIGO_NATUREZA_OPERACAO, 1) * 10) = 0\n"
        "            THEN TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999')\n"
        "            ELSE TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999.9') END CODIGO_NATUREZA_OPERACAO");
}

} // namespace

QString SqlBensAreas(const TOpcoesConsultas& o, bool observacoes) {
    QString s = Colunas(o) + QStringLiteral("       CF.Codigo_Classificacao, P.Classificacao_Fiscal,\n") + ColunasChave();
    if (observacoes) s += QStringLiteral(",\n       NULL OBSERVACOES_CORPO");
    s += QStringLiteral(
        "\n  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        "  LEFT JOIN KALDO_VEN.PRODUTO P ON P.Codigo_Produto = NS.Codigo_Produto\n"
        "  LEFT JOIN KALDO_FIS.CLASSIFICACAO_FISCAL CF ON CF.Id_Classificacao_Fiscal = P.Id_Classificacao_Fiscal\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "   AND NS.TIPO = 'P'\n");
    // Qualified with NS, the order uses the stored key and not its text alias.
    if (!observacoes) return s + QStringLiteral(" ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
    // The union states no order: the goods by key, then the observation rows.
    QString icms = SqlObservacoesIcms(o);
    // Both halves of the union must use the one parameter name that Abre fills in.
    icms.replace(QStringLiteral(":sequencial_nota"), QStringLiteral(":SEQ_NOTA"));
    // The observation rows have a NULL TIPO, which Oracle sorts last in ascending order, so they
    // follow the 'I' rows. The key is cast back to a number to keep 9 before 10. Their zero
    // VALOR_TOTAL leaves the goods sum as it is.
    return QStringLiteral("SELECT V.* FROM (\n") + s +
           QStringLiteral("UNION ALL\n"
                          "SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
                          "       O.OBSERVACAO\n"
                          "  FROM (") +
           icms + QStringLiteral(") O) V\n ORDER BY V.TIPO, CAST(V.SEQUENCIAL_ITEM_NOTA_SERVICO AS NUMERIC), V.OBSERVACOES_CORPO");
}

QString SqlServicosAreas(const TOpcoesConsultas& o) {
    // Oracle's '' is NULL.
    return Colunas(o) + QStringLiteral("       0 Codigo_Classificacao, NULL Classificacao_Fiscal,\n") + ColunasChave() +
           QStringLiteral("\n  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
                          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                          "   AND NS.TIPO = 'S'\n"
                          " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
}

namespace {

// The lines a description takes at `largura` a line, when longer than one.
int Pedacos(const QString& descricao, int largura) {
    // Rounds up: 60 characters at 27 a line give (60 + 26) / 27 = 3. A text that fits gives 0 and
    // not 1, because the goods count adds its own 1 for each row.
    return descricao.size() > largura ? (static_cast<int>(descricao.size()) + largura - 1) / largura : 0;
}

std::unique_ptr<TQuery> Abre(const QString& sql, double seq) {
    auto q = leiaute::Consulta(sql);
    q->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(seq);
    q->Open();
    return q;
}

} // namespace

// The printer, header query, options and form data are kept as references or a pointer, so they
// must outlive this object. No hook is called here, as a derived class is not yet built at this
// point.
TNotaAreas::TNotaAreas(TRDprint& rd, TQuery* cabecalho, const TOpcoesConsultas& sql, const TFormaAreas& forma,
                       const QString& sqlBens, const QString& sqlServicos)
    : rd_(rd), c_(cabecalho), sql_(sql), f_(forma) {
    bens_ = Abre(sqlBens, Sequencial());
    servicos_ = Abre(sqlServicos, Sequencial());
    numero_ = Num(c_, "NOTA_SAIDA");
    documento_ = leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA"));
    // On the stored descriptions, before accents and line breaks are dealt with.
    for (bens_->First(); !bens_->Eof(); bens_->Next())
        orcamento_ += 1 + std::min(4, Pedacos(Txt(bens_.get(), "DESCRICAO"), f_.larguraPrimeira));
    for (servicos_->First(); !servicos_->Eof(); servicos_->Next()) {
        // A service adds just its wrapped lines, without the cap of 4 that goods have. Two short
        // goods and one service of 60 characters at width 27 give a budget of 1 + 1 + 3 = 5.
        orcamento_ += Pedacos(Txt(servicos_.get(), "DESCRICAO"), f_.larguraPrimeira);
        ++passes_;
    }
    temServicos_ = passes_ > 0;
    // Counting ran both datasets to their end; without the rewind Rodadas would find nothing to
    // print.
    bens_->First();
    servicos_->First();
    linhaProduto_ = f_.linhaProdutoInicial > 0 ? f_.linhaProdutoInicial : f_.linhaProduto;
    linhaServico_ = f_.linhaServico;
}

// The unique_ptr members need the complete TQuery type where they are destroyed, hence the
// definition beside the db.h include.
TNotaAreas::~TNotaAreas() = default;

// The default text shows the sum alone; the rate is there for forms that override this.
QString TNotaAreas::TextoImposto(double irrf, double soma) const {
    (void)irrf;
    return QStringLiteral("Imposto de Renda Retido na Fonte ") + FormatFloat(QStringLiteral("###,###,##0.00"), soma);
}

double TNotaAreas::Sequencial() const { return Num(c_, "SEQUENCIAL_NOTA_SAIDA"); }

// Prints no header for the first form, so that must already be on the page; MudaForma prints the
// header of the later ones.
void TNotaAreas::Rodadas() {
    bool forca = false;
    while (!bens_->Eof() || !servicos_->Eof() || !pendente_.isEmpty()) {
        // Each goods row put at least 1 into the budget and takes 1 out, so the budget is 1 or
        // more while goods remain, and exactly 1 just at the last row with no wrapped lines
        // counted. With esperaServicos at 12 and 13 passes left, that row is held for a round.
        const bool vez = !bens_->Eof() && (orcamento_ > 1 || (orcamento_ == 1 && passes_ <= f_.esperaServicos));
        const bool bem = vez || (forca && !bens_->Eof());
        forca = false;
        if (bem) ImprimeBem();
        // The last good held behind more service passes than it waits for, on
        // a form whose goods area is not full: nothing moves, so the next
        // round prints the held row.
        if (!PassoServico() && !bem) forca = true;
    }
}

void TNotaAreas::ImprimeBem() {
    TQuery* it = bens_.get();
    // Added before the description prints, so a form change in the middle of it carries a sum that
    // includes this item.
    somaProdutos_ += Currency(Num(it, "VALOR_TOTAL"));
    const TField* tipo = it->FindField(QStringLiteral("TIPO"));
    // A query without a TIPO column has items alone. Other rows skip the printing and the area
    // count, but still use up a line and one unit of the budget below.
    if (!tipo || tipo->AsString() == QLatin1String("I")) {
        LinhaBem();
        ++produtosNaForma_;
        const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
        auto imprime = [&](const QString& pedaco) {
            if (f_.estiloDescricao) rd_.ImpF(linhaProduto_, f_.colunaDescricao, pedaco, f_.estiloDescricao);
            else rd_.Imp(linhaProduto_, f_.colunaDescricao, pedaco);
        };
        imprime(descricao.left(f_.larguraPrimeira));
        // With widths 27 and 32, a description of 70 characters prints 27, 32 and 11: the test
        // passes at 27 and 59 and fails at 91. Text past the last allowed piece is not printed.
        for (int p = 0; p < f_.pedacosSeguintes && descricao.size() > f_.larguraPrimeira + p * f_.larguraSeguinte; ++p) {
            ++linhaProduto_;
            ++produtosNaForma_;
            // The area may have filled up with this line, and then the step changes the form and
            // resets linhaProduto_. The lambda reads that member at each call, so the piece lands
            // on the right line of the new form.
            PassoServico();
            imprime(descricao.mid(f_.larguraPrimeira + p * f_.larguraSeguinte, f_.larguraSeguinte));
        }
    }
    it->Next();
    ++linhaProduto_;
    --orcamento_;
}

bool TNotaAreas::PassoServico() {
    // Services hold back while goods remain and their area has room; false tells Rodadas that
    // nothing moved.
    if (!bens_->Eof() && produtosNaForma_ < f_.produtosPorForma) return false;
    bool colocou = false;
    TQuery* s = servicos_.get();
    int linhas = 0;
    auto imprime = [&](const QString& texto) {
        if (f_.estiloServico) rd_.ImpF(linhaServico_, f_.colunaServico, texto, f_.estiloServico);
        else rd_.Imp(linhaServico_, f_.colunaServico, texto);
    };
    while ((!s->Eof() || !pendente_.isEmpty()) && linhas < f_.servicosPorPasso) {
        if (!bens_->Eof() && passes_ == 1) break;   // the last service waits for the form on which the goods end
        ++linhas;
        colocou = true;
        // An empty pendente_ means a new item. When a cut description continues, this block is
        // skipped, so its value is not summed twice and InicioServico does not run again.
        if (pendente_.isEmpty()) {
            somaServicos_ += Currency(Num(s, "VALOR_TOTAL"));
            InicioServico();
            pendente_ = JuntaLinhas(RemoveAcentosImpressao(Txt(s, "DESCRICAO")));
            impostoFeito_ = false;
        }
        imprime(pendente_.left(f_.larguraServico));
        pendente_.remove(0, f_.larguraServico);
        // With width 27, a text of 60 characters prints 27 and 27 here and leaves 6 for the next
        // pass. A single left-over character also waits for the next pass.
        if (pendente_.size() > 1) {
            // The area is full: the rest waits for the next form, and the
            // carry-out goes on the next line, not over the piece just printed.
            if (linhas >= f_.servicosPorPasso) {
                ++linhaServico_;
                break;
            }
            ++linhaServico_;
            ++linhas;
            imprime(RemoveAcentos(pendente_.left(f_.larguraServico)));
            pendente_.remove(0, f_.larguraServico);
        }
        // Once a service, at its first pass: the sum does not grow again at
        // the passes that only continue its description.
        const double irrf = Num(s, "IRRF");
        // When the break above ends the step first, impostoFeito_ is still false and the tax line
        // follows on the next form.
        if (irrf > 0 && !impostoFeito_) {
            impostoFeito_ = true;
            ++linhaServico_;
            // The printed amount runs over the whole note: 200.00 at 1.5 gives 3.00, and a further
            // 100.00 at 1.5 prints 4.50.
            impostoRenda_ += Currency(Num(s, "VALOR_TOTAL") * irrf / 100);
            rd_.ImpF(linhaServico_, f_.colunaImposto, TextoImposto(irrf, impostoRenda_.ToDouble()), comp12);
        }
        // The dataset stays on the item until its text is used up, since the tax above still reads
        // from that row.
        if (pendente_.isEmpty()) s->Next();
        ++linhaServico_;
        --passes_;
    }
    // With nothing left the form stays open, so the last one gets no carry-out lines. Otherwise
    // the form changes, even if the step printed no service.
    if (bens_->Eof() && s->Eof() && pendente_.isEmpty()) return colocou;
    MudaForma();
    return true;
}

// The order matters: the carry-out lines use the old line counters, so they print before the page
// turns and the counters are reset. The sums are not cleared, so the goods total is still carried
// when just services go on.
void TNotaAreas::MudaForma() {
    if (somaProdutos_ > Currency())
        rd_.Imp(linhaProduto_, f_.colunaTransportar,
                kATransportar + FormatFloat(QStringLiteral("##,###,##0.00"), somaProdutos_.ToDouble()));
    if (somaServicos_ > Currency())
        rd_.Imp(linhaServico_, f_.colunaTransportar,
                kATransportar + FormatFloat(QStringLiteral("##,###,##0.00"), somaServicos_.ToDouble()));
    RodapeContinuacao();
    rd_.Novapagina();
    Cabecalho(true);
    linhaProduto_ = f_.linhaProduto;
    linhaServico_ = f_.linhaServico;
    if (f_.zeraProdutosNaForma) produtosNaForma_ = 0;
    if (somaProdutos_ > Currency()) {
        rd_.Imp(linhaProduto_, f_.colunaDeTransporteProduto,
                kDeTransporte + FormatFloat(QStringLiteral("###,###,##0.00"), somaProdutos_.ToDouble()));
        // The carry-in line takes one of the area's lines, whatever zeraProdutosNaForma says.
        produtosNaForma_ = 1;
        ++linhaProduto_;
    }
    if (somaServicos_ > Currency()) {
        rd_.Imp(linhaServico_, f_.colunaDeTransporteServico,
                kDeTransporte + FormatFloat(QStringLiteral("###,###,##0.00"), somaServicos_.ToDouble()));
        ++linhaServico_;
    }
}

} // namespace kaldo::avulsa
