// The print frame the stand-alone invoice forms share: the notes of key-list
// 0 with ORIGEM 'M', read by queries of the frame's own (each form chooses its
// options), one print job for the run, a mark before each note, the item area
// with its row counter and the limit of 20 rows, and the after-print block
// that marks the note printed, renumbers its titles and stores its number as
// the company's last one.
//
// A failure of a note (the limit, a database error) drops that note's pages
// since its mark, sends the notes before it, then shows the message (and ends
// silently) or lets the error pass.
#pragma once

#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "platform/sys/Currency.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace vcl {
class TComponent;
class TDataSet;
class TQuery;
class TRDprint;
}

namespace kaldo::avulsa {

using leiaute::Imp;
using leiaute::TPosicao;

// Blanks before the text up to `tamanho`; nothing trimmed, nothing cut.
QString CompletaEsquerda(const QString& texto, int tamanho);

// What a form changes in the frame's queries.
struct TOpcoesConsultas {
    QString comentario;                  // e.g. "/*PRG#7919*/", after each first SELECT
    bool semEmpresa = false;             // no EMPRESA join (no SIF, no company name)
    bool semHoraSaida = false;
    bool semSubstituicao = false;        // no ICMS substitution columns
    QString nomeValorIcmsSubstituicao = QStringLiteral("VALOR_ICMS_SUBSTITUICAO");
    bool unidadePropria = false;         // the item's own unit, not the product's weight unit
    bool tipoItem = false;               // the item's TIPO column
    bool somenteProdutos = false;        // only the items of TIPO 'P'
    bool tipoPessoaTransportadora = false; // the carrier entity's kind as TIPO_PESSOA_TRANSP
    bool nomeSemCodigo = false;          // NOME_CLIENTE the entity's name alone
    bool descricaoDaPropriedade = false; // address and district the rural property's description and district
    bool regimeDecreto49113 = false;     // a rule marked for the decree's regime only for such customers
    bool vendaOrgaoPublico = false;      // the order category's VENDA_ORGAO_PUBLICO
    bool pagamento = false;              // DESCRICAO_PAGAMENTO and DESCRICAO_ESPECIE_COBRANCA
    bool semSequencia = false;           // the after-print block leaves the company's last number
    bool propriedadeAgricola = false;    // the agricultural property: its address alone, its state registration
    bool nomeDaPropriedade = false;      // with propriedadeAgricola: the address is "name-address"
    bool entidadeOpcional = false;       // a customer without entity still comes
    bool valorIss = false;               // VALOR_ISS: the items' VALOR_TOTAL × ISS / 100
    bool baseSoComIcms = false;          // BASE_ICMS 0 when the note has no ICMS
    bool transportadoraEmBranco = false; // one blank, not 'O PROPRIO', for a note without carrier
    bool freteEPropriedade = false;      // ALIQUOTA_FRETE, ID_PROPRIEDADE_RURAL; the registration as INSCRICAO_CLIENTE
};

QString SqlDespacho(const TOpcoesConsultas& o);
QString SqlCabecalho(const TOpcoesConsultas& o);
QString SqlItens(const TOpcoesConsultas& o);
QString SqlParcelas(const TOpcoesConsultas& o);
QString SqlObservacoesIcms(const TOpcoesConsultas& o);
QString SqlTributacao(const TOpcoesConsultas& o);
QString SqlClassificacoes(const TOpcoesConsultas& o);
QString SqlImprimiu(const TOpcoesConsultas& o);

// The highest company of the selection, 0 for none (every ORIGEM counts).
double EmpresaDaSelecao(const TOpcoesConsultas& o);

// The form's page.
struct TPaginaAvulsa {
    int linhas = 0;
    int colunas = 0;
    bool oitoLinhas = true;
    int fonte = 0;                       // vcl::TFonteTamanho
    bool gerenciador = false;            // through the print manager (spooler)
    int limite = 20;                     // item-area rows a note may take; 0: no limit (continued forms)
};

// One note being composed: its header row, its item query and the counters.
struct TNotaAvulsa {
    vcl::TRDprint& rd;
    vcl::TDataSet* cabecalho;
    vcl::TQuery* itens;
    const TOpcoesConsultas& sql;
    int linha = 0;                       // line counter
    int linhas = 0;                      // row counter of the item area
    double numero = 0;
    QString documento;                   // the customer's document as printed
};

// The item area of a form; a column 0 is not printed.
struct TAreaItens {
    int linhaInicial = 0;                // the counter before the first item
    int larguraCodigo = 7;
    int larguraDescricao = 50;           // pieces of it, up to four; 0: the text as stored, in one row
    int linhaEmBranco = 19;              // one blank line when the rows are below it; 0: never
    bool clausulaFrete = true;
    int codigo = 0, descricao = 0, quantidade = 0, classificacao = 0, situacao = 0, unidade = 0, peso = 0,
        unitario = 0, total = 0, icms = 0, ipi = 0;
    int larguraUnitario = 10;
    int pedacosCorpo = 2, larguraCorpo = 150, colunaCorpo = 11;
    int pedacosIcms = 3, larguraIcms = 143, colunaIcms = 11, colunaIcmsSeguinte = 11;
    int colunaFrete = 11;
};
// The rows of the area; `imprime` false only counts them (for the limit).
void ImprimeAreaItens(TNotaAvulsa& n, const TAreaItens& a, bool imprime = true);
constexpr int kLimiteLinhas = 20;

// The receivable titles of the note in due-date order (missing species left out).
std::unique_ptr<vcl::TQuery> AbreParcelas(const TNotaAvulsa& n);
// One instalment slot: number, due date, value right-aligned to 10.
void ImprimeParcela(const TNotaAvulsa& n, vcl::TDataSet* parcela, int linha, const int (&colunas)[3]);

// The note number "000000" in comp12.
void ImprimeNumero(const TNotaAvulsa& n, TPosicao p);

// The header block.
// A hora at column 0 is not printed (forms without the exit time).
struct TPosicoesCabecalho {
    TPosicao marca, numero, natureza, cfop;
    TPosicao cliente, documento, emissao;
    TPosicao endereco, bairro, cep, saida;
    TPosicao cidade, fone, uf, inscricao, hora;   // a mark or exit time at line 0 is not printed
    unsigned estiloNumero = 32;          // vcl::comp12; vcl::expandido on some forms
    unsigned estiloNatureza = 0;         // 0: the page's default
};
void ImprimeCabecalho(const TNotaAvulsa& n, const TPosicoesCabecalho& p);

// Both totals lines: base, ICMS, substitution base and tax ("0,00" when the
// header query has no substitution columns), products; freight, insurance,
// expenses, IPI, total.
void ImprimeTotais(const TNotaAvulsa& n, int linha1, int linha2, const int (&colunas)[5]);
void ImprimeTotais(const TNotaAvulsa& n, int linha1, const int (&colunas1)[5], int linha2, const int (&colunas2)[5]);
// The same for the forms whose header query has no substitution columns:
// "0,00" in both substitution slots.
void ImprimeTotaisSemSubstituicao(const TNotaAvulsa& n, int linha1, int linha2, const int (&colunas)[5]);

// Four instalment slots of three lines (number, due date, value), each text
// right-aligned to 20; a fifth title is left out.
void ImprimeParcelasEmColunas(const TNotaAvulsa& n, const int (&linhas)[3], const int (&colunas)[4]);

struct TPosicoesTransporte {
    TPosicao transportadora, tipoFrete, placa, cgc;
    TPosicao endereco, cidade, uf, inscricao;
    TPosicao volumes, especie, pesoBruto, pesoLiquido;
    QString mascaraPeso = QStringLiteral("###.00");
    int larguraPeso = 0;                 // the weights right-aligned to it; 0: as they come
    bool placaPadrao = false;            // the plate in the default pitch, not comp12
};
void ImprimeTransporte(const TNotaAvulsa& n, const TPosicoesTransporte& p);

// "MERCADORIA PRODUZIDA POR ... SIF ..."; empty without SIF.
QString LinhaSif(const TNotaAvulsa& n);
// Pieces of `largura` of a memo joined into one line, at most `pedacos`, each
// printed at the line counter when not empty, the counter moving on.
void ImprimePedacos(TNotaAvulsa& n, const QString& texto, int largura, int pedacos, int coluna);

// The tax rows from the line after `linha`; returns the counter after them.
// `semBrancos`: the base and the tax start after their padding, for the forms
// whose base and tax columns fall inside the CFOP's and the remark's (the
// padding would blank their last characters on the line).
int ImprimeTributacao(TNotaAvulsa& n, int linha, const int (&colunas)[5], bool semBrancos = false);
// Eight classification slots, four a line.
void ImprimeClassificacoes(const TNotaAvulsa& n, int linha, const int (&colunas)[4]);

// Continuation pages, for the forms that continue a note: the rows used on
// the current page against its capacity, the carried amount (the items'
// VALOR_TOTAL so far, in exact money), the carry-out line at the foot of a
// page the note continues, the star fillers of the totals and carrier fields
// on every page but the last, the carry-in line on the next page after its
// header, and the page budget of the forms that count a note's pages first.
// A form makes one for each note, so everything starts afresh.
struct TContinuacaoAvulsa {
    struct TTexto {
        TPosicao onde;
        QString texto;
    };
    int capacidade = 0;                  // item-area rows a page
    int linhasNaPagina = 0;
    vcl::Currency transportado;
    int orcamento = -1;                  // page changes still allowed; -1: not counted
    TTexto transportar;                  // e.g. "A TRANSPORTAR", the amount after it
    TTexto transporte;                   // e.g. "DE TRANSPORTE"
    QString mascara = QStringLiteral("###,###,##0.00");
    std::vector<TTexto> asteriscos;      // the fillers, in place of the values

