// An order opened as the order list and its detail open it, for the order
// suites and benchmarks.
#pragma once

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <QString>
#include <cmath>

namespace kaldo::test {

// The order list of a company, its rows filtered to one order of today's
// date and open; the frame's saves, not the header checks of the list's gate.
inline TF_DigitacaoPedido* AbreListaPedido(int empresa, int pedido, const QString& origem = QStringLiteral("CA")) {
    using namespace vcl;
    auto* lista = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido = lista;
    lista->origem = origem;
    lista->validarGravacaoPedido = false;
    lista->Q_Parametros->Close();
    lista->Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    lista->Q_Parametros->Open();
    TQuery* m = lista->MainTable;
    m->Close();
    SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
    SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
    for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
        m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
    m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    m->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(pedido);
    const TDateTime hoje = std::floor(DataHoraServidor());
    m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
    m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
    m->Open();
    return lista;
}

// The order detail in edit over the list's current row, shown.
inline TF_DigitacaoPedidoDetalhe* AbreDetalhePedido(TF_DigitacaoPedido* lista) {
    using namespace vcl;
    auto* f = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
    F_DigitacaoPedidoDetalhe = f;
    f->MainTable = lista->MainTable;
    lista->MainTable->Edit();
    f->FEdicaoDoRomaneio = true;
    f->Show();
    return f;
}

} // namespace kaldo::test
