// TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao: "Detalhes Critério
// Expedição", one shipping criterion of an order item (a production or
// validity date range, or a batch, with its quantity) on the item editor's
// criteria. Saving checks the dates or the batch, then posts and applies.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TDateEdit;
class TDBEdit;
class TLabel;
}

namespace kaldo {

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
    VCL_CLASS(TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(vcl::TComponent* owner, vcl::TDataSource* ds,
                                                               bool porData);
    ~TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao() override;

    vcl::TPanel* pnlData = nullptr;
    vcl::TDateEdit* edtDataInicial = nullptr;
    vcl::TDateEdit* edtDataFinal = nullptr;
    vcl::TPanel* pnlNumeroLote = nullptr;
    vcl::TDBEdit* edtNumeroLote = nullptr;
    vcl::TDBEdit* edtQuantidade = nullptr;

    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
};

extern TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;

} // namespace kaldo
