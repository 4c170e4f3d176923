// TF_Faturamento_Detalhe_RomaneioInfoPagPrazo (unit
// U_Faturamento_Detalhe_RomaneioInfoPagPrazo): one instalment of a term
// freight payment, on the payment editor's Q_InformacoesPagPrazo.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TcxDBDateEdit;
}

namespace kaldo {

class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public TF_DetailGrid5 {
    VCL_CLASS(TF_Faturamento_Detalhe_RomaneioInfoPagPrazo, TF_DetailGrid5)
public:
    TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(vcl::TComponent* owner, vcl::TDataSource* parcelas);

    vcl::TcxDBDateEdit* DBDE_Vencimento = nullptr;
    vcl::TDBEdit* DBEValorContrato = nullptr;
};

} // namespace kaldo
