// TF_DigitacaoPedidoDetalhesRedeLojas ("Redes Lojas"): the stores of the
// chain of the order detail's client, ticked to take a store column of the
// order's distribution (at most fifty) and written on "&Confirmar".
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSource;
class TQuery;
class TToolButton;
class TUpdateSQL;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
class TcxCustomGridTableView;
class TGridCanvas;
class TcxGridTableDataCellViewInfo;
}

namespace kaldo {

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoDetalhesRedeLojas, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoDetalhesRedeLojas(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

    // The stores ticked now.
    int qtdeAdicionada = 0;

    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TSpeedButton* B_Adicionar = nullptr;
    vcl::TQuery* Q_RedesLojas = nullptr;
    vcl::TUpdateSQL* UPD_RedesLojas = nullptr;
    vcl::TDataSource* DS_RedesLojas = nullptr;
    vcl::TQuery* Q_LocalizaColuna = nullptr;
    vcl::TcxGrid* cxGridRedesLojas = nullptr;
    vcl::TcxGridDBTableView* cxGridRedesLojasDBTV = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVSELECIONADO = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVOLD_SELECAO = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVCOLUNA = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVSITUACAO_CLIENTE = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVCODIGO_CLIENTE = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVCGC = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVNOME_FANTAZIA = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVRAZAO_SOCIAL = nullptr;
    vcl::TcxGridColumn* cxGridRedesLojasDBTVDESCRICAO_SIT_CLIENTE = nullptr;

    void FormShow(vcl::TObject* Sender);
    void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(vcl::TObject* Sender);
    void B_AdicionarClick(vcl::TObject* Sender);
    void GravaLojasSelecionadas();
    void cxGridRedesLojasDBTVCustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TGridCanvas* ACanvas,
                                            vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
};

extern TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas;

// Statements of the distribution shared by the dialog and the order detail.
// The store columns in use of the order (:SEQUENCIAL_PEDIDO), as pairs
// (CODIGO_CLIENTE, COLUNA); `porLoja`: only the store :CODIGO_CLIENTE.
QString SqlLocalizaColuna(bool porLoja);
// A distribution row with empty columns for every item of the order without one.
QString SqlInsereLinhasDistribuicao();
// Store column `coluna` (1 to 50) := :CODIGO_CLIENTE, or null when `limpa`,
// on every distribution row of the order.
QString SqlColunaLoja(int coluna, bool limpa);

} // namespace kaldo
