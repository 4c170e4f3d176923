// Banks 212, 224, 246, 604, 643 and 707: one rule for the our-number digit
// and the free field (modulo 10 over agency, wallet and our number; the
// agreement code in the free field). Each bank keeps its own slip texts and
// its own answer when asked for a file.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

namespace {

using namespace gb;

// Tells TgbBancoConvenio how to answer GerarRemessa and LerRetorno for a bank.
enum class TgbArquivosBanco {
    SemMensagem,        // the engine's default: no file and no message of its own
    Indisponiveis,      // "not available" for the remittance and for the return
    RetornoTextoRemessa // as above, but the return message speaks of the remittance
};

// Agency/code, our number and bank use as the slip shows them; dv is the
// our-number digit.
using TgbTextosBoleto = void (*)(const TgbTitulo& t, const QString& dv, QString& AAgenciaCodigoCedente,
                                 QString& ANossoNumero, QString& AUsoBanco);

// What sets one bank of this group apart from the others. The names are held as plain UTF-8
// literals and turned into QString when they are asked for.
struct TgbDadosBanco {
    const char* NomeClasse;
    const char* Codigo;
    const char* Nome;
    TgbTextosBoleto Textos;
    TgbArquivosBanco Arquivos;
};

// Wallet and our number as every one of these slips writes them.
QString CarteiraNossoNumero(const TgbTitulo& t) { return N(t.Carteira(), 3) + "/" + N(t.NossoNumero(), 10); }

// 212 and 246.
void TextosAgencia5(const TgbTitulo& t, const QString& dv, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                    QString& AUsoBanco) {
    const TgbContaBancaria& c = Conta(t);
    const TgbCedente& ced = t.Cedente();
    // Only this text writes the agency at width 5; the our number below starts with the same A(t)
    // that the digit and the free field use. The code's digit is joined as stored, so an empty one
    // simply shortens the text.
    AAgenciaCodigoCedente = N(c.CodigoAgencia(), 5) + "/" + N(ced.CodigoCedente(), 8) + ced.DigitoCodigoCedente();
    ANossoNumero = A(t) + N(c.DigitoAgencia(), 1) + "/" + CarteiraNossoNumero(t) + "-" + dv;
    AUsoBanco = Trim(c.UsoBanco());
}

void Textos224(const TgbTitulo& t, const QString& dv, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
               QString& AUsoBanco) {
    const TgbCedente& ced = t.Cedente();
    AAgenciaCodigoCedente = A(t) + "/" + N(ced.CodigoCedente(), 9) + ced.DigitoCodigoCedente();
    // Neither text of this bank shows the agency digit.
    ANossoNumero = A(t) + "/" + CarteiraNossoNumero(t) + "-" + dv;
    AUsoBanco = Conta(t).UsoBanco();
}

void Textos604(const TgbTitulo& t, const QString& dv, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
               QString& AUsoBanco) {
    const TgbContaBancaria& c = Conta(t);
    const TgbCedente& ced = t.Cedente();
    // Both check digits go through N at width 1 here, while 707 joins them as stored.
    AAgenciaCodigoCedente = A(t) + N(c.DigitoAgencia(), 1) + "/" + N(ced.CodigoCedente(), 8) +
                            N(ced.DigitoCodigoCedente(), 1);
    ANossoNumero = A(t) + N(c.DigitoAgencia(), 1) + "/" + CarteiraNossoNumero(t) + "-" + dv;
    AUsoBanco = Trim(c.UsoBanco());
}

void Textos643(const TgbTitulo& t, const QString& dv, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
               QString& AUsoBanco) {
    AAgenciaCodigoCedente = A(t) + "/" + N(t.Cedente().CodigoCedente(), 7);
    // The digit follows the our number directly; the other banks of this file put a dash before
    // it.
    ANossoNumero = A(t) + "/" + CarteiraNossoNumero(t) + dv;
    AUsoBanco = Conta(t).UsoBanco();
}

void Textos707(const TgbTitulo& t, const QString& dv, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
               QString& AUsoBanco) {
    const TgbContaBancaria& c = Conta(t);
    const TgbCedente& ced = t.Cedente();
    // The digits are joined as stored, so an empty agency digit leaves "-/" here.
    AAgenciaCodigoCedente = A(t) + "-" + c.DigitoAgencia() + "/" + N(ced.CodigoCedente(), 7) + "-" +
                            ced.DigitoCodigoCedente();
    ANossoNumero = A(t) + c.DigitoAgencia() + "/" + CarteiraNossoNumero(t) + "-" + dv;
    AUsoBanco = c.UsoBanco();
}

// One class serves all six banks: the digit and the free field are fixed in code, and whatever
// differs is read from the row in Dados_.
class TgbBancoConvenio final : public TgbRegraBanco {
public:
    // Keeps a reference and copies nothing, so the row must outlive the object. The kBanco
    // constants below do, as they last for the whole run.
    explicit TgbBancoConvenio(const TgbDadosBanco& Dados) : Dados_(Dados) {}

