/*
 * Runs a modal editor over a query owned by the caller, and supplies the rights, locking and
 * saving helpers it is built on. The entry methods set MainTable and the lock flag before
 * ShowModal; activation then locks the controls if the flag is set. Saving goes through Grava,
 * which reads the rights again and hands the row to GravaRegistroEditor, and closing offers that
 * same save. The lock table outlives a showing, so a form that is reused must have its states put
 * back by a later entry.
 */
#include "forms/base/C_DetailGrid2.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/lang/siLang.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

#include <memory>

namespace kaldo {

using namespace vcl;

// COALESCE turns a Null returned by the package into 0, which Negado reads as permitted.
const QString kSQLDireitos = QStringLiteral(
    "SELECT COALESCE(kaldo_pkg_kaldo.get_NO_INSERT(),0) NO_INSERT, COALESCE(kaldo_pkg_kaldo.get_NO_UPDATE(),0) "
    "NO_UPDATE, COALESCE(kaldo_pkg_kaldo.get_NO_DELETE(),0) NO_DELETE");

namespace {

// 1 denies; so does a value that is not there.
bool Negado(const TQuery& q, const char* coluna) {
    if (q.IsEmpty()) return true;
    TField* f = q.FieldByName(QString::fromLatin1(coluna));
    // Null is tested on its own because AsInteger gives 0 for it, which would read as permission.
    return f->IsNull() || f->AsInteger() == 1;
}

// False for a null dataset, so callers may ask before MainTable is set.
bool Editando(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

} // namespace

void LeDireitos(bool& NO_Insert, bool& NO_Update, bool& NO_Delete) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(kSQLDireitos);
    q->Open();
    NO_Insert = Negado(*q, "NO_INSERT");
    NO_Update = Negado(*q, "NO_UPDATE");
    NO_Delete = Negado(*q, "NO_DELETE");
}

TsiLangDispatcher* DispatcherDaBiblioteca() {
    TComponent* dm = Application->FindComponent(QStringLiteral("DataModule_Library"));
    // Null when the data module or the dispatcher is absent, or when the component has another
    // type.
    return dm ? dynamic_cast<TsiLangDispatcher*>(dm->FindComponent(QStringLiteral("siLangDispatcher_Main"))) : nullptr;
}

// Abort raises EAbort, so nothing after a call to this runs; callers need no return of their own.
void RecusaPorDireito(const QString& acao) {
    MessageDlg(QStringLiteral("Usuário sem permissão para %1 registros nesta tela.").arg(acao), mtWarning,
               TMsgDlgButtons() << mbOK);
    Abort();
}

void ConfereDireitoGravacao(const TQuery* MainTable, bool NO_Insert, bool NO_Update) {
    if (!Editando(MainTable)) return;
    // The cache status decides, not State(): after a failed save of a new row, Altera leaves it in
    // dsEdit while its status is still usInserted, and NO_Insert must still apply.
    if (MainTable->UpdateStatus() == usInserted) {
        if (NO_Insert) RecusaPorDireito(QStringLiteral("incluir"));
    } else if (NO_Update) {
        RecusaPorDireito(QStringLiteral("alterar"));
    }
}

// ------------------------------------------------------------ state table

void TEstadosSomenteLeitura::Salva(TForm* form, TComponent* B_Sair, TComponent* Sair1) {
    // Recording happens only while the table is empty. A button that was enabled is stored as true
    // the first time; recording it again once locked would store false, and Restaura would leave
    // it disabled.
    const bool registra = SavedObjectsCount == 0;
    if (registra) {
        // Cuts the table, created with 513 entries, down to entry 0, so the entries pushed below
        // line up with the count: two buttons and a grid give a count of 4 at indexes 0 to 3.
        SavedObjects.assign(1, TSavedObject());
        SavedObjects[0].OnShow = form->OnShow;
        SavedObjectsCount = 1;
    }
    form->OnShow = nullptr;
    for (TComponent* c : form->ComponentList()) {
        TSavedObject s;
        // The table keeps plain pointers, so recorded controls must stay alive until Restaura has
        // run.
        s.SavedObject = c;
        s.SavedClass = QString::fromLatin1(c->ClassName());
        // The exact class name is what makes the static_cast valid, here and in Restaura; a
        // control of a derived class is left alone.
        if (c->ClassNameIs("TSpeedButton") && c != B_Sair) {
            auto* b = static_cast<TSpeedButton*>(c);
            s.Enabled = b->Enabled();
            b->SetEnabled(false);
        } else if (c->ClassNameIs("TMenuItem") && c != Sair1) {
            auto* m = static_cast<TMenuItem*>(c);
            s.Enabled = m->Enabled();
            m->SetEnabled(false);
        } else if (c->ClassNameIs("TDBGrid")) {
            auto* g = static_cast<TDBGrid*>(c);
            s.ReadOnly = g->ReadOnly();
            g->SetReadOnly(true);
        } else {
            continue;
        }
        // Placed after the locking, so a repeated call still locks the controls without adding
        // entries.
        if (!registra) continue;
        SavedObjects.push_back(std::move(s));
        ++SavedObjectsCount;
    }
}

void TEstadosSomenteLeitura::Restaura(TForm* form) {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& s = SavedObjects[static_cast<size_t>(i)];
        if (i == 0) {
            form->OnShow = s.OnShow;
        } else if (s.SavedClass == QLatin1String("TSpeedButton")) {
            static_cast<TSpeedButton*>(s.SavedObject)->SetEnabled(s.Enabled);
        } else if (s.SavedClass == QLatin1String("TMenuItem")) {
            static_cast<TMenuItem*>(s.SavedObject)->SetEnabled(s.Enabled);
        } else if (s.SavedClass == QLatin1String("TDBGrid")) {
            static_cast<TDBGrid*>(s.SavedObject)->SetReadOnly(s.ReadOnly);
        }
    }
    // The count alone marks the table as empty; old entries stay in the vector until Salva
    // replaces them. A second call therefore does nothing.
    SavedObjectsCount = 0;
}

