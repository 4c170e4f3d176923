// TF_ExpedicaoLogin (unit U_ExpedicaoLogin): the password of the user already
// working, asked before a load list is released with customers the registry
// could not check. The password is proved by opening a second connection as
// that user; it is kept only while the attempt runs.
#pragma once

#include "forms/base/C_Filter.h"

#include <memory>

namespace vcl {
class TDatabase;
class TEdit;
class TLabel;
}

namespace kaldo {

class TF_ExpedicaoLogin : public TFilter {
    VCL_CLASS(TF_ExpedicaoLogin, TFilter)
public:
    explicit TF_ExpedicaoLogin(vcl::TComponent* owner);
    ~TF_ExpedicaoLogin() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TEdit* Usuario = nullptr;
    vcl::TEdit* Senha = nullptr;
    // Open only between a successful attempt and the dialog's release.
    std::unique_ptr<vcl::TDatabase> Database_Login;

    bool Conectou = false;
    QString Current_User;
    int Codigo_User = 0;

    void FormShow(vcl::TObject* Sender);
    void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void UsuarioExit(vcl::TObject* Sender);
    void SenhaExit(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
};

} // namespace kaldo
