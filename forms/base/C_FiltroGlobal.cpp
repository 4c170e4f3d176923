/*
 * Lets the user assemble a free-text WHERE criterion and an ORDER BY list for a browse query and
 * returns the resulting SQL. Filtro captures the query's parameters and field names, then the
 * operator buttons append fragments to a memo, with values quoted according to the selected
 * field's type. On OK the pieces are wrapped around SQL_MAINTABLE, proved on a separate query with
 * the same parameters, and only then accepted. A rejected command shows the error and aborts,
 * which keeps the dialog open. The browse's SQL is not changed here; applying the returned text is
 * up to the caller.
 */
#include "forms/base/C_FiltroGlobal.h"

#include "forms/base/C_Global_Form.h"
#include "platform/db/DBTables.h"
#include "platform/db/SqlLike.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QRegularExpression>

namespace kaldo {

using namespace vcl;

// Timeout handed to SetReadOnlyOpen when a criterion was typed; 0 is handed over otherwise. It is
// a plain global, read at the moment OK is pressed, so a change affects the next filter.
int TempoLimiteFiltro = 60000;

namespace {

// Fields of these types get their value through TO_DATE. A pure time type is not among them and
// falls through to a quoted literal.
bool CampoData(const TField* f) {
    const TFieldType t = f->DataType();
    return t == ftDate || t == ftDateTime || t == ftTimeStamp;
}

// Only these types may have a value written without quotes, and then only if the text also looks
// like a number; see ValorSQL.
bool CampoNumerico(const TField* f) {
    switch (f->DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftAutoInc:
    case ftLargeint: case ftFMTBcd:
        return true;
    default:
        return false;
    }
}

// These are narrow literals with accented letters, so they have to pass through QString::fromUtf8
// before display. The closing line break puts the server's message on a line of its own.
const char kErroFiltro[] = "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r";
const char kDataInvalida[] = "Data Inválida!\n\rEstilo válido : DD/MM/AAAA";

} // namespace

// Wraps a name as a quoted identifier, doubling inner quotes: A"B becomes "A""B". Quoting makes
// the server match the name's case exactly, which is why callers pass ServerFieldName where a
// field is known.
QString NomeCampoSQL(const QString& nome) {
    QString n = nome;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// Doubles the apostrophes so that the text stays one literal: O'Neil becomes 'O''Neil'.
QString LiteralSQL(const QString& texto) {
    QString t = texto;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Only day, month and year are written; a time part in the argument is dropped. The mask has
// dashes while the text carries the date separator, which Oracle's TO_DATE accepts as
// interchangeable punctuation.
QString DataSQL(TDateTime data) {
    return QStringLiteral("TO_DATE('%1','DD-MM-YYYY')").arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), data));
}

