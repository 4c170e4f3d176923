#include "incoming/xml_import/U_Dados_XML_Novo.h"

namespace kaldo {

TF_Dados_XML_Novo* F_Dados_XML_Novo = nullptr;

TF_Dados_XML_Novo::TF_Dados_XML_Novo(vcl::TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Dados_XML_Novo"));
    SetCaption(QStringLiteral("Importação de XML"));
    SetClientWidth(480);
    SetClientHeight(200);
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
    if (F_Dados_XML_Novo == this) F_Dados_XML_Novo = nullptr;
}

} // namespace kaldo
