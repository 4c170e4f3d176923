// Bank 001 (Banco do Brasil SA): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco001 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco do Brasil SA"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        // The bank's modulo 11 runs its weights 9 to 2 from the right and
        // takes the remainder as the digit, writing "X" for 10: that is a
        // remainder of 1 here, where the plain rule would write 0.
        if (!Convenio7(t) && R11(NossoNumeroConvenio(t), 9) == 1)
            return QStringLiteral("X");
        return M11(NossoNumeroConvenio(t));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        if (Convenio7(t))
            return "000000" + N(t.NossoNumero(), 17) + N(t.Carteira(), 2);
        return N(t.NossoNumero(), 11) + A(t) + N(t.Cedente().CodigoCedente(), 8) + N(t.Carteira(), 2);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "-" + c.DigitoAgencia() + "/" + N(ced.CodigoCedente(), 8) + "-" +
                                ced.DigitoCodigoCedente();
        ANossoNumero = NossoNumeroConvenio(t);
        // The 17-digit our-number of a seven-digit agreement has no digit.
        if (c.ImprimirDigitoBoleto() == 1 && !Convenio7(t))
            ANossoNumero += "-" + dv;
        ACarteira = N(t.Carteira(), 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("001"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("001"), GetNomeBanco());
    }

private:
    static bool Convenio7(const TgbTitulo& t) { return t.Cedente().CodigoConvenio().size() == 7; }
    // 17 digits with a seven-character agreement, 11 otherwise.
    static QString NossoNumeroConvenio(const TgbTitulo& t) {
        return N(t.NossoNumero(), Convenio7(t) ? 17 : 11);
    }
};

} // namespace

void RegistrarBanco001() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco001"), [] { return std::make_unique<TgbBanco001>(); });
}

} // namespace kaldo
