// The "Anexos" tab of the detail screen: files kept with the note, each row
// stored by the attachment dialog with its bytes written in the same store,
// beside the read-only files of the note's payable titles. A click on a file's
// name opens a copy of it, by the same routine the payables screens use.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Dialogos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxCanvas.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QFile>

namespace kaldo {

using namespace vcl;

namespace {

// The id and the note's number come from Q_NotaEntradaAnexosAfterInsert. TIPO, ORIGEM and
// ID_ANEXO, also set there, are not in this statement: they serve the row on screen.
constexpr const char* kInsereAnexo = R"(INSERT /*PRG #1754*/ INTO KALDO_MAT.NOTA_ENTRADA_ANEXOS
  (DESCRICAO, NOME_ARQUIVO, ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA)
VALUES
  (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA))";
// The OLD_ parameter takes the key as it was before the edit, so the update finds the stored row.
// The file's bytes are left to kGravaArquivoAnexo.
constexpr const char* kAlteraAnexo = R"(UPDATE /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA_ANEXOS SET
  DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO
 WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS)";
constexpr const char* kExcluiAnexo = R"(DELETE /*PRG #1754*/ FROM KALDO_MAT.NOTA_ENTRADA_ANEXOS
 WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS)";
// The file's bytes, written after its row.
constexpr const char* kGravaArquivoAnexo = R"(UPDATE /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA_ANEXOS
   SET ARQUIVO = :ARQUIVO
 WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS)";

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

// The note states F, C and R, in which Q_NotaEntradaAnexosAfterScroll leaves the buttons alone.
bool Fechada(const QString& s) { return s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R"); }

// Abort raises the silent exception, so control does not come back to the caller; called from a
// before-post event, it also stops the post.
[[noreturn]] void Para(const QString& msg) {
    MessageDlg(msg, mtError, TMsgDlgButtons() << mbOK);
    Abort();
}

} // namespace

