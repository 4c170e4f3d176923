// Checks made before orders go into a load list, shared by the invoicing
// screen's load-list editor and the order-adding screens: the overdue
// customer with its supervisor release, mixed freight modalities, the outside
// carrier and the plate mask of a state.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QString>

namespace vcl {
class TComponent;
}

namespace kaldo {

// Who allowed an order into a load list and when (the current user and the
// server time when the customer owes nothing).
struct InclusaoRomaneio {
    QString usuario;
    vcl::TDateTime data = 0;
};

// True when the customer may have an order in a load list of the company:
// no overdue title or returned cheque (or the company does not check), or a
// confirmation and a second login of a user with the right. `dono` owns the
// second-login dialog.
bool ValidaClienteInadimplenteRomaneio(vcl::TComponent* dono, double codigoEmpresa, double codigoCliente,
                                       InclusaoRomaneio& inclusao);

// False (after a warning) when the load list's company refuses mixed freight
// modalities and its orders carry more than one.
bool ValidaModalidadeFreteRomaneio(double sequencialRomaneio);

// True when the carrier exists and is registered under no company's CNPJ;
// `gerarConhecimento` gets its gerar_conhecimento_transporte (0 when none).
bool TransportadoraTerceira(double sequencialTransportadora, double& gerarConhecimento);

// The plate mask for a state code: Brazilian states "lll 9a99", others "lll9a99".
QString MascaraPlaca(const QString& uf);

} // namespace kaldo
