/*
 * Prints the selected customer returns on a 72-line, 83-column form, one document after another.
 * Impressao_Nota_Devolucao_Plemarok opens the printer and the header query and, for each header
 * row, builds a TDevolucaoPlemarok whose Compoe prints the header, the item rows and the closing
 * boxes, going through FechaFolha when a sheet fills up. The sheet counters and the running total
 * live in that object, so they start afresh with each return, while the current line is kept in
 * the shared TDocumento. A return is marked printed and committed after its pages have been
 * composed.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Plemarok.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

#include <QtGlobal>

#include <cmath>
#include <initializer_list>

namespace kaldo {

using namespace vcl;

namespace devolucao {



// The region of the customer's state and the order's category pick the ICMS rule of each product's
// group. DISTINCT works on the text after carriage returns are removed and after the cut at 450
// characters, so remarks that agree up to there merge into one. Rules whose remark is null or
// blank drop out.
QString SqlObservacoesFiscaisPlemarok() {
    // Ordered by their text, so that the remarks of a note always print alike.
    return QStringLiteral(
        "SELECT DISTINCT (REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,450),CHR(13),'')) OBSERVACAO\n"
        "  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO, KALDO_VEN.PRODUTO, KALDO_MAT.NOTA_SAIDA, KALDO_VEN.PEDIDO,\n"
        "       KALDO_FIN.CLIENTE, KALDO_MAT.ESTADO, KALDO_VEN.ITEM_GRUPO_ICMS\n"
        " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"
        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
        "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
        "   AND ESTADO.UF = CLIENTE.UF\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
        "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
        "   AND NULLIF(RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO), '') IS NOT NULL\n"
        " ORDER BY 1");
}

} // namespace devolucao

namespace {

using namespace kaldo::devolucao;
using leiaute::Consulta;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

// Counts item rows alone; the carried-in line above them is not one of the 11. The sheet count and
// the break test in Compoe both use it and so stay in step.
constexpr int kLinhasPorFolha = 11;

QString Valor(double v, int largura = 10) { return PreencheEsquerda(Moeda(v), largura); }

QString Folha(int folha, int folhas) {
    return QStringLiteral("Folha ") + FormatFloat(QStringLiteral("00"), folha) + QStringLiteral(" / ") +
           FormatFloat(QStringLiteral("00"), folhas);
}

// A padded quantity in comp12 on the 10 cpi grid: its blanks would wipe out
// the unit printed just before it, so only its digits print, from where they
// fall within the padded text (never past its end).
void ImpSemBrancosComp12(TRDprint& rd, int linha, int coluna, const QString& texto) {
    // With 7 leading blanks and start column 45 the digits begin at 45 + 70 / 12 = 50, because 12
    // compressed characters take the room of 10 grid columns. Stopping at size() - 1 keeps one
    // character of an all-blank text, and an empty text skips the loop.
    qsizetype brancos = 0;
    while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
    rd.ImpF(linha, coluna + static_cast<int>(brancos * 10 / 12), texto.mid(brancos), comp12);
}

// Up to three lines of 70 characters in comp17 at column 2 from Linha.
void ImprimeTextoTresLinhas(TRDprint& rd, const QString& Texto, int& Linha) {
    const QString t = JuntaLinhas(Texto);
    // Text beyond character 210 is not printed. Linha is the caller's counter and moves once per
    // piece printed, so a remark of 100 characters uses two lines and the next remark follows
    // directly below.
    for (int inicio : {0, 70, 140}) {
        const QString pedaco = t.mid(inicio, 70);
        if (pedaco.isEmpty()) continue;
        rd.ImpF(Linha, 2, pedaco, comp17);
        ++Linha;
    }
}

// Composes one return and is used once, since Compoe relies on the counters starting at zero. It
// keeps references to the document and its printer, so both must outlive it.
class TDevolucaoPlemarok {
public:
    TDevolucaoPlemarok(TDocumento& d) : d_(d), rd_(d.rd), c_(d.cabecalho) {}
    void Compoe();

private:
    void Cabecalho();
    void Linha(TDataSet* it);
    void FechaFolha();
    void Rodape();

    TDocumento& d_;
    TRDprint& rd_;
    TDataSet* c_;
    bool estrangeiro_ = false;
    // Total sheets, worked out before the first row prints because a closed sheet already shows
    // it.
    int folhas_ = 0;
    // Sheets closed so far. The last sheet never passes through FechaFolha, which is why Compoe
    // prints folhas_ as its number.
    int folha_ = 0;
    int naFolha_ = 0;
    // Sum of the row totals since the start of the return. A sheet break does not reset it, so the
    // carried amount is cumulative.
    double transportado_ = 0;
    // Set when a sheet closes and cleared once the carried-in line has been printed.
    bool aTransportar_ = false;
};

// Printed by Compoe for the first sheet and by FechaFolha for later ones. The left() limits keep a
// text out of the next box: 40 characters at 17 an inch take about 24 columns of the 10 cpi grid,
// so the description starting at column 2 ends before the code at 28.
void TDevolucaoPlemarok::Cabecalho() {
    rd_.Imp(6, 61, QStringLiteral("XX"));
    ImprimeNumero(d_, {6, 70});
    rd_.ImpF(11, 2, Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    rd_.ImpF(11, 28, leiaute::Cfop(Txt(c_, "CODIGO_NATUREZA_OPERACAO")), comp20);
    rd_.ImpF(14, 2, Txt(c_, "RAZAO_SOCIAL_CLIENTE").left(94), comp17);
    rd_.Imp(14, 53, d_.documento);
    rd_.Imp(14, 73, leiaute::Data(c_, "DATA_EMISSAO"));
    rd_.ImpF(16, 2, Txt(c_, "ENDERECO_CLIENTE").left(77), comp17);
    rd_.ImpF(16, 49, Txt(c_, "BAIRRO_CLIENTE").left(23), comp17);
    rd_.Imp(16, 62, Txt(c_, "CEP_CLIENTE"));
    rd_.Imp(16, 73, leiaute::Data(c_, "DATA_ENTRADA"));
    rd_.Imp(18, 2, Txt(c_, "CIDADE_CLIENTE"));
    rd_.ImpF(18, 38, Txt(c_, "FONE_CLIENTE"), comp17);
    rd_.Imp(18, 49, Txt(c_, "UF_CLIENTE"));
    rd_.Imp(18, 53, estrangeiro_ ? QStringLiteral("ISENTO") : Txt(c_, "INSCRICAO_ESTADUAL_CLIENTE"));
}

// Prints one row at d_.linha without advancing it; Compoe moves the line. A row without a product
// code is a text line: it gets a longer description and no quantity, unit price or rate. For a
// product in KG the quantity goes into the description and the quantity column shows the weight,
// so QUANTIDADE 5 with PESO 12.5 puts 12.5 in the column.
void TDevolucaoPlemarok::Linha(TDataSet* it) {
    const int l = d_.linha;
    const bool produto = !it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull();
    const bool kg = Txt(it, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
    if (produto) {
        rd_.ImpF(l, 2, PreencheEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 5), comp12);
        const QString descricao = Txt(it, "DESCRICAO_PRODUTO");
        rd_.ImpF(l, 8,
                 kg ? descricao.left(20) + QStringLiteral(" - ") + FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE"))
                    : descricao.left(27),
                 comp12);
    } else {
        rd_.ImpF(l, 8, Txt(it, "DESCRICAO_PRODUTO").left(50), comp12);
    }
    rd_.ImpF(l, 31, Txt(it, "CODIGO_NATUREZA_OPERACAO").left(25), comp12);
    rd_.ImpF(l, 36, Txt(it, "CLASSIFICACAO_FISCAL").left(4), comp12);
    rd_.ImpF(l, 40, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"), comp12);
    rd_.ImpF(l, 44, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(2), comp12);
    TField* total = it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO"));
    if (produto) {
        ImpSemBrancosComp12(rd_, l, 45,
                            PreencheEsquerda(FormatFloat(QStringLiteral("##,###.000"), Num(it, kg ? "PESO" : "QUANTIDADE")), 12));
        rd_.ImpF(l, 55, Valor(Num(it, "VALOR_UNITARIO"), 9), comp12);
        rd_.ImpF(l, 65, Valor(total->AsFloat()), comp12);
        // The rate column stays blank for a customer with a SUFRAMA registration.
        if (Txt(c_, "SUFRAMA").isEmpty()) rd_.ImpF(l, 76, FormatFloat(QStringLiteral("#0"), Num(it, "ALIQUOTA_ICMS")), comp12);
    } else if (!total->IsNull()) {
        // A text line with a null total leaves the column blank instead of showing a zero.
        rd_.ImpF(l, 65, Valor(total->AsFloat()), comp12);
    }
}

// The stub of every sheet.
void TDevolucaoPlemarok::Rodape() {
    rd_.ImpF(69, 24, Txt(c_, "RAZAO_SOCIAL_CLIENTE").left(60), comp17);
    rd_.Imp(69, 57, PreencheEsquerda(FormatFloat(QStringLiteral("#0.00"), Num(c_, "VALOR_TOTAL")), 10));
    ImprimeNumero(d_, {69, 71});
}

// Called when the sheet is full and another row is waiting, with the rows of this sheet already
// added to transportado_. All that belongs to the old sheet, stub included, has to print before
// Novapagina; the header, line and row count of the new one follow.
void TDevolucaoPlemarok::FechaFolha() {
    aTransportar_ = true;
    ++d_.linha;
    rd_.Imp(d_.linha, 8, QStringLiteral("A TRANSPORTAR") + ReplicaCaracter(u'.', 43));
    rd_.Imp(d_.linha, 66, PreencheEsquerda(FormatFloat(QStringLiteral("##,###,##0.00"), transportado_), 9));
    ++folha_;
    rd_.Imp(37, 8, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
    // These asterisks take the boxes that Compoe fills with amounts and carrier data, so the
    // return's totals appear on its last sheet alone.
    const QString dez = ReplicaCaracter(u'*', 10), vinte = ReplicaCaracter(u'*', 20), dois = ReplicaCaracter(u'*', 2);
    for (int l : {47, 49})
        for (int c : {2, 20, 36, 50, 67}) rd_.Imp(l, c, dez);
    rd_.Imp(52, 2, vinte);
    for (int c : {53, 67}) rd_.Imp(52, c, dez);
    rd_.Imp(52, 63, dois);
    for (int c : {2, 44}) rd_.Imp(54, c, vinte);
    rd_.Imp(54, 63, dois);
    rd_.Imp(54, 67, dez);
    rd_.Imp(56, 2, dois);
    for (int c : {15, 33, 44, 57, 71}) rd_.Imp(56, c, dez);
    rd_.Imp(65, 13, Folha(folha_, folhas_) + QStringLiteral(" - Continua..."));
    Rodape();
    rd_.Novapagina();
    Cabecalho();
    d_.linha = 24;
    naFolha_ = 0;
}

// The carrier's document: "." as stored, an empty one nothing, a CNPJ
// masked; a text without digits cannot be masked and prints as stored.
QString DocumentoTransportadora(const QString& cgc) {
    if (cgc.isEmpty() || cgc == QLatin1String(".")) return cgc;
    bool digito = false;
    for (QChar ch : cgc) digito = digito || ch.isDigit();
    if (!digito) return cgc;
    QString texto = cgc, resultado;
    FormataCNPJ(texto, resultado);
    return resultado;
}

void TDevolucaoPlemarok::Compoe() {
    estrangeiro_ = Txt(c_, "TIPO_PESSOA") == QLatin1String("E");
    Cabecalho();
    TQuery* it = d_.itens;
    int linhas = 0;
    for (it->First(); !it->Eof(); it->Next()) ++linhas;
    it->First();
    // Read while the cursor is on the first row: the print loop leaves it at the end, and the
    // remark query further down needs this note. A return without rows gives 0.
    const double notaPrimeira = it->Eof() ? 0 : Num(it, "SEQUENCIAL_NOTA_SAIDA");
    // Rounds up: 23 rows give 2 full sheets plus 1 for the remainder, 22 give exactly 2, and no
    // rows give 0.
    folhas_ = linhas / kLinhasPorFolha + (linhas % kLinhasPorFolha ? 1 : 0);
    d_.linha = 24;
    for (; !it->Eof();) {
        ++d_.linha;
        // A carried total not above 0 waits for the next row.
        if (aTransportar_ && transportado_ > 0) {
            rd_.Imp(d_.linha, 8, QStringLiteral("DE TRANSPORTE") + ReplicaCaracter(u'.', 43));
            rd_.Imp(d_.linha, 65, Valor(transportado_));
            aTransportar_ = false;
            ++d_.linha;
        }
        ++naFolha_;
        Linha(it);
        transportado_ += Num(it, "VALOR_TOTAL_PRODUTO");
        it->Next();
        // Next has already run, so Eof tells whether a row is left. A return of exactly 11 rows
        // therefore stays on one sheet instead of opening an empty second one.
        if (naFolha_ == kLinhasPorFolha && !it->Eof()) FechaFolha();
    }

    rd_.Imp(47, 3, Valor(Num(c_, "BASE_ICMS")));
    rd_.Imp(47, 20, Valor(Num(c_, "IMPOSTO_ICMS")));
    rd_.Imp(47, 70, Valor(Num(c_, "TOTAL_PRODUTOS")));
    rd_.Imp(49, 3, Valor(Num(c_, "FRETE")));
    rd_.Imp(49, 36, Valor(Num(c_, "DESPESAS_ACESSORIAS")));
    rd_.Imp(49, 50, Valor(Num(c_, "VALOR_TOTAL_IPI")));
    rd_.Imp(49, 70, Valor(Num(c_, "VALOR_TOTAL")));
    rd_.Imp(52, 2, Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(52, 50, Txt(c_, "TIPO_FRETE"));
    rd_.ImpF(52, 53, Txt(c_, "PLACA_VEICULO"), comp12);
    rd_.Imp(52, 65, DocumentoTransportadora(Txt(c_, "CGC_TRANSPORTADORA")));
    rd_.Imp(54, 2, Txt(c_, "ENDERECO_TRANSPORTADORA"));
    rd_.Imp(54, 44, Txt(c_, "CIDADE_TRANSPORTADORA"));
    rd_.Imp(54, 63, Txt(c_, "UF_TRANSPORTADORA"));
    rd_.Imp(54, 66, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
    rd_.Imp(56, 6, Txt(c_, "QUANTIDADE_VOLUMES"));
    rd_.Imp(56, 19, Txt(c_, "ESPECIE_VOLUMES"));
    // The gross weight is printed for foreign customers only; the net weight below has no such
    // condition.
    if (estrangeiro_) rd_.Imp(56, 56, PreencheEsquerda(FormatFloat(QStringLiteral("###.00"), Num(c_, "PESO_BRUTO")), 10));
    rd_.Imp(56, 70, PreencheEsquerda(FormatFloat(QStringLiteral("###.00"), Num(c_, "PESO_LIQUIDO")), 10));
    if (folhas_ > 1) rd_.Imp(65, 13, Folha(folhas_, folhas_));

    const int notas = ImprimeNotasReferenciadas(d_, {59, 2}, 3);
    // The remarks start below the referenced notes: a count of 2 gives 62 here and 63 after the
    // increment, a count of 0 gives 60.
    d_.linha = notas > 0 ? 60 + notas : 59;
    ++d_.linha;
    // When the products' total equals the ICMS base there is no remark to explain a difference,
    // and the query is not run.
    if (Num(c_, "TOTAL_PRODUTOS") != Num(c_, "BASE_ICMS")) {
        auto obs = Consulta(SqlObservacoesFiscaisPlemarok());
        obs->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(notaPrimeira);
        obs->Open();
        for (; !obs->Eof(); obs->Next()) ImprimeTextoTresLinhas(rd_, Txt(obs.get(), "OBSERVACAO"), d_.linha);
    }
    Rodape();
}

} // namespace

// Asks for confirmation before anything else, so a refusal leaves the printer untouched. A failure
// while the returns are being printed drops the current one, sends those before it and passes the
// exception on.
void Impressao_Nota_Devolucao_Plemarok(TComponent* Owner, TRDprint* RD) {
    if (!ConfirmaImpressao()) return;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    rd.SetFonteTamanhoPadrao(S10cpp);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetTamanhoQteLinhas(72);
    rd.SetTamanhoQteColunas(83);
    rd.Abrir();
    rd.Setup();   // the answer is not looked at
    const TOpcoesConsultas sql;
    try {
        auto cabecalho = AbreCabecalho(Owner, sql, &SqlCabecalhoSuframa);
        TQuery* c = cabecalho.get();
        TDatabase& db = *c->Database();
        bool primeira = true;
        for (c->First(); !c->Eof(); c->Next()) {
            // Marked before the page break, so that dropping a failed return also drops the page
            // opened for it.
            rd.MarcaTrabalho();
            if (!primeira) rd.Novapagina();
            primeira = false;
            // Has to live until Compoe returns, because the document holds only a plain pointer to
            // it.
            auto itens = Consulta(SqlItensPedido());
            itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
            itens->Open();
            TDocumento d{rd, c, itens.get(), sql, 0, 0, Num(c, "NOTA_ENTRADA"), QString()};
            d.documento = leiaute::NumeroFiscal(Txt(c, "CGC_CLIENTE"), Txt(c, "TIPO_PESSOA"));
            TDevolucaoPlemarok(d).Compoe();
            // The incoming invoice's state decides, not the return's.
            const QString situacao = Txt(c, "SITUACAO");
            if (situacao != QLatin1String("I") && situacao != QLatin1String("C")) {
                MarcaImpressa(c, sql, d.numero);
                // Committed return by return, so the marks of earlier returns survive when a later
                // one fails.
                db.CommitPoint();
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
