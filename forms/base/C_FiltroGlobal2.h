// TF_FiltroGlobal2: the filter of the newer browse forms. The criterion is a
// small table of rows (connector, field, operator, value, second value); on
// OK the dialog rewrites the browse query between its markers and reopens it.
// Every value reaches the SQL quoted by its field's type.
#pragma once

#include "platform/db/DB.h"
#include "platform/ui/Forms.h"

#include <vector>

namespace vcl {
class TBevel;
class TDataSource;
class TDBComboBox;
class TDBCtrlGrid;
class TDBEdit;
class TDBNavigator;
class TLabel;
class TPanel;
class TQuery;
class TSpeedButton;
class TToolBar;
class TUpdateSQL;
}

namespace kaldo {

// The criterion table of the filter and of the newer browse forms: a query on
// "Data_base" that only defines its five text columns, with cached updates
// and an update object whose statements write nothing.
void MontaTabelaCriterio(vcl::TQuery* tabela, vcl::TUpdateSQL* atualizacao);

class TF_FiltroGlobal2 : public vcl::TForm {
    VCL_CLASS(TF_FiltroGlobal2, vcl::TForm)
public:
    explicit TF_FiltroGlobal2(vcl::TComponent* owner);

    vcl::TDataSource* DS_Criterio = nullptr;
    vcl::TQuery* Q_Criterio = nullptr;
    vcl::TUpdateSQL* Upd_Criterio = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TDBCtrlGrid* DBCtrlGrid1 = nullptr;
    vcl::TDBComboBox* DBComboBox1 = nullptr;   // CAMPO
    vcl::TDBComboBox* DBComboBox2 = nullptr;   // OPERADOR
    vcl::TDBEdit* DBEdit1 = nullptr;           // VALOR1
    vcl::TDBEdit* DBEdit2 = nullptr;           // VALOR2
    vcl::TDBComboBox* DBComboBox3 = nullptr;   // CONECTOR
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBNavigator* DBNavigator1 = nullptr;
    vcl::TQuery* QryTeste = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;

    // True when the last Filtro applied a criterion.
    bool OK = false;

    // Shows the criterion rows; on OK rewrites MTable's condition and
    // reopens it, or tells the criterion was refused and leaves it as it was.
    void Filtro(vcl::TQuery* MTable);

    void B_OK1Click(vcl::TObject* Sender);
    void B_Cancela1Click(vcl::TObject* Sender);
    void Q_CriterioAfterInsert(vcl::TDataSet* DataSet);
    void DBEdit1Click(vcl::TObject* Sender);
    void DBEdit2Click(vcl::TObject* Sender);
    void DBComboBox2Change(vcl::TObject* Sender);

private:
    bool TestaCriterio(vcl::TQuery* consulta, const QStringList& sql);
    QString Condicao(vcl::TQuery* MTable);
    void AplicaParametros(vcl::TQuery* consulta) const;

    std::vector<vcl::Variant> ParametersValues;
    QString CampoDefault;
};

extern TF_FiltroGlobal2* F_FiltroGlobal2;

} // namespace kaldo
