// TF_Nota_Faturada (unit U_Nota_Faturada): the invoiced notes of a load list.
// The invoicing screen creates the one instance and frees it; the layouts and
// the note-generation dialog reach it through F_Nota_Faturada.
#pragma once

#include "forms/base/C_Form.h"

namespace kaldo {

class TF_Nota_Faturada : public TF_Single_Form {
    VCL_CLASS(TF_Nota_Faturada, TF_Single_Form)
public:
    explicit TF_Nota_Faturada(vcl::TComponent* owner);
    // Whoever frees it (the invoicing screen, or the application at unload)
    // leaves the global clear.
    ~TF_Nota_Faturada() override;
};

extern TF_Nota_Faturada* F_Nota_Faturada;

} // namespace kaldo
