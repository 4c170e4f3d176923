/*
 * Shows the OBSERVACAO field of a caller-supplied data source in a dialog filled by one memo, with
 * the OK button relabelled as the exit and the cancel button hidden. The constructor builds and
 * binds the memo, and the show handler then picks its scroll bars from the text of the current
 * record.
 */
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent* owner, TDataSource* ds)
    : TFilter(owner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    SetCaption(QStringLiteral("Observação Instrução"));
    SetClientWidth(500);
    SetClientHeight(300);
    B_OK->SetCaption(QStringLiteral("&Sair"));
    B_Cancela->SetVisible(false);
    DBMemo1 = Make<TDBMemo>(this, this, QStringLiteral("DBMemo1"));
    DBMemo1->SetAlign(alClient);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);
    OnShow = Method(this, &TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow);
}

TF_Titulo_Receber_Novo_Observacao_Instrucao::~TF_Titulo_Receber_Novo_Observacao_Instrucao() {
    // Clears the global only when it points at this instance, so a pointer to another one
    // survives.
    if (F_Titulo_Receber_Novo_Observacao_Instrucao == this) F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TObject*) {
    TDataSource* ds = DBMemo1->DataSource();
    // The data source may be null, as the constructor's default is, and then no bars appear. A
    // text of 500 characters still gets none; 501 gets the vertical bar.
    const bool longa = ds && ds->DataSet() && ds->DataSet()->FieldByName(QStringLiteral("OBSERVACAO"))->AsString().size() > 500;
    DBMemo1->SetScrollBars(longa ? ssVertical : ssNone);
}

} // namespace kaldo