// Turns typed text into an SQL value in one of three ways: TO_DATE for a date field, the bare
// number for a numeric field, a quoted literal for the rest. A null campo also gives a quoted
// literal.
QString ValorSQL(const TField* campo, const QString& valor, const QString& mensagemData) {
    if (campo && CampoData(campo)) {
        TDateTime d = 0;
        if (!TryStrToDate(valor.trimmed(), d)) {
            MessageDlg(mensagemData, mtError, mbOKOnly, 0);
            // Abort raises a silent exception after the message, so the caller never gets a value
            // and adds nothing to the criterion.
            Abort();
        }
        return DataSQL(d);
    }
    // Accepts an optional sign, digits and a decimal point, so 12, -3.5 and .5 go out bare. Texts
    // such as 1,5 or 1e3 do not match and are quoted instead. The anchors matter: without them any
    // text merely containing a number would be written unquoted.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (campo && CampoNumerico(campo) && numero.match(valor.trimmed()).hasMatch()) return valor.trimmed();
    // The literal uses the text as typed, spaces included, unlike the date and number paths, which
    // trim it.
    return LiteralSQL(valor);
}

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 528, 440);

    PageControl1 = new TPageControl(this);
    PageControl1->SetName(QStringLiteral("PageControl1"));
    TabSheet1 = new TTabSheet(this);
    TabSheet1->SetName(QStringLiteral("TabSheet1"));
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption(QStringLiteral("Critério de Seleção"));
    TabSheet2 = new TTabSheet(this);
    TabSheet2->SetName(QStringLiteral("TabSheet2"));
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption(QStringLiteral("Classificação"));

    ListFieldOrder = CriaControle<TListBox>(this, TabSheet2, QStringLiteral("ListFieldOrder"), 8, 22, 200, 300);
    // The list of available fields sorts itself. ListFieldOrderSelect must not, because the
    // sequence of its items is the sequence of the ORDER BY columns.
    ListFieldOrder->SetSorted(true);
    ListFieldOrderSelect = CriaControle<TListBox>(this, TabSheet2, QStringLiteral("ListFieldOrderSelect"), 310, 22, 196, 300);
    B_adiciona = CriaControle<TButton>(this, TabSheet2, QStringLiteral("B_adiciona"), 214, 90, 90, 25);
    B_adiciona->SetCaption(QStringLiteral("&Adiciona >>"));
    B_Remove = CriaControle<TButton>(this, TabSheet2, QStringLiteral("B_Remove"), 214, 122, 90, 25);
    B_Remove->SetCaption(QStringLiteral("<< &Remove"));

    MemoWhere = CriaControle<TMemo>(this, TabSheet1, QStringLiteral("MemoWhere"), 8, 214, 498, 110);
    MemoWhere->SetScrollBars(ssVertical);
    ListFieldWhere = CriaControle<TListBox>(this, TabSheet1, QStringLiteral("ListFieldWhere"), 8, 22, 170, 170);
    ListFieldWhere->SetSorted(true);
    Label1 = CriaControle<TLabel>(this, TabSheet1, QStringLiteral("Label1"), 8, 6, 120, 13);
    Label1->SetCaption(QStringLiteral("Campos disponíveis"));
    Label2 = CriaControle<TLabel>(this, TabSheet1, QStringLiteral("Label2"), 8, 198, 60, 13);
    Label2->SetCaption(QStringLiteral("Critério"));

    GroupBox1 = CriaControle<TGroupBox>(this, TabSheet1, QStringLiteral("GroupBox1"), 186, 16, 320, 176);
    GroupBox1->SetCaption(QStringLiteral("Operadores"));
    // Helper for the operator buttons, which share a parent and a height. The hint is switched on
    // only for a non-empty text, so buttons whose caption already says it all show none.
    auto botao = [this](const QString& nome, const QString& caption, const QString& hint, int l, int t, int w) {
        auto* b = CriaControle<TSpeedButton>(this, GroupBox1, nome, l, t, w, 26);
        b->SetCaption(caption);
        if (!hint.isEmpty()) {
            b->SetHint(hint);
            b->SetShowHint(true);
        }
        return b;
    };
    SpeedButton3 = botao(QStringLiteral("SpeedButton3"), QStringLiteral("="), QStringLiteral("Igual"), 8, 20, 46);
    SpeedButton6 = botao(QStringLiteral("SpeedButton6"), QStringLiteral("<>"), QStringLiteral("Diferente"), 58, 20, 46);
    SpeedButton14 = botao(QStringLiteral("SpeedButton14"), QStringLiteral("<"), QStringLiteral("Menor"), 108, 20, 46);
    SpeedButton16 = botao(QStringLiteral("SpeedButton16"), QStringLiteral(">"), QStringLiteral("Maior"), 158, 20, 46);
    SpeedButton13 =
        botao(QStringLiteral("SpeedButton13"), QStringLiteral("<="), QStringLiteral("Menor ou Igual"), 208, 20, 46);
    SpeedButton15 =
        botao(QStringLiteral("SpeedButton15"), QStringLiteral(">="), QStringLiteral("Maior ou Igual"), 258, 20, 46);
    SpeedButton9 = botao(QStringLiteral("SpeedButton9"), QStringLiteral("E"), QString(), 8, 52, 46);
    SpeedButton8 = botao(QStringLiteral("SpeedButton8"), QStringLiteral("OU"), QString(), 58, 52, 46);
    SpeedButton4 = botao(QStringLiteral("SpeedButton4"), QStringLiteral("("), QStringLiteral("Abre Parênteses"), 108, 52, 46);
    SpeedButton5 = botao(QStringLiteral("SpeedButton5"), QStringLiteral(")"), QStringLiteral("Fecha Parênteses"), 158, 52, 46);
    SpeedButton7 = botao(QStringLiteral("SpeedButton7"), QStringLiteral("Iniciado por"), QString(), 8, 100, 96);
    SpeedButton11 = botao(QStringLiteral("SpeedButton11"), QStringLiteral("Contendo"), QString(), 108, 100, 96);
    SpeedButton10 = botao(QStringLiteral("SpeedButton10"), QStringLiteral("Finalizado por"), QString(), 208, 100, 96);
    SpeedButton12 = botao(QStringLiteral("SpeedButton12"), QStringLiteral("Período"), QString(), 8, 132, 96);

    Label3 = CriaControle<TLabel>(this, TabSheet2, QStringLiteral("Label3"), 8, 6, 120, 13);
    Label3->SetCaption(QStringLiteral("Campos disponíveis"));
    Label4 = CriaControle<TLabel>(this, TabSheet2, QStringLiteral("Label4"), 310, 6, 120, 13);
    Label4->SetCaption(QStringLiteral("Classificar por"));
    SpeedButton1 = CriaControle<TSpeedButton>(this, TabSheet1, QStringLiteral("SpeedButton1"), 8, 330, 80, 25);
    SpeedButton1->SetCaption(QStringLiteral("&Limpar"));
    SpeedButton2 = CriaControle<TSpeedButton>(this, TabSheet1, QStringLiteral("SpeedButton2"), 94, 330, 80, 25);
    SpeedButton2->SetCaption(QStringLiteral("&Restaurar"));

    // Trial commands run on this query, so a faulty criterion never disturbs the browse's open
    // dataset.
    Query1 = new TQuery(this);
    Query1->SetName(QStringLiteral("Query1"));
    Query1->SetDatabaseName(QStringLiteral("Data_Base"));
    ckDesc = CriaControle<TCheckBox>(this, TabSheet2, QStringLiteral("ckDesc"), 214, 160, 90, 17);
    ckDesc->SetCaption(QStringLiteral("Decrescente"));

    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    B_OK = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), 70);
    B_Cancela = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(), 70);
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    PageControl1->SetActivePage(TabSheet1);

    B_OK->OnClick = Method(this, &TF_FiltroGlobal::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_FiltroGlobal::B_CancelaClick);
    B_adiciona->OnClick = Method(this, &TF_FiltroGlobal::B_adicionaClick);
    B_Remove->OnClick = Method(this, &TF_FiltroGlobal::B_RemoveClick);
    ListFieldOrder->OnDblClick = Method(this, &TF_FiltroGlobal::ListFieldOrderDblClick);
    ListFieldOrderSelect->OnDblClick = Method(this, &TF_FiltroGlobal::ListFieldOrderSelectDblClick);
    ListFieldWhere->OnDblClick = Method(this, &TF_FiltroGlobal::ListFieldWhereDblClick);
    SpeedButton1->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton2Click);
    SpeedButton3->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton3Click);
    SpeedButton4->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton4Click);
    SpeedButton5->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton5Click);
    SpeedButton6->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton6Click);
    SpeedButton7->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton7Click);
    SpeedButton8->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton8Click);
    SpeedButton9->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton9Click);
    SpeedButton10->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton10Click);
    SpeedButton11->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton11Click);
    SpeedButton12->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton12Click);
    SpeedButton13->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton13Click);
    SpeedButton14->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton14Click);
    SpeedButton15->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton15Click);
    SpeedButton16->OnClick = Method(this, &TF_FiltroGlobal::SpeedButton16Click);
}

