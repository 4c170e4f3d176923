/*
 * Shows a report's pages as images in a scroll area and wraps that control in a window with
 * paging, zoom and printing. Setting a report or document only stores it; Render lays it out and
 * goes to page 1. Paging, zoom changes and resizes under a fitted zoom go through Show, which
 * works out the dpi and draws the current page into the label. The window's buttons call the
 * viewer, whose two events bring the page number and status text back. TReport's Preview and Print
 * start from here too.
 */
#include "platform/print/ReportPreview.h"

#include "platform/print/Report.h"
#include "platform/print/ReportOutput.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

namespace vcl {

namespace {

constexpr int kPageMargin = 8;   // screen pixels around the page

// Lets a fitted zoom follow the size of the viewer's window.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, TReportViewer* viewer) : QObject(parent), viewer_(viewer) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) viewer_->ViewportResized();
        // False lets the viewport handle the event as usual; the watcher only listens.
        return false;
    }

private:
    TReportViewer* viewer_;
};

} // namespace

TReportViewer::TReportViewer(TComponent* owner) : TCustomControl(owner, new QScrollArea) {
    QScrollArea* area = Area();
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setBackgroundRole(QPalette::Dark);
    label_ = new QLabel;
    label_->setAlignment(Qt::AlignCenter);
    label_->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    area->setWidget(label_);
    // The filter sits on the viewport because FitDpi measures the viewport, not the whole area.
    // The area is the watcher's parent and deletes it.
    area->viewport()->installEventFilter(new ResizeWatcher(area, this));
    SetBounds(0, 0, 400, 300);
}

TReportViewer::~TReportViewer() = default;

QScrollArea* TReportViewer::Area() const {
    // The cast holds because the constructor hands the base class a QScrollArea as its widget.
    return static_cast<QScrollArea*>(Widget());
}

void TReportViewer::SetDocument(const TReportDocument* doc) {
    // Must come before the assignment, since SetReport clears document_ as well. The document is
    // kept by pointer, not copied, so it has to outlive its use here.
    SetReport(nullptr);
    document_ = doc;
}

const TReportDocument* TReportViewer::Doc() const {
    if (document_) return document_;
    return report_ ? &report_->Document() : nullptr;
}

void TReportViewer::SetReport(TReport* r) {
    report_ = r;
    document_ = nullptr;
    // Back to the state before Render: PageCount answers 0, and paging and drawing do nothing
    // until Render runs again.
    rendered_ = false;
    page_ = 0;
    image_ = QImage();
    if (label_) label_->clear();
}

void TReportViewer::Render() {
    if (!report_ && !document_) return;
    if (report_) report_->Prepare();
    rendered_ = true;
    // GotoPage returns early when the target is the current page, so without this reset a second
    // Render on page 1 would keep the old image.
    page_ = 0;
    GotoPage(1);
}

int TReportViewer::PageCount() const {
    return rendered_ && Doc() ? Doc()->PageCount() : 0;
}

void TReportViewer::GotoPage(int page) {
    if (!rendered_ || PageCount() == 0) return;
    // The test above guarantees at least one page, which clamp needs for a valid range. PriorPage
    // on page 1 asks for 0, gets 1 and returns below without redrawing or firing events.
    const int target = std::clamp(page, 1, PageCount());
    if (target == page_) return;
    page_ = target;
    Show();
    ScrollToTop();
    if (OnPageChange) OnPageChange(this);
    if (OnStatusChange) OnStatusChange(this);
}

void TReportViewer::SetZoomSetting(TViewerZoom z) {
    zoom_ = z;
    // Before Render this draws nothing, but the setting is kept for the first page; OnStatusChange
    // fires either way.
    Show(true);
    if (OnStatusChange) OnStatusChange(this);
}

void TReportViewer::SetZoomPercentage(int percent) {
    percent_ = std::clamp(percent, 5, 800);
    zoom_ = zsPercentage;
    Show(true);
    if (OnStatusChange) OnStatusChange(this);
}

int TReportViewer::ZoomPercentage() const {
    return qRound(dpi_ / 96.0 * 100.0);
}

// The dpi at which the page fills the viewport: pixels available divided by the paper's inches. A
// 210 mm wide page is 8.27 inches, so 800 free pixels give about 96.8 dpi. The smaller of the two
// results shows the whole page.
double TReportViewer::FitDpi(bool wholePage) const {
    if (!rendered_ || page_ < 1) return 96;
    const QSizeF mm = Doc()->Page(page_).Size;
    const QScrollArea* area = Area();
    // The vertical scroll bar's width is always set aside, so a page taller than the window does
    // not become too wide once the bar appears. The floor of 50 keeps the dpi above zero in a tiny
    // window.
    const double w = std::max(50, area->viewport()->width() - 2 * kPageMargin - area->verticalScrollBar()->sizeHint().width());
    const double h = std::max(50, area->viewport()->height() - 2 * kPageMargin);
    const double byWidth = w / (mm.width() / 25.4);
    const double byHeight = h / (mm.height() / 25.4);
    return wholePage ? std::min(byWidth, byHeight) : byWidth;
}

