// The layout passes: walks the bands over the rows, breaks pages, stretches
// texts, shifts what lies below them and writes the display list.
#include "platform/print/Report.h"
#include "platform/print/ReportPipeline.h"
#include "platform/print/ReportText.h"
#include "platform/sys/Clock.h"

#include <algorithm>

namespace vcl {

namespace {

// Turns a report into pages of display items, with all positions in mm. TReport::Prepare calls Run
// once, or twice when the page count must be known beforehand; Run opens the first page and
// RunBody walks the rows and groups. A band goes through PrintBand, which cuts it at its
// sub-reports, then PrintSegment, which measures, breaks the page if needed and has Emit write the
// items. Sub-reports go back into RunBody with a Flow of their own but share y_ and the current
// page. Measuring must come before the page break, because stretched texts decide the height.
constexpr double kEps = 1e-6;

// One element as laid out on a band, relative to its container.
struct Node {
    TReportElement* element = nullptr;
    QRectF design;        // mm, as designed (AutoSize applied)
    double height = 0;    // as printed
    // Applies inside the node's own container. Emit adds it to the designed top, and the children
    // of a region move along with the region.
    double shift = 0;     // moved down by stretching above it
    QString text;
    QStringList lines;
    std::vector<bool> ends;
    TTextMetrics metrics;
    bool clip = false;
    // Laid out relative to the region's top left corner; Emit supplies the region's printed
    // position as their origin.
    std::vector<Node> children;   // regions
};

struct Layout {
    std::vector<Node> nodes;
    // Height including growth, at least the designed height handed to Measure.
    double height = 0;
};

// Declared ahead because the two overloads call each other: a body looks into its bands, and a
// band can hold a sub-report with a body of its own.
bool HasPageCount(const TReportContainer& c);

bool HasPageCount(const TReportBody& body) {
    for (const TReportBand* b : body.Bands())
        if (HasPageCount(*b)) return true;
    return false;
}

// Looks into regions and sub-reports as well. Visibility is not tested, so a hidden page count
// element also makes Prepare run two passes.
bool HasPageCount(const TReportContainer& c) {
    for (TReportElement* e : c.Elements()) {
        if (auto* s = dynamic_cast<TReportSystemData*>(e); s && s->Data() == TSystemDataKind::PageCount) return true;
        if (auto* r = dynamic_cast<TReportRegion*>(e); r && HasPageCount(*r)) return true;
        if (auto* sub = dynamic_cast<TReportSubReport*>(e); sub && HasPageCount(*sub->ChildReport())) return true;
    }
    return false;
}

// Collects the bands of a body and of the sub-reports nested in it, at any depth, into out. The
// counters themselves are set to zero by Run.
void ResetCounts(TReportBody& body, std::vector<TReportBand*>& out) {
    for (TReportBand* b : body.Bands()) {
        out.push_back(b);
        // A std::function, since the lambda has to call itself for regions inside regions.
        std::function<void(TReportContainer&)> walk = [&](TReportContainer& c) {
            for (TReportElement* e : c.Elements()) {
                if (auto* r = dynamic_cast<TReportRegion*>(e)) walk(*r);
                if (auto* sub = dynamic_cast<TReportSubReport*>(e)) ResetCounts(*sub->ChildReport(), out);
            }
        };
        walk(*b);
    }
}

// Computes the texts, heights and shifts of a container's elements.
// `dy`: the container part starts that far below the container's top.
// `clipCheck`: also find texts wider than their box (not needed in a pass
// whose display list is thrown away).
Layout Measure(const std::vector<TReportElement*>& elements, double designHeight, double dy, bool clipCheck) {
    Layout out;
    out.nodes.reserve(elements.size());
    for (TReportElement* e : elements) {
        // Sub-reports are left out because PrintBand runs them between the segments; hidden
        // elements take no space and push nothing down.
        if (!e->Visible() || dynamic_cast<TReportSubReport*>(e)) continue;
        Node n;
        n.element = e;
        // For the part below a sub-report that ends at 30 mm, dy is 30, so an element designed at
        // 34 is laid out at 4.
        n.design = e->BoundsMm().translated(0, -dy);
        if (auto* t = dynamic_cast<TReportText*>(e)) {
            n.text = t->PrintText();
            n.metrics = ReportFontMetrics(t->Font());
            if (t->AutoSize()) {
                const double w = ReportTextWidth(n.text, t->Font());
                // Both anchors are read before setWidth, which moves the right edge. A box from 10
                // to 50 whose text is 15 wide ends up at 35 to 50 when right aligned and at 22.5
                // to 37.5 when centred; otherwise the left edge stays.
                const double right = n.design.right();
                const double centre = n.design.center().x();
                n.design.setWidth(w);
                if (t->Alignment() == TTextAlign::Right) n.design.moveRight(right);
                else if (t->Alignment() == TTextAlign::Center) n.design.moveLeft(centre - w / 2);
            }
            // With AutoSize the width was just taken from the text, so wrapping is off: a rounding
            // difference could otherwise break the line.
            const bool wrap = t->WordWrap() && !t->AutoSize();
            n.lines = WrapReportText(n.text, t->Font(), n.design.width(), wrap, &n.ends);
            const double textHeight = n.lines.size() * n.metrics.LineHeight;
            n.height = n.design.height();
            // Stretching only adds height; a text shorter than its box keeps the designed height.
            if (t->Stretch() && textHeight > n.height) n.height = textHeight;
            n.clip = textHeight > n.height + kEps;
            if (!n.clip && clipCheck)
                for (const QString& l : n.lines)
                    if (ReportTextWidth(l, t->Font()) > n.design.width() + 0.05) {
                        n.clip = true;
                        break;
                    }
        } else if (auto* r = dynamic_cast<TReportRegion*>(e)) {
            // Only direct children are checked here. A region inside this one gets the same check
            // when Measure is called for it.
            for (TReportElement* c : r->Elements())
                if (dynamic_cast<TReportSubReport*>(c) && c->Visible())
                    throw EInvalidOperation(
                        QStringLiteral("Sub-relatório %1 dentro de uma região: coloque-o na faixa").arg(c->Name()));
            // A region grows with its contents, and below it counts as a grown element like a
            // stretched text.
            Layout inner = Measure(r->Elements(), n.design.height(), 0, clipCheck);
            n.children = std::move(inner.nodes);
            n.height = inner.height;
        } else {
            n.height = n.design.height();
        }
        out.nodes.push_back(std::move(n));
    }

    // What grew pushes down whatever starts at or below its designed bottom.
    std::vector<size_t> order(out.nodes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorted by designed top, so the shift of an element above is final by the time a lower one
    // reads it. The nodes keep their own order, which is the order Emit writes them in.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return out.nodes[a].design.top() < out.nodes[b].design.top(); });
    std::vector<size_t> grown;
    for (size_t i : order) {
        Node& n = out.nodes[i];
        for (size_t g : grown) {
            const Node& s = out.nodes[g];
            // The maximum is taken, not the sum, so two texts side by side push by the larger
            // growth, while growth in a column adds up through s.shift. If A (0 to 5) prints 12
            // high, B (6 to 10) shifts by 7; if B also grows by 3, C at 11 shifts by 10. Elements
            // beside a grown one stay put.
            if (s.design.bottom() <= n.design.top() + kEps)
                n.shift = std::max(n.shift, s.shift + (s.height - s.design.height()));
        }
        if (n.height > n.design.height() + kEps) grown.push_back(i);
    }
    double bottomShift = 0;
    double lowest = designHeight;
    for (size_t g : grown) {
        const Node& s = out.nodes[g];
        // Growth inside the container moves its bottom edge, which keeps the designed gap below.
        // In a 20 mm band, a text from 2 to 10 that prints 14 high grows by 6, so the band becomes
        // 26, although the text ends at 16. Something designed to reach past the bottom counts
        // only through its printed end.
        if (s.design.bottom() <= designHeight + kEps)
            bottomShift = std::max(bottomShift, s.shift + (s.height - s.design.height()));
        lowest = std::max(lowest, s.design.top() + s.shift + s.height);
    }
    out.height = std::max(designHeight + bottomShift, lowest);
    return out;
}

// Writes each side as a line item of its own; proto supplies just the element and band names.
void AddFrame(std::vector<TDisplayItem>& items, const TReportFrame& f, const QRectF& r, const TDisplayItem& proto) {
    if (!f.Any()) return;
    auto line = [&](QPointF a, QPointF b) {
        TDisplayItem it;
        it.Kind = TDisplayKind::Line;
        // The two end points are stored as a rectangle of zero width or height.
        it.Rect = QRectF(a, b);
        it.Name = proto.Name;
        it.Band = proto.Band;
        it.PenColor = f.Color;
        it.PenWidth = f.Width;
        it.PenStyle = f.Style;
        items.push_back(std::move(it));
    };
    if (f.Top) line(r.topLeft(), r.topRight());
    if (f.Bottom) line(r.bottomLeft(), r.bottomRight());
    if (f.Left) line(r.topLeft(), r.bottomLeft());
    if (f.Right) line(r.topRight(), r.bottomRight());
}

} // namespace

class TReportEngine {
public:
    explicit TReportEngine(TReport& r) : r_(r) {}

