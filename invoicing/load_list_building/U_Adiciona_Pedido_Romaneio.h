// The order-adding screens of load-list building: closed orders of the order
// list's company, period and team or region on the left, the load list under
// construction on the right. TAdicionaPedidoRomaneio holds what both screens
// share (grids, filters, moving steps, the load list of a first step, sending);
// TF_AdicionaPedidoRomaneio is the screen without loading order and
// TF_AdicionaPedidoRomaneioCarregamento (own unit) the one with it.
#pragma once

#include "forms/base/C_Form5.h"

#include <vector>

namespace vcl {
class TCheckBox;
class TColumn;
class TDataSet;
class TDataSource;
class TDateEdit;
class TDBGrid;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
class TQuery;
class TRadioGroup;
}

namespace kaldo {

class TAdicionaPedidoRomaneio : public TF_Single_Form5 {
    VCL_CLASS(TAdicionaPedidoRomaneio, TF_Single_Form5)
public:
    ~TAdicionaPedidoRomaneio() override;

    vcl::TPanel* Panel_Pedidos = nullptr;
    vcl::TPanel* Panel_Botoes = nullptr;
    vcl::TPanel* Panel_Ordem = nullptr;
    vcl::TPanel* Panel_Rodape = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TDataSource* DS_Pedidos = nullptr;
    vcl::TDataSource* DS_Pedido_Romaneio = nullptr;
    vcl::TSpeedButton* b_Adiciona = nullptr;
    vcl::TSpeedButton* b_Adiciona_Todos = nullptr;
    vcl::TSpeedButton* b_Remove = nullptr;
    vcl::TSpeedButton* b_Remove_Todos = nullptr;
    vcl::TSpeedButton* b_Sobe = nullptr;
    vcl::TSpeedButton* b_Desce = nullptr;
    vcl::TSpeedButton* b_Romaneio = nullptr;
    vcl::TSpeedButton* b_enviar = nullptr;
    vcl::TCheckBox* CHK_FiltroData = nullptr;
    vcl::TDateEdit* EDT_DataInicial = nullptr;
    vcl::TDateEdit* EDT_DataFinal = nullptr;
    vcl::TSpeedButton* B_Filtrar = nullptr;
    vcl::TRadioGroup* rdgNomeSocialRazaoSocial = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label5 = nullptr;

    vcl::TQuery* Q_Pedidos = nullptr;
    vcl::TQuery* Q_PedidosEquipe = nullptr;
    vcl::TQuery* Q_PedidosRegiao = nullptr;
    vcl::TQuery* Q_PedidoEquipeFiltroData = nullptr;
    vcl::TQuery* Q_PedidoRegiaoFiltroData = nullptr;
    vcl::TQuery* Q_Pedido_Romaneio = nullptr;
    vcl::TQuery* Q_OrdemCarregamento = nullptr;
    vcl::TQuery* Q_VerificaRoteirizacao = nullptr;
    vcl::TQuery* Q_Marchant = nullptr;

    QString vFiltro_digitacao_pedido;
    QString sequencial_romaneio;
    bool existe_romaneio = false;
    QString clausula_in;
    int ordem = 0;
    int ordem_carregamento = 0;
    int count = 0;
    std::vector<double> sequencialPedidosIncluir;

    void b_AdicionaClick(vcl::TObject* Sender);
    void b_Adiciona_TodosClick(vcl::TObject* Sender);
    void b_RemoveClick(vcl::TObject* Sender);
    void b_Remove_TodosClick(vcl::TObject* Sender);
    void b_SobeClick(vcl::TObject* Sender);
    void b_DesceClick(vcl::TObject* Sender);
    void b_RomaneioClick(vcl::TObject* Sender);
    void b_EnviarClick(vcl::TObject* Sender);
    void CHK_FiltroDataClick(vcl::TObject* Sender);
    void B_FiltrarClick(vcl::TObject* Sender);
    void rdgNomeSocialRazaoSocialPropertiesChange(vcl::TObject* Sender);
    void CliqueTitulo(vcl::TColumn* Column);
    void FormCreate(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);

    void CriaOuEscolheRomaneio();
    QString ObjetoCustoPedido(int sequencialPedido);
    void ValidaRoteirizacao(double sequencialRomaneio);
    void HabilitaBotoesRoteirizacao(double sequencialRomaneio);
    void AtualizaBotaoRomaneio();
    void GravaOrdemCarregamento(double sequencialPedido, int ordemCarregamento);
    // Assigns the orders that pass the customer check and are still free,
    // each with its loading order when one is given (> 0); the number assigned.
    int IncluiPedidosRomaneio(const std::vector<double>& pedidos, const std::vector<int>& ordens,
                              double sequencialRomaneio);

protected:
    TAdicionaPedidoRomaneio(vcl::TComponent* owner, bool carregamento);
    bool carregamento_;
    QString prg_;
    QString FSQLRomaneio;
    bool FIsRegiao = false;
    bool FIsEquipe = false;
    // The load list of the running step was created by it.
    bool romaneioCriado_ = false;
    // Orders of the last assignment that another load list took first.
    int perdidos_ = 0;
    // Orders the last assignment put into the load list, in its order.
    std::vector<double> incluidos_;
    // FILTRAR_DATA of the order grid: 0 when the order list handed its orders over.
    int filtrarData_ = 1;

    // A check of the batch before anything of it is written.
    virtual void ValidaLote(const std::vector<double>& pedidos, double sequencialRomaneio);
    // Deletes the load list on screen when it is the user's own and holds nothing.
    void ExcluiRomaneioVazio();

    void MostraTela();
    void AtribuiParametrosPedidos();
    void ReabrePedidos();
    void AbreRomaneio();
    void ReposicionaRegistro();
    void AjustaLayout();
    void AtualizaQuantidade();
    void MostraPeso();
    void FechaRomaneio();
    void RenumeraPorPosicao();
    int MaiorOrdem();
    void Adiciona(bool todos);
    void Remove(bool todos);
    void Q_PedidosAfterOpen(vcl::TDataSet* DataSet);
    void Q_PedidosBeforeOpen(vcl::TDataSet* DataSet);
    void Q_Pedido_RomaneioAfterOpen(vcl::TDataSet* DataSet);
    void Q_Pedido_RomaneioAfterScroll(vcl::TDataSet* DataSet);
    void Ordena(vcl::TDBGrid* grid, vcl::TQuery* query, vcl::TColumn* column);
    void CliqueTituloRomaneio(vcl::TColumn* Column);
};

class TF_AdicionaPedidoRomaneio : public TAdicionaPedidoRomaneio {
    VCL_CLASS(TF_AdicionaPedidoRomaneio, TAdicionaPedidoRomaneio)
public:
    explicit TF_AdicionaPedidoRomaneio(vcl::TComponent* owner);
    ~TF_AdicionaPedidoRomaneio() override;

    vcl::TCheckBox* chkMeusPedidos = nullptr;
    vcl::TQuery* Q_Inverte_Ordem = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void chkMeusPedidosClick(vcl::TObject* Sender);
};

extern TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio;

} // namespace kaldo
