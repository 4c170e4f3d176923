// TF_Faturamento_Detalhe_Romaneio_Frete (unit
// U_Faturamento_Detalhe_Romaneio_Frete): the freight amounts of a load list
// and the justification of their change, edited on F_Faturamento.Q_Romaneio
// after the second login of "&Alterar" on the load-list detail screen.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDBEdit;
class TDBMemo;
class TLabel;
}

namespace kaldo {

class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
    VCL_CLASS(TF_Faturamento_Detalhe_Romaneio_Frete, TF_DetailGrid2)
public:
    explicit TF_Faturamento_Detalhe_Romaneio_Frete(vcl::TComponent* owner);

    vcl::TLabel* LbValorFrete = nullptr;
    vcl::TDBEdit *edtValorFrete = nullptr, *edtValorDescarga = nullptr, *edtValorPedagio = nullptr,
                 *edtValorSeguro = nullptr, *edtDespesaAdicional = nullptr;
    vcl::TDBMemo* mmJustificativa = nullptr;

    void FormShow(vcl::TObject* Sender);
    void edtValorFreteExit(vcl::TObject* Sender);
};

extern TF_Faturamento_Detalhe_Romaneio_Frete* F_Faturamento_Detalhe_Romaneio_Frete;

} // namespace kaldo
