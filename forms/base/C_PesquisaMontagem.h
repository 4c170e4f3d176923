// The construction and search steps the search dialogs have in common. A
// dialog F passes itself: its controls share their names from one dialog to
// the next; what differs (geometry, operator order, captions) comes as data.
#pragma once

#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

// The tool-bar frame with OK and Cancela on `barra`; a bar named here also
// takes the buttons' width before they come.
template <class F>
void MontaBotoesPesquisa(F* f, vcl::TToolBar*& barra, const QString& nomeBarra = QString()) {
    using namespace vcl;
    MontaMolduraToolBar(f, f->Panel_ToolBar, f->Bevel_Panel, f->Panel_TopToolBar, barra);
    if (!nomeBarra.isEmpty()) {
        barra->SetName(nomeBarra);
        barra->SetButtonWidth(70);
    }
    f->B_OK = NovoBotaoToolBar(f, barra, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), 70);
    f->B_OK->OnClick = Method(f, &F::B_OKClick);
    f->B_Cancela = NovoBotaoToolBar(f, barra, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(), 70);
    f->B_Cancela->OnClick = Method(f, &F::B_CancelaClick);
}

// The spacer and the search button of the newer dialogs' bar, off until
// something is typed.
template <class F>
void MontaBotaoLocaliza(F* f) {
    using namespace vcl;
    f->Panel2 = NovoControle<TPanel>(f, f->ToolBar2, "Panel2", 0, 0, 8, 26);
    f->Panel2->SetBevelOuter(bvNone);
    f->Panel2->SetParentColor(true);
    f->B_Localiza = NovoBotaoToolBar(f, f->ToolBar2, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                     QStringLiteral("Localiza um registro"), 70);
    f->B_Localiza->SetShowHint(true);
    f->B_Localiza->SetEnabled(false);
    f->B_Localiza->OnClick = Method(f, &F::B_LocalizaClick);
}

// The search field's menu: Enter searches and goes to the grid.
template <class F>
void MontaMenuTexto(F* f, const QString& captionLocalizar) {
    using namespace vcl;
    f->PopupMenu2 = new TPopupMenu(f);
    f->PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    f->Localizar1 = NovoItemMenu(f, f->PopupMenu2, QStringLiteral("Localizar1"), captionLocalizar, VK_RETURN);
    f->Localizar1->OnClick = Method(f, &F::Localizar1Click);
}

// Where the field list, the operator list and the typed text stand.
struct TGeometriaCampos {
    int top;
    int campoLeft, campoWidth;
    int operadorLeft;
    int textoLeft, textoWidth;
};

// ComboBox1 (fields), ComboBox2 (the operators, in the dialog's order) and
// Word_Search, on `pai`.
template <class F>
void MontaCamposPesquisa(F* f, vcl::TWinControl* pai, const TGeometriaCampos& g, const QStringList& operadores) {
    using namespace vcl;
    f->ComboBox1 = NovoControle<TComboBox>(f, pai, "ComboBox1", g.campoLeft, g.top, g.campoWidth, 21);
    f->ComboBox1->SetStyle(csDropDownList);
    f->ComboBox1->SetTabStop(true);
    f->ComboBox2 = NovoControle<TComboBox>(f, pai, "ComboBox2", g.operadorLeft, g.top, 90, 21);
    f->ComboBox2->SetStyle(csDropDownList);
    f->ComboBox2->SetTabStop(true);
    f->ComboBox2->Items()->Assign(operadores);
    f->Word_Search = NovoControle<TEdit>(f, pai, "Word_Search", g.textoLeft, g.top, g.textoWidth, 21);
    f->Word_Search->SetTabStop(true);
    f->Word_Search->OnKeyDown = vcl::Method(f, &F::Word_SearchKeyDown);
}

// The field list, the operator and the text come first on the tab.
template <class F>
void OrdemTabPesquisa(F* f) {
    f->ComboBox1->SetTabOrder(0);
    f->ComboBox2->SetTabOrder(1);
    f->Word_Search->SetTabOrder(2);
}

// The three case modes in a row under the fields, upper case chosen.
template <class F>
void MontaModosCaixa(F* f, vcl::TWinControl* pai) {
    using namespace vcl;
    f->RadioMinuscula = NovoControle<TRadioButton>(f, pai, "RadioMinuscula", 8, 38, 90, 17);
    f->RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    f->RadioMaiuscula = NovoControle<TRadioButton>(f, pai, "RadioMaiuscula", 104, 38, 90, 17);
    f->RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    f->RadioIdentico = NovoControle<TRadioButton>(f, pai, "RadioIdentico", 200, 38, 80, 17);
    f->RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    f->RadioMaiuscula->SetChecked(true);
}

