/*
 * Lays out the page header and footer of an A4 report and fills its body with columns made at run
 * time. The constructor places the fixed elements and hooks the event that loads the logo just
 * before printing, so a report that is never printed never asks for it. MontaColunasListagem works
 * on bands handed to it by the caller, places title and data text in pairs, and may turn the page
 * on the way. CarregaLogotipoImagem keeps its state in the image's Tag, so several events can
 * share it.
 */
#include "forms/base/U_Relatorio_Default.h"

#include "core/U_KALDO_Consultas.h"

namespace kaldo {

using namespace vcl;

namespace {

// Fixes the height at 4.5 mm and the font at 8 points, so the footer labels differ only in name,
// text, left edge, top and width.
TReportLabel* Rotulo(TReportContainer* parent, const QString& nome, const QString& caption, double l, double t,
                     double w) {
    auto* r = ElementoRelatorio<TReportLabel>(parent, nome, l, t, w, 4.5);
    r->SetCaption(caption);
    r->Font().Size = 8;
    return r;
}

} // namespace

// Values other than right and centre fall through to Left.
TTextAlign AlinhamentoRelatorio(TAlignment a) {
    return a == taRightJustify ? TTextAlign::Right : a == taCenter ? TTextAlign::Center : TTextAlign::Left;
}

void CarregaLogotipoImagem(TReportImage* imagem) {
    if (!imagem || !imagem->Enabled() || imagem->Tag() != 0) return;
    // Marked before the attempt, not after it: a load that throws is not tried again for this
    // image.
    imagem->SetTag(1);
    try {
        // The picture is optional, so an exception from fetching or decoding it is swallowed and
        // the report prints without it.
        if (auto logo = LogotipoEmpresa()) imagem->SetPicture(*logo);
    } catch (...) {
    }
}

void MontaColunasListagem(TReport* relatorio, TReportBand* cabecalho, TReportBand* detalhe, TDataSet* dados,
                          const std::vector<TColunaListagem>& colunas, std::initializer_list<TReportElement*> rodape) {
    relatorio->SetDataSet(dados);
    // A null data set is still assigned above, which unbinds the report, and no column is built.
    if (!dados) return;
    double proximo = 0;   // mm: after the labels already on the band
    int n = 0;
    for (const TColunaListagem& c : colunas) {
        // Counts the columns left out as well, so an element's number is its position in
        // `colunas`: when the third of four is dropped, the names end in 1, 2 and 4.
        ++n;
        auto* titulo =
            ElementoRelatorio<TReportLabel>(cabecalho, QStringLiteral("QRLabelColuna%1").arg(n), 0, 0.8, 0, 4.5);
        QRectF caixa(proximo, titulo->BoundsMm().top(), PxToMm(c.Largura), titulo->BoundsMm().height());
        titulo->SetBoundsMm(caixa);
        titulo->SetCaption(c.Titulo);
        titulo->SetAutoSize(false);
        titulo->SetTransparent(true);
        titulo->Font().Size = 8;
        titulo->Font().Bold = true;
        titulo->SetAlignment(c.AlinhaTitulo);
        auto* dado = ElementoRelatorio<TReportDBText>(detalhe, QStringLiteral("QRDBTextColuna%1").arg(n), 0, 0.5, 0, 4);
        // Takes left edge and width from the title's box so both stay aligned; top and height stay
        // those of the detail band.
        dado->SetBoundsMm(QRectF(caixa.left(), dado->BoundsMm().top(), caixa.width(), dado->BoundsMm().height()));
        dado->SetDataSet(dados);
        dado->SetDataField(c.Campo);
        dado->SetDisplayFormat(c.Formato);
        dado->Font().Size = 8;
        dado->SetAlignment(c.AlinhaDado);
        // The tolerance keeps a column that ends exactly at the band's edge from turning the page
        // through rounding. Testing for Portrait makes the turn, and with it the shift of
        // `rodape`, happen at most once per call.
        if (dado->BoundsMm().right() > detalhe->WidthMm() + 1e-6 && relatorio->Orientation() == TPageOrientation::Portrait) {
            relatorio->SetOrientation(TPageOrientation::Landscape);
            for (TReportElement* e : rodape) {
                QRectF r = e->BoundsMm();
                r.translate(PxToMm(kDeslocamentoPaisagem), 0);
                e->SetBoundsMm(r);
            }
        }
        // The width is read again because the turn above may have enlarged the band. On a 190 mm
        // band a column ending at 200 mm turns the page and stays if the band now reaches that
        // far.
        if (dado->BoundsMm().right() > detalhe->WidthMm() + 1e-6) {
            // Both halves go together. `proximo` is not advanced, so a later, narrower column is
            // tried at the same place and may still fit.
            delete titulo;
            delete dado;
            continue;
        }
        proximo = caixa.right() + PxToMm(4);
    }
}

TF_Relatorio_Default::TF_Relatorio_Default(TComponent* owner) : TReport(owner) {
    SetName(QStringLiteral("F_Relatorio_Default"));
    SetPaperSize(TPaperSize::A4);
    SetOrientation(TPageOrientation::Portrait);
    SetUnits(TReportUnits::Millimetres);
    // A4 is 210 mm wide, so these margins leave 190 mm. The rules span it, and the title (45 +
    // 145) and the page number (173 + 17) end on it.
    SetMargins(10, 10, 10, 10);
    SetPrintIfEmpty(false);
    SetPreviewMaximized(true);
    SetPreviewWholePage(true);

    QRBand2 = new TReportBand(this, TBandKind::PageHeader);
    QRBand2->SetName(QStringLiteral("QRBand2"));
    QRBand2->SetHeight(20);
    QRImage1 = ElementoRelatorio<TReportImage>(QRBand2, QStringLiteral("QRImage1"), 0, 0, 40, 15);
    QRImage1->SetStretch(true);
    QRLabel1 = ElementoRelatorio<TReportLabel>(QRBand2, QStringLiteral("QRLabel1"), 45, 4, 145, 8);
    QRLabel1->SetCaption(QStringLiteral("Título do Relatório"));
    QRLabel1->SetAlignment(TTextAlign::Right);
    QRLabel1->Font().Size = 14;
    QRLabel1->Font().Bold = true;
    QRShape1 = ElementoRelatorio<TReportShape>(QRBand2, QStringLiteral("QRShape1"), 0, 16, 190, 2);
    QRShape1->SetShape(TShapeKind::HorLine);

    QRBand4 = new TReportBand(this, TBandKind::PageFooter);
    QRBand4->SetName(QStringLiteral("QRBand4"));
    QRBand4->SetHeight(9);
    QRShape2 = ElementoRelatorio<TReportShape>(QRBand4, QStringLiteral("QRShape2"), 0, 0, 190, 2);
    QRShape2->SetShape(TShapeKind::HorLine);
    QRLabel4 = Rotulo(QRBand4, QStringLiteral("QRLabel4"), QStringLiteral("KALDO - Sistemas Corporativos"), 0, 3, 70);
    QRLabel5 = Rotulo(QRBand4, QStringLiteral("QRLabel5"), QStringLiteral("Emissão:"), 105, 3, 14);
    QRSysData1 = ElementoRelatorio<TReportSystemData>(QRBand4, QStringLiteral("QRSysData1"), 119, 3, 32, 4.5);
    QRSysData1->SetData(TSystemDataKind::DateTime);
    QRSysData1->Font().Size = 8;
    QRLabel6 = Rotulo(QRBand4, QStringLiteral("QRLabel6"), QStringLiteral("Página:"), 160, 3, 13);
    QRSysData2 = ElementoRelatorio<TReportSystemData>(QRBand4, QStringLiteral("QRSysData2"), 173, 3, 17, 4.5);
    QRSysData2->SetData(TSystemDataKind::PageNumber);
    QRSysData2->SetAlignment(TTextAlign::Right);
    QRSysData2->Font().Size = 8;

    // Assigning BeforePrint again replaces this handler, and the logo with it, unless the new one
    // calls F_Relatorio_DefaultBeforePrint.
    BeforePrint = [this](TReportBody* s) { F_Relatorio_DefaultBeforePrint(s); };
}

void TF_Relatorio_Default::CarregaLogotipo() { CarregaLogotipoImagem(QRImage1); }

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TReportBody*) { CarregaLogotipo(); }

} // namespace kaldo
