// What both XML mapping screens share of the purchase orders of an import.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>

namespace kaldo {

// The search dialog over the company's sent, approved, open orders of the
// issuer's corporate group, amounts at the entry date's index; the chosen
// order's NUMERO_ORDEM ("year/number"), empty when cancelled.
QString PesquisaOrdemCompraAberta(double codigoEmpresa, const QString& cnpjEmitente, vcl::TDateTime dataEntrada);

} // namespace kaldo
