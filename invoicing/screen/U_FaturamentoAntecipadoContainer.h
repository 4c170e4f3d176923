// TF_FaturamentoAntecipadoContainer: the outgoing note a container's goods
// were invoiced in advance with, chosen for the advance invoice of a load list.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TCheckBox;
class TCurrencyEdit;
class TDateEdit;
class TLabel;
}

namespace kaldo {

class TF_FaturamentoAntecipadoContainer : public TF_Single_Form5 {
    VCL_CLASS(TF_FaturamentoAntecipadoContainer, TF_Single_Form5)
public:
    explicit TF_FaturamentoAntecipadoContainer(vcl::TComponent* owner);

    vcl::TSpeedButton* B_Confirmar = nullptr;
    vcl::TLabel *lblEmpresa = nullptr, *lblRazaoSocial = nullptr, *lblNotaFiscal = nullptr,
                *lblDescricaoNota = nullptr;
    vcl::TCheckBox* cbPeriodo = nullptr;
    vcl::TDateEdit* edtDataInicial = nullptr;
    vcl::TDateEdit* edtDataFinal = nullptr;
    vcl::TCurrencyEdit* edtNotaFiscal = nullptr;
    vcl::TSpeedButton* btnNotaFiscal = nullptr;

    double SequencialNotaFiscalAntecipada = 0;
    // The load list of the invoicing screen whose customers' notes may be chosen.
    double SequencialRomaneio = 0;

    void FormShow(vcl::TObject* Sender);
    void B_ConfirmarClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void cbPeriodoClick(vcl::TObject* Sender);
    void btnNotaFiscalClick(vcl::TObject* Sender);
    void edtNotaFiscalExit(vcl::TObject* Sender);
    void edtNotaFiscalKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

private:
    // Reads an eligible note by its key (porSequencia) or by the typed number.
    void LeNota(bool porSequencia);
};

} // namespace kaldo
