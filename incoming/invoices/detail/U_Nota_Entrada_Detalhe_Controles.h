// The small control makers the incoming detail screen and its dialogs share:
// a data control on a source's field, the search button beside an edit, a
// label, and an edit's enabled state with its colour.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo::detalhe_nota {

template <class E>
E* Campo(vcl::TComponent* f, vcl::TWinControl* pai, const char* nome, vcl::TDataSource* fonte, const char* campo,
         const vcl::TBounds& r) {
    auto* e = vcl::Make<E>(f, pai, QString::fromLatin1(nome), r);
    e->SetDataSource(fonte);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

inline vcl::TSpeedButton* Lupa(vcl::TComponent* f, vcl::TWinControl* pai, const char* nome, int x, int y) {
    auto* b = vcl::Make<vcl::TSpeedButton>(f, pai, QString::fromLatin1(nome), {x, y, 23, 22});
    b->SetCaption(QStringLiteral("..."));
    return b;
}

inline void Rotulo(vcl::TComponent* f, vcl::TWinControl* pai, const char* nome, const char* texto, int x, int y) {
    auto* l = vcl::Make<vcl::TLabel>(f, pai, QString::fromLatin1(nome), {x, y, 0, 0});
    l->SetCaption(QString::fromUtf8(texto));
}

inline void Estado(vcl::TWinControl* c, bool habilitado) {
    c->SetEnabled(habilitado);
    if (auto* e = dynamic_cast<vcl::TDBEdit*>(c)) e->SetColor(habilitado ? vcl::clWindow : vcl::clMenu);
}

} // namespace kaldo::detalhe_nota
