// The order detail screen: closing an order (the package's check, the closed
// flags and the chain-store orders in one transaction), reopening it behind
// its guards, and the automatic close of an order already in a load list.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// A null dataset, a field the query doesn't have and a null value all read as 0. The tests built
// on it, such as "== 1" or "<= 0", therefore can't tell a missing field from a real zero.
double Numero(TDataSet* ds, const char* nome) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(nome)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// An insert counts as editing too, and a null dataset counts as not editing, so callers need no
// check of their own.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Gives back the same query so the caller can chain its parameters. The SQL is set first because
// the parameters are looked up by the names found in that text.
TQuery& Prepara(TQuery& q, const char* sql) {
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sql));
    return q;
}

// One statement on the order, committed by itself.
void ExecutaNoPedido(const char* sql, double pedido) {
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    // Commit is reached only when ExecSQL did not throw, so a failed statement is not committed.
    TTransaction t(db);
    TQuery q;
    Prepara(q, sql).ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.ExecSQL();
    t.Commit();
}

// Shows the text and then aborts by exception, so nothing after the call runs, here or in the
// caller. The guards below rely on this and have no return of their own.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, mbOKOnly);
    Abort();
}

// These captions are also the screen's state: the click handler and ValidaFecharAutomatico compare
// the button's caption with kFechar to learn whether the order is open. Any new code that changes
// the caption has to use these constants, or the next click takes the wrong branch.
const QString kFechar = QStringLiteral("&Fechar");
const QString kReabrir = QStringLiteral("&Reabrir");

} // namespace

