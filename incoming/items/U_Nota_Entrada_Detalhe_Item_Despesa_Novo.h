// TF_Nota_Entrada_Detalhe_Item_Despesa_Novo: "Distribuição Financiera de
// Despesa", the trip expenses of the note's supplier not yet charged, turned
// by "&Grava" into financial distribution lines of the editor's item, each
// expense linked to its line.
#pragma once

#include "forms/base/C_EntryGrid2.h"
#include "platform/db/DB.h"

namespace vcl {
class TComboBox;
class TDataSource;
class TEdit;
class TLabel;
class TPanel;
class TQuery;
class TSpeedButton;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridColumn;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo, TF_EntryGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(vcl::TComponent* owner);

    // The item row of the editor that opened the dialog: note, material and
    // warehouse of the lines.
    vcl::TDataSet* Item = nullptr;

    // The supplier's free expenses on the company's accounts (parameters
    // codigo_fornecedor, codigo_empresa); the modify statement links one.
    vcl::TQuery* Q_ViagemDespesa = nullptr;
    vcl::TUpdateSQL* Upd_ViagemDespesa = nullptr;
    vcl::TDataSource* ds_ViagemDespesa = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1 = nullptr;
    vcl::TcxGridColumn* colSelecionado = nullptr;
    vcl::TPanel *pnlPesquisa = nullptr, *pnlSelecao = nullptr;
    vcl::TComboBox *ComboCampo = nullptr, *ComboBox2 = nullptr;
    vcl::TEdit* edPesquisa = nullptr;
    vcl::TSpeedButton *btnLocalizar = nullptr, *btnGravar = nullptr;
    vcl::TLabel* lblTotal = nullptr;
    vcl::TSpeedButton *btnMarcarTodosImportar = nullptr, *btnDesmarcarTodosImportar = nullptr, *btnInverterTodosImportar = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void edPesquisaExit(vcl::TObject* Sender);
    void btnLocalizarClick(vcl::TObject* Sender);
    // Filters the expenses by the condition (empty: none) through the hidden
    // filter builder; the typed value is the statement's :PESQUISA.
    void AplicaFiltro(const QString& Condicao);
    // The condition of an operator over the field expression, the value being :PESQUISA.
    QString Predicado(const QString& operador, const QString& valor);
    void btnMarcarTodosImportarClick(vcl::TObject* Sender);
    void btnDesmarcarTodosImportarClick(vcl::TObject* Sender);
    void btnInverterTodosImportarClick(vcl::TObject* Sender);
    void btnGravarClick(vcl::TObject* Sender);
    void Q_ViagemDespesaAfterOpen(vcl::TDataSet* DataSet);
    void ds_ViagemDespesaUpdateData(vcl::TObject* Sender);

private:
    // Sets SELECIONADO of every row the grid shows: 1, 0, or flipped (-1).
    void Marca(int valor);
    vcl::Variant valorPesquisa_;
};

extern TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

} // namespace kaldo
