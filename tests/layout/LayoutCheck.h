// The layout check of a form as it stands: texts that do not fit their
// control with the control's font, controls lying on a visible sibling,
// controls on their group box's frame or past their parent's edge, and grid
// column captions wider than their column.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vcl {
class TForm;
class TControl;
}

namespace kaldo::test {

struct LayoutFinding {
    enum Kind { Cut, Overlap, Frame, Outside, Header };
    Kind kind = Cut;
    QString form;      // the form's class
    QString control;   // path of names below the form ("Panel1.b_ok"; unnamed controls by class and index)
    QString other;     // the sibling lain on, or the grid column
    QString detail;    // what was measured
    // "TF_X Panel1.b_ok cut" / "TF_X Panel1.b_ok overlap Panel1.b_sair": what a justification names.
    QString Key() const;
    QString Describe() const;
};

// Every finding on the controls of `form` that show when the form shows
// (own Visible flags up to the form; a tab sheet counts when its tab shows).
std::vector<LayoutFinding> CheckLayout(vcl::TForm& form);

// The path of names by which findings name a control.
QString LayoutPath(const vcl::TControl& c);

} // namespace kaldo::test
