// TF_Faturamento_Agrupar_Romaneios: merges invoiced and authorised load lists
// of one truck into the one with the lowest number: their orders (numbered on
// after the target's own) and their outgoing notes move to it.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_Faturamento_Agrupar_Romaneios : public TF_DetailGrid5 {
    VCL_CLASS(TF_Faturamento_Agrupar_Romaneios, TF_DetailGrid5)
public:
    // `romaneios`: the invoicing screen's buffer of the chosen load lists.
    TF_Faturamento_Agrupar_Romaneios(vcl::TComponent* owner, vcl::TDataSource* romaneios);

    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TDataSource* DS_AgruparRomaneios = nullptr;

    void B_AgruparClick(vcl::TObject* Sender);
};

} // namespace kaldo
