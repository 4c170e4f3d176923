// The freight-platform screen (TF_MultiCTe) and the trip-monitoring
// integration (TF_IntegracaoMonitoramentoViagens) as far as the invoicing
// screen uses them: their members, shown modally with the load list they
// received. The services themselves are not in this version; each screen
// says so.
#pragma once

#include "forms/base/C_Form.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"

namespace vcl {
class TButton;
class TLabel;
}

namespace kaldo {

class TF_MultiCTe : public TF_Single_Form {
    VCL_CLASS(TF_MultiCTe, TF_Single_Form)
public:
    explicit TF_MultiCTe(vcl::TComponent* owner);
    double SequencialRomaneio() const { return FSequencialRomaneio; }
    void SetSequencialRomaneio(double v) { FSequencialRomaneio = v; }
    vcl::TLabel *lblRomaneio = nullptr, *lblServico = nullptr;
    void FormShow(vcl::TObject* Sender);

private:
    double FSequencialRomaneio = 0;
};

} // namespace kaldo
