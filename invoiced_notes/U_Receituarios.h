// TF_Receituarios (unit U_Receituarios): "Receituarios", the agronomic
// prescriptions of the notes the invoiced-notes screen listed under key 1,
// from which the chosen ones are printed. Owned by that screen.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TDataSource;
class TDBGrid;
class TMenuItem;
class TPopupMenu;
class TQuery;
class TSpeedButton;
}

namespace kaldo {

class TF_Receituarios : public TF_Single_Form {
    VCL_CLASS(TF_Receituarios, TF_Single_Form)
public:
    explicit TF_Receituarios(vcl::TComponent* owner);
    ~TF_Receituarios() override;

    vcl::TSpeedButton *btSelecionaTodos = nullptr, *b_imprimir = nullptr;
    vcl::TQuery* Q_ReceituarioB = nullptr;
    vcl::TDataSource* DS_ReceituarioB = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem *SelecionarTodos1 = nullptr, *Imprimir1 = nullptr;

    void btSelecionaTodosClick(vcl::TObject* Sender);
    void b_imprimirClick(vcl::TObject* Sender);
};

extern TF_Receituarios* F_Receituarios;

} // namespace kaldo
