// Bank 275 (Banco Real S.A.): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 275 from the our-number and the account number. The M10
// check digit covers both together with A(t), so the same our-number in another account may get
// another digit. FormatarBoleto prints that digit, whereas the free field carries the account's
// own DigitoConta instead.
class TgbBanco275 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Real S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(N(t.NossoNumero(), 15) + A(t) + N(Conta(t).NumeroConta(), 7));
    }

    // The our-number is taken with size 13 here but with 15 in the check digit and on the slip, so
    // the three sizes are not interchangeable.
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbContaBancaria& c = Conta(t);
        return A(t) + N(c.NumeroConta(), 7) + N(c.DigitoConta(), 1) + N(t.NossoNumero(), 13);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(c.NumeroConta(), 7) + "-" + c.DigitoConta();
        ANossoNumero = N(t.NossoNumero(), 15) + "-" + dv;
        ACarteira = N(t.Carteira(), 1);
        // Assigning an empty text clears whatever the caller had in the variable.
        AEspecieDocumento = QString();
        AUsoBanco = Trim(c.UsoBanco());
    }

    // Neither this method nor LerRetorno returns a value, so the calls inside them must not
    // return.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("275"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("275"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco275() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco275"), [] { return std::make_unique<TgbBanco275>(); });
}

} // namespace kaldo