void TEstadosSomenteLeitura::RestauraOnShow(TForm* form) {
    // The count is left as it is, so the control states remain available to a later Restaura.
    if (!form->OnShow && SavedObjectsCount > 0) form->OnShow = SavedObjects[0].OnShow;
}

// ------------------------------------------------------------ save and delete

void GravaRegistroEditor(TQuery* MainTable, const std::function<void(bool)>& OnCommit, bool excluindo,
                         const std::function<void()>& desfaz) {
    TDatabase* db = MainTable->Database();
    // Thrown before the transaction starts, so neither a rollback nor desfaz is due.
    if (!db) throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(MainTable->DatabaseName()));
    if (!db->InTransaction()) db->StartTransaction();
    try {
        // With cached updates, Delete and Post change only the cache; ApplyUpdates sends the
        // changes to the database. A row not being edited is not posted, but changes already
        // pending are still applied.
        if (excluindo) MainTable->Delete();
        else if (Editando(MainTable)) MainTable->Post();
        MainTable->ApplyUpdates();
        // Runs before the commit so that dependent rows are stored or undone together with the
        // main row.
        if (OnCommit) OnCommit(excluindo);
        if (db->InTransaction()) db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        try {
            desfaz();
        } catch (...) {
        }
        // The inner handler has finished by now, so this rethrows the save's own error and not one
        // from desfaz.
        throw;
    }
    // The cache is cleared only after the database has committed. Had it been cleared earlier, a
    // failed save would lose what the user typed and leave nothing to retry.
    MainTable->CommitUpdates();
}