    QString GetNomeBanco() const override { return QString::fromUtf8(Dados_.Nome); }

    QString CalcularDigitoNossoNumero(const TgbTitulo& t) const override {
        return M10(A(t) + N(t.Carteira(), 3) + N(t.NossoNumero(), 10));
    }

    QString GetCampoLivreCodigoBarra(const TgbTitulo& t) const override {
        // Widths 3, 7 and 10 plus the digit leave four of the free field's 25 positions for the
        // agency. The agreement code appears here but takes no part in the digit.
        return A(t) + N(t.Carteira(), 3) + N(t.Cedente().CodigoConvenio(), 7) + N(t.NossoNumero(), 10) +
               CalcularDigitoNossoNumero(t);
    }

    void FormatarBoleto(const TgbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const override {
        // The digit is computed once and handed to the bank's function, so a slip text cannot show
        // another digit than the barcode. Wallet and document kind are the same for the whole
        // group and are set here.
        Dados_.Textos(t, CalcularDigitoNossoNumero(t), AAgenciaCodigoCedente, ANossoNumero, AUsoBanco);
        ACarteira = N(t.Carteira(), 3);
        AEspecieDocumento = QStringLiteral("DM");
    }

    bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const override {
        // Banks 224 and 707 take this path and get the base class's answer.
        if (Dados_.Arquivos == TgbArquivosBanco::SemMensagem)
            return TgbRegraBanco::GerarRemessa(ACobranca, Remessa);
        // No return follows, so RemessaIndisponivel must not come back, and neither must
        // RetornoIndisponivel in LerRetorno.
        RemessaIndisponivel(QString::fromUtf8(Dados_.Codigo), GetNomeBanco());
    }
    bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const override {
        if (Dados_.Arquivos == TgbArquivosBanco::SemMensagem)
            return TgbRegraBanco::LerRetorno(ACobranca, Retorno);
        // The last argument is true for bank 604 alone and picks the wording that speaks of the
        // remittance.
        RetornoIndisponivel(QString::fromUtf8(Dados_.Codigo), GetNomeBanco(),
                            Dados_.Arquivos == TgbArquivosBanco::RetornoTextoRemessa);
    }

private:
    const TgbDadosBanco& Dados_;
};

// These rows hold only literals, function addresses and enum values, so they are filled before any
// code runs and can be registered at any time. The name is handed out as written, leading space
// included.
const TgbDadosBanco kBanco212{"TgbBanco212", "212", " Banco Original S/A", TextosAgencia5,
                              TgbArquivosBanco::Indisponiveis};
const TgbDadosBanco kBanco224{"TgbBanco224", "224", "BANCO FIBRA", Textos224, TgbArquivosBanco::SemMensagem};
const TgbDadosBanco kBanco246{"TgbBanco246", "246", "ABC do Brasil", TextosAgencia5, TgbArquivosBanco::Indisponiveis};
const TgbDadosBanco kBanco604{"TgbBanco604", "604", "BANCO INDUSTRIAL DO BRASIL", Textos604,
                              TgbArquivosBanco::RetornoTextoRemessa};
const TgbDadosBanco kBanco643{"TgbBanco643", "643", "Banco Pine S/A", Textos643, TgbArquivosBanco::Indisponiveis};
const TgbDadosBanco kBanco707{"TgbBanco707", "707", "DAYCOVAL", Textos707, TgbArquivosBanco::SemMensagem};

// The factory captures the row by reference and runs later, so Dados must be one of the constants
// above and never a temporary.
void Registrar(const TgbDadosBanco& Dados) {
    AdicionarClasseBanco(QString::fromUtf8(Dados.NomeClasse),
                         [&Dados] { return std::make_unique<TgbBancoConvenio>(Dados); });
}

} // namespace

void RegistrarBanco212() { Registrar(kBanco212); }
void RegistrarBanco224() { Registrar(kBanco224); }
void RegistrarBanco246() { Registrar(kBanco246); }
void RegistrarBanco604() { Registrar(kBanco604); }
void RegistrarBanco643() { Registrar(kBanco643); }
void RegistrarBanco707() { Registrar(kBanco707); }

} // namespace kaldo
