// Band reports declared in code: a report with its page set-up, bands,
// groups and sub-reports, and the elements placed on the bands. Prepare()
// lays the report out into a display list (DisplayList.h); the outputs
// (ReportOutput.h, ReportPreview.h) draw that list.
//
//   auto* r = new TReport(owner);
//   r->SetMargins(6.35, 6.35, 6.35, 19.05);
//   r->SetDataSet(Q_Itens);
//   auto* header = new TReportBand(r, TBandKind::PageHeader);
//   header->SetHeight(12);
//   auto* title = new TReportLabel(header);
//   title->SetBounds(0, 2, 100, 6);
//   title->SetCaption("Relação");
//   auto* detail = new TReportBand(r, TBandKind::Detail);
//   auto* valor = new TReportDBText(detail);
//   valor->SetDataField("VALOR");
//   valor->SetDisplayFormat("#,0.00");
//   r->ExportToPdf(path);
//
// Geometry is set and read in the report's units (millimetres or pixels of
// the 96-dpi design grid) and kept in millimetres, so changing the units
// later keeps every size on paper. Elements belong to (and are owned by)
// their band or region; bands and groups to their report.
#pragma once

#include "platform/print/DisplayList.h"
#include "platform/sys/Classes.h"
#include "platform/sys/SysUtils.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPrinter;

namespace vcl {

class TDataSet;
class TReport;
class TReportBody;
class TReportBand;
class TReportElement;
class TReportEngine;
class TReportGroup;
class TReportPipeline;

enum class TReportUnits { Millimetres, Pixels };
enum class TPaperSize { A4, Letter, Legal, Custom };
enum class TPageOrientation { Portrait, Landscape };
enum class TBandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };
// Where Print() sends the report.
enum class TReportDevice { Screen, Printer, PDF };

// Something elements are placed on: a band or a region.
class TReportContainer {
public:
    virtual ~TReportContainer();
    const std::vector<TReportElement*>& Elements() const { return elements_; }
    int ElementCount() const { return static_cast<int>(elements_.size()); }
    TReportElement* Element(int index) const { return elements_.at(static_cast<size_t>(index)); }
    virtual TReport* ContainerReport() const = 0;
    virtual TReportBand* ContainerBand() = 0;
    virtual TComponent* ContainerComponent() = 0;

private:
    friend class TReportElement;
    std::vector<TReportElement*> elements_;   // drawing order: later elements on top
};

// ---------------------------------------------------------------- elements

class TReportElement : public TComponent {
    VCL_CLASS(TReportElement, TComponent)
public:
    // The parent owns the element; nullptr leaves it unplaced and unowned.
    explicit TReportElement(TReportContainer* parent);
    ~TReportElement() override;

    TReportContainer* Parent() const { return parent_; }
    void SetParent(TReportContainer* parent);   // placed on top of the new parent
    TReport* Report() const;                    // the report it prints in, if any
    TReportBand* Band() const;                  // the band it lies on, through regions

    // In the report's units, relative to the parent's top-left corner.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void SetBounds(double left, double top, double width, double height);
    QRectF BoundsMm() const { return bounds_; }
    void SetBoundsMm(const QRectF& r) { bounds_ = r; }

    // A hidden (disabled) element neither prints nor takes room.
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool Enabled() const { return visible_; }
    void SetEnabled(bool v) { visible_ = v; }

    // Stacking among the parent's elements.
    void BringToFront();
    void SendToBack();

protected:
    double ToUnits(double mm) const;
    double FromUnits(double v) const;

private:
    friend class TReportContainer;
    TReportContainer* parent_ = nullptr;
    QRectF bounds_;
    bool visible_ = true;
};

struct TReportFrame {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    double Width = PxToMm(1);   // mm
    TPenStyle Style = TPenStyle::Solid;
    QColor Color = QColor(0, 0, 0);

    bool Any() const { return Left || Top || Right || Bottom; }
    void SetAll(bool on) { Left = Top = Right = Bottom = on; }
};

// Base of every element that prints a text.
class TReportText : public TReportElement {
    VCL_CLASS(TReportText, TReportElement)
public:
    explicit TReportText(TReportContainer* parent);

