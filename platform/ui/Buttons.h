// Speed buttons (no focus) and bitmap buttons.
#pragma once

#include "platform/ui/StdCtrls.h"

class QIcon;

namespace vcl {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A glyph: an image file, a stand-in icon of the installed icon theme by its
// freedesktop name ("document-save"), or none.
class TBitmap {
public:
    void LoadFromFile(const QString& file);   // EInvalidOperation when unreadable
    // The original's glyph images are not ours: a themed icon stands in.
    // A name the theme does not have leaves the glyph empty.
    void LoadFromTheme(const QString& iconName);
    bool Empty() const { return file_.isEmpty() && iconName_.isEmpty(); }
    QString FileName() const { return file_; }
    QString IconName() const { return iconName_; }
    std::function<void()> OnChange;

private:
    QString file_, iconName_;
};

// The icon of that name: the desktop's icon theme first, else the installed
// free themes (Adwaita, hicolor) read from their folders, so it also works
// offscreen and without a desktop. Null when no theme has it.
QIcon StandInIcon(const QString& iconName);

// Takes no focus: clicking it leaves the focused control (and its pending
// exit handler) where they are.
class TSpeedButton : public TGraphicControl {
    VCL_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* owner);
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    bool Down() const { return down_; }
    void SetDown(bool v);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int g) { groupIndex_ = g; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l);
    TBitmap* Glyph() { return &glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int n) { numGlyphs_ = n; }
    // As Delphi: a grouped button goes down, then OnClick.
    void Click() override;

protected:
    void CaptionChanged() override;

private:
    void ApplyLook();
    bool flat_ = false, down_ = false, allowAllUp_ = false;
    int groupIndex_ = 0, numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    TBitmap glyph_;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
    VCL_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent* owner);
    TBitBtnKind Kind() const { return kind_; }
    // Sets caption and modal result as Delphi's kinds do (bkOK: "OK", mrOk, default).
    void SetKind(TBitBtnKind k);
    TBitmap* Glyph() { return &glyph_; }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l) { layout_ = l; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int n) { numGlyphs_ = n; }
    // bkClose closes the form.
    void Click() override;

private:
    void ApplyGlyph();
    TBitBtnKind kind_ = bkCustom;
    TBitmap glyph_;
    TButtonLayout layout_ = blGlyphLeft;
    int numGlyphs_ = 1;
};

} // namespace vcl
