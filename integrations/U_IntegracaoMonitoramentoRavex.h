// Layout "X" of the trip-monitoring screen: the Ravex master data (client
// type, state, city, reference point, product, vehicle type, carrier,
// vehicle), the load send, and the invoiced trip with its deliveries,
// invoices and items, and its cancellation. Each level is sent only while its
// Ravex id column is null; the id Ravex returns is written back.
#pragma once

#include <QString>

namespace vcl {
class TQuery;
}

namespace kaldo {

class TF_IntegracaoMonitoramentoViagens;

class TMonitoramentoRavex {
public:
    explicit TMonitoramentoRavex(TF_IntegracaoMonitoramentoViagens* tela);

    // Datasets (owned by the screen).
    vcl::TQuery *Q_Pedido = nullptr, *Q_ValidaClienteRavex = nullptr, *Q_ItemPedido = nullptr,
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
