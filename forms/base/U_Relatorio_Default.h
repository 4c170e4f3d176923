// TF_Relatorio_Default: the page report base of the older family, A4
// portrait in millimetres, with the company logo and the title in the page
// header and the product line, issue date and page number in the footer.
// Nothing prints for an empty data set. The listings build their columns on it.
#pragma once

#include "platform/db/DB.h"
#include "platform/print/Report.h"

#include <initializer_list>
#include <vector>

namespace vcl {
class TDataSet;
}

namespace kaldo {

// An element of a report band: named, at its place in millimetres.
template <class E>
E* ElementoRelatorio(vcl::TReportContainer* parent, const QString& nome, double l, double t, double w, double h) {
    auto* e = new E(parent);
    e->SetName(nome);
    e->SetBounds(l, t, w, h);
    return e;
}

// A column of a listing as the grid gives it.
struct TColunaListagem {
    QString Titulo;
    int Largura = 0;   // pixels of the grid
    QString Campo;
    vcl::TTextAlign AlinhaTitulo = vcl::TTextAlign::Left;
    vcl::TTextAlign AlinhaDado = vcl::TTextAlign::Left;
    // The column's own display format (a grid view column's properties);
    // empty: the field's display text, as the grid shows it.
    QString Formato;
};

// How far the footer's date and page fields move when a listing turns to
// landscape: the width A4 gains, in the grid's pixels.
constexpr double kDeslocamentoPaisagem = 328;

// The listings' column builder: a bold title on the header band and a data
// text on the detail band per column, each after the ones already there.
// A column ending past the band turns a portrait page to landscape (moving
// `rodape` to the right); one that still does not fit is left out.
void MontaColunasListagem(vcl::TReport* relatorio, vcl::TReportBand* cabecalho, vcl::TReportBand* detalhe,
                          vcl::TDataSet* dados, const std::vector<TColunaListagem>& colunas,
                          std::initializer_list<vcl::TReportElement*> rodape);
// A grid's alignment as the report's.
vcl::TTextAlign AlinhamentoRelatorio(vcl::TAlignment a);
// Loads the company logo into the image once per report (its tag marks it);
// a missing or unreadable logo leaves it empty.
void CarregaLogotipoImagem(vcl::TReportImage* imagem);

class TF_Relatorio_Default : public vcl::TReport {
    VCL_CLASS(TF_Relatorio_Default, vcl::TReport)
public:
    explicit TF_Relatorio_Default(vcl::TComponent* owner);

    vcl::TReportBand* QRBand2 = nullptr;
    vcl::TReportImage* QRImage1 = nullptr;
    vcl::TReportLabel* QRLabel1 = nullptr;
    vcl::TReportShape* QRShape1 = nullptr;
    vcl::TReportBand* QRBand4 = nullptr;
    vcl::TReportShape* QRShape2 = nullptr;
    vcl::TReportLabel* QRLabel4 = nullptr;
    vcl::TReportLabel* QRLabel5 = nullptr;
    vcl::TReportSystemData* QRSysData1 = nullptr;
    vcl::TReportLabel* QRLabel6 = nullptr;
    vcl::TReportSystemData* QRSysData2 = nullptr;

    void F_Relatorio_DefaultBeforePrint(vcl::TReportBody* Sender);

private:
    void CarregaLogotipo();
};

} // namespace kaldo
