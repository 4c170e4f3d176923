// Bank 707 (DAYCOVAL): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// GerarRemessa and LerRetorno are not overridden, so the answers of TgbRegraBanco stand for this
// bank.
class TgbBanco707 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("DAYCOVAL"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(A(t) + N(t.Carteira(), 3) + N(t.NossoNumero(), 10));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        // The last position repeats the digit the slip prints, because both come from
        // CalcularDigitoNossoNumero. With it, widths 3, 7 and 10 leave four of the field's 25
        // positions for the agency.
        return A(t) + N(t.Carteira(), 3) + N(t.Cedente().CodigoConvenio(), 7) + N(t.NossoNumero(), 10) +
               CalcularDigitoNossoNumero(t);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        // Both check digits are joined as stored, so an empty agency digit leaves "-/" in the
        // text.
        AAgenciaCodigoCedente = A(t) + "-" + c.DigitoAgencia() + "/" + N(ced.CodigoCedente(), 7) + "-" +
                                ced.DigitoCodigoCedente();
        // Here the agency digit follows the agency without the dash used in the agency text.
        ANossoNumero = A(t) + c.DigitoAgencia() + "/" + N(t.Carteira(), 3) + "/" + N(t.NossoNumero(), 10) + "-" + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = c.UsoBanco();
    }
};

} // namespace

void RegistrarBanco707() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco707"), [] { return std::make_unique<TgbBanco707>(); });
}

} // namespace kaldo
