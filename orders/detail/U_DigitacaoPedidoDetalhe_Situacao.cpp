// The order detail screen: how the order's state enables the screen, the
// displayed status and its colour, and the checks on the order's origin.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
namespace sq = sql_digitacao_pedido_detalhe;

namespace {

// The SQL passed in must take this single parameter and return a column named QUANTIDADE. Callers
// compare the count with zero, so each one states a yes or no rule about the order.
int Conta(const char* sql, const QString& parametro, double valor) {
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    q.ParamByName(parametro).SetAsFloat(valor);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger();
}

// A missing dataset or column gives empty text, which matches none of the situation names compared
// below.
QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

double Numero(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// A column that doesn't exist counts as null. An order whose row lacks SEQUENCIAL_PEDIDO_ORIGEM is
// therefore treated as one without an origin order.
bool Nulo(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return !f || f->IsNull();
}

// Enabling and colour are set together so that a locked field also looks locked.
void Pinta(TWinControl* c, bool habilita) {
    c->SetEnabled(habilita);
    c->SetColor(habilita ? clWindow : clMenu);
}

} // namespace

// The match is exact, including capitals and accents, so the names must agree with the text held
// in SITUACAO_PED. clNone stands for an unknown situation, and atualizaCorSituacaoPedido then
// leaves the colour as it was.
TColor TF_DigitacaoPedidoDetalhe::CorSituacao(const QString& s) {
    if (s == QStringLiteral("Pendente")) return RGBColor(30, 144, 255);
    if (s == QStringLiteral("Incompleto")) return clRed;
    if (s == QString::fromUtf8("Em Expedição")) return RGBColor(60, 179, 113);
    if (s == QStringLiteral("Expedido")) return RGBColor(0, 128, 0);
    if (s == QStringLiteral("Aprovado")) return clBlue;
    if (s == QStringLiteral("Cancelado")) return RGBColor(140, 0, 140);
    if (s == QStringLiteral("Faturado")) return RGBColor(128, 128, 128);
    if (s == QStringLiteral("Reprovado")) return RGBColor(255, 111, 40);
    return clNone;
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
    const TColor cor = CorSituacao(Texto(MainTable, "SITUACAO_PED"));
    if (cor != clNone) txtSituacaoPedido->SetColor(cor);
}

// The situation is read again from the database and copied into the order before the colour and
// the enabling are worked out, because both take it from MainTable.
void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
    Q_BuscaSituacao->Close();
    Q_BuscaSituacao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    Q_BuscaSituacao->Open();
    // Field values can be set only while the table is in an edit state. While browsing, the steps
    // below work with the values MainTable already holds.
    if (PedidoEditando() && !Q_BuscaSituacao->IsEmpty()) {
        for (const char* c : {"SITUACAO_PED", "CONDICAO_PEDIDO"})
            if (TField* f = MainTable->FindField(QString::fromLatin1(c)))
                f->SetValue(Q_BuscaSituacao->FieldByName(QString::fromLatin1(c))->Value());
    }
    atualizaCorSituacaoPedido();
    HabilitaTelaPorSituacao();
}

