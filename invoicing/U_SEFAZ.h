// TF_SEFAZ (unit U_SEFAZ): the taxpayer-registry form ("Consulta Cadastro").
// Its owners never show it: they call ConsultaCNPJ and read XMLCadastro.XML.
// The registry itself answers through the company's electronic-document
// server; until that server's registry is in place the answer is -1, as
// after a failed connection. Tests install a registry of their own.
#pragma once

#include "forms/base/C_Form.h"

#include <memory>
#include <optional>

namespace vcl {
class TLabel;
}

namespace kaldo {

// What the registry said of one CNPJ in one state: the situation code of
// ConsultaCNPJ and, when it answered, its XML text.
struct RespostaCadastro {
    int situacao = -1;
    std::optional<QString> xml;
    QString mensagem;   // the progress text the form shows
};

class IRegistroContribuintes {
public:
    virtual ~IRegistroContribuintes() = default;
    virtual RespostaCadastro ConsultaCNPJ(const QString& cnpj, const QString& uf, double codigoEmpresa) = 0;
};

// The registry every TF_SEFAZ asks; null means none (production today).
// Returns the one it replaces.
std::shared_ptr<IRegistroContribuintes> InstalaRegistroContribuintes(std::shared_ptr<IRegistroContribuintes> r);

struct TXMLCadastro {
    QString XML;
};

class TF_SEFAZ : public TF_Single_Form {
    VCL_CLASS(TF_SEFAZ, TF_Single_Form)
public:
    explicit TF_SEFAZ(vcl::TComponent* owner);
    ~TF_SEFAZ() override;

    vcl::TLabel* lblStatus = nullptr;
    vcl::TLabel* lblCNPJ = nullptr;

    // The registry's last answer; a failed consultation leaves the previous one.
    TXMLCadastro XMLCadastro;

    // 0 enabled, 1 not enabled, -1 no answer (also "Conexão com eDoc falhou");
    // the registry may also answer 2 (state without web service) or 9
    // (not consulted). Raises nothing for a failed connection.
    int ConsultaCNPJ(const QString& cnpj, const QString& uf, double codigoEmpresa);
};

extern TF_SEFAZ* F_SEFAZ;

} // namespace kaldo
