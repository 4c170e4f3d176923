/*
 * Derives its slip from the reference layout in two stages: the payer's receipt is stretched and
 * given new lines, then a loop over the three parts renames captions and adds the instalment cell.
 * The stretch comes first, so later coordinates for that receipt already include its 30 px shift,
 * while the other two bands keep their reference rows.
 */
#include "boleto/TBoletoSemRegistro.h"

namespace kaldo {

using namespace vcl;

TBoletoSemRegistro::TBoletoSemRegistro(TComponent* AOwner) : TBoleto(AOwner) {
    SetName(QStringLiteral("BoletoSemRegistro"));
    RemoverLogos({QStringLiteral("imgNomeBancoEntrega"), QStringLiteral("imgNomeBanco"), QStringLiteral("imgNomeBanco2"),
                  QStringLiteral("imgNomeBanco03"), QStringLiteral("imgNomeBancoEntregaReal"),
                  QStringLiteral("imgNomeBancoReal"), QStringLiteral("imgNomeBancoReal2"),
                  QStringLiteral("imgNomeBancoReal3")});
    for (const char* n : {"QRLabel1", "QRLabel2", "QRLabel3", "txtCIP", "txtCip2", "txtCIP3", "txtEnderecoCedente",
                          "txtEnderecoCedente2", "txtEnderecoCedente3", "lblReciboPagador", "txtLinhaDigitavel"})
        Remover(QString::fromLatin1(n));
    Legenda(QRBandComprovanteEntrega, QStringLiteral("Pagador"))->SetCaption(QStringLiteral("Sacado"));

    // The payer's receipt: three beneficiary lines, every row below 30 px lower.
    TReportBand* recibo = QRSubDetail1;
    // This must run before the labels at 86 and 100 are added, or they would move too. Elements
    // above 85 stay where they are.
    Deslocar(recibo, 85, 30);
    recibo->SetHeight(388);
    // These side lines start at 37, above the shifted zone, so they are lengthened instead of
    // moved; they now end at 37 + 303 = 340.
    for (double x : {0.0, 716.0}) Forma(recibo, x, 37)->SetHeight(303);
    Forma(recibo, 512, 37)->SetHeight(246);
    // The foot rule is looked up at its shifted place: 342.5 in the base plus 30.
    Forma(recibo, 1, 372.5)->SetTop(382.5);
    Rotulo(QStringLiteral("txtNomeCedente"))->SetBounds(8, 71, 502, 15);
    Label(recibo, QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), 8, 86, 475, 15, 11, false, TTextAlign::Left);
    Label(recibo, QStringLiteral("txtCedenteCEPEstado"), 8, 100, 475, 15, 11, false, TTextAlign::Left);
    Label(recibo, QStringLiteral("lbUsoBanco"), 516, 86, 190, 13, 8, false, TTextAlign::Left,
          QStringLiteral("Para Uso do Banco"));
    // At 14 px, not 16: at 16 the heading does not fit its 285 px.
    Label(recibo, QStringLiteral("QRLabel5"), 225, 14, 285, 19, 14, false, TTextAlign::Right,
          QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"));
    Rotulo(QStringLiteral("lblReciboSacado"))->SetBounds(406, 14, 296, 19);
    Rotulo(QStringLiteral("lblReciboSacado"))->Font().SetHeight(16);
    Rotulo(QStringLiteral("lblReciboSacado"))->SetCaption(QStringLiteral("Recibo do Sacado"));
    FCheque3[0]->SetCaption(QStringLiteral("banco sacado."));
    Rotulo(QStringLiteral("txtNomeCedente2"))->SetBounds(8, 68, 502, 15);
    Rotulo(QStringLiteral("txtNomeCedente3"))->SetBounds(6, 72, 502, 15);

    TReportBand* bandas[3] = {QRSubDetail1, QRFichaRegistro, bandDetalhe};
    const double yCedente[3] = {61, 58, 61};
    const double yParcela[3] = {36, 33, 37};
    for (int parte = 1; parte <= 3; ++parte) {
        const QString s = SufixoParte(parte);
        TReportBand* b = bandas[parte - 1];
        auto r = [&](const char* n) -> TReportLabel* { return Rotulo(QString::fromLatin1(n) + s); };
        r("lblNomeCedente")->SetBounds(2, yCedente[parte - 1], 510, 11);
        r("lblNomeCedente")->SetCaption(QStringLiteral("Cedente"));
        r("lblSacado")->SetCaption(QStringLiteral("Sacado"));
        r("lblAgenciaCodigoCedente")->SetCaption(QStringLiteral("Agência/Código Cedente"));
        r("lblSacadoCPFCGC")->SetCaption(QStringLiteral("CPF/CNPJ do Sacado"));
        r("lblDataDocumento")->SetCaption(QStringLiteral("Data de Emissão"));
        r("lblUsoBanco")->SetWidth(129);
        const double d = parte == 2 ? -4 : 0;
        // Only the first part was shifted. The bank-use value therefore lands at 120 + 30 = 150 in
        // part 1, 120 - 4 = 116 in part 2 and 120 in part 3.
        const double dr = parte == 1 ? 30 : 0;
        r("txtUsoBanco")->SetBounds(8, 120 + d + dr, 117, 15);
        // Hiding this rule lets the bank-use cell run on to the right, which is why its label is
        // widened to 129.
        Forma(b, 96, 109 + d + dr)->SetVisible(false);

        const double yp = yParcela[parte - 1];
        Label(b, QStringLiteral("lblParcela") + s, 516, yp, 53, 11, 8, false, TTextAlign::Left, QStringLiteral("Parcela"));
        Label(b, QStringLiteral("txtParcela") + s, 519, yp + 10, 78, 17, 12, true, TTextAlign::Center);
        // The divider stands between the instalment value, which ends at 519 + 78 = 597, and the
        // due-date cell starting at 608. It takes no 30 px shift because it lies above 85.
        Regua(b, 603, 37 + d, 1, 22);
        r("lblDataVencimento")->SetBounds(608, yp, 98, 11);
        r("txtDataVencimento")->SetBounds(615, yp + 10, 98, 17);
        r("txtDataVencimento")->SetAlignment(TTextAlign::Center);
    }
    imgCodigoBarras3->SetWidth(389);
}

} // namespace kaldo
