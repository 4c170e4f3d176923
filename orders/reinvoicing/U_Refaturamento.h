// The bookkeeping around an order that invoices a return bulletin's goods
// again: the load list the bulletin's re-invoiced orders share, the order's
// link to it and to the bulletin, undoing the order, and the bulletin's
// re-invoicing status.
#pragma once

#include "platform/sys/SysUtils.h"

namespace vcl {
class TComponent;
class TDataSet;
}

namespace kaldo {

// What the bulletin screen that starts a re-invoicing lends the routines.
class TContextoRefaturamento {
public:
    virtual ~TContextoRefaturamento() = default;
    // The bulletin being worked on (ID_BOLETIM_OCORRENCIA_DEV,
    // PENDENTE_REFATURAMENTO, DESC_RAFATURAMENTO); written only in edit or insert.
    virtual vcl::TDataSet* Boletim() const = 0;
    // The re-invoiced order (CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA).
    virtual vcl::TDataSet* PedidoRefaturado() const = 0;
    // The load list of the returned shipment (plates, vehicle, seal, carrier).
    virtual vcl::TDataSet* RomaneioDevolucao() const = 0;
    // True: undoing an order leaves the bulletin's pending flag as it is.
    virtual bool MantemPendente() const = 0;
};

// The bulletin context read from the database, for callers without a
// bulletin screen: the bulletin row (kept in edit, so the status refresh
// writes into it), the re-invoiced order and the returned shipment's load
// list (its order's load list when none is given).
class TBoletimRefaturamentoBanco : public TContextoRefaturamento {
public:
    TBoletimRefaturamentoBanco(double idBoletim, double sequencialPedido, double sequencialRomaneio = 0,
                               bool mantemPendente = false);
    ~TBoletimRefaturamentoBanco() override;
    TBoletimRefaturamentoBanco(const TBoletimRefaturamentoBanco&) = delete;
    TBoletimRefaturamentoBanco& operator=(const TBoletimRefaturamentoBanco&) = delete;
    vcl::TDataSet* Boletim() const override;
    vcl::TDataSet* PedidoRefaturado() const override;
    vcl::TDataSet* RomaneioDevolucao() const override;
    bool MantemPendente() const override { return mantem_; }

private:
    vcl::TDataSet* boletim_ = nullptr;
    vcl::TDataSet* pedido_ = nullptr;
    vcl::TDataSet* romaneio_ = nullptr;
    bool mantem_ = false;
};

// A plate as the load list stores it: seven characters (blanks around them
// aside) gain a blank after the third; anything else stays; null stays null.
vcl::Variant FormataPlacaRomaneio(const vcl::Variant& placa);

// The load list of the bulletin's lowest link whose order is neither
// invoiced nor has a cancelled outgoing note; 0 when there is none.
double buscaRomaneioRefaturamento(vcl::TComponent* owner, double idBoletim);
// Finds or creates the bulletin's load list, links the order to it and to
// the bulletin, closes the order and puts it first in the load list.
void geraRomaneioRefaturamento(const TContextoRefaturamento& contexto, double sequencialPedido, double idBoletim);
// The bulletin/load list/order link, once; commits.
void relacionaPedidoRefaturado(vcl::TComponent* owner, double sequencialRomaneio, double sequencialPedido,
                               double idBoletim);
// Removes the order, its items and links; commits; refreshes the bulletin.
void desfazPedidoRefaturamento(const TContextoRefaturamento& contexto, double sequencialPedido);
// Copies the bulletin's stored re-invoicing status into its row in edit.
void situacaoRefaturamentoBoletim(const TContextoRefaturamento& contexto);

} // namespace kaldo
