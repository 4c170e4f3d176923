// TF_Faturamento_Detalhe_RomaneioValePedagio (unit
// U_Faturamento_Detalhe_RomaneioValePedagio): one CT-e toll voucher of a load
// list, edited on the detail screen's Q_CteValePedagio. The statements and
// row rules of that query live here, shared by the screen and the editor; so
// do those of the screen's sanitary-certificate rows (Q_Certificado).
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TUpdateSQL;
}

namespace kaldo {

// Q_CteValePedagio (parameter SEQUENCIAL_ROMANEIO), cached, every column
// written by the key OLD_ID_ROMANEIO_VALE_PEDAGIO.
void PreparaCteValePedagio(vcl::TQuery* Q_CteValePedagio, vcl::TUpdateSQL* UPD_CteValePedagio);
// The CNPJ masks of both CNPJ fields and the value's format.
void FormataCteValePedagio(vcl::TDataSet* DataSet, const QString& mascaraCnpj);
void NovoCteValePedagio(vcl::TDataSet* DataSet, double sequencialRomaneio);
// Supplier, voucher number, payer and value are required; type and vehicle
// combination are not.
void ValidaCteValePedagio(vcl::TDataSet* DataSet);

// Q_Certificado (parameter SEQUENCIAL_ROMANEIO) with UpdateSQLCertificado.
void PreparaCertificado(vcl::TQuery* Q_Certificado, vcl::TUpdateSQL* UpdateSQLCertificado);
void NovoCertificado(vcl::TDataSet* DataSet, double sequencialRomaneio);
// A row without certificate number is dropped instead of stored.
void CertificadoAntesDeGravar(vcl::TDataSet* DataSet);

class TF_Faturamento_Detalhe_RomaneioValePedagio : public TF_DetailGrid5 {
    VCL_CLASS(TF_Faturamento_Detalhe_RomaneioValePedagio, TF_DetailGrid5)
public:
    // `valePedagio` is the screen's DS_CteValePedagio.
    explicit TF_Faturamento_Detalhe_RomaneioValePedagio(vcl::TComponent* owner, vcl::TDataSource* valePedagio = nullptr);

    vcl::TDBEdit *DBEFornecedorCNPJ = nullptr, *DBENumComprovante = nullptr, *DBEResponsavelCNPJ = nullptr,
                 *DBEValor = nullptr;
    vcl::TDBLookupComboBox *DBLK_Tipo = nullptr, *DBLK_CombinacaoVeicular = nullptr;
    vcl::TQuery *Q_ViewTipo = nullptr, *Q_ViewCombinacaoVeicular = nullptr;
    vcl::TDataSource *DS_ViewTipo = nullptr, *DS_ViewCombinacaoVeicular = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
};

extern TF_Faturamento_Detalhe_RomaneioValePedagio* F_Faturamento_Detalhe_RomaneioValePedagio;

} // namespace kaldo
