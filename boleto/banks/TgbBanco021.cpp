// Bank 021 (BANESTES): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco021 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANESTES"); }

    // The second digit also covers the first, so the order matters: d1 is computed over eight
    // digits, then appended before the nine-digit pass.
    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        const QString nn = N(t.NossoNumero(), 8);
        const QString d1 = M11(nn);
        return d1 + M11(nn + d1, 10);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbContaBancaria& c = Conta(t);
        // The key has 8 + 11 + 1 + 3 = 23 positions, and its two check digits complete the 25 of
        // the free field.
        const QString k = N(t.NossoNumero(), 8) + N(c.NumeroConta().left(11) + c.DigitoConta(), 11) + "4" + "021";
        return k + DuploDigitoAsbace(k);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        // The agency is printed here without its own digit.
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), 11) + "-" + ced.DigitoCodigoCedente();
        ANossoNumero = N(t.NossoNumero(), 8) + "-" + dv;
        ACarteira = N(t.Carteira(), 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("021"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("021"), GetNomeBanco());
    }

private:
    // Weights alternate 2, 1, 2 from the rightmost digit. For "79", 9 * 2 = 18 counts as 9 and 7 *
    // 1 as 7; the sum 16 leaves 6, so the digit is 4.
    static int DigitoModulo10Asbace(const QString& k) {
        int soma = 0;
        int peso = 2;
        for (auto i = k.size(); i-- > 0;) {
            int p = DigitoDecimal(k[i]) * peso;
            // Taking 9 off equals adding the two digits of the product: 18 gives 1 + 8 = 9.
            if (p > 9)
                p -= 9;
            soma += p;
            peso = peso == 2 ? 1 : 2;
        }
        const int r = soma % 10;
        // A remainder of 0 is handled apart because 10 - 0 would not fit in one digit.
        return r == 0 ? 0 : 10 - r;
    }
    // The two digits of the ASBACE key.
    static QString DuploDigitoAsbace(const QString& k) {
        int e1 = DigitoModulo10Asbace(k);
        int r = R11(k + QString::number(e1), 7);
        // A remainder of 1 would make the second digit 11 - 1 = 10. The first digit is raised by
        // one instead, 9 wrapping to 0, and the remainder is taken again over the changed key.
        if (r == 1) {
            e1 = (e1 + 1) % 10;
            r = R11(k + QString::number(e1), 7);
        }
        const int e2 = r == 0 ? 0 : 11 - r;
        return QString::number(e1) + QString::number(e2);
    }
};

} // namespace

// Registers a factory, so an instance is created only when the factory is called.
void RegistrarBanco021() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco021"), [] { return std::make_unique<TgbBanco021>(); });
}

} // namespace kaldo
