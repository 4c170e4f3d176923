// TF_PesquisaGlobal5: the newest library-wide search dialog. As the second
// dialog, with its own operator order, an optional ordering column, a caller's
// "ROWID" column kept out of sight and a search that accepts a single hit at once.
#pragma once

#include "forms/base/C_PesquisaGlobal2.h"

namespace vcl {
class TDataSet;
}

namespace kaldo {

class TF_PesquisaGlobal5 : public vcl::TForm {
    VCL_CLASS(TF_PesquisaGlobal5, vcl::TForm)
public:
    explicit TF_PesquisaGlobal5(vcl::TComponent* owner);
    ~TF_PesquisaGlobal5() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TRadioButton* RadioMinuscula = nullptr;
    vcl::TRadioButton* RadioMaiuscula = nullptr;
    vcl::TRadioButton* RadioIdentico = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TDataSource* DataSource1 = nullptr;
    vcl::TQuery* Query = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Pesquisar1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* OK1 = nullptr;
    vcl::TMenuItem* Cancela1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Localizar1 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar2 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TSpeedButton* B_Localiza = nullptr;
    vcl::TSpeedButton* B_Tabela = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;

    int ResultField = 1;
    bool WordSearch = false;
    vcl::TForm* TableForm = nullptr;

    // As TF_PesquisaGlobal2::Open, plus an ascending order on OrderField when
    // one is given. OrderField names a column as the caller's select reports
    // it: a name without lower-case letters is the server's folded name.
    vcl::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                      const QString& OrderField = QString());
    QString Predicado(const QString& operador, const QString& valor) { return PredicadoPesquisa(operador, valor); }

    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void DBGrid1DblClick(vcl::TObject* Sender);
    void DBGrid1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBGrid1TitleClick(vcl::TColumn* Column);
    void OK1Click(vcl::TObject* Sender);
    void Cancela1Click(vcl::TObject* Sender);
    void Pesquisar1Click(vcl::TObject* Sender);
    void Localizar1Click(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
    void Word_SearchKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Word_SearchChange(vcl::TObject* Sender);
    void QueryAfterOpen(vcl::TDataSet* DataSet);

private:
    TCamposPesquisa campos_;
    QString captionPadrao_;
    int larguraPadrao_ = 0;
};

// The server's name of a column the original named in Oracle's way: a name
// without lower-case letters is folded to lower case, as PostgreSQL folds
// unquoted names; any other is taken as written.
QString NomeServidorOracle(const QString& nome);

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace kaldo
