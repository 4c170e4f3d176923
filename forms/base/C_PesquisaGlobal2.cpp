/*
 * Builds SQL around a caller's select and runs the modal dialog that filters it. Open wraps the
 * select, lets the bind hook fill parameters, opens the query and stores its columns in campos_,
 * which the search and title-click handlers then hand on, so a column name is looked up before it
 * enters the SQL. The text functions work on whole lines and find their place by two marker
 * comments; these must stay in the statement, WHERE before ORDER BY, or the next change throws. OK
 * and Cancel only set the modal result, and Open reads the chosen row after ShowModal returns.
 */
#include "forms/base/C_PesquisaGlobal2.h"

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

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

// The double quotes belong to the name: PostgreSQL takes a "#" in an identifier only when it is
// quoted.
const QString kAliasPesquisa = QStringLiteral("\"PesquisaGlobal#\"");

namespace {

// Both markers are SQL comments, so the statement stays valid with nothing behind them. Each needs
// a line of its own, because the replacing code removes whole lines.
const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Searches from the end, since the caller's select stands above and may hold the same marker text;
// the last hit is the one the wrapper added. Gives -1 when there is none.
int UltimaLinhaCom(const TSQLStrings& sql, const QString& marca) {
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql.Strings(i).contains(marca)) return i;
    return -1;
}

// D'Avila becomes 'D''Avila', so a typed quote cannot end the literal.
QString Literal(const QString& valor) {
    QString v = valor;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

// The returned reference points into the map and is good only as long as that entry lives. An
// unknown name, the empty one included, throws instead of reaching the SQL.
const TCampoPesquisa& CampoDe(const TCamposPesquisa& campos, const QString& campo) {
    auto it = campos.find(campo.toUpper());
    if (it == campos.end()) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(campo));
    return it->second;
}

} // namespace

TAmpulheta::TAmpulheta() : antes_(Screen->Cursor()) { Screen->SetCursor(crHourGlass); }

// Runs on an exception too. Nested instances unwind in order: the inner one puts back the
// hourglass, the outer one the first cursor.
TAmpulheta::~TAmpulheta() { Screen->SetCursor(static_cast<TCursor>(antes_)); }

// With "Iniciado" and " ana " the literal is 'ana%'; with ">=" and "10" the result is >= '10'. The
// operator enters the SQL unquoted, so it has to come from the dialogs' fixed lists.
QString PredicadoPesquisa(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    // A typed backslash is one to find (see platform/db/SqlLike.h).
    if (operador == QLatin1String("Contendo")) return LikeSemEscape(Literal(u'%' + v + u'%'));
    if (operador == QLatin1String("Iniciado")) return LikeSemEscape(Literal(v + u'%'));
    if (operador == QLatin1String("Finalizado")) return LikeSemEscape(Literal(u'%' + v));
    return operador + u' ' + Literal(v);
}

// emplace keeps the first entry, so of two fields whose names differ only in case, the earlier one
// is searched.
TCamposPesquisa CamposDaPesquisa(const TQuery& query) {
    TCamposPesquisa campos;
    for (TField* f : query.Fields()) campos.emplace(f->FieldName().toUpper(), TCampoPesquisa{f->ServerFieldName()});
    return campos;
}

QString LinhaCondicao(const TCamposPesquisa& campos, const QString& campo, TModoCaixa modo, const QString& operador,
                      const QString& digitado) {
    const QString nome = NomeCampoSql(CampoDe(campos, campo).nomeServidor);
    // Oracle turned any column into text for UPPER, LOWER and LIKE by itself.
    const QString comoTexto = QStringLiteral("CAST(") + nome + QStringLiteral(" AS text)");
    const bool like = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                      operador == QLatin1String("Finalizado");
    QString expressao, valor;
    // Column and typed text are folded the same way, otherwise "Ana" would never meet UPPER's
    // "ANA".
    switch (modo) {
    case mcMaiusculas:
        expressao = QStringLiteral("UPPER(") + comoTexto + u')';
        valor = digitado.toUpper();
        break;
    case mcMinusculas:
        expressao = QStringLiteral("LOWER(") + comoTexto + u')';
        valor = digitado.toLower();
        break;
    case mcIdentico:
        // Without LIKE the column keeps its own type, so in a numeric column 9 is below 10, while
        // as text "9" would sort after "10".
        expressao = like ? comoTexto : nome;
        valor = digitado;
        break;
    }
    return QStringLiteral("WHERE ") + expressao + u' ' + PredicadoPesquisa(operador, valor);
}

// For a one-line select the markers stand at 3 and 4. One condition gives marker 3, condition 4,
// ORDER BY marker 5; the next call removes 3 and 4 and builds the same shape again, so conditions
// do not pile up. An empty list removes the condition.
void TrocaCondicao(TSQLStrings& sql, const QStringList& linhas) {
    const int ordem = UltimaLinhaCom(sql, kMarcaOrderBy);
    int onde = UltimaLinhaCom(sql, kMarcaWhere);
    // Tested before anything is changed, so a failed call leaves the statement as it was.
    if (ordem < 0 || onde < 0 || onde > ordem) throw EDatabaseError(QStringLiteral("Search markers missing"));
    QStringList l = sql.Lines();
    // The range stops before the ORDER BY marker, so an ordering chosen earlier survives a new
    // search.
    l.erase(l.begin() + onde, l.begin() + ordem);
    l.insert(onde, kMarcaWhere);
    for (int i = 0; i < linhas.size(); ++i) l.insert(onde + 1 + i, linhas[i]);
    sql.SetLines(l);
}

