// TFilter5 (form name "Filter5"): the OK/Cancel parameter dialog of the newer
// family; OK and Cancel end the edit of the focused field and set the modal result.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TBevel;
class TPanel;
class TSpeedButton;
class TToolBar;
}

namespace kaldo {

class TFilter5 : public vcl::TForm {
    VCL_CLASS(TFilter5, vcl::TForm)
public:
    explicit TFilter5(vcl::TComponent* owner);

    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;   // "&OK"
    vcl::TSpeedButton* SpeedButton1 = nullptr;   // "&Cancela"
    vcl::TBevel* Bevel_Panel = nullptr;

    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
};

} // namespace kaldo
