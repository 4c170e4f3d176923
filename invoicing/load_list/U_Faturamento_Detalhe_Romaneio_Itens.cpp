// The load-list detail screen's order items: weights typed by the clerk,
// totals and the client's credit checks on each posted item.
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/shared/U_Faturamento_Detalhe_Romaneio_Ajudas.h"

#include "core/U_HistoricoCredito.h"
#include "core/U_KALDO_Consultas.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "platform/db/db.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
using detalhe_romaneio::F;
using detalhe_romaneio::Formata;
namespace sql = detalhe_romaneio_sql;

namespace {

// Title shared by the credit refusals raised through RecusaLimite.
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Shows the warning and then raises the silent abort exception, so control does not come back to
// the caller. Called from the before-post step, it stops the post and leaves the row in edit with
// what the clerk typed.
[[noreturn]] void RecusaLimite(const QString& texto) {
    MessageBox(texto, kAdvertencia, MB_ICONWARNING | MB_OK);
    Abort();
}

} // namespace

// Rounds to the given number of decimals with nearbyint, which follows the current floating-point
// rounding mode; the default mode gives the half-to-even rule. With 2 decimals, 1.015 scales to
// 101.5 and gives 1.02, while 1.005 scales to 100.5 and gives 1.00. Without the intermediate step
// at six extra decimals, a product such as 100.49999999999999 would not be seen as a half.
double TF_Faturamento_Detalhe_Romaneio::ArredondaValor(int decimais, double valor) {
    const double fator = std::pow(10.0, decimais);
    // Halves go to the even neighbour; the product is first brought back to
    // the decimals it can really carry.
    const double x = std::round(valor * fator * 1e6) / 1e6;
    return std::nearbyint(x) / fator;
}

// Closes and reopens the query so that the sums are read again from the database. Item changes
// show up here only once they have been applied, so the after-post step applies them first.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalItens() {
    Q_TotalItem->Close();
    Q_TotalItem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Campo("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_TotalItem->Open();
    Formata(Q_TotalItem, {"VALOR_TOTAL"}, "#,###,###,##0.00");
}

// Asks a database function for the gross weight of the current item and puts it in the row without
// posting. It runs both inside the before-post step, where the row is already in edit, and from
// the scale weighing, where it may have to start the edit itself.
void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem() {
    if (!Q_Item_Pedido->Active()) return;
    if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG# 4405*/ kaldo_ven.peso_bruto_produto(:sequencial_produto, :peso, "
                                   ":quantidade_peca, :quantidade_caixa) PESO_BRUTO"));
    q.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(F(Q_Item_Pedido, "SEQUENCIAL_PRODUTO")->AsFloat());
    q.ParamByName(QStringLiteral("peso")).SetAsFloat(F(Q_Item_Pedido, "QUANTIDADE_PESO")->AsFloat());
    // The piece count is passed as zero; the shipped quantity goes in as the number of boxes.
    q.ParamByName(QStringLiteral("quantidade_peca")).SetAsFloat(0);
    q.ParamByName(QStringLiteral("quantidade_caixa")).SetAsFloat(F(Q_Item_Pedido, "QUANTIDADE_EXPEDIDO")->AsFloat());
    q.Open();
    // Copied as a variant, so a null result stays null instead of turning into zero.
    F(Q_Item_Pedido, "QUANTIDADE_PESO_BRUTO")->SetValue(F(&q, "PESO_BRUTO")->Value());
}

