// On-screen preview: the viewer control that shows a prepared report page by
// page at a zoom, and a ready preview window around it (paging, zoom, print).
#pragma once

#include "platform/ui/Forms.h"

#include <QImage>

#include "platform/print/DisplayList.h"

class QLabel;
class QScrollArea;

namespace vcl {

class TReport;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TSpeedButton;

enum TViewerZoom { zsWholePage, zsPageWidth, zs100Percent, zsPercentage };

// Shows the report's pages. 100 % is the paper's size on a 96-dpi screen.
class TReportViewer : public TCustomControl {
    VCL_CLASS(TReportViewer, TCustomControl)
public:
    explicit TReportViewer(TComponent* owner);
    ~TReportViewer() override;

    TReport* Report() const { return report_; }
    void SetReport(TReport* r);
    // Shows pages prepared elsewhere (no report; Print does nothing).
    void SetDocument(const TReportDocument* doc);
    // Lays the report out (running its hooks) and shows the first page.
    void Render();
    bool Rendered() const { return rendered_; }

    int AbsolutePageNo() const { return page_; }   // 0 before Render
    int PageCount() const;
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }
    // Out-of-range numbers go to the nearest page.
    void GotoPage(int page);

    TViewerZoom ZoomSetting() const { return zoom_; }
    void SetZoomSetting(TViewerZoom z);
    // The percentage shown (for the fitted zooms, the one they came to).
    int ZoomPercentage() const;
    void SetZoomPercentage(int percent);   // zsPercentage
    double Dpi() const { return dpi_; }

    // Scrolling in steps of the scroll bars.
    void ScrollBy(int stepsX, int stepsY);
    bool AtTop() const;
    bool AtBottom() const;
    void ScrollToTop();
    void ScrollToBottom();

    // "Página n de m".
    QString Status() const;
    // The page as shown now.
    const QImage& PageImage() const { return image_; }

    // Prints the report: the print dialog of the UI seam first (cancelling
    // prints nothing), then the chosen printer; the report's OnPrinted runs.
    // Returns whether it printed.
    bool Print();

    TNotifyEvent OnPageChange;
    TNotifyEvent OnStatusChange;

    void ViewportResized();   // internal: a fitted zoom follows the window

private:
    QScrollArea* Area() const;
    void Show(bool keepScroll = false);
    double FitDpi(bool wholePage) const;

    const TReportDocument* Doc() const;

    TReport* report_ = nullptr;
    const TReportDocument* document_ = nullptr;
    bool rendered_ = false;
    int page_ = 0;
    TViewerZoom zoom_ = zsPageWidth;
    int percent_ = 100;
    double dpi_ = 96;
    QImage image_;
    QLabel* label_ = nullptr;
};

// The preview window of reports that bring none of their own: modal, with
// the first, previous, next and last page buttons, a page number field, the
// zoom choices "Largura da Página", "Página Inteira", "Tamanho Normal" and
// percentages, print and close (Esc).
class TReportPreview : public TForm {
    VCL_CLASS(TReportPreview, TForm)
public:
    explicit TReportPreview(TComponent* owner);

    void SetReport(TReport* r) { Viewer->SetReport(r); }

    TPanel* P_Ferramentas;
    TButton* B_Imprime;
    TButton* B_Sair;
    TSpeedButton* B_Primeira;
    TSpeedButton* B_Anterior;
    TSpeedButton* B_Proxima;
    TSpeedButton* B_Ultima;
    TEdit* E_Pagina;
    TComboBox* CB_Zoom;
    TPanel* P_Status;
    TLabel* L_Status;
    TReportViewer* Viewer;

private:
    void ShowPageNumber();
    void GoToTypedPage();
    void ZoomChanged();
};

} // namespace vcl
