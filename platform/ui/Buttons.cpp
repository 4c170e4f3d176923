/*
 * Keeps the Qt widgets of speed and bitmap buttons in step with the state held here, and finds the
 * icons they show. Caption, layout, flatness and down state are stored first and then pushed to
 * the widget in one go by ApplyLook. The button constructors hook TBitmap::OnChange, so loading a
 * glyph refreshes the button without a further call. A Qt click enters TSpeedButton::Click, which
 * settles the button group before the inherited Click runs. Theme icons go through StandInIcon,
 * whose cache is shared by the whole process.
 */
#include "platform/ui/Buttons.h"

#include "platform/ui/FlatToolButton.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>

namespace vcl {

void FlatToolButton::paintEvent(QPaintEvent* e) {
    // Buttons that are not flat, and dividers drawn by a style sheet, keep Qt's look.
    if (!autoRaise() || !styleSheet().isEmpty()) {
        QToolButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const bool sunken = isDown() || isChecked();
    const bool raised = !sunken && isEnabled() && underMouse();
    // The dither marks a button that stays down. While the mouse still holds it, the plain sunken
    // panel shows instead.
    if (isChecked() && !isDown()) p.fillRect(rect(), QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
    if (sunken || raised) qDrawShadePanel(&p, rect(), palette(), sunken, 1);
    // The panel is already drawn and the one-pixel shift is done below, so the label is drawn in a
    // neutral state. With these flags left in, a style could shift or shade it a second time.
    opt.state &= ~(QStyle::State_Sunken | QStyle::State_On | QStyle::State_Raised | QStyle::State_MouseOver);
    opt.rect = rect().adjusted(2, 2, -2, -2);
    if (sunken) opt.rect.translate(1, 1);
    p.drawControl(QStyle::CE_ToolButtonLabel, opt);
}

void TBitmap::LoadFromFile(const QString& file) {
    QPixmap p;
    // The picture is decoded here just to prove it readable; what is kept is the path, which
    // GlyphIcon opens again. On a throw the former glyph is untouched.
    if (!p.load(file)) throw EInvalidOperation(QStringLiteral("Cannot load picture \"%1\"").arg(file));
    file_ = file;
    iconName_.clear();
    if (OnChange) OnChange();
}

void TBitmap::LoadFromTheme(const QString& iconName) {
    // Returns before any field changes, so an unknown name keeps the present glyph and does not
    // fire OnChange.
    if (StandInIcon(iconName).isNull()) return;
    iconName_ = iconName;
    file_.clear();
    if (OnChange) OnChange();
}

namespace {
// At most one of the two names is set, since each loader clears the other. The null icon for an
// empty glyph takes a former icon off the button.
QIcon GlyphIcon(const TBitmap& g) {
    if (!g.FileName().isEmpty()) return QIcon(g.FileName());
    if (!g.IconName().isEmpty()) return StandInIcon(g.IconName());
    return QIcon();
}

// Adwaita ships most actions only as symbolic icons ("x-symbolic.symbolic.png").
QIcon IconFromThemeFolders(const QString& name) {
    QIcon icon;
    QStringList bases = QIcon::themeSearchPaths();
    bases << QStringLiteral("/usr/share/icons");
    const QStringList themes{QStringLiteral("Adwaita"), QStringLiteral("hicolor")};
    const QStringList sizes{QStringLiteral("16x16"), QStringLiteral("22x22"), QStringLiteral("24x24"),
                            QStringLiteral("32x32"), QStringLiteral("48x48")};
    const QStringList contexts{QStringLiteral("actions"), QStringLiteral("places"), QStringLiteral("status"),
                               QStringLiteral("devices"), QStringLiteral("apps"), QStringLiteral("mimetypes"),
                               QStringLiteral("legacy"), QStringLiteral("categories"), QStringLiteral("emblems"),
                               QStringLiteral("ui")};
    const QStringList files{name + QStringLiteral(".png"), name + QStringLiteral("-symbolic.symbolic.png"),
                            name + QStringLiteral(".symbolic.png")};
    // The theme is the outer loop, so an Adwaita icon in a later base folder wins over a hicolor
    // one in an earlier base. Within one theme folder the files of all sizes are gathered into the
    // icon, which lets Qt pick the nearest.
    for (const QString& theme : themes) {
        for (const QString& base : bases) {
            const QDir root(base + u'/' + theme);
            if (!root.exists()) continue;
            for (const QString& size : sizes)
                for (const QString& context : contexts)
                    for (const QString& file : files) {
                        const QString path = root.filePath(size + u'/' + context + u'/' + file);
                        if (QFileInfo::exists(path)) {
                            icon.addFile(path);
                            // Leaves just the loop over file names: the full-colour file wins over
                            // the symbolic ones of the same folder, while other contexts can still
                            // add theirs.
                            break;
                        }
                    }
            if (!icon.isNull()) return icon;
        }
    }
    return icon;
}
} // namespace

QIcon StandInIcon(const QString& iconName) {
    static QHash<QString, QIcon> cache;
    auto it = cache.find(iconName);
    if (it != cache.end()) return *it;
    QIcon icon = QIcon::themeName().isEmpty() ? QIcon() : QIcon::fromTheme(iconName);
    if (icon.isNull()) icon = IconFromThemeFolders(iconName);
    // Misses are stored too, as null icons, so the folder search runs once per name.
    cache.insert(iconName, icon);
    return icon;
}

// ------------------------------------------------------------ speed button

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner, new FlatToolButton) {
    auto* b = static_cast<QToolButton*>(Widget());
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    SetBounds(0, 0, 23, 22);
    glyph_.OnChange = [this] { ApplyLook(); };
    GuardedConnect(b, &QToolButton::clicked, b, this, [this](bool) { Click(); });
    ApplyLook();
}

void TSpeedButton::ApplyLook() {
    auto* b = static_cast<QToolButton*>(Widget());
    if (!b) return;
    b->setText(caption_);
    b->setAutoRaise(flat_);
    b->setIcon(GlyphIcon(glyph_));
    Qt::ToolButtonStyle st = Qt::ToolButtonTextOnly;
    if (!glyph_.Empty()) {
        int icone = 16;
        if (caption_.isEmpty()) {
            st = Qt::ToolButtonIconOnly;
        } else if (layout_ == blGlyphTop || layout_ == blGlyphBottom) {
            // A button too low for the glyph above its caption shows it beside
            // the caption, smaller where the width is short too.
            const QFontMetrics fm(b->font());
            QString texto = caption_;
            // The ampersand marks the shortcut letter and is not drawn, so it must not count in
            // the width.
            texto.remove(u'&');
            st = Qt::ToolButtonTextUnderIcon;
            // Height 22 with a font height of 15 is below 16 + 15 + 6 = 37. With width 75 and a 40
            // pixel caption, lado is min(16, 16, 23) = 16 and the glyph goes beside the caption.
            // With width 60 it is 8, under 10, so the glyph stays above at max(8, 3) = 8.
            if (Height() < icone + fm.height() + 6) {
                const int lado = std::min({16, Height() - 6, Width() - fm.horizontalAdvance(texto) - 12});
                if (lado >= 10) {
                    st = Qt::ToolButtonTextBesideIcon;
                    icone = lado;
                } else {
                    icone = std::max(8, Height() - fm.height() - 4);
                }
            }
        } else {
            st = Qt::ToolButtonTextBesideIcon;
        }
        b->setIconSize(QSize(icone, icone));
    }
    b->setToolButtonStyle(st);
    // Must come before setChecked, which Qt ignores on a button that is not checkable. A button of
    // group 0 therefore never looks down, whatever down_ holds.
    b->setCheckable(groupIndex_ != 0);
    b->setChecked(down_);
}

void TSpeedButton::SetFlat(bool v) { flat_ = v; ApplyLook(); }
void TSpeedButton::SetLayout(TButtonLayout l) { layout_ = l; ApplyLook(); }

void TSpeedButton::SetDown(bool v) {
    if (v == down_) return;
    down_ = v;
    // Releases the siblings of the same parent and group. With A and B in group 1 and A down,
    // SetDown(true) on B leaves B alone down.
    if (v && groupIndex_ != 0 && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* o = dynamic_cast<TSpeedButton*>(Parent()->Controls(i)))
                if (o != this && o->groupIndex_ == groupIndex_ && o->down_) {
                    o->down_ = false;
                    o->ApplyLook();
                }
    ApplyLook();
}

void TSpeedButton::Click() {
    if (groupIndex_ != 0) {
        if (!down_) SetDown(true);
        else if (allowAllUp_) SetDown(false);
        else ApplyLook();
    }
    TGraphicControl::Click();
}

void TSpeedButton::CaptionChanged() { ApplyLook(); }

// -------------------------------------------------------------- bitmap button

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) { glyph_.OnChange = [this] { ApplyGlyph(); }; }

void TBitBtn::ApplyGlyph() {
    if (auto* b = qobject_cast<QPushButton*>(Widget()))
        b->setIcon(GlyphIcon(glyph_));
}

void TBitBtn::SetKind(TBitBtnKind k) {
    kind_ = k;
    struct KindInfo {
        const char* caption;
        int result;
    };
    // Indexed by TBitBtnKind, so the rows must keep the order of that enum. The first row just
    // fills the place of bkCustom.
    static const KindInfo info[] = {{"", mrNone},       {"OK", mrOk},        {"Cancel", mrCancel}, {"&Help", mrNone},
                                    {"&Yes", mrYes},    {"&No", mrNo},       {"&Close", mrNone},   {"Abort", mrAbort},
                                    {"&Retry", mrRetry}, {"&Ignore", mrIgnore}, {"&All", mrAll}};
    if (k == bkCustom) return;
    SetCaption(QString::fromLatin1(info[k].caption));
    SetModalResult(info[k].result);
    if (k == bkOK || k == bkYes) SetDefault(true);
    if (k == bkCancel || k == bkNo) SetCancel(true);
}

void TBitBtn::Click() {
    if (kind_ == bkClose) {
        // Outside a form a bkClose button falls through to the ordinary click.
        if (TForm* f = ParentForm()) {
            f->Close();   // as Delphi: a Close button closes without OnClick
            return;
        }
    }
    TButton::Click();
}

} // namespace vcl
