// Bank 745 (CITIBANK): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco745 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("CITIBANK"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11(N(t.NossoNumero(), 11));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString nn = N(t.NossoNumero(), 11);
        // The leading "3", the widths 3, 9 and 11 and the check digit add up to the 25 positions
        // of the free field. M11(nn) repeats the formula of CalcularDigitoNossoNumero, so the two
        // must change together or barcode and slip would carry different digits.
        return "3" + N(t.Carteira(), 3) + N(Trim(t.Cedente().CodigoConvenio()), 9) + nn + M11(nn);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& /*ACarteira: left as the caller passed it*/, QString& AEspecieDocumento,
                        QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        // This digit is taken over the our number at width 11, not over the width 10 text printed
        // below.
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(Trim(ced.CodigoConvenio()), 9);
        ANossoNumero = N(t.NossoNumero(), 10) + "-" + dv;
        // For a document kind other than these two the text keeps what the caller passed in.
        if (t.EspecieDocumento() == edDuplicataMercantil)
            AEspecieDocumento = QStringLiteral("DM");
        else if (t.EspecieDocumento() == edDuplicataMercantialIndicacao)
            AEspecieDocumento = QStringLiteral("DMI");
        AUsoBanco = Trim(c.UsoBanco());
    }

    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        // Nothing is returned after this call, so it must not come back.
        RemessaIndisponivel(QStringLiteral("745"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("745"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco745() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco745"), [] { return std::make_unique<TgbBanco745>(); });
}

} // namespace kaldo
