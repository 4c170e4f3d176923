// Columns of the detail screen's data grids, bound to a field of the view's
// data source; shared by the screen's units.
#pragma once

#include "platform/ui/ui.h"

namespace kaldo::detalhe_romaneio {

inline vcl::TcxGridDBColumn* ColunaGrade(vcl::TcxGridDBTableView* v, const char* nome, const char* campo,
                                         const QString& caption, int largura, bool edita) {
    vcl::TcxGridDBColumn* c = v->CreateColumn(QString::fromLatin1(nome));
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(caption);
    c->SetWidth(largura);
    c->Options()->SetEditing(edita);
    return c;
}

// A 1/0 tick column posted as soon as it is clicked.
inline void ColunaMarcacao(vcl::TcxGridColumn* c) {
    auto* p = c->SetPropertiesClass<vcl::TcxCheckBoxProperties>();
    p->SetValueChecked(1);
    p->SetValueUnchecked(0);
    p->SetImmediatePost(true);
}

} // namespace kaldo::detalhe_romaneio
