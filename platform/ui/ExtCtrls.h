// Panels, radio groups, timers, bevels, images and splitters.
#pragma once

#include "platform/ui/StdCtrls.h"

class QPixmap;
class QTimer;

namespace vcl {

class TCustomPanel : public TCustomControl {
    VCL_CLASS(TCustomPanel, TCustomControl)
public:
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

protected:
    explicit TCustomPanel(TComponent* owner);
    void CaptionChanged() override;
    void ClientRect(int& left, int& top, int& width, int& height) const override;

private:
    void ApplyFrame();
    int FrameWidth() const;
    TBevelCut bevelOuter_ = bvRaised, bevelInner_ = bvNone;
    int bevelWidth_ = 1, borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    TAlignment alignment_ = taCenter;
    QWidget* captionLabel_ = nullptr;
};

class TPanel : public TCustomPanel {
    VCL_CLASS(TPanel, TCustomPanel)
public:
    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

class TCustomRadioGroup : public TCustomGroupBox {
    VCL_CLASS(TCustomRadioGroup, TCustomGroupBox)
public:
    TControlStrings* Items() { return &items_; }
    int ItemIndex() const { return itemIndex_; }
    // From code too, OnClick fires when the index changes (Delphi's radio group does).
    void SetItemIndex(int i);
    int Columns() const { return columns_; }
    void SetColumns(int c);
    // The radio button of an item (for enabling single items).
    TRadioButton* Buttons(int index) const { return buttons_.at(static_cast<size_t>(index)); }

protected:
    explicit TCustomRadioGroup(TComponent* owner);
    void AlignControls() override;

private:
    void Rebuild();
    TControlStrings items_;
    std::vector<TRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
    VCL_CLASS(TRadioGroup, TCustomRadioGroup)
public:
    explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
};

// A timer: ticks come from the UI seam (real in production, fired by the
// robot in tests), each through the guarded dispatch.
class TTimer : public TComponent {
    VCL_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    TNotifyEvent OnTimer;
    // One tick as the event loop delivers it (guarded).
    TDispatchOutcome Tick();
    // The Qt timer the production seam drives.
    QTimer* QtTimer();
    void StopPlatformTimer();

private:
    bool enabled_ = true;
    int interval_ = 1000;
    QTimer* timer_ = nullptr;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
    VCL_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent* owner);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape s);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle s);

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

class TImage : public TGraphicControl {
    VCL_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* owner);
    // Loads a picture file; EInvalidOperation when it cannot be read.
    void LoadFromFile(const QString& file);
    // A picture made in code (a stock icon, a picture from the database).
    void SetPixmap(const QPixmap& picture);
    void Clear();
    bool Empty() const;
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v);

private:
    void Apply();
    bool stretch_ = false, center_ = false;
};

// Dragging it resizes the control aligned next to it on the same side.
class TSplitter : public TGraphicControl {
    VCL_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* owner);
    int MinSize() const { return minSize_; }
    void SetMinSize(int v) { minSize_ = v; }
    // The control this splitter resizes (nullptr when none is next to it).
    TControl* ResizedControl() const;
    // A drag by `delta` pixels (towards the right or the bottom), as the
    // mouse does; OnMoved follows.
    void MoveBy(int delta);
    TNotifyEvent OnMoved;

private:
    int minSize_ = 30;
};

} // namespace vcl
