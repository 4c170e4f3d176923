/*
 * Runs a search dialog driven by parametrosPesquisa, with an active/inactive filter and optional
 * marking of several rows, and returns the chosen values as strings. Open prepares grid and lists
 * from the select's columns by position, shows the dialog and collects the result; FormShow starts
 * the first search. B_LocalizaClick is the one search routine behind button, boxes, keys and
 * menus, and it rebuilds the statement each time. Marks live in the "SEL" field of the cached
 * rows, so a new search loses them. The parameters have to last until the result is read; after
 * that, on cancel or on an error, they are reset.
 */
#include "forms/base/C_PesquisaGlobal5Report.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaMontagem.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

#include <QFontMetrics>

#include <algorithm>

namespace kaldo {

using namespace vcl;

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// colunas_ has the check-box column at 0, these nine at 1 to 9 and the active flag's column at 10.
// A change here also changes the array in the constructor and the index 10.
constexpr int kPosicoesDados = 9;   // data columns of the grid
constexpr TColor kCorSelecao = 6956042;

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_PesquisaGlobal5Report"));
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(poScreenCenter);
    SetClientWidth(660);
    SetClientHeight(460);

    // The members start as null and the builders fill them, so the order counts: the toolbar
    // before its further buttons, PopupMenu2 before Word_Search takes it, PopupMenu1 before the
    // grid does.
    MontaBotoesPesquisa(this, ToolBar2, QStringLiteral("ToolBar2"));
    ToolButton2 = NovoDivisorToolBar(this, ToolBar2, QStringLiteral("ToolButton2"));
    MontaBotaoLocaliza(this);
    B_Tabela = NovoBotaoToolBar(this, ToolBar2, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(), 70);
    B_Tabela->SetVisible(false);

    MontaMenuTexto(this, QStringLiteral("Localizar"));

