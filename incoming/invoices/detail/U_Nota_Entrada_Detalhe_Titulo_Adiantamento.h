// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento ("Titulo Adiantamento"): the
// supplier's advance and contract titles still open, of its group of CNPJs
// and of the note's company group, that the user links to the note shown in
// the incoming detail screen before its titles are added. The caller sets
// CGC_FORNECEDOR and CODIGO_EMPRESA of Q_Titulo_Adiantamento, opens it and
// shows the picker when it has rows.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TColumn;
class TDataSet;
class TDataSource;
class TDBGrid;
class TQuery;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento, TF_Single_Form)
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(vcl::TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() override;

    vcl::TSpeedButton* SpeedButton1 = nullptr;   // "Adiciona no Vencimento"
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TQuery* Q_Titulo_Adiantamento = nullptr;
    vcl::TDataSource* DS_Titulo_Adiantamento = nullptr;

    void SpeedButton1Click(vcl::TObject* Sender);
    void DBGrid1TitleClick(vcl::TColumn* Column);
    void Q_Titulo_AdiantamentoAfterOpen(vcl::TDataSet* DataSet);
};

extern TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

} // namespace kaldo
