// Bank 237 (BRADESCO S.A.): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"
#include "platform/sys/Clock.h"

namespace kaldo {

namespace {

using namespace gb;

// Builds the texts of a title for bank 237, with the variants picked by the account's
// BancoCorrespondente code. Base assembles the check digit's input, CalcularDigitoNossoNumero runs
// M11P over it, and FormatarBoleto prints the result after the our-number. The free field does not
// carry that digit. For correspondent 422 the digit, the free field and the slip all take the
// our-number from NossoNumero422, which keeps them in step. The class holds no fields; its input
// is the title and, for 422, the clock.
class TgbBanco237 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BRADESCO S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11P(Base(t));
    }

    // The correspondent changes one part at most: 229 and 707 put CodigoCedente where the other
    // cases put NumeroConta, and 422 replaces the our-number. Correspondent 320 differs only in
    // Base, so here it takes the last return.
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString C = Conta(t).BancoCorrespondente();
        const QString base = A(t) + N(t.Carteira(), 2);
        if (C.isEmpty())
            return base + N(t.NossoNumero(), 11) + N(Conta(t).NumeroConta(), 7) + "0";
        if (C == QLatin1String("229") || C == QLatin1String("707"))
            return base + N(t.NossoNumero(), 11) + N(t.Cedente().CodigoCedente(), 7) + "0";
        if (C == QLatin1String("422"))
            return base + NossoNumero422(t) + N(Conta(t).NumeroConta(), 7) + "0";
        return base + N(t.NossoNumero(), 11) + N(Conta(t).NumeroConta(), 7) + "0";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        const QString C = c.BancoCorrespondente();
        AAgenciaCodigoCedente = A(t) + "-" + c.DigitoAgencia() + "/" + N(ced.CodigoCedente(), W(t)) + "-" +
                                ced.DigitoCodigoCedente();
        AEspecieDocumento = QStringLiteral("DM");
        // This form needs both an empty correspondent and NossoNumeroRegraPadrao equal to 1. An
        // account without correspondent but with another rule value gets the last branch, together
        // with 229, 707 and 320.
        if (C.isEmpty() && c.NossoNumeroRegraPadrao() == 1) {
            ANossoNumero = N(t.Carteira(), 3) + "/" + N(t.NossoNumero().left(4), 4) + "/" + N(t.NossoNumero(), 7) +
                           "-" + dv;
            ACarteira = N(t.Carteira(), 3);
            UsoBanco7(t, AUsoBanco);
        } else if (C == QLatin1String("422")) {
            ANossoNumero = N(t.Carteira(), 2) + "/" + NossoNumero422(t) + "-" + dv;
            ACarteira = N(t.Carteira(), 2);
            AUsoBanco = Trim(c.UsoBanco());
            // The default text applies after trimming, so a UsoBanco of spaces alone also counts
            // as empty.
            if (AUsoBanco.isEmpty())
                AUsoBanco = QStringLiteral("CIP130");
        } else {
            ANossoNumero = N(t.Carteira(), 2) + "/" + N(t.NossoNumero(), 11) + "-" + dv;
            ACarteira = N(t.Carteira(), 2);
            AUsoBanco = c.UsoBanco();
        }
    }

private:
    // The two digits of the current year: the clock, not a date of the title.
    static QString AnoCorrente() {
        // Month and day are decoded but not used. 2031 % 100 gives 31, while 2005 % 100 gives just
        // 5, hence the size 2 passed on.
        int ano = 0, mes = 0, dia = 0;
        vcl::DecodeDate(vcl::Now(), ano, mes, dia);
        return N(QString::number(ano % 100), 2);
    }
    // yy + NossoNumero(8) + V11(NossoNumero(8)), the correspondent 422 form.
    static QString NossoNumero422(const TgbTitulo& t) {
        const QString nn = N(t.NossoNumero(), 8);
        return AnoCorrente() + nn + V11(nn);
    }
    static QString Base(const TgbTitulo& t) {
        const QString C = Conta(t).BancoCorrespondente();
        // The sizes 2 and 9 add up to the 11 of the plain case below, so the correspondent's
        // agency takes over the first places of the our-number.
        if (C == QLatin1String("320"))
            return N(t.Carteira(), 2) + N(Conta(t).CodigoAgenciaCorrespondente(), 2) + N(t.NossoNumero(), 9);
        if (C == QLatin1String("422"))
            return N(t.Carteira(), 2) + NossoNumero422(t);
        return N(t.Carteira(), 2) + N(t.NossoNumero(), 11);
    }
};

} // namespace

// The class sits in an unnamed namespace, so other files reach it through this registration.
void RegistrarBanco237() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco237"), [] { return std::make_unique<TgbBanco237>(); });
}

} // namespace kaldo
