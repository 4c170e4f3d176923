/*
 * Builds a browse window around one query, with a toolbar and a popup menu that mirror each other,
 * and keeps the enabled state of both in step with the user's rights and the presence of a row.
 * The constructor only wires objects; the queries open when the form is shown, after a descendant
 * has had time to fill in the SQL. Filter criteria travel by row copy between a table-less query
 * kept here and the filter dialog, so they outlive the dialog but not the window. Printing and
 * filtering pass through virtual methods that a descendant can replace.
 */
#include "forms/base/C_EntryGrid5.h"

#include "core/U_KALDO_Auditoria.h"
#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_FiltroGlobal2.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/lang/siLang.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

#include <algorithm>

namespace kaldo {

using namespace vcl;

namespace {

// Both markers are ordinary SQL comments, so the server ignores them. They are found by exact
// text, so a difference in case or spacing makes a line count as unmarked.
const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

} // namespace

void OrdenaPorTituloMarcador(TColumn* Column) {
    TAmpulheta ampulheta;
    TField* f = Column && Column->Grid() ? Column->Field() : nullptr;
    auto* q = f ? dynamic_cast<TQuery*>(f->DataSet()) : nullptr;
    // A column without a grid, without a field, or whose dataset is not a TQuery ends here, before
    // the query is touched.
    if (!q) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(Column ? Column->FieldName() : QString()));
    const TSQLStrings& sql = q->SQL();
    int achou = -1;
    // The loop runs on after a hit, so the last marker wins and one inside an earlier subquery is
    // left alone.
    for (int i = 0; i < sql.Count(); ++i)
        if (sql.Strings(i).contains(kMarcaOrderBy)) achou = i;
    // The edits are made on a local list; the query keeps its old SQL until SetLines below.
    QStringList linhas = sql.Lines();
    if (achou > 0) linhas = linhas.mid(0, achou);
    else if (!sql.Text().contains(kMarcaWhere)) linhas << kMarcaWhere;
    linhas << kMarcaOrderBy << QStringLiteral("ORDER BY ") + NomeCampoSql(f->ServerFieldName());
    // The SQL is swapped while the query is closed. Reopening MainTable also fires its AfterOpen,
    // which refreshes the buttons.
    q->Close();
    q->SQL().SetLines(linhas);
    q->Open();
}

void CopiaCriterios(TQuery*& Destino, TQuery* Origem) {
    Destino->Close();
    Destino->Open();
    // With differing column counts only the leading columns common to both are copied. Matching is
    // by position, so both queries must list their columns in the same order.
    const int n = std::min(Destino->FieldCount(), Origem->FieldCount());
    // The walk moves the cursor of Origem and leaves it at the end.
    for (Origem->First(); !Origem->Eof(); Origem->Next()) {
        Destino->Append();
        for (int i = 0; i < n; ++i) Destino->Fields()[i]->SetValue(Origem->Fields()[i]->Value());
        Destino->Post();
    }
}