// ------------------------------------------------------------ the form

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_DetailGrid2"));
    AparenciaFormGlobal(this);
    // Lets the form see keys before the focused control does, which FormKeyPress depends on.
    SetKeyPreview(true);
    SetClientWidth(520);
    SetClientHeight(300);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Novo1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), VK_INSERT);
    Novo1->OnClick = Method(this, &TF_DetailGrid2::Novo1Click);
    Grava1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"), scCtrl | 'S');
    Grava1->OnClick = Method(this, &TF_DetailGrid2::Grava1Click);
    N1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"), 0);
    Sair1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), VK_ESCAPE);
    Sair1->OnClick = Method(this, &TF_DetailGrid2::Sair1Click);
    SetPopupMenu(PopupMenu1);

    PopupMenu2 = new TPopupMenu(this);
    PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    Adiciona1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), VK_INSERT);
    Modifica1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                             scAlt | VK_RETURN);
    Exclui1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), scCtrl | VK_DELETE);

    siLang_F_DetailGrid2 = new TsiLang(this);
    siLang_F_DetailGrid2->SetName(QStringLiteral("siLang_F_DetailGrid2"));
    siLang_F_DetailGrid2->SetDispatcher(DispatcherDaBiblioteca());

    // Must come before the buttons, which are placed on the ToolBar1 set up here.
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    ToolBar1->SetButtonWidth(67);
    B_Novo = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                              QStringLiteral("Grava e insere um novo registro"), 67);
    B_Novo->OnClick = Method(this, &TF_DetailGrid2::B_NovoClick);
    B_Grava = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                               QStringLiteral("Grava e fecha a tela"), 67);
    B_Grava->OnClick = Method(this, &TF_DetailGrid2::B_GravaClick);
    B_Sair = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Fechar a tela"), 67);
    B_Sair->OnClick = Method(this, &TF_DetailGrid2::B_SairClick);

    OnActivate = Method(this, &TF_DetailGrid2::FormActivate);
    OnClose = Method(this, &TF_DetailGrid2::FormClose);
    OnCreate = Method(this, &TF_DetailGrid2::FormCreate);
    OnKeyPress = Method(this, &TF_DetailGrid2::FormKeyPress);
    OnShow = Method(this, &TF_DetailGrid2::FormShow);
}

