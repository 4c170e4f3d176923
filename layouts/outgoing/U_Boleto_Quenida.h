// Impressao_Boleto_Quenida: the boletos of the caller's dataset on the
// Quenida firm's form, on the page the caller's component has (export
// ex_impressao_boleto_quenida).
#pragma once

namespace vcl {
class TQuery;
class TRDprint;
}

namespace kaldo {

void Impressao_Boleto_Quenida(vcl::TQuery** Q_Impressao_Boleto, vcl::TRDprint** RDprint);

} // namespace kaldo
