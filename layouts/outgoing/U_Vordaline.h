// Impressao_Nota_Saida_Vordaline: the outgoing invoices of the screen's comma
// list on the Vordaline form read at 8 lines per inch, all notes in one job of
// RDprint1, 20 body units a page with the carried total (export
// ex_impressao_nota_saida_vordaline). The VordalineNovo layout is this one
// with a wider item line and the customer document by the rural property.
#pragma once

#include "platform/sys/Currency.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vcl {
class TDataSet;
class TRDprint;
}

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Vordaline(TF_Nota_Faturada** F_Nota_Faturada);

namespace leiaute {

// What the two Vordaline forms do differently.
struct TVariacaoVordaline {
    bool spooler = false;
    // The customer's document of line 11 (`nota` the header row, `tipoPessoa` the customer's kind).
    std::function<QString(vcl::TDataSet* nota, const QString& tipoPessoa)> documento;
    // The columns and texts of a product row.
    std::function<std::vector<std::pair<int, QString>>(vcl::TDataSet* item)> produto;
};

// The notes of a comma list of keys: whole numbers only (anything else
// raises a clear error), empty for an empty list.
QStringList NotasDaLista(const QString& clausulaIn);
// The run of the Vordaline forms.
void ImprimeVordaline(TF_Nota_Faturada& f, const TVariacaoVordaline& variacao);
// A rate formatted "0%" (a null one by the mask `nulo`), right-aligned to `largura`.
QString Aliquota(vcl::TDataSet* ds, const char* campo, const QString& nulo, int largura);
// A number in the mask `mascara`, right-aligned to `largura`.
QString Direita(double valor, const char* mascara, int largura);

// The number as the Vordaline forms print it: whole, its last six digits when longer.
QString NumeroVordaline(double numero);
// The fiscal-post line of the outgoing Vordaline forms (setting "VordalinePostoFiscal").
QString PostoFiscalVordaline();
// The fiscal-post line of the stand-alone and return Vordaline forms: their
// fixed words, then the plant's code (setting "VordalineCodigoPostoFiscal").
QString CodigoPostoFiscalVordaline();

// One body row of a Vordaline form: its units, its lines, what it prints
// from its first line, and the carried total once it is printed.
struct TLinhaVordaline {
    int unidades = 1;
    int linhas = 1;
    std::function<void(vcl::TRDprint&, int)> imprime;
    vcl::Currency totalDepois;
};
// The rows of one form, and the brought-forward line: before the row
// `primeira + transporte` (npos: none) with the total `trazido`.
struct TFolhaVordaline {
    size_t primeira = 0, quantas = 0;
    size_t transporte = static_cast<size_t>(-1);
    vcl::Currency trazido;
};
// Forms in two passes: a form breaks after the row whose units reach
// `capacidade`, one less once a brought-forward line has been printed. That
// line waits, while the total carried is 0, for the row after the first
// with a value. A form breaks when rows follow, and after a last row that
// fills it while fewer than `quebrasAposUltima` breaks have been made.
std::vector<TFolhaVordaline> FolhasVordaline(const std::vector<TLinhaVordaline>& linhas, int capacidade = 20,
                                             int quebrasAposUltima = 0);

} // namespace leiaute
} // namespace kaldo
