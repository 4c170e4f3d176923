// The payable-title detail's "Ocorrências": the title's recorded
// occurrences, each stored on its own by the occurrence dialog. The database
// may change the title when one is stored or removed, so the title is stored
// before and re-read after.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencias_SQL.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;
namespace osql = sql_ocorrencia;

namespace {

TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }

// Takes no null, unlike the function of the same name in the dialog's source.
bool EmEdicao(TDataSet* t) { return t->State() == dsEdit || t->State() == dsInsert; }

void Foca(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

// Shows the message and then leaves by the silent exception of Abort. Called from BeforePost or
// BeforeDelete, this cancels the post or delete, and no caller needs an else after it.
[[noreturn]] void Para(const QString& msg, TMsgDlgType tipo, TWinControl* foco = nullptr) {
    MessageDlg(msg, tipo, TMsgDlgButtons() << mbOK);
    Foca(foco);
    Abort();
}

// Returns the query still closed, so the caller can set parameters before opening it. The
// unique_ptr frees it even when Para throws.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// Returns the type's row already open. An unknown id gives an empty query, so callers test IsEmpty
// before reading a field.
std::unique_ptr<TQuery> Tipo(const Variant& id) {
    auto q = Consulta(osql::kTipoOcorrencia);
    q->ParamByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(id);
    q->Open();
    return q;
}

} // namespace

