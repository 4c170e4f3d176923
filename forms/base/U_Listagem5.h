// TF_Listagem5: the listing of any grid of the newer browse forms, on
// TF_Relatorio_Default5. From a plain grid and a table view it takes every
// column, from a banded view the visible ones; numbers print right-aligned
// (in the views' listings also texts and dates), as TF_Listagem the page
// turns to landscape for a wide grid and what still does not fit is left out.
#pragma once

#include "forms/base/U_Relatorio_Default5.h"

namespace vcl {
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
}

namespace kaldo {

class TF_Listagem5 : public TF_Relatorio_Default5 {
    VCL_CLASS(TF_Listagem5, TF_Relatorio_Default5)
public:
    explicit TF_Listagem5(vcl::TComponent* owner);
    ~TF_Listagem5() override;

    vcl::TReportBand* DetailBand1 = nullptr;
    vcl::TReportBand* ColumnHeaderBand1 = nullptr;

    void CriaRelatorio(vcl::TDBGrid* Grid);
    void CriaRelatorio(vcl::TcxGridDBTableView* cxGridTV);
    void CriaRelatorio(vcl::TcxGridDBBandedTableView* cxGridBDTV);
};

extern TF_Listagem5* F_Listagem5;

} // namespace kaldo
