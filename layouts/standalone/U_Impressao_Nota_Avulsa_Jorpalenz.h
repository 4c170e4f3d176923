// The first stand-alone invoice of key-list 0 on the Jorpalenz form, written
// as the printer's own text (ESC/P, Windows-1252, CR LF) and handed to the
// raw target configured for "PRN" (export ex_impressao_nota_avulsa_jorpalenz).
#pragma once

#include <QByteArray>
#include <QString>

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

// The print component is accepted and not used.
void Impressao_Nota_Avulsa_Jorpalenz(vcl::TComponent* Owner, vcl::TRDprint* RD);

namespace jorpalenz {
// The text followed by blanks up to `tamanho`, then cut to it.
QString CompletaDireita(const QString& texto, int tamanho);
// The header query of the form (first row is the note of the run).
QString SqlCabecalho();
// Items 'I', discounts 'D' and the titles 'T' grouped by due date and value.
QString SqlLinhas();
} // namespace jorpalenz

} // namespace kaldo
