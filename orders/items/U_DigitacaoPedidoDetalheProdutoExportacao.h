// TF_DigitacaoPedidoDetalheProdutoExportacao: "Detalhe Itens Exportação",
// one incoming note an indirect-export item ships, with its export
// registration (R.E.) and quantity, on the item editor's export rows. F3 on the
// note key searches the notes of the item's material with balance left.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBText;
}

namespace kaldo {

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
    VCL_CLASS(TF_DigitacaoPedidoDetalheProdutoExportacao, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheProdutoExportacao(vcl::TComponent* owner, vcl::TDataSource* ds);
    ~TF_DigitacaoPedidoDetalheProdutoExportacao() override;

    vcl::TDBEdit* edtNumeroRE = nullptr;
    vcl::TDBEdit* edtSequencialNotaEntrada = nullptr;
    vcl::TSpeedButton* btnNotaEntrada = nullptr;
    vcl::TDBText* txtNotaEntrada = nullptr;
    vcl::TDBText* txtSerie = nullptr;
    vcl::TDBText* txtDataEntrada = nullptr;
    vcl::TDBText* txtFornecedor = nullptr;
    vcl::TDBEdit* edtQuantidadeExportada = nullptr;

    void btnNotaEntradaClick(vcl::TObject* Sender);
    void edtSequencialNotaEntradaExit(vcl::TObject* Sender);
    void edtSequencialNotaEntradaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
};

extern TF_DigitacaoPedidoDetalheProdutoExportacao* F_DigitacaoPedidoDetalheProdutoExportacao;

} // namespace kaldo
