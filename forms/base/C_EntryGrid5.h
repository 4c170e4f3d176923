// TF_EntryGrid5 (unit C_EntryGrid5): the newer browse form. Its own main
// query with cached updates, buttons that follow the rights and whether the
// query has a row, the criterion rows of the last filter kept while the
// screen is open, title clicks ordering behind "/* Clausula ORDER BY */" and
// the listing of the second family.
//
// A derived browse fills MainTable's SQL (with "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */"), UPD_MainTable's statements and Grid (or a
// view), binds its grid's OnTitleClick to CliqueTitulo and puts its editor's
// calls on B_Novo, B_Altera and B_Exclui.
#pragma once

#include "forms/base/C_EntryGrid2.h"

namespace vcl {
class TDataSource;
class TUpdateSQL;
class TsiLang;
}

namespace kaldo {

class TF_FiltroGlobal2;

// The title-click ordering of the newer screens: the lines from the last
// "/* Clausula ORDER BY */" (not the first line) on are replaced by the marker
// and an ascending "ORDER BY" of the column's field; without a marker,
// "/* Clausula WHERE */" is added first when the SQL has none. The field is
// one of the grid's own columns, quoted as an identifier.
void OrdenaPorTituloMarcador(vcl::TColumn* Column);
// Empties Destino (close and open) and appends a copy of every row of Origem,
// field by field in position order.
void CopiaCriterios(vcl::TQuery*& Destino, vcl::TQuery* Origem);

class TF_EntryGrid5 : public vcl::TForm {
    VCL_CLASS(TF_EntryGrid5, vcl::TForm)
public:
    explicit TF_EntryGrid5(vcl::TComponent* owner);

    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Novo1 = nullptr;
    vcl::TMenuItem* Altera1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* Filtro1 = nullptr;
    vcl::TMenuItem* Imprime1 = nullptr;
    vcl::TMenuItem* N2 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TQuery* MainTable = nullptr;
    vcl::TDataSource* DS_MainTable = nullptr;
    vcl::TUpdateSQL* UPD_MainTable = nullptr;
    vcl::TQuery* Q_Criterio_Filtro2 = nullptr;
    vcl::TUpdateSQL* Upd_Criterio = nullptr;
    vcl::TPanel* Template_Panel1 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TToolButton* Template_Separator1 = nullptr;
    vcl::TSpeedButton* B_Novo = nullptr;
    vcl::TSpeedButton* B_Altera = nullptr;
    vcl::TSpeedButton* B_Exclui = nullptr;
    vcl::TToolButton* Template_Separator2 = nullptr;
    vcl::TSpeedButton* B_Localiza = nullptr;
    vcl::TSpeedButton* B_Pesquisa_Principal = nullptr;
    vcl::TSpeedButton* B_Filtro = nullptr;
    vcl::TSpeedButton* B_Print = nullptr;
    vcl::TToolButton* Template_Separator3 = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TsiLang* siLang_F_EntryGrid5 = nullptr;

    vcl::TDBGrid* Grid = nullptr;
    vcl::TcxGridDBTableView* cxGridTV = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    QString Log_Kaldo;

    void CliqueTitulo(vcl::TColumn* Column);
    void Ativa_Desativa_Botoes();
    void MainTableAfterOpen(vcl::TDataSet* DataSet);
    void MainTableAfterPost(vcl::TDataSet* DataSet);
    void MainTableAfterDelete(vcl::TDataSet* DataSet);
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormDestroy(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void B_FiltroClick(vcl::TObject* Sender);
    void B_PrintClick(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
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
    // The filter dialog (TF_FiltroGlobal2, owned by the form, held in
    // F_FiltroGlobal2) over MainTable with the kept criterion rows, which
    // come back when the dialog applied a criterion.
    virtual void ExecutaFiltro();
    // The listing of the second family (TF_Listagem5), titled, previewed and freed.
    virtual void ExecutaListagem(const TFonteListagem& fonte, const QString& titulo);

private:
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

} // namespace kaldo
