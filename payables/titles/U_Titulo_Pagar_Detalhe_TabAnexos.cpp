// The payable-title detail's "Anexos": files kept with the title, each row
// stored on its own by the attachment dialog with the file's bytes written in
// the same store; a click on a file's name opens a copy of it.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos_SQL.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"

#include <QFile>

namespace kaldo {

using namespace vcl;
namespace asql = sql_anexos;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

// Abort raises the silent exception: the caller's remaining steps do not run and no second message
// appears. Called from a BeforePost it leaves the row unposted and still in edit, so the user can
// complete it.
[[noreturn]] void Para(const QString& msg) {
    MessageDlg(msg, mtError, TMsgDlgButtons() << mbOK);
    Abort();
}

} // namespace

// Builds the query, its update statements, the grid, the buttons, the menu and the dialog in code,
// and opens nothing. AfterOpen uses the buttons, so the query must not be opened before this
// method has run to its end; AbreAnexos does the opening.
void TF_Titulo_Pagar_Detalhe::CriaAnexos() {
    TQuery* q = Q_TituloPagarAnexos = Make<TQuery>(this, QStringLiteral("Q_TituloPagarAnexos"));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(asql::kTituloPagarAnexos));
    // With cached updates a posted or deleted row stays in memory until ApplyUpdates sends it
    // through the three statements of UPD_TituloPagarAnexos.
    q->SetCachedUpdates(true);
    q->SetRequestLive(true);
    UPD_TituloPagarAnexos = Make<TUpdateSQL>(this, QStringLiteral("UPD_TituloPagarAnexos"));
    UPD_TituloPagarAnexos->InsertSQL().SetText(QString::fromUtf8(asql::kInsert));
    UPD_TituloPagarAnexos->ModifySQL().SetText(QString::fromUtf8(asql::kModify));
    UPD_TituloPagarAnexos->DeleteSQL().SetText(QString::fromUtf8(asql::kDelete));
    q->SetUpdateObject(UPD_TituloPagarAnexos);
    // The two buttons follow the list only at the moment it opens. After a row is added or deleted
    // the list has to be opened again for them to be right, which is one reason the handlers end
    // in AbreAnexos.
    q->AfterOpen = [this](TDataSet* d) {
        const bool tem = !d->IsEmpty();
        B_ModificaAnexos->SetEnabled(tem);
        B_ExcluiAnexos->SetEnabled(tem);
    };
    q->AfterInsert = Method(this, &TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert);
    q->BeforePost = Method(this, &TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost);
    DS_TituloPagarAnexos = Make<TDataSource>(this, QStringLiteral("DS_TituloPagarAnexos"));
    DS_TituloPagarAnexos->SetDataSet(q);

    TWinControl* aba = tabAnexos;
    auto botao = [this, aba](const char* nome, const char* texto, const char* dica, int x) {
        auto* b = Make<TSpeedButton>(this, aba, QString::fromLatin1(nome), {x, 8, 85, 22});
        b->SetCaption(QString::fromUtf8(texto));
        b->SetHint(QString::fromUtf8(dica));
        b->SetShowHint(true);
        return b;
    };
    B_AdicionaAnexos = botao("B_AdicionaAnexos", "&Adiciona", "Adiciona Anexo", 8);
    B_ModificaAnexos = botao("B_ModificaAnexos", "&Modifica", "Modifica Anexo", 98);
    B_ExcluiAnexos = botao("B_ExcluiAnexos", "E&xclui   ", "Exclui Anexo", 188);
    cxGridAnexos = new TcxGrid(this);
    cxGridAnexos->SetName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetParent(aba);
    cxGridAnexos->SetBounds(8, 36, 980, 310);
    auto* v = cxGridAnexosDBTableView1 = cxGridAnexos->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridAnexosDBTableView1"));
    v->DataController()->SetDataSource(DS_TituloPagarAnexos);
    v->OptionsView()->SetGroupByBox(false);
    // The grid may neither insert nor delete, so a new row passes through the handlers below, with
    // their checks and the dialog.
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    const auto coluna = [v](const char* campo, const char* caption, int largura) {
        TcxGridColumn* c = v->CreateColumn(v->Name() + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(QString::fromUtf8(caption));
        c->SetWidth(largura);
        c->Options()->SetEditing(false);
        return c;
    };
    cxGridAnexosDBTableView1DESCRICAO = coluna("DESCRICAO", "Descrição", 600);
    cxGridAnexosDBTableView1DESCRICAO->SetPropertiesClass<TcxMemoProperties>();
    cxGridAnexosDBTableView1NOME_ARQUIVO = coluna("NOME_ARQUIVO", "Arquivo", 360);
    // info can be null, and a click on the description must do nothing, hence both tests before
    // the file is opened.
    v->OnCellClick = [this](TcxCustomGridTableView*, TcxGridTableDataCellViewInfo* info, TMouseButton, TShiftState, bool&) {
        if (info && info->Item() == cxGridAnexosDBTableView1NOME_ARQUIVO) AbreArquivoAnexo();
    };
    v->OnDblClick = [this](TObject* s) {
        if (B_ModificaAnexos->Enabled()) B_ModificaAnexosClick(s);
    };
    PopupMenuAnexos = Make<TPopupMenu>(this, QStringLiteral("PopupMenuAnexos"));
    AdicionaAnexos1 = NovoItemMenu(this, PopupMenuAnexos, QStringLiteral("AdicionaAnexos1"), QStringLiteral("&Adiciona"), VK_INSERT);
    ModificaAnexos1 = NovoItemMenu(this, PopupMenuAnexos, QStringLiteral("ModificaAnexos1"), QStringLiteral("&Modifica"), scAlt | VK_RETURN);
    ExcluiAnexos1 = NovoItemMenu(this, PopupMenuAnexos, QStringLiteral("ExcluiAnexos1"), QStringLiteral("&Exclui"), scCtrl | VK_DELETE);
    cxGridAnexos->SetPopupMenu(PopupMenuAnexos);
    B_AdicionaAnexos->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick);
    B_ModificaAnexos->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick);
    B_ExcluiAnexos->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick);
    // Menu items and buttons share their handlers. AfterOpen disables only the buttons, so each
    // handler tests its button's state itself; without that, a shortcut would still act on an
    // empty list.
    AdicionaAnexos1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick);
    ModificaAnexos1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick);
    ExcluiAnexos1->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick);
    F_Titulo_Pagar_Detalhe_Anexos = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos>(this, this);
}

