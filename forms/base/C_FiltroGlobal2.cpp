/*
 * Builds the dialog in which the user edits criterion rows, and turns those rows into the WHERE
 * clause of a browse query. The rows live in Q_Criterio, an in-memory table the grid controls
 * edit. Filtro drives the rest: it shows the dialog, cuts the browse SQL at its marker comments,
 * has Condicao write one line per row, proves the text with TestaCriterio on QryTeste, and only
 * then hands it to the browse query. ParametersValues carries the browse's parameter values
 * through these steps, since both queries need them again after their SQL is replaced. The field
 * list and CampoDefault are also filled by Filtro, so the dialog is meant to be shown through it.
 */
#include "forms/base/C_FiltroGlobal2.h"

#include "forms/base/C_FiltroGlobal.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/DBTables.h"
#include "platform/db/SqlLike.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QWidget>

namespace kaldo {

using namespace vcl;

// The constructor does not set this pointer, so whoever creates the form does; the form's
// OnDestroy puts it back to null.
TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

namespace {

// Both messages hold accented letters in UTF-8, so they have to be read with QString::fromUtf8;
// fromLatin1 would garble them.
const char kDataInvalida[] = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
const char kErroCriterio[] = "Erro no Critério de Seleção!";

// A criterion the dialog cannot write (an unknown field, connector or
// operator): refused as the server would refuse it, before any SQL runs.
class ECriterioInvalido : public Exception {
public:
    using Exception::Exception;
};

// Case and outer blanks are ignored, so "ou " gives OR. Anything else throws, with the refused
// text as the exception's message; Filtro catches it and shows kErroCriterio instead.
QString Conector(const QString& c) {
    const QString t = c.trimmed().toUpper();
    if (t == u"E") return QStringLiteral("AND");
    if (t == u"OU") return QStringLiteral("OR");
    throw ECriterioInvalido(c);
}

// The names must match the items the constructor gives DBComboBox2: one missing here makes its row
// throw. Three names share LIKE and differ only in where Condicao puts the % signs, so the SQL
// operator alone does not tell which was chosen.
QString Operador(const QString& o) {
    static const struct {
        const char* nome;
        const char* sql;
    } tabela[] = {{"ENTRE", "BETWEEN"},  {"INICIADO", "LIKE"},      {"FINALIZADO", "LIKE"}, {"CONTENDO", "LIKE"},
                  {"IGUAL", "="},        {"MAIOR", ">"},            {"MAIOR IGUAL", ">="},  {"MENOR", "<"},
                  {"MENOR IGUAL", "<="}, {"DIFERENTE", "<>"},       {"NULO", "IS NULL"},    {"DENTRO", "IN"}};
    const QString t = o.trimmed().toUpper();
    for (const auto& l : tabela)
        if (t == QLatin1String(l.nome)) return QString::fromLatin1(l.sql);
    throw ECriterioInvalido(o);
}

// An element of a DENTRO list written in quotes, as the older dialog made
// users write them, counts as its text.
QString SemAspas(const QString& e) {
    // Takes off the outer quotes and undoubles the inner ones, so 'D''AVILA' becomes D'AVILA;
    // ValorSQL doubles them again when it writes the literal. The size check keeps a lone quote,
    // which both starts and ends with one, from being taken for a pair.
    if (e.size() >= 2 && e.startsWith(u'\'') && e.endsWith(u'\''))
        return e.mid(1, e.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return e;
}

// The elements of a DENTRO list: commas part them, except inside an element
// that opens with a quote, up to its closing quote ('' stays inside).
QStringList ElementosLista(const QString& lista) {
    // For A, 'B,C', D the result is A, then 'B,C' and D each with its leading blank, which the
    // caller trims. An empty text gives one empty element, never an empty list.
    QStringList elementos;
    QString atual;
    bool inicio = true, entreAspas = false;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QChar c = lista[i];
        if (entreAspas) {
            atual += c;
            if (c == u'\'') {
                // A doubled quote takes both characters at once and stays in the quoted part; a
                // single one closes it, so the next comma parts elements again.
                if (i + 1 < lista.size() && lista[i + 1] == u'\'') atual += lista[++i];
                else entreAspas = false;
            }
        } else if (c == u',') {
            elementos << atual;
            atual.clear();
            inicio = true;
        } else {
            atual += c;
            // Only a quote that comes first in its element, blanks aside, opens a quoted part. The
            // apostrophe in D'AVILA,SILVA therefore does not hide the comma.
            if (inicio && c == u'\'') entreAspas = true;
            if (!c.isSpace()) inicio = false;
        }
    }
    // The last element has no comma after it, so it is added here; a trailing comma thus yields an
    // empty last element.
    elementos << atual;
    return elementos;
}

} // namespace

void MontaTabelaCriterio(TQuery* tabela, TUpdateSQL* atualizacao) {
    tabela->SetDatabaseName(QStringLiteral("Data_base"));
    // The condition is false for every row, so the query opens empty and serves only for the
    // names, types and sizes of its columns. VALOR1 is declared with 40 characters, and a whole
    // DENTRO list has to fit in it.
    tabela->SQL().SetLines({QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) CONECTOR, CAST(NULL AS VARCHAR(30)) CAMPO,"),
                            QStringLiteral("       CAST(NULL AS VARCHAR(15)) OPERADOR, CAST(NULL AS VARCHAR(40)) VALOR1,"),
                            QStringLiteral("       CAST(NULL AS VARCHAR(40)) VALOR2"),
                            QStringLiteral(" WHERE 1 = 0")});
    // The statements are bare SQL comments: the update object is there so that the result can be
    // edited, while the rows themselves stay in the cached updates.
    atualizacao->ModifySQL().SetText(QStringLiteral("/* inserido para permitir alterar */"));
    atualizacao->InsertSQL().SetText(QStringLiteral("/* inserido para permitir inserir */"));
    atualizacao->DeleteSQL().SetText(QStringLiteral("/* inserido para permitir excluir */"));
    tabela->SetCachedUpdates(true);
    tabela->SetUpdateObject(atualizacao);
}

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_FiltroGlobal2"));
    SetCaption(QStringLiteral("Filtro"));
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 600, 340);

    DS_Criterio = new TDataSource(this);
    DS_Criterio->SetName(QStringLiteral("DS_Criterio"));
    Q_Criterio = new TQuery(this);
    Q_Criterio->SetName(QStringLiteral("Q_Criterio"));
    Upd_Criterio = new TUpdateSQL(this);
    Upd_Criterio->SetName(QStringLiteral("Upd_Criterio"));
    MontaTabelaCriterio(Q_Criterio, Upd_Criterio);
    DS_Criterio->SetDataSet(Q_Criterio);
    // The handler reads DBComboBox1, which is created further down. That works because the table
    // is not opened here but in Filtro, once the form is complete.
    Q_Criterio->AfterInsert = Method(this, &TF_FiltroGlobal2::Q_CriterioAfterInsert);

    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    B_OK = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), 70);
    B_Cancela = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(), 70);

    Panel2 = CriaControle<TPanel>(this, this, QStringLiteral("Panel2"), 0, 37, 600, 44);
    Panel2->SetAlign(alTop);
    Panel2->SetCaption(QString());
    Label5 = CriaControle<TLabel>(this, Panel2, QStringLiteral("Label5"), 8, 4, 140, 13);
    Label5->SetCaption(QStringLiteral("Critério de Seleção"));
    Label1 = CriaControle<TLabel>(this, Panel2, QStringLiteral("Label1"), 58, 26, 60, 13);
    Label1->SetCaption(QStringLiteral("Campo"));
    Label2 = CriaControle<TLabel>(this, Panel2, QStringLiteral("Label2"), 212, 26, 60, 13);
    Label2->SetCaption(QStringLiteral("Operador"));
    Label3 = CriaControle<TLabel>(this, Panel2, QStringLiteral("Label3"), 326, 26, 60, 13);
    Label3->SetCaption(QStringLiteral("Valor"));
    DBNavigator1 = CriaControle<TDBNavigator>(this, Panel2, QStringLiteral("DBNavigator1"), 530, 6, 60, 25);
    DBNavigator1->SetDataSource(DS_Criterio);
    DBNavigator1->SetVisibleButtons(TButtonSet() << nbInsert << nbDelete);
    DBNavigator1->SetConfirmDelete(false);

    Panel1 = CriaControle<TPanel>(this, this, QStringLiteral("Panel1"), 0, 81, 600, 259);
    Panel1->SetAlign(alClient);
    Panel1->SetCaption(QString());
    DBCtrlGrid1 = CriaControle<TDBCtrlGrid>(this, Panel1, QStringLiteral("DBCtrlGrid1"), 4, 4, 590, 8 * 28);
    DBCtrlGrid1->SetRowCount(8);
    DBCtrlGrid1->SetPanelHeight(28);
    DBCtrlGrid1->SetDataSource(DS_Criterio);
    DBComboBox3 = CriaControle<TDBComboBox>(this, DBCtrlGrid1, QStringLiteral("DBComboBox3"), 4, 3, 46, 21);
    DBComboBox3->SetDataSource(DS_Criterio);
    DBComboBox3->SetDataField(QStringLiteral("CONECTOR"));
    // The style is not set to a closed list as for the other two combos, so Conector checks the
    // text when the condition is written.
    DBComboBox3->Items()->Assign({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = CriaControle<TDBComboBox>(this, DBCtrlGrid1, QStringLiteral("DBComboBox1"), 54, 3, 150, 21);
    DBComboBox1->SetDataSource(DS_Criterio);
    DBComboBox1->SetDataField(QStringLiteral("CAMPO"));
    DBComboBox1->SetStyle(csDropDownList);
    DBComboBox2 = CriaControle<TDBComboBox>(this, DBCtrlGrid1, QStringLiteral("DBComboBox2"), 208, 3, 110, 21);
    DBComboBox2->SetDataSource(DS_Criterio);
    DBComboBox2->SetDataField(QStringLiteral("OPERADOR"));
    DBComboBox2->SetStyle(csDropDownList);
    DBComboBox2->SetSorted(true);
    DBComboBox2->Items()->Assign({QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),
                                  QStringLiteral("ENTRE"), QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
                                  QStringLiteral("INICIADO"), QStringLiteral("MAIOR"), QStringLiteral("MAIOR IGUAL"),
                                  QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")});
    DBEdit1 = CriaControle<TDBEdit>(this, DBCtrlGrid1, QStringLiteral("DBEdit1"), 322, 3, 128, 21);
    DBEdit1->SetDataSource(DS_Criterio);
    DBEdit1->SetDataField(QStringLiteral("VALOR1"));
    DBEdit2 = CriaControle<TDBEdit>(this, DBCtrlGrid1, QStringLiteral("DBEdit2"), 454, 3, 128, 21);
    DBEdit2->SetDataSource(DS_Criterio);
    DBEdit2->SetDataField(QStringLiteral("VALOR2"));

    QryTeste = new TQuery(this);
    QryTeste->SetName(QStringLiteral("QryTeste"));
    QryTeste->SetDatabaseName(QStringLiteral("Data_Base"));

    B_OK->OnClick = Method(this, &TF_FiltroGlobal2::B_OK1Click);
    B_Cancela->OnClick = Method(this, &TF_FiltroGlobal2::B_Cancela1Click);
    DBEdit1->OnClick = Method(this, &TF_FiltroGlobal2::DBEdit1Click);
    DBEdit2->OnClick = Method(this, &TF_FiltroGlobal2::DBEdit2Click);
    DBEdit2->OnDblClick = Method(this, &TF_FiltroGlobal2::DBEdit2Click);
    DBEdit2->OnEnter = Method(this, &TF_FiltroGlobal2::DBEdit2Click);
    DBComboBox2->OnChange = Method(this, &TF_FiltroGlobal2::DBComboBox2Change);
    // The test against this keeps the destruction of another instance from clearing a pointer that
    // belongs to a living form.
    OnDestroy = [this](TObject*) {
        if (F_FiltroGlobal2 == this) F_FiltroGlobal2 = nullptr;
    };
}

void TF_FiltroGlobal2::B_OK1Click(TObject*) { SetModalResult(mrOk); }

void TF_FiltroGlobal2::B_Cancela1Click(TObject*) { SetModalResult(mrCancel); }

// Gives a new row a usable start: connector E, operator IGUAL and, when the field combo shows
// nothing, the browse's first field. The connector of the first row is stored too, but Condicao
// leaves it out.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("CONECTOR"))->SetAsString(QStringLiteral("E"));
    DataSet->FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QStringLiteral("IGUAL"));
    if (DBComboBox1->Text().isEmpty()) DataSet->FieldByName(QStringLiteral("CAMPO"))->SetAsString(CampoDefault);
}

