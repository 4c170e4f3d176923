// The host kit's return in progress: what the host's return screen holds
// for the screens of a merchandise return, filled from one outgoing note
// and a kind, extent and weight break. kaldo-host's demo return and the
// tests open those screens on it.
#pragma once

#include "platform/sys/Classes.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"

#include "platform/ui/Forms.h"

namespace vcl {
class TButton;
class TCheckBox;
class TCurrencyEdit;
class TDataSource;
class TDBGrid;
class TLabel;
class TQuery;
class TRadioGroup;
}

namespace kaldo {

class TDevolucaoHospedeiro : public vcl::TComponent, public TDevolucaoEmAndamento {
public:
    // Reads the note (company, order, client, carrier, plate), its order's
    // items and the company's financial parameters; an unknown note raises.
    TDevolucaoHospedeiro(vcl::TComponent* owner, double sequencialNotaSaida, int tipo, int abrangencia, bool quebraPeso);

    int TipoDevolucao() const override { return tipo_; }
    int Abrangencia() const override { return abrangencia_; }
    bool QuebraPeso() const override { return quebraPeso_; }
    double Empresa() const override { return empresa_; }
    double PedidoDevolvido() const override { return pedido_; }
    double NotaDevolvida() const override { return nota_; }
    double PedidoAgrupado() const override { return agrupado_; }
    double Cliente() const override { return cliente_; }
    double FornecedorCredito() const override { return fornecedor; }
    double ValorCredito() const override { return valorCredito; }
    vcl::TDataSet* ParametrosDevolucao() override;
    double Composicao() const override { return 0; }
    QString ComposicaoRepresentante() const override { return QString(); }
    double IdDevolucao() const override { return idDevolucao; }
    double TOTAL_DESCONTO() const override { return totalDesconto_; }
    double TOTAL_DESCONTO_2() const override { return 0; }
    double TOTAL_VALOR_ICMS_ST() const override { return 0; }
    double TOTAL_GERAL() const override { return totalGeral_; }
    double DESCONTO_SOBREPRECO() const override { return 0; }
    vcl::TDataSet* Q_WorkItemPedido() override;
    void RemoveItemDevolucao() override;
    double Transportadora() const override { return transportadora_; }
    QString PlacaVeiculo() const override { return placa_; }
    QString NumeroLacre() const override { return QString(); }
    QString SqlTitulosAbertosInstrucao() const override;
    QString SqlTitulosAbertosLiquidacao() const override;
    void SetConcluido(bool v) override { concluido = v; }
    void SetIdDevolucao(double v) override { idDevolucao = v; }
    void SetAssistenteAtivo(bool v) override { assistenteAtivo = v; }

    QString numeroNota;    // the note's number and its client's name, for the screen's head
    QString nomeCliente;

    // What the return screen lets the user choose.
    void SetTipo(int tipo) { tipo_ = tipo; }
    void SetAbrangencia(int abrangencia) { abrangencia_ = abrangencia; }
    void SetQuebraPeso(bool quebra) { quebraPeso_ = quebra; }
    // The supplier of the client's CNPJ and the returned items' value, until changed.
    double fornecedor = 0;
    double valorCredito = 0;

    bool concluido = false;
    double idDevolucao = 0;
    bool assistenteAtivo = false;

private:
    int tipo_, abrangencia_;
    bool quebraPeso_;
    double nota_, agrupado_ = 0, empresa_ = 0, pedido_ = 0, cliente_ = 0, transportadora_ = 0, totalDesconto_ = 0, totalGeral_ = 0;
    QString placa_;
    vcl::TQuery* itens_ = nullptr;
    vcl::TQuery* parametros_ = nullptr;
};

// "Devolução de Produtos": the return screen of the host's demo, holding the
// return of one note: kind, extent, weight break, the items with the
// quantities to return, the party and value to credit, and the wizard.
class TF_DevolucaoMercadoria : public vcl::TForm {
    VCL_CLASS(TF_DevolucaoMercadoria, vcl::TForm)
public:
    TF_DevolucaoMercadoria(vcl::TComponent* owner, double sequencialNotaSaida);
    ~TF_DevolucaoMercadoria() override;

    TDevolucaoHospedeiro* Devolucao = nullptr;
    vcl::TRadioGroup* AdrockRadioGroup1 = nullptr;
    vcl::TRadioGroup* RG_Abrangencia = nullptr;
    vcl::TCheckBox* CB_QuebraPeso = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TDataSource* DS_WorkItemPedido = nullptr;
    vcl::TCurrencyEdit* Edit_Fornecedor = nullptr;
    vcl::TCurrencyEdit* Edit_Valor = nullptr;
    vcl::TButton* B_Assistente = nullptr;
    vcl::TLabel* Lb_Resultado = nullptr;
    vcl::TLabel* Lb_Nota = nullptr;

    // Hands the choices to the return, shows the wizard and reads its outputs.
    void B_AssistenteClick(vcl::TObject* Sender);
};

} // namespace kaldo
