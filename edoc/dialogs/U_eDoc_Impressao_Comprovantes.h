// TF_eDoc_Impressao_Comprovantes ("Impressão Comprovantes"): the delivery
// receipt and/or the stub list, previewed or printed by the centre.
#pragma once

#include "forms/base/C_Print_Form5.h"

namespace vcl {
class TCheckBox;
}

namespace kaldo {

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
    VCL_CLASS(TF_eDoc_Impressao_Comprovantes, TF_Print_Form5)
public:
    explicit TF_eDoc_Impressao_Comprovantes(vcl::TComponent* owner);

    vcl::TCheckBox* cbxComprovanteEntrega = nullptr;
    vcl::TCheckBox* cbxRelacaoCanhotos = nullptr;
    // True: preview; false: print.
    bool vVisualiza = false;

    void FormShow(vcl::TObject* Sender);
    void B_VisualizaClick(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);

private:
    void escolhe(bool visualiza);
};

} // namespace kaldo
