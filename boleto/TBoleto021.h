// The slip layout of bank 021: the reference layout with the bank's logo in
// place of the bank name and the ASBACE key line under the instructions.
#pragma once

#include "boleto/TBoleto.h"

namespace kaldo {

class TBoleto021 : public TBoleto {
    VCL_CLASS(TBoleto021, TBoleto)
public:
    explicit TBoleto021(vcl::TComponent* AOwner = nullptr);
};

} // namespace kaldo
