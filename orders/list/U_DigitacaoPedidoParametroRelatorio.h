// TF_DigitacaoPedidoParametroRelatorio: prints the orders the order list put
// into key list 2, in the sales, model "B" or distribution report or on the
// dot-matrix printer, one, two or any number of orders to a page.
#pragma once

#include "forms/base/C_Print_Form5.h"

#include <vector>

namespace vcl {
class TCheckBox;
class TLabel;
class TRadioGroup;
class TRDprint;
class TReport;
class TReportBand;
class TReportBody;
class TReportGroup;
class TReportImage;
class TReportLabel;
class TReportDBText;
}

namespace kaldo {

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoParametroRelatorio, TF_Print_Form5)
public:
    explicit TF_DigitacaoPedidoParametroRelatorio(vcl::TComponent* owner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;         // the list's company
    vcl::TRadioGroup* RadioGroup1 = nullptr;   // layout
    vcl::TRadioGroup* RadioGroup2 = nullptr;   // page format
    vcl::TCheckBox* CheckBox2 = nullptr;   // only orders not printed yet

    vcl::TQuery* Q_Pedidos = nullptr;
    vcl::TQuery* Q_ItemPedido = nullptr;
    vcl::TQuery* Q_Pedido_Impresso = nullptr;

    vcl::TReport* Report1 = nullptr;      // "Venda"
    vcl::TReport* RepModeloB = nullptr;   // model "B"
    vcl::TReport* Report2 = nullptr;      // "Distribuição"
    vcl::TRDprint* RDprint1 = nullptr;

    // Each report's divergence label (hidden unless an item has a registration problem).
    vcl::TReportLabel* lblDivergencia1 = nullptr;
    vcl::TReportLabel* lblDivergenciaB = nullptr;

    QString SQL_Impressos;

    void FormShow(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);
    void RadioGroup1Click(vcl::TObject* Sender);
    void RadioGroup2Click(vcl::TObject* Sender);
    // One order on the dot-matrix page from start line `a`.
    void ImprimePedidoMatricial(int a);
    // Closes every open preview window of the report engine.
    static void QRDestroi();

private:
    void CriaRelatorio(vcl::TReport*& r, const QString& nome, int modelo);
    void ReportBeforePrint(vcl::TReportBody* Sender);
    void GroupHeaderAfterPrint(vcl::TReportBand* Sender, bool printed);
    void AbreItens();
    void MarcaImpressos();
    void ImprimeMatricial(bool visualiza);
    void Executa(vcl::TReport* r, bool imprime);

    QString codigo_representante;
    int vQtdePedidos = 0;
    QString SQL_Pedidos;
    std::vector<vcl::TReportGroup*> grupos;
    std::vector<vcl::TReportImage*> logotipos;
};

extern TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio;

} // namespace kaldo
