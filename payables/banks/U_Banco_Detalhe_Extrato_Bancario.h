// TF_Banco_Detalhe_Extrato_Bancario ("Banco Extrato Bancário"): one mapping of
// a text of the bank's statements to the bank histories used for credits and
// for debits, on the bank detail's DS_HistConcBanco.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
class TSpeedButton;
}

namespace kaldo {

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    VCL_CLASS(TF_Banco_Detalhe_Extrato_Bancario, TF_DetailGrid2)
public:
    TF_Banco_Detalhe_Extrato_Bancario(vcl::TComponent* owner, vcl::TDataSource* mapeamentos);
    ~TF_Banco_Detalhe_Extrato_Bancario() override;

    vcl::TDBEdit* DBEdit1 = nullptr;           // HISTORICO_CORRESPONDENTE
    vcl::TDBEdit* DBEdit2 = nullptr;           // CODIGO_HISTORICO_BANCARIO
    vcl::TSpeedButton* b_banco = nullptr;
    vcl::TDBText* DBText1 = nullptr;           // DESC_HIST_CRE
    vcl::TDBEdit* DBEdit3 = nullptr;           // CODIGO_HISTORICO_BANCARIO_DEB
    vcl::TSpeedButton* b_bancoDeb = nullptr;
    vcl::TDBText* DBText2 = nullptr;           // DESC_HIST_DEB
    vcl::TDBCheckBox* DBCheckBox1 = nullptr;   // ATUALIZA_EXTRATO
    vcl::TDBRadioGroup* DBRadioGroup1 = nullptr;   // FORMA_BUSCA_HIST_BANCARIO

    void FormShow(vcl::TObject* Sender);
    void Grava() override;
    void DBEdit2Exit(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void b_bancoClick(vcl::TObject* Sender);
    void b_bancoDebClick(vcl::TObject* Sender);

private:
    // The history of the code column checked against its species type.
    void ConfereHistorico(vcl::TDBEdit* edit, const char* codigo, const char* descricao, const char* tipo, const QString& mensagem);
    void PesquisaHistorico(vcl::TDBEdit* edit, const char* codigo, const char* tipo);
    vcl::TDataSet* Mapa() const;
    vcl::TDataSource* mapeamentos_;
};

extern TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario;

} // namespace kaldo
