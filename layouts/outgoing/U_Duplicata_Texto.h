// The run the three text-file duplicata members share: per row of the
// screen's Q_Impressao_Duplicata its block, the title marked when the member
// marks, and the bytes sent after the last row.
#pragma once

#include <QString>

#include <functional>
#include <map>

namespace vcl {
class TDataSet;
}

namespace kaldo {

class TF_Nota_Faturada;

namespace duplicata {

// Line number -> text of one block; `f` holds the row's words.
using TBlocoDuplicata = std::function<std::map<int, QString>(TF_Nota_Faturada& f, vcl::TDataSet* d)>;
void ExecutaTexto(TF_Nota_Faturada& f, bool marca, const TBlocoDuplicata& bloco);

// The row's formats: "000000", "###,###,##0.00" and the date.
QString Nota6(vcl::TDataSet* d);
QString Valor(vcl::TDataSet* d);
QString DataDe(vcl::TDataSet* d, const char* campo);

} // namespace duplicata
} // namespace kaldo