    // `finalPass`: the display list is the one kept.
    void Run(TReportDocument& doc, bool finalPass);

private:
    struct Flow {   // where a report's bands print across the page
        // x0 is measured from the page's left edge, not from the parent flow, so nested
        // sub-reports add up their offsets before a Flow is made.
        TReportBody* body;
        double x0;
        double width;
    };

    TReportDocument* doc_ = nullptr;
    TReport& r_;
    bool finalPass_ = true;
    // Top of the next band on the current page, measured from the page's top edge.
    double y_ = 0;
    // Where the body starts, below the headers of this page; PageHasBody compares y_ with it.
    double bodyTop_ = 0;
    // Lower limit for body bands; the space for the page footers lies beneath it.
    double bottom_ = 0;
    bool pageOpen_ = false;
    std::vector<Flow> continuing_;   // sub-reports running on, to repeat their column headers

    Flow MainFlow() { return {&r_, r_.MarginMm(0), r_.PrintableWidthMm()}; }
    double FooterHeight() const;
    void StartPage();
    void ClosePage(bool last);
    void NewPage() {
        ClosePage(false);
        StartPage();
    }
    void PrintBand(TReportBand* band, const Flow& flow, bool pageBand = false);
    void PrintSegment(TReportBand* band, const std::vector<TReportElement*>& elements, double designHeight,
                      double segTop, const Flow& flow, bool pageBand);
    void Emit(std::vector<Node>& nodes, double x0, double y0, const QString& band);
    void RunBody(TReportBody& body, const Flow& flow);
    void RunSubReport(TReportSubReport* sub, const Flow& parent);
    void Summaries(TReportBody& body, const Flow& flow);
    // Guards the page breaks: on a page holding only its opening bands, a break would give a page
    // without body, and a band taller than the page would break again and again.
    bool PageHasBody() const { return y_ > bodyTop_ + kEps; }
};

// Adds the designed heights of the visible footers, including those ClosePage may skip on this
// page, so the body area does not depend on whether the page turns out to be the last.
double TReportEngine::FooterHeight() const {
    double h = 0;
    for (const TReportBand* b : r_.BandsOf(TBandKind::PageFooter))
        if (b->Visible()) h += b->HeightMm();
    return h;
}

void TReportEngine::StartPage() {
    TDisplayPage page;
    page.Number = doc_->PageCount() + 1;
    page.Size = r_.PageSizeMm();
    // The page must be in the list before the headers print, since items go to Pages.back(), and
    // pageNo_ must be set so that page numbers in the headers are right.
    doc_->Pages.push_back(std::move(page));
    pageOpen_ = true;
    r_.pageNo_ = doc_->Pages.back().Number;
    y_ = r_.MarginMm(1);
    // On a 297 mm page with a 10 mm bottom margin and 15 mm of footers, body bands end at 272.
    bottom_ = r_.PageSizeMm().height() - r_.MarginMm(3) - FooterHeight();
    const bool first = r_.pageNo_ == 1;
    const Flow main = MainFlow();
    for (TReportBand* b : r_.BandsOf(TBandKind::PageHeader)) {
        if (b->FirstPageOnly() && !first) continue;
        if (!b->PrintOnFirstPage() && first) continue;
        // Passing true for pageBand keeps PrintSegment from asking for a new page while this one
        // is still being opened.
        PrintBand(b, main, true);
    }
    if (first)
        for (TReportBand* b : r_.BandsOf(TBandKind::Title)) PrintBand(b, main, true);
    for (TReportBand* b : r_.BandsOf(TBandKind::ColumnHeader)) PrintBand(b, main, true);
    // Headers of sub-reports that were cut by the break, from the outermost to the innermost.
    for (const Flow& f : continuing_)
        for (TReportBand* b : f.body->BandsOf(TBandKind::ColumnHeader)) PrintBand(b, f, true);
    // Taken last, so the headers just printed do not count as body.
    bodyTop_ = y_;
}

void TReportEngine::ClosePage(bool last) {
    if (!pageOpen_) return;
    // Footers are placed from the page bottom, whatever height the body reached. They print
    // through PrintBand as page bands, so they cannot start another page.
    y_ = r_.PageSizeMm().height() - r_.MarginMm(3) - FooterHeight();
    const Flow main = MainFlow();
    for (TReportBand* b : r_.BandsOf(TBandKind::PageFooter)) {
        if (b->LastPageOnly() && !last) continue;
        if (!b->PrintOnLastPage() && last) continue;
        PrintBand(b, main, true);
    }
    pageOpen_ = false;
}

void TReportEngine::PrintBand(TReportBand* band, const Flow& flow, bool pageBand) {
    if (!band->Visible()) return;
    bool print = true;
    if (band->BeforePrint) band->BeforePrint(band, print);
    // Visible is tested again because BeforePrint may have hidden the band. A band cancelled here
    // still gets AfterPrint, with false, but one hidden from the start gets neither hook.
    if (!print || !band->Visible()) {
        if (band->AfterPrint) band->AfterPrint(band, false);
        return;
    }
    // Sub-reports cut the band into the part above each one, the
    // sub-report's own flow, and the part below.
    std::vector<TReportSubReport*> subs;
    for (TReportElement* e : band->Elements())
        if (auto* s = dynamic_cast<TReportSubReport*>(e); s && s->Visible()) {
            if (pageBand)
                throw EInvalidOperation(QStringLiteral("Sub-relatório %1 numa faixa de página ou de título: "
                                                       "coloque-o numa faixa de detalhe, grupo ou resumo")
                                            .arg(s->Name()));
            subs.push_back(s);
        }
    std::stable_sort(subs.begin(), subs.end(), [](TReportSubReport* a, TReportSubReport* b) {
        return a->BoundsMm().top() < b->BoundsMm().top();
    });
    // There is one part more than there are sub-reports. In a 50 mm band with a sub-report from 20
    // to 30, part 0 is 20 high and takes the elements starting above 30, the sub-report runs, and
    // part 1 is 20 high and takes those starting at 30 or lower.
    for (size_t i = 0; i <= subs.size(); ++i) {
        // Part i lies from the bottom of sub-report i-1 to the top of
        // sub-report i; elements beside a sub-report go with the part above.
        const double segTop = i == 0 ? 0.0 : subs[i - 1]->BoundsMm().bottom();
        const double segEnd = i < subs.size() ? subs[i]->BoundsMm().top() : band->HeightMm();
        // The outer limits are open, so elements designed above the band's top or below its bottom
        // still fall into the first or last part.
        const double lower = i == 0 ? -1e300 : segTop;
        const double upper = i < subs.size() ? subs[i]->BoundsMm().bottom() : 1e300;
        std::vector<TReportElement*> part;
        for (TReportElement* e : band->Elements()) {
            if (dynamic_cast<TReportSubReport*>(e)) continue;
            const double top = e->BoundsMm().top();
            // Both limits are moved by the same kEps, so an element starting right at a
            // sub-report's bottom goes only to the part below and is not printed twice.
            if (top >= lower - kEps && top < upper - kEps) part.push_back(e);
        }
        // The height is held at 0 for sub-reports that overlap or reach beyond the band's bottom.
        PrintSegment(band, part, std::max(0.0, segEnd - segTop), segTop, flow, pageBand);
        if (i < subs.size()) RunSubReport(subs[i], flow);
    }
    // Counted before AfterPrint, so the hook sees this printing included.
    ++band->printCount_;
    if (band->AfterPrint) band->AfterPrint(band, true);
}

void TReportEngine::PrintSegment(TReportBand* band, const std::vector<TReportElement*>& elements,
                                 double designHeight, double segTop, const Flow& flow, bool pageBand) {
    // The hooks and texts are evaluated for the current row here, before it is known which page
    // the segment lands on.
    Layout layout = Measure(elements, designHeight, segTop, finalPass_);
    if (layout.height <= kEps && layout.nodes.empty()) return;

    // With y_ at 260 and bottom_ at 272, a segment of 15 goes to a new page. On a page without
    // body it prints at once, even past the limit, as another page would offer no more room.
    if (!pageBand && y_ + layout.height > bottom_ + kEps && PageHasBody()) {
        NewPage();
        // The hooks ran for the page that was full; the texts stay as measured.
    }
    // The background is added before the elements, spans the full width of the flow and takes the
    // stretched height.
    if (band->Color().isValid()) {
        TDisplayItem bg;
        bg.Kind = TDisplayKind::Rectangle;
        bg.Rect = QRectF(flow.x0, y_, flow.width, layout.height);
        bg.Band = band->Name();
        bg.BrushColor = band->Color();
        bg.PenWidth = 0;
        doc_->Pages.back().Items.push_back(std::move(bg));
    }
    Emit(layout.nodes, flow.x0, y_, band->Name());
    y_ += layout.height;
}

void TReportEngine::Emit(std::vector<Node>& nodes, double x0, double y0, const QString& band) {
    // The reference stays valid because no page is added while Emit runs; page breaks are settled
    // before it is called.
    auto& items = doc_->Pages.back().Items;
    for (Node& n : nodes) {
        TReportElement* e = n.element;
        const QRectF rect(x0 + n.design.left(), y0 + n.design.top() + n.shift, n.design.width(), n.height);
        TDisplayItem it;
        it.Name = e->Name();
        it.Band = band;
        it.Rect = rect;
        if (auto* t = dynamic_cast<TReportText*>(e)) {
            if (auto* s = dynamic_cast<TReportSystemData*>(t);
                s && (s->Data() == TSystemDataKind::PageNumber || s->Data() == TSystemDataKind::PageCount)) {
                n.text = s->PrintText();   // the page it really lands on
                // Just the text changes; the height stays as measured, so this is a single
                // unwrapped line and cannot upset the layout.
                n.lines = WrapReportText(n.text, t->Font(), n.design.width(), false, &n.ends);
            }
            const bool background = !t->Transparent() && t->Color().isValid();
            // An empty text without background gives no text item, but its frame is still drawn
            // below.
            if (!n.text.isEmpty() || background) {
                it.Kind = TDisplayKind::Text;
                it.Text = n.text;
                it.Lines = n.lines;
                it.ParagraphEnds = n.ends;
                it.Font = t->Font();
                it.Alignment = t->Alignment();
                it.LineHeight = n.metrics.LineHeight;
                it.Ascent = n.metrics.Ascent;
                it.Clip = n.clip;
                if (background) it.BrushColor = t->Color();
                // Copied rather than moved, because AddFrame still reads the names from it.
                items.push_back(it);
            }
            AddFrame(items, t->Frame(), rect, it);
        } else if (auto* img = dynamic_cast<TReportImage*>(e)) {
            if (!img->Picture().isNull()) {
                it.Kind = TDisplayKind::Image;
                it.Image = img->Picture();
                it.Stretch = img->Stretch();
                items.push_back(it);
            }
            AddFrame(items, img->Frame(), rect, it);
        } else if (auto* sh = dynamic_cast<TReportShape*>(e)) {
            it.PenColor = sh->PenColor();
            it.PenWidth = sh->PenWidthMm();
            it.PenStyle = sh->PenStyle();
            switch (sh->Shape()) {
            case TShapeKind::Rectangle:
                it.Kind = TDisplayKind::Rectangle;
                it.BrushColor = sh->BrushColor();
                break;
            case TShapeKind::HorLine:
                it.Kind = TDisplayKind::Line;
                // A line shape runs through the middle of its box: one from 10 to 14 mm is drawn
                // at 12.
                it.Rect = QRectF(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
                break;
            case TShapeKind::VertLine:
                it.Kind = TDisplayKind::Line;
                it.Rect = QRectF(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
                break;
            }
            items.push_back(std::move(it));
        } else if (auto* cb = dynamic_cast<TReportCheckBox*>(e)) {
            it.Kind = TDisplayKind::CheckBox;
            it.Checked = cb->PrintChecked();
            items.push_back(std::move(it));
        } else if (dynamic_cast<TReportRegion*>(e)) {
            Emit(n.children, rect.left(), rect.top(), band);
        }
    }
}

void TReportEngine::RunSubReport(TReportSubReport* sub, const Flow& parent) {
    TChildReport* child = sub->ChildReport();
    // Runs before the pipeline is read and rewound, so what the handler sets up is in effect for
    // this run.
    if (child->BeforePrint) child->BeforePrint(child);
    TReportPipeline* pipe = child->Pipeline();
    bool empty = false;
    if (pipe) {
        // Rewound for each printing of the parent band, so the child starts from its first row
        // each time.
        pipe->First();
        empty = pipe->Eof();
    }
    // With PrintIfEmpty on, the titles, column headers and summaries still print; RunBody returns
    // at once on an empty pipeline.
    if (empty && !child->PrintIfEmpty()) {
        if (child->AfterPrint) child->AfterPrint(child);
        return;
    }
    const Flow flow{child, parent.x0 + sub->BoundsMm().left(), sub->BoundsMm().width()};
    {
        const TReportPipelineHold hold(pipe);
        for (TReportBand* b : child->BandsOf(TBandKind::Title)) PrintBand(b, flow);
        for (TReportBand* b : child->BandsOf(TBandKind::ColumnHeader)) PrintBand(b, flow);
        // Pushed only after the column headers have printed, otherwise a page break among them
        // would have StartPage print them a second time. It is popped before the summaries, so a
        // summary that moves to a new page does not bring the child's column headers along.
        continuing_.push_back(flow);
        RunBody(*child, flow);
        continuing_.pop_back();
        Summaries(*child, flow);
    }
    if (child->AfterPrint) child->AfterPrint(child);
}

void TReportEngine::Summaries(TReportBody& body, const Flow& flow) {
    for (TReportBand* b : body.BandsOf(TBandKind::Summary)) {
        // Tested before NewPage, so a hidden summary does not cause a page break.
        if (!b->Visible()) continue;
        if (b->NewPage() && PageHasBody()) NewPage();
        PrintBand(b, flow);
    }
}

// Expects the pipeline to stand on its first row already; Run and RunSubReport see to that. Groups
// are ordered from outermost (0) to innermost, so headers go upwards and footers downwards.
void TReportEngine::RunBody(TReportBody& body, const Flow& flow) {
    const std::vector<TReportBand*> details = body.BandsOf(TBandKind::Detail);
    const std::vector<TReportGroup*>& groups = body.Groups();
    TReportPipeline* pipe = body.Pipeline();
    const size_t n = groups.size();

    auto header = [&](size_t g) {
        TReportGroup* grp = groups[g];
        if (grp->NewPage() && PageHasBody()) NewPage();
        if (grp->HeaderBand()) PrintBand(grp->HeaderBand(), flow);
    };
    auto footer = [&](size_t g) {
        if (groups[g]->FooterBand()) PrintBand(groups[g]->FooterBand(), flow);
    };

    if (!pipe) {   // no data: one pass over the bands
        for (size_t g = 0; g < n; ++g) header(g);
        for (TReportBand* d : details) PrintBand(d, flow);
        // The test comes before the decrement, so with unsigned g and two groups this visits 1 and
        // 0, and with none it does not run.
        for (size_t g = n; g-- > 0;) footer(g);
        return;
    }
    if (pipe->Eof()) return;

    auto key = [&](size_t g) -> Variant {
        TReportGroup* grp = groups[g];
        // An expression takes precedence over the break field. A group with neither gets an empty
        // value for each row.
        if (grp->Expression) return grp->Expression();
        return grp->BreakName().isEmpty() ? Variant() : pipe->Value(grp->BreakName());
    };
    // Key values of the groups now open. Starting from 0 opens them all on the first row.
    std::vector<Variant> keys(n);
    size_t from = 0;
    for (;;) {
        for (size_t g = from; g < n; ++g) {
            keys[g] = key(g);
            header(g);
        }
        for (TReportBand* d : details) PrintBand(d, flow);
        pipe->Next();
        if (pipe->Eof()) {   // still on the last row: its footers
            for (size_t g = n; g-- > 0;) footer(g);
            break;
        }
        // Finds the outermost group that changed; those inside it end too, whatever their keys.
        // For rows (A,X), (A,Y), (B,Y) the second row reopens group 1 only, while the third closes
        // 1 and 0 and reopens both, although Y is the same.
        size_t changed = n;
        for (size_t g = 0; g < n; ++g)
            if (!(key(g) == keys[g])) {
                changed = g;
                break;
            }
        if (changed < n) {
            // Footers show the group that ends: step back onto its last row.
            pipe->Prior();
            for (size_t g = n; g-- > changed;) footer(g);
            pipe->Next();
        }
        // If nothing changed this is n, and the next row prints no headers.
        from = changed;
    }
}

void TReportEngine::Run(TReportDocument& doc, bool finalPass) {
    doc_ = &doc;
    finalPass_ = finalPass;
    // Prepare hands in the same document for both passes, so the pages of the first one are
    // dropped here.
    doc.Pages.clear();
    doc.Title = r_.Title();
    continuing_.clear();
    pageOpen_ = false;
    r_.pageNo_ = 0;
    std::vector<TReportBand*> all;
    ResetCounts(r_, all);
    // Reset on each pass, so anything that depends on the print count comes out the same in both.
    for (TReportBand* b : all) b->printCount_ = 0;

    // The hooks run once per pass, so a report that needs two passes calls its handlers twice.
    if (r_.BeforePrint) r_.BeforePrint(&r_);
    TReportPipeline* pipe = r_.Pipeline();
    bool empty = false;
    if (pipe) {
        pipe->First();
        empty = pipe->Eof();
    }
    // An empty report that is not to be printed yields a document without pages, but AfterPrint
    // still runs.
    if (!(empty && !r_.PrintIfEmpty())) {
        // Opened first, so the controls see the dataset open as before.
        const TReportPipelineHold hold(pipe);
        StartPage();
        RunBody(r_, MainFlow());
        Summaries(r_, MainFlow());
        ClosePage(true);
    }
    if (r_.AfterPrint) r_.AfterPrint(&r_);
}

const TReportDocument& TReport::Prepare() {
    TReportEngine engine(*this);
    // Taken once, before the passes, so both of them work with the same time.
    printDateTime_ = Now();
    auto doc = std::make_unique<TReportDocument>();
    // The first pass exists only to count the pages; its items are discarded by the second.
    if (twoPass_ || HasPageCount(*this)) {
        secondPass_ = false;
        pageCount_ = 0;
        engine.Run(*doc, false);
        pageCount_ = doc->PageCount();
        secondPass_ = true;
        engine.Run(*doc, true);
    } else {
        secondPass_ = false;
        engine.Run(*doc, true);
    }
    secondPass_ = false;
    pageCount_ = doc->PageCount();
    pageNo_ = 0;
    // The old document is replaced only when the new one is complete, so an exception during
    // layout leaves the previous one in place. The returned reference is good until the next
    // Prepare.
    document_ = std::move(doc);
    return *document_;
}

} // namespace vcl
