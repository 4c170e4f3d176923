// TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza ("Detalhes Título
// Receber"): the title a complementary or substitute boleto made, read only,
// from the row of the data source it is given.
#pragma once

#include "forms/base/C_Consult_Form5.h"

#include <vector>

namespace vcl {
class TDataSource;
class TDBText;
class TLabel;
}

namespace kaldo {

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
    VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza, TF_Consult_Form5)
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(vcl::TComponent* owner, vcl::TDataSource* fonte);

    vcl::TDataSource* DS_TituloReceberGerado = nullptr;
    std::vector<vcl::TLabel*> Rotulos;
    std::vector<vcl::TDBText*> Valores;
};

} // namespace kaldo