// The select keeps its own line, so a "--" comment at its end cannot swallow the closing
// parenthesis. Conditions stand outside it and can therefore use its column aliases.
QStringList SubSelectPesquisa(const QString& sql) {
    return {QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") ") + kAliasPesquisa, kMarcaWhere, kMarcaOrderBy};
}

// Keeps the lines above the marker, the current condition among them, and drops the old ordering.
void TrocaOrdem(TSQLStrings& sql, const TCamposPesquisa& campos, const QString& campo) {
    const QString nome = NomeCampoSql(CampoDe(campos, campo).nomeServidor);
    const int ordem = UltimaLinhaCom(sql, kMarcaOrderBy);
    if (ordem < 0) throw EDatabaseError(QStringLiteral("Search markers missing"));
    QStringList l = sql.Lines().mid(0, ordem);
    l << kMarcaOrderBy << QStringLiteral("ORDER BY ") + nome;
    sql.SetLines(l);
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_PesquisaGlobal2"));
    SetCaption(QStringLiteral("Pesquisa "));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetClientWidth(620);
    SetClientHeight(400);

    // The shared builders fill this form's members, which start as null: ToolBar1 has to exist
    // before the next buttons, and PopupMenu2 before Panel1 takes it.
    MontaBotoesPesquisa(this, ToolBar1);
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    B_Tabela = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(), 70);
    B_Tabela->SetVisible(false);

    MontaMenuTexto(this, QStringLiteral("&Localizar"));

    Panel1 = NovoControle<TPanel>(this, this, "Panel1", 0, 37, 620, 62);
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetPopupMenu(PopupMenu2);
    B_Pesquisa = NovoControle<TSpeedButton>(this, Panel1, "B_Pesquisa", 516, 6, 96, 25);
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisar"));
    B_Pesquisa->OnClick = Method(this, &TF_PesquisaGlobal2::B_PesquisaClick);
    // The position in this list is what DefaultOperator counts, so 4 is "=". The first three texts
    // are also compared literally when the condition is built; change them in both places.
    MontaCamposPesquisa(this, Panel1, {8, 8, 180, 194, 290, 220},
                        {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    MontaModosCaixa(this, Panel1);
    OrdemTabPesquisa(this);

    MontaQueryPesquisa(this);
    MontaMenuGrade(this, QStringLiteral("&Pesquisar"));
    MontaGradePesquisa(this, 99, 620, 301);

    OnShow = Method(this, &TF_PesquisaGlobal2::FormShow);
    captionPadrao_ = Caption();
    larguraPadrao_ = Width();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
    // Another instance may be registered by now; its pointer must stay.
    if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
}

// One hook for all instances of the dialog, created at first use. Empty means the statement has no
// parameters to bind.
std::function<void(TQuery&)>& BindsPesquisa2() {
    static std::function<void(TQuery&)> f;
    return f;
}

Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style) {
    TRestauraPesquisa<TF_PesquisaGlobal2> restaura{this, captionPadrao_, larguraPadrao_};
    Query->Close();
    Query->SQL().SetLines(SubSelectPesquisa(SQL));
    // Tested first, because calling an empty std::function throws.
    if (BindsPesquisa2()) BindsPesquisa2()(*Query);
    Query->Open();
    // Taken anew at each Open, so that columns of an earlier select cannot be searched.
    campos_ = CamposDaPesquisa(*Query);
    MostraPainelPesquisa(this, B_Pesquisa, Style == pgWordSearch, DefaultField, DefaultOperator);
    if (ShowModal() != mrOk) return Null();
    // ResultField 1 is Fields()[0]. The value is read before the local restore object is
    // destroyed.
    return Query->Fields()[ResultField - 1]->Value();
}

void TF_PesquisaGlobal2::FormShow(TObject*) {
    // A control that cannot take the focus, as on a hidden panel, is left alone.
    if (Word_Search->CanFocus()) SetActiveControl(Word_Search);
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) { PesquisaDoPainel(this, campos_); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(TColumn* Column) { OrdenaPesquisa(this, campos_, Column); }

void TF_PesquisaGlobal2::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaGlobal2::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_PesquisaGlobal2::DBGrid1DblClick(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal2::DBGrid1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_OK->Click();
}

void TF_PesquisaGlobal2::OK1Click(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal2::Cancela1Click(TObject*) { B_Cancela->Click(); }

void TF_PesquisaGlobal2::Pesquisar1Click(TObject*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal2::Localizar1Click(TObject*) {
    B_Pesquisa->Click();
    DBGrid1->SetFocus();
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_Pesquisa->Click();
}

} // namespace kaldo
