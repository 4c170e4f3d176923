// The canvas a grid hands to its cell-drawing handlers. It records what the
// handler set and drew, so the grid paints from it and tests read it back.
#pragma once

#include "platform/ui/Controls.h"

#include <vector>

namespace vcl {

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle s) { style_ = s; }

private:
    TColor color_ = clWindow;
    TBrushStyle style_ = bsSolid;
};

class TGridCanvas {
public:
    struct Op {
        enum Kind { Fill, Text } kind = Fill;
        TRect rect;
        int x = 0, y = 0;
        QString text;
        TColor brushColor = clWindow;
        TColor fontColor = clWindowText;
        TFontStyles fontStyle;
    };

    TFont* Font() { return &font_; }
    TBrush* Brush() { return &brush_; }
    void FillRect(const TRect& r);
    void TextOut(int x, int y, const QString& text);
    void TextRect(const TRect& r, int x, int y, const QString& text);
    const std::vector<Op>& Ops() const { return ops_; }
    void Reset(const TFont& font, TColor brush);

private:
    TFont font_;
    TBrush brush_;
    std::vector<Op> ops_;
};
// DevExpress names the same thing TcxCanvas.
using TcxCanvas = TGridCanvas;

// What a cell looks like after the grid's styles and its drawing handler:
// what tests read instead of pixels.
struct TGridCellStyle {
    TColor FontColor = clWindowText;
    TColor BrushColor = clWindow;
    TFontStyles FontStyle;
    QString Text;          // the text the grid draws (unless the handler drew)
    bool Done = false;     // the handler drew the cell itself (ADone)
    bool Filled = false;   // the handler filled the cell's rectangle
    std::vector<TGridCanvas::Op> Ops;
};

} // namespace vcl
