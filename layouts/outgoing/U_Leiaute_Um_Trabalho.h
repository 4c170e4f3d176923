// The numbering and write-back of the layouts that print all notes of a run
// in one job (Calmquin, Fendrowalkery): each note written back through
// Q_Atualiza_Nota in a transaction of its own, before the job goes out.
// Their page is one routine; each form gives its places and styles as data.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "layouts/outgoing/U_Leiaute_Ajudas.h"

namespace vcl {
class TDataSet;
class TQuery;
class TRDprint;
}

namespace kaldo {

class TF_Nota_Faturada;

namespace leiaute {

// One note of Q_Imprime_Nota, current when constructed:
//   mode 0: a new note takes the next number under the sequence lock, a note
//   already printed ("I") its stored number, and nothing is written for it;
//   mode > 0: the typed number, counted on per note written back.
// Going out of scope without Grava undoes the note's work.
class TNotaDoTrabalho {
public:
    // `saltaZeros`: a reserved number whose last six digits are zeros (seven
    // or more digits) is skipped to the next, so no form reads "000000".
    // `reimpressaoEmTodoModo`: a printed note keeps its stored number and
    // writes nothing in mode > 0 too.
    TNotaDoTrabalho(TF_Nota_Faturada& form, bool saltaZeros, bool reimpressaoEmTodoModo = false);
    ~TNotaDoTrabalho();
    TNotaDoTrabalho(const TNotaDoTrabalho&) = delete;
    TNotaDoTrabalho& operator=(const TNotaDoTrabalho&) = delete;

    double Numero() const { return numero_; }
    bool Reimpressao() const { return reimpressao_; }
    // Q_Atualiza_Nota with the number and the commit (nothing for a mode-0 reprint).
    void Grava();
    // The same with Q_Atualiza_NotaC: the series and kind of the order category.
    void GravaC();

private:
    void Grava(vcl::TQuery* atualizacao, bool serieEspecie);
    struct Trabalho;
    TF_Nota_Faturada& f_;
    std::unique_ptr<Trabalho> t_;
    double numero_ = 0;
    bool reimpressao_ = false;
};

// The page texts the Calmquin and Fendrowalkery forms share (Txt, Num and
// Moeda come from the layouts' helper unit).
// CNPJ mask for "J", CPF mask for any other kind.
QString DocumentoCliente(const QString& cgc, const QString& tipoPessoa);
// The customer's state registration as the database formats it.
QString InscricaoFormatada(vcl::TDataSet* nota);
// Hours and minutes of the database server's clock.
QString HoraServidor();
// A remark joined into one line and wrapped at blanks and tabs to `largura`.
QStringList QuebraObservacao(const QString& texto, int largura);
// Q_Item_Nota for the note: the C method's text when invoicing is "METODO_E",
// the text it holds otherwise; opened on its first row.
void AbreItens(TF_Nota_Faturada& f, const QString& calculo);
// The start line of the body remarks: `base` for fewer than 11 item rows, one
// lower for 11 or 12, two lower for more.
int LinhaObservacaoCorpo(int linhas, int base);
// Line `n` (1 or 2) of the plant statement of companies 1 (below category
// 210) and 2; empty for the others. The texts are installation settings.
QString Declaracao(double empresa, double categoria, int n);

// What changes from the Calmquin page to the Fendrowalkery page.
struct TPaginaUmTrabalho {
    unsigned estilo = 0;                 // heading, customer, amounts and carrier; 0: the default
    unsigned estiloItens = 0;
    unsigned estiloRodape = 0;           // the plant statement and the stub
    TPosicao marca, numero, natureza, cfop;
    bool naturezaComCodigo = false;      // "code-description" cut to 25, or the description cut to 28
    TPosicao cliente, documento, emissao;
    TPosicao endereco, bairro, cep, saida;
    TPosicao cidade, fone, uf, inscricao;
    TPosicao hora, selo;
    // Items from `linhaItens`, one a line.
    int linhaItens = 0;
    const char* mascaraCodigo = "#####";
    int situacao = 0, unidade = 0, quantidade = 0, peso = 0;
    int larguraUnidade = 3;
    int baseObservacaoCorpo = 0;
    int linhaObservacoes = 0;
    int linhaImpostos = 0, linhaTotais = 0;
    TPosicao transportadora, tipoFrete, placa, cgcTransportadora;
    TPosicao enderecoTransportadora, cidadeTransportadora, ufTransportadora, inscricaoTransportadora;
    TPosicao volumes, especie, pesoBruto, pesoLiquido;
    bool cgcTransportadoraFormatado = false;   // a 14-digit one as a CNPJ
    int larguraCidadeTransportadora = 0;       // 0: whole
    int linhaObservacao = 0;             // the additional remarks, four lines from it
    bool vencimentosCobranca = false;    // the due dates of a collection order
    int linhaDeclaracao = 0;             // statement line n at linhaDeclaracao + n
    int linhaCanhoto = 0;                // the stub's RG and number; the customer two lines below
};
// One note's page.
void ImprimePaginaUmTrabalho(TF_Nota_Faturada& f, vcl::TRDprint& rd, const QString& calculo, const QString& numero,
                             const TPaginaUmTrabalho& p);

// The number as the Calmquin and Fendrowalkery forms print it: its last six
// digits when longer, "000000" form otherwise.
QString NumeroSeisDigitos(double numero);

} // namespace leiaute
} // namespace kaldo
