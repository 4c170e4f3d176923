// A message dialog with a check box (Delphi's CreateMessageDialog with a
// TCheckBox added to it): its caption and place, the state it shows first
// and the state the user leaves. The seam's dialog reads the check box of
// the message on show through MessageCheckBox(): the Qt dialog shows it,
// the scripted UI's expectation answers it (Then) and may look at it.
#pragma once

#include "platform/ui/UiSeam.h"

namespace vcl {

struct TMessageCheckBox {
    QString caption;
    int left = 0, top = 0, width = 0;
    int height = 0;   // the dialog's height (0: as it fits)
    bool checked = false;
};

// The check box of the message dialog being shown; nullptr when it has none.
TMessageCheckBox* MessageCheckBox();

// A dialog of a kind and buttons with a check box; `checked` gives the state
// shown and takes the state left.
int MessageDlgCheck(const QString& caption, const QString& msg, TMsgDlgType kind, TMsgDlgButtons buttons,
                    const QString& checkCaption, bool& checked, int checkLeft, int checkTop, int checkWidth,
                    int height = 0);

} // namespace vcl
