/*
 * Shows the notes already listed by the invoiced-notes screen in a grid bound straight to that
 * screen's data source, so an edit lands in the shared dataset. The form runs no query and has no
 * save step of its own. The constructor wires the grid and its four columns, and FormShow names
 * the grid as first focus for the base class.
 */
#include "invoiced_notes/U_Nota_Faturada_Volumes.h"

#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"

namespace kaldo {

using namespace vcl;

TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Nota_Faturada_Volumes"));
    SetCaption(QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
    SetClientWidth(520);
    SetClientHeight(300);
    SetPosition(poScreenCenter);
    B_Novo->SetVisible(false);
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetTabStop(true);
    // The source is read once, here: the invoiced-notes screen must exist before this form is
    // constructed, or the grid stays unbound and empty.
    if (F_Nota_Faturada) DBGrid1->SetDataSource(F_Nota_Faturada->DS_Nota_Fiscal);
    auto coluna = [this](const char* campo, const QString& titulo, int largura, bool somenteLeitura) {
        TColumn* c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(titulo);
        c->SetWidth(largura);
        c->SetReadOnly(somenteLeitura);
    };
    coluna("NUMERO_PEDIDO", QStringLiteral("No. Pedido"), 70, true);
    coluna("NOTA_SAIDA", QStringLiteral("No. Nota"), 70, true);
    coluna("RAZAO_SOCIAL", QStringLiteral("Razão Social Cliente"), 250, true);
    // The one writable column; the three above only identify the note.
    coluna("QUANTIDADE_VOLUMES", QStringLiteral("Volume"), 70, false);
    OnShow = Method(this, &TF_Nota_Faturada_Volumes::FormShow);
}

TF_Nota_Faturada_Volumes::~TF_Nota_Faturada_Volumes() {
    if (F_Nota_Faturada_Volumes == this) F_Nota_Faturada_Volumes = nullptr;
}

void TF_Nota_Faturada_Volumes::FormShow(TObject* Sender) {
    FirstTabField = DBGrid1;
    TF_DetailGrid2::FormShow(Sender);
}

} // namespace kaldo