    TReportFont& Font() { return font_; }
    const TReportFont& Font() const { return font_; }
    void SetFont(const TReportFont& f) { font_ = f; }
    TTextAlign Alignment() const { return alignment_; }
    void SetAlignment(TTextAlign a) { alignment_ = a; }
    // Breaks lines at blanks to fit the width.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    // The width follows the text (one line); the edge named by the
    // alignment stays where it is.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }
    // The height grows to show every line; elements below move down.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; }
    QColor Color() const { return color_; }
    void SetColor(const QColor& c) { color_ = c; }
    TReportFrame& Frame() { return frame_; }
    const TReportFrame& Frame() const { return frame_; }

    // The text as it prints now (for data texts: from the current row).
    virtual QString PrintText() const = 0;

private:
    TReportFont font_;
    TTextAlign alignment_ = TTextAlign::Left;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool transparent_ = true;
    QColor color_ = QColor(255, 255, 255);
    TReportFrame frame_;
};

class TReportLabel : public TReportText {
    VCL_CLASS(TReportLabel, TReportText)
public:
    explicit TReportLabel(TReportContainer* parent) : TReportText(parent) {}
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c) { caption_ = c; }
    QString PrintText() const override { return caption_; }

private:
    QString caption_;
};

// A fixed caption in Arial, placed in millimetres and one line high for its
// size, as the listings of the screens lay their texts out.
inline TReportLabel* RotuloArial(TReportContainer* b, const QString& texto, double l, double t, double w, bool negrito,
                                 double tamanho, TTextAlign alinha = TTextAlign::Left) {
    auto* r = new TReportLabel(b);
    r->SetCaption(texto);
    r->SetBounds(l, t, w, tamanho * 0.5);
    r->SetAlignment(alinha);
    r->Font().Name = QStringLiteral("Arial");
    r->Font().Size = tamanho;
    r->Font().Bold = negrito;
    return r;
}

// Lines of text; word wrap on. Justified alignment spreads every line but
// the last of each paragraph to the full width.
class TReportMemo : public TReportText {
    VCL_CLASS(TReportMemo, TReportText)
public:
    explicit TReportMemo(TReportContainer* parent);
    QStringList& Lines() { return lines_; }
    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& l) { lines_ = l; }
    QString Text() const { return lines_.join(QStringLiteral("\r\n")); }
    void SetText(const QString& text);
    void Clear() { lines_.clear(); }
    QString PrintText() const override { return Text(); }

private:
    QStringList lines_;
};

// A field of the current row. The data comes from SetPipeline, else from the
// pipeline of SetDataSet, else from the pipeline of the band's report.
class TReportDBText : public TReportText {
    VCL_CLASS(TReportDBText, TReportText)
public:
    explicit TReportDBText(TReportContainer* parent) : TReportText(parent) {}
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* ds) { dataSet_ = ds; }
    TReportPipeline* Pipeline() const { return pipeline_; }
    void SetPipeline(TReportPipeline* p) { pipeline_ = p; }
    const QString& DataField() const { return dataField_; }
    void SetDataField(const QString& f) { dataField_ = f; }
    // Delphi display mask: FormatFloat for numbers ("#,0.00"), FormatDateTime
    // for dates; empty: the field's own display text.
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f) { displayFormat_ = f; }

    TReportPipeline* DataPipeline() const;   // the one it reads
    QString PrintText() const override;

private:
    TDataSet* dataSet_ = nullptr;
    TReportPipeline* pipeline_ = nullptr;
    QString dataField_;
    QString displayFormat_;
};

// A memo field: word wrap and stretch on.
class TReportDBMemo : public TReportDBText {
    VCL_CLASS(TReportDBMemo, TReportDBText)
public:
    explicit TReportDBMemo(TReportContainer* parent);
};

enum class TSystemDataKind { Date, Time, DateTime, PageNumber, PageCount };

