// TF_DevolucaoMercadoriaAssistente: "Assistente - Devolução Mercadoria", the
// steps a merchandise return takes once its goods are chosen on the return
// screen: the reason, the update of the returned order, a collection
// instruction, a settlement, a re-invoicing order with its shipped boxes, a
// payable title crediting the client or a new receivable title. It reads the
// return in progress (F_DevolucaoMercadoria) and writes back its three outputs.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TCurrencyEdit;
class TDataSet;
class TDataSource;
class TUpdateSQL;
class TLabel;
class TPageControl;
class TQuery;
class TRadioGroup;
class TSpeedButton;
class TStoredProc;
class TTabSheet;
}

namespace kaldo {

class TDevolucaoEmAndamento;

// What the order rules read of the return order entry while it edits the
// order: its filter mode ("E" sales teams, "R" regions), whether its price
// table button is enabled, whether the client has species of its own, the
// user's VISUALIZAR_PEDIDOS, and the sales-team field to focus.
class TEntradaPedidoDevolucao {
public:
    virtual ~TEntradaPedidoDevolucao() = default;
    virtual QString FiltroDigitacaoPedido() const = 0;
    virtual bool TabelaPrecoHabilitada() const = 0;
    virtual bool EspeciePagamentoCliente() const = 0;
    virtual int VisualizarPedidos() const = 0;
    virtual void FocaEquipeVenda() = 0;
};

class TF_DevolucaoMercadoriaAssistente : public vcl::TForm {
    VCL_CLASS(TF_DevolucaoMercadoriaAssistente, vcl::TForm)
public:
    explicit TF_DevolucaoMercadoriaAssistente(vcl::TComponent* owner);
    ~TF_DevolucaoMercadoriaAssistente() override;

    // The return served (F_DevolucaoMercadoria when the wizard is created).
    TDevolucaoEmAndamento* Devolucao = nullptr;

    // Private state the other return screens read.
    QString tipo_devolucao;
    double pedido = 0;
    double sequencial_pedido_abatimento = 0;
    bool atualiza_item = false;
    bool titulo_devolucao = false;
    double gerou_titulo = 0;
    int v_controla_numeracao_pedido = 0;

    vcl::TStoredProc* StoredProc1 = nullptr;
    vcl::TQuery* Q_ValidaPedido = nullptr;
    vcl::TQuery* Q_PedidoAgrupado = nullptr;
    vcl::TQuery* Q_Verifica_Categoria = nullptr;

    // The order a return re-invoices (or the approval shows): parameter
    // SEQUENCIAL_PEDIDO, cached, written by UPD_Pedido.
    vcl::TQuery* Q_Pedido = nullptr;
    vcl::TDataSource* DS_Pedido = nullptr;
    vcl::TUpdateSQL* UPD_Pedido = nullptr;
    vcl::TQuery* I_OcorrenciaPedido = nullptr;
    // The entry editing Q_Pedido; none: every entry-dependent rule takes its
    // plain form (region mode, no table check, representative's species).
    TEntradaPedidoDevolucao* Entrada = nullptr;

    vcl::TPageControl* Notebook1 = nullptr;
    vcl::TTabSheet* Paginas[12] = {};
    // Page 0.
    vcl::TSpeedButton *B_GerarPedido = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton25 = nullptr;
    // Page 1.
    vcl::TSpeedButton *B_Instrucao = nullptr, *SpeedButton5 = nullptr, *SpeedButton3 = nullptr, *B_Cancelar1 = nullptr;
    // Page 2.
    vcl::TSpeedButton *SpeedButton6 = nullptr, *SpeedButton9 = nullptr, *SpeedButton7 = nullptr, *B_Cancelar2 = nullptr;
    // Page 3.
    vcl::TSpeedButton *B_BaixaTitulo = nullptr, *SpeedButton12 = nullptr, *SpeedButton10 = nullptr, *B_Cancelar3 = nullptr;
    // Page 4.
    vcl::TSpeedButton *b_Pedido = nullptr, *SpeedButton16 = nullptr, *SpeedButton15 = nullptr, *B_Cancelar4 = nullptr;
    // Page 5.
    vcl::TSpeedButton *SpeedButton4 = nullptr, *SpeedButton11 = nullptr, *SpeedButton8 = nullptr, *B_Cancelar5 = nullptr;
    // Page 6: the reason.
    vcl::TCurrencyEdit* CurrencyEdit1 = nullptr;
    vcl::TSpeedButton *SpeedButton17 = nullptr, *SpeedButton21 = nullptr, *SpeedButton14 = nullptr, *SpeedButton13 = nullptr;
    vcl::TLabel* Label16 = nullptr;
    // Page 7.
    vcl::TSpeedButton *SpeedButton20 = nullptr, *SpeedButton19 = nullptr, *SpeedButton18 = nullptr, *B_Cancelar7 = nullptr;
    // Page 8.
    vcl::TSpeedButton *SpeedButton22 = nullptr, *b_ExpManual = nullptr, *SpeedButton24 = nullptr, *SpeedButton23 = nullptr,
                      *B_Cancelar8 = nullptr;
    // Page 9.
    vcl::TSpeedButton *SpeedButton33 = nullptr, *SpeedButton37 = nullptr, *SpeedButton35 = nullptr, *SpeedButton34 = nullptr,
                      *B_Cancelar9 = nullptr;
    // Page 10: the deduction order.
    vcl::TCurrencyEdit* CurrencyEdit2 = nullptr;
    vcl::TSpeedButton *SpeedButton38 = nullptr, *SpeedButton40 = nullptr, *SpeedButton39 = nullptr, *SpeedButton41 = nullptr;
    // Page 11.
    vcl::TRadioGroup* cxRadioGroup1 = nullptr;
    vcl::TSpeedButton *SpeedButton43 = nullptr, *SpeedButton42 = nullptr, *SpeedButton44 = nullptr;

    // The page shown (Notebook1's page index).
    int Pagina() const;
    void MostraPagina(int pagina);

    void FormShow(vcl::TObject* Sender);
    void CurrencyEdit1Exit(vcl::TObject* Sender);
    void CurrencyEdit2Exit(vcl::TObject* Sender);
    void SpeedButton17Click(vcl::TObject* Sender);
    void SpeedButton38Click(vcl::TObject* Sender);
    // Steps.
    void B_GerarPedidoClick(vcl::TObject* Sender);                 // A
    void Instrucao(vcl::TSpeedButton* botao);                       // B
    void SpeedButton6Click(vcl::TObject* Sender);                   // C
    void B_BaixaTituloClick(vcl::TObject* Sender);                  // D
    void b_PedidoClick(vcl::TObject* Sender);                       // E
    void SpeedButton22Click(vcl::TObject* Sender);                  // G
    void b_ExpManualClick(vcl::TObject* Sender);
    // F: the payable title; true when one was stored and linked.
    bool TituloPagar();
    void SpeedButton20Click(vcl::TObject* Sender);                  // H
    void Cancela(bool confirma);                                    // J

    void Q_PedidoAfterOpen(vcl::TDataSet* DataSet);
    void Q_PedidoNewRecord(vcl::TDataSet* DataSet);
    void Q_PedidoBeforePost(vcl::TDataSet* DataSet);

private:
    void CriaPedido();
    void Navega(vcl::TSpeedButton* botao);
    void Conclui();
    // The distribution order's note when the returned order was grouped and
    // that order has titles (its first row), else 0.
    double NotaAgrupada();
    double PedidoAgrupadoOuDevolvido();
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

} // namespace kaldo
