// TF_NotaEntradaDetalheItemAdicao_Novo: "Adição", one addition of an
// incoming item's import declaration, edited on the item editor's Q_Adicao
// (through DS_Adicao) with the record-editor protocol.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBText;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
    VCL_CLASS(TF_NotaEntradaDetalheItemAdicao_Novo, TF_DetailGrid5)
public:
    // `ds` is the item editor's DS_Adicao.
    TF_NotaEntradaDetalheItemAdicao_Novo(vcl::TComponent* owner, vcl::TDataSource* ds);
    ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

    vcl::TDBEdit* DBEdit1 = nullptr;               // NUMERO_ADICAO
    vcl::TDBEdit* DBEdtCodFabricante = nullptr;    // CODIGO_FORNECEDOR, the maker's supplier code
    vcl::TSpeedButton* B_CodFabricante = nullptr;
    vcl::TDBText* DBText1 = nullptr;               // RAZAO_SOCIAL_FABRICANTE
    vcl::TDBEdit* DBEdit3 = nullptr;               // DESCONTO

    void B_CodFabricanteClick(vcl::TObject* Sender);
    void DBEdtCodFabricanteExit(vcl::TObject* Sender);
    void DBEdtCodFabricanteKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
};

extern TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo;

} // namespace kaldo
