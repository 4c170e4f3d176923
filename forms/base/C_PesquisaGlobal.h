// TF_PesquisaGlobal: the oldest of the library-wide search dialogs. The caller
// fills Query's SQL itself (with the parameter :WordSearch when WordSearch is
// on), sets ResultField and WordSearch and calls Open, which returns the value
// of column ResultField of the chosen row, or Null.
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

namespace vcl {
class TBevel;
class TColumn;
class TDataSource;
class TDBGrid;
class TEdit;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQuery;
class TRadioButton;
class TSpeedButton;
class TToolBar;
class TToolButton;
}

namespace kaldo {

class TF_PesquisaGlobal : public vcl::TForm {
    VCL_CLASS(TF_PesquisaGlobal, vcl::TForm)
public:
    explicit TF_PesquisaGlobal(vcl::TComponent* owner);
    ~TF_PesquisaGlobal() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TSpeedButton* B_Pesquisa = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TRadioButton* RadioButton1 = nullptr;
    vcl::TRadioButton* RadioButton2 = nullptr;
    vcl::TRadioButton* RadioButton3 = nullptr;
    vcl::TDataSource* DataSource1 = nullptr;
    vcl::TQuery* Query = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Pesquisar1 = nullptr;
    vcl::TMenuItem* OK1 = nullptr;
    vcl::TMenuItem* Cancela1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TSpeedButton* B_Tabela = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Pesquisar2 = nullptr;

    // The column whose value Open returns, counted from 1.
    int ResultField = 1;
    // Shows the search panel, whose text feeds :WordSearch.
    bool WordSearch = false;
    vcl::TForm* TableForm = nullptr;

    // Shows the dialog modally. A caption, width or cell-drawing handler the
    // caller set for this call is put back to the dialog's own on the way out.
    vcl::Variant Open();
    // Every column of the row chosen by the last Open (empty when it returned Null).
    const std::vector<vcl::Variant>& GetResults() const { return Results; }

    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void DBGrid1DblClick(vcl::TObject* Sender);
    void OK1Click(vcl::TObject* Sender);
    void Cancela1Click(vcl::TObject* Sender);
    void Pesquisar1Click(vcl::TObject* Sender);
    void Pesquisar2Click(vcl::TObject* Sender);
    void DBGrid1TitleClick(vcl::TColumn* Column);
    void FormShow(vcl::TObject* Sender);
    void B_PesquisaClick(vcl::TObject* Sender);
    void Word_SearchKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

private:
    void AtualizaParametro();
    std::vector<vcl::Variant> Results;
    QString captionPadrao_;
    int larguraPadrao_ = 0;
};

// Title-click ordering of a grid over a query: toggles an ascending and a
// descending order on the clicked column, keeping the query's condition.
// When the new text does not open: "Erro no filtro!", the old text back,
// and a silent abort.
void OrdenaGridPorColuna(vcl::TDBGrid& grid, vcl::TColumn* column);

// The SQL name of a column for the query the field belongs to: the server's
// name in double quotes, inner quotes doubled.
QString NomeCampoSql(const QString& nomeServidor);

extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace kaldo
