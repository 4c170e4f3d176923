/*
 * Keeps the tree of a band report (elements on bands or regions, bands and groups on a body), its
 * geometry and its data lookup. Constructors register objects with their container or body and
 * destructors unlink them, so the lists hold no dead pointers. Geometry enters and leaves in
 * report units but is stored in millimetres, with TReport doing the conversion that elements and
 * bands ask for. Data elements look for a pipeline at print time, starting from their own settings
 * and ending at the body of their band. Datasets are turned into pipelines by the root report,
 * which shares one adapter per dataset.
 */
#include "platform/print/Report.h"

#include "platform/print/ReportPipeline.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

#include <QImageReader>
#include <algorithm>

namespace vcl {

// ---------------------------------------------------------------- containers

TReportContainer::~TReportContainer() {
    // Elements owned elsewhere stay alive, unplaced.
    for (TReportElement* e : elements_) e->parent_ = nullptr;
    elements_.clear();
}

// ---------------------------------------------------------------- elements

TReportElement::TReportElement(TReportContainer* parent)
    : TComponent(parent ? parent->ContainerComponent() : nullptr) {
    // The owner is fixed by the TComponent constructor above; SetParent changes only the
    // placement. An element moved to another band is still owned by the first container.
    SetParent(parent);
}

// Leaves the parent's list. If the container died first it has already cleared parent_, and this
// does nothing.
TReportElement::~TReportElement() {
    SetParent(nullptr);
}

// Passing the current parent again is allowed: the element is removed and re-added at the end,
// which puts it on top.
void TReportElement::SetParent(TReportContainer* parent) {
    if (parent_) {
        auto& list = parent_->elements_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    parent_ = parent;
    if (parent_) parent_->elements_.push_back(this);
}

// Climbs through regions, bands and bodies. A child report answers with the report of its
// sub-report element, so nested sub-reports still reach the one root TReport.
TReport* TReportElement::Report() const {
    return parent_ ? parent_->ContainerReport() : nullptr;
}

TReportBand* TReportElement::Band() const {
    return parent_ ? parent_->ContainerBand() : nullptr;
}

// Without a report there are no units to convert from, so values count as millimetres. Place the
// element before setting pixel geometry.
double TReportElement::ToUnits(double mm) const {
    const TReport* r = Report();
    return r ? r->ToUnits(mm) : mm;
}

double TReportElement::FromUnits(double v) const {
    const TReport* r = Report();
    return r ? r->FromUnits(v) : v;
}

double TReportElement::Left() const { return ToUnits(bounds_.left()); }
double TReportElement::Top() const { return ToUnits(bounds_.top()); }
double TReportElement::Width() const { return ToUnits(bounds_.width()); }
double TReportElement::Height() const { return ToUnits(bounds_.height()); }
// moveLeft and moveTop keep the size; QRectF's setLeft and setTop would keep the opposite edge and
// change the width or height.
void TReportElement::SetLeft(double v) { bounds_.moveLeft(FromUnits(v)); }
void TReportElement::SetTop(double v) { bounds_.moveTop(FromUnits(v)); }
void TReportElement::SetWidth(double v) { bounds_.setWidth(FromUnits(v)); }
void TReportElement::SetHeight(double v) { bounds_.setHeight(FromUnits(v)); }

void TReportElement::SetBounds(double left, double top, double width, double height) {
    bounds_ = QRectF(FromUnits(left), FromUnits(top), FromUnits(width), FromUnits(height));
}

void TReportElement::BringToFront() {
    if (!parent_) return;
    auto& list = parent_->elements_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
}

void TReportElement::SendToBack() {
    if (!parent_) return;
    auto& list = parent_->elements_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
}

TReportText::TReportText(TReportContainer* parent) : TReportElement(parent) {}

TReportMemo::TReportMemo(TReportContainer* parent) : TReportText(parent) {
    SetWordWrap(true);
}

void TReportMemo::SetText(const QString& text) {
    QString t = text;
    // Pairs go first so that each makes one break: "a\r\nb\rc" gives three lines. Replacing the
    // lone \r first would turn \r\n into two breaks and add an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    lines_ = t.split(u'\n');
}

TReportPipeline* TReportDBText::DataPipeline() const {
    if (pipeline_) return pipeline_;
    TReport* r = Report();
    // A dataset that is set decides the result: with no report to adapt it, this is nullptr and
    // the band's rows are not tried.
    if (dataSet_) return r ? r->PipelineFor(dataSet_) : nullptr;
    TReportBand* b = Band();
    return b && b->Body() ? b->Body()->Pipeline() : nullptr;
}

QString TReportDBText::PrintText() const {
    TReportPipeline* p = DataPipeline();
    if (!p || dataField_.isEmpty()) return QString();
    return p->Text(dataField_, displayFormat_);
}

TReportDBMemo::TReportDBMemo(TReportContainer* parent) : TReportDBText(parent) {
    SetWordWrap(true);
    SetStretch(true);
}

QString TReportSystemData::PrintText() const {
    const TReport* r = Report();
    // A PrintDateTime of 0 means no preparation has begun, so the live clock is used instead.
    const TDateTime now = r && r->PrintDateTime() != 0 ? r->PrintDateTime() : Now();
    QString value;
    switch (data_) {
    case TSystemDataKind::Date:
        value = FormatDateTime(displayFormat_.isEmpty() ? QStringLiteral("dd/mm/yyyy") : displayFormat_, now);
        break;
    case TSystemDataKind::Time:
        value = FormatDateTime(displayFormat_.isEmpty() ? QStringLiteral("hh:nn:ss") : displayFormat_, now);
        break;
    case TSystemDataKind::DateTime:
        value = FormatDateTime(displayFormat_.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : displayFormat_,
                               now);
        break;
    case TSystemDataKind::PageNumber:
        value = QString::number(r ? r->PageNo() : 0);
        break;
    case TSystemDataKind::PageCount:
        value = QString::number(r ? r->PageCount() : 0);
        break;
    }
    return text_ + value;
}

void TReportImage::SetPicture(const QImage& image) {
    picture_ = image;
    if (autoSize_ && !picture_.isNull()) {
        // Works in millimetres directly, whatever the report's units, and keeps the top-left
        // corner. At 96 dpi a 192 x 96 pixel picture gives a box of 50.8 x 25.4 mm.
        QRectF b = BoundsMm();
        b.setSize(QSizeF(PxToMm(picture_.width()), PxToMm(picture_.height())));
        SetBoundsMm(b);
    }
}

bool TReportImage::LoadFromFile(const QString& path) {
    QImageReader reader(path);
    QImage img = reader.read();
    // A failed read still goes through here: it drops the old picture, but SetPicture leaves the
    // box alone for a null image.
    SetPicture(img);
    return !img.isNull();
}

void TReportImage::SetAutoSize(bool v) {
    autoSize_ = v;
    // Runs the current picture through SetPicture again so the box fits at once; autoSize_ must
    // already be set, as SetPicture tests it.
    if (v) SetPicture(picture_);
}

double TReportShape::PenWidth() const { return ToUnits(penWidth_); }
void TReportShape::SetPenWidth(double v) { penWidth_ = FromUnits(v); }

bool TReportCheckBox::PrintChecked() const {
    if (dataField_.isEmpty()) return checked_;
    TReportPipeline* p = pipeline_;
    if (!p) {
        TReport* r = Report();
        if (dataSet_ && r) p = r->PipelineFor(dataSet_);
        else if (TReportBand* b = Band(); b && b->Body()) p = b->Body()->Pipeline();
    }
    if (!p) return false;
    const Variant v = p->Value(dataField_);
    // Real booleans skip booleanTrue_. Other values must match it exactly as text: with the
    // default "1", a number 1 is checked and "S" is not. Null is unchecked even if booleanTrue_ is
    // empty.
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return !VarIsNull(v) && VarToStr(v) == booleanTrue_;
}

TReportRegion::~TReportRegion() {
    // Frees the children while elements_ still exists, since each one erases itself from that list
    // as it goes.
    DestroyComponents();
}

TReportSubReport::TReportSubReport(TReportContainer* parent) : TReportElement(parent) {
    // Owned as a component of this element, so DestroyComponents frees it and no delete is needed.
    child_ = new TChildReport(this);
}

TReportSubReport::~TReportSubReport() {
    DestroyComponents();
}

// ---------------------------------------------------------------- bands

TReportBand::TReportBand(TReportBody* body, TBandKind kind) : TComponent(body), body_(body), kind_(kind) {
    if (body_) body_->bands_.push_back(this);
}

TReportBand::~TReportBand() {
    // The elements go first, while the band is whole; then the group and body drop their pointers
    // to it.
    DestroyComponents();
    if (group_) {
        if (group_->header_ == this) group_->header_ = nullptr;
        if (group_->footer_ == this) group_->footer_ = nullptr;
    }
    if (body_) {
        auto& list = body_->bands_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TReport* TReportBand::ContainerReport() const {
    return body_ ? body_->RootReport() : nullptr;
}

double TReportBand::Height() const {
    const TReport* r = ContainerReport();
    return r ? r->ToUnits(height_) : height_;
}

void TReportBand::SetHeight(double v) {
    const TReport* r = ContainerReport();
    height_ = r ? r->FromUnits(v) : v;
}

double TReportBand::WidthMm() const {
    if (!body_) return 0;
    // Bands of a child report are as wide as the sub-report's box, not the page.
    if (auto* child = dynamic_cast<TChildReport*>(body_)) return child->SubReport()->BoundsMm().width();
    const TReport* r = ContainerReport();
    return r ? r->PrintableWidthMm() : 0;
}

double TReportBand::Width() const {
    const TReport* r = ContainerReport();
    return r ? r->ToUnits(WidthMm()) : WidthMm();
}

// Both bands are owned by the body, so deleting the group leaves them in place. The links run both
// ways, and whichever side is destroyed first clears the other's pointer.
TReportGroup::TReportGroup(TReportBody* body) : TComponent(body), body_(body) {
    if (body_) body_->groups_.push_back(this);
    header_ = new TReportBand(body, TBandKind::GroupHeader);
    header_->group_ = this;
    footer_ = new TReportBand(body, TBandKind::GroupFooter);
    footer_->group_ = this;
}

TReportGroup::~TReportGroup() {
    if (body_) {
        auto& list = body_->groups_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // The bands are the body's components; they only forget the group.
    if (header_) header_->group_ = nullptr;
    if (footer_) footer_->group_ = nullptr;
}

// ---------------------------------------------------------------- reports

TReportBody::TReportBody(TComponent* owner) : TComponent(owner) {}

TReportBody::~TReportBody() {
    // Bands and groups erase themselves from bands_ and groups_ here, so this must run before
    // those members are destroyed.
    DestroyComponents();
}

// Dataset and pipeline exclude each other: the last setter called wins, and passing nullptr to
// either leaves the body without data.
void TReportBody::SetDataSet(TDataSet* ds) {
    dataSet_ = ds;
    pipeline_ = nullptr;
}

void TReportBody::SetPipeline(TReportPipeline* p) {
    pipeline_ = p;
    dataSet_ = nullptr;
}

TReportPipeline* TReportBody::Pipeline() {
    if (pipeline_) return pipeline_;
    if (dataSet_) {
        // Resolved on each call, because a child report has a root only while its sub-report
        // element is placed in a report.
        TReport* r = RootReport();
        return r ? r->PipelineFor(dataSet_) : nullptr;
    }
    return nullptr;
}

// Returns a copy in the order the bands were made.
std::vector<TReportBand*> TReportBody::BandsOf(TBandKind kind) const {
    std::vector<TReportBand*> out;
    for (TReportBand* b : bands_)
        if (b->Kind() == kind) out.push_back(b);
    return out;
}

TChildReport::TChildReport(TReportSubReport* owner) : TReportBody(owner), sub_(owner) {
    // With no rows a sub-report prints nothing by default, while a TReport still prints its other
    // bands.
    printIfEmpty_ = false;
}

TReport::TReport(TComponent* owner) : TReportBody(owner), document_(std::make_unique<TReportDocument>()) {}

TReport::~TReport() {
    // Done here and not left to ~TReportBody, so the children go while adapters_ and this class's
    // RootReport() still exist.
    DestroyComponents();
}

void TReport::SetPaperSize(TPaperSize s) {
    paperSize_ = s;
    // Sizes are portrait millimetres; Letter is 8.5 x 11 inches, hence 215.9 x 279.4. Custom keeps
    // the size already in paperMm_.
    switch (s) {
    case TPaperSize::A4: paperMm_ = QSizeF(210.0, 297.0); break;
    case TPaperSize::Letter: paperMm_ = QSizeF(215.9, 279.4); break;
    case TPaperSize::Legal: paperMm_ = QSizeF(215.9, 355.6); break;
    case TPaperSize::Custom: break;
    }
}

void TReport::SetCustomPaperSize(double width, double height) {
    paperSize_ = TPaperSize::Custom;
    paperMm_ = QSizeF(FromUnits(width), FromUnits(height));
}

double TReport::PaperWidth() const { return ToUnits(paperMm_.width()); }
double TReport::PaperHeight() const { return ToUnits(paperMm_.height()); }

void TReport::SetMargins(double left, double top, double right, double bottom) {
    SetLeftMargin(left);
    SetTopMargin(top);
    SetRightMargin(right);
    SetBottomMargin(bottom);
}

QSizeF TReport::PageSizeMm() const {
    return orientation_ == TPageOrientation::Portrait ? paperMm_ : paperMm_.transposed();
}

// Margins stay with the sides of the printed page and do not turn with the paper. With the default
// 6.35 mm margins, A4 gives 197.3 mm in portrait and 284.3 mm in landscape.
double TReport::PrintableWidthMm() const {
    return PageSizeMm().width() - margins_[0] - margins_[2];
}

double TReport::PrintableWidth() const { return ToUnits(PrintableWidthMm()); }

double TReport::ToUnits(double mm) const {
    return units_ == TReportUnits::Pixels ? MmToPx(mm) : mm;
}

// The inverse of ToUnits. In pixels, 96 is stored as 25.4 mm; after a switch to millimetres the
// same edge reads 25.4.
double TReport::FromUnits(double v) const {
    return units_ == TReportUnits::Pixels ? PxToMm(v) : v;
}

TReportPipeline* TReport::PipelineFor(TDataSet* ds) {
    if (!ds) return nullptr;
    auto it = adapters_.find(ds);
    // The adapter is made on first use and kept, so elements and bodies naming the same dataset
    // share one pipeline.
    if (it == adapters_.end()) it = adapters_.emplace(ds, MakeDataSetPipeline(ds)).first;
    return it->second.get();
}

} // namespace vcl
