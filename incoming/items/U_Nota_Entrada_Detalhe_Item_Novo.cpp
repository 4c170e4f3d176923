#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"));
    SetCaption(QStringLiteral("Item da Nota Entrada"));
    SetClientWidth(760);
    SetClientHeight(480);
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    TabSheetItem = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheetItem"));
    TabSheetItem->SetPageControl(PageControl1);
    TabSheetItem->SetCaption(QStringLiteral("Item"));
    DBEdit1 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit1"), {8, 22, 80, 21});
    DBEdit12 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit12"), {8, 64, 80, 21});
    DBEdit17 = Make<TDBEdit>(this, TabSheetItem, QStringLiteral("DBEdit17"), {96, 64, 60, 21});
}

// The header's discount edit follows the items' discounts; the item
// editor's discount issue fills it.
void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(const QString&, double, double) {}

} // namespace kaldo
