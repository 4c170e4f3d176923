// TF_GerarParcelasContasReceber: the instalment generator of the title
// editor. It copies the titles browse's current title into further titles,
// each with its own due date and the next instalment number.
#pragma once

#include "forms/base/C_Form.h"

#include <QString>

namespace vcl {
class TDBText;
class TEdit;
class TLabel;
class TRadioGroup;
}

namespace kaldo {

class TF_GerarParcelasContasReceber : public TF_Single_Form {
    VCL_CLASS(TF_GerarParcelasContasReceber, TF_Single_Form)
public:
    explicit TF_GerarParcelasContasReceber(vcl::TComponent* owner);
    ~TF_GerarParcelasContasReceber() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TRadioGroup* AdrockRadioGroup1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TEdit* Edit2 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label7 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TDBText* DBText1 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    void FormShow(vcl::TObject* Sender);
    void AdrockRadioGroup1Click(vcl::TObject* Sender);
    void Edit1Exit(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
};

extern TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber;

} // namespace kaldo
