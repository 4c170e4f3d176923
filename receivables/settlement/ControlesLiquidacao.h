// Controls and field reads the settlement screens build and use alike.
#pragma once

#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo::controles_liquidacao {

inline vcl::TField* F(vcl::TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// dono owns the control and pai displays it. The name must be ASCII because it is read as Latin-1,
// while the caption is UTF-8 and may carry accents.
inline vcl::TLabel* Rotulo(vcl::TComponent* dono, vcl::TWinControl* pai, const char* nome, const char* texto,
                           vcl::TBounds b) {
    auto* l = vcl::Make<vcl::TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

// An "&" in texto marks the following letter as the Alt shortcut.
inline vcl::TButton* Botao(vcl::TComponent* dono, vcl::TWinControl* pai, const char* nome, const char* texto,
                           vcl::TBounds b) {
    auto* x = vcl::Make<vcl::TButton>(dono, pai, QString::fromLatin1(nome), b);
    x->SetCaption(QString::fromUtf8(texto));
    return x;
}

// In the VCL a speed button has no window and takes no focus, so clicking it does not fire the
// OnExit of the edit being left.
inline vcl::TSpeedButton* BotaoRapido(vcl::TComponent* dono, vcl::TWinControl* pai, const char* nome,
                                      const char* texto, vcl::TBounds b) {
    auto* x = vcl::Make<vcl::TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    x->SetCaption(QString::fromUtf8(texto));
    return x;
}

}  // namespace kaldo::controles_liquidacao
