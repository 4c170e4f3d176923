// TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo ("Detalhes Imposto"): the
// dialog of another tax or withholding of an incoming note, a record editor
// on the detail screen's Q_Outra_Tributacao.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TPanel;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(vcl::TComponent* owner);

    vcl::TDataSource* DS_Outra = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;          // CODIGO_TIPO_IMPOSTO
    vcl::TSpeedButton* b_imposto = nullptr;
    vcl::TDBEdit* DBEditNomeImposto = nullptr;   // NOME_IMPOSTO
    vcl::TPanel* PanelCodigoRetencao = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;          // CODIGO_RETENCAO
    vcl::TSpeedButton* b_CodigoRetencao = nullptr;
    vcl::TDBEdit* DBEditDescricaoRetencao = nullptr;   // DESCRICAO_CODIGO_RETENCAO
    vcl::TDBEdit* DBEdit1 = nullptr;          // BASE_CALCULO
    vcl::TDBEdit* DBEdit2 = nullptr;          // ALIQUOTA
    vcl::TDBEdit* DBEdit3 = nullptr;          // IMPOSTO_CREDITADO
    vcl::TDBCheckBox* chkLiberadoImposto = nullptr;   // LIBERADO_IMPOSTO_CREDITADO

    double baseCalculo_Old = 0, baseCalculo_New = 0, aliquota_Old = 0, aliquota_New = 0;

    void FormShow(vcl::TObject* Sender);
    void b_impostoClick(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void DBEdit4KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_CodigoRetencaoClick(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void DBEdit5KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void chkLiberadoImpostoClick(vcl::TObject* Sender);

private:
    bool saindoTipo_ = false;   // the type exit moves the focus out of the type field itself
};

extern TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

} // namespace kaldo
