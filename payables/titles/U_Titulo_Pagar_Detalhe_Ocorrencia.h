// TF_Titulo_Pagar_Detalhe_Ocorrencia: the editor of one occurrence of a
// payable title, over the detail's Q_HistoricoOcorrencia; the complement is
// typed in an unbound masked edit shaped by the occurrence type.
// TF_Titulo_Pagar_Ocorrencia: the read-only view of an occurrence's remark.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
class TLabel;
class TMaskEdit;
class TMemo;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    VCL_CLASS(TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_DetailGrid2)
public:
    TF_Titulo_Pagar_Detalhe_Ocorrencia(vcl::TComponent* owner, TF_Titulo_Pagar_Detalhe* detalhe);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    vcl::TDBDateEdit* DBDateEdit1 = nullptr;   // DATA
    vcl::TDBEdit* DBEdit1 = nullptr;   // ID_OCORRENCIA_PAGAR
    vcl::TSpeedButton* b_ocorrencia = nullptr;
    vcl::TDBText* DBText1 = nullptr;   // DESCRICAO_OCORRENCIA
    vcl::TMaskEdit* AdrockMaskEdit1 = nullptr;   // copied into COMPLEMENTO
    vcl::TDBMemo* DBMemo1 = nullptr;   // OBSERVACAO

    void FormShow(vcl::TObject* Sender);
    void b_ocorrenciaClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void AdrockMaskEdit1Change(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);

private:
    TF_Titulo_Pagar_Detalhe* detalhe_;
};

class TF_Titulo_Pagar_Ocorrencia : public vcl::TForm {
    VCL_CLASS(TF_Titulo_Pagar_Ocorrencia, vcl::TForm)
public:
    explicit TF_Titulo_Pagar_Ocorrencia(vcl::TComponent* owner);
    vcl::TMemo* mObservacao = nullptr;
};

// "Operação não permitida! ..." for a type the session user may not use.
QString MensagemOcorrenciaNaoPermitida(const QString& descricao);

extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;
extern TF_Titulo_Pagar_Ocorrencia* F_Titulo_Pagar_Ocorrencia;

} // namespace kaldo