void TF_Titulo_Pagar_Detalhe::AbreAnexos() {
    B_AdicionaAnexos->SetEnabled(true);
    // The query is closed before the parameter changes, so that Open fetches the rows of the
    // current title and not those already loaded.
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(TDataSet* DataSet) {
    // The key is drawn when the row is created and not when it is stored, so GravaArquivoAnexo can
    // find the applied row by it. An insert that is given up leaves a gap in the sequence.
    F(DataSet, "ID_TITULO_PAGAR_ANEXOS")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    F(DataSet, "SEQUENCIAL_TITULO_PAGAR")->SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(TDataSet* DataSet) {
    // The file is tested before the description, so a row lacking both gets only the message about
    // the file.
    if (F(DataSet, "NOME_ARQUIVO")->AsString().isEmpty())
        Para(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    if (F(DataSet, "DESCRICAO")->AsString().isEmpty())
        Para(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
}

// Inside the dialog's store, once the row is applied: row and bytes are committed together.
void TF_Titulo_Pagar_Detalhe::GravaArquivoAnexo() {
    TDataSet* DataSet = Q_TituloPagarAnexos;
    TF_Titulo_Pagar_Detalhe_Anexos* dlg = F_Titulo_Pagar_Detalhe_Anexos;
    // An empty path means there is no new file to write: a row changed only in its description
    // keeps the bytes it already has.
    if (!dlg || dlg->arquivoAnexado.isEmpty()) return;
    QFile arquivo(dlg->arquivoAnexado);
    // Throws instead of returning, so the store that called this does not carry on as if the bytes
    // had been written.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(dlg->arquivoAnexado, arquivo.errorString()));
    TQuery grava;
    grava.SetDatabaseName(QStringLiteral("Data_Base"));
    grava.SQL().SetText(QString::fromUtf8(asql::kGravaArquivo));
    // The whole file is read into memory before it is sent, so its size weighs on the workstation
    // as well as on the database.
    grava.ParamByName(QStringLiteral("ARQUIVO")).SetAsBlob(arquivo.readAll());
    grava.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).SetValue(F(DataSet, "ID_TITULO_PAGAR_ANEXOS")->Value());
    grava.ExecSQL();
    // Cleared only after the statement has succeeded. After a failure the path is kept for another
    // try; left in place after a success, it would write this file into the next row stored.
    dlg->arquivoAnexado.clear();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TObject*) {
    TDataSet* t = Titulo();
    if (!B_AdicionaAnexos->Enabled() || !EmEdicao(t)) return;
    // The attachment row carries the title's key, so a title still being inserted is stored before
    // the dialog opens.
    if (t->State() == dsInsert) {
        if (browse_->utiliza_devolucao) Gravar(t);
        else {
            Grava();
            // Grava can leave the title out of edit; it is put back so that the user can go on
            // changing it.
            if (!EmEdicao(t)) t->Edit();
        }
    }
    // With utiliza_devolucao the handler itself puts the row in insert and only shows the dialog;
    // otherwise NovoRegistro receives the dataset.
    if (browse_->utiliza_devolucao) {
        Q_TituloPagarAnexos->Insert();
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    }
    // With the entry invoice closed the title is left in the state it has; otherwise it returns to
    // edit.
    if (!v_nota_entrada_fechado && !EmEdicao(t)) t->Edit();
    AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TObject*) {
    // Unlike adding, this does not ask for the title to be in edit, so an attachment can be
    // changed while its title is only viewed.
    if (!B_ModificaAnexos->Enabled() || Q_TituloPagarAnexos->IsEmpty()) return;
    TDataSet* t = Titulo();
    if (t->State() == dsInsert) {
        if (browse_->utiliza_devolucao) Gravar(t);
        else {
            Grava();
            if (!EmEdicao(t)) t->Edit();
        }
    }
    if (browse_->utiliza_devolucao) {
        Q_TituloPagarAnexos->Edit();
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
    }
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TObject*) {
    if (!B_ExcluiAnexos->Enabled() || Q_TituloPagarAnexos->IsEmpty()) return;
    if (browse_->utiliza_devolucao) {
        // Delete only marks the row in the cache. ApplyUpdates sends the deletion and
        // CommitUpdates then empties the cache, so the order matters: emptied first, there would
        // be nothing left to send.
        Q_TituloPagarAnexos->Delete();
        Q_TituloPagarAnexos->ApplyUpdates();
        Q_TituloPagarAnexos->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    }
    AbreAnexos();
}

// Gives an empty string when the list is closed or has no row; otherwise it passes on the result
// of AbreAnexoArmazenado for the current row's key.
QString TF_Titulo_Pagar_Detalhe::AbreArquivoAnexo() {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return QString();
    return AbreAnexoArmazenado(asql::kArquivoTitulo, "ID_TITULO_PAGAR_ANEXOS", F(Q_TituloPagarAnexos, "ID_TITULO_PAGAR_ANEXOS")->Value());
}

} // namespace kaldo
