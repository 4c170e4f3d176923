// Small helpers the outgoing-invoice layouts share inside this folder: field
// reading and the family's formats, and the steps whose only difference from
// one form to another is where they print (the body, the remarks, the freight
// sentence, the foot's queries and lists). Each layout passes its own columns.
#pragma once

#include <QString>

#include <memory>

namespace vcl {
class TDataSet;
class TQuery;
class TRDprint;
}

namespace kaldo {

class TF_Nota_Faturada;

namespace leiaute {

struct TCorpo;

QString Txt(vcl::TDataSet* ds, const char* campo);
double Num(vcl::TDataSet* ds, const char* campo);
// "###,###,##0.00"
QString Moeda(double v);
// "#,###,##0.00", the money of sentences and summaries.
QString MoedaFrase(double v);
// A query on the library's database with its text.
std::unique_ptr<vcl::TQuery> Consulta(const QString& texto);

// The company of the note current in the screen's grid (the hand-over).
double EmpresaNotaCorrente(TF_Nota_Faturada& f);

// Q_Fatura opened for the note.
vcl::TQuery* AbreFatura(TF_Nota_Faturada& f, vcl::TDataSet* nota);

// Where a layout prints its body rows; 0 leaves a column out.
struct TColunasCorpo {
    int codigo = 0;
    int larguraCodigo = 7;               // "#######" right-aligned to 7, or "#####" to 5
    int descricao = 0;
    int quantidade = 0;
    int classificacao = 0;
    int situacao = 0;
    int unidade = 0;
    int peso = 0;
    // The billing unit's quantity: in the weight column (true) or in the
    // quantity column again (false).
    bool quantidadeNoPeso = false;
    bool semQuantidade = false;          // always the weight, never the quantity
    int unitario = 0;
    int total = 0;
    int aliquota = 0;
    int texto = 0;                       // text rows without body remark
    int larguraTexto = 50;
    int totalTexto = 0;                  // their total and the SUFRAMA discount
    int observacaoCorpo = 0;             // body remarks
};
// The body query opened from Q_Item_Nota_Frig's text for the note, and its
// rows printed from the body's current line on. Returns the `tipo_frete` of
// the last row.
QString ImprimeCorpo(TF_Nota_Faturada& f, vcl::TRDprint& rd, vcl::TDataSet* nota, TCorpo& corpo,
                     const TColunasCorpo& c, bool suframa);
// After the body: one line down, then the note's remarks.
void ImprimeObservacoes(TF_Nota_Faturada& f, vcl::TRDprint& rd, vcl::TDataSet* nota, TCorpo& corpo, int largura,
                        int coluna);
// One empty line when the count is below the threshold, then the CIF freight
// sentence when the note has freight.
void ImprimeFraseFrete(vcl::TRDprint& rd, vcl::TDataSet* nota, TCorpo& corpo, int espacamento, int coluna);

// Q_Parametros for the session's company and Q_Frete for the note and the
// body's last freight type; the freight of the second totals line.
QString FreteRodape(TF_Nota_Faturada& f, vcl::TDataSet* nota, const QString& tipoFreteItem);
// Both totals lines; the single-page forms of the Zaferu type print "0,00"
// in the two substitution fields.
void ImprimeTotais(vcl::TRDprint& rd, vcl::TDataSet* nota, const QString& frete, int linha1, int linha2,
                   const int (&colunas)[5], bool substituicaoZero);

// "MERCADORIA PRODUZIDA POR ... SIF ..." from the grid's current row; empty
// without SIF.
QString LinhaOrigem(TF_Nota_Faturada& f);

// The ICMS summary from `linha`, one row a line.
void ImprimeResumo(TF_Nota_Faturada& f, vcl::TRDprint& rd, vcl::TDataSet* nota, int linha, const int (&colunas)[5],
                   int larguraObservacao);

// The fiscal list prices: products whose list price is above the item's,
// in blocks side by side, twelve at most.
struct TPauta {
    int linhaTitulo = 0, colunaTitulo = 0;
    int linhaCabecalho = 0;
    int linhaProduto = 0;
    int linhasBloco = 4;
    int codigo[3] = {};
    int preco[3] = {};
};
void ImprimePauta(TF_Nota_Faturada& f, vcl::TRDprint& rd, const TPauta& p);

// The distinct classification pairs of the note's items, four a line, eight at most.
void ImprimeClassificacoes(vcl::TRDprint& rd, vcl::TDataSet* nota, int linha, const int (&colunas)[4]);
// "Motorista: " and the load list's driver, cut to `largura`.
void ImprimeMotorista(vcl::TRDprint& rd, vcl::TDataSet* nota, int linha, int coluna, int largura);

} // namespace leiaute
} // namespace kaldo
