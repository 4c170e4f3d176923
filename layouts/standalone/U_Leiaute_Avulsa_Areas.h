// Goods and services in two areas of one form, continued on further forms
// (the Umbrax, Plemarok and Torvanic forms). A round prints the
// next goods row when its turn has come (the line budget counted first), then
// the service step fills the services area once the goods are done or their
// area is full; a note that goes on closes the form with the carried sums
// ("A TRANSPORTAR") and the masks, and opens the next one with the header and
// the carried sums again ("DE TRANSPORTE"). Each form gives its places and
// widths as data and its rows through the hooks.
#pragma once

#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "platform/sys/Currency.h"

#include <QString>

#include <memory>
#include <vector>

namespace kaldo::avulsa {

extern const QString kATransportar;      // "A TRANSPORTAR....    " and the sum
extern const QString kDeTransporte;      // "DE TRANSPORTE ..... " and the sum

// A run of asterisks over a field of a form the note continues.
struct TMascaraAvulsa {
    int linha = 0, coluna = 0, tamanho = 0;
};
void ImprimeMascaras(vcl::TRDprint& rd, const std::vector<TMascaraAvulsa>& mascaras);

// A header-row column at a place: its first `corte` characters (0: whole) in `estilo`.
struct TCampoAvulsa {
    int linha = 0, coluna = 0;
    const char* campo = nullptr;
    int corte = 0;
    unsigned estilo = 0;
};
void ImprimeCampos(vcl::TRDprint& rd, vcl::TDataSet* c, const std::vector<TCampoAvulsa>& campos);

// The goods of the note, the item's CFOP as text and its key as text; with
// `observacoes`, one row more for each ICMS observation of the note.
QString SqlBensAreas(const TOpcoesConsultas& o, bool observacoes);
QString SqlServicosAreas(const TOpcoesConsultas& o);

// Places and widths of a form.
struct TFormaAreas {
    int linhaProduto = 25, linhaServico = 39;   // first lines of both areas, on every form
    int linhaProdutoInicial = 0;         // the goods' first line on the note's first form; 0: linhaProduto
    int produtosPorForma = 10;           // goods-area lines before the services may print
    int servicosPorPasso = 5;            // lines of one service step
    int esperaServicos = 12;             // the last good waits while more service passes are left
    int larguraPrimeira = 27;            // the goods description: first piece, then up to six of 32
    int larguraSeguinte = 32;
    int pedacosSeguintes = 6;
    int larguraServico = 27;
    int colunaDescricao = 8;
    unsigned estiloDescricao = 32;       // vcl::comp12; 0 the default pitch
    int colunaServico = 8;
    unsigned estiloServico = 32;
    int colunaImposto = 8;               // the withheld-tax line, in comp12
    // A form change without a product carry-in line starts the product lines
    // of the page at 0; otherwise they keep their value, so a full area stays
    // full while the product sum is 0.
    bool zeraProdutosNaForma = true;
    int colunaTransportar = 28;
    int colunaDeTransporteProduto = 8, colunaDeTransporteServico = 2;
};

// One note of such a form; the per-note values start afresh with it.
class TNotaAreas {
public:
    // The goods and services queries take the note's key as SEQ_NOTA; a goods
    // row whose TIPO is not 'I' (an observation row) only takes its line.
    TNotaAreas(vcl::TRDprint& rd, vcl::TQuery* cabecalho, const TOpcoesConsultas& sql, const TFormaAreas& forma,
               const QString& sqlBens, const QString& sqlServicos);
    virtual ~TNotaAreas();

    // The rounds until every goods and service item is printed.
    void Rodadas();

protected:
    virtual void Cabecalho(bool continuacao) = 0;
    // The goods row but its description, at the product line.
    virtual void LinhaBem() = 0;
    // The masks and the foot of a form the note continues.
    virtual void RodapeContinuacao() = 0;
    // A service item begins at the service line (before its description).
    virtual void InicioServico() {}
    // The withheld-tax line: the item's rate and the running sum.
    virtual QString TextoImposto(double irrf, double soma) const;

    bool TemServicos() const { return temServicos_; }
    double Sequencial() const;
    vcl::TRDprint& rd_;
    vcl::TQuery* c_;
    const TOpcoesConsultas& sql_;
    const TFormaAreas& f_;
    std::unique_ptr<vcl::TQuery> bens_, servicos_;
    double numero_ = 0;
    QString documento_;
    int linhaProduto_ = 0, linhaServico_ = 0;

private:
    void ImprimeBem();
    // The service step; true when it placed anything or changed the form.
    bool PassoServico();
    void MudaForma();

    int produtosNaForma_ = 0;
    int orcamento_ = 0;
    int passes_ = 0;
    bool temServicos_ = false;
    QString pendente_;
    bool impostoFeito_ = false;
    vcl::Currency somaProdutos_, somaServicos_, impostoRenda_;
};

} // namespace kaldo::avulsa
