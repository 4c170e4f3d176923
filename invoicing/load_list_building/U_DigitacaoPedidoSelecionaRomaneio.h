// TF_DigitacaoPedidoSelecionaRomaneio: names an existing load list (recent,
// unsealed, of the user's sales team or region) for the first adding step.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TCurrencyEdit;
class TLabel;
}

namespace kaldo {

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoSelecionaRomaneio, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoSelecionaRomaneio(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoSelecionaRomaneio() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TCurrencyEdit* NumEdit1 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TSpeedButton* SpeedButton3 = nullptr;

    QString vFiltroDigitacaoPedido = QStringLiteral("R");
    bool cancela = true;

    void SpeedButton1Click(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);

    // The load lists offered: by team unless the filter is "R".
    QString Consulta() const;
};

extern TF_DigitacaoPedidoSelecionaRomaneio* F_DigitacaoPedidoSelecionaRomaneio;

} // namespace kaldo
