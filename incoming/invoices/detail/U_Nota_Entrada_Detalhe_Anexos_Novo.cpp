/*
 * Edits one attachment row and lets the user pick its file. Showing the dialog ties its fields to
 * MainTable and forgets any earlier path. Picking a file then puts the bare name in the row and
 * keeps the full path in arquivoAnexado, which the detail screen's after-post reads to store the
 * bytes.
 */
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Controles.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <QFileInfo>

namespace kaldo {

using namespace vcl;

namespace {

// Focus as a show gives it: a window not yet on screen takes none.
void Foca(TForm* f, TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    // Failing to take the focus is no reason to stop the action under way, so this one exception
    // is swallowed.
    try {
        f->SetActiveControl(c);
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Anexos_Novo"));
    SetCaption(QStringLiteral("Detalhes Anexos"));
    SetClientWidth(602);
    SetClientHeight(241);
    SetPosition(poScreenCenter);
    DS_Anexo = Make<TDataSource>(this, QStringLiteral("DS_Anexo"));
    detalhe_nota::Rotulo(this, this, "lblArquivo", "Arquivo", 8, 46);
    edtArquivo = detalhe_nota::Campo<TDBEdit>(this, this, "edtArquivo", DS_Anexo, "NOME_ARQUIVO", {8, 62, 560, 21});
    // The name comes from the file dialog and is not typed, so it stays in step with the chosen
    // path.
    edtArquivo->SetReadOnly(true);
    edtArquivo->SetColor(clMenu);
    edtArquivo->Font()->SetColor(clNavy);
    edtArquivo->Font()->SetStyle(TFontStyles() << fsBold);
    B_Anexo = detalhe_nota::Lupa(this, this, "B_Anexo", 571, 61);
    detalhe_nota::Rotulo(this, this, "lblDescricao", "Descrição", 8, 90);
    edtDescricao = detalhe_nota::Campo<TDBMemo>(this, this, "edtDescricao", DS_Anexo, "DESCRICAO", {8, 106, 586, 127});
    edtDescricao->SetMaxLength(250);
    OpenDialogAnexo = Make<TOpenDialog>(this, QStringLiteral("OpenDialogAnexo"));
    OpenDialogAnexo->SetFilter(QStringLiteral("*.*"));
    FirstTabField = edtArquivo;
    OnShow = Method(this, &TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow);
    B_Anexo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick);
    edtArquivo->OnKeyDown = Method(this, &TF_Nota_Entrada_Detalhe_Anexos_Novo::edtArquivoKeyDown);
    B_Novo->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(TObject* Sender) {
    DS_Anexo->SetDataSet(MainTable);
    // A path left from an earlier showing would make the after-post write that file into the row
    // now being edited.
    arquivoAnexado.clear();
    Foca(this, edtArquivo);
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(TObject*) {
    // Cancelling leaves both the row and an earlier choice untouched.
    if (!OpenDialogAnexo->Execute()) return;
    TDataSet* linha = MainTable;
    // A field can be written only in edit or insert state, so a row just being viewed is put into
    // edit first.
    if (linha->State() != dsEdit && linha->State() != dsInsert) linha->Edit();
    arquivoAnexado = OpenDialogAnexo->FileName();
    // Just the last part is stored: "/docs/nota.pdf" gives "nota.pdf".
    linha->FieldByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(QFileInfo(arquivoAnexado).fileName());
    Foca(this, edtDescricao);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::edtArquivoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) B_AnexoClick(B_Anexo);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick(TObject* Sender) {
    Foca(this, edtArquivo);
    TF_DetailGrid5::B_NovoClick(Sender);
}

} // namespace kaldo
