// What the cut dialogs share: the item detail's current row and the
// replication setting around the cut columns' writes.
#pragma once

#include <QString>

namespace vcl {
class TDatabase;
}

namespace kaldo {

class TF_DigitacaoPedidoDetalhe;

namespace cortes {

// The order detail the dialogs work for; raises when it is not open.
TF_DigitacaoPedidoDetalhe& Detalhe();

// Runs `corpo` in replication mode, switched off again on every path.
template <class F>
void EmModoReplicacao(F&& corpo);

void AtivaReplicacao();
void DesativaReplicacao();

template <class F>
void EmModoReplicacao(F&& corpo) {
    AtivaReplicacao();
    try {
        corpo();
    } catch (...) {
        DesativaReplicacao();
        throw;
    }
    DesativaReplicacao();
}

} // namespace cortes
} // namespace kaldo
