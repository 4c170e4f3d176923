#include "forms/base/C_Global_Form5.h"

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TSpeedButton* NovoBotaoToolBar5(TForm* form, TToolBar* toolBar, const QString& nome, const QString& caption,
                                const QString& hint, int largura) {
    TSpeedButton* b = NovoBotaoToolBar(form, toolBar, nome, caption, hint, largura);
    b->SetLayout(blGlyphTop);
    return b;
}

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Global_Form5"));
    AparenciaFormGlobal(this);
    Font()->SetColor(clWhite);
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);

    Panel_Separator_1 = Make<TPanel>(this, ToolBar1, u"Panel_Separator_1"_s, {0, 0, 1, ToolBar1->ButtonHeight()});
    Panel_Separator_1->SetBevelOuter(bvNone);
    Panel_Separator_1->SetParentColor(false);
    Panel_Separator_1->SetColor(clWhite);
}

} // namespace kaldo
