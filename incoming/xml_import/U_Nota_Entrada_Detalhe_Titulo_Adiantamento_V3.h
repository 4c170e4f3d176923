// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3: "Titulo Adiantamento", where
// the user marks the supplier's settled advance titles that the note being
// mapped is to consume. It shows and writes the mapping screen's datasets
// (through its global): each marked title becomes an advance line of the
// instalments and is listed under key 1 of the session's IN lists, which the
// advance query leaves out.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TDBGrid;
class TColumn;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, TF_Single_Form)
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(vcl::TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() override;

    double rVALOR_TOTAL = 0;
    vcl::TSpeedButton* btnAdicionaVencimento = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;

    void btnAdicionaVencimentoClick(vcl::TObject* Sender);
    void DBGrid1TitleClick(vcl::TColumn* Column);
};

extern TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3* F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

} // namespace kaldo
