// TF_eDocSetaChaveNFSe ("Informe Chave NFSe"): the key of an NFS-e read on the
// municipality's site, written into the document server's own NFS-e table
// (the "EdocNFSe" connection) so that the server treats the note as sent.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TDatabase;
class TEdit;
class TLabel;
class TQuery;
}

namespace kaldo {

class TF_eDocSetaChaveNFSe : public TFilter {
    VCL_CLASS(TF_eDocSetaChaveNFSe, TFilter)
public:
    explicit TF_eDocSetaChaveNFSe(vcl::TComponent* owner);
    ~TF_eDocSetaChaveNFSe() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* edNFSe = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TEdit* edChave = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDatabase* Database1 = nullptr;
    vcl::TQuery* Q_SetaChave = nullptr;

    void B_OKClick(vcl::TObject* Sender);

    // Where the connection is configured: "Conexao" (a libpq connection
    // string without the password), "Senha" and "CodigoMunicipio" (the
    // issuing municipality's seven-digit IBGE code).
    static const char* ChaveConfiguracao();

private:
    void abrirConexao();
};

} // namespace kaldo
