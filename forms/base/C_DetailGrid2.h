// TF_DetailGrid2 (unit C_DetailGrid2): the record editor. The owning screen
// hands it its cached-update query through NovoRegistro, AlteraRegistro,
// ConsultaRegistro or ExcluiRegistro; the editor reads the user's rights,
// puts the row in insert or edit, shows itself modally and saves through the
// query's cached updates inside one transaction (post, apply, OnCommit,
// commit). Also the pieces the newer editor and the browse forms share.
//
// A derived editor needs only its own components, queries and checks:
//   class TF_Banco_Detalhe : public TF_DetailGrid2 {
//       TF_Banco_Detalhe(TComponent* o) : TF_DetailGrid2(o) {
//           ... data-aware controls on a data source of the caller's query ...
//           FirstTabField = edtNome;
//           OnShow = [this](TObject* s) { FormShow(s); /* own initialisation */ };
//           OnCommit = [this](bool excluindo) { /* dependent rows, same transaction */ };
//       }
//   };
//   editor->NovoRegistro(Q_Banco);   // or AlteraRegistro / ExcluiRegistro
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <vector>

namespace vcl {
class TBevel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQuery;
class TSpeedButton;
class TToolBar;
class TToolButton;
class TsiLang;
class TsiLangDispatcher;
}

namespace kaldo {

// ---- shared by the record editors and the browse forms

// The rights query of the base screens.
extern const QString kSQLDireitos;
// Runs the rights query on "Data_Base" (a query of its own, freed on every
// path) and sets the three denials. 1 denies; a right that cannot be read
// (no row, Null) denies too.
void LeDireitos(bool& NO_Insert, bool& NO_Update, bool& NO_Delete);
// The translation dispatcher of the library's data module, when it exists.
vcl::TsiLangDispatcher* DispatcherDaBiblioteca();
// Shows why the rights refuse an action and stops silently.
[[noreturn]] void RecusaPorDireito(const QString& acao);
// Refuses the save of the row being edited that the rights deny. A row not
// yet stored is an insert even back in edit state after a failed save.
void ConfereDireitoGravacao(const vcl::TQuery* MainTable, bool NO_Insert, bool NO_Update);

// One control state saved by the read-only mode (entry 0 is the form's OnShow).
struct TSavedObject {
    vcl::TComponent* SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    vcl::TNotifyEvent OnShow;
    vcl::TNotifyEvent OnEnter;
    vcl::TNotifyEvent OnExit;
    vcl::TKeyEvent OnKeyDown;
};
// Entry 0 and one entry per recorded control; it grows past 512 controls, so
// a form with more still gets every one of them back.
using TSavedObjects = std::vector<TSavedObject>;

// The state table of the read-only mode, as both editors keep it.
class TEstadosSomenteLeitura {
public:
    // Parks the form's OnShow, disables every speed button but B_Sair and
    // every menu item but Sair1 and makes every data grid read-only (exact
    // class names), recording each. While recorded states still wait to be
    // restored it disables again but records nothing, so what is restored is
    // what the controls were before the first read-only showing.
    void Salva(vcl::TForm* form, vcl::TComponent* B_Sair, vcl::TComponent* Sair1);
    // Puts every recorded state back and empties the table.
    void Restaura(vcl::TForm* form);
    // Puts back only the parked OnShow, when the form has none.
    void RestauraOnShow(vcl::TForm* form);
    int Count() const { return SavedObjectsCount; }

    TSavedObjects SavedObjects = TSavedObjects(513);
    int SavedObjectsCount = 0;
};

class TF_DetailGrid2 : public vcl::TForm {
    VCL_CLASS(TF_DetailGrid2, vcl::TForm)
public:
    explicit TF_DetailGrid2(vcl::TComponent* owner);

    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Novo1 = nullptr;
    vcl::TMenuItem* Grava1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Adiciona1 = nullptr;
    vcl::TMenuItem* Modifica1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;
    vcl::TsiLang* siLang_F_DetailGrid2 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_Novo = nullptr;
    vcl::TSpeedButton* B_Grava = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;

    vcl::TQuery* MainTable = nullptr;
    vcl::TModalResult ButtonResult = vcl::mrNone;
    vcl::TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Inside the transaction, just before the commit: True after a delete.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;

    // The caller's query; the editor keeps it as MainTable.
    void NovoRegistro(vcl::TQuery* MTable);
    void AlteraRegistro(vcl::TQuery* MTable);
    // Shows the row with "&Novo" and "&Grava" disabled.
    void ConsultaRegistro(vcl::TQuery* MTable);
    // Deletes the current row after "Deseja excluir registro?", without the form.
    void ExcluiRegistro(vcl::TQuery* MTable);

    virtual void Novo();
    virtual void Grava();
    // Whether closing must ask to save: pending cached updates or a current
    // row that differs from what was read. An editor whose MainTable shares
    // its cache with another screen narrows it to its own changes.
    virtual bool DadosAlterados();
    void Altera();
    void Cancela();
    void ExecutaOnExit();

    void B_NovoClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void Sair1Click(vcl::TObject* Sender);
    void Grava1Click(vcl::TObject* Sender);
    void Novo1Click(vcl::TObject* Sender);
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormActivate(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);

    int SavedObjectsCount() const { return estados_.Count(); }

private:
    TEstadosSomenteLeitura estados_;
    bool SaveObjectsNow = false;
};

// The save and delete of both editors: post (or delete), apply the cached
// updates, OnCommit, commit, in a transaction started unless one is open;
// any error rolls back and rethrows after `desfaz` (errors of which are
// swallowed so the first error is the one reported).
void GravaRegistroEditor(vcl::TQuery* MainTable, const std::function<void(bool)>& OnCommit, bool excluindo,
                         const std::function<void()>& desfaz);

} // namespace kaldo