void TF_DetailGrid2::NovoRegistro(TQuery* MTable) {
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    // The same form may have been locked by an earlier read-only AlteraRegistro; without this a
    // new record would open with its buttons still disabled. A denied insert is refused when Grava
    // runs, not on opening.
    estados_.Restaura(this);
    MainTable = MTable;
    SaveObjectsNow = false;
    Novo();
    ShowModal();
    // Closing without changes asks nothing and can leave the row in insert state, so it is dropped
    // here.
    if (Editando(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid2::AlteraRegistro(TQuery* MTable) {
    MainTable = MTable;
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    // Salva clears OnShow once the form is active, so without this a second showing would skip its
    // handler.
    estados_.RestauraOnShow(this);
    // Only sets the flag; the locking itself waits for FormActivate.
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal();
    if (Editando(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid2::ConsultaRegistro(TQuery* MTable) {
    MainTable = MTable;
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    // The destructor enables the buttons again even if ShowModal throws, so the next entry does
    // not inherit the disabled state.
    struct Habilita {
        TF_DetailGrid2* f;
        ~Habilita() {
            f->B_Grava->SetEnabled(true);
            f->B_Novo->SetEnabled(true);
            f->Grava1->SetEnabled(true);
            f->Novo1->SetEnabled(true);
        }
    } habilita{this};
    ShowModal();
    // A consultation leaves the caller's row as it found it.
    if (Editando(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid2::ExcluiRegistro(TQuery* MTable) {
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    if (NO_Delete) RecusaPorDireito(QStringLiteral("excluir"));
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    MainTable = MTable;
    // If the delete fails, Cancela takes it out of the cache and the row is back in the caller's
    // query.
    GravaRegistroEditor(MainTable, OnCommit, true, [this] { Cancela(); });
}

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Altera() { MainTable->Edit(); }

// CancelUpdates discards everything pending in the query's cache, not just the current row.
void TF_DetailGrid2::Cancela() { MainTable->CancelUpdates(); }

// The exit handler runs first because it may still change the row. The rights are read again, so
// one withdrawn while the form was open counts. A refusal or failure leaves as an exception, and a
// failed save puts the row back in edit through Altera.
void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    ConfereDireitoGravacao(MainTable, NO_Insert, NO_Update);
    GravaRegistroEditor(MainTable, OnCommit, false, [this] { Altera(); });
}

// A speed button does not take the focus, so clicking it leaves the focused edit without its exit.
// Here the handler is detached, the focus removed so the edit hands its text to the field, and the
// handler then called once by hand; left attached, it would run twice.
void TF_DetailGrid2::ExecutaOnExit() {
    TWinControl* ativo = ActiveControl();
    if (!ativo || !ativo->InheritsFrom("TDBEdit")) return;
    TNotifyEvent saida = ativo->OnExit;
    ativo->OnExit = nullptr;
    // Gives back the handler and the focus even when the handler throws. Focus errors are
    // swallowed because this may run while another exception is on its way out.
    struct Devolve {
        TF_DetailGrid2* f;
        TWinControl* c;
        TNotifyEvent& e;
        ~Devolve() {
            c->OnExit = e;
            if (c->CanFocus() && f->ActiveControl() != c) {
                try {
                    f->SetActiveControl(c);
                } catch (...) {
                }
            }
        }
    } devolve{this, ativo, saida};
    SetActiveControl(nullptr);
    if (saida) saida(ativo);
}

void TF_DetailGrid2::B_NovoClick(TObject* Sender) {
    Grava();
    Novo();
    // The form is already visible, so OnShow would not fire by itself; calling it repeats the
    // derived editor's initialisation for the new row. A failed Grava throws and neither step is
    // reached.
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(TObject*) {
    // An exception here skips Close, so the editor stays open with the data still in it.
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(TObject*) { Close(); }

void TF_DetailGrid2::Sair1Click(TObject*) { B_Sair->Click(); }

// Insert and Ctrl+S act only while their buttons are usable: a screen that
// disables "&Novo" or "&Grava" is not bypassed by the shortcut.
void TF_DetailGrid2::Grava1Click(TObject*) {
    if (B_Grava->Visible() && B_Grava->Enabled()) B_Grava->Click();
}

void TF_DetailGrid2::Novo1Click(TObject*) {
    if (B_Novo->Visible() && B_Novo->Enabled()) B_Novo->Click();
}

void TF_DetailGrid2::FormCreate(TObject*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    estados_.SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(TObject*) {
    // Failing to set the focus must not stop the form from opening.
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) SetActiveControl(FirstTabField);
    } catch (...) {
    }
}

void TF_DetailGrid2::FormActivate(TObject*) {
    // A form can be activated several times during one showing; clearing the flag below makes the
    // locking happen once.
    if (!SaveObjectsNow) return;
    estados_.Salva(this, B_Sair, Sair1);
    SaveObjectsNow = false;
}

bool TF_DetailGrid2::DadosAlterados() { return MainTable->UpdatesPending() || RegistroAlterado(MainTable); }

void TF_DetailGrid2::FormClose(TObject*, TCloseAction& Action) {
    // With no query, no update right or no cached updates, the form closes without a question.
    if (!MainTable || NO_Update || !MainTable->CachedUpdates()) return;
    // Typing still in the focused edit counts as a change too.
    if (Editando(MainTable)) MainTable->UpdateRecord();
    if (!DadosAlterados()) return;
    // Yes saves, and an error from Grava leaves this method as an exception. No discards the cache
    // and lets the form close. Any other answer, including Escape, sets caNone and keeps the form
    // open.
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel)) {
    case mrYes: Grava(); break;
    case mrNo: Cancela(); break;
    default: Action = caNone; break;
    }
}

void TF_DetailGrid2::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); }

} // namespace kaldo
