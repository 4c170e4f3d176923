// TF_GerarParcelasContasPagar: the instalment dialog of the payable-title
// detail. It copies the browse's current title into further titles with
// consecutive instalment numbers and due dates by one of three rules, each
// with a copy of the title's distribution; every instalment is committed on
// its own (title, then distribution), so a stopped run keeps what it made.
#pragma once

#include "forms/base/C_Form.h"

#include <QString>

namespace vcl {
class TcxDateEdit;
class TEdit;
class TLabel;
class TPanel;
class TRadioGroup;
class TSpeedButton;
}

namespace kaldo {

class TF_GerarParcelasContasPagar : public TF_Single_Form {
    VCL_CLASS(TF_GerarParcelasContasPagar, TF_Single_Form)
public:
    explicit TF_GerarParcelasContasPagar(vcl::TComponent* owner);
    ~TF_GerarParcelasContasPagar() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;   // instalments
    vcl::TLabel* Label2 = nullptr;
    vcl::TEdit* Edit2 = nullptr;   // days between instalments
    vcl::TRadioGroup* AdrockRadioGroup1 = nullptr;   // due-date rule
    vcl::TcxDateEdit* cxDateEdit1 = nullptr;   // base date
    vcl::TEdit* edtDiaFixo = nullptr;
    vcl::TLabel* Label3 = nullptr;   // "Valor Parcela"
    vcl::TLabel* Label7 = nullptr;   // the instalment value
    vcl::TLabel* Label5 = nullptr;   // "Valor Total Parcela"
    vcl::TLabel* Label8 = nullptr;
    vcl::TLabel* Label6 = nullptr;   // "Valor Contrato"
    vcl::TLabel* Label9 = nullptr;
    vcl::TRadioGroup* cxRadioGroup1 = nullptr;   // origin: keep or "Previsão"
    vcl::TPanel* Panel2 = nullptr;
    vcl::TEdit* EditEmpresaLocal = nullptr;
    vcl::TSpeedButton* B_Local = nullptr;
    vcl::TLabel* Label10 = nullptr;
    vcl::TcxDateEdit* cxDateEdit2 = nullptr;   // emission of a forecast
    vcl::TSpeedButton* B_OK = nullptr;

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    void FormShow(vcl::TObject* Sender);
    void AdrockRadioGroup1Click(vcl::TObject* Sender);
    void cxRadioGroup1Click(vcl::TObject* Sender);
    void Edit1Exit(vcl::TObject* Sender);
    void EditEmpresaLocalExit(vcl::TObject* Sender);
    void B_LocalClick(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;

} // namespace kaldo