// Nothing is opened here: MainTable has no SQL yet, and a descendant's constructor runs after this
// one and can supply it before FormShow opens the query.
TF_EntryGrid5::TF_EntryGrid5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_EntryGrid5"));
    AparenciaFormGlobal(this);
    SetBorderStyle(bsSizeable);
    SetClientWidth(640);
    SetClientHeight(400);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Novo1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), VK_INSERT);
    Novo1->OnClick = Method(this, &TF_EntryGrid5::Novo1Click);
    Altera1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"), scAlt | VK_RETURN);
    Altera1->OnClick = Method(this, &TF_EntryGrid5::Altera1Click);
    Exclui1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), scCtrl | VK_DELETE);
    Exclui1->OnClick = Method(this, &TF_EntryGrid5::Exclui1Click);
    N1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"), 0);
    Filtro1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), scCtrl | 'F');
    Filtro1->OnClick = Method(this, &TF_EntryGrid5::Filtro1Click);
    Imprime1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), scCtrl | 'P');
    Imprime1->OnClick = Method(this, &TF_EntryGrid5::Imprime1Click);
    N2 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N2"), QStringLiteral("-"), 0);
    Sair1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), scAlt | VK_F4);
    Sair1->OnClick = Method(this, &TF_EntryGrid5::Sair1Click);
    SetPopupMenu(PopupMenu1);

    MainTable = new TQuery(this);
    MainTable->SetName(QStringLiteral("MainTable"));
    MainTable->SetDatabaseName(QStringLiteral("Data_Base"));
    MainTable->SetCachedUpdates(true);
    UPD_MainTable = new TUpdateSQL(this);
    UPD_MainTable->SetName(QStringLiteral("UPD_MainTable"));
    MainTable->SetUpdateObject(UPD_MainTable);
    MainTable->AfterOpen = Method(this, &TF_EntryGrid5::MainTableAfterOpen);
    MainTable->AfterPost = Method(this, &TF_EntryGrid5::MainTableAfterPost);
    MainTable->AfterDelete = Method(this, &TF_EntryGrid5::MainTableAfterDelete);
    DS_MainTable = new TDataSource(this);
    DS_MainTable->SetName(QStringLiteral("DS_MainTable"));
    DS_MainTable->SetDataSet(MainTable);

    Q_Criterio_Filtro2 = new TQuery(this);
    Q_Criterio_Filtro2->SetName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->SetDatabaseName(QStringLiteral("Data_base"));
    // The select returns no rows and exists for its five typed columns, which give the criterion
    // rows a structure without a table. Reopening it therefore yields an empty set, which is what
    // CopiaCriterios relies on to clear it.
    Q_Criterio_Filtro2->SQL().SetLines(
        {QStringLiteral("select cast(null as varchar(2)) conector, cast(null as varchar(30)) campo,"),
         QStringLiteral("       cast(null as varchar(15)) operador, cast(null as varchar(40)) valor1,"),
         QStringLiteral("       cast(null as varchar(40)) valor2"), QStringLiteral(" where 1 = 0")});
    Q_Criterio_Filtro2->SetCachedUpdates(true);
    Upd_Criterio = new TUpdateSQL(this);
    Upd_Criterio->SetName(QStringLiteral("Upd_Criterio"));
    // There is no table to write to, so the three statements hold nothing but an SQL comment;
    // their presence lets the cached rows be edited, inserted and deleted.
    Upd_Criterio->ModifySQL().SetText(QStringLiteral("/* inserido para permitir alterar */"));
    Upd_Criterio->InsertSQL().SetText(QStringLiteral("/* inserido para permitir inserir */"));
    Upd_Criterio->DeleteSQL().SetText(QStringLiteral("/* inserido para permitir excluir */"));
    Q_Criterio_Filtro2->SetUpdateObject(Upd_Criterio);

    Template_Panel1 = new TPanel(this);
    Template_Panel1->SetName(QStringLiteral("Template_Panel1"));
    Template_Panel1->SetParent(this);
    Template_Panel1->SetAlign(alTop);
    Template_Panel1->SetHeight(37);
    Template_Panel1->SetBevelOuter(bvNone);
    // This call fills in the panel, bevel and toolbar pointers, which are null until then, so it
    // has to come before any use of Panel_ToolBar or ToolBar1.
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    Panel_ToolBar->SetParent(Template_Panel1);
    ToolBar1->SetButtonWidth(70);
    Template_Separator1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("Template_Separator1"));
    // No OnClick is bound here; the descendant supplies it, and the Novo1 menu item reaches it
    // through the button.
    B_Novo = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QString(), 70);
    B_Altera = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QString(), 70);
    B_Altera->OnClick = Method(this, &TF_EntryGrid5::B_AlteraClick);
    B_Exclui = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QString(), 70);
    B_Exclui->OnClick = Method(this, &TF_EntryGrid5::B_ExcluiClick);
    Template_Separator2 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("Template_Separator2"));
    B_Localiza = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                   QStringLiteral("Localiza um registro"), 70);
    B_Localiza->OnClick = Method(this, &TF_EntryGrid5::B_LocalizaClick);
    B_Pesquisa_Principal = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Pesquisa_Principal"),
                                             QStringLiteral("&Pesquisa"), QString(), 70);
    // Hidden by default and without a handler; a descendant that wants it has to show it and bind
    // it.
    B_Pesquisa_Principal->SetVisible(false);
    B_Filtro = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QString(), 70);
    B_Filtro->OnClick = Method(this, &TF_EntryGrid5::B_FiltroClick);
    B_Print = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Imprime"), QString(), 70);
    B_Print->OnClick = Method(this, &TF_EntryGrid5::B_PrintClick);
    Template_Separator3 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("Template_Separator3"));
    B_Sair = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                               QStringLiteral("Fechar a janela"), 70);
    B_Sair->OnClick = Method(this, &TF_EntryGrid5::B_SairClick);

    siLang_F_EntryGrid5 = new TsiLang(this);
    siLang_F_EntryGrid5->SetName(QStringLiteral("siLang_F_EntryGrid5"));
    siLang_F_EntryGrid5->AddString(QStringLiteral("IDS_0"),
                                   {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});
    siLang_F_EntryGrid5->SetDispatcher(DispatcherDaBiblioteca());

    OnCreate = Method(this, &TF_EntryGrid5::FormCreate);
    OnShow = Method(this, &TF_EntryGrid5::FormShow);
    OnClose = Method(this, &TF_EntryGrid5::FormClose);
    OnDestroy = Method(this, &TF_EntryGrid5::FormDestroy);
    OnKeyPress = Method(this, &TF_EntryGrid5::FormKeyPress);
}

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) { OrdenaPorTituloMarcador(Column); }

