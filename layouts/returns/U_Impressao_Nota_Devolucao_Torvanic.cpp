/*
 * Prints customer returns on a 96-line, 175-column form by way of the preview.
 * Impressao_Nota_Devolucao_Torvanic sets up the printer and walks the header rows, and a fresh
 * TDevolucaoTorvanic composes each return: Compoe feeds the item rows to Linha, calls Quebra when
 * a page is full and rows remain, and ends with Ultima. These methods share the line and row
 * counters, the running total and the pending flag, so they depend on being called in that order.
 * The printed mark and its commit come after the composition.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Torvanic.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Formatos.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <utility>

namespace kaldo {

using namespace vcl;
using namespace kaldo::devolucao;
using leiaute::Consulta;
using leiaute::Num;
using leiaute::Txt;


namespace {


constexpr int kLinhasPorPagina = 15;
constexpr int kLinhaInicial = 31;

// Right-aligns a number to the given width; weights and quantities pass their own mask with three
// decimals.
QString Valor(double v, int largura, const char* mascara = "###,###,##0.00") {
    return PreencheEsquerda(FormatFloat(QString::fromLatin1(mascara), v), largura);
}

QString Contador(int pagina, int paginas) {
    return FormatFloat(QStringLiteral("00"), pagina) + QStringLiteral(" / ") + FormatFloat(QStringLiteral("00"), paginas);
}

bool TemDigito(const QString& s) {
    for (QChar c : s)
        if (c.isDigit()) return true;
    return false;
}

// Holds the state of one return. A new object is made for each header row, which is what resets
// the counters, the total and the pending flag between documents.
class TDevolucaoTorvanic {
public:
    TDevolucaoTorvanic(TRDprint& rd, TQuery* c) : rd_(rd), c_(c) {}
    void Compoe();

private:
    void Cabecalho();
    void Linha(TDataSet* it);
    void Quebra();
    void Ultima();

    TRDprint& rd_;
    TQuery* c_;
    QString numero_;
    bool estrangeiro_ = false;
    bool suframa_ = false;
    int linha_ = kLinhaInicial;
    int naPagina_ = 0;
    // Pages closed so far, raised by Quebra; the last page is numbered from paginas_ instead.
    int pagina_ = 0;
    int paginas_ = 0;
    // Cumulative over the whole return, not per page.
    double transportado_ = 0;
    // A page was closed and its carried-in line is still to be printed.
    bool pendente_ = false;
};

void TDevolucaoTorvanic::Cabecalho() {
    rd_.Imp(4, 125, QStringLiteral("XX"));
    rd_.Imp(4, 155, numero_);
    rd_.Imp(11, 2, Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(40));
    rd_.Imp(11, 62, leiaute::Cfop(Txt(c_, "CODIGO_NATUREZA_OPERACAO")));
    rd_.Imp(15, 2, Txt(c_, "RAZAO_SOCIAL_CLIENTE"));
    rd_.Imp(15, 110, leiaute::NumeroFiscal(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA")));
    rd_.Imp(15, 151, leiaute::Data(c_, "DATA_EMISSAO"));
    rd_.Imp(17, 2, Txt(c_, "ENDERECO_CLIENTE"));
    rd_.Imp(17, 90, Txt(c_, "BAIRRO_CLIENTE"));
    rd_.Imp(17, 130, Txt(c_, "CEP_CLIENTE"));
    rd_.Imp(17, 151, leiaute::Data(c_, "DATA_ENTRADA"));
    rd_.Imp(20, 2, Txt(c_, "CIDADE_CLIENTE"));
    rd_.Imp(20, 75, Txt(c_, "FONE_CLIENTE"));
    rd_.Imp(20, 103, Txt(c_, "UF_CLIENTE"));
    rd_.Imp(20, 115, estrangeiro_ ? QStringLiteral("ISENTO") : Txt(c_, "INSCRICAO_ESTADUAL_CLIENTE"));
}

void TDevolucaoTorvanic::Linha(TDataSet* it) {
    ++linha_;
    if (pendente_ && transportado_ > 0) {
        rd_.Imp(linha_, 8, QStringLiteral("DE TRANSPORTE") + ReplicaCaracter(u'.', 43));
        rd_.Imp(linha_, 65, Valor(transportado_, 10));
        pendente_ = false;
        ++linha_;
    }
    ++naPagina_;
    const bool produto = !it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull();
    const bool semTotal = it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO"))->IsNull();
    if (produto) {
        rd_.Imp(linha_, 1, PreencheEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 5));
        // A product's text stops after 27 characters, while a line without a product code may take
        // 50, since it leaves the weight column at 69 and the other amounts empty.
        rd_.Imp(linha_, 11, Txt(it, "DESCRICAO_PRODUTO").left(27));
    } else {
        rd_.Imp(linha_, 11, Txt(it, "DESCRICAO_PRODUTO").left(50));
    }
    rd_.Imp(linha_, 87, Txt(it, "CLASSIFICACAO_FISCAL").left(4));
    rd_.Imp(linha_, 93, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha_, 100, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(2));
    if (produto) {
        rd_.Imp(linha_, 69, Valor(Num(it, "PESO"), 12, "##,###.000"));
        rd_.Imp(linha_, 103, Valor(Num(it, "QUANTIDADE"), 12, "##,###.000"));
        rd_.Imp(linha_, 122, Valor(Num(it, "VALOR_UNITARIO"), 9));
        rd_.Imp(linha_, 145, Valor(Num(it, "VALOR_TOTAL_PRODUTO"), 10));
        // No rate is shown for a customer with a SUFRAMA registration.
        if (!suframa_) rd_.Imp(linha_, 160, FormatFloat(QStringLiteral("#0"), Num(it, "ALIQUOTA_ICMS")));
    } else if (!semTotal) {
        rd_.Imp(linha_, 145, Valor(Num(it, "VALOR_TOTAL_PRODUTO"), 10));
    }
    transportado_ += Num(it, "VALOR_TOTAL_PRODUTO");
}

// Closes a full page that has more rows to come. The carried total, the asterisks, the counter and
// the number must go out before Novapagina; then the header is repeated and the line and row
// counters restart, while transportado_ keeps its sum.
void TDevolucaoTorvanic::Quebra() {
    pendente_ = true;
    ++linha_;
    rd_.Imp(linha_, 8, QStringLiteral("A TRANSPORTAR") + ReplicaCaracter(u'.', 43));
    rd_.Imp(linha_, 66, Valor(transportado_, 9, "##,###,##0.00"));
    ++pagina_;
    const QString a10 = ReplicaCaracter(u'*', 10), a20 = ReplicaCaracter(u'*', 20), a2 = ReplicaCaracter(u'*', 2);
    for (int l : {60, 63})
        for (int c : {3, 40, 77, 115, 145}) rd_.Imp(l, c, a10);
    // Line and column of each carrier and volume field with the asterisks that fill it; the real
    // values print on the last page.
    const std::pair<std::pair<int, int>, QString> campos[] = {
        {{67, 3}, a20},  {{67, 89}, a2},  {{67, 105}, a10}, {{67, 124}, a2},  {{67, 135}, a10},
        {{69, 3}, a20},  {{69, 75}, a20}, {{69, 124}, a2},  {{69, 135}, a10}, {{72, 3}, a2},
        {{72, 30}, a10}, {{72, 45}, a10}, {{72, 75}, a10},  {{72, 105}, a10}, {{72, 150}, a10}};
    for (const auto& [onde, texto] : campos) rd_.Imp(onde.first, onde.second, texto);
    rd_.Imp(89, 153, Contador(pagina_, paginas_));
    rd_.Imp(90, 151, numero_);
    rd_.Novapagina();
    Cabecalho();
    linha_ = kLinhaInicial;
    naPagina_ = 0;
}

// Fills the closing fields of the last page, from the header row and not from the summed rows.
void TDevolucaoTorvanic::Ultima() {
    rd_.Imp(60, 3, Valor(Num(c_, "BASE_ICMS"), 10));
    rd_.Imp(60, 40, Valor(Num(c_, "IMPOSTO_ICMS"), 10));
    rd_.Imp(60, 145, Valor(Num(c_, "TOTAL_PRODUTOS"), 10));
    rd_.Imp(63, 3, Valor(Num(c_, "FRETE"), 10));
    rd_.Imp(63, 40, Valor(Num(c_, "DESPESAS_ACESSORIAS"), 10));
    rd_.Imp(63, 110, Valor(Num(c_, "VALOR_TOTAL_IPI"), 10));
    rd_.Imp(63, 145, Valor(Num(c_, "VALOR_TOTAL"), 10));
    rd_.Imp(67, 2, Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(67, 89, Txt(c_, "TIPO_FRETE"));
    rd_.Imp(67, 105, Txt(c_, "PLACA_VEICULO"));
    // A document without digits (none, or ".") as stored: the mask needs digits.
    QString cgc = Txt(c_, "CGC_TRANSPORTADORA");
    if (TemDigito(cgc)) {
        QString formatado;
        FormataCNPJ(cgc, formatado);
    }
    rd_.Imp(67, 135, cgc);
    rd_.Imp(69, 2, Txt(c_, "ENDERECO_TRANSPORTADORA"));
    rd_.Imp(69, 75, Txt(c_, "CIDADE_TRANSPORTADORA"));
    rd_.Imp(69, 124, Txt(c_, "UF_TRANSPORTADORA"));
    rd_.Imp(69, 135, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
    rd_.Imp(72, 6, Txt(c_, "QUANTIDADE_VOLUMES"));
    rd_.Imp(72, 30, Txt(c_, "ESPECIE_VOLUMES"));
    // The gross weight appears for foreign customers only.
    if (estrangeiro_) rd_.Imp(72, 90, Valor(Num(c_, "PESO_BRUTO"), 10, "###.00"));
    rd_.Imp(72, 150, Valor(Num(c_, "PESO_LIQUIDO"), 10, "###.00"));
    // A return of a single page carries no counter.
    if (paginas_ > 1) rd_.Imp(89, 153, Contador(paginas_, paginas_));
    TOpcoesConsultas o;
    // Built just to call the shared printing of the referenced notes; the item query is left null
    // because the rows are already printed.
    TDocumento d{rd_, c_, nullptr, o, 0, 0, Num(c_, "NOTA_ENTRADA"), QString()};
    ImprimeNotasReferenciadas(d, {50, 2}, 6);
    rd_.Imp(90, 151, numero_);
}

void TDevolucaoTorvanic::Compoe() {
    numero_ = FormatFloat(QStringLiteral("000000"), Num(c_, "NOTA_ENTRADA"));
    estrangeiro_ = Txt(c_, "TIPO_PESSOA") == QLatin1String("E");
    suframa_ = !Txt(c_, "SUFRAMA").isEmpty();
    auto itens = Consulta(SqlItensPedido());
    itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c_, "ID_DEVOLUCAO_CLIENTE"));
    itens->Open();
    const int linhas = itens->RecordCount();
    // Rounds up: 15 rows give 29 / 15 = 1 page, 16 give 30 / 15 = 2.
    paginas_ = (linhas + kLinhasPorPagina - 1) / kLinhasPorPagina;
    Cabecalho();
    for (itens->First(); !itens->Eof();) {
        Linha(itens.get());
        itens->Next();
        // Tested after Next, so a return of exactly 15 rows does not open an empty second page.
        if (naPagina_ >= kLinhasPorPagina && !itens->Eof()) Quebra();
    }
    Ultima();
}

} // namespace

// Preview, pitch and page size are set before the printer is opened. On failure the current return
// is dropped, the earlier ones are sent and the exception goes on to the caller.
void Impressao_Nota_Devolucao_Torvanic(TComponent* Owner, TRDprint* RD) {
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    rd.OpcoesPreview.Preview = true;
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetTamanhoQteLinhas(96);
    rd.SetTamanhoQteColunas(175);
    rd.Abrir();
    rd.Setup();   // the answer is not looked at
    try {
        auto cabecalho = AbreCabecalho(Owner, {}, &SqlCabecalhoSuframa);
        TQuery* c = cabecalho.get();
        bool primeira = true;
        for (c->First(); !c->Eof(); c->Next()) {
            // Taken before the page break, so that a dropped return takes its opening page with
            // it.
            rd.MarcaTrabalho();
            if (!primeira) rd.Novapagina();
            primeira = false;
            TDevolucaoTorvanic(rd, c).Compoe();
            const QString situacao = Txt(c, "SITUACAO");
            if (situacao != QLatin1String("I") && situacao != QLatin1String("C")) {
                MarcaImpressa(c, {}, Num(c, "NOTA_ENTRADA"));
                // One commit per return keeps the earlier marks when a later return fails.
                c->Database()->CommitPoint();
            }
        }
        c->Close();
    } catch (...) {
        // The return in progress is dropped; those before it print.
        if (rd.Aberto()) {
            rd.DescartaDesdeMarca();
            rd.Fechar();
        }
        throw;
    }
    rd.Fechar();
}

} // namespace kaldo
