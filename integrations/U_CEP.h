// TF_CEP (unit U_CEP): the postal-code look-up ("Pesquisa CEP") at the
// maker's postal-code SOAP service; what it finds is kept in KALDO_FIN.CIDADE
// and KALDO_FIN.CEP on the shared session.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TButton;
class TDataSource;
class TDBGrid;
class TEdit;
class TLabel;
class TMemTable;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSpinEdit;
}

namespace kaldo {

struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;   // "99999-999"
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// One CepStruct of the service's CepStructArray, in its element order.
struct TCepStruct {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// The installation setting of the service's address (the whole endpoint).
extern const char* const kChaveServicoCEP;   // "Software\Kaldo\CEP"
extern const char* const kValorServicoCEP;   // "URL"

class TF_CEP : public TF_Single_Form {
    VCL_CLASS(TF_CEP, TF_Single_Form)
public:
    explicit TF_CEP(vcl::TComponent* owner);

    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* edtUf = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TEdit* edtMunic = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TEdit* edtEnd = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TEdit* edtBairro = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TSpinEdit* spnLimite = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TButton* B_Localiza = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TButton* B_OK = nullptr;
    vcl::TButton* B_Cancela = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Localizar1 = nullptr;
    vcl::TMenuItem* OK1 = nullptr;
    vcl::TMenuItem* Cancela1 = nullptr;
    vcl::TMemTable* CDS = nullptr;
    vcl::TDataSource* DataSource1 = nullptr;

    TDadosCEP Dados;

    // 0 found (and stored), -1 not found or not written "99999-999", 9 a
    // failure of the service or the storing. Raises nothing.
    int Consulta(const QString& pCEP);
    // The search screen; Consulta of the chosen row on OK, else -2.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();

    // The service's operations (IQTVCep); raise on any failure.
    QList<TCepStruct> ConsultaCep(const QString& cep);
    QList<TCepStruct> ConsultaEndereco(const QString& endereco, const QString& bairro, const QString& nome_munic,
                                       const QString& uf, int limit);

    void B_LocalizaClick(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);

    // Milliseconds the service may stay silent (tests shorten it).
    int TempoLimite = 30000;
};

} // namespace kaldo
