// Bank 341 (Banco Itaú S.A.): our-number digit, free field, slip texts
// and the CNAB 400 files it shares with the other bank of that layout.
#include "boleto/TgbCnab.h"
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 341 and hands the code "341" to its CNAB 400 base class,
// whose file handling it does not override. The our-number digit goes into both the free field and
// the slip. SemAgenciaConta decides from the portfolio whether agency and account enter that
// digit, so both places follow the same choice.
class TgbBanco341 final : public TgbRegraCNAB400Padrao {
public:
    TgbBanco341() : TgbRegraCNAB400Padrao(QStringLiteral("341")) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Itaú S.A."); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        const QString carteira = N(t.Carteira(), 3);
        // The bank checks these portfolios' our-number over portfolio and
        // our-number alone, without agency and account.
        if (SemAgenciaConta(carteira))
            return M10(carteira + N(t.NossoNumero(), 8));
        // For the other portfolios the digit depends on the account too, so moving a title to
        // another account can change it.
        return M10(A(t) + N(Conta(t).NumeroConta(), 5) + carteira + N(t.NossoNumero(), 8));
    }

    // Two check digits go in: the our-number's own, and a second M10 over A(t) and the account.
    // The second is computed for every portfolio, including those whose first digit leaves the
    // account out.
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString conta = N(Conta(t).NumeroConta(), 5);
        return N(t.Carteira(), 3) + N(t.NossoNumero(), 8) + CalcularDigitoNossoNumero(t) + A(t) + conta +
               M10(A(t) + conta) + "000";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), 5) + "-" + ced.DigitoCodigoCedente();
        ANossoNumero = N(t.Carteira(), 3) + "/" + N(t.NossoNumero(), 8) + "-" + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(Conta(t).UsoBanco());
    }

private:
    // The comparison is on exact text, so the caller passes the portfolio after N(..., 3), not as
    // the title holds it. The list is static and is built once, on the first call.
    static bool SemAgenciaConta(const QString& carteira) {
        static const QStringList carteiras = {QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                              QStringLiteral("150"), QStringLiteral("168")};
        return carteiras.contains(carteira);
    }
};

} // namespace

void RegistrarBanco341() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco341"), [] { return std::make_unique<TgbBanco341>(); });
}

} // namespace kaldo
