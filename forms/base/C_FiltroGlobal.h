// TF_FiltroGlobal: the filter of the older browse forms. The user writes a
// selection criterion in a memo, helped by the field list and the operator
// buttons, and picks a sort order; Filtro returns the browse query's new SQL
// after proving it on the server.
//
// The criterion is free SQL over the browse's columns, so it is proved and
// later opened read-only with a statement timeout (TQuery::SetReadOnlyOpen):
// a text that tries to write or runs too long never reaches the browse.
#pragma once

#include "platform/db/DB.h"
#include "platform/ui/Forms.h"

#include <vector>

namespace vcl {
class TBevel;
class TButton;
class TCheckBox;
class TGroupBox;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TPanel;
class TQuery;
class TSpeedButton;
class TTabSheet;
class TToolBar;
}

namespace kaldo {

// Statement timeout, in ms, of the proof and of the browse's opens that carry
// a typed criterion.
extern int TempoLimiteFiltro;

// Pieces of SQL both filter dialogs write from what the user gave.
// A column name as the server knows it, in double quotes (inner ones doubled).
QString NomeCampoSQL(const QString& nome);
// A string literal, inner quotes doubled (sessions run with standard strings,
// so a backslash is just a character).
QString LiteralSQL(const QString& texto);
// The database's date conversion of a date: TO_DATE('dd/mm/yyyy','DD-MM-YYYY').
QString DataSQL(vcl::TDateTime data);
// A value typed for `campo` as the condition writes it: dates as DataSQL (a
// text that is no date shows `mensagemData` and stops silently), numbers as
// typed when they are plain numbers, everything else a string literal, so
// the server turns a bad number down instead of reading it as SQL.
QString ValorSQL(const vcl::TField* campo, const QString& valor, const QString& mensagemData);

// One parameter of the filtered query as the dialog keeps it.
struct TValorParametro {
    vcl::Variant Valor;
    QString Nome;
    int Tipo = 0;   // TFieldType
};

class TF_FiltroGlobal : public vcl::TForm {
    VCL_CLASS(TF_FiltroGlobal, vcl::TForm)
public:
    explicit TF_FiltroGlobal(vcl::TComponent* owner);

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TListBox* ListFieldOrder = nullptr;
    vcl::TListBox* ListFieldOrderSelect = nullptr;
    vcl::TButton* B_adiciona = nullptr;
    vcl::TButton* B_Remove = nullptr;
    vcl::TMemo* MemoWhere = nullptr;
    vcl::TListBox* ListFieldWhere = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TSpeedButton* SpeedButton3 = nullptr;    // =
    vcl::TSpeedButton* SpeedButton6 = nullptr;    // <>
    vcl::TSpeedButton* SpeedButton14 = nullptr;   // <
    vcl::TSpeedButton* SpeedButton16 = nullptr;   // >
    vcl::TSpeedButton* SpeedButton13 = nullptr;   // <=
    vcl::TSpeedButton* SpeedButton15 = nullptr;   // >=
    vcl::TSpeedButton* SpeedButton9 = nullptr;    // E
    vcl::TSpeedButton* SpeedButton8 = nullptr;    // OU
    vcl::TSpeedButton* SpeedButton4 = nullptr;    // (
    vcl::TSpeedButton* SpeedButton5 = nullptr;    // )
    vcl::TSpeedButton* SpeedButton7 = nullptr;    // Iniciado por
    vcl::TSpeedButton* SpeedButton11 = nullptr;   // Contendo
    vcl::TSpeedButton* SpeedButton10 = nullptr;   // Finalizado por
    vcl::TSpeedButton* SpeedButton12 = nullptr;   // Período
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;    // &Limpar
    vcl::TSpeedButton* SpeedButton2 = nullptr;    // &Restaurar
    vcl::TQuery* Query1 = nullptr;
    vcl::TCheckBox* ckDesc = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;

    QString SQLCommand;   // not used
    QString ResultCommand;
    std::vector<TValorParametro> ParametersValues;
    int ParametersCount = 0;
    vcl::Variant Valor;   // not used
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // The SQL the browse query is to take: with Oculto the OK step runs at
    // once; otherwise the dialog shows and anything but OK returns the
    // query's current SQL text.
    QString Filtro(vcl::TQuery* MainTable, bool Oculto);
    QString Expressao(const QString& titulo, const QString& operador);
    QString ExpressaoLike(int opcao);

    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void B_adicionaClick(vcl::TObject* Sender);
    void B_RemoveClick(vcl::TObject* Sender);
    void ListFieldOrderDblClick(vcl::TObject* Sender);
    void ListFieldOrderSelectDblClick(vcl::TObject* Sender);
    void ListFieldWhereDblClick(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void SpeedButton5Click(vcl::TObject* Sender);
    void SpeedButton6Click(vcl::TObject* Sender);
    void SpeedButton7Click(vcl::TObject* Sender);
    void SpeedButton8Click(vcl::TObject* Sender);
    void SpeedButton9Click(vcl::TObject* Sender);
    void SpeedButton10Click(vcl::TObject* Sender);
    void SpeedButton11Click(vcl::TObject* Sender);
    void SpeedButton12Click(vcl::TObject* Sender);
    void SpeedButton13Click(vcl::TObject* Sender);
    void SpeedButton14Click(vcl::TObject* Sender);
    void SpeedButton15Click(vcl::TObject* Sender);
    void SpeedButton16Click(vcl::TObject* Sender);

private:
    QString FormataValor(const QString& valor);
    QString FormataOrdenacao(const QString& lista);
    vcl::TField* CampoSelecionado() const;
    void AcrescentaAoCriterio(const QString& texto);
    void PreparaTeste(const QString& sql);

    vcl::TQuery* MTable = nullptr;
    QString StrWhere;
};

} // namespace kaldo
