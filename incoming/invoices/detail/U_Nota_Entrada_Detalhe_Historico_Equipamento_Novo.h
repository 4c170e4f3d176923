// "Detalhes Histórico do Equipamento": the remark about one fixed asset the
// incoming note's items are booked to.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace vcl {
class TDataSource;
class TDBEdit;
class TDBMemo;
class TDBText;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(vcl::TComponent* owner);
    vcl::TDataSource* DS_Historico = nullptr;   // the row (MainTable)
    vcl::TDBEdit* DBEdit4 = nullptr;            // CODIGO_BEM
    vcl::TSpeedButton* b_equipamento = nullptr;
    vcl::TDBText* DBText1 = nullptr;            // DESCRICAO
    vcl::TDBMemo* DBMemo1 = nullptr;            // OBSERVACOES
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void b_equipamentoClick(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void DBEdit4KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
};

// The assets the items of a note are booked to (their cost-object rows).
extern const char* const kBensDaNota;

} // namespace kaldo
