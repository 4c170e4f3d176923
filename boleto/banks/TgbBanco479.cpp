// Bank 479 (Bank Boston): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 479 from CodigoCedente, the our-number and one M11 digit.
// The free field and the slip both call CalcularDigitoNossoNumero, so they carry the same digit.
// The account and the portfolio play no part in the free field.
class TgbBanco479 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Bank Boston"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        // The digit's input uses size 8, while the barcode and the slip use 14 for the our-number.
        return M11(N(t.NossoNumero(), 8));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        return N(t.Cedente().CodigoCedente(), 9) + N(t.NossoNumero(), 14) + CalcularDigitoNossoNumero(t) + "8";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        // Agency and CodigoCedente are printed exactly as stored, without the size 9 that the free
        // field applies to CodigoCedente.
        AAgenciaCodigoCedente = c.CodigoAgencia() + "/" + ced.CodigoCedente();
        ANossoNumero = AD(t.NossoNumero(), 14) + "-" + dv;
        ACarteira = AE(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    // RemessaIndisponivel must not return, because nothing after it supplies the bool; LerRetorno
    // follows the same rule.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("479"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("479"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco479() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco479"), [] { return std::make_unique<TgbBanco479>(); });
}

} // namespace kaldo
