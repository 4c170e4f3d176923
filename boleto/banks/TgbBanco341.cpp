// Bank 341 (Banco Itaú S.A.): our-number digit, free field, slip texts
// and the CNAB 400 files it shares with the other bank of that layout.
#include "boleto/TgbCnab.h"
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco341 final : public TgbRegraCNAB400Padrao {
public:
    TgbBanco341() : TgbRegraCNAB400Padrao(QStringLiteral("341")) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Itaú S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(A(t) + N(Conta(t).NumeroConta(), 5) + N(t.Carteira(), 3) + N(t.NossoNumero(), 8));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString conta = N(Conta(t).NumeroConta(), 5);
        return N(t.Carteira(), 3) + N(t.NossoNumero(), 8) + CalcularDigitoNossoNumero(t) + A(t) + conta +
               M10(A(t) + conta) + "000";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        (void)c;
        (void)ced;
        (void)dv;
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), 5) + "-" + ced.DigitoCodigoCedente();
        ANossoNumero = N(t.Carteira(), 3) + "/" + N(t.NossoNumero(), 8) + "-" + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }
};

} // namespace

void RegistrarBanco341() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco341"), [] { return std::make_unique<TgbBanco341>(); });
}

} // namespace kaldo
