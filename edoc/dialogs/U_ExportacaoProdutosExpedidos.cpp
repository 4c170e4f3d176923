/*
 * Keeps one process-wide factory slot and lends the screen it builds to a callback, publishing the
 * global pointer only while that callback runs.
 */
#include "edoc/dialogs/U_ExportacaoProdutosExpedidos.h"

#include "platform/sys/SysUtils.h"

namespace kaldo {

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

TFabricaExportacaoProdutosExpedidos& FabricaExportacaoProdutosExpedidos() {
    static TFabricaExportacaoProdutosExpedidos fabrica;
    return fabrica;
}

void UsarExportacaoProdutosExpedidos(vcl::TComponent* owner,
                                     const std::function<void(TF_ExportacaoProdutosExpedidos&)>& uso) {
    const TFabricaExportacaoProdutosExpedidos& fabrica = FabricaExportacaoProdutosExpedidos();
    if (!fabrica) throw vcl::Exception(QStringLiteral("Transferência de produtos expedidos não disponível nesta versão"));
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> tela = fabrica(owner);
    // Declared after `tela`, so it is destroyed first: the global becomes null before the screen
    // dies, whether `uso` returns or raises.
    struct Libera {
        ~Libera() { F_ExportacaoProdutosExpedidos = nullptr; }
    } libera;
    F_ExportacaoProdutosExpedidos = tela.get();
    uso(*tela);
}

} // namespace kaldo