    Panel1 = NovoControle<TPanel>(this, this, "Panel1", 0, 37, 660, 60);
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    Panel3 = NovoControle<TPanel>(this, Panel1, "Panel3", 0, 0, 110, 60);
    Panel3->SetAlign(alLeft);
    Panel3->SetBevelOuter(bvNone);
    RadioMaiuscula = NovoControle<TRadioButton>(this, Panel3, "RadioMaiuscula", 8, 4, 96, 17);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMinuscula = NovoControle<TRadioButton>(this, Panel3, "RadioMinuscula", 8, 21, 96, 17);
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioIdentico = NovoControle<TRadioButton>(this, Panel3, "RadioIdentico", 8, 38, 96, 17);
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    RadioMaiuscula->SetChecked(true);
    Panel4 = NovoControle<TPanel>(this, Panel1, "Panel4", 110, 0, 550, 60);
    Panel4->SetAlign(alClient);
    Panel4->SetBevelOuter(bvNone);
    Panel5 = NovoControle<TPanel>(this, Panel4, "Panel5", 0, 0, 550, 32);
    Panel5->SetAlign(alTop);
    Panel5->SetBevelOuter(bvNone);
    // DefaultOperator counts in this list from 1: 1 is "Iniciado", 3 is "Contendo", 4 is "=".
    MontaCamposPesquisa(this, Panel5, {6, 4, 170, 180, 276, 264},
                        {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search->SetPopupMenu(PopupMenu2);
    Word_Search->OnChange = Method(this, &TF_PesquisaGlobal5Report::Word_SearchChange);
    OrdemTabPesquisa(this);
    pnlAtivo = NovoControle<TPanel>(this, Panel4, "pnlAtivo", 0, 32, 550, 28);
    pnlAtivo->SetAlign(alClient);
    pnlAtivo->SetBevelOuter(bvNone);
    chkAtivos = NovoControle<TCheckBox>(this, pnlAtivo, "chkAtivos", 4, 4, 70, 17);
    chkAtivos->SetCaption(QStringLiteral("Ativos"));
    // Checked before OnClick is connected: a click handler would start a search here, and Query
    // does not exist yet.
    chkAtivos->SetChecked(true);
    chkAtivos->OnClick = Method(this, &TF_PesquisaGlobal5Report::chkAtivosClick);
    chkInativos = NovoControle<TCheckBox>(this, pnlAtivo, "chkInativos", 80, 4, 80, 17);
    chkInativos->SetCaption(QStringLiteral("Inativos"));
    chkInativos->OnClick = Method(this, &TF_PesquisaGlobal5Report::chkInativosClick);

    pnlMultiplasSelecao = NovoControle<TPanel>(this, this, "pnlMultiplasSelecao", 0, 426, 660, 34);
    pnlMultiplasSelecao->SetAlign(alBottom);
    pnlMultiplasSelecao->SetBevelOuter(bvNone);
    // The glyphs of these buttons are not in this build: their hints stand in as captions.
    struct Marca {
        // A reference to the form's own member, so the loop below stores each new button in the
        // form and not in this local table.
        TSpeedButton*& botao;
        const char* nome;
        const char* texto;
        int left;
        void (TF_PesquisaGlobal5Report::*handler)(TObject*);
    } marcas[] = {
        {b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos", 4, &TF_PesquisaGlobal5Report::b_SelecionarTodosClick},
        {b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos", 124, &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick},
        {b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção", 244, &TF_PesquisaGlobal5Report::b_InverterSelecaoClick},
    };
    for (Marca& m : marcas) {
        m.botao = NovoControle<TSpeedButton>(this, pnlMultiplasSelecao, m.nome, m.left, 4, 116, 26);
        m.botao->SetHint(QString::fromUtf8(m.texto));
        m.botao->SetShowHint(true);
        m.botao->SetCaption(QString::fromUtf8(m.texto));
        m.botao->OnClick = Method(this, m.handler);
    }

    Query = new TQuery(this);
    Query->SetName(QStringLiteral("Query"));
    Query->SetDatabaseName(QStringLiteral("Data_Base"));
    UPD_Query = new TUpdateSQL(this);
    UPD_Query->SetName(QStringLiteral("UPD_Query"));
    // No statements: marks change the cache and are never written.
    Query->SetUpdateObject(UPD_Query);
    // With the cache on, Post keeps a mark in memory, where Open reads it back.
    Query->SetCachedUpdates(true);
    DataSource1 = new TDataSource(this);
    DataSource1->SetName(QStringLiteral("DataSource1"));
    DataSource1->SetDataSet(Query);

    MontaMenuGrade(this, QStringLiteral("&Localizar"));

    cxGrid1 = NovoControle<TcxGrid>(this, this, "cxGrid1", 0, 97, 660, 329);
    cxGrid1->SetAlign(alClient);
    cxGrid1->SetTabStop(true);
    cxGrid1->SetTabOrder(1);
    cxGrid1->SetPopupMenu(PopupMenu1);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->DataController()->SetDataSource(DataSource1);
    cxGrid1DBTableView1->OptionsView()->SetGroupByBox(false);
    cxGrid1DBTableView1->OnDblClick = Method(this, &TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick);
    cxGrid1DBTableView1->OnCustomDrawCell = Method(this, &TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell);
    grdColunSelecionado = cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdColunSelecionado"));
    grdColunSelecionado->SetWidth(24);
    auto* marca = grdColunSelecionado->SetPropertiesClass<TcxCheckBoxProperties>();
    // The same values that MarcaTodos and the double click write to "SEL" as 1 and 0; the box
    // shows their marks only while the two agree.
    marca->SetValueChecked(QStringLiteral("1"));
    marca->SetValueUnchecked(QStringLiteral("0"));
    // Addresses of the members, so one loop can create the columns and fill both the named members
    // and colunas_. With i = 0 Column2 goes to position 1, with i = 8 Column10 goes to position 9.
    TcxGridDBColumn** dados[kPosicoesDados] = {
        &cxGrid1DBTableView1Column2, &cxGrid1DBTableView1Column3, &cxGrid1DBTableView1Column4,
        &cxGrid1DBTableView1Column5, &cxGrid1DBTableView1Column6, &cxGrid1DBTableView1Column7,
        &cxGrid1DBTableView1Column8, &cxGrid1DBTableView1Column9, &cxGrid1DBTableView1Column10};
    colunas_[0] = grdColunSelecionado;
    for (int i = 0; i < kPosicoesDados; ++i) {
        *dados[i] = cxGrid1DBTableView1->CreateColumn(QStringLiteral("cxGrid1DBTableView1Column%1").arg(i + 2));
        (*dados[i])->Options()->SetEditing(false);
        colunas_[static_cast<size_t>(i + 1)] = *dados[i];
    }
    // Stays hidden; the cell drawing reads the active flag of each row through it.
    grdAtivo = cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdAtivo"));
    grdAtivo->Options()->SetEditing(false);
    grdAtivo->SetVisible(false);
    colunas_[10] = grdAtivo;

    SetActiveControl(Word_Search);
    OnCreate = Method(this, &TF_PesquisaGlobal5Report::FormCreate);
    OnShow = Method(this, &TF_PesquisaGlobal5Report::FormShow);
    OnCloseQuery = Method(this, &TF_PesquisaGlobal5Report::FormCloseQuery);
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
    if (F_PesquisaGlobal5Report == this) F_PesquisaGlobal5Report = nullptr;
}

// Replaces the whole set, so that nothing, such as a flag column's name, carries over into the
// next caller's search.
void TF_PesquisaGlobal5Report::ResetaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

void TF_PesquisaGlobal5Report::FormCreate(TObject*) { ResetaParametros(); }

// The two marker texts have to equal those TrocaCondicao looks for, otherwise each search ends in
// its "markers missing" error.
QStringList TF_PesquisaGlobal5Report::SqlDaPesquisa() const {
    return {QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
            QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */")};
}

// The result is null on cancel and also when an exception is caught here. An empty list is
// something else: OK in multiple mode with several rows and none of them marked.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::unique_ptr<QStringList> resultado;
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    try {
        pnlMultiplasSelecao->SetVisible(multipla);
        grdColunSelecionado->SetVisible(multipla);

        // A caller who names no flag column gets "ATIVO" if the select's text contains that word
        // in either case. If not, the name stays empty and the filter panel is hidden.
        if (parametrosPesquisa.nomeCampoAtivo.isEmpty() &&
            parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        const QString campoAtivo = parametrosPesquisa.nomeCampoAtivo;
        // From here on the panel's visibility is the sign that rows have an active flag; search
        // and cell drawing both test it.
        pnlAtivo->SetVisible(!campoAtivo.isEmpty());
        grdAtivo->DataBinding()->SetFieldName(campoAtivo);

        Query->Close();
        Query->SQL().SetLines(SqlDaPesquisa());
        // Opened once without a condition, because the column names are needed before the user can
        // search.
        Query->Open();
        campos_ = CamposDaPesquisa(*Query);

        B_Localiza->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);

        QStringList nomes;
        Query->GetFieldNames(nomes);
        // The list starts with all the names. The flag and "SEL" leave it later, at points where
        // the count no longer needs them.
        ComboBox1->Items()->Assign(nomes);
        cxGrid1DBTableView1->BeginUpdate();
        // Fields by position: "SEL" lands in the check-box column.
        for (int p = multipla ? 0 : 1; p <= kPosicoesDados; ++p) {
            // In multiple mode position and field are equal, so the select has to give "SEL"
            // first. Otherwise position 1 takes field 0. Positions beyond the last field get an
            // empty name, which also clears what an earlier Open left there.
            const int campo = multipla ? p : p - 1;
            TcxGridDBColumn* c = colunas_[static_cast<size_t>(p)];
            c->DataBinding()->SetFieldName(campo < nomes.size() ? nomes[campo] : QString());
            c->SetCaption(campo < nomes.size() ? nomes[campo] : QString());
        }
        // The loop began at 1 and did not touch the check-box column, which may still be bound
        // from an earlier multiple selection.
        if (!multipla) grdColunSelecionado->DataBinding()->SetFieldName(QString());

        if (!campoAtivo.isEmpty()) {
            // The check boxes filter on the flag, so it is not offered as a search field.
            const int i = ComboBox1->Items()->IndexOf(campoAtivo);
            if (i >= 0) ComboBox1->Items()->Delete(i);
        }
        // Positions without a field, and the active flag as last column, are hidden.
        const int primeiraOculta = ComboBox1->Items()->Count() + (multipla ? 0 : 1);
        // With SEL, CODIGO, NOME, ATIVO three names are left after the flag goes, so the first
        // hidden position is 3 and CODIGO and NOME show at 1 and 2. Without SEL two names are left
        // and the added 1 gives 3 again. This holds because the flag is the select's last column.
        for (int p = 1; p <= kPosicoesDados; ++p) colunas_[static_cast<size_t>(p)]->SetVisible(p < primeiraOculta);
        if (multipla) grdColunSelecionado->SetCaption(QString());

        if (ComboBox1->Items()->Count() > 3) {
            // With more than three names the columns get widths of their own; with fewer they
            // share the grid's width.
            cxGrid1DBTableView1->OptionsView()->SetColumnAutoWidth(false);
            const QFontMetrics medida(cxGrid1->Font()->ToQFont());
            for (int p = 1; p <= kPosicoesDados; ++p) {
                TcxGridDBColumn* c = colunas_[static_cast<size_t>(p)];
                // Hidden or unbound positions give no field and keep their width.
                TField* f = c->Visible() ? Query->FindField(c->DataBinding()->FieldName()) : nullptr;
                if (!f) continue;
                // Measured in zeros and at most 40 of them, so a field of 200 characters does not
                // take the whole grid. The caption wins if it is wider, and 12 pixels are added as
                // margin.
                const int texto = medida.horizontalAdvance(QString(std::min(f->DisplayWidth(), 40), u'0'));
                c->SetWidth(std::max(medida.horizontalAdvance(c->Caption()), texto) + 12);
            }
        } else {
            cxGrid1DBTableView1->OptionsView()->SetColumnAutoWidth(true);
        }
        cxGrid1DBTableView1->EndUpdate();

        // Removed only now, because the count of visible positions above includes "SEL".
        if (multipla) {
            const int i = ComboBox1->Items()->IndexOf(QStringLiteral("SEL"));
            if (i >= 0) ComboBox1->Items()->Delete(i);
        }
        // Counts in the shortened list: with SEL, CODIGO, NOME a DefaultField of 1 is CODIGO. A 0
        // becomes -1, which selects nothing.
        ComboBox1->SetItemIndex(parametrosPesquisa.DefaultField.toInt() - 1);
        ComboBox2->SetItemIndex(parametrosPesquisa.DefaultOperator.toInt() - 1);
        // Set before ShowModal, since FormShow reads it to put the cursor in the search text.
        SetTag(1);

        if (ShowModal() == mrOk) {
            resultado = std::make_unique<QStringList>();
            const int campo = parametrosPesquisa.ResultField.toInt();
            if (multipla) {
                // A lone row is taken without a mark, because a search with one hit presses OK by
                // itself.
                if (Query->RecordCount() == 1) {
                    // "SEL" is field 0 here, so ResultField 1 is Fields()[1]. The single mode
                    // subtracts 1 instead, and the caller's number means the same column in both.
                    resultado->append(Query->Fields()[campo]->AsString());
                } else {
                    TField* sel = Query->FieldByName(QStringLiteral("SEL"));
                    // Keeps the grid from following the cursor through all the rows.
                    Query->DisableControls();
                    Query->First();
                    while (!Query->Eof()) {
                        if (sel->AsInteger() == 1) resultado->append(Query->Fields()[campo]->AsString());
                        Query->Next();
                    }
                    Query->EnableControls();
                }
            } else {
                resultado->append(Query->Fields()[campo - 1]->AsString());
            }
            // FormCloseQuery leaves the parameters alone on OK, since ResultField was still needed
            // above; so they are reset here.
            ResetaParametros();
        }
        Query->Close();
    } catch (...) {
        ResetaParametros();
        // The exception may have come during the walk over the marks, and the grid would otherwise
        // stay cut off from the query.
        if (Query->ControlsDisabled()) Query->EnableControls();
        Query->Close();
    }
    return resultado;
}

void TF_PesquisaGlobal5Report::FormShow(TObject*) {
    if (Tag() == 1) {
        SetActiveControl(Word_Search);
        Word_Search->SelectAll();
    } else {
        SetActiveControl(cxGrid1);
    }
    // The boxes are set quietly: the one search below is the show's.
    const TNotifyEvent ativos = chkAtivos->OnClick, inativos = chkInativos->OnClick;
    chkAtivos->OnClick = nullptr;
    chkInativos->OnClick = nullptr;
    // Each showing starts with the active rows only, whatever was checked the last time.
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    chkAtivos->OnClick = ativos;
    chkInativos->OnClick = inativos;
    // As a shown form's handler: an error reaches the application's handler
    // and the dialog stays open.
    GuardedCall(this, [this] { B_LocalizaClick(B_Localiza); });
}

void TF_PesquisaGlobal5Report::FormCloseQuery(TObject*, bool&) {
    // On OK the parameters stay, because Open has yet to read ResultField from them.
    if (ModalResult() != mrOk) ResetaParametros();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject*) {
    const bool filtraAtivo = pnlAtivo->Visible();
    // With both boxes clear no row could match, so the user is told and the rows found before stay
    // in the grid.
    if (filtraAtivo && !chkAtivos->Checked() && !chkInativos->Checked()) {
        MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), mtInformation, mbOKOnly);
        Abort();
    }
    {
        // The inner block ends before the hits are counted, so the old cursor is back when the
        // dialog closes or Abort leaves the method.
        TAmpulheta ampulheta;
        const TModoCaixa modo = ModoCaixaMarcado(RadioMaiuscula, RadioMinuscula);
        QStringList linhas{LinhaCondicao(campos_, ComboBox1->Text(), modo, ComboBox2->Text(), Word_Search->Text())};
        // Only one checked box needs a condition: active alone asks for '1', inactive alone for
        // '0'. With both checked the flag is not tested, so rows with a null flag appear as well.
        if (filtraAtivo && chkAtivos->Checked() != chkInativos->Checked()) {
            auto it = campos_.find(parametrosPesquisa.nomeCampoAtivo.toUpper());
            if (it == campos_.end())
                throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(parametrosPesquisa.nomeCampoAtivo));
            linhas << QStringLiteral("AND ") + NomeCampoSql(it->second.nomeServidor) +
                          (chkAtivos->Checked() ? QStringLiteral(" = '1'") : QStringLiteral(" = '0'"));
        }
        // A fresh select: earlier marks go with the old rows.
        Query->SQL().SetLines(SqlDaPesquisa());
        TrocaCondicao(Query->SQL(), linhas);
        Query->Open();
    }
    // No hit leaves an empty grid and an open dialog, one hit is accepted at once, and several
    // leave the choice to the user from the first row on.
    if (Query->RecordCount() == 1) {
        B_OK->Click();
    } else if (Query->RecordCount() > 1) {
        Query->First();
        Abort();
    }
}

void TF_PesquisaGlobal5Report::chkAtivosClick(TObject*) { B_LocalizaClick(B_Localiza); }

void TF_PesquisaGlobal5Report::chkInativosClick(TObject*) { B_LocalizaClick(B_Localiza); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TObject*) {
    // Without a row there is nothing to mark or return.
    if (Query->IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->Edit();
        // Open collects marked rows, so the clicked one has to carry a mark. Marks set earlier
        // stay, and their rows are returned along with it.
        Query->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
        Query->Post();
    }
    B_OK->Click();
}

// A selected cell is white on the selection colour whatever its flag is. Otherwise active rows are
// black and the rest red; VarToStr makes a null flag an empty string, so such a row is red too.
// Without the filter panel there is no flag to read, and all are black.
void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView*, TcxCanvas* ACanvas,
                                                                 TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    if (AViewInfo->Selected()) {
        ACanvas->Font()->SetColor(clWhite);
        ACanvas->Brush()->SetColor(kCorSelecao);
    } else if (!pnlAtivo->Visible() ||
               VarToStr(AViewInfo->GridRecord()->Values(grdAtivo->Index())) == QLatin1String("1")) {
        ACanvas->Font()->SetColor(clBlack);
    } else {
        ACanvas->Font()->SetColor(clRed);
    }
    ACanvas->FillRect(AViewInfo->Bounds());
}

// Gives each data row of the view a new mark, which novo works out from the old one. The cursor
// returns to the row it was on.
void TF_PesquisaGlobal5Report::MarcaTodos(const std::function<int(int)>& novo) {
    if (!Query->Active()) Query->Open();
    if (Query->IsEmpty()) return;
    const TBookmark atual = Query->GetBookmark();
    TField* sel = Query->FieldByName(QStringLiteral("SEL"));
    TcxGridViewData* linhas = cxGrid1DBTableView1->ViewData();
    std::vector<int> registros;
    // The record numbers are gathered before the first edit, so changes to the view while marking
    // cannot disturb the loop. Rows that are not data, such as group headings, have no record to
    // mark.
    for (int i = 0; i < linhas->RowCount(); ++i)
        if (linhas->Rows(i)->IsData()) registros.push_back(linhas->Rows(i)->RecordIndex());
    Query->DisableControls();
    try {
        for (int r : registros) {
            // The grid counts records from 0 and the query from 1, so index 0 is record 1.
            Query->SetRecNo(r + 1);
            Query->Edit();
            sel->SetAsInteger(novo(static_cast<int>(sel->AsInteger())));
            Query->Post();
        }
        Query->GotoBookmark(atual);
    } catch (...) {
        // The controls have to come back before the error goes on, or the grid would stay frozen
        // after the message.
        Query->EnableControls();
        throw;
    }
    Query->EnableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TObject*) {
    MarcaTodos([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TObject*) {
    MarcaTodos([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TObject*) {
    // Anything but 1 counts as unmarked, so a null "SEL", read as 0, becomes 1.
    MarcaTodos([](int v) { return v == 1 ? 0 : 1; });
}

// Setting the result ends ShowModal; the values are collected in Open, not here.
void TF_PesquisaGlobal5Report::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaGlobal5Report::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_PesquisaGlobal5Report::Word_SearchChange(TObject*) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5Report::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
    // Calls the handler itself and not the button's Click, so the search does not depend on the
    // button being enabled.
    if (Key == VK_RETURN) B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::Pesquisar1Click(TObject*) { B_LocalizaClick(B_Localiza); }

void TF_PesquisaGlobal5Report::Localizar1Click(TObject*) {
    B_LocalizaClick(B_Localiza);
    cxGrid1->SetFocus();
}

void TF_PesquisaGlobal5Report::OK1Click(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal5Report::Cancela1Click(TObject*) { B_Cancela->Click(); }

} // namespace kaldo
