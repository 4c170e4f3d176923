// TF_DigitacaoPedidoCancelamento: the reason of an order's cancellation; the
// order's card payment link is voided and removed at the card service first,
// then the order is cancelled by the order package.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSource;
class TDBLookupComboBox;
class TQuery;
} // namespace vcl

namespace kaldo {

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoCancelamento, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoCancelamento(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoCancelamento() override;

    // SEQUENCIAL_PEDIDO of the order, set by the list.
    double pedido = 0;

    vcl::TQuery* Q_Motivo = nullptr;
    vcl::TDataSource* DS_Motivo = nullptr;
    vcl::TQuery* Q_Pedido = nullptr;
    vcl::TDBLookupComboBox* cmbMotivo = nullptr;
    vcl::TSpeedButton* btnConfirmar = nullptr;

    void FormShow(vcl::TObject* Sender);
    void btnConfirmarClick(vcl::TObject* Sender);
    // True when the order may be cancelled: no card link, or its link voided
    // and deleted at the card service. A failed call raises its error.
    bool CancelaLinkCartao(const QString& pedido);
};

extern TF_DigitacaoPedidoCancelamento* F_DigitacaoPedidoCancelamento;

} // namespace kaldo
