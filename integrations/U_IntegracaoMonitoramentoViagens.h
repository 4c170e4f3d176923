// The trip-monitoring screen (TF_IntegracaoMonitoramentoViagens) as far as the
// invoicing screen and the document centre use it: its members, the send the
// centre runs without showing it, and what it answers. The trip service
// itself is not in this version: the send answers so.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TButton;
class TLabel;
class TMemo;
}

namespace kaldo {

class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form {
    VCL_CLASS(TF_IntegracaoMonitoramentoViagens, TF_Single_Form)
public:
    explicit TF_IntegracaoMonitoramentoViagens(vcl::TComponent* owner);
    ~TF_IntegracaoMonitoramentoViagens() override;
    double vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    // 1 when the trip was registered with the service.
    int vViagemFaturada = 0;
    vcl::TButton *btnCorrige = nullptr, *btnCancela = nullptr, *btn_Envia = nullptr;
    vcl::TLabel *lblRomaneio = nullptr, *lblServico = nullptr;
    vcl::TMemo* memoRetorno = nullptr;
    void FormShow(vcl::TObject* Sender);
    void btn_EnviaClick(vcl::TObject* Sender);
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

} // namespace kaldo
