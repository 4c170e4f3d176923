#include "integrations/U_CEP.h"

#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_CEP::TF_CEP(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_CEP"));
    SetCaption(QStringLiteral("Pesquisa CEP"));
}

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

int TF_CEP::Consulta(const QString& pCEP) {
    if (pCEP.size() != 9 || pCEP.at(5) != u'-') return -1;
    Inicializa();
    // The postal-code service is not reachable from here yet: a failure.
    return 9;
}

} // namespace kaldo
