/*
 * Prints a return over as many forms as its rows need. The entry routine sets the page and query
 * options and gives ExecutaDevolucao the callback Compoe, which turns the item query into print
 * closures through Linhas, lets PaginaCorpo share them among forms, and prints each form from
 * header to foot. Continued forms end in a carried total and masks, while UltimaForma prints
 * remarks, totals, transport and referenced notes on the last one. d.linha is the line cursor
 * within the item block.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Mirastelon.h"

#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Corpo_Mirastelon.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <vector>

namespace kaldo {

using namespace vcl;
using namespace devolucao;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::TLinhaCorpo;
using leiaute::TPaginaCorpo;
using leiaute::Txt;

namespace {

// The last line before the item block: Compoe sets d.linha to 19 at the start of each form.
constexpr int kAntesDoCorpo = 18;

QString Folha(int folha, int folhas) {
    // Two digits at least: form 2 of 3 gives "Folha 02 / 03".
    return QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") +
           FormatFloat(QStringLiteral("00"), folhas);
}

TPosicoesCabecalho Cabecalho(bool continuacao) {
    TPosicoesCabecalho c;
    c.marca = {3, 119};
    c.numero = {3, 144};
    c.natureza = {8, 1};
    c.estiloNatureza = comp17;
    c.cfop = {8, 56};
    c.cliente = {11, 1};
    c.documento = {11, 104};
    // The one cell that depends on the form: column 146 on the first, 148 on later ones.
    c.emissao = {11, continuacao ? 148 : 146};
    c.endereco = {13, 1};
    c.bairro = {13, 80};
    c.cep = {13, 124};
    c.entrada = {13, 146};
    c.cidade = {15, 1};
    c.fone = {15, 66};
    c.uf = {15, 97};
    c.inscricao = {15, 106};
    return c;
}

// The rows of the item query, each with the running total after it.
std::vector<TLinhaCorpo> Linhas(TQuery* it) {
    std::vector<TLinhaCorpo> linhas;
    Currency total;
    for (it->First(); !it->Eof(); it->Next()) {
        std::vector<std::pair<int, QString>> campos;
        // A null product code marks a row with only a text and perhaps a discount, handled in the
        // else branch.
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull()) {
            // KG rows show the weight in the quantity column, so the quantity itself moves behind
            // the description; 7 becomes " - 007".
            const bool kg = Txt(it, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
            const double quantidade = Num(it, "QUANTIDADE");
            const QString qtd = FormatFloat(QStringLiteral("00#.###"), quantidade);
            const QString peso = PreencheEsquerda(FormatFloat(QStringLiteral("#,###,###.000"), Num(it, "PESO")), 12);
            campos = {
                {2, PreencheEsquerda(FormatFloat(QStringLiteral("#######"), Num(it, "CODIGO_PRODUTO")), 7)},
                {14, Txt(it, "DESCRICAO_PRODUTO").left(40) + (kg ? QStringLiteral(" - ") + qtd : QString())},
                {55, peso},
                {77, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA")},
                {85, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3)},
            };
            if (kg) campos.push_back({91, peso});
            else if (quantidade != 0) campos.push_back({94, PreencheEsquerda(qtd, 7)});
            campos.push_back({106, PreencheEsquerda(Moeda(Num(it, "VALOR_UNITARIO")), 10)});
            campos.push_back({126, PreencheEsquerda(Moeda(Num(it, "VALOR_TOTAL_PRODUTO")), 10)});
            campos.push_back({140, FormatFloat(QStringLiteral("#0.0"), Num(it, "ALIQUOTA_ICMS"))});
        } else {
            campos = {{14, Txt(it, "DESCRICAO_PRODUTO").left(40)}};
            const double valor = Num(it, "VALOR_DESCONTO");
            if (valor > 0) campos.push_back({126, PreencheEsquerda(FormatFloat(QStringLiteral("#,0.00;0"), valor), 10)});
        }
        // Currency keeps four fixed decimals, so adding many rows does not drift as doubles would.
        // The sum is taken before the push: rows of 100.00 and 50.00 store 100.00 and 150.00.
        total += Currency(Num(it, "VALOR_TOTAL_PRODUTO"));
        // campos is captured by value because the closure runs from Compoe, after this loop has
        // ended and the cursor has left the row.
        linhas.push_back({[campos](TRDprint& rd, int l) {
                              for (const auto& [coluna, texto] : campos) rd.Imp(l, coluna, texto);
                          },
                          total});
    }
    return linhas;
}

void LinhaDoPe(const TDocumento& d) {
    TDataSet* c = d.cabecalho;
    // The cut to 60 covers the label too, leaving 51 characters of name; columns 40 to 99 stay
    // clear of the total at 105.
    d.rd.Imp(63, 40, (QStringLiteral("Cliente: ") + Txt(c, "RAZAO_SOCIAL_CLIENTE")).left(60));
    d.rd.Imp(63, 105, QStringLiteral("Valor Total: ") + Moeda(Num(c, "VALOR_TOTAL")));
    ImprimeNumero(d, {63, 144});
}

void UltimaForma(TDocumento& d, int formas) {
    TRDprint& rd = d.rd;
    TDataSet* c = d.cabecalho;
    const QString corpo = JuntaLinhas(Txt(c, "OBSERVACAO"));
    for (int k = 0; k < 3; ++k) {
        const QString pedaco = corpo.mid(k * 152, 152);
        if (!pedaco.isEmpty()) rd.Imp(37 + k, 1, pedaco);
    }
    const int colunas[5] = {12, 44, 80, 110, 138};
    ImprimeTotais(d, 42, 44, colunas, colunas);
    rd.Imp(47, 1, Txt(c, "RAZAO_SOCIAL_TRANSPORTADORA"));
    rd.Imp(47, 94, Txt(c, "TIPO_FRETE"));
    rd.ImpF(47, 102, Txt(c, "PLACA_VEICULO"), comp12);
    rd.Imp(47, 128, leiaute::DocumentoTransportadoraMirastelon(Txt(c, "CGC_TRANSPORTADORA"), Txt(c, "TIPO_PESSOA_TRANSP")));
    rd.Imp(49, 1, Txt(c, "ENDERECO_TRANSPORTADORA"));
    rd.Imp(49, 82, Txt(c, "CIDADE_TRANSPORTADORA"));
    rd.Imp(49, 120, Txt(c, "UF_TRANSPORTADORA"));
    rd.Imp(49, 128, Txt(c, "INSCRICAO_ESTADUAL_TRANSP"));
    rd.Imp(51, 5, Txt(c, "QUANTIDADE_VOLUMES"));
    rd.Imp(51, 20, Txt(c, "ESPECIE_VOLUMES"));
    rd.Imp(51, 116, FormatFloat(QStringLiteral("###.00"), Num(c, "PESO_BRUTO")));
    rd.Imp(51, 142, FormatFloat(QStringLiteral("###.00"), Num(c, "PESO_LIQUIDO")));
    // A return that fits on a single form gets no form count.
    if (formas > 1) rd.Imp(59, 2, Folha(formas, formas));
    ImprimeNotasReferenciadas(d, {54, 23}, 4);
    LinhaDoPe(d);
}

// Forms in two passes (the rows, then the forms), so the marks count the
// forms printed and a form breaks only while rows follow.
void Compoe(TDocumento& d) {
    TRDprint& rd = d.rd;
    const std::vector<TLinhaCorpo> linhas = Linhas(d.itens);
    const std::vector<TPaginaCorpo> formas = leiaute::PaginaCorpo(linhas);
    const int total = static_cast<int>(formas.size());
    for (int k = 0; k < total; ++k) {
        const TPaginaCorpo& p = formas[static_cast<size_t>(k)];
        ImprimeCabecalho(d, Cabecalho(k > 0));
        d.linha = kAntesDoCorpo + 1;
        for (size_t i = 0; i < p.quantas; ++i) {
            // The brought-forward amount takes a line of its own just before row p.transporte of
            // this form; an index of p.quantas or more prints none.
            if (i == p.transporte)
                rd.Imp(d.linha++, 10, QStringLiteral("DE TRANSPORTE .....  ") +
                                          FormatFloat(QStringLiteral("###,##0.00"), p.trazido.ToDouble()));
            linhas[p.primeira + i].imprime(rd, d.linha++);
        }
        // The last form leaves here, before the carry and the masks, and is closed by UltimaForma.
        if (k + 1 == total) break;
        // The total after this form's last row, so a form followed by another must hold at least
        // one row for the index to be right.
        const Currency levado = linhas[p.primeira + p.quantas - 1].totalDepois;
        rd.Imp(d.linha, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                FormatFloat(QStringLiteral("##,###,##0.00"), levado.ToDouble()));
        rd.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        leiaute::MascarasMirastelon(rd);
        rd.Imp(59, 2, Folha(k + 1, total) + QStringLiteral(" - Continua..."));
        LinhaDoPe(d);
        rd.Novapagina();
    }
    UltimaForma(d, total);
}

} // namespace

void Impressao_Nota_Devolucao_Mirastelon(TComponent* Owner, TRDprint* RD) {
    // A refusal ends here, before the options are set and ExecutaDevolucao is called.
    if (!ConfirmaImpressao()) return;
    TOpcoesConsultas sql;
    sql.comentario = QStringLiteral("/*PRG#7595*/");
    sql.semSubstituicao = true;
    sql.semHoraTipo = true;
    sql.observacaoDevolucao = true;
    sql.tipoPessoaTransportadora = true;
    const TPaginaDevolucao pagina{.linhas = 66, .colunas = 96, .seisLinhas = true, .gerenciador = false, .setup = false,
                                  .marcaPelaNota = true};
    ExecutaDevolucao(Owner, RD, pagina, sql, &Compoe);
}

} // namespace kaldo
