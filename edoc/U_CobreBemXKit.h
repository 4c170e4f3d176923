// The production boleto kit: the account object of U_CobreBemX on the boleto
// engine. Each charge document becomes a title of the engine for the
// account's bank (CodigoBanco) and prints, without preview, with the engine's
// slip of that bank. Both slip layouts print that slip; the bank's HTML
// receipt is kept but not rendered. The range fields are not read: every
// document brings its own our number.
#pragma once

#include "edoc/U_CobreBemX.h"

#include <memory>

namespace kaldo {

class TgbTitulo;

class TCobreBemXKit : public ICobreBemXContaCorrente {
public:
    // The length of the our number without its check digit, by bank.
    int MascaraNossoNumero() const override;
    void ImprimeBoletosSemPreview() override;
    // The engine's title of one document, as ImprimeBoletosSemPreview prints it.
    std::unique_ptr<TgbTitulo> Titulo(const TCobreBemXDocumento& documento) const;
};

} // namespace kaldo
