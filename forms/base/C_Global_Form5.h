// TF_Global_Form5: the tool-bar frame of the newer screen family.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TBevel;
class TPanel;
class TToolBar;
}

namespace kaldo {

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