// Returns the new command when OK is accepted and MainTable's current SQL text on cancel, so the
// caller can assign the result either way. SQL_MAINTABLE must already hold the base select, since
// OK builds on it and not on MainTable's SQL.
QString TF_FiltroGlobal::Filtro(TQuery* MainTable, bool Oculto) {
    MTable = MainTable;
    // Name, value and type are copied so that PreparaTeste can supply them to Query1. The list is
    // cleared first because the same dialog may be called again.
    ParametersValues.clear();
    ParametersCount = MTable->ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        const TParam& p = MTable->Params().Items(i);
        ParametersValues.push_back({p.Value(), p.Name(), static_cast<int>(p.DataType())});
    }

    QStringList nomes;
    MTable->GetFieldNames(nomes);
    ListFieldWhere->Items()->Assign(nomes);
    ListFieldOrder->Items()->Clear();
    // A field already chosen for ordering in an earlier call stays out of the available list,
    // whichever direction it has: "NOME desc" among the chosen items hides NOME here.
    for (const QString& n : nomes)
        if (ListFieldOrderSelect->Items()->IndexOf(n) < 0 &&
            ListFieldOrderSelect->Items()->IndexOf(n + QStringLiteral(" desc")) < 0)
            ListFieldOrder->Items()->Add(n);

    // Remembers the criterion as it stood on entry; the restore button goes back to this text.
    StrWhere = MemoWhere->Text();

    // Hidden mode applies the present criterion and ordering without showing the window. If the
    // proof fails, B_OKClick aborts and the exception reaches the caller in place of a result.
    if (Oculto) {
        B_OKClick(B_OK);
        return ResultCommand;
    }
    if (ShowModal() == mrOk) return ResultCommand;
    return MTable->SQL().Text();
}

