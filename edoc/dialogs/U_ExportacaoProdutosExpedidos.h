// TF_ExportacaoProdutosExpedidos: what the NF-e cancellation uses of the
// screen that moves shipped boxes from one order to another. The screen
// belongs to the receivables and returns side; that side registers a factory
// here. Without one a transfer raises "Transferência de produtos expedidos
// não disponível nesta versão". Tests register a scripted one.
#pragma once

#include <functional>
#include <memory>

namespace vcl {
class TComponent;
}

namespace kaldo {

class TF_ExportacaoProdutosExpedidos {
public:
    virtual ~TF_ExportacaoProdutosExpedidos() = default;
    // Shows the transfer screen for the two orders (nothing when either is 0);
    // vFinalizadaTransferencia then says whether every box was moved.
    virtual void SetarPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
    // Moves the destination's boxes back to the origin; false when it cannot.
    virtual bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
    bool vFinalizadaTransferencia = false;
};

using TFabricaExportacaoProdutosExpedidos =
    std::function<std::unique_ptr<TF_ExportacaoProdutosExpedidos>(vcl::TComponent* owner)>;
TFabricaExportacaoProdutosExpedidos& FabricaExportacaoProdutosExpedidos();

// The instance of the current call, null between calls.
extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;

// Creates the screen into F_ExportacaoProdutosExpedidos, runs `uso` on it and
// releases it, also when `uso` raises.
void UsarExportacaoProdutosExpedidos(vcl::TComponent* owner,
                                     const std::function<void(TF_ExportacaoProdutosExpedidos&)>& uso);

} // namespace kaldo
