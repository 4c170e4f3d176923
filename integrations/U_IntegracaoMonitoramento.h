// U_IntegracaoMonitoramento: a loading (romaneio) sent as a trip to the SOAP
// trip-monitoring service of layout "R" ("SiviraFullWebService"), and
// cancelled there; the outcome is recorded on the romaneio with XML copies
// of what was exchanged. The document centre calls the three routines.
#pragma once

#include "platform/sys/SysUtils.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vcl {
class TCustomRichEdit;
using TColor = std::int32_t;
}

namespace kaldo {

// The service's message types, fields in their order on the wire; a field
// left unset is not sent (and is an empty element in the copies).
template <class T>
using Campo = std::optional<T>;

// A date and time as the database holds it (sent as UTC).
struct DataHora {
    vcl::TDateTime Valor = 0;
};

struct Item {
    Campo<int> Sequencia;   // unsigned 8 bits: wraps at 256
    Campo<QString> Codigo, Descricao, Unidade;
    Campo<double> Quantidade, ValorUnitario, PesoUnitario, PesoTotalBruto, PesoTotalLiquido, PesoLiquidoUnitario,
        CubagemUnitaria;
    Campo<QString> Lote;
    Campo<DataHora> ValidoAte, FabricadoEm;
    Campo<long long> DiasValidade;
};

struct NotaFiscal {
    Campo<int> Sequencia;   // 16 bits
    Campo<QString> Numero;
    Campo<long long> Serie;
    Campo<QString> TipoOperacao, Referencia;
    Campo<DataHora> EstimativaInicio, EstimativaFim;
    Campo<double> Peso, PesoLiquido, Cubagem, Valor;
    Campo<QString> Observacoes, CodigoVendedor, CodigoPromotor, CodigoSupervisor, CodigoGerente, IdVendedor,
        NomeVendedor, FoneVendedor, EmailVendedor, NomeSupervisor, FoneSupervisor, EmailSupervisor, IdPromotor,
        NomePromotor, FonePromotor, EmailPromotor, IdGerente, NomeGerente, FoneGerente, EmailGerente;
    Campo<QList<Item>> Itens;
    Campo<long long> DivisaoEmpresarial;
    Campo<QString> NumeroOrdem;
    Campo<long long> QtdCaixas;
    Campo<bool> OrdemEspecial;
    Campo<long long> NumeroPedido;
};

struct Entrega {
    Campo<int> Sequencia;   // 16 bits
    Campo<QString> Codigo, Referencia;
    Campo<double> Latitude, Longitude;
    Campo<DataHora> EstimativaInicio, EstimativaFim;
    Campo<double> Peso, Cubagem, Valor;
    Campo<QString> Endereco, Bairro, Cidade, TipoCliente;
    Campo<QList<NotaFiscal>> NotasFiscais;
    Campo<long long> QtdCaixas, TempoEntrega;
    Campo<QString> IniRecebManha, FimRecebManha, IniRecebTarde, FimRecebTarde;
};

struct Viagem {
    Campo<QString> Identificador;
    Campo<DataHora> EstimativaInicio, EstimativaFim;
    Campo<long long> IdCliente, IdEmbarcador, IdUnidade;
    Campo<QString> CNPJUnidade;
    Campo<long long> IdCooperativa, IdTransportadora;
    Campo<QString> CodigoOrigem, Origem, CodigoDestino, Destino;
    Campo<long long> TemperaturaMinima, TemperaturaMaxima;
    Campo<QString> Produto, Observacoes, Motorista, Placa, FoneMotorista, Tipo;
    Campo<double> Peso, Valor, Cubagem;
    Campo<long long> ViagemPrioritaria;
    Campo<QList<Entrega>> Entregas;
    Campo<QString> NumeroOrdemCarregamento;
    Campo<long long> QtdCaixas;
    Campo<bool> PossuiOrdemEspecial;
    Campo<DataHora> InicioCarregamento, FimCarregamento, InicioPreFrio;
};

struct Retorno2 {
    Campo<long long> Id;
    Campo<QString> Mensagem, Identificador;
};

// Sends the romaneio's trip. Codigo is -1 unless the service answered (then
// its Id); Mensagem empty when the integration is off, else a parameter
// message, "Falha no envio do XML. Erro: " and the error, or Id - Mensagem.
void EnviaViagemMonitoramento(QString& XMLEnvio, QString& XMLRetorno, int& Codigo, QString& Mensagem,
                              bool AtualizaRomaneio, double SequencialRomaneio, double CodigoEmpresa);
// Cancels a sent trip (IdViagem: the romaneio's PROTOCOLO_ENVIO_MONI).
void CancelaViagemMonitoramento(int IdViagem, const QString& Identificador, const QString& Cnpj, QString& Mensagem,
                                bool AtualizaRomaneio, int& Codigo, QString& XMLRetorno, double CodigoEmpresa);
// Appends a line in a colour, bold unless black, and repaints the log.
void AdicionaLinhaLogMonitoramento(vcl::TCustomRichEdit* Log, const QString& Linha, vcl::TColor Cor);

// Internal routines, reachable for tests and measurements.
Viagem MontaViagem(double SequencialRomaneio);
// The XML copy of a request (Login, an empty Senha, the trip) or of a reply.
QString GeraXMLMonitoramento(const Viagem* viagem, const Retorno2* retorno, const QString& Login,
                             const QString& Operacao, bool Requisicao, const QString& Namespace);
void AtualizaEnvioMonitoramento(const QString& XMLEnvio, const QString& XMLRetorno, int Codigo,
                                double SequencialRomaneio);
void AtualizaCancelamentoMonitoramento(int Codigo, double SequencialRomaneio);

// The service's namespace for an endpoint: its scheme and authority with
// "/sivirafull/Service.asmx".
QString NamespaceMonitoramento(const QString& url);

} // namespace kaldo