// Builds the tab in dependency order: the query with its update object and events, the buttons and
// menu, then the grid on top of the data source. tabAnexos must already exist, as it is the parent
// of the panel and the grid.
void TF_Nota_Entrada_Detalhe_Novo::CriaAnexos() {
    TQuery* q = Q_NotaEntradaAnexos = Make<TQuery>(this, QStringLiteral("Q_NotaEntradaAnexos"));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql_anexos::kNotaEntradaAnexosDetalhe));
    // With cached updates a post stays in memory until Q_NotaEntradaAnexosAfterPost calls
    // ApplyUpdates, which sends it through the statements of UPD_NotaEntradaAnexos.
    q->SetCachedUpdates(true);
    UPD_NotaEntradaAnexos = Make<TUpdateSQL>(this, QStringLiteral("UPD_NotaEntradaAnexos"));
    UPD_NotaEntradaAnexos->InsertSQL().SetText(QString::fromUtf8(kInsereAnexo));
    UPD_NotaEntradaAnexos->ModifySQL().SetText(QString::fromUtf8(kAlteraAnexo));
    UPD_NotaEntradaAnexos->DeleteSQL().SetText(QString::fromUtf8(kExcluiAnexo));
    q->SetUpdateObject(UPD_NotaEntradaAnexos);
    // The events form the row's path: AfterInsert gives it keys, BeforePost refuses it if
    // incomplete, AfterPost writes it and its file, and AfterScroll sets the buttons for the row
    // reached.
    q->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert);
    q->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost);
    q->AfterPost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost);
    q->AfterScroll = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll);
    DS_NotaEntradaAnexos = Make<TDataSource>(this, QStringLiteral("DS_NotaEntradaAnexos"));
    DS_NotaEntradaAnexos->SetDataSet(q);

    TTabSheet* t = tabAnexos;
    Panel26 = Make<TPanel>(this, t, QStringLiteral("Panel26"), {1060, 0, 116, 240});
    // The panel holds the right edge and the grid, aligned to the client area, takes the rest; the
    // bounds given at creation (1060 + 116 wide) are starting sizes.
    Panel26->SetAlign(alRight);
    Panel26->SetCaption(QString());
    Panel26->SetBevelOuter(bvNone);
    // Buttons share their left edge and size; with a height of 24, the tops 4, 32 and 60 leave a
    // gap of 4 between them.
    auto botao = [&](const char* nome, const char* texto, int y) {
        auto* b = Make<TSpeedButton>(this, Panel26, QString::fromLatin1(nome), {4, y, 108, 24});
        b->SetCaption(QString::fromUtf8(texto));
        return b;
    };
    B_AdicionaAnexos = botao("B_AdicionaAnexos", "Adiciona Anexo", 4);
    B_ModificaAnexos = botao("B_ModificaAnexos", "Modifica Anexo", 32);
    B_ExcluiAnexos = botao("B_ExcluiAnexos", "Exclui Anexo", 60);
    PopupMenu14 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu14"));
    AdicionaAnexo1 = NovoItemMenu(this, PopupMenu14, QStringLiteral("AdicionaAnexo1"), QStringLiteral("Adiciona"), VK_INSERT);
    ModificaAnexo1 = NovoItemMenu(this, PopupMenu14, QStringLiteral("ModificaAnexo1"), QStringLiteral("Modifica"), scAlt | VK_RETURN);
    ExcluiAnexo1 = NovoItemMenu(this, PopupMenu14, QStringLiteral("ExcluiAnexo1"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);

    cxGridAnexos = Make<TcxGrid>(this, t, QStringLiteral("cxGridAnexos"), {0, 0, 1060, 240});
    cxGridAnexos->SetAlign(alClient);
    cxGridAnexos->SetPopupMenu(PopupMenu14);
    view_Anexos = cxGridAnexos->CreateView<TcxGridDBTableView>(QStringLiteral("view_Anexos"));
    view_Anexos->DataController()->SetDataSource(DS_NotaEntradaAnexos);
    // The grid may not delete or insert by itself, so that rows come and go through the dialog,
    // where the note is saved first.
    view_Anexos->OptionsData()->SetDeleting(false);
    view_Anexos->OptionsData()->SetInserting(false);
    view_Anexos->OptionsView()->SetColumnAutoWidth(true);
    view_Anexos->OptionsView()->SetGroupByBox(false);
    // Names the column after its field, so "ORIGEM" gives cxGridAnexosDBTVORIGEM, and turns off
    // editing in the cell: changes belong to the dialog.
    const auto coluna = [this](const char* campo, const char* titulo, int largura) {
        TcxGridColumn* c = view_Anexos->CreateColumn(QStringLiteral("cxGridAnexosDBTV") + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
        c->Options()->SetEditing(false);
        return c;
    };
    cxGridAnexosDBTVORIGEM = coluna("ORIGEM", "Origem", 200);
    cxGridAnexosDBTVDESCRICAO = coluna("DESCRICAO", "Descrição", 560);
    cxGridAnexosDBTVDESCRICAO->SetPropertiesClass<TcxMemoProperties>();
    cxGridAnexosDBTVNOME_ARQUIVO = coluna("NOME_ARQUIVO", "Arquivo", 300);
    // The file's name drawn as a link: a click on it opens the file.
    cxGridAnexosDBTVNOME_ARQUIVO->OnCustomDrawCell = [](TcxCustomGridTableView*, TGridCanvas* c, TcxGridTableDataCellViewInfo*, bool&) {
        c->Font()->SetColor(clBlue);
        c->Font()->SetStyle(TFontStyles() << fsUnderline);
    };
    view_Anexos->OnCellClick = [this](TcxCustomGridTableView*, TcxGridTableDataCellViewInfo* info, TMouseButton, TShiftState, bool&) {
        // The click may come without cell information, hence the null test; a click in another
        // column does nothing here.
        if (info && info->Item() == cxGridAnexosDBTVNOME_ARQUIVO) cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(cxGridAnexosDBTVNOME_ARQUIVO);
    };
    view_Anexos->OnDblClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::view_AnexosDblClick);

    B_AdicionaAnexos->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick);
    B_ModificaAnexos->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick);
    B_ExcluiAnexos->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick);
    // The menu items run the buttons' handlers. ControlaAnexos enables and disables the buttons
    // alone, which is why each handler starts by testing its own button.
    AdicionaAnexo1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick);
    ModificaAnexo1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick);
    ExcluiAnexo1->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick);
}

// Reads the list again for the given note. The query is closed first, because a new parameter
// value takes effect at the next Open.
void TF_Nota_Entrada_Detalhe_Novo::ReabreAnexos(double nota) {
    Q_NotaEntradaAnexos->Close();
    Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
    Q_NotaEntradaAnexos->Open();
}

