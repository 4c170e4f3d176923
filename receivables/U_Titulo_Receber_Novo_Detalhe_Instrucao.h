// TF_Titulo_Receber_Novo_Detalhe_Instrucao: one collection instruction of a
// receivable title, on the title editor's Q_Instrucao. The editor drives it
// through the record-editor protocol; the row rules are the editor's.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
class TLabel;
}

namespace kaldo {

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
    VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe_Instrucao, TF_DetailGrid2)
public:
    // `ds`: the editor's DSQ_Instrucao_Titulo; `titulo`: the editor's title dataset.
    explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(vcl::TComponent* owner, vcl::TDataSource* ds = nullptr,
                                                      vcl::TDataSet* titulo = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TSpeedButton* b_instrucao = nullptr;
    vcl::TDBText* DBText3 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;
    // The title being edited (the editor's MainTable).
    vcl::TDataSet* Titulo = nullptr;

    // Appends the row at the end of the list instead of at the cursor.
    void Novo() override;
    void B_NovoClick(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void b_instrucaoClick(vcl::TObject* Sender);
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;

} // namespace kaldo
