// The Qt button behind flat speed and tool buttons: at rest only its caption
// or glyph, a raised frame under the mouse and a sunken one while pressed or
// down, as the flat buttons of the original desktop.
#pragma once

#include <QToolButton>

namespace vcl {

class FlatToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vcl
