/*
 * Reworks the finished reference layout in its constructor: band heights first, then logos, then
 * the cells of the three slip parts in one loop, and last the payer's receipt and the barcode.
 * Named elements are found by name plus part suffix, unnamed rules by their design position, so
 * the coordinates given to a lookup must be those the rule has at that moment.
 */
#include "boleto/TBoleto104.h"

namespace kaldo {

using namespace vcl;

TBoleto104::TBoleto104(TComponent* AOwner) : TBoleto(AOwner) {
    SetName(QStringLiteral("Boleto104"));
    QRSubDetail1->SetHeight(390);
    // The rule is looked up where the base drew it and moved to 379.5, just below the service memo
    // added later, which ends at 343 + 36 = 379.
    Forma(QRSubDetail1, 1, 342.5)->SetTop(379.5);
    bandDetalhe->SetHeight(380);

    // The old logos go before new ones are registered, as element names are the lookup key.
    RemoverLogos();
    Logo(QRBandComprovanteEntrega, QStringLiteral("imgNomeBancoEntrega"), QStringLiteral("104"), 3, 3, 136, 32);
    Logo(QRSubDetail1, QStringLiteral("imgNomeBanco"), QStringLiteral("104"), 1, 2, 134, 32);
    Logo(QRFichaRegistro, QStringLiteral("imgNomeBanco2"), QStringLiteral("104"), 1, -1, 132, 32);
    Logo(bandDetalhe, QStringLiteral("imgNomeBanco3"), QStringLiteral("104"), 1, 2, 132, 32);
    Rotulo(QStringLiteral("txtNomeBanco"))->SetBounds(0, 10, 136, 19);
    Rotulo(QStringLiteral("txtNomeBanco3"))->SetBounds(0, 10, 136, 19);

    for (const char* n : {"QRLabel1", "QRLabel2", "QRLabel3", "txtCIP", "txtCip2", "txtCIP3"})
        Remover(QString::fromLatin1(n));
    const TReportBand* bandas[3] = {QRSubDetail1, QRFichaRegistro, bandDetalhe};
    for (int parte = 1; parte <= 3; ++parte) {
        const QString s = SufixoParte(parte);
        TReportBand* b = const_cast<TReportBand*>(bandas[parte - 1]);
        // The registration slip has its rows 4 px higher: a label at 85 in parts 1 and 3 lies at
        // 81 in part 2.
        const double d = parte == 2 ? -4 : 0;
        auto r = [&](const char* n) -> TReportLabel* { return Rotulo(QString::fromLatin1(n) + s); };
        r("lblDataDocumento")->SetWidth(parte == 3 ? 107 : 99);
        r("txtDataDocumento")->SetWidth(100);
        r("lblNumeroDocumento")->SetBounds(113, 85 + d, 112, 11);
        r("txtNumeroDocumento")->SetBounds(113, 96 + d, 116, 15);
        r("lblCarteira")->SetLeft(parte == 3 ? 116 : 114);
        r("txtCarteira")->SetBounds(113, 120 + d, 58, 15);
        // 2 px wider than its value, so "Espécie Moeda" keeps to one line.
        r("lblEspecieMoeda")->SetBounds(172, 109 + d, 57, 11);
        r("lblEspecieMoeda")->SetCaption(QStringLiteral("Espécie Moeda"));
        r("txtEspecieMoeda")->SetBounds(172, 120 + d, 55, 15);
        r("lblQuantidadeMoeda")->SetCaption(QStringLiteral("Quantidade Moeda "));
        r("lblValorMoeda")->SetCaption(QStringLiteral("xValor"));
        r("lblLocalPagamento")->SetCaption(QStringLiteral("Local de Pagamento"));
        r("lblValorDescontoAbatimento")->SetCaption(QStringLiteral("(-) Desconto"));
        r("lblOutrasDeducoes")->SetCaption(QStringLiteral("(-) Outras Deduções/Abatimentos"));
        // The first part's caption has another base name, so the common suffix rule cannot build
        // it.
        Rotulo(parte == 1 ? QStringLiteral("lblValorMoraMulta") : QStringLiteral("lblMoraMulta") + s)
            ->SetCaption(QStringLiteral("(+) Mora/Multa/Juros"));
        TReportMemo* m = Memo(QStringLiteral("txtInstrucoes") + s);
        m->SetWidth(500);
        m->Font().SetHeight(8);
        // Without the CIP cell the first rules close the narrower cells.
        Forma(b, 125, 85 + d)->SetLeft(110);
        // In part 2 this finds the rule at (96, 105). Moving a rule changes the position by which
        // a later lookup could find it.
        Forma(b, 96, 109 + d)->SetLeft(110);
        Forma(b, 180, 109 + d)->SetLeft(170);
    }

    Remover(QStringLiteral("lblReciboPagador"));
    Remover(QStringLiteral("txtLinhaDigitavel"));
    Rotulo(QStringLiteral("lblReciboSacado"))->SetBounds(581, 1, 125, 19);
    Rotulo(QStringLiteral("lblReciboSacado"))->Font().SetHeight(12);
    Label(QRSubDetail1, QStringLiteral("txtLinhaDigitavel4"), 224, 16, 481, 19, 16, false, TTextAlign::Center);
    TReportMemo* servico = NovoMemo(QRSubDetail1, QStringLiteral("QRMemo1"), 43, 343, 633, 36, 9, TTextAlign::Center);
    servico->SetLines({QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"),
                       QStringLiteral("Para pessoas com deficiência auditiva ou de fala: 0800 726 2492"),
                       QStringLiteral("Ouvidoria: 0800 725 7474    www.caixa.gov.br")});

    // The bars end at 316 + 50 = 366, inside the 380 px set for the band above.
    imgCodigoBarras3->SetBounds(21, 316, 413, 50);
}

} // namespace kaldo
