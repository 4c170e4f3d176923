// The order benchmarks' common opening: the order list on one company and
// order, as the host's menu leaves it, and the order detail over its row,
// shown for editing.
#pragma once

#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace bench {

// Plain pointers with no destructor behind them: dropping the struct neither closes nor frees the
// two forms.
struct PedidoAberto {
    kaldo::TF_DigitacaoPedido* lista = nullptr;
    kaldo::TF_DigitacaoPedidoDetalhe* detalhe = nullptr;
};

// The order must carry today's date by the server's clock, because the list is filtered on
// company, order number and issue date together.
inline PedidoAberto AbrePedido(int empresa, int pedido) {
    using namespace vcl;
    using namespace kaldo;
    auto* lista = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido = lista;
    lista->origem = QStringLiteral("CA");
    lista->validarGravacaoPedido = false;
    lista->Q_Parametros->Close();
    lista->Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    lista->Q_Parametros->Open();
    TQuery* m = lista->MainTable;
    m->Close();
    // This must come before the parameters are set, since the replaced text brings in placeholders
    // of its own. A marker left in place is only an SQL comment and would filter nothing.
    SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
    SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
    for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
        m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
    m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    m->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(pedido);
    // A TDateTime holds the time of day as its fraction, so 46000.75 (18:00) becomes 46000.0,
    // midnight, as the equality on DATA_EMISSAO needs.
    const TDateTime hoje = std::floor(DataHoraServidor());
    m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
    m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
    m->Open();
    auto* f = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
    F_DigitacaoPedidoDetalhe = f;
    // The detail works on the list's own query, so the Edit below opens the very row the list
    // stands on.
    f->MainTable = m;
    m->Edit();
    f->FEdicaoDoRomaneio = true;
    f->Show();
    return {lista, f};
}

} // namespace bench
