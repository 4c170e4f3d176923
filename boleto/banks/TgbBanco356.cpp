// Bank 356 (Banco Real ABN AMRO): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 356 with M10 digits over our-number, A(t) and account.
// That input is put together in three places, each with its own size for the our-number: 15 in
// CalcularDigitoNossoNumero, 13 in the free field and 7 on the slip. The last two do not call
// CalcularDigitoNossoNumero.
class TgbBanco356 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Real ABN AMRO"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(N(t.NossoNumero(), 15) + A(t) + N(Conta(t).NumeroConta(), 7));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString conta = N(Conta(t).NumeroConta(), 7);
        // The digit is placed between account and our-number, and its input uses the same size 13
        // as the our-number that follows it.
        return A(t) + conta + M10(N(t.NossoNumero(), 13) + A(t) + conta) + N(t.NossoNumero(), 13);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const QString conta = N(c.NumeroConta(), 7);
        // The digit after the account covers the our-number as well, so it varies from title to
        // title and is not the account's DigitoConta.
        AAgenciaCodigoCedente = A(t) + "/" + conta + "-" + M10(N(t.NossoNumero(), 7) + A(t) + conta);
        ANossoNumero = N(t.NossoNumero(), 7);
        ACarteira = N(t.Carteira(), 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    // No value is returned here or in LerRetorno, which is valid only because the calls inside
    // must not return.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("356"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("356"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco356() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco356"), [] { return std::make_unique<TgbBanco356>(); });
}

} // namespace kaldo