// Date and time of the workstation clock (vcl::Now), page number, page count
// (the report then lays out twice). Text is printed before the value.
class TReportSystemData : public TReportText {
    VCL_CLASS(TReportSystemData, TReportText)
public:
    explicit TReportSystemData(TReportContainer* parent) : TReportText(parent) {}
    TSystemDataKind Data() const { return data_; }
    void SetData(TSystemDataKind d) { data_ = d; }
    const QString& Text() const { return text_; }
    void SetText(const QString& t) { text_ = t; }
    // FormatDateTime format for the date and time kinds; empty: "dd/mm/yyyy",
    // "hh:nn:ss" and both.
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f) { displayFormat_ = f; }
    QString PrintText() const override;

private:
    TSystemDataKind data_ = TSystemDataKind::Date;
    QString text_;
    QString displayFormat_;
};

class TReportImage : public TReportElement {
    VCL_CLASS(TReportImage, TReportElement)
public:
    explicit TReportImage(TReportContainer* parent) : TReportElement(parent) {}
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& image);
    // False (and an empty picture) when the file cannot be read.
    bool LoadFromFile(const QString& path);
    void Clear() { picture_ = QImage(); }
    // Scaled to the box; otherwise drawn at its own size (96 dpi) from the
    // top-left corner and cut at the box.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }
    // The box takes the picture's size (96 dpi) whenever a picture is set.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    TReportFrame& Frame() { return frame_; }
    const TReportFrame& Frame() const { return frame_; }

private:
    QImage picture_;
    bool stretch_ = false;
    bool autoSize_ = false;
    TReportFrame frame_;
};

enum class TShapeKind { Rectangle, HorLine, VertLine };

// Rectangles, and lines through the middle of the box.
class TReportShape : public TReportElement {
    VCL_CLASS(TReportShape, TReportElement)
public:
    explicit TReportShape(TReportContainer* parent) : TReportElement(parent) {}
    TShapeKind Shape() const { return shape_; }
    void SetShape(TShapeKind s) { shape_ = s; }
    double PenWidth() const;   // report units
    void SetPenWidth(double v);
    TPenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(TPenStyle s) { penStyle_ = s; }
    QColor PenColor() const { return penColor_; }
    void SetPenColor(const QColor& c) { penColor_ = c; }
    QColor BrushColor() const { return brushColor_; }   // invalid: not filled
    void SetBrushColor(const QColor& c) { brushColor_ = c; }
    double PenWidthMm() const { return penWidth_; }

private:
    TShapeKind shape_ = TShapeKind::Rectangle;
    double penWidth_ = PxToMm(1);
    TPenStyle penStyle_ = TPenStyle::Solid;
    QColor penColor_ = QColor(0, 0, 0);
    QColor brushColor_;
};

// A box with a cross when checked; bound to a field when DataField is set
// (checked when the value's text is BooleanTrue, or a true boolean).
class TReportCheckBox : public TReportElement {
    VCL_CLASS(TReportCheckBox, TReportElement)
public:
    explicit TReportCheckBox(TReportContainer* parent) : TReportElement(parent) {}
    bool Checked() const { return checked_; }
    void SetChecked(bool v) { checked_ = v; }
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* ds) { dataSet_ = ds; }
    TReportPipeline* Pipeline() const { return pipeline_; }
    void SetPipeline(TReportPipeline* p) { pipeline_ = p; }
    const QString& DataField() const { return dataField_; }
    void SetDataField(const QString& f) { dataField_ = f; }
    const QString& BooleanTrue() const { return booleanTrue_; }
    void SetBooleanTrue(const QString& t) { booleanTrue_ = t; }
    bool PrintChecked() const;

private:
    bool checked_ = false;
    TDataSet* dataSet_ = nullptr;
    TReportPipeline* pipeline_ = nullptr;
    QString dataField_;
    QString booleanTrue_ = QStringLiteral("1");
};

// Elements that move together: when an element above the region stretches,
// the whole region moves down; when one inside stretches, the region grows.
class TReportRegion : public TReportElement, public TReportContainer {
    VCL_CLASS(TReportRegion, TReportElement)
public:
    explicit TReportRegion(TReportContainer* parent) : TReportElement(parent) {}
    ~TReportRegion() override;
    TReport* ContainerReport() const override { return Report(); }
    TReportBand* ContainerBand() override { return Band(); }
    TComponent* ContainerComponent() override { return this; }
};

