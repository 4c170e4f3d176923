// Bank 399 (HSBC): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Builds the texts of a title for bank 399 in two forms, chosen by CobrancaRegistrada. Registered
// titles get a free field of our-number, its digit and the account part; the others get
// CodigoCedente, a shortened our-number and DataJuliana. Conta637 picks the account layout for
// both the barcode and the slip, so the two agree.
class TgbBanco399 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("HSBC"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        if (t.CobrancaRegistrada() != 0)
            return M11(N(t.NossoNumero(), 10), 7);
        return M11(t.NossoNumero());
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        if (t.CobrancaRegistrada() != 0) {
            const QString nn = N(t.NossoNumero(), 10);
            return nn + M11(nn, 7) + A(t) + ParteConta(t) + "001";
        }
        const QString nn = t.NossoNumero();
        // The last three characters of the our-number are dropped: "1234567" gives "1234". The max
        // matters for short numbers, because QString::left returns the whole string for a negative
        // count; with "12" the count would be -1, and the max turns it into 0 and so an empty
        // text.
        return N(t.Cedente().CodigoCedente(), 7) + N(nn.left(std::max<qsizetype>(0, nn.size() - 3)), 13) +
               N(t.DataJuliana(), 4) + "2";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& /*ACarteira: left as the caller passed it*/, QString& AEspecieDocumento,
                        QString& AUsoBanco) const override {
        AEspecieDocumento = QString();
        // Unless the value is exactly 1, the slip texts other than the document kind stay as the
        // caller passed them.
        if (t.CobrancaRegistrada() != 1)
            return;
        const TgbContaBancaria& c = Conta(t);
        if (Conta637(t))
            AAgenciaCodigoCedente = A(t) + "/" + N(c.NumeroConta(), 6) + "-" + c.DigitoConta();
        else
            AAgenciaCodigoCedente = A(t) + "/" + N(c.NumeroConta(), 5) + "-" + N(c.DigitoConta(), 2);
        ANossoNumero = N(t.NossoNumero(), 10) + "-" + CalcularDigitoNossoNumero(t);
        AUsoBanco = Trim(c.UsoBanco());
    }

    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("399"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("399"), GetNomeBanco());
    }

private:
    // The layout needs a one-character account digit besides correspondent 637; with an empty or
    // longer digit the account falls back to the 5 and 2 form.
    static bool Conta637(const TgbTitulo& t) {
        return Conta(t).BancoCorrespondente() == QLatin1String("637") && Conta(t).DigitoConta().size() == 1;
    }
    // Both forms ask for seven places, 6 plus the single digit or 5 plus 2, so the "001" after
    // them stays where it is.
    static QString ParteConta(const TgbTitulo& t) {
        const TgbContaBancaria& c = Conta(t);
        if (Conta637(t))
            return N(c.NumeroConta(), 6) + c.DigitoConta();
        return N(c.NumeroConta(), 5) + N(c.DigitoConta(), 2);
    }
};

} // namespace

void RegistrarBanco399() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco399"), [] { return std::make_unique<TgbBanco399>(); });
}

} // namespace kaldo