// Creates the occurrence query, its update statements, the tab's controls and the dialog. The rows
// are loaded later by AbreOcorrencias, once the title's key can be read.
void TF_Titulo_Pagar_Detalhe::CriaOcorrencias() {
    Q_HistoricoOcorrencia = Make<TQuery>(this, QStringLiteral("Q_HistoricoOcorrencia"));
    Q_HistoricoOcorrencia->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_HistoricoOcorrencia->SQL().SetText(QString::fromUtf8(osql::kHistoricoOcorrencia));
    // With cached updates, posts and deletes stay in memory until ApplyUpdates sends them through
    // the statements of Upd_HistoricoOcorrencia.
    Q_HistoricoOcorrencia->SetCachedUpdates(true);
    Q_HistoricoOcorrencia->SetRequestLive(true);
    Upd_HistoricoOcorrencia = Make<TUpdateSQL>(this, QStringLiteral("Upd_HistoricoOcorrencia"));
    Upd_HistoricoOcorrencia->InsertSQL().SetText(QString::fromUtf8(osql::kInsert));
    Upd_HistoricoOcorrencia->ModifySQL().SetText(QString::fromUtf8(osql::kModify));
    Upd_HistoricoOcorrencia->DeleteSQL().SetText(QString::fromUtf8(osql::kDelete));
    Q_HistoricoOcorrencia->SetUpdateObject(Upd_HistoricoOcorrencia);
    Q_HistoricoOcorrencia->AfterInsert = Method(this, &TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert);
    Q_HistoricoOcorrencia->BeforePost = Method(this, &TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost);
    Q_HistoricoOcorrencia->BeforeDelete = Method(this, &TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete);
    DS_HistoricoOcorrencia = Make<TDataSource>(this, QStringLiteral("DS_HistoricoOcorrencia"));
    DS_HistoricoOcorrencia->SetDataSet(Q_HistoricoOcorrencia);

    TWinControl* aba = TabSheet5;
    b_add_ocorrencia = Make<TSpeedButton>(this, aba, QStringLiteral("b_add_ocorrencia"), {8, 8, 85, 22});
    b_add_ocorrencia->SetCaption(QStringLiteral("Adiciona"));
    b_del_ocorrencia = Make<TSpeedButton>(this, aba, QStringLiteral("b_del_ocorrencia"), {98, 8, 85, 22});
    b_del_ocorrencia->SetCaption(QStringLiteral("Exclui"));
    DBGrid4 = Make<TDBGrid>(this, aba, QStringLiteral("DBGrid4"), {8, 36, 980, 310});
    DBGrid4->SetDataSource(DS_HistoricoOcorrencia);
    DBGrid4->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The order matters: DBGrid4CellClick recognises its column by position, so a column inserted
    // before DESCRICAO_OCORRENCIA would move the click to another one.
    for (const Coluna& c : {Coluna{"ID_HISTORICO_OCORRENCIA", "Id", 55}, Coluna{"DATA", "Data", 75}, Coluna{"USUARIO", "Usuário", 90},
                            Coluna{"ID_OCORRENCIA_PAGAR", "Ocorrência", 70}, Coluna{"DESCRICAO_OCORRENCIA", "Descrição", 220},
                            Coluna{"COMPLEMENTO", "Complemento", 130}, Coluna{"OBSERVACAO_MOSTRAR", "Observação", 320}}) {
        TColumn* col = DBGrid4->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    DBGrid4->OnCellClick = Method(this, &TF_Titulo_Pagar_Detalhe::DBGrid4CellClick);
    PopupMenuOcorrencia = Make<TPopupMenu>(this, QStringLiteral("PopupMenuOcorrencia"));
    AdicionaOcorrencia1 = NovoItemMenu(this, PopupMenuOcorrencia, QStringLiteral("AdicionaOcorrencia1"), QStringLiteral("Adiciona"), VK_INSERT);
    ExcluiOcorrencia1 =
        NovoItemMenu(this, PopupMenuOcorrencia, QStringLiteral("ExcluiOcorrencia1"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    DBGrid4->SetPopupMenu(PopupMenuOcorrencia);
    b_add_ocorrencia->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick);
    b_del_ocorrencia->OnClick = Method(this, &TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick);
    // The shortcuts reach these items whatever the state of the buttons, so each item tests its
    // button and then clicks it, keeping one path for both.
    AdicionaOcorrencia1->OnClick = [this](TObject*) {
        if (b_add_ocorrencia->Enabled()) b_add_ocorrencia->Click();
    };
    ExcluiOcorrencia1->OnClick = [this](TObject*) {
        if (b_del_ocorrencia->Enabled()) b_del_ocorrencia->Click();
    };
    // Comes last because the dialog's constructor binds its controls to DS_HistoricoOcorrencia.
    // The detail is passed twice, as the owner and as the detail to edit.
    F_Titulo_Pagar_Detalhe_Ocorrencia = CreateForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this, this);
}

// Reloads the list for the current title. The query is closed first so that the new parameter
// value takes effect when it opens.
void TF_Titulo_Pagar_Detalhe::AbreOcorrencias() {
    Q_HistoricoOcorrencia->Close();
    Q_HistoricoOcorrencia->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_HistoricoOcorrencia->Open();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(TDataSet* DataSet) {
    // The key is assigned as soon as the row is inserted, so it is known before the row is posted.
    F(DataSet, "ID_HISTORICO_OCORRENCIA")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_HISTORICO_OCORRENCIA")));
    F(DataSet, "SEQUENCIAL_TITULO_PAGAR")->SetValue(F(Titulo(), "SEQUENCIAL_TITULO_PAGAR")->Value());
    F(DataSet, "USUARIO")->SetAsString(UsuarioAtual());
    // The clock is read once, so both fields agree: at 14:30 DATA gets the day alone and
    // DATA_CRIACAO keeps the time as well. Q_HistoricoOcorrenciaBeforeDelete relies on that time
    // to tell occurrences of the same day apart.
    const TDateTime agora = DataHoraServidor();
    F(DataSet, "DATA")->SetAsDateTime(DateOf(agora));
    F(DataSet, "DATA_CRIACAO")->SetAsDateTime(agora);
}

// Last check before a row is accepted. It repeats the permission test of the dialog's exit
// handler, so a post that did not go through that handler is covered too.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(TDataSet* DataSet) {
    TWinControl* id = F_Titulo_Pagar_Detalhe_Ocorrencia ? F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1 : nullptr;
    // The type is read again from the row itself, so the test applies to the value about to be
    // posted.
    auto tipo = Tipo(F(DataSet, "ID_OCORRENCIA_PAGAR")->Value());
    if (!tipo->IsEmpty() && F(tipo.get(), "PERMISSAO_USUARIO")->AsFloat() == 0)
        Para(MensagemOcorrenciaNaoPermitida(F(tipo.get(), "DESCRICAO")->AsString()), mtError, id);
    // The "." that the dialog stores for types without a complement passes this test; only an
    // empty value stops the post.
    if (F(DataSet, "COMPLEMENTO")->AsString().isEmpty()) Para(QStringLiteral("Por Favor informe o Complemento!"), mtWarning, id);
}

// Stops a delete by raising from Para; returning normally lets it go on. Both ways of deleting in
// b_del_ocorrenciaClick work on this dataset.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(TDataSet* DataSet) {
    // 1. Rows of the fixed-day due-date rule.
    if (!F(DataSet, "SEQUENCIAL_NOTA_ENTRADA")->IsNull() && F(DataSet, "ORIGEM")->AsString() == QLatin1String("A") &&
        F(DataSet, "OBSERVACAO")->AsString().startsWith(QLatin1String("(CVF)")))
        Para(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
                            "Por favor verifique."),
             mtError);
    // 2. Title-updating occurrences go newest first.
    auto tipo = Tipo(F(DataSet, "ID_OCORRENCIA_PAGAR")->Value());
    // Types that do not update the title, or are no longer found, may be deleted in any order.
    if (tipo->IsEmpty() || F(tipo.get(), "ATUALIZA_TITULO")->AsFloat() != 1) return;
    auto ultima = Consulta(osql::kUltimaAtualizacao);
    ultima->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(F(DataSet, "SEQUENCIAL_TITULO_PAGAR")->Value());
    ultima->Open();
    TField* maior = ultima->Fields()[0];
    // With no date to compare against, the delete is allowed.
    if (maior->IsNull()) return;
    TField* criada = F(DataSet, "DATA_CRIACAO");
    // The row must carry exactly the date and time the query returned. If that is 11:00, a row
    // created at 10:00 is refused until the 11:00 one is gone.
    if (criada->IsNull() || maior->AsDateTime() != criada->AsDateTime())
        Para(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                            "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."),
             mtError);
}

