/*
 * Lets the user pick a document model, fills a form with the model's own parameters and then views
 * or prints the result. Choosing a model rebuilds the parameter controls from the database.
 * Viewing or printing creates the model's queries at run time, copies the controls into their
 * parameters and feeds either a report template or an office document merge. Model type "R" takes
 * the report path and the rest take the document path. The queries live only for one run, and
 * Q_Reports must hold the chosen model's row throughout it. Callers without the screen go through
 * the same controls.
 */
#include "edoc/dialogs/U_ImprimeDocumento.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Binds.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "platform/db/db.h"
#include "platform/print/print.h"
#include "platform/print/ReportTemplate.h"
#include "platform/print/Spooler.h"
#include "platform/sys/OfficeDocs.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace kaldo {

using namespace vcl;

TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kAviso = QStringLiteral(".:: Aviso ::.");
const QString kGlyphPesquisa = QStringLiteral("system-search");
const QString kNenhumSoftware = QStringLiteral(
    "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office ou "
    "OpenOffice");
const QString kModeloOpenOffice = QStringLiteral(
    "Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado ou se o mesmo "
    "não está sendo visualizado!");

// The models the connected user reaches (his document groups).
const QString kModelosUsuario = QStringLiteral(R"(SELECT MODELO.ID_MODELO_DOCUMENTO "Código", MODELO.DESCRICAO "Descrição"
  FROM KALDO.MODELO_DOCUMENTO MODELO
  JOIN KALDO.GRUPO_DOCUMENTO_PASTA PASTA ON PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA
  JOIN KALDO.GRUPO_DOCUMENTO_USUARIO GRUPO ON GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO
 WHERE GRUPO.USUARIO LIKE TRIM(upper(session_user)))");

QString Upper(const QString& s) { return s.toUpper(); }

} // namespace