// For the items "NOME desc" and CODIGO, with server names equal to the field names, the result is
// "NOME" desc,"CODIGO".
QString TF_FiltroGlobal::FormataOrdenacao(const QString& lista) {
    // The items are field names, " desc" after a descending one; each goes
    // out as the server's column name in quotes.
    TControlStrings itens;
    // The list arrives as comma text, where an item with a space is enclosed in quotes; parsing it
    // back undoes that, which a plain split at commas would not.
    itens.SetCommaText(lista);
    QStringList partes;
    for (int i = 0; i < itens.Count(); ++i) {
        QString nome = itens[i].trimmed();
        const bool desc = nome.toLower().endsWith(QStringLiteral(" desc"));
        // Five is the length of " desc" with its leading space. The direction is taken off before
        // the lookup and put back after quoting, otherwise it would end up inside the identifier.
        if (desc) nome = nome.chopped(5).trimmed();
        // A name that is already quoted is unwrapped first, so that NomeCampoSQL does not quote it
        // twice.
        if (nome.size() >= 2 && nome.startsWith(u'"') && nome.endsWith(u'"'))
            nome = nome.mid(1, nome.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        // A name unknown to the query is used as it stands.
        const TField* f = MTable ? MTable->FindField(nome) : nullptr;
        partes << NomeCampoSQL(f ? f->ServerFieldName() : nome) + (desc ? QStringLiteral(" desc") : QString());
    }
    return partes.join(u',');
}

// The text has to be set first, because the parameters are looked up by name in the new command.
void TF_FiltroGlobal::PreparaTeste(const QString& sql) {
    Query1->Close();
    Query1->SQL().SetText(sql);
    for (const TValorParametro& p : ParametersValues) {
        TParam& destino = Query1->ParamByName(p.Nome);
        // The value goes in before the type, so that the captured type has the last word over one
        // derived from the value.
        destino.SetValue(p.Valor);
        destino.SetDataType(static_cast<TFieldType>(p.Tipo));
    }
}

// Builds two commands from the same parts: a trial that returns no rows and the real one. With the
// criterion "A" = 1 the trial ends in where ("A" = 1) and 1 = 0, the real one in where ("A" = 1).
void TF_FiltroGlobal::B_OKClick(TObject*) {
    const QString memo = MemoWhere->Text();
    const bool temMemo = !memo.trimmed().isEmpty();
    const bool temExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    QString condicao;
    // The parentheses keep each part whole. A typed A OR B joined to an extra condition C gives (A
    // OR B) AND (C); without them the AND would bind to B alone and rows matching A would escape
    // C.
    if (temMemo && temExtra) condicao = u'(' + memo + QStringLiteral(") AND (") + CONDICAO_EXTRA + u')';
    else if (temMemo) condicao = u'(' + memo + u')';
    else if (temExtra) condicao = u'(' + CONDICAO_EXTRA + u')';

    QString ordem;
    if (ListFieldOrderSelect->Items()->Count() > 0)
        ordem = QStringLiteral("/* Clausula ORDER BY */") + QStringLiteral(" order by ") +
                FormataOrdenacao(ListFieldOrderSelect->Items()->CommaText());

    // Wrapping the select as a derived table lets the criterion be added whatever clauses the
    // inner SQL has, but it can then refer only to the columns that select returns.
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    const QString teste = base + (condicao.isEmpty() ? QStringLiteral(" where 1 = 0")
                                                     : QStringLiteral(" where ") + condicao.trimmed() +
                                                           QStringLiteral(" and 1 = 0")) +
                          ordem;
    // Set before the proof, so after a failure it holds the rejected command. Filtro does not
    // return it then, because the abort or a later cancel takes another path.
    ResultCommand = base + (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao.trimmed()) + ordem;

    // A typed criterion is free SQL: the proof runs it over the rows too (the
    // "1 = 0" test alone lets the server skip it), read-only and under the
    // timeout, and the browse's own opens of it keep that scope.
    Query1->SetReadOnlyOpen(temMemo ? TempoLimiteFiltro : 0);
    try {
        PreparaTeste(teste);
        Query1->Open();
        Query1->Close();
        if (temMemo) {
            // Counting forces the condition to be evaluated on the rows, so an error that depends
            // on the data, such as a division by zero in one row, appears now instead of in the
            // browse. The line break ends a line comment that the command may finish with, so the
            // closing parenthesis still counts.
            PreparaTeste(QStringLiteral("SELECT count(*) FROM ( ") + ResultCommand + QStringLiteral("\n) Z"));
            Query1->Open();
            Query1->Close();
        }
    } catch (EAbort&) {
        // EAbort descends from Exception, so it has to be caught first; otherwise a silent abort
        // would be reported as a filter error.
        throw;
    } catch (Exception& e) {
        Query1->Close();
        MessageDlg(QString::fromUtf8(kErroFiltro) + e.Message(), mtError, mbOKOnly, 0);
        // Skips the lines that change MTable and set the modal result, so the dialog stays open
        // with the text ready for correction.
        Abort();
    }
    // Each accepted filter sets the browse's scope anew: a later one without
    // typed text takes the guard off again.
    MTable->SetReadOnlyOpen(temMemo ? TempoLimiteFiltro : 0);
    SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

// Moves the field from one list to the other, so it cannot be picked twice. The direction is fixed
// by ckDesc at this moment and stored as a suffix of the item.
void TF_FiltroGlobal::B_adicionaClick(TObject*) {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    const QString nome = ListFieldOrder->Items()->Strings(i);
    ListFieldOrderSelect->Items()->Add(ckDesc->Checked() ? nome + QStringLiteral(" desc") : nome);
    ListFieldOrder->Items()->Delete(i);
}

void TF_FiltroGlobal::B_RemoveClick(TObject*) {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    QString nome = ListFieldOrderSelect->Items()->Strings(i);
    // The available list holds bare names, so the five characters of " desc" are cut off before
    // the field goes back.
    if (nome.toLower().endsWith(QStringLiteral(" desc"))) nome.chop(5);
    ListFieldOrder->Items()->Add(nome);
    ListFieldOrderSelect->Items()->Delete(i);
}

void TF_FiltroGlobal::ListFieldOrderDblClick(TObject*) { B_adiciona->Click(); }

void TF_FiltroGlobal::ListFieldOrderSelectDblClick(TObject*) { B_Remove->Click(); }

void TF_FiltroGlobal::ListFieldWhereDblClick(TObject*) {}

// Gives null when no item is selected, when Filtro has not yet set MTable, or when the name is not
// found, so callers have to test it.
TField* TF_FiltroGlobal::CampoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    if (i < 0 || !MTable) return nullptr;
    return MTable->FindField(ListFieldWhere->Items()->Strings(i));
}

// Text is added at the end of the memo, not at the cursor.
void TF_FiltroGlobal::AcrescentaAoCriterio(const QString& texto) { MemoWhere->SetText(MemoWhere->Text() + texto); }

QString TF_FiltroGlobal::FormataValor(const QString& valor) {
    return ValorSQL(CampoSelecionado(), valor, QString::fromUtf8(kDataInvalida));
}

// Appends one comparison and returns it, or returns an empty string if no field is selected or no
// value was given. For the field NOME, the operator = and the value O'Neil it adds "NOME" =
// 'O''Neil' with a leading space, which separates it from the fragment before.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    const QString valor = InputBox(titulo, QString(), QString());
    const TField* campo = CampoSelecionado();
    if (!campo) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), mtError, mbOKOnly, 0);
        return QString();
    }
    if (valor.isEmpty()) return QString();
    // The value is formatted before the memo is touched, so an invalid date aborts with the
    // criterion unchanged.
    const QString texto = u' ' + NomeCampoSQL(campo->ServerFieldName()) + u' ' + operador.trimmed() + u' ' + FormataValor(valor);
    AcrescentaAoCriterio(texto);
    return texto;
}

