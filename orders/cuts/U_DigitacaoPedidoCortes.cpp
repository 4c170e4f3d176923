/*
 * Gives the cut dialogs the open order detail, or an exception when there is none, and switches
 * the database's replication mode on and off.
 */
#include "orders/cuts/U_DigitacaoPedidoCortes.h"

#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"

namespace kaldo::cortes {

using namespace vcl;

TF_DigitacaoPedidoDetalhe& Detalhe() {
    if (!F_DigitacaoPedidoDetalhe) throw Exception(QStringLiteral("A tela do pedido não está aberta."));
    return *F_DigitacaoPedidoDetalhe;
}

namespace {
// The name is pasted into the SQL text, so pass fixed function names only.
void Chama(const char* funcao) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("data_base"));
    q.SQL().SetText(QStringLiteral("SELECT kaldo_pkg_rpl.%1()").arg(QString::fromLatin1(funcao)));
    q.Open();
}
} // namespace

void AtivaReplicacao() { Chama("enable_replication_mode"); }
void DesativaReplicacao() { Chama("disable_replication_mode"); }

} // namespace kaldo::cortes
