/*
 * Builds a small centred window that shows a warning in bold red and, below it, a note on where
 * the warning can be switched off. The constructor gives the main label its look but no text, so
 * the text has to be set before the window is shown.
 */
#include "invoicing/screen/U_MensagemNossoNumero.h"

#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Null until set from outside; the constructor does not assign it.
TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_MensagemNossoNumero"));
    SetCaption(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
    SetClientWidth(469);
    SetClientHeight(225);
    SetPosition(poScreenCenter);
    B_Sair->SetCaption(QStringLiteral("&Ok"));

    lblMensagem = Make<TLabel>(this, this, QStringLiteral("lblMensagem"), {8, 48, 453, 90});
    // With auto-sizing off the label keeps its 453-pixel width, which the centring and word wrap
    // need.
    lblMensagem->SetAutoSize(false);
    lblMensagem->SetAlignment(taCenter);
    lblMensagem->SetWordWrap(true);
    lblMensagem->SetParentFont(false);
    lblMensagem->Font()->SetColor(clRed);
    lblMensagem->Font()->SetStyle(TFontStyles() << fsBold);

    lblObservacao = Make<TLabel>(this, this, QStringLiteral("lblObservacao"), {8, 150, 453, 60});
    lblObservacao->SetAutoSize(false);
    lblObservacao->SetWordWrap(true);
    lblObservacao->SetCaption(QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até que se atualize \n"
                                             "a Faixa de números válidos, acesse o cadastro de Contas Correntes \n"
                                             "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
}

TF_MensagemNossoNumero::~TF_MensagemNossoNumero() {
    // Destroying one window must not clear the pointer to another that is still alive.
    if (F_MensagemNossoNumero == this) F_MensagemNossoNumero = nullptr;
}

} // namespace kaldo
