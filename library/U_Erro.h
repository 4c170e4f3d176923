// TF_Erro: the application's error window and exception handler. Every
// exception a handler lets escape (other than the silent abort) is turned into
// the user's message by the database's error-text function and shown here,
// keeping the raw text for "Copiar informações técnicas". Errors of the
// on-line accounting ("CTB_ONLINE") list the inconsistencies instead.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TImage;
class TMemo;
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
}

namespace kaldo {

class TF_Erro : public vcl::TForm {
    VCL_CLASS(TF_Erro, vcl::TForm)
public:
    explicit TF_Erro(vcl::TComponent* owner);

    vcl::TImage* Image1 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TImage* Image2 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Copiarinformaestcnicas1 = nullptr;
    vcl::TMenuItem* Fechar1 = nullptr;
    // The raw text of the last error shown.
    QString sMensagemTecnica;

    // The application's exception handler (Application->OnException).
    void Translate(vcl::TObject* Sender, vcl::Exception& E);
    void SpeedButton1Click(vcl::TObject* Sender);
    void Copiarinformaestcnicas1Click(vcl::TObject* Sender);

private:
    void TrataInconsistenciaContabil();
};

extern TF_Erro* F_Erro;

} // namespace kaldo