// Reloads the credit figures for the client of the current item. The query is closed first and
// stays closed on the early returns; the limit checks read a closed or empty query as "no figures"
// and let the item through.
void TF_Faturamento_Detalhe_Romaneio::AtualizaCreditoCliente() {
    Q_Credito_Cliente->Close();
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    const Variant cliente = F(Q_Item_Pedido, "CODIGO_CLIENTE")->Value();
    // A client that does not exist leaves the figures closed.
    if (VarIsNull(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                                  QStringLiteral("CODIGO_CLIENTE"), cliente)))
        return;
    // The two statements are kept in template queries and copied into the one query that the
    // checks read, so callers need not know which variant is in use.
    if (vUtilizaLimiteCreditoRpl != 1) {
        Q_Credito_Cliente->SQL().Assign(Q_CreditoCliente->SQL());
    } else {
        Q_Credito_Cliente->SQL().Assign(Q_CreditoClienteRPL->SQL());
        const QString codigo = VarToStr(cliente).trimmed();
        // Refreshing the credit history is done once and then remembered, so moving between
        // reloads does not repeat it. The after-post step clears the flag, because a written item
        // makes the history due for refresh again.
        if (!vExecutouAtualizacaoLimiteCredCliente && !codigo.isEmpty()) {
            AtualizaHistoricoCreditoCliente(*prcAtualizaHistCreditoCliente, *F_Faturamento->Q_Romaneio->Database(), cliente,
                                            F(Q_Item_Pedido, "CODIGO_EMPRESA")->Value());
            vExecutouAtualizacaoLimiteCredCliente = true;
        }
    }
    Q_Credito_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    // The parameter is bound only if the chosen statement contains it. The test is case-sensitive,
    // so the name must be written in lower case in the SQL to be found.
    if (Q_Credito_Cliente->SQL().Text().contains(QLatin1String(":sequencial_pedido")))
        Q_Credito_Cliente->ParamByName(QStringLiteral("sequencial_pedido"))
            .SetAsFloat(F(Q_Item_Pedido, "SEQUENCIAL_PEDIDO")->AsFloat());
    Q_Credito_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(F(Q_Item_Pedido, "SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
    Q_Credito_Cliente->Open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Credito_ClienteAfterOpen(TDataSet*) {
    Formata(Q_Credito_Cliente,
            {"VALOR_LIMITE_PEDIDO", "VALOR_TOLERANCIA_CTG", "VALOR_LIMITE_PEDIDO_REDE", "VALOR_CREDITO_TOTAL",
             "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO",
             "VALOR_DEBITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO"},
            "#,###,###,##0.00");
}

// Tells whether the increase in the order's value is larger than the client's available credit.
// Both the order category and the client must have blocking switched on. With 500.00 available, an
// increase of 500.00 passes and 500.01 is refused.
bool TF_Faturamento_Detalhe_Romaneio::LimiteCreditoUltrapassado(double valorPendente) {
    // Figures already open are reused when vUtilizaLimiteCreditoRpl is not zero; with zero they
    // are read again on each check.
    if (!(Q_Credito_Cliente->Active() && vUtilizaLimiteCreditoRpl != 0)) AtualizaCreditoCliente();
    if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return false;
    const double disponivel = F(Q_Credito_Cliente, "VALOR_DISPONIVEL")->AsFloat();
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(F(Q_Item_Pedido, "SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
    Q_Categoria->Open();
    return F(Q_Categoria, "BLOQUEIO_POR_LIMITE")->AsInteger() == 1 &&
           F(Q_Credito_Cliente, "BLOQUEIO_LIMITE_CLIENTE")->AsInteger() == 1 && valorPendente > disponivel;
}

// The client's limit per order or per day. A client without figures counts
// as no limit; a database error goes up to the caller.
double TF_Faturamento_Detalhe_Romaneio::LimiteCliente() {
    // Loads the figures only if no earlier check has left them open.
    if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
    if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return 0;
    return F(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO")->AsFloat();
}

// The amount passed in is ignored on purpose of the call order: the before-post step has already
// put the new value into the order's total field. A total equal to the limit still passes.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double) {
    const double limite = LimiteCliente();
    if (limite <= 0) return false;
    return limite < F(Q_Item_Pedido, "VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat();
}

// Compares what the day's orders leave of the client's limit with this order's value plus the
// increase. With a limit of 1000 and a day total of 700, 300 is left; an order of 250 with an
// increase of 60 makes 310 and is over.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double valorPendente) {
    Q_Pedidos_Dia->Close();
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_CODIGO_CLIENTE")).SetValue(F(Q_Item_Pedido, "CODIGO_CLIENTE")->Value());
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO"))
        .SetAsFloat(F(Q_Item_Pedido, "SEQUENCIAL_PEDIDO")->AsFloat());
    Q_Pedidos_Dia->ParamByName(QStringLiteral("P_DATA_EMISSAO")).SetValue(F(Q_Item_Pedido, "DATA_EMISSAO")->Value());
    Q_Pedidos_Dia->Open();
    const double limite = LimiteCliente();
    // Zero or less means that no limit is set, as in the check per order.
    if (limite <= 0) return false;
    const double saldoDia = limite - F(Q_Pedidos_Dia, "VALOR_TOTAL")->AsFloat();
    // A day that alone reaches the limit leaves nothing for this order either.
    return saldoDia < F(Q_Item_Pedido, "VALOR_TOTAL")->AsFloat() + valorPendente;
}

// Overwrites the order's total in the row with the sum held in the database. The edit in progress
// is not in that sum yet, because items are applied after the post. The row must be in edit or
// insert, since a field is assigned.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedido() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql::TotalPedido));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(F(Q_Item_Pedido, "SEQUENCIAL_PEDIDO")->AsFloat());
    q.Open();
    F(Q_Item_Pedido, "VALOR_TOTAL_PEDIDO_FECHAMENTO")->SetAsFloat(F(&q, "VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat());
}

// Switches between two sets of labels so that just one is visible. The first set appears when the
// item has a CGC_MATRIZ and the flag to ignore that limit is not 1; otherwise the second set does.
void TF_Faturamento_Detalhe_Romaneio::ExibeLimitesCliente() {
    const bool rede = !F(Q_Item_Pedido, "CGC_MATRIZ")->IsNull() &&
                      F(Q_Item_Pedido, "IGNORAR_LIMITE_CREDITO_MATRIZ")->AsInteger() != 1;
    for (TDBText* t : {DBTextLimiteR, DBTextCreditoR, DBTextToleranciaR, DBTextDebitoR, DBTextSaldoR, DBTextPendentesR})
        t->SetVisible(rede);
    for (TDBText* t : {DBTextLimiteC, DBTextCreditoC, DBTextToleranciaC, DBTextDebitoC, DBTextSaldoC, DBTextPendentesC})
        t->SetVisible(!rede);
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterOpen(TDataSet*) {
    Formata(Q_Item_Pedido, {"QUANTIDADE_EXPEDIDO"}, ",0.00");
    Formata(Q_Item_Pedido, {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"},
            ",0.000");
    // Grouped by order, every order open.
    grdFamiliaGrupoDBTableView1->DataController()->Groups()->FullExpand();
    // Runs on every open, so the totals follow a reload of the items.
    AtualizaTotalItens();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterInsert(TDataSet*) {
    // Items are never added here.
    Q_Item_Pedido->Cancel();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(TDataSet*) {
    // 1
    if (!v_pedido_exportacao && F(Q_Item_Pedido, "INF_PESO_BRUTO_FECHA_ROMANEIO")->AsInteger() == 0)
        CalculaPesoBrutoItem();
    // 2: the order's total as stored
    AtualizaTotalPedido();
    // Must be taken before step 4 changes the same field; the difference between the two is the
    // increase that the limits are checked against.
    const double totalAntigo = F(Q_Item_Pedido, "VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat();
    // 3
    const double preco = F(Q_Item_Pedido, "VALOR_UNITARIO")->AsFloat();
    // Items of type U are priced by shipped quantity unless their unit code is KG; the rest are
    // priced by weight. At a price of 10, 12 pieces give 120, while a weighed item of 15.5 kg
    // gives 155.
    const bool unidade = F(Q_Item_Pedido, "TIPO_UNIDADE_MEDIDA")->AsString() == QLatin1String("U") &&
                         F(Q_Item_Pedido, "CODIGO_UNIDADE_MEDIDA")->AsString() != QLatin1String("KG");
    const double novoValor = preco * (unidade ? F(Q_Item_Pedido, "QUANTIDADE_EXPEDIDO")->AsFloat()
                                              : F(Q_Item_Pedido, "QUANTIDADE_PESO")->AsFloat());
    TField* valorItem = F(Q_Item_Pedido, "VALOR_ITEM_PEDIDO_FECHAMENTO");
    // The value before this edit, with null counted as zero. The edit does not alter it, so
    // posting again after a refusal computes the same difference.
    const double valorAntigo = VarIsNull(valorItem->OldValue()) ? 0 : valorItem->OldValue().toDouble();
    if (novoValor > 0) valorItem->SetAsFloat(ArredondaValor(2, novoValor));
    // 4
    TField* totalPedido = F(Q_Item_Pedido, "VALOR_TOTAL_PEDIDO_FECHAMENTO");
    // Replaces the item's old share of the order by the new one. With a stored total of 500, an
    // item going from 100 to 120 gives a total of 520 and an increase of 20.
    totalPedido->SetAsFloat(totalPedido->AsFloat() + (novoValor - valorAntigo));
    const double pendente = ArredondaValor(2, totalPedido->AsFloat() - totalAntigo);
    // 5
    if (!(Q_Item_Pedido->State() == dsInsert || (Q_Item_Pedido->State() == dsEdit && pendente > 0))) return;
    // Reached for an edit only when the order's value goes up; a lower or equal value is posted
    // without credit checks. Reopening gives the client's current limit type.
    Q_Cliente->Close();
    Q_Cliente->Open();
    const QString tipo = F(Q_Cliente, "TIPO_LIMITE_PEDIDO")->AsString();
    if (tipo == QLatin1String("P")) Label20->SetCaption(QStringLiteral("Limite p/ Pedido"));
    else if (tipo == QLatin1String("D")) Label20->SetCaption(QStringLiteral("Limite p/ Dia"));
    // 6
    if (LimiteCreditoUltrapassado(pendente))
        RecusaLimite(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    // 7, 8
    if (tipo != QLatin1String("D")) {
        // Any type other than D is checked per order, including a type that leaves the caption
        // unchanged.
        if (UltrapassouLimitePedido(pendente))
            RecusaLimite(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
    } else if (UltrapassouLimiteDia(pendente)) {
        RecusaLimite(QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
    }
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(TDataSet*) {
    // Each item is written as it is posted, outside the load list's save.
    detalhe_romaneio::AplicaAtualizacoes(Q_Item_Pedido);
    // The order matters here: totals are read after the item is written, and the flag is cleared
    // before the credit reload so that the history refresh runs again.
    AtualizaTotalItens();
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(TDataSet*) {
    if (!Q_Item_Pedido->IsEmpty()) ExibeLimitesCliente();
    // The button's caption serves as the state of the load list: while it offers to reopen, the
    // list is closed and the items are locked. A change to that caption must be repeated here.
    // Cancelled items are locked as well, and a missing button also locks the columns.
    const bool edita = F(Q_Item_Pedido, "CANCELADO")->AsInteger() != 1 &&
                       btnEncerrar && btnEncerrar->Caption() != QLatin1String("&Reabrir Romaneio");
    for (TcxGridColumn* c : {colQuantidade, colPeso, colEmFalta})
        if (c) c->Options()->SetEditing(edita);
}

// Carries the cancelled mark over to the item's other fields, leaving the row in edit; nothing is
// written until it is posted.
void TF_Faturamento_Detalhe_Romaneio::EmFaltaChanged() {
    if (Q_Item_Pedido->State() != dsEdit) Q_Item_Pedido->Edit();
    if (F(Q_Item_Pedido, "CANCELADO")->AsInteger() == 1) {
        for (const char* c : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
            F(Q_Item_Pedido, c)->SetAsFloat(0);
        // A cancelled item is marked as shipped so that counts of shipped items include it and it
        // does not hold its order open.
        F(Q_Item_Pedido, "EXPEDIDO")->SetAsInteger(1);
        F(Q_Item_Pedido, "ROTULO")->SetAsString(QStringLiteral("CANCELADO"));
    } else {
        F(Q_Item_Pedido, "ROTULO")->Clear();
        F(Q_Item_Pedido, "EXPEDIDO")->SetAsInteger(0);
        // Cancelling overwrote both quantities with zero, so they are taken back from the original
        // one.
        F(Q_Item_Pedido, "QUANTIDADE_FATURAR")->SetValue(F(Q_Item_Pedido, "QUANTIDADE_ORIGINAL")->Value());
        F(Q_Item_Pedido, "QUANTIDADE")->SetValue(F(Q_Item_Pedido, "QUANTIDADE_ORIGINAL")->Value());
    }
}

} // namespace kaldo