// Modify and delete only for the note's own files.
void TF_Nota_Entrada_Detalhe_Novo::ControlaAnexos() {
    // The tests run from left to right, so TIPO is read only from an open list that has a row. An
    // empty list, or a row of a payable title, disables both buttons.
    const bool daNota = Q_NotaEntradaAnexos->Active() && !Q_NotaEntradaAnexos->IsEmpty() &&
                        F(Q_NotaEntradaAnexos, "TIPO")->AsString() == QLatin1String("N");
    B_ModificaAnexos->SetEnabled(daNota);
    B_ExcluiAnexos->SetEnabled(daNota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll(TDataSet*) {
    // On a closed note, scrolling must not enable Modify and Delete again, so the buttons keep the
    // state they already have.
    if (!Fechada(Situacao())) ControlaAnexos();
}

void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick(TObject*) {
    // The shortcut and the menu also arrive here, so a disabled button has to stop them too.
    if (!B_AdicionaAnexos->Enabled()) return;
    TDataSet* n = Nota();
    // The note must exist before a file refers to it.
    if (EmEdicao(n)) {
        Grava();
        // Grava may leave the note out of edit mode; it is put back so that the user can go on
        // editing after the dialog.
        if (!EmEdicao(n)) n->Edit();
    }
    // Opened after the save above, so that ChaveNota() is asked for once the note is stored.
    if (!Q_NotaEntradaAnexos->Active()) ReabreAnexos(ChaveNota());
    F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(TObject*) {
    // An active, non-empty list is required because the dialog works on the current row.
    if (!B_ModificaAnexos->Enabled() || !Q_NotaEntradaAnexos->Active() || Q_NotaEntradaAnexos->IsEmpty()) return;
    TDataSet* n = Nota();
    if (EmEdicao(n)) {
        // As when adding, pending changes of the note are saved before the dialog opens, and
        // editing resumes afterwards.
        Grava();
        if (!EmEdicao(n)) n->Edit();
    }
    F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(TObject*) {
    // Delete has the same conditions as Modify: its button enabled and a current row to act on.
    if (!B_ExcluiAnexos->Enabled() || !Q_NotaEntradaAnexos->Active() || Q_NotaEntradaAnexos->IsEmpty()) return;
    TDataSet* n = Nota();
    if (EmEdicao(n)) {
        Grava();
        if (!EmEdicao(n)) n->Edit();
    }
    F_Nota_Entrada_Detalhe_Anexos_Novo->ExcluiRegistro(Q_NotaEntradaAnexos, true, 0);
}

// A double click goes through the button's handler, so the test of Enabled applies to it as well.
void TF_Nota_Entrada_Detalhe_Novo::view_AnexosDblClick(TObject* Sender) { B_ModificaAnexosClick(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert(TDataSet* DataSet) {
    // One sequence number fills two fields: ID_NOTA_ENTRADA_ANEXOS identifies the row in the
    // statements above, and ID_ANEXO is the value a click on the file's name uses to fetch the
    // file.
    const double id = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA_ANEXOS"));
    F(DataSet, "ID_NOTA_ENTRADA_ANEXOS")->SetAsFloat(id);
    F(DataSet, "SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(ChaveNota());
    // A new row needs TIPO "N" at once: ControlaAnexos and the opening of the file read it to tell
    // the note's files from those of the titles.
    F(DataSet, "TIPO")->SetAsString(QStringLiteral("N"));
    F(DataSet, "ORIGEM")->SetAsString(QStringLiteral("Nota Entrada"));
    F(DataSet, "ID_ANEXO")->SetAsFloat(id);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost(TDataSet* DataSet) {
    // The file is checked before the description, so when both are missing just the first message
    // appears. Either refusal aborts the post, and AfterPost does not run.
    if (F(DataSet, "NOME_ARQUIVO")->AsString().isEmpty())
        Para(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    if (F(DataSet, "DESCRICAO")->AsString().isEmpty())
        Para(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
}

// Inside the dialog's store: the row is applied, then the chosen file's bytes
// are written; the cache is settled only once both are in, so a failure
// leaves the row pending for the rollback and a new attempt.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost(TDataSet* DataSet) {
    // The row has to be in the table first: the bytes go in with an UPDATE by id, which would
    // match nothing for a row not yet inserted.
    Q_NotaEntradaAnexos->ApplyUpdates();
    TF_Nota_Entrada_Detalhe_Anexos_Novo* dlg = F_Nota_Entrada_Detalhe_Anexos_Novo;
    // An empty path means no file was chosen in this showing, for instance when just the
    // description changed; the stored bytes then stay as they are.
    if (dlg && !dlg->arquivoAnexado.isEmpty()) {
        QFile arquivo(dlg->arquivoAnexado);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw EInOutError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(dlg->arquivoAnexado, arquivo.errorString()));
        TQuery grava;
        grava.SetDatabaseName(QStringLiteral("Data_Base"));
        grava.SQL().SetText(QString::fromUtf8(kGravaArquivoAnexo));
        // The whole file is read into memory and bound as a single value, so memory use grows with
        // its size.
        grava.ParamByName(QStringLiteral("ARQUIVO")).SetAsBlob(arquivo.readAll());
        grava.ParamByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).SetValue(F(DataSet, "ID_NOTA_ENTRADA_ANEXOS")->Value());
        grava.ExecSQL();
        // Forgetting the path keeps a later post in the same showing, say of a corrected
        // description, from writing the file again.
        dlg->arquivoAnexado.clear();
    }
    Q_NotaEntradaAnexos->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*) {
    TDataSet* q = Q_NotaEntradaAnexos;
    if (!q->Active() || q->IsEmpty()) return;
    // ID_ANEXO refers to one of two sources, so TIPO decides the query: "N" reads the note's own
    // attachment, anything else that of a payable title.
    const bool daNota = F(q, "TIPO")->AsString() == QLatin1String("N");
    AbreAnexoArmazenado(daNota ? sql_anexos::kArquivoNotaAnexoDetalhe : sql_anexos::kArquivoTituloAnexoDetalhe, "ID_ANEXO",
                        F(q, "ID_ANEXO")->Value());
}

} // namespace kaldo
