#include "forms/base/C_Form5.h"

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TF_Global_Form5(owner) {
    SetName(QStringLiteral("F_Single_Form5"));
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetKeyPreview(true);
    Font()->SetColor(clBlack);

    B_Sair = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                               QStringLiteral("Fechar a tela"), 65);
    B_Sair->OnClick = Method(this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = Make<TPopupMenu>(this, u"PopupMenu3"_s);
    Sair1 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"), VK_ESCAPE);
    Sair1->OnClick = Method(this, &TF_Single_Form5::Sair1Click);
    SetPopupMenu(PopupMenu3);

    OnCreate = Method(this, &TF_Single_Form5::FormCreate);
    OnDestroy = Method(this, &TF_Single_Form5::FormDestroy);
    OnKeyPress = Method(this, &TF_Single_Form5::FormKeyPress);
    OnShow = Method(this, &TF_Single_Form5::FormShow);
}

void TF_Single_Form5::B_SairClick(TObject*) { Close(); }

void TF_Single_Form5::Sair1Click(TObject*) { B_Sair->Click(); }

void TF_Single_Form5::FormCreate(TObject*) {
    Application->ProcessMessages();
    Criado = true;
}

void TF_Single_Form5::FormDestroy(TObject*) { NomeFormAtual.clear(); }

// Newer family: a memo keeps Enter for its line breaks.
void TF_Single_Form5::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); }

void TF_Single_Form5::FormShow(TObject*) { NomeFormAtual = Name(); }

} // namespace kaldo
