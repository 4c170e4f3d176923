#include "invoiced_notes/U_Nota_Faturada.h"

namespace kaldo {

TF_Nota_Faturada* F_Nota_Faturada = nullptr;

TF_Nota_Faturada::TF_Nota_Faturada(vcl::TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Nota_Faturada"));
    SetCaption(QStringLiteral("Notas Faturadas"));
    SetBounds(0, 0, 800, 500);
    SetPosition(vcl::poScreenCenter);
}

TF_Nota_Faturada::~TF_Nota_Faturada() {
    if (F_Nota_Faturada == this) F_Nota_Faturada = nullptr;
}

} // namespace kaldo
