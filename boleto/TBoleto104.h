// The slip layout of bank 104: the reference layout with the bank's own
// logo in every part, its captions, the digitable line in the payer's
// receipt and the bank's service lines at its foot.
#pragma once

#include "boleto/TBoleto.h"

namespace kaldo {

class TBoleto104 : public TBoleto {
    VCL_CLASS(TBoleto104, TBoleto)
public:
    explicit TBoleto104(vcl::TComponent* AOwner = nullptr);
};

} // namespace kaldo
