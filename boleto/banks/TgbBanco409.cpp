// Bank 409 (UNIBANCO): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"
#include <QDate>

namespace kaldo {

namespace {

using namespace gb;

// Builds the texts of a title for bank 409 around an our-number with two M11 digits. The first
// comes from CalcularDigitoNossoNumero and is appended to the our-number; the second covers "1",
// the our-number and that first digit. Free field and slip both carry the pair, and the free field
// adds the due date.
class TgbBanco409 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("UNIBANCO"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11(N(t.NossoNumero(), 10));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString nn = N(t.NossoNumero(), 10) + CalcularDigitoNossoNumero(t);
        // DataVencimento counts days from 30 December 1899, the zero day of Delphi dates, and the
        // cast drops the fraction that holds the time. 36526 becomes 1 January 2000 and is written
        // as "000101".
        const QDate v = QDate(1899, 12, 30).addDays(static_cast<qint64>(t.DataVencimento()));
        return "04" + v.toString(QStringLiteral("yyMMdd")) + A(t) + N(Conta(t).DigitoAgencia(), 1) + nn +
               M11("1" + nn);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        const QString nn = N(t.NossoNumero(), 10) + dv;
        AAgenciaCodigoCedente = AD(c.CodigoAgencia(), 4) + "-" + N(c.DigitoAgencia(), 1) + "/" +
                                N(ced.CodigoCedente(), 6) + "-" + N(ced.DigitoCodigoCedente(), 1);
        // The leading "1" is part of the second digit's input, so the printed prefix and the one
        // inside M11 belong together. The free field uses the "1" for the digit alone and does not
        // store it.
        ANossoNumero = "1/" + nn + "/" + M11("1" + nn);
        ACarteira = AE(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    // Control must not come back from RemessaIndisponivel, since no bool is returned after it.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("409"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("409"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco409() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco409"), [] { return std::make_unique<TgbBanco409>(); });
}

} // namespace kaldo
