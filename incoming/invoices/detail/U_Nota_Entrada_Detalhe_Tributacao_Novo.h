// TF_Nota_Entrada_Detalhe_Tributacao_Novo: the dialog of a tax line typed by
// hand on the incoming-invoice detail screen (ICMS or IPI, exempt or other),
// a record editor on the screen's Q_Grid_Tributacao.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBRadioGroup;
class TLabel;
class TPanel;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Tributacao_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(vcl::TComponent* owner);

    vcl::TPanel* PnlTributacao = nullptr;
    vcl::TDataSource* DS_Tributacao = nullptr;
    vcl::TDBRadioGroup* rtipoimposto = nullptr;   // CODIGO_TIPO_IMPOSTO: ICMS 1, IPI 2
    vcl::TDBRadioGroup* cx = nullptr;             // CODIGO_TIPO_TRIBUTACAO, the five taxation types
    vcl::TDBEdit* DBEdit1 = nullptr;              // BASE_CALCULO
    vcl::TDBEdit* DBEdit2 = nullptr;              // ALIQUOTA
    vcl::TDBEdit* DBEdit3 = nullptr;              // IMPOSTO_CREDITADO
    vcl::TDBEdit* DBEdit4 = nullptr;              // ALIQUOTA_ICMS_CORRESP
    vcl::TDBEdit* DBEdit5 = nullptr;              // OBSERVACOES

    void FormShow(vcl::TObject* Sender);
    // Open for a new line, or a manual one being edited, of a note that is
    // not a freight note: only "Isentas" and "Outras" can be chosen.
    void HabilitaDesabilita();
    void DBEdit2Exit(vcl::TObject* Sender);
    void cxExit(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void PnlTributacaoExit(vcl::TObject* Sender);

private:
    bool gravando_ = false;   // the save moves the focus out of the panel again
};

extern TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Nota_Entrada_Detalhe_Tributacao_Novo;

} // namespace kaldo