bool TF_DigitacaoPedidoDetalhe::PossuiDistribuicaoGerada() {
    // Only an order without an origin of its own and with DISTRIBUICAO_REDE 1 can have generated a
    // distribution; other orders answer false without a query.
    if (!Nulo(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM") || Numero(MainTable, "DISTRIBUICAO_REDE") != 1) return false;
    return Conta(sq::kDistribuicaoGerada, QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(MainTable, "SEQUENCIAL_PEDIDO")) > 0;
}

// Each line is a separate reason to refuse, and the order may be changed only if none applies and
// NUMERO_LACRE is empty. Origins other than "CA" and "BO" are refused too.
bool TF_DigitacaoPedidoDetalhe::alterarPedido() {
    const QString origem = Origem();
    if (!Nulo(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM")) return false;
    if (Numero(MainTable, "FECHADO") == 1) return false;
    // The invoiced state is tested in two columns with different spelling: "Faturado" in
    // SITUACAO_PED and "FATURADO" in CONDICAO_PEDIDO. Either one is enough to refuse.
    if (Texto(MainTable, "SITUACAO_PED") == QStringLiteral("Faturado")) return false;
    if (Numero(MainTable, "PEDIDO_REFATURADO") == 1 && origem != QStringLiteral("BO")) return false;
    if (Texto(MainTable, "CONDICAO_PEDIDO") == QStringLiteral("FATURADO")) return false;
    // A cancelled order still passes this line if it has generated a distribution.
    if (Texto(MainTable, "CONDICAO_PEDIDO") == QStringLiteral("CANCELADO") && !PossuiDistribuicaoGerada()) return false;
    if (origem != QStringLiteral("CA") && origem != QStringLiteral("BO")) return false;
    return Nulo(MainTable, "NUMERO_LACRE");
}

// Works from the general to the particular: HabilitaControles sets the whole screen, then later
// lines correct single controls. Moving a blanket call below them would undo those corrections.
void TF_DigitacaoPedidoDetalhe::HabilitaTelaPorSituacao() {
    // Errors here leave the screen with the enabling it had reached.
    try {
        const QString origem = Origem();
        // For any other origin the screen is view-only, apart from leaving it and looking at the
        // payment status.
        if (origem != QStringLiteral("CA") && origem != QStringLiteral("BO")) {
            HabilitaControles(this, false);
            B_Sair->SetEnabled(true);
            btnSituacaoPagamento->SetEnabled(true);
            return;
        }
        const bool fechado = Numero(MainTable, "FECHADO") == 1;
        const QString condicao = Texto(MainTable, "CONDICAO_PEDIDO");
        const bool faturado = condicao == QStringLiteral("FATURADO");
        const bool cancelado = condicao == QStringLiteral("CANCELADO");
        const bool derivado = !Nulo(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM");
        const bool distribuicao = Numero(MainTable, "DISTRIBUICAO_REDE") == 1;
        // Open means not closed, not invoiced and not cancelled. PEDIDO_REFATURADO 1 also shuts
        // the order unless it came from "BO": with FECHADO 0 and no final condition, it is open
        // for "BO" but not for "CA".
        const bool aberto = !fechado && !faturado && !cancelado &&
                            (Numero(MainTable, "PEDIDO_REFATURADO") != 1 || origem == QStringLiteral("BO"));
        if (aberto) {
            B_FecharPedido->SetCaption(QStringLiteral("&Fechar"));
            // A transfer order stays as its block left it.
            if (!derivado && !v_gerado_automatico_ordem_transferencia) HabilitaControles(this, true);
            // An order with an origin can't change its network distribution. Otherwise an open
            // client query must hold a row with CGC_MATRIZ filled; while that query is closed the
            // box stays available.
            if (derivado) ckbDistribuicaoRede->SetEnabled(false);
            else if (Q_Cliente->Active())
                ckbDistribuicaoRede->SetEnabled(!Q_Cliente->IsEmpty() && !Q_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ"))->IsNull());
            else ckbDistribuicaoRede->SetEnabled(true);
            // These two controls can be used only while the order is being inserted; once it is
            // saved they are locked.
            Pinta(DBEdit9, MainTable->State() == dsInsert);
            b_secao->SetEnabled(MainTable->State() == dsInsert);
            // The price table may change only while there are no items, since an item without its
            // own table is priced by the order's. An item query that isn't open counts as having
            // no items.
            const bool semItens = !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty();
            Pinta(DBEdit5, semItens);
            B_TabelaPreco->SetEnabled(semItens);
            HabilitaCondicaoPagamento();
            if (distribuicao) HabilitaColunasDistribuicao(true);
        } else {
            // Only a closed order has the whole screen disabled here. One that is invoiced or
            // cancelled without being closed keeps its other controls as they were.
            if (fechado) {
                B_FecharPedido->SetCaption(QStringLiteral("&Reabrir"));
                HabilitaControles(this, false);
                cxGridItens->SetEnabled(true);
                btnSituacaoPagamento->SetEnabled(true);
            }
            B_Sair->SetEnabled(true);
            // Invoiced orders can be neither closed nor reopened. A cancelled order keeps the
            // button only if it has network distribution: cancelled with DISTRIBUICAO_REDE 1 gives
            // enabled, with 0 disabled.
            B_FecharPedido->SetEnabled(!((cancelado && !distribuicao) || faturado));
            // The flag is cleared first so that it answers for the current order. A denied note
            // sets it again and opens just the remarks and the save button.
            exibeMensagem = false;
            if (Conta(sq::kNotaDenegada, QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(MainTable, "SEQUENCIAL_PEDIDO")) > 0) {
                DBMemoObservacaoPedido->SetEnabled(true);
                B_Grava->SetEnabled(true);
                exibeMensagem = true;
            }
            if (distribuicao) HabilitaColunasDistribuicao(false);
            // The scroll handler is called by hand because the row hasn't moved, yet what depends
            // on the current item must follow the new state.
            Q_Item_PedidoAfterScroll(Q_Item_Pedido);
        }
        if (!Nulo(MainTable, "ID_ESPECIE_COBRANCA") && Numero(MainTable, "FECHADO") == 0) {
            TQuery q(nullptr);
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QString::fromUtf8(sq::kEspeciesPermitidas));
            q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(MainTable, "CODIGO_CLIENTE"));
            q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
            q.Open();
            especie_pagamento_cliente = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger();
            // With exactly one permitted kind there is nothing to choose, so the field is locked.
            // A count of 0 or 3 leaves it open, unless BUSCA_ESPECIE_COBRANCA_VENDA is on or the
            // order has an origin. If the list form or its parameters aren't available, the
            // setting counts as off.
            if (especie_pagamento_cliente != 1 && !derivado) {
                TDataSet* par = F_DigitacaoPedido ? F_DigitacaoPedido->Q_Parametros : nullptr;
                const bool busca = par && par->Active() && Numero(par, "BUSCA_ESPECIE_COBRANCA_VENDA") != 0;
                Pinta(DBEdit11, !busca);
                B_EspeciePagamento->SetEnabled(!busca);
            } else {
                Pinta(DBEdit11, false);
                B_EspeciePagamento->SetEnabled(false);
            }
        }
        // This comes last so that it overrides the close button set above. An order with an origin
        // can't be closed or reopened here, but its delivery date stays editable until it is
        // invoiced.
        if (derivado) {
            B_FecharPedido->SetEnabled(false);
            if (!faturado) {
                CheckBox1->SetChecked(!Nulo(MainTable, "DATA_ENTREGA"));
                pnlDataEntrega->SetEnabled(true);
                AdrockDBDateTimeEdit1->SetEnabled(true);
            }
        }
    } catch (const EAbort&) {
        // An abort goes on to the caller instead of ending in the handler below.
        throw;
    } catch (const std::exception&) {
    }
}

// An order with an origin never shows the panel; for others the list form's setting decides, and a
// missing list form means hidden.
void TF_DigitacaoPedidoDetalhe::AtualizaPainelMix() {
    if (!Nulo(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM")) {
        gbQtdeNegociadaMixProduto->SetVisible(false);
    } else {
        const bool mix = F_DigitacaoPedido && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
        if (gbQtdeNegociadaMixProduto->Visible() != mix) gbQtdeNegociadaMixProduto->SetVisible(mix);
    }
    const bool fechado = Numero(MainTable, "FECHADO") == 1;
    if (gbQtdeNegociadaMixProduto->Visible()) {
        // While the panel is visible the planned quantity must be above zero: 0 gives false, 50
        // gives true. When it is hidden the flag is set to true below, so a field the user can't
        // see doesn't count as missing.
        QuantidadePrevista_OK = Numero(MainTable, "QUANTIDADE_PREVISTA") > 0;
        if (!fechado) {
            // Calculating needs an open order with at least one item.
            btnCalcular->SetEnabled(Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty());
            edtQuantidadePrevista->SetReadOnly(false);
            edtQuantidadePrevista->SetColor(clWindow);
        } else {
            btnCalcular->SetEnabled(false);
            edtQuantidadePrevista->SetReadOnly(true);
            edtQuantidadePrevista->SetColor(clBtnFace);
        }
    } else {
        QuantidadePrevista_OK = true;
    }
    B_FecharPedido->SetCaption(fechado ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
}

// The flag is only ever raised here; a count of zero leaves it as it was. HabilitaTelaPorSituacao
// reads it to skip its blanket enabling, so this must run before that method.
void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia(double SEQUENCIAL_PEDIDO) {
    if (Conta(sq::kOrdemTransferencia, QStringLiteral("SEQUENCIAL_PEDIDO"), SEQUENCIAL_PEDIDO) > 0)
        v_gerado_automatico_ordem_transferencia = true;
}

// Depends on the flag set by VerificaOrdemTransferencia. Leaving the screen is enabled again after
// the blanket disabling, otherwise the user would have no exit button.
void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoTransferencia() {
    if (!v_gerado_automatico_ordem_transferencia) return;
    HabilitaControles(this, false);
    B_Sair->SetEnabled(true);
    MessageDlg(QString::fromUtf8("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
                                 "permitido visualizar os dados"),
               mtInformation, mbOKOnly);
}

// An order with an origin order may have its client order number changed
// until its outgoing note has an authorised NF-e, looked up by the order.
bool TF_DigitacaoPedidoDetalhe::PermiteEditarPedidoCliente() {
    // Orders without an origin answer false here before any query is made.
    if (Nulo(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM")) return false;
    return Conta(sq::kNotaAutorizada, QStringLiteral("SEQUENCIAL_PEDIDO"), Numero(MainTable, "SEQUENCIAL_PEDIDO")) == 0;
}

} // namespace kaldo
