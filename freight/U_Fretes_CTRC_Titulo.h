// TF_Fretes_CTRC_Titulo: the accounting data of the documents a freight
// bill's note generation creates (the payer's payable title or incoming note,
// the carrier's receivable title), proposed from the company's parameters and
// the cargo nature, checked on leaving each field and written back into the
// register's title data on OK.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TDateEdit;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TQuery;
}

namespace kaldo {

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public TFilter {
    VCL_CLASS(TF_Fretes_CTRC_Titulo, TFilter)
public:
    explicit TF_Fretes_CTRC_Titulo(vcl::TComponent* owner);
    ~TF_Fretes_CTRC_Titulo() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TEdit* Edit5 = nullptr;   // payable commitment or account
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    vcl::TLabel* Label13 = nullptr;
    vcl::TEdit* Edit1 = nullptr;   // payable cost object
    vcl::TSpeedButton* SpeedButton17 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TDateEdit* Vencimento_Pagar = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;
    vcl::TLabel* Label11 = nullptr;
    vcl::TEdit* Edit4 = nullptr;   // receivable commitment or account
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TLabel* Label10 = nullptr;
    vcl::TEdit* Edit2 = nullptr;   // receivable cost object
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TEdit* Edit3 = nullptr;   // collection kind
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TDateEdit* Vencimento_Receber = nullptr;
    vcl::TMemo* Memo2 = nullptr;

    vcl::TQuery* Q_Parametro_Receber = nullptr;
    vcl::TQuery* Q_FreteCTRC = nullptr;
    vcl::TQuery* Q_NaturezaCarga = nullptr;
    vcl::TQuery* Q_ContaContabil = nullptr;

    int plano_contas_unificado = 0;

    void FormShow(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void Edit1Exit(vcl::TObject* Sender);
    void Edit2Exit(vcl::TObject* Sender);
    void Edit3Exit(vcl::TObject* Sender);
    void Edit4Exit(vcl::TObject* Sender);
    void Edit5Exit(vcl::TObject* Sender);
    void SpeedButton17Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void Vencimento_PagarExit(vcl::TObject* Sender);
    void Vencimento_ReceberExit(vcl::TObject* Sender);
    void verifica_conta_contabil(const QString& tipo, const QString& codigo);

    // The cargo nature's INCLUI_TITULO_PAGAR as the opening read it.
    double IncluiTituloPagar() const;

private:
    TF_Fretes_CTRC* Registro() const;
    double Empresa() const;
    void ChecaEmpenho(vcl::TEdit* campo);
    void PesquisaObjeto(vcl::TEdit* campo, vcl::TEdit* empenho, const QString& tipo);
    void Pesquisa(vcl::TEdit* campo, const QString& sql, int resultado, int coluna, int operador,
                  void (TF_Fretes_CTRC_Titulo::*saida)(vcl::TObject*), const char* parametro = nullptr,
                  double valor = 0);
    void Vencimento(vcl::TDateEdit* data);
    bool Fixo(const char* coluna) const;
};

extern TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo;

} // namespace kaldo
