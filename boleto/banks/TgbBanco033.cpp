// Bank 033 (Santander): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco033 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Santander"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11(NossoNumeroLongo(t));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString cedente = "9" + N(t.Cedente().CodigoCedente(), 7);
        const QString dv = CalcularDigitoNossoNumero(t);
        if (t.NossoNumero().size() > 7)
            return cedente + N(t.NossoNumero(), 12) + dv + "0" + N(t.Carteira(), 3);
        return cedente + "00000" + N(t.NossoNumero(), 7) + dv + "0" + N(t.Carteira(), 3);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), ced.CodigoCedente().size() > 7 ? 9 : 7);
        ANossoNumero = NossoNumeroLongo(t) + "-" + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("033"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("033"), GetNomeBanco());
    }

private:
    // 12 digits once the our-number has 8 or more characters, else 7.
    static QString NossoNumeroLongo(const TgbTitulo& t) {
        return N(t.NossoNumero(), t.NossoNumero().size() > 7 ? 12 : 7);
    }
};

} // namespace

void RegistrarBanco033() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco033"), [] { return std::make_unique<TgbBanco033>(); });
}

} // namespace kaldo
