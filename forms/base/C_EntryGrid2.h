// TF_EntryGrid2 (unit C_EntryGrid2): the browse form. It reads the user's
// rights and applies them to its buttons, opens the main query, filters it
// through the filter dialog, orders it by a clicked column title (ascending,
// then descending) and prints the visible grid as a listing. What "&Novo",
// "&Altera" and "&Exclui" do is the descendant's: usually its editor's
// NovoRegistro, AlteraRegistro and ExcluiRegistro.
//
// A derived browse:
//   class TF_Banco : public TF_EntryGrid2 {
//       TF_Banco(TComponent* o) : TF_EntryGrid2(o) {
//           Q_Banco = ...;   // SQL with "/* Clausula ORDER BY */" for the title clicks
//           MainTable = Q_Banco;  Grid = DBGrid1;  B_Print->SetEnabled(true);
//           DBGrid1->OnTitleClick = Method(this, &TF_Banco::OnCliqueTitulo);
//           B_Novo->OnClick = [this](TObject*) { F_Banco_Detalhe->NovoRegistro(Q_Banco); };
//       }
//   };
#pragma once

#include "forms/base/C_FiltroGlobal.h"
#include "platform/db/DB.h"
#include "platform/ui/Forms.h"

#include <vector>

namespace vcl {
class TBevel;
class TColumn;
class TDBGrid;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQuery;
class TSpeedButton;
class TToolBar;
class TToolButton;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
}

namespace kaldo {

// What the older browse gives its filter dialog and takes back from it.
struct TChamadaFiltro {
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString Criterio;   // the criterion memo
    QString Ordem;      // the ordering fields, a comma list
    QString Resultado;  // the SQL the query is to take (its current SQL: no change)
    std::vector<TValorParametro> Parametros;   // as the dialog kept them
};

// The grid a listing prints, in the browse's order of preference.
struct TFonteListagem {
    vcl::TDBGrid* Grid = nullptr;
    vcl::TcxGridDBTableView* cxGridTV = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
};

// The title-click ordering of any grid over a query: the text before
// "/* Clausula ORDER BY */" (the whole statement wrapped as a sub-select
// when it has no marker), the marker and "ORDER BY" the column's field.
// The field is one of the grid's own columns, quoted as an identifier.
// With `alterna`, ascending and descending take turns.
void OrdenaPorTitulo(vcl::TColumn* Column, bool alterna);
// Ascending title-click ordering, for the grids of other screens.
void OrdenaConsultaPorColuna(vcl::TDBGrid* Grid, vcl::TColumn* Column);
// The listing of the second family (TF_Listagem5) from the grid found, titled,
// previewed and freed.
void ImprimeListagem5(const TFonteListagem& fonte, const QString& titulo);

class TF_EntryGrid2 : public vcl::TForm {
    VCL_CLASS(TF_EntryGrid2, vcl::TForm)
public:
    explicit TF_EntryGrid2(vcl::TComponent* owner);

    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Novo1 = nullptr;
    vcl::TMenuItem* Altera1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* Filtro1 = nullptr;
    vcl::TMenuItem* Imprime1 = nullptr;
    vcl::TMenuItem* N2 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TMenuItem* N3 = nullptr;
    vcl::TMenuItem* Permisses1 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_Novo = nullptr;
    vcl::TSpeedButton* B_Altera = nullptr;
    vcl::TSpeedButton* B_Exclui = nullptr;
    vcl::TToolButton* ToolButton5 = nullptr;
    vcl::TSpeedButton* B_Filtro = nullptr;
    vcl::TSpeedButton* B_Print = nullptr;
    vcl::TToolButton* ToolButton6 = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    // Handed to the filter dialog as its extra condition.
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    vcl::TQuery* MainTableFiltro = nullptr;
    vcl::TDBGrid* Grid = nullptr;
    vcl::TcxGridDBTableView* cxGridTV = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    vcl::TQuery* MainTable = nullptr;
    QString Log_Kaldo;

    void SetMaintableFiltro(vcl::TQuery* Query) { MainTableFiltro = Query; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    void OnCliqueTitulo(vcl::TColumn* Column);

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void B_FiltroClick(vcl::TObject* Sender);
    void B_PrintClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void Novo1Click(vcl::TObject* Sender);
    void Altera1Click(vcl::TObject* Sender);
    void Exclui1Click(vcl::TObject* Sender);
    void Filtro1Click(vcl::TObject* Sender);
    void Imprime1Click(vcl::TObject* Sender);
    void Sair1Click(vcl::TObject* Sender);

protected:
    // The filter dialog (TF_FiltroGlobal) shown over MainTableFiltro.
    virtual void ExecutaFiltro(TChamadaFiltro& chamada);
    // The listing of the grid found (TF_Listagem from a plain grid, TF_Listagem5
    // from a view), titled, previewed and freed.
    virtual void ExecutaListagem(const TFonteListagem& fonte, const QString& titulo);
};

} // namespace kaldo
