/*
 * Prints one note over continuous forms in two passes over the same item query. The first pass
 * counts lines and looks for lot-controlled products; the second prints each item and lets
 * Verifica decide whether the form is full. Item and Verifica share the line counter, the lines
 * used on the form and the running total, so each must be up to date before a check. The counters
 * are not reset at the start of Compoe, so an object serves one note.
 */
#include "layouts/standalone/U_Nota_Transportada.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo::avulsa {

using namespace vcl;
using leiaute::Num;
using leiaute::Txt;

namespace {
constexpr int kPedacosDescricao = 5;
constexpr int kObservacaoCurta = 55;
constexpr int kObservacaoLonga = 100;
} // namespace

QString SqlItensTransportada(const QString& comentario) {
    // comentario enters the SQL text as it is, so it must be a complete SQL comment. Unit '0'
    // gives zero quantity and unit price, while VALOR_TOTAL stays and still counts in the carried
    // total.
    return QStringLiteral("SELECT ") + (comentario.isEmpty() ? QString() : comentario + u' ') + QStringLiteral(
        "NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.QUANTIDADE END QUANTIDADE, NS.PESO,\n"
        "       CASE WHEN NS.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE NS.VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
        "       NS.CODIGO_UNIDADE_MEDIDA, P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO NS\n"
        "  LEFT JOIN KALDO_VEN.PRODUTO P ON P.CODIGO_PRODUTO = NS.CODIGO_PRODUTO\n"
        "  LEFT JOIN KALDO_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
        "  LEFT JOIN KALDO_VEN.LINHA L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO");
}

// forma, rd and cabecalho are kept by reference or pointer, so they must outlive this object.
TNotaTransportada::TNotaTransportada(const TFormaTransportada& forma, TRDprint& rd, TDataSet* cabecalho)
    : rd_(rd), c_(cabecalho), forma_(forma), linhaItem_(forma.linhaItens) {}

TNotaTransportada::~TNotaTransportada() = default;

void TNotaTransportada::Imp(int linha, int coluna, const QString& texto) { rd_.Imp(linha, coluna, texto); }

void TNotaTransportada::Compoe() {
    auto itens = leiaute::Consulta(SqlItensTransportada(forma_.comentario));
    itens->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
    itens->Open();
    // Lines as printed: a remark of up to 55 takes its own line below the item.
    for (itens->First(); !itens->Eof(); itens->Next()) {
        const QString obs = Txt(itens.get(), "OBSERVACAO");
        linhasDaNota_ += obs.isEmpty() ? 1 : obs.size() > kObservacaoCurta ? 3 : 2;
        if (!obs.isEmpty() && Txt(itens.get(), "UTILIZA_LOTE_VALIDADE") == QLatin1String("S")) lote_ = true;
    }
    const int cap = forma_.capacidade;
    // Division rounded up: 20 lines on forms of 13 give (20 + 12) / 13 = 2 forms.
    paginasRestantes_ = (linhasDaNota_ + cap - 1) / cap;
    // Set before Cabecalho, as lote_ is, so that the derived form's header can already read both.
    documento_ = leiaute::DocumentoCliente(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA"));
    Cabecalho();
    const int total = itens->RecordCount();
    int n = 0;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        Item(itens.get());
        Verifica(++n < total);
    }
    itens->Close();
    Fechamento();
}

// The form check after every line of the item area. `seguem`: more lines of
// the note follow; a full form with no foreseen form left still changes for
// them rather than run on below the carry line.
void TNotaTransportada::Verifica(bool seguem) {
    const int cap = forma_.capacidade;
    // The carry-in line takes one line of the form: with a capacity of 13, the first form fills at
    // 13 lines and a form after a carry-in at 12.
    if (linhasNaPagina_ >= cap - trazido_ && linhasDaNota_ > cap) {
        transporte_ = true;
        Imp(Impressa(linhaItem_), forma_.colunaTransportar,
            QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), total_.ToDouble()));
        if (paginasRestantes_ != 0 || seguem) {
            DeixaPagina();
            rd_.Novapagina();
            AbrePagina();
            linhaItem_ = forma_.linhaItens;
            if (paginasRestantes_ > 0) --paginasRestantes_;
            linhasNaPagina_ = 0;
        }
    }
    // While the total is not above zero the flag stays set, and the carry-in waits for a later
    // check.
    if (transporte_ && total_ > Currency()) {
        Imp(Impressa(linhaItem_), forma_.colunaTransporte,
            QStringLiteral("DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), total_.ToDouble()));
        trazido_ = 1;
        transporte_ = false;
        ++linhaItem_;
    }
}

void TNotaTransportada::Item(TDataSet* it) {
    // Added before any check, so a form change in the middle of this item carries its full value.
    total_ += Currency(Num(it, "VALOR_TOTAL"));
    ++linhasNaPagina_;
    ColunasItem(it, Impressa(linhaItem_));
    const int largura = forma_.larguraDescricao;
    const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
    Imp(Impressa(linhaItem_), forma_.colunaDescricao, descricao.left(largura));
    // At most five pieces: with a width of 36, 100 characters print as 36, 36 and 28, and text
    // past 180 is dropped.
    for (int p = 1; p < kPedacosDescricao && descricao.size() > p * largura; ++p) {
        ++linhaItem_;
        ++linhasNaPagina_;
        // The first count did not include these pieces, so a note may outgrow its form only here;
        // paginasRestantes_ is not recalculated.
        ++linhasDaNota_;
        Verifica(true);
        Imp(Impressa(linhaItem_), forma_.colunaDescricao, descricao.mid(p * largura, largura));
    }
    QString obs = Txt(it, "OBSERVACAO");
    if (forma_.observacaoSemAcentos) obs = RemoveAcentosImpressao(obs);
    ++linhaItem_;
    if (obs.isEmpty()) return;
    ++linhasNaPagina_;
    Verifica(true);
    rd_.ImpF(Impressa(linhaItem_), forma_.colunaObservacao, obs.left(kObservacaoCurta), comp17);
    ++linhaItem_;
    if (obs.size() > kObservacaoCurta) {
        ++linhasNaPagina_;
        Verifica(true);
        // The second line takes characters 56 to 155 of the remark; anything beyond is not
        // printed.
        rd_.ImpF(Impressa(linhaItem_), forma_.colunaObservacao, obs.mid(kObservacaoCurta, kObservacaoLonga), comp17);
        ++linhaItem_;
    }
}

} // namespace kaldo::avulsa
