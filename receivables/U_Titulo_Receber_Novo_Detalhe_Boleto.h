// TF_Titulo_Receber_Novo_Detalhe_Boleto ("Impressão Boleto"): views, prints
// or e-mails the boleto of one receivable title. An account of remittance
// type "PM" or "PA" goes through the boleto-registration service; any other
// through the boleto generation form the dialog creates for itself.
#pragma once

#include "forms/base/C_Print_Form5.h"
#include "platform/sys/SysUtils.h"

namespace vcl {
class TDateEdit;
class TLabel;
class TMemo;
class TQuery;
class TRadioGroup;
}

namespace kaldo {

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
    VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto, TF_Print_Form5)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(vcl::TComponent* owner);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    vcl::TLabel* lblDataBase = nullptr;
    vcl::TDateEdit* edtDataBase = nullptr;
    vcl::TLabel* lblJustificativa = nullptr;
    vcl::TMemo* mmJustificativa = nullptr;
    vcl::TRadioGroup* rdgValorDocumento = nullptr;
    vcl::TQuery* qryParametrosFinanceiro = nullptr;
    vcl::TQuery* Q_ParametrosPlugBoleto = nullptr;
    vcl::TQuery* Q_Obs_Banco = nullptr;
    vcl::TQuery* Q_SolicitaPlugBoleto = nullptr;

    double SequencialTitulo = 0;
    bool NovoBoletoGerado = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    QString FSQLPlugBoleto;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void B_VisualizaClick(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);
    void B_EnviaClick(vcl::TObject* Sender);
    void rdgValorDocumentoClick(vcl::TObject* Sender);

    void setSequencialTitulo(double sequencial);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    void habilitaOpcaoValorDocumento(bool habilitar);
    void HabilitaDesabilitaComponentes(bool habilitar);

private:
    void VisualizaImprime(bool visualiza);
    void CaminhoServico(bool visualiza);
    void GeraNossoNumero(double titulo);
    // The title's original due date: the list's current row when it stands
    // on this title, else the title's own row; 0 when it has none.
    vcl::TDateTime VencimentoOriginal();
    void OrdenaBarra();
    int TamanhoJustificativa() const;
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto;

} // namespace kaldo