// NULO takes no value, so the edit is locked for it. The state is worked out again at the click
// because the same control serves whichever grid row is current, and each row has its own
// operator.
void TF_FiltroGlobal2::DBEdit1Click(TObject*) {
    const bool nulo = DBComboBox2->Text() == u"NULO";
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->Widget()->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// The second value belongs to ENTRE alone. Entering the field by keyboard and double-clicking it
// run this handler as well, so the lock follows the current row's operator however the edit is
// reached.
void TF_FiltroGlobal2::DBEdit2Click(TObject*) {
    const bool entre = DBComboBox2->Text() == u"ENTRE";
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->Widget()->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// Drops values the new operator does not use, so they do not linger out of sight in the row: NULO
// clears both, any other operator but ENTRE clears only VALOR2. Changing from ENTRE with 10 and 20
// to MAIOR leaves 10 alone.
void TF_FiltroGlobal2::DBComboBox2Change(TObject*) {
    const QString op = DBComboBox2->Text();
    if (op == u"ENTRE" || Q_Criterio->IsEmpty()) return;
    // Fields can only be changed in an edit or insert state; a row already in one is left as it
    // is, so its pending values are kept.
    if (Q_Criterio->State() != dsEdit && Q_Criterio->State() != dsInsert) Q_Criterio->Edit();
    if (op == u"NULO") Q_Criterio->FieldByName(QStringLiteral("VALOR1"))->Clear();
    Q_Criterio->FieldByName(QStringLiteral("VALOR2"))->Clear();
}

// Values go back by position, not by name. The smaller of the two counts is the limit because the
// query may hold fewer parameters than were kept, for instance when the test leaves out the
// ordering lines. It has to run after the SQL is set, as a new text can rebuild the parameter
// list.
void TF_FiltroGlobal2::AplicaParametros(TQuery* consulta) const {
    const int n = std::min(consulta->ParamCount(), static_cast<int>(ParametersValues.size()));
    for (int i = 0; i < n; ++i) consulta->Params().Items(i).SetValue(ParametersValues[static_cast<size_t>(i)]);
}

// Asks the server whether it accepts the text and reports only yes or no; the error itself is
// dropped, since Filtro has one message for all refusals. The query is closed again either way.
bool TF_FiltroGlobal2::TestaCriterio(TQuery* consulta, const QStringList& sql) {
    consulta->Close();
    QStringList texto = sql;
    // Without criterion rows Filtro writes no WHERE, so the test brings its own; otherwise it
    // extends the condition already there. The text passed in must therefore come from the current
    // rows of Q_Criterio.
    texto << (Q_Criterio->IsEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    consulta->SQL().SetLines(texto);
    AplicaParametros(consulta);
    bool abriu = false;
    try {
        consulta->Open();
        abriu = true;
    } catch (Exception&) {
    }
    consulta->Close();
    return abriu;
}

// Writes the condition of the current row, so the caller positions Q_Criterio. As second row, E /
// QTD / ENTRE / 10 / 20 on a numeric field gives AND  "QTD" BETWEEN 10 AND 20.
QString TF_FiltroGlobal2::Condicao(TQuery* MTable) {
    const QString conector = Q_Criterio->FieldByName(QStringLiteral("CONECTOR"))->AsString();
    const QString campo = Q_Criterio->FieldByName(QStringLiteral("CAMPO"))->AsString().trimmed();
    const QString operadorNome = Q_Criterio->FieldByName(QStringLiteral("OPERADOR"))->AsString().trimmed().toUpper();
    const QString valor1 = Q_Criterio->FieldByName(QStringLiteral("VALOR1"))->AsString().trimmed();
    const QString valor2 = Q_Criterio->FieldByName(QStringLiteral("VALOR2"))->AsString().trimmed();
    // The name must be a field of the browse, and the SQL is written from that field's server
    // name, not from the row's text. An empty or unknown name is refused here.
    const TField* f = MTable->FindField(campo);
    if (!f) throw ECriterioInvalido(campo);
    const QString operador = Operador(operadorNome);
    const QString mensagem = QString::fromUtf8(kDataInvalida);

    QString valor;
    if (operadorNome == u"NULO") {
    } else if (operadorNome == u"DENTRO") {
        QStringList itens;
        // Each element is quoted by itself: on a text field A, 'B,C' becomes ('A','B,C'), so a
        // comma inside quotes stays part of its value.
        for (const QString& e : ElementosLista(valor1))
            itens << ValorSQL(f, SemAspas(e.trimmed()), mensagem);
        valor = u'(' + itens.join(u',') + u')';
    } else {
        QString v = valor1;
        // The % signs go in before ValorSQL so that they end up inside the literal: AB with
        // CONTENDO becomes '%AB%'. On a numeric field 12% is no plain number, so it is written as
        // a string too.
        if (operadorNome == u"INICIADO") v = v + u'%';
        else if (operadorNome == u"FINALIZADO") v = u'%' + v;
        else if (operadorNome == u"CONTENDO") v = u'%' + v + u'%';
        valor = ValorSQL(f, v, mensagem);
        // No escape character, as in Oracle: a typed backslash is one to find.
        if (operador == u"LIKE") valor += kLikeSemEscape;
        if (operadorNome == u"ENTRE") valor += QStringLiteral(" AND ") + ValorSQL(f, valor2, mensagem);
    }
    // The first row opens the condition and has nothing to join, so its connector is neither
    // written nor checked. Filtro uses the same RecNo test to write the WHERE line, and the two
    // must stay in step.
    const QString ligacao = Q_Criterio->RecNo() <= 1 ? QString() : Conector(conector);
    return ligacao + QStringLiteral("  ") + NomeCampoSQL(f->ServerFieldName()) + u' ' + operador + u' ' + valor;
}

void TF_FiltroGlobal2::Filtro(TQuery* MTable) {
    QStringList nomes;
    MTable->GetFieldNames(nomes);
    DBComboBox1->Items()->Assign(nomes);
    CampoDefault = nomes.isEmpty() ? QString() : nomes.first();
    ParametersValues.clear();
    for (int i = 0; i < MTable->ParamCount(); ++i) ParametersValues.push_back(MTable->Params().Items(i).Value());
    // Empties the kept parameter values on every way out of the function, including cancel, a
    // refused criterion and an exception.
    struct Limpa {
        std::vector<Variant>& v;
        ~Limpa() { v.clear(); }
    } limpa{ParametersValues};

    QStringList trabalho = MTable->SQL().Lines();
    // Opened only once: the rows exist just in the cache of the open table, so keeping it open
    // brings the previous criterion back the next time the dialog shows.
    if (!Q_Criterio->Active()) Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (ShowModal() != mrOk) return;
    // A row still being typed is posted first, so that its values take part in the condition.
    if (Q_Criterio->State() == dsEdit || Q_Criterio->State() == dsInsert) Q_Criterio->Post();

    int where = -1, ordem = -1;
    for (int i = 0; i < trabalho.size(); ++i) {
        if (trabalho[i].contains(QStringLiteral("/* Clausula WHERE */"))) where = i;
        if (trabalho[i].contains(QStringLiteral("/* Clausula ORDER BY */"))) ordem = i;
    }
    QStringList ordenacao;
    if (ordem > 0) {
        ordenacao = trabalho.mid(ordem);
        trabalho = trabalho.mid(0, ordem);
    }
    // The ordering was cut off just before, so a WHERE marker that stood after it is now out of
    // range and is ignored.
    if (where > 0 && where < trabalho.size()) trabalho = trabalho.mid(0, where);

    try {
        Q_Criterio->DisableControls();
        // The guard lives inside the try block, so on a refused row the controls are enabled again
        // before the handler shows its message.
        struct Reativa {
            TDataSet* d;
            ~Reativa() { d->EnableControls(); }
        } reativa{Q_Criterio};
        Q_Criterio->First();
        while (!Q_Criterio->Eof()) {
            // The marker is written again with each new condition, which lets the next call find
            // and replace it. With no rows nothing is added, and the browse loses its earlier
            // criterion.
            if (Q_Criterio->RecNo() <= 1) trabalho << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("WHERE ");
            trabalho << Condicao(MTable);
            Q_Criterio->Next();
        }
    } catch (ECriterioInvalido&) {
        MessageDlg(QString::fromUtf8(kErroCriterio), mtError, mbOKOnly, 0);
        return;
    }

    // The test runs on QryTeste, so a text the server refuses never touches the browse query.
    if (!TestaCriterio(QryTeste, trabalho)) {
        MessageDlg(QString::fromUtf8(kErroCriterio), mtError, mbOKOnly, 0);
        return;
    }
    // Text and open state are saved before the change, because the refusal path needs both: a
    // browse that was closed is not opened by a failed filter.
    const QStringList anterior = MTable->SQL().Lines();
    const bool estavaAberta = MTable->Active();
    try {
        MTable->SQL().SetLines(trabalho + ordenacao);
        AplicaParametros(MTable);
        MTable->Open();
    } catch (EAbort&) {
        throw;
    } catch (Exception&) {
        // Rows the test could not see refused the criterion: back to the
        // query as it was.
        MTable->SQL().SetLines(anterior);
        AplicaParametros(MTable);
        if (estavaAberta) MTable->Open();
        MessageDlg(QString::fromUtf8(kErroCriterio), mtError, mbOKOnly, 0);
        return;
    }
    // Reached only after the browse reopened with the new text; every earlier exit leaves the
    // false set before the dialog was shown.
    OK = true;
}

} // namespace kaldo
