// TCieloCheckout: the card checkout of a sales order through a payment link
// at the card service: the link's creation, update, query and deletion, the
// payment queries, the capture and the void. One instance per operation;
// each operation opens its own checkout connection, commits its writes on it
// and closes it. Results are "OK" or an error text; no exception leaves them.
#pragma once

#include "platform/sys/Classes.h"

#include <QString>

namespace vcl {
class TDatabase;
class TQuery;
} // namespace vcl

namespace kaldo {

class TVerantisCheckoutConn;

class TCieloCheckout : public vcl::TComponent {
    VCL_CLASS(TCieloCheckout, vcl::TComponent)
public:
    explicit TCieloCheckout(vcl::TComponent* owner = nullptr);
    ~TCieloCheckout() override;

    // AIdPedido: the order's SEQUENCIAL_PEDIDO; AJsonRetorno: the reply.
    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    // The history status code of a status text of the service (upper-cased);
    // 0 for any other text.
    static int CodigoStatus(const QString& texto);
    // The text of the first pair named `value` (case-insensitive) in the
    // object text `json`, searched depth first; empty on any failure.
    static QString getCamposJsonString(const QString& json, const QString& value);

    // Open during an operation, on its connection.
    vcl::TQuery* TPedido = nullptr;
    vcl::TQuery* TDadosAPI = nullptr;

private:
    enum class Operacao { Criar, Atualizar, Consultar, Excluir, PagamentoIDLink, PagamentoOrderNumber, Capturar,
                          Cancelar };
    QString Executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno);
    void GaranteToken(TVerantisCheckoutConn& conn, const QString& idApi);
    bool LinkVigente(vcl::TDatabase* db, double pedido);
    void ProcessaRetorno(Operacao op, vcl::TDatabase* db, double pedido, const QString& retorno);
};

} // namespace kaldo
