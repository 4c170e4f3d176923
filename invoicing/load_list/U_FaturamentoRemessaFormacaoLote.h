// TF_FaturamentoRemessaFormacaoLote (unit U_FaturamentoRemessaFormacaoLote):
// links the items of one order of a load list to an authorised lot-formation
// NF-e, with the quantity exported and the export registration (RE).
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSet;
class TQuery;
class TDataSource;
class TDBGrid;
class TEdit;
class TLabel;
}

namespace kaldo {

class TF_FaturamentoRemessaFormacaoLote : public TF_Single_Form5 {
    VCL_CLASS(TF_FaturamentoRemessaFormacaoLote, TF_Single_Form5)
public:
    explicit TF_FaturamentoRemessaFormacaoLote(vcl::TComponent* owner);

    double FSequencialRomaneio = 0;

    vcl::TSpeedButton *B_Confirmar = nullptr, *B_Cancelar = nullptr;
    vcl::TEdit *edtPedido = nullptr, *edtNFeLote = nullptr, *edtNumeroRE = nullptr;
    vcl::TSpeedButton *btnPedido = nullptr, *btnNFeLote = nullptr;
    vcl::TLabel *txtPedido = nullptr, *txtNFeLote = nullptr, *txtRomaneio = nullptr;
    vcl::TPanel* pnlAguarde = nullptr;
    vcl::TDBGrid* grdItens = nullptr;
    vcl::TQuery *Q_Itens = nullptr, *Q_Transacao = nullptr;
    vcl::TDataSource* DS_Itens = nullptr;

    void FormShow(vcl::TObject* Sender);
    void edtPedidoExit(vcl::TObject* Sender);
    void edtPedidoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void btnPedidoClick(vcl::TObject* Sender);
    void edtNFeLoteEnter(vcl::TObject* Sender);
    void edtNFeLoteExit(vcl::TObject* Sender);
    void edtNFeLoteKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void btnNFeLoteClick(vcl::TObject* Sender);
    void edtNumeroREExit(vcl::TObject* Sender);
    void Q_ItensAfterOpen(vcl::TDataSet* DataSet);
    void Q_ItensBeforePost(vcl::TDataSet* DataSet);
    void B_ConfirmarClick(vcl::TObject* Sender);
    void B_CancelarClick(vcl::TObject* Sender);

private:
    double FSequencialPedido = 0, FSequencialPedidoOLD = 0;
    double FIDNotaFiscal = 0, FIDNotaFiscalOld = 0;
    double FNumeroNFe = 0, FNumeroNFeOld = 0;
    void ZeraNFe();
};

extern TF_FaturamentoRemessaFormacaoLote* F_FaturamentoRemessaFormacaoLote;

} // namespace kaldo
