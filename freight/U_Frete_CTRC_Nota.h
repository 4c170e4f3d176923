// TF_Frete_CTRC_Nota: one note a freight bill transports, edited on the
// freight editor's note list (its Q_FreteCTRCNota through DS_Frete_CTRC_Nota):
// an own NF-e chosen by search, another issuer's NF-e by its access key, or a
// paper note of model 1A with its values. Each save commits at once.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TcxDBCheckBox;
class TcxDBRadioGroup;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBNumEdit;
class TDBText;
class TLabel;
class TPanel;
}

namespace kaldo {

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
    VCL_CLASS(TF_Frete_CTRC_Nota, TF_DetailGrid2)
public:
    // `ds` is the editor's DS_Frete_CTRC_Nota.
    TF_Frete_CTRC_Nota(vcl::TComponent* owner, vcl::TDataSource* ds);
    ~TF_Frete_CTRC_Nota() override;

    vcl::TcxDBRadioGroup* cxRadioEspecie = nullptr;
    vcl::TPanel* panelNFe = nullptr;
    vcl::TcxDBCheckBox* checkNotaPropria = nullptr;
    vcl::TPanel* panelPropria = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;          // own note number
    vcl::TSpeedButton* b_nota_saida = nullptr;
    vcl::TDBText* DBTextChave = nullptr;      // the own note's access key
    vcl::TPanel* panelTerceiro = nullptr;
    vcl::TDBEdit* DBEditChave = nullptr;      // another issuer's access key
    vcl::TPanel* panelNF = nullptr;
    vcl::TDBEdit* DBDateEmissao = nullptr;
    vcl::TDBEdit* DBEditCFOP = nullptr;
    vcl::TDBEdit* DBEditSerie = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;          // model 1A number
    vcl::TDBNumEdit* DBNumBaseICMS = nullptr;
    vcl::TDBNumEdit* DBNumICMS = nullptr;
    vcl::TDBNumEdit* DBNumBaseICMSST = nullptr;
    vcl::TDBNumEdit* DBNumICMSST = nullptr;
    vcl::TDBNumEdit* DBNumProdutos = nullptr;
    vcl::TDBNumEdit* DBNumTotal = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void cxDBRadioGroup1PropertiesChange(vcl::TObject* Sender);
    void checkNotaPropriaPropertiesChange(vcl::TObject* Sender);
    void b_nota_saidaClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void LimparCampos();

    // The list of the own-note search.
    static const char* const kSQLNotasSaida;

private:
    void MostraGrupos();
    vcl::TDataSet* Row() const;
    vcl::TDataSource* ds_ = nullptr;
};

extern TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota;

} // namespace kaldo
