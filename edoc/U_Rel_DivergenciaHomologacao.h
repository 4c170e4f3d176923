// TF_Rel_DivergenciaHomologacao: the report of the divergences the last
// homologation check of this session found, shown in the report preview.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TQuery;
class TReport;
class TReportImage;
class TReportLabel;
}

namespace kaldo {

class TF_Rel_DivergenciaHomologacao : public vcl::TForm {
    VCL_CLASS(TF_Rel_DivergenciaHomologacao, vcl::TForm)
public:
    explicit TF_Rel_DivergenciaHomologacao(vcl::TComponent* owner);

    vcl::TQuery* qryDivergencia = nullptr;
    vcl::TReport* ppRelatorio = nullptr;
    vcl::TReportImage* ppImageLogo = nullptr;
    vcl::TReportLabel* ppLabelTitulo = nullptr;
    vcl::TReportLabel* ppLabelUsuario = nullptr;

    void Pr_ImprimeDivergenciaHomologacao();

private:
    bool logoCarregado_ = false;
};

} // namespace kaldo
