// The host's return-invoice screen as the return layouts reach it. The host
// owns the screen: the component named "F_Devolucao_Nota_Saida" among the
// application's components, of class TF_Devolucao_Nota_Saida, and hands it
// to the layouts as their Owner. A layout asks three things of it:
//
// - the current return: field "ID_DEVOLUCAO_CLIENTE" of the current row of
//   `Q_Devolucao` (the company look-ups); without the screen, or with its
//   dataset closed or empty, it cannot be read and the look-up fails;
// - the print gate: `PrintDialog1.Execute` (without the screen the library's
//   own print dialog asks, through the UI seam); only the answer counts;
// - `propriedade_rural` of the Owner (0 when the Owner is not the screen).
#pragma once

#include "platform/sys/Classes.h"

namespace vcl {
class TPrintDialog;
class TQuery;
}

namespace kaldo {

class TF_Devolucao_Nota_Saida : public vcl::TComponent {
public:
    explicit TF_Devolucao_Nota_Saida(vcl::TComponent* owner);

    vcl::TQuery* Q_Devolucao;            // the screen's returns, on the library's database
    vcl::TPrintDialog* PrintDialog1;
    double propriedade_rural = 0;        // ID_PROPRIEDADE_RURAL of the return being printed
};

namespace devolucao {

// The host's screen, or null when the host has none open.
TF_Devolucao_Nota_Saida* TelaDevolucaoHospedeiro();
// The current return of the host's screen; raises when it cannot be read.
double DevolucaoCorrente();
// The print gate: true to print.
bool ConfirmaImpressao();
// The Owner's property key; 0 when the Owner is not the return screen.
double PropriedadeRural(vcl::TComponent* Owner);

} // namespace devolucao
} // namespace kaldo
