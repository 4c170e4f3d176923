// The order and load-list queries of the order-adding screens. The order
// query has a sales-team and a region family, each with a delivery-date form;
// the screen with loading order lists every order not cancelled, always by
// the period, without the typist and hand-over conditions.
#pragma once

#include <QString>

namespace kaldo::adiciona_pedido_sql {

enum class Familia { Equipe, Regiao };

QString Pedidos(Familia familia, bool filtroData, bool carregamento);
QString PedidoRomaneio(bool carregamento);

} // namespace kaldo::adiciona_pedido_sql
