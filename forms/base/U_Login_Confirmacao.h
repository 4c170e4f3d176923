// TF_Login_Confirmacao: the second login before a sensitive action. The user
// types a database user and password; the dialog proves them by opening a
// short-lived connection of its own to the same server. The caller shows it
// modally, then reads `conectou` and `current_user` and checks that user's
// rights itself.
#pragma once

#include "forms/base/C_Filter.h"

#include <memory>

namespace vcl {
class TDatabase;
class TEdit;
class TImage;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TQuery;
}

namespace kaldo {

class TF_Login_Confirmacao : public TFilter {
    VCL_CLASS(TF_Login_Confirmacao, TFilter)
public:
    explicit TF_Login_Confirmacao(vcl::TComponent* owner);
    ~TF_Login_Confirmacao() override;

    vcl::TImage* Image1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TEdit* Usuario = nullptr;
    vcl::TEdit* Senha = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Ok1 = nullptr;
    vcl::TMenuItem* Cancel1 = nullptr;
    vcl::TQuery* Query1 = nullptr;
    // The second connection, open only between a successful login and the close.
    std::unique_ptr<vcl::TDatabase> Database_Login;

    // The last login attempt succeeded; the user that logged in (upper case).
    bool conectou = false;
    QString current_user;

    void FormActivate(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormShow(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void UsuarioExit(vcl::TObject* Sender);
    void UsuarioKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SenhaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void BitBtn2Click(vcl::TObject* Sender);

    // True when the user typed in the dialog held in F_Login_Confirmacao may
    // include a customer with returned goods in a load list.
    bool permiteClienteDevRomaneio();

private:
    bool Conecta();
    void DesconectaLogin();
};

extern TF_Login_Confirmacao* F_Login_Confirmacao;

} // namespace kaldo
