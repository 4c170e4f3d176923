// TF_PesquisaGlobal5Report: the search dialog of the reports, which hands
// back one or several values as text. It searches as the fifth search dialog
// does and adds a check-box column for choosing several rows and an
// active/inactive filter when the rows carry an active flag. The caller fills
// parametrosPesquisa (at least Sql) before every call: they are one-shot.
#pragma once

#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/ui/cxCanvas.h"

#include <array>
#include <functional>
#include <memory>

namespace vcl {
class TCheckBox;
class TcxCustomGridTableView;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxGridTableDataCellViewInfo;
class TUpdateSQL;
}

namespace kaldo {

struct TParametrosPesquisa {
    QString Sql;
    // Data column returned, from 1 (a leading "SEL" column not counted).
    vcl::Variant ResultField = 1;
    // Field preselected for the search, from 1 in the search field list.
    vcl::Variant DefaultField = 2;
    // Operator preselected, from 1 in the operator list (3 is "Contendo").
    vcl::Variant DefaultOperator = 3;
    // Upper-case name of the active-flag column.
    QString nomeCampoAtivo;
    // Not consulted: the dialog always shows its search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public vcl::TForm {
    VCL_CLASS(TF_PesquisaGlobal5Report, vcl::TForm)
public:
    explicit TF_PesquisaGlobal5Report(vcl::TComponent* owner);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TRadioButton* RadioMaiuscula = nullptr;
    vcl::TRadioButton* RadioMinuscula = nullptr;
    vcl::TRadioButton* RadioIdentico = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TPanel* pnlAtivo = nullptr;
    vcl::TCheckBox* chkAtivos = nullptr;
    vcl::TCheckBox* chkInativos = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar2 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TToolButton* ToolButton2 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TSpeedButton* B_Localiza = nullptr;
    vcl::TSpeedButton* B_Tabela = nullptr;
    vcl::TPanel* pnlMultiplasSelecao = nullptr;
    vcl::TSpeedButton* b_SelecionarTodos = nullptr;
    vcl::TSpeedButton* b_DesmarcarTodos = nullptr;
    vcl::TSpeedButton* b_InverterSelecao = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TcxGridDBColumn* grdColunSelecionado = nullptr;
    // The nine data positions.
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column2 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column3 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column4 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column5 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column6 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column7 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column8 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column9 = nullptr;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1Column10 = nullptr;
    vcl::TcxGridDBColumn* grdAtivo = nullptr;
    vcl::TDataSource* DataSource1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Pesquisar1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* OK1 = nullptr;
    vcl::TMenuItem* Cancela1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Localizar1 = nullptr;
    vcl::TQuery* Query = nullptr;
    vcl::TUpdateSQL* UPD_Query = nullptr;

    // The chosen values as text, in a new list the caller owns; no list when
    // the user cancels or anything fails (no message is shown then).
    std::unique_ptr<QStringList> Open();
    QString Predicado(const QString& operador, const QString& valor) { return PredicadoPesquisa(operador, valor); }

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
    void chkAtivosClick(vcl::TObject* Sender);
    void chkInativosClick(vcl::TObject* Sender);
    void cxGrid1DBTableView1DblClick(vcl::TObject* Sender);
    void cxGrid1DBTableView1CustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TcxCanvas* ACanvas,
                                           vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void b_InverterSelecaoClick(vcl::TObject* Sender);
    void Word_SearchChange(vcl::TObject* Sender);
    void Word_SearchKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Pesquisar1Click(vcl::TObject* Sender);
    void Localizar1Click(vcl::TObject* Sender);
    void OK1Click(vcl::TObject* Sender);
    void Cancela1Click(vcl::TObject* Sender);

private:
    void ResetaParametros();
    QStringList SqlDaPesquisa() const;
    // Walks every row in display order writing SEL (from its old value) and
    // comes back to the row it started on.
    void MarcaTodos(const std::function<int(int)>& novo);
    TCamposPesquisa campos_;
    // The check-box column, the nine data positions and the status column.
    std::array<vcl::TcxGridDBColumn*, 11> colunas_{};
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace kaldo
