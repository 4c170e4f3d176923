// Bank 422 (Banco Safra): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 422 from the our-number and its V11 digit.
// CalcularDigitoNossoNumero takes the our-number with size 8, the same size that free field and
// slip use, so the digit matches the number shown beside it. Portfolio, agency and account do not
// enter the digit.
class TgbBanco422 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Safra"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        // TgbBanco237 appends the same V11 over the same eight places when its correspondent is
        // 422, so a change to this calculation concerns that class too.
        return V11(N(t.NossoNumero(), 8));
    }

    // The account number is followed by DigitoCodigoCedente, not by a digit of the account. The
    // slip pairs that same digit with CodigoCedente.
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbContaBancaria& c = Conta(t);
        return "7" + N(c.CodigoAgencia(), 5) + N(c.NumeroConta(), 8) + N(t.Cedente().DigitoCodigoCedente(), 1) +
               N(t.NossoNumero(), 8) + N(CalcularDigitoNossoNumero(t), 1) + "2";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = N(c.CodigoAgencia(), 5) + "/" + N(ced.CodigoCedente(), 8) + "-" +
                                N(ced.DigitoCodigoCedente(), 1);
        ANossoNumero = N(t.NossoNumero(), 8) + "-" + dv;
        ACarteira = N(t.Carteira(), 2);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    // The function has no return, so it relies on RemessaIndisponivel not returning; LerRetorno
    // does likewise.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("422"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("422"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco422() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco422"), [] { return std::make_unique<TgbBanco422>(); });
}

} // namespace kaldo