    void Soma(double valor) { transportado += vcl::Currency(valor); }
    bool Cabe(int linhas = 1) const { return linhasNaPagina + linhas <= capacidade; }
    // Carry-out, fillers, Novapagina, the form's header, carry-in; the page's
    // rows start afresh (the carry-in line is not an item row). False, and
    // nothing placed, when the budget allows no further page.
    bool Continua(vcl::TRDprint& rd, const std::function<void()>& cabecalho);
    // The pages `linhas` item rows take at `capacidade` a page (at least one).
    static int Paginas(int linhas, int capacidade);
};

// The run: the header query, the page, Abrir, Setup (its answer not looked
// at), then per note the mark, the page advance, the row count against the
// page's limit (when it has one), `compoe` and the after-print block (not for
// a note read as 'I'); Fechar at the end.
void ExecutaAvulsa(vcl::TComponent* Owner, vcl::TRDprint* RD, const TPaginaAvulsa& pagina,
                   const TOpcoesConsultas& sql, const TAreaItens& area,
                   const std::function<void(TNotaAvulsa&)>& compoe);

// The after-print block of the current header row (the caller skips a note
// read as 'I'); it commits.
void ExecutaBlocoImpressao(vcl::TDataSet* cabecalho, const TOpcoesConsultas& sql);

// The item limit's refusal: the note's pages since its mark dropped, the
// notes before it sent, the message, the silent abort.
[[noreturn]] void RecusaNota(vcl::TRDprint& rd);

// The per-note loop of the forms that set up their page themselves (after a
// print gate, with a preview): for each header row the mark, the page advance,
// `compoe` and the after-print block (not for a note read as 'I'); an error
// drops the note's pages since its mark and sends the notes before it. The
// caller has opened the job; Fechar at the end.
// `escreve`, when given, also decides whether the block runs (after `compoe`).
void ImprimeNotas(vcl::TRDprint& rd, vcl::TQuery* cabecalho, const TOpcoesConsultas& sql,
                  const std::function<void()>& compoe, const std::function<bool()>& escreve = {});

// The Nastrel family's dispatch: the sister's run for the listed company,
// then the silent abort; false when no code matches.
using TProcedimentoAvulsa = void (*)(vcl::TComponent*, vcl::TRDprint*);
bool Despacha(vcl::TComponent* Owner, vcl::TRDprint* RD, const TOpcoesConsultas& sql,
              std::initializer_list<std::pair<int, TProcedimentoAvulsa>> irmas);

} // namespace kaldo::avulsa
