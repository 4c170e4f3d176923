// TF_Banco: the bank registry ("Banco"), the banks of KALDO_FIN.BANCO;
// TF_Banco_Detalhe: its editor ("Detalhes do Banco") on the browse's
// DS_Banco, with the bank's identity, its electronic-payment settings and
// the financial products it offers (added and removed at once).
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_EntryGrid2.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TLabel;
class TPageControl;
class TPopupMenu;
class TPanel;
class TQuery;
class TSpeedButton;
class TTabSheet;
class TUpdateSQL;
}

namespace kaldo {

class TF_Banco_Detalhe;

class TF_Banco : public TF_EntryGrid2 {
    VCL_CLASS(TF_Banco, TF_EntryGrid2)
public:
    explicit TF_Banco(vcl::TComponent* owner);
    ~TF_Banco() override;

    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TQuery* Q_Banco = nullptr;
    vcl::TUpdateSQL* Upd_Banco = nullptr;
    vcl::TDataSource* DS_Banco = nullptr;

    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void Q_BancoAfterInsert(vcl::TDataSet* DataSet);
    void Q_BancoBeforePost(vcl::TDataSet* DataSet);
};

class TF_Banco_Detalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_Banco_Detalhe, TF_DetailGrid2)
public:
    TF_Banco_Detalhe(vcl::TComponent* owner, TF_Banco* browse);
    ~TF_Banco_Detalhe() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;           // CODIGO_BANCO
    vcl::TDBEdit* DBEdit2 = nullptr;           // NOME
    vcl::TDBEdit* DBEdit3 = nullptr;           // HOME_PAGE
    vcl::TDBCheckBox* DBCheckBox1 = nullptr;   // BANCO_CORRESPONDENTE
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabPagamentoEletronico = nullptr;
    vcl::TDBEdit* edtGeraRemessa = nullptr;        // REMESSA_PAGAMENTO_ELETRONICO
    vcl::TDBEdit* edtProcessaRetorno = nullptr;    // RETORNO_PAGAMENTO_ELETRONICO
    vcl::TDBComboBox* cmbLeiaute = nullptr;        // LEIAUTE_PAGFOR
    vcl::TDBEdit* edtCodigoISPB = nullptr;         // CODIGO_ISPB
    vcl::TDBEdit* edtVersaoLeiaute = nullptr;      // VERSAO_LEIAUTE_ARQUIVO_PAGFOR
    vcl::TDBEdit* edtDensidade = nullptr;          // DENSIDADE_GRAVACAO_PAGFOR
    vcl::TDBEdit* edtNumeroInicial = nullptr;      // NUMERO_INICIAL_REMESSA_PAGFOR
    vcl::TTabSheet* TabCheque = nullptr;
    vcl::TSpeedButton* b_valor = nullptr;
    vcl::TSpeedButton* b_extenso1 = nullptr;
    vcl::TSpeedButton* b_extenso2 = nullptr;
    vcl::TSpeedButton* b_nominal = nullptr;
    vcl::TSpeedButton* b_cidade = nullptr;
    vcl::TSpeedButton* b_ano = nullptr;
    vcl::TSpeedButton* btVencimento = nullptr;
    vcl::TTabSheet* TabTiposCodBar = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TLabel* lblPadrao = nullptr;
    vcl::TSpeedButton* bt_AdicionaTpCodBar = nullptr;
    vcl::TSpeedButton* bt_ModificaTpCodBar = nullptr;
    vcl::TSpeedButton* bt_ExcluirTpCodBar = nullptr;
    vcl::TSpeedButton* b_copiaTpCodBar = nullptr;
    vcl::TPopupMenu* PopupMenuTipos = nullptr;
    vcl::TPopupMenu* PopupMenuExtrato = nullptr;
    vcl::TQuery* Q_TipoCodBar = nullptr;
    vcl::TUpdateSQL* Upd_TipoCodBar = nullptr;
    vcl::TDataSource* DS_TipoCodBar = nullptr;
    vcl::TTabSheet* TabExtratoBancario = nullptr;
    vcl::TDBGrid* DBGrid3 = nullptr;
    vcl::TSpeedButton* B_AdicionaExtrato = nullptr;
    vcl::TSpeedButton* B_ModificaExtrato = nullptr;
    vcl::TSpeedButton* B_ExcluiExtrato = nullptr;
    vcl::TQuery* Q_HistConcBanco = nullptr;
    vcl::TUpdateSQL* Upd_HistConcBanco = nullptr;
    vcl::TDataSource* DS_HistConcBanco = nullptr;
    vcl::TTabSheet* TabProdutoFinanceiro = nullptr;
    vcl::TDBGrid* DBGrid4 = nullptr;
    vcl::TSpeedButton* B_AdicionaProduto = nullptr;
    vcl::TSpeedButton* B_ExcluiProduto = nullptr;
    vcl::TQuery* Q_ProdutoFinanceiro = nullptr;
    vcl::TUpdateSQL* Upd_ProdutoFinanceiro = nullptr;
    vcl::TDataSource* DS_ProdutoFinanceiro = nullptr;

    void FormShow(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void edtCodigoISPBKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void B_AdicionaProdutoClick(vcl::TObject* Sender);
    void B_ExcluiProdutoClick(vcl::TObject* Sender);
    void bt_AdicionaTpCodBarClick(vcl::TObject* Sender);
    void bt_ModificaTpCodBarClick(vcl::TObject* Sender);
    void bt_ExcluirTpCodBarClick(vcl::TObject* Sender);
    void b_copiaTpCodBarClick(vcl::TObject* Sender);
    void Q_TipoCodBarNewRecord(vcl::TDataSet* DataSet);
    void ExtratoClick(vcl::TObject* Sender);
    // Each part of the cheque opens its dialog, made for the click and released after it.
    void ChequeClick(vcl::TObject* Sender);
    void Q_HistConcBancoNewRecord(vcl::TDataSet* DataSet);
    // A homologated boleto account of the bank, directly or through a correspondent account.
    bool BancoPossuiHomologacao(double codigoBanco);
    void LiberaEdicaoBanco(bool libera);

private:
    // The bank in the database, and back in edit, before a type is added or changed.
    void GravaBanco();
    TF_Banco* browse_;
};

extern TF_Banco* F_Banco;
extern TF_Banco_Detalhe* F_Banco_Detalhe;

} // namespace kaldo
