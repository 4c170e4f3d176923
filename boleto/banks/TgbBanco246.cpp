// Bank 246 (ABC do Brasil): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Derives the texts of a title for bank 246 from one M10 check digit. CalcularDigitoNossoNumero
// computes it over A(t), portfolio and our-number, and both the free field and FormatarBoleto call
// it, so barcode and slip show the same digit. Remittance and return files are not produced or
// read here.
class TgbBanco246 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("ABC do Brasil"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(A(t) + N(t.Carteira(), 3) + N(t.NossoNumero(), 10));
    }

    // The beneficiary is identified by CodigoConvenio here, while the slip prints CodigoCedente.
    // Changing one on the title's Cedente does not change the other text.
    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        return A(t) + N(t.Carteira(), 3) + N(t.Cedente().CodigoConvenio(), 7) + N(t.NossoNumero(), 10) +
               CalcularDigitoNossoNumero(t);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = N(c.CodigoAgencia(), 5) + "/" + N(ced.CodigoCedente(), 8) + ced.DigitoCodigoCedente();
        ANossoNumero = A(t) + N(c.DigitoAgencia(), 1) + "/" + N(t.Carteira(), 3) + "/" + N(t.NossoNumero(), 10) + "-" + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(c.UsoBanco());
    }

    // There is no return statement, and running off the end of a bool function is undefined
    // behaviour: RemessaIndisponivel must not come back. The same holds for LerRetorno.
    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        RemessaIndisponivel(QStringLiteral("246"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("246"), GetNomeBanco());
    }
};

} // namespace

// The lambda builds a new rule object on every call and captures nothing.
void RegistrarBanco246() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco246"), [] { return std::make_unique<TgbBanco246>(); });
}

} // namespace kaldo