// Query on "Data_Base" and DataSource1 on it.
template <class F>
void MontaQueryPesquisa(F* f) {
    using namespace vcl;
    f->Query = new TQuery(f);
    f->Query->SetName(QStringLiteral("Query"));
    f->Query->SetDatabaseName(QStringLiteral("Data_Base"));
    f->DataSource1 = new TDataSource(f);
    f->DataSource1->SetName(QStringLiteral("DataSource1"));
    f->DataSource1->SetDataSet(f->Query);
}

// The grid's menu: search (with the dialog's caption), a divider, OK, Cancela.
template <class F>
void MontaMenuGrade(F* f, const QString& captionPesquisar) {
    using namespace vcl;
    f->PopupMenu1 = new TPopupMenu(f);
    f->PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    f->Pesquisar1 = NovoItemMenu(f, f->PopupMenu1, QStringLiteral("Pesquisar1"), captionPesquisar, VK_F3);
    f->Pesquisar1->OnClick = Method(f, &F::Pesquisar1Click);
    f->N1 = NovoItemMenu(f, f->PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"), 0);
    f->OK1 = NovoItemMenu(f, f->PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), VK_RETURN);
    f->OK1->OnClick = Method(f, &F::OK1Click);
    f->Cancela1 = NovoItemMenu(f, f->PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), VK_ESCAPE);
    f->Cancela1->OnClick = Method(f, &F::Cancela1Click);
}

// DBGrid1 filling the client area under the search panel, read only.
template <class F>
void MontaGradePesquisa(F* f, int top, int width, int height) {
    using namespace vcl;
    f->DBGrid1 = NovoControle<TDBGrid>(f, f, "DBGrid1", 0, top, width, height);
    f->DBGrid1->SetAlign(alClient);
    f->DBGrid1->SetDataSource(f->DataSource1);
    f->DBGrid1->SetReadOnly(true);
    f->DBGrid1->SetTabStop(true);
    f->DBGrid1->SetTabOrder(1);
    f->DBGrid1->SetPopupMenu(f->PopupMenu1);
    f->DBGrid1->OnDblClick = Method(f, &F::DBGrid1DblClick);
    f->DBGrid1->OnKeyDown = Method(f, &F::DBGrid1KeyDown);
    f->DBGrid1->OnTitleClick = Method(f, &F::DBGrid1TitleClick);
}

// The search panel shown with the query's fields and the caller's defaults
// (from 1), or hidden; `botao` is the dialog's search button.
template <class F>
void MostraPainelPesquisa(F* f, vcl::TSpeedButton* botao, bool mostra, int DefaultField, int DefaultOperator) {
    botao->SetVisible(mostra);
    f->Panel1->SetVisible(mostra);
    f->Pesquisar1->SetEnabled(mostra);
    if (!mostra) return;
    QStringList nomes;
    f->Query->GetFieldNames(nomes);
    f->ComboBox1->Items()->Assign(nomes);
    f->ComboBox1->SetItemIndex(DefaultField - 1);
    f->ComboBox2->SetItemIndex(DefaultOperator - 1);
}

// The case mode the dialog's radio buttons mark.
inline TModoCaixa ModoCaixaMarcado(const vcl::TRadioButton* maiuscula, const vcl::TRadioButton* minuscula) {
    return maiuscula->Checked() ? mcMaiusculas : minuscula->Checked() ? mcMinusculas : mcIdentico;
}

// The search panel's condition into the wrapped select, which is opened again.
template <class F>
void PesquisaDoPainel(F* f, const TCamposPesquisa& campos) {
    TAmpulheta ampulheta;
    const TModoCaixa modo = ModoCaixaMarcado(f->RadioMaiuscula, f->RadioMinuscula);
    const QString linha =
        LinhaCondicao(campos, f->ComboBox1->Text(), modo, f->ComboBox2->Text(), f->Word_Search->Text());
    TrocaCondicao(f->Query->SQL(), {linha});
    f->Query->Open();
}

// The wrapped select ordered on the column whose title was clicked.
template <class F>
void OrdenaPesquisa(F* f, const TCamposPesquisa& campos, vcl::TColumn* column) {
    TAmpulheta ampulheta;
    TrocaOrdem(f->Query->SQL(), campos, column->FieldName());
    f->Query->Open();
}

// What a caller set for one call goes back to the dialog's own when it ends.
template <class F>
struct TRestauraPesquisa {
    F* f;
    const QString& caption;
    int largura;
    ~TRestauraPesquisa() {
        f->Query->Close();
        f->SetCaption(caption);
        f->SetWidth(largura);
        f->DBGrid1->OnDrawColumnCell = nullptr;
        f->DBGrid1->SetDefaultDrawing(true);
    }
};

} // namespace kaldo
