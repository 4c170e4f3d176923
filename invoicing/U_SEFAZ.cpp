/*
 * Asks an exchangeable registry about one CNPJ and keeps the XML it returns in the form.
 * InstalaRegistroContribuintes sets the registry that the forms share, and ConsultaCNPJ looks it
 * up on each call, so a form created earlier also uses a new one.
 */
#include "invoicing/U_SEFAZ.h"

#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_SEFAZ* F_SEFAZ = nullptr;

namespace {

std::shared_ptr<IRegistroContribuintes>& Registro() {
    static std::shared_ptr<IRegistroContribuintes> r;
    return r;
}

} // namespace

std::shared_ptr<IRegistroContribuintes> InstalaRegistroContribuintes(std::shared_ptr<IRegistroContribuintes> r) {
    // After the swap r holds the former registry, so the caller can put it back later.
    std::swap(Registro(), r);
    return r;
}

TF_SEFAZ::TF_SEFAZ(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_SEFAZ"));
    SetCaption(QStringLiteral("Consulta Cadastro"));
    SetClientWidth(420);
    SetClientHeight(90);
    lblCNPJ = Make<TLabel>(this, this, QStringLiteral("lblCNPJ"), {8, 40, 400, 13});
    lblCNPJ->SetCaption(QString());
    lblStatus = Make<TLabel>(this, this, QStringLiteral("lblStatus"), {8, 60, 400, 13});
    lblStatus->SetCaption(QString());
}

TF_SEFAZ::~TF_SEFAZ() {
    // Another instance may be the global one, so the pointer is cleared only for this form.
    if (F_SEFAZ == this) F_SEFAZ = nullptr;
}

int TF_SEFAZ::ConsultaCNPJ(const QString& cnpj, const QString& uf, double codigoEmpresa) {
    lblCNPJ->SetCaption(cnpj + QStringLiteral(" - ") + uf);
    // This copy keeps the registry alive through the call.
    std::shared_ptr<IRegistroContribuintes> registro = Registro();
    if (!registro) {
        lblStatus->SetCaption(QStringLiteral("Conexão com eDoc falhou"));
        return -1;
    }
    RespostaCadastro r = registro->ConsultaCNPJ(cnpj, uf, codigoEmpresa);
    lblStatus->SetCaption(r.mensagem);
    if (r.xml) XMLCadastro.XML = *r.xml;
    return r.situacao;
}

} // namespace kaldo
