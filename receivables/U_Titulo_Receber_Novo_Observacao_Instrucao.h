// TF_Titulo_Receber_Novo_Observacao_Instrucao: the full remark of one
// instruction of the title editor's list, bound to its DSQ_Instrucao_Titulo.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TDataSource;
class TDBMemo;
}

namespace kaldo {

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
    VCL_CLASS(TF_Titulo_Receber_Novo_Observacao_Instrucao, TFilter)
public:
    explicit TF_Titulo_Receber_Novo_Observacao_Instrucao(vcl::TComponent* owner, vcl::TDataSource* ds = nullptr);
    ~TF_Titulo_Receber_Novo_Observacao_Instrucao() override;

    vcl::TDBMemo* DBMemo1 = nullptr;

    void FormShow(vcl::TObject* Sender);
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao;

} // namespace kaldo