// One button serves both ways, chosen by its caption. A refusal in either branch leaves by
// exception, so the refresh at the end runs only after a completed close or reopen.
void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(TObject*) {
    if (B_FecharPedido->Caption() != kFechar) {
        ReabrePedido();
    } else {
        // A chain-store row still being typed is posted before the checks, so they and the closing
        // see its quantities.
        if (Numero(MainTable, "DISTRIBUICAO_REDE") == 1 && Editando(Q_ItemDistribuicaoRede)) Q_ItemDistribuicaoRede->Post();
        FechandoPedido = true;
        // The minimum check and the card link come before FechaPedido: an exception from either
        // one leaves FECHADO and the caption as they were.
        ValidaPedidoMinimoEspecie();
        GeraSuperLinkCartao();
        FechaPedido();
        // FechaPedido sets this flag on the row in hand, so the test tells whether the closing
        // went through before the screen is closed.
        if (Numero(MainTable, "FECHADO") == 1) {
            if (Numero(MainTable, "DISTRIBUICAO_REDE") == 1) {
                Q_BuscaSituacao->Close();
                Q_BuscaSituacao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
                Q_BuscaSituacao->Open();
                // With no row the status is an empty string, which matches neither message below,
                // and the screen then closes without one.
                const QString situacao =
                    Q_BuscaSituacao->IsEmpty() ? QString() : Q_BuscaSituacao->FieldByName(QStringLiteral("SITUACAO_PED"))->AsString();
                if (situacao == QStringLiteral("Pendente"))
                    MessageDlg(S("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento "
                                 "da aprovação a distribuição será gerada automativamente!"),
                               mtWarning, mbOKOnly);
                else if (situacao == QStringLiteral("Cancelado"))
                    MessageDlg(S("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."), mtInformation,
                               mbOKOnly);
            }
            // Closing the form does not leave the method: the bulletin update and the refresh of
            // the controls below still run.
            Close();
        }
        if (gbAdicionaItensBO->Visible()) {
            TQuery q;
            // Marks the highest-numbered bulletin linked to the order, and only if the order has
            // at least one item with MODO_EMBARQUE 'B'. With no linked bulletin max() gives NULL,
            // the comparison matches nothing and no row changes.
            Prepara(q, R"(UPDATE KALDO_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 1
 WHERE ID_BOLETIM_OCORRENCIA_DEV = (SELECT max(B.ID_BOLETIM_OCORRENCIA_DEV) FROM KALDO_VEN.BOLETIM_PEDIDO_REFATURADO B
                                     WHERE B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
   AND EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND I.MODO_EMBARQUE = 'B'))");
            q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
            q.ExecSQL();
        }
    }
    AtualizaPainelMix();
    Q_Item_PedidoAfterScroll(Q_Item_Pedido);
    TField* origem = MainTable->FindField(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"));
    // The button is on only while the order is open and did not come from another order; a query
    // without the origin field counts as no origin.
    btnLiberarPrecoVenda->SetEnabled(B_FecharPedido->Caption() == kFechar && (!origem || origem->IsNull()));
    atualizaSituacao();
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    if (FEdicaoDoRomaneio) B_Novo->SetEnabled(false);
}

// Saves the row, has the package check and close the order in the database, then saves again with
// what the package changed. All of this needs MainTable in edit or insert state; otherwise only
// the two last lines run. The callers are the button and PerguntaFecharPedido.
void TF_DigitacaoPedidoDetalhe::FechaPedido() {
    // PerguntaFecharPedido comes here without the click handler's own post, so a distribution row
    // in edit is posted here as well.
    if (Q_ItemDistribuicaoRede->State() == dsEdit) Q_ItemDistribuicaoRede->Post();
    if (Editando(MainTable)) {
        TF_DigitacaoPedido& lista = Lista();
        // With the box unticked the order keeps no delivery date; it is cleared before the save so
        // that the old date isn't written.
        if (!CheckBox1->Checked()) MainTable->FieldByName(QStringLiteral("DATA_ENTREGA"))->Clear();
        // The package receives just the order's number and works on the database, so what was
        // typed has to be saved before the call. The row then goes back to edit for the
        // assignments further down.
        Grava();
        MainTable->Edit();
        // A null customer reads as 0 and is refused like a missing one. The first save has already
        // been made at this point: the order stays saved but open.
        if (tabRemessaContaOrdem->TabVisible() && Numero(MainTable, "CODIGO_CLIENTE_REMESSA") <= 0)
            Recusa(S("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."), mtWarning);
        // An item query that is closed or empty proves nothing about the order, so it is opened
        // again for this number before the order is refused for having no items.
        if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) {
            Q_Item_Pedido->Close();
            Q_Item_Pedido->ParamByName(QStringLiteral("V_INDICE_DOLAR")).SetAsFloat(0);
            Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
            Q_Item_Pedido->Open();
            if (Q_Item_Pedido->IsEmpty()) Recusa(S("Atenção! É Necessário informar os itens do pedido."), mtWarning);
        }
        const bool mix = lista.vExibirQtdeNegociadaMixProduto;
        if (mix) {
            // Runs the field's exit handler by hand, so that the comparison doesn't depend on the
            // focus having left the edit.
            edtQuantidadePrevistaExit(edtQuantidadePrevista);
            // The items must reach the planned quantity: 100 planned with 90 in the items is
            // refused, while 100 or 110 in the items goes on.
            if (Numero(MainTable, "QUANTIDADE_PREVISTA") > Numero(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM"))
                Recusa(S("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade Prevista "
                         "para realizar o Fechamento do Pedido!"),
                       mtError);
        }
        {
            // The check, the flags and the generation stand or fall together.
            TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
            TTransaction t(db);
            TQuery q;
            Prepara(q, "SELECT kaldo_ven.fecha_pedido(:SEQUENCIAL_PEDIDO)")
                .ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
                .SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
            // The function is called through a SELECT, so it runs on Open and its result is not
            // used. An error raised by it leaves before the commit, and the flags on screen stay
            // as they were.
            q.Open();
            q.Close();
            t.Commit();
        }
        // A generated distribution cancelled the order: the second save must
        // not write the row's old cancellation date back over it.
        {
            TQuery q;
            Prepara(q, "SELECT DATA_CANCELAMENTO FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")
                .ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
                .SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
            q.Open();
            if (!q.IsEmpty())
                MainTable->FieldByName(QStringLiteral("DATA_CANCELAMENTO"))->SetValue(q.Fields()[0]->Value());
        }
        // The planned quantity is brought to what the items really add up to, as a whole number:
        // 112.6 becomes 113. In the default rounding mode an exact half goes to the even side, so
        // 112.5 becomes 112.
        if (mix)
            MainTable->FieldByName(QStringLiteral("QUANTIDADE_PREVISTA"))
                ->SetAsFloat(std::nearbyint(Numero(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM")));
        Grava();
        MainTable->Edit();
        // Marks the row in hand as closed, after the second save. B_FecharPedidoClick reads this
        // value next to choose its message and to close the screen.
        MainTable->FieldByName(QStringLiteral("FECHADO"))->SetAsInteger(1);
        btnCalcular->SetEnabled(false);
        B_FecharPedido->SetCaption(kReabrir);
    }
    AtualizaPrecoMinimoItens();
    exibeMensagem = false;
}

// The guards come first and only read; each one ends in Recusa, so a refused reopening has written
// nothing to the order. After them there are two ways to reopen, depending on whether a
// distribution was generated.
void TF_DigitacaoPedidoDetalhe::ReabrePedido() {
    if (Editando(MainTable)) {
        const double pedido = Numero(MainTable, "SEQUENCIAL_PEDIDO");
        {
            TQuery q;
            Prepara(q, "SELECT PERMITE_REABRIR_PEDIDO FROM KALDO_RH.FUNCIONARIO WHERE upper(trim(USERNAME)) = :USUARIO");
            // Both sides of the comparison are trimmed and in upper case, so "ana " matches "ANA".
            q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual().trimmed().toUpper());
            q.Open();
            // A user without an employee row is refused like one whose flag is null or not 1.
            if (q.IsEmpty() || q.Fields()[0]->AsFloat() != 1)
                Recusa(S("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"), mtWarning);
        }
        Q_EspecieCobranca->Close();
        Q_EspecieCobranca->ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(Numero(MainTable, "ID_ESPECIE_COBRANCA"));
        Q_EspecieCobranca->Open();
        TField* cartao = MainTable->FindField(QStringLiteral("CARTAO_SITUACAO"));
        // Both parts are needed to refuse: a payment kind of type CT and a card status already
        // filled in. A card order whose status is still blank can be reopened.
        if (!Q_EspecieCobranca->IsEmpty() && Q_EspecieCobranca->FieldByName(QStringLiteral("TIPO"))->AsString() == QStringLiteral("CT") &&
            cartao && !cartao->AsString().trimmed().isEmpty())
            Recusa(S("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de "
                     "Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"),
                   mtError);
        const QString numero = MainTable->FieldByName(QStringLiteral("NUMERO_PEDIDO"))->AsString();
        {
            TQuery q;
            Prepara(q, "SELECT 1 FROM KALDO_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO LIMIT 1");
            q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            q.Open();
            if (!q.IsEmpty())
                Recusa(S("Operação não permitida! O Pedido ") + numero +
                           S(" é proveniente de uma transferência e não pode ser alterado nesta tela."),
                       mtError);
        }
        if (Lista().origem != QStringLiteral("BO")) {
            TQuery q;
            Prepara(q, R"(SELECT R.PLACA_VEICULO, R.NUMERO_LACRE FROM KALDO_VEN.PEDIDO P
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");
            q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            q.Open();
            // Refuses only when plate and seal are both filled in. The inner join gives no row for
            // an order without a load list, which therefore passes.
            if (!q.IsEmpty() && !q.Fields()[0]->AsString().trimmed().isEmpty() && !q.Fields()[1]->AsString().trimmed().isEmpty())
                Recusa(S("Operação não permitida! O Pedido ") + numero + S(" já teve seu romaneio encerrado ao receber o lacre."),
                       mtError);
        }
        if (PossuiDistribuicaoGerada()) {
            TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
            // Clearing the cancellation and undoing the distribution share one transaction: if the
            // function fails, Commit isn't reached and the order isn't committed as open with its
            // distribution still in place.
            TTransaction t(db);
            TQuery q;
            Prepara(q, R"(UPDATE KALDO_VEN.PEDIDO SET SITUACAO = 'A', DATA_CANCELAMENTO = NULL, SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL,
       FECHADO = 0
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");
            q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            q.ExecSQL();
            TQuery u;
            Prepara(u, "SELECT kaldo_ven_pkg_pedido.desfaz_pedido_distrib_rede(:SEQUENCIAL_PEDIDO)");
            u.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            u.Open();
            u.Close();
            t.Commit();
            MainTable->FieldByName(QStringLiteral("FECHADO"))->SetAsInteger(0);
            // The row still holds the undone cancellation: a later save must
            // not write its date back.
            MainTable->FieldByName(QStringLiteral("DATA_CANCELAMENTO"))->Clear();
        } else {
            ExecutaNoPedido("UPDATE KALDO_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", pedido);
            MainTable->FieldByName(QStringLiteral("FECHADO"))->SetAsInteger(0);
            TField* origem = MainTable->FindField(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"));
            // An order of its own gets the whole form back. One that came from another order gets
            // just the delivery date panel, so its items stay locked.
            if (!origem || origem->IsNull()) {
                HabilitaControles(this, true);
                cxGridItens->SetEnabled(true);
                for (TButton* b : {B_Adiciona, B_Altera, B_Exclui}) b->SetEnabled(true);
            } else {
                pnlDataEntrega->SetEnabled(true);
            }
            ExecutaNoPedido("UPDATE KALDO_VEN.PEDIDO SET REVALIDAR_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", pedido);
            // FechaPedido does nothing on a row that isn't being edited, so the row is left in
            // edit state for the next closing.
            if (!Editando(MainTable)) MainTable->Edit();
        }
        btnCalcular->SetEnabled(false);
    }
    // A refusal above leaves by exception and skips these two lines, so the button goes on saying
    // "Reabrir" for an order that is still closed.
    B_FecharPedido->SetCaption(kFechar);
    exibeMensagem = true;
}

// Presses the closing button for the user when the order is still open and already has a load
// list. It does nothing while the bulletin items panel is visible or without a MainTable.
void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico() {
    if (gbAdicionaItensBO->Visible() || !MainTable) return;
    TQuery q;
    // The load list is read from the database and not from the row in hand, which may be older
    // than the list's creation.
    Prepara(q, "SELECT FECHADO, SEQUENCIAL_ROMANEIO FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(MainTable, "SEQUENCIAL_PEDIDO"));
    q.Open();
    if (q.IsEmpty() || B_FecharPedido->Caption() != kFechar) return;
    if (q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat() <= 0) return;
    // Without the edit state FechaPedido would skip its whole body and the click would not close
    // the order.
    if (!Editando(MainTable)) MainTable->Edit();
    B_FecharPedido->Click();
}

// Asks only about orders that are open and in no load list; ValidaFecharAutomatico handles those
// that have one. It calls the closing steps directly and not through the button, so this method
// doesn't close the screen.
void TF_DigitacaoPedidoDetalhe::PerguntaFecharPedido() {
    if (!MainTable || Numero(MainTable, "FECHADO") == 1) return;
    TField* romaneio = MainTable->FindField(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    if (romaneio && !romaneio->IsNull()) return;
    if (MessageDlg(S("Fechar o pedido?"), mtConfirmation, mbYesNo) != mrYes) return;
    GeraSuperLinkCartao();
    FechaPedido();
}

} // namespace kaldo
