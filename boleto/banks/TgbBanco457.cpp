// Bank 457 (UY3): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 457, with an M11P check digit over portfolio and
// our-number. The slip prints the three together, while the free field holds portfolio and
// our-number without the digit. GerarRemessa and LerRetorno come from TgbRegraBanco.
class TgbBanco457 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("UY3"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        // The sizes 2 and 11 recur in the free field and on the slip; a change in one place alone
        // would leave the digit computed over another number than the one shown.
        return M11P(N(t.Carteira(), 2) + N(t.NossoNumero(), 11));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        return A(t) + N(t.Carteira(), 2) + N(t.NossoNumero(), 11) + N(Conta(t).NumeroConta(), 7) + "0";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "-" + c.DigitoAgencia() + "/" + N(ced.CodigoCedente(), W(t)) + "-" +
                                ced.DigitoCodigoCedente();
        ANossoNumero = N(t.Carteira(), 2) + "/" + N(t.NossoNumero(), 11) + "-" + dv;
        ACarteira = N(t.Carteira(), 2);
        AEspecieDocumento = QStringLiteral("DM");
        // The text is passed on untrimmed, so spaces around it reach the slip.
        AUsoBanco = c.UsoBanco();
    }
};

} // namespace

void RegistrarBanco457() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco457"), [] { return std::make_unique<TgbBanco457>(); });
}

} // namespace kaldo