// The option decides where the wildcard goes: for SIL, 1 gives 'SIL%', 2 gives '%SIL%' and any
// other number '%SIL'. A missing selection raises an exception here instead of showing a message
// and returning.
QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const TField* campo = CampoSelecionado();
    if (!campo) throw Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString titulo = opcao == 1 ? QStringLiteral("Iniciado por")
                           : opcao == 2 ? QStringLiteral("Contendo")
                                        : QStringLiteral("Finalizado por");
    const QString valor = InputBox(titulo, QString(), QString());
    if (valor.isEmpty()) return QString();
    QString padrao = valor.trimmed();
    if (opcao == 1) padrao = padrao + u'%';
    else if (opcao == 2) padrao = u'%' + padrao + u'%';
    else padrao = u'%' + padrao;
    // No escape character, as in Oracle: a typed backslash is one to find.
    const QString texto = u' ' + NomeCampoSQL(campo->ServerFieldName()) + QStringLiteral(" like ") + LiteralSQL(padrao) +
                          kLikeSemEscape;
    AcrescentaAoCriterio(texto);
    return texto;
}

// StrWhere is left alone, so the restore button can still bring back the text from when the dialog
// was called.
void TF_FiltroGlobal::SpeedButton1Click(TObject*) { MemoWhere->Clear(); }

