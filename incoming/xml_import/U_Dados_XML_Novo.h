// TF_Dados_XML_Novo: the dialog that picks the source of an XML to import (a
// file, a folder or an access key). The incoming-invoice list makes it with
// itself as owner and frees it; what it offers comes with the XML import.
// The mapping screens read its choice of kind, company, key and document
// server, and hand it back the recipient's tax id.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TEdit;
class TIdHTTP;
class TQuery;
class TRadioGroup;
} // namespace vcl

namespace kaldo {

class TF_Dados_XML_Novo : public TF_Single_Form {
    VCL_CLASS(TF_Dados_XML_Novo, TF_Single_Form)
public:
    explicit TF_Dados_XML_Novo(vcl::TComponent* owner);
    ~TF_Dados_XML_Novo() override;

    // Item 0 "NFe", item 1 "CTe".
    vcl::TRadioGroup* RGPTIPO = nullptr;
    // The company of the import.
    vcl::Variant codEmpresa;
    // The access key, or the file or folder path.
    vcl::TEdit* edt_ChaveAcesso = nullptr;
    // Client of the electronic-document server, at ServidorDocumentos
    // ("http(s)://host:port"), the address it is pointed at.
    vcl::TIdHTTP* IdHTTP1 = nullptr;
    QString ServidorDocumentos;
    // The recipient's tax id, written by the mapping screen that read the XML.
    QString FCNPJDestinatario;
    // On the session "Data_Base", whose transaction the first-version save uses.
    vcl::TQuery* Q_ParametrosEDoc = nullptr;
};

extern TF_Dados_XML_Novo* F_Dados_XML_Novo;

} // namespace kaldo
