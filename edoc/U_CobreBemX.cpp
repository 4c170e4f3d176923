#include "edoc/U_CobreBemX.h"

#include "platform/sys/SysUtils.h"

namespace kaldo {

namespace {
TCobreBemXFabrica& Fabrica() {
    static TCobreBemXFabrica f;
    return f;
}
} // namespace

std::unique_ptr<ICobreBemXContaCorrente> CriarCobreBemX() {
    if (!Fabrica()) throw vcl::Exception(QStringLiteral("boleto kit not available in this build"));
    return Fabrica()();
}

bool FabricaCobreBemXInstalada() { return static_cast<bool>(Fabrica()); }

TCobreBemXFabrica DefinirFabricaCobreBemX(TCobreBemXFabrica fabrica) {
    TCobreBemXFabrica anterior = std::move(Fabrica());
    Fabrica() = std::move(fabrica);
    return anterior;
}

} // namespace kaldo
