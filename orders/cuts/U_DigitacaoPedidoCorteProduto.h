// TF_DigitacaoPedidoCorteProduto: cuts a quantity off the order detail's
// current item, with a justification; the cut stays pending for the client.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDBText;
class TGroupBox;
class TLabel;
class TMemo;
class TNumEdit;
}

namespace kaldo {

// The order detail must be open before an instance is created, because the constructor binds the
// texts to its current item. The form owns no dataset of its own.
class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoCorteProduto, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoCorteProduto(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoCorteProduto() override;

    vcl::TSpeedButton* btnCortarProduto = nullptr;
    vcl::TMenuItem* CortarProduto1 = nullptr;
    vcl::TGroupBox* gbProduto = nullptr;
    vcl::TDBText* dbtCodigoProduto = nullptr;
    vcl::TDBText* dbtNome = nullptr;
    vcl::TDBText* dbtQuantidade = nullptr;
    vcl::TDBText* dbtQuantidadeOriginal = nullptr;
    vcl::TDBText* dbtQuantidadeCorte = nullptr;
    vcl::TDBText* dbtValorUnitario = nullptr;
    vcl::TDBText* dbtDescUnidade = nullptr;
    // Quantity to cut, in the item's own unit; FormShow sets its decimals for each item.
    vcl::TNumEdit* nedtQtdeCortar = nullptr;
    vcl::TMemo* mmJustificativa = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // Serves both the button and the menu item, and sets mrOk only after a committed cut.
    void btnCortarProdutoClick(vcl::TObject* Sender);
};

extern TF_DigitacaoPedidoCorteProduto* F_DigitacaoPedidoCorteProduto;

} // namespace kaldo