void TF_FiltroGlobal::SpeedButton2Click(TObject*) { MemoWhere->SetText(StrWhere); }

void TF_FiltroGlobal::SpeedButton3Click(TObject*) { Expressao(QStringLiteral("Valor igual a"), QStringLiteral("=")); }

void TF_FiltroGlobal::SpeedButton4Click(TObject*) { AcrescentaAoCriterio(QStringLiteral(" ( ")); }

void TF_FiltroGlobal::SpeedButton5Click(TObject*) { AcrescentaAoCriterio(QStringLiteral(" ) ")); }

void TF_FiltroGlobal::SpeedButton6Click(TObject*) { Expressao(QStringLiteral("Diferente de"), QStringLiteral("<>")); }

void TF_FiltroGlobal::SpeedButton7Click(TObject*) { ExpressaoLike(1); }

// The button captions are Portuguese, but the memo holds real SQL, so OR and AND are written.
void TF_FiltroGlobal::SpeedButton8Click(TObject*) { AcrescentaAoCriterio(QStringLiteral(" OR ")); }

void TF_FiltroGlobal::SpeedButton9Click(TObject*) { AcrescentaAoCriterio(QStringLiteral(" AND ")); }

void TF_FiltroGlobal::SpeedButton10Click(TObject*) { ExpressaoLike(3); }

void TF_FiltroGlobal::SpeedButton11Click(TObject*) { ExpressaoLike(2); }

// Adds a range that includes both ends: for a numeric field IDADE with 18 and 30 the text is
// "IDADE" BETWEEN 18 AND 30. Both values are converted before anything is appended, so a wrong
// second date does not leave half a condition behind.
void TF_FiltroGlobal::SpeedButton12Click(TObject*) {
    const TField* campo = CampoSelecionado();
    if (!campo) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), mtError, mbOKOnly, 0);
        Abort();
    }
    const QString inicial = FormataValor(InputBox(QStringLiteral("Valor Inicial"), QString(), QString()));
    const QString final_ = FormataValor(InputBox(QStringLiteral("Valor Final"), QString(), QString()));
    AcrescentaAoCriterio(u' ' + NomeCampoSQL(campo->ServerFieldName()) + QStringLiteral(" BETWEEN ") + inicial +
                         QStringLiteral(" AND ") + final_);
}

void TF_FiltroGlobal::SpeedButton13Click(TObject*) {
    Expressao(QStringLiteral("Menor ou igual a"), QStringLiteral("<="));
}

void TF_FiltroGlobal::SpeedButton14Click(TObject*) { Expressao(QStringLiteral("Menor que"), QStringLiteral("<")); }

void TF_FiltroGlobal::SpeedButton15Click(TObject*) {
    Expressao(QStringLiteral("Maior ou igual a"), QStringLiteral(">="));
}

void TF_FiltroGlobal::SpeedButton16Click(TObject*) { Expressao(QStringLiteral("Maior que"), QStringLiteral(">")); }

} // namespace kaldo
