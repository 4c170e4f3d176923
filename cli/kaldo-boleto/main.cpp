// kaldo-boleto: the barcode and digitable line of one title, from the
// command line, so the boleto engine can be checked from outside.
#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbRegraBanco.h"
#include "boleto/TgbTitulo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <cstdio>
#include <optional>

using namespace kaldo;

namespace {

// "1234,56", "1234.56" or "1234": exact, without passing through a double.
std::optional<vcl::Currency> LerValor(QString texto) {
    texto = texto.trimmed();
    bool negativo = texto.startsWith(u'-');
    if (negativo)
        texto.remove(0, 1);
    const qsizetype sep = std::max(texto.lastIndexOf(u','), texto.lastIndexOf(u'.'));
    const QString inteiro = sep < 0 ? texto : texto.left(sep);
    const QString fracao = sep < 0 ? QString() : texto.mid(sep + 1);
    if (inteiro.isEmpty() || fracao.size() > 4 || inteiro.size() > 14)
        return std::nullopt;
    for (QChar c : inteiro + fracao)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    const long long raw = inteiro.toLongLong() * vcl::Currency::Scale +
                          (fracao + QString(4 - fracao.size(), u'0')).toLongLong();
    return vcl::Currency::FromRaw(negativo ? -raw : raw);
}

std::optional<vcl::TDateTime> LerData(const QString& texto) {
    QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(texto, Qt::ISODate);
    if (!d.isValid())
        return std::nullopt;
    return static_cast<vcl::TDateTime>(QDate(1899, 12, 30).daysTo(d));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kaldo-boleto"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Prints the our-number check digit, the 44-digit barcode and the digitable line of one bank slip.\n"
        "Example: kaldo-boleto --banco 341 --agencia 0057 --conta 12345 --carteira 109 "
        "--nosso-numero 12345678 --vencimento 03/07/2000 --valor 123,45"));
    p.addHelpOption();
    struct Texto {
        const char* nome;
        const char* ajuda;
    };
    const Texto textos[] = {
        {"banco", "bank code (001, 237, 341 ...); 229 is served by 237"},
        {"agencia", "agency number"},
        {"digito-agencia", "agency check digit"},
        {"posto", "agency post (bank 748)"},
        {"conta", "account number"},
        {"digito-conta", "account check digit"},
        {"cedente", "beneficiary code at the bank"},
        {"digito-cedente", "beneficiary code check digit"},
        {"convenio", "agreement number"},
        {"empresa-banco", "company code at the bank (653)"},
        {"carteira", "portfolio"},
        {"nosso-numero", "our-number without check digit"},
        {"vencimento", "due date, dd/mm/yyyy or yyyy-mm-dd (none: factor 0000)"},
        {"valor", "document amount, 1234,56 or 1234.56"},
        {"correspondente", "correspondent bank (237: 229, 320, 422, 707; 399: 637)"},
        {"agencia-correspondente", "agency at the correspondent bank"},
        {"parcela", "instalment (756)"},
        {"data-juliana", "Julian date (399 without registration)"},
        {"tipo-conta", "account type (453)"},
        {"tipo-contrato", "contract type (453)"},
        {"numero-contrato", "contract number (453)"},
        {"digito-contrato", "contract check digit (453)"},
    };
    for (const Texto& t : textos)
        p.addOption(QCommandLineOption(QString::fromLatin1(t.nome), QString::fromLatin1(t.ajuda),
                                       QStringLiteral("texto")));
    const QCommandLineOption naoRegistrada(QStringLiteral("nao-registrada"),
                                           QStringLiteral("collection without registration (399, 748)"));
    const QCommandLineOption cedente7(QStringLiteral("cedente-7-posicoes"),
                                      QStringLiteral("seven-position beneficiary code (104)"));
    p.addOption(naoRegistrada);
    p.addOption(cedente7);
    p.process(app);

    if (!p.isSet(QStringLiteral("banco"))) {
        err << "kaldo-boleto: --banco is required (see --help)\n";
        return 2;
    }
    const auto v = [&](const char* nome) { return p.value(QString::fromLatin1(nome)); };

    TgbTitulo t;
    TgbCedente& ced = t.Cedente();
    TgbContaBancaria& conta = ced.ContaBancaria();
    conta.Banco().SetCodigo(v("banco"));
    conta.SetCodigoAgencia(v("agencia"));
    conta.SetDigitoAgencia(v("digito-agencia"));
    conta.SetPostoAgencia(v("posto"));
    conta.SetNumeroConta(v("conta"));
    conta.SetDigitoConta(v("digito-conta"));
    conta.SetBancoCorrespondente(v("correspondente"));
    conta.SetCodigoAgenciaCorrespondente(v("agencia-correspondente"));
    conta.SetTipoConta(v("tipo-conta"));
    conta.SetTipoContrato(v("tipo-contrato"));
    conta.SetNumeroContrato(v("numero-contrato"));
    conta.SetDigitoContrato(v("digito-contrato"));
    ced.SetCodigoCedente(v("cedente"));
    ced.SetDigitoCodigoCedente(v("digito-cedente"));
    ced.SetCodigoConvenio(v("convenio"));
    ced.SetCodigoEmpresaBanco(v("empresa-banco"));
    ced.SetCedente7posicoes(p.isSet(cedente7));
    t.SetCarteira(v("carteira"));
    t.SetNossoNumero(v("nosso-numero"));
    t.SetParcela(v("parcela"));
    t.SetDataJuliana(v("data-juliana"));
    t.SetCobrancaRegistrada(p.isSet(naoRegistrada) ? 0 : 1);
    if (p.isSet(QStringLiteral("vencimento"))) {
        const auto data = LerData(v("vencimento"));
        if (!data) {
            err << "kaldo-boleto: invalid --vencimento: " << v("vencimento") << "\n";
            return 2;
        }
        t.SetDataVencimento(*data);
    }
    if (p.isSet(QStringLiteral("valor"))) {
        const auto valor = LerValor(v("valor"));
        if (!valor) {
            err << "kaldo-boleto: invalid --valor: " << v("valor") << "\n";
            return 2;
        }
        t.SetValorDocumento(*valor);
    }

    try {
        const QString digito = t.CalcularDigitoNossoNumero();
        const auto barras = t.CodigoBarra();
        // The name of the rule set that serves the title (237 for 229).
        TgbBanco regras;
        regras.SetCodigo(ClasseDoBanco(conta.Banco().Codigo()).Codigo);
        out << "Banco:            " << conta.Banco().Codigo() << "-" << conta.Banco().Digito() << " "
            << regras.Nome() << "\n";
        out << "DV nosso número:  " << digito << "\n";
        out << "Código de barras: " << barras->Codigo() << "\n";
        out << "Linha digitável:  " << barras->LinhaDigitavel() << "\n";
    } catch (const std::exception& e) {
        out.flush();
        err << "kaldo-boleto: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    return 0;
}
