// The private output steps of a title, for the boleto suites and the
// kaldo-boleto command: the filled layout its bank gets, the PDF name and
// the PDF printer choice.
#pragma once

#include "boleto/TBoleto.h"
#include "boleto/TgbTitulo.h"

#include <memory>

namespace kaldo {

struct TgbTituloSaida {
    static std::unique_ptr<TBoleto> Layout(TgbTitulo& t) { return t.CriarLayout(); }
    static std::unique_ptr<TBoleto> LayoutPadrao(TgbTitulo& t) {
        auto l = std::make_unique<TBoleto>();
        t.PreencherLayoutPadrao(l.get());
        return l;
    }
    static QString NomeArquivoPDF(const TgbTitulo& t) { return t.MontarNomeArquivoPDF(); }
    static void SelecionarImpressoraPDF(TgbTitulo& t, TBoleto* b) { t.SelecionarImpressoraPDF(b); }
};

} // namespace kaldo
