// TF_Nota_Entrada_Detalhe_Item_Processos: "Valores não retidos por Processos
// Administrativos/Judiciais", the suspension processes that justify what an
// incoming item's social-security withholding ("P" principal, "A"
// additional) did not withhold, and their total.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TDataSet;
class TDataSource;
class TQuery;
class TSpeedButton;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridColumn;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Processos, TF_Single_Form5)
public:
    TF_Nota_Entrada_Detalhe_Item_Processos(vcl::TComponent* AOwner, double pSequencialItemEntrada, const QString& pTipo,
                                           double pCodigoEmpresa);

    // The item and type's processes of the companies related to the given one
    // (parameters codigo_empresa, sequencial_item_entrada, tipo).
    vcl::TQuery* qryItemProcesso = nullptr;
    vcl::TUpdateSQL* updItemProcesso = nullptr;
    vcl::TDataSource* dsItemProcesso = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TcxGridColumn* cxGrid1DBTableView1numero_processo = nullptr;
    vcl::TSpeedButton *btnAdiciona = nullptr, *btnExclui = nullptr;

    // The sum of the rows' values (leaves the cursor on the last row).
    double valorTotalDosProcessos();

    void FormShow(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void btnAdicionaClick(vcl::TObject* Sender);
    void btnExcluiClick(vcl::TObject* Sender);
    // The "Processo" column's button: the suspension search.
    void cxGrid1DBTableView1numero_processoPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void qryItemProcessoAfterOpen(vcl::TDataSet* DataSet);
    void qryItemProcessoAfterInsert(vcl::TDataSet* DataSet);
    void qryItemProcessoBeforePost(vcl::TDataSet* DataSet);
    // Also the after-delete handler: the cache is applied at once.
    void qryItemProcessoAfterPost(vcl::TDataSet* DataSet);

private:
    double FSequencialItemEntrada = 0;
    QString FTipo;
    double FCodigoEmpresa = 0;
};

} // namespace kaldo
