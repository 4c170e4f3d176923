// TF_Faturamento_Consulta_Pedidos: the orders of a load list and its
// children, from which the user starts the invoice run.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TDataSource;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_Faturamento_Consulta_Pedidos : public TF_Single_Form {
    VCL_CLASS(TF_Faturamento_Consulta_Pedidos, TF_Single_Form)
public:
    explicit TF_Faturamento_Consulta_Pedidos(vcl::TComponent* owner);

    vcl::TSpeedButton* B_Faturar = nullptr;
    vcl::TQuery* Q_Pedidos = nullptr;
    vcl::TDataSource* DS_Pedidos = nullptr;
    vcl::TcxGrid* grdPedidos = nullptr;
    vcl::TcxGridDBTableView* viewPedidos = nullptr;

    void B_FaturarClick(vcl::TObject* Sender);
};

} // namespace kaldo
