// TF_DigitacaoPedido: the sales-order list. For now the part the load-list
// building screens need: the company, the period, the team or region search,
// the orders found, "&Gerar Romaneio" and the checks those screens call back.
#pragma once

#include "forms/base/C_Form5.h"
#include "invoicing/U_ValidacoesRomaneio.h"

namespace vcl {
class TComboBox;
class TDataSource;
class TDateEdit;
class TDBGrid;
class TDBLookupComboBox;
class TEdit;
class TQuery;
}

namespace kaldo {

class TF_DigitacaoPedido : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedido, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedido(vcl::TComponent* owner);
    ~TF_DigitacaoPedido() override;

    // Who opened the list ("CA" from the expedition tab).
    QString origem;

    vcl::TDBLookupComboBox* ComboEmpresa = nullptr;
    vcl::TDateEdit* Data = nullptr;
    vcl::TDateEdit* DataFinal = nullptr;
    vcl::TComboBox* ComboCampo = nullptr;
    vcl::TEdit* Texto = nullptr;
    vcl::TSpeedButton* B_Localiza = nullptr;
    vcl::TSpeedButton* B_Carregamento = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DS_Empresa = nullptr;
    vcl::TQuery* MainTable = nullptr;
    vcl::TDataSource* DS_MainTable = nullptr;
    vcl::TQuery* Q_VerificaPermissao = nullptr;
    vcl::TQuery* Q_Parametros = nullptr;

    // "R": orders by sales region; anything else by sales team.
    QString vFiltro_digitacao_pedido;
    // Left by validaClienteInadimplenteRomaneio for the order being added.
    QString usuarioInclusaoRomaneio;
    vcl::TDateTime dataInclusaoRomaneio = 0;

    QString EqpVenda();
    QString RegVenda();
    bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
    bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa);

    void FormShow(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
    void B_CarregamentoClick(vcl::TObject* Sender);
    void ComboEmpresaCloseUp(vcl::TObject* Sender);

    // The design text of MainTable; every search starts from it.
    QString MainTableOriginal;

private:
    void AbreParametros();
};

extern TF_DigitacaoPedido* F_DigitacaoPedido;

} // namespace kaldo
