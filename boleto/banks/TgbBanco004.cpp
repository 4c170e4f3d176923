// Bank 004 (BANCO DO NORDESTE): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Keeps no state: every answer is worked out from the title passed in, so one instance can serve
// many titles.
class TgbBanco004 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("BANCO DO NORDESTE"); }

    // The digit is taken over the same seven-digit form that the free field and the slip use, so
    // the three agree.
    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11(N(t.NossoNumero(), 7));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbContaBancaria& c = Conta(t);
        // The parts after the agency take 7 + 1 + 7 + 1 + 2 + 3 = 21 positions, leaving four for
        // the agency in the standard 25-position free field. Changing one width shifts everything
        // behind it.
        return A(t) + N(c.NumeroConta(), 7) + N(c.DigitoConta(), 1) + N(t.NossoNumero(), 7) +
               N(CalcularDigitoNossoNumero(t), 1) + N(t.Carteira(), 2) + "000";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "-" + c.DigitoAgencia() + "/" + N(ced.CodigoCedente(), 7) + "-" +
                                ced.DigitoCodigoCedente();
        ANossoNumero = N(t.NossoNumero(), 7) + "-" + dv;
        ACarteira = N(t.Carteira(), 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    // There is no return statement, so this relies on RemessaIndisponivel never returning
    // normally.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("004"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("004"), GetNomeBanco());
    }
};

} // namespace

// The class is local to this file, so the factory registered here is the way other code reaches
// it.
void RegistrarBanco004() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco004"), [] { return std::make_unique<TgbBanco004>(); });
}

} // namespace kaldo
