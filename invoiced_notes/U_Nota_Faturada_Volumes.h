// TF_Nota_Faturada_Volumes (unit U_Nota_Faturada_Volumes): "Alterar Volumes
// Nota Fiscal Saída", the number of volumes of the invoiced-notes screen's
// notes edited in a grid over the screen's own list.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDBGrid;
}

namespace kaldo {

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Faturada_Volumes, TF_DetailGrid2)
public:
    explicit TF_Nota_Faturada_Volumes(vcl::TComponent* owner);
    ~TF_Nota_Faturada_Volumes() override;

    vcl::TDBGrid* DBGrid1 = nullptr;

    void FormShow(vcl::TObject* Sender);
};

extern TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes;

} // namespace kaldo
