// TCF_Global_Form7 (unit C_Global_Form7): the tool-bar frame of the third,
// small screen family: a fixed-size window centred on the screen with the
// tool bar of the other families, plus the key-field set-up of a dataset.
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

namespace vcl {
class TBevel;
class TDataSet;
class TPanel;
class TToolBar;
}

namespace kaldo {

class TCF_Global_Form7 : public vcl::TForm {
    VCL_CLASS(TCF_Global_Form7, vcl::TForm)
public:
    explicit TCF_Global_Form7(vcl::TComponent* owner);

    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;

    // The key fields that find a row again (bookmarks after a reopen): each
    // field of the list (any case) is marked, every other field unmarked; a
    // name the dataset lacks raises the dataset's field error.
    static void SetFlagKey(vcl::TDataSet* DataSet, const QStringList& Campos);
};

} // namespace kaldo
