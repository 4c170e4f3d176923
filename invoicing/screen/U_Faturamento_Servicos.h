// What the invoice command and run use of neighbouring subsystems that are
// not part of this one: the webhooks module, the taxpayer-status dialog of
// the invoice command and the note-generation dialog of the carcass buyers.
// Each is a factory the owning subsystem registers; an empty factory means
// the resource is not in this version and the caller raises
// "<recurso> não disponível nesta versão". Tests register fakes.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kaldo {

class TF_Faturamento;

// TReclassificacao: the product reclassification webhook.
class IReclassificacao {
public:
    virtual ~IReclassificacao() = default;
    virtual QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                         const QString& ATipoReclassificacao, const QString& AJsonRetorno) = 0;
};
using TFabricaReclassificacao = std::function<std::unique_ptr<IReclassificacao>()>;
inline TFabricaReclassificacao& FabricaReclassificacao() {
    static TFabricaReclassificacao fabrica;
    return fabrica;
}

// TF_FaturamentoConsultaClienteSefaz: the taxpayer status of the customers
// of a load list and its children.
class IConsultaClienteSefazFaturamento {
public:
    virtual ~IConsultaClienteSefazFaturamento() = default;
    virtual void gerenciaConsultaClienteSefaz(double romaneio) = 0;
    virtual bool validarPedidosSemConsulta() = 0;
    bool bloqueado = false;
    QString sMsg;
    double qtdeNaoConsultado = 0;
};
using TFabricaConsultaClienteSefaz = std::function<std::unique_ptr<IConsultaClienteSefazFaturamento>()>;
inline TFabricaConsultaClienteSefaz& FabricaConsultaClienteSefaz() {
    static TFabricaConsultaClienteSefaz fabrica;
    return fabrica;
}

// Registers this version's own forms where no other side was registered:
// the boleto generation form, the invoicing taxpayer-status dialog, and the
// our-number check the boleto run calls. The library's start calls it.
void InstalaServicosFaturamento();

// TF_Gera_Nota_Saida shown modally, owned by the invoicing form; it commits
// its own work.
using TExibeGeraNotaSaida = std::function<void(TF_Faturamento* dono)>;
inline TExibeGeraNotaSaida& ExibeGeraNotaSaida() {
    static TExibeGeraNotaSaida exibe;
    return exibe;
}

} // namespace kaldo
