// The host's stand-alone invoice screen as the layouts reach it. The host
// owns the screen (the component named "F_Nota_Avulsa" among the
// application's components); the library never creates it and its global
// F_Nota_Avulsa stays null. A layout asks two things of it:
//
// - the print gate: the screen's `PrintDialog1` answers whether to print;
//   without the screen the library's own print dialog asks, through the UI
//   seam. Only the answer counts: nothing chosen in the dialog (printer,
//   copies, pages) reaches the print component;
// - the rural property chosen on the screen (`ID_PROPRIEDADE_RURAL`), for the
//   screens that implement TTelaNotaAvulsa; none without the screen.
#pragma once

#include <optional>

namespace vcl {
class TComponent;
}

namespace kaldo::avulsa {

// What the host's screen offers beyond its components.
class TTelaNotaAvulsa {
public:
    virtual ~TTelaNotaAvulsa();
    // The chosen property's key, or none.
    virtual std::optional<double> ID_PROPRIEDADE_RURAL() const = 0;
};

// The host's screen, or null when the host has none open.
vcl::TComponent* TelaNotaAvulsaHospedeiro();

// The print gate: the answer of the host screen's PrintDialog1, or, without
// the host's screen, of the library's own dialog.
bool ConfirmaImpressao();

// The key chosen on the host's screen, as it stands; none without a screen.
std::optional<double> PropriedadeRuralHospedeiro();
// The same key when it names a rural property; a key that matches no
// property counts as none.
std::optional<double> PropriedadeRuralEscolhida();

} // namespace kaldo::avulsa
