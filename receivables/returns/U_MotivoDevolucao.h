// TF_MotivoDevolucao: "Motivo Devolução", the register of the reasons for
// which customers return merchandise, active or inactive ones by rdgAtivos.
// TF_MotivoDevolucaoDetalhe: its editor on the browse's DS_MainTable.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_EntryGrid2.h"

namespace vcl {
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TQuery;
class TRadioGroup;
class TUpdateSQL;
}

namespace kaldo {

class TF_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucao : public TF_EntryGrid2 {
    VCL_CLASS(TF_MotivoDevolucao, TF_EntryGrid2)
public:
    explicit TF_MotivoDevolucao(vcl::TComponent* owner);
    ~TF_MotivoDevolucao() override;

    vcl::TRadioGroup* rdgAtivos = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TQuery* Q_MotivoDevolucao = nullptr;
    vcl::TUpdateSQL* UpdateSQL1 = nullptr;
    vcl::TDataSource* DS_MainTable = nullptr;

    // The ATIVO value of the chosen item: 1 "Ativo", 0 "Inativo".
    int Ativo() const;
    // Reopens the list with the chosen ATIVO value.
    void Reabre();

    void FormShow(vcl::TObject* Sender);
    void rdgAtivosClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void Q_MotivoDevolucaoNewRecord(vcl::TDataSet* DataSet);
    void Q_MotivoDevolucaoBeforePost(vcl::TDataSet* DataSet);
};

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
    VCL_CLASS(TF_MotivoDevolucaoDetalhe, TF_DetailGrid2)
public:
    TF_MotivoDevolucaoDetalhe(vcl::TComponent* owner, TF_MotivoDevolucao* browse);
    ~TF_MotivoDevolucaoDetalhe() override;

    vcl::TDBEdit* DBEdit2 = nullptr;   // the code, read only
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TDBCheckBox* ckbQuebraPeso = nullptr;
    vcl::TDBCheckBox* ckbConfirmar = nullptr;
    vcl::TDBLookupComboBox* cmbSetorOcorrenciaDevolucao = nullptr;
    vcl::TDBCheckBox* ckbAtivo = nullptr;
    vcl::TQuery* qrySetorOcorrenciaDevolucao = nullptr;
    vcl::TDataSource* dsSetorOcorrenciaDevolucao = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

private:
    TF_MotivoDevolucao* browse_;
};

extern TF_MotivoDevolucao* F_MotivoDevolucao;
extern TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe;

} // namespace kaldo
