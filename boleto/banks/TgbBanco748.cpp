// Bank 748 (SICREDI): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco748 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("SICREDI"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        // K(t) stands in for the beneficiary code, here and in the free field, so both always use
        // the same number.
        return M11(A(t) + N(Conta(t).PostoAgencia(), 2) + K(t) + N(t.NossoNumero(), 8));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        // Only the value 1 counts as registered; 0 or anything else gives "3". The digit is
        // appended before the width of 9 is applied, which puts it in the ninth position.
        const QString s = QString(t.CobrancaRegistrada() == 1 ? "1" : "3") + N(t.Carteira(), 1) +
                          N(t.NossoNumero() + CalcularDigitoNossoNumero(t), 9) + A(t) +
                          N(Conta(t).PostoAgencia(), 2) + K(t) + "10";
        // The closing digit covers the whole string before it, so it has to be computed last.
        return s + M11(s);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "." + c.PostoAgencia() + "." + N(ced.CodigoCedente(), 5);
        // The stored text is cut by position: "07200003" gives "07" before the slash and "200003"
        // after it. The our number must therefore arrive with all eight digits, leading zeros
        // included.
        ANossoNumero = N(t.NossoNumero().left(2), 2) + "/" + N(t.NossoNumero().mid(2, 6), 6) + "-" + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        UsoBanco7(t, AUsoBanco);
    }

private:
    // The beneficiary code, or the account when the code is all zeros.
    static QString K(const TgbTitulo& t) {
        const QString k = N(t.Cedente().CodigoCedente(), 5);
        return k == QLatin1String("00000") ? N(Conta(t).NumeroConta(), 5) : k;
    }
};

} // namespace

void RegistrarBanco748() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco748"), [] { return std::make_unique<TgbBanco748>(); });
}

} // namespace kaldo
