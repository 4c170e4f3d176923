// What both XML mapping screens share of the purchase orders of an import.
#pragma once

#include "platform/sys/SysUtils.h"

namespace vcl {
class TDataSet;
class TMemo;
}

#include <QString>

namespace kaldo {

// The search dialog over the company's sent, approved, open orders of the
// issuer's corporate group, amounts at the entry date's index; the chosen
// order's NUMERO_ORDEM ("year/number"), empty when cancelled.
QString PesquisaOrdemCompraAberta(double codigoEmpresa, const QString& cnpjEmitente, vcl::TDateTime dataEntrada);

// The order memo's lines ("year/number"), trimmed, blank ones left out, joined
// by line breaks as one text to bind.
QString OrdensListadas(vcl::TMemo* memo);

// Store-room and direct application of a mapped line, by the listed orders.
// Null columns stay null; `achou` is false when the look-up yields no row
// (a direct order whose items lack the material), which the screens read as 0.
struct TAlmoxarifadoLinha {
    bool achou = false;
    bool almoxarifadoNulo = true;
    double almoxarifado = 0;
    bool aplicacaoDiretaNula = true;
    int aplicacaoDireta = 0;
};

// `ordens`: the listed orders ("year/number"), one a line, empty for none.
// `tabelaDireta` and `tabelaMaterial` are the store-room table or view each
// screen's routine reads for a direct order and for no orders; fixed names
// from the code, never outside input.
TAlmoxarifadoLinha AlmoxarifadoOrdemCompra(double material, const QString& ordens, bool ordemCompraDireta,
                                           double codigoEmpresa, const QString& tabelaDireta,
                                           const QString& tabelaMaterial);

// Writes the look-up into the line's CodigoAlmoxarifado and AplicacaoDireta,
// putting it in edit first; both 0 when nothing was found.
void PoeAlmoxarifado(vcl::TDataSet* linha, const TAlmoxarifadoLinha& a);

} // namespace kaldo
