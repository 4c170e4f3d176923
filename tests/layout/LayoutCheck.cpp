#include "tests/layout/LayoutCheck.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

using namespace vcl;

namespace kaldo::test {

namespace {

// Lines as shown: a single "&" marks the accelerator and takes no room.
QStringList Shown(const QString& text, bool accelerator) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (accelerator && text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text.at(i);
    }
    out.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return out.split(u'\n');
}

int TextWidth(const QFont& font, const QString& text, bool accelerator) {
    QFontMetrics fm(font);
    int w = 0;
    for (const QString& line : Shown(text, accelerator)) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

int TextHeight(const QFont& font, const QString& text) {
    return QFontMetrics(font).height() * static_cast<int>(Shown(text, false).size());
}

QString Dim(int need, int have) { return QStringLiteral("needs %1, has %2").arg(need).arg(have); }

// Whether the control shows when its form shows: its own flags up to the
// form, a tab sheet by its tab.
bool Shows(const TControl& c) {
    for (const TControl* p = &c; p; p = p->Parent()) {
        if (dynamic_cast<const TForm*>(p)) return true;
        if (auto* t = dynamic_cast<const TTabSheet*>(p)) {
            if (!t->TabVisible()) return false;
        } else if (!p->Visible()) {
            return false;
        }
    }
    return false;
}

class Checker {
public:
    explicit Checker(TForm& form) : form_(QString::fromLatin1(form.ClassName())) {}

    // `hiddenTab`: below a tab the opening does not show, where only the
    // grids' column captions are checked (they do not change with the tab).
    void Walk(TWinControl& parent, bool hiddenTab = false) {
        std::vector<TControl*> shown;
        for (int i = 0; i < parent.ControlCount(); ++i) {
            TControl* c = parent.Controls(i);
            const auto* tab = dynamic_cast<const TTabSheet*>(c);
            if (!Shows(*c) && !(tab && !tab->TabVisible() && Shows(*c->Parent()))) {
                if (!hiddenTab || !c->Visible()) continue;
            }
            const bool hidden = hiddenTab || !Shows(*c);
            if (QWidget* w = c->Widget()) Headers(*c, *w);
            if (!hidden) {
                shown.push_back(c);
                Fit(*c);
                Place(parent, *c);
            }
            if (auto* w = dynamic_cast<TWinControl*>(c)) Walk(*w, hidden);
        }
        Overlaps(shown);
    }

    std::vector<LayoutFinding> findings;

private:
    void Add(LayoutFinding::Kind k, const TControl& c, const QString& other, const QString& detail) {
        findings.push_back({k, form_, LayoutPath(c), other, detail});
    }

    // Width and height the text takes against the room the control gives it.
    void Need(const TControl& c, int needW, int haveW, int needH, int haveH, const QString& what) {
        // Two pixels of slack: a descender or a frame pixel is not a cut text.
        if (needW > haveW) Add(LayoutFinding::Cut, c, QString(), what + QStringLiteral(" width ") + Dim(needW, haveW));
        else if (needH > haveH + 2)
            Add(LayoutFinding::Cut, c, QString(), what + QStringLiteral(" height ") + Dim(needH, haveH));
    }

    void Fit(TControl& c) {
        QWidget* w = c.Widget();
        if (!w) return;
        QStyle* st = w->style();
        const QFont font = w->font();
        const int fh = QFontMetrics(font).height();
        if (auto* cb = qobject_cast<QCheckBox*>(w); cb && !cb->text().isEmpty()) {
            const int need = st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                             st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
                             TextWidth(font, cb->text(), true);
            Need(c, need, w->width(), TextHeight(font, cb->text()), w->height(), QStringLiteral("caption"));
        } else if (auto* rb = qobject_cast<QRadioButton*>(w); rb && !rb->text().isEmpty()) {
            const int need = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                             st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
                             TextWidth(font, rb->text(), true);
            Need(c, need, w->width(), TextHeight(font, rb->text()), w->height(), QStringLiteral("caption"));
        } else if (auto* pb = qobject_cast<QPushButton*>(w); pb && !pb->text().isEmpty()) {
            int need = TextWidth(font, pb->text(), true) + 2 * st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            if (!pb->icon().isNull()) need += pb->iconSize().width() + 4;
            Need(c, need, w->width(), TextHeight(font, pb->text()), w->height(), QStringLiteral("caption"));
        } else if (auto* tb = qobject_cast<QToolButton*>(w); tb && !tb->text().isEmpty() &&
                                                              tb->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            // The flat button draws its label two pixels inside its edge.
            int need = TextWidth(font, tb->text(), true) + 6;
            if (!tb->icon().isNull() && tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                need += tb->iconSize().width() + 4;
            int needH = TextHeight(font, tb->text());
            if (!tb->icon().isNull() && tb->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                needH += tb->iconSize().height();
            Need(c, need, w->width(), needH, w->height(), QStringLiteral("caption"));
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            Label(c, *l);
        } else if (auto* co = qobject_cast<QComboBox*>(w); co && !co->currentText().isEmpty()) {
            QStyleOptionComboBox opt;
            opt.initFrom(co);
            opt.editable = co->isEditable();
            opt.frame = co->hasFrame();
            const QRect edit = st->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, co);
            // The text is drawn one pixel inside the edit field on each side.
            Need(c, TextWidth(font, co->currentText(), false) + 2, edit.width(), fh, edit.height(),
                 QStringLiteral("text \"%1\"").arg(co->currentText()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = st->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            Need(c, label.right() + 1, g->width(), 0, 0, QStringLiteral("title"));
        }
        // A panel's caption is a label of its own inside the panel.
        if (dynamic_cast<TCustomPanel*>(&c) && !c.Caption().isEmpty())
            for (QLabel* l : w->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                if (!l->text().isEmpty() && TControl::FromWidget(l) == &c) Label(c, *l);
    }

    void Label(const TControl& c, const QLabel& l) {
        const QRect room = l.contentsRect();
        if (l.wordWrap()) {
            Need(c, 0, room.width(), l.heightForWidth(room.width()), room.height(), QStringLiteral("wrapped text"));
            return;
        }
        Need(c, TextWidth(l.font(), l.text(), false), room.width(), TextHeight(l.font(), l.text()), room.height(),
             QStringLiteral("text \"%1\"").arg(l.text()));
    }

    // Column captions of the control's own grid against their column.
    void Headers(const TControl& c, QWidget& w) {
        QList<QTableView*> tables = w.findChildren<QTableView*>();
        if (auto* t = qobject_cast<QTableView*>(&w)) tables.prepend(t);
        for (QTableView* t : tables) {
            QHeaderView* h = t->horizontalHeader();
            if (TControl::FromWidget(t) != &c || !t->model() || h->isHidden()) continue;
            for (int i = 0; i < h->count(); ++i) {
                // A column of no width is one the grid does not show.
                if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
                const QString caption = t->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                if (caption.isEmpty()) continue;
                QStyleOptionHeader opt;
                opt.initFrom(h);
                opt.text = caption;
                opt.fontMetrics = QFontMetrics(h->font());
                const QSize need = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h);
                if (need.width() > h->sectionSize(i))
                    Add(LayoutFinding::Header, c, caption,
                        QStringLiteral("column \"%1\" ").arg(caption) + Dim(need.width(), h->sectionSize(i)));
            }
        }
    }

    // Inside its group box below the caption, and inside its parent.
    void Place(TWinControl& parent, const TControl& c) {
        const QRect r(c.Left(), c.Top(), c.Width(), c.Height());
        // Aligned children too: the box's client area must keep them off its frame.
        if (auto* g = qobject_cast<QGroupBox*>(parent.Widget())) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect inner = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g);
            // The frame line is one pixel inside the contents rectangle's edge.
            if (!inner.adjusted(-1, -1, 1, 1).contains(r)) {
                Add(LayoutFinding::Frame, c, LayoutPath(parent),
                    QStringLiteral("at %1,%2 %3x%4, the box's inside is %5,%6 %7x%8")
                        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                        .arg(inner.x()).arg(inner.y()).arg(inner.width()).arg(inner.height()));
                return;
            }
        }
        if (c.Align() != alNone) return;                  // alignment keeps it inside
        if (dynamic_cast<TToolBar*>(&parent)) return;   // a tool bar wraps and scrolls its buttons
        const int cw = parent.ClientWidth(), ch = parent.ClientHeight();
        if (dynamic_cast<TTabSheet*>(&parent) && (cw <= 0 || ch <= 0)) return;
        // Two pixels of slack, as a border shared with the edge.
        if (r.right() + 1 > cw + 2 || r.bottom() + 1 > ch + 2 || r.left() < -2 || r.top() < -2)
            Add(LayoutFinding::Outside, c, LayoutPath(parent),
                QStringLiteral("at %1,%2 %3x%4 in %5x%6").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(cw).arg(ch));
    }

    // Siblings that lie on one another. Not an overlap: two aligned controls
    // (alignment places them), a bevel or splitter (drawn between or under
    // others), a picture filling its parent (the background the others are
    // drawn on), the same rectangle (a stack of alternatives), a border's width.
    void Overlaps(const std::vector<TControl*>& shown) {
        auto exempt = [](const TControl* c) {
            return dynamic_cast<const TBevel*>(c) || dynamic_cast<const TSplitter*>(c) ||
                   (dynamic_cast<const TImage*>(c) && c->Align() == alClient) || c->Width() <= 0 ||
                   c->Height() <= 0;
        };
        for (size_t i = 0; i < shown.size(); ++i) {
            const TControl* a = shown[i];
            if (exempt(a)) continue;
            const QRect ra(a->Left(), a->Top(), a->Width(), a->Height());
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const TControl* b = shown[j];
                if (exempt(b)) continue;
                if (a->Align() != alNone && b->Align() != alNone) continue;
                const QRect rb(b->Left(), b->Top(), b->Width(), b->Height());
                if (ra == rb) continue;
                const QRect x = ra.intersected(rb);
                if (x.width() < 3 || x.height() < 3) continue;
                Add(LayoutFinding::Overlap, *b, LayoutPath(*a),
                    QStringLiteral("%1x%2 at %3,%4").arg(x.width()).arg(x.height()).arg(x.x()).arg(x.y()));
            }
        }
    }

    QString form_;
};

} // namespace

QString LayoutFinding::Key() const {
    static const char* const kinds[] = {"cut", "overlap", "frame", "outside", "header"};
    QString k = form + u' ' + control + u' ' + QLatin1String(kinds[kind]);
    if (kind == Overlap || kind == Header) k += u' ' + other;
    return k;
}

QString LayoutFinding::Describe() const { return Key() + QStringLiteral(": ") + detail; }

QString LayoutPath(const TControl& c) {
    QStringList parts;
    for (const TControl* p = &c; p && !dynamic_cast<const TForm*>(p); p = p->Parent()) {
        QString n = p->Name();
        if (n.isEmpty()) {
            int index = 0;
            if (TWinControl* parent = p->Parent())
                for (int i = 0; i < parent->ControlCount(); ++i)
                    if (parent->Controls(i) == p) index = i;
            n = QString::fromLatin1(p->ClassName()) + u'#' + QString::number(index);
        }
        parts.prepend(n);
    }
    return parts.join(u'.');
}

std::vector<LayoutFinding> CheckLayout(TForm& form) {
    Checker k(form);
    k.Walk(form);
    return std::move(k.findings);
}

} // namespace kaldo::test
