/*
 * Builds a page report with a fixed header and footer, placing its elements through the helper
 * template shared with the other report base. The constructor does all the layout and then hooks
 * two events, one for the whole report and one for the header band. Both lead to the same logo
 * loader, and whichever fires first does the work, because the loader marks the image.
 */
#include "forms/base/U_Relatorio_Default5.h"

#include "forms/base/U_Relatorio_Default.h"

namespace kaldo {

using namespace vcl;

TF_Relatorio_Default5::TF_Relatorio_Default5(TComponent* owner) : TReport(owner) {
    SetName(QStringLiteral("F_Relatorio_Default5"));
    SetPaperSize(TPaperSize::A4);
    SetOrientation(TPageOrientation::Portrait);
    SetUnits(TReportUnits::Millimetres);
    SetMargins(10, 10, 10, 10);
    SetTitle(QStringLiteral("Visualização"));
    SetPrintIfEmpty(true);

    QRBand2 = new TReportBand(this, TBandKind::PageHeader);
    QRBand2->SetName(QStringLiteral("QRBand2"));
    QRBand2->SetHeight(20);
    QRBand4 = new TReportBand(this, TBandKind::PageFooter);
    QRBand4->SetName(QStringLiteral("QRBand4"));
    QRBand4->SetHeight(9);
    QRLabel4 = ElementoRelatorio<TReportLabel>(QRBand4, QStringLiteral("QRLabel4"), 0, 3, 70, 4.5);
    QRLabel4->SetCaption(QStringLiteral(" KALDO - Sistemas Corporativos"));
    QRLabel5 = ElementoRelatorio<TReportLabel>(QRBand4, QStringLiteral("QRLabel5"), 105, 3, 14, 4.5);
    QRLabel5->SetCaption(QStringLiteral("Emissão:"));
    QRSysData1 = ElementoRelatorio<TReportSystemData>(QRBand4, QStringLiteral("QRSysData1"), 119, 3, 32, 4.5);
    QRSysData1->SetData(TSystemDataKind::DateTime);
    QRLabel6 = ElementoRelatorio<TReportLabel>(QRBand4, QStringLiteral("QRLabel6"), 160, 3, 13, 4.5);
    QRLabel6->SetCaption(QStringLiteral("Página:"));
    QRSysData2 = ElementoRelatorio<TReportSystemData>(QRBand4, QStringLiteral("QRSysData2"), 173, 3, 17, 4.5);
    QRSysData2->SetData(TSystemDataKind::PageNumber);
    QRSysData2->SetAlignment(TTextAlign::Right);
    // The casts give the labels and the system fields one common pointer type, which the braced
    // list needs. A text added to the footer must be listed here to get the 8 point font.
    for (TReportText* t : {static_cast<TReportText*>(QRLabel4), static_cast<TReportText*>(QRLabel5),
                           static_cast<TReportText*>(QRSysData1), static_cast<TReportText*>(QRLabel6),
                           static_cast<TReportText*>(QRSysData2)})
        t->Font().Size = 8;
    // The header is placed on the same 190 mm as the footer: this title ends at 45 + 145, and the
    // image's 40 mm leave a gap of 5 before it.
    QRLabel1 = ElementoRelatorio<TReportLabel>(QRBand2, QStringLiteral("QRLabel1"), 45, 4, 145, 8);
    QRLabel1->SetCaption(QStringLiteral("Título do Relatório"));
    QRLabel1->SetAlignment(TTextAlign::Right);
    QRLabel1->Font().Size = 14;
    QRLabel1->Font().Bold = true;
    QRImage1 = ElementoRelatorio<TReportImage>(QRBand2, QStringLiteral("QRImage1"), 0, 0, 40, 15);
    QRImage1->SetStretch(true);
    // Here QRShape2 is the rule under the header and ShapeRodape the one in the footer. In
    // TF_Relatorio_Default the name QRShape2 belongs to the footer rule, so code moved between the
    // two bases must be checked for it.
    QRShape2 = ElementoRelatorio<TReportShape>(QRBand2, QStringLiteral("QRShape2"), 0, 16, 190, 2);
    QRShape2->SetShape(TShapeKind::HorLine);
    ShapeRodape = ElementoRelatorio<TReportShape>(QRBand4, QStringLiteral("ShapeRodape"), 0, 0, 190, 2);
    ShapeRodape->SetShape(TShapeKind::HorLine);

    BeforePrint = [this](TReportBody* s) { QuickRepBeforePrint(s); };
    // The band's own hook still loads the logo when a report puts its own handler in BeforePrint.
    QRBand2->BeforePrint = [this](TReportBand* b, bool& imprime) { QRBand2BeforePrint(b, imprime); };
}

void TF_Relatorio_Default5::CarregaLogotipo() { CarregaLogotipoImagem(QRImage1); }

void TF_Relatorio_Default5::QuickRepBeforePrint(TReportBody*) { CarregaLogotipo(); }

// Runs for the header band, and after the first load the image's Tag makes it return at once. The
// bool is left as it came, so this handler never suppresses the band.
void TF_Relatorio_Default5::QRBand2BeforePrint(TReportBand*, bool&) { CarregaLogotipo(); }

} // namespace kaldo
