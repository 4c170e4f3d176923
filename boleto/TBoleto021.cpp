/*
 * Turns the reference slip into another one at construction: the base constructor lays out the
 * bands first, then logos and bank-name labels are taken away by name and new logos, key labels
 * and captions are put on the same bands. Later lookups by name depend on the elements the base
 * created.
 */
#include "boleto/TBoleto021.h"

namespace kaldo {

using namespace vcl;

TBoleto021::TBoleto021(TComponent* AOwner) : TBoleto(AOwner) {
    SetName(QStringLiteral("Boleto021"));
    RemoverLogos();
    for (const char* n : {"txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"})
        Remover(QString::fromLatin1(n));
    Logo(QRBandComprovanteEntrega, QStringLiteral("imgNomeBancoEntregaBanestes"), QStringLiteral("021"), 2, 3, 136, 32);
    Logo(QRSubDetail1, QStringLiteral("imgNomeBancoBanestes1"), QStringLiteral("021"), 2, 2, 131, 32);
    Logo(QRFichaRegistro, QStringLiteral("imgNomeBancoBanestes2"), QStringLiteral("021"), 1, 0, 132, 28);
    Logo(bandDetalhe, QStringLiteral("imgNomeBancoBanestes3"), QStringLiteral("021"), 4, 5, 128, 26);

    // The three key labels start without text. Their tops (240, 236, 239) and the memo heights set
    // below belong together, since the key prints under the instructions.
    Label(QRSubDetail1, QStringLiteral("txtChaveASBACE1"), 5, 240, 504, 12, 8, true, TTextAlign::Left);
    Label(QRFichaRegistro, QStringLiteral("txtChaveASBACE2"), 5, 236, 504, 12, 8, true, TTextAlign::Left);
    Label(bandDetalhe, QStringLiteral("txtChaveASBACE3"), 5, 239, 504, 12, 8, true, TTextAlign::Left);
    Memo(QStringLiteral("txtInstrucoes"))->SetHeight(96);
    Memo(QStringLiteral("txtInstrucoes2"))->SetHeight(96);
    Memo(QStringLiteral("txtInstrucoes3"))->SetHeight(95);
    for (const char* n : {"lblLocalPagamento", "lblLocalPagamento2", "lblLocalPagamento3"})
        Rotulo(QString::fromLatin1(n))->SetCaption(
            QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"));
    Rotulo(QStringLiteral("txtCodigoBanco"))->SetLeft(135);
}

} // namespace kaldo
