// TF_HistoricoTransacaoPagamento: the card-transaction history of one order,
// read-only; the caller sets the order and shows it modally.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSource;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;
} // namespace vcl

namespace kaldo {

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
    VCL_CLASS(TF_HistoricoTransacaoPagamento, TF_Single_Form5)
public:
    explicit TF_HistoricoTransacaoPagamento(vcl::TComponent* owner);
    ~TF_HistoricoTransacaoPagamento() override;

    vcl::TQuery* Q_HistoricoTransacaoPagamento = nullptr;
    vcl::TDataSource* DS_HistoricoTransacaoPagamento = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;

    double VSequencialPedido = 0;

    void SetSequencialPedido(double ASequencialPedido);
    void FormShow(vcl::TObject* Sender);
};

extern TF_HistoricoTransacaoPagamento* F_HistoricoTransacaoPagamento;

} // namespace kaldo
