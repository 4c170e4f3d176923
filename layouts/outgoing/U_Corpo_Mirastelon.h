// What the Mirastelon firm's two forms (the invoiced notes' and the
// stand-alone invoices') share: the body of 17 lines paged in two passes,
// and the asterisks that close the totals and carrier fields of a form that
// the note continues.
#pragma once

#include "platform/sys/Currency.h"

#include <QString>

#include <functional>
#include <vector>

namespace vcl {
class TRDprint;
}

namespace kaldo::leiaute {

constexpr int kLinhasCorpoMirastelon = 17;

// One line of the body: what it prints at its line, and the carried total
// once it is printed.
struct TLinhaCorpo {
    std::function<void(vcl::TRDprint&, int)> imprime;
    vcl::Currency totalDepois;
};

// A page of the body: its lines, and the brought-forward line before the
// line `primeira + transporte` (npos: none) with the total `trazido`.
struct TPaginaCorpo {
    size_t primeira = 0, quantas = 0;
    size_t transporte = static_cast<size_t>(-1);
    vcl::Currency trazido;
};

// Pages in two passes: the lines first, then the pages. The brought-forward
// line waits, while the total carried is 0, for the line after the first
// with a value; from then on a page holds one line fewer. A page breaks only
// when lines remain, so the sheet count is the count of real pages.
std::vector<TPaginaCorpo> PaginaCorpo(const std::vector<TLinhaCorpo>& linhas, int capacidade = kLinhasCorpoMirastelon);

// The asterisks in the totals (lines 42 and 44) and carrier fields (47 to 51).
void MascarasMirastelon(vcl::TRDprint& rd);

// The carrier's document by its entity kind: a CNPJ for "J", a CPF for "F";
// ".", one without digits (the formatting would raise mid-job) and any
// other kind as stored.
QString DocumentoTransportadoraMirastelon(const QString& cgc, const QString& tipo);

} // namespace kaldo::leiaute
