// Bank 094 (Banco FINAXIS): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco094 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco FINAXIS"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11P(N(t.Carteira(), 2) + N(t.NossoNumero(), 10));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        return N(t.Cedente().CodigoCedente(), 12) + N(t.NossoNumero(), 10) + N(t.Carteira(), 2) + "3";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "-" + c.DigitoAgencia() + "/" + N(ced.CodigoCedente(), W(t)) + "-" +
                                ced.DigitoCodigoCedente();
        ANossoNumero = N(t.NossoNumero().left(10), 10) + "-" + dv;
        ACarteira = N(t.Carteira(), 2);
        AEspecieDocumento = QStringLiteral("DM");
        UsoBanco7(t, AUsoBanco);
    }
};

} // namespace

void RegistrarBanco094() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco094"), [] { return std::make_unique<TgbBanco094>(); });
}

} // namespace kaldo
