// TF_Dados_XML_Novo: the dialog that picks the source of an XML to import (a
// file, a folder or an access key). The incoming-invoice list makes it with
// itself as owner and frees it; what it offers comes with the XML import.
#pragma once

#include "forms/base/C_Form.h"

namespace kaldo {

class TF_Dados_XML_Novo : public TF_Single_Form {
    VCL_CLASS(TF_Dados_XML_Novo, TF_Single_Form)
public:
    explicit TF_Dados_XML_Novo(vcl::TComponent* owner);
    ~TF_Dados_XML_Novo() override;
};

extern TF_Dados_XML_Novo* F_Dados_XML_Novo;

} // namespace kaldo
