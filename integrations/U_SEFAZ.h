// TF_SEFAZ (unit U_SEFAZ): the taxpayer-registry form ("Consulta Cadastro").
// The gates and the sales order call ConsultaCNPJ and read XMLCadastro; the
// registry answers through the company's electronic-document server, each
// answer kept a day in KALDO.CACHE_CADASTRO. ConsultaNovoCNPJ shows it as a
// dialog that offers the registry's address or the postal-code service's.
#pragma once

#include "forms/base/C_Form.h"
#include "integrations/U_SEFAZ_Retorno.h"

namespace vcl {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TRadioButton;
}

namespace kaldo {

class TF_CEP;

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };
QString NomeDocumento(TTipoDocumentoConsulta t);

class TF_SEFAZ : public TF_Single_Form {
    VCL_CLASS(TF_SEFAZ, TF_Single_Form)
public:
    explicit TF_SEFAZ(vcl::TComponent* owner);
    ~TF_SEFAZ() override;

    vcl::TLabel* LProgresso = nullptr;
    vcl::TLabel* LTipoDocumento = nullptr;
    vcl::TEdit* edDocumento = nullptr;
    vcl::TLabel* LUF = nullptr;
    vcl::TComboBox* cmbUF = nullptr;
    vcl::TButton* cxButton1 = nullptr;   // "&Prosseguir"
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* L_nome = nullptr;
    vcl::TRadioButton* R_endereco1 = nullptr;
    vcl::TRadioButton* R_endereco2 = nullptr;
    vcl::TLabel* L_cep = nullptr;
    vcl::TButton* b_confirmar = nullptr;   // "C&onfirmar"

    // The last answer; emptied before each consultation.
    TXMLCadastro XMLCadastro;

    // 0 enabled, 1 not enabled, -1 no usable answer. Raises nothing.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // The dialog, modal: 0 or 1 (and 3, postal code not found) confirmed;
    // the last outcome when cancelled.
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    void Inicializa(double CodigoEmpresa);

    static QString GetValueTag(const QString& sTag, const QString& sXML);
    static bool FindString(const QString& sSubString, const QString& sString);

    void FormShow(vcl::TObject* Sender);
    void cmbUFKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void cxButton1Click(vcl::TObject* Sender);
    void b_confirmarClick(vcl::TObject* Sender);

    // The registry query's read time-out, in milliseconds (tests shorten it).
    int TempoLimite = 12000;

private:
    void ConsultaCadastro(const QString& CNPJ, const QString& UF, TXMLCadastro& r);
    void Progresso(const QString& texto);
    void MostraEndereco();

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    TF_CEP* _F_CEP = nullptr;
    int v_Height = 0;
};

extern TF_SEFAZ* F_SEFAZ;

} // namespace kaldo
