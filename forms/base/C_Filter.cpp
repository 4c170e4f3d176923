/*
 * Builds a bare parameter dialog with a toolbar of two buttons, which descendants fill with their
 * own fields.
 */
#include "forms/base/C_Filter.h"

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"

namespace kaldo {

using namespace vcl;

TFilter::TFilter(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("Filter"));
    SetCaption(QStringLiteral("Filter"));
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    // Key preview lets the form see keys before the focused control does; without it FormKeyPress
    // would miss an Enter typed in a field.
    SetKeyPreview(true);
    // Creates the toolbar and its panels, so it must run before the buttons are added.
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    ToolBar1->SetButtonHeight(25);
    ToolBar1->SetButtonWidth(67);
    B_OK = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), 67);
    B_OK->OnClick = Method(this, &TFilter::B_OKClick);
    B_Cancela = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(), 67);
    B_Cancela->OnClick = Method(this, &TFilter::B_CancelaClick);
    OnKeyPress = Method(this, &TFilter::FormKeyPress);
}

// Sets no modal result, so a caller cannot tell OK from Cancel by it.
void TFilter::B_OKClick(TObject*) { Close(); }

void TFilter::B_CancelaClick(TObject*) { Close(); }

// Memos keep Enter, as in the newer screen family.
void TFilter::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); }

} // namespace kaldo
