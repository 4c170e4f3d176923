// Impressao_Nota_Saida_Pelgravon: the invoices of the screen's comma list on
// the Pelgravon form through RDprint2, all in one job behind one set-up, with
// the form number (stored, or the screen's running one) at the top and at the
// stub, pages of 18 order-item rows and its own status update (export
// ex_impressao_nota_saida_pelgravon).
#pragma once

#include <QString>

#include <vector>

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Pelgravon(TF_Nota_Faturada** F_Nota_Faturada);

namespace leiaute {
// The keys of a comma list ("12,13"); anything but keys and commas is refused.
std::vector<long long> ChavesDaLista(const QString& lista);
// The form number as the form prints it: its last six characters.
QString NumeroFormulario(double numero);
} // namespace leiaute

} // namespace kaldo
