// TF_DigitacaoPedidoDetalheProduto: the order item editor over the order
// detail's Q_Item_Pedido, in its least form: product, quantity, unit type,
// unit price, the billing unit, the auxiliary quantity and the client's
// purchase-order data, the product's average figures by its net weight and
// the commercial stock of the product. Posting the item runs the detail's
// item validation.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDBComboBox;
class TDBEdit;
class TDBText;
class TLabel;
}

namespace kaldo {

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
    VCL_CLASS(TF_DigitacaoPedidoDetalheProduto, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheProduto(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoDetalheProduto() override;

    vcl::TPanel* pnlGeral = nullptr;
    vcl::TDBEdit* Codigo_Produto = nullptr;
    vcl::TDBText* DBTextNome = nullptr;
    vcl::TDBComboBox* cbTipoUnidadeMedida = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;    // quantity
    vcl::TDBEdit* DBEdit3 = nullptr;    // unit price
    vcl::TDBEdit* DBEdit6 = nullptr;    // billing unit
    vcl::TDBEdit* DBEdit10 = nullptr;   // auxiliary quantity
    vcl::TDBEdit* edtItemPedidoCliente = nullptr;
    vcl::TDBEdit* edtCodigoProdutoCliente = nullptr;
    vcl::TLabel* lbMedia = nullptr;
    vcl::TLabel* lbEstoqueCaixa = nullptr;
    vcl::TLabel* lbEstoquePeso = nullptr;
    vcl::TQuery* Q_Estoque_venda = nullptr;

    double MediaQuantidade = 0;
    double MediaPeso = 0;
    double xPeso = 0;
    // The item's quantity when the editor opened.
    double Quantidade = 0;
    // The unit type chosen on the general tab ("UN" or "KG").
    QString vUnidadeMedida;
    int vVisualizaCriterioFat = 0;
    double OldComissao = 0;
    double Codigo_Almoxarifado = 0;

    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    // The item value: quantity times unit price, by the unit weight for an
    // item sold per unit of a product weighed in kilos.
    void Valor_Total();
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void Codigo_ProdutoExit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void cbTipoUnidadeMedidaExit(vcl::TObject* Sender);

    void FocaEditAposMensagem();
    void validaTabelaPrecoItem(vcl::TObject* Sender);
    void VerificaExpedicao();
    bool ValidaPermissaoUsuario(double comissao);
    // The average units and weight of the quantity by the product's net weight.
    void CalculaMedia();
    // Reopens the commercial stock of the product for the order's shipping date.
    void Estoque_Vendas();
};

extern TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto;

} // namespace kaldo