class TChildReport;

// A report inside a band (detail, group, summary or a sub-report's band; not
// in page bands, titles or regions): its detail bands print once per row of its own
// pipeline, under the band's elements above it, and the elements below it
// move down by what it printed. It restarts from its first row each time its
// band prints (reopen the child dataset in the band's BeforePrint, or in the
// child report's BeforePrint). Its rows may run on over page breaks.
class TReportSubReport : public TReportElement {
    VCL_CLASS(TReportSubReport, TReportElement)
public:
    explicit TReportSubReport(TReportContainer* parent);
    ~TReportSubReport() override;
    TChildReport* ChildReport() const { return child_; }

private:
    TChildReport* child_ = nullptr;
};

// ---------------------------------------------------------------- bands

class TReportBand : public TComponent, public TReportContainer {
    VCL_CLASS(TReportBand, TComponent)
public:
    // Page header and footer bands belong to the main report only; group
    // bands are made by their group.
    TReportBand(TReportBody* body, TBandKind kind);
    ~TReportBand() override;

    TReportBody* Body() const { return body_; }
    TReport* ContainerReport() const override;
    TReportBand* ContainerBand() override { return this; }
    TComponent* ContainerComponent() override { return this; }
    TBandKind Kind() const { return kind_; }
    TReportGroup* Group() const { return group_; }

    double Height() const;   // report units
    void SetHeight(double v);
    double HeightMm() const { return height_; }
    double Width() const;    // the printable width (a sub-report's: its width)
    double WidthMm() const;

    // A disabled band does not print; the bands after it move up.
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool Enabled() const { return visible_; }
    void SetEnabled(bool v) { visible_ = v; }
    // Page header: on the first page only / also on the first page.
    bool FirstPageOnly() const { return firstPageOnly_; }
    void SetFirstPageOnly(bool v) { firstPageOnly_ = v; }
    bool PrintOnFirstPage() const { return printOnFirstPage_; }
    void SetPrintOnFirstPage(bool v) { printOnFirstPage_ = v; }
    // Page footer: on the last page only / also on the last page. Its room
    // is kept free on every page.
    bool LastPageOnly() const { return lastPageOnly_; }
    void SetLastPageOnly(bool v) { lastPageOnly_ = v; }
    bool PrintOnLastPage() const { return printOnLastPage_; }
    void SetPrintOnLastPage(bool v) { printOnLastPage_ = v; }
    // Summary: starts on a new page.
    bool NewPage() const { return newPage_; }
    void SetNewPage(bool v) { newPage_ = v; }
    QColor Color() const { return color_; }   // background; invalid: none
    void SetColor(const QColor& c) { color_ = c; }

    // Times the band printed in the current layout pass.
    int PrintCount() const { return printCount_; }

    // Before the band prints: may hide it (printBand = false), change its
    // height, texts, positions and visibility of its elements.
    std::function<void(TReportBand* sender, bool& printBand)> BeforePrint;
    std::function<void(TReportBand* sender, bool printed)> AfterPrint;

private:
    friend class TReportEngine;
    friend class TReportGroup;
    TReportBody* body_ = nullptr;
    TBandKind kind_;
    TReportGroup* group_ = nullptr;
    double height_ = 0;
    bool visible_ = true;
    bool firstPageOnly_ = false;
    bool printOnFirstPage_ = true;
    bool lastPageOnly_ = false;
    bool printOnLastPage_ = true;
    bool newPage_ = false;
    QColor color_;
    int printCount_ = 0;
};

// Rows with the same key print under one header and footer. Groups nest in
// the order they are made (the first is the outermost).
class TReportGroup : public TComponent {
    VCL_CLASS(TReportGroup, TComponent)
public:
    explicit TReportGroup(TReportBody* body);
    ~TReportGroup() override;
    TReportBody* Body() const { return body_; }
    // The key: Expression when set, else this field of the report's pipeline.
    const QString& BreakName() const { return breakName_; }
    void SetBreakName(const QString& field) { breakName_ = field; }
    std::function<Variant()> Expression;
    // Each group after the first starts on a new page.
    bool NewPage() const { return newPage_; }
    void SetNewPage(bool v) { newPage_ = v; }
    TReportBand* HeaderBand() const { return header_; }
    TReportBand* FooterBand() const { return footer_; }

private:
    friend class TReportBand;
    TReportBody* body_;
    QString breakName_;
    bool newPage_ = false;
    TReportBand* header_ = nullptr;
    TReportBand* footer_ = nullptr;
};

