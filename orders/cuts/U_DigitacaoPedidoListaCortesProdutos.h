// TF_DigitacaoPedidoListaCortesProdutos: the pending and discarded cuts of
// the order detail's client; pending ones are taken back into the current
// order as far as the production stock allows, or discarded.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TButton;
class TDataSet;
class TDataSource;
class TPageControl;
class TQuery;
class TRadioGroup;
class TTabSheet;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
    VCL_CLASS(TF_DigitacaoPedidoListaCortesProdutos, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoListaCortesProdutos(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoListaCortesProdutos() override;

    vcl::TSpeedButton* btnRecuperar = nullptr;
    vcl::TSpeedButton* btnDescartar = nullptr;
    vcl::TMenuItem* Recuperar1 = nullptr;
    vcl::TMenuItem* Descartar1 = nullptr;
    vcl::TRadioGroup* rdgTipoFiltro = nullptr;
    vcl::TPageControl* pgcCortes = nullptr;
    vcl::TTabSheet* tabPendentes = nullptr;
    vcl::TTabSheet* tabDescartados = nullptr;
    vcl::TcxGrid* cxGridPendentes = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridPendentesView = nullptr;
    vcl::TcxGrid* cxGridDescartados = nullptr;
    vcl::TcxGridDBTableView* cxGridDescartadosView = nullptr;
    vcl::TButton* btnSelecionarTodos = nullptr;
    vcl::TButton* btnDesmarcarTodos = nullptr;
    vcl::TButton* btnInverterSelecao = nullptr;

    vcl::TQuery* Q_Pendentes = nullptr;
    vcl::TUpdateSQL* UpdQ_Pendentes = nullptr;
    vcl::TDataSource* DS_Pendentes = nullptr;
    vcl::TQuery* Q_Descartados = nullptr;
    vcl::TDataSource* DS_Descartados = nullptr;

    void FormShow(vcl::TObject* Sender);
    void rdgTipoFiltroClick(vcl::TObject* Sender);
    void Q_PendentesAfterOpen(vcl::TDataSet* DataSet);
    void Q_DescartadosAfterOpen(vcl::TDataSet* DataSet);
    void btnSelecionarTodosClick(vcl::TObject* Sender);
    void btnDesmarcarTodosClick(vcl::TObject* Sender);
    void btnInverterSelecaoClick(vcl::TObject* Sender);
    void btnDescartarClick(vcl::TObject* Sender);
    void btnRecuperarClick(vcl::TObject* Sender);
    // Reopens both lists for the order screen's client and order and the filter.
    void AbreListas();

private:
    // -1: the opposite mark.
    void Marca(int valor);
};

extern TF_DigitacaoPedidoListaCortesProdutos* F_DigitacaoPedidoListaCortesProdutos;

} // namespace kaldo
