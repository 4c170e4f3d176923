// Bank 347 (SUDAMERIS): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 347 around an M10 digit over our-number, A(t) and
// CodigoCedente. The free field and FormatarBoleto each compute that digit themselves, from the
// same parts in the same order. The M11 digit of CalcularDigitoNossoNumero is a separate value
// that neither of them uses.
class TgbBanco347 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("SUDAMERIS"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11(N(t.Carteira(), 2) + N(t.NossoNumero(), 6));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const QString cedente = N(t.Cedente().CodigoCedente(), 7);
        const QString nn = N(t.NossoNumero(), 13);
        // The digit's input starts with the our-number, but in the field itself the our-number
        // comes last, after the digit.
        return A(t) + cedente + M10(nn + A(t) + cedente) + nn;
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString cedente = N(ced.CodigoCedente(), 7);
        const QString nn = N(t.NossoNumero(), 13);
        // This expression has to stay equal to the one in GetCampoLivreCodigoBarra, or slip and
        // barcode show different digits.
        AAgenciaCodigoCedente = A(t) + "." + cedente + "." + M10(nn + A(t) + cedente);
        ANossoNumero = nn;
        ACarteira = AE(t.Carteira(), 2);
        // The kind of document is printed as a code, and each "Indicacao" variant shares the code
        // of its plain kind. A kind without a case gives an empty text.
        switch (t.EspecieDocumento()) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao: AEspecieDocumento = QStringLiteral("01"); break;
        case edDuplicataServico:
        case edDuplicataServicoIndicacao: AEspecieDocumento = QStringLiteral("08"); break;
        case edNotaSeguro: AEspecieDocumento = QStringLiteral("03"); break;
        case edRecibo: AEspecieDocumento = QStringLiteral("05"); break;
        default: AEspecieDocumento = QString(); break;
        }
        AUsoBanco = Trim(c.UsoBanco());
    }

    // The bool result is never produced: RemessaIndisponivel, like RetornoIndisponivel below, must
    // leave by other means than a normal return.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("347"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("347"), GetNomeBanco(), true);
    }
};

} // namespace

void RegistrarBanco347() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco347"), [] { return std::make_unique<TgbBanco347>(); });
}

} // namespace kaldo
