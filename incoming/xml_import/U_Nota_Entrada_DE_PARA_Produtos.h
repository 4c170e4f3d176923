// TF_Nota_Entrada_DE_PARA_Produtos: the first-generation XML mapping screen.
// Only its form is here: the item checks read whether it exists and shows;
// the XML import of that generation gives it its work.
#pragma once

#include "platform/ui/Forms.h"

namespace kaldo {

class TF_Nota_Entrada_DE_PARA_Produtos : public vcl::TForm {
    VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos, vcl::TForm)
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos(vcl::TComponent* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos() override;
};

// Null unless the first-generation import created the screen.
extern TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos;

} // namespace kaldo
