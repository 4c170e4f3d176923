// TF_DigitacaoPedidoConsultaSaldo: the day's sales availability of the order
// list's company for its searched sales region or sales team, with a report.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSource;
class TDBGrid;
class TQuery;
class TReport;
class TReportBand;
class TReportImage;
class TReportLabel;
} // namespace vcl

namespace kaldo {

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoConsultaSaldo, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoConsultaSaldo(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoConsultaSaldo() override;

    // The pointers below start null. The R and E members form two parallel sets, each with a
    // query, a data source, a report and a detail band, while the form holds a single grid.
    vcl::TQuery* Q_ConsultaEstoqueR = nullptr;
    vcl::TQuery* Q_ConsultaEstoqueE = nullptr;
    vcl::TDataSource* DS_ConsultaEstoqueR = nullptr;
    vcl::TDataSource* DS_ConsultaEstoqueE = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TReport* RB_RelatorioR = nullptr;
    vcl::TReport* RB_RelatorioE = nullptr;
    vcl::TReportBand* ppDetailBand1 = nullptr;
    vcl::TReportBand* ppDetailBand2 = nullptr;

    void FormShow(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    // These handlers take no sender, so each report and each band has its own instead of sharing
    // one that tests who called.
    void RB_RelatorioRBeforePrint();
    void RB_RelatorioEBeforePrint();
    void ppDetailBand1BeforePrint();
    void ppDetailBand2BeforePrint();
    // "R" by region, "E" by team, anything else: nothing is queried.
    const QString& Filtro() const { return vFiltro_digitacao_pedido; }

private:
    // detalhe, logo and usuario are references to pointers, so the builder can fill the caller's
    // own members and one routine can serve both the R and the E report.
    vcl::TReport* MontaRelatorio(const QString& nome, vcl::TQuery* q, const char* grupo, const char* campoGrupo,
                                 vcl::TReportBand*& detalhe, vcl::TReportImage*& logo, vcl::TReportLabel*& usuario);
    void Logotipo(vcl::TReportImage* logo);
    // Filtro() hands this out by reference: a caller that keeps the reference sees later changes
    // and must not outlive the form.
    QString vFiltro_digitacao_pedido;
    vcl::TReportImage* logoR_ = nullptr;
    vcl::TReportImage* logoE_ = nullptr;
    vcl::TReportLabel* usuarioR_ = nullptr;
    vcl::TReportLabel* usuarioE_ = nullptr;
    bool logoCarregado_ = false;
    bool linhaEscura_ = false;
};

extern TF_DigitacaoPedidoConsultaSaldo* F_DigitacaoPedidoConsultaSaldo;

} // namespace kaldo
