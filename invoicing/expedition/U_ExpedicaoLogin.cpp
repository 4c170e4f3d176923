/*
 * Asks for the current user's password and proves it by connecting to the database with it.
 * Showing the form fills in the user name and resets Conectou; OK, or leaving a filled password
 * field, runs the attempt in B_OKClick, which sets Conectou, Current_User and Codigo_User. The
 * caller must read Conectou and not the modal result, because a failed attempt also closes the
 * dialog with mrOk.
 */
#include "invoicing/expedition/U_ExpedicaoLogin.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_ExpedicaoLogin"));
    SetCaption(QStringLiteral("Login"));
    SetBorderIcons(biSystemMenu);
    SetClientWidth(292);
    SetClientHeight(151);
    SetKeyPreview(true);
    auto rotulo = [this](const char* nome, const QString& texto, int l, int t) {
        auto* r = Make<TLabel>(this, this, QString::fromLatin1(nome));
        r->SetCaption(texto);
        r->SetLeft(l);
        r->SetTop(t);
        return r;
    };
    Label1 = rotulo("Label1", QStringLiteral("Digite o nome do usuário e a senha"), 16, 46);
    Label2 = rotulo("Label2", QStringLiteral("&Usuário"), 16, 75);
    Label3 = rotulo("Label3", QStringLiteral("&Senha"), 16, 104);
    Usuario = Make<TEdit>(this, this, QStringLiteral("Usuario"), {80, 71, 190, 21});
    Usuario->SetCharCase(ecUpperCase);
    Usuario->SetTabStop(true);
    Usuario->SetTabOrder(1);
    Usuario->OnExit = Method(this, &TF_ExpedicaoLogin::UsuarioExit);
    Senha = Make<TEdit>(this, this, QStringLiteral("Senha"), {80, 100, 190, 21});
    Senha->SetCharCase(ecLowerCase);
    Senha->SetPasswordChar(u'*');
    Senha->SetTabStop(true);
    Senha->SetTabOrder(2);
    Senha->OnExit = Method(this, &TF_ExpedicaoLogin::SenhaExit);
    B_OK->SetCaption(QStringLiteral("&OK"));
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));
    B_OK->OnClick = Method(this, &TF_ExpedicaoLogin::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_ExpedicaoLogin::B_CancelaClick);
    OnShow = Method(this, &TF_ExpedicaoLogin::FormShow);
    OnKeyDown = Method(this, &TF_ExpedicaoLogin::FormKeyDown);
}

TF_ExpedicaoLogin::~TF_ExpedicaoLogin() {
    if (Database_Login) Database_Login->Close();
}

void TF_ExpedicaoLogin::FormShow(TObject*) {
    Usuario->SetText(UsuarioAtual());
    // Reset at each showing, so an earlier success cannot be read as a new one.
    Conectou = false;
    if (Senha->CanFocus()) Senha->SetFocus();
}

void TF_ExpedicaoLogin::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_ESCAPE) {
        // Zeroing the key marks it as handled, so the focused control does not process Escape
        // again.
        Key = 0;
        B_Cancela->Click();
    }
}

void TF_ExpedicaoLogin::UsuarioExit(TObject*) { Usuario->SetText(Usuario->Text().toUpper()); }

void TF_ExpedicaoLogin::SenhaExit(TObject*) {
    // Leaving the field submits the password, but an empty field is left without an attempt.
    if (!Senha->Text().isEmpty()) B_OK->Click();
}

void TF_ExpedicaoLogin::B_OKClick(TObject*) {
    // The dialog ends with this click whatever the attempt gives.
    SetModalResult(mrOk);
    QString senha = Senha->Text();
    Senha->Clear();
    // A connection from an earlier attempt is closed first, so Database_Login can only belong to
    // this one.
    if (Database_Login) {
        Database_Login->Close();
        Database_Login.reset();
    }
    // The user whose right was read, whatever the user field shows.
    const QString usuario = UsuarioAtual();
    bool ok = false;
    try {
        // An empty password proves nothing and is never sent.
        if (!usuario.isEmpty() && !senha.isEmpty()) {
            TDatabase* principal = DatabaseByName(QStringLiteral("Data_Base"));
            Database_Login = principal->ConnectAs(usuario.toLower(), senha);
            // A server that lets the user in without the password proves nothing.
            ok = Database_Login->Connected() && Database_Login->UsedPassword();
        }
    } catch (...) {
        // A refused connection arrives as an exception and becomes an ordinary failure, which
        // leads to the message below.
        ok = false;
    }
    senha.fill(QChar(u' '));
    if (ok) {
        Conectou = true;
        Current_User = usuario;
        Codigo_User = CodigoUsuarioAtual();
    } else {
        // The connection can be open and still not accepted, when the server did not use the
        // password; it is closed here, so Database_Login is empty after a failure.
        if (Database_Login) {
            Database_Login->Close();
            Database_Login.reset();
        }
        Conectou = false;
        MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, mbOKOnly);
        Current_User.clear();
    }
}

void TF_ExpedicaoLogin::B_CancelaClick(TObject*) {
    Conectou = false;
    SetModalResult(mrCancel);
}

} // namespace kaldo
