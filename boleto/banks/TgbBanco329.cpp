// Bank 329 (QI SCD): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 329, with an M11P check digit over portfolio and
// our-number. The slip prints that digit, but the free field is built without it. GerarRemessa and
// LerRetorno are not overridden, so the behaviour of TgbRegraBanco applies to them.
class TgbBanco329 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("QI SCD"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11P(N(t.Carteira(), 2) + N(t.NossoNumero(), 11));
    }

    // Portfolio and our-number use the same sizes, 2 and 11, as the check digit's input; keep both
    // in step, or the printed digit no longer matches the barcode.
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        return A(t) + N(t.Carteira(), 2) + N(t.NossoNumero(), 11) + N(Conta(t).NumeroConta(), 7) + "0";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), W(t)) + "-" + ced.DigitoCodigoCedente();
        // left(11) keeps the first characters: a 13-character our-number loses its last two before
        // N sees it.
        ANossoNumero = N(t.NossoNumero().left(11), 11) + "-" + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        UsoBanco7(t, AUsoBanco);
    }
};

} // namespace

void RegistrarBanco329() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco329"), [] { return std::make_unique<TgbBanco329>(); });
}

} // namespace kaldo
