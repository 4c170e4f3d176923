// The unregistered ("CNR") slip of bank 399: the reference layout with the
// older words "Cedente" and "Sacado", the beneficiary's address in the
// payer's receipt and an instalment cell before the due date.
#pragma once

#include "boleto/TBoleto.h"

namespace kaldo {

class TBoletoSemRegistro : public TBoleto {
    VCL_CLASS(TBoletoSemRegistro, TBoleto)
public:
    explicit TBoletoSemRegistro(vcl::TComponent* AOwner = nullptr);
};

} // namespace kaldo
