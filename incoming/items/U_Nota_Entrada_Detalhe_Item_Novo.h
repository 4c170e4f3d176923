// TF_Nota_Entrada_Detalhe_Item_Novo: the item editor of an incoming note,
// opened from the detail screen's items tab on the note's Q_Item_Entrada.
// So far it holds its public state and its controls; the item tabs give
// them their behaviour.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDBEdit;
class TPageControl;
class TTabSheet;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(vcl::TComponent* owner);

    // Set when the editor was opened by "Adiciona" of the items tab.
    bool ClickAdiciona = false;
    // The material's fixed-asset control and the operation it asks for.
    int controle_patrimonial = 0;
    QString vOperacaoControlePatrimonial;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheetItem = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;    // CODIGO_MATERIAL
    vcl::TDBEdit* DBEdit12 = nullptr;   // the item's discount
    vcl::TDBEdit* DBEdit17 = nullptr;   // the item's discount in percent

    // The header's discount edit by the items' discounts (write flag "S"/"N",
    // item discount, item key); empty until the discount rules are built.
    void configurarCampoDesconto(const QString& porItem, double descontoNota, double descontoItem);
};

extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

} // namespace kaldo
