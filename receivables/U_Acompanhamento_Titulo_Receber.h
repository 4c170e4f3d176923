// TF_Acompanhamento_Titulo_Receber: one collection follow-up comment of a
// receivable title, on the title editor's Q_Comentario.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TCheckBox;
class TDataSource;
class TDBDateEdit;
class TDBMemo;
class TLabel;
}

namespace kaldo {

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
    VCL_CLASS(TF_Acompanhamento_Titulo_Receber, TF_DetailGrid5)
public:
    // `ds`: the editor's Ds_Comentario.
    explicit TF_Acompanhamento_Titulo_Receber(vcl::TComponent* owner, vcl::TDataSource* ds = nullptr);
    ~TF_Acompanhamento_Titulo_Receber() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBMemo* DBRichEdit1 = nullptr;   // the comment (a plain memo stands in for the rich edit)
    vcl::TCheckBox* cbProxAcompanhamento = nullptr;
    vcl::TDBDateEdit* DBEDATA_PROX_OCORRENCIA = nullptr;

    void FormShow(vcl::TObject* Sender);
    void cbProxAcompanhamentoClick(vcl::TObject* Sender);
};

extern TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber;

} // namespace kaldo
