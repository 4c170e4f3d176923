// TF_RRelatorioNotaPromissoria: the promissory notes of the titles in
// KALDO.CLAUSULA_IN list 0, one framed note per title on a 210.1 x 137.6 mm
// page, with the due date and the value in words on dotted lines and, below,
// the origin titles the note stands for.
#pragma once

#include "forms/base/U_Relatorio_Default.h"

namespace vcl {
class TQuery;
}

namespace kaldo {

class TExtenso;

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
    VCL_CLASS(TF_RRelatorioNotaPromissoria, TF_Relatorio_Default)
public:
    explicit TF_RRelatorioNotaPromissoria(vcl::TComponent* owner);

    vcl::TQuery* Q_Relatorio = nullptr;
    vcl::TQuery* Q_Titulos = nullptr;
    TExtenso* Extenso1 = nullptr;   // the value: real, reais, centavo, centavos
    TExtenso* Extenso2 = nullptr;   // the due date: no currency words
    vcl::TReportBand* DetailBand1 = nullptr;
    vcl::TReportLabel* Linha1ExtensoData = nullptr;
    vcl::TReportLabel* Linha2ExtensoData = nullptr;
    vcl::TReportLabel* Linha1ValorExtenso = nullptr;
    vcl::TReportLabel* Linha2ValorExtenso = nullptr;
    vcl::TReportSubReport* SubReport1 = nullptr;
    vcl::TReportBand* HeaderTitulos = nullptr;
    vcl::TReportBand* DetailTitulos = nullptr;
    vcl::TReportLabel* lbReferente = nullptr;

    void DetailBand1BeforePrint(vcl::TReportBand* Sender, bool& PrintBand);
};

// Words after a text filled with " *" to a pair of labels: wrapped at the
// first label's width in its font, each line filled and cut at its label's edge.
void PreencheLinhasExtenso(const QString& texto, vcl::TReportLabel* linha1, vcl::TReportLabel* linha2);

// Creates the report, reopens its Q_Relatorio over list 0, previews it and frees it.
void ImprimeNotasPromissorias(vcl::TComponent* owner);

extern TF_RRelatorioNotaPromissoria* F_RRelatorioNotaPromissoria;

} // namespace kaldo
