// The card-payment checks around a load list's NF-e send: the
// pre-authorisation of each card-paid order before, the capture after the
// send and after a resolve. A note whose payment fails goes back to P.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO_Consultas.h"
#include "integrations/Cielo.API.Checkout.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// Nothing is returned or thrown for a refused note. It is set back through
// setarSituacaoNFeProcessamento and logged in red, and the loop moves on, so a caller learns which
// notes passed only from their situation. Without card sales the method ends before a
// TCieloCheckout is built.
void TF_eDoc::verificarPagamentosCartao() {
    Q_VendasCartao->Close();
    Q_VendasCartao->Open();
    if (Q_VendasCartao->IsEmpty()) return;
    auto checkout = std::make_unique<TCieloCheckout>();
    for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
        // Read outside the try because the handler below needs the id to set the same note back.
        const double id = Q_VendasCartao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...") +
                          Q_VendasCartao->FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                      clBlack);
            const QString pedido = Q_VendasCartao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsString();
            QString json;
            const QString resultado = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido, json);
            // Throwing here sends a refused consultation down the same path as an error raised by
            // the call itself.
            if (resultado != QLatin1String("OK")) throw Exception(resultado);
            Q_HistoricoTransacaoCartao->Close();
            Q_HistoricoTransacaoCartao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(pedido);
            Q_HistoricoTransacaoCartao->Open();
            // Only the first history row is judged, so the order of the query decides which
            // transaction counts.
            Q_HistoricoTransacaoCartao->First();
            const TField* vigencia = Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
            const int status = static_cast<int>(Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("STATUS"))->AsInteger());
            const double autorizado = Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("VALOR"))->AsFloat();
            const double total = Q_VendasCartao->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat();
            // The three tests form one chain, so a note gets at most one message, the first that
            // applies. Expiry is strict: at the exact moment of VIGENCIA_AUTORIZACAO the
            // authorisation still holds.
            if (DataHoraServidor() > vigencia->AsDateTime()) {
                setarSituacaoNFeProcessamento(id);
                exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido +
                              QStringLiteral(" expirou!"),
                          clRed);
            } else if (status != 2 && status != 7) {
                // Reached with any status but 2 and 7; those two go on to the comparison of
                // amounts.
                setarSituacaoNFeProcessamento(id);
                exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido +
                              QStringLiteral(" está com status (") +
                              Q_HistoricoTransacaoCartao->FieldByName(QStringLiteral("DESCRICAO_STATUS"))->AsString() +
                              u')',
                          clRed);
            } else if (total > autorizado) {
                // With 1,000.00 authorised, a note of 1,000.00 passes and one of 1,000.01 is set
                // back.
                setarSituacaoNFeProcessamento(id);
                exibirLog(QStringLiteral("O Valor da Nota Fiscal (") + FormatFloat(QStringLiteral("#,##0.00"), total) +
                              QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (") +
                              FormatFloat(QStringLiteral("#,##0.00"), autorizado) + u')',
                          clRed);
            }
        } catch (const EAbort&) {
            // EAbort is itself an Exception, so it has to be caught first. It ends the whole loop
            // and leaves the remaining notes unchecked.
            throw;
        } catch (const Exception& e) {
            setarSituacaoNFeProcessamento(id);
            exibirLog(TraduzMensagemErro(e.Message()), clRed);
        }
    }
}

// Opens Q_VendasCartao afresh, so the capture works on the rows as they are now and not on those
// read by verificarPagamentosCartao.
void TF_eDoc::capturarTransacoesCartao() {
    Q_VendasCartao->Close();
    Q_VendasCartao->Open();
    if (Q_VendasCartao->IsEmpty()) return;
    auto checkout = std::make_unique<TCieloCheckout>();
    for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
        const double id = Q_VendasCartao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...") +
                          Q_VendasCartao->FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                      clBlack);
            QString json;
            const QString resultado = checkout->CapturarTransacao(
                Q_VendasCartao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsString(), json);
            // Any answer but OK takes the error path, so the green line is logged only after a
            // successful capture.
            if (resultado != QLatin1String("OK")) throw Exception(resultado);
            exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), clGreen);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            // Only this note is set back; captures made for earlier rows stand, and the later rows
            // are still tried.
            setarSituacaoNFeProcessamento(id);
            exibirLog(TraduzMensagemErro(e.Message()), clRed);
        }
    }
}

} // namespace kaldo
