// Bank 756 (SICOOB): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco756 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("SICOOB"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        const TgbCedente& ced = t.Cedente();
        // The client part is ten characters, the code at width 9 followed by its own digit, as the
        // weighting below expects.
        return CalcularDigitoPesos3197(A(t), N(ced.CodigoCedente(), 9) + N(ced.DigitoCodigoCedente(), 1),
                                       N(t.NossoNumero(), 7));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbCedente& ced = t.Cedente();
        // The wallet goes in twice, at width 1 and at width 2, and the beneficiary code takes six
        // positions here against nine in the digit. In all 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 fill the
        // 25 positions.
        return N(t.Carteira(), 1) + A(t) + N(t.Carteira(), 2) + N(RemoverZerosEsquerda(ced.CodigoCedente()), 6) +
               N(ced.DigitoCodigoCedente(), 1) + N(t.NossoNumero(), 7) + N(CalcularDigitoNossoNumero(t), 1) +
               AE0(t.Parcela(), 3);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(RemoverZerosEsquerda(ced.CodigoCedente()), 6) + ced.DigitoCodigoCedente();
        ANossoNumero = N(t.NossoNumero(), 7);
        // The digit shows on the slip only when the account asks for it; the barcode carries it
        // either way.
        if (c.ImprimirDigitoBoleto() == 1)
            ANossoNumero += "-" + dv;
        ACarteira = N(t.Carteira(), 1);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

private:
    // Weights 3, 1, 9, 7 from the left over agency(4) + client(10) + our-number(7).
    static QString CalcularDigitoPesos3197(const QString& agencia, const QString& cliente, const QString& nn) {
        static const int pesos[4] = {3, 1, 9, 7};
        // The fixed widths keep each digit under its own weight. Agency 0001, client 0000000019
        // and our number 0000021 give 7 + 3 + 9 + 14 + 3 = 36.
        const QString s = N(agencia, 4) + N(cliente, 10) + N(nn, 7);
        int soma = 0;
        for (qsizetype i = 0; i < s.size(); ++i)
            soma += DigitoDecimal(s[i]) * pesos[i % 4];
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
        // The sum 36 leaves 3 and yields digit 8.
        const int r = soma % 11;
        return QString::number(r <= 1 ? 0 : 11 - r);
    }
};

} // namespace

void RegistrarBanco756() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco756"), [] { return std::make_unique<TgbBanco756>(); });
}

} // namespace kaldo
