// TF_AdicionaPedidoRomaneioCarregamento: the order-adding screen of companies
// that work with a loading order (see U_Adiciona_Pedido_Romaneio.h).
#pragma once

#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio.h"

namespace kaldo {

// Adds the cost object check to the base's batch step; the rest of the moving logic is inherited.
class TF_AdicionaPedidoRomaneioCarregamento : public TAdicionaPedidoRomaneio {
    VCL_CLASS(TF_AdicionaPedidoRomaneioCarregamento, TAdicionaPedidoRomaneio)
public:
    explicit TF_AdicionaPedidoRomaneioCarregamento(vcl::TComponent* owner);
    ~TF_AdicionaPedidoRomaneioCarregamento() override;

    // Second pointer to the base's b_enviar, set in the constructor; it is no button of its own.
    vcl::TSpeedButton* b_Enviar = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    // Returns normally when the batch fits or is empty; otherwise shows a message and leaves by
    // Abort's exception.
    void ValidaObjetoCusto(const std::vector<double>& pedidos, double sequencialRomaneio);

protected:
    void ValidaLote(const std::vector<double>& pedidos, double sequencialRomaneio) override;
};

extern TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento;

} // namespace kaldo
