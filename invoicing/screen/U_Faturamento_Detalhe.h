// TF_Faturamento_Detalhe: the orders of a load list and of the load lists
// whose master it is; when the billing form works with order selection ("P")
// an expedited order can be sent back to expedition.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_Faturamento_Detalhe : public TF_Single_Form {
    VCL_CLASS(TF_Faturamento_Detalhe, TF_Single_Form)
public:
    explicit TF_Faturamento_Detalhe(vcl::TComponent* owner);

    vcl::TSpeedButton* b_volta_expedicao = nullptr;
    vcl::TQuery* Q_Pedido = nullptr;
    vcl::TQuery* Q_ContinuarExpedicao = nullptr;
    vcl::TDataSource* DS_Pedido = nullptr;
    vcl::TcxGrid* DBGrid2 = nullptr;
    vcl::TcxGridDBTableView* viewPedido = nullptr;

    QString v_forma_faturamento;

    void FormShow(vcl::TObject* Sender);
    void Q_PedidoAfterScroll(vcl::TDataSet* DataSet);
    void b_volta_expedicaoClick(vcl::TObject* Sender);
};

} // namespace kaldo
