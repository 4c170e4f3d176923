// The frame the return-invoice forms share, as steps a form runs with its own
// values: the company look-up of the host screen's current return and the
// hand-over to a sister form (before the printing component is touched); the
// page set-up with Abrir and Setup (its answer not looked at); the rural
// property of the Owner; the header, item and referenced-notes queries over
// the returns of key-list 0; the document loop with a job mark per document;
// the item area (product rows, remark rows, discount lines, body remarks)
// with its limit; and the printed mark, committed, for a return neither
// printed ('I') nor cancelled ('C').
//
// A form gives its page, its query options and `compoe`, which prints one
// document; the loop marks it afterwards. A failure of a document (the
// limit, a database error) drops its pages since its mark, sends the
// documents before it, then shows the message (and ends silently) or lets
// the error pass.
#pragma once

#include "core/ReservaNumeroNota.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace vcl {
class TComponent;
class TDataSet;
class TQuery;
class TRDprint;
}

namespace kaldo::devolucao {

using leiaute::TPosicao;

// What a form changes in the frame's queries.
struct TOpcoesConsultas {
    QString comentario;                  // e.g. "/*PRG#7920*/", after each first keyword
    bool semSubstituicao = false;        // no ICMS substitution columns
    bool semHoraTipo = false;            // no entry time and no return kind
    // The items ordered by description (binary) and returned note, each row
    // with the return's row count QTD_ITENS.
    bool contaItens = false;
    // The numbered forms' header: the return's own remarks and stored number,
    // volumes 0, no entry time.
    bool numerada = false;
    bool observacoesCorpo = false;       // remark rows from the referenced notes' body remarks
    bool ipi = false;                    // the item's IPI value and the product's rate
    bool observacaoDevolucao = false;    // the return's own OBSERVACAO in place of the invoice's remarks
    bool tipoPessoaTransportadora = false; // the carrier entity's kind as TIPO_PESSOA_TRANSP
    // SqlItensProdutos: the item total as quantity times unit value for every
    // unit, weight included; and the returned note's item IPI rate and value.
    bool totalPelaQuantidade = false;
    bool ipiDoItem = false;
};

QString SqlEmpresa();
// The company look-up of the Nastrel family's continuous forms.
QString SqlEmpresaMarcada();
QString SqlPropriedade(const TOpcoesConsultas& o);
// The six address columns from the customer, or (comPropriedade) from the
// parameters of the property look-up's row.
QString SqlCabecalho(const TOpcoesConsultas& o, bool comPropriedade);
// The six address columns alone, as SqlCabecalho writes them.
QString SqlEnderecoCliente(bool comPropriedade);
QString SqlItens(const TOpcoesConsultas& o);
// The returned products alone (no discount lines), every item column.
QString SqlItensProdutos(const TOpcoesConsultas& o);
QString SqlNotasReferenciadas(const TOpcoesConsultas& o);
QString SqlMarcaImpressa(const TOpcoesConsultas& o);

// The Owner's property look-up, then the header query `montaSql` writes for
// its outcome, the property's values bound, opened.
std::unique_ptr<vcl::TQuery> AbreCabecalho(vcl::TComponent* Owner, const TOpcoesConsultas& sql,
                                           const std::function<QString(bool comPropriedade)>& montaSql);

// The company of a return: its first referenced note's, 0 without one.
double EmpresaDaDevolucao(const QString& sql, double idDevolucao);
// The company of the host screen's current return.
double EmpresaDevolucaoCorrente();

// The hand-over: the sister's whole job for the listed company, then the
// silent abort; false when no code matches.
using TProcedimentoDevolucao = void (*)(vcl::TComponent*, vcl::TRDprint*);
bool Despacha(vcl::TComponent* Owner, vcl::TRDprint* RD,
              std::initializer_list<std::pair<int, TProcedimentoDevolucao>> irmas);
// The same for a company already read.
bool Despacha(double empresa, vcl::TComponent* Owner, vcl::TRDprint* RD,
              std::initializer_list<std::pair<int, TProcedimentoDevolucao>> irmas);

// The form's page, at 20 cpi and 8 lines an inch unless said.
struct TPaginaDevolucao {
    int linhas = 0;
    int colunas = 0;
    bool seisLinhas = false;             // 6 lines an inch
    bool gerenciador = false;            // through the print spooler
    bool setup = true;                   // Setup after Abrir
    bool marcaPelaNota = false;          // the mark follows the incoming invoice's SITUACAO, not the return's
};

// One document being composed: its header row, its item query and the counters.
struct TDocumento {
    vcl::TRDprint& rd;
    vcl::TDataSet* cabecalho;
    vcl::TQuery* itens;
    const TOpcoesConsultas& sql;
    int linha = 0;                       // the item area's line counter
    int linhas = 0;                      // counted lines of the item area
    double numero = 0;                   // the entry number
    QString documento;                   // the customer's document as printed
    bool numeroGeral = false;            // the number as plain text, not "000000"
};

// The item area of a form; a column 0 is not printed.
struct TAreaItens {
    int linhaInicial = 0;                // the counter before the first item
    int codigo = 0, descricao = 0, quantidade = 0, classificacao = 0, situacao = 0, unidade = 0, peso = 0,
        unitario = 0, total = 0, aliquota = 0;
    int observacao = 0;                  // remark rows
    int descricaoDesconto = 0, valorDesconto = 0;
    int larguraCorpo = 0, colunaCorpo = 0;
    int larguraCodigo = 7;               // the code's mask and padding
    int limite = 20;                     // counted lines a document may take
    int ultimaLinha = 0;                 // the last line the area may print on; 0: no such bound
};
// Rows, the blank line, the body remarks; then the limit (message, silent abort).
void ImprimeAreaItens(TDocumento& d, const TAreaItens& a);

// The header block.
struct TPosicoesCabecalho {
    TPosicao numero, marca, natureza, cfop;
    TPosicao cliente, documento, emissao;
    TPosicao endereco, bairro, cep, entrada;
    TPosicao cidade, fone, uf, inscricao, hora;
    unsigned estiloNatureza = 0;         // 0: the page's default
};
// A position of line 0 is not printed.
void ImprimeCabecalho(const TDocumento& d, const TPosicoesCabecalho& p);
// The entry number "000000", expanded.
void ImprimeNumero(const TDocumento& d, TPosicao p);

// Both totals lines: base, ICMS, substitution base and tax ("0,00" without
// the substitution columns), products; freight, "0,00", expenses, IPI, total.
void ImprimeTotais(const TDocumento& d, int linha1, int linha2, const int (&colunas1)[5], const int (&colunas2)[5]);

struct TPosicoesTransporte {
    TPosicao transportadora, tipoFrete, placa, cgc;
    TPosicao endereco, cidade, uf, inscricao;
    TPosicao volumes, especie, pesoBruto, pesoLiquido;
};
void ImprimeTransporte(const TDocumento& d, const TPosicoesTransporte& p, bool pesos = true);

// "ENTRADA DEVOLUCAO REFERENTE A:" at `titulo` and one note a line below it,
// at most `maximo`; nothing without referenced notes. The notes printed.
int ImprimeNotasReferenciadas(const TDocumento& d, TPosicao titulo, int maximo);

// The item limit's refusal: the document's pages since its mark dropped,
// the documents before it sent, the message, the silent abort.
[[noreturn]] void RecusaDocumento(vcl::TRDprint& rd);

// The property look-up of the Owner, then the header query, opened.
std::unique_ptr<vcl::TQuery> AbreCabecalho(vcl::TComponent* Owner, const TOpcoesConsultas& sql);
// The printed mark of the current header row with `numero`; the caller commits.
void MarcaImpressa(vcl::TDataSet* cabecalho, const TOpcoesConsultas& sql, double numero);

// A form's own entry number of the current header row, decided before the
// document's page; a reservation it opens is held until the printed mark's
// commit, so no other workstation takes the number meanwhile.
using TNumeraDevolucao =
    std::function<double(vcl::TRDprint& rd, vcl::TDataSet* cabecalho, std::optional<TReservaNumeroNota>& reserva)>;

// The run: page set-up, Abrir, Setup, the property look-up, the header query,
// then per document the number (`numera`, else NOTA_ENTRADA), the mark, the
// page advance, `compoe` and the printed mark; Fechar at the end.
void ExecutaDevolucao(vcl::TComponent* Owner, vcl::TRDprint* RD, const TPaginaDevolucao& pagina,
                      const TOpcoesConsultas& sql, const std::function<void(TDocumento&)>& compoe,
                      const TNumeraDevolucao& numera = {});

// The header without the return kind, the entry time and the substitution
// columns, with the return's own remarks and the customer's SUFRAMA validity.
QString SqlCabecalhoSuframa(bool comPropriedade);
// The items of a return (:ID_DEVOLUCAO_CLIENTE) in three parts: the returned
// products billed as their order items (description, the note item's unit, the
// reverse nature, the classification code), the discount lines but 'ES', and one
// SUFRAMA line per note whose order category validates it while the code is
// valid; products by code, then the discount lines, then the SUFRAMA lines
// (columns 24 and 25 order the text rows).
QString SqlItensPedido();

} // namespace kaldo::devolucao
