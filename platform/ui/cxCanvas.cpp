/*
 * Records a cell handler's fills and texts as a list of operations, each with the colours in force
 * at that moment, until Reset starts afresh.
 */
#include "platform/ui/cxCanvas.h"

namespace vcl {

void TGridCanvas::FillRect(const TRect& r) {
    Op op;
    op.kind = Op::Fill;
    op.rect = r;
    op.brushColor = brush_.Color();
    ops_.push_back(op);
}

void TGridCanvas::TextOut(int x, int y, const QString& text) {
    Op op;
    op.kind = Op::Text;
    op.x = x;
    op.y = y;
    op.text = text;
    // A clear brush is recorded as clNone, so the text carries no background colour.
    op.brushColor = brush_.Style() == bsClear ? clNone : brush_.Color();
    op.fontColor = font_.Color();
    op.fontStyle = font_.Style();
    ops_.push_back(op);
}

void TGridCanvas::TextRect(const TRect& r, int x, int y, const QString& text) {
    FillRect(r);
    TextOut(x, y, text);
    // The last operation is the text just added; it now shares the fill's rectangle.
    ops_.back().rect = r;
}

void TGridCanvas::Reset(const TFont& font, TColor brush) {
    font_.Assign(font);
    brush_.SetColor(brush);
    brush_.SetStyle(bsSolid);
    ops_.clear();
}

} // namespace vcl
