// Layout "X" of the trip-monitoring screen: the Ravex master data (client
// type, state, city, reference point, product, vehicle type, carrier,
// vehicle), the load send, the invoiced trip with its deliveries, invoices
// and items, and its cancellation; the order send, and the planned routes
// brought back as load lists, and their cancellation. Each level is sent only while its
// Ravex id column is null; the id Ravex returns is written back.
#pragma once

#include <QString>

#include <functional>

namespace vcl {
class TQuery;
}

namespace kaldo {

class TF_IntegracaoMonitoramentoViagens;

class TMonitoramentoRavex {
public:
    explicit TMonitoramentoRavex(TF_IntegracaoMonitoramentoViagens* tela);

    // Datasets (owned by the screen).
    vcl::TQuery *Q_Pedido = nullptr, *Q_ValidaClienteRavex = nullptr, *Q_ItemPedido = nullptr, *Q_Peso = nullptr,
                *Q_PedidoIntegracao = nullptr, *Q_ListaPedidos = nullptr,
                *Q_TipoVeiculo = nullptr, *Q_Veiculo = nullptr, *Q_ViagemFaturada = nullptr, *Q_Entregas = nullptr,
                *Q_NotasFiscais = nullptr, *Q_ItensNotasFiscais = nullptr;

    // "EnviaPedidoRavex": the current order's client data; "MonitoramentoRavex":
    // the trip data. Other names and layouts do nothing.
    void openQuerys(const QString& vProcesso);

    // Master data.
    bool enviarGrupoReferencia(const QString& ARecurso, double AIdAPI);
    bool ObterEstado(const QString& ARecurso, double AIdAPI);
    bool ObterCidade(const QString& ARecurso, double AIdAPI);
    bool enviarPontoReferencia(const QString& ARecurso, double AIdAPI);
    bool alterarPontoReferencia(const QString& ARecurso, double AIdAPI);
    bool enviarProdutos(const QString& ARecurso, double AIdAPI);
    bool enviarTipoVeiculo(const QString& ARecurso, double AIdAPI);
    bool localizarTransportadora(const QString& ARecurso, double AIdAPI);
    bool enviarVeiculoRavex(const QString& ARecurso, double AIdAPI);
    bool alterarVeiculoRavex(const QString& ARecurso, double AIdAPI);
    // The load send of the load list's vehicle.
    QString OperacaoEnviaCarga(const QString& AIntegracao, double AIdAPI);
    // Opens Q_TipoVeiculo and Q_Veiculo for one vehicle.
    void AbreVeiculo(double codigoEquipamento);
    void AbreItensPedido();

    // Invoiced trip.
    bool localizarViagemFaturadaIdentificador(const QString& ARecurso, double AIdAPI);
    bool enviarViagemFaturada(const QString& ARecurso, double AIdAPI);
    bool localizarEntrega(const QString& ARecurso, double AIdAPI);
    bool enviarEntrega(const QString& ARecurso, double AIdAPI);
    bool enviarNotasFiscais(const QString& ARecurso, double AIdAPI);
    bool enviarItensNotasFiscais(const QString& ARecurso, double AIdAPI);
    bool cancelarViagemFaturada(const QString& ARecurso, double AIdAPI);
    void AbreItensNota(double idNotaFiscal);
    // The "Envia" chain of layout "X" (after validation and authentication).
    void Envia(double AIdAPI);

    // Order send: the orders under key 1 of KALDO.CLAUSULA_IN, each with the
    // master records it needs, its items and its integration mark.
    QString OperacaoEnviaPedido(const QString& AIntegracao, double AIdAPI);
    bool enviarPedido(const QString& ARecurso, double AIdAPI);
    bool enviarItensPedido(const QString& ARecurso, double AIdAPI);
    void AbrePeso();
    void MarcaPedidoIntegrado();

    // Planned-route return: each route of the window becomes a load list.
    QString OperacaoRoteirizadorRetorno(const QString& AIntegracao, double AIdAPI);
    QString OperacaoRoteirizadorCancelaRotas(const QString& AIntegracao, double AIdAPI);
    bool obterRotas(const QString& ARecurso, double AIdAPI);
    bool obterItensRota(const QString& ARecurso, const QString& APlaca, double idRetornoRoterizador, double AIdAPI);
    double ObterEquipamentoPlaca(const QString& placa, double codigoEmpresa, double sequencialRomaneio);
    // True when the order is refused (with its red line).
    bool VerificaPedidoEmpresa(double codigoEmpresa, double sequencialPedido);
    bool VerificaPedidoRomaneio(double codigoEmpresa, double sequencialPedido);
    bool VerificaPedidoCancelado(double codigoEmpresa, double sequencialPedido);
    bool cancelarRota(const QString& ARecurso, double AIdAPI);
    bool cancelarPedido(const QString& ARecurso, double AIdAPI);
    // A plate as the vehicle look-up compares it: hyphens and blanks removed.
    static QString PlacaNormalizada(const QString& placa);

    // The Ravex id of the invoice whose items are being sent.
    QString vIdNotaRavex;

    // Value formats: "dot" replaces every comma by a point; dates in ISO 8601
    // with milliseconds and "Z" from the local time as it is.
    static QString Ponto(const QString& texto);
    static QString DataIso(double data);
    // The reply rule: status 200 and "success" "true".
    static bool Aceito(int status, const QString& retorno);
    // The cancellation's reason code (setting, default 20020).
    static int MotivoCancelamento();

private:
    enum class Resposta { Aceita, Recusada, Falha };
    // One service call of the common pattern: the resource look-up (abort or
    // vErro style), the call, and on an accepted reply `aceita` (write the id,
    // lines, trip log); a refused reply goes to `recusada` when given, else it
    // fails like an error of the call: the failure state with `pendente` and
    // the red line `linhaFalha` + reply (+ `sufixo`), then abort or false.
    struct Chamada {
        QString progresso;
        bool abortaBusca = true;
        QString metodo;
        std::function<QString(QString)> endereco;   // from the resource's address; null: as it is
        QString corpo = QStringLiteral("{}");
        QString envio;      // what the failure state records (corpo when empty)
        std::function<bool(const QString& retorno, int status)> aceita;
        std::function<bool(const QString& retorno)> recusada;
        QString pendente, linhaFalha, sufixo;
        bool abortaFalha = true;
    };
    bool Servico(const QString& ARecurso, double AIdAPI, Chamada c);
    // The ":roteiro_integracao_ravex" of the screen's load list (empty: none)
    // and its vehicle opened in Q_Veiculo.
    QString RoteiroRomaneio();
    QString vRoteiro;
    TF_IntegracaoMonitoramentoViagens* F;
    bool falhou_ = false;   // a step of the current "Envia" was refused or failed
    // Resource look-up: false (vErro style) or silent abort.
    bool Busca(const QString& progresso, const QString& ARecurso, double AIdAPI, bool aborta);
    QString Recurso() const;
    Resposta Chama(const QString& metodo, const QString& endereco, const QString& corpo, int& status,
                   QString& retorno);
    void Falha(const QString& ARecurso, int status, const QString& envio, const QString& identificador,
               const QString& linha);
    void Log(const QString& ARecurso, const QString& identificador, const QString& retorno, const QString& envio,
             const QString& chave, int status, double AIdAPI);
};

} // namespace kaldo
