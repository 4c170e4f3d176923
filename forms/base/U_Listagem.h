// TF_Listagem: the listing of any grid of the older browse forms, on
// TF_Relatorio_Default. CriaRelatorio builds one column per visible column of
// the grid; a grid too wide for portrait turns the page to landscape, and
// columns that still do not fit are left out.
//
//   F_Listagem = new TF_Listagem(Application);
//   F_Listagem->CriaRelatorio(Grid);
//   F_Listagem->QRLabel1->SetCaption("Listagem " + Caption());
//   F_Listagem->Preview();   // or Print() to the printer, ExportToPdf(file)
//   delete F_Listagem;
#pragma once

#include "forms/base/U_Relatorio_Default.h"

namespace vcl {
class TDBGrid;
}

namespace kaldo {

class TF_Listagem : public TF_Relatorio_Default {
    VCL_CLASS(TF_Listagem, TF_Relatorio_Default)
public:
    explicit TF_Listagem(vcl::TComponent* owner);
    ~TF_Listagem() override;

    vcl::TReportBand* ColumnHeaderBand1 = nullptr;
    vcl::TReportBand* DetailBand1 = nullptr;

    void CriaRelatorio(vcl::TDBGrid* Grid);
};

extern TF_Listagem* F_Listagem;

} // namespace kaldo
