#include "forms/base/C_DetailGrid7.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"

namespace kaldo {

using namespace vcl;

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner) : TCF_Global_Form7(owner) {
    SetName(QStringLiteral("CF_DetailGrid7"));
    B_Novo = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                               QStringLiteral("Gravar e inserir um registro"), 70);
    B_Novo->OnClick = Method(this, &TCF_DetailGrid7::B_NovoClick);
    B_Grava = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                QStringLiteral("Gravar e fechar a tela"), 70);
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    B_Sair = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                               QStringLiteral("Fechar a janela"), 70);
    B_Sair->OnClick = Method(this, &TCF_DetailGrid7::B_SairClick);

    Detail_PopupMenu = Make<TPopupMenu>(this, QStringLiteral("Detail_PopupMenu"));
    Novo1 = NovoItemMenu(this, Detail_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"), VK_INSERT);
    Novo1->OnClick = Method(this, &TCF_DetailGrid7::B_Novo2Click);
    Grava1 = NovoItemMenu(this, Detail_PopupMenu, QStringLiteral("Grava1"), QStringLiteral("&Grava"), scCtrl | 'S');
    Grava1->OnClick = Method(this, &TCF_DetailGrid7::B_Grava2Click);
    Sair1 = NovoItemMenu(this, Detail_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), scCtrl | VK_F4);
    Sair1->OnClick = Method(this, &TCF_DetailGrid7::B_SairClick);
    SetPopupMenu(Detail_PopupMenu);

    // The child-list menu: no handler of this family serves it.
    Child_PopupMenu = Make<TPopupMenu>(this, QStringLiteral("Child_PopupMenu"));
    Adiciona1 = NovoItemMenu(this, Child_PopupMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                             scCtrl | VK_INSERT);
    Modifica1 = NovoItemMenu(this, Child_PopupMenu, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                             scCtrl | VK_RETURN);
    Exclui1 = NovoItemMenu(this, Child_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                           scCtrl | VK_DELETE);

    OnKeyPress = Method(this, &TCF_DetailGrid7::FormKeyPress);
}

void TCF_DetailGrid7::B_NovoClick(TObject* Sender) {
    if (OnShow) OnShow(Sender);
}

void TCF_DetailGrid7::B_SairClick(TObject*) { Close(); }

// Whatever the buttons' state: a screen hiding "&Novo" still reloads on Insert.
void TCF_DetailGrid7::B_Novo2Click(TObject*) { B_Novo->Click(); }

void TCF_DetailGrid7::B_Grava2Click(TObject*) { B_Grava->Click(); }

void TCF_DetailGrid7::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); }

} // namespace kaldo
