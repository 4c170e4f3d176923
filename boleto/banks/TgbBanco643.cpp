// Bank 643 (Banco Pine S/A): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco643 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Banco Pine S/A"); }

    // The agency, the wallet at width 3 and the our number at width 10 go into the free field in
    // the same form, so a width changed here has to change there too.
    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(A(t) + N(t.Carteira(), 3) + N(t.NossoNumero(), 10));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        // The barcode standard gives the free field 25 positions. Widths 3, 7 and 10 plus the
        // check digit take 21 of them and leave four for the agency in front.
        return A(t) + N(t.Carteira(), 3) + N(t.Cedente().CodigoConvenio(), 7) + N(t.NossoNumero(), 10) +
               CalcularDigitoNossoNumero(t);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), 7);
        // The digit follows the our number with no separator between them.
        ANossoNumero = A(t) + "/" + N(t.Carteira(), 3) + "/" + N(t.NossoNumero(), 10) + dv;
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = c.UsoBanco();
    }

    bool GerarRemessa(TgbCobranca&, QStringList&) const override {
        // No return statement follows, so this call must not come back; the same holds for
        // RetornoIndisponivel in LerRetorno.
        RemessaIndisponivel(QStringLiteral("643"), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca&, QStringList&) const override {
        RetornoIndisponivel(QStringLiteral("643"), GetNomeBanco());
    }
};

} // namespace

void RegistrarBanco643() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco643"), [] { return std::make_unique<TgbBanco643>(); });
}

} // namespace kaldo
