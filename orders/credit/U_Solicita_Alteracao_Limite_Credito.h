// Credit-limit change requests: the browse of the requests of a period and
// client, and the editor of one request with the client's credit situation.
// The order detail files a request for its client through DadosCliente.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid5.h"

namespace vcl {
class TDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
class TEdit;
class TGroupBox;
class TLabel;
class TcxGrid;
}

namespace kaldo {

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
    VCL_CLASS(TF_Solicita_Alteracao_Limite_Credito, TF_EntryGrid5)
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(vcl::TComponent* owner);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TDateEdit* edtDataInicial = nullptr;
    vcl::TDateEdit* edtDataFinal = nullptr;
    vcl::TEdit* edtCliente = nullptr;
    vcl::TLabel* lblCliente = nullptr;
    vcl::TSpeedButton* B_ClienteSolicitaLimite = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TQuery* Q_ValidaUsuario = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
    void B_PrintClick(vcl::TObject* Sender);
    void B_ClienteSolicitaLimiteClick(vcl::TObject* Sender);
    void edtClienteExit(vcl::TObject* Sender);
    void edtClienteKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void MainTableAfterOpen(vcl::TDataSet* DataSet);
    void MainTableAfterInsert(vcl::TDataSet* DataSet);
    // Opens the list for the filters of the screen.
    void AbreLista();
};

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
    VCL_CLASS(TF_Solicita_Alteracao_Limite_Credito_Detalhe, TF_DetailGrid5)
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(vcl::TComponent* owner);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    vcl::TDBEdit* DBE_Codigo = nullptr;
    vcl::TSpeedButton* B_ProcuraCliente = nullptr;
    vcl::TLabel* lblCNPJ = nullptr;
    vcl::TLabel* lblRazaoSocial = nullptr;
    vcl::TDBText* DBT_CNPJ = nullptr;
    vcl::TDBText* DBT_RazaoSocial = nullptr;
    vcl::TDBText* DBT_NomeFantasia = nullptr;
    vcl::TDBEdit* DBE_LimiteSolicitado = nullptr;
    vcl::TDBMemo* DBM_Motivo = nullptr;
    vcl::TGroupBox* gbEstaSolicitacao = nullptr;
    vcl::TDBText *DBT_Situacao = nullptr, *DBT_User = nullptr, *DBT_DataUser = nullptr, *DBT_AprovadoPor = nullptr,
                 *DBT_Origem = nullptr;
    vcl::TGroupBox* gbSituacaoCliente = nullptr;
    vcl::TLabel* lblRede = nullptr;
    vcl::TDBText* DBT_SituacaoCliente = nullptr;
    std::vector<vcl::TDBText*> colunaRede;
    vcl::TQuery* Q_Situacao_Cliente = nullptr;
    vcl::TDataSource* DS_Situacao_Cliente = nullptr;
    vcl::TDataSource* DS_Solicitacao = nullptr;

    // Files a request of `AOrigem` for the client and shows it modally.
    void DadosCliente(const QString& AOrigem, double ACodigoCliente);
    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void DBE_CodigoExit(vcl::TObject* Sender);
    void B_ProcuraClienteClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void Q_Situacao_ClienteAfterOpen(vcl::TDataSet* DataSet);

private:
    void RotulosPorPessoa(const QString& tipoPessoa);
    void HabilitaNovo(bool v);
};

extern TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito;
extern TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe;

// The client search of both screens: the chosen CODIGO_CLIENTE, or Null.
vcl::Variant PesquisaClienteSolicitacao();

} // namespace kaldo