void TReportViewer::Show(bool keepScroll) {
    if (!rendered_ || page_ < 1) return;
    switch (zoom_) {
    case zsWholePage: dpi_ = FitDpi(true); break;
    case zsPageWidth: dpi_ = FitDpi(false); break;
    case zs100Percent: dpi_ = 96; break;
    case zsPercentage: dpi_ = 96.0 * percent_ / 100.0; break;
    }
    QScrollBar* v = Area()->verticalScrollBar();
    // Taken before the label changes size, because that changes the scroll range. Halfway down,
    // 300 of 600, becomes 600 when the new maximum is 1200.
    const double fraction = v->maximum() > 0 ? double(v->value()) / v->maximum() : 0;
    image_ = RenderReportPage(Doc()->Page(page_), dpi_);
    label_->setPixmap(QPixmap::fromImage(image_));
    // A scroll area leaves its widget's size alone by default, so the label is sized here to the
    // image plus the margin on both sides.
    label_->resize(image_.size() + QSize(2 * kPageMargin, 2 * kPageMargin));
    if (keepScroll) v->setValue(qRound(fraction * v->maximum()));
}

void TReportViewer::ViewportResized() {
    // The fixed zooms do not depend on the window, so resizing needs no new image for them.
    if (zoom_ == zsWholePage || zoom_ == zsPageWidth) Show(true);
}

void TReportViewer::ScrollBy(int stepsX, int stepsY) {
    QScrollBar* h = Area()->horizontalScrollBar();
    QScrollBar* v = Area()->verticalScrollBar();
    h->setValue(h->value() + stepsX * h->singleStep());
    v->setValue(v->value() + stepsY * v->singleStep());
}

bool TReportViewer::AtTop() const {
    // When the page fits, minimum and maximum are equal, so AtTop and AtBottom are both true.
    return Area()->verticalScrollBar()->value() <= Area()->verticalScrollBar()->minimum();
}

bool TReportViewer::AtBottom() const {
    return Area()->verticalScrollBar()->value() >= Area()->verticalScrollBar()->maximum();
}

void TReportViewer::ScrollToTop() {
    Area()->verticalScrollBar()->setValue(Area()->verticalScrollBar()->minimum());
}

void TReportViewer::ScrollToBottom() {
    Area()->verticalScrollBar()->setValue(Area()->verticalScrollBar()->maximum());
}

QString TReportViewer::Status() const {
    if (!rendered_) return QString();
    return QStringLiteral("Página %1 de %2").arg(page_).arg(PageCount());
}

bool TReportViewer::Print() {
    // Pages set through SetDocument have no report behind them, so nothing is printed.
    if (!report_) return false;
    if (!rendered_) Render();
    return PrintPreparedReport(*report_, true);
}

// ---------------------------------------------------------------- window

