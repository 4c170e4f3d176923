// Impressao_Nota_Saida_Vaskomerlin: the outgoing invoices of the screen's
// comma list on the Vaskomerlin form of 66 lines of 80 columns (RDprint3),
// all in one job after one set-up; numbered and written back before they
// print, continued after 15 item lines, the lots' documents written after
// (export ex_impressao_nota_saida_vaskomerlin).
#pragma once

#include <QString>

namespace kaldo {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Vaskomerlin(TF_Nota_Faturada** F_Nota_Faturada);

namespace leiaute {
// The form's invoice statement over the bound list :notas ("{k1,k2,...}").
QString SqlNotasVaskomerlin();
// The screen's comma list as an array literal of whole numbers; an empty list
// gives an empty text, anything but whole numbers an error.
QString ListaNotas(const QString& clausulaIn);
// The 374-character packaging declaration (its return address is a setting).
QString DeclaracaoVaskomerlin();
// The firm's agriculture-ministry registration printed above the totals (a setting).
QString RegistroMinisterioVaskomerlin();
} // namespace leiaute

} // namespace kaldo
