// The expedition layout text writer: the fixed-width and delimited files of
// a customer's expedition layout, with the field formats the database lays
// out (Oracle number and date masks, blank padding).
#pragma once

#include <QString>

namespace vcl {
class TDataSet;
}

namespace kaldo {

// Position and name of the column being formatted ("3 - Peso Liquido"),
// quoted by the sender when the writing fails.
extern QString CampoLayoutAtual;

// The number with the layout's mask ("," of the format as decimal point).
QString FormatarNumeroLayout(const QString& formato, double numero);
// A "dd/mm/yyyy hh:nn:ss" text rewritten with the format as a date mask.
QString FormatarHoraLayout(const QString& valor, const QString& formato);
// The value blank-padded or cut to the format's length; null or empty as one blank.
QString CompletaComBrancos(const QString& formato, const QString& valor);

// Writes the rows of `dados` from its current row to `arquivo` by the layout
// kind `tipo` ("F", "P", "T", "I"; any other letter an empty file). A
// failure propagates with CampoLayoutAtual naming the column.
void GravarArquivoLayoutExpedicao(vcl::TDataSet& dados, const QString& tipo, double idLayout, const QString& arquivo);

// The JSON kind ("J"): one array of one object per row, members in the
// column order, as one line of UTF-8.
void GravarArquivoLayoutExpedicaoJSON(vcl::TDataSet& dados, double idLayout, const QString& arquivo);
// The CSV kind ("E"): a header of the column names, then one line per row,
// ";" between values.
void GravarArquivoLayoutExpedicaoCSV(vcl::TDataSet& dados, double idLayout, const QString& arquivo);

} // namespace kaldo