// ---------------------------------------------------------------- reports

// What a report and a sub-report's report share: data, bands and groups.
class TReportBody : public TComponent {
    VCL_CLASS(TReportBody, TComponent)
public:
    explicit TReportBody(TComponent* owner);
    ~TReportBody() override;

    virtual TReport* RootReport() = 0;
    const TReport* RootReport() const { return const_cast<TReportBody*>(this)->RootReport(); }

    // The rows the detail bands print for. Without data the details print
    // once. A dataset is walked through its pipeline adapter.
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* ds);
    void SetPipeline(TReportPipeline* p);   // not owned
    TReportPipeline* Pipeline();
    // With no rows: print the other bands all the same (true), or nothing.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool v) { printIfEmpty_ = v; }

    const std::vector<TReportBand*>& Bands() const { return bands_; }
    std::vector<TReportBand*> BandsOf(TBandKind kind) const;
    const std::vector<TReportGroup*>& Groups() const { return groups_; }

    // Each time this report (or sub-report) starts printing.
    std::function<void(TReportBody* sender)> BeforePrint;
    std::function<void(TReportBody* sender)> AfterPrint;

protected:
    bool printIfEmpty_ = true;

private:
    friend class TReportBand;
    friend class TReportGroup;
    std::vector<TReportBand*> bands_;
    std::vector<TReportGroup*> groups_;
    TDataSet* dataSet_ = nullptr;
    TReportPipeline* pipeline_ = nullptr;
};

class TChildReport : public TReportBody {
    VCL_CLASS(TChildReport, TReportBody)
public:
    explicit TChildReport(TReportSubReport* owner);
    TReportSubReport* SubReport() const { return sub_; }
    TReport* RootReport() override { return sub_->Report(); }

private:
    TReportSubReport* sub_;
};

class TReport : public TReportBody {
    VCL_CLASS(TReport, TReportBody)
public:
    explicit TReport(TComponent* owner = nullptr);
    ~TReport() override;
    TReport* RootReport() override { return this; }

