// Bank 453 (BANCO RURAL): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 453 from the account's contract data and the our-number.
// The check digit covers A(t), contract type, number and digit, and the our-number. The free field
// repeats these contract parts and ends with that digit and "000", while the slip shows the
// account itself instead of the contract.
class TgbBanco453 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANCO RURAL"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        const TgbContaBancaria& c = Conta(t);
        const QString s = A(t) + N(c.TipoContrato(), 2) + N(c.NumeroContrato(), 7) + N(c.DigitoContrato(), 1) +
                          N(t.NossoNumero(), 7);
        // The remainder comes as text; toInt gives 0 when it is not a number, and the digit is
        // then 0.
        const int r = RestoModulo10Pesos(s).toInt();
        // A remainder of 3 gives 7 and one of 9 gives 1. Zero is handled apart because 10 - 0
        // would give the two-character "10".
        return QString::number(r == 0 ? 0 : 10 - r);
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbContaBancaria& c = Conta(t);
        return "0" + N(c.CodigoAgencia(), 3) + N(c.TipoContrato(), 2) + N(c.NumeroContrato(), 7) +
               N(c.DigitoContrato(), 1) + N(t.NossoNumero(), 7) + N(CalcularDigitoNossoNumero(t), 1) + "000";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + " " + N(c.TipoConta(), 2) + "." + N(c.NumeroConta(), 7) + "-" + c.DigitoConta();
        ANossoNumero = N(t.NossoNumero(), 7) + "-" + dv;
        // The portfolio text is fixed; the title's Carteira is not read anywhere in this class.
        ACarteira = QStringLiteral("CV");
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = N(c.UsoBanco(), 10);
    }

    // Both file methods end without a return value and therefore depend on calls that do not
    // return.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("453"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("453"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco453() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco453"), [] { return std::make_unique<TgbBanco453>(); });
}

} // namespace kaldo
