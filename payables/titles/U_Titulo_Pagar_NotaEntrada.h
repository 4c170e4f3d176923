// What the payable-title screens read of the incoming-invoice detail while
// that screen exists: its invoice row and the two fields of a title being
// added from it. The incoming detail registers itself here when it is
// created and withdraws when it goes, so payables never includes it.
#pragma once

#include <QString>
#include <functional>

namespace vcl {
class TDataSet;
}

namespace kaldo {

struct TNotaEntradaHospede {
    std::function<vcl::TDataSet*()> MainTable;
    std::function<QString()> flag;
    std::function<QString()> InsereDataVencimentoTitulo;
};

// Null when the screen goes.
void RegistraNotaEntradaHospede(const TNotaEntradaHospede* tela);
// The registered screen, or null.
const TNotaEntradaHospede* NotaEntradaHospede();

} // namespace kaldo