    // Page set-up. Margins and custom paper sizes in the report's units.
    TReportUnits Units() const { return units_; }
    void SetUnits(TReportUnits u) { units_ = u; }
    TPaperSize PaperSize() const { return paperSize_; }
    void SetPaperSize(TPaperSize s);
    void SetCustomPaperSize(double width, double height);   // portrait width and height
    double PaperWidth() const;    // portrait
    double PaperHeight() const;
    TPageOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPageOrientation o) { orientation_ = o; }
    double LeftMargin() const { return ToUnits(margins_[0]); }
    double TopMargin() const { return ToUnits(margins_[1]); }
    double RightMargin() const { return ToUnits(margins_[2]); }
    double BottomMargin() const { return ToUnits(margins_[3]); }
    void SetLeftMargin(double v) { margins_[0] = FromUnits(v); }
    void SetTopMargin(double v) { margins_[1] = FromUnits(v); }
    void SetRightMargin(double v) { margins_[2] = FromUnits(v); }
    void SetBottomMargin(double v) { margins_[3] = FromUnits(v); }
    void SetMargins(double left, double top, double right, double bottom);
    // The paper as printed (orientation applied), in mm.
    QSizeF PageSizeMm() const;
    double PrintableWidth() const;   // report units
    double PrintableWidthMm() const;
    double MarginMm(int side) const { return margins_[side]; }   // 0 left, 1 top, 2 right, 3 bottom

    double ToUnits(double mm) const;
    double FromUnits(double v) const;

    const QString& Title() const { return title_; }   // PDF title and print job name
    void SetTitle(const QString& t) { title_ = t; }

    // Lay out twice so that every page knows the page count. On by itself
    // when a page-count field exists.
    bool TwoPass() const { return twoPass_; }
    void SetTwoPass(bool v) { twoPass_ = v; }
    // While laying out: the page being filled (1-based), and in the second
    // pass the page count (0 in a first pass). After Prepare: the count.
    int PageNo() const { return pageNo_; }
    int PageCount() const { return pageCount_; }
    bool SecondPass() const { return secondPass_; }
    // The workstation's time when the last Prepare began: every date and
    // time field of one preparation prints this same moment.
    TDateTime PrintDateTime() const { return printDateTime_; }

    // Lays the report out (running every hook) and keeps the result.
    const TReportDocument& Prepare();
    // The last prepared document (empty before the first Prepare).
    const TReportDocument& Document() const { return *document_; }

    // Outputs; each prepares the report first.
    void ExportToPdf(const QString& fileName);
    QImage PageImage(int page, double dpi = 96.0, bool monochrome = false);
    void PrintTo(QPrinter& printer);   // every page, on a printer set up by the caller
    // By DeviceType: Screen shows the preview; Printer prints (after the print
    // dialog of the UI seam when ShowPrintDialog; cancelling prints nothing);
    // PDF writes TextFileName.
    void Print();
    void Preview();   // the preview window, modal, through the UI seam

    TReportDevice DeviceType() const { return device_; }
    void SetDeviceType(TReportDevice d) { device_ = d; }
    bool ShowPrintDialog() const { return showPrintDialog_; }
    void SetShowPrintDialog(bool v) { showPrintDialog_ = v; }
    const QString& PrinterName() const { return printerName_; }   // empty: the default printer
    void SetPrinterName(const QString& n) { printerName_ = n; }
    int Copies() const { return copies_; }
    void SetCopies(int c) { copies_ = c < 1 ? 1 : c; }
    const QString& TextFileName() const { return textFileName_; }
    void SetTextFileName(const QString& f) { textFileName_ = f; }
    // The print dialog offers printing into a (PDF) file in place of a printer.
    bool AllowPrintToFile() const { return allowPrintToFile_; }
    void SetAllowPrintToFile(bool v) { allowPrintToFile_ = v; }
    // Prints pages `fromPage` to `toPage` (1-based; 0: the first / the last)
    // into a PDF file, as a printer would get them; then OnPrinted.
    void PrintToFile(const QString& fileName, int fromPage = 0, int toPage = 0);

    // How Preview() opens its window: maximised, and the whole page in view
    // (otherwise the page's width).
    bool PreviewMaximized() const { return previewMaximized_; }
    void SetPreviewMaximized(bool v) { previewMaximized_ = v; }
    bool PreviewWholePage() const { return previewWholePage_; }
    void SetPreviewWholePage(bool v) { previewWholePage_ = v; }

    // After the pages went to a printer (Print, or printing from the preview).
    std::function<void(TReport* sender)> OnPrinted;

    // The pipeline adapter of a dataset (made once, owned by the report).
    TReportPipeline* PipelineFor(TDataSet* ds);

private:
    friend class TReportEngine;
    TReportUnits units_ = TReportUnits::Millimetres;
    TPaperSize paperSize_ = TPaperSize::A4;
    QSizeF paperMm_{210.0, 297.0};
    TPageOrientation orientation_ = TPageOrientation::Portrait;
    double margins_[4] = {6.35, 6.35, 6.35, 6.35};
    QString title_;
    bool twoPass_ = false;
    int pageNo_ = 0;
    int pageCount_ = 0;
    bool secondPass_ = false;
    TDateTime printDateTime_ = 0;
    std::unique_ptr<TReportDocument> document_;
    TReportDevice device_ = TReportDevice::Printer;
    bool showPrintDialog_ = true;
    QString printerName_;
    int copies_ = 1;
    QString textFileName_;
    bool allowPrintToFile_ = false;
    bool previewMaximized_ = false;
    bool previewWholePage_ = false;
    std::map<TDataSet*, std::unique_ptr<TReportPipeline>> adapters_;
};

} // namespace vcl
