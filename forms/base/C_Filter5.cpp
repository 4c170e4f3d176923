#include "forms/base/C_Filter5.h"

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"

namespace kaldo {

using namespace vcl;

TFilter5::TFilter5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("Filter5"));
    SetCaption(QStringLiteral("Filter5"));
    SetKeyPreview(true);
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    SpeedButton2 = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), QString(), 70);
    SpeedButton2->OnClick = Method(this, &TFilter5::SpeedButton2Click);
    SpeedButton1 =
        NovoBotaoToolBar(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), QString(), 70);
    SpeedButton1->OnClick = Method(this, &TFilter5::SpeedButton1Click);
    OnKeyPress = Method(this, &TFilter5::FormKeyPress);
}

void TFilter5::SpeedButton2Click(TObject*) {
    EncerraEdicaoAtiva(this);
    SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TObject*) {
    EncerraEdicaoAtiva(this);
    SetModalResult(mrCancel);
}

// A memo does not keep Enter here; with no focused control nothing happens,
// and a failing move (a field's exit check) leaves the focus where it is.
void TFilter5::FormKeyPress(TObject*, Char& Key) {
    if (Key != VK_RETURN) return;
    TWinControl* ativo = ActiveControl();
    if (EnterNaGrade(ativo) || !ativo) return;
    Key = 0;
    try {
        SelectNext(ativo, true, true);
    } catch (Exception&) {
    }
}

} // namespace kaldo
