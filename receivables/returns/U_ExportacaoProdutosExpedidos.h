// TF_ExportacaoProdutosExpedidos: "Exportação de Produtos Expedidos". Moves
// shipped boxes (KALDO_VEN.ITEM_PEDIDO_LOTE rows) from the items of one order
// to the items of another, each order in the local database or only on the
// master (the master_* shadow schemas), and records each move in
// KALDO_VEN.CONTROLE_ETIQUETA. It implements the NF-e cancellation's
// transfer seam; RegistraExportacaoProdutosExpedidos plugs it in.
// TF_DevolucaoExportacaoProdutosManual: the shipped quantities and weights of
// the return's orders typed by hand.
#pragma once

#include "edoc/dialogs/U_ExportacaoProdutosExpedidos.h"
#include "forms/base/C_Form.h"

#include <QString>
#include <QStringList>

namespace vcl {
class TButton;
class TDataSet;
class TDataSource;
class TDBGrid;
class TEdit;
class TLabel;
class TPanel;
class TQuery;
class TUpdateSQL;
}

namespace kaldo {

// The name of a database object on the master (its shadow here), and a
// statement text with every replicated object of it so named.
QString NomeMaster(const QString& objeto);
QString TextoMaster(const QString& texto);

namespace devolucao {

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form, public kaldo::TF_ExportacaoProdutosExpedidos {
    VCL_CLASS(TF_ExportacaoProdutosExpedidos, TF_Single_Form)
public:
    explicit TF_ExportacaoProdutosExpedidos(vcl::TComponent* owner);
    ~TF_ExportacaoProdutosExpedidos() override;

    vcl::TPanel* pnlPedidos = nullptr;
    vcl::TPanel* pnlOrigem = nullptr;
    vcl::TPanel* pnlDestino = nullptr;
    vcl::TEdit* nedtPedOrigem = nullptr;
    vcl::TButton* btnPsqPedOrigem = nullptr;
    vcl::TLabel* lblClienteOrigem = nullptr;
    vcl::TEdit* Edt_ItemOrigem = nullptr;
    vcl::TButton* b_item_origem = nullptr;
    vcl::TLabel* lb_ItemOrigem = nullptr;
    vcl::TEdit* nedtPedDestino = nullptr;
    vcl::TButton* btnPsqPedDestino = nullptr;
    vcl::TLabel* lblClienteDestino = nullptr;
    vcl::TEdit* Edt_ItemDestino = nullptr;
    vcl::TButton* b_item_destino = nullptr;
    vcl::TLabel* Lb_ItemDestino = nullptr;
    vcl::TDBGrid* grdOrigem = nullptr;
    vcl::TDBGrid* grdDestino = nullptr;
    vcl::TButton* btnOrigemDestino = nullptr;
    vcl::TButton* btnOrigemDestinoTodos = nullptr;
    vcl::TButton* btnDestinoOrigem = nullptr;
    vcl::TButton* btnDestinoOrigemTodos = nullptr;

    vcl::TQuery* Q_Origem = nullptr;
    vcl::TDataSource* DS_Origem = nullptr;
    vcl::TQuery* Q_Destino = nullptr;
    vcl::TDataSource* DS_Destino = nullptr;
    vcl::TQuery* Q_Item_Pedido_Destino = nullptr;
    vcl::TQuery* Q_Controle = nullptr;

    double pedidoOrigemAntigo = -1, pedidoDestinoAntigo = -1;
    double nSeqItemPedidoOrigem = 0, nSeqItemPedidoDestino = 0;
    double nTodos = 0;
    QString link_PedidoOrigem, link_PedidoDestino;
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;

    void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override;
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void nedtPedOrigemExit(vcl::TObject* Sender);
    void nedtPedDestinoExit(vcl::TObject* Sender);
    void Edt_ItemOrigemExit(vcl::TObject* Sender);
    void Edt_ItemDestinoExit(vcl::TObject* Sender);
    void btnPsqPedOrigemClick(vcl::TObject* Sender);
    void btnPsqPedDestinoClick(vcl::TObject* Sender);
    void b_item_origemClick(vcl::TObject* Sender);
    void b_item_destinoClick(vcl::TObject* Sender);
    void btnOrigemDestinoClick(vcl::TObject* Sender);
    void btnOrigemDestinoTodosClick(vcl::TObject* Sender);
    void btnDestinoOrigemClick(vcl::TObject* Sender);
    void btnDestinoOrigemTodosClick(vcl::TObject* Sender);

    // The move of the source grid's boxes (all or the selected) to the
    // target order's items.
    void TransfereCaixas(vcl::TDBGrid* origem, vcl::TDBGrid* destino, bool todos, const QString& linkDestino,
                         const QString& linkOrigem, double itemDestino, double pedidoDestino, double pedidoOrigem);
    // Deletes the box's first record when it joins the two orders, else adds one.
    void RemoveControleEtiqueta(const QString& caixa, double pedidoOrigem, double pedidoDestino);
    // The statements moving one box from the source link to the target link.
    static QStringList TextoMovimento(const QString& linkOrigem, const QString& linkDestino);

private:
    void SaidaPedido(bool origem);
    void SaidaItem(bool origem);
    void AtualizaBotoes();
    void ReabreListas();
    bool Composto(const QString& link, double pedido);
    bool Similar(const QString& link, double pedido);
    void Recusa(const QString& texto, vcl::TEdit* campo, vcl::TLabel* rotulo);
};

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
    VCL_CLASS(TF_DevolucaoExportacaoProdutosManual, TF_Single_Form)
public:
    explicit TF_DevolucaoExportacaoProdutosManual(vcl::TComponent* owner);

    vcl::TEdit* EditPedido = nullptr;
    vcl::TButton* b_pedido = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TQuery* Q_Item_Pedido = nullptr;
    vcl::TDataSource* DS_Item_Pedido = nullptr;
    vcl::TUpdateSQL* Upd_Item = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void EditPedidoExit(vcl::TObject* Sender);
    void b_pedidoClick(vcl::TObject* Sender);

private:
    void PostaPendente();
};

} // namespace devolucao

// Registers the screen as the NF-e cancellation's transfer (at most once).
void RegistraExportacaoProdutosExpedidos();

} // namespace kaldo
