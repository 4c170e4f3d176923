// The host kit's return in progress: what the host's return screen holds
// for the screens of a merchandise return, filled from one outgoing note
// and a kind, extent and weight break. kaldo-host's demo return and the
// tests open those screens on it.
#pragma once

#include "platform/sys/Classes.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"

namespace vcl {
class TQuery;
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
    double PedidoAgrupado() const override { return 0; }
    double Cliente() const override { return cliente_; }
    double FornecedorCredito() const override { return 0; }
    double ValorCredito() const override { return 0; }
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

    bool concluido = false;
    double idDevolucao = 0;
    bool assistenteAtivo = false;

private:
    int tipo_, abrangencia_;
    bool quebraPeso_;
    double nota_, empresa_ = 0, pedido_ = 0, cliente_ = 0, transportadora_ = 0, totalDesconto_ = 0, totalGeral_ = 0;
    QString placa_;
    vcl::TQuery* itens_ = nullptr;
    vcl::TQuery* parametros_ = nullptr;
};

} // namespace kaldo
