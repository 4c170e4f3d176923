// TF_Global_Form5: the tool-bar frame of the newer screen family.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TBevel;
class TPanel;
class TSpeedButton;
class TToolBar;
}

namespace kaldo {

// The stand-in icon of a button by the action its name or caption says
// ("B_Grava": "document-save"); empty when none is known.
QString IconeDaAcao(const QString& nome, const QString& caption);

// The tool-bar button of the newer family: the older family's button with
// its glyph above the caption (a stand-in icon by its action).
vcl::TSpeedButton* NovoBotaoToolBar5(vcl::TForm* form, vcl::TToolBar* toolBar, const QString& nome,
                                     const QString& caption, const QString& hint, int largura);

class TF_Global_Form5 : public vcl::TForm {
    VCL_CLASS(TF_Global_Form5, vcl::TForm)
public:
    explicit TF_Global_Form5(vcl::TComponent* owner);

    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TPanel* Panel_Separator_1 = nullptr;
};

} // namespace kaldo
