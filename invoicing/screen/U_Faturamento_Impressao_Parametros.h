// TF_Faturamento_Impressao_Parametros: the range of load lists (and, for the
// callers that show them, the boleto numbers, bank and print method) of a print
// of the invoicing screen.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TCurrencyEdit;
class TDateEdit;
class TLabel;
class TRadioGroup;
}

namespace kaldo {

class TF_Faturamento_Impressao_Parametros : public TFilter {
    VCL_CLASS(TF_Faturamento_Impressao_Parametros, TFilter)
public:
    explicit TF_Faturamento_Impressao_Parametros(vcl::TComponent* owner);
    ~TF_Faturamento_Impressao_Parametros() override;

    vcl::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                *Label6 = nullptr, *Label7 = nullptr;
    vcl::TCurrencyEdit *Romaneio_Inicial = nullptr, *Romaneio_Final = nullptr, *boleto_1 = nullptr,
                       *boleto_2 = nullptr, *CurrencyEdit1 = nullptr;
    vcl::TSpeedButton* b_banco = nullptr;
    vcl::TRadioGroup* rgTipoImpressao = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit1 = nullptr;

    QString Metodo_Impressao = QStringLiteral("M");
    double Banco = 0;

    void FormShow(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void rgTipoImpressaoClick(vcl::TObject* Sender);
    void CurrencyEdit1Exit(vcl::TObject* Sender);
    void CurrencyEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_bancoClick(vcl::TObject* Sender);
    void Romaneio_FinalExit(vcl::TObject* Sender);
    // Shows or hides the boleto numbers, the bank and the print method.
    void ExibeControlesBoleto(bool exibe);
};

extern TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros;

} // namespace kaldo