// The stored name without any folder part; empty when nothing valid is left.
QString NomeArquivoModelo(const QString& nome) {
    // Everything up to the last slash or backslash is dropped, so "C:\Modelos\contrato.doc" gives
    // "contrato.doc". With no separator both searches give -1, and the +1 makes mid start at 0,
    // which keeps the whole name. "pasta/" leaves an empty string.
    QString base = nome.trimmed();
    base = base.mid(std::max(base.lastIndexOf(u'/'), base.lastIndexOf(u'\\')) + 1);
    // These two would still name a folder after the cut, so they count as no name.
    if (base == QLatin1String(".") || base == QLatin1String("..")) return {};
    // Control characters and the ones Windows refuses in file names reject the whole name instead
    // of being removed. The colon is tested after the cut: "C:\a.doc" passes as "a.doc", while
    // "C:a.doc" has no separator and gives empty.
    for (QChar c : base)
        if (c.unicode() < 32 || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|')
            return {};
    return base;
}

TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent* owner) : TF_Print_Form5(owner) {
    SetName(QStringLiteral("F_ImprimeDocumento"));
    SetCaption(QStringLiteral("Impressão de Documentos"));
    SetPosition(poScreenCenter);
    SetClientWidth(520);
    // This height and the 25 of gbParametros are the sizes without parameters. LimparParametros
    // sets the same two numbers again, so a change here must be made there too.
    SetHeight(145);
    // The trailing slash goes because ArquivoModelo puts its own between folder and name.
    DiretorioTemp = PrivateTempFolder();
    if (DiretorioTemp.endsWith(u'/')) DiretorioTemp.chop(1);

    Label1 = Make<TLabel>(this, this, QStringLiteral("Label1"), {8, 52, 60, 13});
    Label1->SetCaption(QStringLiteral("Documento"));
    edtDocumento = Make<TEdit>(this, this, QStringLiteral("edtDocumento"), {70, 48, 80, 21});
    btnDocumento = Make<TSpeedButton>(this, this, QStringLiteral("btnDocumento"), {152, 47, 23, 22});
    btnDocumento->SetFlat(true);
    lblDocumento = Make<TLabel>(this, this, QStringLiteral("lblDocumento"), {180, 52, 330, 13});
    lblDocumento->SetCaption(QStringLiteral("<Nenhum>"));
    gbParametros = Make<TGroupBox>(this, this, QStringLiteral("gbParametros"));
    gbParametros->SetAlign(alBottom);
    gbParametros->SetHeight(25);
    gbParametros->SetCaption(QStringLiteral("Parâmetros"));
    ImageList1 = Make<TImageList>(this, QStringLiteral("ImageList1"));
    // The search glyph of the model's and the parameters' flat buttons, which show nothing else.
    ImageList1->Add(StandInIcon(kGlyphPesquisa).pixmap(16, 16).toImage());
    btnDocumento->Glyph()->LoadFromTheme(kGlyphPesquisa);

    // Supplies CriarParametros with one row per control to build, in screen order. Parameters with
    // PARAMETRO_INTERNO = 1 are left out, so the user gets no control for them.
    qryParametros = Make<TQuery>(this, QStringLiteral("qryParametros"));
    qryParametros->SetDatabaseName(QStringLiteral("Data_Base"));
    qryParametros->SQL().SetText(QStringLiteral(R"(SELECT MODELO_DOCUMENTO.TIPO TIPO_MODELO, MODELO_DOCUMENTO_PARAMETRO.*
  FROM KALDO.MODELO_DOCUMENTO_PARAMETRO
  JOIN KALDO.MODELO_DOCUMENTO ON MODELO_DOCUMENTO.ID_MODELO_DOCUMENTO = MODELO_DOCUMENTO_PARAMETRO.ID_MODELO_DOCUMENTO
 WHERE MODELO_DOCUMENTO_PARAMETRO.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND COALESCE(MODELO_DOCUMENTO_PARAMETRO.PARAMETRO_INTERNO,0) = 0
 ORDER BY MODELO_DOCUMENTO_PARAMETRO.ORDEM, MODELO_DOCUMENTO_PARAMETRO.NOME)"));
    // Holds the row of the model being run. Executar opens it, and later steps read TIPO,
    // DESCRICAO, MODELO and NOME_ARQUIVO from it without opening it again.
    Q_Reports = Make<TQuery>(this, QStringLiteral("Q_Reports"));
    Q_Reports->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Reports->SQL().SetText(QStringLiteral(R"(SELECT *
  FROM KALDO.MODELO_DOCUMENTO
 WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO)"));
    ppDS_Reports = Make<TDataSource>(this, QStringLiteral("ppDS_Reports"));
    ppDS_Reports->SetDataSet(Q_Reports);

    edtDocumento->OnChange = Method(this, &TF_ImprimeDocumento::edtDocumentoChange);
    edtDocumento->OnEnter = Method(this, &TF_ImprimeDocumento::edtDocumentoEnter);
    edtDocumento->OnExit = Method(this, &TF_ImprimeDocumento::edtDocumentoExit);
    edtDocumento->OnKeyDown = Method(this, &TF_ImprimeDocumento::edtDocumentoKeyDown);
    btnDocumento->OnClick = Method(this, &TF_ImprimeDocumento::btnDocumentoClick);
    gbParametros->OnEnter = Method(this, &TF_ImprimeDocumento::gbParametrosEnter);
    // Both buttons share one handler; Executar tells viewing from printing by comparing Sender
    // with B_Imprime.
    B_Visualiza->OnClick = Method(this, &TF_ImprimeDocumento::B_VisualizaClick);
    B_Imprime->OnClick = Method(this, &TF_ImprimeDocumento::B_VisualizaClick);
    OnClose = Method(this, &TF_ImprimeDocumento::FormClose);
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() {
    // The global is cleared only when it points at this instance, so destroying another one leaves
    // it alone.
    if (F_ImprimeDocumento == this) F_ImprimeDocumento = nullptr;
}

// Drops the run-time queries and the list of generated documents; the parameter controls stay as
// they are.
void TF_ImprimeDocumento::FormClose(TObject*, TCloseAction&) {
    LiberarConsultas(AntigoDocumento);
    FecharEditores();
}

// ---------------------------------------------------------------- the model

void TF_ImprimeDocumento::btnDocumentoClick(TObject*) {
    FocusControl(edtDocumento);
    // The search form is created on first use and then shared through its global by all the
    // searches of this screen.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(kModelosUsuario, 1, 2, 2, pgWordSearch);
    // Null means nothing was chosen, and the current model stays.
    if (VarIsNull(v)) return;
    edtDocumento->SetText(VarToStr(v));
    // Called directly so that a picked code goes through the same lookup and parameter building as
    // a typed one.
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoChange(TObject*) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoEnter(TObject*) { NovoDocumento.clear(); }

// Tab and Enter load the model at once. The focus change that may follow calls the exit handler
// again, which then finds NovoDocumento equal to AntigoDocumento and returns.
void TF_ImprimeDocumento::edtDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState) {
    if (Key == VK_TAB || Key == VK_RETURN) edtDocumentoExit(Sender);
}

// Switches the screen to the model in the edit. What belongs to the previous model (queries,
// generated documents, parameter controls) is dropped first, then the new code is looked up and
// its controls are built.
void TF_ImprimeDocumento::edtDocumentoExit(TObject*) {
    if (NovoDocumento == AntigoDocumento) return;
    LiberarConsultas(AntigoDocumento);
    FecharEditores();
    // Recorded before the lookup, so a code that is not found is reported once and not again by
    // the exit event that follows. The search and description lookups also read the current model
    // from AntigoDocumento.
    AntigoDocumento = NovoDocumento;
    LimparParametros();
    const QString texto = edtDocumento->Text().trimmed();
    if (texto.isEmpty()) return;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Applies the same user-group restriction as the search list, so typing the code of a model
    // outside the user's groups finds nothing. The key is cast to text because the user may type
    // anything: "12x" simply matches no row, where a numeric comparison would raise a conversion
    // error.
    q.SQL().SetText(QStringLiteral(R"(SELECT MODELO.DESCRICAO
  FROM KALDO.MODELO_DOCUMENTO MODELO
  JOIN KALDO.GRUPO_DOCUMENTO_PASTA PASTA ON PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA
  JOIN KALDO.GRUPO_DOCUMENTO_USUARIO GRUPO ON GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO
 WHERE CAST(MODELO.ID_MODELO_DOCUMENTO AS varchar) = :ID
   AND GRUPO.USUARIO LIKE TRIM(upper(session_user)))"));
    q.ParamByName(QStringLiteral("ID")).SetAsString(texto);
    q.Open();
    if (q.IsEmpty()) {
        lblDocumento->SetCaption(QStringLiteral("<Nenhum>"));
        MessageDlg(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."), mtWarning, mbOKOnly);
        // Abort raises the silent EAbort, so nothing after the lookup runs. In SemTela this also
        // stops the run before Executar.
        Abort();
    }
    lblDocumento->SetCaption(q.Fields()[0]->AsString());
    CriarParametros(texto);
}

// The group box has nothing to edit itself, so focus arriving on it is passed on to a control
// inside.
void TF_ImprimeDocumento::gbParametrosEnter(TObject*) { SelectNext(gbParametros, true, true); }

// ---------------------------------------------------------------- parameters

void TF_ImprimeDocumento::AjustaAltura(int acrescimo) {
    // The group box always grows, but the form stops growing when it would come within 70 pixels
    // of the screen height. With room to spare, three one-line parameters take the box from 25 to
    // 100 and the form from 145 to 220.
    gbParametros->SetHeight(gbParametros->Height() + acrescimo);
    if (Height() + acrescimo <= Screen->Height() - 70) SetHeight(Height() + acrescimo);
}

// Must run before another model's controls are built: they are named after the parameters, and two
// models may use the same names. The list is emptied right after the deletes, since
// ControleParametro walks it and would otherwise touch freed controls.
void TF_ImprimeDocumento::LimparParametros() {
    for (TComponent* c : controles_) delete c;
    controles_.clear();
    topoParametro_ = 0;
    gbParametros->SetHeight(25);
    SetHeight(145);
}

// Builds a label and an input per parameter row, plus a search button when PESQUISA_DESCRICAO is
// 1. Names tie the pieces together: parameter CLIENTE gives "lblCLIENTE", "CLIENTE", "psqCLIENTE"
// and, for a searchable edit, "lblPsqCLIENTE". The handlers find each other through these
// prefixes, so they must change together.
void TF_ImprimeDocumento::CriarParametros(const QString& modelo) {
    qryParametros->Close();
    qryParametros->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
    qryParametros->Open();
    for (qryParametros->First(); !qryParametros->Eof(); qryParametros->Next()) {
        const QString nome = qryParametros->FieldByName(QStringLiteral("NOME"))->AsString();
        const QString tipo = Upper(qryParametros->FieldByName(QStringLiteral("TIPO"))->AsString());
        const int ordem = qryParametros->FieldByName(QStringLiteral("ORDEM"))->AsInteger();
        const int tamanho = qryParametros->FieldByName(QStringLiteral("TAMANHO"))->AsInteger();
        const bool pesquisa = qryParametros->FieldByName(QStringLiteral("PESQUISA_DESCRICAO"))->AsInteger() == 1;
        // Rows are 25 pixels apart, and the first one sits at 25, below the caption of the group
        // box.
        topoParametro_ += 25;
        AjustaAltura(25);
        const int y = topoParametro_;
        auto* lbl = Make<TLabel>(this, gbParametros, QStringLiteral("lbl") + nome, {2, y + 3, 100, 13});
        lbl->SetAutoSize(false);
        lbl->SetAlignment(taRightJustify);
        lbl->SetCaption(qryParametros->FieldByName(QStringLiteral("LABEL"))->AsString());
        controles_.push_back(lbl);
        TWinControl* controle = nullptr;
        TEdit* edit = nullptr;
        bool lista = false;
        if (tipo == QLatin1String("CARACTER") || tipo == QStringLiteral("NUMÉRICO")) {
            edit = Make<TEdit>(this, gbParametros, nome, {104, y, tamanho, 21});
            edit->SetText(qryParametros->FieldByName(QStringLiteral("VALOR_DEFAULT"))->AsString());
            controle = edit;
        } else if (tipo == QLatin1String("DATA")) {
            auto* d = Make<TDateEdit>(this, gbParametros, nome, {104, y, tamanho, 21});
            d->SetDate(Date());
            controle = d;
        } else if (tipo == QLatin1String("LISTA DE VALORES")) {
            auto* m = Make<TMemo>(this, gbParametros, nome, {104, y, tamanho, 50});
            m->SetScrollBars(ssVertical);
            m->SetHint(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
            m->SetShowHint(true);
            m->OnKeyDown = Method(this, &TF_ImprimeDocumento::ParametroListaKeyDown);
            AjustaAltura(28);
            // A list takes two rows because its memo is 50 high. As the first parameter it starts
            // at 25 and ends at 75; the counter goes from 25 to 50 here and the next row adds 25,
            // so the next control starts at 75.
            topoParametro_ += 25;
            controle = m;
            lista = true;
        }
        // A TIPO outside the four handled above gets only its label. With no control,
        // ControleParametro finds nothing under that name.
        if (!controle) continue;
        // ORDEM is kept in Tag. For a list it is also the key under which its values are stored
        // and later bound.
        controle->SetTag(ordem);
        controles_.push_back(controle);
        if (pesquisa) {
            auto* psq = Make<TSpeedButton>(this, gbParametros, QStringLiteral("psq") + nome,
                                           {controle->Left() + controle->Width() + 2, y, 23, 22});
            psq->SetFlat(true);
            psq->Glyph()->LoadFromTheme(kGlyphPesquisa);
            psq->SetTag(ordem);
            controles_.push_back(psq);
            if (lista) {
                psq->OnClick = Method(this, &TF_ImprimeDocumento::PesquisaListaClick);
            } else if (edit) {
                psq->OnClick = Method(this, &TF_ImprimeDocumento::PesquisaParametroClick);
                // Shows the description that belongs to the typed code. ParametroExit fills it,
                // and the edit's exit event keeps it in step with the text.
                auto* desc = Make<TLabel>(this, gbParametros, QStringLiteral("lblPsq") + nome,
                                          {controle->Left() + controle->Width() + 27, y + 3, 10, 13});
                desc->Font()->SetColor(clNavy);
                desc->Font()->SetStyle(TFontStyles() << fsBold);
                desc->SetCaption(QString());
                controles_.push_back(desc);
                edit->OnExit = Method(this, &TF_ImprimeDocumento::ParametroExit);
                edit->OnKeyDown = Method(this, &TF_ImprimeDocumento::ParametroKeyDown);
            }
        }
    }
}

// Only windowed controls are considered, and the comparison ignores case because the name in a
// query's SQL may be written differently from the one in the parameter table. Returns null when
// the parameter has no control.
TWinControl* TF_ImprimeDocumento::ControleParametro(const QString& nome) const {
    for (TComponent* c : controles_)
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->Name().compare(nome, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

QString TF_ImprimeDocumento::SQLPesquisaParametro(const QString& modelo, const QString& parametro) {
    // The command is reached through the parameter's link to a query row of the model. The name is
    // compared in upper case on both sides, so the control's spelling does not matter.
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT Q.COMANDO_SQL
  FROM KALDO.MODELO_DOCUMENTO_QUERY Q
  JOIN KALDO.MODELO_DOCUMENTO_PARAMETRO P ON P.ID_MODELO_DOCUMENTO_QUERY = Q.ID_MODELO_DOCUMENTO_QUERY
 WHERE upper(P.NOME) = upper(:NOME)
   AND P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO)"));
    q.ParamByName(QStringLiteral("NOME")).SetAsString(parametro);
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
    q.Open();
    return q.Fields()[0]->AsString();
}

// A search SQL may name other parameters (:NAME): their current values are
// bound (dates as dates, lists by their KALDO.CLAUSULA_IN key, the ORDEM).
void TF_ImprimeDocumento::VinculaParametros(TQuery& q, const QString& exceto) {
    for (int i = 0; i < q.Params().Count(); ++i) {
        TParam& p = q.Params()[i];
        // The parameter named in `exceto` is left untouched, since the caller sets it itself or is
        // searching for its value. An empty `exceto` skips none.
        if (p.Name().compare(exceto, Qt::CaseInsensitive) == 0) continue;
        TWinControl* c = ControleParametro(p.Name());
        if (auto* d = dynamic_cast<TDateEdit*>(c)) {
            if (d->IsEmpty()) p.SetValue(Null());
            else p.SetAsDateTime(d->Date());
        } else if (auto* m = dynamic_cast<TMemo*>(c)) {
            p.SetAsInteger(m->Tag());
        } else if (c) {
            p.SetAsString(c->Text());
        } else {
            // A name with no control on the screen is bound to null, so no parameter besides
            // `exceto` is left without a value.
            p.SetValue(Null());
        }
    }
}

void TF_ImprimeDocumento::PesquisaParametroClick(TObject* Sender) {
    auto* psq = dynamic_cast<TComponent*>(Sender);
    // Removes the three letters of "psq" to get the parameter's name.
    const QString nome = psq->Name().mid(3);
    TWinControl* controle = ControleParametro(nome);
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    Variant v;
    {
        // The binder lives just for this Open, and the block ends it before any control is
        // changed. It lets a search depend on the other fields, for example one that names :FILIAL
        // in its SQL.
        TBindsPesquisa5 binds([this, nome](TQuery& q) { VinculaParametros(q, nome); });
        v = F_PesquisaGlobal5->Open(SQLPesquisaParametro(AntigoDocumento, nome), 1, 1, 2, pgWordSearch);
    }
    if (!VarIsNull(v) && controle) {
        if (auto* m = dynamic_cast<TMemo*>(controle)) {
            m->Lines()->Add(VarToStr(v));
        } else {
            controle->SetText(VarToStr(v));
            // Setting the text from code does not leave the field, so the exit handler is called
            // to refresh the description.
            ParametroExit(controle);
        }
    }
    if (controle) FocusControl(controle);
}

// The list version of the search: each chosen value is added as a new line and the earlier ones
// stay, so repeated searches build up the list. Cancelling adds nothing but still returns the
// focus to the memo.
void TF_ImprimeDocumento::PesquisaListaClick(TObject* Sender) {
    auto* psq = dynamic_cast<TComponent*>(Sender);
    const QString nome = psq->Name().mid(3);
    auto* m = dynamic_cast<TMemo*>(ControleParametro(nome));
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    Variant v;
    {
        TBindsPesquisa5 binds([this, nome](TQuery& q) { VinculaParametros(q, nome); });
        v = F_PesquisaGlobal5->Open(SQLPesquisaParametro(AntigoDocumento, nome), 1, 2, 3, pgWordSearch);
    }
    if (!VarIsNull(v) && m) m->Lines()->Add(VarToStr(v));
    if (m) FocusControl(m);
}

// Looks up the description of the typed code with the parameter's own search SQL, in two passes.
// The first opens the SQL as it stands just to learn the name of its first column. The second
// wraps it and filters on that column. If the SQL returns CODIGO and NOME and the user typed 12,
// the row whose CODIGO is 12 is found and its NOME goes to the label.
void TF_ImprimeDocumento::ParametroExit(TObject* Sender) {
    auto* edit = dynamic_cast<TEdit*>(Sender);
    if (!edit) return;
    auto* desc = dynamic_cast<TLabel*>(FindComponent(QStringLiteral("lblPsq") + edit->Name()));
    // Only edits built with a search button have this label; without it there is nothing to show.
    if (!desc) return;
    if (edit->Text().isEmpty()) {
        desc->SetCaption(QString());
        return;
    }
    const QString sql = SQLPesquisaParametro(AntigoDocumento, edit->Name());
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    VinculaParametros(q, QString());
    q.Open();
    const QString coluna = NomeCampoSql(NomeServidorOracle(q.Fields()[0]->FieldName()));
    q.Close();
    // The typed text is bound; the column's name is quoted as an identifier.
    q.SQL().SetText(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") PESQUISA WHERE CAST(") + coluna +
                    QStringLiteral(" AS varchar) = :VALOR_DIGITADO"));
    // The statement has changed, so the parameters inside the wrapped SQL are bound again.
    // VALOR_DIGITADO is skipped here and set on the next line, as it has no control and would
    // otherwise get null.
    VinculaParametros(q, QStringLiteral("VALOR_DIGITADO"));
    q.ParamByName(QStringLiteral("VALOR_DIGITADO")).SetAsString(edit->Text());
    q.Open();
    // An unknown code, or a search with a single column, clears the description instead of leaving
    // the previous one.
    desc->SetCaption(!q.IsEmpty() && q.FieldCount() > 1 ? q.Fields()[1]->AsString() : QString());
}

// F3 presses the search button of the field, found by its "psq" name; a field without one ignores
// the key.
void TF_ImprimeDocumento::ParametroKeyDown(TObject* Sender, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    auto* edit = dynamic_cast<TComponent*>(Sender);
    if (auto* psq = dynamic_cast<TSpeedButton*>(FindComponent(QStringLiteral("psq") + edit->Name()))) psq->Click();
}

void TF_ImprimeDocumento::ParametroListaKeyDown(TObject* Sender, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    auto* memo = dynamic_cast<TComponent*>(Sender);
    if (auto* psq = dynamic_cast<TSpeedButton*>(FindComponent(QStringLiteral("psq") + memo->Name()))) psq->Click();
}

// ---------------------------------------------------------------- run-time datasets

void TF_ImprimeDocumento::CriarConsultas(const QString& tipo, const QString& modelo) {
    // Creates a closed query and a data source for each data query of the model, named "RBqry_"
    // and "RBds_" plus the query's name. Search queries are excluded, and queries without a master
    // come first. The names are kept in nomesConsultas_, through which the later steps find them,
    // so LiberarConsultas must have run before this is called again.
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #7730*/ Q.NOME, Q.COMANDO_SQL
  FROM KALDO.MODELO_DOCUMENTO_QUERY Q
 WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND COALESCE(Q.PESQUISA,0) = 0
 ORDER BY COALESCE(Q.ID_QUERY_MASTER,0), Q.ID_MODELO_DOCUMENTO_QUERY)"));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
    q.Open();
    TQuery p(nullptr);
    p.SetDatabaseName(QStringLiteral("Data_Base"));
    p.SQL().SetText(QStringLiteral(R"(SELECT P.NOME, P.TIPO, P.VALOR_DEFAULT, P.PARAMETRO_INTERNO
  FROM KALDO.MODELO_DOCUMENTO_PARAMETRO P
 WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO)"));
    p.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
    p.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("NOME"))->AsString();
        auto* consulta = Make<TQuery>(this, QStringLiteral("RBqry_") + nome);
        consulta->SetDatabaseName(QStringLiteral("DATA_BASE"));
        consulta->SQL().SetText(q.FieldByName(QStringLiteral("COMANDO_SQL"))->AsString());
        for (int i = 0; i < consulta->Params().Count(); ++i) {
            TParam& par = consulta->Params()[i];
            try {
                // The parameter table is scanned for each SQL parameter, matching names without
                // regard to case.
                for (p.First(); !p.Eof(); p.Next()) {
                    if (p.FieldByName(QStringLiteral("NOME"))->AsString().compare(par.Name(), Qt::CaseInsensitive) != 0)
                        continue;
                    const QString t = Upper(p.FieldByName(QStringLiteral("TIPO"))->AsString());
                    // The type matters later: CarregarParametrosConsultas binds a date edit as a
                    // date only when the parameter was declared ftDateTime here. Types other than
                    // NUMÉRICO and DATA, lists included, become strings.
                    par.SetDataType(t == QStringLiteral("NUMÉRICO") ? ftFloat
                                    : t == QLatin1String("DATA")    ? ftDateTime
                                                                    : ftString);
                    // Internal parameters receive a type but no default. For the others the
                    // default holds until a control of the same name overrides it.
                    if (p.FieldByName(QStringLiteral("PARAMETRO_INTERNO"))->AsInteger() != 1)
                        par.SetValue(p.FieldByName(QStringLiteral("VALOR_DEFAULT"))->Value());
                }
            } catch (const Exception&) {
                // As the original: a parameter that cannot be matched stays unset.
            }
        }
        auto* ds = Make<TDataSource>(this, QStringLiteral("RBds_") + nome);
        ds->SetDataSet(consulta);
        nomesConsultas_ << nome;
    }
    (void)tipo;   // the report's pipelines are bound by name when the template loads
}

// Works from nomesConsultas_, not from the model passed in. The data source goes before the query
// it points at, and names with no component are harmless because deleting null does nothing. The
// list is emptied at the end, so the overlapping releases around one run find nothing left to
// free.
void TF_ImprimeDocumento::LiberarConsultas(const QString&) {
    for (const QString& nome : nomesConsultas_)
        for (const QString& prefixo : {QStringLiteral("RBds_"), QStringLiteral("rbMasterDs_"), QStringLiteral("RBpp_"),
                                       QStringLiteral("RBqry_")})
            delete FindComponent(prefixo + nome);
    nomesConsultas_.clear();
}

// Copies the screen into the queries made by CriarConsultas, so it must run after it and before
// the queries are opened. A parameter without a control keeps the default it got there.
void TF_ImprimeDocumento::CarregarParametrosConsultas(const QString&) {
    for (const QString& nome : nomesConsultas_) {
        auto* consulta = dynamic_cast<TQuery*>(FindComponent(QStringLiteral("RBqry_") + nome));
        if (!consulta) continue;
        // Closed first so that the next opening runs with the new values.
        consulta->Close();
        for (int i = 0; i < consulta->Params().Count(); ++i) {
            TParam& par = consulta->Params()[i];
            TWinControl* c = ControleParametro(par.Name());
            if (!c) continue;
            if (auto* d = dynamic_cast<TDateEdit*>(c); d && par.DataType() == ftDateTime) {
                // A blank date becomes null instead of whatever date an empty edit would report.
                if (d->IsEmpty()) par.SetValue(Null());
                else par.SetAsDateTime(d->Date());
            } else {
                par.SetAsString(c->Text());
            }
        }
    }
    for (TComponent* c : controles_)
        if (auto* m = dynamic_cast<TMemo*>(c)) {
            // The key is cleared before the lines go in one by one, each under the memo's ORDEM: a
            // list with ORDEM 3 and two lines makes two inserts under key 3.
            LimpaClausulaIn(m->Tag());
            for (int i = 0; i < m->Lines()->Count(); ++i) InsereClausulaIn(m->Tag(), Variant(m->Lines()->Strings(i)));
        }
}

// ---------------------------------------------------------------- view and print

void TF_ImprimeDocumento::B_VisualizaClick(TObject* Sender) { Executar(Sender); }

// Common entry for viewing and printing, with or without the screen. It loads the model's row,
// then chooses the path by TIPO and by the button in Sender.
void TF_ImprimeDocumento::Executar(TObject* Sender) {
    const QString modelo = edtDocumento->Text().trimmed();
    if (modelo.isEmpty()) {
        MessageBox(QStringLiteral("Informe um modelo antes !!!"), kAdvertencia, MB_OK | MB_ICONWARNING);
        return;
    }
    QString tipo;
    try {
        Q_Reports->Close();
        Q_Reports->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(modelo);
        Q_Reports->Open();
        // An absent model is turned into an exception so that it gives the same message as a
        // failed query.
        if (Q_Reports->IsEmpty()) throw Exception(QStringLiteral("modelo"));
        tipo = Q_Reports->FieldByName(QStringLiteral("TIPO"))->AsString();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        MessageBox(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), kAdvertencia,
                   MB_OK | MB_ICONERROR);
        return;
    }
    // Frees the run's queries however the run ends. It acts only after Preview or Print has
    // returned, because the report reads from those queries.
    struct Libera {
        TF_ImprimeDocumento* f;
        QString m;
        ~Libera() { f->LiberarConsultas(m); }
    } libera{this, modelo};
    const bool imprime = Sender == B_Imprime;
    if (tipo == QLatin1String("R")) {
        if (imprime) ImprimirRelatorio(modelo);
        else VisualizarRelatorio(modelo);
    } else {
        if (imprime) ImprimirDocumento(Sender, modelo);
        else VisualizarDocumento(Sender, modelo);
    }
}

void TF_ImprimeDocumento::CriarRelatorio() {
    // Each run starts from a new report, so no layout of the previous template remains. The title
    // comes from Q_Reports, which must already be open.
    delete CurrentReport;
    CurrentReport = new TReport(this);
    CurrentReport->SetName(QStringLiteral("CurrentReport"));
    CurrentReport->SetTitle(Q_Reports->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
}

// The template of Q_Reports onto CurrentReport, bound to the RBpp_ pipelines.
static void CarregaModelo(TF_ImprimeDocumento& f, const QString& modelo) {
    // The order matters: old queries go before new ones of the same names are created, the queries
    // must exist before the binding can point at them, and their values are set before the report
    // is built.
    f.LiberarConsultas(modelo);
    f.CriarRelatorio();
    f.CriarConsultas(QStringLiteral("R"), modelo);
    const TReportTemplate t = TemplateFromJson(f.Q_Reports->FieldByName(QStringLiteral("MODELO"))->AsBytes());
    TTemplateBinding binding;
    for (const QString& nome : f.NomesConsultas())
        binding.Pipelines[QStringLiteral("RBpp_") + nome] =
            dynamic_cast<TDataSet*>(f.FindComponent(QStringLiteral("RBqry_") + nome));
    f.CarregarParametrosConsultas(modelo);
    BuildReportFromTemplate(t, *f.CurrentReport, binding);
}

void TF_ImprimeDocumento::VisualizarRelatorio(const QString& modelo) {
    CarregaModelo(*this, modelo);
    CurrentReport->SetDeviceType(TReportDevice::Screen);
    CurrentReport->Preview();
}

void TF_ImprimeDocumento::ImprimirRelatorio(const QString& modelo) {
    CarregaModelo(*this, modelo);
    CurrentReport->SetDeviceType(TReportDevice::Printer);
    CurrentReport->Print();
}

QString TF_ImprimeDocumento::DetectarEditor() { return QStringLiteral("OPENOFFICE"); }

QString TF_ImprimeDocumento::ArquivoModelo() const {
    // Only the file name stored with the model is used, placed in the temporary folder; any path
    // in it is ignored. Empty tells the caller that the name cannot be used.
    const QString nome = NomeArquivoModelo(Q_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString());
    return nome.isEmpty() ? QString() : DiretorioTemp + u'/' + nome;
}

void TF_ImprimeDocumento::VisualizarDocumento(TObject* Sender, const QString& modelo) {
    if (DetectarEditor() == QLatin1String("NENHUM")) {
        MessageBox(kNenhumSoftware, kAdvertencia, MB_OK | MB_ICONERROR);
        return;
    }
    // On false the user has already been told the reason, so nothing more is shown.
    if (!GerarDocumentoOpenOffice(Sender, modelo)) return;
    for (const QString& d : DocOpenOffice) Ui().ShellExecute(QStringLiteral("open"), d, QString(), QString());
    MessageBox(QStringLiteral("Processo Concluído!"), kAviso, MB_OK | MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::ImprimirDocumento(TObject* Sender, const QString& modelo) {
    // Printing needs the converter because each document is turned into PDF first. Viewing does
    // not test for it here, as the files are handed to the desktop's own program.
    if (DetectarEditor() == QLatin1String("NENHUM") || OfficeConverter().isEmpty()) {
        MessageBox(kNenhumSoftware, kAdvertencia, MB_OK | MB_ICONERROR);
        return;
    }
    ImprimirOpenOffice(Sender, modelo);
    FecharEditores();
}

// Writes the model to disk and returns the path of the file to merge. A .doc or .rtf is converted
// to .docx in `pasta` and the new path is returned; other extensions come back unchanged. Empty
// means the converter is absent and the user has been told; a failed write raises with the file's
// name.
QString GravarModeloOffice(const QByteArray& modelo, const QString& arquivo, const QString& pasta) {
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(modelo) < 0) throw Exception(arquivo);
    // Closed before converting, so that the converter reads the complete file.
    f.close();
    const QString ext = QFileInfo(arquivo).suffix().toLower();
    if (ext != QLatin1String("doc") && ext != QLatin1String("rtf")) return arquivo;
    if (OfficeConverter().isEmpty()) {
        MessageBox(kNenhumSoftware, kAdvertencia, MB_OK | MB_ICONERROR);
        return QString();
    }
    return ConvertOfficeDocument(arquivo, QStringLiteral("docx"), pasta);
}

// Prepares the queries, writes the model and merges it, leaving the resulting paths in
// DocOpenOffice. False means the user has already seen a message; EAbort passes through untouched.
bool TF_ImprimeDocumento::GerarDocumentoOpenOffice(TObject*, const QString& modelo) {
    FecharEditores();
    try {
        LiberarConsultas(modelo);
        CriarConsultas(QStringLiteral("D"), modelo);
        CarregarParametrosConsultas(modelo);
        QString arquivo = ArquivoModelo();
        if (arquivo.isEmpty()) throw Exception(QStringLiteral("NOME_ARQUIVO"));
        arquivo = GravarModeloOffice(Q_Reports->FieldByName(QStringLiteral("MODELO"))->AsBytes(), arquivo, DiretorioTemp);
        if (arquivo.isEmpty()) return false;
        MesclarDocumento(arquivo, QStringLiteral("OPENOFFICE"));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        MessageBox(kModeloOpenOffice, kAdvertencia, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// One document per record of each top-level data query (the counter runs
// on over several); every document but the last is saved beside the model
// with its number, the last takes the model's own name.
void TF_ImprimeDocumento::MesclarDocumento(const QString& arquivo, const QString&) {
    QFile in(arquivo);
    if (!in.open(QIODevice::ReadOnly)) throw EInOutError(arquivo);
    // The whole model is held in memory because the last merged document is written over this same
    // file.
    const QByteArray modelo = in.readAll();
    in.close();
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral(R"(SELECT Q.NOME
  FROM KALDO.MODELO_DOCUMENTO_QUERY Q
 WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND COALESCE(Q.PESQUISA,0) = 0
   AND COALESCE(Q.ID_QUERY_MASTER,0) = 0
 ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY)"));
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsString(edtDocumento->Text().trimmed());
    q.Open();
    DocOpenOffice.clear();
    // A model without top-level queries has nothing to merge, so its file is itself the single
    // document.
    if (q.IsEmpty()) {
        DocOpenOffice.push_back(arquivo);
        return;
    }
    // All the documents are merged before any is written, since the total decides which one takes
    // the model's name.
    std::vector<QByteArray> docs;
    for (q.First(); !q.Eof(); q.Next()) {
        auto* consulta =
            dynamic_cast<TQuery*>(FindComponent(QStringLiteral("RBqry_") + q.FieldByName(QStringLiteral("NOME"))->AsString()));
        if (!consulta) continue;
        // A query may still be closed at this point; opening it here uses the values that
        // CarregarParametrosConsultas set.
        if (!consulta->Active()) consulta->Open();
        for (consulta->First(); !consulta->Eof(); consulta->Next()) {
            // The merge receives each column as an upper-case name with its value as text, from
            // the current record alone.
            TMergeValues valores;
            for (int i = 0; i < consulta->FieldCount(); ++i)
                valores.emplace_back(consulta->Fields()[i]->FieldName().toUpper(), consulta->Fields()[i]->AsString());
            docs.push_back(MergeOfficeDocument(modelo, valores));
        }
    }
    const QFileInfo fi(arquivo);
    for (size_t r = 0; r < docs.size(); ++r) {
        // Three records with contrato.docx give contrato0.docx, contrato1.docx and contrato.docx.
        // Without any record nothing is written and DocOpenOffice stays empty, and printing then
        // stops before its dialog.
        const QString nome = r + 1 == docs.size()
                                 ? arquivo
                                 : fi.dir().filePath(fi.completeBaseName() + QString::number(r) + u'.' + fi.suffix());
        QFile out(nome);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(docs[r]) != docs[r].size())
            throw EInOutError(nome);
        DocOpenOffice.push_back(nome);
    }
}

// Prints the generated documents one after the other, each converted to PDF, sent to the chosen
// printer and waited for. Nothing generated or a cancelled dialog ends it without a message.
void TF_ImprimeDocumento::ImprimirOpenOffice(TObject* Sender, const QString& modelo) {
    if (!GerarDocumentoOpenOffice(Sender, modelo) || DocOpenOffice.empty()) return;
    if (!PrintDialog1->Execute()) return;
    // A count of zero or less from the dialog is taken as one copy.
    const int copias = PrintDialog1->Copies() > 0 ? PrintDialog1->Copies() : 1;
    const QString impressora = PrintDialog1->PrinterName();
    QStringList falhas;
    for (const QString& doc : DocOpenOffice) {
        try {
            const QString pdf = ConvertOfficeDocument(doc, QStringLiteral("pdf"), DiretorioTemp);
            const QString job = SubmitPrintFile(impressora, pdf, copias, QFileInfo(doc).fileName());
            WaitPrintJob(impressora, job, PrintWaitSeconds());
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            falhas << QFileInfo(doc).fileName() + QStringLiteral(": ") + e.Message();
        }
    }
    // Print failures are told before the end, never swallowed.
    if (!falhas.isEmpty())
        MessageBox(QStringLiteral("Falha na impressão:\r") + falhas.join(u'\r'), kAdvertencia, MB_OK | MB_ICONERROR);
    MessageBox(QStringLiteral("Processo Concluído!"), kAviso, MB_OK | MB_ICONINFORMATION);
}

// Only forgets the generated paths; the files stay on disk and programs already showing them are
// not touched.
void TF_ImprimeDocumento::FecharEditores() { DocOpenOffice.clear(); }

// ---------------------------------------------------------------- without the screen

void TF_ImprimeDocumento::SemTela(TParams& Params, TObject* Sender, double ID) {
    // The cast to an integer keeps the code in plain digits. Formatting the double directly would
    // turn 1234567 into "1.23457e+06", which matches no model.
    edtDocumento->SetText(QString::number(static_cast<long long>(ID)));
    // Set here as well, so that the exit handler compares the right code even if OnChange did not
    // run.
    NovoDocumento = edtDocumento->Text();
    // Builds the parameter controls, which must exist before the loop below can fill them. An
    // unknown model leaves through Abort here.
    edtDocumentoExit(edtDocumento);
    for (int i = 0; i < Params.Count(); ++i) {
        TParam& p = Params[i];
        TWinControl* c = ControleParametro(p.Name());
        // Values travel through the controls because the queries are filled from there. Names
        // without a control are ignored, and controls not named in Params keep what they hold.
        if (auto* d = dynamic_cast<TDateEdit*>(c)) d->SetDate(p.AsDateTime());
        else if (auto* m = dynamic_cast<TMemo*>(c)) m->SetText(p.AsString());
        else if (c) c->SetText(p.AsString());
    }
    struct Libera {
        TF_ImprimeDocumento* f;
        ~Libera() { f->LiberarConsultas(f->AntigoDocumento); }
    } libera{this};
    Executar(Sender);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(TParams& Params, TObject* Sender, double ID) {
    (void)Sender;
    // The caller's Sender is replaced by the print button, as that is what makes Executar print.
    SemTela(Params, B_Imprime, ID);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(TParams& Params, TObject* Sender, double ID) {
    (void)Sender;
    // Any Sender other than B_Imprime means viewing to Executar; the view button is passed to say
    // so plainly.
    SemTela(Params, B_Visualiza, ID);
}

} // namespace kaldo
