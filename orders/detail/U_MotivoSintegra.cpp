/*
 * Asks for a free-text reason and leaves the outcome in ok and Memo1. Each button sets ok and then
 * closes the form, so the close query sees which one was used and has the last word: it turns back
 * a confirmation without a reason.
 */
#include "orders/detail/U_MotivoSintegra.h"

#include "forms/base/C_Global_Form5.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_MotivoSintegra* F_MotivoSintegra = nullptr;

TF_MotivoSintegra::TF_MotivoSintegra(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_MotivoSintegra"));
    SetCaption(QString::fromUtf8("Motivo para Liberação do Pedido"));
    SetClientWidth(420);
    SetClientHeight(200);
    SetPosition(poScreenCenter);
    B_Sair->SetCaption(QStringLiteral("&Ok"));
    B_Sair->SetHint(QStringLiteral("Ok e Fechar a tela"));
    SpeedButton1 = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancelar"),
                                     QStringLiteral("Cancelar"), 67);
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    Panel1->SetAlign(alClient);
    Panel1->SetCaption(QString());
    Memo1 = Make<TMemo>(this, Panel1, QStringLiteral("Memo1"));
    Memo1->SetAlign(alClient);
    B_Sair->OnClick = Method(this, &TF_MotivoSintegra::B_SairClick);
    SpeedButton1->OnClick = Method(this, &TF_MotivoSintegra::SpeedButton1Click);
    OnShow = Method(this, &TF_MotivoSintegra::FormShow);
    OnCloseQuery = Method(this, &TF_MotivoSintegra::FormCloseQuery);
}

TF_MotivoSintegra::~TF_MotivoSintegra() {
    if (F_MotivoSintegra == this) F_MotivoSintegra = nullptr;
}

void TF_MotivoSintegra::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Clears the answer of an earlier showing, so closing by the window's own button counts as a
    // cancel.
    ok = false;
}

void TF_MotivoSintegra::B_SairClick(TObject*) {
    ok = true;
    Close();
}

void TF_MotivoSintegra::SpeedButton1Click(TObject*) {
    ok = false;
    Close();
}

void TF_MotivoSintegra::FormCloseQuery(TObject*, bool& CanClose) {
    // A cancel needs no reason. Spaces alone do not count as one, because the text is trimmed
    // first.
    if (!ok || !Memo1->Text().trimmed().isEmpty()) return;
    MessageDlg(QStringLiteral("Informe um Motivo!"), mtWarning, mbOKOnly);
    // Withdrawn again, otherwise a later close without a button would still count as confirmed.
    ok = false;
    CanClose = false;
}

} // namespace kaldo
