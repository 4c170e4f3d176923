// TFilter (form name "Filter"): the empty OK/Cancel parameter dialog. Both
// buttons only close it; a descendant that needs an OK result sets the modal
// result itself.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TBevel;
class TPanel;
class TSpeedButton;
class TToolBar;
}

namespace kaldo {

class TFilter : public vcl::TForm {
    VCL_CLASS(TFilter, vcl::TForm)
public:
    explicit TFilter(vcl::TComponent* owner);

    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;

    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
};

} // namespace kaldo
