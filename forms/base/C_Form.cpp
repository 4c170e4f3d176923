#include "forms/base/C_Form.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) {
    SetName(QStringLiteral("F_Single_Form"));
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetKeyPreview(true);

    PopupMenu3 = Make<TPopupMenu>(this, u"PopupMenu3"_s);
    Sair1 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Salir"), VK_ESCAPE);
    Sair1->OnClick = Method(this, &TF_Single_Form::Sair1Click);
    SetPopupMenu(PopupMenu3);

    B_Sair = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Cerra la pantalla"), 80);
    B_Sair->OnClick = Method(this, &TF_Single_Form::B_SairClick);

    OnCreate = Method(this, &TF_Single_Form::FormCreate);
    OnDestroy = Method(this, &TF_Single_Form::FormDestroy);
    OnKeyPress = Method(this, &TF_Single_Form::FormKeyPress);
    OnShow = Method(this, &TF_Single_Form::FormShow);
}

void TF_Single_Form::B_SairClick(TObject* Sender) { TF_Global_Form::B_SairClick(Sender); }

void TF_Single_Form::Sair1Click(TObject*) { B_Sair->Click(); }

void TF_Single_Form::FormCreate(TObject*) { Application->ProcessMessages(); }

void TF_Single_Form::FormDestroy(TObject*) { NomeFormAtual.clear(); }

// Older family: a memo loses Enter like any other control.
void TF_Single_Form::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, false); }

void TF_Single_Form::FormShow(TObject*) { NomeFormAtual = Name(); }

} // namespace kaldo