// Stores the title if needed, lets the dialog add the occurrence, then re-reads the title and the
// list. The title ends in edit state, ready for further changes.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TObject*) {
    TDataSet* t = Titulo();
    // A new title is always stored first, since the occurrence refers to its key. A title in edit
    // is stored only while DATA_BAIXA is null; with a date there, this step is skipped.
    if ((F(t, "DATA_BAIXA")->IsNull() && t->State() == dsEdit) || t->State() == dsInsert) {
        if (browse_->utiliza_devolucao) Gravar(t);
        else {
            Grava();
            // Storing may take the title out of edit state, so it is put back before the dialog
            // opens.
            if (!EmEdicao(t)) t->Edit();
        }
    }
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // The title is re-read before the list, because AbreOcorrencias takes its parameter from the
    // title's row.
    RecarregaTitulo();
    if (!EmEdicao(t)) t->Edit();
    AbreOcorrencias();
}

// Checks the permissions, stores an open title, deletes the current occurrence and reloads. Each
// refusal leaves through Para, so the steps after it do not run.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TObject*) {
    if (Q_HistoricoOcorrencia->IsEmpty()) return;
    TDataSet* t = Titulo();
    TDataSet* h = Q_HistoricoOcorrencia;
    // 1.
    auto permite = Consulta(osql::kPermiteExcluir);
    permite->Open();
    // Both no row and a zero count as no permission, so the right has to be granted explicitly.
    if (permite->IsEmpty() || permite->Fields()[0]->AsFloat() == 0)
        Para(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), mtInformation);
    // Having the general right to delete is not enough: the user also needs permission for this
    // row's type. A type that is not found does not block.
    auto tipo = Tipo(F(h, "ID_OCORRENCIA_PAGAR")->Value());
    if (!tipo->IsEmpty() && F(tipo.get(), "PERMISSAO_USUARIO")->AsFloat() == 0)
        Para(QStringLiteral("Operação não permitida! Usuário: ") + QLatin1Char('"') + UsuarioAtual() + QLatin1Char('"') +
                 QStringLiteral(", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
             mtError);
    // 2.
    if (F(t, "DATA_BAIXA")->IsNull() && t->State() == dsEdit) {
        // In return mode commit or rollback belongs to the wizard.
        if (browse_->utiliza_devolucao) Gravar(t);
        else {
            // Runs before the delete, so the user's pending changes are already stored when the
            // title is re-read afterwards.
            Grava();
            if (!EmEdicao(t)) t->Edit();
        }
    }
    // 3.
    if (F(h, "ID_OCORRENCIA_LOGISTICA")->AsFloat() > 0)
        Para(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") +
                 F(h, "ID_OCORRENCIA_LOGISTICA")->AsString() +
                 QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
             mtInformation);
    // 4.
    if (browse_->utiliza_devolucao) {
        // Delete fires Q_HistoricoOcorrenciaBeforeDelete, and a refusal there raises before
        // anything is sent. ApplyUpdates then runs the delete statement and CommitUpdates empties
        // the cache; the database transaction is left open.
        h->Delete();
        h->ApplyUpdates();
        h->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    }
    // 5.
    RecarregaTitulo();
    // Re-reading may leave the title out of edit state, so editing is resumed for the user.
    if (!EmEdicao(t)) t->Edit();
    AbreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TColumn* Column) {
    // Column indexes start at 0, so 4 is the fifth column, DESCRICAO_OCORRENCIA. Clicks on other
    // columns or on an empty list are ignored.
    if (!Column || Column->Index() != 4 || Q_HistoricoOcorrencia->IsEmpty()) return;
    const QString texto = F(Q_HistoricoOcorrencia, "OBSERVACAO_MOSTRAR")->AsString();
    // No window is opened for an occurrence without a remark.
    if (texto.isEmpty()) return;
    // Created without an owner, so the guard below is what frees it.
    auto* f = CreateForm<TF_Titulo_Pagar_Ocorrencia>(nullptr);
    F_Titulo_Pagar_Ocorrencia = f;
    struct Solta {
        TF_Titulo_Pagar_Ocorrencia* f;
        // Clears the global before freeing the form, so it never points to a destroyed one. This
        // also runs when ShowModal throws.
        ~Solta() {
            F_Titulo_Pagar_Ocorrencia = nullptr;
            f->Free();
        }
    } solta{f};
    f->mObservacao->Lines()->SetText(texto);
    f->ShowModal();
}

} // namespace kaldo
