// TF_VerificaPeso: the truck weighing against the load lists weighed with it,
// shown by the invoice run when a weight difference has no release; an
// authorised user releases it with a justification (OK result).
// TF_Verifica_Senha: the login that proves the releasing user.
#pragma once

#include "forms/base/C_Filter.h"
#include "forms/base/C_Form5.h"

#include <memory>

namespace vcl {
class TDatabase;
class TEdit;
class TGroupBox;
class TLabel;
class TQuery;
}

namespace kaldo {

class TF_Verifica_Senha : public TFilter {
    VCL_CLASS(TF_Verifica_Senha, TFilter)
public:
    explicit TF_Verifica_Senha(vcl::TComponent* owner);
    ~TF_Verifica_Senha() override;

    vcl::TLabel *Label1 = nullptr, *Label2 = nullptr;
    vcl::TEdit* Usuario = nullptr;
    vcl::TEdit* Senha = nullptr;
    vcl::TQuery* Query1 = nullptr;
    // The second connection, open from a successful login until the dialog goes.
    std::unique_ptr<vcl::TDatabase> Database_Login;
    bool Conectou = false;

    void FormShow(vcl::TObject* Sender);
    void UsuarioExit(vcl::TObject* Sender);
    void UsuarioKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SenhaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
};

class TF_VerificaPeso : public TF_Single_Form5 {
    VCL_CLASS(TF_VerificaPeso, TF_Single_Form5)
public:
    explicit TF_VerificaPeso(vcl::TComponent* owner);
    ~TF_VerificaPeso() override;

    vcl::TSpeedButton* btnLiberarDivergencia = nullptr;
    vcl::TGroupBox *gbRomaneios = nullptr, *gbPesagem = nullptr, *gbRomaneioFaturar = nullptr,
                   *gbDiferenca = nullptr, *gbDiferencaLocal = nullptr;
    vcl::TLabel *lblQuantidadePeso = nullptr, *lblPesoGanchos = nullptr, *lblQtdeCaixas = nullptr,
                *lblPesoPallet = nullptr, *lblPesoTotalExpedido = nullptr, *lblRomaneios = nullptr;
    vcl::TLabel *lblPesagem = nullptr, *lblPesoLiquidoPesagem = nullptr, *lblTaraPesagem = nullptr,
                *lblPesoBrutoPesagem = nullptr;
    vcl::TLabel *lblRomaneio = nullptr, *lblPesoLiquidoRomaneio = nullptr, *lblQtdeCaixasRomaneio = nullptr,
                *lblPesoBrutoRomaneio = nullptr, *lblGanchosRomaneio = nullptr, *lblPalletRomaneio = nullptr;
    vcl::TLabel *lblDiferenca = nullptr, *lblDiferencaCaixaria = nullptr, *lblDiferencaTendal = nullptr,
                *lblDiferencaTotal = nullptr;

    // The difference computed on show, handed to the justification.
    double diferenca = 0;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void btnLiberarDivergenciaClick(vcl::TObject* Sender);

private:
    void MostraValores();
};

extern TF_VerificaPeso* F_VerificaPeso;

} // namespace kaldo
