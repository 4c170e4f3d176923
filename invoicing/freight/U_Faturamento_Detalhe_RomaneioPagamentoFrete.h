// TF_Faturamento_Detalhe_RomaneioPagamentoFrete (unit
// U_Faturamento_Detalhe_RomaneioPagamentoFrete): one freight payment of a load
// list, with its freight components and its instalments. The record it edits
// is the detail screen's Q_PagamentoFrete; the statements and the row rules of
// that query live here too, so the screen and this editor share them.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBText;
class TLabel;
class TPageControl;
class TTabSheet;
class TUpdateSQL;
}

namespace kaldo {

// The SQL of Q_PagamentoFrete (parameter SEQUENCIAL_ROMANEIO) and of its
// update object, every numeric flag and value written through COALESCE(.., 0).
void PreparaPagamentoFrete(vcl::TQuery* Q_PagamentoFrete, vcl::TUpdateSQL* UPD_PagamentoFrete);
// A new payment: its key from the sequence, the load list, the five numeric fields 0.
void NovoPagamentoFrete(vcl::TDataSet* DataSet, double sequencialRomaneio);
// The payments' money fields after open: ",0.00" (the grid and the editor show them so).
void FormataPagamentoFrete(vcl::TDataSet* DataSet);
// The checks before a payment is stored: an error box and a silent abort.
void ValidaPagamentoFrete(vcl::TDataSet* DataSet);
// Components, then instalments of a payment, in the current transaction.
void ExcluiDetalhesPagamento(double idRomaneioPagamentoFrete);

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public TF_DetailGrid5 {
    VCL_CLASS(TF_Faturamento_Detalhe_RomaneioPagamentoFrete, TF_DetailGrid5)
public:
    // `pagamentoFrete` is the screen's Q_PagamentoFrete, the record edited.
    explicit TF_Faturamento_Detalhe_RomaneioPagamentoFrete(vcl::TComponent* owner, vcl::TQuery* pagamentoFrete = nullptr);

    vcl::TPanel* pnlDados = nullptr;
    vcl::TDBEdit *DBEResponsavel = nullptr, *DBEValorTotalFrete = nullptr, *DBEBanco = nullptr,
                 *DBEAgencia = nullptr, *DBEDigito = nullptr, *DBECNPJ = nullptr, *DBEChavePix = nullptr,
                 *DBEValorContrato = nullptr, *DBEVALORADIANTAMENTO = nullptr;
    vcl::TDBText *DBTResponsavel = nullptr, *DBTBanco = nullptr;
    vcl::TSpeedButton *B_Entidade = nullptr, *B_Banco = nullptr;
    vcl::TDBLookupComboBox *DBLK_TipoPagamento = nullptr, *DBLK_AntecipacaoParcela = nullptr;
    vcl::TDBCheckBox *DBCB_AltoDesempenho = nullptr, *DBCB_AntecipaAdiantamento = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet *tbsComponentes = nullptr, *tbsInfoPrazo = nullptr;
    vcl::TDBGrid *grdComponentes = nullptr, *grdInfoPrazo = nullptr;
    vcl::TSpeedButton *B_AddCompPag = nullptr, *B_ModPagFrete = nullptr, *B_ExcluiPagFrete = nullptr,
                      *B_AddInfoPrazo = nullptr, *B_ModPagPrazo = nullptr, *B_ExcluiPagPrazo = nullptr;

    vcl::TQuery *Q_TipoPagamento = nullptr, *Q_AntecipacaoParcela = nullptr, *Q_ComponentesPagFrete = nullptr,
                *Q_InformacoesPagPrazo = nullptr;
    vcl::TUpdateSQL *UPD_ComponentesPagFrete = nullptr, *UPD_InformacoesPagPrazo = nullptr;
    vcl::TDataSource *DS_PagamentoFrete = nullptr, *DS_TipoPagamento = nullptr, *DS_AntecipacaoParcela = nullptr,
                     *DS_ComponentesPagFrete = nullptr, *DS_InformacoesPagPrazo = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_EntidadeClick(vcl::TObject* Sender);
    void B_BancoClick(vcl::TObject* Sender);
    void DBEResponsavelExit(vcl::TObject* Sender);
    void DBEBancoExit(vcl::TObject* Sender);
    void DBEAgenciaExit(vcl::TObject* Sender);
    void DBEDigitoExit(vcl::TObject* Sender);
    void DBECNPJExit(vcl::TObject* Sender);
    void DBEVALORADIANTAMENTOExit(vcl::TObject* Sender);
    void DBLK_TipoPagamentoCloseUp(vcl::TObject* Sender);
    void B_AddCompPagClick(vcl::TObject* Sender);
    void B_ModPagFreteClick(vcl::TObject* Sender);
    void B_ExcluiPagFreteClick(vcl::TObject* Sender);
    void B_AddInfoPrazoClick(vcl::TObject* Sender);
    void B_ModPagPrazoClick(vcl::TObject* Sender);
    void B_ExcluiPagPrazoClick(vcl::TObject* Sender);
    void Q_ComponentesPagFreteAfterOpen(vcl::TDataSet* DataSet);
    void Q_ComponentesPagFreteAfterInsert(vcl::TDataSet* DataSet);
    void Q_ComponentesPagFreteBeforePost(vcl::TDataSet* DataSet);
    void Q_InformacoesPagPrazoAfterOpen(vcl::TDataSet* DataSet);
    void Q_InformacoesPagPrazoAfterInsert(vcl::TDataSet* DataSet);
    void Q_InformacoesPagPrazoBeforePost(vcl::TDataSet* DataSet);

private:
    void HabilitaCnpjIpef(bool habilita);
    void HabilitaDadosBancarios(bool habilita);
    void HabilitaAntecipaAdiantamento(bool habilita);
    bool PossuiParcelas();
    bool ComponentesConferemContrato();
    bool ParcelasConferemContrato();
    bool VencimentoPosterior(vcl::TDataSet* parcela);
    bool PagamentoGravado();
    double IdPagamento() const;
    bool Editando() const;
    void AbreDetalhes();
    void GravaPagamentoAntesDeDetalhe();
    template <class D>
    void EditaDetalhe(vcl::TQuery* detalhe, int operacao);

    vcl::TQuery* pagamento_ = nullptr;
};

extern TF_Faturamento_Detalhe_RomaneioPagamentoFrete* F_Faturamento_Detalhe_RomaneioPagamentoFrete;

} // namespace kaldo
