// TF_Faturamento_Detalhe_Romaneio_Remessa (unit
// U_Faturamento_Detalhe_Romaneio_Remessa): the boxes (lot rows) stored for
// the items of a load list's orders, grouped by order and product. The
// opener binds SEQUENCIAL_ROMANEIO and opens Q_Item_Pedido_Lote.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSet;
class TQuery;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_Faturamento_Detalhe_Romaneio_Remessa : public TF_Single_Form5 {
    VCL_CLASS(TF_Faturamento_Detalhe_Romaneio_Remessa, TF_Single_Form5)
public:
    explicit TF_Faturamento_Detalhe_Romaneio_Remessa(vcl::TComponent* owner);

    vcl::TQuery* Q_Item_Pedido_Lote = nullptr;
    vcl::TDataSource* DS_Item_Pedido_Lote = nullptr;
    vcl::TcxGrid* grdLote = nullptr;
    vcl::TcxGridDBTableView* grdLoteDBTableView1 = nullptr;

    void Q_Item_Pedido_LoteAfterOpen(vcl::TDataSet* DataSet);
    void FormShow(vcl::TObject* Sender);
};

} // namespace kaldo
