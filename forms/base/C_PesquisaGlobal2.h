// TF_PesquisaGlobal2: the library-wide search dialog whose Open takes the
// caller's select, wraps it as a sub-select with the WHERE and ORDER BY
// markers, lets the user filter on any of its columns and returns one value
// of the chosen row, or Null. Also the pieces the newer search dialogs share.
#pragma once

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <map>

namespace vcl {
class TBevel;
class TColumn;
class TComboBox;
class TDataSource;
class TDBGrid;
class TEdit;
class TField;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQuery;
class TRadioButton;
class TSQLStrings;
class TSpeedButton;
class TToolBar;
class TToolButton;
}

namespace kaldo {

enum pgStyle { pgSingle, pgWordSearch };

// ---- shared by the search dialogs

// A control of a search dialog: named, on its parent, at its place.
template <class C>
C* NovoControle(vcl::TComponent* owner, vcl::TWinControl* parent, const char* nome, int left, int top, int width,
                int height) {
    return CriaControle<C>(owner, parent, QString::fromLatin1(nome), left, top, width, height);
}

// The hourglass while it lives, the cursor as it was afterwards.
class TAmpulheta {
public:
    TAmpulheta();
    ~TAmpulheta();
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;

private:
    int antes_;
};


// The condition text for one operator and value (value trimmed): the three
// LIKE forms, or the operator and the value as a string literal. The value
// always enters as a literal with every single quote doubled.
QString PredicadoPesquisa(const QString& operador, const QString& valor);

// A searchable column of the query, as the search writes it into the SQL.
struct TCampoPesquisa {
    QString nomeServidor;
};
using TCamposPesquisa = std::map<QString, TCampoPesquisa, std::less<>>;
// The query's columns by their upper-case field names.
TCamposPesquisa CamposDaPesquisa(const vcl::TQuery& query);

// Case modes of the search panel.
enum TModoCaixa { mcMaiusculas, mcMinusculas, mcIdentico };
// "WHERE " + the field expression + " " + the predicate. The field is only
// ever one of the query's own columns (EDatabaseError otherwise).
QString LinhaCondicao(const TCamposPesquisa& campos, const QString& campo, TModoCaixa modo, const QString& operador,
                      const QString& digitado);
// Replaces the condition between the last "/* Clausula WHERE */" and the last
// "/* Clausula ORDER BY */" with `linhas` (the marker is put back first).
void TrocaCondicao(vcl::TSQLStrings& sql, const QStringList& linhas);
// The caller's select wrapped as a sub-select, with the WHERE and ORDER BY
// markers after it.
QStringList SubSelectPesquisa(const QString& sql);
// Replaces everything from the last "/* Clausula ORDER BY */" on with the
// marker and an ascending ORDER BY on the column.
void TrocaOrdem(vcl::TSQLStrings& sql, const TCamposPesquisa& campos, const QString& campo);
// The alias PostgreSQL needs for the wrapped sub-select: a quoted name with a
// "#", which no caller's select gives a column, so the two never meet.
extern const QString kAliasPesquisa;

class TF_PesquisaGlobal2 : public vcl::TForm {
    VCL_CLASS(TF_PesquisaGlobal2, vcl::TForm)
public:
    explicit TF_PesquisaGlobal2(vcl::TComponent* owner);
    ~TF_PesquisaGlobal2() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TSpeedButton* B_Pesquisa = nullptr;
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
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TSpeedButton* B_Tabela = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;

    // Declared for the callers of the older dialog; Open uses its arguments.
    int ResultField = 1;
    bool WordSearch = false;
    vcl::TForm* TableForm = nullptr;

    // Shows the caller's select; returns column ResultField (from 1) of the
    // chosen row, or Null. DefaultField and DefaultOperator count from 1 in
    // the field list and in this dialog's operator list. An error opening the
    // select reaches the caller before anything is shown.
    vcl::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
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
    void B_PesquisaClick(vcl::TObject* Sender);
    void Word_SearchKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

private:
    TCamposPesquisa campos_;
    QString captionPadrao_;
    int larguraPadrao_ = 0;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

// Ours: a caller of TF_PesquisaGlobal2::Open whose search SQL names
// parameters (":NAME") binds their values here; Open runs the hook after it
// built its statement, before it opens it. Set around one Open with
// TBindsPesquisa2, which clears it again.
std::function<void(vcl::TQuery&)>& BindsPesquisa2();

struct TBindsPesquisa2 {
    explicit TBindsPesquisa2(std::function<void(vcl::TQuery&)> f) { BindsPesquisa2() = std::move(f); }
    ~TBindsPesquisa2() { BindsPesquisa2() = nullptr; }
    TBindsPesquisa2(const TBindsPesquisa2&) = delete;
    TBindsPesquisa2& operator=(const TBindsPesquisa2&) = delete;
};

} // namespace kaldo
