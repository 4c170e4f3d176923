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
class TExecucaoNotas;

// The invoiced-notes screen a layout export was handed; refused when missing.
TF_Nota_Faturada& TelaDasNotas(TF_Nota_Faturada** F_Nota_Faturada);

QString Txt(vcl::TDataSet* ds, const char* campo);
double Num(vcl::TDataSet* ds, const char* campo);
// "###,###,##0.00"
QString Moeda(double v);
// "#,###,##0.00", the money of sentences and summaries.
QString MoedaFrase(double v);
// A query on the library's database with its text.
std::unique_ptr<vcl::TQuery> Consulta(const QString& texto);

// The page of the Nastrel family's forms: `linhas` by `colunas` at 20 cpi,
// 8 lines an inch (or 6), through the print manager.
void PreparaPagina(vcl::TRDprint& rd, int linhas, int colunas, bool oitoLinhasPorPolegada);

// A place on the form.
struct TPosicao {
    int linha = 0;
    int coluna = 0;
};

// Every instalment of `parcelas` (from its current row) as running entries
// from `linha`, column 1: number, two blanks, due date, two blanks, value; an
// entry that would pass column 146 starts the next line at column 1, and the
// next entry starts ten columns after one. No last slot: all of them print.
void ImprimeParcelasCorridas(vcl::TRDprint& rd, vcl::TDataSet* parcelas, int linha);
// `texto` at `p` in `estilo`; 0 keeps the printer's default style.
void Imp(vcl::TRDprint& rd, TPosicao p, const QString& texto, unsigned estilo = 0);

// A right-aligned amount whose column follows a neighbour's last character
// (the weight before the unit value on the Dorphane form, the code and the
// remark before the summary's amounts): its padding only moves it, or its
// blanks would wipe out the neighbour's last characters on the form.
void ImpSemBrancos(vcl::TRDprint& rd, int linha, int coluna, const QString& texto);

// The operation nature (cut to 40) and its CFOP.
void ImprimeNatureza(vcl::TRDprint& rd, vcl::TDataSet* nota, TPosicao natureza, TPosicao cfop, unsigned estilo = 0);

// Where a layout prints the customer block.
struct TPosicoesCliente {
    TPosicao nome, documento, emissao;
    TPosicao endereco, bairro, cep, saida;
    TPosicao cidade, fone, uf, inscricao;
    TPosicao hora;                       // line 0: the form has no exit time
};
void ImprimeCliente(vcl::TRDprint& rd, vcl::TDataSet* nota, const TPosicoesCliente& p);

// Where a layout prints the carrier, the volumes and the order number.
struct TPosicoesTransporte {
    TPosicao transportadora, tipoFrete, placa, cgc;
    TPosicao endereco, cidade, uf, inscricao;
    TPosicao volumes, especie, marca, pesoBruto, pesoLiquido;
    TPosicao pedido;
    unsigned estiloPlaca = 0;
    int larguraPesos = 0;                // the weights right-aligned to it; 0: as they come
};
void ImprimeTransporte(vcl::TRDprint& rd, vcl::TDataSet* nota, const TPosicoesTransporte& p);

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
    bool unitarioSemBrancos = false;     // placed by its digits: the weight's last character is its first column
    int total = 0;
    int aliquota = 0;
    int texto = 0;                       // text rows without body remark
    int larguraTexto = 50;
    int larguraDescricao = 40;           // of the product rows
    bool semPonto = false;               // a text row whose description is "." prints no description
    int totalTexto = 0;                  // their total and the SUFRAMA discount
    int observacaoCorpo = 0;             // body remarks
};
// The body query opened from Q_Item_Nota_Frig's text for the note, and its
// rows printed from the body's current line on. Returns the `tipo_frete` of
// the last row.
QString ImprimeCorpo(TF_Nota_Faturada& f, vcl::TRDprint& rd, vcl::TDataSet* nota, TCorpo& corpo,
                     const TColunasCorpo& c, bool suframa);
// Q_Observacao with the remarks of the note's tax groups, shorter for
// carcass-distribution load lists, opened on its first row.
void AbreObservacao(TF_Nota_Faturada& f);
// After the body: one line down, then the note's remarks.
void ImprimeObservacoes(TF_Nota_Faturada& f, vcl::TRDprint& rd, TCorpo& corpo, int largura, int coluna);
// One empty line when the count is below the threshold, then the CIF freight
// sentence when the note has freight.
void ImprimeFraseFrete(vcl::TRDprint& rd, vcl::TDataSet* nota, TCorpo& corpo, int espacamento, int coluna);

// The whole body of a single-page form: its rows from `linha` on, the
// remarks, the freight sentence, then the note refused when the body took
// more than `limite` lines. Returns the `tipo_frete` of the last row.
struct TFimCorpo {
    int larguraObservacao = 0;
    int colunaTexto = 0;                 // of the remarks and the freight sentence
    int espacamento = 0;
    int limite = 0;
};
QString ImprimeCorpoInteiro(TF_Nota_Faturada& f, vcl::TRDprint& rd, vcl::TDataSet* nota, TExecucaoNotas& execucao,
                            int linha, const TColunasCorpo& c, bool suframa, const TFimCorpo& fim);

// Q_Parametros for the session's company and Q_Frete for the note and the
// body's last freight type; the freight of the second totals line.
QString FreteRodape(TF_Nota_Faturada& f, vcl::TDataSet* nota, const QString& tipoFreteItem);
// Both totals lines; the single-page forms of the Zaferu type and the
// one-job forms print "0,00" in the two substitution fields.
void ImprimeTotais(vcl::TRDprint& rd, vcl::TDataSet* nota, const QString& frete, int linha1, int linha2,
                   const int (&colunas)[5], bool substituicaoZero, unsigned estilo = 0);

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
    int codigo[4] = {};
    int preco[4] = {};
    // A first block shorter than the others (0: as the others), and where the
    // further blocks put their heading and first product (0: as the first).
    int linhasPrimeiroBloco = 0;
    int linhaCabecalhoSeguintes = 0;
    int linhaProdutoSeguintes = 0;
    // The form's own statement for the list's price table (its first row's
    // tabela_pauta); empty: the configuration's.
    QString sqlTabela{};
};
void ImprimePauta(TF_Nota_Faturada& f, vcl::TRDprint& rd, const TPauta& p);

// The distinct classification pairs of the note's items, four a line, eight at most.
// `programa` tags the statement with the form's program number.
void ImprimeClassificacoes(vcl::TRDprint& rd, vcl::TDataSet* nota, int linha, const int (&colunas)[4],
                           int programa = 4492);
// "Motorista: " and the load list's driver, cut to `largura`.
void ImprimeMotorista(vcl::TRDprint& rd, vcl::TDataSet* nota, int linha, int coluna, int largura);

} // namespace leiaute
} // namespace kaldo
