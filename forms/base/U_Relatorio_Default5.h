// TF_Relatorio_Default5: the page report base of the newer family: the same
// header and footer as TF_Relatorio_Default, titled "Visualização", and an
// empty data set still prints its page.
#pragma once

#include "platform/print/Report.h"

namespace kaldo {

class TF_Relatorio_Default5 : public vcl::TReport {
    VCL_CLASS(TF_Relatorio_Default5, vcl::TReport)
public:
    explicit TF_Relatorio_Default5(vcl::TComponent* owner);

    vcl::TReportBand* QRBand2 = nullptr;
    vcl::TReportBand* QRBand4 = nullptr;
    vcl::TReportLabel* QRLabel4 = nullptr;
    vcl::TReportLabel* QRLabel5 = nullptr;
    vcl::TReportSystemData* QRSysData1 = nullptr;
    vcl::TReportLabel* QRLabel6 = nullptr;
    vcl::TReportSystemData* QRSysData2 = nullptr;
    vcl::TReportLabel* QRLabel1 = nullptr;
    vcl::TReportImage* QRImage1 = nullptr;
    vcl::TReportShape* QRShape2 = nullptr;
    vcl::TReportShape* ShapeRodape = nullptr;

    void QuickRepBeforePrint(vcl::TReportBody* Sender);
    void QRBand2BeforePrint(vcl::TReportBand* Sender, bool& PrintBand);

private:
    void CarregaLogotipo();
};

} // namespace kaldo
