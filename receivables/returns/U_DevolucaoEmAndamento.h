// The return in progress: what the screens that carry a merchandise return
// through (the return wizard, the return order, the instructions and the
// settlement screens in return mode) read of the return screen that holds
// it while it is open. The holder implements it and is reached through
// F_DevolucaoMercadoria; only the three outputs are written back.
#pragma once

#include <QString>

namespace vcl {
class TDataSet;
}

namespace kaldo {

class TDevolucaoEmAndamento {
public:
    virtual ~TDevolucaoEmAndamento() = default;

    // AdrockRadioGroup1: 0 "Devolução", 1 "Refaturamento", 2 "Instruções",
    // 3 "Bonificação", 4 "Retorno de Bonificação", 5 "Devolução Rejeitada",
    // 6 "Classificação", 7 "Devolução com Título a Pagar",
    // 8 "Devolução com Abatimento Outra Venda".
    virtual int TipoDevolucao() const = 0;
    // 0 "Parcial", 1 "Integral".
    virtual int Abrangencia() const = 0;
    virtual bool QuebraPeso() const = 0;
    virtual double Empresa() const = 0;
    virtual double PedidoDevolvido() const = 0;       // SEQUENCIAL_PEDIDO
    virtual double NotaDevolvida() const = 0;         // SEQUENCIAL_NOTA_SAIDA
    // 1 when the returned order was invoiced through a grouping order.
    virtual double PedidoAgrupado() const = 0;
    virtual double Cliente() const = 0;               // CODIGO_CLIENTE
    virtual double FornecedorCredito() const = 0;     // KALDO_MAT.FORNECEDOR under which the client is credited
    virtual double ValorCredito() const = 0;
    // The company's row of KALDO_FIN.PARAMETROS (codigo_instrucao_parcial,
    // codigo_instrucao_integral, CODIGO_BONIFICACAO, CLASSIFICACAO_SEM_ENVIO,
    // devolucao_outra_venda_s_envio).
    virtual vcl::TDataSet* ParametrosDevolucao() = 0;
    virtual double Composicao() const = 0;            // COMPOSICAO of the order's representative
    // The same composition as its code ("O" marks the overprice one).
    virtual QString ComposicaoRepresentante() const = 0;
    // ID_DEVOLUCAO_PEDIDO of the return (0 until it is recorded).
    virtual double IdDevolucao() const = 0;
    virtual double TOTAL_DESCONTO() const = 0;
    virtual double TOTAL_DESCONTO_2() const = 0;
    virtual double TOTAL_VALOR_ICMS_ST() const = 0;
    virtual double TOTAL_GERAL() const = 0;
    virtual double DESCONTO_SOBREPRECO() const = 0;
    // One row per returned product; its current row is the one the return
    // order entry's "&Composição" reads.
    virtual vcl::TDataSet* Q_WorkItemPedido() = 0;
    // Removes the current row of the returned items (nothing when empty).
    virtual void RemoveItemDevolucao() = 0;
    virtual double Transportadora() const = 0;        // sequencial_transportadora
    virtual QString PlacaVeiculo() const = 0;
    virtual QString NumeroLacre() const = 0;
    // The open receivable titles of an order (parameter SEQUENCIAL_PEDIDO).
    virtual QString SqlTitulosAbertosInstrucao() const = 0;
    // What the settlement screen lists in return mode: parameters EMPRESA,
    // LOCAL (0: any), DATA_BASE, and the client and month conditions the
    // screen appends (codigo, MES).
    virtual QString SqlTitulosAbertosLiquidacao() const = 0;

    // Outputs.
    virtual void SetConcluido(bool v) = 0;
    virtual void SetIdDevolucao(double v) = 0;
    virtual void SetAssistenteAtivo(bool v) = 0;
};

// Kinds 0 "Devolução" and 1 "Refaturamento" with extent 1 "Integral" put the
// settlement screen into whole-return mode.
inline bool DevolucaoIntegral(const TDevolucaoEmAndamento& d) {
    return (d.TipoDevolucao() == 0 || d.TipoDevolucao() == 1) && d.Abrangencia() == 1;
}

// The return screen while it is open; null otherwise.
extern TDevolucaoEmAndamento* F_DevolucaoMercadoria;

} // namespace kaldo
