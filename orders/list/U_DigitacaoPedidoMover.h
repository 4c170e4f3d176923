// TF_DigitacaoPedidoMover: moves the list's focused order to another company
// the user may use; the order package cancels it where it is and creates it
// in the destination.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSource;
class TDBLookupComboBox;
class TGroupBox;
class TLabel;
class TQuery;
} // namespace vcl

namespace kaldo {

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoMover, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoMover(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoMover() override;

    vcl::TGroupBox* gbPedidoOrigem = nullptr;
    vcl::TLabel* lblEmpresa = nullptr;
    vcl::TLabel* lblPedido = nullptr;
    vcl::TLabel* lblAgente = nullptr;
    vcl::TLabel* lblCliente = nullptr;
    vcl::TLabel* lblCategoria = nullptr;
    vcl::TLabel* lblTotalPedido = nullptr;
    vcl::TGroupBox* gbEmpresaDestino = nullptr;
    vcl::TDBLookupComboBox* ComboEmpresa = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TSpeedButton* B_Confirmar = nullptr;

    void FormShow(vcl::TObject* Sender);
    void B_ConfirmarClick(vcl::TObject* Sender);
    void MostraPedidoOrigem();
};

extern TF_DigitacaoPedidoMover* F_DigitacaoPedidoMover;

} // namespace kaldo
