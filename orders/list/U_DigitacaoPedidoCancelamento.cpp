/*
 * Asks for a cancellation reason and then cancels the order under it. FormShow reloads the reasons
 * with the blank one selected, and btnConfirmarClick does the rest when the user confirms. The
 * order comes in through the field pedido, which must be set before that click. CancelaLinkCartao
 * runs ahead of the database call and either returns true or raises, so an error at the card
 * service leaves the order uncancelled. A completed run closes the dialog with mrOk.
 */
#include "orders/list/U_DigitacaoPedidoCancelamento.h"

#include "integrations/Cielo.API.Checkout.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoCancelamento* F_DigitacaoPedidoCancelamento = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The blank row with key 0 stands for "nothing chosen": FormShow selects it and btnConfirmarClick
// refuses it, so the three have to keep the same key. Reason 1 is withheld from the user.
const char* const kMotivo = R"(SELECT /*PRG# 0263*/ SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO
  FROM (SELECT 0 SEQUENCIAL_MOTIVO_CANCELAMENTO, ' ' DESCRICAO
        UNION ALL
        SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO
          FROM KALDO_VEN.MOTIVO_CANCELAMENTO
         WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1) M
 ORDER BY SEQUENCIAL_MOTIVO_CANCELAMENTO)";

// The LEFT JOIN keeps an order that has no billing species in the result; its TIPO is then null
// and does not match the "CT" test in CancelaLinkCartao.
const char* const kPedido = R"(SELECT /*PRG# 0263*/ P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API
  FROM KALDO_VEN.PEDIDO P
  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

} // namespace

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoCancelamento"));
    SetCaption(QStringLiteral("Motivo Cancelamento Pedido"));
    SetClientWidth(420);
    SetClientHeight(110);
    SetPosition(poScreenCenter);
    Q_Motivo = Make<TQuery>(this, QStringLiteral("Q_Motivo"));
    Q_Motivo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Motivo->SQL().SetText(S(kMotivo));
    DS_Motivo = Make<TDataSource>(this, QStringLiteral("DS_Motivo"));
    DS_Motivo->SetDataSet(Q_Motivo);
    Q_Pedido = Make<TQuery>(this, QStringLiteral("Q_Pedido"));
    Q_Pedido->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Pedido->SQL().SetText(S(kPedido));
    btnConfirmar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"),
                                     QStringLiteral("Confirmar o Cancelamento"), 70);
    btnConfirmar->OnClick = Method(this, &TF_DigitacaoPedidoCancelamento::btnConfirmarClick);
    B_Sair->SetHint(QStringLiteral("Fechar tela"));
    auto* painel = Make<TPanel>(this, this, QStringLiteral("pnlMotivo"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    auto* rotulo = Make<TLabel>(this, painel, QStringLiteral("lblMotivo"), {8, 8, 100, 13});
    rotulo->SetCaption(QStringLiteral("Motivo"));
    cmbMotivo = Make<TDBLookupComboBox>(this, painel, QStringLiteral("cmbMotivo"), {8, 24, 400, 21});
    cmbMotivo->SetListSource(DS_Motivo);
    cmbMotivo->SetKeyField(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO"));
    cmbMotivo->SetListField(QStringLiteral("DESCRICAO"));
    // FormShow takes over the show event and calls the base handler itself.
    OnShow = Method(this, &TF_DigitacaoPedidoCancelamento::FormShow);
}

TF_DigitacaoPedidoCancelamento::~TF_DigitacaoPedidoCancelamento() {
    // Clears the global only when it points at this instance, so destroying one dialog does not
    // drop the pointer to another.
    if (F_DigitacaoPedidoCancelamento == this) F_DigitacaoPedidoCancelamento = nullptr;
}

void TF_DigitacaoPedidoCancelamento::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // "&Confirmar" first, the exit after it.
    btnConfirmar->SetLeft(0);
    B_Sair->SetLeft(btnConfirmar->Left() + btnConfirmar->Width() + 1);
    // Closing first makes Open run the select again, so each showing lists the current reasons.
    Q_Motivo->Close();
    Q_Motivo->Open();
    // Goes back to the blank row, so a reason picked in an earlier showing is never confirmed by
    // accident.
    cmbMotivo->SetKeyValue(Variant(0));
}

// Works through the card service in a fixed order: find the order number, void the transaction,
// delete the link. The parameter pedido is the order as text and hides the numeric field of the
// same name. It never returns false; a failure leaves as an exception.
bool TF_DigitacaoPedidoCancelamento::CancelaLinkCartao(const QString& pedido) {
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(pedido);
    Q_Pedido->Open();
    // An order that is not found, or whose species is not "CT", has nothing to undo at the card
    // service.
    if (Q_Pedido->IsEmpty() || Q_Pedido->FieldByName(QStringLiteral("TIPO"))->AsString() != QStringLiteral("CT")) return true;
    // A card species without the checkout integration never had a link.
    if (Q_Pedido->FieldByName(QStringLiteral("TIPO_INTEGRACAO_API"))->AsInteger() != 1) return true;
    // Without a link ID there is nothing to void or delete, even for an integrated species.
    if (Q_Pedido->FieldByName(QStringLiteral("ID_LINK"))->AsString().trimmed().isEmpty()) return true;
    QString orderNumber = Q_Pedido->FieldByName(QStringLiteral("ORDER_NUMBER_LINK"))->AsString().trimmed();
    // A call that fails (an error text or an exception) stops the cancellation.
    auto chama = [&](QString (TCieloCheckout::*op)(const QString&, QString&), const char* prefixo, bool aceitaRecusa,
                     QString& json) {
        // Each call gets its own TCieloCheckout. Both handlers put the prefix of the failed step
        // before the message, so the user can tell which call stopped the cancellation.
        QString status;
        try {
            TCieloCheckout checkout;
            status = (checkout.*op)(pedido, json);
        } catch (const Exception& e) {
            throw Exception(S(prefixo) + u'\r' + e.Message());
        } catch (const std::exception& e) {
            throw Exception(S(prefixo) + u'\r' + QString::fromUtf8(e.what()));
        }
        // This throw stands outside the try, so its prefix is not added twice. aceitaRecusa only
        // lets a status other than "OK" through to the caller; exceptions stop the run even when
        // it is true.
        if (status != QStringLiteral("OK") && !aceitaRecusa) throw Exception(S(prefixo) + u'\r' + status);
        return status;
    };
    // An order that already has its number skips the lookup and goes straight to the void.
    if (orderNumber.isEmpty()) {
        QString json;
        // No payment found is no failure: the link is still deleted below.
        if (chama(&TCieloCheckout::ConsultarPagamentoIDLink, "Erro cancelamento Cielo (ConsultarPagamentoIDLink) ", true,
                  json) == QStringLiteral("OK"))
            orderNumber = TCieloCheckout::getCamposJsonString(json, QStringLiteral("orderNumber")).trimmed();
        // The void reads the number from the order: keep the one the payments gave.
        if (!orderNumber.isEmpty()) {
            // The COALESCE condition writes the number only while the column is still empty, so a
            // value stored meanwhile is kept. The order arrives as text, hence the CAST to
            // numeric.
            TQuery x;
            x.SetDatabaseName(QStringLiteral("Data_Base"));
            x.SQL().SetText(QStringLiteral("UPDATE KALDO_VEN.PEDIDO SET ORDER_NUMBER_LINK = :ORDER_NUMBER_LINK "
                                           "WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
                                           "AND COALESCE(ORDER_NUMBER_LINK, '') = ''"));
            x.ParamByName(QStringLiteral("ORDER_NUMBER_LINK")).SetAsString(orderNumber);
            x.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(pedido);
            x.ExecSQL();
        }
    }
    // If the number is still empty after the lookup, there is no transaction to void and only the
    // link is deleted.
    if (!orderNumber.isEmpty()) {
        QString json;
        chama(&TCieloCheckout::CancelarTransacao, "Erro cancelamento Cielo (CancelarTransacao) ", false, json);
    }
    QString json;
    // The deletion comes last and accepts no refusal: a void that failed has already raised, so
    // the link is still there for another attempt.
    chama(&TCieloCheckout::ExcluirLinkPagamento, "Erro cancelamento Cielo(ExcluirLinkPagamento) ", false, json);
    return true;
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(TObject*) {
    const Variant motivo = cmbMotivo->KeyValue();
    // Covers both a null key and the blank row. Abort ends the click silently before any call is
    // made, and the dialog stays open.
    if (VarIsNull(motivo) || motivo.toDouble() == 0) {
        MessageDlg(S("É Necessário Informar o Motivo de Cancelamento!"), mtWarning, mbOKOnly);
        Abort();
    }
    // Format 'f' with no decimals writes the whole number: 1234567 becomes "1234567", where the
    // default format would give "1.23457e+06".
    if (CancelaLinkCartao(QString::number(pedido, 'f', 0))) {
        TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
        // Opened only after the card calls are finished, so no transaction is held while the
        // service answers.
        TTransaction t(db);
        TQuery x;
        x.SetDatabaseName(QStringLiteral("Data_Base"));
        x.SQL().SetText(QStringLiteral("SELECT kaldo_ven_pkg_pedido.cancelar(CAST(:SEQUENCIAL_PEDIDO AS numeric), "
                                       "LOCALTIMESTAMP(0), CAST(:SEQUENCIAL_MOTIVO AS numeric))"));
        x.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        x.ParamByName(QStringLiteral("SEQUENCIAL_MOTIVO")).SetAsFloat(motivo.toDouble());
        // The package function is called through a SELECT, so it is run with Open, not ExecSQL;
        // its result is not read.
        x.Open();
        x.Close();
        t.Commit();
    }
    // Reached only when nothing above raised, so mrOk tells the caller that the cancellation went
    // through.
    SetModalResult(mrOk);
}

} // namespace kaldo
