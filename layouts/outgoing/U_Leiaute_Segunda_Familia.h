// The frame the second family of outgoing-invoice layouts shares: each member
// is a row of data (dialog, page, job, number, update, port) and a routine
// that prints one invoice's blocks; the run over Q_Imprime_Nota (key 0 of
// KALDO.CLAUSULA_IN by stored number), the numbering, the write-back, the
// port by billing type and the continued pages are here.
#pragma once

#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/sys/Currency.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vcl {
class TDataSet;
class TRDprint;
}

namespace kaldo {

class TF_Nota_Faturada;

namespace leiaute {

enum class TDialogoMembro {
    PrintDialog,        // the standard dialog; refused: nothing happens
    SetupPorTrabalho,   // the component's set-up after each opening; its answer is not used
    SetupUmaVez,        // once, before any output; refused: silent abort
    Nenhum,
};
enum class TTrabalhoMembro { Um, PorNota };
enum class TNumeroMembro {
    Sequencia,   // mode 0: the company's next number under the sequence lock
    Proprio,     // the invoice's stored number; nothing is locked
};
enum class TAtualizacaoMembro {
    NotaC,           // Q_Atualiza_NotaC on every print, preview too
    Nota,            // Q_Atualiza_Nota on every print, preview too
    NotaCGuardada,   // Q_Atualiza_Titulo in the composition, Q_Atualiza_NotaC neither in preview nor for "I"
    Propria,         // the own block with the series check, on every print
    PropriaGuardada, // the own block, not for "I"; series "1" without number control, no message
};

// Page properties a member sets at run time; linhas 0 keeps the screen's.
struct TPaginaMembro {
    int linhas = 0;
    int colunas = 0;
    int linhasPorPolegada = 0;   // 6 or 8; 0: as the component has it
    int cpp = 20;                // the default pitch: 5, 10, 12, 15, 17 or 20
    std::optional<bool> spooler;   // none: as the component has it
    bool preview = false;        // preview forced on
};

struct TMembroSegundaFamilia {
    TDialogoMembro dialogo = TDialogoMembro::Nenhum;
    TPaginaMembro pagina;
    TTrabalhoMembro trabalho = TTrabalhoMembro::PorNota;
    TNumeroMembro numero = TNumeroMembro::Sequencia;
    TAtualizacaoMembro atualizacao = TAtualizacaoMembro::NotaC;
    bool portaPorFaturamento = false;
    int impressora = 0;   // RDprint, RDprint2 (2) or RDprint3 (3)
};

// What a member's composition gets for the current row of Q_Imprime_Nota.
struct TNotaSegundaFamilia {
    TF_Nota_Faturada& f;
    vcl::TRDprint& rd;
    vcl::TDataSet* nota;
    QString calculo;   // "calculo_faturamento"
    double numero = 0; // the number it prints
    bool reimpressao = false;
    TExecucaoNotas* execucao = nullptr;   // the 8.101-style run (guarded NotaC members) only
};

// The whole run of a member over the selected invoices.
void ExecutaSegundaFamilia(TF_Nota_Faturada** F_Nota_Faturada, const TMembroSegundaFamilia& membro,
                           const std::function<void(TNotaSegundaFamilia&)>& compoe);

// The port of the invoice's billing type: 4 for "NS"/"99", 5 for "NA"/"150",
// 3 otherwise. No row: the message and the silent abort; a name this
// installation does not map: EInOutError. Both before anything is printed.
int TipoFaturamento(vcl::TDataSet* nota);
QString PortaDoTipoFaturamento(vcl::TDataSet* nota);

// The own block: the company's series, then SITUACAO 'I', the series and the
// order's print date, in the invoice's transaction. A missing series: false
// (the caller ends the transaction, then shows SerieAusente and aborts).
// `serieUmSemControle`: series "1" when the company does not control note
// numbers, and no check.
bool AtualizaNotaPropria(vcl::TDataSet* nota, bool serieUmSemControle);
QString SerieAusente(double empresa);

// The customer's tax number: CPF groups unless "J", CNPJ groups for "J"; the
// parts that exist of a shorter number.
QString CpfCnpj(const QString& cgc, const QString& tipoPessoa);

// Q_Parametros for EmpresaAtual; Q_Frete for the invoice and a freight type.
void ReabreParametros(TF_Nota_Faturada& f);
void AbreFrete(TF_Nota_Faturada& f, vcl::TDataSet* nota, const QString& tipoFrete);

// Continued pages: N rows a page (less the allowance once a page began with
// the carried total), the carry lines, the footer of a page that continues
// and the header again.
struct TContinuacaoSegundaFamilia {
    int n = 14;
    bool tolerancia = true;            // Plemarok and Torvanic: false
    int colunaTransporte = 0;          // both carry lines
    TPosicao folha;                    // "Folha nn / nn - Continua..."
    std::vector<TCampoAsterisco> asteriscos;
    std::function<void()> rodape;      // the member's fixed footer texts
    std::function<void()> cabecalho;   // header again; sets the line counter to the line before the first item
    int colunaATransportar = 0;        // "A TRANSPORTAR" elsewhere than colunaTransporte; 0: there
    // Rows neither counted nor printed unless first (Kelvor_Quimica's placeholder seal rows).
    std::function<bool(vcl::TDataSet*)> ignora;
    // A member's own carry lines and sheet text (empty: the frame's), and
    // what follows the sheet text on a page that continues (the stub).
    std::function<void(int linha, double total)> deTransporte, aTransportar;
    std::function<QString(int pagina, int folhas)> textoFolha;
    std::function<void()> aposFolha;
};
// Pages the printing rule makes of rows with these totals; `contadas` is the
// row count the page count P takes (all of them when negative).
int PaginasContinuacao(const std::vector<vcl::Currency>& totais, int n, bool tolerancia, int contadas = -1);
// Prints the rows of `itens` from its first, `imprimeLinha` at the line
// counter; returns the pages printed.
int ImprimeItensContinuados(vcl::TRDprint& rd, vcl::TDataSet* itens, int& linha, const TContinuacaoSegundaFamilia& c,
                            const std::function<void(int linha)>& imprimeLinha);
// The last page's "Folha P / P" when there is more than one sheet. Members
// print it after their lower part, so it lies over whatever reaches its columns.
void ImprimeFolhaUltima(vcl::TRDprint& rd, TPosicao onde, int folhas);

} // namespace leiaute
} // namespace kaldo