TReportPreview::TReportPreview(TComponent* owner) : TForm(owner) {
    SetCaption(QStringLiteral("Visualização"));
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 900, 700);
    SetKeyPreview(true);

    P_Ferramentas = new TPanel(this);
    P_Ferramentas->SetName(QStringLiteral("P_Ferramentas"));
    P_Ferramentas->SetParent(this);
    P_Ferramentas->SetAlign(alTop);
    P_Ferramentas->SetHeight(34);
    P_Ferramentas->SetCaption(QString());

    auto button = [this](const QString& name, const QString& caption, const QString& hint, int left) {
        auto* b = new TButton(this);
        b->SetName(name);
        b->SetParent(P_Ferramentas);
        b->SetBounds(left, 4, 75, 25);
        b->SetCaption(caption);
        b->SetHint(hint);
        b->SetShowHint(true);
        return b;
    };
    B_Sair = button(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), 4);
    B_Sair->SetCancel(true);
    B_Sair->OnClick = [this](TObject*) { Close(); };
    B_Imprime = button(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"), 82);
    // Viewer is created further down; the lambda reads the member only when clicked, so the order
    // does no harm.
    B_Imprime->OnClick = [this](TObject*) { Viewer->Print(); };

    auto paging = [this](const QString& name, const QString& caption, const QString& hint, int left) {
        auto* b = new TSpeedButton(this);
        b->SetName(name);
        b->SetParent(P_Ferramentas);
        b->SetBounds(left, 4, 27, 25);
        b->SetCaption(caption);
        b->SetHint(hint);
        b->SetShowHint(true);
        b->SetFlat(true);
        return b;
    };
    B_Primeira = paging(QStringLiteral("B_Primeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"), 170);
    B_Anterior = paging(QStringLiteral("B_Anterior"), QStringLiteral("<"), QStringLiteral("Página anterior"), 198);
    E_Pagina = new TEdit(this);
    E_Pagina->SetName(QStringLiteral("E_Pagina"));
    E_Pagina->SetParent(P_Ferramentas);
    E_Pagina->SetBounds(228, 6, 45, 21);
    E_Pagina->SetHint(QStringLiteral("Ir para a página ..."));
    E_Pagina->SetShowHint(true);
    B_Proxima = paging(QStringLiteral("B_Proxima"), QStringLiteral(">"), QStringLiteral("Próxima página"), 276);
    B_Ultima = paging(QStringLiteral("B_Ultima"), QStringLiteral(">|"), QStringLiteral("Última página"), 304);
    B_Primeira->OnClick = [this](TObject*) { Viewer->FirstPage(); };
    B_Anterior->OnClick = [this](TObject*) { Viewer->PriorPage(); };
    B_Proxima->OnClick = [this](TObject*) { Viewer->NextPage(); };
    B_Ultima->OnClick = [this](TObject*) { Viewer->LastPage(); };
    E_Pagina->OnExit = [this](TObject*) { GoToTypedPage(); };
    E_Pagina->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_RETURN) {
            GoToTypedPage();
            // Clearing the key marks Enter as handled, so it goes no further.
            key = 0;
        }
    };

    CB_Zoom = new TComboBox(this);
    CB_Zoom->SetName(QStringLiteral("CB_Zoom"));
    CB_Zoom->SetParent(P_Ferramentas);
    CB_Zoom->SetBounds(344, 6, 140, 21);
    CB_Zoom->SetStyle(csDropDownList);
    // ZoomChanged depends on this order: the first three entries are chosen by index, and later
    // ones must be a whole number followed by one character.
    for (const char* item : {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%",
                             "150%", "200%"})
        CB_Zoom->Items()->Add(QString::fromUtf8(item));
    CB_Zoom->SetItemIndex(0);
    CB_Zoom->OnChange = [this](TObject*) { ZoomChanged(); };

    P_Status = new TPanel(this);
    P_Status->SetName(QStringLiteral("P_Status"));
    P_Status->SetParent(this);
    P_Status->SetAlign(alBottom);
    P_Status->SetHeight(22);
    P_Status->SetCaption(QString());
    L_Status = new TLabel(this);
    L_Status->SetName(QStringLiteral("L_Status"));
    L_Status->SetParent(P_Status);
    L_Status->SetBounds(8, 4, 300, 14);
    L_Status->SetCaption(QString());

    Viewer = new TReportViewer(this);
    Viewer->SetName(QStringLiteral("Viewer"));
    Viewer->SetParent(this);
    Viewer->SetAlign(alClient);
    Viewer->OnPageChange = [this](TObject*) { ShowPageNumber(); };
    Viewer->OnStatusChange = [this](TObject*) { L_Status->SetCaption(Viewer->Status()); };

    OnShow = [this](TObject*) {
        if (Viewer->Report() && !Viewer->Report()->Title().isEmpty()) SetCaption(Viewer->Report()->Title());
        const bool inteira = Viewer->Report() && Viewer->Report()->PreviewWholePage();
        if (Viewer->Report() && Viewer->Report()->PreviewMaximized()) SetWindowState(wsMaximized);
        CB_Zoom->SetItemIndex(inteira ? 1 : 0);
        // The zoom is set before Render so that the first page is drawn only once, at the right
        // size.
        Viewer->SetZoomSetting(inteira ? zsWholePage : zsPageWidth);
        if (!Viewer->Rendered()) Viewer->Render();
        // Updated directly as well, because a viewer that was already rendered, or a report
        // without pages, raises no page change here.
        ShowPageNumber();
        L_Status->SetCaption(Viewer->Status());
    };
}

void TReportPreview::ShowPageNumber() {
    E_Pagina->SetText(QString::number(Viewer->AbsolutePageNo()));
}

void TReportPreview::GoToTypedPage() {
    bool ok = false;
    const int n = E_Pagina->Text().trimmed().toInt(&ok);
    if (ok) Viewer->GotoPage(n);
    // Writes back the page really shown: text that is not a number is replaced by the current
    // page, and 99 in a 12-page report becomes 12.
    ShowPageNumber();
}

void TReportPreview::ZoomChanged() {
    const int i = CB_Zoom->ItemIndex();
    if (i == 0) Viewer->SetZoomSetting(zsPageWidth);
    else if (i == 1) Viewer->SetZoomSetting(zsWholePage);
    else if (i == 2) Viewer->SetZoomSetting(zs100Percent);
    else if (i > 2) Viewer->SetZoomPercentage(CB_Zoom->Items()->Strings(i).chopped(1).toInt());
}

// ---------------------------------------------------------------- report

void TReport::Preview() {
    TReportPreview* f = CreateForm<TReportPreview>(Application);
    try {
        f->SetReport(this);
        f->ShowModal();
    } catch (...) {
        // The form is freed on both ways out; an error in the modal window still reaches the
        // caller.
        f->Free();
        throw;
    }
    f->Free();
}

void TReport::Print() {
    switch (device_) {
    case TReportDevice::Screen:
        Preview();
        return;
    case TReportDevice::PDF:
        if (textFileName_.isEmpty()) throw EInOutError(QStringLiteral("Nome do arquivo PDF não informado"));
        ExportToPdf(textFileName_);
        return;
    case TReportDevice::Printer:
        // PrintPreparedReport works on the prepared document, so the layout has to come first. Its
        // result is dropped: cancelling the dialog ends Print without an error.
        Prepare();
        PrintPreparedReport(*this, showPrintDialog_);
        return;
    }
}

} // namespace vcl
