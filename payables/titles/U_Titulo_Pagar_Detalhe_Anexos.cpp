/*
 * Lets a user attach a file to a payable title and open files already stored in the database. The
 * edit dialog works on the detail form's own attachment row: the chosen file's name goes into the
 * row, its full path stays in arquivoAnexado, and the commit hook then asks the detail form to
 * write the bytes. The invoice list goes the other way: a click on a file name runs a second query
 * for the bytes, copies them to the private temporary folder and hands the copy to the shell. The
 * list's query needs its invoice parameter set before it is opened.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h"

#include "core/U_KALDO_Arquivos.h"
#include "platform/db/db.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace kaldo {

using namespace vcl;
namespace asql = sql_anexos;

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;
// Set and cleared by MostraAnexosNotaEntrada, so it is non-null only while that function runs.
TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada* F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada = nullptr;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Moving the focus is a convenience here: a control that cannot take it is skipped, and a refusal
// by the form is swallowed so that the caller's work goes on.
void Foca(TForm* f, TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        f->SetActiveControl(c);
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

// For example, "docs/old\.nota.pdf" is cut after the backslash to ".nota.pdf" and then becomes
// "nota.pdf". A name made of nothing but dots, or ending in a separator, comes out empty and falls
// back to "anexo", so the result is never empty.
QString NomeArquivoSeguro(const QString& nome) {
    QString base = nome;
    // Both separators count whatever the platform, and the later one wins. lastIndexOf gives -1
    // for one that is absent, so a plain name yields -1 and is kept whole.
    const int barra = std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    if (barra >= 0) base = base.mid(barra + 1);
    while (base.startsWith(QLatin1Char('.'))) base.remove(0, 1);
    return base.isEmpty() ? QStringLiteral("anexo") : base;
}

QString AbreAnexoArmazenado(const char* sql, const char* parametro, const Variant& chave) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    q.ParamByName(QString::fromLatin1(parametro)).SetValue(chave);
    q.Open();
    // Deleted since the list was read.
    if (q.IsEmpty()) throw EDatabaseError(QStringLiteral("Anexo não encontrado."));
    // The stored name chose the copy's place; only its last part is kept.
    const QString caminho = PrivateTempFolder() + NomeArquivoSeguro(F(&q, "NOME_ARQUIVO")->AsString());
    QFile arquivo(caminho);
    // Truncate matters when a longer copy of the same name exists: without it the old tail would
    // remain after the new bytes.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, arquivo.errorString()));
    const QByteArray bytes = F(&q, "ARQUIVO")->AsBytes();
    // write returns -1 on failure and may return a smaller count, so comparing with the full size
    // catches both.
    if (arquivo.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, arquivo.errorString()));
    // QFile buffers its writes; closing first puts the whole content on disk before another
    // program opens it.
    arquivo.close();
    AbreArquivo(caminho);
    return caminho;
}

// ===================================================================== the dialog

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner, TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    SetCaption(QStringLiteral("Anexos"));
    SetClientWidth(560);
    SetClientHeight(240);
    SetPosition(poScreenCenter);
    // The dialog has no dataset of its own: its controls edit the detail form's current row.
    // detalhe must therefore be non-null and stay alive as long as the dialog.
    TDataSource* ds = detalhe->DS_TituloPagarAnexos;
    auto* l1 = Make<TLabel>(this, this, QStringLiteral("Label_Arquivo"), {12, 55, 80, 16});
    l1->SetCaption(QStringLiteral("Arquivo"));
    DBEdit1 = Make<TDBEdit>(this, this, QStringLiteral("DBEdit1"), {96, 52, 420, 21});
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    // Typing is blocked so that the name shown cannot drift from the path held in arquivoAnexado;
    // B_AnexoClick sets both together.
    DBEdit1->SetReadOnly(true);
    B_Anexo = Make<TSpeedButton>(this, this, QStringLiteral("B_Anexo"), {518, 52, 22, 21});
    B_Anexo->SetCaption(QStringLiteral("..."));
    auto* l2 = Make<TLabel>(this, this, QStringLiteral("Label_Descricao"), {12, 83, 80, 16});
    l2->SetCaption(QStringLiteral("Descrição"));
    DBMemo1 = Make<TDBMemo>(this, this, QStringLiteral("DBMemo1"), {96, 80, 444, 140});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("DESCRICAO"));
    DBMemo1->SetMaxLength(250);
    B_Anexo->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick);
    // F3 in the name box does the same as pressing the "..." button.
    DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) B_Anexo->Click();
    };
    B_Novo->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick);
    FirstTabField = DBEdit1;
    OnShow = Method(this, &TF_Titulo_Pagar_Detalhe_Anexos::FormShow);
    // The base's FormCreate runs first, so the OnCommit set here is the one that stays in force.
    OnCreate = [this](TObject* s) {
        TF_DetailGrid5::FormCreate(s);
        OnCommit = [this](bool excluindo) {
            // Bytes are written only when a row was saved; after a deletion there is no row to
            // hold them.
            if (!excluindo) detalhe_->GravaArquivoAnexo();
        };
    };
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
    // The global is cleared only if it points to this instance, so destroying one dialog leaves a
    // pointer to another intact.
    if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TObject* Sender) {
    // A path left from an earlier showing would otherwise be taken as the choice for the row now
    // being edited.
    arquivoAnexado.clear();
    FirstTabField = DBEdit1;
    TF_DetailGrid5::FormShow(Sender);
    Foca(this, DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TObject*) {
    auto dialogo = std::make_unique<TOpenDialog>(nullptr);
    dialogo->SetFilter(QStringLiteral("*.*"));
    // Cancelling leaves the row, its state and any earlier choice untouched.
    if (!dialogo->Execute()) return;
    TDataSet* linha = detalhe_->Q_TituloPagarAnexos;
    // A field can be assigned only while the row is being edited or inserted. A new row stays in
    // insert state; a row merely being browsed is switched to edit.
    if (linha->State() != dsEdit && linha->State() != dsInsert) linha->Edit();
    arquivoAnexado = dialogo->FileName();
    // Only the last part is stored, so "C:/notas/nf123.pdf" puts "nf123.pdf" in the row while
    // arquivoAnexado keeps the full path for reading the bytes.
    F(linha, "NOME_ARQUIVO")->SetAsString(QFileInfo(arquivoAnexado).fileName());
    Foca(this, DBMemo1);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TObject* Sender) {
    // The focus moves before the base starts the new row, so the description box is left while the
    // old row is still current.
    Foca(this, DBEdit1);
    TF_DetailGrid5::B_NovoClick(Sender);
}

// ===================================================================== the invoice's list

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    SetClientWidth(640);
    SetClientHeight(320);
    SetPosition(poScreenCenter);
    // The query is only prepared here; MostraAnexosNotaEntrada supplies the invoice and opens it.
    Q_NotaEntradaAnexos = Make<TQuery>(this, QStringLiteral("Q_NotaEntradaAnexos"));
    Q_NotaEntradaAnexos->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_NotaEntradaAnexos->SQL().SetText(QString::fromUtf8(asql::kNotaEntradaAnexos));
    DS_NotaEntradaAnexos = Make<TDataSource>(this, QStringLiteral("DS_NotaEntradaAnexos"));
    DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);
    cxGridAnexos = new TcxGrid(this);
    cxGridAnexos->SetName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetParent(this);
    cxGridAnexos->SetAlign(alClient);
    auto* v = cxGridAnexosDBTableView1 = cxGridAnexos->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridAnexosDBTableView1"));
    v->DataController()->SetDataSource(DS_NotaEntradaAnexos);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    // Builds a non-editable column whose name is the view's name plus the field, as in
    // "cxGridAnexosDBTableView1ORIGEM".
    const auto coluna = [v](const char* campo, const char* caption, int largura) {
        TcxGridColumn* c = v->CreateColumn(v->Name() + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(caption));
        c->SetWidth(largura);
        c->Options()->SetEditing(false);
        return c;
    };
    cxGridAnexosDBTableView1ORIGEM = coluna("ORIGEM", "Origem", 170);
    cxGridAnexosDBTableView1DESCRICAO = coluna("DESCRICAO", "Descrição", 260);
    cxGridAnexosDBTableView1DESCRICAO->SetPropertiesClass<TcxMemoProperties>();
    cxGridAnexosDBTableView1NOME_ARQUIVO = coluna("NOME_ARQUIVO", "Arquivo", 190);
    v->OnCellClick = [this](TcxCustomGridTableView*, TcxGridTableDataCellViewInfo* info, TMouseButton, TShiftState, bool&) {
        // Clicks on the other columns do nothing, and info is tested because it may be null.
        if (info && info->Item() == cxGridAnexosDBTableView1NOME_ARQUIVO) AbreArquivoAtual();
    };
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivoAtual() {
    TDataSet* q = Q_NotaEntradaAnexos;
    if (!q->Active() || q->IsEmpty()) return;
    // TIPO decides which statement fetches the bytes: "N" takes the invoice's, anything else the
    // title's. ID_ANEXO is passed to either one, so the row's type must be read along with it.
    const bool nota = F(q, "TIPO")->AsString() == QLatin1String("N");
    AbreAnexoArmazenado(nota ? asql::kArquivoNotaAnexo : asql::kArquivoTituloAnexo, "ID_ANEXO", F(q, "ID_ANEXO")->Value());
}

void MostraAnexosNotaEntrada(const Variant& sequencialNota) {
    auto* f = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(nullptr);
    F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada = f;
    // Releases the form on every way out, including an exception from Open or ShowModal. The
    // global is cleared first, so it never points to a freed form.
    struct Solta {
        TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada* f;
        ~Solta() {
            F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada = nullptr;
            f->Free();
        }
    } solta{f};
    f->Q_NotaEntradaAnexos->Close();
    f->Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(sequencialNota);
    f->Q_NotaEntradaAnexos->Open();
    // Emptiness is known only once the query is open; with no rows the form is released without
    // ever being shown.
    if (f->Q_NotaEntradaAnexos->IsEmpty())
        MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), mtWarning, TMsgDlgButtons() << mbOK);
    else
        f->ShowModal();
}

} // namespace kaldo
