// Bank 653 (Banco Indusval S. A. - Voiter): our-number digit, free field, slip texts
// and the CNAB 400 files it shares with the other bank of that layout.
#include "boleto/TgbCnab.h"
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco653 final : public TgbRegraCNAB400Padrao {
public:
    TgbBanco653() : TgbRegraCNAB400Padrao(QStringLiteral("653")) {}

    QString GetNomeBanco() const override { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(N(t.NossoNumero(), 8));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        return "30000" + N(t.NossoNumero(), 8) + N(t.Cedente().CodigoEmpresaBanco(), 8) + "0000";
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbCedente& ced = t.Cedente();
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), 9) + "-" + ced.DigitoCodigoCedente();
        ANossoNumero = N(t.NossoNumero(), 8);
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
        AUsoBanco = Trim(Conta(t).UsoBanco());
    }
};

} // namespace

void RegistrarBanco653() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco653"), [] { return std::make_unique<TgbBanco653>(); });
}

} // namespace kaldo
