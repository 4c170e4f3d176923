// The barcode types of a bank and their field configurations, kept from the
// bank registry's tab "Tipos de Códigos de Barra": TF_TipoCodBar ("Tipo de
// CodBar") edits a type and lists its fields, TF_Config_Boleto ("Detalhes
// Pagamento Eletrônico") edits one field, TF_Copia_Config_Boleto copies a type
// with its fields to another bank.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_Filter.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TcxGrid;
class TcxGridDBTableView;
class TDBRadioGroup;
class TEdit;
class TLabel;
class TQuery;
class TSpeedButton;
class TUpdateSQL;
}

namespace kaldo {

class TF_Config_Boleto;

class TF_TipoCodBar : public TF_DetailGrid2 {
    VCL_CLASS(TF_TipoCodBar, TF_DetailGrid2)
public:
    // `tipos` is the bank detail's list of types, whose row this form edits.
    TF_TipoCodBar(vcl::TComponent* owner, vcl::TDataSource* tipos);
    ~TF_TipoCodBar() override;

    vcl::TDBEdit* DBEdit1 = nullptr;           // ID_TIPO_CODBAR, shown only
    vcl::TDBEdit* DBEdit2 = nullptr;           // DESCRICAO
    vcl::TDBCheckBox* DBCheckBox1 = nullptr;   // CODIGO_BARRA_PADRAO
    vcl::TcxGrid* grdCfgBoleto = nullptr;   // grouped by the layout (barcode, line)
    vcl::TcxGridDBTableView* grdCfgBoletoDBTableView1 = nullptr;
    vcl::TSpeedButton* bt_Adiciona = nullptr;
    vcl::TSpeedButton* bt_Modifica = nullptr;
    vcl::TSpeedButton* bt_Exclui = nullptr;
    vcl::TQuery* Q_Config_Boleto = nullptr;
    vcl::TUpdateSQL* Upd_Config_Boleto = nullptr;
    vcl::TDataSource* DS_Config_Boleto = nullptr;

    void FormShow(vcl::TObject* Sender);
    void Grava() override;
    void ChamaCadastroConfigBoleto(vcl::TObject* Sender);
    void Q_Config_BoletoNewRecord(vcl::TDataSet* DataSet);
    void AbreCampos();

private:
    vcl::TDataSet* Tipo() const;
    vcl::TDataSource* tipos_;
};

class TF_Config_Boleto : public TF_DetailGrid2 {
    VCL_CLASS(TF_Config_Boleto, TF_DetailGrid2)
public:
    TF_Config_Boleto(vcl::TComponent* owner, vcl::TDataSource* campos);
    ~TF_Config_Boleto() override;

    vcl::TDBEdit* DBEdit1 = nullptr;           // ORDEM
    vcl::TDBEdit* DBEdit2 = nullptr;           // NOME_CAMPO
    vcl::TSpeedButton* B_Campo = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;           // DESCRICAO
    vcl::TDBEdit* DBEdit4 = nullptr;           // POSICAO
    vcl::TDBEdit* DBEdit5 = nullptr;           // TAMANHO
    vcl::TDBRadioGroup* DBRadioGroup1 = nullptr;   // TIPO

    void Grava() override;
    void DBEdit2Exit(vcl::TObject* Sender);
    void B_CampoClick(vcl::TObject* Sender);
    // A column of the payment table, compared exactly (a bound parameter).
    static bool CampoValido(const QString& nome);

private:
    vcl::TDataSet* Campo() const;
    vcl::TDataSource* campos_;
};

class TF_Copia_Config_Boleto : public TFilter {
    VCL_CLASS(TF_Copia_Config_Boleto, TFilter)
public:
    explicit TF_Copia_Config_Boleto(vcl::TComponent* owner);
    ~TF_Copia_Config_Boleto() override;

    vcl::TLabel* L_BancoOrigem = nullptr;
    vcl::TLabel* L_TipoCodBarOrigem = nullptr;
    vcl::TEdit* edtBanco = nullptr;
    vcl::TSpeedButton* b_banco = nullptr;
    vcl::TLabel* lblNomeBanco = nullptr;
    vcl::TQuery* Q_ExecCopia = nullptr;
    double codigoBancoOrigem = 0;
    double idTipoCodBarOrigem = 0;

    void edtBancoExit(vcl::TObject* Sender);
    void b_bancoClick(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
};

extern TF_TipoCodBar* F_TipoCodBar;
extern TF_Config_Boleto* F_Config_Boleto;
extern TF_Copia_Config_Boleto* F_Copia_Config_Boleto;

} // namespace kaldo