// The NO_ flags are denials, so true means the right is missing. Example: with an open, empty
// MainTable and both flags false, B_Novo is enabled while the visible B_Altera, B_Print and
// B_Exclui are disabled.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
    // A button hidden by a descendant is skipped and keeps whatever enabled state it had.
    if (B_Altera->Visible()) B_Altera->SetEnabled(temLinha);
    if (B_Print->Visible()) B_Print->SetEnabled(temLinha);
    if (B_Exclui->Visible()) B_Exclui->SetEnabled(temLinha && !NO_Delete);
    // The menu items copy the buttons, so this block must stay after the button updates or the
    // menu would show the previous state.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::MainTableAfterOpen(TDataSet*) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterPost(TDataSet*) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::MainTableAfterDelete(TDataSet*) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::FormCreate(TObject*) { HabilitaLogAuditoria = true; }

void TF_EntryGrid5::FormShow(TObject*) {
    NomeFormAtual = Name();
    Q_Criterio_Filtro2->Open();
    Application->ProcessMessages();
    // Rights are read before MainTable opens because its AfterOpen event already uses the flags to
    // set the buttons.
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    MainTable->Open();
    // Repeats the refresh for the case where opening did not trigger it, such as a MainTable that
    // was already active.
    Ativa_Desativa_Botoes();
}

// The kept criteria live only in this query's cached rows, so closing it discards them; showing
// the form again starts with none.
void TF_EntryGrid5::FormClose(TObject*, TCloseAction&) { Q_Criterio_Filtro2->Close(); }

void TF_EntryGrid5::FormDestroy(TObject*) { MainTable->Close(); }

// The older family's Enter, when a descendant turns key preview on.
void TF_EntryGrid5::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, false); }

void TF_EntryGrid5::B_FiltroClick(TObject*) { ExecutaFiltro(); }

// Seeds the dialog with the kept criteria, runs it over MainTable and takes the rows back only
// when OK is set, so a cancelled dialog leaves the earlier criteria in place.
void TF_EntryGrid5::ExecutaFiltro() {
    F_FiltroGlobal2 = CreateForm<TF_FiltroGlobal2>(this);
    // The destructor frees the dialog on every way out, exceptions included. It holds a reference
    // to the member pointer, so the member itself is reset to null and does not dangle.
    struct Libera {
        TF_FiltroGlobal2*& f;
        ~Libera() {
            f->Free();
            f = nullptr;
        }
    } libera{F_FiltroGlobal2};
    // A local variable is used because CopiaCriterios takes its target as a reference to a TQuery
    // pointer.
    TQuery* criterios = F_FiltroGlobal2->Q_Criterio;
    CopiaCriterios(criterios, Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK) CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
}

// The first source that is set wins, in the order Grid, cxGridTV, cxGridBandTV; with none set,
// nothing is printed. With the first IDS_0 text and the caption "Clientes" the title becomes
// "Listagem Clientes".
void TF_EntryGrid5::B_PrintClick(TObject*) {
    TFonteListagem fonte;
    if (Grid) fonte.Grid = Grid;
    else if (cxGridTV) fonte.cxGridTV = cxGridTV;
    else if (cxGridBandTV) fonte.cxGridBandTV = cxGridBandTV;
    else return;
    ExecutaListagem(fonte, siLang_F_EntryGrid5->GetText(QStringLiteral("IDS_0")) + Caption());
}

void TF_EntryGrid5::ExecutaListagem(const TFonteListagem& fonte, const QString& titulo) {
    ImprimeListagem5(fonte, titulo);
}

void TF_EntryGrid5::B_LocalizaClick(TObject*) { SetActiveControl(nullptr); }

void TF_EntryGrid5::B_SairClick(TObject*) { Close(); }

// Empty on purpose of binding: until a descendant replaces OnClick, the button and its menu item
// do nothing.
void TF_EntryGrid5::B_AlteraClick(TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(TObject*) {}

// Insert acts only while "&Novo" is usable, as in every base family.
void TF_EntryGrid5::Novo1Click(TObject*) {
    if (B_Novo->Visible() && B_Novo->Enabled()) B_Novo->Click();
}

// The menu goes through the button's Click rather than a handler of its own, so an OnClick
// replaced by a descendant serves both. The other menu handlers work the same way.
void TF_EntryGrid5::Altera1Click(TObject*) { B_Altera->Click(); }

void TF_EntryGrid5::Exclui1Click(TObject*) { B_Exclui->Click(); }

void TF_EntryGrid5::Filtro1Click(TObject*) { B_Filtro->Click(); }

void TF_EntryGrid5::Imprime1Click(TObject*) { B_Print->Click(); }

void TF_EntryGrid5::Sair1Click(TObject*) { B_Sair->Click(); }

} // namespace kaldo
