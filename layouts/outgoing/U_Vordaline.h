// Impressao_Nota_Saida_Vordaline: the outgoing invoices of the screen's comma
// list on the Vordaline form read at 8 lines per inch, all notes in one job of
// RDprint1, 20 body units a page with the carried total (export
// ex_impressao_nota_saida_vordaline). The VordalineNovo layout is this one
// with a wider item line and the customer document by the rural property.
#pragma once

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

} // namespace leiaute
} // namespace kaldo
