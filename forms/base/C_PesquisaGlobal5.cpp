/*
 * Runs a search dialog on the same SQL helpers as TF_PesquisaGlobal2, with an optional first
 * ordering and quicker acceptance. Open builds and opens the statement, takes the columns into
 * campos_ and then tidies the field list; QueryAfterOpen hides the "ROWID" grid column whenever
 * the query opens. Tag carries the mode from Open to FormShow, so it has to be set before
 * ShowModal. A search that leaves one row presses OK itself, and Open returns that row's value as
 * if the user had chosen it.
 */
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaMontagem.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

// "COD_CLI" becomes "cod_cli", while "CodCli" and "cod_cli" stay as they are, since both differ
// from their upper-case form. Blanks around the name are dropped.
QString NomeServidorOracle(const QString& nome) {
    const QString n = nome.trimmed();
    return n == n.toUpper() ? n.toLower() : n;
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_PesquisaGlobal5"));
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(poScreenCenter);
    SetClientWidth(620);
    SetClientHeight(400);

    MontaBotoesPesquisa(this, ToolBar2, QStringLiteral("ToolBar2"));
    ToolButton1 = NovoDivisorToolBar(this, ToolBar2, QStringLiteral("ToolButton1"));
    MontaBotaoLocaliza(this);
    B_Tabela = NovoBotaoToolBar(this, ToolBar2, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(), 70);
    B_Tabela->SetVisible(false);

    MontaMenuTexto(this, QStringLiteral("Localizar"));

    Panel1 = NovoControle<TPanel>(this, this, "Panel1", 0, 37, 620, 62);
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    // The order differs from TF_PesquisaGlobal2: DefaultOperator 1 is "Iniciado" here and
    // "Contendo" there, so a caller cannot carry the number from one dialog to the other.
    MontaCamposPesquisa(this, Panel1, {8, 8, 200, 214, 310, 300},
                        {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search->SetPopupMenu(PopupMenu2);
    Word_Search->OnChange = Method(this, &TF_PesquisaGlobal5::Word_SearchChange);
    MontaModosCaixa(this, Panel1);
    OrdemTabPesquisa(this);

    MontaQueryPesquisa(this);
    // Connected before the first opening, so the row id is hidden from the start.
    Query->AfterOpen = Method(this, &TF_PesquisaGlobal5::QueryAfterOpen);
    MontaMenuGrade(this, QStringLiteral("&Localizar"));
    MontaGradePesquisa(this, 99, 620, 301);

    SetActiveControl(Word_Search);
    OnShow = Method(this, &TF_PesquisaGlobal5::FormShow);
    captionPadrao_ = Caption();
    larguraPadrao_ = Width();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    if (F_PesquisaGlobal5 == this) F_PesquisaGlobal5 = nullptr;
}

// Separate from BindsPesquisa2, so a hook set for one dialog does not run in the other.
std::function<void(TQuery&)>& BindsPesquisa5() {
    static std::function<void(TQuery&)> f;
    return f;
}

Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const QString& OrderField) {
    TRestauraPesquisa<TF_PesquisaGlobal5> restaura{this, captionPadrao_, larguraPadrao_};
    Query->Close();
    QStringList linhas = SubSelectPesquisa(SQL);
    // The ordering goes behind the ORDER BY marker: a new condition leaves it in place, and
    // TrocaOrdem cuts it off when another column is chosen. The columns are not known yet at this
    // point, so a wrong name shows up as an error from Query->Open.
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + NomeCampoSql(NomeServidorOracle(OrderField));
    Query->SQL().SetLines(linhas);
    if (BindsPesquisa5()) BindsPesquisa5()(*Query);
    Query->Open();
    campos_ = CamposDaPesquisa(*Query);
    MostraPainelPesquisa(this, B_Localiza, Style == pgWordSearch, DefaultField, DefaultOperator);
    if (Style == pgWordSearch) {
        // The row id stays out of the list; the default was counted with it.
        const QString escolhido = ComboBox1->ItemIndex() >= 0 ? ComboBox1->Text() : QString();
        // Runs backwards, because a deletion moves the later entries down by one.
        for (int i = ComboBox1->Items()->Count() - 1; i >= 0; --i)
            if (ComboBox1->Items()->Strings(i).toUpper() == QLatin1String("ROWID")) ComboBox1->Items()->Delete(i);
        // Found again by text, since the index may have moved: in ROWID, CODIGO, NOME a default of
        // 3 is NOME at index 2, and after the deletion it is at index 1. A default that was the
        // row id itself leaves nothing selected.
        ComboBox1->SetItemIndex(escolhido.toUpper() == QLatin1String("ROWID") || escolhido.isEmpty()
                                    ? -1
                                    : ComboBox1->Items()->IndexOf(escolhido));
        SetTag(1);
    } else {
        SetTag(0);
    }
    if (ShowModal() != mrOk) return Null();
    // The row id is gone from the list and the grid but not from the query, so ResultField still
    // counts it and may even name it.
    return Query->Fields()[ResultField - 1]->Value();
}

// Only the grid column is hidden; the field keeps its place and its value in the query.
void TF_PesquisaGlobal5::QueryAfterOpen(TDataSet*) {
    for (int i = 0; i < DBGrid1->Columns()->Count(); ++i) {
        TColumn* c = DBGrid1->Columns()->Items(i);
        if (c->FieldName().toUpper() == QLatin1String("ROWID")) c->SetVisible(false);
    }
}

void TF_PesquisaGlobal5::FormShow(TObject*) {
    if (Tag() == 1) {
        SetActiveControl(Word_Search);
        // With the old text selected, the first key typed replaces it.
        Word_Search->SelectAll();
    } else {
        SetActiveControl(DBGrid1);
    }
}

// No hit leaves the dialog open as it is, one hit is accepted, and several put the cursor on the
// first row for the user to choose.
void TF_PesquisaGlobal5::B_LocalizaClick(TObject*) {
    PesquisaDoPainel(this, campos_);
    if (Query->RecordCount() == 1) {
        B_OK->Click();
    } else if (Query->RecordCount() > 1) {
        Query->First();
        // Abort raises the VCL's silent exception: the current event ends here without a message.
        Abort();
    }
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(TColumn* Column) { OrdenaPesquisa(this, campos_, Column); }

// Blanks count as text here, although the condition trims them later.
void TF_PesquisaGlobal5::Word_SearchChange(TObject*) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

// Goes through the button, so that double click, Return and menu share one way to accept.
void TF_PesquisaGlobal5::DBGrid1DblClick(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal5::DBGrid1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_OK->Click();
}

void TF_PesquisaGlobal5::OK1Click(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal5::Cancela1Click(TObject*) { B_Cancela->Click(); }

void TF_PesquisaGlobal5::Pesquisar1Click(TObject*) { B_Localiza->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(TObject*) {
    B_Localiza->Click();
    DBGrid1->SetFocus();
}

void TF_PesquisaGlobal5::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_Localiza->Click();
}

} // namespace kaldo
