// TF_Faturamento_Detalhe_RomaneioCompPagFrete (unit
// U_Faturamento_Detalhe_RomaneioCompPagFrete): one freight component of a
// freight payment, on the payment editor's Q_ComponentesPagFrete.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
}

namespace kaldo {

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public TF_DetailGrid5 {
    VCL_CLASS(TF_Faturamento_Detalhe_RomaneioCompPagFrete, TF_DetailGrid5)
public:
    // The form keeps the data source without owning it: it must outlive the dialog and have its
    // dataset attached before the form is shown.
    TF_Faturamento_Detalhe_RomaneioCompPagFrete(vcl::TComponent* owner, vcl::TDataSource* componentes);

    vcl::TDBLookupComboBox* DBLK_TipoComponente = nullptr;
    vcl::TDBEdit *DBEValorComponente = nullptr, *DBEDescricao = nullptr;
    vcl::TQuery* Q_TipoComponente = nullptr;
    vcl::TDataSource* DS_TipoComponente = nullptr;

    void FormShow(vcl::TObject* Sender);
    // Serves the combo's close-up and exit events and is also called by FormShow.
    void DBLK_TipoComponenteCloseUp(vcl::TObject* Sender);

private:
    // Gives the type handler access to the current component row.
    vcl::TDataSource* componentes_ = nullptr;
};

} // namespace kaldo
