// Bank 104 (Caixa Econ. Federal): our-number digit, free field and slip texts.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

class TgbBanco104 final : public TgbRegraBanco {
public:
    QString GetNomeBanco() const override { return QStringLiteral("Caixa Econ. Federal"); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M11(N(t.NossoNumero(), 17));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        const TgbCedente& ced = t.Cedente();
        const QString n = N(t.NossoNumero(), 17);
        const QString c = ced.Cedente7posicoes() ? N(ced.CodigoCedente(), 7)
                                                 : N(ced.CodigoCedente(), 6) + N(ced.DigitoCodigoCedente(), 1);
        const QString s = c + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
        return s + M11(s);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        const TgbContaBancaria& c = Conta(t);
        const TgbCedente& ced = t.Cedente();
        const QString dv = CalcularDigitoNossoNumero(t);
        (void)c;
        (void)ced;
        (void)dv;
        AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), ced.Cedente7posicoes() ? 7 : 6) + "-" +
                                ced.DigitoCodigoCedente();
        ANossoNumero = N(t.NossoNumero(), 17) + "-" + dv;
        ACarteira = AE(t.Carteira(), 2);
        AEspecieDocumento = SiglaEspecie(t.EspecieDocumento());
        AUsoBanco = Trim(c.UsoBanco());
    }

private:
    static QString SiglaEspecie(TEspecieDocumento e) {
        switch (e) {
        case edApoliceSeguro: return QStringLiteral("AP");
        case edCheque: return QStringLiteral("CH");
        case edDuplicataMercantil: return QStringLiteral("DM");
        case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
        case edDuplicataRural: return QStringLiteral("DR");
        case edDuplicataServico: return QStringLiteral("DS");
        case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
        case edFatura: return QStringLiteral("FAT");
        case edLetraCambio: return QStringLiteral("LC");
        case edMensalidadeEscolar: return QStringLiteral("ME");
        case edNotaCreditoComercial: return QStringLiteral("NCC");
        case edNotaCreditoExportacao: return QStringLiteral("NCE");
        case edNotaCreditoIndustrial: return QStringLiteral("NCI");
        case edNotaCreditoRural: return QStringLiteral("NCR");
        case edNotaDebito: return QStringLiteral("ND");
        case edNotaPromissoria: return QStringLiteral("NP");
        case edNotaPromissoriaRural: return QStringLiteral("NPR");
        case edNotaSeguro: return QStringLiteral("NS");
        case edParcelaConsorcio: return QStringLiteral("PC");
        case edRecibo: return QStringLiteral("RC");
        case edTriplicataMercantil: return QStringLiteral("TM");
        case edTriplicataServico: return QStringLiteral("TS");
        default: return QString();
        }
    }
};

} // namespace

void RegistrarBanco104() {
    AdicionarClasseBanco(QStringLiteral("TgbBanco104"), [] { return std::make_unique<TgbBanco104>(); });
}

} // namespace kaldo
