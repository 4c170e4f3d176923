#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

namespace kaldo {

TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(vcl::TComponent* owner) : vcl::TForm(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos"));
    SetCaption(QStringLiteral("Importação de XML"));
    F_Nota_Entrada_DE_PARA_Produtos = this;
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() {
    if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

} // namespace kaldo
